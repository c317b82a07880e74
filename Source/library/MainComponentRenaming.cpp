// Renaming USER Programs and banks: the program name LCD, the two name editors of the Program
// Selection panel and the rename overlay. Every name passes the A6 name rule; a renamed
// current USER slot goes on to the A6 through the renamed transfer.
#include "editor/MainComponent.h"

#include "library/LibraryNames.h"
#include "midi/A6SysExResponses.h"
#include "overlays/A6ProgramRenameOverlay.h"
#include "widgets/LcdPaletteStyling.h"

namespace
{
constexpr const char* renameTitle = "Rename Program";

// The argument true also counts focus held by a child of the component.
bool focusIsIn (const juce::Component& component)
{
    return component.hasKeyboardFocus (true);
}
} // namespace

// Diagnostic mode counts as known, so renaming is not blocked there without a sync.
bool MainComponent::isA6ModeUnknown() const
{
    return ! diagnosticMode && ! a6ModeKnown.load();
}

juce::String MainComponent::currentSlotName() const
{
    return programNames[slotBankIndex (selectedBank)][slotProgramIndex (getSelectedProgram())];
}

// The LCD is updated on each call. The editor is overwritten only when forced or when it does not
// have the focus.
void MainComponent::showProgramName (const juce::String& name, bool force)
{
    {
        // While this flag is set renameProgram returns at once, so a text set by the code cannot
        // be taken for a rename. The setter puts the old value back at the end of the block.
        const juce::ScopedValueSetter<bool> guard (updatingProgramNameLabel, true);
        currentProgramDisplay.setText (isA6ModeUnknown() ? juce::String ("MODE UNKNOWN - PLEASE SYNC") : name, juce::dontSendNotification);
    }

    // What the user is typing stays.
    if (! force && focusIsIn (programNameEditor))
        return;

    const juce::ScopedValueSetter<bool> guard (updatingProgramNameEditor, true);
    programNameEditor.setText (name, false);
    // The editor now shows a stored name, so a rename begun earlier no longer has a text to
    // commit.
    programRenameTarget = {};
}

bool MainComponent::isProgramRenameAllowed() const
{
    return ! isA6ModeUnknown() && selectedBank == 0;
}

void MainComponent::refreshRenameHints()
{
    // Tested before the bank, so an unknown mode gives the sync hint even in a preset bank.
    const auto modeUnknown = isA6ModeUnknown();
    const auto renameAllowed = isProgramRenameAllowed();

    if (modeUnknown)
    {
        programNameEditor.setTooltip ("Initial Sync is required before editing the A6.");
        currentProgramDisplay.setTooltip ("Single-click to open Program Selection. Initial Sync is required before renaming.");
    }
    else if (! renameAllowed)
    {
        programNameEditor.setTooltip ("Program names can only be edited for USER slots.");
        currentProgramDisplay.setTooltip ("Single-click to open Program Selection. Only USER Program slots can be renamed.");
    }
    else
    {
        programNameEditor.setTooltip ("Rename the selected USER Program slot. A6 names are limited to 16 printable characters.");
        currentProgramDisplay.setTooltip ("Single-click to open Program Selection. Double-click to rename this USER Program slot.");
    }

    // The label's own in-place editing stays off in all three cases, including the one whose
    // tooltip offers a double-click.
    currentProgramDisplay.setEditable (false, false, false);
    applyLcdPalette (currentProgramDisplay, true);
    programNameEditor.setReadOnly (! renameAllowed);
    applyLcdPaletteToTextEditor (programNameEditor, renameAllowed);
}

void MainComponent::refreshProgramNameDisplay (bool force)
{
    refreshRenameHints();

    // Typed text is protected in the USER bank only. In the other banks the editor is read-only
    // and takes the slot's name even while it has the focus.
    if (! force && selectedBank == 0 && focusIsIn (programNameEditor))
        return;

    showProgramName (currentSlotName(), true);
}

void MainComponent::showBankNameEditorText (const juce::String& text)
{
    const juce::ScopedValueSetter<bool> guard (updatingBankNameEditor, true);
    bankNameEditor.setText (text, false);
}

void MainComponent::showBankName (bool force)
{
    if (! force && focusIsIn (bankNameEditor))
        return;

    showBankNameEditorText (bankDisplayName (selectedBank));
    // -1 stands for no bank rename under way; renameBank then falls back to the selected bank.
    bankRenameTarget = -1;
}

