// The A6's SysEx answers reaching the editor: Global dumps, a bank of stored Program dumps, the
// Program edit buffer with every purpose it serves, the edit-buffer request and its time-out,
// the current Mix, and the simulated A6 answering late, out of order, broken or not at all.
#include <gtest/gtest.h>

#include "parameters/ParameterControlRules.h"
#include "device/ProgramDumpDecoder.h"
#include "editor/MainComponent.h"
#include "midi/MonotonicClock.h"
#include "widgets/LcdColourPalette.h"
#include "support/EditorPorts.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/InMemoryMidiBackend.h"
#include "support/ProgramImageBuilder.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

#include <map>

using namespace orvane::test;

namespace
{
// Opcode 0x03 with sub-byte 0x10. It serves both as the bytes expected on the output in the
// request test and as the third request of the simulated sync, so a change here moves both tests
// together.
const Bytes editBufferRequestBytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };

// Copies the bytes into the type the Program cache returns, so that the == comparisons below check
// length and contents at once.
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

/** How often the current slot's values were applied: each apply leaves one of these lines. */
int slotApplies (const juce::String& log)
{
    // Either line counts as one apply, because which one appears depends on whether the slot had
    // local Program data. The match is on the start of the line only, since the text after it is
    // not of interest here. The bank tests use the count to show that 128 dumps lead to one apply
    // and not to 128.
    int count = 0;

    for (const auto& line : juce::StringArray::fromLines (log))
        count += line.startsWith ("Applied OSC1 tuning from cached Program dump") || line.startsWith ("No local Program data available for ") ? 1 : 0;

    return count;
}


// Compares whole lines, so the same words with anything before or after them do not count. That is
// what lets the callers require a message exactly once, where contains() would also accept a
// repeated one.
int countLines (const juce::String& text, const juce::String& line)
{
    int count = 0;
    for (const auto& candidate : juce::StringArray::fromLines (text))
        count += candidate == line ? 1 : 0;
    return count;
}

/** Closes the editor's ports and disconnects the simulated A6 before the backend goes. */
struct PortsClosedAtEnd
{
    // The references must outlive this guard. The tests declare it after the backend and the
    // simulated A6, so it is destroyed before both of them, while the editor belongs to the
    // fixture and stays alive longer than any local of the test body.
    MainComponent& editor;
    InMemoryMidiBackend& backend;

    ~PortsClosedAtEnd()
    {
        // The ports close while the backend still exists, and only then is the A6 taken off the
        // cable. As this is a destructor, it also runs when a failed ASSERT leaves the test body
        // early.
        editor.closeMidiPorts();
        backend.connect (nullptr, {});
    }
};

/** Where the edit-buffer cases export the A6's Program to. */
juce::File exportTarget (const MainComponent& editor)
{
    // The path depends only on the library root, so editors that share a root also share this
    // file. A case that checks the export has to delete what an earlier case wrote.
    return editor.getLibraryRootDirectory().getChildFile ("export.syx");
}

// Holds an editor whose outgoing MIDI lands in a recorder. Messages go in through deliver(), on
// the test's own thread and without any port; takeLog() then runs what the editor posted and
// returns the log written since the last clear. State set directly in the message handler can be
// checked before takeLog(), while everything posted has to be checked after it.
class SysExResponses : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    // Must stay declared before the editor: members are initialised in order, and makeEditor()
    // already asks this recorder for its callback.
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = makeEditor();

    // Also called inside the tests to start a case from a new editor. In such an assignment the
    // new editor is built first and the old one destroyed afterwards, so the two exist side by
    // side for a moment.
    std::unique_ptr<MainComponent> makeEditor()
    {
        auto made = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
        clearStartupLog (*made);
        // The log's text and its length are kept separately, so both are reset together here and
        // in takeLog().
        made->statusLog.clear();
        made->statusLogLength = 0;
        return made;
    }

    void deliver (const Bytes& bytes) { editor->handleHostMidiMessage (toMidi (bytes)); }

    /** Runs the posted continuations and one timer tick, then takes the status log. */
    juce::String takeLog()
    {
        // Posted continuations get 20 ms to run first, then one timer tick is made by hand, so
        // lines written by either are in the text that is taken. Taking the log empties it, and
        // each call therefore sees only what is new.
        pumpFor (20);
        editor->timerCallback();
        const auto text = editor->statusLog.getText();
        editor->statusLog.clear();
        editor->statusLogLength = 0;
        return text;
    }
};
} // namespace

