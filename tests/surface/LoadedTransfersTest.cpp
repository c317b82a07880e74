// Loaded Programs and Banks sent to the A6: the offers, the loaded Program reaching the selected
// USER slot with its activation refresh, and the paced Bank transfer with its progress overlay,
// cancel and stops. Time runs on a virtual clock; the A6's end of the cable records when each
// message arrived.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "midi/DelayedCall.h"
#include "support/AlertProbe.h"
#include "support/ArrivalRecorder.h"
#include "support/InMemoryMidiBackend.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Compared as text with what hexBytes returns, so its spacing and capitals have to match that
// function. In the expected timelines it comes before each slot selection and opens a Bank
// transfer.
const juce::String programMode = "F0 00 00 0E 1D 0D 00 F7";

// Copies the bytes, so the block stays valid after a temporary argument is gone.
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

Bytes bytesOf (const juce::MidiMessage& message)
{
    // The two pointers are the start and the end of the raw data, and the range between them is
    // copied. The result does not depend on the message living on.
    return { message.getRawData(), message.getRawData() + message.getRawDataSize() };
}

// The name carries the source bank and program, such as "Loaded 0-17", so no two slots have the
// same image and a dump that lands in the wrong slot is noticed.
Bytes programImage (int bank, int program)
{
    return neutralProgramImage ("Loaded " + juce::String (bank) + "-" + juce::String (program));
}

/** A message as a test reads it: its bytes, or the stored dump's slot for a SysEx dump. */
juce::String describe (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();

    // The length is tested first, so bytes 5 to 7 are read only from a message long enough to have
    // them. A dump for bank 0, program 9 becomes "dump 0/9"; any other message, including a dump
    // of another kind, is given as hex.
    if (message.getRawDataSize() == 2350 && data[5] == 0x00)
        return "dump " + juce::String (data[6]) + "/" + juce::String (data[7]);

    return hexBytes (message);
}

// The clock, the simulated A6 and the recorder are declared before the editor, which calls them
// through its route and its delayed steps. They are therefore still alive while the editor is
// destroyed.
class LoadedTransfers : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    SimulatedA6 a6 { nullptr };
    // Stamps each message with the virtual time and passes it to the simulated A6, so a test can
    // check both when something arrived and what the A6 did with it.
    ArrivalRecorder cable { [this] { return scheduler.now(); }, &a6 };
    std::unique_ptr<MainComponent> editor;

    void SetUp() override { startEditor (cable.callback()); }

    // Also called by tests in mid-run to get an editor with another route. A null route gives an
    // editor without an open output. Tables filled earlier belong to the old editor and have to be
    // filled again.
    void startEditor (std::function<void (const juce::MidiMessage&)> route)
    {
        // The new editor is built before the assignment destroys the old one, so for a moment both
        // exist.
        editor = std::make_unique<MainComponent> (true, std::move (route), false, nullptr);
        // Puts the delayed steps on the virtual clock. This has to come before a transfer starts,
        // or its steps would wait in real time.
        editor->runAfterDelay = scheduler.hook();
        clearStartupLog (*editor);
        editor->setSize (1280, 1024);
        editor->windowSizeLogPending = false; // the fixture's own resize is not under test here
        // Startup traffic and log lines are thrown away, so a test sees just what it causes.
        cable.take();
        takeLog();
    }

    // Changes the editor's selection without sending anything; the timelines below contain the
    // transfer's own selection messages and no others.
    void select (int bank, int program)
    {
        editor->selectedBank = bank;
        editor->setSelectedProgramNumber (program);
    }

    /** Each arrival as "time: message". */
    juce::StringArray arrivals()
    {
        juce::StringArray lines;
        // take empties the recorder, so each call reports the messages since the previous one.
        for (const auto& arrival : cable.take())
            lines.add (juce::String (arrival.time) + ": " + describe (arrival.message));
        return lines;
    }

    juce::String takeLog()
    {
        // Lines can still be waiting in the queue. Without the flush they would be missing here
        // and turn up in the next reading.
        editor->flushQueuedDiagnosticLines();
        const auto text = editor->statusLog.getText();
        editor->statusLog.clear();
        // The display is cleared behind the editor's back, so its own count of the log length is
        // set back along with it.
        editor->statusLogLength = 0;
        return text;
    }

    /** Fills the Program SysEx cache of a bank with 128 dumps. */
    void cacheBank (int bank)
    {
        // Each dump is addressed to the slot it is cached in. A transfer to another bank therefore
        // has to rewrite the address, which the tests check.
        for (int program = 0; program < 128; ++program)
            editor->storeProgramSysex (bank, program, block (storedProgramDump (programImage (bank, program), bank, program)));
    }

    // The full name is needed in these wrappers: inside the class the plain name finds the member,
    // which hides the helper in the namespace.
    juce::String alertTitle() const { return orvane::test::alertTitle (*editor); }
    juce::String alertMessage() const { return orvane::test::alertMessage (*editor); }
    juce::StringArray alertButtons() const { return orvane::test::alertButtons (*editor); }
    void answerAlert (int result) { orvane::test::answerAlert (*editor, result); }

    SyncProgressOverlay& overlay() { return editor->bankTransferOverlay; }
};
} // namespace

