// The PARAMETER DETAILS and PARAMETER HELP pages of the editor: what is selected when a value
// changes, what the details show, and the help topic that follows the selection.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/ParameterRow.h"
#include "support/TestEnvironment.h"

#include <map>

using namespace orvane::test;

namespace
{
// Compared as a whole, so the trailing blank line counts too. Raw 2048 of 4095 is 50.01 percent,
// shown as 50%, and it reads as 0 in the range -60 to 60.
constexpr auto semitoneCentreText = "NAME:\nOSC1 SEMITONE\n\nVALUE:\n0\nRAW VALUE: 2048 (50%)\n\nPAGE: OSC 1\n\n"
                                    "SECTION: OSC 1 TUNING\n\nMIDI: NRPN 1920\n\nCURRENT CONTROL: EDITOR\n\n"
                                    "MOD CAPABLE: YES\n\nMOD SET: NONE\n\nRANGE: -60 TO 60\n\nRAW RANGE: 0 TO 4095\n\n";

// The blank line between the two paragraphs matters: HelpFollowsTheSelection expects it unchanged
// after the "DETAILS:" heading.
constexpr ParameterHelpEntry lfoRateHelp { "lfo2.rate", "LFO 2 Rate", "Sets how fast LFO 2 cycles.", "Slow rates suit sweeps.",
                                           "First paragraph.\n\nSecond paragraph." };
constexpr ParameterHelpEntry lfoShapeHelp { "lfo2.shape", "LFO 2 Shape", "Picks the wave.", "Try the triangle.",
                                            "The shapes.\n\nAnd more." };
// The null last field makes this the topic without details, which leaves EXPAND disabled.
constexpr ParameterHelpEntry tempoHelp { "performance.tempo", "Tempo", "Sets the clock.", "Tap along.", nullptr };
// This entry's own key differs from the key the fixture's table files it under,
// "effects.digital.large_hall.1.diff". The digital FX test can therefore tell which of the two is
// reported as the help ID.
constexpr ParameterHelpEntry diffusionHelp { "effects.digital.family.reverb_diffusion", "REVERB DIFFUSION", "Smears echoes.",
                                             "More for pads.", "Diffusion.\n\nMore." };

// GoogleTest builds a new fixture for each test, so every test starts with its own editor in its
// start state. The tests set up editor state directly and then read back the texts and fields that
// result.
class ParameterDetails : public ::testing::Test
{
protected:
    ParameterDetails()
    {
        // Replaces the help lookup with a four-entry table, so the expected texts don't depend on
        // the real help content. It is installed after the editor has been constructed, so it has
        // no part in the help chosen during construction.
        editor->parameterHelpLookup = [] (const juce::String& key) -> const ParameterHelpEntry*
        {
            // Built on the first lookup and then shared by all tests. It holds pointers to the
            // constants above, which have static storage, so a returned entry stays valid.
            static const std::map<juce::String, const ParameterHelpEntry*> entries {
                { "lfo2.rate", &lfoRateHelp }, { "lfo2.shape", &lfoShapeHelp }, { "performance.tempo", &tempoHelp },
                { "effects.digital.large_hall.1.diff", &diffusionHelp },
            };

            const auto found = entries.find (key);
            // A null result means there is no help for the key. The tests use "osc1.semitone",
            // which is not in the table, to reach the no-help text.
            return found != entries.end() ? found->second : nullptr;
        };
    }

    // Declared before the editor because members are constructed in this order and destroyed in
    // reverse: the app data is in place before the editor exists and outlives it.
    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

    juce::String details() const { return editor->parameterDetailsDisplay.getText(); }
    juce::String helpText() const { return editor->helpTextDisplay.getText(); }

    // Plays the part of a parameter change arriving at the panel. By default it counts as an edit
    // in the editor that may also feed a waiting macro or morph slot, so tests about other sources
    // or about assignment pass the last two arguments explicitly.
    void select (const char* id, int raw, int source = changeSourceEditor, bool allowToolAssignment = true)
    {
        editor->refreshParameterDetailsPanel (parameterRow (id), raw, source, allowToolAssignment);
    }
};
} // namespace

