// The Program dump decoder as a whole: which messages it accepts, the record it fills (order of
// the values, the report texts), and that no image can make it misbehave.
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "device/ProgramDumpDecoder.h"
#include "support/DecodedProgramLookup.h"
#include "support/ProgramImageBuilder.h"

#include <random>

using namespace orvane::test;

namespace
{
// Uses a non-fatal check because gtest's fatal ASSERT macros need a function returning void. A
// refused dump is therefore reported as a failure, yet the caller still gets the record and runs
// on. Tests that index into the lists must check their sizes first.
DecodedProgram decodeOrFail (const Bytes& dump)
{
    DecodedProgram program;
    EXPECT_TRUE (decodeProgramDump (dump.data(), static_cast<int> (dump.size()), program));
    return program;
}

// Compares against a freshly constructed record and then looks at the three lists and the curve
// flag itself, so those four stay covered whatever decodedProgramsEqual takes into account.
bool isEmptyRecord (const DecodedProgram& program)
{
    return decodedProgramsEqual (program, DecodedProgram {}) && program.parameterValues.empty()
           && program.interfaceValues.empty() && program.modRoutes.empty() && ! program.hasEnvelopeCurves;
}

/** A Program image of random bytes behind the A6 0A signature. */
ProgramImageBuilder randomImage (std::mt19937& random)
{
    // Bytes 0 and 1 keep what the builder put there, and the loop below leaves them alone.
    ProgramImageBuilder builder;
    // Both bounds are inclusive, so each byte value from 0 to 255 can occur. The type is int
    // because the standard does not allow uniform_int_distribution over character types.
    std::uniform_int_distribution<int> byteValue (0, 255);

    // Starts at 2 to spare the signature, without which the decoder refuses the image, and ends at
    // offset 2047. Each call takes 2046 values from the caller's generator, so successive images
    // differ. The mapping from generator to range is left to the standard library, so one seed may
    // give other images on another toolchain.
    for (int offset = 2; offset < 2048; ++offset)
        builder.byte (offset, byteValue (random));

    return builder;
}

// Builds the ids in the order in which the decoder must append them: 70 single ids, 3 x 33
// envelope ids, 3 x 16 LFO ids and 10 sample-and-hold ids, 227 in all. The order test compares
// entry by entry, and the random-image test uses just the count. A value added to the decoder has
// to be inserted here at the position where it is appended.
std::vector<juce::String> expectedParameterIdOrder()
{
    // This is the order of the value list, which is not always that of the report texts. The wheel
    // scale, for example, comes after the two wheel ranges here but before them in
    // performanceReport.
    std::vector<juce::String> ids {
        "osc1.semitone", "osc1.cents", "osc1.fine",
        "osc1.sine", "osc1.triangle", "osc1.saw", "osc1.square",
        "prefilter.osc1", "prefilter.subosc1", "prefilter.ringmod", "prefilter.noiseext", "prefilter.osc2", "prefilter.subosc2",
        "osc.nzext.source", "osc2toosc1.linfm", "osc2toosc1.expfm", "osc2toosc1.pwm",
        "osc.nzext.osc1linfm", "osc.nzext.osc1expfm", "osc.nzext.osc1pwm", "osc.nzext.osc2expfm", "osc.nzext.osc2pwm",
        "osc1.pwm", "osc2.pwm", "osc1.env1level", "osc2.env1level",
        "osc1.env1pitch.enable", "osc1.env1pitch.amount", "osc1.env1pitch.offset",
        "osc2.env1pitch.enable", "osc2.env1pitch.amount", "osc2.env1pitch.offset",
        "osc2.semitone", "osc2.cents", "osc2.fine", "osc2.sync", "osc2.sine", "osc2.triangle", "osc2.saw", "osc2.square",
        "performance.tempo", "performance.arp.localbpm", "performance.arp.length",
        "performance.arp.progressor", "performance.arp.progmax", "performance.arp.progmin", "performance.arp.octave",
        "performance.portamento.time", "performance.lowerportamento.time",
        "performance.portamento.offset", "performance.lowerportamento.offset",
        "performance.wheel.toprange", "performance.wheel.bottomrange", "performance.wheel.scale",
        "performance.monovox", "performance.unisonx", "performance.detune", "performance.transpose",
        "filter1.frequency", "filter2.frequency", "filter1.resonance", "filter2.resonance", "filter1.env2amount",
        "filter1.keytrack", "filter2.keytrack",
        "postfilter.osc2", "postfilter.subosc2", "postfilter.osc1", "postfilter.ringmod", "postfilter.noiseext"
    };

    // The 33 fields of one envelope, the same for all three. env1 takes indices 70 to 102, env2
    // 103 to 135 and env3 136 to 168.
    const char* envelopeFields[] = {
        "delaytime", "attacktime", "decay1time", "decay2time", "decay2level", "sustainlevel", "release1time",
        "release2level", "release2time", "smoothtime", "attacklevel", "offsetlevel", "keytrack", "leveltrack",
        "velocitymod", "releasemod", "shape", "polarity", "triggersource", "triggerlevel", "triggerpolarity",
        "trigselect", "triggermode", "triggerenable", "retriggerstage", "loopend", "loopstart", "loopcount",
        "looptype", "smoothslope", "reset", "sustainpedal", "keybase"
    };

    // The prefix is the outer loop, so one envelope is complete before the next begins. Swapping
    // the loops would give the same ids in an order the test rejects.
    for (const auto* prefix : { "env1.", "env2.", "env3." })
        for (const auto* field : envelopeFields)
            ids.push_back (juce::String (prefix) + field);

    // The 16 fields of one LFO. With three LFOs they fill indices 169 to 216, directly after the
    // envelopes.
    const char* lfoFields[] = {
        "enable", "triggersource", "triggertype", "startson", "freerun", "syncsource", "periodsize", "delay",
        "triggerlevel", "rate", "shape", "phase", "wavewidth", "offset", "polarity", "level"
    };

    // The prefix must be wrapped in a juce::String before the field is added, since two plain char
    // pointers cannot be joined with +.
    for (const auto* prefix : { "lfo1.", "lfo2.", "lfo3." })
        for (const auto* field : lfoFields)
            ids.push_back (juce::String (prefix) + field);

    // Closes the list at indices 217 to 226. These ids are written out because there is a single
    // block and its field order differs from that of the LFOs.
    for (const auto* id : { "sh.samplesource", "sh.offset", "sh.level", "sh.rate", "sh.enable", "sh.triggersource",
                            "sh.triggerlevel", "sh.triggertype", "sh.syncsource", "sh.periodsize" })
        ids.push_back (id);

    return ids;
}
} // namespace

