#pragma once

#include "effects/DigitalEffectTable.h"

#include <juce_core/juce_core.h>

/** The name of Wedge preset 0..227; empty for any other number. */
juce::String wedgePresetName (int number);

/** The one-line description of Wedge preset 0..227; empty for any other number. */
juce::String effectPresetDescription (int number);
