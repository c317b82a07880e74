#include <gtest/gtest.h>

#include "widgets/CoveringImageCache.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
/** A texture with detail in every pixel: resampling errors show as large differences. */
juce::Image makeTexture (int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, true);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour (static_cast<juce::uint8> (x * 7 + y * 3), static_cast<juce::uint8> ((x ^ y) * 5),
                                                  static_cast<juce::uint8> (y * 11)));

    return image;
}

/** The largest difference of any channel of any pixel. */
int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y);
            const auto q = b.getPixelAt (x, y);

            for (const auto d : { p.getRed() - q.getRed(), p.getGreen() - q.getGreen(), p.getBlue() - q.getBlue(),
                                  p.getAlpha() - q.getAlpha() })
                largest = juce::jmax (largest, std::abs (d));
        }

    return largest;
}

juce::Image canvas()
{
    juce::Image image (juce::Image::ARGB, 160, 120, true);
    image.clear (image.getBounds(), juce::Colour (0xff102030));
    return image;
}

/** What the panels drew before: the texture resampled on every paint, clipped to the area. */
juce::Image drawnDirectly (const juce::Image& texture, juce::Rectangle<float> target, juce::Rectangle<int> area)
{
    auto image = canvas();
    juce::Graphics g (image);
    g.reduceClipRegion (area);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (texture, target);
    return image;
}
} // namespace

TEST (CoveringImageCache, DrawsWhatTheDirectDrawDrewAndFollowsEveryChangeOfGeometry)
{
    const auto texture = makeTexture (90, 70);
    CoveringImageCache cache;

    struct Case
    {
        juce::Rectangle<float> target;
        juce::Rectangle<int> area;
    };

    // Whole and half-pixel places, a texture scaled up, areas that move and that change size.
    const Case cases[] {
        { { -10.0f, -5.5f, 90.0f, 70.0f }, { 0, 0, 60, 50 } },
        { { 10.5f, 20.0f, 90.0f, 70.0f }, { 20, 30, 60, 50 } },
        { { 0.0f, 0.0f, 135.0f, 105.0f }, { 5, 5, 120, 100 } },
        { { 30.0f, 25.5f, 90.0f, 70.0f }, { 40, 40, 70, 40 } },
    };

    for (const auto& c : cases)
    {
        auto image = canvas();
        {
            juce::Graphics g (image);
            cache.draw (g, texture, c.target, c.area);
        }
        EXPECT_LE (largestDifference (image, drawnDirectly (texture, c.target, c.area)), 1) << c.target.toString();
    }

    EXPECT_EQ (cache.getRenderCount(), 4);

    // A repaint of a geometry seen before resamples nothing, also when its area moved.
    auto image = canvas();
    juce::Graphics g (image);
    cache.draw (g, texture, cases[0].target, cases[0].area);
    cache.draw (g, texture, cases[0].target + juce::Point<float> (3.0f, 4.0f), cases[0].area + juce::Point<int> (3, 4));
    EXPECT_EQ (cache.getRenderCount(), 4);

    // Another image in the same place is drawn as itself, not as the copy of the first.
    juce::Image flat (juce::Image::RGB, 90, 70, true);
    flat.clear (flat.getBounds(), juce::Colours::orange);
    auto replaced = canvas();
    {
        juce::Graphics g2 (replaced);
        cache.draw (g2, flat, cases[0].target, cases[0].area);
    }
    EXPECT_EQ (replaced.getPixelAt (30, 25), juce::Colours::orange);
}

TEST (CoveringImageCache, ScaledContextsGetACopyAtTheirOwnPixelScale)
{
    // A smooth texture: nearest-neighbour placement of the copy may shift it by under a pixel.
    juce::Image texture (juce::Image::RGB, 80, 60, true);

    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            texture.setPixelAt (x, y, juce::Colour (static_cast<juce::uint8> (x * 3), static_cast<juce::uint8> (y * 4), 90));

    const juce::Rectangle<float> target { 0.0f, -4.5f, 80.0f, 60.0f };
    const juce::Rectangle<int> area { 0, 0, 70, 50 };

    auto cached = canvas();
    {
        juce::Graphics g (cached);
        g.addTransform (juce::AffineTransform::scale (1.5f));
        CoveringImageCache cache;
        cache.draw (g, texture, target, area);
    }

    auto direct = canvas();
    {
        juce::Graphics g (direct);
        g.addTransform (juce::AffineTransform::scale (1.5f));
        g.reduceClipRegion (area);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (texture, target);
    }

    // Inside the area, away from its edge; outside it, the canvas stays untouched.
    const auto inner = canvas().getBounds().getIntersection ({ 2, 2, 100, 70 });
    EXPECT_LE (largestDifference (cached.getClippedImage (inner), direct.getClippedImage (inner)), 6);
    EXPECT_EQ (cached.getPixelAt (150, 110), juce::Colour (0xff102030));
}

