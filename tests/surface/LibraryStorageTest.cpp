/*
 * Exercises where the editor keeps its library and how its file dialogs behave. Dialog requests go
 * through a forwarding launcher to a fake that records them and holds the callbacks until a test
 * answers or dismisses them. The library root is read from the settings file, so tests change that
 * setting, or remove the settings object, and then look at the paths, the folders on disk and the
 * status log. The fixture sets a root that does not exist yet, which lets tests see exactly which
 * call creates folders.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "overlays/Preferences.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

#include <memory>

using namespace orvane::test;

namespace
{
using Slot = FileChooserRequest::Slot;
using Mode = FileChooserRequest::Mode;

/** Hands the editor's dialogs to a fake that the test owns, so that a dialog can answer
    after the editor is gone. */
class ForwardingLauncher final : public FileChooserLauncher
{
public:
    // Keeps a reference, so the fake must outlive the editor that owns this launcher.
    explicit ForwardingLauncher (FakeFileChooserLauncher& targetToUse) : target (targetToUse) {}

    // The callback moves into the fake and stays there. Destroying the editor destroys this
    // launcher but not the waiting callback.
    void launch (const FileChooserRequest& request, ResultCallback onResult) override
    {
        target.launch (request, std::move (onResult));
    }

private:
    FakeFileChooserLauncher& target;
};

// Declaration order matters: root is computed from appData, and the editor comes last because it
// starts on the temporary app data and its launcher refers to dialogs.
class LibraryStorage : public ::testing::Test
{
protected:
    LibraryStorage()
    {
        // Installed before any test code runs, so no dialog request can reach the launcher the
        // editor was built with.
        editor->fileChooserLauncher = std::make_unique<ForwardingLauncher> (dialogs);
        // Tests compare the log as a whole, so the lines written at startup have to go first.
        clearStartupLog (*editor);

        // Every test names its own library root.
        editor->settingsFile->setValue (PreferenceKeys::libraryRootDirectory, root.getFullPathName());
    }

    ~LibraryStorage() override
    {
        // The editor goes before the search start is put back. A test may have destroyed it
        // already, and resetting an empty pointer does nothing.
        editor.reset();
        // The search start is set through a free function and not held by the fixture, so a value
        // left behind would reach the next test.
        setDeveloperSourceTreeSearchStartForTesting (juce::File());
    }

    juce::File settingsFilePath() const
    {
        return appData.getAppDataFolder().getChildFile ("Orvane").getChildFile ("Orvane.settings");
    }

    /** The library root stored in the settings file on disk. */
    juce::String storedRoot() const
    {
        // Reads the file itself instead of asking the settings object, which would also report
        // values not yet saved. A missing file or another root tag gives no document and ends at
        // the marker below.
        if (auto document = juce::parseXMLIfTagMatches (settingsFilePath(), "PROPERTIES"))
            for (auto* entry : document->getChildWithTagNameIterator ("VALUE"))
                if (entry->getStringAttribute ("name") == "libraryRootDirectory")
                    return entry->getStringAttribute ("val");

        // A marker that no path equals, so a missing entry can be told from one stored as an empty
        // string.
        return "<absent>";
    }

    juce::String logText() const { return editor->statusLog.getText(); }

    TemporaryAppData appData;
    // Only a path: the folder is not created here, and several tests check that it is still
    // absent.
    juce::File root = appData.getHome().getChildFile ("Library Root");
    FakeFileChooserLauncher dialogs;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};

TEST_F (LibraryStorage, RootComesFromTheSettingTrimmedElseTheDefault)
{
    EXPECT_EQ (editor->getLibraryRootDirectory(), root);

    // Blanks and a tab around a stored path are removed; without that the path would name another
    // folder.
    editor->settingsFile->setValue (PreferenceKeys::libraryRootDirectory, "  " + root.getFullPathName() + "\t ");
    EXPECT_EQ (editor->getLibraryRootDirectory(), root);

    const auto defaultRoot = appData.getAppDataFolder().getChildFile ("Orvane");

    // Empty, blank and relative values do not count as a root. A relative one would otherwise
    // depend on the working directory.
    for (const char* stored : { "", "   ", "relative/Library" })
    {
        editor->settingsFile->setValue (PreferenceKeys::libraryRootDirectory, stored);
        EXPECT_EQ (editor->getLibraryRootDirectory(), defaultRoot) << stored;
    }

    editor->settingsFile->removeValue (PreferenceKeys::libraryRootDirectory);
    EXPECT_EQ (editor->getLibraryRootDirectory(), defaultRoot);
    EXPECT_EQ (editor->getDefaultEnvironmentFile(), defaultRoot.getChildFile ("Environments").getChildFile ("Default.a6x"));

    // With no settings object at all the lookup still has to answer, and gives the same default as
    // a missing key.
    editor->settingsFile.reset();
    EXPECT_EQ (editor->getLibraryRootDirectory(), defaultRoot);
}

