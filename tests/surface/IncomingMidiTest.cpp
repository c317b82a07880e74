// What the A6 sends reaching the editor: the dispatch of each kind of message, NRPN values into
// the pending slots or the queue, the echo and hold filters, the timer that applies them, the
// "Last NRPN" label, and the whole road under load from a second thread.
#include <gtest/gtest.h>

#include "parameters/IncomingNrpnValues.h"
#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "midi/MonotonicClock.h"
#include "support/EditorPorts.h"
#include "support/InMemoryMidiBackend.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>

using namespace orvane::test;

namespace
{
int rowOf (const char* id)
{
    const auto* info = findParameterInfo (id);
    EXPECT_NE (info, nullptr) << id;
    return info != nullptr ? static_cast<int> (info - a6ParameterTable.data()) : 0;
}

std::vector<juce::MidiMessage> nrpnMessages (int channel, int number, int value)
{
    const auto messages = NrpnMessages::makeNrpnMessages (channel, number, value);
    return { messages.begin(), messages.end() };
}

juce::MidiMessage sysEx (std::initializer_list<juce::uint8> bytes)
{
    const std::vector<juce::uint8> data (bytes);
    return juce::MidiMessage (data.data(), static_cast<int> (data.size()));
}

class IncomingMidi : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);

    void hostSends (const std::vector<juce::MidiMessage>& messages)
    {
        for (const auto& message : messages)
            editor->handleHostMidiMessage (message);
    }

    void hostSendsNrpn (int channel, int number, int value) { hostSends (nrpnMessages (channel, number, value)); }

    juce::StringArray takeHandOvers() { return takeSelectionLinkCalls(); }

    /** The Bank Selects and Program Changes the selection link took, read from its monitor
        lines (written while MONITOR shows with its MIDI input monitor on). */
    juce::StringArray takeSelectionLinkCalls()
    {
        const auto field = [] (const juce::String& line, const char* name)
        {
            return line.fromFirstOccurrenceOf (name, false, false).initialSectionContainingOnly ("0123456789").getIntValue();
        };

        juce::StringArray calls;
        const juce::ScopedLock lock (editor->diagnosticLineLock);

        for (const auto& line : editor->queuedDiagnosticLines)
        {
            if (line.startsWith ("Received A6 Bank Select: "))
                calls.add ("handleBankSelect ch=" + juce::String (field (line, "ch=")) + " value=" + juce::String (field (line, "bank=")));
            else if (line.startsWith ("Queued app Program selection") || line.startsWith ("Ignored Program Change on "))
                calls.add ("handleProgramChange ch=" + juce::String (field (line, "ch=")) + " program=" + juce::String (field (line, "program=")));
        }

        editor->queuedDiagnosticLines.clear();
        return calls;
    }

    int pending (const char* id) const { return editor->pendingControlValues.values[static_cast<size_t> (rowOf (id))].load(); }
    bool highlighted (const char* id) const { return editor->pendingControlValues.highlight[static_cast<size_t> (rowOf (id))].load(); }
    int applied (const char* id) const { return editor->lastAppliedControlValues[static_cast<size_t> (rowOf (id))]; }
    int appliedCount (const char* id) const { return editor->appliedControlValueCounts[static_cast<size_t> (rowOf (id))]; }

    /** Morph slots that listen to the interface NRPNs 3603, 5000 and 5001 and note nothing
        yet: they show which NRPNs reach the end of the queue's handler chain. */
    void armHandlerProbes()
    {
        const int nrpns[] { 3603, 5000, 5001 };

        for (size_t i = 0; i < 3; ++i)
            editor->morphSlots[i] = { MorphSlot::interfaceNrpn, {}, "PROBE", nrpns[i], false, 0, 4095, -1 };
    }

    /** The probed NRPNs that reached the end of the chain, as "nrpn value". */
    juce::StringArray queueHandlerCalls() const
    {
        juce::StringArray calls;
        for (size_t i = 0; i < 3; ++i)
            if (const auto& slot = editor->morphSlots[i]; slot.kind == MorphSlot::interfaceNrpn && slot.currentRaw >= 0)
                calls.add (juce::String (slot.nrpn) + " " + juce::String (slot.currentRaw));
        return calls;
    }

    std::vector<IncomingNrpn> queued() const
    {
        const juce::ScopedLock lock (editor->incomingNrpnLock);
        return editor->incomingNrpnQueue.entries();
    }

    juce::String lastNrpn() const
    {
        const auto last = editor->readLastReceivedNrpn();
        return juce::String (last.number) + "=" + juce::String (last.value) + " ch" + juce::String (last.channel)
             + (last.matched ? " matched" : " unmatched");
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            editor->timerCallback();
    }
};
} // namespace

