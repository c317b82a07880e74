/*
 * Checks the names of button styles and LED colours against tables of raw name, normalised name
 * and display text. Both functions of a pair get the raw name, so the display function has to cope
 * with spaces, aliases and unknown names by itself.
 */
#include <gtest/gtest.h>

#include "layout/LayoutStyleNames.h"
#include "panels/PanelLeds.h"

TEST (LayoutStyleNames, ButtonStylesNormaliseAndDisplay)
{
    struct Case
    {
        const char* name;
        const char* normalised;
        const char* display;
    };

    // Spaces and tabs around a name are trimmed before the lookup, and case matters: " \tsmallGrey
    // " becomes smallGrey and then darkGrey, while "lightgrey" is unknown.
    const Case cases[] {
        { "lightGrey", "lightGrey", "LIGHT GREY" },
        { "black", "black", "BLACK" },
        { "smallBlack", "black", "BLACK" },
        { " \tsmallGrey  ", "darkGrey", "DARK GREY" },
        { "darkGrey", "darkGrey", "DARK GREY" },
        { "largeBlack", "blackRectangle", "BLACK RECTANGLE" },
        { "blackRectangle", "blackRectangle", "BLACK RECTANGLE" },
        { "largeGrey", "greyRectangle", "GREY RECTANGLE" },
        { "greyRectangle", "greyRectangle", "GREY RECTANGLE" },
        { "flat", "flat", "FLAT" },
        { "topBar", "topBar", "TOP BAR" },
        { "panel", "panel", "PANEL COLOR" },
        // "default" and every unknown name mean no override.
        { "default", "", "DEFAULT" },
        { "DEFAULT", "", "DEFAULT" },
        { "Black", "", "DEFAULT" },
        { "lightgrey", "", "DEFAULT" },
        { "", "", "DEFAULT" },
        { "chrome", "", "DEFAULT" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (normaliseButtonStyle (c.name), c.normalised) << c.name;
        EXPECT_EQ (buttonStyleDisplayName (c.name), c.display) << c.name;
    }
}

TEST (LayoutStyleNames, LedColoursNormaliseAndDisplay)
{
    struct Case
    {
        const char* name;
        const char* normalised;
        const char* display;
    };

    // An unknown colour normalises to an empty string but still displays as GREEN, so the display
    // text cannot tell "no override" from a stored green.
    const Case cases[] {
        { "green", "green", "GREEN" },
        { "red", "red", "RED" },
        { "orange", "orange", "ORANGE" },
        { " white", "white", "WHITE" },
        { "Red", "", "GREEN" },
        { "blue", "", "GREEN" },
        { "", "", "GREEN" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (normaliseLedColour (c.name), c.normalised) << c.name;
        EXPECT_EQ (ledColourDisplayName (c.name), c.display) << c.name;
    }
}
