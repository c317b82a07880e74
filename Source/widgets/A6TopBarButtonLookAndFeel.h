#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/CoveringImageCache.h"

/** The dark buttons of the top bar: a flat rounded face with a light outline.

    A button whose property "a6UseDirectButtonColours" is set paints with its own button
    and text colours instead of the fixed top-bar ones. */
class A6TopBarButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    A6TopBarButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    PaintedImageCache faces { 64 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6TopBarButtonLookAndFeel)
};
