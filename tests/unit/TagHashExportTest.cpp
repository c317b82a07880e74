/*
 * Checks the tag hash export in two steps: collecting records slot by slot, and writing them as a
 * document. Short made-up digests and a compact text form of the record list keep the expected
 * results readable. The collecting step changes the list it is given, so calls build on each
 * other, while the writing step must leave that list as it was. The document is compared as
 * complete text, which fixes key order and record order too.
 */
#include <gtest/gtest.h>

#include "library/DocumentJson.h"
#include "library/TagHashExport.h"

namespace
{
// The length counts the first character, so digest ('a') is an "a" and 63 times "1". Other lengths
// produce the malformed digests that must be refused.
juce::String digest (char first, char fill = '1', int length = 64)
{
    return juce::String::charToString (first) + juce::String::repeatedString (juce::String::charToString (fill), length - 1);
}

// Shows two characters of each digest, enough to tell the test records apart: "a1/b1: bass". An
// empty list gives an empty string.
juce::String describe (const std::vector<TagHashRecord>& records)
{
    juce::StringArray lines;

    for (const auto& record : records)
        lines.add (record.programPayloadSha256.substring (0, 2) + "/" + record.nameNeutralPayloadSha256.substring (0, 2) + ": "
                   + record.tags.joinIntoString (","));

    return lines.joinIntoString ("; ");
}

struct SlotCall
{
    juce::String payload, nameNeutral;
    juce::StringArray tags;
    // The expected return value, true only when a new record was appended. A refused digest, a
    // slot with nothing to export and a merge into an existing record all give false.
    bool added;
};

struct RecordCase
{
    const char* name;
    std::vector<SlotCall> calls;
    // The state of the list after all calls of the case, in the form describe() gives.
    const char* records;
};
} // namespace

TEST (TagHashExport, RecordsOneEntryPerPayloadDigestWithTheUnionOfExportableTags)
{
    // In the merge case the payload digest alone identifies the record: the second call brings a
    // different name-neutral digest, and the record keeps b1 from the first. Its " BASS " is
    // trimmed and folded, and ends up before the "lead" that was added earlier.
    const std::vector<RecordCase> cases {
        { "digests of 63 and 65 characters are refused",
          { { digest ('a', '1', 63), digest ('b'), { "bass" }, false }, { digest ('a', '1', 65), digest ('b'), { "bass" }, false },
            { digest ('a'), digest ('b', '1', 63), { "bass" }, false } },
          "" },
        { "no tags at all", { { digest ('a'), digest ('b'), {}, false } }, "" },
        { "favorite and custom only", { { digest ('a'), digest ('b'), { "favorite", "custom" }, false } }, "" },
        { "case of tags is folded and unexported tags dropped", { { digest ('a'), digest ('b'), { "Bass", "favorite", "custom" }, true } },
          "a1/b1: bass" },
        { "a second slot of the same Program merges in vocabulary order",
          { { digest ('a'), digest ('b'), { "lead" }, true }, { digest ('a'), digest ('c'), { "pad", " BASS " }, false } },
          "a1/b1: bass,lead,pad" },
        { "upper-case digests are stored lower-cased", { { digest ('F', 'A'), digest ('E', 'B'), { "pad" }, true } }, "fa/eb: pad" },
        { "Programs differing only in name keep two records",
          { { digest ('a'), digest ('e'), { "pad" }, true }, { digest ('b'), digest ('e'), { "keys" }, true } }, "a1/e1: pad; b1/e1: keys" },
    };

    for (const auto& c : cases)
    {
        // A new list for each case, but shared by its calls, because merging needs the records of
        // the earlier ones.
        std::vector<TagHashRecord> records;

        for (const auto& call : c.calls)
            EXPECT_EQ (addTagHashRecord (records, call.payload, call.nameNeutral, call.tags), call.added) << c.name;

        EXPECT_EQ (describe (records), c.records) << c.name;
    }
}

