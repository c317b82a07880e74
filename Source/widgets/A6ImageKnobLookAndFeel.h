#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/CoveringImageCache.h"

/** Draws rotary sliders as the A6's knob photograph turned to the value: the white knob
    normally, the red one while the slider's property "a6CustomRangeActive" is set. */
class A6ImageKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Decodes both knob images; the red one is optional (null data leaves it empty). */
    A6ImageKnobLookAndFeel (const void* whitePngData, size_t whitePngSize,
                            const void* redPngData = nullptr, size_t redPngSize = 0);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    /** The square the knob is drawn into, for a slider area of this size. */
    static juce::Rectangle<float> knobSquare (const juce::Component& slider, int x, int y, int width, int height);

    const juce::Image& getWhiteImage() const noexcept { return whiteImage; }
    const juce::Image& getRedImage() const noexcept { return redImage; }

private:
    juce::Image whiteImage, redImage;

    /** Turned knobs by image, size, place between pixels and angle: a page repaint draws
        dozens of knobs, most of them at angles drawn before. */
    PaintedImageCache turnedKnobs { 256 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ImageKnobLookAndFeel)
};
