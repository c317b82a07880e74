// The editor state document as the plug-in host saves and restores it through the scaled
// host's EditorStateSink.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "effects/DigitalEffectNames.h"
#include "effects/DigitalEffectValues.h"
#include "effects/EffectPresets.h"
#include "support/ProgramImageBuilder.h"
#include "support/MidiStreams.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"
#include "support/AlertProbe.h"
#include "support/SurfaceClicks.h"
#include "library/DocumentJson.h"
#include "parameters/ModulationRoutes.h"

using namespace orvane::test;

namespace
{
class NoMidiDevices final : public MidiPortBackend
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override { return {}; }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override { return {}; }
    std::unique_ptr<A6MidiInputPort> openInput (const juce::String&, juce::MidiInputCallback&) override { return nullptr; }
    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String&) override { return nullptr; }
};

class PluginSurfaceState : public ::testing::Test
{
protected:
    void SetUp() override { MidiPortBackend::setCurrentForTesting (&devices); }
    void TearDown() override { MidiPortBackend::setCurrentForTesting (nullptr); }

    /** The editor surface as the plug-in creates it, recording what it sends and reports. */
    std::unique_ptr<OrvaneScaledHost> makeHost()
    {
        return std::make_unique<OrvaneScaledHost> (true, sent.callback(), false,
                                                   [this] (const juce::String& id, int value)
                                                   { hostReports.add (id + "=" + juce::String (value)); });
    }

    TemporaryAppData appData;
    NoMidiDevices devices;
    MidiRecorder sent;
    juce::StringArray hostReports;
};

juce::var json (const juce::String& text)
{
    return juce::JSON::parse (text);
}

const char* const savedDocument = R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedPageTabIndex": 4,
    "selectedBankIndex": 2, "selectedProgramIndex": 37, "parameters": [],
    "controlPages": {"version": 1, "morph": {"value": 64}, "macros": [], "midiControl": {}},
    "wedgePreset": {"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 12, "name": "Cedar Room"}})";
} // namespace

TEST_F (PluginSurfaceState, RestoringSelectsTheSlotAndPageAndShowsTheProjectsToolsAndWedge)
{
    auto host = makeHost();
    auto& editor = host->getMainComponent();
    sent.take();

    ASSERT_TRUE (host->restoreEditorState (json (savedDocument)));

    EXPECT_EQ (editor.selectedBank, 2);
    EXPECT_EQ (editor.selectedProgramTens, 30);
    EXPECT_EQ (editor.selectedProgramUnits, 7);
    EXPECT_EQ (editor.selectedPageTabIndex, 4);
    EXPECT_EQ (editor.currentPageGroup, 5);
    EXPECT_EQ (editor.toolSlotBank, 2);
    EXPECT_EQ (editor.toolSlotProgram, 37);
    // The Wedge preset is the project's; the library's slot keeps its own (none).
    EXPECT_EQ (editor.wedgePresetShown(), 12);
    EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), 13);
    EXPECT_EQ (editor.wedgePresetAssignments[2][37], -1);

    // Restoring is silent: nothing to the A6, nothing back to the host.
    EXPECT_EQ (sent.size(), 0u);
    EXPECT_TRUE (hostReports.isEmpty());

    const auto saved = host->getEditorState();

    // The editor's values, one entry per parameter control; the rest of the document below.
    EXPECT_EQ (juce::JSON::toString (saved["parameters"], true), juce::JSON::toString (editor.buildParametersArray(), true));
    EXPECT_EQ (saved["parameters"].size(), 233);
    // The tool state saved is the live one: the restored knob, and fresh tools where the
    // document's entries are not objects.
    EXPECT_EQ (juce::JSON::toString (saved["controlPages"], true), juce::JSON::toString (editor.buildSidebarToolStateJson(), true));
    EXPECT_EQ (static_cast<double> (saved["controlPages"]["morph"]["value"]), 64.0);
    EXPECT_EQ (saved["controlPages"]["macros"]["controls"].size(), 8);
    auto withoutValues = saved.clone();
    withoutValues.getDynamicObject()->setProperty ("parameters", juce::Array<juce::var>());
    withoutValues.getDynamicObject()->setProperty ("controlPages", juce::var());
    EXPECT_EQ (juce::JSON::toString (withoutValues, true),
               R"({"schema": "orvane.plugin-state.v1", "version": 1, "selectedPageTabIndex": 4, "selectedBankIndex": 2, )"
               R"("selectedProgramIndex": 37, "parameters": [], "controlPages": null, )"
               R"("wedgePreset": {"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 12, "name": "Marble Room"}})");

    // A second surface restored from what the first saved shows the same.
    auto second = makeHost();
    ASSERT_TRUE (second->restoreEditorState (juce::JSON::parse (juce::JSON::toString (saved))));
    EXPECT_EQ (juce::JSON::toString (second->getEditorState(), true), juce::JSON::toString (saved, true));
}

