// The texts of the digital-effect cells: values in the A6's own units, range texts, number
// formats and the long names of the short labels.
#include <gtest/gtest.h>

#include "effects/DigitalEffectTexts.h"

namespace
{
/** The display value of an ordinary (unipolar) cell that converts to this raw value. */
double valueForRaw (int raw)
{
    // The double literal keeps the fraction: in int arithmetic raw 16 would give 0 instead of
    // 0.39, and the row would silently test raw 0.
    return raw * 100.0 / 4095.0;
}

// One row fixes both texts of one cell at one value. The rows below are filled by position, so a
// field added or moved here changes the meaning of the existing rows.
struct TextCase
{
    int algorithm;
    const char* label;
    // On the display scale, not the raw one. The text follows from the raw value it converts to,
    // so 50.0 acts as raw 2048, slightly above the middle.
    double value;
    // Needed beside the label because one algorithm can have two cells of the same name: on
    // algorithm 10, DECAY starts at 1.325s for 3609 but at 1.97s for 3621.
    int nrpn;
    const char* valueText;
    const char* rangeText;
};

void expectTexts (std::initializer_list<TextCase> cases)
{
    for (const auto& c : cases)
    {
        // EXPECT rather than ASSERT lets the later rows run after a mismatch. A failure is
        // reported at this line, not at the row, so the streamed algorithm, label and value have
        // to identify it. The nrpn is not streamed: the two algorithm 10 DECAY rows at 0.0 can be
        // told apart by their expected texts alone.
        EXPECT_EQ (digitalEffectValueTextFor (c.algorithm, c.label, c.value, c.nrpn), juce::String (c.valueText))
            << c.algorithm << " " << c.label << " " << c.value;
        // The range is asked for without the value, so rows that share algorithm, label and nrpn
        // must carry the same range text.
        EXPECT_EQ (digitalEffectRangeTextFor (c.algorithm, c.label, c.nrpn), juce::String (c.rangeText))
            << c.algorithm << " " << c.label;
    }
}
} // namespace

// Algorithm and nrpn together choose the decay table, and the value chooses the entry. Raw 4000
// already shows the upper end on algorithms 5 and 22, so the top is reached before 4095. Value and
// range can differ in decimals: algorithm 7 shows 1.67s within a range starting at 1.325s, because
// trailing zeros are trimmed there, while the room table writes 1.000s in full.
TEST (DigitalEffectTexts, DecayTimes)
{
    expectTexts ({
        { 0, "DECAY", 50.0, 3609, "3.477s", "1.33s TO 242.42s" },      // raw 2048, entry 51 lies between measured points
        { 0, "DECAY", 100.0, 3609, "242.42s", "1.33s TO 242.42s" },
        { 0, "DECAY", 0.0, 3609, "1.33s", "1.33s TO 242.42s" },
        { 1, "DECAY", 100.0, 3609, "143.98s", "1.97s TO 143.98s" },
        { 3, "DECAY", 0.0, 3609, "1.000s", "1.000s TO 81.530s" },       // the room table keeps three decimals
        { 3, "DECAY", 50.0, 3609, "2.637s", "1.000s TO 81.530s" },
        { 20, "DECAY", 0.0, 3615, "1.000s", "1.000s TO 81.530s" },
        { 22, "DECAY", valueForRaw (4000), 3627, "81.530s", "1.000s TO 81.530s" },
        { 5, "DECAY", valueForRaw (4000), 3609, "22.364s", "0.650s TO 22.364s" },
        { 6, "DECAY", valueForRaw (2000), 3609, "0.717s", "0.567s TO 65.535s" },
        { 7, "DECAY", valueForRaw (120), 3609, "1.67s", "1.325s TO 81.309s" },
        { 9, "DECAY", 0.0, 3621, "1.325s", "1.325s TO 81.309s" },
        { 10, "DECAY", 0.0, 3609, "1.325s", "1.325s TO 81.309s" },
        { 10, "DECAY", 0.0, 3621, "1.97s", "1.97s TO 143.98s" },
        { 8, "DECAY", 0.0, 3621, "1.97s", "1.97s TO 143.98s" },
        { 8, "DECAY", 0.0, 3609, "1.000s", "1.000s TO 81.530s" },
        // A DECAY no table claims shows the generic percent.
        { 11, "DECAY", 45.0, 3609, "45.0", "0.0 TO 100.0" },
        { 11, "TIME", 0.0, 3609, "100ms", "100ms TO 600ms" },
        { 11, "TIME", 100.0, 3609, "600ms", "100ms TO 600ms" },
    });
}

