/*
 * Paints the two layers of an LCD display: the panel and the dot-matrix text on top of it. For
 * text, drawLcdText looks up a kept picture and otherwise runs drawLcdTextDirectly, which asks
 * placeLcdText for the size and position and hands the bytes to drawLcdGlyphs. For panels,
 * drawLcdPanelBackground picks the flat or the glass-like painter by the realisticLcdScreen flag,
 * and keeps pictures of the glass-like one. The flag and the two picture caches are state shared
 * by all callers, so whatever changes a picture has to be part of its cache key.
 */
#include "widgets/LcdDrawing.h"

#include "widgets/CoveringImageCache.h"
#include "widgets/LcdColourPalette.h"

#include <cmath>

// Read at paint time, so a change shows on a panel at its next repaint. It is not part of a cache
// key because the flat branch never uses the cache.
bool realisticLcdScreen = true;

namespace
{
// Replaces the alpha, it does not scale it. The cast picks JUCE's 0..255 overload; the float
// overload expects 0..1. Values outside 0..255 would wrap.
juce::Colour withAlphaByte (juce::Colour colour, int alpha)
{
    return colour.withAlpha (static_cast<juce::uint8> (alpha));
}

float notBelowZero (float value) { return juce::jmax (0.0f, value); }

juce::Rectangle<float> insetArea (juce::Rectangle<float> area, float inset)
{
    return { area.getX() + inset, area.getY() + inset,
             notBelowZero (area.getWidth() - 2.0f * inset), notBelowZero (area.getHeight() - 2.0f * inset) };
}

void drawFlatPanel (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background, juce::Colour outline)
{
    g.setColour (background);
    g.fillRect (area);

    // A one-pixel line centred half a pixel inside the edge covers exactly the edge pixels.
    juce::Path frame;
    frame.addRectangle (insetArea (area, 0.5f));
    // 191 of 255 is about three quarters opaque, so the background filled before tints the frame.
    g.setColour (withAlphaByte (outline, 191));
    g.strokePath (frame, juce::PathStrokeType (1.0f));
}

// Built from the bottom up: base gradient, reflection, scan lines, shade, then two edge lines. The
// translucent layers depend on that order. Dark backgrounds take their own set of strengths.
void drawRealisticPanel (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background,
                         juce::Colour textColour, juce::Colour outline)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    const bool dark = isDarkLcdBackground (background);
    const auto white = juce::Colours::white;
    const auto black = juce::Colours::black;

    // Base: light falls from above onto the glass.
    juce::ColourGradient base (brightenLcdColour (background, dark ? 0.22 : 0.10), x + w / 2, y,
                               darkenLcdColour (background, dark ? 0.02 : 0.12), x + w / 2, y + h, false);
    // The unchanged background colour sits at 42 % of the height, between the brightened top and
    // the darkened lower part.
    base.addColour (0.42, background);
    base.addColour (0.76, darkenLcdColour (background, dark ? 0.06 : 0.08));
    g.setGradientFill (base);
    g.fillRoundedRectangle (area, 5.0f);

    {
        // The clip keeps the square-cornered fills below inside the rounded glass. It ends with
        // this block, because the outer outline drawn afterwards reaches beyond the 0.75 inset and
        // would be cut.
        const juce::Graphics::ScopedSaveState saved (g);
        juce::Path clip;
        clip.addRoundedRectangle (insetArea (area, 0.75f), 5.0f);
        g.reduceClipRegion (clip);

        // Reflection on the upper part of the glass.
        juce::ColourGradient glass (withAlphaByte (white, dark ? 46 : 33), x, y,
                                    white.withAlpha (0.0f), x, y + 0.58f * h, false);
        glass.addColour (0.36, withAlphaByte (white, dark ? 20 : 14));
        g.setGradientFill (glass);
        // The gradient is fully transparent from 0.58 h down, so the lower edge of this fill
        // leaves no visible step.
        g.fillRect (juce::Rectangle<float> (x + 1.0f, y + 1.0f, notBelowZero (w - 2.0f), notBelowZero (0.58f * h)));

        // Scan lines: a faint light line with a faint text-coloured line below it.
        // Each is the band a line of that thickness covers, filled as a rectangle: stroking
        // dozens of paths per panel cost more than the rest of the panel.
        const auto lineLength = notBelowZero (w - 2.0f);

        for (auto line : lcdScanLinePositions (y, h))
        {
            g.setColour (withAlphaByte (white, dark ? 19 : 11));
            // Centred on the line position: with the panel top at 0 the first line is 1.5, giving
            // a white band from 1.225 to 1.775 and a text-coloured one from 2.275 to 2.725.
            g.fillRect (juce::Rectangle<float> (x + 1.0f, line - 0.275f, lineLength, 0.55f));
            g.setColour (withAlphaByte (textColour, dark ? 8 : 9));
            g.fillRect (juce::Rectangle<float> (x + 1.0f, line + 1.0f - 0.225f, lineLength, 0.45f));
        }

        // Shade towards the bottom edge.
        juce::ColourGradient shade (black.withAlpha (0.0f), x + w / 2, y + h / 2,
                                    withAlphaByte (black, dark ? 31 : 19), x + w / 2, y + h, false);
        g.setGradientFill (shade);
        // Starts slightly above the gradient's own start at half height, where the shade is still
        // transparent, so no seam shows.
        g.fillRect (juce::Rectangle<float> (x + 1.0f, y + 0.48f * h, notBelowZero (w - 2.0f), notBelowZero (0.52f * h)));
    }

