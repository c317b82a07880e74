/*
 * Finds help keys and builds the help panel's titles, descriptions, details and illustration
 * numbers. An interface value goes through interfaceHelpKey, which tries modulation-route names,
 * then the NRPN table, then fixed names. Content is then composed from a help entry, or from
 * substitute text when there is none; both ways shorten the title with formatHelpTitle and lay the
 * text out with helpTextOf. Wedge presets and the digital-effects status have builders of their
 * own. The key table is constant and no call leaves state behind.
 */
#include "parameters/ParameterHelpTexts.h"
#include "editor/SharedHelpers.h"

#include <initializer_list>

namespace
{
// Lets a help entry leave a text field null; it is then shown as empty.
juce::String textOf (const char* text)
{
    return text != nullptr ? juce::String (text) : juce::String();
}

/** Removes each white-space character directly followed by a digit, from the end of the text
    to its start, so that a run of spaces before a digit goes as a whole. */
juce::String removeSpacesBeforeDigits (const juce::String& text)
{
    auto result = text;

    // Starts at the last character that has a successor, so texts shorter than two characters skip
    // the loop. Going backwards, a removal does not shift the positions still to be visited: "LFO
    // 1" loses its second space, then its first, and becomes "LFO1".
    for (int i = result.length() - 2; i >= 0; --i)
        if (juce::CharacterFunctions::isWhitespace (result[i]) && juce::CharacterFunctions::isDigit (result[i + 1]))
            result = result.substring (0, i) + result.substring (i + 1);

    return result;
}

// Both ends of the range are inclusive; a single NRPN has the same number twice.
struct NrpnHelpKey
{
    int firstNrpn;
    int lastNrpn;
    const char* key;
};

// Searched from the top, so if ranges overlapped the earlier row would win. Several rows may share
// a key, as 2182 and 2227 do.
constexpr NrpnHelpKey nrpnHelpKeys[] {
    { 643, 643, "clock_mod_vox" },
    { 648, 648, "clock_mod" },
    { 897, 897, "arp_run" },
    { 899, 899, "arp_chord" },
    { 901, 901, "arp_latch" },
    { 903, 903, "arp_type" },
    { 905, 905, "arp_center" },
    { 907, 907, "arp_sync_source" },
    { 908, 908, "arp_step_size" },
    { 910, 910, "arp_trigger_enable" },
    { 911, 911, "arp_trigger_source_type" },
    { 912, 912, "arp_trigger_level" },
    { 913, 913, "arp_trigger_type" },
    { 914, 914, "arp_retrigger" },
    { 915, 915, "arp_trigger_vox" },
    { 916, 916, "arp_trigger_mode" },
    { 2182, 2182, "noiseExt.source" },
    { 2227, 2227, "noiseExt.source" },
    { 2228, 2228, "filter.feedback" },
    { 2337, 2337, "filter.bypass" },
    { 2465, 2465, "filter2.input" },
    { 2609, 2609, "filter.bpInvert" },
    { 2610, 2612, "postfilter.noiseext" },
    { 3072, 3072, "effects.voiceLevel" },
    { 3073, 3073, "effects.voicePan" },
    { 3077, 3077, "effects.voiceOutput" },
    { 3078, 3078, "effects.voiceProgramOutput" },
    { 3331, 3331, "effects.distortionSend" },
    { 3332, 3332, "effects.distortionOutput" },
    { 3333, 3333, "effects.distortionType" },
    { 3334, 3336, "effects.distortionRoute" },
    { 3603, 3603, "effects.digitalEffect" },
    { 3716, 3716, "keyboard_polyphony" },
    { 3718, 3718, "keyboard_assign" },
    { 3842, 3842, "pitch_wheel_top_curve" },
    { 3844, 3844, "pitch_wheel_bottom_curve" },
    { 3845, 3845, "pitch_wheel_osc_1" },
    { 3846, 3846, "pitch_wheel_osc_2" },
    { 3968, 3968, "portamento_curve" },
    { 3975, 3976, "portamento_enable" },
    { 3978, 3978, "portamento_osc_enable" },
    { 3979, 3979, "portamento_filter_enable" },
    { 3980, 3980, "portamento_mode" },
    { 3981, 3981, "portamento_speed" },
    { 3983, 3983, "portamento_stereo_mode" },
    { 4098, 4098, "mod_wheel_curve" },
};

juce::String helpKeyOfNrpn (int nrpn)
{
    // An NRPN outside the table, including a negative one, gives an empty key, which
    // interfaceHelpKey takes as the signal to try the name.
    for (const auto& entry : nrpnHelpKeys)
        if (nrpn >= entry.firstNrpn && nrpn <= entry.lastNrpn)
            return entry.key;

    return {};
}

// Comparisons are case-sensitive, so the caller passes the name trimmed and in upper case. The
// last three tests match beginnings, so numbered names such as "DIGITAL EFFECTS PARAMETER 3" share
// one key.
juce::String helpKeyOfName (const juce::String& upperName)
{
    if (upperName == "KEYBOARD START")                        return "keyboard_start";
    if (upperName == "ANALOG DISTORTION OUTPUT ROUTE")        return "effects.distortionRoute";
    if (upperName == "DIGITAL EFFECTS CATEGORY")              return "effects.digitalCategory";
    if (upperName == "WEDGE PRESET")                          return "effects.wedgePreset";
    if (upperName.startsWith ("DIGITAL EFFECTS CONFIG PARAMETER")) return "effects.digitalConfigParams";
    if (upperName.startsWith ("DIGITAL EFFECTS PARAMETER"))   return "effects.digitalParams";
    if (upperName.startsWith ("DIGITAL EFFECTS SELECTION"))   return "effects.digitalEffect";

    return {};
}

/** True when the name contains " MOD" followed by a space, a digit or the end of the name:
    the name of a modulation route or of one of its fields. */
bool namesModulationRoute (const juce::String& upperName)
{
    // Each occurrence is tried, because an earlier one may belong to a longer word: in "LFO 1 MODE
    // MOD 2" the first is followed by "E" and is passed over, the second by a space and counts.
    for (auto index = upperName.indexOf (" MOD"); index >= 0; index = upperName.indexOf (index + 1, " MOD"))
    {
        const auto after = index + 4;

        if (after >= upperName.length())
            return true;

        const auto next = upperName[after];

        if (next == ' ' || juce::CharacterFunctions::isDigit (next))
            return true;
    }

    return false;
}

juce::String helpTextOf (const juce::String& title, const juce::String& description, const juce::String& tips)
{
    return "PARAMETER NAME:\n" + title + "\n\n" + "DESCRIPTION:\n" + description + "\n\n \n" + "TIPS:\n" + tips;
}

constexpr auto approximateValuesNote = "VALUES SHOWN IN APP ARE APPROXIMATE.\nPLEASE LOOK AT THE A6 FOR PRECISE VALUE.\n";
constexpr auto lastWedgePreset = 227;
} // namespace

