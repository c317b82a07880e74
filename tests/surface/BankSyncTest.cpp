// Bank Sync and System Sync: their preconditions and confirmations, the bank requests, the
// progress, the environment backup before a System Sync, the pause between banks, CANCEL in
// every job, a receive that stops receiving, and a sync refused while another runs.
#include "SyncFixture.h"

#include "support/ScopedReadOnlyFolder.h"

using namespace orvane::test;

namespace
{
// Drives an editor through whole sync jobs without an A6. A test gives a command, answers the
// alert by its button value, feeds Program dumps with a6SendsBank, then moves the clock with
// advance and lets the editor act with tick. Results are read back from the bytes sent (host.hex),
// the log, the overlay and the editor's sync state. The order matters: time that has passed shows
// its effect at a later tick, and newLog returns just the lines added since it was last called, so
// a bare call discards the setup's lines.
class BankSync : public SyncFixture
{
public:
    /** The Bank Sync command answered with START BANK SYNC. */
    void startConfirmedBankSync()
    {
        // startBankSync merely opens the question here; the request goes out when button value 1
        // is answered. Value 0 is CANCEL, as the button lists checked in
        // PreconditionsAndConfirmations show.
        editor->startBankSync();
        answerAlert (1);
    }

    /** The System Sync command answered with START SYSTEM SYNC. */
    void startConfirmedSystemSync()
    {
        // System Sync has separate entry points: confirmSystemSync asks the question, while
        // startSystemSync begins without asking. Bank Sync asks in startBankSync itself.
        editor->confirmSystemSync();
        answerAlert (1);
    }

    /** Completes the System Sync bank now being received and lets its pause pass. */
    void completeSystemSyncBank (int bank)
    {
        // Usable for banks 0 and 1, because after bank 2 no further request follows and the final
        // assertion would fail. The first tick finishes the bank and begins the 350 ms pause; 360
        // ms is just beyond it, so the second tick sends the next request. A failed ASSERT leaves
        // this helper, not the test that called it.
        a6SendsBank (bank, 0, 127);
        tick();
        advance (360);
        tick();
        ASSERT_TRUE (host.hex().contains (bankRequest (bank + 1)));
    }

    // True when the cache holds a dump for the slot. The dump itself is dropped, so the bytes are
    // not compared.
    bool cached (int bank, int program)
    {
        juce::MemoryBlock dump;
        return editor->readProgramSysexCache (bank, program, dump);
    }

    // Counts the Programs the running receive has marked as arrived. The lock is held for the
    // whole count, so code that takes the same lock cannot change the flags halfway through. Zero
    // means no received Program is left over.
    int receivedFlags()
    {
        const juce::ScopedLock lock (editor->programCacheLock);
        int count = 0;
        for (auto flag : editor->receivedProgramDumps.received)
            count += flag ? 1 : 0;
        return count;
    }
};
} // namespace

