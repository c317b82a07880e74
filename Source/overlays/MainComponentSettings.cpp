// Preferences, settings pages and sidebar panes.
#include "editor/MainComponent.h"

#include "midi/MidiDeviceReports.h"
#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "overlays/SettingsHelpTexts.h"
#include "overlays/SettingsPanelLayout.h"
#include "overlays/SettingsPageRules.h"
#include "overlays/SidebarPageId.h"
#include "overlays/ToggleButtonLook.h"
#include "parameters/ComboValueConversions.h"

#include <initializer_list>
#include <utility>

namespace
{
using ListItems = std::initializer_list<std::pair<const char*, int>>;

// Each item carries an explicit id, and the stored preferences hold ids, not positions, so a menu
// may be reordered but an id in use must keep its meaning. Ids start at 1 because JUCE reserves 0
// for no selection.
void addListItems (juce::ComboBox& list, ListItems items)
{
    for (const auto& [text, id] : items)
        list.addItem (text, id);
}

void addChannelItems (juce::ComboBox& list)
{
    // Channel 0 means OMNI. As 0 cannot be an item id, channels pass through channelToListId here
    // and back through listIdToChannel in the change handlers.
    list.addItem ("OMNI", Preferences::channelToListId (0));

    for (int channel = 1; channel <= Preferences::Limits::maxChannel; ++channel)
        list.addItem ("CH " + juce::String (channel), Preferences::channelToListId (channel));
}

void showToggleState (juce::Button& toggle, bool on)
{
    setToggleButtonLook (toggle, on);
    toggle.setButtonText (on ? "ON" : "OFF");
}

// Both are 14-bit NRPN numbers: 1793 is 14 * 128 + 1, so MIDI carries it as high part 14 and low
// part 1, and 1794 as 14 and 2.
constexpr int oscEngineNrpn = 1793;
constexpr int filterEngineNrpn = 1794;

/** The engine optimizer is a per-Program value: choosing one edits the Program. */
void sendEngineChoice (MainComponent& editor, const juce::ComboBox& list, const juce::String& action, int nrpn)
{
    editor.markProgramEdited();
    const auto shown = list.getText();
    // The shown text serves twice, as the end of the action name, such as OSC ENGINE Fast Pitch
    // Changes, and as the value's text.
    editor.sendInterfaceNrpn (action + shown, nrpn, comboIndexToRaw (list), true, shown, {});
}

// Three lists share these items, and their ids are held to the same limit, maxLcdColour, so a new
// colour means checking that limit too. At namespace scope the list's backing array lives as long
// as the program.
const ListItems lcdColourItems { { "YELLOW", 1 }, { "BLUE", 2 }, { "BLACK", 3 } };

/** The preferences as the settings controls and flags hold them now. */
PreferenceValues currentPreferenceValues (const MainComponent& editor)
{
    // The MIDI channels come from the atomics and several flags from plain fields, while the rest
    // is read from the lists. A change handler must therefore update its atomic or field before it
    // calls saveSettings, or the old value is written. The sidebar, LCD, value box and dropdown
    // choices come through getters that check the id first.
    PreferenceValues v;
    v.inputListenChannel = editor.inputListenChannel.load();
    v.outputSendChannel = editor.outputSendChannel.load();
    v.controllerListenChannel = editor.controllerListenChannel.load();
    v.controllerDecodeMode = editor.controllerDecodeModeList.getSelectedId();
    v.squareWidthCentre52 = editor.squareWidthCentre52;
    v.envelopeTimeResponsiveness = editor.envelopeTimeResponseList.getSelectedId();
    v.defaultPage = editor.defaultPageList.getSelectedId();
    v.diagnosticMode = editor.diagnosticMode;
    v.sidebarTop = editor.getDefaultSidebarTopSetting();
    v.sidebarBottom = editor.getDefaultSidebarBottomSetting();
    v.digitalEffectParameterVisibility = editor.digitalEffectParameterVisibilityList.getSelectedId();
    v.layoutColour = editor.layoutColourList.getSelectedId();
    v.defaultLedColour = editor.defaultLedColourList.getSelectedId();
    v.lcdColour = editor.lcdColourSetting();
    v.lcdScreenType = editor.lcdScreenTypeSetting();
    v.valueBoxColour = editor.valueBoxColourSetting();
    v.dropdownColour = editor.dropdownColourSetting();
    v.programFont = editor.programFontList.getSelectedId();
    v.unsavedWarningsEnabled = editor.unsavedWarningsEnabled;
    v.autoSaveTools = editor.autoSaveTools;
    return v;
}
} // namespace

