/*
 * Pins down how library documents are written and read as JSON. libraryDocumentText gives the
 * one-line form, and parseLibraryDocument, parseBoundedJson, parseBoundedJsonValue and
 * parseBoundedJsonProperties read text back, with a void juce::var meaning refusal. The
 * framework's own parser serves as the reference: each text goes through both, and sameValue
 * compares the results down to number kind and property order. The readers are expected to part
 * from the framework for over-long integers, which become decimals, and for nesting, exponents and
 * bare minus signs, which have limits of their own.
 */
#include <gtest/gtest.h>

#include "library/DocumentJson.h"

#include <limits>

TEST (DocumentJson, SingleLineFormWithUtf8AndEscapes)
{
    // DynamicObject is reference counted and a juce::var takes the reference. This raw pointer has
    // an owner only once it is wrapped in a var and set as "inner" below.
    auto* inner = new juce::DynamicObject();
    inner->setProperty ("empty", juce::Array<juce::var>());
    inner->setProperty ("flag", true);
    inner->setProperty ("nothing", juce::var());

    auto* document = new juce::DynamicObject();
    // Holds the document from the start, so the raw pointer can be filled in freely and the whole
    // tree is released when holder goes out of scope.
    const juce::var holder (document);
    // The explicit UTF-8 pointer is needed because a juce::String built from a plain char pointer
    // expects ASCII.
    document->setProperty ("text", juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xe2\x99\xab \"q\" \\ /")));
    document->setProperty ("controls", "tab\tline\nreturn\rbell\x07");
    document->setProperty ("numbers", juce::Array<juce::var> { 1, -2, juce::int64 (5000000000LL), 0.5 });
    document->setProperty ("inner", juce::var (inner));
    document->setProperty ("emptyObject", juce::var (new juce::DynamicObject()));

    const auto text = libraryDocumentText (holder);
    EXPECT_EQ (text, juce::String (juce::CharPointer_UTF8 (
                         "{\"text\": \"Caf\xc3\xa9 \xe2\x99\xab \\\"q\\\" \\\\ /\", "
                         "\"controls\": \"tab\\tline\\nreturn\\rbell\\u0007\", "
                         "\"numbers\": [1, -2, 5000000000, 0.5], "
                         "\"inner\": {\"empty\": [], \"flag\": true, \"nothing\": null}, \"emptyObject\": {}}")));

    // What it writes, the framework reads back unchanged.
    EXPECT_EQ (libraryDocumentText (parseLibraryDocument (text)), text);
    // The round trip above compares only written text. This compares the parsed value with the
    // original, so a writer and a reader that erred in matching ways would still be caught.
    EXPECT_EQ (parseLibraryDocument (text)["text"].toString(), holder["text"].toString());
}

TEST (DocumentJson, ParseFailureIsVoid)
{
    // A cut-off text and an empty one both give void. An array at the top level does parse, so a
    // caller that needs an object has to check for one itself.
    EXPECT_TRUE (parseLibraryDocument ("{\"format\": \"A6Exchange\", \"banks\": [").isVoid());
    EXPECT_TRUE (parseLibraryDocument ("").isVoid());
    EXPECT_TRUE (parseLibraryDocument ("[1, 2]").isArray());
}

