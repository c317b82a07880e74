// The MIDI CONTROL page: the selected target, its assignment and value, assigning from the
// four dropdowns, clearing, and the settings copy of the assignments.
#include "editor/MainComponent.h"

#include "overlays/Preferences.h"
#include "overlays/SidebarPageId.h"
#include "parameters/ParameterTexts.h"
#include "tools/ControllerDispatch.h"

namespace
{
// Compares the four stored fields one by one, lsbController included whatever the type is.
// assignMidiControl uses it to see whether the target's own entry has to be rewritten; conflicts
// with other targets are judged by sameSourceAs instead.
bool sameFields (const MidiControlAssignment& a, const MidiControlAssignment& b) noexcept
{
    return a.inputType == b.inputType && a.channel == b.channel && a.controller == b.controller && a.lsbController == b.lsbController;
}

/** The assignment a target known only by its CC number stands for. */
MidiControlAssignment ccNumberAssignment (int number, int numberMinimum) noexcept
{
    // Channel 0 stands for all channels. The caller picks the lower clamp:
    // findMidiControlAssignment passes 0, so a stored -1 reads as controller 0, while the settings
    // copy passes -1 and keeps it. A number of 200 becomes 127 either way.
    return { midiControlCc7, 0, juce::jlimit (numberMinimum, 127, number), 32 };
}
} // namespace

void MainComponent::wireMidiControlPage()
{
    midiLearnButton.onClick = [this] { onMidiLearnClicked(); };
    midiControlClearButton.onClick = [this] { clearMidiControlAssignment(); };

    // One handler serves the four lists, because it reads them all and builds a complete
    // assignment whichever of them changed.
    for (auto* list : { &midiControlInputTypeList, &midiControlChannelList, &midiControlControllerList, &midiControlControllerLsbList })
        list->onChange = [this] { assignMidiControlFromPage(); };

    refreshMidiLearnButton();
}

void MainComponent::selectMidiControlTarget (const juce::String& targetId)
{
    // The id is trimmed before the test, so surrounding spaces do not matter. An id that cannot be
    // assigned empties the selection instead of leaving the former target selected.
    const auto target = targetId.trim();
    selectedTargetId = isAssignableTargetId (target) ? target : juce::String();
    refreshMidiControlPage();
}

void MainComponent::refreshMidiControlPage()
{
    // The page is drawn anew from selectedTargetId and the two assignment maps, so a change to any
    // of these has to be followed by a call here. The Clear button is also enabled for a target
    // that has only a CC number, since the lookup covers both maps.
    midiControlAssignmentDisplay.setDisplayText (midiControlPageText());
    midiControlClearButton.setEnabled (findMidiControlAssignment (selectedTargetId).has_value());
    refreshLearnedMessageLabels();
    midiControlMappingDisplay.setDisplayText (midiControlValueText());
}

//==============================================================================================
// Texts

std::optional<MidiControlAssignment> MainComponent::findMidiControlAssignment (const juce::String& targetId) const
{
    // A full assignment takes precedence over a bare CC number held for the same target.
    if (const auto found = midiControlAssignments.find (targetId); found != midiControlAssignments.end())
    {
        // Normalising works on a copy, so looking an assignment up leaves the stored entry as it
        // was.
        auto assignment = found->second;
        assignment.normalise();
        return assignment;
    }

    if (const auto found = midiControlCcNumbers.find (targetId); found != midiControlCcNumbers.end())
        return ccNumberAssignment (found->second, 0);

    return std::nullopt;
}

juce::String MainComponent::parameterMidiControlText (const A6ParameterInfo& info) const
{
    // The table's fixed controller numbers are all unset, so only the assignment counts.
    auto assignment = findMidiControlAssignment (info.id);
    return assignment.has_value() ? midiControlAssignmentText (*assignment) : juce::String ("NONE");
}

juce::String MainComponent::midiControlPageText()
{
    auto text = "SELECTED PARAMETER:\n" + describeTargetId (selectedTargetId) + "\n\n";

    // A dash means that nothing assignable is selected; "NONE" below means that the target could
    // have a source but has none.
    if (! isAssignableTargetId (selectedTargetId))
        return text + "MIDI CONTROL: -";

    if (const auto* control = findParameterControl (selectedTargetId))
        return text + "MIDI CONTROL: " + parameterMidiControlText (control->getInfo());

    auto assignment = findMidiControlAssignment (selectedTargetId);
    return text + "MIDI CONTROL: " + (assignment.has_value() ? midiControlAssignmentText (*assignment) : juce::String ("NONE"));
}

