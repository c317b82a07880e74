/*
 * Checks how layout files are named, read, listed and installed, and what the built-in layout
 * holds. Tests that need a disk use a fixture whose layouts folder lies in a temporary home, and
 * they write files there with fixed modification times so that sorting can be predicted. The
 * naming and text-decoding tests feed paths or bytes straight to the functions and compare the
 * results. Reading is tested as two stages with separate messages, first whether a file looks like
 * a layout at all and then whether its contents are accepted.
 */
#include <gtest/gtest.h>

#include "layout/LayoutFiles.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Each test gets its own temporary home, and the layouts folder does not exist until something
// creates it.
class LayoutFiles : public ::testing::Test
{
protected:
    // Creates missing parent folders, so a name such as "Backups/Newest.layout.json" works. The
    // time is set last because writing the text would replace it, and it is given in seconds while
    // juce::Time counts milliseconds. EXPECT is used because ASSERT cannot be used in a function
    // that returns a value.
    juce::File write (const juce::String& name, const juce::String& text, juce::int64 modifiedSeconds = 1700000000)
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        EXPECT_TRUE (file.replaceWithText (text));
        EXPECT_TRUE (file.setLastModificationTime (juce::Time (modifiedSeconds * 1000)));
        return file;
    }

    // Keeps the order of the files, so comparing the result checks the sorting as well as the
    // selection.
    juce::StringArray names (const juce::Array<juce::File>& files) const
    {
        juce::StringArray result;

        for (const auto& file : files)
            result.add (file.getFileName());

        return result;
    }

    // Must stay above folder, whose initialiser asks it for the home path.
    TemporaryAppData appData;
    juce::File folder = appData.getHome().getChildFile ("Library").getChildFile ("Layouts");
};

// Version 8 with no targets is accepted, while the read test below shows 9 being refused.
const char* const validLayout = R"({"format": "A6LayoutOverrides", "version": 8, "targets": []})";
} // namespace

TEST (LayoutFileNames, SuffixStemAndBackupRules)
{
    const auto layouts = juce::File ("/library/Layouts");

    struct SuffixCase
    {
        const char* name;
        const char* withSuffix;
    };

    // A full ending in any case is kept as typed. A lone ".layout" gets ".json" added, a lone
    // ".json" is replaced by the full ending, and another extension such as ".txt" counts as part
    // of the name.
    const SuffixCase suffixes[] {
        { "Stage.json", "Stage.layout.json" },
        { "Stage.layout", "Stage.layout.json" },
        { "Stage.LAYOUT", "Stage.LAYOUT.json" },
        { "Stage.Layout.Json", "Stage.Layout.Json" },
        { "Stage.txt", "Stage.txt.layout.json" },
        { "Stage", "Stage.layout.json" },
        { "Stage.JSON", "Stage.layout.json" },
    };

    for (const auto& c : suffixes)
        EXPECT_EQ (withLayoutFileSuffix (layouts.getChildFile (c.name)), layouts.getChildFile (c.withSuffix)) << c.name;

    // The longest names the dialog takes still fit once their ending is added.
    const auto ys = [] (int count) { return juce::String::repeatedString ("y", count); };

    // ".layout.json" has 12 characters, so a stem of 243 gives 255, the usual limit for a file
    // name. The longer stems, 250 and 248, are cut to 243. The comparison is in lower case because
    // the last name keeps the case it was typed in.
    for (const auto& typed : { ys (250), ys (248) + ".layout", ys (250) + ".json", ys (243) + ".Layout.Json" })
        EXPECT_EQ (withLayoutFileSuffix (layouts.getChildFile (typed)).getFileName().toLowerCase(), ys (243) + ".layout.json") << typed;

    // An empty file stays empty instead of turning into a file named by its ending alone.
    EXPECT_EQ (withLayoutFileSuffix (juce::File()), juce::File());
    EXPECT_EQ (withLayoutFileSuffix (juce::File ("/library/Layouts/~Stage")).getFullPathName(), "/library/Layouts/~Stage.layout.json")
        << "a leading ~ typed in the dialog is part of the name, not the home folder";

    struct StemCase
    {
        const char* name;
        const char* stem;
    };

    // The ending is removed once and in any case, so a doubled ending leaves "a.layout.json".
    // Files without it lose their ordinary extension.
    const StemCase stems[] {
        { "Default.layout.json", "Default" },
        { "X.LAYOUT.JSON", "X" },
        { "a.layout.json.layout.json", "a.layout.json" },
        { "notes.txt", "notes" },
        { "Stage 20240611-101500.layout.json", "Stage 20240611-101500" },
    };

    for (const auto& c : stems)
        EXPECT_EQ (getLayoutFileStem (layouts.getChildFile (c.name)), c.stem) << c.name;

    struct BackupCase
    {
        const char* path;
        bool backup;
    };

    // Either mark is enough: a folder called Backups in any case, whatever the file is called, or
    // ".backup-" in the file name. The folder name has to match as a whole, so "Backups.old" does
    // not count.
    const BackupCase backups[] {
        { "/library/Layouts/Backups/Stage.layout.json", true },
        { "/library/Layouts/backups/anything.txt", true },
        { "/library/Layouts/Stage.backup-20240611-101500.layout.json", true },
        { "/library/Layouts/Stage.BACKUP-1.layout.json", true },
        { "/library/Layouts/Stage.layout.json", false },
        { "/library/Backups.old/Stage.layout.json", false },
    };

    for (const auto& c : backups)
        EXPECT_EQ (isLayoutBackupFile (juce::File (c.path)), c.backup) << c.path;
}

