#pragma once

#include <juce_graphics/juce_graphics.h>

/** Drawing steps shared by the envelope graph and the loop playback display. */
namespace EnvelopeDrawing
{
/** The loop colour: loop regions, loop passes and their bands. */
inline constexpr juce::uint32 loopColour = 0xff0e5e30;

/** The +1 and -1 level lines from left to right in the colour at lineAlpha, and the zero
    line between them dashed 4 on, 4 off at zeroAlpha, all of the given thickness. */
void drawLevelLines (juce::Graphics& g, float left, float right, float topY, float zeroY, float bottomY,
                     juce::Colour colour, juce::uint8 lineAlpha, juce::uint8 zeroAlpha, float thickness);

/** Draws every other step of a polyline as a straight dash (steps 0, 2, 4 ...). */
void drawEvenDashes (juce::Graphics& g, const juce::Array<juce::Point<float>>& points, float thickness);

/** A polyline stroked with curved joints and rounded ends. */
void strokeCurve (juce::Graphics& g, const juce::Array<juce::Point<float>>& points, float thickness);

/** The playhead: an 11 x 11 circle filled with the colour at alpha 0xeb and outlined 2.0 thick. */
void drawPlayhead (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour);

/** A band from x0 to x1, widened around its middle to minimumWidth, kept within left..right
    and at least 1 wide; null when the plot has no width. */
juce::Rectangle<float> bandBetween (float x0, float x1, float minimumWidth, float left, float right, float top, float bottom);

/** Text in the default bold font, fitted on one line. */
void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float fontHeight,
               juce::Justification justification);
} // namespace EnvelopeDrawing
