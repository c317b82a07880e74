// The MACROS tool: what a macro sends for each kind of target, the modes of the panel and
// its status line, and macros following their targets without sending.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "overlays/SidebarPageId.h"
#include "support/MidiStreams.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Fixture around a real editor whose outgoing MIDI goes two ways: into a recorder, which shows
// what was sent, and into a simulated A6, which shows what the instrument holds afterwards.
// GoogleTest builds a new fixture for each test, so targets and modes set in one test do not carry
// over to the next.
class Macros : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The selection is sent synchronously, so the MACROS page is already chosen when the
        // algorithm is set. Algorithm 0 gives the tests a known effect grid, and the "__effect:"
        // targets below count on it.
        editor->setSize (1280, 1024);
        editor->sidebarTopList.setSelectedId (sidebarMacros, juce::sendNotificationSync);
        editor->setDigitalEffectAlgorithm (0, false, true);
        settle();
    }

    // Lets pending work run and then throws away everything recorded so far. Call it after
    // preparing a case and before the action under test, or the preparation's own messages count
    // as part of the result.
    void settle()
    {
        // An effect value is sent again a second later (tested with the NRPN sends); cancel
        // that repeat so that it cannot land in a later case's window on a slow machine.
        for (auto& generation : editor->digitalEffectSendGenerations)
            ++generation;

        pumpFor (60);
        a6Received.take();
    }

    // Returns the NRPNs sent since the recorder was last emptied, as "number=value" entries with
    // spaces between them, and empties it again. The pump comes first so that sends made from the
    // message loop are included. A value sent twice would give two entries and fail a comparison
    // with a single one.
    juce::String sent()
    {
        pumpFor (20);
        return nrpnsIn (a6Received.take()).joinIntoString (" ");
    }

    /** Moves macro i to a position as the user would. */
    void turn (int index, double value)
    {
        editor->macroSliders[static_cast<size_t> (index)].setValue (value, juce::sendNotificationSync);
    }

    /** A press on a macro's caption, as the surface receives it. */
    void pressCaption (int index)
    {
        // The event goes to the editor's own mouseDown, not to the label, at the label's centre in
        // the editor's coordinates.
        auto& label = editor->macroLabels[static_cast<size_t> (index)];
        editor->mouseDown (mouseEventAt (label, *editor, label.getBounds().getCentre(), 1));
    }

    juce::String status() const { return editor->macroDisplay.getText(); }

    // The id has to name a control that the editor has, as the result of the lookup is used
    // directly.
    int rawOf (const char* id) const { return editor->findParameterControl (id)->getRawValue(); }

    // Members are destroyed in reverse order, so the application data, the recorder and the
    // simulated A6 all outlive the editor, whose MIDI callback uses the last two. Keep the editor
    // declared last.
    TemporaryAppData appData;
    MidiRecorder a6Received;
    // The empty callback drops whatever the simulated A6 would send back, so no answer from it
    // reaches the editor.
    SimulatedA6 a6 { [] (const juce::MidiMessage&) {} };
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, [this] (const juce::MidiMessage& m) { a6Received.add (m); a6.receive (m); }, false, nullptr);
};
} // namespace

