// One field of a Program image at a time: each case sets one field of a neutral image, decodes
// its stored dump and checks the one value the field decodes to, and its report item.
#include <gtest/gtest.h>

#include "device/ProgramDumpDecoder.h"
#include "support/DecodedProgramLookup.h"
#include "support/ProgramImageBuilder.h"

using namespace orvane::test;

namespace
{
/** What a case writes into the neutral image. */
struct Write
{
    // The kind picks the builder call that apply() makes. A byte row touches one byte, while a
    // bits row sets part of a byte and leaves its other bits as the neutral image has them.
    enum Kind { word, byte, bits } kind;
    int offset;
    // A word may be given as its bit pattern or as a negative number: 0xC000 at 1482 and -16384 at
    // 596 both decode as signed -16384, that is -50 percent.
    int value;
    // Shift and width matter to bits writes alone; word and byte rows leave them at 0.
    int shift = 0;
    int width = 0;
};

Write W (int offset, int value)                        { return { Write::word, offset, value }; }
Write B (int offset, int value)                        { return { Write::byte, offset, value }; }
// The arguments follow the report's "offset:shift+width" notation with the value last, whereas the
// struct holds the value before shift and width. Keep the reordering here when either side
// changes, because all of them are plain ints and a swap would still compile.
Write Bits (int offset, int shift, int width, int value) { return { Write::bits, offset, value, shift, width }; }

/** Which decoded value a case checks: a parameter value (raw or display) or an NRPN value. */
struct Target
{
    // A null id is what sends runCases() to the NRPN lookup, so a parameter target must have a
    // non-null id.
    const char* id;
    int nrpn;
    // Compared with the entry's isDisplayValue flag for parameter targets. NRPN targets carry
    // false here, but their branch does not look at it.
    bool display;
};

Target raw (const char* id)    { return { id, -1, false }; }
Target shown (const char* id)  { return { id, -1, true }; }
Target nrpn (int number)       { return { nullptr, number, false }; }

// It has to lie outside what a field can decode to. The expected values in these tables run from
// -128 to 65535, so -99999 cannot be mistaken for one of them.
constexpr int absent = -99999;   ///< the decode appends no value for the target

using Report = juce::String DecodedProgram::*;
// These are pointers to members, not strings: a row names which report to search before a decoded
// program exists, and runCases() applies the pointer to the result of that row's own decode.
constexpr Report osc = &DecodedProgram::oscillatorReport;
constexpr Report osc2 = &DecodedProgram::osc2Report;
constexpr Report perf = &DecodedProgram::performanceReport;
constexpr Report filter = &DecodedProgram::filterReport;
constexpr Report env = &DecodedProgram::envelopeReport;
constexpr Report lfo = &DecodedProgram::lfoReport;
constexpr Report voice = &DecodedProgram::voiceReport;

// Rows are brace-initialised by position, so the member order here is the column order of the
// tables below. Moving or inserting a member shifts the columns of the existing rows.
struct FieldCase
{
    Write write;
    Target target;
    int expected;
    Report report;
    // The text is searched for as a substring. Its leading space ties the match to the start of an
    // item's name, and the closing bracket keeps a longer number or offset from matching by its
    // first digits.
    const char* item;   ///< the field's report item, or nullptr where the row checks only the value
};

// Makes a single builder call per row, so a row's result can differ from the neutral decode only
// through that one field.
void apply (ProgramImageBuilder& builder, const Write& write)
{
    switch (write.kind)
    {
        case Write::word: builder.word (write.offset, write.value); break;
        case Write::byte: builder.byte (write.offset, write.value); break;
        case Write::bits: builder.bits (write.offset, write.shift, write.width, write.value); break;
    }
}

// Builds the trace text that tells rows apart. All rows run through the same assertions in
// runCases(), so the file position of a failure alone would not show which row caused it.
juce::String describe (const FieldCase& c)
{
    return juce::String (c.target.id != nullptr ? c.target.id : "NRPN " + juce::String (c.target.nrpn))
           + " from offset " + juce::String (c.write.offset) + " value " + juce::String (c.write.value);
}

// Decodes a separate image for each row and checks the value first, then the report. The ASSERT
// macros return from this function, so a failed one ends the table and the rows after it do not
// run, whereas a failed EXPECT lets the loop go on. They also require the function to return void.
void runCases (const std::vector<FieldCase>& cases)
{
    for (const auto& c : cases)
    {
        // The trace lasts until the end of the loop body, so a failure carries its own row's text
        // and not that of earlier rows.
        SCOPED_TRACE (describe (c).toStdString());
        // Created inside the loop so that writes do not pile up. Several rows set the same offset
        // to different values, and others rely on neighbouring fields still being neutral.
        ProgramImageBuilder builder;
        apply (builder, c.write);
        const auto decoded = decodeStoredDump (builder);
        // The decode gives an optional, which must hold a value before the lines below dereference
        // it.
        ASSERT_TRUE (decoded.has_value());

        if (c.target.id != nullptr)
        {
            const auto* entry = findDecodedValue (*decoded, c.target.id);

            if (c.expected == absent)
            {
                EXPECT_EQ (entry, nullptr);
            }
            else
            {
                // ASSERT rather than EXPECT, because the next two lines read through the pointer.
                ASSERT_NE (entry, nullptr);
                EXPECT_EQ (entry->value, c.expected);
                // Tells the two scales apart: 50 as a display value means 50 percent, while 50 as
                // a raw value is a small step on the 0 to 4095 range. The number alone could match
                // with the wrong scale.
                EXPECT_EQ (entry->isDisplayValue, c.target.display);
            }
        }
        else
        {
            const auto* entry = findDecodedNrpn (*decoded, c.target.nrpn);

            if (c.expected == absent)
            {
                EXPECT_EQ (entry, nullptr);
            }
            else
            {
                ASSERT_NE (entry, nullptr);
                EXPECT_EQ (entry->value, c.expected);
                // Kind 0 with byte index -1 marks an ordinary NRPN value. The digital effect bytes
                // use kind 1 and an index from 0 to 29, which the last test in this file covers.
                EXPECT_EQ (entry->kind, 0);
                EXPECT_EQ (entry->byteIndex, -1);
            }
        }

        // Runs for absent targets too: a code out of range yields no value but still leaves a
        // report item, such as "noiseext.source skipped" for source index 5.
        if (c.item != nullptr)
        {
            const auto& report = (*decoded).*(c.report);
            EXPECT_TRUE (report.contains (c.item)) << "report: " << report.toStdString();
        }
    }
}
} // namespace

