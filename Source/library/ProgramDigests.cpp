#include "library/ProgramDigests.h"

#include <juce_cryptography/juce_cryptography.h>

namespace
{
constexpr size_t storedDumpLength = 2350;
constexpr size_t editBufferDumpLength = 2349;
constexpr size_t programImageLength = 2048;
constexpr int editBufferNumber = 0x10;
constexpr size_t nameOffset = 2;
constexpr size_t nameLength = 16;
constexpr int sha256HexLength = 64;

/** Where the packed payload of a valid Program dump starts; 0 when the dump is not one.
    (The same checks as the SysEx codec's Program dump header.) */
size_t programDumpPayloadOffset (const juce::uint8* dump, size_t length) noexcept
{
    if (length < 8 || dump[0] != 0xF0 || dump[1] != 0x00 || dump[2] != 0x00 || dump[3] != 0x0E
        || dump[4] != 0x1D || dump[length - 1] != 0xF7)
        return 0;

    if (dump[5] == 0x00 && length == storedDumpLength)
        return 8;

    if (dump[5] == 0x02 && length == editBufferDumpLength && dump[6] == editBufferNumber)
        return 7;

    return 0;
}

/** The A6's 7-in-8 unpacking: the packed bytes form one bit stream, least significant bit
    first, seven bits per byte. */
std::vector<juce::uint8> unpackSevenBit (const juce::uint8* packed, size_t length)
{
    std::vector<juce::uint8> image (length * 7 / 8, 0);

    for (size_t bit = 0; bit < image.size() * 8; ++bit)
        if (((packed[bit / 7] >> (bit % 7)) & 1) != 0)
            image[bit / 8] = static_cast<juce::uint8> (image[bit / 8] | (1 << (bit % 8)));

    return image;
}
} // namespace

juce::String sha256HexOfBytes (const void* bytes, size_t length)
{
    if (bytes == nullptr || length == 0)
        return {};

    return juce::SHA256 (bytes, length).toHexString().toLowerCase();
}

ProgramHashSet computeProgramHashSet (const juce::uint8* dump, size_t length)
{
    ProgramHashSet hashes;

    if (dump == nullptr || length == 0)
        return hashes;

    hashes.rawSysExSha256 = sha256HexOfBytes (dump, length);

    const auto payloadOffset = programDumpPayloadOffset (dump, length);

    if (payloadOffset == 0)
        return hashes;

    const auto payloadLength = length - payloadOffset - 1;
    hashes.packedPayloadSha256 = sha256HexOfBytes (dump + payloadOffset, payloadLength);

    auto image = unpackSevenBit (dump + payloadOffset, payloadLength);

    if (image.size() != programImageLength || image[0] != 0xA6 || image[1] != 0x0A)
        return hashes;

    hashes.programPayloadSha256 = sha256HexOfBytes (image.data(), image.size());

    std::fill (image.begin() + nameOffset, image.begin() + nameOffset + nameLength, juce::uint8 { 0x20 });
    hashes.nameNeutralPayloadSha256 = sha256HexOfBytes (image.data(), image.size());

    return hashes;
}

ProgramHashSet computeProgramHashSet (const std::vector<juce::uint8>& dump)
{
    return computeProgramHashSet (dump.data(), dump.size());
}

juce::String normalizeSha256Text (const juce::String& text)
{
    auto digits = text.trim().toLowerCase();

    if (digits.containsChar (':'))
        digits = digits.fromLastOccurrenceOf (":", false, false);

    digits = digits.retainCharacters ("0123456789abcdef");
    return digits.length() == sha256HexLength ? digits : juce::String();
}
