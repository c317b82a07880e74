#pragma once

#include <juce_core/juce_core.h>

#include "parameters/ComboValueConversions.h"

#include <array>

/** The PERFORMANCE page's own widgets as tables: its slider rows (bound to parameter ids),
    its drop-downs, switches and curve selectors (bound to interface NRPNs), and what each
    sends. The editor keeps one widget per entry, in these orders. */

/** Slider rows, in the order a page refresh writes them. */
enum PerformanceRow : int
{
    tempoRow,
    detuneRow,
    unisonRow,
    monovoxRow,
    transposeRow,
    portamentoTimeRow,
    portamentoOffsetRow,
    lowerPortamentoTimeRow,
    lowerPortamentoOffsetRow,
    topRangeRow,
    bottomRangeRow,
    wheelScaleRow,
    arpLocalBpmRow,
    arpLengthRow,
    arpOctaveRow,
    arpProgressorRow,
    arpProgMinRow,
    arpProgMaxRow,
    performanceRowCount
};

/** The first arpeggiator row; the rows from here to the end are the arpeggiator's. */
inline constexpr int firstArpeggiatorRow = arpLocalBpmRow;

struct PerformanceRowSpec
{
    const char* caption;
    const char* parameterId;
};

inline constexpr std::array<PerformanceRowSpec, performanceRowCount> performanceRowSpecs { {
    { "TEMPO", "performance.tempo" },
    { "DETUNE", "performance.detune" },
    { "UNISON X", "performance.unisonx" },
    { "MONOVOX", "performance.monovox" },
    { "TRANSPOSE", "performance.transpose" },
    { "TIME", "performance.portamento.time" },
    { "OFFSET", "performance.portamento.offset" },
    { "TIME", "performance.lowerportamento.time" },
    { "OFFSET", "performance.lowerportamento.offset" },
    { "TOP RANGE", "performance.wheel.toprange" },
    { "BOTTOM RANGE", "performance.wheel.bottomrange" },
    { "SCALE", "performance.wheel.scale" },
    { "LOCAL BPM", "performance.arp.localbpm" },
    { "LENGTH", "performance.arp.length" },
    { "OCTAVE", "performance.arp.octave" },
    { "PROGRESSOR", "performance.arp.progressor" },
    { "PROG. MIN", "performance.arp.progmin" },
    { "PROG. MAX", "performance.arp.progmax" },
} };

enum PerformanceCombo : int
{
    clockStartCombo,
    clockModVoxCombo,
    polyphonyCombo,
    assignCombo,
    portamentoOscEnableCombo,
    portamentoFilterEnableCombo,
    portamentoModeCombo,
    portamentoSpeedCombo,
    portamentoKeyboardCombo,
    arpTypeCombo,
    arpSyncSourceCombo,
    arpStepSizeCombo,
    performanceComboCount
};

/** How a drop-down turns its selection into a send. */
enum class ComboSendRule
{
    /** Item id 2 sends onValue with onText, anything else offValue with offText. */
    secondItem,
    /** prefix + shown text; comboIndexToRaw of the selected index. */
    prefixedIndex,
    /** prefix + shown text; quarterStepRaw of the selected id. */
    prefixedQuarterStep,
    /** The fixed prefix as action text; comboIndexToRaw of the selected index. */
    fixedIndex,
    /** The fixed prefix as action text; the step size table's value for the id. */
    stepSize
};

struct PerformanceComboSpec
{
    const char* caption;
    int nrpn;
    ComboSendRule rule;
    /** The action text, or the text in front of the shown item. */
    const char* actionText;
    const char* onText = nullptr;
    int onValue = 0, offValue = 0;
    const char* offText = nullptr;
};

inline constexpr std::array<PerformanceComboSpec, performanceComboCount> performanceComboSpecs { {
    { "START", 652, ComboSendRule::secondItem, "", "CLOCK START KEYDOWN", 4095, 0, "CLOCK START NORMAL" },
    { "MOD VOX", 643, ComboSendRule::prefixedIndex, "CLOCK MOD VOX " },
    { "POLYPHONY", 3716, ComboSendRule::secondItem, "", "KEYBOARD POLYPHONY MONO", 4095, 0, "KEYBOARD POLYPHONY POLY" },
    { "ASSIGN", 3718, ComboSendRule::secondItem, "", "KEYBOARD ASSIGN LOWEST", 0, 4095, "KEYBOARD ASSIGN ROTARY" },
    { "OSC ENABLE", 3978, ComboSendRule::prefixedQuarterStep, "PORTAMENTO OSC ENABLE " },
    { "FILTER ENABLE", 3979, ComboSendRule::prefixedQuarterStep, "PORTAMENTO FILTER ENABLE " },
    { "MODE", 3980, ComboSendRule::prefixedIndex, "PORTAMENTO MODE " },
    { "SPEED", 3981, ComboSendRule::secondItem, "", "PORTAMENTO SPEED 1 SPEED", 4095, 0, "PORTAMENTO SPEED OCTAVE" },
    { "MODE", 3983, ComboSendRule::prefixedIndex, "PORTAMENTO KEYBOARD " },
    { "TYPE", 903, ComboSendRule::fixedIndex, "ARP TYPE" },
    { "SYNC SOURCE", 907, ComboSendRule::fixedIndex, "ARP SYNC SOURCE" },
    { "STEP SIZE", 908, ComboSendRule::stepSize, "ARP STEP SIZE" },
} };

