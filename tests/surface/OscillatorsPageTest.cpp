// The OSCILLATORS page's section panels driven like a user: the exact NRPNs each click and
// turn sends through the host MIDI route, values from the A6 shown without a send back, the
// MOD LEDs and the square width setting, and snapshots of the panels and the page.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Builds a fresh editor on the OSCILLATORS page for each test and records both ways out of it:
// MIDI for the host in host, and parameter changes in reports. Tests put values in silently
// through hold or as host MIDI through hostSendsNrpn, act on the panels, then compare sent() with
// text built by nrpn(). Both records start empty after SetUp, so whatever a test finds there was
// caused by the test itself.
class OscillatorsPage : public ::testing::Test
{
public:
    // The order of these members matters: the editor's callbacks use host and reports, so both
    // must be constructed before the editor and destroyed after it.
    TemporaryAppData appData;
    MidiRecorder host;
    std::vector<HostReport> reports;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.push_back ({ id, value }); });

    void SetUp() override
    {
        pumpFor (20);
        editor->setVisible (true); // as in its window, so that a click finds what lies there
        clickOn (*editor, editor->pageTabButtons[2]);
        pumpFor (5);
        // Drops whatever start-up and the page change sent, so that a test's first sent() holds
        // only its own messages.
        clearRecords();
    }

    /** A switch clicked at its centre on the surface: what lies on top there takes the click. */
    void clickSwitch (const juce::Component& button)
    {
        clickOn (*editor, button);
        pumpFor (5);
    }

    void clearRecords()
    {
        // The taken messages are thrown away on purpose; taking them is what empties the recorder.
        host.take();
        reports.clear();
    }

    // Returns a reference, so a gtest ASSERT, which needs a void function, cannot be used here. An
    // unknown id is recorded as a failure and the first control stands in for it, which avoids a
    // null dereference; later expectations in that test then concern the wrong control.
    ParameterControl& control (const juce::String& id) const
    {
        auto* c = editor->findParameterControl (id);
        EXPECT_NE (c, nullptr) << id;
        return c != nullptr ? *c : *editor->parameterControls.front();
    }

    /** Sets a control as a received value would, then the panels follow. */
    void hold (const juce::String& id, int raw)
    {
        control (id).setRawValueSilently (raw);
        // Called directly, so that a test can read the panels at once without pumping the message
        // loop.
        editor->refreshPageDisplays();
    }

    // Drains the recorder, so each call reports only what went out since the last one, in order,
    // as "number=value" parts with a space between them. Nothing sent gives an empty string.
    juce::String sent() { return nrpnsIn (host.take()).joinIntoString (" "); }

    // Feeds the messages in where the host's MIDI enters. The controls need not have changed on
    // return: callers pump the message loop or call timerCallback before they look.
    void hostSendsNrpn (int number, int value)
    {
        for (const auto& message : NrpnMessages::makeNrpnMessages (1, number, value))
            editor->handleHostMidiMessage (message);
    }

    // Takes the oscillator's number, 1 or 2, while the panels are stored from index 0. A 0 would
    // become a huge index through the cast.
    Osc1WavesPanel& waves (int oscillator) { return editor->oscWavesPanels[static_cast<size_t> (oscillator - 1)]; }
};

// Writes one message the way sent() does, so nrpn (2070, 1) gives "2070=1" and several can be
// joined with spaces.
juce::String nrpn (int number, int value)
{
    return juce::String (number) + "=" + juce::String (value);
}
} // namespace

