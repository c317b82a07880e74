#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Small colour and property helpers shared by the look-and-feel classes and widgets. */
namespace LookDrawing
{
/** Each of red, green and blue c becomes 255 - (255 - c) / (1 + k), truncated; alpha kept. */
juce::Colour brightenedBy (juce::Colour colour, float k);

/** Each of red, green and blue c becomes c / (1 + k), truncated; alpha kept. */
juce::Colour darkenedBy (juce::Colour colour, float k);

/** The colour with its alpha multiplied by factor, rounded and at most 255. */
juce::Colour withAlphaScaled (juce::Colour colour, float factor);

/** True when the component and all its parents are enabled. */
bool isEnabledWithParents (const juce::Component& component);

/** The property as a number when it exists and is above 0, else the default. */
float readPositiveFloatProperty (const juce::Component& component, const juce::Identifier& key, float defaultValue);

/** The property as an integer (any sign) when it exists, else the default. */
int readIntProperty (const juce::Component& component, const juce::Identifier& key, int defaultValue);

/** The property as a bool when it exists, else the default. */
bool readBoolProperty (const juce::Component& component, const juce::Identifier& key, bool defaultValue);

/** Font of the default typeface; bold or plain. */
juce::Font makeFont (float height, bool bold);
} // namespace LookDrawing
