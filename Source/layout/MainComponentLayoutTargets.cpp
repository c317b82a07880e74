// Layout customisation: the registration pass that gives every control of the surface its
// layout id, so that stored overrides find their controls on every resize.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectLabels.h"
#include "overlays/SidebarPageId.h"
#include "pages/PerformanceWidgets.h"
#include "layout/LayoutTargetRegistration.h"

#include <algorithm>

namespace
{
namespace Presets = LayoutTargetPresets;

// Zero-based tab indexes. They are also part of stored ids such as "editor.auto.page3." and
// "editor.page5.", so a tab that changes its index no longer finds the positions saved under the
// old number.
constexpr int performanceTab = 0, filtersTab = 3, effectsTab = 5;

bool hasParentAndOwnVisibleFlag (const juce::Component* component)
{
    // isVisible() reads the component's own flag and says nothing about its parents. A control in
    // a hidden panel can therefore still be registered, while one that has been taken out of its
    // parent cannot.
    return component != nullptr && component->getParentComponent() != nullptr && component->isVisible();
}

/** The style name the button wore before the first override: later passes must not take an
    applied override for the button's own look. */
const juce::Identifier defaultButtonStyleProperty { "layoutDefaultButtonStyle" };
} // namespace

//==================================================================================================
void MainComponent::registerLayoutTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                          const LayoutTargetInfo& info)
{
    // Null is accepted and skipped, so callers can pass optional controls without testing them
    // first.
    if (component == nullptr)
        return;

    const auto styleOf = [this] (const juce::Component& c)
    {
        // The callback receives a const reference, but the remembered style has to be written into
        // the component's property set, hence the cast. Keeping it on the component means that it
        // lives exactly as long as the button does.
        auto& componentProperties = const_cast<juce::Component&> (c).getProperties();

        // The style is recorded once, on the first pass. If a button starts with style A and an
        // override later gives it B, the following passes still answer A, so removing the override
        // can bring the old look back.
        if (! componentProperties.contains (defaultButtonStyleProperty))
            componentProperties.set (defaultButtonStyleProperty, buttonStyleOfComponent (c));

        return componentProperties[defaultButtonStyleProperty].toString();
    };

    // The given info is completed for this id and component before it reaches the store. The
    // visible, sidebar, popup, bottom bar and automatic registrations end in this call, so a
    // change here affects each of them.
    layoutOverrideStore.registerTarget (id, name, component, completeLayoutTargetInfo (info, id, *component, styleOf));
}

void MainComponent::registerVisibleLayoutTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                                 const LayoutTargetInfo& info)
{
    // For page controls that are created once and shown or hidden as the page changes: those not
    // on display now are left out of this pass.
    if (hasParentAndOwnVisibleFlag (component))
        registerLayoutTarget (id, name, component, info);
}

juce::String MainComponent::registerLayoutTargetReturningId (const juce::String& id, const juce::String& name,
                                                             juce::Component* component, const LayoutTargetInfo& info)
{
    // The id is returned even when the component is null and nothing was registered, so a group
    // built from the results can name an id the store has no target for.
    registerLayoutTarget (id, name, component, info);
    return id;
}

bool MainComponent::isLayoutTargetComponent (const juce::Component* component) const
{
    // Asks the store by component and not by id. The sidebar and popup gate uses this to avoid
    // giving one control a second id.
    return layoutOverrideStore.findLayoutTargetHolding (component) != nullptr;
}

bool MainComponent::passesSidebarAndPopupGate (const juce::Component* component) const
{
    // Sidebar and popup widgets are direct children of the editor, which is why the parent must be
    // this very component. The last test makes the first registration win: once a component has an
    // id, later gated calls for it do nothing. The order of the passes in registerLayoutTargets
    // therefore decides which id it gets.
    return component != nullptr && component->isVisible() && component->getParentComponent() == this
           && component->getWidth() > 0 && component->getHeight() > 0 && ! isLayoutTargetComponent (component);
}

void MainComponent::registerLedTarget (const juce::String& id, const juce::String& name, juce::Component* led)
{
    registerVisibleLayoutTarget (id, name, led, Presets::plainLed());
}

void MainComponent::registerLabelButtonLedTargets (const juce::String& id, const juce::String& name, juce::Component* label,
                                                   juce::Component* button, juce::Component* led)
{
    // For switches whose caption comes first. The parts get the id endings .label, .button and
    // .led, so "editor.filters.bypass" yields "editor.filters.bypass.label" and its two siblings.
    // Each part passes the visible gate on its own.
    registerVisibleLayoutTarget (id + ".label", name + " Label", label, Presets::label());
    registerVisibleLayoutTarget (id + ".button", name + " Button", button, Presets::imageButton());
    registerVisibleLayoutTarget (id + ".led", name + " LED", led, Presets::plainLed());
}

void MainComponent::registerButtonLabelLedTargets (const juce::String& id, const juce::String& name, juce::Component* button,
                                                   juce::Component* label, juce::Component* led)
{
    // Same three endings as registerLabelButtonLedTargets, registered with the button first. Saved
    // layouts depend on the endings and not on this order.
    registerVisibleLayoutTarget (id + ".button", name + " Button", button, Presets::imageButton());
    registerVisibleLayoutTarget (id + ".label", name + " Label", label, Presets::label());
    registerLedTarget (id + ".led", name + " LED", led);
}

void MainComponent::registerLabelKnobSliderValueTargets (const juce::String& id, const juce::String& name, KnobControlGroup& group)
{
    // Knob and slider are separate targets of one group, each with its own ending, so a position
    // saved for one does not move the other. Both use the knob preset here, while
    // registerPerformanceKnobTargets gives the slider its own preset.
    registerVisibleLayoutTarget (id + ".label", name + " Label", &group.caption, Presets::label());
    registerVisibleLayoutTarget (id + ".knob", name + " Knob", &group.knob, Presets::knob());
    registerVisibleLayoutTarget (id + ".slider", name + " Slider", &group.slider, Presets::knob());
    registerVisibleLayoutTarget (id + ".value", name + " Value", &group.valueBox, Presets::valueBox());
}

juce::String MainComponent::digitalEffectScopedLayoutId (const juce::String& id)
{
    // On the Effects tab the id is put under the prefix of the current effect, which lets each
    // effect keep its own arrangement of the grid. While the effects layout is being edited the
    // plain id is used, and so it is on the other tabs.
    if (selectedPageTabIndex == effectsTab && ! isEffectsLayoutEditOpen())
        return digitalEffectLayoutPrefix() + id;

    return id;
}

bool MainComponent::layoutOverridesFollowTheEffect() const
{
    // The grid's own ids, those an effect's layout puts them under, and the positional ids of
    // the page's other widgets, which move with the cells shown.
    const auto page = juce::String (selectedPageTabIndex);
    // The first two tests use contains() because the grid ids can stand behind an effect prefix.
    // The closing dot after the page number matters: on page 1, "editor.page1." must not match an
    // id that starts with "editor.page10.".
    const auto followsTheEffect = [&page] (const juce::String& id)
    {
        return id.contains ("editor.effects.digital.row.") || id.contains ("editor.effects.digital.config.")
            || id.startsWith ("effects.digital.effect.") || id.startsWith ("editor.auto.page" + page + ".")
            || id.startsWith ("editor.page" + page + ".");
    };

    // One matching entry is enough, so the search stops at the first. Positions, styles and the
    // layer order are checked in turn, as an id may appear in just one of the three.
    for (const auto& entry : layoutOverrideStore.getBoundsOverrides())
        if (followsTheEffect (entry.first))
            return true;

    for (const auto& entry : layoutOverrideStore.getStyleOverrides())
        if (followsTheEffect (entry.first))
            return true;

    return std::any_of (layoutOverrideStore.getLayerOrder().begin(), layoutOverrideStore.getLayerOrder().end(), followsTheEffect);
}

//==================================================================================================
void MainComponent::registerPerformanceTarget (const juce::String& idSuffix, const juce::String& nameSuffix,
                                               juce::Component* component, const LayoutTargetInfo& info)
{
    // Every performance id gets the same start, so the suffix "clock.tempo.knob" becomes
    // "editor.performance.clock.tempo.knob". Stored positions are found by this full text.
    const auto id = "editor.performance." + idSuffix;
    registerVisibleLayoutTarget (id, "Performance " + nameSuffix, component, info);
    // The id joins the page group whether or not the component passed the visible gate. The group
    // therefore has the same members however the page is set up at the moment.
    performanceLayoutIds.push_back (id);
}

void MainComponent::registerPerformanceSectionHeader (const juce::String& id, const juce::String& name, juce::Component* header)
{
    // "clock" becomes "editor.performance.clock.header". The header is one more member of the page
    // group and moves along with it.
    registerPerformanceTarget (id + ".header", name + " Header", header, Presets::sectionHeader());
}

void MainComponent::registerPerformanceKnobTargets (const juce::String& id, const juce::String& name, KnobControlGroup& group)
{
    // The four parts of a row are registered one by one, so each can be moved or styled alone,
    // while the page group still holds them all.
    registerPerformanceTarget (id + ".label", name + " Label", &group.caption, Presets::label());
    registerPerformanceTarget (id + ".knob", name + " Knob", &group.knob, Presets::knob());
    registerPerformanceTarget (id + ".slider", name + " Slider", &group.slider, Presets::slider());
    registerPerformanceTarget (id + ".value", name + " Value", &group.valueBox, Presets::valueBox());
}

void MainComponent::registerPerformanceChoiceTargets (const juce::String& id, const juce::String& name, juce::Component* label,
                                                      juce::Component* dropdown)
{
    registerPerformanceTarget (id + ".label", name + " Label", label, Presets::label());
    registerPerformanceTarget (id + ".dropdown", name + " Dropdown", dropdown, Presets::dropdown());
}

