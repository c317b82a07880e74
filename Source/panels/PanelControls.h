#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Set-up shared by the section panels' knobs, sliders, captions and value boxes. */

/** Range and step, no text box, Shift-drag velocity mode (sensitivity 0.2, threshold 1,
    offset 0.05; velocity mode itself off) and the slider style. The value is left alone. */
void setUpPanelRangeWidget (juce::Slider& widget, double minimum, double maximum, double interval,
                            juce::Slider::SliderStyle style);

/** A rotary knob dragged both ways. */
void setUpPanelKnob (juce::Slider& knob, double minimum, double maximum, double interval);

/** A caption: dark text (0xff161616), the justification, a bold font of the height; the text
    is set without notification. */
void stylePanelCaption (juce::Label& caption, const juce::String& text, float fontHeight,
                        juce::Justification justification = juce::Justification::centred);

/** A value box: centred, a bold font of the height, the active value-box palette, not
    editable. */
void stylePanelValueBox (juce::Label& valueBox, float fontHeight);

/** The centre-placed rectangle of a fixed size in a strip (overlapping a smaller strip),
    integer offsets truncated towards zero. */
inline juce::Rectangle<int> centredIn (juce::Rectangle<int> strip, int width, int height)
{
    return { strip.getX() + (strip.getWidth() - width) / 2, strip.getY() + (strip.getHeight() - height) / 2, width, height };
}

/** Sets a look-and-feel on a component unless it already has that one. */
inline void setLookAndFeelIfChanged (juce::Component& component, juce::LookAndFeel& look)
{
    if (&component.getLookAndFeel() != &look)
        component.setLookAndFeel (&look);
}
