// The road of a value to the A6: NRPN wire form, channel, route, echo records, settled
// re-sends, host reports and the send log.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "midi/MonotonicClock.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/ParameterRow.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Sends values through the editor's send methods and checks the bytes on the way out, either in
// the host callback's recorder or in an in-memory MIDI backend. The fixture's editor has a host
// callback and a report callback; tests that need a program without a host build a second
// MainComponent with both left empty. Beyond the bytes, the tests follow what a send leaves
// behind: echo records, log lines, macro and detail displays, and delayed repeats. Tests of
// repeats replace the editor's runAfterDelay before the first send, so that time moves only when
// they advance it.
class NrpnSend : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    std::vector<HostReport> reports;
    // Declared last so that it is destroyed first: its lambda writes into reports, which has to
    // outlive it.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.push_back ({ id, value }); });

    juce::String log() const { return editor->statusLog.getText(); }
};
} // namespace

//==============================================================================================
TEST_F (NrpnSend, WireFormAndChannelThroughBothRoutes)
{
    struct Case
    {
        const char* id;
        // A channelSetting of 0 means the channel last received from; 1 to 16 is used as it
        // stands. So setting 0 with last channel 3 sends on B2, while setting 16 sends on BF
        // whatever was received.
        int raw, channelSetting, lastReceivedChannel;
        const char* expected;
    };

    // Values are limited to the parameter's own range, not to a common one: osc.nzext.source stops
    // at 3075 (24 * 128 + 3), yet osc1.env1pitch.enable lets 4096 through as 06 20, 26 00, which
    // is 32 * 128.
    const Case cases[] {
        { "osc1.semitone", 2048, 0, 1, "B0 63 0F | B0 62 00 | B0 06 10 | B0 26 00" },
        { "osc1.semitone", 2048, 0, 3, "B2 63 0F | B2 62 00 | B2 06 10 | B2 26 00" },
        { "osc1.semitone", 2048, 16, 3, "BF 63 0F | BF 62 00 | BF 06 10 | BF 26 00" },
        { "performance.tempo", 5000, 5, 9, "B4 63 05 | B4 62 00 | B4 06 1F | B4 26 7F" },      // clamped to 4095
        { "osc.nzext.source", 4000, 0, 12, "BB 63 0F | BB 62 05 | BB 06 18 | BB 26 03" },      // clamped to 3075
        { "osc1.env1pitch.enable", -7, 0, 16, "BF 63 0F | BF 62 20 | BF 06 00 | BF 26 00" },  // clamped to 0
        { "osc1.env1pitch.enable", 4096, 2, 1, "B1 63 0F | B1 62 20 | B1 06 20 | B1 26 00" },
    };

    // Route 1: the plug-in's host callback, no hardware.
    for (const auto& c : cases)
    {
        editor->outputSendChannel.store (c.channelSetting);
        editor->lastReceivedNrpn.channel.store (c.lastReceivedChannel);
        host.take();

        editor->sendControlNrpn (parameterRow (c.id), c.raw);
        EXPECT_EQ (wireText (host.take()), c.expected) << "host route: " << c.id << " " << c.raw;
    }

    // Route 2: the hardware output of the standalone program.
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-1" } }));
    MainComponent standalone { true, {}, false, {} };
    // The device list has to be filled before an entry can be selected, and the selection made
    // before the port is opened.
    standalone.refreshMidiDevices();
    standalone.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (standalone.openA6MidiOutput());

    for (const auto& c : cases)
    {
        standalone.outputSendChannel.store (c.channelSetting);
        standalone.lastReceivedNrpn.channel.store (c.lastReceivedChannel);
        // Drops the previous case's bytes; without this the comparison would see both.
        backend.clearSent();

        // Sent one after another, these NRPNs are more than the cable takes at once: each case
        // waits until its NRPN has left.
        standalone.sendControlNrpn (parameterRow (c.id), c.raw);
        ASSERT_TRUE (pumpUntil ([&] { return standalone.hardwareMidiOutput.isEmpty(); }, 2000));
        EXPECT_EQ (wireText (backend.sentOn ("out-1")), c.expected) << "hardware route: " << c.id << " " << c.raw;
    }
}

