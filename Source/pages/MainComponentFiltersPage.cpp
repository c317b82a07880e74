// The FILTERS page's own widgets: the FILTER MOD rows, the three interface switches and the
// two source selectors, what they send, how they follow the editor state, and the page layout.
#include "editor/MainComponent.h"

#include "pages/FiltersPageLayout.h"
#include "pages/SectionPresetButtons.h"
#include "pages/SelectorItems.h"
#include "parameters/ModulationRoutes.h"

namespace
{
/** The MODS overlay section of the FILTER MOD routes. */
constexpr int filterModsSection = 3;

// The first three numbers belong to on/off switches that send 1 or 0. The last two belong to
// selectors, which send a raw value looked up from the chosen item.
constexpr int filterFeedbackNrpn = 2228;
constexpr int filterBypassNrpn = 2337;
constexpr int bpInvertNrpn = 2609;
constexpr int filter2InputNrpn = 2465;
constexpr int noiseExtSourceNrpn = 2182;
} // namespace

//==============================================================================================
void MainComponent::buildFiltersPageWidgets()
{
    for (auto* header : { &filtersHeader, &filter1Header, &filter2Header, &postFilterMixHeader })
        addPageSectionHeader (*header);

    for (size_t k = 0; k < filterModRows.size(); ++k)
    {
        auto& row = filterModRows[k];
        // The route name is captured by value in the click handler, so it remains usable after the
        // loop has ended.
        const auto route = filterModRouteName (static_cast<int> (k));

        // JUCE does not take ownership of a look-and-feel, so this object must stay alive for as
        // long as the button uses it.
        row.button.setLookAndFeel (&smallLightGreyButtonLook);
        row.button.onClick = [this, route] { toggleModOverlay (route, filterModsSection); };
        pageAreaComponent.addChildComponent (row.button);

        // The numbering restarts after every third row: k = 2 is MOD 3, k = 3 is MOD 1 and k = 4
        // is MOD 2.
        stylePageLabel (row.caption, "MOD " + juce::String (k % 3 + 1), juce::Justification::centred);
        pageAreaComponent.addChildComponent (row.caption);

        row.led.setImage (ledOffImage, juce::RectanglePlacement::stretchToFit);
        pageAreaComponent.addChildComponent (row.led);
    }

    // The last argument is passed by reference: the click handler flips this very member, and
    // refreshPerformanceSwitches reads it back.
    addInterfaceToggle (filterFeedbackSwitch, "FILTER FEEDBACK", filterFeedbackNrpn, filterFeedbackOn);
    addInterfaceToggle (filterBypassSwitch, "FILTER BYPASS", filterBypassNrpn, filterBypassOn);
    addInterfaceToggle (bpInvertSwitch, "BP INVERT", bpInvertNrpn, bpInvertOn);
    // A second way to reach the same LED, not a copy; it is valid only while filterBypassSwitch
    // exists.
    filterBypassLed = &filterBypassSwitch.led;

    addSwitchCaption (filter2InputCaption, "FILTER 2 INPUT");
    // Items receive ids 1..4 in this order, and the id is what gets looked up in filter2InputRaws.
    // Reordering the names without the raw values would send the wrong setting.
    addFilterSelector (filter2InputSelector, { "OFF", "MIX", "NOTCH", "BANDPASS" },
                       [this] { onFilterSelectorChanged (filter2InputSelector, filter2InputRaws, filter2InputRaw,
                                                         filter2InputNrpn, "FILTER 2 INPUT"); });

    addSwitchCaption (noiseExtSourceCaption, "NOISE/\nEXT SOURCE");
    addFilterSelector (noiseExtSourceSelector, { "OFF", "WHITE", "PINK", "RED", "EXTERNAL" },
                       [this] { onFilterSelectorChanged (noiseExtSourceSelector, noiseExtSourceRaws, noiseExtSourceRaw,
                                                         noiseExtSourceNrpn, "NOISE/EXT SOURCE"); });

    // Runs last because it needs the switches and selectors built above. It replaces their
    // starting looks, LEDs off and first item chosen, with the stored state.
    refreshPerformanceSwitches();
}

