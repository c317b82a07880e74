#pragma once

#include <juce_core/juce_core.h>

/** The millisecond clock of the editor's time windows (echo windows, hand-over deadlines).

    It is monotonic and 64 bits wide, so no window breaks when a 32-bit millisecond counter
    wraps after 49.7 days. Safe to read from any thread. */
namespace MonotonicClock
{
/** Milliseconds since an arbitrary start. */
juce::int64 nowMilliseconds() noexcept;

/** Moves the clock forward for tests (time windows can then be crossed without waiting). */
void advanceForTesting (juce::int64 milliseconds) noexcept;

/** Stops (true) or restarts (false) the real part of the clock for tests, so only
    advanceForTesting moves it and a slow test machine cannot run a window out early. */
void freezeForTesting (bool frozen) noexcept;
} // namespace MonotonicClock
