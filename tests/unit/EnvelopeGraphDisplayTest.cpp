/*
 * Checks how an envelope becomes a graph and how a playhead moves over it while a gate is held and
 * after release. Stage times and levels are turned into eight points and a row of labels, and the
 * playhead functions turn an elapsed time into a place between those points. The later tests run a
 * whole display: a manual clock is advanced, the timer callback is called by hand and the gate
 * state is read back. A display must have its size, stages and loop before such a run, and a clock
 * step must come before each tick.
 */
#include <gtest/gtest.h>

#include "panels/EnvelopeGraphDisplay.h"
#include "panels/LoopPlaybackDisplay.h"
#include "support/CaptionMeasures.h"
#include "support/EnvelopeStageFixtures.h"

#include <algorithm>
#include <functional>

using namespace orvane::test;

namespace
{
/** A display that counts the repaints it asks for. */
template <typename Display>
class Watched final : public Display
{
public:
    using Display::Display;
    // Stays separate for each display. The override below counts a request and does not pass it on
    // to the base class.
    int repaints = 0;

protected:
    void requestRepaint() override { ++repaints; }
};

// The plain envelope at 415 x 156: a plot of 377 x 91 at (19, 34); 580 units of time, so
// 100 units are 65 pixels and the sustain (80 units) 52.
constexpr float plainX[] { 19, 19, 84, 149, 214, 266, 331, 396 };
// The zero line is the middle of the plot, 34 + 91 / 2. A level of 1 lies 41.86 pixels above it at
// y = 37.64, so a full swing leaves a small margin inside the plot.
constexpr float centre = 79.5f, scale = 91.0f * 0.46f;

// Compares the x position; an empty expectation means that no playhead may be shown. The ASSERT
// leaves this helper before a missing point is read, but the calling test goes on.
void expectPoint (std::optional<juce::Point<float>> actual, std::optional<float> expectedX, const char* what)
{
    SCOPED_TRACE (what);
    ASSERT_EQ (actual.has_value(), expectedX.has_value());

    if (expectedX)
    {
        EXPECT_NEAR (actual->x, *expectedX, 1.0e-3f);
    }
}
} // namespace

TEST (EnvelopeGraphGeometry, TableAt415By156)
{
    struct Case
    {
        const char* name;
        EnvelopeStages stages;
        float offset;
        bool negative;
        // Seven stages have eight end points: stage k runs from x[k] to x[k + 1]. Equal neighbours
        // mean a stage without width.
        std::array<float, 8> x;
        std::array<float, 8> levels;
        std::vector<EnvelopeGraphLabel> labels;
    };

    // A label begins 2 pixels after its stage and is 4 pixels narrower. ATTACK runs from 19 to 84,
    // which gives x = 21 and a width of 61.
    const auto label = [] (const char* text, int x, int width) { return EnvelopeGraphLabel { text, { x, 127, width, 16 } }; };
    // DELAY is missing because its time is 0: a stage without width gets no label.
    const std::vector<EnvelopeGraphLabel> plainLabels { label ("ATTACK", 21, 61), label ("D1", 86, 61), label ("D2", 151, 61),
                                                        label ("SUSTAIN", 216, 48), label ("R1", 268, 61), label ("R2", 333, 61) };

    // With negative polarity a point's level is the offset minus the stage level, so the peak
    // becomes 0.2 - 1 = -0.8. With an offset of 0.9 the peak would reach 1.9 and is held at 1.
    const Case cases[] {
        { "plain", plainEnvelope(), 0.0f, false, { 19, 19, 84, 149, 214, 266, 331, 396 },
          { 0, 0, 1, 0.5f, 0.3f, 0.3f, 0.1f, 0 }, plainLabels },
        // The sustain keeps its 24 units and fills the plot; every other stage is a jump.
        { "all times 0", envelopeStages ({ 0, 0, 0, 0, 0, 0, 0 }, { 0, 100, 50, 30, 30, 10, 0 }), 0.0f, false,
          { 19, 19, 19, 19, 19, 396, 396, 396 }, { 0, 0, 1, 0.5f, 0.3f, 0.3f, 0.1f, 0 }, { label ("SUSTAIN", 21, 373) } },
        // Negative times count as 0, the stage's own SUSTAIN time does not count.
        { "negative times", envelopeStages ({ -50, 100, 100, 100, 9999, 100, 100 }, { 0, 100, 50, 30, 30, 10, 0 }), 0.0f, false,
          { 19, 19, 84, 149, 214, 266, 331, 396 }, { 0, 0, 1, 0.5f, 0.3f, 0.3f, 0.1f, 0 }, plainLabels },
        // Mirrored about the zero line, then shifted by the offset; clamped at the bottom.
        { "negative with offset", plainEnvelope(), 0.2f, true, { 19, 19, 84, 149, 214, 266, 331, 396 },
          { 0.2f, 0.2f, -0.8f, -0.3f, -0.1f, -0.1f, 0.1f, 0.2f }, plainLabels },
        { "offset past the top", plainEnvelope(), 0.9f, false, { 19, 19, 84, 149, 214, 266, 331, 396 },
          { 0.9f, 0.9f, 1, 1, 1, 1, 1, 0.9f }, plainLabels },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto geometry = EnvelopeGraphDisplay::computeGeometry (415, 156, c.stages, c.offset, c.negative);

        EXPECT_EQ (geometry.titleArea, juce::Rectangle<int> (19, 13, 377, 18));
        EXPECT_EQ (geometry.plotArea, juce::Rectangle<int> (19, 34, 377, 91));
        EXPECT_EQ (geometry.labelArea, juce::Rectangle<int> (19, 127, 377, 16));

        for (size_t k = 0; k < 8; ++k)
        {
            EXPECT_NEAR (geometry.x[k], c.x[k], 1.0e-3f) << "P" << k;
            // Levels are given here rather than pixels; this is the conversion the display must
            // agree with, with y growing downwards.
            EXPECT_NEAR (geometry.y[k], centre - scale * c.levels[k], 1.0e-3f) << "P" << k;
        }

        EXPECT_EQ (EnvelopeGraphDisplay::stageLabels (geometry, c.stages), c.labels);
    }
}