TEST (DocumentJson, NumbersAndTextsAsTheReadersTakeThem)
{
    struct Case
    {
        juce::var value;
        juce::int64 integer;
        const char* text;
    };

    // Decimals are cut towards zero, so -12.9 gives -12 and not -13. Decimals too large for 64
    // bits, infinities included, stop at plus or minus 9000000000000000000, because converting an
    // out-of-range double to an integer is undefined. A text yields its leading integer, as "  -35
    // apples" does, and stops at the int64 maximum instead. Void, arrays and objects give 0 and an
    // empty text.
    const Case cases[] {
        { 42, 42, "42" },
        { -7, -7, "-7" },
        { juce::int64 (5000000000LL), 5000000000LL, "5000000000" },
        { 12.9, 12, "12.9" },
        { -12.9, -12, "-12.9" },
        { 1.0e300, 9000000000000000000LL, "1.0e300" },
        { std::numeric_limits<double>::infinity(), 9000000000000000000LL, "inf" },
        { -std::numeric_limits<double>::infinity(), -9000000000000000000LL, "-inf" },
        { "1024", 1024, "1024" },
        { "  -35 apples", -35, "  -35 apples" },
        { "99999999999999999999999", std::numeric_limits<juce::int64>::max(), "99999999999999999999999" },
        { "x", 0, "x" },
        { true, 1, "1" },
        { juce::var(), 0, "" },
        { juce::Array<juce::var> { 5 }, 0, "" },
        { juce::var (new juce::DynamicObject()), 0, "" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (documentInteger (c.value), c.integer) << c.text;
        EXPECT_EQ (documentText (c.value), c.text) << c.text;
    }
}

TEST (DocumentJson, BoundedParserRefusesWhatTheFrameworkParserCannotTakeSafely)
{
    struct Case
    {
        const char* text;
        bool parsed;
    };

    // A minus sign may be followed by spaces but must reach a digit. Exponents are limited by
    // their significant digits: 1e-000000000000005 passes because its leading zeros do not count,
    // while ten real digits are refused. The last row shows that minus signs, long digit runs and
    // brackets inside quoted texts, single or double, are not held to these rules.
    const Case cases[] {
        { R"({"a": [-5, - 7, 0.5e-3, -1.25E+2]})", true },
        { R"([-])", false },                                  // the reader would run past the text's end
        { R"([-x])", false },
        { R"([999999999999999999, 000000000000000000000000001])", true },
        { R"([9999999999999999999])", true },                 // 19 digits: read as the decimal number they are
        { R"([0.1234567890123456789012345678901234567890])", true },
        { R"([1e999999999, 1e-000000000000005])", true },
        { R"([1e9999999999])", false },                       // 10 exponent digits overflow too
        { R"({"": 1})", false },                              // an empty property name
        { R"({"a": {"b": 1, "": 2}})", false },
        { R"(["", {"a": ""}, ''])", true },                   // empty texts as values are fine
        { R"(["-x 99999999999999999999999 ]]]", '-- ""'])", true },
    };

    // Void stands for refusal, so no row may be a lone null: its value is void too and could not
    // be told from a failure.
    for (const auto& c : cases)
        EXPECT_EQ (! parseBoundedJson (c.text).isVoid(), c.parsed) << c.text;

    // A malformed UTF-8 byte can decode to a digit, and the parser reads it as one.
    const auto malformed = [] (const char* bytes) { return parseBoundedJson (juce::String::fromUTF8 (bytes)); };
    // 0xb8 without its top bit is 0x38, the character 8, hence the expected value 8.
    EXPECT_EQ (malformed ("[\xb8]")[0], juce::var (8));
    // Twenty stray bytes that each decode to a 9. Written with real digits, the same number is
    // accepted and read as 1.0e20, but in this form it has to be refused.
    EXPECT_TRUE (malformed ("[\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9]").isVoid());
}

