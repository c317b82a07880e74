#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <mutex>

struct EffectPreset;

/** The guard slot of an effect NRPN: 0 for the algorithm select (3603), 1..30 for the grid
    parameters 3609..3638, -1 for anything else (the CONFIG cells are never guarded). */
int effectReadbackSlot (int nrpn) noexcept;
bool isEffectReadbackNrpn (int nrpn) noexcept;

/** Tells echoes of a Wedge preset transfer from real edits on the A6.

    The message thread arms it with the values it is about to send; the MIDI input thread asks,
    for each incoming effect NRPN, whether to drop it. For 1200 ms every value of a guarded
    NRPN counts as an echo (the A6 streams intermediate values while it loads), then for up to
    5000 ms only a value equal to the one sent. Both windows include their last millisecond.
    Times are milliseconds of one clock the caller chooses. Any thread. */
class EffectReadbackCache
{
public:
    static constexpr juce::int64 anyValueWindowMs = 1200;
    static constexpr juce::int64 equalValueWindowMs = 5000;

    EffectReadbackCache();

    void clear();
    /** Arms the guard for a preset whose algorithm goes out as algorithmValue. */
    void expect (const EffectPreset& preset, int algorithmValue, juce::int64 now);
    /** Moves both windows on to at least now plus their length; never shortens them. */
    void extendWindows (juce::int64 now);
    bool isExpectedEcho (int nrpn, int value, juce::int64 now) const;

private:
    mutable std::mutex mutex;
    std::array<int, 31> expected {};
    juce::int64 anyValueDeadline = 0;
    juce::int64 equalValueDeadline = 0;
};
