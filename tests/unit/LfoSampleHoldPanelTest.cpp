/*
 * Drives the sample-and-hold panel through its public controls and checks three things: the
 * conversion between raw rate and Hz, what the controls show, and what the callbacks report. A
 * recording wrapper turns callbacks into text, so a test can compare a whole sequence of edits in
 * one string. Values go in two ways: setters, which must stay silent, and control edits, which
 * must report. Button clicks need the message loop pumped before their effect can be read, while
 * knob and slider edits notify synchronously.
 */
#include <gtest/gtest.h>

#include "panels/LfoSampleHoldPanel.h"
#include "support/ComboChoice.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// The callbacks capture this, so an instance has to stay where it was constructed; a copy's
// callbacks would still write to the first object's list.
class RecordedSampleHoldPanel
{
public:
    RecordedSampleHoldPanel()
    {
        // Sized before the callbacks are attached, so nothing from the first layout can end up in
        // the reports.
        panel.setSize (680, 106);
        panel.onSourceChanged = [this] (int v) { reports.add ("source " + juce::String (v)); };
        panel.onLevelChanged = [this] (double v) { reports.add ("level " + juce::String (v, 2)); };
        panel.onOffsetChanged = [this] (double v) { reports.add ("offset " + juce::String (v, 2)); };
        panel.onRateChanged = [this] (double v) { reports.add ("rate " + juce::String (v, 2)); };
        panel.onEnableChanged = [this] (bool v) { reports.add (juce::String ("enable ") + (v ? "on" : "off")); };
    }


    juce::String shown() const
    {
        return juce::StringArray { panel.categoryCombo.getText(), panel.typeCombo.getText(), panel.levelGroup.valueBox.getText(),
                                   panel.offsetGroup.valueBox.getText(), panel.rateGroup.valueBox.getText(),
                                   panel.isEnabled() ? "enabled" : "disabled" }
            .joinIntoString (" | ");
    }

    // Reading also empties the list, so a check covers just the reports since the previous call,
    // and an empty string means that no callback ran.
    juce::String takeReports()
    {
        const auto text = reports.joinIntoString (", ");
        reports.clear();
        return text;
    }

    LfoSampleHoldPanel panel;
    juce::StringArray reports;
};
} // namespace

TEST (LfoSampleHoldPanel, RateFollowsTheMeasuredTableBothWays)
{
    const std::pair<double, double> rawToRate[] {
        { -50, 0.02 }, { 0, 0.02 }, { 100, 0.02 }, { 200, 0.02 }, { 2266, 1.04 }, { 2394, 1.37 }, { 3824, 50.0 }, { 4095, 100.0 },
        { 9000, 100.0 },
    };

    for (const auto& [raw, rate] : rawToRate)
        EXPECT_NEAR (sampleHoldRawToRate (raw), rate, 1.0e-9) << raw;

    EXPECT_EQ (juce::String (sampleHoldRawToRate (3000), 2), "4.67");

    const std::pair<double, double> rateToRaw[] {
        { 0.01, 0 }, { 0.02, 0 }, { 1.04, 2266 }, { 1.37, 2394 }, { 100, 4095 }, { 250, 4095 },
    };

    for (const auto& [rate, raw] : rateToRaw)
        EXPECT_NEAR (sampleHoldRateToRaw (rate), raw, 1.0e-6) << rate;

    // Unrounded: the rate controls' whole steps snap it.
    EXPECT_NEAR (sampleHoldRateToRaw (10.0), 3320.8, 0.05);
}

TEST (LfoSampleHoldPanel, SetValuesShowsEverythingAndReportsNothing)
{
    RecordedSampleHoldPanel s;
    EXPECT_EQ (s.shown(), "KEYBOARD / VOICE | OFFSET ONLY | 50.00 | 0.00 | 0.02 Hz | enabled");

    s.panel.setValues (1399, 20.0, -10.5, 1.37, false);
    EXPECT_EQ (s.shown(), "RANDOM / S&H | VOICE RANDOM | 20.00 | -10.50 | 1.37 Hz | disabled");
    EXPECT_DOUBLE_EQ (s.panel.rateGroup.knob.getValue(), 2394.0);
    EXPECT_DOUBLE_EQ (s.panel.rateGroup.slider.getValue(), 2394.0);

    // 10 Hz converts to about raw 3320.8, which the knob's whole steps turn into 3321.
    s.panel.setValues (0, 0.0, 0.0, 10.0, true);
    EXPECT_DOUBLE_EQ (s.panel.rateGroup.knob.getValue(), 3321.0);
    s.panel.setValues (4095, 0.0, 0.0, 250.0, true);
    EXPECT_EQ (s.shown(), "EXTERNAL / MIDI CC | MIDI CC H | 0.00 | 0.00 | 100.00 Hz | enabled");
    // One check at the end covers all three setValues calls, because nothing has emptied the list
    // since construction.
    EXPECT_EQ (s.takeReports(), "");
}

