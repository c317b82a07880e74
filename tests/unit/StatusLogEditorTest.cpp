#include <gtest/gtest.h>

#include "generator/StatusLogEditor.h"

namespace
{
constexpr int trimThreshold = 50000;
constexpr int keptTail = 32000;
const juce::String marker = "[older diagnostic log discarded]\n";

/** The log kept the plain way: the whole text in one string, trimmed past the bound to the
    marker and the last 32000 characters, from the first line start among them. */
class PlainLog
{
public:
    void append (const juce::String& line)
    {
        text += line;
        const auto length = text.length();

        if (length <= trimThreshold)
            return;

        auto start = length - keptTail;
        const auto lineFeed = text.indexOfChar (start, '\n');

        if (lineFeed >= 0 && lineFeed + 1 < length)
            start = lineFeed + 1;

        text = marker + text.substring (start);
    }

    juce::String text;
};

/** The MONITOR text area as the editor sets it up, visible and wrapping. */
class VisibleLog : public StatusLogEditor
{
public:
    VisibleLog()
    {
        setMultiLine (true, true);
        setReadOnly (true);
        setCaretVisible (false);
        setSize (320, 400);
        setVisible (true);
    }

    /** Appends as the editor does: trimmed by the count once it passes the bound. */
    void appendLine (const juce::String& line)
    {
        appendToLog (line);

        if (getLogLength() > trimThreshold)
            setText (trimmedLog (getText(), keptTail), false);
    }

    /** What the text area shows. */
    juce::String shownText() const { return juce::TextEditor::getText(); }
};

/** Log-like lines: words of ASCII and of two-, three- and four-byte characters, most of them
    ending in a line feed, some not. */
juce::String makeLine (juce::Random& random)
{
    static const juce::String pieces[] { "Applied", "NRPN", "value", juce::String::fromUTF8 ("\xc3\xa4nderung"),
                                         juce::String::fromUTF8 ("\xe2\x82\xac"), juce::String::fromUTF8 ("\xf0\x9d\x84\x9e"),
                                         "ENV 1", "-> 127" };
    juce::String line;
    const auto words = 1 + random.nextInt (40);

    for (int i = 0; i < words; ++i)
        line << pieces[random.nextInt (juce::numElementsInArray (pieces))] << (i + 1 < words ? " " : "");

    if (random.nextInt (8) != 0)
        line << "\n";

    return line;
}

TEST (StatusLogEditor, HoldsAndShowsTheSameTextAsAPlainLogAtTheBoundAndPastIt)
{
    VisibleLog log;
    PlainLog plain;
    juce::Random random (70);

    const auto expectSame = [&] (const char* where)
    {
        SCOPED_TRACE (where);
        ASSERT_EQ (log.getText(), plain.text);
        ASSERT_EQ (log.getLogLength(), plain.text.length());
    };

    const auto expectShown = [&] (const char* where)
    {
        SCOPED_TRACE (where);
        // Whatever the user selected, the text area shows the whole log, scrolled to its end.
        log.setHighlightedRegion ({ 0, juce::jmin (5, log.getTotalNumChars()) });
        log.showLoggedText();
        ASSERT_EQ (log.shownText(), plain.text);
        EXPECT_EQ (log.getHighlightedRegion(), juce::Range<int>::emptyRange (plain.text.length()));
        EXPECT_FALSE (log.hasTextToShow());
    };

    // Up to exactly the bound: nothing is trimmed.
    while (plain.text.length() < trimThreshold - 400)
    {
        const auto line = makeLine (random);
        log.appendLine (line);
        plain.append (line);

        if (random.nextInt (150) == 0)
            expectShown ("on the way to the bound");
    }

    const auto fill = juce::String::repeatedString ("x", trimThreshold - 1 - plain.text.length()) + "\n";
    log.appendLine (fill);
    plain.append (fill);
    ASSERT_EQ (plain.text.length(), trimThreshold);
    expectSame ("at the bound");
    EXPECT_FALSE (log.getText().startsWith (marker));
    expectShown ("at the bound");

    // One character more trims.
    log.appendLine ("y");
    plain.append ("y");
    expectSame ("one past the bound");
    EXPECT_TRUE (log.getText().startsWith (marker));
    expectShown ("one past the bound");

    // Far past it: trims between two displays, several appends and trims before one.
    for (int i = 0; i < 1500; ++i)
    {
        const auto line = makeLine (random);
        log.appendLine (line);
        plain.append (line);

        if (i % 97 == 0)
            expectSame ("past the bound");

        if (random.nextInt (120) == 0)
            expectShown ("past the bound");
    }

    expectSame ("at the end");
    expectShown ("at the end");
}

TEST (StatusLogEditor, AHiddenLogIsShownWholeWhenItBecomesVisible)
{
    VisibleLog log;
    log.appendLine ("shown\n");
    log.showLoggedText();

    log.setVisible (false);
    log.appendLine ("while hidden\n");
    log.showLoggedText();
    EXPECT_EQ (log.shownText(), "shown\n") << "a hidden text area is not laid out again";
    EXPECT_TRUE (log.hasTextToShow());

    log.setVisible (true);
    EXPECT_EQ (log.shownText(), "shown\nwhile hidden\n");

    log.clear();
    EXPECT_EQ (log.getText(), "");
    EXPECT_EQ (log.shownText(), "");
    EXPECT_EQ (log.getLogLength(), 0);
}
} // namespace
