/*
 * Turns an envelope's stages and loop settings into one timeline of points, draws it with each
 * loop pass shaded, and puts a playhead on it. The stages become eight nodes, the nodes are walked
 * into a path of points with rising time, and both the drawing and the playhead read that path, so
 * they agree on where a time lies. The path depends on the component's width, because the width
 * decides how many passes are drawn and how much of what follows the loop is shown. The path is
 * rebuilt from the current settings on each use.
 */
#include "panels/LoopPlaybackDisplay.h"

#include "panels/EnvelopeCurveShapes.h"
#include "panels/EnvelopeDisplayDrawing.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"

#include <cmath>

namespace
{
/** How long an end marker runs on after the last point, and how long a release without a
    known span plays. */
constexpr double markerTime = 24.0;
// Holds for counted and endless loops alike; passes of a counted loop beyond those drawn go into
// the REMAINING label.
constexpr int maximumPassesDrawn = 10;
/** A drawn pass must be at least this wide. */
constexpr double minimumPassWidth = 34.0;
// Counts points, not steps: paint takes 35 steps, so both ends of a segment are included.
constexpr int segmentPoints = 36;
constexpr int returnSteps = 24;

// Colour::withAlpha takes a uint8 (0..255) or a float (0..1), so a plain int would be ambiguous;
// the cast picks the 0..255 one.
juce::uint8 alphaByte (int alpha) { return static_cast<juce::uint8> (alpha); }

// A node's duration is the time from the node before it, so the lower node's own duration is left
// out: between nodes 2 and 5 the sum is durations 3, 4 and 5. The order of a and b does not
// matter, and equal nodes give 0.
double timeBetweenNodes (const LoopPlaybackNodes& nodes, int a, int b)
{
    double time = 0.0;

    for (int k = juce::jmin (a, b) + 1; k <= juce::jmax (a, b); ++k)
        time += nodes[static_cast<size_t> (k)].duration;

    return time;
}

/** The width the passes are fitted into: the plot width, at least 1. */
double fittingWidth (int width)
{
    // Must take off the same 2 and 28 pixels as LoopPlotLayout, or passes would be fitted to
    // another width than the one drawn. A component 200 wide gives 170.
    return juce::jmax (juce::jmax (juce::jmax (width - 2, 0) - 28, 0), 1);
}

/** The time n passes take, return jumps included, as the path builds them. */
double timeOfPasses (int passes, double span, double returnTime, int loopType)
{
    const auto n = static_cast<double> (passes);

    switch (loopType)
    {
        case loopRockAndRoll: return n * span;
        // The first REVERSE pass begins where the way in ended and needs no jump, hence one return
        // fewer. Three passes with a span of 100 and a return of 10 take 300 for ROCK N' ROLL, 320
        // here and 330 for FORWARD.
        case loopReverse:     return n * span + (n - 1.0) * returnTime;
        default:              return n * (span + returnTime);
    }
}

/** The layout of an active display of the given size. */
struct LoopPlotLayout
{
    float left = 15.0f;
    float width = 0.0f;
    float top = 0.0f;
    float height = 0.0f;
    juce::Rectangle<int> titleArea, bottomRow;
    double total = 1.0;

    // The height is shared out in order: title first, then the bottom row, and the plot gets what
    // is left, down to 0. For a height of 100, free is 78, the title takes 18, the plot starts at
    // 29 and is 42 high, and the bottom row runs from 73 to 89.
    LoopPlotLayout (int componentWidth, int componentHeight, double totalLength)
        : total (totalLength)
    {
        const auto innerWidth = juce::jmax (componentWidth - 2, 0);
        const auto innerHeight = juce::jmax (componentHeight - 2, 0);
        const auto plotWidth = juce::jmax (innerWidth - 28, 0);
        const auto free = juce::jmax (innerHeight - 20, 0);
        const auto titleHeight = juce::jmin (free, 18);
        const auto plotTop = titleHeight + 11;
        const auto below = free - titleHeight;
        const auto rowHeight = juce::jmin (below, 16);

        width = static_cast<float> (plotWidth);
        top = static_cast<float> (plotTop);
        height = static_cast<float> ((below - rowHeight) - juce::jmin (below - rowHeight, 2));
        titleArea = { 15, 11, plotWidth, titleHeight };
        bottomRow = { 15, below + plotTop - rowHeight, plotWidth, rowHeight };
    }

