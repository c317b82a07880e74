// Finding the help of a parameter: digital-effect cells through their family, everything else
// by its own id.
#include "effects/ParameterHelpTables.h"

#include "editor/SharedHelpers.h"

#include <array>

namespace
{
// Turns a parameter id into its help entry. An id that starts with the prefix below is looked up
// in the table of digital-effect cells, and the label and id found there are reduced to a family
// key that selects a row of the family table. An id without a family entry is then searched for by
// its own name in three groups of entries, which can also be walked by one running index. No state
// is kept between calls, and the pointers handed out point into the help tables, so callers must
// not free them.
constexpr const char* digitalEffectIdStart = "effects.digital.";

// True as soon as one part occurs anywhere in the text, in any case; an empty list gives false.
// The parts are matched as plain substrings, so a short part can also hit the middle of a longer
// name. That is why the callers put a dot or an underscore around theirs.
bool containsAnyIgnoringCase (const juce::String& text, std::initializer_list<const char*> parts)
{
    for (const auto* part : parts)
        if (text.containsIgnoreCase (part))
            return true;

    return false;
}

// Second half of the family lookup: takes the key that effectHelpKey() chose and returns the entry
// of the first row carrying it. Case is ignored, and a later row with the same key is never
// reached.
const ParameterHelpEntry* familyEntryForKey (const char* key)
{
    // effectHelpKey() returns null for a cell that belongs to no family. Passing that on as "no
    // entry" lets findParameterHelp() go on to the general groups.
    if (key == nullptr)
        return nullptr;

    const auto* rows = effectFamilyHelpTable();

    for (int i = 0; i < effectFamilyHelpCount; ++i)
        if (juce::String (rows[i].key).equalsIgnoreCase (key))
            return &rows[i].entry;

    // A key that effectHelpKey() can return but that has no row here ends as null too, so a
    // misspelt key shows up only as missing family help, not as an error.
    return nullptr;
}

// The order matters twice: it fixes which entry each index of parameterHelpEntryAt() stands for,
// and it decides which entry wins in findParameterHelp() when two groups hold the same id. A
// further group needs the array size raised as well.
std::array<ParameterHelpGroup, 3> helpGroups() noexcept
{
    return { soundParameterHelp(), modulationParameterHelp(), interfaceParameterHelp() };
}
} // namespace

// Treats the three groups as one list numbered from 0, so a caller can count upwards until it gets
// null. With groups of 10, 20 and 5 entries, index 12 is not below 10, becomes 2 and picks the
// third entry of the second group; index 35 becomes 25, then 5, and runs off the end. The family
// table is not part of this numbering.
const ParameterHelpEntry* parameterHelpEntryAt (int index) noexcept
{
    // Without this test a negative index would pass the "less than count" check of the first group
    // and read in front of its entries.
    if (index < 0)
        return nullptr;

    // The groups are small views returned by value. The entry address returned from inside the
    // loop points into the table itself, so it stays valid after the array of groups is gone.
    for (const auto& group : helpGroups())
    {
        // Testing before subtracting keeps the index non-negative, and an empty group is simply
        // passed over.
        if (index < group.count)
            return &group.entries[index];

        // Makes the index relative to the start of the next group.
        index -= group.count;
    }

    // The index was equal to or above the total number of entries.
    return nullptr;
}

// Accepts exactly one digit from 1 to highestDigit followed by the suffix. With 5 and "TIME",
// "3TIME" passes, while "TIME", "0TIME", "6TIME" and "12TIME" do not. The suffix is compared with
// its case, so the label must already be in capitals as effectHelpKey() prepares it.
bool isNumberedEffectLabel (const juce::String& label, int highestDigit, const juce::String& suffix)
{
    // The exact length guarantees that one character stands in front of the suffix, so reading
    // label[0] below can neither hit an empty label nor a letter of the suffix.
    if (label.length() != suffix.length() + 1 || ! label.endsWith (suffix))
        return false;

    const auto first = label[0];
    // The upper bound is built by adding to the character '0', so highestDigit has to stay within
    // 1 to 9: '0' + 10 would be ':' and no digit.
    return first >= '1' && first <= '0' + highestDigit;
}

