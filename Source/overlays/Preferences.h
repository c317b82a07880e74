#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <utility>
#include <vector>

/** Keys of the settings file. */
namespace PreferenceKeys
{
// Written together by MainComponent::saveSettings, in this order.
inline constexpr const char* squareWidthCentre52 = "a6.oscSquareWidthCenter52";
inline constexpr const char* envelopeTimeResponsiveness = "envelopeTimeResponsiveness";
inline constexpr const char* defaultPage = "defaultPage";
inline constexpr const char* defaultSidebarTop = "defaultSidebarTop";
inline constexpr const char* defaultSidebarBottom = "defaultSidebarBottom";
inline constexpr const char* digitalEffectParameterVisibility = "digitalEffectParameterVisibility";
inline constexpr const char* layoutColour = "layoutColor";
inline constexpr const char* defaultLedColour = "defaultLedColor";
inline constexpr const char* lcdColour = "lcdColor";
inline constexpr const char* lcdScreenType = "lcdScreenType";
inline constexpr const char* dropdownColour = "dropdownMenuColor";
inline constexpr const char* valueBoxColour = "valueBoxColor";
inline constexpr const char* programFont = "programFont";
inline constexpr const char* diagnosticMode = "diagnosticMode";
inline constexpr const char* unsavedWarningsEnabled = "warnings.unsavedPrograms.enabled";
inline constexpr const char* autoSaveTools = "tools.autoSave";
inline constexpr const char* inputListenChannel = "a6Midi.inputListenChannel";
inline constexpr const char* outputSendChannel = "a6Midi.outputSendChannel";
inline constexpr const char* controllerListenChannel = "midiControl.controllerListenChannel";
inline constexpr const char* controllerDecodeMode = "midiControl.controllerDecodeMode";

/** Set once the one-time reset of the default sidebar pages has been made. */
inline constexpr const char* sidebarDefaultsApplied = "parameterDetailsModeDefaultsApplied";

// Kept in the same file by other parts of the program.
inline constexpr const char* a6InputName = "a6Midi.inputName";
inline constexpr const char* a6InputIdentifier = "a6Midi.inputIdentifier";
inline constexpr const char* a6OutputName = "a6Midi.outputName";
inline constexpr const char* a6OutputIdentifier = "a6Midi.outputIdentifier";
inline constexpr const char* controllerInputName = "midiControl.controllerInputName";
inline constexpr const char* controllerInputIdentifier = "midiControl.controllerInputIdentifier";
inline constexpr const char* libraryRootDirectory = "libraryRootDirectory";
inline constexpr const char* factorySeedVersion = "userPresets.factorySeedVersion";
inline constexpr const char* legacyEffectsUserPresets = "effects.userPresets";
inline constexpr const char* controllerAssignments = "midiControl.ccAssignments";
inline constexpr const char* bankSyncWarningDismissed = "warnings.bankSync.dismissed";

/** Every key above: all that the program may add to a settings file it saves. */
inline constexpr const char* programsOwn[] {
    squareWidthCentre52, envelopeTimeResponsiveness, defaultPage, defaultSidebarTop, defaultSidebarBottom,
    digitalEffectParameterVisibility, layoutColour, defaultLedColour, lcdColour, lcdScreenType, dropdownColour,
    valueBoxColour, programFont, diagnosticMode, unsavedWarningsEnabled, autoSaveTools, inputListenChannel,
    outputSendChannel, controllerListenChannel, controllerDecodeMode, sidebarDefaultsApplied, a6InputName,
    a6InputIdentifier, a6OutputName, a6OutputIdentifier, controllerInputName, controllerInputIdentifier,
    libraryRootDirectory, factorySeedVersion, legacyEffectsUserPresets, controllerAssignments, bankSyncWarningDismissed
};
} // namespace PreferenceKeys

/** The preferences as the editor holds them: the values read at start-up, and the state
    from which MainComponent::saveSettings writes them back. Choices are the item ids of
    their lists (0 = no selection); channels are 0 (OMNI) or 1..16. */
