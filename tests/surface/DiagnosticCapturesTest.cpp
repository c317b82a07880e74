// The diagnostic captures against the simulated A6 on in-memory MIDI ports: TAG REF, CAPTURE FX
// MAP and CAPTURE FILTER MAP with their answers, time-outs and checklists, the capture files on
// disk, the envelope-loop trace and monitor, and the sync captures of a received bank. Delays
// run on a virtual clock; the A6's answers come through the real MIDI input callback.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "support/AlertProbe.h"
#include "support/EditorPorts.h"
#include "support/InMemoryMidiBackend.h"
#include "support/ProgramImageBuilder.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"
#include "widgets/LcdColourPalette.h"

using namespace orvane::test;

namespace
{
// Backgrounds of the status label: one for failures and time-outs, one while a capture waits for
// its answer.
const juce::Colour errorColour (0xffe7a35a), busyColour (0xffe1d94d);
// The edit-buffer request in the text form hexBytes produces, so sent messages can be compared
// with it directly.
const juce::String editBufferRequest ("F0 00 00 0E 1D 03 10 F7");

// Lists a folder's own files, not those of subfolders. The names are sorted because the search
// promises no order. The sort is case-sensitive, so "-" comes before "." and "reference-2.json"
// stands ahead of "reference.json".
juce::StringArray fileNamesIn (const juce::File& folder, const juce::String& pattern = "*")
{
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, pattern))
        names.add (file.getFileName());
    names.sort (false);
    return names;
}

juce::var readJson (const juce::File& file)
{
    return parseLibraryDocument (file.loadFileAsString());
}

// Connects an editor to a simulated A6. A request goes out on one port and its answer returns
// through the other on the backend's thread, and the editor applies it on the message loop.
// Time-outs move only when a test advances the scheduler, and file names take their time from a
// fixed clock.
class DiagnosticCaptures : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    std::unique_ptr<SimulatedA6> a6;
    VirtualDelayScheduler scheduler;
    std::unique_ptr<MainComponent> editor;
    // 31 January 2025, 14:05:09 local time; months count from 0. File names made from it begin
    // with 20250131-140509, without the milliseconds.
    juce::Time now { 2025, 0, 31, 14, 5, 9, 123, true };

    void SetUp() override
    {
        backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
        backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
        // The simulated A6 answers as if it were the device behind "A6 In". Connecting it to
        // "out-a6" below closes the circle.
        a6 = std::make_unique<SimulatedA6> (backend.senderFrom ("in-a6"));
        a6->editBuffer = ProgramImageBuilder ("Deep Sub").image();
        backend.connect (a6.get(), "out-a6");

        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        clearStartupLog (*editor);
        // Both hooks are in place before the ports open, so no real delay or wall-clock time gets
        // in from there on.
        editor->runAfterDelay = scheduler.hook();
        editor->documentClock = [this] { return now; };
        ASSERT_TRUE (openFirstA6Ports (*editor));
        editor->alertOverlay.reset();   // the Initial A6 Sync question is not this test's
        pumpFor (20);
        // The log's length is counted apart from its text, so both are reset together. Tests that
        // compare the log then see only their own lines.
        editor->statusLog.clear();
        editor->statusLogLength = 0;
    }

    // The editor goes first, while the backend and the A6 it talks to still exist. The A6 is then
    // unplugged so that the backend holds no pointer to it when it is destroyed.
    void TearDown() override
    {
        editor.reset();
        backend.connect (nullptr, {});
    }

    juce::File intake (const char* folder) const { return editor->getGeneratorIntakeDirectory().getChildFile (folder); }

    // Counts exact matches only, so other traffic to the A6 does not disturb the count.
    int editBufferRequestsSent() const
    {
        int count = 0;
        for (const auto& message : backend.sentOn ("out-a6"))
            count += hexBytes (message) == editBufferRequest ? 1 : 0;
        return count;
    }

    /** Waits for the A6's answer to be delivered and applied. */
    void awaitAnswer()
    {
        // Two waits are needed: the first for the backend's thread to deliver the answer, the
        // second for the message loop to apply it and clear generationBusy. The 5000 ms are real
        // time. The virtual clock stands still meanwhile, so a time-out cannot end the wait in
        // place of an answer.
        backend.waitUntilDelivered();
        ASSERT_TRUE (pumpUntil ([this] { return ! editor->generationBusy; }, 5000)) << editor->generatorStatusLabel.getText();
    }

    juce::String status() const { return editor->generatorStatusLabel.getText(); }
    juce::Colour statusColour() const { return editor->generatorStatusLabel.findColour (juce::Label::backgroundColourId); }
    juce::String log() const { return editor->statusLog.getText(); }

    // The three lines of the checklist: the step and its title, what to do, and the target.
    juce::StringArray captureLabels() const
    {
        return { editor->captureStatusLabel.getText(), editor->captureInstructionLabel.getText(),
                 editor->captureDetailLabel.getText() };
    }
};
} // namespace

