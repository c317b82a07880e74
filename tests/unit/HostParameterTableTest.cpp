/*
 * Holds the table of host parameters to its contract: which row stands at which index, what target
 * it drives, and how its values turn into the host's 0 to 1 positions and back. The rows come in
 * four blocks, checked against their own sources: parameters at 0 to 230, interface NRPNs at 231
 * to 241, effect cells at 242 to 277 and modulation fields at 278 to 494. Rows with a choice count
 * of 0 carry plain integers, the others a list of labels with one value each, and the two kinds
 * convert differently.
 */
#include <gtest/gtest.h>

#include "parameters/A6ParameterTable.h"
#include "effects/DigitalEffectValues.h"
#include "plugin/HostParameterTable.h"
#include "tools/AssignableTargetId.h"

#include <cmath>
#include <set>

namespace
{
// Reads without a range check, so the index has to be from 0 to 494.
const HostParameterSpec& row (int index)
{
    return hostParameterTable[static_cast<size_t> (index)];
}

// Searches by host id and gives -1 when no row has it, a result that must not be passed on to
// row().
int rowOf (const char* hostId)
{
    for (size_t i = 0; i < hostParameterTable.size(); ++i)
        if (juce::String (hostParameterTable[i].hostId) == hostId)
            return static_cast<int> (i);

    return -1;
}

// Reads choiceCount entries, so an integer row, whose label pointer is null, gives an empty list
// without touching the pointer.
juce::StringArray labelsOf (const HostParameterSpec& spec)
{
    juce::StringArray labels;
    for (int i = 0; i < spec.choiceCount; ++i)
        labels.add (spec.choiceLabels[i]);
    return labels;
}

juce::String valuesOf (const HostParameterSpec& spec)
{
    juce::StringArray values;
    for (int i = 0; i < spec.choiceCount; ++i)
        values.add (juce::String (spec.choiceValues[i]));
    return values.joinIntoString (" ");
}
} // namespace

