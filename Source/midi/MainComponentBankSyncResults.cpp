// What a received bank leaves in the library: the A6's names in the slots, one Program
// document per received Program, one Bank document and the saved environment. A Bank Sync
// first shows how many names differ and lets the user choose; a System Sync stores each bank
// without asking. No file that the bank sync did not write itself is ever replaced.
#include "editor/MainComponent.h"

#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"
#include "library/SafeFileWriter.h"

namespace
{
// Gives an empty string for a bank outside the table, so the index is never out of range. Callers
// here check the range before they use the name in documents or log lines.
juce::String fixedBankName (int bank)
{
    return bank >= 0 && bank < libraryBankCount ? juce::String (factoryBankIds[static_cast<size_t> (bank)]) : juce::String();
}

// The type is tested before the value is converted, so a missing property, a string such as "1" or
// a floating-point 1.0 does not match the expected number.
bool isWholeNumber (const juce::var& value, int expected)
{
    return (value.isInt() || value.isInt64()) && documentInteger (value) == expected;
}

/** A Program document this bank sync wrote for the slot, which it may replace. */
bool isBankSyncProgramDocument (const juce::File& file, int bank, int program)
{
    // All four fields must match. A file written for bank 0, program 5 is therefore not
    // replaceable for program 6 of that bank, nor for program 5 of bank 1.
    const auto document = readLibraryDocumentObject (file);
    return document.getProperty ("source", {}).toString() == "a6-bank-sync"
        && document.getProperty ("type", {}).toString() == "program"
        && isWholeNumber (document.getProperty ("bankNumber", {}), bank)
        && isWholeNumber (document.getProperty ("program", {}), program);
}

/** The Bank document a bank sync writes for the bank, which it may replace. */
bool isBankSyncBankDocument (const juce::File& file, int bank)
{
    const auto document = readLibraryDocumentObject (file);
    auto* object = document.getDynamicObject();
    // These tests mirror what writeBankSyncFiles puts into a bank document, which has neither
    // "source" nor "extension". Adding either property there would stop this check from
    // recognising the file, and each later sync would write another numbered copy.
    return object != nullptr && object->getProperty ("type").toString() == "program-bank"
        && object->getProperty ("bank").toString() == fixedBankName (bank)
        && object->getProperty ("bankId").toString() == fixedBankName (bank)
        && isWholeNumber (object->getProperty ("bankNumber"), bank)
        && ! object->hasProperty ("source") && ! object->hasProperty ("extension");
}

/** stem + extension, else stem-2, stem-3 ...: the first that is free or that the bank sync
    may replace. */
juce::File bankSyncTarget (const juce::File& folder, const juce::String& stem, const juce::String& extension,
                           const std::function<bool (const juce::File&)>& replaceable)
{
    auto target = folder.getChildFile (stem + extension);

    // A folder with the wanted name counts as taken, and replaceable is asked only about existing
    // regular files. If Lead.a6p belongs to something else and Lead-2.a6p is free, the result is
    // Lead-2.a6p.
    for (int suffix = 2; target.exists() && ! (target.existsAsFile() && replaceable (target)); ++suffix)
        target = folder.getChildFile (stem + "-" + juce::String (suffix) + extension);

    return target;
}

bool writeBankSyncDocument (const juce::File& target, const juce::var& document)
{
    // The returned flag matters to the callers: a slot names its Program file, and the summary
    // names the bank file, only after a successful write.
    return replaceFileTextSafely (target, withCrLfLineEnds (libraryDocumentText (document)));
}
} // namespace

// Returns the number of the receive, not of the bank. Comparing it before and after a question
// shows whether the collected dumps are still the ones the user was asked about.
int MainComponent::receivedBankNumber()
{
    const juce::ScopedLock lock (programCacheLock);
    return receivedProgramDumps.receiveNumber;
}

