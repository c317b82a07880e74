/*
 * Tests the drawing of image knobs, image sliders and value boxes by painting into small images
 * and reading single pixels. The source pictures are plain coloured PNGs made in memory, so a
 * colour at a chosen point tells which picture was drawn, where it lies and how it is turned. The
 * images start out transparent, and an alpha of 0 therefore proves that nothing was painted there.
 * Sizes come from the component's bounds unless a property set on it overrides them.
 */
#include <gtest/gtest.h>

#include "widgets/LcdDrawing.h"

#include "SyntheticImages.h"
#include "editor/ComponentPropertyKeys.h"
#include "widgets/A6ImageKnobLookAndFeel.h"
#include "widgets/A6ImageSliderLookAndFeel.h"
#include "widgets/A6ValueBoxLabelLookAndFeel.h"

using namespace orvane::test;

namespace
{
// The white knob has two differently coloured halves, so a half turn shows as the bottom colour at
// the top.
const juce::Colour whiteTop { 0xffe0e0e0 };
const juce::Colour whiteBottom { 0xff2040c0 };
const juce::Colour redKnob { 0xffd02020 };
const juce::Colour capColour { 0xff20d0d0 };
const juce::Colour slotColour { 0xff212528 };

// A missing picture is passed as a null pointer with size 0. The PNG bytes are locals and are gone
// on return, so the look has to decode them in its constructor and must not keep the pointers.
std::unique_ptr<A6ImageKnobLookAndFeel> makeKnobLook (bool withWhite, bool withRed)
{
    const auto white = SyntheticPng::split (64, 64, whiteTop, whiteBottom);
    const auto red = SyntheticPng::solid (64, 64, redKnob);
    return std::make_unique<A6ImageKnobLookAndFeel> (withWhite ? white.getData() : nullptr, withWhite ? white.getSize() : 0,
                                                     withRed ? red.getData() : nullptr, withRed ? red.getSize() : 0);
}

juce::Image drawKnob (A6ImageKnobLookAndFeel& look, juce::Slider& slider, float position,
                      float start, float end)
{
    juce::Image image (juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
    juce::Graphics g (image);
    // Called directly rather than through a repaint, which lets a test pass positions that a
    // slider itself would not produce.
    look.drawRotarySlider (g, 0, 0, slider.getWidth(), slider.getHeight(), position, start, end, slider);
    return image;
}
} // namespace

TEST (ImageKnobLook, KnobSquareIsTheSmallerSideMinusTwoUnlessTheLayoutShrinksIt)
{
    juce::Slider slider;

    // The smaller side is 30, less 2 is 28, centred in 50 by 30: x = (50 - 28) / 2 = 11 and y = 1.
    EXPECT_EQ (A6ImageKnobLookAndFeel::knobSquare (slider, 0, 0, 50, 30), juce::Rectangle<float> (11.0f, 1.0f, 28.0f, 28.0f));

    slider.getProperties().set (PropertyKeys::layoutEditorVisualSize, 100);
    // The property can only shrink the knob: 100 is held to the 28 that fit.
    EXPECT_EQ (A6ImageKnobLookAndFeel::knobSquare (slider, 0, 0, 50, 30).getWidth(), 28.0f);

    slider.getProperties().set (PropertyKeys::layoutEditorVisualSize, 20);
    // A size of 20 is centred again, at (50 - 20) / 2 = 15 and (30 - 20) / 2 = 5.
    EXPECT_EQ (A6ImageKnobLookAndFeel::knobSquare (slider, 0, 0, 50, 30), juce::Rectangle<float> (15.0f, 5.0f, 20.0f, 20.0f));

    slider.getProperties().set (PropertyKeys::layoutEditorVisualSize, -4);
    EXPECT_EQ (A6ImageKnobLookAndFeel::knobSquare (slider, 10, 20, 50, 30).getWidth(), 28.0f) << "not above 0: the default";
}

TEST (ImageKnobLook, DrawsTheChosenImageTurnedToTheValue)
{
    struct Case
    {
        const char* name;
        bool withRed;
        bool customRange;
        float position;
        float start, end;
        juce::Colour expectedNearTop;
    };

    constexpr auto pi = juce::MathConstants<float>::pi;

    // The angle runs from start to end with the position. At 0.5 between -2.4 and 2.4 it is 0, so
    // the picture stands upright; at 0 between -pi and pi it is a half turn. The custom range flag
    // asks for the red picture, and without one the white picture is used.
    const Case cases[] {
        { "centre is unrotated", true, false, 0.5f, -2.4f, 2.4f, whiteTop },
        { "custom range shows red", true, true, 0.5f, -2.4f, 2.4f, redKnob },
        { "custom range without a red image stays white", false, true, 0.5f, -2.4f, 2.4f, whiteTop },
        { "start of a half-turn travel turns it over", true, false, 0.0f, -pi, pi, whiteBottom },
        { "not a number counts as the start", true, false, std::numeric_limits<float>::quiet_NaN(), -pi, pi, whiteBottom },
        { "below zero counts as the start", true, false, -3.0f, -pi, pi, whiteBottom },
        { "above one counts as the end", true, false, 7.0f, 0.0f, pi, whiteBottom },
    };

    for (const auto& c : cases)
    {
        auto look = makeKnobLook (true, c.withRed);
        juce::Slider slider;
        slider.setSize (50, 30);
        slider.getProperties().set (PropertyKeys::a6CustomRangeActive, c.customRange);

        const auto image = drawKnob (*look, slider, c.position, c.start, c.end);

        // The knob square spans x 11 to 39 and y 1 to 29, so its centre is (25, 15) and this pixel
        // lies 10 above it, well inside the upper half.
        EXPECT_TRUE (coloursNear (image.getPixelAt (25, 5), c.expectedNearTop, 2)) << c.name << ": " << describe (image.getPixelAt (25, 5));
        EXPECT_EQ (image.getPixelAt (8, 15).getAlpha(), 0) << c.name << ": nothing outside the knob square";
    }
}

TEST (ImageKnobLook, WithoutAnImageDrawsADarkDisc)
{
    auto look = makeKnobLook (false, false);
    juce::Slider slider;
    slider.setSize (40, 40);
    const auto image = drawKnob (*look, slider, 0.3f, -2.4f, 2.4f);

    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 20), juce::Colour (0xff222222), 1));
    // The point lies inside the knob square but outside the circle, so a filled square would fail
    // here.
    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0);
}

