/*
 * Checks the changes made to stored layout overrides from older layouts: macro controls that move
 * to new ids, bottom bar and effect rows that are replaced or filled in, and a display that is
 * taken off the logo. Each case fills a store, runs a migration on it and compares single
 * rectangles or the store's whole JSON text. Much of the checking concerns what must not change:
 * rows that differ slightly, layouts already migrated, and the undo state. The migrations work in
 * place, so a second run sees the results of the first and must leave them alone.
 */
#include <gtest/gtest.h>

#include "layout/LayoutFiles.h"
#include "layout/LayoutMigrations.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"

namespace
{
using Rect = juce::Rectangle<int>;
using StyleOverride = A6LayoutOverrideStore::StyleOverride;

// Comparing the whole document catches any row that was added, lost or altered, not just the ids a
// test thinks of.
juce::String writtenText (const A6LayoutOverrideStore& store)
{
    return libraryDocumentText (buildLayoutOverridesJson (store));
}

void migrateLoaded (A6LayoutOverrideStore& store)
{
    migrateSidebarMacroPane (store, "top");
    migrateSidebarMacroPane (store, "bottom");
    migrateBottomBarAndDigitalFxLayout (store);
}

// macro ("label", 5) gives "sidebar.top.macros.label.5"; the ids are always those of the top pane.
juce::String macro (const char* part, int n)
{
    return "sidebar.top.macros." + juce::String (part) + "." + juce::String (n);
}

/** The old macro layout of the top pane: wide controls under the ids of macros 5 and 6. */
void storeOldMacroPane (A6LayoutOverrideStore& store)
{
    // 200 by 30 is more than three times as wide as high, which is how the migration recognises
    // the old controls.
    store.setTargetBounds (macro ("control", 5), { 10, 100, 200, 30 }, false);
    store.setTargetBounds (macro ("control", 6), { 10, 140, 200, 30 }, false);
    store.setTargetBounds (macro ("label", 5), { 10, 80, 60, 16 }, false);
    store.setTargetBounds (macro ("label", 6), { 80, 80, 60, 16 }, false);
}
} // namespace

TEST (LayoutMigrations, OldWideMacroControlsMoveToMacrosSevenAndEight)
{
    A6LayoutOverrideStore store;
    storeOldMacroPane (store);
    StyleOverride style;
    style.fontSize = 12.0f;
    store.setStyleOverride (macro ("control", 6), style, false);

    migrateSidebarMacroPane (store, "top");

    // Controls 5 and 6 hand their rectangles on to 7 and 8 unchanged.
    EXPECT_EQ (store.boundsOverrideFor (macro ("control", 7)), Rect (10, 100, 200, 30));
    EXPECT_EQ (store.boundsOverrideFor (macro ("control", 8)), Rect (10, 140, 200, 30));
    // The new knob is 60 by 60, centred under its label with a gap of 2. Label 5 ends at 80 + 16 =
    // 96, so y is 98, and its centre is at 10 + 30 = 40, so x is 40 - 30 = 10.
    EXPECT_EQ (store.boundsOverrideFor (macro ("control", 5)), Rect (10, 98, 60, 60));
    EXPECT_EQ (store.boundsOverrideFor (macro ("control", 6)), Rect (80, 98, 60, 60));
    // The new labels sit directly on their wide controls with the same x and width and a height of
    // 18: 100 - 18 = 82, and 140 - 18 = 122.
    EXPECT_EQ (store.boundsOverrideFor (macro ("label", 7)), Rect (10, 82, 200, 18));
    EXPECT_EQ (store.boundsOverrideFor (macro ("label", 8)), Rect (10, 122, 200, 18));

    StyleOverride knob;
    // The picture size equals the side of the new knob. The whole style is compared, so the old
    // font size of control 6 must be gone from it.
    knob.visualSize = 60;
    EXPECT_EQ (store.styleOverrideFor (macro ("control", 5)), knob);
    EXPECT_EQ (store.styleOverrideFor (macro ("control", 6)), knob);
    EXPECT_FALSE (store.hasStyleOverride (macro ("control", 7)));
    EXPECT_EQ (store.styleOverrideFor (macro ("control", 8)), style) << "the style goes with the control";
    EXPECT_FALSE (store.hasUndoSnapshot());

    // Nothing of the other pane, and nothing more on a second run.
    const auto migrated = writtenText (store);
    EXPECT_FALSE (migrated.contains ("sidebar.bottom."));
    migrateSidebarMacroPane (store, "top");
    // Control 7 is stored by now, and that alone keeps the migration from running again.
    EXPECT_EQ (writtenText (store), migrated);
}

