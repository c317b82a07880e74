/*
 * Checks the two LCD bitmap font tables and the functions that measure and cut text with them. The
 * tests work outwards from the stored data: the limits every glyph obeys, the glyphs in which the
 * variants differ, the bit order of the rows, the lookup of codes outside the table, and finally
 * whole strings. The string widths in the last test are sums of glyph advances, so a changed
 * advance in a table shows up there as well. The tables are only read, and no state passes from
 * one test to the next.
 */
#include <gtest/gtest.h>

#include "widgets/LcdBitmapFont.h"

#include <set>

namespace
{
const char* variantName (LcdFontVariant variant)
{
    // Any value other than normalized is labelled ORIGINAL, so a third variant would need its own
    // case here to be told apart in failure messages.
    return variant == LcdFontVariant::normalized ? "NORMALIZED" : "ORIGINAL";
}

// Looks at all stored rows, not just the first height ones, so a bit set below the glyph also
// makes it count as not blank.
bool isBlank (const LcdGlyph& glyph)
{
    for (auto row : glyph.rows)
        if (row != 0)
            return false;

    return true;
}

/** The glyph's bitmap as '0'/'1' rows, top first, for readable comparisons. */
std::vector<std::string> bitmapRows (const LcdGlyph& glyph)
{
    std::vector<std::string> rows;

    for (int r = 0; r < glyph.height; ++r)
    {
        std::string row;

        // Column 0 is the leftmost dot, so a glyph 2 wide and 10 high becomes ten strings of two
        // characters.
        for (int c = 0; c < glyph.width; ++c)
            row += glyph.isLit (r, c) ? '1' : '0';

        rows.push_back (row);
    }

    return rows;
}
} // namespace

TEST (LcdBitmapFont, BothTablesKeepTheCellInvariants)
{
    for (auto variant : { LcdFontVariant::original, LcdFontVariant::normalized })
    {
        const auto& glyphs = LcdBitmapFont::getGlyphs (variant);
        // A wrong count ends the test here, because the loop below takes index i to stand for code
        // 0x20 + i. The 95 entries cover 0x20 to 0x7e.
        ASSERT_EQ (glyphs.size(), 95u);

        for (size_t i = 0; i < glyphs.size(); ++i)
        {
            const auto& g = glyphs[i];
            // The code appears in decimal: 'A' at index 33 is reported as glyph 65.
            SCOPED_TRACE (std::string (variantName (variant)) + " glyph " + std::to_string (0x20 + i));

            EXPECT_EQ (g.character, 0x20 + i);
            EXPECT_GE (g.width, 1);
            EXPECT_LE (g.width, 8);
            EXPECT_GE (g.height, 1);
            EXPECT_LE (g.height, 14);
            EXPECT_TRUE (g.xOffset == 0 || g.xOffset == 1);
            EXPECT_GE (g.yOffset, 0);
            EXPECT_LE (g.yOffset, 10);
            EXPECT_GE (g.advance, 4);
            EXPECT_LE (g.advance, 9);
            // The glyph must end inside the 14-row cell. The original ';' starts at row 3 and has
            // 10 rows, so it ends at 13.
            EXPECT_LE (g.yOffset + g.height, 14);
            // Keeps the dots within the glyph's own advance, so that they cannot run into the next
            // character.
            EXPECT_LE (g.xOffset + g.width, g.advance);

            // Columns fill a row byte from the top bit down. For width 5 the shift gives 0x7f8,
            // the cast cuts it to 0xf8, and the low three bits must then be zero.
            const auto usedBits = static_cast<juce::uint8> (0xff << (8 - g.width));

            for (int r = 0; r < 14; ++r)
            {
                const auto row = g.rows[static_cast<size_t> (r)];

                if (r < g.height)
                    EXPECT_EQ (row & ~usedBits & 0xff, 0) << "bits beyond the width in row " << r;
                else
                    EXPECT_EQ (row, 0) << "row " << r << " lies below the glyph";
            }
        }
    }
}

