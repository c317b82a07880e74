// Program, Mix and environment documents: MainComponent gathers the slot data and the
// editor's values, the document functions build and read the JSON, and every file is
// written through SafeFileWriter.
#include "editor/MainComponent.h"

#include "editor/SharedHelpers.h"
#include "effects/DigitalEffectNames.h"
#include "library/DocumentJson.h"
#include "library/EnvironmentDocument.h"
#include "library/ProgramDocument.h"
#include "library/SafeFileWriter.h"
#include "library/WedgePresetAssignment.h"

#include <limits>

namespace
{
template <typename Table>
auto& at (Table& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

/** The tables as an environment document holds them, with each Program slot's dump as
    writeCachedProgramSysex finds it (copied under the cache lock). */
std::unique_ptr<EnvironmentContent> snapshotEnvironment (MainComponent& editor)
{
    auto content = std::make_unique<EnvironmentContent>();
    content->programNames = editor.programNames;
    content->slotTags = editor.slotTags;
    content->slotNotes = editor.slotNotes;
    content->slotWedgePresets = editor.wedgePresetAssignments;
    content->slotParameters = editor.slotParameters;
    content->slotToolStates = editor.slotToolStates;
    content->bankNames = editor.bankNames;
    content->bankNotes = editor.bankNotes;
    content->tagNames = editor.tagNames;
    content->environmentNotes = editor.environmentNotes;
    // A plug-in's selection is its host project's: the library's last selection stays the one
    // the program left.
    const auto ownSelection = ! editor.soundLivesInHostProject();
    content->selectedBank = ownSelection ? clampLibraryBank (editor.selectedBank) : editor.librarySelection.bank;
    content->selectedProgram = ownSelection ? editor.getSelectedProgram() : editor.librarySelection.program;

    // The slot the tools show is written as they stand now, whether or not it was stored.
    const auto toolBank = clampLibraryBank (editor.toolSlotBank);
    const auto toolProgram = clampLibraryProgram (editor.toolSlotProgram);
    at (content->slotToolStates, toolBank, toolProgram) = editor.controlPagesFor (toolBank, toolProgram);

    for (int bank = 0; bank <= lastProgramBank; ++bank)
        for (int program = 0; program < librarySlotsPerBank; ++program)
            editor.findReceivedProgramSysex (bank, program, at (content->programDumps, bank, program));

    return content;
}

/** A document's "rawValue" as an int: a missing value reads as 0 and values beyond the int
    range saturate instead of wrapping. The control clamps it into its own range. */
int documentRawValue (const juce::var& value)
{
    return static_cast<int> (juce::jlimit (static_cast<juce::int64> (std::numeric_limits<int>::min()),
                                           static_cast<juce::int64> (std::numeric_limits<int>::max()),
                                           documentInteger (value)));
}

bool writeDocument (const juce::File& file, const juce::var& document)
{
    return replaceFileTextSafely (file, libraryDocumentText (document));
}
} // namespace

juce::var MainComponent::buildParametersArray()
{
    juce::Array<juce::var> entries;
    entries.ensureStorageAllocated (static_cast<int> (parameterControls.size()));

    for (const auto& control : parameterControls)
    {
        if (control == nullptr)
            continue;

        const auto& info = control->getInfo();
        entries.add (makeParameterEntry (info.id, control->getRawValue(), info.pageGroup, info.section));
    }

    return entries;
}

int MainComponent::applyDocumentParameters (const juce::var& parameters)
{
    const auto* entries = parameters.getArray();

    if (entries == nullptr)
        return 0;

    int applied = 0;

    for (const auto& entry : *entries)
    {
        if (entry.getDynamicObject() == nullptr)
            continue;

        auto* control = findParameterControl (entry.getProperty ("id", {}).toString());

        if (control == nullptr)
            continue;

        control->setRawValueSilently (documentRawValue (entry.getProperty ("rawValue", {})));
        ++applied;
    }

    if (applied > 0)
    {
        // The curve types are taken from the values again, not from the last dump.
        envelopeStageCurvesInitialised = false;
        envelopeCurvesFromDecodedDump = false;
        currentSlotShowsBorrowedValues = false;
        refreshAllParameterDisplays();
    }

    return applied;
}

void MainComponent::storeEditorParametersInSlot (int bank, int program)
{
    if (! isValidLibrarySlot (bank, program))
        return;

    // Values the slot only borrowed from the one shown before are not its own until edited.
    if (currentSlotShowsBorrowedValues && bank == toolSlotBank && program == toolSlotProgram)
        return;

    // A plug-in's project sound never replaces what a slot of the shared library holds of its
    // own; on a slot that holds nothing, an edit makes it its own.
    if (! mayStoreShownSoundInSlot (bank, program))
        return;

    // An editor without parameter controls has no values to store; its empty array must not
    // replace values the slot took from a document.
    auto parameters = buildParametersArray();

    if (isNonEmptyParametersArray (parameters))
        at (slotParameters, bank, program) = std::move (parameters);
}

juce::var MainComponent::writeProgramDocument (bool isMix)
{
    const auto bank = clampLibraryBank (selectedBank);
    const auto program = getSelectedProgram();

    ProgramDocumentInputs inputs;
    inputs.isMix = isMix;
    inputs.bank = bank;
    inputs.program = program;
    inputs.bankId = bankIds[static_cast<size_t> (bank)];
    inputs.name = at (programNames, bank, program);
    inputs.notes = at (slotNotes, bank, program);
    inputs.tags = at (slotTags, bank, program);
    inputs.parameters = buildParametersArray();
    // The document of the current slot always carries the live tool state.
    inputs.controlPages = buildSidebarToolStateJson();

    // And the Wedge preset the selector names, which in a plug-in may be its project's.
    const auto wedgePreset = wedgePresetShown();
    inputs.wedgePreset = makeWedgePresetAssignment (wedgePreset, wedgePresetName (wedgePreset));
    inputs.capturedAt = documentClock();

    if (isMix)
    {
        if (hasCachedMixForSlot (bank, program))
            inputs.mixImage = keptMixImage.bytes;
    }
    else
    {
        loadProgramSysexForSlot (selectedBank, program, inputs.programDump);
    }

    return buildProgramDocument (inputs);
}

bool MainComponent::writeCachedProgramSysex (juce::DynamicObject* slot, int bank, int program, bool withDigests)
{
    if (slot == nullptr || isMixBank (bank) || ! isValidLibrarySlot (bank, program))
        return false;

    juce::MemoryBlock dump;
    findReceivedProgramSysex (bank, program, dump);
    return putCachedProgramSysex (slot, dump, withDigests);
}

int MainComponent::documentBankIndex (bool isMix, const juce::DynamicObject* document) const
{
    return chooseDocumentBank (selectedBank, isMix, document);
}

juce::String MainComponent::defaultDocumentFileStem (bool isMix) const
{
    const auto program = getSelectedProgram();
    return defaultDocumentFileStemFor (at (programNames, clampLibraryBank (selectedBank), program), isMix, program);
}

bool MainComponent::saveDocumentFile (const juce::File& file, const juce::var& document, const juce::String& kind)
{
    const auto saved = writeDocument (file, document);
    appendMonitorLog ((saved ? "Saved " : "Could not save ") + kind + " file: " + file.getFullPathName() + "\n");
    return saved;
}

juce::var MainComponent::buildExchangeDocument()
{
    return buildEnvironmentDocument (*snapshotEnvironment (*this), bankIds, wedgePresetName);
}

bool MainComponent::readExchangeDocument (const juce::var& document)
{
    const auto startingPoint = makeResetEnvironmentContent (factoryProgramNames, bankIds, selectedBank, getSelectedProgram());
    const auto content = readEnvironmentDocument (document, *startingPoint, bankIds);

    if (content == nullptr)
        return false;

    resetLibrary();

    programNames = content->programNames;
    slotTags = content->slotTags;
    slotNotes = content->slotNotes;
    wedgePresetAssignments = content->slotWedgePresets;
    slotParameters = content->slotParameters;
    slotToolStates = content->slotToolStates;
    bankNames = content->bankNames;
    bankNotes = content->bankNotes;
    tagNames = content->tagNames;
    environmentNotes = content->environmentNotes;

    for (int bank = 0; bank <= lastProgramBank; ++bank)
        for (int program = 0; program < librarySlotsPerBank; ++program)
            if (const auto& dump = at (content->programDumps, bank, program); ! dump.isEmpty())
                storeProgramSysex (bank, program, dump);

    selectedBank = clampLibraryBank (content->selectedBank);
    const auto program = clampLibraryProgram (content->selectedProgram);
    librarySelection = { selectedBank, program };
    selectedProgramTens = program - program % 10;
    selectedProgramUnits = program % 10;

    toolSlotBank = selectedBank;
    toolSlotProgram = getSelectedProgram();
    return true;
}

bool MainComponent::saveEnvironment()
{
    storeLiveStateInToolSlot();
    return writeEnvironmentFile();
}

bool MainComponent::writeEnvironmentFile()
{
    // This write holds every change a requested save was waiting for.
    environmentSaveRequest = {};

    if (currentEnvironmentFile == juce::File())
        currentEnvironmentFile = getDefaultEnvironmentFile();

    if (unreadableEnvironmentFile != juce::File())
    {
        if (unreadableEnvironmentFile == currentEnvironmentFile && currentEnvironmentFile.existsAsFile()
            && ! keepUnreadableFileAside (currentEnvironmentFile))
            return false;

        unreadableEnvironmentFile = juce::File();
    }

    if (writeDocument (currentEnvironmentFile, buildExchangeDocument()))
        return true;

    // The file keeps its previous content; the next edit tries again.
    appendMonitorLog ("Could not save Environment file: " + currentEnvironmentFile.getFullPathName() + "\n");
    return false;
}

void MainComponent::storeLiveStateInToolSlot()
{
    // What the user set on screen is what the written environment holds.
    storeEditorParametersInSlot (toolSlotBank, toolSlotProgram);
    storeCurrentSidebarToolState();
}

juce::File MainComponent::backupEnvironmentBeforeSync()
{
    ensureLibraryFolders();

    const auto stamp = documentClock().formatted ("%Y%m%d-%H%M%S");
    const auto backup = firstUnusedNumberedFile (getDefaultEnvironmentFile().getParentDirectory(),
                                                 "Before A6 Sync " + stamp, ".a6x");

    storeLiveStateInToolSlot();

    return writeDocument (backup, buildExchangeDocument()) ? backup : juce::File();
}

void MainComponent::chooseEnvironmentFileToSave()
{
    // Notes still being typed belong in the file.
    commitNotesEdit();

    const auto fileName = currentEnvironmentFile == juce::File() ? juce::String ("A6 Environment.a6x")
                                                                 : currentEnvironmentFile.getFileName();
    const auto proposed = fileNamedIn (getDefaultEnvironmentFile().getParentDirectory(), fileName);

    launchSaveFileChooser ("Save Environment", proposed, "*.a6x", ".a6x", [this] (const juce::File& chosen)
    {
        saveRequestedEnvironment();
        currentEnvironmentFile = chosen;
        saveDocumentFile (chosen, buildExchangeDocument(), "Environment");
    });
}

void MainComponent::loadEnvironmentFile (const juce::File& file)
{
    // Notes being typed and the tools on screen belong to the current file, which gets what it
    // was waiting for before its tables are replaced (and before it is read, when it is the
    // file chosen).
    commitNotesEdit();
    storeCurrentSidebarToolState();

    // Edits on screen reach the file they belong to: loading it again brings them back.
    if (programEdited)
        requestEnvironmentSave();

    saveRequestedEnvironment();

    if (! readExchangeDocument (readLibraryDocumentFile (file)))
    {
        appendMonitorLog (documentNotLoadedLine ("Environment", file));
        return;
    }

    // The editor now shows the loaded environment's slot: the edits and tools on screen were
    // another library's.
    currentEnvironmentFile = file;
    programEdited = false;
    forgetExpectedSelectionEcho();

    if (! restoreSidebarToolStateForCurrentSlot())
        resetSidebarToolState();

    applyStoredEditorParameterValues();
    refreshLibraryDisplays();
    resized();

    // The tables hold what was just read; the screen is not stored back over them.
    writeEnvironmentFile();
    appendMonitorLog ("Loaded Environment file: " + file.getFullPathName() + "\n");
}

void MainComponent::logStartupStep (const juce::String& step, double milliseconds)
{
    const auto line = "STARTUP: " + step + " at " + juce::String (milliseconds, 1) + " ms.\n";
    appendStatusLog (line);
    juce::Logger::outputDebugString (line.trimEnd());
}
