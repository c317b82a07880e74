#pragma once

#include <juce_core/juce_core.h>

/** The nine response curves a knob with a custom range can follow.

    Every shape rises from (0, 0) to (1, 1); values outside 0..8 behave as LINEAR wherever a
    curve is applied. */
enum class A6KnobResponseCurve : int
{
    linear = 0,
    exp1 = 1,
    exp2 = 2,
    exp3 = 3,
    log1 = 4,
    log2 = 5,
    log3 = 6,
    sCurve1 = 7,
    sCurve2 = 8
};

/** Number of curves, LINEAR included. */
inline constexpr int knobResponseCurveCount = 9;

/** The shape f(x) of a curve; x is clamped to 0..1 first. Curves outside 1..8 give x. */
double applyKnobCurve (int curve, double x);
double applyKnobCurve (A6KnobResponseCurve curve, double x);

/** The x in 0..1 with applyKnobCurve (curve, x) == y, by bisection (within 2^-49). */
double invertKnobCurve (int curve, double y);
double invertKnobCurve (A6KnobResponseCurve curve, double y);

/** The curve after this one, wrapping from S-CURVE 2 back to LINEAR. */
A6KnobResponseCurve nextKnobCurve (A6KnobResponseCurve curve);

/** The name shown for a curve ("LINEAR", "EXP 1" ... "S-CURVE 2"); LINEAR for unknown values. */
juce::String knobCurveName (int curve);

/** A range over the base range's start and end whose 0..1 proportion follows the curve.

    Curve 0 gives an exact copy of the base range. Any other value gives a remapped range
    whose conversions and snapping use a copy of the base range taken now, so the base
    interval still decides the legal values. */
juce::NormalisableRange<double> makeCurvedRange (const juce::NormalisableRange<double>& base, int curve);
juce::NormalisableRange<double> makeCurvedRange (const juce::NormalisableRange<double>& base, A6KnobResponseCurve curve);
