/*
 * These tests check which layout file the editor takes as current at start-up, what that leaves in
 * the override store and what happens to the files on disk. Most of them fill a "Layouts" folder
 * under a temporary library root, call loadStartupLayout() and then compare currentLayoutFile, the
 * store and the file contents. Modification times are set by hand, because the choice between
 * files depends on them. The store is read through a const accessor, and the few tests that change
 * it go through the editor's own member.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "layout/LayoutFiles.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"
#include "overlays/Preferences.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <memory>

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

/** A layout document with one target of these bounds. */
juce::String layoutWith (const juce::String& id, Rect bounds)
{
    // The id goes into the text unescaped, so it must hold no quote or backslash. Version 8 still
    // loads, while the tests below expect version 9 to be refused.
    return R"({"format": "A6LayoutOverrides", "version": 8, "targets": [{"x": )" + juce::String (bounds.getX()) + ", \"y\": "
         + juce::String (bounds.getY()) + ", \"width\": " + juce::String (bounds.getWidth()) + ", \"height\": "
         + juce::String (bounds.getHeight()) + ", \"id\": \"" + id + "\"}]}";
}

/** The editor with its own library root, empty until a test fills its "Layouts" folder. */
class StartupLayout : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the editor exists before it learns its
    // root. The preference is written directly because setLibraryRootDirectory() would run the
    // start-up at once, before a test has placed its files.
    StartupLayout()
    {
        editor->settingsFile->setValue (PreferenceKeys::libraryRootDirectory, root.getFullPathName());
        // JUCE counts months from 0, so month 5 is June and this clock gives "20240611-101530" in
        // file names.
        editor->documentClock = [] { return juce::Time (2024, 5, 11, 10, 15, 30); };
    }

    // Writes a file below "Layouts" and dates it in seconds since 1970. The name may carry a
    // subfolder, as in "Backups/Newer.layout.json", so the parent folder is created first.
    juce::File write (const juce::String& name, const juce::String& text, juce::int64 modifiedSeconds)
    {
        const auto file = layouts.getChildFile (name);
        // These checks are EXPECT and not ASSERT because a fatal assertion can't be used in a
        // function that returns a value.
        EXPECT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        EXPECT_TRUE (file.replaceWithText (text));
        // The time is set last, since writing the text would replace it. juce::Time counts
        // milliseconds, so 2000 becomes 2000000.
        EXPECT_TRUE (file.setLastModificationTime (juce::Time (modifiedSeconds * 1000)));
        return file;
    }

    const A6LayoutOverrideStore& store() const { return editor->layoutOverrideStore; }

    /** Only what the migrations add for a layout that names none of their controls. */
    void expectOnlyTheMigrationsAdditions() const
    {
        // A control that the editor's own layout already puts there needs no override.
        const std::vector<std::pair<juce::String, Rect>> moved { { "bottom.clearKnobs", { 1150, 965, 112, 30 } },
                                                                  { "bottom.tracking", { 1150, 931, 112, 30 } },
                                                                  { "editor.effects.digital.wedgePreset.dropdown", { 19, 259, 184, 28 } },
                                                                  { "editor.effects.digital.wedgePreset.label", { 57, 241, 108, 18 } } };

        // A control passes with either an override of these bounds or no override and the same
        // current bounds.
        for (const auto& [id, bounds] : moved)
            EXPECT_EQ (store().boundsOverrideFor (id).value_or (store().currentBoundsOf (id)), bounds) << id;

        // The reverse check: an override for an id outside the list fails, so nothing else can
        // have come in with the migrations.
        for (const auto& id : store().boundsOverrideIds())
            EXPECT_TRUE (std::any_of (moved.begin(), moved.end(), [&id] (const auto& m) { return m.first == id; })) << id;
    }

    // Members are built in this order and destroyed in reverse. The time zone is fixed before the
    // clock is used, each path needs the one above it, and the editor goes first at the end, while
    // its temporary home still exists.
    const ScopedTimeZone zone { "UTC0" };
    TemporaryAppData appData;
    juce::File root = appData.getHome().getChildFile ("Library Root");
    juce::File layouts = root.getChildFile ("Layouts");
    juce::File defaultFile = layouts.getChildFile ("Default.layout.json");
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};
} // namespace

