/*
 * Converts between raw A6 parameter values and the values shown for them, using tables of measured
 * points. measuredCurveValue interpolates from raw to display; measuredCurveRaw and
 * curvePointsToRaw go back by different rules and can disagree on flat stretches. The named
 * wrappers choose a table and its limits. Envelope levels have no table of their own: they are
 * scaled onto the envelope-time curve and back. The id tests at the end go by text alone. The
 * tables are constant, and raw must ascend within each one for interpolation to find the right
 * segment.
 */
#include "device/MeasuredCurves.h"

#include "parameters/A6ParameterInfo.h"
#include "device/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

namespace
{
// Measured on the instrument: raw value and the display value the A6 shows for it.
constexpr MeasuredCurvePoint envelopeTimePoints[] {
    { 0, 1.0 }, { 22, 1.0 }, { 31, 2.0 }, { 33, 3.0 }, { 76, 5.0 }, { 80, 6.0 },
    { 97, 7.0 }, { 116, 8.0 }, { 135, 9.0 }, { 140, 10.0 }, { 159, 11.0 }, { 160, 12.0 },
    { 182, 13.0 }, { 186, 15.0 }, { 209, 16.0 }, { 240, 19.0 }, { 289, 24.0 }, { 321, 27.0 },
    { 360, 32.0 }, { 386, 35.0 }, { 417, 39.0 }, { 456, 44.0 }, { 473, 47.0 }, { 497, 51.0 },
    { 567, 62.0 }, { 599, 68.0 }, { 682, 84.0 }, { 718, 93.0 }, { 754, 103.0 }, { 800, 113.0 },
    { 854, 128.0 }, { 911, 146.0 }, { 965, 167.0 }, { 1047, 198.0 }, { 1107, 225.0 }, { 1228, 290.0 },
    { 1329, 357.0 }, { 1398, 411.0 }, { 1456, 462.0 }, { 1497, 500.0 }, { 1503, 505.0 }, { 1645, 670.0 },
    { 1770, 860.0 }, { 1933, 1175.0 }, { 2070, 1520.0 }, { 2193, 1920.0 }, { 2330, 2515.0 }, { 2469, 3265.0 },
    { 2601, 4140.0 }, { 2781, 5800.0 }, { 3013, 8955.0 }, { 3148, 11520.0 }, { 3458, 20670.0 }, { 3607, 27135.0 },
    { 3729, 34070.0 }, { 3871, 44395.0 }, { 3975, 53895.0 }, { 4041, 61290.0 }, { 4078, 65295.0 }, { 4095, 65535.0 },
};

// Flat at 500 from raw 3654 upwards, so all raw values there show the same tempo and the way back
// has to pick one of them.
constexpr MeasuredCurvePoint tempoPoints[] {
    { 0, 0.458 }, { 189, 12.131 }, { 289, 15.666 }, { 423, 18.61 }, { 505, 20.619 }, { 700, 25.316 },
    { 814, 28.222 }, { 949, 31.579 }, { 1015, 33.595 }, { 1118, 36.32 }, { 1275, 40.761 }, { 1387, 44.248 },
    { 1522, 48.86 }, { 1712, 56.285 }, { 1860, 63.291 }, { 2061, 72.639 }, { 2164, 78.74 }, { 2190, 80.0 },
    { 2264, 85.227 }, { 2445, 98.039 }, { 2469, 100.0 }, { 2503, 102.74 }, { 2590, 111.111 }, { 2641, 116.279 },
    { 2677, 120.0 }, { 2826, 138.889 }, { 2905, 150.0 }, { 3044, 175.439 }, { 3222, 222.222 }, { 3452, 309.278 },
    { 3589, 400.0 }, { 3625, 441.176 }, { 3654, 500.0 }, { 4095, 500.0 },
};

constexpr MeasuredCurvePoint filter2FrequencyPoints[] {
    { 0, 0.0218 }, { 24, 0.0236 }, { 65, 0.0263 }, { 90, 0.0283 }, { 139, 0.0325 }, { 206, 0.0393 },
    { 311, 0.053 }, { 421, 0.0723 }, { 580, 0.1126 }, { 664, 0.142 }, { 831, 0.224 }, { 1004, 0.356 },
    { 1225, 0.6529 }, { 1430, 1.068 }, { 1671, 1.9936 }, { 1812, 2.6616 }, { 1932, 3.3978 }, { 2045, 4.3971 },
    { 2266, 6.7414 }, { 2398, 8.7709 }, { 2526, 10.6916 }, { 2855, 17.7557 }, { 3016, 22.156 }, { 3358, 32.5941 },
    { 3618, 40.8661 }, { 3745, 44.696 }, { 4095, 44.696 },
};

// The last point lies at 4096, one past rawTop, but the curve is flat from 3745, so interpolating
// towards it still gives 22.3482.
constexpr MeasuredCurvePoint filter1FrequencyPoints[] {
    { 0, 0.0218 }, { 24, 0.0232 }, { 60, 0.0255 }, { 98, 0.0282 }, { 127, 0.0304 }, { 334, 0.0549 },
    { 545, 0.092 }, { 790, 0.1663 }, { 960, 0.2484 }, { 1066, 0.3204 }, { 1303, 0.5583 }, { 1512, 0.8936 },
    { 1732, 1.4323 }, { 1965, 2.3038 }, { 2076, 2.8451 }, { 2208, 3.6163 }, { 2413, 5.0944 }, { 2526, 6.0606 },
    { 2771, 8.6531 }, { 2971, 11.13 }, { 3261, 15.1637 }, { 3529, 19.189 }, { 3745, 22.3482 }, { 4096, 22.3482 },
};

constexpr MeasuredCurvePoint arpLengthPoints[] {
    { 0, 0.0 }, { 47, 0.0 }, { 82, 0.01 }, { 145, 0.02 }, { 256, 0.03 }, { 305, 0.04 },
    { 389, 0.05 }, { 424, 0.06 }, { 480, 0.07 }, { 522, 0.08 }, { 541, 0.09 }, { 589, 0.1 },
    { 646, 0.12 }, { 714, 0.14 }, { 764, 0.16 }, { 834, 0.19 }, { 876, 0.21 }, { 922, 0.23 },
    { 993, 0.27 }, { 1067, 0.31 }, { 1142, 0.37 }, { 1281, 0.49 }, { 1378, 0.6 }, { 1496, 0.76 },
    { 1596, 0.93 }, { 1726, 1.2 }, { 1892, 1.65 }, { 2033, 2.16 }, { 2185, 2.88 }, { 2315, 3.69 },
    { 2430, 4.58 }, { 2578, 6.05 }, { 2775, 8.75 }, { 2925, 11.59 }, { 3108, 16.31 }, { 3238, 20.8 },
    { 3479, 32.61 }, { 3581, 39.45 }, { 3791, 68.35 }, { 3900, 71.51 }, { 4069, 97.61 }, { 4074, 98.9 },
    { 4095, 100.0 },
};

constexpr MeasuredCurvePoint arpLocalBpmPoints[] {
    { 0, 0.46 }, { 34, 0.98 }, { 76, 2.22 }, { 159, 4.73 }, { 190, 5.7 }, { 238, 7.23 },
    { 288, 8.87 }, { 353, 11.05 }, { 391, 12.37 }, { 411, 13.07 }, { 459, 14.79 }, { 498, 16.22 },
    { 529, 17.38 }, { 625, 21.11 }, { 694, 23.92 }, { 819, 29.3 }, { 877, 31.95 }, { 963, 36.06 },
    { 1045, 40.16 }, { 1109, 43.54 }, { 1198, 48.47 }, { 1376, 59.29 }, { 1490, 67.11 }, { 1570, 72.99 },
    { 1694, 82.87 }, { 1771, 89.29 }, { 1836, 95.24 }, { 1916, 103.09 }, { 2000, 111.94 }, { 2171, 132.74 },
    { 2305, 152.28 }, { 2400, 166.67 }, { 2546, 193.55 }, { 2718, 232.56 }, { 2931, 297.03 }, { 3096, 365.85 },
    { 3209, 428.57 }, { 3297, 483.87 }, { 3371, 545.45 }, { 3384, 566.04 }, { 3414, 588.24 }, { 3416, 600.0 },
    { 4095, 600.0 },
};

// The decoder's own reading of the arp length curve; points 40 and 41 differ.
constexpr MeasuredCurvePoint decoderArpLengthPoints[] {
    { 0, 0.0 }, { 47, 0.0 }, { 82, 0.01 }, { 145, 0.02 }, { 256, 0.03 }, { 305, 0.04 },
    { 389, 0.05 }, { 424, 0.06 }, { 480, 0.07 }, { 522, 0.08 }, { 541, 0.09 }, { 589, 0.1 },
    { 646, 0.12 }, { 714, 0.14 }, { 764, 0.16 }, { 834, 0.19 }, { 876, 0.21 }, { 922, 0.23 },
    { 993, 0.27 }, { 1067, 0.31 }, { 1142, 0.37 }, { 1281, 0.49 }, { 1378, 0.6 }, { 1496, 0.76 },
    { 1596, 0.93 }, { 1726, 1.2 }, { 1892, 1.65 }, { 2033, 2.16 }, { 2185, 2.88 }, { 2315, 3.69 },
    { 2430, 4.58 }, { 2578, 6.05 }, { 2775, 8.75 }, { 2925, 11.59 }, { 3108, 16.31 }, { 3238, 20.8 },
    { 3479, 32.61 }, { 3581, 39.45 }, { 3791, 68.35 }, { 3900, 71.51 }, { 4074, 98.9 }, { 4079, 97.61 },
    { 4095, 100.0 },
};

// The array reference lets the compiler count the points, so a table can grow without a separate
// size to update. The curve points into the array, which must therefore outlive it.
template <size_t n>
constexpr MeasuredCurve curveOf (const MeasuredCurvePoint (&points)[n]) noexcept
{
    return { points, static_cast<int> (n) };
}

constexpr int rawTop = 4095;
constexpr double valueTolerance = 1.0e-6;

double clampToRange (double value, double endA, double endB) noexcept
{
    return std::clamp (value, std::min (endA, endB), std::max (endA, endB));
}

std::string_view viewOf (juce::StringRef id) noexcept
{
    // Views the id's own characters up to the terminating zero without copying, so the view must
    // not outlive the text behind id.
    return { id.text.getAddress() };
}

bool startsWith (std::string_view text, std::string_view prefix) noexcept
{
    return text.substr (0, prefix.size()) == prefix;
}

bool endsWith (std::string_view text, std::string_view suffix) noexcept
{
    // The size test has to come first: without it the unsigned subtraction would wrap for a short
    // id and substr would throw inside a noexcept function.
    return text.size() >= suffix.size() && text.substr (text.size() - suffix.size()) == suffix;
}

bool endsWithAny (std::string_view text, std::initializer_list<std::string_view> suffixes) noexcept
{
    return std::any_of (suffixes.begin(), suffixes.end(), [text] (auto s) { return endsWith (text, s); });
}

bool startsWithEnvelopeNumber (std::string_view id) noexcept
{
    // The dot belongs to the prefix, so an id such as env10.shape does not count as env1.
    return startsWith (id, "env1.") || startsWith (id, "env2.") || startsWith (id, "env3.");
}

/** Position of a raw value on the envelope-time curve, 0..1. */
double envelopeCurvePosition (double curveValue) noexcept
{
    // The curve runs from 1 to 65535, a width of 65534: 1 gives 0, 32768 gives 0.5 and 65535 gives
    // 1.
    return std::clamp ((curveValue - 1.0) / 65534.0, 0.0, 1.0);
}
} // namespace

