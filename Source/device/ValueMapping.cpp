/*
 * Converts raw A6 parameter values, 0..4095, to displayed numbers and back. The percent scales
 * compute the display in whole hundredths; their way back makes a floating-point estimate and then
 * tries nearby raws through that same forward function, so both directions round alike. The
 * semitone, cents and fine scales count whole steps around a dead zone and return a raw near the
 * middle of a step. The two valueMapping functions pick a percent or envelope scale by the row's
 * mapping kind, while the linear pair uses only the row's ranges. Nothing is kept between calls,
 * so their order is free.
 */
#include "device/ValueMapping.h"

#include "parameters/A6ParameterInfo.h"
#include "device/MeasuredCurves.h"
#include "device/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace
{
constexpr int rawTop = 4095;

int clampRaw (int raw) noexcept
{
    return std::clamp (raw, 0, rawTop);
}

/** Clamps into lo..hi; NaN counts as lo. */
double clampDisplay (double value, double lo, double hi) noexcept
{
    // std::clamp would hand NaN back unchanged, because comparisons with NaN are false.
    if (std::isnan (value))
        return lo;

    return std::clamp (value, lo, hi);
}

// The top raw is forced to 10000 because the formula falls short there: on the unipolar scale 4095
// * 160000 / 65535 rounds to 9998. Negative raws count as 0.
int percentCentisBelowTop (int raw, int64_t centre, int64_t scale, int64_t divisor) noexcept
{
    if (raw > 4094)
        return 10000;

    const int64_t r = std::max (raw, 0);
    return static_cast<int> (divideRoundingHalfAway ((r - centre) * scale, divisor));
}

// These estimates invert the centis formulas without their rounding: x * 100 is hundredths, scale
// and divisor swap places, and the centre is added back. Unipolar 50 gives 5000 * 65535 / 160000 =
// 2047.97, so the search starts at raw 2048.
double unipolarEstimate (double x) noexcept   { return x * 100.0 * 65535.0 / 160000.0; }
double bipolarEstimate (double x) noexcept    { return x * 100.0 * 65535.0 / 320000.0 + 2048.0; }
double modLevelEstimate (double x) noexcept   { return x * 100.0 * 65534.0 / 320000.0 + 2048.0; }
double attackLevelEstimate (double x) noexcept { return x * 100.0 * 4094.0 / 10000.0; }
// Undoes (raw * 16 + 14) * 10000 / 65536; 0.0625 is the division by 16.
double resonanceEstimate (double x) noexcept  { return (x * 100.0 * 65536.0 / 10000.0 - 14.0) * 0.0625; }

// Clamping comes before the estimate, so NaN becomes the low end of the scale: raw 0, which reads
// -100 on the bipolar scales, not their centre.
int percentFromDisplay (double display, double lo, double hi, double (*estimate) (double),
                        PercentCentisFunction centis) noexcept
{
    const auto x = clampDisplay (display, lo, hi);
    return nearestRawForDisplay (x, lo, hi, estimate (x), centis);
}

/** Display value to a whole step count, rounded halves away from zero and kept well inside
    the int range; NaN counts as the centre. */
int displayToSteps (double display) noexcept
{
    return std::isnan (display) ? 0 : roundHalfAwayToInt (std::clamp (display, -1.0e6, 1.0e6));
}
} // namespace

//==============================================================================
const char* valueMappingName (int kind) noexcept
{
    // Indexed by the ValueMapping number, so the order must follow the enum and a new kind needs
    // its name at the matching position.
    static constexpr const char* names[] {
        "LINEAR", "SEMITONE DEAD ZONE", "OSC CENTS LOWER DISPLAY", "OSC FINE LOWER DISPLAY",
        "A6 UNIPOLAR PERCENT", "A6 BIPOLAR PERCENT", "A6 MOD LEVEL", "A6 ENVELOPE TIME",
        "ENV 3 ATTACK LEVEL", "TEMPO", "TEMPO FIT", "ARP LENGTH", "UNISON X", "PORTAMENTO TIME",
        "SAMPLE/HOLD RATE", "LFO RATE", "FILTER FREQUENCY", "FILTER RESONANCE"
    };

    if (kind < 0 || kind >= static_cast<int> (std::size (names)))
        return "UNKNOWN";

    return names[kind];
}