TEST_F (PluginSurfaceState, ANonObjectChangesNothingAndAProjectWithoutAWedgePresetShowsNone)
{
    auto host = makeHost();
    auto& editor = host->getMainComponent();
    ASSERT_TRUE (host->restoreEditorState (json (savedDocument)));

    for (const auto& notAnObject : { juce::var(), juce::var ("state"), json ("[1, 2]") })
    {
        EXPECT_FALSE (host->restoreEditorState (notAnObject));
        EXPECT_EQ (editor.selectedBank, 2);
        EXPECT_EQ (editor.selectedProgramTens + editor.selectedProgramUnits, 37);
        EXPECT_EQ (editor.selectedPageTabIndex, 4);
    }

    // Absent keys keep the current selection; a project without a Wedge preset shows none,
    // and the library's slots are as they were.
    editor.wedgePresetAssignments[2][127] = 30;
    ASSERT_TRUE (host->restoreEditorState (json (R"({"selectedProgramIndex": 300})")));
    EXPECT_EQ (editor.selectedBank, 2);
    EXPECT_EQ (editor.selectedProgramTens, 120);
    EXPECT_EQ (editor.selectedProgramUnits, 7);
    EXPECT_EQ (editor.selectedPageTabIndex, 4);
    EXPECT_EQ (editor.wedgePresetShown(), -1);
    EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), 0);
    EXPECT_EQ (editor.wedgePresetAssignments[2][127], 30);
    EXPECT_EQ (editor.wedgePresetAssignments[2][37], -1);
    EXPECT_FALSE (host->getEditorState().getDynamicObject()->hasProperty ("wedgePreset"));
}

TEST_F (PluginSurfaceState, TheRestoreIsLoggedOnlyInDiagnosticModeWithTheMonitorShown)
{
    auto host = makeHost();
    auto& editor = host->getMainComponent();
    const auto line = juce::String ("Restored VST editor state: bank=2 program=37 page=4 parameters=0\n");

    const auto logAfterRestore = [&] (bool diagnostic, bool monitor)
    {
        editor.diagnosticMode = diagnostic;
        showMonitorPane (editor, monitor);
        editor.statusLog.clear();
        EXPECT_TRUE (host->restoreEditorState (json (savedDocument)));
        return editor.statusLog.getText();
    };

    EXPECT_FALSE (logAfterRestore (false, true).contains ("Restored VST editor state"));
    EXPECT_FALSE (logAfterRestore (true, false).contains ("Restored VST editor state"));
    EXPECT_EQ (logAfterRestore (true, true), "Page changed to ENVELOPES.\n" + line) << "the restore selects its page";
}