// Each case spoils one condition of an otherwise old pane, and a single failed condition must keep
// the whole pane as it was.
TEST (LayoutMigrations, MacroPanesThatDoNotLookOldStayAsTheyAre)
{
    struct Case
    {
        const char* what;
        std::function<void (A6LayoutOverrideStore&)> change;
    };

    // A width of 80 is less than 3 * 30 = 90. In the second case 200 is still more than 3 * 45 =
    // 135, so there it is the height that rules the pane out.
    const Case cases[] {
        { "control 5 less than three times as wide as high", [] (auto& s) { s.setTargetBounds (macro ("control", 5), { 10, 100, 80, 30 }, false); } },
        { "control 6 45 high", [] (auto& s) { s.setTargetBounds (macro ("control", 6), { 10, 140, 200, 45 }, false); } },
        { "control 7 already stored", [] (auto& s) { s.setTargetBounds (macro ("control", 7), { 0, 0, 60, 60 }, false); } },
        { "control 8 already stored", [] (auto& s) { s.setTargetBounds (macro ("control", 8), { 0, 0, 60, 60 }, false); } },
        { "control 6 missing", [] (auto& s) { s.resetTarget (macro ("control", 6)); } },
    };

    for (const auto& c : cases)
    {
        A6LayoutOverrideStore store;
        storeOldMacroPane (store);
        c.change (store);
        // Taken after the change, so the comparison covers the migration alone.
        const auto before = writtenText (store);

        migrateSidebarMacroPane (store, "top");
        EXPECT_EQ (writtenText (store), before) << c.what;
    }
}

TEST (LayoutMigrations, MacroLabelsDecideWhatTheKnobsGet)
{
    // Without labels 5 and 6 the knobs keep the editor's own placement.
    A6LayoutOverrideStore store;
    // The wide controls are enough to start the migration; the labels only decide where the knobs
    // go.
    store.setTargetBounds (macro ("control", 5), { 10, 100, 200, 30 }, false);
    store.setTargetBounds (macro ("control", 6), { 10, 140, 200, 30 }, false);
    store.setTargetBounds (macro ("label", 7), { 1, 1, 50, 10 }, false);
    migrateSidebarMacroPane (store, "top");

    EXPECT_EQ (store.boundsOverrideFor (macro ("control", 7)), Rect (10, 100, 200, 30));
    EXPECT_FALSE (store.hasBoundsOverride (macro ("control", 5)));
    EXPECT_FALSE (store.hasStyleOverride (macro ("control", 5)));
    EXPECT_EQ (store.boundsOverrideFor (macro ("label", 7)), Rect (1, 1, 50, 10)) << "a stored label 7 stays";
    EXPECT_FALSE (store.hasBoundsOverride (macro ("label", 8)));

    // An odd label width: the knob's x is cut towards zero.
    A6LayoutOverrideStore odd;
    storeOldMacroPane (odd);
    // Half of the spare width is (61 - 60) / 2 = 0.5, which is cut to 0, so x stays 10.
    odd.setTargetBounds (macro ("label", 5), { 10, 80, 61, 16 }, false);
    migrateSidebarMacroPane (odd, "top");
    EXPECT_EQ (odd.boundsOverrideFor (macro ("control", 5)), Rect (10, 98, 60, 60));
}

TEST (LayoutMigrations, BottomBarAndDigitalFxRowsMatchExactlyOrFillWhatIsMissing)
{
    struct Case
    {
        const char* id;
        std::optional<Rect> stored;
        std::optional<Rect> after;
    };

    // Rows that move need all four numbers to match: the programUp cases that are off by one in x,
    // y, width or height stay put. The tracking, clearKnobs and wedgePreset rows work the other
    // way round: they are filled in when missing, and a stored rectangle is kept. A missing
    // programUp is not filled in.
    const Case cases[] {
        { "bottom.programUp", Rect (1180, 936, 52, 20), Rect (189, 961, 52, 20) },
        { "bottom.programUp", Rect (1181, 936, 52, 20), Rect (1181, 936, 52, 20) },
        { "bottom.programUp", Rect (1180, 937, 52, 20), Rect (1180, 937, 52, 20) },
        { "bottom.programUp", Rect (1180, 936, 53, 20), Rect (1180, 936, 53, 20) },
        { "bottom.programUp", Rect (1180, 936, 52, 21), Rect (1180, 936, 52, 21) },
        { "bottom.programUp", std::nullopt, std::nullopt },
        { "bottom.programDown", Rect (1180, 970, 52, 20), Rect (189, 986, 52, 20) },
        { "bottom.tracking", std::nullopt, Rect (1150, 931, 112, 30) },
        { "bottom.tracking", Rect (5, 5, 50, 20), Rect (5, 5, 50, 20) },
        { "bottom.clearKnobs", std::nullopt, Rect (1150, 965, 112, 30) },
        { "editor.effects.digital.grid.header", Rect (-3, 209, 630, 28), Rect (4, 209, 635, 28) },
        { "editor.effects.digital.category.label", Rect (109, 241, 124, 18), Rect (225, 241, 120, 18) },
        { "editor.effects.digital.category.dropdown", Rect (65, 259, 213, 28), Rect (216, 259, 140, 28) },
        { "editor.effects.digital.effect.label", Rect (398, 241, 54, 18), Rect (444, 241, 54, 18) },
        { "editor.effects.digital.effect.dropdown", Rect (289, 259, 272, 28), Rect (371, 259, 200, 28) },
        { "editor.effects.digital.mod.button", Rect (579, 260, 24, 24), Rect (581, 261, 24, 24) },
        { "editor.effects.digital.mod.label", Rect (563, 242, 58, 17), Rect (564, 242, 58, 17) },
        { "editor.effects.digital.mod.led", Rect (605, 276, 18, 18), Rect (607, 277, 18, 18) },
        { "editor.effects.digital.mod.led", Rect (605, 276, 18, 19), Rect (605, 276, 18, 19) },
        { "editor.effects.digital.wedgePreset.label", std::nullopt, Rect (57, 241, 108, 18) },
        { "editor.effects.digital.wedgePreset.dropdown", std::nullopt, Rect (19, 259, 184, 28) },
        { "editor.effects.digital.wedgePreset.dropdown", Rect (0, 0, 40, 40), Rect (0, 0, 40, 40) },
    };

    for (const auto& c : cases)
    {
        A6LayoutOverrideStore store;

        if (c.stored)
            store.setTargetBounds (c.id, *c.stored, false);

        migrateBottomBarAndDigitalFxLayout (store);
        // The lookup gives an optional, so a row that must not exist is compared as having no
        // value.
        EXPECT_EQ (store.boundsOverrideFor (c.id), c.after) << c.id << " " << (c.stored ? c.stored->toString() : "none");
        EXPECT_FALSE (store.hasUndoSnapshot());
    }
}

