// Surface painting, layout and input of MainComponent.
#include "editor/MainComponent.h"

#include "overlays/ColourSchemes.h"

namespace
{
constexpr juce::uint32 surfaceBackground = 0xff181818;
constexpr juce::uint32 frameLineColour = 0xff3a3a3a;
constexpr float panelCorner = 8.0f;
} // namespace

SurfaceLayout MainComponent::currentSurfaceLayout() const
{
    return computeSurfaceLayout (getLocalBounds());
}

void MainComponent::drawTexturedPanel (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill) const
{
    g.setColour (fill);
    g.fillRoundedRectangle (area.toFloat(), panelCorner);

    if (isHeckBlackLayout() || ! bottomBarTexture.isValid())
        return;

    juce::Graphics::ScopedSaveState state (g);
    juce::Path clip;
    clip.addRoundedRectangle (area.toFloat(), panelCorner);
    g.reduceClipRegion (clip);
    const auto target = textureCoveringRectangle ({ bottomBarTexture.getWidth(), bottomBarTexture.getHeight() }, area,
                                                  area.getCentre());
    textureCoveringCache.draw (g, bottomBarTexture, target, area);
}

void MainComponent::paint (juce::Graphics& g)
{
    // The frame, the panels and their texture repaint under every knob turn; drawn once per
    // geometry and look, they are blitted from then on.
    const auto layout = currentSurfaceLayout();
    const auto heckBlack = isHeckBlackLayout();

    PaintedImageCache::Key key;
    key.add (getLocalBounds()).add (layout.topBar).add (layout.bottomBar).add (layout.sidebar).add (layout.sidebarInner)
       .add (layout.body).add (static_cast<float> (layout.scale)).add (surfacePanelFill (heckBlack))
       .add (static_cast<std::int64_t> (heckBlack))
       .add (static_cast<std::int64_t> (reinterpret_cast<std::intptr_t> (bottomBarTexture.getPixelData())))
       .add (static_cast<std::int64_t> (programSelectionPanel.isVisible())).add (programSelectionPanel.getBounds());

    surfaceBackgroundCache.draw (g, getLocalBounds(), key, true, false,
                                 [this, &layout] (juce::Graphics& picture) { paintSurfaceBackground (picture, layout); });
}

void MainComponent::paintSurfaceBackground (juce::Graphics& g, const SurfaceLayout& layout) const
{
    g.fillAll (juce::Colour (surfaceBackground));

    const auto fill = surfacePanelFill (isHeckBlackLayout());

    g.setColour (juce::Colour (0xff080a0b));
    g.fillRoundedRectangle (layout.topBar.toFloat(), panelCorner);

    if (bottomBarTexture.isValid())
    {
        drawTexturedPanel (g, layout.bottomBar, fill);
    }
    else
    {
        g.setColour (juce::Colour (0xff252525));
        g.fillRoundedRectangle (layout.bottomBar.toFloat(), panelCorner);
    }

    g.setColour (juce::Colour (0xff202020));
    g.fillRoundedRectangle (layout.sidebar.toFloat(), panelCorner);

    const auto panes = splitSidebarPanes (layout.sidebarInner, layout.scale);
    drawTexturedPanel (g, panes.top, fill);
    drawTexturedPanel (g, panes.bottom, fill);
    drawTexturedPanel (g, layout.body, fill);

    if (programSelectionPanel.isVisible())
    {
        const auto box = programSelectionBoxBounds (programSelectionPanel.getBounds()).toFloat();
        g.setColour (juce::Colour (0xff1a1a1a));
        g.fillRoundedRectangle (box, 6.0f);
        g.setColour (juce::Colour (0xff333333));
        g.drawRoundedRectangle (box.getX() + 0.5f, box.getY() + 0.5f, juce::jmax (0.0f, box.getWidth() - 1.0f),
                                juce::jmax (0.0f, box.getHeight() - 1.0f), 6.0f, 1.0f);
    }

    // The strip between the two panes is cleared across the sidebar's whole inner width.
    const auto inner = layout.sidebarInner;
    g.setColour (juce::Colour (surfaceBackground));
    g.fillRect (inner.getX() - 12, panes.stripY, juce::jmax (0, inner.getWidth() + 24), juce::jmax (0, panes.gap));

    const auto x0 = static_cast<float> (layout.sidebar.getX() + 8);
    const auto x1 = static_cast<float> (layout.sidebar.getRight() - 8);

    if (x1 > x0)
    {
        g.setColour (juce::Colour (frameLineColour));
        g.fillRect (x0, static_cast<float> (panes.stripY), x1 - x0, 1.0f);
        g.fillRect (x0, static_cast<float> (panes.stripY + panes.gap), x1 - x0, 1.0f);
    }

    const auto topBar = layout.topBar;
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xd1)));
    g.drawRoundedRectangle (static_cast<float> (topBar.getX() + 1), static_cast<float> (topBar.getY() + 1),
                            static_cast<float> (juce::jmax (0, topBar.getWidth() - 2)),
                            static_cast<float> (juce::jmax (0, topBar.getHeight() - 2)), panelCorner, 2.0f);

    g.setColour (juce::Colour (frameLineColour));

    for (const auto& outlined : { layout.sidebar, layout.body, layout.bottomBar })
        g.drawRoundedRectangle (outlined.toFloat(), panelCorner, 1.0f);
}

