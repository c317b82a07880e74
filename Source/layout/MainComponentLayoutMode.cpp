// Layout mode: entering and leaving it, the overlay's areas and stacking, the layout panes
// in the sidebar and the wiring of the overlay and the panes to the edit actions.
#include "editor/MainComponent.h"

#include "overlays/SidebarPageId.h"

namespace
{
/** The popups whose open area limits editing to their own "popup." targets. */
constexpr const char* popupLayoutIds[] = { "popup.topBar", "popup.bottomBar", "popup.mod", "popup.envelopeTrigger",
                                           "popup.envelopeRetrigger", "popup.mixSettings", "popup.sequencer", "popup.croutes",
                                           "popup.credits", "popup.parameterHelp.header", "popup.parameterHelp.display",
                                           "popup.parameterHelp.close" };

/** A remembered page as it may come back: LAYOUT EDIT itself gives way to the fallback, as
    does a page that cannot be shown now. */
int restoredPage (int page, int fallback, bool diagnosticMode, bool effectsPageShown)
{
    if (page == sidebarLayoutEdit)
        return fallback;

    if (page == sidebarDigitalFxConfig && effectsPageShown)
        return page;

    if (page < 1 || page > sidebarDigitalFxConfig || page == sidebarDigitalFxConfig
        || (! diagnosticMode && (page == sidebarParameterAttributes || page == sidebarParameterProperties)))
        return fallback;

    return page;
}
} // namespace

bool MainComponent::isLayoutEditPaneShown()
{
    return isSidebarPageShown (sidebarLayoutEdit);
}

bool MainComponent::isDigitalFxConfigPaneShown()
{
    return isSidebarPageShown (sidebarDigitalFxConfig);
}

void MainComponent::toggleLayoutMode()
{
    if (! diagnosticMode)
        return;

    if (isLayoutEditPaneShown())
    {
        leaveLayoutMode();
        return;
    }

    layoutModeSavedTopPage = sidebarTopList.getSelectedId();
    layoutModeSavedBottomPage = sidebarBottomList.getSelectedId();
    hasLayoutModeSavedPages = true;
    setSidebarPages (sidebarLayoutEdit, sidebarBottomList.getSelectedId());
    appendMonitorLog ("Layout mode enabled.\n");
}

void MainComponent::leaveLayoutMode()
{
    if (! isLayoutEditPaneShown())
        return;

    const auto effectsShown = currentPageGroup == pageEffects;
    auto top = hasLayoutModeSavedPages ? layoutModeSavedTopPage : sidebarParameterDetails;
    auto bottom = hasLayoutModeSavedPages ? layoutModeSavedBottomPage : sidebarMonitor;
    top = restoredPage (top, sidebarParameterDetails, diagnosticMode, effectsShown);
    bottom = restoredPage (bottom, sidebarMonitor, diagnosticMode, effectsShown);
    hasLayoutModeSavedPages = false;

    if (top == bottom)
        bottom = top == sidebarMonitor ? sidebarParameterDetails : sidebarMonitor;

    setSidebarPages (top, bottom);
    appendMonitorLog ("Layout mode disabled.\n");
}

void MainComponent::setSidebarPages (int top, int bottom)
{
    // The lists offer DIGITAL FX CONFIG only while a pane shows it or LAYOUT EDIT, so both
    // pages are selected before the items are rebuilt around them.
    fillSidebarPageComboItems (sidebarTopList, top);
    fillSidebarPageComboItems (sidebarBottomList, bottom);
    sidebarTopList.setSelectedId (top, juce::dontSendNotification);
    sidebarBottomList.setSelectedId (bottom, juce::dontSendNotification);
    validateSidebarPages();
    updateMonitorShownFlag();
    updateLayoutEditOverlay();
    resized();
}

bool MainComponent::layoutEditOverlayKeyPressed (const juce::KeyPress& key)
{
    return layoutEditOverlay.isActive() && layoutEditOverlay.keyPressed (key);
}