TEST (LayoutMigrations, TheBuiltInLayoutAndMigratedLayoutsStayAsTheyAre)
{
    A6LayoutOverrideStore builtIn;
    ASSERT_TRUE (readLayoutOverridesJson (builtIn, parseBoundedJson (defaultLayoutText())));
    const auto asRead = writtenText (builtIn);
    migrateLoaded (builtIn);
    EXPECT_EQ (writtenText (builtIn), asRead);

    A6LayoutOverrideStore old;
    storeOldMacroPane (old);
    // With this row and the macro pane, the first run has work in both migrations. Afterwards
    // programUp no longer has its old rectangle and control 7 is stored, so the second run finds
    // nothing to do.
    old.setTargetBounds ("bottom.programUp", { 1180, 936, 52, 20 }, false);
    migrateLoaded (old);
    const auto once = writtenText (old);
    migrateLoaded (old);
    EXPECT_EQ (writtenText (old), once);
}

TEST (LayoutMigrations, LastNrpnDisplayIsTakenOffTheLogo)
{
    // The logo spans x 20 to 200; widened by 8 on both sides it covers 12 to 208.
    const Rect logo { 20, 4, 180, 40 };
    const Rect ownPlace { 220, 10, 160, 24 };

    struct Case
    {
        const char* what;
        std::optional<Rect> stored;
        Rect logoBounds, displayBounds;
        std::optional<Rect> after;
    };

    // A display at x 205 is inside the widened logo, and one from 0 to 13 reaches past 12. One
    // starting at 208 merely touches the edge and stays. A display that is moved takes the
    // editor's own place for it, and if either the logo or the display has no size, the stored row
    // is kept.
    const Case cases[] {
        { "over the logo", Rect (40, 10, 160, 24), logo, ownPlace, ownPlace },
        { "in the 8 pixels right of the logo", Rect (205, 10, 160, 24), logo, ownPlace, ownPlace },
        { "in the 8 pixels left of the logo", Rect (0, 10, 13, 24), logo, ownPlace, ownPlace },
        { "just clear of the widened logo", Rect (208, 10, 160, 24), logo, ownPlace, Rect (208, 10, 160, 24) },
        { "nothing stored", std::nullopt, logo, ownPlace, std::nullopt },
        { "logo without size", Rect (40, 10, 160, 24), Rect (20, 4, 0, 40), ownPlace, Rect (40, 10, 160, 24) },
        // Outside diagnostic mode the editor gives the display no size.
        { "display without size", Rect (40, 10, 160, 24), logo, Rect (220, 10, 0, 0), Rect (40, 10, 160, 24) },
    };

    for (const auto& c : cases)
    {
        A6LayoutOverrideStore store;

        if (c.stored)
            store.setTargetBounds (lastNrpnLayoutId, *c.stored, false);

        fixLastNrpnLayout (store, c.logoBounds, c.displayBounds);
        EXPECT_EQ (store.boundsOverrideFor (lastNrpnLayoutId), c.after) << c.what;
        EXPECT_FALSE (store.hasUndoSnapshot()) << c.what;
    }
}
