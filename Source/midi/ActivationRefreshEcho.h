#pragma once

#include <juce_core/juce_core.h>

/** The two Program Changes of an activation refresh (a brief selection of a neighbouring
    program, then the return to the transferred one), which the A6 echoes and which must not
    move the editor.

    Armed on the message thread and tested on the thread that receives MIDI; every operation
    reads or changes the whole record under one lock. Times are MonotonicClock milliseconds. */
class ActivationRefreshEcho
{
public:
    struct Record
    {
        int bank = -1;
        int otherProgram = -1;
        int targetProgram = -1;
        juce::int64 deadline = 0;
    };

    /** What an incoming Program Change is to the record. */
    enum class Match
    {
        none,    ///< not an echo of the refresh
        other,   ///< the echo of the brief selection
        target   ///< the echo of the return; the record is cleared
    };

    void arm (int bank, int otherProgram, int targetProgram, juce::int64 deadline) noexcept;

    /** Bank, programs -1 and deadline 0. */
    void clear() noexcept;

    Record snapshot() const noexcept;

    /** Whether (bank, program) is one of the refresh's Program Changes. A record without a
        deadline matches nothing; one whose deadline has been reached is cleared and matches
        nothing; the target clears it. */
    Match test (int bank, int program, juce::int64 now) noexcept;

private:
    mutable juce::SpinLock lock;
    Record record;
};
