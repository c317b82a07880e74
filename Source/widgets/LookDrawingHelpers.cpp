#include "widgets/LookDrawingHelpers.h"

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
} // namespace LookDrawing
