/*
 * Picks page, section, value and range texts for values known by a name and an NRPN, through
 * ordered chains of tests in which the first match wins. Names are trimmed and upper-cased before
 * most comparisons. interfaceFieldValueText and interfaceRangeText share the same tests for
 * switches, levels and percents, so a value and its range are worded in the same kind of unit.
 * Where no range rule applies, the range is built from the value texts of its two ends. Nothing is
 * stored between calls, so the order of the tests is what decides overlapping names.
 */
#include "parameters/InterfaceNrpnTexts.h"

#include "parameters/ModulationNames.h"
#include "parameters/ModulationRoutes.h"
#include "parameters/ParameterTexts.h"
#include "device/Rounding.h"
#include "device/ValueMapping.h"
#include "editor/SharedHelpers.h"
#include "effects/DigitalEffectTexts.h"
#include "effects/DigitalEffectValues.h"

#include <algorithm>
#include <cmath>

namespace
{
// The numbers are positions to be nearest to, not thresholds: 1500 is 548 away from 2048 and 1500
// away from 0, so it reads OLDEST.
constexpr NamedChoice arpNotePriorityChoices[] { { 0, "FIRST" }, { 2048, "OLDEST" }, { 4095, "NEWEST" } };
constexpr NamedChoice arpAdvanceChoices[] { { 0, "NORMAL" }, { 4095, "ADVANCE" } };
constexpr NamedChoice noiseSourceChoices[] { { 0, "OFF" }, { 820, "WHITE" }, { 1639, "PINK" }, { 2457, "RED" }, { 3277, "EXTERNAL" } };
constexpr NamedChoice bandPassModeChoices[] { { 0, "OFF" }, { 1025, "MIX" }, { 2051, "NOTCH" }, { 3074, "BANDPASS" } };
// No entry at raw 0: raw 0 lies nearest 1365 and reads MAIN.
constexpr NamedChoice voiceMixOutputChoices[] { { 1365, "MAIN" }, { 2730, "AUX" }, { 4095, "OFF" } };
constexpr NamedChoice analogDistortionTypeChoices[] { { 1011, "EASY" }, { 2039, "LIGHT" }, { 3067, "HEAVY" }, { 4095, "KILLER" } };

// These numbers read ON or OFF in interfaceValueText whatever the name says. isToggleInterface
// does not consult this list, so adding a number here leaves the field and range texts as they
// are.
constexpr int onOffNrpns[] { 648, 897, 899, 901, 905, 910, 914, 2228, 2337, 2609, 2610, 2611, 2612,
                             3077, 3334, 3335, 3336, 3845, 3846, 3975, 3976 };

juce::String upper (const juce::String& name)
{
    return name.trim().toUpperCase();
}

bool isOneOf (int value, std::initializer_list<int> values)
{
    return std::find (values.begin(), values.end(), value) != values.end();
}

using ::isOneOf; // the text form, beside this number form

bool startsWithAny (const juce::String& text, std::initializer_list<const char*> prefixes)
{
    return std::any_of (prefixes.begin(), prefixes.end(), [&text] (const char* p) { return text.startsWith (p); });
}

bool isOnOffInterface (const juce::String& u, int nrpn)
{
    if (std::find (std::begin (onOffNrpns), std::end (onOffNrpns), nrpn) != std::end (onOffNrpns))
        return true;

    if (isOneOf (u, { "ARP RE-TRIGGER", "CLOCK MOD ENABLE", "PORTAMENTO ENABLE", "FILTER BYPASS", "FILTER FEEDBACK",
                      "BP INVERT", "VOICE MIX VOICE OUTPUT", "PITCH WHEEL OSC 1", "PITCH WHEEL OSC 2" }))
        return true;

    // There is no space after MOD in the first test, so numbered routes match too, as in "OSC1
    // MOD1 ENABLE".
    return u.contains (" MOD") && u.endsWith (" ENABLE");
}

/** The part of a name before the last occurrence of a suffix (the whole name without it),
    trimmed. */
juce::String routeBefore (const juce::String& name, const char* suffix)
{
    // Cutting at the last occurrence keeps a route name that contains the suffix word itself: "OSC
    // 1 LEVEL MOD LEVEL" without " LEVEL" gives "OSC 1 LEVEL MOD".
    const auto trimmed = name.trim();
    const auto at = trimmed.lastIndexOf (suffix);
    return (at >= 0 ? trimmed.substring (0, at) : trimmed).trim();
}

juce::String percentageText (int value, int rawMinimum, int rawMaximum)
{
    // The caller must rule out an empty range, which would divide by zero. Working in double keeps
    // the subtractions from overflowing. In 0..127 a value of 64 is 50.39 percent and reads 50%;
    // values outside the range read 0% or 100%.
    const auto percent = (static_cast<double> (value) - rawMinimum) * 100.0
                         / (static_cast<double> (rawMaximum) - rawMinimum);
    return juce::String (std::clamp (roundHalfAwayToInt (percent), 0, 100)) + "%";
}
} // namespace

