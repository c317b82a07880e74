// The editor state document as the plug-in host saves and restores it through the scaled
// host's EditorStateSink.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "effects/DigitalEffectNames.h"
#include "effects/EffectPresets.h"
#include "support/ProgramImageBuilder.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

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

TEST_F (PluginSurfaceState, RestoringSelectsTheSlotAndPageAndKeepsTheSlotsToolStateAndWedge)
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
    EXPECT_EQ (editor.wedgePresetAssignments[2][37], 12);

    // Restoring is silent: nothing to the A6, nothing back to the host.
    EXPECT_EQ (sent.size(), 0u);
    EXPECT_TRUE (hostReports.isEmpty());

    const auto saved = host->getEditorState();

    // The editor's values, one entry per parameter control; the rest of the document below.
    EXPECT_EQ (juce::JSON::toString (saved["parameters"], true), juce::JSON::toString (editor.buildParametersArray(), true));
    EXPECT_EQ (saved["parameters"].size(), 233);
    // The tool state saved is the live one: the restored knob, and tools the document's
    // non-object entries left as they were.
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

TEST_F (PluginSurfaceState, ANonObjectChangesNothingAndAMissingWedgeClearsTheSlots)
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

    // Absent keys keep the current selection; the restored slot's Wedge assignment goes.
    ASSERT_TRUE (host->restoreEditorState (json (R"({"selectedProgramIndex": 300})")));
    EXPECT_EQ (editor.selectedBank, 2);
    EXPECT_EQ (editor.selectedProgramTens, 120);
    EXPECT_EQ (editor.selectedProgramUnits, 7);
    EXPECT_EQ (editor.selectedPageTabIndex, 4);
    EXPECT_EQ (editor.wedgePresetAssignments[2][127], -1);
    EXPECT_EQ (editor.wedgePresetAssignments[2][37], 12);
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
    // slot selected. A new plug-in surface shows the fresh values there, a Large Hall.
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
        int wedge;     // the assignment after the restore
        int algorithm; // the effect shown after it
    } cases[] {
        { "a slot without a dump takes the preset's effect", 5, deepPlate, largePlate },
        { "a slot with a dump keeps the effect shown, without the preset", 6, -1, largeHall },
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

        EXPECT_EQ (editor.wedgePresetAssignments[0][static_cast<size_t> (c.program)], c.wedge);
        EXPECT_EQ (editor.wedgePresetSelector.getSelectedId(), c.wedge + 1);
        EXPECT_EQ (editor.digitalEffectAlgorithm, c.algorithm);
        EXPECT_EQ (editor.effectSelector.getText(), juce::String (algorithmName (c.algorithm)).toUpperCase());
        EXPECT_EQ (host->getEditorState().getDynamicObject()->hasProperty ("wedgePreset"), c.wedge >= 0);

        // Like the rest of the restore: nothing to the A6, nothing back to the host, no file.
        EXPECT_EQ (sent.size(), 0u);
        EXPECT_TRUE (hostReports.isEmpty()) << hostReports.joinIntoString (" ");
        EXPECT_EQ (environment.loadFileAsString(), before);
    }
}