//==============================================================================================
TEST_F (ParameterDetails, StartsOnTheDefaultOfTheStartPage)
{
    // Without settings the editor starts on the EFFECTS page, which selects the voice mix level
    // (full level at start).
    EXPECT_EQ (editor->currentPageGroup, static_cast<int> (pageEffects));
    EXPECT_TRUE (details().startsWith ("NAME:\nVOICE MIX LEVEL\n\nVALUE:\n100.0\nRAW VALUE: 4095 (100%)\n\nPAGE: EFFECTS\n\n")) << details();
    EXPECT_TRUE (editor->selectedParameterId.isEmpty());
    // The voice mix level is addressed by its NRPN, not by a parameter id. The parameter id is
    // therefore empty and the target carries the "__interface:" prefix with the number 3072.
    EXPECT_EQ (editor->selectedTargetId, "__interface:3072");
    EXPECT_EQ (editor->helpKey, "effects.voiceLevel");
    // This field is not in step with the details text: the text already names the voice mix level
    // while the field still holds the tempo.
    EXPECT_EQ (editor->detailsParameterName, "Tempo");
}

TEST_F (ParameterDetails, DefaultSelectionOfEachPage)
{
    struct Case
    {
        int page;
        const char* id;
        const char* shortName;
    };

    // The OSC 2 page has the same default as the OSC 1 page, the semitone of oscillator 1.
    const Case cases[] {
        { pagePerformance, "performance.tempo", "Tempo" },
        { pageOsc1, "osc1.semitone", "OSC1 Semitone" },
        { pageOsc2, "osc1.semitone", "OSC1 Semitone" },
        { pagePreFilterMix, "filter1.frequency", "F1 Frequency" },
        { pageLfos, "lfo1.rate", "LFO 1 Rate" },
        { pageEnvelopes, "env1.decay1time", "Decay 1 Time" },
    };

    for (const auto& c : cases)
    {
        // Starts each round from a target no case expects. Without this the OSC 2 row could pass
        // its target check on what the OSC 1 row left behind.
        editor->selectedTargetId = "__interface:1";
        editor->selectDefaultDetailsForPage (c.page);

        EXPECT_EQ (editor->selectedParameterId, c.id) << c.page;
        EXPECT_EQ (editor->selectedTargetId, c.id) << c.page;
        EXPECT_EQ (editor->detailsParameterName, c.shortName) << c.page;
        // The details show the short name in capitals, so "LFO 1 Rate" is expected as "LFO 1
        // RATE".
        EXPECT_TRUE (details().startsWith ("NAME:\n" + juce::String (c.shortName).toUpperCase() + "\n\n")) << details();
    }

    // A fresh semitone control stands at its centre.
    editor->selectDefaultDetailsForPage (pageOsc1);
    EXPECT_EQ (details(), semitoneCentreText);

    // A page without a default leaves everything as it was.
    editor->selectDefaultDetailsForPage (7);
    // Page 7 has no default. The OSC 1 page was selected just before, so the text to be kept is
    // known exactly.
    EXPECT_EQ (details(), semitoneCentreText);
    EXPECT_EQ (editor->selectedParameterId, "osc1.semitone");

    // The EFFECTS page's voice mix level reads its slider's percent.
    editor->percentPairs[voiceMixLevelPair].knob.setValue (50.0, juce::dontSendNotification);
    // The slider was set without a notification, so the new value can reach the details only
    // because selecting the page reads the slider.
    editor->selectDefaultDetailsForPage (pageEffects);
    // 50 percent of 4095 is 2047.5, which is rounded up to 2048.
    EXPECT_TRUE (details().startsWith ("NAME:\nVOICE MIX LEVEL\n\nVALUE:\n50.0\nRAW VALUE: 2048")) << details();
}

