/*
 * Checks how the contents of a synth slot become a Program or Mix JSON document, and how such
 * documents are read back and checked. Small builders make the JSON objects and one common set of
 * slot inputs, which the tests copy and then alter to add or drop single parts. Whole documents
 * are compared as exact text, so key order and number format count as much as the values. Capture
 * times are built in local time, so a test that compares them has to fix the time zone before it
 * builds its inputs. The reading tests feed in damaged values and expect a definite result and
 * message for each.
 */
#include <gtest/gtest.h>

#include "library/DocumentJson.h"
#include "library/LibraryModel.h"
#include "library/MixDocument.h"
#include "library/ProgramDigests.h"
#include "library/ProgramDocument.h"
#include "library/WedgePresetAssignment.h"
#include "support/ScopedTimeZone.h"
#include "support/SimulatedA6.h"

using namespace orvane::test;

namespace
{
juce::MemoryBlock block (const Bytes& bytes)
{
    return { bytes.data(), bytes.size() };
}

// Properties keep the order in which they are listed, and the comparisons with exact text depend
// on that. The var owns the object, and getDynamicObject() only lends a pointer to it.
juce::var object (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* result = new juce::DynamicObject();

    for (const auto& [key, value] : properties)
        result->setProperty (key, value);

    return juce::var (result);
}

// The keys come in their stored order, so comparing the lists also checks the order. A value that
// is not an object gives an empty list.
juce::StringArray keysOf (const juce::var& value)
{
    juce::StringArray keys;

    if (auto* found = value.getDynamicObject())
        for (const auto& property : found->getProperties())
            keys.add (property.name.toString());

    return keys;
}

/** 2024-05-01 09:30:09.120, local time. */
juce::Time captureTime()
{
    // Months count from zero, so 4 is May. The last argument asks for local time: the same clock
    // reading is a different instant in each zone, which is why this must be called after the zone
    // has been set.
    return juce::Time (2024, 4, 1, 9, 30, 9, 120, true);
}

ProgramDocumentInputs programInputs()
{
    ProgramDocumentInputs inputs;
    inputs.bank = 0;
    inputs.program = 7;
    inputs.bankId = "USER";
    // The extra blanks are deliberate: the document keeps them in name, while normalizedName
    // becomes "deep abyss bass".
    inputs.name = "  Deep  Abyss Bass";
    inputs.notes = "Warm \"low\" end";
    inputs.tags = { "bass", "dark" };
    inputs.parameters = juce::Array<juce::var> { makeParameterEntry ("osc1.semitone", 64, 1, "OSC 1 TUNING") };
    inputs.controlPages = object ({ { "version", 1 } });
    inputs.wedgePreset = makeWedgePresetAssignment (12, "Hall");
    inputs.capturedAt = captureTime();
    // Not a valid Program dump: only the digest of the raw message exists for it.
    inputs.programDump = block ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x07, 0x01, 0x02, 0x03, 0xF7 });
    return inputs;
}
} // namespace

TEST (ProgramDocument, ProgramDocumentGolden)
{
    // This has to stand before programInputs(), which builds the capture time. With an offset of
    // zero the stamp ends in Z.
    const ScopedTimeZone utc ("UTC0");

    EXPECT_EQ (libraryDocumentText (buildProgramDocument (programInputs())),
               "{\"schema\": \"a6.program.v1\", \"type\": \"program\", \"extension\": \".a6p\", "
               "\"name\": \"  Deep  Abyss Bass\", \"normalizedName\": \"deep abyss bass\", \"source\": \"orvane-librarian\", "
               "\"bank\": \"USER\", \"bankNumber\": 0, \"program\": 7, \"capturedAt\": \"2024-05-01T09:30:09.120Z\", "
               "\"notes\": \"Warm \\\"low\\\" end\", \"tags\": [\"bass\", \"dark\"], "
               "\"parameters\": [{\"id\": \"osc1.semitone\", \"rawValue\": 64, \"page\": \"OSC 1\", \"section\": \"OSC 1 TUNING\"}], "
               "\"controlPages\": {\"version\": 1}, "
               "\"wedgePreset\": {\"schema\": \"a6.wedge-preset-assignment.v1\", \"group\": \"Alesis Wedge\", \"program\": 12, \"name\": \"Hall\"}, "
               "\"rawByteLength\": 12, \"sysexBase64\": \"8AAADh0AAAcBAgP3\", "
               "\"rawSysExSha256\": \"c2666f894cadc4cec448f0918e956467de0b30cd24038ecf470140d458102c7a\"}");
}

