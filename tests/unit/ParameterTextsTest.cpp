/*
 * Checks the strings shown for parameter values, ranges, NRPN numbers, options, labels and output
 * routes. Most checks fetch a row by id through parameterRow and hand it to the function under
 * test. The value tables go through expectTexts and valueText, which call
 * composeParameterValueText without a live text; cases that need a live text or a changed row call
 * it directly. The composing step raises its result to upper case, while the special-value and
 * range functions keep their own case.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/ParameterTexts.h"
#include "device/Rounding.h"
#include "support/ParameterRow.h"

using orvane::test::parameterRow;

namespace
{
/** The value text a caller shows for a parameter without a live control. */
juce::String valueText (const char* id, int raw)
{
    // The empty live text leaves the named value or the row's generic text as the source.
    return composeParameterValueText (parameterRow (id), raw, {});
}

/** The first raw value whose display value rounds to the given whole number, or -1. */
int rawShowing (const char* id, int display)
{
    // Scans upwards, so the lowest raw value wins when several round to the same number.
    for (int raw = 0; raw <= 4095; ++raw)
        if (roundHalfAwayToInt (parameterDisplayValue (parameterRow (id), raw)) == display)
            return raw;

    return -1;
}

struct Case
{
    const char* id;
    int raw;
    const char* text;
};

// EXPECT lets the rest of the table run after a wrong text; the id and raw value in the message
// name the entry.
void expectTexts (std::initializer_list<Case> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (valueText (c.id, c.raw), juce::String (c.text)) << c.id << " raw " << c.raw;
}

//==============================================================================
TEST (ParameterValueTexts, NamedChoicesTakeTheNearestPosition)
{
    // Neighbouring raw values such as 400 and 401 mark where one label ends and the next begins.
    // The texts for postfilter.noiseext fit eight positions 4095 / 7 = 585 apart: 292 is just
    // under half a step and stays OFF, 293 is just over and gives OSC 1, and 2048 / 585 = 3.501
    // rounds to position 4, RING MOD.
    expectTexts ({
        // Shapes: exactly halfway takes the lower label.
        { "lfo1.shape", 0, "SQUARE" }, { "lfo1.shape", 400, "SQUARE" }, { "lfo1.shape", 401, "SAW" },
        { "lfo2.shape", 2400, "SINE" }, { "lfo3.shape", 4095, "NOISE" }, { "lfo3.shape", 9999, "NOISE" },
        { "lfo1.shape", -50, "SQUARE" },
        { "env1.shape", 0, "LINEAR" }, { "env2.shape", 1367, "EXP 3" }, { "env3.shape", 3641, "S-CURVE 2" },
        { "env1.smoothslope", 2000, "LOG 1" },
        // Polarity.
        { "lfo1.polarity", 1025, "NEGATIVE" }, { "lfo1.polarity", 1026, "BI-POLARIZED" }, { "lfo1.polarity", 4095, "POSITIVE" },
        { "env1.polarity", 2047, "NEGATIVE" }, { "env1.polarity", 2048, "POSITIVE" },
        // Clocks and trigger types.
        { "lfo2.syncsource", 2050, "A6 GLOBAL CLOCK" }, { "sh.syncsource", 0, "LOCAL S&H CLOCK" },
        { "sh.syncsource", 4095, "MIDI CLOCK" },
        { "lfo1.triggertype", 2500, "ABSOLUTE NEGATIVE" }, { "sh.triggertype", 3200, "ABSOLUTE BI-POLAR" },
        { "env3.triggerpolarity", 800, "BI-POLAR" },
        { "lfo1.startson", 2047, "TRIGGER" }, { "lfo1.startson", 2048, "VOX" },
        // Sources.
        { "osc.nzext.source", 0, "WHITE NOISE" }, { "osc.nzext.source", 1025, "PINK NOISE" },
        { "osc.nzext.source", 2050, "RED NOISE" }, { "osc.nzext.source", 3075, "OSC 1" },
        { "lfo1.triggersource", 726, "SAMPLE AND HOLD LVL" }, { "sh.samplesource", 0, "OFFSET ONLY" },
        { "sh.triggersource", 4095, "MIDI CC H" }, { "env2.triggersource", 571, "LFO 1" },
        // Post-filter sources by eighths of the range.
        { "postfilter.noiseext", 0, "OFF" }, { "postfilter.noiseext", 292, "OFF" }, { "postfilter.noiseext", 293, "OSC 1" },
        { "postfilter.noiseext", 2048, "RING MOD" }, { "postfilter.noiseext", 4095, "OSC 1 + OSC 2 + RING MOD" },
        { "postfilter.noiseext", -7, "OFF" },
        // Envelope modes, loops and resets.
        { "env1.triggermode", 3500, "MOD TRIG" }, { "env1.triggermode", 4095, "MOD TRIG GATE" },
        { "env1.loopstart", 3276, "SUSTAIN" }, { "env1.loopstart", 4095, "SUSTAIN" }, { "env1.loopstart", 2200, "DECAY 2" },
        { "env1.loopend", 3265, "RELEASE 1" }, { "env1.looptype", 2673, "ROCK N' ROLL" },
        { "env1.reset", 1333, "LEGATO" }, { "env1.trigselect", 2048, "RE-TRIGGER" }, { "env1.trigselect", 0, "TRIGGER" },
        // Period sizes.
        { "lfo1.periodsize", 0, "32ND TRIPLET" }, { "lfo1.periodsize", 1327, "QUARTER NOTE" },
        { "sh.periodsize", 2752, "17 BARS" }, { "sh.periodsize", 2753, "18 BARS" }, { "sh.periodsize", 4095, "124 BARS" },
    });

    // Indexes count from 0; a raw value below the range takes the first entry.
    EXPECT_EQ (nearestPeriodSizeIndex (-1), 0);
    EXPECT_EQ (nearestPeriodSizeIndex (1715), 14);
    EXPECT_EQ (nearestPeriodSizeIndex (4095), 50);
}

