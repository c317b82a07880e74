#include "widgets/A6AlertButtonLookAndFeel.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>

void A6AlertButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto enabledFactor = LookDrawing::isEnabledWithParents (button) ? 1.0f : 0.38f;
    const juce::Rectangle<float> area (0.5f, 0.5f,
                                       juce::jmax (0.0f, static_cast<float> (button.getWidth()) - 1.0f),
                                       juce::jmax (0.0f, static_cast<float> (button.getHeight()) - 1.0f));

    const auto face = juce::Colour (shouldDrawButtonAsDown ? 0xff1d2225
                                    : shouldDrawButtonAsHighlighted ? 0xff12171a
                                                                    : 0xff050607);
    g.setColour (withScaledLcdAlpha (face, enabledFactor));
    g.fillRoundedRectangle (area, 5.0f);

    const auto strength = shouldDrawButtonAsHighlighted ? 0.9 : 0.58;
    const auto alpha = static_cast<int> (std::lround (strength * enabledFactor * 255.0));
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (juce::jlimit (0, 255, alpha))));
    g.drawRoundedRectangle (area, 5.0f, shouldDrawButtonAsHighlighted ? 2.0f : 1.3f);
}

void A6AlertButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    LookDrawing::drawFittedText (g, button.getButtonText(), LookDrawing::makeFont (13.0f, true),
                                 LookDrawing::isEnabledWithParents (button) ? juce::Colours::white
                                                                            : juce::Colours::white.withAlpha (static_cast<juce::uint8> (87)),
                                 { 7, 2, juce::jmax (0, button.getWidth() - 14), juce::jmax (0, button.getHeight() - 4) },
                                 juce::Justification::centred, 1);
}
