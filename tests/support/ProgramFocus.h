#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::test
{
/** The program, in front with the window, goes behind another one, as when the user clicks into
    another program's window: the X server's keyboard focus leaves every window of it. True once
    the program knows it is no longer in front. Needs a display (Xvfb). */
bool sendProgramBehind (juce::Component& window);

/** The window, and with it the program, comes back to the front, as when the user clicks it
    again: the X server gives it the keyboard focus. True once the window has it. */
bool bringProgramToFront (juce::Component& window);
} // namespace orvane::test
