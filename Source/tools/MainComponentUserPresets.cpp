// User presets of effects, envelopes and sections: the lists, their folders on disk, capture
// and apply, the factory seeds and the preset overlays.
#include "editor/MainComponent.h"

#include "library/DocumentJson.h"
#include "overlays/Preferences.h"
#include "pages/SectionPresetButtons.h"
#include "tools/UserPresetSections.h"

namespace
{
// Bounds the loops and the index checks for the envelope lists, their file sets and their
// selections. Those containers are indexed right after such a check, so each must hold at least
// this many elements.
constexpr int envelopeCount = 3;

// Envelopes count from 0 in the code and from 1 in titles: index 0 reads ENV 1.
juce::String envelopeTitle (int index)
{
    return "ENV " + juce::String (index + 1);
}

// Turns a whole list into pairs of name and document text, in list order. The folder writer takes
// the complete set each time, so even a change to one preset passes through here with all the
// others.
template <typename Preset, typename MakeDocument>
std::vector<UserPresetFileText> presetFileTexts (const std::vector<Preset>& list, MakeDocument&& makeDocument)
{
    std::vector<UserPresetFileText> documents;

    for (const auto& preset : list)
        documents.push_back ({ preset.name, userPresetDocumentText (makeDocument (preset)) });

    return documents;
}

/** Captures a preset under the name (trimmed, cut to 24), stores it and rewrites the list's
    folder. A name whose own file cannot be written while the list's other files can is one
    the folder does not take: kept, it would fail every later rewrite of the list, so the list
    is put back as it was and the name refused. The stored position, or nothing for a blank or
    refused name. */
template <typename Preset, typename Capture, typename Write>
std::optional<int> storeCapturedPreset (MainComponent& editor, std::vector<Preset>& list, const juce::String& name, Capture&& capture,
                                        Write&& write, const juce::File& folder)
{
    // The name is normalised once, before anything else, so that the capture, the test for a
    // refused file and the refusal message all speak of the same text.
    const auto stored = normaliseUserPresetName (name);

    if (stored.isEmpty())
        return std::nullopt;

    // A copy of the full list, because storeUserPreset changes it in place and a refusal has to
    // restore every entry, including one the new preset may have taken the place of.
    auto before = list;
    const auto position = storeUserPreset (list, capture (stored));

    // The list must already hold the new preset here, since the write callbacks read that same
    // list from the editor. A failure that is not limited to this name is no refusal: the preset
    // stays in the list, its position is returned and the caller reports the folder.
    if (write().failedOnlyFor (stored))
    {
        list = std::move (before);
        editor.refuseUserPresetName (stored, folder);
        return std::nullopt;
    }

    return position;
}

/** Offers each preset to the list by name; true when at least one was added. */
template <typename Preset>
bool addPresetsIfNew (std::vector<Preset>& list, std::vector<Preset> presets)
{
    auto added = false;

    // The add call stands to the left of the || so that it runs for each preset. With the operands
    // swapped, the first preset added would keep the remaining ones from being offered.
    for (auto& preset : presets)
        added = addUserPresetIfNew (list, std::move (preset)) || added;

    return added;
}

// Also false for -1, the value used for no selection, and for any index into an empty list.
template <typename Preset>
bool isPresetIndex (const std::vector<Preset>& list, int index)
{
    return juce::isPositiveAndBelow (index, static_cast<int> (list.size()));
}

// An id without a control is skipped, so a preset naming an unknown parameter still applies its
// other values.
void applyPresetParameterToControl (MainComponent& editor, const juce::String& parameterId, int value)
{
    if (auto* control = editor.findParameterControl (parameterId))
    {
        control->setRawValueSilently (value);
        // Sends what the control holds after the set, not the value passed in, so the device gets
        // the same number as the editor shows.
        editor.sendControlNrpn (control->getInfo(), control->getRawValue());
    }
}
} // namespace

//==============================================================================================
// Shared by the three kinds

int MainComponent::userPresetRawFromDisplayValue (const juce::String& parameterId, double displayValue) const
{
    // An unknown parameter gives raw 0, which a caller cannot tell from a real 0.
    const auto* control = findParameterControl (parameterId);

    if (control == nullptr)
        return 0;

    const auto& info = control->getInfo();

    // A display range whose minimum is above its maximum, such as 100 down to 0, runs against the
    // raw values and takes its own conversion. Equal limits go the normal way.
    if (info.displayMin > info.displayMax)
        return rawFromDownwardDisplay (info, displayValue);

    return control->displayToRawValue (displayValue);
}

// Both functions hold a pointer to this component, so the result must not be kept longer than the
// editor lives.
FactoryPresetConversions MainComponent::factoryPresetConversions() const
{
    return { [this] (const juce::String& id, double display) { return userPresetRawFromDisplayValue (id, display); },
             [this] (const juce::String& id) -> std::optional<int>
             {
                 // Here an unknown id gives nothing, unlike the display conversion above, which
                 // answers 0.
                 if (const auto* control = findParameterControl (id))
                     return control->getInfo().onRaw;

                 return std::nullopt;
             } };
}