TEST_F (LibraryStorage, SetStorageStoresTheChosenFolder)
{
    const auto chosen = appData.getHome().getChildFile ("Chosen Place");
    // Set inside the old root, so the check near the end can show that moving the library does not
    // move the current environment.
    editor->currentEnvironmentFile = root.getChildFile ("Environments").getChildFile ("Default.a6x");

    editor->chooseStorageFolder();

    ASSERT_EQ (dialogs.requests.size(), 1u);
    // This reference is used only up to the next launch, which adds another request to the list.
    const auto& request = dialogs.requests.front();
    EXPECT_EQ (request.mode, Mode::chooseFolder);
    EXPECT_EQ (request.slot, Slot::storageFolder);
    EXPECT_EQ (request.title, "Choose Orvane storage folder");
    EXPECT_EQ (request.start, root);
    EXPECT_EQ (request.pattern, "");
    EXPECT_FALSE (root.exists()) << "choosing a folder creates nothing by itself";

    ASSERT_TRUE (dialogs.answer (chosen, Slot::storageFolder));

    EXPECT_EQ (editor->getLibraryRootDirectory(), chosen);
    // The in-memory setting was checked just above. This one and the next show that the choice is
    // also on disk, with no save still pending.
    EXPECT_EQ (storedRoot(), chosen.getFullPathName());
    EXPECT_FALSE (editor->settingsFile->needsToBeSaved());

    for (const char* name : { "Programs", "Mixes", "Banks", "Environments", "Layouts", "Sync Captures", "Generator Intake" })
        EXPECT_TRUE (chosen.getChildFile (name).isDirectory()) << name;
    // Taking a new root puts the tag table there as well as the folders.
    EXPECT_TRUE (chosen.getChildFile ("KnownProgramTags.json").existsAsFile());

    EXPECT_EQ (logText(), "Librarian storage location changed to " + chosen.getFullPathName()
                              + ". Programs, Mixes, Banks, Environments, and Layouts folders are ready there.\n");
    EXPECT_TRUE (editor->librarianHelpDisplay.getText().startsWith ("ORVANE FILE STRUCTURE:"));

    // The environment keeps being saved where it was.
    EXPECT_EQ (editor->currentEnvironmentFile, root.getChildFile ("Environments").getChildFile ("Default.a6x"));

    // The next Program dialog starts in the new root.
    editor->launchOpenFileChooser ("Load Program", editor->getLibraryFolders().programs(), "*.a6p", [] (const juce::File&) {});
    // The folders are worked out from the root at the time of the call, so no restart is needed
    // after a change.
    EXPECT_EQ (dialogs.requests.back().start, chosen.getChildFile ("Programs"));
}

TEST_F (LibraryStorage, CancelledStorageChooserChangesNothing)
{
    editor->chooseStorageFolder();
    ASSERT_TRUE (dialogs.dismiss (Slot::storageFolder));

    EXPECT_EQ (editor->getLibraryRootDirectory(), root);
    EXPECT_EQ (logText(), "");
    EXPECT_FALSE (root.exists());

    // A second chooser replaces the first; only one answers.
    editor->chooseStorageFolder();
    editor->chooseStorageFolder();
    // The list counts launches, not open dialogs: the dismissed one plus these two make 3.
    EXPECT_EQ (dialogs.requests.size(), 3u);
    EXPECT_TRUE (dialogs.answer (appData.getHome().getChildFile ("Second"), Slot::storageFolder));
    // One answer leaves nothing open in this slot, so the replaced chooser is not still waiting
    // behind the second.
    EXPECT_FALSE (dialogs.isOpen (Slot::storageFolder));
}

TEST_F (LibraryStorage, WithoutASettingsFileNoFolderIsTaken)
{
    // Nothing could remember the folder: it is not taken, and the log does not claim it was.
    const auto chosen = appData.getHome().getChildFile ("Unstored");
    const auto defaultRoot = appData.getAppDataFolder().getChildFile ("Orvane");
    // From here on the root is the default, because there is no setting to read it from.
    editor->settingsFile.reset();

    editor->setLibraryRootDirectory (chosen);

    EXPECT_EQ (editor->getLibraryRootDirectory(), defaultRoot);
    // The refusal comes before any folder is made, so no empty library is left at the rejected
    // place.
    EXPECT_FALSE (chosen.exists());
    EXPECT_EQ (logText(), "Librarian storage location not changed: " + chosen.getFullPathName()
                              + " could not be stored. The library stays at " + defaultRoot.getFullPathName() + ".\n");

    const auto logBefore = logText();
    editor->setLibraryRootDirectory (juce::File());
    EXPECT_EQ (logText(), logBefore) << "an empty folder is ignored";
}