TEST_F (NrpnSend, EveryMessageTakesExactlyOneRoute)
{
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-1" } }));

    // Host callback and hardware output both present: the hardware output alone is used.
    editor->refreshMidiDevices();
    editor->a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (editor->openA6MidiOutput());

    editor->sendControlNrpn (parameterRow ("osc1.semitone"), 100);
    editor->sendInterfaceNrpn ("VOICE MIX", 2228, 4095, false, {}, {});
    // Two NRPNs of four controller messages each.
    EXPECT_EQ (backend.sentOn ("out-1").size(), 8u);
    EXPECT_EQ (host.size(), 0u);

    // Once the hardware output is closed the host hears everything.
    editor->closeMidiPorts();
    backend.clearSent();
    editor->sendControlNrpn (parameterRow ("osc1.semitone"), 100);
    EXPECT_EQ (host.size(), 4u);
    EXPECT_TRUE (backend.allSent().empty());
}

TEST_F (NrpnSend, NothingToSendToLogsInsteadOfSending)
{
    MainComponent standalone { true, {}, false, {} };
    // The log is compared as a whole below, so anything written during construction has to go
    // first.
    clearStartupLog (standalone);
    EXPECT_FALSE (standalone.hasMidiOutput());

    standalone.sendControlNrpn (parameterRow ("osc1.semitone"), 100);
    standalone.sendPostFilterSources (4095);
    standalone.sendMidiToA6 (juce::MidiMessage::controllerEvent (1, 7, 100));

    const juce::String noOutput = "No MIDI output is open. Open the A6 MIDI output first.\n";
    // The three calls write the line four times in all, so the count is not one line per call.
    EXPECT_EQ (standalone.statusLog.getText(), noOutput + noOutput + noOutput + noOutput);
    EXPECT_EQ (standalone.lastSentNrpn.load(), 0) << "nothing recorded as sent";
    // A send that failed must open no echo window, or a real value coming from the A6 could be
    // taken for an echo.
    EXPECT_EQ (standalone.interfaceEchoDeadline.load(), 0);

    // A parameter without NRPN says so, whether or not an output exists.
    clearStartupLog (*editor);
    editor->sendControlNrpn (parameterRow ("performance.portamento.time"), 100);
    EXPECT_EQ (log(), "Time is present for layout testing but is not wired to an A6 NRPN yet.\n");
    EXPECT_EQ (host.size(), 0u);
}

TEST_F (NrpnSend, PostFilterSourcesGoOutAsThreeSwitches)
{
    // The raw value is a three-bit number k spread over 0 to 4095, so one step is 4095 / 7 = 585.
    // Bit 0 switches 2610, bit 1 switches 2611 and bit 2 switches 2612. 1755 / 585 is 3, which
    // sets the first two; 2048 / 585 is just over 3.5 and rounds to 4, which sets only the third.
    const std::pair<int, const char*> cases[] {
        { 2048, "2610=0 2611=0 2612=1" },
        { 4095, "2610=1 2611=1 2612=1" },
        { 0, "2610=0 2611=0 2612=0" },
        { 1755, "2610=1 2611=1 2612=0" }, // k = 3
    };

    for (const auto& [raw, expected] : cases)
    {
        host.take();
        reports.clear();
        editor->sendControlNrpn (parameterRow ("postfilter.noiseext"), raw);
        EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), expected) << raw;
        // The host hears about the three switches under their own ids, and nothing under
        // postfilter.noiseext.
        ASSERT_EQ (reports.size(), 3u);
        EXPECT_EQ (reports[0].id, "postfilter.source.osc1sine");
        EXPECT_EQ (reports[1].id, "postfilter.source.osc2sine");
        EXPECT_EQ (reports[2].id, "postfilter.source.ringmod");
    }
}

