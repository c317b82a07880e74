/*
 * Pins down how text for a settings LCD is sorted into lines, wrapped and placed. The measures
 * passed in are character counts, so line breaks can be worked out by hand without a font.
 * Building and placing are tested apart: builder tests turn text into lines and compare a compact
 * code string and the texts, while placing tests start from lines made by hand and compare
 * rectangles, font heights and scale. Table rows use non-fatal checks, so a failing row does not
 * hide the next.
 */
#include <gtest/gtest.h>

#include "widgets/SettingsLcdTextLayout.h"

namespace
{
/** One unit per character, so that widths read as character counts. */
float characterCount (const juce::String& text) { return static_cast<float> (text.length()); }

/** Emphasised text measures twice as wide. */
float bodyMeasure (const juce::String& text, bool emphasised) { return characterCount (text) * (emphasised ? 2.0f : 1.0f); }

/** Value text in LCD dots measures twice its characters. */
float valueMeasure (const juce::String& text) { return characterCount (text) * 2.0f; }

// Encodes a page as one string, a letter per line followed by its flags: "HVV+B" is a heading, a
// value on two lines and a body line. "+" precedes "!", so an emphasised continuation reads "B+!".
juce::String kinds (const std::vector<SectionLine>& lines)
{
    juce::String result;

    for (const auto& line : lines)
    {
        // The kind indexes the literal, so heading, value, raw value and body must keep the
        // numbers 0 to 3 in this order.
        result << "HVRB"[line.kind];

        if (line.continuation)
            result << "+";

        if (line.emphasised)
            result << "!";
    }

    return result;
}

juce::StringArray texts (const std::vector<SectionLine>& lines)
{
    juce::StringArray result;

    for (const auto& line : lines)
        result.add (line.text);

    return result;
}

// The text is a fixed "x" because the gap and placement cases depend on kind and flags, not on
// words. The braces follow the member order of SectionLine.
SectionLine line (int kind, bool continuation = false, bool emphasised = false)
{
    return { "x", kind, continuation, emphasised };
}
} // namespace

TEST (SettingsLcdTextLayout, ChoosesTheLayoutFromTextAndSwitches)
{
    struct Case
    {
        const char* text;
        bool nameValue, help, details;
        int maxLines;
        SettingsLcdLayout expected;
    };

    using L = SettingsLcdLayout;
    // The details layout wins when all three switches are on and its heading is present. NAME:
    // needs VALUE: beside it to count as sectioned, and each of the two must end in a line feed.
    // When neither form applies, maxLines decides: 1 gives singleLine, 2 or 3 multiLine.
    const Case cases[] {
        { "NAME:\nCUTOFF\nVALUE:\n12\n", true, false, false, 2, L::sectioned },
        { "NAME:\nCUTOFF\n", true, false, false, 2, L::multiLine },            // no VALUE: heading
        { "NAME:\nCUTOFF\n", true, false, false, 1, L::singleLine },
        { "SELECTED PARAMETER:\nCUTOFF", true, false, false, 2, L::sectioned },
        { "NAME:\nCUTOFF\nVALUE:", true, false, false, 2, L::multiLine },      // heading without a line feed
        { "NAME:\nCUTOFF\nVALUE:\n12\n", false, false, false, 3, L::multiLine }, // layout not enabled
        { "PARAMETER NAME:\nCUTOFF\n", false, true, false, 2, L::sectioned },
        { "PARAMETER NAME:\nCUTOFF\n", false, false, false, 2, L::multiLine },
        { "PARAMETER NAME:\nX\nDETAILS:\nlong text", true, true, true, 2, L::details },
        { "DETAILS:", false, false, true, 2, L::multiLine },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (chooseSettingsLcdLayout (c.text, c.nameValue, c.help, c.details, c.maxLines), c.expected);
    }
}

