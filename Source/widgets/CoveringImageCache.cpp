#include "widgets/CoveringImageCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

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

PaintedImageCache::Key& PaintedImageCache::Key::add (const juce::String& text)
{
    texts.add (text);
    return *this;
}

PaintedImageCache::Key& PaintedImageCache::Key::add (const juce::Font& font)
{
    add (font.getTypefaceName()).add (font.getTypefaceStyle());
    return add (font.getHeight()).add (font.getHorizontalScale()).add (font.getExtraKerningFactor())
          .add (static_cast<std::int64_t> (font.getStyleFlags()));
}

size_t PaintedImageCache::Key::hash() const noexcept
{
    size_t result = values.size();

    const auto mix = [&result] (size_t value) { result ^= value + 0x9e3779b97f4a7c15ull + (result << 6) + (result >> 2); };

    for (const auto value : values)
        mix (std::hash<std::int64_t>() (value));

    for (const auto& text : texts)
        mix (static_cast<size_t> (text.hashCode64()));

    return result;
}

namespace
{
/** The smallest area of an ARGB image holding a pixel that is not fully transparent. */
juce::Rectangle<int> drawnPixelBounds (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    int left = data.width, right = -1, top = data.height, bottom = -1;

    for (int y = 0; y < data.height; ++y)
    {
        const auto* pixel = reinterpret_cast<const juce::PixelARGB*> (data.getLinePointer (y));

        for (int x = 0; x < data.width; ++x, pixel = juce::addBytesToPointer (pixel, data.pixelStride))
        {
            if (pixel->getAlpha() == 0)
                continue;

            left = juce::jmin (left, x);
            right = juce::jmax (right, x);
            top = juce::jmin (top, y);
            bottom = juce::jmax (bottom, y);
        }
    }

    return right < left ? juce::Rectangle<int>() : juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
}

bool isOpaqueArea (const juce::Image::BitmapData& data, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y))->getAlpha() != 255)
                return false;

    return true;
}

/** The picture in pieces: where the middle of a panel is opaque, it is copied rather than
    blended, which costs a fraction of blending for large panels. */
std::vector<PaintedImageCache::Piece> splitAtOpaqueMiddle (const juce::Image& picture)
{
    const auto whole = picture.getBounds();
    juce::Rectangle<int> middle;

    {
        const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);

        // Rounded corners and soft edges leave a narrow band; text never has an opaque middle.
        for (int inset = 0; inset <= 12; ++inset)
        {
            const auto candidate = whole.reduced (inset);

            if (candidate.getWidth() * candidate.getHeight() * 2 < whole.getWidth() * whole.getHeight())
                break;

            if (isOpaqueArea (data, candidate))
            {
                middle = candidate;
                break;
            }

            // A middle with a transparent pixel near its centre will not become opaque.
            if (picture.getPixelAt (whole.getCentreX(), whole.getCentreY()).getAlpha() != 255)
                break;
        }
    }

    if (middle.isEmpty())
        return { { picture, {} } };

    std::vector<PaintedImageCache::Piece> pieces;
    pieces.push_back ({ picture.getClippedImage (middle).convertedToFormat (juce::Image::RGB), middle.getPosition() });

    const juce::Rectangle<int> bands[] {
        { 0, 0, whole.getWidth(), middle.getY() },
        { 0, middle.getBottom(), whole.getWidth(), whole.getBottom() - middle.getBottom() },
        { 0, middle.getY(), middle.getX(), middle.getHeight() },
        { middle.getRight(), middle.getY(), whole.getRight() - middle.getRight(), middle.getHeight() },
    };

    for (const auto& band : bands)
        if (! band.isEmpty())
            pieces.push_back ({ picture.getClippedImage (band).createCopy(), band.getPosition() });

    return pieces;
}
} // namespace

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

    // Device pixels drawn for one scale would be shown too large or too small at another: a
    // picture for any scale but 1 carries its scale in its key. Keys of one routine hold the
    // same number of values, so a key with the scale added never equals a key without it.
    auto scaledKey = scale == 1.0f ? std::optional<Key>() : std::optional<Key> (key);

    if (scaledKey.has_value())
        scaledKey->add (scale);

    const auto& pieces = entryFor (area, scaledKey.has_value() ? *scaledKey : key, opaque, scale, paint).pieces;

    if (pieces.empty())
        return;

    // An image is drawn at the context's current opacity: the colour the caller set last must
    // not fade the picture, which holds its own colours.
    const juce::Graphics::ScopedSaveState state (g);
    g.setOpacity (1.0f);

    for (const auto& piece : pieces)
        drawDevicePixelImage (g, piece.image, scale, area.getPosition() + piece.offset);
}

const PaintedImageCache::Entry& PaintedImageCache::entryFor (juce::Rectangle<int> area, const Key& key, bool opaque, float scale,
                                                             const std::function<void (juce::Graphics&)>& paint)
{
    const auto hash = key.hash();
    const auto [first, last] = index.equal_range (hash);

    for (auto it = first; it != last; ++it)
    {
        if (it->second->key == key)
        {
            // Most recently used last, so that the oldest goes first when the cache is full.
            entries.splice (entries.end(), entries, it->second);
            return entries.back();
        }
    }

    if (entries.size() >= maximumEntries)
    {
        const auto oldest = entries.begin();
        const auto [from, to] = index.equal_range (oldest->hash);

        for (auto it = from; it != to; ++it)
        {
            if (it->second == oldest)
            {
                index.erase (it);
                break;
            }
        }

        entries.erase (oldest);
    }

    const auto width = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (area.getWidth()) * scale)));
    const auto height = juce::jmax (1, static_cast<int> (std::ceil (static_cast<float> (area.getHeight()) * scale)));

    juce::Image rendered (opaque ? juce::Image::RGB : juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    {
        juce::Graphics picture (rendered);

        if (scale != 1.0f)
            picture.addTransform (juce::AffineTransform::scale (scale));

        paint (picture);
    }

    Entry entry { key, hash, {} };

    // Cropping and splitting move pieces by whole device pixels, which only whole context
    // pixels keep.
    if (! opaque && scale == 1.0f)
    {
        const auto drawn = drawnPixelBounds (rendered);

        if (! drawn.isEmpty())
            // Copies, not views: the pieces stand alone and the full picture is freed.
            for (auto& piece : splitAtOpaqueMiddle (rendered.getClippedImage (drawn).createCopy()))
                entry.pieces.push_back ({ piece.image, piece.offset + drawn.getPosition() });
    }
    else
    {
        entry.pieces.push_back ({ rendered, {} });
    }

    ++renderCount;
    entries.push_back (std::move (entry));
    index.emplace (hash, std::prev (entries.end()));
    return entries.back();
}
