// Copy and paste of one sidebar tool's settings, the NOTES tool and which tool is active.
#include "editor/MainComponent.h"

#include "library/DocumentJson.h"
#include "overlays/SidebarPageId.h"

//==============================================================================================
bool MainComponent::trackActiveSidebarTool (juce::Component* component)
{
    // A null component leaves activeToolPage as it was, so the tool used last stays the target of
    // copy and paste.
    if (component == nullptr)
        return false;

    const auto inAny = [component] (std::initializer_list<const juce::Component*> widgets)
    {
        return std::any_of (widgets.begin(), widgets.end(), [component] (const juce::Component* w) { return isInside (component, *w); });
    };

    const auto inArray = [component] (const auto& widgets)
    {
        return std::any_of (widgets.begin(), widgets.end(), [component] (const auto& w) { return isInside (component, w); });
    };

    // Zero stands for "no tool" here and in activeSidebarToolPage. A component outside the widgets
    // listed below ends with page still 0, and the earlier active tool is kept.
    auto page = 0;

    if (inAny ({ &midiControlAssignmentDisplay, &midiLearnButton, &midiControlClearButton, &midiLearnLed, &midiControlMappingDisplay,
                 &midiControlInputTypeList, &midiControlChannelList, &midiControlControllerList, &midiControlControllerLsbList })
        || inArray (midiControlCaptions))
        page = sidebarMidiControl;
    else if (inAny ({ &morphKnob }) || inArray (morphEndpointLabels) || inArray (morphSlotDisplays) || inArray (morphModeButtons))
        page = sidebarMorphKnob;
    else if (inAny ({ &notesEditor }) || inArray (notesScopeButtons))
        page = sidebarNotes;
    else if (inAny ({ &macroAssignModeButton, &macroClearButton, &macroAssignLed, &macroDisplay }) || inArray (macroLabels)
             || inArray (macroSliders))
        page = sidebarMacros;

    if (page == 0)
        return false;

    activeToolPage = page;
    return true;
}

// The tool used last wins while its page is still shown. Otherwise the top list is asked before
// the bottom one: with a non-tool page on top and Macros below, the result is sidebarMacros. With
// no tool page in either, 0 is returned, which callers must test with isSidebarToolPage.
int MainComponent::activeSidebarToolPage()
{
    if (isSidebarToolPage (activeToolPage) && isSidebarPageShown (activeToolPage))
        return activeToolPage;

    for (const auto* list : { &sidebarTopList, &sidebarBottomList })
        if (isSidebarToolPage (list->getSelectedId()))
            return list->getSelectedId();

    return 0;
}

// Notes put "scope" and "text" at the top level, while the other tools nest their state under
// "settings". pasteNotesSettings and pasteToolSettings look for exactly these keys, so a rename
// has to be made on both sides.
juce::var MainComponent::buildSidebarSettingsDocument (int page)
{
    auto* document = new juce::DynamicObject();
    // The var holds the object by reference count from here on. The raw pointer stays usable while
    // holder lives and must not be deleted.
    juce::var holder (document);
    document->setProperty ("format", sidebarSettingsFormat);
    document->setProperty ("version", 1);
    document->setProperty ("page", sidebarToolPageKey (page));
    document->setProperty ("label", sidebarToolPageName (page));

    switch (page)
    {
        case sidebarMorphKnob:   document->setProperty ("settings", buildMorphStateJson()); break;
        case sidebarMacros:      document->setProperty ("settings", buildMacroStateJson()); break;
        case sidebarMidiControl: document->setProperty ("settings", buildMidiControlStateJson()); break;
        case sidebarNotes:
            document->setProperty ("scope", notesScopeWord (notesScope));
            // The paste writes this text to whichever scope is chosen at that moment, so a bank's
            // note can be copied into a program's.
            document->setProperty ("text", notesTextForCurrentScope());
            break;
        default: break;
    }

    return holder;
}

// Refusals also play the alert sound. The text is logged as given, so callers end it with their
// own newline.
void MainComponent::logSidebarTool (const juce::String& text, bool refused)
{
    if (refused)
        juce::LookAndFeel::getDefaultLookAndFeel().playAlertSound();

    appendMonitorLog (text);
}

void MainComponent::copySidebarSettings()
{
    const auto page = activeSidebarToolPage();

    if (! isSidebarToolPage (page))
    {
        logSidebarTool ("Copy sidebar settings is unavailable. Select Morph Knob, Macros, MIDI Control, or Notes first.\n", true);
        return;
    }

    // A page found through the sidebar lists becomes the active tool, so a paste that follows goes
    // to the same tool while its page stays shown.
    activeToolPage = page;
    toolClipboard->copyText (libraryDocumentText (buildSidebarSettingsDocument (page)));
    logSidebarTool ("Copied " + sidebarToolPageName (page) + " settings.\n", false);
}

