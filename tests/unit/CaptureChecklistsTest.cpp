// The two mapping checklists: the plans built from the effect tables, the slot claims of the
// DFX PARAM steps, the three label texts at the plan's edges and the last-edit line.
#include <gtest/gtest.h>

#include "generator/CaptureChecklists.h"

namespace
{
// Positions in the returned array are the same as in the plan, so an index found by id can be used
// on both.
juce::StringArray idsOf (const CapturePlan& plan)
{
    juce::StringArray ids;
    for (const auto& step : plan)
        ids.add (step.id);
    return ids;
}

/** A layout of one algorithm: CONFIG, then PARAM columns given as six row labels each. */
DigitalEffectGridLayout layout (const juce::String& name, std::initializer_list<juce::StringArray> parameterColumns)
{
    DigitalEffectGridLayout result;
    result.effectName = name;
    // A column is its heading followed by six row labels. CONFIG has blank labels here because its
    // cells belong to no PARAM slot.
    result.columns.push_back ({ "CONFIG", "", "", "", "", "", "" });
    int screen = 1;

    for (auto column : parameterColumns)
    {
        // The column is a copy, since the elements of an initializer list are const. Inserting the
        // heading at index 0 moves the six labels to rows 1 to 6, and the first column becomes
        // PARAM1.
        column.insert (0, "PARAM" + juce::String (screen++));
        result.columns.push_back (column);
    }

    return result;
}
} // namespace

// The slots number the PARAM cells column by column, six to a column, and each claimed slot gives
// a LOW step followed by a HIGH step. Thirty slots make the 60 DFX PARAM steps, and slot n,
// counted from 0, has NRPN 3609 + n.
TEST (CaptureChecklists, FxMapPlanFromTheEffectTables)
{
    const auto& plan = fxMapPlan();
    // This stops the test on a wrong size, because the fixed indexes below reach up to plan[136].
    ASSERT_EQ (plan.size(), 137u);

    // The first position (1-based) of each group and its size.
    struct Group
    {
        int first, count;
        const char* group;
    };

    // The groups follow each other without a gap: 58 + 60 = 118 begins the last one, and the sizes
    // add up to 137.
    const Group groups[] { { 1, 1, "BASELINE" }, { 2, 7, "VOICE MIX" }, { 9, 10, "ANALOG DIST" }, { 19, 29, "DFX ALGORITHM" },
                           { 48, 10, "DFX CONFIG" }, { 58, 60, "DFX PARAM" }, { 118, 20, "FX MOD" } };

    for (const auto& g : groups)
        for (int position = g.first; position < g.first + g.count; ++position)
            EXPECT_EQ (plan[static_cast<size_t> (position - 1)].group, g.group) << position;

    const auto& firstParam = plan[57];
    EXPECT_EQ (firstParam.id, "digital-slot-01-low");
    EXPECT_EQ (firstParam.nrpn, 3609);
    EXPECT_EQ (firstParam.target, "Param 01: Large Hall PARAM1 DECAY LOW");
    EXPECT_EQ (firstParam.instruction, "Select Large Hall; move PARAM1 DECAY low");
    EXPECT_EQ (plan[58].id, "digital-slot-01-high");
    EXPECT_EQ (plan[58].instruction, "Select Large Hall; move PARAM1 DECAY high");

    // Effect ids count from 00, so effect 28 is at index 18 + 28 = 46.
    EXPECT_EQ (plan[18].id, "digital-effect-00");
    EXPECT_EQ (plan[18].target, "Large Hall");
    EXPECT_EQ (plan[46].id, "digital-effect-28");
    EXPECT_EQ (plan[46].instruction, "Select Room > Delay");
    EXPECT_EQ (plan[136].id, "digital-fx-mod-level-high");
    EXPECT_EQ (plan[136].nrpn, 3600);

    // Which algorithm claims each of the 30 slots: the first one with a labelled cell there.
    const char* claims[] { "Large Hall PARAM1 DECAY", "Large Hall PARAM1 BOOST", "Large Hall PARAM1 BASSF", "Large Hall PARAM1 LPF",
                           "Large Hall PARAM1 DENS", "Large Hall PARAM1 DIFF", "Large Hall PARAM2 PDTIME", "Large Hall PARAM2 PDMIX",
                           "Hall Reverb PARAM2 LDAMP", "Large Hall PARAM2 LDAMP", "Large Hall PARAM2 HDAMP", "Hall Reverb PARAM2 DEPTH",
                           "Large Hall PARAM3 SWIRL", "Large Hall PARAM3 DEPTH", "Hall Reverb PARAM3 ELEVEL", "Large Hall PARAM3 GATE",
                           "Large Hall PARAM3 HOLD", "Large Hall PARAM3 RELEAS", "Room + Hall PARAM4 DENS", "Room + Hall PARAM4 DIFF",
                           "Multi Tap Delay PARAM4 4PAN", "Room + Hall PARAM4 PDTIME", "Room + Hall PARAM4 PDMIX",
                           "Multi Tap Delay PARAM4 HICUT", "Multi Tap Delay PARAM5 5TIME", "Multi Tap Delay PARAM5 5LEVEL",
                           "Multi Tap Delay PARAM5 5PAN", "Multi Tap Delay PARAM5 5FDBK", "Room + Delay PARAM5 PAND",
                           "Multi Tap Delay PARAM5 MFDBK" };

    // LOW steps are at every second index from 57. Slot 8 is at plan[73], reads "Param 09" with
    // NRPN 3617, and is PARAM2's third row, as 6 + 2 = 8. Large Hall has no label there, so Hall
    // Reverb claims it.
    for (size_t slot = 0; slot < 30; ++slot)
    {
        const auto& low = plan[57 + 2 * slot];
        const auto number = juce::String (static_cast<int> (slot) + 1).paddedLeft ('0', 2);
        EXPECT_EQ (low.target, "Param " + number + ": " + claims[slot] + " LOW") << slot;
        EXPECT_EQ (low.nrpn, 3609 + static_cast<int> (slot)) << slot;
    }
}