bool hasScaleConversion (int kind) noexcept
{
    // Keep these cases in step with the switches in valueMappingToDisplay and
    // valueMappingFromDisplay; a kind listed only here would convert to plain displayMin and
    // rawMin.
    switch (kind)
    {
        case mappingUnipolarPercent:
        case mappingBipolarPercent:
        case mappingModLevel:
        case mappingEnvelopeTime:
        case mappingEnv3AttackLevel:
        case mappingFilterResonance:
            return true;
        default:
            return false;
    }
}

//==============================================================================
int unipolarPercentCentis (int raw) noexcept        { return percentCentisBelowTop (raw, 0, 160000, 65535); }
double unipolarPercentToDisplay (int raw) noexcept  { return unipolarPercentCentis (raw) / 100.0; }

int unipolarPercentFromDisplay (double display) noexcept
{
    return percentFromDisplay (display, 0.0, 100.0, unipolarEstimate, unipolarPercentCentis);
}

// Raw 0 comes to about -10000.15 and rounds to -10000, so only the top needs forcing. Raw 2560
// gives 512 * 320000 / 65535, rounded to 2500, shown as 25.00.
int bipolarPercentCentis (int raw) noexcept         { return percentCentisBelowTop (raw, 2048, 320000, 65535); }
double bipolarPercentToDisplay (int raw) noexcept   { return bipolarPercentCentis (raw) / 100.0; }

int bipolarPercentFromDisplay (double display) noexcept
{
    return percentFromDisplay (display, -100.0, 100.0, bipolarEstimate, bipolarPercentCentis);
}

int modLevelCentis (int raw) noexcept               { return percentCentisBelowTop (raw, 2048, 320000, 65534); }
double modLevelToDisplay (int raw) noexcept         { return modLevelCentis (raw) / 100.0; }

int modLevelFromDisplay (double display) noexcept
{
    return percentFromDisplay (display, -100.0, 100.0, modLevelEstimate, modLevelCentis);
}

int attackLevelCentis (int raw) noexcept
{
    const int64_t r = clampRaw (raw);
    // With 4094 as divisor, raw 4094 already reads 100.00; raw 4095 would come to 10002 and is
    // capped.
    return static_cast<int> (std::min<int64_t> (divideRoundingHalfAway (r * 10000, 4094), 10000));
}

double attackLevelToDisplay (int raw) noexcept      { return attackLevelCentis (raw) / 100.0; }

int attackLevelFromDisplay (double display) noexcept
{
    return percentFromDisplay (display, 0.0, 100.0, attackLevelEstimate, attackLevelCentis);
}

int resonanceCentis (int raw) noexcept
{
    // Without this case the offset of 14 would show raw 0 as 0.02.
    if (raw <= 0)
        return 0;

    const int64_t r = clampRaw (raw);
    return static_cast<int> (divideRoundingHalfAway ((r * 16 + 14) * 10000, 65536));
}

double resonanceToDisplay (int raw) noexcept        { return resonanceCentis (raw) / 100.0; }

int resonanceFromDisplay (double display) noexcept
{
    return percentFromDisplay (display, 0.0, 100.0, resonanceEstimate, resonanceCentis);
}

int nearestRawForDisplay (double display, double displayMin, double displayMax,
                          double estimate, PercentCentisFunction centis) noexcept
{
    const auto target = roundHalfAwayToInt (clampDisplay (display, displayMin, displayMax) * 100.0);

    // The ends are settled before the search because neighbouring raws can share a display: attack
    // levels 4094 and 4095 both read 100.00, and full scale has to come back as 4095.
    if (target <= roundHalfAwayToInt (displayMin * 100.0))
        return 0;

    if (target >= roundHalfAwayToInt (displayMax * 100.0))
        return rawTop;

    const auto distance = [&] (int raw) { return std::abs (centis (raw) - target); };

    auto start = roundHalfAwayToInt (estimate);
    int best = 0;
    int first = 0;
    int last = 4;

    // A negative estimate keeps the window 0..4 set above; otherwise the window is cut off at 0
    // and 4095.
    if (start >= 0)
    {
        start = std::min (start, rawTop);
        best = start;
        first = std::max (start - 4, 0);
        last = std::min (start + 4, rawTop);
    }

    auto bestDistance = distance (best);

    for (int raw = first; raw <= last; ++raw)
    {
        const auto d = distance (raw);

        // Strictly less, so a tie changes nothing. For unipolar 0.01, raw 0 reads 0.00 and raw 1
        // reads 0.02, both one hundredth away, and the estimate 0 stays.
        if (d < bestDistance)
        {
            best = raw;
            bestDistance = d;
        }
    }

    return best;
}

