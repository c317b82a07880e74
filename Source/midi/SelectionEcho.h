#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The editor's own selection, expected back from the A6 until a deadline: the A6 answers a
    selection with a Program Change of its own, which must not move the editor again.

    Armed on the message thread and tested and consumed on the thread that receives MIDI.
    Every operation reads or changes the whole record under one lock, so a test never sees
    the bank of one selection with the deadline of another. Times are MonotonicClock
    milliseconds. */
class SelectionEcho
{
public:
    struct Record
    {
        bool pending = false;
        int bank = -1;
        int program = -1;
        juce::int64 deadline = 0;

        /** Pending and now below the deadline. */
        bool isActiveAt (juce::int64 now) const noexcept { return pending && now < deadline; }
    };

    /** Expects (bank, program) back until the deadline. */
    void arm (int bank, int program, juce::int64 deadline) noexcept;

    /** Pending false, bank and program -1, deadline 0. */
    void clear() noexcept;

    Record snapshot() const noexcept;

    /** Pending and now below the deadline. */
    bool isActive (juce::int64 now) const noexcept;

    /** When the window is active, clears the record and returns what it held. */
    std::optional<Record> takeIfActive (juce::int64 now) noexcept;

    /** When the window is active and its bank differs from bank, clears the record; true
        when it did. */
    bool clearIfActiveWithOtherBank (int bank, juce::int64 now) noexcept;

    /** Clears a pending record whose window has passed; true when it did. */
    bool clearIfExpired (juce::int64 now) noexcept;

private:
    mutable juce::SpinLock lock;
    Record record;
};
