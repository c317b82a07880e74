// The MODS overlay on the surface (opening, following the envelope tabs, the route store and
// its edits on the wire), the SEQUENCER, TRACKING and CROUTES overlays and the credits.
#include <gtest/gtest.h>

#include "device/ValueMapping.h"
#include "editor/MainComponent.h"
#include "overlays/ColourSchemes.h"
#include "parameters/ParameterHelpTexts.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
class OverlayPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor->setSize (1280, 1024);
        editor->outputSendChannel.store (1);
        pumpFor (30);
        host.take();
    }

    juce::String sent()
    {
        pumpFor (20);
        return nrpnsIn (host.take()).joinIntoString (" ");
    }

    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
};
} // namespace

//==============================================================================================
TEST_F (OverlayPanels, TheModsOverlayOpensTogglesAndSitsAtTheViewportsFoot)
{
    auto& e = *editor;
    e.openModOverlay ("LFO 2 MOD", 1);

    EXPECT_TRUE (e.modOverlay.isVisible());
    EXPECT_EQ (e.modOverlay.currentDestination(), "LFO 2 MOD");
    EXPECT_EQ (e.modOverlay.titleLabel.getText(), "LFO MODS");
    const auto viewport = e.pageViewport.getBounds();
    EXPECT_EQ (e.modOverlay.getBounds(), juce::Rectangle<int> (viewport.getX(), viewport.getBottom() - 268, viewport.getWidth(), 268));
    EXPECT_EQ (e.helpKey, modDestinationHelpKey ("LFO 2 MOD"));

    // Another route of the same section stays open on that route; the same one closes.
    e.toggleModOverlay ("LFO 3 MOD", 1);
    EXPECT_EQ (e.modOverlay.currentDestination(), "LFO 3 MOD");
    e.toggleModOverlay ("LFO 3 MOD", 1);
    EXPECT_FALSE (e.modOverlay.isVisible());

    e.toggleModOverlay ("OSC1 MOD2", 0);
    EXPECT_EQ (e.modOverlay.getHeight(), 306) << "nine buttons";

    // CLOSE hides it; a page of another group does too.
    e.modOverlay.closeButton.onClick();
    EXPECT_FALSE (e.modOverlay.isVisible());
    e.selectPage (2);
    e.openModOverlay ("OSC1 MOD2", 0);
    e.selectPage (2);
    EXPECT_TRUE (e.modOverlay.isVisible()) << "the same page keeps it";
    e.selectPage (5);
    EXPECT_FALSE (e.modOverlay.isVisible());
}

TEST_F (OverlayPanels, AControlsModButtonOpensAndClosesTheModsOverlay)
{
    auto& e = *editor;
    e.setVisible (true);
    auto& control = *e.findParameterControl ("prefilter.osc1");

    const auto onTop = [&e] (juce::Component& c)
    {
        auto* hit = e.getComponentAt (e.getLocalPoint (&c, c.getLocalBounds().getCentre()));
        return hit == &c || c.isParentOf (hit);
    };

    // The user turns to the page that shows the control.
    for (auto& tab : e.pageTabButtons)
    {
        if (onTop (control.modButton))
            break;

        clickOn (e, tab);
    }

    ASSERT_TRUE (onTop (control.modButton));

    // A real click on a part of a control: JUCE hands the press and the release to the part on
    // top there, then to its mouse listeners, and the control listens to each of its parts.
    const auto clickPart = [&e] (ParameterControl& owner, juce::Component& part)
    {
        const auto point = e.getLocalPoint (&part, part.getLocalBounds().getCentre());
        auto* target = e.getComponentAt (point);
        ASSERT_TRUE (target == &part || part.isParentOf (target));
        const auto down = mouseEventAt (*target, e, point, 1);
        target->mouseDown (down);
        static_cast<juce::MouseListener&> (owner).mouseDown (down);
        const auto up = mouseEventAt (*target, e, point, 1, juce::ModifierKeys());
        target->mouseUp (up);
        static_cast<juce::MouseListener&> (owner).mouseUp (up);
    };

    // Each press shows the control's details; the second one closes what the first opened.
    clickPart (control, control.modButton);
    EXPECT_TRUE (e.modOverlay.isVisible());
    EXPECT_EQ (e.modOverlay.currentDestination(), "OSC 1 LEVEL MOD");
    EXPECT_EQ (e.selectedParameterId, "prefilter.osc1");
    EXPECT_TRUE (writeSnapshot (e, "mods-overlay-from-mod-button.png").existsAsFile());

    ASSERT_TRUE (onTop (control.modButton)) << "the overlay covers the button that closes it";
    clickPart (control, control.modButton);
    EXPECT_FALSE (e.modOverlay.isVisible());
    EXPECT_EQ (e.selectedParameterId, "prefilter.osc1");

    // A press on any other part of a control still closes it.
    clickPart (control, control.modButton);
    ASSERT_TRUE (e.modOverlay.isVisible());
    auto& other = *e.findParameterControl ("prefilter.osc2");
    ASSERT_TRUE (onTop (other.nameLabel));
    clickPart (other, other.nameLabel);
    EXPECT_FALSE (e.modOverlay.isVisible());
    EXPECT_EQ (e.selectedParameterId, "prefilter.osc2");
    EXPECT_EQ (sent(), "");
}