//==============================================================================================
TEST_F (SysExResponses, GlobalDumpsSetTheChannelsAndQueueTheSelectionOnlyAfterTheProgramModeMark)
{
    using G = std::pair<size_t, int>;

    // One Global dump and the state expected after it. The data is the unpacked Global content,
    // which globalDump() turns into the message; mark says whether a PROGRAM-mode select came
    // before. A queuedBank and queuedProgram of -1 mean that nothing may be queued.
    struct Case
    {
        const char* name;
        Bytes data;
        bool mark;
        int programChannel, mixChannel, type;   // held afterwards; the editor starts from 6, 7, 1
        int queuedBank, queuedProgram;
        const char* lineContains;
    };

    // Pairs of offset and value in the Global data. As the cases show, offset 14 holds the Mix
    // channel, 15 the Program channel and 16 the bank-select type, so 3, 4, 2 is expected as
    // programChannel 4, mixChannel 3, type 2. Byte 15843 gives the Program number and 15845 the
    // bank.
    const auto selection = { G { 14, 3 }, G { 15, 4 }, G { 16, 2 }, G { 15843, 5 }, G { 15845, 1 } };

    // Each field is judged on its own. With 15 bytes only offset 14 is still inside the data, so
    // the Mix channel becomes 3 while the Program channel stays 6 and the type stays 1. Channels
    // 17 and 0 and type 9 are refused, yet the selection in the same dump is still queued. A 1 at
    // offset 15842 spoils the pair, and bank 3 is not queued even with the mark set.
    const Case cases[] {
        { "valid, after a PROGRAM-mode select", globalDataWith (GlobalData::length, selection), true, 4, 3, 2, 1, 5,
          "SYNC: PROGRAM mode was explicitly selected. Applying active Program bank=1 program=005 to the editor.\n" },
        { "valid, unasked", globalDataWith (GlobalData::length, selection), false, 4, 3, 2, -1, -1,
          "SYNC: A6 Global reports last selected Program bank=1 program=005. Ignoring this selector field because PROGRAM mode was not asserted for this request.\n" },
        { "too short", globalDataWith (15, selection), true, 6, 3, 1, -1, -1,
          "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844.\n" },
        { "out-of-range values keep what was held", globalDataWith (GlobalData::length, { G { 14, 17 }, G { 15, 0 }, G { 16, 9 }, G { 15843, 5 }, G { 15845, 1 } }), true,
          6, 7, 1, 1, 5, "program-channel=6 mix-channel=7 bank-select-type=1.\n" },
        { "invalid selection pair", globalDataWith (GlobalData::length, { G { 15842, 1 }, G { 15843, 5 }, G { 15845, 1 } }), true, 1, 1, 0, -1, -1,
          "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844.\n" },
        { "selection in a Mix bank", globalDataWith (GlobalData::length, { G { 15843, 5 }, G { 15845, 3 } }), true, 1, 1, 0, -1, -1,
          "SYNC: A6 Global reports last selected Program bank=3 program=005. Ignoring" },
    };

    for (const auto& c : cases)
    {
        // A new editor for each case, because channels, mark and queue left by the case before
        // would hide a field that was not written.
        editor = makeEditor();
        editor->a6GlobalState.programChannel = 6;
        editor->a6GlobalState.mixChannel = 7;
        editor->a6GlobalState.bankSelectType = 1;
        editor->syncState.programModeAsserted = c.mark;
        // Only the Global dump is awaited here, not the edit buffer, which is why the phase is
        // expected to be idle afterwards. The block after the loop covers the other path.
        editor->syncState.waitingForGlobal = true;

        deliver (globalDump (c.data));

        EXPECT_EQ (editor->a6GlobalState.programChannel.load(), c.programChannel) << c.name;
        EXPECT_EQ (editor->a6GlobalState.mixChannel.load(), c.mixChannel) << c.name;
        EXPECT_EQ (editor->a6GlobalState.bankSelectType.load(), c.type) << c.name;
        // An empty queue yields a default Entry, whose bank and program are expected to read -1.
        // That lets one comparison cover both the queued and the not-queued cases.
        EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).bank, c.queuedBank) << c.name;
        EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).program, c.queuedProgram) << c.name;
        EXPECT_FALSE (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).refreshEditor) << c.name;
        EXPECT_FALSE (editor->syncState.programModeAsserted.load()) << c.name;   // taken by every Global dump
        EXPECT_FALSE (editor->syncState.waitingForGlobal.load()) << c.name;
        EXPECT_EQ (editor->syncState.phase.load(), syncPhaseIdle) << c.name;

        const auto log = takeLog();
        EXPECT_TRUE (log.startsWith ("SYNC: received A6 Global dump raw-bytes=")) << c.name;
        EXPECT_TRUE (log.contains (c.lineContains)) << c.name << "\n" << log;
    }

    // While the sync waits for its edit buffer the Global dump moves it on; the mark is used once.
    editor = makeEditor();
    // With the edit buffer still awaited, the same dump must lead to the next waiting phase
    // instead of ending the sync.
    editor->syncState.programModeAsserted = true;
    editor->syncState.waitingForEditBuffer = true;
    editor->syncState.phase = syncPhaseWaitingForGlobal;
    deliver (globalDump (globalDataWith (GlobalData::length, selection)));
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseWaitingForEditBuffer);
    EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).program, 5);

    // Emptied so that the second dump is judged alone. It carries the same valid selection, and
    // bank -1 after it shows that the first dump used up the mark.
    editor->queuedHardwareSelection.clear();
    deliver (globalDump (globalDataWith (GlobalData::length, selection)));
    EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).bank, -1);

    // Reading Global dumps must not cause any MIDI output, whether the dump was usable or not.
    EXPECT_EQ (host.size(), 0u);
}

//==============================================================================================
// 128 dumps in shuffled order with 40 repeats, through the real input callback on the backend's
// delivery thread: the bank completes once, every dump is kept, nothing is sent back.
TEST_F (SysExResponses, BankReceiveInShuffledOrderWithRepeatsCompletesExactlyOnce)
{
    // Declared before the simulated A6 and the guard, so it is destroyed last of the three; both
    // of the others refer to it.
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
    SimulatedA6 a6 (backend.senderFrom ("in-a6"));
    backend.connect (&a6, "out-a6");
    const PortsClosedAtEnd closedAtEnd { *editor, backend };

    ASSERT_TRUE (openFirstA6Ports (*editor));
    // Throws away what opening the ports wrote, so the line counts below concern the bank receive
    // alone.
    takeLog();

    a6.bankOutOfOrder = true;
    a6.repeatedBankDumps = 40;
    // A fixed seed keeps the shuffled order the same from run to run, so a failure can be
    // repeated.
    a6.shuffleSeed = 7;

    // Armed before the request goes out, because the answers come in on the backend's delivery
    // thread and the first could otherwise arrive while no receive is active. The bank is the same
    // as the last data byte of the request, 0x01.
    editor->armBankReceive (1, bankReceiveBankSync);
    editor->syncState.phase = syncPhaseReceivingBank;
    // Forgets whatever opening the ports sent, so that the single message counted at the end can
    // only be the bank request.
    backend.clearSent();
    editor->sendMidiToA6 (toMidi ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x01, 0xF7 }));
    // Blocks until the backend has handed over every queued message. Without it the checks below
    // would race with the delivery thread.
    backend.waitUntilDelivered();

    // The count is of different programs and not of messages: the repeats mixed in among the 128
    // dumps leave it at 128.
    EXPECT_EQ (editor->syncState.receivedCount.load(), 128);
    EXPECT_FALSE (editor->syncState.bankReceiveActive.load());
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseComplete);
    // These flags leave the work on the complete bank to a later step. The system-sync flag stays
    // false because the receive was armed for the bank sync job.
    EXPECT_TRUE (editor->syncState.bankSyncResultPending.load());
    EXPECT_TRUE (editor->syncState.capturePending.load());
    EXPECT_FALSE (editor->syncState.systemSyncBankDone.load());

    // A repeat arriving after completion is no longer taken.
    editor->midiInputMonitorFlag = true;
    // Delivered directly on the test thread. With the input monitor on, the declined dump leaves
    // its own "received SysEx" line, which the log check below looks for.
    deliver (storedProgramDump (a6.programBanks[1][3], 1, 3));
    EXPECT_EQ (editor->syncState.receivedCount.load(), 128);

    const auto log = takeLog();
    // The completion line has to appear once even though repeats were delivered, and the current
    // slot is applied once for the whole bank and not once per dump.
    EXPECT_EQ (countLines (log, "BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded environment."), 1);
    EXPECT_TRUE (log.contains ("SYNC: received SysEx bytes=2350 A6=yes opcode=0x00 sub=0x01"));
    EXPECT_EQ (slotApplies (log), 1);

    for (int program = 0; program < 128; ++program)
    {
        // Built again from the simulated A6's own image, so the cache must hold the complete
        // message with header and end byte, and under the right program despite the shuffled
        // arrival.
        const auto expected = block (storedProgramDump (a6.programBanks[1][static_cast<size_t> (program)], 1, program));
        juce::MemoryBlock cached;
        ASSERT_TRUE (editor->readProgramSysexCache (1, program, cached)) << program;
        EXPECT_EQ (cached, expected) << program;

        // The names and dumps of the receive are guarded by this lock. It is taken anew in each
        // round and held just for the two comparisons.
        const juce::ScopedLock lock (editor->programCacheLock);
        EXPECT_EQ (editor->receivedProgramDumps.names[static_cast<size_t> (program)], "Preset1 " + juce::String (program));
        EXPECT_EQ (editor->receivedProgramDumps.dumps[static_cast<size_t> (program)], expected);
    }

    // Only the bank request itself went out.
    EXPECT_EQ (backend.sentOn ("out-a6").size(), 1u);
}

