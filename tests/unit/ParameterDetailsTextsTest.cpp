// The PARAMETER DETAILS texts of parameters and interface values, compared as whole texts.
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/ModulationNames.h"
#include "parameters/ParameterDetailsTexts.h"
#include "support/ParameterRow.h"

using orvane::test::parameterRow;

namespace
{
/** The context the editor builds for a parameter: its routes from the route table, their
    MOD SET from the given route values. */
ParameterDetailsContext contextFor (const char* id, bool diagnostic, int source, const ModRouteStates& routes = {})
{
    // An id without any route gives an empty list, which makes the parameter not mod capable. The
    // route states only influence the MOD SET text, so a capable parameter can still read NONE.
    const auto pairs = modDestinationsForParameter (id);

    ParameterDetailsContext context;
    context.diagnosticMode = diagnostic;
    context.changeSource = source;
    context.modCapable = ! pairs.empty();
    context.modulationSet = modulationSetTextFor (pairs, routes);
    return context;
}

// The same for a value that has no table row and is found by its name and NRPN. The change source
// keeps the context's default, which the normal texts below show as EDITOR, and the empty route
// states keep MOD SET at NONE.
ParameterDetailsContext interfaceContext (const char* name, int nrpn, bool diagnostic)
{
    const auto pairs = modDestinationsForInterface (name, nrpn);

    ParameterDetailsContext context;
    context.diagnosticMode = diagnostic;
    context.modCapable = ! pairs.empty();
    context.modulationSet = modulationSetTextFor (pairs, {});
    return context;
}

// The value text comes from the caller and is not worked out from raw, so a case has to supply a
// matching pair. The source is a plain int so that a number outside the known sources can be
// tried.
struct ParameterCase
{
    const char* id;
    int raw;
    const char* valueText;
    bool diagnostic;
    int source;
    const char* expected;
};

// A negative NRPN stands for a value that is not wired. An empty value text asks the function to
// derive the text from the value, the range and the name.
struct InterfaceCase
{
    const char* name;
    int nrpn, value, minimum, maximum;
    const char* valueText;
    bool diagnostic;
    const char* expected;
};
} // namespace

//==============================================================================
TEST (ParameterDetailsTexts, DefaultTextAndChangeSources)
{
    EXPECT_EQ (defaultParameterDetailsText(),
               juce::String ("PARAMETER DETAILS\n\nTEMPO IS SELECTED BY DEFAULT. DETAILS WILL STAY ON THE LAST SELECTED "
                             "PARAMETER UNTIL ANOTHER PARAMETER IS SELECTED."));

    // Numbers outside 0 to 3 fall back to EDITOR on both sides, so an unexpected source never
    // leaves the line blank.
    const std::pair<int, const char*> names[] { { 0, "EDITOR" }, { 1, "A6/MIDI" }, { 2, "MACRO" }, { 3, "MORPH" },
                                                { 4, "EDITOR" }, { -1, "EDITOR" } };

    for (const auto& [source, name] : names)
        EXPECT_EQ (parameterChangeSourceName (source), juce::String (name)) << source;
}

TEST (ParameterDetailsTexts, SectionsOfEnvelopesLfosAndSampleAndHold)
{
    // The part after the slash depends on the single parameter, not on its group: env3.loopcount
    // and env3.smoothslope share LOOP, while env2.keytrack belongs to DYNAMICS. A parameter
    // without such a part, like sh.rate, shows the group name alone.
    const std::pair<const char*, const char*> cases[] {
        { "env1.attacktime", "ENV 1 (PITCH)" },
        { "env2.keytrack", "ENV 2 (FILTER) / DYNAMICS" },
        { "env1.sustainpedal", "ENV 1 (PITCH) / DYNAMICS" },
        { "env3.loopcount", "ENV 3 (AMP) / LOOP" },
        { "env3.smoothslope", "ENV 3 (AMP) / LOOP" },
        { "env2.trigselect", "ENV 2 (FILTER) / TRIGGER" },
        { "env1.retriggerstage", "ENV 1 (PITCH) / TRIGGER" },
        { "lfo1.periodsize", "LFO 1 / SYNC" },
        { "lfo2.freerun", "LFO 2 / WAVE" },
        { "lfo3.triggertype", "LFO 3 / TRIGGER" },
        { "sh.triggersource", "S&H / TRIGGER" },
        { "sh.syncsource", "S&H / SYNC" },
        { "sh.rate", "S&H" },
        // Everything else keeps the row's own section; the bridge names never show.
        { "osc1.semitone", "OSC 1 TUNING" },
        { "filter2.frequency", "FILTER 2 (24 dB)" },
        { "performance.tempo", "CLOCK" },
    };

    for (const auto& [id, section] : cases)
        EXPECT_EQ (parameterSectionText (parameterRow (id)), juce::String (section)) << id;
}

