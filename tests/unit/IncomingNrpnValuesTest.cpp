/*
 * Checks how a received NRPN number and value are turned into parameter rows, scaled values,
 * oscillator destinations, names and log texts. Most tests walk a table of inputs and expected
 * results through one free function. The lookups are also given numbers that match nothing, for
 * which they return an empty result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "parameters/IncomingNrpnValues.h"
#include "device/NrpnMessages.h"
#include "parameters/NrpnNames.h"
#include "midi/MidiMessageDescription.h"
#include "midi/NrpnAssembler.h"
#include "support/ParameterRow.h"

using orvane::test::parameterRow;

TEST (IncomingNrpnValues, ScaledToTheParameter)
{
    struct Case
    {
        const char* id;
        int received, expected;
    };

    // Rescaled values are rounded to the nearest: 128 * 127 / 4095 = 3.97 gives 4, and 8191 * 127
    // / 16383 = 63.496 gives 63. The arp length is limited instead: 5000 becomes 4095, not the
    // 1250 that rescaling would give.
    const Case cases[] {
        { "env1.keybase", 60, 60 },
        { "env1.keybase", 0, 0 },
        { "env1.keybase", 127, 127 },
        { "env1.keybase", 128, 4 },      // above the raw range: read on the 4095 scale
        { "env1.keybase", 2048, 64 },
        { "env1.keybase", 4095, 127 },
        { "env2.keybase", 8191, 63 },    // above 4095: read on the 16383 scale
        { "env3.keybase", 16383, 127 },
        { "performance.arp.length", 5000, 4095 },
        { "performance.arp.length", 100, 100 },
        { "osc1.semitone", 5000, 5000 }, // the control clamps
        { "env1.attacktime", 16383, 16383 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (scaleIncomingNrpnValue (parameterRow (c.id), c.received), c.expected) << c.id << " " << c.received;
}

TEST (IncomingNrpnValues, RowsOfAnNrpn)
{
    EXPECT_EQ (parameterRowsWithNrpn (1920), std::vector<int> { 18 });
    EXPECT_EQ (a6ParameterTable[18].nrpn, 1920);
    EXPECT_EQ (parameterRowsWithNrpn (arpLengthNrpn), std::vector<int> { 6 });
    EXPECT_TRUE (parameterRowsWithNrpn (5000).empty());
    EXPECT_TRUE (parameterRowsWithNrpn (-1).empty());   // unwired rows are no NRPN's

    // Every wired row is found under its own NRPN.
    for (size_t i = 0; i < a6ParameterTable.size(); ++i)
    {
        // A negative nrpn marks an unwired row, which cannot be looked up.
        if (a6ParameterTable[i].nrpn < 0)
            continue;

        const auto& rows = parameterRowsWithNrpn (a6ParameterTable[i].nrpn);
        // Asks for membership, not equality, so rows that share an NRPN would pass too.
        EXPECT_NE (std::find (rows.begin(), rows.end(), static_cast<int> (i)), rows.end()) << a6ParameterTable[i].id;
    }
}

TEST (IncomingNrpnValues, Osc2ToOsc1DestinationsByAssignPosition)
{
    struct Case
    {
        int assignRaw, mask;
    };

    // The nearest position wins: 256 is closer to 0 than to 513, 257 is closer to 513. The mask
    // does not rise with the value, since 1536 gives 4 but 2050 gives 3, so it cannot be computed
    // as a step number. Values past the last position stay at 7.
    const Case cases[] {
        { -10, 0 }, { 0, 0 }, { 256, 0 }, { 257, 1 }, { 513, 1 },
        { 769, 1 },     // as near to 513 as to 1025: the first wins
        { 1025, 2 }, { 1536, 4 }, { 2050, 3 }, { 2100, 3 }, { 2561, 5 }, { 3073, 6 },
        { 3328, 6 }, { 3329, 7 }, { 3583, 7 }, { 3584, 7 }, { 4095, 7 }, { 16383, 7 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (osc2ToOsc1DestinationMask (c.assignRaw), c.mask) << c.assignRaw;
}

TEST (NrpnNames, NamesFromTheConstantTables)
{
    struct Case
    {
        int nrpn, value;
        const char* expected;
    };

    const Case cases[] {
        { 2706, 0, "ENV 1 Trigger" },
        { 2711, 5, "ENV 1 Loop Settings" },
        { 2834, 0, "ENV 2 Trigger" },
        { 2839, 0, "ENV 2 Loop Settings" },
        { 2962, 0, "ENV 3 Trigger" },
        { 2967, 0, "ENV 3 Loop/Page" },
        { 1920, 2048, "Semitone" },                 // the table's name, not in capitals
        { 2817, 0, "ENV 2 Attack Time" },
        { 1983, 100, "OSC1 MOD1 LEVEL" },
        { 1968, 3, "OSC1 MOD1 SOURCE" },
        { 1958, 1, "OSC1 MOD1 ENABLE" },
        { 3977, 1, "PORTAMENTO MOD ENABLE" },       // one NRPN, two fields: 0 and 1 are on/off ...
        { 3977, 2, "PORTAMENTO MOD SOURCE" },       // ... anything above is a source
        { 5000, 7, "" },
        { -1, 0, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (tableNameForNrpn (c.nrpn, c.value), c.expected) << c.nrpn << " " << c.value;

    const auto page = envelopePageForNrpn (2967);
    // Has to stop the test on failure, as the next lines dereference page.
    ASSERT_TRUE (page);
    // Envelopes count from 0, so ENV 3 is 2.
    EXPECT_EQ (page->envelope, 2);
    EXPECT_EQ (page->page, EnvelopePageNrpn::Page::loop);
    EXPECT_EQ (envelopePageForNrpn (2834)->page, EnvelopePageNrpn::Page::trigger);
    // 2707 directly follows the trigger page of ENV 1, so page numbers must match exactly.
    EXPECT_FALSE (envelopePageForNrpn (2707));
}

TEST (NrpnNames, LastNrpnLabelAndDecodedLine)
{
    // A negative NRPN stands for nothing received yet, while an empty name reads as unmapped.
    EXPECT_EQ (lastNrpnLabelText (-1, -1, 1, {}), "Last NRPN: none");
    EXPECT_EQ (lastNrpnLabelText (5000, 7, 1, {}), "Last NRPN: ch 1 / 5000 = 7 (unmapped)");
    EXPECT_EQ (lastNrpnLabelText (2706, 16383, 12, "ENV 1 Trigger"), "Last NRPN: ch 12 / 2706 = 16383 (ENV 1 Trigger)");

    // The fields are channel, parameter, value, msb and lsb, and they agree: 16 * 128 + 0 = 2048.
    const AssembledNrpn semitone { 3, 1920, 2048, 16, 0 };
    // The name and env-loop parts are left out when their text is empty, and the last argument
    // adds the confirmation suffix before the line break.
    EXPECT_EQ (describeDecodedNrpn (semitone, "Semitone", {}, false),
               "Decoded NRPN: ch=3 parameter=1920 name=\"Semitone\" value=2048 msb=16 lsb=0\n");
    EXPECT_EQ (describeDecodedNrpn (semitone, {}, "LOOP 2-4", true),
               "Decoded NRPN: ch=3 parameter=1920 env-loop=\"LOOP 2-4\" value=2048 msb=16 lsb=0  confirmation-of-last-send\n");
}

TEST (NrpnMessages, SendButtonTexts)
{
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ (NrpnMessages::sendButtonText, "SEND");
    EXPECT_STREQ (NrpnMessages::sendButtonTooltip (true), "Re-send this parameter's current value to the A6.");
    EXPECT_STREQ (NrpnMessages::sendButtonTooltip (false), "Send this parameter's current value to the A6.");
}
