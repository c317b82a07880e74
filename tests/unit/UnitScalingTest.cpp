// Controllers and macros reach parameters through these two mappings; a wrong rounding or an
// unclamped end here moves the A6 to a value no knob position should give.
#include <gtest/gtest.h>

#include <limits>

#include "parameters/A6ParameterTable.h"
#include "tools/UnitScaling.h"

TEST (UnitScaling, RangeMappingRoundsAndClamps)
{
    struct Case { double x; int minimum; int maximum; int expected; };
    const Case cases[] {
        { 0.0, 0, 4095, 0 },          { 1.0, 0, 4095, 4095 },
        { 0.5, 0, 4095, 2048 },       { 64.0 / 127.0, 0, 100, 50 },
        { -0.2, 10, 20, 10 },         { 7.0, 10, 20, 20 },
        { 0.25, -64, 63, -32 },       { 0.5, 5, 5, 5 },
        { 0.5, 9, 3, 9 },             { std::numeric_limits<double>::quiet_NaN(), 2, 8, 2 },
        { std::numeric_limits<double>::infinity(), 2, 8, 8 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (unitToRawRange (c.x, c.minimum, c.maximum), c.expected)
            << c.x << " in " << c.minimum << ".." << c.maximum;
}

TEST (UnitScaling, ParameterKindsPickTheirOwnValues)
{
    const auto* square = findParameterInfo ("osc1.square");   // latched button 0/1
    const auto* sync = findParameterInfo ("osc2.sync");       // three options 0, 1, 2
    ASSERT_NE (square, nullptr);
    ASSERT_NE (sync, nullptr);

    EXPECT_EQ (unitToParameterRaw (0.49, *square), square->offRaw);
    EXPECT_EQ (unitToParameterRaw (0.5, *square), square->onRaw);
    EXPECT_EQ (unitToParameterRaw (0.0, *sync), 0);
    EXPECT_EQ (unitToParameterRaw (0.3, *sync), 1);    // round(2 * 0.3) = 1
    EXPECT_EQ (unitToParameterRaw (1.0, *sync), 2);
    EXPECT_EQ (unitToParameterRaw (3.0, *sync), 2);

    // An option row without options falls back to its raw range.
    auto bare = *sync;
    bare.optionCount = 0;
    bare.rawMax = 10;
    EXPECT_EQ (unitToParameterRaw (0.5, bare), 5);
}