//==============================================================================================
TEST_F (DiagnosticCaptures, AnAnswerIsSavedAndTheChecklistAdvances)
{
    editor->requestFxMapCapture();
    EXPECT_EQ (status(), "FX map waiting for A6 Program data...");
    EXPECT_EQ (statusColour(), busyColour);
    EXPECT_EQ (editBufferRequestsSent(), 1);

    // A second press while the page waits asks for nothing.
    editor->requestFxMapCapture();
    // The waiting state is shared by the kinds of capture, so a bass intake is refused while the
    // FX map waits. One edit-buffer answer could not be told apart between two requests.
    editor->requestBassIntake();
    EXPECT_EQ (editBufferRequestsSent(), 1);

    awaitAnswer();
    EXPECT_EQ (status(), "FX map capture saved. Next step ready.");
    // Steps count from 0 and the label from 1, so step 1 is shown as 002/137 while the files of
    // step 0 carry 000.
    EXPECT_EQ (editor->fxMapStep, 1);
    EXPECT_EQ (captureLabels(), juce::StringArray ({ "FX MAP 002/137: VOICE MIX", "Do: Move voice mix level low",
                                                     "Target: Level LOW / NRPN 3072" }));

    const auto folder = intake ("EffectMappingVerification");
    // The stem is made of the time, the kind of capture, the step as three digits, the step's ID
    // and the Program name with its space turned into a hyphen. The three files of a capture share
    // it.
    const juce::String base ("20250131-140509-fxmap-000-baseline-Deep-Sub");
    EXPECT_EQ (fileNamesIn (folder), lines ({ base + ".json", base + ".syx", base + ".unpacked.bin" }));

    juce::MemoryBlock sysEx, unpacked;
    folder.getChildFile (base + ".syx").loadFileAsData (sysEx);
    folder.getChildFile (base + ".unpacked.bin").loadFileAsData (unpacked);
    // The .syx file must equal the complete dump as the A6 sent it, and the .bin file the image
    // unpacked from that dump.
    const auto dump = editBufferDump (a6->editBuffer);
    EXPECT_EQ (sysEx, juce::MemoryBlock (dump.data(), dump.size()));
    EXPECT_EQ (unpacked, juce::MemoryBlock (a6->editBuffer.data(), a6->editBuffer.size()));

    const auto text = folder.getChildFile (base + ".json").loadFileAsString();
    EXPECT_FALSE (text.containsChar ('\n'));
    const auto json = parseLibraryDocument (text);
    EXPECT_EQ (json["schema"].toString(), "a6.effect-mapping-capture.v1");
    EXPECT_EQ (json["captureStepId"].toString(), "baseline");
    EXPECT_EQ (json["capturedAt"].toString(), now.toISO8601 (true));
    EXPECT_EQ (json["name"].toString(), "Deep Sub");
    EXPECT_TRUE (static_cast<bool> (json["savedJson"]));

    const auto logText = log();
    EXPECT_TRUE (logText.contains ("FX MAP: requesting current A6 Program edit buffer for effects mapping.\n"
                                 "Requested A6 Program edit buffer for effects mapping capture.\n"));
    EXPECT_TRUE (logText.contains ("FX MAP: step 000 baseline\nFX MAP: JSON " + folder.getChildFile (base + ".json").getFullPathName() + "\n"));

    // The request's timer finds its capture done and leaves the page alone.
    scheduler.advance (8000);
    EXPECT_EQ (status(), "FX map capture saved. Next step ready.");
    EXPECT_FALSE (log().contains ("timed out"));
}