void MainComponent::registerPerformanceSwitchTargets (const juce::String& id, const juce::String& name, juce::Component* button,
                                                      juce::Component* label, juce::Component* led)
{
    // Uses the sized LED preset, unlike the button, label and LED helpers for the other pages,
    // which take the plain one.
    registerPerformanceTarget (id + ".button", name + " Button", button, Presets::imageButton());
    registerPerformanceTarget (id + ".label", name + " Label", label, Presets::label());
    registerPerformanceTarget (id + ".led", name + " LED", led, Presets::sizedLed());
}

void MainComponent::registerPerformanceCurveTargets (const juce::String& id, const juce::String& name, juce::Component* label,
                                                     juce::Component* display)
{
    registerPerformanceTarget (id + ".label", name + " Label", label, Presets::label());
    registerPerformanceTarget (id + ".display", name + " Display", display, Presets::curveDisplay());
}

//==================================================================================================
void MainComponent::registerSidebarTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                           const LayoutTargetInfo& info)
{
    // Leaving here also keeps the id out of sidebarPaneIds, so the pane's group holds only
    // controls that are really on show in it.
    if (! passesSidebarAndPopupGate (component))
        return;

    // The pane key and name are members set by registerSidebarPageTargets just before, which is
    // why this must not be called on its own. With the key "top", "morph.knob" becomes
    // "sidebar.top.morph.knob"; the same control shown in the lower pane gets
    // "sidebar.bottom.morph.knob" and its own stored position.
    const auto fullId = "sidebar." + sidebarPaneKey + "." + id;
    registerLayoutTarget (fullId, sidebarPaneName + " " + name, component, info);
    sidebarPaneIds.push_back (fullId);
}

void MainComponent::registerPopupChildTarget (const juce::String& id, const juce::String& name, juce::Component* component,
                                              std::optional<LayoutTargetInfo> info)
{
    // Without an info, one is derived from the component itself. That is why the long tables in
    // registerPopupItemTargets need only a key, a name and a pointer.
    if (passesSidebarAndPopupGate (component))
        registerLayoutTarget (id, name, component, info.has_value() ? *info : makeAutomaticLayoutTargetInfo (*component));
}

void MainComponent::registerPopupTargets (juce::Component& popup, const juce::String& id, const juce::String& name)
{
    // A closed popup, or one that has not been laid out yet, adds neither itself nor its children.
    if (! popup.isVisible() || popup.getWidth() <= 0 || popup.getHeight() <= 0)
        return;

    // The popup itself is registered before its children. Its id then serves the automatic pass as
    // both the legacy and the new prefix, since popup ids have a single form.
    registerPopupChildTarget (id, name, &popup, std::nullopt);
    registerAutomaticLayoutTargets (popup, id, id, name);
}

// Forwards to the free function of the same name. The leading :: in the call is required, because
// inside the class this member hides that function. The callback sends each generated target
// through registerLayoutTarget, so automatic buttons also have their first style remembered.
void MainComponent::registerAutomaticLayoutTargets (juce::Component& parent, const juce::String& legacyPrefix,
                                                    const juce::String& newPrefix, const juce::String& namePrefix)
{
    ::registerAutomaticLayoutTargets (layoutOverrideStore, parent, legacyPrefix, newPrefix, namePrefix,
                                      [this] (const juce::String& id, const juce::String& name, juce::Component* component,
                                              const LayoutTargetInfo& info) { registerLayoutTarget (id, name, component, info); });
}

//==================================================================================================
void MainComponent::registerLayoutTargets()
{
    // The pass starts from nothing, so targets from the page shown before do not linger. The ids
    // of the performance group are collected in a member and must be emptied too, or they would
    // pile up with each call.
    layoutOverrideStore.clearRegisteredTargets();
    performanceLayoutIds.clear();

    // The selected tab's index becomes part of the section and automatic ids. The same header
    // object used on two pages therefore has one id, and one stored position, for each page.
    const auto page = juce::String (selectedPageTabIndex);

    // Top bar and page tabs: always.
    registerLayoutTarget ("top.logo", "Top Logo", &logoImage, Presets::none());
    // The top bar and the tabs go through registerLayoutTarget directly, so they are registered
    // without regard to visibility.
    registerLayoutTarget ("top.lastNrpn", "Last NRPN Display", &lastNrpnLabel, Presets::displayLabel());

    for (size_t i = 0; i < topMenuButtons.size(); ++i)
        registerLayoutTarget ("top.menu." + juce::String (i + 1), "Top Menu " + juce::String (i + 1), &topMenuButtons[i],
                              Presets::textButton());

    for (size_t i = 0; i < pageTabButtons.size(); ++i)
        registerLayoutTarget ("page.tab." + juce::String (i + 1), "Page Tab " + juce::String (i + 1), &pageTabButtons[i],
                              Presets::textButton());

    // Section headers and parameter rows with their parts.
    for (size_t i = 0; i < sectionHeaders.size(); ++i)
        registerVisibleLayoutTarget ("editor.page" + page + ".section." + juce::String (i + 1),
                                     "Section Header " + juce::String (i + 1), sectionHeaders[i].get(), Presets::sectionHeader());

    for (auto& control : parameterControls)
        registerParameterRowTargets (*control);

    // Called on every page. Panels that belong to other pages drop out at the visible gate, so no
    // tab test is needed here; registerFiltersTargets makes its own test for the headers.
    registerPanelTargets();
    registerFiltersTargets();

    // The grid ids depend on the current effect and are built only when the Effects tab is
    // selected.
    if (selectedPageTabIndex == effectsTab)
        registerEffectsTargets();

    if (selectedPageTabIndex == performanceTab)
        registerPerformancePageTargets();

    if (selectedPageTabIndex == filtersTab)
    {
        // Stored overrides are moved from the ids the filters page used earlier to the present
        // ones, so that layouts saved under the earlier ids still apply. This happens on the
        // filters page only.
        renameLegacyLayoutIds (layoutOverrideStore, legacyFiltersLayoutIds());
        // This one generated id is cleared each time the filters page is registered, so an
        // override stored under it does not stay in force.
        layoutOverrideStore.resetTarget ("editor.auto.page3.58.1");
    }

    if (selectedPageTabIndex == effectsTab)
    {
        // The same treatment for the Effects page: first the earlier ids are renamed, then three
        // generated ids are cleared.
        renameLegacyLayoutIds (layoutOverrideStore, legacyEffectsLayoutIds());

        for (const auto* id : { "editor.auto.page5.113.1", "editor.auto.page5.115.1", "editor.auto.page5.117.1" })
            layoutOverrideStore.resetTarget (id);
    }

    // The bottom bar belongs to no page, so it is registered on every pass.
    registerBottomBarTargets();

    // The top pane goes first. The sidebar gate refuses a component that already has an id, so if
    // both panes name the same page its controls are registered for the top one.
    registerSidebarPageTargets (sidebarTopList.getSelectedId(), "top", "Top Sidebar", sidebarTopList.getText());
    registerSidebarPageTargets (sidebarBottomList.getSelectedId(), "bottom", "Bottom Sidebar", sidebarBottomList.getText());

    // This comes after the named passes, when the store already knows the controls that have fixed
    // ids. Generated ids depend on the place a control has in its parent, so a fixed id is the
    // better choice for anything whose saved position must survive a change to the page.
    registerAutomaticLayoutTargets (pageAreaComponent, "editor.auto.page" + page, "editor.page" + page, "Editor");

    // Each popup is tested for visibility in registerPopupTargets, so this list can name them all
    // and in practice registers those that are open.
    registerPopupTargets (settingsPanel, "popup.topBar", "Top Bar Popup");
    registerPopupTargets (programSelectionPanel, "popup.bottomBar", "Bottom Bar Popup");
    registerPopupTargets (modOverlay, "popup.mod", "Mod Popup");
    registerPopupTargets (envelopeTriggerOverlay, "popup.envelopeTrigger", "Envelope Trigger Popup");
    registerPopupTargets (envelopeRetriggerOverlay, "popup.envelopeRetrigger", "Envelope Retrigger Popup");
    registerPopupTargets (mixSettingsOverlay, "popup.mixSettings", "Mix Settings Popup");
    registerPopupTargets (sequencerOverlay, "popup.sequencer", "Sequencer Popup");
    registerPopupTargets (trackingOverlay, "popup.tracking", "Tracking Popup");
    registerPopupTargets (croutesOverlay, "popup.croutes", "Croutes Popup");
    registerPopupTargets (creditsPanel, "popup.credits", "Credits Popup");
    // These widgets lie on the editor itself and not inside the popup panels, so the passes over
    // the panels above do not reach them and they need a pass of their own.
    registerPopupItemTargets();

    // Runs after registration on every page, because the MIDI control page sits in the sidebar and
    // can be open beside any tab.
    migrateMidiControlLayoutOverrides (layoutOverrideStore);

    // Earlier performance and CROUTES overrides are carried over only when that page is selected,
    // after its targets have been registered.
    if (selectedPageTabIndex == performanceTab)
    {
        copyLegacyPerformanceLayoutOverrides (layoutOverrideStore);
        migrateCroutesLayoutOverrides (layoutOverrideStore);
    }
}

