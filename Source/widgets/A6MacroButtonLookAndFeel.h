#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Flat rounded buttons in the button's own colour, darker while pressed or on. */
class A6MacroButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    A6MacroButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6MacroButtonLookAndFeel)
};
