#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/** Rounds to the nearest integer, halves away from zero. NaN gives 0; values beyond the
    int range saturate. Used wherever a converted A6 value becomes an integer. */
inline int roundHalfAwayToInt (double value) noexcept
{
    if (std::isnan (value))
        return 0;

    const auto rounded = std::round (value);

    if (rounded <= static_cast<double> (std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();

    if (rounded >= static_cast<double> (std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();

    return static_cast<int> (rounded);
}

/** numerator / denominator rounded to the nearest integer, halves away from zero, in exact
    integer arithmetic. denominator must be positive. */
constexpr int64_t divideRoundingHalfAway (int64_t numerator, int64_t denominator) noexcept
{
    return numerator >= 0 ? (2 * numerator + denominator) / (2 * denominator)
                          : -((-2 * numerator + denominator) / (2 * denominator));
}
