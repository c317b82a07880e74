// The records the Program selection link shares between the MIDI thread and the message
// thread, and the rebuilding and checking of dumps for the transfers of loaded Programs and Banks.
#include <gtest/gtest.h>

#include "midi/ActivationRefreshEcho.h"
#include "midi/LoadedTransfers.h"
#include "midi/QueuedHardwareSelection.h"
#include "midi/SelectionEcho.h"
#include "support/SimulatedA6.h"

#include <atomic>
#include <thread>

using namespace orvane::test;

namespace
{
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// The way back from block, so that dumps can be compared with what the simulated A6 packs.
Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return { data, data + block.getSize() };
}
} // namespace

//==============================================================================================
TEST (QueuedHardwareSelection, OneEntryThatANewerWriteReplaces)
{
    QueuedHardwareSelection queue;
    EXPECT_FALSE (queue.take().has_value());

    queue.write (1, 10, true);
    // The first selection has not been taken yet and is lost here: the mailbox holds the latest
    // wish of the user, not a history.
    queue.write (4, 127, false);
    const auto entry = queue.take();
    ASSERT_TRUE (entry.has_value());
    EXPECT_EQ (entry->bank, 4);
    EXPECT_EQ (entry->program, 127);
    EXPECT_FALSE (entry->refreshEditor);
    EXPECT_FALSE (queue.take().has_value()) << "taken once";

    queue.write (0, 0, true);
    // peek leaves the entry in place, which is why it can be asked twice and clear still has
    // something to remove.
    ASSERT_TRUE (queue.peek().has_value());
    EXPECT_TRUE (queue.peek()->refreshEditor);
    queue.clear();
    EXPECT_FALSE (queue.take().has_value());

    // Dropping the refresh keeps the selection, and leaves an empty mailbox empty.
    queue.write (2, 9, true);
    // Changes the waiting entry in place: bank 2 and program 9 must survive, and just the flag
    // turns false.
    queue.dropEditorRefresh();
    const auto kept = queue.take();
    ASSERT_TRUE (kept.has_value());
    EXPECT_EQ (kept->bank, 2);
    EXPECT_EQ (kept->program, 9);
    EXPECT_FALSE (kept->refreshEditor);
    queue.dropEditorRefresh();
    EXPECT_FALSE (queue.take().has_value());

    // A selection without a bank or program is no selection; it also removes an older one.
    queue.write (2, 5, true);
    // The invalid write replaces 2/5 by nothing. If it were ignored instead, the reader would
    // still act on the older selection.
    queue.write (-1, 5, true);
    EXPECT_FALSE (queue.take().has_value());
    queue.write (2, -1, false);
    EXPECT_FALSE (queue.take().has_value());

    // Numbers outside the A6's range travel unchanged for the reader to judge.
    queue.write (3, 300, false);
    EXPECT_EQ (queue.take()->program, 300);
}

TEST (QueuedHardwareSelection, ReaderNeverMixesTwoSelections)
{
    // Every selection written pairs its bank with one program and flag; a reader that took
    // the fields one by one would sooner or later see one selection's bank with another's
    // program.
    QueuedHardwareSelection queue;
    // The flag reading holds the writer back until the reader is about to poll, so the two really
    // overlap. The flag done tells the reader that no more writes will come.
    std::atomic<bool> done { false }, reading { false };
    std::atomic<int> mixed { 0 }, taken { 0 };

    std::thread writer ([&]
    {
        while (! reading.load())
            std::this_thread::yield();

        // Writing goes on until the reader has taken a good many, however the threads are scheduled.
        for (int i = 0; i < 200000 || taken.load() < 1000; ++i)
        {
            // The bank determines the other two fields: bank 2 goes with program 53 and true, bank
            // 4 with 103 and false. Bank 2 together with program 28 could come only from two
            // different writes.
            const auto bank = i % 5;
            queue.write (bank, bank * 25 + 3, bank <= 2);
        }

        done = true;
    });

    reading = true;

    // done is looked at before the mailbox: once it is true nothing more is written, so an empty
    // mailbox then means that the last selection has been taken too.
    while (! done.load() || queue.peek().has_value())
    {
        if (const auto entry = queue.take())
        {
            // The writer waits for this count as well: it stops after 200000 writes at the
            // earliest, and not before 1000 entries were taken.
            ++taken;

            if (entry->program != entry->bank * 25 + 3 || entry->refreshEditor != (entry->bank <= 2))
                ++mixed;
        }
    }

    writer.join();
    EXPECT_GT (taken.load(), 1);
    EXPECT_EQ (mixed.load(), 0);
}

