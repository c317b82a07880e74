// Bank documents: Save Bank writes the selected bank as one ".a6b" document; Load Bank reads
// the saved, imported and Program-file reference forms back into a library bank.
#include "editor/MainComponent.h"

#include "library/BankDocument.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocument.h"
#include "library/TagList.h"
#include "library/WedgePresetAssignment.h"
#include "midi/A6SysExResponses.h"

namespace
{
template <typename Table>
auto& at (Table& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

/** A Program document a Bank slot refers to, parsed; void when it is not there. */
juce::var readReferencedDocument (const juce::File& folder, const juce::var& programFile)
{
    const auto file = referencedProgramFile (folder, programFile);
    return file == juce::File() ? juce::var() : readLibraryDocumentFile (file);
}
} // namespace

juce::var MainComponent::writeBankDocument()
{
    const auto bank = clampLibraryBank (selectedBank);
    const auto isMix = isMixBank (bank);
    juce::Array<juce::var> slots;
    slots.ensureStorageAllocated (librarySlotsPerBank);

    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        BankSlotInputs slot;
        slot.index = program;
        slot.isMix = isMix;
        slot.name = at (programNames, bank, program);
        slot.tags = at (slotTags, bank, program);
        slot.notes = at (slotNotes, bank, program);
        slot.wedgePreset = writeWedgePresetAssignment (bank, program);
        slot.parameters = at (slotParameters, bank, program);
        slot.controlPages = controlPagesFor (bank, program);

        if (! isMix)
            findReceivedProgramSysex (bank, program, slot.programDump);

        slots.add (buildBankSlotEntry (slot));
    }

    BankDocumentInputs head;
    head.bank = bank;
    head.bankId = bankIds[static_cast<size_t> (bank)];
    head.displayName = bankDisplayName (bank);
    head.notes = bankNotes[static_cast<size_t> (bank)];
    head.capturedAt = documentClock();
    return buildBankDocument (head, std::move (slots));
}

void MainComponent::chooseBankFileToSave()
{
    // Notes still being typed belong in the file.
    commitNotesEdit();

    const auto stem = makeFileNameStem (bankDisplayName (clampLibraryBank (selectedBank)), "bank");
    const auto start = getLibraryRootDirectory().getChildFile ("Banks").getChildFile (stem + ".a6b");

    launchSaveFileChooser ("Save Bank", start, "*.a6b", ".a6b", [this] (const juce::File& chosen)
    {
        storeEditorParametersInSlot (toolSlotBank, toolSlotProgram);
        const auto bank = clampLibraryBank (selectedBank);

        if (! saveDocumentFile (chosen, writeBankDocument(), "Bank"))
            return;

        setBankSourceFile (bank, chosen);

        // The file holds what the screen shows when the screen's values are the current slot's,
        // but the edit is settled only where those values come back: a slot with a Program dump
        // shows its dump on every return and on every load of this file, so there the edit
        // would be lost without a word and leaving the slot still asks.
        juce::MemoryBlock dump;

        if (toolSlotBank == bank && toolSlotProgram == getSelectedProgram() && ! loadProgramSysexForSlot (bank, toolSlotProgram, dump))
            settleProgramEdits();
    });
}

void MainComponent::openBankFile (const juce::File& file)
{
    // The slot on screen keeps what the user set there: a bank of the other kind leaves it in
    // place, and one of the same kind replaces it after this.
    commitNotesEdit();
    storeLiveStateInToolSlot();

    const auto read = readLibraryDocument (file);
    const auto& document = read.document;
    const auto kind = readBankDocumentKind (document);

    if (kind == BankDocumentKind::none)
    {
        appendMonitorLog (documentNotLoadedLine ("Bank", file, read));
        return;
    }

    // A bank being received from the A6 is written into the same tables.
    if (isSyncOrBankJobRunning())
    {
        const juce::String text ("A sync or bank transfer is running. Load the Bank file when it has finished.");
        appendMonitorLog ("Bank file not loaded: " + text + "\n");
        showOkAlert ("Load Bank", text);
        return;
    }

    if (kind == BankDocumentKind::programBank && hasMidiOutput())
    {
        BankLoadResult result;
        loadBankFile (result, file, document);

        if (result.loaded)
            offerLoadedBankTransfer (result.bank);

        return;
    }

    offerLoadedBank (file, document);
}

