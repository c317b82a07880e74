// The OSCILLATORS and ENVELOPES page layouts, the general section flow, the page heights and
// scrolling, the section preset buttons on their headers, the LFO and envelope tabs and the
// operations the page builders and layouts share.
#include "editor/MainComponent.h"

#include "pages/PageHeights.h"
#include "pages/PageVisibility.h"
#include "pages/SectionPresetButtons.h"

//==============================================================================================
// Shared page operations

bool MainComponent::isControlOfSelectedEnvelope (int index) const
{
    // An index outside the control list yields a null pointer and so counts as "not of this
    // envelope".
    const auto* control = controlAtIndex (index);
    return control != nullptr && isControlOfEnvelope (control->getInfo(), selectedEnvelopeIndex);
}

// Also false for an index outside the list, so callers need no range check of their own.
bool MainComponent::isPerformanceGridControl (int index) const
{
    const auto* control = controlAtIndex (index);
    return control != nullptr && isArpeggiatorGridControl (control->getInfo());
}

// Range-checked access to the control list: with 10 controls, 0 to 9 reach an entry, while -1 and
// 10 give null. The pointer is borrowed; the list keeps ownership, so it must not be deleted or
// held beyond the control's life.
const ParameterControl* MainComponent::controlAtIndex (int index) const
{
    return juce::isPositiveAndBelow (index, static_cast<int> (parameterControls.size()))
               ? parameterControls[static_cast<size_t> (index)].get()
               : nullptr;
}

// Writes one of two raw values that the control's info supplies, so callers pass only on or off.
// The MODS overlay is closed first, even when no control has the given ID; in that case nothing
// else happens.
void MainComponent::selectControlOption (const juce::String& parameterId, bool on)
{
    hideModOverlay();

    if (auto* control = findParameterControl (parameterId))
        control->setRawValueAndNotify (on ? control->getInfo().onRaw : control->getInfo().offRaw);
}

//==============================================================================================
// LFO and envelope tabs

void MainComponent::onLfoTabSelected (int tab)
{
    // The new tab is stored before anything else, because the steps below work from this member:
    // refreshLfoTabButtons, for one, highlights whatever it holds.
    selectedLfoTab = tab;
    refreshLfoTabButtons();
    showLfoTabInPanels();
    refreshLfoModels();
    resized();
    requestLfoDisplayRefresh();
}

void MainComponent::onEnvelopeTabSelected (int envelope)
{
    // Stored first, since the tab highlight, the control visibility and the section flow filter
    // all read this index. resized() comes after the models and panels have been switched, so the
    // new layout is made for the chosen envelope.
    selectedEnvelopeIndex = envelope;
    refreshEnvelopeTabButtons();
    refreshEnvelopeModels();
    selectEnvelopeInPanels (envelope);
    followEnvelopeTabInModOverlay (envelope);
    resized();
    requestEnvelopeDisplayRefresh();
}

// The buttons are added in member order because highlightSectionTabs compares their position in
// the array with the selected tab number.
void MainComponent::refreshLfoTabButtons()
{
    juce::Array<juce::Button*> tabs;

    for (auto& tab : lfoTabButtons)
        tabs.add (&tab);

    highlightSectionTabs (tabs, selectedLfoTab);
}

// Used for a tab change and again by layoutEnvelopePage, so the highlight is also right when the
// page is laid out without a click.
void MainComponent::refreshEnvelopeTabButtons()
{
    juce::Array<juce::Button*> tabs;

    for (auto& tab : envelopeTabButtons)
        tabs.add (&tab);

    highlightSectionTabs (tabs, selectedEnvelopeIndex);
}

//==============================================================================================
// Page layouts

ParameterRows MainComponent::parameterRows() const
{
    // The rows are derived from the control list on each call. Layout results refer to controls by
    // index, and applySectionLayout looks those indices up in the same list, so the list must not
    // be reordered between the two.
    return parameterRowsOf (parameterControls);
}

