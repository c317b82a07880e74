/*
 * Draws JUCE buttons through four look-and-feel classes into off-screen images and compares single
 * pixels with expected colours. A test sizes a button and sets its toggle or enabled state, then
 * passes it with hover and mouse-down flags to drawBackground or drawToggle, which call the look's
 * drawing method directly, so no window or mouse event is involved. The returned image is sampled
 * at points chosen to fall on the face, the margin, a corner or the outline. Fill comparisons
 * allow a difference of 1, while outline and hover checks use bounds, since their exact blend
 * depends on coverage.
 */
#include <gtest/gtest.h>

#include "SyntheticImages.h"
#include "editor/ComponentPropertyKeys.h"
#include "widgets/A6AlertButtonLookAndFeel.h"
#include "widgets/A6MacroButtonLookAndFeel.h"
#include "widgets/A6PanelButtonLookAndFeel.h"
#include "widgets/A6TopBarButtonLookAndFeel.h"

using namespace orvane::test;

namespace
{
// The two faces are far apart in red and green, so a tolerance of 1 cannot take one for the other.
// The low red of the normal face (0x20) also leaves room for the hover test to see white added on
// top.
const juce::Colour normalFace { 0xff20c040 };
const juce::Colour pressedFace { 0xffc02040 };

// A face left out is passed as a null pointer with size 0. The PNG data are locals that end with
// this function, while the tests draw later, so the look must be done with the pointers when its
// constructor returns.
std::unique_ptr<A6PanelButtonLookAndFeel> makePanelLook (bool withNormal, bool withPressed)
{
    const auto normal = SyntheticPng::solid (51, 51, normalFace);
    const auto pressed = SyntheticPng::solid (51, 51, pressedFace);
    return std::make_unique<A6PanelButtonLookAndFeel> (withNormal ? normal.getData() : nullptr, withNormal ? normal.getSize() : 0,
                                                       withPressed ? pressed.getData() : nullptr, withPressed ? pressed.getSize() : 0);
}

// The case tables fill this by position: { true, false } is hovered, { false, true } is mouse down
// and {} is neither.
struct Flags
{
    bool highlighted = false;
    bool down = false;
};

// The image takes its size from the button, so setSize has to come before this call. Toggle and
// enabled state are read from the button itself; only hover and down come from the flags.
juce::Image drawBackground (juce::LookAndFeel& look, juce::Button& button, juce::Colour colour, Flags flags)
{
    // The last argument clears the image to transparent, so a translucent fill is read back with
    // its own alpha instead of being mixed with a background.
    juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
    juce::Graphics g (image);
    look.drawButtonBackground (g, button, colour, flags.highlighted, flags.down);
    return image;
}

juce::Image drawToggle (A6PanelButtonLookAndFeel& look, juce::ToggleButton& button, Flags flags)
{
    juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
    juce::Graphics g (image);
    look.drawToggleButton (g, button, flags.highlighted, flags.down);
    return image;
}
} // namespace

// Mouse down and toggled on both count as pressed. A missing pressed face falls back to the normal
// one, and with neither face the key gets a flat dark grey, darker when pressed.
TEST (PanelButtonLook, ChoosesTheKeyFaceByPressedStateAndFallsBack)
{
    struct Case
    {
        const char* name;
        bool withNormal, withPressed;
        bool toggleOn;
        Flags flags;
        juce::Colour expectedCentre;
    };

    const Case cases[] {
        { "released", true, true, false, {}, normalFace },
        { "mouse down", true, true, false, { false, true }, pressedFace },
        { "toggled on", true, true, true, {}, pressedFace },
        { "pressed without a pressed face", true, false, true, {}, normalFace },
        { "no faces, released", false, false, false, {}, juce::Colour (0xff242424) },
        { "no faces, pressed", false, false, false, { false, true }, juce::Colour (0xff101010) },
    };

    for (const auto& c : cases)
    {
        auto look = makePanelLook (c.withNormal, c.withPressed);
        juce::TextButton button;
        button.setSize (60, 30);
        button.setToggleState (c.toggleOn, juce::dontSendNotification);

        // Blue is passed as the button colour but no case expects it: this look takes its fill
        // from the faces or its own greys.
        const auto image = drawBackground (*look, button, juce::Colours::blue, c.flags);
        EXPECT_TRUE (coloursNear (image.getPixelAt (30, 15), c.expectedCentre, 1))
            << c.name << ": " << describe (image.getPixelAt (30, 15));
    }
}

