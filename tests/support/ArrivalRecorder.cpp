/*
 * Stamps and stores each message under a mutex, then hands it to the simulated A6 if there is one.
 */
#include "support/ArrivalRecorder.h"

namespace orvane::test
{
ArrivalRecorder::ArrivalRecorder (std::function<juce::int64()> clockToUse, SimulatedA6* a6ToUse)
    : clock (std::move (clockToUse)), a6 (a6ToUse)
{
}

std::function<void (const juce::MidiMessage&)> ArrivalRecorder::callback()
{
    // The callback holds a plain pointer to this recorder, which must outlive it.
    return [this] (const juce::MidiMessage& message) { add (message); };
}

void ArrivalRecorder::add (const juce::MidiMessage& message)
{
    {
        // Reading the clock under the lock keeps times in stored order.
        const std::lock_guard<std::mutex> lock (mutex);
        recorded.push_back ({ clock(), message });
    }

    // Passed on outside the lock, so a reply that leads back here cannot deadlock.
    if (a6 != nullptr)
        a6->receive (message);
}

std::vector<ArrivalRecorder::Arrival> ArrivalRecorder::arrivals() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return recorded;
}

std::vector<ArrivalRecorder::Arrival> ArrivalRecorder::take()
{
    const std::lock_guard<std::mutex> lock (mutex);
    auto result = std::move (recorded);
    recorded.clear();
    return result;
}

size_t ArrivalRecorder::size() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return recorded.size();
}
} // namespace orvane::test