//==============================================================================
bool isArpTriggerInterface (const juce::String& name, int nrpn)
{
    // The number decides before the name, so the exclusion of "ARP TRIGGER ENABLE" below applies
    // just outside 911..916.
    if (nrpn >= 911 && nrpn <= 916)
        return true;

    const auto u = upper (name);

    // This has to come before the prefix test, which would accept the name.
    // interfacePageAndSection then places it under ARPEGGIATOR by its "ARP " prefix.
    if (u == "ARP TRIGGER ENABLE")
        return false;

    return u.startsWith ("ARP TRIGGER ") || u == "ARP RE-TRIGGER";
}

InterfacePageAndSection interfacePageAndSection (const juce::String& name, int nrpn)
{
    const auto u = upper (name);

    if (nrpn == 1793 || nrpn == 1794 || u.endsWith (" ENGINE"))
        return { "A6 SETTINGS", "ENGINE OPTIMIZER" };

    // The trigger test must precede the general "ARP " rule, which would otherwise claim the
    // trigger names for ARPEGGIATOR.
    if (isArpTriggerInterface (name, nrpn))
        return { "PERFORMANCE", "ARPEGGIATOR TRIGGER" };

    if (isOneOf (nrpn, { 897, 899, 901, 903, 905, 907, 908, 910 }) || u.startsWith ("ARP "))
        return { "PERFORMANCE", "ARPEGGIATOR" };

    if (u.startsWith ("CLOCK ") || isOneOf (nrpn, { 643, 648, 652 }))
        return { "PERFORMANCE", "CLOCK" };

    if (u.startsWith ("KEYBOARD ") || nrpn == 3716 || nrpn == 3718)
        return { "PERFORMANCE", "KEYBOARD MODE" };

    if (u.startsWith ("PORTAMENTO ") || (nrpn >= 3968 && nrpn <= 3984))
        return { "PERFORMANCE", "PORTAMENTO" };

    if (u.startsWith ("PITCH WHEEL ") || isOneOf (nrpn, { 3845, 3846, 4098, 4099 }))
        return { "PERFORMANCE", "PITCH WHEEL & MOD WHEEL ASSIGN" };

    // The pre-filter and post-filter mixes are recognised by number ahead of the "FILTER " prefix
    // rule, so a name with that prefix cannot pull them into the FILTERS section.
    if (nrpn == 2182 || nrpn == 2227)
        return { "FILTERS", "PRE-FILTER MIX" };

    if (nrpn >= 2610 && nrpn <= 2612)
        return { "FILTERS", "POST FILTER MIX" };

    if (startsWithAny (u, { "FILTER ", "BP " }) || isOneOf (nrpn, { 2228, 2337, 2465, 2609 }))
        return { "FILTERS", "FILTERS" };

    if (u.startsWith ("VOICE MIX "))
        return { "EFFECTS", "VOICE MIX" };

    if (u.startsWith ("ANALOG DISTORTION "))
        return { "EFFECTS", "ANALOG DISTORTION" };

    if (u.startsWith ("DIGITAL EFFECTS "))
        return { "EFFECTS", "DIGITAL EFFECTS" };

    return { "INTERFACE", "OPERATIONAL CONTROL" };
}