//==============================================================================================
TEST_F (Macros, EachKindOfTargetGetsItsValueOnceWhateverSendImmediatelySays)
{
    struct Case
    {
        const char* target;
        // Position of the macro, 0 to 100.
        double macro;
        // False expects the "assignment not found" status line, and such rows also have an empty
        // wire string.
        bool applied;
        const char* wire;   ///< the NRPNs the A6 receives
    };

    // A position is scaled to the target's range and rounded. With three options, 24 gives 0.48
    // and so option 0, while 25 gives 0.5 and so option 1. Over 0..4095, 50 gives 2047.5, which
    // goes out as 2048.
    const Case cases[] {
        // A switch turns on from one half up.
        { "osc1.square", 49.0, true, "1940=0" },
        { "osc1.square", 50.0, true, "1940=1" },
        // Option buttons: OFF, HARD, SOFT at 0, 50 and 100, the middle one from 25 up.
        { "osc2.sync", 24.0, true, "2070=0" },
        { "osc2.sync", 25.0, true, "2070=1" },
        { "osc2.sync", 100.0, true, "2070=2" },
        // A continuous range, ends and middle.
        { "filter1.resonance", 0.0, true, "2305=0" },
        { "filter1.resonance", 50.0, true, "2305=2048" },
        { "filter1.resonance", 100.0, true, "2305=4095" },
        // An interface NRPN over 0..4095: 33 % is round (1351.35).
        { "__interface:3072", 33.0, true, "3072=1351" },
        // A live cell of Large Hall's grid; a cell whose NRPN is not the grid's any more.
        { "__effect:3609:1:0", 50.0, true, "3609=2048" },
        { "__effect:3700:1:0", 50.0, false, "" },
        // What a macro cannot drive.
        { "__mod:OSC1 MOD1:level", 50.0, false, "" },
        { "__morph", 50.0, false, "" },
        { "__macro2", 50.0, false, "" },
        { "no.such.parameter", 50.0, false, "" },
    };

    // The same strings are expected in both passes: with the toggle off, a macro still sends its
    // value, and still just once.
    for (const auto immediately : { true, false })
    {
        editor->sendImmediately.setToggleState (immediately, juce::dontSendNotification);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.target) + " at " + juce::String (c.macro) + (immediately ? ", immediately" : ", held"));
            editor->macroTargets[0] = c.target;
            editor->applyDigitalEffectCellRaw (1, 0, 1);   // so that the live cell changes
            // A JUCE slider does not notify when it is set to the value it already has. The macro
            // is therefore parked silently somewhere else first: at 1 for a case that turns it to
            // 0, at 0 for the others.
            editor->macroSliders[0].setValue (c.macro == 0.0 ? 1.0 : 0.0, juce::dontSendNotification);
            settle();

            turn (0, c.macro);
            EXPECT_EQ (sent(), c.wire);

            // Compares two booleans, so it fails both when the message is absent for a refused
            // target and when it is left standing after a target that worked.
            EXPECT_EQ (status() == "MACRO 1: ASSIGNMENT NOT FOUND.", ! c.applied) << status();
        }
    }

    // The A6 holds what the controls show.
    EXPECT_EQ (a6.nrpnValues()[2305], rawOf ("filter1.resonance"));
    EXPECT_EQ (a6.nrpnValues()[2070], rawOf ("osc2.sync"));
}

TEST_F (Macros, TheAlgorithmSelectionTakesTheA6sRawScale)
{
    // Raw 4095 x 29 / 4095 would be 29: the last algorithm is 28.
    const std::pair<double, int> cases[] { { 0.0, 0 }, { 50.0, 14 }, { 100.0, 28 } };
    editor->macroTargets[3] = "__interface:3603";

    for (const auto& [macro, algorithm] : cases)
    {
        // Parked away from the tested position, so that the turn is a real change and the slider
        // notifies.
        editor->macroSliders[3].setValue (macro == 0.0 ? 1.0 : 0.0, juce::dontSendNotification);
        turn (3, macro);
        pumpFor (100);
        EXPECT_EQ (editor->digitalEffectAlgorithm, algorithm) << macro;
    }

    InterfaceNrpnDescription selection;
    selection.nrpn = 3603;

    // Here the raw value is handed over directly, without a slider. 142 is the smallest raw value
    // that reaches algorithm 1: 142 x 29 / 4095 is 1.006, while 141 gives 0.999 and would stay at
    // 0.
    for (const auto& [raw, algorithm] : { std::pair { 0, 0 }, std::pair { 142, 1 }, std::pair { 4095, 28 } })
    {
        EXPECT_TRUE (editor->applyValueToInterfaceTarget (selection, raw));
        EXPECT_EQ (editor->digitalEffectAlgorithm, algorithm) << raw;
    }

    // A description with a negative NRPN is refused, and the return value says so.
    selection.nrpn = -1;
    EXPECT_FALSE (editor->applyValueToInterfaceTarget (selection, 100));
}

