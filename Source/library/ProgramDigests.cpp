/*
 * Fingerprints a Program dump at four depths: the raw message, its packed payload, the unpacked
 * image, and that image with the name blanked. Each stage needs the one before, so a dump that
 * fails partway keeps the hashes made so far and leaves the others empty.
 */
#include "library/ProgramDigests.h"

#include "device/A6SysEx.h"

#include <juce_cryptography/juce_cryptography.h>

namespace
{
constexpr size_t nameOffset = 2;
constexpr size_t nameLength = 16;
constexpr int sha256HexLength = 64;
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

    // Longer messages are no Program dump; the header parser takes an int length.
    if (length > static_cast<size_t> (A6SysExSizes::storedProgramDumpLength))
        return hashes;

    const auto header = parseProgramDumpHeader (dump, static_cast<int> (length));

    if (! header.valid)
        return hashes;

    hashes.packedPayloadSha256 = sha256HexOfBytes (dump + header.payloadOffset, static_cast<size_t> (header.payloadLength));

    auto image = unpackProgramDump (dump, static_cast<int> (length));

    if (image.empty())
        return hashes;

    hashes.programPayloadSha256 = sha256HexOfBytes (image.data(), image.size());

    // Overwrites bytes 2 to 17 with spaces, so dumps that differ only in their name share this
    // hash. It changes the image in place and so must follow the hash of the unchanged image.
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

    // The prefix has to go first: "sha256:" contains the hex characters a, 2, 5 and 6, which would
    // turn 64 digits into 68 and fail the length test.
    if (digits.containsChar (':'))
        digits = digits.fromLastOccurrenceOf (":", false, false);

    digits = digits.retainCharacters ("0123456789abcdef");
    return digits.length() == sha256HexLength ? digits : juce::String();
}
