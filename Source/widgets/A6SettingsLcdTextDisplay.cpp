/*
 * Shows text on an LCD panel in one of four layouts, chosen anew from the text, the layout flags
 * and the line limit whenever it is needed. The sectioned and details layouts run in three steps:
 * break the text into lines for the inner width, place those lines in the available height, then
 * draw each placed line. Single-line text is left to A6LcdLabel. Insets and font variant exist
 * both here and in the base class, and the setters here keep the copies equal. placeValueLines()
 * reports the sectioned geometry without painting, using the same placement as paint().
 */
#include "widgets/A6SettingsLcdTextDisplay.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>
#include <limits>

namespace
{
juce::Font boldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}

/** The advance width of a text set in one line. */
float textWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    // The text starts at x 0, so the right edge of the box is its width. The arguments take in all
    // glyphs, white space included, so trailing spaces count when lines are broken.
    return glyphs.getBoundingBox (0, -1, true).getRight();
}
} // namespace

A6SettingsLcdTextDisplay::A6SettingsLcdTextDisplay()
{
    setTextStyle (13.0f, juce::Justification::centredLeft, 2);
    setEnabled (true);
    applyLcdPalette (*this, true);
}

A6SettingsLcdTextDisplay::~A6SettingsLcdTextDisplay() = default;

void A6SettingsLcdTextDisplay::setDisplayText (const juce::String& text)
{
    setText (text, juce::dontSendNotification);
}

void A6SettingsLcdTextDisplay::setTextStyle (float fontHeight, juce::Justification textJustification, int maximumLines)
{
    const auto newFont = boldFont (fontHeight);

    if (getFont() != newFont)
        setFont (newFont);

    setJustificationType (textJustification);
    // Zero and negative limits count as one line.
    maxLines = maximumLines < 2 ? 1 : maximumLines;
    repaint();
}

void A6SettingsLcdTextDisplay::setTextInsets (int horizontal, int vertical)
{
    // The base class copy serves the single-line layout, which A6LcdLabel paints; the members set
    // below serve the other layouts. Both clamp at 0, so a change of layout does not move the
    // margins.
    setLcdInsets (horizontal, vertical);
    horizontalInset = juce::jmax (0, horizontal);
    verticalInset = juce::jmax (0, vertical);
    repaint();
}

// These three switches can be turned on but not off again here. They are inputs to
// chooseSettingsLcdLayout(), which settles what happens when several are set; the parameter help
// flag also affects line heights and placement on sectioned pages.
void A6SettingsLcdTextDisplay::enableNameValueLayout()     { nameValueLayout = true; repaint(); }
void A6SettingsLcdTextDisplay::enableParameterHelpLayout() { parameterHelpLayout = true; repaint(); }
void A6SettingsLcdTextDisplay::enableDetailsLayout()       { detailsLayout = true; repaint(); }

void A6SettingsLcdTextDisplay::setLcdFontVariant (LcdFontVariant variant)
{
    lcdFontVariant = variant;
    // The base setter is not virtual, so this one hides it and must pass the value on. A call
    // through an A6LcdLabel reference reaches the base copy alone and leaves the value lines of a
    // sectioned page in the old variant.
    A6LcdLabel::setLcdFontVariant (variant);
    repaint();
}

void A6SettingsLcdTextDisplay::setDiagnosticLines (bool diagnosticMode)
{
    // The two flags are kept opposite: diagnostic mode shows the diagnostic lines and turns off
    // the emphasis after the raw value.
    showDiagnosticLines = diagnosticMode;
    repaint();
    emphasiseAfterRawValue = ! diagnosticMode;
    repaint();
}

void A6SettingsLcdTextDisplay::setReservedBottomHeight (int height)
{
    reservedBottomHeight = height;
}

std::vector<DetailsLine> A6SettingsLcdTextDisplay::buildDetailsLines (int width) const
{
    const auto bodyFont = boldFont (14.5f);
    // The leading :: is needed, as the member of the same name would otherwise hide the free
    // function that does the breaking. Widths are measured in the bold 14.5 font.
    return ::buildDetailsLines (getText(), static_cast<float> (width),
                                [&bodyFont] (const juce::String& text) { return textWidth (bodyFont, text); });
}

std::vector<SectionLine> A6SettingsLcdTextDisplay::buildSectionLines (int width) const
{
    const auto normal = boldFont (sectionBodyFontHeight (false, parameterHelpLayout));
    const auto emphasised = boldFont (sectionBodyFontHeight (true, parameterHelpLayout));
    // Value lines are measured in bitmap columns times the smallest dot size allowed at their line
    // height, not in font widths. With a dot size of 2, a value 60 columns wide would count as 120
    // pixels.
    const auto valueDot = valueLineMinimumDotSize (sectionLineHeight ({ {}, SectionLine::value }, parameterHelpLayout));

    return ::buildSectionLines (getText(), showDiagnosticLines, emphasiseAfterRawValue, static_cast<float> (width),
                                [&normal, &emphasised] (const juce::String& text, bool isEmphasised)
                                { return textWidth (isEmphasised ? emphasised : normal, text); },
                                [this, valueDot] (const juce::String& text)
                                { return static_cast<float> (lcdTextWidth (text, lcdFontVariant)) * valueDot; });
}

