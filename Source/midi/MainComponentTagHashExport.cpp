// The tag-hash export: the digests of every tagged Program of USER, PRESET1 and PRESET2 with
// their fixed tags, written as one JSON file. Banks whose dumps are not at hand, or no longer
// carry their slot's name, are read from the A6 first, one after the other.
#include "editor/MainComponent.h"

#include "device/ProgramSysexCache.h"
#include "editor/MakerContact.h"
#include "editor/SharedHelpers.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/ProgramDigests.h"
#include "library/SafeFileWriter.h"
#include "library/TagHashExport.h"
#include "library/TagList.h"

namespace
{
const juce::String tagHashTitle ("Tag Hash Export");
// Three minutes for one bank, counted from its request and not from the last dump received.
constexpr juce::int64 tagHashBankTimeoutMilliseconds = 180000;
constexpr int tagHashNextBankDelayMilliseconds = 350;
} // namespace

bool MainComponent::isTagHashExportRunning() const
{
    return tagHashExport.running;
}

// Counts only the banks that must be read from the A6, so it is 0 when all needed dumps are at
// hand.
int MainComponent::tagHashExportBankCount() const
{
    return static_cast<int> (tagHashExport.banksToRequest.size());
}

// Zero-based: it is 0 while the first requested bank is being received and rises once that bank is
// done or has timed out.
int MainComponent::tagHashExportBankPosition() const
{
    return static_cast<int> (tagHashExport.nextBankIndex);
}

// An empty dump counts as not found, so callers that get true have bytes to work on.
bool MainComponent::findTagHashCandidateDump (const TagHashCandidate& candidate, juce::MemoryBlock& dump)
{
    if (candidate.bank < 0 || candidate.bank > 2 || candidate.program < 0 || candidate.program >= librarySlotsPerBank)
        return false;

    return findReceivedProgramSysex (candidate.bank, candidate.program, dump) && ! dump.isEmpty();
}

// Applies the same tests as finishTagHashExport: a dump, both digests and a matching name. A
// candidate that fails here would be skipped there, which is why its bank is read again first.
bool MainComponent::isTagHashCandidateReady (const TagHashCandidate& candidate)
{
    juce::MemoryBlock dump;

    if (! findTagHashCandidateDump (candidate, dump))
        return false;

    const auto hashes = computeProgramHashSet (static_cast<const juce::uint8*> (dump.getData()), dump.getSize());

    if (hashes.programPayloadSha256.isEmpty() || hashes.nameNeutralPayloadSha256.isEmpty())
        return false;

    // A slot without a name never counts as ready, even if the dump's name is empty too.
    const auto slotName = normalizeName (candidate.slotName);
    return slotName.isNotEmpty() && slotName == normalizeName (programNameFromDump (dump));
}

void MainComponent::startTagHashExport()
{
    // There is one set of received dumps and one receive state, so an export must not start while
    // a sync or another bank receive uses them.
    if (tagHashExport.running || generationBusy || syncState.syncActive.load() || syncState.bankReceiveActive.load())
        return;

    tagHashExport = {};
    // A flag left over from an earlier run would make advanceTagHashExport skip the first bank.
    syncState.tagHashBankDone.store (false);
    syncState.bankSyncResultPending.store (false);

    for (int bank = 0; bank <= 2; ++bank)
    {
        auto bankNeeded = false;

        for (int program = 0; program < librarySlotsPerBank; ++program)
        {
            const auto tags = exportableTags (slotTags[static_cast<size_t> (bank)][static_cast<size_t> (program)]);

            if (tags.isEmpty())
                continue;

            TagHashCandidate candidate { bank, program, programNames[static_cast<size_t> (bank)][static_cast<size_t> (program)], tags };
            // One candidate that is not ready is enough to request the bank. If 1 of 40 tagged
            // Programs in bank 1 has no dump, bank 1 is requested once, as a whole.
            bankNeeded = ! isTagHashCandidateReady (candidate) || bankNeeded;
            tagHashExport.candidates.push_back (std::move (candidate));
        }

        if (bankNeeded)
            tagHashExport.banksToRequest.push_back (bank);
    }

    // Returning here is harmless to later starts, because running has not been set yet.
    if (tagHashExport.candidates.empty())
    {
        showOkAlert (tagHashTitle, "No Programs have exportable tags. Assign one or more fixed tags other than FAVORITE or CUSTOM, then try again.");
        return;
    }

    tagHashExport.running = true;
    refreshGenerationPageButtons();
    appendMonitorLog ("TAG HASH EXPORT: processing " + juce::String (static_cast<int> (tagHashExport.candidates.size()))
                      + " tagged Program slots.\n");

    // Without a MIDI output the export still finishes with the dumps at hand, and the others are
    // counted as skipped.
    if (tagHashExport.banksToRequest.empty() || ! hasMidiOutput())
        finishTagHashExport (false);
    else
        requestNextTagHashBank();
}

void MainComponent::requestNextTagHashBank()
{
    // This also runs from a delayed callback, and the export may have ended during the delay.
    if (! tagHashExport.running)
        return;

    if (tagHashExport.nextBankIndex < tagHashExport.banksToRequest.size() && hasMidiOutput())
    {
        // Zero stands for no open request in checkTagHashTimeout, so a clock reading of 0 is
        // raised to 1.
        tagHashExport.requestTime = juce::jmax<juce::int64> (1, syncClock());
        startBankReceive (tagHashExport.banksToRequest[tagHashExport.nextBankIndex], bankReceiveTagHashExport);
        return;
    }

    // Reached when the MIDI output has gone between two banks or no bank is left; what has been
    // collected is still written.
    syncState.phase.store (syncPhaseComplete);
    finishTagHashExport (false);
}

