/*
 * Holds a single record that arm overwrites, and every access takes the same spin lock, so test
 * cannot see a bank from one refresh with a deadline from another.
 */
#include "midi/ActivationRefreshEcho.h"

void ActivationRefreshEcho::arm (int bank, int otherProgram, int targetProgram, juce::int64 deadline) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    record = { bank, otherProgram, targetProgram, deadline };
}

void ActivationRefreshEcho::clear() noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    record = {};
}

ActivationRefreshEcho::Record ActivationRefreshEcho::snapshot() const noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    return record;
}

ActivationRefreshEcho::Match ActivationRefreshEcho::test (int bank, int program, juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    if (record.deadline <= 0)
        return Match::none;

    // The deadline itself is already too late: with deadline 1000, a test at 999 can match and one
    // at 1000 clears the record.
    if (now >= record.deadline)
    {
        record = {};
        return Match::none;
    }

    if (bank != record.bank)
        return Match::none;

    // Checked before otherProgram, so if both programs are equal the first echo counts as the
    // target and ends the wait.
    if (program == record.targetProgram)
    {
        record = {};
        return Match::target;
    }

    return program == record.otherProgram ? Match::other : Match::none;
}
