#include "parameters/ModulationRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int rawTop = 4095;

bool startsWith (const char* text, const char* prefix) noexcept
{
    return std::strncmp (text, prefix, std::strlen (prefix)) == 0;
}

bool equals (const char* a, const char* b) noexcept
{
    return std::strcmp (a, b) == 0;
}

constexpr std::array<int, modSourceCategoryCount> categorySizes { 6, 9, 3, 3, 3, 2, 5, 2, 7, 8, 10, 21 };

/** Raw value of position p (0..78) of a 79-step numbering. */
constexpr int stepRaw (int position) noexcept
{
    return (std::min (position, modSourceTotalCount - 1) * rawTop + 78) / modSourceTotalCount;
}

struct RouteAlias
{
    const char* alias;
    const char* name;
};

constexpr RouteAlias routeAliases[] {
    { "NOISE/EXT LEVEL MOD", "NOISE/EXTERNAL LEVEL MOD" },
    { "PRE-FILTER SOURCE MOD", "FILTER 1 MIX LEVEL MOD" }
};

struct MixRoute
{
    const char* parameterId;
    const char* route;
};

constexpr MixRoute mixRoutes[] {
    { "prefilter.osc1", "OSC 1 LEVEL MOD" },
    { "prefilter.osc2", "OSC 2 LEVEL MOD" },
    { "prefilter.ringmod", "RING MOD LEVEL MOD" },
    { "prefilter.subosc1", "SUB OSC 1 LEVEL MOD" },
    { "prefilter.subosc2", "SUB OSC 2 LEVEL MOD" },
    { "prefilter.noiseext", "NOISE/EXTERNAL LEVEL MOD" },
    { "postfilter.osc1", "FILTER 1 HIGH PASS MOD" },
    { "postfilter.osc2", "FILTER 1 BAND PASS MOD" },
    { "postfilter.ringmod", "PRE FILTER MOD" },
    { "postfilter.subosc1", "FILTER 1 LOW PASS MOD" },
    { "postfilter.subosc2", "FILTER 2 LOW PASS MOD" },
    { "postfilter.noiseext", "FILTER 1 MIX LEVEL MOD" }
};
} // namespace