// On a 40 by 40 key a three-pixel margin leaves an ellipse of radius 17 around (20, 20). Pixel (1,
// 20) lies in the margin, and the middle of pixel (5, 5) is about 20.5 from the centre, so both
// must keep the plain face.
TEST (PanelButtonLook, HoverBrightensOnlyAReleasedFaceInsideAThreePixelMargin)
{
    auto look = makePanelLook (true, true);
    juce::ToggleButton button;
    button.setSize (40, 40);

    const auto hovered = drawToggle (*look, button, { true, false });
    const auto centre = hovered.getPixelAt (20, 20);
    EXPECT_GT (centre.getRed(), normalFace.getRed()) << "a faint white ellipse over the face";
    // The face's red is 32, so the two bounds admit 33 to 51; the white may therefore cover less
    // than a tenth.
    EXPECT_LT (centre.getRed(), normalFace.getRed() + 20);
    EXPECT_TRUE (coloursNear (hovered.getPixelAt (1, 20), normalFace, 1)) << "the margin keeps the plain face";
    EXPECT_TRUE (coloursNear (hovered.getPixelAt (5, 5), normalFace, 1)) << "an ellipse leaves the corners alone";

    // A pressed-face failure shows the normal face when pressed, without any highlight.
    auto withoutPressed = makePanelLook (true, false);
    button.setToggleState (true, juce::dontSendNotification);
    const auto pressedHover = drawToggle (*withoutPressed, button, { true, false });
    EXPECT_TRUE (coloursNear (pressedHover.getPixelAt (20, 20), normalFace, 1)) << describe (pressedHover.getPixelAt (20, 20));
}

// setFocusOutline returns whether an outline is now on. A fully transparent colour, a thickness of
// zero or the off flag each give false, while a thickness as small as 0.05 is accepted.
TEST (PanelButtonLook, FocusOutlineNeedsAVisibleColourAndThickness)
{
    auto look = makePanelLook (false, false);

    EXPECT_FALSE (look->setFocusOutline (true, juce::Colours::red.withAlpha (0.0f), 2.0f));
    EXPECT_FALSE (look->setFocusOutline (true, juce::Colours::red, 0.0f));
    EXPECT_FALSE (look->setFocusOutline (false, juce::Colours::red, 2.0f));
    EXPECT_TRUE (look->setFocusOutline (true, juce::Colours::red, 0.05f));
    EXPECT_TRUE (look->isFocusOutlineOn());

    // A wide key gets a pill outline: red along the top edge, nothing in the rounded corner.
    ASSERT_TRUE (look->setFocusOutline (true, juce::Colours::red, 1.5f));
    juce::TextButton wide;
    wide.setSize (60, 24);
    const auto image = drawBackground (*look, wide, juce::Colours::black, {});
    EXPECT_GT (image.getPixelAt (30, 1).getRed(), 0x80) << describe (image.getPixelAt (30, 1));
    // The ends of a pill 24 high have a radius of about 12. The middle of pixel (2, 2) is about
    // 13.4 from the arc's centre at (12, 12), so it lies outside the curve.
    const auto corner = image.getPixelAt (2, 2);
    // The face is a neutral grey, so any red from the outline would show as a gap between red and
    // green.
    EXPECT_LT (std::abs (corner.getRed() - corner.getGreen()), 8) << describe (corner);

    // Off: the face alone.
    look->setFocusOutline (false, juce::Colours::red, 1.5f);
    // Colour and thickness are the same as before, so the flag alone must remove the outline.
    const auto plain = drawBackground (*look, wide, juce::Colours::black, {});
    EXPECT_TRUE (coloursNear (plain.getPixelAt (30, 1), juce::Colour (0xff242424), 1));
}

TEST (PanelButtonLook, ThinOutlineOnASquareKeyIsStillDrawn)
{
    auto look = makePanelLook (false, false);
    look->setFocusOutline (true, juce::Colours::red, 0.05f);

    juce::ToggleButton button;
    button.setSize (40, 40);
    const auto image = drawToggle (*look, button, {});

    // Thickness is raised to 0.1: a faint red ring, top centre at y = 0.55.
    const auto ring = image.getPixelAt (20, 0);
    EXPECT_GT (ring.getRed(), ring.getGreen()) << describe (ring);
}

