/*
 * Turns encoded Program fields into raw control values and a few display figures. Linear encodings
 * meet in scaleToRaw, which multiplies before it divides, rounds once and clamps; menu-like codes
 * go through switches or small arrays, and period words become a rate or tempo that is then placed
 * on a curve. The functions keep no state, so they can be called in any order. Input out of range
 * is clamped, masked or given a default, except where a function returns -1 to tell its caller
 * that there is no value.
 */
#include "device/ProgramDumpConversions.h"

#include "device/LfoTables.h"
#include "device/MeasuredCurves.h"
#include "device/Rounding.h"
#include "device/SampleHoldRates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int rawTop = 4095;

int clampRaw (int64_t value) noexcept
{
    return static_cast<int> (std::clamp<int64_t> (value, 0, rawTop));
}

/** round (numerator x 4095 / denominator), clamped to the raw range. */
int scaleToRaw (int64_t numerator, int64_t denominator) noexcept
{
    return clampRaw (divideRoundingHalfAway (numerator * rawTop, denominator));
}

// One row of the scan table: the raw value that selects a source, and the category and type
// reported for it.
struct ModulationSourceEntry
{
    int16_t raw;
    int8_t category;
    int8_t type;
};

// The A6's 79 modulation sources with the raw values that select them, in the order the
// decoder scans them (not sorted by raw value: a nearest-value tie keeps the earlier entry).
constexpr std::array<ModulationSourceEntry, 79> modulationSources { {
    { 0, 1, 1 }, { 53, 1, 1 }, { 105, 1, 2 }, { 158, 1, 3 }, { 210, 1, 4 }, { 263, 1, 5 },
    { 315, 2, 1 }, { 368, 2, 2 }, { 420, 2, 3 }, { 473, 2, 4 }, { 525, 2, 5 }, { 1470, 2, 6 },
    { 1523, 2, 7 }, { 1575, 2, 8 }, { 1628, 2, 9 },
    { 578, 3, 1 }, { 630, 3, 2 }, { 683, 3, 3 },
    { 788, 4, 1 }, { 840, 4, 2 }, { 893, 4, 3 },
    { 735, 5, 1 }, { 1418, 5, 2 }, { 2573, 5, 3 },
    { 945, 6, 1 }, { 998, 6, 2 },
    { 1050, 7, 1 }, { 1103, 7, 2 }, { 1155, 7, 3 }, { 1208, 7, 4 }, { 1260, 7, 5 },
    { 1313, 8, 1 }, { 1365, 8, 2 },
    { 1680, 9, 1 }, { 1733, 9, 2 }, { 1785, 9, 3 }, { 1838, 9, 4 }, { 1890, 9, 5 }, { 1943, 9, 6 },
    { 2415, 9, 7 },
    { 1995, 10, 1 }, { 2048, 10, 2 }, { 2100, 10, 3 }, { 2153, 10, 4 }, { 2205, 10, 5 },
    { 2258, 10, 6 }, { 2310, 10, 7 }, { 2363, 10, 8 },
    { 2468, 11, 1 }, { 2520, 11, 2 }, { 3728, 11, 3 }, { 3780, 11, 4 }, { 3833, 11, 5 },
    { 3885, 11, 6 }, { 3938, 11, 7 }, { 3990, 11, 8 }, { 4043, 11, 9 }, { 4095, 11, 10 },
    { 2625, 12, 1 }, { 2678, 12, 2 }, { 2730, 12, 3 }, { 2783, 12, 4 }, { 2835, 12, 5 },
    { 2888, 12, 6 }, { 2940, 12, 7 }, { 2993, 12, 8 }, { 3045, 12, 9 }, { 3098, 12, 10 },
    { 3150, 12, 11 }, { 3203, 12, 12 }, { 3255, 12, 13 }, { 3308, 12, 14 }, { 3360, 12, 15 },
    { 3413, 12, 16 }, { 3465, 12, 17 }, { 3518, 12, 18 }, { 3570, 12, 19 }, { 3623, 12, 20 },
    { 3675, 12, 21 }
} };

// Raw values of the nine curve types: linear, exponential 1-3, logarithmic 1-3, S-curve 1-2.
constexpr std::array<int16_t, 9> curveTypeRaw { 0, 457, 913, 1367, 1820, 2276, 2732, 3187, 3641 };

/** A rate in Hz placed on a measured rate table, rounded to a raw value. */
template <size_t size>
int rateToRaw (const std::array<RatePoint, size>& points, double rate) noexcept
{
    // Clamped after rounding, so a rate beyond either end of the table still gives a valid raw
    // value.
    return std::clamp (roundHalfAwayToInt (rawAtRate (points, rate)), 0, rawTop);
}
} // namespace