namespace
{
/** Whether two values are the same to the last detail the readers can see: kind (int, int64,
    double, text, bool, void, array, object), value, and property names in their order. */
bool sameValue (const juce::var& a, const juce::var& b)
{
    // Kinds are compared first because juce::var's own == converts between them: int 1 and double
    // 1.0 would count as equal. The branches below also rely on it, since they take b's array or
    // object without a null check.
    if (a.isInt() != b.isInt() || a.isInt64() != b.isInt64() || a.isDouble() != b.isDouble() || a.isBool() != b.isBool()
        || a.isString() != b.isString() || a.isVoid() != b.isVoid() || a.isArray() != b.isArray() || a.isObject() != b.isObject())
        return false;

    if (const auto* left = a.getArray())
    {
        const auto* right = b.getArray();

        if (left->size() != right->size())
            return false;

        for (int i = 0; i < left->size(); ++i)
            if (! sameValue (left->getReference (i), right->getReference (i)))
                return false;

        return true;
    }

    if (auto* left = a.getDynamicObject())
    {
        const auto& l = left->getProperties();
        const auto& r = b.getDynamicObject()->getProperties();

        if (l.size() != r.size())
            return false;

        // Names are compared by position, so {"a": 1, "b": 2} and {"b": 2, "a": 1} differ. A
        // reader that stored properties in another order would fail here.
        for (int i = 0; i < l.size(); ++i)
            if (l.getName (i) != r.getName (i) || ! sameValue (l.getValueAt (i), r.getValueAt (i)))
                return false;

        return true;
    }

    // Compares bytes, not decoded characters: a stray 0xb8 can decode to the digit 8, and a
    // comparison by character could not tell it from a real 8.
    if (a.isString())
        return a.toString().toStdString() == b.toString().toStdString();

    // Exact on purpose, with no tolerance: a reader that rounds the last bit differently from the
    // framework has to show up.
    if (a.isDouble())
        return static_cast<double> (a) == static_cast<double> (b);

    return a == b;
}

// Turns a failed parse into void, the same sign of refusal the library's readers give, so failures
// can be compared like values.
juce::var frameworkParse (const juce::String& text)
{
    juce::var result;
    return juce::JSON::parse (text, result).failed() ? juce::var() : result;
}

juce::String utf8 (const char* bytes)
{
    return juce::String::fromUTF8 (bytes);
}

// The texts below use these names at the top level, repeated, and inside nested values, where the
// selective reader must not pick them up.
const juce::Array<juce::Identifier> namedKeys { "type", "name", "text" };

/** What the selective reader must give: the whole reading's object cut down to the names. */
juce::var namedPropertiesOf (const juce::var& whole)
{
    auto* object = whole.getDynamicObject();

    // A text whose top level is no object, or that was refused, has no named properties: void is
    // expected, not an empty object.
    if (object == nullptr)
        return {};

    auto* named = new juce::DynamicObject();
    const juce::var result (named);

    // Walks the properties in their stored order, since sameValue compares order too. A repeated
    // name has already been settled by the whole reading.
    for (const auto& [name, value] : object->getProperties())
        if (namedKeys.contains (name))
            named->setProperty (name, value);

    return result;
}

/** Both readers of a text agree with the framework's parser and with each other. */
void expectReadAsTheFrameworkDoes (const juce::String& input, const std::string& shown)
{
    EXPECT_TRUE (sameValue (parseLibraryDocument (input), frameworkParse (input))) << shown;
    // The reference here is parseBoundedJson, not the framework, so refusals must match as well.
    // An empty name inside the "skipped" value makes the whole reading void, and the selective
    // reader has to refuse it too although nobody asked for that value.
    EXPECT_TRUE (sameValue (parseBoundedJsonProperties (input, namedKeys), namedPropertiesOf (parseBoundedJson (input)))) << shown;
}
} // namespace

TEST (DocumentJson, ReadsEveryTextAsTheFrameworkParserDoes)
{
    // 2147483647 is the largest int and 2147483648 the first number that needs int64, so a reader
    // that picks the wrong width fails the kind check. No row holds an integer too long for 64
    // bits, because there the two parsers are expected to differ. The later rows are mostly broken
    // texts, where both must fail alike.
    const char* const texts[] {
        R"({"schema": "a6.program.v1", "name": "Lead", "parameters": [{"id": "osc1.semitone", "raw": 64}], "n": null})",
        R"({"a": 1, "b": 2, "a": 3, "name": "one", "type": "program", "name": "two"})", // repeated names: first place, last value
        R"({"name": {"nested": ["kept", 1.5]}, "skipped": {"name": "inner", "": 1}, "text": 7})",
        R"([{"name": "an array is no document"}])",
        R"({"int": 2147483647, "big": 2147483648, "neg": -2147483648, "wide": 123456789012345678})",
        R"([0.5, 1e3, 1E-2, 12.25e+1, - 4, -0, 0001])",
        R"(["\"q\" \\ \/ \a\b\f\n\r\t \u0041\u00e9\u266b \x \'", 'single "quoted"', "\uD83D\uDE00"])",
        R"(  {"nested": {"deeper": [[], {}, [true, false, null]]}}  trailing words)",
        R"({"names": {"k1": 1, "k2": "v"}, "again": {"k2": "w", "k1": 2}})",
        "{\"ctl\": \"a\tb\"}",
        "{\"text\": \"Caf\xc3\xa9 \xe2\x99\xab\", \"caf\xc3\xa9\": 1}",
        "[\"\xb8 stray byte\", \xb8]",
        "\"a string alone\"",
        "42",
        "",
        "   \n ",
        "{\"open\": [1, 2",
        "{\"a\" 1}",
        "{\"a\": 1,}",
        "[1 2]",
        "{\"esc\": \"\\u12G4\"}",
        "{\"esc\": \"\\u0000\"}",
        "{\"cut\": \"abc",
        "{'single': 1}",
        "[tru, nul]",
        "[1.5.5]",
        "[12a]",
    };

    for (const auto* text : texts)
        expectReadAsTheFrameworkDoes (utf8 (text), text);
}

