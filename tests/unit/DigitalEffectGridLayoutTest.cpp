// The grid layouts built from the parameter table, and the label rules of the grid's cells.
#include <gtest/gtest.h>

#include "effects/DigitalEffectGridLayout.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectTable.h"

#include <thread>

// Layouts are found by algorithm number, so their order must match the name and routing lookups.
// The size is asserted first because the loops below index by algorithm.
TEST (DigitalEffectGridLayout, OneLayoutPerAlgorithm)
{
    const auto& layouts = digitalEffectGridLayouts();
    ASSERT_EQ (layouts.size(), static_cast<size_t> (digitalEffectAlgorithmCount));

    for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
    {
        const auto& layout = layouts[static_cast<size_t> (algorithm)];
        EXPECT_EQ (layout.effectName, algorithmName (algorithm));
        EXPECT_EQ (layout.routingConfiguration, algorithmRoutingConfiguration (algorithm));

        for (const auto& column : layout.columns)
            EXPECT_EQ (column.size(), 7);
    }

    struct Case
    {
        int algorithm;
        int column;
        const char* texts;   // title and rows 0..5, joined by "|"
    };

    // Seven entries make six bars, so an empty row shows as two bars in a row and an empty last
    // row as a closing bar. Gaps have to stay: in "PDMIX||LDAMP" the empty row keeps LDAMP in row
    // 3.
    const Case cases[] {
        { 0, 0, "CONFIG|SEND|OUT||||" },
        { 0, 2, "PARAM2|PDTIME|PDMIX||LDAMP|HDAMP|" },
        { 8, 3, "PARAM3|DECAY||BOOST|BASSF||LPF" },
        { 15, 0, "CONFIG|SEND|PAN|OUT L|OUT R||" },
        { 13, 2, "PARAM2|DENS|||||" },
        { 24, 5, "PARAM5|DENS|DIFF||GATE||" },
    };

    for (const auto& c : cases)
    {
        const auto& columns = layouts[static_cast<size_t> (c.algorithm)].columns;
        // Unused columns at the end are not stored, so the index is checked before it is used.
        ASSERT_LT (c.column, static_cast<int> (columns.size()));
        EXPECT_EQ (columns[static_cast<size_t> (c.column)].joinIntoString ("|"), juce::String (c.texts)) << c.algorithm;
    }

    // Only the columns up to the last used one are kept.
    EXPECT_EQ (layouts[0].columns.size(), 4u);
    EXPECT_EQ (layouts[11].columns.size(), 3u);
    // Algorithm 13 last uses column 2, the PARAM2 column in the table above, which makes three
    // columns.
    EXPECT_EQ (layouts[13].columns.size(), 3u);
    EXPECT_EQ (layouts[14].columns.size(), 6u);
}

// Four threads ask at about the same time and must all get the same object. Each one writes only
// its own slot, and the slots are read after every thread has been joined, so the test itself has
// no data race.
TEST (DigitalEffectGridLayout, BuiltOnceWhoeverAsksFirst)
{
    const std::vector<DigitalEffectGridLayout>* seen[4] {};
    std::vector<std::thread> threads;

    for (auto& slot : seen)
        threads.emplace_back ([&slot] { slot = &digitalEffectGridLayouts(); });

    for (auto& thread : threads)
        thread.join();

    for (const auto* layouts : seen)
        EXPECT_EQ (layouts, &digitalEffectGridLayouts());

    // Padding adds five empty entries to these two, up to the seven that every layout column has.
    juce::StringArray column { "PARAM1", "DECAY" };
    padEffectColumn (column);
    EXPECT_EQ (column.joinIntoString ("|"), "PARAM1|DECAY|||||");
}

// Labels are compared without regard to case, spaces and hyphens. One to four dashes mean an
// unused cell but five do not, so that rule cannot work on the normalised text alone, where
// hyphens are gone.
TEST (DigitalEffectGridLayout, CellLabelRules)
{
    EXPECT_EQ (normalizeEffectLabel (" out l "), "OUTL");
    EXPECT_EQ (normalizeEffectLabel ("Pre-Delay"), "PREDELAY");

    const std::pair<const char*, bool> empties[] { { "", true }, { "  ", true }, { "-", true }, { "----", true },
                                                   { "-----", false }, { "off", true }, { " OFF ", true }, { "OFFSET", false },
                                                   { "DECAY", false } };

    for (const auto& [label, empty] : empties)
        EXPECT_EQ (isEmptyEffectLabel (label), empty) << label;

    // A leading digit is accepted up to a limit: 5PAN counts and 6PAN does not. The whole label
    // has to match, so PANR is refused.
    const std::pair<const char*, bool> pans[] { { "PAN", true }, { " 3 pan", true }, { "5PAN", true }, { "6PAN", false },
                                                { "PANR", false }, { "PAND", false } };

    for (const auto& [label, pan] : pans)
        EXPECT_EQ (isPanLabel (label), pan) << label;

    EXPECT_TRUE (labelContainsSend (" send "));
    EXPECT_TRUE (labelContainsSend ("DFX SEND L"));
    EXPECT_FALSE (labelContainsSend ("SND"));

    struct Case
    {
        const char* label;
        int algorithm;
        const char* shown;
    };

    // The long form depends on the algorithm as well as the label: ELEVEL becomes LEVEL for 1 but
    // not for 0 or 3. The lookup ignores case and hyphens, while a label without a long form keeps
    // its own spelling.
    const Case cases[] {
        { "PDTIME", 0, "PRE-DELAY" }, { "LDAMP", 0, "LOW DAMP" }, { "HDAMP", 1, "HI DAMP" }, { "RELEAS", 1, "RELEASE" },
        { "ELEVEL", 1, "LEVEL" }, { "ELEVEL", 0, "ELEVEL" }, { "ELEVEL", 3, "ELEVEL" }, { "PDTIME", 3, "PDTIME" },
        { "pd-time", 0, "PRE-DELAY" }, { "pdmix", 0, "pdmix" },   // other labels stay as passed
    };

    for (const auto& c : cases)
        EXPECT_EQ (expandEffectLabel (c.label, c.algorithm), juce::String (c.shown)) << c.label << " " << c.algorithm;
}
