/*
 * Checks the tuning figures computed for an oscillator and the two texts made from them, a
 * one-line readout and a multi-line detail list. computeOscillatorTuning takes raw settings as
 * well as display values: without a usable table the display values decide the pitch, with one the
 * raw settings do. The resulting OscillatorTuning then goes to the text functions, which add the
 * limit that holds.
 */
#include <gtest/gtest.h>

#include "SyntheticPitchModel.h"
#include "device/OscillatorPitchModel.h"
#include "panels/OscillatorTuning.h"

using namespace orvane::test;

TEST (OscillatorTuning, EqualTemperamentWithoutAPitchTable)
{
    struct Case
    {
        double semitone, cents, fine;
        double hz, unclampedHz;
        bool low, high;
        const char* readout;
    };

    // The display values add up as semitones + cents / 100 + fine / 1000, so -12 and -50 give
    // -12.5 semitones, or 213.74 Hz. At -60 the formula yields 13.75 Hz; hz is raised to 21.83,
    // while unclampedHz keeps the original figure.
    const Case cases[] {
        { 0, 0, 0, 440.0, 440.0, false, false, "OSC 1 estimated A4: 440.00 Hz" },
        { -60, 0, 0, 21.83, 13.75, true, false, "OSC 1 estimated A4: 21.83 Hz  MIN" },
        { 60, 0, 0, 14078.61, 14080.0, false, true, "OSC 1 estimated A4: 14078.61 Hz  MAX" },
        { 7, 0, 0, 659.255, 659.255, false, false, "OSC 1 estimated A4: 659.26 Hz" },
        { 0, 0, 100, 442.548, 442.548, false, false, "OSC 1 estimated A4: 442.55 Hz" },
        { 0, 100, 0, 466.164, 466.164, false, false, "OSC 1 estimated A4: 466.16 Hz" },
        { -12, -50, 0, 213.74, 213.74, false, false, "OSC 1 estimated A4: 213.74 Hz" },
    };

    // The raw values point at the top of the range: without a table they must not matter.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.readout);
        const auto t = computeOscillatorTuning (4095, 4095, 4095, c.semitone, c.cents, c.fine);
        // The expected figures are rounded to two or three decimals, hence the tolerance of half a
        // hundredth.
        EXPECT_NEAR (t.hz, c.hz, 0.005);
        EXPECT_NEAR (t.unclampedHz, c.unclampedHz, 0.005);
        EXPECT_NEAR (t.effectiveSemitones, c.semitone + c.cents / 100 + c.fine / 1000, 1e-9);
        EXPECT_EQ (t.clampedLow, c.low);
        EXPECT_EQ (t.clampedHigh, c.high);
        EXPECT_EQ (oscillatorTuningReadout ("OSC 1", t), c.readout);
    }
}

TEST (OscillatorTuning, DetailsListEveryFigureAndTheLimitThatHolds)
{
    const auto low = computeOscillatorTuning (0, 2048, 2048, -60, 0, 0);
    EXPECT_EQ (oscillatorTuningDetails ("OSC 2", low),
               "OSC 2\nEstimated A4: 21.83 Hz\nEffective semitones: -60.000 st\nUnclamped Hz: 13.75 Hz\n"
               "Semitone: -60.00\nCents: 0.00\nFine: 0.00\nStatus: clamped low");

    // The three parts give 1 - 0.255 + 0.003 = 0.748 semitones. No limit applies, so the text ends
    // after the fine value, without a status line.
    const auto plain = computeOscillatorTuning (2048, 2048, 2048, 1, -25.5, 3);
    EXPECT_EQ (oscillatorTuningDetails ("OSC 1", plain),
               "OSC 1\nEstimated A4: 459.43 Hz\nEffective semitones: 0.748 st\nUnclamped Hz: 459.43 Hz\n"
               "Semitone: 1.00\nCents: -25.50\nFine: 3.00");

    // Both flags can only come from a table; the upper limit is the one named.
    OscillatorTuning both;
    // Only the endings are compared below, because no frequency has been computed for this object.
    both.clampedLow = both.clampedHigh = true;
    EXPECT_TRUE (oscillatorTuningReadout ("OSC 1", both).endsWith (" Hz  MAX"));
    EXPECT_TRUE (oscillatorTuningDetails ("OSC 1", both).endsWith ("\nStatus: clamped high"));
}

TEST (OscillatorTuning, AUsablePitchTableAnswersFromTheRawValues)
{
    const auto bytes = SyntheticModel().bytes();
    PitchTable table;
    ASSERT_TRUE (table.validatePitchTable (bytes.data(), bytes.size()));

    struct Case
    {
        int raw;
        double displaySemitone;
        double hz;
        bool low, high;
    };

    // The display values would say otherwise; the measured pitch and its flags win.
    const Case cases[] {
        { 2048, 0.0, 1083.04, false, false },
        { 0, -60.0, 100.00, true, false },
        { 4095, 60.0, 2066.05, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.raw);
        const auto t = computeOscillatorTuning (table, c.raw, c.raw, c.raw, c.displaySemitone, 0, 0);
        EXPECT_DOUBLE_EQ (t.hz, c.hz);
        // A table result has no separate unclamped figure, so both fields hold the same frequency,
        // even at the limits.
        EXPECT_DOUBLE_EQ (t.unclampedHz, t.hz);
        // With a table the semitones are worked back from the frequency: 1083.04 Hz is about 15.59
        // semitones above 440 Hz, although the display value is 0. The semitone field itself still
        // keeps the display value.
        EXPECT_NEAR (t.effectiveSemitones, 12.0 * std::log2 (c.hz / 440.0), 1e-9);
        EXPECT_EQ (t.clampedLow, c.low);
        EXPECT_EQ (t.clampedHigh, c.high);
        EXPECT_EQ (t.semitone, c.displaySemitone);

        const auto details = oscillatorTuningDetails ("OSC 1", t);
        const auto hzText = juce::String (c.hz, 2) + " Hz";
        EXPECT_TRUE (details.contains ("Estimated A4: " + hzText + "\n")) << details;
        EXPECT_TRUE (details.contains ("Unclamped Hz: " + hzText + "\n")) << details;
    }
}