TEST_F (NrpnSend, HostReports)
{
    editor->reportParameterToHost (parameterRow ("osc.nzext.source"), 5000);
    editor->reportTargetToHost ("__macro1", 300, 0, 127);
    // With an empty last argument the report goes out under "__interface:" and the number; the
    // DISTORTION call below passes an id of its own and is reported under that. In both forms the
    // reported value is held to 0..4095.
    editor->sendInterfaceNrpn ("VOICE MIX", 2228, 16000, false, {}, {});
    editor->sendInterfaceNrpn ("DISTORTION", 3300, 9000, false, {}, "distortion.level");
    editor->sendInterfaceNrpn ("NEGATIVE", 2228, -20, false, {}, {});

    const std::vector<HostReport> expected { { "osc.nzext.source", 3075 }, { "__macro1", 127 }, { "__interface:2228", 4095 },
                                             { "distortion.level", 4095 }, { "__interface:2228", 0 } };
    EXPECT_EQ (reports, expected);

    // Never back to the host while the host's own change is being applied; the value still goes out.
    reports.clear();
    host.take();
    // This flag breaks the loop in which a change made by the host would be reported back to it.
    // It has to be cleared again by hand once the change is applied.
    editor->applyingHostParameterChange = true;
    editor->reportParameterToHost (parameterRow ("osc1.semitone"), 1);
    editor->reportTargetToHost ("__macro1", 1, 0, 127);
    editor->sendInterfaceNrpn ("VOICE MIX", 2228, 1, false, {}, {});
    editor->applyingHostParameterChange = false;
    EXPECT_TRUE (reports.empty());
    // One NRPN: the two report methods send no MIDI, only sendInterfaceNrpn does.
    EXPECT_EQ (host.size(), 4u);

    // The standalone program has no host to tell.
    MainComponent standalone { true, {}, false, {} };
    standalone.reportParameterToHost (parameterRow ("osc1.semitone"), 1);
    standalone.sendInterfaceNrpn ("VOICE MIX", 2228, 1, false, {}, {});
}

TEST_F (NrpnSend, InterfaceSendCallsItsNeighboursInOrder)
{
    struct Case
    {
        int nrpn;
        bool clearsWedge;
    };

    // The numbers sit on both sides of each limit: 3603 clears on its own, then 3609 to 3638 as a
    // block, while 3604, 3608 and 3639 lie just outside.
    const Case cases[] { { 3603, true }, { 3604, false }, { 3608, false }, { 3609, true }, { 3638, true }, { 3639, false }, { 2228, false } };

    // A reference into the editor's own state, so writing to it assigns a preset and reading it
    // shows what a send did. The value -1 means no preset is assigned.
    auto& wedgePreset = *editor->shownWedgePresetEntry();

    for (const auto& c : cases)
    {
        // Set again for each case, because a clear in one round would otherwise hide a missing
        // clear in the next.
        wedgePreset = 12;
        editor->sendInterfaceNrpn ("ACTION", c.nrpn, 7, false, {}, {});
        EXPECT_EQ (wedgePreset == -1, c.clearsWedge) << c.nrpn;
    }

    // While a Wedge preset is being sent its own values do not clear its assignment.
    editor->wedgeTransferPreset = findEffectPreset (12);
    wedgePreset = 12;
    editor->sendInterfaceNrpn ("ACTION", 3610, 7, false, {}, {});
    EXPECT_EQ (wedgePreset, 12);
    editor->wedgeTransferPreset = nullptr;

    // The FX map's detail line shows the sent value while CAPTURE FX MAP is on screen.
    editor->macroTargets[0] = "__interface:3603";
    editor->captureFxMapButton.setVisible (true);
    editor->fxMapStep = 1;
    // 20000 does not fit the 14 bits of an NRPN value and is cut to 16383, as the detail line
    // shows. The text "Normal" stands in for the number on the details page.
    editor->sendInterfaceNrpn ("OSC ENGINE Normal", 3603, 20000, true, "Normal", {});
    EXPECT_EQ (editor->macroSliders[0].getValue(), 100.0) << "the macro of the NRPN follows it";
    EXPECT_TRUE (editor->midiControlMappingDisplay.getText().startsWith ("A6 NRPN: 3603\n"));
    EXPECT_EQ (editor->captureDetailLabel.getText(), "Last edit: NRPN 3603 = 16383 / OSC ENGINE Normal / CHECK TARGET");
    EXPECT_EQ (editor->selectedTargetId, "__interface:3603");
    EXPECT_TRUE (editor->parameterDetailsDisplay.getText().startsWith ("NAME:\nOSC ENGINE NORMAL\n\nVALUE:\nNORMAL\n"));

    // Without an output the details, macros and host still follow; the FX map does not.
    MainComponent standalone { true, {}, false, {} };
    standalone.captureFxMapButton.setVisible (true);
    const auto detailBefore = standalone.captureDetailLabel.getText();
    standalone.macroTargets[0] = "__interface:3072";
    // Starts away from 0 so that the result shows a real change: 5 of 4095 is about 0.12 percent,
    // and the macro ends at 0.0.
    standalone.macroSliders[0].setValue (50.0, juce::dontSendNotification);
    standalone.sendInterfaceNrpn ("VOICE MIX LEVEL", 3072, 5, true, "5", {});
    EXPECT_EQ (standalone.macroSliders[0].getValue(), 0.0) << "5 of 0..4095";
    EXPECT_TRUE (standalone.midiControlMappingDisplay.getText().startsWith ("A6 NRPN: 3072\n"));
    EXPECT_EQ (standalone.captureDetailLabel.getText(), detailBefore);
    EXPECT_EQ (standalone.selectedTargetId, "__interface:3072");

    // An NRPN no interface control shows is no target a tool could take.
    standalone.sendInterfaceNrpn ("VOICE MIX", 2228, 5, true, "5", {});
    // The earlier selection is emptied, not left standing at 3072.
    EXPECT_EQ (standalone.selectedTargetId, "");
}

