/*
 * Composes the multi-line text of the details page, for a parameter with a full record or for an
 * interface value known by name and NRPN. Both forms share the raw-value, raw-range and modulation
 * lines, and both switch between a normal and a diagnostic layout by the context's flag. The
 * section line of a parameter is worked out from its id, falling back to the record. Names, ranges
 * and option texts come from helper functions, and nothing is stored between calls.
 */
#include "parameters/ParameterDetailsTexts.h"

#include "parameters/InterfaceNrpnTexts.h"
#include "parameters/ParameterTexts.h"
#include "device/ValueMapping.h"
#include "editor/SharedHelpers.h"

#include <initializer_list>

namespace
{
// The key is the id without its prefix, matched in full. An unlisted key gives an empty text, so
// the caller can append the result without a check.
juce::String envelopePartOf (const juce::String& key)
{
    if (isOneOf (key, { "keytrack", "leveltrack", "velocitymod", "releasemod", "reset", "keybase", "sustainpedal" }))
        return " / DYNAMICS";

    if (isOneOf (key, { "loopstart", "loopend", "loopcount", "looptype", "smoothtime", "smoothslope" }))
        return " / LOOP";

    if (isOneOf (key, { "triggermode", "triggersource", "triggerlevel", "triggerpolarity", "triggerenable",
                        "retriggerstage", "trigselect" }))
        return " / TRIGGER";

    return {};
}

// Used for S&H keys directly and for LFO keys as the fallback of lfoPartOf, so a change here
// affects both.
juce::String clockedPartOf (const juce::String& key)
{
    if (isOneOf (key, { "triggersource", "triggerlevel", "triggertype" }))
        return " / TRIGGER";

    if (isOneOf (key, { "syncsource", "periodsize" }))
        return " / SYNC";

    return {};
}

juce::String lfoPartOf (const juce::String& key)
{
    if (isOneOf (key, { "shape", "rate", "delay", "phase", "level", "offset", "polarity", "wavewidth", "enable",
                        "startson", "freerun" }))
        return " / WAVE";

    return clockedPartOf (key);
}

bool isOnOrOff (const juce::String& text)
{
    return text.equalsIgnoreCase ("ON") || text.equalsIgnoreCase ("OFF");
}

/** "RAW VALUE: ON" for a switch, else the raw value with its share of the range. */
juce::String rawValueLine (const juce::String& valueText, int raw, int minimum, int maximum)
{
    // A switch shows its word in place of the number, so the raw value itself does not appear for
    // it.
    return isOnOrOff (valueText) ? "RAW VALUE: " + valueText.toUpperCase() : rawValueText (raw, minimum, maximum);
}

juce::String rawRangeText (int minimum, int maximum)
{
    return "RAW RANGE: " + juce::String (minimum) + " TO " + juce::String (maximum);
}

// Ends with a blank line so that the caller can append the range lines directly.
juce::String modulationLines (const ParameterDetailsContext& context)
{
    return "CURRENT CONTROL: " + parameterChangeSourceName (context.changeSource) + "\n\n"
         + "MOD CAPABLE: " + (context.modCapable ? "YES" : "NO") + "\n\n"
         + "MOD SET: " + context.modulationSet + "\n\n";
}
} // namespace

juce::String parameterChangeSourceName (int changeSource)
{
    switch (changeSource)
    {
        case changeSourceA6Midi: return "A6/MIDI";
        case changeSourceMacro:  return "MACRO";
        case changeSourceMorph:  return "MORPH";
        default:                 return "EDITOR";
    }
}

juce::String defaultParameterDetailsText()
{
    return "PARAMETER DETAILS\n\nTEMPO IS SELECTED BY DEFAULT. DETAILS WILL STAY ON THE LAST SELECTED PARAMETER "
           "UNTIL ANOTHER PARAMETER IS SELECTED.";
}

juce::String parameterSectionText (const A6ParameterInfo& info)
{
    const juce::String id (info.id);
    // Cuts at the first dot: "env1.loopstart" gives "loopstart". An id without a dot gives an
    // empty key, which belongs to no part.
    const auto key = id.containsChar ('.') ? id.fromFirstOccurrenceOf (".", false, false) : juce::String();

    static constexpr const char* envelopeNames[] { "ENV 1 (PITCH)", "ENV 2 (FILTER)", "ENV 3 (AMP)" };

    for (int number = 1; number <= 3; ++number)
    {
        // The dot belongs to the prefix, so "env1." cannot match an id that starts with "env10.".
        if (id.startsWith ("env" + juce::String (number) + "."))
            return envelopeNames[number - 1] + envelopePartOf (key);

        // For "lfo2.syncsource" the key is not a WAVE key, so lfoPartOf passes it on and the
        // result is "LFO 2 / SYNC".
        if (id.startsWith ("lfo" + juce::String (number) + "."))
            return "LFO " + juce::String (number) + lfoPartOf (key);
    }

    if (id.startsWith ("sh."))
        return "S&H" + clockedPartOf (key);

    return info.section;
}