//==============================================================================================
TEST_F (BankSync, PreconditionsAndConfirmations)
{
    // Without an output each command only says so.
    makeEditor (false);
    editor->startBankSync();
    editor->confirmSystemSync();
    // Called directly, past the question, to show that the start step checks the output for
    // itself. That is why the System Sync line appears twice in the expected log.
    editor->startSystemSync();
    EXPECT_EQ (newLog(), "No MIDI output is open. Open the A6 MIDI output before starting Bank Sync.\n"
                         "No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n"
                         "No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n");
    EXPECT_EQ (editor->alertOverlay, nullptr);
    EXPECT_FALSE (overlayShown());

    // A Mix bank cannot be read by a Bank Sync.
    makeEditor (true);
    // Banks 0 to 2 are USER, PRESET1 and PRESET2; 3 is the first number beyond them.
    editor->selectedBank = 3;
    editor->startBankSync();
    EXPECT_EQ (alertTitle(), "Bank Sync");
    EXPECT_EQ (alertMessage(), "Bank Sync reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.");
    EXPECT_EQ (alertButtons(), juce::StringArray ("OK=0"));
    EXPECT_EQ (newLog(), "Bank Sync reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.\n");
    answerAlert (0);

    // The confirmations and their CANCEL.
    editor->selectedBank = 1;
    editor->startBankSync();
    EXPECT_EQ (alertTitle(), "Bank Sync");
    EXPECT_EQ (alertMessage(), "Bank Sync will read all 128 Programs from the currently selected A6 Program bank. "
                               "This may take a minute or two.");
    EXPECT_EQ (alertButtons(), juce::StringArray ({ "START BANK SYNC=1", "CANCEL=0" }));
    answerAlert (0);
    EXPECT_EQ (newLog(), "Bank Sync cancelled.\n");

    editor->confirmSystemSync();
    EXPECT_EQ (alertTitle(), "System Sync");
    EXPECT_EQ (alertMessage(), "System Sync will read every Program in USER, PRESET1, and PRESET2 from the A6 into the editor "
                               "library. This may take several minutes.");
    EXPECT_EQ (alertButtons(), juce::StringArray ({ "START SYSTEM SYNC=1", "CANCEL=0" }));
    answerAlert (0);
    EXPECT_EQ (newLog(), "System Sync cancelled.\n");

    // The selection changed to a Mix bank while the question was open: checked again.
    editor->startBankSync();
    // The selection moves under an open question that was asked for bank 1. Answering START must
    // look at the bank again: the reply is the Mix bank message instead of a request for bank 4.
    editor->selectedBank = 4;
    answerAlert (1);
    EXPECT_EQ (alertMessage(), "Bank Sync reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.");

    EXPECT_TRUE (host.hex().isEmpty()) << "nothing asked of the A6";
    EXPECT_FALSE (overlayShown());
}

TEST_F (BankSync, BankSyncRequestsTheSelectedBankAndCountsItsPrograms)
{
    // Bank 1 rather than 0, so that the bank number is visible in the request: the byte before F7
    // is 01.
    editor->selectedBank = 1;
    startConfirmedBankSync();

    EXPECT_EQ (host.hex(), juce::StringArray (bankRequest (1)));
    EXPECT_EQ (newLog(), "BANK SYNC: requested A6 Program bank 1: F0 00 00 0E 1D 0A 01 F7\n\n");
    EXPECT_TRUE (overlayShown());
    EXPECT_EQ (overlayMessage(), "Receiving current Program bank: 0 of 128 patches...");
    EXPECT_TRUE (cancelShown());

    // Another bank's dump and a repeat do not count.
    a6SendsBank (1, 0, 63);
    // Of the 66 dumps sent so far, 64 are distinct slots of bank 1, one belongs to bank 0 and one
    // repeats slot 5. Progress is therefore 64 / 128 = 0.5.
    a6SendsBank (0, 70, 70);
    a6SendsBank (1, 5, 5);
    tick();
    EXPECT_DOUBLE_EQ (overlayProgress(), 0.5);
    EXPECT_EQ (overlayMessage(), "Receiving current Program bank: 64 of 128 patches...");

    a6SendsBank (1, 64, 127);
    // The last dump completes the phase on arrival, before the test ticks. Writing the captures,
    // comparing names and changing the overlay are checked after the tick that follows.
    EXPECT_EQ (editor->syncState.phase.load(), syncPhaseComplete);
    tick();

    // The captures, the comparison with the environment; then "Sync complete.".
    EXPECT_TRUE (editor->getLatestProgramBankDirectory (1).getChildFile ("manifest.json").existsAsFile());
    EXPECT_EQ (alertTitle(), "A6 Environment Differences") << "the received names are compared with the loaded ones";
    EXPECT_DOUBLE_EQ (overlayProgress(), 1.0);
    EXPECT_EQ (overlayMessage(), "Sync complete.");
    EXPECT_FALSE (cancelShown());
    EXPECT_TRUE (newLog().contains ("BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded environment.\n\n"));
    EXPECT_TRUE (cached (1, 127));
    // The foreign dump was not merely left out of the count: it did not enter the program cache
    // either.
    EXPECT_FALSE (cached (0, 70));

    // A completed sync hides its overlay after 700 ms. One that timed out or was stopped keeps its
    // message for 1500 ms, as later tests expect.
    expectHideAt (tickSchedulingHide(), 700);
    EXPECT_EQ (host.hex().size(), 1);
}