TEST_F (SysExResponses, StoredDumpsOfAnotherBankOrProgramAreDeclined)
{
    // The monitor lines are the only visible trace of a declined dump, so the monitor is turned on
    // before anything is delivered.
    editor->midiInputMonitorFlag = true;
    editor->armBankReceive (2, bankReceiveBankSync);
    takeLog();

    auto program200 = storedProgramDump (neutralProgramImage ("Far"), 2, 0);
    // In a stored dump byte 5 is the opcode, byte 6 the bank and byte 7 the program. The value 200
    // is above the last program, 127, and shows up as C8 in the log line checked below.
    program200[7] = 200;

    // Each dump fails for a different reason: wrong bank, program out of range, too few bytes. The
    // first is well formed, so the bank alone decides; the second and third name the armed bank 2.
    const Bytes declined[] {
        storedProgramDump (neutralProgramImage ("Other bank"), 1, 4),
        program200,
        { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x02, 0x04, 0xF7 },   // shorter than 10 bytes
    };

    for (const auto& dump : declined)
        deliver (dump);

    // A declined dump must leave no trace in either place: neither the receive's count nor the
    // cache slot that its own header names.
    EXPECT_EQ (editor->syncState.receivedCount.load(), 0);
    juce::MemoryBlock out;
    EXPECT_FALSE (editor->readProgramSysexCache (1, 4, out));

    const auto log = takeLog();
    EXPECT_TRUE (log.contains ("SYNC: received SysEx bytes=2350 A6=yes opcode=0x00 sub=0x01 first-bytes=F0 00 00 0E 1D 00 01 04"));
    EXPECT_TRUE (log.contains ("SYNC: received SysEx bytes=2350 A6=yes opcode=0x00 sub=0x02 first-bytes=F0 00 00 0E 1D 00 02 C8"));
    EXPECT_TRUE (log.contains ("SYNC: received SysEx bytes=9 A6=yes opcode=0x00 sub=0x02"));

    // Without a bank receive every stored dump is declined, also one of the right bank.
    editor->clearReceivedProgramDumps();
    deliver (storedProgramDump (neutralProgramImage ("Late"), 2, 4));
    EXPECT_EQ (editor->syncState.receivedCount.load(), 0);
    EXPECT_FALSE (editor->readProgramSysexCache (2, 4, out));
}

TEST_F (SysExResponses, BankCompletionByJob)
{
    // The job handed to armBankReceive() decides which flags the last dump raises, which line it
    // writes and whether the phase moves on. Everything before that last dump is the same for all
    // jobs.
    struct Case
    {
        int job;
        bool capture, systemDone, tagHashDone, resultPending;
        int phase;
        const char* line;
    };

    // Only the bank sync job sets the result flag and moves the phase to complete. The other two
    // raise their own done flag and leave the phase at receiving, and the tag hash export alone
    // does not ask for a capture.
    const Case cases[] {
        { bankReceiveBankSync, true, false, false, true, syncPhaseComplete,
          "BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded environment." },
        { bankReceiveSystemSync, true, true, false, false, syncPhaseReceivingBank, "SYSTEM SYNC: received all 128 Program dumps for USER." },
        { bankReceiveTagHashExport, false, false, true, false, syncPhaseReceivingBank, "TAG HASH EXPORT: received all 128 Program dumps for USER." },
    };

    for (const auto& c : cases)
    {
        editor = makeEditor();
        takeLog();
            editor->armBankReceive (0, c.job);
        // Set by hand, since arming is done here without the sync that would normally surround it.
        // It gives the two jobs that must not touch the phase a known value to keep.
        editor->syncState.phase = syncPhaseReceivingBank;

        // 127 distinct programs, one of them twice, never complete the bank.
        for (int program = 0; program < 127; ++program)
            deliver (storedProgramDump (neutralProgramImage ("P" + juce::String (program)), 0, program));
        // This is the 128th message but only the 127th program, so a receive that counted messages
        // would complete here by mistake.
        deliver (storedProgramDump (neutralProgramImage ("Again"), 0, 17));

        EXPECT_EQ (editor->syncState.receivedCount.load(), 127) << c.job;
        EXPECT_TRUE (editor->syncState.bankReceiveActive.load()) << c.job;
        EXPECT_FALSE (editor->syncState.capturePending.load()) << c.job;

        // A repeat replaces the kept dump without counting.
        {
            // The extra braces release the lock before the next dump is delivered, as the handler
            // stores that dump in the same guarded data.
            const juce::ScopedLock lock (editor->programCacheLock);
            EXPECT_EQ (editor->receivedProgramDumps.names[17], "Again");
        }

        // Program 127 fills the last gap. Completion happens inside this call, which is why the
        // flags can be checked before the log is taken.
        deliver (storedProgramDump (neutralProgramImage ("Last"), 0, 127));

        EXPECT_EQ (editor->syncState.receivedCount.load(), 128) << c.job;
        EXPECT_FALSE (editor->syncState.bankReceiveActive.load()) << c.job;
        EXPECT_EQ (editor->syncState.capturePending.load(), c.capture) << c.job;
        EXPECT_EQ (editor->syncState.systemSyncBankDone.load(), c.systemDone) << c.job;
        EXPECT_EQ (editor->syncState.tagHashBankDone.load(), c.tagHashDone) << c.job;
        EXPECT_EQ (editor->syncState.bankSyncResultPending.load(), c.resultPending) << c.job;
        EXPECT_EQ (editor->syncState.phase.load(), c.phase) << c.job;

        const auto log = takeLog();
        EXPECT_EQ (countLines (log, c.line), 1) << c.job << "\n" << log;
        EXPECT_EQ (slotApplies (log), 1) << c.job;
    }
}

