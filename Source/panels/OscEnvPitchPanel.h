#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6CustomRangeSlider.h"

#include <functional>

/** How envelope 1 bends the pitch of one oscillator: on/off, the ENV 1 level and a fixed
    offset, both -100..100. The controls only report requests; knobs, sliders, value boxes and
    the button follow when the editor calls setValues. */
class OscEnvPitchPanel : public juce::Component
{
public:
    OscEnvPitchPanel();
    ~OscEnvPitchPanel() override;

    /** Shows a new state (levels clamped to -100..100) without calling any callback. */
    void setValues (bool enabled, double envLevel, double offset);

    void setKnobLookAndFeel (juce::LookAndFeel& look);
    void setSliderLookAndFeel (juce::LookAndFeel& look);
    void setButtonLookAndFeel (juce::LookAndFeel& look);

    void resized() override;

    std::function<void (bool)> onEnableToggled;
    std::function<void (double)> onEnvLevelChanged, onOffsetChanged;

    juce::TextButton enableButton;
    juce::Label enableLabel, envLevelLabel, offsetLabel;
    juce::Label envLevelValueBox, offsetValueBox;
    A6CustomRangeSlider envLevelKnob;
    A6Slider envLevelSlider;
    A6CustomRangeSlider offsetKnob;
    A6Slider offsetSlider;

private:
    void report (const std::function<void (double)>& callback, const juce::Slider& moved) const;

    bool updating = false;
    bool enabled = false;
    double envLevel = 0.0, offset = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscEnvPitchPanel)
};
