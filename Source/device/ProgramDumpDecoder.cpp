/*
 * Checks and unpacks a Program dump, then lets one function per section fill the same record from
 * the image. The record is reset before the first check and gains its first value only after the
 * last one, so a failed call leaves it empty.
 */
#include "device/ProgramDumpDecoder.h"

#include "device/A6SysEx.h"
#include "device/ProgramDumpDecoderSections.h"

namespace
{
constexpr int minimumDumpLength = 10;

// Every list gets room for a whole Program up front, so a decode on the MIDI input thread
// allocates each list once.
constexpr size_t parameterValueCapacity = 256;
constexpr size_t interfaceValueCapacity = 64;
constexpr size_t modRouteCapacity = 3;
} // namespace

// The false marks a raw control value; addDisplayValue below stores true in the same list, so
// readers must check the flag before using the number.
void DecodedProgram::addValue (const juce::String& parameterId, int value)
{
    parameterValues.push_back ({ parameterId, false, value });
}

void DecodedProgram::addDisplayValue (const juce::String& parameterId, int value)
{
    parameterValues.push_back ({ parameterId, true, value });
}

bool decodeProgramDump (const juce::uint8* bytes, int length, DecodedProgram& result)
{
    result = DecodedProgram {};

    // The order matters: the null and length tests must pass before the first and last bytes are
    // read.
    if (bytes == nullptr || length < minimumDumpLength || bytes[0] != 0xF0 || bytes[length - 1] != 0xF7)
        return false;

    const auto image = unpackProgramDump (bytes, length);

    if (image.size() != static_cast<size_t> (A6SysExSizes::programImageLength))
        return false;

    result.parameterValues.reserve (parameterValueCapacity);
    result.interfaceValues.reserve (interfaceValueCapacity);
    result.modRoutes.reserve (modRouteCapacity);

    // The oscillator 1 pitch words are kept twice, as plain fields and as display values.
    result.osc1Semitone = readSignedWord (image, 958);
    result.osc1Cents = readSignedWord (image, 960);
    result.osc1Fine = readSignedWord (image, 962);
    result.addDisplayValue ("osc1.semitone", result.osc1Semitone);
    result.addDisplayValue ("osc1.cents", result.osc1Cents);
    result.addDisplayValue ("osc1.fine", result.osc1Fine);

    decodeOscillatorSection (image, result);
    decodeOsc2Section (image, result);
    decodePerformanceSection (image, result);
    decodeFilterSection (image, result);
    decodeEnvelopeSection (image, result);
    decodeLfoSection (image, result);
    decodeVoiceSection (image, result);
    return true;
}
