// Colour schemes, button styles and LEDs.
#include "editor/MainComponent.h"

#include "editor/ComponentPropertyKeys.h"
#include "overlays/ColourSchemes.h"
#include "panels/PanelLeds.h"
#include "widgets/ShownScaleComponentImage.h"

namespace
{
// Sets one look's combo box and popup menu colours together, so a closed list and its open menu
// match. Text and arrow are white on whatever background is passed in.
void setDropdownLookColours (juce::LookAndFeel_V4& look, juce::Colour background, juce::Colour highlighted)
{
    const juce::Colour white { 0xffffffff };

    look.setColour (juce::ComboBox::backgroundColourId, background);
    look.setColour (juce::ComboBox::textColourId, white);
    // The cast picks the overload that takes alpha as 0 to 255; the other takes a float from 0 to
    // 1. 0x6b is 107, about 42 percent opaque.
    look.setColour (juce::ComboBox::outlineColourId, white.withAlpha (static_cast<juce::uint8> (0x6b)));
    look.setColour (juce::ComboBox::arrowColourId, white);
    look.setColour (juce::PopupMenu::backgroundColourId, background);
    look.setColour (juce::PopupMenu::textColourId, white);
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, highlighted);
    look.setColour (juce::PopupMenu::highlightedTextColourId, white);
}

void useLook (juce::Component& component, juce::LookAndFeel& look)
{
    // getLookAndFeel also returns a look inherited from a parent, so a component that already gets
    // this look that way is left alone.
    if (&component.getLookAndFeel() != &look)
        component.setLookAndFeel (&look);
}
} // namespace

void MainComponent::applyLayoutDropdownColours()
{
    setDropdownLookColours (layoutDropdownLook, getLayoutBaseColour(), getLayoutHighlightColour());
}

void MainComponent::applyPanelDropdownColours()
{
    // Fixed colours: unlike the layout dropdowns, these lists do not follow the layout colour.
    setDropdownLookColours (panelDropdownLook, juce::Colour (0xff090a0b), juce::Colour (0xff202326));
}

void MainComponent::useLayoutDropdownLookAndFeel (juce::Component& component)
{
    useLook (component, layoutDropdownLook);
}

void MainComponent::usePanelDropdownLookAndFeel (juce::Component& component)
{
    useLook (component, panelDropdownLook);
}

juce::LookAndFeel* MainComponent::lookOfButtonStyle (ButtonStyle style)
{
    // A null result makes setLookAndFeel drop the component's own look, so it falls back on its
    // parent's. A style given a look here also belongs in the list of buttonStyleOfComponent, or
    // it reads back as flat.
    switch (style)
    {
        case ButtonStyle::lightGrey: return &smallLightGreyButtonLook;
        case ButtonStyle::black: return &smallBlackButtonLook;
        case ButtonStyle::darkGrey: return &smallDarkGreyButtonLook;
        case ButtonStyle::blackRectangle: return &largeBlackButtonLook;
        case ButtonStyle::greyRectangle: return &largeGreyButtonLook;
        case ButtonStyle::topBar: return &topBarButtonLook;
        case ButtonStyle::panel: return &macroButtonLook;
        case ButtonStyle::none:
        case ButtonStyle::flat:
        default: return nullptr;
    }
}

juce::String MainComponent::buttonStyleOfComponent (const juce::Component& component)
{
    const auto& look = component.getLookAndFeel();

    for (const auto style : { ButtonStyle::lightGrey, ButtonStyle::black, ButtonStyle::darkGrey, ButtonStyle::blackRectangle,
                              ButtonStyle::greyRectangle, ButtonStyle::topBar, ButtonStyle::panel })
        if (&look == lookOfButtonStyle (style))
            return buttonStyleName (style);

    // A look that matches none of them gives flat, so the styles none and flat cannot be told
    // apart here.
    return buttonStyleName (ButtonStyle::flat);
}

void MainComponent::applyButtonStyle (juce::Button& button, const juce::String& styleName)
{
    button.setLookAndFeel (lookOfButtonStyle (buttonStyleFromName (styleName)));
    setButtonColours (button, getLayoutBaseColour(), getLayoutHighlightColour(), juce::Colours::white);
    button.setColour (juce::ToggleButton::tickColourId, getLayoutHighlightColour());
    button.repaint();
}

juce::Image MainComponent::ledOnColour (const juce::Component& led) const
{
    // The LED's own colour property is passed along with the default; a missing property arrives
    // as a void value.
    const auto colour = litLedColourName (led.getProperties()[PropertyKeys::layoutEditorLedColor],
                                          defaultLedColourName (defaultLedColourList.getSelectedId()),
                                          &led == filterBypassLed);
    return litLedImage (colour, colour, { ledOnImage, ledRedImage, ledOrangeImage, ledWhiteImage });
}

void MainComponent::setLedState (juce::ImageComponent& led, bool lit)
{
    // An LED is a photograph scaled down on every paint; kept as pixels, it is blitted until
    // its image, size or pixel scale changes.
    bufferAtShownScale (led);
    // The lit image is chosen at the moment of the call, so a later colour change shows only after
    // the state is set again; applyColourScheme does that.
    led.setImage (lit ? ledOnColour (led) : ledOffImage, juce::RectanglePlacement::stretchToFit);
}

// Relights the LEDs in the present default colour. Pass refreshImages as true when the LED images
// themselves have changed: the controls then redraw even if their colour name is the same.
void MainComponent::applyColourScheme (bool refreshImages)
{
    const auto defaultName = defaultLedColourName (defaultLedColourList.getSelectedId());

    refreshBankKindButtons();
    refreshTagModeButtons();

    // The LEDs that follow a state light again, in the new colour.
    refreshMidiLearnButton();
    setLedState (macroAssignLed, macroAssignMode);
    refreshVoiceOutputLed();

    // The LED groups of the pages light in the new colour.
    refreshVoiceMixOutputLeds();
    refreshAnalogDistortionOutputLeds();
    refreshFilterModLeds();
    refreshPerformanceSwitches();
    refreshClockModIndicator();
    refreshPortamentoEnableState();
    refreshPortamentoModIndicator();
    refreshPitchWheelOscSwitches();
    refreshArpeggiatorSwitches();
    applyOscillatorPanelLedColours();

    for (auto& control : parameterControls)
    {
        // setDefaultLedColour has to stay on the left: || skips its right side once the left is
        // true, so with the sides swapped a call with refreshImages true would leave the controls
        // on their old colour name.
        if (control->setDefaultLedColour (defaultName) || refreshImages)
            control->refreshLeds();
    }

    applyTriggerPanelLedColours (defaultName, refreshImages);
    modOverlay.setLedColour (defaultName);

    if (refreshImages)
        modOverlay.setColouredLedImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    applyLfoPanelLedColours (defaultName, refreshImages);
    applyEnvelopePanelLedColours (defaultName, refreshImages);
}
