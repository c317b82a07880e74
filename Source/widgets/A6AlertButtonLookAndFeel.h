#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The buttons of the alert and edit overlays: near-black faces with a white outline that
    strengthens under the mouse. */
class A6AlertButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    A6AlertButtonLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6AlertButtonLookAndFeel)
};
