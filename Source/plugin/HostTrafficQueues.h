#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** One host automation value on its way to the editor. */
struct HostParameterChange
{
    juce::String targetId;
    int32_t value = 0;
};

/** The plug-in's three hand-over queues between the host's threads and the message thread.

    The host's audio thread and its automation calls only ever try a queue's lock and give
    up when it is busy, so they never wait for the editor. The message thread takes the
    inbound queues whole with a try-lock too; only the editor's outgoing MIDI waits for its
    lock, which the audio thread holds just long enough to empty the queue. */
class HostTrafficQueues
{
public:
    HostTrafficQueues();

    /** Above this many queued entries, an inbound queue keeps only the newest ones. */
    static constexpr size_t inboundBound = 2048;
    static constexpr size_t inboundKept = 1024;

    /** Message thread: queues one message of the editor for the next audio block. */
    void queueOutgoingMidi (const juce::MidiMessage& message);

    /** Audio thread: adds every queued outgoing message, in order, at sample position 0 and
        empties the queue. False, with the messages kept for a later block, when the lock is
        busy. */
    bool emitOutgoingMidi (juce::MidiBuffer& buffer);

    /** Audio thread: appends every event of the block in order, each stamped with its
        sample position. False, with the events lost, when the lock is busy. */
    bool appendIncomingMidi (const juce::MidiBuffer& buffer);

    /** Any thread: appends one host automation value. False, with the value lost, when the
        lock is busy. */
    bool appendParameterChange (const juce::String& targetId, int value);

    /** Message thread: moves every queued inbound message out; false, taking nothing, when
        the lock is busy. */
    bool takeIncomingMidi (std::vector<juce::MidiMessage>& messages);

    /** Message thread: moves every queued automation value out; false, taking nothing, when
        the lock is busy. */
    bool takeParameterChanges (std::vector<HostParameterChange>& changes);

    /** The locks, in the order of the queues they guard. */
    juce::CriticalSection midiOutLock, midiInLock, parameterLock;

private:
    std::vector<juce::MidiMessage> hostMidiOutQueue;            // guarded by midiOutLock
    std::vector<juce::MidiMessage> hostMidiInQueue;             // guarded by midiInLock
    std::vector<HostParameterChange> hostParameterChangeQueue;  // guarded by parameterLock

    JUCE_DECLARE_NON_COPYABLE (HostTrafficQueues)
};
