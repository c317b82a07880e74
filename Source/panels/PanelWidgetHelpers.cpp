/*
 * Styles captions, builds rectangles without negative sizes and sets looks for panel widgets.
 */
#include "panels/PanelWidgetHelpers.h"

#include "widgets/LookDrawingHelpers.h"

namespace panelwidgets
{
void styleCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    caption.setJustificationType (juce::Justification::centred);
    caption.setFont (LookDrawing::makeFont (12.5f, true));
}

juce::Rectangle<int> bounds (int x, int y, int width, int height)
{
    return { x, y, juce::jmax (0, width), juce::jmax (0, height) };
}

void setLookIfDifferent (juce::Component& component, juce::LookAndFeel* look)
{
    // Null is passed on without a comparison, as the current look is a reference and cannot match
    // it. A look inherited from a parent counts as already set.
    if (look == nullptr || &component.getLookAndFeel() != look)
        component.setLookAndFeel (look);
}
} // namespace panelwidgets
