#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

/** The draw helpers of the program generator. Every helper that draws takes exactly one
    32-bit value from the generation's juce::Random (its nextInt, read as unsigned), so a seed
    fixes every value of a generation. The widening helpers move a safe range toward an
    experimental one by the experimental amount e (0..1). */
class GeneratorDraws
{
public:
    GeneratorDraws (juce::Random& source, double experimentalAmount) noexcept
        : random (source), e (experimentalAmount) {}

    /** One draw as an unsigned 32-bit number. */
    juce::uint32 nextBits() noexcept;

    /** a + (b - a) x u / 2^32, in [a, b). */
    double randomReal (double a, double b) noexcept;
    /** a + ((u x max (b - a + 1, 1)) >> 32), in [a, b]. */
    int randomIntInclusive (int a, int b) noexcept;
    /** The index chosen by positive weights (negative ones count 0); 0 without a draw when the
        weights sum to 0 or less. */
    int weightedIndex (const std::vector<int>& weights) noexcept;
    /** Always draws; true when p >= 0 and (u x 100) >> 32 < min (p, 100). */
    bool randomChance (int p) noexcept;
    /** The value of the pair that weightedIndex would choose; the first value, without a draw,
        when the weights sum to 0 or less. */
    double weightedChoice (const std::vector<std::pair<double, int>>& pairs) noexcept;
    /** randomReal (a, b) x (1 - w) + target x w. */
    double blendedRandomReal (double a, double b, double target, double w) noexcept;
    /** randomChance (round (p x e)). */
    bool chanceScaled (double p) noexcept;
    /** randomReal over [a, b) moved toward [c, d) by e. */
    double rangeScaled (double a, double b, double c, double d) noexcept;
    /** x + (randomReal (a, b) - x) x e. */
    double towardScaled (double x, double a, double b) noexcept;

    double experimentalAmount() const noexcept { return e; }

private:
    juce::Random& random;
    double e;
};

inline double generatorLerp (double a, double b, double t) noexcept { return a + (b - a) * t; }
int roundLerp (double a, double b, double t) noexcept;
int roundLerpNonNegative (double a, double b, double t) noexcept;
double clampValue (double x, double lo, double hi) noexcept;
