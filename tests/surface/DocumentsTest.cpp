/*
 * Checks how the editor keeps its library on disk: the environment it loads at start-up, saves,
 * backs up and loads by choice, and the program and mix documents of one slot. The tests share a
 * fixture holding a real MainComponent, a library root in a temporary home, a fixed document clock
 * and a fake file dialog. They put values into the editor's tables, call a load or save, and
 * compare file text, tables or log. A restart is played by destroying the editor and making
 * another, which finds the root through the settings. Read-only folders provoke failures.
 */
#include <gtest/gtest.h>

#include "device/ProgramDumpDecoder.h"
#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "midi/MonotonicClock.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/ScopedReadOnlyFolder.h"
#include "support/SimulatedA6.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

#include <memory>

using namespace orvane::test;

namespace
{
// Returns a reference into the table, so a test can assign through it as well as read. The casts
// turn negative numbers into huge indices, so bank and program must be in range.
template <typename Table>
auto& at (Table& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// The bank and program are part of the stored dump itself, so a test that files the dump under a
// slot passes the same two numbers here.
juce::MemoryBlock programDump (const juce::String& name, int bank, int program)
{
    return block (storedProgramDump (neutralProgramImage (name), bank, program));
}

// Base64 text lets EXPECT_EQ compare whole files byte for byte and print a difference. A file that
// cannot be read gives the text of an empty block instead of an error.
juce::String fileBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes.toBase64Encoding();
}

/** 2024-05-01 09:30:09.120 local time: backups are stamped 20240501-093009. */
juce::Time fixedTime()
{
    // juce::Time counts months from 0, so 4 is May. The final true selects local time.
    return juce::Time (2024, 4, 1, 9, 30, 9, 120, true);
}

class Documents : public ::testing::Test
{
protected:
    Documents()
    {
        makeEditor();
        // The editor just started under the default root; every test then works in a root
        // of its own, which the settings file remembers for editors made later.
        editor->setLibraryRootDirectory (root);
    }

    // The assignment builds the new editor before it destroys the old one. Tests that play a
    // restart therefore call editor.reset() first, so that whatever the old editor writes on
    // closing is on disk before the new one reads it.
    void makeEditor (bool keepStartupLog = false)
    {
        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);

        // The start-up load runs inside the constructor, so its messages are already in the log
        // here. Pass true to examine them.
        if (! keepStartupLog)
            clearStartupLog (*editor);

        // Set after construction, so files stamped during the constructor's own start-up do not
        // carry the fixed time. Names built from 20240501-093009 can be expected only from calls
        // made later.
        editor->documentClock = fixedTime;
        // The editor owns this thin wrapper while the fake stays in the fixture, so the recorded
        // requests remain reachable and outlive an editor.reset().
        editor->fileChooserLauncher = std::make_unique<Forwarding> (dialogs);
    }

    juce::File environments() const { return root.getChildFile ("Environments"); }
    juce::File defaultFile() const { return environments().getChildFile ("Default.a6x"); }
    juce::String logText() const { return editor->statusLog.getText(); }

    // The editor keeps the program number as tens and units: 57 is stored as 50 and 7. Only the
    // fields are set here, so a test that looks at the displays has to refresh them itself.
    void select (int bank, int program)
    {
        editor->selectedBank = bank;
        editor->selectedProgramTens = program - program % 10;
        editor->selectedProgramUnits = program % 10;
    }