//==================================================================================================
TEST (ProgramDumpDecoder, RefusesAnythingButAProgramDumpAndLeavesAnEmptyRecord)
{
    // The two intact dumps are the base for most refused messages. Each variant is a copy with one
    // defect, so a wrongly accepted message points at the one check that failed.
    const ProgramImageBuilder builder;
    const auto stored = builder.storedDump (1, 2);
    const auto editBuffer = builder.editBufferDump();

    // 0x7F is an ordinary SysEx data byte, so this message has the right length and content but no
    // end marker.
    auto lastByteNotF7 = stored;
    lastByteNotF7.back() = 0x7F;
    auto firstByteNotF0 = stored;
    firstByteNotF0.front() = 0xF1;
    // Byte 6 directly follows the opcode and holds the edit buffer number. Only 10 hex is
    // accepted, so 11 hex must be refused although the rest of the dump is intact.
    auto otherBufferNumber = editBuffer;
    otherBufferNumber[6] = 0x11;
    // Drops the F7 and the last payload byte, then puts the F7 back. The frame is still closed
    // correctly, so only its length, one byte short, can give it away.
    auto truncated = Bytes (stored.begin(), stored.end() - 2);
    truncated.push_back (0xF7);
    // The signature is damaged in the image before packing, so the frame around it is well formed.
    // The decoder can notice this only after it has looked into the payload.
    auto withoutSignature = neutralProgramImage ("No Signature");
    withoutSignature[1] = 0x0B;
    // Starts as a closed frame with an almost empty payload, which the insertion below fills with
    // a packed Mix image.
    auto mixDump = a6Frame (0x06, { 0x00 });
    const auto packedMix = a6Pack (neutralMixImage());
    // Inserts before the last byte so that F7 stays at the end. Appending the data would put it
    // behind the end marker, and the message would be refused for its framing instead of for being
    // a Mix.
    mixDump.insert (mixDump.end() - 1, packedMix.begin(), packedMix.end());

    // Each message is paired with a label that appears in the failure output. The first entry is
    // framed by F0 and F7 but has only 9 bytes, and the last is a request that carries no image.
    const std::vector<std::pair<const char*, Bytes>> refused {
        { "9 bytes", { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x00, 0xF7 } },
        { "last byte not F7", lastByteNotF7 },
        { "first byte not F0", firstByteNotF0 },
        { "edit buffer other than 10 hex", otherBufferNumber },
        { "stored dump one byte short", truncated },
        { "image without A6 0A", storedProgramDump (withoutSignature, 0, 0) },
        { "Mix dump", mixDump },
        { "edit-buffer request", a6Frame (0x03, { 0x10, 0x00, 0x00, 0x00 }) },
    };

    for (const auto& [what, message] : refused)
    {
        SCOPED_TRACE (what);
        // The record is filled anew for each message. Starting from an empty one, the check below
        // would pass even if the decoder returned without clearing anything.
        auto program = decodeOrFail (editBuffer);   // a record that holds values
        // Fatal, because without old values in the record the rest of the case would prove
        // nothing. It ends the whole test, including the messages still to come.
        ASSERT_FALSE (program.parameterValues.empty());

        // Refusal has two parts: the return value is false and the record passed in has been
        // emptied, so a caller never sees the previous Program after a failure.
        EXPECT_FALSE (decodeProgramDump (message.data(), static_cast<int> (message.size()), program));
        EXPECT_TRUE (isEmptyRecord (program));
    }

    DecodedProgram program = decodeOrFail (stored);
    // The length is positive, so the refusal has to come from the null pointer itself, before any
    // byte is read.
    EXPECT_FALSE (decodeProgramDump (nullptr, 2350, program));
    EXPECT_TRUE (isEmptyRecord (program));
    EXPECT_FALSE (decodeProgramDump (stored.data(), 0, program));
    // A negative length must be refused while it is still signed, since converted to an unsigned
    // size it would look huge. The record is already empty by now, so these last two calls test
    // the return value alone.
    EXPECT_FALSE (decodeProgramDump (stored.data(), -5, program));
}

