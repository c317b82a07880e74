#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/PanelLeds.h"

#include <array>
#include <functional>

/** The SYNC panel of the OSCILLATORS page: how oscillator 2 is synchronised to oscillator 1,
    off, HARD or SOFT. Two round buttons, each with an LED and a caption; at most one LED is
    lit. A click reports the requested mode; the editor pushes the A6's value back in through
    setSyncMode. */
class ModsPanel : public juce::Component
{
public:
    ModsPanel();
    ~ModsPanel() override;

    /** -1 off, 0 HARD, 1 SOFT (clamped); lights the LEDs and reports nothing. */
    void setSyncMode (int mode);
    int getSyncMode() const noexcept { return syncMode; }

    void refreshSyncLeds();

    void setLedColour (const juce::String& colourName);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    void setButtonLookAndFeel (juce::LookAndFeel& look);

    void resized() override;

    /** A click: -1 when the lit mode was clicked again, else 0 HARD or 1 SOFT. */
    std::function<void (int)> onSyncModeChanged;

    /** HARD, SOFT. */
    std::array<juce::TextButton, 2> syncButtons;
    std::array<juce::ImageComponent, 2> syncLeds;
    std::array<juce::Label, 2> syncLabels;

private:
    void buttonClicked (int item);

    PanelLedLook leds;
    int syncMode = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModsPanel)
};
