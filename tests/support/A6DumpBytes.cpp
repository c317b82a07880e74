/*
 * Builds A6 SysEx messages from plain images. The dump functions pack an image into 7-bit bytes,
 * put their address bytes in front and let a6Frame add the header and the closing F7.
 */
#include "support/A6DumpBytes.h"

#include <algorithm>

namespace orvane::test
{
Bytes a6Frame (juce::uint8 opcode, const Bytes& data)
{
    const Bytes header { 0xF0, 0x00, 0x00, 0x0E, 0x1D, opcode };
    Bytes message (header.size() + data.size() + 1);
    std::copy (header.begin(), header.end(), message.begin());
    std::copy (data.begin(), data.end(), message.begin() + static_cast<std::ptrdiff_t> (header.size()));
    message.back() = 0xF7;
    return message;
}

Bytes a6EditBufferRequest()
{
    return a6Frame (0x03, { 0x10 });
}

Bytes a6Pack (const Bytes& image)
{
    const auto bitCount = image.size() * 8;
    // Rounds up to whole 7-bit groups: 2048 bytes are 16384 bits and need 2341 packed bytes, the
    // last one filled up with zero bits.
    Bytes packed ((bitCount + 6) / 7, 0);

    // Image byte 0x81 has bits 0 and 7 set, which become bit 0 of packed bytes 0 and 1. Bit 7 of a
    // packed byte is never set, as SysEx data requires.
    for (size_t bit = 0; bit < bitCount; ++bit)
        if ((image[bit / 8] >> (bit % 8)) & 1)
            packed[bit / 7] = static_cast<juce::uint8> (packed[bit / 7] | (1 << (bit % 7)));

    return packed;
}

Bytes a6Unpack (const Bytes& packed)
{
    const auto bitCount = packed.size() * 7;
    // Rounds down to drop the padding: 2341 packed bytes hold 16387 bits, giving 2048 bytes and 3
    // spare bits.
    Bytes image (bitCount / 8, 0);

    for (size_t bit = 0; bit < image.size() * 8; ++bit)
        if ((packed[bit / 7] >> (bit % 7)) & 1)
            image[bit / 8] = static_cast<juce::uint8> (image[bit / 8] | (1 << (bit % 8)));

    return image;
}

Bytes neutralProgramImage (const juce::String& name)
{
    Bytes image (2048, 0);
    image[0] = 0xA6;
    image[1] = 0x0A;
    const auto padded = name.substring (0, 16).paddedRight (' ', 16);
    for (int i = 0; i < 16; ++i)
        image[static_cast<size_t> (2 + i)] = static_cast<juce::uint8> (padded[i]);
    return image;
}

Bytes neutralMixImage()
{
    Bytes image (1024, 0);
    image[0] = 0xB6;
    image[1] = 0x0A;
    return image;
}

Bytes storedProgramDump (const Bytes& image, int bank, int program)
{
    // Bank and program go in unpacked, so each must stay below 0x80.
    Bytes data { static_cast<juce::uint8> (bank), static_cast<juce::uint8> (program) };
    const auto packed = a6Pack (image);
    data.insert (data.end(), packed.begin(), packed.end());
    return a6Frame (0x00, data);
}

Bytes editBufferDump (const Bytes& image)
{
    Bytes data { 0x10 };
    const auto packed = a6Pack (image);
    data.insert (data.end(), packed.begin(), packed.end());
    return a6Frame (0x02, data);
}
} // namespace orvane::test