//==================================================================================================
TEST (ProgramDumpDecoderFields, CommonEncodings)
{
    // Results are rounded to the nearest step: asic 16384 gives 16384 x 4095 / 32768 = 2047.5, so
    // 2048, and signed 32767 gives 99.997 percent, so 100. Inputs above an encoding's full scale
    // are clamped, as 0xFFFF shows for asic and unsigned14. The byte scale depends on the field: 3
    // gives 1365 for the envelope shape, whose full scale is 9, but 2048 for the retrigger stage,
    // whose full scale is 6. That is also why shape byte 12 gives 4095.
    runCases ({
        // "asic": min (w, 32768) x 4095 / 32768
        { W (26, 0x4000), raw ("filter1.resonance"), 2048, filter, " filter1.resonance=2048(asic 16384 offset 26)" },
        { W (18, 0x8000), raw ("prefilter.noiseext"), 4095, osc, " prefilter.noiseext=4095(asic 32768 offset 18)" },
        { W (18, 0xFFFF), raw ("prefilter.noiseext"), 4095, osc, " prefilter.noiseext=4095(asic 65535 offset 18)" },
        { W (20, 0x2000), raw ("osc2toosc1.linfm"), 1024, osc, " osc2toosc1.linfm=1024(asic 8192 offset 20)" },
        // "unsigned": w x 4095 / 65535
        { W (76, 0x8000), raw ("osc1.pwm"), 2048, osc, " osc1.pwm=2048(unsigned 32768 offset 76)" },
        { W (22, 0xFFFF), raw ("filter1.frequency"), 4095, filter, " filter1.frequency=4095(unsigned 65535 offset 22)" },
        // "unsigned14": min (w, 16383) x 4095 / 16383
        { W (86, 0x2000), raw ("osc1.env1level"), 2048, osc, " osc1.env1level=2048(unsigned14 8192 offset 86)" },
        { W (90, 0xFFFF), raw ("osc2.env1level"), 4095, osc, " osc2.env1level=4095(unsigned14 65535 offset 90)" },
        // "signed" level: (s + 32768) x 4095 / 65535, -32768 gives 0
        { W (1308, 0x7FFF), raw ("env1.triggerlevel"), 4095, env, " env1.triggerlevel=4095(signed 32767 offset 1308)" },
        { W (1308, -32768), raw ("env1.triggerlevel"), 0, env, " env1.triggerlevel=0(signed -32768 offset 1308)" },
        // "signed" percent: s x 100 / 32768, a display value
        { W (1482, 0xC000), shown ("env3.offsetlevel"), -50, env, " env3.offsetlevel=-50(signed -16384 offset 1482)" },
        { W (596, -16384), shown ("osc1.env1pitch.amount"), -50, osc, " osc1.env1pitch.amount=-50(signed -16384 offset 596)" },
        { W (614, 0x7FFF), shown ("osc2.env1pitch.offset"), 100, osc, nullptr },
        { W (1796, 0x4000), shown ("filter1.keytrack"), 50, filter, " filter1.keytrack=50(signed 16384 offset 1796)" },
        // native words, unsigned and signed, as display values
        { W (1272, 1234), shown ("env1.delaytime"), 1234, env, " env1.delaytime=1234(offset 1272)" },
        { W (1376, 65535), shown ("env2.release2time"), 65535, env, " env2.release2time=65535(offset 1376)" },
        { W (964, -3), shown ("osc2.semitone"), -3, osc2, " osc2.semitone=-3(offset 964)" },
        { W (968, 40), shown ("osc2.fine"), 40, osc2, " osc2.fine=40(offset 968)" },
        { W (958, 0xFFFF), shown ("osc1.semitone"), -1, osc, nullptr },
        // "byte" scaled to a maximum
        { B (1327, 3), raw ("env1.shape"), 1365, env, " env1.shape=1365(byte 3 offset 1327)" },
        { B (1327, 12), raw ("env1.shape"), 4095, env, " env1.shape=4095(byte 12 offset 1327)" },
        { B (1336, 3), raw ("env1.retriggerstage"), 2048, env, " env1.retriggerstage=2048(byte 3 offset 1336)" },
        // native and signed bytes
        { B (1326, 7), shown ("env1.loopcount"), 7, env, " env1.loopcount=7(byte offset 1326)" },
        { B (1520, 60), shown ("env3.keybase"), 60, env, " env3.keybase=60(byte offset 1520)" },
        { B (1751, 0xFE), shown ("performance.arp.progressor"), -2, perf, " performance.arp.progressor=-2(signed byte offset 1751)" },
        { B (1755, 3), shown ("performance.arp.octave"), 3, perf, " performance.arp.octave=3(signed byte offset 1755)" },
        // "bits": d x 4095 / (2^width - 1)
        { Bits (1325, 0, 3, 5), raw ("env1.triggerpolarity"), 2925, env, " env1.triggerpolarity=2925(bits 5 offset 1325:0+3)" },
        { Bits (1333, 0, 4, 15), raw ("env1.triggermode"), 4095, env, " env1.triggermode=4095(bits 15 offset 1333:0+4)" },
        { Bits (1509, 4, 2, 2), raw ("env3.reset"), 2730, env, " env3.reset=2730(bits 2 offset 1509:4+2)" },
    });
}