juce::String interfaceValueText (const juce::String& name, int nrpn, int raw)
{
    // Switches are settled first, and a nonzero raw value of either sign reads ON. The numbers in
    // the switch below are reached when neither the name nor the number marks an on/off value.
    if (isOnOffInterface (upper (name), nrpn))
        return raw != 0 ? "ON" : "OFF";

    switch (nrpn)
    {
        case 911:  return modSourceNameForRaw (raw);
        case 913:  return nearestChoiceLabel (raw, triggerTypeChoices);
        case 915:  return nearestChoiceLabel (raw, arpNotePriorityChoices);
        case 916:  return nearestChoiceLabel (raw, arpAdvanceChoices);
        case 2182: return nearestChoiceLabel (raw, noiseSourceChoices);
        // Here raw is an item number, not a position on the scale: 3 reads RED. Clamping keeps the
        // index inside the five entries, so 7 reads EXTERNAL and -1 reads OFF.
        case 2227: return noiseSourceChoices[std::clamp (raw, 0, 4)].label;
        case 2465: return nearestChoiceLabel (raw, bandPassModeChoices);
        case 3078: return nearestChoiceLabel (raw, voiceMixOutputChoices);
        case 3333: return nearestChoiceLabel (raw, analogDistortionTypeChoices);
        default:   return {};
    }
}

bool isPercentInterface (const juce::String& name, int nrpn)
{
    if (isOneOf (nrpn, { 3072, 3073, 3331, 3332 }) || (nrpn >= 3604 && nrpn <= 3631))
        return true;

    // The last prefix also matches "ANALOG DISTORTION OUTPUT ROUTE", which is no percent. A caller
    // has to treat that name separately, as interfaceFieldValueText does by testing it first.
    return startsWithAny (upper (name), { "VOICE MIX LEVEL", "VOICE MIX PAN", "ANALOG DISTORTION SEND",
                                          "ANALOG DISTORTION OUTPUT" });
}

bool isModLevelOrOffsetName (const juce::String& name)
{
    const auto u = upper (name);

    if (! u.endsWith (" LEVEL") && ! u.endsWith (" OFFSET"))
        return false;

    // Names such as "LFO 1 MOD LEVEL" are settled here without a route lookup.
    if (u.contains (" MOD "))
        return true;

    // Routes such as "OSC1 MOD1" and "OSC1 PWM" have no " MOD " in their field names; their
    // level and offset are on the same scales as every other route's.
    const auto route = routeBefore (u, u.endsWith (" LEVEL") ? " LEVEL" : " OFFSET");
    // A level or offset name without " MOD " counts if what precedes the suffix is a known route:
    // "OSC1 MOD1 LEVEL" is looked up as "OSC1 MOD1".
    return modRouteNrpns (route).has_value();
}

bool isToggleInterface (const juce::String& upperName, int nrpn, int rawMinimum, int rawMaximum)
{
    // A range with fewer than two values cannot hold both OFF and ON, so it is refused whatever
    // the name or number.
    if (rawMinimum >= rawMaximum)
        return false;

    // The post-filter mix switches are known by number, so their names need none of the words
    // tested below.
    if (nrpn >= 2610 && nrpn <= 2612)
        return true;

    const auto& u = upperName;

    if (u.endsWith (" ENABLE") || u.contains (" ENABLE ") || u.contains (" BYPASS") || u.contains (" INVERT"))
        return true;

    return isOneOf (u, { "FILTER FEEDBACK", "VOICE MIX VOICE OUTPUT", "ANALOG DISTORTION MAIN OUTPUT",
                         "ANALOG DISTORTION DFX1 OUTPUT", "ANALOG DISTORTION DFX2 OUTPUT" });
}

