#include "widgets/LookDrawingHelpers.h"

#include "widgets/CoveringImageCache.h"

#include <cmath>

namespace LookDrawing
{
juce::Image decodePng (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};

    return juce::ImageCache::getFromMemory (data, static_cast<int> (size));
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
