/*
 * Checks the conversions between raw parameter values and displayed values, both ways. Tables pin
 * the edges of each scale, then sweeps over the display steps and raw values look for steps that
 * come back wrong. The sweeps share expectRoundTripsToNearest, which accepts the nearest value a
 * raw can show, since many display steps have no raw of their own. Later tests cover the choice of
 * conversion by a row's mapping kind, and the plain linear rows.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "device/ValueMapping.h"
#include "support/ParameterRow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using orvane::test::parameterRow;

namespace
{
/** Distance from target to the nearest of the sorted values. */
double nearestDistance (const std::vector<double>& sorted, double target)
{
    // lower_bound finds the first value not below the target, so the nearest is either that one or
    // the one before it. The input must be sorted, and an empty list gives infinity.
    const auto it = std::lower_bound (sorted.begin(), sorted.end(), target);
    auto best = std::numeric_limits<double>::infinity();

    if (it != sorted.end())
        best = std::abs (*it - target);

    if (it != sorted.begin())
        best = std::min (best, std::abs (*std::prev (it) - target));

    return best;
}

/** Walks every display step of lo..hi and checks that display -> raw -> display lands on a
    display value the instrument can show that is as near as any other. Also checks that the
    raw value moves one way only while the display value rises (down for a falling range). */
void expectRoundTripsToNearest (double lo, double hi, double step, int rawMin, int rawMax,
                                const std::function<int (double)>& toRaw,
                                const std::function<double (int)>& toDisplay,
                                bool fallingRange = false)
{
    std::vector<double> shown;

    for (int raw = rawMin; raw <= rawMax; ++raw)
        shown.push_back (toDisplay (raw));

    // A falling range fills the list from high to low, but nearestDistance needs it ascending.
    std::sort (shown.begin(), shown.end());

    // Rounded because a quotient such as 100 / 0.01 may land just under the whole number, and
    // cutting it off would skip the last step. Each display value is then computed from its index,
    // so errors do not add up over thousands of steps.
    const auto steps = static_cast<long> (std::llround ((hi - lo) / step));
    const int direction = fallingRange ? -1 : 1;
    // The start value lets the first step pass in either direction. For a falling range it is the
    // int maximum, which can be negated without overflow, while the int minimum cannot.
    int previousRaw = fallingRange ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    int failures = 0;

    // Stops after five failures, so a broken mapping does not print thousands of messages.
    for (long i = 0; i <= steps && failures < 5; ++i)
    {
        const auto display = lo + static_cast<double> (i) * step;
        const auto raw = toRaw (display);
        const auto back = toDisplay (raw);

        // Equal raws in a row are allowed, as neighbouring display steps may share one. The
        // distance is compared, not the value, so either side of a tie passes, and 1.0e-9 absorbs
        // floating-point noise.
        if (raw < rawMin || raw > rawMax || direction * raw < direction * previousRaw
            || std::abs (back - display) > nearestDistance (shown, display) + 1.0e-9)
        {
            ++failures;
            ADD_FAILURE() << "display " << display << " -> raw " << raw << " -> display " << back
                          << " (nearest possible is " << nearestDistance (shown, display) << " away)";
        }

        previousRaw = raw;
    }
}