//==============================================================================================
TEST_F (LoadedTransfers, LoadedProgramTimeline)
{
    // The loaded dump names slot 2/40 while slot 0/9 is selected, so sending it unchanged would be
    // noticed.
    const auto image = neutralProgramImage ("Glass Pad");
    editor->loadedProgramDump = block (storedProgramDump (image, 2, 40));
    // Channels count from 1 here: channel 3 shows up as status bytes B2 and C2. The simulated A6
    // is set to the same channel so that it obeys them.
    editor->a6GlobalState.programChannel = 3;
    a6.setMidiChannels (3, 1);
    select (0, 9);

    editor->sendLoadedProgramDump();
    // The refresh starts at 220 + 1800 = 2020 ms, so this stops 1 ms before it.
    scheduler.advance (2019);

    // The A6 has stored the Program but still plays the slot as it was when it was selected.
    EXPECT_EQ (a6.programBanks[0][9], image);
    EXPECT_NE (a6.editBuffer, image);

    // Runs on to 5000 ms in total, well past the last step at 2280.
    scheduler.advance (5000 - 2019);
    EXPECT_EQ (a6.editBuffer, image) << "the activation refresh made the A6 reload the slot";

    // Three waits shape the timeline: 220 ms from the selection to the dump, 1800 ms from the dump
    // to the neighbour, and 260 ms from there back to the slot, giving 220, 2020 and 2280.
    EXPECT_EQ (arrivals(), lines ({
        "0: " + programMode, "0: B2 00 00", "0: B2 20 00", "0: C2 09",   // the USER slot selected
        "220: dump 0/9",                                                // the dump, rebuilt for USER 009
        "2020: " + programMode, "2020: B2 00 00", "2020: B2 20 00", "2020: C2 08",   // the neighbour, briefly
        "2280: " + programMode, "2280: B2 00 00", "2280: B2 20 00", "2280: C2 09",   // and back: the A6 reloads the slot
    }));

    const auto received = a6.receivedMessages();
    // Four selection messages, one dump and two more selections of four make 13. The dump is
    // therefore at index 4, and the size must be asserted before it is read.
    ASSERT_EQ (received.size(), 13u);
    EXPECT_EQ (bytesOf (received[4]), storedProgramDump (image, 0, 9));

    // The cache has to hold the dump with its new address, 0/9, not the one that was loaded.
    juce::MemoryBlock cached;
    ASSERT_TRUE (editor->readProgramSysexCache (0, 9, cached));
    EXPECT_EQ (cached, block (storedProgramDump (image, 0, 9)));
    EXPECT_EQ (editor->loadedProgramDump, cached) << "the loaded dump is now the one sent";

    EXPECT_EQ (takeLog(),
               "Selected A6 USER 009 before sending loaded Program SysEx dump.\n"
               "Sent loaded Program SysEx dump to A6 USER 009: 2350 bytes, opcode 00, bank 0. A delayed Program Change refresh will "
               "reload the transferred slot on the A6.\n"
               "Activated loaded Program on A6 USER 009 by briefly selecting USER 008 and returning to the transferred slot.\n");
}

TEST_F (LoadedTransfers, TheA6sEchoesOfTheTransferMoveNothing)
{
    // An edit buffer dump names no slot, yet it can be loaded and sent to one in the same way.
    editor->loadedProgramDump = block (editBufferDump (neutralProgramImage ("Init")));
    select (0, 0);

    // Plays a Program Change coming back from the A6 and tells whether it was queued as a
    // selection by the user. peek leaves the queue as it is, so a wrong entry would also spoil the
    // later checks.
    auto a6Answers = [this] (int program)
    {
        editor->handleHostMidiMessage (juce::MidiMessage::programChange (1, program));
        return editor->queuedHardwareSelection.peek().has_value();
    };

    editor->sendLoadedProgramDump();
    EXPECT_FALSE (a6Answers (0)) << "the answer to the USER slot selection";
    scheduler.advance (2020);
    // The neighbour is normally the program below. Program 0 has none, so 1 is used instead.
    EXPECT_EQ (arrivals().joinIntoString ("|").fromLastOccurrenceOf ("|", false, false), "2020: C0 01") << "program 0: the neighbour is 1";
    EXPECT_FALSE (a6Answers (1)) << "the brief selection";
    // 2020 + 260 = 2280, the moment of the return to the slot.
    scheduler.advance (260);
    EXPECT_FALSE (a6Answers (0)) << "the return";
    // The same message as just before, now with the opposite result: the expected echo was used up
    // by the first one. Echoes are matched one by one and not blocked for the rest of the time.
    EXPECT_TRUE (a6Answers (0)) << "then a Program Change is a selection again";
}

