/*
 * Shows the current layout selection as editable numbers, text and buttons, and turns what the
 * user enters into requests for the owner. A selection comes in through the setters or is picked
 * in one of the two lists; the store is then read to fill the lists and boxes. Edits go the other
 * way: they are read from the boxes, worked out against the components' present bounds and handed
 * to callbacks, so neither the store nor a component is changed here. The updating flag is shared
 * by both directions and stops a refill from being taken for user input. Two pages share one set
 * of controls, and each change of page or size lays the visible page out again.
 */
#include "layout/A6LayoutEditPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace
{
// The constructor gives buttons[i] the text at position i, so the order here has to match the
// button indexes and there must be a text for each button. An entry moved alone would put its
// label on a button with another action.
constexpr const char* buttonTexts[] = { "BOLD", "APPLY", "SELECT", "DESELECT", "UNDO", "FIT PAGE", "FRONT", "BACK", "GROUP",
                                        "LOCK", "UNLOCK", "UNGROUP", "SWAP BOUNDS", "REVERT", "RESET", "RESET ALL",
                                        "SAVE", "SAVE AS", "LOAD" };

/** Leading blanks, an optional sign and the leading digits; 0 without digits. */
int leadingInteger (const juce::String& text)
{
    // A text such as "12-3", which the boxes' allowed characters let through, reads as 12, and an
    // empty box reads as 0.
    return text.trimStart().getIntValue();
}

// 2.5 becomes 3 and -2.5 becomes -3, so offsets on either side of zero round alike.
int roundHalfAwayFromZero (double value)
{
    return static_cast<int> (std::round (value));
}

// The allowed characters limit which keys are accepted, not their order, so a box can still hold
// text that is no proper number; the reading side has to cope with that.
void configureBox (juce::TextEditor& box, int maxLength, const juce::String& allowed, juce::Justification justification)
{
    box.setJustification (justification);
    box.setSelectAllWhenFocused (true);
    box.setInputRestrictions (maxLength, allowed);
}

/** A working column: rows taken from the top, each at most as high as what is left. A pane
    too short for the page's rows has every row and gap shrunk by one factor (shrink out of
    full), so that no row is squeezed while the others keep their height. */
struct Column
{
    // y is where the next row starts and left is the height still free. Each row or gap moves both
    // by the same amount, so their sum stays constant.
    int y = 0, width = 0, left = 0;
    int shrink = 1, full = 1;

    // The product is formed before the division, which keeps the fraction: 22 at 186 out of 372
    // gives 11. Rounding goes down, so the shrunk rows together cannot exceed the height they were
    // scaled for.
    int scaled (int height) const { return height * shrink / full; }

    // Once the column is used up, further rows come back with zero height at its end instead of
    // running past it.
    juce::Rectangle<int> row (int height)
    {
        const auto taken = juce::jmin (scaled (height), left);
        const juce::Rectangle<int> area { 0, y, width, taken };
        y += taken;
        left -= taken;
        return area;
    }

    void gap (int height)
    {
        const auto taken = juce::jmin (scaled (height), left);
        y += taken;
        left -= taken;
    }
};

// The second cell takes whatever the first and the gap of 6 leave, so an odd pixel ends up there:
// a width of 201 gives 97, 6 and 98.
void placeHalved (juce::Rectangle<int> row, juce::Component& first, juce::Component& second)
{
    const auto w = row.getWidth();
    const auto leftWidth = juce::jmin (w, (w - 6) / 2);
    const auto rest = w - leftWidth;
    const auto gap = juce::jmin (6, rest);
    first.setBounds (row.getX(), row.getY(), leftWidth, row.getHeight());
    second.setBounds (row.getX() + leftWidth + gap, row.getY(), rest - gap, row.getHeight());
}

// Two cells get the rounded third and the last one takes the remainder, which keeps the right edge
// flush: a width of 200 gives 62, 62 and 64 with two gaps of 6.
void placeThirds (juce::Rectangle<int> row, juce::Component& first, juce::Component& second, juce::Component& third)
{
    const auto w = row.getWidth();
    auto x = row.getX(), rest = w;

    for (auto* cell : { &first, &second })
    {
        const auto width = juce::jmin (rest, (w - 12) / 3);
        cell->setBounds (x, row.getY(), width, row.getHeight());
        x += width;
        rest -= width;
        const auto gap = juce::jmin (6, rest);
        x += gap;
        rest -= gap;
    }

    third.setBounds (x, row.getY(), rest, row.getHeight());
}

/** A caption above its box in one cell. */
void placeCaptioned (juce::Rectangle<int> cell, juce::Component& caption, juce::Component& box)
{
    // The caption has priority in a low cell: 42 pixels split into 14 and 28, while 21 pixels
    // leave the box only 7.
    const auto captionHeight = juce::jmin (14, cell.getHeight());
    caption.setBounds (cell.withHeight (captionHeight));
    box.setBounds (cell.withTrimmedTop (captionHeight));
}
} // namespace