// Rewrites the folder from the full list, with the set of files known to belong to it passed by
// reference. A failure is only noted here; reportUserPresetWriteFailures shows it later, so that
// several folders can be written before one alert appears.
UserPresetFolderWrite MainComponent::writeUserPresetFolder (const juce::File& folder, const std::vector<UserPresetFileText>& documents,
                                                            UserPresetFileSet& owned)
{
    auto result = rewriteUserPresetFolder (folder, documents, owned);

    // Each folder is noted once, however many of its writes fail before the next report.
    if (! result.succeeded())
        userPresetWriteFailures.addIfNotAlreadyThere (folder.getFullPathName());

    return result;
}

// Called by storeCapturedPreset after the list is back in its former state. The write that failed
// has already noted the folder, so the note is taken out again; otherwise the next report would
// announce the whole folder as unwritable.
void MainComponent::refuseUserPresetName (const juce::String& name, const juce::File& folder)
{
    // The folder itself takes files: this is no failure of the folder.
    userPresetWriteFailures.removeString (folder.getFullPathName());

    appendMonitorLog ("User presets: \"" + name + "\" was not stored: no file for it can be written in " + folder.getFullPathName()
                      + ". The other presets are unchanged.\n");
    showOkAlert ("USER PRESET NOT SAVED", "\"" + name + "\" CANNOT BE STORED IN\n" + folder.getFullPathName());
}

void MainComponent::reportUserPresetWriteFailures()
{
    if (userPresetWriteFailures.isEmpty())
        return;

    // The notes are copied and cleared before anything is shown, so each failure is reported once
    // and the next report starts from an empty list.
    const auto folders = userPresetWriteFailures;
    userPresetWriteFailures.clear();

    appendMonitorLog ("User presets: could not write to " + folders.joinIntoString (", ")
                      + ". The presets are kept until the editor closes.\n");
    showOkAlert ("USER PRESETS NOT SAVED", "COULD NOT WRITE TO\n" + folders.joinIntoString ("\n"));
}

// Carries the preset's name through the question instead of its position, because the list can
// change while the alert is open and the position could then mean another preset.
void MainComponent::confirmUserPresetDeletion (const juce::String& title, const juce::String& name,
                                               std::function<void (MainComponent&, const juce::String&)> removeNamed)
{
    showAlertOverlay (title, "ARE YOU SURE YOU WANT TO DELETE \"" + name + "\"?", { { "CANCEL", 0 }, { "DELETE", 1 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this), name, removeNamed] (int result)
                      {
                          // CANCEL answers 0 and DELETE 1. The answer comes after this method has
                          // returned, so the editor is held by a SafePointer, which turns null if
                          // the component has been deleted by then.
                          if (result == 1 && safeThis != nullptr)
                              removeNamed (*safeThis, name);
                      });
}

// Serves all three kinds of preset: slot names the member that owns the overlay, so each kind has
// at most one open. An overlay already in that slot is destroyed before the new one is built.
void MainComponent::openUserPresetOverlay (UserPresetOverlaySlot slot, const juce::String& title, std::function<void (int)> load,
                                           std::function<void (int)> remove, std::function<void (const juce::String&)> save,
                                           const juce::StringArray& names, int selection)
{
    (this->*slot).reset();

    // The close is deferred (the overlay's own button calls it) and removes only the overlay
    // that asked, never a newer one opened in the meantime.
    auto asking = std::make_shared<juce::Component::SafePointer<EffectsUserPresetOverlay>>();
    // This callback has to exist before the overlay it belongs to, because the overlay takes it in
    // its constructor. It therefore shares the still empty holder, which is filled in right after
    // the overlay is made.
    auto close = [safeThis = juce::Component::SafePointer<MainComponent> (this), slot, asking]
    {
        juce::MessageManager::callAsync ([safeThis, slot, asking]
        {
            if (safeThis == nullptr)
                return;

            auto& held = (*safeThis).*slot;

            // If the first overlay asks to close and a second one takes the slot before the
            // message runs, the holder has become null and no longer matches, so the second stays
            // open. The null test on the slot keeps two nulls from counting as a match.
            if (held != nullptr && held.get() == asking->getComponent())
                held.reset();
        });
    };

    auto overlay = std::make_unique<EffectsUserPresetOverlay> (title, getLayoutBaseColour(), std::move (load), nullptr, std::move (remove),
                                                               std::move (save), std::move (close));
    *asking = overlay.get();
    overlay->setPresetNames (names, selection);

    addAndMakeVisible (*overlay);
    overlay->setBounds (getLocalBounds());
    overlay->toFront (false);

    // JUCE expects a component to be showing before it takes the keyboard focus, which is not so
    // while the editor itself is hidden.
    if (overlay->isShowing())
        overlay->grabKeyboardFocus();
    // The slot takes ownership last, when the overlay is fully set up; until then it is empty, and
    // code that looks at it sees no overlay.
    this->*slot = std::move (overlay);
}

// An overlay receives the colour only when it is built, so those already open need it passed on
// when the layout colour changes. Any of the three may be closed.
void MainComponent::applyLayoutColourToUserPresetOverlays()
{
    for (auto* overlay : { effectsPresetOverlay.get(), envelopePresetOverlay.get(), sectionPresetOverlay.get() })
        if (overlay != nullptr)
            overlay->setAccentColour (getLayoutBaseColour());
}