TEST_F (LibraryStorage, SaveDialogForcesItsExtensionAndCreatesTheFoldersFirst)
{
    juce::Array<juce::File> chosenFiles;
    // The start names a file in a folder that does not exist yet.
    const auto start = root.getChildFile ("Banks").getChildFile ("USER.a6b");

    // A missing extension is added and a different one is replaced. One that differs only in case
    // is kept, so "My Bank.A6B" stays as typed.
    const std::pair<const char*, const char*> answers[] = {
        { "My Bank", "My Bank.a6b" },
        { "My Bank.txt", "My Bank.a6b" },
        { "My Bank.A6B", "My Bank.A6B" },
    };

    for (const auto& [typed, expected] : answers)
    {
        // The callback refers to a local list. That holds because each dialog is answered or
        // dismissed within this test.
        editor->launchSaveFileChooser ("Save Bank", start, "*.a6b", ".a6b",
                                       [&chosenFiles] (const juce::File& file) { chosenFiles.add (file); });

        EXPECT_TRUE (root.getChildFile ("Banks").isDirectory()) << "the start folder exists even on a first run";

        const auto& request = dialogs.requests.back();
        EXPECT_EQ (request.mode, Mode::saveFile);
        EXPECT_EQ (request.slot, Slot::document);
        EXPECT_EQ (request.title, "Save Bank");
        EXPECT_EQ (request.start, start);
        EXPECT_EQ (request.pattern, "*.a6b");

        ASSERT_TRUE (dialogs.answer (root.getChildFile ("Banks").getChildFile (typed)));
        ASSERT_EQ (chosenFiles.size(), 1);
        EXPECT_EQ (chosenFiles.getFirst(), root.getChildFile ("Banks").getChildFile (expected)) << typed;
        // Emptied on each round so that the size check means one call per answer.
        chosenFiles.clear();
    }

    editor->launchSaveFileChooser ("Save Bank", start, "*.a6b", ".a6b",
                                   [&chosenFiles] (const juce::File& file) { chosenFiles.add (file); });
    ASSERT_TRUE (dialogs.dismiss());
    EXPECT_TRUE (chosenFiles.isEmpty()) << "a dismissed dialog calls nothing";
}

TEST_F (LibraryStorage, OpenAndFolderDialogs)
{
    juce::File opened, folder;

    editor->launchOpenFileChooser ("Import SysEx File", root.getChildFile ("Programs"), "*.syx",
                                   [&opened] (const juce::File& file) { opened = file; });
    EXPECT_EQ (dialogs.requests.back().mode, Mode::openFile);
    EXPECT_EQ (dialogs.requests.back().pattern, "*.syx");
    // Opening creates the start folder too, not just saving.
    EXPECT_TRUE (root.getChildFile ("Programs").isDirectory());

    // An open dialog passes the file as chosen, whatever its extension.
    const auto chosen = appData.getHome().getChildFile ("dump.SYX.txt");
    ASSERT_TRUE (dialogs.answer (chosen));
    EXPECT_EQ (opened, chosen);

    // A folder dialog opened this way uses the document slot, unlike the storage chooser, which
    // has its own.
    editor->launchFolderChooser ("Choose Folder for Imported Programs", root.getChildFile ("Programs").getChildFile ("Bank-1"),
                                 [&folder] (const juce::File& file) { folder = file; });
    EXPECT_EQ (dialogs.requests.back().mode, Mode::chooseFolder);
    EXPECT_EQ (dialogs.requests.back().slot, Slot::document);
    EXPECT_EQ (dialogs.requests.back().pattern, "");
    ASSERT_TRUE (dialogs.answer (root));
    EXPECT_EQ (folder, root);
}

TEST_F (LibraryStorage, DialogsAnsweringAfterTheEditorIsGoneDoNothing)
{
    bool called = false;
    editor->launchSaveFileChooser ("Save Program", root.getChildFile ("Programs"), "*.a6p", ".a6p",
                                   [&called] (const juce::File&) { called = true; });
    // Two dialogs are now waiting in different slots, so both kinds of callback are tried against
    // a destroyed editor.
    editor->chooseStorageFolder();

    editor.reset();

    // The answers return true because the fake still holds the callbacks and runs them. The
    // callbacks themselves have to notice that the editor is gone.
    EXPECT_TRUE (dialogs.answer (root.getChildFile ("x")));
    EXPECT_TRUE (dialogs.answer (appData.getHome().getChildFile ("elsewhere"), Slot::storageFolder));
    EXPECT_FALSE (called);
}

