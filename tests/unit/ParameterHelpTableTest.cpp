// The parameter help texts: one entry for every parameter and interface key, shared family
// entries for the digital-effect cells, and the look-up that joins them.
#include <gtest/gtest.h>

#include "effects/ParameterHelpTables.h"
#include "parameters/A6ParameterTable.h"

#include <map>
#include <set>

namespace
{
// The keys that are not parameter ids of the parameter table.
const char* const furtherKeys[] {
    "osc1_mod1", "osc1_mod2", "osc1_mod3", "osc1_osc2fm", "osc1_pwm", "osc2_mod1", "osc2_mod2", "osc2_mod3", "osc2_pwm",
    "filter.bpInvert", "filter2.input", "filter.bypass", "filter.feedback", "filter_1_band_pass_mod", "filter_1_high_pass_mod",
    "filter_1_low_pass_mod", "filter_1_mod_1", "filter_1_mod_2", "filter_1_mod_3", "filter_2_low_pass_mod", "filter_2_mod_1",
    "filter_2_mod_2", "filter_2_mod_3", "noise/ext_level_mod", "osc_1_level_mod", "osc_2_level_mod", "pre_filter_mod",
    "pre-filter_source_mod", "ring_mod_level_mod", "sub_osc_1_level_mod", "sub_osc_2_level_mod", "noiseExt.source", "lfo_1_mod",
    "lfo_2_mod", "lfo_3_mod", "s&h_mod", "env_1_mod_1", "env_1_mod_2", "env_1_mod_3", "env_2_mod_1", "env_2_mod_2", "env_2_mod_3",
    "env_3_mod_1", "env_3_mod_2", "env_3_mod_3", "effects.distortionOutput", "effects.distortionRoute", "effects.distortionSend",
    "effects.distortionType", "effects.digitalConfigParams", "effects.digitalParams", "effects.digitalEffect",
    "effects.digitalCategory", "analog_distortion_mod", "digital_effects_mod", "voice_mix_mod", "effects.voiceLevel",
    "effects.voiceProgramOutput", "effects.voicePan", "effects.voiceOutput", "performance.clock.start", "performance.clock.modvox",
    "performance.keyboard.polyphony", "performance.keyboard.assign", "performance.arp.syncsource", "performance.arp.stepsize",
    "performance.arp.type", "performance.arp.center", "performance.arp.chord", "performance.arp.trigger.enable",
    "performance.arp.run", "performance.arp.latch", "performance.arp.trigger.source", "performance.arp.trigger.level",
    "performance.arp.trigger.type", "performance.arp.trigger.retrigger", "performance.arp.trigger.vox",
    "performance.arp.trigger.mode", "performance.portamento.speed", "performance.portamento.mode", "performance.portamento.curve",
    "performance.portamento.oscenable", "performance.portamento.filterenable", "performance.portamento.stereomode",
    "performance.portamento.enable", "performance.wheel.topcurve", "performance.wheel.bottomcurve", "performance.modwheel.curve",
    "performance.wheel.osc1", "performance.wheel.osc2", "clock_mod", "portamento_mod", "sequencer_mod", "arp_mod", "clock_mod_vox",
    "keyboard_start", "keyboard_polyphony", "keyboard_assign", "arp_run", "arp_chord", "arp_latch", "arp_type", "arp_center",
    "arp_sync_source", "arp_step_size", "arp_trigger_enable", "arp_trigger_source_type", "arp_trigger_level", "arp_trigger_type",
    "arp_retrigger", "arp_trigger_vox", "arp_trigger_mode", "portamento_curve", "portamento_enable", "portamento_osc_enable",
    "portamento_filter_enable", "portamento_mode", "portamento_speed", "portamento_stereo_mode", "pitch_wheel_top_curve",
    "pitch_wheel_bottom_curve", "pitch_wheel_osc_1", "pitch_wheel_osc_2", "mod_wheel_curve",
};

// A null text is read as empty, and an empty text gives no lines at all, so an entry without tips
// fails the line counts in expectShapes.
juce::StringArray linesOf (const char* text)
{
    return juce::StringArray::fromLines (juce::String (text != nullptr ? text : ""));
}

// A mark ends a sentence only at the end of the text or before a space. "Set it to 2.5 Hz.
// Listen." counts 2, because the dot in 2.5 is followed by a digit, and "Wait..." counts 1, for
// its last dot. A newline after a mark does not count, so callers pass a single line or lines
// joined with spaces.
int sentenceCount (const juce::String& text)
{
    int count = 0;

    for (int i = 0; i < text.length(); ++i)
        if ((text[i] == '.' || text[i] == '?' || text[i] == '!') && (i + 1 == text.length() || text[i + 1] == ' '))
            ++count;

    return count;
}

// Bytes above 127 fail whether char is signed or not: signed they are negative and so below 32,
// unsigned they exceed 126. Tabs and carriage returns fail too, while the newline passes because
// the texts are split into lines and paragraphs at it. The text must not be null, as its first
// byte is read at once.
bool isPrintableAscii (const char* text)
{
    for (const auto* c = text; *c != 0; ++c)
        if ((*c < 32 || *c > 126) && *c != '\n')
            return false;

    return true;
}

/** The shapes every entry keeps: title 5..32 characters, a description of two or three
    one-sentence lines (one line for a family), tips of one to three sentences on at most two
    lines (one line for a family), details of two paragraphs. */
void expectShapes (const ParameterHelpEntry& entry, bool family)
{
    // Puts the entry's id into each failure below; a failed line count would not tell which entry
    // it belongs to.
    SCOPED_TRACE (entry.id);

    for (const auto* text : { entry.title, entry.description, entry.tips, entry.details })
    {
        // A null text must stop here, before isPrintableAscii reads it. ASSERT_NE returns from
        // this function alone, so the calling test carries on with its next entry.
        ASSERT_NE (text, nullptr);
        EXPECT_TRUE (isPrintableAscii (text));
    }

    const auto title = juce::String (entry.title);
    EXPECT_TRUE (title.length() >= 5 && title.length() <= 32) << title;

    const auto description = linesOf (entry.description);
    const auto tips = linesOf (entry.tips);

    if (family)
    {
        // For a family the lines are counted, but not the sentences in them.
        EXPECT_EQ (description.size(), 1);
        EXPECT_EQ (tips.size(), 1);
    }
    else
    {
        EXPECT_TRUE (description.size() == 2 || description.size() == 3);

        // With one sentence on each line, the whole description has two or three sentences.
        for (const auto& line : description)
            EXPECT_EQ (sentenceCount (line), 1) << line;

        EXPECT_TRUE (tips.size() == 1 || tips.size() == 2);
        // The space matters: "Try it." and "Then stop." joined without one would read "Try it.Then
        // stop." and count 1 instead of 2.
        const auto tipSentences = sentenceCount (tips.joinIntoString (" "));
        EXPECT_TRUE (tipSentences >= 1 && tipSentences <= 3);
    }

    const auto details = juce::String (entry.details);
    // The first and the last blank line must be the same one, which rules out a third paragraph
    // and a run of three newlines. Details without a blank line pass here, with -1 on both sides,
    // and fail two checks further on.
    EXPECT_EQ (details.indexOf ("\n\n"), details.lastIndexOf ("\n\n"));
    EXPECT_TRUE (details.upToFirstOccurrenceOf ("\n\n", false, false).trim().isNotEmpty());
    // Without a blank line fromFirstOccurrenceOf returns an empty string, so details of a single
    // paragraph fail here.
    EXPECT_TRUE (details.fromFirstOccurrenceOf ("\n\n", false, false).trim().isNotEmpty());
    // No line break may stand inside a paragraph, so valid details hold exactly two newlines, the
    // pair between the paragraphs.
    EXPECT_FALSE (details.upToFirstOccurrenceOf ("\n\n", false, false).containsChar ('\n'));
    EXPECT_FALSE (details.fromFirstOccurrenceOf ("\n\n", false, false).containsChar ('\n'));
}
} // namespace