//==============================================================================================
// Effects presets

juce::StringArray MainComponent::effectsUserPresetNames() const
{
    return userPresetNames (effectsUserPresets);
}

EffectsUserPreset MainComponent::captureEffectsUserPreset (const juce::String& name)
{
    EffectsUserPreset preset;
    preset.name = normaliseUserPresetName (name);
    // Held to the 29 algorithms 0..28, the same range that describeInterfaceNrpn uses.
    preset.digitalEffect = juce::jlimit (0, 28, digitalEffectAlgorithm);

    // The values are collected in the order in which applyEffectsUserPreset later sends them:
    // distortion first, then the cells of the effect grid. The algorithm is kept apart, because it
    // has to be set before any of them.
    auto& values = preset.parameters;
    values.push_back ({ 3331, percentToPresetRaw (percentPairs[distortionSendPair].knob.getValue()) });
    values.push_back ({ 3332, percentToPresetRaw (percentPairs[distortionOutputPair].knob.getValue()) });
    values.push_back ({ distortionTypeNrpnNumber, distortionTypeRaw (distortionTypeSelector.getSelectedId()) });

    // The mask is split into one full or zero value for each output, since every output has its
    // own NRPN and the preset is sent value by value.
    for (const auto& output : distortionOutputs)
        values.push_back ({ output.nrpn, (distortionOutputMask & output.bit) != 0 ? 4095 : 0 });

    // Column by column; a cell without a parameter (blank, dashes, OFF) has no description.
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 6; ++row)
            if (const auto cell = describeDigitalEffectCell (column, row))
                values.push_back ({ cell->nrpn, juce::jlimit (0, 4095, cell->currentRaw) });

    return preset;
}

UserPresetFolderWrite MainComponent::writeEffectsUserPresetFiles()
{
    return writeUserPresetFolder (effectsUserPresetFolder(), presetFileTexts (effectsUserPresets, effectsUserPresetDocument),
                                  effectsUserPresetFiles);
}

// Rebuilds the list and the set of its files from disk. Only if no preset could be read from a
// file, and there are settings, does it go on to the presets kept in the settings.
void MainComponent::loadEffectsUserPresets()
{
    effectsUserPresets.clear();
    effectsUserPresetFiles.clear();

    for (const auto& file : listUserPresetFiles (effectsUserPresetFolder()))
    {
        // A broken file stays on disk untouched. A second file of a name already loaded goes
        // with the next rewrite of that preset: left, it could load in place of the preset
        // stored later, or bring back one deleted.
        auto preset = readEffectsUserPreset (readLibraryDocumentFile (file));

        if (! preset.has_value())
            continue;

        // Noted before the test for a duplicate, so that a second file of the same name belongs to
        // the set too. With two files named HALL, both are noted but only the first one listed
        // supplies the preset.
        effectsUserPresetFiles.push_back ({ file, preset->name });

        if (findUserPreset (effectsUserPresets, preset->name) < 0)
            effectsUserPresets.push_back (std::move (*preset));
    }

    // One preset read from a file is enough to leave the settings alone, so the older presets are
    // not mixed into a list already in use.
    if (! effectsUserPresets.empty() || settingsFile == nullptr)
        return;

    // Presets an earlier version kept in the settings move into files once.
    const auto legacy = parseBoundedJson (settingsFile->getValue (PreferenceKeys::legacyEffectsUserPresets));

    // A missing or unreadable value is no array and adds nothing, which ends at the empty test
    // below.
    if (const auto* elements = legacy.getArray())
        for (const auto& element : *elements)
            addEffectsUserPresetFromJson (effectsUserPresets, element);

    if (effectsUserPresets.empty())
        return;

    // The key goes only once every preset is in a file, so a failed start tries again.
    if (writeEffectsUserPresetFiles().succeeded())
    {
        // The removal is saved at once; if it stayed in memory only, the old key would still be
        // there at the next start.
        settingsFile->removeValue (PreferenceKeys::legacyEffectsUserPresets);
        saveSettingsFile();
    }

    reportUserPresetWriteFailures();
}

// Captures the current effects under the name, then brings selection and overlay into line. For a
// blank or refused name it stops before the selection changes.
void MainComponent::storeEffectsUserPreset (const juce::String& name)
{
    const auto index = storeCapturedPreset (
        *this, effectsUserPresets, name, [this] (const juce::String& stored) { return captureEffectsUserPreset (stored); },
        [this] { return writeEffectsUserPresetFiles(); }, effectsUserPresetFolder());

    if (! index.has_value())
        return;

    selectedEffectsUserPreset = *index;
    // Even when the folder could not be written the preset is in the list by now, so the failure
    // is reported while the new preset stays selected.
    reportUserPresetWriteFailures();

    // The overlay may be closed by now. The names go in before the list is shown, so that the
    // position refers to the updated list.
    if (effectsPresetOverlay != nullptr)
    {
        effectsPresetOverlay->setPresetNames (effectsUserPresetNames(), *index);
        effectsPresetOverlay->showPresetList (*index);
    }
}