namespace
{
std::unique_ptr<A6ImageSliderLookAndFeel> makeSliderLook (bool withCap)
{
    // The cap's proportions matter: the tests derive its drawn thickness from 189 to 512.
    const auto cap = SyntheticPng::solid (189, 512, capColour);
    return std::make_unique<A6ImageSliderLookAndFeel> (withCap ? cap.getData() : nullptr, withCap ? cap.getSize() : 0);
}

juce::Image drawSlider (A6ImageSliderLookAndFeel& look, juce::Slider& slider, float position)
{
    juce::Image image (juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
    juce::Graphics g (image);
    // The position is a pixel coordinate along the slider, not a share of its range.
    look.drawLinearSlider (g, 0, 0, slider.getWidth(), slider.getHeight(), position, 0.0f, 0.0f,
                           slider.getSliderStyle(), slider);
    return image;
}
} // namespace

TEST (ImageSliderLook, VerticalCapLiesAcrossTheSlotAndStaysInside)
{
    auto look = makeSliderLook (true);
    juce::Slider slider (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    slider.setSize (20, 200);

    // 20 long (the width, not 48) and 189 * 20 / 512 = 7.4 thick, clamped to the top.
    const auto top = drawSlider (*look, slider, 0.0f);
    EXPECT_TRUE (coloursNear (top.getPixelAt (1, 3), capColour, 2)) << describe (top.getPixelAt (1, 3));
    EXPECT_TRUE (coloursNear (top.getPixelAt (18, 3), capColour, 2));
    EXPECT_TRUE (coloursNear (top.getPixelAt (10, 10), slotColour, 2)) << describe (top.getPixelAt (10, 10));
    // Past the cap only the narrow slot in the middle is painted, so the edge of the slider stays
    // clear.
    EXPECT_EQ (top.getPixelAt (1, 10).getAlpha(), 0) << "beside the slot";

    // The cap is centred on the position: 7.4 thick at 100 covers about 96.3 to 103.7, so 97 is
    // inside and 94 is not.
    const auto middle = drawSlider (*look, slider, 100.0f);
    EXPECT_TRUE (coloursNear (middle.getPixelAt (2, 100), capColour, 2));
    EXPECT_TRUE (coloursNear (middle.getPixelAt (2, 97), capColour, 2));
    EXPECT_EQ (middle.getPixelAt (2, 94).getAlpha(), 0);

    // 250 lies beyond the 200 pixels of the slider, and the cap is held at the lower end, from
    // about 192.6 to 200.
    const auto bottom = drawSlider (*look, slider, 250.0f);
    EXPECT_TRUE (coloursNear (bottom.getPixelAt (2, 196), capColour, 2));
}

TEST (ImageSliderLook, HorizontalCapAtTheLeftStartsAtX)
{
    auto look = makeSliderLook (true);
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setSize (200, 20);
    // Sets the cap's length across the slot to 16 instead of the full height of 20; the thickness
    // follows as 189 * 16 / 512 = 5.9.
    slider.getProperties().set (PropertyKeys::layoutEditorVisualSize, 16);

    const auto image = drawSlider (*look, slider, 0.0f);
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 10), capColour, 2)) << describe (image.getPixelAt (0, 10));
    EXPECT_TRUE (coloursNear (image.getPixelAt (4, 3), capColour, 2)) << "16 long: from y 2 to 18";
    EXPECT_EQ (image.getPixelAt (4, 1).getAlpha(), 0);
    EXPECT_TRUE (coloursNear (image.getPixelAt (12, 10), slotColour, 2)) << "5.9 thick";
}