TEST (TagHashExport, DocumentHasEveryKeyInOrderAndSortsItsRecords)
{
    std::vector<TagHashRecord> records;
    // Added in the order f, 0, a, so that neither insertion order nor its reverse matches the
    // sorted order 0, a, f expected in the document.
    addTagHashRecord (records, digest ('f'), digest ('1'), { "lead" });
    addTagHashRecord (records, digest ('0'), digest ('2'), { "pad" });
    addTagHashRecord (records, digest ('a'), digest ('3'), { "bass" });

    // The five numbers reach the summary in the order given: 4 tagged slots, 3 records, 1
    // duplicate, and 0 for both kinds of skipped slot.
    const auto document = writeTagHashExport (records, { 4, 3, 1, 0, 0 }, "0.11.0", "2024-04-01T09:30:09.120Z");

    // The job's own list keeps its order of first appearance.
    EXPECT_EQ (describe (records), "f1/11: lead; 01/21: pad; a1/31: bass");

    const auto text = libraryDocumentText (document);
    const auto eligible = "[\"bass\", \"lead\", \"pad\", \"pluck\", \"bell\", \"brass\", \"keys\", \"strings-choir\", \"atmosphere\", "
                          "\"seq-arp\", \"percussion\", \"fx\", \"ambient\", \"arp\", \"bright\", \"dark\", \"drone\", \"layer\", "
                          "\"mono\", \"noise\", \"poly\", \"split\"]";
    // Builds the text of one record with the same digest() helper that made the input, so the two
    // cannot drift apart.
    const auto record = [] (char payload, char nameNeutral, const char* tag)
    {
        return "{\"programPayloadSha256\": \"" + digest (payload) + "\", \"nameNeutralPayloadSha256\": \"" + digest (nameNeutral)
             + "\", \"tags\": [\"" + tag + "\"]}";
    };

    // The first literal is wrapped in a juce::String because eligible is a plain character
    // pointer, and two of those cannot be added.
    EXPECT_EQ (text, juce::String ("{\"schema\": \"a6.tag-hash-export.v1\", \"version\": 1, \"createdBy\": \"Orvane\", \"appVersion\": \"0.11.0\", "
                                   "\"createdAt\": \"2024-04-01T09:30:09.120Z\", \"hashAlgorithm\": \"sha256\", \"hashSpecVersion\": 1, "
                                   "\"primaryHashTarget\": \"unpacked-program-payload\", "
                                   "\"secondaryHashTarget\": \"unpacked-program-payload-name-neutral\", \"nameNeutralByteRange\": \"2-17\", "
                                   "\"nameNeutralReplacement\": \"ASCII space (0x20)\", \"eligibleTags\": ")
                         + eligible + ", \"excludedTags\": [\"favorite\", \"custom\"], \"records\": [" + record ('0', '2', "pad") + ", "
                         + record ('a', '3', "bass") + ", " + record ('f', '1', "lead")
                         + "], \"summary\": {\"taggedProgramSlots\": 4, \"exportedProgramRecords\": 3, \"duplicateProgramSlots\": 1, "
                           "\"skippedUnavailable\": 0, \"skippedMismatched\": 0}}");
}

// Without records or counts, the document still lists all 22 eligible tags and a summary in which
// every count is written as 0 rather than left out.
TEST (TagHashExport, AnEmptyExportIsStillACompleteDocument)
{
    const auto document = writeTagHashExport ({}, {}, "0.11.0", "now");

    EXPECT_EQ (document["records"].size(), 0);
    EXPECT_EQ (document["eligibleTags"].size(), 22);
    EXPECT_EQ (libraryDocumentText (document["summary"]),
               "{\"taggedProgramSlots\": 0, \"exportedProgramRecords\": 0, \"duplicateProgramSlots\": 0, \"skippedUnavailable\": 0, "
               "\"skippedMismatched\": 0}");
}