void MainComponent::removeEffectsUserPreset (int index)
{
    // Gives the position to select after the removal, or nothing if the index did not fit, in
    // which case neither files nor overlay are touched.
    const auto selection = removeUserPreset (effectsUserPresets, index);

    if (! selection.has_value())
        return;

    selectedEffectsUserPreset = *selection;
    // The result can be dropped here, because a failure has been noted by writeUserPresetFolder
    // and the next call reports it.
    writeEffectsUserPresetFiles();
    reportUserPresetWriteFailures();

    if (effectsPresetOverlay != nullptr)
        effectsPresetOverlay->setPresetNames (effectsUserPresetNames(), *selection);
}

void MainComponent::confirmDeleteEffectsUserPreset (int index)
{
    // Checked before the question, since the name is read from this position. The answer then
    // looks the preset up again.
    if (! isPresetIndex (effectsUserPresets, index))
        return;

    confirmUserPresetDeletion ("DELETE EFFECTS USER PRESET", effectsUserPresets[static_cast<size_t> (index)].name,
                               [] (MainComponent& editor, const juce::String& name)
                               {
                                   // Looks for the exact name in the list as it is when the answer
                                   // comes. If the preset has gone in the meantime, nothing is
                                   // deleted.
                                   const auto present = findUserPresetExactly (editor.effectsUserPresets, name);

                                   if (present >= 0)
                                       editor.removeEffectsUserPreset (present);
                               });
}

// Makes the preset current in the editor and sends all of its values to the device, the algorithm
// before the rest. An index outside the list changes nothing.
void MainComponent::applyEffectsUserPreset (int index)
{
    if (! isPresetIndex (effectsUserPresets, index))
        return;

    clearWedgePresetAssignment ("Effects User Preset loaded");
    selectedEffectsUserPreset = index;
    // A copy, so that the values being applied do not depend on the list while the calls below
    // run.
    const auto preset = effectsUserPresets[static_cast<size_t> (index)];

    // The algorithm goes first (NRPN 3603): every value after it belongs to the new grid.
    setDigitalEffectAlgorithm (preset.digitalEffect, true, true);

    for (const auto& entry : preset.parameters)
    {
        // Stored numbers are limited again here, since a preset can come from a file. 5000 would
        // be applied and sent as 4095.
        const auto value = juce::jlimit (0, 4095, entry.value);

        // Only the refreshes depend on this result. The morph slots are synced and the value is
        // sent for every entry, so the device gets the complete preset even where the editor
        // reports nothing to refresh.
        if (setInterfaceNrpnValue (entry.nrpn, value, false, true))
        {
            refreshDetailsForTarget (makeInterfaceTargetId (entry.nrpn));
            refreshEffectsRouting();
        }

        syncMorphSlotsWithInterfaceNrpn (entry.nrpn, value);
        sendInterfaceNrpn ("EFFECTS USER PRESET", entry.nrpn, value, false, {}, {});
    }

    // Runs once more after the loop, so the routing is current even if no entry led to a refresh.
    refreshEffectsRouting();
    resized();
}

// The overlay's callbacks work by list position for load and delete, and by name for save. Delete
// leads to the confirmation, not straight to the removal.
void MainComponent::showEffectsUserPresetOverlay()
{
    openUserPresetOverlay (&MainComponent::effectsPresetOverlay, "EFFECTS",
                           [this] (int index) { applyEffectsUserPreset (index); },
                           [this] (int index) { confirmDeleteEffectsUserPreset (index); },
                           [this] (const juce::String& name) { storeEffectsUserPreset (name); },
                           effectsUserPresetNames(), selectedEffectsUserPreset);
}

//==============================================================================================
// Envelope presets

juce::StringArray MainComponent::envelopeUserPresetNames (int index) const
{
    // An index outside 0..2 gives an empty list of names.
    if (! juce::isPositiveAndBelow (index, envelopeCount))
        return {};

    return userPresetNames (envelopeUserPresets[static_cast<size_t> (index)]);
}

// The index is not checked here; storeEnvelopeUserPreset does so before it captures.
EnvelopeUserPreset MainComponent::captureEnvelopeUserPreset (int index, const juce::String& name)
{
    EnvelopeUserPreset preset;
    preset.name = normaliseUserPresetName (name);

    // With its dot, so that ENV 1 never takes a parameter of another envelope.
    const auto prefix = "env" + juce::String (index + 1) + ".";

    // Goes through all controls and keeps those of this envelope, in the order of
    // parameterControls. That order is stored in the preset and is the one in which applying it
    // sends the values.
    for (const auto& control : parameterControls)
        if (juce::String (control->getInfo().id).startsWith (prefix))
            preset.parameters.push_back ({ control->getInfo().id, control->getRawValue() });

    return preset;
}

// An index out of range returns a default result and touches no folder.
UserPresetFolderWrite MainComponent::writeEnvelopeUserPresetFiles (int index)
{
    if (! juce::isPositiveAndBelow (index, envelopeCount))
        return {};

    const auto envelope = static_cast<size_t> (index);
    return writeUserPresetFolder (envelopeUserPresetFolder (index),
                                  presetFileTexts (envelopeUserPresets[envelope], [index] (const EnvelopeUserPreset& preset)
                                                   { return envelopeUserPresetDocument (index, preset); }),
                                  envelopeUserPresetFiles[envelope]);
}