TEST_F (ParameterDetails, WhichSourcesMoveTheTarget)
{
    struct Case
    {
        int source;
        bool movesTarget;
        const char* sourceName;
    };

    // Edits in the editor and incoming MIDI move the selected target to the changed parameter.
    // Changes made by a macro or a morph still update the selected parameter, the help and the
    // details, but leave the target alone.
    const Case cases[] { { changeSourceEditor, true, "EDITOR" }, { changeSourceA6Midi, true, "A6/MIDI" },
                         { changeSourceMacro, false, "MACRO" }, { changeSourceMorph, false, "MORPH" } };

    for (const auto& c : cases)
    {
        // Puts a different target in place first, so that a target that moved and one that stayed
        // give different results.
        editor->selectedTargetId = "__interface:3073";
        select ("lfo2.rate", 100, c.source);

        EXPECT_EQ (editor->selectedParameterId, "lfo2.rate");
        EXPECT_EQ (editor->helpKey, "lfo2.rate");
        EXPECT_EQ (editor->selectedTargetId, c.movesTarget ? "lfo2.rate" : "__interface:3073") << c.sourceName;
        EXPECT_EQ (editor->parameterChangeSource, c.source);
        EXPECT_EQ (editor->detailsParameterName, "LFO 2 Rate");
        EXPECT_TRUE (details().contains ("\n\nCURRENT CONTROL: " + juce::String (c.sourceName) + "\n\n")) << details();
    }
}

TEST_F (ParameterDetails, ToolAssignmentOnlyForEditorEdits)
{
    // Macro 3 waits for a target; macro 6 already drives the parameter and follows it.
    const auto macroWaits = [this]
    {
        // The lambda runs before every attempt, so a target assigned by an earlier attempt has to
        // be removed and assign mode switched on again. Indexes count from 0: index 2 is macro 3
        // and index 5 is macro 6.
        editor->macroTargets[2].clear();
        editor->setMacroAssignMode (true);
        editor->selectMacro (2);
        editor->macroTargets[5] = "lfo2.rate";
        // 50 is far from the 2 expected later, so a slider that did not follow the parameter would
        // show.
        editor->macroSliders[5].setValue (50.0, juce::dontSendNotification);
    };

    macroWaits();
    // Opened so that the selection below has an overlay to close.
    editor->openModOverlay ("OSC1 MOD1", 0);
    select ("lfo2.rate", 100, changeSourceEditor, true);
    EXPECT_FALSE (editor->modOverlay.isVisible());
    EXPECT_EQ (editor->macroTargets[2], "lfo2.rate");
    EXPECT_EQ (editor->macroDisplay.getText(), "PARAMETER ASSIGNED.");
    // 100 / 4095 is 2.44 percent, and the slider takes the whole percent, 2.
    EXPECT_EQ (editor->macroSliders[5].getValue(), 2.0) << "100 of 0..4095";
    EXPECT_TRUE (editor->midiControlAssignmentDisplay.getText().endsWith ("\n\nMIDI CONTROL: NONE"));
    EXPECT_EQ (editor->captureDetailLabel.getText(), "Editing: LFO 2 Rate / lfo2.rate / raw 100");

    // A morph slot waiting in ASSIGN mode takes the parameter before the macros are asked.
    macroWaits();
    // The macro is waiting at the same time, so both tools compete for one selection and the
    // checks below show which one gets it.
    editor->morphAssignMode = editor->morphAwaitingParameter = true;
    editor->morphSelectedSlot = 0;
    select ("lfo2.rate", 100, changeSourceEditor, true);
    EXPECT_EQ (editor->morphSlots[0].parameterId, "lfo2.rate");
    EXPECT_TRUE (editor->macroTargets[2].isEmpty());
    // Ends the morph assignment. If the slot were still waiting, it could take the parameter in
    // the loop below and hide whether the macro was refused.
    editor->resetSidebarToolState();

    // Assignment needs both an edit from the editor and the permission flag. The first two pairs
    // have the flag but another source; the last has the right source without the flag.
    for (const auto& [source, allow] : { std::pair { changeSourceA6Midi, true }, std::pair { changeSourceMacro, true },
                                         std::pair { changeSourceEditor, false } })
    {
        macroWaits();
        select ("lfo2.rate", 100, source, allow);
        EXPECT_TRUE (editor->macroTargets[2].isEmpty()) << source;
        // Following is separate from assigning: macro 6 already has this parameter as its target,
        // so its slider moves to 2 even where macro 3 gets nothing.
        EXPECT_EQ (editor->macroSliders[5].getValue(), 2.0) << source;
    }
}

