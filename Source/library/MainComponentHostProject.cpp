// What a plug-in surface takes from the shared library's slot it stands on, and gives to it,
// while it shows its host project's sound.
#include "editor/MainComponent.h"

#include "library/WedgePresetAssignment.h"

void MainComponent::showHostProjectSound (int wedgePreset)
{
    hostProjectSound.show (juce::isPositiveAndBelow (wedgePreset, wedgePresetCount) ? wedgePreset : -1);

    // The values on screen are the project's: the slot only borrows them until they are
    // edited there.
    currentSlotShowsBorrowedValues = true;
    refreshWedgePresetSelector();
}

void MainComponent::endHostProjectSound (bool showSlotTools)
{
    if (! hostProjectSound.end())
        return;

    // The slot's own tools come back with its sound; a slot without tools keeps those shown.
    if (showSlotTools)
        restoreSidebarToolStateForCurrentSlot();

    refreshWedgePresetSelector();
}

bool MainComponent::slotHoldsSoundOfItsOwn (int bank, int program)
{
    if (! isValidLibrarySlot (bank, program))
        return false;

    juce::MemoryBlock dump;
    const auto wedge = wedgePresetAssignments[static_cast<size_t> (bank)][static_cast<size_t> (program)];

    return slotHoldsParameters (bank, program) || loadProgramSysexForSlot (bank, program, dump)
        || hasSidebarToolStateForSlot (bank, program) || juce::isPositiveAndBelow (wedge, wedgePresetCount);
}

bool MainComponent::mayStoreShownSoundInSlot (int bank, int program)
{
    if (bank != toolSlotBank || program != toolSlotProgram)
        return true;

    switch (hostProjectSound.storeIntoSlot (slotHoldsSoundOfItsOwn (bank, program)))
    {
        case HostProjectSound::SlotStore::store:
            return true;

        case HostProjectSound::SlotStore::keepSlotsOwn:
            return false;

        case HostProjectSound::SlotStore::adopt:
            break;
    }

    // The slot had nothing of its own: the project's sound becomes its own, Wedge preset
    // included, and the surface stands on the slot as usual from now on.
    wedgePresetAssignments[static_cast<size_t> (bank)][static_cast<size_t> (program)] = hostProjectSound.wedgePreset();
    hostProjectSound.end();
    return true;
}
