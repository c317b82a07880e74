/*
 * Collects the tags of Programs under their payload digests and writes the collection as a JSON
 * document. addTagHashRecord is called once for each tagged slot and merges slots with the same
 * payload into one record; writeTagHashExport then turns the finished list into the document. The
 * summary counts come from the caller and are written as given, so they are not derived from the
 * records here.
 */
#include "library/TagHashExport.h"

#include "library/TagList.h"

#include <algorithm>

namespace
{
// A SHA-256 digest has 32 bytes, which is 64 hexadecimal digits.
constexpr int digestLength = 64;
} // namespace

bool addTagHashRecord (std::vector<TagHashRecord>& records, const juce::String& payloadDigest,
                       const juce::String& nameNeutralDigest, const juce::StringArray& tags)
{
    if (payloadDigest.length() != digestLength || nameNeutralDigest.length() != digestLength || tags.isEmpty())
        return false;

    const auto existing = std::find_if (records.begin(), records.end(),
                                        [&] (const TagHashRecord& record) { return record.programPayloadSha256 == payloadDigest; });

    // The tags of a further slot join the record already there. The return value is false even
    // when tags were added, so a caller cannot read false as a refusal.
    if (existing != records.end())
    {
        for (const auto& tag : tags)
            if (isExportableTag (tag))
                existing->tags.addIfNotAlreadyThere (normalizeTag (tag));

        // Filtering again puts the merged tags back into vocabulary order, whatever order the
        // slots came in.
        existing->tags = exportableTags (existing->tags);
        return false;
    }

    TagHashRecord record { payloadDigest.toLowerCase(), nameNeutralDigest.toLowerCase(), exportableTags (tags) };

    // A slot whose tags are all unknown, "favorite" or "custom" ends here and leaves no record.
    if (record.tags.isEmpty())
        return false;

    records.push_back (std::move (record));
    return true;
}

juce::var writeTagHashExport (const std::vector<TagHashRecord>& records, const TagHashSummary& summary,
                              const juce::String& appVersion, const juce::String& createdAt)
{
    // Sorting a copy leaves the caller's list alone and makes the record order independent of the
    // order in which slots were added.
    auto sorted = records;
    std::stable_sort (sorted.begin(), sorted.end(), [] (const TagHashRecord& a, const TagHashRecord& b)
    {
        return a.programPayloadSha256.compare (b.programPayloadSha256) < 0;
    });

    juce::Array<juce::var> recordObjects;

    for (const auto& record : sorted)
    {
        auto* object = new juce::DynamicObject();
        object->setProperty ("programPayloadSha256", record.programPayloadSha256);
        object->setProperty ("nameNeutralPayloadSha256", record.nameNeutralPayloadSha256);
        object->setProperty ("tags", toVarArray (exportableTags (record.tags)));
        recordObjects.add (juce::var (object));
    }

    // The document lists the words that were eligible when it was written, so a reader can tell a
    // tag that was not set from one that could not be exported.
    juce::StringArray eligible;

    for (const auto& word : tagVocabulary())
        if (isExportableTag (word))
            eligible.add (word);

    // This object has no owner until the var made for "summary" below takes it.
    auto* counts = new juce::DynamicObject();
    counts->setProperty ("taggedProgramSlots", summary.taggedProgramSlots);
    counts->setProperty ("exportedProgramRecords", summary.exportedProgramRecords);
    counts->setProperty ("duplicateProgramSlots", summary.duplicateProgramSlots);
    counts->setProperty ("skippedUnavailable", summary.skippedUnavailable);
    counts->setProperty ("skippedMismatched", summary.skippedMismatched);

    auto* document = new juce::DynamicObject();
    juce::var result (document);
    document->setProperty ("schema", "a6.tag-hash-export.v1");
    document->setProperty ("version", 1);
    document->setProperty ("createdBy", "Orvane");
    document->setProperty ("appVersion", appVersion);
    document->setProperty ("createdAt", createdAt);
    document->setProperty ("hashAlgorithm", "sha256");
    document->setProperty ("hashSpecVersion", 1);
    document->setProperty ("primaryHashTarget", "unpacked-program-payload");
    document->setProperty ("secondaryHashTarget", "unpacked-program-payload-name-neutral");
    document->setProperty ("nameNeutralByteRange", "2-17");
    document->setProperty ("nameNeutralReplacement", "ASCII space (0x20)");
    document->setProperty ("eligibleTags", toVarArray (eligible));
    document->setProperty ("excludedTags", toVarArray (juce::StringArray { "favorite", "custom" }));
    document->setProperty ("records", recordObjects);
    document->setProperty ("summary", juce::var (counts));
    return result;
}
