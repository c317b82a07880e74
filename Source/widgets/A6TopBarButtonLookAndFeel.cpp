/*
 * Paints a button in two independent steps, the face with its outline and then the text, both of
 * which read the same direct-colour property and the same enabled state of the button and its
 * parents. The face step first settles fill, outline and thickness from the button's state, then
 * hands them to a picture cache, so buttons of equal size and state share one picture. The text is
 * drawn separately and is not part of that picture.
 */
#include "widgets/A6TopBarButtonLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
constexpr juce::uint32 blackFace = 0xff090a0b;
constexpr juce::uint32 brightFace = 0xff202326;

// Serves both the outline and the text of direct-colour buttons, so the two change together when
// the toggle state does.
juce::Colour directTextColour (juce::Button& button)
{
    return button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                      : juce::TextButton::textColourOffId);
}
} // namespace

void A6TopBarButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                      const juce::Colour& backgroundColour,
                                                      bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The half-pixel inset centres a 1 pixel outline on whole pixels: a button 100 wide gets a
    // face from 0.5 to 99.5. The limit at 0 keeps a tiny button from getting a negative size.
    const juce::Rectangle<float> area (0.5f, 0.5f,
                                       juce::jmax (0.0f, static_cast<float> (button.getWidth()) - 1.0f),
                                       juce::jmax (0.0f, static_cast<float> (button.getHeight()) - 1.0f));

    const auto direct = LookDrawing::readBoolProperty (button, PropertyKeys::a6UseDirectButtonColours, false);
    // Brightness is the largest colour channel over 1: blackFace gives 11 / 255, about 0.04, and
    // stays dark, while brightFace gives 38 / 255, about 0.15, and counts as bright.
    const auto bright = backgroundColour.getBrightness() > 0.08f;
    // Needs an exact match, alpha included. Another dark colour also gets the black face, but with
    // hover and press shades and a thinner outline.
    const auto black = backgroundColour.getARGB() == blackFace;
    const auto face = juce::Colour (bright ? brightFace : blackFace);
    const auto enabled = LookDrawing::isEnabledWithParents (button);

    juce::Colour fill;

    // The order decides: disabled overrides everything, direct colours come before the fixed
    // faces, and an exactly black button keeps its fill when hovered or pressed.
    if (! enabled)
        fill = juce::Colour (0xff4b4e50);
    else if (direct)
        fill = shouldDrawButtonAsDown ? darkenLcdColour (backgroundColour, 0.12f)
             : shouldDrawButtonAsHighlighted ? brightenLcdColour (backgroundColour, 0.08f)
                                             : backgroundColour;
    else if (black)
        fill = juce::Colour (blackFace);
    else if (shouldDrawButtonAsDown)
        fill = juce::Colour (0xff2b2f33);
    else if (shouldDrawButtonAsHighlighted)
        fill = brightenLcdColour (face, 0.18f).withAlpha (static_cast<juce::uint8> (255));
    else
        fill = face;

    juce::Colour outline;
    float thickness = 1.0f;

    if (! enabled)
    {
        outline = juce::Colours::white.withAlpha (static_cast<juce::uint8> (87));
    }
    else
    {
        if (direct)
            outline = directTextColour (button);
        else if (black)
            outline = juce::Colours::white;
        else
            outline = juce::Colours::white.withAlpha (static_cast<juce::uint8> (bright ? 245 : 209));

        // Follows the background colour for direct buttons as well; only a disabled button keeps
        // the thickness of 1.
        thickness = black ? 2.2f : (bright ? 1.6f : 1.2f);
    }

    // Dozens of these repaint with the surface; their faces repeat, so they are kept.
    PaintedImageCache::Key key;
    // The key must hold everything the painting below depends on, or a button could be shown
    // another one's picture. The face's rectangle follows from the local bounds, so it needs no
    // entry of its own.
    key.add (button.getLocalBounds()).add (fill).add (outline).add (thickness);

    // Not opaque, because the rounded corners leave transparent pixels; with exactOnly set, a
    // display scale other than 1 paints directly and keeps no picture.
    faces.draw (g, button.getLocalBounds(), key, false, true, [area, fill, outline, thickness] (juce::Graphics& picture)
    {
        picture.setColour (fill);
        picture.fillRoundedRectangle (area, 4.0f);
        picture.setColour (outline);
        picture.drawRoundedRectangle (area, 4.0f, thickness);
    });
}

void A6TopBarButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    auto colour = LookDrawing::readBoolProperty (button, PropertyKeys::a6UseDirectButtonColours, false)
                      ? directTextColour (button)
                      : juce::Colours::white;

    // Replaces the colour's alpha instead of scaling it, so a translucent direct colour can become
    // more opaque here.
    if (! LookDrawing::isEnabledWithParents (button))
        colour = colour.withAlpha (static_cast<juce::uint8> (117));

    const auto fontSize = getPositiveFloatProperty (button, PropertyKeys::layoutEditorFontSize, 13.5f);
    LookDrawing::drawFittedText (g, button.getButtonText(), LookDrawing::makeFont (fontSize, true), colour,
                                 { 8, 2, juce::jmax (0, button.getWidth() - 16), juce::jmax (0, button.getHeight() - 4) },
                                 juce::Justification::centred, 1);
}
