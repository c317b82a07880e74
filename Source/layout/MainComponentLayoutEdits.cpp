// The layout edits the overlay and the layout panes ask for: each is stored with one level of
// undo, applied to the components and reported in the status log.
#include "editor/MainComponent.h"

#include "layout/LayoutFiles.h"
#include "overlays/SidebarPageId.h"

void MainComponent::refreshLayoutPanes()
{
    layoutAttributesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
    parameterPropertiesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
    layoutEditOverlay.repaint();
}

void MainComponent::followLayoutEdit (const juce::String& id)
{
    layoutEditPanel.setSelectedId (id);
    layoutEditPanel.refreshSelectionInfo();
    layoutEditOverlay.selectTarget (id);
    refreshLayoutPanes();
}

void MainComponent::setLayoutTargetBoundsFromEditor (const juce::String& id, juce::Rectangle<int> bounds)
{
    layoutOverrideStore.setTargetBounds (id, bounds, ! suppressLayoutUndoSnapshots);
    layoutOverrideStore.applyBoundsForId (id.trim());
    followLayoutEdit (id.trim());
}

void MainComponent::setLayoutTargetBoundsBatch (const std::vector<LayoutBoundsChange>& changes, juce::String label)
{
    if (changes.empty())
        return;

    if (label.isEmpty())
        label = changes.front().first;

    // One drag step or one key press is one undo step, however many targets it moves.
    if (! suppressLayoutUndoSnapshots)
        layoutOverrideStore.pushLayoutUndoSnapshot (label);

    std::vector<juce::String> ids;

    for (const auto& [id, bounds] : changes)
    {
        layoutOverrideStore.setTargetBounds (id, bounds, false);
        ids.push_back (id.trim());
    }

    layoutOverrideStore.applyBoundsForIds (ids);

    if (layoutEditOverlay.getSelectedIds().empty())
        layoutEditPanel.setSelectedId (label);
    else
        layoutEditPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());

    layoutEditPanel.refreshSelectionInfo();
    refreshLayoutPanes();
}

void MainComponent::reapplyLayoutStyles()
{
    if (currentPageGroup == pageEffects)
        refreshDigitalEffectGridLabels();

    applyButtonStyleOverrides();
    updatePageTabButtons();
    refreshLfoTabButtons();
    refreshEnvelopeTabButtons();
    applyColourScheme (true);
}

void MainComponent::applyStyleOverrideFromEditor (const juce::String& id, A6LayoutOverrideStore::StyleOverride style)
{
    if (id.isEmpty())
        return;

    // A style change always takes its own snapshot, also in the middle of a drag.
    layoutOverrideStore.setStyleOverride (id, style, true);
    layoutOverrideStore.applyLayoutOverrides();
    reapplyLayoutStyles();
    followLayoutEdit (id);
}

void MainComponent::undoLayoutEdit()
{
    suppressLayoutUndoSnapshots = false;

    if (! layoutOverrideStore.undo())
    {
        appendMonitorLog ("No layout edit is available to undo.\n");
        return;
    }

    appendMonitorLog ("Layout edit undone. Press SAVE to keep this layout.\n");
    resized();
}

void MainComponent::resetLayoutTarget (const juce::String& id)
{
    if (id.isEmpty())
        return;

    layoutOverrideStore.pushLayoutUndoSnapshot (id);
    layoutOverrideStore.resetTarget (id);
    appendMonitorLog ("Layout override reset. Press SAVE to keep this layout.\n");
    resized();
}

void MainComponent::resetAllLayoutOverrides()
{
    layoutOverrideStore.pushLayoutUndoSnapshot ("__all");
    layoutOverrideStore.clearOverrides();
    appendMonitorLog ("All layout overrides reset. Press SAVE to keep this layout.\n");
    resized();
}

