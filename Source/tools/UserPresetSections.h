#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The sections of the surface that keep presets of their own, by section id. */
inline constexpr std::array<const char*, 13> userPresetSectionIds { {
    "dynamics-env1", "dynamics-env2", "dynamics-env3",
    "wave-type-lfo1", "wave-type-lfo2", "wave-type-lfo3",
    "pre-filter-mix", "filter-2", "post-filter-mix", "sample-and-hold",
    "arpeggiator-settings", "wheel-assign", "portamento",
} };

/** True for one of the thirteen section ids (exact, case-sensitive). */
bool isUserPresetSectionId (const juce::String& sectionId);

/** The title of a section: "ENV n DYNAMICS", "LFO n WAVE TYPE", the fixed titles of the
    other seven, else the id with blanks for hyphens in upper case. */
juce::String sectionUserPresetTitle (const juce::String& sectionId);

/** Whether presets of the section store that A6 parameter. */
bool sectionPresetIncludesParameter (const juce::String& sectionId, const juce::String& parameterId);
