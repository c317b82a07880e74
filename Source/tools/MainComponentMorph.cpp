// The MORPH KNOB: four slots, each sweeping one target between two raw endpoints.
#include "editor/MainComponent.h"

#include "device/Rounding.h"
#include "effects/DigitalEffectValues.h"
#include "overlays/ColourSchemes.h"
#include "parameters/ParameterControlRules.h"
#include "parameters/ParameterTexts.h"
#include "widgets/LcdColourPalette.h"

#include <tuple>

namespace
{
// Handles 0 to 3 are the low ends of slots 0 to 3 and handles 4 to 7 their high ends. The slot is
// handle % 4, so handle 6 is the high end of slot 2.
constexpr int handleCount = 8;

// This test has to come before handle % 4 is used as an index: -1 % 4 is -1, which becomes a huge
// number when cast to size_t.
bool isHandle (int handle) noexcept
{
    return handle >= 0 && handle < handleCount;
}

juce::Colour morphActiveColour (int layoutScheme)
{
    switch (layoutScheme)
    {
        case layoutLimitedRed: return juce::Colour (0xffb5768c);
        case layoutHeckBlack:  return juce::Colours::white;
        default:               return juce::Colour (0xff618ab7);
    }
}

// The on and off colours are set alike, so a button's look follows the colours chosen in
// refreshMorphPanel and not its toggle state.
void paintMorphButton (juce::TextButton& button, juce::Colour face, juce::Colour text)
{
    button.setColour (juce::TextButton::buttonColourId, face);
    button.setColour (juce::TextButton::buttonOnColourId, face);
    button.setColour (juce::TextButton::textColourOffId, text);
    button.setColour (juce::TextButton::textColourOnId, text);
}
} // namespace

//==============================================================================================
void MainComponent::wireMorphKnobPage()
{
    morphKnob.onValueChange = [this] { morphKnobChanged(); };

    // The handle is captured by value, so each label's callback keeps its own number after the
    // loop has moved on.
    for (size_t handle = 0; handle < morphEndpointLabels.size(); ++handle)
        morphEndpointLabels[handle].onTextChange = [this, handle] { morphEndpointTextEdited (static_cast<int> (handle)); };

    morphModeButtons[0].onClick = [this] { onMorphButtonOneClicked(); };
    morphModeButtons[1].onClick = [this] { onMorphAssignClicked(); };
    // The mode is read at the time of the click, not when the callback is wired, and so agrees
    // with the RANDOM or SHUFFLE caption that refreshMorphPanel sets.
    morphModeButtons[2].onClick = [this] { morphAssignMode ? randomizeMorphSlots() : shuffleMorphEndpoints(); };
    refreshMorphPanel();
}

juce::Random& MainComponent::morphRandom()
{
    // If a source is set, it supplies the draws for both shuffling and randomizing, so a fixed
    // seed there gives repeatable slots.
    if (morphRandomSource != nullptr)
        return *morphRandomSource;

    // Seeded once, on the first call in each thread. Later calls carry on the same sequence, and
    // the returned reference stays valid until the thread ends.
    thread_local juce::Random random = []
    {
        juce::Random seeded;
        seeded.setSeedRandomly();
        return seeded;
    }();
    return random;
}

ParameterControl* MainComponent::morphSlotControl (const MorphSlot& slot) const
{
    // The result is null for an interface slot, for an empty id and for an id without a matching
    // control, so callers have to test it even when the slot is assigned.
    return slot.kind == MorphSlot::editorParameter && slot.parameterId.isNotEmpty() ? findParameterControl (slot.parameterId) : nullptr;
}

bool MainComponent::isMorphHandleAssigned (int handle) const
{
    return isHandle (handle) && morphSlots[static_cast<size_t> (handle % 4)].isAssigned();
}

bool MainComponent::isAnyMorphSlotAssigned() const
{
    return std::any_of (morphSlots.begin(), morphSlots.end(), [] (const MorphSlot& slot) { return slot.isAssigned(); });
}