    float xForTime (double time) const
    {
        // Divides by total, so the path's length must be above 0; buildPlaybackPath keeps it at 1
        // or more. Times outside the path land on the plot's edges.
        return left + static_cast<float> (juce::jlimit (0.0, total, time) / total) * width;
    }

    float yForLevel (float level) const
    {
        // Full level reaches 46% of the height from the middle, so 4% stays free above and below
        // for the thickness of the lines.
        return top + height / 2.0f - juce::jlimit (-1.0f, 1.0f, level) * height * 0.46f;
    }
};
} // namespace

//==================================================================================================
void LoopPlaybackPath::appendWalk (const LoopPlaybackNodes& nodes, int from, int to, int kind)
{
    // Walks up or down the nodes, one point for each node reached. The starting node gets no
    // point, since the path already stands there, and equal ends add nothing.
    for (auto current = from; current != to;)
    {
        const auto next = current + (to > current ? 1 : -1);
        // Duration and curve belong to the higher node of the pair in both directions, as they
        // describe the way between the two. Going back from node 5 to 4 takes node 5's time and
        // curve but ends on node 4's level and label.
        const auto& step = nodes[static_cast<size_t> (juce::jmax (current, next))];
        const auto& reached = nodes[static_cast<size_t> (next)];
        points.push_back ({ lastTime() + step.duration, reached.level, kind, step.curve, reached.label });
        current = next;
    }
}

void LoopPlaybackPath::appendReturn (double returnTime, float level, int curve)
{
    // A negative return time counts as 0, so time never runs backwards; the jump is then a
    // vertical line.
    points.push_back ({ lastTime() + juce::jmax (returnTime, 0.0), level, LoopPlaybackPoint::returnJump, curve, "RETURN" });
}

// Returns true when the nodes after from all fit into the budget, false when the last one was cut.
// With a budget of 50 and durations 30 and 40, the first node lands at +30 and the second is cut
// halfway, at +50.
bool LoopPlaybackPath::appendContinuation (const LoopPlaybackNodes& nodes, int from, double budget)
{
    // Read once before points are added, because lastTime() moves on with each of them while used
    // counts from here.
    const auto start = lastTime();
    double used = 0.0;

    for (int k = from + 1; k < static_cast<int> (nodes.size()); ++k)
    {
        const auto& node = nodes[static_cast<size_t> (k)];

        if (used + node.duration <= budget)
        {
            used += node.duration;
            points.push_back ({ start + used, node.level, LoopPlaybackPoint::normal, node.curve, node.label });
            continue;
        }

        // The duration is above 0 here: used never exceeds the budget, so a node without duration
        // would have fitted.
        const auto reachedFraction = static_cast<float> ((budget - used) / node.duration);
        const auto level = curveLerp (points.back().level, node.level, node.curve, reachedFraction);
        points.push_back ({ start + budget, level, LoopPlaybackPoint::normal, node.curve, "CONTINUES" });
        return false;
    }

    return true;
}

// Looks for the last R2 and the last SUSTAIN before it, since looping can put the same label on
// the path several times. Without both, the fields stay as they were.
void LoopPlaybackPath::findReleaseSegment()
{
    // Index 0 can stand for "not found" because the first point is labelled ON. It also means that
    // a found index has a point before it.
    const auto labelled = [this] (const char* text, size_t before) -> size_t
    {
        for (auto i = before; i-- > 0;)
            if (points[i].label == text)
                return i;

        return 0;
    };

    const auto r2 = labelled ("R2", points.size());

    if (r2 == 0)
        return;

    const auto sustain = labelled ("SUSTAIN", r2);

    if (sustain == 0)
        return;

    const auto c = points[sustain - 1].time;
    const auto d = points[sustain].time;
    const auto end = points[r2].time;

    // Both the sustain and the release need a real length: playheadTime takes a remainder by the
    // sustain's length. The hold time set here replaces one set while the path was built.
    if (c < d && d < end)
    {
        sustainStart = c;
        sustainEnd = d;
        holdTime = d;
        releaseStart = d;
        releaseEnd = end;
    }
}

// The first point at or after the time ends the segment that holds it. Times before the path give
// its first point, times after it the last.
LoopPlaybackPoint LoopPlaybackPath::pointAt (double time) const
{
    if (points.empty())
        return {};

    for (size_t i = 0; i < points.size(); ++i)
    {
        const auto& point = points[i];

        // Where two points share a time, as at a return of length 0, the earlier one wins, so the
        // level is the one before the jump.
        if (point.time < time)
            continue;

        if (i == 0)
            return point;

        const auto& previous = points[i - 1];
        const auto length = point.time - previous.time;
        const auto t = length > 0.0 ? static_cast<float> ((time - previous.time) / length) : 1.0f;
        auto result = point;
        result.time = time;

        // An end marker repeats the level of the point before it, so there is nothing to blend.
        if (point.kind != LoopPlaybackPoint::endMarker)
            result.level = curveLerp (previous.level, point.level, point.curve, t);

        return result;
    }

    return points.back();
}

