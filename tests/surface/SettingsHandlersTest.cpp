// What the settings pages' controls do: the engine optimizer selectors, the square-width fix,
// diagnostic mode, CLEAR KNOBS, RESET WARNINGS, AUTO SAVE TOOLS and the category buttons.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "overlays/Preferences.h"
#include "support/AlertProbe.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Each test gets a new editor over temporary app data, and host records what the editor sends. The
// tests set controls or call handlers directly, then read the editor's state, its settings file,
// its log and host.
class SettingsHandlers : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    // Has to stay the last member: makeEditor() runs while the fixture is built and reads host,
    // and on the way out the editor is destroyed before the recorder whose callback it was given.
    std::unique_ptr<MainComponent> editor = makeEditor();

    std::unique_ptr<MainComponent> makeEditor()
    {
        auto made = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
        clearStartupLog (*made);
        return made;
    }

    juce::String log() const { return editor->statusLog.getText(); }
};
} // namespace

//==============================================================================================
TEST_F (SettingsHandlers, EngineSelectorsSendTheirChoiceWhateverSendImmediatelySays)
{
    // Off, so that a message arriving later must come from the selector itself. take() then drops
    // whatever the setup sent.
    editor->sendImmediately.setToggleState (false, juce::sendNotificationSync);
    host.take();

    struct Case { juce::ComboBox& list; const char* nrpn; };
    const Case cases[] = { { editor->oscEngineList, "1793" }, { editor->filterEngineList, "1794" } };

    for (const auto& c : cases)
    {
        juce::StringArray sent;

        // From the last item back, so that every item, "Normal" too, is a change.
        for (int id = 5; id >= 1; --id)
        {
            // Reset for each item, or the first change would hide a later one that fails to mark
            // the Program as edited.
            editor->programEdited = false;
            c.list.setSelectedId (id, juce::sendNotificationSync);
            sent.addArray (nrpnsIn (host.take()));
            EXPECT_TRUE (editor->programEdited) << c.nrpn << " item " << id;
        }

        const juce::String n (c.nrpn);
        // Ids 5 to 1 send 4095, 3071, 2048, 1024 and 0. Comparing the whole list also catches a
        // message that is repeated, missing or out of order.
        EXPECT_EQ (sent, lines ({ n + "=4095", n + "=3071", n + "=2048", n + "=1024", n + "=0" })) << c.nrpn;
    }

    // The choice is shown as the selected target in the parameter details.
    EXPECT_EQ (editor->selectedTargetId, juce::String ("__interface:1794"));
}

TEST_F (SettingsHandlers, SquareWidthFixMovesOnlyTheKnobCentres)
{
    auto* osc1 = editor->findParameterControl ("osc1.pwm");
    auto* osc2 = editor->findParameterControl ("osc2.pwm");
    ASSERT_NE (osc1, nullptr);
    ASSERT_NE (osc2, nullptr);
    // Planted silently as a marker: 1234 must still be there after both switches. take() empties
    // the recorder so that the size check at the end covers the switches alone.
    osc1->setRawValueSilently (1234);
    host.take();

    struct Case { int item; double centre; const char* saved; };
    // Ends on item 1, which is a real change after item 2 and the one the log check below looks
    // for.
    const Case cases[] = { { 2, 52.0, "1" }, { 1, 50.0, "0" } };

    for (const auto& c : cases)
    {
        editor->squareWidthFixList.setSelectedId (c.item, juce::sendNotificationSync);

        EXPECT_DOUBLE_EQ (osc1->getPwmCentreValue(), c.centre);
        EXPECT_DOUBLE_EQ (osc2->getPwmCentreValue(), c.centre);
        for (auto& panel : editor->oscWavesPanels)
            EXPECT_DOUBLE_EQ (panel.getSquareWidthCentre(), c.centre);
        EXPECT_EQ (editor->settingsFile->getValue (PreferenceKeys::squareWidthCentre52), juce::String (c.saved));
    }

    EXPECT_EQ (osc1->getRawValue(), 1234);
    EXPECT_EQ (host.size(), 0u);
    EXPECT_TRUE (log().contains ("OSC SQR WIDTH fix changed to 50% (Normal); received Program and MIDI values remain unchanged.\n"));
}

