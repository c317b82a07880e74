// The simulated A6's packing is the reference the product's codec is tested against,
// so it is checked here against the device's documented worked examples; its answers are
// read back with the product's parsers.
#include <gtest/gtest.h>

#include "device/A6SysEx.h"
#include "midi/A6SysExResponses.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"

#include <algorithm>

using namespace orvane::test;

TEST (SimulatedA6Codec, PacksTheDocumentedExamples)
{
    // Each packed byte carries seven data bits, lowest first. A single FF gives its lower seven
    // bits as 7F and its top bit as 01, so a last group that is not full still takes a byte of its
    // own.
    EXPECT_EQ (hexBytes (a6Pack ({ 0xFF })), "7F 01");
    EXPECT_EQ (hexBytes (a6Pack (Bytes (7, 0xFF))), "7F 7F 7F 7F 7F 7F 7F 7F");
    EXPECT_EQ (a6Unpack (Bytes (8, 0x7F)), Bytes (7, 0xFF));
    // The packed size is the bit count divided by seven, rounded up: 2048 bytes are 16384 bits and
    // need 2341 packed bytes, 1024 bytes are 8192 bits and need 1171.
    EXPECT_EQ (a6Pack (Bytes (2048, 0)).size(), 2341u);
    EXPECT_EQ (a6Pack (Bytes (1024, 0)).size(), 1171u);
    // Unpacking rounds down and drops the bits that do not fill a byte: 9 packed bytes carry 63
    // bits and give 7 bytes, 10 carry 70 bits and give 8.
    EXPECT_EQ (a6Unpack (Bytes (9, 0)).size(), 7u);
    EXPECT_EQ (a6Unpack (Bytes (10, 0)).size(), 8u);
}

TEST (SimulatedA6Codec, DumpsHaveTheDeviceLengths)
{
    const auto image = neutralProgramImage ("Test");
    // Both dumps carry the same 2341 packed bytes; the framing adds nine bytes to the stored form
    // and eight to the edit buffer form.
    EXPECT_EQ (storedProgramDump (image, 0, 5).size(), 2350u);
    EXPECT_EQ (editBufferDump (image).size(), 2349u);

    // The fixed seed gives the same image on each run, so a failed round trip can be repeated.
    juce::Random random (42);
    Bytes randomImage (2048);
    for (auto& byte : randomImage)
        byte = static_cast<juce::uint8> (random.nextInt (256));
    EXPECT_EQ (a6Unpack (a6Pack (randomImage)), randomImage);
}

// The simulated A6's answers, read back with the product's parsers.
namespace
{
// Collects what the simulated A6 sends. The sender captures this object by address, so it must
// stay in place and outlive the SimulatedA6 that calls it; the tests declare it first for that
// reason.
struct Answers
{
    std::vector<Bytes> received;

    SimulatedA6::Sender sender()
    {
        return [this] (const juce::MidiMessage& message)
        {
            // The bytes are copied because the message is only borrowed for the call. For SysEx
            // they include the leading F0 and the closing F7.
            received.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
        };
    }
};

juce::MidiMessage request (std::initializer_list<juce::uint8> bytes)
{
    const Bytes data (bytes);
    return toMidi (data);
}
} // namespace

TEST (SimulatedA6Answers, RequestsAreAnsweredWithFramedPackedDumps)
{
    Answers answers;
    SimulatedA6 a6 (answers.sender());
    a6.setMidiChannels (5, 6);
    a6.setBankSelectType (1);
    a6.setLastSelection (2, 100, 1, 3);

    a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 }));
    a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 }));
    a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 }));
    a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x01, 0xF7 }));
    a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x03, 0xF7 }));   // no such Program bank
    // Five requests give three answers: 0x0D only sets the mode, and the bank request for bank 3
    // is ignored. The check is fatal because the lines below index the answers.
    ASSERT_EQ (answers.received.size(), 3u);
    EXPECT_EQ (a6.mode(), 1);

    const auto& global = answers.received[0];
    const auto fields = readGlobalDump (global.data(), static_cast<int> (global.size()));
    EXPECT_TRUE (isA6MessageOfOpcode (global.data(), static_cast<int> (global.size()), A6SysExOpcode::globalDump, 8));
    EXPECT_EQ (fields.unpackedLength, static_cast<int> (GlobalData::length));
    EXPECT_EQ (fields.programChannel, 5);
    EXPECT_EQ (fields.mixChannel, 6);
    EXPECT_EQ (fields.bankSelectType, 1);
    EXPECT_EQ (fields.lastProgramBank, 2);
    EXPECT_EQ (fields.lastProgram, 100);
    EXPECT_EQ (fields.lastMixBank, 1);
    EXPECT_EQ (fields.lastMix, 3);

    const auto& edit = answers.received[1];
    // Compared with the live edit buffer, so this has to run before the Program Change further
    // down replaces its contents.
    EXPECT_EQ (unpackProgramDump (edit.data(), static_cast<int> (edit.size())), a6.editBuffer);

    const auto& mix = answers.received[2];
    // 1171 packed bytes for a 1024-byte mix, plus eight of framing.
    EXPECT_EQ (mix.size(), 1179u);
    EXPECT_EQ (parseMixDump (mix.data(), static_cast<int> (mix.size())), a6.currentMix);

    // Program Change on its Program channel loads the slot the Bank Select named (type 1: CC 0).
    a6.receive (juce::MidiMessage::controllerEvent (5, 0, 1));
    a6.receive (juce::MidiMessage::programChange (5, 9));
    EXPECT_EQ (a6.editBuffer, a6.programBanks[1][9]);
    // Channel 4 is not the Program channel set above, so the buffer must still hold slot 9.
    a6.receive (juce::MidiMessage::programChange (4, 10));
    EXPECT_EQ (a6.editBuffer, a6.programBanks[1][9]);
}

