#include "parameters/ParameterTexts.h"

#include "device/LfoTables.h"
#include "device/MeasuredCurves.h"
#include "parameters/ModulationNames.h"
#include "device/Rounding.h"
#include "device/ValueMapping.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr int rawTop = 4095;

constexpr NamedChoice nzextSourceChoices[] {
    { 0, "WHITE NOISE" }, { 1026, "PINK NOISE" }, { 2052, "RED NOISE" }, { 3075, "OSC 1" }
};

constexpr NamedChoice lfoShapeChoices[] {
    { 0, "SQUARE" }, { 800, "SAW" }, { 1600, "TRIANGLE" }, { 2400, "SINE" }, { 3200, "RANDOM" }, { 4095, "NOISE" }
};

constexpr NamedChoice lfoPolarityChoices[] {
    { 0, "NEGATIVE" }, { 2050, "BI-POLARIZED" }, { 4095, "POSITIVE" }
};

constexpr NamedChoice lfoSyncSourceChoices[] {
    { 0, "LOCAL LFO CLOCK" }, { 2050, "A6 GLOBAL CLOCK" }, { 4095, "MIDI CLOCK" }
};

constexpr NamedChoice sampleHoldSyncSourceChoices[] {
    { 0, "LOCAL S&H CLOCK" }, { 2050, "A6 GLOBAL CLOCK" }, { 4095, "MIDI CLOCK" }
};

constexpr NamedChoice envelopeTriggerModeChoices[] {
    { 0, "NORMAL 1" }, { 700, "NORMAL 2" }, { 1400, "FREERUN" }, { 2100, "FR-SUSTAIN" },
    { 2800, "SUS-REL" }, { 3500, "MOD TRIG" }, { 4095, "MOD TRIG GATE" }
};

// The A6 names SUSTAIN at two positions; both stay so that either raw value reads SUSTAIN.
constexpr NamedChoice envelopeLoopStartChoices[] {
    { 0, "DELAY" }, { 829, "ATTACK" }, { 1638, "DECAY 1" }, { 2723, "DECAY 2" }, { 3276, "SUSTAIN" }, { 4095, "SUSTAIN" }
};

constexpr NamedChoice envelopeLoopEndChoices[] {
    { 0, "ATTACK" }, { 822, "DECAY 1" }, { 1641, "DECAY 2" }, { 2458, "SUSTAIN" }, { 3265, "RELEASE 1" }, { 4095, "RELEASE 2" }
};

constexpr NamedChoice envelopeLoopTypeChoices[] {
    { 0, "FORWARD" }, { 1368, "REVERSE" }, { 2673, "ROCK N' ROLL" }
};

constexpr NamedChoice envelopeResetChoices[] {
    { 0, "NORMAL" }, { 1333, "LEGATO" }, { 2666, "REASSIGN" }, { 4095, "ANALOG" }
};

constexpr const char* postFilterSourceNames[] {
    "OFF", "OSC 1", "OSC 2", "OSC 1 + OSC 2", "RING MOD", "OSC 1 + RING MOD", "OSC 2 + RING MOD",
    "OSC 1 + OSC 2 + RING MOD"
};

constexpr const char* noteNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

constexpr const char* sectionPrefixes[] {
    "OSC 1 ", "OSC1 ", "OSC 2 ", "OSC2 ", "FILTER 1 ", "FILTER1 ", "FILTER 2 ", "FILTER2 ",
    "ENV 1 ", "ENV1 ", "ENV 2 ", "ENV2 ", "ENV 3 ", "ENV3 "
};

juce::String keyOf (const juce::String& id)
{
    return id.fromFirstOccurrenceOf (".", false, false);
}

juce::String roundedIntegerText (double value)
{
    return juce::String (roundHalfAwayToInt (value));
}

juce::String lfoDelayText (const A6ParameterInfo& info, int raw)
{
    const auto x = parameterDisplayValue (info, raw);

    if (! (x > 0.0001))
        return "OFF";

    const auto seconds = std::clamp (roundHalfAwayToInt (x), 1, 65535) * 0.002;

    if (seconds < 1.0)
        return juce::String (roundHalfAwayToInt (seconds * 1000.0)) + " M";

    return juce::String (seconds, 2) + " S";
}

juce::String loopCountText (const A6ParameterInfo& info, int raw)
{
    double n = raw;

    if (info.rawMax - info.rawMin >= 1)
        n = info.displayMin + static_cast<double> (raw - info.rawMin) / (info.rawMax - info.rawMin)
                                  * (info.displayMax - info.displayMin);

    const auto count = roundHalfAwayToInt (n);

    if (count <= 0)
        return "OFF";

    if (count == 241)
        return "SUSTAIN";

    if (count >= 242)
        return "INFINITE";

    return juce::String (count);
}

