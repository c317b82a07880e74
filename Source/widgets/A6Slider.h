#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's knobs and linear sliders: a press that does not move leaves the value exactly
    as it was.

    JUCE treats a press as the first step of a drag. A knob turns its value into a proportion of
    its length and back, which moves a skewed value by a rounding error, and a linear slider
    jumps to the pointer. Every such change runs the slider's handlers, and those send to the A6.
    Here a press on a knob, or on a linear slider's thumb, takes hold of the value as it stands
    and a drag moves it from there, one pixel of the track per pixel of the mouse; a press on a
    linear slider's track away from the thumb still jumps there. A drag step that comes back to
    where the press started leaves the value as it was too. */
class A6Slider : public juce::Slider
{
public:
    using juce::Slider::Slider;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    /** Steps of the wheel and the keys are the user's own (see UserInputScope). */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;

    /** True when a press at this point (in the slider's coordinates) lands on the thumb of a
        single-value linear slider. */
    bool isOnLinearThumb (juce::Point<float> position);

protected:
    double snapValue (double attemptedValue, DragMode) override;

private:
    void releaseThumb();

    bool pressHeld = false;
    double valueAtPress = 0.0;

    // While a press holds a linear slider's thumb the slider drags relatively, as a knob does;
    // what it did before comes back with the release.
    bool thumbHeld = false;
    bool snappedToMouseBefore = true;
    int dragSensitivityBefore = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6Slider)
};