juce::String MainComponent::midiControlValueText()
{
    const auto& id = selectedTargetId;
    juce::String number ("-");

    // The kinds of target are tried in turn and the first match supplies the number. The dash
    // stays if none matches.
    if (const auto* control = findParameterControl (id))
    {
        number = stripNrpnPrefix (parameterNrpnText (control->getInfo()));
    }
    else if (const auto field = parseModTargetId (id))
    {
        number = juce::String (field->nrpn);
    }
    else if (const auto interfaceNrpn = parseInterfaceTargetId (id))
    {
        const auto description = describeInterfaceNrpn (*interfaceNrpn);
        // The number in the description goes before the one parsed from the id, which serves only
        // when there is no description. Effect targets below follow the same rule.
        number = juce::String (description.has_value() ? description->nrpn : *interfaceNrpn);
    }
    else if (const auto effectTarget = parseEffectTargetId (id))
    {
        const auto cell = resolveEffectTargetId (id);
        number = juce::String (cell.has_value() ? cell->nrpn : effectTarget->nrpn);
    }

    return "A6 NRPN: " + number + "\nCURRENT VALUE: " + midiControlCurrentValueText (id) + "\nMAPPED: "
         + (findMidiControlAssignment (id).has_value() ? "YES" : "NO");
}

juce::String MainComponent::midiControlCurrentValueText (const juce::String& targetId)
{
    if (const auto* control = findParameterControl (targetId))
        return parameterValueText (control->getInfo(), control->getRawValue());

    if (const auto field = parseModTargetId (targetId))
        return modRouteFieldText (field->route, field->fieldCode);

    // An interface target without a description does not return here. It falls through to the
    // tests below and ends at the dash if none of them matches.
    if (const auto nrpn = parseInterfaceTargetId (targetId))
        if (const auto description = describeInterfaceNrpn (*nrpn))
            return description->valueText;

    if (const auto cell = resolveEffectTargetId (targetId))
        return cell->valueText;

    if (targetId == morphTargetId)
        return juce::String (juce::roundToInt (morphKnob.getValue())) + "%";

    // A negative result means that the id is not a macro; any other result is used directly as the
    // index into macroSliders.
    if (const auto macro = parseMacroTargetId (targetId); macro >= 0)
        return juce::String (juce::roundToInt (macroSliders[static_cast<size_t> (macro)].getValue())) + "%";

    return "-";
}

//==============================================================================================
// The dropdowns

bool MainComponent::isMidiControlPageLive()
{
    // The page also counts as live without a target while the two sidebar lists show layout
    // editing and MIDI control together, in either order.
    const auto top = sidebarTopList.getSelectedId(), bottom = sidebarBottomList.getSelectedId();
    return isAssignableTargetId (selectedTargetId)
        || (top == sidebarLayoutEdit && bottom == sidebarMidiControl)
        || (top == sidebarMidiControl && bottom == sidebarLayoutEdit);
}

bool MainComponent::isMidiControlLsbRowShown()
{
    // A 7-bit CC has no second controller number, so its LSB row stays hidden, as it does for a
    // target without an assignment.
    const auto assignment = findMidiControlAssignment (selectedTargetId);
    return isMidiControlPageLive() && assignment.has_value() && assignment->inputType != midiControlCc7;
}

