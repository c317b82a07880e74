/*
 * Draws a button as a flat rounded face with a dark outline, shading the background colour it is
 * handed according to the button's state, and fits a bold one-line caption on top. No state is
 * kept between calls, so one instance can serve many buttons.
 */
#include "widgets/A6MacroButtonLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LookDrawingHelpers.h"

void A6MacroButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                     const juce::Colour& backgroundColour,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Half a pixel is left free on each side for the outline, which is centred on this edge; an 80
    // x 24 button gives a 79 x 23 face.
    const juce::Rectangle<float> area (0.5f, 0.5f,
                                       juce::jmax (0.0f, static_cast<float> (button.getWidth()) - 1.0f),
                                       juce::jmax (0.0f, static_cast<float> (button.getHeight()) - 1.0f));

    auto fill = backgroundColour;

    // Pressed or on is tested before highlighted, so a button that is on stays dark under the
    // mouse.
    if (shouldDrawButtonAsDown || button.getToggleState())
        fill = darkenLcdColour (backgroundColour, 0.12f);
    else if (shouldDrawButtonAsHighlighted)
        fill = brightenLcdColour (backgroundColour, 0.08f);

    g.setColour (fill);
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (juce::Colours::black.withAlpha (static_cast<juce::uint8> (178)));
    g.drawRoundedRectangle (area, 4.0f, 1.2f);
}

void A6MacroButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto fontSize = getPositiveFloatProperty (button, PropertyKeys::layoutEditorFontSize, 12.5f);
    LookDrawing::drawFittedText (g, button.getButtonText(), LookDrawing::makeFont (fontSize, true),
                                 button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                            : juce::TextButton::textColourOffId),
                                 { 6, 2, juce::jmax (0, button.getWidth() - 12), juce::jmax (0, button.getHeight() - 4) },
                                 juce::Justification::centred, 1);
}