TEST_F (LoadedTransfers, LoadedProgramPaceInRealTime)
{
    // The same transfer on the editor's own timers: no step goes out sooner than its delay.
    ArrivalRecorder realCable ([] { return static_cast<juce::int64> (juce::Time::getMillisecondCounterHiRes()); });
    startEditor (realCable.callback());
    // Has to follow startEditor, which installs the virtual clock's hook; otherwise no step would
    // ever fall due here.
    editor->runAfterDelay = callAfterAtLeast;
    editor->loadedProgramDump = block (storedProgramDump (neutralProgramImage ("Real Time"), 0, 0));
    select (0, 3);

    editor->sendLoadedProgramDump();
    // Thirteen messages are the complete transfer, due after about 2280 ms. The assert guards the
    // indexes up to 12 used below.
    ASSERT_TRUE (pumpUntil ([&] { return realCable.size() >= 13; }, 6000));

    const auto times = realCable.arrivals();
    // Index 3 is the last message of the selection and 4 the dump. 8 and 12 end the neighbour's
    // group and the return group.
    const auto dumpAfter = times[4].time - times[3].time;
    const auto neighbourAfter = times[8].time - times[4].time;
    const auto returnAfter = times[12].time - times[8].time;

    // Whole milliseconds of a finer clock: one may be lost to truncation.
    EXPECT_GE (dumpAfter, 220 - 1);
    // The upper limits allow a full second of delay, so a busy machine does not fail the test. The
    // lower limits are the ones that protect the A6's pace.
    EXPECT_LT (dumpAfter, 220 + 1000);
    EXPECT_GE (neighbourAfter, 1800 - 1);
    EXPECT_LT (neighbourAfter, 1800 + 1000);
    EXPECT_GE (returnAfter, 260 - 1);
    EXPECT_LT (returnAfter, 260 + 1000);
    // The route refers to realCable, which is a local and would be gone before the fixture
    // destroys the editor.
    editor.reset();
}

TEST_F (LoadedTransfers, LoadedProgramRefusals)
{
    const auto good = block (storedProgramDump (neutralProgramImage ("Good"), 0, 0));
    const juce::String userOnly ("Select the USER bank before sending a loaded Program SysEx dump. The A6 can receive stored Program "
                                 "dumps into USER locations; this transfer uses the currently selected USER Program number.");

    // An empty alert text means that the refusal is logged and no alert is shown.
    struct Case
    {
        const char* name;
        bool output;
        juce::MemoryBlock dump;
        int bank;
        juce::String log, alert;
    };

    // A missing output or dump is only logged, while a wrong bank or a broken dump also raises an
    // alert. The broken dump has a plausible start and end but just 9 bytes.
    const Case cases[] {
        { "no output", false, good, 0, "No MIDI output is open. Open the A6 MIDI output before sending the loaded Program dump.\n", {} },
        { "no dump", true, {}, 0, "No loaded Program SysEx dump is available to send to the A6.\n", {} },
        { "one byte is no dump", true, block ({ 0xF0 }), 0, "No loaded Program SysEx dump is available to send to the A6.\n", {} },
        { "a PRESET bank", true, good, 1, userOnly + "\n", userOnly },
        { "a Mix bank", true, good, 3, userOnly + "\n", userOnly },
        { "a broken dump", true, block ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x00, 0xF7 }), 0,
          "Loaded Program SysEx dump was not sent: The Program SysEx dump does not match the documented A6 Program dump layout.\n",
          "The Program SysEx dump does not match the documented A6 Program dump layout." },
    };

    for (const auto& c : cases)
    {
        // A fresh editor per case keeps an alert or a log line from reaching the next one.
        startEditor (c.output ? cable.callback() : nullptr);
        editor->loadedProgramDump = c.dump;
        // A selection from the hardware is left waiting. A real send would deal with it, so
        // finding it still there shows that the refusal came before the slot selection.
        editor->queuedHardwareSelection.write (1, 1, true);
        select (c.bank, 4);

        editor->sendLoadedProgramDump();
        // Longer than the whole sequence of 2280 ms, so a step scheduled in spite of the refusal
        // would be seen.
        scheduler.advance (5000);

        EXPECT_TRUE (arrivals().isEmpty()) << c.name;
        EXPECT_EQ (takeLog(), c.log) << c.name;
        EXPECT_EQ (alertMessage(), c.alert) << c.name;
        EXPECT_EQ (alertTitle(), c.alert.isEmpty() ? juce::String() : juce::String ("Transfer Loaded Program")) << c.name;
        EXPECT_TRUE (editor->queuedHardwareSelection.peek().has_value()) << c.name << ": nothing was selected";
    }
}

