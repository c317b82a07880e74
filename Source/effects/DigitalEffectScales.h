#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

/** The value scales of the A6's digital-effect parameters. A Program stores a parameter as
    one byte, the step index on its scale; the grid and the NRPN messages carry a 12-bit
    value 0..4095; the A6 shows a number with a unit. Every function limits a 12-bit argument
    to 0..4095 (negative to 0) and a stored byte to 0..255 before it uses them. */

inline constexpr int effectFrequencyTableSize = 255;
inline constexpr int effectDecayTableSize = 101;

/** Filter frequencies in kilohertz, 0.029 .. 41.3, strictly rising. */
extern const std::array<double, effectFrequencyTableSize> effectFrequencyTable;

/** Decay times in seconds, indexed by min (v div 40, 100). */
extern const std::array<double, effectDecayTableSize> largeHallDecayTable;
extern const std::array<double, effectDecayTableSize> hallReverbDecayTable;
extern const std::array<double, effectDecayTableSize> roomFamilyDecayTable;
extern const std::array<double, effectDecayTableSize> ambienceDecayTable;
extern const std::array<double, effectDecayTableSize> plateDecayTable;
extern const std::array<double, effectDecayTableSize> largePlateDecayTable;

//==============================================================================
/** The scale id of a cell (algorithm, label, NRPN): "percent-0-100", "frequency-top-off" ...;
    empty when no rule applies. */
juce::String effectScaleIdFor (int algorithm, const juce::String& label, int nrpn);

/** A stored byte as a 12-bit value on the scale; none for a scale without conversion. */
std::optional<int> effectByteToControlValue (const juce::String& scaleId, int storedByte);

/** As effectByteToControlValue, with the value captured on the A6 for the Large Plate decay
    byte 50 (2760). */
std::optional<int> storedEffectByteToControlValue (const juce::String& scaleId, int storedByte);

/** The captured 12-bit value of the Room + Hall hall decay byte 61 (2520); none otherwise. */
std::optional<int> capturedHallDecayValue (int storedByte);

/** The shown time of the Large Plate decay byte 50 (1.467 s); none otherwise. */
std::optional<double> capturedLargePlateDecaySeconds (int storedByte);

/** The shown time of the Room + Hall hall decay byte 61 (4.856 s); none otherwise. */
std::optional<double> capturedHallDecaySeconds (int storedByte);

/** The 12-bit value captured on the A6 for a few stored bytes of Room > Flange and Room >
    Delay cells; none for every other cell and byte. */
std::optional<int> capturedEffectValueOverride (int algorithm, const juce::String& label, int nrpn, int storedByte);

/** "FORWARD" from 2048 up, "REVERSE" below: the Nonlinear Reverb's DIR. */
juce::String effectDirectionText (int value);

//==============================================================================
// The display conversions: a 12-bit value as the number the A6 shows.
int effectByteStep (int value) noexcept;        ///< v >> 4, 0..255
int effectPercentStep (int value) noexcept;     ///< min (v / 40, 100)
int effectStep99 (int value) noexcept;          ///< min (v * 100 / 4096, 99)
int effectStep50 (int value) noexcept;          ///< min (v / 81, 50)
int effectStep54 (int value) noexcept;          ///< min (v / 75, 54)
int effectStep24 (int value) noexcept;          ///< min (v / 164, 24)
int effectStep9 (int value) noexcept;           ///< min (v / 410, 9)
int effectStep4 (int value) noexcept;           ///< min (v / 820, 4)
int effectBipolar99 (int value) noexcept;       ///< -99..99
int effectBipolar50 (int value) noexcept;       ///< -50..50
int effectBipolar12 (int value) noexcept;       ///< -12..12
int effectTime250Ms (int value) noexcept;       ///< 0..250 ms
int effectTime500MsFine (int value) noexcept;   ///< 0..500 ms in steps of 2
int effectTime500Ms (int value) noexcept;       ///< 0..500 ms in steps of 10
int effectTime100To600Ms (int value) noexcept;  ///< 100..600 ms in steps of 5

/** The rate in hertz: step * 0.0254, and 6.47 for the top step. */
double effectRateHz (int value) noexcept;

/** The filter frequency in kilohertz. A filter off at the bottom shows entry step - 1 (its
    step 0 is OFF); one off at the top shows entry step (its step 255 is OFF). */
double effectFrequencyKilohertz (int value, bool bottomOff) noexcept;
bool isEffectFrequencyOff (int value, bool bottomOff) noexcept;

double largeHallDecaySeconds (int value) noexcept;
double hallReverbDecaySeconds (int value) noexcept;
double roomFamilyDecaySeconds (int value) noexcept;
double ambienceDecaySeconds (int value) noexcept;
double plateDecaySeconds (int value) noexcept;
double largePlateDecaySeconds (int value) noexcept;

/** -100.0 .. 100.0 with two decimals, 2048 the centre and 4095 exactly 100. */
double effectSignedPercent (int value) noexcept;

/** The choice index of a value among n choices: min (n * v / 4096, n - 1). */
int effectOptionIndex (int value, int count) noexcept;

/** The 12-bit value of choice i among n: (i * 4095 + n - 1) / n, 0 for i = 0. */
int effectOptionRaw (int index, int count) noexcept;

/** A percent 0..100 on the stored percent scale: rounded, limited, times 40. */
int effectPercentToRaw (double percent) noexcept;

// The byte conversions.
int clampEffectByte (int storedByte) noexcept;
int byteStepToControlValue (int storedByte) noexcept;
int scaledStepToControlValue (int storedByte, int lastStep, int multiplier) noexcept;
/** Step j of n: (j * 4096 + n - 1) / n, j x 4096 / n rounded up; the byte limited to n - 1. */
int stepIndexToControlValue (int storedByte, int stepCount) noexcept;