TEST_F (DiagnosticCaptures, SilenceTimesOutAtEightSecondsAndALateDumpWritesNothing)
{
    // The simulated A6 receives the request but keeps its answer back, so only the time-out can
    // end the wait.
    a6->holdAnswers = true;
    editor->requestFilterMapCapture();
    EXPECT_EQ (captureLabels()[0], "FILTER MAP 001/029: BASELINE");

    // One millisecond short of the limit everything is still waiting; the next millisecond must
    // end it.
    scheduler.advance (7999);
    EXPECT_TRUE (editor->generationBusy);
    EXPECT_TRUE (editor->filterMapCaptureRequested.load());

    scheduler.advance (1);
    EXPECT_EQ (status(), "Filter map timed out waiting for A6 Program data.");
    EXPECT_EQ (statusColour(), errorColour);
    // The time-out has to clear all three flags. With generationBusy left set, further captures
    // would be refused; with a request flag left set, the late dump would be taken for the answer.
    EXPECT_FALSE (editor->generationBusy);
    EXPECT_FALSE (editor->filterMapCaptureRequested.load());
    EXPECT_FALSE (editor->editBufferRequestPending.load());
    EXPECT_TRUE (log().endsWith ("FILTER MAP: timed out waiting for the A6 Program edit-buffer response.\n\n"));

    a6->releaseHeldAnswers();
    backend.waitUntilDelivered();
    // There is no event to wait for, so the loop runs a fixed 100 ms to give an unwanted write or
    // status change the chance to show.
    pumpFor (100);
    EXPECT_TRUE (fileNamesIn (intake ("FilterMappingVerification")).isEmpty());
    EXPECT_EQ (editor->filterMapStep, 0);
    EXPECT_EQ (status(), "Filter map timed out waiting for A6 Program data.");
}

TEST_F (DiagnosticCaptures, AnEarlierRequestsTimerDoesNotEndALaterRequest)
{
    // The first request is made at 0 ms and answered, the second at 5000 ms and left unanswered.
    // The timers therefore fire at 8000 and 13000. Both requests use the same flags, so a timer
    // that looked only at those would end the second request 5000 ms early.
    editor->requestBassIntake();
    awaitAnswer();
    EXPECT_EQ (status(), "BASS reference captured.");

    scheduler.advance (5000);
    a6->holdAnswers = true;
    editor->requestBassIntake();

    scheduler.advance (3000);   // the first request's 8000 ms are over
    EXPECT_TRUE (editor->generationBusy);
    EXPECT_TRUE (editor->bassReferenceCaptureRequested.load());
    EXPECT_EQ (status(), "BASS intake waiting for A6 Program data...");

    scheduler.advance (5000);   // and now the second's
    EXPECT_EQ (status(), "BASS intake timed out waiting for A6 Program data.");
    EXPECT_FALSE (editor->bassReferenceCaptureRequested.load());
}

TEST_F (DiagnosticCaptures, NoOutputAndAFinishedChecklistRequestNothing)
{
    // A second editor whose ports were not opened. It shares the scheduler, so a timer it started
    // by mistake would show in the number of requested delays.
    MainComponent unconnected { true, nullptr, false, nullptr };
    clearStartupLog (unconnected);
    unconnected.runAfterDelay = scheduler.hook();
    const auto delaysBefore = scheduler.requestedDelays().size();
    unconnected.requestBassIntake();
    EXPECT_EQ (unconnected.generatorStatusLabel.getText(), "Open the A6 MIDI output before capturing a bass reference.");
    EXPECT_EQ (unconnected.generatorStatusLabel.findColour (juce::Label::backgroundColourId), errorColour);
    EXPECT_FALSE (unconnected.generationBusy);
    EXPECT_FALSE (unconnected.bassReferenceCaptureRequested.load());
    EXPECT_TRUE (unconnected.statusLog.getText().endsWith (
        "BASS INTAKE: no MIDI output is open, so the editor cannot request the current Program edit buffer.\n\n"));
    EXPECT_EQ (scheduler.requestedDelays().size(), delaysBefore);

    // The last step: its capture completes the checklist; the next press requests nothing.
    editor->fxMapStep = 136;
    // Step 136 is the last of 137, as steps count from 0.
    editor->requestFxMapCapture();
    awaitAnswer();
    EXPECT_EQ (status(), "FX map checklist complete.");
    EXPECT_FALSE (editor->captureFxMapButton.isEnabled());

    // The button is disabled by now, so the method is called directly: it must refuse on its own
    // account too. The count stays at the one request of the last step.
    editor->requestFxMapCapture();
    EXPECT_EQ (editBufferRequestsSent(), 1);
    EXPECT_EQ (status(), "FX map checklist is complete.");
    // A finished checklist is not an error, so the label takes a palette colour and not the error
    // background.
    EXPECT_EQ (statusColour(), juce::Colour (getLcdPalette().activeBackground));
    EXPECT_EQ (captureLabels(), juce::StringArray ({ "FX MAP COMPLETE", "No more effect mapping captures are queued.",
                                                     "Captured 137 FX map steps." }));
    EXPECT_TRUE (log().endsWith ("FX MAP: effect mapping checklist is complete. No extra capture is needed.\n\n"));
}

