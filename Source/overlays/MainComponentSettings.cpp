// Preferences, settings pages and sidebar panes.
#include "editor/MainComponent.h"

#include "overlays/Preferences.h"
#include "overlays/SidebarPageId.h"

#include <initializer_list>
#include <utility>

namespace
{
using ListItems = std::initializer_list<std::pair<const char*, int>>;

void addListItems (juce::ComboBox& list, ListItems items)
{
    for (const auto& [text, id] : items)
        list.addItem (text, id);
}

void addChannelItems (juce::ComboBox& list)
{
    list.addItem ("OMNI", Preferences::channelToListId (0));

    for (int channel = 1; channel <= Preferences::Limits::maxChannel; ++channel)
        list.addItem ("CH " + juce::String (channel), Preferences::channelToListId (channel));
}

void showToggleState (juce::Button& toggle, bool on)
{
    toggle.setToggleState (on, juce::dontSendNotification);
    toggle.setButtonText (on ? "ON" : "OFF");
}

const ListItems lcdColourItems { { "YELLOW", 1 }, { "BLUE", 2 }, { "BLACK", 3 } };

/** The preferences as the settings controls and flags hold them now. */
PreferenceValues currentPreferenceValues (const MainComponent& editor)
{
    PreferenceValues v;
    v.inputListenChannel = editor.inputListenChannel.load();
    v.outputSendChannel = editor.outputSendChannel.load();
    v.controllerListenChannel = editor.controllerListenChannel.load();
    v.controllerDecodeMode = editor.controllerDecodeModeList.getSelectedId();
    v.squareWidthCentre52 = editor.squareWidthCentre52;
    v.envelopeTimeResponsiveness = editor.envelopeTimeResponseList.getSelectedId();
    v.defaultPage = editor.defaultPageList.getSelectedId();
    v.diagnosticMode = editor.diagnosticMode;
    v.sidebarTop = editor.defaultSidebarTopList.getSelectedId();
    v.sidebarBottom = editor.defaultSidebarBottomList.getSelectedId();
    v.digitalEffectParameterVisibility = editor.digitalEffectParameterVisibilityList.getSelectedId();
    v.layoutColour = editor.layoutColourList.getSelectedId();
    v.defaultLedColour = editor.defaultLedColourList.getSelectedId();
    v.lcdColour = editor.lcdColourList.getSelectedId();
    v.lcdScreenType = editor.lcdScreenTypeList.getSelectedId();
    v.valueBoxColour = editor.valueBoxColourList.getSelectedId();
    v.dropdownColour = editor.dropdownColourList.getSelectedId();
    v.programFont = editor.programFontList.getSelectedId();
    v.unsavedWarningsEnabled = editor.unsavedWarningsEnabled;
    v.autoSaveTools = editor.autoSaveTools;
    return v;
}
} // namespace

void MainComponent::createSettingsFile()
{
    const auto location = Preferences::settingsFileLocation();

    if (location != juce::File())
        settingsFile = std::make_unique<juce::PropertiesFile> (location, Preferences::settingsFileOptions());
}

int MainComponent::getIntSetting (juce::StringRef key, int defaultValue) const
{
    return Preferences::readIntSetting (settingsFile.get(), key, defaultValue);
}

void MainComponent::saveSettings()
{
    if (settingsFile == nullptr)
        return;

    // A value equal to the stored one leaves the file untouched; each new one is written at once.
    for (const auto& [key, value] : Preferences::preferenceValuesToSave (currentPreferenceValues (*this)))
        settingsFile->setValue (key, value);

    settingsFile->saveIfNeeded();
}

