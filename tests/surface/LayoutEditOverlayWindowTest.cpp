// The layout edit overlay driven like a user on a real window (the overlay only edits what is
// showing on screen), and the editor's layout mode saved and rendered there. These need a
// display: they run under Xvfb (see tests/CMakeLists.txt) and are skipped elsewhere.
#include <gtest/gtest.h>

#include "LayoutEditingFixture.h"
#include "editor/ComponentPropertyKeys.h"
#include "editor/OrvaneScaledHost.h"
#include "layout/A6LayoutEditOverlay.h"
#include "layout/LayoutSaving.h"
#include "library/LibraryFolders.h"
#include "support/AlertProbe.h"
#include "support/ComboChoice.h"
#include "support/LayoutEditItems.h"
#include "support/SnapshotFiles.h"

#include <functional>
#include <map>

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;

class GreySurface : public juce::Component
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff808080)); }
};

/** A top-level window with a page of plain targets and the overlay over all of it. */
class WindowLayoutOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
        window.setBounds (0, 0, 800, 600);
        window.addAndMakeVisible (page);
        page.setBounds (0, 0, 800, 600);
        window.addChildComponent (overlay);
        overlay.setBounds (window.getLocalBounds());
        window.addToDesktop (0);
        window.setVisible (true);

        overlay.onSelectionChanged = [this] (const juce::String& id) { calls.add ("selection " + id); };
        overlay.onEditStarted = [this] (const juce::String& id) { calls.add ("started " + id); };
        overlay.onEditFinished = [this] { calls.add ("finished"); };
        overlay.onBoundsChanged = [this] (const juce::String& id, Rect bounds) { calls.add ("bounds " + id + " " + bounds.toString()); };
        overlay.onBoundsBatchChanged = [this] (const std::vector<LayoutBoundsChange>& changes)
        {
            juce::String text ("batch");
            for (const auto& [id, bounds] : changes)
                text << " " << id << " " << bounds.toString();
            calls.add (text);
        };
        overlay.setStore (&store);
        overlay.setActive (true);
    }

    void TearDown() override
    {
        window.removeFromDesktop();
    }

    juce::Component& add (const juce::String& id, Rect bounds)
    {
        targets.push_back (std::make_unique<juce::Component>());
        auto& component = *targets.back();
        component.setBounds (bounds);
        page.addAndMakeVisible (component);
        store.registerTarget (id, id, &component, {});
        return component;
    }

    juce::MouseEvent event (Point at, Point downAt, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at.toFloat(), mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &overlay, &overlay, now, downAt.toFloat(), now, 1, at != downAt);
    }

    /** A press, drags through the points and a release, with the modifiers held. */
    void drag (Point from, std::initializer_list<Point> through, juce::ModifierKeys mods = {})
    {
        const auto held = mods.withFlags (juce::ModifierKeys::leftButtonModifier);
        overlay.mouseDown (event (from, from, held));

        for (const auto& point : through)
            overlay.mouseDrag (event (point, from, held));

        overlay.mouseUp (event (through.size() > 0 ? *(through.end() - 1) : from, from, mods));
    }

    juce::StringArray take()
    {
        auto result = calls;
        calls.clear();
        return result;
    }

    juce::Component window;
    GreySurface page;
    A6LayoutEditOverlay overlay;
    A6LayoutOverrideStore store;
    std::vector<std::unique_ptr<juce::Component>> targets;
    juce::StringArray calls;
};
} // namespace

