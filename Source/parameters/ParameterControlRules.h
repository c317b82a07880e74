#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

#include <optional>

/** The value rules of a parameter control: conversions between raw A6 values, display values
    and widget positions, value texts, initial values and the custom-range check. Plain
    functions of the parameter's record, so that they can be used and tested without widgets. */

/** How a knob or slider position relates to the parameter's value. */
enum class WidgetScale
{
    display,          ///< the position is the display value
    negatedDisplay,   ///< the position is minus the display value (display falls as raw rises)
    raw               ///< the position is the raw value, in steps of 1
};

/** True for "osc1.pwm" and "osc2.pwm". */
bool isOscPwmParameterId (juce::StringRef id) noexcept;

/** True for "filter1.frequency" and "filter2.frequency". */
bool isFilterFrequencyParameterId (juce::StringRef id) noexcept;

/** True for the envelope times and for rows on the A6 envelope-time scale (LFO delays). */
bool usesEnvelopeTimeScale (const A6ParameterInfo& info) noexcept;

/** True when the display value falls as the raw value rises (displayMax below displayMin). */
bool hasFallingDisplayRange (const A6ParameterInfo& info) noexcept;

/** The scale of a control's knob: raw for envelope times, filter frequencies and semitones. */
WidgetScale knobScaleOf (const A6ParameterInfo& info) noexcept;

/** The scale of a control's linear slider: raw for envelope times and filter frequencies. */
WidgetScale sliderScaleOf (const A6ParameterInfo& info) noexcept;

/** The value clamped between two range ends given in either order. NaN gives the first end. */
double clampBetweenEnds (double value, double firstEnd, double secondEnd) noexcept;

//==============================================================================
/** The display value of a raw value (clamped to the raw range first): the measured curves of
    the filter frequencies, tempo and arpeggiator, the A6's percent and time scales, the
    envelope time and level curves, the oscillator tuning scales, else linear; then rounded to
    the display step, snapped to the centre and clamped between the range ends. */
double controlRawToDisplay (const A6ParameterInfo& info, int raw, double rangeStart, double rangeEnd) noexcept;

/** The raw value of a display value, always inside the raw range. */
int controlDisplayToRaw (const A6ParameterInfo& info, double display) noexcept;

/** The text of a display value: "OFF" for switched-off portamento and envelope times, the
    envelope time in ms or s, else the value with the row's decimals. */
juce::String formatControlDisplayValue (const A6ParameterInfo& info, double display);

/** The value text of a raw value by control kind ("Off"/"On", option label or "Custom",
    "Press", or the formatted display value within the given range). */
juce::String controlValueText (const A6ParameterInfo& info, int raw, double rangeStart, double rangeEnd);

/** The raw value a control of a non-continuous kind starts at: the first option of ENUM
    BUTTONS (offRaw without options), onRaw of MOMENTARY BUTTON, offRaw otherwise. */
int defaultRawOfKind (const A6ParameterInfo& info) noexcept;

/** The display value a new continuous control starts at: 0 inside a range across zero, the
    square-width centre for the oscillator pulse widths and 50 for other 0..100 ranges, else
    the start of the range. */
double initialDisplayValue (const A6ParameterInfo& info, double squareWidthCentre) noexcept;

/** The saw polarity cycle: 1 (Pos) becomes 2 (Neg), 2 becomes 0 (Off), anything else 1. */
int nextCycleRaw (int raw) noexcept;

/** The post-filter sources as three bits (1 OSC 1 SINE, 2 OSC 2 SINE, 4 RING MOD), 0..7. */
int postFilterSourceBits (int raw) noexcept;

/** The raw value of the next of the eight post-filter source combinations (after 7 comes 0). */
int nextPostFilterSourceRaw (int raw) noexcept;

//==============================================================================
/** The result of checking a custom knob range. */
struct CustomRangeCheck
{
    juce::String error;                       ///< empty when the range is accepted
    bool clears = false;                      ///< accepted as "no custom range"
    std::optional<double> minimum, maximum;   ///< the bounds to keep (ends equal to the normal ends dropped)
};

/** Checks a custom range given in display values against the row's normal range. A bound at
    a normal end (within a small tolerance) counts as absent. The minimum is the end the knob
    starts at, so on a falling display range it is the larger number. */
CustomRangeCheck checkCustomRange (const A6ParameterInfo& info, std::optional<double> minimum,
                                   std::optional<double> maximum, int curve);

/** The control's numbers as the range popup shows them: seconds with three decimals for the
    envelope-time scale, else the row's decimals (0..6). */
juce::String rangePopupNumberText (const A6ParameterInfo& info, double display);

/** The display value of a number typed into the range popup (seconds for envelope times). */
double rangePopupNumberToDisplay (const A6ParameterInfo& info, double typed) noexcept;

/** A number typed into a value field: the text is trimmed, one trailing "%" dropped, it must
    start with a digit, "+", "-" or "."; its leading number is the value. Empty when the text
    does not qualify or the number is not finite. */
std::optional<double> parseDisplayNumber (const juce::String& text);