TEST_F (StartupLayout, AnEmptyLibraryGetsTheBuiltInLayoutWithCrLf)
{
    editor->loadStartupLayout();

    juce::MemoryBlock bytes;
    ASSERT_TRUE (defaultFile.loadFileAsData (bytes));
    // The built-in text uses bare line feeds, and the file must hold the same text with CR LF. The
    // raw bytes are compared so that line endings count.
    EXPECT_EQ (bytes.toString(), defaultLayoutText().replace ("\n", "\r\n"));
    EXPECT_EQ (editor->currentLayoutFile, defaultFile);
    EXPECT_EQ (store().currentFile, defaultFile);
    // Equal counts show that no built-in target was dropped on loading and that the migrations
    // added none on top.
    EXPECT_EQ (store().getBoundsOverrides().size(), static_cast<size_t> (parseBoundedJson (defaultLayoutText())["targets"].size()));
    EXPECT_EQ (store().boundsOverrideFor ("bottom.programDown"), Rect (189, 986, 52, 20));
    EXPECT_EQ (editor->makeTimestampedLayoutFile(), layouts.getChildFile ("Default 20240611-101530.layout.json"));

    // Another library root runs the start-up again there.
    const auto otherRoot = appData.getHome().getChildFile ("Other Root");
    // No loadStartupLayout() call follows, so the new default file can only come from changing the
    // root.
    editor->setLibraryRootDirectory (otherRoot);
    EXPECT_EQ (editor->currentLayoutFile, otherRoot.getChildFile ("Layouts").getChildFile ("Default.layout.json"));
    EXPECT_TRUE (editor->currentLayoutFile.existsAsFile());
}

// Stage, at 2000, is only the fifth newest file. The four newer ones fail for different reasons:
// cut-off JSON, version 9, extreme nesting, and a place in a subfolder. Default loads as well but
// is older, at 1000.
TEST_F (StartupLayout, TheNewestLoadableFileWinsAndBrokenOnesArePassedOver)
{
    const auto stage = write ("Stage.layout.json", layoutWith ("top.logo", { 1, 2, 30, 40 }), 2000);
    write ("Default.layout.json", layoutWith ("top.logo", { 9, 9, 90, 90 }), 1000);
    write ("Broken.layout.json", "{\"format\": \"A6LayoutOverrides\", \"targets\": [", 3000);
    write ("Future.layout.json", R"({"format": "A6LayoutOverrides", "version": 9, "targets": []})", 4000);
    // 100000 arrays opened inside one another would take a parser that recurses per level very
    // deep, so the file has to be refused without exhausting the stack.
    write ("Nested.layout.json", "{\"targets\": " + juce::String::repeatedString ("[", 100000) + "}", 5000);
    write ("Backups/Newer.layout.json", layoutWith ("top.logo", { 7, 7, 70, 70 }), 6000);

    editor->loadStartupLayout();

    EXPECT_EQ (editor->currentLayoutFile, stage);
    EXPECT_EQ (store().currentFile, stage);
    EXPECT_EQ (store().boundsOverrideFor ("top.logo"), Rect (1, 2, 30, 40));
    // The Stage file names only the logo, so these bounds can't come from it.
    EXPECT_EQ (store().boundsOverrideFor ("bottom.tracking").value_or (store().currentBoundsOf ("bottom.tracking")),
               Rect (1150, 931, 112, 30)) << "migrated after loading";
    EXPECT_EQ (editor->makeTimestampedLayoutFile(), layouts.getChildFile ("Stage 20240611-101530.layout.json"));
    EXPECT_EQ (defaultFile.loadFileAsString(), layoutWith ("top.logo", { 9, 9, 90, 90 })) << "an existing default is never replaced";
}

