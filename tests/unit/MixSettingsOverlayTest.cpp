// The MIX SETTINGS overlay headless: its four data states, the shift between channels 1-8 and
// 9-16, what a row reports and with which channel index, how it clamps what it shows, and its
// layout.
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "panels/MixSettingsOverlayPanel.h"
#include "support/ComboChoice.h"

#include <vector>

using namespace orvane::test;

namespace
{
// The dash is outside ASCII, so its bytes have to be marked as UTF-8; juce::String expects plain
// ASCII from an ordinary char pointer.
const juce::String enDash (juce::CharPointer_UTF8 ("\xe2\x80\x93"));

// Values vary with the index so that a row showing the wrong channel is noticed. The channel
// number counts from 1, while midiChannel counts from 0 and is shown one higher: index 2 holds 2
// and reads "3".
std::array<MixChannelView, 16> sixteenViews()
{
    std::array<MixChannelView, 16> views;

    for (int i = 0; i < 16; ++i)
    {
        auto& view = views[static_cast<size_t> (i)];
        view.channel = i + 1;
        view.programName = "USER " + juce::String (i).paddedLeft ('0', 3);
        view.lowKey = i;
        view.highKey = 100 + i;
        view.midiChannel = i;
        view.output = i % 3;
        view.enabled = i % 2 == 0;
    }

    return views;
}

// True only when the controls are enabled and both palette flags are set. A false result therefore
// says that at least one of the four is off, not that all are.
bool rowEditable (MixSettingsOverlayPanel::ChannelRow& row)
{
    return row.lowKey.isEnabled() && row.enableButton.isEnabled()
           && static_cast<bool> (row.lowKey.getProperties()[PropertyKeys::a6DropdownPaletteActive])
           && static_cast<bool> (row.programValue.getProperties()[PropertyKeys::a6ValueBoxPaletteActive]);
}
} // namespace

TEST (MixSettingsOverlay, DataStatesAndStatusLine)
{
    MixSettingsOverlayPanel overlay;
    auto& first = overlay.getRow (0);

    // Initial: numbers 1..8, waiting, nothing editable.
    EXPECT_EQ (overlay.statusLabel.getText(), "Open Mix Settings to read the current A6 Mix.  CHANNELS 1" + enDash + "8");
    // Row indices start at 0, so the eighth row carries the number 8.
    EXPECT_EQ (overlay.getRow (7).channelValue.getText(), "8");
    EXPECT_EQ (first.programValue.getText(), "WAITING FOR MIX DATA");
    EXPECT_EQ (first.highKey.getText(), "G9");
    EXPECT_EQ (first.output.getText(), "MAIN");
    EXPECT_FALSE (rowEditable (first));

    // Reading: read-only whatever it showed.
    overlay.showReadingStatus();
    EXPECT_EQ (overlay.statusLabel.getText(), "READING CURRENT MIX FROM A6...  CHANNELS 1" + enDash + "8");
    EXPECT_FALSE (overlay.isEditable());

    // Loaded: the views, editable, and no callback although every control changed.
    int reports = 0;
    // These four callbacks share the signature (int, int) and can be assigned in one chain; the
    // two switch callbacks below carry a bool and need their own. The counter has to stay 0
    // through setChannelViews, since reporting loaded values would look like edits by the user.
    overlay.onLowKeyChanged = overlay.onHighKeyChanged = overlay.onMidiChannelChanged = overlay.onOutputChanged
        = [&reports] (int, int) { ++reports; };
    overlay.onUseKeysChanged = overlay.onEnableChanged = [&reports] (int, bool) { ++reports; };
    overlay.setChannelViews (sixteenViews(), "CURRENT MIX LOADED");

    EXPECT_EQ (reports, 0);
    EXPECT_EQ (overlay.statusLabel.getText(), "CURRENT MIX LOADED  CHANNELS 1" + enDash + "8");
    EXPECT_EQ (overlay.getRow (2).programValue.getText(), "USER 002");
    EXPECT_EQ (overlay.getRow (2).midiChannel.getText(), "3");
    EXPECT_EQ (overlay.getRow (2).output.getText(), "AUX");
    EXPECT_TRUE (overlay.getRow (2).enableButton.getToggleState());
    EXPECT_TRUE (rowEditable (overlay.getRow (2)));

    // Failed: the values stay, read-only.
    overlay.setStatusMessage ("THE A6 MIX RESPONSE COULD NOT BE READ.");
    // A status message alone does not discard the loaded mix. It only takes away the right to
    // edit, so the old values remain readable.
    EXPECT_TRUE (overlay.hasLoadedMix());
    EXPECT_EQ (overlay.getRow (2).programValue.getText(), "USER 002");
    EXPECT_FALSE (rowEditable (overlay.getRow (2)));
}