void MainComponent::loadEnvelopeUserPresets()
{
    for (int index = 0; index < envelopeCount; ++index)
    {
        auto& list = envelopeUserPresets[static_cast<size_t> (index)];
        auto& files = envelopeUserPresetFiles[static_cast<size_t> (index)];
        // List and file set are cleared together, so that loading again neither doubles presets
        // nor keeps files that are gone.
        list.clear();
        files.clear();

        // The folder decides the envelope, whatever the document says.
        for (const auto& file : listUserPresetFiles (envelopeUserPresetFolder (index)))
        {
            auto preset = readEnvelopeUserPreset (readLibraryDocumentFile (file), index);

            if (! preset.has_value())
                continue;

            // As with the effects, the file is noted even if its name is already loaded, so the
            // set covers the duplicate while the list keeps the first.
            files.push_back ({ file, preset->name });

            if (findUserPreset (list, preset->name) < 0)
                list.push_back (std::move (*preset));
        }
    }
}

void MainComponent::storeEnvelopeUserPreset (int index, const juce::String& name)
{
    if (! juce::isPositiveAndBelow (index, envelopeCount))
        return;

    const auto envelope = static_cast<size_t> (index);
    // Both callbacks carry the envelope index, so capture, list and folder all belong to the same
    // envelope.
    const auto position = storeCapturedPreset (
        *this, envelopeUserPresets[envelope], name,
        [this, index] (const juce::String& stored) { return captureEnvelopeUserPreset (index, stored); },
        [this, index] { return writeEnvelopeUserPresetFiles (index); }, envelopeUserPresetFolder (index));

    if (! position.has_value())
        return;

    selectedEnvelopeUserPreset[envelope] = *position;
    reportUserPresetWriteFailures();

    // One overlay slot serves all three envelopes. The overlay is updated only if it shows this
    // one; otherwise the names of ENV 2 could appear under the title ENV 1.
    if (envelopePresetOverlay != nullptr && envelopePresetOverlayEnvelope == index)
    {
        envelopePresetOverlay->setPresetNames (envelopeUserPresetNames (index), *position);
        envelopePresetOverlay->showPresetList (*position);
    }
}

void MainComponent::removeEnvelopeUserPreset (int index, int presetIndex)
{
    if (! juce::isPositiveAndBelow (index, envelopeCount))
        return;

    const auto envelope = static_cast<size_t> (index);
    // An index that does not fit gives nothing, and the files are then not rewritten.
    const auto selection = removeUserPreset (envelopeUserPresets[envelope], presetIndex);

    if (! selection.has_value())
        return;

    selectedEnvelopeUserPreset[envelope] = *selection;
    writeEnvelopeUserPresetFiles (index);
    reportUserPresetWriteFailures();

    if (envelopePresetOverlay != nullptr && envelopePresetOverlayEnvelope == index)
        envelopePresetOverlay->setPresetNames (envelopeUserPresetNames (index), *selection);
}

void MainComponent::confirmDeleteEnvelopeUserPreset (int index, int presetIndex)
{
    if (! juce::isPositiveAndBelow (index, envelopeCount))
        return;

    const auto& list = envelopeUserPresets[static_cast<size_t> (index)];

    if (! isPresetIndex (list, presetIndex))
        return;

    confirmUserPresetDeletion ("DELETE " + envelopeTitle (index) + " USER PRESET", list[static_cast<size_t> (presetIndex)].name,
                               [index] (MainComponent& editor, const juce::String& name)
                               {
                                   // The list is taken from the editor again by the envelope
                                   // index. The reference used above belongs to this call and is
                                   // not carried over to the answer.
                                   const auto present = findUserPresetExactly (editor.envelopeUserPresets[static_cast<size_t> (index)], name);

                                   if (present >= 0)
                                       editor.removeEnvelopeUserPreset (index, present);
                               });
}

// Sets and sends every stored parameter of the envelope, then refreshes the displays. Both indexes
// are checked before any state changes.
void MainComponent::applyEnvelopeUserPreset (int index, int presetIndex)
{
    if (! juce::isPositiveAndBelow (index, envelopeCount))
        return;

    const auto envelope = static_cast<size_t> (index);

    if (! isPresetIndex (envelopeUserPresets[envelope], presetIndex))
        return;

    selectedEnvelopeUserPreset[envelope] = presetIndex;
    // Copied before the controls change, so the loop below works on fixed values.
    const auto preset = envelopeUserPresets[envelope][static_cast<size_t> (presetIndex)];

    // Loading also switches the editor to this envelope, so that the values just loaded are the
    // ones on view.
    selectedEnvelopeIndex = index;
    refreshEnvelopeTabButtons();

    // Set silently and sent at once, in stored order, whether or not Send immediately is on.
    for (const auto& entry : preset.parameters)
        applyPresetParameterToControl (*this, entry.id, entry.value);

    // The mark and the display refreshes come after the loop, once for the whole preset, when all
    // controls hold their new values.
    markProgramEdited();
    refreshEnvelopeModels();
    selectEnvelopeInPanels (index);
    requestEnvelopeDisplayRefresh();
    resized();
}

