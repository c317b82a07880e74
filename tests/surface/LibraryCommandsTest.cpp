// Programs, Mixes and Banks saved to and loaded from library documents through the file
// dialogs, renaming USER Programs and banks (with the renamed Program's way to the A6), and
// Auto Save Tools writing tool and notes changes back into the documents. Time runs on a
// virtual clock; the A6's end of the cable records when each message arrived.
#include <gtest/gtest.h>

#include "device/ProgramSysexCache.h"
#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"
#include "support/AlertProbe.h"
#include "support/ArrivalRecorder.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Reaches a slot in any of the editor's tables by bank and program and returns a reference, so
// tests can also assign through it. The indexes are not checked: they must lie inside the table.
// Bank 0 is USER, 1 and 2 are PRESET1 and PRESET2, and 3 is MIX (USER).
template <typename Table>
auto& at (Table& table, int bank, int program)
{
    return table[static_cast<size_t> (bank)][static_cast<size_t> (program)];
}

juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// A complete stored dump for the given slot, built from a neutral Program that differs only by its
// name. The same arguments give the same bytes, so tests can compare dumps directly.
juce::MemoryBlock programDump (const juce::String& name, int bank, int program)
{
    return block (storedProgramDump (neutralProgramImage (name), bank, program));
}

// Reads through the library's own parser, so a file that the library could not read back also
// fails here.
juce::var readJson (const juce::File& file)
{
    return parseLibraryDocument (file.loadFileAsString());
}

/** The keys of an object in their order, as one text. */
juce::String keysOf (const juce::var& object)
{
    juce::StringArray keys;

    // Anything that is not an object gives an empty text, which then differs from the expected key
    // list instead of crashing the test. JUCE keeps properties in the order they were added, so
    // the order in the file can be checked.
    if (auto* dynamic = object.getDynamicObject())
        for (const auto& property : dynamic->getProperties())
            keys.add (property.name.toString());

    return keys.joinIntoString (" ");
}

// Joins the expected keys just as keysOf does, so that the two texts can be compared directly.
juce::String keyList (std::initializer_list<const char*> keys)
{
    juce::StringArray list;

    for (const auto* key : keys)
        list.add (key);

    return list.joinIntoString (" ");
}

juce::Time fixedTime()
{
    // A constant clock for the documents, so that saved times do not vary between runs. juce::Time
    // counts months from 0, and the last argument means local time.
    return juce::Time (2024, 4, 1, 9, 30, 9, 120, true);
}

/** Hands the editor's dialogs to a launcher the test keeps. */
class Forwarding final : public FileChooserLauncher
{
public:
    // The editor owns this object, but the launcher behind it belongs to the test. The recorded
    // requests therefore survive when a test replaces its editor.
    explicit Forwarding (FakeFileChooserLauncher& targetToUse) : target (targetToUse) {}
    void launch (const FileChooserRequest& request, ResultCallback onResult) override { target.launch (request, std::move (onResult)); }

private:
    FakeFileChooserLauncher& target;
};

class LibraryCommands : public ::testing::Test
{
protected:
    // The declaration order is needed: root is derived from appData, and cable uses scheduler and
    // a6. The editor comes last and so is destroyed first, while everything it calls into still
    // exists.
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    std::vector<Bytes> a6Answers;
    // The A6's answers are collected here and do not reach the editor by themselves. A test passes
    // them on when it wants them to arrive.
    SimulatedA6 a6 { [this] (const juce::MidiMessage& m) { a6Answers.emplace_back (m.getRawData(), m.getRawData() + m.getRawDataSize()); } };
    // Notes the virtual time of each message and passes it on to the simulated A6.
    ArrivalRecorder cable { [this] { return scheduler.now(); }, &a6 };
    FakeFileChooserLauncher dialogs;
    juce::File root = appData.getHome().getChildFile ("Library Root");
    std::unique_ptr<MainComponent> editor;

    void SetUp() override { start (false); }

    // Builds a fresh editor and also serves as a restart in the middle of a test. The library
    // folder, the clock and the dialogs carry over. Without a MIDI route the editor gets no output
    // callback and logs that no MIDI output is open.
    void start (bool withMidiRoute)
    {
        // On a restart the new editor is fully built before the assignment destroys the old one.
        editor = std::make_unique<MainComponent> (true, withMidiRoute ? cable.callback() : nullptr, false, nullptr);
        // From here on the editor's delays run on the virtual clock and pass only when a test
        // calls scheduler.advance.
        editor->runAfterDelay = scheduler.hook();
        clearStartupLog (*editor);
        editor->documentClock = fixedTime;
        editor->setSize (1280, 1024);
        editor->setVisible (true); // as in its window, so that a click finds what lies there
        editor->fileChooserLauncher = std::make_unique<Forwarding> (dialogs);
        editor->setLibraryRootDirectory (root);
        // Stands in for the Initial Sync, without which the editor refuses to rename.
        editor->a6ModeKnown = true;
        // Start-up messages and log lines are dropped, so tests can compare with exact texts.
        cable.take();
        takeLog();
    }

    // Sets the Program selection and the tools' slot together by writing the editor's state
    // directly. Changing just one of the pairs would leave the two pointing at different slots.
    void select (int bank, int program)
    {
        editor->selectedBank = bank;
        editor->setSelectedProgramNumber (program);
        editor->toolSlotBank = bank;
        editor->toolSlotProgram = program;
    }

    juce::String takeLog() { return takeStatusLog (*editor); }

    // The values are indexes into storageActionButtons, so their order must match the order of the
    // buttons.
    enum StorageCommand { saveProgram, loadProgram, saveMix, loadMix, saveBank, loadBank };

    /** A storage button of the LIBRARIAN settings page, clicked where it lies. */
    void clickStorageButton (StorageCommand command)
    {
        constexpr size_t librarianPage = 3;

        // The page stays open between commands, so the menu button is clicked just for the first
        // one.
        if (! editor->isSettingsPageOpen (librarianPage))
            clickOn (*editor, editor->topMenuButtons[librarianPage]);

        // A failed ASSERT returns from this helper only. The test goes on and fails at its next
        // check of the dialog.
        ASSERT_TRUE (editor->isSettingsPageOpen (librarianPage));
        clickOn (*editor, editor->storageActionButtons[static_cast<size_t> (command)]);
        pumpFor (20);
    }

