// The Wedge preset table, its look-ups and the two name lists: the invariants every record
// must keep, checked over the whole table in one pass, and the rows and texts that stand as given.
#include <gtest/gtest.h>

#include "effects/DigitalEffectNames.h"
#include "effects/DigitalEffectTable.h"
#include "effects/EffectPresets.h"

#include <map>
#include <set>
#include <thread>

namespace
{
// Puts a preset's pairs into one text, in stored order, so that a whole row can be compared and a
// mismatch shows in full.
juce::String pairsText (const EffectPreset& preset)
{
    juce::StringArray pairs;

    for (const auto& pair : preset.values)
        pairs.add (juce::String (pair.nrpn) + "=" + juce::String (pair.value));

    return pairs.joinIntoString (" ");
}

/** The output cells among 3606..3608 each algorithm's presets set. */
std::set<int> outputCellsOf (int algorithm)
{
    // The default covers algorithms 3 to 7 and 11 to 14. It would also take a number outside
    // 0..27, which the table test checks separately.
    switch (algorithm)
    {
        case 0: case 1: case 2: return { 3606 };
        case 8: case 9: case 10: case 25: case 26: case 27: return { 3606, 3607 };
        case 15: case 16: case 17: case 18: case 19: return { 3608 };
        case 20: case 21: case 22: case 23: return { 3606, 3608 };
        case 24: return { 3606, 3607, 3608 };
        default: return { 3607 };
    }
}

/** PARAM cells the grid defines for an algorithm. */
std::set<int> gridCellsOf (int algorithm)
{
    std::set<int> cells;

    // Entries with a column of 0 or less are left out; the set merges cells that are mapped more
    // than once.
    for (const auto& mapping : mappingsForEffectFamily (algorithm))
        if (mapping.column > 0)
            cells.insert (mapping.nrpn);

    return cells;
}
} // namespace

TEST (EffectPresets, EveryRecordKeepsTheTableInvariants)
{
    const auto& table = effectPresetTable();
    // Stops the test on a wrong size, because the checks further down index the table directly, up
    // to record 127.
    ASSERT_EQ (table.size(), 228u);

    std::map<size_t, int> pairCounts;
    std::map<int, int> undefinedCells;   // algorithm -> pairs outside its grid
    size_t totalPairs = 0;

    for (size_t n = 0; n < table.size(); ++n)
    {
        const auto& preset = table[n];
        const juce::String name (preset.name);
        SCOPED_TRACE (juce::String (preset.number) + " " + name);

        EXPECT_EQ (preset.number, static_cast<int> (n));
        EXPECT_TRUE (name.length() >= 5 && name.length() <= 12) << name;
        EXPECT_TRUE (preset.algorithm >= 0 && preset.algorithm <= 27);
        // Compares two truths: the name list must agree with the table everywhere except at 107
        // and 116, and there it must differ. Bringing either spelling into line would fail here.
        EXPECT_EQ (wedgePresetName (preset.number) == name, n != 107 && n != 116);

        const auto outputs = outputCellsOf (preset.algorithm);
        const auto grid = gridCellsOf (preset.algorithm);
        std::set<int> outputsSet;
        int previous = 0;

        for (const auto& pair : preset.values)
        {
            // Being strictly greater than the pair before covers both order and uniqueness;
            // previous starts at 0, below any allowed number.
            EXPECT_GT (pair.nrpn, previous) << "ascending and unique";
            previous = pair.nrpn;
            EXPECT_TRUE (pair.value >= 0 && pair.value <= 4080) << pair.nrpn << "=" << pair.value;
            EXPECT_TRUE (pair.nrpn >= 3606 && pair.nrpn <= 3638) << pair.nrpn;

            // Cells up to 3608 are outputs and are gathered for the exact comparison below. A
            // higher cell outside the algorithm's grid is not an error by itself but is counted,
            // and the totals after the loop allow only the known ones.
            if (pair.nrpn <= 3608)
                outputsSet.insert (pair.nrpn);
            else if (grid.count (pair.nrpn) == 0)
                ++undefinedCells[preset.algorithm];
        }

        EXPECT_EQ (outputsSet, outputs);
        ++pairCounts[preset.values.size()];
        totalPairs += preset.values.size();

        const auto description = effectPresetDescription (preset.number);
        EXPECT_TRUE (description.length() >= 21 && description.length() <= 72) << description;
    }

    // Maps the number of pairs to the number of presets that have it. The presets add up to 228
    // and the products to the 4092 checked next, so changing one record's length means updating
    // both.
    EXPECT_EQ (pairCounts, (std::map<size_t, int> { { 8, 7 }, { 13, 12 }, { 14, 23 }, { 16, 30 }, { 17, 33 },
                                                     { 18, 10 }, { 19, 33 }, { 20, 41 }, { 22, 23 }, { 24, 16 } }));
    EXPECT_EQ (totalPairs, 4092u);
    // Delay:Delay's 3620, the Quad Pitch Shifter's 3633..3635 and Room > Flange's 3618.
    EXPECT_EQ (undefinedCells, (std::map<int, int> { { 15, 4 }, { 19, 9 }, { 23, 5 } }));

    // Records 100 to 127 hold one preset for each algorithm, in order: record 111 uses algorithm
    // 11.
    for (int a = 0; a < 28; ++a)
        EXPECT_EQ (table[static_cast<size_t> (100 + a)].algorithm, a);
}