void MainComponent::showEnvelopeUserPresetOverlay (int envelope)
{
    // Here an index out of range is moved to the nearest envelope instead of refused: -1 opens ENV
    // 1 and 7 opens ENV 3.
    const auto index = juce::jlimit (0, envelopeCount - 1, envelope);
    // Records which envelope the shared slot shows. Storing and removing compare with it before
    // they touch the overlay.
    envelopePresetOverlayEnvelope = index;

    openUserPresetOverlay (&MainComponent::envelopePresetOverlay, envelopeTitle (index),
                           [this, index] (int presetIndex) { applyEnvelopeUserPreset (index, presetIndex); },
                           [this, index] (int presetIndex) { confirmDeleteEnvelopeUserPreset (index, presetIndex); },
                           [this, index] (const juce::String& name) { storeEnvelopeUserPreset (index, name); },
                           envelopeUserPresetNames (index), selectedEnvelopeUserPreset[static_cast<size_t> (index)]);
}

//==============================================================================================
// Section presets

std::vector<SectionPresetInterfaceValue> MainComponent::captureSectionInterfaceValues (const juce::String& sectionId)
{
    // Collects the values of a section that are not among the parameter controls. A section
    // without a branch below returns an empty list, and its presets then hold parameters only.
    std::vector<SectionPresetInterfaceValue> values;

    // Limits to 0..16383, the 14 bits an NRPN value can carry, because not every value here uses
    // the 0..4095 scale.
    const auto add = [&values] (int nrpn, int value) { values.push_back ({ nrpn, juce::jlimit (0, 16383, value) }); };
    const auto curve = [this] (int selector)
    {
        return envelopeCurveTypeToRaw (static_cast<int> (performanceCurves[static_cast<size_t> (selector)].display.getCurve()));
    };
    // Takes the value from performanceComboSend, which works it out from the box's id, position,
    // item count and text, so the rule for each combo stays in one place.
    const auto combo = [this] (int which)
    {
        const auto& box = performanceCombos[static_cast<size_t> (which)].combo;
        return performanceComboSend (which, box.getSelectedId(), box.getSelectedItemIndex(), box.getNumItems(), box.getText()).value;
    };
    // Only the arpeggiator switches use the full 4095 or 0; the switches of the other sections are
    // stored as 1 or 0. Since applySectionUserPreset sends the stored numbers unchanged, each NRPN
    // has to keep its own form.
    const auto fullOrOff = [] (bool on) { return on ? 4095 : 0; };

    if (sectionId == "pre-filter-mix")
    {
        add (2228, filterFeedbackOn ? 1 : 0);
        add (2337, filterBypassOn ? 1 : 0);
        add (2609, bpInvertOn ? 1 : 0);
        // This and the next value are kept as raw numbers already and need no conversion.
        add (2465, filter2InputRaw);
        add (2182, noiseExtSourceRaw);
    }
    else if (sectionId == "wheel-assign")
    {
        add (3842, curve (wheelTopCurve));
        add (3844, curve (wheelBottomCurve));
        add (4098, curve (modWheelCurve));
        add (3845, pitchWheelOsc1Enabled ? 1 : 0);
        add (3846, pitchWheelOsc2Enabled ? 1 : 0);
    }
    else if (sectionId == "portamento")
    {
        add (3968, curve (portamentoCurve));
        add (3976, portamentoEnabled ? 1 : 0);

        // The NRPN comes from the table of combo specs by the same index as the value, so the two
        // cannot drift apart.
        for (const auto which : { portamentoOscEnableCombo, portamentoFilterEnableCombo, portamentoModeCombo, portamentoSpeedCombo,
                                  portamentoKeyboardCombo })
            add (performanceComboSpecs[static_cast<size_t> (which)].nrpn, combo (which));
    }
    else if (sectionId == "arpeggiator-settings")
    {
        for (const auto which : { arpTypeCombo, arpSyncSourceCombo, arpStepSizeCombo })
            add (performanceComboSpecs[static_cast<size_t> (which)].nrpn, combo (which));

        add (899, fullOrOff (arpChordOn));
        add (905, fullOrOff (arpCenterOn));
        add (901, fullOrOff (arpLatchOn));
        add (897, fullOrOff (arpRunOn));
        add (910, fullOrOff (arpTriggerEnabled));

        const auto& trigger = arpeggiatorTriggerPanel;
        add (911, trigger.triggerSourceRawValue());
        // The level can lie on either side of zero, so it takes the bipolar conversion and not the
        // plain percentage one.
        add (912, bipolarPercentToRaw (trigger.triggerLevel()));
        add (913, trigger.polarityRawValue());
        add (914, fullOrOff (trigger.isFreerun()));
        add (915, trigger.triggerVoxRawValue());
        add (916, trigger.triggerModeRawValue());
    }

    return values;
}

