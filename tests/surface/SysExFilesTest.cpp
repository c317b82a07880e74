// The librarian's file commands: SysEx files imported into library documents, Programs and
// banks exported as .syx files (the A6's own edit buffer among them), the tag-hash file and
// the library side of a received bank. The A6 is simulated; delayed steps run on a virtual
// clock and the 30 Hz timer is stepped by the test.
#include <gtest/gtest.h>

#include "device/ProgramDumpDecoder.h"
#include "device/ProgramSysexCache.h"
#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "library/ProgramDigests.h"
#include "support/AlertProbe.h"
#include "support/FakeFileChooserLauncher.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Copies the bytes, so the block stays valid after a temporary dump is gone.
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// Puts the messages end to end with nothing between them, as they stand in a .syx file. No
// messages give an empty block.
juce::MemoryBlock joined (const std::vector<Bytes>& messages)
{
    juce::MemoryBlock result;

    for (const auto& message : messages)
        result.append (message.data(), message.size());

    return result;
}

// JUCE counts months from 0, so month 3 is April: this is 1 April 2024, 09:30:09.120 local time,
// and a file stamped with it carries 20240401-093009.
juce::Time fixedTime()
{
    return juce::Time (2024, 3, 1, 9, 30, 9, 120, true);
}

juce::var readJson (const juce::File& file)
{
    return parseLibraryDocument (file.loadFileAsString());
}

// A file that does not exist gives an empty block, so a comparison with expected bytes fails
// instead of stopping the test.
juce::MemoryBlock fileBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

// The prompt's expected count comes from the decoder itself, so the import test holds when the set
// of mapped parameters changes.
int mappedValueCount (const Bytes& dump)
{
    DecodedProgram decoded;
    decodeProgramDump (dump.data(), static_cast<int> (dump.size()), decoded);
    return static_cast<int> (decoded.parameterValues.size());
}

/** Hands the editor's dialogs to a launcher the test keeps. */
class Forwarding final : public FileChooserLauncher
{
public:
    // The editor owns this object through a unique_ptr, while the launcher behind it belongs to
    // the fixture. The requests therefore outlive an editor that start() replaces, and the target
    // must outlive this object.
    explicit Forwarding (FakeFileChooserLauncher& targetToUse) : target (targetToUse) {}
    void launch (const FileChooserRequest& request, ResultCallback onResult) override { target.launch (request, std::move (onResult)); }

private:
    FakeFileChooserLauncher& target;
};

// The member order matters. root is computed from appData, and editor comes last so that it is
// destroyed first, while the scheduler, the simulated A6, the dialogs and the vectors that its
// callbacks refer to still exist.
class SysExFiles : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    std::vector<juce::MidiMessage> a6Answers;
    // Answers are only collected here; the editor sees them when a test calls deliverA6Answers().
    // That lets a test look at the state between a request and its answer.
    SimulatedA6 a6 { [this] (const juce::MidiMessage& m) { a6Answers.push_back (m); } };
    std::vector<juce::MidiMessage> sent;
    FakeFileChooserLauncher dialogs;
    juce::File root = appData.getHome().getChildFile ("Library Root");
    // Files the editor wanted to show to the user; the hook set in start() records them, and no
    // file manager opens.
    std::vector<juce::File> revealed;
    std::unique_ptr<MainComponent> editor;

    void SetUp() override { start (false); }

    // Builds a fresh editor and ties its clock, delays, dialogs and storage folder to the fixture.
    // SetUp calls it without an output; a test that needs the A6 calls it again with true.
    // Anything a test sets on the editor beforehand is lost.
    void start (bool withOutput)
    {
        // The old editor goes before the new one is built, so that two never exist together.
        editor.reset();
        editor = std::make_unique<MainComponent> (true,
                                                  withOutput ? std::function<void (const juce::MidiMessage&)> ([this] (const juce::MidiMessage& m)
                                                                                                              {
                                                                                                                  // The message is recorded before the A6 sees it, so
                                                                                                                  // sent holds a request even when the A6 is silent.
                                                                                                                  sent.push_back (m);
                                                                                                                  a6.receive (m);
                                                                                                              })
                                                             : nullptr,
                                                  false, nullptr);
        // From here the timer's work happens only when a test calls timerCallback().
        editor->stopTimer();
        // Delayed steps wait in the scheduler until a test advances it, so 180000 ms pass at once.
        editor->runAfterDelay = scheduler.hook();
        // The editor's clock reads the same virtual time as the delayed steps, shifted by 1000.
        // One scheduler.advance() therefore moves both kinds of time-out: those run as delayed
        // steps and those the timer checks against the clock.
        editor->syncClock = [this] { return scheduler.now() + 1000; };
        clearStartupLog (*editor);
        // A fixed clock makes time stamps in documents and file names predictable. It does not
        // move with the scheduler.
        editor->documentClock = fixedTime;
        editor->setSize (1280, 1024);
        editor->fileChooserLauncher = std::make_unique<Forwarding> (dialogs);
        editor->setLibraryRootDirectory (root);
        editor->revealFileToUser = [this] (const juce::File& file) { revealed.push_back (file); };
        // What the editor sent or logged while it was set up is dropped, because the tests compare
        // exact message counts and whole log texts.
        sent.clear();
        a6Answers.clear();
        takeLog();
    }

    // Points the selection and the tool slot at the same place, so a command meets the same
    // Program whichever of the two it reads. Banks 0 to 2 are USER, PRESET1 and PRESET2; bank 3
    // holds Mixes.
    void select (int bank, int program)
    {
        editor->selectedBank = bank;
        editor->setSelectedProgramNumber (program);
        editor->toolSlotBank = bank;
        editor->toolSlotProgram = program;
    }

    juce::String takeLog() { return takeStatusLog (*editor); }

    /** The A6's answers so far reach the editor's MIDI input. */
    void deliverA6Answers()
    {
        // The vector is emptied before the first answer is handled. If the editor reacts by
        // sending another request, the A6's new answer goes into the emptied vector and waits for
        // the next call; it does not grow the one being looped over.
        for (const auto& answer : std::exchange (a6Answers, {}))
            editor->handleHostMidiMessage (answer);

        pumpFor (20);
    }

    // Reads the newest request, whether or not its dialog is still open. The list keeps its
    // history, so a test that expects no dialog must clear dialogs.requests first.
    juce::String lastDialogTitle() const { return dialogs.requests.empty() ? juce::String() : dialogs.requests.back().title; }
    juce::String lastDialogStart() const { return dialogs.requests.empty() ? juce::String() : dialogs.requests.back().start.getFullPathName(); }

    /** Chooses export source (1..4) in the Export SysEx choice. */
    void chooseExport (int source)
    {
        // Command 9 shows the choice as an alert, and the number answered is the source; 0
        // cancels. A failed ASSERT leaves only this helper, so the calling test goes on.
        editor->runFileCommand (9);
        ASSERT_EQ (alertTitle (*editor), "Export SysEx");
        answerAlert (*editor, source);
    }

    // Lists only the files directly in the folder; a missing folder gives an empty list.
    juce::StringArray filesIn (const juce::String& folder) const
    {
        juce::StringArray names;

        for (const auto& file : root.getChildFile (folder).findChildFiles (juce::File::findFiles, false))
            names.add (file.getFileName());

        // The sort respects letter case, so the order is the same on each run: capitals come
        // before small letters, and "Warm-Pad-2.a6p" before "Warm-Pad.a6p" because '-' sorts
        // before '.'.
        names.sort (false);
        return names;
    }
};
} // namespace