//==============================================================================================
TEST_F (OscillatorsPage, ClicksAndTurnsSendTheirParameter)
{
    struct Case
    {
        juce::String what;
        std::function<void (OscillatorsPage&)> setUp;
        std::function<void (OscillatorsPage&)> act;
        // A function rather than a text, because it is worked out after the act and may ask the
        // live controls for their NRPN or their scaling.
        std::function<juce::String (OscillatorsPage&)> expected;
    };

    // Both helpers capture by value, since the functions they return are stored in the case list
    // and run long after the arguments have gone.
    const auto fixed = [] (juce::String text) { return [text] (OscillatorsPage&) { return text; }; };
    const auto holding = [] (juce::String id, int raw) { return [id, raw] (OscillatorsPage& t) { t.hold (id, raw); }; };

    // Every switch of both oscillators' panels, clicked where it lies on the surface.
    using Switch = juce::Button& (*) (OscillatorsPage&, int);
    // One row serves both oscillators: the parameter is only the end of the id, and the loop below
    // puts "osc1." or "osc2." before it.
    struct WaveSwitch
    {
        const char* name;
        const char* parameter;
        // The starting value decides what a click means. With the saw at 1, a click on POS
        // switches it off and sends 0, while a click on NEG changes it straight to 2.
        int heldBefore;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // fixture and the oscillator number are passed in at the click.
        Switch button;
        // The raw value on the wire, not a plain on or off: the envelope's pitch enable uses 4096
        // for on, where the square uses 1.
        int sentValue;
    };

    const WaveSwitch waveSwitches[] {
        { "SQR on", "square", 0, [] (OscillatorsPage& t, int o) -> juce::Button& { return t.waves (o).sqrButton; }, 1 },
        { "SQR off", "square", 1, [] (OscillatorsPage& t, int o) -> juce::Button& { return t.waves (o).sqrButton; }, 0 },
        { "SAW POS in mode 1 clears the saw", "saw", 1, [] (OscillatorsPage& t, int o) -> juce::Button& { return t.waves (o).sawPositiveButton; }, 0 },
        { "SAW NEG in mode 1 selects negative", "saw", 1, [] (OscillatorsPage& t, int o) -> juce::Button& { return t.waves (o).sawNegativeButton; }, 2 },
        { "TRI on", "triangle", 0, [] (OscillatorsPage& t, int o) -> juce::Button& { return t.waves (o).triButton; }, 1 },
        { "SINE on", "sine", 0, [] (OscillatorsPage& t, int o) -> juce::Button& { return t.waves (o).sineButton; }, 1 },
        { "ENV 1 pitch enable on sends the A6's 4096", "env1pitch.enable", 0,
          [] (OscillatorsPage& t, int o) -> juce::Button& { return t.editor->oscEnvPitchPanels[static_cast<size_t> (o - 1)].enableButton; }, 4096 },
        { "ENV 1 pitch enable off", "env1pitch.enable", 4096,
          [] (OscillatorsPage& t, int o) -> juce::Button& { return t.editor->oscEnvPitchPanels[static_cast<size_t> (o - 1)].enableButton; }, 0 },
    };

    std::vector<Case> cases;

    // Eight rows for two oscillators make sixteen cases, and the two added below bring the list to
    // eighteen.
    for (int oscillator = 1; oscillator <= 2; ++oscillator)
    {
        for (const auto& w : waveSwitches)
        {
            const auto id = "osc" + juce::String (oscillator) + "." + w.parameter;
            // The NRPN number comes from the control with this id, so the case shows that the
            // click reached this oscillator's parameter and not its twin on the other panel.
            cases.push_back ({ "OSC " + juce::String (oscillator) + " " + w.name, holding (id, w.heldBefore),
                               [w, oscillator] (auto& t) { t.clickSwitch (w.button (t, oscillator)); },
                               [id, w] (auto& t) { return nrpn (t.control (id).getInfo().nrpn, w.sentValue); } });
        }
    }

    // The synchronous notification runs the dropdown's change handler inside the call, just as a
    // user's choice would. Item id 3 must go out as raw 2052, not as its position in the list.
    cases.push_back ({ "NZEXT Red Noise", holding ("osc.nzext.source", 0),
                       [] (auto& t) { t.editor->noiseExtModPanel.sourceDropdown.setSelectedId (3, juce::sendNotificationSync); },
                       fixed (nrpn (1925, 2052)) });
    // The knob works in percent and the wire in raw values, so the expected number goes through
    // the control's own scaling.
    cases.push_back ({ "OSC 2 square width 75 %", holding ("osc2.pwm", 0),
                       [] (auto& t) { t.waves (2).widthKnob.setValue (75.0, juce::sendNotificationSync); },
                       [] (auto& t) { return nrpn (2062, t.control ("osc2.pwm").displayToRawValue (75.0)); } });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.setUp (*this);
        // All cases share one editor, so anything the setup or the previous case left behind must
        // go before the act.
        clearRecords();
        c.act (*this);
        pumpFor (10);
        // The whole text is compared, so an additional message fails the case just as a missing or
        // wrong one does.
        EXPECT_EQ (sent(), c.expected (*this));
    }
}