juce::Range<int> MainComponent::morphSlotRawRange (int handle) const
{
    // The end of the returned range counts as the highest permitted value, unlike the usual
    // half-open reading of juce::Range. A handle or slot without a known target gives 0 to 0.
    if (! isHandle (handle))
        return {};

    const auto& slot = morphSlots[static_cast<size_t> (handle % 4)];

    if (const auto* control = morphSlotControl (slot))
        return { control->getInfo().rawMin, control->getInfo().rawMax };

    if (slot.kind == MorphSlot::interfaceNrpn && slot.nrpn >= 0)
        return { 0, 4095 };

    return {};
}

//==============================================================================================
void MainComponent::applyMorphKnob()
{
    // The knob is read once, so all slots are set from the same position even if a notification
    // below moves something.
    const auto knob = morphKnob.getValue();
    auto applied = false;

    for (auto& slot : morphSlots)
    {
        if (! slot.isAssigned())
            continue;

        if (slot.kind == MorphSlot::editorParameter)
        {
            auto* control = morphSlotControl (slot);

            // A slot whose control cannot be found keeps its assignment but is passed over, and
            // does not count as applied.
            if (control == nullptr)
                continue;

            const auto& info = control->getInfo();
            const auto raw = morphRawAt (knob, slot.lowRaw, slot.highRaw, info.rawMin, info.rawMax);
            // The slot takes the new value before the control is notified, so code that runs
            // during the notification already finds it there.
            slot.currentRaw = raw;

            // The flag holds until the end of this branch, covering both the notification and the
            // send below, and is restored for the next slot.
            const juce::ScopedValueSetter<bool> morphing (morphInProgress, true);
            control->setRawValueAndNotify (raw);

            // With "Send immediately" on the control's change callback has sent the value.
            if (! sendImmediately.getToggleState())
                sendControlNrpn (info, raw);
        }
        else
        {
            // An interface target has no control whose callback could do the work, so its value is
            // stored and sent explicitly here, whatever the state of "Send immediately".
            const auto raw = morphRawAt (knob, slot.lowRaw, slot.highRaw, 0, 4095);
            slot.currentRaw = raw;
            setInterfaceNrpnValue (slot.nrpn, raw, false, true);
            sendInterfaceNrpn (slot.interfaceName, slot.nrpn, raw, false, {}, {});
        }

        applied = true;
    }

    // With no slot applied, no value has changed and the panels need no redraw. Otherwise they are
    // refreshed once after the loop instead of once for each slot.
    if (! applied)
        return;

    refreshMorphPanel();
    refreshOscTuningReadouts();
    refreshOscTuningPanels();
    refreshOscWavesPanels();
    refreshOscEnvPitchPanels();
    refreshOsc2ToOsc1FmPanel();
    refreshNoiseExtModPanel();
}

void MainComponent::morphKnobChanged()
{
    // Turning the knob also makes it the selected MIDI control target, so the page then shows the
    // knob's new position in percent.
    selectMidiControlTarget (morphTargetId);
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
}

bool MainComponent::assignMorphSlotFromParameter (const A6ParameterInfo& info, int rawValue)
{
    // False means that no slot is waiting for a parameter. True means that the choice was dealt
    // with here, even if it was refused. After a refusal the slot goes on waiting, so another
    // parameter can be picked.
    if (! morphAssignMode || ! morphAwaitingParameter || morphSelectedSlot < 0 || morphSelectedSlot > 3)
        return false;

    if (info.controlKind != controlContinuous)
    {
        appendMonitorLog ("Morph assignment requires a continuous parameter.\n");
        return true;
    }

    if (info.nrpn < 0)
    {
        appendMonitorLog ("Morph assignment skipped: " + juce::String (info.name) + " does not have an A6 NRPN yet.\n");
        return true;
    }

    auto& slot = morphSlots[static_cast<size_t> (morphSelectedSlot)];
    // The reset drops what a former interface assignment left behind, such as its name, NRPN and
    // pan flag.
    slot = {};
    slot.kind = MorphSlot::editorParameter;
    slot.parameterId = info.id;
    slot.lowRaw = info.rawMin;
    slot.highRaw = info.rawMax;
    // This value only bridges the time until applyMorphKnob below, which moves the parameter to
    // where the knob stands between the new endpoints.
    slot.currentRaw = juce::jlimit (info.rawMin, info.rawMax, rawValue);
    morphAwaitingParameter = false;

    refreshMorphPanel();
    appendMonitorLog ("Assigned MORPH slot " + juce::String (morphSelectedSlot + 1) + " to " + juce::String (info.name) + " (low "
                      + juce::String (info.rawMin) + ", high " + juce::String (info.rawMax) + ").\n");
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
    return true;
}

