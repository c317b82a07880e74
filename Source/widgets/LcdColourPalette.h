#pragma once

#include <juce_graphics/juce_graphics.h>

/** The six colours of one LCD colour scheme, as 32-bit ARGB. */
struct LcdColourPalette
{
    juce::uint32 inactiveBackground;
    juce::uint32 activeBackground;
    juce::uint32 activeText;
    juce::uint32 activeOutline;
    juce::uint32 inactiveText;
    juce::uint32 inactiveOutline;

    juce::Colour background (bool active) const noexcept { return juce::Colour (active ? activeBackground : inactiveBackground); }
    juce::Colour text (bool active) const noexcept       { return juce::Colour (active ? activeText : inactiveText); }
    juce::Colour outline (bool active) const noexcept    { return juce::Colour (active ? activeOutline : inactiveOutline); }
};

/** Colour scheme numbers of the LCD COLOR, VALUE BOX COLOR and DROPDOWN COLOR settings. */
enum LcdColourScheme : int
{
    lcdSchemeYellow = 1,
    lcdSchemeBlue = 2,
    lcdSchemeBlack = 3
};

/** The palette of a scheme number; any number other than 2 and 3 gives YELLOW. */
LcdColourPalette lcdPaletteForScheme (int scheme) noexcept;

/** Select the scheme (clamped to 1..3) of the LCD screens, the value boxes or the drop-down
    lists. They restyle no widget themselves. */
void setLcdColourScheme (int scheme) noexcept;
void setValueBoxColourScheme (int scheme) noexcept;
void setDropdownColourScheme (int scheme) noexcept;

/** The current palettes; all three start as YELLOW. */
const LcdColourPalette& getLcdPalette() noexcept;
const LcdColourPalette& getValueBoxPalette() noexcept;
const LcdColourPalette& getDropdownPalette() noexcept;

/** The layout-text flag: set while the layout colour is HECK BLACK, so that free layout
    text is drawn white instead of near-black. False at start. */
void setLayoutTextWhite (bool white) noexcept;
bool isLayoutTextWhite() noexcept;

/** Each of red, green and blue c becomes 255 - (255 - c) / (1 + amount), truncated; alpha stays. */
juce::Colour brightenLcdColour (juce::Colour colour, double amount) noexcept;

/** Each of red, green and blue c becomes c / (1 + amount), truncated; alpha stays. */
juce::Colour darkenLcdColour (juce::Colour colour, double amount) noexcept;

/** The colour with its alpha scaled by factor, rounded and at most 255. */
juce::Colour withScaledLcdAlpha (juce::Colour colour, double factor) noexcept;