TEST (HostParameterTable, AnchorRowsStandWhereHostsExpectThem)
{
    // One expected row, field by field. A choiceCount of 0 means a plain integer row.
    struct Anchor
    {
        int index;
        const char* hostId;
        const char* targetId;
        const char* shortName;
        int minimum, maximum, defaultValue, choiceCount;
    };

    // The first and last row of every group and section, and the rows the sections insert.
    const Anchor anchors[] {
        { 0, "a6_performance_tempo", "performance.tempo", "P Tempo", 0, 4095, 0, 0 },
        { 11, "a6_lower_portamento_time", "performance.lowerportamento.time", "LoPort Time", 0, 4095, 0, 0 },
        { 15, "a6_wheel_scale", "performance.wheel.scale", "Wheel Scale", 0, 4095, 2048, 0 },
        { 16, "a6_osc1_semitone", "osc1.semitone", "O1 Semi", 0, 4095, 2048, 0 },
        { 20, "a6_osc1_saw", "osc1.saw", "O1 Saw", 0, 2, 0, 3 },
        { 24, "a6_osc1_square_level", "osc1.env1level", "O1 Level", 0, 4095, 2048, 0 },
        { 26, "a6_osc1_env1_pitch_enable", "osc1.env1pitch.enable", "O1 Env On", 0, 4096, 0, 2 },
        { 28, "a6_osc1_env1_pitch_offset", "osc1.env1pitch.offset", "O1 Env Off", 0, 4095, 2048, 0 },
        { 29, "a6_osc2_semitone", "osc2.semitone", "O2 Semi", 0, 4095, 2048, 0 },
        { 32, "a6_osc2_sync", "osc2.sync", "O2 Sync", 0, 2, 0, 3 },
        { 42, "a6_osc2_env1_pitch_offset", "osc2.env1pitch.offset", "O2 Env Off", 0, 4095, 2048, 0 },
        { 43, "a6_osc2_to_osc1_soft", "osc2toosc1.softamount", "O2>O1 Soft", 0, 4095, 2048, 0 },
        { 47, "a6_osc2_to_osc1_assign", "osc2toosc1.assign", "O2>O1 Assign", 0, 4095, 0, 8 },
        { 48, "a6_osc_nzext_source", "osc.nzext.source", "NZ Source", 0, 3075, 0, 4 },
        { 63, "a6_filter1_env2_amount", "filter1.env2amount", "F1 Env2", 0, 4095, 2048, 0 },
        { 64, "a6_filter2_frequency", "filter2.frequency", "F2 Freq", 0, 4095, 0, 0 },
        { 67, "a6_filter2_env2_amount", "filter2.env2amount", "F2 Env2", 0, 4095, 2048, 0 },
        { 68, "a6_postfilter_filter1_hp", "postfilter.osc1", "Post F1 HP", 0, 4095, 2048, 0 },
        { 73, "a6_postfilter_sources", "postfilter.noiseext", "Post Src", 0, 4095, 0, 0 },
        { 74, "a6_lfo1_wave", "lfo1.shape", "L1 Wave", 0, 4095, 0, 6 },
        { 89, "a6_lfo1_period_size", "lfo1.periodsize", "L1 Step", 0, 4095, 0, 0 },
        { 90, "a6_lfo2_wave", "lfo2.shape", "L2 Wave", 0, 4095, 0, 6 },
        { 121, "a6_lfo3_period_size", "lfo3.periodsize", "L3 Step", 0, 4095, 0, 0 },
        { 122, "a6_sh_sample_source", "sh.samplesource", "SH Source", 0, 4095, 0, 0 },
        { 131, "a6_sh_period_size", "sh.periodsize", "SH Step", 0, 4095, 0, 0 },
        { 132, "a6_env1_delay_time", "env1.delaytime", "E1 Delay", 0, 4095, 0, 0 },
        { 161, "a6_env1_key_base", "env1.keybase", "E1 KeyBase", 0, 127, 0, 0 },
        { 164, "a6_env1_release_mod", "env1.releasemod", "E1 RelMod", 0, 4095, 2048, 0 },
        { 165, "a6_env2_delay_time", "env2.delaytime", "E2 Delay", 0, 4095, 0, 0 },
        { 198, "a6_env3_delay_time", "env3.delaytime", "E3 Delay", 0, 4095, 0, 0 },
        { 230, "a6_env3_release_mod", "env3.releasemod", "E3 RelMod", 0, 4095, 2048, 0 },
        { 231, "a6_fx_voice_level", "__interface:3072", "FX Voice Lvl", 0, 4095, 4095, 0 },
        { 234, "a6_fx_voice_output", "__interface:3078", "FX Output", 0, 4095, 1365, 3 },
        { 238, "a6_fx_distortion_main", "__interface:3336", "FX Dist Main", 0, 4095, 4095, 2 },
        { 241, "a6_fx_digital_effect", "__interface:3603", "FX Effect", 0, 4095, 0, 29 },
        { 242, "a6_fx_config_1", "__effect:3604:0:0", "FX Cfg1", 0, 4095, 0, 0 },
        { 243, "a6_fx_config_2", "__effect:3605:0:1", "FX Cfg2", 0, 4095, 2048, 0 },
        { 247, "a6_fx_config_6", "__effect:3609:0:5", "FX Cfg6", 0, 4095, 0, 0 },
        { 248, "a6_fx_grid_r1_c1", "__effect:3609:1:0", "FX R1C1", 0, 4095, 0, 0 },
        { 277, "a6_fx_grid_r5_c6", "__effect:3638:5:5", "FX R5C6", 0, 4095, 0, 0 },
        { 278, "a6_mod_osc1_mod1_enable", "__mod:OSC1 MOD1:enable", "M O1M1 On", 0, 1, 0, 2 },
        { 280, "a6_mod_osc1_mod1_destination", "__mod:OSC1 MOD1:destination", "M O1M1 Dst", 0, 4095, 0, 0 },
        { 281, "a6_mod_osc1_mod1_level", "__mod:OSC1 MOD1:level", "M O1M1 Lvl", 0, 4095, 2048, 0 },
        { 338, "a6_mod_sh_mod_enable", "__mod:S&H MOD:enable", "M SH On", 0, 1, 0, 2 },
        { 340, "a6_mod_sh_mod_level", "__mod:S&H MOD:level", "M SH Lvl", 0, 4095, 2048, 0 },
        { 491, "a6_mod_sequencer_mod_enable", "__mod:SEQUENCER MOD:enable", "M Seq On", 0, 1, 0, 2 },
        { 494, "a6_mod_sequencer_mod_offset", "__mod:SEQUENCER MOD:offset", "M Seq Off", 0, 4095, 2048, 0 },
    };

    // The highest index used below is 494. The check has to stop the test, because a shorter table
    // would be read past its end.
    ASSERT_EQ (hostParameterTable.size(), 495u);

    for (const auto& anchor : anchors)
    {
        const auto& spec = row (anchor.index);
        // The ids in the table and in the anchors are separate C strings, so their characters are
        // compared, not their addresses.
        EXPECT_STREQ (spec.hostId, anchor.hostId) << anchor.index;
        EXPECT_STREQ (spec.targetId, anchor.targetId) << anchor.index;
        EXPECT_STREQ (spec.shortName, anchor.shortName) << anchor.index;
        EXPECT_EQ (spec.minimum, anchor.minimum) << anchor.index;
        EXPECT_EQ (spec.maximum, anchor.maximum) << anchor.index;
        EXPECT_EQ (spec.defaultValue, anchor.defaultValue) << anchor.index;
        EXPECT_EQ (spec.choiceCount, anchor.choiceCount) << anchor.index;
    }
}

