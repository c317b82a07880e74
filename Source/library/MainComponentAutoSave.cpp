// Auto Save Tools: tool and notes changes mark their slot or bank, and one pass 750 ms after
// the last change (or at once before the selected slot changes) saves the environment and
// rewrites, in place, the documents those slots and banks came from.
#include "editor/MainComponent.h"

#include "library/BankDocument.h"
#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"
#include "midi/MonotonicClock.h"

namespace
{
// Both waits use this time: the Auto Save pass and the plain environment save.
constexpr juce::uint32 autoSaveQuietMilliseconds = 750;

juce::uint32 millisecondCounter() noexcept
{
    return static_cast<juce::uint32> (MonotonicClock::nowMilliseconds());
}
} // namespace

// Each call restarts the quiet time, so steady changes keep postponing the pass. It names no slot
// or bank: the marks come from markSlotDirty and markBankDirty, and a pass without marks still
// saves the environment.
void MainComponent::noteToolStateChange()
{
    // Applying a stored tool state is no change of the user's.
    if (! autoSaveTools || sidebarToolApplyInProgress)
        return;

    autoSave.pending = true;
    autoSave.lastToolChangeTime = millisecondCounter();
}

void MainComponent::markSlotDirty (int bank, int program)
{
    // Clamped here because runAutoSaveTools uses the pair as table indices without checking it
    // again.
    const std::pair<int, int> slot { clampLibraryBank (bank), clampLibraryProgram (program) };

    // A slot is listed once however often it changes, so one pass rewrites its document once for
    // it.
    if (std::find (autoSave.dirtySlots.begin(), autoSave.dirtySlots.end(), slot) == autoSave.dirtySlots.end())
        autoSave.dirtySlots.push_back (slot);
}

void MainComponent::markBankDirty (int bank)
{
    bank = clampLibraryBank (bank);

    if (std::find (autoSave.dirtyBanks.begin(), autoSave.dirtyBanks.end(), bank) == autoSave.dirtyBanks.end())
        autoSave.dirtyBanks.push_back (bank);
}

void MainComponent::markEnvironmentDirty()
{
    // Environment notes live in no document of their own: the pass that the change starts
    // saves the environment, which holds them.
    autoSave.environmentDirty = true;
}

void MainComponent::discardPendingAutoSave()
{
    // Drops the marks along with the pending pass. A save asked for through requestEnvironmentSave
    // is kept apart and still runs.
    autoSave = {};
}

void MainComponent::runDueAutoSave()
{
    // The unsigned difference stays right when the counter wraps: a change at 4294967000 and a
    // counter now at 200 give 496 ms, which is still too early.
    if (autoSave.pending && millisecondCounter() - autoSave.lastToolChangeTime >= autoSaveQuietMilliseconds)
        runAutoSaveTools();
}

void MainComponent::saveEnvironmentSoon()
{
    // The tables change now; only the write of the whole file waits.
    storeEditorParametersInSlot (toolSlotBank, toolSlotProgram);
    requestEnvironmentSave();
}

void MainComponent::requestEnvironmentSave()
{
    environmentSaveRequest.pending = true;
    environmentSaveRequest.lastRequestTime = millisecondCounter();
}

void MainComponent::runDueEnvironmentSave()
{
    // writeEnvironmentFile clears the request before it writes, so a failed write is not repeated
    // at each call; the next request tries again.
    if (environmentSaveRequest.pending && millisecondCounter() - environmentSaveRequest.lastRequestTime >= autoSaveQuietMilliseconds)
        saveEnvironment();
}

void MainComponent::saveRequestedEnvironment()
{
    if (environmentSaveRequest.pending)
        saveEnvironment();
}

void MainComponent::finishBackgroundFileWrites()
{
    backgroundFileWriter.waitUntilWritten();
}