TEST_F (BankSync, BankRequestRange)
{
    struct Case
    {
        int bank;
        const char* request;   ///< empty: nothing sent, nothing logged
    };

    // The bank number is sent as one byte: 10 becomes 0A and 15 becomes 0F. 15 is the highest bank
    // accepted, so 16 and -1 check both sides of the range.
    const Case cases[] { { 10, "F0 00 00 0E 1D 0A 0A F7" }, { 15, "F0 00 00 0E 1D 0A 0F F7" }, { 16, "" }, { -1, "" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bank);
        makeEditor (true);
        // Goes straight to the receive step, because the Bank Sync command turns away Mix banks
        // before it gets this far. The range accepted here is wider than the three banks the
        // command offers.
        editor->startBankReceive (c.bank, bankReceiveBankSync);

        if (juce::String (c.request).isEmpty())
        {
            EXPECT_TRUE (host.hex().isEmpty());
            EXPECT_EQ (newLog(), "");
            EXPECT_FALSE (editor->syncState.bankReceiveActive.load());
            // A refused request must leave no trace of a job: nothing active, and the bank still
            // at -1, its value for no bank.
            EXPECT_EQ (editor->syncState.receiveBank.load(), -1);
            EXPECT_FALSE (overlayShown());
        }
        else
        {
            EXPECT_EQ (host.hex(), juce::StringArray (c.request));
            EXPECT_EQ (newLog(), "BANK SYNC: requested A6 Program bank " + juce::String (c.bank) + ": " + c.request + "\n\n");
        }
    }
}

