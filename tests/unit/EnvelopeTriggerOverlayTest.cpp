/*
 * Drives the overlay through its inner trigger panel and close button, then checks what comes out:
 * callback reports, layout, per-envelope state, painted colours and the mode table. User-like
 * edits go through chooseItem or a synchronous notification, whereas silent edits change only what
 * is displayed. The difference between the two is what the envelope switching test relies on.
 */
#include <gtest/gtest.h>

#include "overlays/EnvelopeTriggerOverlayPanel.h"
#include "support/ComboChoice.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

TEST (EnvelopeTriggerOverlay, ForwardsFourReportsOfTheInnerPanel)
{
    EnvelopeTriggerOverlayPanel overlay ("RE-TRIGGER");
    overlay.setSize (922, 198);
    juce::StringArray reports;
    overlay.onTriggerSourceChanged = [&] (int v) { reports.add ("source " + juce::String (v)); };
    overlay.onTriggerLevelChanged = [&] (double v) { reports.add ("level " + juce::String (juce::roundToInt (v))); };
    overlay.onTriggerPolarityChanged = [&] (int v) { reports.add ("polarity " + juce::String (v)); };
    overlay.onTriggerModeChanged = [&] (int v) { reports.add ("mode " + juce::String (v)); };
    overlay.onClose = [&] { reports.add ("close"); };

    // The callbacks above must be set before these edits, since the joined report string checks
    // both their values and their order.
    auto& panel = overlay.getTriggerPanel();
    EXPECT_TRUE (panel.isEnvelopeMode());
    EXPECT_EQ (panel.onFreerunChanged, nullptr) << "free-run is not an envelope setting";

    chooseItem (panel.categoryCombo, "ENVELOPES");
    panel.getLevelKnob().setValue (-20.0, juce::sendNotificationSync);
    chooseItem (panel.polarityCombo, "NEGATIVE");
    chooseItem (panel.freerunModeCombo, "SUS-REL");
    overlay.getCloseButton().triggerClick();
    orvane::test::pumpFor (20);
    EXPECT_EQ (reports.joinIntoString (", "), "source 777, level -20, polarity 0, mode 5, close");

    EXPECT_EQ (overlay.getTitleLabel().getText(), "RE-TRIGGER");
    // With a 922 by 198 overlay the panel leaves 22 pixels on each side (22 + 878 = 900) and 16
    // below (58 + 124 = 182).
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (22, 58, 878, 124));
    EXPECT_EQ (overlay.getCloseButton().getBounds(), juce::Rectangle<int> (828, 10, 78, 22));
}

TEST (EnvelopeTriggerOverlay, KeepsEachEnvelopesEditsAndReloadsWithoutStoringTheSameIndex)
{
    EnvelopeTriggerOverlayPanel overlay ("TRIGGER");
    auto& panel = overlay.getTriggerPanel();

    overlay.setEnvelopeIndex (5);
    // Index 5 ends up as 2, and the level knob's context key has to follow the same mapped index.
    EXPECT_EQ (panel.getSelectedIndex(), 2);
    EXPECT_EQ (panel.getLevelKnob().getContextKey(), 2);

    overlay.setEnvelopeIndex (0);
    chooseItem (panel.categoryCombo, "LFOS");

    // Shown but never stored: choosing the same envelope again brings the stored one back.
    panel.categoryCombo.setSelectedId (4, juce::dontSendNotification);
    overlay.setEnvelopeIndex (0);
    EXPECT_EQ (panel.categoryCombo.getText(), "LFOS");

    // Switching to another envelope keeps what the shown one showed.
    panel.polarityCombo.setSelectedId (3, juce::dontSendNotification);
    overlay.setEnvelopeIndex (1);
    EXPECT_EQ (panel.categoryCombo.getText(), "KEYBOARD / VOICE");
    EXPECT_EQ (panel.polarityCombo.getText(), "POSITIVE");
    overlay.setEnvelopeIndex (0);
    EXPECT_EQ (panel.categoryCombo.getText(), "LFOS");
    EXPECT_EQ (panel.polarityCombo.getText(), "NEGATIVE");
}

TEST (EnvelopeTriggerOverlay, PaintsItsHeaderInTheFixedBlue)
{
    EnvelopeTriggerOverlayPanel overlay ("TRIGGER");
    overlay.setSize (922, 198);
    const auto image = overlay.createComponentSnapshot (overlay.getLocalBounds());

    EXPECT_EQ (image.getPixelAt (300, 20).getARGB(), EnvelopeTriggerOverlayPanel::headerColour);
    // This point lies left of the panel's x of 22 and below its bottom edge at 182, so it samples
    // the overlay's own background.
    EXPECT_EQ (image.getPixelAt (10, 190).getARGB(), 0xffc9c9c5u);
}

TEST (EnvelopeTriggerOverlay, TriggerModeIdsGiveTheirRawValues)
{
    // Ids 1 to 7 follow (id - 1) * 700 with a ceiling of 4095: id 3 gives 1400, and id 7 gives
    // 4095 instead of 4200. Ids 0 and 8 fall outside and give 0.
    const std::pair<int, int> cases[] { { 0, 0 }, { 1, 0 }, { 2, 700 }, { 3, 1400 }, { 4, 2100 },
                                        { 5, 2800 }, { 6, 3500 }, { 7, 4095 }, { 8, 0 } };

    for (const auto& [id, raw] : cases)
        EXPECT_EQ (envelopeTriggerModeRaw (id), raw) << id;
}