void MainComponent::createSettingsFile()
{
    // A damaged file may hold the user's only record of the library folder and the MIDI
    // set-up: it is kept aside, not replaced, and the settings start at their defaults.
    const auto settingsStartAtDefaults = [this] (const juce::File& file, const juce::String& what)
    {
        reportDamagedFile ("The settings file " + file.getFullPathName() + " " + what + ". Every setting starts at its default.\n");
    };
    const auto notSaved = [this] { reportDamagedFile ("Settings changes are not saved while it is there.\n"); };

    // The two callbacks tell the cases apart. An unreadable file is kept aside if possible, and
    // the result returned says whether that worked; if it did not, the user also hears that
    // changes are not saved. A special file is left where it is, so that notice follows every
    // time.
    settingsFile = SettingsFile::openSettingsFile (Preferences::settingsFileLocation(),
                                                  [this, settingsStartAtDefaults, notSaved] (const juce::File& damaged)
    {
        settingsStartAtDefaults (damaged, "could not be read");

        if (keepUnreadableFileAside (damaged))
            return true;

        notSaved();
        return false;
    },
                                                  [settingsStartAtDefaults, notSaved] (const juce::File& special)
    {
        // A named pipe or a device was put there on purpose, or by mistake: it is neither
        // read nor moved, and nothing is written in its place.
        settingsStartAtDefaults (special, "is not a regular file (a named pipe or a device) and is left as it is");
        notSaved();
    });
}

int MainComponent::getIntSetting (juce::StringRef key, int defaultValue) const
{
    return Preferences::readIntSetting (settingsFile.get(), key, defaultValue);
}

void MainComponent::saveSettings()
{
    // Without a settings file the choices still work for this session, but nothing is stored.
    if (settingsFile == nullptr)
        return;

    // A value equal to the stored one leaves the file untouched; each new one is written at once.
    for (const auto& [key, value] : Preferences::preferenceValuesToSave (currentPreferenceValues (*this)))
        settingsFile->setValue (key, value);

    // Called even when no value changed: a change left over from a failed write is still marked as
    // unsaved and gets another try here.
    saveSettingsFile();
}

// True means nothing is left to write, either because the file was just written or because no
// change was waiting. False means there is no settings file or the write failed.
bool MainComponent::saveSettingsFile()
{
    if (settingsFile == nullptr)
        return false;

    if (! settingsFile->needsToBeSaved())
        return true;

    // Marked saved only once it is written, so that the next save writes this change again.
    if (SettingsFile::writeSettingsFile (settingsFile->getFile(), settingsFile->getAllProperties()))
    {
        settingsFile->setNeedsToBeSaved (false);
        return true;
    }

    const auto line = "Could not save settings file: " + settingsFile->getFile().getFullPathName()
                    + ". The next settings change tries again.\n";

    // While the editor starts, the line is told as a damaged file is, once: the MIDI device
    // listing replaces the log a second later and would take it out of view.
    if (! constructing)
        appendMonitorLog (line);
    else if (! damagedFileReport.contains (line))
        reportDamagedFile (line);

    return false;
}

