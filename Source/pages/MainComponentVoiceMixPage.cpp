// The analog half of the EFFECTS page: VOICE MIX and ANALOG DISTORTION with their outputs,
// percent pairs and MOD buttons, and the page's headers. Every widget edits an interface NRPN.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectTexts.h"
#include "effects/DigitalEffectValues.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

// Builds the controls once and wires their callbacks, then answers each edit. The controls built
// here become hidden children of the page area, and the build ends by bringing LEDs and routing
// displays to the state the members hold. A click handler changes its member first, then refreshes
// LEDs and routing, sends the raw value and updates the details, since the later steps work from
// the new state. The percent pairs keep their value in the knob instead: a slider move is passed
// on to the knob, whose handler mirrors the value and sends it.
void MainComponent::buildVoiceMixPage()
{
    for (auto* header : { &voiceMixHeader, &analogDistortionHeader, &digitalEffectsHeader, &routingHeader })
        addPageSectionHeader (*header);

    buildVoiceOutputControls();
    addPercentSliderPair (percentPairs[voiceMixLevelPair], percentPairSpecs[voiceMixLevelPair]);
    addPercentSliderPair (percentPairs[voiceMixPanPair], percentPairSpecs[voiceMixPanPair]);
    addEffectsModButton (effectsModButtons[0], "VOICE MIX MOD");
    addPercentSliderPair (percentPairs[distortionSendPair], percentPairSpecs[distortionSendPair]);
    addPercentSliderPair (percentPairs[distortionOutputPair], percentPairSpecs[distortionOutputPair]);
    buildAnalogDistortionControls();
    addEffectsModButton (effectsModButtons[1], "ANALOG DISTORTION MOD");
    buildDigitalEffectsPage();
    addEffectsModButton (effectsModButtons[2], "DIGITAL EFFECTS MOD");
    setUpEffectsRoutingDisplay (analogEffectsDisplay, "ANALOG EFFECTS");
    setUpEffectsRoutingDisplay (digitalEffectsDisplay, "DIGITAL EFFECTS");

    refreshVoiceOutputLed();
    refreshVoiceMixOutputLeds();
    refreshAnalogDistortionOutputLeds();
    refreshDigitalEffectGrid();
    refreshEffectsRouting();
}

// Adds the widgets with addChildComponent, which leaves them invisible until something shows them.
// This component also listens to the mouse events of each widget and its children.
void MainComponent::buildVoiceOutputControls()
{
    stylePageLabel (voiceOutCaption, "VOICE OUT", juce::Justification::centred);
    stylePageLabel (voiceMixRouteCaption, "OUTPUT", juce::Justification::centred);

    voiceOutButton.onClick = [this] { onVoiceMixVoiceOutputToggled(); };
    voiceMixRouteButton.onClick = [this] { onVoiceMixOutputChanged(); };

    // Indexed by LED, so there must be at least as many names as route LEDs, in route order: the
    // name at index 0 belongs to route 1.
    const char* const routeNames[] { "MAIN", "AUX", "OFF" };
    std::vector<juce::Component*> widgets { &voiceOutCaption, &voiceOutButton, &voiceOutLed, &voiceMixRouteButton, &voiceMixRouteCaption };

    for (size_t i = 0; i < voiceMixRouteLeds.size(); ++i)
    {
        stylePageLabel (voiceMixRouteLabels[i], routeNames[i], juce::Justification::centredLeft);
        widgets.push_back (&voiceMixRouteLeds[i]);
        widgets.push_back (&voiceMixRouteLabels[i]);
    }

    for (auto* button : { &voiceOutButton, &voiceMixRouteButton })
    {
        button->setButtonText ({});
        button->setLookAndFeel (&smallBlackButtonLook);
    }

    voiceOutLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);

    for (auto& led : voiceMixRouteLeds)
        led.setImagePlacement (juce::RectanglePlacement::stretchToFit);

    for (auto* widget : widgets)
    {
        pageAreaComponent.addChildComponent (widget);
        widget->addMouseListener (this, true);
    }
}

