/*
 * Chooses and shows the picture of a panel LED. A lit LED takes its colour from its own property
 * first and from the panel second, while an unlit one shows the same image whatever its colour.
 * PanelLedLook holds the colour and the images; its setters only store them, so an LED changes
 * when showLed is called for it again.
 */
#include "panels/PanelLeds.h"

#include "editor/ComponentPropertyKeys.h"
#include "widgets/ShownScaleComponentImage.h"

juce::String normaliseLedColour (const juce::String& name)
{
    const auto trimmed = name.trim();

    for (const auto* known : { &LedColourNames::green, &LedColourNames::red, &LedColourNames::orange, &LedColourNames::white })
        if (trimmed == *known)
            return trimmed;

    return {};
}

juce::Image litLedImage (const juce::String& ledColourProperty, const juce::String& panelColour, const LitLedImages& images)
{
    auto colour = normaliseLedColour (ledColourProperty);

    // The panel colour is compared below as it stands, so it must already be an exact name;
    // setLedColour stores it in that form.
    if (colour.isEmpty())
        colour = panelColour;

    if (colour == LedColourNames::red && images.red.isValid())
        return images.red;

    if (colour == LedColourNames::orange && images.orange.isValid())
        return images.orange;

    if (colour == LedColourNames::white && images.white.isValid())
        return images.white;

    // Also reached when the wanted image is invalid: "red" shows the green lit image until a red
    // one has been handed over.
    return images.on;
}

juce::Image litLedImage (const juce::Component& led, const juce::String& panelColour, const LitLedImages& images)
{
    return litLedImage (led.getProperties()[PropertyKeys::layoutEditorLedColor].toString(), panelColour, images);
}

//==================================================================================================
bool PanelLedLook::setLedColour (const juce::String& name)
{
    auto colour = normaliseLedColour (name);

    if (colour.isEmpty())
        colour = LedColourNames::green;

    // Compared after normalising, so " red " on a red panel counts as no change.
    if (colour == ledColour)
        return false;

    ledColour = colour;
    return true;
}

void PanelLedLook::setLedOnImages (const juce::Image& red, const juce::Image& orange, const juce::Image& white)
{
    ledRedImage = red;
    ledOrangeImage = orange;
    ledWhiteImage = white;
}

void PanelLedLook::setLedBaseImages (const juce::Image& lit, const juce::Image& unlit)
{
    ledOnImage = lit;
    ledOffImage = unlit;
}

juce::Image PanelLedLook::litLedImage (const juce::Component& led) const
{
    // The leading :: is needed because this member's name hides the free functions of the same
    // name.
    return ::litLedImage (led, ledColour, { ledOnImage, ledRedImage, ledOrangeImage, ledWhiteImage });
}

void PanelLedLook::showLed (juce::ImageComponent& led, bool lit) const
{
    bufferAtShownScale (led); // the photograph is scaled once per pixel scale, not on every paint
    led.setImage (lit ? litLedImage (led) : ledOffImage, juce::RectanglePlacement::stretchToFit);
}