juce::String parameterInfoText (const A6ParameterInfo& info, int raw, const juce::String& valueText,
                                const ParameterDetailsContext& context)
{
    const auto value = valueText.toUpperCase();
    juce::String text;

    text << "NAME:\n" << shortParameterLabel (info).toUpperCase() << "\n\n"
         << "VALUE:\n" << value << "\n"
         << rawValueLine (value, raw, info.rawMin, info.rawMax) << "\n\n"
         << "PAGE: " << juce::String (sectionName (info.pageGroup)).toUpperCase() << "\n\n"
         << "SECTION: " << parameterSectionText (info).toUpperCase() << "\n\n"
         << "MIDI: " << parameterNrpnText (info) << "\n\n";

    if (context.diagnosticMode)
        text << "CONTROL: " << parameterControlKindName (info.controlKind) << "\n\n";
    else
        text << modulationLines (context);

    // The ends are written in travel order, not by size, so a falling range reads from its larger
    // number to its smaller one.
    text << "RANGE: " << rangeValueText (info, info.displayMin) << " TO " << rangeValueText (info, info.displayMax) << "\n\n"
         << rawRangeText (info.rawMin, info.rawMax) << "\n\n";

    if (context.diagnosticMode)
        text << "MAPPING: " << valueMappingName (info.valueMapping) << "\n\n";

    // The heading is left out altogether for a row without option texts.
    const auto options = parameterOptionsText (info);

    if (options.isNotEmpty())
        text << "OPTIONS: " << options.toUpperCase() << "\n\n";

    // The id is appended as it stands, in its own letter case, unlike the upper-cased values
    // above.
    if (context.diagnosticMode)
        text << "COPY/PASTE: " << (info.controlKind == controlMomentaryButton ? "NOT AVAILABLE" : "AVAILABLE") << "\n\n"
             << "ID: " << info.id;

    return text;
}

int clampInterfaceValue (int value, int minimum, int maximum) noexcept
{
    // std::clamp is not usable here because it is undefined for reversed bounds. With minimum 10
    // and maximum 0, a value of 5 gives 10 and a value of 20 gives 0.
    if (value < minimum)
        return minimum;

    return value > maximum ? maximum : value;
}

juce::String interfaceInfoText (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                const juce::String& valueText, const ParameterDetailsContext& context)
{
    // The name lookups and the raw line below use this clamped value, so they agree with each
    // other.
    const auto shown = clampInterfaceValue (value, minimum, maximum);

    // The VALUE line takes the first non-empty text: the caller's, then interfaceValueText, then
    // interfaceFieldValueText. Text of nothing but spaces counts as empty.
    auto valueName = valueText.trim();

    if (valueName.isEmpty())
        valueName = interfaceValueText (name, nrpn, shown);

    if (valueName.isEmpty())
        valueName = interfaceFieldValueText (name, nrpn, shown, minimum, maximum);

    const auto range = interfaceRangeText (name, nrpn, minimum, maximum);
    const auto place = interfacePageAndSection (name, nrpn);

    juce::String text;
    // "UNMAPPED" replaces an empty name on the VALUE line only. rawValueLine still gets the empty
    // name, which is neither ON nor OFF, so the number is shown.
    text << "NAME:\n" << name.toUpperCase() << "\n\n"
         << "VALUE:\n" << (valueName.isEmpty() ? juce::String ("UNMAPPED") : valueName.toUpperCase()) << "\n"
         << rawValueLine (valueName, shown, minimum, maximum) << "\n\n"
         << "PAGE: " << place.page << "\n\n"
         << "SECTION: " << place.section << "\n\n"
         << "MIDI: " << (nrpn < 0 ? juce::String ("NOT WIRED") : "NRPN " + juce::String (nrpn)) << "\n\n";

    if (context.diagnosticMode)
    {
        // The id is made up from the NRPN, as in "interface.nrpn.643", because an interface value
        // has no parameter record to take one from.
        text << "CONTROL: DIRECT EDIT\n\n"
             << "RANGE: " << range << "\n\n"
             << rawRangeText (minimum, maximum) << "\n\n"
             << "MAPPING: INTERFACE NRPN\n\n"
             << "COPY/PASTE: NOT AVAILABLE\n\n"
             << "ID: " << (nrpn < 0 ? juce::String ("interface.unwired") : "interface.nrpn." + juce::String (nrpn));
    }
    else
    {
        text << modulationLines (context)
             << "RANGE: " << range << "\n\n"
             << rawRangeText (minimum, maximum);
    }

    return text;
}
