// Tag buttons of the program browser: the AND filter of the program list, tag edit mode that
// tags the current Program, erasing a tag from a bank and renaming a tag slot.
#include "editor/MainComponent.h"

#include "library/TagFilter.h"
#include "library/TagList.h"

namespace
{
// Out-of-range indices are pulled to the nearest slot instead of being refused: -1 gives slot 0,
// and libraryTagCount gives the last slot.
size_t tagSlot (int index) noexcept
{
    return static_cast<size_t> (juce::jlimit (0, libraryTagCount - 1, index));
}
} // namespace

bool MainComponent::isTagEditMode() const
{
    return tagModeButton.getToggleState();
}

// The program number is always taken within the selected bank, so the same number can pass in one
// bank and fail in another.
bool MainComponent::programMatchesTagFilter (int program) const
{
    return tagsPassFilter (tagFilter, slotTags[slotBankIndex (selectedBank)][slotProgramIndex (program)]);
}

// The button's toggle state is read as the wanted state: on adds the tag to the filter, off takes
// it out. In tag edit mode the same click changes the current Program's tags instead and leaves
// the filter alone.
void MainComponent::tagButtonClicked (int tagIndex)
{
    if (isTagEditMode())
    {
        toggleTagOnCurrentProgram (tagIndex);
        return;
    }

    const auto name = tagNames[tagSlot (tagIndex)];

    if (! tagButtons[tagSlot (tagIndex)].getToggleState())
        removeTagIgnoringCase (tagFilter, name);
    else if (! tagFilter.contains (name))
        tagFilter.add (name);

    // Both refreshes work from the filter, so they have to follow the change to it.
    refreshTagButtons();
    refreshProgramList();
}

void MainComponent::clearTagsBadgeClicked()
{
    if (isTagEditMode())
    {
        confirmEraseTagFromBank();
        return;
    }

    tagFilter.clear();
    refreshTagButtons();
    refreshProgramList();
}

void MainComponent::refreshTagEditMode()
{
    const auto edit = isTagEditMode();

    // Tag edit mode never filters.
    if (edit)
        tagFilter.clear();

    refreshTagModeButtons();
    tagNameEditor.setEnabled (edit);
    tagNameEditor.setAlpha (edit ? 1.0f : 0.55f);
    tagNameLabel.setColour (juce::Label::textColourId,
                            ! edit ? juce::Colour (0xff777777)
                                   : (layoutColourList.getSelectedId() == 3 ? juce::Colour (0xffffffff) : juce::Colour (0xff161616)));

    refreshTagButtons();
    refreshProgramList();
    updateProgramSelectionButton();
}

void MainComponent::refreshTagModeButtons()
{
    setLedState (tagEditLed, isTagEditMode());
}

// Derives each button's state from the stored tags, the filter and the mode, and overwrites
// whatever state a click left behind. Call it after a change to any of these.
void MainComponent::refreshTagButtons()
{
    const auto edit = isTagEditMode();
    const auto& bankTags = slotTags[slotBankIndex (selectedBank)];
    const auto& currentTags = bankTags[slotProgramIndex (getSelectedProgram())];
    const auto lcdColour = lcdColourList.getSelectedId();

    clearAllTagsBadge.setEnabled (true);
    clearAllTagsBadge.setText (edit ? "ERASE ALL TAGS" : "CLEAR ALL TAGS", juce::dontSendNotification);
    clearAllTagsBadge.setTooltip (edit ? "Erase the selected tag from every Program in the current bank."
                                       : "Clear all selected tag filters and show every Program.");

    for (size_t i = 0; i < tagButtons.size(); ++i)
    {
        const auto& name = tagNames[i];
        // True as soon as one Program of the selected bank carries the tag, whatever the letter
        // case.
        const auto usedInBank = std::any_of (bankTags.begin(), bankTags.end(),
                                             [&name] (const juce::StringArray& tags) { return containsTagIgnoringCase (tags, name); });
        const auto look = tagButtonLook (edit, containsTagIgnoringCase (tagFilter, name), usedInBank,
                                         containsTagIgnoringCase (currentTags, name), lcdColour);

        auto& button = tagButtons[i];
        // Setting the state without a notification keeps this refresh from being handled as a
        // click, which would change the filter or the tags again.
        button.setToggleState (look.on, juce::dontSendNotification);
        button.setEnabled (look.enabled);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff090a0b));
        button.setColour (juce::TextButton::buttonOnColourId, look.buttonOn);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, look.textOn);
        button.setTooltip (look.tooltip);
        button.repaint();
    }
}

