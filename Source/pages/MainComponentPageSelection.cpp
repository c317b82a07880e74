// Page selection, the page tabs and the visibility of the selected page's controls.
#include "editor/MainComponent.h"

#include "overlays/Preferences.h"
#include "pages/PageVisibility.h"

// Sets the new page first and then redraws from it: tab highlight, layout and refreshes all read
// selectedPageTabIndex or currentPageGroup. Selecting the current tab again still runs the layout
// and the refreshes, but leaves open overlays alone.
void MainComponent::selectPage (int tabIndex)
{
    noteProjectStateChange();

    // Kept from before the change, as the comparison below decides whether the overlays close.
    const auto previousPageGroup = currentPageGroup;
    // Limits the index to 0 to 5: -1 gives 0 and 9 gives 5.
    const auto tab = tabIndex < 0 ? 0 : juce::jmin (tabIndex, 5);
    selectedPageTabIndex = tab;
    currentPageGroup = Preferences::pageGroupForTab (tab);

    // The envelope overlays edit the envelopes page only.
    if (currentPageGroup != previousPageGroup)
    {
        // TRACKING is not tied to a page and stays open.
        modOverlay.setVisible (false);
        hideEnvelopeTriggerOverlays();
        mixSettingsOverlay.setVisible (false);
        sequencerOverlay.setVisible (false);
        croutesOverlay.setVisible (false);
    }

    updatePageTabButtons();
    resized();
    refreshPageDisplays();
    requestPageDisplayRefresh();
    refreshSelectedParameterDetails();
    pageAreaComponent.repaint();
    appendMonitorLog ("Page changed to " + currentPageName() + ".\n");
}

// Sets both the off and on colours of every tab, so the selected one looks the same whichever of
// the two the look-and-feel picks.
void MainComponent::updatePageTabButtons()
{
    const auto highlight = getLayoutHighlightColour();
    const auto base = getLayoutBaseColour();

    for (size_t i = 0; i < pageTabButtons.size(); ++i)
    {
        auto& tab = pageTabButtons[i];
        const auto selected = static_cast<int> (i) == selectedPageTabIndex;
        // Without dontSendNotification, changing the state here would notify the button's
        // listeners as if the user had acted.
        tab.setToggleState (selected, juce::dontSendNotification);
        tab.setColour (juce::TextButton::buttonColourId, selected ? highlight : base);
        tab.setColour (juce::TextButton::buttonOnColourId, highlight);
        tab.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        tab.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        tab.repaint();
    }
}

// The name is the tab's caption, so the log entry in selectPage reads as the user sees the page.
juce::String MainComponent::currentPageName() const
{
    return pageTabCaption (selectedPageTabIndex);
}

// Updates only the widgets of the current page, which keeps a page change cheap. Displays of other
// pages can therefore be out of date until their page is selected, when selectPage calls this
// again.
void MainComponent::refreshPageDisplays()
{
    switch (currentPageGroup)
    {
        case pagePerformance:
            refreshArpeggiatorRows();
            refreshPerformancePage();
            break;

        // Both oscillator groups share one set of refreshes, because the panels of both
        // oscillators are updated together.
        case pageOsc1:
        case pageOsc2:
            refreshOscTuningReadouts();
            refreshOscTuningPanels();
            refreshOscWavesPanels();
            refreshOscEnvPitchPanels();
            refreshOsc2ToOsc1FmPanel();
            refreshNoiseExtModPanel();
            break;

        case pagePreFilterMix:
            refreshPerformanceSwitches();
            refreshFilterModLeds();
            refreshEffectsRouting();
            break;

        case pageLfos:
            refreshLfoModels();
            break;

        case pageEnvelopes:
            refreshEnvelopeModels();
            break;

        case pageEffects:
            refreshEffectsRouting();
            break;

        default:
            break;
    }
}

// Counterpart of refreshPageDisplays, called after it by selectPage and runDeferredSurfaceRefresh.
// The effects page has no case here, so nothing is requested for it.
void MainComponent::requestPageDisplayRefresh()
{
    switch (currentPageGroup)
    {
        case pagePerformance:
            requestControlStateRefresh();
            break;

        case pageOsc1:
        case pageOsc2:
            requestTuningDisplayRefresh();
            requestWaveDisplayRefresh();
            requestModulationDisplayRefresh();
            break;

        case pagePreFilterMix:
            requestPostFilterDisplayRefresh();
            break;

        case pageLfos:
            requestLfoDisplayRefresh();
            break;

        case pageEnvelopes:
            requestEnvelopeDisplayRefresh();
            break;

        default:
            break;
    }
}

// Repeats the layout and refresh steps of selectPage in the same order but without changing the
// page, so overlays and tab buttons stay as they are. It repaints the whole component rather than
// just the page area.
void MainComponent::runDeferredSurfaceRefresh()
{
    resized();
    refreshPageDisplays();
    requestPageDisplayRefresh();
    refreshSelectedParameterDetails();
    repaint();
}