//==============================================================================================
TEST_F (IncomingMidi, DispatchTable)
{
    using M = juce::MidiMessage;

    struct Case
    {
        const char* name;
        int listenChannel, bankSelectType;
        bool monitorShown, tracing;
        std::vector<M> messages;
        juce::String handOvers;
    };

    const Case cases[] {
        { "Program Change on the listen channel", 3, 0, true, true, { M::programChange (3, 5) }, "handleProgramChange ch=3 program=5" },
        { "Program Change on another channel still follows", 3, 0, true, true, { M::programChange (4, 5) }, "handleProgramChange ch=4 program=5" },
        { "Bank Select on another channel is dropped", 3, 1, true, true, { M::controllerEvent (4, 0, 2) }, "" },
        { "type 0: the MSB alone selects nothing", 0, 0, true, true, { M::controllerEvent (1, 0, 0) }, "" },
        { "type 0: the LSB completes the pair", 0, 0, true, true, { M::controllerEvent (1, 0, 0), M::controllerEvent (1, 32, 2) }, "handleBankSelect ch=1 value=2" },
        { "type 1: CC 0 only", 0, 1, true, true, { M::controllerEvent (2, 0, 1), M::controllerEvent (2, 32, 2) }, "handleBankSelect ch=2 value=1" },
        { "type 2: CC 32 only", 0, 2, true, true, { M::controllerEvent (16, 0, 1), M::controllerEvent (16, 32, 2) }, "handleBankSelect ch=16 value=2" },
        { "another type selects nothing", 0, 3, true, true, { M::controllerEvent (1, 0, 1), M::controllerEvent (1, 32, 2) }, "" },
        { "notes, wheels and pressure are ignored", 0, 0, false, false,
          { M::noteOn (1, 60, (juce::uint8) 100), M::noteOff (1, 60), M::pitchWheel (1, 9000), M::channelPressureChange (1, 5) }, "" },
        { "SysEx never reaches the selection link", 0, 0, true, true, { sysEx ({ 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x08, 0x01, 0xf7 }) }, "" },
    };

    for (const auto& c : cases)
    {
        editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
        editor->inputListenChannel = c.listenChannel;
        editor->a6GlobalState.bankSelectType = c.bankSelectType;
        clearStartupLog (*editor);
        showMonitorPane (*editor, c.monitorShown);
        editor->midiInputMonitorFlag = c.tracing;
        // The selection link acts on (and reports) messages on the A6's Program channel.
        editor->a6GlobalState.programChannel = juce::jmax (1, c.messages.front().getChannel());

        hostSends (c.messages);
        EXPECT_EQ (takeHandOvers().joinIntoString ("|"), c.handOvers) << c.name;
    }

    // SysEx goes down the handler chain: Global dump, stored Program dump, Mix edit buffer,
    // Program edit buffer. The first that takes a message ends the chain; what none takes is
    // described in the log while MONITOR shows it and the sync waits or MIDI IN is traced.
    const auto storedDump = sysEx ({ 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x00, 0x01, 0x02, 0x03, 0xf7 });
    const auto globalDump = sysEx ({ 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x08, 0x01, 0xf7 });
    const auto mixDump = sysEx ({ 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x06, 0x00, 0xf7 });
    const auto editBuffer = sysEx ({ 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x02, 0x10, 0xf7 });
    const auto unclassifiedStored = "SYNC: received SysEx bytes=10 A6=yes opcode=0x00 sub=0x01 first-bytes=F0 00 00 0E 1D 00 01 02 03 F7";

    struct SysExCase
    {
        const char* name;
        bool monitorShown, tracing, syncWaits, mixReadPending, editBufferPending;
        M message;
        const char* takenBy;          // what shows which handler took it; "" when none did
        juce::StringArray syncLines;  // the "SYNC:" lines queued for the log
    };

    const SysExCase sysExCases[] {
        { "a Global dump, even unasked, is taken first", true, true, false, true, true, globalDump, "global",
          { "SYNC: received A6 Global dump raw-bytes=8 unpacked-bytes=0",
            "SYNC: A6 MIDI select settings program-channel=1 mix-channel=1 bank-select-type=0.",
            "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844." } },
        { "a Mix edit buffer while an edit buffer is also awaited: only the Mix read is served", true, true, false, true, true, mixDump,
          "mix", {} },
        { "an edit buffer while a Mix read is also pending: only the edit-buffer request is served", true, true, false, true, true, editBuffer,
          "edit buffer", { "SYNC: received Program edit buffer, but the mapped controls could not be parsed." } },
        { "a stored dump without a bank receive, traced", true, true, false, false, false, storedDump, "", { unclassifiedStored } },
        { "the same, MONITOR hidden", false, true, false, false, false, storedDump, "", {} },
        { "the same, shown but not traced", true, false, false, false, false, storedDump, "", {} },
        { "the same while the sync waits, not traced", true, false, true, false, false, storedDump, "",
          { "SYNC: received SysEx bytes=10 response=0 A6=yes opcode=0x00 sub=0x01 first-bytes=F0 00 00 0E 1D 00 01 02 03 F7",
            "SYNC: unclassified SysEx logged during sync; edit-buffer progress is only advanced by parsed Program edit-buffer dumps." } },
        { "SysEx that is no A6 message", true, true, false, true, true, sysEx ({ 0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7 }), "",
          { "SYNC: received SysEx bytes=6 A6=no first-bytes=F0 7E 7F 06 01 F7" } },
    };

    for (const auto& c : sysExCases)
    {
        editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
        clearStartupLog (*editor);
        showMonitorPane (*editor, c.monitorShown);
        editor->midiInputMonitorFlag = c.tracing;
        editor->syncState.waitingForEditBuffer = c.syncWaits;
        editor->mixReadRequest.pending = c.mixReadPending;
        editor->editBufferRequestPending = c.editBufferPending;
        editor->syncState.waitingForGlobal = true;
        {
            const juce::ScopedLock lock (editor->diagnosticLineLock);
            editor->queuedDiagnosticLines.clear();
        }

        hostSends ({ c.message });

        const juce::String takenBy (c.takenBy);
        EXPECT_EQ (! editor->syncState.waitingForGlobal.load(), takenBy == "global") << c.name;
        EXPECT_EQ (editor->mixReadRequest.pending.load(), c.mixReadPending && takenBy != "mix") << c.name;
        EXPECT_EQ (editor->editBufferRequestPending.load(), c.editBufferPending && takenBy != "edit buffer") << c.name;

        juce::StringArray syncLines;
        {
            const juce::ScopedLock lock (editor->diagnosticLineLock);
            for (const auto& text : editor->queuedDiagnosticLines)
                for (const auto& line : juce::StringArray::fromLines (text))
                    if (line.startsWith ("SYNC:"))
                        syncLines.add (line);
        }
        EXPECT_EQ (syncLines, c.syncLines) << c.name << "\n" << syncLines.joinIntoString ("\n");
        EXPECT_TRUE (takeHandOvers().isEmpty()) << c.name;
    }

    // Every Bank Select on a heard channel is stored, capped at 127, whatever the type.
    editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
    editor->a6GlobalState.bankSelectType = 3;
    hostSends ({ M::controllerEvent (5, 0, 1), M::controllerEvent (5, 32, 127) });
    EXPECT_EQ (editor->bankSelectState[4].msb.load(), 1);
    EXPECT_EQ (editor->bankSelectState[4].lsb.load(), 127);
    EXPECT_TRUE (editor->bankSelectState[4].received.load());
    EXPECT_FALSE (editor->bankSelectState[0].received.load());

    editor->inputListenChannel = 3;
    hostSends ({ M::controllerEvent (4, 0, 9) });
    EXPECT_FALSE (editor->bankSelectState[3].received.load());

    // Listening on channel 3, an NRPN on channel 4 goes nowhere.
    hostSendsNrpn (4, 1920, 100);
    EXPECT_EQ (pending ("osc1.semitone"), -1);
    hostSendsNrpn (3, 1920, 100);
    EXPECT_EQ (pending ("osc1.semitone"), 100);

    EXPECT_EQ (host.size(), 0u);
}