A6LayoutEditPanel::A6LayoutEditPanel()
{
    searchBox.setTextToShowWhenEmpty ("SEARCH ALL PAGE ITEMS", juce::Colour (0xff808080));
    searchBox.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff111111));
    searchBox.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    searchBox.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff707070));
    searchBox.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff4f8bc9));
    searchBox.setSelectAllWhenFocused (true);
    // The list is filtered again on each keystroke; the check keeps a refill in progress from
    // starting another one.
    searchBox.onTextChange = [this]
    {
        if (! updating)
            rebuildItemList();
    };
    searchBox.onEscapeKey = [this]
    {
        searchBox.setText ({}, false);
        searchBox.giveAwayKeyboardFocus();
    };

    itemList.setTextWhenNothingSelected ("ALL ITEMS ON THIS PAGE");
    itemList.onChange = [this] { itemChosen(); };
    groupPresetList.setTextWhenNothingSelected ("GROUP PRESET");
    groupPresetList.onChange = [this] { groupPresetChosen(); };

    for (auto* tab : { &selectTab, &sizeTab })
    {
        // The toggle state of the tabs shows the current page and is set by
        // updateEditModeVisibility. If clicks toggled it, a click on the tab already active would
        // switch its highlight off.
        tab->setClickingTogglesState (false);
        tab->onClick = [this, tab] { setEditMode (tab == &sizeTab ? 1 : 0); };
    }

    titleLabel.setText ("No selection", juce::dontSendNotification);
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    groupLabel.setJustificationType (juce::Justification::centredLeft);
    groupLabel.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));

    const char* positionNames[] = { "X", "Y", "W", "H" };

    for (size_t i = 0; i < positionCaptions.size(); ++i)
    {
        positionCaptions[i].setText (positionNames[i], juce::dontSendNotification);
        configureBox (positionBoxes[i], 6, "-0123456789", juce::Justification::centred);
    }

    fontCaption.setText ("FONT", juce::dontSendNotification);
    visualCaption.setText ("VISUAL", juce::dontSendNotification);
    textCaption.setText ("TEXT", juce::dontSendNotification);
    configureBox (fontBox, 6, "0123456789.", juce::Justification::centred);
    configureBox (visualBox, 6, "-0123456789", juce::Justification::centred);
    textBox.setJustification (juce::Justification::centredLeft);
    textBox.setSelectAllWhenFocused (true);
    textBox.setMultiLine (false);

    std::vector<juce::Label*> captions { &fontCaption, &visualCaption, &textCaption };

    for (auto& caption : positionCaptions)
        captions.push_back (&caption);

    for (auto* caption : captions)
    {
        caption->setJustificationType (juce::Justification::centred);
        caption->setColour (juce::Label::textColourId, juce::Colours::white);
    }

    std::vector<juce::TextEditor*> boxes { &fontBox, &visualBox, &textBox };

    for (auto& box : positionBoxes)
        boxes.push_back (&box);

    // Return and loss of focus commit in the same way, and both send the contents of all boxes
    // rather than just the one edited.
    for (auto* box : boxes)
    {
        box->onReturnKey = [this] { applyEdits(); };
        box->onFocusLost = [this] { applyEdits(); };
    }

    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].setButtonText (buttonTexts[i]);

    // The button flips its state before onClick runs, so applyEdits already reads the new bold
    // value from it.
    buttons[boldButton].setClickingTogglesState (true);
    buttons[boldButton].onClick = [this] { applyEdits(); };
    buttons[applyButton].onClick = [this] { applyEdits(); };
    buttons[selectButton].onClick = [this] { setEditMode (0); };
    buttons[swapBoundsButton].setTooltip ("Swap the position and size of the two selected layout items.");
    buttons[swapBoundsButton].setEnabled (false);
    buttons[swapBoundsButton].onClick = [this] { swapBounds(); };

    // The callback members are captured by reference and tested at the time of the click. The
    // owner can therefore assign or replace them after construction; a copy taken here would stay
    // empty for good.
    const auto plain = [] (std::function<void()>& callback)
    {
        return [&callback]
        {
            if (callback != nullptr)
                callback();
        };
    };

    // The primary id is likewise read at the time of the click, and without one the click does
    // nothing. That is why buttons such as front, back and reset need no disabling when the
    // selection is empty.
    const auto withPrimaryId = [this] (std::function<void (const juce::String&)>& callback)
    {
        return [this, &callback]
        {
            if (primaryId.isNotEmpty() && callback != nullptr)
                callback (primaryId);
        };
    };

    buttons[deselectButton].onClick = plain (onDeselect);
    buttons[undoButton].onClick = plain (onUndo);
    buttons[fitPageButton].onClick = plain (onFitPageHeight);
    buttons[revertButton].onClick = plain (onRevert);
    buttons[resetAllButton].onClick = plain (onResetAll);
    buttons[saveButton].onClick = plain (onSave);
    buttons[saveAsButton].onClick = plain (onSaveAs);
    buttons[loadButton].onClick = plain (onLoad);
    buttons[frontButton].onClick = withPrimaryId (onBringToFront);
    buttons[backButton].onClick = withPrimaryId (onSendToBack);
    buttons[groupButton].onClick = withPrimaryId (onGroup);
    buttons[lockButton].onClick = withPrimaryId (onLock);
    buttons[unlockButton].onClick = withPrimaryId (onUnlock);
    buttons[ungroupButton].onClick = withPrimaryId (onUngroup);
    buttons[resetButton].onClick = withPrimaryId (onResetTarget);

    // This makes the controls of both pages visible, so the visibility update has to come after it
    // to hide those of the other page.
    for (auto* control : allControls())
        addAndMakeVisible (control);

    updateEditModeVisibility();
}