TEST (DocumentJson, SharedTextsAndNamesNeverStandForAnotherText)
{
    // More short texts and names than the parser keeps at hand, so that many meet one another
    // in the same place, read twice over, with texts that differ only in length or in one byte.
    juce::String text ("[");

    // Object i = 305 reads {"k5": "v305", "k5x": "v305x", "same": "aaaaa"}: 305 % 300 is 5 and 305
    // % 60 is 5. The x variants differ from their neighbours only in length, and "same" runs from
    // 0 to 59 letters.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 1200; ++i)
            text << (round + i > 0 ? ", " : "") << "{\"k" << i % 300 << "\": \"v" << i << "\", \"k" << i % 300 << "x\": \"v" << i
                 << "x\", \"same\": \"" << juce::String::repeatedString ("a", i % 60) << "\"}";

    text << "]";
    // The top level is an array, so the selective reader gives void here and the comparison with
    // the framework carries the test.
    expectReadAsTheFrameworkDoes (text, "many short texts");
}

TEST (DocumentJson, AMinusSignWithoutDigitsIsRefusedNotReadPastTheEnd)
{
    // The first two texts end right after the minus sign or the space behind it, where a reader
    // looking for a digit has nothing left to read.
    for (const auto* text : { "[-", "[- ", "[-x]", "{\"a\": -}" })
        EXPECT_TRUE (parseLibraryDocument (text).isVoid()) << text;

    EXPECT_EQ (parseLibraryDocument ("[- 5]")[0], juce::var (-5));
}

TEST (DocumentJson, ReadsMangledDocumentsAsTheFrameworkParserDoes)
{
    // A real document, cut and patched at random with the characters that steer the grammar.
    const auto document = utf8 (R"({"schema": "a6.program.v1", "type": "program", "name": "Caf)" "\xc3\xa9" R"( Lead",)"
                                R"( "tags": ["Bass", "Lead"], "program": 12, "level": 0.75, "flags": [true, false, null],)"
                                R"( "text": "tab\there \"q\" \u00e9", 'alt': 'x', "parameters": [{"id": "osc1.semitone", "raw": 64},)"
                                R"( {"id": "env1.attack", "raw": 4095, "display": 12.5e1}]})")
                              .toStdString();
    const char* const pieces[] { "\"", "'", "\\", "\\u", "{", "}", "[", "]", ":", ",", " ", "\n", "t", "e", ".", "\xc3\xa9", "\xb8" };

    // The fixed seed makes every run build the same 3000 texts, so a failure can be repeated.
    // Adding or reordering calls to random changes all the texts after that point.
    juce::Random random (20261217);
    int compared = 0;

    for (int round = 0; round < 3000; ++round)
    {
        auto text = document;

        // The range excludes its upper end, so each text gets one to three edits.
        for (int edit = random.nextInt ({ 1, 4 }); --edit >= 0;)
        {
            // Positions count bytes, so an edit may split the two-byte accented letter and leave
            // malformed UTF-8 behind. The text cannot run empty: at most three edits remove at
            // most five bytes each.
            const auto at = static_cast<size_t> (random.nextInt (static_cast<int> (text.size())));

            switch (random.nextInt (3))
            {
                case 0: text.erase (at, static_cast<size_t> (random.nextInt ({ 1, 6 }))); break;
                case 1: text.insert (at, pieces[random.nextInt (juce::numElementsInArray (pieces))]); break;
                default: text.replace (at, 1, pieces[random.nextInt (juce::numElementsInArray (pieces))]); break;
            }
        }

        const auto input = utf8 (text.c_str());
        expectReadAsTheFrameworkDoes (input, text);
        compared += parseLibraryDocument (input).isVoid() ? 0 : 1;
    }

    // Not only failures: some mangled texts still parse, and their values are compared too.
    EXPECT_GT (compared, 10);
}

