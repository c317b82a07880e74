// The sidebar tools' state per library slot: built from the live MORPH KNOB, MACROS and MIDI
// CONTROL, written into documents as "controlPages", read back leniently.
#include "editor/MainComponent.h"


namespace
{
// Puts a fresh object into holder and returns a pointer for filling it. The var owns the object,
// so the pointer is good only while holder, or a copy of it, still refers to it.
juce::DynamicObject* newObject (juce::var& holder)
{
    holder = juce::var (new juce::DynamicObject());
    return holder.getDynamicObject();
}

// applyMorphStateJson compares against these exact words, so changing one makes saved slots
// unreadable. "none" matches neither of its branches and leaves the slot empty.
const char* morphSourceWord (int kind)
{
    switch (kind)
    {
        case MorphSlot::editorParameter: return "parameter";
        case MorphSlot::interfaceNrpn:   return "interfaceNrpn";
        default:                         return "none";
    }
}

// Tests the signed numbers before callers cast them to size_t, where -1 would turn into a huge
// index. The tables span banks 0 to 4 and programs 0 to 127.
bool isSlotInTable (int bank, int program) noexcept
{
    return bank >= 0 && bank <= 4 && program >= 0 && program <= 127;
}

/** Runs work with the apply-in-progress flag set, then puts the flag back. */
template <typename Work>
void whileApplying (bool& flag, Work&& work)
{
    // The setter restores the earlier value and not plain false, so a nested use does not end the
    // outer one's protection.
    const juce::ScopedValueSetter<bool> applying (flag, true);
    work();
}
} // namespace

//==============================================================================================
juce::var MainComponent::buildSidebarToolStateJson()
{
    juce::var state;
    auto* object = newObject (state);
    object->setProperty ("version", 1);
    // applySidebarToolStateJson looks up these three sections by name, and the same builders
    // supply the "settings" of a copied tool. Their layout is therefore shared by library
    // documents and the clipboard.
    object->setProperty ("morph", buildMorphStateJson());
    object->setProperty ("macros", buildMacroStateJson());
    object->setProperty ("midiControl", buildMidiControlStateJson());
    return state;
}

juce::var MainComponent::buildMorphStateJson()
{
    juce::var morph;
    auto* object = newObject (morph);
    object->setProperty ("value", morphKnob.getValue());

    juce::Array<juce::var> slots;

    // Unassigned slots are written too, with source "none". The explicit index is what the reader
    // goes by, not the position in the array.
    for (size_t i = 0; i < morphSlots.size(); ++i)
    {
        const auto& slot = morphSlots[i];
        juce::var element;
        auto* e = newObject (element);
        e->setProperty ("index", static_cast<int> (i));
        e->setProperty ("source", morphSourceWord (slot.kind));
        e->setProperty ("parameterId", slot.parameterId);
        e->setProperty ("interfaceName", slot.interfaceName);
        e->setProperty ("interfaceNrpn", slot.nrpn);
        e->setProperty ("interfaceUsesPanDisplay", slot.panDisplay);
        e->setProperty ("lowRaw", slot.lowRaw);
        e->setProperty ("highRaw", slot.highRaw);
        e->setProperty ("currentRaw", slot.currentRaw);
        slots.add (element);
    }

    object->setProperty ("slots", slots);
    return morph;
}

juce::var MainComponent::buildMacroStateJson()
{
    juce::var macros;
    auto* object = newObject (macros);
    juce::Array<juce::var> controls;

    // A macro's target and its knob are paired by index, so macroSliders needs at least as many
    // entries as macroTargets.
    for (size_t i = 0; i < macroTargets.size(); ++i)
    {
        juce::var element;
        auto* e = newObject (element);
        e->setProperty ("index", static_cast<int> (i));
        e->setProperty ("parameterId", macroTargets[i]);
        e->setProperty ("value", macroSliders[i].getValue());
        controls.add (element);
    }

    object->setProperty ("controls", controls);
    return macros;
}