TEST (ParameterDetailsTexts, ParameterTextsInBothModes)
{
    // The two modes share the lines from NAME to MIDI and the two ranges. Normal mode adds the
    // current control and modulation lines and ends with an empty line; diagnostic mode replaces
    // them with control kind, mapping, copy state and id, and ends without one. The percentage is
    // the position in the raw range, so raw 1 of 0 to 2 is 50%. The value text is shown in upper
    // case, and where it is ON or OFF that word also takes the place of the raw number.
    const ParameterCase cases[] {
        // A continuous parameter at its centre.
        { "osc1.semitone", 2048, "0", false, changeSourceEditor,
          "NAME:\nOSC1 SEMITONE\n\nVALUE:\n0\nRAW VALUE: 2048 (50%)\n\nPAGE: OSC 1\n\nSECTION: OSC 1 TUNING\n\n"
          "MIDI: NRPN 1920\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: YES\n\nMOD SET: NONE\n\n"
          "RANGE: -60 TO 60\n\nRAW RANGE: 0 TO 4095\n\n" },
        { "osc1.semitone", 2048, "0", true, changeSourceEditor,
          "NAME:\nOSC1 SEMITONE\n\nVALUE:\n0\nRAW VALUE: 2048 (50%)\n\nPAGE: OSC 1\n\nSECTION: OSC 1 TUNING\n\n"
          "MIDI: NRPN 1920\n\nCONTROL: CONTINUOUS\n\nRANGE: -60 TO 60\n\nRAW RANGE: 0 TO 4095\n\n"
          "MAPPING: SEMITONE DEAD ZONE\n\nCOPY/PASTE: AVAILABLE\n\nID: osc1.semitone" },

        // A switch shows ON in place of its raw number, and its states' raw values.
        { "lfo1.enable", 2049, "On", false, changeSourceA6Midi,
          "NAME:\nLFO 1 ENABLE\n\nVALUE:\nON\nRAW VALUE: ON\n\nPAGE: LFOS\n\nSECTION: LFO 1 / WAVE\n\nMIDI: NRPN 1035\n\n"
          "CURRENT CONTROL: A6/MIDI\n\nMOD CAPABLE: NO\n\nMOD SET: NONE\n\nRANGE: 0 TO 1\n\nRAW RANGE: 0 TO 4095\n\n"
          "OPTIONS: OFF=0 / ON=2049\n\n" },
        { "lfo1.enable", 0, "OFF", true, changeSourceA6Midi,
          "NAME:\nLFO 1 ENABLE\n\nVALUE:\nOFF\nRAW VALUE: OFF\n\nPAGE: LFOS\n\nSECTION: LFO 1 / WAVE\n\nMIDI: NRPN 1035\n\n"
          "CONTROL: LATCHED BUTTON\n\nRANGE: 0 TO 1\n\nRAW RANGE: 0 TO 4095\n\nMAPPING: LINEAR\n\n"
          "OPTIONS: OFF=0 / ON=2049\n\nCOPY/PASTE: AVAILABLE\n\nID: lfo1.enable" },

        // Option buttons list every option's raw value.
        { "osc1.saw", 1, "POS", false, changeSourceMacro,
          "NAME:\nOSC1 SAW\n\nVALUE:\nPOS\nRAW VALUE: 1 (50%)\n\nPAGE: OSC 1\n\nSECTION: OSC 1 WAVES\n\nMIDI: NRPN 1939\n\n"
          "CURRENT CONTROL: MACRO\n\nMOD CAPABLE: NO\n\nMOD SET: NONE\n\nRANGE: 0 TO 2\n\nRAW RANGE: 0 TO 2\n\n"
          "OPTIONS: OFF=0 / POS=1 / NEG=2\n\n" },

        // Not wired to the A6; its range starts at OFF.
        { "performance.portamento.time", 0, "OFF", false, changeSourceMorph,
          "NAME:\nTIME\n\nVALUE:\nOFF\nRAW VALUE: OFF\n\nPAGE: PERFORMANCE\n\nSECTION: PORTAMENTO\n\nMIDI: NOT WIRED\n\n"
          "CURRENT CONTROL: MORPH\n\nMOD CAPABLE: NO\n\nMOD SET: NONE\n\nRANGE: OFF TO 32.77\n\nRAW RANGE: 0 TO 4095\n\n" },

        // The post-filter sources go out as three NRPNs.
        { "postfilter.noiseext", 4095, "OSC 1 + OSC 2 + RING MOD", true, changeSourceEditor,
          "NAME:\nPOST FILTER SOURCES\n\nVALUE:\nOSC 1 + OSC 2 + RING MOD\nRAW VALUE: 4095 (100%)\n\nPAGE: PRE-FILTER MIX\n\n"
          "SECTION: POST FILTER MIX\n\nMIDI: NRPN 2610 / 2611 / 2612\n\nCONTROL: CONTINUOUS\n\nRANGE: 0 TO 7\n\n"
          "RAW RANGE: 0 TO 4095\n\nMAPPING: LINEAR\n\nCOPY/PASTE: AVAILABLE\n\nID: postfilter.noiseext" },

        // An envelope value on its own section part; any other source number reads EDITOR.
        { "env3.loopcount", 0, "0", false, 9,
          "NAME:\nLOOP COUNT\n\nVALUE:\n0\nRAW VALUE: 0 (0%)\n\nPAGE: ENVELOPES\n\nSECTION: ENV 3 (AMP) / LOOP\n\n"
          "MIDI: NRPN 2981\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: NO\n\nMOD SET: NONE\n\nRANGE: 0 TO 255\n\n"
          "RAW RANGE: 0 TO 4095\n\n" },
    };

    // Whole texts are compared, so a changed label, order or blank line fails here. The message
    // names the mode because the same id can occur once in each.
    for (const auto& c : cases)
        EXPECT_EQ (parameterInfoText (parameterRow (c.id), c.raw, c.valueText, contextFor (c.id, c.diagnostic, c.source)),
                   juce::String (c.expected))
            << c.id << (c.diagnostic ? " diagnostic" : " normal");
}

