/*
 * Draws one envelope curve with a grid and its name on an LCD panel and reports clicks. The
 * setters change the state and call requestRepaint, paint() turns that state into a line through
 * curvePoints, and the shape itself comes from curveShape. The curve is not changed by a click:
 * mouseUp only calls onClick.
 */
#include "panels/EnvelopeCurveDisplay.h"

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
constexpr juce::uint32 selectionColour = 0xff17457d;
constexpr int curvePointCount = 48;
} // namespace

EnvelopeCurveDisplay::EnvelopeCurveDisplay()
{
    setInterceptsMouseClicks (true, false);
}

void EnvelopeCurveDisplay::setCurve (Curve newCurve)
{
    // An equal value ends here without a repaint. A new one does not call onCurveChanged, which is
    // left to the owner.
    if (curve == newCurve)
        return;

    curve = newCurve;
    requestRepaint();
}

void EnvelopeCurveDisplay::setClickable (bool shouldBeClickable)
{
    clickable = shouldBeClickable;
    // The second argument is false in both states, so child components never receive clicks.
    setInterceptsMouseClicks (clickable, false);
    requestRepaint();
}

void EnvelopeCurveDisplay::setRising (bool shouldRise)
{
    if (rising == shouldRise)
        return;

    rising = shouldRise;
    requestRepaint();
}

void EnvelopeCurveDisplay::setSelected (bool shouldBeSelected)
{
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    requestRepaint();
}

void EnvelopeCurveDisplay::setNormalisedSCurve2()
{
    if (sCurve2Stretched)
        return;

    sCurve2Stretched = true;
    requestRepaint();
}

// 48 points make 47 equal steps, so t reaches exactly 0 and 1 at the ends. The y axis points down,
// which is why the value is subtracted from the plot height.
juce::Array<juce::Point<float>> EnvelopeCurveDisplay::curvePoints (int curveValue, bool rise, bool stretchSCurve2,
                                                                   float plotWidth, float plotHeight)
{
    juce::Array<juce::Point<float>> points;
    points.ensureStorageAllocated (curvePointCount);

    // The unstretched S-CURVE 2 runs from about 0.078 to 0.922. Mapping that range to 0..1 moves
    // the ends to the plot's edges and leaves the middle at 0.5; the limit catches rounding beyond
    // the ends.
    const auto bottom = curveShape (SCurve2, 0.0f);
    const auto top = curveShape (SCurve2, 1.0f);

    for (int j = 0; j < curvePointCount; ++j)
    {
        const auto t = static_cast<float> (j) / static_cast<float> (curvePointCount - 1);
        auto c = curveShape (curveValue, t);

        if (stretchSCurve2 && curveValue == SCurve2)
            c = juce::jlimit (0.0f, 1.0f, (c - bottom) / (top - bottom));

        if (! rise)
            c = 1.0f - c;

        points.add ({ plotWidth * t, plotHeight - plotHeight * c });
    }

    return points;
}

void EnvelopeCurveDisplay::mouseUp (const juce::MouseEvent&)
{
    if (clickable && onClick != nullptr)
        onClick();
}

void EnvelopeCurveDisplay::paint (juce::Graphics& g)
{
    const auto innerWidth = static_cast<float> (juce::jmax (getWidth() - 2, 0));
    const auto innerHeight = static_cast<float> (juce::jmax (getHeight() - 2, 0));
    const auto interactive = clickable && isEnabled();
    const auto& palette = getLcdPalette();
    const auto lineColour = palette.text (interactive);
    const juce::Rectangle<float> inner (1.0f, 1.0f, innerWidth, innerHeight);

    drawLcdPanelBackground (g, inner, palette.background (interactive), lineColour,
                            selected ? juce::Colour (selectionColour) : palette.outline (interactive));

    if (selected)
    {
        g.setColour (juce::Colour (selectionColour));
        g.drawRoundedRectangle (inner, realisticLcdScreen ? 5.0f : 0.0f, 2.8f);
    }

    // The margins leave room for the name. A component of 102 x 62 has an inner size of 100 x 60
    // and a plot of 86 x 38, which ends at y 44, while the name takes y 48 to 61.
    constexpr float plotX = 8.0f, plotY = 6.0f;
    const auto plotWidth = juce::jmax (innerWidth - 14.0f, 0.0f);
    const auto plotHeight = juce::jmax (juce::jmax (innerHeight - 10.0f, 0.0f) - 12.0f, 0.0f);

    g.setColour (lineColour.withAlpha (static_cast<juce::uint8> (0x38)));

    for (int i = 1; i <= 3; ++i)
    {
        // Rounding puts the one-pixel grid lines on whole positions: with a plot width of 86 the
        // first one moves from 29.5 to 30.
        const auto quarter = static_cast<float> (i) / 4.0f;

        if (plotHeight > 0.0f)
            g.fillRect (juce::Rectangle<float> (std::round (plotX + plotWidth * quarter), plotY, 1.0f, plotHeight));

        if (plotWidth > 0.0f)
            g.fillRect (juce::Rectangle<float> (plotX, std::round (plotY + plotHeight * quarter), plotWidth, 1.0f));
    }

    const auto points = curvePoints (curve, rising, sCurve2Stretched, plotWidth, plotHeight);
    juce::Path line;
    // curvePoints returns its 48 points for any curve and size, so there is a first point even
    // when the plot has shrunk to nothing.
    line.startNewSubPath (points.getFirst().translated (plotX, plotY));

    for (int i = 1; i < points.size(); ++i)
        line.lineTo (points.getReference (i).translated (plotX, plotY));

    g.setColour (lineColour);
    g.strokePath (line, juce::PathStrokeType (1.7f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    const auto width = juce::roundToInt (innerWidth);
    const auto height = juce::roundToInt (innerHeight);
    const auto nameHeight = juce::jmin (height, 13);
    g.setFont (LookDrawing::makeFont (10.0f, true));
    g.drawFittedText (curveName (curve), { 4, height + 1 - nameHeight, juce::jmax (width - 6, 0), nameHeight },
                      juce::Justification::centred, 1);
}