//==============================================================================================
void MainComponent::layoutTopBar (const SurfaceLayout& layout)
{
    const auto logo = logoImage.getImage();
    const auto placement = placeTopBar (layout.topBarInner, layout.scale, { logo.getWidth(), logo.getHeight() }, diagnosticMode);

    logoImage.setBounds (placement.logo);
    lastNrpnLabel.setBounds (placement.lastNrpn);
    layoutModeButton.setBounds (placement.layoutButton);

    for (size_t i = 0; i < topMenuButtons.size(); ++i)
        topMenuButtons[i].setBounds (placement.menuButtons[i]);
}

void MainComponent::layoutPageBody (const SurfaceLayout& layout)
{
    const auto placement = placePageBody (layout.bodyInner, layout.scale);

    for (size_t i = 0; i < pageTabButtons.size(); ++i)
        pageTabButtons[i].setBounds (placement.tabs[i]);

    pageViewport.setBounds (placement.viewport);
    placeModOverlay (placement.viewport);
    placeEnvelopeTriggerOverlays (placement.viewport);
    placeMixSettingsOverlay (placement.viewport);
    placeConstructionOverlays (placement.viewport);

    croutesButton.setBounds (croutesButtonBounds);
    croutesButton.setVisible (currentPageGroup == 0);
}

void MainComponent::layoutBottomBar (const SurfaceLayout& layout)
{
    const auto p = placeBottomBar (layout.bottomBarInner);

    programSelectorBankLabel.setBounds (p.bankName);
    programSelectionButton.setBounds (p.expand);
    programNumberDisplay.setBounds (p.programNumber);
    currentProgramDisplay.setBounds (p.patchName);
    mixSettingsButton.setBounds (p.mixSettings);
    sequencerButton.setBounds (p.sequencer);
    trackingButton.setBounds (p.tracking);
    clearKnobsButton.setBounds (p.clearKnobs);
    bankBadge.setBounds (p.bankLabel);
    bankStepDownButton.setBounds (p.bankLeft);
    bankStepUpButton.setBounds (p.bankRight);
    numberEntryBadge.setBounds (p.numberEntryLabel);
    programGroupBadge.setBounds (p.programGroupLabel);
    programUpButton.setBounds (p.programUp);
    programDownButton.setBounds (p.programDown);
    programBankLed.setBounds (p.programLed);
    programBankLedLabel.setBounds (p.programLedLabel);
    mixBankLed.setBounds (p.mixLed);
    mixBankLedLabel.setBounds (p.mixLedLabel);
    programNumberBadge.setBounds (p.programNumberLabel);

    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        programGroupButtons[i].setBounds (p.groupButtons[i]);
        programGroupLabels[i].setBounds (p.groupLabels[i]);
    }

    for (size_t i = 0; i < programNumberButtons.size(); ++i)
    {
        programNumberButtons[i].setBounds (p.numberButtons[i]);
        programNumberLabels[i].setBounds (p.numberLabels[i]);
    }

    bottomMixLabel.setVisible (false);
    bottomMixButton.setVisible (false);

    for (auto* badge : { &bankBadge, &numberEntryBadge, &programGroupBadge, &programNumberBadge })
    {
        if (badge->getJustificationType() != juce::Justification::centred)
        {
            badge->setJustificationType (juce::Justification::centred);
            badge->repaint();
        }
    }
}

void MainComponent::placeProgramSelectionPanel (const SurfaceLayout& layout)
{
    programSelectionPanel.setBounds (programSelectionPanelBounds (layout));
    programSelectionPanel.setImageFocusArea ({});
    programSelectionPanel.setTitleJustification (juce::Justification::centred);
    updateProgramSelectionDismissLayer();
    programSelectionPanel.toFront (false);

    if (programSelectionPanel.isVisible())
        raiseTopBarOverlays();

    setProgramBrowserVisible (programSelectionPanel.isVisible());
    layoutProgramBrowser (programSelectionPanel.getBounds());
    setLibraryControlsEnabled (programSelectionPanel.isVisible());
}