//==============================================================================
int semitoneToDisplay (int raw) noexcept
{
    int v = 0;

    // Each side has its own offset so that the first raw outside the dead zone is a full step:
    // 2104 gives v = 32, one semitone up, and 2023 gives v = -1, floored to one down.
    if (raw < 2024)
        v = std::max (raw, 0) - 2024;
    else if (raw > 2103)
        v = std::min (raw, rawTop) - 2072;

    // Floor division: a raw just below the dead zone is already one semitone down.
    const auto steps = v >= 0 ? v / 32 : -((-v + 31) / 32);
    // The raw range reaches past the scale: raw 0 comes to -64 and raw 4095 to 63.
    return std::clamp (steps, -60, 60);
}

// The outermost semitones return the extreme raws 0 and 4095, not a mid-step value. NaN becomes
// step 0 and so raw 2048.
int semitoneFromDisplay (double display) noexcept
{
    const auto n = displayToSteps (display);

    if (n < -59)
        return 0;

    if (n >= 60)
        return rawTop;

    if (n == 0)
        return 2048;

    // The offsets land near the middle of a step's 32 raws: +12 gives 2471, within 2456..2487, and
    // -1 gives 2007, within 1992..2023.
    return clampRaw (n > 0 ? 32 * n + 2087 : 32 * n + 2039);
}

int centsToDisplay (int raw) noexcept
{
    if (raw < 440)
        return -100;

    // Counting up from 440 keeps the dividend non-negative, so integer division rounds down: raw
    // 2023 gives 98 - 99 = -1, and raw 440 gives -99.
    if (raw < 2024)
        return (raw - 440) / 16 - 99;

    if (raw < 2088)
        return 0;

    if (raw < 3672)
        return (raw - 2088) / 16 + 1;

    return 100;
}

int centsFromDisplay (double display) noexcept
{
    const auto n = displayToSteps (display);

    if (n < -99)
        return 0;

    if (n >= 100)
        return rawTop;

    if (n == 0)
        return 2048;

    // Mid-step again, now with 16 raws: -25 gives 1631, which centsToDisplay turns back into 74 -
    // 99 = -25.
    return clampRaw (n > 0 ? 16 * n + 2079 : 16 * n + 2031);
}

// Steps are as wide as those for cents, but the zero zone spans 112 raws instead of 64, so the two
// scales' limits are not interchangeable: raw 2100 reads 0 here and 1 in cents.
int fineToDisplay (int raw) noexcept
{
    if (raw < 416)
        return -100;

    if (raw < 2000)
        return (raw - 416) / 16 - 99;

    if (raw < 2112)
        return 0;

    if (raw >= 3696)
        return 100;

    return (raw - 2112) / 16 + 1;
}

int fineFromDisplay (double display) noexcept
{
    const auto n = displayToSteps (display);

    if (n < -99)
        return 0;

    if (n >= 100)
        return rawTop;

    if (n == 0)
        return 2048;

    // The cents offsets moved outwards by 24 to clear the wider zero zone: +1 gives 2119, within
    // 2112..2127.
    return clampRaw (n > 0 ? 16 * n + 2103 : 16 * n + 2007);
}

