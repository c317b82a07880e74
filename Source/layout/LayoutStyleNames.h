#pragma once

#include <juce_core/juce_core.h>

/** The canonical button style a name asks for: "lightGrey", "black", "darkGrey",
    "blackRectangle", "greyRectangle", "flat", "topBar" or "panel". The older names
    "smallBlack", "smallGrey", "largeBlack" and "largeGrey" map to "black", "darkGrey",
    "blackRectangle" and "greyRectangle". The name is trimmed and compared case-sensitively;
    "default", an empty name and every other name give the empty string (no override). */
juce::String normaliseButtonStyle (const juce::String& name);

/** The upper-case text the layout panels show for a button style name: "LIGHT GREY",
    "BLACK", "DARK GREY", "BLACK RECTANGLE", "GREY RECTANGLE", "TOP BAR", "PANEL COLOR"
    or "FLAT"; "DEFAULT" for a name that normalises to nothing. */
juce::String buttonStyleDisplayName (const juce::String& name);

/** The upper-case text shown for an LED colour name: "RED", "ORANGE" or "WHITE" for those
    colours, "GREEN" for everything else (the empty name included). */
juce::String ledColourDisplayName (const juce::String& name);