// Fields per row: name, enable NRPN, enable on value, enable off value, source NRPN,
// destination NRPN, level NRPN, offset NRPN.
constexpr std::array<ModRouteNrpns, modRouteCount> modRouteTable { {
    /*  0 */ { "OSC1 MOD1", 1958, 1, 0, 1968, 1973, 1983, 1978 },
    /*  1 */ { "OSC1 MOD2", 1959, 1, 0, 1969, 1974, 1984, 1979 },
    /*  2 */ { "OSC1 MOD3", 1960, 1, 0, 1970, 1975, 1985, 1980 },
    /*  3 */ { "OSC1 PWM", 1957, 1, 0, 1967, 1972, 1982, 1977 },
    /*  4 */ { "OSC1 OSC2FM", 1956, 1, 0, 1966, 1971, 1981, 1976 },
    /*  5 */ { "OSC2 MOD1", 2074, 1, 0, 2082, 2086, 2094, 2090 },
    /*  6 */ { "OSC2 MOD2", 2075, 1, 0, 2083, 2087, 2095, 2091 },
    /*  7 */ { "OSC2 MOD3", 2076, 1, 0, 2084, 2088, 2096, 2092 },
    /*  8 */ { "OSC2 PWM", 2073, 1, 0, 2081, 2085, 2093, 2089 },
    /*  9 */ { "LFO 1 MOD", 1033, 1, 0, 1036, 1037, 1039, 1038 },
    /* 10 */ { "LFO 2 MOD", 1161, 1, 0, 1164, 1165, 1167, 1166 },
    /* 11 */ { "LFO 3 MOD", 1289, 1, 0, 1292, 1293, 1295, 1294 },
    /* 12 */ { "S&H MOD", 1421, 1, 0, 1424, -1, 1426, 1425 },
    /* 13 */ { "OSC 1 LEVEL MOD", 2197, 1, 0, 2203, -1, 2209, 2215 },
    /* 14 */ { "OSC 2 LEVEL MOD", 2198, 1, 0, 2204, -1, 2210, 2216 },
    /* 15 */ { "RING MOD LEVEL MOD", 2201, 1, 0, 2207, -1, 2213, 2219 },
    /* 16 */ { "SUB OSC 1 LEVEL MOD", 2199, 1, 0, 2205, -1, 2211, 2217 },
    /* 17 */ { "SUB OSC 2 LEVEL MOD", 2200, 1, 0, 2206, -1, 2212, 2218 },
    /* 18 */ { "NOISE/EXTERNAL LEVEL MOD", 2202, 1, 0, 2208, -1, 2214, 2220 },
    /* 19 */ { "FILTER 1 MOD 1", 2319, 1, 0, 2322, 2325, 2331, 2328 },
    /* 20 */ { "FILTER 1 MOD 2", 2318, 1, 0, 2323, 2326, 2332, 2329 },
    /* 21 */ { "FILTER 1 MOD 3", 2317, 1, 0, 2324, 2327, 2333, 2330 },
    /* 22 */ { "FILTER 2 MOD 1", 2447, 1, 0, 2450, 2453, 2459, 2456 },
    /* 23 */ { "FILTER 2 MOD 2", 2446, 1, 0, 2451, 2454, 2460, 2457 },
    /* 24 */ { "FILTER 2 MOD 3", 2445, 1, 0, 2452, 2455, 2461, 2458 },
    /* 25 */ { "FILTER 1 HIGH PASS MOD", 2580, 1, 0, 2586, -1, 2592, 2598 },
    /* 26 */ { "FILTER 1 BAND PASS MOD", 2581, 1, 0, 2587, -1, 2593, 2599 },
    /* 27 */ { "PRE FILTER MOD", 2582, 1, 0, 2588, -1, 2594, 2600 },
    /* 28 */ { "FILTER 1 LOW PASS MOD", 2579, 1, 0, 2585, -1, 2591, 2597 },
    /* 29 */ { "FILTER 2 LOW PASS MOD", 2583, 1, 0, 2589, -1, 2595, 2601 },
    /* 30 */ { "FILTER 1 MIX LEVEL MOD", 2584, 1, 0, 2590, -1, 2596, 2602 },
    /* 31 */ { "ENV 1 MOD 1", 2707, 1, 0, 2740, 2743, 2749, 2746 },
    /* 32 */ { "ENV 1 MOD 2", 2708, 1, 0, 2741, 2744, 2750, 2747 },
    /* 33 */ { "ENV 1 MOD 3", 2709, 1, 0, 2742, 2745, 2751, 2748 },
    /* 34 */ { "ENV 2 MOD 1", 2835, 1, 0, 2868, 2871, 2877, 2874 },
    /* 35 */ { "ENV 2 MOD 2", 2836, 1, 0, 2869, 2872, 2878, 2875 },
    /* 36 */ { "ENV 2 MOD 3", 2837, 1, 0, 2870, 2873, 2879, 2876 },
    /* 37 */ { "ENV 3 MOD 1", 2963, 1, 0, 2996, 2999, 3005, 3002 },
    /* 38 */ { "ENV 3 MOD 2", 2964, 1, 0, 2997, 3000, 3006, 3003 },
    /* 39 */ { "ENV 3 MOD 3", 2965, 1, 0, 2998, 3001, 3007, 3004 },
    /* 40 */ { "VOICE MIX MOD", 3076, 1, 0, 3080, 3081, 3083, 3082 },
    /* 41 */ { "ANALOG DISTORTION MOD", 3330, 1, 0, 3338, -1, 3340, 3339 },
    /* 42 */ { "DIGITAL EFFECTS MOD", 3585, 1, 0, 3594, 3596, 3600, 3598 },
    /* 43 */ { "CLOCK MOD", 648, 1, 0, 649, -1, 651, 650 },
    /* 44 */ { "ARP MOD", 917, 1, 0, 918, -1, 920, 919 },
    // One NRPN carries both the enable (values 0 and 1) and the source (larger values).
    /* 45 */ { "PORTAMENTO MOD", 3977, 1, 0, 3977, -1, 3973, 3972 },
    /* 46 */ { "SEQUENCER MOD", 824, 1, 0, 825, -1, 827, 826 }
} };