// The report does not follow from the parameter's name. The OSC 2 waves, sync and tuning are
// reported in osc2Report, but osc2.env1pitch and osc2.env1level appear in oscillatorReport, so
// choose the column by what the decoder writes.
TEST (ProgramDumpDecoderFields, OscillatorWavesAndModulation)
{
    // Saw is read from two bits, and the lower one wins: in byte 115, bit 7 alone (0x80) gives 2,
    // but bits 6 and 7 together (0xC0) give 1. Square is on for a nonzero word, even 1, and takes
    // the same words as the ENV 1 levels: offset 86 for OSC 1 and 90 for OSC 2. The pitch enables
    // look at bit 0 alone, so 0xFE is off, and their on value is 4096, not 4095.
    runCases ({
        { B (115, 0x10), raw ("osc1.sine"), 1, osc, " osc1.sine=1(switch 115:4)" },
        { B (115, 0x20), raw ("osc1.triangle"), 1, osc, " osc1.triangle=1(switch 115:5)" },
        { B (115, 0x80), raw ("osc1.saw"), 2, osc, " osc1.saw=2(switch 115:6/7)" },
        { B (115, 0xC0), raw ("osc1.saw"), 1, osc, " osc1.saw=1(switch 115:6/7)" },
        { W (86, 1), raw ("osc1.square"), 1, osc, " osc1.square=1(asic 1 offset 86)" },
        { W (94, 0x4000), raw ("prefilter.osc1"), 2048, osc, nullptr },
        { W (88, 0x8000), raw ("prefilter.subosc2"), 4095, osc, nullptr },
        { Bits (111, 0, 2, 2), raw ("osc.nzext.source"), 2052, osc, " osc.nzext.source=2052(bits 111:0-1)" },
        { Bits (111, 0, 2, 3), raw ("osc.nzext.source"), 3075, osc, nullptr },
        // the OSC 1 noise/external amounts read the same words as OSC 2 to OSC 1
        { W (42, 0x8000), raw ("osc.nzext.osc1expfm"), 4095, osc, " osc.nzext.osc1expfm=4095(asic 32768 offset 42)" },
        { W (64, 0x4000), raw ("osc.nzext.osc2pwm"), 2048, osc, nullptr },
        { B (605, 0x01), raw ("osc1.env1pitch.enable"), 4096, osc, " osc1.env1pitch.enable=4096(bit 605:0)" },
        { B (621, 0xFE), raw ("osc2.env1pitch.enable"), 0, osc, " osc2.env1pitch.enable=0(bit 621:0)" },
        { B (621, 0x01), raw ("osc2.env1pitch.enable"), 4096, osc, nullptr },

        { B (114, 0x03), raw ("osc2.sync"), 2, osc2, " osc2.sync=2(switch 114:0-1)" },
        { B (114, 0x01), raw ("osc2.sync"), 1, osc2, nullptr },
        { B (114, 0x08), raw ("osc2.sine"), 1, osc2, " osc2.sine=1(switch 114:2/3)" },
        { B (114, 0x10), raw ("osc2.triangle"), 1, osc2, " osc2.triangle=1(switch 114:4)" },
        { B (114, 0x40), raw ("osc2.saw"), 2, osc2, " osc2.saw=2(switch 114:5/6)" },
        { W (90, 0x0100), raw ("osc2.square"), 1, osc2, " osc2.square=1(asic 256 offset 90)" },
    });
}

// Tempo is stored as a period, so larger words mean slower: 250 is 30000 / 250 = 120 bpm, and 60
// is 500 bpm. The arpeggiator's local tempo has a curve of its own, which is why the same period
// of 250 gives 2677 for one and 2066 for the other.
TEST (ProgramDumpDecoderFields, PerformanceFields)
{
    // Covers both ends as well as the middle: a gate of 1000 is reported as 100, 40 unison voices
    // become 16 and a detune of 200 becomes 100. Monovox stores one less than its count in the low
    // nibble, so 0x1F is 15 and decodes to 16. Signed bytes wrap at 128: 0x85 is 133 - 256 = -123.
    // One portamento word or byte feeds two ids, which share a single report item, and the wheel
    // mask likewise reports both oscillators at once.
    runCases ({
        // tempo period: 30000 / p bpm on the tempo curve
        { W (1568, 250), raw ("performance.tempo"), 2677, perf, " performance.tempo=2677(period 250 offset 1568)" },
        { W (1568, 65535), raw ("performance.tempo"), 0, perf, nullptr },
        { W (1568, 1000), raw ("performance.tempo"), 891, perf, nullptr },   // 30 bpm, between curve points: fitted
        { W (1568, 60), raw ("performance.tempo"), 3654, perf, nullptr },    // 500 bpm
        { W (1736, 250), raw ("performance.arp.localbpm"), 2066, perf, " performance.arp.localbpm=2066(period 250 offset 1736)" },
        { W (1736, 50), raw ("performance.arp.localbpm"), 3416, perf, nullptr },
        { W (1746, 50), raw ("performance.arp.length"), 3658, perf, " performance.arp.length=3658(gate 50 offset 1746)" },
        { W (1746, 98), raw ("performance.arp.length"), 4068, perf, nullptr },   // the decoder's own length curve
        { W (1746, 1000), raw ("performance.arp.length"), 4095, perf, " performance.arp.length=4095(gate 100 offset 1746)" },
        { B (1752, 0x80), shown ("performance.arp.progmax"), -128, perf, nullptr },
        { B (1753, 0x7F), shown ("performance.arp.progmin"), 127, perf, nullptr },
        // portamento time in milliseconds on the logarithmic scale, the same for both ids
        { W (1776, 10), raw ("performance.portamento.time"), 1, perf,
          " performance.portamento.time=1 performance.lowerportamento.time=1(milliseconds 10 offset 1776)" },
        { W (1776, 1000), raw ("performance.lowerportamento.time"), 2330, perf, nullptr },
        { W (1776, 32770), raw ("performance.portamento.time"), 4095, perf, nullptr },
        { W (1776, 60000), raw ("performance.lowerportamento.time"), 4095, perf, nullptr },
        { B (1785, 0x85), shown ("performance.lowerportamento.offset"), -123, perf,
          " performance.portamento.offset=-123 performance.lowerportamento.offset=-123(signed byte offset 1785)" },
        { W (1808, 2400), raw ("performance.wheel.toprange"), 2048, perf, " performance.wheel.toprange=2048(cents 2400 offset 1808)" },
        { W (1810, 9600), raw ("performance.wheel.bottomrange"), 4095, perf, " performance.wheel.bottomrange=4095(cents 9600 offset 1810)" },
        { W (1832, 0xFFFF), raw ("performance.wheel.scale"), 4095, perf, " performance.wheel.scale=4095(unsigned 65535 offset 1832)" },
        { B (1813, 3), nrpn (3842), 1367, perf, " performance.wheel.topcurve=1367(curve 3 offset 1813)" },
        { B (1814, 12), nrpn (3844), 3641, perf, " performance.wheel.bottomcurve=3641(curve 12 offset 1814)" },
        { B (1812, 0x01), nrpn (3845), 1, perf, " performance.wheel.osc1=1 performance.wheel.osc2=0(mask 1 offset 1812)" },
        { B (1812, 0x02), nrpn (3846), 1, perf, " performance.wheel.osc1=0 performance.wheel.osc2=1(mask 2 offset 1812)" },
        { B (1834, 7), nrpn (4098), 3187, perf, " performance.modwheel.curve=3187(curve 7 offset 1834)" },
        { B (1939, 0x1F), shown ("performance.monovox"), 16, perf, " performance.monovox=16(bits 15 offset 1939:0-3)" },
        { B (1941, 40), shown ("performance.unisonx"), 16, perf, " performance.unisonx=16(offset 1941)" },
        { B (1942, 200), shown ("performance.detune"), 100, perf, " performance.detune=100(offset 1942)" },
        { B (1942, 37), shown ("performance.detune"), 37, perf, nullptr },
    });
}