TEST_F (OverlayPanels, AnEnvelopeSectionFollowsTheEnvelopeTab)
{
    auto& e = *editor;
    e.selectPage (4);

    e.openModOverlay ("ENV 1 MOD 3", 5);
    e.envelopeTabButtons[2].triggerClick();
    pumpFor (30);
    EXPECT_EQ (e.modOverlay.currentDestination(), "ENV 3 MOD 3");
    EXPECT_EQ (e.modOverlay.currentSection(), 7);

    // Not on an envelope section, or hidden: nothing follows.
    e.openModOverlay ("LFO 1 MOD", 1);
    e.followEnvelopeTabInModOverlay (0);
    EXPECT_EQ (e.modOverlay.currentDestination(), "LFO 1 MOD");
    e.hideModOverlay();
    e.followEnvelopeTabInModOverlay (1);
    EXPECT_FALSE (e.modOverlay.isVisible());
}

TEST_F (OverlayPanels, TheOverlayIsTheOneStoreOfTheRoutes)
{
    auto& e = *editor;

    // A value from the A6 is read back by the field texts and the MOD SET text.
    e.modOverlay.setRouteValues ("LFO 1 MOD", true, 3, 2, 1, 37.5, -12.25);
    EXPECT_EQ (e.modRouteFieldText ("LFO 1 MOD", modFieldSource), "LFO 2");
    EXPECT_EQ (e.modRouteFieldText ("LFO 1 MOD", modFieldLevel), "37.50");
    EXPECT_EQ (e.modRouteFieldRaw ("LFO 1 MOD", modFieldEnable), 1);
    EXPECT_EQ (e.modulationSetText ({ { "LFO 1 MOD", 1 } }), "LFO 1 MOD BY LFO 2");
    EXPECT_EQ (sent(), "") << "what the A6 reported is not sent back";

    // What the A6 sends lands in the overlay, shown at once when that route is open.
    e.openModOverlay ("LFO 1 MOD", 1);
    e.applyIncomingModRouteNrpn (modRouteTable[static_cast<size_t> (modRouteIndex ("LFO 1 MOD"))].destinationNrpn, 4095);
    EXPECT_EQ (e.modOverlay.typeSelector.getText(), "OFFSET");

    // An edit in the overlay reaches the A6 as its NRPN and is kept.
    host.take();
    e.modOverlay.levelKnob.setValue (-100.0, juce::sendNotificationSync);
    const auto levelNrpn = modRouteTable[static_cast<size_t> (modRouteIndex ("LFO 1 MOD"))].levelNrpn;
    EXPECT_EQ (sent(), juce::String (levelNrpn) + "=" + juce::String (modLevelFromDisplay (-100.0)));
    EXPECT_EQ (e.modRouteFieldText ("LFO 1 MOD", modFieldLevel), "-100.00");

    e.modOverlay.enableSwitch.onClick();
    const auto enableNrpn = modRouteTable[static_cast<size_t> (modRouteIndex ("LFO 1 MOD"))].enableNrpn;
    EXPECT_EQ (sent(), juce::String (enableNrpn) + "=0");
    EXPECT_EQ (e.modulationSetText ({ { "LFO 1 MOD", 0 } }), "NONE");
}