TEST (ProgramDumpDecoder, StoredAndEditBufferDumpsOfOneImageDecodeIdentically)
{
    // The fixed seed makes each run use the same images, so a failing image number can be
    // reproduced.
    std::mt19937 random (20260101);

    for (int i = 0; i < 8; ++i)
    {
        // Image 0 is the neutral one and the other seven are random. The generator is not touched
        // for image 0, so the first random image is number 1.
        const auto builder = i == 0 ? ProgramImageBuilder() : randomImage (random);
        // The two address arguments run from (0, 127) to (7, 120), while the comparison dump uses
        // (0, 0). Equal records therefore also show that the address does not leak into the
        // decoded values.
        const auto fromStored = decodeOrFail (builder.storedDump (i, 127 - i));
        auto fromEditBuffer = decodeOrFail (builder.storedDump (0, 0));   // the record is reused below
        const auto editBuffer = builder.editBufferDump();
        // Decodes into a record that already holds the same Program. If the decoder appended to
        // the old lists instead of resetting them, they would end up with each entry twice.
        ASSERT_TRUE (decodeProgramDump (editBuffer.data(), static_cast<int> (editBuffer.size()), fromEditBuffer));

        EXPECT_TRUE (decodedProgramsEqual (fromStored, fromEditBuffer)) << "image " << i;
    }
}

