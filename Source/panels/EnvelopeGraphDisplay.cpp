/*
 * Lays out a seven-stage envelope as a graph over time, paints it and finds where the playhead
 * stands on it. computeGeometry turns the component's size, the stages, the offset and the
 * polarity into eight points and seven segments, and the painting and playhead functions read only
 * such a geometry for their coordinates. The playhead functions take an elapsed position, use it
 * up segment by segment and interpolate inside the one where it runs out. Paint and
 * currentPlayhead each compute the geometry afresh from the same members, so the circle lands on
 * the drawn curve. The setters here store a value and ask for a repaint.
 */
#include "panels/EnvelopeGraphDisplay.h"

#include "panels/EnvelopeCurveShapes.h"
#include "panels/EnvelopeDisplayDrawing.h"
#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"
#include "widgets/LookDrawingHelpers.h"
#include "widgets/TextFitting.h"

#include <cmath>

namespace
{
constexpr juce::uint32 highlightColour = 0xff17457d;
// The alpha, 0xeb, is part of this value, so it is used as it stands, while the highlight and loop
// colours get theirs through withAlpha.
constexpr juce::uint32 reverseTraversalColour = 0xeb139b55;
constexpr int curveSteps = 41;
constexpr int reverseSteps = 36;

// Colour::withAlpha has a byte and a float version; a plain int literal would be ambiguous between
// them, and this picks the 0..255 one.
juce::uint8 alphaByte (int alpha) { return static_cast<juce::uint8> (alpha); }

// Divides in double and narrows afterwards. The divisor must not be 0: callers test the duration
// first, or pass a span or total already forced above 0.
float fraction (double part, double whole) { return static_cast<float> (part / whole); }

// Adds the segments lying between two points, in whichever order the points come: 2 and 4, or 4
// and 2, both add durations 2 and 3. Equal points give 0.
double timeBetweenPoints (const EnvelopeGraphGeometry& geometry, int a, int b)
{
    double time = 0.0;

    for (int k = juce::jmin (a, b); k < juce::jmax (a, b); ++k)
        time += geometry.durations[static_cast<size_t> (k)];

    return time;
}

/** The point a fraction of the way along segment k, walked from point `from` to its other end. */
juce::Point<float> pointOnSegment (const EnvelopeGraphGeometry& geometry, int from, int to, float t)
{
    // A segment carries the number of its left-hand point, so the walk from point 3 back to point
    // 2 uses segment 2, just as the walk from 2 to 3 does.
    const auto segment = juce::jmin (from, to);
    const auto x0 = geometry.x[static_cast<size_t> (from)];
    const auto x1 = geometry.x[static_cast<size_t> (to)];

    // DELAY holds the level it starts from.
    const auto level = segment == delayStage
                           ? geometry.offsetLevels[static_cast<size_t> (from)]
                           : curveLerp (geometry.pointLevel (from), geometry.pointLevel (to),
                                        geometry.curves[static_cast<size_t> (segment)], t);

    // On a backward walk `from` is the right-hand point, so x runs leftwards and the curve is
    // applied from the later level to the earlier one. paintReverseTraversal swaps its levels in
    // the same way, which keeps the playhead on the dashed line.
    return { x0 + (x1 - x0) * t, geometry.yForLevel (level) };
}

/** Circling over the sustain segment: P4 to P5 once per sustain time (at least 1 unit). */
juce::Point<float> sustainPlayhead (const EnvelopeGraphGeometry& geometry, double position)
{
    // The minimum of 1 matters for a sustain segment without width: fmod by 0 gives NaN, which
    // would end up in the playhead's x.
    const auto span = juce::jmax (geometry.durations[sustainStage], 1.0);
    // With a span of 200 and a position of 450 this leaves 50, so the playhead is a quarter of the
    // way along its third lap. A negative position counts as 0.
    const auto q = std::fmod (juce::jmax (position, 0.0), span);
    // Both ends of the sustain segment hold the same level, so P4's y serves for the whole lap.
    return { geometry.x[4] + (geometry.x[5] - geometry.x[4]) * fraction (q, span), geometry.y[4] };
}

juce::Rectangle<float> levelBand (const EnvelopeGraphGeometry& geometry, float x0, float x1)
{
    const auto plot = geometry.plotArea.toFloat();
    // The band covers the height between the +1 and -1 lines, not the whole plot, and is at least
    // 5 wide, so a region of almost no duration still shows.
    return EnvelopeDrawing::bandBetween (x0, x1, 5.0f, plot.getX(), plot.getRight(),
                                         geometry.yForLevel (1.0f), geometry.yForLevel (-1.0f));
}
} // namespace

