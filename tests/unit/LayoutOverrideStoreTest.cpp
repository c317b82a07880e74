/*
 * Drives A6LayoutOverrideStore through its public calls and reads the resulting state back. The
 * fixture owns real JUCE components and registers them under ids, because several rules depend on
 * a live component: its current bounds, its kind or its place among its siblings. Two lifetimes
 * run through the tests: registered targets vanish with clearRegisteredTargets, while overrides,
 * layer order and groups stay stored under their ids. Tables of cases use a fresh store per row
 * where the undo snapshot or a stored entry could leak from one row to the next; the last test
 * shares one store and empties it between rows.
 */
#include <gtest/gtest.h>

#include "layout/A6LayoutOverrideStore.h"
#include "layout/LayoutOverridesJson.h"

#include <functional>
#include <memory>

namespace
{
using StyleOverride = A6LayoutOverrideStore::StyleOverride;
using Rect = juce::Rectangle<int>;

// The defaults describe a target without a visual size and without an association, so a test
// spells out just the properties its result depends on.
LayoutTargetInfo infoWith (const juce::String& role, bool visualSize = false, const juce::String& associationKey = {})
{
    LayoutTargetInfo info;
    info.role = role;
    info.allowsVisualSize = visualSize;
    info.associationKey = associationKey;
    return info;
}

// The other fields stay unset. Comparing the whole struct with this value therefore also shows
// that normalising added no field of its own.
StyleOverride fontSizeStyle (float size)
{
    StyleOverride style;
    style.fontSize = size;
    return style;
}

/** A parent with children, each registrable under a layout id. */
class LayoutStore : public ::testing::Test
{
protected:
    // The vector owns the child; JUCE parents do not delete theirs. Holding it by unique_ptr keeps
    // its address stable when the vector grows, which matters because callers and the store refer
    // to the component itself. The default bounds are the starting position that several tests
    // compare against.
    juce::Component& addLabel (Rect bounds = { 10, 10, 60, 20 })
    {
        children.push_back (std::make_unique<juce::Label> ("", "LABEL"));
        children.back()->setBounds (bounds);
        parent.addAndMakeVisible (*children.back());
        return *children.back();
    }

    // The id doubles as the display name, which is why an association group without a name of its
    // own is later expected to be called "cell.3".
    juce::Component& registered (const juce::String& id, const LayoutTargetInfo& info = {}, Rect bounds = { 10, 10, 60, 20 })
    {
        auto& child = addLabel (bounds);
        store.registerTarget (id, id, &child, info);
        return child;
    }

    // Copies the ids in the order given, so an ordering can be compared with a plain list instead
    // of with pointers.
    std::vector<juce::String> ids (const std::vector<const LayoutTarget*>& targets) const
    {
        std::vector<juce::String> result;

        for (const auto* target : targets)
            result.push_back (target->id);

        return result;
    }

    // Destruction runs in reverse order of declaration: the store goes first, while its components
    // still exist, then the children, which detach themselves from the parent, and the parent
    // last. Keep the store declared last.
    juce::Component parent;
    std::vector<std::unique_ptr<juce::Component>> children;
    A6LayoutOverrideStore store;
};
} // namespace