TEST_F (ParameterDetails, HostAutomationMovesOnlyTheTools)
{
    // Gives the panel a known selection, whose texts are kept to show afterwards that nothing was
    // redrawn.
    select ("osc1.semitone", 2048);
    const auto before = details();
    const auto helpBefore = helpText();

    editor->morphSlots[0] = { MorphSlot::editorParameter, "lfo2.rate", {}, -1, false, 0, 4095, 0 };
    editor->macroTargets[0] = "lfo2.rate";
    // Stays set for the rest of the test, so the target refresh at the end runs under it as well.
    editor->applyingHostParameterChange = true;
    // An editor change would normally move the selection to this parameter, as
    // WhichSourcesMoveTheTarget shows. That the selection stays here is due to the flag.
    select ("lfo2.rate", 100, changeSourceEditor);
    editor->selectInterfaceTarget ("VOICE MIX PAN", 3073, 10, 0, 4095, {}, {}, true);

    EXPECT_EQ (editor->macroSliders[0].getValue(), 2.0) << "the macro follows its parameter";
    EXPECT_EQ (editor->captureDetailLabel.getText(), "Editing: LFO 2 Rate / lfo2.rate / raw 100");
    EXPECT_EQ (editor->morphSlots[0].currentRaw, 100) << "the morph slot follows its parameter";
    EXPECT_EQ (editor->selectedParameterId, "osc1.semitone");
    EXPECT_EQ (editor->selectedTargetId, "osc1.semitone");
    EXPECT_EQ (details(), before);
    EXPECT_EQ (helpText(), helpBefore);

    // A change to a target is not re-shown meanwhile either.
    editor->selectedParameterId = {};
    // With no parameter selected and this target chosen, the refresh below names the selected
    // target, which would otherwise redraw the details. Only the host flag holds it back.
    editor->selectedTargetId = "__mod:OSC1 MOD2:source";
    editor->refreshDetailsForTarget ("__mod:OSC1 MOD2:source");
    EXPECT_EQ (details(), before);
}

TEST_F (ParameterDetails, DiagnosticModeChangesTheText)
{
    select ("osc1.semitone", 2048);
    EXPECT_EQ (details(), semitoneCentreText);

    editor->diagnosticModeToggle.setToggleState (true, juce::dontSendNotification);
    // The toggle was switched without a notification, so its handler is called by hand.
    editor->onDiagnosticModeToggled();
    // Diagnostic mode replaces the current control and modulation sections with the control type,
    // and adds the mapping, the copy state and the id. Unlike the normal text, it ends without a
    // blank line.
    EXPECT_EQ (details(), "NAME:\nOSC1 SEMITONE\n\nVALUE:\n0\nRAW VALUE: 2048 (50%)\n\nPAGE: OSC 1\n\nSECTION: OSC 1 TUNING\n\n"
                          "MIDI: NRPN 1920\n\nCONTROL: CONTINUOUS\n\nRANGE: -60 TO 60\n\nRAW RANGE: 0 TO 4095\n\n"
                          "MAPPING: SEMITONE DEAD ZONE\n\nCOPY/PASTE: AVAILABLE\n\nID: osc1.semitone");

    // While details are suspended nothing is rebuilt.
    editor->suspendDetails = true;
    // Setting the field directly does not touch the display. A rebuild would now produce the
    // normal text, so the ID line still standing at the end proves that the refresh was held back.
    editor->diagnosticMode = false;
    editor->refreshSelectedParameterDetails();
    EXPECT_TRUE (details().endsWith ("ID: osc1.semitone"));

    editor->suspendDetails = false;
    // Clearing the flag is a plain assignment, so the text catches up with the mode only through
    // this call.
    editor->refreshSelectedParameterDetails();
    EXPECT_EQ (details(), semitoneCentreText);
}