/** The items of a drop-down, item id = position from 1 (STEP SIZE: the step size table;
    the ENABLE drop-downs: fillEnableComboItems). */
juce::StringArray performanceComboItems (int combo);

enum PerformanceToggle : int
{
    clockModToggle,
    portamentoEnableToggle,
    portamentoModToggle,
    pitchWheelOsc1Toggle,
    pitchWheelOsc2Toggle,
    arpChordToggle,
    arpCenterToggle,
    arpLatchToggle,
    arpRunToggle,
    arpModToggle,
    arpTriggerToggle,
    performanceToggleCount
};

struct PerformanceToggleSpec
{
    const char* caption;
    /** The interface NRPN the switch sends; -1 for a MOD button, which opens the MODS overlay. */
    int nrpn;
    /** The action name: " ON"/" OFF" follows it for a switch sending 1/0; the MODS
        destination for a MOD button. */
    const char* name;
    /** True: sends 1 and 0 with the texts "ON"/"OFF"; false: 4095 and 0 with no text. */
    bool sendsOneAndZero;
};

inline constexpr std::array<PerformanceToggleSpec, performanceToggleCount> performanceToggleSpecs { {
    { "MOD", -1, "CLOCK MOD", false },
    { "ENABLE", 3976, "PORTAMENTO ENABLE", true },
    { "MOD", -1, "PORTAMENTO MOD", false },
    { "OSC 1", 3845, "PITCH WHEEL OSC 1", true },
    { "OSC 2", 3846, "PITCH WHEEL OSC 2", true },
    { "CHORD", 899, "ARP CHORD", false },
    { "CENTER", 905, "ARP CENTER", false },
    { "LATCH", 901, "ARP LATCH", false },
    { "RUN", 897, "ARP RUN", false },
    { "MOD", -1, "ARP MOD", false },
    { "TRIG", 910, "ARP TRIGGER ENABLE", false },
} };

/** The MODS overlay's section of the PERFORMANCE MOD buttons. */
inline constexpr int performanceModsSection = 9;

enum PerformanceCurve : int
{
    portamentoCurve,
    wheelTopCurve,
    wheelBottomCurve,
    modWheelCurve,
    performanceCurveCount
};

struct PerformanceCurveSpec
{
    const char* caption;
    const char* name;
    int nrpn;
    bool rising;
};

inline constexpr std::array<PerformanceCurveSpec, performanceCurveCount> performanceCurveSpecs { {
    { "CURVE", "PORTAMENTO CURVE", 3968, true },
    { "TOP CURVE", "PITCH WHEEL TOP CURVE", 3842, true },
    { "BOTTOM CURVE", "PITCH WHEEL BOTTOM CURVE", 3844, false },
    { "MOD CURVE", "MOD WHEEL CURVE", 4098, true },
} };

/** The arpeggiator trigger panel's sends, by callback. */
enum ArpTriggerField : int
{
    arpTriggerSourceField,
    arpTriggerLevelField,
    arpTriggerTypeField,
    arpRetriggerField,
    arpTriggerVoxField,
    arpTriggerModeField
};

/** An interface NRPN send: action text, NRPN, value and value text. */
struct InterfaceSend
{
    juce::String actionText;
    int nrpn = 0;
    int value = 0;
    juce::String valueText;
};

/** What a drop-down sends for its selection (id 0 = none, index -1 = none). */
InterfaceSend performanceComboSend (int combo, int selectedId, int selectedIndex, int itemCount, const juce::String& shownText);

/** What a switch sends for its new state; only for switches with an NRPN. */
InterfaceSend performanceToggleSend (int toggle, bool on);

/** What the arpeggiator trigger panel sends: raw values as given, the level (-100..100) by
    bipolarPercentToRaw with the level rounded as its text, the re-trigger switch 4095/0. */
InterfaceSend arpTriggerSend (int field, double value);

//==============================================================================================
// Conversions between drop-downs, curve selectors and raw values