TEST_F (DiagnosticCaptures, FilterMapResumesAfterStepsCapturedInAnEarlierRun)
{
    const auto folder = intake ("FilterMappingVerification");
    ASSERT_TRUE (folder.createDirectory().wasOk());

    // Steps 3, 4 and 5 have a JSON file, one of them with the "-2" of a repeated capture. Step 6
    // has only a .syx file and so does not count as done.
    for (const auto* name : { "20240101-000000-filtermap-003-postfilter-f2-lp-high-A.json", "20240101-000000-filtermap-004-x-A.json",
                              "20240101-000000-filtermap-005-y-A-2.json", "20240101-000000-filtermap-006-z-A.syx" })
        ASSERT_TRUE (folder.getChildFile (name).create().wasOk());

    // The capture saves step 2, then the checklist passes over 3, 4 and 5 and stops at 6, shown as
    // 007/029.
    editor->filterMapStep = 2;
    editor->requestFilterMapCapture();
    awaitAnswer();

    EXPECT_EQ (editor->filterMapStep, 6) << "only a JSON file counts";
    EXPECT_EQ (captureLabels()[0], "FILTER MAP 007/029: FILTER MOD LED");
    EXPECT_EQ (status(), "Filter map capture saved. Next step ready.");
    EXPECT_TRUE (folder.getChildFile ("20250131-140509-filtermap-002-postfilter-f1-bp-zero-Deep-Sub.json").existsAsFile());
}

TEST_F (DiagnosticCaptures, AFailedWriteIsReportedAndTheStepCanBeCapturedAgain)
{
    // A folder that cannot be created.
    const auto bass = intake ("Bass");
    ASSERT_TRUE (bass.deleteRecursively());
    // A plain file with the folder's name stands in the way, so the directory cannot be created.
    ASSERT_TRUE (bass.create().wasOk());
    editor->requestBassIntake();
    awaitAnswer();
    EXPECT_EQ (status(), "BASS reference could not be saved.");
    EXPECT_EQ (statusColour(), errorColour);
    EXPECT_TRUE (log().contains ("BASS INTAKE: could not create the bass intake directory.\n\n"));

    // A folder that cannot be written.
    const auto fx = intake ("EffectMappingVerification");
    ASSERT_TRUE (fx.createDirectory().wasOk());
    {
        // The folder is read-only until the end of this block. The capture after it relies on the
        // folder being writable again.
        const ScopedReadOnlyFolder readOnly (fx);

        // Some accounts, such as root, may write in spite of the permissions. The failure cannot
        // be produced there, so the test is skipped.
        if (! readOnly.isEffective())
            GTEST_SKIP() << "file permissions are not enforced here";

        editor->requestFxMapCapture();
        awaitAnswer();
    }

    EXPECT_EQ (status(), "FX map capture could not be saved.");
    EXPECT_EQ (statusColour(), errorColour);
    // A failed write must not advance the checklist, or the step would be lost without any files
    // for it.
    EXPECT_EQ (editor->fxMapStep, 0);
    EXPECT_EQ (captureLabels()[0], "FX MAP 001/137: BASELINE");
    EXPECT_TRUE (log().contains ("FX MAP: could not save the capture files for \"Deep Sub\".\nFX MAP: JSON "));
    EXPECT_TRUE (fileNamesIn (fx).isEmpty());

    editor->requestFxMapCapture();
    awaitAnswer();
    EXPECT_EQ (editor->fxMapStep, 1);
    // The name has no "-2", because the failed attempt left no file with the same stem behind.
    EXPECT_EQ (fileNamesIn (fx, "*.json"), juce::StringArray ({ "20250131-140509-fxmap-000-baseline-Deep-Sub.json" }));
}