TEST (MixSettingsOverlay, ShiftShowsChannelsNineToSixteenAndReportsTheirIndex)
{
    MixSettingsOverlayPanel overlay;
    EXPECT_EQ (overlay.shiftButton.getButtonText(), "SHIFT 9" + enDash + "16");

    // Without data only the numbers follow the shift.
    overlay.shiftButton.onClick();
    // Calling onClick directly runs the handler at once, without a mouse event or a message loop.
    EXPECT_EQ (overlay.getRow (0).channelValue.getText(), "9");
    EXPECT_EQ (overlay.getRow (0).programValue.getText(), "WAITING FOR MIX DATA");
    // The button names the range it would switch to, not the one on display.
    EXPECT_EQ (overlay.shiftButton.getButtonText(), "SHIFT 1" + enDash + "8");
    EXPECT_TRUE (overlay.statusLabel.getText().endsWith ("CHANNELS 9" + enDash + "16"));

    // The shift survives the arrival of data: the first row now takes the view at index 8, hence
    // "USER 008".
    overlay.setChannelViews (sixteenViews(), "CURRENT MIX LOADED");
    EXPECT_EQ (overlay.getRow (0).programValue.getText(), "USER 008");
    EXPECT_EQ (overlay.getRow (0).getName(), "channel-1") << "the row keeps its name";

    std::vector<std::pair<int, int>> keys;
    std::vector<std::pair<int, bool>> toggles;
    overlay.onLowKeyChanged = [&keys] (int channel, int key) { keys.emplace_back (channel, key); };
    overlay.onUseKeysChanged = [&toggles] (int channel, bool on) { toggles.emplace_back (channel, on); };

    chooseItem (overlay.getRow (0).lowKey, "C4");
    // A callback gets the zero-based channel, not the row: row 0 plus a shift of 8 gives 8. "C4"
    // arrives as note number 60.
    EXPECT_EQ (keys, (std::vector<std::pair<int, int>> { { 8, 60 } }));

    auto& useKeys = overlay.getRow (3).useKeysButton;
    // juce::Image compares by shared pixel data and not by content, so two separately created
    // images are never equal and the test can tell which one the LED holds.
    const juce::Image lit (juce::Image::ARGB, 2, 2, true), unlit (juce::Image::RGB, 2, 2, true);
    overlay.setLedImages (lit, unlit);
    useKeys.setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (overlay.getRow (3).useKeysLed.getImage() == lit);
    useKeys.setToggleState (false, juce::sendNotificationSync);
    EXPECT_TRUE (overlay.getRow (3).useKeysLed.getImage() == unlit);
    // Row 3 under the shift is channel index 11, and switching on and off gives one report each,
    // in that order.
    EXPECT_EQ (toggles, (std::vector<std::pair<int, bool>> { { 11, true }, { 11, false } }));
}

TEST (MixSettingsOverlay, ShownValuesAreClampedAndKeyNamesRunFromCMinusOneToG9)
{
    struct Case { int note; const char* name; };
    // The octave is note / 12 - 1, so 60 gives 5 - 1 = 4. The lowest octave is written with a
    // blank before the minus, the others without.
    const Case names[] { { 0, "C -1" }, { 11, "B -1" }, { 12, "C0" }, { 13, "C#0" }, { 60, "C4" }, { 127, "G9" } };

    for (const auto& c : names)
        EXPECT_EQ (mixKeyName (c.note), c.name) << c.note;

    auto views = sixteenViews();
    // Out-of-range input on purpose: 200 is shown as the highest key, -5 as the lowest, and output
    // -1 as the first choice. MIDI channel 15 is the top valid value and must pass unchanged as
    // "16".
    views[0].lowKey = 200;
    views[0].highKey = -5;
    views[0].output = -1;
    views[0].midiChannel = 15;

    MixSettingsOverlayPanel overlay;
    overlay.setChannelViews (views, "CURRENT MIX LOADED");
    auto& row = overlay.getRow (0);
    EXPECT_EQ (row.lowKey.getText(), "G9");
    EXPECT_EQ (row.highKey.getText(), "C -1");
    EXPECT_EQ (row.output.getText(), "OFF");
    EXPECT_EQ (row.midiChannel.getText(), "16");
    EXPECT_EQ (overlay.getChannelViews()[0].lowKey, 200) << "the view keeps the value as it came";
}

TEST (MixSettingsOverlay, LayoutAndButtonColour)
{
    MixSettingsOverlayPanel overlay;
    overlay.setSize (922, overlay.getPreferredHeight());

    // Rows start at 68 and follow at 66, which is 60 for the row and 6 for the gap: 68 + 7 * 66 =
    // 530. The width of 878 leaves 22 on either side of 922.
    EXPECT_EQ (overlay.getRow (0).getBounds(), juce::Rectangle<int> (22, 68, 878, 60));
    EXPECT_EQ (overlay.getRow (7).getBounds(), juce::Rectangle<int> (22, 530, 878, 60));
    EXPECT_EQ (overlay.shiftButton.getBounds(), juce::Rectangle<int> (772, 598, 128, 26));
    EXPECT_EQ (overlay.closeButton.getBounds(), juce::Rectangle<int> (792, 9, 86, 32));
    // These bounds are relative to the row, not to the overlay.
    EXPECT_EQ (overlay.getRow (0).enableButton.getBounds(), juce::Rectangle<int> (813, 27, 24, 24));
    EXPECT_EQ (overlay.getRow (0).programValue.getBounds(), juce::Rectangle<int> (75, 24, 280, 32));

    // Lower than it likes: the last rows shrink to what remains.
    overlay.setSize (922, 400);
    // The rows may reach down to 382 here. Row 3 ends at 326 and keeps its full height, row 4
    // starts at 332 and gets the remaining 50, and row 5 would start at 398, so its height is 0
    // and not negative.
    EXPECT_EQ (overlay.getRow (3).getHeight(), 60);
    EXPECT_EQ (overlay.getRow (4).getHeight(), 50);
    EXPECT_EQ (overlay.getRow (5).getHeight(), 0);

    overlay.setButtonColour (juce::Colour (0xff8d2c4d));
    EXPECT_EQ (overlay.closeButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8d2c4d));
    // The pressed state gets a lighter shade derived from the colour passed in, so the two colour
    // ids are not expected to be equal.
    EXPECT_EQ (overlay.shiftButton.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff9e4c68));
}