TEST_F (SysExResponses, BrokenStoredDumpsNeitherReplaceNorCount)
{
    // Built with an empty sender and connected to nothing: it only supplies Program images here,
    // and the dumps go in through deliver().
    SimulatedA6 a6 ({});
    editor->armBankReceive (0, bankReceiveBankSync);

    const auto good = storedProgramDump (a6.programBanks[0][5], 0, 5);
    deliver (good);

    // The two kinds fail differently. The truncated dump is 2340 bytes, 10 short, while the wrong
    // image keeps the full 2350 bytes, so a check of the length alone would let it through and
    // overwrite the good dump of program 5.
    for (const auto how : { BrokenDump::truncated, BrokenDump::wrongImage })
        deliver (breakDump (storedProgramDump (neutralProgramImage ("Broken"), 0, 5), how));

    // Program 6 has no earlier dump, so this shows the other half of the rule: a broken dump must
    // not fill an empty slot or raise the count either.
    deliver (breakDump (storedProgramDump (neutralProgramImage ("Broken"), 0, 6), BrokenDump::truncated));

    EXPECT_EQ (editor->syncState.receivedCount.load(), 1);
    juce::MemoryBlock cached;
    ASSERT_TRUE (editor->readProgramSysexCache (0, 5, cached));
    EXPECT_EQ (cached, block (good));
    EXPECT_FALSE (editor->readProgramSysexCache (0, 6, cached));

    const auto log = takeLog();
    EXPECT_EQ (countLines (log, "SYNC: ignored an incomplete stored Program dump for USER 005 (2340 bytes); the bank receive still waits for it."), 1);
    EXPECT_EQ (countLines (log, "SYNC: ignored an incomplete stored Program dump for USER 005 (2350 bytes); the bank receive still waits for it."), 1);
}

