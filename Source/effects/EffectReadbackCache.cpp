/*
 * Keeps the last values sent for the guarded NRPNs, one slot each, together with two deadlines.
 * expect() fills both, extendWindows() moves the deadlines on, and isExpectedEcho() compares an
 * incoming value with them. One mutex covers the slots and deadlines, so a reader cannot see a
 * half-armed guard.
 */
#include "effects/EffectReadbackCache.h"

#include "effects/EffectPresets.h"

#include <algorithm>

namespace
{
constexpr int algorithmNrpn = 3603;
constexpr int firstGuardedNrpn = 3609;
constexpr int lastGuardedNrpn = 3638;
} // namespace

int effectReadbackSlot (int nrpn) noexcept
{
    if (nrpn == algorithmNrpn)
        return 0;

    // The parameters start at slot 1 because slot 0 holds the algorithm: 3609 gives 1 and 3638
    // gives 30.
    if (nrpn >= firstGuardedNrpn && nrpn <= lastGuardedNrpn)
        return nrpn - (firstGuardedNrpn - 1);

    return -1;
}

bool isEffectReadbackNrpn (int nrpn) noexcept
{
    return effectReadbackSlot (nrpn) >= 0;
}

EffectReadbackCache::EffectReadbackCache()
{
    expected.fill (-1);
}

void EffectReadbackCache::clear()
{
    const std::lock_guard<std::mutex> lock (mutex);
    expected.fill (-1);
    anyValueDeadline = 0;
    equalValueDeadline = 0;
}

void EffectReadbackCache::expect (const EffectPreset& preset, int algorithmValue, juce::int64 now)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // A slot the preset does not set stays at -1, so values left from an earlier preset cannot
    // match.
    expected.fill (-1);
    expected[0] = algorithmValue;

    for (const auto& pair : preset.values)
        if (const auto slot = effectReadbackSlot (pair.nrpn); slot >= 0)
            expected[static_cast<size_t> (slot)] = pair.value;

    anyValueDeadline = now + anyValueWindowMs;
    equalValueDeadline = now + equalValueWindowMs;
}

void EffectReadbackCache::extendWindows (juce::int64 now)
{
    const std::lock_guard<std::mutex> lock (mutex);
    anyValueDeadline = std::max (anyValueDeadline, now + anyValueWindowMs);
    equalValueDeadline = std::max (equalValueDeadline, now + equalValueWindowMs);
}

bool EffectReadbackCache::isExpectedEcho (int nrpn, int value, juce::int64 now) const
{
    // Everything that is not a guarded effect NRPN passes without touching the lock.
    const auto slot = effectReadbackSlot (nrpn);

    if (slot < 0)
        return false;

    const std::lock_guard<std::mutex> lock (mutex);

    // A deadline of 0 means not armed, whatever the clock reads.
    if (anyValueDeadline > 0 && now <= anyValueDeadline)
        return true;

    return equalValueDeadline > 0 && now <= equalValueDeadline && value == expected[static_cast<size_t> (slot)];
}