A6LayoutEditPanel::~A6LayoutEditPanel() = default;

// The constructor, the visibility update and resized() all walk this list. A control left out
// would not be added as a child, hidden with its page or cleared before a layout. The cast lets a
// const method return pointers through which callers change the controls.
std::vector<juce::Component*> A6LayoutEditPanel::allControls() const
{
    auto* self = const_cast<A6LayoutEditPanel*> (this);
    std::vector<juce::Component*> controls { &self->searchBox, &self->itemList, &self->groupPresetList, &self->selectTab,
                                             &self->sizeTab, &self->titleLabel, &self->groupLabel };

    for (size_t i = 0; i < positionBoxes.size(); ++i)
    {
        controls.push_back (&self->positionCaptions[i]);
        controls.push_back (&self->positionBoxes[i]);
    }

    for (auto* control : std::initializer_list<juce::Component*> { &self->fontCaption, &self->fontBox, &self->visualCaption,
                                                                  &self->visualBox, &self->textCaption, &self->textBox })
        controls.push_back (control);

    for (auto& button : self->buttons)
        controls.push_back (&button);

    return controls;
}

// Controls in allControls that are not returned here are hidden, so this list and the rows in
// placeRows have to agree. A control placed there but absent here stays invisible; one listed here
// without a row is visible with empty bounds. The first list holds what both pages share.
std::vector<juce::Component*> A6LayoutEditPanel::controlsOfPage (int page) const
{
    auto* self = const_cast<A6LayoutEditPanel*> (this);
    auto& b = self->buttons;
    std::vector<juce::Component*> controls { &self->searchBox, &self->itemList, &self->selectTab, &self->sizeTab, &self->titleLabel,
                                             &b[deselectButton], &b[undoButton], &b[saveButton], &b[saveAsButton],
                                             &b[loadButton], &b[revertButton], &b[resetButton] };

    if (page == 0)
    {
        for (auto* control : std::initializer_list<juce::Component*> { &self->groupPresetList, &self->groupLabel, &b[fitPageButton],
                                                                      &b[frontButton], &b[backButton], &b[groupButton],
                                                                      &b[ungroupButton], &b[lockButton], &b[unlockButton],
                                                                      &b[swapBoundsButton], &b[resetAllButton] })
            controls.push_back (control);

        return controls;
    }

    for (size_t i = 0; i < positionBoxes.size(); ++i)
    {
        controls.push_back (&self->positionCaptions[i]);
        controls.push_back (&self->positionBoxes[i]);
    }

    for (auto* control : std::initializer_list<juce::Component*> { &self->fontCaption, &self->fontBox, &self->visualCaption,
                                                                  &self->visualBox, &self->textCaption, &self->textBox,
                                                                  &b[boldButton], &b[applyButton], &b[selectButton] })
        controls.push_back (control);

    return controls;
}

//==============================================================================================
// Selection from the owner

void A6LayoutEditPanel::setStore (A6LayoutOverrideStore* storeToUse)
{
    // The selected ids are kept when the store changes; those the new store does not know are
    // filtered out whenever selectedTargetIds is asked.
    store = storeToUse;
    refresh();
}

// Ids are trimmed, and blanks and repeats dropped, with the order kept. The primary id survives if
// it is still in the list, otherwise the last id takes over: with "b" as primary, the list a, b
// keeps "b", while a, c makes it "c".
void A6LayoutEditPanel::setSelectedIds (std::vector<juce::String> ids)
{
    selectedIds.clear();

    for (auto& id : ids)
    {
        const auto trimmed = id.trim();

        if (trimmed.isNotEmpty() && std::find (selectedIds.begin(), selectedIds.end(), trimmed) == selectedIds.end())
            selectedIds.push_back (trimmed);
    }

    if (selectedIds.empty())
        primaryId = {};
    else if (std::find (selectedIds.begin(), selectedIds.end(), primaryId) == selectedIds.end())
        primaryId = selectedIds.back();

    refresh();
}

void A6LayoutEditPanel::setSelectedId (const juce::String& id)
{
    primaryId = id.trim();
    selectedIds.clear();

    if (primaryId.isNotEmpty())
        selectedIds.push_back (primaryId);

    refresh();
}