TEST (ProgramDumpDecoder, ReadsTheOscillatorOneTuningWordsFirst)
{
    ProgramImageBuilder builder;
    // Three big-endian signed 16-bit words at offsets 958, 960 and 962: FF FF is -1, 00 12 is 18
    // and 80 00 is -32768. The lowest possible word shows that sign extension works and that
    // nothing is clamped.
    builder.bytes (958, { 0xFF, 0xFF, 0x00, 0x12, 0x80, 0x00 });
    const auto program = decodeOrFail (builder.editBufferDump());

    EXPECT_EQ (program.osc1Semitone, -1);
    EXPECT_EQ (program.osc1Cents, 18);
    EXPECT_EQ (program.osc1Fine, -32768);

    // Fatal, because the loop below indexes the first three entries without a further check.
    ASSERT_GE (program.parameterValues.size(), 3u);
    // The same three numbers must also open the value list, in the order in which the words are
    // stored.
    const std::pair<const char*, int> expected[] = { { "osc1.semitone", -1 }, { "osc1.cents", 18 }, { "osc1.fine", -32768 } };

    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (program.parameterValues[i].parameterId, expected[i].first);
        // These entries carry the word itself as a display value, so the raw ranges of the
        // parameter table do not apply to them.
        EXPECT_TRUE (program.parameterValues[i].isDisplayValue);
        EXPECT_EQ (program.parameterValues[i].value, expected[i].second);
    }

    // no report item of their own
    EXPECT_FALSE (program.oscillatorReport.contains ("osc1.semitone"));
}

TEST (ProgramDumpDecoder, AppendsValuesInDecodeOrder)
{
    // A neutral image is enough here: the ids and their order are compared, not the values, apart
    // from transpose at the end.
    const auto program = decodeOrFail (ProgramImageBuilder().storedDump());

    const auto expectedIds = expectedParameterIdOrder();
    // Must stop the test on a mismatch, since the loop below uses the expected size to index the
    // decoded list.
    ASSERT_EQ (program.parameterValues.size(), expectedIds.size());

    for (size_t i = 0; i < expectedIds.size(); ++i)
        EXPECT_EQ (program.parameterValues[i].parameterId, expectedIds[i]) << "entry " << i;

    // The order is that of decoding, not of the numbers: 2319 comes before 2318, and 3336 before
    // 3334. These 34 entries are followed by the 30 digital effect parameters, which makes 64.
    std::vector<int> expectedNrpns { 3842, 3844, 3845, 3846, 4098,
                                     2319, 2318, 2317, 2447, 2446, 2445, 2579, 2580, 2581, 2582, 2583, 2584,
                                     2465, 2182,
                                     3072, 3073, 3077, 3078, 3331, 3332, 3333, 3336, 3334, 3335, 1793, 1794,
                                     3603, 3604, 3605 };
    // Adds 3609 to 3638. The numbers 3606 to 3608 are absent from the expected list, so decoding
    // them would fail the comparison.
    for (int i = 0; i < 30; ++i)
        expectedNrpns.push_back (3609 + i);

    // Only the numbers are copied out, so that one vector comparison covers the count, the order
    // and duplicates together.
    std::vector<int> nrpns;
    for (const auto& entry : program.interfaceValues)
        nrpns.push_back (entry.nrpn);

    EXPECT_EQ (nrpns, expectedNrpns);
    // Three routes are expected even though the image is neutral.
    ASSERT_EQ (program.modRoutes.size(), 3u);
    EXPECT_TRUE (program.hasEnvelopeCurves);

    // every decoded id names a row of the parameter table
    for (const auto& entry : program.parameterValues)
        EXPECT_NE (findParameterInfo (entry.parameterId), nullptr) << entry.parameterId;

    // Transpose is not read from the image. The decoder supplies 0 as a fixed default, as its
    // report text says, so this entry must be present with that value.
    const auto* transpose = findDecodedValue (program, "performance.transpose");
    // Fatal, because the pointer is dereferenced in the next two checks.
    ASSERT_NE (transpose, nullptr);
    EXPECT_TRUE (transpose->isDisplayValue);
    EXPECT_EQ (transpose->value, 0);
}

