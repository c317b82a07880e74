#pragma once

#include <juce_core/juce_core.h>

/** The name of digital-effects algorithm 0..28, or nullptr for any other index. */
const char* algorithmName (int index);

/** The name of Wedge preset 0..227; empty for any other number. */
juce::String wedgePresetName (int number);

/** The one-line description of Wedge preset 0..227; empty for any other number. */
juce::String effectPresetDescription (int number);