TEST_F (Macros, TargetsMovedElsewhereMoveTheirMacrosWithoutSending)
{
    auto& e = *editor;
    e.macroTargets[0] = "filter1.resonance";
    e.macroTargets[1] = "osc2.sync";
    e.macroTargets[2] = "__interface:3073";
    e.macroTargets[3] = "__effect:3609:1:0";
    settle();

    // Four routes by which a target can move: a continuous control, an option control, an
    // interface NRPN reported by number, and an effect cell. Each has to find the macro that
    // points at it.
    e.findParameterControl ("filter1.resonance")->setRawValueAndNotify (1024);
    e.findParameterControl ("osc2.sync")->setRawValueAndNotify (2);
    e.syncMacroKnobsWithInterfaceNrpn (3073, 4095);
    e.applyDigitalEffectCellRaw (1, 0, 1024);
    // Moving the targets may send their own values, which are not in question here. They are
    // dropped so that the check at the end sees only what syncing the macros causes.
    a6Received.take();

    EXPECT_EQ (e.macroSliders[0].getValue(), 25.0) << "1024 of 0..4095, on the control's whole steps";
    // Raw 2 is the last of the three options 0..2, hence 100.
    EXPECT_EQ (e.macroSliders[1].getValue(), 100.0);
    EXPECT_EQ (e.macroSliders[2].getValue(), 100.0);
    EXPECT_EQ (e.macroSliders[3].getValue(), 25.0);

    // A Program applied puts every macro where its target now is, and still sends nothing.
    e.findParameterControl ("filter1.resonance")->setRawValueSilently (4095);
    // The silent change above leaves the macro at 25, and this call is what brings it to 100. A
    // macro that notified here would send its target's value back out.
    e.syncAllMacroKnobs();
    EXPECT_EQ (e.macroSliders[0].getValue(), 100.0);
    EXPECT_EQ (sent(), "");
}

//==============================================================================================
TEST_F (Macros, ModesDriveTheStatusLineClearAndCaptions)
{
    auto& e = *editor;
    e.macroTargets[4] = "filter1.resonance";
    e.findParameterControl ("filter1.resonance")->setRawValueSilently (4095);
    e.refreshMacroPanel();

    // One action and the panel state expected right after it. A selected value of -1 means that no
    // macro is selected.
    struct Step
    {
        const char* action;
        std::function<void()> act;
        const char* status;
        bool clearEnabled;
        int selected;
    };

    // No row of the table is a momentary button; one is made for the offer.
    auto momentary = e.findParameterControl ("osc1.saw")->getInfo();
    // The info is a copy, so the changed kind does not touch the editor's own control.
    momentary.controlKind = controlMomentaryButton;

    // Does by hand what a click does: flips the toggle without notification, then calls the
    // handler, so the handler runs exactly once.
    const auto toggleAssign = [&e]
    {
        e.macroAssignModeButton.setToggleState (! e.macroAssignModeButton.getToggleState(), juce::dontSendNotification);
        e.macroAssignModeButton.onClick();
    };

    // The steps form one chain, each starting from the state the previous one left, so they cannot
    // be reordered or run alone. The refused momentary button leaves macro 2 selected, which lets
    // the next knob touched be assigned to it. Clearing macro 5 keeps the clear mode on because
    // macro 2 still has a target; clearing macro 2 leaves nothing to clear, so the mode ends and
    // CLEAR is disabled.
    const Step steps[] {
        { "press macro 5 outside ASSIGN MODE", [this] { pressCaption (4); }, "RESONANCE = 100.00", false, 4 },
        { "ASSIGN MODE on", toggleAssign, "SELECT MACRO TO ASSIGN", true, -1 },
        { "select macro 2", [this] { pressCaption (1); }, "SELECT PARAMETER", true, 1 },
        { "offer a momentary button", [&e, &momentary] { e.assignParameterToSelectedMacro (momentary, 1); }, "SELECT PARAMETER", true, 1 },
        { "touch a knob", [&e] { e.findParameterControl ("lfo2.rate")->setRawValueAndNotify (4095); }, "PARAMETER ASSIGNED.", true, 1 },
        { "CLEAR", [&e] { e.macroClearButton.onClick(); }, "SELECT A MACRO TO CLEAR", true, -1 },
        { "clear macro 5", [this] { pressCaption (4); }, "SELECT A MACRO TO CLEAR", true, -1 },
        { "clear macro 2, the last", [this] { pressCaption (1); }, "SELECT MACRO TO ASSIGN", false, -1 },
        { "ASSIGN MODE off", toggleAssign, "SELECT A MACRO.", false, -1 },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.action);
        step.act();
        EXPECT_EQ (status(), step.status);
        EXPECT_EQ (e.macroClearButton.isEnabled(), step.clearEnabled);
        EXPECT_EQ (e.selectedMacro, step.selected);
    }

    EXPECT_TRUE (std::all_of (e.macroTargets.begin(), e.macroTargets.end(), [] (const juce::String& t) { return t.isEmpty(); }));
    EXPECT_EQ (e.macroSliders[1].getValue(), 0.0) << "a cleared macro rests at 0";
    // Ids count from 1 and the arrays from 0, so "__macro2" is the macro at index 1, the last one
    // pressed.
    EXPECT_EQ (e.selectedTargetId, "__macro2") << "a pressed macro is the MIDI CONTROL target";
}

