// Envelope loop texts, the monitor line of a block and the trace document: nearest-anchor
// naming with its ties, the stored codes, and the changes between two traces.
#include <gtest/gtest.h>

#include "generator/EnvelopeLoopTrace.h"

namespace
{
// Gives the array stored under key, or a shared empty one if the property is missing or is not an
// array, so a size check fails where a null pointer would crash. The reference points into the
// reference-counted array that object holds, so object has to stay alive while it is used.
const juce::Array<juce::var>& arrayOf (const juce::var& object, const char* key)
{
    static const juce::Array<juce::var> none;
    const auto* array = object.getProperty (key, {}).getArray();
    return array != nullptr ? *array : none;
}

// Lists the property names in the order they were set, which juce's property set keeps. Comparing
// the result with a StringArray therefore pins the order of the fields as well as their presence.
// A var that holds no object gives an empty list.
juce::StringArray keysOf (const juce::var& object)
{
    juce::StringArray keys;
    auto shared = object;   // the same object, readable through a non-const var
    if (auto* dynamic = shared.getDynamicObject())
        for (const auto& property : dynamic->getProperties())
            keys.add (property.name.toString());
    return keys;
}

std::vector<juce::uint8> blankImage()
{
    // The vector starts zeroed, so apart from the two leading bytes a test sees just the codes it
    // writes itself.
    std::vector<juce::uint8> image (2048);
    image[0] = 0xA6;
    image[1] = 0x0A;
    return image;
}
} // namespace