void MainComponent::runAutoSaveTools()
{
    if (! autoSave.pending)
        return;

    // This comes first because it stores the live tools and parameter values in the tool slot's
    // tables, and the documents below are filled from tables. Its result does not stop the pass:
    // the documents are updated even when the environment could not be written.
    saveEnvironment();

    // The marks are taken out and the state reset before any document is written. A document that
    // fails is logged and not tried again until its slot or bank is marked anew.
    const auto slots = std::move (autoSave.dirtySlots);
    const auto banks = std::move (autoSave.dirtyBanks);
    autoSave = {};

    for (const auto& [bank, program] : slots)
    {
        const auto& bankFile = bankFiles[static_cast<size_t> (bank)];
        const auto& programFile = slotProgramFiles[static_cast<size_t> (bank)][static_cast<size_t> (program)];

        // The Bank file wins when the slot is flagged as part of it, then the slot's own Program
        // file, then the Bank file as a fallback. With both files known and the flag off, only the
        // Program file is rewritten. With neither, the change lives in the environment alone.
        if (slotInBankFile[static_cast<size_t> (bank)][static_cast<size_t> (program)] && bankFile != juce::File())
            autoSaveBankFileSlot (bank, program, bankFile);
        else if (programFile != juce::File())
            autoSaveProgramFile (bank, program, programFile);
        else if (bankFile != juce::File())
            autoSaveBankFileSlot (bank, program, bankFile);
    }

    // Each mark reads and writes its whole file: three marked slots and a marked bank that share
    // one Bank file make up to four rounds.
    for (const auto bank : banks)
        if (const auto& bankFile = bankFiles[static_cast<size_t> (bank)]; bankFile != juce::File())
            autoSaveBankFileHeader (bank, bankFile);
}

void MainComponent::updateProgramDocumentFromSlot (juce::DynamicObject* document, int bank, int program)
{
    if (document == nullptr || ! isValidLibrarySlot (bank, program))
        return;

    // Only these keys are handed over. Parameter values and the Program dump are not, so an Auto
    // Save pass does not bring a document's sound up to date.
    SlotDocumentKeys keys;
    keys.name = programNames[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    keys.bankId = bankIds[static_cast<size_t> (bank)];
    keys.bank = bank;
    keys.program = program;
    keys.notes = slotNotes[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    keys.tags = slotTags[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    keys.controlPages = controlPagesFor (bank, program);
    updateSlotDocumentKeys (*document, keys);
}

bool MainComponent::writeAutoSaveDocument (const juce::File& file, const juce::var& document, const juce::String& kind)
{
    if (file == juce::File())
        return false;

    file.getParentDirectory().createDirectory();

    if (replaceFileTextSafely (file, libraryDocumentText (document)))
        return true;

    appendMonitorLog ("Auto Save Tools could not update " + kind + ": " + file.getFullPathName() + "\n");
    return false;
}

bool MainComponent::autoSaveProgramFile (int bank, int program, const juce::File& file)
{
    if (file == juce::File())
        return false;

    const auto document = readLibraryDocumentObject (file);

    // Without a readable object the file is left as it is, not replaced by a document that holds
    // the slot keys alone.
    if (document.getDynamicObject() == nullptr)
    {
        appendMonitorLog ("Auto Save Tools skipped invalid Program file: " + file.getFullPathName() + "\n");
        return false;
    }

    // The var shares its object by reference, so changes made through this pointer are in the
    // document written next.
    updateProgramDocumentFromSlot (document.getDynamicObject(), bank, program);
    return writeAutoSaveDocument (file, document, "Program file");
}

// A program of -1 updates the bank's own keys only; a slot number updates those and that slot's
// entry.
bool MainComponent::autoSaveBankFile (int bank, int program, const juce::File& file)
{
    if (file == juce::File())
        return false;

    const auto document = readLibraryDocumentObject (file);
    auto* root = document.getDynamicObject();

    if (root == nullptr)
    {
        appendMonitorLog ("Auto Save Tools skipped invalid Bank file: " + file.getFullPathName() + "\n");
        return false;
    }

    // Both keys get the same text because loadBankFile reads "displayName" first and turns to
    // "name" when that gives nothing.
    const auto displayName = bankDisplayName (bank);
    root->setProperty ("name", displayName);
    root->setProperty ("displayName", displayName);

    if (program >= 0)
    {
        root->setProperty ("bank", bankIds[static_cast<size_t> (bank)]);
        root->setProperty ("bankId", bankIds[static_cast<size_t> (bank)]);
    }

    root->setProperty ("bankNumber", bank);
    root->setProperty ("notes", bankNotes[static_cast<size_t> (bank)]);

    if (program >= 0)
        updateProgramDocumentFromSlot (findOrAddBankDocumentSlot (*root, bank, program), bank, program);

    return writeAutoSaveDocument (file, document, "Bank file");
}

bool MainComponent::autoSaveBankFileSlot (int bank, int program, const juce::File& file)
{
    // Clamping the program to a real slot also keeps a negative number from being taken as the
    // bank-only form.
    return autoSaveBankFile (clampLibraryBank (bank), clampLibraryProgram (program), file);
}

bool MainComponent::autoSaveBankFileHeader (int bank, const juce::File& file)
{
    return autoSaveBankFile (clampLibraryBank (bank), -1, file);
}
