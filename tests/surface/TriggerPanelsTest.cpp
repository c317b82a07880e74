// The trigger panels driven like a user: the LFOs page's TRIGGER and SAMPLE & HOLD panels, the
// arpeggiator trigger panel of the PERFORMANCE page and the envelopes' TRIGGER and RE-TRIGGER
// overlays, with what each sends and where it sits (rendered to PNG for a person to look at).
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/ComboChoice.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <iterator>

using namespace orvane::test;

namespace
{
using Rect = juce::Rectangle<int>;

// Positions passed to selectPage: the LFO tests open page 1 and the envelope tests page 4. The
// arpeggiator test passes 0 directly.
constexpr int lfosTab = 1, envelopesTab = 4;

// Holds a complete editor whose MIDI output lands in a recorder. A test acts on a control and
// compares the text from sent() with the expected NRPNs. Because taking the messages also empties
// the recorder, each check covers what was sent since the previous one.
class TriggerPanels : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    // Members are built in declaration order and destroyed in reverse. The editor stands last
    // because it is constructed with the recorder's callback, and so it also goes before the
    // recorder and the temporary app data.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);

    void SetUp() override
    {
        // Whatever the editor sends while starting up is given time to arrive and then dropped, so
        // the first check of a test sees just that test's own messages.
        pumpFor (20);
        host.take();
    }

    /** The NRPNs sent since the last look, as "number=value" joined by blanks. */
    juce::String sent() { return nrpnsIn (host.take()).joinIntoString (" "); }

    static void click (juce::Button& button)
    {
        // triggerClick() only posts the click to the message loop. Without the pump after it, the
        // caller would look at the state before the button had acted.
        button.triggerClick();
        pumpFor (5);
    }
};
} // namespace

//==============================================================================================
TEST_F (TriggerPanels, EveryOverlayReportSetsTriggerSelectFirst)
{
    auto& e = *editor;
    // Page and envelope tab are chosen before the recorder is emptied, so messages caused by the
    // navigation cannot mix with those of the first case.
    e.selectPage (envelopesTab);
    e.onEnvelopeTabSelected (1);
    host.take();

    auto& trigger = e.envelopeTriggerOverlay.getTriggerPanel();
    auto& retrigger = e.envelopeRetriggerOverlay.getTriggerPanel();

    // One user action on one of the two panels and the NRPNs it must produce. The lambdas hold
    // references to panels inside the editor, so the editor has to outlive the table.
    struct Case
    {
        const char* report;
        std::function<void()> act;
        const char* nrpns;
    };

    // Both panels write the same numbers, 2840 to 2843, and 2850 tells which trigger is meant: 0
    // for TRIGGER, 4095 for RE-TRIGGER. That is why it has to come first. The level case shows the
    // scaling: -20 on a scale from -100 to 100 lies at 0.4 of the way, and 0.4 × 4095 = 1638.
    const Case cases[] {
        { "TRIGGER source", [&] { chooseItem (trigger.categoryCombo, "LFOS"); }, "2850=0 2841=569" },
        { "RE-TRIGGER level", [&] { retrigger.getLevelKnob().setValue (-20.0, juce::sendNotificationSync); }, "2850=4095 2842=1638" },
        { "RE-TRIGGER polarity", [&] { chooseItem (retrigger.polarityCombo, "ABSOLUTE POSITIVE"); }, "2850=4095 2843=4095" },
        { "TRIGGER mode", [&] { chooseItem (trigger.freerunModeCombo, "SUS-REL"); }, "2850=0 2840=2800" },
        { "RE-TRIGGER mode", [&] { chooseItem (retrigger.freerunModeCombo, "MOD TRIG GATE"); }, "2850=4095 2840=4095" },
    };

    for (const auto& c : cases)
    {
        c.act();
        EXPECT_EQ (sent(), c.nrpns) << c.report;
    }

    // On the wire: the trigger select's four controllers, then the parameter's.
    chooseItem (trigger.polarityCombo, "NEGATIVE");
    const auto messages = host.take();
    // Two NRPNs of four controller messages each. The count is asserted so that a missing or extra
    // message stops the test before the bytes are compared.
    ASSERT_EQ (messages.size(), 8u);
    juce::StringArray bytes;

    for (const auto& m : messages)
        bytes.add (juce::String::toHexString (m.getRawData(), m.getRawDataSize()));

    // Controllers 63 and 62 (hex) carry the upper and lower seven bits of the number, 06 and 26
    // those of the value. Hex 16 and 22 are 22 and 34, so 22 × 128 + 34 = 2850; with hex 1b the
    // second number is 22 × 128 + 27 = 2843.
    EXPECT_EQ (bytes.joinIntoString (" | "), "b0 63 16 | b0 62 22 | b0 06 00 | b0 26 00 | b0 63 16 | b0 62 1b | b0 06 00 | b0 26 00");
}

