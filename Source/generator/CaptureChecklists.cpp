/*
 * Builds two ordered checklists of capture steps, one for effects and one for filters, and turns a
 * position in them into text for the user. Fixed tables supply most steps; the effect plan adds
 * one step per algorithm name and a low/high pair for each parameter slot that some effect layout
 * labels. The two plan getters build their plan on first use and hand out the same object
 * afterwards. A step is known to the text functions by its index in the plan, so the order in
 * which steps are added is also the order and numbering the user sees.
 */
#include "generator/CaptureChecklists.h"

#include "effects/DigitalEffectTable.h"
#include "generator/CaptureFiles.h"

#include <array>
#include <optional>

namespace
{
// One ready-made step. Plain character pointers let the tables be constexpr; addFixed turns them
// into strings when a plan is built.
struct FixedStep
{
    const char* id;
    const char* group;
    const char* target;
    const char* instruction;
    // The parameter number the step is expected to change, or -1 when it has no single target. The
    // text functions test for >= 0 before using it.
    int nrpn;
};

// Comes first in the effect plan. With -1 as its number, its detail text names no NRPN and an edit
// made during it gets no verdict.
constexpr FixedStep baselineStep { "baseline", "BASELINE", "All effects neutral", "Save plain patch: effect sends low/off", -1 };

// Steps that move one control to different settings share its number, as the three distortion
// types share 3333. The order is that of the checklist, not of the numbers: the MAIN route, 3336,
// comes before DFX1, 3334.
constexpr std::array<FixedStep, 17> voiceMixAndDistortionSteps { {
    { "voice-mix-level-low", "VOICE MIX", "Level LOW", "Move voice mix level low", 3072 },
    { "voice-mix-level-high", "VOICE MIX", "Level HIGH", "Move voice mix level high", 3072 },
    { "voice-mix-pan-left", "VOICE MIX", "Pan LEFT", "Move voice mix pan left", 3073 },
    { "voice-mix-pan-right", "VOICE MIX", "Pan RIGHT", "Move voice mix pan right", 3073 },
    { "voice-output-off", "VOICE MIX", "Voice output", "Turn voice output off", 3077 },
    { "program-output-aux", "VOICE MIX", "Program output AUX", "Set program output to AUX", 3078 },
    { "program-output-off", "VOICE MIX", "Program output OFF", "Set program output to OFF", 3078 },
    { "distortion-send-low", "ANALOG DIST", "Send LOW", "Move analog distortion send low", 3331 },
    { "distortion-send-high", "ANALOG DIST", "Send HIGH", "Move analog distortion send high", 3331 },
    { "distortion-output-low", "ANALOG DIST", "Output LOW", "Move analog distortion output low", 3332 },
    { "distortion-output-high", "ANALOG DIST", "Output HIGH", "Move analog distortion output high", 3332 },
    { "distortion-type-light", "ANALOG DIST", "Type LIGHT", "Set analog distortion type to LIGHT", 3333 },
    { "distortion-type-heavy", "ANALOG DIST", "Type HEAVY", "Set analog distortion type to HEAVY", 3333 },
    { "distortion-type-killer", "ANALOG DIST", "Type KILLER", "Set analog distortion type to KILLER", 3333 },
    { "distortion-route-main", "ANALOG DIST", "Route MAIN", "Turn analog distortion MAIN route on", 3336 },
    { "distortion-route-dfx1", "ANALOG DIST", "Route DFX1", "Turn analog distortion DFX1 route on", 3334 },
    { "distortion-route-dfx2", "ANALOG DIST", "Route DFX2", "Turn analog distortion DFX2 route on", 3335 },
} };

// Steps here depend on the kind of effect selected: the Single OUT pair uses 3607 and the first
// visible OUT of a parallel or dual effect uses 3608. The parameter slots follow on from 3609.
constexpr std::array<FixedStep, 10> digitalConfigSteps { {
    { "digital-send-low", "DFX CONFIG", "Send LOW", "Move digital FX send low", 3604 },
    { "digital-send-high", "DFX CONFIG", "Send HIGH", "Move digital FX send high", 3604 },
    { "digital-pan-left", "DFX CONFIG", "Pan LEFT", "Move digital FX pan left", 3605 },
    { "digital-pan-right", "DFX CONFIG", "Pan RIGHT", "Move digital FX pan right", 3605 },
    { "digital-mix-blend-low", "DFX CONFIG", "Mix or blend LOW", "Move visible mix/blend low", 3606 },
    { "digital-mix-blend-high", "DFX CONFIG", "Mix or blend HIGH", "Move visible mix/blend high", 3606 },
    { "digital-single-output-low", "DFX CONFIG", "Single OUT LOW", "Select a Single effect and move OUT low", 3607 },
    { "digital-single-output-high", "DFX CONFIG", "Single OUT HIGH", "Select a Single effect and move OUT high", 3607 },
    { "digital-first-visible-output-low", "DFX CONFIG", "First visible output LOW", "On a parallel/dual effect, move first visible OUT low", 3608 },
    { "digital-first-visible-output-high", "DFX CONFIG", "First visible output HIGH", "On a parallel/dual effect, move first visible OUT high", 3608 },
} };

// Enable, source and destination take one step apiece, while offsets and levels take a low and a
// high step with the same number.
constexpr std::array<FixedStep, 20> effectModulationSteps { {
    { "voice-mix-mod-enable", "FX MOD", "Voice Mix Mod enable", "Turn Voice Mix Mod on", 3076 },
    { "voice-mix-mod-source", "FX MOD", "Voice Mix Mod source", "Set Voice Mix Mod source", 3080 },
    { "voice-mix-mod-destination", "FX MOD", "Voice Mix Mod destination", "Set Voice Mix Mod destination", 3081 },
    { "voice-mix-mod-offset-low", "FX MOD", "Voice Mix Mod offset LOW", "Move Voice Mix Mod offset low", 3082 },
    { "voice-mix-mod-offset-high", "FX MOD", "Voice Mix Mod offset HIGH", "Move Voice Mix Mod offset high", 3082 },
    { "voice-mix-mod-level-low", "FX MOD", "Voice Mix Mod level LOW", "Move Voice Mix Mod level low", 3083 },
    { "voice-mix-mod-level-high", "FX MOD", "Voice Mix Mod level HIGH", "Move Voice Mix Mod level high", 3083 },
    { "analog-dist-mod-enable", "FX MOD", "Analog Dist Mod enable", "Turn Analog Dist Mod on", 3330 },
    { "analog-dist-mod-source", "FX MOD", "Analog Dist Mod source", "Set Analog Dist Mod source", 3338 },
    { "analog-dist-mod-offset-low", "FX MOD", "Analog Dist Mod offset LOW", "Move Analog Dist Mod offset low", 3339 },
    { "analog-dist-mod-offset-high", "FX MOD", "Analog Dist Mod offset HIGH", "Move Analog Dist Mod offset high", 3339 },
    { "analog-dist-mod-level-low", "FX MOD", "Analog Dist Mod level LOW", "Move Analog Dist Mod level low", 3340 },
    { "analog-dist-mod-level-high", "FX MOD", "Analog Dist Mod level HIGH", "Move Analog Dist Mod level high", 3340 },
    { "digital-fx-mod-enable", "FX MOD", "Digital FX Mod enable", "Turn Digital FX Mod on", 3585 },
    { "digital-fx-mod-source", "FX MOD", "Digital FX Mod source", "Set Digital FX Mod source", 3594 },
    { "digital-fx-mod-destination", "FX MOD", "Digital FX Mod destination", "Set Digital FX Mod destination", 3596 },
    { "digital-fx-mod-offset-low", "FX MOD", "Digital FX Mod offset LOW", "Move Digital FX Mod offset low", 3598 },
    { "digital-fx-mod-offset-high", "FX MOD", "Digital FX Mod offset HIGH", "Move Digital FX Mod offset high", 3598 },
    { "digital-fx-mod-level-low", "FX MOD", "Digital FX Mod level LOW", "Move Digital FX Mod level low", 3600 },
    { "digital-fx-mod-level-high", "FX MOD", "Digital FX Mod level HIGH", "Move Digital FX Mod level high", 3600 },
} };

// A route that is captured twice, once on and once off. The texts of both steps are put together
// from these parts by addFilterModOnOffSteps.
struct FilterModRoute
{
    // Gets "-on" or "-off" appended, so it must differ between routes for the step ids to stay
    // unique: "filter1-mod1" gives "filter1-mod1-on" and "filter1-mod1-off".
    const char* idStem;
    const char* group;
    const char* route;
    int nrpn;
};

// The numbers of MOD 1 to 3 run downwards within each filter (2319, 2318, 2317), so they can't be
// worked out by counting up from the first.
constexpr std::array<FilterModRoute, 12> filterModRoutes { {
    { "filter1-mod1", "FILTER MOD LED", "FILTER 1 MOD 1", 2319 },
    { "filter1-mod2", "FILTER MOD LED", "FILTER 1 MOD 2", 2318 },
    { "filter1-mod3", "FILTER MOD LED", "FILTER 1 MOD 3", 2317 },
    { "filter2-mod1", "FILTER MOD LED", "FILTER 2 MOD 1", 2447 },
    { "filter2-mod2", "FILTER MOD LED", "FILTER 2 MOD 2", 2446 },
    { "filter2-mod3", "FILTER MOD LED", "FILTER 2 MOD 3", 2445 },
    { "filter1-low-pass-mod", "POST FILTER MOD LED", "FILTER 1 LOW PASS MOD", 2579 },
    { "filter1-high-pass-mod", "POST FILTER MOD LED", "FILTER 1 HIGH PASS MOD", 2580 },
    { "filter1-band-pass-mod", "POST FILTER MOD LED", "FILTER 1 BAND PASS MOD", 2581 },
    { "pre-filter-level-mod", "POST FILTER MOD LED", "PRE FILTER MOD", 2582 },
    { "filter2-low-pass-mod", "POST FILTER MOD LED", "FILTER 2 LOW PASS MOD", 2583 },
    { "pre-filter-source-mod", "POST FILTER MOD LED", "PRE-FILTER SOURCE MOD", 2584 },
} };

// Five columns of six rows, 5 * 6 = 30. This must stay a match for rowsPerScreen and the number of
// parameter columns, as it sizes the array that the slot formula indexes.
constexpr int parameterSlotCount = 30;
constexpr int rowsPerScreen = 6;
// Slot 0 has this number and slot 29 has 3609 + 29 = 3638.
constexpr int firstParameterSlotNrpn = 3609;

void addFixed (CapturePlan& plan, const FixedStep& step)
{
    addCaptureStep (plan, step.id, step.group, step.target, step.instruction, step.nrpn);
}

/** A cell label that names no parameter: blank, a run of dashes, or OFF. */
bool claimsNoSlot (const juce::String& trimmedLabel)
{
    // Expects a label already trimmed, since "- " would match nothing here. Runs of one to four
    // dashes count as blank; a longer run would claim its slot.
    return trimmedLabel.isEmpty() || trimmedLabel == "-" || trimmedLabel == "--" || trimmedLabel == "---" || trimmedLabel == "----"
        || trimmedLabel.equalsIgnoreCase ("OFF");
}

// The first layout cell found to name a parameter slot. Its texts tell the user which effect to
// select and which control to move.
struct SlotClaim
{
    bool claimed = false;
    juce::String algorithm, title, label;
};
} // namespace