    g.setColour (withAlphaByte (white, dark ? 56 : 41));
    g.drawRoundedRectangle (insetArea (area, 1.2f), 4.0f, 0.75f);

    g.setColour (withAlphaByte (outline, 191));
    g.drawRoundedRectangle (insetArea (area, 0.5f), 5.0f, 1.0f);
}
} // namespace

void setRealisticLcdScreen (int screenType) noexcept
{
    // Does not repaint anything; the caller has to do that for visible panels.
    realisticLcdScreen = (screenType == 2);
}

bool isDarkLcdBackground (juce::Colour background) noexcept
{
    // The brightest channel decides, not perceived brightness, and alpha is ignored: a largest
    // channel of 89 is dark (0.349), 90 is not (0.353), and pure blue counts as light.
    const auto largest = juce::jmax (background.getRed(), background.getGreen(), background.getBlue());
    return static_cast<float> (largest) / 255.0f < 0.35f;
}

std::vector<float> lcdScanLinePositions (float top, float height)
{
    std::vector<float> lines;

    // Stops one pixel short of the bottom edge: top 0 and height 10 give 1.5, 4.5 and 7.5. A
    // height of 2.5 or less gives no lines.
    for (float line = top + 1.5f; line < top + height - 1.0f; line += 3.0f)
        lines.push_back (line);

    return lines;
}

// Chooses a dot size p from the width and height, shortens the text if p is forced too wide or
// lies below the minimum, then aligns the result. Example with 60 columns in 100 x 28: the width
// allows 1.67 per dot, the 14 rows allow 2, so p is 1.67.
std::optional<LcdTextPlacement> placeLcdText (const juce::String& text, juce::Rectangle<int> area, const LcdTextStyle& style)
{
    const auto x = static_cast<float> (area.getX());
    const auto y = static_cast<float> (area.getY());
    const auto w = static_cast<float> (area.getWidth());
    const auto h = static_cast<float> (area.getHeight());

    if (text.isEmpty() || w <= 0.0f || h <= 0.0f)
        return std::nullopt;

    LcdTextPlacement placement;
    placement.text = text;
    placement.columns = lcdTextWidth (text, style.fontVariant);

    // Also keeps the division by the column count below from dividing by zero.
    if (placement.columns <= 0)
        return std::nullopt;

    const auto cellRows = static_cast<float> (LcdBitmapFont::cellHeight);
    const auto heightLimit = h / cellRows;
    const bool forced = style.forcedPixelSize > 0.0f;

    float p = 0.0f;

    // A forced size ignores fitFactor but is still held to the height limit; below 0.1 it becomes
    // 0.1. Otherwise the tighter of width and height wins and is then scaled by fitFactor.
    if (forced)
        p = style.forcedPixelSize < 0.1f ? 0.1f : juce::jmin (style.forcedPixelSize, heightLimit);
    else
        p = juce::jmin (w / static_cast<float> (placement.columns), heightLimit) * juce::jlimit (0.25f, 1.0f, style.fitFactor);

    const auto minimum = style.minimumPixelSize < 0.1f ? 0.1f : juce::jmin (style.minimumPixelSize, heightLimit);

    // A forced size that is too wide keeps its dots and gives up text: 60 columns at 2 need 120,
    // so in a width of 100 the text is cut to 50 columns.
    if (forced && static_cast<float> (placement.columns) * p > w)
    {
        placement.text = fitLcdText (text, static_cast<int> (std::floor (w / p)), style.fontVariant);
        placement.columns = lcdTextWidth (placement.text, style.fontVariant);
    }
    else if (minimum > p)
    {
        // The dots grow to the minimum and the text has to fit the columns left at that size:
        // width 100 and minimum 2 leave 50.
        placement.text = fitLcdText (text, static_cast<int> (std::floor (w / minimum)), style.fontVariant);
        placement.columns = lcdTextWidth (placement.text, style.fontVariant);
        p = minimum;
    }

    if (placement.text.isEmpty())
        return std::nullopt;

    // Measured from the final columns and dot size, so it has to follow the truncation above.
    const auto textWidth = static_cast<float> (placement.columns) * p;
    const auto textHeight = cellRows * p;
    const auto justification = style.justification;

    if (justification.testFlags (juce::Justification::right))
        placement.x = x + (w - textWidth);
    else if (justification.testFlags (juce::Justification::horizontallyCentred))
        placement.x = x + (w - textWidth) / 2.0f;
    else
        placement.x = x;

    if (justification.testFlags (juce::Justification::bottom))
    {
        placement.y = y + h - textHeight;
    }
    else if (justification.testFlags (juce::Justification::top))
    {
        placement.y = y;
    }
    else
    {
        const auto centred = y + (h - textHeight) / 2.0f + style.verticalOffset;
        // Keeps the offset from pushing text out of the area: a height of 28 with 14 high text
        // centres at 7, and an offset of 10 ends at 14 instead of 17. Top and bottom alignment
        // ignore the offset.
        placement.y = centred < y ? y : juce::jmin (centred, y + h - textHeight);
    }

    placement.pixelSize = p;
    placement.drawsUnlitGrid = style.drawUnlitGrid && p >= style.unlitGridMinimumPixelSize;
    return placement;
}

