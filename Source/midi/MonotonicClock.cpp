#include "midi/MonotonicClock.h"

#include <atomic>

namespace MonotonicClock
{
namespace
{
std::atomic<juce::int64> testOffset { 0 };
}

juce::int64 nowMilliseconds() noexcept
{
    // The high-resolution counter never wraps (unlike juce::Time::getMillisecondCounter).
    return static_cast<juce::int64> (juce::Time::getMillisecondCounterHiRes()) + testOffset.load();
}

void advanceForTesting (juce::int64 milliseconds) noexcept
{
    testOffset += milliseconds;
}
} // namespace MonotonicClock
