/*
 * Tests the response curves that bend a knob's travel from 0 to 1, their inverse, their names and
 * order, and the slider ranges built from them. The forward shape is checked at known points and
 * then on fine grids, and the inverse is checked against the forward shape. The range tests rely
 * on both directions: position to value uses the shape, value to position its inverse.
 */
#include <gtest/gtest.h>

#include "widgets/A6KnobResponseCurve.h"

#include <cmath>

namespace
{
struct CurvePoint
{
    int curve;
    double x;
    double expected;
    // Zero demands an exact result; 1.0e-6 fits expected values that are written with six
    // decimals.
    double tolerance;
};

// Curves 4 to 6 mirror 1 to 3: at 0.5 the pairs add up to 1, as in 0.25 + 0.75. Curves 7 and 8
// both pass through the middle like the linear one, so only the rows at 0.25 tell them apart: 7
// lies below the straight line there and 8 above it.
constexpr CurvePoint fixedPoints[] {
    { 0, 0.5, 0.5, 0.0 },
    { 1, 0.5, 0.25, 1.0e-15 },
    { 2, 0.5, 0.101532, 1.0e-6 },
    { 3, 0.5, 0.015625, 1.0e-15 },
    { 4, 0.5, 0.75, 1.0e-15 },
    { 5, 0.5, 0.898468, 1.0e-6 },
    { 6, 0.5, 0.984375, 1.0e-15 },
    { 7, 0.5, 0.5, 1.0e-15 },
    { 8, 0.5, 0.5, 1.0e-15 },
    { 7, 0.25, 0.146447, 1.0e-6 },
    { 8, 0.25, 0.308953, 1.0e-6 },
    // Inputs outside 0..1 are clamped before the shape is applied.
    { 3, 1.7, 1.0, 0.0 },
    { 4, -0.3, 0.0, 0.0 },
    // Unknown curve numbers are linear.
    { 9, 0.3, 0.3, 0.0 },
    { -1, 0.3, 0.3, 0.0 },
    { 42, 1.4, 1.0, 0.0 },
};
} // namespace

TEST (KnobResponseCurve, FixedPointsOfEveryShape)
{
    for (const auto& point : fixedPoints)
        EXPECT_NEAR (applyKnobCurve (point.curve, point.x), point.expected, point.tolerance)
            << "curve " << point.curve << " at " << point.x;
}

TEST (KnobResponseCurve, EveryShapeRunsFromZeroToOneAndRisesOverAFineGrid)
{
    for (int curve = 0; curve < knobResponseCurveCount; ++curve)
    {
        EXPECT_DOUBLE_EQ (applyKnobCurve (curve, 0.0), 0.0) << curve;
        EXPECT_DOUBLE_EQ (applyKnobCurve (curve, 1.0), 1.0) << curve;

        double previous = 0.0;

        for (int i = 1; i <= 4000; ++i)
        {
            const auto x = i / 4000.0;
            const auto y = applyKnobCurve (curve, x);
            // Equal neighbours are allowed, as a flat stretch may round to the same y. ASSERT ends
            // the test at the first fall instead of printing thousands of them.
            ASSERT_GE (y, previous) << "curve " << curve << " falls at " << x;
            previous = y;
        }
    }
}

TEST (KnobResponseCurve, InverseRoundTripsOverAFineGrid)
{
    for (int curve = 0; curve < knobResponseCurveCount; ++curve)
    {
        for (int i = 0; i <= 2000; ++i)
        {
            const auto x = i / 2000.0;
            const auto y = applyKnobCurve (curve, x);

            // Where the shape is nearly flat many x give the same y: compare in y there.
            EXPECT_NEAR (applyKnobCurve (curve, invertKnobCurve (curve, y)), y, 1.0e-12)
                << "curve " << curve << " at " << x;
        }

        // Where the shape is steep enough the x itself comes back.
        EXPECT_NEAR (invertKnobCurve (curve, applyKnobCurve (curve, 0.5)), 0.5, 1.0e-9) << curve;
    }
}