TEST (SimulatedA6Answers, BankOrderRepeatsAndBrokenDumps)
{
    struct Case
    {
        bool outOfOrder;
        int repeats;
        // The 128 programs of the bank plus the repeats: 30 repeated dumps make 158.
        size_t expectedCount;
    };

    for (const auto& c : { Case { false, 0, 128 }, Case { true, 0, 128 }, Case { false, 30, 158 } })
    {
        Answers answers;
        SimulatedA6 a6 (answers.sender());
        a6.bankOutOfOrder = c.outOfOrder;
        a6.repeatedBankDumps = c.repeats;
        a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x02, 0xF7 }));
        ASSERT_EQ (answers.received.size(), c.expectedCount);

        std::vector<int> seen (128, 0);
        bool inOrder = true;

        for (size_t i = 0; i < answers.received.size(); ++i)
        {
            const auto& dump = answers.received[i];
            const auto header = parseProgramDumpHeader (dump.data(), static_cast<int> (dump.size()));
            // Fatal, because the program number from this header is used as an index below.
            ASSERT_TRUE (header.valid);
            EXPECT_EQ (header.bank, 2);
            EXPECT_EQ (unpackProgramDump (dump.data(), static_cast<int> (dump.size())), a6.programBanks[2][static_cast<size_t> (header.program)]);
            ++seen[static_cast<size_t> (header.program)];
            // Order means that the n-th answer is program n. With repeats this cannot hold, as
            // answers from index 128 on have no program number to match.
            inOrder = inOrder && header.program == static_cast<int> (i);
        }

        // Counts the programs that never arrived. Repeats may raise an entry above one, but no
        // entry may stay at zero.
        EXPECT_EQ (std::count (seen.begin(), seen.end(), 0), 0);
        EXPECT_EQ (inOrder, ! c.outOfOrder && c.repeats == 0);
    }

    // Broken dumps: framed, but refused by the product's parsers; one broken program of a bank.
    for (const auto how : { BrokenDump::truncated, BrokenDump::wrongImage })
    {
        Answers answers;
        SimulatedA6 a6 (answers.sender());
        a6.brokenDumps = how;
        a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 }));
        a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 }));
        ASSERT_EQ (answers.received.size(), 2u);

        for (const auto& dump : answers.received)
        {
            EXPECT_EQ (dump.front(), 0xF0);
            EXPECT_EQ (dump.back(), 0xF7);
        }

        // The parsers report a refused dump as an empty result.
        EXPECT_TRUE (unpackProgramDump (answers.received[0].data(), static_cast<int> (answers.received[0].size())).empty());
        EXPECT_TRUE (parseMixDump (answers.received[1].data(), static_cast<int> (answers.received[1].size())).empty());

        // Emptied so that the bank's answers start at index 0 and can be looked up by program
        // number.
        answers.received.clear();
        a6.brokenBankProgram = 7;
        a6.receive (request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x00, 0xF7 }));
        ASSERT_EQ (answers.received.size(), 128u);

        for (size_t program = 0; program < 128; ++program)
            EXPECT_EQ (unpackProgramDump (answers.received[program].data(), static_cast<int> (answers.received[program].size())).empty(),
                       program == 7) << program;
    }
}

TEST (SimulatedA6Answers, SilentAndHeldAnswers)
{
    Answers answers;
    SimulatedA6 a6 (answers.sender());
    const auto global = request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 });
    const auto edit = request ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 });

    a6.silent = true;
    a6.receive (global);
    // The request made while silent is dropped, not queued: the held count below is 2, from the
    // two later requests alone.
    EXPECT_TRUE (answers.received.empty());

    a6.silent = false;
    a6.holdAnswers = true;
    a6.receive (global);
    a6.receive (edit);
    EXPECT_TRUE (answers.received.empty());
    EXPECT_EQ (a6.heldAnswerCount(), 2u);

    a6.releaseHeldAnswers (true);
    ASSERT_EQ (answers.received.size(), 2u);
    // Byte 5 is the opcode, after F0 and four ID bytes. Passing true releases these two in
    // reverse: the edit buffer dump comes first although the global dump was requested first.
    EXPECT_EQ (answers.received[0][5], 0x02);
    EXPECT_EQ (answers.received[1][5], 0x08);
    EXPECT_EQ (a6.heldAnswerCount(), 0u);
}