//==============================================================================================
// File commands

TEST_F (SysExFiles, FileCommandsOpenTheirOperation)
{
    struct Case
    {
        int command;
        const char* dialog;   ///< the dialog it opens, else empty
        const char* alert;    ///< the alert it shows, else empty
    };

    // Commands 6 and 7 must open neither a dialog nor an alert, and neither may the numbers -1 and
    // 11, which lie outside the range. Command 10 is tested on its own below, since its dialog
    // uses another slot.
    const Case cases[] {
        { 0, "Save Program", "" }, { 1, "Load Program", "" }, { 2, "Save Mix", "" }, { 3, "Load Mix", "" }, { 4, "Save Bank", "" },
        { 5, "Load Bank", "" }, { 6, "", "" }, { 7, "", "" }, { 8, "Import SysEx File", "" }, { 9, "", "Export SysEx" },
        { -1, "", "" }, { 11, "", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.command);
        // Save Mix is tried from the Mix bank and the other commands from USER, so that each finds
        // a selection of its own kind.
        select (c.command == 2 ? 3 : 0, 0);
        // Without this reset, a command that opens nothing would still show the title of the case
        // before it.
        dialogs.requests.clear();
        editor->alertOverlay.reset();
        takeLog();

        editor->runFileCommand (c.command);

        EXPECT_EQ (lastDialogTitle(), c.dialog);
        EXPECT_EQ (alertTitle (*editor), c.alert);
        dialogs.dismiss();
        pumpFor (20);
    }

    // The two choosers the commands open themselves.
    dialogs.requests.clear();
    editor->runFileCommand (5);
    EXPECT_EQ (lastDialogStart(), root.getChildFile ("Banks").getFullPathName());
    // The pattern and the mode belong to the newest request, so each check has to follow its own
    // command directly.
    EXPECT_EQ (dialogs.requests.back().pattern, "*.a6b");
    EXPECT_EQ (dialogs.requests.back().mode, FileChooserRequest::Mode::openFile);
    editor->runFileCommand (8);
    EXPECT_EQ (lastDialogStart(), root.getChildFile ("Programs").getFullPathName());
    EXPECT_EQ (dialogs.requests.back().pattern, "*.syx");

    // SET STORAGE asks for a folder of its own.
    editor->runFileCommand (10);
    // The folder chooser has its own slot, so it is looked up and dismissed by that slot, not as
    // the default dialog.
    EXPECT_TRUE (dialogs.isOpen (FileChooserRequest::Slot::storageFolder));
    dialogs.dismiss (FileChooserRequest::Slot::storageFolder);

    // The Librarian page's IMPORT SYSEX button is command 8.
    editor->storageActionButtons[8].triggerClick();
    pumpFor (20);
    EXPECT_EQ (lastDialogTitle(), "Import SysEx File");
    dialogs.dismiss();

    // A dismissed Load Bank leaves no trace.
    takeLog();
    editor->runFileCommand (5);
    dialogs.dismiss();
    pumpFor (20);
    EXPECT_EQ (takeLog(), "");
    EXPECT_EQ (alertTitle (*editor), "");
}

//==============================================================================================
// SysEx import

