#include "widgets/CoveringImageCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void drawDevicePixelImage (juce::Graphics& g, const juce::Image& image, float scale, juce::Point<int> topLeft)
{
    if (scale == 1.0f)
    {
        g.drawImageAt (image, topLeft.x, topLeft.y);
        return;
    }

    // The image already holds the device's pixels: nearest-neighbour sampling puts each one
    // back where it belongs (within the context's sub-pixel offset) without smoothing twice.
    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale)
                                       .translated (static_cast<float> (topLeft.x), static_cast<float> (topLeft.y)));
}

void CoveringImageCache::draw (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target, juce::Rectangle<int> area)
{
    if (! image.isValid() || area.isEmpty() || target.isEmpty())
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! (scale > 0.0f) || ! std::isfinite (scale))
        return;

    const auto& entry = entryFor (image, target - area.getPosition().toFloat(), { area.getWidth(), area.getHeight() }, scale);

    drawDevicePixelImage (g, entry.rendered, scale, area.getPosition());
}

const CoveringImageCache::Entry& CoveringImageCache::entryFor (const juce::Image& image, juce::Rectangle<float> targetInArea,
                                                               juce::Point<int> areaSize, float scale)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
    {
        if (it->source == image && it->targetInArea == targetInArea && it->areaSize == areaSize && it->scale == scale)
        {
            // Most recently used last, so that the oldest goes first when the cache is full.
            std::rotate (it, it + 1, entries.end());
            return entries.back();
        }
    }

    if (entries.size() >= maximumEntries)
        entries.erase (entries.begin());

    const auto width = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (areaSize.x) * scale)));
    const auto height = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (areaSize.y) * scale)));

    Entry entry;
    entry.source = image;
    entry.targetInArea = targetInArea;
    entry.areaSize = areaSize;
    entry.scale = scale;
    entry.rendered = juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    {
        juce::Graphics g (entry.rendered);

        if (scale != 1.0f)
            g.addTransform (juce::AffineTransform::scale (scale));

        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (image, targetInArea);
    }

    ++renderCount;
    entries.push_back (std::move (entry));
    return entries.back();
}

//==============================================================================================
PaintedImageCache::Key& PaintedImageCache::Key::add (float value)
{
    std::int32_t bits = 0;
    static_assert (sizeof (bits) == sizeof (value));
    std::memcpy (&bits, &value, sizeof (bits));
    return add (static_cast<std::int64_t> (bits));
}

PaintedImageCache::Key& PaintedImageCache::Key::add (juce::Rectangle<int> area)
{
    return add (static_cast<std::int64_t> (area.getX())).add (static_cast<std::int64_t> (area.getY()))
          .add (static_cast<std::int64_t> (area.getWidth())).add (static_cast<std::int64_t> (area.getHeight()));
}

PaintedImageCache::Key& PaintedImageCache::Key::add (juce::Rectangle<float> area)
{
    return add (area.getX()).add (area.getY()).add (area.getWidth()).add (area.getHeight());
}

void PaintedImageCache::draw (juce::Graphics& g, juce::Rectangle<int> area, const Key& key, bool opaque, bool exactOnly,
                              const std::function<void (juce::Graphics&)>& paint)
{
    if (area.isEmpty())
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! (scale > 0.0f) || ! std::isfinite (scale) || (exactOnly && scale != 1.0f))
    {
        const juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (area.getPosition());
        paint (g);
        return;
    }

    auto found = std::find_if (entries.begin(), entries.end(), [&key] (const Entry& entry) { return entry.key == key; });

    if (found != entries.end())
    {
        std::rotate (found, found + 1, entries.end());
    }
    else
    {
        if (entries.size() >= maximumEntries)
            entries.erase (entries.begin());

        const auto width = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (area.getWidth()) * scale)));
        const auto height = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (area.getHeight()) * scale)));

        Entry entry { key, juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, width, height, true, juce::SoftwareImageType()) };

        {
            juce::Graphics picture (entry.rendered);

            if (scale != 1.0f)
                picture.addTransform (juce::AffineTransform::scale (scale));

            paint (picture);
        }

        ++renderCount;
        entries.push_back (std::move (entry));
    }

    drawDevicePixelImage (g, entries.back().rendered, scale, area.getPosition());
}