TEST_F (LibraryStorage, SaveCommandsCheckTheKindOfTheSelectedBank)
{
    // The action is the text that starts the report, so one check serves several commands. Banks 0
    // and 2 count as Program banks here, 3 and 4 as Mix banks.
    struct Case { int bank; bool needsMix; const char* action; bool accepted; const char* report; };
    const Case cases[] = {
        { 0, true, "Save Mix", false, "Save Mix uses Mix slots. Select a Mix bank first.\n" },
        { 3, false, "Save Program", false, "Save Program uses Program slots. Select a Program bank first.\n" },
        { 2, false, "Save Program", true, "" },
        { 4, true, "Save Mix", true, "" },
    };

    for (const auto& c : cases)
    {
        editor->statusLog.clear();
        editor->selectedBank = c.bank;
        EXPECT_EQ (editor->checkCurrentBankKind (c.needsMix, c.action), c.accepted) << c.bank;
        EXPECT_EQ (logText(), c.report) << c.bank;
    }

    // The check only decides and reports; opening the dialog is left to its caller.
    EXPECT_TRUE (dialogs.requests.empty());
}

TEST_F (LibraryStorage, CapturesGoToADeveloperSourceTree)
{
    // With no source tree found, captures stay below the library root.
    EXPECT_EQ (editor->getSyncCapturesDirectory(), root.getChildFile ("Sync Captures"));
    EXPECT_EQ (editor->getGeneratorIntakeDirectory(), root.getChildFile ("Generator Intake"));

    const auto tree = appData.getHome().getChildFile ("checkout");
    // create also makes the missing parent folder. This file and CMakeLists.txt are what the test
    // puts in place for the folder to be recognised.
    tree.getChildFile ("Source").getChildFile ("Main.cpp").create();
    tree.getChildFile ("CMakeLists.txt").create();
    // The search starts two levels below the tree, so it has to climb through build to find it.
    const auto exeFolder = tree.getChildFile ("build").getChildFile ("Release");
    exeFolder.createDirectory();
    setDeveloperSourceTreeSearchStartForTesting (exeFolder);

    EXPECT_EQ (editor->findDeveloperSourceTree(), tree);
    // The folder is written without a space here, while the one in the library root is "Sync
    // Captures".
    EXPECT_EQ (editor->getSyncCapturesDirectory(), tree.getChildFile ("SyncCaptures"));
    // The bank number is padded to two digits: bank 1 gives bank-01.
    EXPECT_EQ (editor->getLatestProgramBankDirectory (1), tree.getChildFile ("SyncCaptures/LatestProgramBank/bank-01"));
    EXPECT_EQ (editor->getGeneratorIntakeCategoryDirectory (5), tree.getChildFile ("GeneratorIntake/FX"));
    EXPECT_EQ (editor->getBassFeedbackDirectory(), tree.getChildFile ("GeneratorIntake/BassFeedback"));
    EXPECT_EQ (editor->getGenerationFeedbackDirectory (2), tree.getChildFile ("GeneratorIntake/GenerationFeedback/Pad"));

    editor->ensureLibraryFolders();
    EXPECT_TRUE (tree.getChildFile ("GeneratorIntake/GenerationFeedback/Atmosphere").isDirectory());
    EXPECT_TRUE (root.getChildFile ("Programs").isDirectory());
    // The capture folders moved to the tree, so making the library folders must not leave a
    // second, unused set in the root.
    EXPECT_FALSE (root.getChildFile ("Sync Captures").exists());
}

TEST_F (LibraryStorage, KnownProgramTagsThroughTheEditor)
{
    // A missing table reads as no records, not as an error.
    EXPECT_TRUE (editor->loadKnownProgramTags().getRecords().empty());

    editor->installDefaultKnownProgramTags();
    const auto table = root.getChildFile ("KnownProgramTags.json");
    ASSERT_TRUE (table.existsAsFile());
    // The exact size pins the installed default table, so any edit to that table changes this
    // number.
    EXPECT_EQ (table.getSize(), 540);

    // The replacement differs in form on purpose: the hash has a prefix before its 64 digits, "ab"
    // 32 times, and tags is one string instead of a list.
    ASSERT_TRUE (table.replaceWithText (R"([{"sha256": "SHA256:)" + juce::String::repeatedString ("ab", 32)
                                        + R"(", "tags": "bass"}])"));
    // Making the folders installs the default table where none exists. Here it must leave the
    // edited file alone, or the single record would be lost.
    editor->ensureLibraryFolders();
    const auto records = editor->loadKnownProgramTags().getRecords();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records.front().tags, juce::StringArray ({ "bass" }));
}
} // namespace