// The strings come by value so that literals and temporaries can be moved into the plan without a
// further copy. Steps are appended as given; duplicate ids are not checked.
void addCaptureStep (CapturePlan& plan, juce::String id, juce::String group, juce::String target,
                     juce::String instruction, int nrpn)
{
    plan.push_back ({ std::move (id), std::move (group), std::move (target), std::move (instruction), nrpn });
}

// Adds the ON step before the OFF step, because the OFF instruction refers back to the ON state
// just captured.
void addFilterModOnOffSteps (CapturePlan& plan, const juce::String& idStem, const juce::String& group,
                             const juce::String& route, int nrpn)
{
    addCaptureStep (plan, idStem + "-on", group, route + " ON",
                    "Turn " + route + " on. Leave the other filter MOD routes off if possible.", nrpn);
    addCaptureStep (plan, idStem + "-off", group, route + " OFF", "Turn " + route + " off after capturing its ON state.", nrpn);
}

// Appends the groups in a fixed order, giving 48 fixed steps, one step per algorithm name and two
// per claimed slot. With no layouts and no names the plan still has those 48.
CapturePlan buildFxMapPlan (const std::vector<DigitalEffectGridLayout>& layouts, const juce::StringArray& algorithmNames)
{
    CapturePlan plan;
    addFixed (plan, baselineStep);

    for (const auto& step : voiceMixAndDistortionSteps)
        addFixed (plan, step);

    for (int algorithm = 0; algorithm < algorithmNames.size(); ++algorithm)
    {
        // The index in the list is the algorithm number, so the names must come in algorithm
        // order. Two-digit padding makes algorithm 7 "digital-effect-07".
        const auto& name = algorithmNames[algorithm];
        addCaptureStep (plan, "digital-effect-" + juce::String (algorithm).paddedLeft ('0', 2), "DFX ALGORITHM", name,
                        "Select " + name, 3603);
    }

    for (const auto& step : digitalConfigSteps)
        addFixed (plan, step);

    // All slots start unclaimed. They are gathered across every layout first and turned into steps
    // afterwards, so the steps come out in slot order whichever effect supplied the label.
    std::array<SlotClaim, parameterSlotCount> claims;

    for (const auto& layout : layouts)
    {
        // Column 0 is skipped: the parameter slots start at column 1. The columns must end at
        // index 5, since column 6, row 0 would give slot 30, one past the array.
        for (size_t column = 1; column < layout.columns.size(); ++column)
        {
            const auto& cells = layout.columns[column];

            // Cell 0 is the column's title, so row 0 reads cell 1. The second condition lets a
            // column have fewer than six labels, or none.
            for (int row = 0; row < rowsPerScreen && row + 1 < cells.size(); ++row)
            {
                const auto& label = cells[row + 1];

                if (claimsNoSlot (label.trim()))
                    continue;

                // Slots count down a column before moving to the next: column 2, row 3 gives (2 -
                // 1) * 6 + 3 = 9.
                auto& claim = claims[(column - 1) * static_cast<size_t> (rowsPerScreen) + static_cast<size_t> (row)];

                // The first layout to name a slot keeps it, so the order of the layouts decides
                // which effect the user is sent to. Later labels for the same slot are ignored.
                if (! claim.claimed)
                    claim = { true, layout.effectName, cells[0], label };
            }
        }
    }

    for (size_t slot = 0; slot < claims.size(); ++slot)
    {
        const auto& claim = claims[slot];

        // A slot that no effect names gets no steps, but the slots after it keep their numbers.
        if (! claim.claimed)
            continue;

        // Shown counting from 1 while the NRPN counts from 0: slot 9 reads "Param 10" and has the
        // number 3609 + 9 = 3618.
        const auto slotNumber = juce::String (static_cast<int> (slot) + 1).paddedLeft ('0', 2);
        const auto what = claim.title + " " + claim.label;
        const auto nrpn = firstParameterSlotNrpn + static_cast<int> (slot);

        // Runs twice per slot, low then high. The three texts are the id ending, the upper-case
        // ending of the target and the lower-case ending of the instruction.
        for (const auto& [idEnd, upper, lower] : { std::array<const char*, 3> { "-low", " LOW", " low" },
                                                   std::array<const char*, 3> { "-high", " HIGH", " high" } })
            addCaptureStep (plan, "digital-slot-" + slotNumber + idEnd, "DFX PARAM",
                            "Param " + slotNumber + ": " + claim.algorithm + " " + what + upper,
                            "Select " + claim.algorithm + "; move " + what + lower, nrpn);
    }

    for (const auto& step : effectModulationSteps)
        addFixed (plan, step);

    return plan;
}

