#include "library/BoundedXml.h"

#include "library/HashedString.h"

#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
bool isSpace (char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

/** Bytes that end a name: white space and the markup characters around names. */
bool endsName (char c) noexcept
{
    return isSpace (c) || std::strchr ("=/>\"'<&?!;", c) != nullptr;
}

bool equalsIgnoringAsciiCase (const char* text, const char* lowerCase, size_t length) noexcept
{
    for (size_t i = 0; i < length; ++i)
    {
        auto c = text[i];

        if (c >= 'A' && c <= 'Z')
            c = static_cast<char> (c - 'A' + 'a');

        if (c != lowerCase[i])
            return false;
    }

    return true;
}

void appendUtf8 (std::string& out, juce::juce_wchar character)
{
    char encoded[8] = {};
    juce::CharPointer_UTF8 writer (encoded);
    writer.write (character);
    out.append (encoded, static_cast<size_t> (writer.getAddress() - encoded));
}

juce::String stringOf (const char* start, const char* end)
{
    return juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (end));
}

juce::String stringOf (const std::string& text)
{
    return stringOf (text.data(), text.data() + text.size());
}

/** One pass over the text's bytes; every string is built in a buffer that grows by doubling,
    so each byte is handled a bounded number of times. */
class Reader
{
public:
    Reader (const juce::String& text, XmlLimits l)
        : p (text.getCharPointer().getAddress()), end (p + text.getNumBytesAsUTF8()), limits (l)
    {
    }

    std::unique_ptr<juce::XmlElement> readDocument()
    {
        // The byte-order mark of UTF-8.
        if (startsWith ("\xef\xbb\xbf"))
            p += 3;

        if (! skipProlog())
            return nullptr;

        auto root = readElements();

        if (root == nullptr || ! skipMisc() || p != end)
            return nullptr;

        return root;
    }

private:
    const char* p;
    const char* const end;
    XmlLimits limits;
    int nodes = 0;
    int attributes = 0;
    std::string buffer;

    /** The framework's identifier of each distinct name read, so that its table of names is
        searched once a name rather than once an occurrence. */
    std::unordered_map<HashedString, juce::Identifier, HashedString::Hash> identifiers;

    size_t remaining() const noexcept { return static_cast<size_t> (end - p); }

    bool startsWith (const char* literal) const noexcept
    {
        const auto length = std::strlen (literal);
        return remaining() >= length && std::memcmp (p, literal, length) == 0;
    }

    void skipSpaces() noexcept
    {
        while (p != end && isSpace (*p))
            ++p;
    }

    /** Moves past the next occurrence of the literal; false when there is none. */
    bool skipPast (const char* literal) noexcept
    {
        const auto length = std::strlen (literal);

        for (; remaining() >= length; ++p)
        {
            if (std::memcmp (p, literal, length) == 0)
            {
                p += length;
                return true;
            }
        }

        p = end;
        return false;
    }

    /** A comment or a processing instruction at p, skipped; false when p holds neither or it
        is never closed (then p is at the end). */
    bool skipCommentOrInstruction (bool& failed) noexcept
    {
        if (startsWith ("<!--"))
        {
            p += 4;
            failed = ! skipPast ("-->");
            return true;
        }

        if (startsWith ("<?"))
        {
            p += 2;
            failed = ! skipPast ("?>");
            return true;
        }

        return false;
    }

    /** White space, comments and processing instructions; false on one never closed. */
    bool skipMisc() noexcept
    {
        for (;;)
        {
            skipSpaces();
            auto failed = false;

            if (! skipCommentOrInstruction (failed))
                return true;

            if (failed)
                return false;
        }
    }