TEST_F (OscillatorsPage, TuningPanelWritesOnlyItsOwnOscillator)
{
    // Oscillator 1 is held away from zero, so that a write by the other panel, even one of 0,
    // would show as a change.
    hold ("osc1.cents", control ("osc1.cents").displayToRawValue (-10));
    hold ("osc2.cents", 2048);
    const auto osc1Before = control ("osc1.cents").getRawValue();
    const auto osc1Text = editor->oscTuningPanels[0].centsValueBox.getText();
    clearRecords();

    editor->oscTuningPanels[1].centsSlider.setValue (25, juce::sendNotificationSync);

    auto& cents = control ("osc2.cents");
    // Raw values are whole steps, so 25 cents may only be met closely. The checks below use the
    // raw value actually stored and are exact.
    EXPECT_NEAR (cents.rawToDisplayValue (cents.getRawValue()), 25.0, 0.5);
    EXPECT_EQ (reports, (std::vector<HostReport> { { "osc2.cents", cents.getRawValue() } }));
    EXPECT_EQ (sent(), nrpn (2049, cents.getRawValue()));
    EXPECT_EQ (control ("osc1.cents").getRawValue(), osc1Before);
    EXPECT_EQ (editor->oscTuningPanels[0].centsValueBox.getText(), osc1Text);
    // Scaling to raw and back may land just short of -10, for instance at -9.99, so both
    // beginnings are accepted.
    EXPECT_TRUE (osc1Text.startsWith ("-9") || osc1Text.startsWith ("-10")) << osc1Text;
}

TEST_F (OscillatorsPage, WaveModTabsToggleTheOscillatorsRoutes)
{
    // Each press names a different route, which keeps the overlay open and only changes its
    // destination. Pressing the same route twice would close it.
    const std::pair<juce::Button*, const char*> modButtons[] { { &waves (2).modButtons[0], "OSC2 MOD1" },
                                                              { &waves (2).waveModButton, "OSC2 PWM" },
                                                              { &waves (1).modButtons[2], "OSC1 MOD3" } };

    for (const auto& [button, route] : modButtons)
    {
        clickSwitch (*button);
        pumpFor (10);
        EXPECT_TRUE (editor->modOverlay.isVisible()) << route;
        EXPECT_EQ (editor->modOverlay.currentDestination(), route);
        EXPECT_EQ (editor->modOverlay.currentSection(), 0) << route;
    }
    // Covers all three clicks together, as nothing has drained the recorder since SetUp.
    EXPECT_EQ (sent(), "");
}