//==================================================================================================
int asicWordToRaw (int word) noexcept               { return scaleToRaw (std::min (std::max (word, 0), 32768), 32768); }
// Words above 65535 need no test here, as clampRaw caps the result. Example: 32768 x 4095 / 65535
// = 2047.53, giving 2048.
int unsignedWordToRaw (int word) noexcept           { return scaleToRaw (std::max (word, 0), 65535); }
int unsigned14WordToRaw (int word) noexcept         { return scaleToRaw (std::min (std::max (word, 0), 16383), 16383); }

// Adding 32768 moves the signed range onto 0..65535: a word of 0 gives 2048 and 32767 gives 4095.
int signedLevelToRaw (int signedWord) noexcept
{
    if (signedWord <= -32768)
        return 0;

    return scaleToRaw (static_cast<int64_t> (signedWord) + 32768, 65535);
}

// Not clamped: -32768 gives -100, 16384 gives 50, and 32767 rounds up to 100.
int signedPercentToDisplay (int signedWord) noexcept
{
    return static_cast<int> (divideRoundingHalfAway (static_cast<int64_t> (signedWord) * 100, 32768));
}

int scaledByteToRaw (int byte, int max) noexcept
{
    // Keeps a zero max from becoming the divisor, and a negative one from reversing the bounds of
    // the clamp.
    if (max <= 0)
        return 0;

    return scaleToRaw (std::clamp (byte, 0, max), max);
}

// The largest value the field can hold becomes 4095. A 2-bit field has a maximum of 3, so 1 gives
// 1365 and 2 gives 2730.
int bitFieldToRaw (int fieldValue, int width) noexcept
{
    if (width <= 0 || width > 16)
        return 0;

    return scaledByteToRaw (fieldValue, (1 << width) - 1);
}

int extractBits (int byte, int shift, int width) noexcept
{
    if (shift < 0 || width <= 0 || shift + width > 31)
        return 0;

    return (byte >> shift) & ((1 << width) - 1);
}

// The mask drops anything above bit 7 first, so 0xFF and -1 both give -1, and 0x80 gives -128.
int signedByteValue (int byte) noexcept
{
    const auto b = byte & 0xFF;
    return b >= 0x80 ? b - 0x100 : b;
}

int flagToRaw (bool flag) noexcept
{
    return flag ? rawTop : 0;
}

// Each NRPN number takes two bytes of the image: 1024 lies at 398, 1025 at 400.
int chartOffset (int nrpn) noexcept
{
    return nrpn < 1024 ? -1 : 398 + 2 * (nrpn - 1024);
}

//==================================================================================================
int modulationSourceCodeToRaw (int code) noexcept
{
    if (code < 1 || code > 79)
        return -1;

    // Neighbouring codes lie 52.5 apart, so the rounding of halves matters: code 2 gives 53, the
    // raw value the table above holds for its second entry.
    return scaleToRaw (code - 1, 78);
}

int triggerSourceCodeToRaw (int code) noexcept
{
    // The -1 of an unknown code becomes 0, which is also the result for code 1; callers cannot
    // tell the two apart.
    return std::max (modulationSourceCodeToRaw (code), 0);
}

ModulationSourceChoice modulationSourceForRaw (int raw) noexcept
{
    const auto target = std::max (raw, 0);
    ModulationSourceChoice choice;
    // Starts as the distance to raw 0, which the default choice (category 1, type 1) stands for,
    // so an entry has to be strictly nearer to replace it.
    auto bestDistance = target;

    for (const auto& entry : modulationSources)
    {
        const auto distance = std::abs (entry.raw - target);

        // The strict comparison makes table order decide ties. Raw 1444 is 26 away from both 1470
        // and 1418; 1470 comes first in the table, so category 2, type 6 wins. Sorting the table
        // would change that.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            choice = { entry.category, entry.type };
        }
    }

    return choice;
}

// The two divisors make both ends exact: -32768 gives -100 and 32767 gives 100.
double modRoutePercent (int signedWord) noexcept
{
    return signedWord < 0 ? signedWord * 100.0 / 32768.0
                          : signedWord * 100.0 / 32767.0;
}

//==================================================================================================
int envelopeLoopEndToRaw (int code) noexcept
{
    switch (code)
    {
        case 0: return 4095;
        case 1: return 3265;
        case 2: return 2458;
        case 3: return 1641;
        case 4: return 822;
        default: return 0;
    }
}

int envelopeLoopStartToRaw (int code) noexcept
{
    switch (code)
    {
        case 0: return 4095;
        case 2: return 2723;
        case 3: return 1638;
        case 4: return 829;
        case 5: return 0;
        // Code 1 has no case of its own and ends here together with 6..15.
        default: return 3276;
    }
}

