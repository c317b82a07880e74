/*
 * Computes what the panels show from control readings fetched by parameter id. The functions for
 * numbered units build an id prefix, ask the lookup for one control after another and fill in a
 * default where none is found. Raw values that stand for a choice are then turned into
 * enumerations, mostly by tables of bands. Nothing is kept between calls. The lookup must hold a
 * callable, since calling an empty std::function throws.
 */
#include "parameters/DisplayModels.h"

#include "device/LfoTables.h"
#include "device/Rounding.h"
#include "device/SampleHoldRates.h"

namespace
{
int clampRaw (int raw) noexcept
{
    return juce::jlimit (0, 4095, raw);
}

int rawOr (const ControlLookup& lookup, const juce::String& id, int fallback)
{
    const auto reading = lookup (id);
    // The test is on the optional and not on the value, so a control standing at 0 keeps its 0.
    // The fallback is returned as given, without clamping.
    return reading ? reading->raw : fallback;
}

double displayOr (const ControlLookup& lookup, const juce::String& id, double fallback)
{
    const auto reading = lookup (id);
    return reading ? reading->display : fallback;
}

/** The enumeration 1..n whose band holds the raw value; bands are given by their upper ends. */
template <size_t n>
int bandOf (int raw, const std::array<int, n>& upperEnds) noexcept
{
    const auto value = clampRaw (raw);

    // The first match wins, so the upper ends must rise; each end belongs to its own band. With
    // ends 683 and 2020, raw 683 gives 1, 684 gives 2 and 2021 falls through to 3.
    for (size_t i = 0; i < n; ++i)
        if (value <= upperEnds[i])
            return static_cast<int> (i) + 1;

    return static_cast<int> (n) + 1;
}
} // namespace

//==============================================================================================
int envelopePolarityForRaw (int raw) noexcept
{
    return clampRaw (raw) < 2048 ? 2 : 1;
}

int envelopeLoopStartForRaw (int raw) noexcept
{
    return bandOf (raw, std::array<int, 4> { 414, 1233, 2180, 2999 });
}

int envelopeLoopEndForRaw (int raw) noexcept
{
    return bandOf (raw, std::array<int, 5> { 410, 1231, 2049, 2861, 3679 });
}

int envelopeLoopTypeForRaw (int raw) noexcept
{
    return bandOf (raw, std::array<int, 2> { 683, 2020 });
}

int envelopeResetForRaw (int raw) noexcept
{
    return bandOf (raw, std::array<int, 3> { 666, 1999, 3380 });
}

int envelopeLoopCountForDisplay (double display) noexcept
{
    const auto n = roundHalfAwayToInt (display);

    if (n <= 0)
        return 1;

    // Numbered counts start at 4, which leaves 2 and 3 free for the displays above 240: 1 gives 4,
    // 240 gives 243, 241 gives 2.
    if (n <= 240)
        return n + 3;

    return n == 241 ? 2 : 3;
}

int envelopeKeyBaseForDisplay (double display) noexcept
{
    const auto k = roundHalfAwayToInt (display);
    // The result is one above the key: 60 gives 61, and 127 gives the upper limit, 128.
    return k < 0 ? 1 : juce::jmin (128, k + 1);
}