TEST_F (WindowLayoutOverlay, HitsPassThroughAndPopupAreas)
{
    add ("a", { 100, 100, 50, 30 });
    add ("popup.item", { 400, 100, 50, 30 });

    // Two pixels around a target still hit it; three do not.
    const struct { Point p; bool hit; } points[] = { { { 98, 98 }, true },   { { 97, 110 }, false }, { { 151, 129 }, true },
                                                     { { 152, 110 }, false }, { { 125, 131 }, true }, { { 125, 132 }, false },
                                                     { { 300, 300 }, false } };

    for (const auto& p : points)
        EXPECT_EQ (overlay.hitTest (p.p.x, p.p.y), p.hit) << p.p.toString();

    // A pass-through rectangle lets clicks reach the editor below.
    overlay.setPassThroughAreas ({ { 90, 90, 30, 30 } });
    EXPECT_FALSE (overlay.hitTest (100, 100));
    EXPECT_TRUE (overlay.hitTest (130, 110));
    overlay.setPassThroughAreas ({});

    // With a popup open only its own targets can be edited; the selection is pruned once.
    overlay.selectTarget ("a");
    take();
    overlay.setPopupAreas ({ { 398, 98, 54, 34 }, { 0, 0, 0, 10 } });
    EXPECT_EQ (overlay.getPopupAreas().size(), 1u);
    EXPECT_EQ (take(), juce::StringArray ({ "selection " }));
    EXPECT_FALSE (overlay.hitTest (110, 110));
    EXPECT_TRUE (overlay.hitTest (410, 110));
    overlay.selectTarget ("a");
    EXPECT_TRUE (overlay.getSelectedId().isEmpty());
    overlay.setPopupAreas ({});

    // Inactive, nothing is hit.
    overlay.setActive (false);
    EXPECT_FALSE (overlay.hitTest (110, 110));
    EXPECT_FALSE (overlay.isVisible());
}

TEST_F (WindowLayoutOverlay, ClicksSelectAndDragsMoveOneStepEach)
{
    add ("a", { 100, 100, 50, 30 });
    add ("b", { 300, 400, 50, 30 });

    // A click without movement selects and edits nothing.
    drag ({ 110, 110 }, {});
    EXPECT_EQ (take(), juce::StringArray ({ "selection a" }));

    // A changing drag: exactly one start and one finish around its bounds.
    drag ({ 110, 110 }, { { 111, 110 }, { 130, 120 } });
    EXPECT_EQ (take(), juce::StringArray ({ "started a", "bounds a 101 100 50 30", "bounds a 120 110 50 30", "finished" }));

    // Ctrl-click adds and removes; the drag that follows moves nothing.
    drag ({ 310, 410 }, { { 330, 420 } }, juce::ModifierKeys::commandModifier);
    EXPECT_EQ (overlay.getSelectedIds(), (std::vector<juce::String> { "a", "b" }));
    EXPECT_EQ (overlay.getSelectedId(), "b");
    EXPECT_EQ (take(), juce::StringArray ({ "selection b" }));
}

