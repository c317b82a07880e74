// Program selection: the bottom-bar selector, the program browser and its arrow keys, the
// question before unsaved edits are dropped, and the displays that belong to the current slot.
#include "editor/MainComponent.h"

#include "library/ProgramBrowser.h"

namespace
{
constexpr const char* programBrowserReason = "program browser";
} // namespace

//==============================================================================================
// Selecting

void MainComponent::selectProgramWithUnsavedCheck (int program, const juce::String& reason)
{
    // Text typed into the notes or a name editor belongs to the slot being left.
    commitNotesEdit();
    commitPendingRenames();

    const auto bank = selectedBank;
    const auto target = clampLibraryProgram (program);

    confirmDiscardUnsavedChanges (bank, target, [safeThis = juce::Component::SafePointer<MainComponent> (this), bank, target, reason]
    {
        if (safeThis != nullptr)
            safeThis->applyProgramSelection (bank, target, reason);
    });
}

void MainComponent::confirmDiscardUnsavedChanges (int bank, int program, std::function<void()> continuation)
{
    const auto run = [&continuation]
    {
        if (continuation != nullptr)
            continuation();
    };

    if (! unsavedWarningsEnabled || ! programEdited)
        return run();

    // Re-selecting the current slot never asks.
    if (bank == selectedBank && clampLibraryProgram (program) == getSelectedProgram())
        return run();

    // A question another alert has replaced can no longer be answered; only one on screen
    // holds further requests back.
    if (unsavedPromptPending && alertOverlay != nullptr && alertOverlay.get() == unsavedPromptOverlay)
        return;

    unsavedPromptPending = true;
    showAlertOverlay ("Unsaved Program Changes",
                      "The changes made to this program have not been saved on your local machine yet.  Do you want to proceed?",
                      { { "YES", 1 }, { "NO", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this), continuation] (int result)
                      {
                          if (safeThis == nullptr)
                              return;

                          safeThis->unsavedPromptPending = false;
                          safeThis->unsavedPromptOverlay = nullptr;

                          if (result == 1)
                          {
                              if (continuation != nullptr)
                                  continuation();
                          }
                          else
                          {
                              safeThis->appendMonitorLog ("Program change cancelled; current program has unsaved local edits.\n");
                          }
                      });
    unsavedPromptOverlay = alertOverlay.get();
}

void MainComponent::markProgramEdited()
{
    programEdited = true;
    currentSlotShowsBorrowedValues = false;
}

void MainComponent::settleProgramEdits()
{
    // The edits are the tool slot's own values: the slot keeps them when it is left, and the
    // requested write stores them before it writes the environment.
    if (programEdited)
        requestEnvironmentSave();

    programEdited = false;
}

void MainComponent::applyProgramSelection (int bank, int program, const juce::String& reason)
{
    const auto target = clampLibraryProgram (program);

    if (bank != selectedBank || target != getSelectedProgram())
        settleProgramEdits();

    setSelectedProgramNumber (target);
    queuedHardwareSelection.clear();
    expectSelectionEcho (selectedBank, getSelectedProgram());
    // Applies the slot's values too, once.
    refreshProgramDisplay (true);
    sendBankProgramSelect (reason);
}

void MainComponent::stepBankSelection (int delta)
{
    commitNotesEdit();
    commitPendingRenames();

    const auto bank = bankAfterStep (selectedBank, delta);
    const auto program = getSelectedProgram();

    confirmDiscardUnsavedChanges (bank, program, [safeThis = juce::Component::SafePointer<MainComponent> (this), bank, program]
    {
        if (safeThis != nullptr)
            safeThis->applyBankSelection (bank, program);
    });
}

void MainComponent::applyBankSelection (int bank, int program)
{
    if (bank != selectedBank || clampLibraryProgram (program) != getSelectedProgram())
        settleProgramEdits();

    selectedBank = clampLibraryBank (bank);
    publishSelectedBank();
    queuedHardwareSelection.clear();
    expectSelectionEcho (selectedBank, getSelectedProgram());

    refreshProgramDisplay (false);
    refreshBankKindButtons();
    enableBankStepButtons();

    appendMonitorLog ("Bank button selected " + bankIds[slotBankIndex (selectedBank)] + ".\n");
    sendBankProgramSelect ("bank button");
}