void MainComponent::addSwitchCaption (juce::Label& caption, const juce::String& text)
{
    stylePageLabel (caption, text, juce::Justification::centredLeft);
    pageAreaComponent.addChildComponent (caption);
}

void MainComponent::addInterfaceToggle (InterfaceSwitchWidgets& widgets, const juce::String& name, int nrpn, bool& state)
{
    addSwitchCaption (widgets.caption, name);

    widgets.button.setButtonText ({});
    widgets.button.setLookAndFeel (&smallLightGreyButtonLook);
    // The toggle record is copied into the handler but holds pointers to the widgets and the
    // state, so both must outlive the button.
    widgets.button.onClick = [this, toggle = InterfaceToggle { &widgets, &state, nrpn, name }] { onInterfaceToggleClicked (toggle); };
    pageAreaComponent.addChildComponent (widgets.button);

    widgets.led.setImage (ledOffImage, juce::RectanglePlacement::stretchToFit);
    pageAreaComponent.addChildComponent (widgets.led);
}

void MainComponent::addFilterSelector (juce::ComboBox& selector, const juce::StringArray& items, std::function<void()> onChange)
{
    applyActiveDropdownPalette (selector);
    selector.addItemList (items, 1);
    // The first item is selected silently and before onChange is assigned, so building a selector
    // sends nothing to the A6.
    selector.setSelectedId (1, juce::dontSendNotification);
    selector.onChange = std::move (onChange);
    pageAreaComponent.addChildComponent (selector);
}

//==============================================================================================
void MainComponent::onInterfaceToggleClicked (const InterfaceToggle& toggle)
{
    // The stored bool decides the new state, not the button, which is then set to match without a
    // notification. A click on "FILTER BYPASS" while off stores true, lights the LED and sends 1
    // under the text "FILTER BYPASS ON".
    auto& on = *toggle.state;
    on = ! on;
    toggle.widgets->button.setToggleState (on, juce::dontSendNotification);
    setLedState (toggle.widgets->led, on);

    // The A6 takes 1 and 0 for these switches, not the 4095 of a parameter's on value.
    sendInterfaceNrpn (toggle.name + (on ? " ON" : " OFF"), toggle.nrpn, on ? 1 : 0, true, on ? "ON" : "OFF", {});
}

void MainComponent::onFilterSelectorChanged (juce::ComboBox& selector, const std::vector<int>& raws, int& lastRaw, int nrpn,
                                             const juce::String& actionText)
{
    // refreshPerformanceSwitches raises this flag while it sets the selectors, so a change made by
    // the program is neither stored nor sent back as if the user had made it.
    if (switchRefreshInProgress)
        return;

    // lastRaw refers to the selector's stored member. Updating it here lets the next refresh show
    // this choice again instead of the earlier one.
    lastRaw = rawForSelectorItem (raws, selector.getSelectedId());
    sendInterfaceNrpn (actionText, nrpn, lastRaw, true, selector.getText(), {});
}

//==============================================================================================
void MainComponent::refreshPerformanceSwitches()
{
    // Must be in place before the selectors are touched further down; the earlier flag value
    // returns when the method ends.
    const juce::ScopedValueSetter<bool> refreshing (switchRefreshInProgress, true);

    // Each pair holds a pointer to the widgets and a copy of the current bool, so this loop can
    // only show the state, not change it.
    for (auto [widgets, on] : { std::pair { &filterFeedbackSwitch, filterFeedbackOn }, std::pair { &filterBypassSwitch, filterBypassOn },
                                std::pair { &bpInvertSwitch, bpInvertOn } })
    {
        widgets->button.setToggleState (on, juce::dontSendNotification);
        setLedState (widgets->led, on);
    }

    // The selectors follow the stored raw values rather than item ids, so those members are what
    // must be updated before a refresh.
    selectNearestComboItem (filter2InputSelector, filter2InputRaws, filter2InputRaw);
    selectNearestComboItem (noiseExtSourceSelector, noiseExtSourceRaws, noiseExtSourceRaw);
}