void MainComponent::registerParameterRowTargets (ParameterControl& control)
{
    // A hidden row ends here, so none of its parts is registered either, even if a part has its
    // own visible flag set.
    if (! hasParentAndOwnVisibleFlag (&control))
        return;

    const auto& parameter = control.getInfo();
    // The id is built from the parameter and not from the place of the row, so a saved position
    // stays with its parameter when rows are added or put in another order.
    const auto id = "param." + juce::String (parameter.id);
    const auto name = juce::String (parameter.name);

    // The row describes itself with its parameter id as the association key and the parameter name
    // as the association name. The range becomes plain text: limits of 0 and 127 read "Raw 0-127".
    LayoutTargetInfo info;
    info.role = "Parameter Row";
    info.associationKey = parameter.id;
    info.associationName = name;
    info.description = "Raw " + juce::String (parameter.rawMin) + "-" + juce::String (parameter.rawMax);
    info.pageName = sectionName (parameter.pageGroup);
    info.nrpn = parameter.nrpn;
    registerLayoutTarget (id, name, &control, info);

    // The parts of the row: label, knob, slider, toggle and LEDs, value box and the others.
    for (const auto& part : control.describePartLayoutTargets (id, name))
    {
        // The control says which parts it has and how they are styled, and this method only
        // translates that into an info. A new kind of part therefore belongs in
        // describePartLayoutTargets and not here.
        auto partInfo = makeAssociatedLayoutTargetInfo (part.spec.role, part.spec.fontSize, part.spec.visualSize, part.spec.sizeKey,
                                                        part.spec.text, part.spec.bold, part.associationKey, part.associationName,
                                                        part.detail, {});
        // The page name, the NRPN and the button style are set afterwards because the helper takes
        // no arguments for them.
        partInfo.pageName = part.pageGroupName;
        partInfo.nrpn = part.nrpn;
        partInfo.defaultButtonStyle = part.spec.defaultButtonStyle;
        // The parts are gated one by one: a row that shows a toggle instead of a knob registers
        // the toggle only.
        registerVisibleLayoutTarget (part.id, part.displayName, part.component, partInfo);
    }
}

void MainComponent::registerPanelTargets()
{
    // Panels are plain containers, so they share the preset without styling and can mainly be
    // moved and sized. The controls inside them are registered separately.
    const auto none = Presets::none();
    // The two oscillators use the same panel types in arrays; index 0 is OSC 1 and index 1 is OSC
    // 2. The ids count from 1, as the names do.
    registerVisibleLayoutTarget ("editor.osc1.tuning", "OSC 1 Tuning Panel", &oscTuningPanels[0], none);
    registerVisibleLayoutTarget ("editor.osc2.tuning", "OSC 2 Tuning Panel", &oscTuningPanels[1], none);
    registerVisibleLayoutTarget ("editor.osc1.waves", "OSC 1 Waves Panel", &oscWavesPanels[0], none);
    registerVisibleLayoutTarget ("editor.osc2.waves", "OSC 2 Waves Panel", &oscWavesPanels[1], none);
    registerVisibleLayoutTarget ("editor.osc1.envPitch", "OSC 1 Env Pitch Panel", &oscEnvPitchPanels[0], none);
    registerVisibleLayoutTarget ("editor.osc2.envPitch", "OSC 2 Env Pitch Panel", &oscEnvPitchPanels[1], none);
    // OSC 1's picture only: OSC 2's takes an automatic id inside its panel.
    registerVisibleLayoutTarget ("editor.osc.squareDisplay", "OSC Square Wave Display", &oscWavesPanels[0].squareWaveDisplay, none);
    // Headers and the panels below them are separate targets, so moving one of them leaves the
    // other where it is.
    registerVisibleLayoutTarget ("editor.osc.modHeader", "OSC Modulation Header", &nzextModulationHeader, Presets::sectionHeader());
    registerVisibleLayoutTarget ("editor.osc.modulation", "OSC Modulation Panel", &noiseExtModPanel, none);
    registerVisibleLayoutTarget ("editor.osc.fmHeader", "OSC 2 TO OSC 1 FM Header", &osc2ToOsc1FmHeader, Presets::sectionHeader());
    registerVisibleLayoutTarget ("editor.osc.fm", "OSC 2 TO OSC 1 FM Panel", &osc2ToOsc1FmPanel, none);
    registerVisibleLayoutTarget ("editor.osc.syncHeader", "Sync Header", &oscSyncHeader, Presets::sectionHeader());
    registerVisibleLayoutTarget ("editor.osc.sync", "Sync Panel", &modsPanel, none);

    // Ids count from 1 while the array counts from 0: the first tab is "editor.lfo.tab.1".
    for (size_t i = 0; i < lfoTabButtons.size(); ++i)
        registerVisibleLayoutTarget ("editor.lfo.tab." + juce::String (i + 1), "LFO Tab " + juce::String (i + 1), &lfoTabButtons[i],
                                     Presets::textButton());

    registerVisibleLayoutTarget ("editor.lfo.wave", "LFO Wave Panel", &lfoWavePanel, none);
    // This button lives inside the wave panel and is fetched through an accessor, which gives it a
    // fixed id of its own instead of a generated one.
    registerVisibleLayoutTarget ("editor.lfo.wave.userPresets", "Wave Type User Presets Button", &lfoWavePanel.getUserPresetsButton(),
                                 Presets::imageButton());
    registerVisibleLayoutTarget ("editor.lfo.trigger", "LFO Trigger Panel", &lfoTriggerPanel, none);
    registerVisibleLayoutTarget ("editor.lfo.sync", "LFO Sync Panel", &lfoSyncPanel, none);
    registerVisibleLayoutTarget ("editor.lfo.sampleHold", "Sample/Hold Panel", &sampleHoldPanel, none);

    for (size_t i = 0; i < envelopeTabButtons.size(); ++i)
    {
        // The tab and the presets button of one envelope share this number. Both arrays are read
        // with the same index, so envelopePresetButtons needs an entry for each envelope tab.
        const auto n = juce::String (i + 1);
        registerVisibleLayoutTarget ("editor.envelope.tab." + n, "Envelope Tab " + n, &envelopeTabButtons[i], Presets::textButton());
        registerVisibleLayoutTarget ("editor.envelope.userPresets." + n, "ENV " + n + " User Presets Button", &envelopePresetButtons[i],
                                     Presets::imageButton());
    }

    registerVisibleLayoutTarget ("editor.envelope.panel", "Envelope Panel", &envelopePanel, none);
    // There is one such button for the whole panel, so its id carries no envelope number.
    registerVisibleLayoutTarget ("editor.envelope.dynamics.userPresets", "Dynamics User Presets Button",
                                 &envelopePanel.getUserPresetsButton(), Presets::imageButton());

    // The names are matched to sectionPresetButtons by position. The loop runs over the buttons,
    // so there must be at least as many names as buttons, and both must be put in the same order.
    // The ids use only the number, so changing a name does not affect saved layouts, while
    // reordering the buttons does.
    static constexpr const char* sectionNames[] { "Pre-Filter Mix", "Filter 2", "Post Filter Mix", "Sample & Hold",
                                                  "Arpeggiator Settings", "Pitch & Mod Wheel", "Portamento" };

    for (size_t i = 0; i < sectionPresetButtons.size(); ++i)
        registerVisibleLayoutTarget ("editor.section.userPresets." + juce::String (i + 1),
                                     juce::String (sectionNames[i]) + " User Presets Button", &sectionPresetButtons[i],
                                     Presets::imageButton());
}

void MainComponent::registerFiltersTargets()
{
    // Only the three headers are tied to the Filters tab. The rows and switches below are tried on
    // every page and rely on the visible gate.
    if (selectedPageTabIndex == filtersTab)
    {
        registerVisibleLayoutTarget ("editor.filters.filter1.header", "Filter 1 Header", &filter1Header, Presets::sectionHeader());
        registerVisibleLayoutTarget ("editor.filters.filter2.header", "Filter 2 Header", &filter2Header, Presets::sectionHeader());
        registerVisibleLayoutTarget ("editor.filters.postMix.header", "Post Filter Mix Header", &postFilterMixHeader,
                                     Presets::sectionHeader());
    }

    // The first row gives "editor.filters.mod.1" with the endings .button, .label and .led, and
    // the others follow by number.
    for (size_t k = 0; k < filterModRows.size(); ++k)
    {
        const auto id = "editor.filters.mod." + juce::String (k + 1);
        const auto name = "Filter MOD " + juce::String (k + 1);
        registerButtonLabelLedTargets (id, name, &filterModRows[k].button, &filterModRows[k].caption, &filterModRows[k].led);
    }

    // The three switches below are laid out with the caption first, so they use the label, button
    // and LED helper, unlike the MOD rows above.
    registerLabelButtonLedTargets ("editor.filters.feedback", "Filter Feedback", &filterFeedbackSwitch.caption,
                                   &filterFeedbackSwitch.button, &filterFeedbackSwitch.led);
    registerLabelButtonLedTargets ("editor.filters.bypass", "Filter Bypass", &filterBypassSwitch.caption, &filterBypassSwitch.button,
                                   &filterBypassSwitch.led);
    registerLabelButtonLedTargets ("editor.filters.bpInvert", "BP Invert", &bpInvertSwitch.caption, &bpInvertSwitch.button,
                                   &bpInvertSwitch.led);
    // A menu and its caption are two targets, which allows the caption to be moved to another side
    // of the box.
    registerVisibleLayoutTarget ("editor.filters.filter2Input.label", "Filter 2 Input Label", &filter2InputCaption, Presets::label());
    registerVisibleLayoutTarget ("editor.filters.filter2Input.box", "Filter 2 Input Menu", &filter2InputSelector, Presets::none());
    registerVisibleLayoutTarget ("editor.filters.noiseExtSource.label", "Noise/Ext Source Label", &noiseExtSourceCaption,
                                 Presets::label());
    registerVisibleLayoutTarget ("editor.filters.noiseExtSource.box", "Noise/Ext Source Menu", &noiseExtSourceSelector,
                                 Presets::none());
}

