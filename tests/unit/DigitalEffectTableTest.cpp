// The digital-effect algorithms and their parameter table: the table's shape, the stored-byte
// order of every algorithm, and the look-ups over it.
#include <gtest/gtest.h>

#include "effects/DigitalEffectTable.h"

#include <map>
#include <set>

namespace
{
// The pointers refer straight into the table and own nothing. Their order is the table's order,
// which the block and ordering checks below depend on.
std::vector<const DigitalEffectParameterEntry*> tableRows()
{
    std::vector<const DigitalEffectParameterEntry*> rows;

    for (int i = 0; i < digitalEffectParameterCount; ++i)
        rows.push_back (digitalEffectParameterTable() + i);

    return rows;
}

// The bar keeps labels apart that contain blanks, such as "RM OUT" or "UNUSED ROOM GATE". One
// joined string also shows a whole order at once when a comparison fails.
juce::String labelsOf (const std::vector<DigitalEffectParameterMapping>& mappings)
{
    juce::StringArray labels;

    for (const auto& mapping : mappings)
        labels.add (mapping.label);

    return labels.joinIntoString ("|");
}
} // namespace

// Algorithm numbers run from 0 to 28. The three look-ups return a null pointer outside that range,
// so a caller has to check before using the text.
TEST (DigitalEffectTable, AlgorithmArraysAndTheirEnds)
{
    EXPECT_STREQ (algorithmName (0), "Large Hall");
    EXPECT_STREQ (algorithmName (24), "Flange > Delay > Room");
    EXPECT_STREQ (algorithmName (28), "Room > Delay");
    EXPECT_STREQ (algorithmSlug (24), "flange_to_delay_to_room_multi_3");
    EXPECT_STREQ (algorithmRoutingConfiguration (15), "Dual Mono");
    EXPECT_STREQ (algorithmRoutingConfiguration (24), "Triple Chain");

    for (const auto outside : { -1, 29, 1000 })
    {
        EXPECT_EQ (algorithmName (outside), nullptr);
        EXPECT_EQ (algorithmSlug (outside), nullptr);
        EXPECT_EQ (algorithmRoutingConfiguration (outside), nullptr);
    }
}

