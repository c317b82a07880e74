#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace orvane::test
{
/** Delayed steps on a virtual clock, for MainComponent::runAfterDelay: a paced operation of
    minutes runs in a moment, and every step runs at exactly its due time.

    Time moves only in advance(). Each step that falls due runs at its due time, in order of
    due time and then of scheduling; steps it schedules run too when they fall due before the
    end. While a scheduler exists MonotonicClock moves with the virtual clock only, so the
    editor's echo windows see the same time however slow the machine. Message thread only. */
class VirtualDelayScheduler
{
public:
    VirtualDelayScheduler();
    ~VirtualDelayScheduler();
    VirtualDelayScheduler (const VirtualDelayScheduler&) = delete;
    VirtualDelayScheduler& operator= (const VirtualDelayScheduler&) = delete;

    /** The function to install as MainComponent::runAfterDelay. The scheduler must outlive
        the editor's use of it. */
    std::function<void (int, std::function<void()>)> hook();

    /** Virtual milliseconds since construction. */
    juce::int64 now() const noexcept { return current; }

    /** Moves the clock forward, running the steps that fall due meanwhile. */
    void advance (juce::int64 milliseconds);

    /** Steps not yet run. */
    size_t pendingCount() const noexcept { return steps.size(); }

    /** The delays asked for, in order of asking. */
    const std::vector<int>& requestedDelays() const noexcept { return delays; }

private:
    struct Step
    {
        juce::int64 due = 0;
        juce::int64 order = 0;
        std::function<void()> run;
    };

    juce::int64 current = 0;
    juce::int64 nextOrder = 0;
    std::vector<Step> steps;
    std::vector<int> delays;
};
} // namespace orvane::test
