#pragma once

#include <juce_core/juce_core.h>

/** The pure side of the sync driver: what the progress overlay shows and the log lines of the
    sync and bank receive operations. Nothing here keeps state. */

/** What the progress overlay shows: a fraction 0..1 and a message. */
struct SyncProgressView
{
    double fraction = 0.0;
    juce::String message;
};

namespace SyncTiming
{
/** A Program Sync phase that waits longer than this for its answer times out. */
constexpr int phaseTimeoutMilliseconds = 12000;
/** A bank receive that gets no new Program for this long has lost its dumps. */
constexpr int bankReceiveStallMilliseconds = 12000;
/** How long "Sync complete." stays on the overlay before it hides. */
constexpr int completeHideDelayMilliseconds = 700;
/** How long a failure text stays on the overlay before it hides. */
constexpr int failureHideDelayMilliseconds = 1500;
/** The pause between the banks of a System Sync. */
constexpr int systemSyncBankPauseMilliseconds = 350;
} // namespace SyncTiming

/** The time-based fraction of a waiting phase: elapsed / 10000 while waiting for the Global
    dump (phase 1), elapsed / 2200 in any other phase, limited to 0..0.94. */
double syncTimeFraction (int phase, double elapsedMilliseconds) noexcept;

/** The overlay during a bank receive (phase 4), by job.
    receivedCount is limited to 0..128; systemSyncIndex (job 2) to 0..2; tagHashBankCount and
    tagHashPosition describe the tag-hash export's bank list (job 3). */
SyncProgressView bankReceiveProgress (int job, int receivedCount, int systemSyncIndex,
                                      int tagHashBankCount, int tagHashPosition);

/** The label of a running job in log lines: "SYSTEM SYNC" (a System Sync), "BANK SYNC"
    (job 1), "TAG HASH EXPORT" (job 3), else "PROGRAM SYNC". */
juce::String syncJobLabel (int job, bool systemSync);

/** The line logged when the user cancels; every label but "PROGRAM SYNC" names the count. */
juce::String syncCancelledLine (int job, bool systemSync, int receivedCount);

/** The line logged when a bank request goes out: label, bank in decimal, the request bytes. */
juce::String bankRequestLine (int job, int bank);

/** The log line and the overlay text of a bank receive that stopped receiving: the A6 sent no
    new Program for bankReceiveStallMilliseconds. bankName is the fixed name of the bank. */
juce::String bankReceiveStalledLine (bool systemSync, const juce::String& bankName, int receivedCount);
juce::String bankReceiveStalledOverlayText (bool systemSync, const juce::String& bankName, int receivedCount);

/** Tells when a bank receive has stopped receiving: it watches what the receive has reached
    (bank, count of distinct Programs, System Sync position) and reports a stall once that has
    not moved for the stall time. */
class BankReceiveStallWatch
{
public:
    /** Forgets what was seen; the next update starts a fresh clock. */
    void reset() noexcept { seen = false; }

    /** True when the receive has stood still at this point for longer than stallMilliseconds. */
    bool isStalled (int bank, int receivedCount, int systemSyncIndex, juce::int64 nowMilliseconds,
                    juce::int64 stallMilliseconds = SyncTiming::bankReceiveStallMilliseconds) noexcept;

private:
    bool seen = false;
    int seenBank = -1, seenCount = -1, seenIndex = -1;
    juce::int64 since = 0;
};
