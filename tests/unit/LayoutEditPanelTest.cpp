// The LAYOUT EDIT pane on its own: selection info, the boxes applied as bounds and styles,
// the item search, the GROUP PRESET list and the rows of a short pane.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "layout/A6LayoutEditPanel.h"

#include <memory>

namespace
{
using Rect = juce::Rectangle<int>;
using StyleOverride = A6LayoutOverrideStore::StyleOverride;

// The flags stand in the order font, visual size, text, bold. Left at their defaults they give a
// target with a role but no editable property, as for the value box below, which sends bounds and
// no style.
LayoutTargetInfo info (const juce::String& role, bool font = false, bool visual = false, bool text = false, bool bold = false)
{
    LayoutTargetInfo result;
    result.role = role;
    result.allowsFontSize = font;
    result.allowsVisualSize = visual;
    result.allowsText = text;
    result.allowsBold = bold;
    return result;
}

/** A pane over a store of plain components, recording what the pane asks for. */
class LayoutEditPane : public ::testing::Test
{
protected:
    // The callbacks only note what was asked for and write nothing back to the store or the
    // components. A child therefore keeps its first bounds after applyEdits(), and later steps in
    // a test start from those bounds again. The store is not handed over here: the tests fill it
    // first and then call setStore().
    LayoutEditPane()
    {
        panel.onBoundsChanged = [this] (const juce::String& id, Rect bounds) { bounds_.emplace_back (id, bounds); };
        panel.onBoundsBatchChanged = [this] (const std::vector<LayoutBoundsChange>& changes) { batches.push_back (changes); };
        panel.onStyleOverrideChanged = [this] (const juce::String& id, const StyleOverride& style) { styles.emplace_back (id, style); };
        panel.setBounds (0, 0, 280, 600);
    }

    // The store gets a raw pointer to the child, so the child lives behind a unique_ptr and keeps
    // its address when the vector grows. Call this before setStore() so the pane finds the target
    // when it fills its lists.
    juce::Component& add (const juce::String& id, const juce::String& name, Rect bounds, const LayoutTargetInfo& targetInfo = {})
    {
        children.push_back (std::make_unique<juce::Component>());
        auto& child = *children.back();
        child.setBounds (bounds);
        parent.addAndMakeVisible (child);
        store.registerTarget (id, name, &child, targetInfo);
        return child;
    }

    // Box 0 is x, 1 is y, 2 is width and 3 is height. The text is set without a change message, so
    // a test decides itself when the edit is applied.
    void type (int box, const juce::String& text) { panel.positionBoxes[static_cast<size_t> (box)].setText (text, false); }
    bool enabled (A6LayoutEditPanel::ButtonId id) const { return panel.buttons[static_cast<size_t> (id)].isEnabled(); }

    // Returns the raw texts instead of numbers, so an empty box with no selection differs from a
    // box that shows 0.
    juce::StringArray boxes() const
    {
        juce::StringArray texts;
        for (const auto& box : panel.positionBoxes)
            texts.add (box.getText());
        return texts;
    }

    // Members are destroyed from the bottom up: the pane goes before the store it points to, and
    // the store before the components registered in it. Keep this order when adding members.
    juce::Component parent;
    std::vector<std::unique_ptr<juce::Component>> children;
    A6LayoutOverrideStore store;
    A6LayoutEditPanel panel;
    std::vector<LayoutBoundsChange> bounds_;
    // One entry per callback, so a test can tell that an edit of several targets arrived as a
    // single batch.
    std::vector<std::vector<LayoutBoundsChange>> batches;
    std::vector<std::pair<juce::String, StyleOverride>> styles;
};
} // namespace

