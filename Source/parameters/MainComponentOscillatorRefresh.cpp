// The oscillator display refreshers: the values of the oscillator parameter controls copied
// into the tuning, waves, envelope-pitch and NZEXT panels and the estimated-A4 readouts. They
// send nothing and call no panel callback.
#include "editor/MainComponent.h"

#include "panels/OscillatorTuning.h"

#include <optional>

namespace
{
/** The controls of the ids in order, or nothing when one is missing. */
template <size_t count>
std::optional<std::array<ParameterControl*, count>> findAll (MainComponent& editor, const juce::String& prefix,
                                                             const std::array<const char*, count>& fields)
{
    // Starts as null pointers, but a partly filled array never leaves: the first missing id ends
    // the search. Callers can therefore use every pointer without a check.
    std::array<ParameterControl*, count> controls {};

    for (size_t k = 0; k < count; ++k)
        if ((controls[k] = editor.findParameterControl (prefix + fields[k])) == nullptr)
            return std::nullopt;

    return controls;
}

double displayValueOf (const ParameterControl& control)
{
    return control.rawToDisplayValue (control.getRawValue());
}

// Only the exact on value counts as on; any other raw value reads as off.
bool isOn (const ParameterControl& control)
{
    return control.getRawValue() == control.getInfo().onRaw;
}
} // namespace

//==============================================================================================
Osc1TuningPanel& MainComponent::oscTuningPanel (int oscillator)     { return oscTuningPanels[oscillator == 2 ? 1u : 0u]; }
// Any number other than 2 selects the first panel, so the index stays within the array.
Osc1WavesPanel& MainComponent::oscWavesPanel (int oscillator)       { return oscWavesPanels[oscillator == 2 ? 1u : 0u]; }
OscEnvPitchPanel& MainComponent::oscEnvPitchPanel (int oscillator)  { return oscEnvPitchPanels[oscillator == 2 ? 1u : 0u]; }

// Collects the controls of both oscillators before changing anything. If one of the six is
// missing, neither readout changes, so the two never show a mix of old and new state.
void MainComponent::refreshOscTuningReadouts()
{
    std::array<std::array<ParameterControl*, 3>, 2> controls {};

    for (int oscillator = 1; oscillator <= 2; ++oscillator)
    {
        const auto found = findAll<3> (*this, oscillatorPrefix (oscillator), { "semitone", "cents", "fine" });

        if (! found.has_value())
            return;

        controls[static_cast<size_t> (oscillator - 1)] = *found;
    }

    // Element 0 is the semitone control. Both are reset before either readout is computed.
    for (const auto& tuning : controls)
        tuning[0]->resetNormalRange();

    for (size_t k = 0; k < controls.size(); ++k)
    {
        const auto& [semitone, cents, fine] = controls[k];
        // Raw and display values are both passed, in the order semitone, cents, fine.
        const auto tuning = computeOscillatorTuning (semitone->getRawValue(), cents->getRawValue(), fine->getRawValue(),
                                                     displayValueOf (*semitone), displayValueOf (*cents), displayValueOf (*fine));
        const auto name = "OSC " + juce::String (static_cast<int> (k) + 1);
        // Setting the text without notification keeps label listeners from taking a refresh for an
        // edit.
        oscTuningReadoutLabels[k].setText (oscillatorTuningReadout (name, tuning), juce::dontSendNotification);
        oscTuningReadoutLabels[k].setTooltip (oscillatorTuningDetails (name, tuning));
    }
}

// The panel is handed in separately from the oscillator number, so the caller decides which panel
// shows which oscillator. If a control is missing, the panel keeps its previous values.
void MainComponent::refreshOscTuningPanel (int oscillator, Osc1TuningPanel& panel)
{
    if (const auto found = findAll<3> (*this, oscillatorPrefix (oscillator), { "semitone", "cents", "fine" }))
    {
        const auto& [semitone, cents, fine] = *found;
        panel.setTuning (displayValueOf (*semitone), displayValueOf (*cents), displayValueOf (*fine),
                         semitone->getRawValue(), cents->getRawValue(), fine->getRawValue());
    }
}