// The order matters. The lists get their items first, because a combo box asked for an id it does
// not hold shows no text and reads back 0. The stored values follow, set quietly, and the one-time
// sidebar pass comes after them all. createSettingsFile has to run before this, or the stored
// preferences are not there to be read.
void MainComponent::configureSettingsPages()
{
    // MIDI Settings
    for (auto* list : { &a6InputChannelList, &a6OutputChannelList, &controllerChannelList })
        addChannelItems (*list);

    addListItems (controllerDecodeModeList, { { "AUTO", 1 }, { "7-BIT CC", 2 }, { "14-BIT CC", 3 }, { "NRPN", 4 }, { "RPN", 5 } });

    a6InputChannelList.onChange = [this]
    {
        // The atomic changes first, because saveSettings takes the channel from it and not from
        // the list.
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
        // getSelectedId returns 0 when nothing is selected; the clamp turns that into 1, AUTO.
        controllerDecodeMode.exchange (juce::jlimit (1, Preferences::Limits::maxDecodeMode, controllerDecodeModeList.getSelectedId()));
        saveSettings();
    };

    // A6 Settings: per-Program engine choices, not settings; they always start on "Normal".
    addListItems (oscEngineList, { { "Normal", 1 }, { "Fast Pitch Changes", 2 }, { "Smooth Pitch Changes", 3 },
                                   { "Super Smooth PWM/LFO", 4 }, { "Ultra Fast Pitch Changes", 5 } });
    addListItems (filterEngineList, { { "Normal", 1 }, { "Fast Percussive", 2 }, { "Warm Pads - Dark Bass", 3 },
                                      { "Medium Percussive", 4 }, { "Ultra Percussive", 5 } });
    // Set without notification and before the handlers exist: a notified choice would mark the
    // Program as edited and send an NRPN.
    oscEngineList.setSelectedId (1, juce::dontSendNotification);
    filterEngineList.setSelectedId (1, juce::dontSendNotification);
    oscEngineList.setTooltip ("Select the per-Program oscillator Engine Optimizer.");
    filterEngineList.setTooltip ("Select the per-Program filter Engine Optimizer.");
    oscEngineList.onChange = [this] { sendOscEngineSelection(); };
    filterEngineList.onChange = [this] { sendFilterEngineSelection(); };

    // Program Settings
    addListItems (squareWidthFixList, { { "50% (Normal)", 1 }, { "52% (Fixed)", 2 } });
    squareWidthFixList.setTooltip ("Choose the OSC 1/2 SQR WIDTH visual center, double-click target, and detent.");
    addListItems (envelopeTimeResponseList, { { "LINEAR", 1 }, { "LOGARITHMIC", 2 }, { "LOGARITHMIC+", 3 } });
    // The ids are not in menu order: PERFORMANCE has id 6 but comes first. defaultPageToTabIndex
    // turns the id into a tab index.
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
        // True keeps the page just chosen at the top, so a clash is settled in the bottom list.
        // This runs before saving, so the pair that is stored already differs.
        keepSidebarPagesDistinct (true);
        saveSettings();
    };
    defaultSidebarBottomList.onChange = [this]
    {
        keepSidebarPagesDistinct (false);
        saveSettings();
    };
    digitalEffectParameterVisibilityList.onChange = [this]
    {
        saveSettings();
        refreshDigitalEffectGrid();
        resized();
    };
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

    // JUCE flips the toggle state before it calls onClick, so the handlers below read the new
    // state with getToggleState.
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

    // Quiet selection runs no change handler, so each atomic or flag that a handler would set is
    // set by hand beside its list.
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

    // The mode has to be set before the two sidebar menus are filled, as it decides which pages
    // they offer. Otherwise a stored page that needs diagnostic mode would be missing from the
    // menu and its selection would read back as 0.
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
        // This key is not among the values that saveSettings collects, so it is set separately;
        // the save that follows writes it together with them.
        settingsFile->setValue (PreferenceKeys::sidebarDefaultsApplied, 1);
        saveSettings();
    }

    // The tab index comes first because the page group is worked out from it.
    selectedPageTabIndex = Preferences::defaultPageToTabIndex (defaultPageList.getSelectedId());
    currentPageGroup = Preferences::pageGroupForTab (selectedPageTabIndex);

    // Added hidden: addChildComponent does not make a component visible.
    for (auto* list : { &a6InputChannelList, &a6OutputChannelList, &controllerChannelList, &controllerDecodeModeList,
                        &oscEngineList, &filterEngineList, &squareWidthFixList, &envelopeTimeResponseList,
                        &defaultPageList, &defaultSidebarTopList, &defaultSidebarBottomList,
                        &digitalEffectParameterVisibilityList, &layoutColourList, &defaultLedColourList,
                        &lcdColourList, &lcdScreenTypeList, &valueBoxColourList, &dropdownColourList, &programFontList })
        addChildComponent (*list);

    for (auto* toggle : { &diagnosticModeToggle, &unsavedWarningsToggle, &autoSaveToolsToggle })
        addChildComponent (*toggle);

    wireSettingsPageControls();
}

int MainComponent::validSidebarPageOr (int page, int fallback) const
{
    // Adds the current diagnostic mode to the rule, so the same page id may be accepted in one
    // mode and replaced by the fallback in the other.
    return Preferences::validSidebarPageOr (page, fallback, diagnosticMode);
}

