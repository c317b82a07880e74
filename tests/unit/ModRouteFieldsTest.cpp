/*
 * Checks how an edit of a modulation route turns into one NRPN value and how that value is named
 * and found again. Each successful edit yields a ModRouteFieldSend with NRPN, raw value, texts and
 * a target id, and parsing that id must lead back to the same NRPN and display name. The readers
 * derive the same raw values and texts from stored route states. Readers and ids share the field
 * codes 1 to 5: enable, source, destination, level and offset. What cannot be addressed comes back
 * as an empty optional.
 */
#include <gtest/gtest.h>

#include "parameters/ModRouteFields.h"
#include "tools/AssignableTargetId.h"

#include <string>

namespace
{
// An enable row uses only route and on; a row for another field uses everything except on.
struct Edit
{
    const char* route;
    const char* field;   ///< "enable" uses on; the others go through modRouteFieldSend
    bool on;
    // All three count from 1, so the zeros in enable rows name nothing; send does not pass them
    // on.
    int category, index, destination;
    double level, offset;
};

struct Sent
{
    const char* actionText;
    int nrpn;
    // Enable uses 0 or 1; the other fields share the range 0 to 4095.
    int raw;
    const char* valueText;
    const char* targetId;
};

std::optional<ModRouteFieldSend> send (const Edit& e)
{
    // The std::string makes this a comparison of characters; == on two const char* would compare
    // addresses.
    if (std::string (e.field) == "enable")
        return modRouteEnableSend (e.route, e.on);

    return modRouteFieldSend (e.route, e.field, e.category, e.index, e.destination, e.level, e.offset);
}

TEST (ModRouteFieldSends, EachEditGivesOneNrpnAndValue)
{
    // The level and offset rows agree with raw = (value + 100) * 20.48, rounded and capped at
    // 4095. So -100 gives 0, 0 gives 2048, -0.001 gives 2047.98 and then 2048, and 100 gives 4096,
    // which the cap brings down to 4095. The text for -0.001 must be "0.00", without a minus sign.
    const std::pair<Edit, Sent> cases[] {
        { { "CLOCK MOD", "enable", true, 0, 0, 0, 0, 0 }, { "CLOCK MOD ENABLE", 648, 1, "ON", "__mod:CLOCK MOD:enable" } },
        { { "CLOCK MOD", "enable", false, 0, 0, 0, 0, 0 }, { "CLOCK MOD ENABLE", 648, 0, "OFF", "__mod:CLOCK MOD:enable" } },
        { { "PORTAMENTO MOD", "enable", true, 0, 0, 0, 0, 0 }, { "PORTAMENTO MOD ENABLE", 3977, 1, "ON", "__mod:PORTAMENTO MOD:enable" } },
        // SAMPLE AND HOLD LVL: the A6 order on every route but S&H MOD, which counts categories.
        { { "LFO 1 MOD", "source", false, 5, 1, 1, 0, 0 }, { "LFO 1 MOD SOURCE", 1036, 726, "SAMPLE AND HOLD LVL", "__mod:LFO 1 MOD:source" } },
        { { "S&H MOD", "source", false, 5, 1, 1, 0, 0 }, { "S&H MOD SOURCE", 1424, 1089, "SAMPLE AND HOLD LVL", "__mod:S&H MOD:source" } },
        { { "OSC1 MOD1", "source", false, 11, 10, 1, 0, 0 }, { "OSC1 MOD1 SOURCE", 1968, 4044, "MIDI CC H", "__mod:OSC1 MOD1:source" } },
        { { "PORTAMENTO MOD", "source", false, 2, 1, 1, 0, 0 }, { "PORTAMENTO MOD SOURCE", 3977, 312, "MOD WHEEL", "__mod:PORTAMENTO MOD:source" } },
        { { "OSC1 MOD2", "destination", false, 1, 1, 9, 0, 0 }, { "OSC1 MOD2 DESTINATION", 1974, 3640, "NZEXT TO OSC1 EXPONENTIAL FM", "__mod:OSC1 MOD2:destination" } },
        { { "OSC1 OSC2FM", "destination", false, 1, 1, 2, 0, 0 }, { "OSC1 OSC2FM DESTINATION", 1971, 1350, "OSC2 TO OSC1 EXPONENTIAL FM AMOUNT", "__mod:OSC1 OSC2FM:destination" } },
        { { "ENV 3 MOD 2", "destination", false, 1, 1, 5, 0, 0 }, { "ENV 3 MOD 2 DESTINATION", 3000, 2048, "ENV 3 RELEASE 1 TIME", "__mod:ENV 3 MOD 2:destination" } },
        { { "OSC 1 LEVEL MOD", "level", false, 1, 1, 1, -100.0, 0 }, { "OSC 1 LEVEL MOD LEVEL", 2209, 0, "-100.00", "__mod:OSC 1 LEVEL MOD:level" } },
        { { "OSC 1 LEVEL MOD", "level", false, 1, 1, 1, 0.0, 0 }, { "OSC 1 LEVEL MOD LEVEL", 2209, 2048, "0.00", "__mod:OSC 1 LEVEL MOD:level" } },
        { { "OSC 1 LEVEL MOD", "offset", false, 1, 1, 1, 0, 100.0 }, { "OSC 1 LEVEL MOD OFFSET", 2215, 4095, "100.00", "__mod:OSC 1 LEVEL MOD:offset" } },
        { { "FILTER 2 MOD 1", "offset", false, 1, 1, 1, 0, -0.001 }, { "FILTER 2 MOD 1 OFFSET", 2456, 2048, "0.00", "__mod:FILTER 2 MOD 1:offset" } },
        // An alias reaches its route and is sent under the route's own name.
        { { "NOISE/EXT LEVEL MOD", "enable", true, 0, 0, 0, 0, 0 }, { "NOISE/EXTERNAL LEVEL MOD ENABLE", 2202, 1, "ON", "__mod:NOISE/EXTERNAL LEVEL MOD:enable" } },
    };

    for (const auto& [edit, expected] : cases)
    {
        SCOPED_TRACE (std::string (edit.route) + " " + edit.field);
        const auto result = send (edit);
        // The checks below dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE (result.has_value());
        EXPECT_EQ (result->actionText, juce::String (expected.actionText));
        EXPECT_EQ (result->nrpn, expected.nrpn);
        EXPECT_EQ (result->rawValue, expected.raw);
        EXPECT_EQ (result->valueText, juce::String (expected.valueText));
        EXPECT_EQ (result->targetId, juce::String (expected.targetId));
    }
}

TEST (ModRouteFieldSends, NothingForUnknownRoutesFieldsSourcesOrDestinations)
{
    // Route and field names must match exactly, including letter case. Source 12, 22 lies outside
    // the name table, and CLOCK MOD and S&H MOD have no selectable destination. The destination
    // limits are probed from just outside: OSC1 MOD2 accepts 9 in the table above but neither 10
    // nor 0, and OSC1 PWM refuses 2.
    const Edit edits[] {
        { "NO SUCH MOD", "enable", true, 0, 0, 0, 0, 0 },
        { "clock mod", "enable", true, 0, 0, 0, 0, 0 },
        { "", "level", false, 1, 1, 1, 10, 0 },
        { "CLOCK MOD", "tab", false, 1, 1, 1, 10, 0 },
        { "CLOCK MOD", "Level", false, 1, 1, 1, 10, 0 },
        { "CLOCK MOD", "source", false, 12, 22, 1, 0, 0 },
        { "S&H MOD", "source", false, 0, 1, 1, 0, 0 },
        { "CLOCK MOD", "destination", false, 1, 1, 1, 0, 0 },
        { "S&H MOD", "destination", false, 1, 1, 1, 0, 0 },
        { "OSC1 MOD2", "destination", false, 1, 1, 10, 0, 0 },
        { "OSC1 MOD2", "destination", false, 1, 1, 0, 0, 0 },
        { "OSC1 PWM", "destination", false, 1, 1, 2, 0, 0 },
    };

    for (const auto& edit : edits)
        EXPECT_FALSE (send (edit).has_value()) << edit.route << " " << edit.field << " " << edit.category << "," << edit.index << " d" << edit.destination;
}

TEST (ModRouteFieldSends, EverySendNamesItsOwnTarget)
{
    // The target id of each send resolves to the same NRPN, so the host and the details panel
    // address what was sent.
    for (const auto& row : modRouteTable)
    {
        SCOPED_TRACE (row.name);
        // The order counts: sends[2] is read below as the destination send.
        std::vector<std::optional<ModRouteFieldSend>> sends {
            modRouteEnableSend (row.name, true),
            modRouteFieldSend (row.name, "source", 3, 2, 1, 0, 0),
            modRouteFieldSend (row.name, "destination", 1, 1, 1, 0, 0),
            modRouteFieldSend (row.name, "level", 1, 1, 1, 55.5, 0),
            modRouteFieldSend (row.name, "offset", 1, 1, 1, 0, -20.25)
        };

        // A negative destinationNrpn marks a route whose destination cannot be chosen, so no
        // destination send may come out of it.
        EXPECT_EQ (sends[2].has_value(), row.destinationNrpn >= 0);

        for (const auto& s : sends)
        {
            if (! s)
                continue;

            const auto target = parseModTargetId (s->targetId);
            ASSERT_TRUE (target.has_value()) << s->targetId;
            EXPECT_EQ (target->nrpn, s->nrpn);
            EXPECT_EQ (target->displayName, s->actionText);
            EXPECT_GE (s->rawValue, target->rawMinimum);
            EXPECT_LE (s->rawValue, target->rawMaximum);
        }
    }
}

//==============================================================================
TEST (ModRouteFieldReaders, RawAndTextFromStoredValues)
{
    // Routes that are not assigned below keep their default state, which the CLOCK MOD rows depend
    // on.
    ModRouteStates routes;
    // This must be a reference: assigning to a copy would leave the stored route at its defaults.
    auto& lfo1 = routes[static_cast<size_t> (modRouteIndex ("LFO 1 MOD"))];
    // The values are enabled, source category, source index, destination, level and offset, in
    // that order.
    lfo1 = { true, 5, 1, 4, 99.91, -50.0 };
    auto& sampleHold = routes[static_cast<size_t> (modRouteIndex ("S&H MOD"))];
    sampleHold = { false, 5, 1, 1, 0.0, 0.0 };
    auto& osc1Pwm = routes[static_cast<size_t> (modRouteIndex ("OSC1 PWM"))];
    osc1Pwm = { true, 12, 22, 3, 0.0, 0.0 };   // no such source, no such destination

    // Raw value and text are expected separately, because a field can have a text while it has no
    // raw value to send.
    struct Case { const char* route; int field; std::optional<int> raw; const char* text; };
    // Level 99.91 gives 199.91 * 20.48 = 4094.16, so 4094, and offset -50 gives 1024. The S&H MOD
    // destination reads RATE but has no raw value, as it cannot be chosen. Destination 3 of OSC1
    // PWM does not exist, so the raw value is empty while the text falls back to OSC1 PULSE WIDTH;
    // an invalid source reads UNKNOWN instead. Codes 0 and 6 lie just outside the fields and give
    // neither.
    const Case cases[] {
        { "LFO 1 MOD", 1, 1, "ON" },
        { "LFO 1 MOD", 2, 726, "SAMPLE AND HOLD LVL" },
        { "LFO 1 MOD", 3, 2048, "PHASE" },
        { "LFO 1 MOD", 4, 4094, "99.91" },
        { "LFO 1 MOD", 5, 1024, "-50.00" },
        { "LFO 1 MOD", 0, std::nullopt, "" },
        { "LFO 1 MOD", 6, std::nullopt, "" },
        { "S&H MOD", 1, 0, "OFF" },
        { "S&H MOD", 2, 1089, "SAMPLE AND HOLD LVL" },
        { "S&H MOD", 3, std::nullopt, "RATE" },
        { "OSC1 PWM", 2, std::nullopt, "UNKNOWN" },
        { "OSC1 PWM", 3, std::nullopt, "OSC1 PULSE WIDTH" },
        // Routes start off with the first source and destination.
        { "CLOCK MOD", 1, 0, "OFF" },
        { "CLOCK MOD", 2, 0, "OFFSET ONLY" },
        { "CLOCK MOD", 4, 2048, "0.00" },
        // The store knows the routes' own names only.
        { "NOISE/EXT LEVEL MOD", 1, std::nullopt, "" },
        { "NO SUCH MOD", 1, std::nullopt, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.route) + " field " + std::to_string (c.field));
        EXPECT_EQ (modRouteFieldRawFor (c.route, c.field, routes), c.raw);
        EXPECT_EQ (modRouteFieldTextFor (c.route, c.field, routes), juce::String (c.text));
    }
}