void MainComponent::registerEffectsTargets()
{
    // Called only when the Effects tab is selected. The ids here name the voice, distortion and
    // routing sections and are the same for every digital effect; just some of the grid ids below
    // change with it.
    registerVisibleLayoutTarget ("editor.effects.voice.header", "Voice Mix Header", &voiceMixHeader, Presets::sectionHeader());
    registerVisibleLayoutTarget ("editor.effects.voice.output.label", "Voice Output Label", &voiceOutCaption, Presets::label());
    registerVisibleLayoutTarget ("editor.effects.voice.output.button", "Voice Output Button", &voiceOutButton, Presets::imageButton());
    registerLedTarget ("editor.effects.voice.output.led", "Voice Output LED", &voiceOutLed);
    // percentPairs holds the knob groups of several sections, and the named index picks the right
    // one. A wrong index would attach the stored position to another section's knob without any
    // error.
    registerLabelKnobSliderValueTargets ("editor.effects.voice.level", "Voice Level", percentPairs[voiceMixLevelPair]);
    registerLabelKnobSliderValueTargets ("editor.effects.voice.pan", "Voice Pan", percentPairs[voiceMixPanPair]);
    // effectsModButtons is shared by three sections: entry 0 is the voice mix, 1 the distortion
    // and 2 the digital effects.
    registerButtonLabelLedTargets ("editor.effects.voice.mod", "Voice MOD", &effectsModButtons[0].button, &effectsModButtons[0].caption,
                                   &effectsModButtons[0].led);
    registerVisibleLayoutTarget ("editor.effects.voice.programOutput.button", "Voice Program Output Button", &voiceMixRouteButton,
                                 Presets::imageButton());
    registerVisibleLayoutTarget ("editor.effects.voice.programOutput.label", "Voice Program Output Label", &voiceMixRouteCaption,
                                 Presets::label());

    // Three outputs, each with a caption and an LED taken from two arrays by the same index. The
    // first pair ends in "1.label" and "1.led".
    for (size_t k = 0; k < 3; ++k)
    {
        const auto n = juce::String (k + 1);
        registerVisibleLayoutTarget ("editor.effects.voice.programOutput." + n + ".label", "Voice Program Output " + n + " Label",
                                     &voiceMixRouteLabels[k], Presets::label());
        registerLedTarget ("editor.effects.voice.programOutput." + n + ".led", "Voice Program Output " + n + " LED",
                           &voiceMixRouteLeds[k]);
    }

    registerVisibleLayoutTarget ("editor.effects.distortion.header", "Analog Distortion Header", &analogDistortionHeader,
                                 Presets::sectionHeader());
    registerLabelKnobSliderValueTargets ("editor.effects.distortion.send", "Distortion Send", percentPairs[distortionSendPair]);
    registerLabelKnobSliderValueTargets ("editor.effects.distortion.output", "Distortion Output", percentPairs[distortionOutputPair]);
    registerVisibleLayoutTarget ("editor.effects.distortion.type.label", "Distortion Type Label", &distortionTypeCaption,
                                 Presets::label());
    registerVisibleLayoutTarget ("editor.effects.distortion.type.dropdown", "Distortion Type Dropdown", &distortionTypeSelector,
                                 Presets::none());
    registerButtonLabelLedTargets ("editor.effects.distortion.mod", "Distortion MOD", &effectsModButtons[1].button,
                                   &effectsModButtons[1].caption, &effectsModButtons[1].led);
    registerVisibleLayoutTarget ("editor.effects.distortion.route.button", "Distortion Route Button", &distortionRouteButton,
                                 Presets::imageButton());
    registerVisibleLayoutTarget ("editor.effects.distortion.route.label", "Distortion Route Label", &distortionRouteCaption,
                                 Presets::label());

    // Same scheme as the voice outputs, under the distortion route ids.
    for (size_t k = 0; k < 3; ++k)
    {
        const auto n = juce::String (k + 1);
        registerVisibleLayoutTarget ("editor.effects.distortion.route." + n + ".label", "Distortion Route " + n + " Label",
                                     &distortionOutputLabels[k], Presets::label());
        registerLedTarget ("editor.effects.distortion.route." + n + ".led", "Distortion Route " + n + " LED", &distortionOutputLeds[k]);
    }

    // The header and the two drawings are separate targets, so the analog and the digital picture
    // can be placed independently.
    registerVisibleLayoutTarget ("editor.effects.routing.header", "Effects Routing Header", &routingHeader, Presets::sectionHeader());
    registerVisibleLayoutTarget ("editor.effects.routing.analog", "Analog Effects Routing Display", &analogEffectsDisplay,
                                 Presets::none());
    registerVisibleLayoutTarget ("editor.effects.routing.digital", "Digital Effects Routing Display", &digitalEffectsDisplay,
                                 Presets::none());

    registerDigitalEffectGridTargets();
}

void MainComponent::registerDigitalEffectGridTargets()
{
    // The key ties the header, the sliders and the cells together as one association, and it is
    // not scoped by effect. The rows pass it as an additional key next to their own.
    const juce::String gridKey ("effects.digital.grid"), gridName ("Digital FX Grid");

    registerVisibleLayoutTarget ("editor.effects.digital.grid.header", "Digital FX Grid Header", &digitalEffectsHeader,
                                 makeAssociatedLayoutTargetInfo ("Digital FX Grid", true, false, {}, true, true, gridKey, gridName,
                                                                 "Whole Digital FX parameter grid", {}));
    // The controls from here to the MOD LED choose the effect and do not belong to it, so their
    // ids are left unscoped and they stay in place when the effect changes.
    registerVisibleLayoutTarget ("editor.effects.digital.userPresets.button", "Effects User Presets Button", &effectsUserPresetsButton,
                                 Presets::imageButton());
    registerVisibleLayoutTarget ("editor.effects.digital.category.label", "Digital FX Category Label", &effectCategoryLabel,
                                 Presets::label());
    registerVisibleLayoutTarget ("editor.effects.digital.category.dropdown", "Digital FX Category Dropdown", &effectCategorySelector,
                                 Presets::dropdown());
    registerVisibleLayoutTarget ("editor.effects.digital.wedgePreset.label", "Digital FX Wedge Preset Label", &wedgePresetLabel,
                                 Presets::label());
    registerVisibleLayoutTarget ("editor.effects.digital.wedgePreset.dropdown", "Digital FX Wedge Preset Dropdown",
                                 &wedgePresetSelector, Presets::dropdown());
    registerVisibleLayoutTarget ("editor.effects.digital.effect.label", "Digital FX Effect Label", &effectLabel, Presets::label());
    registerVisibleLayoutTarget ("editor.effects.digital.effect.dropdown", "Digital FX Effect Dropdown", &effectSelector,
                                 Presets::dropdown());
    // The third MOD switch is registered part by part because it takes other presets than the
    // shared helper gives: a text button and a sized LED.
    registerVisibleLayoutTarget ("editor.effects.digital.mod.button", "Digital FX Mod Button", &effectsModButtons[2].button,
                                 Presets::textButton());
    registerVisibleLayoutTarget ("editor.effects.digital.mod.label", "Digital FX Mod Label", &effectsModButtons[2].caption,
                                 Presets::label());
    registerVisibleLayoutTarget ("editor.effects.digital.mod.led", "Digital FX Mod LED", &effectsModButtons[2].led, Presets::sizedLed());

    // The sliders are scoped like the cells: outside layout editing, each effect keeps its own
    // position for them.
    registerVisibleLayoutTarget (digitalEffectScopedLayoutId ("editor.effects.digital.config.send.slider"),
                                 "Digital FX Config Send Slider", &digitalFxSendSlider,
                                 makeAssociatedLayoutTargetInfo ("Digital FX Config Slider", false, true, "SIZE", false, false, gridKey,
                                                                 gridName, "Digital FX SEND horizontal slider", {}));
    registerVisibleLayoutTarget (digitalEffectScopedLayoutId ("editor.effects.digital.config.output.slider"),
                                 "Digital FX Config Output Slider", &digitalFxOutputSlider,
                                 makeAssociatedLayoutTargetInfo ("Digital FX Config Slider", false, true, "SIZE", false, false, gridKey,
                                                                 gridName, "Digital FX OUTPUT horizontal slider", {}));

    // The groups are built while the cells are registered. They collect ids and not components,
    // and an id is added even if its cell is hidden at the moment, so the size of a group does not
    // depend on the effect shown.
    std::vector<LayoutTargetId> allRows, rowLabels, allLabels, allKnobs, allValues;
    std::array<std::vector<LayoutTargetId>, 6> columns;

    for (size_t r = 0; r < 6; ++r)
    {
        const auto row = juce::String (r + 1);
        auto title = digitalEffectColumnTitles[r].getText().trim();

        if (title.isEmpty())
            title = r == 0 ? juce::String ("CONFIG") : "PARAM " + row;

        const auto rowName = "Digital FX " + title;
        // The row key names the group and the association and is the same for all effects. The
        // base below starts the ids of the cells, and those do pass through the effect scope.
        const auto rowKey = "effects.digital.row." + row;
        const auto rowBase = "editor.effects.digital.row." + row;
        std::vector<LayoutTargetId> rowMembers;

        // The scoped id is kept in a variable because the target and three lists below need
        // exactly the same text.
        const auto labelId = digitalEffectScopedLayoutId (rowBase + ".label");
        registerVisibleLayoutTarget (labelId, rowName + " Row Label", &digitalEffectColumnTitles[r],
                                     makeAssociatedLayoutTargetInfo ("Digital FX Row Label", true, false, {}, true, true, rowKey, rowName,
                                                                     "Digital FX row", { gridKey }));
        rowMembers.push_back (labelId);
        rowLabels.push_back (labelId);
        allLabels.push_back (labelId);

        for (size_t s = 0; s < 6; ++s)
        {
            const auto slot = juce::String (s + 1);
            const auto cellText = digitalEffectNameLabels[r][s].getText().trim();
            // A cell without a label of its own is named by its place. In row PARAM 2, an empty
            // third cell reads "Digital FX PARAM 2 Slot 3", while one labelled DEPTH reads
            // "Digital FX PARAM 2 DEPTH".
            const auto cellName = isEmptyEffectLabel (cellText) ? rowName + " Slot " + slot : rowName + " " + cellText;
            const auto detail = "Digital FX row " + row + ", slot " + slot;
            const auto cellBase = rowBase + ".slot." + slot;

            // The ids name row and slot and not the parameter shown there. Row 2, slot 3 gives
            // "editor.effects.digital.row.2.slot.3.knob", with the effect prefix in front when the
            // scope asks for it.
            const auto nameId = digitalEffectScopedLayoutId (cellBase + ".name");
            const auto knobId = digitalEffectScopedLayoutId (cellBase + ".knob");
            const auto valueId = digitalEffectScopedLayoutId (cellBase + ".value");

            registerVisibleLayoutTarget (nameId, cellName + " Label", &digitalEffectNameLabels[r][s],
                                         makeAssociatedLayoutTargetInfo ("Digital FX Parameter Label", true, false, {}, true, true, rowKey,
                                                                         rowName, detail, { gridKey }));
            registerVisibleLayoutTarget (knobId, cellName + " Knob", &digitalEffectKnobs[r][s],
                                         makeAssociatedLayoutTargetInfo ("Digital FX Parameter Knob", false, true, "SIZE", false, false,
                                                                         rowKey, rowName, detail, { gridKey }));
            registerVisibleLayoutTarget (valueId, cellName + " Value", &digitalEffectValueBoxes[r][s],
                                         makeAssociatedLayoutTargetInfo ("Digital FX Value Box", true, false, {}, false, true, rowKey,
                                                                         rowName, detail, { gridKey }));

            // Each cell adds its three parts to its row and to its column. With the title a row
            // has 1 + 6 * 3 = 19 members, and a column has 6 * 3 = 18, since titles belong to no
            // column.
            for (const auto& id : { nameId, knobId, valueId })
            {
                rowMembers.push_back (id);
                columns[s].push_back (id);
            }

            allLabels.push_back (nameId);
            allKnobs.push_back (knobId);
            allValues.push_back (valueId);
        }

        // The group is registered under the same key that the members name in their association,
        // so the two must be changed together.
        layoutOverrideStore.registerBuiltinGroup (rowKey, rowName, rowMembers);
        allRows.insert (allRows.end(), rowMembers.begin(), rowMembers.end());
    }

    // Once all six rows are done, this group holds 6 * 19 = 114 ids. The groups overlap on
    // purpose: a knob is in its row, its column, the knobs group and this one.
    layoutOverrideStore.registerBuiltinGroup ("effects.digital.rows.all", "Digital FX All Rows", allRows);
    layoutOverrideStore.registerBuiltinGroup ("effects.digital.rowLabels", "Digital FX Row Labels", rowLabels);
    // Titles and cell names together make 6 + 36 = 42 ids, while the knobs and the value boxes
    // have 36 each.
    layoutOverrideStore.registerBuiltinGroup ("effects.digital.labels.all", "Digital FX All Labels", allLabels);
    layoutOverrideStore.registerBuiltinGroup ("effects.digital.knobs.all", "Digital FX All Knobs", allKnobs);
    layoutOverrideStore.registerBuiltinGroup ("effects.digital.values.all", "Digital FX All Value Boxes", allValues);

    for (size_t c = 0; c < columns.size(); ++c)
        layoutOverrideStore.registerBuiltinGroup ("effects.digital.column." + juce::String (c + 1),
                                                  "Digital FX Column " + juce::String (c + 1), columns[c]);
}

