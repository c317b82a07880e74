// libFuzzer target: every parser of received SysEx bytes on one input.
#include "device/A6SysEx.h"
#include "device/MixImage.h"
#include "device/ProgramImage.h"
#include "library/ExtractProgramDump.h"
#include "midi/A6SysExResponses.h"

#include <cstdlib>

namespace
{
// Aborting turns a broken expectation into a crash, which libFuzzer reports together with the
// input that caused it.
void check (bool condition)
{
    if (! condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size > 1u << 20)
        return 0;

    // The size limit above keeps this cast from overflowing.
    const auto length = static_cast<int> (size);
    // An empty input reaches the parsers as a null pointer with length 0, whatever pointer
    // libFuzzer passed.
    const auto* bytes = size > 0 ? data : nullptr;

    isA6SysEx (bytes, length);

    const auto packed = packSevenBit (bytes, length);
    // Packing adds one byte for each started group of seven: 8 bytes give 8 + 14 / 7 = 10.
    check (packed.size() == size + (size + 6) / 7);
    const auto unpacked = unpackSevenBit (packed.data(), static_cast<int> (packed.size()));
    check (unpacked == ByteVector (data, data + size));
    // Arbitrary bytes need not be packed data, so this result has no expected value to compare.
    unpackSevenBit (bytes, length);

    const auto header = parseProgramDumpHeader (bytes, length);
    check (! header.valid || header.expectedLength == length);

    const auto image = unpackProgramDump (bytes, length);
    // An empty image means the dump was refused; any other must pass the validator.
    check (image.empty() || isValidProgramImage (image));

    if (! image.empty())
    {
        // The edit goes into a copy, which is then rebuilt into a dump using the received bytes.
        auto edited = image;
        setProgramNameInImage (edited, "Fuzzed");
        buildEditedDumpFromReceived (bytes, length, edited);
    }

    const auto mix = parseMixDump (bytes, length);
    MixChannelRecord record;
    // All 16 channels are read whatever the parse above returned.
    for (int channel = 0; channel < 16; ++channel)
        readMixChannel (mix, channel, record);

    const ByteVector input (data, data + size);
    programNameFromImage (input);
    // A 10-byte input gives -1, 0, 8, 9, 10 and 2047: both sides of each end, and a fixed far
    // offset. An empty one also gives -2.
    for (const auto offset : { -1, 0, length - 2, length - 1, length, 2047 })
    {
        readWord (input, offset);
        readSevenBitPair (input, offset);
    }

    const juce::MemoryBlock block (data, size);
    extractProgramDumpMessage (block, 3);

    // The Global dump: every field it reads is in its range or -1, and its log text is made.
    const auto global = readGlobalDump (bytes, length);
    check (global.mixChannel == -1 || (global.mixChannel >= 1 && global.mixChannel <= 16));
    check (global.programChannel == -1 || (global.programChannel >= 1 && global.programChannel <= 16));
    check (global.bankSelectType >= -1 && global.bankSelectType <= 2);
    check (global.lastProgram >= -1 && global.lastProgram <= 127 && global.lastProgramBank >= -1 && global.lastProgramBank <= 127);

    for (const auto asserted : { false, true })
    {
        globalSelectionApplies (global, asserted);
        describeGlobalDump (global, length, 1, 16, 0, asserted);
    }

    describeUnclassifiedSysExText (bytes, length, true, 3);
    return 0;
}