void MainComponent::checkEnvironmentAgainstBank()
{
    // The exchange clears the flag as it reads it, so one received bank leads to one check,
    // however often this method is called.
    if (! syncState.bankSyncResultPending.exchange (false))
        return;

    const auto bank = syncState.receiveBank.load();

    // A receive can be started for banks 0 to 15, but programNames is indexed by bank below, so a
    // bank the library does not hold must stop here.
    if (bank < 0 || bank >= libraryBankCount)
        return;

    int received = 0, mismatches = 0, receiveNumber = 0;

    {
        // The receive number and the names are read under one lock, so the counts in the message
        // belong to exactly that receive. The lock ends with this block, before any question is
        // shown.
        const juce::ScopedLock lock (programCacheLock);
        receiveNumber = receivedProgramDumps.receiveNumber;

        for (int program = 0; program < librarySlotsPerBank; ++program)
        {
            const auto index = static_cast<size_t> (program);

            // Programs that did not arrive count neither as received nor as mismatched: with 100
            // dumps and 3 different names the message says 3 of 100.
            if (! receivedProgramDumps.received[index])
                continue;

            ++received;

            if (receivedProgramDumps.names[index].trim() != programNames[static_cast<size_t> (bank)][index].trim())
                ++mismatches;
        }
    }

    // Matching names end the check here: no Program document, bank document or environment is
    // written.
    if (mismatches == 0)
    {
        showOkAlert ("A6 Environment Check", "The current A6 bank matches the loaded environment names.");
        return;
    }

    const auto message = "The current A6 bank differs from the loaded environment.\n\n1 bank has differences: " + fixedBankName (bank) + "\n"
                       + juce::String (mismatches) + " of " + juce::String (received) + " patches have mismatched names.\n\n"
                       + "You can save a backup of the current environment before syncing, sync without a backup, or cancel and leave the "
                         "loaded environment unchanged.";

    // The answer arrives later, when the component may be gone and a new receive may have run. The
    // callback therefore holds a SafePointer and its own copy of receiveNumber.
    showAlertOverlay ("A6 Environment Differences", message,
                      { { "SAVE CURRENT ENVIRONMENT AND SYNC", 1 }, { "SYNC WITHOUT SAVING", 2 }, { "CANCEL", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this), receiveNumber] (int result)
                      {
                          if (safeThis == nullptr)
                              return;

                          // Any result other than the two sync choices is treated as a cancel.
                          if (result != 1 && result != 2)
                          {
                              safeThis->appendMonitorLog ("SYNC: environment differences left unchanged.\n\n");
                              return;
                          }

                          // The choice was made on the names of that receive; a newer receive or
                          // a cancel since then has replaced what it compared.
                          if (safeThis->receivedBankNumber() != receiveNumber)
                          {
                              safeThis->appendMonitorLog ("SYNC: the received bank changed before the choice was made; nothing was stored.\n\n");
                              return;
                          }

                          // Choice 1 asks for a backup first and stores nothing if that fails;
                          // choice 2 stores without one.
                          safeThis->applyBankSyncResult (result == 1);
                      });
}

// Stores the collected bank in a fixed order: optional backup, slot names, display, documents,
// environment. System Sync passes false because its single backup was made before the first bank.
void MainComponent::applyBankSyncResult (bool saveBackup)
{
    const auto bank = syncState.receiveBank.load();

    if (bank < 0 || bank >= libraryBankCount)
        return;

    juce::File backup;

    if (saveBackup)
    {
        // This has to come before programNames changes, otherwise the backup would already contain
        // the incoming names. On failure the method returns with nothing altered.
        backup = backupEnvironmentBeforeSync();

        if (backup == juce::File())
        {
            appendMonitorLog ("SYNC: could not save a backup environment. Sync cancelled.\n\n");
            return;
        }
    }

    int updated = 0;

    {
        const juce::ScopedLock lock (programCacheLock);

        for (int program = 0; program < librarySlotsPerBank; ++program)
        {
            const auto index = static_cast<size_t> (program);

            if (! receivedProgramDumps.received[index])
                continue;

            const auto name = receivedProgramDumps.names[index].trim();
            auto& slotName = programNames[static_cast<size_t> (bank)][index];

            // A blank incoming name leaves the slot's name alone, and a difference in surrounding
            // spaces is no change. The count therefore covers only names really replaced: 128
            // received with 3 new names gives 3.
            if (name.isNotEmpty() && name != slotName.trim())
            {
                slotName = name;
                ++updated;
            }
        }
    }

    refreshProgramDisplay (false);
    refreshProgramList();

    // Documents are written even when no name changed, since the dumps themselves may differ. The
    // summary is kept until the end so that it follows the line about updated names in the log.
    const auto summary = writeBankSyncFiles (bank);
    saveEnvironment();

    // backup is still an empty File when no backup was requested, so this line appears only after
    // one was saved.
    if (backup != juce::File())
        appendMonitorLog ("SYNC: saved current environment before syncing: " + backup.getFullPathName() + "\n");

    appendMonitorLog ("SYNC: updated " + juce::String (updated) + " names in " + fixedBankName (bank) + " and saved the current environment.\n\n");
    appendMonitorLog (summary);
}