TEST (ParameterDetailsTexts, ModSetNamesTheRoutesActingNow)
{
    // Starts from default states and sets up a single route, so the text can name no other. All
    // four fields count: the route must be enabled and aimed at destination 1, the rate, and
    // category 3 with source 2 is what reads as LFO 2.
    ModRouteStates routes;
    const auto lfo1Mod = static_cast<size_t> (modRouteIndex ("LFO 1 MOD"));
    routes[lfo1Mod].enabled = true;
    routes[lfo1Mod].destination = 1;
    routes[lfo1Mod].category = 3;
    routes[lfo1Mod].source = 2;

    // The context holds a finished text rather than a link to the routes, so it has to be built
    // after the route is set and built again after each change.
    const auto text = parameterInfoText (parameterRow ("lfo1.rate"), 0, "0.01", contextFor ("lfo1.rate", false, changeSourceEditor, routes));
    EXPECT_TRUE (text.contains ("\n\nMOD CAPABLE: YES\n\nMOD SET: LFO 1 MOD BY LFO 2\n\n")) << text;

    // Set to another destination type, the route does not act on the rate.
    routes[lfo1Mod].destination = 2;
    // The route is still enabled here; only its destination has changed, and that alone is enough
    // to drop it from the text.
    EXPECT_TRUE (parameterInfoText (parameterRow ("lfo1.rate"), 0, "0.01", contextFor ("lfo1.rate", false, changeSourceEditor, routes))
                     .contains ("\n\nMOD SET: NONE\n\n"));
}

TEST (ParameterDetailsTexts, MomentaryButtonsCannotBeCopied)
{
    // Works on a copy of a latched row, which reads COPY/PASTE: AVAILABLE in the table above, so
    // the difference comes from the control kind.
    auto record = parameterRow ("lfo1.enable");
    record.controlKind = controlMomentaryButton;

    const auto text = parameterInfoText (record, 2049, "PRESS", contextFor ("lfo1.enable", true, changeSourceEditor));
    EXPECT_TRUE (text.contains ("\n\nCONTROL: MOMENTARY BUTTON\n\n")) << text;
    EXPECT_TRUE (text.endsWith ("\n\nCOPY/PASTE: NOT AVAILABLE\n\nID: lfo1.enable")) << text;
    // For the latched row the same raw value reads ON. Here the value text is PRESS, and the
    // number with its percentage appears: 2049 / 4095 is 50%.
    EXPECT_TRUE (text.contains ("\nRAW VALUE: 2049 (50%)\n")) << text;
}