//==================================================================================================
LoopPlaybackDisplay::LoopPlaybackDisplay (MillisecondClock millisecondClock)
    : EnvelopePlaybackComponent (std::move (millisecondClock))
{
}

LoopPlaybackPath LoopPlaybackDisplay::currentPath() const
{
    return buildPlaybackPath (stages, offset, negative, loop, getWidth());
}

double LoopPlaybackDisplay::releaseLength() const
{
    const auto path = currentPath();
    // A path that ends before R2 has no release segment, so the fixed marker time stands in for
    // it.
    return path.hasReleaseSpan() ? path.releaseEnd - path.releaseStart : markerTime;
}

juce::String LoopPlaybackDisplay::countText (int loopCount)
{
    switch (loopCount)
    {
        case loopCountOff:      return "OFF";
        case loopCountSustain:  return "SUSTAIN";
        case loopCountInfinite: return "INFINITE";
        // Counted values carry an offset of 3, which passesToDraw also takes off: 8 reads as "5".
        default:                return juce::String (loopCount - 3);
    }
}

// The order is fixed: the loop points and the numbers 5 (SUSTAIN) and 7 (R2) used while building
// the path are indices into this list.
LoopPlaybackNodes LoopPlaybackDisplay::buildNodes (const EnvelopeStages& shape, float r2Offset, bool negativePolarity)
{
    const auto sign = negativePolarity ? -1.0f : 1.0f;
    // The offset is added after the polarity's sign, so it is not flipped. Level 80 with an offset
    // of 0.5 gives 1.3, clamped to 1, and in negative polarity -0.3.
    const auto levelOf = [&] (float level) { return juce::jlimit (-1.0f, 1.0f, level + r2Offset); };
    const auto stageLevel = [&] (int stage)
    { return levelOf (static_cast<float> (shape[static_cast<size_t> (stage)].level) / 100.0f * sign); };
    const auto node = [&] (const char* label, int stage, float level)
    {
        const auto& source = shape[static_cast<size_t> (stage)];
        return LoopPlaybackNode { level, stage == sustainStage ? sustainDisplayTime (shape) : stageDisplayTime (source),
                                  source.curve, label };
    };

    // ON, DELAY and R2 rest at zero level moved by the offset. D2 takes the sustain stage's level,
    // as that is where it leads, so the SUSTAIN segment stays level.
    return { LoopPlaybackNode { levelOf (0.0f), 0.0, 0, "ON" },
             node ("DELAY", delayStage, levelOf (0.0f)),
             node ("ATTACK", attackStage, stageLevel (attackStage)),
             node ("D1", decay1Stage, stageLevel (decay1Stage)),
             node ("D2", decay2Stage, stageLevel (sustainStage)),
             node ("SUSTAIN", sustainStage, stageLevel (sustainStage)),
             node ("R1", release1Stage, stageLevel (release1Stage)),
             node ("R2", release2Stage, levelOf (0.0f)) };
}

// Tries pass counts from the cap down and takes the first whose average pass, returns included, is
// wide enough once the way in shares the plot. With 170 pixels, a way in of 80 and passes of 100,
// five would get 29 pixels each and four get 35, so the result is 4.
int LoopPlaybackDisplay::passesToDraw (const LoopPlaybackNodes& nodes, const EnvelopeLoopSettings& loopSettings, int width)
{
    const auto plotWidth = fittingWidth (width);

    if (plotWidth <= minimumPassWidth)
        return 1;

    const auto endless = loopSettings.loopCount == loopCountSustain || loopSettings.loopCount == loopCountInfinite;
    const auto cap = juce::jmin (endless ? maximumPassesDrawn : juce::jmin (loopSettings.loopCount - 3, 240),
                                 maximumPassesDrawn);
    const auto s = loopSettings.firstLoopPoint();
    const auto e = loopSettings.lastLoopPoint();
    // The way in runs up to the loop's last point, so it already covers the looped stages once
    // before the passes begin.
    const auto leadIn = timeBetweenNodes (nodes, 0, e);
    const auto span = timeBetweenNodes (nodes, s, e);
    const auto returnTime = juce::jmax (loopSettings.returnTime, 0.0);

    for (auto n = cap; n >= 1; --n)
    {
        const auto time = timeOfPasses (n, span, returnTime, loopSettings.loopType);

        // The lower limit of 1 keeps the division valid when the stages take no time; no count
        // passes then and the result is 1.
        if (time / n / juce::jmax (time + leadIn, 1.0) * plotWidth >= minimumPassWidth)
            return n;
    }

    return 1;
}

