#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/A6SquareWaveDisplay.h"
#include "panels/PanelLeds.h"
#include "widgets/A6CustomRangeSlider.h"

#include <array>
#include <functional>

/** The wave switches of one oscillator: square (on/off, width, level, with its picture), saw
    (off, positive, negative), triangle and sine, and the buttons of the oscillator's
    modulation routes. A click or a turn only reports the requested value; the panel shows the
    new state when the editor calls setWaveValues. */
class Osc1WavesPanel : public juce::Component
{
public:
    Osc1WavesPanel();
    ~Osc1WavesPanel() override;

    /** Shows a new state without calling any callback. */
    void setWaveValues (bool squareOn, int sawMode, bool triangleOn, bool sineOn, double width, double level);

    /** The width at the knob's mid travel, its double-click value and its detent (0.01..99.99). */
    void setSquareWidthCentre (double centre);
    double getSquareWidthCentre() const noexcept { return widthCentre; }

    /** MOD LED 0..2 (MOD 1..3) or 3 (the wave MOD); other indexes are ignored. */
    void setModLed (int index, bool on);
    /** Shows the three MOD rows; they are laid out from the next resized on. */
    void showModRows();

    void setLedColour (const juce::String& colourName);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    /** Every LED shows its image for the current state. */
    void refreshLeds();

    void setKnobLookAndFeel (juce::LookAndFeel& look);
    /** One look for the five wave buttons, another for the wave MOD and the three MOD buttons. */
    void setButtonLookAndFeels (juce::LookAndFeel& waveButtons, juce::LookAndFeel& modButtons);

    /** Where the knobs read whether Shift is held; the keyboard's real-time state by default. */
    std::function<juce::ModifierKeys()> currentModifiers { [] { return juce::ModifierKeys::getCurrentModifiersRealtime(); } };

    /** The width with the detent around the centre, unless Shift is held. */
    double snapWidth (double value) const;
    /** The level with the detent from 48 to 52, unless Shift is held. */
    double snapLevel (double value) const;

    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;

    std::function<void (const juce::MouseEvent&)> onWidthRowClicked, onLevelRowClicked;
    std::function<void (bool)> onSquareToggled;
    /** 0 off, 1 positive, 2 negative. */
    std::function<void (int)> onSawModeChanged;
    std::function<void (bool)> onTriangleToggled, onSineToggled;
    std::function<void (double)> onWidthChanged, onLevelChanged;
    /** 0..2 for MOD 1..3, 3 for the wave MOD button. */
    std::function<void (int)> onModButtonClicked;

    juce::Label sqrLabel, widthLabel, levelLabel, sawLabel, sawPositiveLabel, sawNegativeLabel, triLabel, sineLabel, waveModLabel;
    juce::TextButton sqrButton, waveModButton, sawPositiveButton, sawNegativeButton, triButton, sineButton;
    juce::ImageComponent sqrLed, waveModLed, sawPositiveLed, sawNegativeLed, triLed, sineLed;
    std::array<juce::TextButton, 3> modButtons;
    std::array<juce::ImageComponent, 3> modLeds;
    std::array<juce::Label, 3> modLabels;
    A6SquareWaveDisplay squareWaveDisplay;
    A6CustomRangeSlider widthKnob, levelKnob;
    juce::Label widthValueBox, levelValueBox;

private:
    void clickWaveButton (const std::function<void()>& report) const;
    void widthKnobChanged();
    void levelKnobChanged();
    void refreshValueBoxes();
    bool shiftHeld() const;

    bool updating = false;
    PanelLedLook leds;
    bool squareOn = false;
    int sawMode = 0;
    bool triangleOn = false, sineOn = false;
    bool modRowsShown = false;
    std::array<bool, 4> modLedStates {};
    double widthCentre = 50.0, squareWidth = 50.0, squareLevel = 50.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Osc1WavesPanel)
};
