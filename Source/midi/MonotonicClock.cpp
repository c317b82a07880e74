#include "midi/MonotonicClock.h"

#include <atomic>

namespace MonotonicClock
{
namespace
{
std::atomic<juce::int64> testOffset { 0 };
std::atomic<bool> realTimeFrozen { false };
std::atomic<double> frozenRealTime { 0.0 };

double realMilliseconds() noexcept
{
    return realTimeFrozen.load() ? frozenRealTime.load() : juce::Time::getMillisecondCounterHiRes();
}
}

juce::int64 nowMilliseconds() noexcept
{
    // The high-resolution counter never wraps (unlike juce::Time::getMillisecondCounter).
    return static_cast<juce::int64> (realMilliseconds()) + testOffset.load();
}

void advanceForTesting (juce::int64 milliseconds) noexcept
{
    testOffset += milliseconds;
}

void freezeForTesting (bool frozen) noexcept
{
    if (frozen)
    {
        frozenRealTime = juce::Time::getMillisecondCounterHiRes();
        realTimeFrozen = true;
    }
    else
    {
        // Restarting skips the real time that passed meanwhile: the clock still never runs back.
        realTimeFrozen = false;
    }
}
} // namespace MonotonicClock