//==============================================================================
TEST (ModTargetId, MakeAndParseRoundTripOverEveryRouteField)
{
    // Indexed by field - 1, like nrpns below, so both arrays have to keep the order of the field
    // codes.
    const char* suffixes[] { " ENABLE", " SOURCE", " DESTINATION", " LEVEL", " OFFSET" };

    for (const auto& row : modRouteTable)
    {
        const int nrpns[] { row.enableNrpn, row.sourceNrpn, row.destinationNrpn, row.levelNrpn, row.offsetNrpn };

        for (int field = 1; field <= 5; ++field)
        {
            const auto id = makeModTargetId (row.name, field);
            SCOPED_TRACE (id);
            const auto parsed = parseModTargetId (id);

            // The route lacks this field, so its id must not parse; the continue keeps the empty
            // result from being dereferenced below.
            if (nrpns[field - 1] < 0)
            {
                EXPECT_FALSE (parsed.has_value());
                continue;
            }

            ASSERT_TRUE (parsed.has_value());
            EXPECT_EQ (parsed->route, juce::String (row.name));
            EXPECT_EQ (parsed->fieldCode, field);
            EXPECT_EQ (parsed->displayName, juce::String (row.name) + suffixes[field - 1]);
            EXPECT_EQ (parsed->nrpn, nrpns[field - 1]);
            EXPECT_EQ (parsed->rawMinimum, 0);
            EXPECT_EQ (parsed->rawMaximum, field == 1 ? 1 : 4095);
        }
    }
}

