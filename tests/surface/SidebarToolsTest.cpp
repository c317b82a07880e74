// The sidebar tools: tool state per slot, the MORPH KNOB on the wire, targets, the settings
// clipboard and NOTES, and the two sidebar panes.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectValues.h"
#include "library/DocumentJson.h"
#include "overlays/SidebarPageId.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Drives a whole MainComponent in-process and checks the sidebar tools through its fields and
// handlers, as well as through real clicks. Outgoing MIDI goes first to a recorder and then to a
// simulated A6, so a test can compare what was sent, what the device holds and what the surface
// shows. The fixture swaps the system clipboard for one in memory and the notes clock for a plain
// counter, which keeps results free of the desktop and of real time. Tests often write tool fields
// directly, then call the handler or refresh that has to react to them.
struct MemoryClipboard final : TextClipboard
{
    juce::String text;
    void copyText (const juce::String& t) override { text = t; }
    juce::String pasteText() override { return text; }
};

// Lets a test pass raw text to the apply functions, including shapes the editor would not write
// itself, such as a root array or numbers far out of range.
juce::var json (const juce::String& text)
{
    return juce::JSON::parse (text);
}

/** The NRPNs in a stream of controller messages, as "nrpn=value" in order. */
juce::StringArray nrpnsIn (const std::vector<juce::MidiMessage>& messages)
{
    juce::StringArray sent;
    // These outlive a single message because one NRPN is spread over several controllers. A stream
    // that sets the address once and then sends several values is therefore still read correctly.
    int msb = 0, lsb = 0, valueMsb = 0;

    for (const auto& m : messages)
    {
        if (! m.isController())
            continue;

        // An entry is complete only when controller 38 arrives, so the order has to be address,
        // high value byte, low value byte. For example 99=18, 98=1, 6=16, 38=0 gives 18 * 128 + 1
        // = 2305 and 16 * 128 + 0 = 2048, recorded as "2305=2048".
        switch (m.getControllerNumber())
        {
            case 99: msb = m.getControllerValue(); break;
            case 98: lsb = m.getControllerValue(); break;
            case 6:  valueMsb = m.getControllerValue(); break;
            case 38: sent.add (juce::String (msb * 128 + lsb) + "=" + juce::String (valueMsb * 128 + m.getControllerValue())); break;
            default: break;
        }
    }

    return sent;
}

class SidebarTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The editor owns the clipboard and the fixture keeps a plain pointer to look into it.
        // That pointer is valid only as long as the editor lives, so a test that resets the editor
        // must not touch it afterwards.
        editor->toolClipboard = std::unique_ptr<TextClipboard> (clipboard = new MemoryClipboard());
        // Reads the member at each call, so a test moves time by changing now instead of waiting.
        editor->notesClock = [this] { return now; };
        editor->setSize (1280, 1024);
        // Drops whatever the editor sent while it was being built and sized, so that a test's
        // first take holds only its own messages.
        a6Received.take();
    }

    /** Slot s waits in ASSIGN mode and takes the parameter as if the user touched it. */
    void assignParameter (int slot, const char* id)
    {
        // These three fields are the state that clicking ASSIGN and then a slot would leave.
        // Setting them directly needs no visible window and no page change.
        editor->morphAssignMode = true;
        editor->morphAwaitingParameter = true;
        editor->morphSelectedSlot = slot;
        auto* control = editor->findParameterControl (id);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE (control, nullptr);
        EXPECT_TRUE (editor->assignMorphSlotFromParameter (control->getInfo(), control->getRawValue()));
        // A successful assignment ends the waiting but not ASSIGN mode, so the mode is switched
        // off here to give the test a normal panel.
        editor->morphAssignMode = false;
    }

    void showMonitor()
    {
        // The synchronous notification runs the list's change handler before the call returns,
        // which is why the flag can be checked on the next line.
        editor->sidebarTopList.setSelectedId (sidebarMonitor, juce::sendNotificationSync);
        ASSERT_TRUE (editor->monitorShown.load());
        // Tests compare the log as exact text, so it has to start empty.
        editor->statusLog.clear();
        // The size noted by the last layout is logged 500 ms later: on a busy machine that
        // lands inside the test.
        editor->windowSizeLogPending = false;
    }

    // Members are built in this order and destroyed in reverse. The temporary data folder must
    // exist before the editor starts and outlast it, and the recorder and the simulated A6 must be
    // there before the editor's send callback can use them.
    TemporaryAppData appData;
    MidiRecorder a6Received;
    SimulatedA6 a6 { [] (const juce::MidiMessage&) {} };
    // The callback records each message before the simulated device handles it, so both the
    // traffic and the resulting device values can be checked.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, [this] (const juce::MidiMessage& m) { a6Received.add (m); a6.receive (m); }, false, nullptr);
    MemoryClipboard* clipboard = nullptr;
    juce::uint32 now = 1000;
};
} // namespace

//==============================================================================================
// Tool state