// The A6's own source order: position p (0..78) starts at raw (p * 4095 + 78) / 79.
constexpr std::array<ModSourceStep, modSourceTotalCount> modSourceSteps { {
    { 0, 1, 1 }, { 52, 1, 2 }, { 104, 1, 3 }, { 156, 1, 4 }, { 208, 1, 5 }, { 260, 1, 6 },
    { 312, 2, 1 }, { 363, 2, 2 }, { 415, 2, 3 }, { 467, 2, 4 }, { 519, 2, 5 }, { 571, 3, 1 },
    { 623, 3, 2 }, { 674, 3, 3 }, { 726, 5, 1 }, { 778, 4, 1 }, { 830, 4, 2 }, { 882, 4, 3 },
    { 934, 6, 1 }, { 985, 6, 2 }, { 1037, 7, 1 }, { 1089, 7, 2 }, { 1141, 7, 3 }, { 1193, 7, 4 },
    { 1245, 7, 5 }, { 1296, 8, 1 }, { 1348, 8, 2 }, { 1400, 5, 2 }, { 1452, 2, 6 }, { 1504, 2, 7 },
    { 1556, 2, 8 }, { 1607, 2, 9 }, { 1659, 9, 1 }, { 1711, 9, 2 }, { 1763, 9, 3 }, { 1815, 9, 4 },
    { 1867, 9, 5 }, { 1918, 9, 6 }, { 1970, 10, 1 }, { 2022, 10, 2 }, { 2074, 10, 3 }, { 2126, 10, 4 },
    { 2178, 10, 5 }, { 2229, 10, 6 }, { 2281, 10, 7 }, { 2333, 10, 8 }, { 2385, 9, 7 }, { 2437, 11, 1 },
    { 2489, 11, 2 }, { 2540, 5, 3 }, { 2592, 12, 1 }, { 2644, 12, 2 }, { 2696, 12, 3 }, { 2748, 12, 4 },
    { 2800, 12, 5 }, { 2851, 12, 6 }, { 2903, 12, 7 }, { 2955, 12, 8 }, { 3007, 12, 9 }, { 3059, 12, 10 },
    { 3111, 12, 11 }, { 3162, 12, 12 }, { 3214, 12, 13 }, { 3266, 12, 14 }, { 3318, 12, 15 }, { 3370, 12, 16 },
    { 3422, 12, 17 }, { 3473, 12, 18 }, { 3525, 12, 19 }, { 3577, 12, 20 }, { 3629, 12, 21 }, { 3681, 11, 3 },
    { 3733, 11, 4 }, { 3784, 11, 5 }, { 3836, 11, 6 }, { 3888, 11, 7 }, { 3940, 11, 8 }, { 3992, 11, 9 },
    { 4044, 11, 10 }
} };

//==============================================================================
int ModRouteNrpns::destinationCount() const noexcept
{
    if (equals (name, "OSC1 MOD1") || equals (name, "OSC1 MOD2") || equals (name, "OSC1 MOD3"))
        return 9;

    if (equals (name, "OSC2 MOD1") || equals (name, "OSC2 MOD2") || equals (name, "OSC2 MOD3"))
        return 5;

    if (startsWith (name, "FILTER 1 MOD ") || startsWith (name, "FILTER 2 MOD "))
        return 2;

    if (startsWith (name, "ENV 1 MOD ") || startsWith (name, "ENV 2 MOD ") || startsWith (name, "ENV 3 MOD "))
        return 8;

    if (equals (name, "VOICE MIX MOD"))
        return 2;

    if (equals (name, "DIGITAL EFFECTS MOD"))
        return 4;

    if (equals (name, "LFO 1 MOD") || equals (name, "LFO 2 MOD") || equals (name, "LFO 3 MOD"))
        return 6;

    return 0;
}