//==============================================================================================
// One edit-buffer dump, and what happens for each thing that was waiting for it.
TEST_F (SysExResponses, EditBufferPurposes)
{
    // Word 958 is the one that ends up in osc1.semitone, so the applied cases expect display value
    // 7 there. The simulated sync at the end of the file does the same with -3.
    const auto dump = ProgramImageBuilder ("Edit Buffer").word (958, 7).editBufferDump();
    // Same length as the good dump but with content that does not decode, so the message reaches
    // whoever waits for it and fails only at parsing.
    const auto broken = breakDump (dump, BrokenDump::wrongImage);

    // Decoded once, outside the editor, and used later as the list of values that the controls
    // must show.
    DecodedProgram decoded;
    ASSERT_TRUE (decodeProgramDump (dump.data(), static_cast<int> (dump.size()), decoded));


    // The function in pending sets up what waits for the dump, and the rest describes the outcome.
    // Being taken and being applied are separate: a readback or a broken dump is taken, so its
    // request is finished, yet valuesApplied and held stay false because no control changes.
    struct Case
    {
        const char* name;
        std::function<void (MainComponent&)> pending;
        bool brokenDump;
        bool taken;
        const char* line;
        int phase, syncCount;
        bool syncStillWaits, valuesApplied, held;
        juce::StringArray calls; // the Generation page statuses the case sets, in order
        const char* readbackLine = nullptr;
    };

    // Puts the editor where a Program Sync stands once its Global dump is in. No request is sent
    // this way, so these cases expect nothing on the output.
    const auto syncWaits = [] (MainComponent& e)
    {
        e.syncState.waitingForEditBuffer = true;
        e.syncState.phase = syncPhaseWaitingForEditBuffer;
    };

    // A refresh and the sync set no Generation page status; their work shows in the log.
    const juce::StringArray refresh;
    const auto& sync = refresh;

    // A copy, so adding lines here leaves the empty list shared by the refresh and sync cases as
    // it is.
    auto captures = refresh;
    captures.addArray ({ "setGenerationStatus BASS reference captured. 1.00 idle normal",
                         "setGenerationStatus FX map capture saved. Next step ready. 1.00 idle normal" });

    // When the sync and a refresh both wait, the refresh takes the dump and the sync goes on
    // waiting with its count at 0. The readback asks with id 3 while the current generation is 7,
    // so its answer is reported as older and ignored. During a bank receive the sync counts its
    // edit buffer but leaves the phase to the bank.
    const Case cases[] {
        { "nothing pending", [] (MainComponent&) {}, false, false,
          "SYNC: received SysEx bytes=2349 A6=yes opcode=0x02 sub=0x10", syncPhaseIdle, 0, false, false, false, {} },

        { "a plain refresh", [] (MainComponent& e) { e.requestProgramEditBuffer ("after test", -1); }, false, true,
          "REFRESH: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.", syncPhaseIdle, 0, false, true, true, refresh },

        { "the sync", syncWaits, false, true,
          "SYNC: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.", syncPhaseComplete, 1, false, true, true, sync },

        { "the sync during a bank receive", [&] (MainComponent& e) { syncWaits (e); e.armBankReceive (0, bankReceiveBankSync); }, false, true,
          "SYNC: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.", syncPhaseReceivingBank, 1, false, true, true, sync },

        { "the sync and a refresh: the refresh wins", [&] (MainComponent& e) { syncWaits (e); e.requestProgramEditBuffer ("after test", -1); },
          false, true, "REFRESH: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh.",
          syncPhaseWaitingForEditBuffer, 0, true, true, true, refresh },

        { "a digital-effects readback", [] (MainComponent& e) { e.effectReadbackGeneration = 7; e.requestProgramEditBuffer ("to read", 3); },
          false, true, "REFRESH: received Program edit buffer; queued Digital Effects parameter readback.", syncPhaseIdle, 0, false, false, false,
          {}, "Ignored an older Digital Effects readback after the effect selection changed.\n" },

        { "captures and an export with a refresh",
          [] (MainComponent& e)
          {
              // The capture flags and the export are set before the request, as they only wait and
              // do not ask for a dump themselves. One answer then serves all four purposes, and
              // the log line names each of them.
              e.bassReferenceCaptureRequested = true;
              e.fxMapCaptureRequested = true;
              e.pendingSysExExport = { false, exportTarget (e).getFullPathName(), "A6 Program" };
              e.sysExExportPending = true;
              e.requestProgramEditBuffer ("for bass reference capture", -1);
          },
          false, true,
          "REFRESH: received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh and bass reference capture and FX map capture"
          " and SysEx export.",
          syncPhaseIdle, 0, false, true, true, captures },

        { "a broken dump during the sync", syncWaits, true, true,
          "SYNC: received Program edit buffer, but the mapped controls could not be parsed.", syncPhaseComplete, 1, false, false, false, {} },

        { "a broken dump for a readback, a bass reference capture and an export",
          [] (MainComponent& e)
          {
              // The dump cannot be decoded, but two purposes can do without decoding: the capture
              // keeps raw data only and the export writes the bytes unchanged. The readback needs
              // values and can only report the failure.
              e.bassReferenceCaptureRequested = true;
              e.pendingSysExExport = { false, exportTarget (e).getFullPathName(), "A6 Program" };
              e.sysExExportPending = true;
              e.effectReadbackGeneration = 4;
              e.requestProgramEditBuffer ("to read", 2);
          },
          true, true, "SYNC: received Program edit buffer, but the mapped controls could not be parsed.", syncPhaseIdle, 0, false, false, false,
          { "setGenerationStatus BASS reference captured with raw data only. 1.00 idle error" },
          "Digital Effects readback received an A6 Program dump that could not be parsed.\n" },
    };

    for (const auto& c : cases)
    {
        editor = makeEditor();
        editor->midiInputMonitorFlag = true;
        // Bank 1 and 40 + 2 = 42 give the slot that the log shows as PRESET1 042 and that the
        // cache check below reads.
        editor->selectedBank = 1;
        editor->selectedProgramTens = 40;
        editor->selectedProgramUnits = 2;
        editor->clearProgramSysexCache();   // the environment saved by the case before holds one
        // The hold is judged by the deadline it set, not by the clock at the end: a loaded
        // machine may take longer than the hold itself to run a case.
        const auto caseStart = MonotonicClock::nowMilliseconds();
        // A file left by an earlier case would make its size look like an export of this one.
        exportTarget (*editor).deleteFile();
        c.pending (*editor);
        // Read now because the dump clears the flag, and the file and log checks after it still
        // need to know whether an export was asked for.
        const auto exportAsked = editor->sysExExportPending.load();
        takeLog();
            // Taking the messages also empties the recorder, so the final size of 0 covers only
            // what was sent after the dump came in.
            const auto sentBefore = host.take().size();
        const auto requested = editor->editBufferRequestPending.load();
        // The value is read and not assumed, because cases that change nothing are compared with
        // whatever this editor started with.
        const auto semitoneBefore = editor->findParameterControl ("osc1.semitone")->getRawValue();

        deliver (c.brokenDump ? broken : dump);
        const auto log = takeLog();

        EXPECT_TRUE (log.contains (juce::String (c.line))) << c.name << "\n" << log;

        if (c.readbackLine != nullptr)
        {
            EXPECT_TRUE (log.contains (c.readbackLine)) << c.name << "\n" << log;
        }

        // Every applied edit buffer shows its loop bytes and leaves a trace; a readback does not.
        const auto context = juce::String (c.line).startsWith ("REFRESH") ? "refresh" : "sync";
        // Compares presence with valuesApplied in both directions, so a line that appears when
        // nothing was applied fails just like a missing one.
        EXPECT_EQ (log.contains ("ENV LOOP MONITOR: A6 edit-buffer " + juce::String (context) + " PRESET1 042 Edit Buffer\n"), c.valuesApplied)
            << c.name;
        EXPECT_EQ (log.contains ("ENV LOOP TRACE: saved "), c.valuesApplied) << c.name;
        EXPECT_EQ (log.contains ("BASS INTAKE: saved reference \"Edit Buffer\""), c.calls.contains ("setGenerationStatus BASS reference captured. 1.00 idle normal"))
            << c.name;
        EXPECT_EQ (log.contains ("FX MAP: step 000 baseline\n"), c.calls.contains ("setGenerationStatus FX map capture saved. Next step ready. 1.00 idle normal"))
            << c.name;

        EXPECT_EQ (log.contains ("BASS INTAKE: Program edit buffer was saved, but mapped controls could not be parsed.\n"),
                   c.calls.contains ("setGenerationStatus BASS reference captured with raw data only. 1.00 idle error")) << c.name;

        // The Generation page status lines of the case: the last one stays on the page.
        juce::StringArray statuses;
        // Cuts the leading word off each entry. What remains still carries the trailing " 1.00
        // idle" and the kind of status, which the label check below takes apart.
        for (const auto& call : c.calls)
            if (call.startsWith ("setGenerationStatus "))
                statuses.add (call.fromFirstOccurrenceOf ("setGenerationStatus ", false, false));

        // An export gets the dump as it came, decodable or not.
        EXPECT_EQ (exportTarget (*editor).getSize(), exportAsked ? 2349 : 0) << c.name;
        EXPECT_EQ (log.contains ("Exported A6 Program file: " + exportTarget (*editor).getFullPathName() + " (2349 bytes)\n"), exportAsked) << c.name;

        if (! statuses.isEmpty())
        {
            // For example, "BASS reference captured. 1.00 idle normal" is split into the label
            // text "BASS reference captured." and the ending "normal", which selects the usual
            // background colour; the ending "error" selects the warning colour.
            const auto last = statuses[statuses.size() - 1];
            const auto error = last.endsWith (" error");
            EXPECT_EQ (editor->generatorStatusLabel.getText(), last.upToLastOccurrenceOf (" 1.00 idle", false, false)) << c.name;
            EXPECT_EQ (editor->generatorStatusLabel.findColour (juce::Label::backgroundColourId),
                       error ? juce::Colour (0xffe7a35a) : juce::Colour (getLcdPalette().activeBackground)) << c.name;
            EXPECT_FALSE (editor->generationBusy) << c.name;
        }

        // Every purpose is consumed by the first dump, whatever it held.
        EXPECT_FALSE (editor->editBufferRequestPending.load()) << c.name;
        EXPECT_EQ (editor->editBufferReadbackId.load(), -1) << c.name;
        EXPECT_FALSE (editor->bassReferenceCaptureRequested.load() || editor->fxMapCaptureRequested.load()
                      || editor->filterMapCaptureRequested.load()) << c.name;
        EXPECT_FALSE (editor->sysExExportPending.load()) << c.name;

        // A sync completes on a broken dump as well and counts it. Otherwise one undecodable
        // answer would leave it waiting for an edit buffer that had already come.
        EXPECT_EQ (editor->syncState.phase.load(), c.phase) << c.name;
        EXPECT_EQ (editor->syncState.syncEditBufferCount.load(), c.syncCount) << c.name;
        EXPECT_EQ (editor->syncState.waitingForEditBuffer.load(), c.syncStillWaits) << c.name;

        // What reaches the parameters is exactly what the dump decodes to; the slot keeps the dump.
        juce::MemoryBlock kept;
        EXPECT_EQ (editor->readProgramSysexCache (1, 42, kept), c.valuesApplied) << c.name;
        // findParameterInfo() returns a pointer into the parameter table, so the difference from
        // its start is the index. The controls are kept in the same order as the table, which
        // makes that index valid for both.
        const auto semitone = static_cast<size_t> (findParameterInfo ("osc1.semitone") - a6ParameterTable.data());

        if (c.valuesApplied)
        {
            EXPECT_EQ (kept, block (dump)) << c.name;
            EXPECT_EQ (editor->programNames[1][42], "Edit Buffer") << c.name << ": the slot takes the dump's name";
            EXPECT_EQ (editor->parameterControls[semitone]->getRawValue(), controlDisplayToRaw (a6ParameterTable[semitone], 7)) << c.name;

            // A map, so that a parameter which occurs more than once in the dump is expected with
            // its last value. Ids without table information are left out. Display values are
            // converted to raw ones first, and then every value is limited to the parameter's raw
            // range.
            std::map<juce::String, int> expected;
            for (const auto& entry : decoded.parameterValues)
                if (const auto* info = findParameterInfo (entry.parameterId))
                    expected[entry.parameterId] = juce::jlimit (static_cast<int> (info->rawMin), static_cast<int> (info->rawMax),
                                                                entry.isDisplayValue ? controlDisplayToRaw (*info, entry.value) : entry.value);

            for (const auto& [id, raw] : expected)
                EXPECT_EQ (editor->parameterControls[static_cast<size_t> (findParameterInfo (id) - a6ParameterTable.data())]->getRawValue(), raw)
                    << c.name << " " << id;

            // The dump carries EFFECTS page values for the queued-NRPN handler chain (whose steps
            // the incoming-chain tests follow one by one).
            int effectsValues = 0;
            // Counts the plain values from NRPN 3072 up to and including the last digital effect
            // value. This only proves that the dump carries such values; what the editor does with
            // them is not checked here.
            for (const auto& value : decoded.interfaceValues)
                if (value.kind == 0 && value.nrpn >= 3072 && value.nrpn <= lastDigitalEffectValueNrpn)
                    ++effectsValues;
            EXPECT_GT (effectsValues, 0) << c.name;
        }
        else
        {
            EXPECT_EQ (editor->parameterControls[semitone]->getRawValue(), semitoneBefore) << c.name;
        }

        // The deadline can reach this sum only if it was set after the case began, so the
        // comparison tells a new hold from none without depending on how long the case took.
        EXPECT_EQ (editor->incomingHoldUntilMs.load() >= caseStart + MainComponent::incomingHoldMilliseconds, c.held) << c.name;

        // Nothing goes back to the A6 but the request itself.
        EXPECT_EQ (sentBefore, requested ? 1u : 0u) << c.name;
        EXPECT_EQ (host.size(), 0u) << c.name;
    }
}