TEST (ParameterValueTexts, KeyNamesLoopCountsTimesAndPercents)
{
    // A key's octave is raw / 12 - 1 and its note raw % 12, after raw is held to 0 to 127: 61
    // gives octave 4 and remainder 1, so C#4. Times count units of 2 ms, so 1175 units read 2.35
    // S. The wheel scale at 2047 is 49.99 percent before it is rounded to the step, yet has to
    // read 50.00.
    expectTexts ({
        // Key names: a space only before a negative octave.
        { "env1.keybase", 0, "C -1" }, { "env1.keybase", 11, "B -1" }, { "env1.keybase", 12, "C0" },
        { "env2.keybase", 60, "C4" }, { "env2.keybase", 61, "C#4" }, { "env3.keybase", 127, "G9" },
        { "env3.keybase", 500, "G9" }, { "env3.keybase", -4, "C -1" },
        // Loop counts.
        { "env1.loopcount", 0, "OFF" }, { "env1.loopcount", 17, "1" }, { "env1.loopcount", 3854, "240" },
        { "env1.loopcount", 3870, "SUSTAIN" }, { "env1.loopcount", 3887, "INFINITE" }, { "env1.loopcount", 4095, "INFINITE" },
        // Envelope times: four stages can be off, the others have a shortest time.
        { "env1.delaytime", 0, "OFF" }, { "env1.decay2time", 0, "OFF" }, { "env1.attacktime", 0, "2 MS" },
        { "env1.release2time", 0, "2 MS" }, { "env2.smoothtime", 4095, "131.07 S" }, { "env3.release1time", 4095, "131.07 S" },
        // LFO delay.
        { "lfo1.delay", 0, "OFF" }, { "lfo2.delay", 4095, "131.07 S" },
        // At measured points of the time curve: 462 and 500 units of 2 ms, 1175 units.
        { "lfo1.delay", 1456, "924 M" }, { "lfo1.delay", 1497, "1.00 S" }, { "lfo3.delay", 1933, "2.35 S" },
        // Percents with the row's decimals.
        { "env1.sustainlevel", 0, "-100.00" }, { "env1.sustainlevel", 2048, "0.00" }, { "env1.sustainlevel", 4095, "100.00" },
        { "env2.keytrack", 4095, "100.00" }, { "lfo1.level", 4095, "100.00" }, { "sh.level", 4095, "100.00" },
        { "filter1.resonance", 0, "0.00" },
        // Linear rows: rounded to the step, the middle raw values show the centre.
        { "performance.wheel.scale", 2047, "50.00" }, { "performance.wheel.scale", 2048, "50.00" },
        { "performance.wheel.scale", 1, "0.02" }, { "performance.wheel.scale", 4095, "100.00" },
        { "performance.transpose", 0, "-24" }, { "performance.transpose", 4095, "24" },
        { "performance.lowerportamento.time", 0, "OFF" },
        // Tuning dead zones.
        { "osc1.semitone", 2048, "0" }, { "osc2.cents", 2048, "0" },
    });

    // Between measured points: a delay of 250 units of 2 ms reads 500 M.
    const auto raw250 = rawShowing ("lfo1.delay", 250);
    // Stops the test when no raw value displays 250; the next check would otherwise run with -1.
    ASSERT_GE (raw250, 0);
    EXPECT_EQ (valueText ("lfo1.delay", raw250), "500 M");
}

