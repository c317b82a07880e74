#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/LfoTriggerPanel.h"

#include <functional>

/** The raw "triggermode" value of a trigger mode item id: 1 NORMAL 1 gives 0, then 700, 1400,
    2100, 2800, 3500 and 7 MOD TRIG GATE 4095; any other id 0. */
int envelopeTriggerModeRaw (int modeId) noexcept;

/** A titled overlay with a CLOSE button around a trigger panel in its envelope form: it edits
    the trigger (or re-trigger) settings of the selected envelope. It stores nothing itself;
    the inner panel keeps each envelope's settings, and the overlay passes its reports on. */
class EnvelopeTriggerOverlayPanel : public juce::Component
{
public:
    explicit EnvelopeTriggerOverlayPanel (const juce::String& title);
    ~EnvelopeTriggerOverlayPanel() override;

    std::function<void()> onClose;
    std::function<void (int)> onTriggerSourceChanged;
    std::function<void (double)> onTriggerLevelChanged;
    std::function<void (int)> onTriggerPolarityChanged;
    /** The item id 1..7 of the trigger mode dropdown. */
    std::function<void (int)> onTriggerModeChanged;

    /** Shows envelope 0..2 (clamped): the shown values are stored first when the envelope
        changes, the level knob takes the envelope as its context, and the envelope's stored
        settings are shown without any report. */
    void setEnvelopeIndex (int index);

    void setSwitchImages (const juce::Image& lit, const juce::Image& unlit);
    void setLedImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedColour (const juce::String& name);

    LfoTriggerPanel& getTriggerPanel() noexcept { return triggerPanel; }
    juce::Label& getTitleLabel() noexcept        { return titleLabel; }
    juce::TextButton& getCloseButton() noexcept  { return closeButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The header band's colour, fixed whatever layout colour is chosen. */
    static constexpr juce::uint32 headerColour = 0xff17457d;

private:
    juce::Label titleLabel;
    juce::TextButton closeButton { "CLOSE" };
    LfoTriggerPanel triggerPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeTriggerOverlayPanel)
};
