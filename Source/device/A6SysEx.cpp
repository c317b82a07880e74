/*
 * Translates between A6 System Exclusive messages and the plain 8-bit images they carry. On the
 * way in, isA6SysEx checks the frame, the parsers check opcode and exact length, and
 * unpackSevenBit restores the image, which is then validated. On the way out, buildProgramDump
 * validates the image first, then packs and frames it. A refused dump comes back as an empty
 * vector or an invalid header, so callers must test for that, while buildMixEditMessage limits its
 * input instead. The functions share no state beyond the constant frame head.
 */
#include "device/A6SysEx.h"

#include "device/MixImage.h"
#include "device/ProgramImage.h"

namespace
{
constexpr juce::uint8 a6FrameHead[] = { 0xF0, 0x00, 0x00, 0x0E, 0x1D };

juce::uint8 low8 (unsigned int value) noexcept
{
    return static_cast<juce::uint8> (value & 0xFFu);
}

juce::uint8 low7 (unsigned int value) noexcept
{
    return static_cast<juce::uint8> (value & 0x7Fu);
}
} // namespace

bool isA6SysEx (const juce::uint8* bytes, int length) noexcept
{
    // Tested first so that the head comparison and the read of the last byte stay inside the
    // buffer.
    if (bytes == nullptr || length < A6SysExSizes::minimumMessageLength)
        return false;

    for (int i = 0; i < A6SysExSizes::frameHeadLength; ++i)
        if (bytes[i] != a6FrameHead[i])
            return false;

    return bytes[length - 1] == 0xF7;
}

bool isSevenBitValue (int value) noexcept
{
    return value >= 0 && value <= 127;
}

ByteVector packSevenBit (const juce::uint8* bytes, int length)
{
    ByteVector packed;

    if (bytes == nullptr || length <= 0)
        return packed;

    const auto count = static_cast<size_t> (length);
    // One extra byte per started group of 7: 2048 bytes make 293 groups, so 2048 + 293 = 2341
    // packed bytes.
    packed.reserve (count + (count + 6) / 7);

    for (size_t start = 0; start < count; start += 7)
    {
        const auto groupSize = juce::jmin<size_t> (7, count - start);
        // Zero-filled because the formulas below read one byte past a short group; for the lone
        // byte FF, b[1] is 0 and the output is 7F 01.
        unsigned int b[7] = {};

        for (size_t i = 0; i < groupSize; ++i)
            b[i] = bytes[start + i];

        // A group of c input bytes (56 bits at most) becomes c + 1 seven-bit pieces.
        packed.push_back (low7 (b[0]));
        // From here on a piece joins the high bits left over from one byte with the low bits of
        // the next, so the group's last piece holds just leftovers.
        packed.push_back (low7 ((b[1] << 1) | (b[0] >> 7)));
        if (groupSize >= 2) packed.push_back (low7 ((b[2] << 2) | (b[1] >> 6)));
        if (groupSize >= 3) packed.push_back (low7 ((b[3] << 3) | (b[2] >> 5)));
        if (groupSize >= 4) packed.push_back (low7 ((b[4] << 4) | (b[3] >> 4)));
        if (groupSize >= 5) packed.push_back (low7 ((b[5] << 5) | (b[4] >> 3)));
        if (groupSize >= 6) packed.push_back (low7 ((b[6] << 6) | (b[5] >> 2)));
        if (groupSize == 7) packed.push_back (low7 (b[6] >> 1));
    }

    return packed;
}

ByteVector unpackSevenBit (const juce::uint8* bytes, int length)
{
    ByteVector image;

    if (bytes == nullptr || length <= 0)
        return image;

    const auto count = static_cast<size_t> (length);
    const auto tail = count % 8;
    // 2341 packed bytes are 292 full groups and a tail of 5, so 292 * 7 + 4 = 2048.
    image.reserve ((count / 8) * 7 + (tail > 0 ? tail - 1 : 0));

    for (size_t start = 0; start < count; start += 8)
    {
        const auto groupSize = juce::jmin<size_t> (8, count - start);
        unsigned int p[8] = {};

        for (size_t i = 0; i < groupSize; ++i)
            p[i] = bytes[start + i];

        // A group of m packed bytes (2..8) gives m - 1 bytes; a lone last byte gives none.
        if (groupSize >= 2) image.push_back (low8 (p[0] | (p[1] << 7)));
        if (groupSize >= 3) image.push_back (low8 ((p[2] << 6) | (p[1] >> 1)));
        if (groupSize >= 4) image.push_back (low8 ((p[3] << 5) | (p[2] >> 2)));
        if (groupSize >= 5) image.push_back (low8 ((p[4] << 4) | (p[3] >> 3)));
        if (groupSize >= 6) image.push_back (low8 ((p[5] << 3) | (p[4] >> 4)));
        if (groupSize >= 7) image.push_back (low8 ((p[6] << 2) | (p[5] >> 5)));
        if (groupSize == 8) image.push_back (low8 ((p[7] << 1) | (p[6] >> 6)));
    }

    return image;
}