TEST_F (LayoutFiles, TryReadChecksInTwoStagesAndNamesTheFile)
{
    // A folder with a proper layout name must be reported like a missing file.
    ASSERT_TRUE (folder.getChildFile ("Folder.layout.json").createDirectory().wasOk());

    struct Case
    {
        const char* name;
        std::optional<juce::String> text; // none: no file
        // An empty string means the read has to succeed.
        const char* error;
    };

    // 70 nested arrays, properly closed, so the text is valid JSON. It has no format either, but
    // NoFormat below passes the first stage without one, so it is the depth that gets this text
    // refused there.
    const auto deep = "{\"targets\": [], \"x\": " + juce::String::repeatedString ("[", 70) + juce::String::repeatedString ("]", 70) + "}";

    // "Not an A6 layout file" covers text that does not parse, targets that are no array and a
    // different format. A missing format or a version of 0 or 9 passes that stage and fails as
    // "could not be read". A missing version is accepted.
    const Case cases[] {
        { "Missing.layout.json", std::nullopt, "The selected layout file does not exist: " },
        { "Folder.layout.json", std::nullopt, "The selected layout file does not exist: " },
        { "Broken.layout.json", "{\"format\": \"A6LayoutOverrides\", \"targets\": [", "The selected file is not an A6 layout file: " },
        { "Object.layout.json", R"({"format": "A6LayoutOverrides", "targets": {}})", "The selected file is not an A6 layout file: " },
        { "Other.layout.json", R"({"format": "A6Exchange", "targets": []})", "The selected file is not an A6 layout file: " },
        { "Deep.layout.json", deep,
          "The selected file is not an A6 layout file: " },
        { "NoFormat.layout.json", R"({"targets": []})", "The selected layout file could not be read: " },
        { "Version9.layout.json", R"({"format": "A6LayoutOverrides", "version": 9, "targets": []})", "The selected layout file could not be read: " },
        { "Version0.layout.json", R"({"format": "A6LayoutOverrides", "version": 0, "targets": []})", "The selected layout file could not be read: " },
        { "NoVersion.layout.json", R"({"format": "A6LayoutOverrides", "targets": []})", "" },
        { "Good.layout.json", validLayout, "" },
    };

    for (const auto& c : cases)
    {
        const auto file = c.text.has_value() ? write (c.name, *c.text) : folder.getChildFile (c.name);
        juce::var document;
        // The marker text shows that a successful read leaves the error string alone.
        juce::String error ("untouched");

        const auto read = tryReadLayoutFile (file, document, error);

        EXPECT_EQ (read, juce::String (c.error).isEmpty()) << c.name;
        EXPECT_EQ (error, read ? juce::String ("untouched") : c.error + file.getFullPathName()) << c.name;
        EXPECT_TRUE (! read || document.isObject()) << c.name;
    }

    juce::var document;
    juce::String error;
    // An empty file has an empty path, so the message ends right after the colon and space.
    EXPECT_FALSE (tryReadLayoutFile (juce::File(), document, error));
    EXPECT_EQ (error, "The selected layout file does not exist: ");
}