TEST (ProgramDocument, MixDocumentGolden)
{
    const ScopedTimeZone utc ("UTC0");

    // The Program dump stays in these inputs, yet the expected text has no SysEx keys, so isMix
    // alone decides that they are left out. The payload's 1024 bytes are 341 groups of three and
    // one byte over, giving 342 * 4 = 1368 Base64 characters: "tgoA", 1360 times "A", and "AA==".
    auto inputs = programInputs();
    inputs.isMix = true;
    inputs.bank = 3;
    inputs.program = 5;
    inputs.bankId = "MIX (USER)";
    inputs.name = "Split Mix";
    inputs.notes = {};
    inputs.tags = {};
    inputs.parameters = juce::Array<juce::var>();
    inputs.wedgePreset = juce::var();
    inputs.mixImage = neutralMixImage(); // B6 0A and 1022 zero bytes

    EXPECT_EQ (libraryDocumentText (buildProgramDocument (inputs)),
               "{\"schema\": \"a6.mix.v1\", \"type\": \"mix\", \"extension\": \".a6m\", "
               "\"name\": \"Split Mix\", \"normalizedName\": \"split mix\", \"source\": \"orvane-librarian\", "
               "\"bank\": \"MIX (USER)\", \"bankNumber\": 3, \"program\": 5, \"capturedAt\": \"2024-05-01T09:30:09.120Z\", "
               "\"notes\": \"\", \"tags\": [], \"parameters\": [], \"controlPages\": {\"version\": 1}, "
               "\"mixPayloadEncoding\": \"a6-unpacked-8bit-base64\", \"mixPayloadByteLength\": 1024, "
               "\"mixPayloadBase64\": \"tgoA" + juce::String::repeatedString ("A", 1360) + "AA==\"}");
}

TEST (ProgramDocument, OptionalKeysFollowWhatTheSlotHas)
{
    auto inputs = programInputs();
    inputs.wedgePreset = juce::var();
    inputs.programDump.reset();

    // These keys are present even when their values are empty. The Wedge preset and the SysEx keys
    // are left out altogether when the slot has none, rather than written as null.
    const juce::StringArray base { "schema", "type", "extension", "name", "normalizedName", "source", "bank",
                                   "bankNumber", "program", "capturedAt", "notes", "tags", "parameters", "controlPages" };
    EXPECT_EQ (keysOf (buildProgramDocument (inputs)), base);

    // A valid stored dump gives all four digests, in their fixed order.
    const auto dump = storedProgramDump (neutralProgramImage ("Deep Abyss Bass"), 0, 7);
    inputs.programDump = block (dump);
    auto expected = base;
    expected.addArray ({ "rawByteLength", "sysexBase64", "programPayloadSha256", "nameNeutralPayloadSha256",
                         "packedPayloadSha256", "rawSysExSha256" });
    const auto document = buildProgramDocument (inputs);
    EXPECT_EQ (keysOf (document), expected);
    EXPECT_EQ (static_cast<int> (document["rawByteLength"]), 2350);
    EXPECT_EQ (document["rawSysExSha256"].toString(), computeProgramHashSet (dump).rawSysExSha256);

    // A Mix document carries no SysEx keys, and no payload for an image that is not a Mix.
    inputs.isMix = true;
    // Cutting the Program image to the 1024 bytes of a Mix rules out the length as the reason for
    // refusing it, so the payload has to be left out because of its contents.
    auto programImage = neutralProgramImage ("Not A Mix");
    programImage.resize (1024);
    inputs.mixImage = programImage;
    EXPECT_EQ (keysOf (buildProgramDocument (inputs)), base);
}

