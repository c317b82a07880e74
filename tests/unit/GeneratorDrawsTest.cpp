/*
 * Checks the generator's random helpers bit for bit against a source written out by hand, and
 * counts how many draws each helper takes. Both matter for repeatable results: all helpers pull
 * from one juce::Random, so a helper that took one draw more or less would change every value
 * drawn after it. The factor e given to GeneratorDraws moves the scaled helpers from their
 * cautious end at 0 to their full range at 1.
 */
#include "generator/GeneratorDraws.h"

#include <gtest/gtest.h>

namespace
{
/** The generator's source written out by hand: state = (state x 0x5DEECE66D + 11) mod 2^48,
    one draw is state >> 16. */
struct ReferenceSource
{
    explicit ReferenceSource (juce::int64 seed) : state (static_cast<juce::uint64> (seed) & mask) {}

    juce::uint64 next()
    {
        // The product can exceed 64 bits, but unsigned arithmetic wraps modulo 2^64, which keeps
        // the low 48 bits exact. A signed type would overflow here.
        state = (state * 0x5DEECE66Dull + 11ull) & mask;
        return (state >> 16) & 0xffffffffull;
    }

    static constexpr juce::uint64 mask = (1ull << 48) - 1;
    juce::uint64 state;
};

/** How many draws lie between a source's seed and its state now. */
int drawsTaken (juce::int64 seed, const juce::Random& random)
{
    juce::Random reference (seed);

    for (int count = 0; count < 1000; ++count)
    {
        // The states are compared before the step, so an untouched source counts as 0 draws. More
        // than 999 draws, or a state off this seed's path, ends in -1.
        if (reference.getSeed() == random.getSeed())
            return count;

        reference.nextInt();
    }

    return -1;
}

constexpr juce::int64 seeds[] { 1, 42, 1700000000000, 1765432109876 };
} // namespace

TEST (GeneratorDraws, HelpersComputeFromTheDrawnBits)
{
    for (auto seed : seeds)
    {
        SCOPED_TRACE (seed);
        ReferenceSource reference (seed);
        juce::Random random (seed);
        GeneratorDraws draws (random, 0.5);

        // Each round takes eight draws from both sources in the same order. An expectation added
        // or moved must keep the two in step, or all later ones fail.
        for (int i = 0; i < 20; ++i)
        {
            auto u = static_cast<double> (reference.next());
            EXPECT_DOUBLE_EQ (draws.randomReal (-3.0, 5.0), -3.0 + 8.0 * u / 4294967296.0);

            auto bits = reference.next();
            // The span holds 9 integers, so bits x 9 / 2^32 gives 0 to 8. With bits = 2^31 that is
            // 4, and the result is -4 + 4 = 0.
            EXPECT_EQ (draws.randomIntInclusive (-4, 4), -4 + static_cast<int> ((bits * 9u) >> 32));

            bits = reference.next();
            EXPECT_EQ (draws.randomChance (37), static_cast<int> ((bits * 100u) >> 32) < 37);

            u = static_cast<double> (reference.next());
            // A draw at the middle gives 15 from the range 10 to 20, and blending a quarter of 50
            // into it gives 15 x 0.75 + 12.5 = 23.75.
            EXPECT_DOUBLE_EQ (draws.blendedRandomReal (10, 20, 50, 0.25), (10 + 10 * u / 4294967296.0) * 0.75 + 50 * 0.25);

            // e = 0.5: the range halfway between [2, 6) and [10, 30).
            u = static_cast<double> (reference.next());
            EXPECT_DOUBLE_EQ (draws.rangeScaled (2, 6, 10, 30), 6 + (18 - 6) * u / 4294967296.0);

            u = static_cast<double> (reference.next());
            EXPECT_DOUBLE_EQ (draws.towardScaled (40, 0, 100), 40 + (100 * u / 4294967296.0 - 40) * 0.5);

            bits = reference.next();
            const auto r = static_cast<int> ((bits * 10u) >> 32);
            // Negative weights count as 0, so the total is 10: r from 0 to 2 picks index 0, and r
            // from 3 to 9 passes the two empty entries and picks index 3.
            EXPECT_EQ (draws.weightedIndex ({ 3, -5, 0, 7 }), r < 3 ? 0 : 3);

            bits = reference.next();
            const auto s = static_cast<int> ((bits * 6u) >> 32);
            EXPECT_EQ (draws.weightedChoice ({ { 10.0, 1 }, { 20.0, 2 }, { 30.0, 3 } }), s < 1 ? 10.0 : (s < 3 ? 20.0 : 30.0));
        }
    }
}

