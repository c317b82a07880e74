/*
 * Checks the measured tables that turn raw values from 0 to 4095 into displayed values and back,
 * and the envelope functions that build on them. The tests move from the table points to the
 * forward functions, then to two kinds of inverse that differ at the ends of a curve, and finally
 * to texts, levels and parameter ids. A shared list of curves, each with its range, display step
 * and conversion functions, drives the checks that apply to several curves alike. The round-trip
 * test relies on forward values never falling, which has a test of its own.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "device/MeasuredCurves.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Ties a point table to its expected ends and its two conversion functions. A row added to the
// list below is picked up by the tests for rising points, for forward values and for round trips.
struct NamedCurve
{
    const char* name;
    const MeasuredCurve* curve;
    int points;
    double lo;
    double hi;
    // Spacing of the displayed values tried in the round-trip test: 1.0 makes 65534 steps for the
    // envelope time, 0.001 makes 499542 for the tempo.
    double displayStep;
    double (*toDisplay) (int);
    int (*fromDisplay) (double);
};

const NamedCurve curves[] {
    { "envelope time", &envelopeTimeCurve, 60, 1.0, 65535.0, 1.0, envelopeTimeToDisplay, envelopeTimeFromDisplay },
    { "tempo", &tempoCurve, 34, 0.458, 500.0, 0.001, tempoToDisplay, tempoFromDisplay },
    { "filter 2 frequency", &filter2FrequencyCurve, 27, 0.0218, 44.696, 0.0001, filter2FrequencyToDisplay, filter2FrequencyFromDisplay },
    { "filter 1 frequency", &filter1FrequencyCurve, 24, 0.0218, 22.3482, 0.0001, filter1FrequencyToDisplay, filter1FrequencyFromDisplay },
    { "arp length", &arpLengthCurve, 43, 0.0, 100.0, 0.01, arpLengthToDisplay, arpLengthFromDisplay },
    { "arp local BPM", &arpLocalBpmCurve, 43, 0.46, 600.0, 0.01, arpLocalBpmToDisplay, arpLocalBpmFromDisplay },
};

TEST (MeasuredCurves, PointsRiseAndSpanTheDisplayRange)
{
    for (const auto& c : curves)
    {
        SCOPED_TRACE (c.name);
        // Fatal, because the indexes below rely on this count.
        ASSERT_EQ (c.curve->size, c.points);

        const auto* p = c.curve->points;
        EXPECT_EQ (p[0].raw, 0);
        EXPECT_DOUBLE_EQ (p[0].value, c.lo);
        EXPECT_DOUBLE_EQ (p[c.points - 1].value, c.hi);
        // Filter 1's last point lies one past the highest raw value. Its value of 22.3482 is
        // already reached at raw 3745, so 4095 shows it as well.
        EXPECT_EQ (p[c.points - 1].raw, c.curve == &filter1FrequencyCurve ? 4096 : 4095);

        for (int i = 1; i < c.points; ++i)
        {
            // Equal neighbours are allowed, since curves have flat stretches: the envelope time
            // stays at 1.0 from raw 0 to 22.
            EXPECT_GE (p[i].raw, p[i - 1].raw) << "point " << i;
            EXPECT_GE (p[i].value, p[i - 1].value) << "point " << i;
        }
    }
}

// From point 40 to 41 the decoder's value falls from 98.9 to 97.61 while the raw value rises. This
// table is therefore not ordered by value and is not in the list that must rise.
TEST (MeasuredCurves, DecoderArpLengthCurveDiffersOnlyAtTwoPoints)
{
    ASSERT_EQ (decoderArpLengthCurve.size, 43);

    for (int i = 0; i < 43; ++i)
    {
        const auto& a = arpLengthCurve.points[i];
        const auto& d = decoderArpLengthCurve.points[i];

        if (i == 40)
        {
            EXPECT_EQ (d.raw, 4074);
            EXPECT_DOUBLE_EQ (d.value, 98.9);
        }
        else if (i == 41)
        {
            EXPECT_EQ (d.raw, 4079);
            EXPECT_DOUBLE_EQ (d.value, 97.61);
        }
        else
        {
            EXPECT_EQ (d.raw, a.raw) << i;
            EXPECT_DOUBLE_EQ (d.value, a.value) << i;
        }
    }
}

// Raw values outside 0..4095 are clamped, so -7 reads as 0 and 5000 as 4095. Between points the
// value is interpolated: 1497 gives 500 and 1500 gives 502.5. The local BPM steps from 594.12 at
// 3415 to 600 at 3416 and stays there.
TEST (MeasuredCurves, ForwardValuesAtKnownRaws)
{
    struct Case { const char* name; double (*toDisplay) (int); int raw; double expected; };
    const Case cases[] {
        { "envelope", envelopeTimeToDisplay, -7, 1.0 },
        { "envelope", envelopeTimeToDisplay, 0, 1.0 },
        { "envelope", envelopeTimeToDisplay, 22, 1.0 },
        { "envelope", envelopeTimeToDisplay, 1497, 500.0 },
        { "envelope", envelopeTimeToDisplay, 1500, 502.5 },
        { "envelope", envelopeTimeToDisplay, 4095, 65535.0 },
        { "envelope", envelopeTimeToDisplay, 5000, 65535.0 },
        { "tempo", tempoToDisplay, 0, 0.458 },
        { "tempo", tempoToDisplay, 2677, 120.0 },
        { "tempo", tempoToDisplay, 3654, 500.0 },
        { "tempo", tempoToDisplay, 4000, 500.0 },
        { "filter 1", filter1FrequencyToDisplay, 3745, 22.3482 },
        { "filter 1", filter1FrequencyToDisplay, 4095, 22.3482 },
        { "filter 2", filter2FrequencyToDisplay, 2045, 4.3971 },
        { "filter 2", filter2FrequencyToDisplay, 4095, 44.696 },
        { "arp length", arpLengthToDisplay, 47, 0.0 },
        { "arp length", arpLengthToDisplay, 4095, 100.0 },
        { "arp local BPM", arpLocalBpmToDisplay, 3415, 594.12 },
        { "arp local BPM", arpLocalBpmToDisplay, 3416, 600.0 },
        { "arp local BPM", arpLocalBpmToDisplay, 4095, 600.0 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (c.toDisplay (c.raw), c.expected, 1.0e-9) << c.name << " raw " << c.raw;

    // A narrower value range clamps the result; its ends may come in either order.
    EXPECT_DOUBLE_EQ (envelopeTimeCurveValue (4095, 0, 4095, 100.0, 1.0), 100.0);
    EXPECT_DOUBLE_EQ (envelopeTimeCurveValue (0, 0, 4095, 100.0, 1.0), 1.0);
    // A narrower raw range clamps the raw value first.
    EXPECT_DOUBLE_EQ (envelopeTimeCurveValue (4095, 0, 1497, 1.0, 65535.0), 500.0);
}

// Where several raw values show the same end of the range, the inverse takes the outermost one:
// 1.0 is shown by envelope raws 0 to 22 and gives 0, and a tempo of 500 is shown from 3654 on and
// gives 4095. Displays beyond the range go to the nearer end. NaN compares false with everything,
// so it needs a defined result, which is 0.
TEST (MeasuredCurves, InverseValuesAtTheEndsAndKnownPoints)
{
    struct Case { const char* name; int (*fromDisplay) (double); double display; int expected; };
    const Case cases[] {
        { "envelope", envelopeTimeFromDisplay, 1.0, 0 },
        { "envelope", envelopeTimeFromDisplay, 0.0, 0 },
        { "envelope", envelopeTimeFromDisplay, 500.0, 1497 },
        { "envelope", envelopeTimeFromDisplay, 502.5, 1500 },
        { "envelope", envelopeTimeFromDisplay, 65535.0, 4095 },
        { "envelope", envelopeTimeFromDisplay, 1.0e12, 4095 },
        { "envelope", envelopeTimeFromDisplay, std::nan (""), 0 },
        { "tempo", tempoFromDisplay, 0.458, 0 },
        { "tempo", tempoFromDisplay, 0.1, 0 },
        { "tempo", tempoFromDisplay, 120.0, 2677 },
        { "tempo", tempoFromDisplay, 500.0, 4095 },
        { "filter 1", filter1FrequencyFromDisplay, 0.0218, 0 },
        { "filter 1", filter1FrequencyFromDisplay, 22.3482, 4095 },
        { "filter 1", filter1FrequencyFromDisplay, 2.3038, 1965 },
        { "filter 2", filter2FrequencyFromDisplay, 44.696, 4095 },
        { "filter 2", filter2FrequencyFromDisplay, 4.3971, 2045 },
        { "arp length", arpLengthFromDisplay, 0.0, 0 },
        { "arp length", arpLengthFromDisplay, 100.0, 4095 },
        { "arp length", arpLengthFromDisplay, 0.01, 82 },
        { "arp local BPM", arpLocalBpmFromDisplay, 0.46, 0 },
        { "arp local BPM", arpLocalBpmFromDisplay, 600.0, 4095 },
        { "arp local BPM", arpLocalBpmFromDisplay, 111.94, 2000 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.fromDisplay (c.display), c.expected) << c.name << " display " << c.display;
}

/** Distance from target to the nearest of the sorted values. */
double nearestDistance (const std::vector<double>& sorted, double target)
{
    // The search needs ascending values and finds the first one not below the target. Only that
    // value and the one before it can be nearest: for 1 and 3 with target 2.5 the distances are
    // 0.5 and 1.5, so the result is 0.5.
    const auto it = std::lower_bound (sorted.begin(), sorted.end(), target);
    // Remains the result for an empty list.
    auto best = std::numeric_limits<double>::infinity();

    if (it != sorted.end())
        best = std::abs (*it - target);

    if (it != sorted.begin())
        best = std::min (best, std::abs (*std::prev (it) - target));

    return best;
}