TEST (ProgramDocument, TimeStampCarriesTheLocalOffset)
{
    {
        const ScopedTimeZone utc ("UTC0");
        EXPECT_EQ (documentTimestamp (captureTime()), "2024-05-01T09:30:09.120Z");
    }
    {
        // In this notation the number is what must be added to local time to get UTC, so its sign
        // is the reverse of the stamp's: "XXX-1" gives +01:00 and "XXX3:30" gives -03:30.
        const ScopedTimeZone oneHourEast ("XXX-1");
        EXPECT_EQ (documentTimestamp (captureTime()), "2024-05-01T09:30:09.120+01:00");
    }
    {
        const ScopedTimeZone westWithMinutes ("XXX3:30");
        EXPECT_EQ (documentTimestamp (captureTime()), "2024-05-01T09:30:09.120-03:30");
    }
}

TEST (ProgramDocument, CachedSysexKeysReplaceTheSourceInPlace)
{
    // The source key already stands between two others, so the test can tell a value replaced in
    // place from a key removed and appended again at the end.
    const auto slot = object ({ { "index", 3 }, { "source", "factory-default" }, { "notes", "" } });
    const auto dump = block ({ 0xF0, 0x01, 0xF7 });

    EXPECT_TRUE (putCachedProgramSysex (slot.getDynamicObject(), dump, false));
    EXPECT_EQ (libraryDocumentText (slot),
               "{\"index\": 3, \"source\": \"cached-program-sysex\", \"notes\": \"\", \"rawByteLength\": 3, \"sysexBase64\": \"8AH3\"}");

    // The second call works on the object that the first one filled: existing keys are overwritten
    // where they stand, and only the digest asked for by the last argument is appended.
    EXPECT_TRUE (putCachedProgramSysex (slot.getDynamicObject(), dump, true));
    EXPECT_EQ (keysOf (slot).joinIntoString (","), "index,source,notes,rawByteLength,sysexBase64,rawSysExSha256");

    EXPECT_FALSE (putCachedProgramSysex (nullptr, dump, false));
    const auto untouched = object ({ { "source", "factory-default" } });
    // An empty dump is refused before anything is written, so the slot does not claim a cached
    // source without having its bytes.
    EXPECT_FALSE (putCachedProgramSysex (untouched.getDynamicObject(), {}, true));
    EXPECT_EQ (libraryDocumentText (untouched), "{\"source\": \"factory-default\"}");
}

// Banks 0 to 2 hold Programs, 3 and 4 hold Mixes. A selected bank of the right kind wins over the
// document's number. Otherwise that number is used if it fits the kind, and failing that the first
// bank of the kind, 0 or 3. In the last case 9 is clamped to 4, which is a Mix bank, so the
// document's 0 is not looked at.
TEST (ProgramDocument, TargetBankOfALoadedDocument)
{
    struct Case
    {
        int currentBank;
        bool isMix;
        juce::var bankNumber; // void: the key is missing
        int expected;
    };

    const Case cases[] {
        { 1, false, 2, 1 },          // a Program bank is selected: it stays
        { 3, false, 0, 0 },
        { 3, false, 2, 2 },
        { 3, false, 3, 0 },          // a Mix bank number for a Program
        { 3, false, 7, 0 },
        { 3, false, -1, 0 },
        { 3, false, {}, 0 },
        { 4, false, "1", 1 },        // digits in a text count as the number
        { 0, true, 4, 4 },
        { 0, true, 3, 3 },
        { 0, true, 2, 3 },
        { 0, true, {}, 3 },
        { 4, true, 3, 4 },           // a Mix bank is selected: it stays
        { 9, true, 0, 4 },           // the current bank is clamped first
    };

    for (const auto& c : cases)
    {
        // A void value stands for a missing key, so the object gets an unrelated key instead of a
        // bankNumber that is void.
        const auto document = c.bankNumber.isVoid() ? object ({ { "type", "program" } })
                                                    : object ({ { "bankNumber", c.bankNumber } });
        EXPECT_EQ (chooseDocumentBank (c.currentBank, c.isMix, document.getDynamicObject()), c.expected)
            << c.currentBank << " " << c.isMix << " " << c.bankNumber.toString();
    }

    EXPECT_EQ (chooseDocumentBank (3, false, nullptr), 0);
    EXPECT_EQ (chooseDocumentBank (0, true, nullptr), 3);
}

