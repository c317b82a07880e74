#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6CustomRangeSlider.h"

#include <array>
#include <functional>

/** The raw values of the NZEXT source items 1..4: white, PWM and red noise, and OSC 1. */
inline constexpr std::array<int, 4> nzextSourceRawValues { 0, 1026, 2052, 3075 };

/** NZEXT OSCILLATOR MODULATION: one modulation source (a noise or oscillator 1) and the five
    amounts by which it modulates the oscillators. */
class OscModulationPanel : public juce::Component
{
public:
    OscModulationPanel();
    ~OscModulationPanel() override;

    /** Shows a new state (amounts clamped to 0..100 and rounded) without calling any callback. */
    void setValues (int sourceRaw, double osc1LinFm, double osc1ExpFm, double osc1Pwm, double osc2ExpFm, double osc2Pwm);

    /** The source item 1..4 whose raw value is nearest; the lower item on a tie. */
    static int nearestSourceItem (int raw);

    void setKnobLookAndFeel (juce::LookAndFeel& look);
    void setValueBoxLookAndFeel (juce::LookAndFeel& look);

    void resized() override;

    /** The raw value of the chosen source item. */
    std::function<void (int)> onSourceChanged;
    std::function<void (double)> onOsc1LinFmChanged, onOsc1ExpFmChanged, onOsc1PwmChanged, onOsc2ExpFmChanged, onOsc2PwmChanged;

    /** One amount: knob, value box and caption. */
    struct AmountRow
    {
        A6CustomRangeSlider knob;
        juce::Label valueBox, caption;
    };

    juce::ComboBox sourceDropdown;
    juce::Label sourceLabel;
    /** OSC 1 LIN FM, OSC 1 EXP FM, OSC 1 PWM, OSC 2 EXP FM, OSC 2 PWM. */
    std::array<AmountRow, 5> amounts;

private:
    std::function<void (double)>& callbackOfRow (size_t row);
    void refreshAmountValueBox (AmountRow& row);

    bool updating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscModulationPanel)
};
