#include "library/BoundedXml.h"

#include <cstring>
#include <limits>

namespace
{
/** Whether the text at p, just after an '&', is one of the references the framework's writer
    writes: "amp;", "lt;", "gt;", "quot;", "apos;", or a character number of at most 7 decimal
    or 6 hexadecimal digits up to U+10FFFF. */
bool isKnownReferenceAfterAmpersand (juce::String::CharPointerType p)
{
    for (const auto* name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
        if (p.compareUpTo (juce::CharPointer_ASCII (name), static_cast<int> (std::strlen (name))) == 0)
            return true;

    if (*p != '#')
        return false;

    ++p;
    const auto hex = *p == 'x' || *p == 'X';

    if (hex)
        ++p;

    const auto base = hex ? 16 : 10;
    const auto maximumDigits = hex ? 6 : 7;
    juce::int64 code = 0;

    for (int digits = 0; digits <= maximumDigits; ++digits, ++p)
    {
        if (*p == ';')
            return digits > 0 && code <= 0x10ffff;

        const auto value = hex ? juce::CharacterFunctions::getHexDigitValue (*p) : (*p >= '0' && *p <= '9' ? static_cast<int> (*p - '0') : -1);

        if (value < 0)
            return false;

        code = code * base + value;
    }

    return false;
}

/** Whether every '&' opens a reference the framework's writer writes. Its reader takes any
    other name up to the next ';' as an entity, gives the name back as its text when it knows
    no such entity and parses that text again as markup when it begins with '<'; and it runs
    past the end of a text that ends inside a character reference. One pass: a search by index
    would walk the text from its start for every '&'. */
bool holdsOnlyKnownReferences (const juce::String& text)
{
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p == '&' && ! isKnownReferenceAfterAmpersand (p + 1))
            return false;

    return true;
}

/** The number of '<' characters in the text: every element, processing instruction and
    other markup opens with one. */
int countMarkupOpenings (const juce::String& text)
{
    int count = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p == '<')
            ++count;

    return count;
}
} // namespace

bool isWholeUtf8Text (const char* bytes, size_t size)
{
    return size <= static_cast<size_t> (std::numeric_limits<int>::max())
        && juce::CharPointer_UTF8::isValidString (bytes, static_cast<int> (size));
}

bool holdsMarkupBeyondElements (const juce::String& text)
{
    if (! holdsOnlyKnownReferences (text))
        return true;

    auto rest = text;

    if (rest.startsWith ("<?xml"))
    {
        const auto endOfDeclaration = rest.indexOf ("?>");

        if (endOfDeclaration < 0)
            return true;

        rest = rest.substring (endOfDeclaration + 2);
    }

    return rest.contains ("<?") || rest.contains ("<!");
}

bool isSafeForXmlParser (const juce::String& text, int maximumMarkupOpenings)
{
    return countMarkupOpenings (text) <= maximumMarkupOpenings && ! holdsMarkupBeyondElements (text);
}

std::unique_ptr<juce::XmlElement> parseBoundedXml (const juce::String& text, int maximumMarkupOpenings)
{
    if (! isSafeForXmlParser (text, maximumMarkupOpenings))
        return nullptr;

    return juce::parseXML (text);
}

std::optional<juce::String> readBoundedTextFile (const juce::File& file, juce::int64 maximumBytes)
{
    if (file == juce::File() || ! file.existsAsFile() || file.getSize() > maximumBytes)
        return std::nullopt;

    juce::MemoryBlock bytes;

    // The size is checked again on what was read: the file may have grown in between.
    if (! file.loadFileAsData (bytes) || static_cast<juce::int64> (bytes.getSize()) > maximumBytes)
        return std::nullopt;

    const auto* text = static_cast<const char*> (bytes.getData());

    if (! isWholeUtf8Text (text, bytes.getSize()))
        return std::nullopt;

    return juce::String::fromUTF8 (text, static_cast<int> (bytes.getSize()));
}