/** The item id that shows a raw value: round((n - 1) x r / 4095) + 1, r clamped to 0..4095;
    0 (select nothing) for an empty list. */
int comboIdForRaw (int raw, int itemCount) noexcept;

/** Item ids 2, 3, 4 give 1024, 2048, 3072; any other id 0. */
int quarterStepRaw (int selectedId) noexcept;

/** round((x clamped to -100..100 + 100) / 200 x 4095). */
int bipolarPercentToRaw (double percent) noexcept;

/** Curve type 0..8 as its raw value (0, 457 ... 3641); any other type 0. */
int envelopeCurveTypeToRaw (int type) noexcept;

/** The curve type whose raw value is nearest r (r clamped to 0..4095); the lower on a tie. */
int curveTypeForRaw (int raw) noexcept;

/** The same without clamping r first. */
int nearestCurveType (int raw) noexcept;

/** The 51 ARP STEP SIZE names and the raw values they send. */
inline constexpr int arpStepSizeCount = 51;
juce::String arpStepSizeName (int index);
int arpStepSizeRaw (int index) noexcept;
/** The raw value of item id (id - 1 clamped to 0..50). */
int arpStepSizeRawForId (int itemId) noexcept;
/** The item id of QUARTER NOTE, selected when no other step size is. */
inline constexpr int quarterNoteStepSizeId = 10;

/** "NONE", first, second, first + " + " + second. */
juce::StringArray enableComboItems (const juce::String& first, const juce::String& second);

//==============================================================================================
// Envelope and LFO helpers

/** "ENV " + (e clamped to 0..2) + 1 + " MOD " + (m clamped to 0..2) + 1. */
juce::String envelopeModLabel (int envelope, int route);

/** The number after the label's last blank, less 1, clamped to 0..2 (0 for no number). */
int envelopeIndexFromLabel (const juce::String& label);

/** "env" + (e + 1) + "." + name for e clamped to 0..2 after a negative e took the fallback
    (itself 0 when negative). */
juce::String envelopeParameterIdFor (const juce::String& name, int envelope, int selectedEnvelope);

/** "lfo" + (index + 1) + "." + field for an index 0..2; empty for any other index. */
juce::String makeLfoParameterId (int lfoIndex, const juce::String& field);

//==============================================================================================
// Voice mix and analog distortion

/** Voice mix output route 1 MAIN, 2 AUX, 3 OFF: 1365, 2730, 4095 (the route clamped). */
int voiceMixRouteRaw (int route) noexcept;

/** The route after route: MAIN to AUX to OFF to MAIN. */
int nextVoiceMixRoute (int route) noexcept;

/** DIST. TYPE item id 1..4 (EASY, LIGHT, HEAVY, KILLER): 1011, 2039, 3067, 4095. */
int distortionTypeRaw (int itemId) noexcept;

/** The analog distortion's outputs in send order, with their bit in the output mask. */
struct DistortionOutput
{
    const char* actionText;
    int nrpn;
    int bit;
};

inline constexpr std::array<DistortionOutput, 3> distortionOutputs { {
    { "ANALOG DISTORTION MAIN OUTPUT", 3336, 1 },
    { "ANALOG DISTORTION DFX1 OUTPUT", 3334, 2 },
    { "ANALOG DISTORTION DFX2 OUTPUT", 3335, 4 },
} };

/** A percent pair of the EFFECTS page. */
struct PercentPairSpec
{
    const char* actionName;
    const char* caption;
    double minimum, maximum, start;
    bool bipolar;
    int nrpn;
};

enum PercentPair : int
{
    voiceMixLevelPair,
    voiceMixPanPair,
    distortionSendPair,
    distortionOutputPair,
    percentPairCount
};

inline constexpr std::array<PercentPairSpec, percentPairCount> percentPairSpecs { {
    { "VOICE MIX LEVEL", "LEVEL", 0.0, 100.0, 100.0, false, 3072 },
    { "VOICE MIX PAN", "PAN", -100.0, 100.0, 0.0, true, 3073 },
    { "ANALOG DISTORTION SEND", "SEND", 0.0, 100.0, 0.0, false, 3331 },
    { "ANALOG DISTORTION OUTPUT", "OUTPUT", 0.0, 100.0, 100.0, false, 3332 },
} };

/** A bipolar value within 0.5 of 0 becomes 0; anything else stays. */
double snapPercentPairValue (double value, bool bipolar) noexcept;

inline constexpr int voiceOutputNrpnNumber = 3077;
inline constexpr int voiceMixOutputNrpnNumber = 3078;
inline constexpr int distortionTypeNrpnNumber = 3333;
/** The MODS overlay's section of the EFFECTS MOD buttons. */
inline constexpr int effectsModsSection = 8;