TEST_F (LoadedTransfers, LoadedProgramStopsWhenTheOutputCloses)
{
    // On a hardware output, which can close while the steps wait.
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

    struct Case
    {
        const char* name;
        int closeAt;          ///< virtual ms at which the output closes, -1 never
        int moveSelectionAt;  ///< virtual ms at which the editor selects another slot, -1 never
        juce::StringArray sent;
        juce::String lastLog;
        bool activationEchoLeft;
    };

    // No channel is set in this test, so the messages are on the first channel, B0 and C0. Slot 7
    // is the target and 6 its neighbour.
    const auto selectUser = lines ({ programMode, "B0 00 00", "B0 20 00", "C0 07" });
    const auto neighbour = lines ({ programMode, "B0 00 00", "B0 20 00", "C0 06" });
    // Takes the first list by value and extends that copy, so selectUser can be reused in several
    // cases.
    auto plus = [] (juce::StringArray a, const juce::StringArray& b) { a.addArray (b); return a; };

    // The closing times fall between the steps at 220, 2020 and 2280 ms: 100 is before the dump,
    // 1000 before the neighbour and 2100 before the return. What was sent is in each case the part
    // of the timeline before that time.
    const Case cases[] {
        { "closed before the dump", 100, -1, selectUser, "Loaded Program SysEx dump was not sent because the MIDI output was closed.\n", false },
        { "closed before the refresh", 1000, -1, plus (selectUser, { "dump 0/7" }),
          "Skipped loaded Program activation refresh because the MIDI output was closed.\n", false },
        { "closed before the return", 2100, -1, plus (plus (selectUser, { "dump 0/7" }), neighbour),
          "loaded Program activation refresh could not return to the target slot because the MIDI output was closed.\n", false },
        { "the editor selected another slot", -1, 1000, plus (selectUser, { "dump 0/7" }),
          "Skipped loaded Program activation refresh because the editor selection changed after transfer.\n", false },
    };

    for (const auto& c : cases)
    {
        // With no route given, the editor has to send through the port opened below, which
        // closeMidiPorts can close.
        startEditor (nullptr);
        // The order counts: the list has to be filled before an entry can be selected, and the
        // selection decides which port is opened.
        editor->refreshMidiDevices();
        editor->a6OutputDeviceList.setSelectedId (1);
        ASSERT_TRUE (editor->openA6MidiOutput());
        // Drops whatever opening the port sent, so that the lists hold the transfer alone.
        backend.clearSent();
        editor->loadedProgramDump = block (storedProgramDump (neutralProgramImage ("Port"), 0, 0));
        select (0, 7);

        editor->sendLoadedProgramDump();

        if (c.closeAt >= 0)
        {
            scheduler.advance (c.closeAt);
            editor->closeMidiPorts();
        }

        if (c.moveSelectionAt >= 0)
        {
            // The selection moves after the dump is out, at 1000 ms. Going on with the refresh
            // would pull the A6 back to a slot the editor has left.
            scheduler.advance (c.moveSelectionAt);
            select (0, 8);
        }

        // Lets the remaining steps fall due, so they can find the port closed or the selection
        // changed.
        scheduler.advance (5000);

        juce::StringArray sent;
        for (const auto& message : backend.sentOn ("out-a6"))
            sent.add (describe (message));

        EXPECT_EQ (sent, c.sent) << c.name;
        // Only the end is compared, because the steps that did succeed logged their own lines
        // before it.
        EXPECT_TRUE (takeLog().endsWith (c.lastLog)) << c.name;
        // A deadline other than 0 means that an echo is still expected. A stopped refresh must not
        // leave one, or the next real Program Change from the A6 could be swallowed.
        EXPECT_EQ (editor->activationRefreshEcho.snapshot().deadline != 0, c.activationEchoLeft) << c.name;
    }

    editor.reset();   // its output port belongs to this backend
}