TEST_F (WindowLayoutOverlay, SelectionsAndLockedGroupsMoveAsOneBatch)
{
    add ("a", { 100, 100, 50, 30 });
    add ("b", { 300, 100, 50, 30 });
    add ("c", { 500, 100, 50, 30 });
    overlay.selectTargets ({ "a", "b", "c" });
    take();

    // Pressing a selected target keeps all three and makes it primary.
    drag ({ 310, 110 }, { { 315, 130 } });
    EXPECT_EQ (overlay.getSelectedIds().size(), 3u);
    EXPECT_EQ (overlay.getSelectedId(), "b");
    EXPECT_EQ (take(), juce::StringArray ({ "selection b", "started b",
                                            "batch a 105 120 50 30 b 305 120 50 30 c 505 120 50 30", "finished" }));

    // A locked group moves whole, and its members are no snapping targets.
    ASSERT_TRUE (store.createManualGroup ({ "a", "c" }, {}));
    ASSERT_TRUE (store.setGroupLocked ("a", true));
    overlay.selectTarget ("a");
    take();
    drag ({ 110, 110 }, { { 112, 110 } });
    EXPECT_EQ (take(), juce::StringArray ({ "started a", "batch a 102 100 50 30 c 502 100 50 30", "finished" }));

    // Arrow keys: the group, then a single target by 8 with Shift.
    EXPECT_TRUE (overlay.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (take(), juce::StringArray ({ "batch a 101 100 50 30 c 501 100 50 30" }));
    overlay.selectTarget ("b");
    take();
    EXPECT_TRUE (overlay.keyPressed (juce::KeyPress (juce::KeyPress::upKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (take(), juce::StringArray ({ "bounds b 300 92 50 30" }));
}

TEST_F (WindowLayoutOverlay, CentresSnapWithinSevenPixelsAndReach)
{
    add ("near", { 100, 100, 40, 40 });    // centre x 120
    add ("tie", { 200, 100, 40, 40 });     // centre y 120, as "near"
    add ("far", { 400, 500, 40, 40 });     // centre x 420, more than 180 below
    add ("moving", { 300, 300, 20, 20 });

    // The press 3 pixels inside its top left corner, away from the handle. Dragged to centre x 127 (7 off "near"): snaps, with a vertical guide.
    overlay.mouseDown (event ({ 303, 303 }, { 303, 303 }));
    overlay.mouseDrag (event ({ 120, 203 }, { 303, 303 }));
    ASSERT_FALSE (overlay.getGuides().empty());
    EXPECT_EQ (overlay.getGuides().front().position, 120);
    EXPECT_TRUE (overlay.getGuides().front().vertical);
    EXPECT_TRUE (calls.contains ("bounds moving 110 200 20 20"));

    // Eight off: no snap.
    calls.clear();
    overlay.mouseDrag (event ({ 121, 203 }, { 303, 303 }));
    EXPECT_TRUE (calls.contains ("bounds moving 118 200 20 20"));

    // Centre y 115 lies 5 from both "near" and "tie": the earlier registered one guides.
    calls.clear();
    overlay.mouseDrag (event ({ 163, 108 }, { 303, 303 }));
    ASSERT_EQ (overlay.getGuides().size(), 1u);
    EXPECT_FALSE (overlay.getGuides()[0].vertical);
    EXPECT_EQ (overlay.getGuides()[0].start, 100 - 18) << "from the earlier target's left edge";
    EXPECT_TRUE (calls.contains ("bounds moving 160 110 20 20"));

    // "far" lies 200 below: out of reach for the x alignment.
    calls.clear();
    overlay.mouseDrag (event ({ 417, 173 }, { 303, 303 }));
    EXPECT_TRUE (calls.contains ("bounds moving 414 170 20 20"));
    overlay.mouseUp (event ({ 417, 173 }, { 303, 303 }));
    EXPECT_TRUE (overlay.getGuides().empty());
}

TEST_F (WindowLayoutOverlay, ResizingKeepsEightPixelsShiftSquaresAndBottomEdgesStay)
{
    add ("box", { 100, 100, 50, 30 });
    auto& value = add ("value", { 300, 100, 50, 30 });
    value.getProperties().set (PropertyKeys::layoutEditorResizeFromBottom, true);
    EXPECT_EQ (A6LayoutEditOverlay::resizeHandleBounds ({ 300, 100, 50, 30 }, true), Rect (338, 100, 12, 12));

    // The handle at the bottom right: never below 8 by 8.
    drag ({ 145, 125 }, { { 0, 0 } });
    EXPECT_TRUE (take().contains ("bounds box 100 100 8 8"));
    drag ({ 145, 125 }, { { 165, 128 } }, juce::ModifierKeys::shiftModifier);
    EXPECT_TRUE (take().contains ("bounds box 100 100 70 70"));

    // A target that resizes from its bottom shows its handle at the top; dragging it up
    // grows the target and keeps the bottom edge.
    drag ({ 345, 105 }, { { 345, 95 } });
    EXPECT_TRUE (take().contains ("bounds value 300 90 50 40"));

    // Ctrl+arrows resize: Left at width 9 with Shift gives 8, Right has no limit.
    targets[0]->setBounds (100, 100, 9, 30);
    overlay.selectTarget ("box");
    take();
    const juce::ModifierKeys ctrl (juce::ModifierKeys::commandModifier);
    EXPECT_TRUE (overlay.keyPressed (juce::KeyPress (juce::KeyPress::leftKey, ctrl.withFlags (juce::ModifierKeys::shiftModifier), 0)));
    EXPECT_TRUE (overlay.keyPressed (juce::KeyPress (juce::KeyPress::rightKey, ctrl, 0)));
    EXPECT_EQ (take(), juce::StringArray ({ "bounds box 100 100 8 30", "bounds box 100 100 10 30" }));

    // Nothing selected: the arrows travel on.
    overlay.selectTarget ({});
    EXPECT_FALSE (overlay.keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
}

TEST_F (WindowLayoutOverlay, TheNameLabelSitsAboveUnlessThereIsNoRoom)
{
    EXPECT_EQ (A6LayoutEditOverlay::nameLabelBounds ({ 10, 21, 200, 40 }, "Name").getY(), 23);
    EXPECT_EQ (A6LayoutEditOverlay::nameLabelBounds ({ 10, 22, 200, 40 }, "Name").getY(), 2);
    EXPECT_EQ (A6LayoutEditOverlay::nameLabelBounds ({ 10, 22, 200, 40 }, juce::String::repeatedString ("N", 40)).getWidth(), 220);

    auto& target = add ("named", { 10, 21, 200, 60 });
    overlay.selectTarget ("named");

    const auto darkAt = [this] (Point p)
    {
        const auto image = window.createComponentSnapshot (window.getLocalBounds());
        return image.getPixelAt (p.x, p.y).getBrightness() < 0.2f;
    };

    EXPECT_TRUE (darkAt ({ 90, 30 })) << "drawn inside the target";
    EXPECT_FALSE (darkAt ({ 90, 8 }));
    writeSnapshot (window, "layout-overlay-label-inside.png");

    target.setTopLeftPosition (10, 22);
    overlay.repaint();
    EXPECT_TRUE (darkAt ({ 90, 8 })) << "drawn above the target";
    EXPECT_FALSE (darkAt ({ 90, 31 }));
    writeSnapshot (window, "layout-overlay-label-above.png");
}

//==============================================================================================
// The editor's layout mode on a real window

namespace
{
class WindowLayoutMode : public LayoutEditing
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
        LayoutEditing::SetUp();
        editor->addToDesktop (0);
        editor->setVisible (true);
        pumpFor (50);
    }

    void TearDown() override
    {
        if (editor != nullptr)
            editor->removeFromDesktop();

        LayoutEditing::TearDown();
    }
};
} // namespace

TEST_F (WindowLayoutMode, SaveCapturesMirrorsAndCountsWhatIsOnScreen)
{
    auto& e = *editor;
    enterLayoutMode();

    // Saving registers the surface afresh: the page's own elements get automatic ids.
    auto& moved = add ("test.moved", "Moved", { 20, 20, 60, 30 });
    moved.setName ("Moved");
    auto& unmoved = add ("test.unmoved", "Unmoved", { 20, 80, 60, 30 });
    unmoved.setName ("Unmoved");
    e.registerLayoutTargets();
    const auto movedId = e.layoutOverrideStore.findLayoutTargetHolding (&moved)->id;
    const auto unmovedId = e.layoutOverrideStore.findLayoutTargetHolding (&unmoved)->id;
    e.layoutOverrideStore.setTargetBounds (movedId, { 24, 20, 60, 30 }, false);
    moved.setBounds (30, 20, 60, 30);   // where the user left it

    // A control of the bottom pane (MONITOR is shown there) with a stored position.
    auto& sidebarItem = e.clearLogButton;
    const auto bottomPane = splitSidebarPanes (e.currentSurfaceLayout().sidebarInner, e.currentSurfaceLayout().scale).bottom;
    ASSERT_TRUE (bottomPane.contains (sidebarItem.getBounds().getCentre()));
    e.layoutOverrideStore.setTargetBounds ("sidebar.bottom.monitor.clear", sidebarItem.getBounds().translated (0, -4), false);

    // A popup moved earlier and closed now.
    e.layoutOverrideStore.setTargetBounds ("popup.test.closed", { 5, 6, 70, 80 }, false);
    auto popups = 0;
    for (const auto& id : e.layoutOverrideStore.boundsOverrideIds())
        popups += id.startsWith ("popup.") ? 1 : 0;

    ASSERT_TRUE (e.saveLayout ("Layout saved."));
    const auto file = e.currentLayoutFile;
    const auto document = juce::JSON::parse (file.loadFileAsString());

    EXPECT_EQ (findSavedLayoutBounds (document, movedId), Rect (30, 20, 60, 30)) << "the on-screen position was captured";
    EXPECT_FALSE (findSavedLayoutBounds (document, unmovedId).has_value());

    const auto shift = bottomPane.getY() - splitSidebarPanes (e.currentSurfaceLayout().sidebarInner, e.currentSurfaceLayout().scale).top.getY();
    EXPECT_EQ (findSavedLayoutBounds (document, "sidebar.top.monitor.clear"), sidebarItem.getBounds().translated (0, -shift));

    const auto verified = 2 + 1 + popups;   // two captured, one twin, the popups
    EXPECT_EQ (alertTitle (e), "Layout Saved");
    // The surface's own controls moved by the migrations are verified along with the test's.
    const auto counted = alertMessage (e).fromFirstOccurrenceOf ("Verified ", false, false).getIntValue();
    EXPECT_GE (counted, verified) << alertMessage (e);
    EXPECT_TRUE (alertMessage (e).startsWith ("Layout saved. Verified " + juce::String (counted) + " visible layout items in "
                                              + file.getFullPathName() + ". Backup: "))
        << alertMessage (e);
    EXPECT_TRUE (alertMessage (e).endsWith (". Mirrored 1 sidebar items to the other sidebar pane. Included " + juce::String (popups)
                                            + " edited popup items."))
        << alertMessage (e);
    answerAlert (e, 0);

    // Nothing visible with a position of its own: nothing is written.
    e.layoutOverrideStore.clearOverrides();
    const auto before = file.loadFileAsString();
    EXPECT_FALSE (e.saveLayout ("Layout saved."));
    EXPECT_EQ (alertMessage (e), "No visible layout items were captured, so the layout was not written.");
    EXPECT_EQ (file.loadFileAsString(), before);
}

TEST_F (WindowLayoutMode, TheSelectionReachesThePanesAndRendersOverTheEditor)
{
    auto& e = *editor;
    LayoutTargetInfo info;
    info.role = "Slider/Knob";
    info.allowsVisualSize = true;
    info.visualSizeLabel = "DIAM";
    add ("test.knob", "Test Knob", { 120, 60, 64, 64 }, info);
    add ("test.label", "Test Label", { 110, 130, 90, 20 });
    enterLayoutMode();

    e.layoutEditOverlay.selectTarget ("test.knob");
    EXPECT_EQ (e.layoutEditPanel.titleLabel.getText(), "Test Knob");
    EXPECT_EQ (e.layoutEditPanel.visualCaption.getText(), "DIAM");

    // The pane's boxes are applied through the editor with undo.
    e.layoutEditPanel.setEditMode (1);
    e.layoutEditPanel.positionBoxes[0].setText ("140", false);
    e.layoutEditPanel.applyEdits();
    EXPECT_EQ (e.layoutOverrideStore.boundsOverrideFor ("test.knob"), Rect (140, 60, 64, 64));
    EXPECT_EQ (targets[0]->getBounds(), Rect (140, 60, 64, 64));

    // The properties pane in the bottom pane shows the selection as well.
    // Showing another pane registers the surface afresh: the test's own ids come back.
    e.setSidebarPages (8, 10);
    registerAdded();
    e.layoutEditOverlay.selectTarget ("test.knob");
    EXPECT_EQ (e.parameterPropertiesPanel.headline.getText(), "Test Knob");
    EXPECT_EQ (e.parameterPropertiesPanel.visualSizeCaption.getText(), "DIAM");
    writeSnapshot (e, "layout-mode-edit-and-properties.png");

    e.setSidebarPages (8, 9);
    registerAdded();
    e.layoutEditOverlay.selectTarget ("test.knob");
    EXPECT_TRUE (e.layoutAttributesPanel.text.getText().contains ("ID: test.knob"));
    e.layoutEditPanel.setEditMode (0);
    writeSnapshot (e, "layout-mode-select-and-attributes.png");
}

//==============================================================================================
// Layout mode in the program's window at any size: the surface is drawn scaled there, and the
// mouse speaks in the window's pixels.

namespace
{
/** A smaller window than the surface's design size, and the design size itself. */
const Point windowSizes[] { { 900, 720 }, { 1280, 1024 } };

class WindowScaledLayoutMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        internWindowManagerAtoms();
    }

    void TearDown() override { closeWindow(); }

    /** A new program at the size, with a library of its own. */
    void openWindow (Point size)
    {
        closeWindow();
        appData = std::make_unique<TemporaryAppData>();
        host = std::make_unique<OrvaneScaledHost> (true, nullptr, false, nullptr);
        host->setSize (size.x, size.y);
        host->addToDesktop (0);
        host->setVisible (true);
        pumpFor (50);
    }

    void closeWindow()
    {
        if (host != nullptr)
            host->removeFromDesktop();

        host.reset();
        appData.reset();
    }

    MainComponent& surface() { return host->getMainComponent(); }

    /** Where the centre of a component of the surface lies in the window, in whole pixels. */
    Point windowPointOf (const juce::Component& component)
    {
        return host->getLocalPoint (&component, component.getLocalBounds().toFloat().getCentre()).roundToInt();
    }

    /** The mouse as the window system reports it: the window's peer finds what lies under it. */
    void mouse (Point at, juce::ModifierKeys buttons)
    {
        auto* peer = host->getPeer();
        ASSERT_NE (peer, nullptr);
        clock += 20;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), buttons,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, clock);
    }

    /** A second after the last gesture, so that no two presses make a double click. */
    void pressAt (Point at)
    {
        clock += 1000;
        mouse (at, {});
        mouse (at, juce::ModifierKeys::leftButtonModifier);
    }

    void dragTo (Point at) { mouse (at, juce::ModifierKeys::leftButtonModifier); }

    void releaseAt (Point at)
    {
        mouse (at, {});
        pumpFor (10);
    }

    void click (const juce::Component& component)
    {
        ASSERT_TRUE (component.isShowing());
        const auto at = windowPointOf (component);
        pressAt (at);
        releaseAt (at);
    }

    bool press (const juce::KeyPress& key)
    {
        auto* peer = host->getPeer();
        const auto used = peer != nullptr && peer->handleKeyPress (key);
        pumpFor (10);
        return used;
    }

    /** PROGRAM SETTINGS, DIAGNOSTIC MODE on, then LAYOUT, with the settings left open or
        closed first. */
    void enterLayoutMode (bool leaveSettingsOpen)
    {
        auto& e = surface();
        click (e.topMenuButtons[1]);
        click (e.diagnosticModeToggle);

        if (! leaveSettingsOpen)
            click (e.topMenuButtons[1]);

        click (e.layoutModeButton);
        ASSERT_TRUE (e.isLayoutEditPaneShown());
        ASSERT_TRUE (e.layoutEditOverlay.isShowing());
    }

    /** The registered target of an id, when its component is on screen. */
    const LayoutTarget* onScreen (const juce::String& id)
    {
        const auto* found = surface().layoutOverrideStore.findLayoutTarget (id);
        return found != nullptr && found->component != nullptr && found->component->isShowing() ? found : nullptr;
    }

    /** True when the selection's outline colour lies within a pixel of a point of the
        surface, in the window as drawn. */
    bool outlineNear (juce::Point<float> onSurface)
    {
        const auto centre = host->getLocalPoint (&surface(), onSurface).roundToInt();
        const auto drawn = host->createComponentSnapshot ({ centre.x - 1, centre.y - 1, 3, 3 });

        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
            {
                const auto c = drawn.getPixelAt (x, y);

                if (c.getRed() > 140 && c.getGreen() > 150 && c.getBlue() < 90)
                    return true;
            }

        return false;
    }

    /** Each control clicked at its centre is picked and outlined where it lies. A drag of the
        window's pixels moves it by that distance in the surface's units (or to the centre line
        its guide shows, when it snaps to a neighbour), and an arrow key by one more. */
    void pickAndMove (std::initializer_list<const char*> ids)
    {
        auto& e = surface();
        const auto& overlay = e.layoutEditOverlay;
        const auto scale = static_cast<float> (host->getWidth()) / 1280.0f;
        const Point drag (10, 7);
        const auto moved = (drag.toFloat() / scale).roundToInt();

        for (const auto* id : ids)
        {
            SCOPED_TRACE (id);
            const auto* picked = onScreen (id);
            ASSERT_NE (picked, nullptr);
            auto& component = *picked->component;
            const auto start = component.getBounds();
            const auto at = windowPointOf (component);

            pressAt (at);
            releaseAt (at);
            ASSERT_EQ (overlay.getSelectedId(), juce::String (id));
            EXPECT_EQ (e.layoutEditPanel.titleLabel.getText(), picked->displayName);

            const auto onSurface = e.getLocalArea (component.getParentComponent(), start).toFloat();
            EXPECT_TRUE (outlineNear ({ onSurface.getX() + 1.0f, onSurface.getCentreY() })) << "left edge";
            EXPECT_TRUE (outlineNear ({ onSurface.getRight() - 1.0f, onSurface.getCentreY() })) << "right edge";

            pressAt (at);
            dragTo (at + Point (1, 0));
            dragTo (at + drag);
            auto expected = start + moved;
            const auto dragged = e.getLocalArea (component.getParentComponent(), component.getBounds());

            for (const auto& guide : overlay.getGuides())
            {
                const auto centre = guide.vertical ? dragged.getX() + dragged.getWidth() / 2 : dragged.getY() + dragged.getHeight() / 2;
                EXPECT_EQ (centre, guide.position) << "the centre lies on its guide";
                const auto shift = guide.vertical ? component.getX() - expected.getX() : component.getY() - expected.getY();
                EXPECT_LE (std::abs (shift), 7);
                expected += guide.vertical ? Point (shift, 0) : Point (0, shift);
            }

            releaseAt (at + drag);
            EXPECT_EQ (component.getBounds(), expected);
            EXPECT_EQ (e.layoutOverrideStore.boundsOverrideFor (id), expected);

            EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::rightKey)));
            EXPECT_EQ (component.getBounds(), expected + Point (1, 0));
        }
    }

    std::unique_ptr<TemporaryAppData> appData;
    std::unique_ptr<OrvaneScaledHost> host;
    juce::int64 clock = juce::Time::currentTimeMillis();
};
} // namespace