//==================================================================================================
float EnvelopeGraphGeometry::yForLevel (float level) const noexcept
{
    const auto plot = plotArea.toFloat();
    const auto centre = plot.getY() + plot.getHeight() / 2.0f;
    // In a plot 100 high starting at y 0, level 1 lands on 4, level 0 on 50 and level -1 on 96.
    // The limit keeps a level pushed beyond 1 by the offset on the outer line.
    return centre - plot.getHeight() * juce::jlimit (-1.0f, 1.0f, level) * 0.46f;
}

float EnvelopeGraphGeometry::pointLevel (int point) const noexcept
{
    // Left unclamped for the curves. A segment heading for 0.8 + 0.5 = 1.3 keeps its true slope
    // and runs flat along the +1 line from where it gets there, because yForLevel does the
    // clamping.
    return offset + levels[static_cast<size_t> (point)];
}

juce::Point<float> EnvelopeGraphGeometry::point (int index) const noexcept
{
    return { x[static_cast<size_t> (index)], y[static_cast<size_t> (index)] };
}

//==================================================================================================
EnvelopeGraphDisplay::EnvelopeGraphDisplay (MillisecondClock millisecondClock)
    : EnvelopePlaybackComponent (std::move (millisecondClock))
{
}

void EnvelopeGraphDisplay::setTitle (const juce::String& newTitle)
{
    title = newTitle;
    requestRepaint();
}

// The number is stored unchecked; paint tests it against 0..6 before using it as an index. A stage
// and a point are never highlighted together, so each setter resets the other to -1.
void EnvelopeGraphDisplay::setHighlightedStage (int stage)
{
    highlightedStage = stage;
    highlightedPoint = -1;
    requestRepaint();
}

void EnvelopeGraphDisplay::setHighlightedPoint (int point)
{
    highlightedPoint = point;
    highlightedStage = -1;
    requestRepaint();
}

void EnvelopeGraphDisplay::clearHighlights()
{
    if (highlightedStage == -1 && highlightedPoint == -1)
        return;

    highlightedStage = -1;
    highlightedPoint = -1;
    requestRepaint();
}

double EnvelopeGraphDisplay::releaseLength() const
{
    // Uses the same two stage times that computeGeometry stores as the R1 and R2 durations, so
    // this length and the end of releasePlayhead's walk agree.
    return stageDisplayTime (stages[release1Stage]) + stageDisplayTime (stages[release2Stage]);
}

std::optional<juce::Point<float>> EnvelopeGraphDisplay::currentPlayhead() const
{
    // Computed with the same inputs as in paint, so a caller outside a paint gets the position
    // that would be drawn.
    const auto geometry = computeGeometry (getWidth(), getHeight(), stages, offset, negative);

    if (gate.state == EnvelopeGate::held)
        return heldPlayhead (geometry, loop, gate.heldPosition);

    if (gate.state == EnvelopeGate::released)
        return releasePlayhead (geometry, gate.releasePosition);

    return std::nullopt;
}