// Works in three stages: hide everything, show the controls that belong to the page group, then
// let the page routine place its widgets and hide some controls again. Changing that order would
// leave widgets of another page visible or undo what the routine hid.
void MainComponent::layoutSelectedPage (juce::Rectangle<int> pageArea)
{
    ++layoutPasses.page;

    // A page may use fewer pooled headers than the one before. If the last layout took six and
    // this one takes four, the other two would remain on screen without this step.
    for (auto& header : sectionHeaders)
        header->setVisible (false);

    // Also clears the recorded panel bands, so it has to run before the page routine fills them.
    hideEditorPageComponents();
    setPerformanceWidgetsVisible (false);

    // On the effects page itself these widgets are left as they are for layoutEffectsPage to deal
    // with.
    if (currentPageGroup != pageEffects)
        setEffectsPageWidgetsVisible (false);

    // The selected envelope takes part in the test, which is why a change of envelope tab needs a
    // new layout and not just a repaint.
    for (auto& control : parameterControls)
        control->setVisible (isControlShownOnPage (control->getInfo(), currentPageGroup, selectedEnvelopeIndex));

    // Each page's own routine places its widgets in the page area and hides again the
    // controls that one of its panels stands in for. The pooled headers are handed out in
    // order from the first.
    auto poolCounter = 0;

    switch (currentPageGroup)
    {
        case pagePerformance:
            layoutPerformancePage (pageArea);
            break;

        case pageLfos:
            layoutLfoPage (pageArea);
            break;

        case pageEffects:
            layoutEffectsPage (pageArea);
            break;

        case pageOsc1:
            layoutOscillatorsPage (pageArea, poolCounter);
            break;

        case pagePreFilterMix:
            layoutFiltersPage (pageArea, poolCounter);
            break;

        case pageEnvelopes:
            layoutEnvelopePage (pageArea, poolCounter);
            break;

        // A page group without its own routine falls back to the general section flow over the
        // whole page area.
        default:
            layoutParameterSections (pageArea, currentPageGroup, poolCounter);
            break;
    }

    // The two placing steps come last because they read the bands recorded by the routine above.
    // They run for every page, so panels without a band are dealt with as well.
    placeOscillatorPanels();
    placeEnvelopePanel();
}

// The list runs from back to front: each toFront call puts its component above those raised
// earlier. Badges therefore come before the buttons and labels that must not be hidden behind
// them, and a new control has to be inserted at the right depth.
void MainComponent::raiseBottomBarControls()
{
    std::vector<juce::Component*> order { &currentProgramDisplay, &bankBadge, &programSelectorBankLabel,
                                          &bankStepDownButton, &bankStepUpButton, &programDownButton, &programUpButton,
                                          &programGroupBadge };

    for (auto& button : programGroupButtons)
        order.push_back (&button);
    for (auto& label : programGroupLabels)
        order.push_back (&label);

    order.push_back (&programNumberBadge);

    for (auto& button : programNumberButtons)
        order.push_back (&button);
    for (auto& label : programNumberLabels)
        order.push_back (&label);

    // The element type is spelled out because these members have different classes, and a plain
    // braced list of their addresses would have no common type to deduce.
    for (auto* component : std::initializer_list<juce::Component*> { &numberEntryBadge, &programNumberDisplay,
                                                                      &programSelectionButton, &mixSettingsButton,
                                                                      &sequencerButton, &trackingButton, &clearKnobsButton,
                                                                      &programBankLed, &programBankLedLabel, &mixBankLed,
                                                                      &mixBankLedLabel })
        order.push_back (component);

    for (auto* component : order)
        component->toFront (false);

    // An open Mix settings overlay stays above the bar: a click on the bar closes it.
    raiseMixSettingsOverlay();
}

// A tab is selected when its position in the array equals the given index, so callers must add the
// buttons in index order. An index outside the array, such as -1, leaves every tab in the base
// colour.
void MainComponent::highlightSectionTabs (const juce::Array<juce::Button*>& tabs, int selectedIndex)
{
    const auto light = getLayoutLightColour();
    const auto base = getLayoutBaseColour();

    for (int k = 0; k < tabs.size(); ++k)
    {
        // getUnchecked omits the range check, which the loop bound makes unnecessary. The entries
        // are used without a null test, so the array must hold real buttons.
        auto* tab = tabs.getUnchecked (k);
        const auto selected = k == selectedIndex;
        // The state only mirrors a choice already made, so listeners are not notified.
        tab->setToggleState (selected, juce::dontSendNotification);
        tab->setColour (juce::TextButton::buttonColourId, selected ? light : base);
        tab->setColour (juce::TextButton::buttonOnColourId, light);
        tab->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        tab->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        tab->repaint();
    }
}