    // Takes the recorded messages, so a second call shows only what came in between. The times are
    // those of the virtual clock.
    juce::StringArray arrivals()
    {
        juce::StringArray lines;

        for (const auto& arrival : cable.take())
        {
            const auto* data = arrival.message.getRawData();
            // A message of 2350 bytes is a stored Program dump and is shortened to its bank and
            // program, bytes 6 and 7, as in "220: dump 0/5". Other messages are written out in
            // hex.
            lines.add (juce::String (arrival.time) + ": "
                       + (arrival.message.getRawDataSize() == 2350 ? "dump " + juce::String (data[6]) + "/" + juce::String (data[7])
                                                                   : hexBytes (arrival.message)));
        }

        return lines;
    }

    /** Answers the open dialog with a file in a library folder. */
    juce::File answerWith (const juce::String& folder, const juce::String& name)
    {
        const auto file = root.getChildFile (folder).getChildFile (name);
        // EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE (dialogs.answer (file));
        return file;
    }

    juce::String lastDialogTitle() const { return dialogs.requests.empty() ? juce::String() : dialogs.requests.back().title; }

    /** A slot as a test compares it: name, tags, notes and whether a dump is cached. */
    juce::String describeSlot (int bank, int program)
    {
        // The last part is the name inside the cached dump, not the slot's own name, so a slot
        // that carries the wrong dump is noticed. A full slot reads "Warm Pad | pad,dark | Slow
        // attack | Warm Pad".
        juce::MemoryBlock dump;
        const auto cached = editor->readProgramSysexCache (bank, program, dump);
        return at (editor->programNames, bank, program) + " | " + at (editor->slotTags, bank, program).joinIntoString (",") + " | "
             + at (editor->slotNotes, bank, program) + " | " + (cached ? programNameFromDump (dump) : juce::String ("no dump"));
    }
};
} // namespace

//==============================================================================================
// Program and Mix documents

TEST_F (LibraryCommands, ProgramSaveAndLoadRoundTrip)
{
    for (const auto withDump : { true, false })
    {
        SCOPED_TRACE (withDump ? "with dump" : "without dump");
        select (0, 5);
        at (editor->programNames, 0, 5) = "Warm Pad";
        editor->setSlotTags (0, 5, { "pad", "dark" });
        at (editor->slotNotes, 0, 5) = "Slow attack";
        // Without this the second pass would still find the dump that the first one stored.
        editor->clearProgramSysexCache();

        if (withDump)
            editor->storeProgramSysex (0, 5, programDump ("Warm Pad", 0, 5));

        // Set by hand so that the check after saving proves that saving cleared it.
        editor->programEdited = true;
        clickStorageButton (saveProgram);
        ASSERT_EQ (lastDialogTitle(), "Save Program");
        // The suggested file name comes from the Program name, with the blank turned into a
        // hyphen.
        EXPECT_EQ (dialogs.requests.back().start, root.getChildFile ("Programs").getChildFile ("Warm-Pad.a6p"));
        const auto file = answerWith ("Programs", withDump ? "with.a6p" : "without.a6p");

        EXPECT_EQ (takeLog(), "Saved Program file: " + file.getFullPathName() + "\n");
        EXPECT_EQ (at (editor->slotProgramFiles, 0, 5), file) << "the saved file becomes the slot's document";
        EXPECT_FALSE (editor->programEdited) << "nothing changed after the document was built";
        // The key is missing when no dump was cached. The empty default is not a string, so the
        // check covers both passes.
        EXPECT_EQ (readJson (file).getProperty ("sysexBase64", {}).isString(), withDump);

        // Another slot state, then the document back.
        at (editor->programNames, 0, 5) = "Something else";
        editor->setSlotTags (0, 5, {});
        at (editor->slotNotes, 0, 5) = {};
        editor->clearProgramSysexCache();
        at (editor->slotProgramFiles, 0, 5) = juce::File();

        // Name, tags, notes, dump and file of the slot were all changed or cleared above, so
        // whatever matches afterwards came from the document.
        clickStorageButton (loadProgram);
        ASSERT_EQ (lastDialogTitle(), "Load Program");
        ASSERT_TRUE (dialogs.answer (file));

        EXPECT_EQ (describeSlot (0, 5), juce::String ("Warm Pad | pad,dark | Slow attack | ") + (withDump ? "Warm Pad" : "no dump"));
        EXPECT_EQ (at (editor->slotProgramFiles, 0, 5), file);
        const auto log = takeLog();
        EXPECT_TRUE (log.contains ("Loaded Program file into USER 005: " + file.getFullPathName() + " (")) << log;
        EXPECT_TRUE (log.contains (" editor parameters)\n")) << log;
        EXPECT_EQ (alertTitle (*editor), "Transfer Loaded Program");
        // Sending to the USER slot needs a dump, so the button is offered only if the document
        // held one.
        EXPECT_EQ (alertButtons (*editor).contains ("SEND TO USER SLOT=1"), withDump);
        EXPECT_EQ (editor->loadedProgramDump.getSize() > 0, withDump);
        // The alert has to be closed before the next pass clicks the storage buttons again. What
        // the answer logs is dropped as well.
        answerAlert (*editor, 0);
        takeLog();
    }
}

TEST_F (LibraryCommands, MixSaveAndLoadRoundTrip)
{
    for (const auto keptImage : { true, false })
    {
        SCOPED_TRACE (keptImage ? "with kept image" : "editor snapshot");
        select (3, 7);
        at (editor->programNames, 3, 7) = "Live Set";
        // Clears what the pass before loaded, or the snapshot pass would save a complete payload.
        editor->keptMixImage = {};

        // The image is kept together with the bank and program it belongs to, which must be the
        // selected slot here.
        if (keptImage)
            editor->keptMixImage = { neutralMixImage(), 3, 7 };

        // This editor has no MIDI route, so there is no Mix to read from the A6 first and the
        // dialog opens at once.
        clickStorageButton (saveMix);
        ASSERT_EQ (lastDialogTitle(), "Save Mix");
        const auto file = answerWith ("Mixes", keptImage ? "kept.a6m" : "snapshot.a6m");
        const auto log = takeLog();

        EXPECT_TRUE (log.endsWith (keptImage ? "The .a6m file includes the complete 1,024-byte A6 Mix payload.\n"
                                             : "The .a6m file is an editor snapshot; no current A6 Mix payload was available.\n")) << log;
        EXPECT_EQ (readJson (file).getDynamicObject()->hasProperty ("mixPayloadBase64"), keptImage);

        // With the kept image gone, a cached Mix after loading can only come from the file.
        editor->keptMixImage = {};
        at (editor->programNames, 3, 7) = "Other";
        clickStorageButton (loadMix);
        ASSERT_EQ (lastDialogTitle(), "Load Mix");
        ASSERT_TRUE (dialogs.answer (file));

        EXPECT_EQ (at (editor->programNames, 3, 7), "Live Set");
        EXPECT_EQ (editor->hasCachedMixForSlot (3, 7), keptImage);
        const auto loaded = takeLog();
        EXPECT_TRUE (loaded.contains (keptImage ? " (complete Mix payload and editor metadata)\n" : " editor parameters)\n")) << loaded;
        EXPECT_TRUE (loaded.endsWith ("The .a6m Mix was loaded locally only; no data was sent to the A6.\n"));
    }
}

