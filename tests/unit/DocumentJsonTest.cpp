#include <gtest/gtest.h>

#include "library/DocumentJson.h"

TEST (DocumentJson, SingleLineFormWithUtf8AndEscapes)
{
    auto* inner = new juce::DynamicObject();
    inner->setProperty ("empty", juce::Array<juce::var>());
    inner->setProperty ("flag", true);
    inner->setProperty ("nothing", juce::var());

    auto* document = new juce::DynamicObject();
    const juce::var holder (document);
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
    EXPECT_EQ (parseLibraryDocument (text)["text"].toString(), holder["text"].toString());
}

TEST (DocumentJson, ParseFailureIsVoid)
{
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

    const Case cases[] {
        { 42, 42, "42" },
        { -7, -7, "-7" },
        { juce::int64 (5000000000LL), 5000000000LL, "5000000000" },
        { 12.9, 12, "12.9" },
        { -12.9, -12, "-12.9" },
        { 1.0e300, 9000000000000000000LL, "1.0e300" },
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

    const Case cases[] {
        { R"({"a": [-5, - 7, 0.5e-3, -1.25E+2]})", true },
        { R"([-])", false },                                  // the reader would run past the text's end
        { R"([-x])", false },
        { R"([999999999999999999, 000000000000000000000000001])", true },
        { R"([9999999999999999999])", false },                // 19 digits overflow the integer reader
        { R"([0.1234567890123456789012345678901234567890])", true },
        { R"([1e999999999, 1e-000000000000005])", true },
        { R"([1e9999999999])", false },                       // 10 exponent digits overflow too
        { R"({"": 1})", false },                              // an empty property name
        { R"({"a": {"b": 1, "": 2}})", false },
        { R"(["", {"a": ""}, ''])", true },                   // empty texts as values are fine
        { R"(["-x 99999999999999999999999 ]]]", '-- ""'])", true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (! parseBoundedJson (c.text).isVoid(), c.parsed) << c.text;

    // A malformed UTF-8 byte can decode to a digit, and the parser reads it as one.
    const auto malformed = [] (const char* bytes) { return parseBoundedJson (juce::String::fromUTF8 (bytes)); };
    EXPECT_EQ (malformed ("[\xb8]")[0], juce::var (8));
    EXPECT_TRUE (malformed ("[\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9\xb9]").isVoid());
}