TEST_F (LayoutStore, FirstRegistrationOfAnIdAndOfAComponentWins)
{
    auto& first = addLabel();
    auto& second = addLabel();

    // The id is trimmed before use and also written to the component as its component ID. The kind
    // comes from the component's type, since the info passed here is empty.
    store.registerTarget ("  bottom.mixLed \t", "Mix LED", &first, {});
    EXPECT_EQ (first.getComponentID(), "bottom.mixLed");
    ASSERT_NE (store.findLayoutTarget ("bottom.mixLed"), nullptr);
    EXPECT_EQ (store.findLayoutTarget ("bottom.mixLed")->kind, "label");

    store.registerTarget ("bottom.mixLed", "Other", &second, {});   // another component, same id
    store.registerTarget ("bottom.mixLedLabel", "Again", &first, {}); // same component, other id
    store.registerTarget ("bottom.mixLed", "Renamed", &first, {});   // same pair: replaces in place
    // The second component is still free, because its first registration was refused. The blank id
    // alone is the reason nothing is added here. Blank ids and null components are ignored
    // silently: the problem list below holds two entries, for the two real conflicts.
    store.registerTarget ("   ", "Blank", &second, {});
    store.registerTarget ("top.logo", "No component", nullptr, {});

    ASSERT_EQ (store.registeredTargets().size(), 1u);
    EXPECT_EQ (store.registeredTargets()[0].displayName, "Renamed");
    EXPECT_EQ (store.registeredTargets()[0].component.getComponent(), &first);
    EXPECT_EQ (store.registrationProblems(),
               juce::StringArray ({ "DUPLICATE ID: bottom.mixLed", "COMPONENT HAS MULTIPLE IDS: bottom.mixLed / bottom.mixLedLabel" }));

    // No snapshot is asked for. The override is stored just before clearing, to show which state
    // clearing leaves alone.
    store.setTargetBounds ("bottom.mixLed", { 1, 2, 30, 40 }, false);
    store.clearRegisteredTargets();
    EXPECT_TRUE (store.registeredTargets().empty());
    EXPECT_TRUE (store.registrationProblems().isEmpty());
    EXPECT_TRUE (store.hasBoundsOverride ("bottom.mixLed")) << "overrides outlive the registration pass";
}

// Covers both halves of setTargetBounds: limiting the request, then comparing the result with
// where the component sits. Each knob starts at { 10, 10, 60, 20 }, so the row that asks for
// exactly these bounds stores nothing.
TEST_F (LayoutStore, BoundsAreClampedAndOnlyChangesAreStored)
{
    struct Case
    {
        const char* what;
        Rect requested;
        bool allowsVisualSize;
        std::optional<Rect> stored;
        std::optional<int> visualSize;
    };

    // Positions are limited to -20000 to 20000 and sizes to 4 to 20000. A visual size is derived
    // when the size changes and the target allows one: 50 by 40 gives 40, and 300 by 300 gives
    // 240, not 300, because the value has a ceiling. A pure move keeps the size, so it derives
    // none.
    const Case cases[] {
        { "width 2 becomes 4", { 5, 6, 2, 30 }, false, Rect { 5, 6, 4, 30 }, std::nullopt },
        { "x -30000 becomes -20000", { -30000, 6, 80, 30 }, false, Rect { -20000, 6, 80, 30 }, std::nullopt },
        { "huge sizes", { 0, 30000, 30000, 30000 }, false, Rect { 0, 20000, 20000, 20000 }, std::nullopt },
        { "where it already is", { 10, 10, 60, 20 }, true, std::nullopt, std::nullopt },
        { "moved, same size", { 40, 50, 60, 20 }, true, Rect { 40, 50, 60, 20 }, std::nullopt },
        { "resized to 50 by 40", { 10, 10, 50, 40 }, true, Rect { 10, 10, 50, 40 }, 40 },
        { "resized to 300 by 300", { 10, 10, 300, 300 }, true, Rect { 10, 10, 300, 300 }, 240 },
        { "resized without a visual size", { 10, 10, 50, 40 }, false, Rect { 10, 10, 50, 40 }, std::nullopt },
    };

    for (const auto& c : cases)
    {
        // The store has to be new for each row, as the check on the undo snapshot would otherwise
        // see one taken by an earlier row.
        A6LayoutOverrideStore fresh;
        auto& knob = addLabel();
        fresh.registerTarget ("param.osc1.level.knob", "Knob", &knob, infoWith ("Slider/Knob", c.allowsVisualSize));

        fresh.setTargetBounds ("param.osc1.level.knob", c.requested, true);

        EXPECT_EQ (fresh.boundsOverrideFor ("param.osc1.level.knob"), c.stored) << c.what;
        // Every row asks for a snapshot, yet one may exist only where something was stored.
        // Otherwise undo would have a step that changes nothing.
        EXPECT_EQ (fresh.hasUndoSnapshot(), c.stored.has_value()) << c.what;
        const auto style = fresh.styleOverrideFor ("param.osc1.level.knob");
        // A missing style and a style without a visual size both count as "no visual size" here.
        EXPECT_EQ (style.has_value() ? style->visualSize : std::nullopt, c.visualSize) << c.what;
    }
}

