/*
 * Starts the editor on a settings file in a temporary data folder and compares three things: the
 * XML on disk, the state the editor holds and the lines in its status log. Settings are read while
 * MainComponent is constructed, so a test first makes its TemporaryAppData, then puts any prepared
 * file in place and builds the editor last. The free helpers write and read the file as ordered
 * key and value pairs, which lets tests check key order as well as content. Tests on failing
 * storage hold a read-only folder or a file size limit around the step that has to fail, and skip
 * themselves where the system doesn't enforce it. The PreferencesWriting fixture adds a marked
 * baseline, so that a later change, or an unwanted rewrite, can be told from what the first start
 * wrote.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "library/LibraryFolders.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/InMemoryMidiBackend.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace orvane::test;

namespace
{
using Stored = std::vector<std::pair<juce::String, juce::String>>;

// Works out the path without asking the editor, so a settings file stored anywhere else makes the
// tests fail. Nothing is created on disk here.
juce::File settingsFileIn (const TemporaryAppData& appData)
{
    return appData.getAppDataFolder().getChildFile ("Orvane").getChildFile ("Orvane.settings");
}

/** Writes a settings file in the framework's XML form, keys in the given order. */
void writeSettings (const juce::File& file, const Stored& stored)
{
    // Built by hand and not through the editor's own settings object, so a test can store values
    // and key orders that the editor would not write itself.
    juce::XmlElement document ("PROPERTIES");

    for (const auto& [key, value] : stored)
    {
        // The new element belongs to the document and is appended after the earlier ones, which is
        // what keeps the order of the pairs.
        auto* entry = document.createNewChildElement ("VALUE");
        entry->setAttribute ("name", key);
        entry->setAttribute ("val", value);
    }

    // A failed ASSERT leaves only this helper; the calling test carries on with the failure
    // recorded. The macro also needs the function to return void.
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (document.writeTo (file));
}

/** The keys and values of a settings file, in file order. */
Stored readSettings (const juce::File& file)
{
    // Stays empty when the file is missing, doesn't parse or has another root tag, so comparing it
    // with an expected list fails with no separate error path.
    Stored result;

    if (auto document = juce::parseXMLIfTagMatches (file, "PROPERTIES"))
        for (auto* entry : document->getChildWithTagNameIterator ("VALUE"))
            result.emplace_back (entry->getStringAttribute ("name"), entry->getStringAttribute ("val"));

    return result;
}

// Both callbacks drop what they are given. The third argument is false here; the tests that wait
// for the timed device listing construct MainComponent themselves and pass true.
std::unique_ptr<MainComponent> makeEditor()
{
    return std::make_unique<MainComponent> (true, [] (const juce::MidiMessage&) {}, false,
                                            [] (const juce::String&, int) {});
}

// Joins each ID and its text in display order, so one comparison covers wording, position and ID.
// They are separate facts: the default page list begins with "6 PERFORMANCE", although its ID is
// the highest.
juce::StringArray itemIds (const juce::ComboBox& list)
{
    juce::StringArray ids;

    for (int i = 0; i < list.getNumItems(); ++i)
        ids.add (juce::String (list.getItemId (i)) + " " + list.getItemText (i));

    return ids;
}

// Compared as a whole with readSettings, so order counts as much as content, and a new setting has
// to be entered at its place in the file. Colours, pages, fonts and the decode mode are stored as
// the ID of the list item. Channels are stored as the channel number with 0 for OMNI, one less
// than the item ID, and switches as 0 or 1.
const Stored defaultFile {
    { "parameterDetailsModeDefaultsApplied", "1" },
    { "a6.oscSquareWidthCenter52", "0" },
    { "envelopeTimeResponsiveness", "3" },
    { "defaultPage", "5" },
    { "defaultSidebarTop", "1" },
    { "defaultSidebarBottom", "2" },
    { "digitalEffectParameterVisibility", "1" },
    { "layoutColor", "1" },
    { "defaultLedColor", "1" },
    { "lcdColor", "1" },
    { "lcdScreenType", "2" },
    { "dropdownMenuColor", "1" },
    { "valueBoxColor", "1" },
    { "programFont", "1" },
    { "diagnosticMode", "0" },
    { "warnings.unsavedPrograms.enabled", "1" },
    { "tools.autoSave", "0" },
    { "a6Midi.inputListenChannel", "0" },
    { "a6Midi.outputSendChannel", "0" },
    { "midiControl.controllerListenChannel", "0" },
    { "midiControl.controllerDecodeMode", "1" },
    // Stored by the first start once the factory user presets are on disk.
    { "userPresets.factorySeedVersion", "2" },
};

/** The keys whose values differ between two files with the same keys in the same order. */
juce::StringArray changedKeys (const Stored& before, const Stored& after)
{
    // Holds "key=new value" for each difference: lcdColor going from 1 to 2 gives "lcdColor=2".
    // The old value is left out, as the caller knows its baseline.
    juce::StringArray changed;

    // Has to come before the loop, which indexes both lists by the size of the first. A marker is
    // returned in place of a key, so the mismatch is readable in the failure output.
    if (before.size() != after.size())
        return { "<different key count>" };

    for (size_t i = 0; i < before.size(); ++i)
    {
        // Pairs are matched by position. Once the order differs, comparing values would set
        // unrelated keys against each other.
        if (before[i].first != after[i].first)
            return { "<different key order>" };

        if (before[i].second != after[i].second)
            changed.add (before[i].first + "=" + after[i].second);
    }

    return changed;
}

// Construction alone has to write the whole file; no setting is changed and no save is asked for.
// The rest checks that the state in memory and the texts on screen agree with the values just
// written.
TEST (PreferencesFile, FirstStartCreatesTheFileWithEveryKeyAtItsDefault)
{
    TemporaryAppData appData;
    const auto file = settingsFileIn (appData);
    // Without this a leftover file would let the test pass even if the editor created nothing.
    ASSERT_FALSE (file.exists());

    auto editor = makeEditor();

    ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
    EXPECT_EQ (readSettings (file), defaultFile);
    EXPECT_FALSE (appData.getHome().getChildFile ("Orvane").exists()) << "nothing in the home folder itself";

    EXPECT_EQ (editor->inputListenChannel.load(), 0);
    EXPECT_EQ (editor->outputSendChannel.load(), 0);
    EXPECT_EQ (editor->controllerListenChannel.load(), 0);
    EXPECT_EQ (editor->controllerDecodeMode.load(), 1);
    EXPECT_EQ (editor->a6InputChannelList.getText(), "OMNI");
    EXPECT_EQ (editor->a6OutputChannelList.getText(), "OMNI");
    EXPECT_EQ (editor->controllerChannelList.getText(), "OMNI");
    EXPECT_EQ (editor->controllerDecodeModeList.getText(), "AUTO");
    EXPECT_EQ (editor->squareWidthFixList.getText(), "50% (Normal)");
    EXPECT_EQ (editor->envelopeTimeResponseList.getText(), "LOGARITHMIC+");
    EXPECT_EQ (editor->defaultPageList.getText(), "EFFECTS");
    // The stored page, the tab index and the page group are three different numberings. Page 5
    // gives tab 5 and group 6, while the cases further down show page 1 giving tab 1 and group 4,
    // and page 6 giving tab 0 and group 0.
    EXPECT_EQ (editor->selectedPageTabIndex, 5);
    EXPECT_EQ (editor->currentPageGroup, 6);
    EXPECT_EQ (editor->defaultSidebarTopList.getText(), "PARAMETER DETAILS");
    EXPECT_EQ (editor->defaultSidebarBottomList.getText(), "MONITOR");
    EXPECT_EQ (editor->lcdScreenTypeList.getText(), "REALISTIC");
    EXPECT_EQ (editor->oscEngineList.getText(), "Normal");
    EXPECT_EQ (editor->filterEngineList.getText(), "Normal");
    EXPECT_FALSE (editor->diagnosticMode);
    EXPECT_TRUE (editor->unsavedWarningsEnabled);
    EXPECT_FALSE (editor->autoSaveTools);
    EXPECT_EQ (editor->diagnosticModeToggle.getButtonText(), "OFF");
    EXPECT_EQ (editor->unsavedWarningsToggle.getButtonText(), "ON");
    EXPECT_TRUE (editor->unsavedWarningsToggle.getToggleState());
    EXPECT_EQ (editor->autoSaveToolsToggle.getButtonText(), "OFF");
}

