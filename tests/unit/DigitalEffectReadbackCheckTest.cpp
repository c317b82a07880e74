// Readback check files: folder and file names, the document's key order on one line, the CSV
// header and quoting, CR LF line ends, the missing-entry record, and the stored-byte specials.
#include <gtest/gtest.h>

#include "effects/DigitalEffectReadback.h"

namespace
{
// Gives a test its own folder and deletes it with everything inside when the test ends, also when
// an assertion returns early.
class TemporaryDocuments
{
public:
    // createTempFile only picks an unused name, so the folder still has to be created here.
    TemporaryDocuments() { folder.createDirectory(); }
    ~TemporaryDocuments() { folder.deleteRecursively(); }

    const juce::File folder = juce::File::createTempFile ("readback-documents");
};

// Builds one received and one missing record, with values that are awkward to write out: a quote
// inside a name, spaces around texts and a zero byte in the dump.
ReadbackCheck sampleCheck (int algorithm)
{
    ReadbackCheck check;
    check.algorithm = algorithm;
    check.bankName = "USER";
    check.bankNumber = 0;
    check.program = 12;
    check.patchName = "  Glass Pad ";
    // The month counts from 0, so 11 is December: 17 December 2026, 13:04:05.006 local time.
    check.time = juce::Time (2026, 11, 17, 13, 4, 5, 6);

    ReadbackCheckRecord stored;
    stored.screen = "PARAM1";
    stored.row = 0;
    stored.column = 1;
    stored.parameter = "DE\"CAY";
    stored.nrpn = 3609;
    stored.sourceKind = "stored-byte";
    stored.storedSlot = 0;
    stored.sourceValue = 50;
    stored.curveFamily = "large-plate-decay";
    stored.expandedRaw = 2760;
    stored.editorRaw = 2760;
    stored.editorDisplay = " 1.467s ";

    // The source fields are left at their defaults. The document test expects these to come out as
    // "missing", -1 and an empty curve family.
    ReadbackCheckRecord missing;
    missing.screen = "CONFIG";
    missing.row = 1;
    missing.parameter = "OUT";
    missing.nrpn = 3607;
    missing.editorRaw = 1200;
    missing.editorDisplay = "29";

    check.records = { stored, missing };
    // The length is passed because the second byte is zero; measured as a C string, the data would
    // end after one byte.
    check.rawDump = juce::MemoryBlock ("\xf0\x00\xf7", 3);
    check.unpackedImage = juce::MemoryBlock (2048, true);
    return check;
}
} // namespace

