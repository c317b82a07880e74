/*
 * Paints a rotary slider by turning a knob picture to the slider's position. The pictures are
 * decoded once, in the constructor; each paint fits a square into the slider's area, picks the red
 * or white picture, computes the angle and draws through a cache of turned pictures. Sliders that
 * use the same look object share that cache.
 */
#include "widgets/A6ImageKnobLookAndFeel.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

#include <cmath>

A6ImageKnobLookAndFeel::A6ImageKnobLookAndFeel (const void* whitePngData, size_t whitePngSize,
                                                const void* redPngData, size_t redPngSize)
    : whiteImage (LookDrawing::decodePng (whitePngData, whitePngSize)),
      redImage (LookDrawing::decodePng (redPngData, redPngSize))
{
}

// The square is centred with a one-pixel margin: an area 50 wide and 40 high at 0, 0 leaves 48 and
// 38, so the knob is 38 across and sits at 6, 1. An area of two pixels or less gives size 0, not a
// negative one.
juce::Rectangle<float> A6ImageKnobLookAndFeel::knobSquare (const juce::Component& slider, int x, int y, int width, int height)
{
    const auto a = static_cast<float> (juce::jmax (0, width - 2));
    const auto b = static_cast<float> (juce::jmax (0, height - 2));
    const auto m = juce::jmin (a, b);

    // The layout editor may shrink a knob, never grow it past its space.
    const auto d = juce::jmin (getPositiveFloatProperty (slider, PropertyKeys::layoutEditorVisualSize, m), m);

    return { static_cast<float> (x) + 1.0f + (a - d) / 2.0f, static_cast<float> (y) + 1.0f + (b - d) / 2.0f, d, d };
}

void A6ImageKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                               float sliderPosProportional, float rotaryStartAngle,
                                               float rotaryEndAngle, juce::Slider& slider)
{
    const auto square = knobSquare (slider, x, y, width, height);

    const auto customRange = LookDrawing::readBoolProperty (slider, PropertyKeys::a6CustomRangeActive, false);
    const auto& image = (customRange && redImage.isValid()) ? redImage : whiteImage;

    if (! image.isValid())
    {
        g.setColour (juce::Colour (0xff222222));
        g.fillEllipse (square);
        return;
    }

    auto position = sliderPosProportional;

    // NaN and both infinities go to the start angle; finite values above 1 stop at the end angle.
    if (! std::isfinite (position) || position < 0.0f)
        position = 0.0f;
    else
        position = juce::jmin (1.0f, position);

    const auto angle = rotaryStartAngle + position * (rotaryEndAngle - rotaryStartAngle);

    // The picture holds the whole turned square and a pixel around it, where its soft edge
    // may reach; the slider's own bounds clip it as they clipped the direct drawing.
    const auto turn = juce::AffineTransform::rotation (angle, square.getCentreX(), square.getCentreY());
    const auto whole = square.transformedBy (turn).expanded (1.0f).getSmallestIntegerContainer();
    const auto inPicture = square - whole.getPosition().toFloat();

    PaintedImageCache::Key key;
    // The pixel address separates the red picture from the white one, and the square carries the
    // size and the fraction of a pixel. Anything else the lambda comes to depend on must join the
    // key.
    key.add (static_cast<std::int64_t> (reinterpret_cast<std::intptr_t> (image.getPixelData()))).add (inPicture).add (angle);

    turnedKnobs.draw (g, whole, key, false, false, [&image, inPicture, angle] (juce::Graphics& picture)
    {
        picture.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        picture.addTransform (juce::AffineTransform::rotation (angle, inPicture.getCentreX(), inPicture.getCentreY()));
        picture.drawImage (image, inPicture, juce::RectanglePlacement::stretchToFit);
    });
}