TEST_F (ParameterDetails, InterfaceTargets)
{
    struct Case
    {
        const char* name;
        int nrpn;
        const char* targetId;
        const char* expectedTarget;
        const char* expectedHelpKey;
        bool hidesModOverlay;
    };

    // The spaces around the route field's id are deliberate: the expected target has none, so the
    // id is trimmed before it is used.
    const Case cases[] {
        // A bare NRPN becomes an interface target.
        { "VOICE MIX PAN", 3073, "", "__interface:3073", "effects.voicePan", true },
        // A route field keeps the MODS overlay open and names its route's help.
        { "OSC1 MOD2 SOURCE", 1950, " __mod:OSC1 MOD2:source ", "__mod:OSC1 MOD2:source", "osc1_mod2", false },
        // A target id nothing can address is dropped; without a help key the name is the key.
        { "Strange Control", -1, "__nothing", "", "Strange Control", true },
        { "Unwired", -1, "", "", "Unwired", true },
    };

    for (const auto& c : cases)
    {
        // Starts each case with a parameter selected by a macro, so that the cleared parameter id
        // and the change of source to the editor are both real changes.
        select ("lfo2.rate", 100, changeSourceMacro);
        // The overlay has to be open before each case, because most of the cases close it.
        editor->openModOverlay ("OSC1 MOD2", 0);
        editor->macroTargets[1].clear();
        editor->setMacroAssignMode (true);
        editor->selectMacro (1);
        editor->selectInterfaceTarget (c.name, c.nrpn, 10, 0, 4095, {}, c.targetId, true);

        EXPECT_TRUE (editor->selectedParameterId.isEmpty()) << c.name;
        EXPECT_EQ (editor->selectedTargetId, c.expectedTarget) << c.name;
        // The key comes from the NRPN for the voice pan and from the route for the modulation
        // field. The last two cases have neither and fall back to the name as it was passed in,
        // without changing its case.
        EXPECT_EQ (editor->helpKey, c.expectedHelpKey) << c.name;
        EXPECT_EQ (editor->parameterChangeSource, static_cast<int> (changeSourceEditor));
        EXPECT_EQ (editor->modOverlay.isVisible(), ! c.hidesModOverlay) << c.name;
        // Only a described interface NRPN can be a macro's target; a route field cannot.
        EXPECT_EQ (editor->macroTargets[1], c.nrpn == 3073 ? juce::String (c.expectedTarget) : juce::String()) << c.name;
        EXPECT_TRUE (details().startsWith ("NAME:\n" + juce::String (c.name).toUpperCase() + "\n\n")) << details();
        EXPECT_TRUE (details().contains ("\n\nCURRENT CONTROL: EDITOR\n\n")) << details();
    }

    // No macro assignment unless asked.
    editor->macroTargets[1].clear();
    editor->selectMacro (1);
    // The same control was accepted as a macro target in the first case above, so the false flag
    // is what keeps the macro empty here.
    editor->selectInterfaceTarget ("VOICE MIX PAN", 3073, 10, 0, 4095, {}, {}, false);
    EXPECT_TRUE (editor->macroTargets[1].isEmpty());
}