void MainComponent::fillSidebarPageMenu (juce::ComboBox& list)
{
    // Cleared quietly, since the change handler would save the settings while the menu is empty.
    // The selection is lost, so callers set it again afterwards.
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
    // Set without notification: the lists' change handlers call this method, so a notified change
    // would come back here and save a second time.
    defaultSidebarTopList.setSelectedId (pages.top, juce::dontSendNotification);
    defaultSidebarBottomList.setSelectedId (pages.bottom, juce::dontSendNotification);
}

void MainComponent::rebuildSidebarPageMenus()
{
    // Read before the menus are refilled, since filling clears the selection.
    const auto top = defaultSidebarTopList.getSelectedId();
    const auto bottom = defaultSidebarBottomList.getSelectedId();

    fillSidebarPageMenu (defaultSidebarTopList);
    fillSidebarPageMenu (defaultSidebarBottomList);
    // A page the new mode does not allow becomes 1 at the top or 2 at the bottom. If the top falls
    // back to 1 while the bottom already shows 1, keepSidebarPagesDistinct parts them and keeps
    // the top.
    defaultSidebarTopList.setSelectedId (validSidebarPageOr (top, 1), juce::dontSendNotification);
    defaultSidebarBottomList.setSelectedId (validSidebarPageOr (bottom, 2), juce::dontSendNotification);
    keepSidebarPagesDistinct (true);

    validateSidebarPages();
    updateMonitorShownFlag();
    updateLayoutEditOverlay();
}

// Brings what depends on diagnosticMode into line with it without changing the flag itself, so it
// serves both the start, after the stored value is loaded, and a click.
void MainComponent::refreshDiagnosticModeToggle()
{
    showToggleState (diagnosticModeToggle, diagnosticMode);
    parameterDetailsDisplay.setDiagnosticLines (diagnosticMode);
    updateLastNrpnLabel();
    refreshLayoutButton();
}

void MainComponent::refreshUnsavedWarningsToggle() { showToggleState (unsavedWarningsToggle, unsavedWarningsEnabled); }
void MainComponent::refreshAutoSaveToolsToggle() { showToggleState (autoSaveToolsToggle, autoSaveTools); }

void MainComponent::onSquareWidthFixChanged()
{
    squareWidthCentre52 = squareWidthFixList.getSelectedId() == 2;
    applySquareWidthCentre();
    saveSettings();
    appendMonitorLog ("OSC SQR WIDTH fix changed to " + squareWidthFixList.getText()
                      + "; received Program and MIDI values remain unchanged.\n");
}

void MainComponent::applySquareWidthCentre()
{
    // The list is set from the flag, quietly, so this method also serves a caller that changed the
    // flag alone, and the change handler does not run again.
    squareWidthFixList.setSelectedId (squareWidthCentre52 ? 2 : 1, juce::dontSendNotification);
    applyOscWavesSquareWidthCentre (squareWidthCentre52 ? 52.0 : 50.0);

    // Only where the knobs centre moves; the values they hold stay exactly as received.
    for (auto& control : parameterControls)
    {
        const auto& info = control->getInfo();

        // The centre is worked out from the display range of the knob itself, so the two knobs
        // need not share one.
        if (juce::String (info.id) == "osc1.pwm" || juce::String (info.id) == "osc2.pwm")
            control->setPwmCentreValue (SettingsPageRules::squareWidthCentre (squareWidthCentre52, info.displayMin, info.displayMax));
    }
}

void MainComponent::onEnvelopeTimeResponsivenessChanged()
{
    applyEnvelopeTimeResponsiveness (envelopeTimeResponseList.getSelectedId());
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
    // False, because the LED images are the same as before and only the colour name has changed;
    // parts already on that name need no forced redraw.
    applyColourScheme (false);
    appendMonitorLog ("Default LED color changed to " + defaultLedColourList.getText() + ".\n");
}