TEST_F (LayoutStore, BoundsEqualToAStoredOverrideChangeNothing)
{
    // No component is registered under this id, so the second call can find equality only against
    // the stored override. The first call takes no snapshot, which leaves the second as the one
    // possible source of one.
    store.setTargetBounds ("editor.page0.section.1", { 1, 2, 30, 40 }, false);
    store.setTargetBounds ("editor.page0.section.1", { 1, 2, 30, 40 }, true);
    EXPECT_FALSE (store.hasUndoSnapshot());

    // An empty id is ignored, so the list of ids still has its single entry.
    store.setTargetBounds ("", { 1, 2, 30, 40 }, true);
    EXPECT_EQ (store.boundsOverrideIds(), std::vector<juce::String> { "editor.page0.section.1" });
}

TEST_F (LayoutStore, StylesAreNormalisedAndEmptyOnesErase)
{
    struct Case
    {
        const char* what;
        StyleOverride given;
        std::optional<StyleOverride> stored;
    };

    // Builds a style inside a table row. The setter is a generic lambda that fills in just the
    // fields the row is about.
    const auto with = [] (auto setter)
    {
        StyleOverride style;
        setter (style);
        return style;
    };

    // Font sizes are held to 6 to 48 and a visual size is at least 4. The text scale stops at 1.0,
    // insets run from 0 to 24 and shifts from -12 to 12. An unknown name drops its own field and
    // no other: "Red" disappears while bold stays. A style left without fields is not stored at
    // all, whereas an empty text is a set field and does count.
    const Case cases[] {
        { "font size 100", fontSizeStyle (100.0f), fontSizeStyle (48.0f) },
        { "font size 1", fontSizeStyle (1.0f), fontSizeStyle (6.0f) },
        { "visual size 3", with ([] (auto& s) { s.visualSize = 3; }), with ([] (auto& s) { s.visualSize = 4; }) },
        { "unknown button style alone", with ([] (auto& s) { s.buttonStyle = "chrome"; }), std::nullopt },
        { "old button style name", with ([] (auto& s) { s.buttonStyle = "smallBlack"; }), with ([] (auto& s) { s.buttonStyle = "black"; }) },
        { "unknown LED colour beside bold", with ([] (auto& s) { s.ledColor = "Red"; s.bold = false; }), with ([] (auto& s) { s.bold = false; }) },
        { "LCD ranges", with ([] (auto& s) { s.lcdTextScale = 2.0f; s.lcdHorizontalInset = -3; s.lcdVerticalInset = 99; s.lcdVerticalShift = -40; s.textVerticalShift = 13; }),
          with ([] (auto& s) { s.lcdTextScale = 1.0f; s.lcdHorizontalInset = 0; s.lcdVerticalInset = 24; s.lcdVerticalShift = -12; s.textVerticalShift = 12; }) },
        { "long text", with ([] (auto& s) { s.text = juce::String::repeatedString ("A", 300); }),
          with ([] (auto& s) { s.text = juce::String::repeatedString ("A", 256); }) },
        { "empty text is an override", with ([] (auto& s) { s.text = juce::String(); }), with ([] (auto& s) { s.text = juce::String(); }) },
    };

    for (const auto& c : cases)
    {
        A6LayoutOverrideStore fresh;
        fresh.setStyleOverride ("bottom.bankLabel", c.given, false);
        EXPECT_EQ (fresh.styleOverrideFor ("bottom.bankLabel"), c.stored) << c.what;
    }

    store.setStyleOverride ("bottom.bankLabel", fontSizeStyle (14.0f), false);
    // The snapshot is requested but not taken, because the style equals the stored one. This has
    // to run before the erasing call below, which does take one.
    store.setStyleOverride ("bottom.bankLabel", fontSizeStyle (14.0f), true);
    EXPECT_FALSE (store.hasUndoSnapshot()) << "an equal style is no edit";

    store.setStyleOverride ("bottom.bankLabel", {}, true);
    EXPECT_FALSE (store.hasStyleOverride ("bottom.bankLabel")) << "an empty style erases the entry";
    EXPECT_TRUE (store.hasUndoSnapshot());
}