juce::String interfaceFieldValueText (const juce::String& name, int nrpn, int value, int rawMinimum, int rawMaximum)
{
    const auto u = upper (name);

    if (u == "ANALOG DISTORTION OUTPUT ROUTE")
        return outputRouteText (value);

    if (u.contains ("CURVE SHAPE"))
        return nearestChoiceLabel (value, curveShapeChoices);

    // OFF is the lowest value of the range, not zero: in a range of 10..20, 10 reads OFF and 11
    // reads ON. interfaceValueText, by contrast, compares with zero.
    if (isToggleInterface (u, nrpn, rawMinimum, rawMaximum))
        return value == rawMinimum ? "OFF" : "ON";

    if (u.contains (" MOD ") && u.endsWith (" SOURCE"))
    {
        // Routes do not share one source order, so the same raw value can name different sources.
        // This branch has to precede the plain " SOURCE" test, which would ignore the route.
        const auto route = routeBefore (name, " SOURCE");
        const auto source = modRouteUsesCategorySourceOrder (route) ? modSourceFromRawEvenSteps (value)
                                                                    : modSourceFromRawByThresholds (value);
        return modSourceName (source.category, source.index);
    }

    if (u.endsWith (" SOURCE") || u.endsWith (" SOURCE TYPE"))
        return modSourceNameForRaw (value);

    if (u.endsWith (" DESTINATION"))
    {
        // The raw value alone does not name a destination: the route is needed both to turn it
        // into an index and to turn that index into a name.
        const auto route = routeBefore (name, " DESTINATION");
        return modRouteDestinationName (route, modRouteDestinationIndexForRaw (route, value));
    }

    if (isModLevelOrOffsetName (name))
        return fixedDecimalText (u.endsWith (" LEVEL") ? modLevelToDisplay (value) : bipolarPercentToDisplay (value), 2);

    if (isPercentInterface (name, nrpn))
    {
        // One flag selects both the conversion and the wording, so a pan value is not scaled as a
        // percent or the reverse.
        const auto pan = u.contains ("PAN");
        return percentOrPanText (rawToPercent (value, pan), pan);
    }

    // Widening to 64 bits keeps the subtraction from overflowing at extreme limits. An empty or
    // reversed range leaves here with no text, which protects the division in percentageText.
    if (static_cast<int64_t> (rawMaximum) - rawMinimum <= 0)
        return {};

    return percentageText (value, rawMinimum, rawMaximum);
}

juce::String interfaceRangeText (const juce::String& name, int nrpn, int rawMinimum, int rawMaximum)
{
    const auto u = upper (name);

    if (isToggleInterface (u, nrpn, rawMinimum, rawMaximum))
        return "OFF TO ON";

    if (u.contains ("CURVE SHAPE"))
        return "LINEAR TO S-CURVE 2";

    if (isModLevelOrOffsetName (name))
        return "-100.00 TO 100.00";

    // The output route is a set of three switches, not a percent, although its name begins
    // like the distortion's output level: its range reads from its own value texts below.
    if (isPercentInterface (name, nrpn) && u != "ANALOG DISTORTION OUTPUT ROUTE")
        return u.contains ("PAN") ? "L 100.0 TO R 100.0" : "0.0 TO 100.0";

    // These ranges are fixed by number because interfaceFieldValueText does not consult their
    // choice lists; without a case here, the fallback could show plain percentages instead of
    // labels.
    switch (nrpn)
    {
        case 913:  return "NEGATIVE TO ABSOLUTE POSITIVE";
        case 2182:
        case 2227: return "OFF TO EXTERNAL";
        case 2465: return "OFF TO BANDPASS";
        case 3078: return "MAIN / AUX / OFF";
        case 3333: return "EASY / LIGHT / HEAVY / KILLER";
        default:   break;
    }

    // The two ends are formatted like ordinary values, so a 0..127 value with no special name
    // reads "0% TO 100%". With both limits at 5 the texts are empty and the result is "5 TO 5".
    const auto low = interfaceFieldValueText (name, nrpn, rawMinimum, rawMinimum, rawMaximum);
    const auto high = interfaceFieldValueText (name, nrpn, rawMaximum, rawMinimum, rawMaximum);

    if (low.isNotEmpty() && high.isNotEmpty())
        return low.toUpperCase() + " TO " + high.toUpperCase();

    return juce::String (rawMinimum) + " TO " + juce::String (rawMaximum);
}