void MainComponent::syncMorphSlotsWithParameter (const A6ParameterInfo& info, int rawValue)
{
    // The loop does not stop at the first match, because several slots may hold the same
    // parameter.
    for (auto& slot : morphSlots)
    {
        if (slot.kind != MorphSlot::editorParameter || slot.parameterId != info.id)
            continue;

        // The three values are kept for comparison, so a call that leaves the slot as it was does
        // not report a project change.
        const auto before = std::make_tuple (slot.lowRaw, slot.highRaw, slot.currentRaw);
        slot.lowRaw = juce::jlimit (info.rawMin, info.rawMax, slot.lowRaw);
        slot.highRaw = juce::jlimit (info.rawMin, info.rawMax, slot.highRaw);
        slot.currentRaw = juce::jlimit (info.rawMin, info.rawMax, rawValue);

        // The slots are tools a host project keeps.
        if (std::make_tuple (slot.lowRaw, slot.highRaw, slot.currentRaw) != before)
            noteProjectStateChange();
    }

    refreshMorphPanel();
}

void MainComponent::syncMorphSlotsWithInterfaceNrpn (int nrpn, int rawValue)
{
    // A negative number names no NRPN. Without this test it could match an interface slot that
    // holds the same negative number.
    if (nrpn < 0)
        return;

    auto matched = false;

    for (auto& slot : morphSlots)
    {
        if (slot.kind == MorphSlot::interfaceNrpn && slot.nrpn == nrpn)
        {
            const auto current = juce::jlimit (0, 4095, rawValue);

            // The comparison has to come before the assignment below, or the change would go
            // unnoticed.
            if (slot.currentRaw != current)
                noteProjectStateChange();

            slot.currentRaw = current;
            matched = true;
        }
    }

    if (matched)
        refreshMorphPanel();
}

//==============================================================================================
int MainComponent::morphEndpointRawFromValue (int handle, double value)
{
    if (! isHandle (handle))
        return 0;

    const auto& slot = morphSlots[static_cast<size_t> (handle % 4)];

    // A parameter's own control converts from display units to raw, and the result is then clamped
    // to the parameter's range.
    if (const auto* control = morphSlotControl (slot))
        return juce::jlimit (control->getInfo().rawMin, control->getInfo().rawMax, control->displayToRawValue (value));

    if (slot.kind == MorphSlot::interfaceNrpn && slot.nrpn >= 0)
    {
        // Interface values are percentages: -100 to 100 for a pan display and 0 to 100 otherwise.
        // An entry of 130 becomes 100.
        auto x = slot.panDisplay ? juce::jlimit (-100.0, 100.0, value) : juce::jlimit (0.0, 100.0, value);

        // Pan values close to the centre snap to it: 0.4 becomes 0, while 0.5 stays.
        if (slot.panDisplay && std::abs (x) < 0.5)
            x = 0.0;

        return percentToRaw (x, slot.panDisplay);
    }

    const auto range = morphSlotRawRange (handle);
    return clampRoundToInt (value, range.getStart(), range.getEnd());
}

std::optional<int> MainComponent::parseMorphEndpointText (int handle, const juce::String& text)
{
    // An empty result means that the text cannot be used, and morphEndpointTextEdited then leaves
    // the endpoint unchanged.
    if (! isMorphHandleAssigned (handle))
        return std::nullopt;

    const auto& slot = morphSlots[static_cast<size_t> (handle % 4)];
    std::optional<double> value;

    if (slot.kind == MorphSlot::editorParameter)
    {
        if (morphSlotControl (slot) == nullptr)
            return std::nullopt;

        value = parseDisplayNumber (text);
    }
    else
    {
        // One percent sign at the end is accepted, with or without a space before it: "50 %"
        // becomes "50".
        auto trimmed = text.trim();

        if (trimmed.endsWithChar ('%'))
            trimmed = trimmed.dropLastCharacters (1).trimEnd();

        value = slot.panDisplay ? parsePanValueText (trimmed) : parseDisplayNumber (trimmed);
    }

    if (! value.has_value())
        return std::nullopt;

    return morphEndpointRawFromValue (handle, *value);
}