// Gives the ids that can be worked on now: known to the store and without repeats, in selection
// order. It leaves selectedIds untouched, so an id unknown at present counts again once its target
// is registered. With no list, the primary id stands in for it.
std::vector<juce::String> A6LayoutEditPanel::selectedTargetIds() const
{
    if (store == nullptr)
        return {};

    auto candidates = selectedIds;

    if (candidates.empty() && primaryId.isNotEmpty())
        candidates.push_back (primaryId);

    std::vector<juce::String> ids;

    for (const auto& id : candidates)
        if (id.isNotEmpty() && store->findLayoutTarget (id) != nullptr && std::find (ids.begin(), ids.end(), id) == ids.end())
            ids.push_back (id);

    return ids;
}

// Targets without a component or without area are skipped, and the result is empty if none
// remains. Members at (10, 10) sized 20 by 20 and at (50, 30) sized 10 by 10 give (10, 10) sized
// 50 by 30.
juce::Rectangle<int> A6LayoutEditPanel::selectionBounds (const std::vector<juce::String>& ids) const
{
    juce::Rectangle<int> bounds;
    auto first = true;

    if (store == nullptr)
        return bounds;

    for (const auto& id : ids)
    {
        const auto* target = store->findLayoutTarget (id);

        if (target == nullptr || target->component == nullptr)
            continue;

        const auto own = target->component->getBounds();

        if (own.getWidth() <= 0 || own.getHeight() <= 0)
            continue;

        bounds = first ? own : bounds.getUnion (own);
        first = false;
    }

    return bounds;
}

// Null both without a store and when the primary id is not registered, so callers have to test the
// result.
const LayoutTarget* A6LayoutEditPanel::primaryTarget() const
{
    return store != nullptr ? store->findLayoutTarget (primaryId) : nullptr;
}

//==============================================================================================
// Lists

void A6LayoutEditPanel::refresh()
{
    // The flag goes back to its earlier value on leaving, not simply to false. The nested calls
    // below set it as well, and the refill has to stay guarded until the outermost one ends.
    const juce::ScopedValueSetter<bool> filling (updating, true);
    groupPresetList.clear (juce::dontSendNotification);

    if (store == nullptr)
    {
        itemList.clear (juce::dontSendNotification);
        // Cleared together with the list, so that no item number can lead to a target of the
        // previous store.
        itemTargetIndexes.clear();
        return;
    }

    rebuildItemList();

    const auto& groups = store->builtinGroups();

    // Item ids are group indexes plus one because a combo box uses 0 for no selection. A nameless
    // group is skipped but keeps its number: with names A, blank and C the ids are 1 and 3, and 3
    // leads straight back to index 2.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name.isNotEmpty())
            groupPresetList.addItem (groups[i].name, static_cast<int> (i) + 1);

    groupPresetList.setSelectedId (matchingGroupPresetId(), juce::dontSendNotification);
    refreshSelectionInfo();
}

// Returns the item id of the first group whose members are exactly the selected targets, or 0.
// Comparing sets makes order and repeats irrelevant. As the selection holds only registered
// targets, a group with an unregistered member does not match.
int A6LayoutEditPanel::matchingGroupPresetId() const
{
    if (store == nullptr)
        return 0;

    const auto ids = selectedTargetIds();

    if (ids.empty())
        return 0;

    const std::set<juce::String> selected (ids.begin(), ids.end());
    const auto& groups = store->builtinGroups();

    for (size_t i = 0; i < groups.size(); ++i)
    {
        std::set<juce::String> members;

        for (const auto& member : groups[i].members)
            if (member.isNotEmpty())
                members.insert (member);

        if (members == selected)
            return static_cast<int> (i) + 1;
    }

    return 0;
}

// Lists the targets whose name, id or role contains the search text, ignoring case.
// itemTargetIndexes links the shortened list to the store: if only targets 1 and 3 match, they
// become items 1 and 2 and the table holds 1, 3, so item 2 leads to target 3.
void A6LayoutEditPanel::rebuildItemList()
{
    const juce::ScopedValueSetter<bool> filling (updating, true);
    itemList.clear (juce::dontSendNotification);
    itemTargetIndexes.clear();

    if (store == nullptr)
        return;

    const auto search = searchBox.getText().trim().toLowerCase();
    itemList.setTextWhenNothingSelected (selectedIds.size() >= 2 ? "MULTIPLE SELECTED" : "ALL ITEMS ON THIS PAGE");

    const auto& targets = store->registeredTargets();
    auto chosen = 0;

    for (size_t k = 0; k < targets.size(); ++k)
    {
        const auto& target = targets[k];
        const auto searchable = (target.displayName + " " + target.id + " " + target.info.role).toLowerCase();

        if (search.isNotEmpty() && ! searchable.contains (search))
            continue;

        // The index is stored even if the target turns out to have no text and gets no item.
        // Numbers and table positions thus stay in step for the targets that follow.
        itemTargetIndexes.push_back (k);
        const auto itemId = static_cast<int> (itemTargetIndexes.size());
        auto text = target.displayName;

        // The role is added only where the name does not already say it: "Cutoff" with role "knob"
        // is listed as "Cutoff  [KNOB]", while "Cutoff Knob" stays as it is.
        if (target.info.role.isNotEmpty() && ! text.containsIgnoreCase (target.info.role))
            text << "  [" << target.info.role.toUpperCase() << "]";

        if (text.isNotEmpty())
            itemList.addItem (text, itemId);

        // With several targets selected, or with the primary one filtered out, chosen stays 0. The
        // list then shows its placeholder text instead of an item.
        if (selectedIds.size() < 2 && target.id == primaryId)
            chosen = itemId;
    }

    itemList.setSelectedId (chosen, juce::dontSendNotification);
}

