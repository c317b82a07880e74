// The echo guard of a Wedge transfer as a timeline: what counts as an echo at which moment
// after the guard was armed, extended or cleared. Window ends are inclusive.
#include <gtest/gtest.h>

#include "effects/EffectPresets.h"
#include "effects/EffectReadbackCache.h"

#include <atomic>
#include <thread>

namespace
{
// Each call passes its own time, so no clock is needed. The non-zero base means the windows must
// be counted from the moment of arming, not from 0.
constexpr juce::int64 armed = 10'000;

// The preset also sets 3606, which has no readback slot. That lets the timeline show that even the
// matching value 900 is no echo there.
EffectPreset presetWith3609 (int value)
{
    EffectPreset preset;
    preset.values = { { 3606, 900 }, { 3609, value }, { 3615, 2000 } };
    return preset;
}
} // namespace

TEST (EffectReadbackCache, SlotsCoverTheAlgorithmAndTheParameterScreensOnly)
{
    // Slot 0 is the algorithm. The parameter cells follow as nrpn - 3608, so 3609 gives 1 and 3638
    // gives 30; -1 means no slot.
    const std::pair<int, int> cases[] { { 3603, 0 }, { 3609, 1 }, { 3638, 30 }, { 3604, -1 }, { 3608, -1 }, { 3639, -1 }, { 0, -1 } };

    for (const auto& [nrpn, slot] : cases)
    {
        EXPECT_EQ (effectReadbackSlot (nrpn), slot) << nrpn;
        EXPECT_EQ (isEffectReadbackNrpn (nrpn), slot >= 0) << nrpn;
    }
}

TEST (EffectReadbackCache, Timeline)
{
    struct Step
    {
        const char* what;
        juce::int64 at;   // ms after arming
        int nrpn;
        int value;
        bool echo;
    };

    // Up to 1200 ms any value in a slot counts; after that, up to 5000 ms, the value must equal
    // the expected one. A slot the preset leaves out has no expected value, so 3633 fails at 3000
    // even with 0.
    const Step steps[] {
        { "any value early", 1000, 3615, 7, true },
        { "algorithm early", 0, 3603, 99, true },
        { "last any-value ms", 1200, 3630, 1, true },
        { "CONFIG cells never", 0, 3604, 0, false },
        { "CONFIG output never", 0, 3606, 900, false },
        { "CONFIG output never", 0, 3608, 0, false },
        { "beyond the grid never", 0, 3639, 0, false },
        { "after any-value window, other value", 1201, 3615, 7, false },
        { "equal value", 3000, 3609, 1234, true },
        { "unequal value", 3000, 3609, 1235, false },
        { "slot the preset does not set", 3000, 3633, 0, false },
        { "algorithm value", 5000, 3603, 3954, true },
        { "last equal-value ms", 5000, 3609, 1234, true },
        { "one ms later", 5001, 3609, 1234, false },
    };

    EffectReadbackCache cache;
    EXPECT_FALSE (cache.isExpectedEcho (3609, 1234, armed)) << "nothing before arming";

    cache.expect (presetWith3609 (1234), 3954, armed);

    for (const auto& step : steps)
        EXPECT_EQ (cache.isExpectedEcho (step.nrpn, step.value, armed + step.at), step.echo) << step.what << " at " << step.at;
}

TEST (EffectReadbackCache, ExtendMovesWindowsOnAndNeverShortens)
{
    EffectReadbackCache cache;
    cache.expect (presetWith3609 (1234), 0, armed);

    // Extended 4000 ms after arming: any value again until 5200, equal values until 9000.
    cache.extendWindows (armed + 4000);
    EXPECT_TRUE (cache.isExpectedEcho (3620, 5, armed + 5200));
    EXPECT_FALSE (cache.isExpectedEcho (3620, 5, armed + 5201));
    EXPECT_TRUE (cache.isExpectedEcho (3609, 1234, armed + 9000));
    EXPECT_FALSE (cache.isExpectedEcho (3609, 1234, armed + 9001));

    // An earlier "now" must not pull the deadlines back.
    cache.extendWindows (armed);
    // Had the deadlines been recomputed from the earlier time, they would be 1200 and 5000, and
    // both checks would fail.
    EXPECT_TRUE (cache.isExpectedEcho (3620, 5, armed + 5200));
    EXPECT_TRUE (cache.isExpectedEcho (3609, 1234, armed + 9000));

    // Extending an expired guard reopens it with the old expected values.
    cache.extendWindows (armed + 20'000);
    EXPECT_TRUE (cache.isExpectedEcho (3609, 1234, armed + 24'000));
    // The reopened any-value window ended at 21200, so at 24000 the value itself decides and 1 is
    // not 1234.
    EXPECT_FALSE (cache.isExpectedEcho (3609, 1, armed + 24'000));

    cache.clear();
    // 20001 lies inside both reopened windows, so these refusals come from clear() and not from
    // expiry.
    EXPECT_FALSE (cache.isExpectedEcho (3620, 5, armed + 20'001));
    EXPECT_FALSE (cache.isExpectedEcho (3609, 1234, armed + 20'001));
}

TEST (EffectReadbackCache, ArmingAndTestingFromTwoThreads)
{
    EffectReadbackCache cache;
    const auto preset = presetWith3609 (1234);
    std::atomic<bool> done { false };
    // The count depends on how the threads interleave, so it is not asserted.
    std::atomic<int> echoes { 0 };

    std::thread midi ([&]
    {
        while (! done.load())
            if (cache.isExpectedEcho (3609, 1234, armed + 100))
                echoes.fetch_add (1);
    });

    for (int i = 0; i < 2000; ++i)
    {
        cache.expect (preset, 0, armed);
        cache.extendWindows (armed + 50);
        cache.clear();
    }

    // The flag must be set before the join, or the reader would loop on and join() would not
    // return.
    done.store (true);
    midi.join();
    // The loop ends with clear(), so the guard is armed again to show that it still works.
    cache.expect (preset, 0, armed);
    EXPECT_TRUE (cache.isExpectedEcho (3609, 1234, armed + 100));
}