//==============================================================================
TEST (PercentScales, ForwardValuesAtTheEdges)
{
    struct Case { const char* name; int (*centis) (int); int raw; int expected; };
    // Values are hundredths of a percent. The unipolar rows follow raw / 4096: 4094 gives 9995.1,
    // shown as 9995. By that rule 4095 would stop at 9998, so the top raw is pinned to 10000. Raws
    // outside 0 to 4095 take the value of the nearer end.
    const Case cases[] {
        { "unipolar", unipolarPercentCentis, -5, 0 },
        { "unipolar", unipolarPercentCentis, 0, 0 },
        { "unipolar", unipolarPercentCentis, 1, 2 },
        { "unipolar", unipolarPercentCentis, 2048, 5000 },
        { "unipolar", unipolarPercentCentis, 4094, 9995 },
        { "unipolar", unipolarPercentCentis, 4095, 10000 },
        { "unipolar", unipolarPercentCentis, 9999, 10000 },
        { "bipolar", bipolarPercentCentis, -1, -10000 },
        { "bipolar", bipolarPercentCentis, 0, -10000 },
        { "bipolar", bipolarPercentCentis, 2047, -5 },
        { "bipolar", bipolarPercentCentis, 2048, 0 },
        { "bipolar", bipolarPercentCentis, 2049, 5 },
        { "bipolar", bipolarPercentCentis, 4094, 9990 },
        { "bipolar", bipolarPercentCentis, 4095, 10000 },
        { "mod level", modLevelCentis, 0, -10000 },
        { "mod level", modLevelCentis, 2048, 0 },
        { "mod level", modLevelCentis, 4094, 9991 },
        { "mod level", modLevelCentis, 4095, 10000 },
        { "attack level", attackLevelCentis, -3, 0 },
        { "attack level", attackLevelCentis, 2047, 5000 },
        { "attack level", attackLevelCentis, 4094, 10000 },
        { "attack level", attackLevelCentis, 4095, 10000 },
        { "resonance", resonanceCentis, -1, 0 },
        { "resonance", resonanceCentis, 0, 0 },
        { "resonance", resonanceCentis, 1, 5 },
        { "resonance", resonanceCentis, 4095, 10000 },
        { "resonance", resonanceCentis, 5000, 10000 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.centis (c.raw), c.expected) << c.name << " raw " << c.raw;

    EXPECT_DOUBLE_EQ (unipolarPercentToDisplay (4094), 99.95);
    EXPECT_DOUBLE_EQ (unipolarPercentToDisplay (4095), 100.0);
    EXPECT_DOUBLE_EQ (bipolarPercentToDisplay (0), -100.0);
    EXPECT_DOUBLE_EQ (resonanceToDisplay (1), 0.05);
}

TEST (PercentScales, InverseValuesAtTheEdges)
{
    EXPECT_EQ (unipolarPercentFromDisplay (50.0), 2048);
    EXPECT_EQ (unipolarPercentFromDisplay (0.0), 0);
    EXPECT_EQ (unipolarPercentFromDisplay (-20.0), 0);
    EXPECT_EQ (unipolarPercentFromDisplay (100.0), 4095);
    EXPECT_EQ (unipolarPercentFromDisplay (250.0), 4095);
    // A NaN compares false with everything and would slip through a plain range check, so its
    // result is fixed here as 0.
    EXPECT_EQ (unipolarPercentFromDisplay (std::nan ("")), 0);
    EXPECT_EQ (bipolarPercentFromDisplay (-100.0), 0);
    EXPECT_EQ (bipolarPercentFromDisplay (0.0), 2048);
    EXPECT_EQ (bipolarPercentFromDisplay (100.0), 4095);
    EXPECT_EQ (modLevelFromDisplay (0.0), 2048);
    EXPECT_EQ (modLevelFromDisplay (-100.0), 0);
    // Raws 4094 and 4095 both show 100.00, and the inverse picks the upper one. For 50 it gives
    // 2047, half of 4094, where the unipolar scale has 2048.
    EXPECT_EQ (attackLevelFromDisplay (100.0), 4095);
    EXPECT_EQ (attackLevelFromDisplay (50.0), 2047);
    EXPECT_EQ (resonanceFromDisplay (0.05), 1);
    EXPECT_EQ (resonanceFromDisplay (0.0), 0);
}

TEST (PercentScales, EveryDisplayStepRoundTripsToTheNearestValue)
{
    struct Scale { const char* id; int mapping; double lo; double hi; };
    const Scale scales[] {
        { "osc1.pwm", mappingUnipolarPercent, 0.0, 100.0 },
        { "osc1.env1pitch.amount", mappingBipolarPercent, -100.0, 100.0 },
        { "sh.level", mappingModLevel, -100.0, 100.0 },
        { "env3.attacklevel", mappingEnv3AttackLevel, 0.0, 100.0 },
        { "filter1.resonance", mappingFilterResonance, 0.0, 100.0 },
    };

    for (const auto& scale : scales)
    {
        SCOPED_TRACE (scale.id);
        const auto& info = parameterRow (scale.id);
        // Ties the row to the scale it is meant to exercise. If the table assigned it another
        // mapping, the sweep would test the wrong conversion.
        ASSERT_EQ (info.valueMapping, scale.mapping);
        ASSERT_TRUE (hasScaleConversion (info.valueMapping));

        // 0.01 is the finest step the hundredths can show, so a range of 0 to 100 is walked in
        // 10001 steps and one of -100 to 100 in 20001.
        expectRoundTripsToNearest (scale.lo, scale.hi, 0.01, info.rawMin, info.rawMax,
                                   [&] (double d) { return valueMappingFromDisplay (info, d); },
                                   [&] (int r) { return valueMappingToDisplay (info, r); });

        // Raw -> display -> raw keeps what the display shows, and the raw value itself
        // wherever the scale shows it alone.
        for (int raw = info.rawMin; raw <= info.rawMax; ++raw)
        {
            const auto shown = valueMappingToDisplay (info, raw);
            const auto back = valueMappingFromDisplay (info, shown);
            ASSERT_EQ (valueMappingToDisplay (info, back), shown) << "raw " << raw;

            // When a neighbour shows the same value, the inverse cannot know which raw was meant,
            // so just the display value has to agree. The range checks keep raw - 1 and raw + 1
            // inside the row.
            const bool sharedDisplay = (raw > info.rawMin && valueMappingToDisplay (info, raw - 1) == shown)
                                       || (raw < info.rawMax && valueMappingToDisplay (info, raw + 1) == shown);

            if (! sharedDisplay)
            {
                ASSERT_EQ (back, raw);
            }
        }
    }
}

// Record the lowest and highest raw that a search tries. They are shared by all calls of
// recordingCentis, so they must be reset before each search that is checked.
int visitedLowest = 0;
int visitedHighest = 0;

// Raw 3 alone shows 12.34, so a search for that value succeeds just when its window reaches 3.
int recordingCentis (int raw)
{
    visitedLowest = std::min (visitedLowest, raw);
    visitedHighest = std::max (visitedHighest, raw);
    return raw == 3 ? 1234 : 0;
}

int flatCentis (int raw)
{
    // Raws 100..103 all show 50.00.
    return raw >= 100 && raw <= 103 ? 5000 : 9000;
}

TEST (PercentScales, NearestRawSearchesFourStepsAroundTheEstimate)
{
    // Set to the opposite extremes so that the first raw visited replaces both. Starting from 0
    // would hide a lowest visit above 0.
    visitedLowest = std::numeric_limits<int>::max();
    visitedHighest = std::numeric_limits<int>::min();
    // The estimate -3 is first moved to 0, which makes the window 0 to 4. A window around -3
    // itself would end at 1 and miss raw 3.
    EXPECT_EQ (nearestRawForDisplay (12.34, 0.0, 100.0, -3.0, recordingCentis), 3);
    EXPECT_EQ (visitedLowest, 0);
    EXPECT_EQ (visitedHighest, 4);

    visitedLowest = std::numeric_limits<int>::max();
    visitedHighest = std::numeric_limits<int>::min();
    // 4093.6 rounds to 4094. Four steps down is 4090, and four up would be 4098, which is cut to
    // 4095.
    nearestRawForDisplay (50.0, 0.0, 100.0, 4093.6, recordingCentis);
    EXPECT_EQ (visitedLowest, 4090);
    EXPECT_EQ (visitedHighest, 4095);

    // Ties keep the estimate, else the lowest candidate.
    EXPECT_EQ (nearestRawForDisplay (50.0, 0.0, 100.0, 102.0, flatCentis), 102);
    // The window around 106 is 102 to 110, so 102 is the lowest match inside it even though 100
    // shows the same value. Around 97 it is 93 to 101, and 100 wins.
    EXPECT_EQ (nearestRawForDisplay (50.0, 0.0, 100.0, 106.0, flatCentis), 102);
    EXPECT_EQ (nearestRawForDisplay (50.0, 0.0, 100.0, 97.0, flatCentis), 100);

    // The ends of the range answer without a search.
    EXPECT_EQ (nearestRawForDisplay (-100.0, -100.0, 100.0, 1000.0, flatCentis), 0);
    EXPECT_EQ (nearestRawForDisplay (100.0, -100.0, 100.0, 10.0, flatCentis), 4095);
}

//==============================================================================
TEST (TuningScales, DeadZonesAndEdges)
{
    struct Case { const char* name; int (*toDisplay) (int); int raw; int expected; };
    // Around the centre a wider band of raws shows 0: 2024 to 2103 for semitones, 2024 to 2087 for
    // cents and 2000 to 2111 for fine. Outside it a semitone step is 32 raws wide and the other
    // two are 16. The rows sit on both sides of the borders, where an error of one raw would show.
    const Case cases[] {
        { "semitone", semitoneToDisplay, -10, -60 },
        { "semitone", semitoneToDisplay, 0, -60 },
        { "semitone", semitoneToDisplay, 151, -59 },
        { "semitone", semitoneToDisplay, 2023, -1 },
        { "semitone", semitoneToDisplay, 2024, 0 },
        { "semitone", semitoneToDisplay, 2103, 0 },
        { "semitone", semitoneToDisplay, 2104, 1 },
        { "semitone", semitoneToDisplay, 3975, 59 },
        { "semitone", semitoneToDisplay, 4095, 60 },
        { "semitone", semitoneToDisplay, 5000, 60 },
        { "cents", centsToDisplay, -1, -100 },
        { "cents", centsToDisplay, 439, -100 },
        { "cents", centsToDisplay, 440, -99 },
        { "cents", centsToDisplay, 2023, -1 },
        { "cents", centsToDisplay, 2024, 0 },
        { "cents", centsToDisplay, 2087, 0 },
        { "cents", centsToDisplay, 2088, 1 },
        { "cents", centsToDisplay, 3671, 99 },
        { "cents", centsToDisplay, 3672, 100 },
        { "fine", fineToDisplay, 415, -100 },
        { "fine", fineToDisplay, 416, -99 },
        { "fine", fineToDisplay, 1999, -1 },
        { "fine", fineToDisplay, 2000, 0 },
        { "fine", fineToDisplay, 2111, 0 },
        { "fine", fineToDisplay, 2112, 1 },
        { "fine", fineToDisplay, 3695, 99 },
        { "fine", fineToDisplay, 3696, 100 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.toDisplay (c.raw), c.expected) << c.name << " raw " << c.raw;

    struct InverseCase { const char* name; int (*fromDisplay) (double); double display; int expected; };
    // The inverse gives the lower of a step's two middle raws: semitone 1 covers 2104 to 2135 and
    // returns 2119. Zero returns 2048, and the two limits return the ends 0 and 4095. Halves round
    // away from zero, so 0.5 becomes 1 and -0.5 becomes -1, and NaN counts as zero.
    const InverseCase inverses[] {
        { "semitone", semitoneFromDisplay, 0.0, 2048 },
        { "semitone", semitoneFromDisplay, 1.0, 2119 },
        { "semitone", semitoneFromDisplay, -1.0, 2007 },
        { "semitone", semitoneFromDisplay, 59.0, 3975 },
        { "semitone", semitoneFromDisplay, -59.0, 151 },
        { "semitone", semitoneFromDisplay, 60.0, 4095 },
        { "semitone", semitoneFromDisplay, -60.0, 0 },
        { "semitone", semitoneFromDisplay, 0.5, 2119 },
        { "semitone", semitoneFromDisplay, -0.5, 2007 },
        { "semitone", semitoneFromDisplay, 0.49, 2048 },
        { "semitone", semitoneFromDisplay, 1.0e300, 4095 },
        { "cents", centsFromDisplay, 1.0, 2095 },
        { "cents", centsFromDisplay, -1.0, 2015 },
        { "cents", centsFromDisplay, -99.0, 447 },
        { "cents", centsFromDisplay, -100.0, 0 },
        { "cents", centsFromDisplay, 100.0, 4095 },
        { "fine", fineFromDisplay, 1.0, 2119 },
        { "fine", fineFromDisplay, -1.0, 1991 },
        { "fine", fineFromDisplay, -100.0, 0 },
        { "fine", fineFromDisplay, 100.0, 4095 },
        { "fine", fineFromDisplay, std::nan (""), 2048 },
    };

    for (const auto& c : inverses)
        EXPECT_EQ (c.fromDisplay (c.display), c.expected) << c.name << " display " << c.display;
}

TEST (TuningScales, EveryStepRoundTripsAndTheScalesRise)
{
    struct Scale { const char* id; int limit; int (*toDisplay) (int); int (*fromDisplay) (double); };
    const Scale scales[] {
        { "osc1.semitone", 60, semitoneToDisplay, semitoneFromDisplay },
        { "osc1.cents", 100, centsToDisplay, centsFromDisplay },
        { "osc1.fine", 100, fineToDisplay, fineFromDisplay },
    };

    for (const auto& scale : scales)
    {
        SCOPED_TRACE (scale.id);
        const auto& info = parameterRow (scale.id);
        // The limit used for the sweep must agree with the table row, or the loop would leave out
        // steps that the control can show.
        EXPECT_DOUBLE_EQ (info.displayMin, -scale.limit);
        EXPECT_DOUBLE_EQ (info.displayMax, scale.limit);

        for (int n = -scale.limit; n <= scale.limit; ++n)
            EXPECT_EQ (scale.toDisplay (scale.fromDisplay (n)), n) << "step " << n;

        for (int raw = 0; raw <= 4095; ++raw)
        {
            const auto shown = scale.toDisplay (raw);
            // Compares display values, not raws: a step covers 16 raws or more, so the raw
            // returned is usually not the one put in.
            EXPECT_EQ (scale.toDisplay (scale.fromDisplay (shown)), shown);

            if (raw > 0)
            {
                EXPECT_LE (scale.toDisplay (raw - 1), shown) << "raw " << raw;
            }
        }
    }
}

//==============================================================================
TEST (ValueMappingDispatch, ConvertsOnlyTheScaleKinds)
{
    // Runs one past the highest kind accepted and one below zero, so unknown kind numbers are
    // refused too. Code that adds a scale conversion has to extend this list.
    for (int kind = -1; kind <= 18; ++kind)
        EXPECT_EQ (hasScaleConversion (kind), kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 8 || kind == 17)
            << kind;

    // Kinds without a scale conversion give the display minimum and the raw minimum.
    const auto& tempo = parameterRow ("performance.tempo");
    // Neither 2677 nor 120 affects the results. The row's minimum comes back in both directions,
    // so callers must ask hasScaleConversion before they rely on the value.
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (tempo, 2677), tempo.displayMin);
    EXPECT_EQ (valueMappingFromDisplay (tempo, 120.0), tempo.rawMin);
}

TEST (ValueMappingDispatch, EnvelopeTimeKindTreatsTheRawMinimumAsZero)
{
    const auto& delay = parameterRow ("lfo1.delay");
    ASSERT_EQ (delay.valueMapping, mappingEnvelopeTime);

    EXPECT_DOUBLE_EQ (valueMappingToDisplay (delay, 0), 0.0);
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (delay, -20), 0.0);
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (delay, 1), 1.0);
    // The curve is far from linear: raw 1500 is over a third of the way up but shows 502.5 of
    // 65535.
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (delay, 1500), 502.5);
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (delay, 4095), 65535.0);
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (delay, 9999), 65535.0);

    EXPECT_EQ (valueMappingFromDisplay (delay, 0.0), 0);
    EXPECT_EQ (valueMappingFromDisplay (delay, 0.0001), 0);
    EXPECT_EQ (valueMappingFromDisplay (delay, -5.0), 0);
    EXPECT_EQ (valueMappingFromDisplay (delay, 500.0), 1497);
    EXPECT_EQ (valueMappingFromDisplay (delay, 65535.0), 4095);
    EXPECT_EQ (valueMappingFromDisplay (delay, 1.0e9), 4095);

    // The curve's lowest value (1 unit) is its raw 0, which this kind shows as 0: a typed
    // 1 becomes 0. Every step from 2 units up lands on the nearest value the A6 has.
    EXPECT_EQ (valueMappingFromDisplay (delay, 1.0), 0);
    // The raw range starts at 1 to keep the special zero out of the reachable values, and the
    // display range starts at 2 because a typed 1 goes to raw 0.
    expectRoundTripsToNearest (2.0, 65535.0, 1.0, 1, 4095,
                               [&] (double d) { return valueMappingFromDisplay (delay, d); },
                               [&] (int r) { return valueMappingToDisplay (delay, r); });
}