// A single walk gathers ids, cells, NRPN uses and block order, and checks each row on the way. The
// sums over the whole table are compared after the loop.
TEST (DigitalEffectTable, OnePassOverTheRows)
{
    // The table is not sorted by algorithm number: the block of algorithm 2, for example, comes
    // after that of 14.
    const std::vector<int> blockOrder { 0, 1, 3, 4, 5, 6, 7, 11, 12, 13, 14, 2, 16, 17, 19, 8, 9, 10, 25, 26, 27, 18, 15,
                                        20, 21, 22, 23, 28, 24 };
    std::vector<int> blocks;
    // Ids are gathered in lower case because the family look-up ignores case; two ids that differ
    // just in case would otherwise count as distinct.
    std::set<juce::String> lowerCaseIds;
    std::map<int, std::set<std::pair<int, int>>> cellsByAlgorithm;
    std::map<int, std::map<int, int>> nrpnUses;
    // Holds the next expected CONFIG row for each algorithm. A new key starts at 0, so the first
    // CONFIG row of a block has to be row 0.
    std::map<int, int> configRowsByAlgorithm;
    int configRows = 0;
    const DigitalEffectParameterEntry* previous = nullptr;

    for (const auto* row : tableRows())
    {
        const auto algorithm = effectFamilyOfMapping (*row);
        // This has to stop the test, since a row without an algorithm has no name or slug for the
        // checks that follow.
        ASSERT_GE (algorithm, 0) << row->parameterId;
        const juce::String id (row->parameterId);
        const juce::String label (row->label);

        // A change of algorithm starts a new block. If an algorithm's rows were split into two
        // places, its number would be recorded twice and the comparison with blockOrder would
        // fail.
        if (blocks.empty() || blocks.back() != algorithm)
        {
            blocks.push_back (algorithm);
        }
        else if (previous != nullptr)
        {
            // Inside a block the rows ascend by column, then by row.
            EXPECT_TRUE (row->column > previous->column || (row->column == previous->column && row->row > previous->row)) << id;
        }

        EXPECT_STREQ (row->effectName, algorithmName (algorithm));
        // The insertion reports false when the cell is already taken, so two rows of one algorithm
        // cannot share a column and row.
        EXPECT_TRUE (cellsByAlgorithm[algorithm].insert ({ row->column, row->row }).second) << id;
        EXPECT_TRUE (lowerCaseIds.insert (id.toLowerCase()).second) << id;
        ++nrpnUses[algorithm][row->nrpn];

        // Labels: 3 to 6 capitals and digits, at most one blank.
        EXPECT_TRUE (label.length() >= 3 && label.length() <= 6 && label.containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ")
                     && label.length() - label.removeCharacters (" ").length() <= 1) << label;

        // "effects.digital." + slug + "." + section + "." + label in lower case, "_" for the blank.
        const auto prefix = "effects.digital." + juce::String (algorithmSlug (algorithm)) + ".";
        // The section is what remains between the slug's dot and the last dot:
        // "effects.digital.large_hall.2.pdtime" leaves "2". If the prefix is absent the result is
        // empty, and the rebuilt id no longer equals the original.
        const auto section = id.fromFirstOccurrenceOf (prefix, false, false).upToLastOccurrenceOf (".", false, false);
        EXPECT_EQ (id, prefix + section + "." + label.toLowerCase().replaceCharacter (' ', '_'));
        // Column 0 has to carry the section "config"; other columns need a section that is not
        // empty and has no further dot in it.
        EXPECT_TRUE (row->column == 0 ? section == "config" : section.isNotEmpty() && ! section.containsChar ('.')) << id;

        if (row->column == 0)
        {
            EXPECT_STREQ (row->screen, "CONFIG");
            EXPECT_EQ (row->row, configRowsByAlgorithm[algorithm]++) << id;   // rows 0, 1, 2 ... without gaps
            // CONFIG NRPNs are checked by range because, unlike those of the PARAM cells, they do
            // not follow from the row number.
            EXPECT_TRUE (row->nrpn >= 3604 && row->nrpn <= 3609) << id;

            if (row->row == 0)
            {
                EXPECT_EQ (label, "SEND");
                EXPECT_EQ (row->nrpn, 3604);
            }

            ++configRows;
        }
        else
        {
            EXPECT_TRUE (row->column >= 1 && row->column <= 5 && row->row >= 0 && row->row <= 5) << id;
            EXPECT_EQ (juce::String (row->screen), "PARAM" + juce::String (row->column));
            // Each PARAM column spans six NRPNs. PARAM1 row 0 is 3603 + 6 + 0 = 3609, PARAM3 row 0
            // is 3621, and the largest possible value is 3603 + 30 + 5 = 3638.
            EXPECT_EQ (row->nrpn, 3603 + 6 * row->column + row->row) << id;
        }

        previous = row;
    }

    EXPECT_EQ (blocks, blockOrder);
    EXPECT_EQ (configRows, 84);

    // Within an algorithm no NRPN occurs twice, except 3609 in Delay:Delay and Chorus:Chorus,
    // where it is both the CONFIG "OUT R" and the first PARAM cell.
    for (const auto& [algorithm, uses] : nrpnUses)
        for (const auto& [nrpn, count] : uses)
            EXPECT_EQ (count, (nrpn == 3609 && (algorithm == 15 || algorithm == 18)) ? 2 : 1) << algorithm << " " << nrpn;

    int visited = 0;
    // The visitor is called once per table row with the algorithm already resolved, so the count
    // has to equal the size of the table.
    forEachDigitalEffectParameterMapping ([&visited] (const DigitalEffectParameterMapping& mapping)
    {
        EXPECT_TRUE (mapping.algorithm >= 0 && mapping.algorithm <= 28);
        ++visited;
    });
    EXPECT_EQ (visited, digitalEffectParameterCount);
}

TEST (DigitalEffectTable, FamilyOfARowComparesItsPrefixIgnoringCase)
{
    const auto& first = digitalEffectParameterTable()[0];
    // A copy is altered so that the table itself stays untouched. Its other fields still belong to
    // the first row, which shows that the id alone decides the result.
    DigitalEffectParameterEntry entry = first;

    // Several slugs begin with the same word, such as room_plus_hall and room_to_delay. The
    // closing dot belongs to the comparison, so a shorter slug cannot claim the ids of a longer
    // one. Empty, null and unknown ids give -1.
    const struct
    {
        const char* id;
        int algorithm;
    } cases[] {
        { "EFFECTS.DIGITAL.ROOM_PLUS_HALL.HALL_1.DECAY", 8 },
        { "effects.digital.room_to_delay.delay_3.pand", 28 },
        { "effects.digital.room", -1 },               // a slug without its closing dot
        { "effects.digital.room_plus", -1 },
        { "effects.digital.unknown.1.decay", -1 },
        { "", -1 },
        { nullptr, -1 },
    };

    for (const auto& c : cases)
    {
        entry.parameterId = c.id;
        // A null id must not be streamed as text, so the failure message replaces it with a word.
        EXPECT_EQ (effectFamilyOfMapping (entry), c.algorithm) << (c.id != nullptr ? c.id : "null");
    }
}

