#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The EFFECT CATEGORY items 1..7: "All", then the six routing configurations. */
inline constexpr int effectCategoryCount = 7;
inline constexpr std::array<const char*, effectCategoryCount> effectCategoryNames {
    "All", "Single", "Stereo", "Parallel", "Dual Mono", "Multi Chain", "Triple Chain"
};

/** The routing configuration of an algorithm name ("Single", "Stereo", "Parallel",
    "Dual Mono", "Multi Chain" or "Triple Chain"), names compared ignoring case. */
juce::String effectRoutingConfigurationOf (const juce::String& algorithmName);

/** True for the algorithms whose two outputs the CONFIG sliders stand for (the Parallel ones). */
bool isParallelEffectAlgorithm (int algorithm) noexcept;

/** The trimmed, non-empty parts of a route text between separators. A chain text that also
    holds "/" keeps only what comes before the first "/". */
juce::StringArray splitRouteText (const juce::String& text, const juce::String& separator);

/** The CONFIG column of the current algorithm as the routing view reads it: the label of each
    row (upper case and expanded, empty where there is none) and its knob's value. */
struct EffectConfigColumn
{
    std::array<juce::String, 6> labels;
    std::array<double, 6> values {};
};

/** One CONFIG row found by name; not found gives an empty label and 0. */
struct DigitalEffectConfigRowMatch
{
    juce::String label;
    int value = 0;
    bool found = false;
};

/** The n-th row (from 0) that matches one of the names: the label equals a name ignoring
    case, contains "SEND" for the name "SEND", or contains another name (case-sensitive).
    Rows without a parameter ("", "-".."----", "OFF") never match. */
DigitalEffectConfigRowMatch findEffectConfigRow (const EffectConfigColumn& column, const juce::StringArray& names, int n);

/** The rounded knob value of the first row matching one of the names (equal ignoring case,
    "SEND" or "OUT" contained, or the name contained ignoring case), or with sum the total over
    all matching rows; 0 when none matches. */
int effectConfigValue (const EffectConfigColumn& column, const juce::StringArray& names, bool sum);
