// The capture document of a Program edit buffer and the sync capture descriptions: the 12-bit
// scalings, the 16-bit readers at the image's end, the byte and word descriptions, and the
// document's keys and counts.
#include <gtest/gtest.h>

#include "generator/CaptureFiles.h"
#include "midi/SyncCaptures.h"
#include "parameters/A6ParameterTable.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Lets the tests write bytes as plain ints such as 0xFE. The cast keeps the low 8 bits, and doing
// it here avoids a narrowing error at every call.
std::vector<juce::uint8> imageOf (std::initializer_list<int> bytes)
{
    std::vector<juce::uint8> image;
    for (const auto byte : bytes)
        image.push_back (static_cast<juce::uint8> (byte));
    return image;
}

// A JUCE object keeps its properties in the order they were set, so comparing this list pins the
// order of the keys as well as their names. A var that holds no object gives an empty list.
juce::StringArray keysOf (const juce::var& object)
{
    juce::StringArray keys;
    auto shared = object;   // the same object, readable through a non-const var
    if (auto* dynamic = shared.getDynamicObject())
        for (const auto& property : dynamic->getProperties())
            keys.add (property.name.toString());
    return keys;
}

// Returns a reference into the document, so the object passed in must be a named variable that
// outlives the result. A missing key and an empty array look the same to the caller.
const juce::Array<juce::var>& arrayOf (const juce::var& object, const char* key)
{
    // Static, because the function returns a reference and needs something that still exists after
    // the call when the key is absent.
    static const juce::Array<juce::var> none;
    // getProperty returns a temporary var, but arrays in a var are reference counted, so the
    // pointer stays valid as long as the object keeps the property.
    const auto* array = object.getProperty (key, {}).getArray();
    return array != nullptr ? *array : none;
}

/** A 2048-byte image: A6 0A, the name, then every byte its offset's low 8 bits. */
std::vector<juce::uint8> fixtureImage (const juce::String& name)
{
    // The byte pattern lets a test tell from a value where it was read: apart from the header and
    // the name, a byte holding 0x73 can only come from an offset whose low 8 bits are 0x73.
    std::vector<juce::uint8> image (2048);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8> (i & 0xff);
    image[0] = 0xA6;
    image[1] = 0x0A;
    // Offsets 2 to 17 hold the name. A shorter name is padded with spaces and a longer one is cut
    // at 16 characters, so the pattern starts again at offset 18 for any name.
    for (int i = 0; i < 16; ++i)
        image[static_cast<size_t> (2 + i)] = static_cast<juce::uint8> (i < name.length() ? name[i] : ' ');
    return image;
}
} // namespace