void MainComponent::registerPerformancePageTargets()
{
    // Called only when the Performance tab is selected. Each call below also adds its ids to the
    // page group, which is registered at the very end.
    registerPerformanceSectionHeader ("clock", "Clock", &clockHeader);
    registerPerformanceSectionHeader ("keyboard", "Keyboard Mode", &keyboardModeHeader);
    registerPerformanceSectionHeader ("arpeggiator", "Arpeggiator Settings", &arpeggiatorSettingsHeader);
    registerPerformanceSectionHeader ("arpTrigger", "Arpeggiator Trigger", &arpeggiatorTriggerHeader);
    registerPerformanceSectionHeader ("wheel", "Pitch Wheel & Mod Wheel Assign", &wheelAssignHeader);
    registerPerformanceSectionHeader ("portamento", "Portamento", &portamentoHeader);

    // The helpers turn an index into the matching array entry, so the table below reads as id,
    // name and index. The indexes are not checked here and must be valid for their array.
    const auto knob = [this] (const char* id, const char* name, int row)
    { registerPerformanceKnobTargets (id, name, performanceRows[static_cast<size_t> (row)]); };
    const auto choice = [this] (const char* id, const char* name, int combo)
    {
        // Taken by reference, because the address of the caption and the combo is what gets
        // registered; a copy would leave the store with a pointer to a dead object.
        auto& c = performanceCombos[static_cast<size_t> (combo)];
        registerPerformanceChoiceTargets (id, name, &c.caption, &c.combo);
    };
    const auto toggle = [this] (const char* id, const char* name, int index)
    {
        auto& t = performanceToggles[static_cast<size_t> (index)];
        registerPerformanceSwitchTargets (id, name, &t.button, &t.caption, &t.led);
    };
    const auto curve = [this] (const char* id, const char* name, int index)
    {
        auto& c = performanceCurves[static_cast<size_t> (index)];
        registerPerformanceCurveTargets (id, name, &c.caption, &c.display);
    };

    // The part before the dot is the section and the part after it the control. These texts become
    // stored ids, so a spelling change would detach the positions saved for that control.
    knob ("clock.tempo", "Tempo", tempoRow);
    choice ("clock.start", "Clock Start", clockStartCombo);
    choice ("clock.modVox", "Clock Mod Vox", clockModVoxCombo);
    toggle ("clock.mod", "Clock Mod", clockModToggle);

    knob ("keyboard.detune", "Detune", detuneRow);
    knob ("keyboard.unisonX", "Unison X", unisonRow);
    knob ("keyboard.monovox", "Monovox", monovoxRow);
    knob ("keyboard.transpose", "Transpose", transposeRow);
    choice ("keyboard.polyphony", "Keyboard Polyphony", polyphonyCombo);
    choice ("keyboard.assign", "Keyboard Assign", assignCombo);

    knob ("portamento.time", "Portamento Time", portamentoTimeRow);
    knob ("portamento.offset", "Portamento Offset", portamentoOffsetRow);
    // The lower time and offset knobs share their display names with the two above and differ in
    // their ids, so look for the id and not the name when tracing a saved position.
    knob ("portamento.lowerTime", "Portamento Time", lowerPortamentoTimeRow);
    knob ("portamento.lowerOffset", "Portamento Offset", lowerPortamentoOffsetRow);
    toggle ("portamento.enable", "Portamento Enable", portamentoEnableToggle);
    toggle ("portamento.mod", "Portamento Mod", portamentoModToggle);
    // Choices are registered as a label and a dropdown, switches as a button, a label and an LED.
    // Turning a control from one kind into the other therefore changes the endings of its ids as
    // well.
    choice ("portamento.oscEnable", "Portamento Osc Enable", portamentoOscEnableCombo);
    choice ("portamento.filterEnable", "Portamento Filter Enable", portamentoFilterEnableCombo);
    choice ("portamento.mode", "Portamento Mode", portamentoModeCombo);
    choice ("portamento.speed", "Portamento Speed", portamentoSpeedCombo);
    choice ("portamento.keyboard", "Portamento Keyboard", portamentoKeyboardCombo);
    curve ("portamento.curve", "Portamento Curve", portamentoCurve);

    knob ("wheel.topRange", "Wheel Top Range", topRangeRow);
    knob ("wheel.bottomRange", "Wheel Bottom Range", bottomRangeRow);
    knob ("wheel.scale", "Wheel Scale", wheelScaleRow);
    // A curve is a caption and a drawing, and the drawing takes the curve display preset.
    curve ("wheel.topCurve", "Wheel Top Curve", wheelTopCurve);
    curve ("wheel.bottomCurve", "Wheel Bottom Curve", wheelBottomCurve);
    curve ("wheel.modCurve", "Mod Wheel Curve", modWheelCurve);
    toggle ("wheel.osc1", "Wheel Osc 1", pitchWheelOsc1Toggle);
    toggle ("wheel.osc2", "Wheel Osc 2", pitchWheelOsc2Toggle);

    knob ("arp.localBpm", "Arp Local BPM", arpLocalBpmRow);
    knob ("arp.length", "Arp Length", arpLengthRow);
    knob ("arp.octave", "Arp Octave", arpOctaveRow);
    knob ("arp.progressor", "Arp Progressor", arpProgressorRow);
    knob ("arp.progMin", "Arp Prog. Min", arpProgMinRow);
    knob ("arp.progMax", "Arp Prog. Max", arpProgMaxRow);
    choice ("arp.type", "Arp Type", arpTypeCombo);
    choice ("arp.sync", "Arp Sync Source", arpSyncSourceCombo);
    choice ("arp.step", "Arp Step Size", arpStepSizeCombo);
    toggle ("arp.chord", "Arp Chord", arpChordToggle);
    toggle ("arp.center", "Arp Center", arpCenterToggle);
    toggle ("arp.latch", "Arp Latch", arpLatchToggle);
    toggle ("arp.run", "Arp Run", arpRunToggle);
    toggle ("arp.mod", "Arp Mod", arpModToggle);
    toggle ("arp.trigger", "Arp Trigger", arpTriggerToggle);

    // The panel and the CROUTES button have no parts, so they are registered directly and get no
    // ending for a part.
    registerPerformanceTarget ("arpTrigger.panel", "Arpeggiator Trigger Panel", &arpeggiatorTriggerPanel, Presets::panel());
    registerPerformanceTarget ("croutes.button", "CROUTES Button", &croutesButton, Presets::textButton());

    // This has to stay the last step: the group takes the ids gathered so far, and a control
    // registered after it would be missing until the group is built again.
    layoutOverrideStore.registerBuiltinGroup ("editor.performance.page", "Performance Page Controls", performanceLayoutIds);
}