// Undo holds a single step. Each of the three edits replaces the snapshot of the one before, so
// undo takes back the page height and leaves the bounds and the style in place.
TEST_F (LayoutStore, UndoReturnsToTheStateBeforeTheLastEditOnce)
{
    auto& label = registered ("top.lastNrpn");
    store.setTargetBounds ("top.lastNrpn", { 100, 5, 80, 20 }, true);
    store.setStyleOverride ("top.lastNrpn", fontSizeStyle (12.0f), true);
    // setPageHeight has no snapshot argument and takes its own. The requested 50 is raised to the
    // minimum of 100.
    store.setPageHeight ("page0", 50);

    EXPECT_EQ (store.pageHeightFor ("page0"), 100);

    ASSERT_TRUE (store.undo());
    EXPECT_FALSE (store.pageHeightFor ("page0").has_value());
    EXPECT_EQ (store.styleOverrideFor ("top.lastNrpn"), fontSizeStyle (12.0f));
    EXPECT_EQ (label.getBounds(), Rect (100, 5, 80, 20)) << "undo applies what it restored";
    // The first undo used the snapshot up. A second call reports false and leaves the state as it
    // is, so it cannot work as a redo.
    EXPECT_FALSE (store.undo());
    EXPECT_EQ (store.styleOverrideFor ("top.lastNrpn"), fontSizeStyle (12.0f));
}

TEST_F (LayoutStore, RenamesMoveOverridesUnlessTheNewIdHasThem)
{
    // A previous pass left the legacy id in the layer order and in a group.
    registered ("editor.auto.page5.235");
    registered ("other");
    ASSERT_TRUE (store.bringToFront ("editor.auto.page5.235"));
    // Groups accept registered ids only, so both must be live at this point. Clearing afterwards
    // leaves the legacy id behind as a mere name in the group and in the layer order.
    ASSERT_TRUE (store.createManualGroup ({ "editor.auto.page5.235", "other" }, "Pair"));
    store.clearRegisteredTargets();
    registered ("editor.effects.routing.analog");

    // Bounds exist under both ids but a style only under the old one. One rename therefore shows
    // both outcomes: the bounds of the new id win, and the style moves over.
    store.setTargetBounds ("editor.auto.page5.235", { 1, 1, 10, 10 }, false);
    store.setStyleOverride ("editor.auto.page5.235", fontSizeStyle (10.0f), false);
    store.setTargetBounds ("editor.effects.routing.analog", { 2, 2, 20, 20 }, false);

    // Both arguments are trimmed before they are compared or looked up.
    EXPECT_TRUE (store.renameTargetId (" editor.auto.page5.235", "editor.effects.routing.analog "));
    EXPECT_EQ (store.boundsOverrideFor ("editor.effects.routing.analog"), Rect (2, 2, 20, 20)) << "the new id's entry wins";
    EXPECT_FALSE (store.hasBoundsOverride ("editor.auto.page5.235"));
    EXPECT_EQ (store.styleOverrideFor ("editor.effects.routing.analog"), fontSizeStyle (10.0f));
    EXPECT_FALSE (store.hasStyleOverride ("editor.auto.page5.235"));
    EXPECT_EQ (store.getStyleKinds().at ("editor.effects.routing.analog"), "label") << "the live kind is recorded";
    EXPECT_EQ (store.getLayerOrder(), std::vector<juce::String> { "editor.effects.routing.analog" });
    EXPECT_EQ (store.getGroups()[0].members, (std::vector<juce::String> { "editor.effects.routing.analog", "other" }));

    // A second legacy id of the same control is dropped.
    store.setTargetBounds ("editor.auto.page5.237", { 3, 3, 30, 30 }, false);
    // The new id has bounds already, so { 3, 3, 30, 30 } is discarded instead of moved. The call
    // still returns true, because the stored state changed.
    EXPECT_TRUE (store.renameTargetId ("editor.auto.page5.237", "editor.effects.routing.analog"));
    EXPECT_EQ (store.boundsOverrideFor ("editor.effects.routing.analog"), Rect (2, 2, 20, 20));
    EXPECT_FALSE (store.hasBoundsOverride ("editor.auto.page5.237"));

    EXPECT_FALSE (store.renameTargetId ("editor.auto.page3.30", "editor.filters.mod.1.button")) << "nothing stored";
    // After trimming, both ids are the same, so there is nothing to rename.
    EXPECT_FALSE (store.renameTargetId ("x", " x"));
    EXPECT_FALSE (store.renameTargetId ("", "x"));
}