// Yields 29 steps: the baseline, four level steps and an on/off pair for each of the 12 routes.
CapturePlan buildFilterMapPlan()
{
    CapturePlan plan;
    addCaptureStep (plan, "baseline", "BASELINE", "Known neutral filter state",
                    "Save a plain reference Program before changing these filter targets.", -1);
    addCaptureStep (plan, "postfilter-f1-bp-high", "POST FILTER MIX", "Filter 1 Band Pass HIGH", "Set FILTER 1 BAND PASS level high/full.", 2562);
    addCaptureStep (plan, "postfilter-f1-bp-zero", "POST FILTER MIX", "Filter 1 Band Pass ZERO", "Set FILTER 1 BAND PASS level to zero/off.", 2562);
    addCaptureStep (plan, "postfilter-f2-lp-high", "POST FILTER MIX", "Filter 2 Low Pass HIGH", "Set FILTER 2 LOW PASS level high/full.", 2563);
    addCaptureStep (plan, "postfilter-f2-lp-zero", "POST FILTER MIX", "Filter 2 Low Pass ZERO", "Set FILTER 2 LOW PASS level to zero/off.", 2563);

    for (const auto& route : filterModRoutes)
        addFilterModOnOffSteps (plan, route.idStem, route.group, route.route, route.nrpn);

    return plan;
}