//==============================================================================================
TEST_F (LoadedTransfers, BankTransferPaceProgressAndCompletion)
{
    // The source is bank 0 and the target bank 1, so each dump has to be given a new bank number
    // on the way.
    cacheBank (0);
    editor->a6GlobalState.programChannel = 2;
    // With this setting a slot selection holds one Bank Select message, B1 00 01, where the other
    // timelines show two.
    editor->a6GlobalState.bankSelectType = 1;
    select (0, 7);

    editor->transferLoadedBank (0, 1, "PRESET 1 (A6 bank byte 1)");

    EXPECT_TRUE (overlay().isVisible());
    // The overlay covers the whole editor, not just a part of it.
    EXPECT_EQ (overlay().getBounds(), editor->getLocalBounds());
    EXPECT_EQ (overlay().getTitle(), "Sending Bank to A6");
    EXPECT_TRUE (overlay().cancelButton.isVisible());
    EXPECT_EQ (overlay().getMessage(), "Preparing 128 Program dumps for PRESET 1 (A6 bank byte 1)...");
    EXPECT_EQ (overlay().getProgress(), 0.0);

    // The mode select at once; no Bank Select or Program Change: each dump names its slot.
    EXPECT_EQ (arrivals(), lines ({ "0: " + programMode }));

    // Dump number n goes out at 100 + (n - 1) x 900 ms, so this is the moment of the 64th, and 64
    // of 128 is 0.5.
    scheduler.advance (100 + 63 * 900);
    EXPECT_EQ (overlay().getMessage(), "Sending Program 64 of 128 to PRESET 1 (A6 bank byte 1)...");
    EXPECT_DOUBLE_EQ (overlay().getProgress(), 0.5);

    // Selecting another slot meanwhile changes nothing for a Bank.
    select (2, 50);
    // 64 more steps reach the last dump at 114400 ms, and the extra 5000 cover the refresh and the
    // hiding of the overlay.
    scheduler.advance (64 * 900 + 5000);

    const auto arrived = cable.take();
    // The mode message at 0 was taken earlier. What is left is 128 dumps and two selections of
    // three messages.
    ASSERT_EQ (arrived.size(), 128u + 6u);

    // A sample of every ninth slot is enough for what the A6 stored, since the next loop compares
    // the bytes of all 128 dumps.
    for (int program = 0; program < 128; program += 9)
        EXPECT_EQ (a6.programBanks[1][static_cast<size_t> (program)], programImage (0, program)) << "PRESET 1 program " << program;

    for (int program = 0; program < 128; ++program)
    {
        const auto& arrival = arrived[static_cast<size_t> (program)];
        // Asserts stop at the first wrong dump; a shifted pace would otherwise report up to 128
        // failures.
        ASSERT_EQ (arrival.time, 100 + program * 900) << "dump " << program;
        ASSERT_EQ (bytesOf (arrival.message), storedProgramDump (programImage (0, program), 1, program)) << "dump " << program;
    }

    EXPECT_EQ (arrived[127].time, 114400) << "the last dump 100 ms + 127 x 900 ms after the start";

    // The activation refresh of the selected program in the target bank, 1800 ms after the end.
    juce::StringArray refresh;
    for (size_t i = 128; i < arrived.size(); ++i)
        refresh.add (juce::String (arrived[i].time) + ": " + describe (arrived[i].message));

    // 114400 + 1800 = 116200 for the neighbour, and 260 ms later the return to program 7.
    EXPECT_EQ (refresh, lines ({ "116200: " + programMode, "116200: B1 00 01", "116200: C1 06",
                                             "116460: " + programMode, "116460: B1 00 01", "116460: C1 07" }));

    // The overlay shows the end and hides 1800 ms after it.
    EXPECT_FALSE (overlay().isVisible());

    const auto log = takeLog();
    juce::StringArray progressLines;
    // Picks the progress lines out of the full log and keeps the part after ": sent ". The log
    // reports the first dump and then each sixteenth, so 128 dumps give 9 lines.
    for (const auto& line : juce::StringArray::fromLines (log))
        if (line.contains (": sent "))
            progressLines.add (line.fromFirstOccurrenceOf (": sent ", false, false));

    EXPECT_EQ (progressLines.joinIntoString (","),
               "1/128 Program dumps.,16/128 Program dumps.,32/128 Program dumps.,48/128 Program dumps.,64/128 Program dumps.,"
               "80/128 Program dumps.,96/128 Program dumps.,112/128 Program dumps.,128/128 Program dumps.");
    EXPECT_TRUE (log.startsWith ("Starting loaded Bank transfer to A6 PRESET 1 (A6 bank byte 1): 128 Program dumps. Keep A6 SysEx "
                                 "receive enabled; transfer will take about two minutes.\n"
                                 "Loaded Bank transfer to A6 PRESET 1 (A6 bank byte 1): sent 1/128 Program dumps.\n"));
    // The two lines are checked as one text, so nothing may be logged between the last dump and
    // the completion.
    EXPECT_TRUE (log.contains ("Loaded Bank transfer to A6 PRESET 1 (A6 bank byte 1): sent 128/128 Program dumps.\n"
                               "Loaded Bank transfer to A6 PRESET 1 (A6 bank byte 1) complete.\n"));
    EXPECT_TRUE (log.endsWith ("Activated loaded Bank on A6 PRESET1 007 by briefly selecting PRESET1 006 and returning to the transferred slot.\n"));
}

