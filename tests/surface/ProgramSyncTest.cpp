// Program Sync against the A6: its three requests, the progress overlay over time, the edit
// buffer applied without anything sent back, the environment saved, the hide after "Sync
// complete."; the time-outs, the orders in which the A6 may answer, late answers, and a second
// sync refused while one runs.
#include "SyncFixture.h"

#include "device/ProgramDumpDecoder.h"
#include "midi/A6SysExResponses.h"
#include "support/ProgramImageBuilder.h"
#include "support/EditorPorts.h"
#include "support/InMemoryMidiBackend.h"
#include "support/StatusLogReading.h"

#include <map>

using namespace orvane::test;

namespace
{
class ProgramSync : public SyncFixture
{
protected:
    /** The values a dump decodes to, by parameter-table row (raw values only, the last of each). */
    static std::map<int, int> decodedRawValues (const Bytes& dump)
    {
        DecodedProgram program;
        EXPECT_TRUE (decodeProgramDump (dump.data(), static_cast<int> (dump.size()), program));
        std::map<int, int> values;

        for (const auto& entry : program.parameterValues)
            if (const auto* info = findParameterInfo (entry.parameterId); info != nullptr && ! entry.isDisplayValue)
                values[static_cast<int> (info - a6ParameterTable.data())]
                    = juce::jlimit (static_cast<int> (info->rawMin), static_cast<int> (info->rawMax), static_cast<int> (entry.value));

        return values;
    }

    void expectOverlay (double fraction, const juce::String& message, bool cancel, const char* when)
    {
        SCOPED_TRACE (when);
        EXPECT_TRUE (overlayShown());
        EXPECT_NEAR (overlayProgress(), fraction, 0.02);
        EXPECT_EQ (overlayMessage(), message);
        EXPECT_EQ (cancelShown(), cancel);
    }

    static Bytes globalAnswer() { return SyncFixture::globalAnswer (2, 3, 1, 1, 5); }

    /** True when the selected slot's cached dump is this one (the edit buffer was applied). */
    bool storedForSelectedSlot (const Bytes& dump)
    {
        juce::MemoryBlock cached;
        return editor->readProgramSysexCache (editor->selectedBank, editor->getSelectedProgram(), cached)
            && cached == juce::MemoryBlock (dump.data(), dump.size());
    }
};
} // namespace

