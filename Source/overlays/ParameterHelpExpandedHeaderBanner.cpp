/*
 * Holds a name and a colour choice and draws them as a heading with a large LCD-style name below
 * it. The two setters store their value and ask for a repaint only when it differs, so repeated
 * calls with the same value cost no redraw. All layout is worked out afresh from the component's
 * current size in paint, which keeps no state between calls.
 */
#include "overlays/ParameterHelpExpandedHeaderBanner.h"

#include "widgets/LcdDrawing.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
constexpr juce::uint32 bannerColour = 0xff050607;
constexpr juce::uint32 nameColour = 0xffc9d900;

/** The name is sized as if this many wide letters had to fit the width, so that short
    names are not blown up. */
constexpr int sizingGlyphCount = 22;
} // namespace

ParameterHelpExpandedHeaderBanner::ParameterHelpExpandedHeaderBanner()
{
    setInterceptsMouseClicks (true, false);
}

ParameterHelpExpandedHeaderBanner::~ParameterHelpExpandedHeaderBanner() = default;

void ParameterHelpExpandedHeaderBanner::setParameterName (const juce::String& name)
{
    auto trimmed = name.trim();

    if (trimmed.isEmpty())
        trimmed = "TEMPO";

    // Compared after trimming and the fallback, so blank text given to a new banner changes
    // nothing.
    if (trimmed == parameterName)
        return;

    parameterName = trimmed;
    repaint();
}

void ParameterHelpExpandedHeaderBanner::setWhiteText (bool white)
{
    if (white == whiteText)
        return;

    whiteText = white;
    repaint();
}

void ParameterHelpExpandedHeaderBanner::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());

    // Only the top corners are rounded: the band continues into the display below it.
    g.setColour (juce::Colour (bannerColour));
    g.fillRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, 6.0f);
    // Starts where the 6-pixel corner curve ends and stops at the same bottom edge, h - 0.5,
    // squaring off the two lower corners.
    g.fillRect (juce::Rectangle<float> (0.5f, 6.5f, w - 1.0f, h - 7.0f));

    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x1f)));
    g.drawLine (6.5f, 0.5f, w - 6.5f, 0.5f, 1.0f);
    g.drawLine (0.5f, 6.5f, 0.5f, h - 0.5f, 1.0f);
    g.drawLine (w - 0.5f, 6.5f, w - 0.5f, h - 0.5f, 1.0f);

    // The margins are 18 pixels at each side and 10 above and below; the clamps keep a very small
    // component from giving negative sizes.
    const auto contentWidth = juce::jmax (0, getWidth() - 36);
    const auto contentHeight = juce::jmax (0, getHeight() - 20);
    const auto headingHeight = juce::jmin (contentHeight, 22);

    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xd6)));
    g.setFont (LookDrawing::makeFont (15.0f, true));
    g.drawFittedText ("PARAMETER NAME:", 18, 10, contentWidth - juce::jmin (contentWidth, 104), headingHeight,
                      juce::Justification::centredLeft, 1, 0.78f);

    constexpr auto gap = 8;
    const juce::Rectangle<int> nameArea (18, 10 + headingHeight + gap, contentWidth,
                                         juce::jmax (0, contentHeight - headingHeight - gap));

    const auto lit = whiteText ? juce::Colours::white : juce::Colour (nameColour);
    // At least 1, because it divides the width below.
    const auto sizingWidth = juce::jmax (1, lcdTextWidth (juce::String::repeatedString ("W", sizingGlyphCount),
                                                          LcdFontVariant::normalized));

    LcdTextStyle style;
    style.justification = juce::Justification::centredLeft;
    style.litColour = lit;
    style.unlitColour = lit.withAlpha (static_cast<juce::uint8> (whiteText ? 15 : 11));
    style.fontVariant = LcdFontVariant::normalized;
    style.drawUnlitGrid = true;
    style.minimumPixelSize = 2.2f;
    style.unlitGridMinimumPixelSize = 2.0f;
    // The tighter of width and height decides, whatever the name's length. At a height of 100 the
    // content is 80, the name area 80 - 22 - 8 = 50, and the height limit 50 / 14, about 3.57.
    style.forcedPixelSize = juce::jmin (static_cast<float> (contentWidth) / static_cast<float> (sizingWidth),
                                        static_cast<float> (nameArea.getHeight()) / 14.0f);

    drawLcdText (g, parameterName.toUpperCase(), nameArea, style);
}
