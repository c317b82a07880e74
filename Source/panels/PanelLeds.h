#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** "green", "red", "orange" or "white" when the text, trimmed at both ends, is exactly one
    of them (letter case counts); otherwise empty. */
juce::String normaliseLedColour (const juce::String& name);

/** The images a lit LED can show: the green lit image and the coloured ones handed over so
    far (an image that was never handed over is invalid). */
struct LitLedImages
{
    juce::Image on, red, orange, white;
};

/** The image of a lit LED. Its colour is the LED's own "layoutEditorLedColor" property
    normalised, or the panel's colour when that is empty; red, orange and white show their
    image when it was handed over, anything else the green lit image. */
juce::Image litLedImage (const juce::String& ledColourProperty, const juce::String& panelColour, const LitLedImages& images);

/** The same with the property read from the LED component. */
juce::Image litLedImage (const juce::Component& led, const juce::String& panelColour, const LitLedImages& images);

/** The LED look a section panel keeps: its colour name and the five images shared with the
    editor, which loads them once. */
struct PanelLedLook
{
    juce::String ledColour { "green" };
    juce::Image ledOnImage, ledOffImage, ledRedImage, ledOrangeImage, ledWhiteImage;

    /** Normalises the name (an empty or unknown one means "green"); true when the colour
        changed and the panel must redraw its LEDs. */
    bool setLedColour (const juce::String& name);

    /** Stores the red, orange and white lit images; the panel then redraws its LEDs. */
    void setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white);

    /** Stores the green lit and the unlit image; the panel then redraws its LEDs. */
    void setLedBaseImages (const juce::Image& lit, const juce::Image& unlit);

    /** The image a lit LED shows under this look. */
    juce::Image litLedImage (const juce::Component& led) const;

    /** Shows the lit or the unlit image, stretched to the LED's bounds. */
    void showLed (juce::ImageComponent& led, bool lit) const;
};
