/*
 * Normalises envelope loop settings, works out how wide the envelope displays draw their stages
 * and moves the playhead of the TEST gate. The gate reads no clock itself: setGate and tick are
 * handed the time in milliseconds and keep it in lastTick for the next call. A press starts the
 * held position, a release starts the release position, and tick advances the one in progress
 * until the gate falls back to idle.
 */
#include "panels/EnvelopeStage.h"

#include <juce_core/juce_core.h>

EnvelopeLoopSettings EnvelopeLoopSettings::clamped (bool on, int start, int end, int count, int type,
                                                    double returnJumpTime, int returnJumpCurve)
{
    EnvelopeLoopSettings settings;
    settings.loopOn = on;
    settings.loopStart = juce::jlimit (-1, 4, start);
    settings.loopEnd = juce::jlimit (-1, 5, end);
    // No upper limit is set on the id: one above 243 is kept, and loopRepetitions caps its passes
    // at 240.
    settings.loopCount = count < loopCountSustain ? loopCountOff : count;
    settings.loopType = juce::jlimit (1, 3, type);
    settings.returnTime = juce::jmax (1.0, returnJumpTime);
    settings.returnCurve = returnJumpCurve;
    return settings;
}

int EnvelopeLoopSettings::firstLoopPoint() const noexcept
{
    return juce::jmax (0, juce::jmin (loopStart, 4));
}

int EnvelopeLoopSettings::lastLoopPoint() const noexcept
{
    return juce::jmax (0, juce::jmin (loopEnd + 1, 7));
}

bool EnvelopeLoopSettings::operator== (const EnvelopeLoopSettings& other) const noexcept
{
    return loopOn == other.loopOn && loopStart == other.loopStart && loopEnd == other.loopEnd
        && loopCount == other.loopCount && loopType == other.loopType
        && returnTime == other.returnTime && returnCurve == other.returnCurve;
}

int loopRepetitions (int loopCount) noexcept
{
    if (loopCount == loopCountSustain || loopCount == loopCountInfinite)
        return 1000000;

    if (loopCount < loopCountFirstFinite)
        return 0;

    return juce::jmin (loopCount - 3, 240);
}

double stageDisplayTime (const EnvelopeStage& stage) noexcept
{
    return juce::jmax (0.0, stage.time);
}

double sustainDisplayTime (const EnvelopeStages& stages) noexcept
{
    double others = 0.0;

    for (auto index : { delayStage, attackStage, decay1Stage, decay2Stage, release1Stage, release2Stage })
        others += stageDisplayTime (stages[static_cast<size_t> (index)]);

    // With the six other stages at 40 each this gives 0.16 x 240 = 38.4; below a sum of 150 the
    // minimum of 24 applies.
    return juce::jmax (0.16 * others, 24.0);
}

MillisecondClock systemMillisecondClock()
{
    return [] { return juce::Time::getMillisecondCounterHiRes(); };
}

bool EnvelopeGate::setGate (bool on, double now) noexcept
{
    // Taken before the state checks, so the first tick after a press does not count the idle time
    // that came before it.
    lastTick = now;

    if (on)
    {
        if (state == held)
            return false;

        state = held;
        heldPosition = 0.0;
        releasePosition = 0.0;
        return true;
    }

    if (state != held)
        return false;

    state = released;
    releasePosition = 0.0;
    return true;
}

bool EnvelopeGate::tick (double now, double releaseLength) noexcept
{
    if (state == idle)
        return false;

    // 500 units of 2 ms per second; a stalled message loop moves the playhead by at most 100 ms.
    const auto elapsed = juce::jlimit (0.0, 0.1, (now - lastTick) / 1000.0) * 500.0;
    lastTick = now;

    if (state == held)
    {
        heldPosition += elapsed;
        return true;
    }

    releasePosition += elapsed;

    // The tick that ends the release still returns true, so the display repaints once more in the
    // idle state.
    if (releasePosition > releaseLength)
        state = idle;

    return true;
}