TEST (MeasuredCurves, ForwardNeverFalls)
{
    for (const auto& c : curves)
    {
        SCOPED_TRACE (c.name);

        // Comparing each raw value with its predecessor proves the order that the binary search in
        // nearestDistance depends on. The fatal check stops at the first fall, which leaves later
        // curves unchecked in that run.
        for (int raw = 1; raw <= 4095; ++raw)
            ASSERT_GE (c.toDisplay (raw), c.toDisplay (raw - 1)) << "raw " << raw;
    }
}

// Every display step goes to a raw value whose display is as near the typed value as the
// A6 allows, and the raw value never falls while the typed value rises.
TEST (MeasuredCurves, EveryDisplayStepRoundTripsToTheNearestValue)
{
    for (const auto& c : curves)
    {
        SCOPED_TRACE (c.name);
        std::vector<double> shown;

        // Holds the display of all 4096 raw values, indexed by raw and ascending as long as the
        // forward function never falls.
        for (int raw = 0; raw <= 4095; ++raw)
            shown.push_back (c.toDisplay (raw));

        // Rounded, because decimal steps have no exact binary form and the quotient may land just
        // below the whole number.
        const auto steps = std::llround ((c.hi - c.lo) / c.displayStep);
        int previousRaw = 0;
        int failures = 0;

        // Stops after five failures per curve, as a single wrong table point could fail a great
        // many steps.
        for (long long i = 0; i <= steps && failures < 5; ++i)
        {
            // Computed from i and not by repeated addition, so rounding errors do not build up.
            // The upper limit keeps the last step from passing the end of the curve.
            const auto display = std::min (c.lo + static_cast<double> (i) * c.displayStep, c.hi);
            const auto raw = c.fromDisplay (display);
            const auto back = c.toDisplay (raw);

            // An exact return cannot be asked for: the envelope has 65535 display values but 4096
            // raw ones. The result must only be as close as the closest of all shown values, and
            // 1.0e-9 absorbs rounding.
            if (raw < previousRaw || std::abs (back - display) > nearestDistance (shown, display) + 1.0e-9)
            {
                ++failures;
                ADD_FAILURE() << "display " << display << " -> raw " << raw << " -> display " << back;
            }

            previousRaw = raw;
        }
    }
}