// The routes are 16 bytes long, so the stored enables sit 16 apart: route 13 has its byte at 333,
// route 15 at 365 and route 24 at 509. The sense is inverted, and a nonzero byte such as 1, 2 or
// 0x80 gives 0.
TEST (ProgramDumpDecoderFields, FilterFields)
{
    // The row that writes byte 508 expects 4095 for NRPN 2584, which proves that the neighbour of
    // enable byte 509 is not read. Selector bytes are masked before use: 0xFE at 124 leaves input
    // index 2 from its low two bits, and 9 at 123 leaves source index 1 from its low three. Index
    // 5 fits the mask but has no source, so no value is appended.
    runCases ({
        { W (24, 0x8000), raw ("filter2.frequency"), 2048, filter, nullptr },
        { W (28, 0x2000), raw ("filter2.resonance"), 1024, filter, nullptr },
        { W (30, 0x8000), raw ("filter1.env2amount"), 4095, filter, " filter1.env2amount=4095(asic 32768 offset 30)" },
        { W (1798, 0xC000), shown ("filter2.keytrack"), -50, filter, nullptr },
        { W (32, 0x4000), raw ("postfilter.osc2"), 2048, filter, nullptr },
        { W (34, 0x4000), raw ("postfilter.subosc2"), 2048, filter, nullptr },
        { W (36, 0x4000), raw ("postfilter.osc1"), 2048, filter, nullptr },
        { W (92, 0x8000), raw ("postfilter.ringmod"), 4095, filter, " postfilter.ringmod=4095(asic 32768 offset 92)" },
        // stored enables: byte 9 of modulation routes 13-24, 0 meaning enabled
        { B (333, 1), nrpn (2319), 0, filter, " filter1.mod1.enable=0(stored 1 offset 333)" },
        { B (365, 0x80), nrpn (2317), 0, filter, " filter1.mod3.enable=0(stored 128 offset 365)" },
        { B (397, 2), nrpn (2446), 0, filter, nullptr },
        { B (509, 1), nrpn (2584), 0, filter, " postfilter.source.mod.enable=0(stored 1 offset 509)" },
        { B (508, 1), nrpn (2584), 4095, filter, " postfilter.source.mod.enable=4095(stored 0 offset 509)" },
        { B (124, 0x03), nrpn (2465), 3074, filter, " filter2.input=3074(input index 3 byte value 3 byte 124)" },
        { B (124, 0xFE), nrpn (2465), 2051, filter, " filter2.input=2051(input index 2 byte value 254 byte 124)" },
        { B (123, 0x04), nrpn (2182), 3277, filter, " noiseext.source=3277(source index 4 byte value 4 byte 123)" },
        { B (123, 0x09), nrpn (2182), 820, filter, nullptr },
        { B (123, 0x05), nrpn (2182), absent, filter, " noiseext.source skipped(source index 5 byte value 5 byte 123)" },
        { B (113, 0x03), raw ("postfilter.noiseext"), 1800, filter, " postfilter.noiseext=1800(source mask 3 byte 113)" },
        { B (113, 0xFF), raw ("postfilter.noiseext"), 4095, filter, nullptr },
    });
}