    /** Something other than its reset value in every table the environment holds. */
    void fillEveryTable()
    {
        auto& e = *editor;

        for (int bank = 0; bank < libraryBankCount; ++bank)
        {
            for (int program = 0; program < librarySlotsPerBank; ++program)
            {
                // A number unique to the slot, so that values landing in the wrong slot show up.
                // With 128 slots per bank, bank 2 program 57 gives 2 * 128 + 57 = 313, hence "Name
                // 313".
                const auto n = bank * librarySlotsPerBank + program;
                at (e.programNames, bank, program) = "Name " + juce::String (n);
                at (e.slotTags, bank, program) = { "bass", n % 2 == 0 ? "dark" : "pad" };
                at (e.slotNotes, bank, program) = "Notes of " + juce::String (n);
                // For slot 313 this is 313 % 228 = 85, and the parameter value below is 313 % 128
                // = 57.
                at (e.wedgePresetAssignments, bank, program) = n % 228;
                at (e.slotParameters, bank, program) = juce::Array<juce::var> { makeParameterEntry ("osc1.semitone", n % 128, 1, "OSC 1 TUNING") };

                // A new object for each slot, because a juce::var shares the object it holds: one
                // object reused would give every slot the last values. The var made below takes
                // over its lifetime.
                auto* state = new juce::DynamicObject();
                state->setProperty ("version", 1);
                state->setProperty ("morph", n % 100);
                at (e.slotToolStates, bank, program) = juce::var (state);

                // Dumps go into part of the slots, so a round trip covers slots with and without
                // one. Program 57 is a multiple of 3 and bank 2 is within the limit, so the slot
                // selected below has a dump.
                if (bank <= 2 && program % 3 == 0)
                    e.storeProgramSysex (bank, program, programDump ("Name " + juce::String (n), bank, program));
            }

            e.bankNames[static_cast<size_t> (bank)] = "Bank " + juce::String (bank);
            e.bankNotes[static_cast<size_t> (bank)] = "Bank notes " + juce::String (bank);
        }

        e.environmentNotes = "Environment notes";
        select (2, 57);
        // The slot that owns the sidebar tools is kept apart from the selection, so both are moved
        // to the same place.
        e.toolSlotBank = 2;
        e.toolSlotProgram = 57;
        // The selected slot's tools are the ones on the surface, stored as the surface has them.
        at (e.slotToolStates, 2, 57) = e.buildSidebarToolStateJson();

        // The editor shows the selected slot as a selection leaves it: its dump applied, and
        // the values on screen stored as the slot's own.
        e.applyStoredEditorParameterValues();
        at (e.slotParameters, 2, 57) = e.buildParametersArray();
    }

    /** The tables the environment holds, as text. */
    juce::String describeTables()
    {
        auto& e = *editor;
        juce::StringArray lines;

        for (int bank = 0; bank < libraryBankCount; ++bank)
        {
            lines.add (e.bankNames[static_cast<size_t> (bank)] + " | " + e.bankNotes[static_cast<size_t> (bank)]);

            for (int program = 0; program < librarySlotsPerBank; ++program)
            {
                // Declared inside the loop, so a slot without a dump cannot show the bytes of the
                // slot before it.
                juce::MemoryBlock dump;
                e.readProgramSysexCache (bank, program, dump);
                // Parameters and tool states are compared through their document text, by content
                // rather than by object identity. Of a dump, the line holds the size and the first
                // 80 hex digits, which are its first 40 bytes.
                lines.add (at (e.programNames, bank, program) + " | " + at (e.slotTags, bank, program).joinIntoString (",")
                           + " | " + at (e.slotNotes, bank, program) + " | " + juce::String (at (e.wedgePresetAssignments, bank, program))
                           + " | " + libraryDocumentText (at (e.slotParameters, bank, program))
                           + " | " + libraryDocumentText (at (e.slotToolStates, bank, program))
                           + " | " + juce::String (static_cast<int> (dump.getSize())) + " " + juce::String::toHexString (dump.getData(), static_cast<int> (dump.getSize()), 0).substring (0, 80));
            }
        }

        lines.add (juce::StringArray (e.tagNames.data(), libraryTagCount).joinIntoString (","));
        lines.add (e.environmentNotes);
        // Selection and tool slot are part of the description, so a load that restores the tables
        // but not the position counts as a difference.
        lines.add (juce::String (e.selectedBank) + "/" + juce::String (e.getSelectedProgram()));
        lines.add (juce::String (e.toolSlotBank) + "/" + juce::String (e.toolSlotProgram));
        return lines.joinIntoString ("\n");
    }

    // Passes each request and its callback on to a launcher it does not own, which must outlive
    // it.
    class Forwarding final : public FileChooserLauncher
    {
    public:
        explicit Forwarding (FakeFileChooserLauncher& targetToUse) : target (targetToUse) {}
        void launch (const FileChooserRequest& request, ResultCallback onResult) override { target.launch (request, std::move (onResult)); }

    private:
        FakeFileChooserLauncher& target;
    };

    // Members are destroyed in reverse order, so the editor goes first, while the dialogs it
    // refers to and the temporary home it may still write to exist. The root below also needs
    // appData to be constructed already.
    TemporaryAppData appData;
    juce::File root = appData.getHome().getChildFile ("Library Root");
    FakeFileChooserLauncher dialogs;
    std::unique_ptr<MainComponent> editor;
};
} // namespace