void A6LayoutEditPanel::itemChosen()
{
    if (updating || store == nullptr)
        return;

    const auto k = itemList.getSelectedId();

    // Item numbers start at 1; 0 arrives when the list has no selection.
    if (k < 1 || k > static_cast<int> (itemTargetIndexes.size()))
        return;

    const auto index = itemTargetIndexes[static_cast<size_t> (k - 1)];

    // The table was built at the last refill, and the store may hold fewer targets by now.
    if (index >= store->registeredTargets().size())
        return;

    // The id is stored before the callback runs, and the info is read afresh afterwards, so
    // changes the owner makes in response show up in the boxes. selectedIds is not touched here.
    primaryId = store->registeredTargets()[index].id;

    if (onItemChosen != nullptr)
        onItemChosen (primaryId);

    refreshSelectionInfo();
}

void A6LayoutEditPanel::groupPresetChosen()
{
    if (updating || store == nullptr)
        return;

    const auto i = groupPresetList.getSelectedId();
    const auto& groups = store->builtinGroups();

    if (i < 1 || i > static_cast<int> (groups.size()))
        return;

    // The members are taken over unfiltered, with the first as primary. Unregistered ones drop out
    // later in selectedTargetIds.
    selectedIds = groups[static_cast<size_t> (i - 1)].members;
    primaryId = selectedIds.empty() ? juce::String() : selectedIds.front();

    if (onItemsChosen != nullptr)
        onItemsChosen (selectedIds);

    refreshSelectionInfo();
}

//==============================================================================================
// Selection info

void A6LayoutEditPanel::clearSelectionInfo (bool keepPositionBoxes)
{
    titleLabel.setText ("No selection", juce::dontSendNotification);
    groupLabel.setText ({}, juce::dontSendNotification);

    // The numbers are kept when targets are selected but the primary one is not registered; they
    // are blanked when nothing usable is selected.
    if (! keepPositionBoxes)
        for (auto& box : positionBoxes)
            box.setText ({}, false);

    for (auto* box : { &fontBox, &visualBox, &textBox })
    {
        box->setText ({}, false);
        box->setEnabled (false);
    }

    buttons[boldButton].setEnabled (false);
    buttons[boldButton].setToggleState (false, juce::dontSendNotification);
    buttons[deselectButton].setEnabled (false);
    // Fitting the page needs no selection, just a store, so this button stays usable here while
    // the group buttons are switched off.
    buttons[fitPageButton].setEnabled (store != nullptr);

    for (auto id : { groupButton, lockButton, unlockButton, ungroupButton, swapBoundsButton })
        buttons[id].setEnabled (false);
}