const MeasuredCurve envelopeTimeCurve = curveOf (envelopeTimePoints);
const MeasuredCurve tempoCurve = curveOf (tempoPoints);
const MeasuredCurve filter1FrequencyCurve = curveOf (filter1FrequencyPoints);
const MeasuredCurve filter2FrequencyCurve = curveOf (filter2FrequencyPoints);
const MeasuredCurve arpLengthCurve = curveOf (arpLengthPoints);
const MeasuredCurve arpLocalBpmCurve = curveOf (arpLocalBpmPoints);
const MeasuredCurve decoderArpLengthCurve = curveOf (decoderArpLengthPoints);

//==============================================================================
double measuredCurveValue (const MeasuredCurve& curve, int raw, int rawLow, int rawHigh,
                           double valueLow, double valueHigh) noexcept
{
    if (curve.points == nullptr || curve.size <= 0)
        return clampToRange (valueLow, valueLow, valueHigh);

    const auto r = std::clamp (raw, std::min (rawLow, rawHigh), std::max (rawLow, rawHigh));
    const auto* points = curve.points;
    // Stays in force when r lies beyond the last point, since the loop then finds no segment.
    auto value = points[curve.size - 1].value;

    if (r <= points[0].raw)
    {
        value = points[0].value;
    }
    else
    {
        for (int i = 1; i < curve.size; ++i)
        {
            // Stops at the first point at or above r. As r lies above point 0, point i - 1 is
            // below it and the two enclose it.
            if (points[i].raw < r)
                continue;

            const auto& a = points[i - 1];
            const auto& b = points[i];
            const auto rawSpan = static_cast<double> (b.raw) - a.raw;

            // On the envelope-time curve raw 1000 falls between 965 (167) and 1047 (198): 167 + 35
            // / 82 * 31 is about 180.23.
            value = std::abs (rawSpan) < valueTolerance
                        ? a.value
                        : a.value + (r - a.raw) / rawSpan * (b.value - a.value);
            break;
        }
    }

    return clampToRange (value, valueLow, valueHigh);
}

