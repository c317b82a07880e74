// The ENVELOPES page's envelope panel on the editor, driven like a user: what each edit sends
// for the envelope of the shown tab, the TRIGGER and RE-TRIGGER overlays, the stage-time send
// after a curve, the MOD LEDs, and how the page looks (rendered to PNG for a person to look at).
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "pages/PerformanceWidgets.h"
#include "support/ComboChoice.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

#include <functional>

using namespace orvane::test;

namespace
{
constexpr int envelopesTab = 4;

class EnvelopePage : public ::testing::Test
{
protected:
    // The order of these members matters: the app data folder and the recorder exist before the
    // editor starts and outlive it, because members are destroyed in reverse. The editor holds the
    // recorder's callback.
    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);

    // Lets the editor finish starting, shows the page and lets that settle too, then throws away
    // what was sent meanwhile, so that a test sees only the messages its own actions cause.
    void SetUp() override
    {
        pumpFor (20);
        editor->selectPage (envelopesTab);
        pumpFor (20);
        host.take();
    }

    /** The NRPNs sent since the last look, as "number=value" joined by blanks. */
    juce::String sent()
    {
        // Gives messages still under way a chance to arrive before the recorder is emptied. An
        // empty string means that no NRPN went out; other kinds of MIDI message do not show up
        // here.
        pumpFor (5);
        return nrpnsIn (host.take()).joinIntoString (" ");
    }

    // The id has to name a control the editor has, as the result is used without a check.
    int nrpnOf (const juce::String& id) const { return editor->findParameterControl (id)->getInfo().nrpn; }

    /** "number=raw" of a parameter as its control holds it now. */
    juce::String heldAs (const juce::String& id) const
    {
        // Has the same form as sent(), so the two can be compared directly where a test does not
        // spell out the raw value.
        return juce::String (nrpnOf (id)) + "=" + juce::String (editor->findParameterControl (id)->getRawValue());
    }

    double displayOf (const juce::String& id) const
    {
        const auto* control = editor->findParameterControl (id);
        return control->rawToDisplayValue (control->getRawValue());
    }

    static void click (juce::Button& button)
    {
        // triggerClick only posts the click, so the message loop must run before its effects can
        // be checked.
        button.triggerClick();
        pumpFor (5);
    }
};
} // namespace

//==============================================================================================
TEST_F (EnvelopePage, TheEnvelopePanelFillsItsBandOnThisPageOnly)
{
    auto& e = *editor;
    EXPECT_TRUE (e.envelopePanel.isVisible());
    EXPECT_EQ (e.envelopePanel.getBounds(), juce::Rectangle<int> (0, 38, 922, 622));
    EXPECT_EQ (e.envelopePanel.getParentComponent(), &e.pageAreaComponent);

    e.selectPage (1);
    EXPECT_FALSE (e.envelopePanel.isVisible());
}

