/*
 * Checks the trigger picture's calculations without painting anything. A source's captions select
 * a curve, the curve is sampled over a time from 0 to 1, neighbouring samples are tested for a
 * crossing of the trigger level, and the crossings become markers inside a plot area. The tests
 * take these stages separately as tables of cases, and the marker test runs sampling, crossing and
 * placement together.
 */
#include <gtest/gtest.h>

#include "panels/LfoTriggerDisplay.h"

#include <algorithm>

namespace
{
using Curve = TriggerSourceCurve;
} // namespace

// A rising crossing needs the first sample below the level and the second at or above it; a
// falling one is the mirror image. Starting on the level therefore does not fire, so a curve that
// touches it and moves on is not counted twice.
TEST (LfoTriggerDisplay, CrossingsFireOnlyInTheDirectionsOfThePolarity)
{
    struct Case
    {
        int polarity;
        double a, b, level;
        bool fires;
    };

    // For the absolute polarities the level's sign is dropped and both +50 and -50 are thresholds,
    // but direction still means the signed value. So -60 to -40 is a rise through -50 and fires
    // absolute positive, although the magnitude shrinks. The unknown polarity 9 fires on nothing.
    const Case cases[] {
        { triggerPositive, -10, 10, 0, true },   { triggerPositive, -10, 0, 0, true },    // reaching the level counts
        { triggerPositive, 0, 10, 0, false },    { triggerPositive, 10, -10, 0, false },  // leaving it or falling does not
        { triggerNegative, 10, -10, 0, true },   { triggerNegative, 10, 0, 0, true },
        { triggerNegative, -10, 10, 0, false },
        { triggerBipolar, -10, 10, 5, true },    { triggerBipolar, 10, -10, 5, true },    { triggerBipolar, 6, 9, 5, false },
        { triggerAbsolutePositive, -60, -40, 50, true },  { triggerAbsolutePositive, 40, 60, -50, true },
        { triggerAbsolutePositive, 60, 40, 50, false },
        { triggerAbsoluteNegative, 60, 40, 50, true },    { triggerAbsoluteNegative, -40, -60, -50, true },
        { triggerAbsoluteNegative, -60, -40, 50, false },
        { triggerAbsoluteBipolar, -60, -40, 50, true },   { triggerAbsoluteBipolar, 60, 40, 50, true },
        { triggerAbsoluteBipolar, -40, 40, 50, false },
        { 9, -10, 10, 0, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (triggerCrossing (c.polarity, c.a, c.b, c.level), c.fires)
            << "polarity " << c.polarity << " from " << c.a << " to " << c.b << " at " << c.level;

    // Covers polarities 0 to 5. With a negative level the samples sit on one of the two absolute
    // thresholds, which must not fire either.
    for (int polarity = 0; polarity < 6; ++polarity)
        for (const auto level : { -50.0, 0.0, 50.0 })
            EXPECT_FALSE (triggerCrossing (polarity, level, level, level)) << "equal samples never fire";
}

TEST (LfoTriggerDisplay, MarkersCountTheFiringsOfTheSampledCurve)
{
    struct Case
    {
        Curve curve;
        int polarity;
        double level;
        size_t markers, rising;
    };

    // The LFO curve runs two cycles across the plot. At level 50 bipolar fires on the way up and
    // down in both, giving 4 markers with 2 rising; absolute bipolar adds the crossings of -50,
    // giving 8 with 4 rising. The first sample has no predecessor, so the curve's start gives no
    // marker.
    const Case cases[] {
        { Curve::lfo, triggerPositive, 0, 2, 2 },          // the second cycle's start and the last sample
        { Curve::lfo, triggerBipolar, 50, 4, 2 },
        { Curve::lfo, triggerAbsoluteBipolar, 50, 8, 4 },
        { Curve::controller, triggerPositive, 50, 2, 2 },  // the steps up to 65 and to 90
        { Curve::controller, triggerPositive, 100, 0, 0 },
        { Curve::sampleAndHold, triggerBipolar, 0, 9, 5 },
    };

    const auto area = TriggerPlotArea::forSize (354, 112);

    for (const auto& c : cases)
    {
        const auto points = triggerPlotPoints (c.curve, c.polarity, c.level, area);
        EXPECT_EQ (points.size(), c.markers) << static_cast<int> (c.curve) << " polarity " << c.polarity;
        EXPECT_EQ (static_cast<size_t> (std::count_if (points.begin(), points.end(), [] (auto& p) { return p.rising; })), c.rising);
    }

    // The markers sit on the samples where the trace fired: mid-plot and the last sample.
    const auto lfo = triggerPlotPoints (Curve::lfo, triggerPositive, 0, area);
    ASSERT_EQ (lfo.size(), 2u);
    // With a plot width of 340 and a left margin of 7, the two markers lie at x 177 and 347.
    EXPECT_FLOAT_EQ (lfo[0].x, 7.0f + 0.5f * static_cast<float> (area.plotWidth));
    EXPECT_FLOAT_EQ (lfo[1].x, 7.0f + static_cast<float> (area.plotWidth));
    EXPECT_FLOAT_EQ (lfo[1].y, area.yFor (0.0));

    EXPECT_EQ (triggerPictureCaption ("LFO 1", triggerAbsoluteBipolar, 8), "LFO 1  |  ABS BI  |  8 TRIG");
}

// The margins take 14 from the width and 27 from the height: 354 leaves 340, and 112 leaves 85.
// For level 100 the y is 22 + 42.5 - 35.7 = 28.8, so the trace keeps clear of the top edge.
TEST (LfoTriggerDisplay, PlotAreaCollapsesOnSmallComponents)
{
    const auto normal = TriggerPlotArea::forSize (354, 112);
    EXPECT_EQ (normal.plotWidth, 340);
    EXPECT_EQ (normal.captionHeight, 15);
    EXPECT_EQ (normal.top, 22);
    EXPECT_EQ (normal.plotHeight, 85);
    EXPECT_FLOAT_EQ (normal.yFor (100.0), 22.0f + 42.5f - 0.42f * 85.0f);

    // A height of 27 is used up entirely by the margins. The plot height is then 0, not negative,
    // and all levels fall on one y.
    const auto low = TriggerPlotArea::forSize (200, 27);
    EXPECT_EQ (low.plotHeight, 0);
    EXPECT_FLOAT_EQ (low.yFor (100.0), low.yFor (-100.0));

    EXPECT_EQ (TriggerPlotArea::forSize (14, 80).plotWidth, 0);
}

TEST (LfoTriggerDisplay, SourceCurvesFollowTheCaptions)
{
    struct Case
    {
        const char* category;
        const char* type;
        Curve curve;
    };

    // Several captions share words, so the more specific match has to win: KEY TRIG RATE is a rate
    // curve although PGM KEY TRIGGER is a trigger curve, and ARP VELOCITY is a velocity despite
    // its sequencer category. The lower-case category and the empty strings show the fallback to
    // the controller curve.
    const Case cases[] {
        { "PROGRAM / KEY STATE", "KEY TRIG RATE", Curve::keyTriggerRate },
        { "PROGRAM / KEY STATE", "PGM NUMKEYS ON", Curve::keysHeld },
        { "PROGRAM / KEY STATE", "PGM KEY TRIGGER", Curve::triggers },
        { "PROGRAM / KEY STATE", "PGM KEY DOWN", Curve::gate },
        { "PROGRAM / KEY STATE", "PGM KEY ON VEL", Curve::velocity },
        { "PROGRAM / KEY STATE", "PGM KEY NUMBER", Curve::keyNumber },
        { "KEYBOARD / VOICE", "KEY AFTERTOUCH", Curve::aftertouch },
        { "KEYBOARD / VOICE", "OFFSET ONLY", Curve::controller },
        { "EXTERNAL / MIDI CC", "EXT TRIGGER 2", Curve::triggers },
        { "EXTERNAL / MIDI CC", "MIDI CC A", Curve::controller },
        { "PERFORMANCE CONTROLS", "RIBBON LEFT", Curve::ribbon },
        { "PERFORMANCE CONTROLS", "FOOT SWITCH", Curve::gate },
        { "PERFORMANCE CONTROLS", "PITCH WHEEL", Curve::pitchWheel },
        { "PERFORMANCE CONTROLS", "MOD WHEEL", Curve::controller },
        { "RANDOM / S&H", "SAMPLE AND HOLD LVL", Curve::sampleAndHold },
        { "RANDOM / S&H", "GLOBAL RANDOM", Curve::random },
        { "SEQUENCER / ARP", "ARP VELOCITY", Curve::velocity },
        { "SEQUENCER / ARP", "SEQ LEVEL B", Curve::sequencer },
        { "TRACKING GENERATOR", "TRACK GEN LEVEL", Curve::trackLevel },
        { "ENVELOPE STAGE GATES", "ENV 2 END", Curve::triggers },
        { "lfos", "LFO 1", Curve::controller },
        { "", "", Curve::controller },
    };

    for (const auto& c : cases)
        EXPECT_EQ (triggerSourceCurveFor (c.category, c.type), c.curve) << c.category << " / " << c.type;
}

TEST (LfoTriggerDisplay, CurvesTakeTheirShapedValues)
{
    struct Case
    {
        Curve curve;
        double t, value;
    };

    // Steps take effect exactly at their own time: the controller is still 0 at 0.11 and 20 at
    // 0.12, and the key trigger rate is 0 at 0.099 and 45 at 0.10. Pairs around an edge like these
    // catch a step that is shifted or compared the wrong way.
    const Case cases[] {
        { Curve::lfo, 0.125, 100.0 },
        { Curve::controller, 0.11, 0.0 },       { Curve::controller, 0.12, 20.0 },
        { Curve::keyNumber, 0.0, -60.0 },       // a step at time 0 holds from the start
        { Curve::sampleAndHold, 1.0, 20.0 },    // the last equal step holds at t = 1
        { Curve::random, 0.05, 30.0 },
        { Curve::keyTriggerRate, 0.10, 45.0 },  { Curve::keyTriggerRate, 0.099, 0.0 },
        { Curve::trackLevel, 0.0, -80.0 },      { Curve::trackLevel, 1.0, 100.0 },
        { Curve::envelope, 0.5, 60.0 },
        { Curve::clock, 0.125, 100.0 },         { Curve::clock, 0.14, 0.0 },
        { Curve::gate, 0.32, 0.0 },             { Curve::gate, 0.31, 90.0 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (triggerSourceValue (c.curve, c.t), c.value, 1.0e-9) << static_cast<int> (c.curve) << " at " << c.t;

    // Several key strikes close together add up but stop at 100.
    EXPECT_DOUBLE_EQ (triggerSourceValue (Curve::keyTriggerRate, 0.85), 100.0);
}
