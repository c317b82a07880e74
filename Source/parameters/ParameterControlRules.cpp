/*
 * Converts a parameter between its raw number, its display number and its text, working from the
 * parameter's record and keeping no state. Both conversion directions choose a curve by the row's
 * id first and by its mapping or kind second, so their two chains of cases have to stay in step.
 * The raw side is clamped to the row's limits on the way in or on the way out, which lets callers
 * pass out-of-range numbers. The custom-range check builds on the display-to-raw conversion, and
 * the value texts build on the raw-to-display one. The range popup has its own pair of functions
 * that change the unit for envelope times.
 */
#include "parameters/ParameterControlRules.h"

#include "device/MeasuredCurves.h"
#include "parameters/ParameterTexts.h"
#include "device/Rounding.h"
#include "device/ValueMapping.h"
#include "editor/SharedHelpers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
// Building a string_view from a null pointer is undefined, so null text becomes an empty view. The
// view points into the caller's characters and must not outlive them.
std::string_view viewOf (juce::StringRef id) noexcept
{
    const char* text = id.text.getAddress();
    return text != nullptr ? std::string_view (text) : std::string_view();
}

bool isId (const A6ParameterInfo& info, std::string_view id) noexcept
{
    // Compares the characters, not the pointers. A row without an id matches nothing.
    return info.id != nullptr && std::string_view (info.id) == id;
}

int clampRawToRow (const A6ParameterInfo& info, int raw) noexcept
{
    // std::clamp needs its lower bound not to exceed the upper. Should rawMax be below rawMin,
    // both bounds become rawMin and that is the result.
    return std::clamp (raw, info.rawMin, std::max (info.rawMin, info.rawMax));
}

/** Seconds per A6 envelope time unit, as the range popup shows envelope times. */
constexpr double secondsPerTimeUnit = 0.002;

/** The five rows whose display value follows a measured curve of their own. */
enum class MeasuredRow
{
    none,
    filter1Frequency,
    filter2Frequency,
    tempo,
    arpLocalBpm,
    arpLength
};

// Ids are matched in full and case-sensitively. A match here overrides the row's valueMapping in
// both conversion directions.
MeasuredRow measuredRowOf (const A6ParameterInfo& info) noexcept
{
    if (isId (info, "filter1.frequency"))          return MeasuredRow::filter1Frequency;
    if (isId (info, "filter2.frequency"))          return MeasuredRow::filter2Frequency;
    if (isId (info, "performance.tempo"))          return MeasuredRow::tempo;
    if (isId (info, "performance.arp.localbpm"))   return MeasuredRow::arpLocalBpm;
    if (isId (info, "performance.arp.length"))     return MeasuredRow::arpLength;
    return MeasuredRow::none;
}
} // namespace

//==============================================================================
bool isOscPwmParameterId (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);
    return v == "osc1.pwm" || v == "osc2.pwm";
}

bool isFilterFrequencyParameterId (juce::StringRef id) noexcept
{
    const auto v = viewOf (id);
    return v == "filter1.frequency" || v == "filter2.frequency";
}

bool usesEnvelopeTimeScale (const A6ParameterInfo& info) noexcept
{
    // Either test is enough: a row can qualify by its id or, with an unrelated id, by its mapping.
    return isEnvelopeTimeParameter (info.id) || info.valueMapping == mappingEnvelopeTime;
}

bool hasFallingDisplayRange (const A6ParameterInfo& info) noexcept
{
    return info.displayMax < info.displayMin;
}

WidgetScale sliderScaleOf (const A6ParameterInfo& info) noexcept
{
    // Tested before the falling-range case, so these rows use raw positions whichever way their
    // display runs.
    if (usesEnvelopeTimeScale (info) || isFilterFrequencyParameterId (info.id))
        return WidgetScale::raw;

    // Negating keeps positions rising with raw: a display range of 0 down to -48 becomes positions
    // 0 up to 48.
    return hasFallingDisplayRange (info) ? WidgetScale::negatedDisplay : WidgetScale::display;
}

WidgetScale knobScaleOf (const A6ParameterInfo& info) noexcept
{
    // This is the one difference from the slider: a semitone row turns in raw steps on a knob but
    // moves in display units on a slider.
    if (info.valueMapping == mappingSemitoneDeadZone)
        return WidgetScale::raw;

    return sliderScaleOf (info);
}