//==============================================================================================
TEST_F (BankSync, SystemSyncBacksUpThenReadsThreeBanksWithPauses)
{
    const auto environments = editor->getDefaultEnvironmentFile().getParentDirectory();
    startConfirmedSystemSync();

    // Looked for before any tick, so the backup must already be on disk when the START answer
    // returns. The log order checked next puts it ahead of the first request.
    const auto backups = environments.findChildFiles (juce::File::findFiles, false, "Before A6 Sync *.a6x");
    ASSERT_EQ (backups.size(), 1);
    EXPECT_EQ (newLog(), "SYSTEM SYNC: saved current environment backup before syncing: " + backups[0].getFullPathName() + "\n"
                         "SYSTEM SYNC: starting A6 Program bank sync for USER, PRESET1, and PRESET2.\n"
                         "SYSTEM SYNC: requested A6 Program bank 0: F0 00 00 0E 1D 0A 00 F7\n\n");
    EXPECT_EQ (host.hex(), juce::StringArray (bankRequest (0)));
    EXPECT_EQ (overlayMessage(), "System Sync: 0 of 128 patches...");
    EXPECT_TRUE (cancelShown());

    tick();
    // The text shown at the start names no bank; the first tick replaces it with the position
    // among the three banks.
    EXPECT_EQ (overlayMessage(), "System Sync 1 of 3: USER 0 of 128 patches...");

    for (int bank = 0; bank < 3; ++bank)
    {
        SCOPED_TRACE (bank);
        a6SendsBank (bank, 0, 31);
        tick();
        // Each bank fills a third of the bar. Programs 0 to 31 are 32 of 128, or 0.25 of a bank,
        // so bank 1 stands at 1.25 / 3, about 0.417.
        EXPECT_NEAR (overlayProgress(), (bank + 0.25) / 3.0, 1.0e-9);

        a6SendsBank (bank, 32, 127);
        tick();

        // The bank's captures are written before its result is stored.
        EXPECT_TRUE (editor->getLatestProgramBankDirectory (bank).getChildFile ("manifest.json").existsAsFile());

        if (bank < 2)
        {
            const juce::String next (factoryBankIds[static_cast<size_t> (bank + 1)]);
            // Kept in a variable because reading the log consumes it, and several expectations
            // need the same text.
            const auto log = newLog();
            EXPECT_LT (log.indexOf ("SYNC CAPTURE: saved raw and unpacked Program dumps for " + juce::String (factoryBankIds[static_cast<size_t> (bank)])),
                       log.indexOf ("SYSTEM SYNC: received all 128 Program dumps for "));
            EXPECT_TRUE (log.contains ("SYSTEM SYNC: received all 128 Program dumps for " + juce::String (factoryBankIds[static_cast<size_t> (bank)]) + ".\n\n"));
            EXPECT_TRUE (log.contains ("SYSTEM SYNC: requesting next Program bank: " + next + ".\n"));

            // The pause: the overlay already names the next bank, its request waits 350 ms.
            EXPECT_EQ (overlayMessage(), "System Sync " + juce::String (bank + 2) + " of 3: " + next + " 128 of 128 patches...");
            // During the pause the count still reads 128 of 128 although the next bank is named,
            // and a bank's share stops at 0.99. After bank 0 that gives 1.99 / 3, about 0.663.
            // After bank 1 it would be 2.99 / 3, about 0.997, which the overall limit cuts to
            // 0.99.
            EXPECT_NEAR (overlayProgress(), juce::jmin (0.99, (bank + 1 + 0.99) / 3.0), 1.0e-9);
            EXPECT_EQ (host.hex().size(), bank + 1);

            // 349 ms and then 1 ms more tests the edge exactly: nothing may be sent before 350 ms,
            // and the request must go out at 350 ms, not a tick later.
            advance (349);
            tick();
            EXPECT_EQ (host.hex().size(), bank + 1) << "still in the pause";
            advance (1);
            tick();
            EXPECT_EQ (host.hex()[bank + 1], bankRequest (bank + 1)) << "350 ms after the bank";
            EXPECT_TRUE (newLog().contains ("SYSTEM SYNC: requested A6 Program bank " + juce::String (bank + 1)));
        }
    }

    // The loop does not read the log for bank 2, so this holds everything written since bank 1's
    // pause ended, including the closing line.
    const auto lastBankLog = newLog();
    EXPECT_TRUE (lastBankLog.contains ("SYSTEM SYNC: complete. Synced USER, PRESET1, and PRESET2 Program banks from the A6.\n\n"));
    tick();
    EXPECT_EQ (overlayMessage(), "Sync complete.");
    EXPECT_DOUBLE_EQ (overlayProgress(), 1.0);
    EXPECT_FALSE (editor->syncState.systemSyncActive.load());

    // Each bank's result is stored once; no second backup.
    for (int bank = 0; bank <= 2; ++bank)
        EXPECT_EQ (editor->programNames[static_cast<size_t> (bank)][127], programName (bank, 127));

    EXPECT_TRUE (lastBankLog.contains ("SYNC: updated 128 names in PRESET2 and saved the current environment.\n\n"));
    EXPECT_EQ (editor->getLibraryRootDirectory().getChildFile ("Banks").findChildFiles (juce::File::findFiles, false, "*.a6b").size(), 3);
    const auto lastCapture = lastBankLog.indexOf ("SYNC CAPTURE: saved raw and unpacked Program dumps for PRESET2.\n");
    // The position is the starting point of the next search, so the test stops here if the line is
    // missing. Starting there finds a cached USER 000 line written after PRESET2 was captured, not
    // an earlier one.
    ASSERT_GE (lastCapture, 0);
    EXPECT_GT (lastBankLog.indexOf (lastCapture, "ENV LOOP MONITOR: cached Program dump USER 000 B0 Prog 0\n"), lastCapture)
        << "the editor shows the current slot's newly stored Program\n" << lastBankLog;
    EXPECT_EQ (host.hex(), juce::StringArray (bankRequest (0), bankRequest (1), bankRequest (2)));

    for (int bank = 0; bank < 3; ++bank)
        for (int program = 0; program < 128; ++program)
            EXPECT_TRUE (cached (bank, program)) << bank << " " << program;

    expectHideAt (tickSchedulingHide(), 700);
}