TEST_F (Documents, FirstStartWritesTheGeneratedDefault)
{
    // The editor's own start wrote one under the default root.
    const LibraryFolders defaultFolders { defaultLibraryRoot(), {} };
    EXPECT_TRUE (defaultFolders.defaultEnvironmentFile().existsAsFile());

    // And so does a start in a root without one.
    ASSERT_FALSE (defaultFile().exists());
    // Leftovers in a name, the notes and the selection show that the start-up load resets the
    // state before it generates, rather than writing out what was there.
    at (editor->programNames, 0, 3) = "Leftover";
    editor->environmentNotes = "Leftover";
    select (4, 99);

    editor->loadStartupEnvironment();

    EXPECT_EQ (editor->currentEnvironmentFile, defaultFile());
    ASSERT_TRUE (defaultFile().existsAsFile());
    // Compares with a document built again now, so this holds only while the same state gives the
    // same text on each build. Other tests here rely on that too.
    EXPECT_EQ (defaultFile().loadFileAsString(), libraryDocumentText (editor->buildExchangeDocument()));
    EXPECT_EQ (at (editor->programNames, 0, 3), juce::String (factoryProgramName (0, 3)));
    EXPECT_EQ (editor->environmentNotes, "");
    EXPECT_EQ (editor->selectedBank, 0);
    EXPECT_EQ (editor->getSelectedProgram(), 0);
    // A missing default is a normal first start and is not reported as a failed parse.
    EXPECT_FALSE (logText().contains ("STARTUP:"));
}

TEST_F (Documents, EnvironmentRoundTripThroughAStart)
{
    editor->loadStartupEnvironment();
    fillEveryTable();
    ASSERT_TRUE (editor->saveEnvironment());
    // Taken while the first editor still exists, since describeTables() reads the current editor.
    const auto saved = describeTables();

    // A new editor starts from the root the settings remember, and restores everything.
    editor.reset();
    makeEditor();

    EXPECT_EQ (editor->currentEnvironmentFile, defaultFile());
    EXPECT_EQ (describeTables(), saved);
    EXPECT_FALSE (logText().contains ("STARTUP:"));
}

TEST_F (Documents, AnUnreadableDefaultIsKeptAsideAndLogged)
{
    ASSERT_TRUE (environments().createDirectory().wasOk());
    // Ends in the middle of a string, like a file whose writing was cut short, so it does not
    // parse although it begins as a proper environment.
    const juce::String truncated ("{\"format\": \"A6Exchange\", \"banks\": [{\"id\": \"USER\", \"slots\": [{\"name\": \"My only");
    ASSERT_TRUE (defaultFile().replaceWithText (truncated));
    const auto corruptBytes = fileBytes (defaultFile());

    at (editor->programNames, 0, 0) = "Leftover";
    editor->loadStartupEnvironment();

    // The stamp comes from documentClock, which makes the name predictable here. The load is
    // called directly and not by a constructor.
    const auto aside = environments().getChildFile ("Default unreadable 20240501-093009.a6x");
    ASSERT_TRUE (aside.existsAsFile());
    EXPECT_EQ (fileBytes (aside), corruptBytes);

    // The generated environment is in use and written under the default's name.
    EXPECT_EQ (at (editor->programNames, 0, 0), juce::String (factoryProgramName (0, 0)));
    EXPECT_EQ (defaultFile().loadFileAsString(), libraryDocumentText (editor->buildExchangeDocument()));

    const auto log = logText();
    // The text after the message is empty if the message is missing, which the assertion below
    // catches before the number is taken apart.
    const auto startup = log.fromFirstOccurrenceOf ("STARTUP: default exchange parse failed; generated fallback loaded at ", false, false);
    ASSERT_TRUE (startup.isNotEmpty()) << log;
    const auto milliseconds = startup.upToFirstOccurrenceOf (" ms.\n", false, false);
    EXPECT_TRUE (milliseconds.containsOnly ("0123456789.")) << milliseconds;
    // The time is logged with one decimal: for "12.3" the part after the last point is "3", of
    // length 1.
    EXPECT_EQ (milliseconds.fromLastOccurrenceOf (".", false, false).length(), 1) << milliseconds;
    EXPECT_TRUE (log.contains ("The unreadable Default.a6x was kept as " + aside.getFullPathName() + "\n")) << log;

    // Another unreadable default in the same second gets a name of its own.
    ASSERT_TRUE (defaultFile().replaceWithText ("garbage"));
    editor->loadStartupEnvironment();
    // The clock stands still, so the first stamped name is taken and the second file gets "-2".
    // The first one must keep its bytes.
    EXPECT_EQ (environments().getChildFile ("Default unreadable 20240501-093009-2.a6x").loadFileAsString(), "garbage");
    EXPECT_EQ (fileBytes (aside), corruptBytes);
}