void MainComponent::morphEndpointTextEdited (int handle)
{
    if (! isHandle (handle))
        return;

    // If the text cannot be used, the redraw replaces it with the text for the stored endpoint.
    if (const auto raw = parseMorphEndpointText (handle, morphEndpointLabels[static_cast<size_t> (handle)].getText()))
        setMorphEndpoint (handle, *raw);
    else
        refreshMorphPanel();
}

void MainComponent::setMorphEndpoint (int handle, int raw)
{
    if (! isMorphHandleAssigned (handle))
        return;

    const auto range = morphSlotRawRange (handle);
    raw = juce::jlimit (range.getStart(), range.getEnd(), raw);
    auto& slot = morphSlots[static_cast<size_t> (handle % 4)];
    // This is a reference into the slot, so the assignment further down changes the stored
    // endpoint. The two ends are not put in order: the low one may lie above the high one, which
    // makes the sweep run backwards.
    auto& endpoint = handle < 4 ? slot.lowRaw : slot.highRaw;

    // The value is unchanged, but the label may still hold what was typed, such as "50" for "50%",
    // so it is redrawn. Nothing is applied or marked dirty.
    if (endpoint == raw)
    {
        refreshMorphPanel();
        return;
    }

    endpoint = raw;
    refreshMorphPanel();
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
}

bool MainComponent::beginMorphEndpointDrag (const juce::MouseEvent& event)
{
    // Only the right button starts a drag. The result tells whether one has begun, and in that
    // case the handle, its raw value and its display value have been recorded.
    if (! event.mods.isRightButtonDown())
        return false;

    for (int handle = 0; handle < handleCount; ++handle)
    {
        if (! isInside (event.originalComponent, morphEndpointLabels[static_cast<size_t> (handle)]))
            continue;

        // The label under the mouse has been found, so there is no point in trying the remaining
        // ones.
        if (! isMorphHandleAssigned (handle))
            return false;

        const auto& slot = morphSlots[static_cast<size_t> (handle % 4)];
        const auto raw = handle < 4 ? slot.lowRaw : slot.highRaw;
        morphDragHandle = handle;
        morphDragLastRaw = raw;

        // The start value is kept in display units. For a pan display raw 0 gives -100, 2048 about
        // 0.02 and 4095 gives 100; without pan, 2048 gives about 50.
        if (const auto* control = morphSlotControl (slot))
            morphDragStartValue = control->rawToDisplayValue (juce::jlimit (control->getInfo().rawMin, control->getInfo().rawMax, raw));
        else if (slot.kind == MorphSlot::interfaceNrpn)
            morphDragStartValue = slot.panDisplay ? raw / 4095.0 * 200.0 - 100.0 : raw / 4095.0 * 100.0;
        else
            morphDragStartValue = raw;

        return true;
    }

    return false;
}

//==============================================================================================
void MainComponent::flipMorphSlot (int slot)
{
    if (slot < 0 || slot > 3 || ! morphSlots[static_cast<size_t> (slot)].isAssigned())
        return;

    auto& s = morphSlots[static_cast<size_t> (slot)];
    // Endpoints of 10 and 90 become 90 and 10. The knob stays where it is, so applyMorphKnob below
    // has to move the target to its new value.
    std::swap (s.lowRaw, s.highRaw);
    refreshMorphPanel();
    appendMonitorLog ("Flipped MORPH slot " + juce::String (slot + 1) + " endpoints.\n");
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
}

void MainComponent::flipMorphSlotAndLeaveFlipMode (int slot)
{
    if (slot < 0 || slot > 3 || ! morphSlots[static_cast<size_t> (slot)].isAssigned())
        return;

    // Flip mode is left before the flip, because flipMorphSlot redraws the panel and would
    // otherwise show the prompts again.
    morphFlipArmed = false;
    morphSelectedSlot = -1;
    flipMorphSlot (slot);
}

