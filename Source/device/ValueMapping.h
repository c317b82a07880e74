#pragma once

#include <cstdint>

struct A6ParameterInfo;

/** How a parameter's raw A6 value and its display value relate. Stored as an int32 in
    A6ParameterInfo::valueMapping. */
enum ValueMapping : int32_t
{
    mappingLinear = 0,
    mappingSemitoneDeadZone = 1,
    mappingOscCentsLowerDisplay = 2,
    mappingOscFineLowerDisplay = 3,
    mappingUnipolarPercent = 4,
    mappingBipolarPercent = 5,
    mappingModLevel = 6,
    mappingEnvelopeTime = 7,
    mappingEnv3AttackLevel = 8,
    mappingTempo = 9,
    mappingTempoFit = 10,
    mappingArpLength = 11,
    mappingUnisonX = 12,
    mappingPortamentoTime = 13,
    mappingSampleHoldRate = 14,
    mappingLfoRate = 15,
    mappingFilterFrequency = 16,
    mappingFilterResonance = 17
};

/** The name of a mapping kind ("LINEAR", "A6 UNIPOLAR PERCENT" ...); "UNKNOWN" for any
    other value. */
const char* valueMappingName (int kind) noexcept;

/** True for the kinds valueMappingToDisplay and valueMappingFromDisplay convert:
    4, 5, 6, 7, 8 and 17. */
bool hasScaleConversion (int kind) noexcept;

//==============================================================================
/** Hundredths of a percent scale's display value for a raw value. */
using PercentCentisFunction = int (*) (int raw);

/** The A6's unipolar percent scale: raw 0..4095 shown as 0.00..100.00. */
int unipolarPercentCentis (int raw) noexcept;
double unipolarPercentToDisplay (int raw) noexcept;
int unipolarPercentFromDisplay (double display) noexcept;

/** The A6's bipolar percent scale: raw 0..4095 shown as -100.00..100.00, 2048 the centre. */
int bipolarPercentCentis (int raw) noexcept;
double bipolarPercentToDisplay (int raw) noexcept;
int bipolarPercentFromDisplay (double display) noexcept;

/** The modulation-level scale: like the bipolar scale with a slightly different divisor. */
int modLevelCentis (int raw) noexcept;
double modLevelToDisplay (int raw) noexcept;
int modLevelFromDisplay (double display) noexcept;

/** ENV 3's attack level: raw 0..4094 shown as 0.00..100.00. */
int attackLevelCentis (int raw) noexcept;
double attackLevelToDisplay (int raw) noexcept;
int attackLevelFromDisplay (double display) noexcept;

/** Filter resonance, 0.00..100.00. */
int resonanceCentis (int raw) noexcept;
double resonanceToDisplay (int raw) noexcept;
int resonanceFromDisplay (double display) noexcept;

/** The raw value whose display lies nearest a display value on a percent scale: the ends of
    the range give 0 and 4095; otherwise the raws within four steps of the estimate are
    searched, ties keeping the estimate, then the lower raw. */
int nearestRawForDisplay (double display, double displayMin, double displayMax,
                          double estimate, PercentCentisFunction centis) noexcept;

//==============================================================================
/** Oscillator semitones, -60..60, 32 raw steps each around a dead zone of 2024..2103. */
int semitoneToDisplay (int raw) noexcept;
int semitoneFromDisplay (double display) noexcept;

/** Oscillator cents, -100..100, 16 raw steps each around a dead zone of 2024..2087. */
int centsToDisplay (int raw) noexcept;
int centsFromDisplay (double display) noexcept;

/** Oscillator fine tuning, -100..100, 16 raw steps each around a dead zone of 2000..2111. */
int fineToDisplay (int raw) noexcept;
int fineFromDisplay (double display) noexcept;

//==============================================================================
/** Display value of a raw value for the kinds with a scale conversion (hasScaleConversion);
    the raw value is clamped to the row's raw range first. Other kinds give displayMin. */
double valueMappingToDisplay (const A6ParameterInfo& info, int raw) noexcept;

/** Raw value of a display value for the kinds with a scale conversion, clamped to the row's
    raw range. Other kinds give rawMin. */
int valueMappingFromDisplay (const A6ParameterInfo& info, double display) noexcept;

/** The plain linear conversion between a row's raw range and display range (no rounding to
    the display step). An empty raw range gives displayMin. */
double linearToDisplay (const A6ParameterInfo& info, int raw) noexcept;

/** Inverse of linearToDisplay: the display value is clamped between the two ends of the
    display range (either may be the larger), then rounded to the nearest raw value.
    An empty display range gives rawMin. */
int linearFromDisplay (const A6ParameterInfo& info, double display) noexcept;

//==============================================================================
/** Index of a raw value 0..4095 among n equal choices: n * raw / 4095, at most n - 1; 0 when
    n is 1 or less. */
int rawToChoiceIndex (int raw, int n) noexcept;

/** Maps x from a..b onto c..d; c when a and b (nearly) coincide. */
double lerpRange (double x, double a, double b, double c, double d) noexcept;

/** Clamps value and reference to 0..100; unless noSnap is set, a value within 2 of the
    reference becomes the reference. */
double snapPercentToReference (double value, double reference, bool noSnap) noexcept;

/** The square-wave width shown as the centre: 52 when the setting is on, else 50. */
double squareWidthCentrePercent (bool centreAt52) noexcept;