// This inverse takes the first point that reaches the top value: 600 BPM gives 3416, where
// arpLocalBpmFromDisplay gives 4095. A display between points is interpolated, and one beyond the
// ends is clamped. In the decoder's table 98.0 gives 4068 but the smaller 97.61 gives 4079,
// because the values drop there.
TEST (MeasuredCurves, DecoderInverseTakesTheFirstPointOrInterpolates)
{
    struct Case { const char* name; const MeasuredCurve* curve; double display; int expected; };
    const Case cases[] {
        { "local BPM top", &arpLocalBpmCurve, 600.0, 3416 },
        { "local BPM above", &arpLocalBpmCurve, 1000.0, 3416 },
        { "local BPM bottom", &arpLocalBpmCurve, 0.46, 0 },
        { "local BPM below", &arpLocalBpmCurve, 0.0, 0 },
        { "local BPM near a point", &arpLocalBpmCurve, 111.9404, 2000 },
        { "length flat start", &arpLengthCurve, 0.0, 0 },
        { "length interpolated", &arpLengthCurve, 50.0, 3658 },
        { "length near a point", &arpLengthCurve, 39.4504, 3581 },
        { "length 97.61", &arpLengthCurve, 97.61, 4069 },
        { "decoder length 97.61", &decoderArpLengthCurve, 97.61, 4079 },
        { "decoder length 98", &decoderArpLengthCurve, 98.0, 4068 },
        { "decoder length 100", &decoderArpLengthCurve, 100.0, 4095 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (curvePointsToRaw (*c.curve, c.display), c.expected) << c.name;
}

//==============================================================================
TEST (EnvelopeTimes, TextsInMillisecondsAndSeconds)
{
    // One unit is 2 ms, and the value is rounded to whole units before it is doubled: 499.4
    // becomes 499 and shows 998 ms, while 499.5 becomes 500 and switches to seconds. Values are
    // held to 1..65535, so 90000 shows 131.07 s. OFF appears only where it is allowed, for zero, a
    // tiny value such as 0.0001, a negative value or NaN; 0.4 is still 2 ms.
    struct Case { double value; bool offAllowed; const char* text; };
    const Case cases[] {
        { 1.0, false, "2 ms" },
        { 499.0, false, "998 ms" },
        { 499.4, true, "998 ms" },
        { 499.5, true, "1.00 s" },
        { 500.0, false, "1.00 s" },
        { 503.0, false, "1.01 s" },
        { 1234.0, false, "2.47 s" },
        { 65535.0, false, "131.07 s" },
        { 90000.0, false, "131.07 s" },
        { 0.0, true, "OFF" },
        { 0.0001, true, "OFF" },
        { -3.0, true, "OFF" },
        { 0.0, false, "2 ms" },
        { -3.0, false, "2 ms" },
        { 0.4, true, "2 ms" },
        { std::nan (""), true, "OFF" },
        { std::nan (""), false, "2 ms" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatEnvelopeTime (c.value, c.offAllowed), juce::String (c.text))
            << c.value << (c.offAllowed ? " off allowed" : "");
}

// For delay, decay 1, decay 2 and release 1, raw 0 gives 0.0, which formatEnvelopeTime can show as
// OFF. Raw 1 is back on the curve with 1.0. The other times start at 1.0 and have no such state.
TEST (EnvelopeTimes, OnlyFourTimesSwitchOffAtTheirMinimum)
{
    struct Case { const char* id; int raw; double expected; };
    const Case cases[] {
        { "env1.delaytime", 0, 0.0 },
        { "env1.delaytime", 1, 1.0 },
        { "env1.delaytime", 1500, 502.5 },
        { "env2.decay1time", 0, 0.0 },
        { "env3.decay2time", 0, 0.0 },
        { "env1.release1time", 0, 0.0 },
        { "env1.attacktime", 0, 1.0 },
        { "env2.release2time", 0, 1.0 },
        { "env3.smoothtime", 0, 1.0 },
        { "env1.attacktime", 4095, 65535.0 },
    };

    for (const auto& c : cases)
    {
        const auto* info = findParameterInfo (c.id);
        // Fatal, because the result is dereferenced on the next line.
        ASSERT_NE (info, nullptr) << c.id;
        EXPECT_DOUBLE_EQ (envelopeTimeDisplayValue (*info, c.raw), c.expected) << c.id << " raw " << c.raw;
    }
}

TEST (EnvelopeTimes, LevelsFollowTheCurveOverTheirRanges)
{
    // A copy, so the ranges changed further down do not touch the parameter table.
    auto level = *findParameterInfo ("env1.sustainlevel");
    ASSERT_DOUBLE_EQ (level.displayMin, -100.0);

    EXPECT_DOUBLE_EQ (envelopeLevelDisplayValue (level, 0), -100.0);
    EXPECT_DOUBLE_EQ (envelopeLevelDisplayValue (level, -9), -100.0);
    EXPECT_DOUBLE_EQ (envelopeLevelDisplayValue (level, 4095), 100.0);
    // A level is the time curve's share of its own span, laid over -100..100. Raw 1497 has the
    // time 500, so its share is (500 - 1) / (65535 - 1), about 0.0076, and the level is about
    // -98.48.
    EXPECT_DOUBLE_EQ (envelopeLevelDisplayValue (level, 1497), -100.0 + 200.0 * 499.0 / 65534.0);
    EXPECT_EQ (envelopeLevelRawFromDisplay (level, -100.0), 0);
    EXPECT_EQ (envelopeLevelRawFromDisplay (level, -500.0), 0);
    EXPECT_EQ (envelopeLevelRawFromDisplay (level, 100.0), 4095);
    EXPECT_EQ (envelopeLevelRawFromDisplay (level, -100.0 + 200.0 * 499.0 / 65534.0), 1497);
    // The normalised value is that same share without the display range, and input above 1 is
    // clamped.
    EXPECT_DOUBLE_EQ (envelopeLevelNormalisedFromRaw (level, 1497), 499.0 / 65534.0);
    EXPECT_EQ (envelopeLevelRawFromNormalised (level, 499.0 / 65534.0), 1497);
    EXPECT_EQ (envelopeLevelRawFromNormalised (level, 2.0), 4095);

    // Every raw value comes back as itself or as one showing the same level.
    for (int raw = 0; raw <= 4095; ++raw)
    {
        // Levels are compared and not raw values, since raws 0 to 22 all show -100 and come back
        // as 0.
        const auto shown = envelopeLevelDisplayValue (level, raw);
        ASSERT_DOUBLE_EQ (envelopeLevelDisplayValue (level, envelopeLevelRawFromDisplay (level, shown)), shown) << raw;
    }

    // A raw range other than 0..4095 is rescaled onto the curve.
    auto small = level;
    // Raw 127 now stands at the end of the curve, where 4095 stood before.
    small.rawMax = 127;
    EXPECT_DOUBLE_EQ (envelopeLevelDisplayValue (small, 127), 100.0);
    EXPECT_EQ (envelopeLevelRawFromDisplay (small, 100.0), 127);
    EXPECT_EQ (envelopeLevelRawFromDisplay (small, -100.0), 0);

    auto emptyRaw = level;
    // With both raw limits equal there is no span to take a share of, so any raw value shows the
    // lowest level and any level gives the lowest raw value.
    emptyRaw.rawMax = emptyRaw.rawMin;
    EXPECT_DOUBLE_EQ (envelopeLevelDisplayValue (emptyRaw, 50), emptyRaw.displayMin);
    EXPECT_EQ (envelopeLevelRawFromDisplay (emptyRaw, 50.0), emptyRaw.rawMin);

    auto emptyDisplay = level;
    // The same holds for an empty display range: the inverse falls back to the lowest raw value.
    emptyDisplay.displayMax = emptyDisplay.displayMin;
    EXPECT_EQ (envelopeLevelRawFromDisplay (emptyDisplay, 50.0), emptyDisplay.rawMin);
}

// The tests accept complete ids only, with envelope numbers 1 to 3 and exact case. Near misses
// cover each side of that rule: a leading x, a trailing space or s, env4, a bare env1 and a
// capital P. The groups overlap, since a smoothtime id counts both as a time and as loop or shape.
TEST (EnvelopeTimes, ParameterIdTests)
{
    using IdTest = bool (*) (juce::StringRef);
    struct Case { const char* name; IdTest test; const char* id; bool expected; };
    const Case cases[] {
        { "time", isEnvelopeTimeParameter, "env1.delaytime", true },
        { "time", isEnvelopeTimeParameter, "env2.attacktime", true },
        { "time", isEnvelopeTimeParameter, "env3.release2time", true },
        { "time", isEnvelopeTimeParameter, "env1.smoothtime", true },
        { "time", isEnvelopeTimeParameter, "lfo1.delay", false },
        { "time", isEnvelopeTimeParameter, "env1.smoothslope", false },
        { "time", isEnvelopeTimeParameter, "xenv1.delaytime", false },
        { "time", isEnvelopeTimeParameter, "env1.delaytime ", false },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env1.loopstart", true },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env2.shape", true },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env3.smoothtime", true },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env3.smoothslope", true },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env4.shape", false },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "lfo1.shape", false },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env1.shapes", false },
        { "loop or shape", isEnvelopeLoopOrShapeParameter, "env1.", false },
        { "switchable", isSwitchableEnvelopeTimeParameter, "env1.decay2time", true },
        { "switchable", isSwitchableEnvelopeTimeParameter, "env3.release1time", true },
        { "switchable", isSwitchableEnvelopeTimeParameter, "env1.attacktime", false },
        { "switchable", isSwitchableEnvelopeTimeParameter, "env1.release2time", false },
        { "key base", isEnvelopeKeyBaseParameter, "env2.keybase", true },
        { "key base", isEnvelopeKeyBaseParameter, "env2.keybases", false },
        { "level", isEnvelopeLevelParameter, "env3.attacklevel", true },
        { "level", isEnvelopeLevelParameter, "env1.leveltrack", false },
        { "level", isEnvelopeLevelParameter, "lfo1.level", false },
        { "envelope", isEnvelopeParameter, "env3.reset", true },
        { "envelope", isEnvelopeParameter, "env4.reset", false },
        { "envelope", isEnvelopeParameter, "env1", false },
        { "portamento", isPortamentoTimeParameter, "performance.portamento.time", true },
        { "portamento", isPortamentoTimeParameter, "performance.lowerportamento.time", true },
        { "portamento", isPortamentoTimeParameter, "performance.portamento.offset", false },
        { "portamento", isPortamentoTimeParameter, "Performance.portamento.time", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.test (c.id), c.expected) << c.name << " '" << c.id << "'";

    // Delay, attack, decay 1 and 2, release 1 and 2 and smooth are seven times, and three
    // envelopes make 21 rows. A time parameter added to the table changes this count.
    int timeRows = 0;

    for (const auto& row : a6ParameterTable)
        timeRows += isEnvelopeTimeParameter (row.id) ? 1 : 0;

    EXPECT_EQ (timeRows, 21);
}
} // namespace