void MainComponent::revertLayout()
{
    suppressLayoutUndoSnapshots = false;

    // A file that is there but cannot be read must not wipe the layout the user sees.
    if (const auto file = layoutOverrideStore.currentFile; file.existsAsFile())
    {
        juce::var document;
        juce::String error;

        if (! tryReadLayoutFile (file, document, error))
        {
            showLayoutLoadFailed (error);
            return;
        }
    }

    layoutOverrideStore.pushLayoutUndoSnapshot ("__revert");
    const auto found = layoutOverrideStore.reloadFromFile();
    migrateSidebarMacroLayout();
    migrateBottomBarAndDigitalFxLayout();
    resized();
    appendMonitorLog (found ? "Layout reverted to last saved layout.\n"
                            : "No saved layout file was found; layout overrides cleared.\n");
}

void MainComponent::fitLayoutPageHeight()
{
    const auto height = juce::jlimit (100, 20000, juce::jmax (pageViewport.getHeight(), visibleContentBottom() + 8));

    if (const auto key = currentPageKey().trim(); key.isNotEmpty())
        layoutOverrideStore.setPageHeight (key, height);

    appendMonitorLog ("Layout page height fit to visible items. Press SAVE to keep this layout.\n");
    resized();
}

namespace
{
/** FRONT and BACK: the layer order changes in the store, then the overlay and the panes
    are raised above the moved target again. */
void moveLayoutTargetInLayers (MainComponent& editor, const juce::String& id, bool toFront)
{
    if (! (toFront ? editor.layoutOverrideStore.bringToFront (id) : editor.layoutOverrideStore.sendToBack (id)))
        return;

    editor.appendMonitorLog (toFront ? "Layout target brought to front. Press SAVE to keep this layout.\n"
                                     : "Layout target sent to back. Press SAVE to keep this layout.\n");
    editor.updateLayoutEditOverlay();
    editor.layoutEditOverlay.repaint();
}
} // namespace

void MainComponent::bringLayoutTargetToFront (const juce::String& id)
{
    moveLayoutTargetInLayers (*this, id, true);
}

void MainComponent::sendLayoutTargetToBack (const juce::String& id)
{
    moveLayoutTargetInLayers (*this, id, false);
}

void MainComponent::createLayoutGroupFromSelection (const juce::String& id)
{
    const auto& selection = layoutEditOverlay.getSelectedIds();

    if (selection.size() < 2)
    {
        createAssociationLayoutGroup (id);
        return;
    }

    if (! layoutOverrideStore.createManualGroup (selection, {}))
    {
        appendMonitorLog ("No manual layout group could be created from the current selection.\n");
        return;
    }

    appendMonitorLog ("Manual layout group created. Press LOCK to move it as one unit, and SAVE to keep it.\n");
    layoutEditPanel.setSelectedId (id);
    layoutEditPanel.refreshSelectionInfo();
    refreshLayoutPanes();
}

void MainComponent::createAssociationLayoutGroup (const juce::String& id)
{
    if (! layoutOverrideStore.createAssociationGroup (id))
    {
        appendMonitorLog ("No associated layout group could be created for this item.\n");
        return;
    }

    auto selection = id;

    if (const auto* target = layoutOverrideStore.findLayoutTarget (id))
        if (const auto* group = layoutOverrideStore.findGroup ("association." + target->info.associationKey.trim());
            group != nullptr && ! group->contains (id) && ! group->members.empty())
            selection = group->members.front();

    appendMonitorLog ("Layout group created. Press LOCK to move it as one unit, and SAVE to keep it.\n");
    layoutEditPanel.setSelectedId (selection);
    layoutEditOverlay.selectTarget (selection);
    layoutEditPanel.refreshSelectionInfo();
    refreshLayoutPanes();
}

void MainComponent::setLayoutGroupLocked (const juce::String& id, bool locked)
{
    if (! layoutOverrideStore.setGroupLocked (id, locked))
        return;

    appendMonitorLog (locked ? "Layout group locked. Press SAVE to keep this layout.\n"
                             : "Layout group unlocked. Press SAVE to keep this layout.\n");
    layoutEditPanel.refreshSelectionInfo();
    refreshLayoutPanes();
}

void MainComponent::removeLayoutGroup (const juce::String& id)
{
    if (! layoutOverrideStore.ungroup (id))
        return;

    appendMonitorLog ("Layout group removed. Press SAVE to keep this layout.\n");
    layoutEditPanel.refreshSelectionInfo();
    refreshLayoutPanes();
}