TEST (DocumentJson, DamagedDocumentsAreRefusedInsteadOfCrashingOrOverflowing)
{
    // What a damaged or hostile .a6p/.a6m/.a6b/.a6x file can hold: every reader of documents
    // must refuse it rather than exhaust its stack or overflow its number reader.
    struct Case
    {
        const char* what;
        juce::String text;
        bool parsed;
    };

    // The enclosing object counts as a level: one object and 63 arrays make the 64 that are
    // accepted, and one more bracket is refused. The 50,000-level rows must come back as void
    // without the reader recursing that deep.
    const Case cases[] {
        { "50,000 nested brackets", juce::String::repeatedString ("[", 50000), false },
        { "50,000 nested objects", juce::String::repeatedString ("{\"a\": ", 50000), false },
        { "64 levels", "{\"a\": " + juce::String::repeatedString ("[", 63) + juce::String::repeatedString ("]", 63) + "}", true },
        { "65 levels", "{\"a\": " + juce::String::repeatedString ("[", 64) + juce::String::repeatedString ("]", 64) + "}", false },
        // Read as the decimal numbers they are, never wrapped around as the framework's reader does.
        { "an integer beyond 64 bits", R"({"a": 9999999999999999999})", true },
        { "a bank number that would wrap to 1", R"({"format": "A6Exchange", "bankNumber": 18446744073709551617})", true },
        { "a negative integer beyond 64 bits", R"({"a": -9223372036854775808})", true },
        { "the largest 64-bit integer", R"({"a": 9223372036854775807})", true },
        { "a long integer part of a decimal", R"({"a": 123456789012345678901234567890.5})", true },
        { "an exponent of 10 digits", R"({"a": 1e8888888888})", false },
        { "an exponent of 9 digits", R"({"a": 1e-888888888})", true },
        { "an exponent with leading zeros", R"({"a": 1.5e0000000000002})", true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (! parseLibraryDocument (c.text).isVoid(), c.parsed) << c.what;
        // The row with "format" and "bankNumber" holds no "a" and is still expected to be
        // non-void: an object without any of the wanted names gives an empty object, and void is
        // kept for refusal.
        EXPECT_EQ (! parseBoundedJsonProperties (c.text, { "a" }).isVoid(), c.parsed && c.text.startsWith ("{")) << c.what;
        EXPECT_EQ (! parseBoundedJsonValue (c.text).isVoid(), c.parsed) << c.what;
    }

    // Has to stay an integer: a double cannot hold 9223372036854775807 and would round it to
    // 9223372036854775808.
    EXPECT_EQ (static_cast<juce::int64> (parseLibraryDocument (R"({"a": 9223372036854775807})")["a"]),
               std::numeric_limits<juce::int64>::max());
    EXPECT_DOUBLE_EQ (static_cast<double> (parseLibraryDocument (R"({"a": 1.5e0000000000002})")["a"]), 150.0);
    // The number is 2 to the power of 64 plus 1, which 64-bit arithmetic would wrap to 1. As a
    // double it rounds to 2 to the power of 64, and so does the literal it is compared with.
    EXPECT_DOUBLE_EQ (static_cast<double> (parseLibraryDocument (R"({"bankNumber": 18446744073709551617})")["bankNumber"]),
                      18446744073709551617.0);
    EXPECT_DOUBLE_EQ (static_cast<double> (parseLibraryDocument (R"({"a": -9223372036854775808})")["a"]), -9223372036854775808.0);
    // Parsing and conversion together: the oversized integer becomes a decimal, and
    // documentInteger then holds it at its limit for decimals.
    EXPECT_EQ (documentInteger (parseLibraryDocument (R"({"a": 18446744073709551617})")["a"]), 9000000000000000000LL);

    // Any value alone, as the tag table's reader takes it, with the same limits.
    EXPECT_EQ (parseBoundedJsonValue (" 42 "), juce::var (42));
    EXPECT_EQ (parseBoundedJsonValue ("\"programs\""), juce::var ("programs"));
    EXPECT_TRUE (parseBoundedJsonValue ("-").isVoid());
    EXPECT_DOUBLE_EQ (static_cast<double> (parseBoundedJsonValue ("99999999999999999999")), 1.0e20);
}