void MainComponent::configureSettingsPages()
{
    // MIDI Settings
    for (auto* list : { &a6InputChannelList, &a6OutputChannelList, &controllerChannelList })
        addChannelItems (*list);

    addListItems (controllerDecodeModeList, { { "AUTO", 1 }, { "7-BIT CC", 2 }, { "14-BIT CC", 3 }, { "NRPN", 4 }, { "RPN", 5 } });

    a6InputChannelList.onChange = [this]
    {
        inputListenChannel.exchange (Preferences::listIdToChannel (a6InputChannelList.getSelectedId()));
        saveSettings();
    };
    a6OutputChannelList.onChange = [this]
    {
        outputSendChannel.exchange (Preferences::listIdToChannel (a6OutputChannelList.getSelectedId()));
        saveSettings();
    };
    controllerChannelList.onChange = [this]
    {
        controllerListenChannel.exchange (Preferences::listIdToChannel (controllerChannelList.getSelectedId()));
        saveSettings();
    };
    controllerDecodeModeList.onChange = [this]
    {
        controllerDecodeMode.exchange (juce::jlimit (1, Preferences::Limits::maxDecodeMode, controllerDecodeModeList.getSelectedId()));
        saveSettings();
    };

    // A6 Settings: per-Program engine choices, not settings; they always start on "Normal".
    addListItems (oscEngineList, { { "Normal", 1 }, { "Fast Pitch Changes", 2 }, { "Smooth Pitch Changes", 3 },
                                   { "Super Smooth PWM/LFO", 4 }, { "Ultra Fast Pitch Changes", 5 } });
    addListItems (filterEngineList, { { "Normal", 1 }, { "Fast Percussive", 2 }, { "Warm Pads - Dark Bass", 3 },
                                      { "Medium Percussive", 4 }, { "Ultra Percussive", 5 } });
    oscEngineList.setSelectedId (1, juce::dontSendNotification);
    filterEngineList.setSelectedId (1, juce::dontSendNotification);
    oscEngineList.setTooltip ("Select the per-Program oscillator Engine Optimizer.");
    filterEngineList.setTooltip ("Select the per-Program filter Engine Optimizer.");

    // Program Settings
    addListItems (squareWidthFixList, { { "50% (Normal)", 1 }, { "52% (Fixed)", 2 } });
    squareWidthFixList.setTooltip ("Choose the OSC 1/2 SQR WIDTH visual center, double-click target, and detent.");
    addListItems (envelopeTimeResponseList, { { "LINEAR", 1 }, { "LOGARITHMIC", 2 }, { "LOGARITHMIC+", 3 } });
    addListItems (defaultPageList, { { "PERFORMANCE", 6 }, { "LFOs", 1 }, { "OSCILLATORS", 2 },
                                     { "FILTERS", 3 }, { "ENVELOPES", 4 }, { "EFFECTS", 5 } });
    addListItems (digitalEffectParameterVisibilityList, { { "REMOVAL", 1 }, { "GREYED OUT", 2 } });
    addListItems (layoutColourList, { { "CLASSIC BLUE", 1 }, { "LIMITED RED", 2 }, { "HECK BLACK", 3 } });
    addListItems (defaultLedColourList, { { "GREEN", 1 }, { "ORANGE", 2 }, { "RED", 3 }, { "WHITE", 4 } });
    addListItems (lcdColourList, lcdColourItems);
    addListItems (lcdScreenTypeList, { { "FLAT", 1 }, { "REALISTIC", 2 } });
    addListItems (valueBoxColourList, lcdColourItems);
    addListItems (dropdownColourList, lcdColourItems);
    addListItems (programFontList, { { "A6 (ORIGINAL)", 1 }, { "A6 (NORMALIZED)", 2 }, { "COMPUTER FONT", 3 } });

    squareWidthFixList.onChange = [this] { onSquareWidthFixChanged(); };
    envelopeTimeResponseList.onChange = [this] { onEnvelopeTimeResponsivenessChanged(); };
    defaultPageList.onChange = [this] { saveSettings(); };
    defaultSidebarTopList.onChange = [this]
    {
        keepSidebarPagesDistinct (true);
        saveSettings();
    };
    defaultSidebarBottomList.onChange = [this]
    {
        keepSidebarPagesDistinct (false);
        saveSettings();
    };
    digitalEffectParameterVisibilityList.onChange = [this] { saveSettings(); };
    layoutColourList.onChange = [this] { onLayoutColourChanged(); };
    defaultLedColourList.onChange = [this] { onDefaultLedColourChanged(); };
    lcdColourList.onChange = [this]
    {
        saveSettings();
        applyLcdColourSettings();
    };
    lcdScreenTypeList.onChange = [this]
    {
        saveSettings();
        applyLcdColourSettings();
    };
    valueBoxColourList.onChange = [this]
    {
        saveSettings();
        applyValueBoxColourSetting();
    };
    dropdownColourList.onChange = [this]
    {
        saveSettings();
        applyDropdownColourSetting();
    };
    programFontList.onChange = [this]
    {
        saveSettings();
        applyFontSetting();
    };

    for (auto* toggle : { &diagnosticModeToggle, &unsavedWarningsToggle, &autoSaveToolsToggle })
        toggle->setClickingTogglesState (true);

    diagnosticModeToggle.onClick = [this] { onDiagnosticModeToggled(); };
    unsavedWarningsToggle.onClick = [this] { onUnsavedWarningsToggled(); };
    autoSaveToolsToggle.onClick = [this] { onAutoSaveToolsToggled(); };

    // The stored preferences, each shown without running its change handler.
    const auto* settings = settingsFile.get();
    const auto sidebarDefaultsPassDue = Preferences::isSidebarDefaultsPassDue (settings);
    const auto stored = Preferences::readStartupPreferences (settings);
    constexpr auto quietly = juce::dontSendNotification;

    inputListenChannel.store (stored.inputListenChannel);
    a6InputChannelList.setSelectedId (Preferences::channelToListId (stored.inputListenChannel), quietly);
    outputSendChannel.store (stored.outputSendChannel);
    a6OutputChannelList.setSelectedId (Preferences::channelToListId (stored.outputSendChannel), quietly);
    controllerListenChannel.store (stored.controllerListenChannel);
    controllerChannelList.setSelectedId (Preferences::channelToListId (stored.controllerListenChannel), quietly);
    controllerDecodeMode.store (stored.controllerDecodeMode);
    controllerDecodeModeList.setSelectedId (stored.controllerDecodeMode, quietly);

    squareWidthCentre52 = stored.squareWidthCentre52;
    squareWidthFixList.setSelectedId (squareWidthCentre52 ? 2 : 1, quietly);
    envelopeTimeResponseList.setSelectedId (stored.envelopeTimeResponsiveness, quietly);
    defaultPageList.setSelectedId (stored.defaultPage, quietly);

    diagnosticMode = stored.diagnosticMode;
    fillSidebarPageMenu (defaultSidebarTopList);
    fillSidebarPageMenu (defaultSidebarBottomList);
    defaultSidebarTopList.setSelectedId (stored.sidebarTop, quietly);
    defaultSidebarBottomList.setSelectedId (stored.sidebarBottom, quietly);

    digitalEffectParameterVisibilityList.setSelectedId (stored.digitalEffectParameterVisibility, quietly);
    layoutColourList.setSelectedId (stored.layoutColour, quietly);
    defaultLedColourList.setSelectedId (stored.defaultLedColour, quietly);
    lcdColourList.setSelectedId (stored.lcdColour, quietly);
    lcdScreenTypeList.setSelectedId (stored.lcdScreenType, quietly);
    valueBoxColourList.setSelectedId (stored.valueBoxColour, quietly);
    dropdownColourList.setSelectedId (stored.dropdownColour, quietly);
    programFontList.setSelectedId (stored.programFont, quietly);

    refreshDiagnosticModeToggle();
    unsavedWarningsEnabled = stored.unsavedWarningsEnabled;
    refreshUnsavedWarningsToggle();
    autoSaveTools = stored.autoSaveTools;
    refreshAutoSaveToolsToggle();

    // The one-time sidebar pass runs once every stored value has been taken over, so that
    // it writes the user's own UNSAVED WARNINGS and AUTO SAVE TOOLS choices back, not the
    // defaults. On a first start it creates the file with every key.
    if (sidebarDefaultsPassDue && settingsFile != nullptr)
    {
        settingsFile->setValue (PreferenceKeys::sidebarDefaultsApplied, 1);
        saveSettings();
    }

    selectedPageTabIndex = Preferences::defaultPageToTabIndex (defaultPageList.getSelectedId());
    currentPageGroup = Preferences::pageGroupForTab (selectedPageTabIndex);

    for (auto* list : { &a6InputChannelList, &a6OutputChannelList, &controllerChannelList, &controllerDecodeModeList,
                        &oscEngineList, &filterEngineList, &squareWidthFixList, &envelopeTimeResponseList,
                        &defaultPageList, &defaultSidebarTopList, &defaultSidebarBottomList,
                        &digitalEffectParameterVisibilityList, &layoutColourList, &defaultLedColourList,
                        &lcdColourList, &lcdScreenTypeList, &valueBoxColourList, &dropdownColourList, &programFontList })
        addChildComponent (*list);

    for (auto* toggle : { &diagnosticModeToggle, &unsavedWarningsToggle, &autoSaveToolsToggle })
        addChildComponent (*toggle);
}

