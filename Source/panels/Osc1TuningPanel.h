#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/A6CustomRangeSlider.h"

#include <functional>

/** The tuning of one oscillator: semitone, cents and fine, each as knob, slider and value box,
    and a read-only "A4 Equals:" box with the frequency the oscillator plays for A4. The panel
    knows nothing of its oscillator; the editor's callbacks say which one it edits. */
class Osc1TuningPanel : public juce::Component
{
public:
    Osc1TuningPanel();
    ~Osc1TuningPanel() override;

    /** Shows new values (clamped to their ranges) without calling any callback. */
    void setTuning (double semitone, double cents, double fine, int rawSemitone, int rawCents, int rawFine);

    void setKnobLookAndFeel (juce::LookAndFeel& look);
    void setSliderLookAndFeel (juce::LookAndFeel& look);

    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;

    /** A press on the semitone knob, slider or value box. */
    std::function<void (const juce::MouseEvent&)> onSemitoneRowClicked;
    /** The new value of a row after the user moved its knob or slider. */
    std::function<void (double)> onSemitoneChanged, onCentsChanged, onFineChanged;

    juce::Label semitoneLabel, a4EqualsLabel, centsLabel, fineLabel;
    juce::Label semitoneValueBox, a4EqualsValueBox, centsValueBox, fineValueBox;
    A6CustomRangeSlider semitoneKnob;
    A6Slider semitoneSlider;
    A6CustomRangeSlider centsKnob;
    A6Slider centsSlider;
    A6CustomRangeSlider fineKnob;
    A6Slider fineSlider;

private:
    struct Row
    {
        A6CustomRangeSlider& knob;
        juce::Slider& slider;
        juce::Label& valueBox;
        double& value;
        std::function<void (double)>& callback;
    };

    void setUpRow (Row row, const juce::String& title, double limit);
    void handleRowValueChange (juce::Slider& changed, juce::Slider& twin, Row row);
    void refreshValueBoxes();
    void refreshA4Readout();

    bool updating = false;
    double semitone = 0.0, cents = 0.0, fine = 0.0;
    int rawSemitone = 2048, rawCents = 2048, rawFine = 2048;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Osc1TuningPanel)
};
