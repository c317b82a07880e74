#include "plugin/HostTrafficQueues.h"

namespace
{
constexpr size_t outgoingCapacity = 512;
constexpr size_t inboundCapacity = 1024;

template <typename Entry>
void keepNewestPastBound (std::vector<Entry>& queue)
{
    if (queue.size() > HostTrafficQueues::inboundBound)
        queue.erase (queue.begin(), queue.end() - static_cast<std::ptrdiff_t> (HostTrafficQueues::inboundKept));
}

/** Takes the whole queue and leaves in its place an empty one of the same reserved
    capacity, so that the thread that appends never has to grow it after a hand-over. The
    new storage is allocated outside the lock, and only when there is something to take. */
template <typename Entry>
bool tryTakeAll (juce::CriticalSection& lock, std::vector<Entry>& queue, std::vector<Entry>& taken)
{
    taken.clear();

    {
        const juce::ScopedTryLock tryLock (lock);

        if (! tryLock.isLocked())
            return false;

        if (queue.empty())
            return true;
    }

    std::vector<Entry> fresh;
    fresh.reserve (inboundCapacity);

    {
        const juce::ScopedTryLock tryLock (lock);

        if (! tryLock.isLocked())
            return false;

        queue.swap (fresh);
    }

    taken = std::move (fresh);
    return true;
}
} // namespace

HostTrafficQueues::HostTrafficQueues()
{
    hostMidiOutQueue.reserve (outgoingCapacity);
    hostMidiInQueue.reserve (inboundCapacity);
    hostParameterChangeQueue.reserve (inboundCapacity);
}

void HostTrafficQueues::queueOutgoingMidi (const juce::MidiMessage& message)
{
    const juce::ScopedLock lock (midiOutLock);
    hostMidiOutQueue.push_back (message);
}

bool HostTrafficQueues::emitOutgoingMidi (juce::MidiBuffer& buffer)
{
    const juce::ScopedTryLock tryLock (midiOutLock);

    if (! tryLock.isLocked())
        return false;

    for (const auto& message : hostMidiOutQueue)
        buffer.addEvent (message, 0);

    hostMidiOutQueue.clear();
    return true;
}

bool HostTrafficQueues::appendIncomingMidi (const juce::MidiBuffer& buffer)
{
    const juce::ScopedTryLock tryLock (midiInLock);

    if (! tryLock.isLocked())
        return false;

    for (const auto metadata : buffer)
    {
        auto message = metadata.getMessage();
        message.setTimeStamp (static_cast<double> (metadata.samplePosition));
        hostMidiInQueue.push_back (std::move (message));
    }

    keepNewestPastBound (hostMidiInQueue);
    return true;
}

bool HostTrafficQueues::appendParameterChange (const juce::String& targetId, int value)
{
    const juce::ScopedTryLock tryLock (parameterLock);

    if (! tryLock.isLocked())
        return false;

    hostParameterChangeQueue.push_back ({ targetId, static_cast<int32_t> (value) });
    keepNewestPastBound (hostParameterChangeQueue);
    return true;
}

bool HostTrafficQueues::takeIncomingMidi (std::vector<juce::MidiMessage>& messages)
{
    return tryTakeAll (midiInLock, hostMidiInQueue, messages);
}

bool HostTrafficQueues::takeParameterChanges (std::vector<HostParameterChange>& changes)
{
    return tryTakeAll (parameterLock, hostParameterChangeQueue, changes);
}