//==============================================================================================
TEST_F (OverlayPanels, ConstructionButtonsOpenTheirOverlaysAndCloseOrDismissHidesThem)
{
    auto& e = *editor;

    struct Case
    {
        juce::Button& button;
        ConstructionOverlayPanel& panel;
        const char* message;
    };

    const Case cases[] {
        { e.sequencerButton, e.sequencerOverlay, "SEQUENCER FUNCTIONS UNDER CONSTRUCTION" },
        { e.trackingButton, e.trackingOverlay, "TRACKING IS UNDER CONSTRUCTION" },
        { e.croutesButton, e.croutesOverlay, "CROUTES WINDOW IS UNDER CONSTRUCTION" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.message);
        e.openModOverlay ("OSC1 MOD1", 0);
        c.button.onClick();
        EXPECT_TRUE (c.panel.isVisible());
        EXPECT_FALSE (e.modOverlay.isVisible()) << "one overlay at a time";
        EXPECT_EQ (c.panel.messageLabel.getText(), c.message);
        EXPECT_EQ (c.panel.getBounds(), juce::Rectangle<int> (334, 414, 922, 448));

        c.panel.closeButton.onClick();
        EXPECT_FALSE (c.panel.isVisible());
    }

    // Only one construction overlay shows; the layer behind the overlays closes them.
    e.sequencerButton.onClick();
    e.trackingButton.onClick();
    EXPECT_FALSE (e.sequencerOverlay.isVisible());
    e.overlayPanelsDismissLayer.onDismiss();
    EXPECT_FALSE (e.trackingOverlay.isVisible());

    // TRACKING outlives a change of page group; SEQUENCER does not.
    e.trackingButton.onClick();
    e.selectPage (3);
    EXPECT_TRUE (e.trackingOverlay.isVisible());
    e.sequencerButton.onClick();
    e.selectPage (0);
    EXPECT_FALSE (e.sequencerOverlay.isVisible());
}

TEST_F (OverlayPanels, TheLogoOpensTheCreditsAndTheirLayerClosesThem)
{
    auto& e = *editor;
    EXPECT_FALSE (e.creditsPanel.isVisible());

    e.mouseDown (mouseEventAt (e.logoImage, e, e.logoImage.getBounds().getCentre(), 1));
    EXPECT_TRUE (e.creditsPanel.isVisible());
    EXPECT_EQ (e.creditsPanel.getBounds(), juce::Rectangle<int> (480, 418, 320, 188));
    EXPECT_EQ (e.creditsPanel.getTitle(), "Orvane v0.11.0");
    EXPECT_EQ (e.creditsDismissLayer.getBounds(), e.getLocalBounds());

    // A press anywhere on the layer closes them.
    e.creditsDismissLayer.mouseDown (mouseEventAt (e.creditsDismissLayer, e, { 5, 1000 }, 1));
    EXPECT_FALSE (e.creditsShown);
    EXPECT_FALSE (e.creditsPanel.isVisible());
    EXPECT_FALSE (e.creditsDismissLayer.isVisible());
}

//==============================================================================================
TEST_F (OverlayPanels, Snapshots)
{
    auto& e = *editor;

    // The MODS overlay with its route on and off.
    e.modOverlay.setRouteValues ("FILTER 1 MOD 2", true, 3, 2, 2, 62.5, -20.0);
    e.openModOverlay ("FILTER 1 MOD 2", 3);
    EXPECT_TRUE (writeSnapshot (e.modOverlay, "mods-overlay-enabled.png").existsAsFile());
    e.modOverlay.enableSwitch.onClick();
    EXPECT_TRUE (writeSnapshot (e.modOverlay, "mods-overlay-disabled.png").existsAsFile());
    e.hideModOverlay();

    // The credits.
    e.creditsShown = true;
    e.resized();
    EXPECT_TRUE (writeSnapshot (e.creditsPanel, "credits.png").existsAsFile());
    e.creditsShown = false;

    // A construction overlay in each layout colour, CLOSE shown held down in the last.
    for (const auto scheme : { layoutClassicBlue, layoutLimitedRed, layoutHeckBlack })
    {
        e.layoutColourList.setSelectedId (scheme, juce::sendNotificationSync);
        e.sequencerButton.onClick();
        EXPECT_EQ (e.sequencerOverlay.getPanelColour(), e.getLayoutBaseColour()) << scheme;
        EXPECT_EQ (e.modOverlay.closeButton.findColour (juce::TextButton::buttonColourId), e.getLayoutBaseColour()) << scheme;
        // Their light bodies keep dark text in every scheme.
        EXPECT_EQ (e.sequencerOverlay.messageLabel.findColour (juce::Label::textColourId), juce::Colour (0xff151515)) << scheme;
        EXPECT_EQ (e.modOverlay.levelCaption.findColour (juce::Label::textColourId), juce::Colour (0xff151515)) << scheme;

        if (scheme == layoutHeckBlack)
            e.sequencerOverlay.closeButton.setToggleState (true, juce::dontSendNotification);

        EXPECT_TRUE (writeSnapshot (e.sequencerOverlay, "construction-" + juce::String (scheme) + ".png").existsAsFile());
    }
}
