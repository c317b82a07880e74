#include "widgets/A6ImageSliderLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

A6ImageSliderLookAndFeel::A6ImageSliderLookAndFeel (const void* capPngData, size_t capPngSize)
    : capImage (LookDrawing::decodePng (capPngData, capPngSize))
{
}

void A6ImageSliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                 float sliderPos, float, float,
                                                 juce::Slider::SliderStyle style, juce::Slider& slider)
{
    // The slot and the resampled cap are drawn once per place of the cap and blitted from
    // then on; resampling the cap image cost more than the rest of the slider.
    const auto visualSize = getPositiveFloatProperty (slider, PropertyKeys::layoutEditorVisualSize, 48.0f);

    PaintedImageCache::Key key;
    key.add (slider.getLocalBounds()).add (juce::Rectangle<int> (x, y, width, height)).add (sliderPos)
       .add (static_cast<std::int64_t> (style)).add (visualSize);

    pictures.draw (g, slider.getLocalBounds(), key, false, false, [&] (juce::Graphics& picture)
    {
        drawSliderDirectly (picture, x, y, width, height, sliderPos, style == juce::Slider::LinearVertical,
                            static_cast<float> (style == juce::Slider::LinearVertical ? slider.getWidth() : slider.getHeight()),
                            visualSize);
    });
}

void A6ImageSliderLookAndFeel::drawSliderDirectly (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                   bool vertical, float across, float visualSize) const
{
    const auto fx = static_cast<float> (x);
    const auto fy = static_cast<float> (y);
    const auto fw = static_cast<float> (width);
    const auto fh = static_cast<float> (height);
    const auto cx = fx + fw / 2.0f;
    const auto cy = fy + fh / 2.0f;

    const auto slot = vertical ? juce::Rectangle<float> (cx - 4.0f, fy, 8.0f, fh)
                               : juce::Rectangle<float> (fx, cy - 4.0f, fw, 8.0f);
    g.setColour (juce::Colour (0xff212528));
    g.fillRoundedRectangle (slot, 4.0f);
    g.setColour (juce::Colour (0xff4b5155));
    g.drawRoundedRectangle (slot, 4.0f, 1.0f);

    if (! capImage.isValid())
        return;

    const auto length = juce::jmin (across, visualSize);
    const auto thickness = static_cast<float> (capImage.getWidth()) * length / static_cast<float> (capImage.getHeight());

    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (vertical)
    {
        // The cap image stands upright; turned a quarter, it lies across the slot.
        const auto centreY = juce::jlimit (fy + thickness / 2.0f, juce::jmax (fy + thickness / 2.0f, fy + fh - thickness / 2.0f), sliderPos);
        g.addTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, cx, centreY));
        g.drawImage (capImage, { cx - thickness / 2.0f, centreY - length / 2.0f, thickness, length },
                     juce::RectanglePlacement::stretchToFit);
    }
    else
    {
        const auto centreX = juce::jlimit (fx + thickness / 2.0f, juce::jmax (fx + thickness / 2.0f, fx + fw - thickness / 2.0f), sliderPos);
        g.drawImage (capImage, { centreX - thickness / 2.0f, cy - length / 2.0f, thickness, length },
                     juce::RectanglePlacement::stretchToFit);
    }
}