// Flag rows test the mask as well as the bit: 0xF7 sets everything except bit 3, so polarity stays
// 0. Trigger code 40 gives 39 x 4095 / 78 = 2047.5, so 2048; code 1 and codes from 80 up both give
// 0, so a raw 0 does not tell which was stored. Loop start falls as its code rises, from 4095 at
// code 0 to 0 at code 5.
TEST (ProgramDumpDecoderFields, EnvelopeFields)
{
    // ENV 1 at 1272, ENV 2 at 1360, ENV 3 at 1448; flags at +52, trigger byte at +53.
    runCases ({
        { W (1274, 500), shown ("env1.attacktime"), 500, env, " env1.attacktime=500(offset 1274)" },
        { W (1370, 0x8000), raw ("env2.sustainlevel"), 2048, env, " env2.sustainlevel=2048(unsigned 32768 offset 1370)" },
        { W (1380, 0xFFFF), raw ("env2.attacklevel"), 4095, env, nullptr },
        { W (1408, 0x4000), shown ("env2.velocitymod"), 50, env, nullptr },
        { W (1498, -32768), shown ("env3.releasemod"), -100, env, nullptr },
        { W (1318, 0xFFFF), raw ("env1.smoothslope"), 4095, env, " env1.smoothslope=4095(unsigned 65535 offset 1318)" },
        { B (1324, 0x08), raw ("env1.polarity"), 4095, env, " env1.polarity=4095(bit offset 1324:3)" },
        { B (1324, 0x80), raw ("env1.triggerenable"), 4095, env, " env1.triggerenable=4095(bit offset 1324:7)" },
        { B (1324, 0x40), raw ("env1.sustainpedal"), 4095, env, " env1.sustainpedal=4095(bit offset 1324:6)" },
        { B (1324, 0x10), raw ("env1.looptype"), 1368, env, " env1.looptype=1368(code 1 bit offset 1324:4-5)" },
        { B (1324, 0x30), raw ("env1.looptype"), 2673, env, nullptr },
        { B (1324, 0xF7), raw ("env1.polarity"), 0, env, nullptr },
        // trigger source code: (c - 1) x 4095 / 78 for 1-79, else 0
        { B (1334, 40), raw ("env1.triggersource"), 2048, env, " env1.triggersource=2048(code 40 offset 1334)" },
        { B (1334, 79), raw ("env1.triggersource"), 4095, env, nullptr },
        { B (1334, 1), raw ("env1.triggersource"), 0, env, nullptr },
        { B (1334, 80), raw ("env1.triggersource"), 0, env, nullptr },
        { B (1334, 255), raw ("env1.triggersource"), 0, env, nullptr },
        // loop byte: end in the low nibble, start in the high nibble
        { B (1337, 0x21), raw ("env1.loopend"), 3265, env, " env1.loopend=3265(code 1 byte offset 1337:0-3)" },
        { B (1337, 0x21), raw ("env1.loopstart"), 2723, env, " env1.loopstart=2723(code 2 byte offset 1337:4-7)" },
        { B (1337, 0x00), raw ("env1.loopstart"), 4095, env, nullptr },
        { B (1337, 0x10), raw ("env1.loopstart"), 3276, env, nullptr },
        { B (1337, 0x50), raw ("env1.loopstart"), 0, env, nullptr },
        { B (1337, 0x0F), raw ("env1.loopend"), 0, env, nullptr },
        { B (1337, 0x04), raw ("env1.loopend"), 822, env, nullptr },
        { B (1520, 200), shown ("env3.keybase"), 200, env, nullptr },
    });
}

// Each LFO takes values from two places: its 52-byte block (1116, 1168, 1220) and chart words 256
// bytes apart. By the chart formula, offset 420 is NRPN 1035. Byte order matters in the flags
// word, where 0x0002 turns free run on and 0x0200 does not. A menu number counts when just one
// byte is set; 0x0505 has both, so it scales as asic 1285 and gives 161. Period size takes 51 as a
// step code but 52 as a raw word.
TEST (ProgramDumpDecoderFields, LfoFields)
{
    // LFO 1 at 1116; its chart fields at 398 + 2 x (NRPN - 1024).
    runCases ({
        { W (420, 1), raw ("lfo1.enable"), 4095, lfo, " lfo1.enable=4095(asic 1 offset 420)" },
        { W (676, 0x0100), raw ("lfo2.enable"), 4095, lfo, " lfo2.enable=4095(asic 256 offset 676)" },
        { W (924, 5), raw ("lfo3.startson"), 4095, lfo, " lfo3.startson=4095(asic 5 offset 924)" },
        // trigger source: the block's source code, else a small number in the chart pair
        { B (1150, 40), raw ("lfo1.triggersource"), 2048, lfo, " lfo1.triggersource=2048(programSource block 1116 chart offset 406)" },
        { W (406, 0x0005), raw ("lfo1.triggersource"), 5, lfo, nullptr },
        { W (406, 0x0300), raw ("lfo1.triggersource"), 768, lfo, nullptr },
        { W (406, 0x2000), raw ("lfo1.triggersource"), 4095, lfo, nullptr },
        { W (406, 0x0101), raw ("lfo1.triggersource"), 0, lfo, nullptr },
        { W (918, 0x0007), raw ("lfo3.triggersource"), 7, lfo, " lfo3.triggersource=7(programSource block 1220 chart offset 918)" },
        // menu pair: a number in either byte, else the word as "asic"
        { W (410, 0x0005), raw ("lfo1.triggertype"), 3200, lfo, " lfo1.triggertype=3200(menu 5 offset 410)" },
        { W (410, 0x0500), raw ("lfo1.triggertype"), 3200, lfo, nullptr },
        { W (410, 0x0505), raw ("lfo1.triggertype"), 161, lfo, " lfo1.triggertype=161(asic 1285 offset 410)" },
        { W (666, 0x0004), raw ("lfo2.triggertype"), 4095, lfo, nullptr },
        { W (922, 0x0003), raw ("lfo3.triggertype"), 0, lfo, nullptr },
        { W (410, 0x0002), raw ("lfo1.triggertype"), 800, lfo, nullptr },
        // free run: bit 1 of the flags word
        { W (1124, 0x0002), raw ("lfo1.freerun"), 4095, lfo, " lfo1.freerun=4095(flags 2 offset 1124)" },
        { W (1124, 0x0200), raw ("lfo1.freerun"), 0, lfo, nullptr },
        { W (446, 0x8000), raw ("lfo1.syncsource"), 4095, lfo, " lfo1.syncsource=4095(asic 32768 offset 446)" },
        { W (958, 0x4000), raw ("lfo3.syncsource"), 2048, lfo, nullptr },
        // period size: a step code in either byte, else the whole word
        { W (448, 0x0001), raw ("lfo1.periodsize"), 0, lfo, " lfo1.periodsize=0(compact 1 offset 448)" },
        { W (448, 0x0101), raw ("lfo1.periodsize"), 257, lfo, " lfo1.periodsize=257(raw 257 offset 448)" },
        { W (704, 0x3300), raw ("lfo2.periodsize"), 4059, lfo, " lfo2.periodsize=4059(compact 51 offset 704)" },
        { W (960, 0x0034), raw ("lfo3.periodsize"), 52, lfo, " lfo3.periodsize=52(raw 52 offset 960)" },
        { W (432, 0x4000), raw ("lfo1.delay"), 2048, lfo, " lfo1.delay=2048(asic 16384 offset 432)" },
        { W (1138, -32768), raw ("lfo1.triggerlevel"), 0, lfo, " lfo1.triggerlevel=0(value -32768 offset 1138)" },
        // rate: 500 / period Hz on the measured rate table
        { W (1132, 20000), raw ("lfo1.rate"), 52, lfo, " lfo1.rate=52(period 20000 offset 1132)" },
        { W (1236, 500), raw ("lfo3.rate"), 1386, lfo, nullptr },   // 1 Hz, between the points at 0.6258 and 1.0081 Hz
        { B (1148, 3), raw ("lfo1.shape"), 2400, lfo, " lfo1.shape=2400(mode 3 offset 1148)" },
        { B (1148, 7), raw ("lfo1.shape"), 4095, lfo, nullptr },
        { W (1128, 0x8000), raw ("lfo1.phase"), 2048, lfo, " lfo1.phase=2048(value 32768 offset 1128)" },
        { W (1146, 0xFFFF), raw ("lfo1.wavewidth"), 4095, lfo, " lfo1.wavewidth=4095(value 65535 offset 1146)" },
        { W (1136, 0x7FFF), raw ("lfo1.offset"), 4095, lfo, " lfo1.offset=4095(value 32767 offset 1136)" },
        { Bits (1148, 3, 2, 1), raw ("lfo1.polarity"), 4095, lfo, " lfo1.polarity=4095(bits 1 offset 1148)" },
        { Bits (1200, 3, 2, 2), raw ("lfo2.polarity"), 0, lfo, nullptr },
        { W (1234, 0x8000), raw ("lfo3.level"), 2048, lfo, " lfo3.level=2048(value 32768 offset 1234)" },
    });
}