// Breaks, places and styles a sectioned page in one go for both drawing and placeValueLines(). It
// gives nullopt when the insets and the reserved height leave no room. The styles run parallel to
// the placed lines, not to the broken lines, so a style is found by placed position and a text
// through the placed line's index.
std::optional<A6SettingsLcdTextDisplay::SectionedPage> A6SettingsLcdTextDisplay::placeSectionedPage() const
{
    int innerWidth = 0, availableHeight = 0;

    if (! getTypesetArea (innerWidth, availableHeight))
        return std::nullopt;

    SectionedPage sectioned;
    sectioned.lines = buildSectionLines (innerWidth);
    sectioned.page = placeSectionLines (sectioned.lines, parameterHelpLayout, horizontalInset, verticalInset, innerWidth,
                                        availableHeight);

    // The pieces of one value broken over several lines share the dot size that fits them all.
    const auto colour = getEffectiveTextColour();
    const auto& placed = sectioned.page.lines;
    sectioned.valueStyles.resize (placed.size());

    // Each pass handles one run: a placed line plus the value continuations directly after it.
    // Starting end at first + 1 makes every pass advance.
    for (size_t first = 0; first < placed.size();)
    {
        auto end = first + 1;

        while (end < placed.size() && sectioned.lines[placed[end].index].kind == SectionLine::value
               && sectioned.lines[placed[end].index].continuation)
            ++end;

        auto shared = 0.0f;

        // A line on its own keeps shared at 0, which ends up as no forced dot size.
        if (end - first > 1)
        {
            shared = std::numeric_limits<float>::max();

            for (auto i = first; i < end; ++i)
            {
                const auto& bounds = placed[i].bounds;
                // Each piece allows the smaller of width per column and height per cell row, and
                // the run takes the smallest result. If two pieces 200 pixels wide have 100 and 50
                // columns, they allow 2 and 4 by width, so both use 2 unless the height allows
                // less. Counting at least one column avoids a division by zero for an empty piece.
                const auto columns = juce::jmax (1, lcdTextWidth (sectioned.lines[placed[i].index].text, lcdFontVariant));
                shared = juce::jmin (shared, static_cast<float> (bounds.getWidth()) / static_cast<float> (columns),
                                     static_cast<float> (bounds.getHeight()) / static_cast<float> (LcdBitmapFont::cellHeight));
            }
        }

        for (auto i = first; i < end; ++i)
        {
            auto& style = sectioned.valueStyles[i];
            style.justification = juce::Justification::centredLeft;
            style.litColour = colour;
            style.unlitColour = colour.withAlpha (juce::uint8 { 0x09 });
            style.fontVariant = lcdFontVariant;
            style.drawUnlitGrid = true;
            style.minimumPixelSize = valueLineMinimumDotSize (static_cast<float> (placed[i].bounds.getHeight()));
            style.unlitGridMinimumPixelSize = 2.0f;
            style.verticalOffset = 1.0f;
            style.fitFactor = 1.0f;
            // A shared size below the line's minimum is dropped, and 0 is stored instead of
            // forcing dots that are too small.
            style.forcedPixelSize = shared >= style.minimumPixelSize ? shared : 0.0f;
        }

        first = end;
    }

    return sectioned;
}

std::vector<A6SettingsLcdTextDisplay::PlacedValueLine> A6SettingsLcdTextDisplay::placeValueLines() const
{
    std::vector<PlacedValueLine> values;

    // Other layouts have no value lines in this sense, so the result is empty for them, as it is
    // when the page has no room.
    if (getCurrentLayout() != SettingsLcdLayout::sectioned)
        return values;

    if (const auto sectioned = placeSectionedPage())
    {
        for (size_t i = 0; i < sectioned->page.lines.size(); ++i)
        {
            const auto& placed = sectioned->page.lines[i];
            const auto& line = sectioned->lines[placed.index];

            // This is the same condition drawSectionedLayout() uses before drawing a value; change
            // both together, or the reported lines will differ from the visible ones.
            if (line.kind == SectionLine::value && line.text.isNotEmpty() && ! placed.bounds.isEmpty())
                values.push_back ({ line.text, placed.bounds, placeLcdText (line.text, placed.bounds, sectioned->valueStyles[i]) });
        }
    }

    return values;
}

SettingsLcdLayout A6SettingsLcdTextDisplay::getCurrentLayout() const
{
    return chooseSettingsLcdLayout (getText(), nameValueLayout, parameterHelpLayout, detailsLayout, maxLines);
}

