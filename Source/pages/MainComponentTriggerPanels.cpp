// The trigger panels of the pages: the LFOs page's TRIGGER and SAMPLE & HOLD panels, the
// PERFORMANCE page's arpeggiator trigger panel, and the envelopes' TRIGGER and RE-TRIGGER
// overlays, with their looks, callbacks and places.
#include "editor/MainComponent.h"

#include "device/Rounding.h"

namespace
{
/** The MODS overlay's section of the LFO destinations. */
constexpr int lfoModsSection = 1;
} // namespace

//==============================================================================================
// Builders

void MainComponent::buildLfoTriggerPanels()
{
    pageAreaComponent.addChildComponent (lfoTriggerPanel);
    lfoTriggerPanel.setKnobLookAndFeel (&knobLook);
    lfoTriggerPanel.setSliderLookAndFeel (&sliderLook);
    lfoTriggerPanel.setButtonLookAndFeel (&smallLightGreyButtonLook);
    lfoTriggerPanel.setLedBaseImages (ledOnImage, ledOffImage);
    lfoTriggerPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    // The id is built when the callback runs, not when it is assigned, so one panel can edit the
    // trigger of the tab selected at that moment.
    lfoTriggerPanel.onSourceChanged = [this] (int raw) { setParameterRaw (lfoTriggerParameterId ("triggersource"), raw); };
    lfoTriggerPanel.onLevelChanged = [this] (double level)
    {
        setParameterDisplayValue (lfoTriggerParameterId ("triggerlevel"), level);
    };
    lfoTriggerPanel.onTriggerTypeChanged = [this] (int raw) { setParameterRaw (lfoTriggerParameterId ("triggertype"), raw); };
    lfoTriggerPanel.onFreerunChanged = [this] (bool on)
    {
        // The sample and hold has no free-run parameter: its id comes out empty.
        setParameterRaw (makeLfoParameterId (selectedLfoTab, "freerun"), on ? 4095 : 0);
    };

    pageAreaComponent.addChildComponent (sampleHoldPanel);
    sampleHoldPanel.setKnobLookAndFeel (&knobLook);
    sampleHoldPanel.setSliderLookAndFeel (&sliderLook);
    sampleHoldPanel.setButtonLookAndFeel (&smallLightGreyButtonLook);
    sampleHoldPanel.setLedBaseImages (ledOnImage, ledOffImage);
    sampleHoldPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    sampleHoldPanel.onSourceChanged = [this] (int raw) { setParameterRaw ("sh.samplesource", raw); };
    sampleHoldPanel.onLevelChanged = [this] (double level) { setParameterDisplayValue ("sh.level", level); };
    sampleHoldPanel.onOffsetChanged = [this] (double offset) { setParameterDisplayValue ("sh.offset", offset); };
    sampleHoldPanel.onRateChanged = [this] (double rate)
    {
        // The panel's knob moves over the A6's raw rate and shows its measured rate in Hz; the
        // A6 must get that raw value back, not a straight-line reading of the hertz.
        setParameterRaw ("sh.rate", roundHalfAwayToInt (sampleHoldRateToRaw (rate)));
    };
    sampleHoldPanel.onEnableChanged = [this] (bool on) { selectControlOption ("sh.enable", on); };
    sampleHoldPanel.onModButtonClicked = [this] { toggleModOverlay ("S&H MOD", lfoModsSection); };
}

