#include "library/DocumentJson.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr int maximumDecimalPlaces = 15;

void writeStringLiteral (juce::MemoryOutputStream& out, const juce::String& text)
{
    out << '"';

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        switch (c)
        {
            case '"':  out << "\\\""; break;
            case '\\': out << "\\\\"; break;
            case '\b': out << "\\b"; break;
            case '\f': out << "\\f"; break;
            case '\n': out << "\\n"; break;
            case '\r': out << "\\r"; break;
            case '\t': out << "\\t"; break;

            default:
                if (c < 0x20)
                    out << "\\u" << juce::String::toHexString (static_cast<int> (c)).paddedLeft ('0', 4);
                else
                    out << juce::String::charToString (c);

                break;
        }
    }

    out << '"';
}

void writeValue (juce::MemoryOutputStream& out, const juce::var& value)
{
    if (value.isString())
    {
        writeStringLiteral (out, value.toString());
    }
    else if (const auto* array = value.getArray())
    {
        out << '[';

        for (int i = 0; i < array->size(); ++i)
        {
            if (i > 0)
                out << ", ";

            writeValue (out, array->getReference (i));
        }

        out << ']';
    }
    else if (auto* object = value.getDynamicObject())
    {
        out << '{';
        const auto& properties = object->getProperties();

        for (int i = 0; i < properties.size(); ++i)
        {
            if (i > 0)
                out << ", ";

            writeStringLiteral (out, properties.getName (i).toString());
            out << ": ";
            writeValue (out, properties.getValueAt (i));
        }

        out << '}';
    }
    else
    {
        out << juce::JSON::toString (value, true, maximumDecimalPlaces);
    }
}
/** The optionally signed run of digits at the start of a text (after white space), limited
    to the int64 range instead of overflowing; 0 when there are none. */
juce::int64 leadingInteger (const juce::String& text)
{
    constexpr auto limit = std::numeric_limits<juce::int64>::max() / 10;
    auto p = text.trimStart().getCharPointer();
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    juce::int64 magnitude = 0;

    for (; *p >= '0' && *p <= '9'; ++p)
    {
        if (magnitude >= limit)
        {
            magnitude = std::numeric_limits<juce::int64>::max();
            break;
        }

        magnitude = magnitude * 10 + static_cast<juce::int64> (*p - '0');
    }

    return negative ? -magnitude : magnitude;
}

constexpr int maximumJsonDepth = 64;
constexpr int maximumIntegerDigits = 18;
constexpr int maximumExponentDigits = 9;

/** A decoded character as the parser compares it: a malformed UTF-8 byte can decode to a
    digit, and the parser then takes it for one. */
bool isDigitCharacter (juce::juce_wchar c)
{
    return c >= '0' && c <= '9';
}

/** Skips a run of digits; false when it has more than the limit without its leading zeros. */
template <typename CharPointer>
bool skipDigits (CharPointer& p, int limit)
{
    int significant = 0;

    for (; isDigitCharacter (*p); ++p)
        if ((significant > 0 || *p != '0') && ++significant > limit)
            return false;

    return true;
}

/** Skips one number as the framework's parser reads it (a minus sign and white space before
    the digits, a fraction, an exponent); false when the parser could not read it safely. */
template <typename CharPointer>
bool skipNumber (CharPointer& p)
{
    if (*p == '-')
    {
        ++p;
        p = p.findEndOfWhitespace();

        if (! isDigitCharacter (*p))
            return false;
    }

    if (! skipDigits (p, maximumIntegerDigits))
        return false;

    if (*p == '.')
    {
        ++p;
        skipDigits (p, std::numeric_limits<int>::max());
    }

    if (*p == 'e' || *p == 'E')
    {
        ++p;

        if (*p == '-' || *p == '+')
            ++p;

        return skipDigits (p, maximumExponentDigits);
    }

    return true;
}

/** Whether the framework's parser can take the text without exhausting its stack, overflowing
    its number reader or asserting on an empty property name. Strings in either kind of quotes
    are skipped as the parser reads them; outside strings, every minus sign and digit begins a
    number. */
bool isSafeForJsonParser (const juce::String& text)
{
    std::vector<juce::juce_wchar> open;   // the '{' and '[' not closed yet
    juce::juce_wchar previous = 0;        // the last character outside strings and white space

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = *p;

        if (c == '"' || c == '\'')
        {
            const auto start = ++p;

            for (; ! p.isEmpty() && *p != c; ++p)
                if (*p == '\\' && (++p).isEmpty())
                    break;

            const auto namesAProperty = ! open.empty() && open.back() == '{' && (previous == '{' || previous == ',');

            if (p == start && namesAProperty)
                return false;

            if (! p.isEmpty())
                ++p;

            previous = '"';
        }
        else if (c == '-' || isDigitCharacter (c))
        {
            if (! skipNumber (p))
                return false;

            previous = '0';
        }
        else
        {
            if (c == '[' || c == '{')
            {
                if (static_cast<int> (open.size()) >= maximumJsonDepth)
                    return false;

                open.push_back (c);
            }
            else if ((c == ']' || c == '}') && ! open.empty())
            {
                open.pop_back();
            }

            if (! juce::CharacterFunctions::isWhitespace (c))
                previous = c;

            ++p;
        }
    }

    return true;
}
} // namespace

juce::String libraryDocumentText (const juce::var& document)
{
    juce::MemoryOutputStream out;
    writeValue (out, document);
    return out.toUTF8();
}

juce::var parseLibraryDocument (const juce::String& text)
{
    juce::var result;

    if (juce::JSON::parse (text, result).failed())
        return {};

    return result;
}

juce::var parseBoundedJson (const juce::String& text)
{
    if (! isSafeForJsonParser (text))
        return {};

    return parseLibraryDocument (text);
}

juce::int64 documentInteger (const juce::var& value)
{
    if (value.isDouble())
    {
        const auto number = static_cast<double> (value);

        if (! std::isfinite (number))
            return 0;

        return static_cast<juce::int64> (juce::jlimit (-9.0e18, 9.0e18, number));
    }

    if (value.isString())
        return leadingInteger (value.toString());

    if (value.isInt() || value.isInt64() || value.isBool())
        return static_cast<juce::int64> (value);

    return 0;
}

juce::String documentText (const juce::var& value)
{
    if (value.isString() || value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
        return value.toString();

    return {};
}