TEST_F (PluginSurfaceState, ARestoredWedgePresetStandsOnlyBesideItsOwnEffect)
{
    // The library the plug-in starts on: USER 006 holds a dump of a Mono Delay and is the
    // slot selected. A new plug-in surface shows the fresh values there, a Large Hall. A
    // project naming a preset of another effect (a project of an older plug-in, which kept
    // no effect of its own) shows the preset's effect on any slot, whatever the slot holds.
    const auto monoDelay = 12;
    const auto largeHall = 0;
    const auto dump = storedProgramDump (ProgramImageBuilder ("Delay Pad").byte (1908, monoDelay).image(), 0, 6);
    const auto environment = makeHost()->getMainComponent().getDefaultEnvironmentFile();
    const auto library = "{\"format\": \"A6Exchange\", \"banks\": [{\"id\": \"USER\", \"slots\": [{\"index\": 6, \"sysexBase64\": \""
                         + juce::Base64::toBase64 (dump.data(), dump.size()) + "\"}]}], \"lastSelection\": {\"bank\": \"USER\", \"program\": 6}}";

    // Deep Plate, a Large Plate: neither the effect a new surface shows nor the dump's.
    const auto deepPlate = 20;
    const auto largePlate = findEffectPreset (deepPlate)->algorithm;

    const struct
    {
        const char* slot;
        int program;
    } cases[] {
        { "a slot without a dump", 5 },
        { "a slot with a dump", 6 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        ASSERT_TRUE (environment.replaceWithText (library));
        auto host = makeHost();
        auto& editor = host->getMainComponent();
        ASSERT_EQ (editor.getSelectedProgram(), 6);
        ASSERT_EQ (editor.digitalEffectAlgorithm, largeHall);
        ASSERT_NE (editor.digitalEffectAlgorithm, monoDelay);
        pumpFor (50);
        sent.take();
        hostReports.clear();
        const auto before = environment.loadFileAsString();

        ASSERT_TRUE (host->restoreEditorState (json (R"({"selectedBankIndex": 0, "selectedProgramIndex": )" + juce::String (c.program)
                                                     + R"(, "wedgePreset": {"program": 20}})")));
        pumpFor (150);

        EXPECT_EQ (editor.wedgePresetAssignments[0][static_cast<size_t> (c.program)], -1);
        EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), deepPlate + 1);
        EXPECT_EQ (editor.digitalEffectAlgorithm, largePlate);
        EXPECT_EQ (editor.effectSelector.getText(), juce::String (algorithmName (largePlate)).toUpperCase());
        EXPECT_EQ (host->getEditorState()["wedgePreset"]["program"], juce::var (deepPlate));

        // Like the rest of the restore: nothing to the A6, nothing back to the host, no file.
        EXPECT_EQ (sent.size(), 0u);
        EXPECT_TRUE (hostReports.isEmpty()) << hostReports.joinIntoString (" ");
        EXPECT_EQ (environment.loadFileAsString(), before);
    }
}