// Reuses the LFO trigger panel's callbacks for the arpeggiator. The edits do not go to a parameter
// control; onArpTriggerPanelChanged sends them as NRPN messages.
void MainComponent::buildArpeggiatorTriggerPanel()
{
    pageAreaComponent.addChildComponent (arpeggiatorTriggerPanel);
    arpeggiatorTriggerPanel.setRetriggerMode();
    arpeggiatorTriggerPanel.setKnobLookAndFeel (&knobLook);
    arpeggiatorTriggerPanel.setSliderLookAndFeel (&sliderLook);
    arpeggiatorTriggerPanel.setButtonLookAndFeel (&smallDarkGreyButtonLook);
    arpeggiatorTriggerPanel.setLedBaseImages (ledOnImage, ledOffImage);
    arpeggiatorTriggerPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    arpeggiatorTriggerPanel.onSourceChanged = [this] (int raw) { onArpTriggerPanelChanged (arpTriggerSourceField, raw); };
    arpeggiatorTriggerPanel.onLevelChanged = [this] (double level) { onArpTriggerPanelChanged (arpTriggerLevelField, level); };
    arpeggiatorTriggerPanel.onTriggerTypeChanged = [this] (int raw) { onArpTriggerPanelChanged (arpTriggerTypeField, raw); };
    // In this panel the free-run switch stands for the arpeggiator's retrigger field, so its
    // on/off state is passed on as 1.0 or 0.0.
    arpeggiatorTriggerPanel.onFreerunChanged = [this] (bool on) { onArpTriggerPanelChanged (arpRetriggerField, on ? 1.0 : 0.0); };
    arpeggiatorTriggerPanel.onTriggerVoxChanged = [this] (int raw) { onArpTriggerPanelChanged (arpTriggerVoxField, raw); };
    arpeggiatorTriggerPanel.onTriggerModeChanged = [this] (int raw) { onArpTriggerPanelChanged (arpTriggerModeField, raw); };
}

// Both overlays are wired by the same code and edit the same parameter names; the flag decides
// which of the two sections their values go to.
void MainComponent::buildEnvelopeTriggerOverlays()
{
    wireEnvelopeTriggerOverlay (envelopeTriggerOverlay, false);
    wireEnvelopeTriggerOverlay (envelopeRetriggerOverlay, true);
}

void MainComponent::wireEnvelopeTriggerOverlay (EnvelopeTriggerOverlayPanel& overlay, bool retrigger)
{
    // The overlay is a child of the editor itself and not of the page content, so its bounds are
    // in the editor's coordinates.
    addChildComponent (overlay);

    auto& panel = overlay.getTriggerPanel();
    panel.setKnobLookAndFeel (&knobLook);
    panel.setSliderLookAndFeel (&sliderLook);
    overlay.setSwitchImages (ledOnImage, ledOffImage);
    overlay.setLedImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    overlay.onClose = [this]
    {
        hideEnvelopeTriggerOverlays();
        resized();
    };

    // Each edit first points the envelope's trigger select at this section, then sets the value.
    overlay.onTriggerSourceChanged = [this, retrigger] (int raw)
    {
        // Both sections share the id "triggersource", so the select is what tells them apart. In
        // the reverse order the value would go to the section that was selected before.
        setEnvelopeTriggerSelect (retrigger);
        setEnvelopeParameterRaw ("triggersource", raw);
    };
    overlay.onTriggerLevelChanged = [this, retrigger] (double level)
    {
        setEnvelopeTriggerSelect (retrigger);
        setEnvelopeParameterDisplay ("triggerlevel", level);
    };
    overlay.onTriggerPolarityChanged = [this, retrigger] (int raw)
    {
        setEnvelopeTriggerSelect (retrigger);
        setEnvelopeParameterRaw ("triggerpolarity", raw);
    };
    overlay.onTriggerModeChanged = [this, retrigger] (int modeId)
    {
        setEnvelopeTriggerSelect (retrigger);
        // The mode arrives as an id and is converted here, unlike source and polarity, which the
        // panel already delivers as raw values.
        setEnvelopeParameterRaw ("triggermode", envelopeTriggerModeRaw (modeId));
    };
}

//==============================================================================================
// Ids, places and looks

juce::String MainComponent::lfoTriggerParameterId (const juce::String& name) const
{
    return selectedLfoTab == 3 ? "sh." + name : makeLfoParameterId (selectedLfoTab, name);
}

void MainComponent::placeLfoTriggerPanels()
{
    showAt (lfoTriggerPanel, lfoPageBands.triggerPanel);
    showAt (sampleHoldPanel, lfoPageBands.sampleHoldPanel);
}

