/*
 * Picks a scale for each effect parameter and converts between stored bytes, 12-bit control values
 * of 0..4095 and the steps or units shown. A label, algorithm and NRPN lead to a scale id, and the
 * id selects how a byte becomes a control value; the step functions then turn that value into a
 * displayed number. The two directions depend on matching constants, such as the 40 in both
 * scaledStepToControlValue's calls and effectPercentStep, so they have to change together. The ids
 * are plain texts that must be spelled alike wherever they are compared.
 */
#include "effects/DigitalEffectScales.h"

#include "device/Rounding.h"
#include "editor/SharedHelpers.h"
#include "effects/DigitalEffectLabels.h"

#include <algorithm>

namespace
{
constexpr int clampValue (int value) noexcept
{
    return value < 0 ? 0 : (value > 4095 ? 4095 : value);
}

bool isIn (int value, std::initializer_list<int> candidates) noexcept
{
    return std::find (candidates.begin(), candidates.end(), value) != candidates.end();
}

/** The scale rules, first match wins. L is the normalised label. */
const char* scaleIdFor (int a, const juce::String& L, int n)
{
    // DECAY needs the algorithm and the NRPN as well as the label. A combination not listed here
    // matches none of the later rules either and ends with the empty id, for which
    // effectByteToControlValue returns no value.
    if (L == "DECAY")
    {
        if (n == 3609)
        {
            switch (a)
            {
                case 0:  return "large-hall-decay";
                case 1:  return "hall-reverb-decay";
                case 5:  return "ambience-decay";
                case 6:  return "large-plate-decay";
                case 7:  return "plate-decay";
                case 10: return "plate-decay";
                default: break;
            }
        }

        // Algorithms 8, 9 and 10 have a DECAY at both 3609 and 3621, told apart by the NRPN: 8
        // uses room then hall, 9 room then plate, and 10 plate then hall.
        if (a == 9 && n == 3621)
            return "plate-decay";

        if ((a == 8 || a == 10) && n == 3621)
            return "hall-reverb-decay";

        if (n == 3609 && isIn (a, { 2, 3, 4, 8, 9, 23, 25, 26, 27, 28 }))
            return "room-family-decay";

        if ((a == 20 && n == 3615) || (isIn (a, { 21, 22, 24 }) && n == 3627))
            return "room-family-decay";
    }

    if (a == 19)
    {
        if (L.endsWith ("SEMI"))   return "bipolar-12";
        if (L.endsWith ("FINE"))   return "bipolar-50";
        if (L.endsWith ("LEVEL"))  return "positive-99";
    }

    if (a == 11 && L == "TIME")                                          return "time-100-600ms";
    if (L == "100MS")                                                    return a == 12 ? "positive-54" : "positive-24";
    if (L == "10MS" || L == "1MS")                                       return "positive-9";
    if (a == 14 && isOneOf (L, { "1TIME", "2TIME", "3TIME", "4TIME", "5TIME" })) return "time-0-250ms";
    // The exact PAN must be caught before the suffix rule further down, which gives labels such as
    // 1PAN the scale bipolar-50. Neither config-pan nor the SEND id has a branch in
    // effectByteToControlValue, so their stored bytes yield no value.
    if (L == "PAN")                                                      return "config-pan";
    if (L == "SEND")                                                     return "unipolar-percent-0.00-100.00-reused";
    if (L.contains ("OUT"))                                              return "digital-fx-out-0.00-100.00-whole-number-captured";

    if (a == 14)
    {
        // MFDBK also ends in FDBK, so it is tested first, and both tests precede the general
        // bipolar-99 rule.
        if (L == "MFDBK")          return "percent-0-100";
        if (L.endsWith ("FDBK"))   return "positive-99";
    }

    if (L.endsWith ("FDBK"))                                             return "bipolar-99";
    if (L.endsWith ("RATE") || L == "TREMR" || L == "PANR")              return "rate-0-6.470hz";

    // In these four algorithms LOCUT and HICUT take the opposite ends from the general rules
    // below, so this block has to run before them.
    if (isIn (a, { 12, 15, 21, 28 }))
    {
        if (L == "LOCUT")  return "frequency-top-off";
        if (L == "HICUT")  return "frequency-bottom-off";
    }

    if (isOneOf (L, { "BASSF", "BFREQ", "LPF", "HICUT", "FBLPF", "CFBLPF", "RLPF", "CLPF" }))
        return "frequency-top-off";

    if (L == "HDAMP")                                                    return a == 6 ? "frequency-bottom-off" : "frequency-top-off";
    if (isOneOf (L, { "HPF", "LOCUT", "LDAMP", "FBHPF", "CFBHPF" }))     return "frequency-bottom-off";

    if (L == "PDTIME")
        return a == 1 ? "time-0-500ms-fine-capture-required" : ((a == 4 || a == 5) ? "time-0-500ms" : "time-0-250ms");

    if (L.endsWith ("PDTIM") || isOneOf (L, { "PDLYL", "PDLYR", "LPDLY", "RPDLY", "LPDTIM", "RPDTIM" }))
        return "time-0-250ms";

    if (a == 1 && L == "SPREAD")                                         return "time-0-500ms-fine-capture-required";
    if (isOneOf (L, { "HOLD", "SPREAD", "DELAY" }))                      return "time-0-500ms";
    if (L == "RELEAS")                                                   return isIn (a, { 16, 23, 24, 27 }) ? "positive-255" : "time-0-500ms";
    if (isOneOf (L, { "BOOST", "LSHELF", "ATTACK" }))                    return "positive-255";
    // Must stay above the DEPTH suffix rule, which would give algorithms 22 and 26 time-0-250ms.
    if ((L == "LDEPTH" || L == "RDEPTH") && (a == 22 || a == 26))        return "positive-255";
    if (L == "SHAPE")                                                    return "positive-4";
    if (L.endsWith ("LEVEL"))                                            return a == 1 ? "percent-0-100" : "positive-99";
    if (L == "SWIRL")                                                    return a == 5 ? "positive-99" : "positive-50";

    if (L == "GATE")
        return a == 2 ? "percent-0-100" : ((a == 20 || a == 22) ? "gated-time-0-500ms" : "gated-percent-0-100");

    if (L.endsWith ("DEPTH"))                                            return a > 7 ? "time-0-250ms" : "percent-0-100";

    if (L == "WIDTH")
        return a == 2 ? "stereo-room-width-0-100-captured" : (a == 17 ? "bipolar-99" : "positive-99");

    if (L.endsWith ("PAN"))                                              return "bipolar-50";
    if (L == "HIROT")                                                    return "time-0-250ms";
    // Algorithm 27 is left out so that its TRIG falls through to the two-way selector below.
    if (L == "TRIG" && a != 27)                                          return "text-selector-4";

    if (isOneOf (L, { "DIR", "MOTOR", "SPEED", "THRU0", "TRIG" }) || L.endsWith ("WAVE"))
        return "text-selector-2";

    if (isOneOf (L, { "BLEND", "DENS", "DIFF", "PDMIX", "MIX", "MIX1", "MIX2", "TREMD", "PAND" }))
        return "percent-0-100";

    return "";
}

double decayEntry (const std::array<double, effectDecayTableSize>& table, int value) noexcept
{
    // The step is 0..100, so a decay table needs 101 entries.
    return table[static_cast<size_t> (effectPercentStep (value))];
}
} // namespace