// Works through a table of edits on ENV 2 and compares the whole of what each one sends, so that
// an extra message fails as surely as a missing one. Showing ENV 2 rather than the first envelope
// tells apart a panel that follows the tab from one that stays with ENV 1.
TEST_F (EnvelopePage, EachEditSendsTheParameterOfTheShownEnvelope)
{
    auto& e = *editor;
    auto& p = e.envelopePanel;
    click (e.envelopeTabButtons[1]);
    // Drops anything the tab change itself sent, so that the first case starts from an empty
    // recorder.
    sent();
    ASSERT_EQ (p.getShownEnvelope(), 1);

    // The synchronous notification runs the slider's listeners before setValue returns, as a
    // user's drag would reach them.
    const auto turn = [] (juce::Slider& s, double v) { s.setValue (v, juce::sendNotificationSync); };

    struct Case
    {
        const char* action;
        std::function<void()> act;
        const char* id;
        int raw;   // -1: the raw value the control's own display value gives
        const char* before = "";   // what goes out first
    };

    // The cases run in order on one editor and build on each other: DELAY time goes to 500 before
    // it is turned off, and the polarity is set to POSITIVE before NEGATIVE, so that each is a
    // real change. Times take the nearest whole raw value, so 1000.4 sends 1000.
    const Case cases[] {
        // The loop end (ATTACK) is not after DECAY 2: it moves to SUSTAIN, and goes out first.
        { "LOOP START DECAY 2", [&] { chooseItem (p.loopStartBox, "DECAY 2"); }, "env2.loopstart", 2723, "2852=2458 " },
        { "END RELEASE 1", [&] { chooseItem (p.loopEndBox, "RELEASE 1"); }, "env2.loopend", 3265 },
        { "LOOP TYPE ROCK N' ROLL", [&] { chooseItem (p.loopTypeBox, "ROCK N' ROLL"); }, "env2.looptype", 2673 },
        { "RESET LEGATO", [&] { chooseItem (p.resetBox, "LEGATO"); }, "env2.reset", 1333 },
        { "POLAR POSITIVE", [&] { chooseItem (p.polarityBox, "POSITIVE"); }, "env2.polarity", 4095 },
        { "POLAR NEGATIVE", [&] { chooseItem (p.polarityBox, "NEGATIVE"); }, "env2.polarity", 0 },
        { "SUSTAIN PEDAL on", [&] { click (p.sustainPedalButton); }, "env2.sustainpedal", 4095 },
        { "ATTACK time", [&] { turn (p.rows[1].timeKnob, 1000.4); }, "env2.attacktime", 1000 },
        { "DELAY time", [&] { turn (p.rows[0].timeSlider, 500.4); }, "env2.delaytime", 500 },
        { "DELAY time off", [&] { turn (p.rows[0].timeKnob, 0.0); }, "env2.delaytime", 0 },
        { "SMOOTH", [&] { turn (p.rows[0].levelKnob, 300.0); }, "env2.smoothtime", 300 },
        { "COUNT INFINITE", [&] { chooseItem (p.loopCountBox, "INFINITE"); }, "env2.loopcount", -1 },
        { "KEY BASE C4", [&] { chooseItem (p.keyBaseBox, "C4"); }, "env2.keybase", -1 },
        { "KEY TRACK", [&] { turn (p.amountGroups[0].knob, 50.0); }, "env2.keytrack", -1 },
        { "D1 level", [&] { turn (p.rows[2].levelKnob, -30.0); }, "env2.decay2level", -1 },
        { "R2 offset", [&] { turn (p.rows[6].levelSlider, 25.0); }, "env2.offsetlevel", -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.action);
        c.act();
        // Worked out after act(), so that heldAs reads the new value. For a raw of -1 this shows
        // only that what was sent is what the control holds; the display values checked after the
        // loop show that it is the value asked for.
        const auto expected = c.raw >= 0 ? juce::String (nrpnOf (c.id)) + "=" + juce::String (c.raw) : heldAs (c.id);
        // The text in before ends with a blank, so for LOOP START the expected string is the moved
        // loop end, then the loop start, in sending order.
        EXPECT_EQ (sent(), c.before + expected);
    }

    // The display values the panel asked for.
    EXPECT_NEAR (displayOf ("env2.loopcount"), 255.0, 0.5);
    // The note name C4 stands for 60 here. The wider tolerance suits settings that step in whole
    // numbers, the 0.1 below those with finer raw steps.
    EXPECT_NEAR (displayOf ("env2.keybase"), 60.0, 0.5);
    EXPECT_NEAR (displayOf ("env2.keytrack"), 50.0, 0.1);
    EXPECT_NEAR (displayOf ("env2.decay2level"), -30.0, 0.1);
    EXPECT_NEAR (displayOf ("env2.offsetlevel"), 25.0, 0.1);

    // On the wire, one edit is one NRPN: 99, 98, 6, 38 on the A6's channel.
    chooseItem (p.resetBox, "ANALOG");
    pumpFor (5);
    const auto bytes = wireText (host.take());
    const auto n = nrpnOf ("env2.reset");
    // Number and value are each split into a high and a low part of 7 bits. ANALOG is raw 4095, so
    // controller 6 carries 31 and controller 38 carries 127: 31 * 128 + 127 = 4095.
    EXPECT_EQ (bytes, wireText ({ juce::MidiMessage::controllerEvent (1, 99, n >> 7), juce::MidiMessage::controllerEvent (1, 98, n & 127),
                                  juce::MidiMessage::controllerEvent (1, 6, 4095 >> 7), juce::MidiMessage::controllerEvent (1, 38, 4095 & 127) }));

    // MOD and the presets open things and send nothing.
    click (p.modButtons[2]);
    click (p.userPresetsButton);
    EXPECT_EQ (sent(), "");
    EXPECT_TRUE (e.modOverlay.isVisible());
    // Button and LED indices count from 0, while the destination names count from 1: modButtons[2]
    // on the second tab is ENV 2 MOD 3.
    EXPECT_EQ (e.modOverlay.currentDestination(), "ENV 2 MOD 3");
    EXPECT_EQ (e.sectionPresetOverlaySection, "dynamics-env2");
}