void MainComponent::placeEnvelopeTriggerOverlays (juce::Rectangle<int> viewport)
{
    const auto bounds = placePageOverlays (viewport).envelopeTrigger;

    for (auto* overlay : { &envelopeTriggerOverlay, &envelopeRetriggerOverlay })
    {
        // Hidden overlays are given their bounds too, so showEnvelopeTriggerOverlay can show one
        // without running the layout again. Just the visible ones are raised below.
        overlay->setBounds (bounds);

        if (overlay->isVisible())
            overlay->toFront (false);
    }
}

void MainComponent::hideEnvelopeTriggerOverlays()
{
    envelopeTriggerOverlay.setVisible (false);
    envelopeRetriggerOverlay.setVisible (false);
}

void MainComponent::setEnvelopeTriggerOverlayIndex (int envelope)
{
    // The index is limited to the three envelopes: -1 becomes 0 and 5 becomes 2.
    for (auto* overlay : { &envelopeTriggerOverlay, &envelopeRetriggerOverlay })
        overlay->setEnvelopeIndex (juce::jlimit (0, 2, envelope));
}

void MainComponent::showEnvelopeTriggerOverlay (int envelope)
{
    // The A6 has one trigger page; the editor's RE-TRIGGER overlay is its own choice.
    envelopeRetriggerOverlay.setVisible (false);
    envelopeTriggerOverlay.setEnvelopeIndex (juce::jlimit (0, 2, envelope));
    envelopeTriggerOverlay.setVisible (true);
    envelopeTriggerOverlay.toFront (false);
}

// Points the three panels at the same tab so that they cannot show different LFOs. It leaves
// selectedLfoTab alone, which the callbacks use to build their ids.
void MainComponent::selectLfoInPanels (int lfoTab)
{
    const auto tab = juce::jlimit (0, 3, lfoTab);
    lfoWavePanel.selectLfo (tab);
    lfoTriggerPanel.selectLfo (tab);
    lfoSyncPanel.selectLfo (tab);
}

// Shows an arpeggiator trigger value, given by its NRPN number, in the panel. Numbers other than
// 911 to 916 return early, without a repaint.
void MainComponent::applyArpTriggerPanelValue (int nrpn, int value)
{
    // Two limits are kept: the 14-bit range of an NRPN value for the type, free-run, vox and mode
    // cases, and 0 to 4095 for the source and level.
    const auto c = juce::jlimit (0, 16383, value);
    const auto b = juce::jlimit (0, 4095, c);
    auto& panel = arpeggiatorTriggerPanel;

    switch (nrpn)
    {
        case 911: panel.setTriggerSource (b); break;
        // Spreads 0 to 4095 over -100 to 100: 0 gives -100, 4095 gives 100, and 2048 gives about
        // 0.02, since no raw value falls exactly on the centre.
        case 912: panel.setTriggerLevel (b / 4095.0 * 200.0 - 100.0); break;
        case 913: panel.setTriggerTypeRaw (c); break;
        case 914: panel.setFreerun (c != 0); break;
        case 915: panel.setTriggerVoxRaw (c); break;
        case 916: panel.setTriggerModeRaw (c); break;
        default: return;
    }

    panel.repaint();
}

void MainComponent::applyTriggerPanelLedColours (const juce::String& ledColour, bool refreshImages)
{
    // The panels were handed the LED images when they were built, so after the images change a
    // caller must pass refreshImages as true to hand over the new ones. Otherwise just the colour
    // name is updated.
    for (auto* panel : { &lfoTriggerPanel, &arpeggiatorTriggerPanel })
    {
        panel->setLedColour (ledColour);

        if (refreshImages)
            panel->setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    }

    sampleHoldPanel.setLedColour (ledColour);

    if (refreshImages)
        sampleHoldPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    for (auto* overlay : { &envelopeTriggerOverlay, &envelopeRetriggerOverlay })
    {
        overlay->setLedColour (ledColour);

        if (refreshImages)
            overlay->setLedImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    }
}