TEST_F (DiagnosticCaptures, NamesThatGiveNoStemRepeatsAndRawOnlyDumps)
{
    // A name of punctuation alone leaves nothing for a file name, so the stem falls back to
    // "bass-reference". The JSON keeps the name as it is.
    a6->editBuffer = ProgramImageBuilder ("!!!").image();
    editor->requestBassIntake();
    awaitAnswer();
    // The clock has not moved, so the second capture would get the same stem; it receives "-2" and
    // does not overwrite the first.
    editor->requestBassIntake();
    awaitAnswer();

    const auto bass = intake ("Bass");
    EXPECT_EQ (fileNamesIn (bass, "*.json"), juce::StringArray ({ "20250131-140509-bass-reference-2.json", "20250131-140509-bass-reference.json" }));
    EXPECT_EQ (readJson (bass.getChildFile ("20250131-140509-bass-reference.json"))["name"].toString(), "!!!");

    // A dump that does not unpack: raw bytes only, named after the program name display.
    a6->brokenDumps = BrokenDump::truncated;
    // The truncated dump yields no name, so the editor falls back to the name on display. The
    // space becomes a hyphen in the file name.
    editor->currentProgramDisplay.setText ("Shown Name", juce::dontSendNotification);
    editor->requestBassIntake();
    awaitAnswer();
    EXPECT_EQ (status(), "BASS reference captured with raw data only.");
    // The files were saved, yet the label uses the error colour because the dump could not be
    // parsed. The editor's own 233 parameter values are still recorded.
    EXPECT_EQ (statusColour(), errorColour);
    EXPECT_TRUE (log().contains ("BASS INTAKE: Program edit buffer was saved, but mapped controls could not be parsed.\n"
                                 "BASS INTAKE: saved reference \"Shown Name\" with 0 mapped parameter values, 233 editor parameters"));
    const auto raw = bass.getChildFile ("20250131-140509-Shown-Name.json");
    EXPECT_EQ (static_cast<int> (readJson (raw)["unpackedByteLength"]), 0);
    EXPECT_EQ (bass.getChildFile ("20250131-140509-Shown-Name.unpacked.bin").getSize(), 0);
    EXPECT_GT (bass.getChildFile ("20250131-140509-Shown-Name.syx").getSize(), 0);
}

