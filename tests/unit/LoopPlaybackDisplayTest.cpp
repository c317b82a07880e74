/*
 * Checks how an envelope's stages and loop settings become a timed path of points, and how a gate
 * position becomes a playhead time on that path. The path tests call the display's static
 * functions with one plain envelope: stages become nodes, nodes and loop settings become a path
 * whose length depends on the plot width, and the path then answers playhead and level queries.
 * The display tests go through the widget itself, which needs its size and stages before it is
 * painted or gated; a hand-driven clock replaces real time there, and a snapshot supplies the
 * painted pixels.
 */
#include <gtest/gtest.h>

#include "panels/LoopPlaybackDisplay.h"
#include "support/EnvelopeStageFixtures.h"
#include "support/ScopedLcdLook.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"

using namespace orvane::test;

namespace
{
int countKind (const LoopPlaybackPath& path, int kind)
{
    return static_cast<int> (std::count_if (path.points.begin(), path.points.end(),
                                            [kind] (const LoopPlaybackPoint& p) { return p.kind == kind; }));
}

// Fills just the position that belongs to the state: heldPosition for held, releasePosition for
// released and idle. The other one keeps its default.
EnvelopeGate gateAt (int state, double position)
{
    EnvelopeGate gate;
    gate.state = state;
    (state == EnvelopeGate::held ? gate.heldPosition : gate.releasePosition) = position;
    return gate;
}
} // namespace

TEST (LoopPlaybackPath, NodesFromTheStages)
{
    // The true flag negates the stage levels before the offset of 0.2 is added: ATTACK gives 0.2 -
    // 1.0 = -0.8 and D1 gives 0.2 - 0.5 = -0.3. ON and DELAY sit on the offset itself and take no
    // time.
    const auto nodes = LoopPlaybackDisplay::buildNodes (plainEnvelope(), 0.2f, true);
    const char* labels[] { "ON", "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" };
    const float levels[] { 0.2f, 0.2f, -0.8f, -0.3f, -0.1f, -0.1f, 0.1f, 0.2f };
    const double durations[] { 0, 0, 100, 100, 100, 80, 100, 100 };

    // The expected arrays hold eight entries, so a further node needs a further entry in each of
    // them.
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        EXPECT_EQ (nodes[i].label, labels[i]);
        EXPECT_NEAR (nodes[i].level, levels[i], 1.0e-6f) << labels[i];
        EXPECT_DOUBLE_EQ (nodes[i].duration, durations[i]) << labels[i];
    }

    // Levels are clamped after the offset is added.
    EXPECT_FLOAT_EQ (LoopPlaybackDisplay::buildNodes (plainEnvelope(), 0.5f, false)[2].level, 1.0f);
}