// The sample and hold words lie within other blocks: 1176 to 1210 inside the LFO 2 block, 1278 and
// 1280 inside ENV 1, 1378 inside ENV 2. A write here can therefore move values of those blocks
// too, which the rows do not check.
TEST (ProgramDumpDecoderFields, SampleAndHoldFields)
{
    // The offset is a small number held in one byte of the word: 0x0032 is 50 and gives 2048, and
    // 0x7F00 is 127 and clamps to 4095. 0x1234 has both bytes set, so it is reported as -1 and the
    // fallback word, 0 in the neutral image, supplies the value.
    runCases ({
        { W (1378, 5), raw ("sh.samplesource"), 1418, lfo, " sh.samplesource=1418(code 5 offset 1378)" },
        { W (1378, 6), raw ("sh.samplesource"), 2573, lfo, nullptr },
        { W (1378, 7), raw ("sh.samplesource"), 0, lfo, nullptr },
        { W (1278, 0x0032), raw ("sh.offset"), 2048, lfo, " sh.offset=2048(small 50 offset 1278 fallback 0 fallbackOffset 1286)" },
        { W (1278, 0x7F00), raw ("sh.offset"), 4095, lfo, nullptr },
        { W (1278, 0x1234), raw ("sh.offset"), 0, lfo, " sh.offset=0(small -1 offset 1278 fallback 0 fallbackOffset 1286)" },
        { W (1280, 0x4000), raw ("sh.level"), 2048, lfo, " sh.level=2048(value 16384 offset 1280)" },
        { W (1536, 50), raw ("sh.rate"), 3321, lfo, " sh.rate=3321(period 50 offset 1536)" },
        { W (1536, 20000), raw ("sh.rate"), 329, lfo, nullptr },   // below the second point: scanned from the third
        { W (1176, 0x0002), raw ("sh.enable"), 4095, lfo, " sh.enable=4095(flags 2 offset 1176)" },
        { W (1182, 0x8000), raw ("sh.triggersource"), 4095, lfo, " sh.triggersource=4095(asic 32768 offset 1182)" },
        { W (1184, 0x4000), raw ("sh.triggerlevel"), 2048, lfo, nullptr },
        { W (1186, 0x0600), raw ("sh.triggertype"), 2500, lfo, " sh.triggertype=2500(menu 6 offset 1186)" },
        { W (1208, 0x4000), raw ("sh.syncsource"), 2048, lfo, nullptr },
        { W (1210, 0x0002), raw ("sh.periodsize"), 110, lfo, " sh.periodsize=110(compact 2 offset 1210)" },
    });
}

// Several bytes here pack more than one setting. Byte 1944 holds the voice output in bit 4 and the
// output mode in its low two bits, and byte 1906 holds the distortion type in its low bits and
// three route bits, 4 to 6, each with its own NRPN.
TEST (ProgramDumpDecoderFields, VoiceAndEffectFields)
{
    // Byte 1907 holds the oscillator engine in the low nibble and the filter engine in the high
    // one, judged separately: 0x45 gives no oscillator value, because 5 is past the last engine,
    // but still gives 4095 for filter engine 4. The report shows the 5 all the same. For the
    // digital effect, 14 gives 2048; a straight scale to 30 would give 1911, so full scale is
    // reached below 30.
    runCases ({
        { W (660, 0x4000), nrpn (3072), 2048, voice, " voicelevel=2048(asic 16384 offset 660)" },
        { W (950, 0x8000), nrpn (3073), 2048, voice, " voicepan=2048(unsigned 32768 offset 950)" },
        { B (1944, 0x10), nrpn (3077), 4095, voice, " voiceoutput=on(byte 16 offset 1944)" },
        { B (1944, 0xEF), nrpn (3077), 0, voice, " voiceoutput=off(byte 239 offset 1944)" },
        { B (1944, 0x01), nrpn (3078), 1365, voice, " programoutputmode=1(byte 1 offset 1944)" },
        { B (1944, 0x02), nrpn (3078), 2730, voice, nullptr },
        { B (1944, 0x03), nrpn (3078), 4095, voice, nullptr },
        { W (1896, 0xFFFF), nrpn (3331), 4095, voice, " distsend=4095(unsigned 65535 offset 1896)" },
        { W (1898, 0x8000), nrpn (3332), 2048, voice, " distoutput=2048(unsigned 32768 offset 1898)" },
        { B (1906, 0x02), nrpn (3333), 2039, voice, " disttypebits=2(byte 2 offset 1906)" },
        { B (1906, 0x03), nrpn (3333), 1011, voice, nullptr },
        { B (1906, 0x10), nrpn (3336), 4095, voice, " distroutemask=1(byte 16 offset 1906)" },
        { B (1906, 0x20), nrpn (3334), 4095, voice, " distroutemask=2(byte 32 offset 1906)" },
        { B (1906, 0x40), nrpn (3335), 4095, voice, " distroutemask=4(byte 64 offset 1906)" },
        { B (1907, 0x02), nrpn (1793), 2048, voice, " oscengine=2(nibble 2 offset 1907)" },
        { B (1907, 0x45), nrpn (1793), absent, voice, " oscengine=5(nibble 5 offset 1907)" },
        { B (1907, 0x45), nrpn (1794), 4095, voice, " filterengine=4(nibble 4 offset 1907)" },
        { B (1907, 0x50), nrpn (1793), 0, voice, nullptr },
        { B (1907, 0x50), nrpn (1794), absent, voice, " filterengine=5(nibble 5 offset 1907)" },
        { B (1908, 14), nrpn (3603), 2048, voice, " digitaleffect=14(offset 1908 raw 2048)" },
        { B (1908, 30), nrpn (3603), 4095, voice, " digitaleffect=30(offset 1908 raw 4095)" },
        { W (1900, 0x8000), nrpn (3604), 2048, voice, " digitalsend=2048(unsigned 32768 offset 1900)" },
        { W (956, 0xFFFF), nrpn (3605), 4095, voice, " digitalpan=4095(unsigned 65535 offset 956)" },
    });
}

