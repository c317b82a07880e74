#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <optional>

// What the section panels show, computed from the parameter controls' values. Pure functions:
// the controls are read through a lookup by parameter id, so every value here can be checked
// without a surface. A control the lookup does not find takes the default the panels expect.

/** A control's present value: its raw value and the display value the raw value shows. */
struct ControlReading
{
    int raw = 0;
    double display = 0.0;
};

/** Finds a control by its parameter id; none when the editor has no such control. */
using ControlLookup = std::function<std::optional<ControlReading> (const juce::String& parameterId)>;

//==============================================================================================
// Envelopes

/** Everything the envelope panel keeps for one envelope. */
struct EnvelopeModelValues
{
    /** Raw stage times: delay, attack, decay 1, decay 2, 0 (stage 4), release 1, release 2. */
    std::array<double, 7> times {};
    /** The smoothing raw value, then the display values of attack, decay 2, sustain, 0
        (stage 4), release 2 and offset levels. */
    std::array<double, 7> levels {};
    /** Display values of key track, level track, velocity and release modulation. */
    std::array<double, 4> amounts {};
    int polarity = 1;
    int loopStart = 1;
    int loopEnd = 4;
    int loopCount = 1;
    int loopType = 1;
    int reset = 1;
    int keyBase = 61;
    bool sustainPedal = false;
};

/** The envelope n (1..3) as the panel shows it, read from the "env<n>." controls. */
EnvelopeModelValues envelopeModelValues (const ControlLookup& lookup, int envelope);

/** The enumerations the envelope panel's drop-downs show (raw values clamped to 0..4095). */
int envelopePolarityForRaw (int raw) noexcept;      ///< 2 below 2048, else 1
int envelopeLoopStartForRaw (int raw) noexcept;     ///< 1..5
int envelopeLoopEndForRaw (int raw) noexcept;       ///< 1..6
int envelopeLoopTypeForRaw (int raw) noexcept;      ///< 1..3
int envelopeResetForRaw (int raw) noexcept;         ///< 1..4
/** From the loop count's display value: 1 for none, n + 3 for 1..240, 2 for 241, 3 above. */
int envelopeLoopCountForDisplay (double display) noexcept;
/** From the key base's display value: 1 below 0, else k + 1 up to 128. */
int envelopeKeyBaseForDisplay (double display) noexcept;

/** The curve types 0..8 the panel shows for stages 0..6 of an envelope: the smoothing curve
    type for stage 0, the shape curve type for 1, 2, 3, 5 and 6 (stage 4 stays 0); once the
    stored stage table has been filled, its types (clamped to 0..8) win for every stage but 4. */
std::array<int, 7> envelopeStageCurvesShown (int smoothingType, int shapeType, const std::array<int, 7>& stored, bool storedValid);

/** Writes a received smoothing ("smoothslope") or shape curve type into an envelope's row of
    the stage table: smoothing sets stage 0, shape stages 1, 2, 3, 5 and 6. Other names change
    nothing; false then. */
bool storeEnvelopeStageCurve (std::array<int, 7>& row, const juce::String& name, int curveType) noexcept;

//==============================================================================================
// LFOs

/** One LFO's values as the LFO wave panel keeps them. */
struct LfoWaveValues
{
    double width = 50.0, offset = 0.0, delay = 0.0, level = 100.0, phase = 0.0, rate = 0.0076295;
    int polarity = 1;
    int shape = 1;
    bool enabled = false;
    bool startsOn = false;
};

/** LFO n (1..3) from its "lfo<n>." controls. */
LfoWaveValues lfoWaveValues (const ControlLookup& lookup, int lfo);

int lfoPolarityForRaw (int raw) noexcept;  ///< 3 up to 1023, 2 up to 3069, else 1
int lfoShapeForRaw (int raw) noexcept;     ///< 1..6 in steps of about 682

/** The trigger settings of one trigger index as the trigger panel keeps them. */
struct LfoTriggerValues
{
    int sourceRaw = 53;
    double level = 100.0;
    int typeRaw = 1600;
    bool hasFreeRun = false;
    bool freeRun = false;
};

/** Trigger index 0..2 (LFO 1..3) or 3 (sample and hold, "sh."). */
LfoTriggerValues lfoTriggerValues (const ControlLookup& lookup, int index);

struct LfoSyncValues
{
    int syncSourceRaw = 0;
    int periodSizeRaw = 1327;
};

/** The sync values of an LFO tab: 0..2 the LFOs, 3 sample and hold. */
LfoSyncValues lfoSyncValues (const ControlLookup& lookup, int tab);

struct SampleHoldValues
{
    int sourceRaw = 53;
    double level = 0.0, offset = 0.0, rate = 0.02;
    bool enabled = false;
};

SampleHoldValues sampleHoldValues (const ControlLookup& lookup);

//==============================================================================================
// OSC 2 TO OSC 1 FM and the oscillator sync

/** The sync mode the "osc2.sync" raw value selects: -1 none (below 1), 0 HARD (1), 1 SOFT (2);
    from 3 on, SOFT above 3071, else HARD. */
int osc2SyncModeForRaw (int raw) noexcept;

struct Osc2ToOsc1FmValues
{
    int assignRaw = 0;   ///< clamped to 0..4095
    double linearFm = 0.0, exponentialFm = 0.0, pwm = 0.0;
    /** The sync mode, none when "osc2.sync" is missing. */
    std::optional<int> syncMode;
};

Osc2ToOsc1FmValues osc2ToOsc1FmValues (const ControlLookup& lookup);
