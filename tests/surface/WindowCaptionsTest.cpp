// Captions as a user meets them on a real window at the design size: the DIGITAL EFFECTS
// header's user-preset key, the PARAMETER DETAILS name after a POLYPHONY or EFFECT choice, and
// the envelope graph's stage names under a new Program's 2 ms attack. Each shows whole in the
// box it is painted in. These need a display: they run under Xvfb (see tests/CMakeLists.txt) and
// are skipped elsewhere.
#include <gtest/gtest.h>

#include "editor/OrvaneScaledHost.h"
#include "pages/PerformanceWidgets.h"
#include "support/CaptionMeasures.h"
#include "support/ComboChoice.h"
#include "support/EditorWindow.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
constexpr size_t performanceTab = 0, envelopesTab = 4, effectsTab = 5;

class WindowCaptions : public EditorWindowTest
{
protected:
    void SetUp() override
    {
        if (! isDisplayAvailable())
            GTEST_SKIP() << "needs a display";

        openWindow();
    }

    /** The part of the surface around a component as the design size paints it, each pixel
        enlarged four times, for a person to read. */
    void snapshotAround (const juce::Component& component, int margin, const juce::String& name)
    {
        auto& e = surface();
        const auto area = e.getLocalArea (component.getParentComponent(), component.getBounds()).expanded (margin);
        const auto image = e.createComponentSnapshot (area.getIntersection (e.getLocalBounds()), true, 1.0f);
        writeSnapshotPng (image.rescaled (image.getWidth() * 4, image.getHeight() * 4, juce::Graphics::lowResamplingQuality), name);
    }
};
} // namespace

TEST_F (WindowCaptions, EachCaptionShowsWholeWhereTheUserMeetsIt)
{
    auto& e = surface();
    auto& details = e.parameterDetailsDisplay;

    // The editor starts on the EFFECTS page: the key on the DIGITAL EFFECTS header.
    ASSERT_TRUE (e.effectsUserPresetsButton.isShowing());
    EXPECT_EQ (e.effectsUserPresetsButton.getButtonText(), "Effects User Presets");
    EXPECT_EQ (legendShortfall (e.effectsUserPresetsButton), "");
    snapshotAround (e.effectsUserPresetsButton, 24, "captions-effects-user-presets.png");

    // POLYPHONY set to MONO names the value it sends.
    click (e.pageTabButtons[performanceTab]);
    auto& polyphony = e.performanceCombos[static_cast<size_t> (polyphonyCombo)];
    ASSERT_EQ (polyphony.caption.getText(), "POLYPHONY");
    ASSERT_TRUE (polyphony.combo.isShowing());
    chooseItem (polyphony.combo, "MONO");
    pumpFor (50);
    ASSERT_TRUE (details.getText().startsWith ("NAME:\nKEYBOARD POLYPHONY MONO\n")) << details.getText();
    EXPECT_EQ (valueLinesShortfall (details, "KEYBOARD POLYPHONY MONO"), "");
    snapshotAround (details, 4, "captions-details-keyboard-polyphony-mono.png");

    // A new Program's envelopes: a 2 ms attack and a 2 ms second release.
    click (e.pageTabButtons[envelopesTab]);
    auto& graph = e.envelopePanel.graph;
    ASSERT_TRUE (graph.isShowing());
    EXPECT_EQ (stageNamesShortfall (graph), "");
    snapshotAround (graph, 4, "captions-envelope-stage-names.png");

    // An EFFECT picked on the EFFECTS page: a click opens the list, then a pick.
    click (e.pageTabButtons[effectsTab]);
    ASSERT_TRUE (e.effectSelector.isShowing());
    click (e.effectSelector);
    juce::PopupMenu::dismissAllActiveMenus();
    pumpFor (50);
    chooseItem (e.effectSelector, e.effectSelector.getItemText (3));
    pumpFor (50);
    ASSERT_TRUE (details.getText().startsWith ("NAME:\nDIGITAL EFFECTS SELECTION\n")) << details.getText();
    EXPECT_EQ (valueLinesShortfall (details, "DIGITAL EFFECTS SELECTION"), "");
    snapshotAround (details, 4, "captions-details-digital-effects-selection.png");
}