TEST_F (IncomingMidi, ControllerPortMessagesAndNeverHostMessages)
{
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" }, { "Keys In", "in-keys" } }));
    editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
    editor->refreshMidiDevices();

    editor->a6InputDeviceList.setSelectedId (1);
    ASSERT_TRUE (editor->openA6MidiInput());
    editor->controllerInputDeviceList.setSelectedId (2);
    ASSERT_TRUE (editor->openControllerInput());
    takeHandOvers();

    const auto programChange = juce::MidiMessage::programChange (1, 9);
    clearStartupLog (*editor);
    editor->midiInputMonitorFlag = true;
    backend.deliverFrom ("in-keys", programChange);
    backend.deliverFrom ("in-a6", programChange);
    backend.waitUntilDelivered();
    editor->handleHostMidiMessage (programChange);

    EXPECT_EQ (takeHandOvers(), juce::StringArray ({ "handleProgramChange ch=1 program=9", "handleProgramChange ch=1 program=9" }));

    // The controller's NRPNs are its own business: nothing reaches the parameters, its
    // decoder makes controller events of them.
    for (const auto& message : nrpnMessages (1, 1920, 5))
        backend.deliverFrom ("in-keys", message);
    backend.waitUntilDelivered();
    EXPECT_EQ (pending ("osc1.semitone"), -1);
    EXPECT_TRUE (takeHandOvers().isEmpty());
    {
        const juce::ScopedLock lock (editor->controllerHistoryLock);
        ASSERT_EQ (editor->controllerEventQueue.size(), 2u);
        EXPECT_EQ (editor->controllerEventQueue.back().parameterNumber, 1920);
        EXPECT_EQ (editor->controllerEventQueue.back().value, 5);
    }

    // Once the controller input is closed, nothing counts as controller input any more.
    editor->closeMidiPorts();
    EXPECT_EQ (editor->controllerInputSource.load(), nullptr);
}

//==============================================================================================
TEST_F (IncomingMidi, NrpnValuesIntoPendingSlotsAndTheQueue)
{
    // A parameter's NRPN: its slot and highlight byte; the last NRPN names it as matched.
    hostSendsNrpn (3, 1920, 2048);
    EXPECT_EQ (pending ("osc1.semitone"), 2048);
    EXPECT_TRUE (highlighted ("osc1.semitone"));
    EXPECT_EQ (lastNrpn(), "1920=2048 ch3 matched");
    EXPECT_TRUE (queued().empty());

    // A newer value replaces the one the timer has not taken.
    hostSendsNrpn (3, 1920, 17);
    EXPECT_EQ (pending ("osc1.semitone"), 17);

    // Values are fitted to the parameter on the way in.
    hostSendsNrpn (1, a6ParameterTable[static_cast<size_t> (rowOf ("env1.keybase"))].nrpn, 4095);
    EXPECT_EQ (pending ("env1.keybase"), 127);
    hostSendsNrpn (1, arpLengthNrpn, 5000);
    EXPECT_EQ (pending ("performance.arp.length"), 4095);
    EXPECT_TRUE (highlighted ("performance.arp.length"));
    EXPECT_EQ (lastNrpn(), "902=5000 ch1 matched");

    // NRPN 1932 goes to Soft Amount and to the destinations the assign switch selects.
    editor->osc2ToOsc1AssignShared = 2100;   // LIN FM and EXP FM
    hostSendsNrpn (2, osc2ToOsc1AmountNrpn, 3000);
    EXPECT_EQ (pending ("osc2toosc1.softamount"), 3000);
    EXPECT_FALSE (highlighted ("osc2toosc1.softamount"));
    EXPECT_EQ (pending ("osc2toosc1.linfm"), 3000);
    EXPECT_EQ (pending ("osc2toosc1.expfm"), 3000);
    EXPECT_TRUE (highlighted ("osc2toosc1.expfm"));
    EXPECT_EQ (pending ("osc2toosc1.pwm"), -1);
    EXPECT_EQ (lastNrpn(), "1932=3000 ch2 matched");

    // No control: into the queue, unmatched.
    hostSendsNrpn (16, 5000, 7);
    EXPECT_EQ (queued(), (std::vector<IncomingNrpn> { { 5000, 7 } }));
    EXPECT_EQ (lastNrpn(), "5000=7 ch16 unmatched");

    // A value on its own (repeated LSB) completes again on the same NRPN.
    hostSends ({ juce::MidiMessage::controllerEvent (16, 38, 8) });
    EXPECT_EQ (queued(), (std::vector<IncomingNrpn> { { 5000, 7 }, { 5000, 8 } }));

    // A burst of 300 before the timer runs: never more than 257 held, the newest kept.
    size_t largest = 0;
    for (int i = 0; i < 300; ++i)
    {
        hostSendsNrpn (1, 6000 + i, i);
        largest = std::max (largest, queued().size());
    }
    EXPECT_LE (largest, 257u);
    EXPECT_EQ (queued().back(), (IncomingNrpn { 6299, 299 }));

    EXPECT_EQ (host.size(), 0u);
}

