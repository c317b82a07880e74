#pragma once

#include <juce_core/juce_core.h>

/** The value text of an LFO's RATE knob, in hertz along the A6's LFO rate curve. */
juce::String lfoRateText (double raw);

/** The value text of the S&H RATE knob, in hertz along the A6's S&H rate curve. */
juce::String sampleHoldRateText (double raw);
