#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/EnvelopeCurveDisplay.h"
#include "panels/EnvelopeGraphDisplay.h"
#include "panels/KnobControlGroup.h"
#include "panels/LoopPlaybackDisplay.h"
#include "panels/PanelLeds.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6LcdLabel.h"
#include "widgets/SectionHeader.h"

#include <array>
#include <functional>

/** A stage time as the A6 takes it: 0 when zero is allowed and the value is at most 0.0001,
    else the value rounded and clamped to 1..4095. */
double clampEnvelopeTimeRaw (double value, bool allowZero);

/** The time of a raw stage time in envelope-time units (2 ms each), along the measured
    curve: 0 for an "OFF" time, else 1..65535. */
double envelopeTimeUnits (double value, bool allowZero);

/** "OFF" for an off time; else the time as whole milliseconds ("5 ms") below a second and as
    seconds with two decimals ("1.25 s") from there. */
juce::String formatEnvelopeTimeRaw (double value, bool allowZero);

/** The KEY BASE item text of MIDI note 0..127: "C -1" .. "G9". */
juce::String envelopeKeyBaseName (int note);

/** One stage of an envelope as the panel keeps it. */
struct EnvelopeStageValues
{
    /** Raw time. */
    double time = 0.0;
    /** Display level; the smooth time (raw) for the DELAY row, the offset level for R2. */
    double level = 0.0;
    /** An EnvelopeCurveDisplay::Curve, stored as received. */
    int curve = 0;
};

/** The panel's copy of one envelope; the ids are the item ids of the panel's drop-downs. */
struct EnvelopeEditState
{
    std::array<EnvelopeStageValues, 7> stages {};
    /** KEY TRACK, LEVEL TRACK, VELOCITY MOD, RELEASE MOD. */
    std::array<double, 4> amounts {};
    int polarityId = 1;
    int loopStartId = 2;
    int loopEndId = 4;
    int loopCountId = 1;
    int loopTypeId = 1;
    int resetModeId = 1;
    int keyBaseId = 61;
    bool sustainPedal = false;
};

/** One stage row of the envelope panel: name, loop LED, TIME and LEVEL controls and the
    stage's curve. The flags are fixed when the panel is built. */
struct EnvelopeStageRow
{
    juce::Label nameLabel;
    juce::ImageComponent led;
    juce::Label timeCaption;
    A6CustomRangeSlider timeKnob;
    A6Slider timeSlider;
    A6LcdLabel timeValueBox;
    juce::Label levelCaption;
    A6CustomRangeSlider levelKnob;
    A6Slider levelSlider;
    A6LcdLabel levelValueBox;
    EnvelopeCurveDisplay curveDisplay;
    juce::Label curveCaption;

    bool hasTime = true;
    bool hasLevel = true;
    bool hasCurve = true;
    bool timeAllowsZero = true;
    /** The LEVEL controls edit the time of a FORWARD or REVERSE loop's return jump. */
    bool levelIsSmoothTime = false;
    /** The LEVEL controls edit the offset level. */
    bool levelIsOffset = false;
};

/** The ENVELOPES page's editor of the A6's three envelopes. It shows one envelope at a time
    and keeps its own copy of all three, so switching envelopes only reloads the controls.
    Values the editor pushes in never come back out through a callback; what the user changes
    goes out through the callbacks below. */
class EnvelopePanel : public juce::Component
{
public:
    EnvelopePanel();
    ~EnvelopePanel() override;

    //==============================================================================================
    // Panel to editor; each is called only when set.
    std::function<void()> onTriggerClicked;
    std::function<void()> onRetriggerClicked;
    /** The shown envelope and the MOD slot 0..2. */
    std::function<void (int envelope, int slot)> onModAssignClicked;
    /** Stage 0..6 and the raw time: 0 (off) or 1..4095. */
    std::function<void (int stage, double raw)> onStageTimeChanged;
    /** Stage 0..6: the smooth time (whole raw 1..4095) for stage 0, else a level in percent. */
    std::function<void (int stage, double value)> onStageLevelChanged;
    std::function<void (int stage, EnvelopeCurveDisplay::Curve curve)> onStageCurveChanged;
    std::function<void (int stage)> onStageSelected;
    std::function<void (int id)> onPolarityChanged;
    std::function<void (int id)> onLoopStartChanged;
    std::function<void (int id)> onLoopEndChanged;
    std::function<void (int id)> onLoopCountChanged;
    std::function<void (int id)> onLoopTypeChanged;
    std::function<void (int id)> onResetModeChanged;
    std::function<void (int id)> onKeyBaseChanged;
    std::function<void (bool on)> onSustainPedalChanged;
    /** 0 KEY TRACK, 1 LEVEL TRACK, 2 VELOCITY MOD, 3 RELEASE MOD; -100..100. */
    std::function<void (int index, double value)> onAmountChanged;
    std::function<void()> onUserPresetsClicked;

    //==============================================================================================
    // Editor to panel

    /** Stores one envelope's values, clamped; the controls follow when it is the shown one. */
    void setEnvelopeValues (int envelope, const std::array<double, 7>& times, const std::array<double, 7>& levels,
                            const std::array<double, 4>& amounts, int polarityId, int loopStartId, int loopEndId,
                            int loopCountId, int loopTypeId, int resetModeId, int keyBaseId, bool sustainPedal);
    /** Stores one stage's curve as given; a stage outside 0..6 is ignored. */
    void setStageCurve (int envelope, int stage, int curve);
    /** Shows envelope 0..2 (clamped) and gives every knob that envelope's context. */
    void selectEnvelope (int envelope);
    /** 1 LINEAR, 2 LOGARITHMIC (raw 512 at mid travel), 3 LOGARITHMIC+ (raw 128); clamped. */
    void setTimeResponsiveness (int responsiveness);
    void setModAssignLed (int envelope, int slot, bool lit);
    /** The raw time of a stage for sending: 1..4095. */
    int getStageTimeRaw (int stage) const;