TEST_F (Documents, ADamagedDefaultIsMovedAsideAndTheEditorStartsWithAGeneratedOne)
{
    // What a damaged start-up environment can hold: the reader must refuse it, not crash on
    // every start.
    const std::pair<const char*, juce::String> cases[] {
        { "50,000 nested brackets", juce::String::repeatedString ("[", 50000) },
        { "an exponent of 10 digits", R"({"format": "A6Exchange", "a": 1e8888888888, "banks": []})" },
    };

    for (const auto& [what, damaged] : cases)
    {
        SCOPED_TRACE (what);

        // The program closes, the file is damaged, and a new editor starts from the root the
        // settings remember, as the program does.
        editor.reset();
        // createDirectory() also succeeds when the folder exists, so the second pass can repeat
        // it.
        ASSERT_TRUE (environments().createDirectory().wasOk());
        ASSERT_TRUE (defaultFile().replaceWithText (damaged));
        const auto damagedBytes = fileBytes (defaultFile());
        // The log is kept because the load under test happens in the constructor.
        makeEditor (true);

        EXPECT_EQ (editor->currentEnvironmentFile, defaultFile());
        EXPECT_EQ (at (editor->programNames, 0, 0), juce::String (factoryProgramName (0, 0)));

        // A generated environment took the default's place, and it reads back.
        const auto written = parseLibraryDocument (defaultFile().loadFileAsString());
        EXPECT_EQ (written.getProperty ("format", {}).toString(), "A6Exchange");
        EXPECT_EQ (written.getProperty ("banks", {}).size(), 5);

        // Searched by pattern because the constructor ran before the fixed clock was installed, so
        // the stamp is not known. There must be exactly one match.
        const auto aside = environments().findChildFiles (juce::File::findFiles, false, "Default unreadable *.a6x");
        ASSERT_EQ (aside.size(), 1);
        EXPECT_EQ (fileBytes (aside[0]), damagedBytes);
        EXPECT_TRUE (logText().contains ("STARTUP: default exchange parse failed; generated fallback loaded at ")) << logText();
        EXPECT_TRUE (logText().contains ("The unreadable Default.a6x was kept as " + aside[0].getFullPathName() + "\n")) << logText();

        // The next start reads the generated environment without a word.
        editor.reset();
        makeEditor (true);
        EXPECT_FALSE (logText().contains ("STARTUP:"));
        // Removed so that the next case again finds a single file set aside.
        ASSERT_TRUE (aside[0].deleteFile());
    }
}

TEST_F (Documents, AnUnreadableDefaultThatCannotMoveIsNeverOverwritten)
{
    ASSERT_TRUE (environments().createDirectory().wasOk());
    // The quote after truncated belongs to the C++ literal, so the JSON string and the braces
    // around it stay open.
    ASSERT_TRUE (defaultFile().replaceWithText ("{\"format\": \"A6Exchange\", \"banks\": \"truncated"));
    const auto corruptBytes = fileBytes (defaultFile());

    {
        // The folder is read-only for this scope alone. The save further down needs it to be
        // writable again.
        const ScopedReadOnlyFolder readOnly (environments());

        // Some accounts can write regardless of folder permissions. The failure cannot be provoked
        // there, so the test is skipped instead of reporting a wrong result.
        if (! readOnly.isEffective())
            GTEST_SKIP() << "writing into a read-only folder still succeeds here";

        editor->loadStartupEnvironment();
    }

    EXPECT_EQ (fileBytes (defaultFile()), corruptBytes);
    EXPECT_TRUE (logText().contains ("STARTUP: default exchange parse failed"));
    EXPECT_TRUE (logText().contains ("The unreadable Default.a6x could not be moved aside and is left unchanged at "
                                     + defaultFile().getFullPathName() + "\n"));

    // The next save first moves it aside, then writes.
    at (editor->programNames, 0, 0) = "After";
    // The editor has to remember, or find out again, that the file under the default's name was
    // not read. Writing straight over it would lose the user's only copy.
    ASSERT_TRUE (editor->saveEnvironment());
    EXPECT_EQ (fileBytes (environments().getChildFile ("Default unreadable 20240501-093009.a6x")), corruptBytes);
    EXPECT_TRUE (defaultFile().loadFileAsString().contains ("\"name\": \"After\""));
}