void MainComponent::refreshLearnedMessageLabels()
{
    // While this flag is set, assignMidiControlFromPage returns at once, so filling the lists
    // cannot be mistaken for a choice by the user. The former value comes back when the method
    // ends.
    const juce::ScopedValueSetter<bool> guard (midiControlPageUpdating, true);

    const auto live = isMidiControlPageLive();
    // Without an assignment the lists show these defaults: a 7-bit CC on all channels, controller
    // 0 and LSB controller 32. Nothing is stored by showing them.
    const auto assignment = findMidiControlAssignment (selectedTargetId).value_or (MidiControlAssignment { midiControlCc7, 0, 0, 32 });

    // Combo box ids start at 1, since 0 means no selection, so types and controllers are shifted
    // by one: controller 74 is id 75. Channels 1 to 16 are their own ids, and channel 0, all
    // channels, is id 17. assignMidiControlFromPage reverses this mapping, so the two must change
    // together.
    midiControlInputTypeList.setSelectedId (assignment.inputType + 1, juce::dontSendNotification);
    midiControlChannelList.setSelectedId (assignment.channel < 1 ? 17 : assignment.channel, juce::dontSendNotification);
    midiControlControllerList.setSelectedId (juce::jlimit (0, 127, assignment.controller) + 1, juce::dontSendNotification);
    midiControlControllerLsbList.setSelectedId (juce::jlimit (0, 127, assignment.lsbController) + 1, juce::dontSendNotification);

    // The row is picked by inputType, so the order here must follow the type values 0 to 3.
    static constexpr const char* controllerCaptions[][2] { { "CC NUMBER", "CC LSB" },
                                                           { "CC MSB", "CC LSB" },
                                                           { "NRPN MSB", "NRPN LSB" },
                                                           { "RPN MSB", "RPN LSB" } };
    const auto& captions = controllerCaptions[juce::jlimit (0, 3, assignment.inputType)];
    midiControlCaptions[2].setText (captions[0], juce::dontSendNotification);
    midiControlCaptions[3].setText (captions[1], juce::dontSendNotification);

    // The pane's layout places the row; off the pane nothing of it shows.
    if (isSidebarPageShown (sidebarMidiControl))
    {
        const auto lsbShown = isMidiControlLsbRowShown();
        midiControlCaptions[3].setVisible (lsbShown);
        midiControlControllerLsbList.setVisible (lsbShown);
    }

    for (auto* list : { &midiControlInputTypeList, &midiControlChannelList, &midiControlControllerList, &midiControlControllerLsbList })
        list->setEnabled (live);

    refreshMidiLearnLabelColours();
}

void MainComponent::refreshMidiLearnLabelColours()
{
    const auto colour = juce::Colour (isHeckBlackLayout() ? 0xffffffffu : 0xff000000u);

    for (auto& caption : midiControlCaptions)
        caption.setColour (juce::Label::textColourId, colour);
}

void MainComponent::assignMidiControlFromPage()
{
    if (midiControlPageUpdating || ! isAssignableTargetId (selectedTargetId))
        return;

    const auto typeId = midiControlInputTypeList.getSelectedId();
    const auto channelId = midiControlChannelList.getSelectedId();

    MidiControlAssignment assignment;
    // A list with no selection reports id 0 and still gives a valid field: the type becomes
    // midiControlCc7, the channel 1 and the controllers 0. With ids 17, 75 and 33 the result is
    // channel 0, controller 74 and LSB controller 32.
    assignment.inputType = typeId >= 1 && typeId <= 4 ? typeId - 1 : midiControlCc7;
    assignment.channel = channelId == 17 ? 0 : juce::jlimit (1, 16, channelId);
    assignment.controller = juce::jlimit (0, 127, midiControlControllerList.getSelectedId() - 1);
    assignment.lsbController = juce::jlimit (0, 127, midiControlControllerLsbList.getSelectedId() - 1);
    assignment.normalise();

    assignMidiControl (selectedTargetId, describeTargetId (selectedTargetId), assignment, false);

    // The LSB row comes or goes with the type.
    resized();
}

//==============================================================================================
// Assigning and clearing