void MainComponent::refreshFilterModLeds()
{
    for (size_t k = 0; k < filterModRows.size(); ++k)
        showFilterModRouteLed (static_cast<int> (k), isModRouteEnabled (filterModRouteName (static_cast<int> (k))));
}

void MainComponent::showFilterModRouteLed (int row, bool on)
{
    // Checked while the row is still signed; a negative number cast to size_t would become a huge
    // index.
    if (! juce::isPositiveAndBelow (row, static_cast<int> (filterModRows.size())))
        return;

    auto& led = filterModRows[static_cast<size_t> (row)].led;
    setLedState (led, on);
    led.repaint();
}

bool MainComponent::isModRouteEnabled (const juce::String& routeName) const
{
    const auto index = modRouteIndex (routeName);
    // A negative index means the route is not in the table and counts as disabled. The test has to
    // come first, as it keeps the cast and the array read from running on such an index.
    return index >= 0 && modOverlay.routeStates()[static_cast<size_t> (index)].enabled;
}

void MainComponent::refreshModRouteIndicators()
{
    for (const auto& route : modRouteTable)
        updateModRouteIndicator (route.name, isModRouteEnabled (route.name));
}

//==============================================================================================
void MainComponent::layoutFiltersPage (juce::Rectangle<int> page, int& poolCounter)
{
    // poolCounter is the index of the next unused header in a shared pool. The layout is told
    // whether one is left, because that decides if the title can have a place.
    const auto poolHasHeader = juce::isPositiveAndBelow (poolCounter, static_cast<int> (sectionHeaders.size()));
    // The leading :: picks the free function; without it the name would resolve to this method.
    // The callback lets the layout ask which parameter controls exist.
    const auto layout = ::layoutFiltersPage (page, poolHasHeader,
                                             [this] (const juce::String& id) { return findParameterControl (id) != nullptr; });

    if (layout.preFilterMixHeader)
    {
        // Taking a header advances the caller's counter: entering with 2 uses header 2 and leaves
        // 3. If the layout gives no place for the title, the counter is unchanged.
        auto& header = *sectionHeaders[static_cast<size_t> (poolCounter++)];
        header.setTitle ("PRE-FILTER MIX");
        header.setBounds (*layout.preFilterMixHeader);
        header.setVisible (true);
        showPresetButtonOnHeader (sectionPresetButtons[preFilterMixPresets], header);
    }

    for (const auto& placed : layout.controls)
        if (auto* control = findParameterControl (placed.id))
            control->setBounds (placed.bounds);

    // The order must match layout.switches, since both are read with the same index below.
    const std::array<InterfaceSwitchWidgets*, 3> switches { &filterFeedbackSwitch, &filterBypassSwitch, &bpInvertSwitch };

    for (size_t i = 0; i < switches.size(); ++i)
    {
        showAt (switches[i]->caption, layout.switches[i].caption);
        showAt (switches[i]->button, layout.switches[i].button);
        showAt (switches[i]->led, layout.switches[i].led);
    }

    showAt (filter2InputCaption, layout.selectors[0].caption);
    showAt (filter2InputSelector, layout.selectors[0].selector);
    showAt (noiseExtSourceCaption, layout.selectors[1].caption);
    showAt (noiseExtSourceSelector, layout.selectors[1].selector);
    // The LEDs are brought in line with the overlay's route states each time the page is laid out.
    refreshFilterModLeds();

    showAt (filter1Header, layout.filterHeaders[0]);
    showAt (filter2Header, layout.filterHeaders[1]);

    for (size_t k = 0; k < filterModRows.size(); ++k)
    {
        // Layout rows are read with the index of filterModRows, so the layout must supply at least
        // as many rows.
        showAt (filterModRows[k].button, layout.modRows[k].button);
        showAt (filterModRows[k].caption, layout.modRows[k].caption);
        showAt (filterModRows[k].led, layout.modRows[k].led);
    }

    // The preset button is placed against the header, so the header gets its bounds first.
    showPresetButtonOnHeader (sectionPresetButtons[filter2Presets], filter2Header);
    showAt (postFilterMixHeader, layout.postFilterMixHeader);
    showPresetButtonOnHeader (sectionPresetButtons[postFilterMixPresets], postFilterMixHeader);
}