// The IDs matter beyond the display, because many of them are what the settings file stores.
// Moving an item in its list leaves stored files valid, but giving it another ID would change what
// an existing file means.
TEST (PreferencesFile, SelectorsHoldTheirItemsInOrder)
{
    TemporaryAppData appData;
    auto editor = makeEditor();

    // A combo box keeps ID 0 for "nothing selected", so OMNI, stored as 0, needs ID 1 and every
    // channel sits one higher: channel 1 is "2 CH 1" and channel 16 is "17 CH 16".
    juce::StringArray channels { "1 OMNI" };
    for (int channel = 1; channel <= 16; ++channel)
        channels.add (juce::String (channel + 1) + " CH " + juce::String (channel));

    EXPECT_EQ (itemIds (editor->a6InputChannelList), channels);
    EXPECT_EQ (itemIds (editor->a6OutputChannelList), channels);
    EXPECT_EQ (itemIds (editor->controllerChannelList), channels);
    EXPECT_EQ (itemIds (editor->controllerDecodeModeList), juce::StringArray ({ "1 AUTO", "2 7-BIT CC", "3 14-BIT CC", "4 NRPN", "5 RPN" }));
    EXPECT_EQ (itemIds (editor->oscEngineList), juce::StringArray ({ "1 Normal", "2 Fast Pitch Changes", "3 Smooth Pitch Changes",
                                                                      "4 Super Smooth PWM/LFO", "5 Ultra Fast Pitch Changes" }));
    EXPECT_EQ (itemIds (editor->filterEngineList), juce::StringArray ({ "1 Normal", "2 Fast Percussive", "3 Warm Pads - Dark Bass",
                                                                         "4 Medium Percussive", "5 Ultra Percussive" }));
    EXPECT_EQ (itemIds (editor->squareWidthFixList), juce::StringArray ({ "1 50% (Normal)", "2 52% (Fixed)" }));
    EXPECT_EQ (itemIds (editor->envelopeTimeResponseList), juce::StringArray ({ "1 LINEAR", "2 LOGARITHMIC", "3 LOGARITHMIC+" }));
    EXPECT_EQ (itemIds (editor->defaultPageList), juce::StringArray ({ "6 PERFORMANCE", "1 LFOs", "2 OSCILLATORS",
                                                                        "3 FILTERS", "4 ENVELOPES", "5 EFFECTS" }));
    // MIDI CONTROL has ID 7 but stands third. These are the seven pages offered outside diagnostic
    // mode; with it on, the list grows to ten, and IDs 8, 9 and 10 can be chosen as well.
    EXPECT_EQ (itemIds (editor->defaultSidebarTopList), juce::StringArray ({ "1 PARAMETER DETAILS", "2 MONITOR", "7 MIDI CONTROL",
                                                                              "3 MORPH KNOB", "4 MACROS", "5 NOTES", "6 PARAMETER HELP" }));
    EXPECT_EQ (itemIds (editor->defaultSidebarBottomList), itemIds (editor->defaultSidebarTopList));
    EXPECT_EQ (itemIds (editor->digitalEffectParameterVisibilityList), juce::StringArray ({ "1 REMOVAL", "2 GREYED OUT" }));
    EXPECT_EQ (itemIds (editor->layoutColourList), juce::StringArray ({ "1 CLASSIC BLUE", "2 LIMITED RED", "3 HECK BLACK" }));
    EXPECT_EQ (itemIds (editor->defaultLedColourList), juce::StringArray ({ "1 GREEN", "2 ORANGE", "3 RED", "4 WHITE" }));

    // The three colour lists have to offer the same IDs, since the value box and the drop-down
    // take over the LCD colour's ID when they have no stored value of their own.
    for (auto* list : { &editor->lcdColourList, &editor->valueBoxColourList, &editor->dropdownColourList })
        EXPECT_EQ (itemIds (*list), juce::StringArray ({ "1 YELLOW", "2 BLUE", "3 BLACK" }));

    EXPECT_EQ (itemIds (editor->lcdScreenTypeList), juce::StringArray ({ "1 FLAT", "2 REALISTIC" }));
    EXPECT_EQ (itemIds (editor->programFontList), juce::StringArray ({ "1 A6 (ORIGINAL)", "2 A6 (NORMALIZED)", "3 COMPUTER FONT" }));

    EXPECT_EQ (editor->oscEngineList.getTooltip(), "Select the per-Program oscillator Engine Optimizer.");
    EXPECT_EQ (editor->filterEngineList.getTooltip(), "Select the per-Program filter Engine Optimizer.");
    EXPECT_EQ (editor->squareWidthFixList.getTooltip(), "Choose the OSC 1/2 SQR WIDTH visual center, double-click target, and detent.");
}

// One start of the editor: the settings it finds and the state it has to show afterwards.
struct FixtureCase
{
    const char* name;
    Stored stored;                                   ///< file content; the pass is recorded unless a case says otherwise
    // Runs once the editor is built and before the file is compared with its earlier bytes, so
    // whatever it reads is covered by that comparison too.
    std::function<void (const MainComponent&)> check;
};