TEST_F (BankSync, NoBackupNoSystemSync)
{
    const auto environments = editor->getDefaultEnvironmentFile().getParentDirectory();
    ASSERT_TRUE (environments.isDirectory());
    // The question is opened while the folder is still writable; just the answer, which triggers
    // the backup, runs inside the read-only scope. The scope ends before the checks, so the folder
    // is released again for the rest of the test.
    editor->confirmSystemSync();

    {
        ScopedReadOnlyFolder readOnly (environments);

        // Where writing remains possible despite the read-only setting, the backup would succeed
        // and a real sync would start, so the test has nothing to check.
        if (! readOnly.isEffective())
            GTEST_SKIP() << "the folder cannot be made read-only here";

        answerAlert (1);
    }

    EXPECT_EQ (alertTitle(), "System Sync");
    EXPECT_EQ (alertMessage(), "System Sync could not save a local environment backup, so it was cancelled.");
    EXPECT_EQ (alertButtons(), juce::StringArray ("OK=0"));
    EXPECT_EQ (newLog(), "System Sync could not save a local environment backup, so it was cancelled.\n");
    EXPECT_TRUE (host.hex().isEmpty());
    EXPECT_FALSE (editor->syncState.systemSyncActive.load());
    EXPECT_FALSE (editor->syncState.syncActive.load());
    EXPECT_FALSE (overlayShown());
}