// Walks one pane through growing selections, then checks how the primary id is chosen and what is
// left without a store.
TEST_F (LayoutEditPane, SelectionInfoForNoneOneTwoAndThreeIds)
{
    add ("a", "Alpha Knob", { 10, 20, 40, 30 }, info ("Slider/Knob", true, true, true, true));
    add ("b", "Beta", { 100, 60, 20, 20 });
    add ("c", "Gamma", { 0, 0, 5, 5 });
    panel.setStore (&store);

    struct Case
    {
        std::vector<juce::String> ids;
        const char* title;
        juce::StringArray boxes;
        const char* group;
        // The trailing underscore keeps group_ apart from the label text above; styles covers the
        // font, visual and text boxes and the bold button together.
        bool deselect, swap, group_, styles;
    };

    // For several ids the boxes show the rectangle around all of them. "a" spans 10 to 50 across
    // and 20 to 50 down, "b" 100 to 120 and 60 to 80, which gives 10, 20, 110, 60; adding "c" at
    // 0, 0 gives 0, 0, 120, 80. Swapping needs exactly two ids, and "a" alone cannot be grouped
    // because it has no association key.
    const Case cases[] = {
        { {}, "No selection", { "", "", "", "" }, "", false, false, false, false },
        { { "a" }, "Alpha Knob", { "10", "20", "40", "30" }, "Group: none", true, false, false, true },
        { { "a", "b" }, "2 selected group", { "10", "20", "110", "60" }, "Group: multiple selection", true, true, true, false },
        { { "a", "b", "c" }, "3 selected group", { "0", "0", "120", "80" }, "Group: multiple selection", true, false, true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        panel.setSelectedIds (c.ids);
        EXPECT_EQ (panel.titleLabel.getText(), c.title);
        EXPECT_EQ (boxes(), c.boxes);
        EXPECT_EQ (panel.groupLabel.getText(), c.group);
        EXPECT_EQ (enabled (A6LayoutEditPanel::deselectButton), c.deselect);
        EXPECT_EQ (enabled (A6LayoutEditPanel::swapBoundsButton), c.swap);
        EXPECT_EQ (enabled (A6LayoutEditPanel::groupButton), c.group_);
        EXPECT_TRUE (enabled (A6LayoutEditPanel::fitPageButton)) << "a store is set";

        for (auto* control : std::initializer_list<juce::Component*> { &panel.fontBox, &panel.visualBox, &panel.textBox,
                                                                      &panel.buttons[A6LayoutEditPanel::boldButton] })
            EXPECT_EQ (control->isEnabled(), c.styles);

        // No association group was created in this store, so these three stay off whatever the
        // number of selected ids.
        for (auto id : { A6LayoutEditPanel::lockButton, A6LayoutEditPanel::unlockButton, A6LayoutEditPanel::ungroupButton })
            EXPECT_FALSE (enabled (id)) << "no saved group";

        // Two or more selected: the item list names no single item.
        EXPECT_EQ (panel.itemList.getSelectedId() == 0, c.ids.size() != 1);
        // The placeholder stays at ALL ITEMS for one id too, where it is not seen because the list
        // then has a selected item.
        EXPECT_EQ (panel.itemList.getTextWhenNothingSelected(), c.ids.size() >= 2 ? "MULTIPLE SELECTED" : "ALL ITEMS ON THIS PAGE");
    }

    // The primary id: the last one unless the one held is in the new list; blanks clear it.
    panel.setSelectedId ("x");
    // Ids are trimmed and a repeat is dropped while the first one keeps its place, so the list
    // becomes "b", "a". The held "x" is not in it, and the last remaining id, "a", becomes
    // primary.
    panel.setSelectedIds ({ "b", " a ", "b" });
    EXPECT_EQ (panel.getPrimaryId(), "a");
    EXPECT_EQ (panel.getSelectedIds(), (std::vector<juce::String> { "b", "a" }));
    // "a" stays primary although "c" is last, because the held id is still part of the selection.
    panel.setSelectedIds ({ "a", "c" });
    EXPECT_EQ (panel.getPrimaryId(), "a");
    panel.setSelectedIds ({ " ", "" });
    EXPECT_TRUE (panel.getPrimaryId().isEmpty());

    // Without a store nothing is selectable and FIT PAGE is off.
    panel.setStore (nullptr);
    panel.setSelectedId ("a");
    panel.refreshSelectionInfo();
    EXPECT_EQ (panel.titleLabel.getText(), "No selection");
    EXPECT_FALSE (enabled (A6LayoutEditPanel::fitPageButton));
}

// The pane reads group state from the store, so the label and the buttons are checked before and
// after the store's lock changes.
TEST_F (LayoutEditPane, GroupTextsAndButtonsFollowTheSavedGroup)
{
    auto knobInfo = info ("Slider/Knob");
    // Both targets carry the same key, which is what lets createAssociationGroup ("a") find "b" as
    // its partner.
    knobInfo.associationKey = "osc1.level";
    add ("a", "A", { 0, 0, 10, 10 }, knobInfo);
    add ("b", "B", { 20, 0, 10, 10 }, knobInfo);
    ASSERT_TRUE (store.createAssociationGroup ("a"));
    panel.setStore (&store);
    panel.setSelectedId ("a");

    EXPECT_TRUE (panel.groupLabel.getText().startsWith ("Group: ")) << panel.groupLabel.getText();
    EXPECT_TRUE (panel.groupLabel.getText().endsWith (" / unlocked"));
    // Grouping is open to this single id, unlike the lone target without an association key in the
    // first test.
    EXPECT_TRUE (enabled (A6LayoutEditPanel::groupButton));
    EXPECT_TRUE (enabled (A6LayoutEditPanel::lockButton));
    EXPECT_FALSE (enabled (A6LayoutEditPanel::unlockButton));
    EXPECT_TRUE (enabled (A6LayoutEditPanel::ungroupButton));

    // The lock is set directly on the store and not through the pane, so refreshSelectionInfo()
    // has to run before the label and buttons are compared.
    ASSERT_TRUE (store.setGroupLocked ("a", true));
    panel.refreshSelectionInfo();
    EXPECT_TRUE (panel.groupLabel.getText().endsWith (" / locked"));
    EXPECT_FALSE (enabled (A6LayoutEditPanel::lockButton));
    EXPECT_TRUE (enabled (A6LayoutEditPanel::unlockButton));
}

// The handlers are called directly, which passes over the disabled state of the buttons. What is
// tested is that the handlers themselves check for a primary id.
TEST_F (LayoutEditPane, TheIdButtonsStaySilentWithoutAPrimaryId)
{
    add ("a", "A", { 0, 0, 10, 10 });
    panel.setStore (&store);
    juce::StringArray calls;
    // Builds a callback that logs its own name and the id it gets. The log is captured by
    // reference and must outlive the last click; the name is a pointer to a string literal and may
    // be copied.
    const auto record = [&calls] (const char* name) { return [&calls, name] (const juce::String& id) { calls.add (juce::String (name) + " " + id); }; };
    panel.onBringToFront = record ("front");
    panel.onSendToBack = record ("back");
    panel.onGroup = record ("group");
    panel.onLock = record ("lock");
    panel.onUnlock = record ("unlock");
    panel.onUngroup = record ("ungroup");
    panel.onResetTarget = record ("reset");

    const A6LayoutEditPanel::ButtonId idButtons[] = { A6LayoutEditPanel::frontButton, A6LayoutEditPanel::backButton,
                                                      A6LayoutEditPanel::groupButton, A6LayoutEditPanel::lockButton,
                                                      A6LayoutEditPanel::unlockButton, A6LayoutEditPanel::ungroupButton,
                                                      A6LayoutEditPanel::resetButton };

    for (auto id : idButtons)
        panel.buttons[static_cast<size_t> (id)].onClick();

    EXPECT_TRUE (calls.isEmpty());

    panel.setSelectedId ("a");

    for (auto id : idButtons)
        panel.buttons[static_cast<size_t> (id)].onClick();

    // The lock, unlock and ungroup handlers report too, though "a" is in no saved group: the
    // handler asks only for an id and leaves the rest to its owner.
    EXPECT_EQ (calls, juce::StringArray ({ "front a", "back a", "group a", "lock a", "unlock a", "ungroup a", "reset a" }));
}

// The steps build on each other, since text typed into a box stays there until the selection or a
// refresh fills the boxes again.
TEST_F (LayoutEditPane, AppliedBoxesForOneTarget)
{
    auto knobInfo = info ("Slider/Knob", true, true, true, true);
    knobInfo.visualSizeLabel = "diam";
    auto& knob = add ("knob", "Knob", { 10, 20, 40, 40 }, knobInfo);
    auto& value = add ("value", "Value", { 100, 200, 50, 30 }, info ("Value Box"));
    // The resize rule is read from a property of the component itself, not from its
    // LayoutTargetInfo.
    value.getProperties().set (PropertyKeys::layoutEditorResizeFromBottom, true);
    juce::ignoreUnused (knob);
    panel.setStore (&store);

    // Three in the W box still sends a width of 8.
    panel.setSelectedId ("value");
    // Width 3 is raised to 8, while x, y and height come unchanged from the other three boxes.
    type (2, "3");
    panel.applyEdits();
    ASSERT_EQ (bounds_.size(), 1u);
    EXPECT_EQ (bounds_.back(), LayoutBoundsChange ("value", Rect (100, 200, 8, 30)));
    EXPECT_TRUE (styles.empty()) << "a value box without editable properties sends no style";

    // A target that resizes from its bottom keeps its bottom edge unless Y was typed too.
    panel.refreshSelectionInfo();
    // The refresh put the component's own 100, 200, 50, 30 back in the boxes. Its bottom edge is
    // at 200 + 30 = 230, so a height of 50 moves y to 230 - 50 = 180.
    type (3, "50");
    panel.applyEdits();
    EXPECT_EQ (bounds_.back().second, Rect (100, 180, 50, 50));
    // The H box still holds 50. With Y typed as well the value is taken as it stands, and the
    // bottom edge goes to 150 + 50 = 200 instead of staying at 230.
    type (1, "150");
    panel.applyEdits();
    EXPECT_EQ (bounds_.back().second, Rect (100, 150, 50, 50));

    // The knob's picture follows a resize while the VISUAL box shows the current size ...
    panel.setSelectedId ("knob");
    EXPECT_EQ (panel.visualCaption.getText(), "DIAM");
    // No visual size is stored for the knob, so the box falls back to the size of its 40 by 40
    // bounds.
    EXPECT_EQ (panel.visualBox.getText(), "40");
    type (2, "60");
    type (3, "30");
    panel.applyEdits();
    ASSERT_FALSE (styles.empty());
    // The box still shows 40, the current size, so it counts as untyped, and the picture takes 30,
    // the smaller side of 60 by 30.
    EXPECT_EQ (styles.back().second.visualSize, 30);

    // ... but a typed size wins, line breaks come through as backslash n, and empty boxes
    // clear the font size and set an empty text.
    panel.visualBox.setText ("22", false);
    // The literal holds a backslash and an n as two characters, which is what a user can type in a
    // one-line box.
    panel.textBox.setText ("TWO\\nLINES", false);
    panel.fontBox.setText ("", false);
    panel.applyEdits();
    EXPECT_EQ (styles.back().second.visualSize, 22);
    EXPECT_EQ (styles.back().second.text, juce::String ("TWO\nLINES"));
    EXPECT_FALSE (styles.back().second.fontSize.has_value());
    panel.textBox.setText ("", false);
    panel.applyEdits();
    // An empty text is a value that was set and differs from no text override at all; the empty
    // font box above gives an optional without a value.
    EXPECT_EQ (styles.back().second.text, juce::String());

    // A stored text with a line feed shows as backslash n again; applying twice sends twice.
    StyleOverride stored;
    stored.text = "A\nB";
    // Written straight to the store because the recorder above never stores what the pane sends.
    store.setStyleOverride ("knob", stored, false);
    panel.refreshSelectionInfo();
    EXPECT_EQ (panel.textBox.getText(), "A\\nB");
    // Earlier steps have already filled styles, so the two new entries are counted from here.
    // Equal entries also show that the escaped line feed survives being shown and applied again.
    const auto before = styles.size();
    panel.applyEdits();
    panel.applyEdits();
    ASSERT_EQ (styles.size(), before + 2);
    EXPECT_EQ (styles[before].second, styles[before + 1].second);
}

TEST_F (LayoutEditPane, SeveralTargetsAreScaledIntoTheNewRectangle)
{
    add ("a", "A", { 10, 20, 50, 50 });
    add ("b", "B", { 60, 40, 50, 30 });
    panel.setStore (&store);
    panel.setSelectedIds ({ "a", "b" });
    ASSERT_EQ (boxes(), juce::StringArray ({ "10", "20", "100", "50" }));

    // Doubling the width from 100 to 200 scales offsets and widths by 2 from the left edge at 10:
    // "b" goes from x 60 to 10 + (60 - 10) * 2 = 110 and from width 50 to 100. The height did not
    // change, so y and height stay.
    type (2, "200");
    panel.applyEdits();

    ASSERT_EQ (batches.size(), 1u);
    EXPECT_EQ (batches[0], (std::vector<LayoutBoundsChange> { { "a", { 10, 20, 100, 50 } }, { "b", { 110, 40, 100, 30 } } }));
    EXPECT_TRUE (styles.empty()) << "no style for several targets";

    // SWAP BOUNDS exchanges the two rectangles as they are on screen.
    panel.swapBounds();
    ASSERT_EQ (batches.size(), 2u);
    // These are the bounds given to add(), not the scaled ones of the first batch: the fixture
    // moved nothing, and the 200 still typed in the W box plays no part.
    EXPECT_EQ (batches[1], (std::vector<LayoutBoundsChange> { { "a", { 60, 40, 50, 30 } }, { "b", { 10, 20, 50, 50 } } }));
}

TEST_F (LayoutEditPane, SearchAndGroupPresetsPickTargets)
{
    add ("osc.knob", "Osc Level", { 0, 0, 10, 10 }, info ("Slider/Knob"));
    add ("osc.label", "Osc Level Label", { 0, 20, 10, 10 }, info ("Label"));
    add ("env.knob", "Env Knob", { 0, 40, 10, 10 }, info ("Knob"));
    // The group is registered before setStore(), so the preset list can offer it as its one entry.
    store.registerBuiltinGroup ("osc", "OSC LEVEL", { "osc.knob", "osc.label" });
    panel.setStore (&store);

    // The role is shown unless the name holds it already.
    ASSERT_EQ (panel.itemList.getNumItems(), 3);
    EXPECT_EQ (panel.itemList.getItemText (0), "Osc Level  [SLIDER/KNOB]");
    EXPECT_EQ (panel.itemList.getItemText (1), "Osc Level Label");
    EXPECT_EQ (panel.itemList.getItemText (2), "Env Knob");

    // "knob" finds osc.knob and env.knob. "OSC.LABEL" matches just the id osc.label, since no name
    // holds it, so ids are searched as well and case does not count. An empty search brings back
    // all three.
    const struct { const char* search; int items; } searches[] = { { "knob", 2 }, { "OSC.LABEL", 1 }, { "nothing", 0 }, { "", 3 } };

    for (const auto& s : searches)
    {
        panel.searchBox.setText (s.search, false);
        // setText() above sends no change message, so the handler is called by hand.
        panel.searchBox.onTextChange();
        EXPECT_EQ (panel.itemList.getNumItems(), s.items) << s.search;
    }

    juce::StringArray chosen;
    std::vector<juce::String> chosenGroup;
    panel.onItemChosen = [&chosen] (const juce::String& id) { chosen.add (id); };
    panel.onItemsChosen = [&chosenGroup] (const std::vector<juce::String>& ids) { chosenGroup = ids; };

    // Item ids count from 1, so 3 is "Env Knob". The last search was empty, which leaves the full
    // list in place.
    panel.itemList.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (chosen, juce::StringArray ({ "env.knob" }));
    EXPECT_EQ (panel.titleLabel.getText(), "Env Knob");

    ASSERT_EQ (panel.groupPresetList.getNumItems(), 1);
    panel.groupPresetList.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (chosenGroup, (std::vector<juce::String> { "osc.knob", "osc.label" }));
    // A preset makes its first id primary, whereas setSelectedIds() would take the last one when
    // the held id is not in the list.
    EXPECT_EQ (panel.getPrimaryId(), "osc.knob");

    // The owner answers with the selection; the preset list shows the matching group.
    panel.setSelectedIds ({ "osc.label", "osc.knob" });
    EXPECT_EQ (panel.groupPresetList.getSelectedId(), 1);
    EXPECT_EQ (chosen.size(), 1) << "filling the lists sends nothing";
}

TEST_F (LayoutEditPane, PagesShowTheirControlsAndAShortPaneShrinksEveryRowAlike)
{
    // Mode 1 is the size page and mode 0 the select page.
    panel.setEditMode (1);
    EXPECT_TRUE (panel.fontBox.isVisible());
    EXPECT_FALSE (panel.groupPresetList.isVisible());
    // A control of the other page gets empty bounds, so it keeps no old place.
    EXPECT_EQ (panel.groupPresetList.getBounds(), Rect());
    EXPECT_EQ (panel.searchBox.getBounds(), Rect (0, 2, 280, 24));
    // The y sum lists the rows above in order, starting from the top margin of 2, with gaps of 4:
    // it comes to 128. A changed row height or an added row has to be entered here too.
    EXPECT_EQ (panel.positionBoxes[0].getBounds(), Rect (0, 2 + 24 + 4 + 28 + 4 + 22 + 4 + 22 + 4 + 14, 65, 28));

    // Out-of-range modes are clamped: 5 becomes 1, and -1 becomes 0.
    panel.setEditMode (5);
    EXPECT_EQ (panel.getEditMode(), 1);
    panel.setEditMode (-1);
    EXPECT_TRUE (panel.groupPresetList.isVisible());
    EXPECT_FALSE (panel.fontBox.isVisible());
    EXPECT_TRUE (panel.selectTab.getToggleState());
    EXPECT_FALSE (panel.sizeTab.getToggleState());

    // A pane shorter than its page's rows, as the sidebar's LAYOUT EDIT pane is: every row
    // and gap shrinks by one factor, so the last rows are as high as the others and all fit.
    for (const auto mode : { 0, 1 })
    {
        SCOPED_TRACE (mode);
        panel.setEditMode (mode);
        // In the second round the pane is already 280 by 313, so this call changes no size and
        // setEditMode() must have laid out the new page itself.
        panel.setSize (280, 313);
        // The title row serves as the measure for the others: below its full height of 22, but at
        // least 16 so its text stays readable.
        const auto rowHeight = panel.titleLabel.getHeight();
        EXPECT_GE (rowHeight, 16);
        EXPECT_LT (rowHeight, 22);
        EXPECT_LT (panel.searchBox.getHeight(), 24);

        for (const auto id : { A6LayoutEditPanel::deselectButton, A6LayoutEditPanel::undoButton, A6LayoutEditPanel::saveButton,
                               A6LayoutEditPanel::loadButton, A6LayoutEditPanel::saveAsButton, A6LayoutEditPanel::revertButton,
                               A6LayoutEditPanel::resetButton })
            EXPECT_EQ (panel.buttons[static_cast<size_t> (id)].getHeight(), rowHeight) << panel.buttons[static_cast<size_t> (id)].getButtonText();

        // Hidden controls are passed over; the lowest visible edge must leave a margin of 2, at
        // 311 or above.
        auto lowest = 0;

        for (auto* child : panel.getChildren())
            if (child->isVisible())
                lowest = juce::jmax (lowest, child->getBottom());

        EXPECT_LE (lowest, 313 - 2);
    }

    // A pane of almost no height leaves its rows almost nothing, and nothing outside it.
    panel.setSize (280, 30);
    EXPECT_LE (panel.buttons[A6LayoutEditPanel::resetButton].getBottom(), 30);
}