TEST_F (LibraryCommands, SaveMixReadsTheA6sMixFirst)
{
    start (true);
    // The simulated A6 receives the request but gives no answer, so the timeout decides.
    a6.silent = true;
    select (3, 7);

    // The A6 stays silent: after 5000 ms the editor-only snapshot is saved.
    clickStorageButton (saveMix);
    // A single request goes out at virtual time 0. The dialog must wait for its answer or its
    // timeout.
    EXPECT_EQ (arrivals(), juce::StringArray ({ "0: F0 00 00 0E 1D 07 00 F7" }));
    // Stops 1 ms before the 5000 ms timeout, so the next step pins the limit exactly.
    scheduler.advance (4999);
    EXPECT_FALSE (dialogs.isOpen());
    scheduler.advance (1);
    ASSERT_EQ (lastDialogTitle(), "Save Mix");
    const auto file = answerWith ("Mixes", "silent.a6m");

    // The whole log is compared, so the order of the steps counts too: the request, the timeout,
    // the fallback, and then the saved file.
    EXPECT_EQ (takeLog(), "Save Mix: reading the complete current Mix payload from the A6 before opening the save dialog.\n"
                          "Mix Settings: requested the current A6 Mix edit buffer.\n"
                          "Mix Settings: timed out waiting for the current A6 Mix edit buffer after a live switch edit.\n"
                          "The current A6 Mix payload was unavailable. Continuing with an editor-only .a6m snapshot.\n"
                          "Saved Mix file: " + file.getFullPathName() + "\n"
                          "The .a6m file is an editor snapshot; no current A6 Mix payload was available.\n");
    EXPECT_FALSE (readJson (file).getDynamicObject()->hasProperty ("mixPayloadBase64"));

    // The selection moves while the Mix is read: nothing is saved.
    const auto requestsBefore = dialogs.requests.size();
    clickStorageButton (saveMix);
    // The selection moves to another Mix while the request is still open. Going on would store one
    // Mix under the name of another.
    select (3, 8);
    scheduler.advance (5000);
    // Only the number of requests can show that no dialog opened, because the title of the earlier
    // one is still the last in the list.
    EXPECT_EQ (dialogs.requests.size(), requestsBefore);
    EXPECT_TRUE (takeLog().endsWith ("Save Mix cancelled because the selected Mix changed while its data was being read.\n"));
}

TEST_F (LibraryCommands, LoadTargets)
{
    struct Case
    {
        const char* name;
        int selectedBank;
        const char* document;
        int command; // 0 Load Program, 1 Load Mix, 2 Load Bank
        int expectedBank;
        const char* expectedLog;
    };

    // With a Mix selected, a Program document goes to the bank it names, here 1. With a PRESET
    // bank selected its bankNumber 0 is ignored and bank 2 stays. A document of the wrong type
    // leaves the selection alone. "kind" is accepted in place of "type", a Mix bank moves the
    // selection to bank 3, and the type is compared with its letter case.
    const Case cases[] {
        { "MIX (USER) selected, bankNumber 1", 3, R"({"type": "program", "name": "Moved", "bankNumber": 1})", 0, 1,
          "Loaded Program file into PRESET1 012: " },
        { "PRESET2 selected, bankNumber 0", 2, R"({"type": "program", "name": "Stays", "bankNumber": 0})", 0, 2,
          "Loaded Program file into PRESET2 012: " },
        { "a Mix document through Load Program", 0, R"({"type": "mix", "name": "Mix"})", 0, 0,
          "Could not load Program file. The selected file is not an Orvane Program document: " },
        { "a Program document through Load Mix", 3, R"({"type": "program", "name": "Prog"})", 1, 3, "Could not load Mix file: " },
        { "kind without type", 0, R"({"kind": "mix-bank", "name": "Kinds", "slots": []})", 2, 3, "Loaded Bank file into MIX (USER): " },
        { "Program-bank in other letter case", 0, R"({"type": "Program-bank", "slots": []})", 2, 0,
          "Could not load Bank file. The selected file is not an Orvane Bank document: " },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Slot 12 is used throughout, and the check below expects it to stay selected: loading may
        // change the bank but not the program number.
        select (c.selectedBank, 12);
        const auto file = root.getChildFile ("Loads").getChildFile ("document.json");
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithText (c.document));

        clickStorageButton (c.command == 0 ? loadProgram : c.command == 1 ? loadMix : loadBank);
        ASSERT_TRUE (dialogs.answer (file));

        // Only an accepted Bank document raises this question. A rejected one just logs its error,
        // so the answer depends on the title.
        if (c.command == 2 && alertTitle (*editor) == "Load Bank")
            answerAlert (*editor, 1);

        EXPECT_EQ (editor->selectedBank, c.expectedBank);
        EXPECT_EQ (editor->getSelectedProgram(), 12);
        const auto log = takeLog();
        EXPECT_TRUE (log.contains (c.expectedLog)) << log;

        // A loaded Program leaves its transfer question open, which has to be closed before the
        // next case.
        if (alertTitle (*editor).isNotEmpty())
            answerAlert (*editor, 0);

        takeLog();
    }
}

