#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of one LAYOUT COLOR scheme: the button and panel colour, the colour of "on"
    buttons and selected items, and the tab highlight of the LFO and envelope pages. */
struct LayoutColours
{
    juce::Colour base;
    juce::Colour highlight;
    juce::Colour light;
};

/** LAYOUT COLOR ids: 1 CLASSIC BLUE, 2 LIMITED RED, 3 HECK BLACK. */
enum LayoutColourId : int
{
    layoutClassicBlue = 1,
    layoutLimitedRed = 2,
    layoutHeckBlack = 3
};

/** A selector id of 0 or less counts as 1, one above 3 as 3. Also the rule of the LCD,
    value-box and dropdown colour selectors. */
int clampColourSchemeId (int id) noexcept;

/** Each of red, green and blue c becomes the integer part of 255 - (255 - c) * k, in single
    precision; alpha stays. */
juce::Colour lightenColour (juce::Colour colour, float k) noexcept;

LayoutColours layoutColoursFor (int layoutColourId) noexcept;

bool isHeckBlackLayoutId (int layoutColourId) noexcept;

/** White artwork is wanted on dark grounds: under HECK BLACK, or with the BLUE or BLACK LCDs. */
bool prefersDarkArtworkFor (int layoutColourId, int lcdColourId) noexcept;

/** The fill of the textured panels of the surface (panes, body, bottom bar). */
juce::Colour surfacePanelFill (bool heckBlackLayout) noexcept;

/** Whether a label's own text colour marks it as free layout text: visible, and darker than
    0.35 in brightness (the largest of red, green and blue over 255), or than 0.98 under
    HECK BLACK. */
bool isLayoutTextColour (juce::Colour textColour, bool heckBlackLayout) noexcept;

/** The LED colour name of a DEFAULT LED COLOR id: 1 "green", 2 "orange", 3 "red", 4 "white";
    any other id "green". */
juce::String defaultLedColourName (int defaultLedColourId);

/** The colour an LED lights in: its own "layoutEditorLedColor" (trimmed, exact case) when
    that names one of the four colours; otherwise orange for the FILTER BYPASS LED and the
    default colour for every other. */
juce::String litLedColourName (const juce::var& ownColour, const juce::String& defaultColourName, bool isFilterBypassLed);
