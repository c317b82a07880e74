/*
 * Paints a linear slider as a rounded slot with a fader cap picture laid across it, and reports
 * where that cap lies. Painting goes through a picture cache to drawSliderDirectly, which asks
 * capArea for the cap's rectangle; getCapBounds asks the same function, so the reported place and
 * the drawn one follow one calculation. Both callers must therefore pass the same slot, crosswise
 * size and visual size, including the default of 48.
 */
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
    // The key has to cover whatever the lambda reads from the slider: its width and height come in
    // through the local bounds. The cap picture is left out because it is set only in the
    // constructor. Sliders with equal keys share one picture.
    key.add (slider.getLocalBounds()).add (juce::Rectangle<int> (x, y, width, height)).add (sliderPos)
       .add (static_cast<std::int64_t> (style)).add (visualSize);

    pictures.draw (g, slider.getLocalBounds(), key, false, false, [&] (juce::Graphics& picture)
    {
        drawSliderDirectly (picture, x, y, width, height, sliderPos, style == juce::Slider::LinearVertical,
                            static_cast<float> (style == juce::Slider::LinearVertical ? slider.getWidth() : slider.getHeight()),
                            visualSize);
    });
}

juce::Rectangle<float> A6ImageSliderLookAndFeel::getCapBounds (juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();

    // Other styles report no cap, although drawLinearSlider draws each style except LinearVertical
    // as a horizontal one.
    if (style != juce::Slider::LinearHorizontal && style != juce::Slider::LinearVertical)
        return {};

    const auto vertical = style == juce::Slider::LinearVertical;
    return capArea (getSliderLayout (slider).sliderBounds.toFloat(), slider.getPositionOfValue (slider.getValue()), vertical,
                    static_cast<float> (vertical ? slider.getWidth() : slider.getHeight()),
                    getPositiveFloatProperty (slider, PropertyKeys::layoutEditorVisualSize, 48.0f));
}

juce::Rectangle<float> A6ImageSliderLookAndFeel::capArea (juce::Rectangle<float> slot, float sliderPos, bool vertical,
                                                          float across, float visualSize) const
{
    // Leaving here also keeps the division by the picture's height below away from zero. The empty
    // rectangle makes drawSliderDirectly stop after the slot.
    if (! capImage.isValid())
        return {};

    // Length runs across the slot and thickness along it, in the picture's proportions: a picture
    // 20 wide and 40 high with length 48 gives a thickness of 24.
    const auto length = juce::jmin (across, visualSize);
    const auto thickness = static_cast<float> (capImage.getWidth()) * length / static_cast<float> (capImage.getHeight());
    const auto start = vertical ? slot.getY() : slot.getX();
    const auto end = vertical ? slot.getBottom() : slot.getRight();
    // The centre stays half a thickness inside the slot. For a slot from 10 to 110 and a thickness
    // of 24 it is held between 22 and 98, so a position of 10 puts it at 22. In a slot from 10 to
    // 30 the upper limit would be 18, below the lower one; the inner jmax raises it to 22, since
    // jlimit needs ordered limits.
    const auto centre = juce::jlimit (start + thickness / 2.0f, juce::jmax (start + thickness / 2.0f, end - thickness / 2.0f), sliderPos);

    return vertical ? juce::Rectangle<float> (slot.getCentreX() - length / 2.0f, centre - thickness / 2.0f, length, thickness)
                    : juce::Rectangle<float> (centre - thickness / 2.0f, slot.getCentreY() - length / 2.0f, thickness, length);
}

void A6ImageSliderLookAndFeel::drawSliderDirectly (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                   bool vertical, float across, float visualSize) const
{
    const juce::Rectangle<float> area (static_cast<float> (x), static_cast<float> (y), static_cast<float> (width), static_cast<float> (height));
    const auto cx = area.getCentreX();
    const auto cy = area.getCentreY();

    const auto slot = vertical ? juce::Rectangle<float> (cx - 4.0f, area.getY(), 8.0f, area.getHeight())
                               : juce::Rectangle<float> (area.getX(), cy - 4.0f, area.getWidth(), 8.0f);
    g.setColour (juce::Colour (0xff212528));
    g.fillRoundedRectangle (slot, 4.0f);
    g.setColour (juce::Colour (0xff4b5155));
    g.drawRoundedRectangle (slot, 4.0f, 1.0f);

    const auto cap = capArea (area, sliderPos, vertical, across, visualSize);

    if (cap.isEmpty())
        return;

    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (vertical)
    {
        // The cap image stands upright; turned a quarter about its centre, it lies across the slot.
        const auto centre = cap.getCentre();
        g.addTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, centre.x, centre.y));
        // Width and height are swapped because the turn swaps them back: a cap area 48 wide and 24
        // high is drawn 24 wide and 48 high, then lands exactly on the area. Drawing into the cap
        // area itself would distort the picture.
        g.drawImage (capImage, cap.withSizeKeepingCentre (cap.getHeight(), cap.getWidth()), juce::RectanglePlacement::stretchToFit);
    }
    else
    {
        g.drawImage (capImage, cap, juce::RectanglePlacement::stretchToFit);
    }
}