juce::String keyNameText (int raw)
{
    const auto note = std::clamp (raw, 0, 127);
    const auto octave = note / 12 - 1;
    return juce::String (noteNames[note % 12]) + (octave < 0 ? " " : "") + juce::String (octave);
}

juce::String lfoValueText (const A6ParameterInfo& info, const juce::String& key, int raw)
{
    if (key == "shape")        return nearestChoiceLabel (raw, lfoShapeChoices);
    if (key == "polarity")     return nearestChoiceLabel (raw, lfoPolarityChoices);
    if (key == "syncsource")   return nearestChoiceLabel (raw, lfoSyncSourceChoices);
    if (key == "triggertype")  return nearestChoiceLabel (raw, triggerTypeChoices);
    if (key == "periodsize")   return periodSizeSteps[static_cast<size_t> (nearestPeriodSizeStep (raw))].text;
    if (key == "triggersource") return modSourceNameForRaw (raw);
    if (key == "startson")     return raw > 2047 ? "VOX" : "TRIGGER";
    if (key == "delay")        return lfoDelayText (info, raw);
    return {};
}

juce::String sampleHoldValueText (const juce::String& key, int raw)
{
    if (key == "samplesource" || key == "triggersource") return modSourceNameForRaw (raw);
    if (key == "triggertype")  return nearestChoiceLabel (raw, triggerTypeChoices);
    if (key == "syncsource")   return nearestChoiceLabel (raw, sampleHoldSyncSourceChoices);
    if (key == "periodsize")   return periodSizeSteps[static_cast<size_t> (nearestPeriodSizeStep (raw))].text;
    return {};
}

juce::String envelopeSettingText (const A6ParameterInfo& info, const juce::String& key, int raw)
{
    if (key == "shape" || key == "smoothslope") return nearestChoiceLabel (raw, curveShapeChoices);
    if (key == "polarity")        return raw < 2048 ? "NEGATIVE" : "POSITIVE";
    if (key == "triggersource")   return modSourceNameForRaw (raw);
    if (key == "triggerpolarity") return nearestChoiceLabel (raw, triggerTypeChoices);
    if (key == "triggermode")     return nearestChoiceLabel (raw, envelopeTriggerModeChoices);
    if (key == "loopstart")       return nearestChoiceLabel (raw, envelopeLoopStartChoices);
    if (key == "loopend")         return nearestChoiceLabel (raw, envelopeLoopEndChoices);
    if (key == "looptype")        return nearestChoiceLabel (raw, envelopeLoopTypeChoices);
    if (key == "reset")           return nearestChoiceLabel (raw, envelopeResetChoices);
    if (key == "trigselect")      return raw < 2048 ? "TRIGGER" : "RE-TRIGGER";
    if (key == "loopcount")       return loopCountText (info, raw);
    if (key == "keybase")         return keyNameText (raw);
    return {};
}

bool isPortamentoTimeId (const juce::String& id)
{
    return id == "performance.portamento.time" || id == "performance.lowerportamento.time";
}
} // namespace

constexpr NamedChoice curveShapeChoices[9] {
    { 0, "LINEAR" }, { 457, "EXP 1" }, { 913, "EXP 2" }, { 1367, "EXP 3" }, { 1820, "LOG 1" },
    { 2276, "LOG 2" }, { 2732, "LOG 3" }, { 3187, "S-CURVE 1" }, { 3641, "S-CURVE 2" }
};

constexpr NamedChoice triggerTypeChoices[6] {
    { 0, "NEGATIVE" }, { 800, "BI-POLAR" }, { 1600, "POSITIVE" },
    { 2500, "ABSOLUTE NEGATIVE" }, { 3200, "ABSOLUTE BI-POLAR" }, { 4095, "ABSOLUTE POSITIVE" }
};