LoopPlaybackPath LoopPlaybackDisplay::buildPlaybackPath (const EnvelopeStages& shape, float r2Offset, bool negativePolarity,
                                                         const EnvelopeLoopSettings& loopSettings, int width)
{
    const auto nodes = buildNodes (shape, r2Offset, negativePolarity);
    const auto s = loopSettings.firstLoopPoint();
    const auto e = loopSettings.lastLoopPoint();

    LoopPlaybackPath path;
    path.points.push_back ({ 0.0, nodes[0].level, LoopPlaybackPoint::normal, 0, nodes[0].label });

    // A loop needs two different points in rising order; otherwise there is nothing to walk
    // between.
    if (! (loopSettings.loopOn && s < e))
    {
        // Nothing of this is drawn, but a release is timed with it.
        path.appendWalk (nodes, 0, 5, LoopPlaybackPoint::normal);
        // Node 5 is the end of SUSTAIN, where a held note stays.
        path.holdTime = path.lastTime();
        path.points.push_back ({ path.lastTime() + markerTime, path.points.back().level, LoopPlaybackPoint::endMarker, 0, "HOLD" });
    }
    else
    {
        path.appendWalk (nodes, 0, e, LoopPlaybackPoint::normal);

        const auto endless = loopSettings.loopCount == loopCountSustain || loopSettings.loopCount == loopCountInfinite;
        const auto fitting = passesToDraw (nodes, loopSettings, width);
        auto passes = fitting;

        if (endless)
        {
            path.label = "CONTINUES";
        }
        else
        {
            // With 12 repetitions wanted and 4 fitting, 4 are drawn and the label reads
            // "REMAINING: 8". When they all fit, only the wanted number is drawn.
            const auto wanted = loopRepetitions (loopSettings.loopCount);

            if (fitting < wanted)
            {
                path.remaining = wanted - fitting;
                path.label = "REMAINING: " + juce::String (path.remaining);
            }
            else
            {
                passes = wanted;
            }
        }

        // At least one pass, also because the pass count is a divisor further down.
        passes = juce::jmax (passes, 1);
        // Taken before the first return jump, so the stretch a repeating playhead runs through
        // includes the jumps.
        path.loopStartTime = path.lastTime();
        auto at = e;

        for (int pass = 0; pass < passes; ++pass)
        {
            // ROCK N' ROLL turns round at each end; REVERSE runs back from the end and FORWARD on
            // from the start, each after a return jump to where it begins (REVERSE begins its
            // first pass where the way in ended).
            const auto rockAndRoll = loopSettings.loopType == loopRockAndRoll;
            const auto reverse = loopSettings.loopType == loopReverse;
            const auto from = rockAndRoll ? at : (reverse ? e : s);
            const auto to = rockAndRoll ? (at == e ? s : e) : (reverse ? s : e);

            if (! rockAndRoll && (! reverse || pass > 0))
                path.appendReturn (loopSettings.returnTime, nodes[static_cast<size_t> (from)].level, loopSettings.returnCurve);

            // Taken after the return jump, so the shaded band covers only the pass itself.
            const auto start = path.lastTime();
            path.appendWalk (nodes, from, to, LoopPlaybackPoint::loopPass);
            path.passes.emplace_back (start, path.lastTime());
            at = to;
        }

        path.passesDrawn = passes;
        path.loopEndTime = path.lastTime();
        // A loop without length must not repeat, as the playhead's wrap divides by that length.
        path.repeatsForever = endless && path.loopEndTime > path.loopStartTime;

        if (endless)
        {
            path.points.push_back ({ path.lastTime() + markerTime, path.points.back().level, LoopPlaybackPoint::endMarker, 0, "REPEAT" });
        }
        else if (path.remaining == 0)
        {
            // What follows the loop, as far as the room left beside the passes allows.
            const auto u = path.lastTime();
            const auto plotWidth = fittingWidth (width);
            // The average pass times plotWidth / 34 is the longest path on which a pass still gets
            // its minimum width; less the time used, it is what the continuation may take. With
            // passes of 100, a plot of 170 and 280 used, that is 500 - 280 = 220.
            const auto budget = juce::jmax ((u - path.loopStartTime) / passes * plotWidth / minimumPassWidth - u, 0.0);
            // The same budget in pixels, 220 / 500 * 170 = 74.8 in that example. Under 8 pixels
            // only the label tells that the envelope goes on.
            const auto room = budget / juce::jmax (budget + u, 1.0) * plotWidth;
            const auto toEnd = timeBetweenNodes (nodes, at, 7);
            // REVERSE and ROCK N' ROLL can end on the loop's first point, so this counts from
            // wherever the last pass stopped. -1 means that SUSTAIN is already behind.
            const auto toSustainEnd = at < 5 ? timeBetweenNodes (nodes, at, 5) : (at == 5 ? 0.0 : -1.0);

            if (toEnd > 0.0)
            {
                if (room >= 8.0)
                {
                    const auto allowed = juce::jmin (budget, toEnd);

                    // The hold point is set only when the end of SUSTAIN is on the drawn part.
                    if (toSustainEnd >= 0.0 && toSustainEnd <= allowed)
                        path.holdTime = u + toSustainEnd;

                    // The call must come first in the condition, since it also adds the points.
                    if (! path.appendContinuation (nodes, at, allowed) || allowed < toEnd - 0.001)
                        path.label = "CONTINUES";
                }
                else
                {
                    if (at == 5)
                        path.holdTime = u;

                    path.label = "CONTINUES";
                }
            }
        }
    }

    // Both steps need the finished path: the length is the last point's time, and the release
    // search reads the labels from the end.
    path.totalLength = juce::jmax (path.lastTime(), 1.0);
    path.findReleaseSegment();
    return path;
}