void MainComponent::pasteSidebarSettings()
{
    const auto page = activeSidebarToolPage();

    if (! isSidebarToolPage (page))
    {
        logSidebarTool ("Paste sidebar settings is unavailable. Select Morph Knob, Macros, MIDI Control, or Notes first.\n", true);
        return;
    }

    activeToolPage = page;
    const auto text = toolClipboard->pasteText();
    // Outside text: the bounded parser refuses what could exhaust the framework's reader.
    const auto parsed = parseBoundedJson (text);
    // Notes also receive the raw text, because plain text is acceptable there. The other tools
    // take nothing but a matching document.
    const auto pasted = page == sidebarNotes ? pasteNotesSettings (text, parsed) : pasteToolSettings (page, parsed);

    // The two helpers log their own success and return false before they have changed anything, so
    // a refusal leaves the tool as it was.
    if (! pasted)
        logSidebarTool ("Paste " + sidebarToolPageName (page) + " settings blocked. The clipboard does not contain matching settings.\n", true);
}

bool MainComponent::pasteToolSettings (int page, const juce::var& parsed)
{
    // This check has to come first: the next statement dereferences the parsed object without a
    // null test of its own.
    if (! isMatchingSidebarSettingsDocument (parsed, page))
        return false;

    const auto& settings = parsed.getDynamicObject()->getProperty ("settings");

    if (settings.getDynamicObject() == nullptr || settings.isArray())
        return false;

    switch (page)
    {
        case sidebarMorphKnob:   applyMorphStateJson (settings); break;
        case sidebarMacros:      applyMacroStateJson (settings); break;
        case sidebarMidiControl: applyMidiControlStateJson (settings); break;
        default:                 return false;
    }

    // The order matters when autoSaveTools is off: the first call still keeps the pasted state in
    // the tool slot's entry, while storeSidebarStateAndMarkDirty returns early and marks nothing
    // dirty. While a plug-in's project sound is shown, neither call touches the slot table.
    storeCurrentSidebarToolState();
    saveEnvironment();
    storeSidebarStateAndMarkDirty();
    resized();
    logSidebarTool ("Pasted " + sidebarToolPageName (page) + " settings.\n", false);
    return true;
}

// Accepts a copied Notes document or plain text. Any other JSON object is refused, so copied
// Macros settings do not end up as a note. For example {"a":1} is refused, while [1, 2] is not an
// object and goes in literally as text.
bool MainComponent::pasteNotesSettings (const juce::String& clipboardText, const juce::var& parsed)
{
    juce::String text;

    // A matching document may carry an empty text, and pasting it clears the note. That is a
    // copied empty note, unlike the empty clipboard refused below.
    if (isMatchingSidebarSettingsDocument (parsed, sidebarNotes))
        text = readStringProperty (parsed.getDynamicObject(), "text", {});
    else if (parsed.getDynamicObject() != nullptr && ! parsed.isArray())
        return false;
    else if (clipboardText.isEmpty())
        return false;   // an empty clipboard would silently wipe the notes
    else
        text = clipboardText;

    setNotesTextForCurrentScope (text);
    {
        const juce::ScopedValueSetter<bool> guard (notesShowGuard, true);
        notesEditor.setText (text, false);
    }
    // These four fields imitate an edit typed just now in the selected slot. Without notesEdited
    // set, commitNotesEdit would return before saving and marking anything dirty.
    notesEditBank = juce::jlimit (0, 4, selectedBank);
    notesEditProgram = getSelectedProgram();
    notesEdited = true;
    lastNotesEditTime = notesClock();

    commitNotesEdit();
    // This follows the commit because it may replace notesScope, which commitNotesEdit reads to
    // decide where the text goes.
    refreshNotesScopeButtons();
    showNotesTextForCurrentScope();
    logSidebarTool ("Pasted Notes settings.\n", false);
    return true;
}

//==============================================================================================
juce::String MainComponent::notesTextForCurrentScope() const
{
    const auto bank = static_cast<size_t> (juce::jlimit (0, 4, selectedBank));
    const auto program = static_cast<size_t> (getSelectedProgram());

    switch (notesScope)
    {
        case notesScopeProgram:
        // Program and Mix share one note per slot, so switching between them shows the same text.
        case notesScopeMix:         return slotNotes[bank][program];
        case notesScopeBank:        return bankNotes[bank];
        case notesScopeEnvironment: return environmentNotes;
        default:                    return {};
    }
}

void MainComponent::setNotesTextForCurrentScope (const juce::String& text)
{
    setNotesText (notesScope, selectedBank, getSelectedProgram(), text);
}

