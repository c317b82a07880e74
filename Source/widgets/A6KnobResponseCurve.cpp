/*
 * Maps knob travel from 0 to 1 onto response curves, back again, and wraps a value range in such a
 * curve. The enum overloads only cast to int, so the enum's numbers, the switch cases and the name
 * table must keep the same order.
 */
#include "widgets/A6KnobResponseCurve.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;

// The factor 1.94 keeps the argument within -0.97 and 0.97 for x from 0 to 1, inside the domain of
// asin.
double arcsineShape (double x)
{
    return std::asin (1.94 * (x - 0.5)) / pi + 0.5;
}
} // namespace

double applyKnobCurve (int curve, double x)
{
    x = juce::jlimit (0.0, 1.0, x);

    switch (curve)
    {
        case 1: return std::pow (x, 2.0);
        case 2: return std::pow (x, 3.3);
        case 3: return std::pow (x, 6.0);
        // Cases 4 to 6 are cases 1 to 3 mirrored about the centre: 0.25 gives 0.0625 in case 1 and
        // 0.4375 here.
        case 4: return 1.0 - std::pow (1.0 - x, 2.0);
        case 5: return 1.0 - std::pow (1.0 - x, 3.3);
        case 6: return 1.0 - std::pow (1.0 - x, 6.0);
        case 7: return 0.5 - 0.5 * std::cos (pi * x);
        case 8:
        {
            // The raw arcsine misses 0 and 1 by about 0.078; stretch it to reach both ends.
            const auto a0 = arcsineShape (0.0);
            const auto a1 = arcsineShape (1.0);
            return juce::jlimit (0.0, 1.0, (arcsineShape (x) - a0) / (a1 - a0));
        }
        default: return x;
    }
}

double applyKnobCurve (A6KnobResponseCurve curve, double x)
{
    return applyKnobCurve (static_cast<int> (curve), x);
}

double invertKnobCurve (int curve, double y)
{
    y = juce::jlimit (0.0, 1.0, y);

    if (curve == 0 || y <= 0.0 || y >= 1.0)
        return y;

    // Halves the interval around the answer, so a new curve needs no inverse formula but must rise
    // from 0 to 1. For curve 1 and y = 0.25, mid 0.5 also gives 0.25 and becomes hi, then 0.25
    // becomes lo, and the search closes in on 0.5.
    double lo = 0.0, hi = 1.0;

    for (int step = 0; step < 48; ++step)
    {
        const auto mid = (lo + hi) / 2.0;

        if (y > applyKnobCurve (curve, mid))
            lo = mid;
        else
            hi = mid;
    }

    return (lo + hi) / 2.0;
}

double invertKnobCurve (A6KnobResponseCurve curve, double y)
{
    return invertKnobCurve (static_cast<int> (curve), y);
}

A6KnobResponseCurve nextKnobCurve (A6KnobResponseCurve curve)
{
    // The second modulo brings a negative number back into range; the last curve wraps to the
    // first.
    const auto value = static_cast<int> (curve);
    return static_cast<A6KnobResponseCurve> (((value + 1) % knobResponseCurveCount + knobResponseCurveCount)
                                             % knobResponseCurveCount);
}

juce::String knobCurveName (int curve)
{
    static constexpr const char* names[] { "LINEAR", "EXP 1", "EXP 2", "EXP 3", "LOG 1",
                                           "LOG 2", "LOG 3", "S-CURVE 1", "S-CURVE 2" };

    if (curve < 0 || curve >= knobResponseCurveCount)
        return names[0];

    return names[curve];
}

// The curve acts on the proportion before the base range does, and is undone after it. With a
// linear base from 0 to 100 and curve 1, proportion 0.5 becomes 0.25 and gives 25; 25 leads back
// to 0.5.
juce::NormalisableRange<double> makeCurvedRange (const juce::NormalisableRange<double>& base, int curve)
{
    if (curve == 0)
        return base;

    // Each function keeps its own copy, so the returned range stays valid whatever happens
    // to the caller's range afterwards.
    juce::NormalisableRange<double> curved (
        base.start, base.end,
        [base, curve] (double, double, double proportion)
        { return base.convertFrom0to1 (applyKnobCurve (curve, proportion)); },
        [base, curve] (double, double, double value)
        { return invertKnobCurve (curve, base.convertTo0to1 (value)); },
        [base] (double, double, double value)
        { return base.snapToLegalValue (value); });

    // Steps and skew still take effect through the copied base inside the functions, not through
    // these fields.
    curved.interval = 0.0;
    curved.skew = 1.0;
    curved.symmetricSkew = false;
    return curved;
}

juce::NormalisableRange<double> makeCurvedRange (const juce::NormalisableRange<double>& base, A6KnobResponseCurve curve)
{
    return makeCurvedRange (base, static_cast<int> (curve));
}
