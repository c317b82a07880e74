// The LFOs page's wave and sync panels: their looks, what their reports edit, and their places.
// The trigger and sample-and-hold panels of the same page are in MainComponentTriggerPanels.cpp.
#include "editor/MainComponent.h"

namespace
{
/** The MODS overlay's section of the LFO destinations. */
constexpr int lfoModsSection = 1;
} // namespace

void MainComponent::buildLfoWaveAndSyncPanels()
{
    pageAreaComponent.addChildComponent (lfoWavePanel);
    lfoWavePanel.setBadgeColour (getLayoutBaseColour());
    lfoWavePanel.setButtonLookAndFeels (&smallBlackButtonLook, &smallDarkGreyButtonLook, &smallLightGreyButtonLook);
    lfoWavePanel.setKnobLookAndFeel (&knobLook);
    lfoWavePanel.setSliderLookAndFeel (&sliderLook);
    lfoWavePanel.setLedBaseImages (ledOnImage, ledOffImage);
    lfoWavePanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);

    auto& presets = lfoWavePanel.getUserPresetsButton();
    presets.setLookAndFeel (&largeGreyButtonLook);
    setButtonColours (presets, getLayoutBaseColour(), getLayoutHighlightColour(), juce::Colours::white);

    // The wave edits go to the LFO of the selected tab; on the S&H tab the ids come out empty
    // and nothing changes.
    lfoWavePanel.onWaveTypeChanged = [this] (int raw) { setParameterRaw (makeLfoParameterId (selectedLfoTab, "shape"), raw); };
    lfoWavePanel.onPolarityChanged = [this] (int raw) { setParameterRaw (makeLfoParameterId (selectedLfoTab, "polarity"), raw); };

    const auto display = [this] (const char* name)
    {
        return [this, name] (double value) { setParameterDisplayValue (makeLfoParameterId (selectedLfoTab, name), value); };
    };

    // The panel's knob moves over the A6's raw rate and shows its measured rate in Hz; the A6
    // must get that raw value back, not a straight-line reading of the hertz.
    lfoWavePanel.onRateChanged = [this] (double hz)
    {
        setParameterRaw (makeLfoParameterId (selectedLfoTab, "rate"), juce::roundToInt (LfoRateCurve::rateRawFromHz (hz)));
    };
    lfoWavePanel.onPhaseChanged = display ("phase");
    lfoWavePanel.onLevelChanged = display ("level");
    lfoWavePanel.onDelayChanged = display ("delay");
    lfoWavePanel.onOffsetChanged = display ("offset");
    lfoWavePanel.onPwmWidthChanged = display ("wavewidth");

    // The switches beside each picture belong to their own LFO, whatever tab is shown.
    lfoWavePanel.onStartsOnChanged = [this] (int lfo, bool vox) { selectControlOption (makeLfoParameterId (lfo, "startson"), vox); };
    lfoWavePanel.onLfoEnableChanged = [this] (int lfo, bool on) { selectControlOption (makeLfoParameterId (lfo, "enable"), on); };
    lfoWavePanel.onModClicked = [this] (int lfo)
    {
        const auto index = juce::jlimit (0, 3, lfo);
        toggleModOverlay (index == 3 ? juce::String ("S&H MOD") : "LFO " + juce::String (index + 1) + " MOD", lfoModsSection);
    };
    lfoWavePanel.onUserPresetsClicked = [this] { onWaveTypePresetClicked(); };

    pageAreaComponent.addChildComponent (lfoSyncPanel);
    lfoSyncPanel.onSyncSourceChanged = [this] (int raw) { setParameterRaw (lfoTriggerParameterId ("syncsource"), raw); };
    // The step size always goes out at once, and is not reported to the host.
    lfoSyncPanel.onStepSizeChanged = [this] (int raw) { applyParameterValueAndSend (lfoTriggerParameterId ("periodsize"), raw); };
}

void MainComponent::showLfoTabInPanels()
{
    selectLfoInPanels (selectedLfoTab);
}

void MainComponent::refreshLfoModels()
{
    const auto lookup = controlLookup();
    std::array<LfoWaveValues, 3> waves;

    for (int lfo = 1; lfo <= 3; ++lfo)
    {
        const auto& v = waves[static_cast<size_t> (lfo - 1)] = lfoWaveValues (lookup, lfo);
        lfoWavePanel.setLfoModel (lfo - 1, v.shape, v.polarity, v.rate, v.phase, v.level, v.delay, v.offset, v.width);
    }

    lfoWavePanel.refreshWaveDisplays();
    lfoWavePanel.selectLfo (selectedLfoTab);

    // The start flag is set for KEY; the panel's switch reads true for VOX.
    for (int lfo = 0; lfo < 3; ++lfo)
        lfoWavePanel.setLfoToggles (lfo, ! waves[static_cast<size_t> (lfo)].startsOn, waves[static_cast<size_t> (lfo)].enabled);

    lfoWavePanel.refreshChoiceLeds();
    lfoWavePanel.refreshToggleLeds();

    for (int index = 0; index < 4; ++index)
    {
        const auto t = lfoTriggerValues (lookup, index);
        lfoTriggerPanel.setTriggerValues (index, t.sourceRaw, t.level, t.typeRaw, t.hasFreeRun, t.freeRun);
    }

    const auto tab = juce::jlimit (0, 3, selectedLfoTab);
    const auto sync = lfoSyncValues (lookup, tab);
    lfoSyncPanel.setSyncValues (tab, sync.syncSourceRaw, sync.periodSizeRaw);

    const auto sampleHold = sampleHoldValues (lookup);
    sampleHoldPanel.setValues (sampleHold.sourceRaw, sampleHold.level, sampleHold.offset, sampleHold.rate, sampleHold.enabled);
}

void MainComponent::placeLfoWaveAndSyncPanels()
{
    showAt (lfoWavePanel, lfoPageBands.wavePanel);
    showAt (lfoSyncPanel, lfoPageBands.syncPanel);
}

void MainComponent::applyLfoPanelLayoutColour()
{
    lfoWavePanel.setBadgeColour (getLayoutBaseColour());
    setButtonColours (lfoWavePanel.getUserPresetsButton(), getLayoutBaseColour(), getLayoutHighlightColour(), juce::Colours::white);
}

void MainComponent::applyLfoPanelLedColours (const juce::String& ledColour, bool refreshImages)
{
    lfoWavePanel.setLedColour (ledColour);

    if (refreshImages)
        lfoWavePanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
}