    /** What may come before the root: the XML declaration (a processing instruction), comments,
        white space and one document type declaration, whose markup is skipped as the
        framework skips it (by balancing its angle brackets). */
    bool skipProlog() noexcept
    {
        auto typeDeclarationSeen = false;

        for (;;)
        {
            if (! skipMisc())
                return false;

            if (typeDeclarationSeen || ! startsWith ("<!DOCTYPE"))
                return true;

            typeDeclarationSeen = true;
            p += 9;

            for (int depth = 1; depth > 0; ++p)
            {
                if (p == end)
                    return false;

                if (*p == '<')
                    ++depth;
                else if (*p == '>')
                    --depth;
            }
        }
    }

    bool countNode() noexcept { return ++nodes <= limits.nodes; }

    /** The framework's identifier of a name; nothing when it would be one distinct name more
        than a document may hold. */
    std::optional<juce::Identifier> identifierOf (const juce::String& name)
    {
        HashedString key (name);

        if (const auto found = identifiers.find (key); found != identifiers.end())
            return found->second;

        if (identifiers.size() >= static_cast<size_t> (maximumDistinctXmlNames))
            return std::nullopt;

        return identifiers.emplace (std::move (key), juce::Identifier (name)).first->second;
    }

    /** The name at p, moved past; empty when there is none the framework takes, or it is
        longer than the longest read. */
    juce::String readName()
    {
        const auto* start = p;

        while (p != end && ! endsName (*p))
            ++p;

        if (p == start || p - start > maximumXmlNameBytes)
            return {};

        auto name = stringOf (start, p);
        return juce::XmlElement::isValidXmlName (name) ? name : juce::String();
    }

    /** The reference after an '&' at p, decoded into the buffer and moved past: one of the
        five the XML standard predefines (in any case, as the framework reads them) or a
        character number. False for any other. */
    bool readReference()
    {
        ++p;

        static constexpr struct { const char* name; char character; } predefined[] {
            { "amp;", '&' }, { "lt;", '<' }, { "gt;", '>' }, { "quot;", '"' }, { "apos;", '\'' }
        };

        for (const auto& entity : predefined)
        {
            const auto length = std::strlen (entity.name);

            if (remaining() >= length && equalsIgnoringAsciiCase (p, entity.name, length))
            {
                buffer += entity.character;
                p += length;
                return true;
            }
        }

        if (p == end || *p != '#')
            return false;

        ++p;
        const auto hex = p != end && (*p == 'x' || *p == 'X');

        if (hex)
            ++p;

        // The framework's reader takes up to 8 hexadecimal or 12 decimal digits.
        const auto maximumDigits = hex ? 8 : 12;
        juce::int64 code = 0;
        int digits = 0;

        for (; p != end && *p != ';'; ++p)
        {
            const auto value = hex ? juce::CharacterFunctions::getHexDigitValue (static_cast<juce::juce_wchar> (*p))
                                   : (*p >= '0' && *p <= '9' ? *p - '0' : -1);

            if (value < 0 || ++digits > maximumDigits)
                return false;

            code = code * (hex ? 16 : 10) + value;
        }

        // A surrogate's number is taken, as the framework takes it: its writer writes one for a
        // surrogate that a text holds alone, and what it writes must read back.
        if (p == end || digits == 0 || code == 0 || code > 0x10ffff)
            return false;

        ++p;
        appendUtf8 (buffer, static_cast<juce::juce_wchar> (code));
        return true;
    }

    /** An attribute value after its opening quote, up to the same quote, as written (line
        ends included) with its references decoded. */
    bool readAttributeValue (char quote, juce::String& value)
    {
        buffer.clear();

        for (;;)
        {
            const auto* run = p;

            while (p != end && *p != quote && *p != '&')
                ++p;

            buffer.append (run, static_cast<size_t> (p - run));

            if (p == end)
                return false;

            if (*p == quote)
                break;

            if (! readReference())
                return false;
        }

        ++p;
        value = stringOf (buffer);
        return true;
    }

