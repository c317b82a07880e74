// Library model: the bank and slot tables, their resets, source-file links and stored values.
#include "editor/MainComponent.h"

#include "library/LibraryNames.h"
#include "library/TagList.h"

int MainComponent::getSelectedProgram() const noexcept
{
    return programFromTensAndUnits (selectedProgramTens, selectedProgramUnits);
}

juce::String MainComponent::selectedBankDefaultName() const
{
    return bankIds[slotBankIndex (selectedBank)];
}

// The stored name is cleaned first, so a name that cleaning leaves empty also falls back to the
// bank's id.
juce::String MainComponent::bankDisplayName (int bank) const
{
    const auto index = slotBankIndex (bank);
    const auto name = sanitizeA6Name (bankNames[index]);
    return name.isNotEmpty() ? name : bankIds[index];
}

void MainComponent::resetProgramNames()
{
    programNames = factoryProgramNames;
}

// After a reset each bank's name equals its id.
void MainComponent::resetBankNames()
{
    bankNames = bankIds;
}

// The three tables go together: a slot still flagged as part of a bank file would point to a link
// that bankFiles no longer holds.
void MainComponent::clearSlotSourceFiles()
{
    for (auto& bank : slotProgramFiles)
        bank.fill (juce::File());

    for (auto& bank : slotInBankFile)
        bank.fill (false);

    bankFiles.fill (juce::File());
}

void MainComponent::clearSlotTags()
{
    for (auto& bank : slotTags)
        for (auto& tags : bank)
            tags.clear();
}

void MainComponent::clearNotes()
{
    for (auto& bank : slotNotes)
        bank.fill (juce::String());

    bankNotes.fill (juce::String());
    environmentNotes.clear();
}

// -1 means no preset, since 0 is a valid preset index.
void MainComponent::clearWedgePresetAssignments()
{
    for (auto& bank : wedgePresetAssignments)
        bank.fill (-1);

    selectedWedgePreset = -1;
}

void MainComponent::clearSlotToolStates()
{
    for (auto& bank : slotToolStates)
        bank.fill (juce::var());

    // The tool slot follows the selection as it stands now. A caller that moves the selection
    // afterwards sets both fields again, as loadStartupEnvironment does.
    toolSlotBank = clampLibraryBank (selectedBank);
    toolSlotProgram = getSelectedProgram();
}

void MainComponent::clearAllSlotParameters()
{
    for (auto& bank : slotParameters)
        bank.fill (juce::var());
}

// All tables are reset together, so that no slot keeps tags, notes or values of the previous
// library under a factory name. The selection is not moved here.
void MainComponent::resetLibrary()
{
    resetProgramNames();
    resetBankNames();
    clearSlotSourceFiles();
    clearSlotTags();
    clearNotes();
    clearWedgePresetAssignments();
    clearSlotToolStates();
    clearAllSlotParameters();
    clearProgramSysexCache();
}

// A file of its own takes the slot out of its bank file's care, so the flag drops along with the
// new link.
void MainComponent::setSlotSourceFile (int bank, int program, const juce::File& file)
{
    if (! isValidLibrarySlot (bank, program))
        return;

    slotProgramFiles[static_cast<size_t> (bank)][static_cast<size_t> (program)] = file;
    slotInBankFile[static_cast<size_t> (bank)][static_cast<size_t> (program)] = false;
}

// The bank file now covers all slots of the bank, so single-file links are dropped. After
// setBankSourceFile (2, f) and setSlotSourceFile (2, 5, g), only slot 5 has its flag off, and
// bankFiles[2] is still f.
void MainComponent::setBankSourceFile (int bank, const juce::File& file)
{
    const auto index = slotBankIndex (bank);
    bankFiles[index] = file;
    slotProgramFiles[index].fill (juce::File());
    slotInBankFile[index].fill (true);
}

// On false the slot keeps the values it had; loadCachedProgramData counts on the result to know
// whether the document gave anything.
bool MainComponent::readSlotParameters (int bank, int program, const juce::DynamicObject* document)
{
    if (document == nullptr)
        return false;

    const auto parameters = document->getProperty ("parameters");

    if (! isValidLibrarySlot (bank, program) || ! isNonEmptyParametersArray (parameters))
        return false;

    slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)] = parameters;
    return true;
}

bool MainComponent::slotHoldsParameters (int bank, int program) const
{
    return isValidLibrarySlot (bank, program)
        && isNonEmptyParametersArray (slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)]);
}

// A slot without values adds no "parameters" property, and readSlotParameters returns false for
// such a document.
void MainComponent::writeSlotParameters (juce::DynamicObject* document, int bank, int program) const
{
    if (document != nullptr && slotHoldsParameters (bank, program))
        document->setProperty ("parameters", slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)]);
}

// An empty var is how a slot without values is marked, the same as after clearAllSlotParameters.
void MainComponent::clearSlotParameters (int bank, int program)
{
    if (isValidLibrarySlot (bank, program))
        slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)] = juce::var();
}

// One kept Mix image serves the whole library, so the question is whether it belongs to this slot.
bool MainComponent::hasCachedMixForSlot (int bank, int program) const
{
    return keptMixBelongsToSlot (keptMixImage, bank, program);
}

bool MainComponent::hasCachedMixForCurrentSlot() const
{
    return hasCachedMixForSlot (selectedBank, getSelectedProgram());
}

void MainComponent::setSlotTags (int bank, int program, const juce::StringArray& tags)
{
    if (isValidLibrarySlot (bank, program))
        slotTags[static_cast<size_t> (bank)][static_cast<size_t> (program)] = filterKnownTags (tags);
}