//==============================================================================================
TEST (SelectionEcho, WindowTakeAndExpiry)
{
    // The time is passed into each call as a plain number, so the edges of the window can be
    // tested without waiting.
    SelectionEcho echo;
    EXPECT_FALSE (echo.isActive (0));
    EXPECT_FALSE (echo.clearIfExpired (0)) << "nothing pending";

    // Bank 1, program 10, and a deadline of 1000. The window is open while the time is below the
    // deadline, so 999 is inside and 1000 is not.
    echo.arm (1, 10, 1000);
    EXPECT_TRUE (echo.isActive (999));
    EXPECT_FALSE (echo.isActive (1000)) << "the deadline itself is outside the window";

    // A Bank Select for the expected bank keeps the window; another bank ends it.
    EXPECT_FALSE (echo.clearIfActiveWithOtherBank (1, 500));
    EXPECT_TRUE (echo.isActive (500));
    EXPECT_TRUE (echo.clearIfActiveWithOtherBank (2, 500));
    EXPECT_FALSE (echo.snapshot().pending);
    EXPECT_EQ (echo.snapshot().bank, -1);

    echo.arm (0, 5, 1000);
    // At the deadline takeIfActive returns nothing but does not tidy up either: the record stays
    // pending until clearIfExpired removes it. isActive is therefore not the same question as
    // pending.
    EXPECT_FALSE (echo.takeIfActive (1000).has_value()) << "expired: nothing to take";
    EXPECT_TRUE (echo.snapshot().pending) << "and nothing taken";
    EXPECT_FALSE (echo.clearIfActiveWithOtherBank (3, 1000)) << "expired windows end only by expiry";

    EXPECT_FALSE (echo.clearIfExpired (999)) << "still active";
    EXPECT_TRUE (echo.clearIfExpired (1000));
    // Clearing resets all four fields, so no old bank or program can be read from a record that is
    // no longer pending.
    const auto cleared = echo.snapshot();
    EXPECT_FALSE (cleared.pending);
    EXPECT_EQ (cleared.bank, -1);
    EXPECT_EQ (cleared.program, -1);
    EXPECT_EQ (cleared.deadline, 0);

    echo.arm (3, 7, 8000);
    const auto taken = echo.takeIfActive (10);
    ASSERT_TRUE (taken.has_value());
    EXPECT_EQ (taken->bank, 3);
    EXPECT_EQ (taken->program, 7);
    EXPECT_FALSE (echo.isActive (10)) << "taking ends the window";
}

TEST (ActivationRefreshEcho, MatchesBothProgramChangesUntilTheReturn)
{
    struct Case
    {
        const char* name;
        int bank, program;
        juce::int64 now;
        ActivationRefreshEcho::Match expected;
        // Read from the deadline after the test: zero means that the record is gone.
        bool recordLeft;
    };

    using M = ActivationRefreshEcho::Match;
    // With the record armed for bank 0, program 4 is the brief selection and 5 the return.
    // Matching 4 keeps the record, because the return is still to come; matching 5 ends it. A
    // number that fits neither changes nothing, and at 4500 the record is dropped before any
    // match.
    const Case cases[] {
        { "the brief selection", 0, 4, 100, M::other, true },
        { "the return closes the record", 0, 5, 100, M::target, false },
        { "another program", 0, 6, 100, M::none, true },
        { "same programs in another bank", 1, 4, 100, M::none, true },
        { "at the deadline the record ends", 0, 4, 4500, M::none, false },
    };

    for (const auto& c : cases)
    {
        ActivationRefreshEcho echo;
        echo.arm (0, 4, 5, 4500);
        // test may close the record, so the snapshot has to be taken after it, and each case needs
        // an echo of its own.
        EXPECT_EQ (echo.test (c.bank, c.program, c.now), c.expected) << c.name;
        EXPECT_EQ (echo.snapshot().deadline != 0, c.recordLeft) << c.name;
    }

    ActivationRefreshEcho none;
    EXPECT_EQ (none.test (-1, -1, 0), ActivationRefreshEcho::Match::none) << "no record, no match, even for -1";
}

