/*
 * Turns 32-bit draws into real numbers, integers, weighted choices and chances. The integer
 * helpers multiply the draw by a range in 64 bits and keep the upper half, which needs no second
 * draw. Since the number of draws decides every later value of a seed, adding, removing or
 * reordering a call changes the programs that existing seeds give.
 */
#include "generator/GeneratorDraws.h"

#include <algorithm>
#include <cmath>

juce::uint32 GeneratorDraws::nextBits() noexcept
{
    return static_cast<juce::uint32> (random.nextInt());
}

double GeneratorDraws::randomReal (double a, double b) noexcept
{
    return a + (b - a) * static_cast<double> (nextBits()) / 4294967296.0;
}

int GeneratorDraws::randomIntInclusive (int a, int b) noexcept
{
    // The 64-bit subtraction keeps a wide range from overflowing, and a reversed range gets a span
    // of 1, so the result is a.
    const auto span = static_cast<juce::uint64> (std::max (static_cast<juce::int64> (b) - a + 1, static_cast<juce::int64> (1)));
    // For 1 to 6 the span is 6; a draw of 2^31 gives 6 / 2 = 3, so the result is 4.
    return static_cast<int> (a + static_cast<juce::int64> ((static_cast<juce::uint64> (nextBits()) * span) >> 32));
}

int GeneratorDraws::weightedIndex (const std::vector<int>& weights) noexcept
{
    juce::int64 sum = 0;

    for (auto weight : weights)
        sum += std::max (weight, 0);

    if (sum <= 0 || weights.empty())
        return 0;

    // With weights 1 and 3 a draw of 2^31 gives 2: the first weight is not above 2, which leaves
    // 1, and the second is, so index 1 is chosen.
    auto remaining = static_cast<juce::int64> ((static_cast<juce::uint64> (nextBits()) * static_cast<juce::uint64> (sum)) >> 32);

    for (size_t i = 0; i < weights.size(); ++i)
    {
        const auto weight = static_cast<juce::int64> (std::max (weights[i], 0));

        // The strict comparison keeps an entry of weight 0 from being chosen.
        if (weight > remaining)
            return static_cast<int> (i);

        remaining -= weight;
    }

    return static_cast<int> (weights.size()) - 1;
}

bool GeneratorDraws::randomChance (int p) noexcept
{
    // Drawn before p is looked at, so a chance of 0 or 100 uses up the same draw as one between
    // them.
    const auto roll = static_cast<juce::int64> ((static_cast<juce::uint64> (nextBits()) * 100u) >> 32);
    return p >= 0 && roll < std::min (p, 100);
}

double GeneratorDraws::weightedChoice (const std::vector<std::pair<double, int>>& pairs) noexcept
{
    if (pairs.empty())
        return 0.0;

    juce::int64 sum = 0;

    for (const auto& pair : pairs)
        sum += std::max (pair.second, 0);

    if (sum <= 0)
        return pairs.front().first;

    auto remaining = static_cast<juce::int64> ((static_cast<juce::uint64> (nextBits()) * static_cast<juce::uint64> (sum)) >> 32);

    for (const auto& pair : pairs)
    {
        const auto weight = static_cast<juce::int64> (std::max (pair.second, 0));

        if (weight > remaining)
            return pair.first;

        remaining -= weight;
    }

    return pairs.front().first;
}

double GeneratorDraws::blendedRandomReal (double a, double b, double target, double w) noexcept
{
    return randomReal (a, b) * (1.0 - w) + target * w;
}

bool GeneratorDraws::chanceScaled (double p) noexcept
{
    // A p of 30 at an amount of 0.5 becomes a chance of 15 percent.
    return randomChance (static_cast<int> (std::round (p * e)));
}

double GeneratorDraws::rangeScaled (double a, double b, double c, double d) noexcept
{
    return randomReal (generatorLerp (a, c, e), generatorLerp (b, d, e));
}

double GeneratorDraws::towardScaled (double x, double a, double b) noexcept
{
    // At an amount of 0 the result is x, yet the draw is still taken.
    return x + (randomReal (a, b) - x) * e;
}

int roundLerp (double a, double b, double t) noexcept
{
    return static_cast<int> (std::round (generatorLerp (a, b, t)));
}

int roundLerpNonNegative (double a, double b, double t) noexcept
{
    return std::max (0, roundLerp (a, b, t));
}

double clampValue (double x, double lo, double hi) noexcept
{
    return x < lo ? lo : (x > hi ? hi : x);
}