TEST_F (LibraryCommands, SavingOverAnExistingFileAsksFirst)
{
    select (0, 1);
    const auto file = root.getChildFile ("Programs").getChildFile ("Existing.a6p");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithText ("keep me"));

    clickStorageButton (saveProgram);
    // The name is given without its extension, so the test for an existing file has to come after
    // ".a6p" is added.
    ASSERT_TRUE (dialogs.answer (root.getChildFile ("Programs").getChildFile ("Existing")));
    EXPECT_EQ (alertTitle (*editor), "Save Program");
    EXPECT_EQ (alertMessage (*editor), "A file named Existing.a6p already exists. Do you want to replace it?");
    EXPECT_EQ (alertButtons (*editor), juce::StringArray ({ "REPLACE=1", "CANCEL=0" }));
    // Cancelling leaves the file as it was, logs nothing and does not tie the slot to the file.
    answerAlert (*editor, 0);
    EXPECT_EQ (file.loadFileAsString(), "keep me");
    EXPECT_EQ (takeLog(), "");
    EXPECT_EQ (at (editor->slotProgramFiles, 0, 1), juce::File());

    clickStorageButton (saveProgram);
    ASSERT_TRUE (dialogs.answer (file));
    // The same question again, now answered with REPLACE. Only this time is the file rewritten and
    // taken as the slot's document.
    answerAlert (*editor, 1);
    EXPECT_EQ (readJson (file).getProperty ("type", {}).toString(), "program");
    EXPECT_EQ (at (editor->slotProgramFiles, 0, 1), file);
}

TEST_F (LibraryCommands, NamesTypedWithoutTheirExtensionAreSavedInTheChosenFolderAndLoadBack)
{
    // A native save dialog hands back the whole path of the name as typed, without the
    // extension the user left out; "~" there is part of the name, not a home folder.
    struct Case
    {
        StorageCommand save, load;
        int bank;
        const char* folder;
        // The name as the user typed it, and below it the file name that must result.
        const char* typed;
        const char* written;
    };

    const Case cases[] {
        { saveProgram, loadProgram, 0, "Programs", "~Dark", "~Dark.a6p" },
        { saveProgram, loadProgram, 0, "Programs", "~", "~.a6p" },
        { saveProgram, loadProgram, 0, "Programs", "~root", "~root.a6p" },
        { saveProgram, loadProgram, 0, "Programs", "~Pad.v2", "~Pad.a6p" }, // from the last "." on, the extension
        { saveMix, loadMix, 3, "Mixes", "~Dark", "~Dark.a6m" },
        { saveMix, loadMix, 3, "Mixes", "~", "~.a6m" },
        { saveBank, loadBank, 0, "Banks", "~Dark", "~Dark.a6b" },
        { saveBank, loadBank, 3, "Banks", "~root", "~root.a6b" },
    };

    // A name of its own for each case, so that a document loaded into the wrong place shows.
    const auto nameOf = [] (size_t i) { return "Saved " + juce::String (static_cast<int> (i)); };
    std::vector<juce::File> written;

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE (c.typed + juce::String (" as ") + c.written);
        // The case number is also the program number, so no two cases write to the same slot.
        select (c.bank, static_cast<int> (i));
        at (editor->programNames, c.bank, static_cast<int> (i)) = nameOf (i);
        editor->bankNames[static_cast<size_t> (c.bank)] = nameOf (i);

        clickStorageButton (c.save);
        const auto folder = root.getChildFile (c.folder);
        // A leading "~" must stay part of the file name here, which is why fileNamedIn builds the
        // path instead of getChildFile.
        ASSERT_TRUE (dialogs.answer (fileNamedIn (folder, c.typed)));

        const auto file = fileNamedIn (folder, c.written);
        EXPECT_TRUE (takeLog().contains ("Saved " + juce::String (c.save == saveBank ? "Bank" : c.save == saveMix ? "Mix" : "Program")
                                         + " file: " + file.getFullPathName() + "\n"));
        EXPECT_TRUE (file.existsAsFile());
        written.push_back (file);
    }

    // Looks at files directly in the home folder only. The library root is a folder inside it and
    // does not count.
    EXPECT_EQ (appData.getHome().findChildFiles (juce::File::findFiles, false, "*").size(), 0) << "nothing in the home folder";

    // After a restart each document loads back into its slot or bank.
    start (false);

    for (size_t i = 0; i < std::size (cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE (c.written);
        select (c.bank, static_cast<int> (i));
        // Overwrites the names, so that the checks below can pass only through the loaded
        // document.
        at (editor->programNames, c.bank, static_cast<int> (i)) = "Other";
        editor->bankNames[static_cast<size_t> (c.bank)] = "Other";

        clickStorageButton (c.load);
        ASSERT_TRUE (dialogs.answer (written[i]));

        if (c.load == loadBank)
        {
            // Loading a Bank asks for confirmation first. Programs and Mixes load at once and may
            // ask something afterwards, which is closed at the end of the loop.
            ASSERT_EQ (alertTitle (*editor), "Load Bank");
            answerAlert (*editor, 1);
            EXPECT_EQ (editor->bankNames[static_cast<size_t> (c.bank)], nameOf (i));
        }
        else
        {
            EXPECT_EQ (at (editor->programNames, c.bank, static_cast<int> (i)), nameOf (i));
        }

        EXPECT_TRUE (takeLog().contains (" file into ")) << "loaded";

        if (alertTitle (*editor).isNotEmpty())
            answerAlert (*editor, 0);
    }
}

//==============================================================================================
// Bank documents