//==============================================================================================
TEST (LoadedTransferRules, RebuildForAnotherSlot)
{
    const auto image = neutralProgramImage ("Glass Pad");
    // Starts with text in it, so the check below proves that a successful rebuild clears the
    // message of an earlier failure.
    juce::String error = "left over";

    // A stored dump of another slot and an edit-buffer dump both become the stored dump of the
    // target slot, byte for byte as the independent packer frames it.
    for (const auto& source : { storedProgramDump (image, 2, 77), editBufferDump (image) })
    {
        const auto rebuilt = LoadedTransfers::rebuildStoredProgramDump (block (source), 0, 5, error);
        EXPECT_TRUE (error.isEmpty());
        EXPECT_EQ (bytesOf (rebuilt), storedProgramDump (image, 0, 5));
        EXPECT_EQ (rebuilt.getSize(), 2350u);
    }

    auto notAProgram = image;
    // Damages the first byte of the image before it is packed. The frame around it stays well
    // formed, so the dump passes the layout check and fails at the later unpacking step, with a
    // message of its own.
    notAProgram[0] = 0x00;
    auto truncated = storedProgramDump (image, 0, 0);
    // Takes out the nine bytes before the last one. The message still ends properly but is 2341
    // bytes long instead of 2350, so the length gives it away.
    truncated.erase (truncated.end() - 10, truncated.end() - 1);

    struct Case
    {
        const char* name;
        Bytes dump;
        int bankByte, program;
        const char* error;
    };

    // The first three cases use an intact dump, so the target number alone causes the refusal. In
    // the others the target is valid and the dump is at fault.
    const Case cases[] {
        { "bank byte 128", storedProgramDump (image, 0, 0), 128, 0, "The selected Bank number is outside the A6 Program bank range." },
        { "negative bank byte", storedProgramDump (image, 0, 0), -1, 0, "The selected Bank number is outside the A6 Program bank range." },
        { "program 128", storedProgramDump (image, 0, 0), 0, 128, "The selected Program number is outside the A6 Program range." },
        { "truncated dump", truncated, 0, 0, "The Program SysEx dump does not match the documented A6 Program dump layout." },
        { "empty", {}, 0, 0, "The Program SysEx dump does not match the documented A6 Program dump layout." },
        { "a Mix dump", a6Frame (0x06, a6Pack (neutralMixImage())), 0, 0,
          "The Program SysEx dump does not match the documented A6 Program dump layout." },
        { "image without its A6 0A mark", storedProgramDump (notAProgram, 0, 0), 0, 0, "The Program SysEx payload could not be unpacked." },
    };

    for (const auto& c : cases)
    {
        const auto rebuilt = LoadedTransfers::rebuildStoredProgramDump (block (c.dump), c.bankByte, c.program, error);
        EXPECT_TRUE (rebuilt.isEmpty()) << c.name;
        EXPECT_EQ (error, c.error) << c.name;
    }
}