TEST (ProgramDumpDecoder, ReportTextsOfANeutralImage)
{
    const auto program = decodeOrFail (ProgramImageBuilder().storedDump());

    // The full text is compared, so spacing, item order and the quoted offsets are all part of the
    // contract. Each item starts with a space, which also separates it from the one before.
    EXPECT_EQ (program.osc2Report,
               " osc2.semitone=0(offset 964) osc2.cents=0(offset 966) osc2.fine=0(offset 968)"
               " osc2.sync=0(switch 114:0-1) osc2.sine=0(switch 114:2/3) osc2.triangle=0(switch 114:4)"
               " osc2.saw=0(switch 114:5/6) osc2.square=0(asic 0 offset 90) osc2.wave-src=[111:0 113:0 114:0 115:0]");

    // Not every zero byte reads as zero: a tempo period of 0 gives 4095, and voice bits of 0 give
    // monovox 1. Each item quotes the stored value or its place, so the conversion can be followed
    // from the text.
    EXPECT_EQ (program.performanceReport,
               " performance.tempo=4095(period 0 offset 1568) performance.arp.localbpm=4095(period 0 offset 1736)"
               " performance.arp.length=0(gate 0 offset 1746) performance.arp.progressor=0(signed byte offset 1751)"
               " performance.arp.progmax=0(signed byte offset 1752) performance.arp.progmin=0(signed byte offset 1753)"
               " performance.arp.octave=0(signed byte offset 1755)"
               " performance.portamento.time=0 performance.lowerportamento.time=0(milliseconds 0 offset 1776)"
               " performance.portamento.offset=0 performance.lowerportamento.offset=0(signed byte offset 1785)"
               " performance.wheel.scale=0(unsigned 0 offset 1832) performance.wheel.toprange=0(cents 0 offset 1808)"
               " performance.wheel.bottomrange=0(cents 0 offset 1810) performance.wheel.topcurve=0(curve 0 offset 1813)"
               " performance.wheel.bottomcurve=0(curve 0 offset 1814)"
               " performance.wheel.osc1=0 performance.wheel.osc2=0(mask 0 offset 1812)"
               " performance.modwheel.curve=0(curve 0 offset 1834) performance.monovox=1(bits 0 offset 1939:0-3)"
               " performance.unisonx=0(offset 1941) performance.detune=0(offset 1942)"
               " performance.transpose=0(global neutral default; not present in Program Data Format)");

    // Collects the text 3609:0,3610:0 and so on up to 3638:0. The comma goes before each item but
    // the first, so there is none at the end.
    juce::String digitalParams;
    for (int i = 0; i < 30; ++i)
        digitalParams << (i > 0 ? "," : "") << (3609 + i) << ":0";

    // Several items share a byte: the output switch and the output mode both come from 1944, the
    // distortion type and its routing from 1906, and the two engine nibbles from 1907.
    EXPECT_EQ (program.voiceReport,
               " voicelevel=0(asic 0 offset 660) voicepan=0(unsigned 0 offset 950) voiceoutput=off(byte 0 offset 1944)"
               " programoutputmode=0(byte 0 offset 1944) distsend=0(unsigned 0 offset 1896)"
               " distoutput=0(unsigned 0 offset 1898) disttypebits=0(byte 0 offset 1906)"
               " distroutemask=0(byte 0 offset 1906) oscengine=0(nibble 0 offset 1907)"
               " filterengine=0(nibble 0 offset 1907) digitaleffect=0(offset 1908 raw 0)"
               " digitalsend=0(unsigned 0 offset 1900) digitalpan=0(unsigned 0 offset 956) digitalparams={"
               + digitalParams + "}");

    // The other sections: the opening and the closing items.
    EXPECT_TRUE (program.oscillatorReport.startsWith (" osc1.sine=0(switch 115:4) osc1.triangle=0(switch 115:5)"));
    // The two enable flags close this report, although in the value list they come before the
    // pitch amounts and offsets.
    EXPECT_TRUE (program.oscillatorReport.endsWith (" osc1.env1pitch.enable=0(bit 605:0) osc2.env1pitch.enable=0(bit 621:0)"));
    EXPECT_TRUE (program.filterReport.startsWith (" filter1.frequency=0(unsigned 0 offset 22) filter2.frequency=0(unsigned 0 offset 24)"));
    // The two literals are joined by the compiler, so this is one closing text of two items.
    EXPECT_TRUE (program.filterReport.endsWith (" noiseext.source=0(source index 0 byte value 0 byte 123)"
                                                " postfilter.noiseext=0(source mask 0 byte 113)"));
    EXPECT_TRUE (program.envelopeReport.startsWith (" env1.delaytime=0(offset 1272) env1.attacktime=0(offset 1274)"));
    // Menu index 0 becomes 1600, not 0: the trigger type is reported as a converted value with the
    // stored index in brackets.
    EXPECT_TRUE (program.lfoReport.startsWith (" lfo1.enable=0(asic 0 offset 420) lfo1.triggersource=0(programSource block 1116 chart offset 406)"
                                               " lfo1.triggertype=1600(menu 0 offset 410)"));
    EXPECT_TRUE (program.lfoReport.endsWith (" sh.syncsource=0(asic 0 offset 1208) sh.periodsize=0(raw 0 offset 1210)"));
}

