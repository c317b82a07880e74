// The A6's ports: scan, remembered ports, reconnection at start, the Initial A6 Sync
// question and the controller input, on in-memory MIDI devices.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "midi/MidiPortRules.h"
#include "overlays/Preferences.h"
#include "support/AlertProbe.h"
#include "support/InMemoryMidiBackend.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

#include <thread>

using namespace orvane::test;

namespace
{
namespace Keys = PreferenceKeys;

// A remembered port pair. An empty string stands for nothing saved, and the member order lets a
// short list such as { "in-a6", "A6 In" } fill the input alone.
struct SavedPorts
{
    const char* inputIdentifier = "";
    const char* inputName = "";
    const char* outputIdentifier = "";
    const char* outputName = "";
};

/** Counts the alerts an editor puts on screen: each new alert overlay added as a child. */
struct AlertCounter : juce::ComponentListener
{
    // JUCE calls this for a child added, removed or moved, so only an overlay other than the last
    // one seen counts. The cast holds because startEditor attaches the counter to nothing but a
    // MainComponent.
    void componentChildrenChanged (juce::Component& component) override
    {
        auto& editor = static_cast<MainComponent&> (component);
        if (editor.alertOverlay != nullptr && editor.alertOverlay.get() != lastSeen.getComponent())
        {
            lastSeen = editor.alertOverlay.get();
            ++count;
        }
    }

    // Turns null when its overlay is deleted, so a later alert that happens to get the same
    // address still counts as new.
    juce::Component::SafePointer<A6AlertOverlay> lastSeen;
    int count = 0;
};

// Members are destroyed in reverse order: the editor goes first and closes its ports while the
// backend and appData still exist.
class MidiPorts : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    AlertCounter alerts;
    std::unique_ptr<MainComponent> editor;

    void TearDown() override
    {
        // Children removed while an editor is being destroyed also report a change, so the counter
        // is detached while the editor is whole. The pointer is null after a test that reset it.
        if (editor != nullptr)
            editor->removeComponentListener (&alerts);
    }

    void SetUp() override
    {
        // Selector ids follow the position here: A6 In and A6 Out are 1, Keys In and Other Out are
        // 2.
        backend.setInputs (midiDevices ({ { "A6 In", "in-a6" }, { "Keys In", "in-keys" } }));
        backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" }, { "Other Out", "out-other" } }));
    }

    /** Settings as a previous run left them, then a fresh editor with the MONITOR shown. */
    MainComponent& startEditor (const SavedPorts& saved = {}, bool diagnostic = false)
    {
        {
            // The inner scope ends this object before the editor opens its own. All five keys are
            // written, so empty strings overwrite an earlier run's ports, while keys not named
            // here, such as the remembered controller input, carry over from one startEditor to
            // the next.
            juce::PropertiesFile settings (Preferences::settingsFileLocation(), Preferences::settingsFileOptions());
            settings.setValue (Keys::a6InputIdentifier, saved.inputIdentifier);
            settings.setValue (Keys::a6InputName, saved.inputName);
            settings.setValue (Keys::a6OutputIdentifier, saved.outputIdentifier);
            settings.setValue (Keys::a6OutputName, saved.outputName);
            settings.setValue (Keys::diagnosticMode, diagnostic ? 1 : 0);
            settings.saveIfNeeded();
        }

        if (editor != nullptr)
            editor->removeComponentListener (&alerts);

        // A fresh count for each editor; alerts raised inside the constructor are not counted, as
        // the listener is attached after it.
        alerts = {};
        // The new editor is fully built before the assignment destroys an old one, so a test that
        // imitates a restart resets the pointer first. With false as third argument no scan is
        // scheduled and a test calls refreshMidiDevices itself.
        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        editor->addComponentListener (&alerts);
        clearStartupLog (*editor);
        return *editor;
    }

    juce::String log() const { return editor->statusLog.getText(); }

    /** The log after the device report that a scan writes first. */
    juce::String logAfterReport() const
    {
        // Cuts after the closing sentence of the report. Without that sentence the whole log comes
        // back, so a comparison fails with the full text on show.
        const auto text = log();
        const juce::String end ("transmit NRPN back to the A6.\n\n");
        const auto at = text.indexOf (end);
        return at < 0 ? text : text.substring (at + end.length());
    }

    // Asks the editor's own settings object, so a value counts as soon as it is set there, written
    // to disk or not.
    juce::String saved (const char* key) const { return editor->settingsFile->getValue (key); }