TEST_F (WindowScaledLayoutMode, ClicksPickTheControlUnderThemAndDragsMoveIt)
{
    // A header of the page, a top-bar button, a bottom-bar button, a button of the sidebar
    // pane below LAYOUT EDIT and a knob of the page.
    const std::initializer_list<const char*> controls { "editor.effects.voice.header", "top.menu.3", "bottom.programUp",
                                                        "sidebar.bottom.monitor.clear", "editor.effects.voice.level.knob" };

    for (const auto size : windowSizes)
    {
        SCOPED_TRACE (size.toString());
        openWindow (size);
        auto& e = surface();
        click (e.pageTabButtons[5]);
        enterLayoutMode (false);
        pickAndMove (controls);
        writeSnapshot (*host, "layout-mode-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png");

        // SAVE keeps each control where the user moved it.
        click (e.layoutEditPanel.buttons[A6LayoutEditPanel::saveButton]);
        ASSERT_EQ (alertTitle (e), "Layout Saved") << alertMessage (e);
        answerAlert (e, 0);
        const auto document = juce::JSON::parse (e.currentLayoutFile.loadFileAsString());

        for (const auto* id : controls)
        {
            const auto* saved = onScreen (id);
            ASSERT_NE (saved, nullptr) << id;
            EXPECT_EQ (findSavedLayoutBounds (document, id), saved->component->getBounds()) << id;
        }
    }
}