void MainComponent::clearMorphSlotData (int slot)
{
    if (slot >= 0 && slot <= 3)
        morphSlots[static_cast<size_t> (slot)] = {};
}

void MainComponent::clearMorphSlot (int slot)
{
    if (slot < 0 || slot > 3)
        return;

    // This has to be read before the slot is reset. Clearing an empty slot still ends clear mode
    // and redraws, but logs nothing and marks nothing dirty.
    const auto wasAssigned = morphSlots[static_cast<size_t> (slot)].isAssigned();
    clearMorphSlotData (slot);
    morphClearArmed = false;
    morphAwaitingParameter = false;
    morphSelectedSlot = -1;
    refreshMorphPanel();

    if (! wasAssigned)
        return;

    appendMonitorLog ("Cleared MORPH slot " + juce::String (slot + 1) + ".\n");
    // Only the remaining slots are applied; the target of the cleared one keeps its last value.
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
}

void MainComponent::shuffleMorphEndpoints()
{
    auto& random = morphRandom();

    for (int i = 0; i < 4; ++i)
    {
        auto& slot = morphSlots[static_cast<size_t> (i)];

        if (! slot.isAssigned())
            continue;

        // The slot index serves as a handle here, since handles 0 to 3 map to the slots of the
        // same number.
        const auto range = morphSlotRawRange (i);
        const auto lo = range.getStart(), hi = range.getEnd();
        // nextInt (n) yields 0 to n - 1, so the + 1 makes the highest value reachable: for -10 to
        // 10 it draws 0 to 20 and adds -10. The two ends are drawn independently and may come out
        // in either order.
        slot.lowRaw = lo + random.nextInt (hi - lo + 1);
        slot.highRaw = lo + random.nextInt (hi - lo + 1);
    }

    refreshMorphPanel();
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
}

void MainComponent::randomizeMorphSlots()
{
    struct Candidate
    {
        // A candidate is either a control, with the other fields left at their defaults, or has a
        // null control and describes an interface NRPN through them.
        ParameterControl* control = nullptr;
        juce::String name;
        int nrpn = -1, raw = 0;
        bool pan = false;
    };

    std::vector<Candidate> candidates;

    for (const auto& control : parameterControls)
    {
        const auto& info = control->getInfo();
        const auto group = info.pageGroup;

        // A control has to be continuous and have an NRPN, as in assignMorphSlotFromParameter;
        // here it must also belong to one of these five page groups.
        if (info.controlKind == controlContinuous && info.nrpn >= 0
            && (group == pageOsc1 || group == pageOsc2 || group == pagePreFilterMix || group == pageLfos || group == pageEffects))
            candidates.push_back ({ control.get(), {}, -1, 0, false });
    }

    for (const auto nrpn : { 3072, 3073, 3331, 3332 })
        if (const auto description = describeInterfaceNrpn (nrpn))
            candidates.push_back ({ nullptr, description->displayName, nrpn, description->rawValue, description->panDisplay });

    // Effect cells without a label or an NRPN are left out.
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 6; ++row)
            if (const auto cell = describeDigitalEffectCell (column, row); cell.has_value() && cell->label.isNotEmpty() && cell->nrpn >= 0)
                candidates.push_back ({ nullptr, cell->title, cell->nrpn, cell->currentRaw, cell->panDisplay });

    if (candidates.empty())
        return;

    auto& random = morphRandom();

    for (auto& slot : morphSlots)
    {
        // Each candidate entry is used at most once. If fewer than four are left, the remaining
        // slots keep their present assignment.
        if (candidates.empty())
            break;

        const auto index = static_cast<size_t> (random.nextInt (static_cast<int> (candidates.size())));
        // This must be a copy, because the erase below would leave a reference pointing at another
        // candidate or past the end.
        const auto chosen = candidates[index];
        candidates.erase (candidates.begin() + static_cast<std::ptrdiff_t> (index));
        slot = {};

        if (chosen.control != nullptr)
        {
            const auto& info = chosen.control->getInfo();
            slot.kind = MorphSlot::editorParameter;
            slot.parameterId = info.id;
            slot.lowRaw = info.rawMin;
            slot.highRaw = info.rawMax;
            // The control's present value is noted first; applyMorphKnob then moves it to the
            // knob's position within its full range.
            slot.currentRaw = chosen.control->getRawValue();
        }
        else
        {
            slot.kind = MorphSlot::interfaceNrpn;
            slot.interfaceName = chosen.name;
            slot.nrpn = chosen.nrpn;
            slot.panDisplay = chosen.pan;
            slot.lowRaw = 0;
            slot.highRaw = 4095;
            slot.currentRaw = juce::jlimit (0, 4095, chosen.raw);
        }
    }

    // Any pending clear or wait is dropped, since the slots it referred to have new contents.
    // Assign mode itself stays on.
    morphClearArmed = false;
    morphAwaitingParameter = false;
    morphSelectedSlot = -1;
    refreshMorphPanel();
    applyMorphKnob();
    storeSidebarStateAndMarkDirty();
}