// The loop count setting is three above the number of passes: 4 means one pass, 5 two and 243
// means 240. Loop stage i is node i + 1, so 1..3 loops ATTACK to D2 and 2..4 loops D1 to SUSTAIN.
// The path first walks to the loop's last node, which is why the loop starts at 300 for D2 and at
// 380 for SUSTAIN.
TEST (LoopPlaybackPath, PassesLabelsAndSpansByTypeCountAndWidth)
{
    // The plain envelope's nodes: N2..N4 take 100 units each, the sustain 80, R1 and R2 100.
    struct Case
    {
        const char* name;
        EnvelopeLoopSettings loop;
        // The plot is 30 pixels narrower than this: 415 leaves 385 pixels and 110 leaves 80.
        int width;
        int passes, remaining, returns;
        const char* label;
        const char* lastLabel;
        // Times are in envelope units from the start of the path; -1 means that the path has no
        // such time.
        double loopStart, loopEnd, total, hold;
        double sustainStart, sustainEnd, releaseEnd;
    };

    // A forward pass takes 20 units for the return and 300 for the stages, so ten of them end at
    // 300 + 10 * 320 = 3500, and the closing marker adds 24. Rock and roll turns round without a
    // return and ends at 300 + 10 * 300 = 3300. REVERSE 2 ends its loop at 300 + 300 + 20 + 300 =
    // 920 and needs another 300 units to reach the sustain at 1220.
    const Case cases[] {
        // Ten passes of ATTACK..D2 (320 units with the return) fit in 385 pixels; the path repeats.
        { "FORWARD INFINITE", loopSettings (1, 3, loopCountInfinite, loopForward), 415,
          10, 0, 10, "CONTINUES", "REPEAT", 300, 3500, 3524, -1, -1, -1, -1 },
        { "FORWARD INFINITE in a narrow plot", loopSettings (1, 3, loopCountInfinite, loopForward), 64,
          1, 0, 1, "CONTINUES", "REPEAT", 300, 620, 644, -1, -1, -1, -1 },
        // Two passes back from D2 to ATTACK, the second after a return; then everything up to R2 fits.
        { "REVERSE 2", loopSettings (1, 3, 5, loopReverse), 415,
          2, 0, 1, "", "R2", 300, 920, 1500, 1300, 1220, 1300, 1500 },
        { "ROCK N' ROLL 240", loopSettings (1, 3, 243, loopRockAndRoll), 415,
          10, 230, 0, "REMAINING: 230", "D2", 300, 3300, 3300, -1, -1, -1, -1 },
        { "FORWARD 1 with room for the release", loopSettings (1, 3, 4, loopForward), 415,
          1, 0, 1, "", "R2", 300, 620, 900, 700, 620, 700, 900 },
        // 80 pixels leave room for 132.9 units after the loop: the sustain, then part of R1.
        { "FORWARD 1 cut during R1", loopSettings (1, 3, 4, loopForward), 110,
          1, 0, 1, "CONTINUES", "CONTINUES", 300, 620, 620 + 25600.0 / 34.0 - 620, 700, -1, -1, -1 },
        // Less than 8 pixels of room: nothing follows the loop.
        { "FORWARD 1 without room", loopSettings (1, 3, 4, loopForward), 100,
          1, 0, 1, "CONTINUES", "D2", 300, 620, 620, -1, -1, -1, -1 },
        // D1 to SUSTAIN: ten passes of 280 units would each be narrower than 34 pixels, nine are not.
        { "SUSTAIN count", loopSettings (2, 4, loopCountSustain, loopRockAndRoll), 415,
          9, 0, 0, "CONTINUES", "REPEAT", 380, 2900, 2924, -1, -1, -1, -1 },
        // Loop off: walked to the sustain and held there, with nothing to draw.
        { "loop off", EnvelopeLoopSettings {}, 415,
          0, 0, 0, "", "HOLD", 0, 0, 404, 380, -1, -1, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto path = LoopPlaybackDisplay::buildPlaybackPath (plainEnvelope(), 0.0f, false, c.loop, c.width);

        EXPECT_EQ (path.passesDrawn, c.passes);
        EXPECT_EQ (static_cast<int> (path.passes.size()), c.passes);
        EXPECT_EQ (path.remaining, c.remaining);
        // A forward loop returns before its first pass too, because the walk has already reached
        // D2. A reverse loop starts from there and returns only between passes.
        EXPECT_EQ (countKind (path, LoopPlaybackPoint::returnJump), c.returns);
        EXPECT_EQ (path.label, c.label);
        EXPECT_EQ (path.points.back().label, c.lastLabel);
        EXPECT_NEAR (path.loopStartTime, c.loopStart, 1.0e-6);
        EXPECT_NEAR (path.loopEndTime, c.loopEnd, 1.0e-6);
        EXPECT_NEAR (path.totalLength, c.total, 1.0e-6);
        EXPECT_NEAR (path.holdTime, c.hold, 1.0e-6);
        EXPECT_NEAR (path.sustainStart, c.sustainStart, 1.0e-6);
        EXPECT_NEAR (path.sustainEnd, c.sustainEnd, 1.0e-6);
        // The release begins where the sustain ends, so both share one expected value. In these
        // cases it is -1 unless the path runs to R2.
        EXPECT_NEAR (path.releaseStart, c.sustainEnd, 1.0e-6);
        EXPECT_NEAR (path.releaseEnd, c.releaseEnd, 1.0e-6);

        // Time never runs backwards along the path, and every pass lies inside the loop.
        for (size_t i = 1; i < path.points.size(); ++i)
            EXPECT_GE (path.points[i].time, path.points[i - 1].time) << i;

        for (const auto& [start, end] : path.passes)
        {
            EXPECT_LT (start, end);
            EXPECT_GE (start, path.loopStartTime);
            EXPECT_LE (end, path.loopEndTime);
        }
    }
}

TEST (LoopPlaybackPath, PassesRunTheWayTheirTypeSays)
{
    const auto levelsOfPass = [] (int type, size_t pass)
    {
        // Count 6 asks for three passes, so passes 0 and 1 exist for each type.
        const auto path = LoopPlaybackDisplay::buildPlaybackPath (plainEnvelope(), 0.0f, false, loopSettings (1, 3, 6, type), 415);
        std::vector<juce::String> labels;

        // The interval leaves out its start, so the point a pass sets off from is not counted,
        // only the nodes it arrives at. Going back from D2 these are D1, ATTACK and DELAY.
        for (const auto& point : path.points)
            if (point.kind == LoopPlaybackPoint::loopPass && point.time > path.passes[pass].first && point.time <= path.passes[pass].second)
                labels.push_back (point.label);

        return labels;
    };

    using Labels = std::vector<juce::String>;
    EXPECT_EQ (levelsOfPass (loopForward, 0), (Labels { "ATTACK", "D1", "D2" }));
    EXPECT_EQ (levelsOfPass (loopForward, 1), (Labels { "ATTACK", "D1", "D2" }));
    EXPECT_EQ (levelsOfPass (loopReverse, 0), (Labels { "D1", "ATTACK", "DELAY" }));
    EXPECT_EQ (levelsOfPass (loopReverse, 1), (Labels { "D1", "ATTACK", "DELAY" }));
    // Rock and roll begins backwards, since the walk has just reached D2, and alternates from then
    // on.
    EXPECT_EQ (levelsOfPass (loopRockAndRoll, 0), (Labels { "D1", "ATTACK", "DELAY" }));
    EXPECT_EQ (levelsOfPass (loopRockAndRoll, 1), (Labels { "ATTACK", "D1", "D2" }));
}

TEST (LoopPlaybackPath, PlayheadTimeAndPointAt)
{
    const auto path = [] (EnvelopeLoopSettings loop, int width = 415)
    { return LoopPlaybackDisplay::buildPlaybackPath (plainEnvelope(), 0.0f, false, loop, width); };

    const auto forwardInfinite = path (loopSettings (1, 3, loopCountInfinite, loopForward));
    const auto reverse2 = path (loopSettings (1, 3, 5, loopReverse));
    const auto rockAndRoll240 = path (loopSettings (1, 3, 243, loopRockAndRoll));
    const auto loopOff = path ({});
    const auto cut = path (loopSettings (1, 3, 4, loopForward), 110);

    struct Case
    {
        const char* name;
        const LoopPlaybackPath& path;
        EnvelopeGate gate;
        std::optional<double> time;
    };

    // Position 3600 lies 3300 past the loop start; the drawn passes last 3200, so the playhead
    // stands 100 into them, at 400. On the sustain, 1400 lies 180 past 1220, and 180 modulo 80 is
    // 20, which gives 1240. A release position counts from the end of the sustain: 1300 + 50 =
    // 1350, while 201 exceeds the 200 units of R1 and R2.
    const Case cases[] {
        { "idle", forwardInfinite, gateAt (EnvelopeGate::idle, 0.0), std::nullopt },
        { "forever: folded into the drawn passes", forwardInfinite, gateAt (EnvelopeGate::held, 3600.0), 400.0 },
        { "passes left undrawn: gone after the last one", rockAndRoll240, gateAt (EnvelopeGate::held, 3301.0), std::nullopt },
        { "passes left undrawn: still inside", rockAndRoll240, gateAt (EnvelopeGate::held, 3000.0), 3000.0 },
        { "circling on the sustain after the loop", reverse2, gateAt (EnvelopeGate::held, 1400.0), 1240.0 },
        { "release from the end of the sustain", reverse2, gateAt (EnvelopeGate::released, 50.0), 1350.0 },
        { "release over", reverse2, gateAt (EnvelopeGate::released, 201.0), std::nullopt },
        { "loop off holds on the sustain", loopOff, gateAt (EnvelopeGate::held, 500.0), 380.0 },
        { "loop off has no release to show", loopOff, gateAt (EnvelopeGate::released, 1.0), std::nullopt },
        { "cut path holds at the sustain's end", cut, gateAt (EnvelopeGate::held, 720.0), 700.0 },
    };

    for (const auto& c : cases)
    {
        const auto time = LoopPlaybackDisplay::playheadTime (c.path, c.gate);
        // Fatal, because the time is dereferenced below once a value is expected.
        ASSERT_EQ (time.has_value(), c.time.has_value()) << c.name;

        if (c.time)
        {
            EXPECT_NEAR (*time, *c.time, 1.0e-6) << c.name;
        }
    }

    // On a segment the level follows its curve; an end marker keeps its own level; past the end, the last point.
    EXPECT_FLOAT_EQ (reverse2.pointAt (350.0).level, 0.4f);
    // The 0.4 above lies midway between D2 at 300 (0.3) and D1 at 400 (0.5). Here 3510 falls
    // between the last pass, ending at 3500, and the marker at 3524, which keeps D2's level.
    EXPECT_FLOAT_EQ (forwardInfinite.pointAt (3510.0).level, 0.3f);
    EXPECT_EQ (forwardInfinite.pointAt (9999.0).label, "REPEAT");
    EXPECT_DOUBLE_EQ (forwardInfinite.pointAt (9999.0).time, 3524.0);
    EXPECT_FLOAT_EQ (forwardInfinite.pointAt (-5.0).level, 0.0f);
}

TEST (LoopPlaybackDisplay, ReleaseLastsTheReleaseSpanOr24Units)
{
    struct Case
    {
        const char* name;
        int loopCount;
        double lastsAbout;
    };

    // With a release span the playhead runs R1 and R2 (200 units); without one, 24.
    const Case cases[] { { "R1 and R2 drawn", 4, 200.0 }, { "no release on the path", loopCountInfinite, 24.0 } };

    for (const auto& c : cases)
    {
        ManualClock clock;
        LoopPlaybackDisplay display (clock.function());
        display.setSize (415, 156);
        display.setStages (plainEnvelope());
        display.setLoopSettings (true, 1, 3, c.loopCount, loopForward, 20.0, 0);
        display.setGate (true);
        display.setGate (false);

        // Counts envelope units, each worth two units of the clock, so a turn of the loop adds 20
        // there and 10 here.
        double released = 0.0;

        // The limit of 1000 ends the loop even if the release never does.
        while (display.getGate().state == EnvelopeGate::released && released < 1000.0)
        {
            clock.now += 20.0;
            // Called by hand, so the test does not wait for a real timer.
            display.timerCallback();
            released += 10.0;
        }

        // The count moves in tens and may overshoot: 24 units are over by 30. The tolerance
        // accepts 200 to 220 and 24 to 44.
        EXPECT_NEAR (released, c.lastsAbout + 10.0, 10.0) << c.name;
        EXPECT_FALSE (display.isTimerRunning()) << c.name;
    }
}

TEST (LoopPlaybackDisplay, InactiveLoopPaintsTheInactivePalette)
{
    const ScopedLcdLook look (lcdSchemeBlue, false);

    LoopPlaybackDisplay display;
    display.setSize (415, 156);
    display.setStages (plainEnvelope());

    // Loop on but its start not before its end: not active either.
    for (const auto& loop : { std::array<int, 2> { -1, -1 }, { 3, 3 }, { 1, 3 } })
    {
        display.setLoopSettings (true, loop[0], loop[1], loopCountInfinite, loopForward, 1.0, 0);
        const auto image = display.createComponentSnapshot (display.getLocalBounds(), true, 1.0f);
        // The pair 1..3 is the active counterpart; without it, a display that painted the inactive
        // background every time would pass.
        EXPECT_EQ (image.getPixelAt (6, 6), getLcdPalette().background (loop[0] == 1)) << loop[0] << ".." << loop[1];
    }
}
