// The LAYOUT EDIT pane's lists, used as a layout author uses them: diagnostic mode switched on
// in PROGRAM SETTINGS, layout mode entered with the LAYOUT button, and after each pass that
// changes what is registered an item or a GROUP PRESET picked from the pane. The overlay only
// edits what is showing on screen, so these run on a real window (under Xvfb, see
// tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "support/ComboChoice.h"
#include "support/LayoutEditItems.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace orvane::test;

namespace
{
class WindowLayoutEditLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        editor->addToDesktop (0);
        editor->setVisible (true);
        pumpFor (50);
    }

    void TearDown() override
    {
        if (editor != nullptr)
            editor->removeFromDesktop();

        editor.reset();
    }

    /** PROGRAM SETTINGS, DIAGNOSTIC MODE on, PROGRAM SETTINGS again to close it, then LAYOUT. */
    void enterLayoutModeAsAUser()
    {
        auto& e = *editor;
        clickOn (e, e.topMenuButtons[1]);
        ASSERT_TRUE (e.diagnosticModeToggle.isShowing());
        clickOn (e, e.diagnosticModeToggle);
        clickOn (e, e.topMenuButtons[1]);
        pumpFor (20);
        ASSERT_TRUE (e.layoutModeButton.isShowing());
        clickOn (e, e.layoutModeButton);
        pumpFor (20);
        ASSERT_TRUE (e.isLayoutEditPaneShown());
        ASSERT_TRUE (e.layoutEditPanel.isShowing());
    }

    /** The A6's panel shows ENV 1's loop page: the editor follows it to the ENVELOPES page. */
    void a6ShowsEnvelopeLoopPage()
    {
        for (const auto& message : NrpnMessages::makeNrpnMessages (1, 2711, 16383))
            editor->handleHostMidiMessage (message);

        editor->timerCallback();
        pumpFor (20);
    }

    /** The list texts of the targets of this pass that are on screen, in registration order. */
    std::vector<juce::String> showingTargetTexts() const
    {
        std::vector<juce::String> texts;

        for (const auto& target : editor->layoutOverrideStore.registeredTargets())
            if (const auto* c = target.component.getComponent(); c != nullptr && c->isShowing() && ! c->getBounds().isEmpty()
                                                                 && target.displayName.isNotEmpty())
                texts.push_back (listedText (target));

        return texts;
    }

    const LayoutTarget* selectedTarget() const
    {
        return editor->layoutOverrideStore.findLayoutTarget (editor->layoutEditOverlay.getSelectedId());
    }

    void deselect()
    {
        auto& deselectButton = editor->layoutEditPanel.buttons[A6LayoutEditPanel::deselectButton];
        clickOn (*editor, deselectButton);
        ASSERT_TRUE (editor->layoutEditOverlay.getSelectedIds().empty());
    }

    TemporaryAppData appData;
    std::unique_ptr<MainComponent> editor;
};
} // namespace

TEST_F (WindowLayoutEditLists, EveryPickSelectsWhatItNamesAfterEachPass)
{
    auto& e = *editor;
    enterLayoutModeAsAUser();

    struct Pass
    {
        const char* name;
        std::function<void()> run;
    };

    const Pass passes[] {
        { "entering layout mode", [] {} },
        { "the bottom pane's page changed", [&] { chooseItem (e.sidebarBottomList, "MORPH KNOB"); } },
        { "the A6 switched the page", [&] { a6ShowsEnvelopeLoopPage(); } },
    };

    auto& panel = e.layoutEditPanel;

    for (const auto& pass : passes)
    {
        SCOPED_TRACE (pass.name);
        pass.run();
        ASSERT_TRUE (e.isLayoutEditPaneShown());
        ASSERT_TRUE (e.layoutEditOverlay.getSelectedIds().empty());

        // Items late in the registration lie behind everything a pass adds or takes away.
        const auto shown = showingTargetTexts();
        ASSERT_GT (shown.size(), 2);

        for (const auto& picked : { shown.back(), shown[shown.size() / 2] })
        {
            chooseItem (panel.itemList, picked);
            const auto* target = selectedTarget();
            ASSERT_NE (target, nullptr) << picked;
            EXPECT_EQ (listedText (*target), picked);
            EXPECT_EQ (panel.titleLabel.getText(), target->displayName);
            deselect();
        }

        // The last GROUP PRESET selects the members of the group it names.
        ASSERT_GT (panel.groupPresetList.getNumItems(), 0);
        const auto preset = panel.groupPresetList.getItemText (panel.groupPresetList.getNumItems() - 1);
        const auto& groups = e.layoutOverrideStore.builtinGroups();
        const auto group = std::find_if (groups.begin(), groups.end(), [&] (const BuiltinLayoutGroup& g) { return g.name == preset; });
        ASSERT_NE (group, groups.end()) << preset;

        chooseItem (panel.groupPresetList, preset);
        const auto& selected = e.layoutEditOverlay.getSelectedIds();
        EXPECT_FALSE (selected.empty()) << preset;

        for (const auto& id : selected)
            EXPECT_NE (std::find (group->members.begin(), group->members.end(), id), group->members.end()) << preset << ": " << id;

        deselect();
    }
}