TEST (ProgramDocument, DefaultFileStems)
{
    EXPECT_EQ (defaultDocumentFileStemFor ("Deep Abyss Bass", false, 12), "Deep-Abyss-Bass");
    // When no character of the name can be used, the stem falls back to the kind and the number,
    // padded to three digits.
    EXPECT_EQ (defaultDocumentFileStemFor ("!?*", false, 12), "program-012");
    EXPECT_EQ (defaultDocumentFileStemFor ("  ", true, 12), "mix-012");
    EXPECT_EQ (defaultDocumentFileStemFor ("", false, 0), "program-000");
    // Dots and slashes are dropped, so the result is a single file name without any folder part.
    EXPECT_EQ (defaultDocumentFileStemFor ("../../etc/passwd", false, 1), "etcpasswd");
}

TEST (MixDocument, ReadingThePayload)
{
    const auto valid = neutralMixImage();
    auto programSignature = valid;
    programSignature[0] = 0xA6;
    // One byte short but with a good signature, so the length is all that is wrong with it.
    const Bytes short1023 (valid.begin(), valid.end() - 1);

    const auto base64 = [] (const Bytes& bytes) { return juce::Base64::toBase64 (bytes.data(), bytes.size()); };

    struct Case
    {
        const char* what;
        juce::var encoding, length, payload;
        MixPayloadRead expected;
        const char* error;
    };

    const juce::var encoding ("a6-unpacked-8bit-base64");
    // A missing or empty payload counts as absent even when the encoding and length beside it are
    // wrong, because there is nothing to decode. Each later case spoils one thing and expects its
    // own message. The declared length and the decoded length are checked separately: "declared
    // 1023" carries a full image, while "1023 bytes" declares 1024.
    const Case cases[] {
        { "valid", encoding, 1024, base64 (valid), MixPayloadRead::read, "" },
        { "length as digits", encoding, "1024", base64 (valid), MixPayloadRead::read, "" },
        { "no payload, wrong encoding", "zip", 1, {}, MixPayloadRead::absent, "" },
        { "empty payload", encoding, 1024, "", MixPayloadRead::absent, "" },
        { "wrong encoding", "base64", 1024, base64 (valid), MixPayloadRead::invalid, "The Mix payload uses an unsupported encoding." },
        { "missing encoding", {}, 1024, base64 (valid), MixPayloadRead::invalid, "The Mix payload uses an unsupported encoding." },
        { "declared 1023", encoding, 1023, base64 (valid), MixPayloadRead::invalid, "The Mix payload has an invalid declared byte length." },
        { "missing length", encoding, {}, base64 (valid), MixPayloadRead::invalid, "The Mix payload has an invalid declared byte length." },
        { "not Base64", encoding, 1024, "tgo*AAAA", MixPayloadRead::invalid, "The Mix payload is not valid Base64 data." },
        { "1023 bytes", encoding, 1024, base64 (short1023), MixPayloadRead::invalid, "The decoded Mix payload is not 1,024 bytes." },
        { "Program signature", encoding, 1024, base64 (programSignature), MixPayloadRead::invalid,
          "The decoded Mix payload does not have the expected A6 signature." },
    };

    for (const auto& c : cases)
    {
        auto* document = new juce::DynamicObject();
        // The holder keeps the object alive for this pass of the loop, since the raw pointer alone
        // does not own it.
        const juce::var holder (document);

        if (! c.encoding.isVoid())
            document->setProperty ("mixPayloadEncoding", c.encoding);
        if (! c.length.isVoid())
            document->setProperty ("mixPayloadByteLength", c.length);
        if (! c.payload.isVoid())
            document->setProperty ("mixPayloadBase64", c.payload);

        // Both outputs start with leftovers, which shows that a call clears them whatever its
        // result: the image is empty unless it was read, and an absent payload leaves no error
        // text.
        Bytes image { 1, 2, 3 };
        juce::String error ("stale");
        EXPECT_EQ (readMixPayload (document, image, error), c.expected) << c.what;
        EXPECT_EQ (error, c.error) << c.what;
        EXPECT_EQ (image, c.expected == MixPayloadRead::read ? valid : Bytes()) << c.what;
    }

    Bytes image;
    juce::String error;
    EXPECT_EQ (readMixPayload (nullptr, image, error), MixPayloadRead::invalid);
    EXPECT_EQ (error, "The Mix document could not be read.");
}

