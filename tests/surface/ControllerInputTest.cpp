// The external controller driving the editor: decoding on the controller port's thread,
// LEARN, the timer's dispatch to targets, the MIDI CONTROL page and its settings copy.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/HostParameterDispatch.h"
#include "editor/MainComponent.h"
#include "overlays/Preferences.h"
#include "overlays/SidebarPageId.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"

#include <atomic>

using namespace orvane::test;

namespace
{
// One control change in a test's message list, in the argument order of
// juce::MidiMessage::controllerEvent: channel 1 to 16, then controller number and value, each 0 to
// 127.
struct Cc
{
    int channel, controller, value;
};

// Renders a decoded event as kind, channel, both controller numbers and the scaled value, so a
// whole queue can be compared as text. CC 7 at 100 on channel 1 reads "CC 7-BIT ch1 7/32=12900"; a
// 7-bit source shows 32 in the LSB place.
juce::String describe (const ControllerEvent& e)
{
    return e.kindText + " ch" + juce::String (e.channel) + " " + juce::String (e.controller) + "/" + juce::String (e.lsbController) + "="
         + juce::String (e.value);
}

// Renders a source as type/channel/controller/LSB controller. The expected texts use type 0 for a
// 7-bit CC, 1 for a 14-bit pair and 2 for an NRPN; channel 0 stands for all channels. LEARN
// candidates go through the same function, so a candidate and the assignment made from it read
// alike.
juce::String describe (const MidiControlAssignment& a)
{
    return juce::String (a.inputType) + "/" + juce::String (a.channel) + "/" + juce::String (a.controller) + "/"
         + juce::String (a.lsbController);
}

// Runs an editor with two open inputs, the A6 and a controller keyboard, under a clock the tests
// set. A test delivers messages, waits for the port's thread to decode them, then calls the timer
// itself to have the result learned or applied. The recorder collects what the editor sends.
class ControllerInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The device order matters: the lists are filled from it by refreshMidiDevices, and the
        // selections below pick ID 1 for the A6 and ID 2 for the keyboard.
        backend.setInputs (midiDevices ({ { "A6 In", "in-a6" }, { "Keys In", "in-keys" } }));
        editor->controllerClock = [this] { return now.load(); };
        editor->stopTimer();   // the tests tick it themselves, at the clock's times
        editor->setSize (1280, 1024);
        editor->refreshMidiDevices();
        editor->a6InputDeviceList.setSelectedId (1);
        ASSERT_TRUE (editor->openA6MidiInput());
        editor->controllerInputDeviceList.setSelectedId (2);
        ASSERT_TRUE (editor->openControllerInput());
        // Discards whatever opening the ports sent, so a test's first take() returns only messages
        // the test caused.
        sent.take();
    }

    // Closes the ports while the backend, the recorder and the clock value still exist, since the
    // input callbacks use them.
    void TearDown() override { editor->closeMidiPorts(); }

    // Delivers the messages on the keyboard's port in order and returns once they have been
    // handled, so the queue and the candidates can be read straight afterwards. Nothing reaches a
    // target until a tick follows.
    void fromController (std::initializer_list<Cc> messages)
    {
        for (const auto& m : messages)
            backend.deliverFrom ("in-keys", juce::MidiMessage::controllerEvent (m.channel, m.controller, m.value));
        backend.waitUntilDelivered();
    }

    // The same for the A6's own port. Its messages can make LEARN candidates too, and the NRPN
    // number they set is shared with the keyboard's data entry while learning.
    void fromA6 (std::initializer_list<Cc> messages)
    {
        for (const auto& m : messages)
            backend.deliverFrom ("in-a6", juce::MidiMessage::controllerEvent (m.channel, m.controller, m.value));
        backend.waitUntilDelivered();
    }

    // Copies the queue as text and leaves it unchanged. The lock is needed because the port's
    // thread appends to the same queue.
    juce::StringArray queuedEvents()
    {
        juce::StringArray found;
        const juce::ScopedLock lock (editor->controllerHistoryLock);

        for (const auto& event : editor->controllerEventQueue)
            found.add (describe (event));

        return found;
    }

    // Lists the LEARN candidates as text. The suffix " pairable" marks a 7-bit CC whose 14-bit
    // partner may still arrive, and a candidate's own text is added only when it has one.
    juce::StringArray queuedCandidates()
    {
        juce::StringArray found;
        const juce::ScopedLock lock (editor->controllerHistoryLock);

        for (const auto& c : editor->midiLearnCandidates)
            found.add (describe (c.source) + (c.pairable != 0 ? " pairable" : "") + (c.text.isNotEmpty() ? " " + c.text : juce::String()));

        return found;
    }

    // Sets the clock before the callback runs, because the callback measures the age of candidates
    // against it. With the real timer stopped, this is the only tick a test gets.
    void tickAt (juce::uint32 time)
    {
        now = time;
        editor->timerCallback();
    }

    // Selects the target and presses LEARN. The button toggles, so learning must be off on entry
    // or the press would end it. triggerClick only posts the click, hence the pumping before the
    // check. A failed ASSERT leaves this function, not the test that called it.
    void startLearning (const juce::String& target)
    {
        editor->selectMidiControlTarget (target);
        editor->midiLearnButton.triggerClick();
        pumpFor (20);
        ASSERT_TRUE (editor->midiLearnArmed.load());
    }

    // Reads the value held by the open settings object, not the file on disk; whether the file was
    // written is checked separately.
    juce::String settingsCopy() { return editor->settingsFile->getValue (PreferenceKeys::controllerAssignments); }

    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    MidiRecorder sent;
    // Declared after the recorder because its initialiser calls sent.callback(), and members are
    // initialised in order of declaration.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, sent.callback(), false, nullptr);
    // Atomic because the test writes it while the port's thread may read it through
    // controllerClock.
    std::atomic<juce::uint32> now { 1000 };
};
} // namespace

