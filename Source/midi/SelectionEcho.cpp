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
    return isActive (record, now);
}

std::optional<SelectionEcho::Record> SelectionEcho::takeIfActive (juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    if (! isActive (record, now))
        return std::nullopt;

    const auto taken = record;
    record = {};
    return taken;
}

bool SelectionEcho::clearIfActiveWithOtherBank (int bank, juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    if (! isActive (record, now) || record.bank == bank)
        return false;

    record = {};
    return true;
}

bool SelectionEcho::clearIfExpired (juce::int64 now) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);

    if (! record.pending || isActive (record, now))
        return false;

    record = {};
    return true;
}

bool SelectionEcho::isActive (const Record& r, juce::int64 now) noexcept
{
    return r.pending && now < r.deadline;
}
