#pragma once

#include "midi/MidiPortBackend.h"
#include "midi/OutgoingMidiQueue.h"

/** The A6's hardware output as a MIDI cable takes it: what the editor sends leaves in order
    and at once while the cable keeps up, and a burst beyond that (a macro sweep, a preset
    applied to many targets) waits and leaves at the cable's pace, each waiting NRPN carrying
    its newest value (see OutgoingMidiQueue). The owner calls pump again after the delay pump
    returns. Message thread only. */
class PacedMidiOutput
{
public:
    PacedMidiOutput();

    /** Queues one message behind everything sent before it. */
    void push (const juce::MidiMessage& message) { queue.push (message); }

    /** Sends on the port what the cable has taken since the last pump. Returns the
        milliseconds after which pump should run again, or -1 when nothing waits. */
    int pump (A6MidiOutputPort& port);

    /** Sends everything still waiting at once, for a port about to close (none: nothing). */
    void flush (A6MidiOutputPort* port);

    /** True when nothing waits for the cable. */
    bool isEmpty() const noexcept { return queue.isEmpty(); }

    /** Set by the owner while a later pump is scheduled. */
    bool pumpScheduled = false;

private:
    OutgoingMidiQueue queue;
    juce::int64 lastPumpMilliseconds;
};