// Sets no colour itself, so the caller must do so first. The position is counted in whole columns
// and multiplied by dotSize per dot, so rounding does not add up along the text: pen 10, column 7
// and dot size 2 give x = 24.
int drawLcdGlyphs (juce::Graphics& g, const std::string& asciiBytes, float penX, float penY,
                   float dotSize, LcdFontVariant variant)
{
    int column = 0;

    for (auto byte : asciiBytes)
    {
        // char may be signed; without the cast, bytes from 128 up would become negative.
        const auto& glyph = LcdBitmapFont::findGlyph (static_cast<juce::uint8> (byte), variant);

        for (int r = 0; r < glyph.height; ++r)
            for (int c = 0; c < glyph.width; ++c)
                if (glyph.isLit (r, c))
                    g.fillRect (juce::Rectangle<float> (penX + static_cast<float> (column + c + glyph.xOffset) * dotSize,
                                                        penY + static_cast<float> (r + glyph.yOffset) * dotSize,
                                                        dotSize, dotSize));

        // The advance is independent of the drawn width, so a glyph without lit dots still moves
        // the next one along.
        column += glyph.advance;
    }

    return column;
}

namespace
{
void drawLcdTextDirectly (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, const LcdTextStyle& style)
{
    const auto placement = placeLcdText (text, area, style);

    if (! placement.has_value())
        return;

    const auto p = placement->pixelSize;

    if (placement->drawsUnlitGrid)
    {
        g.setColour (style.unlitColour);

        // Fills the whole cell, including dots that will be lit; the lit ones are painted over it
        // afterwards, so the grid has to come first.
        for (int row = 0; row < LcdBitmapFont::cellHeight; ++row)
            for (int column = 0; column < placement->columns; ++column)
                g.fillRect (juce::Rectangle<float> (placement->x + static_cast<float> (column) * p,
                                                    placement->y + static_cast<float> (row) * p, p, p));
    }

    g.setColour (style.litColour);
    drawLcdGlyphs (g, toLcdAscii (placement->text), placement->x, placement->y, p, style.fontVariant);
}
} // namespace

void drawLcdText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, const LcdTextStyle& style)
{
    if (text.isEmpty() || area.isEmpty())
        return;

    // A line of dots is hundreds of small rectangles, each with soft edges; every value box
    // draws one on each repaint. The picture is kept while the text and its look stay the same.
    static PaintedImageCache pictures (512);

    // The key holds the text, the area's size and all fields of LcdTextStyle. A new style field
    // has to be added here, or text would keep showing a picture made with the old value. The zero
    // origin lets equal texts in different places share one picture.
    PaintedImageCache::Key key;
    key.add (text).add (area.withZeroOrigin()).add (static_cast<std::int64_t> (style.justification.getFlags()))
       .add (style.litColour).add (style.unlitColour).add (static_cast<std::int64_t> (style.fontVariant))
       .add (static_cast<std::int64_t> (style.drawUnlitGrid)).add (style.minimumPixelSize).add (style.unlitGridMinimumPixelSize)
       .add (style.verticalOffset).add (style.fitFactor).add (style.forcedPixelSize);

    // A pixel of room around the area, for dots whose soft edges meet its border.
    pictures.draw (g, area.expanded (1), key, false, true, [&] (juce::Graphics& picture)
                   { drawLcdTextDirectly (picture, text, area.withPosition (1, 1), style); });
}

void drawLcdPanelBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background,
                             juce::Colour textColour, juce::Colour outlineColour)
{
    if (realisticLcdScreen)
    {
        // Every value box and display draws one of these on each repaint; their sizes and
        // colours repeat, so the pictures are kept. Only where a context pixel is a device
        // pixel: elsewhere the panel's place between device pixels would shift its edges.
        static PaintedImageCache pictures (64);
        // The picture needs whole pixels, while the panel keeps its fraction inside it: x 10.3 and
        // width 50.2 give a picture from 10 to 61 and an offset of 0.3. That fraction is in the
        // key because it changes the soft edges.
        const auto whole = area.getSmallestIntegerContainer();
        const auto offset = area - whole.getPosition().toFloat();

        PaintedImageCache::Key key;
        key.add (offset).add (background).add (textColour).add (outlineColour);
        pictures.draw (g, whole, key, false, true, [&] (juce::Graphics& picture)
                       { drawRealisticPanel (picture, offset, background, textColour, outlineColour); });
    }
    else
        drawFlatPanel (g, area, background, outlineColour);
}