void MainComponent::resized()
{
    ++layoutPasses.surface;
    effectsPageLayoutDue = false;
    const auto layout = currentSurfaceLayout();

    // Before anything is placed: a part whose override has gone returns to where its row or
    // panel puts it, and the placement below then moves what the editor places itself.
    placeAgainWhatLostItsBoundsOverride();

    // The MONITOR tool may be shown from the start: the log writes from the first pass on.
    updateMonitorShownFlag();
    layoutTopBar (layout);
    refreshLayoutButton();

    setSettingsPanelBounds();
    updateSettingsDismissLayer();
    settingsPanel.toFront (false);
    raiseTopBarOverlays();

    for (auto* overlay : { &syncOverlay, &bankTransferOverlay, &wedgeTransferOverlay, &effectReadbackOverlay })
    {
        overlay->setBounds (getLocalBounds());

        if (overlay->isVisible())
            overlay->toFront (false);
    }

    layoutOwnedOverlays();

    layoutA6SettingsPage();
    layoutProgramSettingsPage();
    layoutMidiSettingsPage();
    layoutLibrarianPage();
    layoutGenerationPage();

    layoutPageBody (layout);
    layoutPageContent();

    syncEffectSelectors();
    layoutAllSidebarPanes (layout);

    layoutBottomBar (layout);
    placeProgramSelectionPanel (layout);
    raiseBottomBarControls();

    // Everything is placed and the grid shows the current algorithm: register what is shown
    // under its layout id (the grid under the algorithm's ids), then let the user's layout move
    // and restyle it.
    registerLayoutTargets();

    // The digital-effects area keeps one set of layout overrides per algorithm: the general
    // overrides fill in what an algorithm leaves unset, and the algorithm's own layout is laid
    // over the general one, after the grid labels that an override collapsed are put back.
    applyDigitalEffectLayoutOverrides();
    fixLastNrpnLayout();
    applyLayoutOverridesToSurface();

    updatePageTabButtons();
    refreshLfoTabButtons();
    refreshEnvelopeTabButtons();
    updateProgramSelectionButton();

    if (programSelectionPanel.isVisible())
        styleTagButtons();

    applyColourScheme (false);
    refreshWedgePresetSelector();

    layoutSettingsPanel();
    placeCreditsPanel();

    refreshLayoutEditLists();
    updateLayoutEditOverlay();
    raiseOverlaysAgain();

    if (monitorShown.load())
        noteWindowSizeForLog (getWidth(), getHeight());
}

void MainComponent::layoutPageContent()
{
    applyPageContentHeight();
    updatePageScrollBar();
    const auto content = pageAreaComponent.getLocalBounds();
    layoutSelectedPage ({ 0, 2, juce::jmax (0, content.getWidth()), juce::jmax (0, content.getHeight() - 4) });
}

void MainComponent::applyLayoutOverridesToSurface()
{
    layoutOverrideStore.applyLayoutOverrides();
    applyDigitalEffectsGridBounds();
    applyDigitalEffectLayout();
    applyButtonStyleOverrides();

    // Layout overrides may have moved the headers: the preset buttons follow them, and the
    // page content takes the height of what is visible on it.
    layoutSectionPresetButtons();
    settlePageContentHeight();
}

void MainComponent::raiseOverlaysAgain()
{
    for (auto* overlay : { &syncOverlay, &bankTransferOverlay, &wedgeTransferOverlay, &effectReadbackOverlay })
        if (overlay->isVisible())
            overlay->toFront (false);

    // Last, so that what the pass placed or raised never lies above an open overlay.
    layoutOwnedOverlays();
}

void MainComponent::layoutShownPageAgain()
{
    // The page's part of resized, in its order: the bars, panes and panels around the page
    // keep their places, and their layout overrides are applied again as they were.
    layoutPageContent();
    syncEffectSelectors();

    // The targets are registered again, with the looks they have now as their defaults, for
    // the overrides that follow the effect and for the layout editor's lists. Without either,
    // the last pass's registration holds the same components: the page's widgets, placed
    // again, take their bounds overrides, and keep the looks the effect gave them.
    if (isLayoutEditPaneShown() || layoutOverridesFollowTheEffect())
    {
        registerLayoutTargets();
        applyDigitalEffectLayoutOverrides();
        applyLayoutOverridesToSurface();
    }
    else
    {
        std::vector<juce::String> pageTargets;

        for (const auto& target : layoutOverrideStore.registeredTargets())
            if (pageAreaComponent.isParentOf (target.component.getComponent()))
                pageTargets.push_back (target.id);

        layoutOverrideStore.applyBoundsForIds (pageTargets);
        layoutSectionPresetButtons();
        settlePageContentHeight();
    }

    // The layout editor names targets by their place in the last registration; a pane that
    // is not shown takes them when the pass that shows it registers them again.
    if (isLayoutEditPaneShown())
    {
        refreshLayoutEditLists();
        updateLayoutEditOverlay();
    }

    raiseOverlaysAgain();
}