TEST_F (PluginSurfaceState, AProjectsSoundStaysTheProjectsAndTheLibrarySlotKeepsItsOwn)
{
    // The standalone program left USER 005 selected, with stored values, Wedge preset 007 and a
    // morph of 80.
    const auto environment = makeHost()->getMainComponent().getDefaultEnvironmentFile();
    ASSERT_TRUE (environment.replaceWithText (R"({"format": "A6Exchange", "banks": [{"id": "USER", "slots": [{"index": 5,
        "parameters": [{"id": "performance.tempo", "rawValue": 1000}],
        "wedgePreset": {"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 7},
        "controlPages": {"version": 1, "morph": {"value": 80}}}]}],
        "lastSelection": {"bank": "USER", "program": 5}})"));
    const auto slotInFile = [&]
    {
        const auto library = parseLibraryDocument (environment.loadFileAsString());

        if (const auto* slots = library["banks"][0]["slots"].getArray())
            for (const auto& slot : *slots)
                if (static_cast<int> (slot["index"]) == 5)
                    return slot;

        return juce::var();
    };

    {
        auto host = makeHost();
        auto& editor = host->getMainComponent();
        editor.setVisible (true);
        pumpFor (50);

        // A new instance shows its fresh sound, tools and no preset.
        ASSERT_EQ (editor.getSelectedProgram(), 5);
        EXPECT_EQ (editor.morphKnob.getValue(), 50.0);
        EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), 0);
        EXPECT_NE (editor.findParameterControl ("performance.tempo")->getRawValue(), 1000);

        // A project a new instance saved on that slot comes back as saved, and the host edits it.
        ASSERT_TRUE (host->restoreEditorState (json (R"({"selectedBankIndex": 0, "selectedProgramIndex": 5,
            "controlPages": {"version": 1, "morph": {"value": 50}}})")));
        EXPECT_EQ (editor.morphKnob.getValue(), 50.0);
        EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), 0);
        host->handleHostParameterChange ("performance.tempo", 3000);
        pumpFor (50);

        // The user goes to USER 006 and back (leaving the project's edit): the slot shows what
        // it holds of its own, none of the project's.
        clickOn (editor, editor.programUpButton);
        ASSERT_EQ (alertTitle (editor), "Unsaved Program Changes");
        answerAlert (editor, 1);
        ASSERT_EQ (editor.getSelectedProgram(), 6);
        clickOn (editor, editor.programDownButton);
        pumpFor (50);
        ASSERT_EQ (editor.getSelectedProgram(), 5);
        EXPECT_EQ (editor.morphKnob.getValue(), 80.0);
        EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), 8);
        EXPECT_EQ (editor.findParameterControl ("performance.tempo")->getRawValue(), 1000);
    }

    // Closed, the library file holds the slot's own as well.
    const auto slot = slotInFile();
    EXPECT_EQ (static_cast<int> (slot["wedgePreset"]["program"]), 7);
    EXPECT_EQ (static_cast<double> (slot["controlPages"]["morph"]["value"]), 80.0);
    EXPECT_TRUE (juce::JSON::toString (slot["parameters"], true).contains (R"({"id": "performance.tempo", "rawValue": 1000,)"));
}

TEST_F (PluginSurfaceState, TheDetailsOfTheSelectedTargetFollowTheHostAndAHostChangeSelectsNothing)
{
    auto host = makeHost();
    auto& editor = host->getMainComponent();
    editor.setVisible (true);
    pumpFor (50);

    // The EFFECTS page shows VOICE MIX LEVEL in its details.
    clickOn (editor, editor.pageTabButtons[5]);
    pumpFor (50);
    ASSERT_TRUE (editor.parameterDetailsDisplay.getText().contains ("VOICE MIX LEVEL")) << editor.parameterDetailsDisplay.getText();

    const struct
    {
        const char* target;
        int value;
        const char* detailsContain;
    } changes[] {
        { "__interface:3072", 2334, "57.0" },   // the selected target moves: its details follow
        { "__interface:3073", 0, "57.0" },      // another target moves: the selection stays
        { "__interface:3072", 1229, "30.0" },
    };

    for (const auto& change : changes)
    {
        SCOPED_TRACE (change.target);
        host->handleHostParameterChange (change.target, change.value);
        pumpFor (50);
        EXPECT_TRUE (editor.parameterDetailsDisplay.getText().contains ("VOICE MIX LEVEL")) << editor.parameterDetailsDisplay.getText();
        EXPECT_TRUE (editor.parameterDetailsDisplay.getText().contains (change.detailsContain)) << editor.parameterDetailsDisplay.getText();
    }

    // Changes that come together show their details once, when the last is in.
    host->beginHostTargetChanges();
    host->handleHostParameterChange ("__interface:3072", 2334);
    host->handleHostParameterChange ("__interface:3072", 4095);
    EXPECT_TRUE (editor.parameterDetailsDisplay.getText().contains ("30.0")) << editor.parameterDetailsDisplay.getText();
    host->endHostTargetChanges();
    EXPECT_TRUE (editor.parameterDetailsDisplay.getText().contains ("100.0")) << editor.parameterDetailsDisplay.getText();
}

