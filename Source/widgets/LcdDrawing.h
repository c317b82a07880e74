#pragma once

#include <juce_graphics/juce_graphics.h>

#include "widgets/LcdBitmapFont.h"

#include <optional>
#include <string>
#include <vector>

/** Options of one drawLcdText call. */
struct LcdTextStyle
{
    /** Only right, horizontally centred, top and bottom are read; anything else is left
        and vertically centred. */
    juce::Justification justification { juce::Justification::centredLeft };
    juce::Colour litColour;
    juce::Colour unlitColour;
    LcdFontVariant fontVariant = LcdFontVariant::original;
    bool drawUnlitGrid = false;
    /** Smallest dot size before the text is truncated. */
    float minimumPixelSize = 0.1f;
    /** The unlit grid is drawn only from this dot size on. */
    float unlitGridMinimumPixelSize = 0.0f;
    /** Added to the top of vertically centred text. */
    float verticalOffset = 0.0f;
    /** Share of the fitting dot size to use, clamped to 0.25..1. */
    float fitFactor = 1.0f;
    /** When above 0, a fixed dot size instead of fitting. */
    float forcedPixelSize = 0.0f;
};

/** Where and how drawLcdText draws a text: the text left after truncation, its width in
    font columns, the dot size and the top-left corner of its 14-row cell. */
struct LcdTextPlacement
{
    juce::String text;
    int columns = 0;
    float pixelSize = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    bool drawsUnlitGrid = false;
};

/** The placement drawLcdText uses for a text in a rectangle, or nothing when it would draw
    nothing (empty text, a rectangle without area, or nothing left after truncation). */
std::optional<LcdTextPlacement> placeLcdText (const juce::String& text, juce::Rectangle<int> area, const LcdTextStyle& style);

/** Draws the lit dots of the bytes in the graphics' current colour, one square of side
    dotSize per dot, and returns the total advance in columns. */
int drawLcdGlyphs (juce::Graphics& g, const std::string& asciiBytes, float penX, float penY,
                   float dotSize, LcdFontVariant variant);

/** Fits, truncates, places and draws a text in the LCD bitmap font. */
void drawLcdText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, const LcdTextStyle& style);

/** Paints the LCD panel behind the text: flat, or as a glass-like screen while the
    realistic-screen flag is set. */
void drawLcdPanelBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour background,
                             juce::Colour textColour, juce::Colour outlineColour);

/** The realistic-screen flag, read when LCD panels are painted; true at start. */
extern bool realisticLcdScreen;

/** Sets the realistic-screen flag from the LCD SCREEN TYPE setting: 2 (REALISTIC) sets it,
    anything else (1 is FLAT) clears it. */
void setRealisticLcdScreen (int screenType) noexcept;

/** True when a panel background takes the realistic screen's dark constants: its largest
    colour channel over 255 is below 0.35. */
bool isDarkLcdBackground (juce::Colour background) noexcept;

/** The y positions of the realistic screen's scan-line pairs in a panel of the given top
    and height (the first line of each pair; its partner lies one pixel lower). */
std::vector<float> lcdScanLinePositions (float top, float height);
