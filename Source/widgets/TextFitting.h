#pragma once

#include <juce_graphics/juce_graphics.h>

/** Fitting a short text (a button's legend, a caption) whole into a box: first as it stands,
    in its own font on one line, then in a smaller font, broken at blanks over as many lines as
    the box's height holds. Drawn line by line with JUCE's fitted text, each line squeezed no
    narrower than the minimum horizontal scale, which is what fits means here. */
namespace TextFitting
{
/** JUCE's own default when a fitted text is given no minimum horizontal scale. */
inline constexpr float defaultMinimumHorizontalScale = 0.7f;

/** The width of the text, trimmed, set on one line in the font, as JUCE's fitted text measures it. */
float naturalWidth (const juce::Font& font, const juce::String& text);

/** True when JUCE's fitted text shows the text whole on one line of that width: set as it
    stands or squeezed no narrower than the scale. */
bool fitsOnOneLine (const juce::Font& font, const juce::String& text, float width,
                    float minimumHorizontalScale = defaultMinimumHorizontalScale);

/** A text as a box shows it: the font height it is set in and its lines, top to bottom. */
struct FittedText
{
    float fontHeight = 0.0f;
    juce::StringArray lines;
    /** Every line fits the box's width and all of them its height. */
    bool whole = false;
};

/** The largest font height, from the font's own down to minimumHeight in half-pixel steps,
    at which the text fits the box whole: on one line, or broken at blanks over as many lines
    as the box's height holds in that font. The font's own height on one line is tried first,
    whatever the box's height. When no height fits, the text as it stands in its own height,
    not whole. */
FittedText fitWhole (const juce::String& text, const juce::Font& font, juce::Rectangle<int> box, float minimumHeight,
                     float minimumHorizontalScale = defaultMinimumHorizontalScale);

/** Draws a fitted text in the box: one line as JUCE's fitted text draws it, several lines
    stacked one font height apart and centred as a block, each justified horizontally by the
    justification's horizontal flags. */
void drawFitted (juce::Graphics& g, const FittedText& fitted, const juce::Font& font, juce::Colour colour,
                 juce::Rectangle<int> box, juce::Justification justification,
                 float minimumHorizontalScale = defaultMinimumHorizontalScale);
} // namespace TextFitting
