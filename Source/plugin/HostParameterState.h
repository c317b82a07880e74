#pragma once

#include "plugin/HostParameterTable.h"

#include <optional>
#include <vector>

/** The host parameters' A6 values as a saved plug-in state keeps them: a JSON array with one
    object per row in table order, its host id under "id" and its A6 value under "value".
    Values outside a row's range are clamped into it. */
juce::var writeHostParameterValues (const std::vector<int>& a6Values);

/** The A6 value each host parameter takes from a restored state, in table order: the value
    the editor state document holds for a row's A6 parameter (its "parameters" entries, as the
    editor applies them), else the value saved for the row's host id, else the row's default
    (what a fresh surface shows). A state with neither an editor state object nor saved values
    holds no sound: every row is none (the parameter keeps its value). Either input may be
    void or of another type; keys that name no row and values that are not numbers are passed
    over. */
std::vector<std::optional<int>> restoredHostParameterValues (const juce::var& editorState, const juce::var& savedValues);
