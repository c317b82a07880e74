#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <vector>

/** One record of the known-program tag table: tags for the Program the digests identify. */
struct TagAssociation
{
    juce::String name;
    juce::String source;
    juce::String programPayloadSha256;
    juce::String nameNeutralPayloadSha256;
    juce::String packedPayloadSha256;
    juce::String rawSysExSha256;
    juce::StringArray tags;
};

/** The known-program tag table ("KnownProgramTags.json", schema
    "a6.program-tag-associations.v1") as read: its records in reading order. Every record
    has at least one tag and at least one digest; records with equal digests are all kept. */
class TagAssociationTable
{
public:
    /** Reads a table file. False, with the error text set, when the file is missing, empty
        or unreadable, or does not parse as a table. */
    bool loadFromFile (const juce::File& file, juce::String& errorText);

    /** Empties the table and the error text, then reads the JSON text: a top-level array of
        records, or an object whose "programs", "entries" and "records" arrays and whose
        "banks" elements' "programs" and "slots" arrays hold records. False, with the error
        text set, for text that is not JSON or not an object or array. */
    bool parse (const juce::String& jsonText, const juce::String& sourceName, juce::String& errorText);

    /** Reads every element of an array as a record; nothing happens for anything else. */
    void readRecordArray (const juce::var& array, const juce::String& sourceName);

    /** Appends the record an object describes, when it has tags and a valid digest. */
    bool readRecord (const juce::var& object, const juce::String& sourceName);

    void clear() noexcept                                  { records.clear(); }
    const std::vector<TagAssociation>& getRecords() const  { return records; }

private:
    std::vector<TagAssociation> records;
};

/** The tags a JSON value lists: an array's elements as trimmed texts without empty ones and
    exact repeats; any other value as one text split at ',' and ';' into trimmed, non-empty
    pieces (repeats kept). Tags are taken as written. */
juce::StringArray readTagList (const juce::var& value);

/** The text of the first of the keys that the object has, trimmed (a number gives its
    decimal text), even when empty; empty when there is no object or none of the keys. */
juce::String readFirstStringProperty (const juce::DynamicObject* object, std::initializer_list<const char*> keys);

/** readFirstStringProperty on the primary object, and on the fallback object when that
    gives an empty text. */
juce::String readAliasedString (const juce::DynamicObject* primary, const juce::DynamicObject* fallback,
                                std::initializer_list<const char*> keys);

/** The source name of the compiled-in copy of the table. */
inline constexpr const char* bundledKnownProgramTagsSourceName = "bundled KnownProgramTags.json";

/** The compiled-in default table, exactly as shipped (LF line ends). */
juce::String defaultKnownProgramTagsText();

/** Writes the default table, with CR LF line ends, to <library root>/KnownProgramTags.json
    when nothing of that name exists there; an existing table, edited or not, is never
    replaced. True when the file was written. */
bool installDefaultKnownProgramTags (const juce::File& libraryRoot);

/** The table in <library root>/KnownProgramTags.json, or the compiled-in copy when that
    file is missing or cannot be read as a table. Errors are not reported. */
TagAssociationTable loadKnownProgramTags (const juce::File& libraryRoot);