TEST_F (SysExFiles, ImportTurnsSysExFilesIntoDocumentsAndNeverTouchesTheSource)
{
    // The three kinds of message the cases are built from: a stored dump of 2350 bytes with its
    // bank in byte 6 and its program in byte 7, an edit-buffer dump of 2349 bytes, and a Global
    // dump, which holds no Program.
    const auto lead = storedProgramDump (neutralProgramImage ("Solo Lead"), 1, 9);
    const auto buffer = editBufferDump (neutralProgramImage ("Buffer Pad"));
    const auto global = globalDump (neutralGlobalData());

    auto tooLong = lead;
    // The extra byte goes in before the closing F7, so the message is still complete and only its
    // length is wrong: 2350 + 1 = 2351 bytes.
    tooLong.insert (tooLong.end() - 1, 0x00);
    auto wrongBuffer = buffer;
    // 0x11 is the 17 in the case's name. Length and framing stay right, so only the edit buffer's
    // number can be the reason for the refusal.
    wrongBuffer[6] = 0x11;
    auto unfinished = lead;
    // Dropping the last byte takes away the F7, so the message never ends.
    unfinished.pop_back();

    std::vector<Bytes> bank;
    for (int program = 0; program < 128; ++program)
        bank.push_back (storedProgramDump (neutralProgramImage ("Bank " + juce::String (program)), 1, program));
    auto damagedBank = bank;
    // One bad dump among 128 must refuse the whole file; a bank is not imported in part.
    damagedBank[77] = breakDump (damagedBank[77], BrokenDump::truncated);

    const auto layout = "The A6 Program dump does not match the documented byte layout.";
    const auto notProgram = "The file contains A6 SysEx data, but not an importable Program dump. It may be a Mix, Global, or unsupported bank file.";

    struct Case
    {
        const char* name;
        std::vector<Bytes> messages;
        const char* error;     ///< empty when the file imports
        juce::String prompt;   ///< the prompt's summary lines
        // Also decides which kind of document the test expects: a path that starts with "Banks"
        // stands for a bank, and an empty one for no file at all.
        const char* written;   ///< the folder and file the import writes
    };

    // One Program message alone imports as a Program file. A Program beside a Global counts as a
    // bank, though it holds a single Program: two messages are found, and one slot is written.
    const std::vector<Case> cases {
        { "single stored dump", { lead }, "",
          "Detected: A6 Program\n\nSysEx messages found: 1\nProgram name: Solo Lead\nMapped editor values: " + juce::String (mappedValueCount (lead))
              + "\n\nThe editor will save this as a Program file (.a6p).",
          "Programs/single-stored-dump.a6p" },
        { "edit-buffer dump", { buffer }, "",
          "Detected: A6 Program\n\nSysEx messages found: 1\nProgram name: Buffer Pad\nMapped editor values: "
              + juce::String (mappedValueCount (buffer)) + "\n\nThe editor will save this as a Program file (.a6p).",
          "Programs/edit-buffer-dump.a6p" },
        { "global and program", { global, lead }, "",
          "Detected: A6 Program Bank\n\nSysEx messages found: 2\nPrograms found: 1\nFirst Program: Solo Lead\nLast Program: Solo Lead\n\n"
          "You can save this as one Program Bank file (.a6b), or split it into individual Program files (.a6p).",
          "Banks/global-and-program.a6b" },
        { "whole bank", bank, "",
          "Detected: A6 Program Bank\n\nSysEx messages found: 128\nPrograms found: 128\nFirst Program: Bank 0\nLast Program: Bank 127\n\n"
          "You can save this as one Program Bank file (.a6b), or split it into individual Program files (.a6p).",
          "Banks/whole-bank.a6b" },
        { "2351 bytes", { tooLong }, layout, {}, "" },
        { "edit buffer 17", { wrongBuffer }, layout, {}, "" },
        { "eight bytes", { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0xF7 } },
          "The Program dump does not have the expected Alesis A6 SysEx header.", {}, "" },
        { "damaged bank", damagedBank, layout, {}, "" },
        { "no F7", { unfinished }, "The file does not contain a complete SysEx message.", {}, "" },
        { "mix and global", { mixEditBufferDump (neutralMixImage()), global }, notProgram, {}, "" },
        { "other makers", { { 0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7 } }, notProgram, {}, "" },
        { "empty", {}, "The file could not be read.", {}, "" },
    };

    const auto incoming = appData.getHome().getChildFile ("Incoming");
    // Month 0 is January, and the time is UTC. With a date this old, even a rewrite of the source
    // with the same bytes would show in its modification time.
    const juce::Time longAgo (2020, 0, 2, 3, 4, 5, 0, false);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Both output folders are cleared so that the count at the end of the loop covers this
        // case alone.
        root.getChildFile ("Programs").deleteRecursively();
        root.getChildFile ("Banks").deleteRecursively();
        editor->alertOverlay.reset();

        const auto source = incoming.getChildFile (juce::String (c.name).replaceCharacter (' ', '-') + ".syx");
        source.getParentDirectory().createDirectory();
        // JUCE's replaceWithData deletes the file when it gets zero bytes. The "empty" case
        // therefore offers a path where no file exists, which is why its error says that the file
        // could not be read.
        source.replaceWithData (joined (c.messages).getData(), joined (c.messages).getSize());
        source.setLastModificationTime (longAgo);
        const auto sourceBytes = fileBytes (source);
        // The time is read back and not taken from longAgo, since a file system may store it with
        // less precision.
        const auto sourceTime = source.getLastModificationTime();
        takeLog();

        editor->runFileCommand (8);
        ASSERT_TRUE (dialogs.answer (source));
        const auto log = takeLog();

        EXPECT_EQ (alertTitle (*editor), "Import SysEx File");

        if (juce::String (c.error).isNotEmpty())
        {
            // The alert and the log carry the same text, and the log holds nothing else: no line
            // may speak of a success.
            const auto text = "Could not import SysEx file. " + juce::String (c.error) + "\n" + source.getFullPathName() + "\n";
            EXPECT_EQ (alertMessage (*editor), text);
            EXPECT_EQ (alertButtons (*editor).joinIntoString (" "), "OK=0");
            EXPECT_EQ (log, text);
        }
        else
        {
            EXPECT_EQ (alertMessage (*editor), c.prompt);
            // Answer 1 saves one document, a Program or a bank according to what was detected.
            // Answer 2 splits a bank and 0 cancels.
            answerAlert (*editor, 1);

            const auto target = root.getChildFile (c.written);
            // The proposed name is the source's name with the document's extension:
            // single-stored-dump.syx leads to Programs/single-stored-dump.a6p.
            EXPECT_EQ (lastDialogStart(), target.getFullPathName());
            ASSERT_TRUE (dialogs.answer (target));

            const auto bankFile = juce::String (c.written).startsWith ("Banks");
            EXPECT_EQ (takeLog(), "Saved Imported Program" + juce::String (bankFile ? " Bank" : "") + " file: " + target.getFullPathName() + "\n"
                                      + "Imported SysEx " + (bankFile ? "bank" : "file") + " non-destructively. Original file was not modified: "
                                      + source.getFullPathName() + "\n");

            const auto document = readJson (target);
            // The document remembers where it came from.
            EXPECT_EQ (document["originalSysexPath"].toString(), source.getFullPathName());

            if (bankFile)
                EXPECT_EQ (document["slots"].size(), static_cast<int> (c.messages.size() == 2 ? 1 : c.messages.size()));
            else
                EXPECT_EQ (document["rawByteLength"].toString(), juce::String (static_cast<int> (c.messages[0].size())));
        }

        // An accepted file leaves exactly one document in the two folders together, a refused one
        // none.
        EXPECT_EQ (filesIn ("Programs").size() + filesIn ("Banks").size(), juce::String (c.written).isEmpty() ? 0 : 1);
        EXPECT_EQ (fileBytes (source), sourceBytes);
        EXPECT_EQ (source.getLastModificationTime(), sourceTime);
    }
}