juce::var MainComponent::buildMidiControlStateJson()
{
    juce::var midiControl;
    auto* object = newObject (midiControl);
    juce::Array<juce::var> elements;

    for (auto& [targetId, assignment] : completedMidiControlAssignments())
    {
        assignment.normalise();
        // An assignment without a controller, held as -1, is written as 0, so the document carries
        // a number from 0 to 127.
        const auto controller = juce::jlimit (0, 127, assignment.controller);

        juce::var element;
        auto* e = newObject (element);
        e->setProperty ("targetId", targetId);
        e->setProperty ("targetName", describeTargetId (targetId));
        e->setProperty ("inputType", midiControlInputTypeWord (assignment.inputType));
        e->setProperty ("channel", assignment.channel);
        e->setProperty ("controller", controller);
        e->setProperty ("controllerLsb", assignment.lsbController);
        // Repeats the controller number under a second key, which applyMidiControlStateJson falls
        // back on when "controller" is absent.
        e->setProperty ("cc", controller);
        elements.add (element);
    }

    object->setProperty ("assignments", elements);
    return midiControl;
}

//==============================================================================================
bool MainComponent::applySidebarToolStateJson (const juce::var& state)
{
    // Runs before the check below, so the change is noted even when the state turns out not to be
    // an object.
    noteProjectStateChange();

    const auto* object = state.getDynamicObject();

    if (object == nullptr)
        return false;

    // With the flag set, storeCurrentSidebarToolState and storeSidebarStateAndMarkDirty store
    // nothing. Otherwise a store set off halfway could save a mix of the old and new tools over
    // the slot.
    whileApplying (sidebarToolApplyInProgress, [&]
    {
        // A missing section leaves its tool alone: a state holding just "macros" changes the
        // macros and keeps the morph slots and MIDI assignments.
        if (const auto& morph = object->getProperty ("morph"); ! morph.isVoid())
            applyMorphStateJson (morph);

        if (const auto& macros = object->getProperty ("macros"); ! macros.isVoid())
            applyMacroStateJson (macros);

        if (const auto& midiControl = object->getProperty ("midiControl"); ! midiControl.isVoid())
            applyMidiControlStateJson (midiControl);
    });

    return true;
}