    void refreshEnvelopeModel();
    void pushLoopSettingsToDisplays();
    void refreshValueBoxes();
    void refreshStageLeds();
    void refreshModAssignLeds();
    void refreshSustainPedalLed();
    void updateLoopEndChoices();
    void enableLoopControls();
    void updatePolarityLock();
    void updateSmoothControlsEnabled();
    void updateGraphTitle();
    void refreshAll();

    const EnvelopeEditState& getEditState (int envelope) const;
    int getShownEnvelope() const noexcept { return shownEnvelope; }
    int getTimeResponsiveness() const noexcept { return timeResponsiveness; }
    int getSelectedStage() const noexcept { return selectedStage; }
    bool isModAssignLit (int envelope, int slot) const;

    /** The loop's first and last stage as the drop-downs choose them: start 0..4 (0 with no
        selection), end 1..6 (-1 with no selection). */
    int loopStartStage() const;
    int loopEndStage() const;

    //==============================================================================================
    // Looks

    void setLedColour (const juce::String& name);
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);
    /** The point marker and playhead colour of both displays. */
    void setDisplayColour (juce::Colour colour);
    /** The DYNAMICS header's colour and the TRIGGER and RE-TRIGGER buttons' colour. */
    void setAccentColour (juce::Colour colour);
    void setKnobLookAndFeel (juce::LookAndFeel* look);
    void setSliderLookAndFeel (juce::LookAndFeel* look);
    /** The MOD buttons and the SUSTAIN PEDAL button. */
    void setLedButtonLookAndFeel (juce::LookAndFeel* look);
    void setTestButtonLookAndFeel (juce::LookAndFeel* look);
    void setUserPresetsButtonLookAndFeel (juce::LookAndFeel* look);
    juce::TextButton& getUserPresetsButton() noexcept { return userPresetsButton; }

    /** Places the Dynamics User Presets button in the DYNAMICS header's right corner. */
    void layoutHeaderCornerButton();
    void resized() override;

    static constexpr int rowCount = 7;

    // The components, reachable for the owner's layout targets and for tests.
    EnvelopeGraphDisplay graph;
    LoopPlaybackDisplay loopDisplay;
    juce::Label polarityCaption;
    juce::ComboBox polarityBox;
    juce::TextButton triggerButton;
    juce::Label testCaption;
    juce::TextButton testButton;
    juce::TextButton retriggerButton;
    juce::Label loopStartCaption;
    juce::ComboBox loopStartBox;
    juce::Label loopEndCaption;
    juce::ComboBox loopEndBox;
    std::array<juce::TextButton, 3> modButtons;
    std::array<juce::Label, 3> modCaptions;
    std::array<juce::ImageComponent, 3> modLeds;
    juce::Label loopCountCaption;
    juce::ComboBox loopCountBox;
    juce::Label loopTypeCaption;
    juce::ComboBox loopTypeBox;
    SectionHeader header { "DYNAMICS" };
    juce::TextButton userPresetsButton;
    juce::Label resetCaption;
    juce::ComboBox resetBox;
    juce::Label keyBaseCaption;
    juce::ComboBox keyBaseBox;
    juce::Label sustainPedalCaption;
    juce::TextButton sustainPedalButton;
    juce::ImageComponent sustainPedalLed;
    std::array<KnobControlGroup, 4> amountGroups;
    juce::Label loopCaption;
    std::array<EnvelopeStageRow, rowCount> rows;

private:
    struct RowSpec;

    void buildStageRow (int row, const RowSpec& spec);
    void buildCurveCaption (int row, const juce::String& text);
    void buildAmountGroup (int index, const juce::String& caption);
    void makeSmoothRow();
    void makeOffsetRow();
    void applyTimeRange (juce::Slider& widget, double minimum) const;
    void setUpTimeConverters (A6CustomRangeSlider& knob, bool allowZero);

    void timeMoved (int row, juce::Slider& moved, juce::Slider& other);
    void levelMoved (int row, juce::Slider& moved, juce::Slider& other);
    void curveClicked (int row);
    void curveChanged (int row, EnvelopeCurveDisplay::Curve curve);
    void testButtonChanged();
    void polarityChanged();
    void loopStartChanged();
    void loopEndChanged();
    void loopCountChanged();
    void loopTypeChanged();
    void resetChanged();
    void keyBaseChanged();
    void sustainPedalClicked();

    void clearStageSelection();
    void selectStage (int row);
    void applyLevelRanges();
    void applyEditState (int envelope);
    EnvelopeEditState captureEditState() const;
    void seedEditStates();
    EnvelopeEditState& shownState() noexcept;
    double levelMinimum (int row) const;
    void refreshAllLeds();

    void layoutModAssignColumn (juce::Rectangle<int> band);
    void layoutControlLine (juce::Rectangle<int> band);
    void layoutStageRow (juce::Rectangle<int> band, EnvelopeStageRow& row);
    void layoutBottomArea (juce::Rectangle<int> band);

    PanelLedLook ledLook;
    std::array<EnvelopeEditState, 3> editStates;
    std::array<std::array<bool, 3>, 3> modAssignLit {};
    int shownEnvelope = 0;
    int timeResponsiveness = 3;
    int selectedStage = -1;
    bool sustainPedalOn = false;
    bool updating = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopePanel)
};