TEST_F (OscillatorsPage, IncomingValuesShowWithoutASendBack)
{
    // 30 % of 4095 lies between two whole raw values. The expected text below is computed from the
    // rounded value, so the rounding cannot upset the comparison.
    const auto pwmRaw = juce::roundToInt (0.3 * 4095);
    hostSendsNrpn (1940, 1);                 // OSC 1 SQR on
    hostSendsNrpn (1947, pwmRaw);            // OSC 1 width 30 %
    hostSendsNrpn (1952, 4096);              // ENV 1 to OSC 1 pitch on
    hostSendsNrpn (1925, 3075);              // NZEXT source OSC 1
    // The source is sent last, so waiting for it lets the three messages before it go in first.
    // ASSERT stops the test on a timeout, where the panel checks would mean nothing.
    ASSERT_TRUE (pumpUntil ([this] { return control ("osc.nzext.source").getRawValue() == 3075; }, 2000));
    // Leaves time for the panels to follow and for a mistaken send back to reach the recorder.
    pumpFor (50);

    EXPECT_TRUE (waves (1).squareWaveDisplay.isSquareOn());
    EXPECT_EQ (waves (1).widthValueBox.getText(), juce::String (control ("osc1.pwm").rawToDisplayValue (pwmRaw), 2));
    EXPECT_TRUE (editor->oscEnvPitchPanels[0].enableButton.getToggleState());
    EXPECT_EQ (editor->noiseExtModPanel.sourceDropdown.getText(), "OSC 1");
    EXPECT_EQ (host.size(), 0u) << sent();
}

TEST_F (OscillatorsPage, RefreshersCopyTheControlsIntoThePanels)
{
    hold ("osc2.semitone", control ("osc2.semitone").displayToRawValue (7));
    hold ("osc2.cents", 2048);
    hold ("osc2.fine", 2048);
    // The frequency below holds only for exactly 7 semitones with cents and fine at zero. Raw 2048
    // is the zero point of both, which these lines confirm first.
    ASSERT_EQ (control ("osc2.semitone").rawToDisplayValue (control ("osc2.semitone").getRawValue()), 7.0);
    ASSERT_EQ (control ("osc2.cents").rawToDisplayValue (2048), 0.0);
    ASSERT_EQ (control ("osc2.fine").rawToDisplayValue (2048), 0.0);
    hold ("osc2.square", 0);
    hold ("osc2.saw", 2);
    hold ("osc2.env1pitch.amount", control ("osc2.env1pitch.amount").displayToRawValue (-50));
    hold ("osc.nzext.osc2pwm", control ("osc.nzext.osc2pwm").displayToRawValue (64));

    const auto& tuning = editor->oscTuningPanels[1];
    EXPECT_EQ (tuning.semitoneValueBox.getText(), "7");
    // Seven semitones above 440 Hz is 440 * 2^(7/12), about 659.255, shown with two decimals as
    // 659.26.
    EXPECT_EQ (tuning.a4EqualsValueBox.getText(), "659.26 Hz");
    EXPECT_EQ (editor->oscTuningReadoutLabels[1].getText(), "OSC 2 estimated A4: 659.26 Hz");
    EXPECT_TRUE (editor->oscTuningReadoutLabels[1].getTooltip().startsWith ("OSC 2\nEstimated A4: 659.26 Hz\n"));
    // The readout label is hidden on this page, yet its text and tooltip are kept up to date.
    EXPECT_FALSE (editor->oscTuningReadoutLabels[1].isVisible());

    EXPECT_FALSE (waves (2).squareWaveDisplay.isSquareOn());
    EXPECT_FALSE (control ("osc2.pwm").valueBox.isEnabled()) << "the width control dims with the square off";
    auto& amount = control ("osc2.env1pitch.amount");
    EXPECT_EQ (editor->oscEnvPitchPanels[1].envLevelValueBox.getText(), juce::String (amount.rawToDisplayValue (amount.getRawValue()), 2));
    EXPECT_NEAR (editor->oscEnvPitchPanels[1].envLevelKnob.getValue(), -50.0, 0.05);
    EXPECT_EQ (editor->noiseExtModPanel.amounts[4].valueBox.getText(), "64");
    EXPECT_EQ (host.size(), 0u);
}