TEST_F (NrpnSend, SendLogAndMonitorLines)
{
    clearStartupLog (*editor);
    editor->diagnosticMode = true;
    editor->midiOutputMonitorFlag = true;

    editor->sendControlNrpn (parameterRow ("env2.attacktime"), 4095);
    // Diagnostic lines are queued, so they have to be flushed before the log text is read.
    editor->flushQueuedDiagnosticLines();

    // The send line comes first, then one monitor line per controller, then the NRPN put together
    // from them: 22 * 128 + 1 is 2817 and 31 * 128 + 127 is 4095.
    EXPECT_EQ (log(), "Sent NRPN to A6: ch=1 parameter=2817 name=\"ENV 2 Attack Time\" value=4095 cc=[99:22 98:1 6:31 38:127]\n"
                      "MIDI Output: CC ch=1 cc=99 value=22 bytes=B0 63 16\n"
                      "MIDI Output: CC ch=1 cc=98 value=1 bytes=B0 62 01\n"
                      "MIDI Output: CC ch=1 cc=6 value=31 bytes=B0 06 1F\n"
                      "MIDI Output: CC ch=1 cc=38 value=127 bytes=B0 26 7F\n"
                      "MIDI Output NRPN: ch=1 parameter=2817 [22*128+1] raw=4095 [31*128+127]\n");

    editor->statusLog.clear();
    editor->midiOutputMonitorFlag = false;
    editor->outputSendChannel.store (4);
    // With the monitor off only the send line remains. Interface sends say action where parameter
    // sends say name, and 130 splits into 1 * 128 + 2.
    editor->sendInterfaceNrpn ("VOICE MIX LEVEL", 3072, 130, false, {}, {});
    editor->flushQueuedDiagnosticLines();
    EXPECT_EQ (log(), "Sent interface NRPN to A6: ch=4 action=\"VOICE MIX LEVEL\" parameter=3072 value=130 cc=[99:24 98:0 6:1 38:2]\n");

    // Outside diagnostic mode sends are silent.
    editor->statusLog.clear();
    editor->diagnosticMode = false;
    editor->sendControlNrpn (parameterRow ("env2.attacktime"), 1);
    editor->sendInterfaceNrpn ("VOICE MIX LEVEL", 3072, 1, false, {}, {});
    editor->flushQueuedDiagnosticLines();
    EXPECT_EQ (log(), "");
}

