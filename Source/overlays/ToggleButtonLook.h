#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look every ON/OFF toggle of the settings pages shares: sets the toggle state without
    notification, a lit background (0xff202326) at full opacity while on, a dark one
    (0xff090a0b) dimmed to 0.72 while off. The button's text is left as it is. */
void setToggleButtonLook (juce::Button& button, bool on);