int ModRouteNrpns::destinationRaw (int destinationIndex) const noexcept
{
    if (destinationIndex < 1)
        return -1;

    if (equals (name, "OSC1 OSC2FM"))
    {
        constexpr int raws[] { 0, 1350, 2737 };
        return destinationIndex <= 3 ? raws[destinationIndex - 1] : -1;
    }

    if (equals (name, "OSC1 PWM") || equals (name, "OSC2 PWM"))
        return destinationIndex == 1 ? 0 : -1;

    const auto count = destinationCount();

    if (count <= 0 || destinationIndex > count)
        return -1;

    // Evenly spaced, rounded up so that destinationIndexForRaw gives the index back.
    return ((destinationIndex - 1) * rawTop + count - 1) / count;
}

int ModRouteNrpns::destinationIndexForRaw (int raw) const noexcept
{
    const auto r = std::clamp (raw, 0, rawTop);
    const auto count = destinationCount();

    if (count == 1)
        return 1;

    if (count > 1)
        return std::min (count * r / rawTop + 1, count);

    // Routes with irregular raw values: the nearest one, the first on equal distance.
    int best = 1;
    int bestDistance = -1;

    for (int index = 1; index <= 32; ++index)
    {
        const auto candidate = destinationRaw (index);

        if (candidate < 0)
            continue;

        const auto distance = std::abs (candidate - r);

        if (bestDistance < 0 || distance < bestDistance)
        {
            best = index;
            bestDistance = distance;
        }
    }

    return best;
}

//==============================================================================
std::optional<ModRouteNrpns> modRouteNrpns (const juce::String& routeName)
{
    auto lookup = routeName.toRawUTF8();

    for (const auto& alias : routeAliases)
        if (equals (lookup, alias.alias))
            lookup = alias.name;

    for (const auto& row : modRouteTable)
        if (equals (lookup, row.name))
            return row;

    return std::nullopt;
}

int modRouteIndex (const juce::String& routeName) noexcept
{
    for (size_t i = 0; i < modRouteTable.size(); ++i)
        if (routeName == modRouteTable[i].name)
            return static_cast<int> (i);

    return -1;
}

int modRouteDestinationIndexForRaw (const juce::String& routeName, int raw)
{
    if (const auto row = modRouteNrpns (routeName))
        return row->destinationIndexForRaw (raw);

    return 1;
}

juce::String modDestinationForMixParameter (const juce::String& parameterId)
{
    for (const auto& entry : mixRoutes)
        if (parameterId == entry.parameterId)
            return entry.route;

    return {};
}

const char* mixParameterForModDestination (const juce::String& routeName)
{
    for (const auto& entry : mixRoutes)
        if (routeName == entry.route)
            return entry.parameterId;

    return nullptr;
}

//==============================================================================
int modSourceCategorySize (int category) noexcept
{
    if (category < 1 || category > modSourceCategoryCount)
        return 0;

    return categorySizes[static_cast<size_t> (category - 1)];
}

ModSource modSourceForRaw (int raw) noexcept
{
    return modSourceInSteps (modSourceSteps, raw);
}

ModSource modSourceFromRawByThresholds (int raw) noexcept
{
    return modSourceForRaw (raw);
}

int rawForModSource (int category, int index) noexcept
{
    for (const auto& step : modSourceSteps)
        if (step.category == category && step.index == index)
            return step.threshold;

    return -1;
}

int modSourceRaw (int category, int index) noexcept
{
    if (index < 1 || index > modSourceCategorySize (category))
        return -1;

    int position = index - 1;

    for (int c = 1; c < category; ++c)
        position += modSourceCategorySize (c);

    return stepRaw (position);
}

ModSource modSourceFromRawEvenSteps (int raw) noexcept
{
    const auto r = std::clamp (raw, 0, rawTop);
    auto position = std::min (r * modSourceTotalCount / rawTop, modSourceTotalCount - 1);

    for (int category = 1; category <= modSourceCategoryCount; ++category)
    {
        const auto size = modSourceCategorySize (category);

        if (position < size)
            return { category, position + 1 };

        position -= size;
    }

    return { modSourceCategoryCount, modSourceCategorySize (modSourceCategoryCount) };
}

bool modRouteUsesCategorySourceOrder (const juce::String& routeName) noexcept
{
    return routeName == "S&H MOD";
}