// One target shows its own bounds, style and group. Several show the rectangle around them all,
// and their style boxes are blank and disabled, since a style belongs to a single target. Bounds
// are read from the components, so the boxes show what is on screen now.
void A6LayoutEditPanel::refreshSelectionInfo()
{
    const juce::ScopedValueSetter<bool> filling (updating, true);
    const auto ids = selectedTargetIds();
    const auto n = ids.size();

    if (store == nullptr || primaryId.isEmpty() || n == 0)
    {
        clearSelectionInfo (false);
        return;
    }

    const auto* target = primaryTarget();

    if (target == nullptr)
    {
        clearSelectionInfo (true);
        return;
    }

    const auto single = n == 1;
    const auto bounds = single ? (target->component != nullptr ? target->component->getBounds() : juce::Rectangle<int>())
                               : selectionBounds (ids);

    titleLabel.setText (single ? target->displayName : juce::String (static_cast<int> (n)) + " selected group",
                        juce::dontSendNotification);

    const int values[] = { bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight() };

    for (size_t i = 0; i < positionBoxes.size(); ++i)
        positionBoxes[i].setText (juce::String (values[i]), false);

    // A target without overrides gets an empty style here, so each value below falls back to the
    // target's default on its own.
    const auto style = store->styleOverrideFor (primaryId).value_or (A6LayoutOverrideStore::StyleOverride {});
    const auto& info = target->info;
    const auto font = single && info.allowsFontSize, visual = single && info.allowsVisualSize;
    const auto text = single && info.allowsText, bold = single && info.allowsBold;

    fontBox.setEnabled (font);
    visualBox.setEnabled (visual);
    textBox.setEnabled (text);
    buttons[boldButton].setEnabled (bold);
    buttons[deselectButton].setEnabled (true);
    buttons[fitPageButton].setEnabled (true);
    buttons[swapBoundsButton].setEnabled (n == 2);

    // A size of 0 counts as unknown and leaves the box blank. A size of 12 is shown as "12.0".
    const auto fontSize = style.fontSize.value_or (target->defaultFontSize);
    fontBox.setText (font && fontSize > 0.0f ? juce::String (fontSize, 1) : juce::String(), false);

    const auto visualSize = style.visualSize.value_or (target->defaultVisualSize);
    visualBox.setText (visual && visualSize >= 1 ? juce::String (visualSize) : juce::String(), false);
    visualCaption.setText (visual && info.visualSizeLabel.isNotEmpty() ? info.visualSizeLabel.toUpperCase() : juce::String ("VISUAL"),
                           juce::dontSendNotification);

    // The box has a single line, so line breaks are shown in escaped form; applyEdits turns them
    // back when it reads the text.
    textBox.setText (text ? A6LayoutOverrideStore::escapeNewlines (style.text.value_or (target->defaultText)) : juce::String(), false);
    buttons[boldButton].setToggleState (bold && style.bold.value_or (target->defaultBold), juce::dontSendNotification);

    if (single)
    {
        const auto* group = store->groupContaining (primaryId);
        groupLabel.setText (group != nullptr ? "Group: " + group->name + (group->locked ? " / locked" : " / unlocked")
                                             : juce::String ("Group: none"),
                            juce::dontSendNotification);
        // A single target can be grouped only if it has an association key, whereas several
        // selected targets can be grouped without that test.
        buttons[groupButton].setEnabled (info.associationKey.isNotEmpty());
        buttons[lockButton].setEnabled (group != nullptr && ! group->locked);
        buttons[unlockButton].setEnabled (group != nullptr && group->locked);
        buttons[ungroupButton].setEnabled (group != nullptr);
    }
    else
    {
        groupLabel.setText ("Group: multiple selection", juce::dontSendNotification);
        buttons[groupButton].setEnabled (true);

        for (auto id : { lockButton, unlockButton, ungroupButton })
            buttons[id].setEnabled (false);
    }
}

//==============================================================================================
// Edits

