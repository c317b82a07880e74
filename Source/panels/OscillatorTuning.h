#pragma once

#include <juce_core/juce_core.h>

class PitchTable;

/** The frequency at which one oscillator sounds the note A4, from its semitone, cents and fine
    values, limited to the A6's pitch range. */
struct OscillatorTuning
{
    double semitone = 0.0;
    double cents = 0.0;
    double fine = 0.0;
    /** Total transposition of A4, in semitones. */
    double effectiveSemitones = 0.0;
    /** The frequency before limiting. */
    double unclampedHz = 440.0;
    /** The frequency shown for A4, after limiting. */
    double hz = 440.0;
    bool clampedLow = false;
    bool clampedHigh = false;
};

/** The A6's lowest and highest A4 frequencies. */
inline constexpr double oscillatorTuningMinimumHz = 21.83;
inline constexpr double oscillatorTuningMaximumHz = 14078.61;

/** The tuning of raw values (0..4095) and the display values the controls show for them: the
    measured pitch of the raw values when the table is usable, else equal temperament from the
    display values (cents are hundredths, fine values thousandths of a semitone). */
OscillatorTuning computeOscillatorTuning (const PitchTable& table, int rawSemitone, int rawCents, int rawFine,
                                          double semitone, double cents, double fine);

/** The same through the measured pitch table compiled into the program. */
OscillatorTuning computeOscillatorTuning (int rawSemitone, int rawCents, int rawFine,
                                          double semitone, double cents, double fine);

/** One line: the name, " estimated A4: ", the frequency with 2 decimals, " Hz", then "  MAX"
    or "  MIN" when it is held at a limit. */
juce::String oscillatorTuningReadout (const juce::String& name, const OscillatorTuning& tuning);

/** The name followed by one line each for the estimate, the effective semitones, the
    unclamped frequency, the three values and, when limited, the limit that holds. */
juce::String oscillatorTuningDetails (const juce::String& name, const OscillatorTuning& tuning);