    // The alert on screen.
    int alertCount() const { return alerts.count; }
    juce::String alertTitle() const { return orvane::test::alertTitle (*editor); }
    juce::String alertMessage() const { return orvane::test::alertMessage (*editor); }
    juce::StringArray alertButtons() const { return orvane::test::alertButtons (*editor); }
    void answerAlert (int result) { orvane::test::answerAlert (*editor, result); }
};

// Logged when the opened pair equals the remembered one or nothing is known to differ; the line
// below stands for a pair whose identifiers changed.
const juce::String readyLine = "A6 MIDI ports are ready. Initial sync is required to establish Program mode and bank state.\n";
const juce::String changedLine = "A6 MIDI connection changed. Initial sync is required to establish Program mode and bank state.\n";
const juce::String promptBody = "Initial Sync will switch the A6 to PROGRAM mode so the editor and synthesizer begin from a known state.\n\n"
                                "It will not load or store a different Program. The editor will read the active Program bank, Program number, and live edit buffer.";
} // namespace

//==============================================================================================
TEST_F (MidiPorts, ScanReportReplacesTheLogAndFillsTheSelectors)
{
    // The nameless device sits in the middle so that list position and item id part ways: Keys In
    // is the second item of the selector but third in the device list, hence id 3.
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" }, { "", "in-nameless" }, { "Keys In", "in-keys" } }));
    auto& e = startEditor();
    e.appendStatusLog ("older text\n");

    e.refreshMidiDevices();

    // The expected report comes from the same rules as the real one, so this checks that it
    // replaces the old text and what follows it, not its wording.
    EXPECT_EQ (log(), MidiPortRules::buildDeviceReport (backend.getAvailableInputs(), backend.getAvailableOutputs())
                          + "No saved A6 MIDI ports. Select the MIDI input and output connected to your A6, then open both ports.\n\n");
    // The length is tracked apart from the text, so replacing the log must set it anew instead of
    // adding to the older length.
    EXPECT_EQ (e.statusLogLength, log().length());
    // The nameless device stays in this list, since an item id less one is the index into it.
    EXPECT_EQ (e.availableMidiInputs.size(), 3);
    EXPECT_EQ (e.availableMidiOutputs.size(), 2);

    // The nameless device is listed in the report but not offered.
    EXPECT_TRUE (log().contains ("  [2] \n      ID: in-nameless\n"));
    for (auto* selector : { &e.a6InputDeviceList, &e.controllerInputDeviceList })
    {
        ASSERT_EQ (selector->getNumItems(), 2);
        EXPECT_EQ (selector->getItemId (0), 1);
        EXPECT_EQ (selector->getItemId (1), 3) << "item id is the position in the device list";
        EXPECT_EQ (selector->getItemText (1), "Keys In");
        EXPECT_EQ (selector->getSelectedId(), 0);
    }
    EXPECT_EQ (e.a6OutputDeviceList.getNumItems(), 2);

    // With the MONITOR hidden the report is dropped.
    showMonitorPane (e, false);
    e.statusLog.clear();
    e.refreshMidiDevices();
    EXPECT_EQ (log(), "");
}