int envelopeLoopTypeToRaw (int code) noexcept
{
    switch (code)
    {
        case 0: return 0;
        case 1: return 1368;
        default: return 2673;
    }
}

//==================================================================================================
int lfoTriggerSourcePairToRaw (int highByte, int lowByte) noexcept
{
    // A pair of two zero bytes is caught here and gives 0, so the next test only has to deal with
    // a non-zero high byte.
    if (highByte == 0 && lowByte >= 0 && lowByte < 0x80)
        return lowByte;

    // The high byte counts in steps of 256: 15 gives 3840, while 16 would give 4096 and is capped
    // at 4095.
    if (lowByte == 0 && highByte > 0 && highByte < 0x80)
        return std::min (highByte * 256, rawTop);

    return 0;
}

int menuCodeToRaw (int menuNumber) noexcept
{
    switch (menuNumber)
    {
        case 2: return 800;
        case 3: return 0;
        case 4: return 4095;
        case 5: return 3200;
        case 6: return 2500;
        default: return 1600;
    }
}

int periodSizeStepToRaw (int stepCode) noexcept
{
    // Codes count from 1 but the array from 0, hence the - 1 below; code 0 must be refused before
    // it turns into a huge unsigned index.
    if (stepCode < 1 || stepCode > static_cast<int> (periodSizeSteps.size()))
        return -1;

    return periodSizeSteps[static_cast<size_t> (stepCode - 1)].raw;
}

int lfoShapeToRaw (int mode) noexcept
{
    return lfoWaveTypeRaws[static_cast<size_t> (std::clamp (mode, 0, 5))];
}

int lfoPolarityToRaw (int code) noexcept
{
    // Dump code 0 is BI-POLARIZED, 1 POSITIVE, anything else NEGATIVE.
    switch (code)
    {
        // The table's order differs from that of the dump codes, so the code cannot serve as its
        // index.
        case 0: return lfoPolarityRaws[1];
        case 1: return lfoPolarityRaws[0];
        default: return lfoPolarityRaws[2];
    }
}

int lfoRateFromPeriod (int period) noexcept
{
    // A longer period means a slower rate: 1000 gives 0.5 Hz. Zero is tested first because it
    // cannot be a divisor.
    const auto rate = period != 0 ? 500.0 / period : 25.0;
    return rateToRaw (lfoRatePoints, rate);
}

int sampleHoldRateFromPeriod (int period) noexcept
{
    const auto rate = period != 0 ? 500.0 / period : 100.0;
    return rateToRaw (sampleHoldRatePoints, rate);
}

int sampleHoldOffsetToRaw (int smallNumber, int fallbackWord) noexcept
{
    int value = 0;

    if (smallNumber >= 0)
    {
        // The number 50 is the centre: x = 0 gives 2047.5, rounded to 2048. 79 gives x = 45.7 and
        // raw 2983; 127 would give about 121 and is held at 100, which is raw 4095.
        const auto x = std::clamp ((smallNumber - 50) * 45.7 / 29.0, -100.0, 100.0);
        value = roundHalfAwayToInt ((x + 100.0) / 200.0 * 4095.0);
    }
    else
    {
        // A negative fallback word gives 0, since asicWordToRaw clamps from below.
        value = asicWordToRaw (fallbackWord);
    }

    return value < 1 ? 0 : std::min (value, rawTop);
}

// 1418 and 2573 are also the raw values of category 5, types 2 and 3, in the modulation-source
// table.
int sampleHoldSourceToRaw (int code) noexcept
{
    switch (code)
    {
        case 5: return 1418;
        case 6: return 2573;
        default: return 0;
    }
}

//==================================================================================================
int nzextSourceToRaw (int index) noexcept
{
    constexpr std::array<int16_t, 4> values { 0, 1026, 2052, 3075 };
    // The mask wraps the index instead of refusing it, so 5 reads entry 1 and no value can leave
    // the array.
    return values[static_cast<size_t> (index & 3)];
}

int filter2InputToRaw (int index) noexcept
{
    constexpr std::array<int16_t, 4> values { 0, 1025, 2051, 3074 };
    return values[static_cast<size_t> (index & 3)];
}

int noiseExtSourceToRaw (int index) noexcept
{
    constexpr std::array<int16_t, 5> values { 0, 820, 1639, 2457, 3277 };

    // Five entries do not fill a bit mask, so an index outside them is reported as -1 rather than
    // wrapped.
    if (index < 0 || index >= static_cast<int> (values.size()))
        return -1;

    return values[static_cast<size_t> (index)];
}

int postFilterNoiseExtToRaw (int mask) noexcept
{
    constexpr std::array<int16_t, 8> values { 0, 600, 1200, 1800, 2400, 3000, 3600, 4095 };
    return values[static_cast<size_t> (mask & 7)];
}