// The dead zone around the centre includes its edge: -3.0 becomes 0, while -3.01 and 3.5 stay. The
// rate has no such zone, so raw 2 is kept even though it still reads 0.02 Hz.
TEST (LfoSampleHoldPanel, LevelAndOffsetSnapToTheCentreButRateDoesNot)
{
    RecordedSampleHoldPanel s;

    // The synchronous notification runs the callback inside setValue, so the mirrored knob and the
    // report can be checked on the next line. The snapped value is what gets reported.
    s.panel.levelGroup.slider.setValue (2.5, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (s.panel.levelGroup.slider.getValue(), 0.0);
    EXPECT_DOUBLE_EQ (s.panel.levelGroup.knob.getValue(), 0.0);
    s.panel.levelGroup.knob.setValue (3.5, juce::sendNotificationSync);
    s.panel.offsetGroup.knob.setValue (-3.0, juce::sendNotificationSync);
    s.panel.offsetGroup.knob.setValue (-3.01, juce::sendNotificationSync);
    s.panel.rateGroup.knob.setValue (3824, juce::sendNotificationSync);
    s.panel.rateGroup.slider.setValue (2, juce::sendNotificationSync);
    EXPECT_EQ (s.takeReports(), "level 0.00, level 3.50, offset 0.00, offset -3.01, rate 50.00, rate 0.02");
    EXPECT_DOUBLE_EQ (s.panel.rateGroup.knob.getValue(), 2.0);
    EXPECT_EQ (s.panel.rateGroup.valueBox.getText(), "0.02 Hz");
}

TEST (LfoSampleHoldPanel, SourceDropdownsReportTheBandRawValue)
{
    RecordedSampleHoldPanel s;

    // Choosing a category refills the type list, selects a type and reports that type's raw value
    // once, here 932. The later type choice reports separately.
    chooseItem (s.panel.categoryCombo, "TRACKING GENERATOR");
    EXPECT_EQ (s.panel.typeCombo.getNumItems(), 2);
    EXPECT_EQ (s.panel.typeCombo.getText(), "TRACK GEN STEP");
    chooseItem (s.panel.categoryCombo, "RANDOM / S&H");
    chooseItem (s.panel.typeCombo, "GLOBAL RANDOM");
    EXPECT_EQ (s.takeReports(), "source 932, source 725, source 2539");
}

TEST (LfoSampleHoldPanel, EnableAndModButtonsDriveTheirLeds)
{
    RecordedSampleHoldPanel s;
    // Image equality compares the shared pixel data and not the colours, so two blank images of
    // the same size still count as different.
    juce::Image lit (juce::Image::RGB, 4, 4, true), unlit (juce::Image::RGB, 4, 4, true);
    s.panel.setLedBaseImages (lit, unlit);
    EXPECT_EQ (s.panel.enableLed.getImage(), lit);
    EXPECT_EQ (s.panel.modLed.getImage(), unlit);

    s.panel.enableButton.triggerClick();
    // triggerClick posts the click as a message, so nothing has changed until the loop has run.
    orvane::test::pumpFor (20);
    EXPECT_EQ (s.panel.enableLed.getImage(), unlit);
    EXPECT_EQ (s.takeReports(), "enable off");

    // Without a handler the MOD button toggles its LED; with one, only the handler runs.
    s.panel.modButton.triggerClick();
    orvane::test::pumpFor (20);
    EXPECT_EQ (s.panel.modLed.getImage(), lit);

    int modClicks = 0;
    s.panel.onModButtonClicked = [&modClicks] { ++modClicks; };
    s.panel.modButton.triggerClick();
    orvane::test::pumpFor (20);
    EXPECT_EQ (modClicks, 1);
    // The flag is still set from the earlier click without a handler; this second click left it
    // alone, as it would have gone off had the toggle run too.
    EXPECT_TRUE (s.panel.isModAssigned());

    s.panel.setModAssigned (false);
    EXPECT_EQ (s.panel.modLed.getImage(), unlit);
}

TEST (LfoSampleHoldPanel, LayoutPlacesTheThreeGroupsAndTheLedRows)
{
    RecordedSampleHoldPanel s;
    s.panel.resized();

    EXPECT_EQ (s.panel.categoryCombo.getBounds(), juce::Rectangle<int> (0, 20, 186, 30));
    EXPECT_EQ (s.panel.levelGroup.knob.getBounds(), juce::Rectangle<int> (201, -1, 38, 38));
    EXPECT_EQ (s.panel.offsetGroup.knob.getBounds(), juce::Rectangle<int> (448, -1, 38, 38));
    EXPECT_EQ (s.panel.rateGroup.valueBox.getBounds(), juce::Rectangle<int> (436, 67, 76, 26));
    EXPECT_EQ (s.panel.enableButton.getBounds(), juce::Rectangle<int> (563, 60, 24, 24));
    EXPECT_EQ (s.panel.modLed.getBounds(), juce::Rectangle<int> (648, 80, 18, 18));
}
