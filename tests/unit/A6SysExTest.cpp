// The SysEx codec against the device's wire form and against the simulated A6's
// independent bit-stream packing.
#include <gtest/gtest.h>

#include "device/A6SysEx.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Reads space-separated hex pairs into bytes. An empty text gives an empty vector, which the frame
// test uses as its zero-length message.
Bytes fromHex (const juce::String& hex)
{
    Bytes bytes;
    // Doubled spaces produce empty tokens. Without the check each of them would read as 0 and put
    // a stray 00 into the bytes.
    for (const auto& token : juce::StringArray::fromTokens (hex, " ", {}))
        if (token.isNotEmpty())
            bytes.push_back (static_cast<juce::uint8> (token.getHexValue32()));
    return bytes;
}

// These wrappers pass a vector's own pointer and size, so a test cannot pair data with the wrong
// length. Tests of null pointers and odd lengths call the codec directly instead.
ByteVector pack (const Bytes& bytes)   { return packSevenBit (bytes.data(), static_cast<int> (bytes.size())); }
ByteVector unpack (const Bytes& bytes) { return unpackSevenBit (bytes.data(), static_cast<int> (bytes.size())); }

ProgramDumpHeader parse (const Bytes& bytes) { return parseProgramDumpHeader (bytes.data(), static_cast<int> (bytes.size())); }

// The limit is exclusive: the default 256 gives values 0 to 255, and 128 gives 0 to 127, the range
// of MIDI data bytes.
Bytes randomBytes (juce::Random& random, size_t length, int limit = 256)
{
    Bytes bytes (length);
    for (auto& byte : bytes)
        byte = static_cast<juce::uint8> (random.nextInt (limit));
    return bytes;
}

/** A Program image with random contents behind the A6 0A signature. */
Bytes randomProgramImage (juce::Random& random)
{
    // 2048 bytes is the one image length that buildProgramDump accepts in the cases below; 2047
    // and 2049 are refused.
    auto image = randomBytes (random, 2048);
    // The signature overwrites two random bytes. Without it the image would be refused both when a
    // dump is built and when one is unpacked.
    image[0] = 0xA6;
    image[1] = 0x0A;
    return image;
}
} // namespace

//==================================================================================================
TEST (A6SysExPacking, SmallCases)
{
    struct Case { const char* input; const char* packed; };
    // The bytes form one bit stream, lowest bit first, cut into groups of seven. For A6 0A the
    // stream is 0x0AA6: its low seven bits are 26, the next seven are 15 and the last two are 00.
    // Seven bytes fill eight packed bytes exactly, while an eighth byte needs two more, because 64
    // bits take ten groups.
    const Case cases[] = {
        { "FF",                      "7F 01" },
        { "00",                      "00 00" },
        { "80",                      "00 01" },
        { "01 02",                   "01 04 00" },
        { "A6 0A",                   "26 15 00" },
        { "FF FF FF FF FF FF FF",    "7F 7F 7F 7F 7F 7F 7F 7F" },
        { "00 00 00 00 00 00 80",    "00 00 00 00 00 00 00 40" },
        { "01 02 04 08 10 20 40",    "01 04 10 40 00 02 08 20" },
        { "FF FF FF FF FF FF FF FF", "7F 7F 7F 7F 7F 7F 7F 7F 7F 01" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.input);
        EXPECT_EQ (hexBytes (pack (fromHex (c.input))), c.packed);
        // Unpacking drops the bits left over after the last whole byte. Three packed bytes hold 21
        // bits, which give two bytes and five spare bits, so the input comes back without an extra
        // byte.
        EXPECT_EQ (hexBytes (unpack (fromHex (c.packed))), c.input);
    }
}