juce::String formatHelpTitle (const juce::String& title, const juce::String& parameterId)
{
    // The replacements below are case-sensitive and build on each other's results, so the
    // upper-casing has to come first and their order matters.
    auto t = title.trim().toUpperCase().replace ("EVN ", "ENV ");

    // The prefix tells the two filters apart when the title does not mention a filter at all;
    // "RESONANCE" with an id under "filter2." becomes "F2 RESONANCE".
    if (! t.contains ("FILTER"))
    {
        if (parameterId.startsWithIgnoreCase ("filter1."))
            t = "F1 " + t;
        else if (parameterId.startsWithIgnoreCase ("filter2."))
            t = "F2 " + t;
    }

    // This title needs its own case, since the general replacements would make it "ANALOG DIST.
    // OUT ROUTE".
    if (t == "ANALOG DISTORTION OUTPUT ROUTE")
    {
        t = "ANALOG DIST. ROUTE";
    }
    else
    {
        t = t.replace ("ANALOG DISTORTION", "ANALOG DIST.").replace ("DIGITAL EFFECTS", "DIGITAL FX").replace (" OUTPUT", " OUT");

        // The 10 characters dropped are " PARAMETER" with its leading space. Only an ending is
        // shortened, so a numbered "PARAMETER 3" keeps the full word.
        if (t.endsWith (" PARAMETER"))
            t = t.dropLastCharacters (10) + " PARAM.";
    }

    t = removeSpacesBeforeDigits (t);

    // "ENV 1 PITCH TO OSC 2" arrives here as "ENV1 PITCH TO OSC2" and leaves as "ENV1 P. TO OSC2".
    if (t.startsWith ("ENV") && t.contains (" TO OSC"))
        t = t.replace (" PITCH ", " P. ");

    // The third replacement looks for text that the steps above produce: "DIGITAL EFFECTS CONFIG
    // PARAMETER" has by now become "DIGITAL FX CONFIG PARAM.". " TRIGGER " needs a space on both
    // sides, so a title that ends in TRIGGER keeps the word.
    return t.replace ("PORTAMENTO", "PORTA.")
            .replace ("PITCH WHEEL", "PITCH WHL")
            .replace ("DIGITAL FX CONFIG PARAM.", "DIGITAL FX CFG PARAM.")
            .replace (" TRIGGER ", " TRIG ");
}

juce::String helpTitleForParameter (const juce::String& parameterId, const juce::String& title)
{
    // The substitute title is formatted as well, so a blank title appears as "UNKNOWN PARAM.".
    return formatHelpTitle (title.trim().isEmpty() ? juce::String ("UNKNOWN PARAMETER") : title, parameterId);
}