namespace
{
/** A picture with what makes caching go wrong: soft edges over what lies below, a gradient, a
    rounded clip and a fractional place. */
void paintSample (juce::Graphics& g, juce::Colour fill)
{
    g.setGradientFill (juce::ColourGradient (fill, 0.0f, 0.0f, fill.darker (0.6f), 0.0f, 30.0f, false));
    g.fillRoundedRectangle ({ 0.5f, 0.25f, 44.0f, 29.5f }, 5.0f);
    g.setColour (juce::Colours::white.withAlpha (0.3f));
    g.fillRect (juce::Rectangle<float> (2.0f, 9.7f, 40.0f, 0.55f));
    g.drawRoundedRectangle ({ 1.0f, 1.0f, 43.0f, 28.0f }, 4.0f, 0.75f);
}
} // namespace

TEST (PaintedImageCache, BlitsWhatTheRoutineDrawsAndRedrawsOnlyForANewKey)
{
    PaintedImageCache cache (2);
    const juce::Rectangle<int> area { 17, 9, 46, 31 };

    const auto draw = [&] (juce::Colour fill, bool cached, juce::Rectangle<int> where)
    {
        auto image = canvas();
        juce::Graphics g (image);
        PaintedImageCache::Key key;
        key.add (fill);

        if (cached)
        {
            cache.draw (g, where, key, false, true, [fill] (juce::Graphics& picture) { paintSample (picture, fill); });
        }
        else
        {
            g.setOrigin (where.getPosition());
            paintSample (g, fill);
        }

        return image;
    };

    // Soft edges composited once from the picture match those drawn onto the canvas itself.
    EXPECT_LE (largestDifference (draw (juce::Colours::teal, true, area), draw (juce::Colours::teal, false, area)), 1);
    EXPECT_LE (largestDifference (draw (juce::Colours::teal, true, area + juce::Point<int> (30, 40)),
                                  draw (juce::Colours::teal, false, area + juce::Point<int> (30, 40))), 1);
    EXPECT_EQ (cache.getRenderCount(), 1);

    // A new key draws again and is not mistaken for the old picture; the old one is kept.
    EXPECT_LE (largestDifference (draw (juce::Colours::orange, true, area), draw (juce::Colours::orange, false, area)), 1);
    draw (juce::Colours::teal, true, area);
    EXPECT_EQ (cache.getRenderCount(), 2);
}

TEST (PaintedImageCache, ExactOnlyPicturesPaintDirectlyInScaledContexts)
{
    PaintedImageCache exact, any;
    PaintedImageCache::Key key;
    key.add (std::int64_t { 1 });
    int painted = 0;
    const auto routine = [&painted] (juce::Graphics& g) { ++painted; paintSample (g, juce::Colours::teal); };

    juce::Image image (juce::Image::ARGB, 200, 200, true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (1.5f));

    exact.draw (g, { 3, 4, 46, 31 }, key, false, true, routine);
    exact.draw (g, { 3, 4, 46, 31 }, key, false, true, routine);
    EXPECT_EQ (exact.getRenderCount(), 0);
    EXPECT_EQ (painted, 2);

    // Pictures that may move by under a device pixel are kept at the context's own scale.
    any.draw (g, { 3, 4, 46, 31 }, key, true, false, routine);
    any.draw (g, { 3, 4, 46, 31 }, key, true, false, routine);
    EXPECT_EQ (any.getRenderCount(), 1);
    EXPECT_EQ (painted, 3);
}