void MainComponent::onMorphAssignClicked()
{
    // The mode follows the button's toggle state and is not inverted here. Changing it cancels
    // whatever was armed or waiting in the other mode.
    morphAssignMode = morphModeButtons[1].getToggleState();
    morphFlipArmed = morphClearArmed = morphAwaitingParameter = false;
    morphSelectedSlot = -1;
    refreshMorphPanel();
}

void MainComponent::onMorphButtonOneClicked()
{
    const auto anyAssigned = isAnyMorphSlotAssigned();

    if (morphAssignMode)
    {
        // A second click disarms, and with no slot assigned nothing can be armed. Each branch
        // clears the other flag, so flip and clear are not armed together.
        morphClearArmed = ! morphClearArmed && anyAssigned;
        morphFlipArmed = false;
    }
    else
    {
        morphFlipArmed = ! morphFlipArmed && anyAssigned;
        morphClearArmed = false;
    }

    morphAwaitingParameter = false;
    morphSelectedSlot = -1;
    refreshMorphPanel();
}

//==============================================================================================
juce::String MainComponent::morphSlotTargetText (int slotIndex)
{
    if (slotIndex < 0 || slotIndex > 3 || ! morphSlots[static_cast<size_t> (slotIndex)].isAssigned())
        return "OFF";

    const auto& slot = morphSlots[static_cast<size_t> (slotIndex)];

    if (slot.kind == MorphSlot::editorParameter)
    {
        const auto* control = morphSlotControl (slot);

        // The slot is still assigned, but its parameter has no control at present; the endpoint
        // labels show "--" in this case.
        if (control == nullptr)
            return "ASSIGNMENT NOT FOUND";

        const auto& info = control->getInfo();
        // A special text appears under the raw number, while an ordinary value shows only the
        // control's own text. The endpoint labels show the special text without the number.
        const auto special = specialParameterValueText (info, slot.currentRaw);
        const auto value = special.isNotEmpty() ? juce::String (slot.currentRaw) + "\n" + special.toUpperCase()
                                                : control->valueTextForRaw (slot.currentRaw).toUpperCase();
        return juce::String (info.name).toUpperCase() + "\n" + value;
    }

    const auto name = slot.interfaceName.isNotEmpty() ? slot.interfaceName : "NRPN " + juce::String (slot.nrpn);
    return name.toUpperCase() + "\n" + morphEndpointText (slot.currentRaw, slot.panDisplay);
}

juce::String MainComponent::morphEndpointLabelText (int handle)
{
    if (! isMorphHandleAssigned (handle))
        return "--";

    const auto& slot = morphSlots[static_cast<size_t> (handle % 4)];
    const auto raw = handle < 4 ? slot.lowRaw : slot.highRaw;

    if (slot.kind == MorphSlot::interfaceNrpn)
        return morphEndpointText (raw, slot.panDisplay);

    const auto* control = morphSlotControl (slot);

    if (control == nullptr)
        return "--";

    const auto special = specialParameterValueText (control->getInfo(), raw);
    return (special.isNotEmpty() ? special : control->valueTextForRaw (raw)).toUpperCase();
}