TEST_F (IncomingMidi, EchoWindowsAndHold)
{
    const auto attack = rowOf ("env2.attacktime");
    const auto& attackInfo = a6ParameterTable[static_cast<size_t> (attack)];

    // The A6 echoing an envelope send, whatever the value, is dropped within 900 ms ...
    editor->sendControlNrpn (attackInfo, 1000);
    host.take();
    MonotonicClock::advanceForTesting (500);
    hostSendsNrpn (1, attackInfo.nrpn, 1234);
    EXPECT_EQ (pending ("env2.attacktime"), -1);
    EXPECT_EQ (lastNrpn(), "2817=1234 ch1 matched");
    EXPECT_TRUE (editor->isEnvelopeNrpnEcho (attackInfo, attackInfo.nrpn));

    // ... and is a new edit after it.
    MonotonicClock::advanceForTesting (500);
    EXPECT_FALSE (editor->isEnvelopeNrpnEcho (attackInfo, attackInfo.nrpn));
    hostSendsNrpn (1, attackInfo.nrpn, 1234);
    EXPECT_EQ (pending ("env2.attacktime"), 1234);

    // Only envelope parameters have that window.
    editor->lastSentEnvelopeNrpn = 1920;
    editor->envelopeEchoDeadline = MonotonicClock::nowMilliseconds() + 900;
    EXPECT_FALSE (editor->isEnvelopeNrpnEcho (a6ParameterTable[static_cast<size_t> (rowOf ("osc1.semitone"))], 1920));
    hostSendsNrpn (1, 1920, 55);
    EXPECT_EQ (pending ("osc1.semitone"), 55);

    // An interface send's echo (same NRPN and value) is not queued within 900 ms; other values are.
    editor->sendInterfaceNrpn ("FILTER FEEDBACK", 2228, 4095, false, {}, {});
    host.take();
    hostSendsNrpn (1, 2228, 4095);
    EXPECT_TRUE (queued().empty());
    EXPECT_EQ (lastNrpn(), "2228=4095 ch1 unmatched");
    hostSendsNrpn (1, 2228, 0);
    EXPECT_EQ (queued(), (std::vector<IncomingNrpn> { { 2228, 0 } }));
    MonotonicClock::advanceForTesting (901);
    hostSendsNrpn (1, 2228, 4095);
    EXPECT_EQ (queued(), (std::vector<IncomingNrpn> { { 2228, 0 }, { 2228, 4095 } }));

    // A hold empties the queue and keeps NRPNs without a control out for 4000 ms.
    editor->holdIncomingNrpns();
    EXPECT_TRUE (queued().empty());
    EXPECT_TRUE (editor->isIncomingNrpnHoldActive());
    hostSendsNrpn (1, 5000, 1);
    EXPECT_TRUE (queued().empty());
    hostSendsNrpn (1, 1920, 66);   // parameters still reach their slots; the timer decides
    EXPECT_EQ (pending ("osc1.semitone"), 66);
    MonotonicClock::advanceForTesting (3900);
    EXPECT_TRUE (editor->isIncomingNrpnHoldActive());
    MonotonicClock::advanceForTesting (101);
    EXPECT_FALSE (editor->isIncomingNrpnHoldActive());
    hostSendsNrpn (1, 5000, 2);
    EXPECT_EQ (queued(), (std::vector<IncomingNrpn> { { 5000, 2 } }));

    // The deadline only moves forward.
    const auto later = MonotonicClock::nowMilliseconds() + 60000;
    editor->incomingHoldUntilMs = later;
    editor->holdIncomingNrpns();
    EXPECT_EQ (editor->incomingHoldUntilMs.load(), later);
    editor->incomingHoldUntilMs = 0;

    // A pending edit-buffer request or hold ticks hold as well.
    EXPECT_FALSE (editor->isIncomingNrpnHoldActive());
    editor->editBufferRequestPending = true;
    EXPECT_TRUE (editor->isIncomingNrpnHoldActive());
    editor->editBufferRequestPending = false;
    editor->incomingHoldTicks = 1;
    EXPECT_TRUE (editor->isIncomingNrpnHoldActive());

    EXPECT_EQ (host.size(), 0u);
}

