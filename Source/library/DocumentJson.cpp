#include "library/DocumentJson.h"

#include <cmath>
#include <limits>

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