TEST_F (Documents, ADefaultThatIsAFolderIsLeftAlone)
{
    // createDirectory() makes the missing parents too, so this creates Environments and, inside
    // it, a folder named Default.a6x.
    ASSERT_TRUE (defaultFile().createDirectory().wasOk());
    at (editor->programNames, 0, 0) = "Leftover";

    editor->loadStartupEnvironment();

    EXPECT_TRUE (defaultFile().isDirectory());
    EXPECT_EQ (at (editor->programNames, 0, 0), juce::String (factoryProgramName (0, 0)));
    // A folder in the default's place is treated like a missing file: a generated environment in
    // memory, no failed parse in the log.
    EXPECT_FALSE (logText().contains ("STARTUP:"));
}

TEST_F (Documents, AFailedEnvironmentSaveKeepsThePreviousFile)
{
    editor->loadStartupEnvironment();
    at (editor->programNames, 0, 0) = "Saved";
    ASSERT_TRUE (editor->saveEnvironment());
    const auto before = fileBytes (defaultFile());

    at (editor->programNames, 0, 0) = "Not saved";

    {
        const ScopedReadOnlyFolder readOnly (environments());

        if (! readOnly.isEffective())
            GTEST_SKIP() << "writing into a read-only folder still succeeds here";

        EXPECT_FALSE (editor->saveEnvironment());
        // An empty juce::File is how the backup reports that nothing was written, so a caller has
        // to check for it before going on.
        EXPECT_EQ (editor->backupEnvironmentBeforeSync(), juce::File());
    }

    EXPECT_EQ (fileBytes (defaultFile()), before);
    // The single entry is Default.a6x. A temporary file or partial backup left by the failed
    // attempts would raise the count.
    EXPECT_EQ (environments().findChildFiles (juce::File::findFilesAndDirectories, false, "*").size(), 1);
    EXPECT_TRUE (logText().contains ("Could not save Environment file: " + defaultFile().getFullPathName() + "\n"));
    // The failed save leaves the edit in memory, so it can be saved again later.
    EXPECT_EQ (at (editor->programNames, 0, 0), "Not saved");
}

TEST_F (Documents, SavingADocumentFileReportsTheOutcome)
{
    // New Folder does not exist yet, so the save also has to create the folders on the way to the
    // file.
    const auto file = root.getChildFile ("Programs").getChildFile ("New Folder").getChildFile ("Deep-Abyss-Bass.a6p");
    const auto document = editor->writeProgramDocument (false);

    ASSERT_TRUE (editor->saveDocumentFile (file, document, "Program"));
    EXPECT_EQ (file.loadFileAsString(), libraryDocumentText (document));
    EXPECT_TRUE (logText().endsWith ("Saved Program file: " + file.getFullPathName() + "\n"));
    const auto before = fileBytes (file);

    {
        const ScopedReadOnlyFolder readOnly (file.getParentDirectory());

        if (! readOnly.isEffective())
            GTEST_SKIP() << "writing into a read-only folder still succeeds here";

        // A different document and label for the same path: the label shows up in the message, and
        // the content would show up in the file if the failed save had touched it.
        EXPECT_FALSE (editor->saveDocumentFile (file, editor->writeProgramDocument (true), "Mix"));
    }

    EXPECT_EQ (fileBytes (file), before);
    EXPECT_TRUE (logText().endsWith ("Could not save Mix file: " + file.getFullPathName() + "\n"));
}

TEST_F (Documents, BackupsBeforeASyncGetUniqueNames)
{
    editor->loadStartupEnvironment();
    // Not saved to Default.a6x, so finding it in the backup shows that the backup is made from the
    // editor's state and not copied from the file.
    at (editor->programNames, 1, 2) = "In the backup";

    const auto first = editor->backupEnvironmentBeforeSync();
    const auto second = editor->backupEnvironmentBeforeSync();

    EXPECT_EQ (first, environments().getChildFile ("Before A6 Sync 20240501-093009.a6x"));
    EXPECT_EQ (second, environments().getChildFile ("Before A6 Sync 20240501-093009-2.a6x"));
    EXPECT_EQ (first.loadFileAsString(), libraryDocumentText (editor->buildExchangeDocument()));
    EXPECT_EQ (second.loadFileAsString(), first.loadFileAsString());
    // A backup is a side copy: later saves still go to the default.
    EXPECT_EQ (editor->currentEnvironmentFile, defaultFile());
}