juce::StringArray MainComponent::sectionUserPresetNames (const juce::String& sectionId) const
{
    // Uses find, because this method is const and a mere query should not add an empty list for
    // the section. An unknown section gives no names.
    const auto found = sectionUserPresets.find (sectionId);
    return found != sectionUserPresets.end() ? userPresetNames (found->second) : juce::StringArray();
}

SectionUserPreset MainComponent::captureSectionUserPreset (const juce::String& sectionId, const juce::String& name)
{
    SectionUserPreset preset;
    preset.name = normaliseUserPresetName (name);

    // Which parameters belong to the section is decided by sectionPresetIncludesParameter, so a
    // change there alters what new presets hold, while stored ones keep their own list.
    for (const auto& control : parameterControls)
        if (sectionPresetIncludesParameter (sectionId, control->getInfo().id))
            preset.parameters.push_back ({ control->getInfo().id, control->getRawValue() });

    preset.interfaceValues = captureSectionInterfaceValues (sectionId);
    return preset;
}

// Indexing by section id creates an empty list and file set if there are none yet, so this also
// works for the first preset of a section.
UserPresetFolderWrite MainComponent::writeSectionUserPresetFiles (const juce::String& sectionId)
{
    return writeUserPresetFolder (sectionUserPresetFolder (sectionId),
                                  presetFileTexts (sectionUserPresets[sectionId], [&sectionId] (const SectionUserPreset& preset)
                                                   { return sectionUserPresetDocument (sectionId, preset); }),
                                  sectionUserPresetFiles[sectionId]);
}

void MainComponent::loadSectionUserPresets()
{
    sectionUserPresets.clear();
    sectionUserPresetFiles.clear();

    // The document's "section" decides the list, not the folder the file lies in.
    for (const auto& folder : listUserPresetSubfolders (userPresetsFolder().getChildFile ("Sections")))
    {
        for (const auto& file : listUserPresetFiles (folder))
        {
            auto document = readSectionUserPreset (readLibraryDocumentFile (file));

            if (! document.has_value())
                continue;

            // A document that names portamento joins that list even if it lies in another
            // section's folder.
            auto& list = sectionUserPresets[document->sectionId];
            // The file is noted under the section the document names, the same one whose list gets
            // the preset, and before the duplicate test.
            sectionUserPresetFiles[document->sectionId].push_back ({ file, document->preset.name });

            if (findUserPreset (list, document->preset.name) < 0)
                list.push_back (std::move (document->preset));
        }
    }
}

void MainComponent::storeSectionUserPreset (const juce::String& sectionId, const juce::String& name)
{
    // The callbacks may hold the section id by reference, because storeCapturedPreset runs both of
    // them before it returns.
    const auto position = storeCapturedPreset (
        *this, sectionUserPresets[sectionId], name,
        [this, &sectionId] (const juce::String& stored) { return captureSectionUserPreset (sectionId, stored); },
        [this, &sectionId] { return writeSectionUserPresetFiles (sectionId); }, sectionUserPresetFolder (sectionId));

    if (! position.has_value())
        return;

    selectedSectionUserPreset[sectionId] = *position;
    reportUserPresetWriteFailures();

    // The section overlay is shared by all sections, so it is updated only while it shows the one
    // just stored.
    if (sectionPresetOverlay != nullptr && sectionPresetOverlaySection == sectionId)
    {
        sectionPresetOverlay->setPresetNames (sectionUserPresetNames (sectionId), *position);
        sectionPresetOverlay->showPresetList (*position);
    }
}

void MainComponent::removeSectionUserPreset (const juce::String& sectionId, int index)
{
    // A section that has no list has nothing to remove, and the lookup does not create one.
    const auto found = sectionUserPresets.find (sectionId);

    if (found == sectionUserPresets.end())
        return;

    const auto selection = removeUserPreset (found->second, index);

    if (! selection.has_value())
        return;

    selectedSectionUserPreset[sectionId] = *selection;
    writeSectionUserPresetFiles (sectionId);
    reportUserPresetWriteFailures();

    if (sectionPresetOverlay != nullptr && sectionPresetOverlaySection == sectionId)
        sectionPresetOverlay->setPresetNames (sectionUserPresetNames (sectionId), *selection);
}

// Refuses an unknown section or position before the question appears.
void MainComponent::confirmDeleteSectionUserPreset (const juce::String& sectionId, int index)
{
    const auto found = sectionUserPresets.find (sectionId);

    if (found == sectionUserPresets.end() || ! isPresetIndex (found->second, index))
        return;

    confirmUserPresetDeletion ("DELETE " + sectionUserPresetTitle (sectionId) + " USER PRESET",
                               found->second[static_cast<size_t> (index)].name,
                               [sectionId] (MainComponent& editor, const juce::String& name)
                               {
                                   // The section id was captured by value, since the answer comes
                                   // after this call has ended and the caller's string may no
                                   // longer exist.
                                   const auto present = findUserPresetExactly (editor.sectionUserPresets[sectionId], name);

                                   if (present >= 0)
                                       editor.removeSectionUserPreset (sectionId, present);
                               });
}