TEST_F (NrpnSend, EchoRecordsOpenNineHundredMillisecondWindows)
{
    // The moment of sending lies somewhere between the two clock readings, so the deadline is
    // checked as a range and not as one number.
    const auto before = MonotonicClock::nowMilliseconds();
    editor->sendControlNrpn (parameterRow ("env2.attacktime"), 1000);
    const auto after = MonotonicClock::nowMilliseconds();

    EXPECT_EQ (editor->lastSentEnvelopeNrpn.load(), 2817);
    EXPECT_GE (editor->envelopeEchoDeadline.load(), before + 900);
    EXPECT_LE (editor->envelopeEchoDeadline.load(), after + 900);
    EXPECT_EQ (editor->lastSentNrpn.load(), 2817);
    EXPECT_EQ (editor->lastSentNrpnValue.load(), 1000);

    // Other parameters leave the envelope record alone.
    const auto envelopeDeadline = editor->envelopeEchoDeadline.load();
    editor->sendControlNrpn (parameterRow ("osc1.semitone"), 5);
    EXPECT_EQ (editor->lastSentEnvelopeNrpn.load(), 2817);
    EXPECT_EQ (editor->envelopeEchoDeadline.load(), envelopeDeadline);
    EXPECT_EQ (editor->lastSentNrpn.load(), 1920);
    EXPECT_FALSE (editor->isInterfaceNrpnEcho (1920, 5)) << "parameter sends open no interface window";

    editor->sendInterfaceNrpn ("VOICE MIX", 2228, 4095, false, {}, {});
    EXPECT_TRUE (editor->isInterfaceNrpnEcho (2228, 4095));
    EXPECT_FALSE (editor->isInterfaceNrpnEcho (2228, 0)) << "another value is the user's, not an echo";
    EXPECT_FALSE (editor->isInterfaceNrpnEcho (2229, 4095));

    // 899 ms later the window is still open; 2 ms more, at 901, it has closed.
    MonotonicClock::advanceForTesting (899);
    EXPECT_TRUE (editor->isInterfaceNrpnEcho (2228, 4095));
    MonotonicClock::advanceForTesting (2);
    EXPECT_FALSE (editor->isInterfaceNrpnEcho (2228, 4095));
}

TEST_F (NrpnSend, DigitalEffectBurstEndsWithOneSettledRepeat)
{
    VirtualDelayScheduler scheduler;
    // Has to be in place before the first send, since a delay already started would run on real
    // time.
    editor->runAfterDelay = scheduler.hook();

    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3610, 100, false, {}, {});
    scheduler.advance (100);
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3610, 200, false, {}, {});
    scheduler.advance (100);
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3610, 300, false, {}, {});
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "3610=100 3610=200 3610=300");

    // The repeat comes a full settle time after the last edit, never before.
    scheduler.advance (NrpnMessages::digitalEffectSettleMilliseconds - 1);
    EXPECT_EQ (host.size(), 0u);
    scheduler.advance (1);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "3610=300");
    EXPECT_TRUE (editor->isInterfaceNrpnEcho (3610, 300)) << "the repeat opens its own echo window";

    scheduler.advance (2000);
    EXPECT_EQ (host.size(), 0u) << "one repeat per burst";
}

