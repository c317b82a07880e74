#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "pages/PageWidgets.h"
#include "panels/EnvelopeCurveDisplay.h"
#include "panels/KnobControlGroup.h"

/** A PERFORMANCE page row bound to a parameter id: caption, knob, slider and value box,
    the knob and the slider showing the same value. The row edits the parameter's control. */
class PageSliderRow : public KnobControlGroup
{
public:
    juce::String parameterId;
};

/** A curve chosen by clicking its display, sent to an interface NRPN: the display steps
    through the nine curves. */
struct PerformanceCurveSelector
{
    /** The action name, such as "PORTAMENTO CURVE". */
    juce::String name;
    int nrpn = 0;
    juce::Label caption;
    EnvelopeCurveDisplay display;
};

/** A drop-down with its caption above it. */
struct CaptionedCombo
{
    juce::Label caption;
    juce::ComboBox combo;
};

/** One interface value of the EFFECTS page shown as a percent (or a pan position): the knob
    holds the value, the slider mirrors it, the label shows it as text. */
class PercentSliderPair : public KnobControlGroup
{
public:
    int nrpn = 0;
    juce::String actionName;
    bool bipolar = false;
};

/** Enables or disables each present component and shows a disabled one at opacity 0.42. */
void setComponentsEnabledDimmed (bool enabled, std::initializer_list<juce::Component*> components);

/** The same for a row's caption, knob, slider and value box. */
void dimSliderRow (PageSliderRow& row, bool enabled);

/** Selects the item that shows a raw value (comboIdForRaw), silently; nothing for an empty list. */
void setComboFromRaw (juce::ComboBox& combo, int raw);

/** Shows the curve nearest a raw value (not clamped first), repainting only on a change. */
void setCurveSelectorFromRaw (PerformanceCurveSelector& selector, int raw);

/** A caption of the page widgets: the text in 0xff151515, bold 12, with the justification. */
void stylePageLabel (juce::Label& label, const juce::String& text, juce::Justification justification);