TEST_F (LoadedTransfers, BankTransferEndStateOnTheOverlay)
{
    cacheBank (1);
    editor->transferLoadedBank (1, 0, "USER (A6 bank byte 0)");
    // Exactly the time of the last dump, 100 + 127 x 900, so the end state is seen before it is
    // hidden.
    scheduler.advance (114400);

    EXPECT_TRUE (overlay().isVisible());
    EXPECT_EQ (overlay().getMessage(), "Bank transfer complete: sent 128 of 128 Programs.");
    EXPECT_EQ (overlay().getProgress(), 1.0);
    EXPECT_FALSE (overlay().cancelButton.isVisible());

    // 1799 and then 1 ms pin the hiding to 1800 ms after the end.
    scheduler.advance (1799);
    EXPECT_TRUE (overlay().isVisible());
    scheduler.advance (1);
    EXPECT_FALSE (overlay().isVisible());
}

TEST_F (LoadedTransfers, CancelStopsTheTransfer)
{
    cacheBank (0);
    editor->transferLoadedBank (0, 0, "USER (A6 bank byte 0)");
    // Dumps went out at 100, 1000 and 1900 ms; with the mode message that makes 4.
    scheduler.advance (100 + 2 * 900);
    EXPECT_EQ (cable.take().size(), 1u + 3u);

    // CANCEL (Escape works the same way through the overlay).
    takeLog();
    // Calls the button's handler directly, so no mouse event or message loop is needed.
    overlay().cancelButton.onClick();
    EXPECT_EQ (overlay().getMessage(), "Bank transfer cancelled.");
    EXPECT_EQ (overlay().getProgress(), 0.0);
    EXPECT_FALSE (overlay().cancelButton.isVisible());
    EXPECT_EQ (takeLog(), "Loaded Bank transfer to A6 cancelled by user.\n");

    scheduler.advance (1799);
    EXPECT_TRUE (overlay().isVisible());
    scheduler.advance (1);
    EXPECT_FALSE (overlay().isVisible());

    // Far longer than a complete transfer of 114400 ms, so a step that survived the cancel would
    // have sent something by now.
    scheduler.advance (200000);
    EXPECT_EQ (cable.size(), 0u) << "no further dump and no activation refresh";
    EXPECT_EQ (takeLog(), "");

    // A cancel while the overlay is hidden does nothing.
    const auto generation = editor->bankTransferGeneration.load();
    editor->cancelBankTransfer();
    EXPECT_EQ (editor->bankTransferGeneration.load(), generation);

    // Escape on the overlay cancels too.
    editor->transferLoadedBank (0, 0, "USER (A6 bank byte 0)");
    scheduler.advance (100);
    // A true result means that the overlay used the key, so it is not passed on to anything behind
    // it.
    EXPECT_TRUE (overlay().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (overlay().getMessage(), "Bank transfer cancelled.");
}

TEST_F (LoadedTransfers, ANewTransferSupersedesTheRunningOne)
{
    // The two transfers use different source banks and targets, so an arrival shows which of them
    // sent it.
    cacheBank (0);
    cacheBank (2);
    editor->transferLoadedBank (0, 0, "USER (A6 bank byte 0)");
    scheduler.advance (100 + 900);
    cable.take();

    // Now at 1450 ms, halfway between the first transfer's dumps at 1000 and 1900, so one of its
    // steps is still waiting.
    scheduler.advance (450);
    editor->transferLoadedBank (2, 2, "PRESET 2 (A6 bank byte 2)");
    EXPECT_EQ (overlay().getMessage(), "Preparing 128 Program dumps for PRESET 2 (A6 bank byte 2)...");

    // Ends at 2449 ms. That is past the old step at 1900 but 1 ms before the new transfer's second
    // dump at 1550 + 900 = 2450, so a single dump is expected.
    scheduler.advance (999);
    EXPECT_EQ (arrivals(), lines ({ "1450: " + programMode, "1550: dump 2/0" }))
        << "the first transfer's step at 1900 never sends";
    EXPECT_EQ (overlay().getMessage(), "Sending Program 1 of 128 to PRESET 2 (A6 bank byte 2)...");
}

TEST_F (LoadedTransfers, BankTransferStopsWhenTheOutputCloses)
{
    InMemoryMidiBackend backend;
    // Unlike the recorder's route, a port from this backend can be closed in the middle of a
    // transfer.
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
    startEditor (nullptr);
    editor->refreshMidiDevices();
    editor->a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (editor->openA6MidiOutput());
    backend.clearSent();
    cacheBank (0);

    editor->transferLoadedBank (0, 0, "USER (A6 bank byte 0)");
    // Five dumps, at 100 to 3700 ms, after the mode message.
    scheduler.advance (100 + 4 * 900);
    EXPECT_EQ (backend.sentOn ("out-a6").size(), 1u + 5u);
    takeLog();

    editor->closeMidiPorts();
    // The closed port is noticed at the next step, at 4600 ms, so the overlay and the log change
    // then.
    scheduler.advance (900);

    EXPECT_EQ (takeLog(), "Loaded Bank transfer to A6 stopped because the MIDI output was closed.\n");
    EXPECT_EQ (overlay().getMessage(), "Transfer stopped: the MIDI output was closed.");
    EXPECT_EQ (overlay().getProgress(), 0.0);
    EXPECT_FALSE (overlay().cancelButton.isVisible());

    // A stop by error stays visible for 2600 ms, longer than the 1800 after a completed or
    // cancelled transfer.
    scheduler.advance (2599);
    EXPECT_TRUE (overlay().isVisible());
    scheduler.advance (1);
    EXPECT_FALSE (overlay().isVisible());
    scheduler.advance (200000);
    // An empty schedule is stronger than a silent cable: a step that runs and sends nothing would
    // go unnoticed on a closed port.
    EXPECT_EQ (scheduler.pendingCount(), 0u) << "no further step and no activation refresh";
    // Destroyed here because its output port belongs to the local backend, which ends with this
    // function.
    editor.reset();
}

TEST_F (LoadedTransfers, BankTransferRefusals)
{
    // Without an output nothing starts.
    startEditor (nullptr);
    // Filled after startEditor, since the cache is part of the editor that was just created.
    cacheBank (0);
    editor->transferLoadedBank (0, 0, "USER (A6 bank byte 0)");
    EXPECT_EQ (takeLog(), "No MIDI output is open. Open the A6 MIDI output before transferring a loaded Bank.\n");
    EXPECT_FALSE (overlay().isVisible());

    // A bank with 3 programs missing and 1 undecodable is refused before anything is sent, and
    // a transfer already running goes on.
    startEditor (cable.callback());
    cacheBank (0);
    cacheBank (1);
    editor->transferLoadedBank (0, 0, "USER (A6 bank byte 0)");
    // Remembered so the refusal below can be shown to have neither cancelled nor restarted this
    // transfer.
    const auto running = editor->bankTransferGeneration.load();
    cable.take();
    takeLog();

    // Only the valid flags are cleared; the bytes stay in the cache. The flag alone decides that a
    // dump counts as missing.
    for (const auto program : { 3, 60, 127 })
        editor->programSysexCacheValid[1][static_cast<size_t> (program)] = false;
    // Slot 9 holds something, but only 9 bytes, so it is counted as invalid and not as missing.
    editor->storeProgramSysex (1, 9, block ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x01, 0x09, 0xF7 }));

    editor->transferLoadedBank (1, 2, "PRESET 2 (A6 bank byte 2)");

    const juce::String error ("The loaded Bank cannot be transferred because it does not contain 128 valid A6 Program SysEx dumps."
                              "\n\nMissing Program dumps: 3\nInvalid Program dumps: 1");
    EXPECT_EQ (takeLog(), "Loaded Bank transfer to A6 cancelled: " + error + "\n");
    EXPECT_EQ (alertTitle(), "Transfer Loaded Bank");
    EXPECT_EQ (alertMessage(), error);
    EXPECT_EQ (editor->bankTransferGeneration.load(), running);
    EXPECT_TRUE (arrivals().isEmpty());

    scheduler.advance (100);
    // No virtual time has passed since the first transfer started, so its first dump is still due
    // at 100.
    EXPECT_EQ (arrivals(), lines ({ "100: dump 0/0" })) << "the running transfer goes on";

    // A Mix bank or any other source holds no Program dumps.
    editor->transferLoadedBank (3, 0, "USER (A6 bank byte 0)");
    EXPECT_TRUE (alertMessage().endsWith ("Missing Program dumps: 128"));
}

