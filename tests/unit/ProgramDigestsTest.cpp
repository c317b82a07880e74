/*
 * Checks the four digests computed for a Program dump against a separate SHA-256 and against
 * images whose differences are known. The helpers build an image, frame it as a stored or an edit
 * buffer dump, and hash the matching bytes to get each expected value. The raw digest covers the
 * whole message, the packed one its packed image, and the other two the unpacked image with and
 * without its name. Damaged dumps show which digests remain when a check fails, and the last test
 * covers the clean-up of digest text.
 */
#include <gtest/gtest.h>

#include "library/ProgramDigests.h"
#include "support/SimulatedA6.h"

#include <array>
#include <cstdint>
#include <cstring>

using namespace orvane::test;

namespace
{
/** SHA-256 written out here from FIPS 180-4, so that the product's digests are checked
    against a second implementation. */
juce::String referenceSha256 (const Bytes& message)
{
    static constexpr std::array<std::uint32_t, 64> k {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2
    };

    // The running state, carried from block to block. After the last block it is the digest.
    std::array<std::uint32_t, 8> h { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };

    auto padded = message;
    // Taken from the unpadded message and widened before the multiplication, since the padding
    // must not count towards the length.
    const auto bitLength = static_cast<std::uint64_t> (message.size()) * 8;
    padded.push_back (0x80);

    // Leaves exactly 8 bytes of the last block for the length. For abc, 3 bytes and the marker
    // make 4, and 52 zeros bring it to 56. A 56-byte message has no room left and runs on into a
    // second block.
    while (padded.size() % 64 != 56)
        padded.push_back (0);

    // The length goes in with its highest byte first, like the words read below.
    for (int shift = 56; shift >= 0; shift -= 8)
        padded.push_back (static_cast<juce::uint8> (bitLength >> shift));

    // Valid for n from 1 to 31, as a rotation by 0 would shift by the full 32 bits, which is
    // undefined.
    const auto rotr = [] (std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };

    for (size_t block = 0; block < padded.size(); block += 64)
    {
        std::array<std::uint32_t, 64> w {};

        // Each byte is widened to unsigned before the shift; as a promoted int, a high byte
        // shifted by 24 would reach the sign bit.
        for (size_t t = 0; t < 16; ++t)
            w[t] = (std::uint32_t { padded[block + 4 * t] } << 24) | (std::uint32_t { padded[block + 4 * t + 1] } << 16)
                 | (std::uint32_t { padded[block + 4 * t + 2] } << 8) | std::uint32_t { padded[block + 4 * t + 3] };

        for (size_t t = 16; t < 64; ++t)
        {
            const auto s0 = rotr (w[t - 15], 7) ^ rotr (w[t - 15], 18) ^ (w[t - 15] >> 3);
            const auto s1 = rotr (w[t - 2], 17) ^ rotr (w[t - 2], 19) ^ (w[t - 2] >> 10);
            // The sums are meant to wrap at 32 bits, which unsigned arithmetic guarantees.
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }

        // Binds to a copy, so h keeps the state from before this block until the result is added
        // to it.
        auto [a, b, c, d, e, f, g, hh] = h;

        for (size_t t = 0; t < 64; ++t)
        {
            const auto t1 = hh + (rotr (e, 6) ^ rotr (e, 11) ^ rotr (e, 25)) + ((e & f) ^ (~e & g)) + k[t] + w[t];
            const auto t2 = (rotr (a, 2) ^ rotr (a, 13) ^ rotr (a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // Runs from the last variable to the first so that each receives its neighbour's old
            // value. The new e needs the old d, and both sums were taken before anything moved.
            hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
        }

        const std::array<std::uint32_t, 8> added { a, b, c, d, e, f, g, hh };

        for (size_t i = 0; i < 8; ++i)
            h[i] += added[i];
    }

    juce::String hex;

    // The conversion drops leading zeros, so every word is padded to 8 digits. The word is
    // unsigned and stays positive when widened, so no sign digits appear.
    for (auto word : h)
        hex += juce::String::toHexString (static_cast<juce::int64> (word)).paddedLeft ('0', 8);

    return hex;
}

Bytes asciiBytes (const char* text)
{
    return Bytes (text, text + std::strlen (text));
}

/** A Program image whose bytes after the name vary, so that every bit of the packing counts. */
Bytes syntheticImage (const juce::String& name)
{
    auto image = neutralProgramImage (name);

    // The first 18 bytes, which include the name, stay as they were built. The rest depends on the
    // index alone, so two images made here differ only where their names do. Byte 18 becomes 677 &
    // 0xFF = 165.
    for (size_t i = 18; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8> ((i * 37 + 11) & 0xFF);

    return image;
}

Bytes nameNeutral (Bytes image)
{
    // The name fills bytes 2 to 17, and blanking it makes images that differ only by name equal.
    // The image is taken by value, so the caller's copy keeps its name.
    std::fill (image.begin() + 2, image.begin() + 18, juce::uint8 { 0x20 });
    return image;
}

TEST (ProgramDigests, Sha256KnownVectors)
{
    const auto abc = asciiBytes ("abc");
    const auto twoBlocks = asciiBytes ("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");

    EXPECT_EQ (sha256HexOfBytes (abc.data(), abc.size()),
               "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ (sha256HexOfBytes (twoBlocks.data(), twoBlocks.size()),
               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");

    // The reference implementation of this test agrees with the published vectors too.
    EXPECT_EQ (referenceSha256 (abc), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ (referenceSha256 ({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // No bytes give no digest, not the digest of the empty message.
    EXPECT_EQ (sha256HexOfBytes (abc.data(), 0), "");
    // A null pointer gives no digest either, even with a length that is not zero.
    EXPECT_EQ (sha256HexOfBytes (nullptr, 3), "");
}

TEST (ProgramDigests, StoredAndEditBufferDumpsOfOneImage)
{
    const auto image = syntheticImage ("Deep Abyss Bass");
    const auto stored = storedProgramDump (image, 1, 42);
    const auto editBuffer = editBufferDump (image);
    ASSERT_EQ (stored.size(), 2350u);
    ASSERT_EQ (editBuffer.size(), 2349u);

    // Expected values come from the image itself and not from a dump, so both framings have to
    // lead back to the same three digests.
    const auto expectedPayload = referenceSha256 (image);
    const auto expectedNameNeutral = referenceSha256 (nameNeutral (image));
    const auto expectedPacked = referenceSha256 (a6Pack (image));

    const auto fromStored = computeProgramHashSet (stored);
    EXPECT_EQ (fromStored.programPayloadSha256, expectedPayload);
    EXPECT_EQ (fromStored.nameNeutralPayloadSha256, expectedNameNeutral);
    EXPECT_EQ (fromStored.packedPayloadSha256, expectedPacked);
    EXPECT_EQ (fromStored.rawSysExSha256, referenceSha256 (stored));

    const auto fromEditBuffer = computeProgramHashSet (editBuffer);
    EXPECT_EQ (fromEditBuffer.programPayloadSha256, expectedPayload);
    EXPECT_EQ (fromEditBuffer.nameNeutralPayloadSha256, expectedNameNeutral);
    EXPECT_EQ (fromEditBuffer.packedPayloadSha256, expectedPacked);
    EXPECT_EQ (fromEditBuffer.rawSysExSha256, referenceSha256 (editBuffer));
    // The framing differs, and only the raw digest covers it.
    EXPECT_NE (fromEditBuffer.rawSysExSha256, fromStored.rawSysExSha256);

    // Another slot of the same Program changes only the raw digest.
    const auto elsewhere = computeProgramHashSet (storedProgramDump (image, 2, 7));
    EXPECT_EQ (elsewhere.programPayloadSha256, expectedPayload);
    EXPECT_EQ (elsewhere.packedPayloadSha256, expectedPacked);
    EXPECT_NE (elsewhere.rawSysExSha256, fromStored.rawSysExSha256);

    // A renamed Program keeps its name-neutral digest.
    const auto renamed = computeProgramHashSet (storedProgramDump (syntheticImage ("Shallow Bass"), 1, 42));
    EXPECT_NE (renamed.programPayloadSha256, expectedPayload);
    EXPECT_EQ (renamed.nameNeutralPayloadSha256, expectedNameNeutral);

    for (const auto& digest : { fromStored.programPayloadSha256, fromStored.nameNeutralPayloadSha256,
                                fromStored.packedPayloadSha256, fromStored.rawSysExSha256 })
    {
        // 256 bits make 64 hexadecimal digits, and lower case matters because digests are compared
        // as text.
        EXPECT_EQ (digest.length(), 64);
        EXPECT_TRUE (digest.containsOnly ("0123456789abcdef"));
    }
}

TEST (ProgramDigests, MessagesThatAreNoValidProgramDump)
{
    const auto image = syntheticImage ("Lead");
    const auto stored = storedProgramDump (image, 0, 0);

    auto wrongOpcode = stored;
    wrongOpcode[5] = 0x01;

    auto oneShort = stored;
    // Removes the byte before the final one, so the end marker stays in place. The result is 2349
    // bytes long, the same as an edit buffer dump, so the length has to be judged together with
    // the opcode.
    oneShort.erase (oneShort.end() - 2);

    auto otherBuffer = editBufferDump (image);
    otherBuffer[6] = 0x11;

    auto noFinalF7 = stored;
    noFinalF7.back() = 0x7F;

    auto wrongMaker = stored;
    wrongMaker[4] = 0x1E;

    // Each dump has a single change from a valid one, so every check has to reject by itself. The
    // raw digest needs no valid framing and is still given.
    for (const auto* dump : { &wrongOpcode, &oneShort, &otherBuffer, &noFinalF7, &wrongMaker })
    {
        const auto hashes = computeProgramHashSet (*dump);
        EXPECT_EQ (hashes.rawSysExSha256, referenceSha256 (*dump));
        EXPECT_EQ (hashes.packedPayloadSha256, "");
        EXPECT_EQ (hashes.programPayloadSha256, "");
        EXPECT_EQ (hashes.nameNeutralPayloadSha256, "");
    }

    // A well-framed dump whose image does not begin A6 0A has raw and packed digests only.
    auto foreignImage = image;
    // Changed before packing, so the framing and the packed data remain consistent and only the
    // check of the unpacked image can fail.
    foreignImage[0] = 0xB6;
    const auto foreign = storedProgramDump (foreignImage, 0, 0);
    const auto foreignHashes = computeProgramHashSet (foreign);
    EXPECT_EQ (foreignHashes.rawSysExSha256, referenceSha256 (foreign));
    EXPECT_EQ (foreignHashes.packedPayloadSha256, referenceSha256 (a6Pack (foreignImage)));
    EXPECT_EQ (foreignHashes.programPayloadSha256, "");
    EXPECT_EQ (foreignHashes.nameNeutralPayloadSha256, "");

    const auto empty = computeProgramHashSet (Bytes {});
    // The joined text is empty only if all four digests are.
    EXPECT_EQ (empty.rawSysExSha256 + empty.packedPayloadSha256 + empty.programPayloadSha256
                   + empty.nameNeutralPayloadSha256, "");
}

TEST (ProgramDigests, DigestTextsAreNormalised)
{
    const juce::String digest ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    struct Case { juce::String text; juce::String expected; };
    // Blanks, dashes and letter case are ignored, and only what follows the last colon counts.
    // That is why a colon at the end leaves nothing. What remains must be exactly 64 hexadecimal
    // digits, so one digit more or fewer gives no digest, and a 0x prefix is not removed.
    const Case cases[] = {
        { digest, digest },
        { "  " + digest.toUpperCase() + "\n", digest },
        { "SHA256:" + digest, digest },
        { "sha256: " + digest, digest },
        { "x:y:" + digest, digest },
        { "ba7816bf-8f01cfea-414140de-5dae2223 b00361a3 96177a9c b410ff61 f20015ad", digest },
        { "0x" + digest, "" },
        { digest.dropLastCharacters (1), "" },
        { digest + "0", "" },
        { digest + ":", "" },
        { "replace-with-64-character-sha256", "" },
        { "", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (normalizeSha256Text (c.text), c.expected) << c.text;
}
} // namespace
