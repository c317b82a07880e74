/*
 * Keeps the shown flag and the preset number in step: show sets both, end resets both and reports
 * whether a project's sound was up.
 */
#include "library/HostProjectSound.h"

void HostProjectSound::show (int preset) noexcept
{
    shown = true;
    projectWedgePreset = preset;
}

bool HostProjectSound::end() noexcept
{
    const auto wasShown = shown;
    shown = false;
    projectWedgePreset = -1;
    return wasShown;
}

HostProjectSound::SlotStore HostProjectSound::storeIntoSlot (bool slotHoldsItsOwn) const noexcept
{
    if (! shown)
        return SlotStore::store;

    return slotHoldsItsOwn ? SlotStore::keepSlotsOwn : SlotStore::adopt;
}
