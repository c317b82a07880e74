// What the sync overlay shows and the sync's log lines, and the watch that tells a bank receive
// has stopped receiving.
#include <gtest/gtest.h>

#include "midi/SyncProgress.h"
#include "midi/SyncState.h"

#include <limits>

// Reads the table as elapsed time over a duration per phase, 10000 ms for phase 1 and 2200 ms for
// phases 2 and 4, held between 0 and 0.94. So 3000 ms in phase 1 gives 0.3, while 2200 ms in phase
// 2 would give 1.0 and is held at 0.94. Waiting alone therefore does not show a finished bar.
TEST (SyncProgress, TimeFractionOfTheWaitingPhases)
{
    struct Case
    {
        int phase;
        double elapsed, expected;
    };

    // A negative elapsed time and a NaN both have to come out as 0.0. NaN needs its own row
    // because comparisons with it are false, so a plain clamp may let it through.
    const Case cases[] {
        { 1, 0.0, 0.0 },       { 1, 3000.0, 0.3 },    { 1, 9400.0, 0.94 },    { 1, 11000.0, 0.94 },
        { 1, -50.0, 0.0 },     { 2, 1100.0, 0.5 },    { 2, 2200.0, 0.94 },    { 4, 1000.0, 1000.0 / 2200.0 },
        { 1, std::numeric_limits<double>::quiet_NaN(), 0.0 },
    };

    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (syncTimeFraction (c.phase, c.elapsed), c.expected) << "phase " << c.phase << " after " << c.elapsed;
}

// Each job weighs the Program count differently. Bank Sync uses count / 128. System Sync spreads
// three banks over the bar, so index 1 with 64 Programs is (1 + 0.5) / 3 = 0.5. The tag hash
// export divides by its own number of banks, so position 1 of 2 with 64 Programs is (1 + 0.5) / 2
// = 0.75. These rows stop at 0.99 when the last bank is full.
TEST (SyncProgress, BankReceiveProgressByJob)
{
    struct Case
    {
        // Index is the System Sync bank, counted from zero, while tagBanks and tagPosition belong
        // to the tag hash export. Rows of other jobs leave them at zero.
        int job, count, index, tagBanks, tagPosition;
        double fraction;
        const char* message;
    };

    // Out-of-range input is clamped in the text as well as in the fraction: 300 reads as 128, -4
    // as 0, a bank index of -1 as the first bank and a tag position of 5 as the last of two. With
    // zero tag banks the fraction is still 0.5, so the division must not use that zero.
    const Case cases[] {
        { bankReceiveBankSync, 0, 0, 0, 0, 0.0, "Receiving current Program bank: 0 of 128 patches..." },
        { bankReceiveBankSync, 64, 0, 0, 0, 0.5, "Receiving current Program bank: 64 of 128 patches..." },
        { bankReceiveBankSync, 128, 0, 0, 0, 0.99, "Receiving current Program bank: 128 of 128 patches..." },
        { bankReceiveBankSync, 300, 0, 0, 0, 0.99, "Receiving current Program bank: 128 of 128 patches..." },
        { bankReceiveBankSync, -4, 0, 0, 0, 0.0, "Receiving current Program bank: 0 of 128 patches..." },
        { bankReceiveNone, 32, 0, 0, 0, 0.25, "Receiving current Program bank: 32 of 128 patches..." },
        { bankReceiveSystemSync, 0, 0, 0, 0, 0.0, "System Sync 1 of 3: USER 0 of 128 patches..." },
        { bankReceiveSystemSync, 64, 1, 0, 0, 0.5, "System Sync 2 of 3: PRESET1 64 of 128 patches..." },
        // Between banks the index has moved on while the count still holds 128.
        { bankReceiveSystemSync, 128, 2, 0, 0, 0.99, "System Sync 3 of 3: PRESET2 128 of 128 patches..." },
        { bankReceiveSystemSync, 128, 3, 0, 0, 0.99, "System Sync 3 of 3: PRESET2 128 of 128 patches..." },
        { bankReceiveSystemSync, 10, -1, 0, 0, 10 / 128.0 / 3.0, "System Sync 1 of 3: USER 10 of 128 patches..." },
        { bankReceiveTagHashExport, 64, 0, 2, 1, 0.75, "Creating tag hash file: bank 2 of 2, 64 of 128 Programs..." },
        { bankReceiveTagHashExport, 64, 0, 2, 5, 0.75, "Creating tag hash file: bank 2 of 2, 64 of 128 Programs..." },
        { bankReceiveTagHashExport, 64, 0, 0, 0, 0.5, "Creating tag hash file: bank 1 of 0, 64 of 128 Programs..." },
    };

    for (const auto& c : cases)
    {
        const auto view = bankReceiveProgress (c.job, c.count, c.index, c.tagBanks, c.tagPosition);
        EXPECT_DOUBLE_EQ (view.fraction, c.fraction) << c.message;
        EXPECT_EQ (view.message, c.message);
    }
}

