/*
 * Stateless rules that turn a slider value, a button press or a selector id into a setting's
 * value.
 */
#include "overlays/SettingsPageRules.h"

#include <algorithm>
#include <cmath>

namespace SettingsPageRules
{
double snapGenerationRange (double sliderValue) noexcept
{
    const auto value = std::clamp (sliderValue, 0.0, 100.0);

    for (const auto snap : { 25.0, 50.0, 75.0 })
        if (std::abs (value - snap) <= 2.0)
            return snap;

    return value;
}

int voiceModeAfterMonoPressed (int preference) noexcept
{
    return preference == 1 ? 0 : 1;
}

int voiceModeAfterPolyPressed (int preference) noexcept
{
    return preference == 2 ? 0 : 2;
}

double squareWidthCentre (bool fixed52, double displayMinimum, double displayMaximum) noexcept
{
    const auto centre = fixed52 ? 52.0 : 50.0;
    // A range of 0..40 gives 40. Reversed bounds still give a defined result, which std::clamp
    // does not promise.
    return centre < displayMinimum ? displayMinimum : std::min (centre, displayMaximum);
}

int clampedSelectorId (int selectedId, int maximum) noexcept
{
    // The inner max keeps the bounds in order: a maximum of 0 gives 1.
    return std::clamp (selectedId, 1, std::max (1, maximum));
}
} // namespace SettingsPageRules