TEST_F (LayoutStore, ManualGroupsNeedTwoRegisteredMembers)
{
    registered ("a");
    registered ("b");
    registered ("c");
    registered ("d");

    // Trimming makes "a" and " a" one member, and the unregistered and empty ids fall away. One
    // member is left, too few for a group, and the refused call takes no snapshot.
    EXPECT_FALSE (store.createManualGroup ({ "a", " a", "unregistered", "" }, "Lonely"));
    EXPECT_FALSE (store.hasUndoSnapshot());
    EXPECT_TRUE (store.getGroups().empty());

    ASSERT_TRUE (store.createManualGroup ({ "a", "b" }, "First"));
    ASSERT_TRUE (store.createManualGroup ({ "c", "d" }, ""));
    // The number in a default name is the count of existing groups plus one, and one group exists
    // when this one is made.
    EXPECT_EQ (store.getGroups()[1].name, "Custom Group 2");
    EXPECT_TRUE (store.getGroups()[1].id.startsWith ("manual."));
    // The digits differ from run to run, so the test checks their form: "manual." is 7 characters
    // long and the rest must be digits. containsOnly is also true for an empty string, hence the
    // separate check of the length.
    EXPECT_TRUE (store.getGroups()[1].id.substring (7).containsOnly ("0123456789"));
    EXPECT_GT (store.getGroups()[1].id.length(), 7);

    // Three ids spread over both groups take the members out of both.
    ASSERT_TRUE (store.createManualGroup ({ " b", "c", "d" }, ""));
    // Taking b out leaves the first group with a alone, and the second loses both c and d. Groups
    // with fewer than two members are removed, so the new group is the only one, and its default
    // name counts from 1 again.
    ASSERT_EQ (store.getGroups().size(), 1u);
    EXPECT_EQ (store.getGroups()[0].name, "Custom Group 1");
    EXPECT_EQ (store.getGroups()[0].members, (std::vector<juce::String> { "b", "c", "d" }));
    EXPECT_FALSE (store.getGroups()[0].locked);

    // Group calls accept the id of any member. The return value says whether something changed, so
    // locking twice reports false.
    EXPECT_TRUE (store.setGroupLocked ("c", true));
    EXPECT_FALSE (store.setGroupLocked ("c", true)) << "already locked";
    EXPECT_TRUE (store.inSameLockedGroup ("b", "d"));
    EXPECT_EQ (store.lockedGroupTargets ("b").size(), 3u);
    // A lock does not prevent ungrouping: the group is still locked here. The second call finds no
    // group that contains d.
    EXPECT_TRUE (store.ungroup ("d"));
    EXPECT_FALSE (store.ungroup ("d"));
    EXPECT_TRUE (store.getGroups().empty());
}

