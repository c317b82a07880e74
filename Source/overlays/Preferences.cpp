/*
 * Turns a settings store into a checked set of start-up preferences and turns such a set back into
 * key and integer pairs for saving. Reading goes from the stored text through a saturating integer
 * parser to a clamp or a sidebar page check, so a missing store, a missing key or a bad value
 * still gives a usable result. The functions share no mutable state, but the order inside the
 * start-up read matters, since some values serve as defaults or conditions for later ones. The
 * remaining helpers convert between stored choices, tabs, page groups and list ids.
 */
#include "overlays/Preferences.h"

#include <limits>

namespace Preferences
{
namespace
{
constexpr const char* productName = "Orvane";

int clampTo (int value, int low, int high) noexcept
{
    return juce::jlimit (low, high, value);
}

// Flags are stored as integers and any non-zero number counts as true. A stored word such as
// "true" has no leading digits, so it parses to 0 and reads as false.
bool readFlag (const juce::PropertySet* settings, juce::StringRef key, bool defaultValue)
{
    return readIntSetting (settings, key, defaultValue ? 1 : 0) != 0;
}
} // namespace

juce::PropertiesFile::Options settingsFileOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.folderName = productName;
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 0;
    options.processLock = nullptr;
    return options;
}

juce::File settingsFileLocation()
{
    const auto options = settingsFileOptions();

   #if JUCE_MAC || JUCE_IOS
    return options.getDefaultFile();
   #else
    // JUCE's own default on Linux is a folder in the home directory; keep the settings
    // in the application-data folder on every platform instead.
    const auto appData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

    if (appData == juce::File())
        return {};

    return appData.getChildFile (options.folderName)
                  .getChildFile (options.applicationName + "." + options.filenameSuffix);
   #endif
}

int parseSettingInteger (const juce::String& text) noexcept
{
    // Blanks are skipped only before the sign: "  -12x" gives -12, while "- 12" gives 0 because
    // the blank after the sign ends the digits.
    auto p = text.getCharPointer().findEndOfWhitespace();
    bool negative = false;

    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }

    // Accumulated as a negative number, whose range reaches one further than the positive one.
    constexpr auto lowest = std::numeric_limits<int>::min();
    int value = 0;

    for (;;)
    {
        const auto c = *p;

        if (c < '0' || c > '9')
            break;

        const auto digit = static_cast<int> (c - '0');

        // Tests before multiplying, as the overflow itself would be undefined. Division rounds
        // towards zero: with value -214748364, digit 8 gives the bound -214748364 and is accepted,
        // reaching exactly the lowest int; digit 9 gives -214748363, so the result saturates.
        if (value < (lowest + digit) / 10)
        {
            value = lowest;
            break;
        }

        value = value * 10 - digit;
        ++p;
    }

    if (negative)
        return value;

    // The lowest int has no positive counterpart, so it must not be negated; "2147483648" becomes
    // 2147483647.
    return value == lowest ? std::numeric_limits<int>::max() : -value;
}

int readIntSetting (const juce::PropertySet* settings, juce::StringRef key, int defaultValue)
{
    // The default covers only an absent key. A key holding unreadable text gives 0, which callers
    // then clamp: a default page of "abc" becomes 1, not 5.
    if (settings == nullptr || ! settings->containsKey (key))
        return defaultValue;

    return parseSettingInteger (settings->getValue (key));
}

bool isSidebarDefaultsPassDue (const juce::PropertySet* settings)
{
    return settings != nullptr && ! readFlag (settings, PreferenceKeys::sidebarDefaultsApplied, false);
}

