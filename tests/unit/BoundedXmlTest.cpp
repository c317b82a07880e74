// The reader of the small XML texts from outside: what the framework's writer writes reads back
// unchanged, what a text editor adds is read as the framework reads it, and everything else is
// refused, all in one pass over the text.
#include <gtest/gtest.h>

#include "library/BoundedXml.h"

namespace
{
constexpr XmlLimits roomy { 100, 100 };

/** Every kind of character the writer escapes or keeps: markup characters, quotes, line
    ends, control characters, non-ASCII, characters beyond the 16-bit range and a surrogate
    alone (which a text read from bytes that encode one holds). */
juce::String everyKindOfCharacter()
{
    return juce::String (juce::CharPointer_UTF8 ("a <b> & \"c\" 'd' \t tab\r\nline\rcr\x01\x1f Caf\xc3\xa9 \xe2\x99\xab \xf0\x9f\x8e\xb9 "
                                                 "\xed\xa0\x80 ;&amp;"));
}
} // namespace

TEST (BoundedXml, WhatTheFrameworksWriterWritesReadsBackUnchanged)
{
    juce::XmlElement document ("OrvaneDocument");
    document.setAttribute ("value", everyKindOfCharacter());
    document.setAttribute ("empty", juce::String());
    document.setAttribute ("number", 1500);
    auto* child = document.createNewChildElement ("Child");
    child->setAttribute ("name", "x");
    // Text keeps no carriage return: a reader takes each line end in text as a line feed.
    const auto text = everyKindOfCharacter().removeCharacters ("\r");
    child->addTextElement (text);
    document.createNewChildElement ("Empty");
    document.addTextElement ("  text after a child  ");

    for (const auto& format : { juce::XmlElement::TextFormat(), juce::XmlElement::TextFormat().singleLine(),
                                juce::XmlElement::TextFormat().withoutHeader() })
    {
        const auto written = document.toString (format);
        const auto read = parseBoundedXml (written, roomy);
        ASSERT_NE (read, nullptr) << written;
        EXPECT_TRUE (read->isEquivalentTo (&document, false)) << written << "\nread as\n" << read->toString();
        EXPECT_EQ (read->getStringAttribute ("value"), everyKindOfCharacter());
        EXPECT_EQ (read->getChildByName ("Child")->getAllSubText(), text);
    }
}

TEST (BoundedXml, ReadsWhatATextEditorWritesAsTheFrameworkReadsIt)
{
    struct Case
    {
        const char* what;
        juce::String text;
        juce::String attribute;   // of "a" on the root
        juce::String subText;     // all text inside the root
    };

    const Case cases[] {
        { "a byte-order mark", juce::String (juce::CharPointer_UTF8 ("\xef\xbb\xbf<r a=\"1\"/>")), "1", {} },
        { "a declaration, comments and instructions around the root",
          "\n <?xml version=\"1.0\"?>\n<!-- a -->\n<?pi x?><r a=\"1\"/>\n<!-- z -->\n<?pi?>\n", "1", {} },
        { "a document type", "<!DOCTYPE r [<!ELEMENT r ANY>]><r a=\"1\"/>", "1", {} },
        { "comments and instructions inside text", "<r a=\"1\">one<!-- x -->two<?pi?>three</r>", "1", "onetwothree" },
        { "CDATA", "<r><![CDATA[<not> &markup;]]></r>", {}, "<not> &markup;" },
        { "line ends in text", "<r>a\r\nb\rc\nd</r>", {}, "a\nb\nc\nd" },
        { "line ends in an attribute, as written", "<r a=\"x\r\ny\"/>", "x\r\ny", {} },
        { "single quotes and white space around =", "<r a = 'say \"hi\"'/>", "say \"hi\"", {} },
        { "references in any case", "<r a=\"&LT;&Amp;&#60;&#x3C;&#X3c;&#0000060;\"/>", "<&<<<<", {} },
        { "the first of a repeated attribute", "<r a=\"first\" a=\"second\"/>", "first", {} },
        { "text of white space only is left out", "<r>  \n\t<c/>  </r>", {}, {} },
        { "a raw > and < in an attribute", "<r a=\"<x>\"/>", "<x>", {} },
        { "surrogates' numbers, each alone", "<r a=\"&#xD800;&#57343;\"/>",
          juce::String::charToString (0xd800) + juce::String::charToString (0xdfff), {} },
    };

    for (const auto& c : cases)
    {
        const auto read = parseBoundedXml (c.text, roomy);
        ASSERT_NE (read, nullptr) << c.what;
        EXPECT_EQ (read->getTagName(), "r") << c.what;
        EXPECT_EQ (read->getStringAttribute ("a"), c.attribute) << c.what;
        EXPECT_EQ (read->getAllSubText(), c.subText) << c.what;
    }

    // White space only is not a text node; the framework leaves it out too.
    EXPECT_EQ (parseBoundedXml ("<r>  \n\t<c/>  </r>", roomy)->getNumChildElements(), 1);
}

