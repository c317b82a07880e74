/*
 * Defines which tags exist and brings tag text into the forms the other library code compares.
 * Document tags pass from JSON through normalizeTagArray into filterKnownTags, where words outside
 * the vocabulary drop out; exportableTags narrows the result further.
 */
#include "library/TagList.h"

#include "library/FactoryNames.h"

namespace
{
constexpr int tagNameMaximumLength = 13;

bool isTagNameCharacter (juce::juce_wchar c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

/** The text of a string, number or boolean element; objects, arrays and the like have none
    (their framework text would be a pointer address). */
juce::String scalarText (const juce::var& value)
{
    if (value.isString() || value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        return value.toString();

    return {};
}

// The comparison is exact, so the word must already be normalised.
bool isUnexportedWord (const juce::String& word)
{
    return word == "favorite" || word == "custom";
}
} // namespace

const juce::StringArray& tagVocabulary()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const juce::StringArray vocabulary = []
    {
        juce::StringArray words;

        for (const auto* word : factoryTagWords)
            words.add (word);

        return words;
    }();

    return vocabulary;
}

juce::String normalizeTag (const juce::String& text)
{
    return text.trim().toLowerCase();
}

bool isKnownTag (const juce::String& text)
{
    return tagVocabulary().contains (normalizeTag (text));
}

bool isExportableTag (const juce::String& text)
{
    const auto tag = normalizeTag (text);
    return ! isUnexportedWord (tag) && tagVocabulary().contains (tag);
}

juce::StringArray filterKnownTags (const juce::StringArray& tags)
{
    juce::StringArray result;

    // Walking the vocabulary instead of the given list is what yields vocabulary order and removes
    // repeats.
    for (const auto& word : tagVocabulary())
        if (tags.contains (word, true))
            result.add (word);

    return result;
}

juce::StringArray exportableTags (const juce::StringArray& tags)
{
    auto result = filterKnownTags (tags);
    result.removeString ("favorite");
    result.removeString ("custom");
    return result;
}

juce::String normalizeTagName (const juce::String& text)
{
    const auto lower = text.toLowerCase();

    juce::String result;
    int length = 0;

    // The limit counts kept characters, not characters read. "My Tag!" gives "mytag", as the space
    // and the exclamation mark use up none of the 13 places.
    for (auto p = lower.getCharPointer(); ! p.isEmpty() && length < tagNameMaximumLength;)
    {
        const auto c = p.getAndAdvance();

        if (isTagNameCharacter (c))
        {
            result += c;
            ++length;
        }
    }

    return result;
}

juce::StringArray normalizeTagArray (const juce::var& value)
{
    juce::StringArray result;

    if (const auto* elements = value.getArray())
    {
        for (const auto& element : *elements)
        {
            // An object or array element yields empty text and is dropped by the test below.
            const auto tag = normalizeTagName (scalarText (element));

            if (tag.isNotEmpty() && ! result.contains (tag))
                result.add (tag);
        }
    }

    return result;
}

juce::StringArray readDocumentTags (const juce::DynamicObject* document)
{
    if (document == nullptr)
        return {};

    // An object without "tags" gives a void value, which is no array and so ends as an empty list.
    return filterKnownTags (normalizeTagArray (document->getProperty ("tags")));
}

juce::var toVarArray (const juce::StringArray& strings)
{
    juce::Array<juce::var> elements;

    for (const auto& text : strings)
        elements.add (text);

    return juce::var (elements);
}
