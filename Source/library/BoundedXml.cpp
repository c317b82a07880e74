#include "library/BoundedXml.h"

#include <limits>

namespace
{
/** Whether every '&' opens a reference that its ';' closes within a few characters: the
    framework's XML reader runs past the end of the text on a character reference that the
    text ends inside ("&#x" and hex digits). One pass: a search by index would walk the text
    from its start for every '&'. */
bool closesEveryReference (const juce::String& text)
{
    constexpr int longestReference = 12; // "&#x10FFFF;" and the named ones fit

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        if (*p != '&')
            continue;

        auto end = p;
        bool closed = false;

        for (int length = 1; length <= longestReference && ! closed; ++length)
        {
            if ((++end).isEmpty())
                return false;

            closed = *end == ';';
        }

        if (! closed)
            return false;
    }

    return true;
}
} // namespace

bool isWholeUtf8Text (const char* bytes, size_t size)
{
    return size <= static_cast<size_t> (std::numeric_limits<int>::max())
        && juce::CharPointer_UTF8::isValidString (bytes, static_cast<int> (size));
}

bool holdsMarkupBeyondElements (const juce::String& text)
{
    if (! closesEveryReference (text))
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

int countMarkupOpenings (const juce::String& text)
{
    int count = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p == '<')
            ++count;

    return count;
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