const CapturePlan& fxMapPlan()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // C++ makes this initialisation happen once even when threads call together.
    static const CapturePlan plan = []
    {
        juce::StringArray names;

        // Adds names in index order, as buildFxMapPlan takes the list position for the algorithm
        // number.
        for (int algorithm = 0; algorithm < digitalEffectAlgorithmCount; ++algorithm)
            names.add (algorithmName (algorithm));

        return buildFxMapPlan (digitalEffectGridLayouts(), names);
    }();

    return plan;
}

const CapturePlan& filterMapPlan()
{
    static const CapturePlan plan = buildFilterMapPlan();
    return plan;
}

// The checklist value picks the wording and the plan supplies the content, so the caller must pass
// the plan that belongs to that checklist.
std::optional<CaptureChecklistTexts> captureChecklistTexts (CaptureChecklist checklist, const CapturePlan& plan, int step)
{
    // A negative step gives no texts at all, unlike a step past the end, which gives the
    // completion texts.
    if (step < 0)
        return std::nullopt;

    const auto fx = checklist == CaptureChecklist::fxMap;
    const auto size = static_cast<int> (plan.size());

    if (step < size)
    {
        const auto& current = plan[static_cast<size_t> (step)];
        CaptureChecklistTexts texts;
        // The step index counts from 0 but the user sees it from 1: index 0 of the filter plan is
        // step 1 of 29.
        texts.status = juce::String (fx ? "FX MAP " : "FILTER MAP ") + paddedStepNumber (step + 1) + "/" + paddedStepNumber (size) + ": "
                     + current.group;
        texts.instruction = "Do: " + current.instruction;
        texts.detail = "Target: " + current.target + (current.nrpn >= 0 ? " / NRPN " + juce::String (current.nrpn) : juce::String());
        return texts;
    }

    // Reached when step equals or exceeds the plan size, so step 29 of the filter plan reports
    // completion. An empty plan is complete at step 0.
    if (fx)
        return CaptureChecklistTexts { "FX MAP COMPLETE", "No more effect mapping captures are queued.",
                                       "Captured " + juce::String (size) + " FX map steps." };

    return CaptureChecklistTexts { "FILTER MAP COMPLETE", "No more filter mapping captures are queued.",
                                   "Captured " + juce::String (size) + " filter map steps." };
}

juce::String fxMapLastEditText (const CapturePlan& plan, int step, const juce::String& action, int nrpn, int value)
{
    // No step is current before the start or after the end, so there is nothing to compare the
    // edit with and the text is empty.
    if (step < 0 || step >= static_cast<int> (plan.size()))
        return {};

    auto text = "Last edit: NRPN " + juce::String (nrpn) + " = " + juce::String (value);

    if (action.isNotEmpty())
        text << " / " << action;

    // Only the NRPN says whether the user moved the step's target; any value can be right.
    const auto expected = plan[static_cast<size_t> (step)].nrpn;

    // For a step expecting 3072, an edit of 3072 ends in MATCH and one of 3073 in CHECK TARGET. A
    // step with -1 gets neither.
    if (expected >= 0)
        text << (nrpn == expected ? " / MATCH" : " / CHECK TARGET");

    return text;
}

// Uses the number as given, without the + 1 that the status text applies, so the caller must pass
// the number that the file name carries. The dash after it stops a longer number with the same
// leading digits from matching.
juce::String filterMapStepWildcard (int step)
{
    return "*filtermap-" + paddedStepNumber (step) + "-*.json";
}
