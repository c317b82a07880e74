// Inputs that a user, a text editor or a damaged project can leave, each within every bound the
// readers set, that cost the framework's readers the square of their size or never let them
// end: character references in one value, many attributes, many distinct names, names that
// share a long prefix, a named pipe or a device in a file's place, a folder of documents whose
// member names differ from one document to the next, a library folder setting that no folder
// of the system can have (whose start is timed against a plain one). Each goes through the code
// the program and the plug-in start with, on a thread with a generous time limit (that it ends
// is proven here; what it costs is the benchmark's figure), and is read or refused; what
// becomes of the settings file or the start-up environment is told in MONITOR when the editor
// starts with it, and a settings file read is one the editor can save again. The framework keeps
// every name an object is given in one sorted table for the whole process, and each name new to
// it moves the whole table: a folder read leaves in it no name the program does not keep.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "editor/PluginSurfaceState.h"
#include "library/DocumentJson.h"
#include "library/LibraryFolders.h"
#include "library/ProgramDocumentLookup.h"
#include "overlays/Preferences.h"
#include "overlays/SettingsFile.h"
#include "plugin/PluginStateBlob.h"
#include "plugin/PluginWindowState.h"
#include "support/ComboChoice.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>

using namespace orvane::test;

namespace
{
enum class Input
{
    settingsFile,       ///< Orvane.settings, read as the editor starts
    environmentFile,    ///< Environments/Default.a6x in the library folder, read as the editor starts
    windowStateFile,    ///< PluginWindowState.xml, read as the plug-in's editor opens
    pluginState,        ///< the bytes a host restores
    programsFolder      ///< a Programs folder, read as the editor reads it (Case::readFolder)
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

/** As many attributes, or as many settings keys, whose names share a prefix of that length. */
juce::String namesSharingAPrefix (int count, int prefixBytes, bool asKeys)
{
    const auto prefix = juce::String::repeatedString ("n", prefixBytes);
    juce::MemoryOutputStream text;

    for (int i = 0; i < count; ++i)
        text << (asKeys ? "<VALUE name=\"" : " ") << prefix << i << (asKeys ? "\" val=\"1\"/>" : "=\"\"");

    return text.toString();
}

juce::String settingsWith (const juce::String& inside)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>" + inside
         + "<VALUE name=\"lcdColor\" val=\"3\"/></PROPERTIES>\n";
}

/** A settings file of one more value, of plain text, that is that many bytes long. */
juce::String settingsOfBytes (juce::int64 bytes)
{
    const auto frame = settingsWith ("<VALUE name=\"note\" val=\"\"/>");
    return settingsWith ("<VALUE name=\"note\" val=\"" + times ("a", static_cast<int> (bytes - static_cast<juce::int64> (frame.getNumBytesAsUTF8()))) + "\"/>");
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
    /** What MONITOR says about the settings file or the environment as the editor starts, after
        "The settings file <path> " or "The environment file <path> "; nothing for an input
        read as written. A settings file read (read true) and told of in MONITOR is one of
        which one value is not used. */
    juce::String monitorSays = {};
    /** A Programs folder read as the program reads it; true when it read what it should have. */
    std::function<bool (const juce::File&)> readFolder = nullptr;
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

void linkToFolder (const juce::File& file)
{
    const auto folder = file.getSiblingFile ("A folder");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (folder.createSymbolicLink (file, true));
}

/** Makes the file a link to a second link, which leads back to it. */
void linkLoop (const juce::File& file)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    const auto other = file.getSiblingFile ("loop");
    ASSERT_EQ (::symlink (other.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink (file.getFullPathName().toRawUTF8(), other.getFullPathName().toRawUTF8()), 0);
}

/** What lies at a path, without following a link: its type and, for a link, where it leads. */
juce::String entryAt (const juce::File& file)
{
    struct stat found {};

    if (::lstat (file.getFullPathName().toRawUTF8(), &found) != 0)
        return "nothing";

    if (S_ISLNK (found.st_mode))
        return "a link to " + file.getNativeLinkedTarget();

    return S_ISFIFO (found.st_mode) ? "a named pipe" : S_ISDIR (found.st_mode) ? "a folder" : "a file";
}

/** The keys and values of a settings file as the program reads them, without the program's own. */
std::map<juce::String, juce::String> othersThanTheProgramsOwn (const juce::StringPairArray& values)
{
    std::map<juce::String, juce::String> others;

    for (int i = 0; i < values.size(); ++i)
    {
        const auto& key = values.getAllKeys()[i];

        if (std::none_of (std::begin (PreferenceKeys::programsOwn), std::end (PreferenceKeys::programsOwn),
                          [&key] (const char* own) { return key == own; }))
            others[key] = values.getAllValues()[i];
    }

    return others;
}

//==============================================================================================
// A Programs folder of 160 Program documents of about 8 kB, each with 250 member names of its
// own; every tenth is named like the slot, so that a search for the slot's document reads it
// whole.
constexpr int folderDocuments = 160;
constexpr int namesPerDocument = 250;
constexpr const char* folderSlotName = "Folder Pad";

juce::String documentNumber (int document)
{
    return juce::String (document).paddedLeft ('0', 4);
}

juce::String memberName (int document, int member)
{
    // The names of each document fall all over the framework's table of names, not after them all.
    return "m" + juce::String (member).paddedLeft ('0', 3) + "d" + documentNumber (document) + "_value_of_member";
}

juce::File folderDocument (const juce::File& folder, int document)
{
    return folder.getChildFile ("Folder " + documentNumber (document) + ".a6p");
}

void writeFolderOfDistinctNames (const juce::File& folder)
{
    ASSERT_TRUE (folder.createDirectory());

    for (int document = 0; document < folderDocuments; ++document)
    {
        juce::MemoryOutputStream text;
        text << "{\"type\": \"program\", \"name\": \""
             << (document % 10 == 0 ? juce::String (folderSlotName) : "Folder " + documentNumber (document)) << "\"";

        for (int member = 0; member < namesPerDocument; ++member)
            text << ", \"" << memberName (document, member) << "\": " << member;

        text << "}";
        ASSERT_TRUE (folderDocument (folder, document).replaceWithText (text.toString()));
    }
}

/** Whether the framework's table of names holds the name: one it does not hold is added as the
    very string handed in, one it holds is given as its own. */
bool isInTableOfNames (const juce::String& name)
{
    const juce::String own (name.toRawUTF8()); // a string of its own, shared with nothing
    return juce::StringPool::getGlobalPool().getPooledString (own).getCharPointer() != own.getCharPointer();
}

/** The documents of the first half of the folder (in the order it is read) whose names are
    still in the framework's table; those read last may wait for the next collection. */
juce::StringArray documentsWithNamesLeft (const juce::File& folder)
{
    juce::StringArray left;

    for (int document = 0; document < folderDocuments / 2; ++document)
        if (isInTableOfNames (memberName (document, document % namesPerDocument)))
            left.add (folderDocument (folder, document).getFileName());

    return left;
}

//==============================================================================================
// A settings file whose library folder no folder here can have.

/** The settings of every row, with a library folder and a value of the user's own beside them. */
juce::String settingsWithLibraryFolder (const juce::String& path)
{
    return settingsWith ("<VALUE name=\"libraryRootDirectory\" val=\"" + path + "\"/><VALUE name=\"user.note\" val=\"kept\"/>");
}

constexpr const char* libraryFolderNotUsed = "names a library folder that no folder here can have: ";

/** How long the editor is watched after it started. */
constexpr double watchSeconds = 1.0;

/** What a start of the editor costs: the time its construction takes and, when it is watched,
    the CPU time the whole process takes while the message loop runs for watchSeconds after it. */
struct StartCost
{
    double startSeconds = 0.0;
    double cpuSecondsAfter = 0.0;
};

StartCost startEditor (std::unique_ptr<MainComponent>& editor, bool watch)
{
    const auto started = std::chrono::steady_clock::now();
    editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
    StartCost cost;
    cost.startSeconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count();

    if (watch)
    {
        const auto cpuBefore = std::clock();
        pumpFor (static_cast<int> (watchSeconds * 1000.0));
        cost.cpuSecondsAfter = static_cast<double> (std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    }

    return cost;
}

constexpr int midiSettingsPage = 2;

constexpr const char* keptAside = "could not be read. Every setting starts at its default.\nThe unreadable Orvane.settings was kept as ";
constexpr const char* notAFile = "is not a regular file (a named pipe or a device) and is left as it is. Every setting starts at its "
                                 "default.\nSettings changes are not saved while it is there.\n";
constexpr const char* environmentNotAFile = "is not a regular file (a named pipe or a device) and is left as it is. The library starts "
                                            "with a new environment.\nLibrary changes are not saved while it is there.\n";
constexpr const char* environmentNotWritten = "could not be written. Library changes are not saved until it can be.\n";
} // namespace

TEST (HostileInputs, AreReadInTimeAndSavedAgainOrRefusedAndMonitorSaysWhatBecameOfTheFile)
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
        // 4 MB of names: each name compared in full with every earlier one costs their square.
        // Names this long are not read; as long and as many as are read, they are.
        { "settings: 2,036 attributes of one value named with a shared 1,990-byte prefix", Input::settingsFile,
          withText (settingsWith ("<VALUE name=\"note\" val=\"1\"" + namesSharingAPrefix (2036, 1990, false) + "/>")), {}, false, keptAside },
        { "settings: 2,000 attributes of eight values, of 250 names sharing a 250-byte prefix", Input::settingsFile,
          withText (settingsWith ([] {
              juce::String values;

              for (int i = 0; i < 8; ++i)
                  values << "<VALUE name=\"note" << i << "\" val=\"1\"" << namesSharingAPrefix (250, 250, false) << "/>";

              return values;
          }())), {}, true },
        // As the writer writes them, 950 keys leave no room for the program's own; 930 do.
        { "settings: 950 keys sharing a 4,330-byte prefix", Input::settingsFile,
          withText (settingsWith (namesSharingAPrefix (950, 4330, true))), {}, false, keptAside },
        { "settings: 930 keys sharing a 4,330-byte prefix", Input::settingsFile,
          withText (settingsWith (namesSharingAPrefix (930, 4330, true))), {}, true },
        // Read, then written back with the program's own keys added: the file must be read again.
        { "settings: 940 keys that are not the program's own", Input::settingsFile, withText (settingsWith ([] {
              juce::String keys;

              for (int i = 0; i < 940; ++i)
                  keys << "<VALUE name=\"user.note" << i << "\" val=\"" << i << "\"/>";

              return keys;
          }())), {}, true },
        { "settings: 1 kB under the largest file read", Input::settingsFile,
          withText (settingsOfBytes (SettingsFile::maximumFileBytes - 1024)), {}, false, keptAside },
        // 1 MB that the writer writes as 4 MB: still room for the program's own.
        { "settings: > a million times in one value", Input::settingsFile,
          withText (settingsWith ("<VALUE name=\"note\" val=\"" + times (">", 1000000) + "\"/>")), {}, true },
        // 700 kB that the writer writes as 4.2 MB.
        { "settings: \" 700,000 times in one value", Input::settingsFile,
          withText (settingsWith ("<VALUE name=\"note\" val='" + times ("\"", 700000) + "'/>")), {}, false, keptAside },
        // The bytes of a surrogate, which the writer writes as a character number.
        { "settings: an encoded surrogate in a value", Input::settingsFile,
          withText (settingsWith (juce::String (juce::CharPointer_UTF8 ("<VALUE name=\"note\" val=\"a\xed\xa0\x80" "b\"/>")))), {}, true },

        // A library folder that no folder here can have (a hand-edited or damaged file): every
        // folder made or looked up under it cost the square of its length, as the editor started
        // and while it ran. The default folder serves; the other values are used and saved again.
        { "settings: a library folder of 25,000 names (50 kB)", Input::settingsFile,
          withText (settingsWithLibraryFolder (times ("/a", 25000))), {}, true,
          juce::String (libraryFolderNotUsed) + "its path is 50000 bytes long, and the system takes at most 4095. " },
        { "settings: a library folder of one 50 kB name", Input::settingsFile,
          withText (settingsWithLibraryFolder ("/" + times ("a", 50000))), {}, true,
          juce::String (libraryFolderNotUsed) + "its path is 50001 bytes long, and the system takes at most 4095. " },
        { "settings: a library folder with a name of 256 bytes", Input::settingsFile,
          withText (settingsWithLibraryFolder ("/tmp/" + times ("a", 256) + "/Library")), {}, true,
          juce::String (libraryFolderNotUsed) + "a name in its path is 256 bytes long, and the system takes at most 255. " },

        { "environment: a named pipe", Input::environmentFile, makeFifo, {}, false, environmentNotAFile },
        { "environment: a link to /dev/zero", Input::environmentFile, linkToZero, {}, false, environmentNotAFile },
        { "environment: a link to a folder", Input::environmentFile, linkToFolder, {}, false, environmentNotWritten },
        { "environment: a loop of links", Input::environmentFile, linkLoop, {}, false, environmentNotWritten },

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

        // As the editor looks up a slot's document at start and at every pick: the names of every
        // document, and those named like the slot whole.
        { "Programs folder of distinct names: the slot's document looked up", Input::programsFolder, writeFolderOfDistinctNames,
          {}, true, {}, [] (const juce::File& folder)
          { return findBestProgramDocument (folder, 0, 0, folderSlotName) == folderDocument (folder, 0); } },
        // As a Bank document's Program files, a user presets folder or a bank sync's results are read.
        { "Programs folder of distinct names: every document read whole", Input::programsFolder, writeFolderOfDistinctNames,
          {}, true, {}, [] (const juce::File& folder)
          {
              for (int document = 0; document < folderDocuments; ++document)
              {
                  const auto read = readLibraryDocumentFile (folderDocument (folder, document));

                  if (read.getDynamicObject() == nullptr || read.getDynamicObject()->getProperties().size() != namesPerDocument + 2)
                      return false;
              }

              return true;
          } },
    };