// The wait must exceed the limit: at exactly 180000 ms it goes on, at 180001 ms it ends.
void MainComponent::checkTagHashTimeout()
{
    if (! tagHashExport.running || ! syncState.bankReceiveActive.load() || tagHashExport.requestTime <= 0
        || syncClock() - tagHashExport.requestTime <= tagHashBankTimeoutMilliseconds)
        return;

    syncState.bankReceiveActive.store (false);
    appendMonitorLog ("TAG HASH EXPORT: timed out after receiving " + juce::String (syncState.receivedCount.load())
                      + " of 128 Programs from bank " + juce::String (syncState.receiveBank.load()) + "; continuing automatically.\n");
    // A timed-out bank is marked done like a complete one, so the export moves on by the same
    // path. Programs that did arrive were already stored one by one.
    syncState.tagHashBankDone.store (true);
}

// Checks the timeout first, so a flag raised by it is handled in the same call.
void MainComponent::advanceTagHashExport()
{
    checkTagHashTimeout();

    // The exchange takes the flag down, so one finished bank moves the index by one step only.
    if (! syncState.tagHashBankDone.exchange (false) || ! tagHashExport.running)
        return;

    ++tagHashExport.nextBankIndex;
    // Keeps the timeout from measuring against the old request during the pause before the next
    // bank.
    tagHashExport.requestTime = 0;

    if (tagHashExport.nextBankIndex >= tagHashExport.banksToRequest.size())
    {
        syncState.phase.store (syncPhaseComplete);
        finishTagHashExport (false);
        return;
    }

    // The safe pointer turns null if the component is deleted during the delay.
    runAfterDelay (tagHashNextBankDelayMilliseconds, [safeThis = juce::Component::SafePointer<MainComponent> (this)]
    {
        if (safeThis != nullptr)
            safeThis->requestNextTagHashBank();
    });
}

// Tests every candidate again, since the dumps may have changed since the start. Of 50 candidates,
// 3 unavailable and 2 mismatched leave 45 that reach addTagHashRecord.
void MainComponent::finishTagHashExport (bool cancelled)
{
    std::vector<TagHashRecord> records;
    TagHashSummary summary;
    summary.taggedProgramSlots = static_cast<int> (tagHashExport.candidates.size());

    for (const auto& candidate : tagHashExport.candidates)
    {
        juce::MemoryBlock dump;

        if (! findTagHashCandidateDump (candidate, dump))
        {
            ++summary.skippedUnavailable;
            continue;
        }

        const auto hashes = computeProgramHashSet (static_cast<const juce::uint8*> (dump.getData()), dump.getSize());

        if (hashes.programPayloadSha256.isEmpty() || hashes.nameNeutralPayloadSha256.isEmpty())
        {
            ++summary.skippedUnavailable;
            continue;
        }

        const auto slotName = normalizeName (candidate.slotName);

        // The tags belong to the Program the librarian names in this slot. Under another name, the
        // digest would be exported with tags meant for a different sound.
        if (slotName.isEmpty() || slotName != normalizeName (programNameFromDump (dump)))
        {
            ++summary.skippedMismatched;
            continue;
        }

        if (! addTagHashRecord (records, hashes.programPayloadSha256, hashes.nameNeutralPayloadSha256, candidate.tags))
            ++summary.duplicateProgramSlots;
    }

    // Taken from the finished list, so slots counted as duplicates are not included.
    summary.exportedProgramRecords = static_cast<int> (records.size());

    // One clock reading serves both the document and the file name, so the two agree.
    const auto now = documentClock();
    const auto document = writeTagHashExport (records, summary, orvaneVersion, now.toISO8601 (true));

    const auto folder = getLibraryRootDirectory().getChildFile ("Exports").getChildFile ("Tag Hash Files");
    folder.createDirectory();

    auto target = folder.getChildFile ("A6-Tag-Hashes-" + now.formatted ("%Y%m%d-%H%M%S") + ".json");

    // Two exports within one second each keep their own file.
    if (target.exists())
        target = target.getNonexistentSibling (false);

    // The result of createDirectory is not used, so the folder is checked here before writing.
    const auto saved = folder.isDirectory() && replaceFileTextSafely (target, libraryDocumentText (document));

    // Ends the run before the buttons are refreshed and the alert is shown. The summary and target
    // are locals and survive the reset.
    tagHashExport = {};
    syncState.tagHashBankDone.store (false);
    syncState.job.store (bankReceiveNone);
    refreshGenerationPageButtons();

    const auto path = target.getFullPathName();
    juce::String message;

    if (saved)
    {
        message << (cancelled ? "The collection was cancelled, and the available results were saved." : "The tag hash file was created successfully.")
                << "\n\nExported unique Programs: " << summary.exportedProgramRecords
                << "\nDuplicate Program slots merged: " << summary.duplicateProgramSlots
                << "\nSkipped because complete data was unavailable: " << summary.skippedUnavailable
                << "\nSkipped because the Program did not match its librarian slot: " << summary.skippedMismatched;

        if (juce::String (makerContactAddress).isNotEmpty())
            message << "\n\nAttach this file to an email and send it to " << makerContactAddress << ".";

        message << "\n\n" << path;
        appendMonitorLog ("TAG HASH EXPORT: saved " + juce::String (summary.exportedProgramRecords) + " unique Program records to " + path + ".\n");

        // The hook is optional; when it is unset, the path in the message still tells where the
        // file is.
        if (revealFileToUser != nullptr)
            revealFileToUser (target);
    }
    else
    {
        message << "The tag hash file could not be written to the Orvane storage folder.\n\nAttempted location:\n" << path;
        appendMonitorLog ("TAG HASH EXPORT: could not write " + path + ".\n");
    }

    showOkAlert (tagHashTitle, message);
}
