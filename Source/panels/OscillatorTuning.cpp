/*
 * Works out the A4 frequency of an oscillator and formats it as text. The pitch table's estimate
 * is preferred, with a formula on the display values as the fallback; both paths fill the same
 * structure, which the two text functions only read.
 */
#include "panels/OscillatorTuning.h"

#include "device/OscillatorPitchModel.h"

#include <cmath>

OscillatorTuning computeOscillatorTuning (const PitchTable& table, int rawSemitone, int rawCents, int rawFine,
                                          double semitone, double cents, double fine)
{
    OscillatorTuning tuning;
    tuning.semitone = semitone;
    tuning.cents = cents;
    tuning.fine = fine;

    const auto estimate = estimatePitch (table, rawSemitone, rawCents, rawFine);

    if (estimate.fromTable)
    {
        // The estimate is in hundredths of a hertz: 88000 gives 880 Hz, which is 12 semitones
        // above 440. The semitones come from this frequency, not from the display values, and the
        // limit flags come from the estimate.
        tuning.hz = estimate.centiHz / 100.0;
        tuning.unclampedHz = tuning.hz;
        tuning.effectiveSemitones = 12.0 * std::log2 (tuning.hz / 440.0);
        tuning.clampedLow = estimate.atMinimum;
        tuning.clampedHigh = estimate.atMaximum;
        return tuning;
    }

    // Semitone 12, cents 50 and fine 100 give 12 + 0.5 + 0.1 = 12.6 semitones, about 911 Hz.
    tuning.effectiveSemitones = semitone + cents / 100.0 + fine / 1000.0;
    tuning.unclampedHz = 440.0 * std::pow (2.0, tuning.effectiveSemitones / 12.0);
    tuning.clampedLow = tuning.unclampedHz < oscillatorTuningMinimumHz;
    tuning.clampedHigh = tuning.unclampedHz > oscillatorTuningMaximumHz;
    // Only hz is limited. At 72 semitones unclampedHz is 28160 and hz 14078.61, while
    // effectiveSemitones stays 72.
    tuning.hz = tuning.clampedLow ? oscillatorTuningMinimumHz : juce::jmin (tuning.unclampedHz, oscillatorTuningMaximumHz);
    return tuning;
}

OscillatorTuning computeOscillatorTuning (int rawSemitone, int rawCents, int rawFine, double semitone, double cents, double fine)
{
    return computeOscillatorTuning (pitchTable(), rawSemitone, rawCents, rawFine, semitone, cents, fine);
}

juce::String oscillatorTuningReadout (const juce::String& name, const OscillatorTuning& tuning)
{
    auto text = name + " estimated A4: " + juce::String (tuning.hz, 2) + " Hz";

    if (tuning.clampedHigh)
        text << "  MAX";
    else if (tuning.clampedLow)
        text << "  MIN";

    return text;
}

juce::String oscillatorTuningDetails (const juce::String& name, const OscillatorTuning& tuning)
{
    auto text = name;
    // After a table estimate the unclamped line repeats the estimated frequency, as both fields
    // hold the same value.
    text << "\nEstimated A4: " << juce::String (tuning.hz, 2) << " Hz"
         << "\nEffective semitones: " << juce::String (tuning.effectiveSemitones, 3) << " st"
         << "\nUnclamped Hz: " << juce::String (tuning.unclampedHz, 2) << " Hz"
         << "\nSemitone: " << juce::String (tuning.semitone, 2)
         << "\nCents: " << juce::String (tuning.cents, 2)
         << "\nFine: " << juce::String (tuning.fine, 2);

    if (tuning.clampedHigh)
        text << "\nStatus: clamped high";
    else if (tuning.clampedLow)
        text << "\nStatus: clamped low";

    return text;
}
