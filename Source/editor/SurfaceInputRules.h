#pragma once

#include "parameters/A6ParameterInfo.h"

#include <optional>

/** The arithmetic behind the surface's keys and mouse drags, free of any component. */
namespace SurfaceInputRules
{
/** The raw value Up (up true) or Down gives a parameter now at currentRaw: continuous values
    move by one, toggles and latched buttons switch between their on and off values, option
    buttons step to the next or previous option and stop at the ends. None for momentary
    buttons, unknown kinds and option rows without options: the key is not used then. */
std::optional<int> nudgedRawValue (const A6ParameterInfo& info, int currentRaw, bool up) noexcept;

/** Steps of a morph endpoint drag for a horizontal travel in pixels: one step per 7 pixels,
    rounded to the nearest step (halves away from zero), positive to the right. */
int morphDragSteps (double horizontalTravel) noexcept;

/** The display value one drag step moves an endpoint of a parameter slot by: the
    parameter's display step, else one unit of its last decimal (at most 6), else 1. A slot
    without a parameter moves by 1. */
double morphDragStepSize (const A6ParameterInfo* info) noexcept;
} // namespace SurfaceInputRules
