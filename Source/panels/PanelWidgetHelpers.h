#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Small pieces the LFO panels share when they style and place their widgets. */
namespace panelwidgets
{
/** A group caption: dark text, centred, bold 12.5. */
void styleCaption (juce::Label& caption, const juce::String& text);

/** Bounds with negative sizes counting as 0. */
juce::Rectangle<int> bounds (int x, int y, int width, int height);

/** Gives the component the look unless it has it already (null clears it). */
void setLookIfDifferent (juce::Component& component, juce::LookAndFeel* look);
} // namespace panelwidgets