// Works in stages: the ends of the display range, then an exact measured point, then a search. The
// search feeds candidates back through measuredCurveValue and keeps the raw whose shown value
// comes closest to the request.
int measuredCurveRaw (const MeasuredCurve& curve, double display, double valueLow, double valueHigh) noexcept
{
    const auto lo = std::min (valueLow, valueHigh);
    const auto hi = std::max (valueLow, valueHigh);

    // NaN counts as the low end.
    const auto c = std::isnan (display) ? lo : std::clamp (display, lo, hi);

    // The ends come before the table so that they reach the full raw travel: 500 on the tempo
    // curve gives 4095, not the 3654 where the plateau begins.
    if (c <= lo + valueTolerance)
        return 0;

    if (c >= hi - valueTolerance)
        return rawTop;

    if (curve.points == nullptr || curve.size <= 0)
        return 0;

    const auto* points = curve.points;

    // A measured value returns the raw it was measured at, without any search; among equal values
    // the first point wins.
    for (int i = 0; i < curve.size; ++i)
        if (std::abs (points[i].value - c) < valueTolerance)
            return std::clamp (static_cast<int> (points[i].raw), 0, rawTop);

    int best = 0;
    auto bestDistance = std::numeric_limits<double>::infinity();

    const auto tryRaw = [&] (double candidate)
    {
        // Judged after rounding and limiting, because the result has to be a whole raw value from
        // 0 to 4095.
        const auto r = std::clamp (roundHalfAwayToInt (candidate), 0, rawTop);
        const auto distance = std::abs (measuredCurveValue (curve, r, 0, rawTop, valueLow, valueHigh) - c);

        // A candidate must be better by more than the tolerance, so on a tie the earlier one
        // stays. The infinite start lets the first one in.
        if (distance < bestDistance - valueTolerance)
        {
            best = r;
            bestDistance = distance;
        }
    };

    for (int i = 0; i < curve.size; ++i)
        tryRaw (points[i].raw);

    for (int i = 0; i + 1 < curve.size; ++i)
    {
        const auto& a = points[i];
        const auto& b = points[i + 1];

        // A flat segment has no slope, and the interpolation in the other branch would divide by
        // zero.
        if (std::abs (b.value - a.value) < valueTolerance)
        {
            if (std::abs (c - a.value) < valueTolerance)
            {
                tryRaw (a.raw);
                tryRaw (b.raw);
            }
        }
        else if (c >= std::min (a.value, b.value) - valueTolerance
                 && c <= std::max (a.value, b.value) + valueTolerance)
        {
            // For 180 on the envelope-time curve, 965 + 13 / 31 * 82 is about 999.4, so raw 999 is
            // tried; it shows about 179.85, closer than the 180.23 of raw 1000.
            tryRaw (a.raw + (c - a.value) / (b.value - a.value) * (static_cast<double> (b.raw) - a.raw));
        }
    }

    return best;
}