ProgramDumpHeader parseProgramDumpHeader (const juce::uint8* bytes, int length) noexcept
{
    ProgramDumpHeader header;

    // A bad frame leaves the opcode at -1; an unknown opcode is reported in the header, which
    // still stays invalid.
    if (! isA6SysEx (bytes, length))
        return header;

    header.opcode = bytes[5];

    // isA6SysEx guarantees at least 8 bytes, so indices 6 and 7 exist.
    if (header.opcode == static_cast<int> (A6SysExOpcode::storedProgramDump))
    {
        header.kind = "stored-program";
        header.bank = bytes[6];
        header.program = bytes[7];
        header.payloadOffset = 8;
        header.expectedLength = A6SysExSizes::storedProgramDumpLength;
    }
    else if (header.opcode == static_cast<int> (A6SysExOpcode::programEditBufferDump))
    {
        header.kind = "program-edit-buffer";
        header.editBufferNumber = bytes[6];
        header.payloadOffset = 7;
        header.expectedLength = A6SysExSizes::editBufferDumpLength;
    }
    else
    {
        return header;
    }

    header.packedLength = A6SysExSizes::packedProgramLength;
    // Leaves out the closing F7: 2350 - 8 - 1 and 2349 - 7 - 1 both give the 2341 packed bytes.
    header.payloadLength = length - header.payloadOffset - 1;
    // The other fields are filled in even when the length is wrong, so callers must look at valid
    // before using the payload offset.
    header.valid = length == header.expectedLength
                   && header.payloadLength == header.packedLength
                   && (header.opcode != static_cast<int> (A6SysExOpcode::programEditBufferDump)
                       || header.editBufferNumber == A6SysExSizes::programEditBufferNumber);
    return header;
}

ByteVector unpackProgramDump (const juce::uint8* bytes, int length)
{
    const auto header = parseProgramDumpHeader (bytes, length);

    if (! header.valid)
        return {};

    auto image = unpackSevenBit (bytes + header.payloadOffset, header.payloadLength);

    if (! isValidProgramImage (image))
        return {};

    return image;
}

ByteVector buildProgramDump (const ByteVector& image, int opcode, int second, int third)
{
    if (! isValidProgramImage (image) || ! isSevenBitValue (opcode) || ! isSevenBitValue (second) || third > 127)
        return {};

    const auto packed = packSevenBit (image.data(), static_cast<int> (image.size()));

    if (static_cast<int> (packed.size()) != A6SysExSizes::packedProgramLength)
        return {};

    ByteVector message;
    message.reserve (static_cast<size_t> (A6SysExSizes::storedProgramDumpLength));
    message.insert (message.end(), std::begin (a6FrameHead), std::end (a6FrameHead));
    message.push_back (static_cast<juce::uint8> (opcode));
    message.push_back (static_cast<juce::uint8> (second));

    if (third >= 0)
        message.push_back (static_cast<juce::uint8> (third));

    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);

    // A stored dump needs its program number; every other opcode has none.
    const auto expected = opcode == static_cast<int> (A6SysExOpcode::storedProgramDump)
                              ? A6SysExSizes::storedProgramDumpLength
                              : A6SysExSizes::editBufferDumpLength;

    // A stored dump without a third byte comes to 2349 bytes and another opcode with one comes to
    // 2350; both miss their expected size and are refused.
    if (static_cast<int> (message.size()) != expected)
        return {};

    return message;
}

ByteVector buildStoredProgramDump (const ByteVector& image, int bank, int program)
{
    // A negative program is read as no third byte, so the size check in buildProgramDump turns it
    // away.
    return buildProgramDump (image, static_cast<int> (A6SysExOpcode::storedProgramDump), bank, program);
}

ByteVector buildEditBufferDump (const ByteVector& image, int bufferNumber)
{
    return buildProgramDump (image, static_cast<int> (A6SysExOpcode::programEditBufferDump), bufferNumber, -1);
}

ByteVector parseMixDump (const juce::uint8* bytes, int length)
{
    if (! isA6SysEx (bytes, length)
        || length != A6SysExSizes::mixDumpLength
        || bytes[5] != static_cast<juce::uint8> (A6SysExOpcode::mixEditBufferDump)
        || bytes[6] != 0x00)
        return {};

    // The payload runs from byte 7 to just before F7: 1179 - 7 - 1 = 1171 packed bytes, which
    // unpack to 1024.
    auto image = unpackSevenBit (bytes + 7, A6SysExSizes::packedMixLength);

    if (! isValidMixImage (image))
        return {};

    return image;
}

//==============================================================================================
int limitMixEditValue (int value) noexcept
{
    return juce::jlimit (-65536, 65535, value);
}

ByteVector buildMixEditMessage (int channel, int parameter, int value)
{
    const auto limitedChannel = juce::jlimit (0, 15, channel);
    const auto limited = limitMixEditValue (value);
    // Adding 2^17 turns a negative value into its 17-bit two's complement form: -1 becomes 131071,
    // which splits into 7, 7F and 7F hex.
    const auto bits = static_cast<unsigned int> (limited < 0 ? limited + 131072 : limited);

    // Channel 15 with all three top value bits set gives 15 * 8 + 7 = 127, so the shared byte
    // stays a valid data byte.
    return { 0xF0, 0x00, 0x00, 0x0E, 0x1D, static_cast<juce::uint8> (A6SysExOpcode::midiEdit), 0x01,
             static_cast<juce::uint8> (parameter & 0x7F),
             static_cast<juce::uint8> (limitedChannel * 8 + static_cast<int> ((bits >> 14) & 0x07)),
             static_cast<juce::uint8> ((bits >> 7) & 0x7F),
             static_cast<juce::uint8> (bits & 0x7F),
             0xF7 };
}