//==================================================================================================
EnvelopeGraphGeometry EnvelopeGraphDisplay::computeGeometry (int width, int height, const EnvelopeStages& shape,
                                                             float r2Offset, bool negativePolarity)
{
    EnvelopeGraphGeometry geometry;
    // The content sits inside a border of 1 on each side, matching the inner rectangle that paint
    // fills.
    constexpr int x = 1, y = 1;
    const auto w = juce::jmax (width - 2, 0);
    const auto h = juce::jmax (height - 2, 0);

    // `free` is the height still to be given out, after 12 above the title and 12 below the stage
    // names. Title, gap and names take theirs first and the plot gets what remains, so a low
    // component loses plot height first. At a height of 156, 130 are free: title 18, gap 3, names
    // 16, leaving 93.
    auto free = juce::jmax (h - 24, 0);
    const auto plotWidth = juce::jmax (w - 36, 0);

    const auto titleHeight = juce::jmin (free, 18);
    geometry.titleArea = { x + 18, y + 12, plotWidth, titleHeight };
    free -= titleHeight;

    const auto gap = juce::jmin (free, 3);
    free -= gap;
    const auto plotTop = y + 12 + titleHeight + gap;

    const auto labelHeight = juce::jmin (free, 16);
    geometry.labelArea = { x + 18, plotTop + free - labelHeight, plotWidth, labelHeight };

    const auto plotHeight = free - labelHeight;
    // The plot stops 2 short of the stage names, or has no height at all when there is less than
    // that left.
    geometry.plotArea = { x + 18, plotTop, plotWidth, plotHeight - juce::jmin (plotHeight, 2) };

    const auto sign = negativePolarity ? -1.0f : 1.0f;
    const auto levelOf = [&] (int stage) { return static_cast<float> (shape[static_cast<size_t> (stage)].level) / 100.0f * sign; };
    // P0 and P1 are both 0 because DELAY does not move, and the sustain level appears twice
    // because its segment is flat. Decay 2 ends at the sustain stage's level; the level of its own
    // stage is not read.
    geometry.levels = { 0.0f, 0.0f, levelOf (attackStage), levelOf (decay1Stage), levelOf (sustainStage),
                        levelOf (sustainStage), levelOf (release1Stage), 0.0f };
    geometry.offset = r2Offset;

    // The offset is added after the polarity has been applied, so a negative envelope is mirrored
    // but its offset is not.
    for (size_t i = 0; i < geometry.levels.size(); ++i)
        geometry.offsetLevels[i] = juce::jlimit (-1.0f, 1.0f, geometry.levels[i] + r2Offset);

    double total = 0.0;

    for (size_t k = 0; k < geometry.durations.size(); ++k)
    {
        // Sustain lasts as long as the gate does and has no time of its own, so its width is
        // derived from the whole shape.
        geometry.durations[k] = k == static_cast<size_t> (sustainStage) ? sustainDisplayTime (shape) : stageDisplayTime (shape[k]);
        geometry.curves[k] = shape[k].curve;
        total += geometry.durations[k];
    }

    // When no stage takes time, a total of 1 avoids dividing by 0, and the points all stay at the
    // plot's left edge.
    geometry.total = total > 0.0 ? total : 1.0;

    const auto plot = geometry.plotArea.toFloat();
    geometry.x[0] = plot.getX();

    // Each stage gets its share of the plot width: 100 units out of 400 take 50 of a plot 200
    // wide. The cap at the right edge absorbs rounding that builds up over the seven additions.
    for (size_t k = 0; k < geometry.durations.size(); ++k)
        geometry.x[k + 1] = juce::jmin (geometry.x[k] + fraction (geometry.durations[k], geometry.total) * plot.getWidth(),
                                        plot.getRight());

    for (size_t k = 0; k < geometry.y.size(); ++k)
        geometry.y[k] = geometry.yForLevel (geometry.offsetLevels[k]);

    return geometry;
}

juce::Font EnvelopeGraphDisplay::stageLabelFont()
{
    return LookDrawing::makeFont (10.0f, true);
}

std::vector<EnvelopeGraphLabel> EnvelopeGraphDisplay::stageLabels (const EnvelopeGraphGeometry& geometry,
                                                                   const EnvelopeStages& shape)
{
    std::vector<EnvelopeGraphLabel> labels;
    const auto& row = geometry.labelArea;

    for (size_t k = 0; k < geometry.durations.size(); ++k)
    {
        // Skipped stages leave no gap in the list, so an index into the labels is not a stage
        // number.
        if (geometry.durations[k] <= 0.0 || shape[k].name.isEmpty())
            continue;

        const auto left = geometry.x[k];
        // The box keeps 2 clear on each side of the segment but is never narrower than 16, so
        // under a very short stage it can reach into the next box until makeRoomForStageNames
        // spreads them out.
        const auto width = juce::jmax (geometry.x[k + 1] - left - 4.0f, 16.0f);
        labels.push_back ({ shape[k].name,
                            { juce::roundToInt (left + 2.0f), row.getY(), juce::roundToInt (width), row.getHeight() } });
    }

    makeRoomForStageNames (labels, row);
    return labels;
}

