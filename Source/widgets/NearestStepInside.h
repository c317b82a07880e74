#pragma once

#include <algorithm>

/** The value nearest start on its grid of steps, at most eight steps either way and within
    low..high, that the test accepts; start itself when it is accepted or none nearby is.
    A value grid and the display grid it shows do not line up, so the step nearest a typed or
    dragged end of a range can read just outside it (80.01 for a maximum of 80). */
template <typename Accepts>
double nearestStepInside (double start, double step, double low, double high, Accepts accepts)
{
    if (accepts (start))
        return start;

    for (int distance = 1; distance <= 8; ++distance)
        for (const auto candidate : { start - distance * step, start + distance * step })
            if (candidate >= std::min (low, high) && candidate <= std::max (low, high) && accepts (candidate))
                return candidate;

    return start;
}