// Builds the expected key set from the parameter table and furtherKeys, then compares it with the
// help table in both directions: each key must find its entry, and each entry must belong to a
// key. A new parameter or interface key therefore needs a help entry before this test passes
// again.
TEST (ParameterHelpTable, EveryParameterAndKeyHasItsEntry)
{
    std::set<juce::String> keys;

    for (const auto& info : a6ParameterTable)
    {
        const juce::String id (info.id);

        // These two parameters stand in the parameter table but must have no help. They stay out
        // of the key set, so an entry added for one of them would also upset the comparisons
        // below.
        if (id == "osc2toosc1.assign" || id == "osc2toosc1.softamount")
        {
            EXPECT_EQ (findParameterHelp (id), nullptr) << id;
            continue;
        }

        keys.insert (id);
    }

    // The set drops repeated ids, so a duplicate in the parameter table would show up as a lower
    // count. 231 is the table's 233 rows less the two skipped above.
    EXPECT_EQ (keys.size(), 231u);

    // The insert reports false for a key that is already present, which catches a key listed twice
    // as well as one that is also a parameter id.
    for (const auto* key : furtherKeys)
        EXPECT_TRUE (keys.insert (key).second) << key;

    ASSERT_EQ (keys.size(), static_cast<size_t> (parameterHelpEntryCount));

    for (const auto& key : keys)
    {
        const auto* entry = findParameterHelp (key);
        // The entry is dereferenced next, so a missing one ends the whole test here.
        ASSERT_NE (entry, nullptr) << key;
        EXPECT_EQ (juce::String (entry->id), key);
        expectShapes (*entry, false);
    }

    // The table holds exactly these entries, none of them a digital-effect cell id, and each
    // text is its own.
    std::set<juce::String> tableIds, descriptions;

    for (int i = 0; i < parameterHelpEntryCount; ++i)
    {
        const auto* entry = parameterHelpEntryAt (i);
        ASSERT_NE (entry, nullptr);
        tableIds.insert (entry->id);
        // The description and the details are compared as one joined text: two entries may share
        // either of them, but not both. Titles and tips may repeat freely.
        EXPECT_TRUE (descriptions.insert (juce::String (entry->description) + entry->details).second) << entry->id;
        EXPECT_EQ (findEffectFamilyHelp (entry->id), nullptr) << entry->id;
    }

    // Together with the equal counts asserted above this also excludes duplicate ids in the help
    // table, since a repeated id would leave tableIds smaller than keys.
    EXPECT_EQ (tableIds, keys);
    // One step outside either end must give null.
    EXPECT_EQ (parameterHelpEntryAt (-1), nullptr);
    EXPECT_EQ (parameterHelpEntryAt (parameterHelpEntryCount), nullptr);
}

