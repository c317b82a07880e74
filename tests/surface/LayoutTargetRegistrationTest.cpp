/*
 * These tests check which components the editor registers as layout targets, under which ids and
 * in which groups, and how stored bounds reach them. A page is selected and laid out, which
 * registers what it shows, and the store is then asked for targets, groups and reported problems.
 * Loading a layout file only fills the store, and the components move at the next resize, so tests
 * that load one lay the editor out before reading bounds. Ids in layout files count most rows,
 * slots and buttons from 1, while the editor's arrays count from 0.
 */
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "layout/LayoutOverridesJson.h"
#include "layout/LayoutTargetRegistration.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace
{
// Each test gets a fresh editor with its own temporary home, so stored overrides don't carry over
// from one test to the next.
class LayoutTargets : public ::testing::Test
{
protected:
    // Setting the root runs the start-up layout there, so the store already holds the default
    // layout when a test begins. The size comes afterwards, so the first layout at 1400 by 1000
    // can use it.
    void SetUp() override
    {
        editor->setLibraryRootDirectory (appData.getHome().getChildFile ("Library Root"));
        editor->setSize (1400, 1000);
    }

    // Tabs count from 0: the tests use 0 for PERFORMANCE, 2 for the oscillators, 3 for the filters
    // and 5 for the digital effects. The explicit resized() brings targets and bounds up to date
    // even though the editor's size hasn't changed.
    void showPage (int tab)
    {
        editor->selectPage (tab);
        editor->resized();
    }

    /** "id | display name" of the registered targets whose id starts with one of the prefixes. */
    juce::StringArray registered (std::initializer_list<const char*> prefixes) const
    {
        // The result follows the order of registration, not the order of the prefixes. A target
        // matching two prefixes would be listed twice, so callers pass prefixes that don't
        // overlap.
        juce::StringArray result;

        for (const auto& target : editor->layoutOverrideStore.registeredTargets())
            for (const auto* prefix : prefixes)
                if (target.id.startsWith (prefix))
                    result.add (target.id + " | " + target.displayName);

        return result;
    }

    // Returns null for an unknown id, so callers assert on it first. The pointer leads into the
    // store's own list and should be fetched again after another registration pass.
    const BuiltinLayoutGroup* group (const juce::String& id) const
    {
        for (const auto& g : editor->layoutOverrideStore.builtinGroups())
            if (g.id == id)
                return &g;

        return nullptr;
    }

    // An empty string means that the component holds no target, which the tests also use to ask
    // whether it was registered.
    juce::String idOf (const juce::Component& component) const
    {
        const auto* target = editor->layoutOverrideStore.findLayoutTargetHolding (&component);
        return target != nullptr ? target->id : juce::String();
    }

    /** Loads a layout file that moves each id to its rectangle, as LOAD or the start-up would. */
    void loadLayout (std::initializer_list<std::pair<const char*, juce::Rectangle<int>>> moves)
    {
        // A failed ASSERT in here leaves only this helper. The failure is recorded, but the
        // calling test runs on.
        juce::Array<juce::var> targets;

        for (const auto& [id, bounds] : moves)
        {
            auto entry = layoutRectangleToJson (bounds);
            // Copies of a juce::var share one object, so the id set here is part of the entry
            // added to the array.
            entry.getDynamicObject()->setProperty ("id", juce::String (id));
            targets.add (entry);
        }

        // The object is reference counted. The juce::var built around it for writing takes it over
        // and deletes it, so root must not be used after that.
        auto* root = new juce::DynamicObject();
        root->setProperty ("format", layoutOverridesFormat);
        root->setProperty ("version", layoutOverridesVersion);
        root->setProperty ("targets", targets);
        const auto file = appData.getHome().getChildFile ("moves.json");
        ASSERT_TRUE (file.replaceWithText (juce::JSON::toString (juce::var (root))));

        juce::String error;
        // The moves are now in the store, but no component has them until the caller shows a page
        // or calls resized().
        ASSERT_TRUE (editor->loadLayoutFile (file, error, true)) << error;
    }

    orvane::test::TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
};

// The expected bottom bar as "id | display name", in registration order: 18 single controls, 13
// group buttons with their values, two labels, then 10 digit buttons with their values, 66 lines
// in all.
juce::StringArray bottomBarFixture()
{
    juce::StringArray ids { "bottom.programSelection | Program Browser Button",
                            "bottom.mixSettings | Mix Settings Button",
                            "bottom.sequencer | Sequencer Button",
                            "bottom.tracking | Tracking Button",
                            "bottom.clearKnobs | Clear Knobs Button",
                            "bottom.programNumber | Program Number Display",
                            "bottom.patchName | Patch Name Display",
                            "bottom.bankName | Bank Name Display",
                            "bottom.bankLabel | Bank Label",
                            "bottom.bankLeft | Bank Left Button",
                            "bottom.bankRight | Bank Right Button",
                            "bottom.programLed | Program LED",
                            "bottom.programLedLabel | Program LED Label",
                            "bottom.mixLed | Mix LED",
                            "bottom.mixLedLabel | Mix LED Label",
                            "bottom.programUp | Program Up Button",
                            "bottom.programDown | Program Down Button",
                            "bottom.programGroup.label | Program Group Label" };

    const char* groupNames[] { "00", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120" };

    // Ids count from 1 while names go by tens, so i = 2 gives "bottom.programGroup.button.3 |
    // Program Group 20 Button". Each button is followed directly by its value.
    for (int i = 0; i < 13; ++i)
    {
        ids.add ("bottom.programGroup.button." + juce::String (i + 1) + " | Program Group " + groupNames[i] + " Button");
        ids.add ("bottom.programGroup.value." + juce::String (i + 1) + " | Program Group " + groupNames[i] + " Value");
    }

    ids.add ("bottom.programNumber.label | Program Number Label");
    ids.add ("bottom.programNumber.entryLabel | Program Number Entry Label");

    // Unlike the group ids, the digit ids start at 0, because the number is the digit itself.
    for (int d = 0; d < 10; ++d)
    {
        ids.add ("bottom.programNumber.button." + juce::String (d) + " | Program Number " + juce::String (d) + " Button");
        ids.add ("bottom.programNumber.value." + juce::String (d) + " | Program Number " + juce::String (d) + " Value");
    }

    return ids;
}
} // namespace

TEST_F (LayoutTargets, TopBarTabsAndBottomBarInRegistrationOrder)
{
    showPage (2);

    // StringArray compares element by element, so a changed order fails just as a missing target
    // does.
    EXPECT_EQ (registered ({ "top.", "page.tab." }),
               (juce::StringArray { "top.logo | Top Logo", "top.lastNrpn | Last NRPN Display", "top.menu.1 | Top Menu 1",
                                    "top.menu.2 | Top Menu 2", "top.menu.3 | Top Menu 3", "top.menu.4 | Top Menu 4",
                                    "top.menu.5 | Top Menu 5", "page.tab.1 | Page Tab 1", "page.tab.2 | Page Tab 2",
                                    "page.tab.3 | Page Tab 3", "page.tab.4 | Page Tab 4", "page.tab.5 | Page Tab 5",
                                    "page.tab.6 | Page Tab 6" }));
    EXPECT_EQ (idOf (editor->pageTabButtons[2]), "page.tab.3");
    EXPECT_EQ (registered ({ "bottom." }), bottomBarFixture());

    // The four groups, declared B, G, N, A; the Mix LED and its label belong to none.
    juce::StringArray groupIds;

    for (const auto& g : editor->layoutOverrideStore.builtinGroups())
        if (g.id.startsWith ("bottom."))
            groupIds.add (g.id + " | " + g.name);

    EXPECT_EQ (groupIds, (juce::StringArray { "bottom.bank | Bottom Bank Controls", "bottom.programGroup | Bottom Program Group",
                                              "bottom.programNumber | Bottom Program Number",
                                              "bottom.programBrowser | Bottom Program Browser" }));
    ASSERT_NE (group ("bottom.bank"), nullptr);
    EXPECT_EQ (group ("bottom.bank")->members,
               (std::vector<LayoutTargetId> { "bottom.bankName", "bottom.bankLabel", "bottom.bankLeft", "bottom.bankRight" }));

    // The prefix also covers "bottom.mixLedLabel", and the groups of every area are searched, not
    // only those of the bottom bar.
    for (const auto& g : editor->layoutOverrideStore.builtinGroups())
        for (const auto& member : g.members)
            EXPECT_FALSE (member.startsWith ("bottom.mixLed")) << g.id;

    const auto* numberLabel = editor->layoutOverrideStore.findLayoutTarget ("bottom.programNumber.label");
    ASSERT_NE (numberLabel, nullptr);
    EXPECT_TRUE (numberLabel->info.allowsTextShift);
    EXPECT_TRUE (editor->layoutOverrideStore.registrationProblems().isEmpty())
        << editor->layoutOverrideStore.registrationProblems().joinIntoString ("\n");
}

// A control hidden by its own flag stays in the page's id list but must not become a member of the
// page group, since it has no registered target.
TEST_F (LayoutTargets, PerformancePageListsHiddenControlsButGroupsOnlyRegisteredOnes)
{
    showPage (0);
    auto& tempo = editor->performanceRows[tempoRow];
    // The knob is the visible counterpart to the slider hidden below. If it were hidden too, the
    // group check would prove nothing.
    ASSERT_TRUE (tempo.knob.isVisible());
    EXPECT_EQ (idOf (editor->clockHeader), "editor.performance.clock.header");
    EXPECT_EQ (idOf (tempo.knob), "editor.performance.clock.tempo.knob");
    EXPECT_EQ (idOf (editor->croutesButton), "editor.performance.croutes.button");

    tempo.slider.setVisible (false);
    // Only the registration runs again, without a resize, so the pass sees the slider just as it
    // was hidden here.
    editor->registerLayoutTargets();

    const auto& listed = editor->performanceLayoutIds;
    // Checked first because the next statement copies six elements and would read past the end of
    // a shorter list.
    ASSERT_GE (listed.size(), 6u);
    EXPECT_EQ (std::vector<LayoutTargetId> (listed.begin(), listed.begin() + 6),
               (std::vector<LayoutTargetId> { "editor.performance.clock.header", "editor.performance.keyboard.header",
                                              "editor.performance.arpeggiator.header", "editor.performance.arpTrigger.header",
                                              "editor.performance.wheel.header", "editor.performance.portamento.header" }));
    EXPECT_EQ (listed.back(), "editor.performance.croutes.button");
    EXPECT_NE (std::find (listed.begin(), listed.end(), "editor.performance.clock.tempo.slider"), listed.end());

    const auto* page = group ("editor.performance.page");
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (page->name, "Performance Page Controls");
    // The slider was found in the id list above and must be absent here, while the knob in the
    // next check must be present.
    EXPECT_EQ (std::find (page->members.begin(), page->members.end(), "editor.performance.clock.tempo.slider"), page->members.end());
    EXPECT_NE (std::find (page->members.begin(), page->members.end(), "editor.performance.clock.tempo.knob"), page->members.end());

    // Other pages register no PERFORMANCE ids.
    showPage (3);
    // The targets of the page shown before must be gone, not merely joined by those of the new
    // page.
    EXPECT_TRUE (registered ({ "editor.performance." }).isEmpty());
}

TEST_F (LayoutTargets, FiltersAndTheDigitalEffectsGridPerAlgorithm)
{
    showPage (3);
    EXPECT_EQ (idOf (editor->filter1Header), "editor.filters.filter1.header");
    EXPECT_EQ (idOf (editor->filterModRows[0].button), "editor.filters.mod.1.button");
    const auto* bypassLed = editor->layoutOverrideStore.findLayoutTarget ("editor.filters.bypass.led");
    ASSERT_NE (bypassLed, nullptr);
    EXPECT_EQ (bypassLed->info.defaultLedColour, "orange");

    showPage (5);
    // The ids of the grid depend on the algorithm, so the resize after this call is needed to
    // register them again before they are read.
    editor->setDigitalEffectAlgorithm (3, false, true);
    editor->resized();
    // A grid id is the algorithm's prefix, with the number padded to two digits, followed by the
    // shared id. Algorithm 3 and title 0 give "effect.03" and "row.1".
    EXPECT_EQ (idOf (editor->digitalEffectColumnTitles[0]), "effects.digital.effect.03.editor.effects.digital.row.1.label");
    // Both indices count from 0 and both id parts from 1, so [1][2] is row 2, slot 3.
    EXPECT_EQ (idOf (editor->digitalEffectKnobs[1][2]), "effects.digital.effect.03.editor.effects.digital.row.2.slot.3.knob");
    // The drop-down that selects the effect is registered without an algorithm prefix.
    EXPECT_EQ (idOf (editor->effectSelector), "editor.effects.digital.effect.dropdown");

    editor->setDigitalEffectAlgorithm (7, false, true);
    editor->resized();
    EXPECT_EQ (idOf (editor->digitalEffectColumnTitles[0]), "effects.digital.effect.07.editor.effects.digital.row.1.label");
    ASSERT_NE (group ("effects.digital.row.1"), nullptr);
    // The group's id names no algorithm but its members do, so the group must be rebuilt with the
    // new ids when the algorithm changes.
    EXPECT_EQ (group ("effects.digital.row.1")->members.front(), "effects.digital.effect.07.editor.effects.digital.row.1.label");
    EXPECT_TRUE (editor->layoutOverrideStore.registrationProblems().isEmpty())
        << editor->layoutOverrideStore.registrationProblems().joinIntoString ("\n");
}

// Compares the two ways to register a component. The popup way wants it really showing and with a
// size, while the other asks only for its own visible flag and a parent.
TEST_F (LayoutTargets, SidebarAndPopupGate)
{
    showPage (2);
    juce::Component parentHidden;
    // addChildComponent() leaves the panel invisible, so a child can have its own flag set and
    // still not be showing.
    editor->addChildComponent (parentHidden);
    parentHidden.setBounds (0, 0, 50, 50);

    struct Case
    {
        const char* name;
        // Puts the probe into the situation under test: its parent, its flag and, in one case, its
        // size.
        std::function<void (juce::Component&)> place;
        bool popupRegisters, visibleRegisters;
    };

    const Case cases[] {
        { "shown child of the editor", [&] (juce::Component& c) { editor->addAndMakeVisible (c); }, true, true },
        { "own flag clear", [&] (juce::Component& c) { editor->addChildComponent (c); }, false, false },
        { "zero width", [&] (juce::Component& c) { editor->addAndMakeVisible (c); c.setSize (0, 20); }, false, true },
        { "child of a hidden panel", [&] (juce::Component& c) { parentHidden.addAndMakeVisible (c); }, false, true },
        { "no parent", [] (juce::Component& c) { c.setVisible (true); }, false, false },
    };

    for (const auto& c : cases)
    {
        // Each pairing of case and method gets a new probe, so nothing is left over from the one
        // before.
        for (const bool popup : { true, false })
        {
            juce::Component probe;
            // The size is set before place() so that the zero width case can take it away again.
            probe.setBounds (10, 10, 30, 20);
            c.place (probe);

            if (popup)
                editor->registerPopupChildTarget ("test.probe", "Probe", &probe, std::nullopt);
            else
                editor->registerVisibleLayoutTarget ("test.probe", "Probe", &probe, {});

            EXPECT_EQ (idOf (probe).isNotEmpty(), popup ? c.popupRegisters : c.visibleRegisters) << c.name << (popup ? " popup" : "");
            // The target must go before the probe it points to is destroyed, and the next round
            // uses the same id again.
            editor->layoutOverrideStore.clearRegisteredTargets();

            // The probe without a parent gives null here and has nothing to be removed from.
            if (auto* parent = probe.getParentComponent())
                parent->removeChildComponent (&probe);
        }
    }

    // A component registered earlier in the pass keeps its id and leaves no problem line.
    editor->registerLayoutTargets();
    // The loop cleared all targets, so the full pass above had to give this button its id again.
    // The second registration under another id must then be ignored without a report.
    editor->registerPopupChildTarget ("popup.again", "Again", &editor->topMenuButtons[0], std::nullopt);
    EXPECT_EQ (idOf (editor->topMenuButtons[0]), "top.menu.1");
    EXPECT_TRUE (editor->layoutOverrideStore.registrationProblems().isEmpty());
}

TEST_F (LayoutTargets, LayoutFileOverridesLandAtTheNextResize)
{
    showPage (3);
    const auto filtersAutoId = idOf (editor->filter2InputSelector);
    ASSERT_EQ (filtersAutoId, "editor.filters.filter2Input.box");

    juce::Array<juce::var> targets;
    // Takes the entry's object to add the id. The var in the array shares that object, so the
    // order of the two steps would not matter.
    const auto addTarget = [&targets] (const juce::String& id, juce::Rectangle<int> r)
    {
        auto entry = layoutRectangleToJson (r);
        entry.getDynamicObject()->setProperty ("id", id);
        targets.add (entry);
    };

    // Four distinct rectangles, one for each way an id is found: a fixed id, a bottom bar id, an
    // old automatic id and a parameter id.
    const juce::Rectangle<int> fixed (40, 5, 70, 18), bottom (300, 2, 30, 22), legacy (120, 300, 33, 33), row (500, 400, 90, 60);
    addTarget ("top.menu.2", fixed);
    addTarget ("bottom.bankLeft", bottom);
    // An old automatic id from the filters page. The file may still use it, and the first
    // modulation button must receive its bounds.
    addTarget ("editor.auto.page3.30", legacy);

    juce::String rowId;

    // Any parameter control on show will do, so the first is taken and its id built from its
    // parameter number.
    for (auto& control : editor->parameterControls)
        if (control->isVisible() && control->getParentComponent() != nullptr)
        {
            rowId = "param." + juce::String (control->getInfo().id);
            addTarget (rowId, row);
            break;
        }

    ASSERT_TRUE (rowId.isNotEmpty());

    auto* root = new juce::DynamicObject();
    root->setProperty ("format", layoutOverridesFormat);
    root->setProperty ("version", layoutOverridesVersion);
    root->setProperty ("targets", targets);
    const auto file = appData.getHome().getChildFile ("moved.json");
    ASSERT_TRUE (file.replaceWithText (juce::JSON::toString (juce::var (root))));

    // Taken before loading, from a menu button the file doesn't name, to show that other controls
    // stay where they were.
    const auto untouched = editor->topMenuButtons[3].getBounds();
    juce::String error;
    ASSERT_TRUE (editor->loadLayoutFile (file, error, true)) << error;
    // Loading has only changed the store. This layout pass is what moves the components.
    editor->resized();

    EXPECT_EQ (editor->topMenuButtons[1].getBounds(), fixed);
    EXPECT_EQ (editor->bankStepDownButton.getBounds(), bottom);
    EXPECT_EQ (editor->filterModRows[0].button.getBounds(), legacy);
    // The bounds have passed to the control's present id, so the old one must not remain in the
    // store beside it.
    EXPECT_FALSE (editor->layoutOverrideStore.hasBoundsOverride ("editor.auto.page3.30"));
    EXPECT_EQ (editor->layoutOverrideStore.findLayoutTarget (rowId)->component->getBounds(), row);
    EXPECT_EQ (editor->topMenuButtons[3].getBounds(), untouched);
}

TEST_F (LayoutTargets, OscOneSquareWaveDisplayHasItsFixedIdAndItsStoredBounds)
{
    const juce::Rectangle<int> moved (6, 10, 60, 48);
    // Loaded before the oscillator page is shown, so the stored bounds must take effect when the
    // page is first laid out here.
    loadLayout ({ { "editor.osc.squareDisplay", moved } });
    showPage (2);

    auto& osc1 = editor->oscWavesPanels[0].squareWaveDisplay;
    EXPECT_EQ (idOf (osc1), "editor.osc.squareDisplay");
    EXPECT_EQ (editor->layoutOverrideStore.findLayoutTarget ("editor.osc.squareDisplay")->displayName, "OSC Square Wave Display");
    EXPECT_EQ (osc1.getBounds(), moved);

    // OSC 2's picture is another component: it keeps an id of its own inside its panel.
    const auto osc2 = idOf (editor->oscWavesPanels[1].squareWaveDisplay);
    EXPECT_TRUE (osc2.startsWith ("editor.osc2.waves.")) << osc2;
    // Both panels have a display of the same kind, so an override that reached both would show
    // here.
    EXPECT_NE (editor->oscWavesPanels[1].squareWaveDisplay.getBounds(), moved);
    EXPECT_TRUE (editor->layoutOverrideStore.registrationProblems().isEmpty())
        << editor->layoutOverrideStore.registrationProblems().joinIntoString ("\n");
}

// Bounds are applied in layers: the general override, then the one for the current algorithm, then
// the grid's own repair. Each part of the test sets up a conflict between two layers and expects
// the later one to win.
TEST_F (LayoutTargets, AnAlgorithmsOwnLayoutAndTheGridRepairComeAfterTheGeneralOverrides)
{
    showPage (5);
    editor->setDigitalEffectAlgorithm (3, false, true);
    editor->resized();

    // The EFFECT drop-down keeps one id; the knob carries the algorithm's id.
    const juce::Rectangle<int> general (100, 40, 120, 24), own (300, 44, 140, 26);
    const juce::Rectangle<int> generalKnob (20, 300, 40, 40), ownKnob (80, 320, 44, 44);
    // Each control gets two entries with different bounds, one under its shared id and one under
    // the prefix of algorithm 3, which is the current one.
    loadLayout ({ { "editor.effects.digital.effect.dropdown", general },
                  { "effects.digital.effect.03.editor.effects.digital.effect.dropdown", own },
                  { "editor.effects.digital.row.2.slot.3.knob", generalKnob },
                  { "effects.digital.effect.03.editor.effects.digital.row.2.slot.3.knob", ownKnob } });
    editor->resized();
    // The drop-down is registered under its shared id and still follows the entry for its
    // algorithm.
    EXPECT_EQ (editor->effectSelector.getBounds(), own);
    EXPECT_EQ (editor->digitalEffectKnobs[1][2].getBounds(), ownKnob);

    // In layout mode the grid carries its shared ids: an override that collapses a row label
    // is undone by the grid's repair, which comes after it.
    editor->diagnosticModeToggle.setToggleState (true, juce::dontSendNotification);
    // The toggle was set without a notification, so the handler is called by hand and runs with
    // the new state in place. Diagnostic mode is on before layout mode is switched.
    editor->onDiagnosticModeToggled();
    editor->toggleLayoutMode();
    ASSERT_TRUE (editor->isEffectsLayoutEditOpen());

    auto& rowLabel = editor->digitalEffectColumnTitles[0];
    ASSERT_EQ (idOf (rowLabel), "editor.effects.digital.row.1.label");
    // A copy of the place the grid keeps for this label, taken before the override, so it can be
    // compared after the repair.
    const auto placed = editor->storedEffectTitleBounds[0];
    // With at least 5 pixels of width, the 4 by 4 override below is sure to shrink the label.
    ASSERT_GE (placed.getWidth(), 5);
    // withSize() keeps the position, so only the collapsed size conflicts with the grid.
    editor->layoutOverrideStore.setTargetBounds ("editor.effects.digital.row.1.label", placed.withSize (4, 4), false);
    editor->resized();
    EXPECT_EQ (rowLabel.getBounds(), placed);
}

TEST_F (LayoutTargets, VisualSizeCaptionsFollowTheKindOfTarget)
{
    showPage (0);

    struct Case
    {
        const char* id;
        // The expected name of the visual size: "DIAM" for the sized LED and "SIZE" for the
        // buttons and the knob.
        const char* caption;
    };

    const Case cases[] {
        { "editor.performance.croutes.button", "SIZE" },     // text buttons
        { "bottom.mixSettings", "SIZE" },
        { "bottom.sequencer", "SIZE" },
        { "bottom.tracking", "SIZE" },
        { "bottom.clearKnobs", "SIZE" },
        { "top.menu.1", "SIZE" },
        { "bottom.programGroup.button.1", "SIZE" },          // keypad button
        { "bottom.programLed", "DIAM" },                     // sized LED
        { "editor.performance.clock.tempo.knob", "SIZE" },   // knob
    };

    for (const auto& c : cases)
    {
        const auto* target = editor->layoutOverrideStore.findLayoutTarget (c.id);
        // An id that isn't registered on this page ends the test here, before its info is read.
        ASSERT_NE (target, nullptr) << c.id;
        EXPECT_TRUE (target->info.allowsVisualSize) << c.id;
        EXPECT_EQ (target->info.visualSizeLabel, c.caption) << c.id;
    }

    // The attributes pane names the visual size by that caption, not by the button's text.
    editor->layoutAttributesPanel.setSelectedIds ({ "editor.performance.croutes.button" });
    const auto attributes = editor->layoutAttributesPanel.text.getText();
    // The leading line break ties the caption to the start of a line, so the end of a longer
    // caption can't match.
    EXPECT_TRUE (attributes.contains ("\nSIZE: ")) << attributes;
    EXPECT_FALSE (attributes.contains ("CROUTES: ")) << attributes;
}

// Opens the panel with a click and compares the full list of its targets. No resize or
// registration is called for afterwards, so opening the panel has to register its contents itself.
TEST_F (LayoutTargets, ProgramSelectionOpenedByExpandRegistersItsWidgetsInCallOrder)
{
    auto& e = *editor;
    e.setVisible (true); // as in its window, so that the click finds what lies there
    // Nothing of the panel may be registered before the click, or the later list would not show
    // what opening it did.
    EXPECT_TRUE (registered ({ "popup.programSelection." }).isEmpty());
    orvane::test::clickOn (e, e.programSelectionButton);
    ASSERT_TRUE (e.programSelectionPanel.isVisible());

    // The panel keeps the tag-name editor and its TAG NAME caption hidden: like any hidden
    // popup item they take no id.
    const struct
    {
        // The last part of the id, added to "popup.programSelection.", as the name is added to
        // "Program Selection ".
        const char* id;
        const char* name;
        const juce::Component* component;
        // Checked against the component itself, so this table can't drift from what the panel
        // shows.
        bool hidden;
    } fixedItems[] {
        { "tagHeader", "Tags Header", &e.tagsHeader, false },
        { "editTags", "Edit Tags Button", &e.tagModeButton, false },
        { "editTagsLabel", "Edit Tags Label", &e.editTagsLabel, false },
        { "editTagsLed", "Edit Tags LED", &e.tagEditLed, false },
        { "tagName", "Tag Name Editor", &e.tagNameEditor, true },
        { "tagNameLabel", "Tag Name Label", &e.tagNameLabel, true },
        { "clearAllTags", "Clear All Tags", &e.clearAllTagsBadge, false },
        { "programNameLabel", "Program Name Label", &e.programNameLabel, false },
        { "programName", "Program Name Editor", &e.programNameEditor, false },
        { "bankNameLabel", "Bank Name Label", &e.bankNameLabel, false },
        { "bankName", "Bank Name Editor", &e.bankNameEditor, false },
    };

    // The program buttons, the fixed items that are shown and the tag buttons.
    juce::StringArray expected;

    for (int n = 1; n <= 128; ++n)
        expected.add ("popup.programSelection.button." + juce::String (n) + " | Program Selection Button " + juce::String (n));

    for (const auto& item : fixedItems)
    {
        // The two flags are opposites, so they must differ for shown and for hidden items alike.
        EXPECT_NE (item.component->isVisible(), item.hidden) << item.id;

        if (item.hidden)
            EXPECT_TRUE (idOf (*item.component).isEmpty()) << item.id;
        else
            expected.add (juce::String ("popup.programSelection.") + item.id + " | Program Selection " + item.name);
    }

    for (int n = 1; n <= 24; ++n)
        expected.add ("popup.programSelection.tag." + juce::String (n) + " | Program Selection Tag Button " + juce::String (n));

    // The order counts: 128 program buttons, then the 9 shown items out of 11, then 24 tag
    // buttons, 161 lines in all.
    EXPECT_EQ (registered ({ "popup.programSelection." }), expected);
}