TEST (ProgramDumpDecoder, RandomImagesDecodeWithinTheirRanges)
{
    std::mt19937 random (4242);
    // Taken once, since the expected count of 227 is the same for any image: no value may be
    // dropped or added because of what the bytes hold.
    const auto parameterCount = expectedParameterIdOrder().size();

    for (int i = 0; i < 300; ++i)
    {
        // Names the image in each failure below. To reproduce one image, the earlier ones must be
        // drawn first, because all of them share one generator.
        SCOPED_TRACE ("image " + std::to_string (i));
        const auto builder = randomImage (random);
        // The remainder keeps both address arguments between 0 and 127, the range of a MIDI data
        // byte, although i runs up to 299.
        const auto dump = builder.storedDump (i % 128, i % 128);
        DecodedProgram program;
        // Random content is no reason for refusal: once frame and signature are right, the decoder
        // has to accept the image.
        ASSERT_TRUE (decodeProgramDump (dump.data(), static_cast<int> (dump.size()), program));

        ASSERT_EQ (program.parameterValues.size(), parameterCount);

        for (const auto& entry : program.parameterValues)
        {
            // Display values are in units of their own, so comparing them with rawMin and rawMax
            // would be meaningless.
            if (entry.isDisplayValue)
                continue;

            // A period size that is not a step code is passed on as its stored word.
            if (entry.parameterId.endsWith (".periodsize"))
            {
                // Only the limits of an unsigned 16-bit word hold here. The continue keeps such a
                // value away from the table check below.
                EXPECT_GE (entry.value, 0);
                EXPECT_LE (entry.value, 65535);
                continue;
            }

            const auto* info = findParameterInfo (entry.parameterId);
            // Fatal, because the table row is dereferenced in the two range checks that follow.
            ASSERT_NE (info, nullptr) << entry.parameterId;
            EXPECT_GE (entry.value, info->rawMin) << entry.parameterId;
            EXPECT_LE (entry.value, info->rawMax) << entry.parameterId;
        }

        for (const auto& entry : program.interfaceValues)
        {
            EXPECT_GE (entry.value, 0) << entry.nrpn;
            // Entries of kind 1 are limited to one byte, the others to 12 bits.
            EXPECT_LE (entry.value, entry.kind == 1 ? 255 : 4095) << entry.nrpn;
        }

        for (const auto& route : program.modRoutes)
        {
            // Random bytes can hold any selector, so these limits show that a route never gets
            // into the record with a destination outside 1 to 6 or a category outside 1 to 12. How
            // many routes an image yields is not checked here.
            EXPECT_GE (route.destination, 1);
            EXPECT_LE (route.destination, 6);
            EXPECT_GE (route.sourceCategory, 1);
            EXPECT_LE (route.sourceCategory, 12);
            // The levels and offsets are compared as floating-point values. A NaN would fail too,
            // since each comparison with it is false.
            EXPECT_GE (route.level, -100.0);
            EXPECT_LE (route.level, 100.0);
            EXPECT_GE (route.offset, -100.0);
            EXPECT_LE (route.offset, 100.0);
        }

        // Covers all seven report texts. A leading space proves that the text is not empty and
        // that it begins with a regular item.
        for (const auto* report : { &program.oscillatorReport, &program.osc2Report, &program.performanceReport,
                                    &program.filterReport, &program.envelopeReport, &program.lfoReport,
                                    &program.voiceReport })
            EXPECT_TRUE (report->startsWith (" "));
    }
}
