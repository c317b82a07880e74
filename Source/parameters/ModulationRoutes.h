#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <optional>

/** Number of named modulation routes of the A6. */
constexpr int modRouteCount = 47;

/** The field of a modulation route, as the field part of a "__mod:" target id carries it. */
enum ModRouteFieldCode : int32_t
{
    modFieldTab = 0,
    modFieldEnable = 1,
    modFieldSource = 2,
    modFieldDestination = 3,
    modFieldLevel = 4,
    modFieldOffset = 5
};

/** The five NRPNs of one modulation route. Plain record; the route table holds one per route. */
struct ModRouteNrpns
{
    const char* name;          ///< the route's name, e.g. "OSC1 MOD1"
    int32_t enableNrpn;
    int32_t enableOnValue;     ///< value sent for on: 1 for every route
    int32_t enableOffValue;    ///< value sent for off: 0 for every route
    int32_t sourceNrpn;
    int32_t destinationNrpn;   ///< -1 for routes with a fixed destination
    int32_t levelNrpn;
    int32_t offsetNrpn;

    /** The number of evenly spaced destinations: 9 for the OSC1 MOD routes, 5 for the OSC2 MOD
        routes, 2 for the FILTER MOD routes and VOICE MIX MOD, 8 for the ENV MOD routes,
        4 for DIGITAL EFFECTS MOD, 6 for the LFO MOD routes, else 0. */
    int destinationCount() const noexcept;

    /** The raw value of a 1-based destination index, -1 when the route has no such destination. */
    int destinationRaw (int destinationIndex) const noexcept;

    /** The 1-based destination that a raw value selects. */
    int destinationIndexForRaw (int raw) const noexcept;
};

/** The 47 routes in the order of the MODS overlay's destination list; the position of a route
    here is the index its stored values use. */
extern const std::array<ModRouteNrpns, modRouteCount> modRouteTable;

/** The row of a route by name, compared exactly (letter case included); also accepts the
    aliases "NOISE/EXT LEVEL MOD" and "PRE-FILTER SOURCE MOD". None for any other name. */
std::optional<ModRouteNrpns> modRouteNrpns (const juce::String& routeName);

/** The position of a route in modRouteTable by its exact name (no aliases), or -1. */
int modRouteIndex (const juce::String& routeName) noexcept;

/** The destination a raw value selects on a named route; 1 for an unknown route. */
int modRouteDestinationIndexForRaw (const juce::String& routeName, int raw);

/** The route that modulates a pre-filter or post-filter mix level ("prefilter.osc1" gives
    "OSC 1 LEVEL MOD" ...); empty for any other parameter id. */
juce::String modDestinationForMixParameter (const juce::String& parameterId);

/** The other way: the mix-level parameter a route modulates ("OSC 1 LEVEL MOD" gives
    "prefilter.osc1" ...); nullptr for any other route. */
const char* mixParameterForModDestination (const juce::String& routeName);

//==============================================================================
/** Number of modulation source categories. */
constexpr int modSourceCategoryCount = 12;

/** Number of modulation sources over all categories. */
constexpr int modSourceTotalCount = 79;

/** One of the A6's 79 modulation sources: category 1..12 and 1-based index within it. */
struct ModSource
{
    int category = 1;
    int index = 1;

    bool operator== (const ModSource& other) const noexcept
    {
        return category == other.category && index == other.index;
    }

    bool operator!= (const ModSource& other) const noexcept { return ! operator== (other); }
};

/** One entry of the A6's own source order: the lowest raw value that selects the source. */
struct ModSourceStep
{
    int32_t threshold;
    int32_t category;
    int32_t index;
};

/** The source a raw value (clamped to 0..4095) selects in a table of steps: the last step whose
    threshold is at most the value, (1, 1) below the first. */
template <size_t size>
constexpr ModSource modSourceInSteps (const std::array<ModSourceStep, size>& steps, int raw) noexcept
{
    const auto value = raw < 0 ? 0 : (raw > 4095 ? 4095 : raw);
    ModSource source { 1, 1 };

    for (const auto& step : steps)
    {
        if (step.threshold > value)
            break;

        source = { step.category, step.index };
    }

    return source;
}

/** The 79 sources in the order the A6 numbers them on most routes' source NRPNs. */
extern const std::array<ModSourceStep, modSourceTotalCount> modSourceSteps;

/** The number of sources in a category: 6, 9, 3, 3, 3, 2, 5, 2, 7, 8, 10, 21; 0 outside 1..12. */
int modSourceCategorySize (int category) noexcept;

/** The source a raw value selects in the A6 source order (raw clamped to 0..4095). */
ModSource modSourceForRaw (int raw) noexcept;

/** Same as modSourceForRaw. */
ModSource modSourceFromRawByThresholds (int raw) noexcept;

/** The threshold of a source in the A6 source order; -1 for a source that does not exist. */
int rawForModSource (int category, int index) noexcept;

/** The raw value of a source in category order (used by "S&H MOD"); -1 unless the category is
    1..12 and the index 1..size of the category. */
int modSourceRaw (int category, int index) noexcept;

/** The source a raw value selects in category order: 79 equal steps over 0..4095. */
ModSource modSourceFromRawEvenSteps (int raw) noexcept;

/** True for the one route whose source NRPN counts the sources in category order. */
bool modRouteUsesCategorySourceOrder (const juce::String& routeName) noexcept;