// The files that must be left out carry the newest time, 9000, so one that slipped in would stand
// at the head of the list.
TEST_F (LayoutFiles, CandidatesAreNewestFirstWithTiesInNameOrder)
{
    write ("Default.layout.json", validLayout, 1000);
    // "b" is written before "a" with the same time, so the order in which they were created cannot
    // pass for name order.
    write ("b.layout.json", validLayout, 3000);
    write ("a.layout.json", validLayout, 3000);
    write (".hidden.layout.json", validLayout, 2000);
    write ("LOUD.LAYOUT.JSON", validLayout, 500);
    // A backup lying in the folder itself is listed like other layouts; the one in the Backups
    // subfolder is not, as subfolders are not searched.
    write ("Stage.backup-20240611-101500.layout.json", validLayout, 4000);
    write ("notes.txt", validLayout, 9000);
    write ("Stage.json", validLayout, 9000);
    write ("Backups/Newest.layout.json", validLayout, 9000);
    ASSERT_TRUE (folder.getChildFile ("Folder.layout.json").createDirectory().wasOk());

    EXPECT_EQ (names (findLayoutFiles (folder)),
               juce::StringArray ({ "Stage.backup-20240611-101500.layout.json", "a.layout.json", "b.layout.json", ".hidden.layout.json",
                                    "Default.layout.json", "LOUD.LAYOUT.JSON" }));

    EXPECT_TRUE (findLayoutFiles (folder.getChildFile ("Missing")).isEmpty());
    // A path that is a file instead of a folder gives an empty list, like a folder that is
    // missing.
    EXPECT_TRUE (findLayoutFiles (folder.getChildFile ("notes.txt")).isEmpty());
}

TEST_F (LayoutFiles, TheDefaultIsInstalledWholeWithCrLfAndNeverOverAFile)
{
    // These checks carry the size test below: with exactly one line feed and no carriage return,
    // the installed file is one byte longer than the embedded text.
    const auto embedded = defaultLayoutText();
    ASSERT_TRUE (embedded.endsWith ("}\n"));
    ASSERT_EQ (embedded.indexOfChar ('\n'), embedded.length() - 1) << "one line and a line feed";
    ASSERT_FALSE (embedded.containsChar ('\r'));

    const auto target = folder.getChildFile (defaultLayoutFileName);
    ASSERT_TRUE (installDefaultLayoutFile (target));

    // Read as raw bytes so that the line ending on disk is compared as it is.
    juce::MemoryBlock bytes;
    ASSERT_TRUE (target.loadFileAsData (bytes));
    EXPECT_EQ (bytes.toString(), embedded.replace ("\n", "\r\n"));
    EXPECT_EQ (static_cast<int> (bytes.getSize()), static_cast<int> (embedded.getNumBytesAsUTF8()) + 1);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary file stays behind";

    // Whatever is there already stays byte for byte: an unreadable layout, a folder.
    ASSERT_TRUE (target.replaceWithText ("not a layout"));
    EXPECT_FALSE (installDefaultLayoutFile (target));
    EXPECT_EQ (target.loadFileAsString(), "not a layout");

    // A folder already at the target path blocks the install as well and must not be replaced.
    const auto folderTarget = appData.getHome().getChildFile ("Other").getChildFile (defaultLayoutFileName);
    ASSERT_TRUE (folderTarget.createDirectory().wasOk());
    EXPECT_FALSE (installDefaultLayoutFile (folderTarget));
    EXPECT_TRUE (folderTarget.isDirectory());
}

// A leftover partial file would block the next attempt, because installing never goes over an
// existing file.
TEST_F (LayoutFiles, AFailedInstallLeavesNoFileSoTheNextStartTriesAgain)
{
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto target = folder.getChildFile (defaultLayoutFileName);

    {
        // Limited to this block so that the folder is writable again for the install at the end.
        const ScopedReadOnlyFolder readOnly (folder);

        // Some accounts may write in spite of the permissions; the install would then succeed and
        // the test would prove nothing.
        if (! readOnly.isEffective())
            GTEST_SKIP() << "file permissions are not enforced here";

        EXPECT_FALSE (installDefaultLayoutFile (target));
    }

    EXPECT_FALSE (target.exists());
    // Folders are counted too, so nothing at all may stay behind, whatever its name.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_TRUE (installDefaultLayoutFile (target));
}