// A small knob movement can change the display value without reaching another raw value. The first
// move of each case must send; the second must leave the wire, the edited mark and the stored
// value alone.
TEST_F (EnvelopePage, AMoveThatKeepsTheRawValueSendsAndMarksNothing)
{
    auto& e = *editor;
    auto& p = e.envelopePanel;
    const auto turn = [] (juce::Slider& s, double v) { s.setValue (v, juce::sendNotificationSync); };

    struct Case
    {
        const char* action;
        juce::Slider& widget;
        double first, nearby;   // nearby lies within the raw value first gives
        const char* id;
    };

    // The nearby value may lie on either side: 249.6 rounds up to the 250 already held, 1000.3
    // down to 1000. For the level and the key track, 0.01 is less than one raw step.
    const Case cases[] {
        { "ATTACK time knob", p.rows[1].timeKnob, 1000.0, 1000.3, "env1.attacktime" },
        { "D1 time slider", p.rows[2].timeSlider, 250.0, 249.6, "env1.decay1time" },
        { "DELAY smooth knob", p.rows[0].levelKnob, 300.0, 300.2, "env1.smoothtime" },
        { "ATTACK level knob", p.rows[1].levelKnob, 40.0, 40.01, "env1.attacklevel" },
        { "KEY TRACK slider", p.amountGroups[0].slider, 50.0, 50.01, "env1.keytrack" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.action);
        turn (c.widget, c.first);
        EXPECT_EQ (sent(), heldAs (c.id));
        const auto held = e.findParameterControl (c.id)->getRawValue();
        // Cleared by hand, so that the check below speaks of the second move alone.
        e.programEdited = false;

        turn (c.widget, c.nearby);
        EXPECT_EQ (sent(), "");
        EXPECT_FALSE (e.programEdited);
        EXPECT_EQ (e.findParameterControl (c.id)->getRawValue(), held);
    }
}

// One parameter tells the A6 which of the two is chosen: 0 for TRIGGER, 4095 for RE-TRIGGER.
// Opening one overlay closes the other, and a second click on the same button closes it without
// sending.
TEST_F (EnvelopePage, TriggerAndRetriggerOpenTheirOverlayAlone)
{
    auto& e = *editor;
    auto& p = e.envelopePanel;
    click (e.envelopeTabButtons[2]);
    sent();
    // Only the number is kept, since both buttons send this parameter and differ just in the value
    // appended below.
    const auto select = juce::String (nrpnOf ("env3.trigselect"));

    click (p.triggerButton);
    EXPECT_EQ (sent(), select + "=0");
    EXPECT_TRUE (e.envelopeTriggerOverlay.isVisible());
    // The overlay opens on the envelope of the shown tab; index 2 is ENV 3.
    EXPECT_EQ (e.envelopeTriggerOverlay.getTriggerPanel().getSelectedIndex(), 2);

    click (p.retriggerButton);
    EXPECT_EQ (sent(), select + "=4095");
    EXPECT_FALSE (e.envelopeTriggerOverlay.isVisible());
    EXPECT_TRUE (e.envelopeRetriggerOverlay.isVisible());

    click (p.retriggerButton);
    EXPECT_EQ (sent(), "");
    EXPECT_FALSE (e.envelopeTriggerOverlay.isVisible());
    EXPECT_FALSE (e.envelopeRetriggerOverlay.isVisible());
}