// Gives each page layout an empty start: whatever an earlier page showed is hidden, and the page's
// own routine then shows what it needs. A widget added to one of these pages belongs in this list
// too, or it can stay visible after a page change.
void MainComponent::hideEditorPageComponents()
{
    // The vector only borrows pointers to members for the length of this call.
    std::vector<juce::Component*> widgets { &nzextModulationHeader, &osc2ToOsc1FmHeader, &oscSyncHeader };

    for (auto& tab : lfoTabButtons)
        widgets.push_back (&tab);
    for (auto& tab : envelopeTabButtons)
        widgets.push_back (&tab);
    for (auto& button : envelopePresetButtons)
        widgets.push_back (&button);
    for (auto& button : sectionPresetButtons)
        widgets.push_back (&button);

    widgets.insert (widgets.end(), { &lfoTriggerHeader, &lfoSyncHeader, &sampleHoldHeader, &filtersHeader, &filter1Header,
                                     &filter2Header, &postFilterMixHeader, &lfoTriggerPanel, &sampleHoldPanel,
                                     &lfoWavePanel, &lfoSyncPanel, &envelopePanel });

    for (auto& row : filterModRows)
        widgets.insert (widgets.end(), { &row.button, &row.caption, &row.led });

    widgets.insert (widgets.end(), { &filter2InputCaption, &filter2InputSelector, &filterBypassSwitch.button,
                                     &filterBypassSwitch.led, &filterBypassSwitch.caption, &filterFeedbackSwitch.caption,
                                     &filterFeedbackSwitch.button, &filterFeedbackSwitch.led, &bpInvertSwitch.caption,
                                     &bpInvertSwitch.button, &bpInvertSwitch.led, &noiseExtSourceCaption, &noiseExtSourceSelector });

    for (auto* widget : widgets)
        widget->setVisible (false);

    // Forgetting the bands is what lets placeOscillatorPanels hide panels of the previous page. It
    // has to happen before the page routine records its own bands, or those would be lost.
    sectionPanelBands = {};
}

// Carries out a layout that was computed elsewhere without touching components. Headers and
// controls are placed at once, but for oscillator panels only the band is noted; the panels move
// later, in placeOscillatorPanels.
void MainComponent::applySectionLayout (const SectionLayout& layout)
{
    for (const auto& placed : layout.headers)
    {
        // A layout may ask for a header beyond the end of the pool. That section then goes without
        // a header instead of reading past the vector.
        if (! juce::isPositiveAndBelow (placed.poolIndex, static_cast<int> (sectionHeaders.size())))
            continue;

        auto& header = *sectionHeaders[static_cast<size_t> (placed.poolIndex)];
        header.setTitle (placed.title);
        showAt (header, placed.bounds);
    }

    // Only the bounds are set here. Whether a control is visible was decided in layoutSelectedPage
    // before the layout ran.
    for (const auto& placed : layout.controls)
        if (controlAtIndex (placed.index) != nullptr)
            parameterControls[static_cast<size_t> (placed.index)]->setBounds (placed.bounds);

    for (const auto& placed : layout.oscillatorPanels)
    {
        // Limited to 1 or 2 and then shifted to count from 0, so 1 gives 0, 2 gives 1 and a stray
        // 5 also gives 1. The array access below cannot leave the pair.
        const auto oscillator = static_cast<size_t> (juce::jlimit (1, 2, placed.oscillator) - 1);

        switch (placed.panel)
        {
            case OscillatorPanel::tuning:   sectionPanelBands.oscTuning[oscillator] = placed.band; break;
            case OscillatorPanel::waves:    sectionPanelBands.oscWaves[oscillator] = placed.band; break;
            case OscillatorPanel::envPitch: sectionPanelBands.oscEnvPitch[oscillator] = placed.band; break;
        }
    }

    // This must follow the visibility pass in layoutSelectedPage, which would otherwise show these
    // controls again. An ID without a control is passed over.
    for (const auto& id : layout.hiddenControlIds)
        if (auto* control = findParameterControl (id))
            control->setVisible (false);
}

