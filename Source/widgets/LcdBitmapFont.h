#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <string>

/** Which glyph table of the LCD bitmap font to draw with. Any value other than
    normalized draws with the original table. */
enum class LcdFontVariant : int
{
    original = 0,
    normalized = 1
};

/** One glyph of the LCD bitmap font.

    Each row is one byte, leftmost column in the most significant bit; only the first
    `width` bits of the first `height` rows are used and every other bit is clear. */
struct LcdGlyph
{
    juce::uint8 character;
    int width;                      ///< pixel columns of the bitmap, 1..8
    int height;                     ///< pixel rows of the bitmap, 1..14
    int xOffset;                    ///< columns between the pen and the bitmap's left edge
    int yOffset;                    ///< rows between the top of the cell and the bitmap's top row
    int advance;                    ///< columns the pen moves after the glyph
    std::array<juce::uint8, 14> rows;

    /** True when the dot in row r, column c of the bitmap is lit. */
    constexpr bool isLit (int r, int c) const noexcept
    {
        return r >= 0 && r < height && c >= 0 && c < width
            && ((rows[static_cast<size_t> (r)] >> (7 - c)) & 1) != 0;
    }
};

/** The A6 display's bitmap font: 95 glyphs for the printable ASCII codes 0x20..0x7E in
    each of two variants. Every glyph fits one cell 14 rows tall. */
struct LcdBitmapFont
{
    static constexpr int glyphCount = 95;
    static constexpr int cellHeight = 14;
    static constexpr juce::uint8 firstCharacter = 0x20;

    /** The glyph table of a variant, in ascending character order. */
    static const std::array<LcdGlyph, glyphCount>& getGlyphs (LcdFontVariant variant) noexcept;

    /** The glyph that draws a byte; codes outside 0x20..0x7E draw as a space. */
    static const LcdGlyph& findGlyph (juce::uint8 character, LcdFontVariant variant) noexcept;
};

/** One byte per character of the text: the character when its code point is below 128,
    a space otherwise. */
std::string toLcdAscii (const juce::String& text);

/** The width of a text in font columns: the sum of its glyphs' advances. */
int lcdTextWidth (const juce::String& text, LcdFontVariant variant);

/** The longest prefix of whole characters whose width is at most maximumColumns (the text
    itself when it fits, the empty text when maximumColumns is below 1). The characters
    kept are those of the text; no ellipsis is added. */
juce::String fitLcdText (const juce::String& text, int maximumColumns, LcdFontVariant variant);