TEST (HostParameterTable, IdsAndShortNamesAreDistinctAndWellFormed)
{
    // Sets of std::string compare the text. Sets of the raw pointers would let two equal ids at
    // different addresses pass as distinct.
    std::set<std::string> hostIds, targetIds, shortNames;
    int rowsWithChoices = 0;

    for (const auto& spec : hostParameterTable)
    {
        const juce::String hostId (spec.hostId);
        EXPECT_TRUE (hostId.startsWith ("a6_")) << hostId;
        EXPECT_TRUE (hostId.containsOnly ("abcdefghijklmnopqrstuvwxyz0123456789_")) << hostId;
        // The short name may take up to 14 characters; "FX Voice Lvl" has 12.
        EXPECT_LE (juce::String (spec.shortName).length(), 14) << spec.shortName;
        EXPECT_TRUE (juce::String (spec.shortName).isNotEmpty());

        // insert reports false in second when the text is already in the set, so the row named in
        // the message is the later one of a pair.
        EXPECT_TRUE (hostIds.insert (spec.hostId).second) << spec.hostId;
        EXPECT_TRUE (targetIds.insert (spec.targetId).second) << spec.targetId;
        EXPECT_TRUE (shortNames.insert (spec.shortName).second) << spec.shortName;

        EXPECT_LE (spec.minimum, spec.maximum) << spec.hostId;
        EXPECT_GE (spec.defaultValue, spec.minimum) << spec.hostId;
        EXPECT_LE (spec.defaultValue, spec.maximum) << spec.hostId;

        // An integer row must leave both choice pointers null, so that a count of 0 and a missing
        // list always go together.
        if (spec.choiceCount == 0)
        {
            EXPECT_EQ (spec.choiceLabels, nullptr) << spec.hostId;
            EXPECT_EQ (spec.choiceValues, nullptr) << spec.hostId;
            continue;
        }

        ++rowsWithChoices;
        // A choice row needs two entries at least, since positions are spaced by choiceCount - 1,
        // which would be 0 for a single choice.
        ASSERT_GE (spec.choiceCount, 2) << spec.hostId;
        ASSERT_NE (spec.choiceLabels, nullptr) << spec.hostId;
        ASSERT_NE (spec.choiceValues, nullptr) << spec.hostId;

        std::set<int> values;
        std::set<std::string> labels;

        // Values must differ within a row, or two choices would read back as the same one, and
        // each must lie inside the row's own range. Their order is free: the polarity rows run
        // down from 4095 to 0.
        for (int i = 0; i < spec.choiceCount; ++i)
        {
            EXPECT_TRUE (values.insert (spec.choiceValues[i]).second) << spec.hostId;
            EXPECT_TRUE (labels.insert (spec.choiceLabels[i]).second) << spec.hostId;
            EXPECT_GE (spec.choiceValues[i], spec.minimum) << spec.hostId;
            EXPECT_LE (spec.choiceValues[i], spec.maximum) << spec.hostId;
        }
    }

    // Counts the choice rows of the whole table. Giving a row a choice list, or taking one away,
    // means changing this number too.
    EXPECT_EQ (rowsWithChoices, 129);
}