TEST (KnobResponseCurve, InverseClampsAndBisectsPrecisely)
{
    // Values outside 0 to 1 return the exact end, not a point close to it.
    EXPECT_EQ (invertKnobCurve (1, -0.2), 0.0);
    EXPECT_EQ (invertKnobCurve (1, 1.2), 1.0);
    EXPECT_EQ (invertKnobCurve (0, 0.37), 0.37);
    // Halving the interval 0 to 1 in two 48 times leaves a width of 2^-48, and its middle is then
    // at most 2^-49 off.
    EXPECT_NEAR (invertKnobCurve (1, 0.25), 0.5, std::ldexp (1.0, -49));
    EXPECT_NEAR (invertKnobCurve (4, 0.75), 0.5, std::ldexp (1.0, -49));
}

TEST (KnobResponseCurve, NextCurveCyclesThroughAllNine)
{
    auto curve = A6KnobResponseCurve::linear;

    for (int i = 1; i <= knobResponseCurveCount; ++i)
    {
        curve = nextKnobCurve (curve);
        // After the last curve the remainder is 0, so the cycle is back at linear.
        EXPECT_EQ (static_cast<int> (curve), i % knobResponseCurveCount);
    }

    EXPECT_EQ (knobCurveName (0), "LINEAR");
    EXPECT_EQ (knobCurveName (3), "EXP 3");
    EXPECT_EQ (knobCurveName (8), "S-CURVE 2");
}

TEST (KnobResponseCurve, LinearCurvedRangeIsAnExactCopy)
{
    // An interval and a skew that differ from the defaults, so that a lost field would show.
    juce::NormalisableRange<double> base (10.0, 110.0, 0.5, 0.4);
    const auto copy = makeCurvedRange (base, 0);

    EXPECT_EQ (copy.start, 10.0);
    EXPECT_EQ (copy.end, 110.0);
    EXPECT_EQ (copy.interval, 0.5);
    EXPECT_EQ (copy.skew, 0.4);
    EXPECT_DOUBLE_EQ (copy.convertFrom0to1 (0.5), base.convertFrom0to1 (0.5));
}

TEST (KnobResponseCurve, CurvedRangeFollowsTheShapeAndSnapsToTheBaseInterval)
{
    juce::NormalisableRange<double> base (0.0, 100.0, 1.0);
    const auto curved = makeCurvedRange (base, 1);

    EXPECT_EQ (curved.start, 0.0);
    EXPECT_EQ (curved.end, 100.0);
    // The interval field is 0 because the range brings its own snapping, which still uses the base
    // interval of 1: 25.4 becomes 25. Code that reads the field to learn the step size gets 0.
    EXPECT_EQ (curved.interval, 0.0);
    EXPECT_EQ (curved.skew, 1.0);
    EXPECT_FALSE (curved.symmetricSkew);

    // Half the travel squared is 0.25, and a quarter of 0 to 100 is 25.
    EXPECT_DOUBLE_EQ (curved.convertFrom0to1 (0.5), 25.0);
    EXPECT_NEAR (curved.convertTo0to1 (25.0), 0.5, 1.0e-12);
    EXPECT_EQ (curved.snapToLegalValue (25.4), 25.0);
    EXPECT_EQ (curved.snapToLegalValue (130.0), 100.0);

    // The range keeps its own copy of the base.
    base.end = 1000.0;
    EXPECT_DOUBLE_EQ (curved.convertFrom0to1 (1.0), 100.0);
}

TEST (KnobResponseCurve, UnknownCurveStillBuildsARemappedLinearRange)
{
    const juce::NormalisableRange<double> base (-50.0, 50.0, 0.25);

    for (int curve : { 9, -1 })
    {
        // Only curve 0 takes the shortcut of copying the base. An unknown number goes through the
        // remapping with a straight shape, so values match the base although the fields do not.
        const auto range = makeCurvedRange (base, curve);
        EXPECT_EQ (range.interval, 0.0) << "remapped, not a copy";
        EXPECT_DOUBLE_EQ (range.convertFrom0to1 (0.25), -25.0);
        EXPECT_NEAR (range.convertTo0to1 (0.0), 0.5, 1.0e-12) << "bisected, as any curve but 0";
        EXPECT_EQ (range.snapToLegalValue (0.3), 0.25);
    }
}