void MainComponent::applyMorphStateJson (const juce::var& morph)
{
    const auto* object = morph.getDynamicObject();

    if (object == nullptr)
        return;

    // Pending assign, flip and clear actions are dropped, as they were begun against slots that
    // are about to be replaced.
    morphAssignMode = morphFlipArmed = morphClearArmed = morphAwaitingParameter = false;
    morphSelectedSlot = -1;

    const auto knob = readDoubleProperty (object, "value", 50.0);
    // NaN needs its own test because it fails both comparisons in jlimit and would pass through. A
    // missing value also gives 50, and 120 becomes 100.
    morphKnob.setValue (std::isnan (knob) ? 50.0 : juce::jlimit (0.0, 100.0, knob), juce::dontSendNotification);

    // Without a "slots" array the present slots stay and only the knob and modes change. With one,
    // the slots are all cleared first, so an index the array leaves out ends up empty.
    if (const auto* slots = object->getProperty ("slots").getArray())
    {
        for (size_t i = 0; i < morphSlots.size(); ++i)
            clearMorphSlotData (static_cast<int> (i));

        // Keeps raw values well inside the range of int, so the casts below cannot overflow. The
        // tighter limits follow once the source is known.
        constexpr auto wide = 1.0e9;

        for (const auto& element : *slots)
        {
            const auto* e = element.getDynamicObject();

            if (e == nullptr || element.isArray())
                continue;

            // The clamp reaches one past each end so that bad indices remain recognisable. An
            // index of 9 becomes 4 and is skipped, where a clamp to 3 would overwrite the last
            // slot.
            const auto index = readClampedIntProperty (e, "index", -1.0, -1, 4);

            if (index < 0 || index > 3)
                continue;

            MorphSlot slot;
            slot.lowRaw = readClampedIntProperty (e, "lowRaw", 0.0, -static_cast<int> (wide), static_cast<int> (wide));
            slot.highRaw = readClampedIntProperty (e, "highRaw", 0.0, -static_cast<int> (wide), static_cast<int> (wide));
            // When absent, the current value starts at the low end just read, so lowRaw has to be
            // read first.
            slot.currentRaw = readClampedIntProperty (e, "currentRaw", slot.lowRaw, -static_cast<int> (wide), static_cast<int> (wide));
            const auto source = readStringProperty (e, "source", {});

            if (source == "parameter")
            {
                slot.parameterId = readStringProperty (e, "parameterId", {}).trim();

                // A blank id leaves the kind unset, and the slot is then treated by the isAssigned
                // test below like any other without a source.
                if (slot.parameterId.isNotEmpty())
                {
                    slot.kind = MorphSlot::editorParameter;

                    // The limits come from the live control. If none is found for the id, the slot
                    // keeps the id and the values as read.
                    if (const auto* control = findParameterControl (slot.parameterId))
                    {
                        const auto& info = control->getInfo();
                        slot.lowRaw = juce::jlimit (info.rawMin, info.rawMax, slot.lowRaw);
                        slot.highRaw = juce::jlimit (info.rawMin, info.rawMax, slot.highRaw);
                        slot.currentRaw = juce::jlimit (info.rawMin, info.rawMax, slot.currentRaw);
                    }
                }
            }
            else if (source == "interfaceNrpn")
            {
                slot.nrpn = readClampedIntProperty (e, "interfaceNrpn", -1.0, -1, std::numeric_limits<int>::max());

                // A missing or negative number arrives as -1 and sets no kind. Accepted slots have
                // their raw values held to 0 to 4095, so a lowRaw of 5000 becomes 4095.
                if (slot.nrpn >= 0)
                {
                    slot.kind = MorphSlot::interfaceNrpn;
                    slot.interfaceName = readStringProperty (e, "interfaceName", {});
                    slot.panDisplay = static_cast<bool> (e->getProperty ("interfaceUsesPanDisplay"));
                    slot.lowRaw = juce::jlimit (0, 4095, slot.lowRaw);
                    slot.highRaw = juce::jlimit (0, 4095, slot.highRaw);
                    slot.currentRaw = juce::jlimit (0, 4095, slot.currentRaw);
                }
            }

            // If an index occurs twice the later element decides, and a later one without a usable
            // source empties the slot again.
            if (slot.isAssigned())
                morphSlots[static_cast<size_t> (index)] = slot;
            else
                clearMorphSlotData (index);
        }
    }

    refreshMorphPanel();
}

// Shared by loading and resetting. It changes state and knobs silently and redraws no panel, so
// callers refresh the macro page afterwards.
void MainComponent::clearMacroPageState()
{
    macroAssignModeButton.setToggleState (false, juce::dontSendNotification);
    macroAssignMode = macroAwaitingTarget = macroClearMode = false;
    selectedMacro = -1;
    macroStatusMessage.clear();

    for (size_t i = 0; i < macroTargets.size(); ++i)
    {
        macroTargets[i].clear();
        macroSliders[i].setValue (0.0, juce::dontSendNotification);
    }
}

void MainComponent::applyMacroStateJson (const juce::var& macros)
{
    const auto* object = macros.getDynamicObject();
    const auto* controls = object != nullptr ? object->getProperty ("controls").getArray() : nullptr;

    // Returning before anything is cleared means a state without a "controls" array keeps the
    // present macros, whereas an empty array clears them.
    if (controls == nullptr)
        return;

    {
        // The knobs are set without notification, so the page does not react to them here.
        const juce::ScopedValueSetter<bool> quiet (macroInProgress, true);
        clearMacroPageState();

        for (const auto& element : *controls)
        {
            const auto* e = element.getDynamicObject();

            if (e == nullptr || element.isArray())
                continue;

            // As with the morph slots, the limits go one past the valid 0 to 7: an index of 12
            // becomes 8 and is skipped, not forced onto the last macro.
            const auto index = readClampedIntProperty (e, "index", -1.0, -1, 8);

            if (index < 0 || index > 7)
                continue;

            macroTargets[static_cast<size_t> (index)] = readStringProperty (e, "parameterId", {}).trim();
            const auto value = readDoubleProperty (e, "value", 0.0);
            macroSliders[static_cast<size_t> (index)].setValue (std::isnan (value) ? 0.0 : juce::jlimit (0.0, 100.0, value),
                                                                juce::dontSendNotification);
        }
    }

    // Called after the inner block, so macroInProgress is back at its earlier value when the knobs
    // are synchronised.
    syncAllMacroKnobs();
    refreshMacroPanel();
    refreshMacroStatusText();
}