TEST_F (Documents, DocumentsThatAreNotEnvironmentsChangeNothing)
{
    editor->loadStartupEnvironment();
    fillEveryTable();
    const auto before = describeTables();

    // In order: no text, a format name in the wrong case, banks as an object, no banks, an
    // environment wrapped in an array, and a program document. Format and an array of banks are
    // both required, and the name is case-sensitive.
    const char* cases[] {
        "",
        "{\"format\": \"a6exchange\", \"banks\": []}",
        "{\"format\": \"A6Exchange\", \"banks\": {\"id\": \"USER\"}}",
        "{\"format\": \"A6Exchange\"}",
        "[{\"format\": \"A6Exchange\", \"banks\": []}]",
        "{\"schema\": \"a6.program.v1\", \"type\": \"program\", \"name\": \"x\"}",
    };

    for (const auto* text : cases)
    {
        EXPECT_FALSE (editor->readExchangeDocument (parseLibraryDocument (text))) << text;
        // Checked after each case, because a reader that resets the tables before it validates
        // would destroy the library while still returning false.
        EXPECT_EQ (describeTables(), before) << text;
    }

    const auto notAnEnvironment = root.getChildFile ("Programs").getChildFile ("x.a6x");
    ASSERT_TRUE (notAnEnvironment.replaceWithText ("{\"type\": \"program\"}"));
    editor->loadEnvironmentFile (notAnEnvironment);

    EXPECT_EQ (describeTables(), before);
    EXPECT_EQ (editor->currentEnvironmentFile, defaultFile());
    EXPECT_TRUE (logText().endsWith ("Could not load Environment file. The selected file is not an Orvane Environment document: "
                                     + notAnEnvironment.getFullPathName() + "\n"));
}

TEST_F (Documents, LoadingAndSavingEnvironmentFilesByChoice)
{
    editor->loadStartupEnvironment();
    fillEveryTable();

    editor->chooseEnvironmentFileToSave();
    ASSERT_EQ (dialogs.requests.size(), 1u);
    EXPECT_EQ (dialogs.requests[0].title, "Save Environment");
    // The dialog starts at the current environment file, so accepting it unchanged saves over that
    // file.
    EXPECT_EQ (dialogs.requests[0].start, defaultFile());
    EXPECT_EQ (dialogs.requests[0].pattern, "*.a6x");

    const auto chosen = environments().getChildFile ("Live Rig.a6x");
    // The answer has no extension. The save adds .a6x, and the completed path becomes the current
    // file.
    ASSERT_TRUE (dialogs.answer (environments().getChildFile ("Live Rig")));
    EXPECT_EQ (editor->currentEnvironmentFile, chosen);
    EXPECT_TRUE (logText().endsWith ("Saved Environment file: " + chosen.getFullPathName() + "\n"));
    const auto saved = describeTables();

    // Puts the editor back to an empty library on the default file by hand, so that what is
    // described after the load can have come only from the chosen file.
    editor->resetLibrary();
    select (0, 0);
    editor->currentEnvironmentFile = defaultFile();
    editor->toolSlotBank = 0;
    editor->toolSlotProgram = 0;
    editor->refreshLibraryDisplays();

    // Notes still being typed belong to the environment that was current: it keeps them.
    editor->notesEditor.setText ("typed before the load", true);
    pumpFor (20);

    // Program Selection open, as the user would have it to see the library.
    editor->setVisible (true);
    clickOn (*editor, editor->programSelectionButton);
    pumpFor (20);
    ASSERT_TRUE (editor->programSelectionPanel.isVisible());

    editor->loadEnvironmentFile (chosen);
    // The pending text has to be flushed before the current file changes. Flushed later, it would
    // end up in the environment just loaded.
    EXPECT_TRUE (defaultFile().loadFileAsString().contains ("typed before the load"));

    EXPECT_EQ (describeTables(), saved);
    EXPECT_EQ (editor->currentEnvironmentFile, chosen);
    EXPECT_EQ (chosen.loadFileAsString(), libraryDocumentText (editor->buildExchangeDocument()));
    EXPECT_TRUE (logText().endsWith ("Loaded Environment file: " + chosen.getFullPathName() + "\n"));

    // Every library display shows the loaded environment's selection, PRESET2 057.
    auto& e = *editor;
    EXPECT_EQ (e.programSelectorBankLabel.getText(), "PRESET2");
    EXPECT_EQ (e.programNumberDisplay.getText(), "057");
    // 313 is 2 * 128 + 57, the number fillEveryTable() gave this slot.
    EXPECT_EQ (e.programNameEditor.getText(), "Name 313");
    EXPECT_EQ (e.bankNameEditor.getText(), "Bank 2");
    EXPECT_EQ (e.programListButtons[57].getButtonText(), e.programListEntryText (57));
    EXPECT_TRUE (e.programListButtons[57].getButtonText().contains ("Name 313")) << e.programListButtons[57].getButtonText();
    EXPECT_EQ (e.notesEditor.getText(), "Notes of 313");

    // The tag filter offers the tags the loaded bank uses.
    const juce::StringArray usedInTheBank { "bass", "dark", "pad" };

    // A button must be enabled exactly when its tag is used. Even and odd slots of the bank differ
    // in their second tag, so three tags are in use.
    for (size_t tag = 0; tag < e.tagButtons.size(); ++tag)
        EXPECT_EQ (e.tagButtons[tag].isEnabled(), usedInTheBank.contains (e.tagNames[tag])) << e.tagNames[tag];
}