// An unclaimed slot is skipped but the later ones keep their numbers, so the ids go 01, 03, 07.
// The earliest layout with a usable label wins: RATE in First beats LEVEL in Second, and X in
// Third comes too late for slot 0 and adds nothing.
TEST (CaptureChecklists, BlankDashedAndOffCellsClaimNoSlot)
{
    // Slot 0 (PARAM1 row 0): OFF in the first algorithm, claimed by the second. Slot 1: "off",
    // "-" and blank everywhere, so unclaimed. Slot 6 (PARAM2 row 0): labelled with blanks
    // around it, kept as stored.
    const std::vector<DigitalEffectGridLayout> layouts {
        layout ("First", { { "OFF", "off", "RATE", "", "", "" }, { " DEPTH ", "", "", "", "", "" } }),
        layout ("Second", { { "TIME", "-", "LEVEL", "", "", "" } }),
        layout ("Third", { { "X", "   ", "", "", "", "" } }),
    };

    const auto plan = buildFxMapPlan (layouts, { "First", "Second", "Third" });
    const auto ids = idsOf (plan);
    const auto first = ids.indexOf ("digital-slot-01-low");
    // indexOf gives -1 for a missing id, which must not reach the plan indexes below.
    ASSERT_GE (first, 0);

    EXPECT_EQ (ids[first - 1], "digital-first-visible-output-high");
    // Takes six ids starting at the first slot step. With the checks on the neighbours before and
    // after, this shows that the plan has these slot steps and no others around them.
    EXPECT_EQ (juce::StringArray (ids.begin() + first, 6),
               juce::StringArray ({ "digital-slot-01-low", "digital-slot-01-high", "digital-slot-03-low", "digital-slot-03-high",
                                    "digital-slot-07-low", "digital-slot-07-high" }));
    EXPECT_EQ (ids[first + 6], "voice-mix-mod-enable");
    EXPECT_EQ (plan[static_cast<size_t> (first)].target, "Param 01: Second PARAM1 TIME LOW");
    EXPECT_EQ (plan[static_cast<size_t> (first + 2)].target, "Param 03: First PARAM1 RATE LOW");
    // The label keeps its own blanks, so the text has two spaces on each side of DEPTH.
    EXPECT_EQ (plan[static_cast<size_t> (first + 4)].target, "Param 07: First PARAM2  DEPTH  LOW");
    // In plan order: baseline, voice mix with analog dist (7 + 10), one step for each of the three
    // names, config, two steps for each of the three claimed slots, and FX mod.
    EXPECT_EQ (plan.size(), 1u + 17u + 3u + 10u + 6u + 20u);
}

TEST (CaptureChecklists, FilterMapPlan)
{
    const auto& plan = filterMapPlan();
    ASSERT_EQ (plan.size(), 29u);
    // -1 marks a step that expects no NRPN.
    EXPECT_EQ (plan[0].nrpn, -1);
    EXPECT_EQ (plan[4].id, "postfilter-f2-lp-zero");
    EXPECT_EQ (plan[5].id, "filter1-mod1-on");
    EXPECT_EQ (plan[5].target, "FILTER 1 MOD 1 ON");
    // The ON step comes before its OFF step, and the OFF instruction relies on that order.
    EXPECT_EQ (plan[5].instruction, "Turn FILTER 1 MOD 1 on. Leave the other filter MOD routes off if possible.");
    EXPECT_EQ (plan[6].id, "filter1-mod1-off");
    EXPECT_EQ (plan[6].instruction, "Turn FILTER 1 MOD 1 off after capturing its ON state.");
    EXPECT_EQ (plan[17].group, "POST FILTER MOD LED");
    EXPECT_EQ (plan[28].id, "pre-filter-source-mod-off");
    EXPECT_EQ (plan[28].nrpn, 2584);
}