//==============================================================================================
TEST_F (ProgramSync, HappyPathRequestsOverlayAndAppliedEditBuffer)
{
    const auto editBuffer = ProgramImageBuilder ("Glass Pad")
                                .word (ProgramImageBuilder::envelopeBase (0) + 2, 1234)
                                .word (ProgramImageBuilder::lfoBase (1) + 4, 777)
                                .word (958, 7)
                                .editBufferDump();
    const auto expectedValues = decodedRawValues (editBuffer);
    ASSERT_FALSE (expectedValues.empty());

    editor->startProgramSync();

    EXPECT_EQ (host.hex(), juce::StringArray ({ programModeSelect, globalRequest, editBufferRequest }));
    expectOverlay (0.0, "Waiting for A6 Global state...", true, "at the start");
    EXPECT_EQ (editor->syncOverlay.getTitle(), "Syncing A6");
    EXPECT_EQ (newLog(), "Selected A6 PROGRAM mode: F0 00 00 0E 1D 0D 00 F7\n"
                         "Requested A6 Global state: F0 00 00 0E 1D 09 00 F7\n"
                         "Requested A6 Program edit buffer: F0 00 00 0E 1D 03 10 F7\n"
                         "Skipped A6 Mix edit-buffer request because that request/response shape is not verified on this hardware path.\n\n"
                         "PROGRAM SYNC: waiting for A6 Global dump for MIDI select settings. The bottom-bar selector follows "
                         "Program Change messages, not the Global selected-program field.\n\n");

    tick();
    expectOverlay (0.0, "Receiving A6 Global state...", true, "first tick");
    advance (3000);
    tick();
    expectOverlay (0.3, "Receiving A6 Global state...", true, "3 s without an answer");

    a6Sends (globalAnswer());
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseWaitingForEditBuffer);
    EXPECT_EQ (editor->a6GlobalState.programChannel.load(), 3);
    EXPECT_EQ (editor->a6GlobalState.mixChannel.load(), 2);
    EXPECT_EQ (editor->a6GlobalState.bankSelectType.load(), 1);
    EXPECT_EQ (queuedBank(), 1) << "PROGRAM mode was asserted: the A6's selection is applied";
    EXPECT_EQ (queuedProgram(), 5);

    tick();
    expectOverlay (0.0, "Receiving Program edit buffer...", true, "Global received");
    advance (1000);
    tick();
    expectOverlay (1000.0 / 2200.0, "Receiving Program edit buffer...", true, "1 s into phase 2");
    EXPECT_TRUE (newLog().contains ("SYNC: PROGRAM mode was explicitly selected. Applying active Program bank=1 program=005 to the editor.\n"));

    a6Sends (editBuffer);
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseComplete);
    ASSERT_TRUE (pumpUntil ([&] { return storedForSelectedSlot (editBuffer); }, 3000));

    tick();
    expectOverlay (1.0, "Sync complete.", false, "edit buffer applied");
    EXPECT_FALSE (editor->syncState.syncActive.load());
    EXPECT_TRUE (storedForSelectedSlot (editBuffer));

    // Applied without a word back to the A6: the three requests are all it ever received.
    for (const auto& [row, value] : expectedValues)
        EXPECT_EQ (editor->parameterControls[static_cast<size_t> (row)]->getRawValue(), value) << a6ParameterTable[static_cast<size_t> (row)].id;

    EXPECT_EQ (host.hex(), juce::StringArray ({ programModeSelect, globalRequest, editBufferRequest }));

    const auto log = newLog();
    EXPECT_TRUE (log.contains ("SYNC: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.\n"));
    EXPECT_TRUE (log.contains ("Applied mapped OSC/ENV/LFO/S&H controls from Program edit-buffer sync.\n"));

    // "Sync complete." stays about 700 ms, then the overlay and its CANCEL hide.
    expectHideAt (tickSchedulingHide(), 700);

    tick (3);
    EXPECT_EQ (host.hex().size(), 3) << "nothing is sent after the sync";

    // Once no further dump has come for the auto-save quiet time, the environment holds the
    // dump for the selected slot.
    MonotonicClock::advanceForTesting (750);
    tick();
    const auto environment = editor->currentEnvironmentFile;
    ASSERT_TRUE (environment.existsAsFile());
    EXPECT_TRUE (environment.loadFileAsString().contains (juce::Base64::toBase64 (editBuffer.data(), editBuffer.size())));
}

TEST_F (ProgramSync, WithoutOutputNothingHappens)
{
    makeEditor (false);
    editor->startProgramSync();

    EXPECT_EQ (newLog(), "No MIDI output is open. Open the A6 MIDI output first.\n");
    EXPECT_FALSE (overlayShown());
    EXPECT_FALSE (editor->syncState.syncActive.load());
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseIdle);
    EXPECT_TRUE (host.hex().isEmpty());
}