TEST_F (Documents, EnvironmentSlotsCarryTheDumpsTheCacheOrTheBankReceiveHolds)
{
    editor->loadStartupEnvironment();
    const auto cached = programDump ("Cached", 0, 5);
    const auto received = programDump ("Received", 1, 6);
    editor->storeProgramSysex (0, 5, cached);
    // A bank receive is held apart from the cache: one bank number, then a dump and a received
    // flag per program. All three are set so that slot 1/6 counts as received.
    editor->receivedProgramDumps.bank = 1;
    editor->receivedProgramDumps.dumps[6] = received;
    editor->receivedProgramDumps.received[6] = true;

    const auto document = editor->buildExchangeDocument();
    const auto slot = [&document] (int bank, int program) { return document["banks"][bank]["slots"][program]; };

    EXPECT_EQ (slot (0, 5)["source"].toString(), "cached-program-sysex");
    EXPECT_EQ (slot (0, 5)["sysexBase64"].toString(), juce::Base64::toBase64 (cached.getData(), cached.getSize()));
    EXPECT_EQ (slot (1, 6)["sysexBase64"].toString(), juce::Base64::toBase64 (received.getData(), received.getSize()));
    EXPECT_EQ (static_cast<int> (slot (1, 6)["rawByteLength"]), 2350);
    EXPECT_FALSE (slot (1, 6).hasProperty ("rawSysExSha256")); // environments carry no digests
    // With neither a cached nor a received dump the slot is marked as a factory default.
    EXPECT_EQ (slot (1, 7)["source"].toString(), "factory-default");

    auto* object = new juce::DynamicObject();
    // Holds a reference to the object for the rest of the test, since the calls below get a bare
    // pointer. The last argument asks for the digest.
    const juce::var holder (object);
    EXPECT_TRUE (editor->writeCachedProgramSysex (object, 0, 5, true));
    EXPECT_TRUE (object->hasProperty ("rawSysExSha256"));
    // No dump in the slot, or no object to write to, gives false.
    EXPECT_FALSE (editor->writeCachedProgramSysex (object, 3, 5, false));
    EXPECT_FALSE (editor->writeCachedProgramSysex (object, 0, 6, false));
    EXPECT_FALSE (editor->writeCachedProgramSysex (nullptr, 0, 5, false));
}