TEST_F (IncomingMidi, MonitorLinesAndLearning)
{
    clearStartupLog (*editor);
    editor->midiInputMonitorFlag = true;

    hostSendsNrpn (1, 1920, 2048);
    editor->lastSentNrpn = 5000;
    editor->lastSentNrpnValue = 7;
    hostSendsNrpn (2, 5000, 7);
    hostSendsNrpn (1, arpLengthNrpn, 10);   // no decoded line for the arpeggiator length
    editor->statusLog.clear();
    editor->statusLogLength = 0;
    tick();

    const auto lines = juce::StringArray::fromLines (editor->statusLog.getText());
    EXPECT_EQ (lines[0], "MIDI Input: CC ch=1 cc=99 value=15 bytes=B0 63 0F");
    EXPECT_EQ (lines[3], "MIDI Input: CC ch=1 cc=38 value=0 bytes=B0 26 00");
    EXPECT_EQ (lines[4], "Decoded NRPN: ch=1 parameter=1920 name=\"Semitone\" value=2048 msb=16 lsb=0");
    EXPECT_EQ (lines[9], "Decoded NRPN: ch=2 parameter=5000 value=7 msb=0 lsb=7  confirmation-of-last-send");
    EXPECT_EQ (lines[13], "MIDI Input: CC ch=1 cc=38 value=10 bytes=B0 26 0A");
    EXPECT_EQ (lines[14], "");

    // Tracing off: no lines at all.
    editor->midiInputMonitorFlag = false;
    editor->statusLog.clear();
    hostSendsNrpn (1, 1920, 2048);
    tick();
    EXPECT_EQ (editor->statusLog.getText(), "");

    // While MIDI CONTROL learns, each NRPN is a learn candidate naming its parameter's id.
    editor->midiLearnArmed = true;
    hostSendsNrpn (4, 1920, 3);
    hostSendsNrpn (4, 5000, 3);
    const juce::ScopedLock lock (editor->controllerHistoryLock);
    ASSERT_EQ (editor->midiLearnCandidates.size(), 2u);
    const auto& first = editor->midiLearnCandidates[0];
    EXPECT_EQ (first.source.inputType, midiControlNrpn);
    EXPECT_EQ (first.source.channel, 4);
    EXPECT_EQ (first.source.controller, 15);
    EXPECT_EQ (first.source.lsbController, 0);
    EXPECT_EQ (first.text, "osc1.semitone");
    EXPECT_EQ (editor->midiLearnCandidates[1].source.controller, 39);
    EXPECT_EQ (editor->midiLearnCandidates[1].source.lsbController, 8);
    EXPECT_EQ (editor->midiLearnCandidates[1].text, "");
}

//==============================================================================================
TEST_F (IncomingMidi, TimerAppliesTheLastValueSilently)
{
    for (int value = 1; value <= 10; ++value)
        hostSendsNrpn (1, 1920, value * 100);

    tick();
    EXPECT_EQ (applied ("osc1.semitone"), 1000);
    EXPECT_EQ (appliedCount ("osc1.semitone"), 1);
    EXPECT_EQ (pending ("osc1.semitone"), -1);

    // Nothing new: nothing applied again.
    tick (3);
    EXPECT_EQ (appliedCount ("osc1.semitone"), 1);

    // Clamped to the raw range.
    hostSendsNrpn (1, 1920, 5000);
    tick();
    EXPECT_EQ (applied ("osc1.semitone"), 4095);

    // Queued NRPNs reach the handler chain in arrival order; the algorithm starts a readback.
    hostSendsNrpn (1, 5000, 5);
    hostSendsNrpn (1, 3603, 4095);
    hostSendsNrpn (1, 5001, 6);
    hostSendsNrpn (1, 2228, 4095);
    armHandlerProbes();
    tick();
    EXPECT_EQ (queueHandlerCalls(), juce::StringArray ({ "3603 4095", "5000 5", "5001 6" }));
    EXPECT_TRUE (editor->effectReadbackOverlay.isVisible());
    EXPECT_EQ (editor->effectReadbackOverlay.getMessage(), "Waiting for the A6 to load Room > Delay...");
    EXPECT_TRUE (editor->filterFeedbackOn);
    EXPECT_TRUE (queued().empty());

    // Nothing received is sent back.
    EXPECT_EQ (host.size(), 0u);
}