void EnvelopeGraphDisplay::makeRoomForStageNames (std::vector<EnvelopeGraphLabel>& labels, juce::Rectangle<int> row)
{
    // A short stage (a 2 ms attack) leaves its name a box too narrow for it: that name takes
    // the width it needs, centred under its stage, and its neighbours make way along the row.
    // A name that fits its box where it stands keeps that box.
    constexpr float gap = 4.0f;
    // The widths measured here hold only while the names are drawn at this size, which is why
    // paintEnvelopePath takes its text height from the same function.
    const auto font = stageLabelFont();

    struct Name
    {
        bool fitsItsBox = false;
        float left = 0.0f, right = 0.0f;
    };

    std::vector<Name> names;
    auto needed = 0.0f;

    for (const auto& label : labels)
    {
        const auto boxWidth = static_cast<float> (label.area.getWidth());
        const auto natural = TextFitting::naturalWidth (font, label.text);
        const auto fits = TextFitting::fitsOnOneLine (font, label.text, boxWidth);
        // A name that fits needs only its text width. One that does not gets its natural width
        // rounded up plus 2, so 31.3 becomes 34.
        const auto width = fits ? juce::jmin (natural, boxWidth) : std::ceil (natural) + 2.0f;
        const auto centre = static_cast<float> (label.area.getX()) + boxWidth / 2.0f;
        names.push_back ({ fits, centre - width / 2.0f, centre + width / 2.0f });
        // The name has already been added, so the gap counts from the second name on: three names
        // need two gaps.
        needed += width + (names.size() > 1 ? gap : 0.0f);
    }

    const auto rowLeft = static_cast<float> (row.getX());
    const auto rowRight = static_cast<float> (row.getRight());

    // A row too short for every name leaves the boxes as they are.
    if (needed > rowRight - rowLeft)
        return;

    // `names` keeps the positions the names would like and `placed` takes the moves; comparing the
    // two at the end tells which names had to give way.
    auto placed = names;

    // From left to right, each name is pushed clear of the row's edge or of its left neighbour,
    // keeping its width. With a row starting at 19, a name at 12..42 moves to 19..49, and a
    // neighbour that began at 45 moves on to 53.
    for (size_t i = 0; i < placed.size(); ++i)
    {
        const auto limit = i == 0 ? rowLeft : placed[i - 1].right + gap;

        if (placed[i].left < limit)
        {
            placed[i].right += limit - placed[i].left;
            placed[i].left = limit;
        }
    }

    // The first pass may have pushed the last names over the right edge, so this one pushes them
    // back from right to left. No name can end up past the left edge, since the names and gaps
    // were found to fit the row together. Decrementing inside the condition lets the unsigned
    // index reach 0 without wrapping.
    for (auto i = placed.size(); i-- > 0;)
    {
        const auto limit = i + 1 == placed.size() ? rowRight : placed[i + 1].left - gap;

        if (placed[i].right > limit)
        {
            placed[i].left -= placed[i].right - limit;
            placed[i].right = limit;
        }
    }

    for (size_t i = 0; i < labels.size(); ++i)
    {
        // The tolerance keeps float rounding from counting as a move.
        if (names[i].fitsItsBox && std::abs (placed[i].left - names[i].left) < 0.01f)
            continue;

        // Rounding the left edge down and the right edge up means the whole-number box is never
        // narrower than the space worked out for the name.
        const auto left = static_cast<int> (std::floor (placed[i].left));
        labels[i].area = { left, row.getY(), static_cast<int> (std::ceil (placed[i].right)) - left, row.getHeight() };
    }
}

//==================================================================================================
std::optional<juce::Point<float>> EnvelopeGraphDisplay::heldPlayhead (const EnvelopeGraphGeometry& geometry,
                                                                      const EnvelopeLoopSettings& loopSettings,
                                                                      double position)
{
    if (loopSettings.isActive())
        return loopPlayhead (geometry, loopSettings, position);

    // Each stage passed takes its duration off the position. With DELAY 10 and ATTACK 20, position
    // 25 leaves 15 for ATTACK, which is t = 0.75. Stages without time are skipped before the
    // division.
    for (int k = delayStage; k <= decay2Stage; ++k)
    {
        const auto duration = geometry.durations[static_cast<size_t> (k)];

        if (duration <= 0.0)
            continue;

        if (position <= duration)
            return pointOnSegment (geometry, k, k + 1, fraction (position, duration));

        position -= duration;
    }

    // Whatever is left after DECAY 2 is time spent in sustain.
    return sustainPlayhead (geometry, position);
}