juce::String effectScaleIdFor (int algorithm, const juce::String& label, int nrpn)
{
    // Expects the short spelling of the parameter table, not the text from expandEffectLabel:
    // PDTIME finds a time scale, while PRE-DELAY normalises to PREDELAY and finds none.
    return scaleIdFor (algorithm, normalizeEffectLabel (label), nrpn);
}

std::optional<int> effectByteToControlValue (const juce::String& scaleId, int storedByte)
{
    const auto& id = scaleId;

    // These scales use the whole byte. Byte 200 becomes 3200, and effectByteStep shifts it back to
    // 200.
    if (isOneOf (id, { "frequency-bottom-off", "frequency-top-off", "positive-255", "rate-0-6.470hz", "time-0-250ms",
                       "time-0-500ms-fine-capture-required" }))
        return byteStepToControlValue (storedByte);

    // Byte 61 becomes 2440, which effectPercentStep divides back to 61; bytes above 100 give 4000.
    if (isOneOf (id, { "ambience-decay", "digital-fx-out-0.00-100.00-whole-number-captured", "gated-percent-0-100",
                       "hall-reverb-decay", "large-hall-decay", "percent-0-100", "plate-decay", "room-family-decay",
                       "stereo-room-width-0-100-captured", "time-100-600ms", "large-plate-decay" }))
        return scaledStepToControlValue (storedByte, 100, 40);

    // Each multiplier is the divisor of the matching step function: 820 in effectStep4, 81 in
    // effectStep50, 75 in effectStep54, 164 in effectStep24 and 410 in effectStep9.
    if (id == "positive-4")                                     return scaledStepToControlValue (storedByte, 4, 820);
    if (isOneOf (id, { "positive-50", "time-0-500ms", "gated-time-0-500ms" }))
        return scaledStepToControlValue (storedByte, 50, 81);
    if (id == "positive-54")                                    return scaledStepToControlValue (storedByte, 54, 75);
    if (id == "positive-24")                                    return scaledStepToControlValue (storedByte, 24, 164);
    if (id == "positive-9")                                     return scaledStepToControlValue (storedByte, 9, 410);
    // From here on the argument is a number of steps, not the last step, so 100 means 0..99 and
    // 199 covers -99..99.
    if (id == "positive-99")                                    return stepIndexToControlValue (storedByte, 100);
    if (id == "bipolar-12")                                     return stepIndexToControlValue (storedByte, 25);
    if (id == "bipolar-50")                                     return stepIndexToControlValue (storedByte, 101);
    if (id == "bipolar-99")                                     return stepIndexToControlValue (storedByte, 199);
    if (id == "text-selector-2")                                return stepIndexToControlValue (storedByte, 2);
    if (id == "text-selector-4")                                return stepIndexToControlValue (storedByte, 4);

    return std::nullopt;
}