TEST (ValueMappingDispatch, ClampsRawValuesToTheRowsRange)
{
    // A copy of the row, so the shared table keeps its own rawMax for the other tests.
    auto narrow = parameterRow ("osc1.pwm");
    narrow.rawMax = 2048;

    // Raw 4095 is cut to 2048, which shows 50.00. The narrower range cuts the scale off and does
    // not stretch it, so 25 still gives the same raw as the full scale.
    EXPECT_DOUBLE_EQ (valueMappingToDisplay (narrow, 4095), 50.0);
    EXPECT_EQ (valueMappingFromDisplay (narrow, 100.0), 2048);
    EXPECT_EQ (valueMappingFromDisplay (narrow, 25.0), unipolarPercentFromDisplay (25.0));
}

//==============================================================================
TEST (LinearMapping, EveryDisplayStepOfEveryLinearRowRoundTripsToTheNearestValue)
{
    // Counts the rows that reach the checks. Without it the test would also pass if the filter
    // below skipped the whole table.
    int rowsChecked = 0;

    for (const auto& info : a6ParameterTable)
    {
        // Leaves out the rows whose scales are not linear. The three tuning kinds are named one by
        // one because hasScaleConversion returns false for them.
        if (hasScaleConversion (info.valueMapping) || info.valueMapping == mappingSemitoneDeadZone
            || info.valueMapping == mappingOscCentsLowerDisplay || info.valueMapping == mappingOscFineLowerDisplay)
            continue;

        SCOPED_TRACE (info.id);
        ++rowsChecked;

        // A falling row has its displayMax below its displayMin. The sweep needs them in rising
        // order, and the last argument tells it that the raw value must then fall.
        const auto lo = std::min (info.displayMin, info.displayMax);
        const auto hi = std::max (info.displayMin, info.displayMax);
        expectRoundTripsToNearest (lo, hi, info.displayStep, info.rawMin, info.rawMax,
                                   [&] (double d) { return linearFromDisplay (info, d); },
                                   [&] (int r) { return linearToDisplay (info, r); },
                                   info.displayMax < info.displayMin);

        // The ends must be met exactly, which the sweep alone does not show, since it accepts the
        // nearest value within a tolerance.
        EXPECT_DOUBLE_EQ (linearToDisplay (info, info.rawMin), info.displayMin);
        EXPECT_DOUBLE_EQ (linearToDisplay (info, info.rawMax), info.displayMax);
        EXPECT_EQ (linearFromDisplay (info, info.displayMin), info.rawMin);
        EXPECT_EQ (linearFromDisplay (info, info.displayMax), info.rawMax);
    }

    EXPECT_GT (rowsChecked, 100);
}

