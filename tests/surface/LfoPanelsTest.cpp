// The LFOs page's wave and SYNC panels on the editor, driven like a user: what each edit sends
// on each tab, and how the page looks (rendered to PNG for a person to look at).
#include <gtest/gtest.h>

#include "device/MeasuredCurves.h"
#include "editor/MainComponent.h"
#include "support/ComboChoice.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <functional>

using namespace orvane::test;

namespace
{
// Index of the LFOs page in the editor's pageTabButtons.
constexpr int lfosTab = 1;

class LfoPanels : public ::testing::Test
{
protected:
    // The order of these members matters. The editor's callbacks write into host and hostReports,
    // so both are declared before the editor and, since destruction runs backwards, outlive it.
    TemporaryAppData appData;
    MidiRecorder host;
    std::vector<HostReport> hostReports;
    // The lambda stores what the editor reports to the host, apart from the MIDI that host
    // records. A test can therefore tell an edit that was reported from one that was sent.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { hostReports.push_back ({ id, value }); });

    void SetUp() override
    {
        pumpFor (20);
        editor->setVisible (true); // as in its window, so that a click finds what lies there
        click (editor->pageTabButtons[lfosTab]);
        // Whatever starting up and opening the page produced is thrown away, so that a test's
        // first look shows its own edits only.
        host.take();
        hostReports.clear();
    }

    /** The NRPNs sent since the last look, as "number=value" joined by blanks. */
    juce::String sent() { return nrpnsIn (host.take()).joinIntoString (" "); }

    /** A click at the button's centre on the surface: what lies on top there takes it. */
    void click (juce::Button& button)
    {
        clickOn (*editor, button);
        // Lets whatever the click posted run before the caller checks the result.
        pumpFor (5);
    }
};
} // namespace