TEST_F (SidebarTools, ToolStateWritesEveryFieldAndReadsItBack)
{
    auto& e = *editor;
    // Without a notification the knob moves but does not drive the slots, so the hand-written slot
    // values below stay as they are.
    e.morphKnob.setValue (30.0, juce::dontSendNotification);
    // The fields run: source, parameter id, interface name, interface NRPN, pan display, low,
    // high, current. A parameter slot leaves the name empty and the NRPN at -1; an interface slot
    // leaves the parameter id empty.
    e.morphSlots[0] = { MorphSlot::editorParameter, "filter1.resonance", {}, -1, false, 100, 4000, 2048 };
    e.morphSlots[2] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX PAN", 3073, true, 0, 4095, 2048 };
    e.macroTargets[1] = "__interface:3072";
    e.macroSliders[1].setValue (40.0, juce::dontSendNotification);
    // The low controller of -1 means not given. For a 14-bit controller the written document
    // carries controller + 32 instead, here 7 + 32 = 39.
    e.midiControlAssignments["__morph"] = { midiControlCc14, 3, 7, -1 };
    // Only the controller number table gets this entry, not the assignment map. The document must
    // still list it as a full 7-bit assignment, with channel 0 and low controller 32 filled in.
    e.midiControlCcNumbers["filter1.resonance"] = 21;

    const auto text = libraryDocumentText (e.buildSidebarToolStateJson());
    // The index is left out because the same text serves slots 1 and 3.
    const juce::String emptySlot = R"("source": "none", "parameterId": "", "interfaceName": "", "interfaceNrpn": -1, )"
                                   R"("interfaceUsesPanDisplay": false, "lowRaw": 0, "highRaw": 0, "currentRaw": 0})";
    juce::String macros;

    for (int i = 0; i < 8; ++i)
        macros << (i > 0 ? ", " : "") << "{\"index\": " << i << ", \"parameterId\": \"" << (i == 1 ? "__interface:3072" : "")
               << "\", \"value\": " << (i == 1 ? "40.0" : "0.0") << "}";

    // The comparison is on exact text, so key order, spacing and number format ("30.0", not "30")
    // are all part of what is checked. Assignments come out in target id order, which puts
    // "__morph" before "filter1.resonance".
    EXPECT_EQ (text, R"({"version": 1, "morph": {"value": 30.0, "slots": [)"
                     R"({"index": 0, "source": "parameter", "parameterId": "filter1.resonance", "interfaceName": "", "interfaceNrpn": -1, )"
                     R"("interfaceUsesPanDisplay": false, "lowRaw": 100, "highRaw": 4000, "currentRaw": 2048}, )"
                     R"({"index": 1, )" + emptySlot + ", "
                     R"({"index": 2, "source": "interfaceNrpn", "parameterId": "", "interfaceName": "VOICE MIX PAN", "interfaceNrpn": 3073, )"
                     R"("interfaceUsesPanDisplay": true, "lowRaw": 0, "highRaw": 4095, "currentRaw": 2048}, )"
                     R"({"index": 3, )" + emptySlot + "]}, "
                     R"("macros": {"controls": [)" + macros + "]}, "
                     R"("midiControl": {"assignments": [)"
                     R"({"targetId": "__morph", "targetName": "MORPH KNOB", "inputType": "14bitCc", "channel": 3, "controller": 7, "controllerLsb": 39, "cc": 7}, )"
                     R"({"targetId": "filter1.resonance", "targetName": "F1 RESONANCE", "inputType": "7bitCc", "channel": 0, "controller": 21, "controllerLsb": 32, "cc": 21}]}})");

    MainComponent second { true, {}, false, {} };
    // Reading into a separate editor shows that the document alone carries the state; nothing can
    // be left over from the editor that wrote it.
    EXPECT_TRUE (second.applySidebarToolStateJson (parseLibraryDocument (text)));
    // A macro shows where its target stands: VOICE MIX LEVEL is at full in a new editor.
    EXPECT_EQ (libraryDocumentText (second.buildSidebarToolStateJson()),
               text.replace (R"("__interface:3072", "value": 40.0)", R"("__interface:3072", "value": 100.0)"));
    // A root that is not an object is refused through the return value.
    EXPECT_FALSE (second.applySidebarToolStateJson (json ("[1]")));
}

TEST_F (SidebarTools, OutsideToolStateIsReadLeniently)
{
    auto& e = *editor;

    // Resets the tools before each document, so a rejected slot is seen as empty rather than as
    // the previous call's slot. It returns a reference to the fourth slot in the editor, and the
    // checks that follow a call read the same slot through e.morphSlots[3].
    const auto slot = [&] (const char* element) -> const MorphSlot&
    {
        e.resetSidebarToolState();
        e.applySidebarToolStateJson (json (juce::String (R"({"morph": {"slots": [)") + element + "]}}"));
        return e.morphSlots[3];
    };

    // The index 2.6 rounds to 3, the id loses its outer spaces, and the end points are limited to
    // the parameter's range: -5 becomes 0 and 1e300 becomes 4095.
    EXPECT_EQ (slot (R"({"index": 2.6, "source": "parameter", "parameterId": " filter1.resonance ", "lowRaw": -5, "highRaw": 1e300})").parameterId,
               "filter1.resonance");
    EXPECT_EQ (e.morphSlots[3].lowRaw, 0);
    EXPECT_EQ (e.morphSlots[3].highRaw, 4095);
    EXPECT_EQ (e.morphSlots[3].currentRaw, 0) << "current defaults to low";
    // The source word is matched with its case, so "Parameter" names no source and the slot stays
    // empty.
    EXPECT_EQ (slot (R"({"index": 3, "source": "Parameter", "parameterId": "filter1.resonance"})").kind, MorphSlot::empty);
    // An index past the last slot is dropped. Limiting it to 3 would fill the last slot with a
    // setting meant for another one.
    EXPECT_EQ (slot (R"({"index": 4, "source": "parameter", "parameterId": "filter1.resonance"})").kind, MorphSlot::empty);
    // The out-of-range high value comes as a string here and still has to end at 4095.
    EXPECT_EQ (slot (R"({"index": 3, "source": "interfaceNrpn", "interfaceNrpn": 3073, "highRaw": "9000", "interfaceUsesPanDisplay": true})").highRaw,
               4095);
    EXPECT_TRUE (e.morphSlots[3].panDisplay);

    // No "slots": the knob changes, the slots stay.
    e.applySidebarToolStateJson (json (R"({"morph": {"value": "infinity"}})"));
    EXPECT_EQ (e.morphSlots[3].nrpn, 3073);
    // The knob is limited to its own range, so a huge but finite number stops at 100.
    e.applySidebarToolStateJson (json (R"({"morph": {"value": 1e300}})"));
    EXPECT_EQ (e.morphKnob.getValue(), 100.0);

    struct Case
    {
        const char* assignments;
        const char* expected;   // target:type/channel/controller/lsb, in key order
    };

    // Missing fields fall back to channel 0 and low controller 32, and "cc" stands in for a
    // missing "controller". A 14-bit low controller of -1 becomes controller + 32, so 7 gives 39.
    // Channel 20 is limited to 16, -3 to 0, and controller 1e300 to 127. When two targets claim
    // the same input the later one keeps it, even between a 7-bit controller and an NRPN of the
    // same number, while two NRPNs with different low parts live side by side. Unknown targets and
    // entries that are not objects are skipped.
    const Case cases[] {
        { R"([{"targetId": "__macro1", "cc": 12}])", "__macro1:0/0/12/32" },
        { R"([{"targetId": "__macro1"}])", "" },
        { R"([{"targetId": "__macro1", "inputType": "14-bit", "controller": 7}])", "__macro1:1/0/7/32" },
        { R"([{"targetId": "__macro1", "inputType": "14-bit", "controller": 7, "controllerLsb": -1}])", "__macro1:1/0/7/39" },
        { R"([{"targetId": "__macro1", "inputType": "NRPN", "channel": 20, "controller": 1e300}])", "__macro1:2/16/127/32" },
        { R"([{"targetId": "__macro1", "channel": -3, "controller": 5}])", "__macro1:0/0/5/32" },
        { R"([{"targetId": "__macro1", "controller": 7, "channel": 1}, {"targetId": "__macro2", "controller": 7, "channel": 1}])",
          "__macro2:0/1/7/32" },
        { R"([{"targetId": "__macro1", "inputType": "nrpn", "controller": 7, "controllerLsb": 1},
              {"targetId": "__macro2", "inputType": "nrpn", "controller": 7, "controllerLsb": 2}])",
          "__macro1:2/0/7/1 __macro2:2/0/7/2" },
        { R"([{"targetId": "__macro1", "controller": 7}, {"targetId": "__macro2", "inputType": "nrpn", "controller": 7}])",
          "__macro2:2/0/7/32" },
        { R"([{"targetId": "__macro9", "controller": 7}, {"targetId": "no.such.parameter", "controller": 8}, 5, [1]])", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.assignments);
        // There is no reset between the cases: a given "assignments" array replaces the whole set.
        // The second case depends on this, since it expects nothing right after the first one
        // assigned "__macro1".
        e.applySidebarToolStateJson (json (juce::String (R"({"midiControl": {"assignments": )") + c.assignments + "}}"));
        juce::StringArray found;

        for (const auto& [target, a] : e.midiControlAssignments)
            found.add (target + ":" + juce::String (a.inputType) + "/" + juce::String (a.channel) + "/" + juce::String (a.controller)
                       + "/" + juce::String (a.lsbController));

        EXPECT_EQ (found.joinIntoString (" "), c.expected);

        // The number table may hold 7-bit targets only, and each of them must also be in the
        // assignment map. A target missing there makes at() throw, which fails the test.
        for (const auto& [target, cc] : e.midiControlCcNumbers)
            EXPECT_EQ (e.midiControlAssignments.at (target).inputType, midiControlCc7) << target;
    }

    // {"macros": {}} changes nothing; an empty "controls" array clears every macro.
    e.macroTargets[4] = "__morph";
    e.applySidebarToolStateJson (json (R"({"macros": {}})"));
    EXPECT_EQ (e.macroTargets[4], "__morph");
    e.applySidebarToolStateJson (json (R"({"macros": {"controls": []}})"));
    EXPECT_EQ (e.macroTargets[4], "");
}