//==============================================================================================
TEST_F (DiagnosticCaptures, EnvelopeLoopTraceSequence)
{
    const auto folder = editor->getSyncCapturesDirectory().getChildFile ("EnvelopeLoopTrace");
    const auto base = ProgramImageBuilder::envelopeBase (0);
    // Turns a builder's image into the raw edit-buffer dump that the trace takes as input.
    const auto dumpOf = [] (const ProgramImageBuilder& builder)
    {
        const auto bytes = builder.editBufferDump();
        return juce::MemoryBlock (bytes.data(), bytes.size());
    };

    // These two values are passed with each trace of "Loop Me", hence the "2 mapped loop values"
    // in each of their texts. A value of 0 counts like any other.
    DecodedProgram decoded;
    decoded.addValue ("env1.loopend", 2458);
    decoded.addValue ("env3.looptype", 0);

    const auto first = editor->writeEnvelopeLoopTrace (dumpOf (ProgramImageBuilder ("Loop Me").byte (base + 65, 0x12)), decoded, "program-edit-buffer-sync");
    // The text is returned before the files are written in the background, so the writer must
    // finish before a test reads the folder.
    editor->finishBackgroundFileWrites();
    EXPECT_EQ (first, "ENV LOOP TRACE: saved 2 mapped loop values and 0 envelope-byte changes since the previous trace.\n"
                      "ENV LOOP TRACE: latest JSON " + folder.getChildFile ("latest.json").getFullPathName() + "\n");
    // Each trace leaves three files under its own time and refreshes the three "latest" files.
    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ({ "20250131-140509-env-loop-Loop-Me.json", "20250131-140509-env-loop-Loop-Me.syx",
                                                          "20250131-140509-env-loop-Loop-Me.unpacked.bin", "latest.json", "latest.syx",
                                                          "latest.unpacked.bin" }));
    EXPECT_FALSE (static_cast<bool> (readJson (folder.getChildFile ("latest.json"))["previousTraceWasAvailable"]));

    // One change inside ENV1's window, one outside every window.
    now += juce::RelativeTime::seconds (1);
    // The byte at base + 65 goes from 0x12 to 0x13 and is counted. Byte 1600 also changes but lies
    // outside the envelopes' windows, so the total stays 1.
    const auto second = editor->writeEnvelopeLoopTrace (dumpOf (ProgramImageBuilder ("Loop Me").byte (base + 65, 0x13).byte (1600, 9)), decoded,
                                                        "program-edit-buffer-refresh");
    editor->finishBackgroundFileWrites();
    EXPECT_TRUE (second.startsWith ("ENV LOOP TRACE: saved 2 mapped loop values and 1 envelope-byte changes since the previous trace.\n"));
    const auto latest = readJson (folder.getChildFile ("latest.json"));
    EXPECT_TRUE (static_cast<bool> (latest["previousTraceWasAvailable"]));
    EXPECT_EQ (latest["source"].toString(), "program-edit-buffer-refresh");
    EXPECT_EQ (latest["changesFromPreviousTrace"][0]["afterHex"].toString(), "0x13");
    EXPECT_EQ (fileNamesIn (folder, "2025*.json").size(), 2);

    // An empty image: empty image files, and the trace after it has nothing to compare with.
    now += juce::RelativeTime::seconds (1);
    // The truncated dump gives no name and the display offers only punctuation. The JSON keeps
    // "!!!", while the stem becomes "program". The time is two seconds after the first trace,
    // hence 140511.
    editor->currentProgramDisplay.setText ("!!!", juce::dontSendNotification);
    const auto broken = breakDump (ProgramImageBuilder ("Loop Me").editBufferDump(), BrokenDump::truncated);
    editor->writeEnvelopeLoopTrace (juce::MemoryBlock (broken.data(), broken.size()), {}, "program-edit-buffer-sync");
    editor->finishBackgroundFileWrites();
    EXPECT_EQ (folder.getChildFile ("latest.unpacked.bin").getSize(), 0);
    EXPECT_TRUE (folder.getChildFile ("20250131-140511-env-loop-program.syx").existsAsFile());
    EXPECT_EQ (readJson (folder.getChildFile ("latest.json"))["patchName"].toString(), "!!!");

    now += juce::RelativeTime::seconds (1);
    editor->writeEnvelopeLoopTrace (dumpOf (ProgramImageBuilder ("Loop Me")), decoded, "program-edit-buffer-sync");
    editor->finishBackgroundFileWrites();
    EXPECT_FALSE (static_cast<bool> (readJson (folder.getChildFile ("latest.json"))["previousTraceWasAvailable"]));

    // Traces written back to back: each compares with the one before it, whose files may
    // still be on their way to the disk.
    for (const auto& [loopByte, changes] : { std::pair { 0x21, 1 }, std::pair { 0x21, 0 }, std::pair { 0x22, 1 } })
    {
        // The writer is not waited for between these traces. Each count is taken against the trace
        // just before: a new byte gives 1, the repeated 0x21 gives 0, and 0x22 gives 1 again.
        now += juce::RelativeTime::seconds (1);
        EXPECT_TRUE (editor->writeEnvelopeLoopTrace (dumpOf (ProgramImageBuilder ("Loop Me").byte (base + 65, loopByte)), decoded,
                                                     "program-edit-buffer-sync")
                         .startsWith ("ENV LOOP TRACE: saved 2 mapped loop values and " + juce::String (changes) + " envelope-byte changes"));
    }

    // A file that cannot be replaced is reported once the writer has tried it.
    editor->finishBackgroundFileWrites();
    ASSERT_TRUE (folder.getChildFile ("latest.json").deleteFile());
    // A directory named latest.json cannot be replaced by a file, so exactly this one write fails.
    ASSERT_TRUE (folder.getChildFile ("latest.json").createDirectory().wasOk());
    const auto failureLine = "ENV LOOP TRACE: one or more trace files could not be written.\n";
    // The returned text cannot name the failure, since the write has not been tried yet. The line
    // reaches the log later through the message loop, which is why the next check pumps.
    EXPECT_FALSE (editor->writeEnvelopeLoopTrace (dumpOf (ProgramImageBuilder ("Loop Me")), decoded, "program-edit-buffer-sync").contains (failureLine));
    EXPECT_TRUE (pumpUntil ([this, failureLine] { return log().contains (failureLine); }, 5000)) << log();
    EXPECT_TRUE (folder.getChildFile ("latest.unpacked.bin").existsAsFile());

    // A trace folder that cannot be made.
    ASSERT_TRUE (folder.deleteRecursively());
    ASSERT_TRUE (folder.create().wasOk());
    // The folder is made before the call returns, so this failure is in the returned text and not
    // in a later log line.
    EXPECT_EQ (editor->writeEnvelopeLoopTrace (dumpOf (ProgramImageBuilder ("Loop Me")), decoded, "program-edit-buffer-sync"),
               "ENV LOOP TRACE: could not create the envelope loop trace directory.\n");
}