TEST (EnvelopeLoopTexts, NearestAnchorWithTiesToTheEarlierEntry)
{
    struct Case
    {
        int nrpn, value;
        const char* text;
    };

    // A value between two anchors goes to the nearer one, and one outside the range falls to an
    // end: -5 reads as the first entry and 5000 as the last. The pairs 2180/2181, 2999/3000 and
    // 2020/2021 sit on the two sides of a switch. The same parameter lies 128 higher in the next
    // envelope (2723, 2851, 2979), and a number that is no loop start, end or type gives an empty
    // text.
    const Case cases[] {
        { 2723, 2180, "ENV1 Loop Start -> DECAY 1" },   // 542 from 1638, 543 from 2723
        { 2723, 2181, "ENV1 Loop Start -> DECAY 2" },
        { 2851, 2999, "ENV2 Loop Start -> DECAY 2" },
        { 2851, 3000, "ENV2 Loop Start -> SUSTAIN" },
        { 2979, 4095, "ENV3 Loop Start -> SUSTAIN" },
        { 2724, 411, "ENV1 Loop End -> ATTACK" },       // halfway between 0 and 822
        { 2852, -5, "ENV2 Loop End -> ATTACK" },
        { 2980, 5000, "ENV3 Loop End -> RELEASE 2" },
        { 2726, 2020, "ENV1 Loop Type -> REVERSE" },    // 652 from 1368, 653 from 2673
        { 2982, 2021, "ENV3 Loop Type -> ROCK N' ROLL" },
        { 2725, 100, "" },                              // a loop count
        { 3072, 100, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (envelopeLoopEditText (c.nrpn, c.value), c.text) << c.nrpn << " " << c.value;
}

TEST (EnvelopeLoopTexts, MonitorLineOfStoredCodes)
{
    auto image = blankImage();
    // ENV1's block starts at 1272, so these are bytes 1337 and 1324. The low nibble is the end
    // code and the high nibble the start code; the type sits in bits 4 to 5, so 0x30 gives 3.
    image[1272 + 65] = 0x27;   // end code 7 (unknown), start code 2
    image[1272 + 52] = 0x30;   // type code 3
    // ENV2's block starts 88 bytes later, at 1360: 0x03 gives end code 3 and 0x10 gives type code
    // 1.
    image[1360 + 65] = 0x03;
    image[1360 + 52] = 0x10;

    // The last two arguments are the editor's side of the line and are printed as passed, after
    // the end and after the type. An end code without a name still prints its number.
    EXPECT_EQ (envelopeLoopMonitorLine (image, envelopeLoopBlocks[0], "editor SUSTAIN(raw 2458)", "editor n/a"),
               "  ENV1 END byte 1337=0x27 code 7 -> UNKNOWN, editor SUSTAIN(raw 2458); TYPE byte 1324=0x30 code 3 -> ROCK N' ROLL, editor n/a\n");
    EXPECT_EQ (envelopeLoopMonitorLine (image, envelopeLoopBlocks[1], "E", "T"),
               "  ENV2 END byte 1425=0x03 code 3 -> DECAY 2, E; TYPE byte 1412=0x10 code 1 -> REVERSE, T\n");
    // With an empty image the offsets are still printed, 1448 + 65 = 1513 and 1448 + 52 = 1500,
    // while the values read n/a instead of being fetched past the end.
    EXPECT_EQ (envelopeLoopMonitorLine ({}, envelopeLoopBlocks[2], "E", "T"),
               "  ENV3 END byte 1513=n/a code n/a -> n/a, E; TYPE byte 1500=n/a code n/a -> n/a, T\n");
}

TEST (EnvelopeLoopTrace, DocumentOfAFirstAndASecondTrace)
{
    auto image = blankImage();
    image[1272 + 65] = 0x27;
    image[1272 + 54] = 4;

    DecodedProgram decoded;
    // Two of these four ids are expected in the trace. "env1.attacktime" is no loop value and
    // "env1.loopendx" merely begins like one, so the match has to take the whole id.
    decoded.addValue ("env1.loopend", 2458);
    decoded.addDisplayValue ("env2.loopcount", 4);
    decoded.addValue ("env1.attacktime", 10);
    decoded.addValue ("env1.loopendx", 10);

    EnvelopeLoopTraceContext context;
    context.source = "program-edit-buffer-refresh";

    // Only the first id has a control in this editor.
    const LoopControlLookup controls = [] (const juce::String& id) -> std::optional<LoopControlValue>
    {
        if (id == "env1.loopend")
            return LoopControlValue { 2458, 3.0 };
        return std::nullopt;
    };

    const auto first = makeEnvelopeLoopTraceDocument (context, image, std::nullopt, decoded, controls);
    EXPECT_EQ (keysOf (first), juce::StringArray ({ "schema", "captureFormatVersion", "type", "source", "capturedAt", "patchName", "appBank",
                                                    "appBankNumber", "appProgram", "selectedEnvelopeTab", "rawSysExFile", "unpackedFile",
                                                    "rawByteLength", "unpackedByteLength", "previousTraceWasAvailable", "mappedLoopValues",
                                                    "envelopeBlocks", "changesFromPreviousTrace", "changeCountFromPreviousTrace" }));
    EXPECT_FALSE (static_cast<bool> (first["previousTraceWasAvailable"]));
    EXPECT_EQ (static_cast<int> (first["changeCountFromPreviousTrace"]), 0);

    const auto& mapped = arrayOf (first, "mappedLoopValues");
    // ASSERT ends the test on a wrong size, since the lines below index both entries.
    ASSERT_EQ (mapped.size(), 2);
    EXPECT_EQ (keysOf (mapped[0]), juce::StringArray ({ "parameterId", "suffix", "valueKind", "decoderValue", "nrpn",
                                                        "controlRawValueAfterApply", "controlDisplayValueAfterApply" }));
    EXPECT_EQ (static_cast<int> (mapped[0]["nrpn"]), 2724);
    EXPECT_EQ (mapped[1]["valueKind"].toString(), "display");
    // A value without a control leaves the key out; it is not written as null or 0.
    EXPECT_FALSE (keysOf (mapped[1]).contains ("controlRawValueAfterApply"));

    const auto& blocks = arrayOf (first, "envelopeBlocks");
    ASSERT_EQ (blocks.size(), 3);
    const auto documented = blocks[0]["documentedDecoderBytes"];
    EXPECT_EQ (keysOf (documented), juce::StringArray ({ "byte52", "byte52Hex", "byte54", "byte54Hex", "byte65", "byte65Hex",
                                                         "currentDecoderLoopEndCodeLowNibble", "currentDecoderLoopStartCodeHighNibble",
                                                         "currentDecoderLoopTypeCodeBits4to5", "currentDecoderLoopCountByte" }));
    // Byte 65 holds 0x27, whose high nibble is 2.
    EXPECT_EQ (static_cast<int> (documented["currentDecoderLoopStartCodeHighNibble"]), 2);
    EXPECT_EQ (static_cast<int> (documented["currentDecoderLoopCountByte"]), 4);
    const auto& window = arrayOf (blocks[2], "byteWindow");
    ASSERT_EQ (window.size(), 88);
    // ENV3's window is the 88 bytes from 1448, so index 87 is image offset 1535.
    EXPECT_EQ (static_cast<int> (window[87]["offset"]), 1535);
    EXPECT_EQ (static_cast<int> (window[87]["relativeOffset"]), 87);

    // The second trace sees changes inside the three windows (1272..1535) only.
    auto next = image;
    next[1272] = 9;        // first byte of ENV1's window
    next[1535] = 7;        // last byte of ENV3's window
    next[1271] = 1;        // just before
    next[1536] = 1;        // just after
    // The new image is passed before the previous one; swapping them would swap "before" and
    // "after".
    const auto second = makeEnvelopeLoopTraceDocument (context, next, image, decoded, controls);
    EXPECT_TRUE (static_cast<bool> (second["previousTraceWasAvailable"]));
    const auto& changes = arrayOf (second, "changesFromPreviousTrace");
    // Four bytes differ, but 1271 and 1536 lie outside the windows.
    ASSERT_EQ (changes.size(), 2);
    EXPECT_EQ (keysOf (changes[0]), juce::StringArray ({ "envelope", "offset", "relativeOffset", "before", "beforeHex", "after", "afterHex" }));
    EXPECT_EQ (changes[0]["envelope"].toString(), "env1");
    EXPECT_EQ (static_cast<int> (changes[0]["offset"]), 1272);
    EXPECT_EQ (changes[1]["envelope"].toString(), "env3");
    EXPECT_EQ (static_cast<int> (changes[1]["relativeOffset"]), 87);
    EXPECT_EQ (changes[1]["afterHex"].toString(), "0x07");
    EXPECT_EQ (static_cast<int> (second["changeCountFromPreviousTrace"]), 2);

    // An empty image: every documented byte missing, and nothing to compare.
    const auto empty = makeEnvelopeLoopTraceDocument (context, {}, image, decoded, controls);
    const auto missing = arrayOf (empty, "envelopeBlocks")[1]["documentedDecoderBytes"];
    // Codes derived from a missing byte are left out, while the raw fields stay as -1 with an
    // empty hex text, so a missing byte can be told from a stored zero.
    EXPECT_EQ (keysOf (missing), juce::StringArray ({ "byte52", "byte52Hex", "byte54", "byte54Hex", "byte65", "byte65Hex" }));
    EXPECT_EQ (static_cast<int> (missing["byte65"]), -1);
    EXPECT_EQ (missing["byte65Hex"].toString(), "");
    EXPECT_EQ (static_cast<int> (empty["unpackedByteLength"]), 0);
    EXPECT_EQ (static_cast<int> (empty["changeCountFromPreviousTrace"]), 0);
}
