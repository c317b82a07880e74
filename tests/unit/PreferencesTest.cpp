/*
 * Checks how stored preference text becomes usable values and how values are turned back into
 * entries to save. Start-up reading goes from a property set through integer parsing, clamping and
 * rules between fields, and each case states its result as the defaults plus some changes. Saving
 * applies clamps of its own and has a fixed key order. The sidebar rules are also tested by
 * themselves, since both directions show the same results: a page must be allowed in the current
 * mode, and the top and bottom pages must differ.
 */
#include <gtest/gtest.h>

#include "overlays/Preferences.h"
#include "overlays/SidebarPageId.h"

#include <climits>
#include <functional>
#include <memory>

using namespace Preferences;

namespace
{
using Stored = std::initializer_list<std::pair<const char*, const char*>>;

// Values are stored as text, as a settings file would hold them, so the code under test has to do
// the parsing. The caller owns the set and passes a raw pointer on, where null stands for having
// no settings file.
std::unique_ptr<juce::PropertySet> makeSettings (Stored stored)
{
    // A default PropertySet compares key names with case, which the check with the upper-case key
    // depends on.
    auto settings = std::make_unique<juce::PropertySet>();

    for (const auto& [key, value] : stored)
        settings->setValue (key, value);

    return settings;
}

TEST (Preferences, LeadingIntegerOfStoredText)
{
    struct Case { const char* text; int value; };
    // Parsing skips leading blanks, takes one sign and stops at the first character that is no
    // digit, so 7.9 gives 7. Without digits the result is 0. Out-of-range numbers saturate:
    // 4294967297 is 2^32 + 1 and would wrap to 1, a valid channel, if it were cut to 32 bits.
    const Case cases[] = {
        { "5", 5 },
        { "-3", -3 },
        { "+4", 4 },
        { "  12", 12 },
        { "12abc", 12 },
        { "7.9", 7 },
        { "abc", 0 },
        { "", 0 },
        { "-", 0 },
        { "2147483647", INT_MAX },
        { "2147483648", INT_MAX },
        { "99999999999", INT_MAX },          // does not wrap round to a small channel number
        { "4294967297", INT_MAX },
        { "-2147483648", INT_MIN },
        { "-99999999999", INT_MIN },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parseSettingInteger (c.text), c.value) << '"' << c.text << '"';
}

TEST (Preferences, IntegerSettingFallsBackOnlyWhenAbsent)
{
    const auto settings = makeSettings ({ { "present", "9" }, { "text", "junk" } });

    // The default stands in for a missing set or a missing key, but not for a value that is
    // present and unreadable.
    EXPECT_EQ (readIntSetting (nullptr, "present", 4), 4) << "no settings file";
    EXPECT_EQ (readIntSetting (settings.get(), "present", 4), 9);
    EXPECT_EQ (readIntSetting (settings.get(), "absent", 4), 4);
    EXPECT_EQ (readIntSetting (settings.get(), "text", 4), 0) << "non-numeric text reads as 0, not as the default";
    EXPECT_EQ (readIntSetting (settings.get(), "PRESENT", 4), 4) << "key names are case-sensitive";
}

/** The expected start-up values: the defaults with some fields changed. */
struct StartupCase
{
    const char* name;
    // Not the same as an empty set: both give the default values, but only an empty set has the
    // sidebar pass due.
    bool noSettingsFile;
    // A Stored only refers to its array. The arrays last as long as the case table because each is
    // written as a braced list inside it; assigning a temporary list later would leave it
    // dangling.
    Stored stored;
    // Runs on default-constructed values, so a case names just the fields that should differ, and
    // a field it does not name is still compared with its default.
    std::function<void (PreferenceValues&)> expectedChanges;
    bool passDue;
};

// Compares field by field, so a failure names the field and the rest are still checked. A field
// added to PreferenceValues goes unchecked until it gets a line here.
void expectEqualValues (const PreferenceValues& actual, const PreferenceValues& expected)
{
    EXPECT_EQ (actual.inputListenChannel, expected.inputListenChannel);
    EXPECT_EQ (actual.outputSendChannel, expected.outputSendChannel);
    EXPECT_EQ (actual.controllerListenChannel, expected.controllerListenChannel);
    EXPECT_EQ (actual.controllerDecodeMode, expected.controllerDecodeMode);
    EXPECT_EQ (actual.squareWidthCentre52, expected.squareWidthCentre52);
    EXPECT_EQ (actual.envelopeTimeResponsiveness, expected.envelopeTimeResponsiveness);
    EXPECT_EQ (actual.defaultPage, expected.defaultPage);
    EXPECT_EQ (actual.diagnosticMode, expected.diagnosticMode);
    EXPECT_EQ (actual.sidebarTop, expected.sidebarTop);
    EXPECT_EQ (actual.sidebarBottom, expected.sidebarBottom);
    EXPECT_EQ (actual.digitalEffectParameterVisibility, expected.digitalEffectParameterVisibility);
    EXPECT_EQ (actual.layoutColour, expected.layoutColour);
    EXPECT_EQ (actual.defaultLedColour, expected.defaultLedColour);
    EXPECT_EQ (actual.lcdColour, expected.lcdColour);
    EXPECT_EQ (actual.lcdScreenType, expected.lcdScreenType);
    EXPECT_EQ (actual.valueBoxColour, expected.valueBoxColour);
    EXPECT_EQ (actual.dropdownColour, expected.dropdownColour);
    EXPECT_EQ (actual.programFont, expected.programFont);
    EXPECT_EQ (actual.unsavedWarningsEnabled, expected.unsavedWarningsEnabled);
    EXPECT_EQ (actual.autoSaveTools, expected.autoSaveTools);
}

TEST (Preferences, StartupValuesWithDefaultsClampsAndDependencies)
{
    // Marks the sidebar defaults pass as done. Cases about stored sidebar pages need it, because
    // without it those pages are ignored and the pass is reported as due.
    constexpr auto applied = std::pair<const char*, const char*> { "parameterDetailsModeDefaultsApplied", "1" };

    // Each case gives the stored text, the expected departures from the defaults and whether the
    // pass is due. Clamping comes before the rules that link fields, so several cases show a
    // clamped or replaced value feeding the next rule.
    const StartupCase cases[] = {
        { "no settings file: defaults, no pass", true, {}, [] (PreferenceValues&) {}, false },
        { "empty settings file: defaults, pass due", false, {}, [] (PreferenceValues&) {}, true },
        { "every key at its upper bound", false,
          { applied, { "a6Midi.inputListenChannel", "16" }, { "a6Midi.outputSendChannel", "16" },
            { "midiControl.controllerListenChannel", "16" }, { "midiControl.controllerDecodeMode", "5" },
            { "a6.oscSquareWidthCenter52", "1" }, { "envelopeTimeResponsiveness", "3" }, { "defaultPage", "6" },
            { "diagnosticMode", "1" }, { "defaultSidebarTop", "10" }, { "defaultSidebarBottom", "9" },
            { "digitalEffectParameterVisibility", "2" }, { "layoutColor", "3" }, { "defaultLedColor", "4" },
            { "lcdColor", "3" }, { "lcdScreenType", "2" }, { "valueBoxColor", "2" }, { "dropdownMenuColor", "1" },
            { "programFont", "3" }, { "warnings.unsavedPrograms.enabled", "0" }, { "tools.autoSave", "1" } },
          [] (PreferenceValues& v)
          {
              // The stored envelopeTimeResponsiveness of 3 and lcdScreenType of 2 are not set in
              // this block, so the case also holds their defaults to those upper bounds.
              v.inputListenChannel = v.outputSendChannel = v.controllerListenChannel = 16;
              v.controllerDecodeMode = 5;
              v.squareWidthCentre52 = true;
              v.defaultPage = 6;
              v.diagnosticMode = true;
              // Pages 10 and 9 survive only because the same settings switch diagnostic mode on.
              v.sidebarTop = 10;
              v.sidebarBottom = 9;
              v.digitalEffectParameterVisibility = 2;
              v.layoutColour = 3;
              v.defaultLedColour = 4;
              v.lcdColour = 3;
              v.valueBoxColour = 2;
              v.dropdownColour = 1;
              v.programFont = 3;
              v.unsavedWarningsEnabled = false;
              v.autoSaveTools = true;
          }, false },
        { "values above their ranges are clamped", false,
          { applied, { "a6Midi.outputSendChannel", "20" }, { "midiControl.controllerDecodeMode", "9" },
            { "envelopeTimeResponsiveness", "4" }, { "defaultPage", "9" }, { "digitalEffectParameterVisibility", "3" },
            { "layoutColor", "4" }, { "defaultLedColor", "5" }, { "lcdColor", "7" }, { "lcdScreenType", "3" },
            { "programFont", "4" } },
          [] (PreferenceValues& v)
          {
              // Too large a value goes to the nearest bound and not back to the default: 20
              // becomes 16 here, and 9 becomes 5 below.
              v.outputSendChannel = 16;
              v.controllerDecodeMode = 5;
              v.envelopeTimeResponsiveness = 3;
              v.defaultPage = 6;
              v.digitalEffectParameterVisibility = 2;
              v.layoutColour = 3;
              v.defaultLedColour = 4;
              // Only lcdColor is stored, as 7. The other two colours follow it after its clamp, so
              // all three end at 3.
              v.lcdColour = v.valueBoxColour = v.dropdownColour = 3;
              v.lcdScreenType = 2;
              v.programFont = 3;
          }, false },
        { "values below their ranges and text are clamped", false,
          { applied, { "a6Midi.inputListenChannel", "-3" }, { "a6Midi.outputSendChannel", "abc" },
            { "midiControl.controllerDecodeMode", "0" }, { "envelopeTimeResponsiveness", "-1" },
            { "defaultPage", "0" }, { "lcdColor", "junk" }, { "lcdScreenType", "0" }, { "valueBoxColor", "-5" } },
          [] (PreferenceValues& v)
          {
              // A stored -1 is clamped to 1, whereas an absent key would give 3. The other stored
              // values of this case, such as the channel text abc, clamp to what are already the
              // defaults, so they need no line.
              v.envelopeTimeResponsiveness = 1;
              v.defaultPage = 1;
              v.lcdScreenType = 1;
          }, false },
        { "negative default page", false, { applied, { "defaultPage", "-7" } },
          [] (PreferenceValues& v) { v.defaultPage = 1; }, false },
        { "huge channel saturates to 16", false, { applied, { "a6Midi.inputListenChannel", "4294967297" } },
          [] (PreferenceValues& v) { v.inputListenChannel = 16; }, false },
        { "any non-zero flag is on", false,
          { applied, { "a6.oscSquareWidthCenter52", "-2" }, { "tools.autoSave", "7" }, { "warnings.unsavedPrograms.enabled", "x" } },
          [] (PreferenceValues& v)
          {
              // Flags are parsed as integers and compared with zero: -2 and 7 switch on, while x
              // parses as 0 and switches the warnings off.
              v.squareWidthCentre52 = true;
              v.autoSaveTools = true;
              v.unsavedWarningsEnabled = false;
          }, false },
        { "value box and drop-down follow the LCD colour", false, { applied, { "lcdColor", "2" } },
          [] (PreferenceValues& v) { v.lcdColour = v.valueBoxColour = v.dropdownColour = 2; }, false },
        { "their own choices win over the LCD colour", false,
          { applied, { "lcdColor", "3" }, { "valueBoxColor", "1" }, { "dropdownMenuColor", "2" } },
          [] (PreferenceValues& v)
          {
              // Each of the two colours has an entry of its own here, so neither copies the 3.
              v.lcdColour = 3;
              v.valueBoxColour = 1;
              v.dropdownColour = 2;
          }, false },
        { "diagnostic sidebar page outside diagnostic mode", false,
          { applied, { "defaultSidebarTop", "9" }, { "defaultSidebarBottom", "8" } },
          [] (PreferenceValues& v)
          {
              // Pages 8 to 10 need diagnostic mode. Without it the top falls back to 1 and the
              // bottom to 2.
              v.sidebarTop = 1;
              v.sidebarBottom = 2;
          }, false },
        { "diagnostic sidebar page in diagnostic mode", false,
          { applied, { "diagnosticMode", "1" }, { "defaultSidebarTop", "9" }, { "defaultSidebarBottom", "8" } },
          [] (PreferenceValues& v)
          {
              v.diagnosticMode = true;
              v.sidebarTop = 9;
              v.sidebarBottom = 8;
          }, false },
        { "sidebar pages outside 1..10", false,
          { applied, { "diagnosticMode", "1" }, { "defaultSidebarTop", "11" }, { "defaultSidebarBottom", "0" } },
          [] (PreferenceValues& v) { v.diagnosticMode = true; }, false },
        { "equal sidebar pages: the bottom becomes 2", false,
          { applied, { "defaultSidebarTop", "6" }, { "defaultSidebarBottom", "6" } },
          [] (PreferenceValues& v)
          {
              // When both pages are valid but equal, the top one is kept and the bottom one moves.
              v.sidebarTop = 6;
              v.sidebarBottom = 2;
          }, false },
        { "both sidebar pages 2: the bottom becomes 1", false,
          { applied, { "defaultSidebarTop", "2" }, { "defaultSidebarBottom", "2" } },
          [] (PreferenceValues& v)
          {
              // The usual replacement for the bottom is 2, which is the top page here, so it has
              // to take 1.
              v.sidebarTop = 2;
              v.sidebarBottom = 1;
          }, false },
        { "invalid top falls back to 1, colliding with a stored bottom 1", false,
          { applied, { "defaultSidebarTop", "8" }, { "defaultSidebarBottom", "1" } },
          [] (PreferenceValues& v)
          {
              // Validity is settled first: top 8 becomes 1, and only then does it equal the stored
              // bottom 1, which moves to 2. Checking for equal pages before that would miss the
              // collision.
              v.sidebarTop = 1;
              v.sidebarBottom = 2;
          }, false },
        { "pass due: stored sidebar pages are ignored", false,
          { { "defaultSidebarTop", "6" }, { "defaultSidebarBottom", "4" }, { "lcdColor", "2" } },
          [] (PreferenceValues& v) { v.lcdColour = v.valueBoxColour = v.dropdownColour = 2; }, true },
        { "pass recorded as 0 is still due", false,
          { { "parameterDetailsModeDefaultsApplied", "0" }, { "defaultSidebarTop", "6" } },
          [] (PreferenceValues&) {}, true },
        { "pass recorded: stored sidebar pages are used", false,
          { applied, { "defaultSidebarTop", "6" }, { "defaultSidebarBottom", "4" } },
          [] (PreferenceValues& v)
          {
              // The same stored pages are ignored in the case above where the pass is still due,
              // so the recorded flag alone makes the difference.
              v.sidebarTop = 6;
              v.sidebarBottom = 4;
          }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Built for the case without a settings file too, but then null is passed on instead.
        const auto settings = makeSettings (c.stored);
        const auto* source = c.noSettingsFile ? nullptr : settings.get();

        PreferenceValues expected;
        c.expectedChanges (expected);

        expectEqualValues (readStartupPreferences (source), expected);
        // The pass is reported separately from the values, so a caller can tell plain defaults
        // from a set that still has the pass to come.
        EXPECT_EQ (isSidebarDefaultsPassDue (source), c.passDue);
    }
}

TEST (Preferences, SavedKeysInOrderWithTheirClamps)
{
    // Many of these values lie outside their ranges, as saving must clamp by itself and not rely
    // on values that were read at start-up.
    PreferenceValues v;
    v.squareWidthCentre52 = true;
    v.envelopeTimeResponsiveness = 0;   // no selection
    v.defaultPage = 0;
    v.sidebarTop = 9;                    // not allowed outside diagnostic mode
    // With the top at 9 both pages are invalid outside diagnostic mode, so they are saved as 1 and
    // 2.
    v.sidebarBottom = 0;
    v.digitalEffectParameterVisibility = 0;
    v.layoutColour = 7;
    v.defaultLedColour = 0;
    v.lcdColour = 2;
    v.lcdScreenType = 0;
    // The two dependent colours are saved as they stand, 3 and 1, and are not replaced by the LCD
    // colour of 2.
    v.dropdownColour = 3;
    v.valueBoxColour = 1;
    v.programFont = 9;
    v.unsavedWarningsEnabled = false;
    v.autoSaveTools = true;
    // Channels run from 0 to 16, so -1 is saved as 0 and the 17 below as 16.
    v.inputListenChannel = -1;
    v.outputSendChannel = 17;
    v.controllerListenChannel = 5;
    v.controllerDecodeMode = 0;

    // The order is part of what is checked, and the diagnostic checks further down pick entries 3,
    // 4 and 13 by position. A key inserted before them shifts those indices.
    const std::vector<PreferenceEntry> expected {
        { "a6.oscSquareWidthCenter52", 1 },
        { "envelopeTimeResponsiveness", 1 },
        { "defaultPage", 1 },
        { "defaultSidebarTop", 1 },
        { "defaultSidebarBottom", 2 },
        { "digitalEffectParameterVisibility", 1 },
        { "layoutColor", 3 },
        { "defaultLedColor", 1 },
        { "lcdColor", 2 },
        { "lcdScreenType", 1 },
        { "dropdownMenuColor", 3 },
        { "valueBoxColor", 1 },
        { "programFont", 3 },
        { "diagnosticMode", 0 },
        { "warnings.unsavedPrograms.enabled", 0 },
        { "tools.autoSave", 1 },
        { "a6Midi.inputListenChannel", 0 },
        { "a6Midi.outputSendChannel", 16 },
        { "midiControl.controllerListenChannel", 5 },
        { "midiControl.controllerDecodeMode", 1 },
    };

    const auto saved = preferenceValuesToSave (v);
    // Must stop on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ (saved.size(), expected.size());

    for (size_t i = 0; i < saved.size(); ++i)
    {
        // The keys are C strings, so a plain equality check would compare their addresses and not
        // their text.
        EXPECT_STREQ (saved[i].first, expected[i].first) << i;
        EXPECT_EQ (saved[i].second, expected[i].second) << saved[i].first;
    }

    // The top page is still 9 from above. Changing the mode alone makes it valid, although
    // diagnosticMode comes after both pages in the saved order.
    v.diagnosticMode = true;
    v.sidebarBottom = 10;
    const auto diagnostic = preferenceValuesToSave (v);
    EXPECT_EQ (diagnostic[3].second, 9) << "page 9 is kept in diagnostic mode";
    EXPECT_EQ (diagnostic[4].second, 10);
    EXPECT_EQ (diagnostic[13].second, 1);
}

TEST (Preferences, SidebarPageValidity)
{
    struct Case { int page; int fallback; bool diagnostic; int result; };
    // Pages 1 to 7 are valid in either mode and 8 to 10 only in diagnostic mode. The fallback is
    // held to the same rule, so page 9 with fallback 8 outside diagnostic mode ends at 1.
    const Case cases[] = {
        { 1, 2, false, 1 }, { 7, 2, false, 7 }, { 8, 2, false, 2 }, { 10, 2, false, 2 },
        { 8, 2, true, 8 }, { 10, 2, true, 10 }, { 11, 2, true, 2 }, { 0, 2, true, 2 }, { -1, 1, false, 1 },
        { 9, 8, false, 1 },   // fallback not allowed either
        { 0, 0, true, 1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (validSidebarPageOr (c.page, c.fallback, c.diagnostic), c.result)
            << c.page << " or " << c.fallback << (c.diagnostic ? " (diagnostic)" : "");
}

TEST (Preferences, DefaultSidebarPagesAreMadeDistinct)
{
    // keepTop chooses which page stays put when the two collide; the other one moves.
    struct Case { SidebarDefaults in; bool keepTop; bool diagnostic; SidebarDefaults out; };
    // Invalid pages are replaced first, the top by 1 and the bottom by 2, and a collision is
    // resolved afterwards. With 9 and 1 outside diagnostic mode the top becomes 1 and collides.
    // Keeping the top then gives 1 and 2, while keeping the bottom gives 2 and 1.
    const Case cases[] = {
        { { 3, 4 }, true, false, { 3, 4 } },
        { { 3, 3 }, true, false, { 3, 2 } },
        { { 2, 2 }, true, false, { 2, 1 } },
        { { 3, 3 }, false, false, { 1, 3 } },
        { { 1, 1 }, false, false, { 2, 1 } },
        { { 9, 1 }, true, false, { 1, 2 } },    // invalid top becomes 1 and collides
        { { 9, 1 }, false, false, { 2, 1 } },
        { { 9, 1 }, true, true, { 9, 1 } },
        { { 4, 0 }, true, false, { 4, 2 } },
        { { 2, 11 }, true, true, { 2, 1 } },    // invalid bottom becomes 2 and collides
    };

    for (const auto& c : cases)
        EXPECT_EQ (keepSidebarPagesDistinct (c.in, c.keepTop, c.diagnostic), c.out)
            << c.in.top << "/" << c.in.bottom << (c.keepTop ? " keep top" : " keep bottom");
}

TEST (Preferences, StartPageFromTheDefaultPage)
{
    struct Case { int defaultPage; int tab; int pageGroup; };
    // Page 6 is the special one and opens tab 0, while 1 to 5 open the tab of the same number.
    // Other values are clamped to 1..5, so 7 gives tab 5 and not tab 0. The page groups do not
    // follow the tab order: tab 1 belongs to group 4.
    const Case cases[] = {
        { 6, 0, 0 }, { 1, 1, 4 }, { 2, 2, 1 }, { 3, 3, 3 }, { 4, 4, 5 }, { 5, 5, 6 },
        { 0, 1, 4 }, { -4, 1, 4 }, { 7, 5, 6 }, { 100, 5, 6 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (defaultPageToTabIndex (c.defaultPage), c.tab) << c.defaultPage;
        EXPECT_EQ (pageGroupForTab (defaultPageToTabIndex (c.defaultPage)), c.pageGroup) << c.defaultPage;
    }

    // The group lookup bounds its own argument: a tab below 0 counts as the first and one above 5
    // as the last.
    EXPECT_EQ (pageGroupForTab (-1), 0);
    EXPECT_EQ (pageGroupForTab (9), 6);
}

TEST (Preferences, ChannelListIds)
{
    // List ids are one above the channel, because a JUCE combo box uses id 0 for having nothing
    // selected.
    EXPECT_EQ (channelToListId (0), 1);
    EXPECT_EQ (channelToListId (16), 17);
    EXPECT_EQ (listIdToChannel (1), 0);
    EXPECT_EQ (listIdToChannel (4), 3);
    EXPECT_EQ (listIdToChannel (17), 16);
    EXPECT_EQ (listIdToChannel (0), 0) << "no selection is OMNI";
    // An id past the end is limited to the last channel, so the result stays within 0..16.
    EXPECT_EQ (listIdToChannel (40), 16);
}

TEST (Preferences, SettingsFileLivesInTheApplicationDataFolder)
{
    // Nothing redirects the application data folder here, so only the path is examined and no
    // settings file is opened or written.
    const auto location = settingsFileLocation();
    EXPECT_EQ (location.getFileName(), "Orvane.settings");
    EXPECT_EQ (location.getParentDirectory().getFileName(), "Orvane");
    EXPECT_EQ (location.getParentDirectory().getParentDirectory(),
               juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory));

    const auto options = settingsFileOptions();
    EXPECT_EQ (options.storageFormat, juce::PropertiesFile::storeAsXML);
    // For a JUCE PropertiesFile, 0 means that a change is saved at once. A positive value would
    // delay the save, and a negative one would leave it to an explicit save or to destruction.
    EXPECT_EQ (options.millisecondsBeforeSaving, 0);
    // Key names keep their case, which agrees with the case-sensitive lookup tested above.
    EXPECT_FALSE (options.ignoreCaseOfKeyNames);
    EXPECT_FALSE (options.commonToAllUsers);
    EXPECT_FALSE (options.doNotSave);
}
} // namespace