// The member function shares its name with the free function that computes the layout, so the
// leading :: is needed to reach the latter. The pool begins at the caller's counter, and its next
// free index is written back so that a later section does not take a header already in use.
void MainComponent::layoutOscillatorsPage (juce::Rectangle<int> page, int& poolCounter)
{
    pagegeometry::HeaderPool pool { poolCounter, static_cast<int> (sectionHeaders.size()) };
    const auto layout = ::layoutOscillatorsPage (page, parameterRows(), pool);
    poolCounter = pool.next;
    applySectionLayout (layout);

    showAt (osc2ToOsc1FmHeader, layout.fmHeader);
    showAt (oscSyncHeader, layout.syncHeader);
    showAt (nzextModulationHeader, layout.noiseExtHeader);
    // These bands are recorded only; placeOscillatorPanels reads them after the page routine has
    // returned.
    sectionPanelBands.osc2ToOsc1Fm = layout.fmPanel;
    sectionPanelBands.oscSync = layout.syncPanel;
    sectionPanelBands.noiseExtModulation = layout.noiseExtPanel;
}

// Places the tabs, records the envelope panel's band and leaves the remaining area to the general
// section flow, which continues with the same header counter.
void MainComponent::layoutEnvelopePage (juce::Rectangle<int> page, int& poolCounter)
{
    const auto layout = layoutEnvelopesPage (page);

    // The tab and preset button arrays run in parallel: index k means the same envelope in both,
    // so they need equal lengths.
    for (size_t k = 0; k < envelopeTabButtons.size(); ++k)
    {
        showAt (envelopeTabButtons[k], layout.tabs[k]);
        showAt (envelopePresetButtons[k], layout.presetButtons[k]);
        // The preset button is raised so that its tab does not cover it. The false argument keeps
        // keyboard focus where it is.
        envelopePresetButtons[k].toFront (false);
    }

    refreshEnvelopeTabButtons();
    refreshEnvelopeModels();
    envelopePanel.selectEnvelope (selectedEnvelopeIndex);
    envelopePanel.refreshAll();
    sectionPanelBands.envelopePanel = layout.panel;

    layoutParameterSections (layout.rest, pageEnvelopes, poolCounter);
}

// Decides which controls the section flow may take. The same filter is used to measure the flow in
// naturalPageHeight and to lay it out in layoutParameterSections; if the two differed, the page
// height would not fit its content.
SectionFlowFilter MainComponent::sectionFlowFilter (int pageGroup) const
{
    switch (pageGroup)
    {
        case pagePerformance: return [] (const A6ParameterInfo& info) { return ! isArpeggiatorGridControl (info); };
        // The envelope index is copied when the filter is made. A filter kept across a tab change
        // would go on testing for the earlier envelope, so a fresh one is fetched for every use.
        case pageEnvelopes:   return [envelope = selectedEnvelopeIndex] (const A6ParameterInfo& info) { return isControlOfEnvelope (info, envelope); };
        default:              return nullptr;
    }
}

void MainComponent::layoutParameterSections (juce::Rectangle<int> area, int pageGroup, int& poolCounter)
{
    pagegeometry::HeaderPool pool { poolCounter, static_cast<int> (sectionHeaders.size()) };
    const auto layout = flowParameterSections (area, parameterRows(), pageGroup, sectionFlowFilter (pageGroup), pool);
    poolCounter = pool.next;
    applySectionLayout (layout);
}

//==============================================================================================
// Page heights and scrolling

juce::String MainComponent::currentPageKey() const
{
    // The key follows the selected tab, not the page group, so selectedPageTabIndex must be up to
    // date before a stored height is looked up.
    return pageKeyForTab (selectedPageTabIndex);
}

std::optional<int> MainComponent::storedPageHeight() const
{
    return layoutOverrideStore.pageHeightFor (currentPageKey());
}

// Computes the height a page wants from its rows. Pages with their own layout pass 0 as flow
// height; the others, such as the envelopes page, have their section flow measured with the filter
// and header pool size that the layout uses.
int MainComponent::naturalPageHeight() const
{
    const auto rows = parameterRows();
    const auto page = currentPageGroup;
    const auto hasOwnLayout = page == pagePerformance || page == pageOsc1 || page == pagePreFilterMix || page == pageLfos
                              || page == pageEffects;
    const auto flowHeight = hasOwnLayout ? 0
                                         : sectionFlowHeight (rows, page, sectionFlowFilter (page),
                                                              static_cast<int> (sectionHeaders.size()));

    return ::naturalPageHeight (page, rows, flowHeight, effectsGridBandColumns);
}