// The position in the returned list is the position of the stored byte, so swapping two labels
// here would assign stored values to the wrong parameters.
TEST (DigitalEffectTable, StoredByteOrderOfEveryAlgorithm)
{
    const char* const roomReverb = "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|LDAMP|HDAMP|SPREAD|SHAPE|ELEVEL|GATE|HOLD|RELEAS|SWIRL|DEPTH|OUT";
    const char* const plate = "DECAY|LSHELF|HPF|LPF|DENS|DIFF|PDTIME|PDMIX|LDAMP|HDAMP|SWIRL|DEPTH|GATE|HOLD|RELEAS|OUT";
    // The array is indexed by algorithm number. The order follows the stored bytes and not the
    // grid: algorithm 28 has RELEAS after PAND, away from GATE and HOLD. A label may occur twice,
    // as FDBK does in algorithm 24, so position and not label identifies a byte. SEND appears in
    // none of the lists.
    const char* const expected[digitalEffectAlgorithmCount] {
        "DECAY|BOOST|BASSF|LPF|DENS|DIFF|PDTIME|PDMIX|LDAMP|HDAMP|SWIRL|DEPTH|GATE|HOLD|RELEAS|OUT",
        "DECAY|BOOST|BASSF|LPF|DENS|DIFF|PDTIME|PDMIX|LDAMP|HDAMP|SWIRL|DEPTH|SPREAD|SHAPE|ELEVEL|GATE|HOLD|RELEAS|OUT",
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|LDAMP|HDAMP|GATE|HOLD|RELEAS|SWIRL|WIDTH|OUT",
        roomReverb, roomReverb, roomReverb,
        plate, plate,
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|LDAMP|HDAMP|RM OUT|DECAY|BOOST|BASSF|LPF|DENS|DIFF|PDTIME|PDMIX|HL OUT",
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|LDAMP|HDAMP|RM OUT|DECAY|LSHELF|HPF|LPF|DENS|DIFF|PDTIME|PDMIX|LDAMP|HDAMP|PL OUT",
        "DECAY|LSHELF|HPF|LPF|DENS|DIFF|PDTIME|PDMIX|LDAMP|HDAMP|PL OUT|DECAY|BOOST|BFREQ|LPF|DENS|DIFF|PDTIME|PDMIX|HL OUT",
        "TIME|LPF|PDTIME|PDMIX|DIR|DENS|DIFF|OUT",
        "100MS|10MS|1MS|FDBK|LOCUT|HICUT|DENS|RATE|DEPTH|TREMR|TREMD|PANR|PAND|OUT",
        "100MS|10MS|1MS|FDBK|LDAMP|HDAMP|DENS|OUT",
        "1TIME|1LEVEL|1PAN|1FDBK|2TIME|2LEVEL|2PAN|2FDBK|3TIME|3LEVEL|3PAN|3FDBK|LOCUT|4TIME|4PAN|4LEVEL|4FDBK|5TIME|5PAN|5LEVEL|MFDBK|5FDBK|HICUT|OUT",
        "100MS|10MS|1MS|FDBK|LOCUT|HICUT|RATE|DEPTH|WAVE|OUT L|100MS|10MS|1MS|FDBK|LOCUT|HICUT|RATE|DEPTH|WAVE|OUT R",
        "RATE|DEPTH|FDBK|THRU0|LPF|FBHPF|FBLPF|PDLYL|PDLYR|TRIG|ATTACK|RELEAS|OUT",
        "1RATE|1DEPTH|1FDBK|1WAVE|1PDTIM|2RATE|2DEPTH|2FDBK|2WAVE|2PDTIM|3RATE|3DEPTH|3FDBK|3WAVE|3PDTIM|4RATE|4DEPTH|4FDBK|4WAVE|4PDTIM|WIDTH|2LEVEL|3LEVEL|OUT",
        "RATE|DEPTH|FDBK|PDTIM|LPF|FBHPF|FBLPF|WAVE|THRU0|OUT L|RATE|DEPTH|FDBK|PDTIM|LPF|FBHPF|FBLPF|WAVE|THRU0|OUT R",
        "1SEMI|1FINE|1LEVEL|1PAN|1PDTIM|2SEMI|2FINE|2LEVEL|2PAN|2PDTIM|3SEMI|3FINE|3LEVEL|3PAN|3PDTIM|4SEMI|4FINE|4LEVEL|4PAN|4PDTIM|OUT",
        "MOTOR|SPEED|HIROT|MIX|DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|LDAMP|HDAMP|GATE|OUT",
        "100MS|10MS|1MS|FDBK|LOCUT|HICUT|DENS|RATE|DEPTH|TREMR|TREMD|PANR|PAND|MIX|DECAY|LPF|DENS|DIFF|GATE|HOLD|RELEAS|OUT",
        "LRATE|LDEPTH|LFDBK|LPDLY|RRATE|RDEPTH|RFDBK|RPDLY|CLPF|CFBHPF|CFBLPF|MIX|DECAY|RLPF|PDTIME|PDMIX|DENS|DIFF|GATE|OUT",
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|UNUSED ROOM GATE|MIX|RATE|DEPTH|FDBK|PDTIME|THRU0|LPF|FBHPF|FBLPF|TRIG|ATTACK|RELEAS|OUT",
        "RATE|DEPTH|FDBK|PDTIME|THRU0|LPF|FBHPF|FBLPF|TRIG|ATTACK|RELEAS|MIX 1|DELAY|FDBK|HICUT|MIX 2|DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|GATE|OUT",
        "DECAY|LPF|DENS|DIFF|GATE|HOLD|RELEAS|RM OUT|100MS|10MS|1MS|FDBK|LOCUT|HICUT|DENS|RATE|DEPTH|TREMR|TREMD|PANR|PAND|DL OUT",
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|HOLD|RM OUT|LRATE|LDEPTH|LFDBK|LPDTIM|RRATE|RDEPTH|RFDBK|RPDTIM|LPF|FBHPF|FBLPF|CH OUT",
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|HOLD|RM OUT|RATE|DEPTH|FDBK|PDTIM|THRU0|LPF|FBHPF|FBLPF|TRIG|ATTACK|RELEAS|FL OUT",
        "DECAY|LPF|PDTIME|PDMIX|DENS|DIFF|GATE|HOLD|100MS|10MS|1MS|FDBK|LOCUT|HICUT|DENS|RATE|DEPTH|TREMR|TREMD|PANR|PAND|RELEAS|MIX|OUT",
    };

    for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
    {
        const auto mappings = mappingsForEffectFamily (algorithm);
        EXPECT_EQ (labelsOf (mappings), juce::String (expected[algorithm])) << algorithm;

        for (const auto& mapping : mappings)
            EXPECT_EQ (mapping.algorithm, algorithm);
    }

    // Numbers outside 0 to 28 give an empty list instead of an error.
    EXPECT_TRUE (mappingsForEffectFamily (-1).empty());
    EXPECT_TRUE (mappingsForEffectFamily (29).empty());
}