TEST_F (Macros, AKnobTurnedOnTheA6IsAssignedAndFollowed)
{
    auto& e = *editor;
    e.setVisible (true);

    // Plays a knob movement on the A6: the NRPN messages for the control come in as host MIDI,
    // then the timer callback is called directly, so the checks need not wait for the timer.
    const auto a6Turns = [&e] (const char* id, int value)
    {
        for (const auto& message : NrpnMessages::makeNrpnMessages (1, e.findParameterControl (id)->getInfo().nrpn, value))
            e.handleHostMidiMessage (message);

        e.timerCallback();
    };

    const auto knob = [&e] (int index) { return e.macroSliders[static_cast<size_t> (index)].getValue(); };
    // Has to be read before the message loop runs again, since the refreshes that are asked for
    // may be carried out there and their flags reset.
    const auto pending = [&e] (int kind) { return e.asyncRefreshPending[static_cast<size_t> (kind)].load() != 0; };

    // ASSIGN MODE and macro 3 pressed on the panel; then the A6's RESONANCE knob turns.
    clickOn (e, e.macroAssignModeButton);
    clickOn (e, e.macroLabels[2]);
    ASSERT_EQ (status(), "SELECT PARAMETER");

    a6Turns ("filter1.resonance", 1024);
    EXPECT_EQ (e.macroTargets[2], "filter1.resonance");
    EXPECT_EQ (status(), "PARAMETER ASSIGNED.");
    EXPECT_EQ (rawOf ("filter1.resonance"), 1024);
    EXPECT_NEAR (knob (2), 100.0 * 1024 / 4095, 0.5) << "the knob shows whole percents";
    EXPECT_TRUE (e.captureDetailLabel.getText().endsWith ("filter1.resonance / raw 1024"));
    EXPECT_TRUE (pending (MainComponent::modulationRefresh) && pending (MainComponent::envelopeRefresh))
        << "the modulation and envelope displays are asked to follow";
    pumpFor (20);

    // A value that is not applied still moves the macro and the verification line.
    const auto notApplied = [&] (const char* why, int value)
    {
        SCOPED_TRACE (why);
        a6Turns ("filter1.resonance", value);
        EXPECT_EQ (rawOf ("filter1.resonance"), 1024);
        EXPECT_NEAR (knob (2), 100.0 * value / 4095, 0.5);
        EXPECT_TRUE (e.captureDetailLabel.getText().endsWith ("/ raw " + juce::String (value)));
    };

    e.followIncomingToggle.setToggleState (false, juce::dontSendNotification);
    notApplied ("Follow incoming off", 3000);
    // Switched on again so that in the next case the hold alone keeps the value from being
    // applied.
    e.followIncomingToggle.setToggleState (true, juce::dontSendNotification);

    e.incomingHoldTicks = 5;   // what a Program refresh request leaves
    notApplied ("held after a refresh request", 2000);

    // The recorder has not been emptied since SetUp, so this covers the whole test, including the
    // clicks, the assignment and the values that were not applied.
    EXPECT_TRUE (a6Received.take().empty()) << "nothing goes back to the A6";
}

