#include "library/DocumentJson.h"

#include "library/BoundedFile.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
constexpr int maximumDecimalPlaces = 15;

void writeStringLiteral (juce::MemoryOutputStream& out, const juce::String& text)
{
    out << '"';

    // Runs of printable ASCII go out in one write: a document's text is mostly such runs, and
    // a write per character made saving an environment take tens of milliseconds.
    auto runStart = text.getCharPointer();

    const auto flushRun = [&out, &runStart] (juce::String::CharPointerType end)
    {
        if (end.getAddress() > runStart.getAddress())
            out.write (runStart.getAddress(), static_cast<size_t> (end.getAddress() - runStart.getAddress()));
    };

    auto p = text.getCharPointer();

    while (! p.isEmpty())
    {
        const auto here = p;
        const auto c = p.getAndAdvance();

        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\')
            continue;

        flushRun (here);
        runStart = p;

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
                    out.appendUTF8Char (c); // as the character decodes, so that any text gives valid UTF-8

                break;
        }
    }

    flushRun (p);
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
        // Straight into the stream: toString would build a text of its own for every number.
        juce::JSON::writeToStream (out, value, true, maximumDecimalPlaces);
    }
}
/** The optionally signed run of digits at the start of a text (after white space), limited
    to the int64 range instead of overflowing; 0 when there are none. */
