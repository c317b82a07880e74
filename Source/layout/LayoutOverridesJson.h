#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <optional>

/** The value of the "format" key of a layout document. */
inline constexpr const char* layoutOverridesFormat = "A6LayoutOverrides";

/** The version that buildLayoutOverridesJson writes; readLayoutOverridesJson reads 1 to it. */
inline constexpr int layoutOverridesVersion = 8;

/** The store's overrides as a layout document: "format", "version" 8,
    "minimumEditorLayoutSchema" 8, then "targets", "layerOrder", "styles", "pageHeights" and
    "groups", always all of them, entries in id order. Each target and style entry carries
    the kind of the registered target with its id, else the recorded kind, as "type". */
juce::var buildLayoutOverridesJson (const A6LayoutOverrideStore& store);

/** Replaces the store's overrides by those of a layout document; the registered targets,
    built-in groups and undo snapshot stay. False, leaving the store without overrides, unless
    the document is an object of format "A6LayoutOverrides" with a version of 1 to 8 (none
    counts as 1) and a "targets" array. Malformed entries are skipped; the first entry of an
    id wins; out-of-range values are clamped; non-finite numbers count as missing. Documents
    of version 7 and older have no texts on the digital-effects grid rows. */
bool readLayoutOverridesJson (A6LayoutOverrideStore& store, const juce::var& document);

/** The rectangle of an object with all four keys "x", "y", "width" and "height", clamped
    as the store clamps bounds; none otherwise. */
std::optional<juce::Rectangle<int>> layoutRectangleFromJson (const juce::var& value);

/** The clamped rectangle as an object with "x", "y", "width" and "height" in this order. */
juce::var layoutRectangleToJson (juce::Rectangle<int> bounds);
