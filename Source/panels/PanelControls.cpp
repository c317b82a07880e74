/*
 * Gives the section panels' sliders and labels their common set-up. Knobs pass through the general
 * range set-up with a rotary style, so the drag behaviour is defined in one place. Captions and
 * value boxes use the same font maker; a caption gets a fixed text colour, a value box takes its
 * colours from the palette.
 */
#include "panels/PanelControls.h"

#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

void setUpPanelRangeWidget (juce::Slider& widget, double minimum, double maximum, double interval,
                            juce::Slider::SliderStyle style)
{
    widget.setRange (minimum, maximum, interval);
    widget.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // A plain drag moves the value normally; holding Shift drags it in fine velocity steps.
    widget.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
    // Velocity mode must be off here for the swap key above to turn it on; were it on, Shift would
    // turn it off instead.
    widget.setVelocityBasedMode (false);
    widget.setSliderStyle (style);
}

void setUpPanelKnob (juce::Slider& knob, double minimum, double maximum, double interval)
{
    setUpPanelRangeWidget (knob, minimum, maximum, interval, juce::Slider::RotaryHorizontalVerticalDrag);
}

void stylePanelCaption (juce::Label& caption, const juce::String& text, float fontHeight, juce::Justification justification)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    caption.setJustificationType (justification);
    caption.setFont (LookDrawing::makeFont (fontHeight, true));
}

void stylePanelValueBox (juce::Label& valueBox, float fontHeight)
{
    valueBox.setJustificationType (juce::Justification::centred);
    valueBox.setFont (LookDrawing::makeFont (fontHeight, true));
    applyValueBoxPalette (valueBox, true);
    // The first two flags rule out editing by single and by double click.
    valueBox.setEditable (false, false, false);
}
