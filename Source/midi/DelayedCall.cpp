/*
 * Fixes the due time once and starts one-shot timers until the high-resolution clock has reached
 * it, so an early wake-up only leads to another wait.
 */
#include "midi/DelayedCall.h"

#include <juce_events/juce_events.h>

#include <cmath>

namespace
{
void runWhenDue (double due, std::function<void()> step)
{
    const auto remaining = due - juce::Time::getMillisecondCounterHiRes();

    if (remaining <= 0.0)
    {
        if (step != nullptr)
            step();

        return;
    }

    // Rounded up because a remaining 0.4 ms would otherwise be cut to a delay of 0.
    juce::Timer::callAfterDelay (static_cast<int> (std::ceil (remaining)), [due, step]
    {
        runWhenDue (due, step);
    });
}
} // namespace

void callAfterAtLeast (int milliseconds, std::function<void()> step)
{
    runWhenDue (juce::Time::getMillisecondCounterHiRes() + juce::jmax (0, milliseconds), std::move (step));
}
