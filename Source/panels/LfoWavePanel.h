#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/KnobControlGroup.h"
#include "panels/LfoWaveDisplay.h"
#include "panels/PanelLeds.h"
#include "widgets/A6PanelBadgeLabel.h"

#include <array>
#include <functional>

/** The LFO rate between the A6's raw value and Hz, along the measured rate curve. */
struct LfoRateCurve
{
    /** Hz at a raw rate (clamped to 0..4095). */
    static double rateHzFromRaw (double raw) noexcept;
    /** The raw rate (not rounded) of a rate in Hz, clamped to 0.0076295..25 Hz; 0 at the slowest. */
    static double rateRawFromHz (double hz) noexcept;
};

/** The DELAY value box text: "OFF" at 0; else the delay (steps of 2 ms, rounded and clamped to
    1..65535) as whole milliseconds with " M" below a second, or seconds with two decimals and
    " S". */
juce::String formatDelayText (double value);

/** The value the DELAY knob reports: 0 at or below 0.0001, else rounded and clamped to 1..65535. */
double lfoDelayCallbackValue (double value) noexcept;

/** The OFFSET knob finds the centre: within 2 of zero it is zero. */
double lfoOffsetDeadZone (double value) noexcept;

/** One slot's wave settings in display units: the dropdowns' item ids (wave type 1..6,
    polarization 1..3), rate in Hz, phase in degrees, level, delay, offset and PWM width. */
struct LfoWaveModel
{
    int waveTypeId = 1;
    int polarityId = 1;
    double rateHz = 0.0076295;
    double phase = 0.0;
    double level = 100.0;
    double delay = 0.0;
    double offset = 0.0;
    double pwmWidth = 50.0;
};

/** The raw value a wave type item id sends (SQUARE 0 .. NOISE 4095); 0 for no selection. */
int lfoWaveTypeRawForId (int id) noexcept;
/** The raw value a polarization item id sends (POSITIVE 4095, BI-POLARIZED 2050, NEGATIVE 0);
    4095 for no selection. */
int lfoPolarityRawForId (int id) noexcept;

/** The upper section of the LFOs page: the wave of the LFO chosen by the page's tabs (wave
    type, polarization, rate, phase, level, delay, offset, PWM width) and, for each of LFO 1-3,
    a picture of its wave with its STARTS ON, ENABLE and MOD switches. It keeps a model per
    slot (LFO 1-3 and the sample-and-hold slot, which it never shows), so a tab change shows
    the right values at once. Values the editor pushes in never come back out through a
    callback. */
class LfoWavePanel : public juce::Component
{
public:
    LfoWavePanel();
    ~LfoWavePanel() override;

    // Panel to editor; each is called only when set.
    std::function<void (int)> onWaveTypeChanged;
    std::function<void (int)> onPolarityChanged;
    /** Hz. */
    std::function<void (double)> onRateChanged;
    /** Degrees. */
    std::function<void (double)> onPhaseChanged;
    std::function<void (double)> onLevelChanged;
    std::function<void (double)> onDelayChanged;
    std::function<void (double)> onOffsetChanged;
    std::function<void (double)> onPwmWidthChanged;
    /** The LFO 0..2 and whether VOX is now lit. */
    std::function<void (int, bool)> onStartsOnChanged;
    /** The LFO 0..2 and whether it is now enabled. */
    std::function<void (int, bool)> onLfoEnableChanged;
    std::function<void (int)> onModClicked;
    std::function<void()> onUserPresetsClicked;

    /** The switches beside one LFO's picture; children of the panel. */
    struct LfoRow
    {
        A6PanelBadgeLabel lfoBadge;
        juce::Label startsOnLabel;
        juce::TextButton startsOnButton;
        /** 0 VOX, 1 TRIGGER. */
        std::array<juce::ImageComponent, 2> choiceLeds;
        std::array<juce::Label, 2> choiceLabels;
        juce::Label enableLabel;
        juce::TextButton enableButton;
        juce::ImageComponent enableLed;
        juce::Label modLabel;
        juce::TextButton modButton;
        juce::ImageComponent modLed;
        /** 0 VOX lit, 1 TRIGGER lit. */
        int startsOnChoice = 0;
        bool lfoEnabled = true;
        bool modActive = false;
    };

    //==============================================================================================
    // Editor to panel

    /** Shows slot 0..3 (clamped); slot 3 leaves the controls as they were. */
    void selectLfo (int slot);
    /** Shows the selected LFO's model in the controls (nothing on the sample-and-hold slot). */
    void refreshControls();
    /** Stores a slot's model as given; the controls follow when it is the shown slot. */
    void setLfoModel (int slot, int waveTypeId, int polarityId, double rateHz, double phase, double level, double delay,
                      double offset, double pwmWidth);
    /** LFO 0..2's STARTS ON (true: VOX) and ENABLE switches. */
    void setLfoToggles (int lfo, bool startsOnVox, bool enabled);
    /** Whether a modulation route targets LFO 0..2. */
    void setModActive (int lfo, bool active);

    void refreshWaveDisplays();
    void refreshChoiceLeds();
    void refreshToggleLeds();
    void refreshModAssignLeds();

    const LfoWaveModel& getLfoModel (int slot) const;
    int getSelectedLfo() const noexcept { return selectedLfo; }

    //==============================================================================================
    // Looks

    void setLedColour (const juce::String& name);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    void setKnobLookAndFeel (juce::LookAndFeel* look);
    void setSliderLookAndFeel (juce::LookAndFeel* look);
    /** The looks of the rows' STARTS ON, ENABLE and MOD buttons. */
    void setButtonLookAndFeels (juce::LookAndFeel* startsOn, juce::LookAndFeel* enable, juce::LookAndFeel* mod);
    /** The colour of the WAVE TYPE and LFO badges (the section headers' colour). */
    void setBadgeColour (juce::Colour colour);
    juce::TextButton& getUserPresetsButton() noexcept { return userPresetsButton; }
    /** Places the user-presets button in the WAVE TYPE badge's right corner. */
    void layoutHeaderCornerButton();

    void resized() override;

    // The controls, reachable for the owner's layout targets and for tests.
    juce::ComboBox waveTypeBox;
    A6PanelBadgeLabel waveTypeBadge;
    juce::TextButton userPresetsButton;
    juce::Label waveShapeLabel;
    std::array<LfoWaveDisplay, 3> waveDisplays;
    std::array<LfoRow, 3> lfoRows;
    juce::Label polarizationLabel;
    juce::ComboBox polarizationBox;
    LfoKnobControlGroup rateGroup, phaseGroup, levelGroup, delayGroup, offsetGroup, pwmWidthGroup;

private:
    std::array<LfoKnobControlGroup*, 6> groups() noexcept;
    void setUpGroups();
    void updateGroupValueText (LfoKnobControlGroup& group);
    void reportGroupValue (LfoKnobControlGroup& group);
    void refreshPwmWidthText();
    void captureSelectedLfoModel();
    void applyModelToControls();
    void refreshSelectionHighlight();
    void waveTypeChanged();
    void polarizationChanged();
    void startsOnClicked (int lfo);
    void enableClicked (int lfo);
    void modClicked (int lfo);

    static void layoutControlGroup (juce::Rectangle<int> area, LfoKnobControlGroup& group);
    void layoutLfoRow (juce::Rectangle<int> area, LfoRow& row);
    void layoutEnableModRow (int x, LfoRow& row);

    PanelLedLook ledLook;
    int selectedLfo = 0;
    bool updating = false;
    std::array<LfoWaveModel, 4> lfoModels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWavePanel)
};