TEST_F (WindowScaledLayoutMode, InAnOpenPopupClicksPickItsControlsAndDragsMoveThem)
{
    for (const auto size : windowSizes)
    {
        SCOPED_TRACE (size.toString());
        openWindow (size);
        enterLayoutMode (true);
        ASSERT_FALSE (surface().layoutEditOverlay.getPopupAreas().empty());
        pickAndMove ({ "popup.topBar.program.unsavedWarnings", "popup.topBar.program.font", "popup.topBar.program.hoverInfo" });
    }
}

//==============================================================================================
// A layout edit taken back: what UNDO, RESET, RESET ALL, REVERT or LOAD says it took back is
// gone from the screen, and the screen shows what SAVE writes.

namespace
{
/** Where an editor started on a layout file that names nothing puts each id, on the FILTERS
    page. */
std::map<juce::String, Rect> boundsWithoutOverrides (const juce::StringArray& ids)
{
    const TemporaryAppData appData;
    const auto file = defaultLibraryRoot().getChildFile ("Layouts").getChildFile ("Default.layout.json");
    EXPECT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    EXPECT_TRUE (file.replaceWithText (R"({"format": "A6LayoutOverrides", "version": 8, "targets": [], "styles": []})"));

    MainComponent fresh (true, nullptr, false, nullptr);
    fresh.setVisible (true);
    clickOn (fresh, fresh.pageTabButtons[3]);
    std::map<juce::String, Rect> bounds;

    for (const auto& id : ids)
    {
        const auto* target = fresh.layoutOverrideStore.findLayoutTarget (id);
        EXPECT_NE (target, nullptr) << id;
        EXPECT_FALSE (fresh.layoutOverrideStore.hasBoundsOverride (id)) << id;

        if (target != nullptr && target->component != nullptr)
            bounds[id] = target->component->getBounds();
    }

    return bounds;
}
} // namespace