// The cases share one editor and run in table order, so each starts from the state the earlier
// ones left. Reordering them changes the expected values, for example of the switches that are
// clicked on and then off.
TEST_F (LfoPanels, EachEditSendsTheParameterOfItsTabOrNothing)
{
    auto& e = *editor;
    auto& wave = e.lfoWavePanel;
    auto& sync = e.lfoSyncPanel;

    struct Case
    {
        int tab;
        const char* action;
        std::function<void()> act;
        // The exact text sent() must return. An empty string means that the edit must send nothing
        // at all.
        const char* nrpns;
    };

    // The synchronous notification runs the knob's listeners before setValue returns, so the NRPN
    // is there when the loop reads it.
    const auto turn = [] (juce::Slider& knob, double value) { knob.setValue (value, juce::sendNotificationSync); };
    // Filled in by the MOD case while the loop runs and checked after it.
    juce::String modsShown;

    // Phase 90 of 360 and level 25 of 100 are both a quarter of 4096, so both send 1024. Offset 30
    // lies 614 above the centre, 2048 + 614 = 2662. Offsets 1.5 and -2.0 both land on the centre
    // 2048, so the second changes nothing and sends nothing. The switches of LFO 1, 2 and 3 use
    // numbers 128 apart, such as 1031, 1159 and 1287.
    const Case cases[] {
        { 0, "wave type", [&] { chooseItem (wave.waveTypeBox, "TRIANGLE"); }, "1040=1600" },
        { 0, "polarization", [&] { chooseItem (wave.polarizationBox, "BI-POLARIZED"); }, "1045=2050" },
        { 0, "rate", [&] { turn (wave.rateGroup.knob, 767); }, "1034=767" },
        { 0, "rate between two measured points", [&] { turn (wave.rateGroup.slider, 3000); }, "1034=3000" },
        { 0, "phase", [&] { turn (wave.phaseGroup.slider, 90); }, "1042=1024" },
        { 0, "level", [&] { turn (wave.levelGroup.knob, 25); }, "1046=1024" },
        { 0, "offset", [&] { turn (wave.offsetGroup.knob, 30.0); }, "1044=2662" },
        { 0, "offset in the dead zone", [&] { turn (wave.offsetGroup.knob, 1.5); }, "1044=2048" },
        { 0, "offset in the dead zone again", [&] { turn (wave.offsetGroup.knob, -2.0); }, "" },
        { 0, "width", [&] { turn (wave.pwmWidthGroup.knob, 25); }, "1043=1024" },
        { 0, "delay", [&] { turn (wave.delayGroup.knob, 500); }, "1041=1497" },
        // The switches start from what the LFOs' parameters hold: KEY, and off.
        { 0, "LFO 1 starts on", [&] { click (wave.lfoRows[0].startsOnButton); }, "1031=4095" },
        { 0, "LFO 1 starts on again", [&] { click (wave.lfoRows[0].startsOnButton); }, "1031=0" },
        { 0, "LFO 1 enable", [&] { click (wave.lfoRows[0].enableButton); }, "1035=2049" },
        { 0, "LFO 1 enable again", [&] { click (wave.lfoRows[0].enableButton); }, "1035=0" },
        { 0, "LFO 2 starts on", [&] { click (wave.lfoRows[1].startsOnButton); }, "1159=4095" },
        { 0, "LFO 2 starts on again", [&] { click (wave.lfoRows[1].startsOnButton); }, "1159=0" },
        { 0, "LFO 2 enable", [&] { click (wave.lfoRows[1].enableButton); }, "1163=2050" },
        { 0, "LFO 2 enable again", [&] { click (wave.lfoRows[1].enableButton); }, "1163=0" },
        { 0, "LFO 3 starts on", [&] { click (wave.lfoRows[2].startsOnButton); }, "1287=4095" },
        { 0, "LFO 3 starts on again", [&] { click (wave.lfoRows[2].startsOnButton); }, "1287=0" },
        { 0, "LFO 3 enable", [&] { click (wave.lfoRows[2].enableButton); }, "1291=2069" },
        { 0, "LFO 3 enable again", [&] { click (wave.lfoRows[2].enableButton); }, "1291=0" },
        { 0, "sync source", [&] { chooseItem (sync.syncSourceBox, "MIDI CLOCK"); }, "1048=4095" },
        { 0, "step size", [&] { chooseItem (sync.stepSizeBox, "2 BARS"); }, "1049=1729" },
        { 0, "MOD", [&]
          {
              // If the overlay does not open, the text stays empty and the check after the loop
              // fails.
              click (wave.lfoRows[0].modButton);
              modsShown = e.modOverlay.isVisible() ? e.modOverlay.currentDestination() + "|" + juce::String (e.modOverlay.currentSection())
                                                   : juce::String();
          }, "" },
        { 0, "wave-type presets, then their X", [&]
          {
              // The overlay is closed again through its own button, since a click goes to whatever
              // lies on top and the overlay could take those of the later cases.
              click (wave.userPresetsButton);
              if (e.sectionPresetOverlay != nullptr)
                  click (e.sectionPresetOverlay->closeButton);
          }, "" },
        { 3, "wave type", [&] { chooseItem (wave.waveTypeBox, "NOISE"); }, "" },
        { 3, "polarization", [&] { chooseItem (wave.polarizationBox, "NEGATIVE"); }, "" },
        { 3, "rate", [&] { turn (wave.rateGroup.knob, 3000); }, "" },
        { 3, "delay", [&] { turn (wave.delayGroup.knob, 40); }, "" },
        { 3, "level", [&] { turn (wave.levelGroup.slider, 10); }, "" },
        { 3, "trigger type", [&] { chooseItem (e.lfoTriggerPanel.polarityCombo, "BI-POLAR"); }, "1418=800" },
        { 3, "FREERUN", [&] { click (e.lfoTriggerPanel.freerunButton); }, "" },
        { 3, "sync source", [&] { chooseItem (sync.syncSourceBox, "A6 GLOBAL CLOCK"); }, "1429=2050" },
        { 3, "step size", [&] { chooseItem (sync.stepSizeBox, "1 BAR"); }, "1430=1715" },
        { 3, "wave-type presets", [&] { click (wave.userPresetsButton); }, "" },
    };

    for (const auto& c : cases)
    {
        if (e.selectedLfoTab != c.tab)
        {
            click (e.lfoTabButtons[static_cast<size_t> (c.tab)]);
            // Drops anything the tab change itself sent, so it is not taken for the edit's output.
            host.take();
        }

        c.act();
        // EXPECT rather than ASSERT, so one wrong case does not hide the results of those after
        // it.
        EXPECT_EQ (sent(), c.nrpns) << "tab " << c.tab << ": " << c.action;
    }

    EXPECT_EQ (modsShown, "LFO 1 MOD|1");
    // The last case clicks the presets button on the fourth tab. The section is still that of LFO
    // 1, which shows that this click opened nothing new.
    EXPECT_EQ (e.sectionPresetOverlaySection, "wave-type-lfo1");
    // The delay travels in the envelope's time units (2 ms), the same units the panel shows.
    EXPECT_NEAR (envelopeTimeToDisplay (1497), 500.0, 1.0);
}