// A simpler way back than measuredCurveRaw: the range comes from the table's own end points, and
// the first match or enclosing segment is taken without comparing candidates. On a plateau this
// gives its lowest measured raw, so 500 on the tempo curve becomes 3654 here.
int curvePointsToRaw (const MeasuredCurve& curve, double display) noexcept
{
    if (curve.points == nullptr || curve.size <= 0)
        return 0;

    const auto* points = curve.points;
    const auto& first = points[0];
    const auto& last = points[curve.size - 1];
    const auto lo = std::min (first.value, last.value);
    const auto v = std::isnan (display) ? lo : clampToRange (display, first.value, last.value);

    for (int i = 0; i < curve.size; ++i)
        if (std::abs (points[i].value - v) <= 0.0005)
            return points[i].raw;

    if (v <= first.value)
        return first.raw;

    for (int i = 1; i < curve.size; ++i)
    {
        const auto& a = points[i - 1];
        const auto& b = points[i];

        if (std::abs (b.value - a.value) < valueTolerance)
            continue;

        // Sorting the two values lets a falling segment match as well, such as the one from 98.9
        // down to 97.61 in decoderArpLengthPoints.
        if (v >= std::min (a.value, b.value) && v <= std::max (a.value, b.value))
        {
            const auto raw = a.raw + (v - a.value) / (b.value - a.value) * (static_cast<double> (b.raw) - a.raw);
            return std::clamp (roundHalfAwayToInt (raw), 0, rawTop);
        }
    }

    return last.raw;
}