TEST_F (NrpnSend, SettledRepeatIsCancelledByAlgorithmChangeAndWedgeTransfer)
{
    VirtualDelayScheduler scheduler;
    editor->runAfterDelay = scheduler.hook();

    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3610, 100, false, {}, {});
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3620, 50, false, {}, {});
    // Shorter than the settle time, so both repeats are still pending when the algorithm changes.
    scheduler.advance (300);
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS ALGORITHM", 3603, 4, false, {}, {});
    // The wait has to be longer than the settle time, or the missing repeats would prove nothing.
    // The algorithm's own value is not repeated either.
    scheduler.advance (1200);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "3610=100 3620=50 3603=4");

    // A value sent while a Wedge preset transfer runs is not repeated.
    editor->wedgeTransferPreset = findEffectPreset (12);
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3611, 9, false, {}, {});
    scheduler.advance (1200);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "3611=9");

    // A transfer that starts while a repeat is pending stops it as well.
    editor->wedgeTransferPreset = nullptr;
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3612, 8, false, {}, {});
    // Only the state changes here and no send follows, so the repeat has to be held back by a
    // check made when it falls due.
    editor->wedgeTransferPreset = findEffectPreset (12);
    scheduler.advance (1200);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "3612=8");
}

TEST_F (NrpnSend, OnlyTheLastTuningEditIsSentTwice)
{
    VirtualDelayScheduler scheduler;
    editor->runAfterDelay = scheduler.hook();

    // Through the controls: the second send goes only while the control still holds the value.
    const auto edit = [this] (const char* id, int raw) { editor->findParameterControl (id)->setRawValueAndNotify (raw); };

    edit ("osc1.cents", 2000);
    // By the end of the next advance the first edit's repeat would have been due, at the resend
    // time counted from 0. That it is missing shows that a later edit drops it, even one on
    // another control.
    scheduler.advance (100);
    edit ("osc2.fine", 2100);
    scheduler.advance (NrpnMessages::oscTuningResendMilliseconds - 1);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "1921=2000 2050=2100");
    scheduler.advance (1);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "2050=2100");

    // A control moved on before its repeat is due is not repeated with the old value.
    edit ("osc1.cents", 1500);
    // Moves the control without sending, so the pending repeat of 1500 no longer matches what the
    // control holds.
    editor->findParameterControl ("osc1.cents")->setRawValueSilently (1600);
    scheduler.advance (1000);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "1921=1500");

    // Only the six tuning parameters are repeated.
    edit ("osc1.pwm", 7);
    scheduler.advance (1000);
    // Four messages are one NRPN, so the value went out once.
    EXPECT_EQ (host.take().size(), 4u);
}

TEST_F (NrpnSend, DelayedSendsDoNothingOnceTheEditorIsGone)
{
    editor->sendInterfaceNrpn ("DIGITAL EFFECTS PARAMETER", 3610, 1, false, {}, {});
    // The control has to hold 5, because a tuning repeat is skipped when the control has another
    // value; the test would then pass for the wrong reason.
    editor->findParameterControl ("osc1.fine")->setRawValueSilently (5);
    editor->scheduleOscTuningResend (parameterRow ("osc1.fine"), 5);
    // Destroys the editor with both kinds of repeat pending. Real delays are used here, so the
    // event loop is pumped until they have run out.
    editor.reset();
    host.take();
    pumpFor (1200);
    EXPECT_EQ (host.size(), 0u);
}