TEST (GeneratorDraws, EachHelperTakesItsDraws)
{
    struct Case
    {
        const char* name;
        double e;
        std::function<void (GeneratorDraws&)> call;
        int draws;
    };

    const Case cases[] {
        { "weights summing to 0 take no draw", 1.0, [] (GeneratorDraws& d) { EXPECT_EQ (d.weightedIndex ({ 0, -3 }), 0); }, 0 },
        { "choice without weight gives the first value", 1.0,
          [] (GeneratorDraws& d) { EXPECT_EQ (d.weightedChoice ({ { 7.0, 0 }, { 9.0, -1 } }), 7.0); }, 0 },
        { "a negative chance draws and fails", 1.0, [] (GeneratorDraws& d) { EXPECT_FALSE (d.randomChance (-1)); }, 1 },
        { "a chance of 100 always hits", 1.0, [] (GeneratorDraws& d) { EXPECT_TRUE (d.randomChance (100)); }, 1 },
        { "a scaled chance that rounds to 0 never hits but draws", 0.002,
          [] (GeneratorDraws& d) { EXPECT_FALSE (d.chanceScaled (100)); }, 1 },
        { "a scaled chance at e = 1 is the plain chance", 1.0, [] (GeneratorDraws& d) { EXPECT_TRUE (d.chanceScaled (100)); }, 1 },
        { "an empty integer span gives its start", 1.0, [] (GeneratorDraws& d) { EXPECT_EQ (d.randomIntInclusive (3, 0), 3); }, 1 },
        { "at e = 0 a widened range is its safe range", 0.0,
          [] (GeneratorDraws& d) { const auto x = d.rangeScaled (2, 3, 50, 90); EXPECT_GE (x, 2.0); EXPECT_LT (x, 3.0); }, 1 },
        { "at e = 0 toward leaves the value", 0.0, [] (GeneratorDraws& d) { EXPECT_EQ (d.towardScaled (12.5, 0, 100), 12.5); }, 1 },
    };

    for (const auto& testCase : cases)
    {
        for (auto seed : seeds)
        {
            SCOPED_TRACE (juce::String (testCase.name) + " seed " + juce::String (seed));
            // A fresh source for each case and seed keeps the count free of draws made by other
            // cases.
            juce::Random random (seed);
            GeneratorDraws draws (random, testCase.e);
            testCase.call (draws);
            EXPECT_EQ (drawsTaken (seed, random), testCase.draws);
        }
    }
}

TEST (GeneratorDraws, LerpRoundingAndClamp)
{
    EXPECT_EQ (roundLerp (0, 24, 0.5), 12);
    EXPECT_EQ (roundLerp (30, 18, 1.0), 18);
    EXPECT_EQ (roundLerpNonNegative (-10, 4, 0.25), 0);
    // 10 + 26 x 0.002 is 10.052, which rounds back to 10. In the line before, -10 + 14 x 0.25 is
    // -6.5, which is raised to 0.
    EXPECT_EQ (roundLerpNonNegative (10, 36, 0.002), 10);
    EXPECT_EQ (clampValue (-1, 0, 5), 0);
    EXPECT_EQ (clampValue (6, 0, 5), 5);
    EXPECT_EQ (clampValue (2.5, 0, 5), 2.5);
}
