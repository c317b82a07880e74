// The OSCILLATORS page's section panels: building them, the handlers their callbacks run,
// their places in the bands of the page layout, their MOD LEDs and LED colours.
#include "editor/MainComponent.h"

#include "overlays/ColourSchemes.h"

namespace
{
/** The MODS overlay section of the oscillator routes. */
constexpr int oscillatorModsSection = 0;

// Any number other than 2 gives the first oscillator's word. onOscModTabSelected builds route
// names from this word and showOscillatorModRouteLed compares against it, so both ends change
// together if the text changes here.
juce::String oscillatorRouteWord (int oscillator)
{
    return oscillator == 2 ? "OSC2" : "OSC1";
}

// Turns the oscillator number, counted from 1, into an array index: 2 gives 1 and anything else
// gives 0. The result therefore stays within a pair of per-oscillator entries even for an
// unexpected number.
size_t oscillatorIndex (int oscillator)
{
    return oscillator == 2 ? 1 : 0;
}
} // namespace

//==============================================================================================
void MainComponent::buildOscillatorPanels()
{
    // Oscillators are numbered from 1 here because the panel getters, the prefixes and the route
    // words take that number; only array access goes through oscillatorIndex.
    for (int oscillator = 1; oscillator <= 2; ++oscillator)
    {
        auto& tuning = oscTuningPanel (oscillator);
        tuning.setKnobLookAndFeel (knobLook);
        tuning.setSliderLookAndFeel (sliderLook);
        // addChildComponent leaves the visible flag alone, unlike addAndMakeVisible. The panel
        // appears only once a page layout has recorded a band for it and placeOscillatorPanels has
        // run.
        pageAreaComponent.addChildComponent (tuning);
        wireOscTuningPanel (oscillator);

        auto& waves = oscWavesPanel (oscillator);
        waves.setButtonLookAndFeels (smallBlackButtonLook, smallLightGreyButtonLook);
        waves.setKnobLookAndFeel (knobLook);
        waves.setLedBaseImages (ledOnImage, ledOffImage);
        waves.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
        waves.showModRows();
        pageAreaComponent.addChildComponent (waves);
        wireOscWavesPanel (oscillator);

        auto& envPitch = oscEnvPitchPanel (oscillator);
        envPitch.setButtonLookAndFeel (smallDarkGreyButtonLook);
        envPitch.setKnobLookAndFeel (knobLook);
        envPitch.setSliderLookAndFeel (sliderLook);
        pageAreaComponent.addChildComponent (envPitch);
        wireOscEnvPitchPanel (oscillator);
    }

    noiseExtModPanel.setKnobLookAndFeel (knobLook);
    noiseExtModPanel.setValueBoxLookAndFeel (valueBoxLook);
    pageAreaComponent.addChildComponent (noiseExtModPanel);
    wireNoiseExtModPanel();
    buildOsc2FmAndSyncPanels();

    for (auto& label : oscTuningReadoutLabels)
    {
        label.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
        pageAreaComponent.addChildComponent (label);
    }

    // Runs after the FM and sync panels have been set up, since it sets the colour on those as
    // well as on the wave panels.
    applyOscillatorPanelLedColours();
    applyOscWavesSquareWidthCentre (squareWidthCentre52 ? 52.0 : 50.0);
}

// The handlers run long after this method has returned, so they capture the ID prefix by value.
// Each one completes the parameter ID by appending its own suffix, and the suffixes must match the
// parameter IDs exactly.
void MainComponent::wireOscTuningPanel (int oscillator)
{
    const auto prefix = oscillatorPrefix (oscillator);
    auto& panel = oscTuningPanel (oscillator);

    panel.onSemitoneChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "semitone", value); };
    panel.onCentsChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "cents", value); };
    panel.onFineChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "fine", value); };
}

