// Random, truncated and mutated messages thrown at every parser of received bytes. Each
// input lies in a heap buffer of exactly its length, so a read past its end is caught by
// AddressSanitizer (build with -DORVANE_SANITIZE=address).
#include <gtest/gtest.h>

#include "device/A6SysEx.h"
#include "device/MixImage.h"
#include "device/ProgramImage.h"
#include "device/ProgramSysexCache.h"
#include "library/ExtractProgramDump.h"
#include "support/SimulatedA6.h"

#include <memory>

using namespace orvane::test;

namespace
{
/** Feeds one input to every parser and checks what each promises about its result. */
void feedEveryParser (const Bytes& input)
{
    const auto length = static_cast<int> (input.size());
    const auto exact = std::make_unique<juce::uint8[]> (input.size());
    std::copy (input.begin(), input.end(), exact.get());
    // An empty input is passed as a null pointer with length 0, so every parser below that takes a
    // pointer must cope with that pair too.
    const auto* bytes = input.empty() ? nullptr : exact.get();

    const auto framed = isA6SysEx (bytes, length);
    if (framed)
    {
        ASSERT_TRUE (length >= 8 && bytes[0] == 0xF0 && bytes[length - 1] == 0xF7);
    }

    const auto packed = packSevenBit (bytes, length);
    // Each group of seven bytes, the last one possibly shorter, gains one byte: 10 bytes give 10 +
    // 16 / 7 = 12.
    ASSERT_EQ (packed.size(), input.size() + (input.size() + 6) / 7);
    for (const auto byte : packed)
        ASSERT_LT (byte, 0x80);

    const auto unpacked = unpackSevenBit (bytes, length);
    // The reverse count: each full group of eight gives seven, and a shorter rest loses its first
    // byte. 12 bytes give 7 + 3 = 10, and a single byte left over gives nothing.
    ASSERT_EQ (unpacked.size(), input.size() / 8 * 7 + (input.size() % 8 > 0 ? input.size() % 8 - 1 : 0));

    const auto header = parseProgramDumpHeader (bytes, length);
    if (header.valid)
    {
        ASSERT_TRUE (framed);
        ASSERT_EQ (length, header.expectedLength);
        // Offset plus length is the index of the closing F7, and the 1 counts that byte. A valid
        // header therefore leaves no byte of the message unaccounted for.
        ASSERT_EQ (header.payloadOffset + header.payloadLength + 1, length);
    }
    if (! framed)
    {
        // The opposite isn't promised: a framed message may carry an opcode and still have no
        // valid header.
        ASSERT_EQ (header.opcode, -1);
    }

    const auto image = unpackProgramDump (bytes, length);
    // An empty image is the answer for anything that can't be unpacked. Whatever isn't empty must
    // come from a valid header and be a valid image itself.
    ASSERT_TRUE (image.empty() || (header.valid && isValidProgramImage (image)));

    if (! image.empty())
    {
        // The way of an edited Program: the unpacked image is renamed, then built into a new dump
        // that takes its header from the received bytes.
        auto edited = image;
        setProgramNameInImage (edited, "Fuzzed");
        const auto rebuilt = buildEditedDumpFromReceived (bytes, length, edited);

        // A header byte of 80 hex or more (possible in a file, never on the wire) is
        // accepted when parsing but never written into a new dump.
        const auto numbersAreSevenBit = header.bank < 128 && header.program < 128 && header.editBufferNumber < 128;
        ASSERT_EQ (rebuilt.size(), numbersAreSevenBit ? static_cast<size_t> (header.expectedLength) : 0u);
    }
    else
    {
        // A valid image isn't enough: without a received dump that unpacks, no new dump may be
        // built.
        ASSERT_TRUE (buildEditedDumpFromReceived (bytes, length, neutralProgramImage ("X")).empty());
    }

    const auto mix = parseMixDump (bytes, length);
    ASSERT_TRUE (mix.empty() || isValidMixImage (mix));
    MixChannelRecord record;
    // The answer depends on the mix alone: all 16 channels can be read from a valid mix and none
    // from an empty one.
    for (int channel = 0; channel < 16; ++channel)
        ASSERT_EQ (readMixChannel (mix, channel, record), ! mix.empty());

    // The image readers take vectors of any size.
    programNameFromImage (input);
    mixNameFromImage (input);
    // Offsets on both sides of each end. At length - 1 a two-byte read has only one byte left, and
    // for a short input 2046 and 2047 lie far outside. The results are ignored, as only the memory
    // access matters here.
    for (const auto offset : { -1, 0, 1, length - 2, length - 1, length, 2046, 2047 })
    {
        readWord (input, offset);
        readSignedWord (input, offset);
        readSevenBitPair (input, offset);
    }
    // Comparing an input with itself finds no difference, so a yes is allowed only when the input
    // is a valid image.
    ASSERT_FALSE (differsOnlyInEditableBits (input, input) && ! isValidProgramImage (input));

    const juce::MemoryBlock block (input.data(), input.size());
    for (const auto& span : findSysExMessages (block))
    {
        // Checked first, because the two lines below index the input with this span.
        ASSERT_LE (span.offset + span.length, input.size());
        ASSERT_EQ (input[span.offset], 0xF0);
        ASSERT_EQ (input[span.offset + span.length - 1], 0xF7);
    }
    const auto dump = extractProgramDumpMessage (block, 3);
    ASSERT_LE (dump.getSize(), input.size());
    programNameFromDump (block);
}

// Draws from the caller's generator, so each call continues its sequence and a fixed seed repeats
// the whole run. Bytes of 80 hex and more are included.
Bytes randomBytes (juce::Random& random, size_t length)
{
    Bytes bytes (length);
    for (auto& byte : bytes)
        byte = static_cast<juce::uint8> (random.nextInt (256));
    return bytes;
}

// The leading zero byte is put in front of the packed image and isn't packed with it.
Bytes mixDump (const Bytes& image)
{
    Bytes data { 0x00 };
    const auto packed = a6Pack (image);
    data.insert (data.end(), packed.begin(), packed.end());
    return a6Frame (0x06, data);
}

// The starting messages for cutting and mutating. The seed is fixed, so both tests get the same
// bytes on each call.
std::vector<Bytes> validMessages()
{
    juce::Random random (1);
    auto image = neutralProgramImage ("Seed");
    // The first 18 bytes stay as the neutral image has them; everything after them is random.
    for (size_t i = 18; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8> (random.nextInt (256));

    return { storedProgramDump (image, 1, 3), editBufferDump (image), mixDump (neutralMixImage()),
             a6Frame (0x03, { 0x10 }), a6Frame (0x08, randomBytes (random, 40)) };
}
} // namespace

TEST (A6SysExFuzz, RandomMessages)
{
    juce::Random random (0xA6);
    const Bytes head { 0xF0, 0x00, 0x00, 0x0E, 0x1D };

    for (int round = 0; round < 3000; ++round)
    {
        // Every tenth round may reach 2399 bytes, the others 79. A length of 0 can occur in
        // either.
        auto input = randomBytes (random, static_cast<size_t> (random.nextInt (round % 10 == 0 ? 2400 : 80)));

        // Most inputs get the A6 frame, so the parsers look further than the first byte.
        if (input.size() >= 6 && random.nextInt (4) != 0)
        {
            // The order matters for an input of exactly 6 bytes: index 5 is then also the last
            // byte, and the closing F7 replaces the opcode just written.
            std::copy (head.begin(), head.end(), input.begin());
            input[5] = static_cast<juce::uint8> (random.nextInt (16));
            input.back() = 0xF7;
        }

        feedEveryParser (input);
        // A failed ASSERT in the helper returns only from the helper, so the loop has to ask for
        // it and stop here.
        if (HasFatalFailure())
            FAIL() << "input of " << input.size() << " bytes";
    }
}

TEST (A6SysExFuzz, TruncatedMessages)
{
    for (const auto& message : validMessages())
    {
        // Runs from the empty piece up to and including the whole message.
        for (size_t length = 0; length <= message.size(); ++length)
        {
            Bytes cut (message.begin(), message.begin() + static_cast<std::ptrdiff_t> (length));
            feedEveryParser (cut);

            // The same piece, closed as if it were complete.
            if (! cut.empty())
            {
                // With F0 in front and F7 at the end, the piece can't be turned down by its first
                // or last byte, so the length checks are put to work. The whole message already
                // ends this way and is simply fed twice.
                cut.back() = 0xF7;
                feedEveryParser (cut);
            }

            if (HasFatalFailure())
                FAIL() << "message of " << message.size() << " bytes cut to " << length;
        }
    }
}

TEST (A6SysExFuzz, MutatedMessages)
{
    juce::Random random (0x1D);

    for (const auto& message : validMessages())
    {
        for (int round = 0; round < 400; ++round)
        {
            auto mutated = message;
            // One to four changes on a fresh copy, so mutations don't add up from round to round.
            for (int change = random.nextInt (4) + 1; change > 0; --change)
            {
                // Keep most mutations inside the frame and header, where the parsers decide.
                const auto size = static_cast<int> (mutated.size());
                // About half the draws are limited to the first 10 bytes; jmin keeps the index
                // inside a message shorter than that.
                const auto index = static_cast<size_t> (random.nextInt (random.nextBool() ? juce::jmin (10, size) : size));
                mutated[index] = static_cast<juce::uint8> (random.nextInt (256));
            }

            feedEveryParser (mutated);
            if (HasFatalFailure())
                FAIL() << "mutation round " << round;
        }
    }
}

TEST (A6SysExFuzz, RandomDocumentText)
{
    juce::Random random (64);
    // The 64 Base64 characters, the padding sign, a line break and a space, so the text often
    // looks decodable.
    const juce::String alphabet ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n ");

    for (int round = 0; round < 500; ++round)
    {
        juce::String text;
        for (int i = random.nextInt (200); i > 0; --i)
            text << alphabet[random.nextInt (alphabet.length())];

        juce::MemoryBlock out;
        // The number runs from -1 to 128, one step beyond 0 to 127 at each end.
        const auto result = decodeProgramSysexBase64 (text, random.nextInt (130) - 1, out);
        const auto picked = result == DocumentSysexResult::programDump || result == DocumentSysexResult::programDumpAmongMore;
        // The output block holds bytes exactly when the result says that a dump was picked, and
        // stays empty for every other result.
        ASSERT_EQ (picked, ! out.isEmpty());
    }
}