TEST_F (IncomingMidi, FollowSwitchAndHoldTicks)
{
    // "Follow incoming" off: values are dropped and the queue is emptied every tick.
    editor->followIncomingToggle.setToggleState (false, juce::dontSendNotification);
    hostSendsNrpn (1, 1920, 300);
    hostSendsNrpn (1, 5000, 1);
    armHandlerProbes();
    tick();
    EXPECT_EQ (appliedCount ("osc1.semitone"), 0);
    EXPECT_EQ (pending ("osc1.semitone"), -1);
    EXPECT_TRUE (queued().empty());
    EXPECT_TRUE (queueHandlerCalls().isEmpty());

    // Back on, a value dropped meanwhile is not applied later.
    editor->followIncomingToggle.setToggleState (true, juce::dontSendNotification);
    tick();
    EXPECT_EQ (appliedCount ("osc1.semitone"), 0);

    // During a Program refresh only the envelope loop and shape values get through ...
    editor->incomingHoldTicks = 2;
    hostSendsNrpn (1, 1920, 400);
    hostSendsNrpn (1, a6ParameterTable[static_cast<size_t> (rowOf ("env2.shape"))].nrpn, 401);
    hostSendsNrpn (1, a6ParameterTable[static_cast<size_t> (rowOf ("env1.loopstart"))].nrpn, 402);
    {
        // (NRPNs without a control are held at the door; this one came in before the hold.)
        const juce::ScopedLock lock (editor->incomingNrpnLock);
        editor->incomingNrpnQueue.append ({ 5000, 9 });
    }
    armHandlerProbes();
    tick();
    EXPECT_EQ (editor->incomingHoldTicks.load(), 1);
    EXPECT_EQ (appliedCount ("osc1.semitone"), 0);
    EXPECT_EQ (applied ("env2.shape"), 401);
    EXPECT_EQ (applied ("env1.loopstart"), 402);
    EXPECT_TRUE (queued().empty());
    EXPECT_TRUE (queueHandlerCalls().isEmpty());

    // ... for as many ticks as were set: the tick that counts down to 0 still holds.
    hostSendsNrpn (1, 1920, 500);
    tick();
    EXPECT_EQ (editor->incomingHoldTicks.load(), 0);
    EXPECT_EQ (appliedCount ("osc1.semitone"), 0);
    hostSendsNrpn (1, 1920, 600);
    tick();
    EXPECT_EQ (applied ("osc1.semitone"), 600);
    EXPECT_EQ (editor->incomingHoldTicks.load(), 0);

    // A held deadline discards the queue too.
    editor->holdIncomingNrpns();
    {
        const juce::ScopedLock lock (editor->incomingNrpnLock);
        editor->incomingNrpnQueue.append ({ 5000, 10 });
    }
    armHandlerProbes();
    tick();
    EXPECT_TRUE (queued().empty());
    EXPECT_TRUE (queueHandlerCalls().isEmpty());
}

TEST_F (IncomingMidi, HighlightOnlyInDiagnosticMode)
{
    const auto semitone = static_cast<size_t> (rowOf ("osc1.semitone"));

    hostSendsNrpn (1, 1920, 1);
    tick();
    EXPECT_EQ (editor->controlHighlightTicks[semitone], 0);

    editor->diagnosticMode = true;
    hostSendsNrpn (1, 1920, 2);
    tick();
    EXPECT_EQ (editor->controlHighlightTicks[semitone], 7);   // shown on this tick and 7 more
    tick (6);
    EXPECT_EQ (editor->controlHighlightTicks[semitone], 1);
    tick();
    EXPECT_EQ (editor->controlHighlightTicks[semitone], 0);

    // A value that is not applied (follow off) still highlights its control.
    editor->followIncomingToggle.setToggleState (false, juce::dontSendNotification);
    hostSendsNrpn (1, 1920, 3);
    tick();
    EXPECT_EQ (editor->controlHighlightTicks[semitone], 7);
    EXPECT_EQ (applied ("osc1.semitone"), 2);
}

TEST_F (IncomingMidi, LastNrpnLabel)
{
    // Normal mode: hidden and empty, also after an NRPN.
    EXPECT_FALSE (editor->lastNrpnLabel.isVisible());
    EXPECT_EQ (editor->lastNrpnLabel.getText(), "");
    hostSendsNrpn (1, 5000, 7);
    tick();
    EXPECT_EQ (editor->lastNrpnLabel.getText(), "");

    // Switching diagnostic mode on shows the last NRPN; the timer keeps it current.
    editor->diagnosticModeToggle.setToggleState (true, juce::dontSendNotification);
    editor->onDiagnosticModeToggled();
    EXPECT_TRUE (editor->lastNrpnLabel.isVisible());
    EXPECT_EQ (editor->lastNrpnLabel.getText(), "Last NRPN: ch 1 / 5000 = 7 (unmapped)");
    EXPECT_EQ (editor->lastNrpnLabel.findColour (juce::Label::textColourId), juce::Colour (0xd1ffffff));

    struct Case
    {
        int channel, number, value;
        const char* text;
    };

    const Case cases[] {
        { 12, 2706, 16383, "Last NRPN: ch 12 / 2706 = 16383 (ENV 1 Trigger)" },
        { 1, 1920, 2048, "Last NRPN: ch 1 / 1920 = 2048 (Semitone)" },
        { 2, 1983, 100, "Last NRPN: ch 2 / 1983 = 100 (OSC1 MOD1 LEVEL)" },
        { 3, 3977, 5, "Last NRPN: ch 3 / 3977 = 5 (PORTAMENTO MOD SOURCE)" },
    };

    for (const auto& c : cases)
    {
        hostSendsNrpn (c.channel, c.number, c.value);
        tick();
        EXPECT_EQ (editor->lastNrpnLabel.getText(), c.text);
    }

    // Before anything arrived it reads none.
    editor = std::make_unique<MainComponent> (true, host.callback(), false, nullptr);
    editor->diagnosticModeToggle.setToggleState (true, juce::dontSendNotification);
    editor->onDiagnosticModeToggled();
    EXPECT_EQ (editor->lastNrpnLabel.getText(), "Last NRPN: none");

    editor->diagnosticModeToggle.setToggleState (false, juce::dontSendNotification);
    editor->onDiagnosticModeToggled();
    EXPECT_FALSE (editor->lastNrpnLabel.isVisible());
    EXPECT_EQ (editor->lastNrpnLabel.getText(), "");
}