TEST_F (SidebarTools, SwitchingSlotsStoresRestoresAndResetsTheTools)
{
    auto& e = *editor;
    // Starts from a known slot, because the tools set next are stored under whichever slot is
    // selected when the selection moves on.
    e.applyProgramSelection (0, 0, "test");
    assignParameter (1, "filter1.resonance");
    e.macroTargets[0] = "__morph";
    e.midiControlAssignments["__morph"] = { midiControlCc7, 0, 9, 32 };
    e.saveMidiControlAssignments();
    // One line per target: type, channel, controller and low controller, closed by a line feed.
    ASSERT_EQ (e.settingsFile->getValue ("midiControl.ccAssignments"), "__morph=7bitCc,0,9,32\n");

    // Moving to another slot must first store the tools under the old slot and then load the new
    // slot's, which are empty here. In the other order the old slot would be overwritten with
    // empty tools.
    e.applyProgramSelection (0, 1, "test");
    EXPECT_FALSE (e.isAnyMorphSlotAssigned());
    EXPECT_EQ (e.macroTargets[0], "");
    EXPECT_TRUE (e.midiControlAssignments.empty());
    EXPECT_EQ (e.settingsFile->getValue ("midiControl.ccAssignments"), "") << "the settings copy is rewritten empty";

    // An untouched slot writes no "controlPages" into a document, a stored one does.
    juce::DynamicObject::Ptr untouched (new juce::DynamicObject());
    e.putControlPages (untouched.get(), 0, 1);
    e.putControlPages (untouched.get(), 2, 5);
    e.putControlPages (untouched.get(), 5, 0);
    // A missing document object has to be tolerated and simply writes nothing.
    e.putControlPages (nullptr, 0, 0);
    EXPECT_FALSE (untouched->hasProperty ("controlPages"));
    e.morphKnob.setValue (70.0, juce::dontSendNotification);
    e.putControlPages (untouched.get(), 0, 1);
    EXPECT_FALSE (untouched->hasProperty ("controlPages")) << "a moved knob alone is not worth keeping";

    juce::DynamicObject::Ptr stored (new juce::DynamicObject());
    // Slot 0/0 is not selected at this point and the tools on screen are empty, so the parameter
    // id can only come from what the switch stored.
    e.putControlPages (stored.get(), 0, 0);
    EXPECT_EQ (stored->getProperty ("controlPages")["morph"]["slots"][1]["parameterId"].toString(), "filter1.resonance");

    e.applyProgramSelection (0, 0, "test");
    EXPECT_EQ (e.morphSlots[1].parameterId, "filter1.resonance");
    EXPECT_EQ (e.macroTargets[0], "__morph");
    EXPECT_EQ (e.midiControlAssignments.at ("__morph").controller, 9);
}

//==============================================================================================
// MORPH KNOB on the wire