void MainComponent::toggleTagOnCurrentProgram (int tagIndex)
{
    const auto slot = tagSlot (tagIndex);
    const auto name = tagNames[slot];
    const auto on = tagButtons[slot].getToggleState();

    // From here on the name editor belongs to this slot: tagNameEditorChanged renames the slot
    // that selectedTagIndex points to.
    selectedTagIndex = static_cast<int> (slot);

    {
        // While the flag is set, tagNameEditorChanged returns at once, so showing the name can't
        // start a rename. The inner block restores the flag before the tags are touched.
        const juce::ScopedValueSetter<bool> updating (updatingTagNameEditor, true);
        tagNameEditor.setText (name, juce::dontSendNotification);
    }

    // This has to be a reference, because the edits below must reach the stored list and not a
    // copy.
    auto& tags = slotTags[slotBankIndex (selectedBank)][slotProgramIndex (getSelectedProgram())];

    if (! on)
        removeTagIgnoringCase (tags, name);
    else if (! tags.contains (name))
        tags.add (name);

    saveEnvironment();
    refreshTagButtons();
    refreshProgramList();
}

void MainComponent::confirmEraseTagFromBank()
{
    if (! isTagEditMode())
        return;

    // The name is fixed when the question is put. The callback holds its own copy, so typing in
    // the editor while the overlay is open doesn't change which tag gets erased.
    const auto name = normalizeTagName (tagNameEditor.getText());

    if (name.isEmpty())
        return;

    showAlertOverlay ("Erase Tags",
                      "Clicking ERASE will erase the selected tag from every Program in the current bank. This cannot be undone.",
                      { { "ERASE", 1 }, { "CANCEL", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this), name] (int result)
                      {
                          if (safeThis != nullptr && result == 1)
                              safeThis->eraseTagFromBank (name);
                      });
}

void MainComponent::eraseTagFromBank (const juce::String& name)
{
    for (auto& tags : slotTags[slotBankIndex (selectedBank)])
        removeTagIgnoringCase (tags, name);

    // The tag leaves the filter as well; otherwise the list would go on asking for a tag that no
    // Program in this bank has any more.
    removeTagIgnoringCase (tagFilter, name);
    saveEnvironment();
    refreshTagButtons();
    refreshProgramList();
}

// Programs and the filter store tags as text, not as slot numbers. A rename therefore has to
// rewrite the old text in every Program of every bank and in the filter, or those entries would
// lose their link to the button.
void MainComponent::renameTag (int tagIndex, const juce::String& newName)
{
    const auto name = normalizeTagName (newName);

    if (name.isEmpty())
        return;

    const auto slot = tagSlot (tagIndex);
    // This is a copy, since the slot is overwritten below while the replacements still need the
    // old text.
    const auto old = tagNames[slot];

    // The comparison is exact, so a change of letter case alone, such as "Bass" to "BASS", is
    // still carried out.
    if (old == name)
        return;

    tagNames[slot] = name;

    for (auto& bank : slotTags)
        for (auto& tags : bank)
            replaceFirstTagIgnoringCase (tags, old, name);

    replaceFirstTagIgnoringCase (tagFilter, old, name);

    updateTagButtonTexts();
    refreshTagButtons();
    saveEnvironment();
}

void MainComponent::tagNameEditorChanged()
{
    // Skips changes made by the code itself, changes outside tag edit mode, and the time before a
    // tag button has been picked.
    if (updatingTagNameEditor || ! isTagEditMode() || selectedTagIndex < 0)
        return;

    const auto text = tagNameEditor.getText();
    const auto name = normalizeTagName (text);

    // The normalised text is put back into the editor so that it shows what is stored. If nothing
    // is left after normalising, renameTag returns early and the slot keeps its previous name.
    if (name != text)
    {
        const juce::ScopedValueSetter<bool> updating (updatingTagNameEditor, true);
        tagNameEditor.setText (name, juce::dontSendNotification);
    }

    renameTag (selectedTagIndex, name);
}

void MainComponent::updateTagButtonTexts()
{
    for (size_t i = 0; i < tagButtons.size(); ++i)
    {
        // Only buttons whose text differs are touched, so one rename doesn't repaint the whole
        // set.
        if (tagButtons[i].getButtonText() != tagNames[i])
        {
            tagButtons[i].setButtonText (tagNames[i]);
            tagButtons[i].repaint();
        }
    }
}