std::optional<double> LoopPlaybackDisplay::playheadTime (const LoopPlaybackPath& path, const EnvelopeGate& gateState)
{
    if (gateState.state == EnvelopeGate::released)
    {
        if (! path.hasReleaseSpan())
            return std::nullopt;

        const auto time = path.releaseStart + gateState.releasePosition;
        // Past the end of R2 the envelope is over and no playhead is shown.
        return time > path.releaseEnd ? std::nullopt : std::optional<double> (time);
    }

    if (gateState.state != EnvelopeGate::held)
        return std::nullopt;

    auto p = gateState.heldPosition;
    const auto loopLength = path.loopEndTime - path.loopStartTime;

    // Wraps over all drawn passes, not over one. With the loop from 100 to 300, a position of 550
    // becomes 100 + 450 mod 200 = 150.
    if (path.repeatsForever && p > path.loopEndTime && loopLength > 0.0)
        p = path.loopStartTime + std::fmod (p - path.loopStartTime, loopLength);

    // The passes that are only counted in the label have no place on the plot, so the playhead
    // disappears while they play.
    if (path.remaining > 0 && p > path.loopEndTime)
        return std::nullopt;

    if (path.sustainStart >= 0.0 && path.sustainStart < path.sustainEnd)
    {
        // A held note runs through the SUSTAIN segment again and again: with 200 to 260, a
        // position of 350 shows at 230. This goes before the hold point, which matters only on
        // paths without a release segment.
        if (p > path.sustainEnd)
            p = path.sustainStart + std::fmod (p - path.sustainStart, path.sustainEnd - path.sustainStart);
    }
    else if (path.holdTime >= 0.0 && p > path.holdTime)
    {
        p = path.holdTime;
    }

    return p;
}

