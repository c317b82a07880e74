#include "editor/SharedHelpers.h"

#include <array>

namespace
{
constexpr std::array<const char*, 11> storageActionCaptions {
    "SAVE PROGRAM", "LOAD PROGRAM", "SAVE MIX", "LOAD MIX", "SAVE BANK", "LOAD BANK",
    "SAVE ENVIRONMENT", "LOAD ENVIRONMENT", "IMPORT SYSEX", "EXPORT SYSEX", "SET STORAGE"
};

constexpr std::array<int, 8> eighthsRawValues { 0, 600, 1200, 1800, 2400, 3000, 3600, 4095 };
} // namespace

juce::String storageActionCaption (unsigned int index)
{
    return index < storageActionCaptions.size() ? juce::String (storageActionCaptions[index]) : juce::String();
}

bool isStorageActionEnabled (unsigned int index) noexcept
{
    return index != 6 && index != 7;
}

juce::String makeVersionTitle()
{
    return juce::String ("Orvane v") + orvaneVersion;
}

int rawToEighths (int raw) noexcept
{
    const auto clamped = juce::jlimit (0, 4095, raw);
    const auto step = static_cast<int> (std::round (clamped * 7.0 / 4095.0));
    return juce::jlimit (0, 7, step);
}

int eighthsToRaw (int step) noexcept
{
    if (step < 0)
        return 0;

    return eighthsRawValues[static_cast<size_t> (juce::jmin (step, 7))];
}

bool isOneOf (const juce::String& text, std::initializer_list<const char*> candidates) noexcept
{
    for (const auto* candidate : candidates)
        if (text == candidate)
            return true;

    return false;
}

bool isToggleKind (int controlKind) noexcept
{
    return controlKind == 1 || controlKind == 3;
}

bool isPostFilterSourceNrpn (unsigned int nrpn) noexcept
{
    return nrpn >= 2610 && nrpn <= 2612;
}

bool isPostFilterNoiseExtId (const juce::String& parameterId) noexcept
{
    return parameterId == "postfilter.noiseext";
}

bool isOscPwmOrEnv1LevelParameterId (const juce::String& parameterId) noexcept
{
    return parameterId == "osc1.pwm" || parameterId == "osc1.env1level"
        || parameterId == "osc2.pwm" || parameterId == "osc2.env1level";
}

bool isDiagnosticSidebarPage (unsigned int pageId) noexcept
{
    return pageId >= 8 && pageId <= 10;
}

double designAspectRatio (int width, int height) noexcept
{
    return static_cast<double> (juce::jmax (1, width)) / static_cast<double> (juce::jmax (1, height));
}
