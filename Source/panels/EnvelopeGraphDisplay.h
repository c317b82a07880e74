#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/EnvelopePlaybackComponent.h"

#include <array>
#include <optional>
#include <vector>

/** Where the envelope graph draws everything, computed afresh for each paint from the
    component's size and the stages. Point Pk starts segment Sk; Sk ends at Pk+1. */
struct EnvelopeGraphGeometry
{
    juce::Rectangle<int> titleArea, labelArea, plotArea;
    /** L0..L7: 0, 0, ATTACK, D1, SUSTAIN, SUSTAIN, R1, 0 as -1..1, mirrored when negative. */
    std::array<float, 8> levels {};
    /** Li + offset, clamped to -1..1. */
    std::array<float, 8> offsetLevels {};
    std::array<float, 8> x {}, y {};
    /** T0..T6: DELAY, ATTACK, D1, D2, the sustain width, R1, R2. */
    std::array<double, 7> durations {};
    std::array<int, 7> curves {};
    double total = 1.0;
    float offset = 0.0f;

    /** The y of a level (clamped to -1..1): +1 and -1 lie 0.46 plot heights off the centre. */
    float yForLevel (float level) const noexcept;

    /** Point k's own level before clamping: offset + Lk. */
    float pointLevel (int point) const noexcept;

    juce::Point<float> point (int index) const noexcept;
};

/** A stage name under the plot. */
struct EnvelopeGraphLabel
{
    juce::String text;
    juce::Rectangle<int> area;

    bool operator== (const EnvelopeGraphLabel& other) const { return text == other.text && area == other.area; }
};

/** The selected envelope drawn in time: its shape with a level scale, stage names, the loop
    region, a highlighted stage or point, and a playhead that runs in real time while the
    envelope panel's TEST gate is held and through the release after it. */
class EnvelopeGraphDisplay : public EnvelopePlaybackComponent
{
public:
    explicit EnvelopeGraphDisplay (MillisecondClock clock = systemMillisecondClock());

    /** Drawn as title + " SHAPE". */
    void setTitle (const juce::String& newTitle);
    const juce::String& getTitle() const noexcept { return title; }

    /** Highlights a stage band and clears the highlighted point. */
    void setHighlightedStage (int stage);
    /** Marks a point 0..7 and clears the highlighted stage. */
    void setHighlightedPoint (int point);
    /** Repaints only when a highlight was set. */
    void clearHighlights();
    int getHighlightedStage() const noexcept { return highlightedStage; }
    int getHighlightedPoint() const noexcept { return highlightedPoint; }

    /** The playhead now, if one shows. */
    std::optional<juce::Point<float>> currentPlayhead() const;

    //==============================================================================
    static EnvelopeGraphGeometry computeGeometry (int width, int height, const EnvelopeStages& stages,
                                                  float offset, bool negative);

    /** The stage names drawn: one per named stage that takes time, under its segment, each in
        a box wide enough for it where the label row has room. */
    static std::vector<EnvelopeGraphLabel> stageLabels (const EnvelopeGraphGeometry& geometry,
                                                        const EnvelopeStages& stages);

    /** The font the stage names are drawn in. */
    static juce::Font stageLabelFont();

    /** The playhead at held position p (envelope-time units since the gate went on). */
    static std::optional<juce::Point<float>> heldPlayhead (const EnvelopeGraphGeometry& geometry,
                                                           const EnvelopeLoopSettings& loop, double position);

    /** The held playhead while the loop is on. Nothing during a FORWARD or REVERSE return jump. */
    static std::optional<juce::Point<float>> loopPlayhead (const EnvelopeGraphGeometry& geometry,
                                                           const EnvelopeLoopSettings& loop, double position);

    /** The point reached after the given time walking from point a towards point b (either
        way), skipping segments without time; Pb once the time runs out. */
    static juce::Point<float> walkBetweenPoints (const EnvelopeGraphGeometry& geometry, int from, int to, double position);

    /** After the loop, from point u: on to the end of the sustain segment, then circling over it. */
    static juce::Point<float> afterLoopPlayhead (const EnvelopeGraphGeometry& geometry, int fromPoint, double position);

    /** The playhead at release position p: through R1, then R2, then none. */
    static std::optional<juce::Point<float>> releasePlayhead (const EnvelopeGraphGeometry& geometry, double position);

    void paint (juce::Graphics&) override;

protected:
    double releaseLength() const override;

private:
    /** Widens the boxes of names too long for them and moves the names beside them along the row. */
    static void makeRoomForStageNames (std::vector<EnvelopeGraphLabel>& labels, juce::Rectangle<int> row);

    void paintEnvelopePath (juce::Graphics&, const EnvelopeGraphGeometry&, juce::Colour textColour) const;
    void paintReverseTraversal (juce::Graphics&, const EnvelopeGraphGeometry&) const;

    juce::String title { "ENV 1 (PITCH)" };
    int highlightedStage = -1;
    int highlightedPoint = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeGraphDisplay)
};
