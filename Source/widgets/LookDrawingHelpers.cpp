#include "widgets/LookDrawingHelpers.h"

#include <cmath>

namespace LookDrawing
{
namespace
{
juce::uint8 truncatedChannel (double value)
{
    return static_cast<juce::uint8> (juce::jlimit (0, 255, static_cast<int> (value)));
}
} // namespace

juce::Colour brightenedBy (juce::Colour colour, float k)
{
    const auto divisor = 1.0 + static_cast<double> (k);
    auto channel = [divisor] (juce::uint8 c) { return truncatedChannel (255.0 - (255.0 - c) / divisor); };
    return juce::Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()),
                         colour.getAlpha());
}

juce::Colour darkenedBy (juce::Colour colour, float k)
{
    const auto divisor = 1.0 + static_cast<double> (k);
    auto channel = [divisor] (juce::uint8 c) { return truncatedChannel (c / divisor); };
    return juce::Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()),
                         colour.getAlpha());
}

juce::Colour withAlphaScaled (juce::Colour colour, float factor)
{
    const auto alpha = juce::jlimit (0, 255, static_cast<int> (std::lround (colour.getAlpha() * static_cast<double> (factor))));
    return colour.withAlpha (static_cast<juce::uint8> (alpha));
}

bool isEnabledWithParents (const juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (! c->isEnabled())
            return false;

    return true;
}

float readPositiveFloatProperty (const juce::Component& component, const juce::Identifier& key, float defaultValue)
{
    if (const auto* value = component.getProperties().getVarPointer (key))
    {
        const auto number = static_cast<float> (static_cast<double> (*value));

        if (number > 0.0f)
            return number;
    }

    return defaultValue;
}

int readIntProperty (const juce::Component& component, const juce::Identifier& key, int defaultValue)
{
    if (const auto* value = component.getProperties().getVarPointer (key))
        return static_cast<int> (*value);

    return defaultValue;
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