// Each case writes a file, starts an editor on it, checks the state and then requires the file to
// be byte for byte what it was. Values out of range, missing or in conflict are therefore put
// right in memory only, and the stored text stays.
TEST (PreferencesFile, StateReadAtConstruction)
{
    // The one-time passes (the sidebar reset, the factory user presets) have run.
    const Stored applied { { "parameterDetailsModeDefaultsApplied", "1" }, { "userPresets.factorySeedVersion", "2" } };
    // Puts the two pass markers before the case's own keys. Without them the start would run the
    // passes and store their results, the sidebar pages would be reset, and the byte comparison at
    // the end of each case would fail.
    const auto with = [&applied] (Stored extra)
    {
        Stored stored = applied;
        stored.insert (stored.end(), extra.begin(), extra.end());
        return stored;
    };

    const FixtureCase cases[] = {
        { "clamped values", with ({ { "lcdColor", "7" }, { "defaultPage", "0" }, { "a6Midi.outputSendChannel", "20" },
                                    { "a6Midi.inputListenChannel", "-3" }, { "midiControl.controllerListenChannel", "3" },
                                    { "midiControl.controllerDecodeMode", "9" }, { "envelopeTimeResponsiveness", "junk" } }),
          [] (const MainComponent& e)
          {
              // The stored 7 is above the highest colour ID, 3, and is brought down to it. The
              // value box and drop-down keys are absent here, so both follow the corrected colour
              // and not the raw 7.
              EXPECT_EQ (e.lcdColourList.getText(), "BLACK");
              EXPECT_EQ (e.valueBoxColourList.getText(), "BLACK");
              EXPECT_EQ (e.dropdownColourList.getText(), "BLACK");
              // The stored 0 is below the first page ID and is raised to 1, which is LFOs. It does
              // not fall back to the default page, 5.
              EXPECT_EQ (e.defaultPageList.getText(), "LFOs");
              EXPECT_EQ (e.selectedPageTabIndex, 1);
              EXPECT_EQ (e.currentPageGroup, 4);
              // The stored 20 is limited to channel 16, which the list shows through item ID 17.
              EXPECT_EQ (e.outputSendChannel.load(), 16);
              EXPECT_EQ (e.a6OutputChannelList.getText(), "CH 16");
              // The stored -3 is raised to 0, and 0 means OMNI.
              EXPECT_EQ (e.inputListenChannel.load(), 0);
              EXPECT_EQ (e.a6InputChannelList.getText(), "OMNI");
              // A value within range, placed among the bad ones to show that it comes through
              // unchanged.
              EXPECT_EQ (e.controllerListenChannel.load(), 3);
              EXPECT_EQ (e.controllerChannelList.getText(), "CH 3");
              // The stored 9 is brought down to 5, the last decode mode.
              EXPECT_EQ (e.controllerDecodeMode.load(), 5);
              EXPECT_EQ (e.controllerDecodeModeList.getText(), "RPN");
              // Text that isn't a number reads as 0 and is then raised to the lowest ID, 1. The
              // result is LINEAR and not LOGARITHMIC+, the value used when the key is absent.
              EXPECT_EQ (e.envelopeTimeResponseList.getText(), "LINEAR");
          } },
        { "keys absent: value box and drop-down follow the LCD colour", with ({ { "lcdColor", "2" } }),
          [] (const MainComponent& e)
          {
              EXPECT_EQ (e.lcdColourList.getText(), "BLUE");
              EXPECT_EQ (e.valueBoxColourList.getText(), "BLUE");
              EXPECT_EQ (e.dropdownColourList.getText(), "BLUE");
              // The remaining absent keys take their own defaults; following the LCD colour is
              // particular to the value box and the drop-down.
              EXPECT_EQ (e.layoutColourList.getText(), "CLASSIC BLUE");
              EXPECT_EQ (e.lcdScreenTypeList.getText(), "REALISTIC");
              EXPECT_EQ (e.defaultPageList.getText(), "EFFECTS");
          } },
        { "every choice stored", with ({ { "a6.oscSquareWidthCenter52", "1" }, { "envelopeTimeResponsiveness", "2" },
                                         { "defaultPage", "6" }, { "digitalEffectParameterVisibility", "2" },
                                         { "layoutColor", "3" }, { "defaultLedColor", "4" }, { "lcdColor", "1" },
                                         { "lcdScreenType", "1" }, { "valueBoxColor", "3" }, { "dropdownMenuColor", "2" },
                                         { "programFont", "2" }, { "warnings.unsavedPrograms.enabled", "0" },
                                         { "tools.autoSave", "1" } }),
          [] (const MainComponent& e)
          {
              EXPECT_TRUE (e.squareWidthCentre52);
              EXPECT_EQ (e.squareWidthFixList.getText(), "52% (Fixed)");
              EXPECT_EQ (e.envelopeTimeResponseList.getText(), "LOGARITHMIC");
              EXPECT_EQ (e.defaultPageList.getText(), "PERFORMANCE");
              // PERFORMANCE has page ID 6 but is the first tab, so its tab index is 0 and not 6.
              EXPECT_EQ (e.selectedPageTabIndex, 0);
              EXPECT_EQ (e.currentPageGroup, 0);
              EXPECT_EQ (e.digitalEffectParameterVisibilityList.getText(), "GREYED OUT");
              EXPECT_EQ (e.layoutColourList.getText(), "HECK BLACK");
              EXPECT_EQ (e.defaultLedColourList.getText(), "WHITE");
              EXPECT_EQ (e.lcdColourList.getText(), "YELLOW");
              EXPECT_EQ (e.lcdScreenTypeList.getText(), "FLAT");
              // A stored colour of their own wins over the LCD colour: the LCD is YELLOW here,
              // while the value box stays BLACK and the drop-down BLUE.
              EXPECT_EQ (e.valueBoxColourList.getText(), "BLACK");
              EXPECT_EQ (e.dropdownColourList.getText(), "BLUE");
              EXPECT_EQ (e.programFontList.getText(), "A6 (NORMALIZED)");
              EXPECT_FALSE (e.unsavedWarningsEnabled);
              EXPECT_EQ (e.unsavedWarningsToggle.getButtonText(), "OFF");
              EXPECT_TRUE (e.autoSaveTools);
              EXPECT_EQ (e.autoSaveToolsToggle.getButtonText(), "ON");
          } },
        { "diagnostic sidebar page in diagnostic mode", with ({ { "diagnosticMode", "1" }, { "defaultSidebarTop", "9" } }),
          [] (const MainComponent& e)
          {
              EXPECT_TRUE (e.diagnosticMode);
              EXPECT_EQ (e.diagnosticModeToggle.getButtonText(), "ON");
              // Page 9 is accepted because diagnostic mode is on in the same file. The mode has to
              // be known before the sidebar pages are judged, or 9 would be turned down as in the
              // next case.
              EXPECT_EQ (e.defaultSidebarTopList.getSelectedId(), 9);
              EXPECT_EQ (e.defaultSidebarTopList.getText(), "PARAMETER ATTRIBUTES");
              EXPECT_EQ (e.defaultSidebarBottomList.getSelectedId(), 2);
              EXPECT_EQ (e.defaultSidebarTopList.getNumItems(), 10);
          } },
        { "diagnostic sidebar page outside diagnostic mode", with ({ { "defaultSidebarTop", "9" }, { "defaultSidebarBottom", "10" } }),
          [] (const MainComponent& e)
          {
              // Pages 9 and 10 aren't on offer with the mode off, so each list falls back to its
              // own default, 1 for the top and 2 for the bottom.
              EXPECT_EQ (e.defaultSidebarTopList.getSelectedId(), 1);
              EXPECT_EQ (e.defaultSidebarBottomList.getSelectedId(), 2);
              EXPECT_EQ (e.defaultSidebarTopList.getNumItems(), 7);
          } },
        { "equal top and bottom pages: the bottom moves to 2", with ({ { "defaultSidebarTop", "5" }, { "defaultSidebarBottom", "5" } }),
          [] (const MainComponent& e)
          {
              // The two sidebars may not show the same page. The top keeps its choice and the
              // bottom gives way.
              EXPECT_EQ (e.defaultSidebarTopList.getSelectedId(), 5);
              EXPECT_EQ (e.defaultSidebarBottomList.getSelectedId(), 2);
          } },
        { "both pages MONITOR: the bottom moves to 1", with ({ { "defaultSidebarTop", "2" }, { "defaultSidebarBottom", "2" } }),
          [] (const MainComponent& e)
          {
              // The usual fallback for the bottom, 2, is the very page the top holds, so the
              // bottom takes 1 instead.
              EXPECT_EQ (e.defaultSidebarTopList.getSelectedId(), 2);
              EXPECT_EQ (e.defaultSidebarBottomList.getSelectedId(), 1);
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new folder for every case, so that no file or library left by the case before can
        // affect this start.
        TemporaryAppData appData;
        const auto file = settingsFileIn (appData);
        writeSettings (file, c.stored);
        // The raw text is kept and not the parsed pairs, so a rewrite with the same values but
        // another layout would be noticed as well.
        const auto bytesBefore = file.loadFileAsString();

        auto editor = makeEditor();
        c.check (*editor);

        EXPECT_EQ (file.loadFileAsString(), bytesBefore) << "reading alone writes nothing";
    }
}

// For every kind of damage the sequence is the same: the unreadable item is moved aside unchanged,
// a full default file takes its place, and the log names both paths. The test then follows the
// editor through a device listing, a restart and a settings change.
TEST (PreferencesFile, DamagedFilesAreKeptAsideAndTheEditorStartsWithDefaults)
{
    struct Case
    {
        const char* what;
        // Puts the damaged item at the given path, including the parent folder, which doesn't
        // exist yet in a new TemporaryAppData.
        std::function<void (const juce::File&)> make;
    };

    const auto withText = [] (juce::String text)
    {
        // Captures its own copy of the text, since withText has returned and its parameter is gone
        // by the time the case calls this.
        return [text] (const juce::File& file)
        {
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            // Written as UTF-8 without a byte-order mark, and the null line-ending argument leaves
            // the line ends as they are in the text.
            ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));
        };
    };

    // The user's own file, cut off in the middle: what it holds must not be lost.
    const Stored users { { "parameterDetailsModeDefaultsApplied", "1" }, { "lcdColor", "3" },
                         { "libraryRootDirectory", "/home/someone/My A6 Library" }, { "a6Midi.inputListenChannel", "7" } };
    // Produced by writeSettings in a scratch folder, so the truncated case starts from a
    // well-formed file. The block closes the scratch folder before the cases begin.
    juce::String usersText;
    {
        TemporaryAppData scratch;
        writeSettings (settingsFileIn (scratch), users);
        usersText = settingsFileIn (scratch).loadFileAsString();
    }

    // The truncated text ends right after "My A6", in the middle of an attribute value: the
    // position found plus the five characters of that phrase. The nested case opens 100,000
    // elements that are never closed, which also puts a parser that goes one level deeper per tag
    // under strain.
    const Case cases[] {
        { "an unknown entity", withText ("<PROPERTIES>&nbsp;</PROPERTIES>\n") },
        { "100,000 nested elements", withText ("<PROPERTIES>" + juce::String::repeatedString ("<a>", 100000) + "</PROPERTIES>") },
        { "truncated", withText (usersText.substring (0, usersText.indexOf ("My A6") + 5)) },
        { "0 bytes", withText ({}) },
        { "a folder in its place", [] (const juce::File& file) { ASSERT_TRUE (file.createDirectory().wasOk()); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TemporaryAppData appData;
        const auto file = settingsFileIn (appData);
        c.make (file);
        // Empty for the folder case, because loading text from a folder yields an empty string.
        // There the content comparison below says little, and the isDirectory check carries the
        // case.
        const auto damagedBytes = file.loadFileAsString();

        auto editor = makeEditor();

        // This holds for the truncated file too, although its lcdColor of 3 stands before the cut.
        // A damaged file is rejected as a whole and no single value is picked out of it.
        EXPECT_EQ (editor->lcdColourList.getSelectedId(), 1);
        EXPECT_EQ (editor->inputListenChannel.load(), 0);
        // With no stored library folder, the library root is the folder that holds the settings
        // file.
        EXPECT_EQ (editor->getLibraryRootDirectory(), file.getParentDirectory());

        // Kept beside the new file under a name that says what it is, as it was.
        const auto aside = file.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false,
                                                                     "Orvane unreadable *.settings");
        // An ASSERT, because the lines below use the first entry. The wildcard leaves the varying
        // part of the name open.
        ASSERT_EQ (aside.size(), 1);
        EXPECT_EQ (aside[0].isDirectory(), juce::String (c.what) == "a folder in its place");
        EXPECT_EQ (aside[0].loadFileAsString(), damagedBytes);
        EXPECT_EQ (readSettings (file), defaultFile) << "a new file with every default";

        const auto log = editor->statusLog.getText();
        EXPECT_TRUE (log.contains ("The settings file " + file.getFullPathName()
                                   + " could not be read. Every setting starts at its default.\n")) << log;
        EXPECT_TRUE (log.contains ("The unreadable Orvane.settings was kept as " + aside[0].getFullPathName() + "\n")) << log;

        // The MIDI device listing takes the log's place (the standalone lists the devices a
        // second after start-up); what was found damaged is told again after it.
        editor->setVisible (true);
        clickOn (*editor, editor->topMenuButtons[2]);
        clickOn (*editor, editor->scanMidiDevicesButton);
        pumpFor (50);
        const auto listed = editor->statusLog.getText();
        // The listing begins the text, which shows that it replaced the earlier log and was not
        // added to it. The lines about the damage must therefore have been written again.
        EXPECT_TRUE (listed.startsWith ("MIDI Inputs:\n")) << listed;
        EXPECT_TRUE (listed.contains ("transmit NRPN back to the A6.\n\nThe settings file " + file.getFullPathName())) << listed;
        EXPECT_TRUE (listed.contains ("was kept as " + aside[0].getFullPathName() + "\n")) << listed;

        // The next start reads the new file without a word, and a change leaves the kept file alone.
        editor.reset();
        // The reset above ends the first editor before this one is built. Assigning directly would
        // construct the second while the first still existed on the same file.
        editor = makeEditor();
        EXPECT_FALSE (editor->statusLog.getText().contains ("Orvane.settings")) << editor->statusLog.getText();
        chooseItem (editor->lcdColourList, "BLUE");
        // Still one: neither the restart nor the save may treat the new, readable file as damaged
        // and set it aside as well.
        EXPECT_EQ (file.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false, "Orvane unreadable *").size(), 1);
        EXPECT_EQ (aside[0].loadFileAsString(), damagedBytes);
    }

    // What the truncated file held is still there to be restored by hand.
    EXPECT_TRUE (usersText.contains ("/home/someone/My A6 Library"));
}