TEST (ParameterDetailsTexts, InterfaceTextsInBothModes)
{
    // Unlike the parameter texts, the normal form ends right after the raw range, with no empty
    // line. A value text made only of spaces counts as empty, so the level case derives 100.0 from
    // the value after 5000 is clamped to 4095. In the last case -3 is raised to 5, and since the
    // range 5 to 5 has no width, no percentage can be worked out and none is shown.
    const InterfaceCase cases[] {
        // The percent text of the value and the route that modulates the pan.
        { "VOICE MIX PAN", 3073, 4095, 0, 4095, "", false,
          "NAME:\nVOICE MIX PAN\n\nVALUE:\nR 100.0\nRAW VALUE: 4095 (100%)\n\nPAGE: EFFECTS\n\nSECTION: VOICE MIX\n\n"
          "MIDI: NRPN 3073\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: YES\n\nMOD SET: NONE\n\n"
          "RANGE: L 100.0 TO R 100.0\n\nRAW RANGE: 0 TO 4095" },
        { "VOICE MIX PAN", 3073, 4095, 0, 4095, "", true,
          "NAME:\nVOICE MIX PAN\n\nVALUE:\nR 100.0\nRAW VALUE: 4095 (100%)\n\nPAGE: EFFECTS\n\nSECTION: VOICE MIX\n\n"
          "MIDI: NRPN 3073\n\nCONTROL: DIRECT EDIT\n\nRANGE: L 100.0 TO R 100.0\n\nRAW RANGE: 0 TO 4095\n\n"
          "MAPPING: INTERFACE NRPN\n\nCOPY/PASTE: NOT AVAILABLE\n\nID: interface.nrpn.3073" },

        // A value outside the range is shown clamped in the VALUE and RAW VALUE lines alike.
        { "VOICE MIX LEVEL", 3072, 5000, 0, 4095, "  ", false,
          "NAME:\nVOICE MIX LEVEL\n\nVALUE:\n100.0\nRAW VALUE: 4095 (100%)\n\nPAGE: EFFECTS\n\nSECTION: VOICE MIX\n\n"
          "MIDI: NRPN 3072\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: NO\n\nMOD SET: NONE\n\n"
          "RANGE: 0.0 TO 100.0\n\nRAW RANGE: 0 TO 4095" },

        // The caller's value text wins (trimmed, upper case); ON reads as the raw value too.
        { "Arp Latch", 901, 1, 0, 1, " on ", false,
          "NAME:\nARP LATCH\n\nVALUE:\nON\nRAW VALUE: ON\n\nPAGE: PERFORMANCE\n\nSECTION: ARPEGGIATOR\n\n"
          "MIDI: NRPN 901\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: NO\n\nMOD SET: NONE\n\n"
          "RANGE: 0% TO 100%\n\nRAW RANGE: 0 TO 1" },

        // Nothing names the value of an empty range: UNMAPPED; without an NRPN: NOT WIRED.
        { "Mystery", -1, -3, 5, 5, "", true,
          "NAME:\nMYSTERY\n\nVALUE:\nUNMAPPED\nRAW VALUE: 5\n\nPAGE: INTERFACE\n\nSECTION: OPERATIONAL CONTROL\n\n"
          "MIDI: NOT WIRED\n\nCONTROL: DIRECT EDIT\n\nRANGE: 5 TO 5\n\nRAW RANGE: 5 TO 5\n\n"
          "MAPPING: INTERFACE NRPN\n\nCOPY/PASTE: NOT AVAILABLE\n\nID: interface.unwired" },
    };

    // The context is looked up with the same name and NRPN as the text, so MOD CAPABLE describes
    // the value being shown.
    for (const auto& c : cases)
        EXPECT_EQ (interfaceInfoText (c.name, c.nrpn, c.value, c.minimum, c.maximum, c.valueText,
                                      interfaceContext (c.name, c.nrpn, c.diagnostic)),
                   juce::String (c.expected))
            << c.name << (c.diagnostic ? " diagnostic" : " normal");
}

TEST (ParameterDetailsTexts, InterfaceValuesAreClampedBelowFirst)
{
    EXPECT_EQ (clampInterfaceValue (-5, 0, 100), 0);
    EXPECT_EQ (clampInterfaceValue (500, 0, 100), 100);
    EXPECT_EQ (clampInterfaceValue (50, 0, 100), 50);
    // A reversed range: below the minimum counts first.
    EXPECT_EQ (clampInterfaceValue (5, 10, 0), 10);
    EXPECT_EQ (clampInterfaceValue (20, 10, 0), 0);
}