juce::String MainComponent::writeBankSyncFiles (int bank)
{
    // The target folders are prepared before any path in them is tested or written.
    ensureLibraryFolders();

    const auto fixedName = fixedBankName (bank);
    const auto displayName = bankDisplayName (bank);
    const auto root = getLibraryRootDirectory();
    const auto programsFolder = root.getChildFile ("Programs");
    const auto banksFolder = root.getChildFile ("Banks");

    // Copied under the receive lock and written after it, so the MIDI thread never waits on
    // the disk.
    std::array<bool, librarySlotsPerBank> received {};
    std::array<juce::String, librarySlotsPerBank> names;
    std::array<juce::MemoryBlock, librarySlotsPerBank> dumps;

    {
        // Flags, names and dumps are copied under a single lock, so a name cannot be paired with
        // the dump of another receive.
        const juce::ScopedLock lock (programCacheLock);
        received = receivedProgramDumps.received;
        names = receivedProgramDumps.names;
        dumps = receivedProgramDumps.dumps;
    }

    // The list starts empty for each bank, so only repeats within one bank are collisions. The
    // same name in another bank still gets its own document, under a numbered file name if the
    // plain one is taken.
    juce::StringArray seen;
    int written = 0, skipped = 0;
    juce::Array<juce::var> slots;

    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        const auto index = static_cast<size_t> (program);

        if (! received[index])
            continue;

        const auto name = names[index].trim();
        const auto norm = normalizeName (name);
        // A name that normalises to nothing is handled like a duplicate. The comparison ignores
        // case, and the lowest program number with a given name gets the document.
        const auto collision = norm.isEmpty() || seen.contains (norm, true);
        auto unwritten = false;
        juce::String programFile;

        if (! collision)
        {
            seen.add (norm);

            auto* document = new juce::DynamicObject();
            // The var takes shared ownership of the object, which frees it at the end of the
            // block; the raw pointer is only for filling it in.
            juce::var documentVar (document);
            document->setProperty ("schema", "a6.program.v1");
            document->setProperty ("type", "program");
            document->setProperty ("name", name);
            document->setProperty ("normalizedName", norm);
            // The source, type, bankNumber and program values are what isBankSyncProgramDocument
            // looks for. Changing them here without changing that check would make later syncs add
            // files instead of replacing their own.
            document->setProperty ("source", "a6-bank-sync");
            document->setProperty ("bank", fixedName);
            document->setProperty ("bankNumber", bank);
            document->setProperty ("program", program);
            document->setProperty ("capturedAt", documentTimestamp (documentClock()));
            // This is the size of the dump in bytes, before base64 makes it longer.
            document->setProperty ("rawByteLength", static_cast<int> (dumps[index].getSize()));
            document->setProperty ("sysexBase64", base64Of (dumps[index]));

            // The number is padded to three digits, so program 7 supplies "program-007".
            const auto stem = makeFileNameStem (name, "program-" + juce::String (program).paddedLeft ('0', 3));
            // Syncing the same slot and name again replaces the earlier file. After a rename the
            // slot gets a new file, and the one under the old name stays.
            const auto target = bankSyncTarget (programsFolder, stem, ".a6p",
                                                [bank, program] (const juce::File& file) { return isBankSyncProgramDocument (file, bank, program); });

            if (writeBankSyncDocument (target, documentVar))
            {
                ++written;
                programFile = target.getFileName();
            }
            else
            {
                // No document names the Program then; the slot says so as a collision does.
                unwritten = true;
            }
        }
        else
        {
            ++skipped;
        }

        // Every received Program gets an entry, including skipped ones, but a missing Program gets
        // none. Array position and program number can therefore differ, and "index" is the one to
        // rely on.
        auto* slot = new juce::DynamicObject();
        slot->setProperty ("index", program);
        slot->setProperty ("name", name);
        slot->setProperty ("programFile", programFile);
        slot->setProperty ("nameCollision", collision || unwritten);
        slots.add (juce::var (slot));
    }

    auto* bankDocument = new juce::DynamicObject();
    juce::var bankVar (bankDocument);
    bankDocument->setProperty ("schema", "a6.bank.v1");
    bankDocument->setProperty ("type", "program-bank");
    bankDocument->setProperty ("name", displayName);
    bankDocument->setProperty ("displayName", displayName);
    bankDocument->setProperty ("bank", fixedName);
    bankDocument->setProperty ("bankId", fixedName);
    bankDocument->setProperty ("normalizedName", normalizeName (displayName));
    bankDocument->setProperty ("bankNumber", bank);
    bankDocument->setProperty ("capturedAt", documentTimestamp (documentClock()));
    bankDocument->setProperty ("slots", slots);

    const auto bankTarget = bankSyncTarget (banksFolder, makeFileNameStem (displayName, "program-bank"), ".a6b",
                                            [bank] (const juce::File& file) { return isBankSyncBankDocument (file, bank); });
    // The bank document comes last because its slots may name only Program files that were really
    // saved.
    const auto bankSaved = writeBankSyncDocument (bankTarget, bankVar);

    // Failed writes appear in neither count: 128 received with 2 skipped and 1 failed reports 125
    // files and 2 skipped.
    juce::String summary ("SYNC: saved " + juce::String (written) + " Program files");

    if (skipped > 0)
        summary << " and skipped " << skipped << " duplicate incoming Program names";

    summary << ".\n";
    summary << (bankSaved ? "SYNC: saved Program bank file: " + bankTarget.getFullPathName() + "\n\n"
                          : juce::String ("SYNC: could not save Program bank file.\n\n"));
    return summary;
}