TEST_F (SidebarTools, TheKnobSendsEachSlotOnceWithSendImmediatelyOnAndOff)
{
    auto& e = *editor;
    assignParameter (0, "filter1.resonance");                       // NRPN 2305, low 0, high 4095
    // Low lies above high on purpose: this slot has to fall while the first one rises with the
    // same knob.
    e.morphSlots[1] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX LEVEL", 3072, false, 4095, 0, 0 };
    // The parameter does not exist, so this slot must send nothing and must not disturb the
    // others. That is why the expected strings hold two entries, not three.
    e.morphSlots[2] = { MorphSlot::editorParameter, "no.such.parameter", {}, -1, false, 0, 100, 0 };

    struct Case
    {
        double knob;
        const char* expected;
    };

    // Each value is low + (high - low) * knob / 100, rounded. At 25 the first slot gets 1023.75,
    // sent as 1024, and the reversed one 3071.25, sent as 3071. At 50 both stand at 2047.5 and
    // both send 2048.
    const Case cases[] {
        { 0.0, "2305=0 3072=4095" },
        { 25.0, "2305=1024 3072=3071" },
        { 50.0, "2305=2048 3072=2048" },
        { 100.0, "2305=4095 3072=0" },
    };

    for (const auto immediately : { true, false })
    {
        e.sendImmediately.setToggleState (immediately, juce::dontSendNotification);

        for (const auto& c : cases)
        {
            a6Received.take();
            // A JUCE slider notifies only when its value changes. Each step here differs from the
            // one before, including the start of the second round, which goes from 100 back to 0.
            e.morphKnob.setValue (c.knob, juce::sendNotificationSync);
            // Joining the whole stream checks three things at once: the values, the slot order,
            // and that no slot is sent twice.
            EXPECT_EQ (nrpnsIn (a6Received.take()).joinIntoString (" "), c.expected)
                << "knob " << c.knob << (immediately ? ", send immediately" : "");
            EXPECT_EQ (a6.nrpnValues()[2305], e.findParameterControl ("filter1.resonance")->getRawValue());
        }
    }

    EXPECT_EQ (e.morphSlotTargetText (2), "ASSIGNMENT NOT FOUND");
    // The readout shows the current value, not the end points. The last knob position was 100,
    // where this reversed slot has reached its high value of 0.
    EXPECT_EQ (e.morphSlotTargetText (1), "VOICE MIX LEVEL\n0.0");
}

TEST_F (SidebarTools, AClickThatFillsASlotLeavesEveryReadoutOnTheAppliedValue)
{
    auto& e = *editor;
    e.setVisible (true);
    e.sidebarTopList.setSelectedId (sidebarParameterDetails, juce::sendNotificationSync);
    e.sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
    pumpFor (20);

    // ASSIGN, slot 1, then a click on F1 FREQUENCY's knob on the FILTERS page.
    clickOn (e, e.morphModeButtons[1]);
    clickOn (e, e.morphSlotDisplays[0]);
    ASSERT_TRUE (e.morphAwaitingParameter);
    // The slot has to keep waiting while the page changes, otherwise a parameter on another page
    // could not be picked.
    clickOn (e, e.pageTabButtons[3]);
    pumpFor (20);
    auto& frequency = *e.findParameterControl ("filter1.frequency");
    const auto before = frequency.getRawValue();
    // Clears what the page change and the earlier clicks may have sent, so that the count at the
    // end covers the parameter click alone.
    a6Received.take();
    clickPartOf (e, frequency, frequency.knob);
    pumpFor (20);

    // The knob stands at 50: the parameter takes the middle of its range at once.
    const auto held = frequency.getRawValue();
    // The range is 0 to 4095 and the knob stands at 50, so 2047.5 rounds to 2048.
    ASSERT_EQ (held, 2048);
    // Guards the checks below: if the click had left the value unchanged, a stale readout would
    // agree with it by chance.
    ASSERT_NE (held, before);
    EXPECT_EQ (e.morphSlots[0].parameterId, "filter1.frequency");
    EXPECT_EQ (e.morphSlots[0].currentRaw, held);
    EXPECT_EQ (e.morphSlotDisplays[0].getText(), e.morphSlotTargetText (0));
    EXPECT_TRUE (e.morphSlotDisplays[0].getText().endsWith ("\n" + frequency.valueTextForRaw (held).toUpperCase()))
        << e.morphSlotDisplays[0].getText();
    EXPECT_EQ (e.parameterDetailsDisplay.getText(), e.buildParameterInfoText (frequency.getInfo(), held));
    EXPECT_TRUE (e.parameterDetailsDisplay.getText().contains ("VALUE:\n" + e.parameterValueText (frequency.getInfo(), held) + "\n"));
    EXPECT_EQ (a6.nrpnValues()[frequency.getInfo().nrpn], held) << "the A6 holds what the surface shows";
    // The click lands on the parameter's own knob and also fills the slot, yet only one message
    // may leave.
    EXPECT_EQ (nrpnsIn (a6Received.take()).joinIntoString (" "), juce::String (frequency.getInfo().nrpn) + "=2048") << "sent once";
}

TEST_F (SidebarTools, AssignmentNeedsAContinuousParameterWithAnNrpn)
{
    auto& e = *editor;
    showMonitor();
    e.morphAssignMode = true;
    e.morphAwaitingParameter = true;
    e.morphSelectedSlot = 2;

    // Both calls return true although nothing gets assigned. The result tells that a waiting slot
    // took the touch, not that the slot was filled; only a touch with no slot waiting returns
    // false.
    EXPECT_TRUE (e.assignMorphSlotFromParameter (e.findParameterControl ("osc1.saw")->getInfo(), 0));
    EXPECT_TRUE (e.assignMorphSlotFromParameter (e.findParameterControl ("performance.portamento.time")->getInfo(), 0));
    EXPECT_EQ (e.statusLog.getText(), "Morph assignment requires a continuous parameter.\n"
                                      "Morph assignment skipped: Time does not have an A6 NRPN yet.\n");
    EXPECT_TRUE (e.morphAwaitingParameter) << "the slot keeps waiting";

    // The value passed in does not become the slot's current value. The slot takes the parameter's
    // full range as low and high, then the knob position decides the current value.
    EXPECT_TRUE (e.assignMorphSlotFromParameter (e.findParameterControl ("filter1.resonance")->getInfo(), 5000));
    EXPECT_FALSE (e.morphAwaitingParameter);
    EXPECT_EQ (e.morphSlots[2].lowRaw, 0);
    EXPECT_EQ (e.morphSlots[2].highRaw, 4095);
    EXPECT_EQ (e.morphSlots[2].currentRaw, 2048) << "the knob at 50 applies at once";
    EXPECT_EQ (e.findParameterControl ("filter1.resonance")->getRawValue(), 2048);
    EXPECT_TRUE (e.statusLog.getText().endsWith ("Assigned MORPH slot 3 to Resonance (low 0, high 4095).\n"));
    EXPECT_FALSE (e.assignMorphSlotFromParameter (e.findParameterControl ("filter1.resonance")->getInfo(), 0)) << "no slot waits";
}