// Checks the two tables behind the digital-effect cells. Family keys must be unique and must form
// the end of the entry's id, and each label must lead to an existing family key.
TEST (ParameterHelpTable, FamilyEntriesAndLabelKeys)
{
    std::set<juce::String> familyKeys;

    for (int i = 0; i < effectFamilyHelpCount; ++i)
    {
        const auto& row = effectFamilyHelpTable()[i];
        EXPECT_TRUE (familyKeys.insert (row.key).second) << row.key;
        EXPECT_EQ (juce::String (row.entry.id), juce::String ("effects.digital.family.") + row.key);
        expectShapes (row.entry, true);
    }

    std::set<juce::String> labels;

    for (int i = 0; i < effectLabelHelpKeyCount; ++i)
    {
        const auto& pair = effectLabelHelpKeyTable()[i];
        // Labels must be unique because they are what is looked up. Several labels may share one
        // key, so keys are not checked for repeats here.
        EXPECT_TRUE (labels.insert (pair.label).second) << pair.label;
        EXPECT_EQ (familyKeys.count (pair.key), 1u) << pair.key;
    }

    // Pins the first row by position, so a family inserted before it fails here.
    EXPECT_STREQ (effectFamilyHelpTable()[0].entry.title, "EFFECT SEND LEVEL");
    EXPECT_TRUE (juce::String (effectFamilyHelpTable()[0].entry.description)
                     .startsWith ("Effect Send Level controls how much signal enters the digital-effects processor."));
}