// Both callbacks capture the pair by reference, so it must stay at the same address for as long as
// its knob and slider can call back. The spec is read only during this call.
void MainComponent::addPercentSliderPair (PercentSliderPair& pair, const PercentPairSpec& spec)
{
    pair.nrpn = spec.nrpn;
    pair.actionName = spec.actionName;
    pair.bipolar = spec.bipolar;

    KnobControlGroup::Setup setup;
    setup.captionText = spec.caption;
    setup.minimum = spec.minimum;
    setup.maximum = spec.maximum;
    setup.interval = 1.0;
    setup.value = spec.start;
    // Copies the bipolar flag alone, so the text function does not depend on the spec staying
    // alive.
    setup.valueText = [bipolar = spec.bipolar] (double value) { return percentOrPanText (value, bipolar); };
    pair.setUp (pageAreaComponent, setup, {});

    stylePageLabel (pair.caption, spec.caption, juce::Justification::centred);
    pair.knob.setRangeTitle (spec.actionName, &pair.slider);
    pair.knob.setLookAndFeel (&knobLook);
    pair.slider.setLookAndFeel (&sliderLook);
    pair.valueBox.setUseLcdFont (false);
    pair.valueBox.setFont (LookDrawing::makeFont (14.0f, true));
    pair.valueBox.setJustificationType (juce::Justification::centred);

    // The knob holds the value; the slider hands its moves to the knob, whose handler sends.
    pair.knob.onValueChange = [this, &pair] { onPercentSliderPairChanged (pair); };
    pair.slider.onValueChange = [this, &pair] { onPercentPairSliderMoved (pair); };

    for (auto* widget : std::initializer_list<juce::Component*> { &pair.caption, &pair.knob, &pair.slider, &pair.valueBox })
    {
        // Hidden explicitly here, because setUp and not addChildComponent puts these widgets on
        // the page; they then start out like the rest.
        widget->setVisible (false);
        widget->addMouseListener (this, true);
    }
}

// The click handler keeps its own copy of the destination, because the callers pass a literal and
// the reference is to a temporary string that ends with the call.
void MainComponent::addEffectsModButton (InterfaceSwitchWidgets& row, const juce::String& destination)
{
    row.button.setButtonText ({});
    row.button.setLookAndFeel (&smallLightGreyButtonLook);
    row.button.onClick = [this, destination] { toggleModOverlay (destination, effectsModsSection); };
    stylePageLabel (row.caption, "MOD", juce::Justification::centred);
    row.led.setImage (ledOffImage, juce::RectanglePlacement::stretchToFit);

    for (auto* widget : std::initializer_list<juce::Component*> { &row.button, &row.caption, &row.led })
        pageAreaComponent.addChildComponent (widget);
}

void MainComponent::buildAnalogDistortionControls()
{
    stylePageLabel (distortionTypeCaption, "DIST. TYPE", juce::Justification::centredLeft);
    // Item ids start at 1 because a ComboBox uses 0 for "nothing selected": EASY is 1 and KILLER
    // is 4. distortionTypeRaw receives these ids, so reordering the list changes what is sent.
    distortionTypeSelector.addItemList ({ "EASY", "LIGHT", "HEAVY", "KILLER" }, 1);
    // Selected silently and before onChange is set, so building the page sends no NRPN.
    distortionTypeSelector.setSelectedId (1, juce::dontSendNotification);
    applyActiveDropdownPalette (distortionTypeSelector);
    distortionTypeSelector.onChange = [this] { onAnalogDistortionTypeChanged(); };

    distortionRouteButton.setButtonText ({});
    distortionRouteButton.setLookAndFeel (&smallBlackButtonLook);
    distortionRouteButton.onClick = [this] { onAnalogDistortionOutputClicked(); };
    stylePageLabel (distortionRouteCaption, "OUTPUT", juce::Justification::centred);

    // Entry i labels the LED that shows distortionOutputs[i], so the two lists must keep the same
    // order.
    const char* const outputNames[] { "MAIN", "DFX1", "DFX2" };
    std::vector<juce::Component*> widgets { &distortionTypeCaption, &distortionTypeSelector, &distortionRouteButton,
                                            &distortionRouteCaption };

    for (size_t i = 0; i < distortionOutputLeds.size(); ++i)
    {
        distortionOutputLeds[i].setImagePlacement (juce::RectanglePlacement::stretchToFit);
        stylePageLabel (distortionOutputLabels[i], outputNames[i], juce::Justification::centredLeft);
        widgets.push_back (&distortionOutputLeds[i]);
        widgets.push_back (&distortionOutputLabels[i]);
    }

    for (auto* widget : widgets)
    {
        pageAreaComponent.addChildComponent (widget);
        widget->addMouseListener (this, true);
    }
}

//==============================================================================================
void MainComponent::refreshVoiceOutputLed()
{
    setLedState (voiceOutLed, voiceOutputOn);
}

void MainComponent::refreshVoiceMixOutputLeds()
{
    // Routes count from 1 and LEDs from 0, so exactly one LED matches at most: route 2 lights
    // index 1, labelled AUX.
    for (size_t i = 0; i < voiceMixRouteLeds.size(); ++i)
        setLedState (voiceMixRouteLeds[i], static_cast<int> (i) + 1 == voiceMixOutputRoute);
}

// Tests each LED's own bit, so unlike the voice mix route several outputs can be lit at once, or
// none.
void MainComponent::refreshAnalogDistortionOutputLeds()
{
    for (size_t i = 0; i < distortionOutputLeds.size(); ++i)
        setLedState (distortionOutputLeds[i], (distortionOutputMask & distortionOutputs[i].bit) != 0);
}