//==============================================================================================
TEST_F (ProgramSync, TimeOutAndOrderTable)
{
    enum Kind { sendGlobal, sendEditBuffer, letTimePass };

    struct Step
    {
        Kind kind;
        int milliseconds = 0;
    };

    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        juce::String overlayText;          ///< what the overlay ends with
        juce::String timeOutLine;          ///< logged, or empty
        bool editBufferApplied;
        bool followsA6;                    ///< the editor moved to the A6's selection, PRESET1 005
        int programChannel;
    };

    const auto globalLate = "SYNC: A6 Global reports last selected Program bank=1 program=005. Ignoring this selector field because "
                            "PROGRAM mode was not asserted for this request.\n";
    const juce::String globalTimeOut ("SYNC: timed out waiting for A6 Global state. Sync cancelled before requesting Program-bank comparison.\n\n");
    const juce::String editBufferTimeOut ("SYNC: timed out waiting for A6 Program edit buffer. Continuing without edit-buffer refresh.\n\n"
                                          "SYNC: Program Sync ended without the A6 Program edit buffer; the editor was not refreshed.\n\n");

    const Case cases[] {
        { "silent A6", { { letTimePass, 11000 }, { letTimePass, 1001 } }, "Sync failed: no Global state from the A6.", globalTimeOut, false, false, 1 },
        { "Global only", { { letTimePass, 2000 }, { sendGlobal }, { letTimePass, 12001 } },
          "Sync incomplete: no Program edit buffer from the A6.", editBufferTimeOut, false, true, 3 },
        { "edit buffer, no Global", { { sendEditBuffer } }, "Sync complete.", "", true, false, 1 },
        { "edit buffer before Global", { { sendEditBuffer }, { letTimePass, 500 }, { sendGlobal } }, "Sync complete.", "", true, true, 3 },
        { "Global after the time-out", { { letTimePass, 12001 }, { letTimePass, 100 }, { sendGlobal } },
          "Sync failed: no Global state from the A6.", globalTimeOut, false, false, 3 },
        { "edit buffer after the time-out", { { sendGlobal }, { letTimePass, 12001 }, { letTimePass, 100 }, { sendEditBuffer } },
          "Sync incomplete: no Program edit buffer from the A6.", editBufferTimeOut, false, true, 3 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        makeEditor (true);
        editor->selectedBank = 0;   // the previous case's editor may have saved another selection
        editor->setSelectedProgramNumber (0);
        editor->startProgramSync();

        // Each case its own Program: the environment the last case saved is the next one's.
        const auto answer = ProgramImageBuilder ("Pad " + juce::String (static_cast<int> (&c - cases))).word (958, 3).editBufferDump();
        double lastFraction = 0.0;
        juce::int64 hideScheduledAt = -1;

        // One timer tick; notes when the delayed hide was scheduled.
        const auto step = [&]
        {
            tick();

            if (editor->syncState.syncActive.load())
            {
                EXPECT_LE (overlayProgress(), 0.94) << "a waiting phase never shows more than 0.94";
                lastFraction = overlayProgress();
            }

            if (editor->syncState.hideScheduled && hideScheduledAt < 0)
                hideScheduledAt = syncNow;
        };

        step();

        for (const auto& s : c.steps)
        {
            if (s.kind == sendGlobal)
                a6Sends (globalAnswer());
            else if (s.kind == sendEditBuffer)
                a6Sends (answer);
            else
                advance (s.milliseconds);

            step();
        }

        pumpFor (50);   // posted edit buffers
        step();
        step();

        EXPECT_EQ (overlayMessage(), c.overlayText);
        EXPECT_FALSE (editor->syncState.syncActive.load());
        EXPECT_FALSE (editor->syncState.waitingForEditBuffer.load());

        // A failed sync keeps the progress it reached.
        EXPECT_NEAR (overlayProgress(), c.overlayText == "Sync complete." ? 1.0 : lastFraction, 0.001);

        const auto log = newLog();

        EXPECT_EQ (log.contains ("timed out"), c.timeOutLine.isNotEmpty()) << log;
        EXPECT_TRUE (log.contains (c.timeOutLine)) << log;

        EXPECT_EQ (storedForSelectedSlot (answer), c.editBufferApplied);
        EXPECT_EQ (describeSlotLabel (editor->selectedBank, editor->getSelectedProgram()), c.followsA6 ? "PRESET1 005" : "USER 000");
        EXPECT_EQ (editor->a6GlobalState.programChannel.load(), c.programChannel);

        EXPECT_EQ (log.contains (globalLate), juce::String (c.name) == "Global after the time-out")
            << "only a Global dump after the time-out is read without the PROGRAM-mode mark";

        // Whatever the end, the overlay hides and nothing restarts; a failure stays a while longer.
        ASSERT_GE (hideScheduledAt, 0);
        expectHideAt (hideScheduledAt, c.overlayText == "Sync complete." ? 700 : 1500);
        EXPECT_EQ (host.hex(), juce::StringArray ({ programModeSelect, globalRequest, editBufferRequest }));
    }
}

TEST_F (ProgramSync, CancelInEitherPhaseIgnoresLateAnswers)
{
    for (const auto waitingForEditBuffer : { false, true })
    {
        SCOPED_TRACE (waitingForEditBuffer ? "phase 2" : "phase 1");
        makeEditor (true);
        editor->startProgramSync();
        tick();

        if (waitingForEditBuffer)
        {
            a6Sends (globalAnswer());
            tick();
            ASSERT_EQ (overlayMessage(), "Receiving Program edit buffer...");
        }

        newLog();

        // Escape on the overlay acts as its CANCEL.
        EXPECT_TRUE (editor->syncOverlay.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));

        EXPECT_FALSE (overlayShown());
        EXPECT_FALSE (cancelShown());
        EXPECT_EQ (newLog(), "PROGRAM SYNC: cancelled by user. Late A6 responses will be ignored.\n\n");
        EXPECT_EQ (editor->syncState.phase.load(), syncPhaseIdle);
        EXPECT_EQ (queuedBank(), -1) << "a queued selection goes with the cancel";

        // Late answers: the Global dump only updates the channels, the edit buffer is refused.
        const auto late = ProgramImageBuilder ("Too Late").editBufferDump();
        a6Sends (SyncFixture::globalAnswer (4, 9, 2, 0, 7));
        a6Sends (late);
        pumpFor (50);
        tick (3);

        EXPECT_EQ (editor->a6GlobalState.programChannel.load(), 9);
        EXPECT_EQ (queuedProgram(), -1);
        EXPECT_FALSE (storedForSelectedSlot (late));
        EXPECT_EQ (editor->syncState.phase.load(), syncPhaseIdle);
        EXPECT_FALSE (overlayShown());
    }
}