TEST (ParameterValueTexts, ControlKindsAndTheLiveControlsText)
{
    // The switch is ON for anything above 0, not from a midpoint: raw 1 is ON although the option
    // list gives 2049. osc1.saw matches its option values exactly, so 3 reads CUSTOM.
    expectTexts ({
        { "lfo1.enable", 0, "OFF" }, { "lfo1.enable", 2049, "ON" }, { "lfo1.enable", 1, "ON" }, { "lfo1.enable", -9, "OFF" },
        { "osc1.saw", 1, "POS" }, { "osc1.saw", 2, "NEG" }, { "osc1.saw", 3, "CUSTOM" },
    });

    // The copy keeps the changed control kind local. The unchanged row reads OFF at raw 0, so
    // PRESS has to come from the kind.
    auto momentary = parameterRow ("lfo1.enable");
    momentary.controlKind = controlMomentaryButton;
    EXPECT_EQ (composeParameterValueText (momentary, 0, {}), "PRESS");

    // The off value sits at the top end here, which reverses the usual reading: 0 is ON, and 9000
    // counts as the top end and is OFF.
    auto toggle = parameterRow ("sh.enable");
    toggle.controlKind = controlToggle;
    toggle.offRaw = 4095;
    EXPECT_EQ (composeParameterValueText (toggle, 4095, {}), "OFF");
    EXPECT_EQ (composeParameterValueText (toggle, 9000, {}), "OFF");
    EXPECT_EQ (composeParameterValueText (toggle, 0, {}), "ON");

    // The live control's text (measured curves) wins over the generic text, a named value wins
    // over both, and everything comes out in upper case.
    EXPECT_EQ (composeParameterValueText (parameterRow ("performance.tempo"), 2048, "120.000 bpm"), "120.000 BPM");
    EXPECT_EQ (composeParameterValueText (parameterRow ("lfo1.shape"), 0, "0"), "SQUARE");
    EXPECT_EQ (composeParameterValueText (parameterRow ("env1.attacktime"), 0, {}), "2 MS");
    // Asked for directly, the named value keeps its lower-case unit; composeParameterValueText
    // raises it to MS.
    EXPECT_EQ (specialParameterValueText (parameterRow ("env1.attacktime"), 0), "2 ms");

    // Parameters without a named value.
    for (const auto* id : { "performance.tempo", "osc1.semitone", "lfo1.rate", "lfo1.enable", "sh.rate", "sh.enable",
                            "env1.sustainpedal", "filter1.frequency" })
        EXPECT_TRUE (specialParameterValueText (parameterRow (id), 1000).isEmpty()) << id;
}

//==============================================================================
TEST (ParameterTexts, RawRangeNrpnAndOptionTexts)
{
    // The percentage is the rounded position between the limits, 2048 / 4095 = 50.01 here. It is
    // held to 0 to 100, while the raw number is printed unchanged even outside them.
    EXPECT_EQ (rawValueText (2048, 0, 4095), "RAW VALUE: 2048 (50%)");
    EXPECT_EQ (rawValueText (0, 0, 4095), "RAW VALUE: 0 (0%)");
    EXPECT_EQ (rawValueText (5000, 0, 4095), "RAW VALUE: 5000 (100%)");
    EXPECT_EQ (rawValueText (-3, 0, 127), "RAW VALUE: -3 (0%)");
    // Equal limits leave no span to divide by, so the percentage is dropped.
    EXPECT_EQ (rawValueText (7, 7, 7), "RAW VALUE: 7");
    EXPECT_EQ (rawValueText (1, 0, 2), "RAW VALUE: 1 (50%)");
    EXPECT_EQ (rawValueText (1, 0, 8), "RAW VALUE: 1 (13%)");   // 12.5 rounds away from zero

    struct RangeCase { const char* id; double x; const char* text; };
    const RangeCase ranges[] {
        { "performance.portamento.time", 0.0, "OFF" },
        { "performance.portamento.time", 32.77, "32.77" },
        { "env1.delaytime", 0.0, "OFF" },
        { "env1.attacktime", 0.0, "2 ms" },
        { "env1.attacktime", 65535.0, "131.07 s" },
        { "performance.tempo", 0.458, "0.458" },
        { "lfo1.rate", 0.0076295, "0.01" },
        { "performance.transpose", -24.0, "-24" },
        { "performance.wheel.bottomrange", -48.0, "-48" },
    };

    for (const auto& c : ranges)
        EXPECT_EQ (rangeValueText (parameterRow (c.id), c.x), juce::String (c.text)) << c.id;

    // Six decimals are asked for but four are shown: the row's setting is capped.
    auto manyDecimals = parameterRow ("performance.tempo");
    manyDecimals.decimals = 6;
    EXPECT_EQ (rangeValueText (manyDecimals, 0.123456), "0.1235");

    EXPECT_EQ (parameterNrpnText (parameterRow ("postfilter.noiseext")), "NRPN 2610 / 2611 / 2612");
    EXPECT_EQ (parameterNrpnText (parameterRow ("performance.portamento.time")), "NOT WIRED");
    EXPECT_EQ (parameterNrpnText (parameterRow ("osc1.semitone")), "NRPN 1920");

    EXPECT_EQ (parameterOptionsText (parameterRow ("lfo1.enable")), "OFF=0 / ON=2049");
    EXPECT_EQ (parameterOptionsText (parameterRow ("osc1.saw")), "Off=0 / Pos=1 / Neg=2");
    EXPECT_EQ (parameterOptionsText (parameterRow ("osc1.semitone")), "");

    auto unlabelled = parameterRow ("osc1.saw");
    // An option with an empty label keeps its place in the list as "=1".
    unlabelled.options[1].label = "";
    EXPECT_EQ (parameterOptionsText (unlabelled), "Off=0 / =1 / Neg=2");
}

