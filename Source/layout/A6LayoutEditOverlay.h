#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <functional>
#include <utility>
#include <vector>

/** A target id and bounds in the coordinates of the target component's parent. */
using LayoutBoundsChange = std::pair<juce::String, juce::Rectangle<int>>;

/** One dashed snapping guide, in overlay coordinates; not drawn unless start < end. */
struct LayoutGuide
{
    bool vertical = true;   ///< true: a line at x = position; false: at y = position
    int position = 0;
    int start = 0;
    int end = 0;

    bool operator== (const LayoutGuide& other) const
    {
        return vertical == other.vertical && position == other.position && start == other.start && end == other.end;
    }
};

/** The transparent layer over the editor in layout mode. It frames the editable layout
    targets, selects them with the mouse, moves them by dragging (snapping centres to nearby
    targets), resizes them by a corner handle and moves or resizes the selection with the
    arrow keys. It never changes a component or the store: every request leaves through a
    callback. Message thread only. */
class A6LayoutEditOverlay : public juce::Component
{
public:
    A6LayoutEditOverlay();
    ~A6LayoutEditOverlay() override;

    std::function<void (const juce::String&)> onSelectionChanged;
    /** Once per mouse gesture, before its first bounds change, with the primary id. */
    std::function<void (const juce::String&)> onEditStarted;
    /** At mouse-up when the gesture had started an edit. */
    std::function<void()> onEditFinished;
    std::function<void (const juce::String&, juce::Rectangle<int>)> onBoundsChanged;
    std::function<void (const std::vector<LayoutBoundsChange>&)> onBoundsBatchChanged;
    std::function<void()> onToggleLayoutMode;

    /** The store is not owned; null switches every handler off. */
    void setStore (A6LayoutOverrideStore* storeToUse);

    void setActive (bool shouldBeActive);
    bool isActive() const noexcept { return active; }

    /** Rectangles, in overlay coordinates, where clicks reach the editor below. */
    void setPassThroughAreas (std::vector<juce::Rectangle<int>> areas);
    const std::vector<juce::Rectangle<int>>& getPassThroughAreas() const noexcept { return passThroughAreas; }

    /** The open popups in overlay coordinates; while there are any, only "popup." targets
        inside them can be edited. Empty rectangles are dropped. */
    void setPopupAreas (std::vector<juce::Rectangle<int>> areas);
    const std::vector<juce::Rectangle<int>>& getPopupAreas() const noexcept { return popupAreas; }

    /** Selects one editable target, or nothing for an empty id. */
    void selectTarget (juce::String id);
    /** Selects the editable targets of the list; the first becomes primary. */
    void selectTargets (std::vector<juce::String> ids);
    /** Drops selected targets that vanished or cannot be edited now. */
    void pruneSelection();

    const juce::String& getSelectedId() const noexcept { return selectedId; }
    const std::vector<juce::String>& getSelectedIds() const noexcept { return selectedIds; }
    const std::vector<LayoutGuide>& getGuides() const noexcept { return guides; }

    /** Where the name label of a primary target with these overlay bounds is drawn. */
    static juce::Rectangle<int> nameLabelBounds (juce::Rectangle<int> targetBounds, const juce::String& displayName);
    /** The resize handle of a target with these overlay bounds. */
    static juce::Rectangle<int> resizeHandleBounds (juce::Rectangle<int> targetBounds, bool fromBottom);

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;

private:
    bool isEditableTarget (const LayoutTarget& target) const;
    const LayoutTarget* editableTarget (const juce::String& id) const;
    const LayoutTarget* targetAt (juce::Point<int> point) const;
    juce::Rectangle<int> boundsInOverlay (const juce::Component& component) const;
    bool isSelected (const juce::String& id) const;
    void toggleTargetSelection (juce::String id);
    juce::Rectangle<int> snapToCentres (juce::Rectangle<int> bounds, juce::Rectangle<int> overlayBounds);
    void beginEdit();
    bool applyPrimaryBounds (juce::Rectangle<int> bounds);
    bool applyBoundsBatch (const std::vector<LayoutBoundsChange>& items);
    void notifySelection();

    A6LayoutOverrideStore* store = nullptr;
    bool active = false;
    bool resizing = false;
    bool editStarted = false;
    juce::String selectedId;
    std::vector<juce::String> selectedIds;
    juce::Rectangle<int> dragStartBounds, dragStartOverlayBounds;
    std::vector<LayoutBoundsChange> dragItems;
    std::vector<juce::Rectangle<int>> passThroughAreas, popupAreas;
    std::vector<LayoutGuide> guides;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutEditOverlay)
};