TEST_F (SysExFiles, SplittingABankNeverReplacesAFile)
{
    const auto source = appData.getHome().getChildFile ("Split Me.syx");
    // Names chosen to clash or to leave no usable file name: two that turn into the same file
    // name, an empty one, and two of punctuation only. The last message is an edit-buffer dump,
    // which has no slot of its own.
    const std::vector<Bytes> messages { storedProgramDump (neutralProgramImage ("Warm Pad"), 0, 1),
                                        storedProgramDump (neutralProgramImage ("Warm_Pad"), 0, 2),
                                        storedProgramDump (neutralProgramImage (""), 0, 3),
                                        storedProgramDump (neutralProgramImage ("!!!"), 0, 5),
                                        editBufferDump (neutralProgramImage ("???")) };
    source.replaceWithData (joined (messages).getData(), joined (messages).getSize());

    const auto folder = root.getChildFile ("Programs").getChildFile ("Split-Me");
    folder.createDirectory();
    // A file of the user's that already has the name the first Program would get.
    folder.getChildFile ("Warm-Pad.a6p").replaceWithText ("mine");

    editor->importSysExFile (source);
    answerAlert (*editor, 2);
    ASSERT_EQ (lastDialogTitle(), "Choose Folder for Imported Programs");
    // The proposed folder is named after the source file, with the space turned into a hyphen.
    EXPECT_EQ (lastDialogStart(), folder.getFullPathName());
    ASSERT_TRUE (dialogs.answer (folder));

    EXPECT_EQ (folder.getChildFile ("Warm-Pad.a6p").loadFileAsString(), "mine");
    EXPECT_EQ (filesIn ("Programs/Split-Me").joinIntoString (" "),
               "Imported-Program.a6p Warm-Pad-2.a6p Warm-Pad-3.a6p Warm-Pad.a6p program-004.a6p program-005.a6p");
    // Only the file name is changed; the document keeps the Program's own name with its
    // underscore.
    EXPECT_EQ (readJson (folder.getChildFile ("Warm-Pad-3.a6p"))["name"].toString(), "Warm_Pad");
    EXPECT_EQ (readJson (folder.getChildFile ("Imported-Program.a6p"))["name"].toString(), "Imported Program");
    EXPECT_TRUE (takeLog().endsWith ("Split imported Program Bank into 5 Program files in " + folder.getFullPathName() + "\n"
                                     + "Imported SysEx bank non-destructively as individual Program files. Original file was not modified: "
                                     + source.getFullPathName() + "\n"));

    // A cancelled prompt says so and writes nothing.
    editor->importSysExFile (source);
    answerAlert (*editor, 0);
    EXPECT_EQ (takeLog(), "SysEx import cancelled after file analysis.\n");
}

TEST_F (SysExFiles, AFailedImportWriteIsNoSuccess)
{
    const auto source = appData.getHome().getChildFile ("One.syx");
    const auto dump = storedProgramDump (neutralProgramImage ("One"), 0, 0);
    source.replaceWithData (dump.data(), dump.size());

    // A folder stands where the document would go.
    const auto target = root.getChildFile ("Programs").getChildFile ("One.a6p");
    // A folder of that name makes the write fail on any platform, without touching file
    // permissions.
    target.createDirectory();

    editor->importSysExFile (source);
    answerAlert (*editor, 1);
    ASSERT_TRUE (dialogs.answer (target));

    // This is the whole log, so the line that reports a finished import must be absent. The alert
    // has the same text with a line break before the path.
    EXPECT_EQ (takeLog(), "Could not save Imported Program file: " + target.getFullPathName() + "\n");
    EXPECT_EQ (alertMessage (*editor), "Could not save Imported Program file:\n" + target.getFullPathName());
}

//==============================================================================================
// SysEx export of cached dumps

TEST_F (SysExFiles, AnImportedBankComesBackByteForByteFromCurrentBank)
{
    std::vector<Bytes> messages;
    // Each Program has its own name, so a swapped or repeated slot would show in the byte
    // comparison.
    for (int program = 0; program < 128; ++program)
        messages.push_back (storedProgramDump (neutralProgramImage ("Round " + juce::String (program)), 1, program));

    const auto source = appData.getHome().getChildFile ("Round Trip.syx");
    source.replaceWithData (joined (messages).getData(), joined (messages).getSize());

    editor->importSysExFile (source);
    answerAlert (*editor, 1);
    const auto bankFile = root.getChildFile ("Banks").getChildFile ("Round-Trip.a6b");
    ASSERT_TRUE (dialogs.answer (bankFile));

    // Loaded into USER, the export carries USER's bank byte.
    select (0, 0);
    editor->runFileCommand (5);
    ASSERT_TRUE (dialogs.answer (bankFile));
    ASSERT_EQ (alertTitle (*editor), "Load Bank");
    // Loading over a bank asks first; 1 confirms.
    answerAlert (*editor, 1);
    ASSERT_EQ (editor->selectedBank, 0);

    chooseExport (4);
    ASSERT_EQ (lastDialogTitle(), "Export Current Bank SysEx");
    EXPECT_EQ (lastDialogStart(), root.getChildFile ("Banks").getChildFile ("USER.syx").getFullPathName());
    const auto exported = root.getChildFile ("Banks").getChildFile ("USER.syx");
    takeLog();
    ASSERT_TRUE (dialogs.answer (exported));

    auto expected = joined (messages);
    // Byte 6 of each 2350-byte dump is its bank. The offsets run 6, 2356, 4706 and so on to
    // 298456, the last of 128 dumps, and each is set to USER's 0. The other bytes must come back
    // as they were imported.
    for (size_t offset = 6; offset < expected.getSize(); offset += 2350)
        expected[offset] = 0;

    EXPECT_EQ (fileBytes (exported), expected);
    // 128 dumps of 2350 bytes make 300800.
    EXPECT_EQ (takeLog(), "Exported Current Bank SysEx file: " + exported.getFullPathName() + " (300800 bytes)\n");
}

