// The decisions of the incoming NRPN chain that need no surface: pages, route fields and what
// a value selects on the PERFORMANCE, mix and EFFECTS widgets.
#include <gtest/gtest.h>

#include "device/ValueMapping.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectValues.h"
#include "parameters/IncomingRouting.h"

TEST (IncomingRouting, RoutePagesAndWhereTheyShow)
{
    struct Case
    {
        int nrpn;
        const char* route;
        int section, pageTab, lfoTab;
    };

    const Case cases[] {
        { 641, "CLOCK MOD", 9, 0, -1 },
        { 824, "CLOCK MOD", 9, 0, -1 },
        { 3977, "PORTAMENTO MOD", 9, 0, -1 },
        { 1033, "LFO 1 MOD", 1, 1, 0 },
        { 1421, "S&H MOD", 1, 1, 3 },
        { 1956, "OSC1 OSC2FM", 0, 2, -1 },
        { 2202, "NOISE/EXTERNAL LEVEL MOD", 2, 3, -1 },
        { 2315, "FILTER 1 MOD 1", 3, 3, -1 },
        { 2577, "PRE FILTER MOD", 4, 3, -1 },
        { 2836, "ENV 2 MOD 2", 6, 4, -1 },
        { 3585, "DIGITAL EFFECTS MOD", 8, 5, -1 },
    };

    for (const auto& c : cases)
    {
        const auto page = modRoutePageForNrpn (c.nrpn);
        ASSERT_TRUE (page.has_value()) << c.nrpn;
        EXPECT_EQ (page->route, c.route) << c.nrpn;
        EXPECT_EQ (page->section, c.section) << c.nrpn;
        EXPECT_EQ (pageTabForModSection (page->section), c.pageTab) << c.nrpn;
        EXPECT_EQ (lfoTabForModRoute (page->route), c.lfoTab) << c.nrpn;
    }

    // Routes without a page NRPN, and NRPNs that are no page.
    for (const auto nrpn : { 2319, 1036, 0, -1, 16383 })
        EXPECT_FALSE (modRoutePageForNrpn (nrpn).has_value()) << nrpn;

    EXPECT_EQ (pageTabForModSection (-1), 0);
    EXPECT_EQ (pageTabForModSection (10), 0);
}

TEST (IncomingRouting, RouteFieldsTakeTheValueOnTheirOwnScale)
{
    struct Case
    {
        const char* name;
        int nrpn, value;
        int fieldCode;         // the field the value changed
        ModRouteState expected;
    };

    const ModRouteState start { false, 2, 3, 2, 50.0, -50.0 };

    const auto withSource = [&start] (int category, int index)
    {
        auto state = start;
        state.category = category;
        state.source = index;
        return state;
    };

    const auto enabled = [&start] (bool on)
    {
        auto state = start;
        state.enabled = on;
        return state;
    };

    auto level = start;
    level.level = modLevelToDisplay (2048);
    auto offset = start;
    offset.offset = bipolarPercentToDisplay (4095);

    const Case cases[] {
        { "any value but 0 switches a route on", 2319, 5, modFieldEnable, enabled (true) },
        { "0 switches it off", 2319, 0, modFieldEnable, enabled (false) },
        { "S&H MOD counts its sources in category order", 1424, 4095, modFieldSource, withSource (12, 21) },
        { "the others in the A6's order", 1036, 4095, modFieldSource, withSource (11, 10) },
        { "a source value above 4095 is the last source", 1036, 16383, modFieldSource, withSource (11, 10) },
        { "PORTAMENTO MOD: 1 on its shared NRPN enables", 3977, 1, modFieldEnable, enabled (true) },
        { "PORTAMENTO MOD: above 1 it is a source", 3977, 1000,
          modFieldSource, withSource (modSourceForRaw (1000).category, modSourceForRaw (1000).index) },
        { "a level", 1983, 2048, modFieldLevel, level },
        { "an offset", 1038, 4095, modFieldOffset, offset },
    };

    for (const auto& c : cases)
    {
        const auto field = incomingRouteFieldForNrpn (c.nrpn);
        ASSERT_TRUE (field.has_value()) << c.name;
        auto code = field->fieldCode;
        const auto state = applyIncomingRouteValue (start, field->routeIndex, code, c.value);
        EXPECT_EQ (code, c.fieldCode) << c.name;
        EXPECT_EQ (state.enabled, c.expected.enabled) << c.name;
        EXPECT_EQ (state.category, c.expected.category) << c.name;
        EXPECT_EQ (state.source, c.expected.source) << c.name;
        EXPECT_EQ (state.destination, c.expected.destination) << c.name;
        EXPECT_DOUBLE_EQ (state.level, c.expected.level) << c.name;
        EXPECT_DOUBLE_EQ (state.offset, c.expected.offset) << c.name;
    }

    // The route table decides which route an NRPN belongs to; unknown NRPNs belong to none.
    EXPECT_EQ (juce::String (modRouteTable[static_cast<size_t> (incomingRouteFieldForNrpn (1983)->routeIndex)].name), "OSC1 MOD1");
    EXPECT_FALSE (incomingRouteFieldForNrpn (9000).has_value());
}