TEST_F (SidebarTools, RandomAndShuffleDrawFromTheSeededSource)
{
    auto& e = *editor;
    juce::Random seeded (1234);
    // The editor only borrows the generator. It has to be given a live one before each use, and
    // the pointer is cleared at the end because the locals die before the fixture's editor does.
    e.morphRandomSource = &seeded;
    e.morphAssignMode = true;
    e.randomizeMorphSlots();

    juce::StringArray targets;

    for (const auto& slot : e.morphSlots)
    {
        ASSERT_TRUE (slot.isAssigned());
        // Both kinds of slot go into one list, interface slots by their NRPN as text. Duplicates
        // are not added, so a size of four proves four different targets.
        targets.addIfNotAlreadyThere (slot.kind == MorphSlot::editorParameter ? slot.parameterId : juce::String (slot.nrpn));
        // An interface slot has an empty parameter id and finds no control, so the checks below
        // expect the plain range of 0 to 4095 for it.
        const auto* control = e.findParameterControl (slot.parameterId);
        EXPECT_EQ (slot.lowRaw, control != nullptr ? control->getInfo().rawMin : 0);
        EXPECT_EQ (slot.highRaw, control != nullptr ? control->getInfo().rawMax : 4095);

        if (control != nullptr)
        {
            EXPECT_EQ (control->getInfo().controlKind, controlContinuous);
            EXPECT_NE (control->getInfo().pageGroup, pagePerformance);
            EXPECT_NE (control->getInfo().pageGroup, pageEnvelopes);
        }
    }

    EXPECT_EQ (targets.size(), 4) << "four different targets";

    // The same seed gives the same slots.
    const auto first = libraryDocumentText (e.buildMorphStateJson());
    juce::Random again (1234);
    e.morphRandomSource = &again;
    e.randomizeMorphSlots();
    EXPECT_EQ (libraryDocumentText (e.buildMorphStateJson()), first);

    // SHUFFLE draws low then high per assigned slot within its range; low may pass high.
    juce::Random shuffleSeed (99), expected (99);
    e.morphRandomSource = &shuffleSeed;
    e.shuffleMorphEndpoints();

    for (int i = 0; i < 4; ++i)
    {
        const auto range = e.morphSlotRawRange (i);
        // nextInt (n) gives 0 to n - 1, so the + 1 makes the top of the range reachable. For 0 to
        // 4095 the length is 4095 and nextInt (4096) can return 4095.
        const auto low = range.getStart() + expected.nextInt (range.getLength() + 1);
        const auto high = range.getStart() + expected.nextInt (range.getLength() + 1);
        EXPECT_EQ (e.morphSlots[static_cast<size_t> (i)].lowRaw, low);
        EXPECT_EQ (e.morphSlots[static_cast<size_t> (i)].highRaw, high);
    }

    e.morphRandomSource = nullptr;
}