void MainComponent::refreshDetailsForInterfaceNrpn (int nrpn)
{
    refreshDetailsForTarget (makeInterfaceTargetId (nrpn));
}

// Read from the knob because it holds the pair's value; the slider is a copy that can briefly
// differ while it is being moved.
double MainComponent::voiceMixLevelPercent()
{
    return percentPairs[voiceMixLevelPair].knob.getValue();
}

//==============================================================================================
void MainComponent::onVoiceMixVoiceOutputToggled()
{
    hideModOverlay();
    // Flipped before the calls below, which show and send the new state.
    voiceOutputOn = ! voiceOutputOn;
    refreshVoiceOutputLed();
    refreshEffectsRouting();
    // The switch is sent as one of two raw values, 4095 for on and 0 for off.
    sendInterfaceNrpn ("VOICE MIX VOICE OUTPUT", voiceOutputNrpnNumber, voiceOutputOn ? 4095 : 0, false, {}, {});
    refreshDetailsForInterfaceNrpn (voiceOutputNrpnNumber);
}

// Each click steps to the route that nextVoiceMixRoute gives for the current one. The member holds
// the route number, and voiceMixRouteRaw turns it into the value to send.
void MainComponent::onVoiceMixOutputChanged()
{
    hideModOverlay();
    voiceMixOutputRoute = nextVoiceMixRoute (voiceMixOutputRoute);
    refreshVoiceMixOutputLeds();
    refreshEffectsRouting();
    sendInterfaceNrpn ("VOICE MIX OUTPUT", voiceMixOutputNrpnNumber, voiceMixRouteRaw (voiceMixOutputRoute), false, {}, {});
    refreshDetailsForInterfaceNrpn (voiceMixOutputNrpnNumber);
}

// Runs for a turn of the knob and for a slider move passed on by onPercentPairSliderMoved, so both
// ways of editing send from this one place.
void MainComponent::onPercentSliderPairChanged (PercentSliderPair& pair)
{
    auto value = pair.knob.getValue();
    const auto snapped = snapPercentPairValue (value, pair.bipolar);

    // The snapped value is written back silently, since a notification would enter this handler
    // again. Differences up to 0.001 count as equal and cause no write.
    if (std::abs (snapped - value) > 0.001)
        pair.knob.setValue (snapped, juce::dontSendNotification);

    value = snapped;
    // Slider and value box follow without notification; a notifying slider would call
    // onPercentPairSliderMoved and lead back to the knob.
    pair.slider.setValue (value, juce::dontSendNotification);
    pair.valueBox.setText (percentOrPanText (value, pair.bipolar), juce::dontSendNotification);
    refreshEffectsRouting();
    sendInterfaceNrpn (pair.actionName, pair.nrpn, percentToRaw (value, pair.bipolar), false, {}, {});
    refreshDetailsForInterfaceNrpn (pair.nrpn);
}

void MainComponent::onPercentPairSliderMoved (PercentSliderPair& pair)
{
    // Snapped before the comparison, so a drag that stays within the same snapped value does not
    // send it again.
    const auto value = snapPercentPairValue (pair.slider.getValue(), pair.bipolar);

    // The knob's handler sends. A move onto the value the knob already holds changes nothing:
    // the slider only shows that value again.
    if (pair.knob.getValue() == value)
        pair.slider.setValue (value, juce::dontSendNotification);
    else
        pair.knob.setValue (value, juce::sendNotificationSync);
}

// The selector itself holds the chosen type, so there is no member to update before sending.
void MainComponent::onAnalogDistortionTypeChanged()
{
    sendInterfaceNrpn ("ANALOG DISTORTION TYPE", distortionTypeNrpnNumber, distortionTypeRaw (distortionTypeSelector.getSelectedId()),
                       false, {}, {});
    refreshDetailsForInterfaceNrpn (distortionTypeNrpnNumber);
}

void MainComponent::onAnalogDistortionOutputClicked()
{
    hideModOverlay();
    // Counts through the eight on/off combinations of three outputs: 5 becomes 6, and 7 becomes 8,
    // which the mask brings back to 0, all outputs off.
    distortionOutputMask = (distortionOutputMask + 1) & 7;
    refreshAnalogDistortionOutputLeds();
    refreshEffectsRouting();

    // Sends all three states on each click, because one step can change several bits: going from 3
    // to 4 flips all of them.
    for (const auto& output : distortionOutputs)
        sendInterfaceNrpn (output.actionText, output.nrpn, (distortionOutputMask & output.bit) != 0 ? 4095 : 0, false, {}, {});

    // The click concerns several NRPNs, so the details are shown for the selected target and not
    // for one number.
    showDetailsForSelectedTarget();
}