//==================================================================================================
TEST (ProgramDumpDecoderFields, EnvelopeTriggerSlotSelectsTheSecondSourceLevelAndPolarity)
{
    // Both passes store the same two sources, levels and polarities and change only the select
    // bit. Since the slots hold different values, a field read from the wrong slot fails.
    for (const auto second : { false, true })
    {
        SCOPED_TRACE (second ? "slot 1" : "slot 0");
        ProgramImageBuilder builder;
        const auto base = ProgramImageBuilder::envelopeBase (1);   // ENV 2 at 1360
        // One byte carries three things: polarity for slot 0 in bits 0-2, the slot select in bit 3
        // and polarity for slot 1 in bits 4-6. With bit 3 set, 0x60 is read as 6, giving 6 x 4095
        // / 7 = 3510; without it the low bits give 3 x 4095 / 7 = 1755.
        builder.byte (base + 53, (second ? 0x08 : 0x00) | 0x60 | 0x03)   // polarities 6 (slot 1) and 3 (slot 0)
               .byte (base + 62, 40).byte (base + 63, 79)
               .word (base + 36, -32768).word (base + 38, 0x7FFF);
        const auto decoded = decodeStoredDump (builder);
        ASSERT_TRUE (decoded.has_value());

        EXPECT_EQ (findDecodedValue (*decoded, "env2.triggersource")->value, second ? 4095 : 2048);
        EXPECT_EQ (findDecodedValue (*decoded, "env2.triggerlevel")->value, second ? 4095 : 0);
        EXPECT_EQ (findDecodedValue (*decoded, "env2.triggerpolarity")->value, second ? 3510 : 1755);
        EXPECT_EQ (findDecodedValue (*decoded, "env2.trigselect")->value, second ? 4095 : 0);

        const auto& report = decoded->envelopeReport;
        // The offset in the item shows which slot was used: the sources are at 1360 + 62 and 1360
        // + 63, and the levels, being words, at 1360 + 36 and 1360 + 38.
        EXPECT_TRUE (report.contains (second ? " env2.triggersource=4095(code 79 offset 1423)"
                                             : " env2.triggersource=2048(code 40 offset 1422)"));
        EXPECT_TRUE (report.contains (second ? " env2.triggerlevel=4095(signed 32767 offset 1398)"
                                             : " env2.triggerlevel=0(signed -32768 offset 1396)"));
        EXPECT_TRUE (report.contains (second ? " env2.triggerpolarity=3510(bits 6 offset 1413:4+3)"
                                             : " env2.triggerpolarity=1755(bits 3 offset 1413:0+3)"));
        EXPECT_TRUE (report.contains (juce::String (" env2.trigselect=") + (second ? "4095" : "0")
                                      + "(retrigger bit offset 1413:3)"));
    }
}

TEST (ProgramDumpDecoderFields, EnvelopeCurveBytesAreKeptPerStage)
{
    ProgramImageBuilder builder;
    const auto base = ProgramImageBuilder::envelopeBase (2);   // ENV 3 at 1448
    // Six different values, so that any two stages exchanged by the decoder show up in the
    // comparison.
    builder.bytes (base + 55, { 1, 2, 3, 4, 5, 6 });             // attack, decay 1, decay 2, release 1, release 2, smooth
    const auto decoded = decodeStoredDump (builder);
    ASSERT_TRUE (decoded.has_value());

    EXPECT_TRUE (decoded->hasEnvelopeCurves);
    // The kept order is not the stored order. Smooth moves from last place to the front, and index
    // 4, between decay 2 and release 1, has no stored byte and stays 0. The report leaves that
    // index out.
    const std::array<int32_t, 7> expected { 6, 1, 2, 3, 0, 4, 5 };
    EXPECT_EQ (decoded->envelopeCurves[2], expected);
    // An envelope with neutral curve bytes still gets its array and its report item, all zeros, so
    // the flag covers the whole program rather than one envelope.
    EXPECT_EQ (decoded->envelopeCurves[0], (std::array<int32_t, 7> {}));
    // endsWith also fixes the order of the report: the ENV 3 curves are its last item.
    EXPECT_TRUE (decoded->envelopeReport.endsWith (" env3.curves={smooth 6 attack 1 decay1 2 decay2 3 release1 4 release2 5}"));
    EXPECT_TRUE (decoded->envelopeReport.contains (" env1.curves={smooth 0 attack 0 decay1 0 decay2 0 release1 0 release2 0}"));

    // The attack curve and the shape field are the same byte.
    EXPECT_EQ (findDecodedValue (*decoded, "env3.shape")->value, 455);
}