TEST (LinearMapping, FallingDisplayRangeAndEmptyRanges)
{
    const auto& bottom = parameterRow ("performance.wheel.bottomrange");
    EXPECT_DOUBLE_EQ (linearToDisplay (bottom, 0), 0.0);
    EXPECT_DOUBLE_EQ (linearToDisplay (bottom, 4095), -48.0);
    // 24 / 48 * 4095 is 2047.5, which rounds up to 2048.
    EXPECT_EQ (linearFromDisplay (bottom, -24.0), 2048);
    EXPECT_EQ (linearFromDisplay (bottom, -48.0), 4095);
    EXPECT_EQ (linearFromDisplay (bottom, -100.0), 4095);
    EXPECT_EQ (linearFromDisplay (bottom, 5.0), 0);

    auto flat = parameterRow ("performance.detune");
    // With no display width the linear formula would divide by zero, so the answer is the raw
    // minimum. The row with a single raw value below is the same case in the other direction.
    flat.displayMax = flat.displayMin;
    EXPECT_EQ (linearFromDisplay (flat, 50.0), flat.rawMin);

    auto single = parameterRow ("performance.detune");
    single.rawMax = single.rawMin;
    EXPECT_DOUBLE_EQ (linearToDisplay (single, 100), single.displayMin);
    EXPECT_EQ (linearFromDisplay (single, 50.0), single.rawMin);
}