TEST_F (ParameterDetails, InterfaceSendShowsItsTarget)
{
    // 20000 is more than the 14 bits of an NRPN value can hold. The expected text shows it limited
    // to 16383, which reads as 100% and R 100.0.
    editor->sendInterfaceNrpn ("VOICE MIX PAN", 3073, 20000, true, "", {});
    EXPECT_EQ (editor->selectedTargetId, "__interface:3073");
    // The raw range here is 0 to 16383, not the 0 to 4095 used for this control in the other
    // tests, so the percentage is taken from the wider range.
    EXPECT_EQ (details(), "NAME:\nVOICE MIX PAN\n\nVALUE:\nR 100.0\nRAW VALUE: 16383 (100%)\n\nPAGE: EFFECTS\n\n"
                          "SECTION: VOICE MIX\n\nMIDI: NRPN 3073\n\nCURRENT CONTROL: EDITOR\n\nMOD CAPABLE: YES\n\n"
                          "MOD SET: NONE\n\nRANGE: L 100.0 TO R 100.0\n\nRAW RANGE: 0 TO 16383");

    // Without the flag the details stay.
    editor->sendInterfaceNrpn ("VOICE MIX LEVEL", 3072, 5, false, "", {});
    // A different NRPN was sent, so a selection that had moved would now read 3072.
    EXPECT_EQ (editor->selectedTargetId, "__interface:3073");
}

TEST_F (ParameterDetails, SelectedTargetIsShownAgain)
{
    // A route field: its display name and NRPN, its value as the route store gives it.
    editor->selectInterfaceTarget ("VOICE MIX PAN", 3073, 10, 0, 4095, {}, {}, false);
    // Changes only the stored target. The details still show the voice mix pan until
    // showDetailsForSelectedTarget redraws them from this id.
    editor->selectedTargetId = "__mod:OSC1 MOD2:level";
    ASSERT_TRUE (editor->showDetailsForSelectedTarget());
    const auto field = parseModTargetId ("__mod:OSC1 MOD2:level");
    // An assertion, not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE (field.has_value());
    EXPECT_TRUE (details().startsWith ("NAME:\n" + field->displayName.toUpperCase() + "\n\n")) << details();
    EXPECT_TRUE (details().contains ("\n\nMIDI: NRPN " + juce::String (field->nrpn) + "\n\n")) << details();

    // Another target's change does not touch the details; the selected one's does.
    editor->parameterDetailsDisplay.setDisplayText ("marker");
    // Neither a different route's level nor an empty id matches the selected target, so the marker
    // text must survive both calls.
    editor->refreshDetailsForTarget ("__mod:OSC1 MOD3:level");
    editor->refreshDetailsForTarget ({});
    EXPECT_EQ (details(), "marker");

    editor->midiControlMappingDisplay.setDisplayText ("marker");
    editor->refreshDetailsForTarget ("__mod:OSC1 MOD2:level");
    EXPECT_NE (details(), "marker");
    // The mapping display was given a marker as well, so this shows that one refresh rebuilds both
    // the details and the mapping.
    EXPECT_TRUE (editor->midiControlMappingDisplay.getText().startsWith ("A6 NRPN: " + juce::String (field->nrpn) + "\n"));

    // A described interface NRPN shows its name and value.
    editor->selectedTargetId = "__interface:3073";
    EXPECT_TRUE (editor->showDetailsForSelectedTarget());
    EXPECT_TRUE (details().startsWith ("NAME:\nVOICE MIX PAN\n\n")) << details();

    // Nothing to show: the text stays.
    for (const auto* id : { "", "__interface:3074", "__effect:1:2", "lfo2.rate" })
    {
        // Written again in each round, so that every id is checked against untouched text.
        editor->parameterDetailsDisplay.setDisplayText ("marker");
        editor->selectedTargetId = id;
        // The return value tells the caller that nothing was drawn. This covers an empty id, the
        // NRPN next to the voice mix pan, an effect id and a plain parameter id, which is not
        // shown by this route even though the parameter exists.
        EXPECT_FALSE (editor->showDetailsForSelectedTarget()) << id;
        EXPECT_EQ (details(), "marker") << id;
    }
}