//==============================================================================
double envelopeTimeCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept
{
    // rawLow and rawHigh limit the raw value but do not stretch the curve, whose points keep their
    // absolute raw positions.
    return measuredCurveValue (envelopeTimeCurve, raw, rawLow, rawHigh, valueLow, valueHigh);
}

int envelopeTimeCurveRaw (double display, double valueLow, double valueHigh) noexcept
{
    return measuredCurveRaw (envelopeTimeCurve, display, valueLow, valueHigh);
}

double tempoCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept
{
    return measuredCurveValue (tempoCurve, raw, rawLow, rawHigh, valueLow, valueHigh);
}

int tempoCurveRaw (double display, double valueLow, double valueHigh) noexcept
{
    return measuredCurveRaw (tempoCurve, display, valueLow, valueHigh);
}

double filter1FrequencyCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept
{
    return measuredCurveValue (filter1FrequencyCurve, raw, rawLow, rawHigh, valueLow, valueHigh);
}

int filter1FrequencyCurveRaw (double display, double valueLow, double valueHigh) noexcept
{
    return measuredCurveRaw (filter1FrequencyCurve, display, valueLow, valueHigh);
}

double filter2FrequencyCurveValue (int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept
{
    return measuredCurveValue (filter2FrequencyCurve, raw, rawLow, rawHigh, valueLow, valueHigh);
}

int filter2FrequencyCurveRaw (double display, double valueLow, double valueHigh) noexcept
{
    return measuredCurveRaw (filter2FrequencyCurve, display, valueLow, valueHigh);
}

double arpCurveValue (const MeasuredCurve& curve, int raw, int rawLow, int rawHigh, double valueLow, double valueHigh) noexcept
{
    return measuredCurveValue (curve, raw, rawLow, rawHigh, valueLow, valueHigh);
}

int arpCurveRaw (const MeasuredCurve& curve, double display, double valueLow, double valueHigh) noexcept
{
    return measuredCurveRaw (curve, display, valueLow, valueHigh);
}

//==============================================================================
double envelopeTimeToDisplay (int raw) noexcept         { return envelopeTimeCurveValue (raw, 0, rawTop, 1.0, 65535.0); }
// The limits in this group equal the first and last values of the tables, so either end of a
// display range gives raw 0 or 4095.
int envelopeTimeFromDisplay (double display) noexcept   { return envelopeTimeCurveRaw (display, 1.0, 65535.0); }
double tempoToDisplay (int raw) noexcept                { return tempoCurveValue (raw, 0, rawTop, 0.458, 500.0); }
int tempoFromDisplay (double display) noexcept          { return tempoCurveRaw (display, 0.458, 500.0); }
double filter1FrequencyToDisplay (int raw) noexcept     { return filter1FrequencyCurveValue (raw, 0, rawTop, 0.0218, 22.3482); }
// Not an exact inverse on the plateau: raw 3900 shows 22.3482, which reads back as 4095.
int filter1FrequencyFromDisplay (double display) noexcept { return filter1FrequencyCurveRaw (display, 0.0218, 22.3482); }
double filter2FrequencyToDisplay (int raw) noexcept     { return filter2FrequencyCurveValue (raw, 0, rawTop, 0.0218, 44.696); }
int filter2FrequencyFromDisplay (double display) noexcept { return filter2FrequencyCurveRaw (display, 0.0218, 44.696); }
double arpLengthToDisplay (int raw) noexcept            { return arpCurveValue (arpLengthCurve, raw, 0, rawTop, 0.0, 100.0); }
int arpLengthFromDisplay (double display) noexcept      { return arpCurveRaw (arpLengthCurve, display, 0.0, 100.0); }
double arpLocalBpmToDisplay (int raw) noexcept          { return arpCurveValue (arpLocalBpmCurve, raw, 0, rawTop, 0.46, 600.0); }
int arpLocalBpmFromDisplay (double display) noexcept    { return arpCurveRaw (arpLocalBpmCurve, display, 0.46, 600.0); }

//==============================================================================
double envelopeTimeDisplayValue (const A6ParameterInfo& info, int raw) noexcept
{
    // 0.0 lies below the curve's minimum of 1.0 and stands for off; formatEnvelopeTime turns it
    // into OFF when offAllowed is set. Other envelope times show 1.0 at raw 0 instead.
    if (raw <= info.rawMin && isSwitchableEnvelopeTimeParameter (info.id))
        return 0.0;

    return envelopeTimeCurveValue (raw, 0, rawTop, 1.0, 65535.0);
}

juce::String formatEnvelopeTime (double value, bool offAllowed)
{
    // NaN is treated like zero: off where that is allowed, else the shortest time.
    if (offAllowed && ! (value > 0.0001))
        return "OFF";

    // One unit is 2 ms: 180.23 rounds to 180 and shows 360 ms, and the top value of 65535 gives
    // 131070 ms, shown as 131.07 s. The lower limit makes zero show 2 ms where off is not allowed.
    const auto units = std::clamp (roundHalfAwayToInt (value), 1, 65535);
    const auto milliseconds = units * 2;

    if (milliseconds < 1000)
        return juce::String (milliseconds) + " ms";

    return juce::String (milliseconds / 1000.0, 2) + " s";
}

// Levels borrow the envelope-time curve. The raw value is scaled from the parameter's own range to
// 0..4095, read through the curve and turned into a fraction. With a range of 0..4095, raw 2070
// reads 1520, so the result is 1519 / 65534, about 0.023.
double envelopeLevelNormalisedFromRaw (const A6ParameterInfo& info, int raw) noexcept
{
    if (info.rawMin >= info.rawMax)
        return 0.0;

    const auto span = static_cast<double> (info.rawMax) - info.rawMin;
    const auto c = std::clamp (raw, info.rawMin, info.rawMax);
    const auto curveRaw = roundHalfAwayToInt ((c - info.rawMin) * 4095.0 / span);
    return envelopeCurvePosition (envelopeTimeCurveValue (curveRaw, 0, rawTop, 1.0, 65535.0));
}

double envelopeLevelDisplayValue (const A6ParameterInfo& info, int raw) noexcept
{
    const auto n = envelopeLevelNormalisedFromRaw (info, raw);
    return info.displayMin + n * (info.displayMax - info.displayMin);
}

// Undoes envelopeLevelNormalisedFromRaw, apart from rounding and the flat start of the curve. For
// 0.5 the curve value is 32768, which lies at raw 3706; on a 0..4095 range that is the result, so
// half level sits near the top of the travel.
int envelopeLevelRawFromNormalised (const A6ParameterInfo& info, double normalised) noexcept
{
    if (info.rawMin >= info.rawMax)
        return info.rawMin;

    // NaN must be caught before the limits are applied, because std::clamp would let it through.
    const auto n = std::isnan (normalised) ? 0.0 : std::clamp (normalised, 0.0, 1.0);
    const auto curveRaw = envelopeTimeCurveRaw (1.0 + 65534.0 * n, 1.0, 65535.0);
    const auto raw = info.rawMin + roundHalfAwayToInt ((static_cast<double> (info.rawMax) - info.rawMin) * curveRaw / 4095.0);
    return std::clamp (raw, info.rawMin, info.rawMax);
}

int envelopeLevelRawFromDisplay (const A6ParameterInfo& info, double display) noexcept
{
    const auto span = info.displayMax - info.displayMin;

    if (std::abs (span) < 1.0e-6 || info.rawMax <= info.rawMin)
        return info.rawMin;

    const auto lo = std::min (info.displayMin, info.displayMax);
    const auto hi = std::max (info.displayMin, info.displayMax);
    const auto x = std::isnan (display) ? info.displayMin : std::clamp (display, lo, hi);
    // Both differences change sign on a reversed range: from 100 down to 0, a display of 75 gives
    // -25 / -100 = 0.25.
    return envelopeLevelRawFromNormalised (info, (x - info.displayMin) / span);
}

//==============================================================================
bool isEnvelopeTimeParameter (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);
    // An id that merely begins with env will do here, unlike the tests that ask for env1 to env3;
    // the leading dots make the whole last part of the id match.
    return startsWith (v, "env")
           && endsWithAny (v, { ".delaytime", ".attacktime", ".decay1time", ".decay2time",
                                ".release1time", ".release2time", ".smoothtime" });
}

