/*
 * Reads a JSON table that ties program digests to tags, and supplies the bundled table when the
 * library folder has no usable one. Text goes from loadFromFile or the bundled data into parse,
 * which finds the lists of records, and readRecord turns each element into an association or skips
 * it. The free functions below read loosely written values: several key names for one field,
 * digests at two levels, tags as a list or as one text. Loading replaces what the table held, and
 * a failed load leaves it empty.
 */
#include "library/KnownProgramTags.h"

#include "library/DocumentJson.h"
#include "library/LibraryFolders.h"
#include "library/ProgramDigests.h"
#include "library/SafeFileWriter.h"

#include "OrvaneBinaryData.h"

namespace
{
/** The text of a string, number or boolean; objects, arrays and null have none. */
juce::String scalarText (const juce::var& value)
{
    if (value.isString() || value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        return value.toString();

    return {};
}

/** A normalised digest read from the record, or from its "hashes" object. */
juce::String readDigest (const juce::DynamicObject* record, const juce::DynamicObject* hashes,
                         std::initializer_list<const char*> keys)
{
    // Normalising comes after the choice of text, so no other key is tried, whatever it makes of
    // the text chosen.
    return normalizeSha256Text (readAliasedString (record, hashes, keys));
}
} // namespace

bool TagAssociationTable::loadFromFile (const juce::File& file, juce::String& errorText)
{
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
    {
        records.clear();
        errorText = "The tag association table does not exist.";
        return false;
    }

    const auto text = readLibraryDocumentText (file);

    if (text.isEmpty())
    {
        records.clear();
        errorText = "The tag association table is empty or could not be read.";
        return false;
    }

    return parse (text, file.getFileName(), errorText);
}

bool TagAssociationTable::parse (const juce::String& jsonText, const juce::String& sourceName, juce::String& errorText)
{
    // Cleared before anything can fail, so records of an earlier table are never mixed with new
    // ones or left behind by an error.
    records.clear();
    errorText.clear();

    // Any JSON value is read, so that a scalar can be told apart from text that is no JSON.
    // The file is the user's to edit: deep nesting or a huge number is refused, not parsed.
    const auto document = parseBoundedJsonValue (jsonText);

    if (document.isVoid() || document.isUndefined())
    {
        errorText = "The tag association table is not valid JSON.";
        return false;
    }

    if (document.isArray())
    {
        // True means the document had a usable shape, not that it held records: an empty array
        // succeeds too.
        readRecordArray (document, sourceName);
        return true;
    }

    if (const auto* object = document.getDynamicObject())
    {
        // The lists may stand side by side and are all read, in this order. A missing one reads as
        // a value that is no array, which adds nothing.
        readRecordArray (object->getProperty ("programs"), sourceName);
        readRecordArray (object->getProperty ("entries"), sourceName);
        readRecordArray (object->getProperty ("records"), sourceName);

        if (const auto* banks = object->getProperty ("banks").getArray())
        {
            for (const auto& bank : *banks)
            {
                const auto* bankObject = bank.getDynamicObject();

                if (bankObject == nullptr)
                    continue;

                const auto bankSource = readFirstStringProperty (bankObject, { "name", "source", "bank" });
                // A record without a source of its own gets its bank's: in a bank named "Pads" it
                // gets "Pads", in a nameless bank the name of the whole table.
                const auto recordSource = bankSource.isNotEmpty() ? bankSource : sourceName;

                readRecordArray (bankObject->getProperty ("programs"), recordSource);
                readRecordArray (bankObject->getProperty ("slots"), recordSource);
            }
        }

        return true;
    }

    errorText = "The tag association table must be a JSON object or array.";
    return false;
}

void TagAssociationTable::readRecordArray (const juce::var& array, const juce::String& sourceName)
{
    if (const auto* elements = array.getArray())
        for (const auto& element : *elements)
            readRecord (element, sourceName);
}

bool TagAssociationTable::readRecord (const juce::var& object, const juce::String& sourceName)
{
    const auto* record = object.getDynamicObject();

    if (record == nullptr)
        return false;

    TagAssociation association;
    association.name = readFirstStringProperty (record, { "name", "programName", "title" });
    association.source = readFirstStringProperty (record, { "source", "bank", "collection" });

    if (association.source.isEmpty())
        association.source = sourceName;

    // Null when the record has no such object, which the readers below take as holding no keys.
    const auto* hashes = record->getProperty ("hashes").getDynamicObject();

    // The order of the keys is their rank: the specific names come first, and the general "sha256"
    // and "hash" count only when none of those before them is present.
    association.programPayloadSha256 = readDigest (record, hashes, { "programPayloadSha256", "programSha256",
                                                                     "unpackedProgramSha256", "unpackedPayloadSha256",
                                                                     "payloadSha256", "sha256", "hash" });
    association.nameNeutralPayloadSha256 = readDigest (record, hashes, { "nameNeutralPayloadSha256",
                                                                         "nameNeutralProgramSha256" });
    association.packedPayloadSha256 = readDigest (record, hashes, { "packedPayloadSha256", "packedProgramSha256" });
    association.rawSysExSha256 = readDigest (record, hashes, { "rawSysExSha256", "rawSysexSha256", "rawSha256",
                                                               "fileSha256" });
    association.tags = readTagList (record->getProperty ("tags"));

    const auto hasDigest = association.programPayloadSha256.isNotEmpty()
                        || association.nameNeutralPayloadSha256.isNotEmpty()
                        || association.packedPayloadSha256.isNotEmpty()
                        || association.rawSysExSha256.isNotEmpty();

    // A record needs at least one tag and one digest to be kept; its name may be empty.
    if (association.tags.isEmpty() || ! hasDigest)
        return false;

    records.push_back (std::move (association));
    return true;
}

juce::StringArray readTagList (const juce::var& value)
{
    juce::StringArray tags;

    if (const auto* elements = value.getArray())
    {
        for (const auto& element : *elements)
        {
            const auto tag = scalarText (element).trim();

            // Repeats are dropped by exact comparison, so "Bass" and "bass" are two tags. An
            // element is kept whole, even with a comma in it.
            if (tag.isNotEmpty() && ! tags.contains (tag))
                tags.add (tag);
        }

        return tags;
    }

    const auto text = scalarText (value).trim();

    if (text.isEmpty())
        return tags;

    // One text is split at commas and semicolons alike: "Bass; Lead,,Pad" becomes "Bass", " Lead",
    // "" and "Pad", and the next two steps leave "Bass", "Lead" and "Pad". Quotation marks do not
    // hold a tag together.
    tags.addTokens (text.replaceCharacter (';', ','), ",", "");
    tags.trim();
    tags.removeEmptyStrings();
    return tags;
}

juce::String readFirstStringProperty (const juce::DynamicObject* object, std::initializer_list<const char*> keys)
{
    if (object == nullptr)
        return {};

    for (const auto* key : keys)
        if (object->hasProperty (key))
            return scalarText (object->getProperty (key)).trim();

    return {};
}

juce::String readAliasedString (const juce::DynamicObject* primary, const juce::DynamicObject* fallback,
                                std::initializer_list<const char*> keys)
{
    const auto text = readFirstStringProperty (primary, keys);
    // The fallback is asked when the primary gave no text, whether its keys are missing or empty.
    // Either object may be null.
    return text.isNotEmpty() ? text : readFirstStringProperty (fallback, keys);
}

juce::String defaultKnownProgramTagsText()
{
    return juce::String::fromUTF8 (OrvaneBinaryData::KnownProgramTags_json, OrvaneBinaryData::KnownProgramTags_jsonSize);
}

bool installDefaultKnownProgramTags (const juce::File& libraryRoot)
{
    if (libraryRoot == juce::File())
        return false;

    const auto target = libraryRoot.getChildFile (LibraryFolderNames::knownProgramTags);

    // Anything at that path, a folder included, is left alone, so a user's edits survive. False
    // therefore also means that there was nothing to do.
    if (target.exists())
        return false;

    // A failed write must leave no file: one that exists, even empty, is never replaced.
    return replaceFileTextSafely (target, withCrLfLineEnds (defaultKnownProgramTagsText()));
}

TagAssociationTable loadKnownProgramTags (const juce::File& libraryRoot)
{
    TagAssociationTable table;
    juce::String ignoredError;

    const auto target = libraryRoot != juce::File() ? libraryRoot.getChildFile (LibraryFolderNames::knownProgramTags)
                                                    : juce::File();

    // The bundled table steps in only when the file is missing or fails to load. A user's file
    // that is read but holds no records still counts, and gives an empty table.
    if (! (target.existsAsFile() && table.loadFromFile (target, ignoredError)))
        table.parse (defaultKnownProgramTagsText(), bundledKnownProgramTagsSourceName, ignoredError);

    return table;
}