TEST_F (SidebarTools, EndpointsAreTypedAndDraggedWithTheRightButton)
{
    auto& e = *editor;
    e.setVisible (true);
    e.sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
    e.morphSlots[0] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX PAN", 3073, true, 0, 4095, 2048 };
    // The slot was written directly, so the panel has to be told before its labels match it.
    e.refreshMorphPanel();

    // Typed pan values: a bare number keeps its sign.
    const std::pair<const char*, int> typed[] { { "-25", percentToRaw (-25.0, true) }, { "L 25", percentToRaw (-25.0, true) },
                                                { "r25 %", percentToRaw (25.0, true) }, { "C", percentToRaw (0.0, true) },
                                                { "0.3", percentToRaw (0.0, true) } };

    for (const auto& [text, raw] : typed)
        EXPECT_EQ (e.parseMorphEndpointText (0, text), std::optional<int> (raw)) << text;

    // C already names a position, so a number after it makes the text invalid.
    EXPECT_FALSE (e.parseMorphEndpointText (0, "C25").has_value());
    EXPECT_FALSE (e.parseMorphEndpointText (1, "10").has_value()) << "an empty slot takes nothing";

    // A drag: right button on the low endpoint of slot 1, then 10 pixels right = one step.
    e.morphSlots[0].panDisplay = false;
    e.morphSlots[0].lowRaw = 0;
    auto& label = e.morphEndpointLabels[0];
    const auto centre = e.getLocalPoint (&label, label.getLocalBounds().getCentre());
    // Builds an event on the label as JUCE would deliver it: the position moves by dx, while the
    // press position stays at the label's centre. The drag distance is therefore dx in total from
    // the press, not from the previous event.
    const auto at = [&] (int dx, juce::ModifierKeys mods)
    {
        const auto time = juce::Time::getCurrentTime();
        const auto down = label.getLocalBounds().getCentre().toFloat();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), down.translated (static_cast<float> (dx), 0.0f), mods,
                                 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &label, &label, time, down, time, 1, false);
    };

    e.mouseDown (at (0, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (e.morphDragHandle, -1) << "the left button does not drag";

    e.mouseDown (at (0, juce::ModifierKeys::rightButtonModifier));
    // Handle 0 is the low end point of the first slot; -1 means that no drag is running.
    ASSERT_EQ (e.morphDragHandle, 0) << centre.toString();
    e.mouseDrag (at (3, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (e.morphSlots[0].lowRaw, 0) << "3 pixels are no step";
    e.mouseDrag (at (10, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (e.morphSlots[0].lowRaw, percentToRaw (1.0, false));
    e.mouseDrag (at (-40, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (e.morphSlots[0].lowRaw, 0) << "clamped at the bottom of the range";
    e.mouseUp (at (-40, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (e.morphDragHandle, -1);
}

TEST_F (SidebarTools, FlipAndClearOnlyArmWhileASlotIsAssigned)
{
    auto& e = *editor;
    e.refreshMorphPanel();
    EXPECT_FALSE (e.morphModeButtons[0].isEnabled());
    // Calls the handler directly, past the disabled button, so the handler's own check for an
    // assigned slot is what is tested.
    e.onMorphButtonOneClicked();
    EXPECT_FALSE (e.morphFlipArmed);

    e.morphSlots[3] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX LEVEL", 3072, false, 10, 20, 15 };
    e.onMorphButtonOneClicked();
    EXPECT_TRUE (e.morphFlipArmed);
    // Flipping swaps low 10 and high 20 and uses up the armed state, so each flip needs the button
    // again.
    e.flipMorphSlotAndLeaveFlipMode (3);
    EXPECT_FALSE (e.morphFlipArmed);
    EXPECT_EQ (e.morphSlots[3].lowRaw, 20);

    e.morphModeButtons[1].setToggleState (true, juce::sendNotificationSync);   // ASSIGN
    EXPECT_EQ (e.morphModeButtons[0].getButtonText(), "CLEAR");
    EXPECT_EQ (e.morphModeButtons[2].getButtonText(), "RANDOM");
    // The same first button that armed FLIP before now arms CLEAR, because ASSIGN mode is on.
    e.onMorphButtonOneClicked();
    EXPECT_TRUE (e.morphClearArmed);
    EXPECT_EQ (e.morphSlotDisplays[3].getText(), "CLICK TO\nCLEAR SLOT");
    e.clearMorphSlot (3);
    EXPECT_FALSE (e.morphClearArmed);
    EXPECT_FALSE (e.isAnyMorphSlotAssigned());
    EXPECT_EQ (e.morphSlotDisplays[3].getText(), "SELECT SLOT");
}

//==============================================================================================
// Targets

TEST_F (SidebarTools, TargetIdsAreAssignableAndDescribed)
{
    struct Case
    {
        const char* id;
        bool assignable;
        const char* text;
    };

    // Macro ids count from 1, so 0 is refused, and a space before the number is accepted.
    // Assignable and described are separate answers: "__interface:" with no number reads as NRPN 0
    // and still gets a text, but cannot be assigned. The other refused ids share one fallback
    // text.
    const Case cases[] {
        { "__morph", true, "MORPH KNOB" },
        { "__macro 3", true, "MACRO 3" },
        { "__macro0", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__mod:CLOCK MOD: Level", true, "CLOCK MOD LEVEL" },
        { "__interface:3073", true, "VOICE MIX PAN" },
        { "__interface:3603", true, "DIGITAL EFFECTS SELECTION" },
        { "__interface:", false, "INTERFACE NRPN 0" },
        { "__interface:-3", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__effect:3609:1:0", true, "REVERB DECAY TIME" },
        { "__effect:3609:6:0", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "filter1.resonance", true, "F1 RESONANCE" },
        { "no.such.parameter", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "", false, "NO ASSIGNABLE PARAMETER SELECTED" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        EXPECT_EQ (editor->isAssignableTargetId (c.id), c.assignable);
        EXPECT_EQ (editor->describeTargetId (c.id), c.text);
    }

    const auto pan = editor->describeInterfaceNrpn (3073);
    ASSERT_TRUE (pan.has_value());
    EXPECT_TRUE (pan->panDisplay);
    // A new editor has this pan in the centre, shown as C.
    EXPECT_EQ (pan->valueText, "C");
    EXPECT_FALSE (editor->describeInterfaceNrpn (3072)->panDisplay);

    for (const auto nrpn : { 1793, 1794, 3072, 3073, 3077, 3078, 3331, 3332, 3333, 3334, 3335, 3336, 3603 })
        EXPECT_TRUE (editor->describeInterfaceNrpn (nrpn).has_value()) << nrpn;

    // 3074 lies right after two known numbers, so this shows that numbers are looked up one by one
    // and not accepted as a range.
    EXPECT_FALSE (editor->describeInterfaceNrpn (3074).has_value());
}

//==============================================================================================
// Settings clipboard and NOTES

TEST_F (SidebarTools, ToolSettingsCopyAndPasteIntoTheSameToolOnly)
{
    auto& e = *editor;

    // The tool clicked last wins while a pane shows it; before any click the top pane's tool.
    e.sidebarTopList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
    e.sidebarBottomList.setSelectedId (sidebarMidiControl, juce::sendNotificationSync);
    EXPECT_EQ (e.activeSidebarToolPage(), sidebarMorphKnob);
    // The log is not part of any tool with settings, so a click on it must not change which tool
    // is active.
    EXPECT_FALSE (e.trackActiveSidebarTool (&e.statusLog));
    EXPECT_TRUE (e.trackActiveSidebarTool (&e.midiControlChannelList));
    EXPECT_EQ (e.activeSidebarToolPage(), sidebarMidiControl);

    showMonitor();
    // Now neither pane shows a tool with settings. The MIDI CONTROL click remembered from before
    // no longer counts, since no pane shows that page.
    e.sidebarBottomList.setSelectedId (sidebarParameterHelp, juce::sendNotificationSync);
    e.copySidebarSettings();
    EXPECT_EQ (e.statusLog.getText(), "Copy sidebar settings is unavailable. Select Morph Knob, Macros, MIDI Control, or Notes first.\n");

    e.sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
    e.morphSlots[0] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX LEVEL", 3072, false, 1, 2, 1 };
    e.copySidebarSettings();
    // Kept aside because the clipboard is overwritten further down and this document is needed
    // again.
    const auto copied = clipboard->text;
    EXPECT_TRUE (copied.startsWith (R"({"format": "OrvaneSidebarSettings", "version": 1, "page": "morph", "label": "Morph Knob", "settings": {"value": )"))
        << copied;

    // Empties the slot first, so that finding 3072 afterwards can only be the work of the paste.
    e.clearMorphSlotData (0);
    e.pasteSidebarSettings();
    EXPECT_EQ (e.morphSlots[0].nrpn, 3072);
    EXPECT_TRUE (e.statusLog.getText().endsWith ("Copied Morph Knob settings.\nPasted Morph Knob settings.\n"));

    // A MORPH KNOB document into MIDI CONTROL is refused and changes nothing.
    e.sidebarBottomList.setSelectedId (sidebarMidiControl, juce::sendNotificationSync);
    e.trackActiveSidebarTool (&e.midiLearnButton);
    // One assignment is put in place so that a refused paste which still cleared the tool would
    // show.
    e.midiControlAssignments["__morph"] = { midiControlCc7, 0, 9, 32 };
    e.pasteSidebarSettings();
    EXPECT_EQ (e.midiControlAssignments.size(), 1u);
    EXPECT_TRUE (e.statusLog.getText().endsWith ("Paste MIDI Control settings blocked. The clipboard does not contain matching settings.\n"));

    // Text that is not JSON is refused for a tool; a version 7 document still pastes.
    e.sidebarBottomList.setSelectedId (sidebarMorphKnob, juce::sendNotificationSync);
    e.trackActiveSidebarTool (&e.morphKnob);
    clipboard->text = "morph settings";
    e.pasteSidebarSettings();
    EXPECT_TRUE (e.statusLog.getText().endsWith ("Paste Morph Knob settings blocked. The clipboard does not contain matching settings.\n"));
    clipboard->text = copied.replace ("\"version\": 1", "\"version\": 7");
    e.clearMorphSlotData (0);
    e.pasteSidebarSettings();
    EXPECT_EQ (e.morphSlots[0].nrpn, 3072);
}

TEST_F (SidebarTools, NotesFollowTheirScopeAndCommitAfter750Milliseconds)
{
    auto& e = *editor;
    e.applyProgramSelection (0, 4, "test");
    e.sidebarTopList.setSelectedId (sidebarNotes, juce::sendNotificationSync);

    // Typing, then the timer: 749 ms is too early, 750 commits (also across the counter's wrap).
    now = 0xfffffe00u;
    const auto type = [&e] (const char* text)
    {
        // The false argument stops the editor from sending its own change message, so the handler
        // is called by hand, exactly once per edit.
        e.notesEditor.setText (text, false);
        e.notesEditor.onTextChange();   // what the editor's change message runs
    };

    type ("pad for the intro");
    now += 749;
    e.commitDueNotesEdit();
    EXPECT_EQ (e.slotNotes[0][4], "");
    now += 1;
    e.commitDueNotesEdit();
    EXPECT_EQ (e.slotNotes[0][4], "pad for the intro");

    // A refresh of the library displays while typing keeps the keystrokes: they are committed.
    type ("pad for the intro, then strings");
    e.refreshLibraryDisplays();
    EXPECT_EQ (e.notesEditor.getText(), "pad for the intro, then strings");
    EXPECT_EQ (e.slotNotes[0][4], "pad for the intro, then strings");

    // A display refresh without a commit first: the keystrokes stay with their slot.
    type ("lead line");
    // The selection changes under the pending text. The edit therefore has to remember the slot it
    // was typed for instead of asking for the selected one when it commits.
    e.selectedProgramUnits = 6;
    e.refreshProgramDisplay (false);
    EXPECT_EQ (e.slotNotes[0][4], "lead line");
    EXPECT_EQ (e.slotNotes[0][6], "");

    // Text shown by the program is not an edit.
    e.onNotesScopeClicked (notesScopeBank);
    // Changing scope puts other text into the editor. If that counted as an edit, the next commit
    // would write notes nobody typed.
    EXPECT_FALSE (e.notesEdited);
    e.onNotesScopeClicked (notesScopeMix);
    EXPECT_EQ (e.notesScope, notesScopeBank) << "MIX is not allowed for a Program bank";

    // Typing and selecting another program at once: the text stays with the old bank.
    type ("bank text");
    // The clock has not moved since the typing, so the text is not due by time; the selection
    // change itself has to commit it.
    e.selectProgramWithUnsavedCheck (5, "test");
    EXPECT_EQ (e.bankNotes[0], "bank text");

    // Copy in bank scope, paste into the environment.
    e.trackActiveSidebarTool (&e.notesEditor);
    e.copySidebarSettings();
    EXPECT_TRUE (clipboard->text.contains (R"("scope": "bank", "text": "bank text")"));
    e.onNotesScopeClicked (notesScopeEnvironment);
    // The scope named in the document is where the text came from. The paste goes to the scope on
    // screen, so bank text lands in the environment notes.
    e.pasteSidebarSettings();
    EXPECT_EQ (e.environmentNotes, "bank text");

    struct Paste
    {
        const char* clipboard;
        bool accepted;
        const char* notes;
    };

    // Unlike the other tools, NOTES takes foreign text as it is, even when it happens to parse as
    // JSON, like the array. An object without the settings format is refused. The rows build on
    // each other: a refused row expects the text of the last accepted one.
    const Paste pastes[] {
        { "[1, 2]", true, "[1, 2]" },
        { "{}", false, "[1, 2]" },
        { "plain words", true, "plain words" },
        { "", false, "plain words" },   // an empty clipboard would wipe the notes
    };

    for (const auto& p : pastes)
    {
        SCOPED_TRACE (p.clipboard);
        clipboard->text = p.clipboard;
        EXPECT_EQ (e.pasteNotesSettings (p.clipboard, parseBoundedJson (p.clipboard)), p.accepted);
        EXPECT_EQ (e.environmentNotes, p.notes);
        EXPECT_EQ (e.notesEditor.getText(), p.notes);
    }

    // A Mix bank turns the program scope into the mix scope over the same per-slot text.
    e.onNotesScopeClicked (notesScopeProgram);
    // The scope is not chosen again here; the change of bank alone has to turn it over.
    e.applyBankSelection (3, 5);
    EXPECT_EQ (e.notesScope, notesScopeMix);
}

//==============================================================================================
// Panes

TEST_F (SidebarTools, PanesNeverShowOnePageTwice)
{
    auto& e = *editor;
    // Without notifications neither list's handler can step in, which forces the state where both
    // panes ask for one page. The layout then has to settle it, and the top pane wins.
    e.sidebarTopList.setSelectedId (sidebarMonitor, juce::dontSendNotification);
    e.sidebarBottomList.setSelectedId (sidebarMonitor, juce::dontSendNotification);
    e.resized();

    EXPECT_TRUE (e.statusLog.isVisible());
    EXPECT_TRUE (e.sidebarPlaceholders[1].isVisible());
    EXPECT_EQ (e.sidebarPlaceholders[1].getText(), "Monitor\n\nMonitor is already open in the other sidebar window.");
    EXPECT_TRUE (e.statusLog.getBounds().getY() < e.sidebarPlaceholders[1].getY());

    e.sidebarBottomList.setSelectedId (sidebarNotes, juce::sendNotificationSync);
    juce::StringArray disabledInTop, disabledInBottom, items;

    for (int i = 0; i < e.sidebarTopList.getNumItems(); ++i)
    {
        const auto id = e.sidebarTopList.getItemId (i);
        items.add (e.sidebarTopList.getItemText (i));

        // Both lists are asked about the same ids. Each one disables the page the other pane
        // shows: the top list NOTES, which has id 5, and the bottom list MONITOR, which has id 2.
        if (! e.sidebarTopList.isItemEnabled (id))
            disabledInTop.add (juce::String (id));

        if (! e.sidebarBottomList.isItemEnabled (id))
            disabledInBottom.add (juce::String (id));
    }

    EXPECT_EQ (items.joinIntoString ("|"), "PARAMETER DETAILS|MONITOR|MIDI CONTROL|MORPH KNOB|MACROS|NOTES|PARAMETER HELP");
    EXPECT_EQ (disabledInTop.joinIntoString (","), "5");
    EXPECT_EQ (disabledInBottom.joinIntoString (","), "2");

    // Leaving MONITOR drops the flag; the log then takes no lines.
    e.sidebarTopList.setSelectedId (sidebarParameterDetails, juce::sendNotificationSync);
    EXPECT_FALSE (e.monitorShown.load());

    // Diagnostic-only pages fall back when diagnostic mode goes.
    e.diagnosticMode = true;
    e.rebuildSidebarPageMenus();
    e.sidebarBottomList.setSelectedId (sidebarLayoutEdit, juce::sendNotificationSync);
    EXPECT_EQ (e.sidebarBottomList.getSelectedId(), sidebarLayoutEdit);
    e.diagnosticMode = false;
    // Changing the flag alone does nothing to the lists. The rebuild removes the page, and the
    // bottom pane must then move to one that still exists.
    e.rebuildSidebarPageMenus();
    EXPECT_EQ (e.sidebarBottomList.getSelectedId(), sidebarMorphKnob);
}

TEST_F (SidebarTools, MonitorRowsClearAndCopyTheLog)
{
    auto& e = *editor;
    showMonitor();
    e.copyLogButton.triggerClick();
    // triggerClick only posts a message, so the message loop has to run before the button's
    // handler has done its work.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (clipboard->text, "");
    // The log is copied first and the notice is added afterwards. That is why the clipboard stays
    // empty here, and why the second copy holds this notice but not its own.
    EXPECT_EQ (e.statusLog.getText(), "Log is empty; copied blank text to clipboard.\n");

    e.copyLogButton.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (clipboard->text, "Log is empty; copied blank text to clipboard.\n");
    EXPECT_TRUE (e.statusLog.getText().endsWith ("Copied log to clipboard.\n"));

    e.clearLogButton.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (e.statusLog.getText(), "");
    // The length is counted apart from the text and has to go back to zero with it.
    EXPECT_EQ (e.statusLogLength, 0);
}

TEST_F (SidebarTools, SnapshotsOfEveryPane)
{
    auto& e = *editor;
    e.morphSlots[0] = { MorphSlot::editorParameter, "filter1.resonance", {}, -1, false, 0, 4095, 2048 };
    e.morphSlots[1] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX PAN", 3073, true, 0, 4095, 2048 };

    // Between them the pairs show all seven pages that are listed without diagnostic mode.
    const std::pair<int, int> pairs[] { { sidebarParameterDetails, sidebarMonitor }, { sidebarMorphKnob, sidebarMacros },
                                        { sidebarNotes, sidebarMidiControl }, { sidebarParameterHelp, sidebarMonitor } };

    for (const auto& [top, bottom] : pairs)
    {
        e.sidebarTopList.setSelectedId (top, juce::sendNotificationSync);
        e.sidebarBottomList.setSelectedId (bottom, juce::sendNotificationSync);
        const auto sidebar = e.currentSurfaceLayout().sidebar;
        const auto image = e.createComponentSnapshot (sidebar, true, 1.0f);
        // Only the writing of the file is checked; the picture itself is not compared with
        // anything.
        EXPECT_TRUE (writeSnapshotPng (image, "sidebar-" + juce::String (top) + "-" + juce::String (bottom) + ".png").existsAsFile());
    }
}

TEST (SidebarToolsOnADisplay, WindowCopyLogGoesToTheSystemClipboard)
{
    if (! isDisplayAvailable())
        GTEST_SKIP() << "needs a display";

    // Before anything opens the display: the window tests after this one need these atoms.
    internWindowManagerAtoms();

    TemporaryAppData appData;
    // This editor is built without the fixture, so it keeps its default clipboard and the copy
    // goes to the real one of the desktop.
    MainComponent e { true, {}, false, {} };
    e.sidebarTopList.setSelectedId (sidebarMonitor, juce::sendNotificationSync);
    e.statusLog.clear();
    e.appendStatusLog ("Sent NRPN 2305.\n");
    e.copyLogButton.triggerClick();
    pumpFor (50);
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), "Sent NRPN 2305.\n");
    EXPECT_EQ (e.statusLog.getText(), "Sent NRPN 2305.\nCopied log to clipboard.\n");

    // Both clicks are queued before the loop runs and are handled in order, so the copy already
    // finds an empty log.
    e.clearLogButton.triggerClick();
    e.copyLogButton.triggerClick();
    pumpFor (50);
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), "");
    EXPECT_EQ (e.statusLog.getText(), "Log is empty; copied blank text to clipboard.\n");
}

TEST_F (SidebarTools, TheSelectedSlotsToolsSurviveARestart)
{
    editor->morphSlots[2] = { MorphSlot::interfaceNrpn, {}, "VOICE MIX PAN", 3073, true, 5, 4000, 5 };
    editor->macroTargets[7] = "__morph";
    // The save itself keeps the tools as they are on screen.
    ASSERT_TRUE (editor->saveEnvironment());
    // The first editor has to be gone before the next one starts, as in a real restart. The
    // temporary data folder stays, and the saved environment in it is the only link between the
    // two.
    editor.reset();

    // The environment read at start puts the selected slot's tools on the surface, and the
    // first display of that slot stores them again rather than the empty tools of a new editor.
    MainComponent restarted { true, {}, false, {} };
    EXPECT_EQ (restarted.morphSlots[2].nrpn, 3073);
    EXPECT_EQ (restarted.morphSlots[2].highRaw, 4000);
    EXPECT_EQ (restarted.macroTargets[7], "__morph");
    // Checks the stored copy as well as the surface: if it were empty, the next switch away and
    // back could lose the tools although they looked right at start.
    EXPECT_EQ (restarted.slotToolStates[0][0]["morph"]["slots"][2]["interfaceNrpn"].toString(), "3073");
}