// Sets the page to the viewport's width and to a height chosen before the widgets are placed.
// settlePageContentHeight corrects that height afterwards from what the layout produced.
void MainComponent::applyPageContentHeight()
{
    const auto width = pageViewport.getWidth();
    const auto height = contentHeightBeforeLayout (storedPageHeight(), naturalPageHeight(), pageViewport.getHeight());

    if (pageAreaComponent.getWidth() != width || pageAreaComponent.getHeight() != height)
        pageAreaComponent.setSize (width, height);
}

// Returns the lowest edge of the visible registered components, in page coordinates, or 0 when
// there are none. Components outside the page area are ignored.
int MainComponent::visibleContentBottom() const
{
    auto bottom = 0;

    for (const auto& target : layoutOverrideStore.registeredTargets())
    {
        const auto* component = target.component.getComponent();

        // isVisible tests the component's own flag only, not those of its parents. isParentOf
        // accepts nested descendants as well as direct children.
        if (component == nullptr || ! component->isVisible() || ! (component == &pageAreaComponent || pageAreaComponent.isParentOf (component)))
            continue;

        // A nested component's own position is relative to its parent, so its origin is converted
        // to page coordinates first. An origin at y = 300 with a height of 40 gives a bottom of
        // 340.
        bottom = juce::jmax (bottom, pageAreaComponent.getLocalPoint (component, juce::Point<int>()).y + component->getHeight());
    }

    return bottom;
}

void MainComponent::updatePageScrollBar()
{
    const auto show = showsVerticalScrollBar (pageAreaComponent.getHeight(), pageViewport.getHeight());

    // The viewport recomputes its area only when one of these settings changes.
    pageViewport.setScrollBarsShown (show, false, false, false);

    // Without a scroll bar the user could not scroll back, so a page that was scrolled down
    // returns to the top. The horizontal position is kept.
    if (! show && pageViewport.getViewPositionY() != 0)
        pageViewport.setViewPosition (pageViewport.getViewPositionX(), 0);
}

// Call this once the page's widgets are in place, as it measures their bottom edge. The scroll bar
// is updated last because its need depends on the final height.
void MainComponent::settlePageContentHeight()
{
    applyPageContentHeight();

    const auto height = settledContentHeight (pageAreaComponent.getHeight(), visibleContentBottom(), storedPageHeight(),
                                              pageViewport.getHeight());

    if (height != pageAreaComponent.getHeight())
        pageAreaComponent.setSize (pageAreaComponent.getWidth(), height);

    updatePageScrollBar();
}

// The buttons are positioned from headers and tabs, so those must already have their bounds. Page
// groups without a case here get no preset buttons.
void MainComponent::layoutSectionPresetButtons()
{
    switch (currentPageGroup)
    {
        case pagePreFilterMix:
            // This section's header comes from the shared pool rather than being a member of its
            // own: the button goes on the pool's first header, so the filters layout must keep
            // giving that one to this section. With an empty pool the button is left out.
            if (! sectionHeaders.empty())
                showPresetButtonOnHeader (sectionPresetButtons[preFilterMixPresets], *sectionHeaders.front());

            showPresetButtonOnHeader (sectionPresetButtons[filter2Presets], filter2Header);
            showPresetButtonOnHeader (sectionPresetButtons[postFilterMixPresets], postFilterMixHeader);
            break;

        case pagePerformance:
            showPresetButtonOnHeader (sectionPresetButtons[arpeggiatorSettingsPresets], arpeggiatorSettingsHeader);
            showPresetButtonOnHeader (sectionPresetButtons[wheelAssignPresets], wheelAssignHeader);
            showPresetButtonOnHeader (sectionPresetButtons[portamentoPresets], portamentoHeader);
            break;

        case pageLfos:
            lfoWavePanel.layoutHeaderCornerButton();
            showPresetButtonOnHeader (sectionPresetButtons[sampleHoldPresets], sampleHoldHeader);
            break;

        case pageEnvelopes:
            for (size_t k = 0; k < envelopePresetButtons.size(); ++k)
                anchorPresetButton (envelopePresetButtons[k], envelopeTabButtons[k]);

            envelopePanel.layoutHeaderCornerButton();
            break;

        case pageEffects:
            anchorPresetButton (effectsUserPresetsButton, digitalEffectsHeader);
            break;

        default:
            break;
    }
}