TEST_F (EnvelopePage, ACurveClickSendsItsStageTimeEvenWhenEditsWait)
{
    auto& e = *editor;
    auto& p = e.envelopePanel;
    // Changes the toggle without telling its listeners, then gives ATTACK a known time to look
    // for. What that leaves in the recorder is dropped, so the checks see the curve clicks alone.
    e.sendImmediately.setToggleState (false, juce::dontSendNotification);
    p.rows[1].timeKnob.setValue (1000.0, juce::sendNotificationSync);
    sent();

    // Selecting the ATTACK curve, then stepping it: each sends the ATTACK time once; the new
    // curve itself waits for SEND like any edit.
    p.rows[1].curveDisplay.onClick();
    EXPECT_EQ (sent(), juce::String (nrpnOf ("env1.attacktime")) + "=1000");
    p.rows[1].curveDisplay.onClick();
    EXPECT_EQ (sent(), juce::String (nrpnOf ("env1.attacktime")) + "=1000");
    // Read from the panel's edit state, because the new curve is still waiting and so does not
    // show in what was sent.
    EXPECT_EQ (p.getEditState (0).stages[1].curve, 1);

    // The SMOOTH curve has no stage time to send.
    p.rows[0].curveDisplay.onClick();
    EXPECT_EQ (sent(), "");
}

TEST_F (EnvelopePage, SwitchingEnvelopesWithACustomTimeRangeSendsNothing)
{
    auto& e = *editor;
    auto& knob = e.envelopePanel.rows[2].timeKnob;
    // Set above the custom range given next, whose top is 2000, so that a tab change that wrote
    // the knob's value back through the range would show up as an NRPN.
    knob.setValue (3000.0, juce::sendNotificationSync);
    // An empty string means the values were accepted; the check at the end relies on the range
    // then being in force.
    ASSERT_TRUE (knob.validateCustomRangeValues (100.0, 2000.0, A6KnobResponseCurve::linear).isEmpty());
    sent();

    // Away to ENV 2 and back, as the same knob serves whichever envelope is shown and is filled
    // anew with each change.
    click (e.envelopeTabButtons[1]);
    click (e.envelopeTabButtons[0]);
    pumpFor (20);
    EXPECT_EQ (sent(), "");
    EXPECT_TRUE (knob.hasCustomRange()) << "ENV 1 keeps its range";
}

TEST_F (EnvelopePage, EnvelopeModRoutesLightTheirMod)
{
    auto& e = *editor;
    auto& p = e.envelopePanel;

    // Sent while ENV 1 is shown: the panel must remember the route for an envelope that is not on
    // view. Its indices count from 0, so (1, 2) is ENV 2 MOD 3.
    e.updateModRouteIndicator ("ENV 2 MOD 3", true);
    EXPECT_TRUE (p.isModAssignLit (1, 2));
    EXPECT_FALSE (p.isModAssignLit (0, 2));

    // The LEDs show the envelope on view, so ENV 2 has to be selected before its image can be
    // checked.
    click (e.envelopeTabButtons[1]);
    EXPECT_NE (p.modLeds[2].getImage(), e.ledOffImage);
    e.updateModRouteIndicator ("ENV 2 MOD 3", false);
    EXPECT_EQ (p.modLeds[2].getImage(), e.ledOffImage);
}