juce::int64 leadingInteger (const juce::String& text)
{
    constexpr auto limit = std::numeric_limits<juce::int64>::max() / 10;
    // The trimmed text is kept: with leading white space it is a new string, and a pointer
    // into a temporary would read freed memory.
    const auto trimmed = text.trimStart();
    auto p = trimmed.getCharPointer();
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
constexpr int maximumExponentDigits = 9;

/** A member of an object is added after a search through the members before it, and a name
    seen for the first time is inserted into the framework's sorted table of names: without
    bounds a document of many members or many names takes the square of its size. The
    documents hold a few dozen members per object and a few hundred names in all. */
constexpr int maximumMembersPerObject = 256;
constexpr int maximumNewNamesPerDocument = 1024;

/** The framework keeps every name an object is given in one sorted table for the whole
    process: a name new to it moves the whole table, and names nobody holds any more leave it
    only every 30 seconds. Documents with names of their own, a folder of them read one after
    another, filled it without bound and took the square of their number to read. The names
    nobody holds are dropped after the parser has made as many as one document may hold, so
    that the table holds what the program keeps (a hundred names or so) and at most this many
    more; a collection looks at each name in the table once, a small share of what making
    this many names moved. */
constexpr unsigned namesMadeBetweenCollections = 1024;
std::atomic<unsigned> namesMade { 0 };

/** Counts a name just made (or found again) in the framework's table, dropping the names
    nobody holds when another namesMadeBetweenCollections have been made. The names of a
    document being read are held by the objects being built, whatever thread collects. */
void countNameMade()
{
    // The count wraps round at a multiple of the interval.
    static_assert ((std::numeric_limits<unsigned>::max() % namesMadeBetweenCollections) == namesMadeBetweenCollections - 1);

    if (namesMade.fetch_add (1, std::memory_order_relaxed) % namesMadeBetweenCollections == namesMadeBetweenCollections - 1)
        juce::StringPool::getGlobalPool().garbageCollect();
}

/** The framework's white-space test, which asks the C library for every character, without
    asking it about printable ASCII, which is never white space. */
bool isWhitespaceCharacter (juce::juce_wchar c)
{
    // Spaces and line ends fill indented documents; asking the C library about each one was
    // a tenth of a folder's reading time.
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
        return true;

    return (c > 0x20 && c < 0x7f) ? false : juce::CharacterFunctions::isWhitespace (c);
}

/** A decoded character as the parser compares it: a malformed UTF-8 byte can decode to a
    digit, and the parser then takes it for one. */
bool isDigitCharacter (juce::juce_wchar c)
{
    return c >= '0' && c <= '9';
}

/** Whether the exponent of the decimal number at p (its digits, an optional fraction, then
    perhaps "e" or "E", a sign and digits) has at most as many digits, leading zeros not
    counted, as the framework's number reader can add up without overflowing. Steps as the
    reader does, by whole decoded characters, and stops at the text's end. */
template <typename CharPointer>
bool hasReadableExponent (CharPointer p)
{
    auto c = p.getAndAdvance();

    while (isDigitCharacter (c))
        c = p.getAndAdvance();

    if (c == '.')
        for (c = p.getAndAdvance(); isDigitCharacter (c);)
            c = p.getAndAdvance();

    if (c != 'e' && c != 'E')
        return true;

    c = p.getAndAdvance();

    if (c == '-' || c == '+')
        c = p.getAndAdvance();

    int significant = 0;

    for (; isDigitCharacter (c); c = p.getAndAdvance())
        if ((significant > 0 || c != '0') && ++significant > maximumExponentDigits)
            return false;

    return true;
}

/** Reads JSON as the framework's parser does (the same grammar, leniencies, numbers, escapes
    and errors, the same values in the same order) but without its per-string cost:
    a string of plain ASCII becomes a juce::String in one copy, other strings are built in one
    reused buffer, short texts and property names are shared with equal ones read before
    instead of being made again for each object. A library folder holds thousands of
    documents with hundreds of objects each, and opening it was dominated by that cost.

    Unlike the framework's parser it refuses what that one cannot take safely: nesting that
    would exhaust the stack, an exponent with more digits than its number reader can add up,
    more members in one object or more names in one document than it can add in time
    proportional to the text. An integer beyond the 64-bit range, which that one wraps around,
    is read as the decimal number it is. */
class DocumentParser
{
public:
    explicit DocumentParser (juce::String::CharPointerType text) : location (text) {}

    /** Why a text is refused: a sentence fragment ("an object holds more than 256 members"). */
    struct Error
    {
        const char* reason = "it is not JSON";
    };

    /** The top-level object with only the named properties; every other value is read (and
        refused where the framework refuses it) without being built. Void for an array.

        A name is compared with the wanted ones by its bytes: a folder of documents with names of
        their own would otherwise put every one of them into the framework's table of names, at
        the cost of a move of the whole table each. The names of one object are never too many:
        it holds fewer members than the limit on a document's names. */
    juce::var parseNamedProperties (const juce::Array<juce::Identifier>& wanted)
    {
        skipWhitespace();

        if (matchIf ('['))
        {
            building = false;
            parseArray();
            return {};
        }

        if (! matchIf ('{'))
        {
            if (*location != 0)
                throw Error {};

            return {};
        }

        const NestingLevel level (*this);
        auto* object = new juce::DynamicObject();
        juce::var result (object);
        readObjectMembers ([&]
        {
            const auto* name = wantedName (wanted, readPropertyName());
            building = name != nullptr;
            auto value = expectColonThenValue();

            if (name != nullptr)
                object->setProperty (*name, std::move (value));
        });

        return result;
    }

    /** Any value, as the framework's JSON::fromString reads it. */
    juce::var parseValue() { return parseAny(); }

    /** How many bytes of the text the parser has read. */
    size_t bytesRead (juce::String::CharPointerType start) const noexcept
    {
        return static_cast<size_t> (location.getAddress() - start.getAddress());
    }

    juce::var parseObjectOrArray()
    {
        skipWhitespace();

        if (matchIf ('{'))
            return parseObject();

        if (matchIf ('['))
            return parseArray();

        if (*location != 0)
            throw Error {};

        return {};
    }

private:
    using CharPointer = juce::String::CharPointerType;

    CharPointer location;
    /** False while a value is only read: nothing is allocated, the same texts are refused. */
    bool building = true;
    std::string buffer; ///< the last string read with escapes, as UTF-8
    int depth = 0; ///< the objects and arrays open around the current value
    /** The distinct names of this document, by their place in the framework's table of names;
        too many are refused. */
    std::unordered_set<const void*> namesLookedUp;
    /** Each of them, held so that no collection of the table drops one that a value read
        again let go of and gives its place to another name. */
    std::vector<juce::Identifier> namesHeld;

    /** A name of the document: one more distinct name, or one seen before; too many distinct
        names are refused. */
    juce::Identifier lookedUp (juce::Identifier name)
    {
        if (namesLookedUp.insert (name.getCharPointer().getAddress()).second)
        {
            if (static_cast<int> (namesLookedUp.size()) > maximumNewNamesPerDocument)
                throw Error { "it holds more than 1024 distinct member names" };

            namesHeld.push_back (name);
        }

        return name;
    }

    /** One more open object or array while it lives; too many are refused. */
    struct NestingLevel
    {
        explicit NestingLevel (DocumentParser& p) : parser (p)
        {
            if (++parser.depth > maximumJsonDepth)
                throw Error { "objects and arrays nest more than 64 deep" };
        }

        ~NestingLevel() { --parser.depth; }

        DocumentParser& parser;
        JUCE_DECLARE_NON_COPYABLE (NestingLevel)
    };

    void skipWhitespace()
    {
        // Printable ASCII is never white space; anything else is asked as the framework asks.
        for (;;)
        {
            const auto byte = static_cast<unsigned char> (*location.getAddress());

            if (byte > 0x20 && byte < 0x7f)
                return;

            if (byte != ' ' && byte != '\n' && byte != '\r' && byte != '\t' && ! location.isWhitespace())
                return;

            ++location;
        }
    }
    juce::juce_wchar readChar() { return location.getAndAdvance(); }

    bool matchIf (char c)
    {
        if (*location != static_cast<juce::juce_wchar> (c))
            return false;

        ++location;
        return true;
    }

    bool matchString (const char* text)
    {
        while (*text != 0)
            if (! matchIf (*text++))
                return false;

        return true;
    }

    /** The plain-ASCII text up to the closing quote, consumed; false (nothing consumed) when
        the string holds an escape, a non-ASCII byte or no closing quote before the end. */
    bool readPlainString (char quote, const char*& start, const char*& end)
    {
        // One look-up a byte: both quotes, the backslash, the end and every non-ASCII byte stop
        // the run (Base64 dumps make long runs).
        static const auto stops = []
        {
            std::array<bool, 256> table {};

            for (size_t byte = 0x80; byte < table.size(); ++byte)
                table[byte] = true;

            table[0] = table['\\'] = table['"'] = table['\''] = true;
            return table;
        }();

        const auto* first = location.getAddress();
        auto* p = first;

        for (;; ++p)
        {
            const auto byte = static_cast<unsigned char> (*p);

            if (! stops[byte])
                continue;

            if (byte == static_cast<unsigned char> (quote))
                break;

            if (byte == 0 || byte == '\\' || byte >= 0x80)
                return false;
        }

        start = first;
        end = p;
        location = CharPointer (p + 1);
        return true;
    }

    /** The general case, as the framework reads it, into the buffer: escapes decoded (unknown
        ones stand for the character itself), every character written again as UTF-8. */
    void readEscapedString (juce::juce_wchar quote)
    {
        buffer.clear();

        for (;;)
        {
            auto c = readChar();

            if (c == quote)
                break;

            if (c == '\\')
            {
                c = readChar();

                switch (c)
                {
                    case 'a': c = '\a'; break;
                    case 'b': c = '\b'; break;
                    case 'f': c = '\f'; break;
                    case 'n': c = '\n'; break;
                    case 'r': c = '\r'; break;
                    case 't': c = '\t'; break;

                    case 'u':
                    {
                        c = 0;

                        for (int i = 4; --i >= 0;)
                        {
                            const auto digit = juce::CharacterFunctions::getHexDigitValue (readChar());

                            if (digit < 0)
                                throw Error {};

                            c = static_cast<juce::juce_wchar> ((c << 4) + static_cast<juce::juce_wchar> (digit));
                        }

                        break;
                    }

                    default: break;
                }
            }

            if (c == 0)
                throw Error {};

            char encoded[8] = {};
            juce::CharPointer_UTF8 writer (encoded);
            writer.write (c);
            buffer.append (encoded, static_cast<size_t> (writer.getAddress() - encoded));
        }
    }

    /** A quick hash that only picks a place among the shared texts: the length and, for
        longer texts, eight bytes from each end and the middle (equal texts are still compared
        whole before one is shared). */
    static std::uint32_t textHash (const char* start, const char* end) noexcept
    {
        const auto length = static_cast<size_t> (end - start);
        auto hash = static_cast<std::uint64_t> (length) * 0x9e3779b97f4a7c15ull;

        const auto mixIn = [&hash] (std::uint64_t bytes) { hash = (hash ^ bytes) * 0xbf58476d1ce4e5b9ull; };

        if (length < 8)
        {
            for (auto* p = start; p != end; ++p)
                mixIn (static_cast<unsigned char> (*p));
        }
        else
        {
            const auto eightAt = [] (const char* p)
            {
                std::uint64_t bytes;
                std::memcpy (&bytes, p, sizeof (bytes));
                return bytes;
            };

            mixIn (eightAt (start));
            mixIn (eightAt (start + (length - 8) / 2));
            mixIn (eightAt (end - 8));
        }

        return static_cast<std::uint32_t> ((hash ^ (hash >> 31)) >> 16);
    }

    /** The text of a plain string, shared with an equal one read before on this thread when
        it is short: a library's documents repeat the same ids, pages, sections and tags
        thousands of times, and a text of their own for each was most of a folder's load. */
    static juce::String plainText (const char* start, const char* end)
    {
        constexpr size_t longestShared = 48;
        const auto length = static_cast<size_t> (end - start);

        if (length > longestShared)
            return juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (end));

        struct Shared
        {
            juce::String text;
            size_t length = 0;
        };

        thread_local std::array<Shared, 1024> shared;

        // The hash picks the place; a text found there is used only when it is the same text.
        auto& place = shared[textHash (start, end) % shared.size()];

        if (place.length != length || place.text.isEmpty() || std::memcmp (place.text.getCharPointer().getAddress(), start, length) != 0)
        {
            place.text = juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (end));
            place.length = length;
        }

        return place.text;
    }

    juce::var parseString (char quote)
    {
        const char* start = nullptr;
        const char* end = nullptr;

        if (readPlainString (quote, start, end))
            return building ? juce::var (plainText (start, end)) : juce::var();

        readEscapedString (static_cast<juce::juce_wchar> (quote));

        if (! building)
            return {};

        return juce::String (juce::CharPointer_UTF8 (buffer.data()), juce::CharPointer_UTF8 (buffer.data() + buffer.size()));
    }

    /** The UTF-8 bytes of a property name: plain ASCII in the text itself, any other in the
        buffer, where they last until the next string is read. */
    struct NameBytes
    {
        const char* start = nullptr;
        const char* end = nullptr;
        bool inText = false;

        size_t length() const noexcept { return static_cast<size_t> (end - start); }
    };

    /** A property name, after its opening quote; an empty one is refused. */
    NameBytes readPropertyName()
    {
        NameBytes name;
        name.inText = readPlainString ('"', name.start, name.end);

        if (! name.inText)
        {
            readEscapedString ('"');
            name.start = buffer.data();
            name.end = name.start + buffer.size();
        }

        if (name.start == name.end)
            throw Error {};

        return name;
    }

    /** The wanted name that has the same bytes as this one; nullptr when none has. */
    static const juce::Identifier* wantedName (const juce::Array<juce::Identifier>& wanted, const NameBytes& name)
    {
        for (const auto& candidate : wanted)
        {
            const auto* bytes = candidate.getCharPointer().getAddress();

            if (std::strncmp (bytes, name.start, name.length()) == 0 && bytes[name.length()] == 0)
                return &candidate;
        }

        return nullptr;
    }

    /** The framework's name for the bytes of a property name, counted among the document's. */
    juce::Identifier nameOf (const NameBytes& bytes)
    {
        const auto text = [&bytes] { return juce::String (juce::CharPointer_UTF8 (bytes.start), juce::CharPointer_UTF8 (bytes.end)); };

        if (! bytes.inText)
        {
            const juce::Identifier name (text());
            countNameMade();
            return lookedUp (name);
        }

        struct Known
        {
            juce::Identifier name;
            size_t length = 0;
        };

        // The same few names recur in every object of every document: each is looked up in
        // the global identifier pool once on this thread, and found again by its place.
        thread_local std::array<Known, 256> known;

        const auto length = bytes.length();
        auto& place = known[textHash (bytes.start, bytes.end) % known.size()];

        if (place.length != length || ! place.name.isValid()
            || std::memcmp (place.name.getCharPointer().getAddress(), bytes.start, length) != 0)
        {
            place.name = juce::Identifier (text());
            place.length = length;
            countNameMade();
        }

        // Every distinct name counts, found on this thread before or not: whether a document
        // is read must not depend on what was read before it.
        return lookedUp (place.name);
    }

    juce::var parseAny()
    {
        skipWhitespace();
        const auto start = location;

        switch (readChar())
        {
            case '{': return parseObject();
            case '[': return parseArray();
            case '"': return parseString ('"');
            case '\'': return parseString ('\'');

            case '-':
                skipWhitespace();
                return parseNumber (true);

            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                location = start;
                return parseNumber (false);

            case 't':
                if (matchString ("rue"))
                    return building ? juce::var (true) : juce::var();

                break;

            case 'f':
                if (matchString ("alse"))
                    return building ? juce::var (false) : juce::var();

                break;

            case 'n':
                if (matchString ("ull"))
                    return {};

                break;

            default:
                break;
        }

        throw Error {};
    }

    /** The number that starts at start, read again as a decimal number. */
    juce::var readDecimalFrom (CharPointer start, bool isNegative)
    {
        location = start;
        const auto asDouble = juce::CharacterFunctions::readDoubleValue (location);
        return building ? juce::var (isNegative ? -asDouble : asDouble) : juce::var();
    }

    juce::var parseNumber (bool isNegative)
    {
        const auto start = location;

        // The framework's parser takes any character after a minus sign for a digit and, at
        // the text's end, reads on past it; such a text is refused here instead.
        if (! juce::isPositiveAndBelow (static_cast<int> (*location) - '0', 10))
            throw Error {};

        auto value = static_cast<juce::int64> (readChar() - '0');
        bool overflowed = false; // a decimal number may have more digits; an integer may not

        for (;;)
        {
            const auto last = location;
            const auto c = readChar();
            const auto digit = static_cast<int> (c) - '0';

            if (juce::isPositiveAndBelow (digit, 10))
            {
                if (value > (std::numeric_limits<juce::int64>::max() - digit) / 10)
                    overflowed = true;
                else
                    value = value * 10 + digit;

                continue;
            }

            if (c == 'e' || c == 'E' || c == '.')
            {
                if (! hasReadableExponent (start))
                    throw Error { "a number has an exponent of more than 9 digits" };

                return readDecimalFrom (start, isNegative);
            }

            if (isWhitespaceCharacter (c) || c == ',' || c == '}' || c == ']' || c == 0)
            {
                location = last;
                break;
            }

            throw Error {};
        }

        // An integer beyond the 64-bit range is as large as it reads, never wrapped around.
        if (overflowed)
            return readDecimalFrom (start, isNegative);

        if (! building)
            return {};

        const auto signedValue = isNegative ? -value : value;
        return (value >> 31) != 0 ? juce::var (signedValue) : juce::var (static_cast<int> (signedValue));
    }

    /** Reads members up to the closing brace, each (its name after the opening quote, the
        colon and the value) with readMember. */
    template <typename ReadMember>
    void readObjectMembers (ReadMember&& readMember)
    {
        for (int members = 0;; ++members)
        {
            skipWhitespace();
            const auto c = readChar();

            if (c == '}')
                break;

            if (c != '"')
                throw Error {};

            if (members == maximumMembersPerObject)
                throw Error { "an object holds more than 256 members" };

            readMember();
            skipWhitespace();

            if (matchIf (','))
                continue;

            if (matchIf ('}'))
                break;

            throw Error {};
        }
    }

    juce::var parseObject()
    {
        const NestingLevel level (*this);

        if (! building)
        {
            readObjectMembers ([this]
            {
                readPropertyName();
                expectColonThenValue();
            });
            return {};
        }

        auto* object = new juce::DynamicObject();
        juce::var result (object);
        auto& properties = object->getProperties();
        readObjectMembers ([this, &properties]
        {
            const auto name = nameOf (readPropertyName());
            properties.set (name, expectColonThenValue());
        });
        return result;
    }

    juce::var expectColonThenValue()
    {
        skipWhitespace();

        if (readChar() != ':')
            throw Error {};

        return parseAny();
    }

    juce::var parseArray()
    {
        const NestingLevel level (*this);
        juce::var result;

        if (building)
            result = juce::Array<juce::var>();

        auto* array = result.getArray();

        for (;;)
        {
            skipWhitespace();

            if (matchIf (']'))
                break;

            if (*location == 0)
                throw Error {};

            auto element = parseAny();

            if (array != nullptr)
                array->add (std::move (element));
            skipWhitespace();

            if (matchIf (','))
                continue;

            if (matchIf (']'))
                break;

            throw Error {};
        }

        return result;
    }
};
} // namespace

