// MainComponent's Program SysEx cache members: its own stores and lock, and the reports of
// the document SysEx reader in the MONITOR log.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// MemoryBlock copies the bytes, so the result stays valid after the vector is gone, and EXPECT_EQ
// on two blocks compares their contents.
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// The var takes a counted reference to the new object and frees it with the last copy, so callers
// delete nothing.
juce::var documentWith (const juce::String& base64)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("type", "program");
    object->setProperty ("sysexBase64", base64);
    return juce::var (object);
}

class ProgramSysexCacheSurface : public ::testing::Test
{
protected:
    // Declared before the editor, so the temporary folder exists when MainComponent is constructed
    // and is still there when it is destroyed.
    TemporaryAppData appData;
    MainComponent editor { true, {}, false, {} };
};
} // namespace

TEST_F (ProgramSysexCacheSurface, KeepsDumpsPerSlotAndFindsTheReceivedBank)
{
    const auto cached = block (storedProgramDump (neutralProgramImage ("Cached"), 0, 12));
    const auto received = block (storedProgramDump (neutralProgramImage ("Received"), 1, 5));

    editor.storeProgramSysex (0, 12, cached);
    // The same dump that bank 0 accepts is offered to bank 3, so only the bank can be the reason
    // it is not kept.
    editor.storeProgramSysex (3, 12, cached);
    EXPECT_TRUE (editor.programSysexCacheValid[0][12]);
    EXPECT_FALSE (editor.programSysexCacheValid[3][12]);

    {
        // The received store is filled by hand under the cache lock, which is released before the
        // look-ups below.
        const juce::ScopedLock lock (editor.programCacheLock);
        editor.receivedProgramDumps.bank = 1;
        editor.receivedProgramDumps.dumps[5] = received;
        editor.receivedProgramDumps.received[5] = true;
    }

    juce::MemoryBlock out;
    ASSERT_TRUE (editor.readProgramSysexCache (0, 12, out));
    EXPECT_EQ (out, cached);
    // Slot (1, 5) was only received, so the cache misses it while the received look-up finds it.
    // The same program under bank 0 misses there, because the store's bank is 1.
    EXPECT_FALSE (editor.readProgramSysexCache (1, 5, out));
    ASSERT_TRUE (editor.findReceivedProgramSysex (1, 5, out));
    EXPECT_EQ (out, received);
    EXPECT_FALSE (editor.findReceivedProgramSysex (0, 5, out));

    editor.clearProgramSysexCache();
    EXPECT_FALSE (editor.readProgramSysexCache (0, 12, out));
    EXPECT_TRUE (editor.findReceivedProgramSysex (1, 5, out));   // the received bank is not the cache
}

TEST_F (ProgramSysexCacheSurface, DocumentSysexReportsOnlyWhenAsked)
{
    const auto three = storedProgramDump (neutralProgramImage ("Three"), 0, 3);
    const auto nine = storedProgramDump (neutralProgramImage ("Nine"), 0, 9);
    Bytes both = three;
    both.insert (both.end(), nine.begin(), nine.end());
    const auto twoDumps = documentWith (juce::Base64::toBase64 (both.data(), both.size()));

    clearStartupLog (editor);
    juce::MemoryBlock out;

    // Program 9 is the second message, so the reader must match the slot and not take the first
    // dump. With the last argument false, the two messages go unreported.
    ASSERT_TRUE (editor.decodeProgramSysexFromDocument (twoDumps, 9, out, false));
    EXPECT_EQ (out, block (nine));
    EXPECT_EQ (editor.statusLog.getText(), "");

    // Neither dump is for program 4, so the first one, for program 3, is used and the choice is
    // reported.
    ASSERT_TRUE (editor.decodeProgramSysexFromDocument (twoDumps, 4, out, true));
    EXPECT_EQ (out, block (three));
    EXPECT_EQ (editor.statusLog.getText(),
               "The selected .a6p file contains multiple SysEx messages; using one Program dump for the loaded slot.\n");

    editor.statusLog.clear();
    // The block still holds the dump of the call before, so finding it empty shows that a failed
    // decode clears it.
    EXPECT_FALSE (editor.decodeProgramSysexFromDocument (documentWith ("@@@@"), 3, out, true));
    EXPECT_TRUE (out.isEmpty());
    // These three bytes are valid Base64 but no Program dump, which gives the second log line. The
    // two calls after it fail without adding a line.
    EXPECT_FALSE (editor.decodeProgramSysexFromDocument (documentWith (juce::Base64::toBase64 ("abc", 3)), 3, out, true));
    EXPECT_FALSE (editor.decodeProgramSysexFromDocument (documentWith ({}), 3, out, true));
    EXPECT_FALSE (editor.decodeProgramSysexFromDocument (juce::var(), 3, out, true));
    EXPECT_EQ (editor.statusLog.getText(),
               "Could not decode Program SysEx data from the selected .a6p file.\n"
               "The selected .a6p file does not contain an A6 Program SysEx dump.\n");

    const auto single = documentWith (juce::Base64::toBase64 (three.data(), three.size()));
    editor.statusLog.clear();
    // A lone dump for program 3 is accepted for slot 9 without a report: the line depends on there
    // being several messages, not on a slot mismatch.
    ASSERT_TRUE (editor.decodeProgramSysexFromDocument (single, 9, out, true));
    EXPECT_EQ (out, block (three));
    EXPECT_EQ (editor.statusLog.getText(), "");
}

TEST_F (ProgramSysexCacheSurface, SlotDumpFallsBackToTheLatestReceivedBankFile)
{
    const auto root = appData.getHome().getChildFile ("Library");
    editor.setLibraryRootDirectory (root);

    const auto onDisk = block (storedProgramDump (neutralProgramImage ("From File"), 1, 7));
    const auto folder = editor.getLatestProgramBankDirectory (1);
    ASSERT_TRUE (folder.createDirectory());
    // The file name carries the program number padded to three digits, so program 7 is looked up
    // as 007.
    ASSERT_TRUE (folder.getChildFile ("program-007.syx").replaceWithData (onDisk.getData(), onDisk.getSize()));

    juce::MemoryBlock out;
    EXPECT_TRUE (editor.loadProgramSysexForSlot (1, 7, out));
    EXPECT_EQ (out, onDisk);

    // Same slot as the file but another image name, so the comparison tells which source was used.
    const auto cached = block (storedProgramDump (neutralProgramImage ("Cached"), 1, 7));
    editor.storeProgramSysex (1, 7, cached);
    EXPECT_TRUE (editor.loadProgramSysexForSlot (1, 7, out));
    EXPECT_EQ (out, cached) << "the cache comes before the file";

    EXPECT_FALSE (editor.loadProgramSysexForSlot (1, 8, out)) << "no file for that program";
    EXPECT_FALSE (editor.loadProgramSysexForSlot (3, 7, out)) << "Mix banks keep no Program dumps";
    // Program numbers run from 0 to 127, so 128 is the first one past the end.
    EXPECT_FALSE (editor.loadProgramSysexForSlot (1, 128, out));
}