TEST_F (SysExResponses, AppliedRefreshSavesTheEnvironment)
{
    // The editor may have no current environment file, and saving then goes to the default one, so
    // the test has to watch whichever applies.
    const auto environment = editor->currentEnvironmentFile != juce::File() ? editor->currentEnvironmentFile
                                                                            : editor->getDefaultEnvironmentFile();
    // Removed first, so that finding the file later can only mean that the refresh saved it.
    environment.deleteFile();

    editor->requestProgramEditBuffer ("after test", -1);
    deliver (ProgramImageBuilder ("Saved").editBufferDump());
    // The save does not happen inside deliver(), so the message loop runs until the file appears,
    // for 2 seconds at most.
    pumpUntil ([&] { return environment.existsAsFile(); }, 2000);

    EXPECT_TRUE (environment.existsAsFile());
    EXPECT_TRUE (takeLog().contains ("Applied mapped OSC/ENV/LFO/S&H controls from Program edit-buffer sync.\n"));
}

//==============================================================================================
TEST_F (SysExResponses, EditBufferRequestSendsHoldsAndIsGivenUp)
{
    // NRPNs without a control queued before the request are dropped by it.
    for (const auto& message : { juce::MidiMessage::controllerEvent (1, 99, 39), juce::MidiMessage::controllerEvent (1, 98, 8),
                                 juce::MidiMessage::controllerEvent (1, 6, 0), juce::MidiMessage::controllerEvent (1, 38, 5) })
        editor->handleHostMidiMessage (message);
    {
        // The four controllers above spell NRPN 39 * 128 + 8 = 5000 with value 5. The queue has to
        // hold something at this point, or finding it empty after the request would prove nothing.
        const juce::ScopedLock lock (editor->incomingNrpnLock);
        ASSERT_FALSE (editor->incomingNrpnQueue.isEmpty());
    }

    editor->requestProgramEditBuffer ("after incoming bank/program selection", -1);

    const auto sent = host.take();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (hexBytes (sent[0]), hexBytes (editBufferRequestBytes));
    EXPECT_TRUE (editor->editBufferRequestPending.load());
    // The request holds incoming values in two ways: by this count of timer ticks and by the
    // pending request itself. The steps below let the first run out to see the second alone.
    EXPECT_EQ (editor->incomingHoldTicks.load(), 120);
    EXPECT_TRUE (editor->isIncomingNrpnHoldActive());
    {
        const juce::ScopedLock lock (editor->incomingNrpnLock);
        EXPECT_TRUE (editor->incomingNrpnQueue.isEmpty());
    }
    EXPECT_EQ (editor->statusLog.getText(), "Requested A6 Program edit buffer after incoming bank/program selection.\n");

    // Unanswered, the request holds incoming values until it is given up after 8000 ms.
    editor->statusLog.clear();
    // One tick more than the 120 of the hold, so from here on only the unanswered request can keep
    // the hold active.
    for (int tick = 0; tick < 121; ++tick)
        editor->timerCallback();
    // The test clock moves without waiting. At 7000 ms the limit of 8000 is not reached, so
    // request and hold must both survive this tick.
    MonotonicClock::advanceForTesting (7000);
    editor->timerCallback();
    EXPECT_TRUE (editor->editBufferRequestPending.load());
    EXPECT_TRUE (editor->isIncomingNrpnHoldActive());

    // Brings the total to at least 8000 ms, and the next tick gives the request up. The exact
    // comparison of the log also shows that none of the earlier ticks wrote anything.
    MonotonicClock::advanceForTesting (1000);
    editor->timerCallback();
    EXPECT_FALSE (editor->editBufferRequestPending.load());
    EXPECT_FALSE (editor->isIncomingNrpnHoldActive());
    EXPECT_EQ (editor->statusLog.getText(),
               "No A6 Program edit buffer arrived within 8000 ms of the request; incoming values are no longer held for it.\n");

    // A late answer then serves nothing.
    deliver (editBufferDump (neutralProgramImage ("Late")));
    pumpFor (20);
    // The dump would have given its name to the current slot if it had been applied, so the slot's
    // name tells whether it was.
    EXPECT_NE (editor->programNames[static_cast<size_t> (editor->selectedBank)][static_cast<size_t> (editor->getSelectedProgram())], "Late");

    // A readback request holds nothing and keeps its id.
    editor->requestProgramEditBuffer ("to read the selected Digital Effects parameters", 3);
    // The earlier hold has run out by now, so a count above 0 could only come from this request. A
    // readback changes no controls from the dump and has no reason to keep incoming values back.
    EXPECT_EQ (editor->incomingHoldTicks.load(), 0);
    EXPECT_FALSE (editor->incomingHoldUntilMs.load() > MonotonicClock::nowMilliseconds());
    EXPECT_EQ (editor->editBufferReadbackId.load(), 3);
    EXPECT_EQ (host.take().size(), 1u);

    // Without an output it only reports.
    MainComponent unconnected { true, {}, false, {} };
    clearStartupLog (unconnected);
    unconnected.statusLog.clear();
    // Set beforehand so that the later -1 shows the failed request clearing the id, and not merely
    // leaving it unset.
    unconnected.editBufferReadbackId = 5;
    unconnected.requestProgramEditBuffer ("for SysEx export", 5);
    EXPECT_FALSE (unconnected.editBufferRequestPending.load());
    EXPECT_EQ (unconnected.editBufferReadbackId.load(), -1);
    EXPECT_EQ (unconnected.incomingHoldTicks.load(), 0);
    EXPECT_EQ (unconnected.statusLog.getText(), "No MIDI output is open. Cannot refresh the current A6 Program edit buffer.\n");
}