    // The probe of the framework's table of names sees a name that something holds.
    const juce::Identifier held ("hostileInputsProbe");
    ASSERT_TRUE (isInTableOfNames ("hostileInputsProbe"));

    std::optional<StartCost> plainStart;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TemporaryAppData appData;
        const auto settings = Preferences::settingsFileLocation();
        const auto environment = LibraryFolders { defaultLibraryRoot(), {} }.defaultEnvironmentFile();
        const auto windowState = pluginWindowStateFile();

        std::function<bool()> read;
        // Held by the reading thread too, which a read that does not end leaves behind.
        const auto settingsRead = std::make_shared<juce::StringPairArray>();

        switch (c.input)
        {
            case Input::settingsFile:
                c.makeFile (settings);
                read = [settings, settingsRead]
                {
                    const auto found = SettingsFile::readSettingsFile (settings);
                    *settingsRead = found.values;
                    return found.state == SettingsFile::FileState::readable;
                };
                break;

            case Input::environmentFile:
                c.makeFile (environment);
                read = [environment] { return readLibraryDocumentObject (environment).isObject(); };
                break;

            case Input::programsFolder:
            {
                const auto folder = appData.getHome().getChildFile ("Programs");
                c.makeFile (folder);
                // Every name nobody holds leaves the table now, and the framework does not
                // collect them again by itself for 30 seconds: what stays after the read is the
                // read's.
                juce::StringPool::getGlobalPool().garbageCollect();
                read = [folder, readFolder = c.readFolder] { return readFolder (folder); };
                break;
            }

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

        if (c.input == Input::programsFolder)
        {
            const auto left = documentsWithNamesLeft (appData.getHome().getChildFile ("Programs"));
            EXPECT_TRUE (left.isEmpty()) << left.size() << " documents left names behind, among them "
                                         << left.joinIntoString (", ").substring (0, 200);
        }

        if (c.input != Input::settingsFile && c.input != Input::environmentFile)
            continue;

        const auto file = c.input == Input::settingsFile ? settings : environment;
        const auto entryBefore = entryAt (file);
        const auto oneValueNotUsed = c.input == Input::settingsFile && c.read && c.monitorSays.isNotEmpty();

        // A start with a value it does not use costs what a plain start of the same run costs:
        // one of a user of its own, whose file leaves that value out.
        if (oneValueNotUsed && ! plainStart.has_value())
        {
            TemporaryAppData plainUser;
            writeText (Preferences::settingsFileLocation(), settingsWithLibraryFolder ({}));
            std::unique_ptr<MainComponent> plainEditor;
            plainStart = startEditor (plainEditor, true);
            ASSERT_FALSE (plainEditor->statusLog.getText().contains ("Orvane.settings")) << "a plain start";
        }

        // The editor starts with it and uses what was read.
        std::unique_ptr<MainComponent> editor;
        const auto cost = startEditor (editor, oneValueNotUsed);
        const auto log = editor->statusLog.getText();

        // What MONITOR shows, for a person to look at.
        const auto snapshotMonitor = [&editor] (const char* name)
        {
            editor->setVisible (true);
            pumpUntil ([&] { return ! editor->statusLog.hasTextToShow(); }, 2000);
            writeSnapshotPng (editor->createComponentSnapshot (editor->currentSurfaceLayout().sidebar, true, 1.0f), name);
        };

        if (c.monitorSays.isEmpty() || oneValueNotUsed)
        {
            if (oneValueNotUsed)
            {
                const auto line = "The settings file " + settings.getFullPathName() + " " + c.monitorSays
                                + "The library is in its default folder, " + defaultLibraryRoot().getFullPathName() + ".\n";
                EXPECT_TRUE (log.contains (line)) << log;
                EXPECT_EQ (editor->getLibraryRootDirectory(), defaultLibraryRoot());
                EXPECT_TRUE (editor->getDefaultEnvironmentFile().existsAsFile()) << "the library started in the default folder";

                // Generous bounds for a loaded machine: each cost the square of the path's length,
                // a hundred times a plain start's.
                EXPECT_LT (cost.startSeconds, 2.0 * plainStart->startSeconds + 1.0)
                    << "against a plain start of " << plainStart->startSeconds << " s";
                EXPECT_LT (cost.cpuSecondsAfter, 2.0 * plainStart->cpuSecondsAfter + 0.2 * watchSeconds)
                    << "CPU seconds in the " << watchSeconds << " s after the start, against " << plainStart->cpuSecondsAfter
                    << " after a plain start";

                // The MIDI device listing takes the log's place (the standalone lists the devices a
                // second after start-up); the line is told again after it.
                editor->setVisible (true);
                clickOn (*editor, editor->topMenuButtons[midiSettingsPage]);
                clickOn (*editor, editor->scanMidiDevicesButton);
                pumpFor (50);
                const auto listed = editor->statusLog.getText();
                EXPECT_TRUE (listed.startsWith ("MIDI Inputs:\n")) << listed;
                EXPECT_TRUE (listed.contains ("transmit NRPN back to the A6.\n\n" + line)) << listed;
                clickOn (*editor, editor->topMenuButtons[midiSettingsPage]);

                if (juce::String (c.what).contains ("25,000"))
                    snapshotMonitor ("monitor-settings-library-folder-beyond-limits.png");
            }
            else
            {
                EXPECT_FALSE (log.contains ("Orvane.settings")) << log;
            }

            EXPECT_EQ (editor->lcdColourList.getSelectedId(), 3);

            // Saved with a change and the program's own keys added, the file reads again and
            // holds every other value as it was read; a value not used is not saved again.
            chooseItem (editor->lcdColourList, "BLUE");
            EXPECT_FALSE (editor->statusLog.getText().contains ("Could not save settings file")) << editor->statusLog.getText();
            const auto saved = SettingsFile::readSettingsFile (settings);
            ASSERT_EQ (saved.state, SettingsFile::FileState::readable);
            EXPECT_EQ (saved.values["lcdColor"], "2");
            EXPECT_TRUE (saved.values.containsKey (PreferenceKeys::sidebarDefaultsApplied));
            EXPECT_TRUE (othersThanTheProgramsOwn (saved.values) == othersThanTheProgramsOwn (*settingsRead));
            EXPECT_EQ (saved.values.containsKey (PreferenceKeys::libraryRootDirectory),
                       ! oneValueNotUsed && settingsRead->containsKey (PreferenceKeys::libraryRootDirectory));
            continue;
        }

        const auto kind = c.input == Input::settingsFile ? "The settings file " : "The environment file ";
        EXPECT_TRUE (log.contains (kind + file.getFullPathName() + " " + c.monitorSays)) << log;

        if (c.input == Input::environmentFile)
        {
            // Neither moved nor replaced, and nothing put beside it.
            EXPECT_EQ (entryAt (file), entryBefore);
            EXPECT_TRUE (file.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false, "Default unreadable*").isEmpty());
            EXPECT_FALSE (log.contains ("The unreadable Default.a6x")) << log;

            if (juce::String (c.monitorSays) == environmentNotAFile && entryBefore == "a named pipe")
                snapshotMonitor ("monitor-environment-file-not-a-file.png");

            continue;
        }

        EXPECT_EQ (editor->lcdColourList.getSelectedId(), 1) << "every setting at its default";

        if (juce::String (c.monitorSays) == notAFile)
        {
            EXPECT_EQ (editor->settingsFile, nullptr) << "the program runs without a settings file";
            EXPECT_TRUE (settings.exists() || settings.isSymbolicLink()) << "left as it is";
            snapshotMonitor ("monitor-settings-file-not-a-file.png");
        }
    }
}
