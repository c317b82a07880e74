#pragma once

#include "device/RateCurve.h"

/** Measured on the instrument: raw Sample and Hold rate values and the rate in Hz they play.
    The Program dump decoder and the sample-and-hold panel both read rates through it. */
inline constexpr std::array<RatePoint, 20> sampleHoldRatePoints { {
    { 0, 0.02 }, { 200, 0.02 }, { 457, 0.03 }, { 792, 0.06 }, { 975, 0.09 }, { 1286, 0.16 },
    { 1517, 0.25 }, { 1781, 0.41 }, { 1992, 0.61 }, { 2266, 1.04 }, { 2522, 1.7 }, { 2723, 2.56 },
    { 2953, 4.13 }, { 3168, 6.58 }, { 3462, 13.16 }, { 3613, 20.83 }, { 3734, 31.25 }, { 3824, 50.0 },
    { 3889, 71.43 }, { 4095, 100.0 }
} };