TEST_F (LayoutStore, AssociationGroupsFallBackToTheRowAndKeepTheirLock)
{
    registered ("param.osc1.level", infoWith ("Parameter Row", false, "osc1.level"));
    registered ("param.osc1.level.knob", infoWith ("Slider/Knob", true, "osc1.level"));
    registered ("param.osc2.level.knob", infoWith ("Slider/Knob", true, "osc2.level"));
    auto gridInfo = infoWith ("Digital FX Value Box");
    gridInfo.associationKey = "effects.digital.row.1";
    // The cells share a row key and carry the grid key as an extra one, padded with spaces to show
    // that extra keys are trimmed before matching.
    gridInfo.extraAssociationKeys = { " effects.digital.grid " };
    registered ("cell.1", gridInfo);
    registered ("cell.2", gridInfo);
    registered ("cell.3", infoWith ("Label", false, "effects.digital.grid"));

    // Only one element besides the row matches: the group takes the row too.
    ASSERT_TRUE (store.createAssociationGroup ("param.osc1.level.knob"));
    EXPECT_EQ (store.getGroups()[0].id, "association.osc1.level");
    EXPECT_EQ (store.getGroups()[0].members, (std::vector<juce::String> { "param.osc1.level", "param.osc1.level.knob" }));

    // This knob is the only target with the key osc2.level, and it has no row to fall back on, so
    // no group can reach two members.
    EXPECT_FALSE (store.createAssociationGroup ("param.osc2.level.knob")) << "a single match";
    EXPECT_FALSE (store.createAssociationGroup ("unregistered"));

    // The key searched for is that of cell.3. The other two cells match through their extra key,
    // and the members come out in registration order.
    ASSERT_TRUE (store.createAssociationGroup ("cell.3"));
    EXPECT_EQ (store.getGroups()[1].members, (std::vector<juce::String> { "cell.1", "cell.2", "cell.3" }));
    EXPECT_EQ (store.getGroups()[1].name, "cell.3") << "no association name: the display name";

    store.setGroupLocked ("cell.1", true);
    // Recreating builds the same id from the same key and replaces the group. The count stays at
    // 2, and the lock has to be carried over explicitly from the group that is replaced.
    ASSERT_TRUE (store.createAssociationGroup ("cell.3"));
    EXPECT_EQ (store.getGroups().back().id, "association.effects.digital.grid");
    EXPECT_TRUE (store.getGroups().back().locked) << "recreating an association group keeps its lock";
    EXPECT_EQ (store.getGroups().size(), 2u);
}

TEST_F (LayoutStore, BuiltinGroupsKeepOnlyRegisteredMembers)
{
    registered ("bottom.bankLeft");
    registered ("bottom.bankRight");

    // The repeated id counts once and bottom.bankName is not registered. That leaves one member,
    // so no group is kept.
    store.registerBuiltinGroup ("bottom.bank", "Bottom Bank Controls", { "bottom.bankLeft", "bottom.bankLeft", "bottom.bankName" });
    EXPECT_TRUE (store.builtinGroups().empty());

    store.registerBuiltinGroup (" bottom.bank", "", { "bottom.bankLeft", " bottom.bankRight", "bottom.bankName" });
    // The trimmed id matches the group just registered, so this call replaces its name and
    // members. The members keep the order given here, not the order of registration.
    store.registerBuiltinGroup ("bottom.bank", "Bottom Bank Controls", { "bottom.bankRight", "bottom.bankLeft" });
    ASSERT_EQ (store.builtinGroups().size(), 1u);
    EXPECT_EQ (store.builtinGroups()[0].name, "Bottom Bank Controls");
    EXPECT_EQ (store.builtinGroups()[0].members, (std::vector<juce::String> { "bottom.bankRight", "bottom.bankLeft" }));
}

