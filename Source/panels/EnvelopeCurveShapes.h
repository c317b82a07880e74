#pragma once

#include <juce_core/juce_core.h>

/** The shape of curve 0..8 at t in 0..1 (t is clamped first), in single precision:
    LINEAR, EXP 1..3 (t^2, t^3.3, t^6), LOG 1..3 (the mirrored powers), S-CURVE 1 (a half
    cosine) and S-CURVE 2 (an arcsine that stops about 0.078 short of both ends). Any other
    curve value is LINEAR. */
float curveShape (int curve, float t) noexcept;

/** The name shown for curve 0..8 ("LINEAR" ... "S-CURVE 2"); empty for any other value. */
juce::String curveName (int curve);

/** The value from a to b at t (clamped to 0..1) along the curve: a + (b - a) x shape. The
    result is not clamped. */
float curveLerp (float a, float b, int curve, float t) noexcept;