void MainComponent::updateLayoutEditOverlay()
{
    const auto active = isLayoutEditPaneShown();
    layoutEditOverlay.setBounds (getLocalBounds());

    // The open popups first: where one lies, the overlay edits its controls, so nothing there
    // lets the clicks through, and a layout pane it meets stays beneath it.
    std::vector<juce::Rectangle<int>> popups;
    std::vector<juce::Component*> openPopups;

    for (const auto* id : popupLayoutIds)
    {
        const auto* target = layoutOverrideStore.findLayoutTarget (id);
        auto* popup = target != nullptr ? target->component.getComponent() : nullptr;

        if (popup == nullptr || ! popup->isVisible() || ! popup->isShowing())
            continue;

        // In the overlay's own units, which a scaled window's screen pixels are not.
        const auto area = layoutEditOverlay.getLocalArea (popup, popup->getLocalBounds());

        if (area.getWidth() > 0 && area.getHeight() > 0)
        {
            popups.push_back (area.expanded (2));
            openPopups.push_back (popup);
        }
    }

    std::vector<juce::Rectangle<int>> passThrough;
    const auto passThroughWherePopupsLeaveRoom = [&passThrough, &popups] (juce::Rectangle<int> area)
    {
        juce::RectangleList<int> uncovered (area);

        for (const auto& popup : popups)
            uncovered.subtract (popup);

        for (const auto& part : uncovered)
            passThrough.push_back (part);
    };

    for (auto* pane : layoutPanes())
        if (pane->isVisible())
            passThroughWherePopupsLeaveRoom (getLocalArea (pane->getParentComponent(), pane->getBounds()));

    // The DIGITAL FX CONFIG page stays usable around its four controls.
    if (digitalFxEffectList.isVisible() || digitalFxConfigDisplay.isVisible())
    {
        juce::Rectangle<int> area;

        for (auto* control : std::initializer_list<juce::Component*> { &digitalFxEffectLabel, &digitalFxEffectList,
                                                                      &saveFxLayoutButton, &digitalFxConfigDisplay })
            if (const auto bounds = getLocalArea (control->getParentComponent(), control->getBounds()); ! bounds.isEmpty())
                area = area.isEmpty() ? bounds : area.getUnion (bounds);

        passThroughWherePopupsLeaveRoom ({ area.getX() - 8, area.getY() - 8, juce::jmax (0, area.getWidth() + 16),
                                           juce::jmax (0, area.getHeight() + 16) });
    }

    layoutEditOverlay.setPassThroughAreas (std::move (passThrough));
    layoutEditOverlay.setPopupAreas (std::move (popups));
    layoutEditOverlay.setActive (active);
    refreshLayoutButton();

    if (active)
    {
        layoutEditOverlay.toFront (false);

        for (auto* pane : layoutPanes())
        {
            if (! pane->isVisible())
                continue;

            if (auto* cover = lowestComponentOver (*pane, openPopups))
                pane->toBehind (cover);
            else
                pane->toFront (false);
        }
    }

    if (layoutModeButton.isVisible())
        layoutModeButton.toFront (false);
}

std::array<juce::Component*, 3> MainComponent::layoutPanes()
{
    return { &layoutEditPanel, &layoutAttributesPanel, &parameterPropertiesPanel };
}

juce::Component* MainComponent::lowestComponentOver (const juce::Component& child, const std::vector<juce::Component*>& candidates)
{
    // Compared as children of the surface: a popup may be a part of one of them.
    const auto area = getLocalArea (child.getParentComponent(), child.getBounds());
    juce::Component* lowest = nullptr;

    for (auto* candidate : candidates)
    {
        auto* sibling = candidate;

        while (sibling != nullptr && sibling->getParentComponent() != this)
            sibling = sibling->getParentComponent();

        if (sibling == nullptr || sibling == &child || ! area.intersects (getLocalArea (candidate, candidate->getLocalBounds())))
            continue;

        if (lowest == nullptr || getIndexOfChildComponent (sibling) < getIndexOfChildComponent (lowest))
            lowest = sibling;
    }

    return lowest;
}

void MainComponent::layoutLayoutEditingPane (juce::Rectangle<int> area, int page)
{
    // The page area starts below the list's gap; the panes take the pane from two pixels
    // below the list.
    juce::Component* pane = &layoutEditPanel;

    if (page == sidebarParameterAttributes)
        pane = &layoutAttributesPanel;
    else if (page == sidebarParameterProperties)
        pane = &parameterPropertiesPanel;

    pane->setBounds (area.getX(), area.getY() + 2, juce::jmax (area.getWidth(), 0), area.getHeight() <= 4 ? 0 : area.getHeight() - 4);
    pane->setVisible (true);
    pane->toFront (false);

    if (pane == &layoutEditPanel)
        refreshLayoutEditLists();
    else if (pane == &layoutAttributesPanel)
    {
        layoutAttributesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
    }
    else
    {
        parameterPropertiesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
    }
}