void MainComponent::refreshOscTuningPanels()
{
    for (int oscillator = 1; oscillator <= 2; ++oscillator)
        refreshOscTuningPanel (oscillator, oscTuningPanel (oscillator));
}

void MainComponent::refreshOscWavesPanel (int oscillator, Osc1WavesPanel& panel)
{
    // The ids must stay in the order of the names bound below; swapping two here would feed one
    // control's value to another without a compile error.
    const auto found = findAll<6> (*this, oscillatorPrefix (oscillator), { "square", "pwm", "env1level", "saw", "triangle", "sine" });

    if (! found.has_value())
        return;

    const auto& [square, pwm, level, saw, triangle, sine] = *found;
    const auto squareOn = isOn (*square);

    // The knobs of width and level mean nothing while the square wave is off.
    pwm->setValueBoxActive (squareOn);
    level->setValueBoxActive (squareOn);
    // The saw goes in as its raw value while the other waves are plain on/off. Width and level are
    // passed even when the square is off, so the panel still has their values.
    panel.setWaveValues (squareOn, saw->getRawValue(), isOn (*triangle), isOn (*sine), displayValueOf (*pwm), displayValueOf (*level));
}

void MainComponent::refreshOscWavesPanels()
{
    for (int oscillator = 1; oscillator <= 2; ++oscillator)
        refreshOscWavesPanel (oscillator, oscWavesPanel (oscillator));
}

// Repaints only the first oscillator panel's square display and reads no control.
void MainComponent::repaintSquareWaveDisplay()
{
    oscWavesPanels[0].squareWaveDisplay.repaint();
}

// The second part of the prefix is added here, giving ids that end in env1pitch.enable,
// env1pitch.amount and env1pitch.offset.
void MainComponent::refreshOscEnvPitchPanel (int oscillator, OscEnvPitchPanel& panel)
{
    if (const auto found = findAll<3> (*this, oscillatorPrefix (oscillator) + "env1pitch.", { "enable", "amount", "offset" }))
    {
        const auto& [enable, amount, offset] = *found;
        panel.setValues (isOn (*enable), displayValueOf (*amount), displayValueOf (*offset));
    }
}

void MainComponent::refreshOscEnvPitchPanels()
{
    for (int oscillator = 1; oscillator <= 2; ++oscillator)
        refreshOscEnvPitchPanel (oscillator, oscEnvPitchPanel (oscillator));
}

// The source is a selection and is passed raw; the five amounts are passed as display values. All
// six controls must exist or the panel stays as it was.
void MainComponent::refreshNoiseExtModPanel()
{
    const auto found = findAll<6> (*this, "osc.nzext.", { "source", "osc1linfm", "osc1expfm", "osc1pwm", "osc2expfm", "osc2pwm" });

    if (! found.has_value())
        return;

    const auto& [source, linFm1, expFm1, pwm1, expFm2, pwm2] = *found;
    noiseExtModPanel.setValues (source->getRawValue(), displayValueOf (*linFm1), displayValueOf (*expFm1), displayValueOf (*pwm1),
                                displayValueOf (*expFm2), displayValueOf (*pwm2));
}

void MainComponent::refreshOsc2ToOsc1FmPanel()
{
    const auto values = osc2ToOsc1FmValues (controlLookup());
    osc2ToOsc1FmPanel.setValues (values.linearFm, values.exponentialFm, values.pwm, values.assignRaw);

    // Without a sync mode the MODS panel keeps the one it shows, rather than being given a
    // default.
    if (values.syncMode.has_value())
        modsPanel.setSyncMode (*values.syncMode);

    // Runs last, so the area is drawn with the values just set.
    repaintOsc2ToOsc1FmArea();
}