double clampBetweenEnds (double value, double firstEnd, double secondEnd) noexcept
{
    // std::clamp would hand NaN straight back, since every comparison with it is false.
    if (std::isnan (value))
        return firstEnd;

    return std::clamp (value, std::min (firstEnd, secondEnd), std::max (firstEnd, secondEnd));
}

//==============================================================================
double controlRawToDisplay (const A6ParameterInfo& info, int raw, double rangeStart, double rangeEnd) noexcept
{
    // The curves, the linear conversion and the centre snap below all receive this clamped value,
    // not the caller's.
    const auto r = clampRawToRow (info, raw);
    double value = info.displayMin;

    switch (measuredRowOf (info))
    {
        case MeasuredRow::filter1Frequency:  value = filter1FrequencyToDisplay (r); break;
        case MeasuredRow::filter2Frequency:  value = filter2FrequencyToDisplay (r); break;
        case MeasuredRow::tempo:             value = tempoToDisplay (r); break;
        case MeasuredRow::arpLocalBpm:       value = arpLocalBpmToDisplay (r); break;
        case MeasuredRow::arpLength:         value = arpLengthToDisplay (r); break;

        case MeasuredRow::none:
            // The first matching test wins, so a mapping with its own scale conversion overrides
            // an envelope id. A row whose raw range is empty returns displayMin at once and skips
            // the rounding, the snap and the range clamp below.
            if (hasScaleConversion (info.valueMapping))
                value = valueMappingToDisplay (info, r);
            else if (isEnvelopeTimeParameter (info.id))
                value = envelopeTimeDisplayValue (info, r);
            else if (isEnvelopeLevelParameter (info.id))
                value = envelopeLevelDisplayValue (info, r);
            else if (info.valueMapping == mappingSemitoneDeadZone)
                value = semitoneToDisplay (r);
            else if (info.valueMapping == mappingOscCentsLowerDisplay)
                value = centsToDisplay (r);
            else if (info.valueMapping == mappingOscFineLowerDisplay)
                value = fineToDisplay (r);
            else if (info.rawMax <= info.rawMin)
                return info.displayMin;
            else
                value = linearToDisplay (info, r);
            break;
    }

    // Steps are counted from zero, not from displayMin. With a step of 0.5, 3.3 gives 6.6, which
    // rounds to 7 and returns 3.5. A step of zero or less leaves the value unrounded.
    if (info.displayStep > 0.0)
        value = std::round (value / info.displayStep) * info.displayStep;

    // The snap sees the rounded value and the clamp comes last, so the result stays inside the
    // given range even where a range end is not a multiple of the step.
    value = snapDisplayValueToCentre (info, r, value);
    return clampBetweenEnds (value, rangeStart, rangeEnd);
}

int controlDisplayToRaw (const A6ParameterInfo& info, double display) noexcept
{
    int raw = info.rawMin;

    switch (measuredRowOf (info))
    {
        case MeasuredRow::filter1Frequency:  raw = filter1FrequencyFromDisplay (display); break;
        case MeasuredRow::filter2Frequency:  raw = filter2FrequencyFromDisplay (display); break;
        case MeasuredRow::tempo:             raw = tempoFromDisplay (display); break;
        case MeasuredRow::arpLocalBpm:       raw = arpLocalBpmFromDisplay (display); break;
        case MeasuredRow::arpLength:         raw = arpLengthFromDisplay (display); break;

        case MeasuredRow::none:
            // Keep these tests in the same order as in controlRawToDisplay, or a row could be
            // shown by one curve and read back by another. A switchable envelope time at or below
            // 0.0001 goes to rawMin, its off position; because the comparison is negated, NaN goes
            // there too.
            if (hasScaleConversion (info.valueMapping))
                raw = valueMappingFromDisplay (info, display);
            else if (isEnvelopeTimeParameter (info.id))
                raw = (isSwitchableEnvelopeTimeParameter (info.id) && ! (display > 0.0001))
                          ? info.rawMin
                          : envelopeTimeCurveRaw (display, 1.0, 65535.0);
            else if (isEnvelopeLevelParameter (info.id))
                raw = envelopeLevelRawFromDisplay (info, display);
            else if (info.valueMapping == mappingSemitoneDeadZone)
                raw = semitoneFromDisplay (display);
            else if (info.valueMapping == mappingOscCentsLowerDisplay)
                raw = centsFromDisplay (display);
            else if (info.valueMapping == mappingOscFineLowerDisplay)
                raw = fineFromDisplay (display);
            else
                // Either end of the display range may be the larger one: a falling range
                // (wheel bottom range, 0 down to -48) converts over its whole span.
                raw = linearFromDisplay (info, display);
            break;
    }

    // The curve functions may return a number outside this row's limits, so the clamp covers every
    // branch above.
    return clampRawToRow (info, raw);
}

