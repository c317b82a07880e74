// The decoder's conversions that other code shares: the rules that a single field row cannot
// show, such as searches, ties and the ends of the ranges.
#include <gtest/gtest.h>

#include "device/MeasuredCurves.h"
#include "device/ProgramDumpConversions.h"

#include <algorithm>
#include <cmath>

TEST (ProgramDumpConversions, TempoBetweenCurvePointsIsTheNearestFittedRaw)
{
    for (int period = 61; period <= 6000; period += 7)
    {
        const auto bpm = 30000.0 / period;
        const auto raw = tempoFromPeriod (period);
        ASSERT_GE (raw, 0);
        ASSERT_LE (raw, 3654);

        const auto distance = [bpm] (int r) { return std::abs (tempoFit (r) - bpm); };
        const auto* point = std::find_if (tempoCurve.points, tempoCurve.points + tempoCurve.size,
                                          [bpm] (const MeasuredCurvePoint& p) { return std::abs (p.value - bpm) <= 5.0e-4; });

        // A bpm on a measured point takes that point's raw value instead of the fit.
        if (point != tempoCurve.points + tempoCurve.size)
        {
            EXPECT_EQ (raw, point->raw) << period;
        }
        else
        {
            EXPECT_LE (distance (raw), distance (std::max (raw - 1, 0))) << period;
            EXPECT_LE (distance (raw), distance (std::min (raw + 1, 3654))) << period;
        }
    }

    EXPECT_EQ (tempoFromPeriod (0), 4095);
    EXPECT_EQ (tempoFromPeriod (250), 2677);    // 120 bpm, a measured point
    EXPECT_EQ (tempoFromPeriod (65535), 0);     // 0.4578 bpm, clamped to the first point
    EXPECT_EQ (tempoFromPeriod (1), 3654);      // 30000 bpm, clamped to 500: the first 500 point
}

TEST (ProgramDumpConversions, TempoFitEnds)
{
    EXPECT_DOUBLE_EQ (tempoFit (3654), 500.0);
    EXPECT_DOUBLE_EQ (tempoFit (4095), 500.0);
    EXPECT_NEAR (tempoFit (0), 0.8063299242, 1e-9);
    EXPECT_NEAR (tempoFit (-20), 0.8063299242, 1e-9);
    EXPECT_LT (tempoFit (3653), 500.0);
}

TEST (ProgramDumpConversions, ModulationSourceTiesKeepTheEarlierTableEntry)
{
    struct Case { int raw; int category; int type; };
    const Case cases[] = {
        { -1, 1, 1 }, { 0, 1, 1 }, { 26, 1, 1 }, { 27, 1, 1 }, { 105, 1, 2 },
        { 1444, 2, 6 },     // as near to 1418 (5/2) as to 1470 (2/6), which stands first in the table
        { 2074, 10, 2 },    // midway between 2048 and 2100
        { 2500, 11, 2 },    // 2520 is nearest
        { 4095, 11, 10 }, { 5000, 11, 10 },
    };

    for (const auto& c : cases)
    {
        const auto choice = modulationSourceForRaw (c.raw);
        EXPECT_EQ (choice.category, c.category) << c.raw;
        EXPECT_EQ (choice.type, c.type) << c.raw;
    }

    EXPECT_EQ (modulationSourceCodeToRaw (0), -1);
    EXPECT_EQ (modulationSourceCodeToRaw (1), 0);
    EXPECT_EQ (modulationSourceCodeToRaw (30), 1523);   // 1522.5 rounds away from zero
    EXPECT_EQ (modulationSourceCodeToRaw (79), 4095);
    EXPECT_EQ (modulationSourceCodeToRaw (80), -1);
}

TEST (ProgramDumpConversions, ChartOffsetsFollowTheNrpnNumber)
{
    EXPECT_EQ (chartOffset (1023), -1);
    EXPECT_EQ (chartOffset (1024), 398);
    EXPECT_EQ (chartOffset (1035), 420);
    EXPECT_EQ (chartOffset (1305), 960);
    EXPECT_EQ (chartOffset (1430), 1210);
}

TEST (ProgramDumpConversions, RateTablesAtTheirEnds)
{
    EXPECT_EQ (lfoRateFromPeriod (0), 3814);        // 25 Hz: the first point that reaches it
    EXPECT_EQ (lfoRateFromPeriod (1), 3814);        // 500 Hz clamps to 25 Hz
    EXPECT_EQ (lfoRateFromPeriod (65535), 0);       // below the slowest rate
    EXPECT_EQ (lfoRateFromPeriod (20000), 52);
    EXPECT_EQ (sampleHoldRateFromPeriod (0), 4095);
    EXPECT_EQ (sampleHoldRateFromPeriod (25000), 0);   // 0.02 Hz, the first point
    EXPECT_EQ (sampleHoldRateFromPeriod (500), 2241);  // 1 Hz
}

TEST (ProgramDumpConversions, SignedWordsRoundHalfAwayFromZero)
{
    EXPECT_EQ (signedPercentToDisplay (-16384), -50);
    EXPECT_EQ (signedPercentToDisplay (-32768), -100);
    EXPECT_EQ (signedPercentToDisplay (32767), 100);
    EXPECT_EQ (signedPercentToDisplay (-164), -1);      // -0.5005 -> -1
    EXPECT_EQ (signedPercentToDisplay (-163), 0);       // -0.497 -> 0
    EXPECT_EQ (signedLevelToRaw (0), 2048);
    EXPECT_EQ (signedLevelToRaw (-32767), 0);
    EXPECT_EQ (asicWordToRaw (16384), 2048);            // 2047.5
    EXPECT_EQ (portamentoTimeToRaw (0), 0);
    EXPECT_EQ (portamentoTimeToRaw (1), 1);             // below 10 ms counts as 10 ms
    EXPECT_DOUBLE_EQ (modRoutePercent (-32768), -100.0);
    EXPECT_DOUBLE_EQ (modRoutePercent (32767), 100.0);
}