TEST (MixDocument, PayloadRoundTrip)
{
    auto image = neutralMixImage();
    // The changed bytes lie just behind the two signature bytes and at the very end, so a shifted
    // or shortened copy would show.
    image[2] = 'S';
    image[1023] = 0x7F;

    const auto document = object ({ { "type", "mix" } });
    ASSERT_TRUE (writeMixPayload (document.getDynamicObject(), image));

    Bytes read;
    juce::String error;
    EXPECT_EQ (readMixPayload (document.getDynamicObject(), read, error), MixPayloadRead::read);
    EXPECT_EQ (read, image);

    EXPECT_FALSE (writeMixPayload (nullptr, image));
    const auto none = object ({ { "type", "mix" } });
    // A short image is refused as a whole, and the key list below proves that no part of a payload
    // was written.
    EXPECT_FALSE (writeMixPayload (none.getDynamicObject(), Bytes (image.begin(), image.end() - 1)));
    EXPECT_EQ (keysOf (none), juce::StringArray ("type"));
}

TEST (MixDocument, HeaderChecks)
{
    struct Case
    {
        juce::var type, schema, extension;
        const char* error;
    };

    // The type is required and must match in exact case. Schema and extension may be missing or
    // empty, but once given they must fit: the schema in exact case, the extension in either case.
    // The schema message repeats the value that was found.
    const Case cases[] {
        { "mix", "a6.mix.v1", ".a6m", "" },
        { "mix", {}, ".A6M", "" },
        { "mix", "", "", "" },
        { "program", "a6.mix.v1", ".a6m", "The selected file is not an Orvane Mix document." },
        { "Mix", "a6.mix.v1", ".a6m", "The selected file is not an Orvane Mix document." },
        { {}, "a6.mix.v1", ".a6m", "The selected file is not an Orvane Mix document." },
        { "mix", "A6.MIX.V1", ".a6m", "The selected Mix file uses an unsupported schema: A6.MIX.V1" },
        { "mix", "a6.mix.v1", ".a6p", "The selected Mix document does not identify itself as an .a6m file." },
    };

    for (const auto& c : cases)
    {
        auto* document = new juce::DynamicObject();
        const juce::var holder (document);

        if (! c.type.isVoid())
            document->setProperty ("type", c.type);
        if (! c.schema.isVoid())
            document->setProperty ("schema", c.schema);
        if (! c.extension.isVoid())
            document->setProperty ("extension", c.extension);

        juce::String error ("stale");
        EXPECT_EQ (validateMixDocumentHeader (document, error), juce::String (c.error).isEmpty()) << c.error;
        EXPECT_EQ (error, c.error);
    }

    juce::String error;
    EXPECT_FALSE (validateMixDocumentHeader (nullptr, error));
    EXPECT_EQ (error, "The selected file is not an Orvane Mix document.");
}

// Valid numbers run from 0 to 227. Outside them the maker returns a void var and the reader
// returns -1, so 0 remains a real preset and must not be taken for "none". The reader needs only
// the program key, and accepts digits in a text.
TEST (WedgePresetAssignment, ReadsOnlyAValidProgramNumber)
{
    EXPECT_EQ (readWedgePresetProgram (makeWedgePresetAssignment (227, "Last")), 227);
    EXPECT_TRUE (makeWedgePresetAssignment (228, "x").isVoid());
    EXPECT_TRUE (makeWedgePresetAssignment (-1, "x").isVoid());

    EXPECT_EQ (readWedgePresetProgram (object ({ { "program", 0 } })), 0);
    EXPECT_EQ (readWedgePresetProgram (object ({ { "program", "17" } })), 17);
    EXPECT_EQ (readWedgePresetProgram (object ({ { "program", 228 } })), -1);
    EXPECT_EQ (readWedgePresetProgram (object ({ { "program", -3 } })), -1);
    // This value is 2^32 + 5. Cut down to 32 bits it would become 5 and pass as a valid preset, so
    // the range has to be checked on the full 64-bit number.
    EXPECT_EQ (readWedgePresetProgram (object ({ { "program", juce::int64 (4294967296LL + 5) } })), -1);
    EXPECT_EQ (readWedgePresetProgram (object ({ { "name", "Hall" } })), -1);
    EXPECT_EQ (readWedgePresetProgram (12), -1);
    EXPECT_EQ (readWedgePresetProgram ({}), -1);
}
