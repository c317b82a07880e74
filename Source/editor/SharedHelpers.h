#pragma once

#include <juce_core/juce_core.h>

#include <cmath>
#include <initializer_list>

/** The program's version, as the application reports it. */
inline constexpr const char* orvaneVersion = "0.11.0";

/** Caption of a LIBRARIAN storage action button 0..10; empty for any other index. */
juce::String storageActionCaption (unsigned int index);

/** Whether the storage action's button starts enabled: false for SAVE and LOAD
    ENVIRONMENT (6 and 7) only. */
bool isStorageActionEnabled (unsigned int index) noexcept;

/** The credits panel's title: "Orvane v" and the version. */
juce::String makeVersionTitle();

/** A 12-bit raw value as one of eight steps 0..7 (raw clamped to 0..4095, scaled by
    7 / 4095, rounded halves away from zero). */
int rawToEighths (int raw) noexcept;

/** The raw value of step 0..7: 600 apart, the last 4095; a negative step gives 0 and a
    step above 7 counts as 7. */
int eighthsToRaw (int step) noexcept;

/** True when a display value lies on the parameter's display grid: always for a step of
    0 or less, else when (value - displayMin) / displayStep is within 1e-6 of an integer.
    Info is any record with displayMin and displayStep, such as A6ParameterInfo. */
template <typename Info>
bool isOnDisplayStep (double value, const Info& info) noexcept
{
    if (info.displayStep <= 0.0)
        return true;

    const auto k = (value - info.displayMin) / info.displayStep;
    return std::abs (k - std::round (k)) <= 1.0e-6;
}

/** True when the raw value, clamped to the parameter's raw range, is not its off value.
    Info is any record with rawMin, rawMax and offRaw, such as A6ParameterInfo. */
template <typename Info>
bool isNotOffValue (const Info& info, int raw) noexcept
{
    const auto clamped = raw < info.rawMin ? info.rawMin : (raw > info.rawMax ? info.rawMax : raw);
    return clamped != info.offRaw;
}

/** True for the control kinds that toggle: 1 TOGGLE and 3 LATCHED BUTTON. */
bool isToggleKind (int controlKind) noexcept;

/** True for NRPN 2610, 2611 and 2612, the post-filter source switches that share the raw
    value of "postfilter.noiseext". */
bool isPostFilterSourceNrpn (unsigned int nrpn) noexcept;

/** True for the id "postfilter.noiseext". */
bool isPostFilterNoiseExtId (const juce::String& parameterId) noexcept;

/** True when text equals one of the candidates. */
bool isOneOf (const juce::String& text, std::initializer_list<const char*> candidates) noexcept;

/** True for "osc1.pwm", "osc1.env1level", "osc2.pwm" and "osc2.env1level". */
bool isOscPwmOrEnv1LevelParameterId (const juce::String& parameterId) noexcept;

/** True for the sidebar pages offered only in diagnostic mode: 8, 9 and 10. */
bool isDiagnosticSidebarPage (unsigned int pageId) noexcept;

/** max (1, width) / max (1, height). */
double designAspectRatio (int width, int height) noexcept;