TEST_F (OscillatorsPage, ModRouteIndicatorsLightTheWavePanelsLeds)
{
    editor->updateModRouteIndicator ("OSC2 PWM", true);
    editor->updateModRouteIndicator ("OSC1 MOD2", true);

    // Comparing two juce::Image objects asks whether they share the same pixel data, not whether
    // they look alike. An LED counts as lit when it shows anything but the editor's own off image.
    const auto lit = [] (const juce::ImageComponent& led, const MainComponent& e) { return ! (led.getImage() == e.ledOffImage); };
    EXPECT_TRUE (lit (waves (2).waveModLed, *editor));
    // The same LED on the other oscillator's panel must stay dark, which catches a route sent to
    // the wrong panel. The MOD2 checks below do this in the other direction, at index 1 because
    // the LEDs count from 0.
    EXPECT_FALSE (lit (waves (1).waveModLed, *editor));
    EXPECT_TRUE (lit (waves (1).modLeds[1], *editor));
    EXPECT_FALSE (lit (waves (2).modLeds[1], *editor));

    editor->updateModRouteIndicator ("OSC2 PWM", false);
    EXPECT_FALSE (lit (waves (2).waveModLed, *editor));
}

TEST_F (OscillatorsPage, SquareWidthFixMovesTheDetentOnBothPanels)
{
    editor->squareWidthFixList.setSelectedId (2, juce::sendNotificationSync);
    clearRecords();

    for (int oscillator = 1; oscillator <= 2; ++oscillator)
    {
        auto& panel = waves (oscillator);
        // Replaces the reading of the keyboard with "no keys held", so that the detent does not
        // depend on what is pressed while the test runs.
        panel.currentModifiers = [] { return juce::ModifierKeys(); };
        // 53.5 is close enough to the moved detent to be pulled to 52, both on the knob and in the
        // stored parameter.
        panel.widthKnob.setValue (53.5, juce::sendNotificationSync);
        EXPECT_NEAR (panel.widthKnob.getValue(), 52.0, 0.02) << oscillator;
    }

    auto& pwm = control ("osc1.pwm");
    EXPECT_NEAR (pwm.rawToDisplayValue (pwm.getRawValue()), 52.0, 0.02);
    // One message for each panel: the value before the snap must not go out as well.
    EXPECT_EQ (nrpnsIn (host.take()).size(), 2);
}

TEST_F (OscillatorsPage, PanelsSitInTheirBandsOnlyOnThisPage)
{
    const auto& bands = editor->sectionPanelBands;
    // ASSERT, because the next line dereferences the optional and an empty one must end the test
    // here.
    ASSERT_TRUE (bands.oscWaves[1].has_value());
    EXPECT_EQ (waves (2).getBounds(), *bands.oscWaves[1]);
    EXPECT_TRUE (waves (2).isVisible());
    // Bounds are relative to the scrolled page, not to the window. Two panels of 453 with a gap of
    // 16 fill its width of 922.
    EXPECT_EQ (editor->oscTuningPanels[0].getBounds(), juce::Rectangle<int> (0, 32, 453, 118));
    EXPECT_EQ (editor->oscEnvPitchPanels[1].getBounds(), juce::Rectangle<int> (469, 486, 453, 84));
    EXPECT_EQ (editor->noiseExtModPanel.getBounds(), *bands.noiseExtModulation);
    EXPECT_TRUE (editor->noiseExtModPanel.isVisible());
    EXPECT_TRUE (writeSnapshot (*editor, "oscillators-page.png").existsAsFile());

    editor->selectPage (3);
    EXPECT_FALSE (waves (2).isVisible());
    EXPECT_FALSE (editor->oscTuningPanels[0].isVisible());
    EXPECT_FALSE (editor->noiseExtModPanel.isVisible());
}

