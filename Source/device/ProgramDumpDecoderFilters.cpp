/*
 * Turns the filter and post-filter bytes of a Program image into values in the record, along with
 * a text report that names the values and where they were read. One ProgramDumpSection carries the
 * image, the record and the growing report through the whole pass. Plain level words go through
 * its one-line readers, while enables and selectors are masked and converted here first. The
 * report is handed to the record in the last step, so reads that belong in it must come before
 * that.
 */
#include "device/ProgramDumpConversions.h"
#include "device/ProgramDumpDecoderSections.h"
#include "device/ProgramDumpSection.h"

#include <array>

namespace
{
/** The enable of one filter or post-filter modulation: byte 9 of its modulation route, which
    the A6 stores as 0 for an enabled route. */
struct StoredEnable
{
    int nrpn;
    const char* name;
    // Absolute image offset with byte 9 already added in: route 13 gives 116 + 16 * 13 + 9 = 333.
    int offset;
};

// Modulation routes 13 to 24 (route k begins at 116 + 16k).
constexpr std::array<StoredEnable, 12> storedEnables { {
    { 2319, "filter1.mod1.enable", 333 },
    { 2318, "filter1.mod2.enable", 349 },
    { 2317, "filter1.mod3.enable", 365 },
    { 2447, "filter2.mod1.enable", 381 },
    { 2446, "filter2.mod2.enable", 397 },
    { 2445, "filter2.mod3.enable", 413 },
    { 2579, "postfilter.f1lp.mod.enable", 429 },
    { 2580, "postfilter.f1hp.mod.enable", 445 },
    { 2581, "postfilter.f1bp.mod.enable", 461 },
    { 2582, "postfilter.prefilter.mod.enable", 477 },
    { 2583, "postfilter.f2lp.mod.enable", 493 },
    { 2584, "postfilter.source.mod.enable", 509 }
} };

constexpr int filter2InputNrpn = 2465;
constexpr int filter2InputOffset = 124;
constexpr int noiseExtSourceNrpn = 2182;
constexpr int noiseExtSourceOffset = 123;
constexpr int noiseMaskOffset = 113;
} // namespace

void decodeFilterSection (const ProgramImage& image, DecodedProgram& record)
{
    ProgramDumpSection section (image, record);

    section.unsignedWord ("filter1.frequency", 22);
    section.unsignedWord ("filter2.frequency", 24);
    section.asic ("filter1.resonance", 26);
    section.asic ("filter2.resonance", 28);
    section.asic ("filter1.env2amount", 30);
    section.signedPercent ("filter1.keytrack", 1796);
    section.signedPercent ("filter2.keytrack", 1798);
    section.asic ("postfilter.osc2", 32);
    section.asic ("postfilter.subosc2", 34);
    section.asic ("postfilter.osc1", 36);
    section.asic ("postfilter.ringmod", 92);

    for (const auto& enable : storedEnables)
    {
        const auto stored = section.byte (enable.offset);
        // The comparison inverts the stored sense: byte 0 gives the on value, any other byte gives
        // off. The note keeps the stored byte, so an enabled route reads "stored 0" in the report.
        const auto value = flagToRaw (stored == 0);
        section.addInterfaceValue (enable.nrpn, value);
        section.item (enable.name, value) << "(stored " << stored << " offset " << enable.offset << ")";
    }

    {
        const auto byte = section.byte (filter2InputOffset);
        // Only the two low bits select the input, so byte 134 (binary 10000110) gives index 2. The
        // note shows both numbers.
        const auto index = byte & 0x03;
        const auto value = filter2InputToRaw (index);
        section.addInterfaceValue (filter2InputNrpn, value);
        section.item ("filter2.input", value) << "(input index " << index << " byte value " << byte
                                              << " byte " << filter2InputOffset << ")";
    }

    {
        const auto byte = section.byte (noiseExtSourceOffset);
        const auto index = byte & 0x07;
        const auto value = noiseExtSourceToRaw (index);

        // Indices 5 to 7 name no source the editor knows; the selector keeps its value.
        if (value >= 0)
        {
            section.addInterfaceValue (noiseExtSourceNrpn, value);
            section.item ("noiseext.source", value);
        }
        else
        {
            section.report() << " noiseext.source skipped";
        }

        // Written after either branch, so a skipped index still leaves its byte in the report.
        section.report() << "(source index " << index << " byte value " << byte << " byte " << noiseExtSourceOffset << ")";
    }

    {
        // The three low bits stay together as one mask from 0 to 7, which is converted as a whole
        // to a single selector value.
        const auto mask = section.byte (noiseMaskOffset) & 0x07;
        const auto value = postFilterNoiseExtToRaw (mask);
        section.addValue ("postfilter.noiseext", value);
        section.item ("postfilter.noiseext", value) << "(source mask " << mask << " byte " << noiseMaskOffset << ")";
    }

    section.finishInto (record.filterReport);
}