// Matches either a whole effect by its name or, in an id made of several sections, only the
// section whose name starts with "flanger_". The leading dot ties the second pattern to the start
// of a section.
bool isFlangerEffectId (const juce::String& id)
{
    return containsAnyIgnoringCase (id, { "stereo_chorus_flanger", ".flanger_" });
}

// The combined "stereo_chorus_flanger" name does not match these patterns, because its "chorus_"
// follows an underscore and not a dot; it counts as a flanger only. effectHelpKey() treats both
// alike for depth and feedback, but not for the release label.
bool isChorusEffectId (const juce::String& id)
{
    return containsAnyIgnoringCase (id, { "chorus_chorus", "quad_chorus", ".chorus_" });
}

// The first four patterns cover a whole effect. The others name a chain together with its delay
// section, so the room section of the same chain is not taken for a delay:
// "effects.digital.delay_to_room.delay_2.dens" matches through "delay_to_room.delay_". There is no
// general ".delay_" pattern, so the delay section of a further chain counts only once it is listed
// here.
bool isDelayEffectId (const juce::String& id)
{
    return containsAnyIgnoringCase (id, { "mono_delay", "ping_pong_delay", "multi_tap_delay", "delay_delay",
                                          "delay_to_room.delay_", "room_plus_delay.delay_", "room_to_delay.delay_",
                                          "flange_to_delay_to_room_multi_3.delay_" });
}

// Chooses the family from the cell's label and uses the id only where one label means different
// things in different effects. The tests run from fixed labels through the label table to the
// context-dependent and numbered ones, and the first hit wins. The result is a constant text or a
// key from the table, never something the caller has to free, or null when no rule applies.
const char* effectHelpKey (const DigitalEffectParameterEntry& entry)
{
    // Every comparison below is against capitals and respects case, so the label is put into
    // capitals once here. A null label or id is replaced first, because a juce::String is built
    // from it.
    const auto L = normaliseEffectName (entry.label != nullptr ? entry.label : "").toUpperCase();
    const juce::String id (entry.parameterId != nullptr ? entry.parameterId : "");
    // The three flags are worked out from the id alone and are not exclusive by construction, so
    // the order in which the rules below consult them counts.
    const auto flanger = isFlangerEffectId (id);
    const auto chorus = isChorusEffectId (id);
    const auto delay = isDelayEffectId (id);

    // All output labels share one help text, whatever effect they belong to. Because this comes
    // first, a row for one of these labels in the label table would have no effect.
    if (isOneOf (L, { "OUT", "OUTL", "OUTR", "RMOUT", "HLOUT", "PLOUT", "DLOUT", "CHOUT", "FLOUT" }))
        return "effect_output";

    const auto* pairs = effectLabelHelpKeyTable();

    // A label listed in this table is settled here, before the effect is looked at. Labels whose
    // meaning depends on the effect, such as "DENS", "DEPTH" or "FDBK", therefore have to stay out
    // of the table, or the rules below would never run for them.
    for (int i = 0; i < effectLabelHelpKeyCount; ++i)
        if (L == pairs[i].label)
            return pairs[i].key;

    // Density is a delay setting in five known cells and a reverb setting everywhere else. The
    // cells are compared as whole ids, and the delay flag is not consulted: a "DENS" cell of a
    // delay effect that is not in the list gets the reverb text.
    if (L == "DENS")
    {
        for (const auto* delayDensity : { "effects.digital.mono_delay.2.dens", "effects.digital.ping_pong_delay.2.dens",
                                          "effects.digital.room_plus_delay.delay_2.dens",
                                          "effects.digital.delay_to_room.delay_2.dens",
                                          "effects.digital.room_to_delay.delay_2.dens" })
            if (id.equalsIgnoreCase (delayDensity))
                return "delay_density";

        return "reverb_density";
    }

    // Only the flanger flag counts here; a chorus or delay cell with this label gets the reverb
    // text.
    if (L == "RELEAS")  return flanger ? "flange_trigger_release" : "reverb_release_time";
    // Reverb is the fallback for a plain depth label, so an effect that none of the three id tests
    // recognises is described as a reverb.
    if (L == "DEPTH")   return (flanger || chorus || delay) ? "modulation_depth" : "reverb_depth";
    if (L == "RATE")    return "modulation_rate";
    // The chorus and flanger test decides and delay is the fallback, so an id that matches none of
    // the patterns gets the delay text. The numbered feedback labels further down have the
    // opposite fallback.
    if (L == "FDBK")    return (flanger || chorus) ? "chorus_flange_feedback" : "delay_feedback";
    if (L == "WAVE")    return "modulation_waveform";

    // From here on most labels carry a voice or tap digit. A numbered label is one digit plus the
    // whole suffix, so it can fit only one suffix, and the numbered tests could change places
    // without changing the result. "2PDTIM", for example, cannot be caught by the "TIME" test.
    if (isOneOf (L, { "100MS", "10MS", "1MS" }) || isNumberedEffectLabel (L, 5, "TIME"))
        return "delay_time";

    if (isNumberedEffectLabel (L, 4, "PDTIM"))
        return "pre_delay_time";

    // The forms with a leading L or R are listed by hand because isNumberedEffectLabel() accepts
    // only a digit in front. They share the text of the numbered and the plain rate.
    if (isNumberedEffectLabel (L, 4, "RATE") || L == "LRATE" || L == "RRATE")
        return "modulation_rate";

    // Unlike the plain "DEPTH" label, the numbered and L or R forms mean modulation in every
    // effect, so no flag is needed.
    if (isNumberedEffectLabel (L, 4, "DEPTH") || L == "LDEPTH" || L == "RDEPTH")
        return "modulation_depth";

    // Here the delay flag decides and chorus or flanger is the fallback. "2FDBK" gives delay
    // feedback in an id containing "multi_tap_delay" and chorus feedback in one containing
    // "quad_chorus".
    if (isNumberedEffectLabel (L, 5, "FDBK") || L == "LFDBK" || L == "RFDBK")
        return delay ? "delay_feedback" : "chorus_flange_feedback";

    // The highest digit differs by label: waveform, semitone and fine tuning go up to 4, level and
    // pan up to 5. "5LEVEL" therefore finds its family, while "5WAVE" falls through to null.
    if (isNumberedEffectLabel (L, 4, "WAVE"))   return "modulation_waveform";
    if (isNumberedEffectLabel (L, 4, "SEMI"))   return "pitch_semitone";
    if (isNumberedEffectLabel (L, 4, "FINE"))   return "pitch_fine";
    if (isNumberedEffectLabel (L, 5, "LEVEL"))  return "effect_voice_level";
    if (isNumberedEffectLabel (L, 5, "PAN"))    return "effect_voice_pan";

    // No family applies. The cell is not lost: findParameterHelp() still looks for an entry under
    // the cell's own id.
    return nullptr;
}

