#pragma once

#include "layout/A6LayoutOverrideStore.h"

// Layouts written by earlier versions of the editor store bounds for controls that have
// since moved or changed shape. These functions bring such overrides up to date in the store
// only (never in the file), without undo snapshots, and change nothing on a second run.

/** Layouts that held the wide sidebar macro controls under the ids of macros 5 and 6 (and
    nothing for 7 and 8): moves them to controls 7 and 8 with labels above them, and turns
    controls 5 and 6 into 60-pixel knobs centred below their labels. pane is "top" or "bottom". */
void migrateSidebarMacroPane (A6LayoutOverrideStore& store, const juce::String& pane);

/** Moves the bottom-bar and Digital FX controls whose stored bounds still equal an old
    default to the new default, and gives the controls added since their place when the
    layout has none for them. */
void migrateBottomBarAndDigitalFxLayout (A6LayoutOverrideStore& store);

/** Replaces stored bounds of the last-NRPN display that overlap the logo (widened by 8
    pixels on each side) by the display's own placement. Both rectangles are the editor's own
    placement of this relayout, before any override is applied; nothing happens while either
    has no size. */
void fixLastNrpnLayout (A6LayoutOverrideStore& store, juce::Rectangle<int> logoBounds,
                        juce::Rectangle<int> lastNrpnBounds);

/** The layout ids the last-NRPN fix works on. */
inline constexpr const char* lastNrpnLayoutId = "top.lastNrpn";
inline constexpr const char* logoLayoutId = "top.logo";