TEST_F (PluginSurfaceState, WhatTheUserSetOnASlotIsKeptForItWhenTheHostRestoresAProject)
{
    auto host = makeHost();
    auto& editor = host->getMainComponent();
    editor.setVisible (true);
    pumpFor (50);

    // The user goes to USER 001 and sets a value there: it is the slot's own now.
    clickOn (editor, editor.programUpButton);
    pumpFor (50);
    ASSERT_EQ (editor.getSelectedProgram(), 1);
    host->handleHostParameterChange ("performance.tempo", 3000);
    pumpFor (50);

    // The host restores a project on USER 005 at once (the A6's echo of the selection is still
    // awaited); the user goes back to USER 001 afterwards.
    ASSERT_TRUE (host->restoreEditorState (json (R"({"selectedBankIndex": 0, "selectedProgramIndex": 5,
        "parameters": [{"id": "performance.tempo", "rawValue": 500}]})")));
    ASSERT_EQ (editor.findParameterControl ("performance.tempo")->getRawValue(), 500);
    pumpFor (50);
    ASSERT_EQ (editor.getSelectedProgram(), 5) << "the project's selection stands";

    for (int step = 0; step < 4; ++step)
    {
        clickOn (editor, editor.programDownButton);
        pumpFor (20);

        if (editor.alertOverlay != nullptr)
            answerAlert (editor, 1);
    }

    ASSERT_EQ (editor.getSelectedProgram(), 1);
    EXPECT_EQ (editor.findParameterControl ("performance.tempo")->getRawValue(), 3000);
}

TEST_F (PluginSurfaceState, AHostChangeMovesTheProjectRevisionOnlyForWhatItChangesBeyondItsOwnTarget)
{
    auto host = makeHost();
    auto& editor = host->getMainComponent();
    pumpFor (50);

    // A route field the table knows, and a cell the current algorithm shows.
    const auto modTarget = makeModTargetId (modRouteTable.front().name, 4);
    juce::String liveCell;

    for (int column = 1; column < 6 && liveCell.isEmpty(); ++column)
        for (int row = 0; row < 6 && liveCell.isEmpty(); ++row)
            if (const auto cell = editor.describeDigitalEffectCell (column, row))
                liveCell = makeEffectTargetId (column, row, cell->nrpn);

    ASSERT_TRUE (liveCell.isNotEmpty());

    // A macro that follows F1 FREQUENCY: its knob is a tool the project keeps.
    editor.macroTargets[1] = "filter1.frequency";

    const struct
    {
        const char* name;
        juce::String target;
        int value;
        bool moves;
    } cases[] {
        { "an A6 parameter", "osc1.semitone", 30, false },
        { "an interface value", "__interface:3072", 2334, false },
        { "an effect cell", liveCell, 1000, false },
        { "a route field", modTarget, 3000, false },
        { "a parameter a macro follows moves the macro knob", "filter1.frequency", 500, true },
        { "an algorithm gives the cells other values, once it has been taken", "__interface:3603", algorithmIndexToRaw (5), true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto target = host->resolveHostTarget (c.target);
        const auto before = host->projectStateRevision();
        const auto valueBefore = host->readHostTargetValue (target);
        host->applyHostTargetChange (target, c.value);
        pumpFor (50);
        EXPECT_EQ (host->projectStateRevision() != before, c.moves);
        EXPECT_TRUE (host->readHostTargetValue (target).has_value());
        EXPECT_NE (host->readHostTargetValue (target), valueBefore) << "the surface took the change";

        // What the surface does of its own accord always moves it: a value restored from a
        // project, which the host then reads back.
        const auto restoredBefore = host->projectStateRevision();
        EXPECT_TRUE (host->restoreHostTargetValue (target, c.value / 2));
        EXPECT_NE (host->projectStateRevision(), restoredBefore);
    }
}

namespace
{
/** Where every component of the page content lies, whether it shows, and what a label says
    in which font: what a layout pass of the page decides. */
juce::StringArray pageLayoutOf (MainComponent& editor)
{
    juce::StringArray layout;

    std::function<void (juce::Component&, const juce::String&)> walk = [&] (juce::Component& parent, const juce::String& path)
    {
        for (int i = 0; i < parent.getNumChildComponents(); ++i)
        {
            auto& child = *parent.getChildComponent (i);
            const auto place = path + "/" + juce::String (i) + " " + child.getName();
            auto line = place + " " + child.getBounds().toString() + (child.isVisible() ? " shown" : " hidden");

            if (const auto* label = dynamic_cast<juce::Label*> (&child))
                line << " '" << label->getText() << "' " << label->getFont().getHeight();

            layout.add (line);
            walk (child, place);
        }
    };

    walk (editor.pageAreaComponent, {});
    layout.add ("page " + editor.pageAreaComponent.getBounds().toString());
    return layout;
}

/** The messages of the editor to the A6 that are NRPN 3603, by value, and the Program
    edit-buffer requests (F0 00 00 0E 1D 03 10 F7). */
struct EffectTraffic
{
    std::vector<int> algorithmValues;
    int editBufferRequests = 0;
};

EffectTraffic effectTrafficOf (const std::vector<juce::MidiMessage>& messages)
{
    EffectTraffic traffic;
    const auto request = hexBytes (a6EditBufferRequest());

    for (const auto& m : messages)
        if (hexBytes (m) == request)
            ++traffic.editBufferRequests;

    for (const auto& nrpn : nrpnsIn (messages))
        if (nrpn.startsWith ("3603="))
            traffic.algorithmValues.push_back (nrpn.fromFirstOccurrenceOf ("=", false, false).getIntValue());

    return traffic;
}
} // namespace

TEST_F (PluginSurfaceState, ARunOfHostAlgorithmChangesInOneTickLaysOutOnlyTheEffectsPageShownAndReadsTheLastBack)
{
    // The host moves FX Effect several times between two of its ticks, as a lane does when the
    // plug-in's timer comes late. Each change is taken as a pick on the effects page: the Wedge
    // preset goes, the last algorithm reaches the A6 and is read back. What it costs: the
    // effects page is laid out once when it is shown, nothing when another page is, and the
    // whole surface never.
    const std::array<int, 4> run { 4, 17, 9, 22 };
    const auto last = run.back();

    // A layout the user made for that effect moves its second row's caption.
    const auto ownLayoutId = "effects.digital.effect." + juce::String (last) + ".editor.effects.digital.row.2.label";
    const juce::Rectangle<int> ownCaption { 40, 600, 150, 18 };

    const struct
    {
        const char* page;
        int tab;
        bool ownLayout, windowClosed;
        int pageLayouts;
    } cases[] {
        { "the EFFECTS page shown", 5, false, false, 1 },
        { "the EFFECTS page shown, with a layout of its own for the last effect", 5, true, false, 1 },
        { "the PERFORMANCE page shown", 0, false, false, 0 },
        // As a plug-in's surface is while its window is closed: laid out when it opens again.
        { "the EFFECTS page of a surface whose window is closed", 5, false, true, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.page);
        std::unique_ptr<OrvaneScaledHost> host;
        SimulatedA6 a6 ([&host] (const juce::MidiMessage& answer) { host->handleHostMidiMessage (answer); });
        a6.holdAnswers = true;
        host = std::make_unique<OrvaneScaledHost> (true, [&a6] (const juce::MidiMessage& m) { a6.receive (m); }, false,
                                                   [] (const juce::String&, int) {});
        auto& editor = host->getMainComponent();
        editor.setVisible (true);
        pumpFor (50);
        clickOn (editor, editor.pageTabButtons[static_cast<size_t> (c.tab)]);
        ASSERT_EQ (editor.selectedPageTabIndex, c.tab);

        // The project's slot holds a Wedge preset of the effect shown.
        ASSERT_TRUE (host->restoreEditorState (json (R"({"wedgePreset": {"program": 12}})")));
        pumpFor (100);
        ASSERT_EQ (editor.wedgePresetShown(), 12);

        if (c.ownLayout)
            editor.layoutOverrideStore.setTargetBounds (ownLayoutId, ownCaption, false);

        if (c.windowClosed)
            host->setOnScreen (false);
        const auto sentBefore = a6.receivedMessages().size();

        const auto target = host->resolveHostTarget ("__interface:3603");
        const auto passes = editor.layoutPasses;
        const auto readbacks = editor.effectReadbackGeneration.load();
        host->beginHostTargetChanges();

        for (const auto algorithm : run)
            host->applyHostTargetChange (target, algorithmIndexToRaw (algorithm));

        host->endHostTargetChanges();
        pumpFor (150);

        EXPECT_EQ (editor.layoutPasses.surface, passes.surface) << "the whole surface";
        EXPECT_EQ (editor.layoutPasses.page - passes.page, c.pageLayouts) << "the page shown";
        EXPECT_EQ (editor.digitalEffectAlgorithm, last);
        EXPECT_EQ (editor.effectSelector.getText(), juce::String (algorithmName (last)).toUpperCase());
        EXPECT_EQ (editor.wedgePresetShown(), -1) << "a pick clears the Wedge preset";

        // One readback waits for its start, the last algorithm's, under the overlay.
        EXPECT_EQ (editor.effectReadbackGeneration.load() - readbacks, 1);
        EXPECT_TRUE (editor.effectReadbackOverlay.isVisible());
        EXPECT_EQ (editor.effectReadbackOverlay.getMessage(), "Waiting for the A6 to load " + juce::String (algorithmName (last)) + "...");

        // The page laid out as a layout of the whole surface lays it out.
        if (c.ownLayout)
        {
            EXPECT_EQ (editor.digitalEffectColumnTitles[1].getBounds(), ownCaption);
        }

        if (c.windowClosed)
        {
            host->setOnScreen (true);
            EXPECT_EQ (editor.layoutPasses.page - passes.page, 1) << "once the window is open again";
            EXPECT_EQ (editor.layoutPasses.surface, passes.surface);
        }

        if (c.tab == 5)
        {
            const auto afterRun = pageLayoutOf (editor);
            editor.resized();
            EXPECT_EQ (afterRun.joinIntoString ("\n"), pageLayoutOf (editor).joinIntoString ("\n"));
        }

        // The A6 hears of the last algorithm once, and is asked once for its values.
        pumpUntil ([&] { return a6.heldAnswerCount() > 0; }, 2000);
        pumpFor (100);
        auto traffic = a6.receivedMessages();
        traffic.erase (traffic.begin(), traffic.begin() + static_cast<std::ptrdiff_t> (sentBefore));
        const auto effect = effectTrafficOf (traffic);
        EXPECT_EQ (effect.algorithmValues, std::vector<int> { algorithmIndexToRaw (last) });
        EXPECT_EQ (effect.editBufferRequests, 1);
        EXPECT_EQ (editor.editBufferReadbackId.load(), last);

        // The A6 loaded it: its values are shown, the overlay goes, and the EFFECTS page shows
        // the last algorithm's grid as a layout of the whole surface does.
        a6.editBuffer[1908] = static_cast<juce::uint8> (last);
        a6.releaseHeldAnswers();
        ASSERT_TRUE (pumpUntil ([&] { return ! editor.effectReadbackOverlay.isVisible(); }, 3000));
        clickOn (editor, editor.pageTabButtons[5]);
        pumpFor (50);
        const auto shown = pageLayoutOf (editor);
        editor.resized();
        EXPECT_EQ (shown.joinIntoString ("\n"), pageLayoutOf (editor).joinIntoString ("\n"));
        host.reset();
    }
}
