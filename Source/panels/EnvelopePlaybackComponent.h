#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "panels/EnvelopeStage.h"

/** What the envelope graph and the loop playback display share: the envelope they draw,
    its loop, and the TEST gate that runs their playhead on a 16 ms timer. Both read the
    LCD palette and the realistic-screen flag each time they paint. */
class EnvelopePlaybackComponent : public juce::Component,
                                  public juce::Timer
{
public:
    explicit EnvelopePlaybackComponent (MillisecondClock clock);
    ~EnvelopePlaybackComponent() override;

    /** Copies the seven stages and repaints. */
    void setStages (const EnvelopeStages& newStages);
    const EnvelopeStages& getStages() const noexcept { return stages; }

    /** The R2 offset, clamped to -1..1; a change below 0.0001 is ignored. */
    void setOffset (float newOffset);
    float getOffset() const noexcept { return offset; }

    /** Negative polarity draws every level mirrored. Repaints when it changed. */
    void setNegativePolarity (bool shouldBeNegative);
    bool isNegativePolarity() const noexcept { return negative; }

    /** Clamped as EnvelopeLoopSettings::clamped; nothing happens when nothing changed. */
    void setLoopSettings (bool loopOn, int loopStart, int loopEnd, int loopCount, int loopType,
                          double returnTime, int returnCurve);
    const EnvelopeLoopSettings& getLoopSettings() const noexcept { return loop; }

    /** The playhead's colour. Repaints when it changed. */
    void setDisplayColour (juce::Colour colour);
    juce::Colour getDisplayColour() const noexcept { return displayColour; }

    /** The TEST gate: on starts the playhead at 0, off runs it through the release. */
    void setGate (bool on);
    const EnvelopeGate& getGate() const noexcept { return gate; }

    void timerCallback() override;

protected:
    /** How long a release runs before the gate falls idle, in envelope-time units. */
    virtual double releaseLength() const = 0;

    /** Every repaint a setter or the timer asks for goes through here. */
    virtual void requestRepaint() { repaint(); }

    EnvelopeStages stages;
    float offset = 0.0f;
    bool negative = false;
    EnvelopeLoopSettings loop;
    EnvelopeGate gate;
    juce::Colour displayColour { 0xff050505 };

private:
    MillisecondClock clock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopePlaybackComponent)
};