// The two scalings differ in what they take as full scale: 65535 for the unsigned one, 32768 for
// the control one. The readers feed them, so both ends of the 16-bit range matter here.
TEST (CaptureConversions, TwelveBitScalingsAndSixteenBitReaders)
{
    struct Case
    {
        int value, fromUnsigned16, fromAsicControl;
    };

    // Results are rounded and then held within 0 to 4095. Under the control scaling 0xFFFF would
    // come to about 8190, so it needs the upper limit just as 70000 does, and -7 needs the lower
    // one. The row for 8 separates the scalings near zero: 8 x 4095 / 65535 stays under a half,
    // while 8 x 4095 / 32768 rounds to 1.
    const Case cases[] {
        { 0x0000, 0, 0 },       { 0x4000, 1024, 2048 },  // 16384 x 4095 / 32768 = 2047.5 rounds up
        { 0x8000, 2048, 4095 }, { 0xFFFF, 4095, 4095 },  // 32768 x 4095 / 65535 = 2047.53
        { 8, 0, 1 },            { 4, 0, 0 },             // 0.49988 down; 0.99976 up and 0.49988 down
        { -7, 0, 0 },           { 70000, 4095, 4095 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (unsigned16ToRaw4095 (c.value), c.fromUnsigned16) << c.value;
        EXPECT_EQ (asicControlToRaw4095 (c.value), c.fromAsicControl) << c.value;
    }

    // The same byte pairs are read both ways: 0x8000 is 32768 or 32768 - 65536 = -32768, and
    // 0xFFFE is 65534 or -2. Swapped bytes would show at once, as the first pair would then read
    // 128.
    const auto image = imageOf ({ 0x80, 0x00, 0xFF, 0xFE });
    EXPECT_EQ (readUInt16BigEndian (image, 0), 32768);
    EXPECT_EQ (readInt16BigEndian (image, 0), -32768);
    EXPECT_EQ (readUInt16BigEndian (image, 2), 65534);
    EXPECT_EQ (readInt16BigEndian (image, 2), -2);

    // A window needs both of its bytes inside the image.
    for (const auto offset : { 3, 4, -1 })
    {
        // Offset 3 has one byte left, 4 is the size and -1 lies before the start. The readers
        // answer 0 for each, which a caller can't tell from a stored zero, so a caller that cares
        // has to check the range itself.
        EXPECT_EQ (readUInt16BigEndian (image, offset), 0) << offset;
        EXPECT_EQ (readInt16BigEndian (image, offset), 0) << offset;
    }
}

TEST (CaptureConversions, ByteFieldAtTheStartTheLastByteAndTheSize)
{
    // Three bytes are enough for the three situations: offset 0 has a byte after it, offset 2 has
    // none, and offset 3 is the size.
    const auto image = imageOf ({ 0x80, 0x00, 0x9C });

    // The second argument is the absolute offset and the third goes into the description as
    // relativeOffset. With a following byte present, the description also carries the four values
    // made from the pair.
    const auto first = describeByteField (image, 0, 0);
    EXPECT_EQ (keysOf (first), juce::StringArray ({ "offset", "relativeOffset", "available", "unsigned", "hex", "lowNibble", "highNibble",
                                                    "bits0to1", "bits2to3", "bits4to5", "bits6to7", "unsignedShort", "signedShort",
                                                    "raw4095FromUnsigned16", "raw4095FromAsicControl" }));
    EXPECT_EQ (first["hex"].toString(), "0x80");
    // The pair 80 00 is taken high byte first, giving -32768 signed and 32768 unsigned. The latter
    // is full scale for the control scaling, hence 4095 below.
    EXPECT_EQ (static_cast<int> (first["signedShort"]), -32768);
    EXPECT_EQ (static_cast<int> (first["raw4095FromAsicControl"]), 4095);

    // The last byte has no partner, so the four keys built from two bytes are left out instead of
    // being filled with zeros. Everything derived from the single byte remains.
    const auto last = describeByteField (image, 2, 1);
    EXPECT_EQ (keysOf (last), juce::StringArray ({ "offset", "relativeOffset", "available", "unsigned", "hex", "lowNibble", "highNibble",
                                                   "bits0to1", "bits2to3", "bits4to5", "bits6to7" }));
    EXPECT_EQ (static_cast<int> (last["relativeOffset"]), 1);
    EXPECT_EQ (last["hex"].toString(), "0x9C");
    EXPECT_EQ (static_cast<int> (last["lowNibble"]), 12);
    EXPECT_EQ (static_cast<int> (last["highNibble"]), 9);
    // 0x9C is 1001 1100 in binary. Taken in pairs from the low end that is 00, 11, 01, 10, or 0,
    // 3, 1, 2. The four values differ, so two pairs exchanged by mistake can't go unnoticed.
    EXPECT_EQ ((juce::StringArray { last["bits0to1"].toString(), last["bits2to3"].toString(), last["bits4to5"].toString(),
                                    last["bits6to7"].toString() }),
               juce::StringArray ({ "0", "3", "1", "2" }));

    // An offset equal to the size still yields an object, with its position and available set to
    // false, so a reader of the capture can see which field was asked for.
    const auto beyond = describeByteField (image, 3, 0);
    EXPECT_EQ (keysOf (beyond), juce::StringArray ({ "offset", "relativeOffset", "available" }));
    EXPECT_FALSE (static_cast<bool> (beyond["available"]));
}

// Follows one full image and a small set of decoded values through makeCaptureDocument, then
// through captureSavedText, whose counts must agree with the arrays checked before it.
TEST (CaptureDocument, KeysCountsAndCoverageOfAFullImage)
{
    CaptureKind kind;
    kind.label = "FX MAP";
    kind.schema = "a6.effect-mapping-capture.v1";
    kind.type = "effect-mapping-capture";
    kind.category = "effects";
    kind.captureStepIndex = 5;
    kind.captureStepId = "voice-output-off";
    kind.captureStepNrpn = 3077;

    // Three values are added, yet they cover only one parameter of the table: the first two share
    // an id and the third has an id the table doesn't know. This is what makes the counts 3 and
    // 232 further down.
    DecodedProgram decoded;
    decoded.addDisplayValue ("osc1.semitone", 7);
    decoded.addValue ("osc1.semitone", 7);   // duplicates are kept
    decoded.addValue ("not.a.parameter", 3);
    decoded.modRoutes.push_back ({ "LFO 1 MOD", true, 1, 2, 3, 50.0, -25.0 });
    decoded.hasEnvelopeCurves = true;
    // Seven ids go in and six named stages come out. The fifth is 99 so that it would stand out if
    // it ended up under one of the names. Index 1 is filled so that the test also shows the
    // envelope's position is kept.
    decoded.envelopeCurves[1] = { 1, 2, 3, 4, 99, 6, 7 };

    CaptureDocumentContext context;
    // Differs from the name stored in the image on purpose: the document must take its name from
    // the context, unchanged, even when it consists of punctuation only.
    context.name = "!!!";
    context.savedRaw = true;

    const auto image = fixtureImage ("Deep Sub");
    const auto document = makeCaptureDocument (kind, context, image, decoded);

    // The whole list is compared, so adding, dropping or moving a key of the document makes this
    // fail and has to be reflected here.
    EXPECT_EQ (keysOf (document),
               juce::StringArray ({ "schema", "captureFormatVersion", "type", "category", "captureStepIndex", "captureStepId",
                                    "captureStepGroup", "captureStepTarget", "captureStepInstruction", "captureStepNrpn", "source",
                                    "capturedAt", "name", "appBank", "appBankNumber", "appProgram", "rawSysExFile", "unpackedFile",
                                    "rawByteLength", "unpackedByteLength", "mappedParameterValues", "editorParameterCoverage",
                                    "unmappedEditorParameters", "modPanelStates", "envelopeStageCurveIds", "unpackedByteValues",
                                    "unpackedShortValues", "unpackedWordValues", "savedRaw", "savedUnpacked", "savedJson" }));
    EXPECT_EQ (document["name"].toString(), "!!!");
    EXPECT_EQ (static_cast<int> (document["captureStepIndex"]), 5);

    EXPECT_EQ (arrayOf (document, "unpackedByteValues").size(), 2048);
    // Short values are overlapping windows, one starting at each byte but the last, so 2048 bytes
    // give 2047. Word values start at even offsets only, which gives 1024.
    EXPECT_EQ (arrayOf (document, "unpackedShortValues").size(), 2047);
    const auto& words = arrayOf (document, "unpackedWordValues");
    // ASSERT rather than EXPECT, because the lines below index into the array and mean nothing
    // when it is shorter.
    ASSERT_EQ (words.size(), 1024);
    // Word n lies at offset 2n, so this one is at 396, just before the chart range, and has no
    // chart keys. Word 199, at offset 398, is chart index 0, and from there the last word gets
    // 1023 - 199 = 824.
    EXPECT_EQ (keysOf (words[198]), juce::StringArray ({ "offset", "unsigned", "signed", "raw4095FromUnsigned16", "raw4095FromAsicControl" }));
    EXPECT_EQ (static_cast<int> (words[199]["chartParameterIndex"]), 0);
    EXPECT_EQ (static_cast<int> (words[1023]["offset"]), 2046);
    EXPECT_EQ (static_cast<int> (words[1023]["chartParameterIndex"]), 824);
    EXPECT_EQ (static_cast<int> (words[1023]["genericNrpnCandidate"]), 2464);
    EXPECT_EQ (static_cast<int> (arrayOf (document, "unpackedShortValues")[1]["unsigned"]), 0x0A44);   // bytes 1 and 2: 0A 'D'

    const auto& mapped = arrayOf (document, "mappedParameterValues");
    // The entries stay in the order they were added. That is how the display value and the raw
    // value of the same parameter can be told apart by position here.
    ASSERT_EQ (mapped.size(), 3);
    EXPECT_EQ (mapped[0]["valueKind"].toString(), "display");
    EXPECT_EQ (mapped[1]["valueKind"].toString(), "raw");
    // An id without a row in the parameter table is still listed, with just these five keys, so a
    // decoded value is not lost because its name is unknown.
    EXPECT_EQ (keysOf (mapped[2]), juce::StringArray ({ "parameterId", "valueKind", "value", "captureStatus", "captureSource" }));

    const auto& coverage = arrayOf (document, "editorParameterCoverage");
    ASSERT_EQ (coverage.size(), 233);
    // Coverage has one entry per table row in table order, so the row's distance from the start of
    // the table is its index. The subtraction holds only while findParameterInfo returns a pointer
    // into that same table.
    const auto semitone = static_cast<int> (findParameterInfo ("osc1.semitone") - a6ParameterTable.data());
    EXPECT_EQ (coverage[semitone]["captureStatus"].toString(), "mapped");
    EXPECT_TRUE (static_cast<bool> (coverage[semitone]["hasRawCapture"]));

    const auto& unmapped = arrayOf (document, "unmappedEditorParameters");
    // 233 rows less one. The two values for osc1.semitone count as a single mapped parameter, and
    // not.a.parameter takes nothing off the list.
    EXPECT_EQ (unmapped.size(), 232);
    for (const auto& entry : unmapped)
    {
        const auto* info = findParameterInfo (entry["parameterId"].toString());
        // Stops the test before the next statement would read through a null pointer.
        ASSERT_NE (info, nullptr);
        // A negative nrpn in the table marks a parameter without a number, and the reason given
        // must tell that case from one whose bytes were captured but not decoded.
        EXPECT_EQ (entry["reason"].toString(), info->nrpn < 0 ? "editor parameter has no NRPN mapping yet"
                                                              : "raw data captured, semantic decoder not mapped yet");
    }

    const auto& curves = arrayOf (document, "envelopeStageCurveIds");
    // All three envelopes are listed although only the middle one was given ids.
    ASSERT_EQ (curves.size(), 3);
    EXPECT_EQ (keysOf (curves[1]), juce::StringArray ({ "envelope", "smooth", "attack", "decay1", "decay2", "release1", "release2" }));
    EXPECT_EQ (static_cast<int> (curves[1]["release1"]), 6) << "the unused fifth id is skipped";
    EXPECT_EQ (arrayOf (document, "modPanelStates")[0]["tabName"].toString(), "LFO 1 MOD");

    // The status counts what the document holds; the step number is padded only in the text.
    const auto text = captureSavedText (kind, "!!!", document, juce::File ("/c/x.json"), juce::File ("/c/x.syx"));
    // The 232 is the length of the unmapped list, not 233 less the 3 mapped values. The blank line
    // at the end separates this message from the next one when texts are joined.
    EXPECT_EQ (text, "FX MAP: saved reference \"!!!\" with 3 mapped parameter values, 232 editor parameters still needing semantic "
                     "decoders, 2048 raw bytes, 2047 short-window values, and 1024 unpacked word values.\n"
                     "FX MAP: step 005 voice-output-off / NRPN 3077\n"
                     "FX MAP: JSON /c/x.json\nFX MAP: Raw SysEx /c/x.syx\n\n");
}

// With context, image and decoded values all left at their defaults, the document must still be
// complete in form: the lists of captured data are empty while the parameter lists cover the whole
// table.
TEST (CaptureDocument, ARawOnlyDumpWithoutStep)
{
    CaptureKind kind;
    kind.label = "BASS INTAKE";
    const auto document = makeCaptureDocument (kind, {}, {}, {});

    // A default kind counts as having no step. Since index 0 is a real step further down, zero
    // can't serve as the mark for "no step".
    EXPECT_FALSE (keysOf (document).contains ("captureStepIndex"));
    EXPECT_EQ (static_cast<int> (document["unpackedByteLength"]), 0);

    for (const auto* key : { "mappedParameterValues", "modPanelStates", "envelopeStageCurveIds", "unpackedByteValues",
                             "unpackedShortValues", "unpackedWordValues" })
        EXPECT_TRUE (arrayOf (document, key).isEmpty()) << key;

    // Nothing was decoded, so each of the 233 parameters is reported as still unmapped.
    EXPECT_EQ (arrayOf (document, "unmappedEditorParameters").size(), 233);
    EXPECT_FALSE (static_cast<bool> (arrayOf (document, "editorParameterCoverage")[0]["hasRawCapture"]));

    // A step with no NRPN (a baseline) keeps its other step keys.
    kind.captureStepIndex = 0;
    // The number is left out by itself: the step's index alone decides whether the other step keys
    // appear.
    EXPECT_FALSE (keysOf (makeCaptureDocument (kind, {}, {}, {})).contains ("captureStepNrpn"));
    EXPECT_TRUE (keysOf (makeCaptureDocument (kind, {}, {}, {})).contains ("captureStepInstruction"));
}

// The search looks at files on disk, so the test creates empty ones in a temporary folder and asks
// again after each.
TEST (CaptureFileNames, ASecondCaptureInTheSameSecondIsNumbered)
{
    TemporaryAppData appData;
    const auto folder = appData.getHome().getChildFile ("captures");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const juce::String stem ("20250131-140509-fxmap-000-baseline-Deep-Sub");

    // A free name comes back without any suffix. Numbering starts at 2, so the first capture never
    // carries a number.
    EXPECT_EQ (firstUnusedCaptureBaseName (folder, stem), stem);

    ASSERT_TRUE (folder.getChildFile (stem + ".json").create().wasOk());
    EXPECT_EQ (firstUnusedCaptureBaseName (folder, stem), stem + "-2");

    // Any file of a triple takes its name.
    ASSERT_TRUE (folder.getChildFile (stem + "-2.unpacked.bin").create().wasOk());
    // Only the unpacked file of "-2" exists, without a JSON file beside it. A check of the JSON
    // name alone would hand out "-2" again and mix two captures in one triple.
    EXPECT_EQ (firstUnusedCaptureBaseName (folder, stem), stem + "-3");
    // The number goes at the very end of the base name, so a search for the captures of one step
    // by its kind and step number still finds the numbered ones.
    EXPECT_TRUE ((stem + "-3.json").matchesWildcard ("*fxmap-000-*.json", false));
}

TEST (SyncCaptureDescriptions, WordsBytesAndChartCandidates)
{
    const auto word = describeImageWord (imageOf ({ 0x80, 0x00 }), 0);
    EXPECT_EQ (keysOf (word), juce::StringArray ({ "offset", "unsigned", "signed", "percentOf32768" }));
    EXPECT_EQ (static_cast<int> (word["unsigned"]), 32768);
    EXPECT_EQ (static_cast<int> (word["signed"]), -32768);
    // The percentage comes from the unsigned reading: 32768 of 32768 is 100. The signed reading of
    // the same bytes would give -100.
    EXPECT_DOUBLE_EQ (static_cast<double> (word["percentOf32768"]), 100.0);
    // Offset 1 leaves a single byte. Unlike the 16-bit readers, which answer 0, the description is
    // void, so absent data can't pass for a zero.
    EXPECT_TRUE (describeImageWord (imageOf ({ 0x80, 0x00 }), 1).isVoid());

    const auto capture = makeSyncProgramCapture (0, "USER", 5, "Deep Sub", 2350, fixtureImage ("Deep Sub"));
    EXPECT_EQ (keysOf (capture), juce::StringArray ({ "schema", "bankNumber", "bankName", "program", "name", "rawSysExFile", "unpackedFile",
                                                      "rawByteLength", "unpackedByteLength", "actualAsicControlValues",
                                                      "actualAsicSwitchBytes", "chartCandidates" }));
    EXPECT_EQ (capture["rawSysExFile"].toString(), "program-005.syx");
    const auto& controls = arrayOf (capture, "actualAsicControlValues");
    ASSERT_EQ (controls.size(), 44);
    EXPECT_EQ (static_cast<int> (controls.getLast()["offset"]), 104);
    const auto& switches = arrayOf (capture, "actualAsicSwitchBytes");
    ASSERT_EQ (switches.size(), 8);
    EXPECT_EQ (keysOf (switches[0]), juce::StringArray ({ "offset", "unsigned", "hex" }));
    // Read through the fixture's pattern: the value 0x73 means that the last switch byte was taken
    // from an offset whose low 8 bits are 0x73, such as 115.
    EXPECT_EQ (switches[7]["hex"].toString(), "0x73");
    const auto& candidates = arrayOf (capture, "chartCandidates");
    ASSERT_EQ (candidates.size(), 20);
    EXPECT_EQ (keysOf (candidates[0]), juce::StringArray ({ "offset", "unsigned", "signed", "percentOf32768", "name", "parameterIndex" }));
    // From 992 to 1220 there is room for 115 words, yet only 20 are described: the candidates are
    // chosen places, not an unbroken run.
    EXPECT_EQ (static_cast<int> (candidates[0]["offset"]), 992);
    EXPECT_EQ (static_cast<int> (candidates[19]["offset"]), 1220);
    EXPECT_EQ (candidates[19]["name"].toString(), "PRE_FILT RINGMOD_POT");

    // A dump that did not unpack describes nothing.
    const auto empty = makeSyncProgramCapture (0, "USER", 5, "X", 2350, {});
    for (const auto* key : { "actualAsicControlValues", "actualAsicSwitchBytes", "chartCandidates" })
        EXPECT_TRUE (arrayOf (empty, key).isEmpty()) << key;
}

TEST (SyncCaptureDescriptions, WhichDumpsAreUnpackedAndWhatTheManifestCounts)
{
    // The vector is gone when the lambda returns. That is fine because a MemoryBlock built from a
    // pointer and a size copies the bytes.
    const auto block = [] (std::initializer_list<int> bytes)
    {
        const auto image = imageOf (bytes);
        return juce::MemoryBlock (image.data(), image.size());
    };

    struct Case
    {
        const char* name;
        juce::MemoryBlock dump;
        bool unpacked;
    };

    // The rejected rows are variations of the first: another message type in the sixth byte, one
    // data byte fewer, or a last byte other than the SysEx end F7. Ten bytes is thus a length that
    // still passes, and nine is too short.
    const Case cases[] {
        { "stored", block ({ 0xF0, 0, 0, 0x0E, 0x1D, 0x00, 0, 5, 1, 0xF7 }), true },
        { "edit buffer", block ({ 0xF0, 0, 0, 0x0E, 0x1D, 0x02, 0x10, 5, 1, 0xF7 }), false },
        { "nine bytes", block ({ 0xF0, 0, 0, 0x0E, 0x1D, 0x00, 0, 5, 0xF7 }), false },
        { "no end", block ({ 0xF0, 0, 0, 0x0E, 0x1D, 0x00, 0, 5, 1, 0x7F }), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isStoredProgramDumpForCapture (c.dump), c.unpacked) << c.name;

    // Both slots are listed, but only the first has all three flags set. The second lacks its
    // middle flag and must not be counted, which gives 1 saved program.
    const auto manifest = makeSyncCaptureManifest ("2025-01-31T14:05:09.123Z", 1, "PRESET1",
                                                   { { 0, "A", true, true, true }, { 7, "B", true, false, true } });
    EXPECT_EQ (keysOf (manifest), juce::StringArray ({ "schema", "capturedAt", "bankNumber", "bankName", "savedPrograms", "slots" }));
    EXPECT_EQ (static_cast<int> (manifest["savedPrograms"]), 1);
    const auto& slots = arrayOf (manifest, "slots");
    EXPECT_EQ (keysOf (slots[1]), juce::StringArray ({ "program", "name", "rawSysExFile", "unpackedFile", "jsonFile", "savedRaw",
                                                       "savedUnpacked", "savedJson" }));
    // File names follow the program number, padded to three digits, and not the position in the
    // list: the second slot is program 7.
    EXPECT_EQ (slots[1]["jsonFile"].toString(), "program-007.json");
}
