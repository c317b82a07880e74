// Lookups of the per-slot Program dump cache, its fallbacks, and the document SysEx reader.
#include <gtest/gtest.h>

#include "device/ProgramSysexCache.h"
#include "library/ExtractProgramDump.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"

#include <thread>

using namespace orvane::test;

namespace
{
// The block gets its own copy of the bytes; empty Bytes give an empty block, which the cases use
// for "no dump".
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

juce::MemoryBlock dumpOf (const juce::String& name, int bank, int program)
{
    return block (storedProgramDump (neutralProgramImage (name), bank, program));
}

/** The stores MainComponent keeps, on their own. */
struct Stores
{
    SlotTable<juce::MemoryBlock> dumps;
    SlotTable<bool> valid {};
    // No Program bank has the number -1, so nothing counts as being received until a test sets a
    // bank here.
    int receivingBank = -1;
    std::array<juce::MemoryBlock, librarySlotsPerBank> received;
    std::array<bool, librarySlotsPerBank> receivedFlags {};
    juce::CriticalSection lock;
    // Must stay the last member, since it is built from the ones above. The cache works on these
    // very objects: the tests change a flag or receivingBank directly and expect the next call to
    // see it. A copied Stores would therefore have a cache that still works on the original.
    ProgramSysexCache cache { dumps, valid, receivingBank, received, receivedFlags, lock };
};
} // namespace

TEST (ProgramSysexCache, StoresAndReadsOnlyProgramBankSlots)
{
    Stores stores;
    auto& cache = stores.cache;
    const auto dump = dumpOf ("Cached", 1, 5);

    struct Case { int bank, program; bool kept; };
    // The kept slots include both corners of the range, 0/0 and 2/127. Each refused one has a bank
    // or a program just outside it or further off, such as bank 3 or program 128.
    const Case cases[] = { { 0, 0, true }, { 2, 127, true }, { 1, 5, true }, { 3, 0, false }, { 4, 1, false },
                           { -1, 0, false }, { 0, 128, false }, { 0, -1, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bank) + "/" + juce::String (c.program));
        cache.store (c.bank, c.program, dump);

        // A new block for each case, so that a refused read must leave it empty to pass the
        // comparison below.
        juce::MemoryBlock out;
        EXPECT_EQ (cache.read (c.bank, c.program, out), c.kept);
        EXPECT_EQ (out, c.kept ? dump : juce::MemoryBlock());
    }

    // The tables do have a row for bank 3, so this shows that the cache itself refused the dump
    // and wrote neither flag nor bytes.
    EXPECT_FALSE (stores.valid[3][0]);
    EXPECT_TRUE (stores.dumps[3][0].isEmpty());

    // An empty dump leaves the slot as it was; a later dump replaces it.
    cache.store (1, 5, {});
    juce::MemoryBlock out;
    ASSERT_TRUE (cache.read (1, 5, out));
    EXPECT_EQ (out, dump);

    const auto newer = dumpOf ("Newer", 1, 5);
    cache.store (1, 5, newer);
    ASSERT_TRUE (cache.read (1, 5, out));
    EXPECT_EQ (out, newer);

    // A slot without a dump leaves out alone.
    juce::MemoryBlock untouched ("keep", 4);
    EXPECT_FALSE (cache.read (0, 1, untouched));
    EXPECT_EQ (untouched, juce::MemoryBlock ("keep", 4));

    // A set flag over an empty block is not a dump.
    stores.valid[0][1] = true;
    // A slot counts as filled when its flag is set and its block has bytes; either one alone is
    // not enough.
    EXPECT_FALSE (cache.read (0, 1, untouched));

    cache.clear();
    EXPECT_FALSE (cache.read (1, 5, out));
    // The flags are checked over the whole table, because a flag left set would pair with whatever
    // block is stored there later.
    for (const auto& bank : stores.valid)
        for (const auto flag : bank)
            ASSERT_FALSE (flag);
    EXPECT_TRUE (stores.dumps[1][5].isEmpty());
}

