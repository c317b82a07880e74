#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What an LFO picture shows: the wave type 0..5 (SQUARE, SAW, TRIANGLE, SINE, RANDOM,
    NOISE), polarity 0..2 (POSITIVE, BI-POLARIZED, NEGATIVE), rate in Hz, phase in degrees,
    level 0..100, offset -100..100 and PWM width. */
struct LfoWaveSettings
{
    int shape = 0;
    int polarity = 0;
    double rateHz = 0.0076295;
    double phaseDegrees = 0.0;
    double level = 100.0;
    double offset = 0.0;
    double pwmWidth = 50.0;
};

/** The settings brought into the picture's ranges: shape and polarity unchanged, rate
    0.0076295..25 Hz, phase 0..360, level 0..100, offset -100..100, width 1..99. */
LfoWaveSettings limitLfoWaveSettings (const LfoWaveSettings& settings) noexcept;

/** Wave cycles across the picture: 1 at the slowest rate, 6 at 25 Hz, growing with the
    logarithm of the rate in between. */
double cyclesShown (double rateHz) noexcept;

/** The wave's value -1..1 at t cycles from its start. A SAW of width up to 50 falls, above
    50 it rises; the width moves the SQUARE's edge and the TRIANGLE's peak; RANDOM and NOISE
    give 0. */
double waveValueAt (const LfoWaveSettings& settings, double t) noexcept;

/** A wave value scaled by the level into the half (POSITIVE, NEGATIVE) or the whole
    (BI-POLARIZED) of the range the polarity uses. */
double applyPolarity (const LfoWaveSettings& settings, double value) noexcept;

/** The y of a value in the plot: +1 at the top edge, -1 at the bottom, 0 in the middle, the
    offset (percent of half the height) lifting it; always inside the plot. */
float valueToY (const LfoWaveSettings& settings, double value, juce::Rectangle<float> plot) noexcept;

/** The curve the picture strokes: 160 points of a smooth wave, or a SQUARE of 80 steps with
    vertical edges at the width points and the cycle boundaries. Empty for RANDOM and NOISE. */
juce::Path lfoWavePath (const LfoWaveSettings& settings, juce::Rectangle<float> plot);

/** The small LCD-style picture of one LFO's wave on the LFOs page, drawn in the LCD's active
    colours while its LFO is the selected one and in its inactive colours otherwise. */
class LfoWaveDisplay : public juce::Component
{
public:
    LfoWaveDisplay();
    ~LfoWaveDisplay() override;

    /** Stores the values within the picture's ranges and repaints. */
    void setWave (int shape, int polarity, double rateHz, double phaseDegrees, double level, double offset, double pwmWidth);
    /** Repaints when the value changes. */
    void setSelected (bool shouldBeSelected);

    const LfoWaveSettings& getSettings() const noexcept { return settings; }
    bool isSelected() const noexcept                    { return selected; }

    void paint (juce::Graphics& g) override;

private:
    LfoWaveSettings settings;
    bool selected = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWaveDisplay)
};