TEST (A6SysExPacking, LengthsAndRefusals)
{
    // Packing rounds up: 2048 bytes are 16384 bits, which need 2341 groups of seven. 1024 bytes
    // are 8192 bits and need 1171.
    EXPECT_EQ (pack (Bytes (2048, 0x55)).size(), 2341u);
    EXPECT_EQ (pack (Bytes (1024, 0x55)).size(), 1171u);
    // Unpacking rounds down: 2341 groups hold 16387 bits, so 2048 whole bytes and three spare
    // bits.
    EXPECT_EQ (unpack (Bytes (2341, 0x55)).size(), 2048u);
    EXPECT_EQ (unpack (Bytes (1171, 0x55)).size(), 1024u);

    // A lone last byte of a group carries no whole byte.
    EXPECT_EQ (unpack (Bytes (1, 0x7F)).size(), 0u);
    // Nine packed bytes hold 63 bits, one short of an eighth byte; the tenth completes it.
    EXPECT_EQ (unpack (Bytes (9, 0)).size(), 7u);
    EXPECT_EQ (unpack (Bytes (10, 0)).size(), 8u);

    const juce::uint8 data[] = { 1, 2, 3 };
    // A null pointer with a positive length, and a zero or negative length with real data, give an
    // empty result in both directions.
    EXPECT_TRUE (packSevenBit (nullptr, 3).empty());
    EXPECT_TRUE (packSevenBit (data, 0).empty());
    EXPECT_TRUE (packSevenBit (data, -1).empty());
    EXPECT_TRUE (unpackSevenBit (nullptr, 3).empty());
    EXPECT_TRUE (unpackSevenBit (data, 0).empty());
    EXPECT_TRUE (unpackSevenBit (data, -5).empty());
}

TEST (A6SysExPacking, AgreesWithTheIndependentPackingBothWays)
{
    // A fixed seed repeats the same images on each run, so a failure can be reproduced.
    juce::Random random (20240611);

    // Lengths 1 to 64 meet each remainder of a division by seven several times, and so each
    // possible fill of the last group. 1024 and 2048 are the sizes of the Mix and Program images.
    std::vector<size_t> lengths;
    for (size_t length = 1; length <= 64; ++length)
        lengths.push_back (length);
    lengths.push_back (1024);
    lengths.push_back (2048);

    for (const auto length : lengths)
    {
        SCOPED_TRACE (juce::String ("length ") + juce::String (static_cast<int> (length)));

        for (int round = 0; round < 8; ++round)
        {
            const auto image = randomBytes (random, length);
            const auto packed = pack (image);

            // Each direction is compared with the other implementation, not only with its own
            // inverse. A wrong bit order used by both pack and unpack would cancel out in a round
            // trip and show up only here.
            EXPECT_EQ (packed, a6Pack (image));
            EXPECT_EQ (unpack (packed), image);
            EXPECT_EQ (a6Unpack (packed), image);
            EXPECT_EQ (unpack (a6Pack (image)), image);

            // Inside a SysEx message a byte of 0x80 or more would be a status byte, so packed data
            // must keep its top bit clear. ASSERT leaves the test at the first such byte instead
            // of reporting thousands.
            for (const auto byte : packed)
                ASSERT_LT (byte, 0x80);

            // Any run of MIDI data bytes unpacks as the bit-stream reading says.
            const auto sevenBit = randomBytes (random, length, 128);
            // Such a run need not be the packing of anything: its spare last bits can be set,
            // which pack leaves at zero. Both readers must still agree on the whole bytes.
            EXPECT_EQ (unpack (sevenBit), a6Unpack (sevenBit));
        }
    }
}

//==================================================================================================
TEST (A6SysExFrame, RecognisesOnlyTheA6Frame)
{
    struct Case { const char* bytes; bool a6; };
    // The first row is the shortest accepted message, eight bytes: F0, the bytes 00 00 0E 1D, two
    // more and F7. Most refused rows change a single byte of it, so each fixed position is shown
    // to count by itself.
    const Case cases[] = {
        { "F0 00 00 0E 1D 03 10 F7",    true },
        { "F0 00 00 0E 1D 7F 7F 7F F7", true },   // the opcode is not looked at
        { "F0 00 00 0E 1D 03 F7",       false },  // 7 bytes
        { "F1 00 00 0E 1D 03 10 F7",    false },
        { "F0 01 00 0E 1D 03 10 F7",    false },
        { "F0 00 01 0E 1D 03 10 F7",    false },
        { "F0 00 00 0F 1D 03 10 F7",    false },
        { "F0 00 00 0E 1E 03 10 F7",    false },
        { "F0 00 00 0E 1D 03 10 F6",    false },
        { "",                           false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bytes);
        const auto bytes = fromHex (c.bytes);
        EXPECT_EQ (isA6SysEx (bytes.data(), static_cast<int> (bytes.size())), c.a6);
    }

    // The length alone would pass the eight-byte minimum, so the null pointer has to be refused
    // for itself.
    EXPECT_FALSE (isA6SysEx (nullptr, 8));
    EXPECT_TRUE (isSevenBitValue (0));
    EXPECT_TRUE (isSevenBitValue (127));
    EXPECT_FALSE (isSevenBitValue (128));
    EXPECT_FALSE (isSevenBitValue (-1));
}