bool MainComponent::assignMidiControl (const juce::String& targetId, const juce::String& targetName, MidiControlAssignment& assignment,
                                       bool withLogLine)
{
    // Gives the source to targetId and takes it away from the other targets that hold it. The
    // result is true only if one of the maps changed. The assignment is passed by reference and
    // comes back normalised to the caller even when nothing changed.
    if (! isAssignableTargetId (targetId))
        return false;

    assignment.normalise();

    if (assignment.controller < 0 || assignment.controller > 127)
        return false;

    auto changed = false;

    const auto removeTarget = [this, &changed] (const juce::String& other)
    {
        // The erase calls stand before "|| changed" on purpose: the other way round, the short
        // circuit would skip them once changed is true, and a second conflicting target would keep
        // its source.
        changed = (midiControlAssignments.erase (other) + midiControlCcNumbers.erase (other)) > 0 || changed;
    };

    // Targets known only by their CC number hold a source too.
    juce::StringArray others;

    // The ids are gathered into a separate list first, because removeTarget erases from both maps
    // and must not do so while they are being iterated.
    for (const auto& entry : midiControlAssignments)
        others.addIfNotAlreadyThere (entry.first);

    for (const auto& entry : midiControlCcNumbers)
        others.addIfNotAlreadyThere (entry.first);

    // The target itself is no rival, so choosing the source it already has removes nothing.
    others.removeString (targetId);

    // Two passes look for rivals. This one compares whole sources; the next compares only the
    // stored CC number, so a target whose number entry is 74 gives way to a new CC 74 even if its
    // full assignment names another channel.
    for (const auto& other : others)
    {
        auto held = findMidiControlAssignment (other);

        if (held.has_value() && held->sameSourceAs (assignment))
            removeTarget (other);
    }

    // The CC-number fallback hears a 7-bit CC on every channel, so one number has one target.
    if (assignment.inputType == midiControlCc7)
        for (const auto& other : others)
            if (const auto number = midiControlCcNumbers.find (other);
                number != midiControlCcNumbers.end() && number->second == assignment.controller)
                removeTarget (other);

    if (const auto current = midiControlAssignments.find (targetId);
        current == midiControlAssignments.end() || ! sameFields (current->second, assignment))
    {
        midiControlAssignments[targetId] = assignment;
        changed = true;
    }

    // Keeps the CC-number map in step with the full assignment. If a target moves from CC 74 to an
    // NRPN, its number entry has to go, or the fallback would go on holding 74 for it.
    if (assignment.inputType == midiControlCc7)
    {
        if (const auto number = midiControlCcNumbers.find (targetId);
            number == midiControlCcNumbers.end() || number->second != assignment.controller)
        {
            midiControlCcNumbers[targetId] = assignment.controller;
            changed = true;
        }
    }
    else if (midiControlCcNumbers.erase (targetId) > 0)
    {
        changed = true;
    }

    // Repeating the present assignment stops here, so it neither saves the settings nor marks the
    // state dirty.
    if (! changed)
        return false;

    saveMidiControlAssignments();
    refreshMidiControlPage();
    refreshDetailsTextForAssignedParameter (targetId);

    if (withLogLine)
        appendMonitorLog ("MIDI CONTROL assigned " + midiControlAssignmentText (assignment) + " to " + targetName + ".\n");

    storeSidebarStateAndMarkDirty();
    return true;
}

bool MainComponent::clearMidiControlAssignment()
{
    const auto target = selectedTargetId;

    if (! isAssignableTargetId (target))
        return false;

    // Both maps have to lose the target. With only the full assignment erased,
    // findMidiControlAssignment would still answer from the CC number.
    if (midiControlAssignments.erase (target) + midiControlCcNumbers.erase (target) == 0)
    {
        refreshMidiControlPage();
        return false;
    }

    saveMidiControlAssignments();
    refreshMidiControlPage();
    refreshDetailsTextForAssignedParameter (target);
    appendMonitorLog ("MIDI CONTROL cleared for " + describeTargetId (target) + ".\n");
    storeSidebarStateAndMarkDirty();
    return true;
}

void MainComponent::refreshDetailsTextForAssignedParameter (const juce::String& targetId)
{
    // The details display shows the selected parameter, so a change to another target leaves it
    // alone.
    if (targetId != selectedParameterId)
        return;

    if (const auto* control = findParameterControl (targetId))
        parameterDetailsDisplay.setDisplayText (buildParameterInfoText (control->getInfo(), control->getRawValue()));
}

//==============================================================================================
// The settings copy

std::map<juce::String, MidiControlAssignment> MainComponent::completedMidiControlAssignments()
{
    auto assignments = midiControlAssignments;

    // A target known only by its CC number counts as a 7-bit CC on every channel.
    for (const auto& [targetId, number] : midiControlCcNumbers)
        if (assignments.find (targetId) == assignments.end())
            assignments[targetId] = ccNumberAssignment (number, -1);

    // Entries with an empty or unassignable id are dropped from this copy only; the maps in memory
    // keep them. erase returns the next iterator, which is why the loop header does not advance
    // it.
    for (auto it = assignments.begin(); it != assignments.end();)
        it = it->first.isEmpty() || ! isAssignableTargetId (it->first) ? assignments.erase (it) : std::next (it);

    return assignments;
}

void MainComponent::saveMidiControlAssignments()
{
    if (settingsFile == nullptr)
        return;

    // An empty text is still written when the key exists, so clearing the last assignment also
    // clears it in the file.
    const auto text = midiControlSettingsText (completedMidiControlAssignments());

    // No assignments and no key yet: the file already says so.
    if (text.isEmpty() && ! settingsFile->containsKey (PreferenceKeys::controllerAssignments))
        return;

    // setValue marks the file only when the text changed; only then is it written.
    settingsFile->setValue (PreferenceKeys::controllerAssignments, text);
    saveSettingsFile();
}