TEST (BoundedXml, RefusesWhatCannotBeReadWhole)
{
    const char* const cases[] {
        "",
        "   ",
        "text",
        "<r",
        "<r a=\"1\"",
        "<r a=\"1>",
        "<r a=1/>",
        "<r a/>",
        "<r>",
        "<r><c></r>",
        "<r></c>",
        "<r/><r/>",
        "<r/>text",
        "< r/>",
        "<1r/>",
        "<r 1a=\"\"/>",
        "<r>&nbsp;</r>",
        "<r>&amp</r>",
        "<r>&#;</r>",
        "<r>&#x;</r>",
        "<r>&#0;</r>",
        "<r>&#x110000;</r>",
        "<r>&#1234567890123;</r>",
        "<r>&#x000000041;</r>",
        "<r a=\"&#x4",
        "<r><!-- never closed</r>",
        "<r><?pi never closed</r>",
        "<r><![CDATA[never closed</r>",
        "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>",
        "<!DOCTYPE r <r/>",
        "<r><!DOCTYPE r></r>",
        "<?xml version=\"1.0\"",
    };

    for (const auto* text : cases)
        EXPECT_EQ (parseBoundedXml (text, roomy), nullptr) << text;
}

TEST (BoundedXml, RefusesMoreNodesOrAttributesThanItsLimitsAndLongerNames)
{
    const auto elements = [] (int count) { return "<r>" + juce::String::repeatedString ("<c/>", count - 1) + "</r>"; };
    const auto attributes = [] (int count)
    {
        juce::String text ("<r");

        for (int i = 0; i < count; ++i)
            text << " a" << i << "=\"\"";

        return text + "/>";
    };

    EXPECT_NE (parseBoundedXml (elements (10), { 10, 0 }), nullptr);
    EXPECT_EQ (parseBoundedXml (elements (11), { 10, 0 }), nullptr);
    EXPECT_NE (parseBoundedXml (attributes (10), { 1, 10 }), nullptr);
    EXPECT_EQ (parseBoundedXml (attributes (11), { 1, 10 }), nullptr);
    // Names as long as are read, and one byte longer.
    const auto longest = juce::String::repeatedString ("n", maximumXmlNameBytes);
    EXPECT_NE (parseBoundedXml ("<" + longest + " " + longest + "=\"1\"></" + longest + ">", roomy), nullptr);
    EXPECT_EQ (parseBoundedXml ("<" + longest + "n/>", roomy), nullptr);
    EXPECT_EQ (parseBoundedXml ("<r " + longest + "n=\"1\"/>", roomy), nullptr);

    // As many distinct names as are read, the root's among them, used again and again, and
    // one more.
    const XmlLimits many { 1000, 1000 };
    const auto elementsOfAttributes = [] (int names)
    {
        juce::String element ("<e");

        for (int i = 1; i < names; ++i)
            element << " a" << i << "=\"\"";

        return "<r>" + juce::String::repeatedString (element + "/>", 3) + "</r>";
    };
    EXPECT_NE (parseBoundedXml (elementsOfAttributes (maximumDistinctXmlNames - 1), many), nullptr);
    EXPECT_EQ (parseBoundedXml (elementsOfAttributes (maximumDistinctXmlNames), many), nullptr);

    // Text runs and CDATA sections are nodes too.
    EXPECT_EQ (parseBoundedXml ("<r>a<c/>b</r>", { 3, 0 }), nullptr);
    EXPECT_NE (parseBoundedXml ("<r>a<c/>b</r>", { 4, 0 }), nullptr);
    EXPECT_EQ (parseBoundedXml ("<r><![CDATA[]]><![CDATA[]]></r>", { 2, 0 }), nullptr);

    // Nesting costs the reader no stack: a deep document within the limit reads.
    const auto deep = juce::String::repeatedString ("<a>", 1000) + juce::String::repeatedString ("</a>", 1000);
    const auto read = parseBoundedXml (deep, { 1000, 0 });
    ASSERT_NE (read, nullptr);
    EXPECT_EQ (read->getTagName(), "a");
}