std::optional<int> storedEffectByteToControlValue (const juce::String& scaleId, int storedByte)
{
    // The general conversion would give 50 * 40 = 2000 for this byte.
    if (scaleId == "large-plate-decay" && storedByte == 50)
        return 2760;

    return effectByteToControlValue (scaleId, storedByte);
}

std::optional<int> capturedHallDecayValue (int storedByte)
{
    return storedByte == 61 ? std::optional<int> (2520) : std::nullopt;
}

std::optional<double> capturedLargePlateDecaySeconds (int storedByte)
{
    return storedByte == 50 ? std::optional<double> (1.467) : std::nullopt;
}

// Keyed to the same byte as capturedHallDecayValue, so the control value and the seconds must be
// changed as a pair.
std::optional<double> capturedHallDecaySeconds (int storedByte)
{
    return storedByte == 61 ? std::optional<double> (4.856) : std::nullopt;
}

std::optional<int> capturedEffectValueOverride (int algorithm, const juce::String& label, int nrpn, int storedByte)
{
    struct CapturedValue
    {
        int algorithm;
        const char* label;
        int nrpn;
        int storedByte;
        int value;
    };

    // Labels must be stored in normalised form, upper case without blanks or hyphens, because they
    // are compared with the normalised argument. Algorithm 28's PDTIME at byte 50 would scale to
    // 800; its entry makes it 1600.
    static constexpr CapturedValue capturedValues[] {
        { 23, "FDBK", 3623, 20, 433 },
        { 23, "FBHPF", 3630, 9, 0 },
        { 28, "PDTIME", 3612, 50, 1600 },
        { 28, "PDMIX", 3613, 50, 400 },
        { 28, "DENS", 3615, 0, 2000 },
        { 28, "DIFF", 3616, 0, 2000 },
        { 28, "HOLD", 3619, 80, 0 },
        { 28, "RELEAS", 3620, 100, 0 },
    };

    const auto normalized = normalizeEffectLabel (label);

    for (const auto& captured : capturedValues)
        if (captured.algorithm == algorithm && normalized == captured.label && captured.nrpn == nrpn
            && captured.storedByte == storedByte)
            return captured.value;

    return std::nullopt;
}

juce::String effectDirectionText (int value)
{
    return clampValue (value) >= 2048 ? "FORWARD" : "REVERSE";
}