void MainComponent::applySectionUserPreset (const juce::String& sectionId, int index)
{
    const auto found = sectionUserPresets.find (sectionId);

    if (found == sectionUserPresets.end() || ! isPresetIndex (found->second, index))
        return;

    selectedSectionUserPreset[sectionId] = index;
    // Copied for the same reason as in the other apply methods: the loops below must not depend on
    // the stored list.
    const auto preset = found->second[static_cast<size_t> (index)];

    // Parameters first, then the interface values, all at once and whether or not Send
    // immediately is on.
    for (const auto& entry : preset.parameters)
        applyPresetParameterToControl (*this, entry.id, entry.value);

    const auto actionText = sectionUserPresetTitle (sectionId) + " USER PRESET";

    for (const auto& entry : preset.interfaceValues)
    {
        // For each value the editor is updated first and the device after it, with the same number
        // going to both.
        applyIncomingInterfaceNrpn (entry.nrpn, entry.value, false);
        sendInterfaceNrpn (actionText, entry.nrpn, entry.value, false, {}, {});
    }

    // Done once at the end, when parameters and interface values are all in place, so the displays
    // are rebuilt from the complete preset.
    markProgramEdited();
    refreshAllDisplayModels();
    refreshSelectedParameterDetails();
    resized();
}

void MainComponent::showSectionUserPresetOverlay (const juce::String& sectionId)
{
    // Has to match the section the overlay is opened for, because storing and removing use it to
    // decide whether to update the overlay.
    sectionPresetOverlaySection = sectionId;

    const auto selected = selectedSectionUserPreset.find (sectionId);
    // Without an earlier choice in this section the overlay opens with -1, meaning no preset is
    // selected.
    const auto selection = selected != selectedSectionUserPreset.end() ? selected->second : -1;

    openUserPresetOverlay (&MainComponent::sectionPresetOverlay, sectionUserPresetTitle (sectionId),
                           [this, sectionId] (int index) { applySectionUserPreset (sectionId, index); },
                           [this, sectionId] (int index) { confirmDeleteSectionUserPreset (sectionId, index); },
                           [this, sectionId] (const juce::String& name) { storeSectionUserPreset (sectionId, name); },
                           sectionUserPresetNames (sectionId), selection);
}

//==============================================================================================
// Factory seeds

void MainComponent::seedFactoryUserPresets()
{
    // Without a settings file the version counts as 0 and the early return below is skipped, so
    // the factory presets are offered on every call.
    const auto seedVersion = settingsFile != nullptr ? settingsFile->getIntValue (PreferenceKeys::factorySeedVersion, 0) : 0;

    // Once the current version is stored, a factory preset the user has deleted does not return
    // until factoryUserPresetSeedVersion is raised.
    if (settingsFile != nullptr && seedVersion >= factoryUserPresetSeedVersion)
        return;

    // The lists should be loaded from disk before this point: the additions compare names with
    // what the lists hold, and each write puts the whole list into its folder.
    const auto conversions = factoryPresetConversions();
    auto allWritten = true;

    // The write stands before && allWritten, so it runs even after an earlier failure. The other
    // way round, one folder that cannot be written would keep all later lists from being saved.
    if (addPresetsIfNew (effectsUserPresets, factoryEffectsPresets()))
        allWritten = writeEffectsUserPresetFiles().succeeded() && allWritten;

    for (int index = 0; index < envelopeCount; ++index)
    {
        if (addPresetsIfNew (envelopeUserPresets[static_cast<size_t> (index)], factoryEnvelopePresets (conversions, index)))
            allWritten = writeEnvelopeUserPresetFiles (index).succeeded() && allWritten;

        const auto dynamics = dynamicsPresetSectionId (index);

        // Only a list that gained a preset is written, so folders with nothing new are left alone.
        if (addPresetsIfNew (sectionUserPresets[dynamics], factoryDynamicsPresets (conversions, index)))
            allWritten = writeSectionUserPresetFiles (dynamics).succeeded() && allWritten;

        // The wave types of the first seed set are replaced by these.
        const auto waveType = waveTypePresetSectionId (index);
        auto changed = false;

        // The call comes before || changed so that every wave type preset is handled, not just
        // those up to the first change. The stored seed version is passed along for the decision
        // to replace.
        for (auto& preset : factoryWaveTypePresets (conversions, index))
            changed = addOrReplaceFactorySectionPreset (sectionUserPresets[waveType], seedVersion, std::move (preset)) || changed;

        if (changed)
            allWritten = writeSectionUserPresetFiles (waveType).succeeded() && allWritten;
    }

    // Only the presets are moved out of the section; its id is still needed for the write that
    // follows.
    for (auto& section : factorySectionPresets (conversions))
        if (addPresetsIfNew (sectionUserPresets[section.sectionId], std::move (section.presets)))
            allWritten = writeSectionUserPresetFiles (section.sectionId).succeeded() && allWritten;

    // Stored only once every list is on disk, so that a start that could not write tries again.
    if (settingsFile != nullptr && allWritten)
    {
        // Saved straight after it is set, so that the next start finds the new version and returns
        // early.
        settingsFile->setValue (PreferenceKeys::factorySeedVersion, factoryUserPresetSeedVersion);
        saveSettingsFile();
    }

    // Comes last, so that all folders that failed during the seeding appear in a single alert.
    reportUserPresetWriteFailures();
}
