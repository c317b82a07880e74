#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "midi/OutgoingMidiQueue.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

/** The plug-in's hand-overs between the host's threads and the message thread.

    The host's audio thread never waits for the editor. It only tries the MIDI locks and gives
    up when one is busy, and the message thread holds them for short, bounded work: the editor's
    outgoing MIDI waits for its lock, which the audio thread holds just long enough to let out
    one block's worth of cable bytes. Host automation needs no lock at all: a change marks its
    parameter, and the message thread reads the marked parameters' values, so a burst of any
    size costs nothing to queue and the last value of every parameter is always delivered. */
class HostTrafficQueues
{
public:
    /** parameterCount: the host parameters whose changes are marked, rows 0 to count - 1. */
    explicit HostTrafficQueues (size_t parameterCount);

    /** Above this many queued messages, the inbound MIDI queue keeps only the newest ones. */
    static constexpr size_t inboundBound = 2048;
    static constexpr size_t inboundKept = 1024;

    /** Blocks an unfinished NRPN of the editor may wait for the rest of its controllers. */
    static constexpr int partialNrpnPatienceBlocks = 8;

    /** Message thread: queues one message of the editor for the host's MIDI output. While an
        NRPN waits, a newer value of it takes its place (see OutgoingMidiQueue). */
    void queueOutgoingMidi (const juce::MidiMessage& message);

    /** Audio thread: adds to the block, at its start and in order, the waiting messages that
        the cable carries in the block's time (see OutgoingMidiQueue); the rest waits for later
        blocks. False, with every message kept and the block's time still counted, when the
        lock is busy. */
    bool emitOutgoingMidi (juce::MidiBuffer& buffer, int numSamples, double sampleRate);

    /** Audio thread: appends every event of the block in order, each stamped with its
        sample position. False, with the events lost, when the lock is busy. */
    bool appendIncomingMidi (const juce::MidiBuffer& buffer);

    /** Any thread: notes that the host changed the parameter of this row (an unknown row is
        ignored). Never waits, never allocates. */
    void markParameterChanged (int row) noexcept;

    /** Message thread: moves every queued inbound message out; false, taking nothing, when
        the lock is busy. */
    bool takeIncomingMidi (std::vector<juce::MidiMessage>& messages);

    /** Message thread: the rows whose change waits, each once, the row that has waited longest
        first: a row's place counts from its first change not yet taken, however often the host
        moves it again meanwhile, so a host that moves more rows than a tick takes still gets
        every row through, whatever order it sends them in. Rows go on waiting until each is
        taken with takeParameterChange, so a row that is not taken now is listed again by the
        next call, still ahead of rows changed later. */
    void listChangedParameters (std::vector<int>& rows);

    /** Message thread: the row's change is taken; its value is read after this, so a change
        marked meanwhile is either taken with it or waits for the next list, never lost. */
    void takeParameterChange (int row) noexcept;

    /** Any thread: true while a change of the row waits to be taken. */
    bool isParameterChangeWaiting (int row) const noexcept;

    /** Message thread: whether any row may have been marked since the last list; false costs
        one atomic read, so a host at rest costs nothing here. */
    bool mayHaveChangedParameters() const noexcept;

    /** The locks of the MIDI queues. */
    juce::CriticalSection midiOutLock, midiInLock;

private:
    OutgoingMidiQueue hostMidiOutQueue;                        // guarded by midiOutLock
    std::vector<juce::MidiMessage> hostMidiInQueue;            // guarded by midiInLock

    // Audio thread only: block time not yet counted because the lock was busy.
    double uncountedWireSeconds = 0.0;

    // Per row, the number of its first change not yet taken (from 1), or 0 when it has none
    // waiting.
    const size_t parameterCount;
    std::unique_ptr<std::atomic<uint64_t>[]> firstWaitingChange;
    std::atomic<uint64_t> changeCount { 0 };
    // Counted once a mark is stored, and the count the last take started from (message thread).
    std::atomic<uint64_t> marksStored { 0 };
    uint64_t marksTaken = 0;

    JUCE_DECLARE_NON_COPYABLE (HostTrafficQueues)
};