// A filter moves one step per 16 raw values, and OFF takes the first or the last step. With OFF on
// top, raw 4079 is step 254 and shows 41.3K, while raw 4080 is step 255 and shows OFF. With OFF at
// the bottom, raw 16 is the first frequency, 29 Hz. The label does not tell which end is off:
// HICUT is off at 0.0 on algorithm 12 but at 100.0 on algorithm 25, and HDAMP differs likewise
// between algorithms 6 and 7.
TEST (DigitalEffectTexts, FiltersAndOffEnds)
{
    expectTexts ({
        { 12, "HICUT", 0.0, 3614, "OFF", "OFF, THEN 29 HZ TO 41.3K" },
        { 12, "LOCUT", 100.0, 3613, "OFF", "29 HZ TO 41.3K, THEN OFF" },
        { 25, "HICUT", 100.0, 3628, "OFF", "29 HZ TO 41.3K, THEN OFF" },
        { 25, "LOCUT", 0.0, 3627, "OFF", "OFF, THEN 29 HZ TO 41.3K" },
        { 2, "LPF", valueForRaw (4079), 3610, "41.3K", "29 HZ TO 41.3K, THEN OFF" },
        { 2, "LPF", valueForRaw (4080), 3610, "OFF", "29 HZ TO 41.3K, THEN OFF" },
        { 2, "LPF", valueForRaw (16 * 16), 3610, "513 Hz", "29 HZ TO 41.3K, THEN OFF" },
        { 2, "LPF", valueForRaw (33 * 16), 3610, "1.06K", "29 HZ TO 41.3K, THEN OFF" },
        { 6, "HDAMP", 0.0, 3619, "OFF", "OFF, THEN 29 HZ TO 41.3K" },
        { 7, "HDAMP", 0.0, 3619, "29 Hz", "29 HZ TO 41.3K, THEN OFF" },
        { 16, "FBHPF", valueForRaw (16), 3615, "29 Hz", "OFF, THEN 29 HZ TO 41.3K" },
        { 0, "LPF", 100.0, 3612, "OFF", "29 HZ TO 41.3 KHZ, THEN OFF" },
        { 0, "HDAMP", 100.0, 3619, "OFF", "29 HZ TO 41.3K, THEN OFF" },
        { 0, "LOW DAMP", 0.0, 3618, "OFF", "OFF, THEN 29 HZ TO 41.3K" },
        { 0, "LDAMP", valueForRaw (16), 3618, "29 Hz", "OFF, THEN 29 HZ TO 41.3K" },
        { 0, "LDAMP", valueForRaw (32), 3618, "59 Hz", "OFF, THEN 29 HZ TO 41.3K" },
    });
}