TEST (ProgramDumpDecoderFields, SampleAndHoldOffsetFallsBackToItsWord)
{
    ProgramImageBuilder builder;
    // Both bytes of 0x1234 are set, so there is no small number and the word at 1286 is used as
    // asic: 16384 gives 2048. The field table leaves that word at 0, where a working fallback and
    // a plain 0 look the same.
    builder.word (1278, 0x1234).word (1286, 0x4000);
    const auto decoded = decodeStoredDump (builder);
    ASSERT_TRUE (decoded.has_value());

    EXPECT_EQ (findDecodedValue (*decoded, "sh.offset")->value, 2048);
    EXPECT_TRUE (decoded->lfoReport.contains (" sh.offset=2048(small -1 offset 1278 fallback 16384 fallbackOffset 1286)"));
}

TEST (ProgramDumpDecoderFields, LfoModulationRoutes)
{
    ProgramImageBuilder builder;
    const auto lfo1 = ProgramImageBuilder::lfoBase (0);
    // Within an LFO block, +36 is the source code, +33 the destination, +37 the enable, +24 the
    // level and +28 the offset.
    builder.byte (lfo1 + 36, 79).byte (lfo1 + 33, 3).byte (lfo1 + 37, 1)
           .word (lfo1 + 24, 0x4000).word (lfo1 + 28, -16384);
    const auto lfo2 = ProgramImageBuilder::lfoBase (1);
    // The enable byte is left neutral on purpose: a disabled route must still decode its source,
    // destination, level and offset.
    builder.byte (lfo2 + 36, 41).byte (lfo2 + 33, 9).word (lfo2 + 24, 0x7FFF).word (lfo2 + 28, -32768);
    const auto decoded = decodeStoredDump (builder);
    ASSERT_TRUE (decoded.has_value());
    // One route per LFO, used or not. The count is asserted first because the lines below index
    // the list up to 2.
    ASSERT_EQ (decoded->modRoutes.size(), 3u);

    const auto& first = decoded->modRoutes[0];
    EXPECT_STREQ (first.name, "LFO 1 MOD");
    EXPECT_TRUE (first.enabled);
    EXPECT_EQ (first.sourceCategory, 11);
    EXPECT_EQ (first.sourceType, 10);
    EXPECT_EQ (first.destination, 3);
    // Level is divided by 32767 but offset by 32768, so that both extremes come out whole: 32767
    // is a level of 100 and -32768 an offset of -100. The price is that 16384 reads 50.0015 as a
    // level, while -16384 is exactly -50 as an offset.
    EXPECT_DOUBLE_EQ (first.level, 16384 * 100.0 / 32767.0);
    EXPECT_DOUBLE_EQ (first.offset, -50.0);

    // source code 41: raw 2100, category 10 type 3; destination 9 clamps to 6
    const auto& second = decoded->modRoutes[1];
    EXPECT_STREQ (second.name, "LFO 2 MOD");
    EXPECT_FALSE (second.enabled);
    EXPECT_EQ (second.sourceCategory, 10);
    EXPECT_EQ (second.sourceType, 3);
    EXPECT_EQ (second.destination, 6);
    EXPECT_DOUBLE_EQ (second.level, 100.0);
    EXPECT_DOUBLE_EQ (second.offset, -100.0);

    // a neutral route: source code 0 gives category 1 type 1, destination 0 clamps to 1
    const auto& third = decoded->modRoutes[2];
    EXPECT_STREQ (third.name, "LFO 3 MOD");
    EXPECT_EQ (third.sourceCategory, 1);
    EXPECT_EQ (third.sourceType, 1);
    EXPECT_EQ (third.destination, 1);

    const auto& report = decoded->lfoReport;
    EXPECT_TRUE (report.contains (" LFO 1 MOD={enabled 1 sourceCode 79 cat 11 type 10 dest 3 level 50.0015 offset -50 block 1116}"));
    EXPECT_TRUE (report.contains (" LFO 2 MOD={enabled 0 sourceCode 41 cat 10 type 3 dest 6 level 100 offset -100 block 1168}"));
    EXPECT_TRUE (report.contains (" LFO 3 MOD={enabled 0 sourceCode 0 cat 1 type 1 dest 1 level 0 offset 0 block 1220}"));
    // each route item follows its LFO's level item
    EXPECT_LT (report.indexOf (" lfo1.level="), report.indexOf (" LFO 1 MOD="));
    // Together with the line above, this keeps the LFO 1 route among the LFO 1 items instead of in
    // a group of its own at the end.
    EXPECT_LT (report.indexOf (" LFO 1 MOD="), report.indexOf (" lfo2.enable="));
}

TEST (ProgramDumpDecoderFields, DigitalEffectBytesArriveAsKindOneEntries)
{
    ProgramImageBuilder builder;
    // The first byte, one from the middle and the last byte of the 30-byte range, so that a shift
    // by one at either end is noticed.
    builder.byte (1909, 17).byte (1914, 200).byte (1938, 255);
    const auto decoded = decodeStoredDump (builder);
    ASSERT_TRUE (decoded.has_value());

    int count = 0;

    for (const auto& entry : decoded->interfaceValues)
    {
        // The list also holds the ordinary NRPN values, which have kind 0.
        if (entry.kind != 1)
            continue;

        // Because count is used as the expected position, this checks order and gaps too: byte
        // 1909 + n must arrive as NRPN 3609 + n with index n.
        EXPECT_EQ (entry.nrpn, 3609 + count);
        EXPECT_EQ (entry.byteIndex, count);
        // The bytes are passed on unscaled, so 255 stays 255 instead of being mapped to 0 to 4095.
        // The 27 untouched bytes must still arrive, as 0.
        EXPECT_EQ (entry.value, count == 0 ? 17 : count == 5 ? 200 : count == 29 ? 255 : 0);
        ++count;
    }

    // Without this the test would pass if no kind 1 entry were produced, since the loop would
    // check nothing.
    EXPECT_EQ (count, 30);
    EXPECT_TRUE (decoded->voiceReport.contains (" digitalparams={3609:17,3610:0,3611:0,3612:0,3613:0,3614:200,"));
    // The parameter list closes the voice report, and its last pair shows that byte 1938 maps to
    // NRPN 3638.
    EXPECT_TRUE (decoded->voiceReport.endsWith (",3637:0,3638:255}"));
}
