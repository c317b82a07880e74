#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/KnobControlGroup.h"
#include "panels/PanelLeds.h"

#include <functional>

/** The rate in Hz the A6 plays at a raw Sample and Hold rate (raw clamped to 0..4095), read
    off the measured rate table. */
double sampleHoldRawToRate (double raw) noexcept;

/** The raw value (not rounded) of a rate in Hz, clamped to 0.02..100 Hz first. */
double sampleHoldRateToRaw (double rate) noexcept;

/** The level and offset snap to 0 within 3 of the centre, so the knob finds the centre. */
double sampleHoldCentreDeadZone (double value) noexcept;

/** The A6's sample-and-hold section: the sampled source (category and type), level, offset,
    rate in Hz and the enable switch, and a MOD LED that shows whether a modulation route
    targets the section. Setters change every control without notification, so nothing that
    the editor pushes in comes back out through a callback. */
class LfoSampleHoldPanel : public juce::Component
{
public:
    LfoSampleHoldPanel();
    ~LfoSampleHoldPanel() override;

    std::function<void (int)> onSourceChanged;
    std::function<void (double)> onLevelChanged;
    std::function<void (double)> onOffsetChanged;
    /** The rate in Hz, 0.02..100. */
    std::function<void (double)> onRateChanged;
    std::function<void (bool)> onEnableChanged;
    std::function<void()> onModButtonClicked;

    /** Editor to panel: the source raw value, level, offset, rate in Hz and enable state. */
    void setValues (int sourceRaw, double level, double offset, double rate, bool enable);
    /** Whether a modulation route targets the section. */
    void setModAssigned (bool assigned);
    void refreshModAssignLeds();

    bool isEnabled() const noexcept     { return enabled; }
    bool isModAssigned() const noexcept { return modAssigned; }

    void setLedColour (const juce::String& name);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    void setButtonLookAndFeel (juce::LookAndFeel* look);
    void setSliderLookAndFeel (juce::LookAndFeel* look);
    void setKnobLookAndFeel (juce::LookAndFeel* look);

    void resized() override;

    // The controls, reachable for the owner's looks and for tests.
    juce::Label categoryCaption, typeCaption;
    juce::ComboBox categoryCombo, typeCombo;
    LfoKnobControlGroup offsetGroup, rateGroup, levelGroup;
    juce::Label enableCaption;
    juce::TextButton enableButton;
    juce::ImageComponent enableLed;
    juce::Label modCaption;
    juce::TextButton modButton;
    juce::ImageComponent modLed;

private:
    void reportSource();
    void layoutGroupRow (LfoKnobControlGroup& group, juce::Rectangle<int> row);
    void layoutLedRow (juce::Label& caption, juce::Button& button, juce::ImageComponent& led, juce::Rectangle<int> row);

    PanelLedLook ledLook;
    bool enabled = true;
    bool modAssigned = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoSampleHoldPanel)
};
