/*
 * Measures a text through JUCE's glyph layout and searches for a font height at which it fits a
 * box. fitWhole first asks fitsOnOneLine about the font's own height, then steps the height down
 * and lets breakAtBlanks fill lines at each step. drawFitted draws the result, and needs the same
 * box and minimum horizontal scale that fitWhole was given: a line accepted at 0.7 may be too wide
 * when drawn at 0.9.
 */
#include "widgets/TextFitting.h"

#include "widgets/LookDrawingHelpers.h"

#include <cmath>

namespace TextFitting
{
namespace
{
/** The lines a text breaks into at blanks when each must fit the width; empty when a single
    word does not fit on a line of its own. */
juce::StringArray breakAtBlanks (const juce::String& text, const juce::Font& font, float width, float minimumHorizontalScale)
{
    juce::StringArray words;
    words.addTokens (text, " ", {});
    // Runs of blanks leave empty tokens; dropping them joins the words with single blanks.
    words.removeEmptyStrings();

    juce::StringArray lines;

    for (const auto& word : words)
    {
        // Greedy: a word joins the last line as long as the joined line still fits, otherwise it
        // starts a new one.
        if (! lines.isEmpty() && fitsOnOneLine (font, lines[lines.size() - 1] + " " + word, width, minimumHorizontalScale))
        {
            lines.set (lines.size() - 1, lines[lines.size() - 1] + " " + word);
            continue;
        }

        // One word too wide rules out this font height; fitWhole reads the empty array as a reason
        // to go smaller.
        if (! fitsOnOneLine (font, word, width, minimumHorizontalScale))
            return {};

        lines.add (word);
    }

    return lines;
}
} // namespace

float naturalWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text.trim(), 0.0f, 0.0f);

    // Without glyphs there is no first or last one to measure between.
    if (glyphs.getNumGlyphs() == 0)
        return 0.0f;

    return glyphs.getGlyph (glyphs.getNumGlyphs() - 1).getRight() - glyphs.getGlyph (0).getLeft();
}

bool fitsOnOneLine (const juce::Font& font, const juce::String& text, float width, float minimumHorizontalScale)
{
    // A text 100 wide at scale 0.7 fits a width of 71 but not 69; a squeezed width equal to the
    // room does not count as fitting.
    return naturalWidth (font, text) * minimumHorizontalScale < width;
}

FittedText fitWhole (const juce::String& text, const juce::Font& font, juce::Rectangle<int> box, float minimumHeight,
                     float minimumHorizontalScale)
{
    const auto trimmed = text.trim();
    const auto ownHeight = font.getHeight();
    const auto width = static_cast<float> (box.getWidth());
    const auto height = static_cast<float> (box.getHeight());

    if (trimmed.isEmpty() || fitsOnOneLine (font, trimmed, width, minimumHorizontalScale))
        return { ownHeight, juce::StringArray (trimmed), true };

    // From 12 down to a minimum of 10 this tries 11.5, 11, 10.5 and 10; the small tolerance keeps
    // rounding from skipping the minimum itself.
    for (auto fontHeight = ownHeight - 0.5f; fontHeight >= minimumHeight - 1.0e-4f; fontHeight -= 0.5f)
    {
        // A box 24 high holds two lines at height 12 but one at 12.5, as 24 / 12.5 is 1.92.
        const auto lineRoom = static_cast<int> (std::floor (height / fontHeight + 1.0e-4f));
        const auto lines = breakAtBlanks (trimmed, font.withHeight (fontHeight), width, minimumHorizontalScale);

        if (! lines.isEmpty() && lines.size() <= lineRoom)
            return { fontHeight, lines, true };
    }

    // Nothing fits: the text as it stands, which JUCE shortens on its one line.
    return { ownHeight, juce::StringArray (trimmed), false };
}

void drawFitted (juce::Graphics& g, const FittedText& fitted, const juce::Font& font, juce::Colour colour,
                 juce::Rectangle<int> box, juce::Justification justification, float minimumHorizontalScale)
{
    const auto setIn = font.withHeight (fitted.fontHeight);

    if (fitted.lines.size() <= 1)
    {
        LookDrawing::drawFittedText (g, fitted.lines.joinIntoString (" "), setIn, colour, box, justification, 1,
                                     minimumHorizontalScale);
        return;
    }

    const auto lineHeight = fitted.fontHeight;
    // Two lines of height 12 in a box at y 10, 40 high, start at 10 + (40 - 24) / 2 = 18, the
    // second at 30.
    const auto top = static_cast<float> (box.getY())
                     + (static_cast<float> (box.getHeight()) - lineHeight * static_cast<float> (fitted.lines.size())) / 2.0f;
    const auto eachLine = juce::Justification (justification.getOnlyHorizontalFlags() | juce::Justification::verticallyCentred);

    for (int i = 0; i < fitted.lines.size(); ++i)
    {
        // Each line is placed from the unrounded top, so rounding errors do not add up down the
        // block.
        const juce::Rectangle<int> line (box.getX(), juce::roundToInt (top + lineHeight * static_cast<float> (i)), box.getWidth(),
                                         static_cast<int> (std::ceil (lineHeight)));
        LookDrawing::drawFittedText (g, fitted.lines[i], setIn, colour, line, eachLine, 1, minimumHorizontalScale);
    }
}
} // namespace TextFitting