juce::String parameterHelpText (const ParameterHelpEntry& entry, bool approximateNote, const juce::String& parameterId)
{
    // The note ends with a line break, so the description starts on its own line.
    const auto description = (approximateNote ? juce::String (approximateValuesNote) : juce::String())
                           + textOf (entry.description);

    return helpTextOf (formatHelpTitle (textOf (entry.title), parameterId), description, textOf (entry.tips));
}

juce::String parameterHelpDetailsText (const ParameterHelpEntry& entry)
{
    return "DETAILS:\n" + textOf (entry.details);
}

juce::String missingParameterHelpText (const juce::String& name)
{
    // Makes a key readable as a title: "arp_step_size" becomes "ARP STEP SIZE". The id passed on
    // is empty, so no F1 or F2 prefix is added.
    const auto spaced = name.replaceCharacter ('_', ' ').replaceCharacter ('.', ' ');

    return helpTextOf (formatHelpTitle (spaced, {}), "No parameter help is available for this parameter yet.",
                       "Try another parameter with spreadsheet help content.");
}

juce::String helpKeySuffix (const juce::String& key)
{
    // Takes the part after the last dot; a key without a dot is used whole.
    const auto suffix = key.containsChar ('.') ? key.fromLastOccurrenceOf (".", false, false) : key;
    return suffix.toLowerCase();
}

int helpIllustrationTopic (const juce::String& key)
{
    const auto suffix = helpKeySuffix (key);
    const auto lowerKey = key.toLowerCase();

    // The pictures explain digital-effects parameters only; the envelope and LFO "shape"
    // keys must not borrow the early reflections picture.
    if (! lowerKey.startsWith ("effects.digital."))
        return 0;

    // Decided before the suffix tests because "trig", "attack" and "releas" have a picture of
    // their own for flanger keys alone; with other effects they fall through.
    const auto flanger = lowerKey.contains ("stereo_chorus_flanger") || lowerKey.contains (".flanger_");

    if (isOneOf (suffix, { "trig", "attack", "releas" }) && flanger)
        return 5;

    if (isOneOf (suffix, { "boost", "bassf", "bfreq" }))
        return 1;

    if (suffix == "diff")
        return 2;

    if (isOneOf (suffix, { "spread", "shape", "elevel" }))
        return 3;

    if (isOneOf (suffix, { "lpf", "rlpf", "clpf", "hpf", "lshelf", "fbhpf", "fblpf", "cfbhpf", "cfblpf" }))
        return 4;

    // Has to stay between the suffix tests and the chorus and flanger test. A configuration key
    // with a listed suffix such as "diff" has already got its picture, while the others stop here
    // with 0 instead of getting picture 6.
    if (lowerKey.contains (".config."))
        return 0;

    if (lowerKey.startsWith ("effects.digital.stereo_chorus_flanger.") || lowerKey.startsWith ("effects.digital.chorus_chorus.")
        || lowerKey.contains (".chorus_") || lowerKey.contains (".flanger_"))
        return 6;

    return 0;
}

juce::String modDestinationHelpKey (const juce::String& destinationName)
{
    const auto name = destinationName.trim().toUpperCase();

    // Different spellings of one destination are brought to a shared key. Names not listed here
    // are converted mechanically: "LFO 1 LEVEL MOD" becomes "lfo_1_level_mod".
    if (name == "NOISE/EXTERNAL LEVEL MOD" || name == "NOISE/EXT LEVEL MOD")
        return "noise/ext_level_mod";

    if (name == "FILTER 1 MIX LEVEL MOD" || name == "PRE-FILTER SOURCE MOD")
        return "pre-filter_source_mod";

    return name.toLowerCase().replace (" ", "_");
}

juce::String interfaceHelpKey (const juce::String& name, int nrpn)
{
    const auto trimmed = name.trim();
    const auto upperName = trimmed.toUpperCase();

    // Routes are tested before the NRPN table, so the name of a route decides its key whatever its
    // NRPN.
    if (namesModulationRoute (upperName))
    {
        // All fields of a route share the help of the route itself: "Osc 1 Pitch Mod 2 Source"
        // loses " Source" and gives "osc_1_pitch_mod_2". The cut ignores case because trimmed
        // still has its original letters.
        for (const auto* field : { " ENABLE", " SOURCE", " DESTINATION", " LEVEL", " OFFSET" })
            if (upperName.endsWith (field))
                return modDestinationHelpKey (trimmed.upToLastOccurrenceOf (field, false, true));

        return modDestinationHelpKey (name);
    }

    const auto byNrpn = helpKeyOfNrpn (nrpn);
    // The table outranks the name; if both fail, the result is an empty key.
    return byNrpn.isNotEmpty() ? byNrpn : helpKeyOfName (upperName);
}

