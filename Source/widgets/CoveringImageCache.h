#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Draws an image stretched to a target rectangle and seen through an area, from a copy that
    is resampled once per geometry. Resampling a large background texture with high quality
    costs tens of milliseconds on every paint; the copy is blitted in a fraction of that. A
    copy is made again when the image, the area's size, the target's place in the area or the
    context's pixel scale changes; a few geometries are kept, so that panels of different
    sizes share one cache. */
class CoveringImageCache
{
public:
    /** Draws what g.drawImage (image, target) with high resampling quality would draw inside
        the area; nothing outside it. Nothing for an invalid image or an empty area. */
    void draw (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target, juce::Rectangle<int> area);

    /** Copies made so far (a repeated paint of the same geometry makes none). */
    int getRenderCount() const noexcept { return renderCount; }

private:
    struct Entry
    {
        juce::Image source;
        juce::Rectangle<float> targetInArea;
        juce::Point<int> areaSize;
        float scale = 1.0f;
        juce::Image rendered;
    };

    const Entry& entryFor (const juce::Image& image, juce::Rectangle<float> targetInArea, juce::Point<int> areaSize, float scale);

    static constexpr size_t maximumEntries = 8;
    std::vector<Entry> entries; ///< the most recently used last
    int renderCount = 0;
};
