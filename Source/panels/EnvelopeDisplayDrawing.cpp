/*
 * Drawing helpers that work only on the coordinates and colours passed in and keep no state. They
 * set the colour or font they need on the graphics context and leave it set, while drawEvenDashes
 * and strokeCurve use the colour that is already there.
 */
#include "panels/EnvelopeDisplayDrawing.h"

#include "widgets/LookDrawingHelpers.h"

namespace EnvelopeDrawing
{
void drawLevelLines (juce::Graphics& g, float left, float right, float topY, float zeroY, float bottomY,
                     juce::Colour colour, juce::uint8 lineAlpha, juce::uint8 zeroAlpha, float thickness)
{
    g.setColour (colour.withAlpha (lineAlpha));
    g.drawLine (left, topY, right, topY, thickness);
    g.drawLine (left, bottomY, right, bottomY, thickness);

    const float dashes[] { 4.0f, 4.0f };
    g.setColour (colour.withAlpha (zeroAlpha));
    g.drawDashedLine ({ left, zeroY, right, zeroY }, dashes, 2, thickness);
}

void drawEvenDashes (juce::Graphics& g, const juce::Array<juce::Point<float>>& points, float thickness)
{
    // Each pair of points is one dash and the step to the next pair is the gap, so the spacing of
    // the points sets the dash length. Five points give two dashes, and the last point is left
    // out.
    for (int i = 0; i + 1 < points.size(); i += 2)
        g.drawLine ({ points.getReference (i), points.getReference (i + 1) }, thickness);
}

void strokeCurve (juce::Graphics& g, const juce::Array<juce::Point<float>>& points, float thickness)
{
    if (points.isEmpty())
        return;

    juce::Path path;
    path.startNewSubPath (points.getFirst());

    for (int i = 1; i < points.size(); ++i)
        path.lineTo (points.getReference (i));

    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void drawPlayhead (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour)
{
    const auto circle = juce::Rectangle<float> (11.0f, 11.0f).withCentre (centre);
    g.setColour (colour.withAlpha (static_cast<juce::uint8> (0xeb)));
    g.fillEllipse (circle);
    g.setColour (colour);
    g.drawEllipse (circle, 2.0f);
}

// The two x values may come in either order. A band below the minimum width is widened around its
// middle, then limited to left..right, so at an edge it can end up narrower than the minimum.
juce::Rectangle<float> bandBetween (float x0, float x1, float minimumWidth, float left, float right, float top, float bottom)
{
    if (right - left < 1.0f)
        return {};

    auto start = juce::jmin (x0, x1);
    auto end = juce::jmax (x0, x1);

    if (end - start < minimumWidth)
    {
        const auto middle = (start + end) / 2.0f;
        start = middle - minimumWidth / 2.0f;
        end = middle + minimumWidth / 2.0f;
    }

    start = juce::jlimit (left, right, start);
    end = juce::jlimit (left, right, end);

    // A band wholly outside collapses onto the edge and is given a width of 1 inside it. With
    // limits 0..100 and both x at 120 it becomes 99..100. The check at the top ensures there is
    // room for this.
    if (end - start < 1.0f)
    {
        end = juce::jmin (right, start + 1.0f);
        start = end - 1.0f;
    }

    return { start, top, end - start, juce::jmax (0.0f, bottom - top) };
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float fontHeight,
               juce::Justification justification)
{
    if (area.isEmpty())
        return;

    g.setFont (LookDrawing::makeFont (fontHeight, true));
    g.drawFittedText (text, area, justification, 1);
}
} // namespace EnvelopeDrawing