// When the damaged file can't be moved away, keeping it matters more than storing settings. The
// editor runs on defaults without a settings file, refuses a new storage folder and leaves the
// damaged bytes alone up to and including its destruction.
TEST (PreferencesFile, ADamagedFileThatCannotBeMovedIsLeftAsItWas)
{
    TemporaryAppData appData;
    const auto file = settingsFileIn (appData);
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    // Stops before the closing bracket of the VALUE element, so the XML can't be parsed although
    // the value itself is legible.
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"lcdColor\" val=\"3\"/"));
    const auto damagedBytes = file.loadFileAsString();
    // Comes after the file is written, which needs a writable folder. Locals are destroyed in
    // reverse order, so this goes before appData removes its folders.
    ScopedReadOnlyFolder readOnly (file.getParentDirectory());

    // If the folder could still be written to, the file would be moved aside as usual and every
    // expectation below would be wrong.
    if (! readOnly.isEffective())
        GTEST_SKIP() << "file permissions are not enforced here";

    auto editor = makeEditor();
    // Null is a state the rest of the editor has to cope with: the colour change and the storage
    // choice below both run without a settings file.
    EXPECT_EQ (editor->settingsFile, nullptr);
    EXPECT_EQ (editor->lcdColourList.getSelectedId(), 1);
    EXPECT_TRUE (editor->statusLog.getText().contains ("The unreadable Orvane.settings could not be moved aside and is left unchanged at "
                                                       + file.getFullPathName() + "\nSettings changes are not saved while it is there.\n"))
        << editor->statusLog.getText();

    // No storage folder is taken that no file remembers, and a setting changed leaves the file as it was.
    editor->setVisible (true);
    // The editor takes ownership in the next line. This plain pointer serves to answer the dialog
    // and is dangling once the editor is reset.
    auto* dialogs = new FakeFileChooserLauncher();
    editor->fileChooserLauncher.reset (dialogs);
    const auto root = editor->getLibraryRootDirectory();
    const auto chosen = appData.getHome().getChildFile ("Elsewhere");
    // The read-only folder has also kept the factory presets from being written: that alert first.
    ASSERT_EQ (alertTitle (*editor), "USER PRESETS NOT SAVED");
    // The button's number is taken from the digits at the end of its entry and is what
    // clickAlertButton expects.
    clickAlertButton (*editor, alertButtons (*editor)[0].getTrailingIntValue());
    clickOn (*editor, editor->topMenuButtons[3]);   // LIBRARIAN
    clickOn (*editor, editor->storageActionButtons[10]);   // SET STORAGE
    ASSERT_TRUE (dialogs->answer (chosen, FileChooserRequest::Slot::storageFolder));
    // The dialog was answered, yet the root stays: the choice couldn't be stored, so the next
    // start would look for the library in the old place.
    EXPECT_EQ (editor->getLibraryRootDirectory(), root);
    EXPECT_FALSE (chosen.exists());
    EXPECT_TRUE (editor->statusLog.getText().contains ("Librarian storage location not changed: " + chosen.getFullPathName()))
        << editor->statusLog.getText();

    chooseItem (editor->lcdColourList, "BLUE");
    // The editor is destroyed before the comparison, so a write on closing would be caught as well
    // as one made by the colour change.
    editor.reset();
    EXPECT_EQ (file.loadFileAsString(), damagedBytes);
}

