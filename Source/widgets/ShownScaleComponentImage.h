#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps what the component paints as a picture, as setBufferedToImage does, but drawn for the
    pixel scale it is shown at: a window made smaller or larger draws it again at its new
    scale, also where the rounded size of the picture stays the same. Calling it again keeps
    the picture it has. */
void bufferAtShownScale (juce::Component& component);