//==============================================================================
ParameterHelpContent defaultParameterHelpContent()
{
    ParameterHelpContent content;
    content.title = "TEMPO";
    content.helpText = helpTextOf ("TEMPO", "Tempo controls the program clock rate.",
                                   "The help panel will keep showing the last selected parameter.");
    content.detailsText = "DETAILS:\nThe help panel defaults to a real parameter and keeps that selection until another "
                          "parameter is selected.";
    return content;
}

ParameterHelpContent helpContentForEntry (const juce::String& key, const ParameterHelpEntry& entry)
{
    ParameterHelpContent content;
    content.title = helpTitleForParameter (key, textOf (entry.title));
    // Only the tempo entry carries the note about approximate values.
    content.helpText = parameterHelpText (entry, key == "performance.tempo", key);
    content.detailsText = parameterHelpDetailsText (entry);
    // detailsText is never empty because of its heading, so the flag is taken from the entry's own
    // text.
    content.hasDetails = textOf (entry.details).isNotEmpty();
    return content;
}

ParameterHelpContent missingHelpContent (const juce::String& key, const juce::String& name)
{
    ParameterHelpContent content;
    content.title = helpTitleForParameter (key, name);
    // Uses the title formatted just above, so a blank name yields the unknown-parameter title in
    // the help text too.
    content.helpText = missingParameterHelpText (content.title);
    content.detailsText = "DETAILS:\nNo expanded parameter help is available for this parameter yet.";
    return content;
}

ParameterHelpContent wedgePresetHelpContent (int preset, const juce::String& presetName, const juce::String& description)
{
    constexpr auto key = "effects.wedgePreset";
    // A negative preset means that none is selected and switches the title, description and tips
    // to their general wording.
    const auto selected = preset >= 0;
    // Numbers above the last preset are shown as 227; the name and description stay as passed.
    const auto number = juce::jmin (preset, lastWedgePreset);

    // The name is formatted before the number is joined to it, because removeSpacesBeforeDigits
    // would otherwise remove the space between them. Preset 5 named "3 Against 2" becomes "005 3
    // AGAINST2". The final trim drops the space left by an empty name.
    ParameterHelpContent content;

    // The number stays apart from the name: a name that begins with a digit ("3 Against 2")
    // must not run into it and read as another preset number.
    content.title = selected ? (juce::String (number).paddedLeft ('0', 3) + " " + formatHelpTitle (presetName, key)).trim()
                             : formatHelpTitle ("WEDGE PRESET", key);

    const auto shownDescription = selected ? description
                                           : juce::String ("Select a preset to view its description and load its "
                                                           "captured Digital Effects settings.");
    const auto tips = selected ? juce::String ("Use the preset as a starting point, then adjust the Digital Effects "
                                               "controls to fit the program and mix.")
                               : juce::String ("Choose a preset from the menu to assign it to the current program.");

    content.helpText = helpTextOf (content.title, shownDescription, tips);
    content.detailsText = "DETAILS:\n" + shownDescription;

    if (selected)
        content.detailsText << "\n\nUse this preset as a starting point and adjust the Digital Effects controls to fit "
                               "the program and mix.";

    // Without a selection the details hold the general prompt alone, which does not count as
    // details; nor does a preset with an empty description.
    content.hasDetails = selected && description.isNotEmpty();
    return content;
}

juce::String digitalEffectHelpStatusText (const juce::String& algorithm, const juce::String& helpKey,
                                          const juce::String& selectedParameterName, bool hasHelpEntry)
{
    juce::String text;
    text << "EFFECT:\n" << algorithm.toUpperCase() << "\n\n";

    // A key outside the digital effects ends the text early, with a prompt in place of the help
    // status and id.
    if (! helpKey.startsWithIgnoreCase ("effects.digital"))
        return text + "SELECTED PARAMETER:\nNONE\n\nHELP DESCRIPTION:\nSELECT A DIGITAL FX PARAMETER";

    // These two keys serve whole groups of numbered parameters, so they report "GENERIC ONLY" even
    // when hasHelpEntry is true.
    const auto generic = helpKey == "effects.digitalConfigParams" || helpKey == "effects.digitalParams";

    text << "SELECTED PARAMETER:\n"
         << (selectedParameterName.isEmpty() ? juce::String ("DIGITAL FX PARAMETER") : selectedParameterName.toUpperCase())
         << "\n\nHELP DESCRIPTION:\n"
         << (generic ? "GENERIC ONLY" : (hasHelpEntry ? "YES" : "MISSING"))
         << "\n\nHELP ID:\n" << helpKey;

    return text;
}
