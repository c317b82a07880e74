#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One Program of a tag-hash export: its two image digests and the exportable tags of every
    slot that holds it. */
struct TagHashRecord
{
    juce::String programPayloadSha256;
    juce::String nameNeutralPayloadSha256;
    juce::StringArray tags;
};

/** The counts a tag-hash export reports, in the document's order. */
struct TagHashSummary
{
    int taggedProgramSlots = 0;
    int exportedProgramRecords = 0;
    int duplicateProgramSlots = 0;
    int skippedUnavailable = 0;
    int skippedMismatched = 0;
};

/** Records one tagged slot. True when a new record was appended; false when the slot's tags
    were merged into the record of the same payload digest, or when the slot was refused (a
    digest not 64 characters long, no tags, no exportable tag). */
bool addTagHashRecord (std::vector<TagHashRecord>& records, const juce::String& payloadDigest,
                       const juce::String& nameNeutralDigest, const juce::StringArray& tags);

/** The tag-hash export document ("a6.tag-hash-export.v1"), its records sorted by payload
    digest. The list is not changed. */
juce::var writeTagHashExport (const std::vector<TagHashRecord>& records, const TagHashSummary& summary,
                              const juce::String& appVersion, const juce::String& createdAt);
