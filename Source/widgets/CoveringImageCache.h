#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

/** Draws an image that holds device pixels (made at the given pixel scale) with its top left
    at a point of the context's own coordinates: a plain blit at scale 1, nearest-neighbour
    sampling otherwise, so that the pixels are not smoothed a second time. */
void drawDevicePixelImage (juce::Graphics& g, const juce::Image& image, float scale, juce::Point<int> topLeft);

/** Draws an image stretched to a target rectangle and seen through an area, from a copy that
    is resampled once per geometry. Resampling a large background texture with high quality
    costs tens of milliseconds on every paint; the copy is blitted in a fraction of that. A
    copy is made again when the image, the area's size, the target's place in the area or the
    context's pixel scale changes; a few geometries are kept, so that panels of different
    sizes share one cache. */
class CoveringImageCache
{
public:
    explicit CoveringImageCache (size_t geometriesKept = 8) : maximumEntries (juce::jmax<size_t> (1, geometriesKept)) {}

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

    const size_t maximumEntries;
    std::vector<Entry> entries; ///< the most recently used last
    int renderCount = 0;
};

/** Keeps what a paint routine drew, as device pixels, and blits it again while the routine's
    inputs (the key) stay the same. Gradients, clipped textures and many thin lines cost
    milliseconds per paint; the blit costs a fraction of that. A few keys are kept, the most
    recently used last, so that panels of several sizes and colours share one cache. */
class PaintedImageCache
{
public:
    /** The inputs that decide what the routine draws. Anything that changes the picture must
        be added, or the old picture is shown. */
    class Key
    {
    public:
        Key& add (std::int64_t value) { values.push_back (value); return *this; }
        Key& add (float value);
        Key& add (juce::Colour colour) { return add (static_cast<std::int64_t> (colour.getARGB())); }
        Key& add (juce::Rectangle<int> area);
        Key& add (juce::Rectangle<float> area);
        /** Texts are compared whole, not by their hash alone. */
        Key& add (const juce::String& text);
        Key& add (const juce::Font& font);
        bool operator== (const Key& other) const noexcept { return values == other.values && texts == other.texts; }
        size_t hash() const noexcept;

    private:
        std::vector<std::int64_t> values;
        juce::StringArray texts;
    };

    explicit PaintedImageCache (size_t entriesKept = 1) : maximumEntries (juce::jmax<size_t> (1, entriesKept)) {}

    /** Draws what paint (g) draws inside area, where paint draws with the area's top left as
        its origin. opaque: the routine covers every pixel of the area. exactOnly: at a pixel
        scale other than 1 the routine paints directly instead, for small pictures whose place
        between device pixels matters. A picture that is not opaque keeps only the part that
        holds drawn pixels, so that text on a wide label blends only the pixels it covers. */
    void draw (juce::Graphics& g, juce::Rectangle<int> area, const Key& key, bool opaque, bool exactOnly,
               const std::function<void (juce::Graphics&)>& paint);

    /** Pictures made so far (a repeated paint with the same key makes none). */
    int getRenderCount() const noexcept { return renderCount; }

    /** Part of a picture and its place within the area, in device pixels. */
    struct Piece
    {
        juce::Image image;
        juce::Point<int> offset;
    };

private:

    struct Entry
    {
        Key key;
        size_t hash = 0;
        /** Drawn in order: the picture whole, or its opaque middle as RGB (copied, not
            blended) and the four bands around it. None where nothing was drawn. */
        std::vector<Piece> pieces;
    };

    using Entries = std::list<Entry>;

    const Entry& entryFor (juce::Rectangle<int> area, const Key& key, bool opaque, float scale,
                           const std::function<void (juce::Graphics&)>& paint);

    const size_t maximumEntries;
    Entries entries; ///< the most recently used last
    std::unordered_multimap<size_t, Entries::iterator> index;
    int renderCount = 0;
};
