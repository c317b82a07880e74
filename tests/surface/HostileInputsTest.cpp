// Inputs that a user, a text editor or a damaged project can leave, each within every bound the
// readers set, that cost the framework's readers the square of their size or never let them
// end: character references in one value, many attributes, many distinct names, a named pipe
// or a device in a file's place. Each goes through the code the program and the plug-in start
// with, on a thread with a generous time limit (that it ends is proven here; what it costs is
// the benchmark's figure), and is read or refused; what becomes of the settings file is told
// in MONITOR when the editor starts with it.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "editor/PluginSurfaceState.h"
#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "plugin/PluginStateBlob.h"
#include "plugin/PluginWindowState.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

#include <chrono>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>

using namespace orvane::test;

namespace
{
enum class Input
{
    settingsFile,       ///< Orvane.settings, read as the editor starts
    windowStateFile,    ///< PluginWindowState.xml, read as the plug-in's editor opens
    pluginState         ///< the bytes a host restores
};

/** Runs the read on a thread of its own: nothing when it has not returned in time (the thread
    is left behind, so that the suite can go on and report it), else whether it read. */
std::optional<bool> readsWithin (std::function<bool()> read)
{
    auto done = std::make_shared<std::promise<bool>>();
    auto future = done->get_future();
    std::thread ([read = std::move (read), done] { done->set_value (read()); }).detach();

    if (future.wait_for (std::chrono::seconds (60)) != std::future_status::ready)
        return std::nullopt;

    return future.get();
}

juce::String times (const char* text, int count)
{
    return juce::String::repeatedString (text, count);
}

/** Text with as many attributes of distinct names, or as many empty elements of distinct names. */
juce::String distinctNames (int count, bool asElements)
{
    juce::MemoryOutputStream text;

    for (int i = 0; i < count; ++i)
        text << (asElements ? "<n" : " n") << i << (asElements ? "/>" : "=\"\"");

    return text.toString();
}

juce::String settingsWith (const juce::String& inside)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>" + inside
         + "<VALUE name=\"lcdColor\" val=\"3\"/></PROPERTIES>\n";
}

juce::String stateElement (const juce::String& attributes, const juce::String& inside = {})
{
    return "<OrvanePluginState editorWidth=\"1500\" editorHeight=\"1200\"" + attributes + ">" + inside + "</OrvanePluginState>";
}

struct Case
{
    const char* what;
    Input input;
    /** Puts the input in place: the file at its path (a settings or window state file), or
        the state's bytes. */
    std::function<void (const juce::File&)> makeFile;
    juce::MemoryBlock state;
    bool read;
    /** What MONITOR says about the settings file as the editor starts; nothing for an input
        read as written. */
    const char* monitorSays = nullptr;
};

void writeText (const juce::File& file, const juce::String& text)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));
}

std::function<void (const juce::File&)> withText (juce::String text)
{
    return [text] (const juce::File& file) { writeText (file, text); };
}

void makeFifo (const juce::File& file)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);
}

void linkToZero (const juce::File& file)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (file, true));
}

constexpr const char* keptAside = "could not be read. Every setting starts at its default.\nThe unreadable Orvane.settings was kept as ";
constexpr const char* notAFile = "is not a regular file (a named pipe or a device) and is left as it is. Every setting starts at its "
                                 "default.\nSettings changes are not saved while it is there.\n";
} // namespace

