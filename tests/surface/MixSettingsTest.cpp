// MIX SETTINGS against the simulated A6 on a virtual clock: the current Mix read when the
// overlay opens, each row change as one Mix MIDI-edit message, the cached Mix image and the
// read-back after a switch edit, the time-out, broken answers and a missing output, and the
// overlay's place on the surface.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "support/ArrivalRecorder.h"
#include "support/ComboChoice.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
const juce::String enDash (juce::CharPointer_UTF8 ("\xe2\x80\x93"));
const juce::String request ("F0 00 00 0E 1D 07 00 F7");
const juce::String noOutput ("NO MIDI OUTPUT IS OPEN. SELECT THE A6 OUTPUT AND TRY AGAIN.");

/** A Mix named "Live Set" whose channel 1 plays USER 012 and whose channel 3 is enabled. */
Bytes liveSetMix()
{
    auto mix = neutralMixImage();
    const juce::String name ("Live Set        ");

    for (int i = 0; i < 16; ++i)
        mix[static_cast<size_t> (2 + i)] = static_cast<juce::uint8> (name[i]);

    mix[40 + 2] = 12;                    // channel 1: program 12 of bank 0
    mix[40 + 4] = 96;                    // channel 1: high key C7
    mix[40 + 48 * 2] = 1;                // channel 3 enabled
    return mix;
}

class MixSettings : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    std::vector<Bytes> a6Answers;
    SimulatedA6 a6 { [this] (const juce::MidiMessage& m) { a6Answers.emplace_back (m.getRawData(), m.getRawData() + m.getRawDataSize()); } };
    ArrivalRecorder cable { [this] { return scheduler.now(); }, &a6 };
    std::unique_ptr<MainComponent> editor;

    void SetUp() override
    {
        a6.currentMix = liveSetMix();
        start (true);
    }

    void start (bool withOutput)
    {
        editor = std::make_unique<MainComponent> (true, withOutput ? cable.callback() : nullptr, false, nullptr);
        editor->runAfterDelay = scheduler.hook();
        clearStartupLog (*editor);
        editor->setSize (1280, 1024);
        editor->a6ModeKnown = true;
        editor->programNames[0][0] = {};
        editor->programNames[0][12] = "Pad";
        editor->selectPage (0);
        editor->selectedBank = 3;
        editor->setSelectedProgramNumber (7);
        editor->refreshBankKindButtons();
        pumpFor (10);
        cable.take();
        takeLog();
    }

    MixSettingsOverlayPanel& overlay() { return editor->mixSettingsOverlay; }

    /** The MIX SETTINGS button as the user clicks it. */
    void clickMixSettings() { editor->mixSettingsButton.onClick(); }

    /** Hands what the A6 answered so far to the editor. */
    void deliverAnswers()
    {
        for (const auto& answer : a6Answers)
            editor->handleHostMidiMessage (toMidi (answer));

        a6Answers.clear();
        pumpFor (20);
    }

    void openLoaded()
    {
        clickMixSettings();
        deliverAnswers();
        ASSERT_TRUE (overlay().isEditable());
        cable.take();
        takeLog();
    }

    juce::StringArray arrivals()
    {
        juce::StringArray sent;

        for (const auto& arrival : cable.take())
            sent.add (juce::String (arrival.time) + ": " + hexBytes (arrival.message));

        return sent;
    }

    juce::String takeLog() { return takeStatusLog (*editor); }

    juce::String status() { return overlay().statusLabel.getText(); }

    juce::String statusOf (const juce::String& message) { return message + "  CHANNELS 1" + enDash + "8"; }

    juce::uint8 cachedByte (int index) const { return editor->keptMixImage.bytes[static_cast<size_t> (index)]; }
};
} // namespace