TEST_F (EnvelopePage, TheTimeResponseSettingReachesTheTimeKnobs)
{
    auto& e = *editor;
    auto& knob = e.envelopePanel.rows[1].timeKnob;
    // The value at half of the knob's travel stands for the whole response curve: 128 at the
    // start, 512 with the second setting.
    EXPECT_NEAR (knob.proportionOfLengthToValue (0.5), 128.0, 0.01);

    e.envelopeTimeResponseList.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_NEAR (knob.proportionOfLengthToValue (0.5), 512.0, 0.01);
    // A new response changes how the knob moves, not the value it holds, so nothing may go out.
    EXPECT_EQ (sent(), "");
}

TEST_F (EnvelopePage, PageAndPanelSnapshots)
{
    auto& e = *editor;
    auto& p = e.envelopePanel;
    // Goes through the control by raw value, so the panel has to follow a change that did not come
    // from its own widgets.
    const auto set = [&e] (const char* id, int raw) { e.findParameterControl (id)->setRawValueAndNotify (raw); };

    for (const auto& [id, raw] : std::initializer_list<std::pair<const char*, int>> {
             { "env1.delaytime", 600 }, { "env1.attacktime", 1300 }, { "env1.decay1time", 1500 }, { "env1.decay2time", 1700 },
             { "env1.release1time", 1600 }, { "env1.release2time", 2200 }, { "env1.decay2level", 1200 }, { "env1.release2level", 900 } })
        set (id, raw);

    // Lets the panel take over the new values before it is drawn; the same wait comes before the
    // later pictures whose state has just changed.
    pumpFor (20);
    EXPECT_GT (writeSnapshot (p, "envelope-panel-env1.png").getSize(), 1000);
    EXPECT_GT (writeSnapshot (e, "page-envelopes-env1.png").getSize(), 10000);

    // A loop from ATTACK to RELEASE 2, four passes: the stage LEDs light.
    chooseItem (p.loopStartBox, "ATTACK");
    chooseItem (p.loopEndBox, "RELEASE 2");
    chooseItem (p.loopCountBox, "4");
    pumpFor (20);
    EXPECT_TRUE (p.graph.getLoopSettings().isActive());
    // rows[6] is RELEASE 2, the last stage of the loop, so its LED shows that the end stage is
    // counted in.
    EXPECT_EQ (p.rows[6].led.getImage(), e.ledOnImage);
    EXPECT_GT (writeSnapshot (p, "envelope-panel-loop-attack-to-release2.png").getSize(), 1000);

    chooseItem (p.loopTypeBox, "ROCK N' ROLL");
    pumpFor (20);
    // ROCK N' ROLL takes the SMOOTH knob, the level knob of the DELAY row, out of use; the picture
    // should show it disabled.
    EXPECT_FALSE (p.rows[0].levelKnob.isEnabled());
    EXPECT_GT (writeSnapshot (p, "envelope-panel-rock-n-roll.png").getSize(), 1000);

    // The first click on a curve only selects it, so the picture shows the D2 curve marked but not
    // changed.
    p.rows[3].curveDisplay.onClick();
    EXPECT_TRUE (p.rows[3].curveDisplay.isSelected());
    EXPECT_GT (writeSnapshot (p, "envelope-panel-selected-curve.png").getSize(), 1000);

    click (e.envelopeTabButtons[2]);
    pumpFor (20);
    EXPECT_EQ (p.graph.getTitle(), "ENV 3 (AMP)");
    EXPECT_GT (writeSnapshot (p, "envelope-panel-env3.png").getSize(), 1000);

    click (p.triggerButton);
    pumpFor (20);
    EXPECT_TRUE (e.envelopeTriggerOverlay.isVisible());
    // Draws the whole editor and not just the panel, because the overlay belongs to the editor.
    EXPECT_GT (writeSnapshot (e, "page-envelopes-trigger-overlay.png").getSize(), 10000);
}