// A file that looks unusual but is valid XML must not be taken for a damaged one. It is read with
// all its values, nothing is moved aside, and the next save keeps what it held.
TEST (PreferencesFile, AFileATextEditorLeftIsReadAsWritten)
{
    // Saved by an editor that adds a byte-order mark and CR LF line ends, with the user's
    // comments, and the root after more blank lines than the framework's first look reads.
    TemporaryAppData appData;
    const auto file = settingsFileIn (appData);
    // Placed in the temporary home, because the editor goes on to create its environment file
    // under this root.
    const auto library = appData.getHome().getChildFile ("My A6 Library");
    // The replacement works on the whole text, so each line end becomes two characters and the
    // 9000 blank lines put 18,000 bytes before the root element.
    const auto text = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- my settings, edited by hand -->"
                       + juce::String::repeatedString ("\n", 9000)
                       + "<PROPERTIES>\n  <!-- where the library lives -->\n  <VALUE name=\"libraryRootDirectory\" val=\""
                       + library.getFullPathName() + "\"/>\n  <VALUE name=\"lcdColor\" val=\"3\"/>\n</PROPERTIES>\n")
                          .replace ("\n", "\r\n");
    // The three mark bytes are joined with the UTF-8 text and written as raw data, so no text
    // conversion can drop the mark or alter the line ends. The byte count leaves out the
    // terminating null, which would otherwise end up in the file.
    juce::MemoryBlock bytes ("\xef\xbb\xbf", 3);
    bytes.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

    auto editor = makeEditor();

    EXPECT_EQ (editor->getLibraryRootDirectory(), library);
    EXPECT_TRUE (editor->getDefaultEnvironmentFile().isAChildOf (library));
    EXPECT_TRUE (editor->getDefaultEnvironmentFile().existsAsFile()) << "the environment is kept where the file says";
    EXPECT_EQ (editor->lcdColourList.getText(), "BLACK");
    EXPECT_FALSE (editor->statusLog.getText().contains ("Orvane.settings")) << editor->statusLog.getText();
    // Nothing was set aside, so the file was accepted at the first attempt and not replaced by
    // defaults.
    EXPECT_TRUE (file.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false, "Orvane unreadable *").isEmpty());

    // The next save writes the values held, the user's among them.
    chooseItem (editor->valueBoxColourList, "BLUE");
    const auto saved = readSettings (file);
    // Searches for the whole pair anywhere in the file. The keys this file lacked have been added
    // by now, so its position isn't part of the check.
    EXPECT_NE (std::find (saved.begin(), saved.end(), std::make_pair (juce::String ("libraryRootDirectory"), library.getFullPathName())),
               saved.end());
    EXPECT_NE (std::find (saved.begin(), saved.end(), std::make_pair (juce::String ("valueBoxColor"), juce::String ("2"))), saved.end());
}

// The log lines about a damaged file have to survive the listing that replaces the log, be visible
// without scrolling, and be gone for good once the user clears the log.
TEST (PreferencesFile, DamagedFileLinesStayInViewAfterTheDeviceListingUntilTheLogIsCleared)
{
    TemporaryAppData appData;
    // Declared before the editor, so it is there when the devices are listed and outlives the
    // editor that uses it.
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" }, { "Keys In", "in-keys" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

    const auto file = settingsFileIn (appData);
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"lcdColor\" val=\"3\"/"));

    // The standalone program, which lists the devices a second after it starts.
    auto editor = std::make_unique<MainComponent> (true, nullptr, true, nullptr);
    editor->setVisible (true);
    // The listing arrives on a timer, so the test polls for it. Reading the log straight away
    // would find the text from before the listing.
    ASSERT_TRUE (pumpUntil ([&] { return editor->statusLog.getText().contains ("MIDI Inputs:"); }, 10000));
    // Lets the log view finish showing its text before positions are measured. The result isn't
    // asserted; if the wait runs out, the bounds check below decides.
    pumpUntil ([&] { return ! editor->statusLog.hasTextToShow(); }, 2000);

    const juce::String damagedLine ("The settings file " + file.getFullPathName() + " could not be read.");
    const auto log = editor->statusLog.getText();
    const auto listing = log.indexOf ("MIDI Inputs:");
    const auto damaged = log.indexOf (damagedLine);
    const auto keptLine = log.indexOf ("The unreadable Orvane.settings was kept as ");
    // A missing text gives -1, which would make a meaningless range further down, so both
    // positions are required before they are used.
    ASSERT_GE (damaged, 0) << log;
    ASSERT_GE (keptLine, 0) << log;
    EXPECT_LT (listing, damaged) << "told after the listing, where the view ends";

    // Both lines lie inside the MONITOR text area as it is shown.
    const auto end = log.indexOfChar (keptLine, '\n');
    // Covers everything from the first character of the damage line to the end of the second line,
    // without its line break. The bounds are relative to the text area, so text scrolled out of
    // view falls outside the local bounds checked next.
    const auto shown = editor->statusLog.getTextBounds ({ damaged, end }).getBounds();
    // An empty rectangle could count as contained without any text being visible.
    EXPECT_FALSE (shown.isEmpty());
    EXPECT_TRUE (editor->statusLog.getLocalBounds().contains (shown))
        << shown.toString() << " not within " << editor->statusLog.getLocalBounds().toString();
    // Writes an image of the sidebar for a person to look at; no expectation depends on it.
    writeSnapshotPng (editor->createComponentSnapshot (editor->currentSurfaceLayout().sidebar, true, 1.0f),
                      "monitor-damaged-settings-after-the-device-listing.png");

    // Cleared, they stay gone: a new listing does not bring them back.
    clickOn (*editor, editor->clearLogButton);
    EXPECT_TRUE (editor->statusLog.getText().isEmpty());
    clickOn (*editor, editor->topMenuButtons[2]);   // MIDI SETTINGS
    clickOn (*editor, editor->scanMidiDevicesButton);
    pumpFor (50);
    const auto listedAgain = editor->statusLog.getText();
    // Shows that a fresh listing did run, without which the missing damage lines would prove
    // nothing.
    EXPECT_TRUE (listedAgain.contains ("MIDI Inputs:")) << listedAgain;
    EXPECT_FALSE (listedAgain.contains ("Orvane.settings")) << listedAgain;
}