TEST (HostParameterTable, TheFirstGroupIsEveryParameterButThePortamentoPair)
{
    std::set<std::string> inTable;

    // The first 231 rows use the plain parameter ids as their targets. Collecting them in a set
    // lets the second loop ask the question the other way round: which parameters have no row.
    for (int i = 0; i < 231; ++i)
    {
        const auto* info = findParameterInfo (row (i).targetId);
        // Stops the test on an unknown id, because info is read further down.
        ASSERT_NE (info, nullptr) << row (i).targetId;
        inTable.insert (row (i).targetId);

        // An integer row spans the parameter's own raw range.
        if (row (i).choiceCount == 0)
        {
            // Rows with choices are not compared. For an integer row a different range would make
            // the host reach values the parameter does not have, or miss some that it has.
            EXPECT_EQ (row (i).minimum, info->rawMin) << row (i).targetId;
            EXPECT_EQ (row (i).maximum, info->rawMax) << row (i).targetId;
        }
    }

    for (const auto& info : a6ParameterTable)
    {
        const juce::String id (info.id);
        const auto expected = id != "performance.portamento.time" && id != "performance.portamento.offset";
        // Checks both directions at once: each parameter must have a row, except the two
        // portamento ones, which must have none. A parameter added to a6ParameterTable therefore
        // fails here until it gets a row in this block.
        EXPECT_EQ (inTable.count (info.id) == 1, expected) << info.id;
    }
}

TEST (HostParameterTable, EveryAssignableTargetResolves)
{
    // In table order, which is not the order of the numbers: 3336 stands before 3334 and 3335. Row
    // 238 is therefore 3336, as index 238 - 231 = 7.
    const int interfaceNrpns[] { 3072, 3073, 3077, 3078, 3331, 3332, 3333, 3336, 3334, 3335, 3603 };

    for (int i = 231; i < 242; ++i)
    {
        const auto nrpn = parseInterfaceTargetId (row (i).targetId);
        ASSERT_TRUE (nrpn.has_value()) << row (i).targetId;
        EXPECT_EQ (*nrpn, interfaceNrpns[i - 231]);
    }

    // "__effect:" NRPN ":" column ":" row, the NRPN being the cell's: 3604 + row in the
    // CONFIG column 0, 3603 + 6 x column + row in the parameter columns 1..5.
    for (int i = 242; i < 278; ++i)
    {
        // Cuts off the prefix and splits the rest at the colons, so "__effect:3638:5:5" becomes
        // 3638, 5 and 5. The count is checked before the parts are read.
        const auto parts = juce::StringArray::fromTokens (juce::String (row (i).targetId).fromFirstOccurrenceOf ("__effect:", false, false), ":", {});
        ASSERT_EQ (parts.size(), 3) << row (i).targetId;
        const auto nrpn = parts[0].getIntValue(), column = parts[1].getIntValue(), cellRow = parts[2].getIntValue();
        EXPECT_TRUE (column >= 0 && column <= 5 && cellRow >= 0 && cellRow <= 5) << row (i).targetId;
        // For row 277, column 5 and cell row 5 give 3603 + 30 + 5 = 3638. The two formulas meet at
        // 3609, which is both 3604 + 5 in column 0 and 3603 + 6 + 0 in column 1, so the NRPN alone
        // does not name a cell.
        EXPECT_EQ (nrpn, column == 0 ? 3604 + cellRow : 3603 + 6 * column + cellRow) << row (i).targetId;
    }

    std::set<juce::String> routesWithDestination;

    for (int i = 278; i < 495; ++i)
    {
        const auto field = parseModTargetId (row (i).targetId);
        ASSERT_TRUE (field.has_value()) << row (i).targetId;
        // The range has to come out equal to that of the parsed field, which differs by kind: 0 to
        // 1 for an enable, 0 to 4095 for a level.
        EXPECT_EQ (row (i).minimum, field->rawMinimum) << row (i).targetId;
        EXPECT_EQ (row (i).maximum, field->rawMaximum) << row (i).targetId;
        // Building the id again from the parsed route and field must give the same text, so
        // parsing loses nothing and accepts no second spelling used by the table.
        EXPECT_EQ (makeModTargetId (field->route, field->fieldCode), juce::String (row (i).targetId));

        // Field code 3 is the destination. Not every route has one, so the set counts the routes
        // that do.
        if (field->fieldCode == 3)
            routesWithDestination.insert (field->route);
    }

    EXPECT_EQ (routesWithDestination.size(), 29u);
}

