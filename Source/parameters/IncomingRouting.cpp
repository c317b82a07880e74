/*
 * Turns an incoming NRPN number and value into editor terms by table lookups and fixed thresholds,
 * and keeps no state between calls. A route value takes two steps: incomingRouteFieldForNrpn gives
 * a route index and field code, and applyIncomingRouteValue takes both and returns a changed copy
 * of the stored state. The section number from modRoutePageForNrpn is what pageTabForModSection
 * maps to a tab, and its route name is what lfoTabForModRoute compares. The remaining functions
 * reduce one value to an item number, a raw item value or a changed set of flags.
 */
#include "parameters/IncomingRouting.h"

#include "device/ValueMapping.h"
#include "editor/SharedHelpers.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace
{
struct RoutePageEntry
{
    int nrpn;
    const char* route;
    int section;
};

// NRPNs 641 and 824 open the same page. lfoTabForModRoute compares the LFO and S&H names
// literally, so respelling one here would lose its tab. The array size must match the list: a
// larger one would leave zeroed entries with a null route that a search for NRPN 0 would find.
constexpr std::array<RoutePageEntry, 44> routePages { {
    { 641, "CLOCK MOD", 9 },
    { 824, "CLOCK MOD", 9 },
    { 917, "ARP MOD", 9 },
    { 3977, "PORTAMENTO MOD", 9 },
    { 1033, "LFO 1 MOD", 1 },
    { 1161, "LFO 2 MOD", 1 },
    { 1289, "LFO 3 MOD", 1 },
    { 1421, "S&H MOD", 1 },
    { 1956, "OSC1 OSC2FM", 0 },
    { 1958, "OSC1 MOD1", 0 },
    { 1959, "OSC1 MOD2", 0 },
    { 1960, "OSC1 MOD3", 0 },
    { 2074, "OSC2 MOD1", 0 },
    { 2075, "OSC2 MOD2", 0 },
    { 2076, "OSC2 MOD3", 0 },
    { 2197, "OSC 1 LEVEL MOD", 2 },
    { 2198, "OSC 2 LEVEL MOD", 2 },
    { 2199, "SUB OSC 1 LEVEL MOD", 2 },
    { 2200, "SUB OSC 2 LEVEL MOD", 2 },
    { 2201, "RING MOD LEVEL MOD", 2 },
    { 2202, "NOISE/EXTERNAL LEVEL MOD", 2 },
    { 2315, "FILTER 1 MOD 1", 3 },
    { 2316, "FILTER 1 MOD 2", 3 },
    { 2317, "FILTER 1 MOD 3", 3 },
    { 2443, "FILTER 2 MOD 1", 3 },
    { 2444, "FILTER 2 MOD 2", 3 },
    { 2445, "FILTER 2 MOD 3", 3 },
    { 2573, "FILTER 1 LOW PASS MOD", 4 },
    { 2574, "FILTER 1 HIGH PASS MOD", 4 },
    { 2575, "FILTER 1 BAND PASS MOD", 4 },
    { 2576, "FILTER 2 LOW PASS MOD", 4 },
    { 2577, "PRE FILTER MOD", 4 },
    { 2707, "ENV 1 MOD 1", 5 },
    { 2708, "ENV 1 MOD 2", 5 },
    { 2709, "ENV 1 MOD 3", 5 },
    { 2835, "ENV 2 MOD 1", 6 },
    { 2836, "ENV 2 MOD 2", 6 },
    { 2837, "ENV 2 MOD 3", 6 },
    { 2963, "ENV 3 MOD 1", 7 },
    { 2964, "ENV 3 MOD 2", 7 },
    { 2965, "ENV 3 MOD 3", 7 },
    { 3076, "VOICE MIX MOD", 8 },
    { 3330, "ANALOG DISTORTION MOD", 8 },
    { 3585, "DIGITAL EFFECTS MOD", 8 },
} };

/** The item 1..n whose value is nearest to v, the lower item on a tie. */
template <size_t n>
int nearestItem (int v, const std::array<int, n>& values) noexcept
{
    size_t best = 0;

    // The strict comparison keeps the earlier item on a tie. For the distortion types, 1525 is 514
    // away from both 1011 and 2039 and gives item 1, while 1526 gives item 2.
    for (size_t i = 1; i < n; ++i)
        if (std::abs (v - values[i]) < std::abs (v - values[best]))
            best = i;

    return static_cast<int> (best) + 1;
}
} // namespace

//==============================================================================================
std::optional<ModRoutePage> modRoutePageForNrpn (int nrpn)
{
    for (const auto& entry : routePages)
        if (entry.nrpn == nrpn)
            return ModRoutePage { entry.route, entry.section };

    return std::nullopt;
}

int pageTabForModSection (int section) noexcept
{
    switch (section)
    {
        case 0: return 2;
        case 1: return 1;
        case 2:
        case 3:
        case 4: return 3;
        case 5:
        case 6:
        case 7: return 4;
        case 8: return 5;
        // Section 9, which holds the clock, arpeggiator and portamento routes, lands here along
        // with unknown numbers.
        default: return 0;
    }
}