//==============================================================================================
TEST_F (ParameterDetails, HelpFollowsTheSelection)
{
    // With a help entry: its texts, the banner and EXPAND for its details.
    select ("lfo2.rate", 100);
    // The help title writes "LFO2 RATE" where the parameter details use "LFO 2 Rate". The line
    // holding a single space before TIPS is part of the expected text.
    EXPECT_EQ (helpText(), "PARAMETER NAME:\nLFO2 RATE\n\nDESCRIPTION:\nSets how fast LFO 2 cycles.\n\n \nTIPS:\nSlow rates suit sweeps.");
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "LFO2 RATE");
    EXPECT_EQ (editor->helpDetailsDisplay.getText(), "DETAILS:\nFirst paragraph.\n\nSecond paragraph.");
    EXPECT_TRUE (editor->helpExpandButton.isEnabled());
    EXPECT_FALSE (editor->helpIllustration.getImage().isValid());

    // Only the tempo's help notes that values are approximate; without details EXPAND is off.
    select ("performance.tempo", 0);
    // The note about approximate values comes before the entry's own description, so comparing
    // only the start is enough to catch it.
    EXPECT_TRUE (helpText().startsWith ("PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\nVALUES SHOWN IN APP ARE APPROXIMATE.\n"));
    EXPECT_FALSE (editor->helpExpandButton.isEnabled());

    // Without an entry: the no-help text under the parameter's short name.
    select ("osc1.semitone", 2048);
    EXPECT_EQ (helpText(), "PARAMETER NAME:\nOSC1 SEMITONE\n\nDESCRIPTION:\nNo parameter help is available for this "
                           "parameter yet.\n\n \nTIPS:\nTry another parameter with spreadsheet help content.");
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "OSC1 SEMITONE");
    EXPECT_EQ (editor->helpDetailsDisplay.getText(), "DETAILS:\nNo expanded parameter help is available for this parameter yet.");
    EXPECT_FALSE (editor->helpExpandButton.isEnabled());

    // An interface control without a help key: its name is the key and the title.
    editor->selectInterfaceTarget ("Strange Control", -1, 0, 0, 1, {}, {}, false);
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "STRANGE CONTROL");
    EXPECT_TRUE (helpText().contains ("No parameter help is available"));

    // The help shown last stands in while there is no topic.
    editor->helpKey = {};
    // Clears both keys. The text and the banner are overwritten as well, so what appears after the
    // refresh must come from the help text kept from the last topic.
    editor->lastHelpKey = {};
    editor->helpTextDisplay.setDisplayText ({});
    editor->helpHeaderBanner.setParameterName ("X");
    editor->refreshParameterHelpPanel();
    EXPECT_TRUE (helpText().startsWith ("PARAMETER NAME:\nSTRANGE CONTROL\n\n"));
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "STRANGE CONTROL");

    // Before anything was shown: the tempo default.
    editor->lastHelpKey = {};
    // Removes the last fallback. With no topic, no last key and no last text, the panel has just
    // the built-in default left.
    editor->lastHelpText = {};
    editor->refreshParameterHelpPanel();
    EXPECT_EQ (helpText(), defaultParameterHelpContent().helpText);
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "TEMPO");
    EXPECT_FALSE (editor->helpExpandButton.isEnabled());
}