TEST_F (TriggerPanels, OverlaysShareThePageAreaAndFollowTheEnvelopeTab)
{
    auto& e = *editor;
    e.selectPage (envelopesTab);

    for (auto* overlay : { &e.envelopeTriggerOverlay, &e.envelopeRetriggerOverlay })
    {
        EXPECT_FALSE (overlay->isVisible());
        EXPECT_EQ (overlay->getBounds(), Rect (334, 190, 922, 198));
    }

    // One tab change has to reach both overlays even while they are hidden, so that whichever is
    // opened next already edits the third envelope.
    e.onEnvelopeTabSelected (2);
    EXPECT_EQ (e.envelopeTriggerOverlay.getTriggerPanel().getSelectedIndex(), 2);
    EXPECT_EQ (e.envelopeRetriggerOverlay.getTriggerPanel().getSelectedIndex(), 2);

    e.showExclusiveOverlay (e.envelopeRetriggerOverlay);
    e.showExclusiveOverlay (e.envelopeTriggerOverlay);
    EXPECT_TRUE (e.envelopeTriggerOverlay.isVisible());
    EXPECT_FALSE (e.envelopeRetriggerOverlay.isVisible()) << "one overlay at a time";

    // The header keeps its blue whatever the layout colour.
    for (int colour = 1; colour <= e.layoutColourList.getNumItems(); ++colour)
    {
        e.layoutColourList.setSelectedId (colour, juce::sendNotificationSync);
        // The pixel is read from a fresh rendering, in the overlay's own coordinates, so the check
        // covers what is painted and not just a stored colour.
        const auto image = e.envelopeTriggerOverlay.createComponentSnapshot (e.envelopeTriggerOverlay.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (400, 20).getARGB(), 0xff17457du) << "layout colour " << colour;
    }

    // Back to the first layout colour, so that the pictures written below do not depend on where
    // the loop ended.
    e.layoutColourList.setSelectedId (1, juce::sendNotificationSync);
    chooseItem (e.envelopeTriggerOverlay.getTriggerPanel().categoryCombo, "ENVELOPES");
    EXPECT_GT (writeSnapshot (e.envelopeTriggerOverlay, "overlay-envelope-trigger.png").getSize(), 1000);
    EXPECT_GT (writeSnapshot (e, "page-envelopes-trigger-overlay.png").getSize(), 10000);

    click (e.envelopeTriggerOverlay.getCloseButton());
    EXPECT_FALSE (e.envelopeTriggerOverlay.isVisible());

    // Leaving the envelopes page closes them.
    e.showExclusiveOverlay (e.envelopeRetriggerOverlay);
    // Selecting the page that is already shown must leave the overlay open; the change to another
    // page is what closes it.
    e.selectPage (envelopesTab);
    EXPECT_TRUE (e.envelopeRetriggerOverlay.isVisible());
    e.selectPage (lfosTab);
    EXPECT_FALSE (e.envelopeRetriggerOverlay.isVisible());
}

//==============================================================================================
TEST_F (TriggerPanels, LfoTriggerPanelWritesTheParametersOfTheShownTab)
{
    auto& e = *editor;
    e.selectPage (lfosTab);
    host.take();

    auto& panel = e.lfoTriggerPanel;
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), Rect (0, 365, 922, 116));

    chooseItem (panel.categoryCombo, "ENVELOPES");
    // The tab shown at the start writes to its own numbers: the source goes to 1028 and the
    // free-run switch to 1032.
    click (panel.freerunButton);
    EXPECT_EQ (sent(), "1028=777 1032=4095");

    // The S&H tab writes the "sh." trigger and has no free-run.
    click (e.lfoTabButtons[3]);
    EXPECT_EQ (panel.getSelectedIndex(), 3);
    EXPECT_EQ (panel.categoryCombo.getText(), "KEYBOARD / VOICE");
    host.take();
    chooseItem (panel.polarityCombo, "BI-POLAR");
    // This click is expected to send nothing, so the check below finds the polarity message alone.
    click (panel.freerunButton);
    EXPECT_EQ (sent(), "1418=800");

    click (e.lfoTabButtons[0]);
    EXPECT_EQ (panel.categoryCombo.getText(), "ENVELOPES") << "each LFO keeps its own trigger settings";
    EXPECT_EQ (panel.getLevelKnob().getContextKey(), 0);

    EXPECT_GT (writeSnapshot (panel, "lfo-trigger-panel.png").getSize(), 1000);
    EXPECT_GT (writeSnapshot (e, "page-lfos-trigger-panels.png").getSize(), 10000);
}