juce::Point<float> EnvelopeGraphDisplay::walkBetweenPoints (const EnvelopeGraphGeometry& geometry, int from, int to,
                                                            double position)
{
    // Both ends are used as array indices, so they are limited to the eight points first. The loop
    // then moves one point at a time towards `to` and must meet it.
    from = juce::jlimit (0, 7, from);
    to = juce::jlimit (0, 7, to);

    for (auto current = from; current != to;)
    {
        const auto next = current + (to > current ? 1 : -1);
        const auto duration = geometry.durations[static_cast<size_t> (juce::jmin (current, next))];

        if (duration > 0.0)
        {
            if (position <= duration)
                return pointOnSegment (geometry, current, next, fraction (position, duration));

            position -= duration;
        }

        current = next;
    }

    return geometry.point (to);
}

juce::Point<float> EnvelopeGraphDisplay::afterLoopPlayhead (const EnvelopeGraphGeometry& geometry, int fromPoint,
                                                            double position)
{
    // The duration and the walk use the same two points, so the walk reaches P5 just as its time
    // is used up; after that the sustain lap starts from P4.
    const auto toSustainEnd = timeBetweenPoints (geometry, fromPoint, 5);

    if (position <= toSustainEnd)
        return walkBetweenPoints (geometry, fromPoint, 5, position);

    return sustainPlayhead (geometry, position - toSustainEnd);
}

std::optional<juce::Point<float>> EnvelopeGraphDisplay::loopPlayhead (const EnvelopeGraphGeometry& geometry,
                                                                      const EnvelopeLoopSettings& loopSettings,
                                                                      double position)
{
    const auto s = loopSettings.firstLoopPoint();
    const auto e = loopSettings.lastLoopPoint();

    // A loop without any length is played as if there were none, up to the end of sustain, where
    // the playhead stays.
    if (s >= e)
        return walkBetweenPoints (geometry, 0, 5, position);

    // The envelope first runs once from its start to the loop's end; the passes are counted from
    // there, with q as the time since then.
    const auto leadIn = timeBetweenPoints (geometry, 0, e);

    if (position <= leadIn)
        return walkBetweenPoints (geometry, 0, e, position);

    // At least 1, because the pass number and the position within a pass are found by dividing by
    // this span.
    const auto span = juce::jmax (timeBetweenPoints (geometry, s, e), 1.0);
    const auto rockAndRoll = loopSettings.loopType == loopRockAndRoll;
    const auto returnTime = rockAndRoll ? 0.0 : loopSettings.returnTime;
    const auto passes = static_cast<double> (loopRepetitions (loopSettings.loopCount));
    const auto q = position - leadIn;

    if (rockAndRoll)
    {
        if (q >= passes * span)
        {
            // The first pass runs back from e to s, so passes alternate from there. After three of
            // them (back, forth, back) the playhead is at s; after two it is at e.
            const auto oddPasses = (loopRepetitions (loopSettings.loopCount) % 2) != 0;
            return afterLoopPlayhead (geometry, oddPasses ? s : e, q - passes * span);
        }

        // With a span of 100 and q at 250, this is pass 2 with 50 gone: an even pass, halfway back
        // from e to s.
        const auto pass = std::floor (q / span);
        const auto within = std::fmod (q, span);
        const auto evenPass = std::fmod (pass, 2.0) < 0.5;
        return evenPass ? walkBetweenPoints (geometry, e, s, within) : walkBetweenPoints (geometry, s, e, within);
    }

    const auto cycle = span + returnTime;

    // The span is at least 1, so only a negative return time can lead here; the check keeps the
    // fmod below from getting a divisor of 0.
    if (cycle <= 0.0)
        return std::nullopt;

    const auto reverse = loopSettings.loopType == loopReverse;

    // Counts below loopCountFirstFinite have no last pass and never leave the loop here. With a
    // span of 100, a return of 20 and three passes, the loop is left at 360.
    if (loopSettings.loopCount >= loopCountFirstFinite && q >= passes * cycle)
        return afterLoopPlayhead (geometry, reverse ? s : e, q - passes * cycle);

    const auto within = std::fmod (q, cycle);

    // The lead-in ended at e, where a backward pass can start at once, so a REVERSE cycle walks
    // first and jumps afterwards.
    if (reverse)
    {
        if (within > span)
            return std::nullopt;

        return walkBetweenPoints (geometry, e, s, within);
    }

    // A FORWARD cycle has to get back to s first, so here the jump comes before the walk. With a
    // return of 20 and 50 gone, the playhead is 30 past s.
    if (within <= returnTime)
        return std::nullopt;

    return walkBetweenPoints (geometry, s, e, within - returnTime);
}

