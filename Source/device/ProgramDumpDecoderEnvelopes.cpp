/*
 * Decodes the three envelope blocks of a Program image into parameter values, curve bytes and one
 * shared text report. A single ProgramDumpSection serves all three passes of decodeEnvelope; each
 * pass adds a block's base to fixed field offsets and puts the block's prefix before the parameter
 * names. finishInto runs once, after the last envelope, to hand over the report.
 */
#include "device/ProgramDumpConversions.h"
#include "device/ProgramDumpDecoderSections.h"
#include "device/ProgramDumpSection.h"

#include <array>

namespace
{
// Where a block starts in the image, and the text put before its parameter names.
struct EnvelopeBlock
{
    int base;
    const char* prefix;
};

// The three envelope blocks of the Program image, 88 bytes apart.
constexpr std::array<EnvelopeBlock, 3> envelopeBlocks { {
    { 1272, "env1." }, { 1360, "env2." }, { 1448, "env3." }
} };

// envelopeIndex must be 0..2, as it indexes both the block table and the record's curves
// unchecked. The highest offset read is base + 72, inside the 88 bytes of a block.
void decodeEnvelope (ProgramDumpSection& section, int envelopeIndex)
{
    const auto base = envelopeBlocks[static_cast<size_t> (envelopeIndex)].base;
    const juce::String prefix (envelopeBlocks[static_cast<size_t> (envelopeIndex)].prefix);
    const auto id = [&prefix] (const char* field) { return prefix + field; };

    const auto flagsOffset = base + 52;     // polarity, loop type, sustain pedal, trigger enable
    const auto triggerOffset = base + 53;   // trigger polarities and the trigger slot selector
    const auto flags = section.byte (flagsOffset);
    const auto triggerByte = section.byte (triggerOffset);
    // Bit 3 of the trigger byte selects the slot, and the slot then decides where the source,
    // level and polarity are read. For envelope 1, slot 1 means source byte 1335, level word 1310
    // and a polarity shift of 4.
    const auto slot = (triggerByte >> 3) & 1;   // which of the two trigger slots is in use

    section.nativeWord (id ("delaytime"), base + 0);
    section.nativeWord (id ("attacktime"), base + 2);
    section.nativeWord (id ("decay1time"), base + 4);
    section.nativeWord (id ("decay2time"), base + 6);
    section.unsignedWord (id ("decay2level"), base + 8);
    section.unsignedWord (id ("sustainlevel"), base + 10);
    section.nativeWord (id ("release1time"), base + 12);
    section.unsignedWord (id ("release2level"), base + 14);
    section.nativeWord (id ("release2time"), base + 16);
    section.nativeWord (id ("smoothtime"), base + 18);
    section.unsignedWord (id ("attacklevel"), base + 20);
    section.signedPercent (id ("offsetlevel"), base + 34);
    section.signedPercent (id ("keytrack"), base + 40);
    section.signedPercent (id ("leveltrack"), base + 42);
    section.signedPercent (id ("velocitymod"), base + 48);
    section.signedPercent (id ("releasemod"), base + 50);
    section.scaledByte (id ("shape"), base + 55, 9);

    const auto polarity = flagToRaw ((flags & 0x08) != 0);
    // Values worked out in this function are passed on twice, to addValue and to item, followed by
    // a note of the bits or code they came from. Both calls must get the same number.
    section.addValue (id ("polarity"), polarity);
    section.item (id ("polarity"), polarity) << "(bit offset " << flagsOffset << ":3)";

    const auto sourceOffset = base + 62 + slot;
    const auto sourceCode = section.byte (sourceOffset);
    const auto triggerSource = triggerSourceCodeToRaw (sourceCode);
    section.addValue (id ("triggersource"), triggerSource);
    section.item (id ("triggersource"), triggerSource) << "(code " << sourceCode << " offset " << sourceOffset << ")";

    section.signedLevel (id ("triggerlevel"), base + 36 + 2 * slot);
    // Each slot has its own three polarity bits on either side of the selector in bit 3: bits 0-2
    // for slot 0, bits 4-6 for slot 1.
    section.bits (id ("triggerpolarity"), triggerOffset, 4 * slot, 3);

    // The selector itself is a parameter too: slot 0 becomes raw 0, slot 1 raw 4095.
    const auto trigSelect = slot * 4095;
    section.addValue (id ("trigselect"), trigSelect);
    section.item (id ("trigselect"), trigSelect) << "(retrigger bit offset " << triggerOffset << ":3)";

    // This byte is shared: the trigger mode takes bits 0-3 here, and reset takes bits 4-5 further
    // down.
    section.bits (id ("triggermode"), base + 61, 0, 4);

    const auto triggerEnable = flagToRaw ((flags & 0x80) != 0);
    section.addValue (id ("triggerenable"), triggerEnable);
    section.item (id ("triggerenable"), triggerEnable) << "(bit offset " << flagsOffset << ":7)";

    section.scaledByte (id ("retriggerstage"), base + 64, 6);

    const auto loopOffset = base + 65;
    const auto loopByte = section.byte (loopOffset);
    // One byte holds both loop points. 0x21 means end code 1, raw 3265, and start code 2, raw
    // 2723.
    const auto loopEndCode = loopByte & 0x0F;
    const auto loopStartCode = loopByte >> 4;
    const auto loopEnd = envelopeLoopEndToRaw (loopEndCode);
    section.addValue (id ("loopend"), loopEnd);
    section.item (id ("loopend"), loopEnd) << "(code " << loopEndCode << " byte offset " << loopOffset << ":0-3)";
    const auto loopStart = envelopeLoopStartToRaw (loopStartCode);
    section.addValue (id ("loopstart"), loopStart);
    section.item (id ("loopstart"), loopStart) << "(code " << loopStartCode << " byte offset " << loopOffset << ":4-7)";

    section.nativeByte (id ("loopcount"), base + 54);

    // The flags byte also carries polarity in bit 3, the pedal in bit 6 and trigger enable in bit
    // 7, so the two loop bits have to be cut out. Flags of 0x90 give code 1, raw 1368, with
    // trigger enable set.
    const auto loopTypeCode = extractBits (flags, 4, 2);
    const auto loopType = envelopeLoopTypeToRaw (loopTypeCode);
    section.addValue (id ("looptype"), loopType);
    section.item (id ("looptype"), loopType) << "(code " << loopTypeCode << " bit offset " << flagsOffset << ":4-5)";

    section.unsignedWord (id ("smoothslope"), base + 46);
    section.bits (id ("reset"), base + 61, 4, 2);

    const auto sustainPedal = flagToRaw ((flags & 0x40) != 0);
    section.addValue (id ("sustainpedal"), sustainPedal);
    section.item (id ("sustainpedal"), sustainPedal) << "(bit offset " << flagsOffset << ":6)";

    section.nativeByte (id ("keybase"), base + 72);

    // The attack curve shares its byte with the shape field: that is how the A6 stores it.
    auto& curves = section.record.envelopeCurves[static_cast<size_t> (envelopeIndex)];
    // The order is that of envelopeCurves, not of the bytes: smooth comes first although its byte,
    // base + 60, is the last. The 0 fills the unused slot, which is why the report below skips
    // index 4.
    curves = { section.byte (base + 60), section.byte (base + 55), section.byte (base + 56),
               section.byte (base + 57), 0, section.byte (base + 58), section.byte (base + 59) };
    section.record.hasEnvelopeCurves = true;

    section.report() << " " << prefix << "curves={smooth " << curves[0] << " attack " << curves[1]
                     << " decay1 " << curves[2] << " decay2 " << curves[3] << " release1 " << curves[5]
                     << " release2 " << curves[6] << "}";
}
} // namespace

// The number of blocks must not exceed the three rows of envelopeCurves, since each pass writes
// the row of its own index.
void decodeEnvelopeSection (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);

    for (int envelope = 0; envelope < static_cast<int> (envelopeBlocks.size()); ++envelope)
        decodeEnvelope (section, envelope);

    section.finishInto (record.envelopeReport);
}