TEST_F (LayoutStore, LayerOrderAndFrontToBack)
{
    registered ("a");
    registered ("b");
    registered ("c");

    EXPECT_FALSE (store.sendToBack ("unregistered"));
    EXPECT_TRUE (store.getLayerOrder().empty());
    EXPECT_FALSE (store.hasUndoSnapshot());

    // The last entry in the layer order is the frontmost. The list grows as { a }, then { c, a },
    // and ends as { a, c } once c is brought forward again.
    ASSERT_TRUE (store.bringToFront ("a"));
    ASSERT_TRUE (store.sendToBack ("c"));
    ASSERT_TRUE (store.bringToFront ("c"));
    EXPECT_EQ (store.getLayerOrder(), (std::vector<juce::String> { "a", "c" }));
    // b has no entry in the layer order and comes behind those that do. JUCE paints the last child
    // on top, so c must also be the parent's last child.
    EXPECT_EQ (ids (store.targetsFrontToBack()), (std::vector<juce::String> { "c", "a", "b" }));
    EXPECT_EQ (parent.getChildComponent (parent.getNumChildComponents() - 1)->getComponentID(), "c");

    store.resetTarget ("c");
    EXPECT_EQ (store.getLayerOrder(), std::vector<juce::String> { "a" });
}

TEST_F (LayoutStore, RegistrationRecordsTheKindOfStoredOverridesOnce)
{
    // Nothing is registered yet, so these overrides are stored without a kind. The registration
    // below is what supplies it.
    store.setTargetBounds ("x", { 1, 2, 30, 40 }, false);
    store.setStyleOverride ("x", fontSizeStyle (12.0f), false);
    auto& slider = *children.emplace_back (std::make_unique<juce::Slider>());
    store.registerTarget ("x", "X", &slider, {});

    EXPECT_EQ (store.getBoundsKinds().at ("x"), "slider");
    EXPECT_EQ (store.getStyleKinds().at ("x"), "slider");

    store.clearRegisteredTargets();
    // The id now belongs to a label, but the kind recorded with the override stays that of the
    // slider.
    store.registerTarget ("x", "X", &addLabel(), {});
    EXPECT_EQ (store.getBoundsKinds().at ("x"), "slider") << "a recorded kind is never replaced by registration";
}

TEST_F (LayoutStore, QueriesOfTargetsAndDefaults)
{
    auto info = infoWith ("LED");
    info.defaultLedColour = " orange";
    auto& led = registered ("bottom.programLed", info);
    // Resizing from the bottom is a property of the component itself, not part of the target info,
    // so it can be set after registration.
    led.getProperties().set ("layoutEditorResizeFromBottom", true);
    registered ("bottom.mixLed", infoWith ("LED"));

    EXPECT_EQ (A6LayoutOverrideStore::defaultLedColourOf (*store.findLayoutTarget ("bottom.programLed")), "orange");
    EXPECT_EQ (A6LayoutOverrideStore::defaultLedColourOf (*store.findLayoutTarget ("bottom.mixLed")), "green");
    EXPECT_TRUE (A6LayoutOverrideStore::resizesFromBottom (store.findLayoutTarget ("bottom.programLed")));
    EXPECT_FALSE (A6LayoutOverrideStore::resizesFromBottom (store.findLayoutTarget ("bottom.mixLed")));
    EXPECT_FALSE (A6LayoutOverrideStore::resizesFromBottom (nullptr));
    EXPECT_EQ (store.currentBoundsOf ("bottom.mixLed"), Rect (10, 10, 60, 20));
    EXPECT_EQ (store.currentBoundsOf ("nothing"), Rect());

    // An id may carry the prefix of an effect in front of the editor id. Names and labels in a row
    // count as row text; a knob in the same row does not.
    EXPECT_TRUE (A6LayoutOverrideStore::isDigitalEffectRowTextId ("effects.digital.effect.03.editor.effects.digital.row.2.slot.1.name"));
    EXPECT_TRUE (A6LayoutOverrideStore::isDigitalEffectRowTextId ("editor.effects.digital.row.1.label"));
    EXPECT_FALSE (A6LayoutOverrideStore::isDigitalEffectRowTextId ("editor.effects.digital.row.1.slot.1.knob"));
    EXPECT_EQ (A6LayoutOverrideStore::escapeNewlines ("SUSTAIN\nPEDAL"), "SUSTAIN\\nPEDAL");
    EXPECT_EQ (A6LayoutOverrideStore::unescapeNewlines ("SUSTAIN\\nPEDAL"), "SUSTAIN\nPEDAL");
}

