// Export SysEx: raw .syx files of the cached Program, the cached bank, the cached Program with
// the editor's envelopes, or the A6's current edit buffer as it answers. No export writes to
// the A6's memory.
#include "editor/MainComponent.h"

#include "device/A6SysEx.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"
#include "midi/LoadedTransfers.h"

namespace
{
const juce::String exportTitle ("Export SysEx");
const juce::String editorEnvelopeKind ("Current Editor Envelope SysEx");
const juce::String a6ProgramKind ("Current A6 Program Edit Buffer SysEx");
const juce::String cachedProgramKind ("Cached Program SysEx");
const juce::String currentBankKind ("Current Bank SysEx");

// 0, 1 and 2 are USER, PRESET 1 and PRESET 2. Index 3 or above and negative values are refused by
// the exports that read the cache.
bool isProgramBankIndex (int bank) noexcept
{
    return bank >= 0 && bank <= 2;
}

juce::String notProgramBankText (const juce::String& what)
{
    return "The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before exporting " + what + ".";
}
} // namespace

void MainComponent::showSysExExportChoice()
{
    // The answer arrives through the callback after this method has returned, hence the safe
    // pointer. A result other than 1 to 4, such as 0 from CANCEL, only writes a log line.
    showAlertOverlay (exportTitle,
                      "Choose which SysEx source to save.\n\nEDITOR ENVELOPES writes the current editor envelope values onto the cached "
                      "Program dump. A6 PROGRAM requests the current Program edit buffer from the A6. CACHED PROGRAM saves the last "
                      "imported or synced Program dump. BANK exports the current cached Bank.",
                      { { "EDITOR ENVELOPES", 1 }, { "A6 PROGRAM", 2 }, { "CACHED PROGRAM", 3 }, { "CURRENT BANK", 4 }, { "CANCEL", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                      {
                          if (safeThis == nullptr)
                              return;

                          switch (result)
                          {
                              case 1:  safeThis->exportEditorEnvelopeSysEx(); break;
                              case 2:  safeThis->exportA6ProgramEditBufferSysEx(); break;
                              case 3:  safeThis->exportProgramOrBankSysEx (false); break;
                              case 4:  safeThis->exportProgramOrBankSysEx (true); break;
                              default: safeThis->appendMonitorLog ("SysEx export cancelled.\n"); break;
                          }
                      });
}

//==============================================================================================
void MainComponent::exportEditorEnvelopeSysEx()
{
    juce::String error;
    // The builder reports failure by an empty block and a text in error. Both are handed on
    // unchecked, because offerSysExExport tells the two outcomes apart.
    const auto bytes = buildEditorEnvelopeSysEx (error);
    offerSysExExport (bytes, error, editorEnvelopeKind,
                      getLibraryRootDirectory().getChildFile ("Programs").getChildFile (defaultDocumentFileStem (false) + "-editor-envelope.syx"));
}

// True exports the whole selected bank, false the selected Program. Both paths read cached dumps
// and ask the A6 for nothing.
void MainComponent::exportProgramOrBankSysEx (bool bank)
{
    juce::String error;

    if (bank)
    {
        const auto bytes = exportCurrentBankSysEx (error);
        // Clamped because this line runs even when the builder above has refused the bank; the
        // index must stay inside bankIds.
        const auto stem = makeFileNameStem (bankIds[static_cast<size_t> (clampLibraryBank (selectedBank))], "bank");
        offerSysExExport (bytes, error, currentBankKind, getLibraryRootDirectory().getChildFile ("Banks").getChildFile (stem + ".syx"));
        return;
    }

    const auto bytes = exportCachedProgramSysEx (error);
    offerSysExExport (bytes, error, cachedProgramKind,
                      getLibraryRootDirectory().getChildFile ("Programs").getChildFile (defaultDocumentFileStem (false) + ".syx"));
}

// Common end of the exports built from cached dumps. An empty block means failure and leads to an
// alert with the reason; otherwise the user picks a file and the bytes are written then.
void MainComponent::offerSysExExport (const juce::MemoryBlock& bytes, const juce::String& error, const juce::String& kind,
                                      const juce::File& startFile)
{
    if (bytes.isEmpty())
    {
        const auto message = "Could not export " + kind + ".\n\n" + error;
        appendMonitorLog (message + "\n");
        showOkAlert (exportTitle, message);
        return;
    }

    // The dialog answers after the caller's block has gone out of scope, so the callback shares
    // ownership of a copy.
    auto shared = std::make_shared<const juce::MemoryBlock> (bytes);
    launchSaveFileChooser ("Export " + kind, startFile, "*.syx", ".syx",
                           [this, shared, kind] (const juce::File& chosen)
                           {
                               writeSysExExportFile (chosen.getFullPathName(), *shared, kind);
                           });
}

// Returns an empty block with the reason in error when the bank is no Program bank, the slot has
// no dump or the rebuild fails.
juce::MemoryBlock MainComponent::exportCachedProgramSysEx (juce::String& error)
{
    error.clear();

    if (! isProgramBankIndex (selectedBank))
    {
        error = notProgramBankText ("Program SysEx");
        return {};
    }

    const auto program = getSelectedProgram();
    juce::MemoryBlock cached;

    // A slot that loads but holds no bytes is treated like one without a dump.
    if (! loadProgramSysexForSlot (selectedBank, program, cached) || cached.isEmpty())
    {
        error = "The current Program does not have a cached A6 Program SysEx dump yet.\n\n"
                "Load, import, or sync a Program with A6 SysEx data before exporting .syx.";
        return {};
    }

    // The cached bytes are not saved as they are; the dump is rebuilt for the selected bank and
    // slot first.
    auto rebuilt = LoadedTransfers::rebuildStoredProgramDump (cached, selectedBank, program, error);

    // A reason given by the rebuild is kept. The general text fills in only when there is none.
    if (rebuilt.isEmpty() && error.isEmpty())
        error = "The current Program SysEx dump could not be rebuilt as a stored A6 Program dump.";

    return rebuilt;
}

// All or nothing: a single slot that is missing or cannot be rebuilt makes the result empty, so no
// partial bank reaches a file.
juce::MemoryBlock MainComponent::exportCurrentBankSysEx (juce::String& error)
{
    error.clear();

    if (! isProgramBankIndex (selectedBank))
    {
        error = notProgramBankText ("Bank SysEx");
        return {};
    }

    std::vector<juce::MemoryBlock> rebuilt;
    int missing = 0, invalid = 0;

    // Runs through every slot even after a failure, so that the message can give full counts. With
    // 3 slots missing and 1 invalid, 124 dumps are rebuilt and then dropped.
    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        juce::MemoryBlock cached;

        if (! loadProgramSysexForSlot (selectedBank, program, cached) || cached.isEmpty())
        {
            ++missing;
            continue;
        }

        // The reason for a single slot is discarded; the user sees only how many dumps failed.
        juce::String scratch;
        auto dump = LoadedTransfers::rebuildStoredProgramDump (cached, selectedBank, program, scratch);

        if (dump.isEmpty())
            ++invalid;
        else
            rebuilt.push_back (std::move (dump));
    }

    if (missing > 0 || invalid > 0)
    {
        // A bank file always holds all 128 Programs.
        error = "The current Bank cannot be exported as SysEx because it does not contain 128 valid A6 Program dumps.";

        if (missing > 0)
            error << "\n\nMissing Program dumps: " << missing;

        if (invalid > 0)
            error << "\nInvalid Program dumps: " << invalid;

        error << "\n\nLoad, import, or sync a complete Program bank with A6 SysEx data before exporting .syx.";
        return {};
    }

    juce::MemoryBlock bank;

    // The dumps are joined in slot order with nothing between them, since each one is a complete
    // SysEx message.
    for (const auto& dump : rebuilt)
        bank.append (dump.getData(), dump.getSize());

    if (bank.isEmpty())
        error = "The current Bank SysEx export was empty.";

    return bank;
}

// Takes the cached dump as the base and changes only its unpacked image. The result is returned
// for export and the cache keeps its old bytes.
juce::MemoryBlock MainComponent::buildEditorEnvelopeSysEx (juce::String& error)
{
    error.clear();

    if (! isProgramBankIndex (selectedBank))
    {
        error = notProgramBankText ("editor envelope SysEx");
        return {};
    }

    const auto program = getSelectedProgram();
    juce::MemoryBlock cached;

    if (! loadProgramSysexForSlot (selectedBank, program, cached) || cached.isEmpty())
    {
        error = "The current Program does not have a cached A6 Program SysEx dump to use as the export base.\n\n"
                "Load, import, or sync a Program with A6 SysEx data before exporting editor envelope values.";
        return {};
    }

    const auto* bytes = static_cast<const juce::uint8*> (cached.getData());
    const auto length = static_cast<int> (cached.getSize());

    // Checked before unpacking, so that a dump with the wrong layout gets its own message, apart
    // from a payload that cannot be unpacked.
    if (! parseProgramDumpHeader (bytes, length).valid)
    {
        error = "The cached Program SysEx dump does not match the documented A6 Program dump layout.";
        return {};
    }

    auto image = unpackProgramDump (bytes, length);

    if (image.empty())
    {
        error = "The cached Program SysEx payload could not be unpacked.";
        return {};
    }

    // The reason is left to the callee, which is given the same error string.
    if (! writeEditorEnvelopesIntoImage (image, error))
        return {};

    // Packed again with the selected bank and slot, whatever the cached dump's own header said.
    const auto dump = buildStoredProgramDump (image, selectedBank, program);

    // A dump of any other length is not offered for saving.
    if (static_cast<int> (dump.size()) != A6SysExSizes::storedProgramDumpLength)
    {
        error = "The edited envelope payload could not be rebuilt as an A6 stored Program dump.";
        return {};
    }

    return { dump.data(), dump.size() };
}

//==============================================================================================
bool MainComponent::refuseA6ProgramExport()
{
    if (! hasMidiOutput())
    {
        reportSysExExport ("Open the A6 MIDI output before exporting the current A6 Program.");
        return true;
    }

    // Either flag means that an answer is still awaited. A second request now could take the
    // answer meant for the first.
    if (editBufferRequestPending.load() || sysExExportPending.load())
    {
        reportSysExExport ("The editor is already waiting for A6 Program data. Try the export again after that response arrives.");
        return true;
    }

    return false;
}

void MainComponent::reportSysExExport (const juce::String& text)
{
    appendMonitorLog ("Export SysEx: " + text + "\n");
    showOkAlert (exportTitle, text);
}

// The file is chosen first and the edit buffer requested afterwards, so the file gets the A6's
// state after the dialog closes, not the state when the export was started.
void MainComponent::exportA6ProgramEditBufferSysEx()
{
    if (refuseA6ProgramExport())
        return;

    launchSaveFileChooser ("Export " + a6ProgramKind,
                           getLibraryRootDirectory().getChildFile ("Programs").getChildFile (defaultDocumentFileStem (false) + "-a6-edit-buffer.syx"),
                           "*.syx", ".syx", [this] (const juce::File& target) { requestEditBufferForExport (target, a6ProgramKind); });
}

void MainComponent::requestEditBufferForExport (const juce::File& target, const juce::String& kind)
{
    if (target.getFullPathName().isEmpty())
        return;

    // The user may have taken a while in the dialog.
    if (refuseA6ProgramExport())
        return;

    {
        const juce::ScopedLock lock (captureRequestLock);
        pendingSysExExport = { false, target.getFullPathName(), kind };
    }

    // Record, number and flag are all set before the request is sent, so that even a quick answer
    // finds the export waiting.
    const auto requestNumber = ++sysExExportRequestNumber;
    sysExExportPending.store (true);

    appendMonitorLog ("Export SysEx: requesting current A6 Program edit buffer for file " + target.getFullPathName() + ".\n");
    requestProgramEditBuffer ("for SysEx export", -1);

    // This timer is not cancelled when the answer arrives. The request number, and the flag tested
    // in abandonSysExExportRequest, make a late run harmless.
    runAfterDelay (editBufferRequestTimeoutMilliseconds, [safeThis = juce::Component::SafePointer<MainComponent> (this), requestNumber]
    {
        if (safeThis != nullptr)
            safeThis->handleExportEditBufferTimeout (requestNumber);
    });
}

// If request 4 was answered and request 5 is waiting, the timer of request 4 compares 4 with 5 and
// does nothing.
void MainComponent::handleExportEditBufferTimeout (int requestNumber)
{
    // A time-out belongs to its own request: one that was answered, or ended otherwise, and a
    // newer request are left alone.
    if (requestNumber == sysExExportRequestNumber)
        abandonSysExExportRequest();
}

void MainComponent::abandonSysExExportRequest()
{
    // Reads and clears the flag in one step. When the export is no longer pending, the method ends
    // without an alert and without touching the edit-buffer flag.
    if (! sysExExportPending.exchange (false))
        return;

    {
        const juce::ScopedLock lock (captureRequestLock);
        pendingSysExExport = {};
    }

    // A late answer is then no refresh of anyone's, outside a sync.
    editBufferRequestPending.store (false);
    reportSysExExport ("Timed out waiting for the A6 Program edit-buffer response. No A6 Program SysEx file was saved.");
}

void MainComponent::writeSysExExportFile (const juce::String& path, const juce::MemoryBlock& bytes, const juce::String& kindLabel)
{
    // An empty path or block ends here in silence, and an existing file is left as it is.
    if (path.isEmpty() || bytes.isEmpty())
        return;

    const juce::File target (path);
    // The suggested Programs or Banks folder may not exist yet, so it is made before the file is
    // written.
    target.getParentDirectory().createDirectory();

    // Success is only logged; a failure is logged and also shown, since the user would otherwise
    // believe the file was saved.
    if (replaceFileContentSafely (target, bytes.getData(), bytes.getSize()))
    {
        appendMonitorLog ("Exported " + kindLabel + " file: " + target.getFullPathName() + " ("
                          + juce::String (static_cast<juce::int64> (bytes.getSize())) + " bytes)\n");
        return;
    }

    const auto message = "Could not save " + kindLabel + " file:\n" + target.getFullPathName();
    appendMonitorLog (message + "\n");
    showOkAlert (exportTitle, message);
}
