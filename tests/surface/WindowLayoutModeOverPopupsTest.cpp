// Layout mode met with a popup open, on a real window: a user who has Program Selection or a
// settings page open and then presses LAYOUT edits that popup's controls, and the layout panes
// of the sidebar stay beneath it; they come back on top once the popup closes. These need a
// display: they run under Xvfb (see tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "support/EditorWindow.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <functional>

using namespace orvane::test;

namespace
{
constexpr size_t programSettingsPage = 1, librarianPage = 3, filtersTab = 3;

class WindowLayoutModeOverPopups : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        openWindow();
    }

    /** PROGRAM SETTINGS, DIAGNOSTIC MODE on, PROGRAM SETTINGS again to close the page. */
    void switchDiagnosticModeOn()
    {
        auto& e = surface();
        click (e.topMenuButtons[programSettingsPage]);
        ASSERT_TRUE (e.diagnosticModeToggle.isShowing());
        click (e.diagnosticModeToggle);
        click (e.topMenuButtons[programSettingsPage]);
        ASSERT_TRUE (e.diagnosticMode);
        ASSERT_FALSE (e.settingsPanel.isVisible());
    }

    /** LAYOUT (or EXIT LAYOUT), which switches layout mode on (or off). */
    void clickLayout (bool on)
    {
        ASSERT_TRUE (surface().layoutModeButton.isShowing());
        click (surface().layoutModeButton);
        ASSERT_EQ (surface().isLayoutEditPaneShown(), on);
    }

    /** The layout pane (or a part of it) that lies on top at a point of the surface, if any. */
    juce::Component* layoutPaneAt (juce::Point<int> point)
    {
        auto& e = surface();
        auto* top = e.getComponentAt (point);

        for (auto* pane : std::initializer_list<juce::Component*> { &e.layoutEditPanel, &e.layoutAttributesPanel,
                                                                    &e.parameterPropertiesPanel })
            if (top == pane || pane->isParentOf (top))
                return pane;

        return nullptr;
    }

    /** Every visible layout pane either keeps clear of the popup or lies beneath it: no point of
        the popup where they meet hit-tests to a pane. */
    void expectNoPaneOver (const juce::Component& popup)
    {
        auto& e = surface();
        const auto popupArea = e.getLocalArea (popup.getParentComponent(), popup.getBounds());

        for (auto* pane : std::initializer_list<juce::Component*> { &e.layoutEditPanel, &e.layoutAttributesPanel,
                                                                    &e.parameterPropertiesPanel })
        {
            if (! pane->isVisible())
                continue;

            const auto shared = popupArea.getIntersection (e.getLocalArea (pane->getParentComponent(), pane->getBounds()));

            // A grid of points, corners included: hit testing the overlay's targets is slow.
            for (int row = 0; row <= 12 && ! shared.isEmpty(); ++row)
                for (int column = 0; column <= 12; ++column)
                {
                    const juce::Point<int> point (shared.getX() + (shared.getWidth() - 1) * column / 12,
                                                  shared.getY() + (shared.getHeight() - 1) * row / 12);
                    ASSERT_EQ (layoutPaneAt (point), nullptr) << "a layout pane over the popup at " << point.toString();
                }
        }
    }

    /** Cell 000 of Program Selection is what lies on top at its centre: the cell itself, or the
        layout overlay, which edits it there. */
    void expectFirstCellOnTop()
    {
        auto& e = surface();
        auto& cell = e.programListButtons[0];
        ASSERT_TRUE (cell.isShowing());
        const auto centre = e.getLocalPoint (&cell, cell.getLocalBounds().getCentre());
        auto* top = e.getComponentAt (centre);
        EXPECT_TRUE (top == &cell || cell.isParentOf (top) || top == &e.layoutEditOverlay)
            << "cell 000 is covered by " << (top != nullptr ? top->getName() + " (" + typeid (*top).name() + ")" : "nothing");
        EXPECT_EQ (layoutPaneAt (centre), nullptr);
    }

    /** After the popup has closed, the LAYOUT EDIT pane takes the clicks where it lies. */
    void expectLayoutEditPaneOnTop()
    {
        auto& e = surface();
        auto& title = e.layoutEditPanel.titleLabel;
        ASSERT_TRUE (title.isShowing());
        EXPECT_EQ (layoutPaneAt (e.getLocalPoint (&title, title.getLocalBounds().getCentre())), &e.layoutEditPanel);
    }
};
} // namespace

TEST_F (WindowLayoutModeOverPopups, APopupOpenWhenLayoutModeStartsKeepsThePanesBeneathIt)
{
    const struct
    {
        const char* name;
        std::function<void (MainComponent&)> open;
        std::function<juce::Component& (MainComponent&)> popup;
        bool isProgramSelection;
    } cases[] {
        { "Program Selection", [this] (MainComponent& e) { click (e.programSelectionButton); },
          [] (MainComponent& e) -> juce::Component& { return e.programSelectionPanel; }, true },
        { "LIBRARIAN", [this] (MainComponent& e) { click (e.topMenuButtons[librarianPage]); },
          [] (MainComponent& e) -> juce::Component& { return e.settingsPanel; }, false },
    };

    switchDiagnosticModeOn();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& e = surface();
        c.open (e);
        auto& popup = c.popup (e);
        ASSERT_TRUE (popup.isShowing());
        writeSnapshot (*host, juce::String ("layout-mode-over-") + (c.isProgramSelection ? "program-selection" : "librarian")
                                  + "-before-layout.png");

        clickLayout (true);
        ASSERT_TRUE (popup.isShowing());
        writeSnapshot (*host, juce::String ("layout-mode-over-") + (c.isProgramSelection ? "program-selection" : "librarian")
                                  + ".png");
        expectNoPaneOver (popup);

        if (c.isProgramSelection)
            expectFirstCellOnTop();

        // The popup closes as it does outside layout mode; the panes are on top again.
        c.open (e);
        ASSERT_FALSE (popup.isVisible());
        ASSERT_TRUE (e.isLayoutEditPaneShown());
        expectLayoutEditPaneOnTop();
        clickLayout (false);
    }
}

TEST_F (WindowLayoutModeOverPopups, ProgramSelectionOpenedInLayoutModeLiesOverThePanes)
{
    // With a MOD popup open in layout mode, EXPAND takes the click and opens Program Selection.
    auto& e = surface();
    switchDiagnosticModeOn();
    click (e.pageTabButtons[filtersTab]);
    click (e.filterModRows[4].button);
    ASSERT_TRUE (e.modOverlay.isShowing());
    clickLayout (true);
    expectLayoutEditPaneOnTop();

    click (e.programSelectionButton);
    ASSERT_TRUE (e.programSelectionPanel.isShowing());
    ASSERT_TRUE (e.isLayoutEditPaneShown());
    expectNoPaneOver (e.programSelectionPanel);
    expectFirstCellOnTop();
}
