// What the routing view derives from an algorithm and its CONFIG column, the band layout of the
// digital-effects grid, and the "__effect:" target ids.
#include <gtest/gtest.h>

#include "effects/DigitalEffectTable.h"
#include "effects/EffectGridBands.h"
#include "effects/EffectRouting.h"
#include "tools/AssignableTargetId.h"

namespace
{
// Fills rows from the top in list order; rows beyond the list keep their defaults. The row index
// is not checked here, so a list must not be longer than the column.
EffectConfigColumn configColumn (std::initializer_list<std::pair<const char*, double>> rows)
{
    EffectConfigColumn column;
    size_t row = 0;

    for (const auto& [label, value] : rows)
    {
        column.labels[row] = label;
        column.values[row] = value;
        ++row;
    }

    return column;
}
} // namespace

TEST (EffectRouting, ConfigurationOfEveryAlgorithmAgreesWithTheTable)
{
    // The view derives the configuration from the algorithm's name alone, while the table looks it
    // up by index. Running through all indices catches a name whose text leads to a different
    // configuration than its table entry.
    for (int a = 0; a < digitalEffectAlgorithmCount; ++a)
        EXPECT_EQ (effectRoutingConfigurationOf (algorithmName (a)), juce::String (algorithmRoutingConfiguration (a))) << a;

    // Letter case does not matter when a name is looked up, and an unknown name falls back to
    // "Single".
    EXPECT_EQ (effectRoutingConfigurationOf ("room + HALL"), "Parallel");
    EXPECT_EQ (effectRoutingConfigurationOf ("Something else"), "Single");
}

