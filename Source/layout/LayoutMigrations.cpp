/*
 * Three independent passes rewrite known ids in an override store, and each first tests for the
 * old state it replaces. The macro pass recognises it by the shape of two controls, the bottom-bar
 * pass by exact equality with a table or by a missing entry, and the last-NRPN pass by overlap
 * with the logo. Overrides that do not match are left alone.
 */
#include "layout/LayoutMigrations.h"

namespace
{
using Rect = juce::Rectangle<int>;

/** A wide control of the old macro layout: at least three times as wide as high, at most 44 high. */
bool isWideMacroControl (Rect bounds)
{
    // A control of 132 by 44 passes, since 3 * 44 is 132; a knob of 60 by 60 fails both the ratio
    // and the height limit.
    return bounds.getWidth() > 0 && bounds.getHeight() > 0 && bounds.getWidth() >= 3 * bounds.getHeight()
        && bounds.getHeight() <= 44;
}

struct MovedBounds
{
    const char* id;
    // When true, the row fills in an id that has no stored bounds, and oldBounds is not looked at.
    bool onlyWhenMissing;
    Rect oldBounds;
    Rect newBounds;
};

const MovedBounds bottomBarAndDigitalFxMoves[] {
    { "bottom.programUp", false, { 1180, 936, 52, 20 }, { 189, 961, 52, 20 } },
    { "bottom.programDown", false, { 1180, 970, 52, 20 }, { 189, 986, 52, 20 } },
    { "bottom.tracking", true, {}, { 1150, 931, 112, 30 } },
    { "bottom.clearKnobs", true, {}, { 1150, 965, 112, 30 } },
    { "editor.effects.digital.grid.header", false, { -3, 209, 630, 28 }, { 4, 209, 635, 28 } },
    { "editor.effects.digital.category.label", false, { 109, 241, 124, 18 }, { 225, 241, 120, 18 } },
    { "editor.effects.digital.category.dropdown", false, { 65, 259, 213, 28 }, { 216, 259, 140, 28 } },
    { "editor.effects.digital.effect.label", false, { 398, 241, 54, 18 }, { 444, 241, 54, 18 } },
    { "editor.effects.digital.effect.dropdown", false, { 289, 259, 272, 28 }, { 371, 259, 200, 28 } },
    { "editor.effects.digital.mod.button", false, { 579, 260, 24, 24 }, { 581, 261, 24, 24 } },
    { "editor.effects.digital.mod.label", false, { 563, 242, 58, 17 }, { 564, 242, 58, 17 } },
    { "editor.effects.digital.mod.led", false, { 605, 276, 18, 18 }, { 607, 277, 18, 18 } },
    { "editor.effects.digital.wedgePreset.label", true, {}, { 57, 241, 108, 18 } },
    { "editor.effects.digital.wedgePreset.dropdown", true, {}, { 19, 259, 184, 28 } },
};
} // namespace

void migrateSidebarMacroPane (A6LayoutOverrideStore& store, const juce::String& pane)
{
    const auto prefix = "sidebar." + pane + ".macros.";
    const auto control = [&] (int n) { return prefix + "control." + juce::String (n); };
    const auto label = [&] (int n) { return prefix + "label." + juce::String (n); };

    // Bounds for either control 7 or 8 mean the pane already has the newer set. This also stops a
    // second run, as the first one stores both.
    if (store.hasBoundsOverride (control (7)) || store.hasBoundsOverride (control (8)))
        return;

    const auto wide5 = store.boundsOverrideFor (control (5));
    const auto wide6 = store.boundsOverrideFor (control (6));

    // Both controls must have the wide shape; if just one has it, nothing in the pane changes.
    if (! wide5 || ! wide6 || ! isWideMacroControl (*wide5) || ! isWideMacroControl (*wide6))
        return;

    // The styles are read before the ids are reset, so that they can follow the bounds to controls
    // 7 and 8.
    const auto style5 = store.styleOverrideFor (control (5));
    const auto style6 = store.styleOverrideFor (control (6));

    store.resetTarget (control (5));
    store.resetTarget (control (6));
    store.setTargetBounds (control (7), *wide5, false);
    store.setTargetBounds (control (8), *wide6, false);

    if (style5)
        store.setStyleOverride (control (7), *style5, false);

    if (style6)
        store.setStyleOverride (control (8), *style6, false);

    A6LayoutOverrideStore::StyleOverride knob;
    knob.visualSize = 60;

    for (const int n : { 5, 6 })
    {
        if (const auto labelBounds = store.boundsOverrideFor (label (n)))
        {
            // A label at x 100, y 200, 80 wide and 18 high has its centre at 140 and its bottom at
            // 218, so the knob goes to x 110, y 220. Without stored label bounds the control gets
            // neither new bounds nor the knob style.
            store.setTargetBounds (control (n), { labelBounds->getX() + labelBounds->getWidth() / 2 - 30,
                                                  labelBounds->getBottom() + 2, 60, 60 }, false);
            store.setStyleOverride (control (n), knob, false);
        }
    }

    // Label 7 decides for both: if it has stored bounds, label 8 is not touched either.
    if (! store.hasBoundsOverride (label (7)))
    {
        store.setTargetBounds (label (7), { wide5->getX(), wide5->getY() - 18, wide5->getWidth(), 18 }, false);
        store.setTargetBounds (label (8), { wide6->getX(), wide6->getY() - 18, wide6->getWidth(), 18 }, false);
    }
}

void migrateBottomBarAndDigitalFxLayout (A6LayoutOverrideStore& store)
{
    for (const auto& move : bottomBarAndDigitalFxMoves)
    {
        const auto stored = store.boundsOverrideFor (move.id);

        // The match is exact, so a control moved by even one pixel from its old default keeps its
        // place. A second run finds nothing to do: no row's new bounds equal its old ones, and an
        // id that was missing now has bounds.
        if (move.onlyWhenMissing ? ! stored.has_value() : (stored.has_value() && *stored == move.oldBounds))
            store.setTargetBounds (move.id, move.newBounds, false);
    }
}

void fixLastNrpnLayout (A6LayoutOverrideStore& store, juce::Rectangle<int> logoBounds, juce::Rectangle<int> lastNrpnBounds)
{
    const auto stored = store.boundsOverrideFor (lastNrpnLayoutId);

    if (! stored || stored->getWidth() <= 0 || stored->getHeight() <= 0)
        return;

    if (logoBounds.getWidth() <= 0 || logoBounds.getHeight() <= 0)
        return;

    // Widened sideways only: a logo at x 100 with width 200 gives an area from 92 to 308, with its
    // top and height unchanged.
    const Rect logoArea { logoBounds.getX() - 8, logoBounds.getY(), juce::jmax (logoBounds.getWidth() + 16, 0),
                          logoBounds.getHeight() };

    // Rectangles that merely touch at an edge do not intersect, so a display starting exactly at
    // the area's right edge keeps its stored place.
    if (! stored->intersects (logoArea))
        return;

    if (lastNrpnBounds.getWidth() <= 0 || lastNrpnBounds.getHeight() <= 0)
        return;

    store.setTargetBounds (lastNrpnLayoutId, lastNrpnBounds, false);
}