bool isEnvelopeLoopOrShapeParameter (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);

    if (! startsWithEnvelopeNumber (v))
        return false;

    // The prefix test guarantees a dot, so find cannot fail; env2.loopcount leaves loopcount.
    const auto key = v.substr (v.find ('.') + 1);

    for (auto name : { "loopstart", "loopend", "loopcount", "looptype", "smoothtime", "smoothslope", "shape" })
        if (key == name)
            return true;

    return false;
}

bool isSwitchableEnvelopeTimeParameter (juce::StringRef id) noexcept
{
    // Looks at the ending alone and does not ask for env, so other ids with these endings match
    // too. The endings attacktime, release2time and smoothtime are left out, so
    // envelopeTimeDisplayValue does not return 0.0 for them.
    return endsWithAny (viewOf (id), { ".delaytime", ".decay1time", ".decay2time", ".release1time" });
}

bool isEnvelopeKeyBaseParameter (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);
    return startsWith (v, "env") && endsWith (v, ".keybase");
}

bool isEnvelopeLevelParameter (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);
    // There is no dot before level, so any key that ends in it counts, such as env1.sustainlevel.
    return startsWith (v, "env") && endsWith (v, "level");
}

bool isEnvelopeParameter (juce::StringRef id) noexcept
{
    return startsWithEnvelopeNumber (viewOf (id));
}

bool isPortamentoTimeParameter (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);
    return v == "performance.portamento.time" || v == "performance.lowerportamento.time";
}