TEST (ProgramSysexCache, FallsBackToTheBankBeingReceived)
{
    Stores stores;
    auto& cache = stores.cache;
    const auto received = dumpOf ("Received", 1, 5);
    // Three things must agree before a received dump is used: the bank number, the flag of the
    // slot and the bytes in it. Slot 5 has all three, slot 6 lacks the flag.
    stores.receivingBank = 1;
    stores.received[5] = received;
    stores.receivedFlags[5] = true;
    stores.received[6] = dumpOf ("Not flagged", 1, 6);

    juce::MemoryBlock out;
    EXPECT_TRUE (cache.findReceived (1, 5, out));
    EXPECT_EQ (out, received);

    out.reset();
    // One refusal for each missing condition: bank 0 is not the one being received, slot 6 is not
    // flagged, slot 7 has neither flag nor bytes.
    EXPECT_FALSE (cache.findReceived (0, 5, out));
    EXPECT_FALSE (cache.findReceived (1, 6, out));
    EXPECT_FALSE (cache.findReceived (1, 7, out));
    // read looks at the cache alone; the fallback to the received bank belongs to findReceived.
    EXPECT_FALSE (cache.read (1, 5, out));
    EXPECT_TRUE (out.isEmpty());

    // The cache comes first.
    const auto cached = dumpOf ("Cached", 1, 5);
    cache.store (1, 5, cached);
    ASSERT_TRUE (cache.findReceived (1, 5, out));
    EXPECT_EQ (out, cached);

    // Out-of-range numbers never reach the received bank.
    stores.receivingBank = 3;
    // Slot 5 is still filled and flagged and the bank number matches, so the range check is what
    // refuses here.
    EXPECT_FALSE (cache.findReceived (3, 5, out));
}

TEST (ProgramSysexCache, FallsBackToTheLatestReceivedBankFile)
{
    TemporaryAppData appData;
    Stores stores;
    auto& cache = stores.cache;
    const auto folder = appData.getHome().getChildFile ("bank-02");
    ASSERT_TRUE (folder.createDirectory());

    // The number is padded with zeros to three digits, and counts from 0 like the slots, so 127 is
    // the last name in use.
    EXPECT_EQ (programSysexFileName (7), "program-007.syx");
    EXPECT_EQ (programSysexFileName (0), "program-000.syx");
    EXPECT_EQ (programSysexFileName (127), "program-127.syx");

    const auto fileDump = dumpOf ("From file", 2, 7);
    ASSERT_TRUE (folder.getChildFile ("program-007.syx").replaceWithData (fileDump.getData(), fileDump.getSize()));

    juce::MemoryBlock out;
    // Neither the cache nor the received bank holds anything yet, so the dump can come from the
    // file alone. The folder is passed in by the caller; the call adds just the file name for
    // program 7.
    ASSERT_TRUE (cache.loadForSlot (2, 7, folder, out));
    EXPECT_EQ (out, fileDump);

    // Nothing there, an empty file, a folder in its place, no folder at all.
    juce::MemoryBlock untouched ("keep", 4);
    // The same block goes through all four failures and is compared once at the end, so a failure
    // that cleared it or wrote part of a dump would show.
    EXPECT_FALSE (cache.loadForSlot (2, 8, folder, untouched));
    ASSERT_TRUE (folder.getChildFile ("program-009.syx").create());
    EXPECT_FALSE (cache.loadForSlot (2, 9, folder, untouched));
    ASSERT_TRUE (folder.getChildFile ("program-010.syx").createDirectory());
    EXPECT_FALSE (cache.loadForSlot (2, 10, folder, untouched));
    EXPECT_FALSE (cache.loadForSlot (2, 7, juce::File(), untouched));
    EXPECT_EQ (untouched, juce::MemoryBlock ("keep", 4));

    // Out-of-range slots never look at files; a cached dump wins over the file.
    ASSERT_TRUE (folder.getChildFile ("program-128.syx").replaceWithData (fileDump.getData(), fileDump.getSize()));
    EXPECT_FALSE (cache.loadForSlot (2, 128, folder, out));
    EXPECT_FALSE (cache.loadForSlot (3, 7, folder, out));

    const auto cached = dumpOf ("Cached", 2, 7);
    cache.store (2, 7, cached);
    ASSERT_TRUE (cache.loadForSlot (2, 7, folder, out));
    EXPECT_EQ (out, cached);
}

TEST (ProgramSysexCache, StoresFromAnotherThreadWhileReading)
{
    Stores stores;
    const auto first = dumpOf ("First", 0, 3);
    // The two dumps differ in their name bytes, so a block put together from both would equal
    // neither of them.
    const auto second = dumpOf ("Second slot dump", 0, 3);

    std::thread writer ([&]
    {
        for (int i = 0; i < 2000; ++i)
            stores.cache.store (0, 3, i % 2 == 0 ? first : second);
    });

    for (int i = 0; i < 2000; ++i)
    {
        juce::MemoryBlock out;
        // The reader may run before the first store, so a read that finds nothing is no failure; a
        // block that is found must be one of the two dumps in full.
        if (stores.cache.read (0, 3, out))
        {
            ASSERT_TRUE (out == first || out == second);
        }
    }

    writer.join();
}

//==================================================================================================
TEST (ProgramSysexNames, NameOfADump)
{
    EXPECT_EQ (programNameFromDump (dumpOf ("  Warm Strings ", 0, 1)), "Warm Strings");
    EXPECT_EQ (programNameFromDump (block (editBufferDump (neutralProgramImage ("Edit Buffer")))), "Edit Buffer");

    auto broken = storedProgramDump (neutralProgramImage ("Broken"), 0, 1);
    // Without its closing byte the message is incomplete, and the name comes back empty instead of
    // being read from what is left.
    broken.pop_back();
    EXPECT_EQ (programNameFromDump (block (broken)), "");
    EXPECT_EQ (programNameFromDump ({}), "");
}

