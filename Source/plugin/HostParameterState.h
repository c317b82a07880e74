#pragma once

#include "plugin/HostParameterTable.h"

#include <cstdint>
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

/** The editor state a save writes beside the host parameters' A6 values (in table order): a
    copy of the document in which each "parameters" entry of a row's A6 parameter holds the
    host's value wherever the host holds another one than the entry (as the host tells values
    apart), so that what the host last set is what the project keeps. The document itself is
    never changed; anything that is not a JSON object comes back as it is. */
juce::var editorStateWithHostValues (const juce::var& editorState, const std::vector<int>& a6Values);

/** Whether a row of a restored project still holds the project's value: the project holds one
    for it, and the host has not set the row since the restore did (writesAfterRestore counts
    the host's writes of the row once the restore had set it). A change the host made since is
    the host's, whether the surface has taken it already or it still waits. */
bool rowKeepsRestoredValue (const std::optional<int>& restored, std::uint32_t writesAfterRestore, std::uint32_t writesNow) noexcept;
