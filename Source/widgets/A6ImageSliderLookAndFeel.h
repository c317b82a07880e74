#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/CoveringImageCache.h"

/** Draws linear sliders as a dark slot with the photograph of a fader cap. */
class A6ImageSliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Decodes the fader cap (a vertical cap image); null data leaves it empty. */
    A6ImageSliderLookAndFeel (const void* capPngData, size_t capPngSize);

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle, juce::Slider&) override;

    const juce::Image& getCapImage() const noexcept { return capImage; }

    /** Where the fader cap of a linear slider is drawn, in the slider's coordinates; empty
        without a cap image. A press there takes hold of the value. */
    juce::Rectangle<float> getCapBounds (juce::Slider&);

private:
    /** The drawn cap: it lies across the slot, centred on the value's place but never past
        the slot's ends. */
    juce::Rectangle<float> capArea (juce::Rectangle<float> slot, float sliderPos, bool vertical, float across, float visualSize) const;

    void drawSliderDirectly (juce::Graphics&, int x, int y, int width, int height, float sliderPos, bool vertical,
                             float across, float visualSize) const;

    juce::Image capImage;
    PaintedImageCache pictures { 256 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ImageSliderLookAndFeel)
};