// The same label can have another scale or unit on another algorithm: RELEAS ends at 255 on 16 but
// at 500ms on 28. Rates rise 0.0254 Hz per 16 raw values, so raw 160 shows 0.254Hz and raw 4079
// shows 254 * 0.0254 = 6.4516Hz; the top is 6.470Hz, not the product 6.477. Signed texts can still
// sit on a 0 to 100 cell, as with FDBK, where 0.0 shows -99. The 51% at 50.0 fits whole steps of
// 40: raw 2048 / 40 is 51.2, cut to 51.
TEST (DigitalEffectTexts, RatesTimesAndSteps)
{
    expectTexts ({
        { 12, "RATE", valueForRaw (16), 3616, "0.0254Hz", "0.000Hz TO 6.470Hz" },
        { 12, "RATE", valueForRaw (160), 3616, "0.254Hz", "0.000Hz TO 6.470Hz" },
        { 12, "RATE", 100.0, 3616, "6.470Hz", "0.000Hz TO 6.470Hz" },
        { 12, "TREMR", 0.0, 3621, "0.000Hz", "0.000Hz TO 6.470Hz" },
        { 22, "LRATE", valueForRaw (4079), 3609, "6.4516Hz", "0.000Hz TO 6.470Hz" },
        { 0, "PRE-DELAY", 100.0, 3615, "250ms", "0 MS TO 250 MS" },
        { 1, "PDTIME", 100.0, 3615, "500ms", "0 MS TO 500 MS" },
        { 1, "SPREAD", valueForRaw (160), 3627, "20ms", "0 MS TO 500 MS" },
        { 1, "RELEASE", 100.0, 3632, "500ms", "0 MS TO 500 MS" },
        { 4, "PDTIME", 100.0, 3611, "500ms", "0ms TO 500ms" },
        { 3, "PDTIME", 100.0, 3611, "250ms", "0ms TO 250ms" },
        { 14, "3TIME", 100.0, 3621, "250ms", "0ms TO 250ms" },
        { 17, "2PDTIM", 100.0, 3619, "250ms", "0ms TO 250ms" },
        { 28, "HOLD", 50.0, 3619, "250ms", "0ms TO 500ms" },
        { 16, "RELEAS", 100.0, 3623, "255", "0 TO 255" },
        { 28, "RELEAS", 100.0, 3620, "500ms", "0ms TO 500ms" },
        { 12, "100MS", 100.0, 3609, "54", "0 TO 54" },
        { 15, "100MS", 100.0, 3609, "24", "0 TO 24" },
        { 15, "1MS", 100.0, 3611, "9", "0 TO 9" },
        { 12, "FDBK", 0.0, 3612, "-99", "-99 TO 99" },
        { 14, "MFDBK", 100.0, 3638, "100", "0 TO 100" },
        { 14, "2FDBK", 100.0, 3618, "99", "0 TO 99" },
        { 19, "1SEMI", 50.0, 3609, "0", "-12 TO 12" },
        { 19, "2FINE", 0.0, 3616, "-50", "-50 TO 50" },
        { 19, "3LEVEL", 100.0, 3623, "99", "0 TO 99" },
        { 14, "1PAN", 100.0, 3611, "50", "-50 TO 50" },
        { 22, "LDEPTH", 100.0, 3610, "255", "0 TO 255" },
        { 12, "DEPTH", 100.0, 3617, "250", "0 TO 250" },
        { 28, "DEPTH", 100.0, 3632, "250ms", "0ms TO 250ms" },
        { 3, "DEPTH", 50.0, 3622, "51%", "0% TO 100%" },
        { 5, "SWIRL", 100.0, 3621, "99", "0 TO 99" },
        { 3, "SWIRL", 100.0, 3621, "50", "0 TO 50" },
        { 3, "SHAPE", 100.0, 3620, "4", "0 TO 4" },
        { 17, "WIDTH", 0.0, 3633, "-99", "-99 TO 99" },
        { 2, "WIDTH", 100.0, 3622, "100", "0 TO 100" },
        { 20, "HIROT", 100.0, 3611, "250", "0 TO 250" },
        { 24, "MIX 2", 50.0, 3607, "51%", "0% TO 100%" },
        { 0, "BOOST", 100.0, 3610, "255", "0 TO 255" },
        { 1, "LEVEL", 100.0, 3623, "100", "0 TO 100" },
        { 0, "ELEVEL", 45.0, 3623, "45.0", "0.0 TO 100.0" },   // Large Hall has no early reflections row
        { 0, "MIX", 50.0, 3616, "51%", "0% TO 100%" },
    });
}

// These texts show the value the raw number stands for, not the one passed in. Output 37.5 becomes
// raw 1520, which is 38 steps of 40, hence 38.00. Pan 25.0 becomes raw 2559, which is 511 above
// the centre 2048, and 511 / 2048 gives R24.95. The ends still read a full 100.00.
TEST (DigitalEffectTexts, SendsOutputsAndPans)
{
    expectTexts ({
        { 8, "SEND", 50.0, 3604, "50.00", "0.00 TO 100.00" },
        { 0, "SEND", 100.0, 3604, "100.00", "0.00 TO 100.00" },
        { 15, "OUT L", 62.4, 3608, "62.00", "0.00 TO 100.00" },
        { 0, "OUT", 37.5, 3606, "38.00", "0.00 TO 100.00" },
        { 8, "RM OUT", 100.0, 3606, "100.00", "0.00 TO 100.00" },
        // The CONFIG pan in the A6's form, no blank after L or R.
        { 2, "PAN", 0.0, 3605, "0.00", "L100.00 TO R100.00" },
        { 17, "PAN", -100.0, 3605, "L100.00", "L100.00 TO R100.00" },
        { 15, "PAN", 100.0, 3605, "R100.00", "L100.00 TO R100.00" },
        { 19, "PAN", -50.0, 3605, "L50.00", "L100.00 TO R100.00" },
        { 19, "PAN", 25.0, 3605, "R24.95", "L100.00 TO R100.00" },
        // Where the pan reaches the generic text it reads "C" at the centre.
        { 0, "PAN", 0.3, 3605, "C", "L 100.0 TO R 100.0" },
        { 1, "PAN", -23.4, 3605, "L 23.4", "L 100.0 TO R 100.0" },
    });
}

