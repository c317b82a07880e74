/*
 * Checks the names of modulation sources and destinations and the lookups from a parameter,
 * interface control or effect label to the routes that act on it. Those lookups return pairs of
 * route and destination index, where index 0 stands for the route as a whole, whatever destination
 * it is set to. modulationSetTextFor then matches such pairs against the stored route states and
 * lists the enabled ones with their sources. The pairs are compared as vectors, so their order is
 * part of the result.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "parameters/ModulationNames.h"

#include <set>
#include <string>
#include <vector>

// Printed by GoogleTest when a list of pairs differs.
static void PrintTo (const ModRouteDestinationPair& pair, std::ostream* out)
{
    *out << "(" << pair.route << ", " << pair.destinationIndex << ")";
}

namespace
{
using Pairs = std::vector<ModRouteDestinationPair>;

TEST (ModSourceNames, NamesByCategoryAndIndex)
{
    struct Case { int category, index; const char* name; };
    // The table has 12 categories of 21 cells. Category 12 fills its row with seven stages for
    // each of three envelopes, so index 7 ends ENV 1, 8 starts ENV 2 and 21 ends ENV 3. Shorter
    // categories leave empty cells at the end of the row.
    const Case cases[] {
        { 1, 1, "OFFSET ONLY" },
        { 1, 6, "MIDI AFTERTOUCH" },
        { 2, 9, "MIDI VOLUME" },
        { 5, 1, "SAMPLE AND HOLD LVL" },
        { 10, 7, "MIDI START/CONT" },
        { 11, 10, "MIDI CC H" },
        { 12, 7, "ENV 1 END" },
        { 12, 8, "ENV 2 ATTACK" },
        { 12, 21, "ENV 3 END" },
        // An empty cell shows its category; outside the table is UNKNOWN.
        { 3, 4, "LFOS" },
        { 1, 21, "KEYBOARD / VOICE" },
        { 3, 22, "UNKNOWN" },
        { 0, 1, "UNKNOWN" },
        { 13, 1, "UNKNOWN" },
        { 4, 0, "UNKNOWN" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (modSourceName (c.category, c.index), juce::String (c.name)) << c.category << "," << c.index;

    EXPECT_EQ (modSourceCategoryName (7), "SEQUENCER / ARP");
    EXPECT_EQ (modSourceCategoryName (0), "UNKNOWN");

    // Each of the 79 sources has a name of its own.
    std::set<juce::String> names;

    // The inner loop has to stop at the category's own size: empty cells beyond it repeat the
    // category name, and insert would report them as duplicates.
    for (int c = 1; c <= 12; ++c)
        for (int i = 1; i <= modSourceCategorySize (c); ++i)
            EXPECT_TRUE (names.insert (modSourceName (c, i)).second) << modSourceName (c, i);

    EXPECT_EQ (names.size(), 79u);
}

TEST (ModSourceNames, NameForRawFollowsTheA6Order)
{
    // These bands are not those of modSourceStepForRaw: here 52 is already VOX KEY NUMBER, while
    // the panel steps start it at 53. Values beyond either end take the first or last source.
    const std::pair<int, const char*> cases[] {
        { -1, "OFFSET ONLY" }, { 51, "OFFSET ONLY" }, { 52, "VOX KEY NUMBER" }, { 726, "SAMPLE AND HOLD LVL" },
        { 1400, "VOICE RANDOM" }, { 2540, "GLOBAL RANDOM" }, { 3681, "MIDI CC A" }, { 4095, "MIDI CC H" },
        { 5000, "MIDI CC H" },
    };

    for (const auto& [raw, name] : cases)
        EXPECT_EQ (modSourceNameForRaw (raw), juce::String (name)) << raw;
}

TEST (ModDestinationNames, ByRouteAndIndex)
{
    struct Case { const char* route; int index; const char* name; };
    // An index outside the route's list falls back to its first destination, as 0 and 7 do for LFO
    // 1 MOD. Routes without a list lose one trailing " MOD" and are put in upper case: RING MOD
    // LEVEL MOD keeps its inner MOD and becomes RING MOD LEVEL. If nothing remains, the name is
    // DESTINATION.
    const Case cases[] {
        { "LFO 1 MOD", 0, "FREQUENCY" },
        { "LFO 1 MOD", 1, "FREQUENCY" },
        { "LFO 3 MOD", 6, "OFFSET" },
        { "LFO 1 MOD", 7, "FREQUENCY" },
        { "OSC1 MOD1", 9, "NZEXT TO OSC1 EXPONENTIAL FM" },
        { "OSC2 MOD3", 4, "NZEXT TO OSC2 PULSE WIDTH" },
        { "OSC1 OSC2FM", 3, "OSC2 TO OSC1 PWM AMOUNT" },
        { "OSC1 PWM", 5, "OSC1 PULSE WIDTH" },
        { "OSC2 PWM", 1, "OSC2 PULSE WIDTH" },
        { "FILTER 1 MOD 3", 1, "FILTER 1 FREQUENCY" },
        { "FILTER 2 MOD 1", 2, "FILTER 2 RESONANCE" },
        { "FILTER 2 MOD 1", 3, "FILTER 2 FREQUENCY" },
        { "ENV 1 MOD 1", 1, "ENV 1 DELAY TIME" },
        { "ENV 2 MOD 3", 7, "ENV 2 DECAY 2 LEVEL" },
        { "ENV 3 MOD 2", 8, "ENV 3 SUSTAIN LEVEL" },
        { "VOICE MIX MOD", 2, "AUX OUT PAN" },
        { "ANALOG DISTORTION MOD", 3, "DISTORTION SEND" },
        { "DIGITAL EFFECTS MOD", 3, "DFX SEND L&R" },
        { "DIGITAL EFFECTS MOD", 4, "DFX PAN" },
        { "S&H MOD", 2, "RATE" },
        // Fixed destinations are named after the route.
        { "OSC 1 LEVEL MOD", 1, "OSC 1 LEVEL" },
        { "RING MOD LEVEL MOD", 1, "RING MOD LEVEL" },
        { "NOISE/EXTERNAL LEVEL MOD", 1, "NOISE/EXTERNAL LEVEL" },
        { "PRE FILTER MOD", 1, "PRE FILTER" },
        { "CLOCK MOD", 1, "CLOCK" },
        { "SEQUENCER MOD", 0, "SEQUENCER" },
        { "some route", 1, "SOME ROUTE" },
        { " MOD", 1, "DESTINATION" },
        { "", 1, "DESTINATION" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (modRouteDestinationName (c.route, c.index), juce::String (c.name)) << c.route << " " << c.index;

    // Every destination a route can take has a name of its own.
    for (const auto& row : modRouteTable)
    {
        std::set<juce::String> names;

        // destinationRaw turns negative past the last destination, which ends the loop. Going
        // further would meet the fallback to the first name and fail as a duplicate.
        for (int i = 1; row.destinationRaw (i) >= 0; ++i)
            EXPECT_TRUE (names.insert (modRouteDestinationName (row.name, i)).second) << row.name << " " << i;
    }
}

TEST (ModDestinations, RoutesActingOnAParameter)
{
    // Oscillator, filter and envelope parameters are reached by three numbered routes each, all
    // with the same index; osc1.pwm also has the separate OSC1 PWM route, which uses index 0. Ids
    // are case-sensitive, and a parameter that no route acts on gives an empty list.
    const std::pair<const char*, Pairs> cases[] {
        { "osc1.pwm", { { "OSC1 MOD1", 3 }, { "OSC1 MOD2", 3 }, { "OSC1 MOD3", 3 }, { "OSC1 PWM", 0 } } },
        { "osc2.cents", { { "OSC2 MOD1", 1 }, { "OSC2 MOD2", 1 }, { "OSC2 MOD3", 1 } } },
        { "osc1.square", { { "OSC1 MOD1", 2 }, { "OSC1 MOD2", 2 }, { "OSC1 MOD3", 2 } } },
        { "prefilter.noiseext", { { "NOISE/EXTERNAL LEVEL MOD", 0 } } },
        { "postfilter.ringmod", { { "PRE FILTER MOD", 0 } } },
        { "filter1.frequency", { { "FILTER 1 MOD 1", 1 }, { "FILTER 1 MOD 2", 1 }, { "FILTER 1 MOD 3", 1 } } },
        { "filter2.resonance", { { "FILTER 2 MOD 1", 2 }, { "FILTER 2 MOD 2", 2 }, { "FILTER 2 MOD 3", 2 } } },
        { "env2.sustainlevel", { { "ENV 2 MOD 1", 8 }, { "ENV 2 MOD 2", 8 }, { "ENV 2 MOD 3", 8 } } },
        { "env3.delaytime", { { "ENV 3 MOD 1", 1 }, { "ENV 3 MOD 2", 1 }, { "ENV 3 MOD 3", 1 } } },
        { "lfo3.wavewidth", { { "LFO 3 MOD", 5 } } },
        { "lfo1.rate", { { "LFO 1 MOD", 1 } } },
        { "sh.rate", { { "S&H MOD", 0 } } },
        { "performance.tempo", { { "CLOCK MOD", 0 } } },
        { "performance.arp.progmax", { { "ARP MOD", 0 } } },
        { "performance.lowerportamento.offset", { { "PORTAMENTO MOD", 0 } } },
        { "osc2toosc1.linfm", {} },
        { "performance.portamento.time", {} },
        { "env1.attacklevel", {} },
        { "OSC1.PWM", {} },
        { "", {} },
    };

    for (const auto& [id, expected] : cases)
        EXPECT_EQ (modDestinationsForParameter (id), expected) << id;

    // Over the whole table every pair names a route and a destination it can take.
    for (const auto& info : a6ParameterTable)
    {
        for (const auto& pair : modDestinationsForParameter (info.id))
        {
            const auto row = modRouteNrpns (pair.route);
            // The row is dereferenced in the next check, so an unknown route must end the test
            // here.
            ASSERT_TRUE (row.has_value()) << info.id << " " << pair.route;
            // Index 0 is not a destination number and is let through first; any other index must
            // have a raw value on that route.
            EXPECT_TRUE (pair.destinationIndex == 0 || row->destinationRaw (pair.destinationIndex) >= 0) << info.id;
        }
    }
}

TEST (ModDestinations, InterfaceControlsAndEffectCells)
{
    const Pairs voiceMixPan { { "VOICE MIX MOD", 1 }, { "VOICE MIX MOD", 2 } };
    const Pairs distortionSend { { "ANALOG DISTORTION MOD", 1 } };
    const Pairs sends { { "DIGITAL EFFECTS MOD", 1 }, { "DIGITAL EFFECTS MOD", 2 }, { "DIGITAL EFFECTS MOD", 3 } };
    const Pairs pan { { "DIGITAL EFFECTS MOD", 4 } };

    // Either the NRPN or the name is enough: 3073 matches under any name, and the name matches
    // with NRPN -1. Names are trimmed and read in any letter case. 3072 with VOICE MIX LEVEL meets
    // neither condition.
    EXPECT_EQ (modDestinationsForInterface ("anything", 3073), voiceMixPan);
    EXPECT_EQ (modDestinationsForInterface (" voice mix pan ", -1), voiceMixPan);
    EXPECT_EQ (modDestinationsForInterface ("", 3331), distortionSend);
    EXPECT_EQ (modDestinationsForInterface ("Analog Distortion Send", 0), distortionSend);
    EXPECT_EQ (modDestinationsForInterface ("VOICE MIX LEVEL", 3072), Pairs {});

    // SEND stands for the three send destinations together, while PAN stands for destination 4
    // alone.
    EXPECT_EQ (modDestinationsForEffectLabel ("SEND"), sends);
    EXPECT_EQ (modDestinationsForEffectLabel (" fx send l "), sends);
    EXPECT_EQ (modDestinationsForEffectLabel ("PAN"), pan);
    // A number may precede PAN if a space or hyphen separates them, so "6PAN" is refused. PAN must
    // also be a whole word, which rules out PANNING.
    EXPECT_EQ (modDestinationsForEffectLabel ("3 pan"), pan);
    EXPECT_EQ (modDestinationsForEffectLabel ("5-PAN"), pan);
    EXPECT_EQ (modDestinationsForEffectLabel ("6PAN"), Pairs {});
    EXPECT_EQ (modDestinationsForEffectLabel ("PANNING"), Pairs {});
    EXPECT_EQ (modDestinationsForEffectLabel (""), Pairs {});
}

TEST (ModulationSetText, NamesEnabledRoutesOnTheirDestination)
{
    ModRouteStates routes;
    auto& lfo1 = routes[static_cast<size_t> (modRouteIndex ("LFO 1 MOD"))];
    lfo1 = { true, 3, 2, 1, 50.0, 0.0 };
    auto& osc1Mod2 = routes[static_cast<size_t> (modRouteIndex ("OSC1 MOD2"))];
    // Source 2, 1 is MOD WHEEL, and destination 3 is the index that osc1.pwm lists for this route.
    osc1Mod2 = { true, 2, 1, 3, 10.0, 0.0 };
    auto& osc1Mod3 = routes[static_cast<size_t> (modRouteIndex ("OSC1 MOD3"))];
    // Set to the same destination as OSC1 MOD2 but disabled, so only the enable flag keeps it out
    // of the text.
    osc1Mod3 = { false, 2, 2, 3, 10.0, 0.0 };
    auto& osc1Pwm = routes[static_cast<size_t> (modRouteIndex ("OSC1 PWM"))];
    // Destination 7 does not exist on this route. It is still listed for osc1.pwm, because the
    // pair there has index 0 and the stored destination is not compared.
    osc1Pwm = { true, 4, 3, 7, 10.0, 0.0 };

    struct Case { Pairs pairs; const char* text; };
    // For osc1.pwm the pairs are OSC1 MOD1, MOD2 and MOD3 at 3 and OSC1 PWM at 0. MOD1 is off by
    // default and MOD3 is disabled, which leaves MOD2 and OSC1 PWM, joined by a comma in the order
    // of the pairs. If no pair remains, the text is NONE.
    const Case cases[] {
        { {}, "NONE" },
        { { { "LFO 1 MOD", 1 } }, "LFO 1 MOD BY LFO 2" },
        { { { "LFO 1 MOD", 0 } }, "LFO 1 MOD BY LFO 2" },
        // Enabled but set to another destination.
        { { { "LFO 1 MOD", 2 } }, "NONE" },
        // Disabled routes, unknown routes and aliases are left out.
        { { { "OSC1 MOD3", 3 }, { "NO SUCH MOD", 0 }, { "NOISE/EXT LEVEL MOD", 0 } }, "NONE" },
        { modDestinationsForParameter ("osc1.pwm"), "OSC1 MOD2 BY MOD WHEEL, OSC1 PWM BY ENVELOPE 3" },
        { modDestinationsForParameter ("osc1.semitone"), "NONE" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (modulationSetTextFor (c.pairs, routes), juce::String (c.text)) << c.text;
}
} // namespace