void MainComponent::applyMidiControlStateJson (const juce::var& midiControl)
{
    const auto* object = midiControl.getDynamicObject();
    const auto* elements = object != nullptr ? object->getProperty ("assignments").getArray() : nullptr;

    if (elements == nullptr)
        return;

    // Both maps are emptied together. midiControlCcNumbers mirrors the controller numbers of just
    // those assignments whose type is midiControlCc7, and the loop below keeps the two in step.
    midiControlAssignments.clear();
    midiControlCcNumbers.clear();

    for (const auto& element : *elements)
    {
        const auto* e = element.getDynamicObject();

        if (e == nullptr || element.isArray())
            continue;

        const auto target = readStringProperty (e, "targetId", {}).trim();
        MidiControlAssignment assignment;
        assignment.inputType = parseMidiControlInputType (readStringProperty (e, "inputType", {}));
        assignment.channel = readClampedIntProperty (e, "channel", 0.0, 0, 16);
        // Serves as the default for "controller". An element with only "cc": 74 gets controller
        // 74, one with both uses "controller", and one with neither starts at -1, the value tested
        // for below.
        const auto cc = readDoubleProperty (e, "cc", -1.0);
        assignment.controller = readClampedIntProperty (e, "controller", cc, -1, 127);
        assignment.lsbController = readClampedIntProperty (e, "controllerLsb", 32.0, -1, 127);
        // Has to precede the comparison with stored assignments, so that sameSourceAs compares
        // normalised forms on both sides.
        assignment.normalise();

        if (assignment.controller < 0 || ! isAssignableTargetId (target))
            continue;

        // One source drives one target. If two elements have the same source but different
        // targets, the later element evicts the earlier one from both maps.
        for (auto it = midiControlAssignments.begin(); it != midiControlAssignments.end();)
        {
            if (assignment.sameSourceAs (it->second))
            {
                // The key is read through the iterator, so this erase must come before the next
                // one invalidates it. That one returns the position to go on from, which is why
                // the loop header has no increment.
                midiControlCcNumbers.erase (it->first);
                it = midiControlAssignments.erase (it);
            }
            else
            {
                ++it;
            }
        }

        midiControlAssignments[target] = assignment;

        if (assignment.inputType == midiControlCc7)
            midiControlCcNumbers[target] = assignment.controller;
        else
            midiControlCcNumbers.erase (target);
    }

    saveMidiControlAssignments();
    refreshMidiControlPage();
    refreshSelectedParameterDetails();
}

//==============================================================================================
bool MainComponent::hasSidebarToolStateForSlot (int bank, int program) const
{
    // The range test comes first and protects the indexing. An entry that holds no object means
    // nothing was ever stored for the slot.
    return isSlotInTable (bank, program)
        && slotToolStates[static_cast<size_t> (bank)][static_cast<size_t> (program)].getDynamicObject() != nullptr;
}

// Anything but an object is ignored, so a failed or empty read cannot wipe a stored state. Copying
// a var shares the object behind it, so a state should not be altered after it has been handed in.
void MainComponent::storeSidebarToolStateForSlot (int bank, int program, const juce::var& state)
{
    if (isSlotInTable (bank, program) && state.getDynamicObject() != nullptr && ! state.isArray())
        slotToolStates[static_cast<size_t> (bank)][static_cast<size_t> (program)] = state;
}

// Writes to the tool slot, which can lag behind the selection. During an apply the live tools are
// half replaced, so nothing is stored then.
void MainComponent::storeCurrentSidebarToolState()
{
    // A plug-in's project tools are never stored over the slot's.
    if (! sidebarToolApplyInProgress && ! hostProjectSound.isShown())
        storeSidebarToolStateForSlot (toolSlotBank, toolSlotProgram, buildSidebarToolStateJson());
}