TEST (DigitalEffectReadbackCheck, FoldersAndSlugs)
{
    const juce::File documents ("/docs");
    // Algorithms 0 and 1 have hyphenated slugs and folders of their own. The others share one
    // parent folder, where a two-digit number keeps them in order, and their slugs are letters
    // only: Room + Hall becomes "roomhall".
    const struct
    {
        int algorithm;
        const char* slug;
        const char* folder;
    } cases[] {
        { 0, "large-hall", "/docs/A6DisplayMapperRuns/LargeHallReadbackChecks" },
        { 1, "hall-reverb", "/docs/A6DisplayMapperRuns/HallReverbReadbackChecks" },
        { 2, "stereoroom", "/docs/A6DisplayMapperRuns/DigitalEffectReadbackChecks/02-stereoroom" },
        { 8, "roomhall", "/docs/A6DisplayMapperRuns/DigitalEffectReadbackChecks/08-roomhall" },
        { 20, "lezlieroom", "/docs/A6DisplayMapperRuns/DigitalEffectReadbackChecks/20-lezlieroom" },
        { 16, "stereochorusflanger", "/docs/A6DisplayMapperRuns/DigitalEffectReadbackChecks/16-stereochorusflanger" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (readbackCheckSlug (c.algorithm), c.slug);
        EXPECT_EQ (readbackCheckFolder (documents, c.algorithm).getFullPathName(), c.folder);
    }
}

TEST (DigitalEffectReadbackCheck, DocumentAndTableText)
{
    const auto check = sampleCheck (6);
    const auto json = readbackCheckJson (check, "a.syx", "a.unpacked.bin");

    EXPECT_TRUE (json.endsWith ("}\r\n"));
    // The closing line end is trimmed first, so a newline found now would be inside the document.
    EXPECT_FALSE (json.trimEnd().containsChar ('\n'));
    // The time text is built at run time, since its offset depends on the time zone of the
    // machine.
    const auto expectedStart = juce::String ("{\"schema\": \"a6.digital-effects-readback-check.v1\", \"capturedAt\": \"")
                               + check.time.toISO8601 (true) + "\", \"effectOrderIndex\": 6, \"effectName\": \"Large Plate\", "
                               "\"appBank\": \"USER\", \"appBankNumber\": 0, \"appProgram\": 12, \"patchName\": \"Glass Pad\", \"purpose\": ";
    EXPECT_TRUE (json.startsWith (expectedStart)) << json;
    // The inner quote is escaped with a backslash and the display text keeps its outer spaces. The
    // CSV differs in both: it doubles the quote and trims the display text.
    EXPECT_TRUE (json.contains ("\"parameterCount\": 2, \"parameters\": [{\"checkIndex\": 1, \"screen\": \"PARAM1\", \"row\": 0, "
                                "\"column\": 1, \"parameter\": \"DE\\\"CAY\", \"nrpn\": 3609, \"receivedStatus\": \"received\", "
                                "\"sourceKind\": \"stored-byte\", \"storedSlot\": 0, \"sourceValue\": 50, \"curveFamily\": "
                                "\"large-plate-decay\", \"expandedRaw\": 2760, \"editorRawAfterApply\": 2760, \"editorDisplay\": "
                                "\" 1.467s \", \"a6Display\": \"\", \"match\": \"\", \"imagePath\": \"\"}, "))
        << json;
    EXPECT_TRUE (json.contains ("{\"checkIndex\": 2, \"screen\": \"CONFIG\", \"row\": 1, \"column\": 0, \"parameter\": \"OUT\", "
                                "\"nrpn\": 3607, \"receivedStatus\": \"not-present-in-decoded-program-dump\", \"sourceKind\": "
                                "\"missing\", \"storedSlot\": -1, \"sourceValue\": -1, \"curveFamily\": \"\", \"expandedRaw\": -1"))
        << json;
    EXPECT_TRUE (json.endsWith ("], \"rawSysExFile\": \"a.syx\", \"unpackedFile\": \"a.unpacked.bin\"}\r\n"));

    // Text fields are quoted and numbers are not. The three commas that end each row stand for
    // a6Display, match and imagePath, which are left empty.
    EXPECT_EQ (readbackCheckCsv (check),
               "checkIndex,screen,parameter,nrpn,receivedStatus,sourceKind,storedSlot,sourceValue,expandedRaw,editorRaw,editorDisplay,"
               "a6Display,match,imagePath\r\n"
               "1,\"PARAM1\",\"DE\"\"CAY\",3609,\"received\",\"stored-byte\",0,50,2760,2760,\"1.467s\",,,\r\n"
               "2,\"CONFIG\",\"OUT\",3607,\"not-present-in-decoded-program-dump\",\"missing\",-1,-1,-1,1200,\"29\",,,\r\n");
}

// Each of the four kinds of file is written twice, once under a name with the time and once under
// a "latest" name that the next check overwrites.
TEST (DigitalEffectReadbackCheck, WritesEightFilesAndReplacesTheLatestCopies)
{
    TemporaryDocuments documents;
    auto check = sampleCheck (0);
    const auto report = writeReadbackCheckFiles (documents.folder, check);

    const auto folder = documents.folder.getChildFile ("A6DisplayMapperRuns/LargeHallReadbackChecks");
    const auto stem = check.time.formatted ("%Y%m%d-%H%M%S") + "-large-hall-readback";
    EXPECT_EQ (report, "LARGE HALL CHECK: saved 2 received/editor values for comparison.\nLARGE HALL CHECK: "
                           + folder.getChildFile (stem + ".json").getFullPathName() + "\n");

    juce::StringArray names;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        names.add (file.getFileName());
    // The order in which a folder is listed is not fixed, so the names are sorted. The ones with a
    // time start with a digit and come before "latest".
    names.sort (false);

    EXPECT_EQ (names.joinIntoString ("|"), stem + ".csv|" + stem + ".json|" + stem + ".syx|" + stem + ".unpacked.bin|"
                                           "latest-large-hall-readback.csv|latest-large-hall-readback.json|latest-large-hall-readback.syx|"
                                           "latest-large-hall-readback.unpacked.bin");
    EXPECT_EQ (folder.getChildFile (stem + ".syx").getSize(), 3);
    EXPECT_EQ (folder.getChildFile ("latest-large-hall-readback.unpacked.bin").getSize(), 2048);
    // The document names the dump that carries the same time, not the "latest" copy, which a later
    // check would replace.
    EXPECT_TRUE (folder.getChildFile (stem + ".json").loadFileAsString().contains ("\"rawSysExFile\": \"" + stem + ".syx\""));

    // A dump that cannot be unpacked leaves no image behind, not even an old one.
    check.unpackedImage.reset();
    // The time is unchanged, so this second run uses the same file names. Skipping the empty image
    // would not be enough: the images from the first run must be deleted, or they would seem to
    // belong to the new dump.
    EXPECT_TRUE (writeReadbackCheckFiles (documents.folder, check).contains ("saved 2"));
    EXPECT_FALSE (folder.getChildFile (stem + ".unpacked.bin").exists());
    EXPECT_FALSE (folder.getChildFile ("latest-large-hall-readback.unpacked.bin").exists());
}

// A failure to create the folder comes back as text in the report, so callers have to read the
// report to notice it.
TEST (DigitalEffectReadbackCheck, UnwritableDocumentsOnlyChangeTheReport)
{
    TemporaryDocuments documents;
    // A file where the runs folder should be: nothing can be created below it.
    documents.folder.getChildFile ("A6DisplayMapperRuns").replaceWithText ("not a folder");
    EXPECT_EQ (writeReadbackCheckFiles (documents.folder, sampleCheck (8)), "ROOM + HALL CHECK: could not create the comparison folder.\n");
}

TEST (DigitalEffectReadbackCheck, StoredBytesAndTheirSpecials)
{
    // Large Plate's decay byte 50 and Room + Hall's hall decay byte 61 take the values the A6 shows.
    const auto largePlateDecay = digitalEffectMappingAt (6, 0);
    // Stops the test here when there is no mapping, because the lines below dereference it.
    ASSERT_TRUE (largePlateDecay.has_value());
    EXPECT_STREQ (largePlateDecay->label, "DECAY");
    EXPECT_EQ (storedEffectByteToGridRaw (6, "DECAY", largePlateDecay->nrpn, 50), 2760);
    EXPECT_EQ (storedEffectByteToGridRaw (8, "DECAY", 3621, 61), 2520);
    // The neighbouring byte must not give 2520 as well, which shows that the value belongs to byte
    // 61 alone and not to a wider step.
    EXPECT_NE (storedEffectByteToGridRaw (8, "DECAY", 3621, 60), 2520);

    // Both indexes are checked at both ends: the algorithm at -1 and 29, the parameter at -1 and
    // at the first position past its list.
    EXPECT_FALSE (digitalEffectMappingAt (29, 0).has_value());
    EXPECT_FALSE (digitalEffectMappingAt (-1, 0).has_value());
    EXPECT_FALSE (digitalEffectMappingAt (0, static_cast<int> (mappingsForEffectFamily (0).size())).has_value());
    EXPECT_FALSE (digitalEffectMappingAt (0, -1).has_value());

    // A program without any values gives -1. Then the entry for 3609 has to be passed over, and
    // the second 3603 entry, which holds 0, must not change the answer of 28.
    DecodedProgram program;
    EXPECT_EQ (decodedEffectAlgorithm (program), -1);
    program.interfaceValues.push_back ({ 3609, 40, 1, 0 });
    program.interfaceValues.push_back ({ 3603, 3954, 0, -1 });
    program.interfaceValues.push_back ({ 3603, 0, 0, -1 });
    EXPECT_EQ (decodedEffectAlgorithm (program), 28);
}