TEST (HostParameterTable, ChoiceSetsCarryTheirOwnValues)
{
    struct Case
    {
        const char* hostId;
        const char* labels;
        const char* values;
    };

    // The values are uneven and belong to their lists, so they cannot be worked out from the
    // position: the three enable rows of the LFOs use 2049, 2050 and 2069 for "On". Labels are
    // joined with commas and values with spaces, in table order.
    const Case cases[] {
        { "a6_osc2_to_osc1_assign", "None,LinFM,ExpFM,PWM,Lin+Exp,Lin+PWM,Exp+PWM,Lin+Exp+PWM", "0 513 1025 1536 2050 2561 3073 3584" },
        { "a6_osc_nzext_source", "White Noise,PWM Noise,Red Noise,OSC 1", "0 1026 2052 3075" },
        { "a6_osc1_env1_pitch_enable", "Off,On", "0 4096" },
        { "a6_lfo1_enable", "Off,On", "0 2049" },
        { "a6_lfo2_enable", "Off,On", "0 2050" },
        { "a6_lfo3_enable", "Off,On", "0 2069" },
        { "a6_lfo2_polarity", "Positive,Bipolar,Negative", "4095 2050 0" },
        { "a6_sh_trigger_type", "Negative,Bipolar,Positive,Abs Negative,Abs Bipolar,Abs Positive", "0 800 1600 2500 3200 4095" },
        { "a6_env3_smooth_slope", "Linear,Exp 1,Exp 2,Exp 3,Log 1,Log 2,Log 3,S-Curve 1,S-Curve 2", "0 457 913 1367 1820 2276 2732 3187 3641" },
        { "a6_env2_trigger_mode", "Normal 1,Normal 2,Freerun,FR-Sustain,SUS-REL,Mod Trig,Mod Trig Gate", "0 700 1400 2100 2800 3500 4095" },
        { "a6_env1_loop_start", "Delay,Attack,Decay 1,Decay 2,Sustain", "0 829 1638 2723 3276" },
        { "a6_env1_loop_end", "Attack,Decay 1,Decay 2,Sustain,Release 1,Release 2", "0 822 1641 2458 3265 4095" },
        { "a6_env1_loop_type", "Forward,Reverse,Rock N' Roll", "0 1368 2673" },
        { "a6_env3_reset", "Normal,Legato,Reassign,Analog", "0 1333 2666 4095" },
        { "a6_fx_distortion_type", "Easy,Light,Heavy,Killer", "1011 2039 3067 4095" },
        { "a6_mod_arp_mod_enable", "Off,On", "0 1" },
    };

    for (const auto& c : cases)
    {
        const auto index = rowOf (c.hostId);
        // rowOf gives -1 for an id that is missing, which must stop the test before row() uses it
        // as an index.
        ASSERT_GE (index, 0) << c.hostId;
        EXPECT_EQ (labelsOf (row (index)).joinIntoString (","), c.labels) << c.hostId;
        EXPECT_EQ (valuesOf (row (index)), c.values) << c.hostId;
    }

    const auto& effects = row (241);
    // The loop below reads 29 entries, so a shorter list has to stop the test first.
    ASSERT_EQ (effects.choiceCount, 29);
    EXPECT_STREQ (effects.choiceLabels[0], "Large Hall");
    EXPECT_STREQ (effects.choiceLabels[15], "Delay:Delay");
    EXPECT_STREQ (effects.choiceLabels[28], "Room > Delay");

    // Each choice carries its algorithm's own value, which reads back as that algorithm.
    for (int i = 0; i < 29; ++i)
    {
        EXPECT_EQ (effects.choiceValues[i], algorithmIndexToRaw (i));
        EXPECT_EQ (algorithmIndexFromRaw (effects.choiceValues[i]), i);
        // The exact value of a choice has distance 0, so the nearest choice must be that choice
        // itself.
        EXPECT_EQ (nearestChoiceIndex (effects, algorithmIndexToRaw (i)), i);
    }
}