TEST (ModTargetId, FormsAndRejections)
{
    // The route is trimmed on its way into the id. Codes outside 1 to 5 become "tab", a field the
    // parser refuses, so such an id leads to no NRPN.
    EXPECT_EQ (makeModTargetId ("  CLOCK MOD ", 4), "__mod:CLOCK MOD:level");
    EXPECT_EQ (makeModTargetId ("CLOCK MOD", 0), "__mod:CLOCK MOD:tab");
    EXPECT_EQ (makeModTargetId ("CLOCK MOD", 6), "__mod:CLOCK MOD:tab");
    EXPECT_EQ (makeModTargetId ("CLOCK MOD", -1), "__mod:CLOCK MOD:tab");

    // This parser wants the exact lower-case word. The id parser accepts " Level " further down,
    // so trimming and case folding belong to the id parser.
    EXPECT_EQ (parseModTargetField ("offset"), 5);
    EXPECT_FALSE (parseModTargetField ("tab").has_value());
    EXPECT_FALSE (parseModTargetField ("Offset").has_value());

    // The field is trimmed and read in any letter case; the route is trimmed but exact.
    const auto spaced = parseModTargetId ("__mod: CLOCK MOD : Level ");
    ASSERT_TRUE (spaced.has_value());
    EXPECT_EQ (spaced->route, "CLOCK MOD");
    EXPECT_EQ (spaced->displayName, "CLOCK MOD LEVEL");
    EXPECT_EQ (spaced->nrpn, 651);

    // Each id breaks one of the rules for prefix, route, field or number of parts. The prefix is
    // case-sensitive, a numeric field code is no substitute for the word, and a further ":x"
    // spoils an otherwise valid id. Aliases are refused too, although modRouteEnableSend accepts
    // them: its target id already carries the route's own name.
    for (const auto* id : { "__mod:clock mod:level", "__mod:CLOCK MOD:tab", "__mod:CLOCK MOD:", "__mod:CLOCK MOD",
                            "__mod::level", "__mod:level", "__mod:", "", "__MOD:CLOCK MOD:level", "mod:CLOCK MOD:level",
                            "__mod:CLOCK MOD:destination", "__mod:S&H MOD:destination", "__mod:CLOCK MOD:4",
                            "__mod:NOISE/EXT LEVEL MOD:level", "__mod:CLOCK MOD:level:x", "__interface:648" })
        EXPECT_FALSE (parseModTargetId (id).has_value()) << id;
}
} // namespace