// The on/off buttons go through selectControlOption, which closes the MODS overlay and takes the
// raw value from the control's own info. The saw has modes rather than two states, so its mode
// number is written directly as the raw value.
void MainComponent::wireOscWavesPanel (int oscillator)
{
    const auto prefix = oscillatorPrefix (oscillator);
    auto& panel = oscWavesPanel (oscillator);

    panel.onSquareToggled = [this, prefix] (bool on) { selectControlOption (prefix + "square", on); };
    panel.onSawModeChanged = [this, prefix] (int mode) { setParameterRaw (prefix + "saw", mode); };
    panel.onTriangleToggled = [this, prefix] (bool on) { selectControlOption (prefix + "triangle", on); };
    panel.onSineToggled = [this, prefix] (bool on) { selectControlOption (prefix + "sine", on); };
    panel.onWidthChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "pwm", value); };
    panel.onLevelChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "env1level", value); };
    // This handler captures the oscillator number instead of the prefix, because it leads to a
    // route name and not to a parameter ID.
    panel.onModButtonClicked = [this, oscillator] (int tab) { onOscModTabSelected (oscillator, tab); };
}

void MainComponent::wireOscEnvPitchPanel (int oscillator)
{
    // The dot at the end belongs to the prefix: the suffixes below are bare words such as
    // "enable", and without the dot the IDs would run together.
    const auto prefix = oscillatorPrefix (oscillator) + "env1pitch.";
    auto& panel = oscEnvPitchPanel (oscillator);

    panel.onEnableToggled = [this, prefix] (bool on) { selectControlOption (prefix + "enable", on); };
    panel.onEnvLevelChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "amount", value); };
    panel.onOffsetChanged = [this, prefix] (double value) { setParameterDisplayValue (prefix + "offset", value); };
}

void MainComponent::wireNoiseExtModPanel()
{
    auto& panel = noiseExtModPanel;
    // Makes one handler per parameter ID. The inner lambda keeps only the pointer to the text,
    // which is sound for string literals because they last as long as the program; the pointer
    // from a temporary juce::String would dangle by the time the handler runs.
    const auto setDisplay = [this] (const char* id) { return [this, id] (double value) { setParameterDisplayValue (id, value); }; };

    // The source sets the raw value as it stands: it leaves the MODS overlay open.
    panel.onSourceChanged = [this] (int raw) { setParameterRaw ("osc.nzext.source", raw); };
    panel.onOsc1LinFmChanged = setDisplay ("osc.nzext.osc1linfm");
    panel.onOsc1ExpFmChanged = setDisplay ("osc.nzext.osc1expfm");
    panel.onOsc1PwmChanged = setDisplay ("osc.nzext.osc1pwm");
    panel.onOsc2ExpFmChanged = setDisplay ("osc.nzext.osc2expfm");
    panel.onOsc2PwmChanged = setDisplay ("osc.nzext.osc2pwm");
}

void MainComponent::buildOsc2FmAndSyncPanels()
{
    auto& fm = osc2ToOsc1FmPanel;
    fm.setButtonLookAndFeel (smallLightGreyButtonLook);
    fm.setKnobLookAndFeel (knobLook);
    fm.setSliderLookAndFeel (sliderLook);
    fm.setLedBaseImages (ledOnImage, ledOffImage);
    fm.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    pageAreaComponent.addChildComponent (fm);

    // The route name is written out here because this route has a single button, whereas the wave
    // panels' names are composed from oscillator and tab in onOscModTabSelected.
    fm.onModClicked = [this] { toggleModOverlay ("OSC1 OSC2FM", oscillatorModsSection); };
    fm.onLinearFmChanged = [this] (double amount) { setParameterDisplayValue ("osc2toosc1.linfm", amount); };
    fm.onExpFmChanged = [this] (double amount) { setParameterDisplayValue ("osc2toosc1.expfm", amount); };
    fm.onPwmChanged = [this] (double amount) { setParameterDisplayValue ("osc2toosc1.pwm", amount); };
    fm.onAssignChanged = [this] (int raw) { setParameterRaw ("osc2toosc1.assign", raw); };

    modsPanel.setButtonLookAndFeel (smallLightGreyButtonLook);
    modsPanel.setLedBaseImages (ledOnImage, ledOffImage);
    modsPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    pageAreaComponent.addChildComponent (modsPanel);

    // HARD is raw 1, SOFT raw 2; "none" (the lit mode clicked again) switches sync off.
    modsPanel.onSyncModeChanged = [this] (int mode) { setParameterRaw ("osc2.sync", mode == 0 ? 1 : mode == 1 ? 2 : 0); };
}