TEST_F (DiagnosticCaptures, EnvelopeLoopMonitorText)
{
    // Tens are stored as the full value, so 10 and 7 make program 17, printed as 017 in bank
    // PRESET2.
    editor->selectedBank = 2;
    editor->selectedProgramTens = 10;
    editor->selectedProgramUnits = 7;
    // The editor's values are set apart from the dump, so the text can show both side by side even
    // where they disagree.
    editor->findParameterControl ("env1.loopend")->setRawValueSilently (2458);
    editor->findParameterControl ("env1.looptype")->setRawValueSilently (2021);

    // Envelope blocks start 88 bytes apart, at 1272 for ENV1 and 1360 for ENV2. Within a block,
    // offset 65 holds the loop end and offset 52 the loop type, so ENV1 END is byte 1337 and TYPE
    // is byte 1324.
    const auto builder = ProgramImageBuilder ("  Looper  ").byte (1272 + 65, 0x27).byte (1272 + 52, 0x30).byte (1360 + 65, 0x05);
    const auto dump = builder.editBufferDump();
    const auto text = editor->logEnvelopeLoopMonitor (juce::MemoryBlock (dump.data(), dump.size()), "cached Program dump");

    // Trailing line breaks are cut first, or fromLines would count empty lines. What remains is a
    // heading and one line per envelope.
    const auto monitorLines = juce::StringArray::fromLines (text.trimEnd());
    ASSERT_EQ (monitorLines.size(), 4) << text;
    EXPECT_EQ (monitorLines[0], "ENV LOOP MONITOR: cached Program dump PRESET2 017 Looper");
    // The end code is the low half of its byte, 0x27 giving 7, and the type code the high half of
    // its byte, 0x30 giving 3. A code without a name prints UNKNOWN while the editor's own value
    // is still shown.
    EXPECT_EQ (monitorLines[1], "  ENV1 END byte 1337=0x27 code 7 -> UNKNOWN, editor SUSTAIN(raw 2458); TYPE byte 1324=0x30 code 3 -> ROCK N' ROLL, "
                         "editor ROCK N' ROLL(raw 2021)");
    EXPECT_TRUE (monitorLines[2].startsWith ("  ENV2 END byte 1425=0x05 code 5 -> ATTACK, editor ")) << monitorLines[2];

    // The monitored NRPN line names an envelope loop value.
    AssembledNrpn loopEnd;
    loopEnd.number = 2724;
    loopEnd.value = 411;
    EXPECT_TRUE (editor->describeDecodedNrpn (loopEnd).contains (" parameter=2724 name=\"ENV 1 Loop End\" env-loop=\"ENV1 Loop End -> ATTACK\" value=411"))
        << editor->describeDecodedNrpn (loopEnd);
    // The neighbouring number is no loop parameter, so its line must not carry the envelope note.
    loopEnd.number = 2725;
    EXPECT_FALSE (editor->describeDecodedNrpn (loopEnd).contains ("env-loop"));

    const auto broken = breakDump (dump, BrokenDump::truncated);
    EXPECT_EQ (editor->logEnvelopeLoopMonitor (juce::MemoryBlock (broken.data(), broken.size()), "loaded Program SysEx"),
               "ENV LOOP MONITOR: loaded Program SysEx could not decode the Program payload.\n");
}