EnvelopeModelValues envelopeModelValues (const ControlLookup& lookup, int envelope)
{
    // An envelope number outside 1..3 is clamped, so 0 reads "env1." and 7 reads "env3.".
    const auto prefix = "env" + juce::String (juce::jlimit (1, 3, envelope)) + ".";
    const auto raw = [&] (const char* name, int fallback) { return rawOr (lookup, prefix + name, fallback); };
    const auto display = [&] (const char* name, double fallback) { return displayOr (lookup, prefix + name, fallback); };

    EnvelopeModelValues values;
    values.times = { static_cast<double> (raw ("delaytime", 0)), static_cast<double> (raw ("attacktime", 1)),
                     static_cast<double> (raw ("decay1time", 0)), static_cast<double> (raw ("decay2time", 0)), 0.0,
                     static_cast<double> (raw ("release1time", 0)), static_cast<double> (raw ("release2time", 1)) };
    // Times and levels do not share indices throughout: attack is at 1 in both, but decay 2 is
    // times[3] and levels[2], and release 2 is times[6] and levels[5].
    values.levels = { static_cast<double> (raw ("smoothtime", 1)), display ("attacklevel", 100.0), display ("decay2level", 70.0),
                      display ("sustainlevel", 45.0), 0.0, display ("release2level", 18.0), display ("offsetlevel", 0.0) };
    values.amounts = { display ("keytrack", 0.0), display ("leveltrack", 0.0), display ("velocitymod", 0.0),
                       display ("releasemod", 0.0) };
    // The fallback 4095 makes a missing control give polarity 1; a fallback of 0 would give 2.
    values.polarity = envelopePolarityForRaw (raw ("polarity", 4095));
    values.loopStart = envelopeLoopStartForRaw (raw ("loopstart", 0));

    // The default here is the enumeration 4 itself and not a raw value, so it must bypass the band
    // table.
    const auto loopEnd = lookup (prefix + "loopend");
    values.loopEnd = loopEnd ? envelopeLoopEndForRaw (loopEnd->raw) : 4;

    values.loopCount = envelopeLoopCountForDisplay (display ("loopcount", 0.0));
    values.loopType = envelopeLoopTypeForRaw (raw ("looptype", 0));
    values.reset = envelopeResetForRaw (raw ("reset", 0));
    values.keyBase = envelopeKeyBaseForDisplay (display ("keybase", 60.0));
    values.sustainPedal = raw ("sustainpedal", 0) > 2047;
    return values;
}

std::array<int, 7> envelopeStageCurvesShown (int smoothingType, int shapeType, const std::array<int, 7>& stored, bool storedValid)
{
    std::array<int, 7> curves {};
    curves[0] = smoothingType;

    // Stage 4 is left out of both stage lists, so it keeps the 0 from the initialiser whatever
    // stored[4] holds.
    for (const auto stage : { 1, 2, 3, 5, 6 })
        curves[static_cast<size_t> (stage)] = shapeType;

    // Must come last, as it overwrites the curves set from the two types. Only stored types are
    // clamped; smoothingType and shapeType go through as given.
    if (storedValid)
        for (const auto stage : { 0, 1, 2, 3, 5, 6 })
            curves[static_cast<size_t> (stage)] = juce::jlimit (0, 8, stored[static_cast<size_t> (stage)]);

    return curves;
}

// The name is compared without an envelope prefix and with letter case. The curve type is stored
// unclamped; envelopeStageCurvesShown limits it when it reads the row.
bool storeEnvelopeStageCurve (std::array<int, 7>& row, const juce::String& name, int curveType) noexcept
{
    if (name == "smoothslope")
    {
        row[0] = curveType;
        return true;
    }

    if (name == "shape")
    {
        for (const auto stage : { 1, 2, 3, 5, 6 })
            row[static_cast<size_t> (stage)] = curveType;

        return true;
    }

    return false;
}

//==============================================================================================
int lfoPolarityForRaw (int raw) noexcept
{
    // Turns the bands round: raw 500 is in band 1 and gives 3, raw 4000 is in band 3 and gives 1.
    return 4 - bandOf (raw, std::array<int, 2> { 1023, 3069 });
}

int lfoShapeForRaw (int raw) noexcept
{
    // The middle of the range parts shapes 3 and 4: 2047 gives 3, 2048 gives 4.
    return bandOf (raw, std::array<int, 5> { 682, 1364, 2047, 2729, 3410 });
}