// Two-way choices switch between raw 2047 and 2048, but which word comes first depends on the
// algorithm: DIR starts with REVERSE on 11 and with FORWARD on 2. GATE differs in unit and in
// whether 0 means OFF; on algorithm 23 raw 243 is three steps of 81 and shows 30ms. An unknown
// label falls back to the percent text, which stops at 100.0 even for 145.0.
TEST (DigitalEffectTexts, ChoicesAndGates)
{
    expectTexts ({
        { 20, "SPEED", 0.0, 3610, "SLOW", "SLOW OR FAST" },
        { 20, "SPEED", 100.0, 3610, "FAST", "SLOW OR FAST" },
        { 20, "MOTOR", 0.0, 3609, "OFF", "OFF OR ON" },
        { 18, "WAVE", 100.0, 3618, "TRIANGLE", "SINE OR TRIANGLE" },
        { 17, "3WAVE", 0.0, 3624, "SINE", "SINE OR TRIANGLE" },
        { 16, "TRIG", valueForRaw (3072), 3621, "LR", "OFF, L, R, OR LR" },
        { 16, "TRIG", valueForRaw (1100), 3621, "L", "OFF, L, R, OR LR" },
        { 27, "TRIG", 100.0, 3630, "ON", "OFF OR ON" },
        { 27, "THRU0", 0.0, 3628, "OFF", "OFF OR ON" },
        { 11, "DIR", valueForRaw (2047), 3615, "REVERSE", "REVERSE OR FORWARD" },
        { 11, "DIR", valueForRaw (2048), 3615, "FORWARD", "REVERSE OR FORWARD" },
        { 2, "DIR", valueForRaw (2047), 3615, "FORWARD", "FORWARD OR REVERSE" },
        { 2, "DIR", 100.0, 3615, "REVERSE", "FORWARD OR REVERSE" },
        { 26, "GATE", 0.0, 3619, "OFF", "OFF, THEN 10ms TO 500ms" },
        { 23, "GATE", valueForRaw (81 * 3), 3619, "30ms", "OFF, THEN 10ms TO 500ms" },
        { 22, "GATE", 0.0, 3636, "0ms", "0ms TO 500ms (10ms STEPS)" },
        { 20, "GATE", 100.0, 3626, "500ms", "0ms TO 500ms (10ms STEPS)" },
        { 2, "GATE", 0.0, 3624, "0%", "0% TO 100%" },
        { 6, "GATE", 0.0, 3624, "OFF", "OFF, THEN 1% TO 100%" },
        { 6, "GATE", valueForRaw (40), 3624, "1%", "OFF, THEN 1% TO 100%" },
        { 0, "GATE", 50.0, 3624, "51", "0 TO 100" },
        { 0, "UNKNOWN", 45.0, 3610, "45.0", "0.0 TO 100.0" },
        { 0, "UNKNOWN", 145.0, 3610, "100.0", "0.0 TO 100.0" },
    });
}

// The expected side is computed by the same functions, so this checks the clamping to 0 and 28 and
// not the texts themselves. If the last algorithm changes, the 28 here has to follow.
TEST (DigitalEffectTexts, AlgorithmsOutsideTheTableCountAsTheNearest)
{
    // The first pair spells out its type because the loop cannot deduce one from a bare braced
    // pair; the second then converts to it.
    for (const auto& [outside, inside] : { std::pair<int, int> { 40, 28 }, { -3, 0 } })
        for (const auto* label : { "DECAY", "GATE", "DEPTH", "PDTIME" })
        {
            EXPECT_EQ (digitalEffectValueTextFor (outside, label, 37.0, 3609), digitalEffectValueTextFor (inside, label, 37.0, 3609));
            EXPECT_EQ (digitalEffectRangeTextFor (outside, label, 3609), digitalEffectRangeTextFor (inside, label, 3609));
        }
}

