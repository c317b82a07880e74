/*
 * Decodes voice level and pan, the output switches, distortion, the two engine selectors and the
 * digital effect with its parameters. Whole words go through wordValue, which pairs a conversion
 * with its report label, while packed bytes are split into bit fields here. Values are added under
 * NRPN numbers, and the report reference taken at the start is shared with the section's own
 * items, so the text follows the decoding order. An engine selector without a known engine adds no
 * value but is still reported.
 */
#include "device/ProgramDumpConversions.h"
#include "device/ProgramDumpDecoderSections.h"
#include "device/ProgramDumpSection.h"

namespace
{
constexpr int voiceLevelNrpn = 3072;
constexpr int voicePanNrpn = 3073;
constexpr int voiceOutputNrpn = 3077;
constexpr int programOutputModeNrpn = 3078;
constexpr int distortionSendNrpn = 3331;
constexpr int distortionOutputNrpn = 3332;
constexpr int distortionTypeNrpn = 3333;
// The bit order and the NRPN order differ: bits 4, 5 and 6 belong to 3336, 3334 and 3335. Deriving
// the number from the bit position would mix up the routes.
constexpr int distortionRouteNrpnBit4 = 3336;
constexpr int distortionRouteNrpnBit5 = 3334;
constexpr int distortionRouteNrpnBit6 = 3335;
constexpr int oscillatorEngineNrpn = 1793;
constexpr int filterEngineNrpn = 1794;
constexpr int digitalEffectNrpn = 3603;
constexpr int digitalSendNrpn = 3604;
constexpr int digitalPanNrpn = 3605;
constexpr int firstDigitalParameterNrpn = 3609;

constexpr int outputByteOffset = 1944;
constexpr int distortionByteOffset = 1906;
constexpr int engineByteOffset = 1907;
constexpr int digitalEffectOffset = 1908;
// The 30 parameter bytes fill offsets 1909 to 1938 and map one to one to NRPNs 3609 to 3638.
constexpr int firstDigitalParameterOffset = 1909;
constexpr int digitalParameterCount = 30;

/** An NRPN value from a word with one of the common encodings and its report item. */
void wordValue (ProgramDumpSection& section, int nrpn, const char* name, const char* encoding,
                int (*convert) (int) noexcept, int offset)
{
    // The encoding text is only a label for the report. It must be kept in step with convert by
    // hand, as nothing ties the two together.
    const auto w = section.word (offset);
    const auto value = convert (w);
    section.addInterfaceValue (nrpn, value);
    section.item (name, value) << "(" << encoding << " " << w << " offset " << offset << ")";
}
} // namespace

void decodeVoiceSection (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);
    auto& report = section.report();

    wordValue (section, voiceLevelNrpn, "voicelevel", "asic", asicWordToRaw, 660);
    wordValue (section, voicePanNrpn, "voicepan", "unsigned", unsignedWordToRaw, 950);

    const auto outputByte = section.byte (outputByteOffset);
    // One byte holds two settings: bit 4 is the voice output and bits 0 and 1 are the output mode.
    // Byte 18 (0x12) means output on and mode 2. The report prints on or off, whereas the record
    // gets the raw flag.
    const auto voiceOutputOn = (outputByte & 0x10) != 0;
    section.addInterfaceValue (voiceOutputNrpn, flagToRaw (voiceOutputOn));
    report << " voiceoutput=" << (voiceOutputOn ? "on" : "off") << "(byte " << outputByte << " offset " << outputByteOffset << ")";

    const auto outputMode = outputByte & 0x03;
    section.addInterfaceValue (programOutputModeNrpn, programOutputModeToRaw (outputMode));
    report << " programoutputmode=" << outputMode << "(byte " << outputByte << " offset " << outputByteOffset << ")";

    wordValue (section, distortionSendNrpn, "distsend", "unsigned", unsignedWordToRaw, 1896);
    wordValue (section, distortionOutputNrpn, "distoutput", "unsigned", unsignedWordToRaw, 1898);

    const auto distortionByte = section.byte (distortionByteOffset);
    // The low two bits are the type and bits 4 to 6 are three separate route switches. Byte 81
    // (0x51) gives type 1 with bits 4 and 6 on, which the report shows as route mask 5.
    const auto distortionType = distortionByte & 0x03;
    section.addInterfaceValue (distortionTypeNrpn, distortionTypeToRaw (distortionType));
    report << " disttypebits=" << distortionType << "(byte " << distortionByte << " offset " << distortionByteOffset << ")";

    section.addInterfaceValue (distortionRouteNrpnBit4, flagToRaw ((distortionByte & 0x10) != 0));
    section.addInterfaceValue (distortionRouteNrpnBit5, flagToRaw ((distortionByte & 0x20) != 0));
    section.addInterfaceValue (distortionRouteNrpnBit6, flagToRaw ((distortionByte & 0x40) != 0));
    report << " distroutemask=" << ((distortionByte >> 4) & 0x07) << "(byte " << distortionByte << " offset " << distortionByteOffset << ")";

    // Engine nibbles above 4 name no engine; the selector then keeps its value.
    const auto engineByte = section.byte (engineByteOffset);
    // Low nibble for the oscillators, high nibble for the filters: 0x31 selects oscillator engine
    // 1 and filter engine 3.
    const auto oscillatorEngine = engineByte & 0x0F;
    const auto filterEngine = engineByte >> 4;

    // A negative conversion result marks a nibble without an engine. Adding it would overwrite the
    // selector with a meaningless value, so only the report line below records it.
    if (const auto value = engineNibbleToRaw (oscillatorEngine); value >= 0)
        section.addInterfaceValue (oscillatorEngineNrpn, value);

    report << " oscengine=" << oscillatorEngine << "(nibble " << oscillatorEngine << " offset " << engineByteOffset << ")";

    if (const auto value = engineNibbleToRaw (filterEngine); value >= 0)
        section.addInterfaceValue (filterEngineNrpn, value);

    report << " filterengine=" << filterEngine << "(nibble " << filterEngine << " offset " << engineByteOffset << ")";

    const auto algorithm = section.byte (digitalEffectOffset);
    const auto algorithmValue = digitalEffectToRaw (algorithm);
    section.addInterfaceValue (digitalEffectNrpn, algorithmValue);
    // The stored algorithm number and its converted value are both printed, because the record
    // holds only the converted one.
    report << " digitaleffect=" << algorithm << "(offset " << digitalEffectOffset << " raw " << algorithmValue << ")";

    wordValue (section, digitalSendNrpn, "digitalsend", "unsigned", unsignedWordToRaw, 1900);
    wordValue (section, digitalPanNrpn, "digitalpan", "unsigned", unsignedWordToRaw, 956);

    report << " digitalparams={";

    for (int i = 0; i < digitalParameterCount; ++i)
    {
        const auto nrpn = firstDigitalParameterNrpn + i;
        const auto value = section.byte (firstDigitalParameterOffset + i);
        // Parameter bytes are passed on unconverted, together with their position from 0 to 29,
        // and the position keeps NRPN and offset in step.
        section.addDigitalEffectByte (nrpn, value, i);

        // The comma goes before every entry but the first, which gives a list such as
        // {3609:12,3610:0} without a trailing comma.
        if (i > 0)
            report << ",";

        report << nrpn << ":" << value;
    }

    report << "}";
    section.finishInto (record.voiceReport);
}
