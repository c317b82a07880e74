/*
 * Keeps delayed steps in a queue and runs them from advance(), which moves the frozen
 * MonotonicClock by the same amounts as its own counter.
 */
#include "support/VirtualDelayScheduler.h"

#include "midi/MonotonicClock.h"

#include <algorithm>

namespace orvane::test
{
VirtualDelayScheduler::VirtualDelayScheduler()
{
    MonotonicClock::freezeForTesting (true);
}

VirtualDelayScheduler::~VirtualDelayScheduler()
{
    MonotonicClock::freezeForTesting (false);
}

std::function<void (int, std::function<void()>)> VirtualDelayScheduler::hook()
{
    return [this] (int milliseconds, std::function<void()> step)
    {
        delays.push_back (milliseconds);
        // A negative delay falls due at once, though delays keeps the number as asked.
        steps.push_back ({ current + juce::jmax (0, milliseconds), nextOrder++, std::move (step) });
    };
}

void VirtualDelayScheduler::advance (juce::int64 milliseconds)
{
    const auto end = current + juce::jmax<juce::int64> (0, milliseconds);

    for (;;)
    {
        const auto next = std::min_element (steps.begin(), steps.end(), [] (const Step& a, const Step& b)
        {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });

        if (next == steps.end() || next->due > end)
            break;

        // The step is moved out and erased before it runs, because it may call the hook, and that
        // push_back can invalidate next. With steps due at 10 and 30, advance (20) from 0 runs the
        // first at 10 and stops at 20.
        const auto step = std::move (next->run);
        MonotonicClock::advanceForTesting (next->due - current);
        current = next->due;
        steps.erase (next);

        if (step != nullptr)
            step();
    }

    MonotonicClock::advanceForTesting (end - current);
    current = end;
}
} // namespace orvane::test