TEST (DefaultLayout, IsAnAcceptedVersionSixDocumentOfTheMovedControls)
{
    const auto document = parseBoundedJson (defaultLayoutText());
    ASSERT_TRUE (looksLikeLayoutDocument (document));
    EXPECT_EQ (static_cast<int> (document["version"]), 6);
    EXPECT_FALSE (document.getDynamicObject()->hasProperty ("minimumEditorLayoutSchema"));

    A6LayoutOverrideStore store;
    ASSERT_TRUE (readLayoutOverridesJson (store, document));
    // The store keeps one entry per id, so a repeated id or a row that was not taken over would
    // make the two counts differ.
    EXPECT_EQ (store.getBoundsOverrides().size(), static_cast<size_t> (document["targets"].size())) << "one row per id";
    // This and the next rectangle are the ones that migrateBottomBarAndDigitalFxLayout() would
    // give old layouts, so the built-in layout already has the controls in their new places.
    EXPECT_EQ (store.boundsOverrideFor ("bottom.programUp"), juce::Rectangle<int> (189, 961, 52, 20));
    EXPECT_EQ (store.boundsOverrideFor ("editor.effects.digital.wedgePreset.dropdown"), juce::Rectangle<int> (19, 259, 184, 28));
    EXPECT_TRUE (store.getStyleOverrides().empty());

    // The rows that give cramped cells room name their controls by stable ids: an automatic
    // "editor.auto." id follows the order of the page's children and is renamed on load.
    for (const auto& [id, bounds] : store.getBoundsOverrides())
    {
        EXPECT_FALSE (id.startsWith ("editor.auto.")) << id;
        EXPECT_FALSE (bounds.isEmpty()) << id;
    }
}

TEST (LayoutFileNames, SaveAsProposesTheStemAndTheLocalTime)
{
    // One hour ahead of UTC with no summer time, so the expected stamps do not depend on the
    // machine's own zone.
    const ScopedTimeZone zone ("CET-1");
    const auto time = juce::Time (2024, 5, 11, 10, 15, 30); // 11 June, local time
    const auto layouts = juce::File ("/library/Layouts");

    struct Case
    {
        const char* current;
        const char* proposed;
    };

    // The result goes into the given folder even when the current file lies elsewhere. An earlier
    // stamp is not replaced but followed by the new one, and a stem of blanks becomes "Layout".
    const Case cases[] {
        { "/library/Layouts/Default.layout.json", "Default 20240611-101530.layout.json" },
        { "/elsewhere/Stage.LAYOUT.JSON", "Stage 20240611-101530.layout.json" },
        { "/library/Layouts/Stage 20240101-000000.layout.json", "Stage 20240101-000000 20240611-101530.layout.json" },
        { "/library/Layouts/  .layout.json", "Layout 20240611-101530.layout.json" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (makeTimestampedLayoutFile (layouts, juce::File (c.current), time), layouts.getChildFile (c.proposed)) << c.current;

    EXPECT_EQ (makeTimestampedLayoutFile (layouts, juce::File ("/library/Layouts/~Stage.layout.json"), time).getFullPathName(),
               "/library/Layouts/~Stage 20240611-101530.layout.json");

    // A current name that only just fits gives way to the time stamp.
    const auto longest = layouts.getChildFile (juce::String::repeatedString ("x", 243) + ".layout.json");
    // The stamp with its leading space takes 16 characters, so the stem is cut from 243 to 227:
    // 227 + 16 + 12 = 255 again.
    EXPECT_EQ (makeTimestampedLayoutFile (layouts, longest, time), layouts.getChildFile (juce::String::repeatedString ("x", 227)
                                                                                          + " 20240611-101530.layout.json"));
}

TEST (LayoutFileNames, TextIsUtf8OrMarkedUtf16AndNothingElse)
{
    struct Case
    {
        const char* what;
        std::vector<juce::uint8> bytes;
        juce::String text;
    };

    // A byte order mark is dropped from the result. One malformed sequence makes the whole text
    // empty, even where "[1]" before it is complete, so a damaged file is not read in part.
    const Case cases[] {
        { "UTF-8", { '[', 0xc3, 0xa9, ']' }, juce::String (juce::CharPointer_UTF8 ("[\xc3\xa9]")) },
        { "UTF-8 with its mark", { 0xef, 0xbb, 0xbf, '[', '1', ']' }, "[1]" },
        { "UTF-16 little-endian with its mark", { 0xff, 0xfe, '[', 0, '2', 0, ']', 0 }, "[2]" },
        { "a stray byte that would read as a digit", { '[', 0xb8, ']' }, {} },
        { "a truncated sequence", { '[', '1', ']', 0xe2, 0x82 }, {} },
        { "nothing", {}, {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (layoutTextFromBytes (c.bytes.data(), c.bytes.size()), c.text) << c.what;
}