void A6LayoutEditPanel::applyEdits()
{
    if (updating || store == nullptr || primaryId.isEmpty())
        return;

    const auto ids = selectedTargetIds();

    if (ids.empty())
        return;

    const auto* target = primaryTarget();
    const auto old = ids.size() == 1 ? (target != nullptr && target->component != nullptr ? target->component->getBounds()
                                                                                          : juce::Rectangle<int>())
                                     : selectionBounds (ids);

    // Without area there is nothing to scale from. The test also covers a missing primary target
    // or component, for which old is empty, so target can be used without a check in the
    // single-target part below.
    if (old.getWidth() <= 0 || old.getHeight() <= 0)
        return;

    auto x = leadingInteger (positionBoxes[0].getText());
    auto y = leadingInteger (positionBoxes[1].getText());
    // Width and height are raised to at least 8, so an empty or negative entry gives 8. Positions
    // may be negative.
    const auto w = juce::jmax (8, leadingInteger (positionBoxes[2].getText()));
    const auto h = juce::jmax (8, leadingInteger (positionBoxes[3].getText()));

    if (ids.size() >= 2)
    {
        // Members keep their relative place in the block. With the block at (10, 20) sized 100 by
        // 50 and entries 30, 20, 200, 50, the factors are 2 and 1. A member at x = 60, width 20,
        // moves to (60 - 10) * 2 + 30 = 130 and becomes 40 wide if it is resizable.
        const auto sx = w / static_cast<double> (juce::jmax (1, old.getWidth()));
        const auto sy = h / static_cast<double> (juce::jmax (1, old.getHeight()));
        std::vector<LayoutBoundsChange> changes;

        for (const auto& id : ids)
        {
            const auto* member = store->findLayoutTarget (id);

            if (member == nullptr || member->component == nullptr)
                continue;

            const auto c = member->component->getBounds();

            if (c.getWidth() <= 0 || c.getHeight() <= 0)
                continue;

            const auto nx = roundHalfAwayFromZero ((c.getX() - old.getX()) * sx) + x;
            const auto ny = roundHalfAwayFromZero ((c.getY() - old.getY()) * sy) + y;
            auto nw = c.getWidth(), nh = c.getHeight();

            // The size comes from the scaled right and bottom edges, not from the scaled width and
            // height, so neighbours that touch still touch after rounding. At factor 1.5, spans 0
            // to 15 and 15 to 30 both put the shared edge at 23 and become 23 and 22 wide. Members
            // that cannot be resized are only moved.
            if (member->resizable)
            {
                nw = juce::jmax (8, roundHalfAwayFromZero ((c.getRight() - old.getX()) * sx) + x - nx);
                nh = juce::jmax (8, roundHalfAwayFromZero ((c.getBottom() - old.getY()) * sy) + y - ny);
            }

            changes.emplace_back (id, juce::Rectangle<int> (nx, ny, nw, nh));
        }

        if (changes.empty())
            return;

        // One batch lets the owner handle the move as a unit; the single callback is used for each
        // member only if no batch callback is set.
        if (onBoundsBatchChanged != nullptr)
            onBoundsBatchChanged (changes);
        else if (onBoundsChanged != nullptr)
            for (const auto& [id, bounds] : changes)
                onBoundsChanged (id, bounds);

        return;
    }

    // Such a target keeps its bottom edge when only the height is changed: y = 100 and height 40
    // end at 140, so a new height of 60 gives y = 80. A Y value that was changed as well is taken
    // as entered.
    if (A6LayoutOverrideStore::resizesFromBottom (target) && h != old.getHeight() && y == old.getY())
        y = old.getBottom() - h;

    // Everything typed is read before the bounds callback. If the owner answers it with a refresh,
    // the boxes are filled again from the store and the entries not yet read would be lost.
    const auto current = store->styleOverrideFor (primaryId).value_or (A6LayoutOverrideStore::StyleOverride {});
    const auto sizeChanged = w != old.getWidth() || h != old.getHeight();
    const auto currentVisual = current.visualSize.value_or (target->defaultVisualSize);
    const auto fontText = fontBox.getText().trim();
    const auto visualText = visualBox.getText().trim();
    const auto text = textBox.getText();
    const auto bold = buttons[boldButton].getToggleState();

    if (onBoundsChanged != nullptr)
        onBoundsChanged (primaryId, { x, y, w, h });

    if (onStyleOverrideChanged == nullptr)
        return;

    const auto& info = target->info;
    // Starting from the present overrides keeps the values that have no box here, and those the
    // target does not allow to be edited.
    auto style = current;

    // An empty box removes the override, so the default size applies again.
    if (info.allowsFontSize)
    {
        if (fontText.isNotEmpty())
            style.fontSize = fontText.getFloatValue();
        else
            style.fontSize.reset();
    }

    // Example with 24 in force: changing the bounds to 60 by 40 with the box untouched gives 40,
    // the smaller side, while typing 30 as well gives 30. If the bounds keep their size, the box
    // is stored as read, and an empty one removes the override.
    if (info.allowsVisualSize)
    {
        // The picture follows a resize unless the user typed a new size of their own.
        if (sizeChanged && (visualText.isEmpty() || leadingInteger (visualText) == currentVisual))
            style.visualSize = juce::jmin (w, h);
        else if (visualText.isNotEmpty())
            style.visualSize = leadingInteger (visualText);
        else
            style.visualSize.reset();
    }

    // Unlike the sizes, an empty text is a value of its own: it is stored as an empty override and
    // does not bring the default back.
    if (info.allowsText)
        style.text = A6LayoutOverrideStore::unescapeNewlines (text);

    if (info.allowsBold)
        style.bold = bold;

    // A target that allows no styling at all gets no style request. One that allows only button
    // style, LED colour or LCD style gets its present overrides back unchanged.
    if (info.allowsFontSize || info.allowsVisualSize || info.allowsText || info.allowsBold || info.allowsButtonStyle
        || info.allowsLedColour || info.allowsLcdStyle)
        onStyleOverrideChanged (primaryId, style);
}

// Needs exactly two registered targets with area. Both bounds are read before anything is sent and
// leave in one batch; two separate requests could read a rectangle already overwritten by the
// first.
void A6LayoutEditPanel::swapBounds()
{
    const auto ids = selectedTargetIds();

    if (store == nullptr || ids.size() != 2 || onBoundsBatchChanged == nullptr)
        return;

    const auto a = store->currentBoundsOf (ids[0]);
    const auto b = store->currentBoundsOf (ids[1]);

    if (a.getWidth() <= 0 || a.getHeight() <= 0 || b.getWidth() <= 0 || b.getHeight() <= 0)
        return;

    onBoundsBatchChanged ({ { ids[0], b }, { ids[1], a } });
    refreshSelectionInfo();
}

//==============================================================================================
// Pages and layout

void A6LayoutEditPanel::setEditMode (int mode)
{
    mode = juce::jlimit (0, 1, mode);

    // The tabs and visibility are set again even if the page stays the same. The rows are placed
    // anew only on a real change, because the two pages have different rows.
    if (mode == editMode)
    {
        updateEditModeVisibility();
        return;
    }

    editMode = mode;
    updateEditModeVisibility();
    resized();
}

void A6LayoutEditPanel::updateEditModeVisibility()
{
    for (auto* tab : { &selectTab, &sizeTab })
    {
        // True for the size tab on page 1 and for the select tab on page 0, so exactly one tab is
        // lit.
        const auto on = (tab == &sizeTab) == (editMode == 1);
        tab->setToggleState (on, juce::dontSendNotification);
        tab->setColour (juce::TextButton::buttonColourId, juce::Colour (on ? 0xff30343a : 0xff16181b));
    }

    const auto shown = controlsOfPage (editMode);

    for (auto* control : allControls())
        control->setVisible (std::find (shown.begin(), shown.end(), control) != shown.end());
}