TEST_F (SysExFiles, CachedSourcesWriteStoredDumpsOfTheCurrentSlotOrSayWhyNot)
{
    // An edit-buffer dump cached for PRESET2 005 leaves as the stored dump of that slot.
    const auto image = neutralProgramImage ("Cached Keys");
    select (2, 5);
    // The cache takes either form of dump. This one is 2349 bytes long and carries no slot, so the
    // export has to supply bank 2 and program 5 itself.
    editor->storeProgramSysex (2, 5, block (editBufferDump (image)));
    editor->programNames[2][5] = "Cached Keys";

    chooseExport (3);
    // The proposed file name comes from the slot's name in the library, set just above.
    EXPECT_EQ (lastDialogStart(), root.getChildFile ("Programs").getChildFile ("Cached-Keys.syx").getFullPathName());
    const auto file = root.getChildFile ("Programs").getChildFile ("Cached-Keys.syx");
    file.replaceWithText ("an older, longer file that the export replaces as a whole");
    ASSERT_TRUE (dialogs.answer (file));
    answerAlert (*editor, 1);   // replace the existing file
    // The file must equal the dump from its first byte to its last, so anything left of the older
    // text would fail here.
    EXPECT_EQ (fileBytes (file), block (storedProgramDump (image, 2, 5)));

    // EDITOR ENVELOPES writes the editor's envelopes onto the same dump.
    chooseExport (1);
    EXPECT_EQ (lastDialogStart(), root.getChildFile ("Programs").getChildFile ("Cached-Keys-editor-envelope.syx").getFullPathName());
    const auto envelopes = root.getChildFile ("Programs").getChildFile ("envelopes.syx");
    ASSERT_TRUE (dialogs.answer (envelopes));
    const auto written = fileBytes (envelopes);
    // The envelope bytes depend on where the editor's controls stand, so only the length of a
    // stored dump and its address, bank 2 and program 5, are compared.
    ASSERT_EQ (written.getSize(), 2350u);
    EXPECT_EQ (written[6], 2);
    EXPECT_EQ (written[7], 5);

    // A bank with one dump missing and one that cannot be rebuilt offers no file.
    select (1, 0);
    // Programs 0 to 125 are good, 126 is never stored and 127 is cut short: one missing and one
    // invalid, counted separately in the message.
    for (int program = 0; program < 126; ++program)
        editor->storeProgramSysex (1, program, block (storedProgramDump (neutralProgramImage ("P"), 1, program)));
    editor->storeProgramSysex (1, 127, block (breakDump (storedProgramDump (neutralProgramImage ("P"), 1, 127), BrokenDump::truncated)));
    // The refusal must come before any file dialog, which the empty list below can prove only if
    // it is cleared here.
    dialogs.requests.clear();
    takeLog();

    chooseExport (4);
    const juce::String bankText ("Could not export Current Bank SysEx.\n\nThe current Bank cannot be exported as SysEx because it does not "
                                 "contain 128 valid A6 Program dumps.\n\nMissing Program dumps: 1\nInvalid Program dumps: 1\n\nLoad, import, "
                                 "or sync a complete Program bank with A6 SysEx data before exporting .syx.");
    EXPECT_EQ (alertMessage (*editor), bankText);
    EXPECT_EQ (takeLog(), bankText + "\n");
    EXPECT_TRUE (dialogs.requests.empty());

    // A Mix bank holds no Programs to export.
    select (3, 0);
    // The sources that work from the cache. Source 2 is left out because it asks the A6 for its
    // edit buffer.
    const std::pair<int, const char*> refusals[] { { 1, "editor envelope SysEx" }, { 3, "Program SysEx" }, { 4, "Bank SysEx" } };

    for (const auto& [source, what] : refusals)
    {
        chooseExport (source);
        EXPECT_TRUE (alertMessage (*editor).endsWith ("The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before "
                                                      "exporting " + juce::String (what) + "."))
            << alertMessage (*editor);
    }

    EXPECT_TRUE (dialogs.requests.empty());

    // Cancelling the choice says so.
    takeLog();
    chooseExport (0);
    EXPECT_EQ (takeLog(), "SysEx export cancelled.\n");
}

//==============================================================================================
// SysEx export of the A6's edit buffer