void MainComponent::stepProgramSelection (int delta)
{
    const auto filtered = ! tagFilter.isEmpty();
    const auto target = programAfterStep (getSelectedProgram(), delta,
                                          filtered ? std::function<bool (int)> ([this] (int p) { return programMatchesTagFilter (p); })
                                                   : nullptr);

    if (target.has_value())
        selectProgramWithUnsavedCheck (*target, programBrowserReason);
}

bool MainComponent::moveProgramBrowserSelection (int rowDelta, int columnDelta)
{
    const auto target = programAfterGridMove (getSelectedProgram(), rowDelta, columnDelta,
                                              [this] (int p) { return programMatchesTagFilter (p); });

    if (target.has_value())
        selectProgramWithUnsavedCheck (*target, programBrowserReason);

    return true;
}

//==============================================================================================
// The current slot's displays

void MainComponent::takeToolSlotFromSelection (bool showSlotTools)
{
    const auto bank = clampLibraryBank (selectedBank);
    const auto program = getSelectedProgram();
    const auto slotChanged = bank != toolSlotBank || program != toolSlotProgram;
    toolSlotBank = bank;
    toolSlotProgram = program;

    if (! showSlotTools)
        return;

    // The tools on screen were the slot's before; another slot without tools of its own
    // starts with none.
    if (! restoreSidebarToolStateForCurrentSlot() && slotChanged)
        resetSidebarToolState();
}

void MainComponent::refreshProgramDisplay (bool logSelection, bool showSlotSound)
{
    noteProjectStateChange();

    runAutoSaveTools();
    restoreExpectedSelection ("Program display refresh");

    const auto program = getSelectedProgram();
    const auto slotChanged = selectedBank != toolSlotBank || program != toolSlotProgram;

    if (slotChanged && ! hasCachedMixForSlot (selectedBank, program))
        keptMixImage = {};

    // The values on screen and the tools belong to the slot being left.
    storeEditorParametersInSlot (toolSlotBank, toolSlotProgram);
    storeCurrentSidebarToolState();

    takeToolSlotFromSelection (showSlotSound);
    refreshProgramNumberDisplay();
    showSelectedBankId();

    // Every refresh shows the slot's name (also the first one after start-up, which keeps its
    // slot); only a new slot overrides a name that is being typed.
    refreshProgramNameDisplay (slotChanged);
    showBankName (slotChanged);

    refreshRenameHints();
    refreshTagButtons();
    refreshNotesScopeButtons();
    showNotesTextForCurrentScope();
    refreshWedgePresetSelector();

    if (logSelection)
        appendMonitorLog ("Selected " + bankIds[slotBankIndex (selectedBank)] + " " + juce::String (program).paddedLeft ('0', 3) + " "
                          + programNames[slotBankIndex (selectedBank)][slotProgramIndex (program)] + ".\n");

    refreshProgramList();

    // What the A6 still streams for the slot being left must not land on the slot the editor
    // has just selected (its selection echo is then expected). A selection made at the A6, and
    // the editor's first display of its slot, hold nothing: what the user turns at the A6
    // afterwards belongs to the slot shown.
    if (isSelectionEchoWindowActive())
    {
        incomingHoldTicks.exchange (refreshHoldTicks);
        holdIncomingNrpns();
    }

    if (showSlotSound)
        applyStoredEditorParameterValues();

    syncAllMacroKnobs();
    refreshMacroPanel();
    refreshMacroStatusText();
}

juce::String MainComponent::programListEntryText (int program) const
{
    return programBrowserEntryText (program, programNames[slotBankIndex (selectedBank)][slotProgramIndex (program)]);
}

void MainComponent::refreshProgramList()
{
    const auto editMode = isTagEditMode();
    const auto selected = getSelectedProgram();
    const auto layoutColour = layoutColourList.getSelectedId();

    for (int i = 0; i < librarySlotsPerBank; ++i)
    {
        auto& button = programListButtons[static_cast<size_t> (i)];
        const auto enabled = editMode || programMatchesTagFilter (i);
        const auto colours = programButtonColours (enabled, i == selected, layoutColour);

        button.setButtonText (programListEntryText (i));
        button.setEnabled (enabled);
        button.setColour (juce::TextButton::buttonColourId, colours.button);
        button.setColour (juce::TextButton::textColourOffId, colours.text);
        button.repaint();
    }
}

