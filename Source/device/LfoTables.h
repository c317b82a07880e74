#pragma once

#include "device/RateCurve.h"

// The LFO tables the Program dump decoder and the LFO panels share, so that a value read from
// a dump and the same value chosen on the surface always agree.

/** Measured on the instrument: raw LFO rate values and the rate in Hz they play. Raw ascends
    strictly; the rate never falls (the last two points both play 25 Hz). */
inline constexpr std::array<RatePoint, 31> lfoRatePoints { {
    { 0, 0.0076295 }, { 20, 0.0095837 }, { 22, 0.0105472 }, { 85, 0.0413907 }, { 123, 0.064668 },
    { 182, 0.0908265 }, { 282, 0.1444252 }, { 496, 0.2674 }, { 767, 0.45 }, { 999, 0.6258 },
    { 1394, 1.0081 }, { 1685, 1.3661 }, { 1932, 1.7422 }, { 2182, 2.2321 }, { 2484, 3.0303 },
    { 2751, 4.0 }, { 2970, 5.1546 }, { 3118, 6.1728 }, { 3254, 7.5758 }, { 3481, 11.1111 },
    { 3576, 13.5135 }, { 3665, 16.6666 }, { 3692, 17.8571 }, { 3718, 19.2308 }, { 3720, 20.0 },
    { 3744, 20.8333 }, { 3758, 21.7391 }, { 3771, 22.7273 }, { 3785, 23.8095 }, { 3814, 25.0 },
    { 4095, 25.0 }
} };

/** The raw values of the LFO wave types SQUARE, SAW, TRIANGLE, SINE, RANDOM and NOISE. */
inline constexpr std::array<int32_t, 6> lfoWaveTypeRaws { 0, 800, 1600, 2400, 3200, 4095 };

/** The raw values of the LFO polarizations POSITIVE, BI-POLARIZED and NEGATIVE. */
inline constexpr std::array<int32_t, 3> lfoPolarityRaws { 4095, 2050, 0 };

/** One LFO clock step size: its name on the surface and its raw value. */
struct LfoStepSize
{
    const char* text;
    int32_t raw;
};

/** The 51 step sizes of an LFO or sample-and-hold clock, raw ascending strictly. A dump's step
    code n (1..51) is row n - 1. There are no steps of 25 to 31 bars. */
inline constexpr std::array<LfoStepSize, 51> periodSizeSteps { {
    { "32ND TRIPLET", 0 }, { "32ND NOTE", 110 }, { "16TH TRIPLET", 373 }, { "16TH NOTE", 528 },
    { "8TH TRIPLET", 703 }, { "DOT 16TH", 762 }, { "8TH NOTE", 808 }, { "QUARTER TRIPLET", 1087 },
    { "DOT 8TH", 1137 }, { "QUARTER NOTE", 1327 }, { "HALF TRIPLET", 1393 }, { "DOT QUARTER", 1429 },
    { "HALF NOTE", 1594 }, { "DOT HALF", 1618 }, { "1 BAR", 1715 }, { "2 BARS", 1729 },
    { "3 BARS", 1839 }, { "4 BARS", 1863 }, { "5 BARS", 1968 }, { "6 BARS", 1991 },
    { "7 BARS", 2057 }, { "8 BARS", 2124 }, { "9 BARS", 2216 }, { "10 BARS", 2241 },
    { "11 BARS", 2346 }, { "12 BARS", 2414 }, { "13 BARS", 2491 }, { "14 BARS", 2546 },
    { "15 BARS", 2577 }, { "16 BARS", 2675 }, { "17 BARS", 2751 }, { "18 BARS", 2754 },
    { "19 BARS", 2873 }, { "20 BARS", 2883 }, { "21 BARS", 2963 }, { "22 BARS", 3028 },
    { "23 BARS", 3111 }, { "24 BARS", 3153 }, { "32 BARS", 3257 }, { "40 BARS", 3265 },
    { "48 BARS", 3372 }, { "56 BARS", 3450 }, { "64 BARS", 3462 }, { "68 BARS", 3542 },
    { "72 BARS", 3608 }, { "88 BARS", 3771 }, { "96 BARS", 3820 }, { "104 BARS", 3854 },
    { "112 BARS", 3946 }, { "120 BARS", 3987 }, { "124 BARS", 4059 }
} };

/** The row of the step size whose raw value lies nearest to p; a tie keeps the earlier
    (shorter) step, and any p at or below 0 gives row 0. */
constexpr int nearestPeriodSizeStep (int p) noexcept
{
    auto best = p < 0 ? -static_cast<long long> (p) : static_cast<long long> (p);
    auto bestRow = 0;

    for (int row = 1; row < static_cast<int> (periodSizeSteps.size()); ++row)
    {
        const auto difference = static_cast<long long> (p) - periodSizeSteps[static_cast<size_t> (row)].raw;
        const auto distance = difference < 0 ? -difference : difference;

        if (distance < best)
        {
            best = distance;
            bestRow = row;
        }
    }

    return bestRow;
}