void MainComponent::onDiagnosticModeToggled()
{
    // Kept before the flag is overwritten, because only the step from on to off needs a new sync.
    const auto wasOn = diagnosticMode;
    diagnosticMode = diagnosticModeToggle.getToggleState();

    // These refreshes read the new flag. The sidebar menus are rebuilt before saving, so a page
    // that needed diagnostic mode has been replaced by the time the pages are stored.
    refreshDiagnosticModeToggle();
    rebuildSidebarPageMenus();
    refreshSelectedParameterDetails();
    saveSettings();
    resized();

    if (wasOn && ! diagnosticMode)
    {
        // Diagnostic mode let the editor work without knowing the A6's mode; that knowledge
        // has to be established again.
        a6ModeKnown.exchange (false);
        initialSyncOffered = false;
        refreshProgramNameAndHints();
        appendMonitorLog ("Diagnostic mode disabled. Initial A6 sync is required to establish Program mode and bank state.\n");

        // Runs 150 ms later, when the editor may already be gone, so the callback holds a
        // SafePointer and tests it first.
        runAfterDelay (150, [safeThis = juce::Component::SafePointer<MainComponent> (this)]
        {
            if (safeThis != nullptr)
                safeThis->confirmChangedMidiConnection();
        });
        return;
    }

    refreshProgramNameAndHints();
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

    // Switching on stores the current sidebar state at once instead of waiting for the next
    // change. Switching off drops a pending save, so it is not written after the user has turned
    // the feature off.
    if (autoSaveTools)
        storeSidebarStateAndMarkDirty();
    else
        discardPendingAutoSave();
}

void MainComponent::resetDismissedWarnings()
{
    if (settingsFile != nullptr)
    {
        // The key is removed, not set to false, and the file is saved directly, since none of the
        // values that saveSettings collects has changed.
        settingsFile->removeValue (PreferenceKeys::bankSyncWarningDismissed);
        saveSettingsFile();
    }

    appendMonitorLog ("Warnings reset. Previously dismissed warning messages will be shown again.\n");
}

int MainComponent::getDefaultSidebarTopSetting() const
{
    // If the selected page is not valid in the present mode, the parameter details page stands in.
    // The list itself is left unchanged.
    return validSidebarPageOr (defaultSidebarTopList.getSelectedId(), sidebarParameterDetails);
}

int MainComponent::getDefaultSidebarBottomSetting() const
{
    return validSidebarPageOr (defaultSidebarBottomList.getSelectedId(), sidebarMonitor);
}

int MainComponent::lcdColourSetting() const
{
    // The id passes through the limit because getSelectedId returns 0 when nothing is selected,
    // and 0 is no item of the list.
    return SettingsPageRules::clampedSelectorId (lcdColourList.getSelectedId(), Preferences::Limits::maxLcdColour);
}

int MainComponent::lcdScreenTypeSetting() const
{
    return SettingsPageRules::clampedSelectorId (lcdScreenTypeList.getSelectedId(), Preferences::Limits::maxLcdScreenType);
}

int MainComponent::dropdownColourSetting() const
{
    // Uses the LCD colour limit because this list is filled with the same lcdColourItems; the
    // value box list below does too.
    return SettingsPageRules::clampedSelectorId (dropdownColourList.getSelectedId(), Preferences::Limits::maxLcdColour);
}

int MainComponent::valueBoxColourSetting() const
{
    return SettingsPageRules::clampedSelectorId (valueBoxColourList.getSelectedId(), Preferences::Limits::maxLcdColour);
}

//==============================================================================================
void MainComponent::sendOscEngineSelection()
{
    sendEngineChoice (*this, oscEngineList, "OSC ENGINE ", oscEngineNrpn);
}

void MainComponent::sendFilterEngineSelection()
{
    sendEngineChoice (*this, filterEngineList, "FILTER ENGINE ", filterEngineNrpn);
}

//==============================================================================================
void MainComponent::onGeneratorCategoryClicked (int category)
{
    // Only BASS has a verified recipe; the other buttons are shown as targets.
    if (generationBusy || isTagHashExportRunning() || category != 0)
        return;

    // Category 0 is the only one that gets this far. The field is set before generating and also
    // unlocks the tag reference button's action.
    generatorCategory = 0;
    generateProgram();
}

//==============================================================================================
// Wiring of the top bar and the settings pages (after the surface widgets are configured)