//==============================================================================================
TEST_F (MixSettings, OpeningReadsTheCurrentMixIntoTheRows)
{
    clickMixSettings();

    EXPECT_TRUE (overlay().isVisible());
    EXPECT_EQ (arrivals(), juce::StringArray ({ "0: " + request }));
    EXPECT_EQ (status(), statusOf ("READING CURRENT MIX FROM A6..."));
    EXPECT_FALSE (overlay().isEditable());

    int callbacks = 0;
    const auto previousLowKey = overlay().onLowKeyChanged;
    overlay().onLowKeyChanged = [&callbacks] (int, int) { ++callbacks; };
    deliverAnswers();
    overlay().onLowKeyChanged = previousLowKey;

    const juce::String quoted = juce::String (juce::CharPointer_UTF8 ("CURRENT MIX \xe2\x80\x9cLive Set\xe2\x80\x9d LOADED"));
    EXPECT_EQ (status(), statusOf (quoted));
    EXPECT_TRUE (overlay().isEditable());
    EXPECT_EQ (overlay().getRow (0).programValue.getText(), juce::String (juce::CharPointer_UTF8 ("USER 012 \xe2\x80\x94 Pad")));
    EXPECT_EQ (overlay().getRow (1).programValue.getText(), "USER 000");
    EXPECT_EQ (overlay().getRow (0).highKey.getText(), "C7");
    EXPECT_TRUE (overlay().getRow (2).enableButton.getToggleState());
    EXPECT_EQ (callbacks, 0);
    EXPECT_TRUE (a6.mixEdits().empty()) << "showing the Mix sends nothing";
    EXPECT_TRUE (arrivals().isEmpty());
    EXPECT_EQ (editor->keptMixImage.bytes, liveSetMix());

    // Placed over the page, the layer behind it, the MIX SETTINGS button above both.
    const auto onSurface = [this] (juce::Component& c) { return editor->getLocalArea (&c, c.getLocalBounds()); };
    EXPECT_EQ (overlay().getBounds(), juce::Rectangle<int> (334, 220, 922, 642));
    EXPECT_EQ (onSurface (overlay().getRow (0).enableButton), juce::Rectangle<int> (1169, 315, 24, 24));
    EXPECT_EQ (onSurface (overlay().shiftButton), juce::Rectangle<int> (1106, 818, 128, 26));
    EXPECT_TRUE (editor->overlayPanelsDismissLayer.isVisible());
    EXPECT_EQ (editor->overlayPanelsDismissLayer.getBounds(), editor->getLocalBounds());
    EXPECT_LT (editor->getIndexOfChildComponent (&editor->overlayPanelsDismissLayer), editor->getIndexOfChildComponent (&overlay()));
    EXPECT_LT (editor->getIndexOfChildComponent (&overlay()), editor->getIndexOfChildComponent (&editor->mixSettingsButton));

    EXPECT_TRUE (writeSnapshot (*editor, "mix-settings-overlay.png").existsAsFile());
    overlay().shiftButton.onClick();
    EXPECT_TRUE (writeSnapshot (*editor, "mix-settings-overlay-9-16.png").existsAsFile());

    // The button closes it again and reads nothing; so does a press on the layer.
    clickMixSettings();
    EXPECT_FALSE (overlay().isVisible());
    EXPECT_FALSE (editor->overlayPanelsDismissLayer.isVisible());
    EXPECT_TRUE (arrivals().isEmpty());

    clickMixSettings();
    ASSERT_TRUE (overlay().isVisible());
    editor->overlayPanelsDismissLayer.onDismiss();
    EXPECT_FALSE (overlay().isVisible());

    // A Program bank, or another page, closes it too.
    clickMixSettings();
    editor->selectPage (1);
    EXPECT_FALSE (overlay().isVisible());
    clickMixSettings();
    editor->selectedBank = 0;
    editor->refreshBankKindButtons();
    EXPECT_FALSE (overlay().isVisible());
}

TEST_F (MixSettings, RowChangesGoOutAsMixEditsAndIntoTheCachedImage)
{
    openLoaded();
    auto& row = overlay().getRow (0);

    chooseItem (row.highKey, "C4");
    chooseItem (row.midiChannel, "5");
    chooseItem (row.output, "AUX");
    chooseItem (overlay().getRow (1).lowKey, "C#0");

    EXPECT_EQ (arrivals(), juce::StringArray ({ "0: F0 00 00 0E 1D 0E 01 07 00 00 3C F7", "0: F0 00 00 0E 1D 0E 01 12 00 00 04 F7",
                                                "0: F0 00 00 0E 1D 0E 01 0E 00 00 02 F7", "0: F0 00 00 0E 1D 0E 01 08 08 00 0D F7" }));
    EXPECT_EQ (cachedByte (44), 60);
    EXPECT_EQ (cachedByte (48), 4);
    EXPECT_EQ (cachedByte (45), 2);
    EXPECT_EQ (cachedByte (40 + 48 + 3), 13);
    EXPECT_TRUE (takeLog().startsWith ("Mix Settings: sent KBD HIGH=60 to Mix channel 1.\n"));

    // A value beyond a byte goes out whole and is kept as 255.
    overlay().onHighKeyChanged (0, 300);
    EXPECT_EQ (arrivals(), juce::StringArray ({ "0: F0 00 00 0E 1D 0E 01 07 00 02 2C F7" }));
    EXPECT_EQ (cachedByte (44), 255);

    // What went out survives a shift away and back.
    overlay().shiftButton.onClick();
    overlay().shiftButton.onClick();
    EXPECT_EQ (row.midiChannel.getText(), "5");

    scheduler.advance (1000);
    EXPECT_TRUE (arrivals().isEmpty()) << "key, channel and output edits read nothing back";
}

