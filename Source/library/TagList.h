#pragma once

#include <juce_core/juce_core.h>

/** The tag vocabulary: the 24 lower-case words a slot can be tagged with, in tag order. */
const juce::StringArray& tagVocabulary();

/** The text trimmed of white space at both ends and lower-cased. */
juce::String normalizeTag (const juce::String& text);

/** True when the normalised text is a vocabulary word. */
bool isKnownTag (const juce::String& text);

/** True when the normalised text is a vocabulary word other than "favorite" and "custom". */
bool isExportableTag (const juce::String& text);

/** The vocabulary words that occur in the list (letter case ignored), in vocabulary order,
    each once. */
juce::StringArray filterKnownTags (const juce::StringArray& tags);

/** filterKnownTags without "favorite" and "custom". */
juce::StringArray exportableTags (const juce::StringArray& tags);

/** The tag-name form of a text: lower case, only a-z, 0-9, '-' and '_' kept, at most 13
    characters taken. May be empty. */
juce::String normalizeTagName (const juce::String& text);

/** The cleaned tags of a JSON array: each element's text in tag-name form, empty results and
    repeats dropped, order kept. Empty when the value is not an array. */
juce::StringArray normalizeTagArray (const juce::var& value);

/** The vocabulary tags of a document's "tags" array; empty for a null object. */
juce::StringArray readDocumentTags (const juce::DynamicObject* document);

/** A JSON array of the strings, in order. */
juce::var toVarArray (const juce::StringArray& strings);