TEST_F (NrpnSend, DiagnosticNudge)
{
    clearStartupLog (*editor);
    editor->diagnosticMode = true;

    struct Case
    {
        const char* name;
        // A number or value of -1 means none was received yet. Only the sign of direction counts:
        // the row with -5 goes from 128 to 127, one step.
        int number, value, direction;
        const char* sent;
        const char* logLine;
    };

    // The limits are those of the 14-bit value, 0 and 16383, not of the parameter. The up row
    // carries into the high byte: 2047 is 15 * 128 + 127 and 2048 is 16 * 128 + 0. The last row
    // must stay last, because the steps after the loop go on from its 127.
    const Case cases[] {
        { "nothing received", -1, -1, 1, "", "Diagnostic NRPN nudge skipped: no last NRPN value is available.\n" },
        { "no value", 1920, -1, 1, "", "Diagnostic NRPN nudge skipped: no last NRPN value is available.\n" },
        { "down from 0", 1920, 0, -1, "", "Diagnostic NRPN nudge stopped at raw boundary: parameter=1920 value=0\n" },
        { "up from 16383", 1920, 16383, 1, "", "Diagnostic NRPN nudge stopped at raw boundary: parameter=1920 value=16383\n" },
        { "up", 1920, 2047, 1, "B2 63 0F | B2 62 00 | B2 06 10 | B2 26 00",
          "Diagnostic NRPN nudge sent: ch=3 parameter=1920 value=2048 cc=[99:15 98:0 6:16 38:0]\n" },
        { "down", 2817, 128, -5, "B2 63 16 | B2 62 01 | B2 06 00 | B2 26 7F",
          "Diagnostic NRPN nudge sent: ch=3 parameter=2817 value=127 cc=[99:22 98:1 6:0 38:127]\n" },
    };

    for (const auto& c : cases)
    {
        editor->lastReceivedNrpn.number.store (c.number);
        editor->lastReceivedNrpn.value.store (c.value);
        editor->lastReceivedNrpn.channel.store (3);
        editor->statusLog.clear();
        host.take();

        // True is returned even when the nudge is skipped or stopped at a limit, so the result
        // does not tell whether anything was sent.
        EXPECT_TRUE (editor->sendDiagnosticNrpnNudge (c.direction)) << c.name;
        EXPECT_EQ (wireText (host.take()), c.sent) << c.name;
        EXPECT_EQ (log(), c.logLine) << c.name;
    }

    // The nudge becomes the last NRPN, so the next one steps on from it.
    editor->sendDiagnosticNrpnNudge (-1);
    EXPECT_EQ (editor->lastReceivedNrpn.value.load(), 126);
    EXPECT_EQ (editor->lastReceivedNrpn.channel.load(), 3);
    EXPECT_EQ (editor->lastSentNrpn.load(), 2817);
    EXPECT_EQ (editor->lastSentNrpnValue.load(), 126);
    EXPECT_EQ (editor->lastNrpnLabel.getText(), "Last NRPN: ch 3 / 2817 = 126 (ENV 2 Attack Time)");

    // Outside diagnostic mode it still sends, silently.
    editor->diagnosticMode = false;
    editor->statusLog.clear();
    host.take();
    editor->sendDiagnosticNrpnNudge (1);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "2817=127");
    EXPECT_EQ (log(), "");

    // Without any output: its own line, nothing sent.
    MainComponent standalone { true, {}, false, {} };
    clearStartupLog (standalone);
    standalone.lastReceivedNrpn.number.store (1920);
    standalone.lastReceivedNrpn.value.store (5);
    EXPECT_TRUE (standalone.sendDiagnosticNrpnNudge (1));
    EXPECT_EQ (standalone.statusLog.getText(), "No MIDI output is open. Open the A6 MIDI output before using diagnostic NRPN nudges.\n");
    // A nudge that could not go out must not move the value, or the next one would start from a
    // number the A6 never got.
    EXPECT_EQ (standalone.lastReceivedNrpn.value.load(), 5);
}

TEST_F (NrpnSend, ReachesTheSimulatedA6)
{
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-1" } }));
    backend.setInputs (midiDevices ({ { "A6 In", "in-1" } }));
    SimulatedA6 a6 { backend.senderFrom ("in-1") };
    // Bytes sent to out-1 now reach the simulated device, which rebuilds numbers and values from
    // the controllers. This checks the messages from the receiving end, not against a fixed byte
    // string.
    backend.connect (&a6, "out-1");

    MainComponent standalone { true, {}, false, {} };
    standalone.refreshMidiDevices();
    standalone.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (standalone.openA6MidiOutput());

    standalone.sendControlNrpn (parameterRow ("env2.attacktime"), 3000);
    standalone.sendInterfaceNrpn ("VOICE MIX", 2228, 77, false, {}, {});

    const auto values = a6.nrpnValues();
    // at() throws for a number that never arrived, so a lost NRPN fails the test instead of
    // reading as 0.
    EXPECT_EQ (values.at (2817), 3000);
    EXPECT_EQ (values.at (2228), 77);
}