// A step below 0 gives no texts at all. Steps 0 to n - 1 show their position counted from 1 and
// padded to three digits. From n on, the complete texts appear, also far past the end, as with
// step 40 of a plan of 29.
TEST (CaptureChecklists, LabelTextsAtThePlansEdges)
{
    const auto& fx = fxMapPlan();
    // The step is signed because -1 is a legal argument, so the size is converted once here.
    const auto n = static_cast<int> (fx.size());

    EXPECT_FALSE (captureChecklistTexts (CaptureChecklist::fxMap, fx, -1).has_value());

    struct Case
    {
        CaptureChecklist checklist;
        int step;
        const char* status;
        const char* instruction;
        const char* detail;
    };

    const Case cases[] {
        { CaptureChecklist::fxMap, 0, "FX MAP 001/137: BASELINE", "Do: Save plain patch: effect sends low/off", "Target: All effects neutral" },
        { CaptureChecklist::fxMap, n - 1, "FX MAP 137/137: FX MOD", "Do: Move Digital FX Mod level high",
          "Target: Digital FX Mod level HIGH / NRPN 3600" },
        { CaptureChecklist::fxMap, n, "FX MAP COMPLETE", "No more effect mapping captures are queued.", "Captured 137 FX map steps." },
        { CaptureChecklist::filterMap, 1, "FILTER MAP 002/029: POST FILTER MIX", "Do: Set FILTER 1 BAND PASS level high/full.",
          "Target: Filter 1 Band Pass HIGH / NRPN 2562" },
        { CaptureChecklist::filterMap, 40, "FILTER MAP COMPLETE", "No more filter mapping captures are queued.",
          "Captured 29 filter map steps." },
    };

    for (const auto& c : cases)
    {
        const auto& plan = c.checklist == CaptureChecklist::fxMap ? fx : filterMapPlan();
        const auto texts = captureChecklistTexts (c.checklist, plan, c.step);
        // The optional is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE (texts.has_value()) << c.status;
        EXPECT_EQ (texts->status, c.status);
        EXPECT_EQ (texts->instruction, c.instruction);
        EXPECT_EQ (texts->detail, c.detail);
    }
}

// The verdict compares NRPNs and ignores the value: 100 and 4000 both match on 3072. An empty
// action is left out together with its slash, a step that expects no NRPN gets no verdict, and a
// step before or past the plan gives an empty text.
TEST (CaptureChecklists, LastEditMatchesOnlyTheStepsNrpn)
{
    const auto& plan = fxMapPlan();

    struct Case
    {
        int step;
        const char* action;
        int nrpn, value;
        const char* text;
    };

    const Case cases[] {
        { 1, "VOICE MIX LEVEL", 3072, 100, "Last edit: NRPN 3072 = 100 / VOICE MIX LEVEL / MATCH" },
        { 1, "", 3072, 4000, "Last edit: NRPN 3072 = 4000 / MATCH" },
        { 1, "", 3073, 0, "Last edit: NRPN 3073 = 0 / CHECK TARGET" },
        { 0, "", 3072, 5, "Last edit: NRPN 3072 = 5" },   // the baseline expects nothing
        { 137, "", 3072, 5, "" },
        { -1, "", 3072, 5, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (fxMapLastEditText (plan, c.step, c.action, c.nrpn, c.value), c.text) << c.step << " " << c.nrpn;
}

// The name carries the step as three digits. The refused steps are ones a looser pattern could
// find in it: 1, 2 and 0 are digits of 012, and 120 has the same digits in another order. The
// false argument makes the match case-sensitive.
TEST (CaptureChecklists, ResumeWildcardNamesOneStep)
{
    const juce::String file ("20250131-140509-filtermap-012-filter1-mod1-on-Deep-Sub.json");

    EXPECT_TRUE (file.matchesWildcard (filterMapStepWildcard (12), false));
    // Cutting off ".json" first puts "-2" before the extension, so a second file for the same step
    // must match as well.
    EXPECT_TRUE ((file.upToLastOccurrenceOf (".json", false, false) + "-2.json").matchesWildcard (filterMapStepWildcard (12), false));

    for (const auto step : { 1, 2, 120, 0 })
        EXPECT_FALSE (file.matchesWildcard (filterMapStepWildcard (step), false)) << step;

    // The extension is part of the pattern: the same name ending in .syx does not count as this
    // step.
    EXPECT_FALSE (file.replace (".json", ".syx").matchesWildcard (filterMapStepWildcard (12), false));
}