TEST_F (LibraryCommands, BankDocumentKeysAndRoundTrip)
{
    // Slots 0, 3, 6 up to 126 are filled, 126 / 3 + 1 = 43 of them. This is the number of cached
    // dumps that the log reports after loading.
    for (int program = 0; program < 128; program += 3)
    {
        at (editor->programNames, 0, program) = "Slot " + juce::String (program);
        editor->setSlotTags (0, program, { "bass" });
        editor->storeProgramSysex (0, program, programDump ("Slot " + juce::String (program), 0, program));
    }

    editor->bankNames[0] = "My Bank";
    editor->bankNotes[0] = "Bank notes";
    select (0, 3);
    editor->chooseBankFileToSave();
    ASSERT_EQ (lastDialogTitle(), "Save Bank");
    EXPECT_EQ (dialogs.requests.back().start, root.getChildFile ("Banks").getChildFile ("My-Bank.a6b"));
    const auto file = answerWith ("Banks", "My-Bank.a6b");
    EXPECT_EQ (takeLog(), "Saved Bank file: " + file.getFullPathName() + "\n");
    EXPECT_EQ (editor->bankFiles[0], file);

    const auto document = readJson (file);
    // Compares the names of the keys and their order, so a key that is added, dropped or moved
    // fails here.
    EXPECT_EQ (keysOf (document), keyList ({ "schema", "type", "extension", "name", "displayName", "bank", "bankId",
                                                       "normalizedName", "bankNumber", "capturedAt", "notes", "slots" }));
    EXPECT_EQ (document["type"].toString(), "program-bank");
    const auto* slots = document["slots"].getArray();
    ASSERT_EQ (slots->size(), 128);
    // Slot 3 has a cached dump and therefore also carries the SysEx text, its length and its
    // hashes.
    EXPECT_EQ (keysOf ((*slots)[3]), keyList ({ "index", "type", "name", "normalizedName", "tags", "notes",
                                                          "source", "rawByteLength", "sysexBase64", "programPayloadSha256",
                                                          "nameNeutralPayloadSha256", "packedPayloadSha256", "rawSysExSha256" }));
    // Slot 4 was left without a dump, so its entry ends after the notes.
    EXPECT_EQ (keysOf ((*slots)[4]), keyList ({ "index", "type", "name", "normalizedName", "tags", "notes" }));

    // Changed, then loaded back: twice gives what once gives.
    const auto before = describeSlot (0, 3) + describeSlot (0, 4) + describeSlot (0, 126);
    at (editor->programNames, 0, 3) = "Changed";
    editor->clearProgramSysexCache();
    editor->bankNames[0] = "Other";

    // The second round loads over the result of the first, so anything that piled up, such as
    // repeated tags, would show.
    for (int round = 0; round < 2; ++round)
    {
        editor->openBankFile (file);
        ASSERT_EQ (alertTitle (*editor), "Load Bank");
        answerAlert (*editor, 1);
        EXPECT_EQ (describeSlot (0, 3) + describeSlot (0, 4) + describeSlot (0, 126), before);
        EXPECT_EQ (editor->bankNames[0], "My Bank");
        EXPECT_TRUE (takeLog().endsWith ("Loaded Bank file into USER: " + file.getFullPathName() + " (43 cached Program dumps)\n"));
    }

    // A Mix bank carries no SysEx.
    select (3, 0);
    // Any dumps cached for other banks must not find their way into a Mix bank document.
    editor->chooseBankFileToSave();
    const auto mixFile = answerWith ("Banks", "Mixes.a6b");
    const auto mixDocument = readJson (mixFile);
    EXPECT_EQ (mixDocument["type"].toString(), "mix-bank");
    EXPECT_EQ (keysOf ((*mixDocument["slots"].getArray())[1]), keyList ({ "index", "type", "name", "normalizedName", "tags", "notes" }));
}

TEST_F (LibraryCommands, BankFixtures)
{
    const auto programs = root.getChildFile ("Programs");
    const auto banks = root.getChildFile ("Banks");
    const auto outside = root.getChildFile ("Outside");

    for (const auto& folder : { programs, banks, outside })
        ASSERT_TRUE (folder.createDirectory().wasOk());

    // A complete stored dump as Base64, the form in which the documents hold it in "sysexBase64".
    const auto base64 = [] (const juce::String& name, int program)
    {
        const auto dump = programDump (name, 0, program);
        return juce::Base64::toBase64 (dump.getData(), dump.getSize());
    };

    // Three Program documents for the bank to refer to: one in the Programs folder, one beside the
    // bank file and one in a folder that neither place covers.
    ASSERT_TRUE (programs.getChildFile ("InPrograms.a6p").replaceWithText ("{\"type\": \"program\", \"sysexBase64\": \"" + base64 ("In Programs", 0) + "\"}"));
    ASSERT_TRUE (banks.getChildFile ("Beside.a6p").replaceWithText ("{\"type\": \"program\", \"sysexBase64\": \"" + base64 ("Beside Bank", 0) + "\"}"));
    ASSERT_TRUE (outside.getChildFile ("Escape.a6p").replaceWithText ("{\"type\": \"program\", \"sysexBase64\": \"" + base64 ("Escaped", 0) + "\"}"));

    const auto bankFile = banks.getChildFile ("Imported.a6b");
    // The entries cover an index used twice, references by bare name, one that climbs out of its
    // folder, an absolute path, a name that is too long, and a bare number where an object
    // belongs. Backslashes in the absolute path are doubled, since JSON reads a single one as an
    // escape.
    ASSERT_TRUE (bankFile.replaceWithText (
        "{\"type\": \"program-bank\", \"bankNumber\": -1, \"slots\": ["
        "{\"index\": 5, \"name\": \"First\", \"sysexBase64\": \"" + base64 ("First", 5) + "\"}, "
        "{\"index\": 5, \"name\": \"Second\", \"tags\": [\"pad\", \"nonsense\", \"PAD\"], \"sysexBase64\": \"" + base64 ("Second", 5) + "\"}, "
        "{\"index\": 6, \"name\": \"Referenced\", \"programFile\": \"InPrograms.a6p\"}, "
        "{\"index\": 7, \"name\": \"Beside\", \"programFile\": \"Beside.a6p\"}, "
        "{\"index\": 8, \"name\": \"Escaping\", \"programFile\": \"../Outside/Escape.a6p\"}, "
        "{\"index\": 9, \"name\": \"Absolute\", \"programFile\": \"" + outside.getChildFile ("Escape.a6p").getFullPathName().replace ("\\", "\\\\") + "\"}, "
        "{\"index\": 10, \"name\": \"Way Too Long A Name For The A6\"}, "
        "7]}"));

    // The document's bankNumber is -1 and names no bank, so the Bank goes into the selected one,
    // PRESET2.
    select (2, 0);
    editor->openBankFile (bankFile);
    answerAlert (*editor, 1);

    EXPECT_EQ (describeSlot (2, 5), "Second | pad |  | Second") << "the later entry wins; tags outside the vocabulary are dropped";
    EXPECT_EQ (describeSlot (2, 6), "Referenced |  |  | In Programs");
    EXPECT_EQ (describeSlot (2, 7), "Beside |  |  | Beside Bank");
    EXPECT_EQ (describeSlot (2, 8), "Escaping |  |  | no dump") << "a reference never leaves its folder";
    EXPECT_EQ (describeSlot (2, 9), "Absolute |  |  | no dump");
    // Names are cut to 16 characters, so "Way Too Long A Name" ends after the N.
    EXPECT_EQ (at (editor->programNames, 2, 10), "Way Too Long A N");
    EXPECT_EQ (editor->bankNames[2], "Imported") << "the file name stands in for a missing bank name";
    // The count goes by entries, not slots: two for index 5, one for 6 and one for 7 make 4. The
    // bare number at the end of the list did not stop the loading.
    EXPECT_TRUE (takeLog().endsWith ("Loaded Bank file into PRESET2: " + bankFile.getFullPathName() + " (4 cached Program dumps)\n"));
}

