#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6LcdLabel.h"

#include <functional>

/** One continuous value of a section panel, shown three ways at once: a rotary knob with a
    custom range, a linear slider and an LCD value box. Knob and slider mirror each other
    without notification, so moving one never runs the other's handler; the value box is a
    display only. */
class KnobControlGroup
{
public:
    KnobControlGroup() = default;
    virtual ~KnobControlGroup() = default;

    juce::Label caption;
    A6CustomRangeSlider knob;
    A6Slider slider;
    A6LcdLabel valueBox;
    /** False: the panel hides the slider and places the value box right after the knob. */
    bool showSlider = true;

    /** What a panel sets a group up with. */
    struct Setup
    {
        juce::String captionText;
        /** 11.5 in the envelope panel, 12.5 in the LFO panels. */
        float captionFontHeight = 11.5f;
        double minimum = 0.0;
        double maximum = 100.0;
        double interval = 0.0;
        double value = 0.0;
        /** The default value box text: the value with these decimals, then the suffix. */
        int decimals = 2;
        juce::String suffix;
        /** A panel's own value box text instead of the default. */
        std::function<juce::String (double)> valueText;
    };

    /** How the mirror handlers behave in a panel. */
    struct Handlers
    {
        /** The panel's updating flag; null for a panel that has none. */
        bool* updating = nullptr;
        /** The handlers return at once while updating is set, and set it while they run. */
        bool guardsHandlers = false;
        /** A dead zone or other snapping of the moved value. */
        std::function<double (double)> snap;
        /** Stores the value in the panel's model, before the value box text is refreshed. */
        std::function<void (double)> store;
        /** Reports the value to the editor; not called for a change that arrived while updating was set. */
        std::function<void (double)> report;
    };

    /** Adds the four components to the panel and sets them up: caption style, the shared
        range and value without notification, no text boxes, Shift-drag velocity mode, the
        knob's range title and linked slider, the value box palette, the mirror handlers and
        the first value box text. */
    void setUp (juce::Component& panel, const Setup& setup, Handlers handlers);

    /** Editor to panel: knob and slider take the value without notification, then the value box text. */
    void showValue (double value);

    /** The value box text for a value. */
    juce::String valueTextFor (double value) const;

    /** The value box shows the text for the knob's value. */
    void refreshValueText();

protected:
    /** The default value box text; an LFO group reads its own decimals and suffix. */
    virtual juce::String defaultValueText (double value) const;

private:
    void mirror (juce::Slider& moved, juce::Slider& other);

    Handlers mirrorHandlers;
    std::function<juce::String (double)> customValueText;
    int textDecimals = 2;
    juce::String textSuffix;

    JUCE_DECLARE_NON_COPYABLE (KnobControlGroup)
};

/** A group of the LFO panels: its value box text uses the group's own unit and decimals,
    which the panel may change later. */
class LfoKnobControlGroup : public KnobControlGroup
{
public:
    /** Unit text appended to the value box text. */
    juce::String suffix;
    /** Decimal places of the value box text. */
    int decimals = 0;

    /** As KnobControlGroup::setUp, keeping the setup's suffix and decimals. */
    void setUp (juce::Component& panel, const Setup& setup, Handlers handlers);

protected:
    juce::String defaultValueText (double value) const override;
};

/** The value with a fixed number of decimal places, followed by the unit text. */
juce::String formatKnobGroupValue (double value, int decimals, const juce::String& suffix);