std::optional<juce::Point<float>> EnvelopeGraphDisplay::releasePlayhead (const EnvelopeGraphGeometry& geometry,
                                                                         double position)
{
    for (int k = release1Stage; k <= release2Stage; ++k)
    {
        const auto duration = geometry.durations[static_cast<size_t> (k)];

        // The duration is tested first, so a release stage without time is passed over and never
        // divided by.
        if (duration > 0.0 && position <= duration)
            return pointOnSegment (geometry, k, k + 1, fraction (position, duration));

        position -= duration;
    }

    return std::nullopt;
}

//==================================================================================================
void EnvelopeGraphDisplay::paint (juce::Graphics& g)
{
    // The order below is the stacking order: level lines, loop region and highlight band lie under
    // the curve, and the point marker and playhead go on last so that nothing covers them.
    const auto geometry = computeGeometry (getWidth(), getHeight(), stages, offset, negative);
    const auto& palette = getLcdPalette();
    const auto textColour = palette.text (true);
    const juce::Rectangle<float> inner (1.0f, 1.0f, static_cast<float> (juce::jmax (getWidth() - 2, 0)),
                                        static_cast<float> (juce::jmax (getHeight() - 2, 0)));

    drawLcdPanelBackground (g, inner, palette.background (true), textColour, palette.outline (true));

    g.setColour (textColour);
    EnvelopeDrawing::drawText (g, title + " SHAPE", geometry.titleArea, 15.0f, juce::Justification::centredLeft);

    const auto plot = geometry.plotArea.toFloat();
    const auto top = geometry.yForLevel (1.0f);
    const auto zero = geometry.yForLevel (0.0f);
    const auto bottom = geometry.yForLevel (-1.0f);

    EnvelopeDrawing::drawLevelLines (g, plot.getX(), plot.getRight(), top, zero, bottom, textColour,
                                     alphaByte (0x6b), alphaByte (0x5c), 1.2f);

    g.setColour (textColour.withAlpha (alphaByte (0xb8)));

    // Each box is 12 high and starts 6 above its line, which centres the text on it.
    for (const auto& [text, lineY] : { std::pair<const char*, float> { "+100", top }, { "0", zero }, { "-100", bottom } })
        EnvelopeDrawing::drawText (g, text, { geometry.plotArea.getX(), juce::roundToInt (lineY) - 6, 34, 12 }, 10.0f,
                                   juce::Justification::centredLeft);

    if (loop.isActive())
    {
        // The loop end names a stage, and its region runs to the point where that stage ends: loop
        // end 3 reaches x[4]. The cap at 7 stays within the eight points.
        const auto region = levelBand (geometry, geometry.x[static_cast<size_t> (loop.loopStart)],
                                       geometry.x[static_cast<size_t> (juce::jmin (loop.loopEnd + 1, 7))]);
        g.setColour (juce::Colour (EnvelopeDrawing::loopColour).withAlpha (0.18f));
        g.fillRect (region);
        g.setColour (juce::Colour (EnvelopeDrawing::loopColour).withAlpha (0.56f));
        g.drawRect (region, 1.2f);
    }

    // A stage without time gets no band, as levelBand would otherwise widen its empty span to 5
    // and show something that is not in the graph.
    if (juce::isPositiveAndBelow (highlightedStage, 7) && geometry.durations[static_cast<size_t> (highlightedStage)] > 0.0)
    {
        g.setColour (juce::Colour (highlightColour).withAlpha (0.18f));
        g.fillRect (levelBand (geometry, geometry.x[static_cast<size_t> (highlightedStage)],
                               geometry.x[static_cast<size_t> (highlightedStage + 1)]));
    }

    paintEnvelopePath (g, geometry, textColour);
    paintReverseTraversal (g, geometry);

    if (juce::isPositiveAndBelow (highlightedPoint, 8))
    {
        const auto marker = juce::Rectangle<float> (12.0f, 12.0f).withCentre (geometry.point (highlightedPoint));
        g.setColour (displayColour.withAlpha (alphaByte (0xe0)));
        g.fillEllipse (marker);
        g.setColour (displayColour);
        g.drawEllipse (marker, 1.6f);
    }

    if (gate.state != EnvelopeGate::idle)
        if (const auto playhead = currentPlayhead())
            EnvelopeDrawing::drawPlayhead (g, *playhead, displayColour);
}

