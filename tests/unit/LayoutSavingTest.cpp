// The pieces of a verified layout save: the file text, backups, the read-back check, the
// restore and the sidebar twins.
#include <gtest/gtest.h>

#include "layout/LayoutSaving.h"
#include "library/SafeFileWriter.h"
#include "support/ScopedFileSizeLimit.h"

namespace
{
using Rect = juce::Rectangle<int>;

// Each test works in a folder of its own under a unique temporary name. The members are built from
// one another, folderName to folder to layout, so their order of declaration has to stay.
class LayoutSaving : public ::testing::Test
{
protected:
    juce::TemporaryFile folderName;
    juce::File folder = folderName.getFile();
    juce::File layout = folder.getChildFile ("Stage.layout.json");
    // A fixed time makes the backup names predictable and lets two backups collide on purpose.
    // juce::Time counts months from zero, so 5 is June.
    juce::Time now { 2024, 5, 11, 10, 15, 30 };

    // A failed assertion in SetUp keeps the test body from running without its folder.
    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }
    void TearDown() override { folder.deleteRecursively(); }
};
} // namespace

TEST_F (LayoutSaving, TheFileTextIsOneLineWithSpacesAfterCommasAndColons)
{
    A6LayoutOverrideStore store;
    store.setTargetBounds ("top.logo", { 1, 2, 30, 40 }, false);
    A6LayoutOverrideStore::StyleOverride style;
    // The line feed inside the value must be written as an escape, or the file would no longer be
    // one line.
    style.text = "A\nB";
    store.setStyleOverride ("top.logo", style, false);

    const auto text = layoutFileText (store);
    EXPECT_FALSE (text.containsChar ('\n'));
    EXPECT_FALSE (text.containsChar ('\r'));
    EXPECT_TRUE (text.startsWith ("{\"format\": \"A6LayoutOverrides\", \"version\": 8, ")) << text;
    EXPECT_TRUE (text.contains ("\"x\": 1, \"y\": 2, \"width\": 30, \"height\": 40")) << text;
}

TEST_F (LayoutSaving, BackupsTakeTheTimeAndANumberWhenTheNameIsTaken)
{
    // Without a layout file the result is an empty File, and the Backups folder is not created
    // either.
    EXPECT_EQ (makeLayoutBackup (layout, now), juce::File()) << "nothing to back up";
    EXPECT_FALSE (folder.getChildFile ("Backups").exists());

    ASSERT_TRUE (layout.replaceWithText ("first"));
    const auto first = makeLayoutBackup (layout, now);
    ASSERT_TRUE (layout.replaceWithText ("second"));
    // The same time gives the same name, so the second backup takes "-2" and leaves the first
    // one's content alone.
    const auto second = makeLayoutBackup (layout, now);

    const auto backups = folder.getChildFile ("Backups");
    EXPECT_EQ (first, backups.getChildFile ("Stage.backup-" + now.formatted ("%Y%m%d-%H%M%S") + ".layout.json"));
    EXPECT_EQ (second, backups.getChildFile ("Stage.backup-" + now.formatted ("%Y%m%d-%H%M%S") + "-2.layout.json"));
    EXPECT_EQ (first.loadFileAsString(), "first");
    EXPECT_EQ (second.loadFileAsString(), "second");
}