// Start-up writes that fail are reported in the log, and those lines too must come after the
// device listing that replaces it. A failed write must not be mistaken for a damaged file: the
// stored value is still read.
TEST (PreferencesFile, FilesThatCouldNotBeWrittenAtStartUpAreToldAfterTheDeviceListing)
{
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

    // The user's file, without the keys that the program adds and saves as it starts.
    const auto file = settingsFileIn (appData);
    // With a single key in the file the start has others to add, so it has something to save and
    // the save can fail.
    writeSettings (file, { { "lcdColor", "3" } });
    // Worked out from the default root, because this settings file names no library folder.
    const auto environment = LibraryFolders { defaultLibraryRoot(), {} }.defaultEnvironmentFile();
    const auto settingsLine = "Could not save settings file: " + file.getFullPathName() + ". The next settings change tries again.\n";
    const auto environmentLine = "The environment file " + environment.getFullPathName()
                               + " could not be written. Library changes are not saved until it can be.\n";

    // The standalone program, which lists the devices a second after it starts, started on a
    // full disk.
    std::unique_ptr<MainComponent> editor;
    {
        // The limit covers construction only and ends with the block. The editor is declared
        // outside, so it lives on with writing possible again.
        ScopedFileSizeLimit full (100);

        if (! full.isEffective())
            GTEST_SKIP() << "file size limits are not enforced here";

        editor = std::make_unique<MainComponent> (true, nullptr, true, nullptr);
    }

    // Reading succeeds under the limit, so the stored 3 is used and not the default of 1.
    EXPECT_EQ (editor->lcdColourList.getSelectedId(), 3);
    editor->setVisible (true);
    ASSERT_TRUE (pumpUntil ([&] { return editor->statusLog.getText().contains ("MIDI Inputs:"); }, 10000));

    const auto log = editor->statusLog.getText();
    const auto listing = log.indexOf ("MIDI Inputs:");
    // Since a missing line gives -1, this one comparison checks both that the line is there and
    // that it follows the listing.
    EXPECT_GT (log.indexOf (settingsLine), listing) << log;
    // The first and the last occurrence are at the same position only if the line stands in the
    // log once.
    EXPECT_EQ (log.indexOf (settingsLine), log.lastIndexOf (settingsLine)) << "told once, however many saves failed";
    EXPECT_GT (log.indexOf (environmentLine), listing) << log;

    // With room on the disk again, the next change saves what the start could not.
    chooseItem (editor->lcdColourList, "BLUE");
    const auto saved = readSettings (file);
    // The file holds the new colour and also the marker that the failed start could not store, so
    // the pending keys were kept and written along with this change.
    EXPECT_NE (std::find (saved.begin(), saved.end(), std::make_pair (juce::String ("lcdColor"), juce::String ("2"))), saved.end());
    EXPECT_NE (std::find (saved.begin(), saved.end(), std::make_pair (juce::String ("parameterDetailsModeDefaultsApplied"), juce::String ("1"))),
               saved.end());
}

// On a file without the marker the first start sets both sidebar pages to their defaults, leaves
// the other choices and records the marker. The second start has to respect pages chosen
// afterwards.
TEST (PreferencesFile, OneTimeSidebarResetRunsOnceAndKeepsOtherChoices)
{
    TemporaryAppData appData;
    const auto file = settingsFileIn (appData);
    // The marker key is left out, so the pass is due. Pages 6 and 4 are valid choices that differ
    // from the defaults 1 and 2, which makes the reset visible.
    writeSettings (file, { { "defaultSidebarTop", "6" }, { "defaultSidebarBottom", "4" }, { "lcdColor", "2" },
                           { "warnings.unsavedPrograms.enabled", "0" }, { "tools.autoSave", "1" } });

    {
        auto first = makeEditor();
        EXPECT_EQ (first->defaultSidebarTopList.getSelectedId(), 1);
        EXPECT_EQ (first->defaultSidebarBottomList.getSelectedId(), 2);
        EXPECT_FALSE (first->unsavedWarningsEnabled);
        EXPECT_TRUE (first->autoSaveTools);

        // Read while the editor still exists, so the result of the pass is on disk from
        // construction and doesn't wait for closing.
        const auto stored = readSettings (file);
        // Returns a marker text for a missing key, which tells it apart from a key stored with an
        // empty value.
        const auto value = [&stored] (const juce::String& key)
        {
            for (const auto& [k, v] : stored)
                if (k == key)
                    return v;
            return juce::String ("<absent>");
        };

        EXPECT_EQ (value ("parameterDetailsModeDefaultsApplied"), "1");
        EXPECT_EQ (value ("defaultSidebarTop"), "1");
        EXPECT_EQ (value ("defaultSidebarBottom"), "2");
        EXPECT_EQ (value ("lcdColor"), "2");
        EXPECT_EQ (value ("warnings.unsavedPrograms.enabled"), "0") << "the user's choice survives the pass";
        EXPECT_EQ (value ("tools.autoSave"), "1");
        // Five keys went in; the start added the rest of the default set and nothing beyond it.
        EXPECT_EQ (stored.size(), defaultFile.size());

        // The user picks new start pages after the reset.
        first->defaultSidebarTopList.setSelectedId (6, juce::sendNotificationSync);
        // The synchronous notification runs the handler before the call returns, so both choices
        // are handled before the editor is destroyed at the end of the block. They are the same
        // pages that the first start reset, so a second pass would be seen.
        first->defaultSidebarBottomList.setSelectedId (4, juce::sendNotificationSync);
    }

    const auto bytesBeforeSecondStart = file.loadFileAsString();
    auto second = makeEditor();

    EXPECT_EQ (second->defaultSidebarTopList.getSelectedId(), 6);
    EXPECT_EQ (second->defaultSidebarBottomList.getSelectedId(), 4);
    EXPECT_FALSE (second->unsavedWarningsEnabled);
    EXPECT_EQ (file.loadFileAsString(), bytesBeforeSecondStart) << "the pass does not run twice";
}

// Begins every test with an editor that has already had its first start and with a marked default
// file. A test can call markUnchanged again at any point to move the baseline forward.
class PreferencesWriting : public ::testing::Test
{
protected:
    // The first start writes the file, so the mark is set only after the editor is built. A fatal
    // failure here keeps the test body from running.
    void SetUp() override
    {
        editor = makeEditor();
        ASSERT_TRUE (file.existsAsFile());
        markUnchanged();
    }