void MainComponent::refreshProgramNumberDisplay()
{
    restoreExpectedSelection ("Program number display refresh");
    programNumberDisplay.setText (juce::String (getSelectedProgram()).paddedLeft ('0', 3), juce::dontSendNotification);
}

void MainComponent::showSelectedBankId()
{
    programSelectorBankLabel.setText (selectedBankDefaultName(), juce::dontSendNotification);
}

void MainComponent::showDocumentBank (int bank)
{
    selectedBank = clampLibraryBank (bank);
    publishSelectedBank();
    forgetExpectedSelectionEcho();
}

void MainComponent::refreshBankKindButtons()
{
    const auto mixBank = isMixBank (selectedBank);

    setLedState (programBankLed, ! mixBank);
    setLedState (mixBankLed, mixBank);
    mixSettingsButton.setEnabled (mixBank && (a6ModeKnown.load() || diagnosticMode));

    if (! mixBank && mixSettingsOverlay.isVisible())
        hideOverlayPanels();
}

void MainComponent::refreshMonitorToggleLeds()
{
    setLedState (midiInMonitorLed, midiInputMonitorFlag.load());
    setLedState (midiOutMonitorLed, midiOutputMonitorFlag.load());
}

void MainComponent::refreshProgramNameAndHints()
{
    refreshRenameHints();
    showProgramName (programNames[slotBankIndex (selectedBank)][slotProgramIndex (getSelectedProgram())]);
    refreshBankKindButtons();
}

void MainComponent::refreshLibraryDisplays()
{
    refreshProgramNumberDisplay();
    showSelectedBankId();
    refreshRenameHints();
    showProgramName (programNames[slotBankIndex (selectedBank)][slotProgramIndex (getSelectedProgram())]);

    // Without a notification the editor's own change handler does not see this as typing.
    bankNameEditor.setText (bankDisplayName (selectedBank), juce::dontSendNotification);
    cancelBankRename();

    refreshRenameHints();
    refreshBankKindButtons();
    updateTagButtonTexts();
    refreshTagButtons();
    refreshProgramList();
    refreshNotesScopeButtons();
    showNotesTextForCurrentScope();
    // A loaded document may have brought the slot another Wedge preset.
    refreshWedgePresetSelector();
}

//==============================================================================================
// The browser's controls

void MainComponent::layoutProgramBrowser (juce::Rectangle<int> area)
{
    const auto layout = layoutProgramBrowserIn (area);

    for (size_t i = 0; i < programListButtons.size(); ++i)
        programListButtons[i].setBounds (layout.programs[i]);

    for (size_t i = 0; i < tagButtons.size(); ++i)
        tagButtons[i].setBounds (layout.tags[i]);

    tagsHeader.setBounds (layout.tagsCaption);
    tagModeButton.setBounds (layout.tagEditToggle);
    editTagsLabel.setBounds (layout.editTagsCaption);
    tagEditLed.setBounds (layout.tagEditLed);
    tagNameEditor.setBounds (layout.tagNameEditor);
    tagNameLabel.setBounds (layout.tagNameCaption);
    clearAllTagsBadge.setBounds (layout.clearBadge);
    programNameLabel.setBounds (layout.programNameCaption);
    programNameEditor.setBounds (layout.programNameEditor);
    bankNameLabel.setBounds (layout.bankNameCaption);
    bankNameEditor.setBounds (layout.bankNameEditor);

    if (! programSelectionPanel.isVisible())
        return;

    for (auto& button : programListButtons)
        if (button.isVisible())
            button.toFront (false);

    for (auto& button : tagButtons)
        if (button.isVisible())
            button.toFront (false);

    if (tagsHeader.isVisible())
        for (auto* component : std::initializer_list<juce::Component*> { &tagModeButton, &editTagsLabel, &tagEditLed, &tagNameEditor,
                                                                          &tagNameLabel, &clearAllTagsBadge, &programNameLabel,
                                                                          &bankNameLabel, &programNameEditor, &bankNameEditor,
                                                                          &tagsHeader })
            component->toFront (false);
}