// The expected lines are compared whole, including the two line breaks that end each log entry.
// The overlay texts have none.
TEST (SyncProgress, LogLines)
{
    // With no bank job and the flag false, the line names PROGRAM SYNC and leaves the count out.
    EXPECT_EQ (syncCancelledLine (bankReceiveNone, false, 0), "PROGRAM SYNC: cancelled by user. Late A6 responses will be ignored.\n\n");
    EXPECT_EQ (syncCancelledLine (bankReceiveBankSync, false, 37),
               "BANK SYNC: cancelled by user after receiving 37 of 128 Programs in the current bank. Late A6 responses will be ignored.\n\n");
    // The flag alone selects SYSTEM SYNC here, even though the job passed is bankReceiveNone.
    EXPECT_EQ (syncCancelledLine (bankReceiveNone, true, 5),
               "SYSTEM SYNC: cancelled by user after receiving 5 of 128 Programs in the current bank. Late A6 responses will be ignored.\n\n");
    EXPECT_EQ (syncCancelledLine (bankReceiveTagHashExport, false, 128),
               "TAG HASH EXPORT: cancelled by user after receiving 128 of 128 Programs in the current bank. Late A6 responses will be ignored.\n\n");

    // The bank number is printed twice, in decimal in the sentence and as two hex digits just
    // before the closing F7, so bank 10 appears as 0A.
    EXPECT_EQ (bankRequestLine (bankReceiveBankSync, 0), "BANK SYNC: requested A6 Program bank 0: F0 00 00 0E 1D 0A 00 F7\n\n");
    EXPECT_EQ (bankRequestLine (bankReceiveSystemSync, 2), "SYSTEM SYNC: requested A6 Program bank 2: F0 00 00 0E 1D 0A 02 F7\n\n");
    EXPECT_EQ (bankRequestLine (bankReceiveTagHashExport, 10), "TAG HASH EXPORT: requested A6 Program bank 10: F0 00 00 0E 1D 0A 0A F7\n\n");

    // Outside a System Sync the bank name is passed but not printed: USER is given and the line
    // says "the current bank".
    EXPECT_EQ (bankReceiveStalledLine (false, "USER", 37),
               "BANK SYNC: timed out after receiving 37 of 128 Programs in the current bank; no Program dump arrived for 12 seconds. "
               "Late A6 responses will be ignored.\n\n");
    EXPECT_EQ (bankReceiveStalledLine (true, "PRESET1", 0),
               "SYSTEM SYNC: timed out after receiving 0 of 128 Programs from PRESET1; no Program dump arrived for 12 seconds. "
               "Banks synced before it stay stored. Late A6 responses will be ignored.\n\n");
    EXPECT_EQ (bankReceiveStalledOverlayText (false, "USER", 127), "Bank Sync timed out after 127 of 128 patches.");
    EXPECT_EQ (bankReceiveStalledOverlayText (true, "PRESET2", 3), "System Sync timed out in PRESET2 after 3 of 128 patches.");
}

TEST (SyncProgress, StallWatchRestartsOnEveryMove)
{
    // One watch goes through all the steps below and remembers the last position and when it
    // changed, so the order of the calls and their times matter.
    BankReceiveStallWatch watch;

    // The first call starts the clock at 1000, not at zero; otherwise the next check at 13000
    // would already be past the 12000 ms limit.
    EXPECT_FALSE (watch.isStalled (0, 0, 0, 1000));
    EXPECT_FALSE (watch.isStalled (0, 0, 0, 13000)) << "exactly the stall time is not yet a stall";
    EXPECT_TRUE (watch.isStalled (0, 0, 0, 13001));

    // Any move starts the clock again: a new Program, another bank, the next System Sync bank.
    EXPECT_FALSE (watch.isStalled (0, 1, 0, 13002));
    // Measured from the move at 13002 this is 11998 ms. Measured from the first call it would be
    // 24000 ms and a stall.
    EXPECT_FALSE (watch.isStalled (0, 1, 0, 25000));
    EXPECT_FALSE (watch.isStalled (1, 1, 0, 25001));
    EXPECT_FALSE (watch.isStalled (1, 1, 1, 37001));
    // The last move was seen at 37001, so 12001 ms have passed, one more than the limit.
    EXPECT_TRUE (watch.isStalled (1, 1, 1, 49002));

    watch.reset();
    // The position is unchanged and 52999 ms have passed since its last move, so without the reset
    // this call would report a stall. It starts a new clock instead.
    EXPECT_FALSE (watch.isStalled (1, 1, 1, 90000)) << "a reset forgets the old clock";
    // The optional last argument replaces the default limit: 100 ms after the restart exceeds 50.
    EXPECT_TRUE (watch.isStalled (1, 1, 1, 90100, 50));
}