PreferenceValues readStartupPreferences (const juce::PropertySet* settings)
{
    using namespace Limits;
    namespace Keys = PreferenceKeys;

    PreferenceValues v;
    v.inputListenChannel = clampTo (readIntSetting (settings, Keys::inputListenChannel, 0), 0, maxChannel);
    v.outputSendChannel = clampTo (readIntSetting (settings, Keys::outputSendChannel, 0), 0, maxChannel);
    v.controllerListenChannel = clampTo (readIntSetting (settings, Keys::controllerListenChannel, 0), 0, maxChannel);
    v.controllerDecodeMode = clampTo (readIntSetting (settings, Keys::controllerDecodeMode, 1), 1, maxDecodeMode);
    v.squareWidthCentre52 = readFlag (settings, Keys::squareWidthCentre52, false);
    v.envelopeTimeResponsiveness = clampTo (readIntSetting (settings, Keys::envelopeTimeResponsiveness, 3), 1, maxEnvelopeTimeResponsiveness);
    v.defaultPage = clampTo (readIntSetting (settings, Keys::defaultPage, 5), 1, maxDefaultPage);

    // Which sidebar pages are allowed depends on diagnostic mode.
    v.diagnosticMode = readFlag (settings, Keys::diagnosticMode, false);

    SidebarDefaults sidebar;

    // While the pass is due, the struct's own pages 1 and 2 stand. Nothing is recorded here, so
    // the pass stays due until the applied flag is stored. With no settings at all it is not due,
    // and the reads below give the same two defaults.
    if (! isSidebarDefaultsPassDue (settings))
    {
        sidebar.top = validSidebarPageOr (readIntSetting (settings, Keys::defaultSidebarTop, 1), 1, v.diagnosticMode);
        sidebar.bottom = validSidebarPageOr (readIntSetting (settings, Keys::defaultSidebarBottom, 2), 2, v.diagnosticMode);
    }

    // Each page may be valid and still equal the other; the top one wins, so 3 and 3 become 3 and
    // 2.
    sidebar = keepSidebarPagesDistinct (sidebar, true, v.diagnosticMode);
    v.sidebarTop = sidebar.top;
    v.sidebarBottom = sidebar.bottom;

    v.digitalEffectParameterVisibility = clampTo (readIntSetting (settings, Keys::digitalEffectParameterVisibility, 1), 1, maxDigitalEffectParameterVisibility);
    v.layoutColour = clampTo (readIntSetting (settings, Keys::layoutColour, 1), 1, maxLayoutColour);
    v.defaultLedColour = clampTo (readIntSetting (settings, Keys::defaultLedColour, 1), 1, maxDefaultLedColour);
    v.lcdColour = clampTo (readIntSetting (settings, Keys::lcdColour, 1), 1, maxLcdColour);
    v.lcdScreenType = clampTo (readIntSetting (settings, Keys::lcdScreenType, 2), 1, maxLcdScreenType);

    // The value boxes and drop-downs follow the LCD colour until chosen on their own.
    v.valueBoxColour = clampTo (readIntSetting (settings, Keys::valueBoxColour, v.lcdColour), 1, maxLcdColour);
    v.dropdownColour = clampTo (readIntSetting (settings, Keys::dropdownColour, v.lcdColour), 1, maxLcdColour);
    v.programFont = clampTo (readIntSetting (settings, Keys::programFont, 1), 1, maxProgramFont);

    v.unsavedWarningsEnabled = readFlag (settings, Keys::unsavedWarningsEnabled, true);
    v.autoSaveTools = readFlag (settings, Keys::autoSaveTools, false);
    return v;
}

