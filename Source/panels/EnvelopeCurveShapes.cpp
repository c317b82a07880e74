/*
 * Holds the curve formulas as functions without state; curveLerp scales the result of curveShape
 * to a range, and curveName supplies the matching name.
 */
#include "panels/EnvelopeCurveShapes.h"

#include "widgets/A6KnobResponseCurve.h"

#include <cmath>

float curveShape (int curve, float t) noexcept
{
    // A negative base with exponent 3.3 would give NaN, as would an arcsine argument beyond 1.
    // With t in 0..1 the factor 1.94 keeps that argument within -0.97..0.97.
    t = juce::jlimit (0.0f, 1.0f, t);
    constexpr auto pi = juce::MathConstants<float>::pi;

    switch (curve)
    {
        case 1: return t * t;
        case 2: return std::pow (t, 3.3f);
        case 3: return std::pow (t, 6.0f);
        case 4: return 1.0f - (1.0f - t) * (1.0f - t);
        case 5: return 1.0f - std::pow (1.0f - t, 3.3f);
        case 6: return 1.0f - std::pow (1.0f - t, 6.0f);
        case 7: return 0.5f - std::cos (pi * t) / 2.0f;
        case 8: return std::asin ((t - 0.5f) * 1.94f) / pi + 0.5f;
        default: return t;
    }
}

juce::String curveName (int curve)
{
    // The knob response curves are the same nine shapes under the same names.
    if (curve < 0 || curve >= knobResponseCurveCount)
        return {};

    return knobCurveName (curve);
}

float curveLerp (float a, float b, int curve, float t) noexcept
{
    return a + (b - a) * curveShape (curve, t);
}