TEST_F (ProgramSync, ASecondSyncIsRefusedWhileOneRuns)
{
    editor->startProgramSync();
    tick();
    newLog();

    editor->startProgramSync();

    EXPECT_EQ (alertTitle(), "Program Sync");
    EXPECT_EQ (alertMessage(), "Program Sync was not started because another A6 sync or bank job is still running. "
                               "Wait for it to finish or cancel it first.");
    EXPECT_EQ (alertButtons(), juce::StringArray ("OK=0"));
    EXPECT_EQ (newLog(), "SYNC: Program Sync was not started because another A6 sync or bank job is still running. "
                         "Wait for it to finish or cancel it first. Running: PROGRAM SYNC.\n");
    EXPECT_EQ (host.hex().size(), 3) << "nothing of the second sync is sent";
    EXPECT_EQ (overlayMessage(), "Receiving A6 Global state...");

    // A new sync may start while "Sync complete." fades; the old hide must not take its overlay.
    answerAlert (0);
    a6Sends (ProgramImageBuilder ("First").editBufferDump());
    tick (2);   // complete, then the hide is scheduled
    ASSERT_FALSE (editor->syncState.syncActive.load());
    editor->startProgramSync();
    EXPECT_EQ (host.hex().size(), 6);
    advance (1000);
    tick();
    EXPECT_TRUE (overlayShown()) << "the second sync's overlay stays";
    EXPECT_TRUE (editor->syncState.syncActive.load());
}

//==============================================================================================
// The same sync through the real MIDI input: the simulated A6 on in-memory ports answers in the
// order it was asked, on the backend's delivery thread, while the editor's timer runs.
TEST (ProgramSyncOverPorts, SimulatedA6AnswersThroughTheInputCallback)
{
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

    SimulatedA6 a6 (backend.senderFrom ("in-a6"));
    a6.editBuffer = ProgramImageBuilder ("Port Pad").word (958, 5).image();
    a6.setMidiChannels (4, 1);
    a6.setLastSelection (0, 0, 3, 0);   // the slot the editor shows: the edit buffer lands there whatever the order
    backend.connect (&a6, "out-a6");

    MainComponent editor (true, nullptr, false, nullptr);
    clearStartupLog (editor);
    ASSERT_TRUE (openFirstA6Ports (editor));
    editor.alertOverlay.reset();   // the Initial A6 Sync question; the test starts the sync itself

    editor.startProgramSync();
    // A generous bound: a shared, loaded machine can take many times the usual second.
    ASSERT_TRUE (pumpUntil ([&] { return ! editor.syncOverlay.isVisible(); }, 60000));

    EXPECT_EQ (editor.syncOverlay.getMessage(), "Sync complete.");
    EXPECT_EQ (editor.a6GlobalState.programChannel.load(), 4);
    EXPECT_EQ (editor.syncState.syncEditBufferCount.load(), 1);
    juce::MemoryBlock cached;
    ASSERT_TRUE (editor.readProgramSysexCache (editor.selectedBank, editor.getSelectedProgram(), cached));
    const auto expected = editBufferDump (a6.editBuffer);
    EXPECT_EQ (cached, juce::MemoryBlock (expected.data(), expected.size()));

    juce::StringArray sent;
    for (const auto& message : backend.sentOn ("out-a6"))
        if (message.isSysEx())
            sent.add (hexBytes (message));
    EXPECT_EQ (sent, juce::StringArray ({ "F0 00 00 0E 1D 0D 00 F7", "F0 00 00 0E 1D 09 00 F7", "F0 00 00 0E 1D 03 10 F7" }));
}