TEST (LcdBitmapFont, VariantsDifferExactlyWhereTheOriginalDisplayDiffers)
{
    const auto& original = LcdBitmapFont::getGlyphs (LcdFontVariant::original);
    const auto& normalized = LcdBitmapFont::getGlyphs (LcdFontVariant::normalized);

    const std::set<int> expectedDifferent { '$', '%', '&', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ';', '=', '@', ']' };
    std::set<int> different;

    for (size_t i = 0; i < original.size(); ++i)
    {
        // Pairing by index relies on both tables having the same length and order, which the first
        // test checks.
        const auto& o = original[i];
        const auto& n = normalized[i];

        // Compares everything but the character code; a difference in any one field is enough to
        // list the glyph.
        if (o.width != n.width || o.height != n.height || o.xOffset != n.xOffset || o.yOffset != n.yOffset
            || o.advance != n.advance || o.rows != n.rows)
            different.insert (o.character);
    }

    EXPECT_EQ (different, expectedDifferent);

    // Digits and the closing bracket are one row taller on the original display.
    for (int c : { '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ']' })
    {
        EXPECT_EQ (LcdBitmapFont::findGlyph (static_cast<juce::uint8> (c), LcdFontVariant::original).height, 13) << char (c);
        EXPECT_EQ (LcdBitmapFont::findGlyph (static_cast<juce::uint8> (c), LcdFontVariant::normalized).height, 12) << char (c);
    }

    // '$' and '=' are blank 7 by 14 blocks on the original display only.
    for (int c : { '$', '=' })
    {
        const auto& o = LcdBitmapFont::findGlyph (static_cast<juce::uint8> (c), LcdFontVariant::original);
        const auto& n = LcdBitmapFont::findGlyph (static_cast<juce::uint8> (c), LcdFontVariant::normalized);
        // Blank does not mean empty here: the block keeps its full size and advance, so it still
        // takes up 7 columns in a line.
        EXPECT_TRUE (isBlank (o) && o.width == 7 && o.height == 14 && o.advance == 7) << char (c);
        EXPECT_FALSE (isBlank (n)) << char (c);
    }

    // The vertical bar and the tilde light nothing in either variant but still advance 7.
    for (auto variant : { LcdFontVariant::original, LcdFontVariant::normalized })
        for (int c : { '|', '~' })
        {
            const auto& g = LcdBitmapFont::findGlyph (static_cast<juce::uint8> (c), variant);
            EXPECT_TRUE (isBlank (g)) << char (c);
            EXPECT_EQ (g.advance, 7) << char (c);
        }
}

TEST (LcdBitmapFont, GlyphBitmapsReadMostSignificantBitFirst)
{
    // Each row of 'A' reads the same from both sides, so it shows where the row starts in the byte
    // but not a left-right swap within the width.
    const auto& a = LcdBitmapFont::findGlyph ('A', LcdFontVariant::normalized);
    EXPECT_EQ (bitmapRows (a), (std::vector<std::string> { "001100", "011110", "011110", "110011", "110011", "110011",
                                                           "111111", "111111", "110011", "110011", "110011", "110011" }));

    // The last two rows, "01" and "10", are not symmetrical and would come out exchanged if the
    // columns were mirrored.
    const auto& semicolon = LcdBitmapFont::findGlyph (';', LcdFontVariant::original);
    EXPECT_EQ (semicolon.yOffset, 3);
    EXPECT_EQ (bitmapRows (semicolon), (std::vector<std::string> { "11", "11", "00", "00", "00", "00", "11", "11", "01", "10" }));
}

TEST (LcdBitmapFont, UnknownCodesDrawAsSpace)
{
    // 0x1f and 0x7f lie directly outside the table's range of 0x20 to 0x7e; the other codes are
    // further out on both sides.
    for (auto variant : { LcdFontVariant::original, LcdFontVariant::normalized })
        for (int code : { 0x00, 0x09, 0x1f, 0x7f, 0x80, 0xff })
        {
            const auto& g = LcdBitmapFont::findGlyph (static_cast<juce::uint8> (code), variant);
            EXPECT_EQ (g.character, 0x20) << code;
            EXPECT_EQ (g.advance, 5) << code;
        }
}

TEST (LcdBitmapFont, MeasuresAndTruncatesWholeCharacters)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and B is
    // one.
    const juce::String aUmlautB = juce::String::fromUTF8 ("\xc3\x84" "B");

    struct Case
    {
        juce::String text;
        LcdFontVariant variant;
        int maximumColumns;
        std::string ascii;
        // Width of the whole text, whatever maximumColumns is. "1=2" gives 19 in the original
        // variant, 7 of it from the blank '='.
        int width;
        juce::String fitted;
    };

    const Case cases[] {
        { "", LcdFontVariant::original, 10, "", 0, "" },
        { "AB", LcdFontVariant::original, 14, "AB", 14, "AB" },           // fits exactly
        { "AB", LcdFontVariant::original, 13, "AB", 14, "A" },            // one column short
        { "AB", LcdFontVariant::original, 0, "AB", 14, "" },              // no room at all
        { "AB", LcdFontVariant::original, 6, "AB", 14, "" },              // narrower than the first glyph
        { "i.", LcdFontVariant::normalized, 8, "i.", 8, "i." },           // narrow glyphs advance 4
        { "\tA", LcdFontVariant::original, 5, "\tA", 12, "\t" },          // a tab measures as a space
        { aUmlautB, LcdFontVariant::original, 11, " B", 12, juce::String::fromUTF8 ("\xc3\x84") },
        { "1=2", LcdFontVariant::original, 100, "1=2", 19, "1=2" },
        { "M&W", LcdFontVariant::normalized, 17, "M&W", 25, "M&" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text.toStdString());
        // A non-ASCII character becomes one space, not one per UTF-8 byte, while a tab stays a tab
        // and is measured as a space.
        EXPECT_EQ (toLcdAscii (c.text), c.ascii);
        EXPECT_EQ (lcdTextWidth (c.text, c.variant), c.width);
        // The result is cut from the source text, not from its ASCII form, so the umlaut survives.
        // It takes 5 columns, and adding B makes 12, one more than the 11 allowed.
        EXPECT_EQ (fitLcdText (c.text, c.maximumColumns, c.variant), c.fitted);
    }
}