void MainComponent::loadBankFile (BankLoadResult& result, const juce::File& file, const juce::var& document)
{
    result = {};
    const auto kind = readBankDocumentKind (document);

    if (kind == BankDocumentKind::none)
    {
        appendMonitorLog (documentNotLoadedLine ("Bank", file));
        return;
    }

    const auto isMix = kind == BankDocumentKind::mixBank;
    const auto* root = document.getDynamicObject();
    const auto bank = chooseDocumentBank (clampLibraryBank (selectedBank), isMix, root);

    result.loaded = true;
    result.isProgramBank = ! isMix;
    result.isMixBank = isMix;
    result.bank = bank;
    showDocumentBank (bank);

    auto bankName = sanitizeA6Name (documentText (root->getProperty ("displayName")));

    if (bankName.isEmpty())
        bankName = sanitizeA6Name (documentText (root->getProperty ("name")));
    if (bankName.isEmpty())
        bankName = sanitizeA6Name (file.getFileNameWithoutExtension());
    if (bankName.isEmpty())
        bankName = bankIds[static_cast<size_t> (bank)];

    bankNames[static_cast<size_t> (bank)] = bankName;
    bankNotes[static_cast<size_t> (bank)] = documentText (root->getProperty ("notes"));

    if (! isMix)
    {
        {
            const juce::ScopedLock lock (programCacheLock);
            receivedProgramDumps.bank = bank;
            ++receivedProgramDumps.receiveNumber;
            receivedProgramDumps.received.fill (false);
            syncState.receivedCount.store (0);

            for (auto& name : receivedProgramDumps.names)
                name = {};
            for (auto& dump : receivedProgramDumps.dumps)
                dump.reset();
        }
        {
            const juce::ScopedLock lock (programCacheLock);

            for (int program = 0; program < librarySlotsPerBank; ++program)
            {
                at (programSysexCache, bank, program).reset();
                at (programSysexCacheValid, bank, program) = false;
            }
        }

        for (auto& parameters : slotParameters[static_cast<size_t> (bank)])
            parameters = juce::var();
    }

    wedgePresetAssignments[static_cast<size_t> (bank)].fill (-1);

    const auto programsFolder = getLibraryRootDirectory().getChildFile ("Programs");
    const auto bankFolder = file.getParentDirectory();

    for (const auto& element : *root->getProperty ("slots").getArray())
    {
        const auto* slot = element.getDynamicObject();

        if (slot == nullptr)
            continue;

        const auto program = static_cast<int> (juce::jlimit<juce::int64> (0, librarySlotsPerBank - 1,
                                                                         documentInteger (slot->getProperty ("index"))));
        const auto name = sanitizeA6Name (documentText (slot->getProperty ("name")));

        if (name.isNotEmpty())
            at (programNames, bank, program) = name;

        setSlotTags (bank, program, filterKnownTags (normalizeTagArray (slot->getProperty ("tags"))));
        at (slotNotes, bank, program) = documentText (slot->getProperty ("notes"));
        readWedgePresetAssignment (bank, program, slot);

        const auto parameters = slot->getProperty ("parameters");
        const auto hasParameters = parameters.isArray() && parameters.size() > 0;

        if (hasParameters)
            at (slotParameters, bank, program) = parameters;

        if (! isMix)
        {
            juce::MemoryBlock dump;
            const auto ownDump = decodeProgramSysexFromDocument (element, program, dump, false);
            const auto programFile = slot->getProperty ("programFile");

            if (! ownDump && documentText (programFile).isNotEmpty())
            {
                const auto inPrograms = readReferencedDocument (programsFolder, programFile);
                const auto besideBank = readReferencedDocument (bankFolder, programFile);

                if (! decodeProgramSysexFromDocument (inPrograms, program, dump, false))
                    decodeProgramSysexFromDocument (besideBank, program, dump, false);

                if (! hasParameters && ! readSlotParameters (bank, program, inPrograms.getDynamicObject()))
                    readSlotParameters (bank, program, besideBank.getDynamicObject());
            }

            if (! dump.isEmpty())
            {
                {
                    const juce::ScopedLock lock (programCacheLock);
                    receivedProgramDumps.dumps[static_cast<size_t> (program)] = dump;
                    receivedProgramDumps.names[static_cast<size_t> (program)] = name.isNotEmpty() ? name : "Program " + threeDigitProgram (program);
                    receivedProgramDumps.received[static_cast<size_t> (program)] = true;
                }

                storeProgramSysex (bank, program, dump);
                ++result.cachedDumpCount;
            }
        }

        if (const auto controlPages = slot->getProperty ("controlPages"); controlPages.getDynamicObject() != nullptr)
            at (slotToolStates, bank, program) = controlPages;
    }

    if (! isMix)
        syncState.receivedCount.store (result.cachedDumpCount);

    // The editor now shows the target bank's slot, which may be another slot than before (a
    // Mix bank loaded while a Program was shown): it takes that slot's tools, as a selection
    // does. What the screen shows from here on is what the file gave the slot: no edit yet.
    takeToolSlotFromSelection();
    programEdited = false;

    refreshLibraryDisplays();
    setBankSourceFile (bank, file);

    // The slot shows what the file gave it: its dump, else its stored values.
    applyStoredEditorParameterValues();

    // The tables hold what was just read. The screen is not stored back over it: where the
    // slot shown has neither a dump nor stored values, or its stored values leave some out,
    // the controls still hold those of the Program shown before.
    writeEnvironmentFile();

    appendMonitorLog ("Loaded Bank file into " + bankIds[static_cast<size_t> (bank)] + ": " + file.getFullPathName()
                      + (result.cachedDumpCount > 0 ? " (" + juce::String (result.cachedDumpCount) + " cached Program dumps)" : juce::String())
                      + "\n");
}