    /** Remembers the file and gives it an old time stamp, so any rewrite shows. */
    void markUnchanged()
    {
        ASSERT_TRUE (file.setLastModificationTime (oldTime));
        bytes = file.loadFileAsString();
        entries = readSettings (file);
    }

    // Equal text isn't enough, as saving the same values again would leave it unchanged; the old
    // time stamp reveals such a rewrite.
    void expectUntouched()
    {
        EXPECT_EQ (file.loadFileAsString(), bytes);
        EXPECT_EQ (file.getLastModificationTime(), oldTime) << "the file was rewritten";
    }

    // Reads the file as it is now, so it reports only what has reached the disk since the last
    // mark.
    juce::StringArray changedSinceMark() const { return changedKeys (entries, readSettings (file)); }

    TemporaryAppData appData;
    // Initialised from appData and so has to stay below it, since members are set up in the order
    // of their declaration.
    juce::File file = settingsFileIn (appData);
    // Declared after appData, so the editor is destroyed while its data folder still exists.
    std::unique_ptr<MainComponent> editor;
    // Whole minutes, so a file system that rounds time stamps to seconds gives back the same
    // value. The month counts from zero.
    const juce::Time oldTime { 2001, 0, 1, 12, 0 };
    juce::String bytes;
    Stored entries;
};

TEST_F (PreferencesWriting, StoringTheValueAlreadyHeldWritesNothing)
{
    for (auto* list : { &editor->a6InputChannelList, &editor->a6OutputChannelList, &editor->controllerChannelList,
                        &editor->controllerDecodeModeList, &editor->squareWidthFixList, &editor->envelopeTimeResponseList,
                        &editor->defaultPageList, &editor->defaultSidebarTopList, &editor->defaultSidebarBottomList,
                        &editor->digitalEffectParameterVisibilityList, &editor->layoutColourList,
                        &editor->defaultLedColourList, &editor->lcdColourList, &editor->lcdScreenTypeList,
                        &editor->valueBoxColourList, &editor->dropdownColourList, &editor->programFontList })
    {
        SCOPED_TRACE (itemIds (*list).joinIntoString (", "));
        // Selecting the ID already held sends no notification, so this line alone might not reach
        // the handler. The direct call two lines down makes sure that it runs with an unchanged
        // value.
        list->setSelectedId (list->getSelectedId(), juce::sendNotificationSync);
        // Calling an empty std::function throws, so a selector without a handler is reported here
        // instead.
        ASSERT_TRUE (list->onChange != nullptr);
        list->onChange();
        expectUntouched();
    }

    for (auto* toggle : { &editor->diagnosticModeToggle, &editor->unsavedWarningsToggle, &editor->autoSaveToolsToggle })
    {
        ASSERT_TRUE (toggle->onClick != nullptr);
        // The handler runs without the toggle's state having changed. It must take the state from
        // the button; flipping its own flag on each call would store a new value.
        toggle->onClick();
        expectUntouched();
    }

    // Even an outright request to save leaves the file alone while nothing has changed.
    editor->saveSettings();
    expectUntouched();
}