// Tab 3 is the PWM route; every other tab is limited to 0 to 2 and counted from 1 in the name.
// Oscillator 2 with tab 1 gives "OSC2 MOD2", while tab 7 would give MOD3 and tab -1 MOD1.
void MainComponent::onOscModTabSelected (int oscillator, int tab)
{
    const auto route = oscillatorRouteWord (oscillator)
                       + (tab == 3 ? juce::String (" PWM") : " MOD" + juce::String (juce::jlimit (0, 2, tab) + 1));
    toggleModOverlay (route, oscillatorModsSection);
}

//==============================================================================================
void MainComponent::placeOscillatorPanels()
{
    // A panel without a band is hidden. hideEditorPageComponents empties the bands before each
    // page layout, so running this for every page also removes the oscillator panels from the
    // pages that record no band for them.
    const auto place = [] (juce::Component& panel, const std::optional<pagegeometry::Rect>& band)
    {
        if (band.has_value())
            showAt (panel, *band);
        else
            panel.setVisible (false);
    };

    for (int oscillator = 1; oscillator <= 2; ++oscillator)
    {
        const auto index = oscillatorIndex (oscillator);
        place (oscTuningPanel (oscillator), sectionPanelBands.oscTuning[index]);
        place (oscWavesPanel (oscillator), sectionPanelBands.oscWaves[index]);
        place (oscEnvPitchPanel (oscillator), sectionPanelBands.oscEnvPitch[index]);
    }

    place (noiseExtModPanel, sectionPanelBands.noiseExtModulation);
    place (osc2ToOsc1FmPanel, sectionPanelBands.osc2ToOsc1Fm);
    place (modsPanel, sectionPanelBands.oscSync);
}

// Finds the LED by rebuilding each possible route name and comparing it with the one given. The
// result tells the caller whether the name belonged to a wave panel; when it is false, no LED was
// touched.
bool MainComponent::showOscillatorModRouteLed (const juce::String& routeName, bool on)
{
    for (int oscillator = 1; oscillator <= 2; ++oscillator)
    {
        const auto word = oscillatorRouteWord (oscillator);

        // PWM carries no number, so it is tested apart from the loop. LED 3 matches the tab number
        // that onOscModTabSelected uses for the same route.
        if (routeName == word + " PWM")
        {
            oscWavesPanel (oscillator).setModLed (3, on);
            return true;
        }

        // Route names count from 1 and LEDs from 0: "OSC1 MOD3" is met at k = 3 and sets LED 2 of
        // the first oscillator's panel.
        for (int k = 1; k <= 3; ++k)
        {
            if (routeName == word + " MOD" + juce::String (k))
            {
                oscWavesPanel (oscillator).setModLed (k - 1, on);
                return true;
            }
        }
    }

    return false;
}

// Passes the chosen colour name and the lit images together, so one call covers a change of
// either. The tuning and envelope pitch panels are not touched.
void MainComponent::applyOscillatorPanelLedColours()
{
    const auto colour = defaultLedColourName (defaultLedColourList.getSelectedId());

    for (auto& panel : oscWavesPanels)
    {
        panel.setLedColour (colour);
        panel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    }

    osc2ToOsc1FmPanel.setLedColour (colour);
    osc2ToOsc1FmPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
    modsPanel.setLedColour (colour);
    modsPanel.setLedOnImages (ledRedImage, ledOrangeImage, ledWhiteImage);
}

// Both wave panels get the same centre. When the panels are built it is 52 or 50, depending on
// squareWidthCentre52.
void MainComponent::applyOscWavesSquareWidthCentre (double centre)
{
    for (auto& panel : oscWavesPanels)
        panel.setSquareWidthCentre (centre);
}