//==============================================================================================
TEST_F (OscillatorsPage, PanelSnapshots)
{
    // The panels below are separate instances, not the editor's own; the editor only lends its
    // looks and LED images, and so must outlive the page's use of them.
    auto& e = *editor;
    SnapshotPage page (1180, 720, juce::Colour (0xffc4c4c4));

    auto& tuningWorked = page.add<Osc1TuningPanel> ({ 10, 10, 400, 120 });
    auto& tuningPage = page.add<Osc1TuningPanel> ({ 430, 10, 453, 118 });
    auto& wavesOn = page.add<Osc1WavesPanel> ({ 10, 150, 560, 130 });
    auto& wavesOff = page.add<Osc1WavesPanel> ({ 600, 150, 560, 130 });
    auto& wavesPage = page.add<Osc1WavesPanel> ({ 10, 300, 453, 128 });
    auto& envWorked = page.add<OscEnvPitchPanel> ({ 10, 450, 400, 60 });
    auto& envPage = page.add<OscEnvPitchPanel> ({ 430, 450, 453, 84 });
    auto& nzext = page.add<OscModulationPanel> ({ 10, 560, 700, 80 });

    for (auto* tuning : { &tuningWorked, &tuningPage })
    {
        tuning->setKnobLookAndFeel (e.knobLook);
        tuning->setSliderLookAndFeel (e.sliderLook);
        tuning->setTuning (7, -12, 40, 2048, 2048, 2048);
    }

    for (auto* panel : { &wavesOn, &wavesOff, &wavesPage })
    {
        panel->setButtonLookAndFeels (e.smallBlackButtonLook, e.smallLightGreyButtonLook);
        panel->setKnobLookAndFeel (e.knobLook);
        panel->setLedBaseImages (e.ledOnImage, e.ledOffImage);
        panel->showModRows();
        // Lays the panel out again now that the MOD rows are shown.
        panel->resized();
        panel->setModLed (1, true);
        panel->setModLed (3, true);
    }

    // The second argument takes 1, 2 and 0 in turn, so the three panels show each raw value of the
    // saw.
    wavesOn.setWaveValues (true, 1, false, true, 30, 80);
    wavesOff.setWaveValues (false, 2, true, false, 30, 80);
    wavesPage.setWaveValues (true, 0, true, true, 50, 50);

    for (auto* panel : { &envWorked, &envPage })
    {
        panel->setButtonLookAndFeel (e.smallLightGreyButtonLook);
        panel->setKnobLookAndFeel (e.knobLook);
        panel->setSliderLookAndFeel (e.sliderLook);
    }

    // The same numbers with the enable on and off, so that the pictures differ in that state and
    // in size only.
    envWorked.setValues (true, 45.5, -12);
    envPage.setValues (false, 45.5, -12);
    nzext.setKnobLookAndFeel (e.knobLook);
    nzext.setValueBoxLookAndFeel (e.valueBoxLook);
    nzext.setValues (2052, 10, 25, 50, 75, 100);

    // Only the writing of the file is checked. How the panels look is left to whoever opens the
    // picture.
    EXPECT_TRUE (writeSnapshot (page, "oscillator-panels.png").existsAsFile());

    // Four columns of 90 and three rows of 100, plus a margin of 10, give 370 by 310. Width
    // changes along a row and level down a column, through 0, 50 and 100.
    SnapshotPage squares (4 * 90 + 10, 3 * 100 + 10, juce::Colour (0xffc4c4c4));

    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            const double widths[] { 0, 25, 50, 100 };
            const auto level = 50.0 * row;
            auto& display = squares.add<A6SquareWaveDisplay> ({ 10 + 90 * column, 10 + 100 * row, 72, 72 });
            display.setSquareOn (true);
            display.setWidthAndLevel (widths[column], level);
            // The caption is 88 wide and starts 8 to the left of the 72 wide picture, which
            // centres it; with columns 90 apart, neighbours do not touch.
            squares.caption ({ 10 + 90 * column - 8, 84 + 100 * row, 88, 14 },
                             "W" + juce::String (widths[column]) + " L" + juce::String (level));
        }
    }

    EXPECT_TRUE (writeSnapshot (squares, "square-wave-pictures.png").existsAsFile());
}