// Takes each digital-effect cell through both steps, from the cell to its family key and from its
// id to the family's entry, and checks that they agree. The counts per key then show when a cell
// moves to another family, which the agreement alone would not reveal.
TEST (ParameterHelpTable, EveryCellFindsItsFamily)
{
    std::map<juce::String, int> keyCounts;
    std::map<juce::String, std::set<int>> algorithmsByKey;

    for (int i = 0; i < digitalEffectParameterCount; ++i)
    {
        const auto& row = digitalEffectParameterTable()[i];
        const auto* key = effectHelpKey (row);
        // The key becomes a juce::String map key on the next lines, so a cell without one stops
        // the test here.
        ASSERT_NE (key, nullptr) << row.parameterId;
        ++keyCounts[key];
        algorithmsByKey[key].insert (effectFamilyOfMapping (row));

        const auto* entry = findParameterHelp (row.parameterId);
        ASSERT_NE (entry, nullptr) << row.parameterId;
        EXPECT_EQ (juce::String (entry->id), juce::String ("effects.digital.family.") + key);
        // Ids of digital-effect cells are found in either case, and the result must be the very
        // same entry, not an equal copy.
        EXPECT_EQ (findParameterHelp (juce::String (row.parameterId).toUpperCase()), entry);
    }

    // This has to come before the look-ups below, because operator[] adds a key it does not find
    // and would change the size.
    EXPECT_EQ (keyCounts.size(), static_cast<size_t> (effectFamilyHelpCount));   // every key is used
    EXPECT_EQ (keyCounts["config_send"], 29);
    EXPECT_EQ (keyCounts["effect_output"], 37);
    EXPECT_EQ (keyCounts["delay_density"], 5);
    EXPECT_EQ (keyCounts["reverb_density"], 24);
    EXPECT_EQ (keyCounts["flange_trigger_release"], 4);
    EXPECT_EQ (keyCounts["reverb_release_time"], 11);
    // Four cells carry this key and the set holds four numbers, so each of these algorithms has
    // exactly one such cell.
    EXPECT_EQ (algorithmsByKey["flange_trigger_release"], (std::set<int> { 16, 23, 24, 27 }));
    EXPECT_EQ (algorithmsByKey["reverb_depth"], (std::set<int> { 0, 1, 3, 4, 5, 6, 7 }));
}

TEST (ParameterHelpTable, LookUps)
{
    struct Case
    {
        const char* id;
        const char* entryId;   // nullptr: none
        const char* title;
    };

    // Case is ignored for cell ids under "effects.digital." but not for other ids, so "LFO2.RATE"
    // finds nothing. "effects.digitalParams" has no dot after "digital" and keeps an entry of its
    // own. An unknown cell gives null and does not fall back to a general entry.
    const Case cases[] {
        { "effects.digital.large_hall.config.send", "effects.digital.family.config_send", "EFFECT SEND LEVEL" },
        { "EFFECTS.DIGITAL.LARGE_HALL.CONFIG.SEND", "effects.digital.family.config_send", "EFFECT SEND LEVEL" },
        { "effects.digital.room_plus_hall.hall_1.decay", "effects.digital.family.reverb_decay_time", "REVERB DECAY TIME" },
        { "effects.digital.multi_tap_delay.4.4pan", "effects.digital.family.effect_voice_pan", "EFFECT VOICE PAN" },
        { "effects.digital.unwired", nullptr, nullptr },
        { "effects.digitalParams", "effects.digitalParams", "DIGITAL EFFECTS PARAMETER" },
        { "effects.digitalEffect", "effects.digitalEffect", "EFFECT" },
        { "effects.digitalCategory", "effects.digitalCategory", "EFFECT CATEGORY" },
        { "lfo2.rate", "lfo2.rate", "LFO 2 Rate" },
        { "LFO2.RATE", nullptr, nullptr },
        { "osc1.env1pitch.amount", "osc1.env1pitch.amount", "ENV 1 TO OSC 1 PITCH AMOUNT" },
        { "osc1_mod1", "osc1_mod1", "OSC1 MOD1" },
        { "performance.arp.trigger.retrigger", "performance.arp.trigger.retrigger", "Arp Re-Trigger" },
        { "keyboard_start", "keyboard_start", "Clock Start Mode" },
        { "portamento_stereo_mode", "portamento_stereo_mode", "Portamento Start Mode" },
        { "osc2toosc1.assign", nullptr, nullptr },
        { "", nullptr, nullptr },
    };

    for (const auto& c : cases)
    {
        const auto* entry = findParameterHelp (c.id);

        if (c.entryId == nullptr)
        {
            EXPECT_EQ (entry, nullptr) << c.id;
            continue;
        }

        ASSERT_NE (entry, nullptr) << c.id;
        EXPECT_STREQ (entry->id, c.entryId);
        EXPECT_STREQ (entry->title, c.title);
    }

    // Ids are exact: the dotted performance id and the interface key are two entries.
    EXPECT_NE (findParameterHelp ("performance.arp.type"), findParameterHelp ("arp_type"));
    EXPECT_NE (juce::String (findParameterHelp ("performance.arp.type")->description),
               juce::String (findParameterHelp ("arp_type")->description));
}