//==============================================================================
TEST (MappingHelpers, ChoiceIndexLerpSnapAndSquareWidth)
{
    struct ChoiceCase { int raw; int n; int expected; };
    // The 4096 raws are split into n equal parts and the index is raw * n / 4096 rounded down.
    // With 8 choices each has 512 raws: 511 gives 0 and 512 gives 1. Counts of one or less give
    // index 0, and raws out of range are clamped.
    const ChoiceCase choices[] {
        { 0, 8, 0 }, { 511, 8, 0 }, { 512, 8, 1 }, { 4094, 8, 7 }, { 4095, 8, 7 }, { 9999, 8, 7 },
        { -50, 8, 0 }, { 2048, 2, 1 }, { 2047, 2, 0 }, { 4095, 1, 0 }, { 4095, 0, 0 }, { 4095, -3, 0 },
    };

    for (const auto& c : choices)
        EXPECT_EQ (rawToChoiceIndex (c.raw, c.n), c.expected) << c.raw << " of " << c.n;

    EXPECT_DOUBLE_EQ (lerpRange (5.0, 0.0, 10.0, 100.0, 200.0), 150.0);
    EXPECT_DOUBLE_EQ (lerpRange (5.0, 10.0, 0.0, 100.0, 200.0), 150.0);
    // Input beyond the source range is extrapolated, not clamped, so a caller that needs a bounded
    // result must limit it. A source range of almost no width returns the start of the target
    // range instead of dividing by it.
    EXPECT_DOUBLE_EQ (lerpRange (15.0, 0.0, 10.0, 0.0, 1.0), 1.5);
    EXPECT_DOUBLE_EQ (lerpRange (3.0, 2.0, 2.0000001, 7.0, 9.0), 7.0);

    EXPECT_DOUBLE_EQ (snapPercentToReference (51.0, 52.0, false), 52.0);
    // The snap reaches 2 percent to either side with the limit included: 54 snaps to 52 and 54.5
    // stays. Passing true turns snapping off.
    EXPECT_DOUBLE_EQ (snapPercentToReference (54.0, 52.0, false), 52.0);
    EXPECT_DOUBLE_EQ (snapPercentToReference (54.5, 52.0, false), 54.5);
    EXPECT_DOUBLE_EQ (snapPercentToReference (51.0, 52.0, true), 51.0);
    EXPECT_DOUBLE_EQ (snapPercentToReference (120.0, 52.0, false), 100.0);
    // The reference 140 acts as 100, so 99 lies within 2 of it and snaps there. Neither argument
    // can push the result above 100.
    EXPECT_DOUBLE_EQ (snapPercentToReference (99.0, 140.0, false), 100.0);

    EXPECT_DOUBLE_EQ (squareWidthCentrePercent (true), 52.0);
    EXPECT_DOUBLE_EQ (squareWidthCentrePercent (false), 50.0);
}
} // namespace