//==============================================================================================
TEST_F (OscillatorsPage, SyncAndFmPanelsSendTheirParameters)
{
    auto& sync = editor->modsPanel;
    auto& fm = editor->osc2ToOsc1FmPanel;
    hold ("osc2.sync", 0);
    hold ("osc2toosc1.assign", 2050);
    clearRecords();

    // HARD, HARD again, SOFT.
    clickSwitch (sync.syncButtons[0]);
    // A second press on the active mode switches sync off, so HARD sends 1 and then 0. SOFT then
    // starts from off and sends 2.
    clickSwitch (sync.syncButtons[0]);
    clickSwitch (sync.syncButtons[1]);
    EXPECT_EQ (sent(), nrpn (2070, 1) + " " + nrpn (2070, 0) + " " + nrpn (2070, 2));

    // Linked linear and exponential FM: one move, both parameters in that order.
    fm.amountGroups[1].slider.setValue (25.0, juce::sendNotificationSync);
    // The text comparison also fixes the order, linear before exponential, although it was the
    // exponential slider that moved.
    EXPECT_EQ (sent(), nrpn (1933, control ("osc2toosc1.linfm").displayToRawValue (25.0)) + " "
                           + nrpn (1934, control ("osc2toosc1.expfm").displayToRawValue (25.0)));

    // From the held 2050 the next assignment is 2561, and the control must store the same value
    // that goes out.
    clickSwitch (fm.assignButton);
    EXPECT_EQ (sent(), nrpn (1936, 2561));
    EXPECT_EQ (control ("osc2toosc1.assign").getRawValue(), 2561);

    clickSwitch (fm.modButton);
    EXPECT_TRUE (editor->modOverlay.isVisible());
    EXPECT_EQ (editor->modOverlay.currentDestination(), "OSC1 OSC2FM");
    EXPECT_EQ (sent(), "");
}

TEST_F (OscillatorsPage, SyncAndFmPanelsShowTheControlsValues)
{
    const auto lit = [this] (const juce::ImageComponent& led) { return ! (led.getImage() == editor->ledOffImage); };
    auto& fm = editor->osc2ToOsc1FmPanel;

    // The two LEDs exclude each other: 0 lights neither, 1 only HARD and 2 only SOFT.
    for (const auto& [raw, hard, soft] : { std::tuple { 0, false, false }, std::tuple { 1, true, false }, std::tuple { 2, false, true } })
    {
        hold ("osc2.sync", raw);
        EXPECT_EQ (lit (editor->modsPanel.syncLeds[0]), hard) << raw;
        EXPECT_EQ (lit (editor->modsPanel.syncLeds[1]), soft) << raw;
    }

    hold ("osc2toosc1.expfm", control ("osc2toosc1.expfm").displayToRawValue (12.5));
    hold ("osc2toosc1.assign", 3073);
    // "%g" drops trailing zeros, so the box shows 12.5 rather than 12.50.
    EXPECT_EQ (fm.amountGroups[1].valueBox.getText(), juce::String::formatted ("%g", control ("osc2toosc1.expfm").rawToDisplayValue (
                                                                                       control ("osc2toosc1.expfm").getRawValue())));
    // Assignment 3073 covers the second and third destinations, so the first LED stays dark.
    EXPECT_FALSE (lit (fm.amountGroups[0].assignLed));
    EXPECT_TRUE (lit (fm.amountGroups[1].assignLed));
    EXPECT_TRUE (lit (fm.amountGroups[2].assignLed));

    editor->updateModRouteIndicator ("OSC1 OSC2FM", true);
    EXPECT_TRUE (lit (fm.modLed));
    EXPECT_TRUE (fm.isModOn());
    editor->updateModRouteIndicator ("OSC1 OSC2FM", false);
    EXPECT_FALSE (lit (fm.modLed));
    EXPECT_EQ (host.size(), 0u) << sent();
}