//==================================================================================================
void LoopPlaybackDisplay::paint (juce::Graphics& g)
{
    const auto active = loop.isActive();
    const auto& palette = getLcdPalette();
    const auto textColour = palette.text (active);
    const auto innerWidth = juce::jmax (getWidth() - 2, 0);
    const auto innerHeight = juce::jmax (getHeight() - 2, 0);

    drawLcdPanelBackground (g, juce::Rectangle<int> (1, 1, innerWidth, innerHeight).toFloat(), palette.background (active),
                            textColour, palette.outline (active));

    if (! active)
    {
        g.setColour (textColour.withAlpha (0.78f));
        EnvelopeDrawing::drawText (g, "LOOP PLAYBACK OFF", { 17, 17, juce::jmax (innerWidth - 32, 0), juce::jmax (innerHeight - 32, 0) },
                                   18.0f, juce::Justification::centred);
        return;
    }

    const auto path = currentPath();
    const LoopPlotLayout plot (getWidth(), getHeight(), path.totalLength);
    const auto typeNames = juce::StringArray { "FORWARD", "REVERSE", "ROCK N' ROLL" };

    g.setColour (textColour);
    EnvelopeDrawing::drawText (g, "LOOP PLAYBACK", plot.titleArea, 14.0f, juce::Justification::centredLeft);
    // A label about cut or endless passes takes the place of the loop type's name. The types count
    // from 1, hence the - 1.
    EnvelopeDrawing::drawText (g, path.label.isNotEmpty() ? path.label : typeNames[loop.loopType - 1], plot.titleArea, 10.0f,
                               juce::Justification::centredRight);

    const auto right = plot.left + plot.width;
    const auto top = plot.yForLevel (1.0f);
    const auto bottom = plot.yForLevel (-1.0f);

    g.setColour (textColour.withAlpha (alphaByte (0x40)));

    // Four lines split the plot into fifths of whatever time it spans; rounding keeps each on a
    // whole pixel.
    for (int i = 1; i <= 4; ++i)
        g.fillRect (juce::Rectangle<float> (static_cast<float> (juce::roundToInt (plot.left + static_cast<float> (i) * plot.width / 5.0f)),
                                            plot.top, 1.0f, plot.height));

    EnvelopeDrawing::drawLevelLines (g, plot.left, right, top, plot.yForLevel (0.0f), bottom, textColour,
                                     alphaByte (0x40), alphaByte (0x40), 1.0f);

    // The bands are filled before the curves so that they lie beneath them.
    g.setColour (juce::Colour (EnvelopeDrawing::loopColour).withAlpha (alphaByte (0x29)));

    for (const auto& [start, end] : path.passes)
        g.fillRect (EnvelopeDrawing::bandBetween (plot.xForTime (start), plot.xForTime (end), 2.0f, plot.left, right, top, bottom));

    // Each segment takes its kind and curve from the point it ends on, so the first point only
    // serves as a start.
    for (size_t i = 1; i < path.points.size(); ++i)
    {
        const auto& from = path.points[i - 1];
        const auto& to = path.points[i];
        const auto returnJump = to.kind == LoopPlaybackPoint::returnJump;
        const auto steps = returnJump ? returnSteps : segmentPoints - 1;
        juce::Array<juce::Point<float>> points;

        for (int j = 0; j <= steps; ++j)
        {
            const auto t = static_cast<float> (j) / static_cast<float> (steps);
            // Time runs evenly while the level follows the curve; a segment without length becomes
            // a vertical line.
            points.add ({ plot.xForTime (from.time + (to.time - from.time) * t),
                          plot.yForLevel (curveLerp (from.level, to.level, to.curve, t)) });
        }

        if (returnJump)
        {
            g.setColour (textColour.withAlpha (alphaByte (0xb8)));
            EnvelopeDrawing::drawEvenDashes (g, points, 2.0f);
        }
        else if (to.kind == LoopPlaybackPoint::loopPass)
        {
            g.setColour (juce::Colour (EnvelopeDrawing::loopColour));
            EnvelopeDrawing::strokeCurve (g, points, 3.0f);
        }
        else
        {
            g.setColour (to.kind == LoopPlaybackPoint::endMarker ? textColour.withAlpha (alphaByte (0x94)) : textColour);
            EnvelopeDrawing::strokeCurve (g, points, 2.4f);
        }
    }

    const auto& row = plot.bottomRow;
    const auto startWidth = juce::jmin (row.getWidth(), 44);
    // START and the count take their widths first and TIME gets the rest: 44, 78 and 48 of a 170
    // pixel row.
    const auto countWidth = juce::jmin (row.getWidth() - startWidth, 78);
    g.setColour (textColour.withAlpha (alphaByte (0xc7)));
    EnvelopeDrawing::drawText (g, "START", row.withWidth (startWidth), 10.0f, juce::Justification::centredLeft);
    EnvelopeDrawing::drawText (g, countText (loop.loopCount), row.withTrimmedLeft (startWidth).withWidth (countWidth), 10.0f,
                               juce::Justification::centredLeft);
    EnvelopeDrawing::drawText (g, "TIME", row.withTrimmedLeft (startWidth + countWidth), 10.0f, juce::Justification::centredRight);

    // Drawn last, on top of the curves, and from the same path, so the marker sits on the line.
    if (const auto time = playheadTime (path, gate))
    {
        const auto point = path.pointAt (*time);
        EnvelopeDrawing::drawPlayhead (g, { plot.xForTime (point.time), plot.yForLevel (point.level) }, displayColour);
    }
}