TEST (HostParameterTable, TargetLookupIsExactAndFirstMatch)
{
    // The lookup respects case and gives -1 for text that is no target, the empty string included.
    // The portamento time is a real parameter but has no row, so it gives -1 as well.
    EXPECT_EQ (findHostParameterIndex ("osc1.semitone"), 16);
    EXPECT_EQ (findHostParameterIndex ("OSC1.SEMITONE"), -1);
    EXPECT_EQ (findHostParameterIndex ("performance.portamento.time"), -1);
    EXPECT_EQ (findHostParameterIndex (""), -1);
    EXPECT_EQ (findHostParameterIndex ("__mod:SEQUENCER MOD:offset"), 494);

    // NRPN 3609 is both the sixth configuration value and the first grid cell.
    const auto config = findHostParameterIndex ("__effect:3609:0:5");
    const auto cell = findHostParameterIndex ("__effect:3609:1:0");
    EXPECT_EQ (config, 247);
    EXPECT_EQ (cell, 248);
    // The two rows share an NRPN but stay separate host parameters, which works only because the
    // target id also carries column and row.
    EXPECT_STRNE (row (config).hostId, row (cell).hostId);
}

//==============================================================================
TEST (HostParameterValues, EveryIntegerOfAnIntegerRowSurvivesTheRoundTrip)
{
    for (const auto& spec : hostParameterTable)
    {
        // Choice rows are left out, since values between two choices do not survive a round trip;
        // the next test covers them.
        if (spec.choiceCount > 0)
            continue;

        // Tries each integer, up to 4096 of them per row, because a rounding slip may hit single
        // values only. A conversion that cut off the fraction instead of rounding could bring back
        // a value one too low.
        for (int value = spec.minimum; value <= spec.maximum; ++value)
        {
            const auto normalised = a6ValueToNormalised (spec, value);
            ASSERT_GE (normalised, 0.0f);
            ASSERT_LE (normalised, 1.0f);
            ASSERT_EQ (normalisedToA6Value (spec, normalised), value) << spec.hostId;
        }

        // The ends are compared exactly, without a float tolerance: the host's limits must be
        // reached, not just approached.
        EXPECT_EQ (a6ValueToNormalised (spec, spec.minimum), 0.0f) << spec.hostId;
        EXPECT_EQ (a6ValueToNormalised (spec, spec.maximum), 1.0f) << spec.hostId;
    }
}