void MainComponent::refreshLayoutEditLists()
{
    // The lists name targets by their place in the last registration pass: a pick after
    // another pass would otherwise land on whatever took that place.
    layoutEditPanel.refresh();
    layoutEditPanel.refreshSelectionInfo();
}

//==============================================================================================
// Wiring

void MainComponent::wireLayoutEditor()
{
    for (auto* pane : layoutPanes())
        addChildComponent (pane);

    addChildComponent (layoutEditOverlay);

    layoutEditOverlay.setStore (&layoutOverrideStore);
    layoutEditPanel.setStore (&layoutOverrideStore);
    layoutAttributesPanel.setStore (&layoutOverrideStore);
    parameterPropertiesPanel.setStore (&layoutOverrideStore);

    auto& overlay = layoutEditOverlay;
    auto& panel = layoutEditPanel;

    overlay.onSelectionChanged = [this] (const juce::String& id)
    {
        layoutEditPanel.setSelectedId (id);
        layoutEditPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
        layoutAttributesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
        parameterPropertiesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
    };
    overlay.onEditStarted = [this] (const juce::String& id)
    {
        layoutOverrideStore.pushLayoutUndoSnapshot (id);
        suppressLayoutUndoSnapshots = true;
    };
    overlay.onEditFinished = [this] { suppressLayoutUndoSnapshots = false; };
    overlay.onBoundsChanged = [this] (const juce::String& id, juce::Rectangle<int> bounds) { setLayoutTargetBoundsFromEditor (id, bounds); };
    overlay.onBoundsBatchChanged = [this] (const std::vector<LayoutBoundsChange>& changes)
    {
        setLayoutTargetBoundsBatch (changes, layoutEditOverlay.getSelectedId());
    };
    overlay.onToggleLayoutMode = [this] { toggleLayoutMode(); };

    panel.onItemChosen = [this] (const juce::String& id)
    {
        layoutEditOverlay.selectTarget (id);
        refreshLayoutPanes();
    };
    panel.onItemsChosen = [this] (const std::vector<juce::String>& ids)
    {
        layoutEditOverlay.selectTargets (ids);
        layoutEditPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
        refreshLayoutPanes();
    };
    panel.onBoundsChanged = overlay.onBoundsChanged;
    panel.onBoundsBatchChanged = overlay.onBoundsBatchChanged;
    panel.onStyleOverrideChanged = [this] (const juce::String& id, const A6LayoutOverrideStore::StyleOverride& style)
    {
        applyStyleOverrideFromEditor (id, style);
    };
    parameterPropertiesPanel.onStyleOverrideChanged = panel.onStyleOverrideChanged;
    panel.onDeselect = [this]
    {
        layoutEditOverlay.selectTarget ({});
        layoutEditPanel.setSelectedId ({});
        refreshLayoutPanes();
    };
    panel.onUndo = [this] { undoLayoutEdit(); };
    panel.onFitPageHeight = [this] { fitLayoutPageHeight(); };
    panel.onBringToFront = [this] (const juce::String& id) { bringLayoutTargetToFront (id); };
    panel.onSendToBack = [this] (const juce::String& id) { sendLayoutTargetToBack (id); };
    panel.onGroup = [this] (const juce::String& id) { createLayoutGroupFromSelection (id); };
    panel.onLock = [this] (const juce::String& id) { setLayoutGroupLocked (id, true); };
    panel.onUnlock = [this] (const juce::String& id) { setLayoutGroupLocked (id, false); };
    panel.onUngroup = [this] (const juce::String& id) { removeLayoutGroup (id); };
    panel.onResetTarget = [this] (const juce::String& id) { resetLayoutTarget (id); };
    panel.onResetAll = [this] { resetAllLayoutOverrides(); };
    panel.onRevert = [this] { revertLayout(); };
    panel.onSave = [this] { saveLayout ("Layout saved."); };
    panel.onSaveAs = [this] { chooseLayoutSaveAsFile(); };
    panel.onLoad = [this] { chooseLayoutFileToLoad(); };
}
