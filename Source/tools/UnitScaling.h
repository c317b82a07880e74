#pragma once

#include "../parameters/A6ParameterInfo.h"

/** Maps a fraction 0..1 (anything outside is clamped) onto minimum..maximum, rounded to the
    nearest whole value; an empty or reversed range gives the minimum. Controllers and macros
    share it, so a knob at its end stops always land on the range's ends. */
int unitToRawRange (double x, int minimum, int maximum) noexcept;

/** Maps a fraction 0..1 onto the raw value a parameter's own control would take there:
    switches turn on from one half up, option buttons pick the nearest option, everything else
    spans the raw range. */
int unitToParameterRaw (double x, const A6ParameterInfo& info) noexcept;