TEST_F (SettingsHandlers, DiagnosticModeOffMakesTheA6ModeUnknownAndOffersTheInitialSyncLater)
{
    // Both locals die with the test body, while editor belongs to the fixture and lives longer;
    // hence the reset on the last line.
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
    VirtualDelayScheduler scheduler;
    // Built anew because the fixture's editor dates from before this backend.
    editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
    clearStartupLog (*editor);
    editor->runAfterDelay = scheduler.hook();

    editor->refreshMidiDevices();
    editor->a6InputDeviceList.setSelectedId (1);
    editor->a6OutputDeviceList.setSelectedId (1);
    // With both ports open the sync offer appears at once, without the scheduler: its list of
    // delays is still empty below. Answer 0 clears the overlay, so a later one must come from the
    // toggle.
    ASSERT_TRUE (editor->openA6MidiInput());
    ASSERT_TRUE (editor->openA6MidiOutput());
    ASSERT_EQ (alertTitle (*editor), juce::String ("Initial A6 Sync"));
    answerAlert (*editor, 0);
    // Set by hand so that both outcomes show: kept when diagnostic mode goes on, lost when it goes
    // off.
    editor->a6ModeKnown = true;

    // On: no offer, nothing scheduled.
    editor->diagnosticModeToggle.setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (editor->diagnosticMode);
    EXPECT_TRUE (scheduler.requestedDelays().empty());
    EXPECT_EQ (editor->alertOverlay, nullptr);
    EXPECT_TRUE (editor->a6ModeKnown.load());
    EXPECT_FALSE (log().contains ("Diagnostic mode disabled."));

    // Off: the mode is forgotten at once, the question comes 150 ms later.
    editor->diagnosticModeToggle.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (editor->diagnosticMode);
    EXPECT_FALSE (editor->a6ModeKnown.load());
    EXPECT_TRUE (log().contains ("Diagnostic mode disabled. Initial A6 sync is required to establish Program mode and bank state.\n"));
    EXPECT_EQ (editor->settingsFile->getValue (PreferenceKeys::diagnosticMode), juce::String ("0"));

    // 149 ms bring nothing and the 150th brings the question, which pins the delay exactly.
    scheduler.advance (149);
    EXPECT_EQ (editor->alertOverlay, nullptr);
    scheduler.advance (1);
    EXPECT_EQ (alertTitle (*editor), juce::String ("Initial A6 Sync"));
    EXPECT_EQ (scheduler.requestedDelays(), std::vector<int> { 150 });

    editor.reset(); // before the ports' backend and the scheduler go
}