juce::String libraryDocumentText (const juce::var& document)
{
    juce::MemoryOutputStream out;
    writeValue (out, document);
    return out.toUTF8();
}

juce::var parseLibraryDocument (const juce::String& text)
{
    return readBoundedJson (text).value;
}

BoundedJsonRead readBoundedJson (const juce::String& text)
{
    const auto start = text.getCharPointer();
    DocumentParser parser (start);

    try
    {
        return { parser.parseObjectOrArray(), {} };
    }
    catch (const DocumentParser::Error& error)
    {
        return { {}, juce::String (error.reason) + " (at byte " + juce::String (static_cast<juce::int64> (parser.bytesRead (start))) + ")" };
    }
}

// Documents were always read as the framework's loadFileAsString reads them, "ANSI" text edited
// by hand among them.
constexpr auto documentEncodings = TextEncodings::unicodeOrWindows1252;

juce::String readLibraryDocumentText (const juce::File& file)
{
    return readBoundedTextFile (file, maximumLibraryDocumentBytes, documentEncodings).value_or (juce::String());
}

LibraryDocumentRead readLibraryDocument (const juce::File& file)
{
    const auto read = readBoundedFile (file, maximumLibraryDocumentBytes);
    LibraryDocumentRead result;

    if (read.outcome != FileReadOutcome::read)
    {
        result.unreadReason = describeUnreadFile (file, read, maximumLibraryDocumentBytes);
        return result;
    }

    if (const auto text = textOfFileBytes (read.bytes.getData(), read.bytes.getSize(), documentEncodings))
        result.document = parseLibraryDocument (*text);

    return result;
}