//==============================================================================
int effectByteStep (int value) noexcept        { return clampValue (value) >> 4; }
// The limit matters at the top of the range, where 4095 / 40 is 102 and has to stay at step 100.
int effectPercentStep (int value) noexcept     { return std::min (clampValue (value) / 40, 100); }
int effectStep99 (int value) noexcept          { return std::min (clampValue (value) * 100 / 4096, 99); }
int effectStep50 (int value) noexcept          { return std::min (clampValue (value) / 81, 50); }
int effectStep54 (int value) noexcept          { return std::min (clampValue (value) / 75, 54); }
int effectStep24 (int value) noexcept          { return std::min (clampValue (value) / 164, 24); }
int effectStep9 (int value) noexcept           { return std::min (clampValue (value) / 410, 9); }
int effectStep4 (int value) noexcept           { return std::min (clampValue (value) / 820, 4); }
// Counts steps from 0 and then shifts them: 0 gives -99, 2048 gives 0 and 4095 gives 99.
int effectBipolar99 (int value) noexcept       { return std::min (clampValue (value) * 199 / 4096, 198) - 99; }
int effectBipolar50 (int value) noexcept       { return std::min (clampValue (value) * 101 / 4096, 100) - 50; }
int effectBipolar12 (int value) noexcept       { return std::min (clampValue (value) * 25 / 4096, 24) - 12; }
int effectTime250Ms (int value) noexcept       { return std::min (effectByteStep (value), 250); }
int effectTime500MsFine (int value) noexcept   { return 2 * effectTime250Ms (value); }
int effectTime500Ms (int value) noexcept       { return 10 * effectStep50 (value); }
// Step 0 gives 5 * 20 = 100 ms and step 100 gives 5 * 120 = 600 ms.
int effectTime100To600Ms (int value) noexcept  { return 5 * (effectPercentStep (value) + 20); }

double effectRateHz (int value) noexcept
{
    // 4080 is the value of byte 255, where the product would be 6.477 instead of 6.47.
    return clampValue (value) >= 4080 ? 6.47 : effectByteStep (value) * 0.0254;
}

double effectFrequencyKilohertz (int value, bool bottomOff) noexcept
{
    const auto step = effectByteStep (value);
    // With the off position at the bottom, step 0 is off and step 1 reads entry 0; otherwise the
    // step is the index. The off step still returns a table entry, so callers need
    // isEffectFrequencyOff to tell it apart.
    const auto index = bottomOff ? std::max (step - 1, 0) : std::min (step, effectFrequencyTableSize - 1);
    return effectFrequencyTable[static_cast<size_t> (index)];
}

bool isEffectFrequencyOff (int value, bool bottomOff) noexcept
{
    return effectByteStep (value) == (bottomOff ? 0 : 255);
}

double largeHallDecaySeconds (int value) noexcept   { return decayEntry (largeHallDecayTable, value); }
double hallReverbDecaySeconds (int value) noexcept  { return decayEntry (hallReverbDecayTable, value); }
double roomFamilyDecaySeconds (int value) noexcept  { return decayEntry (roomFamilyDecayTable, value); }
double ambienceDecaySeconds (int value) noexcept    { return decayEntry (ambienceDecayTable, value); }
double plateDecaySeconds (int value) noexcept       { return decayEntry (plateDecayTable, value); }
double largePlateDecaySeconds (int value) noexcept  { return decayEntry (largePlateDecayTable, value); }

double effectSignedPercent (int value) noexcept
{
    const auto v = clampValue (value);

    // The formula reaches just 99.95 at 4095, so full scale is set directly; 0 gives -100 and 2048
    // gives 0.
    if (v == 4095)
        return 100.0;

    return static_cast<double> (divideRoundingHalfAway (static_cast<int64_t> (v - 2048) * 10000, 2048)) / 100.0;
}

int effectOptionIndex (int value, int count) noexcept
{
    if (count <= 1)
        return 0;

    // With 4 options, 1023 is still option 0 and 1024 is option 1.
    return std::min (count * clampValue (value) / 4096, count - 1);
}

int effectOptionRaw (int index, int count) noexcept
{
    if (count <= 1 || index <= 0)
        return 0;

    const auto i = std::min (index, count - 1);
    return (i * 4095 + count - 1) / count;
}

int effectPercentToRaw (double percent) noexcept
{
    // Uses the 40 per step that effectPercentStep divides by, so 100 percent becomes 4000, not
    // 4095.
    return std::clamp (roundHalfAwayToInt (percent), 0, 100) * 40;
}

int clampEffectByte (int storedByte) noexcept
{
    return std::clamp (storedByte, 0, 255);
}

int byteStepToControlValue (int storedByte) noexcept
{
    return clampEffectByte (storedByte) * 16;
}

int scaledStepToControlValue (int storedByte, int lastStep, int multiplier) noexcept
{
    return std::min (clampEffectByte (storedByte), lastStep) * multiplier;
}

int stepIndexToControlValue (int storedByte, int stepCount) noexcept
{
    if (stepCount <= 1)
        return 0;

    const auto step = std::min (clampEffectByte (storedByte), stepCount - 1);
    // Rounds up because the reading functions truncate: step 20 of 100 gives 820, which
    // effectStep99 reads as 20, whereas 819 would read as 19.
    return step == 0 ? 0 : (step * 4096 + stepCount - 1) / stepCount;
}
