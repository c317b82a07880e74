#pragma once

#include <functional>

/** Runs a step on the message thread no sooner than the given number of milliseconds from now.

    juce::Timer::callAfterDelay alone may run a step up to a timer-thread cycle (100 ms) early,
    because a new timer is counted down by time that passed before it was started; a paced
    transfer must never go out faster than its delays, so an early call waits for the rest. */
void callAfterAtLeast (int milliseconds, std::function<void()> step);
