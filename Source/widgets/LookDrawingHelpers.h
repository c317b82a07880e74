#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Small colour and property helpers shared by the look-and-feel classes and widgets. */
namespace LookDrawing
{
/** True when the component and all its parents are enabled. */
bool isEnabledWithParents (const juce::Component& component);

/** The property as a bool when it exists, else the default. */
bool readBoolProperty (const juce::Component& component, const juce::Identifier& key, bool defaultValue);

/** The picture of embedded PNG data, decoded on the first call for that data and shared by
    every later one; an invalid image when there is none. The data must live as long as the
    program, as compiled-in resources do. */
juce::Image decodePng (const void* data, size_t size);

/** Font of the default typeface; bold or plain. */
juce::Font makeFont (float height, bool bold);

/** Draws what g.drawFittedText would draw in this font and colour. A surface page holds more
    texts than JUCE keeps laid out, so laying them out and rasterising their glyphs again cost
    milliseconds on every repaint: each text is drawn once into a picture that is blitted while
    the text, its font, colour and area's size stay the same. */
void drawFittedText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                     juce::Rectangle<int> area, juce::Justification justification, int maximumLines,
                     float minimumHorizontalScale = 0.0f);
} // namespace LookDrawing