TEST_F (SysExFiles, A6ProgramSavesTheAnswerAsReceivedOrGivesUpAfter8000Ms)
{
    // Replaces the editor SetUp made, which has no output; the names set below must come after
    // this.
    start (true);
    select (0, 4);
    editor->programNames[0][4] = "Slot Four";
    const auto target = root.getChildFile ("Programs").getChildFile ("a6.syx");

    // Chooses source 2 and a file, and checks that exactly one request went out. The request is
    // sent once the file is chosen, so the 8000 ms start at dialogs.answer().
    const auto request = [&]
    {
        sent.clear();
        chooseExport (2);
        EXPECT_EQ (lastDialogTitle(), "Export Current A6 Program Edit Buffer SysEx");
        // With the old file gone there is no question about replacing it, and a file found later
        // can come only from this request.
        target.deleteFile();
        ASSERT_TRUE (dialogs.answer (target));
        ASSERT_EQ (sent.size(), 1u);
        EXPECT_EQ (hexBytes (sent[0]), "F0 00 00 0E 1D 03 10 F7");
    };

    // A decodable answer: written as it came and applied to the editor.
    a6.editBuffer = neutralProgramImage ("Answer");
    request();
    EXPECT_EQ (lastDialogStart(), root.getChildFile ("Programs").getChildFile ("Slot-Four-a6-edit-buffer.syx").getFullPathName());
    EXPECT_EQ (takeLog(), "Export SysEx: requesting current A6 Program edit buffer for file " + target.getFullPathName() + ".\n"
                              "Requested A6 Program edit buffer for SysEx export.\n");
    deliverA6Answers();
    // The edit-buffer dump is saved in the form the A6 sent, 2349 bytes, and is not turned into a
    // stored dump as the cached sources are.
    EXPECT_EQ (fileBytes (target), block (editBufferDump (a6.editBuffer)));
    EXPECT_TRUE (takeLog().contains ("Exported Current A6 Program Edit Buffer SysEx file: " + target.getFullPathName() + " (2349 bytes)\n"));
    // Applying the answer also gives the selected slot the name the A6 sent.
    EXPECT_EQ (editor->programNames[0][4], "Answer");

    // No answer: a second request is refused meanwhile; the first request's time-out, due
    // meanwhile, leaves the new one alone, which ends 8000 ms after its own start.
    scheduler.advance (5000);
    a6.silent = true;
    request();
    takeLog();
    sent.clear();
    chooseExport (2);
    EXPECT_EQ (alertMessage (*editor), "The editor is already waiting for A6 Program data. Try the export again after that response arrives.");
    // The refusal sends nothing, so the A6 is not asked twice for one answer.
    EXPECT_TRUE (sent.empty());
    EXPECT_TRUE (editor->sysExExportPending.load()) << "the first request stays";
    editor->alertOverlay.reset();

    scheduler.advance (3000);
    EXPECT_EQ (alertTitle (*editor), "") << "the answered request's time-out";
    EXPECT_TRUE (editor->sysExExportPending.load());
    scheduler.advance (4999);
    EXPECT_EQ (alertTitle (*editor), "");
    scheduler.advance (1);
    const juce::String timedOut ("Timed out waiting for the A6 Program edit-buffer response. No A6 Program SysEx file was saved.");
    EXPECT_EQ (alertMessage (*editor), timedOut);
    EXPECT_TRUE (takeLog().endsWith ("Export SysEx: " + timedOut + "\n"));

    // The late answer writes nothing.
    editor->handleHostMidiMessage (toMidi (editBufferDump (a6.editBuffer)));
    pumpFor (20);
    EXPECT_FALSE (target.exists());
    EXPECT_FALSE (takeLog().contains ("Exported"));

    // An answer that does not decode is still saved.
    editor->alertOverlay.reset();
    a6.silent = false;
    a6.brokenDumps = BrokenDump::wrongImage;
    request();
    deliverA6Answers();
    // The file holds the damaged bytes as they came. Failing to decode them affects only the
    // controls, which the log reports on its own line.
    EXPECT_EQ (fileBytes (target), block (breakDump (editBufferDump (a6.editBuffer), BrokenDump::wrongImage)));
    const auto brokenLog = takeLog();
    EXPECT_TRUE (brokenLog.contains ("Exported Current A6 Program Edit Buffer SysEx file: "));
    EXPECT_TRUE (brokenLog.contains ("Export SysEx: saved raw A6 Program edit-buffer response, but mapped controls could not be parsed.\n"));
    a6.brokenDumps = BrokenDump::none;
    a6.silent = true;

    // When the edit-buffer request's own time-out comes first, the export ends with it.
    editor->alertOverlay.reset();
    // Drops each delayed step, so the export's own time-out never runs. The editor's clock still
    // reads the scheduler, so advancing it by 8000 ms leaves the time-out that timerCallback()
    // checks as the only one that can end the export.
    editor->runAfterDelay = [] (int, std::function<void()>) {};
    request();
    scheduler.advance (8000);
    editor->timerCallback();
    EXPECT_EQ (alertMessage (*editor), timedOut);
    EXPECT_FALSE (editor->sysExExportPending.load());
}

TEST_F (SysExFiles, A6ProgramNeedsAnOutput)
{
    // SetUp starts the editor without an output, and the refusal comes before a file is asked for.
    chooseExport (2);
    EXPECT_EQ (alertMessage (*editor), "Open the A6 MIDI output before exporting the current A6 Program.");
    EXPECT_TRUE (dialogs.requests.empty());
}

//==============================================================================================
// Tag-hash export

TEST_F (SysExFiles, TagHashExportFromCachedDumpsRequestsNothing)
{
    const auto warmPad = storedProgramDump (neutralProgramImage ("Warm Pad"), 0, 3);

    // Two slots hold one Program; a third's dump carries another name; favourites alone do not count.
    const struct { int bank, program; const char* name; juce::StringArray tags; Bytes dump; } slots[] {
        { 0, 3, "Warm Pad", { "pad", "favorite" }, warmPad },
        { 1, 7, "warm  PAD", { "Bass" }, storedProgramDump (neutralProgramImage ("Warm Pad"), 1, 7) },
        { 2, 9, "Renamed", { "lead" }, storedProgramDump (neutralProgramImage ("Old Name"), 2, 9) },
        { 2, 10, "Liked", { "favorite", "custom" }, storedProgramDump (neutralProgramImage ("Liked"), 2, 10) },
    };

    for (const auto& slot : slots)
    {
        editor->programNames[static_cast<size_t> (slot.bank)][static_cast<size_t> (slot.program)] = slot.name;
        editor->setSlotTags (slot.bank, slot.program, slot.tags);
        editor->storeProgramSysex (slot.bank, slot.program, block (slot.dump));
    }

    // With each dump in the cache the export finishes inside this call, so the file is checked
    // without delivering answers or stepping the timer.
    editor->startTagHashExport();

    const auto folder = root.getChildFile ("Exports").getChildFile ("Tag Hash Files");
    // The stamp is the fixed clock's: month 3 counted from 0 is written as 04.
    const auto file = folder.getChildFile ("A6-Tag-Hashes-20240401-093009.json");
    ASSERT_TRUE (file.existsAsFile()) << alertMessage (*editor) << takeLog();
    EXPECT_TRUE (sent.empty());
    EXPECT_FALSE (editor->isTagHashExportRunning());
    ASSERT_EQ (revealed.size(), 1u);
    EXPECT_EQ (revealed[0].getFullPathName(), file.getFullPathName());

    // Hashing the first dump is enough for both slots, as the record must be the same for the two.
    const auto hashes = computeProgramHashSet (warmPad);
    const auto document = readJson (file);
    EXPECT_EQ (libraryDocumentText (document["records"]),
               "[{\"programPayloadSha256\": \"" + hashes.programPayloadSha256 + "\", \"nameNeutralPayloadSha256\": \""
                   + hashes.nameNeutralPayloadSha256 + "\", \"tags\": [\"bass\", \"pad\"]}]");
    EXPECT_EQ (libraryDocumentText (document["summary"]),
               "{\"taggedProgramSlots\": 3, \"exportedProgramRecords\": 1, \"duplicateProgramSlots\": 1, \"skippedUnavailable\": 0, "
               "\"skippedMismatched\": 1}");
    EXPECT_EQ (document["createdAt"].toString(), fixedTime().toISO8601 (true));

    EXPECT_EQ (alertTitle (*editor), "Tag Hash Export");
    EXPECT_EQ (alertMessage (*editor), "The tag hash file was created successfully.\n\nExported unique Programs: 1\nDuplicate Program slots merged: 1\n"
                                       "Skipped because complete data was unavailable: 0\nSkipped because the Program did not match its librarian slot: 1"
                                       "\n\nAttach this file to an email and send it to orvane@example.org.\n\n" + file.getFullPathName());
    EXPECT_TRUE (takeLog().endsWith ("TAG HASH EXPORT: saved 1 unique Program records to " + file.getFullPathName() + ".\n"));

    // A second export within the same second keeps the first file.
    editor->alertOverlay.reset();
    const auto first = file.loadFileAsString();
    // The clock stands still, so the second export arrives at the same file name and has to choose
    // another: the first text is unchanged and the folder holds two files.
    editor->startTagHashExport();
    EXPECT_EQ (file.loadFileAsString(), first);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
}