void MainComponent::wireSettingsPageControls()
{
    namespace Help = SettingsHelpTexts;

    // Top bar and the two panels with their dismiss layers
    for (size_t i = 0; i < topMenuButtons.size(); ++i)
        topMenuButtons[i].onClick = [this, i] { showSettingsPage (static_cast<int> (i)); };

    layoutModeButton.onClick = [this] { toggleLayoutMode(); };
    settingsPanel.setOnClose ([this] { closeSettingsPanel(); });
    // A click on the layer behind the panel closes it the same way as the panel's own close
    // request.
    settingsDismissLayer.onDismiss = [this] { closeSettingsPanel(); };
    programSelectionPanel.setOnClose ([this] { closeProgramSelectionPanel(); });
    programSelectionDismissLayer.onDismiss = [this] { closeProgramSelectionPanel(); };
    // The second click of a double click on the Current Program display lands on this layer.
    programSelectionDismissLayer.addMouseListener (this, false);
    programSelectionButton.onClick = [this]
    {
        // The panel's own visibility decides, so the button still opens the panel after it was
        // closed in another way, such as through the dismiss layer.
        if (programSelectionPanel.isVisible())
            closeProgramSelectionPanel();
        else
            showProgramSelectionPanel();
    };

    addChildComponent (settingsDismissLayer);
    addChildComponent (programSelectionDismissLayer);

    // A6 Settings (the sync buttons are wired with the surface widgets)
    a6PanelSetupDisplay.setDisplayText (Help::a6PanelTabSetup);
    a6MidiSetupDisplay.setDisplayText (Help::a6MidiTabSetup);

    // MIDI Settings
    scanMidiDevicesButton.onClick = [this] { scanMidiDevices(); };
    openA6InputButton.onClick = [this] { openSelectedA6Input(); };
    openA6OutputButton.onClick = [this] { openSelectedA6Output(); };
    openControllerInputButton.onClick = [this] { openSelectedControllerInput(); };
    sendShownValuesButton.onClick = [this] { sendShownValues(); };

    // Program Settings: DEFAULT LED COLOR is a list like its neighbours.
    resetWarningsButton.onClick = [this] { resetDismissedWarnings(); };
    // Joins the shared look whose colours applyLayoutDropdownColours sets, so this list follows
    // the layout colour.
    useLayoutDropdownLookAndFeel (defaultLedColourList);

    for (auto& caption : programSettingsCaptions)
    {
        caption.setFont (juce::Font (11.5f, juce::Font::bold));
        caption.setJustificationType (juce::Justification::centred);
    }

    // Librarian
    for (size_t i = 0; i < storageActionButtons.size(); ++i)
        storageActionButtons[i].onClick = [this, i] { runFileCommand (static_cast<int> (i)); };

    // Generation
    for (size_t i = 0; i < generatorCategoryButtons.size(); ++i)
        generatorCategoryButtons[i].onClick = [this, i] { onGeneratorCategoryClicked (static_cast<int> (i)); };

    createTagHashFileButton.onClick = [this] { startTagHashExport(); };
    analogDistortionOptionButton.onClick = [this]
    {
        // The generator options live in fields alone: these handlers change the field and refresh
        // the toggles, and do not save settings.
        generatorAllowsAnalogDistortion = ! generatorAllowsAnalogDistortion;
        refreshGeneratorOptionToggles();
    };
    digitalEffectsOptionButton.onClick = [this]
    {
        generatorAllowsDigitalEffects = ! generatorAllowsDigitalEffects;
        refreshGeneratorOptionToggles();
    };
    forceMonoButton.onClick = [this]
    {
        // Mono and poly share one preference, so a single value, worked out from the old one,
        // covers both buttons and they cannot contradict each other.
        generatorVoiceModePreference = SettingsPageRules::voiceModeAfterMonoPressed (generatorVoiceModePreference);
        refreshGeneratorOptionToggles();
    };
    forcePolyButton.onClick = [this]
    {
        generatorVoiceModePreference = SettingsPageRules::voiceModeAfterPolyPressed (generatorVoiceModePreference);
        refreshGeneratorOptionToggles();
    };
    tagReferenceButton.onClick = [this]
    {
        // Ignored unless BASS, category 0, is selected.
        if (generatorCategory == 0)
            requestBassIntake();
    };
    captureFxMapButton.onClick = [this] { requestFxMapCapture(); };
    captureFilterMapButton.onClick = [this] { requestFilterMapCapture(); };

    struct Rating { const char* rating; const char* reasonId; const char* reasonLabel; };
    // Rows match the rating buttons by position, so there must be a row for each button: the
    // button at index 3 saves bad with the reason not-bass. The table is static because the click
    // handlers use it long after this method has returned; it also needs no capture.
    static constexpr Rating ratings[] { { "safe", "", "" }, { "experimental", "", "" }, { "bad", "", "" },
                                        { "bad", "not-bass", "NOT BASS" }, { "bad", "does-not-play", "DOESNT PLAY" },
                                        { "bad", "too-experimental", "TOO EXPERIMENTAL" } };

    for (size_t i = 0; i < generatorRatingButtons.size(); ++i)
        generatorRatingButtons[i].onClick = [this, i] { saveGeneratorFeedback (ratings[i].rating, ratings[i].reasonId, ratings[i].reasonLabel); };

    generationRangeSlider.onValueChange = [this] { onGenRangeChanged(); };
    refreshGeneratorOptionToggles();

    // The MORPH knob's clicks make it the MIDI CONTROL target.
    morphKnob.addMouseListener (this, false);

    // Help displays: the default texts, and hover help on every page.
    showA6SettingsDefaultHelp();
    showProgramSettingsDefaultHelp();
    showMidiSettingsDefaultHelp();
    showGenerationHelp();
    listenForLibrarianAndGenerationHover();
}