juce::String formatControlDisplayValue (const A6ParameterInfo& info, double display)
{
    // Tested before the envelope times so that portamento gets its own "OFF". The negated
    // comparison also sends NaN here.
    if (isPortamentoTimeParameter (info.id) && ! (display > 0.0001))
        return "OFF";

    if (isEnvelopeTimeParameter (info.id))
        return formatEnvelopeTime (display, isSwitchableEnvelopeTimeParameter (info.id));

    // A negative decimals count is treated as 0.
    return fixedDecimalText (display, std::max (0, info.decimals));
}

juce::String controlValueText (const A6ParameterInfo& info, int raw, double rangeStart, double rangeEnd)
{
    switch (info.controlKind)
    {
        case controlContinuous:
            return formatControlDisplayValue (info, controlRawToDisplay (info, raw, rangeStart, rangeEnd));

        case controlToggle:
        case controlLatchedButton:
            // Any value other than offRaw counts as on: with offRaw 0 in a 0..127 row, 64 reads
            // "On", while -5 is clamped to 0 and reads "Off".
            return clampRawToRow (info, raw) == info.offRaw ? "Off" : "On";

        case controlEnumButtons:
        {
            // Limits the count to the size of the options array, so a wrong optionCount cannot
            // cause a read past its end. A negative count gives no options.
            const auto count = std::clamp (info.optionCount, 0, static_cast<int> (info.options.size()));

            // The raw value is compared unclamped and must match exactly; if two options share a
            // raw value, the earlier label is used.
            for (int i = 0; i < count; ++i)
                if (info.options[static_cast<size_t> (i)].raw == raw)
                    return info.options[static_cast<size_t> (i)].label;

            return "Custom";
        }

        default:
            return "Press";
    }
}

int defaultRawOfKind (const A6ParameterInfo& info) noexcept
{
    switch (info.controlKind)
    {
        // The count is checked first because the first array slot holds a real option only when
        // there is at least one.
        case controlEnumButtons:      return info.optionCount > 0 ? info.options[0].raw : info.offRaw;
        case controlMomentaryButton:  return info.onRaw;
        default:                      return info.offRaw;
    }
}

double initialDisplayValue (const A6ParameterInfo& info, double squareWidthCentre) noexcept
{
    // Both comparisons are strict and expect a rising range. A range of 0 down to -48 fails them
    // and starts at its displayMin, 0.
    if (info.displayMin < 0.0 && 0.0 < info.displayMax)
        return 0.0;

    // Only an exact 0..100 range qualifies; 0..99 would fall through and start at 0.
    if (info.displayMin == 0.0 && info.displayMax == 100.0)
        return isOscPwmParameterId (info.id) ? squareWidthCentre : 50.0;

    return info.displayMin;
}

int nextCycleRaw (int raw) noexcept
{
    if (raw == 1)
        return 2;

    return raw == 2 ? 0 : 1;
}

int postFilterSourceBits (int raw) noexcept
{
    return rawToEighths (raw);
}

// The raw value is first reduced to its combination, so a value between two steps still leads to
// an exact multiple of 585. Combination 3 leads to 4 * 585 = 2340, and 7 wraps to 0.
int nextPostFilterSourceRaw (int raw) noexcept
{
    // The eight combinations sit 4095 / 7 = 585 raw steps apart.
    return ((postFilterSourceBits (raw) + 1) % 8) * 585;
}

