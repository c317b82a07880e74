#include "tools/AssignableTargetId.h"

namespace
{
constexpr const char* interfacePrefix = "__interface:";
}

juce::String makeInterfaceTargetId (int nrpn)
{
    return juce::String (interfacePrefix) + juce::String (nrpn);
}

std::optional<int> parseInterfaceTargetId (const juce::String& id)
{
    if (! id.startsWith (interfacePrefix))
        return std::nullopt;

    const auto digits = id.substring (juce::String (interfacePrefix).length());
    if (digits.isEmpty() || digits.length() > 9 || ! digits.containsOnly ("0123456789"))
        return std::nullopt;

    return digits.getIntValue();
}