std::vector<PreferenceEntry> preferenceValuesToSave (const PreferenceValues& v)
{
    using namespace Limits;
    namespace Keys = PreferenceKeys;

    // Checked again because the held state can be out of range: a choice of 0, no selection, is
    // saved as 1. The sidebar pages are tested one by one against the current diagnostic mode, so
    // page 9 is saved as its fallback once that mode is off. The applied flag is not among these
    // entries, so saving them does not end the one-time sidebar pass.
    return {
        { Keys::squareWidthCentre52, v.squareWidthCentre52 ? 1 : 0 },
        { Keys::envelopeTimeResponsiveness, clampTo (v.envelopeTimeResponsiveness, 1, maxEnvelopeTimeResponsiveness) },
        { Keys::defaultPage, clampTo (v.defaultPage, 1, maxDefaultPage) },
        { Keys::defaultSidebarTop, validSidebarPageOr (v.sidebarTop, 1, v.diagnosticMode) },
        { Keys::defaultSidebarBottom, validSidebarPageOr (v.sidebarBottom, 2, v.diagnosticMode) },
        { Keys::digitalEffectParameterVisibility, clampTo (v.digitalEffectParameterVisibility, 1, maxDigitalEffectParameterVisibility) },
        { Keys::layoutColour, clampTo (v.layoutColour, 1, maxLayoutColour) },
        { Keys::defaultLedColour, clampTo (v.defaultLedColour, 1, maxDefaultLedColour) },
        { Keys::lcdColour, clampTo (v.lcdColour, 1, maxLcdColour) },
        { Keys::lcdScreenType, clampTo (v.lcdScreenType, 1, maxLcdScreenType) },
        { Keys::dropdownColour, clampTo (v.dropdownColour, 1, maxLcdColour) },
        { Keys::valueBoxColour, clampTo (v.valueBoxColour, 1, maxLcdColour) },
        { Keys::programFont, clampTo (v.programFont, 1, maxProgramFont) },
        { Keys::diagnosticMode, v.diagnosticMode ? 1 : 0 },
        { Keys::unsavedWarningsEnabled, v.unsavedWarningsEnabled ? 1 : 0 },
        { Keys::autoSaveTools, v.autoSaveTools ? 1 : 0 },
        { Keys::inputListenChannel, clampTo (v.inputListenChannel, 0, maxChannel) },
        { Keys::outputSendChannel, clampTo (v.outputSendChannel, 0, maxChannel) },
        { Keys::controllerListenChannel, clampTo (v.controllerListenChannel, 0, maxChannel) },
        { Keys::controllerDecodeMode, clampTo (v.controllerDecodeMode, 1, maxDecodeMode) },
    };
}

bool isAllowedSidebarPage (int page, bool diagnosticMode) noexcept
{
    if (page < 1 || page > 10)
        return false;

    return diagnosticMode || page < 8;
}

int validSidebarPageOr (int page, int fallback, bool diagnosticMode) noexcept
{
    if (isAllowedSidebarPage (page, diagnosticMode))
        return page;

    // The fallback is tested too, as it may itself need diagnostic mode.
    return isAllowedSidebarPage (fallback, diagnosticMode) ? fallback : 1;
}

SidebarDefaults keepSidebarPagesDistinct (SidebarDefaults pages, bool keepTop, bool diagnosticMode) noexcept
{
    if (! isAllowedSidebarPage (pages.top, diagnosticMode))
        pages.top = 1;

    if (! isAllowedSidebarPage (pages.bottom, diagnosticMode))
        pages.bottom = 2;

    // Must follow the replacements above, which can create a clash: top 0 and bottom 1 become 1
    // and 1, then 1 and 2 when the top is kept. The substitutes are always 1 or 2, allowed in both
    // modes, so no second check is needed.
    if (pages.top == pages.bottom)
    {
        if (keepTop)
            pages.bottom = pages.top == 2 ? 1 : 2;
        else
            pages.top = pages.bottom == 1 ? 2 : 1;
    }

    return pages;
}

int defaultPageToTabIndex (int defaultPage) noexcept
{
    // 6 is picked out before the clamp, which would otherwise turn it into tab 5.
    return defaultPage == 6 ? 0 : clampTo (defaultPage, 1, 5);
}

int pageGroupForTab (int tab) noexcept
{
    // Indexed by tab, so the order of entries matters and the clamp below must match their number.
    // Default page 1 leads to tab 1 and group 4.
    constexpr int groups[] = { 0, 4, 1, 3, 5, 6 };
    return groups[clampTo (tab, 0, 5)];
}

int channelToListId (int channel) noexcept
{
    return clampTo (channel, 0, Limits::maxChannel) + 1;
}

int listIdToChannel (int itemId) noexcept
{
    // An id of 0, no selection, would give -1 and is clamped to channel 0; channel 16 goes out as
    // id 17 and comes back as 16.
    return clampTo (itemId - 1, 0, Limits::maxChannel);
}
} // namespace Preferences