TEST_F (IncomingMidi, SettledWindowSizeLoggedOnce)
{
    clearStartupLog (*editor);
    editor->statusLog.clear();

    editor->noteWindowSizeForLog (1000, 800);
    tick();
    MonotonicClock::advanceForTesting (300);
    editor->noteWindowSizeForLog (1100, 880);
    tick();
    editor->noteWindowSizeForLog (1200, 960);
    MonotonicClock::advanceForTesting (400);
    tick();
    EXPECT_EQ (editor->statusLog.getText(), "");

    MonotonicClock::advanceForTesting (100);
    tick (2);
    EXPECT_EQ (editor->statusLog.getText(), "Window size: width=1200 height=960.\n");

    // The same size again says nothing; with MONITOR hidden the mark is dropped.
    editor->noteWindowSizeForLog (1200, 960);
    MonotonicClock::advanceForTesting (500);
    tick();
    editor->monitorShown = false;
    editor->noteWindowSizeForLog (640, 512);
    tick();
    editor->monitorShown = true;
    MonotonicClock::advanceForTesting (500);
    tick();
    EXPECT_EQ (editor->statusLog.getText(), "Window size: width=1200 height=960.\n");
}

//==============================================================================================
// Thousands of mixed messages arrive through the real input callback on the backend's delivery
// thread while the message thread runs the timer: every parameter ends on the last value sent
// for it, and nothing goes back to the A6. Run under ThreadSanitizer now and then.
TEST (IncomingMidiUnderLoad, LastValueWinsAndNothingIsSentBack)
{
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

    MainComponent editor { true, {}, false, {} };
    ASSERT_TRUE (openFirstA6Ports (editor));
    backend.clearSent();

    // Every wired parameter except the OSC 2 TO OSC 1 amount, whose fan-out follows the
    // assign switch as it is at that moment.
    std::vector<int> rows;
    for (size_t row = 0; row < a6ParameterTable.size(); ++row)
        if (a6ParameterTable[row].nrpn >= 0 && a6ParameterTable[row].nrpn != osc2ToOsc1AmountNrpn)
            rows.push_back (static_cast<int> (row));

    std::mt19937 random (20240611);
    std::vector<juce::MidiMessage> messages;
    std::array<int, a6ParameterCount> expected;
    expected.fill (-1);
    int lastProgramOnChannelOne = -1, noControlNrpns = 0;

    const auto pick = [&random] (int count) { return static_cast<int> (random() % static_cast<unsigned> (count)); };

    for (int pair = 0; pair < 1500; ++pair)
    {
        // Two NRPNs on different channels, their controllers interleaved as two senders would.
        const auto rowA = rows[static_cast<size_t> (pick (static_cast<int> (rows.size())))];
        const auto channelA = 1 + pick (16);
        const auto channelB = 1 + (channelA + pick (15)) % 16;
        const auto valueA = pick (16384), valueB = pick (16384);
        const auto withoutControl = pick (4) == 0;
        const auto rowB = rows[static_cast<size_t> (pick (static_cast<int> (rows.size())))];
        const auto numberB = withoutControl ? 5000 + pick (100) : a6ParameterTable[static_cast<size_t> (rowB)].nrpn;

        const auto a = nrpnMessages (channelA, a6ParameterTable[static_cast<size_t> (rowA)].nrpn, valueA);
        const auto b = nrpnMessages (channelB, numberB, valueB);

        for (size_t i = 0; i < 4; ++i)
        {
            messages.push_back (a[i]);
            messages.push_back (b[i]);
        }

        // A completes before B.
        for (const auto& [row, value, hasControl] : { std::tuple { rowA, valueA, true }, std::tuple { rowB, valueB, ! withoutControl } })
        {
            if (! hasControl)
                continue;

            const auto& info = a6ParameterTable[static_cast<size_t> (row)];
            for (const auto sharing : parameterRowsWithNrpn (info.nrpn))
            {
                const auto& target = a6ParameterTable[static_cast<size_t> (sharing)];
                expected[static_cast<size_t> (sharing)] = juce::jlimit (static_cast<int> (target.rawMin), static_cast<int> (target.rawMax),
                                                                        scaleIncomingNrpnValue (target, value));
            }
        }

        noControlNrpns += withoutControl ? 1 : 0;

        switch (pick (6))
        {
            case 0:
            {
                const auto programChange = juce::MidiMessage::programChange (1 + pick (16), pick (128));
                messages.push_back (programChange);

                if (programChange.getChannel() == 1)
                    lastProgramOnChannelOne = programChange.getProgramChangeNumber();
                break;
            }
            case 1: messages.push_back (juce::MidiMessage::controllerEvent (1 + pick (16), pick (2) * 32, pick (128))); break;
            case 2: messages.push_back (sysEx ({ 0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x02, 0x10, 0xf7 })); break;
            case 3: messages.push_back (juce::MidiMessage::noteOn (1 + pick (16), pick (128), (juce::uint8) (1 + pick (127)))); break;
            case 4: messages.push_back (juce::MidiMessage::pitchWheel (1 + pick (16), pick (16384))); break;
            default: break;
        }
    }

    std::atomic<bool> fed { false };
    std::atomic<int> appliedWhileFeeding { 0 };
    std::thread feeder ([&]
    {
        for (size_t i = 0; i < messages.size(); ++i)
        {
            backend.deliverFrom ("in-a6", messages[i]);
            if (i % 16 == 0)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));

            // Halfway, let the timer catch up at least once, so that a loaded machine still
            // has values applied while more keep arriving.
            if (i == messages.size() / 2)
                for (int waited = 0; appliedWhileFeeding.load() == 0 && waited < 20000; ++waited)
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
        fed = true;
    });

    // The message thread runs its 30 Hz timer meanwhile.
    const auto finished = pumpUntil ([&]
    {
        if (fed.load())
            return true;

        appliedWhileFeeding = std::accumulate (editor.appliedControlValueCounts.begin(), editor.appliedControlValueCounts.end(), 0);
        return false;
    }, 60000);
    feeder.join();
    ASSERT_TRUE (finished);
    backend.waitUntilDelivered();
    pumpFor (150);
    EXPECT_GT (appliedWhileFeeding.load(), 0);   // the timer did run while messages arrived

    int checked = 0;
    for (size_t row = 0; row < expected.size(); ++row)
    {
        EXPECT_EQ (editor.lastAppliedControlValues[row], expected[row]) << a6ParameterTable[row].id;

        // The controls show it (a latched button toggles on a repeated on value instead).
        if (expected[row] >= 0 && a6ParameterTable[row].controlKind != controlLatchedButton)
        {
            EXPECT_EQ (editor.parameterControls[row]->getRawValue(), expected[row]) << a6ParameterTable[row].id;
        }
        EXPECT_EQ (editor.pendingControlValues.values[row].load(), -1) << a6ParameterTable[row].id;
        checked += expected[row] >= 0 ? 1 : 0;
    }
    EXPECT_GT (checked, 100);

    // The editor followed the A6's selections on its Program channel (1) to the last one;
    // NRPNs without a control were drained or held back, none left behind.
    ASSERT_GE (lastProgramOnChannelOne, 0);
    EXPECT_EQ (editor.getSelectedProgram(), lastProgramOnChannelOne);
    EXPECT_FALSE (editor.queuedHardwareSelection.peek().has_value());
    {
        const juce::ScopedLock lock (editor.controllerHistoryLock);
        EXPECT_TRUE (editor.controllerEventQueue.empty()) << "nothing from the A6 counts as controller input";
    }
    {
        const juce::ScopedLock lock (editor.incomingNrpnLock);
        EXPECT_TRUE (editor.incomingNrpnQueue.isEmpty());
    }
    EXPECT_GT (noControlNrpns, 0);

    // Nothing received went back to the A6.
    EXPECT_TRUE (backend.sentOn ("out-a6").empty());
}

