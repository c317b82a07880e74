// The design points at which the plug-in test, which reaches the plug-in's window only through
// the window system, works the surface's controls: each lies on its control.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "overlays/SidebarPageId.h"
#include "support/SurfaceClicks.h"
#include "support/SurfacePoints.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

// getComponentAt finds only what is visible, so each point is tested after the click that brings
// its page or pane up. The tab buttons come first because the later clicks go through their
// points.
TEST (SurfacePoints, EachPointLiesOnItsControlInAPluginsSurface)
{
    TemporaryAppData appData;
    OrvaneScaledHost host (true, {}, false, [] (const juce::String&, int) {}, [] (const juce::String&, bool) {});
    auto& surface = host.getMainComponent();

    const auto point = [] (surfacePoints::Point p) { return juce::Point<int> (p.x, p.y); };
    // The hit is the deepest component at the point, so a child of the control counts as the
    // control too. With no hit, isParentOf (nullptr) is false and the message says "nothing".
    const auto lies = [&surface, &point] (surfacePoints::Point p, const juce::Component& control) -> ::testing::AssertionResult
    {
        auto* hit = surface.getComponentAt (point (p));

        if (hit == &control || control.isParentOf (hit))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "at " << point (p).toString() << " lies "
                                             << (hit != nullptr ? hit->getName() + " (" + typeid (*hit).name() + ")" : juce::String ("nothing"));
    };

    EXPECT_TRUE (lies (surfacePoints::performanceTab, surface.pageTabButtons[0]));
    EXPECT_TRUE (lies (surfacePoints::effectsTab, surface.pageTabButtons[5]));

    clickAt (surface, point (surfacePoints::performanceTab));
    EXPECT_TRUE (lies (surfacePoints::tempoKnob, surface.performanceRows[tempoRow].knob));

    clickAt (surface, point (surfacePoints::effectsTab));
    // Ties index 0 to its parameter, so that a reordered array fails here and not as a misplaced
    // point.
    EXPECT_EQ (surface.percentPairs[0].nrpn, 3072);
    EXPECT_TRUE (lies (surfacePoints::voiceMixLevelSlider, surface.percentPairs[0].slider));
    EXPECT_TRUE (lies (surfacePoints::voiceOutputSwitch, surface.voiceOutButton));
    EXPECT_TRUE (lies (surfacePoints::distortionTypeSelector, surface.distortionTypeSelector));

    // The lower pane's list, two items below MONITOR to MORPH KNOB, as the plug-in test picks it.
    EXPECT_TRUE (lies (surfacePoints::lowerSidebarPageList, surface.sidebarBottomList));
    EXPECT_EQ (surface.sidebarBottomList.getText(), "MONITOR");
    const auto monitor = surface.sidebarBottomList.getSelectedItemIndex();
    // Items are counted by index but chosen by id; this holds the two together at the distance of
    // two items.
    EXPECT_EQ (surface.sidebarBottomList.getItemId (monitor + 2), static_cast<int> (sidebarMorphKnob));
    // The synchronous notification runs the list's listeners before the call returns, so the pane
    // has changed when the next line looks for the knob.
    surface.sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
    EXPECT_TRUE (lies (surfacePoints::morphKnob, surface.morphKnob));
}
