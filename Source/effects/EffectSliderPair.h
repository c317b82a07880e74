#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows a raw value 0..4095 received for a percent control (the voice mix level and pan, the
    analog distortion send and output) on its knob, its slider and its value label, without
    notifying anyone: as a percent 0..100, or -100..100 when bipolar. */
void setSliderPairFromRaw (juce::Slider& knob, juce::Slider& slider, juce::Label& valueLabel, bool bipolar, int raw);