TEST (DigitalEffectTable, StoredOrderCarriesTheCellsAndThePlaceholder)
{
    // The placeholder of "Room > Flange" keeps byte 6 out of the grid; byte 7 is its MIX.
    const auto roomFlange = mappingsForEffectFamily (23);
    // The size is asserted first because the following lines index the list, which would be
    // undefined on a shorter one.
    ASSERT_EQ (roomFlange.size(), 20u);
    EXPECT_EQ (roomFlange[6].column, -1);
    EXPECT_EQ (roomFlange[6].row, -1);
    // The placeholder has -1 for column, row and NRPN, so code that walks the stored bytes has to
    // skip it before using any of them.
    EXPECT_EQ (roomFlange[6].nrpn, -1);
    EXPECT_STREQ (roomFlange[6].screen, "UNUSED");
    EXPECT_EQ (roomFlange[7].nrpn, 3606);
    EXPECT_EQ (roomFlange[7].column, 0);

    // Entries keep their cells: the hall block of "Room + Hall" after the room output.
    const auto roomHall = mappingsForEffectFamily (8);
    EXPECT_EQ (roomHall[8].nrpn, 3606);
    // The second DECAY of this algorithm is byte 9. Its NRPN agrees with its cell: 3603 + 6 * 3 +
    // 0 = 3621.
    EXPECT_EQ (roomHall[9].nrpn, 3621);
    EXPECT_EQ (roomHall[9].column, 3);
    EXPECT_EQ (roomHall[9].row, 0);
    EXPECT_STREQ (roomHall[9].screen, "PARAM3");
    EXPECT_STREQ (roomHall[9].effectName, "Room + Hall");
}