TEST (EffectPresets, GivenRowsStandAsTheyAre)
{
    // The first and last records and one from the block of defaults, written out in full. The
    // other checks look at ranges and counts and would miss a changed value that stays within
    // them.
    const struct
    {
        int number;
        const char* name;
        int algorithm;
        const char* pairs;
    } rows[] {
        { 0, "Concert Hall", 0, "3606=1040 3609=1760 3610=416 3611=112 3612=1280 3613=3720 3614=3640 3615=1072 3616=4000 3618=0 3619=768 3621=0 3622=2400 3624=0 3625=0 3626=0" },
        { 111, "Reversi", 11, "3607=1200 3609=3200 3610=2672 3612=2400 3613=0 3615=0 3617=3200 3618=3200" },
        { 227, "Relaxed Room", 25, "3606=1200 3607=1400 3609=3320 3610=1152 3612=2680 3613=3080 3615=0 3616=0 3617=0 3621=164 3622=2050 3623=2050 3624=1482 3627=0 3628=2192 3629=1840 3631=0 3632=0 3633=0 3634=0 3636=0 3637=0" },
    };

    for (const auto& row : rows)
    {
        // Asserted rather than expected, since the lines below dereference the pointer.
        const auto* preset = findEffectPreset (row.number);
        ASSERT_NE (preset, nullptr) << row.number;
        EXPECT_STREQ (preset->name, row.name);
        EXPECT_EQ (preset->algorithm, row.algorithm);
        EXPECT_EQ (pairsText (*preset), row.pairs);
    }

    EXPECT_EQ (findEffectPreset (-1), nullptr);
    EXPECT_EQ (findEffectPreset (228), nullptr);

    // Three records share a name; the number tells them apart.
    EXPECT_STREQ (findEffectPreset (1)->name, "Medium Hall");
    EXPECT_STREQ (findEffectPreset (101)->name, "Medium Hall");
    EXPECT_STREQ (findEffectPreset (129)->name, "Medium Hall");
    EXPECT_NE (findEffectPreset (1), findEffectPreset (129));
}