//==============================================================================================
// The LFOs page follows values that arrive for its parameters, and sends none of them back.
TEST_F (IncomingMidi, LfoValuesReachTheLfoPanels)
{
    editor->selectPage (1);
    pumpFor (20);
    host.take();

    const auto nrpnOf = [this] (const char* id) { return editor->findParameterControl (id)->getInfo().nrpn; };

    hostSendsNrpn (1, nrpnOf ("lfo1.shape"), 800);
    hostSendsNrpn (1, nrpnOf ("lfo1.rate"), 767);
    hostSendsNrpn (1, nrpnOf ("lfo1.enable"), 4095);
    hostSendsNrpn (1, nrpnOf ("sh.enable"), 4095);
    tick();
    pumpFor (50);

    auto& wave = editor->lfoWavePanel;
    EXPECT_EQ (wave.waveTypeBox.getText(), "SAW");
    // The rate knob holds the raw value the measured curve gives back for the rate it shows.
    EXPECT_NEAR (wave.rateGroup.knob.getValue(), 767.0, 1.0);
    EXPECT_TRUE (wave.lfoRows[0].lfoEnabled);
    EXPECT_TRUE (editor->sampleHoldPanel.isEnabled());
    EXPECT_EQ (host.size(), 0u);
}

//==============================================================================================
// The envelope panel follows values the A6 sends for ENV 1, and sends none of them back.
TEST_F (IncomingMidi, EnvelopeValuesReachTheEnvelopePanel)
{
    editor->selectPage (4);
    pumpFor (20);
    host.take();

    const auto nrpnOf = [this] (const char* id) { return editor->findParameterControl (id)->getInfo().nrpn; };

    hostSendsNrpn (1, nrpnOf ("env1.attacktime"), 1000);
    hostSendsNrpn (1, nrpnOf ("env1.delaytime"), 0);
    hostSendsNrpn (1, nrpnOf ("env1.decay2level"), 1024);
    hostSendsNrpn (1, nrpnOf ("env1.loopstart"), 829);
    hostSendsNrpn (1, nrpnOf ("env1.loopend"), 4095);
    hostSendsNrpn (1, nrpnOf ("env1.shape"), 3000);
    tick();
    pumpFor (50);

    const auto& panel = editor->envelopePanel;
    const auto* d1 = editor->findParameterControl ("env1.decay2level");
    EXPECT_EQ (panel.rows[1].timeKnob.getValue(), 1000.0);
    EXPECT_EQ (panel.rows[1].timeValueBox.getText(), "360 ms");
    EXPECT_EQ (panel.rows[0].timeValueBox.getText(), "OFF");
    EXPECT_NEAR (panel.rows[2].levelKnob.getValue(), d1->rawToDisplayValue (d1->getRawValue()), 0.0001);
    EXPECT_EQ (panel.loopStartBox.getText(), "ATTACK");
    EXPECT_EQ (panel.loopEndBox.getText(), "RELEASE 2");
    EXPECT_EQ (static_cast<int> (panel.rows[5].curveDisplay.getCurve()), editor->envelopeStageCurvesFor (0)[5]);
    EXPECT_EQ (host.size(), 0u);
}