TEST_F (WindowLayoutEditLists, ThePanesButtonRowsAreAllOfOneHeight)
{
    auto& e = *editor;
    enterLayoutModeAsAUser();
    auto& panel = e.layoutEditPanel;

    for (const auto mode : { 0, 1 })
    {
        clickOn (e, mode == 0 ? panel.selectTab : panel.sizeTab);
        SCOPED_TRACE (mode == 0 ? "SELECT" : "SIZE");
        const auto rowHeight = panel.titleLabel.getHeight();
        EXPECT_GE (rowHeight, 16);

        for (const auto id : { A6LayoutEditPanel::deselectButton, A6LayoutEditPanel::undoButton, A6LayoutEditPanel::saveButton,
                               A6LayoutEditPanel::loadButton, A6LayoutEditPanel::saveAsButton, A6LayoutEditPanel::revertButton,
                               A6LayoutEditPanel::resetButton })
        {
            const auto& button = panel.buttons[static_cast<size_t> (id)];
            EXPECT_EQ (button.getHeight(), rowHeight) << button.getButtonText();
            EXPECT_TRUE (panel.getLocalBounds().contains (button.getBounds())) << button.getButtonText();
        }

        writeSnapshotPng (panel.createComponentSnapshot (panel.getLocalBounds()),
                          juce::String ("layout-edit-pane-") + (mode == 0 ? "select" : "size") + ".png");
    }
}

TEST_F (WindowLayoutEditLists, ProgramSelectionOpenedInLayoutModeOffersItsItemsAtOnce)
{
    // A MOD popup open in layout mode lets only its own items be edited: EXPAND takes the click
    // and opens Program Selection in place of the popup.
    auto& e = *editor;
    clickOn (e, e.topMenuButtons[1]);
    clickOn (e, e.diagnosticModeToggle);
    clickOn (e, e.topMenuButtons[1]);
    clickOn (e, e.pageTabButtons[3]);
    clickOn (e, e.filterModRows[4].button);
    ASSERT_TRUE (e.modOverlay.isShowing());
    clickOn (e, e.layoutModeButton);
    pumpFor (20);
    ASSERT_TRUE (e.isLayoutEditPaneShown());
    ASSERT_TRUE (e.modOverlay.isShowing());

    clickOn (e, e.programSelectionButton);
    pumpFor (20);
    ASSERT_TRUE (e.programSelectionPanel.isShowing());
    ASSERT_TRUE (e.isLayoutEditPaneShown());

    // The lists hold what opening the panel registered: its EDIT TAGS LED can be picked.
    const auto* led = e.layoutOverrideStore.findLayoutTarget ("popup.programSelection.editTagsLed");
    ASSERT_NE (led, nullptr);
    chooseItem (e.layoutEditPanel.itemList, listedText (*led));
    EXPECT_EQ (e.layoutEditOverlay.getSelectedId(), "popup.programSelection.editTagsLed");
    EXPECT_EQ (e.layoutEditPanel.titleLabel.getText(), "Program Selection Edit Tags LED");
}