TEST_F (MixSettings, SwitchEditsReadTheMixBackOnceTheyStop)
{
    openLoaded();
    overlay().shiftButton.onClick();
    auto& channel10 = overlay().getRow (1);

    channel10.enableButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (arrivals(), juce::StringArray ({ "0: F0 00 00 0E 1D 0E 01 1E 48 00 01 F7" }));
    EXPECT_EQ (cachedByte (472), 1);
    EXPECT_EQ (a6.currentMix[472], 1);

    scheduler.advance (349);
    EXPECT_TRUE (arrivals().isEmpty());
    scheduler.advance (1);
    EXPECT_EQ (arrivals(), juce::StringArray ({ "350: " + request }));
    deliverAnswers();
    EXPECT_TRUE (channel10.enableButton.getToggleState());
    EXPECT_EQ (status(), juce::String (juce::CharPointer_UTF8 ("CURRENT MIX \xe2\x80\x9cLive Set\xe2\x80\x9d LOADED  CHANNELS 9\xe2\x80\x93" "16")));

    // Three quick changes: one read, 350 ms after the last.
    channel10.enableButton.setToggleState (false, juce::sendNotificationSync);
    scheduler.advance (100);
    channel10.enableButton.setToggleState (true, juce::sendNotificationSync);
    scheduler.advance (100);
    channel10.enableButton.setToggleState (false, juce::sendNotificationSync);
    scheduler.advance (1000);
    const auto sent = arrivals();
    EXPECT_EQ (sent.size(), 4);
    EXPECT_EQ (sent[3], "900: " + request);
    deliverAnswers();

    // Closed before the read falls due: none.
    channel10.enableButton.setToggleState (true, juce::sendNotificationSync);
    clickMixSettings();
    scheduler.advance (1000);
    EXPECT_EQ (arrivals().size(), 1) << "the ENABLE message only";

    // USE KEYS: the control page now, the setting 120 ms later, the A6 then holds it.
    clickMixSettings();
    deliverAnswers();
    overlay().shiftButton.onClick();
    cable.take();
    const auto t = scheduler.now();
    overlay().getRow (0).useKeysButton.setToggleState (true, juce::sendNotificationSync);
    scheduler.advance (120);
    const auto useKeys = arrivals();
    ASSERT_EQ (useKeys.size(), 2);
    EXPECT_EQ (useKeys[0], juce::String (t) + ": F0 00 00 0E 1D 0E 01 15 00 00 01 F7");
    EXPECT_EQ (useKeys[1], juce::String (t + 120) + ": F0 00 00 0E 1D 0E 01 1D 00 00 01 F7");
    EXPECT_EQ (cachedByte (33) & 0x80, 0x80);
    scheduler.advance (350);
    EXPECT_EQ (arrivals(), juce::StringArray ({ juce::String (t + 470) + ": " + request }));
    deliverAnswers();
    EXPECT_TRUE (overlay().getRow (0).useKeysButton.getToggleState());
    EXPECT_EQ (a6.currentMix[33] & 0x80, 0x80);
}