//==============================================================================================
// MIDI device controls

void MainComponent::showMidiDeviceReport (const juce::String& text)
{
    // A report for a page that is not open would only surprise later.
    if (! isSettingsPageOpen (settingsPageMidi))
        return;

    midiSettingsHelpDisplay.setDisplayText (text);
    layoutMidiSettingsPage();
}

void MainComponent::scanMidiDevices()
{
    // The refresh comes first so that the counts in the report are those of this scan.
    refreshMidiDevices();
    showMidiDeviceReport (MidiDeviceReports::scanReport (availableMidiInputs.size(), availableMidiOutputs.size()));
}

void MainComponent::openSelectedA6Input()
{
    // The device is opened first, because the name in the report is read from currentA6Input after
    // the attempt.
    const auto opened = openA6MidiInput();
    showMidiDeviceReport (MidiDeviceReports::a6InputReport (opened, currentA6Input.name));
}

void MainComponent::openSelectedA6Output()
{
    const auto opened = openA6MidiOutput();
    showMidiDeviceReport (MidiDeviceReports::a6OutputReport (opened, currentA6Output.name));
}

void MainComponent::openSelectedControllerInput()
{
    const auto opened = openControllerInput();
    // The name comes from the device list here, so the report names the selected device even if
    // opening it failed.
    showMidiDeviceReport (MidiDeviceReports::controllerInputReport (opened, controllerInputDeviceList.getText()));
}

//==============================================================================================
void MainComponent::sendShownValues()
{
    // Without an output nothing can reach the A6; saying it was sent would be false.
    const auto sending = hasMidiOutput();

    if (sending)
    {
        for (auto& control : parameterControls)
        {
            const auto group = control->getInfo().pageGroup;
            // Page group 1 also takes in the controls of group 2: with currentPageGroup 1, groups
            // 1 and 2 are sent; with 3, only group 3.
            const auto shown = currentPageGroup == 1 ? (group == 1 || group == 2) : group == currentPageGroup;

            if (shown)
                sendControlNrpn (control->getInfo(), control->getRawValue());
        }
    }

    // The message stands in the panel on its own, over no page.
    currentSettingsPage = settingsPageNone;
    hideSettingsPages();
    refreshTopMenuButtonColours();
    setSettingsPanelBounds();
    settingsPanel.showMessage ("Send Shown Values",
                               sending ? "The editor sent every value currently shown on this page. Use this after changing pages "
                                         "or recalling a patch when you want the A6 to match the visible controls."
                                       : "No MIDI output is open. Open the A6 output on the MIDI SETTINGS page, then press "
                                         "Send Shown Values again.");
    layoutSettingsPanel();
}

//==============================================================================================
void MainComponent::onGenRangeChanged()
{
    // Keeps the write-back below from being handled as a new change.
    if (genRangeUpdating)
        return;

    const auto value = SettingsPageRules::snapGenerationRange (generationRangeSlider.getValue());
    // The amount is stored as a fraction of the snapped value: 40 becomes 40 / 100.0 = 0.4.
    generatorExperimentalAmount = value / 100.0;

    // Doubles are compared with a small tolerance, so a slider already on a snapped value is not
    // written again.
    if (std::abs (generationRangeSlider.getValue() - value) > 0.001)
    {
        // The setter puts the flag back when the block ends, so no path can leave the handler
        // locked.
        const juce::ScopedValueSetter<bool> guard (genRangeUpdating, true);
        generationRangeSlider.setValue (value, juce::dontSendNotification);
    }
}