//==============================================================================================
TEST_F (SysExResponses, CurrentMixRead)
{
    // Bytes 2 to 5 receive the start of the name, which the status label must later show in quotes
    // as Live.
    auto image = neutralMixImage();
    for (const auto& [offset, value] : { std::pair { 2, 'L' }, std::pair { 3, 'i' }, std::pair { 4, 'v' }, std::pair { 5, 'e' } })
        image[static_cast<size_t> (offset)] = static_cast<juce::uint8> (value);
    // The enable byte of channel 1 is at offset 40 and each channel takes 48 bytes, so channel 4
    // has its own at 40 + 48 * 3 = 184.
    image[40] = 1;             // channel 1 enabled
    image[40 + 48 * 3] = 1;    // channel 4 enabled

    // Not asked for: declined.
    editor->midiInputMonitorFlag = true;
    // No Mix read is pending, so even a well-formed Mix dump is only logged by the monitor.
    deliver (mixEditBufferDump (image));
    EXPECT_TRUE (takeLog().contains ("SYNC: received SysEx bytes=1179 A6=yes opcode=0x06 sub=0x00"));

    // Asked for: kept as the current Mix and shown; a waiting Save Mix goes on.
    editor->selectedBank = 3;
    editor->selectedProgramTens = 0;
    editor->selectedProgramUnits = 7;
    // The editor owns the launcher after the reset on the next line; this plain pointer only looks
    // at it and stays valid as long as the editor and its launcher are not replaced.
    auto* dialogs = new FakeFileChooserLauncher();
    editor->fileChooserLauncher.reset (dialogs);
    const auto takeSaveDialog = [dialogs]
    {
        // isOpen() is asked first, so that back() is not called on an empty list of requests.
        // Dismissing the dialog afterwards lets the next step start with none open.
        const auto opened = dialogs->isOpen() && dialogs->requests.back().title == "Save Mix";
        dialogs->dismiss();
        return opened;
    };
    // Bank 3 and number 7 are the selection made above, so the save may go on once the Mix
    // arrives.
    editor->pendingSaveMix = { true, 3, 7 };
    editor->mixReadRequest.mixBank = 3;
    editor->mixReadRequest.mixNumber = 7;
    // Set after the bank and number, so the read is complete by the time it counts as pending. The
    // later steps set only this flag and reuse the bank and number from here.
    editor->mixReadRequest.pending = true;
    deliver (mixEditBufferDump (image));
    EXPECT_FALSE (editor->mixReadRequest.pending.load());
    auto log = takeLog();

    // The image is kept together with the bank and number of the read, which says where it
    // belongs.
    EXPECT_EQ (editor->keptMixImage.bytes, image);
    EXPECT_EQ (editor->keptMixImage.bank, 3);
    EXPECT_EQ (editor->keptMixImage.program, 7);
    const auto& overlay = editor->mixSettingsOverlay;
    EXPECT_TRUE (overlay.statusLabel.getText().startsWith (juce::String (juce::CharPointer_UTF8 ("CURRENT MIX \xe2\x80\x9cLive\xe2\x80\x9d LOADED  "))));
    juce::String enabledRows;
    // Only rows 0 to 7 are read. Channels 1 and 4 were enabled, so the string has its ones in the
    // first and fourth place.
    for (int row = 0; row < 8; ++row)
        enabledRows << (editor->mixSettingsOverlay.getRow (row).enableButton.getToggleState() ? "1" : "0");
    EXPECT_EQ (enabledRows, "10010000");
    EXPECT_TRUE (takeSaveDialog());
    EXPECT_TRUE (log.contains ("Mix Settings: read and cached all 16 channels from the current A6 Mix.\n"));
    EXPECT_FALSE (editor->pendingSaveMix.waiting);

    // A broken answer: reported, and a waiting Save Mix continues as an editor-only snapshot.
    editor->pendingSaveMix = { true, 3, 7 };
    editor->mixReadRequest.pending = true;
    deliver (breakDump (mixEditBufferDump (neutralMixImage()), BrokenDump::truncated));
    log = takeLog();
    EXPECT_TRUE (overlay.statusLabel.getText().startsWith ("THE A6 MIX RESPONSE COULD NOT BE READ.  "));
    // With no decoded channels there is nothing to edit, so the overlay is locked, although the
    // image of the earlier read is still kept.
    EXPECT_FALSE (overlay.isEditable());
    EXPECT_TRUE (takeSaveDialog());
    EXPECT_TRUE (log.contains ("Mix Settings: received an A6 Mix edit buffer, but all 16 channels could not be decoded.\n"
                               "The current A6 Mix payload was unavailable. Continuing with an editor-only .a6m snapshot.\n"));
    // The failed read must not disturb the Mix that was read before it.
    EXPECT_EQ (editor->keptMixImage.bytes, image);

    // The selection moved while the Mix was read: the save is cancelled.
    editor->pendingSaveMix = { true, 3, 8 };
    editor->mixReadRequest.pending = true;
    deliver (mixEditBufferDump (image));
    log = takeLog();
    EXPECT_FALSE (dialogs->isOpen());
    EXPECT_TRUE (log.contains ("Save Mix cancelled because the selected Mix changed while its data was being read.\n"));

    // A Mix read filed under a Program bank cannot be kept.
    editor->mixReadRequest.mixBank = 0;
    editor->mixReadRequest.pending = true;
    deliver (mixEditBufferDump (neutralMixImage()));
    EXPECT_TRUE (takeLog().contains ("Mix Settings: received an A6 Mix edit buffer, but all 16 channels could not be decoded.\n"));
    EXPECT_EQ (editor->keptMixImage.bytes, image);
}

