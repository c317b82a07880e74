/*
 * Converts the raw value once and shows that same percent in all three places, so knob, slider and
 * text agree and no change listener is set off.
 */
#include "effects/EffectSliderPair.h"

#include "effects/DigitalEffectTexts.h"
#include "effects/DigitalEffectValues.h"

void setSliderPairFromRaw (juce::Slider& knob, juce::Slider& slider, juce::Label& valueLabel, bool bipolar, int raw)
{
    const auto value = rawToPercent (raw, bipolar);
    knob.setValue (value, juce::dontSendNotification);
    slider.setValue (value, juce::dontSendNotification);
    valueLabel.setText (percentOrPanText (value, bipolar), juce::dontSendNotification);
}
