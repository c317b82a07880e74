#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <functional>

/** One envelope stage as the envelope displays draw it. */
struct EnvelopeStage
{
    /** Short name drawn under the stage. */
    juce::String name;
    /** Duration in envelope-time units of 2 ms; 0 means the stage takes no time. */
    double time = 40.0;
    /** Target level, -100..100. */
    double level = 0.0;
    /** Curve 0..8. */
    int curve = 0;
    /** Whether the stage row has a level control; carried along, the displays do not read it. */
    bool hasLevel = true;
};

/** DELAY, ATTACK, D1, D2, SUSTAIN, R1, R2, in this order. */
using EnvelopeStages = std::array<EnvelopeStage, 7>;

/** Stage indices. */
enum EnvelopeStageIndex : int
{
    delayStage = 0,
    attackStage,
    decay1Stage,
    decay2Stage,
    sustainStage,
    release1Stage,
    release2Stage
};

/** The loop types, as the envelope panel's LOOP TYPE item ids. */
enum EnvelopeLoopType : int
{
    loopForward = 1,
    loopReverse = 2,
    loopRockAndRoll = 3
};

/** The loop count item ids: OFF, SUSTAIN, INFINITE, then 4..243 for 1..240 passes. */
enum EnvelopeLoopCount : int
{
    loopCountOff = 1,
    loopCountSustain = 2,
    loopCountInfinite = 3,
    loopCountFirstFinite = 4
};

/** The loop as both envelope displays take it. */
struct EnvelopeLoopSettings
{
    bool loopOn = false;
    /** Stage index 0..4, -1 for none. */
    int loopStart = -1;
    /** Stage index 1..5, -1 for none. */
    int loopEnd = -1;
    int loopCount = loopCountOff;
    int loopType = loopForward;
    /** Time of the return jump of a FORWARD or REVERSE loop, in envelope-time units. */
    double returnTime = 1.0;
    int returnCurve = 0;

    /** The settings as the displays keep them: start -1..4, end -1..5, type 1..3, return
        time at least 1, a count id below 2 becomes OFF. */
    static EnvelopeLoopSettings clamped (bool on, int start, int end, int count, int type,
                                         double returnJumpTime, int returnJumpCurve);

    /** The loop is drawn: on, and 0 <= start < end. */
    bool isActive() const noexcept { return loopOn && loopStart >= 0 && loopStart < loopEnd; }

    /** The first and last looped points: start (at most 4) and end + 1 (at most 7), both at least 0. */
    int firstLoopPoint() const noexcept;
    int lastLoopPoint() const noexcept;

    bool operator== (const EnvelopeLoopSettings&) const noexcept;
    bool operator!= (const EnvelopeLoopSettings& other) const noexcept { return ! operator== (other); }
};

/** Passes a loop count id stands for: OFF 0, SUSTAIN and INFINITE 1000000, 4..243 give 1..240. */
int loopRepetitions (int loopCount) noexcept;

/** The sustain segment's width in the displays: 0.16 x the other stages' times, at least 24 units. */
double sustainDisplayTime (const EnvelopeStages& stages) noexcept;

/** A stage's time as the displays use it: negative times count as 0. */
double stageDisplayTime (const EnvelopeStage& stage) noexcept;

/** The millisecond counter the displays read; injectable so that tests can drive the playhead. */
using MillisecondClock = std::function<double()>;

/** juce::Time::getMillisecondCounterHiRes. */
MillisecondClock systemMillisecondClock();

/** The TEST gate of an envelope display and the playhead positions it drives. */
struct EnvelopeGate
{
    enum State : int
    {
        idle = 0,
        held = 1,
        released = 2
    };

    int state = idle;
    /** Envelope-time units since the gate went on or off. */
    double heldPosition = 0.0;
    double releasePosition = 0.0;
    /** The millisecond counter at the last update. */
    double lastTick = 0.0;

    /** Gate on or off at time now. True when the display should (re)start its timer and
        repaint: a new press, or a release of a held gate. */
    bool setGate (bool on, double now) noexcept;

    /** One timer tick at time now: advances the held or release position by the elapsed
        time (at most 100 ms, in units of 2 ms); a release longer than releaseLength ends
        in idle. True when the display repaints; after it, state idle means stop the timer. */
    bool tick (double now, double releaseLength) noexcept;

    /** The period of the playback timer. */
    static constexpr int timerMilliseconds = 16;
};