TEST_F (MidiPorts, ReconnectionAtStartTable)
{
    struct Case
    {
        const char* name;
        SavedPorts saved;
        juce::Array<juce::MidiDeviceInfo> inputs, outputs;
        // Ports opened during this case alone, in order: the input before the output, each as role
        // and identifier.
        std::vector<juce::String> opens;
        juce::String logTail;
        juce::String alert;   ///< title + ": " + message, or empty
        // True when both ports opened, which brings the Initial A6 Sync alert instead of the one
        // in alert.
        bool prompt;
    };

    const auto inputs = midiDevices ({ { "A6 In", "in-a6" }, { "Keys In", "in-keys" } });
    const auto outputs = midiDevices ({ { "A6 Out", "out-a6" }, { "Other Out", "out-other" } });
    const auto twins = midiDevices ({ { "USB MIDI", "usb-1" }, { "USB MIDI", "usb-2" } });
    const juce::String opened = "Auto-connecting saved A6 MIDI ports...\nOpened MIDI input: A6 In\nMove a mapped A6 control.\n\n"
                                "Opened MIDI output: A6 Out\n\n";

    // Nothing is opened unless both an input and an output are saved. Each saved port is looked up
    // by identifier, then by name: in-old is unknown, but A6 In leads to in-a6, which reads as a
    // changed connection, whereas an empty saved identifier found by name reads as unchanged. If
    // only one side turns up it is opened all the same, and a setup alert replaces the sync
    // question.
    const Case cases[] {
        { "nothing saved", {}, inputs, outputs, {},
          "No saved A6 MIDI ports. Select the MIDI input and output connected to your A6, then open both ports.\n\n", {}, false },
        { "only the input saved", { "in-a6", "A6 In" }, inputs, outputs, {},
          "No saved A6 MIDI ports. Select the MIDI input and output connected to your A6, then open both ports.\n\n", {}, false },
        { "both found", { "in-a6", "A6 In", "out-a6", "A6 Out" }, inputs, outputs, { "input:in-a6", "output:out-a6" },
          opened + readyLine + "\n", {}, true },
        { "both found by name only", { "", "A6 In", "", "A6 Out" }, inputs, outputs, { "input:in-a6", "output:out-a6" },
          opened + readyLine + "\n", {}, true },
        { "identifiers changed, names still there", { "in-old", "A6 In", "out-a6", "A6 Out" }, inputs, outputs,
          { "input:in-a6", "output:out-a6" }, opened + changedLine + "\n", {}, true },
        { "neither found", { "in-x", "Gone In", "out-x", "Gone Out" }, inputs, outputs, {},
          "Previously opened A6 MIDI ports were not found for auto-connect.\n\n",
          "A6 MIDI Setup: The previously opened A6 MIDI ports were not found. Select the correct MIDI input and output, then open both ports.",
          false },
        { "input missing", { "in-x", "Gone In", "out-a6", "A6 Out" }, inputs, outputs, { "output:out-a6" },
          "Auto-connecting saved A6 MIDI ports...\nPreviously opened A6 MIDI input was not found.\nOpened MIDI output: A6 Out\n\n\n",
          "A6 MIDI Setup: One previously opened A6 MIDI port was found, but the matching input/output pair is incomplete. Check the MIDI selections.",
          false },
        { "output missing", { "in-a6", "A6 In", "out-x", "Gone Out" }, inputs, outputs, { "input:in-a6" },
          "Auto-connecting saved A6 MIDI ports...\nOpened MIDI input: A6 In\nMove a mapped A6 control.\n\n"
          "Previously opened A6 MIDI output was not found.\n\n",
          "A6 MIDI Setup: One previously opened A6 MIDI port was found, but the matching input/output pair is incomplete. Check the MIDI selections.",
          false },
        { "two devices of one name: the identifier decides", { "usb-2", "USB MIDI", "usb-2", "USB MIDI" }, twins, twins,
          { "input:usb-2", "output:usb-2" },
          "Auto-connecting saved A6 MIDI ports...\nOpened MIDI input: USB MIDI\nMove a mapped A6 control.\n\nOpened MIDI output: USB MIDI\n\n"
              + readyLine + "\n",
          {}, true },
        { "two devices of one name, no identifier: the first", { "", "USB MIDI", "", "USB MIDI" }, twins, twins,
          { "input:usb-1", "output:usb-1" },
          "Auto-connecting saved A6 MIDI ports...\nOpened MIDI input: USB MIDI\nMove a mapped A6 control.\n\nOpened MIDI output: USB MIDI\n\n"
              + readyLine + "\n",
          {}, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        backend.setInputs (c.inputs);
        backend.setOutputs (c.outputs);
        // The open log keeps growing over the whole table, so each case compares only the entries
        // after this mark.
        const auto opensBefore = backend.openLog().size();

        auto& e = startEditor (c.saved);
        e.refreshMidiDevices();

        const auto allOpens = backend.openLog();
        EXPECT_EQ (std::vector<juce::String> (allOpens.begin() + static_cast<std::ptrdiff_t> (opensBefore), allOpens.end()), c.opens);
        EXPECT_EQ (logAfterReport(), c.logTail);

        if (c.prompt)
        {
            EXPECT_EQ (alertTitle(), "Initial A6 Sync");
            EXPECT_EQ (alertCount(), 1);
        }
        else
        {
            EXPECT_EQ (c.alert.isEmpty() ? 0 : 1, alertCount());
            if (c.alert.isNotEmpty())
            {
                EXPECT_EQ (alertTitle() + ": " + alertMessage(), c.alert);
                EXPECT_EQ (alertButtons(), juce::StringArray ("OK=0"));
            }
        }

        // Ends this run before the next case swaps the device lists, so no port stays held when
        // the next editor connects.
        editor.reset();
    }
}

TEST_F (MidiPorts, ReconnectionRunsOncePerRun)
{
    auto& e = startEditor ({ "in-a6", "A6 In", "out-a6", "A6 Out" });
    e.refreshMidiDevices();
    ASSERT_EQ (backend.openLog().size(), 2u);

    // Closes the ports first; otherwise the missing reopen could be put down to ports that were
    // still open.
    e.closeMidiPorts();
    e.refreshMidiDevices();
    EXPECT_EQ (backend.openLog().size(), 2u) << "a later scan reselects but does not reopen";
    EXPECT_EQ (e.a6InputDeviceList.getSelectedId(), 1);
    EXPECT_EQ (e.a6OutputDeviceList.getSelectedId(), 1);
}

TEST_F (MidiPorts, InitialSyncQuestionForANewPair)
{
    const juce::String noLocalDataLine ("No local Program data available for USER 000; mapped Program controls were not changed. "
                                        "Load/sync a Program dump or save editor parameter values for this slot.\n");
    auto& e = startEditor();
    e.refreshMidiDevices();

    // The input alone asks nothing.
    e.a6InputDeviceList.setSelectedId (1);
    ASSERT_TRUE (e.openA6MidiInput());
    EXPECT_EQ (alertCount(), 0);
    EXPECT_TRUE (backend.isInputStarted ("in-a6"));

    e.a6OutputDeviceList.setSelectedId (2);
    // The question waits for a complete pair, so it comes from the call that opens the second
    // port.
    ASSERT_TRUE (e.openA6MidiOutput());
    ASSERT_EQ (alertCount(), 1);
    EXPECT_EQ (alertTitle(), "Initial A6 Sync");
    EXPECT_EQ (alertMessage(), promptBody) << "nothing remembered counts as unchanged";
    EXPECT_EQ (alertButtons(), juce::StringArray ({ "INITIAL SYNC=1", "NOT NOW=0" }));
    EXPECT_FALSE (e.a6ModeKnown.load());

    // Nothing is remembered before the answer.
    EXPECT_EQ (saved (Keys::a6OutputIdentifier), "");

    pumpFor (20); // the page refreshes that construction leaves for the message loop
    e.statusLog.clear();
    answerAlert (0);
    // NOT NOW remembers the pair too; it puts off only the sync.
    EXPECT_EQ (saved (Keys::a6InputIdentifier), "in-a6");
    EXPECT_EQ (saved (Keys::a6InputName), "A6 In");
    EXPECT_EQ (saved (Keys::a6OutputIdentifier), "out-other");
    EXPECT_EQ (saved (Keys::a6OutputName), "Other Out");
    // Deferring shows the current slot's own values again (this one has none).
    EXPECT_EQ (log(), "Initial A6 sync deferred. A6 mode remains unknown until sync or an editor bank/program selection establishes it.\n"
                      + noLocalDataLine);

    // The same pair again asks again (the reopen clears the mark) but reads as unchanged.
    ASSERT_TRUE (e.openA6MidiOutput());
    ASSERT_EQ (alertCount(), 2);
    // Now the remembered pair equals the open one, so the text has no previous and current names.
    EXPECT_EQ (alertMessage(), promptBody);

    // A different output is a changed connection; INITIAL SYNC remembers it and starts the sync.
    e.statusLog.clear();
    e.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (e.openA6MidiOutput());
    ASSERT_EQ (alertCount(), 3);
    EXPECT_EQ (alertMessage(), "The A6 MIDI connection is different from the last opened ports.\n\n"
                               "Previous input: A6 In\nCurrent input: A6 In\n\n"
                               "Previous output: Other Out\nCurrent output: A6 Out\n\n"
                                   + promptBody);
    answerAlert (1);
    EXPECT_EQ (saved (Keys::a6OutputIdentifier), "out-a6");
    EXPECT_TRUE (e.syncState.syncActive.load()) << "INITIAL SYNC starts the Program Sync";
    EXPECT_TRUE (e.syncOverlay.isVisible());
    // The slot's own values are shown again only on the deferring path, since the sync reads them
    // from the A6.
    EXPECT_FALSE (log().contains (noLocalDataLine));

    // Asked once per pair: another check without a reopen asks nothing.
    e.confirmChangedMidiConnection();
    EXPECT_EQ (alertCount(), 3);
}

TEST_F (MidiPorts, DiagnosticModeAsksNothingAndRemembersNothing)
{
    // The flag goes through the settings file, so the next line also proves that the editor reads
    // it at construction.
    auto& e = startEditor ({}, true);
    ASSERT_TRUE (e.diagnosticMode);
    e.refreshMidiDevices();
    e.a6InputDeviceList.setSelectedId (1);
    e.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (e.openA6MidiInput());
    ASSERT_TRUE (e.openA6MidiOutput());

    EXPECT_EQ (alertCount(), 0);
    // The question is skipped, not used up: with this mark still clear, the direct check below can
    // ask about the pair that is already open.
    EXPECT_FALSE (e.initialSyncOffered);
    EXPECT_EQ (saved (Keys::a6InputIdentifier), "");

    // Leaving diagnostic mode lets the question come.
    e.diagnosticMode = false;
    e.confirmChangedMidiConnection();
    EXPECT_EQ (alertCount(), 1);
}

TEST_F (MidiPorts, OpenFailuresAndSelections)
{
    auto& e = startEditor();
    e.refreshMidiDevices();
    e.statusLog.clear();

    // Nothing was saved, so the scan selected nothing and all three selectors are at id 0.
    EXPECT_FALSE (e.openA6MidiInput());
    EXPECT_FALSE (e.openA6MidiOutput());
    EXPECT_FALSE (e.openControllerInput());
    EXPECT_EQ (log(), "No MIDI input selected.\nNo MIDI output selected.\nNo MIDI controller input selected.\n");

    // A failed open leaves that role closed, even when a port was open before.
    e.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (e.openA6MidiOutput());
    backend.failToOpen ("out-other");
    e.a6OutputDeviceList.setSelectedId (2);
    e.statusLog.clear();
    // out-a6 is open when out-other is tried. The old port is given up even though the new one
    // fails, so the editor does not go on sending to a device that is no longer the selected one.
    EXPECT_FALSE (e.openA6MidiOutput());
    EXPECT_EQ (log(), "Could not open MIDI output: Other Out\n");
    EXPECT_EQ (e.a6MidiOutput, nullptr);
    EXPECT_FALSE (e.a6OutputOpen);
    EXPECT_FALSE (backend.isOutputOpen ("out-a6"));
    EXPECT_FALSE (e.hasMidiOutput());

    backend.failToOpen ("in-keys");
    e.a6InputDeviceList.setSelectedId (2);
    e.statusLog.clear();
    EXPECT_FALSE (e.openA6MidiInput());
    EXPECT_EQ (log(), "Could not open MIDI input: Keys In\n");
    EXPECT_FALSE (e.a6InputOpen);
}

TEST_F (MidiPorts, PluginModeOpensNothing)
{
    // A first argument of false makes this the plugin form. It is built here and not by
    // startEditor, which always builds the standalone form.
    MainComponent plugin { false, [] (const juce::MidiMessage&) {}, false, {} };
    clearStartupLog (plugin);

    plugin.refreshMidiDevices();
    EXPECT_FALSE (plugin.openA6MidiInput());
    EXPECT_FALSE (plugin.openA6MidiOutput());
    EXPECT_FALSE (plugin.openControllerInput());

    EXPECT_EQ (plugin.statusLog.getText(), "Plugin mode: use the DAW's MIDI routing. Direct hardware MIDI scanning is disabled for this build.\n\n"
                                           "Plugin mode: direct hardware MIDI input is disabled.\n"
                                           "Plugin mode: direct hardware MIDI output is disabled.\n"
                                           "Plugin mode: direct hardware MIDI controller input is disabled.\n");
    // Empty although the backend offers two inputs, so the scan kept nothing of them.
    EXPECT_TRUE (plugin.availableMidiInputs.isEmpty());
    EXPECT_TRUE (backend.openLog().empty());
    EXPECT_TRUE (plugin.hasMidiOutput()) << "the host's MIDI route";
}

TEST_F (MidiPorts, ControllerInputIsRememberedWhenOpenedAndReconnected)
{
    auto& e = startEditor();
    e.refreshMidiDevices();
    e.controllerInputDeviceList.setSelectedId (2);
    // Set without notification, so openControllerInput has to read channel and mode from the lists
    // itself.
    e.controllerChannelList.setSelectedId (Preferences::channelToListId (10), juce::dontSendNotification);
    e.controllerDecodeModeList.setSelectedId (4, juce::dontSendNotification);
    e.statusLog.clear();

    ASSERT_TRUE (e.openControllerInput());
    EXPECT_EQ (log(), "Opened MIDI controller input: Keys In on channel CH 10 in NRPN mode.\n\n");
    EXPECT_TRUE (backend.isInputStarted ("in-keys"));
    EXPECT_EQ (saved (Keys::controllerInputIdentifier), "in-keys");
    EXPECT_EQ (saved (Keys::controllerInputName), "Keys In");
    // The channel is stored as the channel number, the decode mode as the selector's id, 4 for
    // NRPN.
    EXPECT_EQ (saved (Keys::controllerListenChannel), "10");
    EXPECT_EQ (saved (Keys::controllerDecodeMode), "4");

    // The next run opens it again by itself, once.
    editor.reset();
    auto& next = startEditor();
    next.refreshMidiDevices();
    EXPECT_TRUE (backend.isInputStarted ("in-keys"));
    EXPECT_EQ (next.controllerInputDeviceList.getSelectedId(), 2);
    EXPECT_TRUE (logAfterReport().contains ("Auto-connecting MIDI controller input...\nOpened MIDI controller input: Keys In"));

    // Not there next time: said once.
    editor.reset();
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    auto& third = startEditor();
    third.refreshMidiDevices();
    third.statusLog.clear();
    // The first scan of this run used up the reconnection attempt, so a second one does not
    // mention the controller again.
    third.refreshMidiDevices();
    EXPECT_FALSE (logAfterReport().contains ("controller"));
    editor.reset();

    // A new run starts with a fresh attempt, and its first scan does report the missing device.
    startEditor().refreshMidiDevices();
    EXPECT_TRUE (logAfterReport().endsWith ("Previously opened MIDI controller input was not found for auto-connect.\n\n"));
}

TEST_F (MidiPorts, InputDeliversOnAnotherThreadOnlyWhileStarted)
{
    // Records the source and the thread of each message. The members have no lock: the test reads
    // them only after waitUntilDelivered.
    struct Callback : juce::MidiInputCallback
    {
        std::vector<std::pair<juce::MidiInput*, juce::MidiMessage>> received;
        std::thread::id thread;

        void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override
        {
            thread = std::this_thread::get_id();
            received.emplace_back (source, message);
        }
    } callback;

    auto port = backend.openInput ("in-a6", callback);
    ASSERT_NE (port, nullptr);
    EXPECT_EQ (backend.openInput ("in-a6", callback), nullptr) << "one client per device";

    // Dropped, not queued: once the port has started, only the later message arrives.
    backend.deliverFrom ("in-a6", juce::MidiMessage::controllerEvent (1, 99, 1));
    backend.waitUntilDelivered();
    EXPECT_TRUE (callback.received.empty()) << "not started";

    port->start();
    backend.deliverFrom ("in-a6", juce::MidiMessage::controllerEvent (1, 98, 2));
    backend.deliverFrom ("in-keys", juce::MidiMessage::controllerEvent (1, 6, 3));
    backend.waitUntilDelivered();
    ASSERT_EQ (callback.received.size(), 1u);
    EXPECT_EQ (callback.received[0].first, port->getJuceInput());
    EXPECT_NE (callback.received[0].first, nullptr);
    EXPECT_NE (callback.thread, std::this_thread::get_id());

    port.reset();
    EXPECT_FALSE (backend.isInputOpen ("in-a6"));
}

TEST_F (MidiPorts, DestroyingTheEditorWhileMidiArrives)
{
    auto& e = startEditor();
    e.refreshMidiDevices();
    e.a6InputDeviceList.setSelectedId (1);
    e.controllerInputDeviceList.setSelectedId (2);
    ASSERT_TRUE (e.openA6MidiInput());
    ASSERT_TRUE (e.openControllerInput());

    for (int i = 0; i < 200; ++i)
    {
        // The mask keeps the value a valid MIDI data byte: 127 is followed by 0 at i = 128.
        backend.deliverFrom ("in-a6", juce::MidiMessage::controllerEvent (1, 99, i & 0x7f));
        backend.deliverFrom ("in-keys", juce::MidiMessage::controllerEvent (1, 7, i & 0x7f));
    }

    // No wait before this: deliveries may still be under way on the other thread while the editor
    // closes its ports. Getting through without a crash is part of the test.
    editor.reset();
    // Lets late deliveries run out, so that a call into the deleted editor would happen inside
    // this test.
    backend.waitUntilDelivered();
    EXPECT_FALSE (backend.isInputOpen ("in-a6"));
    EXPECT_FALSE (backend.isInputOpen ("in-keys"));
}