//==================================================================================================
TEST (A6SysExProgramDump, ParsesHeadersOfEveryForm)
{
    const auto image = neutralProgramImage ("Header");
    // A stored dump has eight leading bytes (F0 00 00 0E 1D, opcode, bank, program), 2341 packed
    // bytes and F7: 2350 in all. An edit buffer dump has one number in place of bank and program,
    // hence 2349.
    const auto stored = storedProgramDump (image, 1, 5);
    const auto edit = editBufferDump (image);

    // The lambdas take the dump by value, so each case alters its own copy and the shared dumps
    // stay intact for the next rows.
    const auto withByte = [] (Bytes bytes, size_t index, juce::uint8 value) { bytes[index] = value; return bytes; };
    // Index 10 lies inside the packed payload. Removing or inserting a byte there leaves the
    // header and the closing F7 in place, so only the length is wrong.
    const auto shortened = [] (Bytes bytes) { bytes.erase (bytes.begin() + 10); return bytes; };
    const auto lengthened = [] (Bytes bytes) { bytes.insert (bytes.begin() + 10, 0x00); return bytes; };

    struct Case
    {
        const char* name;
        Bytes bytes;
        bool valid;
        // A value of -1 stands for a field that the dump does not supply, such as the bank of an
        // edit buffer dump. payloadLength is the exception, since it is a computed count and can
        // come out as -1.
        int opcode, bank, program, editBuffer, payloadOffset, payloadLength, expectedLength, packedLength;
        const char* kind;
    };

    // An invalid header still reports what could be read. With a wrong frame even the opcode stays
    // -1; an unknown opcode is reported without a layout; a known opcode with a wrong length keeps
    // its fields. payloadLength follows the actual size: 2349 - 8 - 1 = 2340. In the eight-byte
    // dump the closing F7 is also read as the program, and the payload length becomes 8 - 8 - 1 =
    // -1.
    const Case cases[] = {
        { "stored",                       stored,                       true,  0, 1, 5, -1, 8, 2341, 2350, 2341, "stored-program" },
        { "stored of 2349 bytes",         shortened (stored),           false, 0, 1, 5, -1, 8, 2340, 2350, 2341, "stored-program" },
        { "stored of 2351 bytes",         lengthened (stored),          false, 0, 1, 5, -1, 8, 2342, 2350, 2341, "stored-program" },
        { "edit buffer",                  edit,                         true,  2, -1, -1, 16, 7, 2341, 2349, 2341, "program-edit-buffer" },
        { "edit buffer number 11 hex",    withByte (edit, 6, 0x11),     false, 2, -1, -1, 17, 7, 2341, 2349, 2341, "program-edit-buffer" },
        { "edit buffer number 0",         withByte (edit, 6, 0x00),     false, 2, -1, -1, 0, 7, 2341, 2349, 2341, "program-edit-buffer" },
        { "edit buffer of 2350 bytes",    lengthened (edit),            false, 2, -1, -1, 16, 7, 2342, 2349, 2341, "program-edit-buffer" },
        { "edit buffer of 2348 bytes",    shortened (edit),             false, 2, -1, -1, 16, 7, 2340, 2349, 2341, "program-edit-buffer" },
        { "unknown opcode 06",            withByte (stored, 5, 0x06),   false, 6, -1, -1, -1, -1, 0, 0, 0, "" },
        { "unknown opcode 01",            withByte (stored, 5, 0x01),   false, 1, -1, -1, -1, -1, 0, 0, 0, "" },
        { "manufacturer byte 1 wrong",    withByte (stored, 1, 0x01),   false, -1, -1, -1, -1, -1, 0, 0, 0, "" },
        { "manufacturer byte 3 wrong",    withByte (stored, 3, 0x0F),   false, -1, -1, -1, -1, -1, 0, 0, 0, "" },
        { "product byte wrong",           withByte (stored, 4, 0x1C),   false, -1, -1, -1, -1, -1, 0, 0, 0, "" },
        { "no closing F7",                withByte (stored, 2349, 0x00), false, -1, -1, -1, -1, -1, 0, 0, 0, "" },
        { "seven bytes",                  fromHex ("F0 00 00 0E 1D 00 F7"), false, -1, -1, -1, -1, -1, 0, 0, 0, "" },
        { "eight-byte stored dump",       fromHex ("F0 00 00 0E 1D 00 03 F7"), false, 0, 3, 0xF7, -1, 8, -1, 2350, 2341, "stored-program" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto header = parse (c.bytes);
        EXPECT_EQ (header.valid, c.valid);
        EXPECT_EQ (header.opcode, c.opcode);
        EXPECT_EQ (header.bank, c.bank);
        EXPECT_EQ (header.program, c.program);
        EXPECT_EQ (header.editBufferNumber, c.editBuffer);
        EXPECT_EQ (header.payloadOffset, c.payloadOffset);
        EXPECT_EQ (header.payloadLength, c.payloadLength);
        EXPECT_EQ (header.expectedLength, c.expectedLength);
        EXPECT_EQ (header.packedLength, c.packedLength);
        // The unpacked size is reported as 2048 in all these cases, even where no frame was
        // recognised.
        EXPECT_EQ (header.unpackedLength, 2048);
        EXPECT_STREQ (header.kind, c.kind);

        // The intact dumps hold an image with the right signature, so here the header's validity
        // alone decides whether anything is unpacked.
        const auto unpacked = unpackProgramDump (c.bytes.data(), static_cast<int> (c.bytes.size()));
        EXPECT_EQ (unpacked.empty(), ! c.valid);
    }

    EXPECT_FALSE (parseProgramDumpHeader (nullptr, 2350).valid);
}

TEST (A6SysExProgramDump, UnpacksOnlyProgramImages)
{
    juce::Random random (7);
    const auto image = randomProgramImage (random);

    EXPECT_EQ (unpackProgramDump (storedProgramDump (image, 2, 127).data(), 2350), image);
    EXPECT_EQ (unpackProgramDump (editBufferDump (image).data(), 2349), image);

    // A valid header around an image without the A6 0A signature.
    auto foreign = image;
    foreign[0] = 0xB6;
    // The header check covers frame, numbers and length but not the image. The signature is seen
    // only after unpacking, so a dump can parse as valid and still unpack to nothing.
    const auto foreignDump = storedProgramDump (foreign, 0, 0);
    EXPECT_TRUE (parse (foreignDump).valid);
    EXPECT_TRUE (unpackProgramDump (foreignDump.data(), 2350).empty());
}

TEST (A6SysExProgramDump, BuildsOnlyWellFormedDumps)
{
    const auto image = neutralProgramImage ("Builder");
    // This changes the second signature byte, while the unpacking test changes the first; both
    // bytes matter.
    auto wrongSignature = image;
    wrongSignature[1] = 0x0B;

    // A length of 0 means that the builder refused and returned an empty dump.
    struct Case { const char* name; Bytes image; int opcode, second, third; size_t length; };
    // A third value of -1 means that there is no third byte, which makes the dump one byte
    // shorter. Opcode 00 needs that byte and opcode 02 refuses it. Opcode, second and third value
    // must each fit in seven bits, so 127 passes and 128 does not. Opcode 05 is built although the
    // parser knows only 00 and 02.
    const Case cases[] = {
        { "stored 0/0",                   image, 0x00, 0, 0, 2350 },
        { "stored 127/127",               image, 0x00, 127, 127, 2350 },
        { "stored program 128",           image, 0x00, 0, 128, 0 },
        { "stored bank 128",              image, 0x00, 128, 0, 0 },
        { "stored bank -1",               image, 0x00, -1, 0, 0 },
        { "stored without program",       image, 0x00, 0, -1, 0 },
        { "edit buffer",                  image, 0x02, 0x10, -1, 2349 },
        { "edit buffer with third byte",  image, 0x02, 0x10, 0, 0 },
        { "other opcode, two bytes",      image, 0x05, 0x01, -1, 2349 },
        { "opcode 128",                   image, 0x80, 0, -1, 0 },
        { "opcode -1",                    image, -1, 0, -1, 0 },
        { "image without signature",      wrongSignature, 0x00, 0, 0, 0 },
        { "image of 2047 bytes",          Bytes (image.begin(), image.end() - 1), 0x00, 0, 0, 0 },
        { "image of 2049 bytes",          [&image] { auto b = image; b.push_back (0); return b; }(), 0x00, 0, 0, 0 },
        { "empty image",                  Bytes(), 0x00, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (buildProgramDump (c.image, c.opcode, c.second, c.third).size(), c.length);
    }

    // The two shorthand builders keep the same seven-bit limits as buildProgramDump.
    EXPECT_TRUE (buildStoredProgramDump (image, 0, 128).empty());
    EXPECT_EQ (buildStoredProgramDump (image, 0, 127).size(), 2350u);
    EXPECT_TRUE (buildEditBufferDump (image, 128).empty());
}

TEST (A6SysExProgramDump, BuildsTheDeviceBytesAndParsesThemBack)
{
    juce::Random random (99);

    for (int round = 0; round < 20; ++round)
    {
        const auto image = randomProgramImage (random);
        // nextInt (128) yields 0 to 127, the whole range that one data byte can carry.
        const auto bank = random.nextInt (128);
        const auto program = random.nextInt (128);

        const auto stored = buildStoredProgramDump (image, bank, program);
        // The expected dump comes from the simulated device, so a mistake made alike by this
        // builder and its parser would not go unnoticed.
        EXPECT_EQ (stored, storedProgramDump (image, bank, program));

        const auto storedHeader = parse (stored);
        EXPECT_TRUE (storedHeader.valid);
        EXPECT_EQ (storedHeader.bank, bank);
        EXPECT_EQ (storedHeader.program, program);
        EXPECT_EQ (unpackProgramDump (stored.data(), static_cast<int> (stored.size())), image);

        const auto edit = buildEditBufferDump (image, 0x10);
        EXPECT_EQ (edit, editBufferDump (image));
        EXPECT_TRUE (parse (edit).valid);
        EXPECT_EQ (unpackProgramDump (edit.data(), static_cast<int> (edit.size())), image);

        // Another buffer number builds, but is not a dump the program accepts.
        const auto otherBuffer = buildEditBufferDump (image, 0x11);
        EXPECT_EQ (otherBuffer.size(), 2349u);
        EXPECT_FALSE (parse (otherBuffer).valid);
    }

    // The expected header is spelled out here, so it depends on neither the simulation nor the
    // parser: after the frame bytes come opcode 00, bank 02 and program 07.
    const auto head = buildStoredProgramDump (neutralProgramImage ("X"), 2, 7);
    EXPECT_EQ (hexBytes (Bytes (head.begin(), head.begin() + 8)), "F0 00 00 0E 1D 00 02 07");
    EXPECT_EQ (head.back(), 0xF7);
}

//==================================================================================================
TEST (A6SysExMixDump, AcceptsOnlyTheMixEditBufferDump)
{
    auto mix = neutralMixImage();
    // Two altered bytes set the image apart from the neutral one, so the comparison below shows
    // that the contents really come through.
    mix[2] = 'M';
    mix[500] = 0xFF;

    // The Mix data starts with one 00 byte ahead of the packed image. The total is 6 bytes up to
    // the opcode, 1 for this byte, 1171 packed and 1 for F7, which makes 1179.
    Bytes data { 0x00 };
    const auto packed = a6Pack (mix);
    data.insert (data.end(), packed.begin(), packed.end());
    const auto dump = a6Frame (0x06, data);
    // The changes below address bytes by index, with 1178 as the closing F7, so the test stops
    // here if the length differs.
    ASSERT_EQ (dump.size(), 1179u);

    const auto parseMix = [] (const Bytes& bytes) { return parseMixDump (bytes.data(), static_cast<int> (bytes.size())); };
    EXPECT_EQ (parseMix (dump), mix);

    const auto withByte = [&dump] (size_t index, juce::uint8 value) { auto b = dump; b[index] = value; return b; };
    // One byte is changed at a time: the 00 ahead of the image, the opcode, a manufacturer byte
    // and the closing F7. Each alone is enough for a refusal.
    EXPECT_TRUE (parseMix (withByte (6, 0x01)).empty());
    EXPECT_TRUE (parseMix (withByte (5, 0x07)).empty());
    EXPECT_TRUE (parseMix (withByte (3, 0x0F)).empty());
    EXPECT_TRUE (parseMix (withByte (1178, 0x00)).empty());

    auto shorter = dump;
    // Index 20 is inside the packed image, so the frame stays intact and only the length is off by
    // one.
    shorter.erase (shorter.begin() + 20);
    EXPECT_TRUE (parseMix (shorter).empty());
    auto longer = dump;
    longer.insert (longer.begin() + 20, 0x00);
    EXPECT_TRUE (parseMix (longer).empty());

    // A well-framed dump of a Program image is not a Mix.
    auto programImage = neutralProgramImage ("P");
    // Cut to the size of a Mix, the image gives a frame of the right length, so only its contents
    // can lead to the refusal.
    programImage.resize (1024);
    Bytes programData { 0x00 };
    const auto programPacked = a6Pack (programImage);
    programData.insert (programData.end(), programPacked.begin(), programPacked.end());
    EXPECT_TRUE (parseMix (a6Frame (0x06, programData)).empty());

    EXPECT_TRUE (parseMixDump (nullptr, 1179).empty());
}

TEST (A6SysEx, MixEditMessages)
{
    struct Case
    {
        int channel, parameter, value;
        const char* bytes;
    };

    // Byte 8 holds the channel shifted left by three plus the top three bits of the 17-bit value;
    // the next two bytes hold seven bits each. Channel 3 with value 100 gives 18 00 64. The limit
    // 65535 becomes 03 7F 7F and -65536 becomes 04 00 00. Channel 20 is limited to 15, which gives
    // 78, while parameter 130 wraps to 02.
    const Case cases[] {
        { 3, 7, 100, "F0 00 00 0E 1D 0E 01 07 18 00 64 F7" },       // KBD HIGH of Mix channel 4
        { 0, 8, -1, "F0 00 00 0E 1D 0E 01 08 07 7F 7F F7" },        // 17-bit two's complement
        { 0, 8, 70000, "F0 00 00 0E 1D 0E 01 08 03 7F 7F F7" },     // limited to 65535
        { 0, 8, -70000, "F0 00 00 0E 1D 0E 01 08 04 00 00 F7" },    // limited to -65536
        { 20, 30, 1, "F0 00 00 0E 1D 0E 01 1E 78 00 01 F7" },       // channel limited to 15
        { 9, 30, 1, "F0 00 00 0E 1D 0E 01 1E 48 00 01 F7" },
        { 0, 130, 0, "F0 00 00 0E 1D 0E 01 02 00 00 00 F7" },       // parameter's low 7 bits
    };

    for (const auto& c : cases)
    {
        const auto message = buildMixEditMessage (c.channel, c.parameter, c.value);
        // toHexString writes lower-case digits separated by spaces, hence the change to upper case
        // before the comparison.
        EXPECT_EQ (juce::String::toHexString (message.data(), static_cast<int> (message.size())).toUpperCase(), c.bytes)
            << c.channel << " " << c.parameter << " " << c.value;
    }
}