TEST_F (ParameterDetails, ExpandedHelpFollowsTopicsWithDetails)
{
    // EXPAND does nothing for a topic without details.
    select ("osc1.semitone", 2048);
    editor->expandParameterHelp();
    EXPECT_FALSE (editor->helpExpanded);

    select ("lfo2.rate", 100);
    // Calls the button's handler directly, which checks that the button is connected to the
    // expansion, not just that expandParameterHelp works.
    editor->helpExpandButton.onClick();
    EXPECT_TRUE (editor->helpExpanded);
    EXPECT_EQ (editor->expandedHelpKey, "lfo2.rate");
    EXPECT_EQ (editor->expandedHelpParameterId, "lfo2.rate");

    // Another topic with details takes the view over.
    select ("lfo2.shape", 0);
    // Nothing expands the help a second time: the view stays open and its key moves on to the new
    // topic.
    EXPECT_TRUE (editor->helpExpanded);
    EXPECT_EQ (editor->expandedHelpKey, "lfo2.shape");

    // A topic without details closes it.
    select ("osc1.semitone", 2048);
    // Closing also clears both stored ids, so no later step can mistake the old topic for one that
    // is still expanded.
    EXPECT_FALSE (editor->helpExpanded);
    EXPECT_TRUE (editor->expandedHelpKey.isEmpty());
    EXPECT_TRUE (editor->expandedHelpParameterId.isEmpty());

    // CLOSE closes it too.
    select ("lfo2.rate", 100);
    editor->expandParameterHelp();
    // If the help were not open at this point, the check after CLOSE would pass without testing
    // anything.
    ASSERT_TRUE (editor->helpExpanded);
    editor->helpCloseButton.onClick();
    EXPECT_FALSE (editor->helpExpanded);
    EXPECT_TRUE (editor->expandedHelpKey.isEmpty());

    pumpFor (20);
}

TEST_F (ParameterDetails, WedgePresetHelp)
{
    // -1 stands for no preset chosen, the same value the expected content is built from below.
    editor->selectedWedgePreset = -1;
    editor->selectInterfaceTarget ("WEDGE PRESET", -1, 0, 0, 227, {}, {}, false);
    EXPECT_EQ (editor->helpKey, "effects.wedgePreset");
    EXPECT_EQ (helpText(), wedgePresetHelpContent (-1, {}, {}).helpText);
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "WEDGE PRESET");
    EXPECT_FALSE (editor->helpExpandButton.isEnabled());

    // With a preset chosen the title carries its number and name, and its description can be
    // expanded.
    editor->selectedWedgePreset = 5;
    // The preset number was changed directly, so the panel has to be refreshed by hand.
    editor->refreshParameterHelpPanel();
    // The number is padded to three digits, so 5 becomes "005" in front of the name.
    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "005 CLASSICAL");
    editor->expandParameterHelp();
    // The fixture's table has no entry for this key, so the description that makes expansion
    // possible comes from the chosen preset, not from the lookup.
    EXPECT_TRUE (editor->helpExpanded);
}

TEST_F (ParameterDetails, IllustrationAndDigitalFxStatus)
{
    // Sets the topic directly instead of through a selection, so only the help panel's own refresh
    // is involved.
    editor->helpKey = "effects.digital.large_hall.1.diff";
    editor->detailsParameterName = "Reverb Diffusion";
    editor->refreshParameterHelpPanel();

    EXPECT_EQ (editor->helpHeaderBanner.getParameterName(), "REVERB DIFFUSION");
    // Checked first because two empty images compare equal, which would let the next line pass
    // with no picture at all.
    ASSERT_TRUE (editor->helpIllustrationImages[1].isValid());
    // JUCE compares images by the pixel data they share, so this asks for the very image held in
    // the list, not one that merely looks alike.
    EXPECT_TRUE (editor->helpIllustration.getImage() == editor->helpIllustrationImages[1]);

    // The help ID is the key that was looked up, not the key stored inside the entry found for it.
    EXPECT_EQ (editor->refreshDigitalEffectHelpPanel(),
               "EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\nREVERB DIFFUSION\n\nHELP DESCRIPTION:\nYES\n\nHELP ID:\n"
               "effects.digital.large_hall.1.diff");

    // A parameter topic takes the picture away again.
    select ("lfo2.shape", 0);
    EXPECT_FALSE (editor->helpIllustration.getImage().isValid());
    // With a topic that is not a digital effect, the panel reports no selected parameter and asks
    // for one, although the LFO topic does have help of its own.
    EXPECT_TRUE (editor->refreshDigitalEffectHelpPanel().endsWith ("SELECTED PARAMETER:\nNONE\n\nHELP DESCRIPTION:\n"
                                                                   "SELECT A DIGITAL FX PARAMETER"));
}
