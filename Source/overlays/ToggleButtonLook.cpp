/*
 * Sets both JUCE background colour ids to one shade, so the background matches whichever id the
 * button draws with.
 */
#include "overlays/ToggleButtonLook.h"

void setToggleButtonLook (juce::Button& button, bool on)
{
    button.setToggleState (on, juce::dontSendNotification);
    const juce::Colour background (on ? 0xff202326 : 0xff090a0b);
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::buttonOnColourId, background);
    button.setAlpha (on ? 1.0f : 0.72f);
}