TEST_F (WindowScaledLayoutMode, AnEditTakenBackLeavesTheControlWhereAFreshEditorPutsItAndSaveWritesNoEntry)
{
    // The PRE FILTER knob of OSC 1, placed by its row, and a header the page places itself.
    const juce::StringArray ids { "param.prefilter.osc1.knob", "editor.filters.filter1.header" };
    const auto fresh = boundsWithoutOverrides (ids);
    ASSERT_EQ (fresh.size(), 2u);

    openWindow ({ 1280, 1024 });
    auto& e = surface();
    auto dialogs = std::make_unique<FakeFileChooserLauncher>();
    auto& dialog = *dialogs;
    e.fileChooserLauncher = std::move (dialogs);
    click (e.pageTabButtons[3]);
    enterLayoutMode (false);

    // The built-in layout the program started with names neither.
    const auto layoutFile = e.currentLayoutFile;

    for (const auto& id : ids)
        ASSERT_FALSE (layoutFile.loadFileAsString().contains ("\"" + id + "\"")) << id;

    auto& panel = e.layoutEditPanel;
    const auto clickButton = [&] (A6LayoutEditPanel::ButtonId button) { click (panel.buttons[static_cast<size_t> (button)]); };

    struct Row
    {
        const char* name;
        bool byCorner;   // the resize handle, else the middle
        Point drag;
        std::function<void (const juce::String& listed)> takeBack;
        bool leavesOverrides = true;   // of other controls, so that SAVE writes a file
    };

    const Row rows[] {
        { "corner drag, UNDO", true, { 30, 30 }, [&] (const juce::String&) { clickButton (A6LayoutEditPanel::undoButton); } },
        { "drag, RESET", false, { 12, 30 }, [&] (const juce::String&) { clickButton (A6LayoutEditPanel::resetButton); } },
        { "drag, RESET ALL", false, { 12, 30 }, [&] (const juce::String&) { clickButton (A6LayoutEditPanel::resetAllButton); },
          false },
        { "drag, REVERT to a file without it", false, { 12, 30 },
          [&] (const juce::String&) { clickButton (A6LayoutEditPanel::revertButton); } },
        { "drag, LOAD of a file without it", false, { 12, 30 },
          [&] (const juce::String&)
          {
              clickButton (A6LayoutEditPanel::loadButton);
              ASSERT_TRUE (dialog.answer (layoutFile));
              ASSERT_EQ (alertTitle (e), "Layout Loaded") << alertMessage (e);
              clickAlertButton (e, 0);
          } },
        { "drag off the window, picked in the item list, RESET", false, { -1500, 0 },
          [&] (const juce::String& listed)
          {
              clickButton (A6LayoutEditPanel::deselectButton);
              chooseItem (panel.itemList, listed);
              clickButton (A6LayoutEditPanel::resetButton);
          } },
    };

    for (const auto& id : ids)
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE (id + ", " + row.name);
            const auto* target = onScreen (id);
            ASSERT_NE (target, nullptr);
            const juce::Component::SafePointer<juce::Component> component (target->component.getComponent());
            const auto listed = listedText (*target);
            ASSERT_EQ (component->getBounds().toString(), fresh.at (id).toString()) << "before the edit";

            const auto inWindow = host->getLocalArea (component->getParentComponent(), component->getBounds());
            const auto at = row.byCorner ? inWindow.getBottomRight() - Point (3, 3) : inWindow.getCentre();
            pressAt (at);
            dragTo (at + Point (1, 1));
            dragTo (at + row.drag);
            releaseAt (at + row.drag);
            ASSERT_TRUE (e.layoutOverrideStore.hasBoundsOverride (id));
            ASSERT_NE (component->getBounds().toString(), fresh.at (id).toString()) << "the drag moved it";

            row.takeBack (listed);
            ASSERT_NE (component, nullptr);
            EXPECT_FALSE (e.layoutOverrideStore.hasBoundsOverride (id));
            EXPECT_EQ (component->getBounds().toString(), fresh.at (id).toString());

            // SAVE writes what the screen shows. After RESET ALL nothing on screen has a
            // position of its own, and it writes nothing.
            clickButton (A6LayoutEditPanel::saveButton);

            if (row.leavesOverrides)
                EXPECT_EQ (alertTitle (e), "Layout Saved") << alertMessage (e);
            else
                EXPECT_EQ (alertMessage (e), "No visible layout items were captured, so the layout was not written.");

            clickAlertButton (e, 0);
            EXPECT_FALSE (e.currentLayoutFile.loadFileAsString().contains ("\"" + id + "\""));
        }
    }
}