struct PreferenceValues
{
    int inputListenChannel = 0;
    int outputSendChannel = 0;
    int controllerListenChannel = 0;
    int controllerDecodeMode = 1;
    bool squareWidthCentre52 = false;
    int envelopeTimeResponsiveness = 3;
    int defaultPage = 5;
    bool diagnosticMode = false;
    int sidebarTop = 1;
    int sidebarBottom = 2;
    int digitalEffectParameterVisibility = 1;
    int layoutColour = 1;
    int defaultLedColour = 1;
    int lcdColour = 1;
    int lcdScreenType = 2;
    int valueBoxColour = 1;
    int dropdownColour = 1;
    int programFont = 1;
    bool unsavedWarningsEnabled = true;
    bool autoSaveTools = false;
};

/** One key and the integer stored under it. */
using PreferenceEntry = std::pair<const char*, int>;

namespace Preferences
{
/** The options of the settings file: XML, saved at once on every change, no process lock. */
juce::PropertiesFile::Options settingsFileOptions();

/** Where the settings file lives: the folder "Orvane" in the user's application-data folder
    ("Application Support" on macOS), file "Orvane.settings". Empty when the system has no
    application-data folder. */
juce::File settingsFileLocation();

/** The leading integer of a stored text: optional blanks, an optional sign, digits. Text
    without one reads as 0; numbers beyond the int range saturate. */
int parseSettingInteger (const juce::String& text) noexcept;

/** The integer stored under a key, or the default when the key is absent or there is no
    settings file (settings is null). */
int readIntSetting (const juce::PropertySet* settings, juce::StringRef key, int defaultValue);

/** True when the settings file exists and has not yet recorded the one-time reset of the
    default sidebar pages. */
bool isSidebarDefaultsPassDue (const juce::PropertySet* settings);

/** Every preference read at start-up, in the order whose later defaults and validity tests
    depend on earlier values, with its default and clamp. While the one-time sidebar pass is
    due the stored sidebar pages are ignored. */
PreferenceValues readStartupPreferences (const juce::PropertySet* settings);

/** The twenty keys MainComponent::saveSettings writes, in order, each clamped to its range. */
std::vector<PreferenceEntry> preferenceValuesToSave (const PreferenceValues& values);

/** True for a page the DEFAULT SIDEBAR lists offer: 1..7 always, 8..10 in diagnostic mode. */
bool isAllowedSidebarPage (int page, bool diagnosticMode) noexcept;

/** The page when allowed, else the fallback when allowed, else 1 (PARAMETER DETAILS). */
int validSidebarPageOr (int page, int fallback, bool diagnosticMode) noexcept;

/** The top and bottom default sidebar pages. */
struct SidebarDefaults
{
    int top = 1;
    int bottom = 2;

    bool operator== (const SidebarDefaults& other) const noexcept { return top == other.top && bottom == other.bottom; }
};

/** Makes the two default pages allowed (top 1, bottom 2 when not) and different: with
    keepTop the bottom changes (to 1 when the top is 2, else 2), otherwise the top changes
    (to 2 when the bottom is 1, else 1). */
SidebarDefaults keepSidebarPagesDistinct (SidebarDefaults pages, bool keepTop, bool diagnosticMode) noexcept;

/** The page tab of a DEFAULT PAGE id: 6 (PERFORMANCE) gives tab 0, other values are
    clamped to tabs 1..5. */
int defaultPageToTabIndex (int defaultPage) noexcept;

/** The parameter page group a page tab shows: PERFORMANCE 0, LFOs 4, OSCILLATORS 1,
    FILTERS 3, ENVELOPES 5, EFFECTS 6; a tab below 0 counts as 0 and above 5 as 5. */
int pageGroupForTab (int tab) noexcept;

/** The item id of a MIDI channel in a CTRL CH list ("OMNI" 1, "CH n" n + 1), and back. */
int channelToListId (int channel) noexcept;
int listIdToChannel (int itemId) noexcept;

/** Ranges of the stored values. */
namespace Limits
{
constexpr int maxChannel = 16;
constexpr int maxDecodeMode = 5;
constexpr int maxEnvelopeTimeResponsiveness = 3;
constexpr int maxDefaultPage = 6;
constexpr int maxDigitalEffectParameterVisibility = 2;
constexpr int maxLayoutColour = 3;
constexpr int maxDefaultLedColour = 4;
constexpr int maxLcdColour = 3;
constexpr int maxLcdScreenType = 2;
constexpr int maxProgramFont = 3;
} // namespace Limits
} // namespace Preferences
