/*
 * Checks the small conversion, lookup and predicate functions shared by the editor, mostly at the
 * edges of their ranges. The functions are independent of each other apart from the two
 * conversions between raw values and eight steps, which must agree in a round trip. Each test
 * walks its own table, and a failing row prints its input.
 */
#include <gtest/gtest.h>

#include "editor/SharedHelpers.h"

#include <climits>

namespace
{
TEST (SharedHelpers, StorageActions)
{
    struct Case { unsigned int index; const char* caption; bool enabled; };
    // An index past the last action, including -1 wrapped to the largest unsigned value, has an
    // empty caption yet counts as enabled. Just 6 and 7 are disabled.
    const Case cases[] = {
        { 0, "SAVE PROGRAM", true },
        { 1, "LOAD PROGRAM", true },
        { 2, "SAVE MIX", true },
        { 3, "LOAD MIX", true },
        { 4, "SAVE BANK", true },
        { 5, "LOAD BANK", true },
        { 6, "SAVE ENVIRONMENT", false },
        { 7, "LOAD ENVIRONMENT", false },
        { 8, "IMPORT SYSEX", true },
        { 9, "EXPORT SYSEX", true },
        { 10, "SET STORAGE", true },
        { 11, "", true },
        { static_cast<unsigned int> (-1), "", true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (storageActionCaption (c.index), juce::String (c.caption)) << c.index;
        EXPECT_EQ (isStorageActionEnabled (c.index), c.enabled) << c.index;
    }
}

TEST (SharedHelpers, VersionTitle)
{
    // The version is written out, so raising it means changing this string too.
    EXPECT_EQ (makeVersionTitle(), juce::String ("Orvane v0.11.0"));
}

TEST (SharedHelpers, RawToEighthsAtEveryStepBoundary)
{
    struct Case { int raw; int step; };
    // Seven intervals of 4095 / 7 = 585 are rounded to the nearest step, so the changes fall at
    // 292.5, 877.5, 2047.5 and 3802.5. Input outside 0 to 4095 takes the nearest end.
    const Case cases[] = {
        { -5, 0 }, { 0, 0 }, { 292, 0 }, { 293, 1 }, { 877, 1 }, { 878, 2 },
        { 2047, 3 }, { 2048, 4 }, { 3802, 6 }, { 3803, 7 }, { 4095, 7 }, { 5000, 7 },
        { INT_MIN, 0 }, { INT_MAX, 7 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (rawToEighths (c.raw), c.step) << c.raw;
}

TEST (SharedHelpers, EighthsToRawAndBack)
{
    struct Case { int step; int raw; };
    // Steps are 600 apart except the last: 7 * 600 would be 4200, so 7 gives the maximum 4095.
    // Extreme steps must be limited before the multiplication, or it would overflow.
    const Case cases[] = {
        { INT_MIN, 0 }, { -1, 0 }, { 0, 0 }, { 1, 600 }, { 2, 1200 }, { 3, 1800 }, { 4, 2400 },
        { 5, 3000 }, { 6, 3600 }, { 7, 4095 }, { 8, 4095 }, { 100, 4095 }, { INT_MAX, 4095 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (eighthsToRaw (c.step), c.raw) << c.step;

    // The round trip holds in this direction alone: step 4 gives 2400 and comes back as 4, but raw
    // 2048 also becomes step 4 and would return as 2400.
    for (int step = 0; step <= 7; ++step)
        EXPECT_EQ (rawToEighths (eighthsToRaw (step)), step);
}

// Holds the fields that the two range helpers below read; each test overwrites the ones it varies
// and keeps the other defaults.
struct TestInfo
{
    int rawMin = 0;
    int rawMax = 4095;
    double displayMin = 0.0;
    double displayStep = 1.0;
    int offRaw = 0;
};

TEST (SharedHelpers, DisplayStep)
{
    struct Case { double displayMin; double displayStep; double value; bool onStep; };
    // Steps are counted from displayMin: (12.5 + 50) / 0.5 = 125 is whole, (12.3 + 50) / 0.5 =
    // 124.6 is not. A step of zero or less means there is no grid, so any value passes.
    const Case cases[] = {
        { 0.0, 0.0, 12.345, true },
        { 0.0, -1.0, 0.3, true },
        { -50.0, 0.5, 12.5, true },
        { -50.0, 0.5, 12.3, false },
        { -50.0, 0.5, -50.0, true },
        { 0.458, 0.001, 120.0, true },
        { 0.0, 0.01, 33.33, true },              // within 1e-6 despite binary fractions
        { 0.0, 1.0, 5.0000005, true },
        { 0.0, 1.0, 5.00001, false },
    };

    for (const auto& c : cases)
    {
        TestInfo info;
        info.displayMin = c.displayMin;
        info.displayStep = c.displayStep;
        EXPECT_EQ (isOnDisplayStep (c.value, info), c.onStep) << c.value << " step " << c.displayStep;
    }
}

TEST (SharedHelpers, NotOffValueClampsToTheRawRange)
{
    struct Case { int rawMin; int rawMax; int offRaw; int raw; bool notOff; };
    // Clamping comes before the comparison: -3 becomes 0 and counts as off, while 9000 becomes
    // 4095 and does not.
    const Case cases[] = {
        { 0, 4095, 0, -3, false },
        { 0, 4095, 0, 0, false },
        { 0, 4095, 0, 1, true },
        { 0, 4095, 0, 9000, true },
        { 0, 1, 1, 5, false },       // clamped down onto the off value
        { 0, 4095, 2048, 2048, false },
    };

    for (const auto& c : cases)
    {
        TestInfo info;
        info.rawMin = c.rawMin;
        info.rawMax = c.rawMax;
        info.offRaw = c.offRaw;
        EXPECT_EQ (isNotOffValue (info, c.raw), c.notOff) << c.raw;
    }
}

TEST (SharedHelpers, Predicates)
{
    for (int kind = -1; kind <= 5; ++kind)
        EXPECT_EQ (isToggleKind (kind), kind == 1 || kind == 3) << kind;

    struct NumberCase { unsigned int number; bool postFilterSource; bool diagnosticPage; };
    // Both ranges are tested one below and one above their ends. The negative numbers wrap to huge
    // unsigned ones and must not match.
    const NumberCase numbers[] = {
        { 2609, false, false }, { 2610, true, false }, { 2611, true, false }, { 2612, true, false },
        { 2613, false, false }, { 7, false, false }, { 8, false, true }, { 9, false, true },
        { 10, false, true }, { 11, false, false }, { 0, false, false },
        { static_cast<unsigned int> (-8), false, false },
        { static_cast<unsigned int> (-2610), false, false },
    };

    for (const auto& c : numbers)
    {
        EXPECT_EQ (isPostFilterSourceNrpn (c.number), c.postFilterSource) << c.number;
        EXPECT_EQ (isDiagnosticSidebarPage (c.number), c.diagnosticPage) << c.number;
    }

    struct IdCase { const char* id; bool noiseExt; bool pwmOrEnv1Level; };
    // Ids match as whole strings, so a different case or a trailing space fails.
    const IdCase ids[] = {
        { "postfilter.noiseext", true, false },
        { "PostFilter.NoiseExt", false, false },
        { "postfilter.noiseext ", false, false },
        { "osc1.pwm", false, true },
        { "osc1.env1level", false, true },
        { "osc2.pwm", false, true },
        { "osc2.env1level", false, true },
        { "OSC1.PWM", false, false },
        { "osc3.pwm", false, false },
        { "osc1.env1", false, false },
        { "", false, false },
    };

    for (const auto& c : ids)
    {
        EXPECT_EQ (isPostFilterNoiseExtId (c.id), c.noiseExt) << '"' << c.id << '"';
        EXPECT_EQ (isOscPwmOrEnv1LevelParameterId (c.id), c.pwmOrEnv1Level) << '"' << c.id << '"';
    }
}

TEST (SharedHelpers, DesignAspectRatio)
{
    // A size below 1 is replaced by 1 before dividing, so -7 gives 1280 / 1 and 0 by 0 gives 1.
    EXPECT_DOUBLE_EQ (designAspectRatio (1280, 1024), 1.25);
    EXPECT_DOUBLE_EQ (designAspectRatio (0, 0), 1.0);
    EXPECT_DOUBLE_EQ (designAspectRatio (1280, -7), 1280.0);
    EXPECT_DOUBLE_EQ (designAspectRatio (-5, 4), 0.25);
}
} // namespace