TEST (SettingsLcdTextLayout, WrapsWordsGreedily)
{
    struct Case
    {
        const char* text;
        float width;
        juce::StringArray expected;
    };

    // The limit is inclusive: "one two" is 7 wide and fits 7. All three words are 13 wide, so 13
    // keeps one line and 12 moves "three" down.
    const Case cases[] {
        { "one two three", 7.0f, { "one two", "three" } },
        { "one two three", 13.0f, { "one two three" } },
        { "one two three", 12.0f, { "one two", "three" } },
        { "  one   two  ", 100.0f, { "one two" } },                        // spaces collapse
        { "extraordinary a b", 5.0f, { "extraordinary", "a b" } },         // a long word stands alone
        { "a b c", 1.0f, { "a", "b", "c" } },
        { "one two", 0.0f, { "one two" } },                               // no width: unchanged
        { "one two", -3.0f, { "one two" } },
        { "    ", 10.0f, { "    " } },                                    // no word: unchanged
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (wrapWords (c.text, characterCount, c.width), c.expected);
    }
}

TEST (SettingsLcdTextLayout, ClassifiesSectionLines)
{
    // A NAME:, DESCRIPTION: or VALUE: heading leaves a value pending, and the next non-empty line
    // takes that place; what follows is body again. TIPS: leaves nothing pending, so the line
    // after it is plain body.
    struct Case
    {
        const char* name;
        const char* text;
        bool diagnostic;
        // Values and emphasised body count double. At 7, the value "A B" measures 6 and fits,
        // while "A B C" measures 10 and breaks. At 10, the emphasised "aa bb cc" measures 16 and
        // breaks, though it would fit unemphasised with 8.
        float width;
        juce::String kinds;
        juce::StringArray texts;
    };

    // Kinds: H heading, V value, R raw value, B body; + continuation, ! emphasised.
    const Case cases[] {
        { "name then value", "NAME:\nCUTOFF\nVALUE:\n64\n", true, 100.0f, "HVHV", { "NAME:", "CUTOFF", "VALUE:", "64" } },
        { "description takes the pending value's place", "NAME:\nDESCRIPTION:\nCUTOFF\nplain", true, 100.0f, "HHVB",
          { "NAME:", "DESCRIPTION:", "CUTOFF", "plain" } },
        { "raw value right after a name heading is the value", "NAME:\nRAW VALUE: 12\nRAW VALUE: 13", true, 100.0f, "HVR",
          { "NAME:", "RAW VALUE: 12", "RAW VALUE: 13" } },
        { "empty lines change nothing", "NAME:\n\n\nCUTOFF", true, 100.0f, "HV", { "NAME:", "CUTOFF" } },
        { "headings are whole lines", "NAME: CUTOFF\nTIPS:\nname:", true, 100.0f, "BHB", { "NAME: CUTOFF", "TIPS:", "name:" } },
        { "diagnostic lines shown, nothing emphasised", "VALUE:\n64\nRAW VALUE: 2048\nCOPY/PASTE: x\nID: osc1.level\nafter", true, 100.0f,
          "HVRBBB", { "VALUE:", "64", "RAW VALUE: 2048", "COPY/PASTE: x", "ID: osc1.level", "after" } },
        { "diagnostic lines hidden, body after the raw value emphasised",
          "VALUE:\n64\nbefore\nRAW VALUE: 2048\nCOPY/PASTE: x\nID: osc1.level\nafter", false, 100.0f,
          "HVBRB!", { "VALUE:", "64", "before", "RAW VALUE: 2048", "after" } },
        { "body and values wrap, headings and raw values do not",
          "NAME:\nA B C D\none two three\nTIPS:\nRAW VALUE: 1 (50%)\nVALUE:\nOFF", true, 7.0f, "HVV+BB+HRHV",
          { "NAME:", "A B", "C D", "one two", "three", "TIPS:", "RAW VALUE: 1 (50%)", "VALUE:", "OFF" } },
        { "a value wraps in its own measure", "NAME:\nAB CD EF\ngh ij", true, 10.0f, "HVV+B",
          { "NAME:", "AB CD", "EF", "gh ij" } },
        { "a value word wider than the width stands alone", "NAME:\nDELAYDENSITY X", true, 10.0f, "HVV+",
          { "NAME:", "DELAYDENSITY", "X" } },
        { "emphasised body wraps in its own font", "RAW VALUE: 1\naa bb cc", false, 10.0f, "RB!B+!",
          { "RAW VALUE: 1", "aa bb", "cc" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The second and third arguments are opposites here, which gives two modes: diagnostic
        // lines shown without emphasis, or hidden with the body after a raw value emphasised.
        const auto lines = buildSectionLines (c.text, c.diagnostic, ! c.diagnostic, c.width, bodyMeasure, valueMeasure);
        EXPECT_EQ (kinds (lines), c.kinds);
        EXPECT_EQ (texts (lines), c.texts);
    }
}

TEST (SettingsLcdTextLayout, GapsBetweenSectionLines)
{
    const auto H = SectionLine::heading, V = SectionLine::value, R = SectionLine::rawValue, B = SectionLine::body;

    struct Case
    {
        SectionLine previous, current;
        float normal, help;
    };

    // The rules apply in order. A continuation stays 1 below its predecessor whatever its
    // emphasis. Emphasis then gives 13 after a raw value and 6 after body, but adds nothing after
    // a heading, where the kinds alone decide.
    const Case cases[] {
        { line (B), line (B, true), 1.0f, 1.0f },
        { line (R), line (B, true, true), 1.0f, 1.0f },       // continuation comes first
        { line (R), line (B, false, true), 13.0f, 9.0f },
        { line (B), line (B, false, true), 6.0f, 4.0f },
        { line (B, false, true), line (B, false, true), 6.0f, 4.0f },
        { line (H), line (B, false, true), 1.0f, 1.0f },     // emphasised after a heading: general rows
        { line (V), line (H), 8.0f, 7.0f },
        { line (R), line (B), 12.0f, 8.0f },
        { line (B), line (B), 4.0f, 3.0f },
        { line (H), line (V), 1.0f, 1.0f },
        { line (V), line (R), 1.0f, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.previous.kind) + " -> " + juce::String (c.current.kind));
        EXPECT_FLOAT_EQ (sectionLineGap (&c.previous, c.current, false), c.normal);
        EXPECT_FLOAT_EQ (sectionLineGap (&c.previous, c.current, true), c.help);
    }

    // A null predecessor marks the first line of a page, which gets no gap and so starts at the
    // top edge.
    EXPECT_FLOAT_EQ (sectionLineGap (nullptr, line (B), false), 0.0f);
}

TEST (SettingsLcdTextLayout, PlacesSectionLinesScaledToFit)
{
    const auto H = SectionLine::heading, V = SectionLine::value, B = SectionLine::body;
    const std::vector<SectionLine> lines { line (H), line (V), line (H), line (B) };
    // Natural height: 15 + (1 + 36) + (8 + 15) + (1 + 14) = 90.

    {
        // The numbers are x, y, width and height. Each top is the previous bottom plus the gap: 4
        // + 15 + 1 = 20, 20 + 36 + 8 = 64, 64 + 15 + 1 = 80. Spare height enlarges nothing, as the
        // scale stays at 1.
        const auto page = placeSectionLines (lines, false, 5, 4, 100, 200);
        EXPECT_FLOAT_EQ (page.scale, 1.0f);
        ASSERT_EQ (page.lines.size(), 4u);
        EXPECT_EQ (page.lines[0].bounds, juce::Rectangle<int> (5, 4, 100, 15));
        EXPECT_EQ (page.lines[1].bounds, juce::Rectangle<int> (5, 20, 100, 36));
        EXPECT_EQ (page.lines[2].bounds, juce::Rectangle<int> (5, 64, 100, 15));
        EXPECT_EQ (page.lines[3].bounds, juce::Rectangle<int> (5, 80, 100, 14));
        EXPECT_FLOAT_EQ (page.lines[0].fontHeight, 12.5f);
        EXPECT_FLOAT_EQ (page.lines[3].fontHeight, 12.4f);
    }

    {
        const auto page = placeSectionLines (lines, false, 5, 4, 100, 72);  // 72 / 90 = 0.8
        EXPECT_FLOAT_EQ (page.scale, 0.8f);
        ASSERT_EQ (page.lines.size(), 4u);
        EXPECT_EQ (page.lines[1].bounds, juce::Rectangle<int> (5, 17, 100, 29)); // y 4 + 12 + 0.8, height ceil (28.8)
        EXPECT_FLOAT_EQ (page.lines[3].fontHeight, 12.4f * 0.8f);
    }

    {
        // 45 / 90 would be 0.5; the page shrinks to 0.7 and is cut after the line that crosses.
        const auto page = placeSectionLines (lines, false, 5, 4, 100, 45);
        // The area ends at 4 + 45 = 49. The third line starts at 46 and is kept although it ends
        // at 56.5, so the last rectangle may reach past the area; the fourth is dropped.
        EXPECT_FLOAT_EQ (page.scale, 0.7f);
        ASSERT_EQ (page.lines.size(), 3u);   // bottoms 14.5, 40.4, 56.5 > 49
    }

    // Without lines the natural height is 0, so the scale cannot come from a division by it and is
    // expected to be 1.
    EXPECT_FLOAT_EQ (placeSectionLines ({}, false, 5, 4, 100, 45).scale, 1.0f);
}

TEST (SettingsLcdTextLayout, BuildsDetailsLines)
{
    // "alpha beta" is 10 wide and just fits, so "gamma" becomes a continuation. Blank lines at
    // both ends are dropped, but the two inside stay, since they take up height when placed.
    const auto lines = buildDetailsLines ("\n\nDETAILS:\nalpha beta gamma\n\n\nlast\n\n", 10.0f, characterCount);

    juce::String kindsText;
    juce::StringArray lineTexts;

    for (const auto& l : lines)
    {
        // As in kinds(), the letters depend on the numbers: heading 0, body 1, blank 2.
        kindsText << "HBX"[l.kind] << (l.continuation ? "+" : "");
        lineTexts.add (l.text);
    }

    EXPECT_EQ (kindsText, "HBB+XXB");
    EXPECT_EQ (lineTexts, (juce::StringArray { "DETAILS:", "alpha beta", "gamma", "", "", "last" }));
    EXPECT_TRUE (buildDetailsLines ("\n\n\n", 10.0f, characterCount).empty());
}

TEST (SettingsLcdTextLayout, PlacesDetailsLinesScaledToFit)
{
    // Here the gap belongs to the line above it: 2 after a normal line, 1 after a continuation. It
    // is counted after the last line too.
    const std::vector<DetailsLine> lines { { "DETAILS:", DetailsLine::heading, false },
                                           { "a", DetailsLine::body, false },
                                           { "b", DetailsLine::body, true },
                                           { "", DetailsLine::blank, false },
                                           { "c", DetailsLine::body, false } };
    // Natural height: (22 + 2) + (18.5 + 2) + (18.5 + 1) + (14 + 2) + (18.5 + 2) = 100.5.

    const auto full = placeDetailsLines (lines, 5, 4, 200, 300);
    EXPECT_FLOAT_EQ (full.scale, 1.0f);
    ASSERT_EQ (full.lines.size(), 5u);
    EXPECT_EQ (full.lines[0].bounds, juce::Rectangle<int> (5, 4, 200, 22));
    // The height 18.5 rounds up to 19, but the running y keeps its fraction. The blank line
    // therefore starts at 68; adding up rounded heights would give 69.
    EXPECT_EQ (full.lines[1].bounds, juce::Rectangle<int> (5, 28, 200, 19));
    EXPECT_EQ (full.lines[2].bounds.getHeight(), 19);  // starts at 48.5
    EXPECT_EQ (full.lines[3].bounds, juce::Rectangle<int> (5, 68, 200, 14));
    EXPECT_EQ (full.lines[4].bounds, juce::Rectangle<int> (5, 84, 200, 19));
    EXPECT_FLOAT_EQ (full.lines[0].fontHeight, 15.5f);
    EXPECT_FLOAT_EQ (full.lines[1].fontHeight, 14.5f);

    // 30 / 100.5 is about 0.3, but the scale stops at 0.86. The area ends at 34, and the running
    // y, gap included, is compared after a line is added, so the second line is kept and the third
    // is not.
    const auto shrunk = placeDetailsLines (lines, 5, 4, 200, 30);
    EXPECT_FLOAT_EQ (shrunk.scale, 0.86f);
    ASSERT_EQ (shrunk.lines.size(), 2u);  // y after the first line 24.64 < 34, after the second 42.27 > 34
}