//==============================================================================
double valueMappingToDisplay (const A6ParameterInfo& info, int raw) noexcept
{
    // std::clamp requires its low bound not to exceed the high one; the max makes a row with
    // reversed raw limits collapse to rawMin.
    const auto c = std::clamp (raw, info.rawMin, std::max (info.rawMin, info.rawMax));

    switch (info.valueMapping)
    {
        case mappingUnipolarPercent:  return unipolarPercentToDisplay (c);
        case mappingBipolarPercent:   return bipolarPercentToDisplay (c);
        case mappingModLevel:         return modLevelToDisplay (c);
        case mappingEnvelopeTime:     return c <= info.rawMin ? 0.0 : envelopeTimeCurveValue (c, 0, 4095, 1.0, 65535.0);
        case mappingEnv3AttackLevel:  return attackLevelToDisplay (c);
        case mappingFilterResonance:  return resonanceToDisplay (clampRaw (c));
        default:                      return info.displayMin;
    }
}

int valueMappingFromDisplay (const A6ParameterInfo& info, double display) noexcept
{
    // Kinds without a case below keep this value. The envelope test is written as a negated
    // "greater than" because that comparison is false for NaN, which then takes rawMin too.
    int raw = info.rawMin;

    switch (info.valueMapping)
    {
        case mappingUnipolarPercent:  raw = unipolarPercentFromDisplay (display); break;
        case mappingBipolarPercent:   raw = bipolarPercentFromDisplay (display); break;
        case mappingModLevel:         raw = modLevelFromDisplay (display); break;
        case mappingEnv3AttackLevel:  raw = attackLevelFromDisplay (display); break;
        case mappingFilterResonance:  raw = resonanceFromDisplay (display); break;

        case mappingEnvelopeTime:
            // NaN and anything at or below zero mean "off".
            raw = ! (display > 0.0001) ? info.rawMin : envelopeTimeCurveRaw (display, 1.0, 65535.0);
            break;

        default:
            break;
    }

    return std::clamp (raw, info.rawMin, std::max (info.rawMin, info.rawMax));
}

double linearToDisplay (const A6ParameterInfo& info, int raw) noexcept
{
    if (info.rawMax <= info.rawMin)
        return info.displayMin;

    const auto c = std::clamp (raw, info.rawMin, info.rawMax);
    return info.displayMin + static_cast<double> (c - info.rawMin) / (info.rawMax - info.rawMin)
                                 * (info.displayMax - info.displayMin);
}

int linearFromDisplay (const A6ParameterInfo& info, double display) noexcept
{
    const auto span = info.displayMax - info.displayMin;

    if (std::abs (span) < 1.0e-6 || info.rawMax <= info.rawMin)
        return info.rawMin;

    // Sorting the ends allows a falling display range, while span keeps its sign so the fraction
    // stays within 0..1: with display 10..0 and raw 0..100, 2.5 gives -7.5 / -10 = 0.75, raw 75.
    // NaN counts as the smaller end.
    const auto x = clampDisplay (display, std::min (info.displayMin, info.displayMax),
                                 std::max (info.displayMin, info.displayMax));
    const auto raw = roundHalfAwayToInt (info.rawMin + (x - info.displayMin) / span * (info.rawMax - info.rawMin));
    return std::clamp (raw, info.rawMin, info.rawMax);
}

//==============================================================================
int rawToChoiceIndex (int raw, int n) noexcept
{
    if (n <= 1)
        return 0;

    // The product is 64-bit so a large n cannot overflow it. With n = 4, raw 1023 gives 0 and raw
    // 1024 gives 1; raw 4095 gives 4, which the next line lowers to 3.
    const auto index = static_cast<int> (static_cast<int64_t> (n) * clampRaw (raw) / rawTop);
    return std::min (index, n - 1);
}

double lerpRange (double x, double a, double b, double c, double d) noexcept
{
    if (std::abs (b - a) < 1.0e-6)
        return c;

    // x is not clamped, so values outside a..b extrapolate beyond c..d.
    return c + (x - a) / (b - a) * (d - c);
}

double snapPercentToReference (double value, double reference, bool noSnap) noexcept
{
    const auto v = clampDisplay (value, 0.0, 100.0);
    const auto r = clampDisplay (reference, 0.0, 100.0);

    // The limit is inclusive: with reference 50, 48 becomes 50 and 47.9 stays.
    if (! noSnap && std::abs (v - r) <= 2.0)
        return r;

    return v;
}

double squareWidthCentrePercent (bool centreAt52) noexcept
{
    return centreAt52 ? 52.0 : 50.0;
}
