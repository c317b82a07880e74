#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

/** Reading of the small XML texts that come from outside (the settings file, the plug-in's
    saved state, the plug-in window state file) so that the framework's XML parser only ever
    sees text it can take: it loops for ever on a processing instruction followed by text
    inside an element, runs past the end of a text that ends inside a character reference,
    parses the name of an unknown entity again as markup, expands a document type's entities
    into one another, and descends recursively, so that deeply nested elements exhaust its
    stack. */

/** Whether the bytes are whole UTF-8 characters: the framework's text classes step over a
    stray lead byte by the length it announces, past the end of what they were given. */
bool isWholeUtf8Text (const char* bytes, size_t size);

/** Whether an XML text holds markup other than elements: a processing instruction ("<?")
    anywhere but in the XML declaration at its start, a comment, a CDATA section or a
    document type declaration ("<!"), or a reference other than those the framework's writer
    writes ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and character numbers up to U+10FFFF).
    The texts this program writes never do (text and attributes have their '<' escaped). */
bool holdsMarkupBeyondElements (const juce::String& xmlText);

/** Whether the framework's parser may be given the text: at most maximumMarkupOpenings '<'
    characters (which bounds how deeply its recursive reader can descend) and no markup
    beyond elements. */
bool isSafeForXmlParser (const juce::String& xmlText, int maximumMarkupOpenings);

/** The root element of a text that isSafeForXmlParser allows and that parses; nothing
    otherwise. */
std::unique_ptr<juce::XmlElement> parseBoundedXml (const juce::String& xmlText, int maximumMarkupOpenings);

/** The text of a file of at most maximumBytes that holds whole UTF-8 text; nothing for a
    missing file, a folder, a larger file, one that cannot be read or one that is not UTF-8. */
std::optional<juce::String> readBoundedTextFile (const juce::File& file, juce::int64 maximumBytes);