TEST_F (LfoPanels, StepSizeSendsAtOnceAndIsNotReportedToTheHost)
{
    auto& e = *editor;
    // With immediate sending off, an ordinary edit is held back. The step size has to go out
    // regardless.
    e.sendImmediately.setToggleState (false, juce::dontSendNotification);

    chooseItem (e.lfoWavePanel.waveTypeBox, "SAW");
    EXPECT_EQ (sent(), "");
    EXPECT_FALSE (hostReports.empty()) << "the wave type is an ordinary edit";
    hostReports.clear();

    chooseItem (e.lfoSyncPanel.stepSizeBox, "1 BAR");
    // Controllers 0x63 and 0x62 carry the NRPN number, 8 * 128 + 25 = 1049. Controllers 0x06 and
    // 0x26 carry the value, 13 * 128 + 51 = 1715, the same "1 BAR" value as on the other tab
    // above.
    EXPECT_EQ (wireText (host.take()), "B0 63 08 | B0 62 19 | B0 06 0D | B0 26 33");
    EXPECT_TRUE (hostReports.empty());
}

TEST_F (LfoPanels, TabsReachEveryPanelAndKeepEachLfosTriggerRange)
{
    auto& e = *editor;
    // One knob serves all the tabs, so its custom range has to be swapped when the tab changes.
    auto& level = e.lfoTriggerPanel.getLevelKnob();
    // An empty string means the values were accepted. The call also puts the range in place for
    // the LFO then selected, as the return to tab 0 shows.
    ASSERT_EQ (level.validateCustomRangeValues (-20.0, 60.0, A6KnobResponseCurve::linear), juce::String());

    click (e.lfoTabButtons[3]);
    EXPECT_EQ (e.lfoWavePanel.getSelectedLfo(), 3);
    EXPECT_EQ (e.lfoSyncPanel.getSelectedLfo(), 3);
    EXPECT_EQ (e.lfoSyncPanel.syncSourceBox.getItemText (0), "LOCAL S&H CLOCK");
    EXPECT_FALSE (e.lfoWavePanel.userPresetsButton.isEnabled());
    // The range set on the first tab must not follow the knob to this one.
    EXPECT_FALSE (level.hasCustomRange());

    click (e.lfoTabButtons[0]);
    EXPECT_TRUE (level.hasCustomRange());
    EXPECT_EQ (level.getCustomMinimum(), std::optional<double> (-20.0));

    // The route indicators light each LFO's MOD LED.
    e.updateModRouteIndicator ("LFO 2 MOD", true);
    // The route name counts LFOs from 1 and the rows count from 0, so "LFO 2 MOD" lights row 1 and
    // leaves row 0 dark.
    EXPECT_TRUE (e.lfoWavePanel.lfoRows[1].modActive);
    EXPECT_FALSE (e.lfoWavePanel.lfoRows[0].modActive);
    e.updateModRouteIndicator ("LFO 2 MOD", false);
    EXPECT_FALSE (e.lfoWavePanel.lfoRows[1].modActive);
}

TEST_F (LfoPanels, PageAndPanelSnapshots)
{
    auto& e = *editor;
    auto& wave = e.lfoWavePanel;
    EXPECT_TRUE (wave.isVisible());
    EXPECT_EQ (wave.getBounds(), juce::Rectangle<int> (0, 38, 922, 290));
    EXPECT_TRUE (e.lfoSyncPanel.isVisible());
    EXPECT_EQ (e.lfoSyncPanel.getBounds(), juce::Rectangle<int> (0, 516, 226, 106));

    // The rows get clearly different settings, so a row drawn with a neighbour's values stands out
    // in the picture.
    wave.setLfoModel (0, 4, 2, 0.436, 45, 80, 500, 10, 50);
    wave.setLfoModel (1, 1, 1, 2.0, 0, 100, 0, 0, 25);
    wave.setLfoModel (2, 2, 3, 25.0, 90, 60, 0, -20, 70);
    wave.setLfoToggles (1, false, false);
    e.updateModRouteIndicator ("LFO 3 MOD", true);
    // The size limits only show that an image with some content was written. How it looks is for a
    // person to judge.
    EXPECT_GT (writeSnapshot (wave, "lfo-wave-panel-lfo1.png").getSize(), 1000);
    EXPECT_GT (writeSnapshot (e, "page-lfos.png").getSize(), 10000);

    // A tab shows what that LFO's parameters hold.
    e.findParameterControl ("lfo3.shape")->setRawValueSilently (800);
    // The raw value was set silently, so it is the tab change that has to read the parameter and
    // show 800 as SAW.
    click (e.lfoTabButtons[2]);
    EXPECT_EQ (wave.waveTypeBox.getText(), "SAW");
    EXPECT_GT (writeSnapshot (wave, "lfo-wave-panel-lfo3.png").getSize(), 1000);

    click (e.lfoTabButtons[3]);
    EXPECT_GT (writeSnapshot (wave, "lfo-wave-panel-sample-hold.png").getSize(), 1000);
    EXPECT_GT (writeSnapshot (e, "page-lfos-sample-hold.png").getSize(), 10000);
}

