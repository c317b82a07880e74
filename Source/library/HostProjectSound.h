#pragma once

/** Whether a plug-in's surface shows its host project's sound on the library slot it stands
    on, and the Wedge preset the project names there.

    In a plug-in the sound lives in the host's project: a new instance shows fresh values and
    tools, a restored project its own, whatever the shared library holds for the selected
    slot. While it does, slot and project keep their own apart: the slot's values, dump, tools
    and Wedge preset stay as they are, and none of them is shown. A selection, a load or a
    dump shown on the slot ends it, and the surface shows the slot again. A slot that holds
    nothing of its own takes the project's sound at the first edit. */
class HostProjectSound
{
public:
    /** What the surface may store of what it shows into the slot it stands on. */
    enum class SlotStore
    {
        store,          ///< the surface shows the slot's own sound
        keepSlotsOwn,   ///< the project's sound, on a slot that holds its own: nothing is stored
        adopt           ///< the project's sound, on a slot that holds nothing: it becomes the slot's
    };

    /** The surface shows a project's sound from now on; the project names this Wedge preset
        (-1 for none). */
    void show (int projectWedgePreset) noexcept;

    /** The surface shows the slot's own again; true when it showed a project's sound. */
    bool end() noexcept;

    bool isShown() const noexcept { return shown; }

    /** The Wedge preset the project names (-1 for none), which the surface shows and edits
        while it shows the project's sound. */
    int& wedgePreset() noexcept { return projectWedgePreset; }
    const int& wedgePreset() const noexcept { return projectWedgePreset; }

    SlotStore storeIntoSlot (bool slotHoldsItsOwn) const noexcept;

private:
    bool shown = false;
    int projectWedgePreset = -1;
};