TEST (ImageSliderLook, WithoutACapOnlyTheSlotIsDrawn)
{
    auto look = makeSliderLook (false);
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setSize (100, 20);

    const auto image = drawSlider (*look, slider, 50.0f);
    EXPECT_TRUE (coloursNear (image.getPixelAt (50, 10), slotColour, 2));
    // Without a cap this point above the slot stays clear, even though the slider's position is
    // here.
    EXPECT_EQ (image.getPixelAt (50, 3).getAlpha(), 0);
}

TEST (ValueBoxLook, TextAreaFollowsInsetsAndFontMode)
{
    A6ValueBoxLabelLookAndFeel look;
    juce::Label label;
    label.setSize (80, 24);

    // The default insets are 5 at the sides and 4 above and below: 80 - 10 = 70 and 24 - 8 = 16.
    EXPECT_EQ (look.textArea (label), juce::Rectangle<int> (5, 4, 70, 16));

    label.setSize (8, 24);
    // 8 - 10 would be negative, so the width stops at 0.
    EXPECT_EQ (look.textArea (label).getWidth(), 0) << "default insets eat a narrow box";

    label.setSize (80, 24);
    look.setUseLcdFont (false);
    // With the other font the vertical inset is only 2, which leaves 20 of the 24 pixels for the
    // text.
    EXPECT_EQ (look.textArea (label), juce::Rectangle<int> (5, 2, 70, 20));

    label.getProperties().set (PropertyKeys::layoutEditorLcdHorizontalInset, 0.5);
    label.getProperties().set (PropertyKeys::layoutEditorLcdVerticalInset, 7);
    // The properties replace the defaults. 0.5 counts as 0, so the full width is used, and 7 above
    // and below leave 24 - 14 = 10.
    EXPECT_EQ (look.textArea (label), juce::Rectangle<int> (0, 7, 80, 10)) << "below 1 becomes 0";
}

TEST (ValueBoxLook, DrawsTheScreenWhateverTheModeAndNothingWhenEmpty)
{
    // The flat screen is the background colour itself; the realistic one shades it.
    const juce::ScopedValueSetter<bool> flatScreen (realisticLcdScreen, false);
    A6ValueBoxLabelLookAndFeel look;
    juce::Label label;
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0xffc9d900));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0xff354000));
    label.setColour (juce::Label::textColourId, juce::Colour (0xff1a2200));

    // The label has no text, so the pixel in the middle shows the screen itself in both font
    // modes.
    for (auto lcd : { true, false })
    {
        look.setUseLcdFont (lcd);
        label.setSize (60, 20);
        juce::Image image (juce::Image::ARGB, 60, 20, true);
        juce::Graphics g (image);
        look.drawLabel (g, label);
        EXPECT_TRUE (coloursNear (image.getPixelAt (30, 10), juce::Colour (0xffc9d900), 1)) << lcd;
    }

    label.setSize (0, 20);
    // The image keeps a width of 10 although the label has none, so that there is a pixel to look
    // at.
    juce::Image image (juce::Image::ARGB, 10, 20, true);
    juce::Graphics g (image);
    look.drawLabel (g, label);
    EXPECT_EQ (image.getPixelAt (5, 10).getAlpha(), 0);
}