int MainComponent::validSidebarPageOr (int page, int fallback) const
{
    return Preferences::validSidebarPageOr (page, fallback, diagnosticMode);
}

void MainComponent::fillSidebarPageMenu (juce::ComboBox& list)
{
    list.clear (juce::dontSendNotification);

    for (const auto& item : sidebarPageItems)
        if (Preferences::isAllowedSidebarPage (item.id, diagnosticMode))
            list.addItem (item.caption, item.id);
}

void MainComponent::keepSidebarPagesDistinct (bool keepTop)
{
    const auto pages = Preferences::keepSidebarPagesDistinct ({ defaultSidebarTopList.getSelectedId(),
                                                               defaultSidebarBottomList.getSelectedId() },
                                                             keepTop, diagnosticMode);
    defaultSidebarTopList.setSelectedId (pages.top, juce::dontSendNotification);
    defaultSidebarBottomList.setSelectedId (pages.bottom, juce::dontSendNotification);
}

void MainComponent::rebuildSidebarPageMenus()
{
    const auto top = defaultSidebarTopList.getSelectedId();
    const auto bottom = defaultSidebarBottomList.getSelectedId();

    fillSidebarPageMenu (defaultSidebarTopList);
    fillSidebarPageMenu (defaultSidebarBottomList);
    defaultSidebarTopList.setSelectedId (validSidebarPageOr (top, 1), juce::dontSendNotification);
    defaultSidebarBottomList.setSelectedId (validSidebarPageOr (bottom, 2), juce::dontSendNotification);
    keepSidebarPagesDistinct (true);

    validateSidebarPages();
}