TEST_F (MixSettings, ReadingAndReadFailuresShowNoEarlierMix)
{
    openLoaded();

    // A silent A6: the time-out after 5000 ms; a second read 2 s later voids the first one.
    // While it reads, and after it failed, nothing of the Mix read before stays on show.
    a6.silent = true;
    clickMixSettings();
    clickMixSettings();
    EXPECT_FALSE (overlay().hasLoadedMix());
    EXPECT_EQ (overlay().getRow (0).highKey.getText(), "");
    EXPECT_EQ (overlay().getRow (0).programValue.getText(), "");
    EXPECT_FALSE (overlay().getRow (2).enableButton.getToggleState());
    EXPECT_EQ (overlay().getRow (1).channelValue.getText(), "2");
    EXPECT_TRUE (writeSnapshot (*editor, "mix-settings-overlay-reading.png").existsAsFile());
    scheduler.advance (2000);
    clickMixSettings();
    clickMixSettings();
    EXPECT_EQ (arrivals().size(), 2);
    scheduler.advance (3000);
    EXPECT_EQ (status(), statusOf ("READING CURRENT MIX FROM A6..."));
    scheduler.advance (2000);
    EXPECT_EQ (status(), statusOf ("TIMED OUT WAITING FOR THE A6 MIX RESPONSE."));
    EXPECT_TRUE (takeLog().endsWith ("Mix Settings: timed out waiting for the current A6 Mix edit buffer.\n"));
    EXPECT_FALSE (overlay().isEditable());
    EXPECT_FALSE (overlay().hasLoadedMix());
    EXPECT_EQ (overlay().getRow (0).highKey.getText(), "") << "the Mix read before is not shown as the A6's";

    // An edit remembered now has no Mix to go into; a shift shows no other Mix's channels.
    overlay().rememberChannelEdit (0, [] (MixChannelView& view) { view.highKey = 20; });
    editor->setVisible (true); // as in its window, so that the click finds what lies there
    clickOn (*editor, overlay().shiftButton);
    EXPECT_EQ (overlay().getRow (0).highKey.getText(), "");
    EXPECT_EQ (overlay().getRow (0).channelValue.getText(), "9");
    clickOn (*editor, overlay().shiftButton);

    // A broken answer.
    a6.silent = false;
    a6.brokenDumps = BrokenDump::wrongImage;
    clickMixSettings();
    clickMixSettings();
    deliverAnswers();
    EXPECT_EQ (status(), statusOf ("THE A6 MIX RESPONSE COULD NOT BE READ."));
    EXPECT_FALSE (overlay().isEditable());
    EXPECT_FALSE (overlay().hasLoadedMix());
    EXPECT_EQ (overlay().getRow (0).highKey.getText(), "");
    EXPECT_FALSE (overlay().getRow (0).highKey.isEnabled());

    // A good answer shows the Mix again.
    a6.brokenDumps = BrokenDump::none;
    clickMixSettings();
    clickMixSettings();
    deliverAnswers();
    EXPECT_TRUE (overlay().isEditable());
    EXPECT_EQ (overlay().getRow (0).highKey.getText(), "C7");
}

TEST_F (MixSettings, WithoutAnOutputNothingIsSentOrKept)
{
    start (false);
    clickMixSettings();
    EXPECT_EQ (status(), statusOf (noOutput));
    EXPECT_TRUE (takeLog().contains ("Mix Settings: no MIDI output is open, so the current Mix could not be read.\n"));

    // Rows shown from a kept image, then the output goes away: an edit is refused visibly.
    editor->keptMixImage = { liveSetMix(), 3, 7 };
    ASSERT_TRUE (editor->decodeMixChannels (editor->keptMixImage.bytes, 3, 7, "CURRENT MIX LOADED"));
    ASSERT_TRUE (overlay().isEditable());

    overlay().getRow (0).useKeysButton.setToggleState (true, juce::sendNotificationSync);
    overlay().onHighKeyChanged (0, 20);
    scheduler.advance (1000);

    EXPECT_EQ (status(), statusOf (noOutput));
    EXPECT_FALSE (overlay().isEditable());
    EXPECT_EQ (cachedByte (44), 96);
    EXPECT_EQ (cachedByte (33) & 0x80, 0);
    const auto log = takeLog();
    EXPECT_TRUE (log.contains ("Mix Settings: no MIDI output is open, so CNTRL PAGE 2 was not sent.\n")) << log;
    EXPECT_TRUE (log.contains ("Mix Settings: no MIDI output is open, so KBD HIGH was not sent.\n")) << log;
    EXPECT_FALSE (log.contains ("USE KEYS")) << log;
}

TEST_F (MixSettings, ChannelProgramLabels)
{
    editor->programNames[2][5] = "  Strings ";
    editor->programNames[3][1] = "A Mix";

    struct Case { int bank, program; const char* label; };
    const Case cases[] {
        { 0, 12, "USER 012 \xe2\x80\x94 Pad" }, { 2, 5, "PRESET2 005 \xe2\x80\x94 Strings" }, { 1, 3, "PRESET1 003" },
        { 3, 1, "CARD 001" }, { 7, 200, "BANK 7 127" }, { 0, -4, "USER 000" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (editor->describeMixChannelProgram (c.bank, c.program), juce::String (juce::CharPointer_UTF8 (c.label)));
}
