/*
 * Keeps one expected selection and its deadline under a spin lock. arm overwrites whatever was
 * pending, and the take and clear operations test and reset the record within one locked section,
 * so two threads cannot both consume the same echo.
 */
#include "midi/SelectionEcho.h"

void SelectionEcho::arm (int bank, int program, juce::int64 deadline) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    record = { true, bank, program, deadline };
}

void SelectionEcho::clear() noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    record = {};
}

SelectionEcho::Record SelectionEcho::snapshot() const noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    return record;
}

bool SelectionEcho::isActive (juce::int64 now) const noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    return record.isActiveAt (now);
}

std::optional<SelectionEcho::Record> SelectionEcho::takeIfActive (juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    // Asks the record, not isActive(), because juce::SpinLock is not re-entrant and is already
    // held here.
    if (! record.isActiveAt (now))
        return std::nullopt;

    const auto taken = record;
    record = {};
    return taken;
}

bool SelectionEcho::clearIfActiveWithOtherBank (int bank, juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    if (! record.isActiveAt (now) || record.bank == bank)
        return false;

    record = {};
    return true;
}

bool SelectionEcho::clearIfExpired (juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    // A record expires at the deadline itself: with deadline 8000, now 7999 keeps it and 8000
    // clears it.
    if (! record.pending || record.isActiveAt (now))
        return false;

    record = {};
    return true;
}