void MainComponent::setProgramBrowserVisible (bool visible)
{
    for (auto& button : programListButtons)
        button.setVisible (visible);

    for (auto& button : tagButtons)
        button.setVisible (visible);

    for (auto* component : std::initializer_list<juce::Component*> { &tagsHeader, &tagModeButton, &editTagsLabel, &tagEditLed,
                                                                      &clearAllTagsBadge, &programNameLabel, &programNameEditor,
                                                                      &bankNameLabel, &bankNameEditor })
        component->setVisible (visible);

    // The tag-name editor is never offered: a tag keeps its vocabulary name.
    tagNameEditor.setVisible (false);
    tagNameLabel.setVisible (false);
}

void MainComponent::wireProgramBrowserHandlers()
{
    for (size_t d = 0; d < programNumberButtons.size(); ++d)
        programNumberButtons[d].onClick = [this, d]
        {
            selectProgramWithUnsavedCheck (programForNumberButton (selectedProgramTens, static_cast<int> (d)), "program number button");
        };

    for (size_t g = 0; g < programGroupButtons.size(); ++g)
        programGroupButtons[g].onClick = [this, g]
        {
            selectProgramWithUnsavedCheck (programForGroupButton (static_cast<int> (g) * 10, selectedProgramUnits), "program group button");
        };

    programUpButton.onClick = [this] { stepProgramSelection (1); };
    programDownButton.onClick = [this] { stepProgramSelection (-1); };
    bankStepUpButton.onClick = [this] { stepBankSelection (1); };
    bankStepDownButton.onClick = [this] { stepBankSelection (-1); };

    for (size_t i = 0; i < programListButtons.size(); ++i)
    {
        programListButtons[i].setButtonText (programListEntryText (static_cast<int> (i)));
        programListButtons[i].onClick = [this, i] { selectProgramWithUnsavedCheck (static_cast<int> (i), programBrowserReason); };
    }

    for (size_t i = 0; i < tagButtons.size(); ++i)
        tagButtons[i].onClick = [this, i] { tagButtonClicked (static_cast<int> (i)); };

    tagModeButton.onClick = [this] { refreshTagEditMode(); };
    clearAllTagsBadge.setOnClick ([this] { clearTagsBadgeClicked(); });
    tagNameEditor.onTextChange = [this] { tagNameEditorChanged(); };

    tagEditLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    addChildComponent (tagEditLed);

    programNameEditor.onTextChange = [this] { programNameEditorChanged(); };
    programNameEditor.onReturnKey = [this] { commitProgramRename(); };
    programNameEditor.onFocusLost = [this] { commitProgramRename(); };
    programNameEditor.onEscapeKey = [this] { cancelProgramRename(); };
    bankNameEditor.onTextChange = [this] { bankNameEditorChanged(); };
    bankNameEditor.onReturnKey = [this] { renameBank(); };
    bankNameEditor.onFocusLost = [this] { renameBank(); };
    bankNameEditor.onEscapeKey = [this] { cancelBankRename(); };

    const auto wireMonitorToggle = [this] (juce::Button& toggle, std::atomic<bool>& flag, const char* name)
    {
        toggle.onClick = [this, &toggle, &flag, name]
        {
            flag.store (toggle.getToggleState());
            refreshMonitorToggleLeds();
            appendMonitorLog (juce::String (name) + (flag.load() ? " enabled" : " disabled") + ".\n");
        };
    };

    wireMonitorToggle (midiInMonitorButton, midiInputMonitorFlag, "MIDI input monitor");
    wireMonitorToggle (midiOutMonitorButton, midiOutputMonitorFlag, "MIDI output monitor");

    refreshProgramList();
    refreshMonitorToggleLeds();
    refreshTagEditMode();
}

void MainComponent::setLibraryControlsEnabled (bool enabled)
{
    // Enabled, each button follows its own rule again: the tag filter leaves Programs that do
    // not match it disabled.
    if (enabled)
    {
        refreshProgramList();
        refreshTagButtons();
        return;
    }

    // A closed Program Selection panel takes no clicks, not even through the keyboard focus.
    for (auto& button : programListButtons)
        button.setEnabled (false);

    for (auto& button : tagButtons)
        button.setEnabled (false);
}