TEST (HostParameterValues, EveryValueOfAChoiceRowLandsOnTheNearestChoice)
{
    for (const auto& spec : hostParameterTable)
    {
        if (spec.choiceCount == 0)
            continue;

        // The host sees choices evenly spaced by their place in the list, whatever their values
        // are. For the polarity row 4095 sits at 0.0, 2050 at 0.5 and 0 at 1.0, so a higher value
        // can have a lower position.
        const auto positions = static_cast<float> (spec.choiceCount - 1);

        for (int i = 0; i < spec.choiceCount; ++i)
        {
            EXPECT_FLOAT_EQ (a6ValueToNormalised (spec, spec.choiceValues[i]), static_cast<float> (i) / positions) << spec.hostId;
            EXPECT_EQ (normalisedToA6Value (spec, static_cast<float> (i) / positions), spec.choiceValues[i]) << spec.hostId;
        }

        // Any A6 value the editor may hold reaches the host as one of the choices, and the
        // host's position of it brings back that choice's own value.
        for (int value = spec.minimum; value <= spec.maximum; ++value)
        {
            // For the polarity row a value of 1500 is 2595, 550 and 1500 away from the three
            // choices. Index 1 is nearest, so the round trip brings back 2050.
            const auto index = nearestChoiceIndex (spec, value);
            const auto distance = std::abs (value - spec.choiceValues[index]);

            for (int other = 0; other < spec.choiceCount; ++other)
                ASSERT_TRUE (std::abs (value - spec.choiceValues[other]) > distance
                             || (std::abs (value - spec.choiceValues[other]) == distance && other >= index))
                    << spec.hostId << " " << value;

            ASSERT_EQ (normalisedToA6Value (spec, a6ValueToNormalised (spec, value)), spec.choiceValues[index]) << spec.hostId;
        }
    }
}

TEST (HostParameterValues, EdgesOfTheConversion)
{
    const auto& envCurve = row (rowOf ("a6_env1_shape"));     // nine choices
    const auto& saw = row (rowOf ("a6_osc1_saw"));            // 0, 1, 2
    const auto& keyBase = row (rowOf ("a6_env1_key_base"));   // 0..127
    const auto& polarity = row (rowOf ("a6_lfo1_polarity"));  // 4095, 2050, 0

    EXPECT_EQ (normalisedToA6Value (envCurve, 0.0625f), 457);  // 0.5 of a step rounds away from zero
    // 0.06 x 8 steps is 0.48, which rounds down to the first choice, while 0.0625 above is exactly
    // half a step.
    EXPECT_EQ (normalisedToA6Value (envCurve, 0.06f), 0);
    EXPECT_FLOAT_EQ (a6ValueToNormalised (saw, 1), 0.5f);
    // Values outside the choices go to the nearest one: 3 and 100 end at choice 2 with position
    // 1.0, and -7 at choice 0.
    EXPECT_FLOAT_EQ (a6ValueToNormalised (saw, 3), 1.0f);
    EXPECT_FLOAT_EQ (a6ValueToNormalised (saw, 100), 1.0f);
    EXPECT_FLOAT_EQ (a6ValueToNormalised (saw, -7), 0.0f);

    EXPECT_EQ (normalisedToA6Value (keyBase, 1.5f), 127);
    EXPECT_EQ (normalisedToA6Value (keyBase, -0.2f), 0);
    // NaN compares false with every number, so a clamp made of comparisons alone need not catch
    // it. It must give 0 here, the lowest value of the row, and for the choice row below the value
    // of its first choice.
    EXPECT_EQ (normalisedToA6Value (keyBase, std::nanf ("")), 0);
    EXPECT_EQ (normalisedToA6Value (keyBase, std::numeric_limits<float>::infinity()), 127);
    EXPECT_EQ (normalisedToA6Value (saw, std::nanf ("")), 0);
    EXPECT_FLOAT_EQ (a6ValueToNormalised (keyBase, 500), 1.0f);

    // A value as far from two choices picks the first of them in table order.
    EXPECT_EQ (nearestChoiceIndex (polarity, 1025), 1);
    // 1024 is 1026 away from 2050 but only 1024 away from 0, so one step below the tie the last
    // choice wins.
    EXPECT_EQ (nearestChoiceIndex (polarity, 1024), 2);

    // Choice defaults: a fresh surface's LFO polarity is the last choice, "Negative".
    EXPECT_EQ (nearestChoiceIndex (polarity, polarity.defaultValue), 2);
    // 2458 is the exact value of the fourth entry, "Sustain", which has index 3.
    EXPECT_EQ (nearestChoiceIndex (row (rowOf ("a6_env1_loop_end")), 2458), 3);
    EXPECT_EQ (nearestChoiceIndex (row (rowOf ("a6_fx_voice_output")), 1365), 0);
}
