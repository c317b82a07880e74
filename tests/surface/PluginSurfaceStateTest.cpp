// The editor state document as the plug-in host saves and restores it through the scaled
// host's EditorStateSink.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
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