//==============================================================================================
// The simulated A6 over the in-memory cable: a Program Sync's requests answered out of order,
// late, broken or not at all.
TEST_F (SysExResponses, SimulatedA6AnswersOutOfOrderLateBrokenOrNotAtAll)
{
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));
    SimulatedA6 a6 (backend.senderFrom ("in-a6"));
    backend.connect (&a6, "out-a6");
    const PortsClosedAtEnd closedAtEnd { *editor, backend };
    // The Program channel comes first and the Mix channel second, as the checks after the first
    // sync show.
    a6.setMidiChannels (3, 4);
    a6.setBankSelectType (2);
    // The first two values are the Program bank and number that the Global dump reports, and both
    // are expected in the queue after a sync.
    a6.setLastSelection (2, 77, 1, 9);
    a6.editBuffer = ProgramImageBuilder ("From The A6").word (958, -3).image();

    ASSERT_TRUE (openFirstA6Ports (*editor));

    const auto semitone = static_cast<size_t> (findParameterInfo ("osc1.semitone") - a6ParameterTable.data());

    // Starts a sync by hand. All flags are set before the first request is sent, because answers
    // arrive on another thread. The count goes back to 0, so each run can be judged alone.
    const auto startSync = [&]
    {
        editor->syncState.waitingForGlobal = true;
        editor->syncState.waitingForEditBuffer = true;
        editor->syncState.programModeAsserted = true;
        editor->syncState.phase = syncPhaseWaitingForGlobal;
        editor->syncState.syncEditBufferCount = 0;

        // Three messages: the PROGRAM-mode select, the Global request and the edit-buffer request.
        // Only the last two are answered, which is why two held answers are expected later.
        for (const auto& request : { Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 }, Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 },
                                     editBufferRequestBytes })
            editor->sendMidiToA6 (toMidi (request));
    };

    // In order: Global first (phase 2), then the edit buffer (phase 5).
    startSync();
    backend.waitUntilDelivered();
    EXPECT_EQ (a6.mode(), 0);
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseComplete);
    EXPECT_EQ (editor->a6GlobalState.programChannel.load(), 3);
    EXPECT_EQ (editor->a6GlobalState.mixChannel.load(), 4);
    EXPECT_EQ (editor->a6GlobalState.bankSelectType.load(), 2);
    EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).bank, 2);
    EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).program, 77);
    // The sync state changes on the delivery thread, but the controls change only when the message
    // loop runs, so this check has to pump. It uses ASSERT because the steps below rely on a first
    // edit buffer having been applied.
    ASSERT_TRUE (pumpUntil ([&] { return editor->parameterControls[semitone]->getRawValue() == controlDisplayToRaw (a6ParameterTable[semitone], -3); },
                            2000));

    // Out of order: the edit buffer first completes the sync at once; the Global dump that
    // follows still carries the mark and queues the selection, but moves no phase.
    editor->queuedHardwareSelection.clear();
    a6.holdAnswers = true;
    startSync();
    // Confirms that both answers are really being held, so the release below decides their order.
    EXPECT_EQ (a6.heldAnswerCount(), 2u);
    // The argument true reverses the order: the edit buffer, requested last, is delivered before
    // the Global dump.
    a6.releaseHeldAnswers (true);
    backend.waitUntilDelivered();
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseComplete);
    // Started from 0, so exactly one edit buffer was counted for this sync. The Global dump that
    // came after it must not reopen the sync or change its phase.
    EXPECT_EQ (editor->syncState.syncEditBufferCount.load(), 1);
    EXPECT_EQ (editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).program, 77);

    // Silent: the sync keeps waiting (its driver times it out); nothing arrives.
    a6.holdAnswers = false;
    a6.silent = true;
    // Both waits are set and neither is met, so the phase must stay exactly as the start of the
    // sync left it.
    startSync();
    backend.waitUntilDelivered();
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseWaitingForGlobal);
    EXPECT_TRUE (editor->syncState.waitingForEditBuffer.load());

    // Broken: the edit buffer does not decode, the sync still completes, nothing is applied.
    a6.silent = false;
    a6.brokenDumps = BrokenDump::truncated;
    // Lets work posted by the earlier steps finish before the slot is read, so that it cannot be
    // mistaken for the effect of the broken dump.
    pumpFor (50);
    // An applied edit buffer becomes the current slot's dump: the probe of whether one was applied.
    const auto currentSlotDump = [&]
    {
        // Stays empty if the slot has no dump, so two reads of an empty slot also compare as
        // equal.
        juce::MemoryBlock cached;
        editor->readProgramSysexCache (editor->selectedBank, editor->getSelectedProgram(), cached);
        return cached;
    };
    const auto appliedBefore = currentSlotDump();
    startSync();
    backend.waitUntilDelivered();
    // An apply would be posted to the message loop, so the loop has to run before the absence of
    // one means anything.
    pumpFor (50);
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseComplete);
    EXPECT_EQ (currentSlotDump(), appliedBefore);

    // Late: an answered refresh after its request was given up is declined.
    a6.brokenDumps = BrokenDump::none;
    a6.holdAnswers = true;
    // The A6 has taken the request but holds its answer, so the editor sees the same as with an A6
    // that does not reply.
    editor->requestProgramEditBuffer ("after test", -1);
    MonotonicClock::advanceForTesting (8000);
    editor->timerCallback();
    // Checked before the answer is released: if the request were still pending, the dump would be
    // a normal answer and the step would not test a late one.
    ASSERT_FALSE (editor->editBufferRequestPending.load());
    a6.releaseHeldAnswers();
    backend.waitUntilDelivered();
    // Gives anything the late answer might have posted the time to run before the slot is
    // compared.
    pumpFor (50);
    EXPECT_EQ (currentSlotDump(), appliedBefore);
}