// First half of the digital-effect lookup: finds the cell's row by id, derives the family key from
// that row and fetches the family's entry. Null means that the id is no digital-effect cell, that
// it is not in the table, or that its family has no entry; the caller treats the three alike.
const ParameterHelpEntry* findEffectFamilyHelp (const juce::String& id)
{
    // Saves every other id the walk through the cell table. The dot at the end of the prefix is
    // significant: "effects.digitalEffect" has an "E" in that place, so it is not a cell and goes
    // to the general groups, where it has its own entry.
    if (! id.startsWithIgnoreCase (digitalEffectIdStart))
        return nullptr;

    const auto* rows = digitalEffectParameterTable();

    // The first row with this id settles the answer, even when its family yields null. The row and
    // not the id is passed on, because the family depends mainly on the label.
    for (int i = 0; i < digitalEffectParameterCount; ++i)
        if (id.equalsIgnoreCase (rows[i].parameterId))
            return familyEntryForKey (effectHelpKey (rows[i]));

    return nullptr;
}

// Tries the family first, so a cell that has both a family and an entry of its own shows the
// family text. An entry under a cell's own id is seen only when the family lookup gives null.
const ParameterHelpEntry* findParameterHelp (const juce::String& id)
{
    if (const auto* family = findEffectFamilyHelp (id))
        return family;

    // A plain search in group order, where the first match wins and hides any later entry with the
    // same id. Unlike the lookup of cells, this comparison respects case: "filter.bypass" is
    // found, "Filter.Bypass" is not.
    for (const auto& group : helpGroups())
        for (int i = 0; i < group.count; ++i)
            if (id == group.entries[i].id)
                return &group.entries[i];

    // Reached for an unknown or mistyped id. Callers have to test for null before they read a
    // field.
    return nullptr;
}