TEST_F (SysExFiles, TagHashExportFetchesTheBanksItNeeds)
{
    start (true);
    // Neither slot has a cached dump, so their banks must be fetched. USER has no tagged slot and
    // is not requested: the export covers 2 banks and starts with 1.
    editor->programNames[1][4] = "Preset1 4";
    editor->setSlotTags (1, 4, { "keys" });
    editor->programNames[2][0] = "Preset2 0";
    editor->setSlotTags (2, 0, { "drone" });

    editor->startTagHashExport();
    EXPECT_TRUE (editor->isTagHashExportRunning());
    EXPECT_EQ (editor->tagHashExportBankCount(), 2);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (hexBytes (sent[0]), "F0 00 00 0E 1D 0A 01 F7");
    EXPECT_TRUE (takeLog().startsWith ("TAG HASH EXPORT: processing 2 tagged Program slots.\n"));

    deliverA6Answers();
    // The answers are only stored as they arrive; the timer step finds the bank complete and moves
    // the export on. The position counts from 0, so 1 means the second bank.
    editor->timerCallback();
    EXPECT_EQ (editor->tagHashExportBankPosition(), 1);

    // The next bank after 350 ms; PRESET2 stays silent and is given up after 180000 ms.
    a6.silent = true;
    // The pause before the next request runs on the scheduler: nothing is sent at 349 ms, and the
    // request for bank 2 goes out at 350.
    scheduler.advance (349);
    EXPECT_EQ (sent.size(), 1u);
    scheduler.advance (1);
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (hexBytes (sent[1]), "F0 00 00 0E 1D 0A 02 F7");

    // The bank's time-out is checked by the timer against the clock and needs more than 180000 ms:
    // at exactly 180000 the export still runs, at 180001 it gives the bank up.
    scheduler.advance (180000);
    editor->timerCallback();
    EXPECT_TRUE (editor->isTagHashExportRunning()) << "180000 ms is not yet over";
    scheduler.advance (1);
    editor->timerCallback();
    EXPECT_FALSE (editor->isTagHashExportRunning());
    EXPECT_TRUE (takeLog().contains ("TAG HASH EXPORT: timed out after receiving 0 of 128 Programs from bank 2; continuing automatically.\n"));

    // Giving up a bank does not end the export without a result. The file is written with the one
    // Program received, and the tagged slot of the silent bank is counted as unavailable.
    const auto document = readJson (root.getChildFile ("Exports/Tag Hash Files/A6-Tag-Hashes-20240401-093009.json"));
    EXPECT_EQ (document["records"][0]["programPayloadSha256"].toString(),
               computeProgramHashSet (storedProgramDump (a6.programBanks[1][4], 1, 4)).programPayloadSha256);
    EXPECT_EQ (libraryDocumentText (document["summary"]),
               "{\"taggedProgramSlots\": 2, \"exportedProgramRecords\": 1, \"duplicateProgramSlots\": 0, \"skippedUnavailable\": 1, "
               "\"skippedMismatched\": 0}");
}

TEST_F (SysExFiles, TagHashExportWithoutExportableTagsOnlySaysSo)
{
    // Both tags are of the kind that does not count for the export, so the slot is tagged and
    // still gives nothing to export.
    editor->setSlotTags (0, 0, { "favorite", "custom" });
    editor->startTagHashExport();

    EXPECT_EQ (alertMessage (*editor),
               "No Programs have exportable tags. Assign one or more fixed tags other than FAVORITE or CUSTOM, then try again.");
    // The folder may have been created, but it must hold no file.
    EXPECT_FALSE (root.getChildFile ("Exports").getChildFile ("Tag Hash Files").exists()
                  && root.getChildFile ("Exports").getChildFile ("Tag Hash Files").getNumberOfChildFiles (juce::File::findFiles) > 0);
}

//==============================================================================================
// Bank-sync results

namespace
{
// The library's names for PRESET1 start equal to those the simulated A6 holds, so a test creates
// each difference itself.
class BankSyncResults : public SysExFiles
{
protected:
    // Replaces the base SetUp, so the editor is built only once, with an output.
    void SetUp() override
    {
        start (true);
        for (int program = 0; program < 128; ++program)
            editor->programNames[1][static_cast<size_t> (program)] = "Preset1 " + juce::String (program);
    }

    /** The A6 sends PRESET1 for a Bank Sync; the timer compares it with the library. */
    void receiveBank()
    {
        // Goes through the real path: the request leaves, the A6's dumps come in as MIDI, and the
        // timer step then makes the comparison and shows its alert.
        editor->startBankReceive (1, bankReceiveBankSync);
        deliverA6Answers();
        editor->timerCallback();
    }
};
} // namespace

TEST_F (BankSyncResults, EqualNamesOnlyConfirmTheEnvironment)
{
    receiveBank();

    EXPECT_EQ (alertTitle (*editor), "A6 Environment Check");
    EXPECT_EQ (alertMessage (*editor), "The current A6 bank matches the loaded environment names.");
    // Equal names must write nothing, neither Program files nor a bank file.
    EXPECT_TRUE (filesIn ("Programs").isEmpty());
    EXPECT_TRUE (filesIn ("Banks").isEmpty());
}

