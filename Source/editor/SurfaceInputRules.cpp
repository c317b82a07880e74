#include "editor/SurfaceInputRules.h"

#include "device/Rounding.h"

#include <algorithm>
#include <cmath>

namespace SurfaceInputRules
{
std::optional<int> nudgedRawValue (const A6ParameterInfo& info, int currentRaw, bool up) noexcept
{
    switch (info.controlKind)
    {
        case controlContinuous:
            return up ? currentRaw + 1 : currentRaw - 1;

        case controlToggle:
        case controlLatchedButton:
            return currentRaw == info.onRaw ? info.offRaw : info.onRaw;

        case controlEnumButtons:
        {
            const auto count = std::clamp (info.optionCount, 0, static_cast<int> (info.options.size()));

            if (count == 0)
                return std::nullopt;

            int index = 0;

            for (int i = 0; i < count; ++i)
            {
                if (info.options[static_cast<size_t> (i)].raw == currentRaw)
                {
                    index = i;
                    break;
                }
            }

            index = std::clamp (index + (up ? 1 : -1), 0, count - 1);
            return info.options[static_cast<size_t> (index)].raw;
        }

        default:
            return std::nullopt;
    }
}

int morphDragSteps (double horizontalTravel) noexcept
{
    const auto pixels = roundHalfAwayToInt (horizontalTravel);
    return roundHalfAwayToInt (pixels / 7.0);
}

double morphDragStepSize (const A6ParameterInfo* info) noexcept
{
    if (info == nullptr)
        return 1.0;

    if (info->displayStep > 0.0)
        return info->displayStep;

    if (info->decimals > 0)
        return std::pow (10.0, -std::min (info->decimals, 6));

    return 1.0;
}
} // namespace SurfaceInputRules