TEST (DigitalEffectTable, FindsTheIdOfACell)
{
    struct Case
    {
        int algorithm;
        const char* screen;
        const char* label;
        int nrpn;
        const char* expected;
    };

    // An NRPN is tried first and needs no screen; a label then picks between rows that share it,
    // as with RATE at 3609. With -1 for the NRPN, screen and label have to match together,
    // ignoring case and blanks. An algorithm outside the range yields an empty id even when the
    // other values would fit.
    const Case cases[] {
        // The CONFIG rows come first, so a shared NRPN with no label finds the CONFIG cell.
        { 18, "", "", 3609, "effects.digital.chorus_chorus.config.out_r" },
        { 15, "", "", 3609, "effects.digital.delay_delay.config.out_r" },
        { 18, "", "RATE", 3609, "effects.digital.chorus_chorus.left_chorus_1.rate" },
        { 8, "", "decay", 3621, "effects.digital.room_plus_hall.hall_1.decay" },
        { 8, "PARAM3", "DECAY", -1, "effects.digital.room_plus_hall.hall_1.decay" },
        { 8, "", "DECAY", -1, "" },   // the second pass needs the screen to match
        // A label that matches no row of the NRPN falls back to the NRPN alone.
        { 0, "PARAM2", "PRE-DELAY", 3615, "effects.digital.large_hall.2.pdtime" },
        { 0, "param1", " decay ", -1, "effects.digital.large_hall.1.decay" },
        { 8, "CONFIG", "RMOUT", -1, "effects.digital.room_plus_hall.config.rm_out" },
        { 0, "", "", 3700, "" },
        { -1, "", "", 3609, "" },
        { 29, "PARAM1", "DECAY", 3609, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (findEffectMappingId (c.algorithm, c.screen, c.label, c.nrpn), juce::String (c.expected))
            << c.algorithm << " " << c.screen << " " << c.label << " " << c.nrpn;
}

TEST (DigitalEffectTable, ConfigRowNrpns)
{
    // The NRPN cannot be computed from the row: row 1 is 3605 in algorithm 27 but 3606 in
    // algorithms 0 and 26. A missing row, a negative row or an unknown algorithm gives -1.
    const std::tuple<int, int, int> cases[] { { 0, 0, 3604 }, { 0, 1, 3606 }, { 0, 2, -1 }, { 24, 2, 3607 }, { 24, 3, 3608 },
                                              { 18, 3, 3609 }, { 26, 1, 3606 }, { 27, 1, 3605 }, { 29, 0, -1 }, { 0, -1, -1 } };

    for (const auto& [algorithm, row, nrpn] : cases)
        EXPECT_EQ (findDigitalEffectConfigNrpn (algorithm, row), nrpn) << algorithm << " " << row;
}

TEST (DigitalEffectTable, NamesMatchTolerantly)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool match;
    };

    // Names are compared whole after normalising, so "OUT" does not match "OUT L". Words are kept:
    // "room_to_delay" still contains "to" and therefore differs from "Room > Delay", which becomes
    // "roomdelay". Null counts as an empty name, and so does a name made of blanks.
    const Case cases[] {
        { "  out l ", "OUT L", true },
        { "OUTL", "OUT L", true },
        { "OUT", "OUT L", false },
        { "Room > Delay", "room_to_delay", false },
        { "room delay", "Room > Delay", true },
        { "Stereo Chorus/Flanger", "stereo chorus flanger", true },
        { "Flange > Delay > Room", "FLANGE-DELAY-ROOM", true },
        { "", nullptr, true },
        { " ", nullptr, true },
        { "SEND", nullptr, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (effectNamesMatch (c.a, c.b), c.match) << c.a << " / " << (c.b != nullptr ? c.b : "null");

    EXPECT_EQ (normaliseEffectName (" Room > Delay "), "roomdelay");
    EXPECT_EQ (normaliseEffectName ("RM OUT"), "rmout");
    // Brackets, ampersand, colon and plus are dropped along with the blanks, while digits stay, so
    // numbered labels remain distinct.
    EXPECT_EQ (normaliseEffectName ("(Mix) [1] & 2:3+4"), "mix1234");
}