TEST_F (BankSyncResults, DifferingNamesAreTakenOnlyWhenTheUserSaysSo)
{
    for (const auto program : { 3, 17, 40, 99, 127 })
        editor->programNames[1][static_cast<size_t> (program)] = "Mine " + juce::String (program);

    // A name that differs only in letter case is a collision.
    a6.programBanks[1][6] = neutralProgramImage ("PRESET1 5");
    editor->programNames[1][6] = "PRESET1 5";

    // The user's own documents of the same names.
    const auto userProgram = root.getChildFile ("Programs").getChildFile ("Preset1-0.a6p");
    const auto userBank = root.getChildFile ("Banks").getChildFile ("PRESET1.a6b");
    userProgram.create();
    userProgram.replaceWithText ("{\"name\": \"my own\"}");
    userBank.create();
    userBank.replaceWithText ("{\"type\": \"program-bank\", \"slots\": []}");

    receiveBank();
    EXPECT_EQ (alertTitle (*editor), "A6 Environment Differences");
    EXPECT_EQ (alertMessage (*editor), "The current A6 bank differs from the loaded environment.\n\n1 bank has differences: PRESET1\n"
                                       "5 of 128 patches have mismatched names.\n\nYou can save a backup of the current environment before "
                                       "syncing, sync without a backup, or cancel and leave the loaded environment unchanged.");
    EXPECT_EQ (alertButtons (*editor).joinIntoString (" "), "SAVE CURRENT ENVIRONMENT AND SYNC=1 SYNC WITHOUT SAVING=2 CANCEL=0");

    takeLog();
    // Cancelling leaves the library's names as they were, even though the A6's bank has been
    // received.
    answerAlert (*editor, 0);
    EXPECT_EQ (takeLog(), "SYNC: environment differences left unchanged.\n\n");
    EXPECT_EQ (editor->programNames[1][3], "Mine 3");

    // A choice made after a newer receive acts on nothing.
    editor->syncState.bankSyncResultPending = true;
    editor->timerCallback();
    editor->armBankReceive (1, bankReceiveBankSync);
    answerAlert (*editor, 2);
    EXPECT_TRUE (takeLog().contains ("nothing was stored"));
    EXPECT_EQ (editor->programNames[1][3], "Mine 3");
    // Ends the receive armed above, so that the next one starts from a clean state.
    editor->cancelSync();

    receiveBank();
    answerAlert (*editor, 2);
    const auto log = takeLog();

    // Only the five differing slots change; they take the A6's names.
    for (const auto program : { 3, 17, 40, 99, 127 })
        EXPECT_EQ (editor->programNames[1][static_cast<size_t> (program)], "Preset1 " + juce::String (program));

    EXPECT_TRUE (log.contains ("SYNC: updated 5 names in PRESET1 and saved the current environment.\n\n")) << log;
    // 128 Programs less the one in slot 6, whose name is already used by slot 5, make 127 files.
    EXPECT_TRUE (log.contains ("SYNC: saved 127 Program files and skipped 1 duplicate incoming Program names.\n")) << log;

    // The user's files are left as they were; the bank sync writes beside them.
    EXPECT_EQ (userProgram.loadFileAsString(), "{\"name\": \"my own\"}");
    EXPECT_EQ (userBank.loadFileAsString(), "{\"type\": \"program-bank\", \"slots\": []}");

    const auto bankDocument = readJson (root.getChildFile ("Banks").getChildFile ("PRESET1-2.a6b"));
    EXPECT_TRUE (log.contains ("SYNC: saved Program bank file: " + root.getChildFile ("Banks").getChildFile ("PRESET1-2.a6b").getFullPathName()));
    // The slot refers to the file as it was really written, with the -2 that avoids the user's
    // Preset1-0.a6p.
    EXPECT_EQ (libraryDocumentText (bankDocument["slots"][0]),
               "{\"index\": 0, \"name\": \"Preset1 0\", \"programFile\": \"Preset1-0-2.a6p\", \"nameCollision\": false}");
    // The colliding slot keeps its place and name in the bank but points to no file, so it cannot
    // be mistaken for slot 5's Program.
    EXPECT_EQ (libraryDocumentText (bankDocument["slots"][6]),
               "{\"index\": 6, \"name\": \"PRESET1 5\", \"programFile\": \"\", \"nameCollision\": true}");

    const auto programDocument = readJson (root.getChildFile ("Programs").getChildFile ("Preset1-0-2.a6p"));
    EXPECT_EQ (programDocument["source"].toString(), "a6-bank-sync");
    EXPECT_EQ (static_cast<int> (programDocument["bankNumber"]), 1);

    // A second sync replaces what the first wrote, and still not the user's files.
    editor->programNames[1][3] = "Mine again";
    receiveBank();
    answerAlert (*editor, 2);
    // The files with -2 are the sync's own and are written again in place. A -3 would mean that it
    // took them for the user's.
    EXPECT_TRUE (root.getChildFile ("Programs").getChildFile ("Preset1-0-2.a6p").existsAsFile());
    EXPECT_FALSE (root.getChildFile ("Programs").getChildFile ("Preset1-0-3.a6p").exists());
    EXPECT_FALSE (root.getChildFile ("Banks").getChildFile ("PRESET1-3.a6b").exists());
    EXPECT_EQ (userProgram.loadFileAsString(), "{\"name\": \"my own\"}");
}

//==============================================================================================
// The questions these commands ask, rendered for a person to look at.

TEST_F (SysExFiles, QuestionSnapshots)
{
    editor->runFileCommand (9);
    pumpFor (20);
    EXPECT_TRUE (writeSnapshot (*editor, "sysex-export-choice.png").existsAsFile());

    // Builds the state after a finished receive by hand, without any MIDI: 128 Programs received,
    // all named "Other", so that the picture shows a bank full of differences.
    editor->syncState.receiveBank = 1;
    editor->syncState.bankSyncResultPending = true;
    {
        // The received dumps are filled under the lock of the Program cache, and the inner block
        // releases it before the comparison starts.
        const juce::ScopedLock lock (editor->programCacheLock);
        editor->receivedProgramDumps.received.fill (true);
        editor->receivedProgramDumps.names.fill ("Other");
    }
    // Called directly, so the picture does not depend on a timer step.
    editor->checkEnvironmentAgainstBank();
    pumpFor (20);
    EXPECT_EQ (alertTitle (*editor), "A6 Environment Differences");
    EXPECT_TRUE (writeSnapshot (*editor, "bank-sync-differences.png").existsAsFile());
}
