/*
 * Holds the envelope, loop and gate state that a derived display draws, and asks for a repaint
 * through requestRepaint() when a setter or timer tick alters it. A gate change starts the timer,
 * whose ticks advance the gate until it falls idle.
 */
#include "panels/EnvelopePlaybackComponent.h"

#include <cmath>

EnvelopePlaybackComponent::EnvelopePlaybackComponent (MillisecondClock millisecondClock)
    : clock (std::move (millisecondClock))
{
    // An empty clock would throw when setGate() or timerCallback() calls it.
    if (clock == nullptr)
        clock = systemMillisecondClock();
}

EnvelopePlaybackComponent::~EnvelopePlaybackComponent()
{
    stopTimer();
}

void EnvelopePlaybackComponent::setStages (const EnvelopeStages& newStages)
{
    stages = newStages;
    requestRepaint();
}

void EnvelopePlaybackComponent::setOffset (float newOffset)
{
    newOffset = juce::jlimit (-1.0f, 1.0f, newOffset);

    // Compared with the stored offset, so small steps add up: from 0.5, 0.50006 is dropped but
    // 0.50012 is taken.
    if (std::abs (newOffset - offset) < 0.0001f)
        return;

    offset = newOffset;
    requestRepaint();
}

void EnvelopePlaybackComponent::setNegativePolarity (bool shouldBeNegative)
{
    if (negative == shouldBeNegative)
        return;

    negative = shouldBeNegative;
    requestRepaint();
}

void EnvelopePlaybackComponent::setLoopSettings (bool loopOn, int loopStart, int loopEnd, int loopCount, int loopType,
                                                 double returnTime, int returnCurve)
{
    const auto settings = EnvelopeLoopSettings::clamped (loopOn, loopStart, loopEnd, loopCount, loopType,
                                                         returnTime, returnCurve);

    // Compared after clamping, so out-of-range input that clamps to the current settings causes no
    // repaint.
    if (settings == loop)
        return;

    loop = settings;
    requestRepaint();
}

void EnvelopePlaybackComponent::setDisplayColour (juce::Colour colour)
{
    if (displayColour == colour)
        return;

    displayColour = colour;
    requestRepaint();
}

void EnvelopePlaybackComponent::setGate (bool on)
{
    if (gate.setGate (on, clock()))
    {
        startTimer (EnvelopeGate::timerMilliseconds);
        requestRepaint();
    }
}

void EnvelopePlaybackComponent::timerCallback()
{
    if (! gate.tick (clock(), releaseLength()))
        return;

    // The tick that reaches idle still repaints below, so the last frame shows the idle state.
    if (gate.state == EnvelopeGate::idle)
        stopTimer();

    requestRepaint();
}
