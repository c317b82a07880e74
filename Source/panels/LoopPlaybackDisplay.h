#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/EnvelopePlaybackComponent.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

/** One of the eight points N0..N7 the loop playback path walks between. Going from node k
    to node k + 1, or back, takes node k + 1's duration and curve. */
struct LoopPlaybackNode
{
    float level = 0.0f;
    double duration = 0.0;
    int curve = 0;
    juce::String label;
};

using LoopPlaybackNodes = std::array<LoopPlaybackNode, 8>;

/** One point of the unrolled path. */
struct LoopPlaybackPoint
{
    enum Kind : int
    {
        normal = 0,
        loopPass = 1,
        returnJump = 2,
        endMarker = 3
    };

    double time = 0.0;
    float level = 0.0f;
    int kind = normal;
    /** The curve of the segment that ends here. */
    int curve = 0;
    juce::String label;
};

/** The envelope unrolled in time: the way into the loop, the drawn passes, and what follows. */
struct LoopPlaybackPath
{
    std::vector<LoopPlaybackPoint> points;
    /** Start and end time of each drawn pass, without its return jump. */
    std::vector<std::pair<double, double>> passes;
    double totalLength = 1.0;
    double loopStartTime = 0.0;
    double loopEndTime = 0.0;
    /** Where a held playhead stops; -1 when it does not. */
    double holdTime = -1.0;
    double sustainStart = -1.0;
    double sustainEnd = -1.0;
    double releaseStart = -1.0;
    double releaseEnd = -1.0;
    /** "CONTINUES", "REMAINING: n" or empty. */
    juce::String label;
    int passesDrawn = 0;
    int remaining = 0;
    bool repeatsForever = false;

    double lastTime() const noexcept { return points.empty() ? 0.0 : points.back().time; }

    /** One point per node stepped onto from node `from` to node `to`, either way. */
    void appendWalk (const LoopPlaybackNodes& nodes, int from, int to, int kind);

    /** A return jump: returnTime later (negative counts as 0), at the level given. */
    void appendReturn (double returnTime, float level, int curve);

    /** The nodes after `from` towards N7 while each whole step fits in the budget; a step
        that does not fit ends in a "CONTINUES" point at the budget's end. True when N7 was reached. */
    bool appendContinuation (const LoopPlaybackNodes& nodes, int from, double budget);

    /** The sustain and release spans from the last "R2" point and the "SUSTAIN" point before it. */
    void findReleaseSegment();

    /** The time and level of the path at a time; past the last point, the last point. */
    LoopPlaybackPoint pointAt (double time) const;

    /** Whether the release span (after the sustain, to the end of R2) is known. */
    bool hasReleaseSpan() const noexcept { return releaseStart >= 0.0 && releaseStart < releaseEnd; }
};

/** The envelope loop unrolled pass by pass beside the envelope graph, with a playhead that
    follows the envelope panel's TEST gate. Shows "LOOP PLAYBACK OFF" while the loop is not active. */
class LoopPlaybackDisplay : public EnvelopePlaybackComponent
{
public:
    explicit LoopPlaybackDisplay (MillisecondClock clock = systemMillisecondClock());

    /** The path as the display would draw it now. */
    LoopPlaybackPath currentPath() const;

    //==============================================================================
    static LoopPlaybackNodes buildNodes (const EnvelopeStages& stages, float offset, bool negative);

    /** The unrolled path for a display of the given width. */
    static LoopPlaybackPath buildPlaybackPath (const EnvelopeStages& stages, float offset, bool negative,
                                               const EnvelopeLoopSettings& loop, int width);

    /** How many passes (1..10) fit at the given width, each at least 34 pixels wide. */
    static int passesToDraw (const LoopPlaybackNodes& nodes, const EnvelopeLoopSettings& loop, int width);

    /** The playhead's time on the path for a gate state and its positions; none when it does not show. */
    static std::optional<double> playheadTime (const LoopPlaybackPath& path, const EnvelopeGate& gate);

    /** The text under the plot for a count id: "OFF", "SUSTAIN", "INFINITE" or the number of passes. */
    static juce::String countText (int loopCount);

    void paint (juce::Graphics&) override;

protected:
    double releaseLength() const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoopPlaybackDisplay)
};
