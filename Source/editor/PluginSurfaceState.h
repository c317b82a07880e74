#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** True for a JSON object; the framework also counts arrays as objects. */
inline bool isJsonObject (const juce::var& value)
{
    return value.isObject() && ! value.isArray() && value.getDynamicObject() != nullptr;
}

/** The selection that the plug-in editor state document stores. */
struct PluginSurfaceSelection
{
    int pageTabIndex = 0;   ///< 0..5
    int bankIndex = 0;      ///< 0..4
    int programIndex = 0;   ///< 0..127
};

/** What the editor state document holds for the surface to apply. */
struct RestoredPluginSurface
{
    PluginSurfaceSelection selection;
    int wedgePreset = -1;           ///< 0..227, or -1 when the slot has none
    juce::var parameters;           ///< the "parameters" value as stored (void when absent)
    juce::var controlPages;         ///< the sidebar tool state object, or void when not an object

    /** The program as PROGRAM GROUP (0, 10 ... 120) and PROGRAM NUMBER (0..9). */
    int programGroup() const noexcept { return (selection.programIndex / 10) * 10; }
    int programNumber() const noexcept { return selection.programIndex % 10; }
};

/** The editor state document, schema "orvane.plugin-state.v1": the selection, the parameter
    values, the sidebar tool state and, when the slot has one (0..227), its Wedge preset
    assignment object. The program is clamped to 0..127. The tool state is written when it
    is an object; parameters that are not an array are written as an empty array. */
juce::var writePluginSurfaceDocument (const PluginSurfaceSelection& selection,
                                      const juce::var& parameters,
                                      const juce::var& controlPages,
                                      int wedgePreset,
                                      const juce::String& wedgePresetName);

/** Reads an editor state document; nothing when the value holds no object. Any object is
    accepted whatever its "schema"; a missing number keeps the current selection, a present
    one is converted as a JSON value converts to a number, rounded and clamped (bank 0..4,
    program 0..127, page tab 0..5; what lies outside the 32-bit range or is not a number
    counts as negative). The Wedge preset is the assignment's "program" when it is 0..227. */
std::optional<RestoredPluginSurface> readPluginSurfaceDocument (const juce::var& state,
                                                                const PluginSurfaceSelection& current);

/** The status-log line that reports a restored document. */
juce::String describeRestoredPluginSurface (const PluginSurfaceSelection& selection, int parametersApplied);