TEST (ProgramSysexDocuments, PicksOneProgramDump)
{
    const auto three = storedProgramDump (neutralProgramImage ("Three"), 0, 3);
    const auto nine = storedProgramDump (neutralProgramImage ("Nine"), 0, 9);
    Bytes both = three;
    both.insert (both.end(), nine.begin(), nine.end());
    // Encodes with padding, so the text length is a multiple of four; dropping one character in a
    // case below breaks that and makes the text invalid.
    const auto base64 = [] (const Bytes& bytes) { return juce::Base64::toBase64 (bytes.data(), bytes.size()); };

    struct Case { const char* name; juce::String text; int wanted; DocumentSysexResult result; Bytes dump; };
    // The wanted program number picks among several dumps; when none has it, or it is -1, the
    // first dump is taken. The result tells whether there were more, even if the wanted one was
    // found: with dumps 3 and 9, asking for 9 gives nine and asking for 4 gives three, both as
    // programDumpAmongMore.
    const Case cases[] = {
        { "one dump",                base64 (three),                     3,  DocumentSysexResult::programDump,          three },
        { "one dump, other number",  base64 (three),                     5,  DocumentSysexResult::programDump,          three },
        { "two dumps, wanted 9",     base64 (both),                      9,  DocumentSysexResult::programDumpAmongMore, nine },
        { "two dumps, wanted 4",     base64 (both),                      4,  DocumentSysexResult::programDumpAmongMore, three },
        { "two dumps, no wish",      base64 (both),                      -1, DocumentSysexResult::programDumpAmongMore, three },
        { "empty text",              {},                                 3,  DocumentSysexResult::noText,               {} },
        { "not Base64",              "not*base64!",                      3,  DocumentSysexResult::notBase64,            {} },
        { "truncated Base64",        base64 (three).dropLastCharacters (1), 3, DocumentSysexResult::notBase64,          {} },
        { "a Mix request only",      base64 (a6Frame (0x07, { 0x00 })), 3,  DocumentSysexResult::noProgramDump,        {} },
        { "plain bytes",             base64 ({ 1, 2, 3 }),               3,  DocumentSysexResult::noProgramDump,        {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The old content must be gone after a failure too: unlike the cache lookups, this reader
        // empties the block when it finds no dump.
        juce::MemoryBlock out ("old", 3);
        EXPECT_EQ (decodeProgramSysexBase64 (c.text, c.wanted, out), c.result);
        EXPECT_EQ (out, block (c.dump));
    }
}

TEST (ProgramSysexDocuments, SplitsABlockIntoMessages)
{
    // Noise, an edit-buffer request, an unfinished message inside a complete one, a
    // non-A6 message and an unfinished tail.
    const Bytes bytes { 0x01, 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7,
                        0x55, 0xF0, 0x7E, 0xF0, 0x01, 0xF7,
                        0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00 };
    // The first message runs from index 1 to 8, the second from 10 to 14. The F0 at index 12 does
    // not start a new message, and the one at 15 finds no F7 before the data ends, so it yields no
    // span.
    const auto spans = findSysExMessages (block (bytes));

    ASSERT_EQ (spans.size(), 2u);
    EXPECT_EQ (spans[0].offset, 1u);
    EXPECT_EQ (spans[0].length, 8u);
    EXPECT_TRUE (spans[0].isA6);
    EXPECT_EQ (spans[0].opcode, 3);
    EXPECT_EQ (spans[0].byte6, 0x10);
    // The message is eight bytes long, so its byte 7 is already the closing F7.
    EXPECT_EQ (spans[0].byte7, 0xF7);
    EXPECT_FALSE (spans[0].isProgramDump);

    EXPECT_EQ (spans[1].offset, 10u);
    EXPECT_EQ (spans[1].length, 5u);
    EXPECT_FALSE (spans[1].isA6);
    // The bytes after F0 are not the A6 header, so the fields read from an A6 message stay at -1.
    EXPECT_EQ (spans[1].opcode, -1);
    EXPECT_EQ (spans[1].byte6, -1);

    EXPECT_EQ (copySysExMessage (block (bytes), spans[1]), block ({ 0xF0, 0x7E, 0xF0, 0x01, 0xF7 }));

    SysExMessageSpan pastTheEnd;
    // 18 + 8 = 26 lies past the 21 bytes of the block; the copy comes back empty instead of cut
    // short.
    pastTheEnd.offset = 18;
    pastTheEnd.length = 8;
    EXPECT_TRUE (copySysExMessage (block (bytes), pastTheEnd).isEmpty());
    EXPECT_TRUE (findSysExMessages ({}).empty());
}