TEST_F (StartupLayout, FilesOfTheSameTimeAreChosenByName)
{
    // b is written before a, and both carry the time 2000, so a can win neither by age nor by
    // having been written first.
    write ("b.layout.json", layoutWith ("top.logo", { 2, 2, 20, 20 }), 2000);
    const auto a = write ("a.layout.json", layoutWith ("top.logo", { 1, 1, 10, 10 }), 2000);
    write ("Default.layout.json", layoutWith ("top.logo", { 9, 9, 90, 90 }), 1000);

    // The second round starts with a layout already current and must come to the same choice.
    for (int start = 0; start < 2; ++start)
    {
        editor->loadStartupLayout();
        EXPECT_EQ (editor->currentLayoutFile, a);
        EXPECT_EQ (store().boundsOverrideFor ("top.logo"), Rect (1, 1, 10, 10));
    }
}

TEST_F (StartupLayout, AnUnreadableDefaultIsKeptByteForByte)
{
    // The byte order mark, the control bytes and the CR LF are what reading and rewriting the file
    // as text could alter.
    static const char bytes[] = "\xef\xbb\xbfnot JSON \x01\x02 at all\r\n";
    // The array size includes the closing null of the literal, which is not part of the file.
    const juce::MemoryBlock before (bytes, sizeof (bytes) - 1);
    ASSERT_TRUE (layouts.createDirectory().wasOk());
    ASSERT_TRUE (defaultFile.replaceWithData (before.getData(), before.getSize()));

    editor->loadStartupLayout();

    juce::MemoryBlock after;
    ASSERT_TRUE (defaultFile.loadFileAsData (after));
    EXPECT_EQ (after, before);
    // The default path becomes current although its content was refused, and the store holds no
    // more than the migrations give it.
    EXPECT_EQ (editor->currentLayoutFile, defaultFile);
    expectOnlyTheMigrationsAdditions();
}

TEST_F (StartupLayout, AReadOnlyLayoutsFolderLeavesTheDefaultPathCurrent)
{
    ASSERT_TRUE (layouts.createDirectory().wasOk());

    {
        // The guard lives only in this block, so the folder can be written again for the second
        // start below.
        const ScopedReadOnlyFolder readOnly (layouts);

        // Some accounts can write regardless of permissions, and then the failure under test can't
        // be produced. The skip also leaves the test function.
        if (! readOnly.isEffective())
            GTEST_SKIP() << "file permissions are not enforced here";

        editor->loadStartupLayout();
    }

    EXPECT_FALSE (defaultFile.exists());
    // Files of any name are counted, so a temporary file left by a failed write would show up too.
    EXPECT_EQ (layouts.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0) << "no half-written file";
    EXPECT_EQ (editor->currentLayoutFile, defaultFile);
    expectOnlyTheMigrationsAdditions();

    // The next start can write it.
    editor->loadStartupLayout();
    EXPECT_TRUE (defaultFile.existsAsFile());
}