    /** A start tag at p ('<' and a name), moved past; nothing when it is not one. */
    std::unique_ptr<juce::XmlElement> readStartTag (bool& empty)
    {
        ++p;
        const auto tagName = readName();

        if (tagName.isEmpty() || ! countNode())
            return nullptr;

        const auto tag = identifierOf (tagName);

        if (! tag.has_value())
            return nullptr;

        auto element = std::make_unique<juce::XmlElement> (*tag);

        // The framework keeps one copy of each distinct name, so that two names are the same
        // exactly when their copies are: a repeated name is found by that copy's address, not
        // by comparing it in full with every earlier name (names sharing a long prefix would
        // cost the square of their number).
        std::unordered_set<const void*> names;

        for (;;)
        {
            skipSpaces();

            if (startsWith ("/>"))
            {
                p += 2;
                empty = true;
                return element;
            }

            if (startsWith (">"))
            {
                ++p;
                empty = false;
                return element;
            }

            const auto name = readName();

            if (name.isEmpty() || ++attributes > limits.attributes)
                return nullptr;

            const auto identifier = identifierOf (name);

            if (! identifier.has_value())
                return nullptr;

            skipSpaces();

            if (! startsWith ("="))
                return nullptr;

            ++p;
            skipSpaces();

            if (p == end || (*p != '"' && *p != '\''))
                return nullptr;

            const auto quote = *p++;
            juce::String value;

            if (! readAttributeValue (quote, value))
                return nullptr;

            if (names.insert (identifier->getCharPointer().getAddress()).second)
                element->setAttribute (*identifier, value);
        }
    }

    /** The text up to the next markup that is not a comment or processing instruction, added
        to the parent when it holds more than white space. False when the text ends first. */
    bool readText (juce::XmlElement& parent)
    {
        buffer.clear();

        for (;;)
        {
            const auto* run = p;

            while (p != end && *p != '<' && *p != '&' && *p != '\r')
                ++p;

            buffer.append (run, static_cast<size_t> (p - run));

            if (p == end)
                return false;

            if (*p == '\r')
            {
                // A line end as the framework reads it: CR LF and a lone CR are a line feed.
                ++p;

                if (p == end || *p != '\n')
                    buffer += '\n';

                continue;
            }

            if (*p == '&')
            {
                if (! readReference())
                    return false;

                continue;
            }

            auto failed = false;

            if (skipCommentOrInstruction (failed))
            {
                if (failed)
                    return false;

                continue;
            }

            break;
        }

        if (buffer.empty())
            return true;

        auto text = stringOf (buffer);

        if (! text.containsNonWhitespaceChars())
            return true;

        if (! countNode())
            return false;

        parent.addChildElement (juce::XmlElement::createTextElement (text));
        return true;
    }

    /** The root element with everything inside it; its descendants are read in a loop, not
        by recursion, so nesting costs no stack. */
    std::unique_ptr<juce::XmlElement> readElements()
    {
        if (! startsWith ("<"))
            return nullptr;

        auto empty = false;
        auto root = readStartTag (empty);

        if (root == nullptr || empty)
            return root;

        std::vector<juce::XmlElement*> open { root.get() };

        while (! open.empty())
        {
            auto& parent = *open.back();

            if (! readText (parent))
                return nullptr;

            if (startsWith ("</"))
            {
                p += 2;

                if (readName() != parent.getTagName())
                    return nullptr;

                skipSpaces();

                if (! startsWith (">"))
                    return nullptr;

                ++p;
                open.pop_back();
            }
            else if (startsWith ("<![CDATA["))
            {
                p += 9;
                const auto* start = p;

                if (! skipPast ("]]>") || ! countNode())
                    return nullptr;

                parent.addChildElement (juce::XmlElement::createTextElement (stringOf (start, p - 3)));
            }
            else
            {
                auto child = readStartTag (empty);

                if (child == nullptr)
                    return nullptr;

                auto* added = child.get();
                parent.addChildElement (child.release());

                if (! empty)
                    open.push_back (added);
            }
        }

        return root;
    }
};
} // namespace

std::unique_ptr<juce::XmlElement> parseBoundedXml (const juce::String& text, XmlLimits limits)
{
    return Reader (text, limits).readDocument();
}
