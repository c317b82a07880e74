// Help titles, help keys, illustrations and the PARAMETER HELP texts of a topic.
#include <gtest/gtest.h>

#include "parameters/ParameterHelpTexts.h"

namespace
{
using StringPair = std::pair<const char*, const char*>;

// The fields are id, title, description, tips and details, in that order. This entry has them all,
// so it stands for the ordinary case.
constexpr ParameterHelpEntry lfoRateHelp { "lfo2.rate", "LFO 2 Rate", "Sets how fast LFO 2 cycles.",
                                           "Slow rates suit sweeps.", "First paragraph.\n\nSecond paragraph." };
// Has empty details, which must switch off the expanded view.
constexpr ParameterHelpEntry tempoHelp { "performance.tempo", "Tempo", "Sets the clock.", "Tap along.", "" };
// Everything but the id is null, to show that the text functions treat null as empty.
constexpr ParameterHelpEntry untitledHelp { "osc1.fine", nullptr, nullptr, nullptr, nullptr };
} // namespace

// Checks the shortening of titles. The id matters as well as the title, since it can supply a
// filter tag that the title lacks.
TEST (ParameterHelpTexts, TitlesAreShortenedForTheBanner)
{
    struct Case
    {
        const char* title;
        const char* id;
        const char* expected;
    };

    // The result is in capitals, runs of spaces and tabs shrink to one space, and a number joins
    // the word before it: "LFO  \t1 Rate" becomes "LFO1 RATE". Some replacements depend on their
    // neighbours: "OUTPUT" becomes "OUT" at the end of a title but vanishes before "ROUTE", and
    // "PITCH" becomes "P." before "AMOUNT" but stays whole in "PITCH1 AMOUNT". The misspelt "evn"
    // is read as "ENV".
    const Case cases[] {
        { "Osc 1 Semitone", "osc1.semitone", "OSC1 SEMITONE" },
        { "Frequency", "filter1.frequency", "F1 FREQUENCY" },
        { "Resonance", "FILTER2.resonance", "F2 RESONANCE" },
        // A title that names its filter gets no tag.
        { "Filter 1 Frequency", "filter1.frequency", "FILTER1 FREQUENCY" },
        { "ANALOG DISTORTION OUTPUT ROUTE", "", "ANALOG DIST. ROUTE" },
        { "Analog Distortion Output", "", "ANALOG DIST. OUT" },
        { "Digital Effects Config Parameter", "", "DIGITAL FX CFG PARAM." },
        { "Digital Effects Parameter", "", "DIGITAL FX PARAM." },
        { "ENV 1 TO OSC 1 PITCH AMOUNT", "osc1.env1pitch.amount", "ENV1 TO OSC1 P. AMOUNT" },
        { "Osc Pitch 1 Amount", "", "OSC PITCH1 AMOUNT" },
        { "  evn 2 mod 3 ", "", "ENV2 MOD3" },
        { "LFO  \t1 Rate", "", "LFO1 RATE" },
        { "Portamento Speed", "", "PORTA. SPEED" },
        { "Pitch Wheel Top Curve", "", "PITCH WHL TOP CURVE" },
        { "Arp Trigger Level", "", "ARP TRIG LEVEL" },
        { "Voice Mix Output", "", "VOICE MIX OUT" },
        { "", "", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatHelpTitle (c.title, c.id), juce::String (c.expected)) << c.title;

    // A blank title is named as unknown, and shortened like any other title.
    EXPECT_EQ (helpTitleForParameter ("lfo1.rate", "  "), "UNKNOWN PARAM.");
    // "Key Track" names no filter, so the tag comes from the id: "filter2." gives "F2".
    EXPECT_EQ (helpTitleForParameter ("filter2.keytrack", "Key Track"), "F2 KEY TRACK");
}

// Pins the exact layout of the texts, blank lines included. Between the description and the tips
// stand an empty line and a line holding one space; dropping that space changes the text and fails
// here.
TEST (ParameterHelpTexts, EntryAndMissingTexts)
{
    EXPECT_EQ (parameterHelpText (lfoRateHelp, false, "lfo2.rate"),
               juce::String ("PARAMETER NAME:\nLFO2 RATE\n\nDESCRIPTION:\nSets how fast LFO 2 cycles.\n\n \n"
                             "TIPS:\nSlow rates suit sweeps."));
    // The flag puts the two-line note in front of the description, inside the same section.
    EXPECT_EQ (parameterHelpText (tempoHelp, true, "performance.tempo"),
               juce::String ("PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\nVALUES SHOWN IN APP ARE APPROXIMATE.\n"
                             "PLEASE LOOK AT THE A6 FOR PRECISE VALUE.\nSets the clock.\n\n \nTIPS:\nTap along."));
    // Null fields leave their headings in place with nothing under them. No substitute title
    // appears here; helpContentForEntry supplies one for the banner.
    EXPECT_EQ (parameterHelpText (untitledHelp, false, "osc1.fine"),
               juce::String ("PARAMETER NAME:\n\n\nDESCRIPTION:\n\n\n \nTIPS:\n"));

    EXPECT_EQ (parameterHelpDetailsText (lfoRateHelp), "DETAILS:\nFirst paragraph.\n\nSecond paragraph.");
    EXPECT_EQ (parameterHelpDetailsText (untitledHelp), "DETAILS:\n");

    // Without an entry the name is made from the key, with underscores and dots turned into spaces
    // and the letters into capitals.
    EXPECT_EQ (missingParameterHelpText ("osc1_mod2.source"),
               juce::String ("PARAMETER NAME:\nOSC1 MOD2 SOURCE\n\nDESCRIPTION:\nNo parameter help is available for this "
                             "parameter yet.\n\n \nTIPS:\nTry another parameter with spreadsheet help content."));
}

// Checks the complete content of a topic, which bundles the banner title, the help text, the
// details text and the flag for the expanded view. The cases cover a topic with an entry, one
// without, and the content used before anything is selected.
TEST (ParameterHelpTexts, ContentOfATopic)
{
    const auto tempo = helpContentForEntry ("performance.tempo", tempoHelp);
    EXPECT_EQ (tempo.title, "TEMPO");
    EXPECT_TRUE (tempo.helpText.contains ("DESCRIPTION:\nVALUES SHOWN IN APP ARE APPROXIMATE.\n"));
    EXPECT_EQ (tempo.detailsText, "DETAILS:\n");
    // The details text still holds its heading, so whether there are details must be read from the
    // flag and not from the text being empty.
    EXPECT_FALSE (tempo.hasDetails);

    // Only the tempo carries the note.
    const auto rate = helpContentForEntry ("lfo2.rate", lfoRateHelp);
    // Compares all four fields at once; the last one is true because this entry has details.
    EXPECT_EQ (rate, (ParameterHelpContent { "LFO2 RATE", parameterHelpText (lfoRateHelp, false, "lfo2.rate"),
                                             "DETAILS:\nFirst paragraph.\n\nSecond paragraph.", true }));

    EXPECT_EQ (helpContentForEntry ("osc1.fine", untitledHelp).title, "UNKNOWN PARAM.");

    // The flag is false although the details text holds a sentence, since that sentence merely
    // says that there is no help.
    EXPECT_EQ (missingHelpContent ("osc1.semitone", "OSC1 Semitone"),
               (ParameterHelpContent { "OSC1 SEMITONE",
                                       "PARAMETER NAME:\nOSC1 SEMITONE\n\nDESCRIPTION:\nNo parameter help is available for "
                                       "this parameter yet.\n\n \nTIPS:\nTry another parameter with spreadsheet help content.",
                                       "DETAILS:\nNo expanded parameter help is available for this parameter yet.", false }));
    // A key used as the name keeps its dots in the banner; the help text reads them as spaces.
    const auto unnamed = missingHelpContent ("filter.bpInvert", "filter.bpInvert");
    EXPECT_EQ (unnamed.title, "FILTER.BPINVERT");
    EXPECT_TRUE (unnamed.helpText.startsWith ("PARAMETER NAME:\nFILTER BPINVERT\n\n"));

    // This content is fixed and takes no entry. It shows the tempo, but without the note about
    // approximate values that the tempo's own entry gets.
    EXPECT_EQ (defaultParameterHelpContent(),
               (ParameterHelpContent { "TEMPO",
                                       "PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\nTempo controls the program clock rate.\n\n \n"
                                       "TIPS:\nThe help panel will keep showing the last selected parameter.",
                                       "DETAILS:\nThe help panel defaults to a real parameter and keeps that selection until "
                                       "another parameter is selected.",
                                       false }));
}

// Checks the help for a preset, which is built from its number, name and description instead of
// from a table entry.
TEST (ParameterHelpTexts, WedgePresetHelp)
{
    // A negative number means that no preset is selected; the name and the description are empty
    // then.
    EXPECT_EQ (wedgePresetHelpContent (-1, {}, {}),
               (ParameterHelpContent { "WEDGE PRESET",
                                       "PARAMETER NAME:\nWEDGE PRESET\n\nDESCRIPTION:\nSelect a preset to view its description "
                                       "and load its captured Digital Effects settings.\n\n \nTIPS:\nChoose a preset from the "
                                       "menu to assign it to the current program.",
                                       "DETAILS:\nSelect a preset to view its description and load its captured Digital "
                                       "Effects settings.",
                                       false }));

    // The number is padded to three digits, so 5 becomes "005". The description appears in both
    // texts, and the details add a second paragraph of advice in a slightly different wording from
    // the tips.
    EXPECT_EQ (wedgePresetHelpContent (5, "Classical", "Another great 4 second warm hall"),
               (ParameterHelpContent { "005 CLASSICAL",
                                       "PARAMETER NAME:\n005 CLASSICAL\n\nDESCRIPTION:\nAnother great 4 second warm hall\n\n \n"
                                       "TIPS:\nUse the preset as a starting point, then adjust the Digital Effects controls to "
                                       "fit the program and mix.",
                                       "DETAILS:\nAnother great 4 second warm hall\n\nUse this preset as a starting point and "
                                       "adjust the Digital Effects controls to fit the program and mix.",
                                       true }));

    // A name that begins with a digit stays apart from the preset number.
    EXPECT_EQ (wedgePresetHelpContent (58, "3 Against 2", "x").title, "058 3 AGAINST2");
    // The dot and the digits of the name stay as they are; just the letters turn into capitals.
    EXPECT_EQ (wedgePresetHelpContent (183, "5.5 SecDelay", "x").title, "183 5.5 SECDELAY");

    // Numbers above the last preset count as the last; no description, no expanded view.
    const auto last = wedgePresetHelpContent (400, "Relaxed Room", "");
    EXPECT_EQ (last.title, "227 RELAXED ROOM");
    // The flag follows the description: the fixed advice alone does not make an expanded view.
    EXPECT_FALSE (last.hasDetails);
    EXPECT_TRUE (last.helpText.contains ("DESCRIPTION:\n\n\n \n"));
}

// Checks the last part of a key and the choice of picture, which depends on that part and on the
// blocks named before it.
TEST (ParameterHelpTexts, KeySuffixAndIllustrations)
{
    // The suffix is what follows the last dot, in lower case. A key without a dot comes back
    // whole, and one that ends in a dot gives an empty suffix.
    const StringPair suffixes[] { { "effects.digital.large_hall.1.DIFF", "diff" }, { "keyboard_start", "keyboard_start" },
                                  { "Lfo1.Rate", "rate" }, { "", "" }, { "trailing.", "" } };

    for (const auto& [key, suffix] : suffixes)
        EXPECT_EQ (helpKeySuffix (key), juce::String (suffix)) << key;

    // The number selects a picture, and 0 means none. The last part is matched in any case, so
    // "BFREQ" works. A filter suffix outranks the effect it sits in:
    // "stereo_chorus_flanger.1.fbhpf" gives 4, while "rate" in the same block gives 6. Being
    // inside a chorus effect is not enough either, as its "config.send" gives 0.
    const std::pair<const char*, int> topics[] {
        { "effects.digital.stereo_chorus_flanger.param1.trig", 5 },
        { "effects.digital.room_to_flange.flanger_3.ATTACK", 5 },
        { "effects.digital.stereo_chorus_flanger.param2.releas", 5 },
        // The same last part elsewhere: no picture, or the chorus picture inside a chorus block.
        { "effects.digital.large_hall.param3.trig", 0 },
        { "effects.digital.room_plus_chorus.chorus_1.trig", 6 },
        { "effects.digital.large_hall.1.boost", 1 },
        { "effects.digital.large_hall.1.bassf", 1 },
        { "effects.digital.ambience.2.BFREQ", 1 },
        { "effects.digital.large_hall.1.diff", 2 },
        { "effects.digital.large_hall.1.spread", 3 },
        { "effects.digital.ambience.2.shape", 3 },
        { "effects.digital.ambience.2.elevel", 3 },
        { "effects.digital.large_hall.1.lpf", 4 },
        { "effects.digital.room_plus_hall.hall.rlpf", 4 },
        { "effects.digital.chorus_chorus.left.clpf", 4 },
        { "effects.digital.x.1.hpf", 4 },
        { "effects.digital.x.1.lshelf", 4 },
        { "effects.digital.stereo_chorus_flanger.1.fbhpf", 4 },
        { "effects.digital.stereo_chorus_flanger.1.cfblpf", 4 },
        { "effects.digital.stereo_chorus_flanger.config.send", 0 },
        { "effects.digital.stereo_chorus_flanger.1.rate", 6 },
        { "effects.digital.chorus_chorus.left.depth", 6 },
        { "effects.digital.room_to_flange.flanger_1.rate", 6 },
        { "lfo1.rate", 0 },
        { "", 0 },
        // The envelope and LFO shapes are no early reflections.
        { "env1.shape", 0 },
        { "lfo3.shape", 0 },
    };

    for (const auto& [key, topic] : topics)
        EXPECT_EQ (helpIllustrationTopic (key), topic) << key;
}

// Checks how a destination's name becomes a help key.
TEST (ParameterHelpTexts, HelpKeysOfModulationDestinations)
{
    // Names are trimmed, put in lower case and joined with underscores, while "/", "-" and "&"
    // stay. Two names need more than that: "EXTERNAL" is cut to "ext", and the filter 1 mix level
    // shares the key of the pre-filter source. The results must match the keys of the help table
    // letter for letter.
    const StringPair cases[] {
        { "NOISE/EXTERNAL LEVEL MOD", "noise/ext_level_mod" }, { " noise/ext level mod ", "noise/ext_level_mod" },
        { "Filter 1 Mix Level Mod", "pre-filter_source_mod" }, { "PRE-FILTER SOURCE MOD", "pre-filter_source_mod" },
        { "OSC1 MOD1", "osc1_mod1" }, { "LFO 1 MOD", "lfo_1_mod" }, { "S&H MOD", "s&h_mod" },
    };

    for (const auto& [name, key] : cases)
        EXPECT_EQ (modDestinationHelpKey (name), juce::String (key)) << name;
}

// Checks the order of the three ways to a key: a modulation route in the name comes first, then
// the NRPN, then the rest of the name. An empty result means that there is no help key.
TEST (ParameterHelpTexts, HelpKeysOfInterfaceValues)
{
    struct Case
    {
        const char* name;
        int nrpn;
        const char* key;
    };

    // 3072 shows the order. With "OSC1 MOD2 SOURCE" the route wins and gives "osc1_mod2"; with
    // "VOICE MIX LEVEL", which names no route, the same number gives "effects.voiceLevel". The
    // name "ANY" matches nothing, so those rows test the number alone, and 3976 against 3977 marks
    // the end of a range. -1 stands for a value without an NRPN.
    const Case cases[] {
        // Route fields name their route's help, whatever their NRPN.
        { "OSC1 MOD2 SOURCE", 3072, "osc1_mod2" },
        { "LFO 1 MOD LEVEL", -1, "lfo_1_mod" },
        { "Noise/Ext Level Mod Enable", -1, "noise/ext_level_mod" },
        { "ANALOG DISTORTION MOD OFFSET", -1, "analog_distortion_mod" },
        { "FILTER 1 MIX LEVEL MOD", -1, "pre-filter_source_mod" },
        { "OSC2 MOD3 DESTINATION", -1, "osc2_mod3" },
        // " MOD" inside a word is no route.
        { "VOICE MIX MODE", 5000, "" },
        // By NRPN, ranges included.
        { "VOICE MIX LEVEL", 3072, "effects.voiceLevel" },
        { "ANY", 2611, "postfilter.noiseext" },
        { "ANY", 3335, "effects.distortionRoute" },
        { "ANY", 3976, "portamento_enable" },
        { "ANY", 3977, "" },
        { "ARP TRIGGER SOURCE", 911, "arp_trigger_source_type" },
        { "OSC ENGINE Normal", 3603, "effects.digitalEffect" },
        { "ANY", 4098, "mod_wheel_curve" },
        // By name for NRPNs without a key.
        { "KEYBOARD START", 9999, "keyboard_start" },
        { " wedge preset ", -1, "effects.wedgePreset" },
        { "Analog Distortion Output Route", -1, "effects.distortionRoute" },
        { "DIGITAL EFFECTS CATEGORY", -1, "effects.digitalCategory" },
        { "DIGITAL EFFECTS CONFIG PARAMETER SEND", 3604, "effects.digitalConfigParams" },
        { "DIGITAL EFFECTS PARAMETER", 3610, "effects.digitalParams" },
        { "DIGITAL EFFECTS SELECTION ALGORITHM", -1, "effects.digitalEffect" },
        { "MYSTERY", -1, "" },
    };

    // The message carries the number too, because several cases share the name "ANY".
    for (const auto& c : cases)
        EXPECT_EQ (interfaceHelpKey (c.name, c.nrpn), juce::String (c.key)) << c.name << " " << c.nrpn;
}

// Checks the status text for the selected digital-effect parameter, which is put together from the
// effect's name, the help key, the parameter's name and whether an entry exists.
TEST (ParameterHelpTexts, DigitalFxConfigStatus)
{
    struct Case
    {
        const char* key;
        const char* selected;
        bool hasEntry;
        const char* expected;
    };

    // A key outside the digital effects counts as no selection, so its name is ignored and the
    // HELP ID part is left out. For a cell the last flag decides between YES and MISSING, but the
    // two general keys give GENERIC ONLY whether it is true or false. An empty name gets a
    // substitute. The key is matched in any case and printed as it was passed.
    const Case cases[] {
        { "lfo1.rate", "Rate", true,
          "EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\nNONE\n\nHELP DESCRIPTION:\nSELECT A DIGITAL FX PARAMETER" },
        { "effects.digital.large_hall.1.decay", "Reverb Decay Time", true,
          "EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\nREVERB DECAY TIME\n\nHELP DESCRIPTION:\nYES\n\n"
          "HELP ID:\neffects.digital.large_hall.1.decay" },
        { "Effects.Digital.x", "", false,
          "EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\nDIGITAL FX PARAMETER\n\nHELP DESCRIPTION:\nMISSING\n\n"
          "HELP ID:\nEffects.Digital.x" },
        { "effects.digitalParams", "Param", true,
          "EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\nPARAM\n\nHELP DESCRIPTION:\nGENERIC ONLY\n\nHELP ID:\neffects.digitalParams" },
        { "effects.digitalConfigParams", "Send", false,
          "EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\nSEND\n\nHELP DESCRIPTION:\nGENERIC ONLY\n\n"
          "HELP ID:\neffects.digitalConfigParams" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (digitalEffectHelpStatusText ("Large Hall", c.key, c.selected, c.hasEntry), juce::String (c.expected)) << c.key;
}