TEST_F (Documents, AppliedEditBuffersSaveTheEnvironmentAfterTheirBurstOrWhenTheEditorCloses)
{
    struct FrozenClock
    {
        FrozenClock() { MonotonicClock::freezeForTesting (true); }
        ~FrozenClock() { MonotonicClock::freezeForTesting (false); }
    } frozen;

    editor->loadStartupEnvironment();
    select (0, 5);

    const auto apply = [this] (const juce::String& name)
    {
        const auto bytes = editBufferDump (neutralProgramImage (name));
        ProgramEditBufferMessage message;
        message.rawDump = block (bytes);
        // ASSERT_TRUE in a lambda leaves the lambda and not the test, so after a failed decode the
        // message is not applied and the later checks fail as well.
        ASSERT_TRUE (decodeProgramDump (bytes.data(), static_cast<int> (bytes.size()), message.program));
        editor->applyProgramEditBuffer (message);
    };
    const auto slotDump = [this]
    {
        // Reads the file anew on each call, while dumpText below gives what a save would write
        // now. The two differ as long as a save is waiting.
        return parseLibraryDocument (defaultFile().loadFileAsString())["banks"][0]["slots"][5]["sysexBase64"].toString();
    };
    const auto dumpText = [this] { return editor->buildExchangeDocument()["banks"][0]["slots"][5]["sysexBase64"].toString(); };

    // A burst: the file is written once the dumps have stopped for the quiet time.
    apply ("First");
    apply ("Second");
    // 700 after the last dump is too early, and 100 more, 800 in all, is enough. The quiet time
    // lies between the two.
    MonotonicClock::advanceForTesting (700);
    editor->runDueEnvironmentSave();
    EXPECT_NE (slotDump(), dumpText());
    MonotonicClock::advanceForTesting (100);
    editor->runDueEnvironmentSave();
    EXPECT_EQ (defaultFile().loadFileAsString(), libraryDocumentText (editor->buildExchangeDocument()));
    EXPECT_EQ (editor->programNames[0][5], "Second");

    // A save still waiting when the editor closes is written then, with the same content.
    apply ("Third");
    const auto expected = libraryDocumentText (editor->buildExchangeDocument());
    // Shows that the third dump is still unsaved, so the write checked next must come from the
    // destructor.
    EXPECT_NE (defaultFile().loadFileAsString(), expected);
    editor.reset();
    EXPECT_EQ (defaultFile().loadFileAsString(), expected);
    makeEditor();
    EXPECT_EQ (editor->programNames[0][5], "Third");
}

TEST_F (Documents, ProgramAndMixDocumentsOfTheCurrentSlot)
{
    editor->loadStartupEnvironment();
    select (0, 7);
    at (editor->programNames, 0, 7) = "  Deep Abyss Bass";
    at (editor->slotTags, 0, 7) = { "bass" };
    at (editor->wedgePresetAssignments, 0, 7) = 3;

    auto program = editor->writeProgramDocument (false);
    EXPECT_EQ (program["name"].toString(), "  Deep Abyss Bass");
    // The name is kept as typed, with its leading spaces; the normalized one is trimmed and in
    // lower case.
    EXPECT_EQ (program["normalizedName"].toString(), "deep abyss bass");
    EXPECT_EQ (program["bank"].toString(), "USER");
    EXPECT_EQ (static_cast<int> (program["program"]), 7);
    EXPECT_EQ (program["capturedAt"].toString(), fixedTime().toISO8601 (true));
    EXPECT_EQ (static_cast<int> (program["wedgePreset"]["program"]), 3);
    EXPECT_FALSE (program.hasProperty ("sysexBase64"));

    // An edit-buffer dump in the cache is written whole.
    const auto dump = block (editBufferDump (neutralProgramImage ("Deep Abyss Bass")));
    editor->storeProgramSysex (0, 7, dump);
    program = editor->writeProgramDocument (false);
    // An edit-buffer dump is one byte shorter than the 2350 of a stored dump, and both lengths
    // have to pass.
    EXPECT_EQ (static_cast<int> (program["rawByteLength"]), 2349);
    EXPECT_EQ (program["sysexBase64"].toString(), juce::Base64::toBase64 (dump.getData(), dump.getSize()));

    EXPECT_EQ (editor->defaultDocumentFileStem (false), "Deep-Abyss-Bass");
    at (editor->programNames, 0, 7) = "***";
    // Nothing in "***" can be used in a file name, so the stem falls back to the kind and the
    // program number in three digits.
    EXPECT_EQ (editor->defaultDocumentFileStem (true), "mix-007");
    // Read as a mix, a document whose bank is "USER" belongs to bank index 3, the one written as
    // "MIX (USER)" below.
    EXPECT_EQ (editor->documentBankIndex (true, program.getDynamicObject()), 3);

    // The kept Mix image belongs to Mix 6: Mix 5's document has no payload, Mix 6's has.
    editor->keptMixImage = { neutralMixImage(), 3, 6 };
    select (3, 5);
    EXPECT_FALSE (editor->writeProgramDocument (true).hasProperty ("mixPayloadBase64"));
    select (3, 6);
    const auto mix = editor->writeProgramDocument (true);
    EXPECT_EQ (mix["type"].toString(), "mix");
    EXPECT_EQ (mix["bank"].toString(), "MIX (USER)");
    EXPECT_EQ (static_cast<int> (mix["mixPayloadByteLength"]), 1024);
    EXPECT_FALSE (mix.hasProperty ("sysexBase64"));
}