TEST (ParameterTexts, ShortLabelsAndSectionPrefixes)
{
    // Filter and oscillator rows get a short section name in front. osc2toosc1.linfm starts like
    // an oscillator id but gets no OSC2.
    const std::pair<const char*, const char*> labels[] {
        { "filter1.frequency", "F1 Frequency" },
        // The section prefixes are stripped wherever they stand first, envelope ones included.
        { "filter2.env2amount", "F2 AMOUNT" },
        { "osc1.pwm", "OSC1 SQR WIDTH" },
        { "osc2.saw", "OSC2 Saw" },
        { "osc1.env1pitch.amount", "OSC1 Level" },
        { "osc2toosc1.linfm", "LIN FM" },
        { "env1.attacktime", "Attack Time" },
        { "lfo1.shape", "LFO 1 Shape" },
        { "prefilter.osc1", "LEVEL" },
    };

    for (const auto& [id, label] : labels)
        EXPECT_EQ (shortParameterLabel (parameterRow (id)), juce::String (label)) << id;

    // Outer spaces and letter case make no difference to recognising a prefix.
    EXPECT_EQ (stripSectionPrefix ("  env2 Decay 1 Time "), "Decay 1 Time");
    EXPECT_EQ (stripSectionPrefix ("FILTER2 Resonance"), "Resonance");
    EXPECT_EQ (stripSectionPrefix ("OSC 3 Level"), "OSC 3 Level");
    // Nothing follows the prefix once the outer spaces are gone, so it stays rather than leaving
    // an empty label.
    EXPECT_EQ (stripSectionPrefix ("ENV 1 "), "ENV 1");
}

TEST (ParameterTexts, OutputRoutesAndEnvelopeIndexes)
{
    // Bit 1 is MAIN, 2 is DFX1 and 4 is DFX2, so 5 = 1 + 4 reads MAIN + DFX2. Values outside 0 to
    // 7 are held to the nearest end, not masked: 64 has none of these bits but gives all three
    // names.
    const std::pair<int, const char*> routes[] {
        { -1, "OFF" }, { 0, "OFF" }, { 1, "MAIN" }, { 5, "MAIN + DFX2" }, { 6, "DFX1 + DFX2" },
        { 7, "MAIN + DFX1 + DFX2" }, { 64, "MAIN + DFX1 + DFX2" },
    };

    for (const auto& [bits, text] : routes)
        EXPECT_EQ (outputRouteText (bits), juce::String (text)) << bits;

    // Envelope numbers count from 1, which leaves 0 to mean that no envelope matched.
    EXPECT_EQ (envelopeIndexOfId ("env1.shape"), 1);
    EXPECT_EQ (envelopeIndexOfId ("env3.smoothslope"), 3);
    EXPECT_EQ (envelopeIndexOfId ("env4.shape"), 0);
    EXPECT_EQ (envelopeIndexOfId ("ENV1.shape"), 0);
    // The dot after the number is part of the match.
    EXPECT_EQ (envelopeIndexOfId ("env1"), 0);

    // A negative value that rounds to zero has to lose its minus sign.
    EXPECT_EQ (fixedDecimalText (-0.004, 2), "0.00");
    EXPECT_EQ (fixedDecimalText (-0.4, 0), "0");
    // Halves round away from zero; printf's usual rounding would turn an exact 2.5 into 2.
    EXPECT_EQ (fixedDecimalText (2.5, 0), "3");
    EXPECT_EQ (fixedDecimalText (-2.5, 0), "-3");
}
} // namespace