void MainComponent::refreshMorphPanel()
{
    auto& buttonOne = morphModeButtons[0];
    auto& assignButton = morphModeButtons[1];
    auto& buttonThree = morphModeButtons[2];
    const auto anyAssigned = isAnyMorphSlotAssigned();

    buttonOne.setButtonText (morphAssignMode ? "CLEAR" : "FLIP");
    buttonThree.setButtonText (morphAssignMode ? "RANDOM" : "SHUFFLE");
    assignButton.setToggleState (morphAssignMode, juce::dontSendNotification);

    // With no slot left there is nothing to flip or clear. This has to happen before pending is
    // worked out below, or the button and labels would be drawn as if still armed.
    if (! anyAssigned)
        morphFlipArmed = morphClearArmed = false;

    buttonOne.setEnabled (anyAssigned);
    // RANDOM fills empty slots and so needs no assignment, whereas SHUFFLE only changes the
    // endpoints of assigned ones.
    buttonThree.setEnabled (morphAssignMode || anyAssigned);

    const auto scheme = layoutColourList.getSelectedId();
    const auto base = getLayoutBaseColour();
    const auto active = morphActiveColour (scheme);
    const auto disabled = base.interpolatedWith (juce::Colour (0xff7d8084), 0.68f);
    const auto activeText = scheme == layoutHeckBlack ? juce::Colours::black : juce::Colours::white;
    const auto disabledText = juce::Colour (0xffd3d3d3);
    const auto pending = morphFlipArmed || morphClearArmed;

    if (! anyAssigned)
        paintMorphButton (buttonOne, disabled, disabledText);
    else
        paintMorphButton (buttonOne, pending ? active : base, pending ? activeText : juce::Colours::white);

    paintMorphButton (assignButton, morphAssignMode ? active : base, morphAssignMode ? activeText : juce::Colours::white);
    paintMorphButton (buttonThree, buttonThree.isEnabled() ? base : disabled,
                      buttonThree.isEnabled() ? juce::Colours::white : disabledText);

    const auto& palette = getLcdPalette();
    // True while a chosen slot waits for its parameter. The other three slots and their labels are
    // then dimmed.
    const auto waiting = morphAssignMode && morphAwaitingParameter && morphSelectedSlot >= 0 && morphSelectedSlot <= 3;

    for (int i = 0; i < 4; ++i)
    {
        const auto assigned = morphSlots[static_cast<size_t> (i)].isAssigned();

        for (const auto handle : { i, i + 4 })
        {
            auto& label = morphEndpointLabels[static_cast<size_t> (handle)];
            // Sent without notification, because onTextChange leads to morphEndpointTextEdited,
            // which would treat the redraw as typed input and come back here.
            label.setText (morphEndpointLabelText (handle), juce::dontSendNotification);
            // Editing starts on a double click only, and not while a flip or clear waits for a
            // slot to be picked. The last argument keeps typed text when the label loses focus.
            label.setEditable (false, assigned && ! pending, false);
            label.setColour (juce::Label::backgroundColourId, palette.background (assigned));
            label.setColour (juce::Label::textColourId, palette.text (assigned));
            label.setColour (juce::Label::outlineColourId, palette.outline (assigned));
            label.setAlpha (waiting && i != morphSelectedSlot ? 0.38f : 1.0f);
        }

        auto& display = morphSlotDisplays[static_cast<size_t> (i)];
        juce::String text;
        auto enabled = true;

        if (! morphAssignMode)
        {
            // Outside assign mode an empty slot has nothing to offer and is disabled. In assign
            // mode it stays enabled so that it can be chosen, except while a clear is armed.
            enabled = assigned;
            text = ! assigned ? "OFF" : morphFlipArmed ? "CLICK TO\nFLIP SLOT" : morphSlotTargetText (i);
        }
        else if (morphClearArmed)
        {
            enabled = assigned;
            text = assigned ? "CLICK TO\nCLEAR SLOT" : "OFF";
        }
        else if (waiting && i == morphSelectedSlot)
        {
            text = "SELECT PARAMETER";
        }
        else
        {
            text = assigned ? morphSlotTargetText (i) : "SELECT SLOT";
        }

        display.setDisplayText (text);
        display.setEnabled (enabled);
        display.setAlpha (waiting && i != morphSelectedSlot ? 0.38f : 1.0f);
    }
}