//==============================================================================
CustomRangeCheck checkCustomRange (const A6ParameterInfo& info, std::optional<double> minimum,
                                   std::optional<double> maximum, int curve)
{
    CustomRangeCheck result;

    if (! minimum && ! maximum && curve == 0)
    {
        result.clears = true;
        return result;
    }

    // The tolerance grows with the span but has a floor: a span of 5000 gives 0.000005, while a
    // span of 48 would give less than the floor and uses 0.0000001.
    const auto tolerance = std::max (std::abs (info.displayMax - info.displayMin) * 1.0e-9, 1.0e-7);

    // Bounds at the normal ends are dropped before validation, so typing the full range is the
    // same as leaving the fields empty. A NaN bound fails this comparison and stays, to be
    // rejected below.
    if (minimum && std::abs (*minimum - info.displayMin) <= tolerance)
        minimum.reset();

    if (maximum && std::abs (*maximum - info.displayMax) <= tolerance)
        maximum.reset();

    // Repeats the first test because both bounds may just have been dropped. With a non-zero curve
    // the check continues, and a curve without bounds is accepted.
    if (! minimum && ! maximum && curve == 0)
    {
        result.clears = true;
        return result;
    }

    // Compared along the knob's travel: on a falling range the start is the larger number.
    const auto sign = hasFallingDisplayRange (info) ? -1.0 : 1.0;
    // On a range of 0 down to -48 the sign is -1, so -12 lies at position 12, between 0 and 48.
    // The comparisons below then work for both directions.
    const auto position = [sign] (double display) { return sign * display; };
    const auto outsideNormal = [&] (double value)
    {
        // Finiteness has to be tested by itself, because NaN would pass both order comparisons.
        return ! std::isfinite (value) || position (value) < position (info.displayMin)
               || position (value) > position (info.displayMax);
    };

    if (minimum && outsideNormal (*minimum))
    {
        result.error = "Minimum must be within the normal range.";
        return result;
    }

    if (maximum && outsideNormal (*maximum))
    {
        result.error = "Maximum must be within the normal range.";
        return result;
    }

    // A missing bound stands for the normal end, so a single custom bound is still checked against
    // the opposite end.
    const auto lo = minimum.value_or (info.displayMin);
    const auto hi = maximum.value_or (info.displayMax);

    if (position (lo) >= position (hi))
    {
        result.error = "Minimum must be less than maximum.";
        return result;
    }

    // Two different display values can convert to the same raw value, which would leave the knob
    // nothing to travel over. The test relies on raw rising from displayMin to displayMax, on
    // falling ranges too.
    if (controlDisplayToRaw (info, lo) >= controlDisplayToRaw (info, hi))
    {
        result.error = "Custom range must contain at least two parameter values.";
        return result;
    }

    // Stores the optionals rather than lo and hi, so a dropped bound stays absent in the result.
    result.minimum = minimum;
    result.maximum = maximum;
    return result;
}

juce::String rangePopupNumberText (const A6ParameterInfo& info, double display)
{
    // The factor turns 500 units into 1 second, shown as "1.000".
    if (usesEnvelopeTimeScale (info))
        return fixedDecimalText (display * secondsPerTimeUnit, 3);

    return fixedDecimalText (display, std::clamp (info.decimals, 0, 6));
}

double rangePopupNumberToDisplay (const A6ParameterInfo& info, double typed) noexcept
{
    // The inverse of the factor in rangePopupNumberText: 1.5 typed as seconds becomes 750 units.
    return usesEnvelopeTimeScale (info) ? typed / secondsPerTimeUnit : typed;
}

std::optional<double> parseDisplayNumber (const juce::String& text)
{
    auto trimmed = text.trim();

    // The second trim handles a space before the sign: "50 %" becomes "50 " and then "50".
    if (trimmed.endsWithChar ('%'))
        trimmed = trimmed.dropLastCharacters (1).trim();

    if (trimmed.isEmpty())
        return std::nullopt;

    // getDoubleValue gives 0 for text that is not a number, so without this test a word such as
    // "abc" would be accepted as 0.
    const auto first = trimmed[0];

    if (! (juce::CharacterFunctions::isDigit (first) || first == '+' || first == '-' || first == '.'))
        return std::nullopt;

    const auto value = trimmed.getDoubleValue();

    // Rejects numbers too large for a double, which are read as infinity.
    if (! std::isfinite (value))
        return std::nullopt;

    return value;
}
