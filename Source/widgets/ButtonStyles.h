#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The faces a button can take by name in layout files and the layout editor. none means no
    style was named; it and flat both leave the button with the framework's own look. */
enum class ButtonStyle
{
    none,
    lightGrey,
    black,
    darkGrey,
    blackRectangle,
    greyRectangle,
    flat,
    topBar,
    panel
};

/** The style a name selects, after trimming white space, with exact case; the aliases
    "smallBlack", "smallGrey", "largeBlack" and "largeGrey" stand for "black", "darkGrey",
    "blackRectangle" and "greyRectangle". "default", empty and unknown names give none. */
ButtonStyle buttonStyleFromName (const juce::String& name);

/** The canonical name of a style; "flat" for none. */
juce::String buttonStyleName (ButtonStyle style);

/** Button colour and on colour; with text, both text colours too. */
void setButtonColours (juce::Button& button, juce::Colour colour, juce::Colour onColour);
void setButtonColours (juce::Button& button, juce::Colour colour, juce::Colour onColour, juce::Colour text);