TEST (EffectPresets, NamesDescriptionsAndNumbers)
{
    // At 107 and 116 the name list and the table spell the name differently, and both spellings
    // are fixed here.
    EXPECT_EQ (wedgePresetName (0), "Concert Hall");
    EXPECT_EQ (wedgePresetName (107), "Goldfoil");
    EXPECT_STREQ (findEffectPreset (107)->name, "GoldFoil");
    EXPECT_EQ (wedgePresetName (116), "Stereo Chorus");
    EXPECT_STREQ (findEffectPreset (116)->name, "StereoChorus");
    EXPECT_EQ (wedgePresetName (127), "Room+Flange");
    EXPECT_EQ (wedgePresetName (128), "Basilica");
    EXPECT_EQ (wedgePresetName (227), "Relaxed Room");
    EXPECT_EQ (wedgePresetName (228), "");
    EXPECT_EQ (wedgePresetName (-1), "");

    EXPECT_EQ (effectPresetDescription (0), "The classic Large Hall, adds warmth to any instrument");
    EXPECT_EQ (effectPresetDescription (100), "Default LARGE HALL program");
    EXPECT_EQ (effectPresetDescription (124), "Default FLNG>DLY>RM program");
    EXPECT_EQ (effectPresetDescription (227), "Large warm hall with a 155ms slapback delay");
    EXPECT_EQ (effectPresetDescription (228), "");
    EXPECT_EQ (effectPresetDescription (-1), "");

    for (int n = 100; n < 128; ++n)
        EXPECT_TRUE (effectPresetDescription (n).startsWith ("Default ") && effectPresetDescription (n).endsWith (" program")) << n;

    // The index counts from 0 and the number from 1, and a value out of range gives 0, which is no
    // valid number.
    const std::pair<int, int> indexToNumber[] { { 0, 1 }, { 227, 228 }, { 228, 0 }, { -1, 0 } };
    for (const auto& [index, number] : indexToNumber)
        EXPECT_EQ (wedgePresetNumberFromIndex (index), number) << index;

    // The way back gives -1 when the number is out of range, so 0, the answer for a bad index,
    // leads to -1 again.
    const std::pair<int, int> numberToIndex[] { { 1, 0 }, { 228, 227 }, { 0, -1 }, { 229, -1 }, { -5, -1 } };
    for (const auto& [number, index] : numberToIndex)
        EXPECT_EQ (wedgePresetIndexFromNumber (number), index) << number;

    // Names go up to 28, one past the highest algorithm the presets use. Beyond that the display
    // name falls back to "Effect 29", while algorithmName gives a null pointer that the caller has
    // to check.
    EXPECT_EQ (effectDisplayName (0), "Large Hall");
    EXPECT_EQ (effectDisplayName (28), "Room > Delay");
    EXPECT_EQ (effectDisplayName (29), "Effect 29");
    EXPECT_EQ (algorithmName (29), nullptr);
}

TEST (EffectPresets, TransferEstimateCountsStepsOfThree)
{
    EffectPreset empty;
    EXPECT_EQ (empty.estimatedTransferMs(), 80);

    // The times fit 80 ms plus 18 ms for each started group of three pairs. Preset 111 has 8
    // pairs, so three groups and 80 + 54 = 134; preset 0 has 16 pairs, so six groups and 80 + 108
    // = 188.
    const std::pair<int, int> cases[] { { 111, 134 }, { 0, 188 }, { 114, 224 }, { 192, 224 } };
    for (const auto& [number, ms] : cases)
        EXPECT_EQ (findEffectPreset (number)->estimatedTransferMs(), ms) << number;
}

TEST (EffectPresets, BuiltOnceWhenThreadsAskTogether)
{
    // Sized before the threads start, so each thread writes to its own element and no lock is
    // needed; the vector must not grow while they run.
    std::vector<const std::vector<EffectPreset>*> seen (8, nullptr);
    std::vector<std::thread> threads;

    // The index is captured by value because the loop changes it while the threads are running.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back ([&seen, i] { seen[i] = &effectPresetTable(); });

    // Joining comes before the results are read: it makes each thread's write visible here, and a
    // std::thread destroyed while still joinable ends the program.
    for (auto& thread : threads)
        thread.join();

    // Comparing addresses, not contents, proves that every caller got the same table and not an
    // equal copy.
    for (const auto* table : seen)
        EXPECT_EQ (table, &effectPresetTable());
}
