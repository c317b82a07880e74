#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <optional>

/** A selection the A6 reported, handed from the thread that received it to the timer: a
    mailbox of one entry that a newer write replaces.

    The entry lives in one atomic word, so the reader always takes a bank, program and flag
    that were written together, never the bank of one selection with the program of another. */
class QueuedHardwareSelection
{
public:
    struct Entry
    {
        int bank = -1;
        int program = -1;
        bool refreshEditor = false;
    };

    /** Replaces any entry not yet taken. A negative bank or program leaves the mailbox empty;
        larger values are kept up to 65535 (bank) and 2^31 - 1 (program). Any thread. */
    void write (int bank, int program, bool refreshEditor) noexcept;

    /** Takes the entry and leaves the mailbox empty; nothing when it was empty. Any thread. */
    std::optional<Entry> take() noexcept;

    /** Keeps the entry but no longer asks it to refresh the editor, in one step, so a newer
        entry written meanwhile is never replaced by the older one. Any thread. */
    void dropEditorRefresh() noexcept;

    /** Empties the mailbox. */
    void clear() noexcept;

    /** The entry without taking it (for reports and tests). */
    std::optional<Entry> peek() const noexcept;

private:
    static std::optional<Entry> decode (juce::uint64 word) noexcept;

    std::atomic<juce::uint64> word { 0 };
};
