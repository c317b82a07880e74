#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** A plug-in editor window size in pixels. */
struct EditorSize
{
    int width = 0;
    int height = 0;

    bool operator== (const EditorSize& other) const noexcept { return width == other.width && height == other.height; }
    bool operator!= (const EditorSize& other) const noexcept { return ! operator== (other); }
};

/** The window's size rules: the editor surface's design size, the limits and the fixed
    width-to-height ratio. */
constexpr EditorSize defaultEditorBounds { 1280, 1024 };
constexpr EditorSize minimumEditorBounds { 750, 600 };
constexpr EditorSize maximumEditorBounds { 2560, 2048 };
constexpr double editorAspectRatio = 1.25;

/** True for exactly the default size 1280 by 1024. */
bool isDefaultEditorSize (int width, int height) noexcept;

/** The size a window of the given size gets: the default for a width or height of 0 or
    less, otherwise the width clamped to 750..2560 and the height that the aspect ratio
    gives it (the given height plays no further part). */
EditorSize normaliseEditorSize (int width, int height) noexcept;

/** "PluginWindowState.xml" in the "Orvane" folder of the user's application-data folder;
    empty when the system names no application-data folder. */
juce::File pluginWindowStateFile();

/** The size the window state file holds, unchanged; nothing when the file is missing, is
    not an "OrvanePluginWindowState" document or holds a size below 750 by 600. */
std::optional<EditorSize> readPluginWindowState (const juce::File& file);

/** Replaces the window state file with the given size; does nothing for an empty path or a
    size below 750 by 600. Returns true when the file was written. */
bool writePluginWindowState (const juce::File& file, int width, int height);