//==============================================================================
int nearestChoiceIndex (int raw, const NamedChoice* choices, size_t count) noexcept
{
    size_t best = 0;
    int64_t bestDistance = -1;

    for (size_t i = 0; i < count; ++i)
    {
        const auto distance = std::abs (static_cast<int64_t> (raw) - choices[i].raw);

        if (bestDistance < 0 || distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }

    return static_cast<int> (best);
}

int nearestPeriodSizeIndex (int raw) noexcept
{
    return nearestPeriodSizeStep (raw);
}

int envelopeIndexOfId (const juce::String& id)
{
    if (id.startsWith ("env1.")) return 1;
    if (id.startsWith ("env2.")) return 2;
    if (id.startsWith ("env3.")) return 3;
    return 0;
}

juce::String fixedDecimalText (double value, int decimals)
{
    if (std::isnan (value))
        value = 0.0;

    if (std::abs (value) < 0.5 * std::pow (10.0, -decimals))
        value = 0.0;

    if (decimals <= 0)
        return roundedIntegerText (value);

    return juce::String (value, decimals);
}

double snapDisplayValueToCentre (const A6ParameterInfo& info, int raw, double display)
{
    if (info.valueMapping != mappingLinear || info.rawMax <= info.rawMin)
        return display;

    const auto r = std::clamp (raw, info.rawMin, info.rawMax);

    if (std::abs (2 * static_cast<int64_t> (r) - info.rawMin - info.rawMax) > 1)
        return display;

    const auto centre = (info.displayMin + info.displayMax) / 2.0;

    if (info.displayStep > 0.0)
    {
        const auto steps = (centre - info.displayMin) / info.displayStep;

        if (std::abs (steps - std::round (steps)) >= 1.0e-6)
            return display;
    }

    if (std::abs (display - centre) > std::max (1.0e-6, 2.0 * info.displayStep))
        return display;

    return centre;
}

//==============================================================================
juce::String specialParameterValueText (const A6ParameterInfo& info, int raw)
{
    const juce::String id (info.id);

    if (id == "osc.nzext.source")
        return nearestChoiceLabel (raw, nzextSourceChoices);

    if (id == "postfilter.noiseext")
    {
        const auto index = roundHalfAwayToInt (std::clamp (raw, 0, rawTop) * 7.0 / rawTop);
        return postFilterSourceNames[std::clamp (index, 0, 7)];
    }

    const auto key = keyOf (id);

    if (id.startsWith ("lfo1.") || id.startsWith ("lfo2.") || id.startsWith ("lfo3."))
        return lfoValueText (info, key, raw);

    if (id.startsWith ("sh."))
        return sampleHoldValueText (key, raw);

    if (id.startsWith ("env1.") || id.startsWith ("env2.") || id.startsWith ("env3."))
    {
        const auto text = envelopeValueText (info, key, raw);
        return text.isNotEmpty() ? text : envelopeSettingText (info, key, raw);
    }

    return {};
}

juce::String envelopeValueText (const A6ParameterInfo& info, const juce::String& key, int raw)
{
    const auto isOneOf = [&key] (std::initializer_list<const char*> keys)
    {
        return std::any_of (keys.begin(), keys.end(), [&key] (const char* k) { return key == k; });
    };

    if (isOneOf ({ "delaytime", "decay1time", "decay2time", "release1time" }))
        return formatEnvelopeTime (parameterDisplayValue (info, raw), true);

    if (isOneOf ({ "attacktime", "release2time", "smoothtime" }))
        return formatEnvelopeTime (parameterDisplayValue (info, raw), false);

    if (isOneOf ({ "attacklevel", "decay2level", "sustainlevel", "release2level", "offsetlevel",
                   "keytrack", "leveltrack", "velocitymod", "releasemod" }))
        return fixedDecimalText (parameterDisplayValue (info, raw), info.decimals);

    return {};
}

double parameterDisplayValue (const A6ParameterInfo& info, int raw)
{
    const juce::String id (info.id);

    if (isEnvelopeTimeParameter (info.id))
        return envelopeTimeDisplayValue (info, raw);

    if ((info.valueMapping >= mappingUnipolarPercent && info.valueMapping <= mappingEnv3AttackLevel)
        || info.valueMapping == mappingFilterResonance)
        return valueMappingToDisplay (info, raw);

    if (id.startsWith ("env") && id.endsWith ("level"))
        return envelopeLevelDisplayValue (info, raw);

    switch (info.valueMapping)
    {
        case mappingSemitoneDeadZone:      return semitoneToDisplay (raw);
        case mappingOscCentsLowerDisplay:  return centsToDisplay (raw);
        case mappingOscFineLowerDisplay:   return fineToDisplay (raw);
        default:                           break;
    }

    const auto r = std::clamp (raw, info.rawMin, info.rawMax);

    if (info.rawMax - info.rawMin < 1)
        return info.displayMin;

    auto value = info.displayMin + static_cast<double> (r - info.rawMin) / (info.rawMax - info.rawMin)
                                       * (info.displayMax - info.displayMin);

    if (info.displayStep > 0.0)
        value = std::round (value / info.displayStep) * info.displayStep;

    return snapDisplayValueToCentre (info, r, value);
}

juce::String genericParameterValueText (const A6ParameterInfo& info, int raw)
{
    switch (info.controlKind)
    {
        case controlToggle:
        case controlLatchedButton:
            return std::clamp (raw, info.rawMin, std::max (info.rawMin, info.rawMax)) == info.offRaw ? "OFF" : "ON";

        case controlEnumButtons:
        {
            const auto count = std::clamp (info.optionCount, 0, static_cast<int32_t> (info.options.size()));

            for (int i = 0; i < count; ++i)
                if (info.options[static_cast<size_t> (i)].raw == raw)
                    return juce::String (info.options[static_cast<size_t> (i)].label).toUpperCase();

            return "CUSTOM";
        }

        case controlMomentaryButton:
            return "PRESS";

        default:
            break;
    }

    const juce::String id (info.id);

    if (isPortamentoTimeId (id) && raw <= info.rawMin)
        return "OFF";

    const auto x = parameterDisplayValue (info, raw);

    if (isEnvelopeTimeParameter (info.id))
        return formatEnvelopeTime (x, isSwitchableEnvelopeTimeParameter (info.id));

    return fixedDecimalText (x, info.decimals);
}

juce::String composeParameterValueText (const A6ParameterInfo& info, int raw, const juce::String& controlText)
{
    const auto special = specialParameterValueText (info, raw);

    if (special.isNotEmpty())
        return special.toUpperCase();

    const auto text = controlText.isNotEmpty() ? controlText : genericParameterValueText (info, raw);
    return text.toUpperCase();
}

juce::String rawValueText (int raw, int rawMinimum, int rawMaximum)
{
    auto text = "RAW VALUE: " + juce::String (raw);

    if (static_cast<int64_t> (rawMaximum) - rawMinimum > 0)
    {
        const auto percent = (static_cast<double> (raw) - rawMinimum) * 100.0
                             / (static_cast<double> (rawMaximum) - rawMinimum);
        text << " (" << std::clamp (roundHalfAwayToInt (percent), 0, 100) << "%)";
    }

    return text;
}

juce::String rangeValueText (const A6ParameterInfo& info, double displayValue)
{
    if (isPortamentoTimeId (info.id) && ! (displayValue > 0.0001))
        return "OFF";

    if (isEnvelopeTimeParameter (info.id))
        return formatEnvelopeTime (displayValue, isSwitchableEnvelopeTimeParameter (info.id));

    return fixedDecimalText (displayValue, std::min (info.decimals, 4));
}

juce::String parameterNrpnText (const A6ParameterInfo& info)
{
    if (juce::String (info.id) == "postfilter.noiseext")
        return "NRPN 2610 / 2611 / 2612";

    if (info.nrpn < 0)
        return "NOT WIRED";

    return "NRPN " + juce::String (info.nrpn);
}

juce::String parameterOptionsText (const A6ParameterInfo& info)
{
    if (info.controlKind == controlToggle || info.controlKind == controlLatchedButton)
        return "OFF=" + juce::String (info.offRaw) + " / ON=" + juce::String (info.onRaw);

    if (info.controlKind != controlEnumButtons)
        return {};

    juce::StringArray items;
    const auto count = std::clamp (info.optionCount, 0, static_cast<int32_t> (info.options.size()));

    for (int i = 0; i < count; ++i)
    {
        const auto& option = info.options[static_cast<size_t> (i)];
        items.add (juce::String (option.label) + "=" + juce::String (option.raw));
    }

    return items.joinIntoString (" / ");
}

juce::String shortParameterLabel (const A6ParameterInfo& info)
{
    const juce::String id (info.id);
    const auto name = stripSectionPrefix (info.name);

    const char* tag = nullptr;

    if (id.startsWith ("filter1."))   tag = "F1";
    else if (id.startsWith ("filter2.")) tag = "F2";
    else if (id.startsWith ("osc1."))    tag = "OSC1";
    else if (id.startsWith ("osc2."))    tag = "OSC2";

    if (tag == nullptr)
        return name;

    if (name.removeCharacters (" ").toUpperCase().startsWith (tag))
        return name;

    return juce::String (tag) + " " + name;
}

juce::String stripSectionPrefix (const juce::String& name)
{
    const auto trimmed = name.trim();

    for (auto* prefix : sectionPrefixes)
        if (trimmed.startsWithIgnoreCase (prefix))
            return trimmed.substring (juce::String (prefix).length()).trim();

    return trimmed;
}

juce::String outputRouteText (int routeBits)
{
    if (routeBits < 0)
        return "OFF";

    const auto bits = std::min (routeBits, 7);
    juce::StringArray names;

    if ((bits & 1) != 0) names.add ("MAIN");
    if ((bits & 2) != 0) names.add ("DFX1");
    if ((bits & 4) != 0) names.add ("DFX2");

    return names.isEmpty() ? juce::String ("OFF") : names.joinIntoString (" + ");
}
