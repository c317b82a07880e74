/*
 * Holds the colours of three displays (LCD, value box, dropdown) and a white text flag as state
 * shared by the whole program. Setters copy one of three fixed palettes into that state, and
 * getters hand out references to it, so a reference kept by a caller shows the new colours after
 * the next setter call. Nothing here triggers a repaint. The remaining functions derive lighter,
 * darker or more transparent colours without touching the state.
 */
#include "widgets/LcdColourPalette.h"

#include <array>
#include <cmath>

namespace
{
constexpr std::array<LcdColourPalette, 3> schemePalettes { {
    // inactive bg  active bg    active text  active line  inactive txt inactive line
    { 0xff4f7a45, 0xffc9d900, 0xff1a2200, 0xff354000, 0xff242624, 0xff2f312f }, // YELLOW
    { 0xff0a1f4a, 0xff456af4, 0xffe8f6e0, 0xff18307f, 0xffe8f6e0, 0xff06142f }, // BLUE
    { 0xff787878, 0xff000000, 0xffffffff, 0xffffffff, 0xffffffff, 0xff555555 }, // BLACK
} };

LcdColourPalette currentLcdPalette = schemePalettes[0];
LcdColourPalette currentValueBoxPalette = schemePalettes[0];
LcdColourPalette currentDropdownPalette = schemePalettes[0];
bool layoutTextWhite = false;

// Clamps to 0..255 and drops the fraction, so 127.9 becomes 127.
juce::uint8 channel (double value) noexcept
{
    return static_cast<juce::uint8> (juce::jlimit (0, 255, static_cast<int> (value)));
}
} // namespace

LcdColourPalette lcdPaletteForScheme (int scheme) noexcept
{
    if (scheme == lcdSchemeBlue)
        return schemePalettes[1];

    if (scheme == lcdSchemeBlack)
        return schemePalettes[2];

    // Any other number falls back to the first palette.
    return schemePalettes[0];
}

// Clamping first means 0 selects scheme 1 and 7 selects scheme 3, before the lookup's own fallback
// can apply.
void setLcdColourScheme (int scheme) noexcept       { currentLcdPalette = lcdPaletteForScheme (juce::jlimit (1, 3, scheme)); }
void setValueBoxColourScheme (int scheme) noexcept  { currentValueBoxPalette = lcdPaletteForScheme (juce::jlimit (1, 3, scheme)); }
void setDropdownColourScheme (int scheme) noexcept  { currentDropdownPalette = lcdPaletteForScheme (juce::jlimit (1, 3, scheme)); }

const LcdColourPalette& getLcdPalette() noexcept       { return currentLcdPalette; }
const LcdColourPalette& getValueBoxPalette() noexcept  { return currentValueBoxPalette; }
const LcdColourPalette& getDropdownPalette() noexcept  { return currentDropdownPalette; }

void setLayoutTextWhite (bool white) noexcept { layoutTextWhite = white; }
bool isLayoutTextWhite() noexcept             { return layoutTextWhite; }

juce::Colour brightenLcdColour (juce::Colour colour, double amount) noexcept
{
    // Divides the distance to 255: with amount 1, a channel of 55 becomes 255 - 200 / 2 = 155.
    // Amount 0 changes nothing, and 255 stays 255.
    const auto brighten = [amount] (juce::uint8 c) { return channel (255.0 - (255.0 - c) / (1.0 + amount)); };
    return juce::Colour (brighten (colour.getRed()), brighten (colour.getGreen()), brighten (colour.getBlue()), colour.getAlpha());
}

juce::Colour darkenLcdColour (juce::Colour colour, double amount) noexcept
{
    // Divides the channel itself: with amount 1, 200 becomes 100, and 0 stays 0.
    const auto darken = [amount] (juce::uint8 c) { return channel (c / (1.0 + amount)); };
    return juce::Colour (darken (colour.getRed()), darken (colour.getGreen()), darken (colour.getBlue()), colour.getAlpha());
}

juce::Colour withScaledLcdAlpha (juce::Colour colour, double factor) noexcept
{
    // Rounds to nearest, unlike channel(): 255 at factor 0.5 gives 128. The clamp keeps factors
    // above 1 from wrapping in the byte cast.
    const auto alpha = juce::jlimit (0, 255, static_cast<int> (std::lround (colour.getAlpha() * factor)));
    return colour.withAlpha (static_cast<juce::uint8> (alpha));
}