void MainComponent::refreshDiagnosticModeToggle()
{
    showToggleState (diagnosticModeToggle, diagnosticMode);
    parameterDetailsDisplay.setDiagnosticLines (diagnosticMode);
}
void MainComponent::refreshUnsavedWarningsToggle() { showToggleState (unsavedWarningsToggle, unsavedWarningsEnabled); }
void MainComponent::refreshAutoSaveToolsToggle() { showToggleState (autoSaveToolsToggle, autoSaveTools); }

void MainComponent::onSquareWidthFixChanged()
{
    squareWidthCentre52 = squareWidthFixList.getSelectedId() == 2;
    saveSettings();
    appendMonitorLog ("OSC SQR WIDTH fix changed to " + squareWidthFixList.getText()
                      + "; received Program and MIDI values remain unchanged.\n");
}

void MainComponent::onEnvelopeTimeResponsivenessChanged()
{
    saveSettings();
    appendMonitorLog ("Envelope time responsiveness changed to " + envelopeTimeResponseList.getText() + ".\n");
}

void MainComponent::onLayoutColourChanged()
{
    saveSettings();
    applyLayoutColourSetting();
    appendMonitorLog ("Layout color changed to " + layoutColourList.getText() + ".\n");
}

void MainComponent::onDefaultLedColourChanged()
{
    saveSettings();
    applyColourScheme (false);
    appendMonitorLog ("Default LED color changed to " + defaultLedColourList.getText() + ".\n");
}

void MainComponent::onDiagnosticModeToggled()
{
    diagnosticMode = diagnosticModeToggle.getToggleState();
    refreshDiagnosticModeToggle();
    updateLastNrpnLabel();
    rebuildSidebarPageMenus();
    refreshSelectedParameterDetails();
    saveSettings();
}

void MainComponent::onUnsavedWarningsToggled()
{
    unsavedWarningsEnabled = unsavedWarningsToggle.getToggleState();
    refreshUnsavedWarningsToggle();
    saveSettings();
}

void MainComponent::onAutoSaveToolsToggled()
{
    autoSaveTools = autoSaveToolsToggle.getToggleState();
    refreshAutoSaveToolsToggle();
    saveSettings();
}

void MainComponent::listenForA6SettingsHover() {}
void MainComponent::listenForProgramSettingsHover() {}
void MainComponent::listenForMidiSettingsHover() {}
void MainComponent::hideSettingsPages() {}
void MainComponent::validateSidebarPages() {}
void MainComponent::updateProgramSelectionButton() {}