//==============================================================================================
TEST_F (DiagnosticCaptures, BankSyncLeavesTheBankInTheLatestAndATimeStampedFolder)
{
    // Each program gets a name with its own number, so a file written for the wrong slot would
    // show.
    for (int program = 0; program < 128; ++program)
        a6->programBanks[0][static_cast<size_t> (program)] = ProgramImageBuilder ("User " + juce::String (program)).image();

    const auto sync = [this]
    {
        editor->selectedBank = 0;
        editor->startBankSync();
        // Starting the sync raises a question first; answering it with 1 lets the sync go ahead.
        answerAlert (*editor, 1);
        backend.waitUntilDelivered();
        // Reception ends before the capture is written, so both flags must be clear. Waiting for
        // the first alone could read the folders half filled.
        ASSERT_TRUE (pumpUntil ([this] { return ! editor->syncState.bankReceiveActive.load() && ! editor->syncState.capturePending.load(); },
                                10000));
        pumpFor (50);
    };

    sync();
    const auto captures = editor->getSyncCapturesDirectory();
    const auto latest = captures.getChildFile ("LatestProgramBank").getChildFile ("bank-00");
    const auto stamped = captures.getChildFile ("ProgramBank-USER-20250131-140509");

    for (const auto& folder : { latest, stamped })
    {
        // 128 programs with three files each make 384. The manifest does not match the pattern and
        // is read separately.
        EXPECT_EQ (fileNamesIn (folder, "program-*").size(), 384) << folder.getFullPathName();
        const auto manifest = readJson (folder.getChildFile ("manifest.json"));
        EXPECT_EQ (static_cast<int> (manifest["savedPrograms"]), 128);
        EXPECT_EQ (manifest["bankName"].toString(), "USER");
        EXPECT_EQ (manifest["slots"][5]["name"].toString(), "User 5");
        EXPECT_EQ (readJson (folder.getChildFile ("program-127.json"))["chartCandidates"].size(), 20);
    }

    EXPECT_TRUE (log().contains ("SYNC CAPTURE: saved raw and unpacked Program dumps for USER.\n"
                                 "SYNC CAPTURE: latest folder: " + latest.getFullPathName() + "\n"
                                 "SYNC CAPTURE: timestamped folder: " + stamped.getFullPathName() + "\n\n"));

    // A second sync replaces the latest files and adds a folder of its own.
    a6->programBanks[0][5] = ProgramImageBuilder ("Changed").image();
    // The clock moves so that the second sync gets a folder name of its own. The fixed "latest"
    // folder is overwritten, while the first time-stamped folder keeps the old program 5.
    now += juce::RelativeTime::minutes (1);
    sync();
    EXPECT_EQ (readJson (latest.getChildFile ("program-005.json"))["name"].toString(), "Changed");
    EXPECT_EQ (readJson (stamped.getChildFile ("program-005.json"))["name"].toString(), "User 5");
    EXPECT_EQ (captures.findChildFiles (juce::File::findDirectories, false, "ProgramBank-USER-*").size(), 2);
}

TEST_F (DiagnosticCaptures, ADumpThatIsNotAStoredProgramKeepsOnlyItsRawBytes)
{
    auto dump = storedProgramDump (ProgramImageBuilder ("Odd").image(), 0, 3);
    // The changed byte stops the dump from reading as a stored Program, while its length stays the
    // same.
    dump[5] = 0x02;

    {
        // The dump cache is shared with the MIDI side and guarded by this lock. The block releases
        // it before the folder is written.
        const juce::ScopedLock lock (editor->programCacheLock);
        // Only slot 3 is marked as received, so the folder must hold one program's three files and
        // a manifest that counts 1.
        editor->receivedProgramDumps.received.fill (false);
        editor->receivedProgramDumps.received[3] = true;
        editor->receivedProgramDumps.names[3] = "Odd";
        editor->receivedProgramDumps.dumps[3] = juce::MemoryBlock (dump.data(), dump.size());
    }

    const auto folder = appData.getHome().getChildFile ("capture");
    // The bank name comes from this argument: 1 gives PRESET1, although the dump was built for
    // bank 0.
    ASSERT_TRUE (editor->writeSyncCaptureFolder (1, folder));

    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ({ "manifest.json", "program-003.json", "program-003.syx", "program-003.unpacked.bin" }));
    EXPECT_EQ (folder.getChildFile ("program-003.syx").getSize(), static_cast<juce::int64> (dump.size()));
    EXPECT_EQ (folder.getChildFile ("program-003.unpacked.bin").getSize(), 0);
    const auto capture = readJson (folder.getChildFile ("program-003.json"));
    EXPECT_EQ (static_cast<int> (capture["unpackedByteLength"]), 0);
    EXPECT_EQ (capture["actualAsicControlValues"].size(), 0);
    EXPECT_EQ (capture["bankName"].toString(), "PRESET1");
    EXPECT_EQ (static_cast<int> (readJson (folder.getChildFile ("manifest.json"))["savedPrograms"]), 1);

    // A folder that cannot be made writes nothing and says so.
    const auto blocked = appData.getHome().getChildFile ("blocked");
    // A plain file is the parent of the requested path, so the folder inside it cannot be created.
    ASSERT_TRUE (blocked.create().wasOk());
    EXPECT_FALSE (editor->writeSyncCaptureFolder (1, blocked.getChildFile ("inside")));
}