// The cases share one editor and build on each other, so their order matters: going back to OMNI
// undoes the case before it, and the second sidebar case needs the pages the first one left. The
// file is read right after each change, so a change must be saved at once.
TEST_F (PreferencesWriting, ANewValueRewritesOnlyItsKey)
{
    struct Case
    {
        const char* name;
        std::function<void (MainComponent&)> change;
        // Expected entries in the order of the file, not in the order in which the settings
        // changed.
        juce::StringArray changed;
        std::function<void (const MainComponent&)> check;
    };

    // Most lists store the chosen ID, but channel item 4 stores 3, item 17 stores 16, and square
    // width item 2 stores 1. The sidebar cases start from top 1 and bottom 2: choosing 2 for the
    // top gives the bottom the page just freed, 1, and choosing 2 for the bottom then moves the
    // top back to 1.
    const Case cases[] = {
        { "LCD colour", [] (MainComponent& e) { e.lcdColourList.setSelectedId (2, juce::sendNotificationSync); },
          { "lcdColor=2" }, {} },
        { "value box colour", [] (MainComponent& e) { e.valueBoxColourList.setSelectedId (3, juce::sendNotificationSync); },
          { "valueBoxColor=3" }, {} },
        { "A6 output channel 3", [] (MainComponent& e) { e.a6OutputChannelList.setSelectedId (4, juce::sendNotificationSync); },
          { "a6Midi.outputSendChannel=3" },
          [] (const MainComponent& e) { EXPECT_EQ (e.outputSendChannel.load(), 3); } },
        { "A6 output back to OMNI", [] (MainComponent& e) { e.a6OutputChannelList.setSelectedId (1, juce::sendNotificationSync); },
          { "a6Midi.outputSendChannel=0" },
          [] (const MainComponent& e) { EXPECT_EQ (e.outputSendChannel.load(), 0); } },
        { "controller channel 16", [] (MainComponent& e) { e.controllerChannelList.setSelectedId (17, juce::sendNotificationSync); },
          { "midiControl.controllerListenChannel=16" },
          [] (const MainComponent& e) { EXPECT_EQ (e.controllerListenChannel.load(), 16); } },
        { "decode mode NRPN", [] (MainComponent& e) { e.controllerDecodeModeList.setSelectedId (4, juce::sendNotificationSync); },
          { "midiControl.controllerDecodeMode=4" },
          [] (const MainComponent& e) { EXPECT_EQ (e.controllerDecodeMode.load(), 4); } },
        { "square width fix", [] (MainComponent& e) { e.squareWidthFixList.setSelectedId (2, juce::sendNotificationSync); },
          { "a6.oscSquareWidthCenter52=1" },
          [] (const MainComponent& e) { EXPECT_TRUE (e.squareWidthCentre52); } },
        { "default page PERFORMANCE", [] (MainComponent& e) { e.defaultPageList.setSelectedId (6, juce::sendNotificationSync); },
          { "defaultPage=6" },
          [] (const MainComponent& e) { EXPECT_EQ (e.selectedPageTabIndex, 5) << "the page shown changes only at the next start"; } },
        { "unsaved warnings off", [] (MainComponent& e) { e.unsavedWarningsToggle.setToggleState (false, juce::sendNotificationSync); },
          { "warnings.unsavedPrograms.enabled=0" },
          [] (const MainComponent& e)
          {
              EXPECT_FALSE (e.unsavedWarningsEnabled);
              EXPECT_EQ (e.unsavedWarningsToggle.getButtonText(), "OFF");
          } },
        { "auto save tools on", [] (MainComponent& e) { e.autoSaveToolsToggle.setToggleState (true, juce::sendNotificationSync); },
          { "tools.autoSave=1" },
          [] (const MainComponent& e) { EXPECT_TRUE (e.autoSaveTools); } },
        { "sidebar top onto the bottom's page moves the bottom",
          [] (MainComponent& e) { e.defaultSidebarTopList.setSelectedId (2, juce::sendNotificationSync); },
          { "defaultSidebarTop=2", "defaultSidebarBottom=1" },
          [] (const MainComponent& e) { EXPECT_EQ (e.defaultSidebarBottomList.getSelectedId(), 1); } },
        { "sidebar bottom onto the top's page moves the top",
          [] (MainComponent& e) { e.defaultSidebarBottomList.setSelectedId (2, juce::sendNotificationSync); },
          { "defaultSidebarTop=1", "defaultSidebarBottom=2" },
          [] (const MainComponent& e) { EXPECT_EQ (e.defaultSidebarTopList.getSelectedId(), 1); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Moves the baseline to the result of the case before, so the difference below belongs to
        // this case alone.
        markUnchanged();
        c.change (*editor);
        EXPECT_EQ (changedSinceMark(), c.changed);

        // Cases that give an empty function check the file only.
        if (c.check)
            c.check (*editor);
    }
}

// Pages that exist only in diagnostic mode can't stay selected once it is off, neither in the
// lists nor in the file, where the next start would find them.
TEST_F (PreferencesWriting, DiagnosticModeOffTakesTheDiagnosticSidebarPagesAway)
{
    editor->diagnosticModeToggle.setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (editor->diagnosticMode);
    EXPECT_EQ (changedSinceMark(), juce::StringArray ({ "diagnosticMode=1" }));
    EXPECT_EQ (editor->defaultSidebarTopList.getNumItems(), 10);

    // Pages 10 and 8 are on offer only because the mode was switched on above.
    editor->defaultSidebarTopList.setSelectedId (10, juce::sendNotificationSync);
    editor->defaultSidebarBottomList.setSelectedId (8, juce::sendNotificationSync);
    // Makes the diagnostic pages the baseline, so that switching the mode off shows all that it
    // changes.
    markUnchanged();

    editor->diagnosticModeToggle.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (editor->diagnosticMode);
    EXPECT_EQ (editor->diagnosticModeToggle.getButtonText(), "OFF");
    EXPECT_EQ (editor->defaultSidebarTopList.getNumItems(), 7);
    EXPECT_EQ (editor->defaultSidebarTopList.getSelectedId(), 1);
    EXPECT_EQ (editor->defaultSidebarBottomList.getSelectedId(), 2);
    // One click changes three keys. They are listed in file order, so the sidebar pages come
    // before the mode itself.
    EXPECT_EQ (changedSinceMark(), juce::StringArray ({ "defaultSidebarTop=1", "defaultSidebarBottom=2", "diagnosticMode=0" }));
}

// A save that fails must leave the old file whole and keep the change pending in memory, so that
// the next change carries it along.
TEST (PreferencesFile, AFailedSaveIsLoggedAndTheNextChangeTriesAgain)
{
    TemporaryAppData appData;
    const auto file = settingsFileIn (appData);
    auto editor = makeEditor();
    editor->setVisible (true);
    const auto before = readSettings (file);
    const auto failureLine = "Could not save settings file: " + file.getFullPathName() + ". The next settings change tries again.\n";

    clickOn (*editor, editor->topMenuButtons[1]);   // PROGRAM SETTINGS

    {
        // A full disk: the settings file, a kilobyte and more, no longer fits.
        ScopedFileSizeLimit full (100);

        // Checked before the change is made, as a save that succeeded here would turn the
        // expectations below upside down.
        if (! full.isEffective())
            GTEST_SKIP() << "file size limits are not enforced here";

        chooseItem (editor->lcdColourList, "BLUE");
    }

    EXPECT_TRUE (editor->statusLog.getText().contains (failureLine)) << editor->statusLog.getText();
    EXPECT_EQ (readSettings (file), before) << "the old file stays whole";
    // The failed save leaves the settings marked as unsaved, which is what makes the next save
    // include the colour.
    EXPECT_TRUE (editor->settingsFile->needsToBeSaved());

    // The next change writes both.
    chooseItem (editor->valueBoxColourList, "BLACK");
    // Compared with the file from before the failure, so the colour that could not be saved and
    // the new value box colour both show up.
    EXPECT_EQ (changedKeys (before, readSettings (file)), juce::StringArray ({ "lcdColor=2", "valueBoxColor=3" }));
    EXPECT_FALSE (editor->settingsFile->needsToBeSaved());
}

// A new library root is taken only if it can be stored. Otherwise the editor would work in one
// folder now and look in another after a restart. The same choice is made twice, first without
// room on the disk and then with it.
TEST (PreferencesFile, AStorageFolderThatCannotBeStoredIsNotTaken)
{
    TemporaryAppData appData;
    const auto file = settingsFileIn (appData);
    auto editor = makeEditor();
    editor->setVisible (true);
    auto* dialogs = new FakeFileChooserLauncher();
    // The editor owns the launcher from here on; the plain pointer is used to answer its dialogs
    // while the editor exists.
    editor->fileChooserLauncher.reset (dialogs);
    const auto root = editor->getLibraryRootDirectory();
    const auto before = readSettings (file);
    const auto chosen = appData.getHome().getChildFile ("Elsewhere");

    clickOn (*editor, editor->topMenuButtons[3]);   // LIBRARIAN
    clickOn (*editor, editor->storageActionButtons[10]);   // SET STORAGE
    ASSERT_TRUE (dialogs->isOpen (FileChooserRequest::Slot::storageFolder));

    {
        // Set only around the answer, the moment at which the choice would be stored. The dialog
        // is already open, and the limit is gone again before the second attempt.
        ScopedFileSizeLimit full (100);

        if (! full.isEffective())
            GTEST_SKIP() << "file size limits are not enforced here";

        ASSERT_TRUE (dialogs->answer (chosen, FileChooserRequest::Slot::storageFolder));
    }

    EXPECT_EQ (editor->getLibraryRootDirectory(), root);
    EXPECT_EQ (readSettings (file), before);
    EXPECT_FALSE (chosen.exists()) << "nothing is made under a root that was not taken";
    const auto log = editor->statusLog.getText();
    // Two lines are expected: the general one about the settings file, and the next one saying
    // what that means for the library.
    EXPECT_TRUE (log.contains ("Could not save settings file: " + file.getFullPathName())) << log;
    EXPECT_TRUE (log.contains ("Librarian storage location not changed: " + chosen.getFullPathName()
                               + " could not be stored. The library stays at " + root.getFullPathName() + ".\n")) << log;
    // The success line must not appear at all, not even ahead of the failure.
    EXPECT_FALSE (log.contains ("Librarian storage location changed to")) << log;

    // With room on the disk again the same choice is taken.
    clickOn (*editor, editor->storageActionButtons[10]);
    ASSERT_TRUE (dialogs->answer (chosen, FileChooserRequest::Slot::storageFolder));
    EXPECT_EQ (editor->getLibraryRootDirectory(), chosen);
    // Folders are made under the root once it is taken, in contrast to the first attempt, which
    // left no trace of the chosen folder.
    EXPECT_TRUE (chosen.getChildFile ("Programs").isDirectory());
}

// Spot checks on tables filled in the constructor. The indices count from 0, so entry 127 is the
// 128th program of its bank.
TEST (PreferencesFile, FactoryTablesAreFilledAtConstruction)
{
    TemporaryAppData appData;
    auto editor = makeEditor();

    EXPECT_EQ (editor->bankIds[3], "MIX (USER)");
    EXPECT_EQ (editor->tagNames[8], "strings-choir");
    EXPECT_EQ (editor->tagNames[23], "custom");
    // The run of spaces is part of the name and has to be kept as it is.
    EXPECT_EQ (editor->factoryProgramNames[0][4], "Acidic    +( )+");
    EXPECT_EQ (editor->factoryProgramNames[4][127], "Multitimbral Mix");
    EXPECT_TRUE (editor->factoryProgramNames[1][64].isEmpty());
}
} // namespace