//==============================================================================================
TEST_F (LoadedTransfers, Offers)
{
    // The Bank transfer offer and its targets.
    cacheBank (0);
    editor->offerLoadedBankTransfer (0);
    EXPECT_EQ (alertTitle(), "Transfer Loaded Bank");
    EXPECT_EQ (alertMessage(), "Bank File Loaded.  Would you like to transfer this bank to the Andromeda?  (Loading may take a couple of minutes).");
    // Each button is listed with the result it returns. Results 1 to 3 stand for A6 banks 0 to 2,
    // so the answer 3 below picks PRESET 2.
    EXPECT_EQ (alertButtons(), lines ({ "USER=1", "PRESET 1=2", "PRESET 2=3", "CANCEL=0" }));
    answerAlert (3);
    EXPECT_EQ (overlay().getMessage(), "Preparing 128 Program dumps for PRESET 2 (A6 bank byte 2)...");
    // Stops the transfer that the answer started, so that its dumps do not mix with the later
    // checks.
    editor->cancelBankTransfer();
    takeLog();

    editor->offerLoadedBankTransfer (0);
    answerAlert (0);
    EXPECT_EQ (takeLog(), "Loaded Bank transfer to A6 skipped.\n");

    // The offer to load a bank locally.
    const auto file = appData.getHome().getChildFile ("Strings.a6b");
    // The type decides where the bank goes: a Mix bank lands in bank 3 although bank 0 is the
    // source of the earlier offers.
    const auto bank = juce::JSON::parse (R"({"type": "mix-bank", "name": "Strings", "slots": []})");
    editor->offerLoadedBank (file, bank);
    EXPECT_EQ (alertTitle(), "Load Bank");
    EXPECT_EQ (alertMessage(), "Bank File Loaded.  Would you like to load this bank locally for editing?");
    EXPECT_EQ (alertButtons(), lines ({ "LOAD=1", "CANCEL=0" }));
    EXPECT_NE (editor->bankNames[3], "Strings") << "nothing is loaded before the answer";
    answerAlert (1);
    EXPECT_EQ (editor->bankNames[3], "Strings");
    EXPECT_EQ (takeLog(), "No local Program data available for MIX (USER) 000; mapped Program controls were not changed. Load/sync a "
                          "Program dump or save editor parameter values for this slot.\n"
                          "Loaded Bank file into MIX (USER): " + file.getFullPathName() + "\n");
    EXPECT_EQ (alertTitle(), "") << "a locally loaded bank is not offered for transfer";
    // Loading moved the selection to the Mix bank. The dump offered further down can be sent to a
    // USER slot only, so USER 000 is selected again.
    select (0, 0);

    editor->offerLoadedBank (file, bank);
    answerAlert (0);
    EXPECT_EQ (takeLog(), "Bank file load cancelled: " + file.getFullPathName() + "\n");

    // A Program document without a raw dump: send the editor values or not.
    const juce::String applied ("The loaded Program has been applied to the editor.\n\nWould you like to transfer the current editor values to the A6 now?");
    // No dump is loaded at this point, which is why the alert has two buttons. The same call
    // further down, with a dump present, gives three.
    editor->offerLoadedProgram ("Program", applied, "TRANSFER TO A6");
    EXPECT_EQ (alertTitle(), "Transfer Loaded Program");
    EXPECT_EQ (alertMessage(), applied);
    EXPECT_EQ (alertButtons(), lines ({ "TRANSFER TO A6=1", "NOT NOW=0" }));
    takeLog();
    answerAlert (1);
    EXPECT_EQ (takeLog(), "Transferred current MIDI editor values to A6: 231 parameters.\n");

    editor->offerLoadedProgram ("Mix", "A Mix.", "TRANSFER TO A6");
    // The first argument goes into the title and into the log line of a refusal.
    EXPECT_EQ (alertTitle(), "Transfer Loaded Mix");
    answerAlert (0);
    EXPECT_EQ (takeLog(), "Loaded Mix transfer to A6 skipped.\n");

    // With a raw dump: the dump, the editor values, or nothing.
    editor->loadedProgramDump = block (storedProgramDump (neutralProgramImage ("Offered"), 0, 0));
    editor->offerLoadedProgram ("Program", applied, "TRANSFER TO A6");
    EXPECT_EQ (alertTitle(), "Transfer Loaded Program");
    EXPECT_EQ (alertMessage(), applied + "\n\nThis Program file includes a raw A6 Program SysEx dump. You can send that dump to the "
                                         "currently selected USER slot, or send the editor's current parameter values.");
    EXPECT_EQ (alertButtons(), lines ({ "SEND TO USER SLOT=1", "SEND EDITOR VALUES=2", "NOT NOW=0" }));
    answerAlert (1);
    // Drops the slot selection that goes out at once, so the count after 220 ms covers the dump
    // alone.
    cable.take();
    scheduler.advance (220);
    EXPECT_EQ (arrivals().size(), 1) << "the dump";

    editor->offerLoadedProgram ("Program", applied, "TRANSFER TO A6");
    // Throws away the lines of the dump just sent, so the next check sees only what the answer
    // logs. Time does not move on again, so the waiting refresh adds nothing.
    takeLog();
    answerAlert (2);
    EXPECT_EQ (takeLog(), "Transferred current MIDI editor values to A6: 231 parameters.\n");

    takeLog();
    editor->offerLoadedProgram ("Program", applied, "TRANSFER TO A6");
    answerAlert (0);
    EXPECT_EQ (takeLog(), "Loaded Program transfer to A6 skipped.\n");
}