//==============================================================================================
// Decoding on the controller port's thread

TEST_F (ControllerInput, ControlChangesDecodeByModeListenChannelAndLearning)
{
    struct Case
    {
        const char* name;
        // The decode modes, as the case names pair them: 1 AUTO, 2 7-BIT, 3 14-BIT, 4 NRPN, 5 RPN.
        // Listen channel 0 lets channels 1 and 2 through alike, while 10 passes channel 10 and
        // drops channel 3.
        int mode, listenChannel;
        bool learning;
        std::initializer_list<Cc> a6Messages, messages;
        // Holds LEARN candidates when the case is learning and decoded events otherwise, each in
        // the text form of describe.
        juce::StringArray expected;
    };

    // A pair's value is MSB * 128 + LSB, so 100 and 5 give 12805. A lone 7-bit value is multiplied
    // by 129 to span the same range: 100 gives 12900 and 127 gives 16383. In NRPN mode the MSB
    // alone already makes an event, 64 * 128 = 8192, and the LSB a second one, 8197. Number
    // 127/127 is MIDI's null number and selects nothing. In 14-BIT mode CC 40 is the LSB of CC 8,
    // which has not been seen, and CC 70 has no partner at all.
    const Case cases[] {
        { "AUTO 7-bit", 1, 0, false, {}, { { 1, 7, 100 } }, { "CC 7-BIT ch1 7/32=12900" } },
        { "AUTO 7-bit then its 14-bit pair", 1, 0, false, {}, { { 1, 7, 100 }, { 1, 39, 5 } },
          { "CC 7-BIT ch1 7/32=12900", "CC 14-BIT ch1 7/39=12805" } },
        { "AUTO data entry without a number pairs as 14-bit", 1, 0, false, {}, { { 1, 6, 64 }, { 1, 38, 5 } },
          { "CC 14-BIT ch1 6/38=8197" } },
        { "7-BIT takes data entry as plain controllers", 2, 0, false, {}, { { 1, 6, 64 }, { 1, 38, 5 } },
          { "CC 7-BIT ch1 6/32=8256", "CC 7-BIT ch1 38/32=645" } },
        { "NRPN: every data-entry byte", 4, 0, false, {}, { { 1, 99, 1 }, { 1, 98, 2 }, { 1, 6, 64 }, { 1, 38, 5 } },
          { "NRPN ch1 1/2=8192", "NRPN ch1 1/2=8197" } },
        { "RPN ignores NRPN numbers", 5, 0, false, {}, { { 1, 99, 1 }, { 1, 98, 2 }, { 1, 6, 64 } }, {} },
        { "AUTO RPN", 1, 0, false, {}, { { 2, 101, 0 }, { 2, 100, 0 }, { 2, 6, 1 } }, { "RPN ch2 0/0=128" } },
        { "AUTO null number", 1, 0, false, {}, { { 1, 99, 127 }, { 1, 98, 127 }, { 1, 6, 10 } }, {} },
        { "AUTO drops lone number bytes", 1, 0, false, {}, { { 1, 99, 3 }, { 1, 101, 3 }, { 1, 38, 3 } }, {} },
        { "14-BIT: LSB before MSB, controllers above 63", 3, 0, false, {}, { { 1, 40, 3 }, { 1, 70, 1 } }, {} },
        { "listen channel 10", 1, 10, false, {}, { { 3, 7, 1 }, { 10, 7, 1 } }, { "CC 7-BIT ch10 7/32=129" } },
        { "learning AUTO: pairable 7-bit, then its 14-bit pair", 1, 0, true, {}, { { 1, 1, 10 }, { 1, 33, 5 } },
          { "0/1/1/32 pairable", "1/1/1/33" } },
        { "learning NRPN mode ignores plain controllers", 4, 0, true, {}, { { 1, 7, 10 } }, {} },
        { "learning data entry for the A6's own NRPN number", 1, 0, true, { { 1, 99, 15 }, { 1, 98, 0 } }, { { 1, 6, 64 } },
          { "2/1/15/0" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        editor->controllerDecodeMode = c.mode;
        editor->controllerListenChannel = c.listenChannel;
        // Set directly instead of through LEARN, so no target is selected and no tick runs; only
        // the decoding is under test.
        editor->midiLearnArmed = c.learning;
        // Without the resets a case would inherit halves from the one before it. The first case
        // leaves the MSB of CC 7 behind, and the NRPN cases leave a selected number that a later
        // data-entry byte would complete.
        editor->resetControllerDecoding();
        editor->resetA6NrpnAssembly();
        editor->clearMidiEventHistory();

        fromA6 (c.a6Messages);
        // Removes the events and candidates the A6's messages made but keeps its assembled number.
        // The last case depends on that: the keyboard sends only data entry, and the candidate
        // takes number 15/0 from the A6.
        editor->clearMidiEventHistory();
        fromController (c.messages);

        EXPECT_EQ (c.learning ? queuedCandidates() : queuedEvents(), c.expected);
    }
}

TEST_F (ControllerInput, ABurstBetweenTwoTicksKeepsTheNewest128)
{
    // Controllers 64 to 95 have no 14-bit partner and are not data-entry or number bytes, so each
    // message makes one event. Controller and value together identify the message: i = value * 32
    // + controller - 64.
    for (int i = 0; i < 200; ++i)
        backend.deliverFrom ("in-keys", juce::MidiMessage::controllerEvent (1, 64 + i % 32, i / 32));
    backend.waitUntilDelivered();

    const juce::ScopedLock lock (editor->controllerHistoryLock);
    // Of 200 events the first 72 are dropped, so the front is message 72, CC 72 with value 2, and
    // the back is message 199, CC 71 with value 6.
    ASSERT_EQ (editor->controllerEventQueue.size(), 128u);
    EXPECT_EQ (editor->controllerEventQueue.front().controller, 64 + 72 % 32);
    EXPECT_EQ (editor->controllerEventQueue.front().msbValue, 72 / 32);
    EXPECT_EQ (editor->controllerEventQueue.back().controller, 64 + 199 % 32);
    EXPECT_EQ (editor->controllerEventQueue.back().msbValue, 199 / 32);
}

//==============================================================================================
// LEARN

TEST_F (ControllerInput, LearningPrefersTheWholeSourceAndWaitsBrieflyForIt)
{
    // CC 1 and its LSB CC 33 within 5 ms: the 14-bit pair wins over the 7-bit half.
    startLearning ("__morph");
    // The pair's halves arrive at 1000 and 1004, and the tick at 1005 sees both candidates. It
    // need not wait, because the pair is already whole.
    now = 1000;
    fromController ({ { 1, 1, 10 } });
    now = 1004;
    fromController ({ { 1, 33, 5 } });
    tickAt (1005);

    EXPECT_FALSE (editor->midiLearnArmed.load());
    EXPECT_FALSE (editor->midiLearnButton.getToggleState());
    ASSERT_EQ (editor->midiControlAssignments.count ("__morph"), 1u);
    EXPECT_EQ (describe (editor->midiControlAssignments.at ("__morph")), "1/1/1/33");
    // The CC number map holds 7-bit sources only, so a target learned from a pair has no entry
    // there.
    EXPECT_EQ (editor->midiControlCcNumbers.count ("__morph"), 0u);

    // A lone pairable CC waits 35 ms for a partner, then is learned as it is.
    startLearning ("__macro2");
    now = 2000;
    fromController ({ { 4, 2, 10 } });
    // The candidate is 10 ms old here, too young to be taken. At 2035 its age is exactly 35 ms,
    // which is enough.
    tickAt (2010);
    EXPECT_TRUE (editor->midiLearnArmed.load());
    EXPECT_EQ (editor->midiControlAssignments.count ("__macro2"), 0u);
    EXPECT_EQ (queuedCandidates(), juce::StringArray ("0/4/2/32 pairable")) << "held back, not dropped";
    tickAt (2035);
    EXPECT_FALSE (editor->midiLearnArmed.load());
    EXPECT_EQ (describe (editor->midiControlAssignments.at ("__macro2")), "0/4/2/32");
    EXPECT_EQ (editor->midiControlCcNumbers.at ("__macro2"), 2);
}

TEST_F (ControllerInput, ALearnedCcGivesWayToAnNrpnOfTheSameControlWithinOneSecond)
{
    struct Case
    {
        // Milliseconds from the tick that learned the CC to the arrival of the NRPN. 500 falls
        // inside the second and replaces the CC; 1500 falls outside and leaves it.
        juce::uint32 nrpnAfter;
        const char* expected;
    };

    for (const auto& c : { Case { 500, "2/1/1/2" }, Case { 1500, "0/1/20/32" } })
    {
        SCOPED_TRACE (c.nrpnAfter);
        // Both maps are emptied so the second case starts from an unassigned target, not from the
        // NRPN the first one learned.
        editor->midiControlAssignments.clear();
        editor->midiControlCcNumbers.clear();
        startLearning ("filter1.resonance");
        now = 5000;
        fromController ({ { 1, 20, 64 } });
        // CC 20 could pair with CC 52, so it is learned only after the 35 ms wait; at 5040 it is
        // 40 ms old. That tick also ends learning, so the NRPN below arrives with LEARN off.
        tickAt (5040);
        ASSERT_EQ (describe (editor->midiControlAssignments.at ("filter1.resonance")), "0/1/20/32");

        now = 5040 + c.nrpnAfter;
        fromController ({ { 1, 99, 1 }, { 1, 98, 2 }, { 1, 6, 3 }, { 1, 38, 4 } });
        tickAt (now);
        EXPECT_EQ (describe (editor->midiControlAssignments.at ("filter1.resonance")), c.expected);
        // The remembered capture is gone in both cases, used up by the replacement or expired, so
        // a later NRPN cannot take over the target.
        EXPECT_TRUE (editor->midiLearnCapture.target.isEmpty());
    }
}

TEST_F (ControllerInput, AnA6KnobIsLearnedForItsOwnParameter)
{
    startLearning ("__morph");
    // The number is 15 * 128 + 0 = 1920. A knob on the A6 names its own parameter, so the
    // assignment goes to osc1.semitone although __morph was the selected target.
    fromA6 ({ { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 38, 0 } });   // NRPN 1920, OSC 1 semitone
    tickAt (now + 1);

    EXPECT_EQ (editor->midiControlAssignments.count ("__morph"), 0u);
    ASSERT_EQ (editor->midiControlAssignments.count ("osc1.semitone"), 1u);
    EXPECT_EQ (describe (editor->midiControlAssignments.at ("osc1.semitone")), "2/1/15/0");
}

TEST_F (ControllerInput, LearningSurvivesTheWrapOfTheMillisecondCounter)
{
    // The pairable CC made just before the wrap is still young just after it.
    startLearning ("__morph");
    // Ages must come from unsigned subtraction. From 0xfffffff0 to 0x0f is 31 ms, still under 35;
    // to 0x20 it is 48 ms, so the CC is learned. Comparing the raw times would put the candidate
    // in the future.
    now = 0xfffffff0u;
    fromController ({ { 1, 3, 10 } });
    tickAt (0x0000000fu);
    EXPECT_TRUE (editor->midiLearnArmed.load());
    tickAt (0x00000020u);
    EXPECT_EQ (describe (editor->midiControlAssignments.at ("__morph")), "0/1/3/32");

    // Of two equal candidates the newest wins, though its raw time is the smaller.
    startLearning ("__macro1");
    now = 0xfffffff0u;
    // CC 70 and CC 71 have no partner, so neither is held back and neither outranks the other.
    // They are 21 ms apart across the wrap, and only their order decides.
    fromController ({ { 1, 70, 10 } });
    now = 0x00000005u;
    fromController ({ { 1, 71, 10 } });
    tickAt (0x00000006u);
    EXPECT_EQ (describe (editor->midiControlAssignments.at ("__macro1")), "0/1/71/32");
}

//==============================================================================================
// Dispatch to targets

TEST_F (ControllerInput, ABurstOfOneKnobIsAppliedOncePerTick)
{
    MidiControlAssignment cc20 { midiControlCc7, 0, 20, 32 };
    ASSERT_TRUE (editor->assignMidiControl ("filter1.resonance", "RESONANCE", cc20, false));

    // All 50 messages are delivered before the one tick, so only the last value, 49, may go out:
    // 49 / 127 * 4095 rounds to 1580. One NRPN per message would flood the A6 when a knob is
    // turned quickly.
    for (int i = 0; i < 50; ++i)
        backend.deliverFrom ("in-keys", juce::MidiMessage::controllerEvent (1, 20, i));
    backend.waitUntilDelivered();
    tickAt (now + 1);

    EXPECT_EQ (nrpnsIn (sent.take()), juce::StringArray ("2305=" + juce::String (juce::roundToInt (49.0 / 127.0 * 4095.0))));
}

TEST_F (ControllerInput, EventsFindTheirAssignmentOrTheCcNumber)
{
    auto& e = *editor;
    MidiControlAssignment cc7OnChannel1 { midiControlCc7, 1, 7, 32 };
    MidiControlAssignment nrpn1of2 { midiControlNrpn, 0, 1, 2 };
    ASSERT_TRUE (e.assignMidiControl ("__morph", "MORPH KNOB", cc7OnChannel1, false));
    ASSERT_TRUE (e.assignMidiControl ("filter1.resonance", "RESONANCE", nrpn1of2, false));

    // The channel-1 assignment misses channel 3; the CC number still finds its target.
    fromController ({ { 3, 7, 127 } });
    tickAt (now + 1);
    EXPECT_EQ (e.morphKnob.getValue(), 100.0);

    // An NRPN reaches its target only when both number bytes match.
    sent.take();
    // Number 1/3 differs from the assigned 1/2 in the LSB alone. Matching on the MSB would wrongly
    // reach the resonance.
    fromController ({ { 1, 99, 1 }, { 1, 98, 3 }, { 1, 6, 127 }, { 1, 38, 127 } });
    tickAt (now + 1);
    EXPECT_TRUE (nrpnsIn (sent.take()).isEmpty());
    fromController ({ { 1, 99, 1 }, { 1, 98, 2 }, { 1, 6, 127 }, { 1, 38, 127 } });
    tickAt (now + 1);
    // Data entry 127 and 127 is 127 * 128 + 127 = 16383, full scale, which becomes the parameter's
    // maximum of 4095. The MSB made an event of its own, yet the tick sends one NRPN.
    EXPECT_EQ (nrpnsIn (sent.take()), juce::StringArray ("2305=4095"));
}

TEST_F (ControllerInput, ValuesAreScaledToEachKindOfTarget)
{
    auto& e = *editor;
    // Builds an event of the given kind and hands it to the target directly, past the queue and
    // the lookup of assignments. A 7-bit value is scaled by 129 as the decoder does it; other
    // kinds take a 14-bit value whose upper seven bits are the MSB, so 16383 gives 127.
    const auto apply = [&e] (const char* target, int kind, int value)
    {
        const auto msb = kind == midiControlCc7 ? value : value / 128;
        return e.applyValueToTarget (target, makeControllerEvent (kind, 1, 1, 33, msb, kind == midiControlCc7 ? value * 129 : value, false, 0));
    };

    // The knobs keep whole steps: a 7-bit 64 is 50, not 50.39.
    ASSERT_TRUE (apply ("__morph", midiControlCc14, 16383));
    EXPECT_EQ (e.morphKnob.getValue(), 100.0);
    ASSERT_TRUE (apply ("__morph", midiControlCc7, 64));
    EXPECT_EQ (e.morphKnob.getValue(), 50.0);

    // A latched button: on from the upper half of a 7-bit controller.
    ASSERT_TRUE (apply ("osc1.square", midiControlCc7, 64));
    EXPECT_EQ (e.findParameterControl ("osc1.square")->getRawValue(), 1);
    ASSERT_TRUE (apply ("osc1.square", midiControlCc7, 63));
    EXPECT_EQ (e.findParameterControl ("osc1.square")->getRawValue(), 0);

    // Route fields go out as their NRPNs.
    const auto level = parseModTargetId ("__mod:OSC1 MOD2:level");
    const auto enable = parseModTargetId ("__mod:OSC1 MOD2:enable");
    ASSERT_TRUE (level.has_value() && enable.has_value());
    sent.take();
    ASSERT_TRUE (apply ("__mod:OSC1 MOD2:level", midiControlNrpn, 16383));
    ASSERT_TRUE (apply ("__mod:OSC1 MOD2:enable", midiControlCc7, 127));
    juce::StringArray expected;
    expected.add (juce::String (level->nrpn) + "=" + juce::String (level->rawMaximum));
    expected.add (juce::String (enable->nrpn) + "=1");
    EXPECT_EQ (nrpnsIn (sent.take()), expected);
    // The editor's own copy of the route must follow what was sent, or the page would show a stale
    // level.
    EXPECT_EQ (e.modRouteFieldRaw ("OSC1 MOD2", modFieldLevel), level->rawMaximum);
    EXPECT_FALSE (apply ("__mod:NO SUCH ROUTE:level", midiControlCc7, 127));

    // An effect cell takes the value while it still holds the NRPN it was assigned with.
    std::optional<EffectCellDescription> cell;

    // Takes the first cell that holds a parameter, since not every position describes one. Both
    // loop conditions test the result, so the search stops at the first hit.
    for (int column = 1; column < 6 && ! cell.has_value(); ++column)
        for (int row = 0; row < 6 && ! cell.has_value(); ++row)
            cell = e.describeDigitalEffectCell (column, row);

    ASSERT_TRUE (cell.has_value());
    // The ID carries the NRPN as well as the position. If the cell later shows another parameter,
    // the stored ID no longer matches; the check with nrpn + 1 is refused and sends nothing.
    const auto cellId = makeEffectTargetId (cell->column, cell->row, cell->nrpn);
    sent.take();
    ASSERT_TRUE (apply (cellId.toRawUTF8(), midiControlCc14, 16383));
    // Described again after the change, because currentRaw is the value the cell settled on within
    // its own range. The sent NRPN has to carry that same value.
    const auto after = e.describeDigitalEffectCell (cell->column, cell->row);
    ASSERT_TRUE (after.has_value());
    EXPECT_EQ (nrpnsIn (sent.take()), juce::StringArray (juce::String (cell->nrpn) + "=" + juce::String (after->currentRaw)));
    EXPECT_FALSE (apply (makeEffectTargetId (cell->column, cell->row, cell->nrpn + 1).toRawUTF8(), midiControlCc14, 0));
    EXPECT_TRUE (nrpnsIn (sent.take()).isEmpty());
}

TEST_F (ControllerInput, HostAutomationOfRouteFieldsAndEffectCellsReachesTheA6)
{
    auto& e = *editor;
    const auto offset = parseModTargetId ("__mod:OSC1 MOD2:offset");
    ASSERT_TRUE (offset.has_value());
    const auto cell = e.describeDigitalEffectCell (1, 0);
    ASSERT_TRUE (cell.has_value());

    applyHostParameterChange (e, "__mod:OSC1 MOD2:offset", offset->rawMinimum);
    applyHostParameterChange (e, makeEffectTargetId (1, 0, cell->nrpn), 4095);
    const auto after = e.describeDigitalEffectCell (1, 0);
    ASSERT_TRUE (after.has_value());

    // Each NRPN goes out whole, in the A6's order, on its channel.
    std::vector<juce::MidiMessage> expected;

    for (const auto& [nrpn, value] : { std::pair<int, int> { offset->nrpn, offset->rawMinimum }, { cell->nrpn, after->currentRaw } })
        for (const auto& message : NrpnMessages::makeNrpnMessages (e.nrpnSendChannel(), nrpn, value))
            expected.push_back (message);

    // Compares the complete byte stream, including channel and message order, where nrpnsIn would
    // compare only numbers and values.
    EXPECT_EQ (wireText (sent.take()), wireText (expected));
}

//==============================================================================================
// Assigning, clearing and the settings copy

TEST_F (ControllerInput, AnAssignmentDisplacesTheTargetsOfTheSameSource)
{
    using Map = std::map<juce::String, MidiControlAssignment>;

    // Each case gives the two maps before the call, the assignment to make, and the state expected
    // after it.
    struct Case
    {
        const char* name;
        Map assignments;
        std::map<juce::String, int> ccNumbers;
        const char* target;
        MidiControlAssignment assignment;
        bool changed;
        // The whole settings copy: one line per target with type, channel, controller and LSB, in
        // the map's key order, so __macro1 precedes __morph. It is empty where nothing was
        // changed, since the loop empties it first.
        const char* settings;
    };

    // Sources count as the same when one message could drive both. A 7-bit CC matches on its
    // number whatever the channel, and a 14-bit pair matches a 7-bit CC on its MSB. NRPNs must
    // agree in both number bytes, and channel 0 overlaps channel 1. An LSB of -1 is filled in as
    // controller + 32, so CC 1 is stored with 33.
    const Case cases[] {
        { "7-bit CC displaces the same number on any channel", { { "__morph", { midiControlCc7, 1, 7, 32 } } }, { { "__morph", 7 } },
          "__macro1", { midiControlCc7, 2, 7, 32 }, true, "__macro1=7bitCc,2,7,32\n" },
        { "14-bit CC displaces a 7-bit CC of its MSB", { { "__morph", { midiControlCc7, 0, 1, 32 } } }, { { "__morph", 1 } },
          "__macro1", { midiControlCc14, 0, 1, -1 }, true, "__macro1=14bitCc,0,1,33\n" },
        { "NRPNs with another LSB are other sources", { { "__morph", { midiControlNrpn, 0, 0, 3 } } }, {},
          "__macro1", { midiControlNrpn, 0, 0, 5 }, true, "__macro1=nrpn,0,0,5\n__morph=nrpn,0,0,3\n" },
        { "the same NRPN on one channel and on all", { { "__morph", { midiControlNrpn, 1, 0, 5 } } }, {},
          "__macro1", { midiControlNrpn, 0, 0, 5 }, true, "__macro1=nrpn,0,0,5\n" },
        { "a target known only by its CC number", {}, { { "__morph", 9 } }, "__macro1", { midiControlCc7, 3, 9, 32 }, true,
          "__macro1=7bitCc,3,9,32\n" },
        { "another type for the same target drops its CC number", { { "__morph", { midiControlCc7, 1, 7, 32 } } }, { { "__morph", 7 } },
          "__morph", { midiControlCc14, 1, 7, 39 }, true, "__morph=14bitCc,1,7,39\n" },
        { "the same assignment again", { { "__morph", { midiControlCc7, 1, 7, 32 } } }, { { "__morph", 7 } },
          "__morph", { midiControlCc7, 1, 7, 32 }, false, "" },
        { "a target that is not assignable", {}, {}, "no.such.parameter", { midiControlCc7, 1, 7, 32 }, false, "" },
    };

    editor->sidebarTopList.setSelectedId (sidebarMonitor, juce::sendNotificationSync);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        editor->midiControlAssignments = c.assignments;
        editor->midiControlCcNumbers = c.ccNumbers;
        editor->settingsFile->setValue (PreferenceKeys::controllerAssignments, "");
        editor->saveSettingsFile();
        const auto file = editor->settingsFile->getFile();
        const juce::Time past (2001, 0, 1, 0, 0);
        // An old time makes a rewrite visible even if it falls within the file system's time
        // resolution. It is set after the save above, which would otherwise overwrite it.
        file.setLastModificationTime (past);
        editor->statusLog.clear();

        auto assignment = c.assignment;
        EXPECT_EQ (editor->assignMidiControl (c.target, "NAME", assignment, true), c.changed);
        EXPECT_EQ (settingsCopy(), c.settings);
        EXPECT_EQ (file.getLastModificationTime() != past, c.changed) << "the settings file is written only on a change";
        EXPECT_EQ (editor->statusLog.getText().isNotEmpty(), c.changed);

        // Each entry in the CC number map must have an assignment with the same controller. A
        // number left behind for a displaced target makes at() throw, which fails the test.
        for (const auto& [target, number] : editor->midiControlCcNumbers)
            EXPECT_EQ (editor->midiControlAssignments.at (target).controller, number) << target;
    }

    // The log names the source and the target.
    editor->statusLog.clear();
    MidiControlAssignment cc14 { midiControlCc14, 2, 1, 33 };
    ASSERT_TRUE (editor->assignMidiControl ("__macro3", "MACRO 3", cc14, true));
    EXPECT_EQ (editor->statusLog.getText(), "MIDI CONTROL assigned CC 14-BIT CH 2 1 / 33 to MACRO 3.\n");
}

TEST_F (ControllerInput, ThePageShowsAndEditsTheSelectedTargetsAssignment)
{
    auto& e = *editor;
    e.sidebarTopList.setSelectedId (sidebarMidiControl, juce::sendNotificationSync);
    e.sidebarBottomList.setSelectedId (sidebarMonitor, juce::sendNotificationSync);

    // Nothing selected: nothing to edit.
    e.selectMidiControlTarget ("no.such.parameter");
    EXPECT_EQ (e.midiControlAssignmentDisplay.getText(), "SELECTED PARAMETER:\nNO ASSIGNABLE PARAMETER SELECTED\n\nMIDI CONTROL: -");
    EXPECT_EQ (e.midiControlMappingDisplay.getText(), "A6 NRPN: -\nCURRENT VALUE: -\nMAPPED: NO");
    EXPECT_FALSE (e.midiControlInputTypeList.isEnabled());
    EXPECT_FALSE (e.midiControlClearButton.isEnabled());

    // A parameter: picking CC 14-BIT, CH 2, 1 / 33 from the dropdowns assigns it.
    e.selectMidiControlTarget ("filter1.resonance");
    EXPECT_TRUE (e.midiControlInputTypeList.isEnabled());
    EXPECT_FALSE (e.midiControlControllerLsbList.isVisible());
    EXPECT_EQ (e.midiControlCaptions[2].getText(), "CC NUMBER");
    // IDs start at 1 because a ComboBox uses 0 for no selection. Controller IDs are therefore the
    // number plus one: 2 is CC 1 and 34 is CC 33. Each synchronous notification runs the edit at
    // once, so the LSB list is chosen after the type that shows it.
    e.midiControlChannelList.setSelectedId (2, juce::sendNotificationSync);
    e.midiControlInputTypeList.setSelectedId (2, juce::sendNotificationSync);
    e.midiControlControllerList.setSelectedId (2, juce::sendNotificationSync);
    e.midiControlControllerLsbList.setSelectedId (34, juce::sendNotificationSync);

    EXPECT_EQ (describe (e.midiControlAssignments.at ("filter1.resonance")), "1/2/1/33");
    EXPECT_TRUE (e.midiControlControllerLsbList.isVisible());
    EXPECT_EQ (e.midiControlCaptions[2].getText(), "CC MSB");
    EXPECT_EQ (e.midiControlCaptions[3].getText(), "CC LSB");
    EXPECT_TRUE (e.midiControlAssignmentDisplay.getText().endsWith ("\n\nMIDI CONTROL: CC 14-BIT CH 2 1 / 33"));
    EXPECT_TRUE (e.midiControlMappingDisplay.getText().startsWith ("A6 NRPN: 2305\nCURRENT VALUE: "));
    EXPECT_TRUE (e.midiControlMappingDisplay.getText().endsWith ("\nMAPPED: YES"));
    EXPECT_TRUE (e.midiControlClearButton.isEnabled());
    EXPECT_EQ (settingsCopy(), "filter1.resonance=14bitCc,2,1,33\n");

    // Selecting a target writes the dropdowns without assigning anything.
    MidiControlAssignment rpn { midiControlRpn, 0, 0, 6 };
    ASSERT_TRUE (e.assignMidiControl ("__morph", "MORPH KNOB", rpn, false));
    e.selectMidiControlTarget ("__morph");
    EXPECT_EQ (e.midiControlInputTypeList.getSelectedId(), 4);
    // ID 17 follows the sixteen channels and stands for all of them, stored as channel 0.
    EXPECT_EQ (e.midiControlChannelList.getSelectedId(), 17);
    EXPECT_EQ (e.midiControlCaptions[3].getText(), "RPN LSB");
    EXPECT_EQ (e.midiControlMappingDisplay.getText(), "A6 NRPN: -\nCURRENT VALUE: " + juce::String (juce::roundToInt (e.morphKnob.getValue()))
                                                          + "%\nMAPPED: YES");
    // Still two entries: filling the dropdowns did not run their edit handlers and create or alter
    // an assignment.
    EXPECT_EQ (e.midiControlAssignments.size(), 2u);

    // CLEAR removes it; a second CLEAR finds nothing.
    e.midiControlClearButton.triggerClick();
    pumpFor (20);
    EXPECT_EQ (e.midiControlAssignments.count ("__morph"), 0u);
    EXPECT_FALSE (e.midiControlClearButton.isEnabled());
    EXPECT_FALSE (e.clearMidiControlAssignment());

    // A target known only by its CC number is cleared from the settings copy too.
    e.midiControlCcNumbers["__morph"] = 12;
    // A bare CC number is saved as a full line, a 7-bit CC on all channels with LSB 32. __morph is
    // still the selected target, so the clear below removes this entry.
    e.saveMidiControlAssignments();
    EXPECT_TRUE (settingsCopy().contains ("__morph=7bitCc,0,12,32\n"));
    EXPECT_TRUE (e.clearMidiControlAssignment());
    EXPECT_EQ (settingsCopy(), "filter1.resonance=14bitCc,2,1,33\n");
}

TEST_F (ControllerInput, LearnsToggleAndLedFollowTheLearningFlag)
{
    auto& e = *editor;
    e.sidebarTopList.setSelectedId (sidebarMidiControl, juce::sendNotificationSync);
    startLearning ("__morph");
    // The LED is lit when it shows the very image ledOnColour returns for it.
    const auto lit = [&e] { return e.midiLearnLed.getImage() == e.ledOnColour (e.midiLearnLed); };
    EXPECT_TRUE (e.midiLearnButton.getToggleState());
    EXPECT_TRUE (lit());

    // CC 80 has no 14-bit partner, so the tick 1 ms later learns it without the 35 ms wait.
    fromController ({ { 1, 80, 1 } });
    tickAt (now + 1);
    EXPECT_FALSE (e.midiLearnArmed.load());
    EXPECT_FALSE (e.midiLearnButton.getToggleState());
    EXPECT_FALSE (lit());

    // LEARN pressed twice stops learning and drops what was gathered.
    startLearning ("__morph");
    fromController ({ { 1, 81, 1 } });
    e.midiLearnButton.triggerClick();
    pumpFor (20);
    EXPECT_FALSE (e.midiLearnArmed.load());
    EXPECT_TRUE (queuedCandidates().isEmpty());
}

TEST_F (ControllerInput, SnapshotsOfTheMidiControlPage)
{
    auto& e = *editor;
    MidiControlAssignment nrpn { midiControlNrpn, 2, 1, 2 };
    ASSERT_TRUE (e.assignMidiControl ("filter1.resonance", "RESONANCE", nrpn, false));
    e.selectMidiControlTarget ("filter1.resonance");

    // Shows the page once in the top half and once in the bottom half of the sidebar.
    const std::pair<int, int> pairs[] { { sidebarMidiControl, sidebarMonitor }, { sidebarParameterDetails, sidebarMidiControl } };

    for (const auto& [top, bottom] : pairs)
    {
        e.sidebarTopList.setSelectedId (top, juce::sendNotificationSync);
        e.sidebarBottomList.setSelectedId (bottom, juce::sendNotificationSync);
        e.resized();
        const auto image = e.createComponentSnapshot (e.currentSurfaceLayout().sidebar, true, 1.0f);
        // Checks that the picture was written, not what it looks like.
        EXPECT_TRUE (writeSnapshotPng (image, "midi-control-" + juce::String (top) + "-" + juce::String (bottom) + ".png").existsAsFile());
    }
}