TEST_F (SettingsHandlers, ClearKnobsAsksAndThenClearsEveryRangeButTheMorphKnobs)
{
    auto* cutoff = editor->findParameterControl ("filter1.frequency");
    ASSERT_NE (cutoff, nullptr);
    const auto& info = cutoff->getInfo();
    const auto span = info.displayMax - info.displayMin;
    // An empty string means the range was accepted. The range is the middle half: a display range
    // of 0 to 100 would become 25 to 75.
    ASSERT_EQ (cutoff->applyCustomRange (info.displayMin + span / 4, info.displayMax - span / 4, 0), juce::String());

    // A knob deep in the tree, as a panel holds it, and the MORPH knob.
    juce::Component panel, row;
    A6CustomRangeSlider deepKnob;
    editor->addChildComponent (panel);
    panel.addChildComponent (row);
    row.addChildComponent (deepKnob);

    for (auto* slider : { &deepKnob, &editor->morphKnob })
    {
        slider->setNormalRange (0.0, 100.0, 1.0);
        // 10 to 40 lies inside the normal range set just before. The call does more than check:
        // afterwards both knobs report a custom range.
        ASSERT_EQ (slider->validateCustomRangeValues (10.0, 40.0, A6KnobResponseCurve::linear), juce::String());
    }

    const auto ranges = [&] { return juce::StringArray { juce::String ((int) cutoff->hasCustomRange()),
                                                         juce::String ((int) deepKnob.hasAnyCustomRange()),
                                                         juce::String ((int) editor->morphKnob.hasAnyCustomRange()) }; };

    // The bottom bar's CLEAR KNOBS button asks first.
    editor->clearKnobsButton.onClick();
    EXPECT_EQ (alertTitle (*editor), juce::String ("CLEAR KNOBS"));
    EXPECT_EQ (alertMessage (*editor), juce::String ("CLEAR ALL CUSTOM KNOB RANGES?"));
    EXPECT_EQ (alertButtons (*editor), lines ({ "CONFIRM=1", "CANCEL=0" }));
    answerAlert (*editor, 0);
    EXPECT_EQ (ranges(), lines ({ "1", "1", "1" }));

    // Asks again, this time without the button. Answer 1 reaches the cutoff control and the knob
    // two levels down, and leaves MORPH at 1.
    editor->confirmClearCustomKnobRanges();
    answerAlert (*editor, 1);
    EXPECT_EQ (ranges(), lines ({ "0", "0", "1" }));

    // The editor does not own the panel and outlives it, so the link is cut before the locals go.
    editor->removeChildComponent (&panel);
}

TEST_F (SettingsHandlers, ResetWarningsForgetsTheDismissedBankSyncWarning)
{
    editor->settingsFile->setValue (PreferenceKeys::bankSyncWarningDismissed, true);
    editor->resetDismissedWarnings();

    EXPECT_FALSE (editor->settingsFile->containsKey (PreferenceKeys::bankSyncWarningDismissed));
    // A second reader of the same file shows that the removal reached the disk and not just the
    // editor's copy in memory.
    juce::PropertiesFile onDisk (Preferences::settingsFileLocation(), Preferences::settingsFileOptions());
    EXPECT_FALSE (onDisk.containsKey (PreferenceKeys::bankSyncWarningDismissed));
    EXPECT_TRUE (log().contains ("Warnings reset. Previously dismissed warning messages will be shown again.\n"));
}

TEST_F (SettingsHandlers, AutoSaveToolsStoresAtOnceWhenOnAndDropsThePendingPassWhenOff)
{
    // Turning it on stores the tools of the selected slot and marks the slot for the next pass.
    editor->autoSaveToolsToggle.setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (editor->hasSidebarToolStateForSlot (editor->selectedBank, editor->getSelectedProgram()));
    EXPECT_TRUE (editor->autoSave.pending);
    EXPECT_EQ (editor->autoSave.dirtySlots.size(), 1u);

    // Gives switching off something to drop: a pending pass, and slot (0, 5) as well.
    editor->noteToolStateChange();
    editor->markSlotDirty (0, 5);
    ASSERT_TRUE (editor->autoSave.pending);
    editor->autoSaveToolsToggle.setToggleState (false, juce::sendNotificationSync);

    EXPECT_FALSE (editor->autoSave.pending);
    EXPECT_TRUE (editor->autoSave.dirtySlots.empty());
    EXPECT_EQ (editor->settingsFile->getValue (PreferenceKeys::autoSaveTools), juce::String ("0"));
    EXPECT_EQ (editor->autoSaveToolsToggle.getButtonText(), juce::String ("OFF"));
}

TEST_F (SettingsHandlers, OnlyBassGeneratesAndOnlyWhileThePageIsFree)
{
    struct Case { int category; bool busy; bool generates; };
    const Case cases[] = { { 0, false, true }, { 0, true, false }, { 1, false, false }, { 11, false, false } };

    for (const auto& c : cases)
    {
        // Cleared for each case, since the first one generates and its result would otherwise
        // still be there for the others.
        editor->lastGeneratedProgram = {};
        editor->generationBusy = c.busy;
        editor->onGeneratorCategoryClicked (c.category);
        EXPECT_EQ (editor->lastGeneratedProgram.hasGeneration, c.generates) << c.category << " " << c.busy;
    }
}
