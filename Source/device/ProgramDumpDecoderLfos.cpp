/*
 * Decodes the three LFOs, their modulation routes and Sample and Hold into one shared report. A
 * table row per LFO supplies the block base and the NRPN numbers, so the same code serves all
 * three: fields inside the block are read at base plus a fixed distance, the others at the offset
 * that chartOffset gives for an NRPN. Small helpers each handle one storage form, adding the value
 * and its report item together. Modulation routes are appended to the record as each LFO finishes,
 * so their order follows the table.
 */
#include "device/ProgramDumpConversions.h"
#include "device/ProgramDumpDecoderSections.h"
#include "device/ProgramDumpSection.h"

#include <algorithm>
#include <array>

namespace
{
/** One LFO: its block in the Program image and the NRPN numbers whose chart offsets locate the
    fields that the A6 keeps outside the block. The offsets are the A6's own data layout; some
    of them fall inside other areas of the image, and they are read as they are. */
struct LfoBlock
{
    // Start of the LFO's block in the image. The three bases lie 52 bytes apart, and the furthest
    // byte read relative to a base is base + 37, so these reads stay within the LFO's own block.
    int base;
    const char* prefix;
    const char* routeName;
    // This and the numbers below are NRPNs, not offsets, and must pass through chartOffset before
    // any read. The rows are filled by position and these fields are all int, so a swapped pair
    // would still compile. From one LFO to the next, each number rises by 128.
    int enableNrpn;
    int triggerSourceNrpn;
    int triggerTypeNrpn;
    int startsOnNrpn;
    int delayNrpn;
    int syncSourceNrpn;
    int periodSizeNrpn;
};

constexpr std::array<LfoBlock, 3> lfoBlocks { {
    { 1116, "lfo1.", "LFO 1 MOD", 1035, 1028, 1030, 1031, 1041, 1048, 1049 },
    { 1168, "lfo2.", "LFO 2 MOD", 1163, 1156, 1158, 1159, 1169, 1176, 1177 },
    { 1220, "lfo3.", "LFO 3 MOD", 1291, 1284, 1286, 1287, 1297, 1304, 1305 }
} };

// Sample and Hold fields. Like the LFOs' chart fields, several of them lie in the envelope and
// LFO 2 areas of the image; these are the offsets the A6's data format gives.
constexpr int shSampleSourceOffset = 1378;
constexpr int shOffsetPairOffset = 1278;
constexpr int shOffsetFallbackOffset = 1286;
constexpr int shLevelOffset = 1280;
constexpr int shRateOffset = 1536;
// This offset and the two trigger offsets below coincide with LFO 2 block positions 8, 14 and 16
// (1168 + 8 = 1176). The same words therefore also feed lfo2.freerun, lfo2.level and lfo2.rate.
constexpr int shEnableOffset = 1176;
constexpr int shTriggerSourceOffset = 1182;
constexpr int shTriggerLevelOffset = 1184;
constexpr int shTriggerTypeNrpn = 1418;
constexpr int shSyncSourceOffset = 1208;
constexpr int shPeriodSizeNrpn = 1430;

/** A word that switches something on when it is not 0; raw 4095 or 0, with an "asic" note. */
void wordSwitch (ProgramDumpSection& section, const juce::String& id, int offset)
{
    const auto w = section.word (offset);
    const auto value = flagToRaw (w != 0);
    section.addValue (id, value);
    section.item (id, value) << "(asic " << w << " offset " << offset << ")";
}

/** Bit 1 of a flags word; raw 4095 or 0. */
void flagsWordBit1 (ProgramDumpSection& section, const juce::String& id, int offset)
{
    // The other bits of the word have no effect on the value: 6 (binary 110) is on, 5 (binary 101)
    // is off. The note prints the whole word.
    const auto w = section.word (offset);
    const auto value = flagToRaw ((w & 0x02) != 0);
    section.addValue (id, value);
    section.item (id, value) << "(flags " << w << " offset " << offset << ")";
}

/** A trigger type held as a menu number in either byte of a pair, else as a chip word. */
void menuCode (ProgramDumpSection& section, const juce::String& id, int offset)
{
    // A negative result means that the pair holds no menu number. The same offset is then read as
    // a chip word, and section.asic takes care of both the value and the report, hence the early
    // return.
    const auto menu = section.sevenBitPair (offset);

    if (menu < 0)
    {
        section.asic (id, offset);
        return;
    }

    const auto value = menuCodeToRaw (menu);
    section.addValue (id, value);
    section.item (id, value) << "(menu " << menu << " offset " << offset << ")";
}

/** A period size held as a compact step code, else as the whole word (not scaled). */
void stepCode (ProgramDumpSection& section, const juce::String& id, int offset)
{
    // A pair without a code comes back negative and is raised to 0, so step 0 is tried before the
    // word is considered. The word is used only when the conversion itself answers with a negative
    // number. For a pair result of -1 the compact note, if reached, therefore says "compact 0".
    const auto step = std::max (section.sevenBitPair (offset), 0);
    const auto stepValue = periodSizeStepToRaw (step);

    if (stepValue >= 0)
    {
        section.addValue (id, stepValue);
        section.item (id, stepValue) << "(compact " << step << " offset " << offset << ")";
        return;
    }

    const auto w = section.word (offset);
    section.addValue (id, w);
    section.item (id, w) << "(raw " << w << " offset " << offset << ")";
}

/** A word read as "unsigned" whose note shows it as a plain value. */
void unsignedValue (ProgramDumpSection& section, const juce::String& id, int offset)
{
    const auto w = section.word (offset);
    const auto value = unsignedWordToRaw (w);
    section.addValue (id, value);
    section.item (id, value) << "(value " << w << " offset " << offset << ")";
}

/** A signed level word whose note shows it as a plain value. */
void signedLevelValue (ProgramDumpSection& section, const juce::String& id, int offset)
{
    const auto s = section.signedWord (offset);
    const auto value = signedLevelToRaw (s);
    section.addValue (id, value);
    section.item (id, value) << "(value " << s << " offset " << offset << ")";
}

void decodeModRoute (ProgramDumpSection& section, const LfoBlock& lfo)
{
    const auto base = lfo.base;
    const auto sourceCode = section.byte (base + 36);
    // Two lookups in a row: the stored code becomes a raw value, and the raw value then selects
    // the category and type pair that the route keeps.
    const auto source = modulationSourceForRaw (modulationSourceCodeToRaw (sourceCode));

    DecodedModRoute route;
    route.name = lfo.routeName;
    // Here a byte other than 0 means enabled, the reverse of the stored filter modulation enables,
    // where 0 does.
    route.enabled = section.byte (base + 37) != 0;
    route.sourceCategory = source.category;
    route.sourceType = source.type;
    // Destinations are kept within 1 to 6: a stored 0 becomes 1 and a stored 9 becomes 6. The
    // report shows the limited number, not the stored byte.
    route.destination = std::clamp (section.byte (base + 33), 1, 6);
    route.level = modRoutePercent (section.signedWord (base + 24));
    route.offset = modRoutePercent (section.signedWord (base + 28));
    // Routes are told apart by name and by position; the loop over lfoBlocks makes LFO 1 come
    // first and LFO 3 last among those added here.
    section.record.modRoutes.push_back (route);

    section.report() << " " << route.name << "={enabled " << (route.enabled ? 1 : 0)
                     << " sourceCode " << sourceCode << " cat " << route.sourceCategory
                     << " type " << route.sourceType << " dest " << route.destination
                     << " level " << formatReportNumber (route.level)
                     << " offset " << formatReportNumber (route.offset)
                     << " block " << base << "}";
}

void decodeLfo (ProgramDumpSection& section, const LfoBlock& lfo)
{
    const auto base = lfo.base;
    const juce::String prefix (lfo.prefix);
    // Builds full ids such as "lfo2.rate" from the field name. It holds prefix by reference, so it
    // must not outlive this call.
    const auto id = [&prefix] (const char* field) { return prefix + field; };

    wordSwitch (section, id ("enable"), chartOffset (lfo.enableNrpn));

    {
        const auto sourceCode = section.byte (base + 34);
        const auto chart = chartOffset (lfo.triggerSourceNrpn);
        // Codes 1 to 79 in the block take precedence. For 0 or anything from 80 up, the two
        // neighbouring bytes at the chart offset decide instead. The note gives both places but
        // does not say which one was used.
        const auto value = sourceCode >= 1 && sourceCode <= 79
                               ? triggerSourceCodeToRaw (sourceCode)
                               : lfoTriggerSourcePairToRaw (section.byte (chart), section.byte (chart + 1));
        section.addValue (id ("triggersource"), value);
        section.item (id ("triggersource"), value) << "(programSource block " << base << " chart offset " << chart << ")";
    }

    menuCode (section, id ("triggertype"), chartOffset (lfo.triggerTypeNrpn));
    wordSwitch (section, id ("startson"), chartOffset (lfo.startsOnNrpn));
    flagsWordBit1 (section, id ("freerun"), base + 8);
    section.asic (id ("syncsource"), chartOffset (lfo.syncSourceNrpn));
    stepCode (section, id ("periodsize"), chartOffset (lfo.periodSizeNrpn));
    section.asic (id ("delay"), chartOffset (lfo.delayNrpn));
    signedLevelValue (section, id ("triggerlevel"), base + 22);

    {
        const auto period = section.word (base + 16);
        // The image holds a period rather than a rate, so the word is converted here; the note
        // keeps the stored period for comparison.
        const auto value = lfoRateFromPeriod (period);
        section.addValue (id ("rate"), value);
        section.item (id ("rate"), value) << "(period " << period << " offset " << base + 16 << ")";
    }

    const auto modeOffset = base + 32;
    // Read once because the shape and, further down, the polarity both come out of this byte. The
    // shape takes its low three bits.
    const auto modeByte = section.byte (modeOffset);
    {
        const auto mode = modeByte & 0x07;
        const auto value = lfoShapeToRaw (mode);
        section.addValue (id ("shape"), value);
        section.item (id ("shape"), value) << "(mode " << mode << " offset " << modeOffset << ")";
    }

    unsignedValue (section, id ("phase"), base + 12);
    unsignedValue (section, id ("wavewidth"), base + 30);
    signedLevelValue (section, id ("offset"), base + 20);

    {
        const auto code = extractBits (modeByte, 3, 2);
        const auto value = lfoPolarityToRaw (code);
        section.addValue (id ("polarity"), value);
        section.item (id ("polarity"), value) << "(bits " << code << " offset " << modeOffset << ")";
    }

    unsignedValue (section, id ("level"), base + 14);
    // Runs last so that the route's text follows the LFO's own fields in the report.
    decodeModRoute (section, lfo);
}

void decodeSampleAndHold (ProgramDumpSection& section)
{
    {
        const auto code = section.word (shSampleSourceOffset);
        const auto value = sampleHoldSourceToRaw (code);
        section.addValue ("sh.samplesource", value);
        section.item ("sh.samplesource", value) << "(code " << code << " offset " << shSampleSourceOffset << ")";
    }

    {
        const auto small = section.sevenBitPair (shOffsetPairOffset);
        const auto fallback = section.word (shOffsetFallbackOffset);
        // Both readings go in together and the conversion picks between them, so the small value
        // may be negative here. The note prints both, whichever one was used.
        const auto value = sampleHoldOffsetToRaw (small, fallback);
        section.addValue ("sh.offset", value);
        section.item ("sh.offset", value) << "(small " << small << " offset " << shOffsetPairOffset
                                          << " fallback " << fallback << " fallbackOffset " << shOffsetFallbackOffset << ")";
    }

    {
        const auto w = section.word (shLevelOffset);
        const auto value = asicWordToRaw (w);
        section.addValue ("sh.level", value);
        section.item ("sh.level", value) << "(value " << w << " offset " << shLevelOffset << ")";
    }

    {
        const auto period = section.word (shRateOffset);
        const auto value = sampleHoldRateFromPeriod (period);
        section.addValue ("sh.rate", value);
        section.item ("sh.rate", value) << "(period " << period << " offset " << shRateOffset << ")";
    }

    flagsWordBit1 (section, "sh.enable", shEnableOffset);
    section.asic ("sh.triggersource", shTriggerSourceOffset);
    section.asic ("sh.triggerlevel", shTriggerLevelOffset);
    menuCode (section, "sh.triggertype", chartOffset (shTriggerTypeNrpn));
    section.asic ("sh.syncsource", shSyncSourceOffset);
    stepCode (section, "sh.periodsize", chartOffset (shPeriodSizeNrpn));
}
} // namespace

void decodeLfoSection (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);

    // All three LFOs and Sample and Hold write through the same section, which is why finishInto
    // is called once, after the last of them.
    for (const auto& lfo : lfoBlocks)
        decodeLfo (section, lfo);

    decodeSampleAndHold (section);
    section.finishInto (record.lfoReport);
}