TEST (PaintedImageCache, APictureIsShownOnlyAtThePixelScaleItWasDrawnFor)
{
    // A window made smaller, then as large as before: the same key at three scales. Places on
    // whole device pixels at each scale, so that the picture must match the routine exactly.
    PaintedImageCache cache (4);
    PaintedImageCache::Key key;
    key.add (std::int64_t { 7 });
    const juce::Rectangle<int> area { 8, 6, 46, 31 };

    const auto draw = [&] (float scale, bool cached)
    {
        auto image = canvas();
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));

        if (cached)
        {
            cache.draw (g, area, key, false, false, [] (juce::Graphics& picture) { paintSample (picture, juce::Colours::teal); });
        }
        else
        {
            g.setOrigin (area.getPosition());
            paintSample (g, juce::Colours::teal);
        }

        return image;
    };

    for (const auto scale : { 1.0f, 0.5f, 1.0f, 2.0f, 0.5f })
    {
        SCOPED_TRACE (scale);
        EXPECT_LE (largestDifference (draw (scale, true), draw (scale, false)), 1);
    }

    // One picture per scale, each kept for the next time its scale is shown.
    EXPECT_EQ (cache.getRenderCount(), 3);
}

TEST (PaintedImageCache, KeysThatDifferOnlyInTextKeepTheirOwnPicturesAndTheOldestGoesFirst)
{
    PaintedImageCache cache (2);
    juce::Image image (juce::Image::ARGB, 40, 20, true);
    juce::Graphics g (image);

    const auto drawKeyed = [&] (const juce::String& text)
    {
        PaintedImageCache::Key key;
        key.add (text).add (juce::Colours::white);
        cache.draw (g, { 0, 0, 40, 20 }, key, false, true, [] (juce::Graphics& picture) { picture.fillAll (juce::Colours::red); });
    };

    drawKeyed ("CUTOFF");
    drawKeyed ("CUTOFF");
    drawKeyed ("RESONANCE");
    EXPECT_EQ (cache.getRenderCount(), 2);

    // Full: the least recently used picture ("CUTOFF", as "RESONANCE" came later) makes room.
    drawKeyed ("DRIVE");
    drawKeyed ("RESONANCE");
    EXPECT_EQ (cache.getRenderCount(), 3);
    drawKeyed ("CUTOFF");
    EXPECT_EQ (cache.getRenderCount(), 4);
}

TEST (LookDrawingFittedText, DrawsWhatDrawFittedTextDrawsAndFollowsTextColourFontAndSize)
{
    struct Case
    {
        juce::String text;
        juce::Colour colour;
        float fontHeight;
        juce::Rectangle<int> area;
    };

    // The same place each time: a kept picture must never stand in for a changed text, colour,
    // font or area. The last area is too small for its line, which then reaches outside it.
    const Case cases[] {
        { "CUTOFF", juce::Colours::white, 14.0f, { 10, 8, 90, 20 } },
        { "CUTOFF", juce::Colours::orange, 14.0f, { 10, 8, 90, 20 } },
        { "RESONANCE", juce::Colours::orange, 14.0f, { 10, 8, 90, 20 } },
        { "RESONANCE", juce::Colours::orange, 18.0f, { 10, 8, 90, 20 } },
        { "RESONANCE", juce::Colours::orange, 18.0f, { 10, 8, 60, 20 } },
        { "ENV 1 TO CUTOFF", juce::Colours::white.withAlpha (0.5f), 16.0f, { 10, 8, 110, 9 } },
    };

    for (const auto& c : cases)
    {
        const auto font = LookDrawing::makeFont (c.fontHeight, true);

        juce::Image cached (juce::Image::RGB, 140, 40, true);
        juce::Image direct (juce::Image::RGB, 140, 40, true);
        cached.clear (cached.getBounds(), juce::Colour (0xff303438));
        direct.clear (direct.getBounds(), juce::Colour (0xff303438));

        {
            juce::Graphics g (cached);
            g.setColour (juce::Colours::black.withAlpha (0.3f)); // what the caller drew last must not fade it
            LookDrawing::drawFittedText (g, c.text, font, c.colour, c.area, juce::Justification::centred, 1, 0.7f);
        }
        {
            juce::Graphics g (direct);
            g.setColour (c.colour);
            g.setFont (font);
            g.drawFittedText (c.text, c.area, juce::Justification::centred, 1, 0.7f);
        }

        SCOPED_TRACE (c.text + " " + juce::String (c.fontHeight) + " " + c.area.toString());
        EXPECT_LE (largestDifference (cached, direct), 1);
    }
}
