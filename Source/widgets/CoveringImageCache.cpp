#include "widgets/CoveringImageCache.h"

#include <algorithm>
#include <cmath>

void CoveringImageCache::draw (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target, juce::Rectangle<int> area)
{
    if (! image.isValid() || area.isEmpty() || target.isEmpty())
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! (scale > 0.0f) || ! std::isfinite (scale))
        return;

    const auto& entry = entryFor (image, target - area.getPosition().toFloat(), { area.getWidth(), area.getHeight() }, scale);

    if (scale == 1.0f)
    {
        g.drawImageAt (entry.rendered, area.getX(), area.getY());
        return;
    }

    // The copy already holds the device's pixels: nearest-neighbour sampling puts each one
    // back where it belongs (within the context's sub-pixel offset) without smoothing twice.
    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (entry.rendered, juce::AffineTransform::scale (1.0f / scale)
                                                .translated (static_cast<float> (area.getX()), static_cast<float> (area.getY())));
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