TEST (DigitalEffectTexts, NumberFormats)
{
    // At most three decimals are kept, so 0.0654 gives 0.065, and then trailing zeros go together
    // with a bare point. Zeros before the point must stay: 10.0 is "10", not "1".
    const std::pair<double, const char*> trimmed[] { { 3.4, "3.4" }, { 2.0, "2" }, { 242.42, "242.42" }, { 0.065, "0.065" },
                                                     { 10.0, "10" }, { 0.0654, "0.065" } };

    for (const auto& [x, text] : trimmed)
        EXPECT_EQ (formatTrimmedNumber (x), juce::String (text)) << x;

    EXPECT_EQ (formatSecondsText (3.4), "3.4s");

    // Input is in kilohertz. Up to and including 1.0 the text is in whole hertz; above that it is
    // the trimmed number with a K.
    const std::pair<double, const char*> frequencies[] { { 0.029, "29 Hz" }, { 0.513, "513 Hz" }, { 1.0, "1000 Hz" },
                                                         { 1.06, "1.06K" }, { 41.3, "41.3K" }, { 10.0, "10K" } };

    for (const auto& [kilohertz, text] : frequencies)
        EXPECT_EQ (formatFrequencyText (kilohertz), juce::String (text)) << kilohertz;

    EXPECT_EQ (percentOrPanText (45.0, false), "45.0");
    EXPECT_EQ (percentOrPanText (-3.0, false), "0.0");
    // Anything nearer to 0 than 0.5 counts as the centre, and 0.5 itself already has a side. The
    // band is needed because raw 2048 reads back as about 0.024, not 0.
    EXPECT_EQ (percentOrPanText (0.49, true), "C");
    EXPECT_EQ (percentOrPanText (-0.49, true), "C");
    EXPECT_EQ (percentOrPanText (0.5, true), "R 0.5");
    EXPECT_EQ (percentOrPanText (-23.4, true), "L 23.4");

    // Both arguments matter: algorithm 25 has a room decay at 3609 but not at 3621, and 3615 is
    // one on algorithm 20 but not on 21.
    EXPECT_TRUE (isRoomDecayParameter (25, 3609));
    EXPECT_FALSE (isRoomDecayParameter (25, 3621));
    EXPECT_TRUE (isRoomDecayParameter (20, 3615));
    EXPECT_FALSE (isRoomDecayParameter (21, 3615));
    EXPECT_TRUE (isRoomDecayParameter (24, 3627));
    EXPECT_FALSE (isRoomDecayParameter (0, 3609));
}

// Labels are trimmed and matched without regard to case, and a known whole label wins over
// splitting off a prefix: LDAMP is Low Damp, not Left, and RATE is not cut after its R. Otherwise
// a leading letter or digit becomes a side or part, so 4PDTIM gives Part 4 plus Pre-delay Time. A
// remainder with no long form stays as written, as in Left DAMP. Placeholders such as "----" and
// "off" give an empty name.
TEST (DigitalEffectTexts, LongNamesOfLabels)
{
    const std::pair<const char*, const char*> cases[] {
        { "LRATE", "Left Rate" },
        { "RATE", "Rate" },
        { "L-RATE", "Left Rate" },
        { "R-DEPTH", "Right Depth" },
        { "RDEPTH", "Right Depth" },
        { "RFDBK", "Right Feedback" },
        { "LPDLY", "Left Pre-delay" },
        { "RPDLY", "Right Pre-delay" },
        { "LPDTIM", "Left Pre-delay Time" },
        { "2SEMI", "Part 2 Semitone" },
        { "4PDTIM", "Part 4 Pre-delay Time" },
        { "5LEVEL", "Part 5 Level" },
        { "CFBLPF", "Chorus Feedback Low Pass Filter" },
        { "CLPF", "Chorus Low Pass Filter" },
        { "RLPF", "Room Low Pass Filter" },
        { "MFDBK", "Master Feedback" },
        { "RM OUT", "Room Output" },
        { "OUT L", "Output Left" },
        { "MIX 1", "Mix 1" },
        { "LDAMP", "Low Damp" },
        { "L-DAMP", "Left DAMP" },
        { "PRE-DELAY", "Pre-delay" },
        { " pdmix ", "Pre-delay Mix" },
        { "HIROT", "High Rotor" },
        // A word of its own that begins with a digit is not split into a part number.
        { "1MS", "1 Millisecond" },
        { "100MS", "100 Milliseconds" },
        { "XYZZY", "XYZZY" },
        { "----", "" },
        { "off", "" },
        { "", "" },
    };

    for (const auto& [label, name] : cases)
        EXPECT_EQ (effectParameterLongName (label), juce::String (name)) << label;

    EXPECT_EQ (expandEffectAbbreviation ("PDTIME"), "Pre-delay");
    EXPECT_EQ (expandEffectAbbreviation ("pdtime"), "pdtime");   // the match is exact

    // The title is trimmed and upper-cased, and PARAM becomes PG with the rest kept, including the
    // blank in "PARAM 4".
    EXPECT_EQ (effectScreenTitle ("PARAM3"), "PG3");
    EXPECT_EQ (effectScreenTitle (" param1 "), "PG1");
    EXPECT_EQ (effectScreenTitle ("PARAM 4"), "PG 4");
    EXPECT_EQ (effectScreenTitle ("config"), "CONFIG");
}