TEST_F (LayoutSaving, BackupsOfTheLongestNamesFitAndKeepTheirTimeStampAndNumber)
{
    const auto stamp = now.formatted ("%Y%m%d-%H%M%S");
    const auto repeated = [] (const char* text, int count) { return juce::String::repeatedString (juce::String::fromUTF8 (text), count); };

    // 255 bytes of name: the stem gives way, by whole characters, to ".backup-<time>[-n]".
    struct Case
    {
        juce::String stem, firstStem, secondStem;
    };

    // ".layout.json" takes 12 bytes, which leaves 243 for the stem. ".backup-" and the 15
    // characters of the time take 23 more, so 220 remain, or 218 with "-2". That is 110 or 109
    // two-byte characters, and 55 or 54 four-byte ones, since 218 / 4 is 54.5 and no character may
    // be split. The last stem has 201 bytes and stays whole.
    const Case cases[] {
        { repeated ("x", 243), repeated ("x", 220), repeated ("x", 218) },
        { repeated ("\xc3\xa9", 121), repeated ("\xc3\xa9", 110), repeated ("\xc3\xa9", 109) },
        { repeated ("\xf0\x9f\x8e\xb9", 60) + "abc", repeated ("\xf0\x9f\x8e\xb9", 55), repeated ("\xf0\x9f\x8e\xb9", 54) },
        { "~" + repeated ("s", 200), "~" + repeated ("s", 200), "~" + repeated ("s", 200) },
    };

    const auto backups = folder.getChildFile ("Backups");

    for (const auto& c : cases)
    {
        // The path is joined as text because getChildFile takes a name that starts with "~" for an
        // absolute path outside Windows. The full paths are compared as strings below for the same
        // reason.
        const auto longest = juce::File (folder.getFullPathName() + "/" + c.stem + ".layout.json");
        ASSERT_TRUE (replaceFileTextSafely (longest, "{}")) << c.stem; // the framework's own temporary name would not fit

        const auto first = makeLayoutBackup (longest, now);
        const auto second = makeLayoutBackup (longest, now);
        EXPECT_EQ (first.getFullPathName(), backups.getFullPathName() + "/" + c.firstStem + ".backup-" + stamp + ".layout.json");
        EXPECT_EQ (second.getFullPathName(), backups.getFullPathName() + "/" + c.secondStem + ".backup-" + stamp + "-2.layout.json");
        EXPECT_EQ (second.loadFileAsString(), "{}");
    }
}

TEST_F (LayoutSaving, ABackupThatCannotBeWrittenWholeIsNoBackup)
{
    // The repeated part alone has 400 characters, well over the limit of 100 set below, so the
    // backup cannot be written completely.
    const auto text = "{\"format\": \"A6LayoutOverrides\", \"targets\": [" + juce::String::repeatedString ("{}, ", 100) + "{}]}";
    ASSERT_TRUE (layout.replaceWithText (text));

    {
        // A full disk: a plain copy would leave an empty file that looks like a backup.
        const orvane::test::ScopedFileSizeLimit full (100);

        // GTEST_SKIP returns from the whole test, so the checks after the block are skipped too.
        if (! full.isEffective())
            GTEST_SKIP() << "the file size cannot be limited here";

        EXPECT_EQ (makeLayoutBackup (layout, now), juce::File());
    }

    // The count covers files of any name in the folder, so a leftover temporary file would fail
    // this as well. The limit ended with the block above, and the last check needs that to write
    // the full backup.
    EXPECT_EQ (folder.getChildFile ("Backups").getNumberOfChildFiles (juce::File::findFiles), 0);
    EXPECT_EQ (layout.loadFileAsString(), text);

    // Once there is room, the backup is the whole file.
    EXPECT_EQ (makeLayoutBackup (layout, now).loadFileAsString(), text);
}

