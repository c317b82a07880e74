#include "widgets/LookDrawingHelpers.h"

#include "widgets/CoveringImageCache.h"

#include <cmath>
#include <map>

namespace LookDrawing
{
namespace
{
/** Every embedded picture decoded so far, by the address of its data. JUCE's image cache lets
    go of an image a few seconds after no one else holds it, and the next editor built after
    that would decode it again; these stay until JUCE shuts down. */
class DecodedPngs final : private juce::DeletedAtShutdown
{
public:
    ~DecodedPngs() override { clearSingletonInstance(); }

    juce::Image get (const void* data, size_t size)
    {
        const juce::ScopedLock lock (decodedLock);
        auto& image = decoded[data];

        if (! image.isValid())
            image = juce::ImageFileFormat::loadFrom (data, size);

        return image;
    }

    JUCE_DECLARE_SINGLETON (DecodedPngs, false)

private:
    juce::CriticalSection decodedLock;
    std::map<const void*, juce::Image> decoded;
};

JUCE_IMPLEMENT_SINGLETON (DecodedPngs)
} // namespace

juce::Image decodePng (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};

    return DecodedPngs::getInstance()->get (data, size);
}

bool isEnabledWithParents (const juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (! c->isEnabled())
            return false;

    return true;
}

bool readBoolProperty (const juce::Component& component, const juce::Identifier& key, bool defaultValue)
{
    if (const auto* value = component.getProperties().getVarPointer (key))
        return static_cast<bool> (*value);

    return defaultValue;
}

juce::Font makeFont (float height, bool bold)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}

void drawFittedText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                     juce::Rectangle<int> area, juce::Justification justification, int maximumLines,
                     float minimumHorizontalScale)
{
    if (text.isEmpty() || area.isEmpty() || colour.isTransparent())
        return;

    // Fitted text may reach outside its area (a line taller than the area, glyph edges): the
    // picture has room for that around the area.
    const auto margin = static_cast<int> (std::ceil (font.getHeight())) + 2;
    const auto picture = area.expanded (margin);

    PaintedImageCache::Key key;
    key.add (text).add (font).add (colour).add (area.withZeroOrigin())
       .add (static_cast<std::int64_t> (justification.getFlags())).add (static_cast<std::int64_t> (maximumLines))
       .add (minimumHorizontalScale);

    static PaintedImageCache pictures (1024);
    pictures.draw (g, picture, key, false, true, [&] (juce::Graphics& p)
    {
        p.setColour (colour);
        p.setFont (font);
        p.drawFittedText (text, area.withPosition (margin, margin), justification, maximumLines, minimumHorizontalScale);
    });
}
} // namespace LookDrawing