// Bounds are emptied first so that controls of the other page keep no old place. Calling this
// again with the same size and page gives the same layout.
void A6LayoutEditPanel::resized()
{
    for (auto* control : allControls())
        control->setBounds ({});

    // The page's rows are laid out once in a column without limit to learn their height.
    const auto available = juce::jmax (0, getHeight() - 4);
    // Half the largest int leaves room for adding the starting offset without overflow. The bounds
    // set in this pass are all replaced by the next one.
    const auto needed = placeRows (std::numeric_limits<int>::max() / 2, 1, 1);
    // Taking the smaller height means rows are shrunk but not stretched. The select page needs 372
    // pixels: with 186 available each row is halved, with 500 it keeps its full height. The lower
    // limit of 1 keeps the divisor from being 0.
    placeRows (available, juce::jmin (needed, available), juce::jmax (1, needed));
    updateEditModeVisibility();
}

// Places the rows of the current page from top to bottom and returns the height used. resized()
// relies on that result to find the scale, so a new row has to be taken through nextRow to be
// counted.
int A6LayoutEditPanel::placeRows (int columnHeight, int shrink, int full)
{
    Column column { 2, juce::jmax (0, getWidth()), columnHeight, shrink, full };
    const auto top = column.y;
    auto& b = buttons;
    auto first = true;

    const auto nextRow = [&] (int height)
    {
        // The gap goes before each row except the first, so no space is wasted below the last one.
        if (! first)
            column.gap (4);

        first = false;
        return column.row (height);
    };

    searchBox.setBounds (nextRow (24));
    itemList.setBounds (nextRow (28));

    if (editMode == 0)
        groupPresetList.setBounds (nextRow (26));

    placeHalved (nextRow (22), selectTab, sizeTab);

    if (editMode == 0)
        b[fitPageButton].setBounds (nextRow (22));

    titleLabel.setBounds (nextRow (22));

    if (editMode == 0)
    {
        groupLabel.setBounds (nextRow (22));
        placeHalved (nextRow (22), b[frontButton], b[backButton]);
        placeHalved (nextRow (22), b[groupButton], b[ungroupButton]);
        placeHalved (nextRow (22), b[lockButton], b[unlockButton]);
        b[swapBoundsButton].setBounds (nextRow (22));
        placeThirds (nextRow (22), b[deselectButton], b[undoButton], b[saveButton]);
        placeThirds (nextRow (22), b[loadButton], b[saveAsButton], b[revertButton]);
        placeHalved (nextRow (22), b[resetButton], b[resetAllButton]);
    }
    else
    {
        const auto block = nextRow (42);
        const auto w = block.getWidth();
        auto x = 0, rest = w;

        // Four equal boxes with three gaps of 6: a width of 218 gives 50 each. Pixels left over by
        // the division stay free at the right.
        for (size_t i = 0; i < positionBoxes.size(); ++i)
        {
            if (i > 0)
            {
                const auto gap = juce::jmin (6, rest);
                x += gap;
                rest -= gap;
            }

            const auto width = juce::jmin (rest, (w - 18) / 4);
            placeCaptioned ({ x, block.getY(), width, block.getHeight() }, positionCaptions[i], positionBoxes[i]);
            x += width;
            rest -= width;
        }

        const auto styleBlock = nextRow (42);
        // These two components only carry rectangles: placeHalved sets their bounds, which are
        // then split into caption and box. They are not added to the panel.
        juce::Component fontCell, visualCell;
        placeHalved (styleBlock, fontCell, visualCell);
        placeCaptioned (fontCell.getBounds(), fontCaption, fontBox);
        placeCaptioned (visualCell.getBounds(), visualCaption, visualBox);

        const auto textBlock = nextRow (42);
        const auto captionHeight = juce::jmin (14, textBlock.getHeight());
        textCaption.setBounds (textBlock.withHeight (captionHeight));
        const auto below = textBlock.withTrimmedTop (captionHeight);
        // The bold button takes a third of the width but at most 72, and the text box gets the
        // rest less a gap of 6: a width of 300 gives 72 and 222.
        const auto boldWidth = juce::jmin (w, juce::jmin (72, w / 3));
        b[boldButton].setBounds (below.getRight() - boldWidth, below.getY(), boldWidth, below.getHeight());
        textBox.setBounds (0, below.getY(), (w - boldWidth) - juce::jmin (6, w - boldWidth), below.getHeight());

        placeThirds (nextRow (22), b[applyButton], b[undoButton], b[saveButton]);
        placeThirds (nextRow (22), b[loadButton], b[saveAsButton], b[revertButton]);
        placeThirds (nextRow (22), b[selectButton], b[deselectButton], b[resetButton]);
    }

    return column.y - top;
}