// Scope and slot are explicit so that commitNotesEdit can write to a slot that is no longer
// selected. Out-of-range numbers are pulled to the nearest valid one, so bank 7 becomes 4 and
// program 200 becomes 127. An unknown scope changes nothing.
void MainComponent::setNotesText (int scope, int bankIndex, int programIndex, const juce::String& text)
{
    const auto bank = static_cast<size_t> (juce::jlimit (0, 4, bankIndex));
    const auto program = static_cast<size_t> (juce::jlimit (0, 127, programIndex));

    switch (scope)
    {
        case notesScopeProgram:
        case notesScopeMix:         slotNotes[bank][program] = text; break;
        case notesScopeBank:        bankNotes[bank] = text; break;
        case notesScopeEnvironment: environmentNotes = text; break;
        default:                    break;
    }
}

void MainComponent::commitNotesEdit()
{
    if (! notesEdited)
        return;

    // The text goes where it was typed, even when the selection moved on without a commit
    // (a selection made at the A6).
    const auto scope = notesScope;
    const auto bank = notesEditBank, program = notesEditProgram;
    setNotesText (scope, bank, program, notesEditor.getText());
    // Cleared before saving, so a commit reached again from the calls below would find nothing
    // pending.
    notesEdited = false;
    saveEnvironment();

    // The text is already stored and the environment saved at this point. autoSaveTools decides
    // only whether the owner of the note is marked dirty as well.
    if (! autoSaveTools)
        return;

    if (scope == notesScopeProgram || scope == notesScopeMix)
        markSlotDirty (bank, program);
    else if (scope == notesScopeBank)
        markBankDirty (bank);
    else if (scope == notesScopeEnvironment)
        markEnvironmentDirty();

    noteToolStateChange();
}

// onNotesEditorChanged stamps the time anew with each change it accepts, so the delay is judged
// from the latest keystroke and not from the first.
void MainComponent::commitDueNotesEdit()
{
    if (notesEdited && isNotesEditDue (notesClock(), lastNotesEditTime))
        commitNotesEdit();
}

void MainComponent::onNotesEditorChanged()
{
    if (notesShowGuard)
        return;

    // Only the first change of an edit records its slot. If typing starts on program 5 and the
    // selection moves to 6 before a commit, further keystrokes still belong to program 5.
    if (! notesEdited)
    {
        notesEditBank = juce::jlimit (0, 4, selectedBank);
        notesEditProgram = getSelectedProgram();
    }

    notesEdited = true;
    lastNotesEditTime = notesClock();
}

void MainComponent::onNotesScopeClicked (int scope)
{
    if (isNotesScopeAllowed (scope, juce::jlimit (0, 4, selectedBank)))
    {
        // Must run before notesScope changes: commitNotesEdit reads the scope when it writes, so
        // pending bank text would otherwise land in the newly chosen scope.
        commitNotesEdit();
        notesScope = scope;
        refreshNotesScopeButtons();
        showNotesTextForCurrentScope();
        return;
    }

    // A refused click may have altered the button's toggle, so the row is redrawn from the
    // unchanged scope.
    refreshNotesScopeButtons();
}

void MainComponent::refreshNotesScopeButtons()
{
    const auto bank = juce::jlimit (0, 4, selectedBank);
    // The scope is fitted to the bank before the loop, so the highlighted button is the scope that
    // is really in use.
    notesScope = notesScopeForBank (notesScope, bank);

    const auto base = getLayoutBaseColour();
    const auto highlight = getLayoutHighlightColour();

    // The button index is the scope number, here and in wireNotesAndClipboard. The buttons must
    // stay in the order of the scope constants.
    for (int scope = 0; scope < 4; ++scope)
    {
        auto& button = notesScopeButtons[static_cast<size_t> (scope)];
        const auto allowed = isNotesScopeAllowed (scope, bank);
        button.setEnabled (allowed);
        button.setAlpha (allowed ? 1.0f : 0.45f);
        button.setToggleState (scope == notesScope, juce::dontSendNotification);
        button.setColour (juce::TextButton::buttonColourId, scope == notesScope ? highlight : base);
        button.setColour (juce::TextButton::buttonOnColourId, highlight);
    }
}

void MainComponent::showNotesTextForCurrentScope()
{
    // Keystrokes not committed yet belong to what the editor shows now; a refresh keeps them.
    commitNotesEdit();

    // Loading a stored note is not an edit. While the guard is set onNotesEditorChanged returns at
    // once, so notesEdited stays false and nothing is saved back.
    const juce::ScopedValueSetter<bool> guard (notesShowGuard, true);
    notesEditor.setText (notesTextForCurrentScope(), false);
}

void MainComponent::wireNotesAndClipboard()
{
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (size_t i = 0; i < notesScopeButtons.size(); ++i)
        notesScopeButtons[i].onClick = [this, i] { onNotesScopeClicked (static_cast<int> (i)); };

    notesEditor.onTextChange = [this] { onNotesEditorChanged(); };
}
