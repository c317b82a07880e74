#pragma once

#include "effects/DigitalEffectGridLayout.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** One step of a mapping checklist: the one thing the user changes on the A6 before the
    next capture. */
struct CaptureStep
{
    juce::String id;            ///< lower case; goes into the capture file names
    juce::String group;         ///< upper case, shown on the status line
    juce::String target;
    juce::String instruction;   ///< shown after "Do: "
    int nrpn = -1;              ///< the interface NRPN the step changes; -1 for a baseline
};

using CapturePlan = std::vector<CaptureStep>;

void addCaptureStep (CapturePlan& plan, juce::String id, juce::String group, juce::String target,
                     juce::String instruction, int nrpn);

/** Appends the ON step and then the OFF step of one filter modulation route. */
void addFilterModOnOffSteps (CapturePlan& plan, const juce::String& idStem, const juce::String& group,
                             const juce::String& route, int nrpn);

/** The effects checklist built from these grid layouts, in algorithm order, and algorithm
    names: the fixed groups, one step per algorithm, and a LOW and a HIGH step for every
    parameter slot 0..29 that a labelled cell of some algorithm claims (the first claim wins;
    blank, dashed and OFF cells claim nothing). */
CapturePlan buildFxMapPlan (const std::vector<DigitalEffectGridLayout>& layouts, const juce::StringArray& algorithmNames);

/** The filter checklist: a baseline, the post-filter levels and the twelve filter
    modulation routes on and off (29 steps). */
CapturePlan buildFilterMapPlan();

/** The plans of the A6's own effect tables, built once on first use (any thread). */
const CapturePlan& fxMapPlan();
const CapturePlan& filterMapPlan();

/** The three capture label texts of a checklist at a step. */
struct CaptureChecklistTexts
{
    juce::String status;
    juce::String instruction;
    juce::String detail;
};

enum class CaptureChecklist
{
    fxMap,
    filterMap
};

/** The texts for the step (the next one to capture), or the checklist's complete texts once
    the step has reached the plan's size. Nothing for a negative step. */
std::optional<CaptureChecklistTexts> captureChecklistTexts (CaptureChecklist checklist, const CapturePlan& plan, int step);

/** The detail line after an interface NRPN was sent while the step is current: the NRPN,
    value and action, then whether the NRPN is the step's. Empty when the step is outside
    the plan. */
juce::String fxMapLastEditText (const CapturePlan& plan, int step, const juce::String& action, int nrpn, int value);

/** The wildcard that finds the filter map capture JSON files of a step. */
juce::String filterMapStepWildcard (int step);