TEST_F (LayoutSaving, VerificationNamesTheFirstProblem)
{
    const std::vector<LayoutBoundsChange> expected { { "a", { 1, 2, 3, 4 } }, { "b", { 5, 6, 7, 8 } } };
    // The id is written with a space on either side, so an entry matches only if the check trims
    // the saved ids.
    const auto entry = [] (const char* id, Rect r)
    {
        return "{\"id\": \" " + juce::String (id) + " \", \"x\": " + juce::String (r.getX()) + ", \"y\": " + juce::String (r.getY())
             + ", \"width\": " + juce::String (r.getWidth()) + ", \"height\": " + juce::String (r.getHeight()) + "}";
    };

    // count is the number of expected targets confirmed before the first problem.
    struct Case { const char* name; juce::String text; bool ok; const char* error; int count; };
    // In "missing id" a is found and b is not, so count is 1. In "other bounds" the 7 is no object
    // and is passed over, a matches, and b fails because its height is 9 and not 8. In the last
    // case the second b with zero bounds is ignored, so both targets count.
    const Case cases[] = {
        { "missing", {}, false, "The layout file was not created.", 0 },
        { "not an object", "[1, 2]", false, "The saved layout file could not be parsed.", 0 },
        { "missing id", "{\"targets\": [" + entry ("a", { 1, 2, 3, 4 }) + "]}", false, "Missing saved layout target: b", 1 },
        { "other bounds", "{\"targets\": [7, " + entry ("a", { 1, 2, 3, 4 }) + ", " + entry ("b", { 5, 6, 7, 9 }) + "]}", false,
          "Saved bounds did not match for b", 1 },
        { "first entry wins", "{\"targets\": [" + entry ("a", { 1, 2, 3, 4 }) + ", " + entry ("b", { 5, 6, 7, 8 }) + ", "
                                  + entry ("b", { 0, 0, 0, 0 }) + "]}", true, "", 2 },
    };

    for (const auto& c : cases)
    {
        // The previous case's file must go first, or a case with empty text would not test a
        // missing file.
        layout.deleteFile();

        if (c.text.isNotEmpty())
        {
            ASSERT_TRUE (layout.replaceWithText (c.text));
        }

        juce::String error;
        // Starting at -1 shows that the count is written on failure too, since the expected 0
        // could not come from the start value.
        auto count = -1;
        EXPECT_EQ (verifySavedLayout (layout, expected, error, count), c.ok) << c.name;
        EXPECT_EQ (error, c.ok ? juce::String() : juce::String (c.error)) << c.name;
        EXPECT_EQ (count, c.count) << c.name;
    }

    juce::String error;
    auto count = -1;
    ASSERT_TRUE (layout.replaceWithText ("{}"));
    EXPECT_TRUE (verifySavedLayout (layout, {}, error, count)) << "an empty list only needs a parsable file";
    EXPECT_EQ (count, 0);
}

TEST_F (LayoutSaving, RestorePutsTheBackupInPlaceOrRemovesAFileThatHadNone)
{
    const auto backup = folder.getChildFile ("Backups").getChildFile ("Stage.backup-1.layout.json");
    ASSERT_TRUE (backup.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (backup.replaceWithText ("previous"));
    ASSERT_TRUE (layout.replaceWithText ("broken"));

    EXPECT_TRUE (restoreLayoutFromBackup (layout, backup));
    EXPECT_EQ (layout.loadFileAsString(), "previous");
    EXPECT_TRUE (backup.existsAsFile()) << "backups are never deleted";
    // The search does not go into subfolders, so the backup is not counted and the one file found
    // is the layout.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no).size(), 1)
        << "no temporary file is left";

    // An empty File is what makeLayoutBackup returns when there was no layout, so restoring from
    // it means removing the file.
    EXPECT_TRUE (restoreLayoutFromBackup (layout, {}));
    EXPECT_FALSE (layout.exists());
}

TEST_F (LayoutSaving, SidebarTwins)
{
    // A null pane marks an id that has no twin. "sidebar.topx" is such a case: the pane name has
    // to be a whole part of the id, not the start of a longer word.
    struct Case { const char* id; const char* pane; const char* twin; };
    const Case cases[] = {
        { "sidebar.top.morph.knob", "top", "sidebar.bottom.morph.knob" },
        { "sidebar.bottom.notes.editor", "bottom", "sidebar.top.notes.editor" },
        { "sidebar.topx", nullptr, nullptr },
        { "top.logo", nullptr, nullptr },
    };

    for (const auto& c : cases)
    {
        const auto twin = mirroredSidebarLayoutId (c.id);
        // The assertion stops at a wrong case, so the null pointers of an id without a twin are
        // not compared below.
        ASSERT_EQ (twin.has_value(), c.pane != nullptr) << c.id;

        if (twin.has_value())
        {
            EXPECT_EQ (twin->pane, c.pane);
            EXPECT_EQ (twin->twin, c.twin);
        }
    }
}
