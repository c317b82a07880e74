/*
 * Checks the modulation source numbering and the route table against expectations written out by
 * hand. The source tests rebuild two orderings of the same 79 sources, derive the raw threshold of
 * each position and compare the lookups in both directions with it. The route tests walk
 * modRouteTable for its invariants, then fetch rows by name through route() and check their
 * one-based destination indices against raw values. The last test follows mix parameter ids to
 * route names and back. Apart from the row cache inside route() the tests share no state of their
 * own.
 */
#include <gtest/gtest.h>

#include "parameters/ModulationRoutes.h"

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// Found by GoogleTest through argument-dependent lookup, so it lives beside ModSource.
static void PrintTo (const ModSource& source, std::ostream* out)
{
    *out << "(" << source.category << "," << source.index << ")";
}

namespace
{
// route() copies rows by value into its cache, so a row has to stay a flat record. A std::string
// member, for example, would stop the build here.
static_assert (std::is_trivially_copyable_v<ModRouteNrpns>, "route rows are plain records");

/** The A6's own source order, written out group by group as the instrument lists them. */
std::vector<ModSource> a6SourceOrder()
{
    // Both ends of a run are inclusive, so a single source has first equal to last.
    struct Run { int category, first, last; };
    // Categories 2, 5, 9 and 11 are split over several runs, so this order cannot be made by
    // counting through the categories: { 2, 1, 5 } gives five sources of category 2 and { 2, 6, 9
    // } adds the other four much later. The runs add up to 79 sources.
    const Run runs[] { { 1, 1, 6 }, { 2, 1, 5 }, { 3, 1, 3 }, { 5, 1, 1 }, { 4, 1, 3 }, { 6, 1, 2 },
                       { 7, 1, 5 }, { 8, 1, 2 }, { 5, 2, 2 }, { 2, 6, 9 }, { 9, 1, 6 }, { 10, 1, 8 },
                       { 9, 7, 7 }, { 11, 1, 2 }, { 5, 3, 3 }, { 12, 1, 21 }, { 11, 3, 10 } };
    std::vector<ModSource> order;

    for (const auto& run : runs)
        for (int i = run.first; i <= run.last; ++i)
            order.push_back ({ run.category, i });

    return order;
}

/** Category order: every category's sources in turn. */
std::vector<ModSource> categorySourceOrder()
{
    // Indexed by category minus one, because categories count from 1. The sizes add up to 79, the
    // same set of sources as the A6 order in other positions.
    const int sizes[] { 6, 9, 3, 3, 3, 2, 5, 2, 7, 8, 10, 21 };
    std::vector<ModSource> order;

    for (int c = 1; c <= 12; ++c)
        for (int i = 1; i <= sizes[c - 1]; ++i)
            order.push_back ({ c, i });

    return order;
}

// Fetches a row by its name or alias and returns a reference that stays valid after the call. The
// lookup yields a temporary optional, so a reference into that would dangle.
const ModRouteNrpns& route (const char* name)
{
    // A std::map keeps its nodes in place when more are added, so a test can hold two rows at
    // once, as with CLOCK MOD and OSC 1 LEVEL MOD below.
    static std::map<std::string, ModRouteNrpns> cache;
    const auto row = modRouteNrpns (name);

    // A misspelt name throws, which GoogleTest reports as a failure of the running test, instead
    // of reading an empty optional.
    if (! row)
        throw std::runtime_error (std::string ("no route ") + name);

    // Asking for the same name again overwrites the stored row in place, so earlier references to
    // it still hold.
    return cache.insert_or_assign (name, *row).first->second;
}

//==============================================================================
TEST (ModSourceNumbering, A6OrderCoversAll79SourcesAtTheirThresholds)
{
    const auto order = a6SourceOrder();
    ASSERT_EQ (order.size(), 79u);
    // The loop uses positions of order to index modSourceSteps, so both sizes must be settled
    // before it starts.
    ASSERT_EQ (modSourceSteps.size(), 79u);

    for (size_t p = 0; p < order.size(); ++p)
    {
        const auto& source = order[p];
        // Adding 78 before dividing by 79 rounds up: threshold p is the smallest whole raw not
        // below p * 4095 / 79. Position 1 gives 4173 / 79 = 52 and position 14 gives 57408 / 79 =
        // 726.
        const auto threshold = static_cast<int> ((p * 4095 + 78) / 79);
        SCOPED_TRACE ("position " + std::to_string (p));

        EXPECT_EQ (modSourceSteps[p].threshold, threshold);
        EXPECT_EQ (rawForModSource (source.category, source.index), threshold);
        EXPECT_EQ (modSourceForRaw (threshold), source);
        EXPECT_EQ (modSourceFromRawByThresholds (threshold), source);

        // The raw just below a threshold still selects the source before it, and the last raw
        // before the next threshold still selects this one.
        if (p > 0)
        {
            EXPECT_EQ (modSourceForRaw (threshold - 1), order[p - 1]);
        }

        // A source's range ends one below the next threshold, so position 0 covers 0 to 51. The
        // last position has no successor and runs to 4095, the top of the raw range.
        const auto lastRaw = p + 1 < order.size() ? static_cast<int> (((p + 1) * 4095 + 78) / 79) - 1 : 4095;
        EXPECT_EQ (modSourceForRaw (lastRaw), source);
    }
}

// The thresholds are the same even steps as on the A6 order; what differs is which source sits at
// each position. These lookups therefore must not be mixed with the A6 pair.
TEST (ModSourceNumbering, CategoryOrderRoundTripsAll79Sources)
{
    const auto order = categorySourceOrder();
    ASSERT_EQ (order.size(), 79u);

    int previousRaw = -1;

    for (size_t p = 0; p < order.size(); ++p)
    {
        const auto& source = order[p];
        const auto raw = modSourceRaw (source.category, source.index);
        SCOPED_TRACE ("position " + std::to_string (p));

        EXPECT_EQ (raw, static_cast<int> ((p * 4095 + 78) / 79));
        // Strictly rising raws prove that no two sources share one, without which the way back
        // could not be unique.
        EXPECT_GT (raw, previousRaw);
        EXPECT_EQ (modSourceFromRawEvenSteps (raw), source);

        if (p > 0)
        {
            EXPECT_EQ (modSourceFromRawEvenSteps (raw - 1), order[p - 1]);
        }

        previousRaw = raw;
    }
}

TEST (ModSourceNumbering, BoundariesAndInvalidSources)
{
    // One raw value with the source it selects under each numbering.
    struct Case { int raw; ModSource a6Order; ModSource categoryOrder; };
    // Both orders agree at the start, where category 1 comes first, and part later: 726 is
    // position 14, which is { 5, 1 } on the A6 order but { 2, 9 } by category. Raws below 0 select
    // the first source and raws above 4095 the last.
    const Case cases[] {
        { -20, { 1, 1 }, { 1, 1 } },
        { 0, { 1, 1 }, { 1, 1 } },
        { 51, { 1, 1 }, { 1, 1 } },
        { 52, { 1, 2 }, { 1, 2 } },
        { 726, { 5, 1 }, { 2, 9 } },
        { 1089, { 7, 2 }, { 5, 1 } },
        { 4044, { 11, 10 }, { 12, 21 } },
        { 4095, { 11, 10 }, { 12, 21 } },
        { 9000, { 11, 10 }, { 12, 21 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.raw);
        EXPECT_EQ (modSourceForRaw (c.raw), c.a6Order);
        EXPECT_EQ (modSourceFromRawEvenSteps (c.raw), c.categoryOrder);
    }

    // SAMPLE AND HOLD LVL: 726 on the A6 order, 1089 in category order.
    EXPECT_EQ (rawForModSource (5, 1), 726);
    EXPECT_EQ (modSourceRaw (5, 1), 1089);

    // Categories run from 1 to 12 and indices from 1 to the category's size, so { 1, 7 } fails
    // because category 1 has six sources. The answer -1 cannot be confused with a real raw, as
    // those start at 0.
    for (const auto& bad : std::vector<ModSource> { { 0, 1 }, { 13, 1 }, { 1, 0 }, { 1, 7 }, { 12, 22 }, { -1, -1 } })
    {
        SCOPED_TRACE (std::to_string (bad.category) + "," + std::to_string (bad.index));
        EXPECT_EQ (rawForModSource (bad.category, bad.index), -1);
        EXPECT_EQ (modSourceRaw (bad.category, bad.index), -1);
    }
}

//==============================================================================
TEST (ModulationRoutes, TableKeepsItsInvariants)
{
    ASSERT_EQ (modRouteTable.size(), 47u);

    std::set<std::string> names;
    // Maps an NRPN to the first route found using it.
    std::map<int, std::string> owners;

    for (size_t i = 0; i < modRouteTable.size(); ++i)
    {
        const auto& row = modRouteTable[i];
        SCOPED_TRACE (row.name);

        EXPECT_TRUE (names.insert (row.name).second);
        // modRouteIndex has to return the position in the table itself, so reordering rows changes
        // what it answers.
        EXPECT_EQ (modRouteIndex (row.name), static_cast<int> (i));
        EXPECT_EQ (row.enableOnValue, 1);
        EXPECT_EQ (row.enableOffValue, 0);
        // A negative NRPN marks an absent field. A row without a destination NRPN must also offer
        // no destination 1, and a row with one must offer it.
        EXPECT_EQ (row.destinationNrpn < 0, row.destinationRaw (1) < 0);

        // The level NRPN is the higher of the last two, except on the mix routes.
        const bool mixRoute = (i >= 13 && i <= 18) || (i >= 25 && i <= 30);
        // The mix routes are recognised by position, 13 to 18 and 25 to 30, so a row inserted
        // before them shifts these ranges. CLOCK MOD has level 651 above offset 650, while OSC 1
        // LEVEL MOD has 2209 below 2215.
        EXPECT_EQ (row.levelNrpn > row.offsetNrpn, ! mixRoute);

        // No NRPN belongs to two fields, except PORTAMENTO MOD's shared enable and source.
        for (const auto nrpn : { row.enableNrpn, row.sourceNrpn, row.destinationNrpn, row.levelNrpn, row.offsetNrpn })
        {
            if (nrpn < 0)
                continue;

            // emplace leaves an existing entry alone, so on a clash the iterator names the route
            // that claimed the NRPN first.
            const auto [it, inserted] = owners.emplace (nrpn, row.name);

            if (! inserted)
            {
                EXPECT_TRUE (nrpn == 3977 && it->second == "PORTAMENTO MOD") << "NRPN " << nrpn << " also in " << it->second;
            }
        }
    }

    const auto& clock = route ("CLOCK MOD");
    EXPECT_EQ (clock.enableNrpn, 648);
    EXPECT_EQ (clock.sourceNrpn, 649);
    EXPECT_EQ (clock.destinationNrpn, -1);
    EXPECT_EQ (clock.levelNrpn, 651);
    EXPECT_EQ (clock.offsetNrpn, 650);

    const auto& osc1Level = route ("OSC 1 LEVEL MOD");
    EXPECT_EQ (osc1Level.levelNrpn, 2209);
    EXPECT_EQ (osc1Level.offsetNrpn, 2215);
}

// Lookup is by exact spelling, including case and trailing spaces. An alias leads to the row under
// its table name, so the name read back differs from the one asked for.
TEST (ModulationRoutes, NamesAreExactWithTwoAliases)
{
    EXPECT_STREQ (modRouteNrpns ("NOISE/EXT LEVEL MOD")->name, "NOISE/EXTERNAL LEVEL MOD");
    EXPECT_STREQ (modRouteNrpns ("PRE-FILTER SOURCE MOD")->name, "FILTER 1 MIX LEVEL MOD");
    EXPECT_FALSE (modRouteNrpns ("osc1 mod1").has_value());
    EXPECT_FALSE (modRouteNrpns ("OSC1 MOD1 ").has_value());
    EXPECT_FALSE (modRouteNrpns ("").has_value());

    // The overlay's store knows the table's own names only.
    EXPECT_EQ (modRouteIndex ("NOISE/EXT LEVEL MOD"), -1);
    EXPECT_EQ (modRouteIndex ("OSC1 MOD1"), 0);
    EXPECT_EQ (modRouteIndex ("SEQUENCER MOD"), 46);
}

TEST (ModulationRoutes, DestinationRawValuesPerRouteFamily)
{
    // The raws of destinations 1, 2 and so on in order; an empty list stands for a route without a
    // destination choice.
    struct Family { const char* route; std::vector<int> raws; };
    const Family families[] {
        { "OSC1 MOD2", { 0, 455, 910, 1365, 1820, 2275, 2730, 3185, 3640 } },
        { "OSC2 MOD3", { 0, 819, 1638, 2457, 3276 } },
        { "OSC1 OSC2FM", { 0, 1350, 2737 } },
        { "OSC1 PWM", { 0 } },
        { "OSC2 PWM", { 0 } },
        { "FILTER 1 MOD 1", { 0, 2048 } },
        { "FILTER 2 MOD 3", { 0, 2048 } },
        { "VOICE MIX MOD", { 0, 2048 } },
        { "ENV 2 MOD 2", { 0, 512, 1024, 1536, 2048, 2560, 3072, 3584 } },
        { "DIGITAL EFFECTS MOD", { 0, 1024, 2048, 3072 } },
        { "LFO 3 MOD", { 0, 683, 1365, 2048, 2730, 3413 } },
        { "S&H MOD", {} },
        { "OSC 1 LEVEL MOD", {} },
        { "CLOCK MOD", {} },
        { "PORTAMENTO MOD", {} },
    };

    for (const auto& family : families)
    {
        SCOPED_TRACE (family.route);
        const auto& row = route (family.route);
        const auto count = static_cast<int> (family.raws.size());

        // Destination numbers start at 1, so 0, a negative number and one past the last must all
        // give -1.
        EXPECT_EQ (row.destinationRaw (0), -1);
        EXPECT_EQ (row.destinationRaw (-3), -1);
        EXPECT_EQ (row.destinationRaw (count + 1), -1);

        for (int i = 1; i <= count; ++i)
        {
            const auto raw = family.raws[static_cast<size_t> (i - 1)];
            EXPECT_EQ (row.destinationRaw (i), raw) << "destination " << i;
            EXPECT_EQ (row.destinationIndexForRaw (raw), i) << "destination " << i;
        }

        // Without destinations the way back still answers 1, whatever the raw, so callers never
        // get an index of 0 or -1 from it.
        if (count == 0)
        {
            EXPECT_EQ (row.destinationIndexForRaw (0), 1);
            EXPECT_EQ (row.destinationIndexForRaw (4095), 1);
        }
    }
}

TEST (ModulationRoutes, DestinationIndexForRawBoundaries)
{
    struct Case { const char* route; int raw; int index; };
    // On the evenly stepped routes a raw selects the last destination starting at or below it: ENV
    // 1 MOD 1 enters its fifth at 2048, so 2047 is still the fourth. OSC1 OSC2FM has 0, 1350 and
    // 2737, so 675 lies exactly halfway and stays on the first, while 2044 is nearer to 2737.
    const Case cases[] {
        { "ENV 1 MOD 1", 2048, 5 },
        { "ENV 1 MOD 1", 2047, 4 },
        { "ENV 1 MOD 1", 4095, 8 },
        { "ENV 1 MOD 1", 99999, 8 },
        { "ENV 1 MOD 1", -5, 1 },
        { "OSC1 MOD1", 454, 1 },
        { "OSC1 MOD1", 455, 2 },
        { "FILTER 1 MOD 2", 2047, 1 },
        { "FILTER 1 MOD 2", 2048, 2 },
        { "LFO 1 MOD", 682, 1 },
        { "LFO 1 MOD", 683, 2 },
        // Uneven raw values: the nearest, the lower on equal distance.
        { "OSC1 OSC2FM", 2000, 2 },
        { "OSC1 OSC2FM", 675, 1 },
        { "OSC1 OSC2FM", 676, 2 },
        { "OSC1 OSC2FM", 2043, 2 },
        { "OSC1 OSC2FM", 2044, 3 },
        { "OSC2 PWM", 4095, 1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (route (c.route).destinationIndexForRaw (c.raw), c.index) << c.route << " raw " << c.raw;

    // The lookup by name falls back to 1 for an unknown route, where route() would throw.
    EXPECT_EQ (modRouteDestinationIndexForRaw ("NO SUCH MOD", 4000), 1);
    EXPECT_EQ (modRouteDestinationIndexForRaw ("ENV 3 MOD 3", 3584), 8);
}

TEST (ModulationRoutes, MixParametersNameTheirRoutes)
{
    // The pairs are spelled out because a route name does not follow from the words of its id. An
    // empty name means that the id is no mix parameter, and ids are case-sensitive.
    const std::pair<const char*, const char*> cases[] {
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
        { "postfilter.noiseext", "FILTER 1 MIX LEVEL MOD" },
        { "filter1.frequency", "" },
        { "PREFILTER.OSC1", "" },
        { "", "" },
    };

    for (const auto& [id, expected] : cases)
    {
        EXPECT_EQ (modDestinationForMixParameter (id), juce::String (expected)) << id;

        // Ids without a route have no way back to check. For the others the name must exist in the
        // table, so a spelling change there shows up here.
        if (*expected != 0)
        {
            EXPECT_GE (modRouteIndex (expected), 0) << expected;
            EXPECT_STREQ (mixParameterForModDestination (expected), id) << "and back: " << expected;
        }
    }

    // The reverse lookup returns a null pointer, not an empty string, for a real route that
    // belongs to no mix parameter.
    EXPECT_EQ (mixParameterForModDestination ("OSC1 MOD1"), nullptr);
    EXPECT_EQ (mixParameterForModDestination (""), nullptr);
}
} // namespace