TEST_F (OscillatorsPage, TheA6sFmAmountMovesTheDestinationsTheAssignSwitchShows)
{
    auto& e = *editor;
    auto& fm = e.osc2ToOsc1FmPanel;
    const auto lit = [&e] (const juce::ImageComponent& led) { return ! (led.getImage() == e.ledOffImage); };
    e.setSize (1280, 1024);
    e.setVisible (true);
    clickOn (e, e.pageTabButtons[2]);

    const auto assignPoint = e.getLocalPoint (&fm.assignButton, fm.assignButton.getLocalBounds().getCentre());
    // Makes sure that the button itself lies on top at its centre; otherwise the presses below
    // would land elsewhere and ASSIGN would never move.
    ASSERT_EQ (e.getComponentAt (assignPoint), &fm.assignButton);

    // Each press moves ASSIGN on; the A6's FM AMOUNT knob then reaches exactly the
    // destinations whose LEDs the panel lights (LIN FM, EXP FM, PWM).
    const char* destinations[] { "osc2toosc1.linfm", "osc2toosc1.expfm", "osc2toosc1.pwm" };
    auto amount = 100;

    const auto a6TurnsFmAmount = [&]
    {
        // Every turn uses a value not used before, 400 after the first press and 2500 after the
        // eighth. A destination can therefore not match through a value left from an earlier turn.
        amount += 300;
        hostSendsNrpn (1932, amount);
        // Runs the editor's timer by hand, so that the message just received is applied before the
        // next check.
        e.timerCallback();
    };

    for (int press = 0; press < 8; ++press)
    {
        clickOn (e, fm.assignButton);
        SCOPED_TRACE ("ASSIGN " + juce::String (control ("osc2toosc1.assign").getRawValue()).toStdString());
        a6TurnsFmAmount();

        // Compares two yes or no answers, so it fails both when a lit destination was missed and
        // when a dark one was moved.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ (control (destinations[i]).getRawValue() == amount, lit (fm.amountGroups[i].assignLed)) << destinations[i];

        // The knob's own parameter follows on every press, whatever the assignment.
        EXPECT_EQ (control ("osc2toosc1.softamount").getRawValue(), amount);
    }

    // A value set without the panel (a document, a preset, the host) counts the same: PWM only.
    hold ("osc2toosc1.assign", 1536);
    a6TurnsFmAmount();
    EXPECT_EQ (control ("osc2toosc1.pwm").getRawValue(), amount);
    EXPECT_NE (control ("osc2toosc1.linfm").getRawValue(), amount);
    EXPECT_NE (control ("osc2toosc1.expfm").getRawValue(), amount);
}

TEST_F (OscillatorsPage, SyncAndFmPanelsSitInTheirBands)
{
    auto& fm = editor->osc2ToOsc1FmPanel;
    auto& sync = editor->modsPanel;
    EXPECT_EQ (fm.getBounds(), juce::Rectangle<int> (0, 372, 759, 84));
    EXPECT_EQ (sync.getBounds(), juce::Rectangle<int> (771, 372, 151, 84));
    EXPECT_TRUE (fm.isVisible() && sync.isVisible());

    const auto onSurface = [this] (juce::Component& c) { return editor->getLocalArea (&c, c.getLocalBounds()).getPosition(); };
    const auto scrolled = editor->pageViewport.getViewPosition();
    // Surface position is the viewport's corner (334, 190) plus the panel's place on the page plus
    // the button's place in the panel, here (1126, 570). Adding the scroll offset back makes the
    // result independent of how far the page is scrolled.
    EXPECT_EQ (onSurface (sync.syncButtons[0]) + scrolled, juce::Point<int> (334 + 771 + 21, 190 + 372 + 8));
    EXPECT_EQ (onSurface (fm.assignButton) + scrolled, juce::Point<int> (334 + 717, 190 + 372 + 8));

    editor->selectPage (3);
    EXPECT_FALSE (fm.isVisible() || sync.isVisible());
}
