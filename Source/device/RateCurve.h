#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

/** One measured point of a rate curve: a raw value and the rate in Hz the A6 plays at it. */
struct RatePoint
{
    int32_t raw;
    double rate;
};

/** The rate at a raw value (clamped to 0..4095), interpolated inside the first segment whose
    end reaches it; a segment of equal raws gives its first rate. */
template <size_t size>
inline double rateAtRaw (const std::array<RatePoint, size>& points, double raw) noexcept
{
    const auto value = raw < 0.0 ? 0.0 : (raw > 4095.0 ? 4095.0 : raw);

    for (size_t k = 1; k < size; ++k)
    {
        const auto& a = points[k - 1];
        const auto& b = points[k];

        if (b.raw < value)
            continue;

        if (std::abs (static_cast<double> (b.raw - a.raw)) < 1.0e-6)
            return a.rate;

        return a.rate + (value - a.raw) / (b.raw - a.raw) * (b.rate - a.rate);
    }

    return points.back().rate;
}

/** The raw value (not rounded) of a rate, clamped to the curve's rates first: 0 at or below
    the slowest, else interpolated inside the first segment whose end reaches the rate; a
    segment of equal rates gives its first raw. */
template <size_t size>
inline double rawAtRate (const std::array<RatePoint, size>& points, double rate) noexcept
{
    const auto lowest = points.front().rate;
    const auto highest = points.back().rate;
    const auto value = rate < lowest ? lowest : (rate > highest ? highest : rate);

    if (value <= lowest)
        return 0.0;

    for (size_t k = 1; k < size; ++k)
    {
        const auto& a = points[k - 1];
        const auto& b = points[k];

        if (b.rate < value)
            continue;

        if (std::abs (b.rate - a.rate) < 1.0e-6)
            return a.raw;

        return a.raw + (value - a.rate) / (b.rate - a.rate) * (b.raw - a.raw);
    }

    return points.back().raw;
}