TEST (EffectRouting, SplitRouteText)
{
    struct Case
    {
        const char* text;
        const char* separator;
        juce::StringArray parts;
    };

    // Pieces are trimmed and empty ones dropped, so "+ Room ++ " leaves one part and an empty text
    // leaves none.
    const Case cases[] {
        { "Room + Hall", "+", { "Room", "Hall" } },
        { "Chorus:Chorus", ":", { "Chorus", "Chorus" } },
        { "Flange > Delay > Room", ">", { "Flange", "Delay", "Room" } },
        { " Lezlie > Room / variant ", ">", { "Lezlie", "Room" } },   // a chain drops what follows "/"
        { "Stereo Chorus/Flanger", "+", { "Stereo Chorus/Flanger" } },  // "/" kept without ">"
        { "+ Room ++ ", "+", { "Room" } },
        { "", "+", {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (splitRouteText (c.text, c.separator), c.parts) << c.text;
}

TEST (EffectRouting, ConfigRowSearch)
{
    // The fractions show the rounding to the nearest whole number: 12.4 is reported as 12 and 70.6
    // as 71.
    const auto roomHall = configColumn ({ { "SEND", 40.0 }, { "BLEND", 12.4 }, { "RM OUT", 70.6 }, { "HL OUT", 30.0 } });
    const auto guarded = configColumn ({ { "OFF", 9.0 }, { "----", 8.0 }, { "PAN", -25.0 }, { "OUT", 50.0 } });

    struct Case
    {
        const EffectConfigColumn* column;
        juce::StringArray names;
        // Counts matches from 0 down the column. In roomHall "OUT" is contained in two labels, so
        // 0 gives RM OUT, 1 gives HL OUT and 2 finds nothing.
        int n;
        // Label, value and found flag, in that order. An empty pair of braces stands for "no such
        // row".
        DigitalEffectConfigRowMatch expected;
    };

    const Case cases[] {
        { &roomHall, { "BLEND" }, 0, { "BLEND", 12, true } },
        { &roomHall, { "OUT" }, 0, { "RM OUT", 71, true } },
        { &roomHall, { "OUT" }, 1, { "HL OUT", 30, true } },
        { &roomHall, { "OUT" }, 2, {} },
        { &roomHall, { "PAN" }, 0, {} },
        { &roomHall, { "send" }, 0, { "SEND", 40, true } },
        { &guarded, { "OFF" }, 0, {} },                  // never a parameter row
        { &guarded, { "PAN" }, 0, { "PAN", -25, true } },
        { &guarded, { "out" }, 0, { "OUT", 50, true } }, // equal ignoring case ...
        { &roomHall, { "out" }, 0, {} },                 // ... but containment is case-sensitive
    };

    for (const auto& c : cases)
    {
        const auto match = findEffectConfigRow (*c.column, c.names, c.n);
        EXPECT_EQ (match.found, c.expected.found) << c.names[0] << " " << c.n;
        EXPECT_EQ (match.label, c.expected.label) << c.names[0] << " " << c.n;
        EXPECT_EQ (match.value, c.expected.value) << c.names[0] << " " << c.n;
    }
}

TEST (EffectRouting, ConfigValueByLabel)
{
    // The flag passed after this list chooses between the sum of all matching rows (true) and the
    // first match (false). For roomHall that is 71 + 30 = 101 or 71.
    const juce::StringArray outputs { "OUT", "OUT1", "OUT2", "OUT L", "OUT R", "OUTL", "OUTR", "RM OUT", "HL OUT" };
    const auto roomHall = configColumn ({ { "SEND", 40.4 }, { "BLEND", 12.0 }, { "RM OUT", 70.6 }, { "HL OUT", 30.0 } });
    const auto delayDelay = configColumn ({ { "SEND", 10.0 }, { "PAN", 0.0 }, { "OUT L", 25.0 }, { "OUT R", 35.0 } });

    EXPECT_EQ (effectConfigValue (roomHall, { "SEND" }, false), 40);
    EXPECT_EQ (effectConfigValue (roomHall, outputs, true), 71 + 30);
    EXPECT_EQ (effectConfigValue (roomHall, outputs, false), 71);
    EXPECT_EQ (effectConfigValue (delayDelay, outputs, true), 60);
    // BLEND is not among the output names, so nothing matches and the result is 0 rather than an
    // error.
    EXPECT_EQ (effectConfigValue (configColumn ({ { "BLEND", 5.0 } }), outputs, true), 0);
}

//==============================================================================================
namespace
{
// Column 0 is the CONFIG column and gets the given labels from row 0 down. sendRow and outputRow
// are indices into those same rows, so they must be changed together with the list.
EffectGridBandInput gridWith (std::initializer_list<const char*> config, int sendRow, int outputRow)
{
    EffectGridBandInput input;
    size_t row = 0;

    for (const auto* label : config)
        input.labels[0][row++] = label;

    // Two used parameter columns (1 and 3) of one cell each.
    input.labels[1][0] = "DECAY";
    input.labels[3][2] = "DIFF";
    input.sendRow = sendRow;
    input.outputRow = outputRow;
    return input;
}

// The top edge is not 0, so a layout that forgets to add the grid's origin fails the position
// checks.
const juce::Rectangle<int> grid { 0, 300, 853, 400 };
} // namespace

TEST (EffectGridBands, SendAndOutOnlyTakeTheFixedConfigArrangement)
{
    const auto placed = layoutEffectGridBands (grid, gridWith ({ "SEND", "OUT" }, 0, 1));

    EXPECT_EQ (placed.names[0][0], juce::Rectangle<int> (162, 304, 185, 13));
    // The SEND value box lies within the slider's span: 295 + 48 = 343, 4 pixels short of the
    // slider's right end at 162 + 185 = 347. The OUT value instead stands beside its slider, at
    // 577 after an end at 574.
    EXPECT_EQ (placed.values[0][0], juce::Rectangle<int> (295, 318, 48, 32));
    EXPECT_EQ (placed.sendSlider, juce::Rectangle<int> (162, 317, 185, 34));
    EXPECT_TRUE (placed.knobs[0][0].isEmpty());
    EXPECT_EQ (placed.names[0][1], juce::Rectangle<int> (389, 304, 185, 13));
    EXPECT_EQ (placed.values[0][1], juce::Rectangle<int> (577, 318, 48, 32));
    EXPECT_EQ (placed.outputSlider, juce::Rectangle<int> (389, 317, 185, 34));

    // While the layout edit is open the CONFIG column is laid out in slots like the others.
    auto editing = gridWith ({ "SEND", "OUT" }, 0, 1);
    editing.layoutEditOpen = true;
    const auto open = layoutEffectGridBands (grid, editing);
    EXPECT_FALSE (open.knobs[0][0].isEmpty());
    EXPECT_FALSE (open.knobs[0][5].isEmpty()) << "every cell is placed, unused ones too";
}

TEST (EffectGridBands, WideConfigCellsAndTheirSliders)
{
    // Slots: s = (853 - 108) / 6 = 124 wide after a 72-pixel caption, 6 apart.
    const auto slotX = [] (int slot) { return 72 + slot * 130; };

    struct Case
    {
        // The list does not own its strings' array. That array lives as long as cases because each
        // element is brace-initialised in place; a copied Case would not keep it alive.
        std::initializer_list<const char*> config;
        int sendRow, outputRow;
        bool dualMono;
        std::vector<int> firstSlotOfRow;  ///< -1: not placed
        // A wide cell covers two slots and the gap between them: 124 + 6 + 124 = 254 pixels.
        std::vector<bool> wide;
    };

    // The slots used must add up to six at most. The first case asks for 1 + 1 + 2 + 2 = 6 and
    // fits; the last asks for 2 + 1 + 1 + 1 + 2 = 7, so OUT shrinks to one slot and starts in slot
    // 5.
    const Case cases[] {
        // Room + Hall: the two outputs stand for the sliders and are wide; SEND and BLEND take one slot.
        { { "SEND", "BLEND", "RM OUT", "HL OUT" }, 2, 3, false, { 0, 1, 2, 4 }, { false, false, true, true } },
        // SEND, OUT and a PAN: 5 slots.
        { { "SEND", "PAN", "OUT" }, 0, 2, false, { 0, 2, 3 }, { true, false, true } },
        // Dual mono: OUT L is not widened.
        { { "SEND", "PAN", "OUT L", "OUT R" }, 0, 2, true, { 0, 2, 3, 4 }, { true, false, false, false } },
        // Seven slots asked for: the OUT cell gives its width back first.
        { { "SEND", "A", "B", "C", "OUT" }, 0, 4, false, { 0, 2, 3, 4, 5 }, { true, false, false, false, false } },
    };

    for (const auto& c : cases)
    {
        auto input = gridWith (c.config, c.sendRow, c.outputRow);
        input.dualMono = c.dualMono;
        const auto placed = layoutEffectGridBands (grid, input);

        for (size_t row = 0; row < c.firstSlotOfRow.size(); ++row)
        {
            const auto& name = placed.names[0][row];
            EXPECT_EQ (name.getX(), slotX (c.firstSlotOfRow[row])) << c.config.begin()[row];
            EXPECT_EQ (name.getWidth(), c.wide[row] ? 254 : 124) << c.config.begin()[row];
        }

        // The slider is checked where the send row is wide. It fills the space between knob and
        // value box with 4 pixels free at each side, which is why both gaps are subtracted from
        // its width.
        if (c.wide[static_cast<size_t> (c.sendRow)])
        {
            const auto& knob = placed.knobs[0][static_cast<size_t> (c.sendRow)];
            const auto& value = placed.values[0][static_cast<size_t> (c.sendRow)];
            EXPECT_EQ (placed.sendSlider, juce::Rectangle<int> (knob.getRight() + 4, knob.getY(), value.getX() - 4 - knob.getRight() - 4,
                                                                knob.getHeight()))
                << c.config.begin()[0];
        }
    }
}

TEST (EffectGridBands, CompactGridDropsUnusedColumnsGreyedKeepsThem)
{
    auto input = gridWith ({ "SEND", "PAN", "OUT" }, 0, 2);

    const auto compact = layoutEffectGridBands (grid, input);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ ((std::vector<bool> (compact.bands.begin(), compact.bands.end())),
               (std::vector<bool> { true, true, false, true, false, false }));
    // Bands are 44 pixels apart. Columns 0 and 1 are shown and 2 is dropped, so column 3 becomes
    // the third band at 388; in the greyed grid it stays fourth at 432.
    EXPECT_EQ (compact.captions[3].getY(), 300 + 2 * 44) << "the band moves up over the dropped column";
    EXPECT_TRUE (compact.captions[2].isEmpty());

    input.compact = false;
    const auto greyed = layoutEffectGridBands (grid, input);
    EXPECT_EQ (greyed.captions[3].getY(), 300 + 3 * 44);
    EXPECT_EQ (greyed.captions[2], juce::Rectangle<int> (0, 300 + 2 * 44, 72, 28));
    EXPECT_TRUE (greyed.knobs[2][0].isEmpty()) << "unused cells of a shown band are not placed";
    EXPECT_FALSE (greyed.knobs[3][2].isEmpty());
}

TEST (EffectGridBands, NarrowGridKeepsSixtyFourPixelSlots)
{
    // The width rule of the wide grid would give (400 - 108) / 6 = 48 pixels here, so the minimum
    // of 64 takes over and slots repeat every 70 pixels.
    const auto placed = layoutEffectGridBands ({ 0, 0, 400, 300 }, gridWith ({ "SEND", "PAN", "OUT" }, 0, 2));

    // Slot 0 of column 3 (x 72) is 64 wide; the row-2 cell sits in slot 2 at 72 + 2 * 70.
    EXPECT_EQ (placed.names[3][2], juce::Rectangle<int> (212, 44 * 2, 64, 13));
    // The sixth slot is cut to what is left: 400 - 72 - 5 * 70 < 0.
    auto last = gridWith ({ "SEND", "OUT" }, 0, 1);
    last.labels[1][5] = "LAST";
    // The remainder is 400 - 72 - 350 = -22, and the width stops at 0 instead of going negative.
    EXPECT_EQ (layoutEffectGridBands ({ 0, 0, 400, 300 }, last).names[1][5].getWidth(), 0);
}

//==============================================================================================
TEST (EffectTargetId, FormatAndParse)
{
    // The argument order differs from the text: the call takes column, row, nrpn, while the id is
    // written nrpn, column, row.
    EXPECT_EQ (makeEffectTargetId (1, 0, 3609), "__effect:3609:1:0");

    struct Case
    {
        const char* id;
        bool parses;
        int nrpn, column, row;
    };

    // An id needs exactly three pieces after the prefix, which are trimmed before they are read.
    // Column and row end at 5, so a 6 in either place is refused, and so is a negative nrpn.
    const Case cases[] {
        { "__effect:3609:1:0", true, 3609, 1, 0 },
        { "__effect:3609::1:0", true, 3609, 1, 0 },     // the empty piece is dropped
        { "__effect: 3604 : 0 : 5 ", true, 3604, 0, 5 },
        { "__effect:3609:6:0", false, 0, 0, 0 },
        { "__effect:3609:1:6", false, 0, 0, 0 },
        { "__effect:3609:1", false, 0, 0, 0 },
        { "__effect:3609:1:0:2", false, 0, 0, 0 },
        { "__effect:-1:1:0", false, 0, 0, 0 },
        { "__interface:3609", false, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto parsed = parseEffectTargetId (c.id);
        // A mismatch ends the whole test here. For refused ids the expected numbers in the table
        // are not compared.
        ASSERT_EQ (parsed.has_value(), c.parses) << c.id;

        if (parsed)
        {
            EXPECT_EQ (parsed->nrpn, c.nrpn) << c.id;
            EXPECT_EQ (parsed->column, c.column) << c.id;
            EXPECT_EQ (parsed->row, c.row) << c.id;
        }
    }
}
