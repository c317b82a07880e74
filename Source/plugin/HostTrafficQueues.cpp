#include "plugin/HostTrafficQueues.h"

#include "device/NrpnMessages.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr size_t inboundCapacity = 1024;
} // namespace

HostTrafficQueues::HostTrafficQueues (size_t parameterCountToUse)
    : hostMidiOutQueue (partialNrpnPatienceBlocks, { NrpnMessages::digitalEffectAlgorithmNrpn }),
      parameterCount (parameterCountToUse),
      firstWaitingChange (new std::atomic<uint64_t>[parameterCountToUse])
{
    hostMidiInQueue.reserve (inboundCapacity);

    for (size_t row = 0; row < parameterCount; ++row)
        firstWaitingChange[row].store (0);
}

//==============================================================================================
void HostTrafficQueues::queueOutgoingMidi (const juce::MidiMessage& message)
{
    const juce::ScopedLock lock (midiOutLock);
    hostMidiOutQueue.push (message);
}

bool HostTrafficQueues::emitOutgoingMidi (juce::MidiBuffer& buffer, int numSamples, double sampleRate)
{
    if (numSamples > 0 && sampleRate > 0.0)
        uncountedWireSeconds += numSamples / sampleRate;

    const juce::ScopedTryLock tryLock (midiOutLock);

    if (! tryLock.isLocked())
        return false;

    hostMidiOutQueue.addWireTime (std::exchange (uncountedWireSeconds, 0.0));

    // At most a block's cable bytes plus a small allowance leave, so the few events added
    // here are all the buffer holds.
    hostMidiOutQueue.emit ([&buffer] (const juce::MidiMessage& message) { buffer.addEvent (message, 0); });
    return true;
}

//==============================================================================================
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

    if (hostMidiInQueue.size() > inboundBound)
        hostMidiInQueue.erase (hostMidiInQueue.begin(), hostMidiInQueue.end() - static_cast<std::ptrdiff_t> (inboundKept));

    return true;
}

bool HostTrafficQueues::takeIncomingMidi (std::vector<juce::MidiMessage>& messages)
{
    messages.clear();

    {
        const juce::ScopedTryLock tryLock (midiInLock);

        if (! tryLock.isLocked())
            return false;

        if (hostMidiInQueue.empty())
            return true;
    }

    // The audio thread appends into the reserved capacity of a fresh queue, allocated here
    // outside the lock.
    std::vector<juce::MidiMessage> fresh;
    fresh.reserve (inboundCapacity);

    const juce::ScopedTryLock tryLock (midiInLock);

    if (! tryLock.isLocked())
        return false;

    hostMidiInQueue.swap (fresh);
    messages = std::move (fresh);
    return true;
}

//==============================================================================================
void HostTrafficQueues::markParameterChanged (int row) noexcept
{
    if (row < 0 || static_cast<size_t> (row) >= parameterCount)
        return;

    // The parameter holds its new value before its listeners hear of it, so whoever takes
    // this mark reads that value or a newer one. A row already waiting keeps its place.
    auto& waiting = firstWaitingChange[static_cast<size_t> (row)];

    if (waiting.load() == 0)
    {
        auto none = uint64_t { 0 };
        waiting.compare_exchange_strong (none, changeCount.fetch_add (1) + 1);
    }

    marksStored.fetch_add (1);
}

bool HostTrafficQueues::mayHaveChangedParameters() const noexcept
{
    return marksStored.load() != marksTaken;
}

void HostTrafficQueues::listChangedParameters (std::vector<int>& rows)
{
    rows.clear();

    // A mark is counted only once it is stored: one counted after this read is listed now or
    // by a later call, which sees the count move.
    marksTaken = marksStored.load();
    std::vector<std::pair<uint64_t, int>> changed;

    for (size_t row = 0; row < parameterCount; ++row)
        if (const auto change = firstWaitingChange[row].load(); change != 0)
            changed.emplace_back (change, static_cast<int> (row));

    std::sort (changed.begin(), changed.end());

    for (const auto& entry : changed)
        rows.push_back (entry.second);
}

void HostTrafficQueues::takeParameterChange (int row) noexcept
{
    if (row >= 0 && static_cast<size_t> (row) < parameterCount)
        firstWaitingChange[static_cast<size_t> (row)].store (0);
}

bool HostTrafficQueues::isParameterChangeWaiting (int row) const noexcept
{
    return row >= 0 && static_cast<size_t> (row) < parameterCount && firstWaitingChange[static_cast<size_t> (row)].load() != 0;
}