// Needs no editor: the displays get their settings directly and are laid out on one sheet.
TEST (LfoWavePictures, SheetOfShapesPolaritiesAndSettings)
{
    struct Picture
    {
        LfoWaveSettings s;
        juce::String caption;
    };

    std::vector<Picture> pictures;
    const char* const shapes[] { "SQUARE", "SAW", "TRIANGLE", "SINE", "RANDOM", "NOISE" };
    const char* const polarities[] { "POS", "BI", "NEG" };

    // Three polarities of six shapes make 18 pictures. With six columns, each polarity fills a row
    // of its own.
    for (int polarity = 0; polarity < 3; ++polarity)
        for (int shape = 0; shape < 6; ++shape)
            pictures.push_back ({ { shape, polarity, 0.436, 0, 100, 0, 50 }, juce::String (shapes[shape]) + " " + polarities[polarity] });

    // 50 and 51 sit side by side to show the smallest step off the middle, and 25 and 99 show wide
    // departures. Three shapes at four widths add 12 pictures, two more rows.
    for (const auto width : { 25.0, 50.0, 51.0, 99.0 })
    {
        pictures.push_back ({ { 0, 1, 0.0076295, 0, 100, 0, width }, "SQUARE W " + juce::String (width, 0) });
        pictures.push_back ({ { 1, 1, 0.0076295, 0, 100, 0, width }, "SAW W " + juce::String (width, 0) });
        pictures.push_back ({ { 2, 1, 0.0076295, 0, 100, 0, width }, "TRI W " + juce::String (width, 0) });
    }

    pictures.push_back ({ { 3, 1, 0.436, 0, 100, 100, 50 }, "SINE BI OFFSET +100" });
    pictures.push_back ({ { 3, 1, 0.436, 0, 100, -100, 50 }, "SINE BI OFFSET -100" });
    pictures.push_back ({ { 3, 1, 0.436, 0, 0, 0, 50 }, "SINE LEVEL 0" });

    // Rates below 0.01 get seven decimals, because three would turn 0.0076295 into 0.008. The
    // others read 0.436 and 25.000.
    for (const auto rate : { 0.0076295, 0.436, 25.0 })
        pictures.push_back ({ { 3, 0, rate, 0, 100, 0, 50 }, "SINE " + juce::String (rate, rate < 0.01 ? 7 : 3) + " Hz" });

    constexpr int columns = 6, cellWidth = 160, cellHeight = 110;
    // Rounds up to whole rows. The 36 pictures give (36 + 5) / 6 = 6 rows, and a 37th would open a
    // seventh.
    const auto rows = (static_cast<int> (pictures.size()) + columns - 1) / columns;
    SnapshotPage page (columns * cellWidth, rows * cellHeight);

    for (size_t i = 0; i < pictures.size(); ++i)
    {
        // Evaluated from left to right: picture 8 has column 8 % 6 = 2, so x = 2 * 160 + 5 = 325,
        // and row 1, so y = 110 + 4 = 114.
        const auto x = static_cast<int> (i) % columns * cellWidth + 5;
        const auto y = static_cast<int> (i) / columns * cellHeight + 4;
        auto& display = page.add<LfoWaveDisplay> ({ x, y, 150, 86 });
        const auto& s = pictures[i].s;
        display.setWave (s.shape, s.polarity, s.rateHz, s.phaseDegrees, s.level, s.offset, s.pwmWidth);
        // Pictures 6, 13, 20, 27 and 34 are drawn unselected. As seven is one more than the column
        // count, they move one column to the right each time.
        display.setSelected (i % 7 != 6);
        page.caption ({ x, y + 88, 150, 16 }, pictures[i].caption);
    }

    EXPECT_GT (writeSnapshot (page, "lfo-wave-pictures.png").getSize(), 10000);
}