// From here on the live tools count as the selected slot's. Whatever must be kept for the previous
// slot has to be stored before this call.
void MainComponent::updateSidebarToolSlot()
{
    toolSlotBank = juce::jlimit (0, 4, selectedBank);
    toolSlotProgram = getSelectedProgram();
}

// The tool slot is written from the live tools and other slots from their stored state. A slot
// with neither gets no "controlPages" at all.
void MainComponent::putControlPages (juce::DynamicObject* document, int bank, int program)
{
    if (document == nullptr || ! isSlotInTable (bank, program))
        return;

    // The tools on screen belong to the tool slot, which a selection on its way to another
    // slot has not left yet; a plug-in's project tools belong to its project.
    if (bank == toolSlotBank && program == toolSlotProgram && ! hostProjectSound.isShown())
    {
        const auto anyMacro = std::any_of (macroTargets.begin(), macroTargets.end(), [] (const auto& t) { return t.isNotEmpty(); });

        // A stored state counts even when the tools are now empty, so that clearing them is
        // written out too. The morph knob's position alone is not enough to create the entry.
        if (isAnyMorphSlotAssigned() || anyMacro || ! midiControlAssignments.empty() || hasSidebarToolStateForSlot (bank, program))
            document->setProperty ("controlPages", buildSidebarToolStateJson());

        // Stops here so that the stored state, possibly older than what is on screen, is not used
        // for this slot.
        return;
    }

    if (hasSidebarToolStateForSlot (bank, program))
        document->setProperty ("controlPages", slotToolStates[static_cast<size_t> (bank)][static_cast<size_t> (program)]);
}

juce::var MainComponent::controlPagesFor (int bank, int program)
{
    juce::DynamicObject::Ptr holder (new juce::DynamicObject());
    putControlPages (holder.get(), bank, program);
    // The returned var keeps its own reference to the state, so it outlives holder. It is void
    // when putControlPages wrote nothing.
    return holder->getProperty ("controlPages");
}

// False means that nothing was stored and the tools on screen are untouched. Clearing them in that
// case is left to the caller, for which resetSidebarToolState exists.
bool MainComponent::restoreSidebarToolStateForCurrentSlot()
{
    const auto bank = juce::jlimit (0, 4, selectedBank);
    const auto program = getSelectedProgram();

    if (! hasSidebarToolStateForSlot (bank, program))
        return false;

    return applySidebarToolStateJson (slotToolStates[static_cast<size_t> (bank)][static_cast<size_t> (program)]);
}

void MainComponent::resetSidebarToolState()
{
    noteProjectStateChange();

    // The flag stays set through the refreshes as well, so the emptied tools are not stored over a
    // slot. The slot's entry in slotToolStates is not cleared here.
    whileApplying (sidebarToolApplyInProgress, [this]
    {
        morphKnob.setValue (50.0, juce::dontSendNotification);
        morphAssignMode = morphFlipArmed = morphClearArmed = morphAwaitingParameter = false;
        morphSelectedSlot = -1;

        for (size_t i = 0; i < morphSlots.size(); ++i)
            clearMorphSlotData (static_cast<int> (i));

        clearMacroPageState();
        midiControlAssignments.clear();
        midiControlCcNumbers.clear();
        saveMidiControlAssignments();

        refreshMorphPanel();
        refreshMacroPanel();
        refreshMacroStatusText();
        refreshMidiControlPage();
        refreshSelectedParameterDetails();
    });
}

// The change is noted before the early return, so it is reported even when the slot keeps its old
// state.
void MainComponent::storeSidebarStateAndMarkDirty()
{
    noteProjectStateChange();

    // A plug-in's project tools are its project's: the slot's are neither replaced nor saved.
    if (! autoSaveTools || sidebarToolApplyInProgress || hostProjectSound.isShown())
        return;

    const auto bank = juce::jlimit (0, 4, selectedBank);
    const auto program = getSelectedProgram();
    // Stored before the slot is marked dirty, so a save prompted by the mark would already find
    // the new state. Unlike storeCurrentSidebarToolState, this writes to the selected slot.
    storeSidebarToolStateForSlot (bank, program, buildSidebarToolStateJson());
    markSlotDirty (bank, program);
    noteToolStateChange();
}