TEST_F (StartupLayout, LoadingAFileCountsItsEntriesAndLeavesTheFileAlone)
{
    // This makes the default file current, which the checks on the backup and the broken file
    // compare against.
    editor->loadStartupLayout();
    // A version 5 file with old macro ids. The third target has no height, so it is counted as an
    // entry but can't give a full rectangle.
    const auto oldMacros = juce::String (R"({"format": "A6LayoutOverrides", "version": 5, "targets": [)")
                         + R"({"x": 10, "y": 100, "width": 200, "height": 30, "id": "sidebar.bottom.macros.control.5"},)"
                         + R"({"x": 10, "y": 140, "width": 200, "height": 30, "id": "sidebar.bottom.macros.control.6"},)"
                         + R"({"x": 10, "y": 140, "width": 200, "id": "broken"}],)"
                         + R"( "styles": [{"id": "a", "buttonStyle": "chrome"}, {"id": "b", "bold": true}], "pageHeights": [{"id": "page0"}]})";
    const auto backup = write ("Backups/Stage.layout.json", oldMacros, 2000);

    juce::String error;
    // Starting at -1 shows that each count was really written.
    int targets = -1, styles = -1, pageHeights = -1;
    // The third argument is false for a file in "Backups", and so the current file stays the
    // default one.
    ASSERT_TRUE (editor->loadLayoutFile (backup, error, ! isLayoutBackupFile (backup), &targets, &styles, &pageHeights));

    EXPECT_EQ (targets, 3) << "entries in the file, not entries taken";
    EXPECT_EQ (styles, 2);
    EXPECT_EQ (pageHeights, 1);
    EXPECT_EQ (editor->currentLayoutFile, defaultFile) << "a backup loaded for a look is saved back to the current file";
    // Control 7 ends up with the rectangle that the file gives to control 5.
    EXPECT_EQ (store().boundsOverrideFor ("sidebar.bottom.macros.control.7"), Rect (10, 100, 200, 30)) << "migrated in the store";
    EXPECT_EQ (backup.loadFileAsString(), oldMacros) << "but not in the file";

    // A file that fails the check changes nothing at all.
    const auto before = libraryDocumentText (buildLayoutOverridesJson (store()));
    const auto broken = write ("Broken.layout.json", R"({"format": "A6LayoutOverrides", "version": 0, "targets": []})", 3000);
    EXPECT_FALSE (editor->loadLayoutFile (broken, error, true));
    EXPECT_EQ (error, "The selected layout file could not be read: " + broken.getFullPathName());
    // The whole store is compared as text, so a partly applied file would be noticed.
    EXPECT_EQ (libraryDocumentText (buildLayoutOverridesJson (store())), before);
    EXPECT_EQ (editor->currentLayoutFile, defaultFile);

    const auto stage = write ("Stage.layout.json", layoutWith ("top.logo", { 1, 2, 30, 40 }), 4000);
    ASSERT_TRUE (editor->loadLayoutFile (stage, error, true));
    EXPECT_EQ (store().currentFile, stage);
    EXPECT_EQ (editor->getCurrentOrDefaultLayoutFile(), stage);
}

TEST_F (StartupLayout, TheLastNrpnFixReadsTheRegisteredLogoAndDisplay)
{
    // The logo covers x from 20 to 200. The stored display place at x 40 therefore lies on it,
    // while the label at x 220 is clear of it.
    juce::Component logo;
    editor->addAndMakeVisible (logo);
    logo.setBounds (20, 4, 180, 40);
    editor->layoutOverrideStore.setTargetBounds ("top.lastNrpn", { 40, 10, 160, 24 }, false);

    // The diagnostic display has no size outside diagnostic mode: the stored place stays.
    editor->lastNrpnLabel.setBounds (220, 10, 0, 0);
    editor->layoutOverrideStore.registerTarget ("top.logo", "Logo", &logo, {});
    editor->layoutOverrideStore.registerTarget ("top.lastNrpn", "Last NRPN", &editor->lastNrpnLabel, {});
    editor->fixLastNrpnLayout();
    EXPECT_EQ (store().boundsOverrideFor ("top.lastNrpn"), Rect (40, 10, 160, 24));

    // Now that the label has a size, the same call replaces the stored place with the label's own
    // bounds.
    editor->lastNrpnLabel.setBounds (220, 10, 160, 24);
    editor->fixLastNrpnLayout();
    EXPECT_EQ (store().boundsOverrideFor ("top.lastNrpn"), Rect (220, 10, 160, 24));
    // The store holds a pointer to the local logo, which is destroyed before the editor is, so the
    // registration has to go first.
    editor->layoutOverrideStore.clearRegisteredTargets();
}
