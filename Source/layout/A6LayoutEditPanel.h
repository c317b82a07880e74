#pragma once

#include "layout/A6LayoutEditOverlay.h"

#include <array>
#include <functional>
#include <vector>

/** The LAYOUT EDIT pane: lists the registered layout targets, picks one target or a built-in
    group, shows the selection's position, size and style in boxes and offers the buttons of
    every layout edit. It reads the store and reports each request through a callback; the
    owner carries it out and hands the selection back. Two pages: SELECT (groups, layer order)
    and SIZE (boxes). Message thread only. */
class A6LayoutEditPanel : public juce::Component
{
public:
    /** The nineteen buttons, in their order of declaration. */
    enum ButtonId
    {
        boldButton, applyButton, selectButton, deselectButton, undoButton, fitPageButton, frontButton, backButton,
        groupButton, lockButton, unlockButton, ungroupButton, swapBoundsButton, revertButton, resetButton,
        resetAllButton, saveButton, saveAsButton, loadButton, numButtons
    };

    A6LayoutEditPanel();
    ~A6LayoutEditPanel() override;

    std::function<void (const juce::String&)> onItemChosen;
    std::function<void (const juce::String&, juce::Rectangle<int>)> onBoundsChanged;
    std::function<void (const std::vector<LayoutBoundsChange>&)> onBoundsBatchChanged;
    std::function<void (const juce::String&, const A6LayoutOverrideStore::StyleOverride&)> onStyleOverrideChanged;
    std::function<void (const juce::String&)> onResetTarget;
    std::function<void()> onResetAll;
    std::function<void()> onUndo;
    std::function<void()> onDeselect;
    std::function<void()> onFitPageHeight;
    std::function<void (const std::vector<juce::String>&)> onItemsChosen;
    std::function<void (const juce::String&)> onBringToFront;
    std::function<void (const juce::String&)> onSendToBack;
    std::function<void (const juce::String&)> onGroup;
    std::function<void (const juce::String&)> onLock;
    std::function<void (const juce::String&)> onUnlock;
    std::function<void (const juce::String&)> onUngroup;
    std::function<void()> onSave;
    std::function<void()> onSaveAs;
    std::function<void()> onLoad;
    std::function<void()> onRevert;

    /** The store is not owned and may be null; refreshes. */
    void setStore (A6LayoutOverrideStore* storeToUse);
    /** The whole selection (blank ids and repeats dropped); a primary id outside it becomes
        the last id. Refreshes. */
    void setSelectedIds (std::vector<juce::String> ids);
    /** One id, or none for an empty id. Refreshes. */
    void setSelectedId (const juce::String& id);
    /** Rebuilds the item and GROUP PRESET lists and the selection info. */
    void refresh();
    /** Fills the title, group label and boxes from the selection and enables the buttons. */
    void refreshSelectionInfo();
    void resized() override;

    /** 0 the SELECT page, 1 the SIZE page (clamped). */
    void setEditMode (int mode);
    int getEditMode() const noexcept { return editMode; }

    const juce::String& getPrimaryId() const noexcept { return primaryId; }
    const std::vector<juce::String>& getSelectedIds() const noexcept { return selectedIds; }

    /** The selection as registered ids: blank, unknown and repeated ids dropped. */
    std::vector<juce::String> selectedTargetIds() const;
    /** The union of the components' bounds of the listed targets that have a size. */
    juce::Rectangle<int> selectionBounds (const std::vector<juce::String>& ids) const;
    /** Position (from 1) of the first built-in group with exactly the selected ids; 0 none. */
    int matchingGroupPresetId() const;
    /** Sends the boxes as bounds (and, for one target, as a style). */
    void applyEdits();
    /** Exchanges the bounds of the two selected targets. */
    void swapBounds();

    // The controls, for the owner's layout and its tests.
    juce::TextEditor searchBox;
    juce::ComboBox itemList;
    juce::ComboBox groupPresetList;
    juce::TextButton selectTab { "SELECT" }, sizeTab { "SIZE" };
    juce::Label titleLabel, groupLabel;
    std::array<juce::Label, 4> positionCaptions;
    std::array<juce::TextEditor, 4> positionBoxes;   ///< X, Y, W, H
    juce::Label fontCaption, visualCaption, textCaption;
    juce::TextEditor fontBox, visualBox, textBox;
    std::array<juce::TextButton, numButtons> buttons;

private:
    void rebuildItemList();
    /** Lays the current page's rows out in a column of this height, every row and gap shrunk
        by shrink / full; returns the height the rows took. */
    int placeRows (int columnHeight, int shrink, int full);
    void updateEditModeVisibility();
    void itemChosen();
    void groupPresetChosen();
    void clearSelectionInfo (bool keepPositionBoxes);
    const LayoutTarget* primaryTarget() const;
    std::vector<juce::Component*> controlsOfPage (int page) const;
    std::vector<juce::Component*> allControls() const;

    A6LayoutOverrideStore* store = nullptr;
    bool updating = false;
    int editMode = 0;
    juce::String primaryId;
    std::vector<juce::String> selectedIds;
    std::vector<size_t> itemTargetIndexes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutEditPanel)
};
