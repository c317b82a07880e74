#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The surface's own look for what has no look of its own: JUCE's, with plain labels drawing
    their text from kept pictures (a page holds about a hundred of them). */
class A6SurfaceLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};