int lfoTabForModRoute (const juce::String& route) noexcept
{
    if (route == "LFO 1 MOD") return 0;
    if (route == "LFO 2 MOD") return 1;
    if (route == "LFO 3 MOD") return 2;
    if (route == "S&H MOD") return 3;
    return -1;
}

std::optional<IncomingRouteField> incomingRouteFieldForNrpn (int nrpn)
{
    for (size_t i = 0; i < modRouteTable.size(); ++i)
    {
        const auto& route = modRouteTable[i];
        const auto index = static_cast<int> (i);

        // The enable NRPN is tested before the source NRPN, so a number that serves as both is
        // reported as the enable field. applyIncomingRouteValue then settles by the value which
        // one is meant.
        if (nrpn == route.enableNrpn)
            return IncomingRouteField { index, modFieldEnable };
        if (nrpn == route.sourceNrpn)
            return IncomingRouteField { index, modFieldSource };
        // A negative destinationNrpn marks a route without a destination; the first test keeps a
        // negative nrpn from matching it.
        if (route.destinationNrpn >= 0 && nrpn == route.destinationNrpn)
            return IncomingRouteField { index, modFieldDestination };
        if (nrpn == route.levelNrpn)
            return IncomingRouteField { index, modFieldLevel };
        if (nrpn == route.offsetNrpn)
            return IncomingRouteField { index, modFieldOffset };
    }

    return std::nullopt;
}

ModRouteState applyIncomingRouteValue (const ModRouteState& stored, int routeIndex, int& fieldCode, int c)
{
    auto state = stored;

    // An index outside the table, such as the -1 a default IncomingRouteField holds, gives the
    // stored state back unchanged and leaves fieldCode alone.
    if (! juce::isPositiveAndBelow (routeIndex, modRouteCount))
        return state;

    const auto& route = modRouteTable[static_cast<size_t> (routeIndex)];

    // PORTAMENTO MOD carries its enable and its source on one NRPN: 0 and 1 switch it,
    // anything larger names a source.
    if (fieldCode == modFieldEnable && route.enableNrpn == route.sourceNrpn && c > 1)
        fieldCode = modFieldSource;

    // The shared NRPN touches one member per value: 1 sets enabled and keeps the source, while 2
    // picks a source and keeps enabled as it was.
    switch (fieldCode)
    {
        case modFieldEnable:
            state.enabled = c != 0;
            break;

        case modFieldSource:
        {
            // Sources are decoded on a 12-bit scale, so a 14-bit value above 4095 reads as full
            // scale: 16383 becomes 4095. The route's name then decides which of the two decodings
            // applies.
            const auto t = juce::jmin (c, 4095);
            const auto source = modRouteUsesCategorySourceOrder (route.name) ? modSourceFromRawEvenSteps (t) : modSourceForRaw (t);
            state.category = source.category;
            state.source = source.index;
            break;
        }

        case modFieldDestination:
            state.destination = route.destinationIndexForRaw (c);
            break;

        case modFieldLevel:
            // Level and offset are stored in display units, not as the raw value received, and
            // each has its own conversion.
            state.level = modLevelToDisplay (c);
            break;

        case modFieldOffset:
            state.offset = bipolarPercentToDisplay (c);
            break;

        default:
            break;
    }

    return state;
}

//==============================================================================================
int halfItemForValue (int c) noexcept
{
    return c < 2048 ? 1 : 2;
}

int portamentoEnableItemForValue (int c) noexcept
{
    // The cuts lie 1024 apart: 1024 gives item 2, 2048 gives item 3, and 2560 or more gives item
    // 4.
    if (c <= 511) return 1;
    if (c <= 1535) return 2;
    if (c <= 2559) return 3;
    return 4;
}

int noiseExtSourceValue (int c) noexcept
{
    constexpr std::array<int, 5> items { 0, 820, 1639, 2457, 3277 };
    // A small number is taken as an item, so 3 becomes 2457 while 5 passes through as raw 5.
    return c >= 0 && c <= 4 ? items[static_cast<size_t> (c)] : c;
}

int filter2InputValue (int c) noexcept
{
    constexpr std::array<int, 4> items { 0, 1025, 2051, 3074 };
    // The low two bits pick the item, so 5 and 1 both become 1025, while 8 stays raw 8.
    return c >= 0 && c <= 7 ? items[static_cast<size_t> (c & 3)] : c;
}

int postFilterSourcesRawWithBit (int presentRaw, int bit, bool on) noexcept
{
    auto eighths = rawToEighths (presentRaw);
    // The other sources keep their state: with eighths at 5, switching bit 2 on gives 7 and
    // switching bit 1 off gives 4.
    eighths = on ? (eighths | bit) : (eighths & ~bit);
    return eighthsToRaw (eighths);
}

int distortionTypeItemForValue (int v) noexcept
{
    return nearestItem (v, std::array<int, 4> { 1011, 2039, 3067, 4095 });
}

int voiceMixRouteForValue (int v) noexcept
{
    return nearestItem (v, std::array<int, 3> { 1365, 2730, 4095 });
}
