#pragma once

/** What the settings pages' controls decide, apart from the widgets that show it. */
namespace SettingsPageRules
{
/** GEN RANGE: the slider value limited to 0..100, drawn onto 25, 50 or 75 when it lies within
    2 of one of them. */
double snapGenerationRange (double sliderValue) noexcept;

/** The generator's voice-mode preference (0 the generator chooses, 1 mono, 2 poly) after a
    press of MONO or POLY: each button forces its mode, and pressing it again hands the choice
    back to the generator. */
int voiceModeAfterMonoPressed (int preference) noexcept;
int voiceModeAfterPolyPressed (int preference) noexcept;

/** Where the pulse-width knobs centre: 52 with the square-width fix, else 50, kept inside
    the parameter's display range. */
double squareWidthCentre (bool fixed52, double displayMinimum, double displayMaximum) noexcept;

/** A selector's id as a setting of 1..maximum: unset (0) and anything below 1 reads as 1. */
int clampedSelectorId (int selectedId, int maximum) noexcept;
} // namespace SettingsPageRules