TEST (IncomingRouting, ItemsChosenByValue)
{
    // Nearest item, the lower one on equal distance.
    EXPECT_EQ (voiceMixRouteForValue (2047), 1);
    EXPECT_EQ (voiceMixRouteForValue (2048), 2);
    EXPECT_EQ (voiceMixRouteForValue (0), 1);
    EXPECT_EQ (voiceMixRouteForValue (4095), 3);
    EXPECT_EQ (distortionTypeItemForValue (1525), 1);
    EXPECT_EQ (distortionTypeItemForValue (1526), 2);
    EXPECT_EQ (distortionTypeItemForValue (4095), 4);

    // 29 algorithms over 0..4095; full scale is the last one, not a 30th.
    const std::pair<int, int> algorithms[] { { 0, 0 }, { 141, 0 }, { 142, 1 }, { 4094, 28 }, { 4095, 28 }, { 9000, 28 } };
    for (const auto& [value, algorithm] : algorithms)
        EXPECT_EQ (algorithmIndexFromRaw (value), algorithm) << value;

    // Item numbers 0..4 (0..7 for FILTER 2 INPUT, by their low two bits) or raw values.
    const std::pair<int, int> noiseExt[] { { 2, 1639 }, { 4, 3277 }, { 5, 5 }, { 1000, 1000 } };
    for (const auto& [c, value] : noiseExt)
        EXPECT_EQ (noiseExtSourceValue (c), value) << c;

    const std::pair<int, int> filter2[] { { 3, 3074 }, { 6, 2051 }, { 8, 8 } };
    for (const auto& [c, value] : filter2)
        EXPECT_EQ (filter2InputValue (c), value) << c;

    EXPECT_EQ (halfItemForValue (2047), 1);
    EXPECT_EQ (halfItemForValue (2048), 2);
    EXPECT_EQ (portamentoEnableItemForValue (511), 1);
    EXPECT_EQ (portamentoEnableItemForValue (512), 2);
    EXPECT_EQ (portamentoEnableItemForValue (2560), 4);
}

TEST (IncomingRouting, PostFilterSourceBitsKeepTheOthers)
{
    // 0 with OSC 2 SINE (bit 2) on is step 2; off again is 0.
    EXPECT_EQ (postFilterSourcesRawWithBit (0, 2, true), 1200);
    EXPECT_EQ (postFilterSourcesRawWithBit (1200, 2, false), 0);

    // Steps 5 (1 + 4) with bit 2 on gives 7, the full value 4095; the other bits stay.
    EXPECT_EQ (postFilterSourcesRawWithBit (3000, 2, true), 4095);
    EXPECT_EQ (postFilterSourcesRawWithBit (4095, 1, false), 3600);
    // Setting a bit that is set changes nothing.
    EXPECT_EQ (postFilterSourcesRawWithBit (600, 1, true), 600);
}

TEST (IncomingRouting, EveryDigitalEffectValueNrpnIsWhereTheChainLooksForCells)
{
    // The chain takes NRPNs outside the range for no grid cell; a table row outside it would
    // never be shown when the A6 sends it.
    int rows = 0;
    forEachDigitalEffectParameterMapping ([&rows] (const DigitalEffectParameterMapping& mapping)
    {
        ++rows;
        EXPECT_GE (mapping.nrpn, firstDigitalEffectValueNrpn) << mapping.algorithm << " " << mapping.column << " " << mapping.row;
        EXPECT_LE (mapping.nrpn, lastDigitalEffectValueNrpn) << mapping.algorithm << " " << mapping.column << " " << mapping.row;
    });
    EXPECT_GT (rows, 0);
}