TEST (LoadedTransferRules, BankNeedsAll128ValidDumps)
{
    std::array<juce::MemoryBlock, librarySlotsPerBank> sources;

    // Each source gets a name and number of its own, so a dump that ended up in the wrong place
    // would be noticed.
    for (int program = 0; program < librarySlotsPerBank; ++program)
        sources[static_cast<size_t> (program)] = block (storedProgramDump (neutralProgramImage ("P" + juce::String (program)), 0, program));

    juce::String error;
    // The sources are dumps of bank 0 and the target is bank 2, so each one has to be rebuilt and
    // not just passed on.
    const auto dumps = LoadedTransfers::buildBankTransferDumps (sources, 2, error);
    ASSERT_EQ (dumps.size(), 128u);
    EXPECT_TRUE (error.isEmpty());

    // Looks at programs 0, 37, 74 and 111 as samples.
    for (int program = 0; program < librarySlotsPerBank; program += 37)
        EXPECT_EQ (bytesOf (dumps[static_cast<size_t> (program)]),
                   storedProgramDump (neutralProgramImage ("P" + juce::String (program)), 2, program))
            << "each dump carries the target bank and its own program";

    const juce::String refused ("The loaded Bank cannot be transferred because it does not contain 128 valid A6 Program SysEx dumps.");

    struct Case
    {
        const char* name;
        // Program numbers to damage: the missing ones become empty blocks, the broken ones get
        // bytes that are no Program dump. The message gives their counts, not the numbers.
        std::vector<int> missing, broken;
        juce::String error;
    };

    // The exact line breaks belong to the text: the missing count is set off by a blank line,
    // while the invalid count follows on the next line, also when it stands alone. A count of zero
    // is left out.
    const Case cases[] {
        { "3 missing and 1 undecodable", { 0, 64, 127 }, { 5 }, refused + "\n\nMissing Program dumps: 3\nInvalid Program dumps: 1" },
        { "only missing", { 9 }, {}, refused + "\n\nMissing Program dumps: 1" },
        { "only undecodable", {}, { 1, 2 }, refused + "\nInvalid Program dumps: 2" },
    };

    for (const auto& c : cases)
    {
        // A copy for each case, so that the damage of one does not add to the counts of the next.
        auto damaged = sources;

        for (const auto program : c.missing)
            damaged[static_cast<size_t> (program)].reset();

        for (const auto program : c.broken)
            damaged[static_cast<size_t> (program)] = block ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x00, 0xF7 });

        EXPECT_TRUE (LoadedTransfers::buildBankTransferDumps (damaged, 0, error).empty()) << c.name;
        EXPECT_EQ (error, c.error) << c.name;
    }

    EXPECT_TRUE (LoadedTransfers::buildBankTransferDumps (sources, 128, error).empty()) << "a target outside the range";
    // All sources are intact, but none can be rebuilt for bank 128. Each of the 128 dumps
    // therefore counts as invalid, and the number is a count here, not the bank.
    EXPECT_EQ (error, refused + "\nInvalid Program dumps: 128");
}

TEST (LoadedTransferRules, LabelsAndProgressSteps)
{
    // The label shows the name people see together with the byte that is sent, as the two differ:
    // byte 1 is PRESET 1, but byte 0 is USER.
    EXPECT_EQ (LoadedTransfers::bankTransferTargetLabel (0), "USER (A6 bank byte 0)");
    EXPECT_EQ (LoadedTransfers::bankTransferTargetLabel (1), "PRESET 1 (A6 bank byte 1)");
    EXPECT_EQ (LoadedTransfers::bankTransferTargetLabel (2), "PRESET 2 (A6 bank byte 2)");

    juce::StringArray steps;

    // The count starts at 1, as it is the number of dumps already sent. Progress is reported for
    // the first dump and for each multiple of 16; since 128 = 8 x 16, the last dump is reported as
    // well, which makes nine steps.
    for (int sent = 1; sent <= 128; ++sent)
        if (LoadedTransfers::isBankTransferProgressStep (sent, 128))
            steps.add (juce::String (sent));

    EXPECT_EQ (steps.joinIntoString (","), "1,16,32,48,64,80,96,112,128");
}