TEST_F (TriggerPanels, SampleHoldPanelSendsTheRawRateItShows)
{
    auto& e = *editor;
    e.selectPage (lfosTab);
    host.take();

    auto& panel = e.sampleHoldPanel;
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), Rect (242, 516, 680, 106));

    chooseItem (panel.categoryCombo, "TRACKING GENERATOR");
    // The knob works in raw units and the box beside it shows the converted rate. The value sent
    // has to be the raw 2266 and not one worked back from the rounded text "1.04 Hz".
    panel.rateGroup.knob.setValue (2266.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.rateGroup.valueBox.getText(), "1.04 Hz");
    panel.rateGroup.knob.setValue (3824.0, juce::sendNotificationSync);
    click (panel.enableButton);
    // ENABLE starts from what "sh.enable" holds: off.
    EXPECT_EQ (sent(), "1410=932 1423=2266 1423=3824 1413=4095");

    click (panel.modButton);
    EXPECT_TRUE (e.modOverlay.isVisible());
    EXPECT_EQ (e.modOverlay.currentDestination(), "S&H MOD");
    EXPECT_EQ (e.modOverlay.currentSection(), 1);
    // Opening the modulation overlay merely chooses a destination and a section; no parameter may
    // change by it.
    EXPECT_EQ (sent(), "");

    // The MOD LED follows whether a route modulates the section.
    e.updateModRouteIndicator ("S&H MOD", true);
    EXPECT_TRUE (panel.isModAssigned());
    e.updateModRouteIndicator ("S&H MOD", false);
    EXPECT_FALSE (panel.isModAssigned());

    EXPECT_GT (writeSnapshot (panel, "lfo-sample-hold-panel.png").getSize(), 1000);
}

TEST_F (TriggerPanels, ArpeggiatorTriggerPanelSendsItsInterfaceNrpns)
{
    auto& e = *editor;
    e.selectPage (0);
    host.take();

    auto& panel = e.arpeggiatorTriggerPanel;
    EXPECT_TRUE (panel.isRetriggerMode());
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), Rect (0, 368, 922, 124));

    // The TRIG switch dims the panel with its header; a dimmed RE-TRIG takes no click.
    EXPECT_FALSE (panel.isEnabled());
    click (panel.freerunButton);
    EXPECT_EQ (sent(), "");
    click (e.performanceToggles[arpTriggerToggle].button);
    EXPECT_TRUE (panel.isEnabled());
    EXPECT_EQ (sent(), "910=4095");

    // The expected text below lists the messages in the order of these actions, so the numbers are
    // not ascending: the RE-TRIG button, clicked last, writes 914 after 915 and 916.
    chooseItem (panel.categoryCombo, "RANDOM / S&H");
    chooseItem (panel.polarityCombo, "ABSOLUTE NEGATIVE");
    chooseItem (panel.voxCombo, "OLDEST");
    chooseItem (panel.modeCombo, "ADVANCE");
    click (panel.freerunButton);
    EXPECT_EQ (sent(), "911=1418 913=2500 915=2048 916=4095 914=4095");

    EXPECT_GT (writeSnapshot (panel, "arp-trigger-panel.png").getSize(), 1000);

    e.selectPage (lfosTab);
    EXPECT_FALSE (panel.isVisible());
}

//==============================================================================================
TEST (TriggerPictures, EverySourceCurveWithThreePolarities)
{
    constexpr int width = 300, height = 112, gap = 8;
    const int polarities[] { triggerPositive, triggerBipolar, triggerAbsoluteBipolar };
    // A source of each curve, in curve order.
    const char* const curveSources[] { "LFO 1", "KEY AFTERTOUCH", "MOD WHEEL", "PITCH WHEEL", "RIBBON VALUE", "ARP VELOCITY",
                                       "ARP KEY NUMBER", "SUSTAIN PEDAL", "PGM NUMKEYS ON", "KEY TRIG RATE", "ENVELOPE 1",
                                       "SAMPLE AND HOLD LVL", "GLOBAL RANDOM", "SEQ LEVEL A", "TRACK GEN STEP", "TRACK GEN LEVEL",
                                       "PORTA LEVEL", "MIDI CLOCK", "EXT TRIGGER 1" };
    // Ties the list of names to the table of curves: a curve added without a source here stops the
    // build, where the loop would otherwise read past the end of the names.
    static_assert (sizeof (curveSources) / sizeof (curveSources[0]) == std::size (allTriggerSourceCurves));
    const auto rows = static_cast<int> (std::size (allTriggerSourceCurves));

    // Each cell takes its size plus one gap, and one more gap closes the page. Three columns give
    // 3 × 308 + 8 = 932 pixels, and the 19 rows give 19 × 120 + 8 = 2288.
    SnapshotPage page (3 * (width + gap) + gap, rows * (height + gap) + gap, juce::Colour (0xffc9c9c5));

    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            auto& display = page.add<LfoTriggerDisplay> (Rect (gap + column * (width + gap), gap + row * (height + gap), width, height));
            display.setPicture (polarities[column], allTriggerSourceCurves[row], curveSources[row], 50.0);
        }
    }

    EXPECT_GT (writeSnapshot (page, "trigger-source-pictures.png").getSize(), 10000);
}