TEST (EnvelopeGraphGeometry, StageNamesShowWholeBesideShortStages)
{
    // Times in envelope units (2 ms each); the SUSTAIN time plays no part.
    const struct
    {
        const char* name;
        std::initializer_list<double> times;
        // Names whose stage is wide enough keep their box. Names of short stages may be moved, so
        // they are not compared with a fixed place.
        std::vector<const char*> keepTheirBoxes;
    } cases[] {
        { "a 2 ms attack and release, as a new Program has", { 0, 1, 0, 0, 40, 0, 1 }, { "SUSTAIN" } },
        { "short decays between long stages", { 100, 100, 1, 1, 40, 100, 100 }, { "DELAY", "ATTACK", "D1", "R1", "R2" } },
        { "every stage short but the sustain", { 1, 1, 1, 1, 40, 1, 1 }, { "SUSTAIN" } },
        { "a short last stage", { 100, 100, 100, 100, 40, 100, 1 }, { "ATTACK", "D1", "D2", "SUSTAIN", "R1" } },
        { "long stages only", { 100, 100, 100, 100, 40, 100, 100 }, { "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto stages = envelopeStages (c.times, { 0, 100, 50, 30, 30, 10, 0 });
        EnvelopeGraphDisplay graph;
        graph.setSize (415, 156);
        graph.setStages (stages);
        EXPECT_EQ (stageNamesShortfall (graph), "");

        // A name that fits under its stage where it stands keeps the box the stage gives it.
        const auto geometry = EnvelopeGraphDisplay::computeGeometry (415, 156, stages, 0.0f, false);
        const auto labels = EnvelopeGraphDisplay::stageLabels (geometry, stages);

        for (const auto* kept : c.keepTheirBoxes)
        {
            // The index found serves both as the stage number and as the number of its left point.
            // A kept name must therefore occur in stages; otherwise k would be the end index and
            // x[k + 1] would lie past the eight points.
            const auto k = static_cast<size_t> (std::find_if (stages.begin(), stages.end(),
                                                              [&] (const EnvelopeStage& s) { return s.name == kept; })
                                                - stages.begin());
            const auto left = geometry.x[k];
            // The box a stage gives its own name: 2 pixels in from the left, 4 narrower than the
            // stage and at least 16 wide. It is recomputed here from the points, independently of
            // stageLabels().
            const juce::Rectangle<int> own (juce::roundToInt (left + 2.0f), geometry.labelArea.getY(),
                                            juce::roundToInt (juce::jmax (geometry.x[k + 1] - left - 4.0f, 16.0f)),
                                            geometry.labelArea.getHeight());
            const auto label = std::find_if (labels.begin(), labels.end(), [&] (const auto& l) { return l.text == kept; });
            // The iterator must be checked before it is used on the next line, so a missing label
            // ends the test.
            ASSERT_NE (label, labels.end()) << kept;
            EXPECT_EQ (label->area, own) << kept;
        }
    }
}

TEST (EnvelopeGraphGeometry, TinyBoundsGiveNoNegativeSizes)
{
    // Margins and captions are larger than most of these sizes, so plain subtraction would go
    // below zero. A negative component size is tried too.
    for (const auto& size : { juce::Point<int> (0, 0), { 1, 1 }, { 2, 2 }, { 30, 20 }, { 40, 30 }, { -5, -5 } })
    {
        SCOPED_TRACE (testing::Message() << size.x << " x " << size.y);
        const auto geometry = EnvelopeGraphDisplay::computeGeometry (size.x, size.y, plainEnvelope(), 0.3f, false);

        for (const auto& area : { geometry.titleArea, geometry.labelArea, geometry.plotArea })
        {
            EXPECT_GE (area.getWidth(), 0);
            EXPECT_GE (area.getHeight(), 0);
        }

        for (size_t k = 0; k < 8; ++k)
        {
            // A division by a plot width of zero would show up here as infinity or not-a-number.
            // In an empty plot the two limits below coincide, and the points must lie on that
            // edge.
            EXPECT_TRUE (std::isfinite (geometry.x[k]) && std::isfinite (geometry.y[k])) << "P" << k;
            EXPECT_GE (geometry.x[k], static_cast<float> (geometry.plotArea.getX()));
            EXPECT_LE (geometry.x[k], static_cast<float> (geometry.plotArea.getRight()));
        }

        for (const auto& label : EnvelopeGraphDisplay::stageLabels (geometry, plainEnvelope()))
            EXPECT_GE (label.area.getHeight(), 0);
    }
}

TEST (EnvelopeDisplays, SettersClampAndRepaintOnlyOnChange)
{
    struct Case
    {
        const char* name;
        std::function<void (EnvelopePlaybackComponent&)> action;
        int expectedRepaints;
        // Called on both displays after the action; nullptr means that counting repaints is enough
        // for the case.
        std::function<bool (const EnvelopePlaybackComponent&)> check;
    };

    // Changes are judged after clamping: a loop end of 6 is stored as 5, so a following call with
    // 5 is no change. An offset change of 0.00005 is too small to be stored. setStages() asks for
    // a repaint even with the same stages.
    const Case cases[] {
        { "an offset change of 0.00005", [] (auto& d) { d.setOffset (0.00005f); }, 0,
          [] (auto& d) { return d.getOffset() == 0.0f; } },
        { "offset beyond 1", [] (auto& d) { d.setOffset (3.0f); }, 1, [] (auto& d) { return d.getOffset() == 1.0f; } },
        { "same polarity", [] (auto& d) { d.setNegativePolarity (false); }, 0, nullptr },
        { "negative polarity", [] (auto& d) { d.setNegativePolarity (true); }, 1, nullptr },
        { "same colour", [] (auto& d) { d.setDisplayColour (juce::Colour (0xff050505)); }, 0, nullptr },
        { "stages always", [] (auto& d) { d.setStages (d.getStages()); }, 1, nullptr },
        { "a loop end of 6 is stored as 5", [] (auto& d) { d.setLoopSettings (true, 1, 6, 3, 1, 10.0, 0); }, 1,
          [] (auto& d) { return d.getLoopSettings().loopEnd == 5; } },
        { "the same loop twice", [] (auto& d) { d.setLoopSettings (true, 1, 6, 3, 1, 10.0, 0); d.setLoopSettings (true, 1, 5, 3, 1, 10.0, 0); }, 1, nullptr },
        { "loop clamps", [] (auto& d) { d.setLoopSettings (true, 9, -4, 0, 7, 0.25, 3); }, 1,
          [] (auto& d)
          {
              // Start 9 becomes 4, end -4 becomes -1, count 0 becomes 1, type 7 becomes 3 and a
              // return time of 0.25 becomes 1. The return curve 3 is kept.
              const auto& l = d.getLoopSettings();
              return l.loopStart == 4 && l.loopEnd == -1 && l.loopCount == 1 && l.loopType == 3 && l.returnTime == 1.0 && l.returnCurve == 3;
          } },
        { "nothing changed in the loop", [] (auto& d) { d.setLoopSettings (false, -1, -1, 1, 1, 1.0, 0); }, 0, nullptr },
    };

    for (const auto& c : cases)
    {
        Watched<EnvelopeGraphDisplay> graph;
        Watched<LoopPlaybackDisplay> loop;

        // The type is spelled out because the two pointers have different types and a plain braced
        // list could not settle on one.
        for (auto* display : std::initializer_list<EnvelopePlaybackComponent*> { &graph, &loop })
        {
            c.action (*display);

            if (c.check != nullptr)
            {
                EXPECT_TRUE (c.check (*display)) << c.name;
            }
        }

        // Both displays get the same calls, so a differing count means that one of them departs
        // from the shared behaviour.
        EXPECT_EQ (graph.repaints, c.expectedRepaints) << c.name;
        EXPECT_EQ (loop.repaints, c.expectedRepaints) << c.name;
    }
}

TEST (EnvelopeGraphDisplay, HighlightsReplaceEachOtherAndClearOnlyWhenSet)
{
    Watched<EnvelopeGraphDisplay> graph;
    // Nothing is highlighted at first, so clearing must not cost a repaint.
    graph.clearHighlights();
    EXPECT_EQ (graph.repaints, 0);

    graph.setHighlightedStage (2);
    graph.setHighlightedPoint (5);
    // -1 means no highlight. Setting a point removes the stage highlight and the other way round,
    // so at most one of the two is set.
    EXPECT_EQ (graph.getHighlightedStage(), -1);
    EXPECT_EQ (graph.getHighlightedPoint(), 5);

    graph.setHighlightedStage (3);
    EXPECT_EQ (graph.getHighlightedPoint(), -1);

    graph.clearHighlights();
    graph.clearHighlights();
    EXPECT_EQ (graph.getHighlightedStage(), -1);
    // Three settings and the first effective clear make four. The clear at the start and the
    // repeated one add nothing.
    EXPECT_EQ (graph.repaints, 4);
}

TEST (EnvelopeGraphDisplay, PlayheadWalksOfLoopsAndRelease)
{
    const auto geometry = EnvelopeGraphDisplay::computeGeometry (415, 156, plainEnvelope(), 0.0f, false);

    struct Case
    {
        const char* name;
        int loopType;
        // Held time in envelope units; 1 unit is 0.65 pixels. FORWARD waits out the 20-unit return
        // before each pass: 270 is 50 units into the first pass, at 19 + 32.5 = 51.5. REVERSE runs
        // the pass first and returns afterwards. ROCK N' ROLL turns round without a return, so its
        // two passes take 400 units instead of 440.
        double position;
        // Empty during a return jump, when no playhead is shown. After the passes FORWARD goes on
        // from the loop's end at 149, while REVERSE has ended at the loop's start and runs through
        // ATTACK again from 19.
        std::optional<float> x;
    };

    // A loop from ATTACK to D1 (P1 to P3) twice, with a return time of 20: the loop is
    // reached after 200 units and one pass takes 200.
    const Case cases[] {
        { "into the loop", loopForward, 150.0, 116.5f },
        { "FORWARD return jump", loopForward, 200.0 + 10.0, std::nullopt },
        { "FORWARD pass", loopForward, 200.0 + 20.0 + 50.0, 51.5f },
        { "FORWARD second return", loopForward, 200.0 + 220.0 + 20.0, std::nullopt },
        { "FORWARD after two passes, from D1 on", loopForward, 200.0 + 440.0 + 10.0, 155.5f },
        { "REVERSE pass runs backwards", loopReverse, 200.0 + 50.0, 116.5f },
        { "REVERSE return jump", loopReverse, 200.0 + 210.0, std::nullopt },
        { "REVERSE after two passes, from ATTACK on", loopReverse, 200.0 + 440.0 + 10.0, 25.5f },
        { "ROCK N' ROLL first pass backwards", loopRockAndRoll, 200.0 + 50.0, 116.5f },
        { "ROCK N' ROLL second pass forwards", loopRockAndRoll, 200.0 + 250.0, 51.5f },
        { "ROCK N' ROLL after two passes", loopRockAndRoll, 200.0 + 400.0 + 10.0, 155.5f },
        { "circling on the sustain", loopForward, 200.0 + 440.0 + 180.0 + 20.0, 227.0f },
        { "circling on, one sustain later", loopForward, 200.0 + 440.0 + 180.0 + 100.0, 227.0f },
    };

    for (const auto& c : cases)
        expectPoint (EnvelopeGraphDisplay::heldPlayhead (geometry, loopSettings (1, 2, 5, c.loopType), c.position), c.x, c.name);

    // Without a loop the playhead runs to the end of D2 and then circles on the sustain.
    const EnvelopeLoopSettings noLoop;
    expectPoint (EnvelopeGraphDisplay::heldPlayhead (geometry, noLoop, 250.0), 181.5f, "no loop, on D2");
    // D2 ends after 300 units. The sustain is 80 units long, so 100 units further on the playhead
    // has gone round once and is 20 units in: 214 + 13 = 227.
    expectPoint (EnvelopeGraphDisplay::heldPlayhead (geometry, noLoop, 300.0 + 20.0 + 80.0), 227.0f, "no loop, circling");

    // Release time counts from the start of R1 at 266, so 50 units give 266 + 32.5. R1 and R2
    // together last 200 units, which is why 201 has no playhead.
    expectPoint (EnvelopeGraphDisplay::releasePlayhead (geometry, 50.0), 298.5f, "release on R1");
    expectPoint (EnvelopeGraphDisplay::releasePlayhead (geometry, 150.0), 363.5f, "release on R2");
    expectPoint (EnvelopeGraphDisplay::releasePlayhead (geometry, 201.0), std::nullopt, "release over");

    // The walk may run backwards, and more time than the way needs stops it at the target point.
    EXPECT_EQ (EnvelopeGraphDisplay::walkBetweenPoints (geometry, 7, 0, 1000.0), geometry.point (0));
    // Point numbers outside 0..7 are clamped, so -3 to 12 means the whole graph.
    EXPECT_EQ (EnvelopeGraphDisplay::walkBetweenPoints (geometry, -3, 12, 1.0e6), geometry.point (7));
}

TEST (EnvelopeGraphDisplay, ElapsedTimePerTickIsClampedTo50Units)
{
    // The display reads its time from this clock, so the elapsed time is exact and the test does
    // not wait.
    ManualClock clock;
    EnvelopeGraphDisplay graph (clock.function());
    graph.setGate (true);
    ASSERT_TRUE (graph.isTimerRunning());

    // Two milliseconds are one unit, so 1000 ms would be 500 units and are cut to 50. A clock that
    // goes back adds nothing, but the tick is still remembered: the following 100 ms count in full
    // as 50 units.
    const std::pair<double, double> steps[] { { 1000.0, 50.0 }, { 16.0, 8.0 }, { -500.0, 0.0 }, { 100.0, 50.0 } };
    double expected = 0.0;

    for (const auto& [milliseconds, units] : steps)
    {
        clock.now += milliseconds;
        graph.timerCallback();
        expected += units;
        EXPECT_DOUBLE_EQ (graph.getGate().heldPosition, expected) << milliseconds << " ms";
    }

    // Pressing again while held changes nothing but the last tick.
    clock.now += 40.0;
    // The second press moves the last tick to now, so the 40 ms before it are dropped and the next
    // tick adds 10 ms, or 5 units. The held position does not restart.
    graph.setGate (true);
    clock.now += 10.0;
    graph.timerCallback();
    EXPECT_DOUBLE_EQ (graph.getGate().heldPosition, expected + 5.0);
}

namespace
{
/** Ticks the display every 20 ms until the given number of units have passed, calling the
    check after each tick. */
void run (EnvelopePlaybackComponent& display, ManualClock& clock, double units, const std::function<void()>& afterTick = nullptr)
{
    // Each tick is 10 units, well below the limit of 50 per tick. An amount that is not a multiple
    // of 10 is rounded up: 777 runs 78 ticks, or 780 units.
    for (double done = 0.0; done < units; done += 10.0)
    {
        clock.now += 20.0;
        display.timerCallback();

        if (afterTick != nullptr)
            afterTick();
    }
}

/** The plain envelope at 415 x 156 looping FORWARD INFINITE from ATTACK to SUSTAIN (P1 to
    P5, return time 20), with the TEST gate just pressed. */
struct HeldInfiniteLoop
{
    // Must stay above graph: members are initialised in the order of declaration, and the
    // display's constructor is given this clock's function.
    ManualClock clock;
    EnvelopeGraphDisplay graph { clock.function() };

    HeldInfiniteLoop()
    {
        graph.setSize (415, 156);
        graph.setStages (plainEnvelope());
        // The loop end 4 names the SUSTAIN stage, whose right end is P5. One round is therefore
        // 380 units of stages and 20 of return.
        graph.setLoopSettings (true, 1, 4, loopCountInfinite, loopForward, 20.0, 0);
        graph.setGate (true);
    }
};
} // namespace

TEST (EnvelopeGraphDisplay, AnInfiniteLoopKeepsThePlayheadInsideTheLoop)
{
    HeldInfiniteLoop held;
    auto& graph = held.graph;
    auto& clock = held.clock;

    // Into the loop: P0 to P5 takes 380 units.
    run (graph, clock, 380.0);

    int withoutPlayhead = 0;
    run (graph, clock, 3000.0, [&]
    {
        if (const auto playhead = graph.currentPlayhead())
        {
            // Short of the release the playhead may touch both ends of the loop, but it must not
            // enter R1, which starts at P5.
            EXPECT_GE (playhead->x, plainX[1]);
            EXPECT_LE (playhead->x, plainX[5]);
        }
        else
        {
            ++withoutPlayhead;
        }
    });

    // Each 20-unit return jump hides it for two of the 10-unit ticks.
    EXPECT_GE (withoutPlayhead, 14);
    // An infinite loop does not end by itself: after more than 3000 units the gate is still held.
    EXPECT_EQ (graph.getGate().state, EnvelopeGate::held);
}

TEST (EnvelopeGraphDisplay, ReleaseRunsThroughR1AndR2ThenStops)
{
    HeldInfiniteLoop held;
    auto& graph = held.graph;
    auto& clock = held.clock;
    run (graph, clock, 777.0);

    graph.setGate (false);
    EXPECT_EQ (graph.getGate().state, EnvelopeGate::released);
    // The gate was held for 780 units by now, yet the playhead starts at P5: release keeps its own
    // time from 0.
    EXPECT_NEAR (graph.currentPlayhead()->x, plainX[5], 1.0e-3f) << "from the start of R1, whatever the held position was";

    run (graph, clock, 50.0);
    // 50 of R1's 100 units have passed, so the playhead is halfway between P5 and P6, at 298.5.
    EXPECT_NEAR (graph.currentPlayhead()->x, (plainX[5] + plainX[6]) / 2.0f, 1.0e-3f);
    run (graph, clock, 100.0);
    // 150 units in all are 50 into R2, halfway between P6 and P7. The timer must still run, as the
    // release is not over.
    EXPECT_NEAR (graph.currentPlayhead()->x, (plainX[6] + plainX[7]) / 2.0f, 1.0e-3f);
    EXPECT_TRUE (graph.isTimerRunning());

    // This brings the release to 210 units, past the 200 of R1 and R2, so a tick within this run
    // makes the gate idle and stops the timer.
    run (graph, clock, 60.0);
    EXPECT_EQ (graph.getGate().state, EnvelopeGate::idle);
    EXPECT_FALSE (graph.isTimerRunning());
    EXPECT_FALSE (graph.currentPlayhead().has_value());

    // Releasing an idle gate does nothing.
    graph.setGate (false);
    // The state must stay idle and not turn to released, which would start a release without a
    // note before it.
    EXPECT_EQ (graph.getGate().state, EnvelopeGate::idle);
    EXPECT_FALSE (graph.isTimerRunning());
}