TEST_F (Macros, CaptionsNameTheirTargetsAndShowWhichAreActive)
{
    auto& e = *editor;
    e.macroTargets[0] = "filter1.resonance";
    e.macroTargets[1] = "__interface:3073";
    e.macroTargets[2] = "__mod:OSC1 MOD1:level";
    e.macroTargets[3] = "__effect:3700:1:0";
    e.selectMacro (0);

    // Captions are cut to 12 characters, as "VOICE MIX PA" and "OSC1 MOD1 LE" show. A target that
    // cannot be resolved reads NOT FOUND, and a macro without one shows its own number.
    const juce::StringArray captions { "F1 RESONANCE", "VOICE MIX PA", "OSC1 MOD1 LE", "NOT FOUND", "MACRO 5" };

    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ (e.macroLabels[static_cast<size_t> (i)].getText(), captions[i]) << i;

    // The state of a macro shows in the opacity of its caption: full when selected, 0xdb when it
    // is active but not selected, 0x4c when it is inactive.
    const auto alpha = [&e] (int i) { return e.macroLabels[static_cast<size_t> (i)].findColour (juce::Label::textColourId).getAlpha(); };
    EXPECT_EQ (alpha (0), 0xff) << "the selected macro";
    EXPECT_EQ (alpha (1), 0xdb);
    EXPECT_EQ (alpha (4), 0x4c) << "unassigned outside ASSIGN MODE";
    EXPECT_NEAR (e.macroSliders[4].getAlpha(), 0.34f, 0.005f);

    e.setMacroAssignMode (true);
    EXPECT_EQ (alpha (4), 0xdb) << "every macro can take a target in ASSIGN MODE";

    // A route field shows its name but cannot be moved.
    EXPECT_EQ (e.macroStatusText (2), "MACRO 3: ASSIGNMENT NOT FOUND");
    // Indexes count from 0, so 7 is macro 8 and 8 is already past the last one, which gives the
    // general prompt. These texts have no full stop after NOT FOUND, unlike the status line after
    // a failed turn, so the two strings are not interchangeable.
    EXPECT_EQ (e.macroStatusText (7), "MACRO 8: UNASSIGNED");
    EXPECT_EQ (e.macroStatusText (8), "SELECT A MACRO.");
    EXPECT_EQ (e.macroButtonText (-1), "NOT FOUND");
}

TEST_F (Macros, OnlyDescribedInterfacesAndLiveCellsAreAssignedAsTargets)
{
    auto& e = *editor;
    e.setMacroAssignMode (true);

    // An ordinary parameter such as "filter1.resonance" is refused on this route; parameters are
    // assigned through assignParameterToSelectedMacro instead.
    const std::pair<const char*, bool> offers[] {
        { "__interface:3072", true }, { "__effect:3609:1:0", true }, { "__interface:9999", false }, { "__effect:3700:1:0", false },
        { "__morph", false }, { "__macro1", false }, { "__mod:OSC1 MOD1:level", false }, { "filter1.resonance", false }, { "", false },
    };

    for (const auto& [target, taken] : offers)
    {
        // Emptied and selected again for every offer, so a target taken earlier cannot pass for
        // the result of a later one.
        e.macroTargets[6].clear();
        e.selectMacro (6);
        EXPECT_EQ (e.assignTargetToSelectedMacro (target, 1024, 0, 4095), taken) << target;
        EXPECT_EQ (e.macroTargets[6], taken ? juce::String (target) : juce::String()) << target;

        if (taken)
        {
            // Taking a target also moves the macro to the value offered with it: 1024 in 0..4095
            // is 25 in whole percents.
            EXPECT_EQ (e.macroSliders[6].getValue(), 25.0) << target;
        }
    }

    e.setMacroAssignMode (false);
    // The macro is selected and the target is one accepted above, so the refusal comes from the
    // mode being off.
    e.selectMacro (6);
    EXPECT_FALSE (e.assignTargetToSelectedMacro ("__interface:3072", 0, 0, 4095)) << "only in ASSIGN MODE";
}

TEST_F (Macros, AMacroPanelSnapshot)
{
    auto& e = *editor;
    e.macroTargets[0] = "filter1.resonance";
    e.macroTargets[1] = "__interface:3073";
    e.macroTargets[6] = "__effect:3609:1:0";
    // Set without notification, so the picture shows a knob at 70 while the parameter itself does
    // not move.
    e.macroSliders[0].setValue (70.0, juce::dontSendNotification);
    e.selectMacro (0);
    // Lays the panel out again before its bounds are read for the snapshot area.
    e.resized();

    // The area spans from the ASSIGN MODE button to the status display with a margin of 12 around
    // it. The picture is meant for the eye: the test checks only that the file was written.
    const auto area = e.macroAssignModeButton.getBounds().getUnion (e.macroDisplay.getBounds()).expanded (12);
    const auto file = writeSnapshotPng (e.createComponentSnapshot (area), "macros-panel.png");
    EXPECT_TRUE (file.existsAsFile());
}