void MainComponent::registerBottomBarTargets()
{
    // One list for each of the four groups. They are filled by the calls below and handed to the
    // store at the end.
    std::vector<LayoutTargetId> bank, group, number, browser;

    const auto add = [this] (std::vector<LayoutTargetId>* members, const juce::String& id, const juce::String& name,
                             juce::Component* component, const LayoutTargetInfo& info)
    {
        // No visible gate is used here, so hidden bottom bar controls are registered too and the
        // groups stay complete.
        const auto registered = registerLayoutTargetReturningId (id, name, component, info);

        // A null list means that the control is registered but belongs to no group.
        if (members != nullptr)
            members->push_back (registered);
    };

    // The group is chosen control by control and does not follow the order of the calls: the
    // program number display goes to the number group although browser controls stand on both
    // sides of it.
    add (&browser, "bottom.programSelection", "Program Browser Button", &programSelectionButton, Presets::textButton());
    add (&browser, "bottom.mixSettings", "Mix Settings Button", &mixSettingsButton, Presets::textButton());
    add (&browser, "bottom.sequencer", "Sequencer Button", &sequencerButton, Presets::textButton());
    add (&browser, "bottom.tracking", "Tracking Button", &trackingButton, Presets::textButton());
    add (&browser, "bottom.clearKnobs", "Clear Knobs Button", &clearKnobsButton, Presets::textButton());
    add (&number, "bottom.programNumber", "Program Number Display", &programNumberDisplay, Presets::displayLabel());
    add (&browser, "bottom.patchName", "Patch Name Display", &currentProgramDisplay, Presets::textDisplay());
    add (&bank, "bottom.bankName", "Bank Name Display", &programSelectorBankLabel, Presets::displayLabel());
    add (&bank, "bottom.bankLabel", "Bank Label", &bankBadge, makeLayoutTextLabelInfo());
    add (&bank, "bottom.bankLeft", "Bank Left Button", &bankStepDownButton, Presets::textButton());
    add (&bank, "bottom.bankRight", "Bank Right Button", &bankStepUpButton, Presets::textButton());
    add (&browser, "bottom.programLed", "Program LED", &programBankLed, Presets::sizedLed());
    add (&browser, "bottom.programLedLabel", "Program LED Label", &programBankLedLabel, Presets::label());
    // The MIX LED and its label are the two controls outside the groups, so moving the program
    // browser leaves them in place.
    add (nullptr, "bottom.mixLed", "Mix LED", &mixBankLed, Presets::sizedLed());
    add (nullptr, "bottom.mixLedLabel", "Mix LED Label", &mixBankLedLabel, Presets::label());
    add (&browser, "bottom.programUp", "Program Up Button", &programUpButton, Presets::textButton());
    add (&browser, "bottom.programDown", "Program Down Button", &programDownButton, Presets::textButton());
    add (&group, "bottom.programGroup.label", "Program Group Label", &programGroupBadge, Presets::label());

    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        // The name shows the tens that the button stands for, while the id counts from 1: index 0
        // is "00" with the id ending 1, and index 3 is "30" with the ending 4.
        const auto g = i == 0 ? juce::String ("00") : juce::String (static_cast<int> (i) * 10);
        add (&group, "bottom.programGroup.button." + juce::String (i + 1), "Program Group " + g + " Button", &programGroupButtons[i],
             Presets::keypadButton());
        add (&group, "bottom.programGroup.value." + juce::String (i + 1), "Program Group " + g + " Value", &programGroupLabels[i],
             Presets::label());
    }

    add (&number, "bottom.programNumber.label", "Program Number Label", &programNumberBadge, makeLayoutTextLabelInfo());
    add (&number, "bottom.programNumber.entryLabel", "Program Number Entry Label", &numberEntryBadge, Presets::label());

    for (size_t d = 0; d < programNumberButtons.size(); ++d)
    {
        // Here the id is the digit itself and counts from 0, unlike the program group above:
        // "bottom.programNumber.button.0" is the 0 key.
        const auto n = juce::String (d);
        add (&number, "bottom.programNumber.button." + n, "Program Number " + n + " Button", &programNumberButtons[d],
             Presets::keypadButton());
        add (&number, "bottom.programNumber.value." + n, "Program Number " + n + " Value", &programNumberLabels[d], Presets::label());
    }

    // The groups are registered last, when their lists are complete.
    layoutOverrideStore.registerBuiltinGroup ("bottom.bank", "Bottom Bank Controls", bank);
    layoutOverrideStore.registerBuiltinGroup ("bottom.programGroup", "Bottom Program Group", group);
    layoutOverrideStore.registerBuiltinGroup ("bottom.programNumber", "Bottom Program Number", number);
    layoutOverrideStore.registerBuiltinGroup ("bottom.programBrowser", "Bottom Program Browser", browser);
}

void MainComponent::registerSidebarPageTargets (int pageId, const juce::String& paneKey, const juce::String& paneName,
                                                const juce::String& pageText)
{
    // Relies on the sidebar page ids being consecutive, with these two as the first and the last.
    // A page added beyond the last one needs this limit changed as well as its own case below.
    if (pageId < sidebarParameterDetails || pageId > sidebarMidiControl)
        return;

    // registerSidebarTarget reads these three members, so they are set before the first call.
    // Clearing the ids keeps the controls of the upper pane out of the group for the lower one.
    sidebarPaneKey = paneKey;
    sidebarPaneName = paneName;
    sidebarPaneIds.clear();

    // Builds both ids and names and counts from 1: "morph.value." with index 0 gives
    // "morph.value.1".
    const auto numbered = [] (const char* prefix, size_t index) { return juce::String (prefix) + juce::String (index + 1); };

    switch (pageId)
    {
        case sidebarParameterDetails:
            registerSidebarTarget ("parameterDetails.display", "Parameter Details Display", &parameterDetailsDisplay,
                                   Presets::textDisplayPanel());
            break;

        case sidebarMonitor:
            // The controls exist once and are moved to the pane that shows their page. The pane
            // key added by registerSidebarTarget is what separates the two places in a layout
            // file.
            registerSidebarTarget ("monitor.midiInLed", "Monitor MIDI In LED", &midiInMonitorLed, Presets::sizedLed());
            registerSidebarTarget ("monitor.midiIn", "Monitor MIDI In Button", &midiInMonitorButton, Presets::panelButton());
            registerSidebarTarget ("monitor.midiOutLed", "Monitor MIDI Out LED", &midiOutMonitorLed, Presets::sizedLed());
            registerSidebarTarget ("monitor.midiOut", "Monitor MIDI Out Button", &midiOutMonitorButton, Presets::panelButton());
            registerSidebarTarget ("monitor.copy", "Monitor Copy Button", &copyLogButton, Presets::panelButton());
            registerSidebarTarget ("monitor.clear", "Monitor Clear Button", &clearLogButton, Presets::panelButton());
            registerSidebarTarget ("monitor.log", "Monitor Log Display", &statusLog, Presets::textDisplayPanel());
            break;

        case sidebarMorphKnob:
            // The morph page has one knob and three numbered families, each loop running over its
            // own array, so more slots or buttons are picked up without a change here.
            registerSidebarTarget ("morph.knob", "Morph Knob", &morphKnob, Presets::knob());

            for (size_t i = 0; i < morphEndpointLabels.size(); ++i)
                registerSidebarTarget (numbered ("morph.value.", i), numbered ("Morph Value ", i), &morphEndpointLabels[i],
                                       Presets::valueBox());

            for (size_t i = 0; i < morphSlotDisplays.size(); ++i)
                registerSidebarTarget (numbered ("morph.parameter.", i), numbered ("Morph Parameter ", i), &morphSlotDisplays[i],
                                       Presets::textDisplayPanel());

            for (size_t i = 0; i < morphModeButtons.size(); ++i)
                registerSidebarTarget (numbered ("morph.action.", i), numbered ("Morph Action ", i), &morphModeButtons[i],
                                       Presets::panelButton());
            break;

        case sidebarMacros:
            registerSidebarTarget ("macros.assignModeLed", "Macro Assign LED", &macroAssignLed, Presets::sizedLed());
            registerSidebarTarget ("macros.assignMode", "Macro Assign Button", &macroAssignModeButton, Presets::panelButton());
            // The id ends in "edit" although the button clears. Saved positions are found by this
            // id, so a new spelling would leave them behind.
            registerSidebarTarget ("macros.edit", "Macro Clear Button", &macroClearButton, Presets::panelButton());
            registerSidebarTarget ("macros.info", "Macro Info Display", &macroDisplay, Presets::textDisplayPanel());

            for (size_t i = 0; i < macroSliders.size(); ++i)
            {
                // The slider and the label of one macro share the number, so macroLabels must have
                // an entry for each slider.
                const auto n = juce::String (i + 1);
                registerSidebarTarget ("macros.control." + n, "Macro " + n + " Control", &macroSliders[i], Presets::knob());
                registerSidebarTarget ("macros.label." + n, "Macro " + n + " Label", &macroLabels[i], Presets::label());
            }
            break;

        case sidebarNotes:
            for (size_t i = 0; i < notesScopeButtons.size(); ++i)
                registerSidebarTarget (numbered ("notes.scope.", i), numbered ("Notes Scope ", i), &notesScopeButtons[i],
                                       Presets::panelButton());

            // The editor's info is written out here, as a text editor role that no other sidebar
            // control uses.
            registerSidebarTarget ("notes.editor", "Notes Editor", &notesEditor,
                                   makeLayoutTargetInfo ("Text Editor", true, false, {}, true, true));
            break;

        case sidebarParameterHelp:
            registerSidebarTarget ("parameterHelp.display", "Parameter Help Display", &helpTextDisplay, Presets::textDisplayPanel());
            registerSidebarTarget ("parameterHelp.expand", "Parameter Help Expand Button", &helpExpandButton, Presets::panelButton());
            break;

        case sidebarMidiControl:
        {
            // Shared by the controller captions of both arrangements below, so that they are
            // styled alike whichever one is shown.
            const auto fixedLabel = makeLayoutTargetInfo ("Label", true, false, {}, false, true);
            registerSidebarTarget ("midiControl.selected", "MIDI Control Selected Display", &midiControlAssignmentDisplay,
                                   Presets::textDisplayPanel());
            registerSidebarTarget ("midiControl.inputTypeLabel", "MIDI Control Input Type Label", &midiControlCaptions[0],
                                   Presets::label());
            registerSidebarTarget ("midiControl.inputType", "MIDI Control Input Type Box", &midiControlInputTypeList,
                                   Presets::dropdown());
            registerSidebarTarget ("midiControl.channelLabel", "MIDI Control Channel Label", &midiControlCaptions[1], Presets::label());
            registerSidebarTarget ("midiControl.channel", "MIDI Control Channel Box", &midiControlChannelList, Presets::dropdown());

            // With a second controller list on show, the page has another arrangement. The same
            // caption and box are therefore registered under .dual or .single ids, and each
            // arrangement keeps its own positions. The visible flag of the second list decides, so
            // it must be up to date before registration.
            if (midiControlControllerLsbList.isVisible())
            {
                registerSidebarTarget ("midiControl.controllerLabel.dual", "MIDI Control Controller Label (Dual)",
                                       &midiControlCaptions[2], fixedLabel);
                registerSidebarTarget ("midiControl.controller.dual", "MIDI Control Controller Box (Dual)", &midiControlControllerList,
                                       Presets::dropdown());
                registerSidebarTarget ("midiControl.secondaryLabel.dual", "MIDI Control Secondary Controller Label",
                                       &midiControlCaptions[3], fixedLabel);
                registerSidebarTarget ("midiControl.secondary.dual", "MIDI Control Secondary Controller Box",
                                       &midiControlControllerLsbList, Presets::dropdown());
            }
            else
            {
                // With one controller list there is no secondary pair, and captions[3] is not
                // registered at all.
                registerSidebarTarget ("midiControl.controllerLabel.single", "MIDI Control Controller Label (Single)",
                                       &midiControlCaptions[2], fixedLabel);
                registerSidebarTarget ("midiControl.controller.single", "MIDI Control Controller Box (Single)",
                                       &midiControlControllerList, Presets::dropdown());
            }

            registerSidebarTarget ("midiControl.display", "MIDI Control Display", &midiControlMappingDisplay, Presets::textDisplayPanel());
            registerSidebarTarget ("midiControl.learnLed", "MIDI Control Learn LED", &midiLearnLed, Presets::sizedLed());
            registerSidebarTarget ("midiControl.learn", "MIDI Control Learn Button", &midiLearnButton, Presets::panelButton());
            registerSidebarTarget ("midiControl.clear", "MIDI Control Clear Button", &midiControlClearButton, Presets::panelButton());
            break;
        }

        default:
            break;
    }

    // The page id is part of the group key, so each page has its own group in each pane. If no
    // control passed the gate, no group is made.
    if (! sidebarPaneIds.empty())
        layoutOverrideStore.registerBuiltinGroup ("sidebar." + paneKey + "." + juce::String (pageId), paneName + " " + pageText,
                                                  sidebarPaneIds);
}

