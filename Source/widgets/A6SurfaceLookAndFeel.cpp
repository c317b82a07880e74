/*
 * Paints a label's background, text and outline, sending the text through LookDrawing's shared
 * text drawing; during editing the text is left out, so it does not show behind the editor.
 */
#include "widgets/A6SurfaceLookAndFeel.h"

#include "widgets/LookDrawingHelpers.h"

void A6SurfaceLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // What LookAndFeel_V2 draws, with the text drawn through the picture cache.
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = getLabelFont (label);
        const auto textArea = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());

        // The line limit is the number of whole font heights that fit: an area 40 high with a font
        // 15 high gives 2, and an area lower than the font still gives 1.
        LookDrawing::drawFittedText (g, label.getText(), font, label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha),
                                     textArea, label.getJustificationType(),
                                     juce::jmax (1, static_cast<int> (static_cast<float> (textArea.getHeight()) / font.getHeight())),
                                     label.getMinimumHorizontalScale());

        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}
