/*
 * Converts a 0..1 fraction into raw parameter values. unitToParameterRaw first handles toggles and
 * option buttons, whose raw values come from the parameter's own table, and hands every other kind
 * to unitToRawRange.
 */
#include "UnitScaling.h"

#include <algorithm>
#include <cmath>

namespace
{
double clampUnit (double x) noexcept
{
    // NaN compares false both ways; treat it as the bottom of the range rather than let it
    // through to a conversion that would be undefined.
    if (! (x > 0.0))
        return 0.0;
    return std::min (x, 1.0);
}
}

int unitToRawRange (double x, int minimum, int maximum) noexcept
{
    if (minimum >= maximum)
        return minimum;

    // The span is taken in double because the difference of two extreme ints may not fit an int.
    const auto span = static_cast<double> (maximum) - static_cast<double> (minimum);
    const auto value = std::round (static_cast<double> (minimum) + clampUnit (x) * span);
    return static_cast<int> (std::clamp (value, static_cast<double> (minimum), static_cast<double> (maximum)));
}

int unitToParameterRaw (double x, const A6ParameterInfo& info) noexcept
{
    const auto unit = clampUnit (x);

    switch (info.controlKind)
    {
        case controlToggle:
        case controlLatchedButton:
            return unit >= 0.5 ? info.onRaw : info.offRaw;

        case controlEnumButtons:
            if (info.optionCount > 0)
            {
                const auto count = std::min (info.optionCount, static_cast<int32_t> (info.options.size()));
                // With four options, 0.5 gives 3 * 0.5 = 1.5, which rounds to index 2.
                const auto index = std::min (static_cast<int> (std::round ((count - 1) * unit)), count - 1);
                return info.options[static_cast<size_t> (index)].raw;
            }
            // Without any options, the control falls back to the plain raw range.
            break;

        default:
            break;
    }

    return unitToRawRange (unit, info.rawMin, info.rawMax);
}