TEST_F (LibraryCommands, LoadBankWaitsForARunningSync)
{
    const auto file = root.getChildFile ("Banks").getChildFile ("Busy.a6b");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithText (R"({"type": "program-bank", "name": "Busy", "slots": []})"));
    // Marks a bank receive as running without any MIDI traffic.
    editor->syncState.bankReceiveActive = true;

    editor->openBankFile (file);

    EXPECT_EQ (alertTitle (*editor), "Load Bank");
    // A single OK button means there is nothing to confirm: the Bank is refused while the receive
    // runs.
    EXPECT_EQ (alertButtons (*editor), juce::StringArray ({ "OK=0" }));
    EXPECT_NE (editor->bankNames[0], "Busy");
    // Set back so that the editor does not close with a receive still marked as running.
    editor->syncState.bankReceiveActive = false;
}

//==============================================================================================
// Renaming

TEST_F (LibraryCommands, RenameCases)
{
    struct Case
    {
        const char* name;
        int bank, program;
        const char* oldName;
        const char* text;
        // Whether the slot has a dump in the cache, whose inner name must then change along with
        // the slot's.
        bool cachedDump;
        const char* expectedName;
        const char* expectedLog;
    };

    // Text is trimmed before it is compared, so " Warm Pad" with a tab changes nothing. Empty text
    // keeps the old name, and if there is none the slot gets its number as a name, "Program 005".
    // An empty expected log means that the rename did nothing.
    const Case cases[] {
        { "empty text keeps the old name", 0, 5, "Warm Pad", "", false, "Warm Pad", "" },
        { "empty text and no old name", 0, 5, "", "  ", false, "Program 005",
          "Program name was not sent to A6 because no MIDI output is open.\nRenamed USER 005 to Program 005.\n" },
        { "the same name after the rule", 0, 5, "Warm Pad", " Warm Pad\t", false, "Warm Pad", "" },
        { "a PRESET slot", 1, 5, "Factory", "New", false, "Factory", "" },
        { "another USER slot", 0, 9, "Old", "Warm Pad", true, "Warm Pad",
          "Renamed USER 009 to Warm Pad and updated cached Program SysEx name.\n" },
        { "the current USER slot", 0, 5, "Old", "Warm Pad", true, "Warm Pad",
          "Program name was not sent to A6 because no MIDI output is open.\nRenamed USER 005 to Warm Pad and updated cached Program SysEx name.\n" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // USER 005 is selected in all the cases. That is why renaming USER 009 logs nothing about
        // sending: only the current slot's name goes to the A6.
        select (0, 5);
        editor->clearProgramSysexCache();
        editor->programEdited = false;
        at (editor->programNames, c.bank, c.program) = c.oldName;

        if (c.cachedDump)
            editor->storeProgramSysex (c.bank, c.program, programDump (c.oldName, c.bank, c.program));

        editor->renameProgram (c.text, c.bank, c.program);

        EXPECT_EQ (at (editor->programNames, c.bank, c.program), c.expectedName);
        EXPECT_EQ (takeLog(), c.expectedLog);
        // The Program counts as edited only if the renamed slot is the selected one and its name
        // really changed.
        EXPECT_EQ (editor->programEdited, c.bank == 0 && c.program == 5 && juce::String (c.expectedLog).isNotEmpty());

        if (c.cachedDump)
        {
            // Takes the text after the last separator, which is the name inside the cached dump.
            EXPECT_EQ (describeSlot (c.bank, c.program).fromLastOccurrenceOf ("| ", false, false), c.expectedName);
        }
    }
}

TEST_F (LibraryCommands, NameEditorsAndDisplays)
{
    select (0, 5);
    at (editor->programNames, 0, 5) = "Stored";
    editor->bankNames[0] = "Stored Bank";
    editor->refreshProgramNameDisplay (true);
    editor->showBankName (true);

    // Typing marks the slot and the bank the text is for; a selection move commits it there.
    editor->programNameEditor.setText ("Typed Name", true);
    editor->bankNameEditor.setText ("Typed Bank", true);
    // The text editor posts its change message instead of calling at once, so the rename targets
    // are set only after the message loop has run.
    pumpFor (10);
    EXPECT_EQ (editor->programRenameTarget.program, 5);
    EXPECT_EQ (editor->bankRenameTarget, 0);
    // The text goes to the slot and bank remembered in the targets, so a selection that moves
    // afterwards cannot redirect it.
    editor->commitPendingRenames();
    EXPECT_EQ (at (editor->programNames, 0, 5), "Typed Name");
    EXPECT_EQ (editor->bankNames[0], "Typed Bank");
    EXPECT_TRUE (takeLog().contains ("Renamed Bank USER to Typed Bank.\n"));

    // Escape brings back the stored names.
    editor->programNameEditor.setText ("Half", true);
    editor->bankNameEditor.setText ("Half Bank", true);
    pumpFor (10);
    // Despite its name this cancels the pending bank rename too, as the checks below show.
    editor->cancelProgramRename();
    EXPECT_EQ (editor->programNameEditor.getText(), "Typed Name");
    EXPECT_EQ (editor->bankNameEditor.getText(), "Typed Bank");
    EXPECT_FALSE (editor->programRenameTarget.isSet());
    // -1 means that no bank rename is pending.
    EXPECT_EQ (editor->bankRenameTarget, -1);

    // An unknown A6 mode: the LCD asks for a sync, the editor keeps the name read-only.
    editor->a6ModeKnown = false;
    editor->refreshProgramNameDisplay (true);
    EXPECT_EQ (editor->currentProgramDisplay.getText(), "MODE UNKNOWN - PLEASE SYNC");
    EXPECT_EQ (editor->programNameEditor.getText(), "Typed Name");
    EXPECT_TRUE (editor->programNameEditor.isReadOnly());
    EXPECT_EQ (editor->programNameEditor.getTooltip(), "Initial Sync is required before editing the A6.");

    editor->a6ModeKnown = true;
    select (1, 5);
    // The mode is known again, so it is now the PRESET bank that keeps the editor read-only, with
    // a hint of its own.
    editor->refreshRenameHints();
    EXPECT_TRUE (editor->programNameEditor.isReadOnly());
    EXPECT_EQ (editor->currentProgramDisplay.getTooltip(), "Single-click to open Program Selection. Only USER Program slots can be renamed.");
}

TEST_F (LibraryCommands, RenameOverlayOpensOnlyForUserSlotsAndRenames)
{
    select (1, 5);
    editor->openProgramRenameOverlay();
    EXPECT_EQ (alertMessage (*editor), "Only Programs in the USER bank can be renamed.");
    EXPECT_EQ (editor->programRenameOverlay, nullptr);
    answerAlert (*editor, 0);

    // The second refusal: a USER slot is selected, but the A6's mode is unknown.
    editor->a6ModeKnown = false;
    select (0, 5);
    editor->openProgramRenameOverlay();
    EXPECT_EQ (alertMessage (*editor), "Initial Sync is required before renaming an A6 Program.");
    answerAlert (*editor, 0);

    editor->a6ModeKnown = true;
    // The blanks around the stored name must not appear in the overlay's field.
    at (editor->programNames, 0, 5) = " Old Name ";
    editor->openProgramRenameOverlay();
    ASSERT_NE (editor->programRenameOverlay, nullptr);
    // Kept to show that the second opening leaves the same overlay in place rather than building
    // another.
    auto* overlay = editor->programRenameOverlay.get();
    EXPECT_EQ (overlay->getBounds(), editor->getLocalBounds());
    EXPECT_EQ (overlay->getCurrentNameField().getText(), "Old Name");

    editor->openProgramRenameOverlay();
    EXPECT_EQ (editor->programRenameOverlay.get(), overlay) << "a second opening does nothing";

    overlay->getNewNameField().setText ("Warm Pad", true);
    pumpFor (10);
    EXPECT_TRUE (writeSnapshot (*editor, "program-rename-overlay.png").existsAsFile());
    // Submits twice, as a quick double press would. The log below holds one rename, so the second
    // call had no effect. The overlay must not be destroyed inside the first call, because the
    // second still uses it.
    overlay->submit();
    overlay->submit();
    pumpFor (20);

    EXPECT_EQ (editor->programRenameOverlay, nullptr);
    EXPECT_EQ (at (editor->programNames, 0, 5), "Warm Pad");
    EXPECT_EQ (takeLog(), "Program name was not sent to A6 because no MIDI output is open.\nRenamed USER 005 to Warm Pad.\n");
}

TEST_F (LibraryCommands, RenamedProgramReachesTheA6)
{
    // 5000 ms is the last moment at which the A6's answer is still used, and 5001 ms the first at
    // which it is too late.
    for (const auto answerAfter : { 5000, 5001 })
    {
        SCOPED_TRACE (answerAfter);
        // Each pass gets a new editor, but the virtual clock runs on. The expected times are
        // therefore counted from requestedAt.
        start (true);
        // Channel 3 appears in the messages as the low digit 2, in B2 and C2. The simulated A6 has
        // to listen on the same channel.
        editor->a6GlobalState.programChannel = 3;
        a6.setMidiChannels (3, 1);
        a6.editBuffer = neutralProgramImage ("Old Name");
        a6Answers.clear();
        select (0, 5);
        at (editor->programNames, 0, 5) = "Old Name";
        const auto requestedAt = scheduler.now();

        editor->renameProgram ("Warm Pad", 0, 5);
        // An ASSERT, because front() below needs an answer to be there.
        ASSERT_EQ (a6Answers.size(), 1u);
        scheduler.advance (answerAfter);
        // The answer was held back until now, so the test decides how late it reaches the editor.
        editor->handleHostMidiMessage (toMidi (a6Answers.front()));
        pumpFor (50);
        // Runs past the last planned step, 2280 ms after the answer, so anything sent beyond the
        // expected list would be recorded as well.
        scheduler.advance (3000);

        // Gives the time prefix of a line in arrivals(), counted from the moment the answer came
        // in.
        const auto t = [requestedAt, answerAfter] (int after) { return juce::String (requestedAt + answerAfter + after) + ": "; };
        const juce::String mode ("F0 00 00 0E 1D 0D 00 F7");
        const auto sent = arrivals();
        const auto log = takeLog();

        if (answerAfter == 5000)
        {
            // The edit buffer is requested first. When the answer is in, slot 5 is selected and
            // 220 ms later the renamed dump follows. After 2020 ms the neighbouring slot 4 is
            // selected, and at 2280 ms slot 5 again, which makes the A6 reload the slot with its
            // new name.
            const juce::String expected[] { juce::String (requestedAt) + ": F0 00 00 0E 1D 03 10 F7",
                                                  t (0) + mode, t (0) + "B2 00 00", t (0) + "B2 20 00", t (0) + "C2 05",
                                                  t (220) + "dump 0/5",
                                                  t (2020) + mode, t (2020) + "B2 00 00", t (2020) + "B2 20 00", t (2020) + "C2 04",
                                                  t (2280) + mode, t (2280) + "B2 00 00", t (2280) + "B2 20 00", t (2280) + "C2 05" };
            EXPECT_EQ (sent, juce::StringArray (expected, static_cast<int> (std::size (expected))));
            EXPECT_EQ (a6.programBanks[0][5], neutralProgramImage ("Warm Pad"));
            EXPECT_TRUE (log.contains ("Prepared renamed Program dump for A6 USER slot: USER 005 Warm Pad.\n")) << log;
            EXPECT_TRUE (log.contains ("Sent renamed Program dump to A6 USER 005 as Warm Pad. A delayed Program Change refresh will reload the renamed slot on the A6.\n"));

            juce::MemoryBlock cached;
            ASSERT_TRUE (editor->readProgramSysexCache (0, 5, cached));
            EXPECT_EQ (cached, programDump ("Warm Pad", 0, 5)) << "the stored dump that was sent";
        }
        else
        {
            // After a late answer nothing follows the request: no selection, no dump and no
            // refresh.
            EXPECT_EQ (sent, juce::StringArray (juce::String (requestedAt) + ": F0 00 00 0E 1D 03 10 F7"));
            EXPECT_TRUE (log.contains ("Skipped Program name send to A6 because the edit-buffer response arrived too late.\n")) << log;
            juce::MemoryBlock cached;
            ASSERT_TRUE (editor->readProgramSysexCache (0, 5, cached));
            EXPECT_EQ (programNameFromDump (cached), "Warm Pad") << "the late answer is cached under the new name";
        }

        // The name in the editor changes either way. Only the transfer to the A6 depends on the
        // answer being in time.
        EXPECT_EQ (at (editor->programNames, 0, 5), "Warm Pad");
    }
}

//==============================================================================================
// Auto Save Tools

TEST_F (LibraryCommands, AutoSaveWritesOnePassAfterTheLastChange)
{
    editor->autoSaveTools = true;
    select (0, 5);
    const auto file = root.getChildFile ("Programs").getChildFile ("Tool.a6p");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    // The document holds keys that the tools do not change, to show that they survive the rewrite.
    ASSERT_TRUE (file.replaceWithText (R"({"schema": "a6.program.v1", "type": "program", "notes": "old", "sysexBase64": "kept"})"));
    editor->setSlotSourceFile (0, 5, file);
    const auto original = file.loadFileAsString();

    // Three seconds of changes: nothing is written until 750 ms after the last.
    for (int elapsed = 0; elapsed < 3000; elapsed += 33)
    {
        // The timer ticks every 33 ms and every third tick brings a change. The pauses of 99 ms
        // stay far below 750 ms, so the wait starts over each time. The last change comes at 2970
        // ms.
        if (elapsed % 99 == 0)
        {
            at (editor->slotNotes, 0, 5) = "notes at " + juce::String (elapsed);
            editor->markSlotDirty (0, 5);
            editor->noteToolStateChange();
        }

        editor->timerCallback();
        EXPECT_EQ (file.loadFileAsString(), original) << elapsed;
        scheduler.advance (33);
    }

    const auto lastNotes = at (editor->slotNotes, 0, 5);

    // 30 ticks cover 990 ms, enough for the 750 ms wait. The loop ends as soon as the file has
    // changed.
    for (int tick = 0; tick < 30 && file.loadFileAsString() == original; ++tick)
    {
        editor->timerCallback();
        scheduler.advance (33);
    }

    const auto document = readJson (file);
    // Holds the text of the last change, so the single write carries the final state and not an
    // earlier one.
    EXPECT_EQ (document["notes"].toString(), lastNotes);
    // The environment saves of the edits stored the slot's tools, which then go with it.
    EXPECT_EQ (keysOf (document), keyList ({ "schema", "type", "notes", "sysexBase64", "name", "normalizedName", "bank",
                                                       "bankNumber", "program", "tags", "controlPages" }))
        << "keys change in place and new keys come last";
    EXPECT_EQ (document["sysexBase64"].toString(), "kept");
    EXPECT_FALSE (editor->autoSave.pending);
}

TEST_F (LibraryCommands, AutoSaveRewritesBankEntriesAndHeaders)
{
    editor->autoSaveTools = true;
    const auto file = root.getChildFile ("Banks").getChildFile ("Imported.a6b");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    // The bank document starts with a single slot entry, so slots 3 and 7 are missing from it.
    ASSERT_TRUE (file.replaceWithText (R"({"type": "program-bank", "name": "Imported", "source": "sysex", "slots": [{"index": 0, "name": "Zero"}]})"));
    editor->setBankSourceFile (0, file);
    editor->bankNames[0] = "Renamed Bank";
    editor->bankNotes[0] = "Bank notes";
    // The notes of both slots are already in the editor, but neither slot is marked yet. The first
    // pass must leave them out.
    at (editor->slotNotes, 0, 7) = "seven";
    at (editor->slotNotes, 0, 3) = "three";

    // Bank notes only: the header keys, nothing of the slots.
    editor->markBankDirty (0);
    editor->noteToolStateChange();
    // Called directly, so no waiting time is involved here.
    editor->runAutoSaveTools();
    auto document = readJson (file);
    // The existing keys keep their places and the new ones follow at the end.
    EXPECT_EQ (keysOf (document), keyList ({ "type", "name", "source", "slots", "displayName", "bankNumber", "notes" }));
    EXPECT_EQ (document["name"].toString(), "Renamed Bank");
    EXPECT_EQ (document["slots"].size(), 1);

    // Slots 7 then 3: missing entries are appended in that order, "index" and "type" first.
    editor->markSlotDirty (0, 7);
    editor->markSlotDirty (0, 3);
    // Slot 7 is marked a second time. It must neither get a second entry nor lose its place before
    // slot 3.
    editor->markSlotDirty (0, 7);
    editor->noteToolStateChange();
    editor->runAutoSaveTools();
    document = readJson (file);
    const auto* slots = document["slots"].getArray();
    // The original entry for slot 0 plus one each for slots 7 and 3.
    ASSERT_EQ (slots->size(), 3);
    EXPECT_EQ ((*slots)[1]["notes"].toString(), "seven");
    EXPECT_EQ ((*slots)[2]["notes"].toString(), "three");
    EXPECT_EQ (keysOf ((*slots)[2]), keyList ({ "index", "type", "name", "normalizedName", "bank", "bankNumber", "program",
                                                          "notes", "tags" }));

    // A deleted document is reported, not recreated.
    const auto gone = root.getChildFile ("Programs").getChildFile ("Gone.a6p");
    // Ties the slot to a file that does not exist, which is what the editor sees after the
    // document was deleted.
    editor->setSlotSourceFile (1, 2, gone);
    editor->markSlotDirty (1, 2);
    editor->noteToolStateChange();
    // Clears the lines of the earlier passes, so that the log below holds just this report.
    takeLog();
    editor->runAutoSaveTools();
    EXPECT_EQ (takeLog(), "Auto Save Tools skipped invalid Program file: " + gone.getFullPathName() + "\n");
    EXPECT_FALSE (gone.exists());
}

TEST_F (LibraryCommands, APendingAutoSaveRunsBeforeTheEditorCloses)
{
    editor->autoSaveTools = true;
    const auto file = root.getChildFile ("Programs").getChildFile ("Closing.a6p");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithText (R"({"type": "program"})"));
    editor->setSlotSourceFile (0, 2, file);
    at (editor->slotNotes, 0, 2) = "last words";
    editor->markSlotDirty (0, 2);
    editor->noteToolStateChange();
    // The clock has not moved since the change, so the save is still waiting when the editor goes.
    ASSERT_TRUE (editor->autoSave.pending);

    // Destroying the editor has to write the pending changes itself, as no timer will run for it
    // any more.
    editor.reset();

    EXPECT_EQ (readJson (file)["notes"].toString(), "last words") << file.loadFileAsString();
}