TEST_F (LayoutStore, AnIdIsReportedOnceWhenTheOverrideThatMovedItsComponentIsGone)
{
    // A valid document with an unrelated target: reading it succeeds, and both ids under test lose
    // their overrides because the file does not mention them.
    const auto fileWithout = juce::JSON::parse (R"({"format": "A6LayoutOverrides", "version": 8, "targets": [)"
                                                R"({"id": "top.logo", "x": 1, "y": 2, "width": 30, "height": 40}]})");
    const std::vector<juce::String> knob { "param.osc1.level.knob" }, both { "param.osc1.level.knob", "param.osc1.level.label" };

    // An ASSERT inside one of these lambdas returns from the lambda alone, so the checks in the
    // loop still run for that row.
    const struct
    {
        const char* name;
        std::function<void (A6LayoutOverrideStore&)> takeBack;
        std::vector<juce::String> lost;
    } cases[] {
        { "undo of the knob's drag", [] (A6LayoutOverrideStore& s) { ASSERT_TRUE (s.undo()); }, knob },
        { "reset of the knob", [] (A6LayoutOverrideStore& s) { s.resetTarget ("param.osc1.level.knob"); }, knob },
        { "reset all", [] (A6LayoutOverrideStore& s) { s.clearOverrides(); }, both },
        { "a file without them", [&] (A6LayoutOverrideStore& s) { ASSERT_TRUE (readLayoutOverridesJson (s, fileWithout)); }, both },
        { "no file to reload", [] (A6LayoutOverrideStore& s) { EXPECT_FALSE (s.reloadFromFile()); }, both },
    };

    auto& knobPart = registered ("param.osc1.level.knob", infoWith ("Slider/Knob", true));
    auto& labelPart = registered ("param.osc1.level.label");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Bounds equal to where the component already sits are not stored. Both parts are put back
        // first, so that the overrides set next differ from the live bounds in every round.
        knobPart.setBounds (10, 10, 60, 20);
        labelPart.setBounds (10, 10, 60, 20);
        // The label is moved without a snapshot and the knob with one. Undo thus returns to a
        // state in which the label still has its override, and only the knob is reported.
        store.setTargetBounds ("param.osc1.level.label", { 0, 40, 60, 20 }, false);
        store.setTargetBounds ("param.osc1.level.knob", { 40, 5, 30, 30 }, true);
        store.applyLayoutOverrides();
        EXPECT_TRUE (store.takeIdsThatLostBoundsOverrides().empty()) << "both still have their overrides";

        c.takeBack (store);
        // The expected list has the knob before the label, although the label's override was set
        // first.
        EXPECT_EQ (store.takeIdsThatLostBoundsOverrides(), c.lost);
        EXPECT_TRUE (store.takeIdsThatLostBoundsOverrides().empty()) << "once";

        // After undo or a reset of the knob, the label's override is still there. Clearing it
        // records another lost id, which has to be taken now or it would show up in the next row.
        store.clearOverrides();
        store.takeIdsThatLostBoundsOverrides();
    }

    // An override that never reached a component moved nothing.
    store.setTargetBounds ("popup.closed.item", { 5, 6, 70, 80 }, false);
    store.applyLayoutOverrides();
    store.resetTarget ("popup.closed.item");
    EXPECT_TRUE (store.takeIdsThatLostBoundsOverrides().empty());
}