juce::String documentNotLoadedLine (const juce::String& kind, const juce::File& file, const LibraryDocumentRead& read)
{
    const auto why = read.unreadReason.isNotEmpty() ? "The selected file cannot be read (" + read.unreadReason + ")"
                                                    : "The selected file is not an Orvane " + kind + " document";
    return "Could not load " + kind + " file. " + why + ": " + file.getFullPathName() + "\n";
}

juce::var readLibraryDocumentFile (const juce::File& file)
{
    return readLibraryDocument (file).document;
}

juce::var readLibraryDocumentObject (const juce::File& file)
{
    auto document = readLibraryDocumentFile (file);
    return document.getDynamicObject() != nullptr ? document : juce::var();
}

juce::var parseBoundedJsonProperties (const juce::String& text, const juce::Array<juce::Identifier>& names)
{
    try
    {
        return DocumentParser (text.getCharPointer()).parseNamedProperties (names);
    }
    catch (const DocumentParser::Error&)
    {
        return {};
    }
}

juce::var parseBoundedJson (const juce::String& text)
{
    return parseLibraryDocument (text);
}

juce::var parseBoundedJsonValue (const juce::String& text)
{
    try
    {
        return DocumentParser (text.getCharPointer()).parseValue();
    }
    catch (const DocumentParser::Error&)
    {
        return {};
    }
}

juce::int64 documentInteger (const juce::var& value)
{
    if (value.isDouble())
    {
        const auto number = static_cast<double> (value);

        // Beyond a double's range a number reads as infinite, and counts as large as any.
        if (std::isnan (number))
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