void EnvelopeGraphDisplay::paintEnvelopePath (juce::Graphics& g, const EnvelopeGraphGeometry& geometry,
                                              juce::Colour textColour) const
{
    const auto plot = geometry.plotArea.toFloat();
    const auto separatorColour = textColour.withAlpha (alphaByte (0x33));
    const auto drawSeparator = [&] (float atX)
    {
        g.setColour (separatorColour);
        g.fillRect (juce::Rectangle<float> (atX, plot.getY(), 1.0f, plot.getHeight()));
    };

    drawSeparator (plot.getX());

    juce::Array<juce::Point<float>> points;
    auto current = geometry.point (0);
    points.add (current);

    // `current` is the last point added. Each turn extends the line from there, so a stage starts
    // where the line before it really ended, even after a jump.
    for (int k = 0; k < 7; ++k)
    {
        const auto next = geometry.point (k + 1);
        const auto duration = geometry.durations[static_cast<size_t> (k)];

        if (duration <= 0.0)
        {
            // A stage without time is a jump in level where it stands.
            if (std::abs (next.y - current.y) >= 0.5f)
                points.add (current = { current.x, next.y });

            continue;
        }

        // DELAY is drawn flat at the level it starts from, whatever its curve setting.
        if (k == delayStage)
        {
            points.add (current = { next.x, current.y });
        }
        else if (std::abs (next.y - current.y) < 0.5f)
        {
            points.add (current = next);
        }
        else
        {
            const auto startX = current.x;

            // Starts at 1 because the segment's first point is already in the list. The levels go
            // in unclamped, so a curve that passes the outer line is cut off by it and not bent.
            for (int j = 1; j <= curveSteps; ++j)
            {
                const auto t = static_cast<float> (j) / static_cast<float> (curveSteps);
                const auto level = curveLerp (geometry.pointLevel (k), geometry.pointLevel (k + 1),
                                              geometry.curves[static_cast<size_t> (k)], t);
                points.add ({ startX + (next.x - startX) * t, geometry.yForLevel (level) });
            }

            current = points.getLast();
        }

        // Rounded to a whole pixel so that the line, 1 wide, stays sharp. A stage without time
        // skips this and gets no separator.
        drawSeparator (static_cast<float> (juce::roundToInt (next.x)));
    }

    g.setColour (textColour.withAlpha (alphaByte (0xc7)));

    for (const auto& label : stageLabels (geometry, stages))
        EnvelopeDrawing::drawText (g, label.text, label.area, stageLabelFont().getHeight(), juce::Justification::centred);

    // Set again because the separators and names changed the colour. The curve is stroked after
    // them so that it lies on top.
    g.setColour (textColour);
    EnvelopeDrawing::strokeCurve (g, points, 2.8f);
}

void EnvelopeGraphDisplay::paintReverseTraversal (juce::Graphics& g, const EnvelopeGraphGeometry& geometry) const
{
    if (! loop.isActive() || loop.loopType == loopForward)
        return;

    g.setColour (juce::Colour (reverseTraversalColour));

    // Goes through the loop's segments from last to first: a loop from stage 1 to stage 3 draws 3,
    // 2 and 1. The limits keep k + 1 within the eight points.
    for (int k = juce::jmin (loop.loopEnd + 1, 7) - 1; k >= juce::jmin (loop.loopStart, 4); --k)
    {
        const auto x0 = geometry.x[static_cast<size_t> (k)];
        const auto x1 = geometry.x[static_cast<size_t> (k + 1)];

        // Segments narrower than a pixel, and so also stages without time, have no room for
        // dashes.
        if (x1 - x0 < 1.0f)
            continue;

        juce::Array<juce::Point<float>> points;

        for (int j = 0; j <= reverseSteps; ++j)
        {
            const auto t = static_cast<float> (j) / static_cast<float> (reverseSteps);
            // The levels are swapped so that the curve starts at the right-hand point. This is the
            // path of a backward pass and can differ from the solid line, which applies the same
            // curve from the left.
            const auto level = curveLerp (geometry.pointLevel (k + 1), geometry.pointLevel (k),
                                          geometry.curves[static_cast<size_t> (k)], t);
            points.add ({ x1 + (x0 - x1) * t, geometry.yForLevel (level) });
        }

        // The 36 steps give 18 dashes for each segment, whatever its width.
        EnvelopeDrawing::drawEvenDashes (g, points, 2.0f);
    }
}