//==============================================================================================
TEST_F (BankSync, CancelTable)
{
    struct Case
    {
        const char* name;
        std::function<void (BankSync&)> run;    ///< brings the job to the point of the cancel
        juce::String cancelLine;
        Bytes lateAnswer;
        int lateBank, lateProgram;               ///< the slot the late dump would fill, or -1
    };

    // Builds the dump the A6 would still deliver after the cancel. Each case below aims it at the
    // slot the job was waiting for next: after Programs 0 to 36 that is 37, and in the pause after
    // USER it is Program 0 of PRESET1.
    const auto lateDump = [] (int bank, int program) { return storedProgramDump (neutralProgramImage ("Late"), bank, program); };

    const Case cases[] {
        { "Program Sync waiting for the Global dump",
          [] (BankSync& t) { t.editor->startProgramSync(); t.tick(); },
          "PROGRAM SYNC: cancelled by user. Late A6 responses will be ignored.\n\n", globalAnswer (1, 6, 0, 0, 3), -1, -1 },
        { "Bank Sync after 37 Programs",
          [] (BankSync& t) { t.startConfirmedBankSync(); t.a6SendsBank (0, 0, 36); t.tick(); },
          "BANK SYNC: cancelled by user after receiving 37 of 128 Programs in the current bank. Late A6 responses will be ignored.\n\n",
          lateDump (0, 37), 0, 37 },
        { "System Sync in PRESET1 after 10 Programs",
          [] (BankSync& t) { t.startConfirmedSystemSync(); t.completeSystemSyncBank (0); t.a6SendsBank (1, 0, 9); t.tick(); },
          "SYSTEM SYNC: cancelled by user after receiving 10 of 128 Programs in the current bank. Late A6 responses will be ignored.\n\n",
          lateDump (1, 10), 1, 10 },
        { "System Sync in the pause after USER",
          [] (BankSync& t) { t.startConfirmedSystemSync(); t.a6SendsBank (0, 0, 127); t.tick(); },
          "SYSTEM SYNC: cancelled by user after receiving 128 of 128 Programs in the current bank. Late A6 responses will be ignored.\n\n",
          lateDump (1, 0), 1, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        makeEditor (true);
        c.run (*this);
        ASSERT_TRUE (overlayShown());
        ASSERT_TRUE (cancelShown());

        // Taken after the job has been set up, so the later comparison fails if the cancel, the
        // late answer or the passing time sends anything more.
        const auto sentBefore = host.hex();
        newLog();

        editor->syncOverlay.cancelButton.onClick();

        EXPECT_EQ (newLog(), c.cancelLine);
        EXPECT_FALSE (overlayShown());
        EXPECT_FALSE (cancelShown());
        EXPECT_FALSE (editor->syncState.syncActive.load());
        EXPECT_FALSE (editor->syncState.bankReceiveActive.load());
        EXPECT_FALSE (editor->syncState.systemSyncActive.load());
        EXPECT_EQ (editor->syncState.phase.load(), syncPhaseIdle);
        EXPECT_EQ (editor->syncState.job.load(), bankReceiveNone);
        EXPECT_EQ (editor->syncState.receivedCount.load(), 0);
        EXPECT_EQ (receivedFlags(), 0) << "the received Programs are gone";

        // A late answer and the rest of the pause change nothing and ask nothing.
        a6Sends (c.lateAnswer);
        // 600 ms outlasts the 350 ms pause. A next-bank request still pending from the cancelled
        // System Sync would go out in these ticks.
        advance (600);
        tick (3);

        EXPECT_EQ (receivedFlags(), 0);
        EXPECT_EQ (editor->syncState.receivedCount.load(), 0);
        // The Global answer fills no Program slot and carries -1, so for that case the cache is
        // not consulted.
        EXPECT_FALSE (c.lateBank >= 0 && cached (c.lateBank, c.lateProgram));
        EXPECT_EQ (queuedProgram(), -1);
        EXPECT_EQ (host.hex(), sentBefore);
        EXPECT_FALSE (overlayShown());
        EXPECT_FALSE (alertTitle().startsWith ("A6 Environment")) << "nothing is compared with the environment";
    }
}

TEST_F (BankSync, TagHashJobCannotBeCancelledFromTheOverlay)
{
    editor->startBankReceive (2, bankReceiveTagHashExport);

    EXPECT_EQ (newLog(), "TAG HASH EXPORT: requested A6 Program bank 2: F0 00 00 0E 1D 0A 02 F7\n\n");
    EXPECT_EQ (overlayMessage(), "Creating tag hash file: 0 of 128 Programs...");
    EXPECT_FALSE (cancelShown());
    // The overlay reports Escape as not handled. Calling cancelPressed directly then checks that
    // the refusal does not rest on the hidden button alone: the receive must still be active
    // afterwards.
    EXPECT_FALSE (editor->syncOverlay.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    editor->syncOverlay.cancelPressed();

    EXPECT_TRUE (editor->syncState.bankReceiveActive.load());
    EXPECT_EQ (newLog(), "");

    // It gives its banks up on its own clock, not the Bank Sync's.
    advance (20000);
    tick (2);
    // 20 seconds of silence is well past the 12 seconds after which a Bank Sync gives up, yet this
    // job keeps its receive and its overlay.
    EXPECT_TRUE (editor->syncState.bankReceiveActive.load());
    EXPECT_TRUE (overlayShown());
}

//==============================================================================================
TEST_F (BankSync, AReceiveThatStopsReceivingTimesOut)
{
    struct Case
    {
        const char* name;
        bool systemSync;
        // How many Programs arrive before the silence. 127 leaves one slot, Program 127, unfilled;
        // 0 means the bank was requested but nothing came.
        int receivedBeforeStall;
        juce::String logLine, overlayText;
    };

    const Case cases[] {
        { "Bank Sync loses a dump", false, 127,
          "BANK SYNC: timed out after receiving 127 of 128 Programs in the current bank; no Program dump arrived for 12 seconds. "
          "Late A6 responses will be ignored.\n\n",
          "Bank Sync timed out after 127 of 128 patches." },
        { "System Sync gets nothing for PRESET1", true, 0,
          "SYSTEM SYNC: timed out after receiving 0 of 128 Programs from PRESET1; no Program dump arrived for 12 seconds. "
          "Banks synced before it stay stored. Late A6 responses will be ignored.\n\n",
          "System Sync timed out in PRESET1 after 0 of 128 patches." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        makeEditor (true);
        const auto bank = c.systemSync ? 1 : 0;

        if (c.systemSync)
        {
            startConfirmedSystemSync();
            completeSystemSyncBank (0);
        }
        else
        {
            startConfirmedBankSync();
        }

        tick();

        // A slow A6 that keeps sending never times out.
        for (int program = 0; program < c.receivedBeforeStall; ++program)
        {
            // Gaps of 11 seconds fall before Programs 0, 40, 80 and 120. Together they make 44
            // seconds, far over the 12 second limit, so the receive survives only if arriving
            // dumps restart the wait.
            if (program % 40 == 0)
                advance (11000);

            a6SendsBank (bank, program, program);
            tick();
        }

        ASSERT_TRUE (editor->syncState.syncActive.load());
        newLog();

        // The limit must be exceeded, not just reached: at 12000 ms the job is still active, and 1
        // ms more ends it.
        advance (12000);
        tick();
        ASSERT_TRUE (editor->syncState.syncActive.load()) << "12000 ms is not yet a stall";
        // Read just before the timeout, because the bar must stay where it stood instead of
        // jumping to full or back to zero.
        const auto progressReached = overlayProgress();
        advance (1);
        tick();

        EXPECT_EQ (newLog(), c.logLine);
        EXPECT_FALSE (editor->syncState.bankReceiveActive.load());
        EXPECT_FALSE (editor->syncState.systemSyncActive.load());

        // The tick that detects the stall writes the log and ends the receive. The overlay's final
        // text and the cleared syncActive are checked after one further tick.
        tick();
        EXPECT_EQ (overlayMessage(), c.overlayText);
        EXPECT_DOUBLE_EQ (overlayProgress(), progressReached);
        EXPECT_FALSE (cancelShown());
        EXPECT_FALSE (editor->syncState.syncActive.load());
        EXPECT_NE (editor->programNames[static_cast<size_t> (bank)][0], programName (bank, 0))
            << "an incomplete bank is neither captured nor stored";
        EXPECT_FALSE (alertTitle().startsWith ("A6 Environment"));

        // The lost dump arriving after all changes nothing.
        const auto sentBefore = host.hex();
        // For the Bank Sync case this is the very dump that was missing. It would have made the
        // bank complete, but with the job over it must be neither marked as received nor cached.
        a6SendsBank (bank, 127, 127);
        EXPECT_EQ (receivedFlags(), 0);
        EXPECT_FALSE (cached (bank, 127));

        expectHideAt (tickSchedulingHide(), 1500);
        EXPECT_EQ (host.hex(), sentBefore) << "nothing more is asked";
    }
}

//==============================================================================================
TEST_F (BankSync, OneSyncAtATime)
{
    struct Case
    {
        const char* name;
        // The first callback brings up the running job, the second makes the attempt that must be
        // refused. In the confirmed-after cases the first also opens the question, and the second
        // only answers it.
        std::function<void (BankSync&)> running;
        std::function<void (BankSync&)> second;
        const char* title;
    };

    // The last two cases start the other job while a question is open, so the check for a running
    // job must be repeated at the answer. The System Sync one calls startBankReceive directly,
    // which avoids a second question that would need its own answer.
    const Case cases[] {
        { "Program Sync during a Bank Sync", [] (BankSync& t) { t.startConfirmedBankSync(); },
          [] (BankSync& t) { t.editor->startProgramSync(); }, "Program Sync" },
        { "Bank Sync during a Program Sync", [] (BankSync& t) { t.editor->startProgramSync(); },
          [] (BankSync& t) { t.editor->startBankSync(); }, "Bank Sync" },
        { "System Sync during a Bank Sync", [] (BankSync& t) { t.startConfirmedBankSync(); },
          [] (BankSync& t) { t.editor->confirmSystemSync(); }, "System Sync" },
        { "Bank Sync in a System Sync's pause",
          [] (BankSync& t) { t.startConfirmedSystemSync(); t.a6SendsBank (0, 0, 127); t.tick(); },
          [] (BankSync& t) { t.editor->startBankSync(); }, "Bank Sync" },
        { "Bank Sync confirmed after a Program Sync began",
          [] (BankSync& t) { t.editor->startBankSync(); t.editor->startProgramSync(); },
          [] (BankSync& t) { t.answerAlert (1); }, "Bank Sync" },
        { "System Sync confirmed after a Bank Sync began",
          [] (BankSync& t) { t.editor->confirmSystemSync(); t.editor->startBankReceive (0, bankReceiveBankSync); },
          [] (BankSync& t) { t.answerAlert (1); }, "System Sync" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        makeEditor (true);
        c.running (*this);
        tick();

        const auto sentBefore = host.hex();
        const auto messageBefore = overlayMessage();
        const auto environments = editor->getDefaultEnvironmentFile().getParentDirectory();
        // Counted before the attempt, since a System Sync that is already running has written a
        // backup of its own. A refused one must not add another.
        const auto backupsBefore = environments.getNumberOfChildFiles (juce::File::findFiles, "Before A6 Sync *");
        newLog();

        c.second (*this);

        EXPECT_EQ (alertTitle(), c.title);
        EXPECT_EQ (alertMessage(), juce::String (c.title) + " was not started because another A6 sync or bank job is still running. "
                                                             "Wait for it to finish or cancel it first.");
        EXPECT_TRUE (newLog().startsWith ("SYNC: " + juce::String (c.title) + " was not started"));
        EXPECT_EQ (host.hex(), sentBefore);
        EXPECT_EQ (environments.getNumberOfChildFiles (juce::File::findFiles, "Before A6 Sync *"), backupsBefore);

        // Done after the comparison of sent bytes, because 450 ms outlasts the pause: the System
        // Sync left in it may now request PRESET1. For the same reason only the text before the
        // colon is compared, as the counts after it may move.
        advance (450);
        tick (2);
        EXPECT_EQ (overlayMessage().upToFirstOccurrenceOf (":", false, false), messageBefore.upToFirstOccurrenceOf (":", false, false))
            << "the running job goes on";
        EXPECT_TRUE (editor->syncState.syncActive.load());
    }
}

//==============================================================================================
TEST_F (BankSync, APauseOfAnEndedSystemSyncRequestsNothingLater)
{
    // Cancelled in the pause after USER and started again at once: the old run's request for
    // PRESET1 must not reach the new run, which is reading USER.
    startConfirmedSystemSync();
    a6SendsBank (0, 0, 127);
    tick();
    editor->syncOverlay.cancelButton.onClick();
    editor->startSystemSync();
    // Drops the requests of both runs, the restart's USER request included, so whatever is found
    // later was sent after the restart.
    host.clear();

    // Twice the pause, enough for the cancelled run's pending request to fall due. If it got
    // through, the bank being received would be 1 instead of 0 and the overlay would name PRESET1.
    advance (700);
    tick();

    EXPECT_TRUE (host.hex().isEmpty()) << host.hex().joinIntoString (", ");
    EXPECT_EQ (editor->syncState.receiveBank.load(), 0);
    EXPECT_EQ (overlayMessage(), "System Sync 1 of 3: USER 0 of 128 patches...");
}

TEST_F (BankSync, ASystemSyncWhoseOutputClosedInThePauseEnds)
{
    startConfirmedSystemSync();
    a6SendsBank (0, 0, 127);
    tick();
    newLog();

    editor->sendMidiToHost = nullptr;   // the host's MIDI route is gone
    // The lost output goes unnoticed during the pause and is discovered when PRESET1 is due to be
    // requested. USER is complete by then, so the message says that earlier banks stay stored.
    advance (360);
    tick();
    EXPECT_FALSE (editor->syncState.systemSyncActive.load());

    EXPECT_EQ (newLog(), "SYSTEM SYNC: stopped before requesting PRESET1 because no MIDI output is open. "
                         "Banks synced before it stay stored.\n\n");
    EXPECT_EQ (overlayMessage(), "System Sync stopped: no MIDI output is open.");
    EXPECT_FALSE (editor->syncState.syncActive.load());
    expectHideAt (tickSchedulingHide(), 1500);
}

TEST_F (BankSync, NoSyncWhileABankTransferRuns)
{
    // Fills all 128 slots of USER, so the transfer started below has a whole bank loaded to work
    // from.
    for (int program = 0; program < 128; ++program)
    {
        const auto dump = storedProgramDump (neutralProgramImage ("Sent " + juce::String (program)), 0, program);
        editor->storeProgramSysex (0, program, juce::MemoryBlock (dump.data(), dump.size()));
    }

    editor->runAfterDelay = [] (int, std::function<void()>) {};   // the transfer stays at its first step
    editor->transferLoadedBank (0, 0, "USER");
    ASSERT_TRUE (editor->bankTransferOverlay.isVisible());
    // Discards whatever the transfer has sent, so that the empty list checked later speaks for the
    // refused syncs alone.
    host.clear();

    editor->startProgramSync();
    EXPECT_EQ (alertTitle(), "Program Sync");
    answerAlert (0);
    editor->startBankSync();
    EXPECT_EQ (alertTitle(), "Bank Sync");
    EXPECT_TRUE (host.hex().isEmpty());
    EXPECT_FALSE (overlayShown());

    // Once the transfer is cancelled a sync may start.
    answerAlert (0);
    // Cancelling must release the block at once: the Program Sync started next sends its three
    // requests, in this order, with no tick between.
    editor->cancelBankTransfer();
    editor->startProgramSync();
    EXPECT_EQ (host.hex(), juce::StringArray ({ programModeSelect, globalRequest, editBufferRequest }));
}
