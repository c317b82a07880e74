#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Two periods of the square wave for a width and level, drawn like the A6's LCD; only the
    background, in the inactive colours, while the square wave is off. */
class A6SquareWaveDisplay : public juce::Component
{
public:
    A6SquareWaveDisplay() = default;

    /** Both clamped to 0..100 percent; repaints unless both moved by less than 0.001. */
    void setWidthAndLevel (double width, double level);
    /** Repaints when it changed. */
    void setSquareOn (bool on);

    bool isSquareOn() const noexcept { return squareOn; }
    double getPulseWidth() const noexcept { return width; }
    double getPulseLevel() const noexcept { return level; }

    /** The pulse outline for a display of that size. */
    static juce::Path pulsePath (int displayWidth, int displayHeight, double width, double level);

    void paint (juce::Graphics& g) override;

private:
    bool squareOn = false;
    double width = 50.0, level = 50.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6SquareWaveDisplay)
};