int programOutputModeToRaw (int mode) noexcept
{
    switch (mode)
    {
        case 1: return 1365;
        case 2: return 2730;
        default: return 4095;
    }
}

int distortionTypeToRaw (int type) noexcept
{
    constexpr std::array<int16_t, 4> values { 4095, 3067, 2039, 1011 };
    return values[static_cast<size_t> (type & 3)];
}

// Steps of 1023.75 before rounding: 0, 1024, 2048, 3071, 4095.
int engineNibbleToRaw (int nibble) noexcept
{
    if (nibble < 0 || nibble > 4)
        return -1;

    return scaleToRaw (nibble, 4);
}

int digitalEffectToRaw (int algorithm) noexcept
{
    return scaleToRaw (std::clamp (algorithm, 0, 28), 28);
}

//==================================================================================================
double tempoFit (int raw) noexcept
{
    // The fit must stop here: the denominator is down to about 0.016 at raw 3654 and is negative
    // at 4095, so the quotient passes through a pole in between.
    if (raw >= 3654)
        return 500.0;

    const auto x = std::clamp (raw, 0, rawTop) / 4095.0;
    const auto den = 1.0 - 0.2156774653 * x - 1.787418531 * x * x + 0.8887999599 * x * x * x;

    if (std::abs (den) < 1.0e-6)
        return 500.0;

    const auto x2 = x * x;
    const auto x3 = x2 * x;
    const auto num = 0.8063299242 + 293.2258767 * x - 1742.439173 * x2 + 6577.46708 * x3
                     - 13041.55239 * x3 * x + 12736.85839 * x3 * x2 - 4908.241148 * x3 * x3;

    return std::clamp (num / den, 0.458, 500.0);
}

// Tries three ways in turn: a point of the tempo curve within 0.0005 bpm, then the two ends of the
// range, then a search of tempoFit. Taking the points first lets a tabulated tempo return its own
// raw value rather than the fit's estimate. A period of 250 means 120 bpm.
int tempoFromPeriod (int period) noexcept
{
    if (period == 0)
        return rawTop;

    const auto bpm = std::clamp (30000.0 / period, 0.458, 500.0);

    for (int i = 0; i < tempoCurve.size; ++i)
        if (std::abs (tempoCurve.points[i].value - bpm) <= 5.0e-4)
            return tempoCurve.points[i].raw;

    if (bpm <= 0.458)
        return 0;

    if (bpm >= 500.0)
        return rawTop;

    constexpr int fitTop = 3654;
    int lo = 0;
    int hi = fitTop;

    // Twelve halvings are enough to reduce 0..3654 to one value. The remaining steps change
    // nothing, because hi already satisfies the test that set it.
    for (int step = 0; step < 16; ++step)
    {
        const auto mid = (lo + hi) / 2;

        if (bpm > tempoFit (mid))
            lo = mid + 1;
        else
            hi = mid;
    }

    // The search ends on the first raw value whose fitted tempo reaches bpm. The one below may be
    // closer, so both are compared; a tie keeps d.
    const auto d = std::clamp (lo, 0, fitTop);
    const auto e = std::clamp (d - 1, 0, fitTop);
    return std::abs (tempoFit (e) - bpm) < std::abs (tempoFit (d) - bpm) ? e : d;
}

int arpLocalBpmFromPeriod (int period) noexcept
{
    if (period == 0)
        return rawTop;

    return curvePointsToRaw (arpLocalBpmCurve, 30000.0 / period);
}

int arpLengthFromGate (int gate) noexcept
{
    // The clamp keeps the gate in 0..100 before it reaches the curve.
    return curvePointsToRaw (decoderArpLengthCurve, std::clamp (gate, 0, 100));
}

int portamentoTimeToRaw (int milliseconds) noexcept
{
    // A logarithmic scale has no zero, so 0 ms takes raw 0 for itself.
    if (milliseconds == 0)
        return 0;

    const auto seconds = std::clamp (milliseconds / 1000.0, 0.01, 32.77);
    // The + 1 starts the scale at raw 1: times up to 10 ms give 1, 1000 ms gives 2330, and 32770
    // ms gives 1 + 4094 = 4095.
    const auto value = std::log (seconds / 0.01) / std::log (32.77 / 0.01) * 4094.0 + 1.0;
    return std::clamp (roundHalfAwayToInt (value), 0, rawTop);
}

int wheelRangeToRaw (int cents) noexcept
{
    // Example: 200 cents x 4095 / 4800 = 170.6, giving 171.
    return scaleToRaw (std::clamp (cents, 0, 4800), 4800);
}

int curveTypeToRaw (int code) noexcept
{
    return curveTypeRaw[static_cast<size_t> (std::clamp (code, 0, 8))];
}