void MainComponent::registerPopupItemTargets()
{
    // The widgets of the settings pages, the help popup and the Program Selection panel are
    // children of the editor itself; the gate registers only those shown.
    struct Item
    {
        // Key and name are only the endings; the prefixes come from the call. The component may be
        // null, as a caption lookup can fail, and the gate then skips the entry.
        const char* key;
        const char* name;
        juce::Component* component;
    };

    // The tables go in with no info, so the style options are worked out from each component.
    // Controls that need a fixed info are registered by separate calls.
    const auto registerItems = [this] (const juce::String& idPrefix, const juce::String& namePrefix, std::initializer_list<Item> items)
    {
        for (const auto& item : items)
            registerPopupChildTarget (idPrefix + item.key, namePrefix + item.name, item.component, std::nullopt);
    };

    const auto registerNumbered = [this] (const juce::String& idPrefix, const juce::String& namePrefix, auto& components,
                                          std::optional<LayoutTargetInfo> info)
    {
        // Works on any array type that has size() and an index, and hands the same info to each
        // element. Numbers start at 1, and hidden elements leave a gap, so a number stays with its
        // element.
        for (size_t i = 0; i < components.size(); ++i)
            registerPopupChildTarget (idPrefix + juce::String (i + 1), namePrefix + juce::String (i + 1), &components[i], info);
    };

    // The prefix and the key form the id, so the first entry becomes "popup.topBar.a6.syncHeader".
    // Entries of settings pages that are not open fail the gate, which is why all pages can be
    // listed without asking which one is shown.
    registerItems ("popup.topBar.a6.", "A6 Settings ",
                   { { "syncHeader", "Sync Header", &syncSettingsHeading },
                     { "engineHeader", "Engine Header", &engineSettingsHeading },
                     { "globalHeader", "Global Header", &globalSettingsHeading },
                     { "globalPanelInfo", "Global Panel Info", &a6PanelSetupDisplay },
                     { "globalMidiInfo", "Global MIDI Info", &a6MidiSetupDisplay },
                     { "hoverInfo", "Hover Info", &a6SettingsHelpDisplay },
                     { "programSync", "Program Sync Button", &programSyncButton },
                     { "bankSync", "Bank Sync Button", &bankSyncButton },
                     { "systemSync", "System Sync Button", &systemSyncButton },
                     { "oscEngineLabel", "OSC Engine Label", &oscEngineCaption },
                     { "oscEngine", "OSC Engine Box", &oscEngineList },
                     { "filterEngineLabel", "Filter Engine Label", &filterEngineCaption },
                     { "filterEngine", "Filter Engine Box", &filterEngineList } });

    // The captions are chosen by index, so the entries below must follow the order in which the
    // captions array is filled. A shift would store a position under the name of another caption.
    auto& midiCaptions = midiSettingsCaptions;
    registerItems ("popup.topBar.midi.", "MIDI Settings ",
                   { { "connectionBanner", "Connection Banner", &midiConnectionHeading },
                     { "behaviorBanner", "Behavior Banner", &midiBehaviorHeading },
                     { "hoverInfo", "Hover Info", &midiSettingsHelpDisplay },
                     { "inputLabel", "Input Label", &midiCaptions[0] },
                     { "input", "Input Box", &a6InputDeviceList },
                     { "inputChannelLabel", "Input Channel Label", &midiCaptions[1] },
                     { "inputChannel", "Input Channel Box", &a6InputChannelList },
                     { "outputLabel", "Output Label", &midiCaptions[2] },
                     { "output", "Output Box", &a6OutputDeviceList },
                     { "outputChannelLabel", "Output Channel Label", &midiCaptions[3] },
                     { "outputChannel", "Output Channel Box", &a6OutputChannelList },
                     { "controllerInputLabel", "Controller Input Label", &midiCaptions[4] },
                     { "controllerInput", "Controller Input Box", &controllerInputDeviceList },
                     { "controllerChannelLabel", "Controller Channel Label", &midiCaptions[5] },
                     { "controllerChannel", "Controller Channel Box", &controllerChannelList },
                     { "controllerModeLabel", "Controller Mode Label", &midiCaptions[6] },
                     { "controllerMode", "Controller Mode Box", &controllerDecodeModeList },
                     { "scan", "Scan Button", &scanMidiDevicesButton },
                     { "openInput", "Open Input Button", &openA6InputButton },
                     { "openOutput", "Open Output Button", &openA6OutputButton },
                     { "openControllerInput", "Open Controller Input Button", &openControllerInputButton },
                     { "followIncoming", "Follow Incoming Toggle", &followIncomingToggle },
                     { "sendImmediately", "Send Immediately Toggle", &sendImmediately },
                     { "sendAll", "Send All Button", &sendShownValuesButton } });

    // The captions stand in the order of programSettingsControl.
    const auto caption = [this] (const juce::Component& control) -> juce::Component*
    {
        // Finds the caption by comparing addresses, so the table below does not depend on the
        // order of the controls. A control that is not in that sequence yields null, and its label
        // entry is then skipped.
        for (int i = 0; i < programSettingsControlCount; ++i)
            if (programSettingsControl (i) == &control)
                return &programSettingsCaptions[static_cast<size_t> (i)];

        return nullptr;
    };

    registerItems ("popup.topBar.program.", "Program Settings ",
                   { { "defaultsBanner", "Defaults Banner", &defaultsHeading },
                     { "lookAndFeelBanner", "Look And Feel Banner", &lookAndFeelHeading },
                     { "hoverInfo", "Hover Info", &programSettingsHelpDisplay },
                     { "oscSquareWidthFixLabel", "SQR Width Fix Label", caption (squareWidthFixList) },
                     { "oscSquareWidthFix", "SQR Width Fix Box", &squareWidthFixList },
                     { "envelopeTimeLabel", "Envelope Time Label", caption (envelopeTimeResponseList) },
                     { "envelopeTime", "Envelope Time Box", &envelopeTimeResponseList },
                     { "defaultPageLabel", "Default Page Label", caption (defaultPageList) },
                     { "defaultPage", "Default Page Box", &defaultPageList },
                     { "defaultSidebarTopLabel", "Default Sidebar Top Label", caption (defaultSidebarTopList) },
                     { "defaultSidebarTop", "Default Sidebar Top Box", &defaultSidebarTopList },
                     { "defaultSidebarBottomLabel", "Default Sidebar Bottom Label", caption (defaultSidebarBottomList) },
                     { "defaultSidebarBottom", "Default Sidebar Bottom Box", &defaultSidebarBottomList },
                     { "digitalFxVisibilityLabel", "Digital FX Visibility Label", caption (digitalEffectParameterVisibilityList) },
                     { "digitalFxVisibility", "Digital FX Visibility Box", &digitalEffectParameterVisibilityList },
                     { "layoutColorLabel", "Layout Color Label", caption (layoutColourList) },
                     { "layoutColor", "Layout Color Box", &layoutColourList },
                     { "defaultLedColorLabel", "Default LED Color Label", caption (defaultLedColourList) },
                     { "defaultLedColor", "Default LED Color Box", &defaultLedColourList },
                     { "fontLabel", "Font Label", caption (programFontList) },
                     { "font", "Font Box", &programFontList },
                     { "lcdColorLabel", "LCD Color Label", caption (lcdColourList) },
                     { "lcdColor", "LCD Color Box", &lcdColourList },
                     { "lcdScreenTypeLabel", "LCD Screen Type Label", caption (lcdScreenTypeList) },
                     { "lcdScreenType", "LCD Screen Type Box", &lcdScreenTypeList },
                     { "dropdownMenuColorLabel", "Dropdown Menu Color Label", caption (dropdownColourList) },
                     { "dropdownMenuColor", "Dropdown Menu Color Box", &dropdownColourList },
                     { "valueBoxColorLabel", "Value Box Color Label", caption (valueBoxColourList) },
                     { "valueBoxColor", "Value Box Color Box", &valueBoxColourList },
                     { "diagnosticModeLabel", "Diagnostic Mode Label", caption (diagnosticModeToggle) },
                     { "diagnosticMode", "Diagnostic Mode Button", &diagnosticModeToggle },
                     { "unsavedWarningsLabel", "Unsaved Warnings Label", caption (unsavedWarningsToggle) },
                     { "unsavedWarnings", "Unsaved Warnings Button", &unsavedWarningsToggle },
                     { "autoSaveToolsLabel", "Auto Save Tools Label", caption (autoSaveToolsToggle) },
                     { "autoSaveTools", "Auto Save Tools Button", &autoSaveToolsToggle },
                     { "resetWarnings", "Reset Warnings Button", &resetWarningsButton } });

    registerItems ("popup.topBar.librarian.", "Librarian ",
                   { { "info", "Info Screen", &librarianHelpDisplay }, { "header", "Header Banner", &orvaneFilesHeading } });
    // The sections and actions have no keys of their own and are known by number, so a new one
    // should go at the end of its array or the saved positions of those behind it shift.
    registerNumbered ("popup.topBar.librarian.section.", "Librarian Section Banner ", librarianSectionHeadings, std::nullopt);
    registerNumbered ("popup.topBar.librarian.action.", "Librarian Action Button ", storageActionButtons, std::nullopt);

    // The CAPTURE FX MAP button keeps the id older layout files know it by.
    registerItems ("popup.topBar.generation.", "Generation ",
                   { { "info", "Info Screen", &generationHelpDisplay },
                     { "createTagHashFile", "Create Tag Hash File Button", &createTagHashFileButton },
                     { "optionsLabel", "Options Label", &generationCaptions[0] },
                     { "analogDistortion", "Analog Distortion Button", &analogDistortionOptionButton },
                     { "digitalEffects", "Digital Effects Button", &digitalEffectsOptionButton },
                     { "voiceModeLabel", "Voice Mode Label", &generationCaptions[1] },
                     { "forceMono", "Force Mono Button", &forceMonoButton },
                     { "forcePoly", "Force Poly Button", &forcePolyButton },
                     { "rangeSafeLabel", "Range Safe Label", &generationCaptions[2] },
                     { "range", "Range Slider", &generationRangeSlider },
                     { "rangeExperimentalLabel", "Range Experimental Label", &generationCaptions[3] },
                     { "captureBassReference", "Capture Bass Reference Button", &tagReferenceButton },
                     { "captureFilterMap", "Capture Filter Map Button", &captureFilterMapButton },
                     { "captureProgramDumpVerification", "Capture Program Dump Verification Button", &captureFxMapButton },
                     { "feedbackTitle", "Feedback Title Label", &generationCaptions[4] },
                     { "feedbackSafe", "Feedback Safe Button", &generatorRatingButtons[0] },
                     { "feedbackExperimental", "Feedback Experimental Button", &generatorRatingButtons[1] },
                     { "feedbackBad", "Feedback Bad Button", &generatorRatingButtons[2] },
                     { "feedbackBadReason", "Feedback Bad Reason Label", &generationCaptions[5] },
                     { "feedbackNotBass", "Feedback Not Bass Button", &generatorRatingButtons[3] },
                     { "feedbackDoesNotPlay", "Feedback Does Not Play Button", &generatorRatingButtons[4] },
                     { "feedbackTooExperimental", "Feedback Too Experimental Button", &generatorRatingButtons[5] },
                     { "dumpStep", "Dump Step Label", &captureStatusLabel },
                     { "expectedParameter", "Expected Parameter Label", &captureInstructionLabel },
                     { "currentParameter", "Current Parameter Label", &captureDetailLabel },
                     { "progress", "Progress Bar", &fxMapProgressBar },
                     { "status", "Status Label", &generatorStatusLabel } });
    // The category buttons share the prefix of the table above, and the added "category." keeps
    // their numbers apart from its keys.
    registerNumbered ("popup.topBar.generation.category.", "Generation Category Button ", generatorCategoryButtons, std::nullopt);

    // The help popup is listed piece by piece. Its text display takes the dynamic text preset,
    // while the header and the close button use an info derived from the component.
    registerPopupChildTarget ("popup.parameterHelp.header", "Parameter Help Popup Header", &helpHeaderBanner, std::nullopt);
    registerPopupChildTarget ("popup.parameterHelp.display", "Parameter Help Popup Display", &helpDetailsDisplay,
                              Presets::dynamicText());
    registerPopupChildTarget ("popup.parameterHelp.close", "Parameter Help Popup Close Button", &helpCloseButton, std::nullopt);

    // The rest of the method is for the Program Selection panel alone. Anything placed below this
    // line is skipped while that panel is closed, so items of other popups belong above it.
    if (! programSelectionPanel.isVisible())
        return;

    // These two infos replace the derived ones for the panel's buttons and text fields. The list
    // buttons and the tag buttons then offer the same options, as do the three editors.
    const auto keypad = makeLayoutTargetInfo ("Button", true, true, "SIZE", false, false);
    const auto text = makeLayoutTargetInfo ("Text", true, false, {}, false, true);
    registerNumbered ("popup.programSelection.button.", "Program Selection Button ", programListButtons, keypad);
    registerItems ("popup.programSelection.", "Program Selection ",
                   { { "tagHeader", "Tags Header", &tagsHeader },
                     { "editTags", "Edit Tags Button", &tagModeButton },
                     { "editTagsLabel", "Edit Tags Label", &editTagsLabel },
                     { "editTagsLed", "Edit Tags LED", &tagEditLed } });
    // Registered outside the tables because it needs the text info, which a table entry cannot
    // carry; the same goes for the program name and bank name editors.
    registerPopupChildTarget ("popup.programSelection.tagName", "Program Selection Tag Name Editor", &tagNameEditor, text);
    registerItems ("popup.programSelection.", "Program Selection ",
                   { { "tagNameLabel", "Tag Name Label", &tagNameLabel },
                     { "clearAllTags", "Clear All Tags", &clearAllTagsBadge },
                     { "programNameLabel", "Program Name Label", &programNameLabel } });
    registerPopupChildTarget ("popup.programSelection.programName", "Program Selection Program Name Editor", &programNameEditor, text);
    registerPopupChildTarget ("popup.programSelection.bankNameLabel", "Program Selection Bank Name Label", &bankNameLabel, std::nullopt);
    registerPopupChildTarget ("popup.programSelection.bankName", "Program Selection Bank Name Editor", &bankNameEditor, text);
    registerNumbered ("popup.programSelection.tag.", "Program Selection Tag Button ", tagButtons, keypad);
}

//==================================================================================================
void MainComponent::applyButtonStyleOverrides()
{
    // Works on the targets that are registered now, so it has to run after registerLayoutTargets
    // for the buttons of a new page to get their styles.
    for (const auto& target : layoutOverrideStore.registeredTargets())
    {
        // The cast gives null both for targets that are not buttons and for a component that no
        // longer exists, and both are skipped.
        auto* button = dynamic_cast<juce::Button*> (target.component.getComponent());

        if (button == nullptr)
            continue;

        // Starting from the default and replacing it only when an override exists is what brings a
        // button back: once its override is removed, the next call finds the default here and
        // applies it again.
        auto style = target.info.defaultButtonStyle;

        // A stored style may hold other settings and no button style, so the optional inside it is
        // tested too before it is read.
        if (const auto stored = layoutOverrideStore.styleOverrideFor (target.id); stored.has_value() && stored->buttonStyle.has_value())
            style = *stored->buttonStyle;

        // Buttons already wearing their style keep their own colours.
        if (style.isNotEmpty() && style != buttonStyleOfComponent (*button))
            applyButtonStyle (*button, style);
    }
}
