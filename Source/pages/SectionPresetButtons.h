#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The section user-preset buttons of the editor pages besides the envelope tabs' own: the
    section each opens and how the button names itself. */
struct SectionPresetButtonInfo
{
    const char* title;       ///< the section as its header reads
    const char* sectionId;   ///< the user-preset section it opens
};

inline constexpr std::array<SectionPresetButtonInfo, 7> sectionPresetTable { {
    { "PRE-FILTER MIX", "pre-filter-mix" },
    { "FILTER 2 (24dB)", "filter-2" },
    { "POST FILTER MIX", "post-filter-mix" },
    { "SAMPLE & HOLD", "sample-and-hold" },
    { "ARPEGGIATOR SETTINGS", "arpeggiator-settings" },
    { "PITCH WHEEL & MOD WHEEL ASSIGN", "wheel-assign" },
    { "PORTAMENTO", "portamento" },
} };

/** Positions in sectionPresetTable. */
enum SectionPresetPosition : size_t
{
    preFilterMixPresets = 0,
    filter2Presets,
    postFilterMixPresets,
    sampleHoldPresets,
    arpeggiatorSettingsPresets,
    wheelAssignPresets,
    portamentoPresets
};

/** The component name of a preset button: title + " User Presets". */
juce::String presetButtonName (const juce::String& title);

/** The tooltip of a preset button: "OPEN " + title + " USER PRESETS". */
juce::String presetButtonTooltip (const juce::String& title);

/** The presets of an envelope's DYNAMICS section: "dynamics-env" + (envelope + 1). */
juce::String dynamicsPresetSectionId (int envelope);

/** The wave-type presets of LFO tab 0..2: "wave-type-lfo" + (tab + 1); the sample and hold
    (tab 3) and any other tab have none (empty). */
juce::String waveTypePresetSectionId (int lfoTab);