// Disabled comes first and hides direct colours, hover and down. Otherwise a direct button is
// filled with its own colour, and any other gets the black or the bright face depending on how
// dark its colour is. Only the black face ignores hover and down.
TEST (TopBarButtonLook, FillAndOutlineFollowEnabledStateAndColour)
{
    A6TopBarButtonLookAndFeel look;

    struct Case
    {
        const char* name;
        juce::Colour colour;
        bool enabled;
        bool direct;
        Flags flags;
        juce::Colour expectedFill;
    };

    // The direct cases follow JUCE's darker and brighter. For red 0x8d (141), 141 / 1.12 gives 125
    // (0x7d), and 255 - (255 - 141) / 1.08 gives 149 (0x95).
    const Case cases[] {
        { "disabled", juce::Colour (0xff17457d), false, false, {}, juce::Colour (0xff4b4e50) },
        { "disabled direct", juce::Colour (0xffaa3322), false, true, { true, true }, juce::Colour (0xff4b4e50) },
        { "black stays black hovered", juce::Colour (0xff090a0b), true, false, { true, false }, juce::Colour (0xff090a0b) },
        { "black stays black pressed", juce::Colour (0xff090a0b), true, false, { false, true }, juce::Colour (0xff090a0b) },
        { "bright face", juce::Colour (0xff17457d), true, false, {}, juce::Colour (0xff202326) },
        { "bright face pressed", juce::Colour (0xff17457d), true, false, { false, true }, juce::Colour (0xff2b2f33) },
        { "bright face hovered", juce::Colour (0xff17457d), true, false, { true, false }, juce::Colour (0xff424447) },
        { "dark colour uses the black face", juce::Colour (0xff101010), true, false, {}, juce::Colour (0xff090a0b) },
        { "direct", juce::Colour (0xff8d2c4d), true, true, {}, juce::Colour (0xff8d2c4d) },
        { "direct pressed darkens by 0.12", juce::Colour (0xff8d2c4d), true, true, { false, true }, juce::Colour (0xff7d2744) },
        { "direct hovered brightens by 0.08", juce::Colour (0xff8d2c4d), true, true, { true, false }, juce::Colour (0xff953b5a) },
    };

    for (const auto& c : cases)
    {
        juce::TextButton button;
        button.setSize (80, 28);
        button.setEnabled (c.enabled);
        // The other cases run with the property absent, not set to false.
        if (c.direct)
            button.getProperties().set (PropertyKeys::a6UseDirectButtonColours, true);

        const auto image = drawBackground (look, button, c.colour, c.flags);
        EXPECT_TRUE (coloursNear (image.getPixelAt (40, 14), c.expectedFill, 1))
            << c.name << ": " << describe (image.getPixelAt (40, 14));
    }
}

TEST (TopBarButtonLook, OutlineStrengthTellsBlackFromDisabled)
{
    A6TopBarButtonLookAndFeel look;
    juce::TextButton button;
    button.setSize (80, 28);

    // The outline's centre lies on x = 0.5; the column x = 0 carries most of it.
    const auto black = drawBackground (look, button, juce::Colour (0xff090a0b), {});
    button.setEnabled (false);
    const auto disabled = drawBackground (look, button, juce::Colour (0xff090a0b), {});

    EXPECT_GT (black.getPixelAt (0, 14).getRed(), 240) << "2.2 thick, opaque white";
    EXPECT_LT (disabled.getPixelAt (0, 14).getRed(), 200) << "1 thick, white at alpha 87";
}

// On or down divides each channel by 1.12, as in 0x40 (64) to 57 (0x39). Hover brightens by 0.08,
// but only a button that is neither on nor down: the last case is on and hovered and stays dark.
TEST (MacroButtonLook, DarkerWhenOnOrDownBrighterWhenHovered)
{
    A6MacroButtonLookAndFeel look;
    const juce::Colour colour (0xff406080);

    struct Case
    {
        bool toggleOn;
        Flags flags;
        juce::Colour expected;
    };

    const Case cases[] {
        { false, {}, colour },
        { true, {}, juce::Colour (0xff395572) },
        { false, { false, true }, juce::Colour (0xff395572) },
        { false, { true, false }, juce::Colour (0xff4e6b89) },
        { true, { true, false }, juce::Colour (0xff395572) },
    };

    for (const auto& c : cases)
    {
        juce::TextButton button;
        button.setSize (60, 24);
        button.setToggleState (c.toggleOn, juce::dontSendNotification);
        const auto image = drawBackground (look, button, colour, c.flags);
        EXPECT_TRUE (coloursNear (image.getPixelAt (30, 12), c.expected, 1)) << describe (image.getPixelAt (30, 12));
    }
}

// Hover lightens the face and hover with mouse down lightens it further. A disabled face keeps its
// colour but is drawn at alpha 97, which can be read back because the image starts transparent.
TEST (AlertButtonLook, DisabledFaceAndOutlineAreFaded)
{
    A6AlertButtonLookAndFeel look;

    struct Case
    {
        bool enabled;
        Flags flags;
        juce::Colour expectedFill;
    };

    const Case cases[] {
        { true, {}, juce::Colour (0xff050607) },
        { true, { true, false }, juce::Colour (0xff12171a) },
        { true, { true, true }, juce::Colour (0xff1d2225) },
        { false, {}, juce::Colour (0xff050607).withAlpha (static_cast<juce::uint8> (97)) },
    };

    for (const auto& c : cases)
    {
        juce::TextButton button;
        button.setSize (100, 36);
        button.setEnabled (c.enabled);
        const auto image = drawBackground (look, button, juce::Colours::black, c.flags);
        EXPECT_TRUE (coloursNear (image.getPixelAt (50, 18), c.expectedFill, 1)) << describe (image.getPixelAt (50, 18));
    }

    // Outline at alpha 56 when disabled (87 when hovered) against 148 (230) when enabled.
    juce::TextButton button;
    button.setSize (100, 36);
    const auto enabled = drawBackground (look, button, juce::Colours::black, {});
    button.setEnabled (false);
    const auto disabled = drawBackground (look, button, juce::Colours::black, {});
    // Brightness runs from 0 to 1, so the margin of 0.1 is about 26 of 255 levels.
    EXPECT_GT (enabled.getPixelAt (50, 0).getBrightness(), disabled.getPixelAt (50, 0).getBrightness() + 0.1f);
}