// Checks the step from a cell to its family key alone, on cells built for the purpose, so that ids
// can be tried that need not occur in the cell table.
TEST (ParameterHelpTable, HelpKeysOfCells)
{
    const auto keyOf = [] (const char* id, const char* label)
    {
        // The label and the id are the two fields that vary between the cases, so differing
        // results must come from them.
        DigitalEffectParameterEntry entry { "", "", label, 0, 1, 0, id };
        const auto* key = effectHelpKey (entry);
        return juce::String (key != nullptr ? key : "(none)");
    };

    struct Case
    {
        const char* id;
        const char* label;
        const char* key;
    };

    // A label alone does not settle the key; the block in the id decides. "FDBK" gives
    // chorus_flange_feedback in a chorus block and delay_feedback in a delay block, even where the
    // effect's name also mentions flange and room. Numbered labels have an upper limit: "5TIME" is
    // a delay time, "6TIME" has no key.
    const Case cases[] {
        { "effects.digital.chorus_chorus.left_chorus_1.fdbk", "FDBK", "chorus_flange_feedback" },
        { "effects.digital.flange_to_delay_to_room_multi_3.delay.fdbk", "FDBK", "delay_feedback" },
        { "effects.digital.quad_chorus.1.1fdbk", "1FDBK", "chorus_flange_feedback" },
        { "effects.digital.multi_tap_delay.3.3fdbk", "3FDBK", "delay_feedback" },
        { "effects.digital.chorus_to_room.chorus_1.lfdbk", "LFDBK", "chorus_flange_feedback" },
        { "effects.digital.mono_delay.2.depth", "DEPTH", "modulation_depth" },
        { "effects.digital.large_hall.3.depth", "DEPTH", "reverb_depth" },
        { "effects.digital.room_to_flange.flanger_3.releas", "RELEAS", "flange_trigger_release" },
        { "effects.digital.room_to_delay.room_2.releas", "RELEAS", "reverb_release_time" },
        { "EFFECTS.DIGITAL.MONO_DELAY.2.DENS", "DENS", "delay_density" },
        { "effects.digital.room_to_delay.room_2.dens", "DENS", "reverb_density" },
        { "effects.digital.room_plus_hall.config.rm_out", "RM OUT", "effect_output" },
        { "effects.digital.flange_to_delay_to_room_multi_3.config.mix_1", "MIX 1", "effect_mix" },
        { "effects.digital.quad_pitch_shifter.2.2semi", "2SEMI", "pitch_semitone" },
        { "effects.digital.quad_chorus.5.3level", "3LEVEL", "effect_voice_level" },
        { "effects.digital.multi_tap_delay.5.5time", "5TIME", "delay_time" },
        { "effects.digital.multi_tap_delay.5.6time", "6TIME", "(none)" },
        { "effects.digital.quad_chorus.4.5rate", "5RATE", "(none)" },
        { "effects.digital.large_hall.1.nothing", "NOTHING", "(none)" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (keyOf (c.id, c.label), juce::String (c.key)) << c.id;

    // The label must be one digit from 1 to the given limit, followed by exactly the given word.
    // With a limit of 5, "6TIME" and "0TIME" are out of range, "12TIME" has two digits, "TIME" has
    // none and "3TIMES" runs on after the word.
    EXPECT_TRUE (isNumberedEffectLabel ("3TIME", 5, "TIME"));
    EXPECT_TRUE (isNumberedEffectLabel ("5TIME", 5, "TIME"));
    EXPECT_FALSE (isNumberedEffectLabel ("6TIME", 5, "TIME"));
    EXPECT_FALSE (isNumberedEffectLabel ("0TIME", 5, "TIME"));
    EXPECT_FALSE (isNumberedEffectLabel ("12TIME", 5, "TIME"));
    EXPECT_FALSE (isNumberedEffectLabel ("TIME", 5, "TIME"));
    EXPECT_FALSE (isNumberedEffectLabel ("3TIMES", 5, "TIME"));
}