TEST (HostileInputs, AreReadOrRefusedInTimeAndMonitorSaysWhatBecameOfTheSettingsFile)
{
    const Case cases[] {
        // 4 MB: one value of a million references, each a character the value holds.
        { "settings: &lt; a million times in one value", Input::settingsFile,
          withText (settingsWith ("<VALUE name=\"note\" val=\"" + times ("&lt;", 1000000) + "\"/>")), {}, true },
        { "settings: &#60; 800,000 times in one value", Input::settingsFile,
          withText (settingsWith ("<VALUE name=\"note\" val=\"" + times ("&#60;", 800000) + "\"/>")), {}, true },
        { "settings: 300,000 attributes of distinct names", Input::settingsFile,
          withText (settingsWith ("<VALUE name=\"note\" val=\"1\"" + distinctNames (300000, false) + "/>")), {}, false, keptAside },
        { "settings: 300,000 elements of distinct names", Input::settingsFile,
          withText (settingsWith (distinctNames (300000, true))), {}, false, keptAside },
        { "settings: the root after 8 kB of blank lines", Input::settingsFile,
          withText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + times ("\n", 9000) + settingsWith ({}).fromFirstOccurrenceOf ("\n", false, false)),
          {}, true },
        { "settings: a named pipe", Input::settingsFile, makeFifo, {}, false, notAFile },
        { "settings: a link to /dev/zero", Input::settingsFile, linkToZero, {}, false, notAFile },

        { "window state: a named pipe", Input::windowStateFile, makeFifo, {}, false },
        { "window state: a link to /dev/zero", Input::windowStateFile, linkToZero, {}, false },
        { "window state: references in one attribute", Input::windowStateFile,
          withText ("<OrvanePluginWindowState editorWidth=\"1500\" editorHeight=\"1200\" note=\"" + times ("&lt;", 900) + "\"/>"),
          {}, true },

        // 8 MB: two million references in one attribute.
        { "plug-in state: &lt; two million times in one attribute", Input::pluginState, {},
          binaryXmlOf (stateElement (" note=\"" + times ("&lt;", 2000000) + "\"")), true },
        { "plug-in state: &#60; 1.6 million times in one attribute", Input::pluginState, {},
          binaryXmlOf (stateElement (" note=\"" + times ("&#60;", 1600000) + "\"")), true },
        { "plug-in state: 1.2 million attributes of distinct names", Input::pluginState, {},
          binaryXmlOf (stateElement (distinctNames (1200000, false))), false },
        { "plug-in state: 1.2 million elements of distinct names", Input::pluginState, {},
          binaryXmlOf (stateElement ({}, distinctNames (1200000, true))), false },
        // The state's JSON with 500,000 distinct names: the state reads, the document does not.
        { "plug-in state: an editor state of 500,000 distinct names", Input::pluginState, {},
          binaryXmlOf (stateElement ({}, "<EditorStateJson>{" + [] {
              juce::MemoryOutputStream json;

              for (int i = 0; i < 500000; ++i)
                  json << (i > 0 ? ", " : "") << "&quot;n" << i << "&quot;: 1";

              return json.toString();
          }() + "}</EditorStateJson>")), true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TemporaryAppData appData;
        const auto settings = Preferences::settingsFileLocation();
        const auto windowState = pluginWindowStateFile();

        std::function<bool()> read;

        switch (c.input)
        {
            case Input::settingsFile:
                c.makeFile (settings);
                read = [settings] { return SettingsFile::readSettingsFile (settings).state == SettingsFile::FileState::readable; };
                break;

            case Input::windowStateFile:
                c.makeFile (windowState);
                read = [windowState] { return readPluginWindowState (windowState).has_value(); };
                break;

            case Input::pluginState:
                read = [state = c.state]
                {
                    const auto contents = readPluginStateBlob (state.getData(), state.getSize());
                    return contents.has_value() && contents->editorWidth == 1500 && ! isJsonObject (contents->editorState);
                };
                break;
        }

        const auto result = readsWithin (read);
        ASSERT_TRUE (result.has_value()) << "did not end";
        EXPECT_EQ (*result, c.read);

        if (c.input != Input::settingsFile)
            continue;

        // The editor starts with it and uses what was read.
        auto editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        const auto log = editor->statusLog.getText();

        if (c.monitorSays == nullptr)
        {
            EXPECT_FALSE (log.contains ("Orvane.settings")) << log;
            EXPECT_EQ (editor->lcdColourList.getSelectedId(), 3);
            continue;
        }

        EXPECT_TRUE (log.contains ("The settings file " + settings.getFullPathName() + " " + c.monitorSays)) << log;
        EXPECT_EQ (editor->lcdColourList.getSelectedId(), 1) << "every setting at its default";

        if (juce::String (c.monitorSays) == notAFile)
        {
            EXPECT_EQ (editor->settingsFile, nullptr) << "the program runs without a settings file";
            EXPECT_TRUE (settings.exists() || settings.isSymbolicLink()) << "left as it is";
            editor->setVisible (true);
            pumpUntil ([&] { return ! editor->statusLog.hasTextToShow(); }, 2000);
            writeSnapshotPng (editor->createComponentSnapshot (editor->currentSurfaceLayout().sidebar, true, 1.0f),
                              "monitor-settings-file-not-a-file.png");
        }
    }
}
