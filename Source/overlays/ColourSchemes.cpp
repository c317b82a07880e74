/*
 * Maps the integer ids of the colour selectors to fixed colours and LED colour names, and tells
 * which grounds count as dark. Layout and LCD ids pass through clampColourSchemeId first, so an id
 * out of range still picks a scheme, while the LED id falls back to green instead. Nothing here
 * keeps state, so the functions can be called in any order.
 */
#include "overlays/ColourSchemes.h"

#include "editor/ComponentPropertyKeys.h"
#include "panels/PanelLeds.h"

namespace
{
// The distance to 255 shrinks by the factor k and the result is cut, not rounded: 44 with k =
// 0.8474576 gives 255 - 178.81 = 76.19, so 76.
juce::uint8 lightenChannel (juce::uint8 channel, float k) noexcept
{
    const auto lightened = 255.0f - (255.0f - static_cast<float> (channel)) * k;
    return static_cast<juce::uint8> (juce::jlimit (0, 255, static_cast<int> (lightened)));
}
} // namespace

int clampColourSchemeId (int id) noexcept
{
    return juce::jlimit (1, 3, id);
}

juce::Colour lightenColour (juce::Colour colour, float k) noexcept
{
    return juce::Colour (lightenChannel (colour.getRed(), k), lightenChannel (colour.getGreen(), k),
                         lightenChannel (colour.getBlue(), k), colour.getAlpha());
}

LayoutColours layoutColoursFor (int layoutColourId) noexcept
{
    switch (clampColourSchemeId (layoutColourId))
    {
        case layoutLimitedRed:
        {
            const juce::Colour base (0xff8d2c4d);
            return { base, lightenColour (base, 0.8474576f), lightenColour (base, 0.6756757f) };
        }

        case layoutHeckBlack:
            return { juce::Colour (0xff090a0b), juce::Colour (0xff202326), juce::Colour (0xff4b4e50) };

        default:
        {
            const juce::Colour highlight (0xff1f5a9a);
            return { juce::Colour (0xff17457d), highlight, lightenColour (highlight, 0.74626863f) };
        }
    }
}

bool isHeckBlackLayoutId (int layoutColourId) noexcept
{
    return clampColourSchemeId (layoutColourId) == layoutHeckBlack;
}

bool prefersDarkArtworkFor (int layoutColourId, int lcdColourId) noexcept
{
    return isHeckBlackLayoutId (layoutColourId) || clampColourSchemeId (lcdColourId) != 1;
}

juce::Colour surfacePanelFill (bool heckBlackLayout) noexcept
{
    return juce::Colour (heckBlackLayout ? 0xff000000 : 0xffc9c9c5);
}

bool isLayoutTextColour (juce::Colour textColour, bool heckBlackLayout) noexcept
{
    if (textColour.getAlpha() == 0)
        return false;

    const auto brightest = juce::jmax (textColour.getRed(), textColour.getGreen(), textColour.getBlue());
    // On the 0 to 255 scale the limit falls between 89 and 90, or between 249 and 250 under HECK
    // BLACK, so pure white never counts as layout text.
    return static_cast<float> (brightest) / 255.0f < (heckBlackLayout ? 0.98f : 0.35f);
}

juce::String defaultLedColourName (int defaultLedColourId)
{
    // Not clamped like the scheme ids: 5 gives green, not the last colour.
    switch (defaultLedColourId)
    {
        case 2: return LedColourNames::orange;
        case 3: return LedColourNames::red;
        case 4: return LedColourNames::white;
        default: return LedColourNames::green;
    }
}

juce::String litLedColourName (const juce::var& ownColour, const juce::String& defaultColourName, bool isFilterBypassLed)
{
    const auto own = normaliseLedColour (ownColour.toString());

    if (own.isNotEmpty())
        return own;

    return isFilterBypassLed ? LedColourNames::orange : defaultColourName;
}