juce::Colour A6SettingsLcdTextDisplay::getEffectiveTextColour() const
{
    const auto text = findColour (juce::Label::textColourId);
    // Used by the layouts drawn in this class. A disabled single-line display fades by the base
    // class factor of 0.38 instead, because A6LcdLabel::paint() takes its own lit colour.
    return isEnabled() ? text : withScaledLcdAlpha (text, 0.45);
}

void A6SettingsLcdTextDisplay::paint (juce::Graphics& g)
{
    switch (getCurrentLayout())
    {
        case SettingsLcdLayout::details:
            drawDetailsLayout (g);
            return;

        case SettingsLcdLayout::sectioned:
            drawSectionedLayout (g);
            return;

        case SettingsLcdLayout::multiLine:
            paintPanel (g);
            LookDrawing::drawFittedText (g, getText(), getFont(), getEffectiveTextColour(),
                                         { horizontalInset, verticalInset, juce::jmax (getWidth() - 2 * horizontalInset, 0),
                                           juce::jmax (getHeight() - 2 * verticalInset, 0) },
                                         getJustificationType(), maxLines, 0.82f);
            return;

        case SettingsLcdLayout::singleLine:
            // The base class paints its own background, so paintPanel() is not called on this
            // path.
            A6LcdLabel::paint (g);
            return;
    }
}

// The panel is inset by half a pixel on each side, so a 200 x 100 display gets a 199 x 99 panel at
// 0.5, 0.5.
void A6SettingsLcdTextDisplay::paintPanel (juce::Graphics& g)
{
    drawLcdPanelBackground (g,
                            { 0.5f, 0.5f, juce::jmax (static_cast<float> (getWidth()) - 1.0f, 0.0f),
                              juce::jmax (static_cast<float> (getHeight()) - 1.0f, 0.0f) },
                            findColour (juce::Label::backgroundColourId),
                            findColour (juce::Label::textColourId),
                            findColour (juce::Label::outlineColourId));
}

bool A6SettingsLcdTextDisplay::getTypesetArea (int& innerWidth, int& availableHeight) const
{
    innerWidth = juce::jmax (getWidth() - 2 * horizontalInset, 0);
    const auto innerHeight = juce::jmax (getHeight() - 2 * verticalInset, 0);
    // The reserve is capped at the inner height so that a large one leaves 0 and not a negative
    // height. With insets 6 and 5, a 200 x 100 display reserving 30 has an inner width of 188 and
    // 60 of its 90 inner pixels available; reserving 120 leaves 0 and returns false.
    availableHeight = innerHeight - juce::jmin (innerHeight, reservedBottomHeight);
    return innerWidth > 0 && availableHeight > 0;
}

void A6SettingsLcdTextDisplay::drawFittedLine (juce::Graphics& g, const juce::String& text,
                                               juce::Rectangle<int> bounds, float fontHeight, juce::Colour colour)
{
    LookDrawing::drawFittedText (g, text, boldFont (fontHeight), colour, bounds, juce::Justification::centredLeft, 1, 0.82f);
}

void A6SettingsLcdTextDisplay::drawSectionedLayout (juce::Graphics& g)
{
    const auto sectioned = placeSectionedPage();

    // Placement comes before the panel, so a display without room for text draws nothing at all,
    // not even its background.
    if (! sectioned.has_value())
        return;

    paintPanel (g);

    const auto colour = getEffectiveTextColour();

    for (size_t i = 0; i < sectioned->page.lines.size(); ++i)
    {
        const auto& placed = sectioned->page.lines[i];
        const auto& line = sectioned->lines[placed.index];

        // Values are drawn in bitmap dots with the style prepared for this position; the other
        // kinds of line use the bold font at their placed height. An empty value, or one with
        // empty bounds, is skipped.
        if (line.kind == SectionLine::value)
        {
            if (line.text.isNotEmpty() && ! placed.bounds.isEmpty())
                drawLcdText (g, line.text, placed.bounds, sectioned->valueStyles[i]);

            continue;
        }

        drawFittedLine (g, line.text, placed.bounds, placed.fontHeight, colour);
    }
}

void A6SettingsLcdTextDisplay::drawDetailsLayout (juce::Graphics& g)
{
    int innerWidth = 0, availableHeight = 0;

    if (! getTypesetArea (innerWidth, availableHeight))
        return;

    paintPanel (g);

    const auto lines = buildDetailsLines (innerWidth);
    const auto page = placeDetailsLines (lines, horizontalInset, verticalInset, innerWidth, availableHeight);
    const auto colour = getEffectiveTextColour();

    for (const auto& placed : page.lines)
    {
        // The text is looked up through the placed index, as a placed line's position on the page
        // need not equal its position in the broken text. Blank lines have nothing to draw.
        const auto& line = lines[placed.index];

        if (line.kind != DetailsLine::blank)
            drawFittedLine (g, line.text, placed.bounds, placed.fontHeight, colour);
    }
}