// Pins the slot at the first edit and leaves it on later calls. If typing starts on slot 5 and the
// selection moves to 9 with the target still set, the commit renames slot 5.
void MainComponent::updateRenameTargetSlot()
{
    // A press into the read-only editor is no start of a rename.
    if (! isProgramRenameAllowed())
        programRenameTarget = {};
    else if (! programRenameTarget.isSet())
        programRenameTarget = { 0, getSelectedProgram() };
}

// Puts the stored names back into both editors even if one has the focus, and drops both rename
// targets; the Program target goes inside showProgramName.
void MainComponent::restoreRenameDisplays()
{
    refreshRenameHints();
    showProgramName (currentSlotName(), true);
    showBankNameEditorText (bankDisplayName (selectedBank));
    bankRenameTarget = -1;
    refreshRenameHints();
}

// Both the name editor and the overlay end here. The name is cleaned, stored and written into the
// cached dump; only the selected slot is also sent to the A6.
void MainComponent::renameProgram (const juce::String& name, int bank, int program)
{
    if (updatingProgramNameLabel || updatingProgramNameEditor)
        return;

    bank = clampLibraryBank (bank);
    program = clampLibraryProgram (program);
    // Taken after clamping, so that both sides of the comparison lie in the same range.
    const auto isCurrent = bank == clampLibraryBank (selectedBank) && program == getSelectedProgram();

    if (bank != 0)
    {
        if (isCurrent)
            restoreRenameDisplays();

        return;
    }

    auto& stored = programNames[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    const auto oldName = stored.trim();
    auto newName = sanitizeA6Name (name);

    // An empty name falls back to the old one. For a slot stored as "Bass" the result is "Bass"
    // again, which ends below as unchanged.
    if (newName.isEmpty())
        newName = oldName.isNotEmpty() ? oldName.substring (0, a6NameMaximumLength) : "Program " + threeDigitProgram (program);

    // Trimmed after the cut, because the cut can leave a blank at the end: with a limit of 16,
    // "Warm Analog Pad Layered" becomes "Warm Analog Pad " and then loses its last character.
    const auto finalName = newName.substring (0, a6NameMaximumLength).trim();

    if (isCurrent)
        showProgramName (finalName, true);

    // Compared with the stored text and not with the trimmed old name, so a stored "Bass " still
    // counts as changed and is replaced by "Bass".
    if (finalName == stored)
    {
        if (isCurrent)
            restoreRenameDisplays();

        return;
    }

    // A reference into programNames, so the list refresh below already finds the new name.
    stored = finalName;
    const auto cacheRenamed = renameCachedProgramSysEx (bank, program, finalName);

    if (isCurrent)
    {
        sendRenamedProgramName (bank, program, finalName);
        refreshProgramList();
        markProgramEdited();
    }
    else
    {
        refreshProgramList();
    }

    saveEnvironment();
    appendMonitorLog ("Renamed " + bankIds[static_cast<size_t> (bank)] + " " + threeDigitProgram (program) + " to " + finalName
                     + (cacheRenamed ? " and updated cached Program SysEx name" : "") + ".\n");
}

void MainComponent::commitProgramRename()
{
    // Supplies the selected slot when no edit has pinned one, and clears the target where renaming
    // is not allowed.
    updateRenameTargetSlot();
    const auto target = programRenameTarget;
    // Cleared before the rename runs; the copy above carries the slot from here on.
    programRenameTarget = {};

    // Leaving the editor without having changed its text renames nothing: an unnamed slot
    // would otherwise take "Program nnn" and be sent, and a stored name longer than the A6
    // takes would be cut.
    const auto text = programNameEditor.getText();

    if (! target.isSet() || target.bank != 0 || text == programNames[0][static_cast<size_t> (target.program)])
    {
        restoreRenameDisplays();
        return;
    }

    renameProgram (text, 0, target.program);

    // When the selection has moved on, renameProgram leaves the editor alone. It still shows the
    // name typed for the other slot and has to be set back.
    if (selectedBank != 0 || getSelectedProgram() != target.program)
        restoreRenameDisplays();
}

void MainComponent::cancelProgramRename()
{
    programRenameTarget = {};
    restoreRenameDisplays();
}

void MainComponent::programNameEditorChanged()
{
    // Changes made by showProgramName are skipped, as they would otherwise pin a slot that nobody
    // is editing.
    if (! updatingProgramNameEditor)
        updateRenameTargetSlot();
}

void MainComponent::bankNameEditorChanged()
{
    // Only the first edit by the user pins the bank; later ones keep it although the selection may
    // have changed.
    if (! updatingBankNameEditor && bankRenameTarget < 0)
        bankRenameTarget = clampLibraryBank (selectedBank);
}

void MainComponent::cancelBankRename()
{
    showBankNameEditorText (bankDisplayName (selectedBank));
    bankRenameTarget = -1;
}

// Unlike Programs, a bank can be renamed outside USER too. The name is kept in the environment and
// nothing is sent to the A6.
void MainComponent::renameBank()
{
    if (updatingBankNameEditor)
        return;

    const auto bank = bankRenameTarget >= 0 ? clampLibraryBank (bankRenameTarget) : clampLibraryBank (selectedBank);
    const auto oldName = bankDisplayName (bank);
    auto newName = sanitizeA6Name (bankNameEditor.getText());
    bankRenameTarget = -1;

    if (newName.isEmpty())
        newName = oldName.substring (0, a6NameMaximumLength);

    const auto finalName = newName.substring (0, a6NameMaximumLength).trim();
    const auto isSelected = bank == clampLibraryBank (selectedBank);

    if (isSelected)
        showBankNameEditorText (finalName);

    auto& stored = bankNames[static_cast<size_t> (bank)];

    if (finalName == stored)
    {
        if (! isSelected)
            showBankName (true);

        return;
    }

    stored = finalName;

    // The editor still holds the text typed for the other bank, so the selected bank's name is put
    // back.
    if (! isSelected)
        showBankName (true);

    saveEnvironment();
    appendMonitorLog ("Renamed Bank " + bankIds[static_cast<size_t> (bank)] + " to " + finalName + ".\n");
}

void MainComponent::commitPendingRenames()
{
    // Focus alone is enough to enter, even with no edit made; an unchanged text is then turned
    // away by commitProgramRename.
    if (focusIsIn (programNameEditor) || programRenameTarget.isSet())
        commitProgramRename();

    if (focusIsIn (bankNameEditor) || bankRenameTarget >= 0)
        renameBank();
}

//==============================================================================================
// The rename overlay

void MainComponent::openProgramRenameOverlay()
{
    if (programRenameOverlay != nullptr)
        return;

    if (isA6ModeUnknown())
    {
        showOkAlert (renameTitle, "Initial Sync is required before renaming an A6 Program.");
        return;
    }

    if (selectedBank != 0)
    {
        showOkAlert (renameTitle, "Only Programs in the USER bank can be renamed.");
        return;
    }

    // Fixed when the overlay opens, so the name goes to this slot even if the selection changes
    // before it is confirmed.
    const auto program = getSelectedProgram();
    juce::Component::SafePointer<MainComponent> safeThis (this);

    const auto close = [] (MainComponent& editor) { editor.programRenameOverlay.reset(); };

    programRenameOverlay = std::make_unique<A6ProgramRenameOverlay> (
        currentSlotName().trim(), bankIds[0] + " " + threeDigitProgram (program), getLayoutBaseColour(), a6NameMaximumLength,
        printableAsciiCharacters(),
        [safeThis, program, close] (const juce::String& name)
        {
            // Closing destroys the overlay that is running this callback. Posting the work lets
            // the callback return first; the safe pointer covers an editor deleted in the
            // meantime.
            juce::MessageManager::callAsync ([safeThis, program, name, close]
            {
                if (safeThis == nullptr)
                    return;

                close (*safeThis);
                safeThis->renameProgram (name, 0, program);
            });
        },
        [safeThis, close]
        {
            juce::MessageManager::callAsync ([safeThis, close]
            {
                if (safeThis != nullptr)
                    close (*safeThis);
            });
        });

    // Made visible before focusNewName, because a JUCE component has to be showing to take the
    // keyboard focus.
    addAndMakeVisible (*programRenameOverlay);
    layoutProgramRenameOverlay();
    programRenameOverlay->focusNewName();
}

void MainComponent::layoutProgramRenameOverlay()
{
    if (programRenameOverlay == nullptr)
        return;

    programRenameOverlay->setBounds (getLocalBounds());
    programRenameOverlay->toFront (false);
}