LfoWaveValues lfoWaveValues (const ControlLookup& lookup, int lfo)
{
    const auto prefix = "lfo" + juce::String (juce::jlimit (1, 3, lfo)) + ".";
    const auto display = [&] (const char* name, double fallback) { return displayOr (lookup, prefix + name, fallback); };

    LfoWaveValues values;
    values.width = display ("wavewidth", 50.0);
    values.offset = display ("offset", 0.0);
    values.delay = display ("delay", 0.0);
    values.level = display ("level", 100.0);
    values.phase = display ("phase", 0.0);
    // The rate control maps its raw value in a straight line; the A6 plays the measured curve.
    const auto rate = lookup (prefix + "rate");
    // The default is already a rate, so it does not go through the curve.
    values.rate = rate ? rateAtRaw (lfoRatePoints, rate->raw) : 0.0076295;

    const auto polarity = lookup (prefix + "polarity");
    // A missing control gives 1, whereas raw 0 would give 3.
    values.polarity = polarity ? lfoPolarityForRaw (polarity->raw) : 1;
    values.shape = lfoShapeForRaw (rawOr (lookup, prefix + "shape", 0));
    // Any raw value above 0 means enabled here, while sampleHoldValues needs at least 2048.
    values.enabled = rawOr (lookup, prefix + "enable", 0) > 0;
    // The sense is reversed: the lower half means true, so the fallback 4095 gives false.
    values.startsOn = rawOr (lookup, prefix + "startson", 4095) < 2048;
    return values;
}

LfoTriggerValues lfoTriggerValues (const ControlLookup& lookup, int index)
{
    const auto clamped = juce::jlimit (0, 3, index);
    const auto prefix = clamped == 3 ? juce::String ("sh.") : "lfo" + juce::String (clamped + 1) + ".";

    LfoTriggerValues values;
    values.sourceRaw = rawOr (lookup, prefix + "triggersource", 53);
    values.level = displayOr (lookup, prefix + "triggerlevel", 100.0);
    values.typeRaw = rawOr (lookup, prefix + "triggertype", 1600);
    values.hasFreeRun = clamped <= 2;

    const auto freeRun = lookup (prefix + "freerun");
    // hasFreeRun is part of the test, so index 3 reports no free run even if the lookup finds
    // "sh.freerun".
    values.freeRun = values.hasFreeRun && freeRun && freeRun->raw >= 2048;
    return values;
}

LfoSyncValues lfoSyncValues (const ControlLookup& lookup, int tab)
{
    // Only exactly 3 selects sample and hold; a tab of 4 is clamped to LFO 3, unlike in
    // lfoTriggerValues, where it would count as 3.
    const auto prefix = tab == 3 ? juce::String ("sh.") : "lfo" + juce::String (juce::jlimit (0, 2, tab) + 1) + ".";
    return { rawOr (lookup, prefix + "syncsource", 0), rawOr (lookup, prefix + "periodsize", 1327) };
}

SampleHoldValues sampleHoldValues (const ControlLookup& lookup)
{
    SampleHoldValues values;
    values.sourceRaw = rawOr (lookup, "sh.samplesource", 53);
    values.level = displayOr (lookup, "sh.level", 0.0);
    values.offset = displayOr (lookup, "sh.offset", 0.0);
    // Like the LFO rates, "sh.rate" plays the measured curve, not its control's straight line.
    const auto rate = lookup ("sh.rate");
    values.rate = rate ? rateAtRaw (sampleHoldRatePoints, rate->raw) : 0.02;
    values.enabled = rawOr (lookup, "sh.enable", 0) > 2047;
    return values;
}

//==============================================================================================
int osc2SyncModeForRaw (int raw) noexcept
{
    if (raw < 1)
        return -1;

    if (raw == 1)
        return 0;

    // Raw 1 and 2 name the mode directly and must be tested before the threshold below, which
    // would turn 2 into 0. From 3 on the position decides: 3071 gives 0, 3072 gives 1.
    if (raw == 2)
        return 1;

    return raw > 3071 ? 1 : 0;
}

Osc2ToOsc1FmValues osc2ToOsc1FmValues (const ControlLookup& lookup)
{
    Osc2ToOsc1FmValues values;
    values.assignRaw = clampRaw (rawOr (lookup, "osc2toosc1.assign", 0));
    values.linearFm = displayOr (lookup, "osc2toosc1.linfm", 0.0);
    values.exponentialFm = displayOr (lookup, "osc2toosc1.expfm", 0.0);
    values.pwm = displayOr (lookup, "osc2toosc1.pwm", 0.0);

    // An empty syncMode means there is no such control, while -1 means the control exists and
    // stands below 1.
    if (const auto sync = lookup ("osc2.sync"))
        values.syncMode = osc2SyncModeForRaw (sync->raw);

    return values;
}
