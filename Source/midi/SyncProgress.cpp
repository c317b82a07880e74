/*
 * Turns the numbers of a running sync into the overlay's fraction and message and into log lines,
 * and decides when a bank receive has stood still too long. The free functions keep nothing
 * between calls, and the progress functions limit their inputs or results so that the bar stays
 * below 1. BankReceiveStallWatch alone remembers its last input, so it has to be polled with the
 * receive's current bank, count and position.
 */
#include "midi/SyncProgress.h"

#include "library/FactoryNames.h"
#include "midi/SyncState.h"

namespace
{
// The limit keeps the index inside the bank list: -1 gives the first name instead of reading out
// of range.
juce::String fixedBankName (int bank)
{
    return factoryBankIds[static_cast<size_t> (juce::jlimit (0, libraryBankCount - 1, bank))];
}

// Integer division: 12000 reads "12", and 12500 would too.
juce::String stallSeconds()
{
    return juce::String (SyncTiming::bankReceiveStallMilliseconds / 1000);
}
} // namespace

double syncTimeFraction (int phase, double elapsedMilliseconds) noexcept
{
    // The 0.94 cap is reached after 9400 ms in phase 1 and 2068 ms in the others, so waiting alone
    // never fills the bar.
    const auto span = phase == syncPhaseWaitingForGlobal ? 10000.0 : 2200.0;
    const auto fraction = elapsedMilliseconds / span;

    // NaN fails both comparisons of the limit; it counts as no progress.
    return fraction > 0.0 ? juce::jmin (0.94, fraction) : 0.0;
}

SyncProgressView bankReceiveProgress (int job, int receivedCount, int systemSyncIndex, int tagHashBankCount, int tagHashPosition)
{
    const auto n = juce::jlimit (0, 128, receivedCount);
    const auto f = juce::jlimit (0.0, 0.99, n / 128.0);
    const auto patches = juce::String (n) + " of 128 patches...";

    if (job == bankReceiveSystemSync)
    {
        // Each bank fills a third: index 1 with 64 received gives (1 + 0.5) / 3 = 0.5.
        const auto t = juce::jlimit (0, 2, systemSyncIndex);
        return { juce::jlimit (0.0, 0.99, (t + f) / 3.0),
                 "System Sync " + juce::String (t + 1) + " of 3: " + fixedBankName (t) + " " + patches };
    }

    if (job == bankReceiveTagHashExport)
    {
        const auto k = juce::jmax (0, tagHashBankCount);
        // An empty list would mean dividing by zero, so the fraction falls back to f. With 4
        // banks, position 1 and 32 received it is (1 + 0.25) / 4 = 0.3125.
        const auto w = k > 0 ? juce::jlimit (0, k - 1, tagHashPosition) : 0;
        const auto fraction = k > 0 ? juce::jlimit (0.0, 0.99, (w + f) / k) : f;
        return { fraction, "Creating tag hash file: bank " + juce::String (w + 1) + " of " + juce::String (k) + ", "
                               + juce::String (n) + " of 128 Programs..." };
    }

    return { f, "Receiving current Program bank: " + patches };
}

juce::String syncJobLabel (int job, bool systemSync)
{
    // The flag outranks the job, whatever job is passed.
    if (systemSync)
        return "SYSTEM SYNC";

    switch (job)
    {
        case bankReceiveBankSync:       return "BANK SYNC";
        case bankReceiveTagHashExport:  return "TAG HASH EXPORT";
        default:                        return "PROGRAM SYNC";
    }
}

juce::String syncCancelledLine (int job, bool systemSync, int receivedCount)
{
    const auto label = syncJobLabel (job, systemSync);
    juce::String line = label + ": cancelled by user";

    // Compares the label's text, so renaming that label in syncJobLabel must be matched here.
    if (label != "PROGRAM SYNC")
        line << " after receiving " << receivedCount << " of 128 Programs in the current bank";

    return line + ". Late A6 responses will be ignored.\n\n";
}

juce::String bankRequestLine (int job, int bank)
{
    const auto label = job == bankReceiveSystemSync ? "SYSTEM SYNC" : (job == bankReceiveTagHashExport ? "TAG HASH EXPORT" : "BANK SYNC");
    // Mask and padding give exactly two hex digits: bank 10 ends in 0A.
    return juce::String (label) + ": requested A6 Program bank " + juce::String (bank) + ": F0 00 00 0E 1D 0A "
         + juce::String::toHexString (bank & 0x7f).paddedLeft ('0', 2).toUpperCase() + " F7\n\n";
}

juce::String bankReceiveStalledLine (bool systemSync, const juce::String& bankName, int receivedCount)
{
    if (systemSync)
        return "SYSTEM SYNC: timed out after receiving " + juce::String (receivedCount) + " of 128 Programs from " + bankName
             + "; no Program dump arrived for " + stallSeconds() + " seconds. Banks synced before it stay stored. "
               "Late A6 responses will be ignored.\n\n";

    return "BANK SYNC: timed out after receiving " + juce::String (receivedCount) + " of 128 Programs in the current bank; "
           "no Program dump arrived for " + stallSeconds() + " seconds. Late A6 responses will be ignored.\n\n";
}

juce::String bankReceiveStalledOverlayText (bool systemSync, const juce::String& bankName, int receivedCount)
{
    const auto count = juce::String (receivedCount) + " of 128 patches.";

    if (systemSync)
        return "System Sync timed out in " + bankName + " after " + count;

    return "Bank Sync timed out after " + count;
}

bool BankReceiveStallWatch::isStalled (int bank, int receivedCount, int systemSyncIndex, juce::int64 nowMilliseconds,
                                       juce::int64 stallMilliseconds) noexcept
{
    // Any difference restarts the clock, even a lower count.
    if (! seen || bank != seenBank || receivedCount != seenCount || systemSyncIndex != seenIndex)
    {
        seen = true;
        seenBank = bank;
        seenCount = receivedCount;
        seenIndex = systemSyncIndex;
        since = nowMilliseconds;
        return false;
    }

    // Strictly longer: a clock started at 1000 reports at 13001, not at 13000, and keeps reporting
    // until something moves or reset() is called.
    return nowMilliseconds - since > stallMilliseconds;
}
