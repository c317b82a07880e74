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

private:
    void drawSliderDirectly (juce::Graphics&, int x, int y, int width, int height, float sliderPos, bool vertical,
                             float across, float visualSize) const;

    juce::Image capImage;
    PaintedImageCache pictures { 256 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ImageSliderLookAndFeel)
};
