// The parameter controls on the surface: their creation and looks, the road of an edit to
// the A6 and the host, SEND, mirroring, host automation, the value clipboard, CLEAR KNOBS and
// the transfer of every value to the A6.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "editor/OrvaneScaledHost.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/ParameterRow.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
// Drives a real MainComponent with its two outlets replaced by recorders: MIDI for the A6 lands in
// host, and values meant for the plug-in host land in reports. A test usually clears these
// records, performs one edit, click, paste or transfer on a control, and then reads the wire, the
// reports, the status log and the editor's own flags. Values written silently beforehand act as
// probes, because a panel shows them only if the action under test refreshed it. Work that the
// editor leaves for the message loop becomes visible only after pumpFor or pumpUntil has run it.
class ControlWiring : public ::testing::Test
{
protected:
    // The declaration order matters. Members are destroyed in reverse, so the editor goes first,
    // while the recorder and the vector that its callbacks write to still exist.
    TemporaryAppData appData;
    MidiRecorder host;
    std::vector<HostReport> reports;
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.push_back ({ id, value }); });

    // An unknown id fails the test through the non-fatal EXPECT_NE, since a fatal assertion cannot
    // be used in a function that returns a value. The first control is handed back so that the
    // test can go on without a null reference, which needs parameterControls not to be empty.
    ParameterControl& control (const char* id)
    {
        auto* c = editor->findParameterControl (id);
        EXPECT_NE (c, nullptr) << id;
        return c != nullptr ? *c : *editor->parameterControls.front();
    }

    juce::String log() const { return editor->statusLog.getText(); }

    /** The parameter the details panel showed last, as the MIDI CONTROL page it refreshes
        names it; empty when it showed none since clearRecords. */
    juce::String detailsShown() const
    {
        // The text comes back whole when the marker is absent, so the blank left by clearRecords
        // reads as an empty string rather than as a parameter.
        return editor->midiControlAssignmentDisplay.getText().upToFirstOccurrenceOf ("\n\nMIDI CONTROL", false, false);
    }

    // The expected text is built from the editor's own description, so a comparison with
    // detailsShown checks which parameter was shown and not the wording.
    juce::String detailsOf (const juce::String& id) const { return "SELECTED PARAMETER:\n" + editor->describeTargetId (id); }

    /** Gives "env1.attacktime" a value without any refresh: the envelope panel shows it only
        once the envelope models are refreshed. */
    void holdEnvelopeTime (int raw) { control ("env1.attacktime").setRawValueSilently (raw); }
    // Row 1 is the one that follows env1.attacktime. After holdEnvelopeTime (700) it reads 700.0
    // only if the action in between refreshed the envelope models.
    double shownEnvelopeTime() const { return editor->envelopePanel.rows[1].timeKnob.getValue(); }

    // Call it right before the action under test. It drops recorded MIDI, host reports, log and
    // details text and lowers programEdited, but leaves control values, the selection, the change
    // source and the "Send immediately" switch as they were.
    void clearRecords()
    {
        host.take();
        reports.clear();
        editor->statusLog.clear();
        editor->programEdited = false;
        editor->midiControlAssignmentDisplay.setText ({}, juce::dontSendNotification);
    }
};
} // namespace

//==============================================================================================
TEST_F (ControlWiring, ConstructionBuildsOneControlPerRowAndTheHeaders)
{
    // This is fatal because the loop indexes parameterControls by table position, and a shorter
    // vector would be read past its end.
    ASSERT_EQ (editor->parameterControls.size(), a6ParameterTable.size());

    for (size_t i = 0; i < a6ParameterTable.size(); ++i)
    {
        auto& c = *editor->parameterControls[i];
        EXPECT_EQ (juce::String (c.getInfo().id), juce::String (a6ParameterTable[i].id)) << i;
        EXPECT_EQ (c.getParentComponent(), &editor->pageAreaComponent) << i;
        EXPECT_FALSE (c.isVisible()) << i << ": the EFFECTS start page shows no parameter control";
        EXPECT_EQ (c.sendButton.getTooltip(), "Re-send this parameter's current value to the A6.") << i;
    }

    // The size has to hold before front() and back() may be used.
    ASSERT_EQ (editor->sectionHeaders.size(), 19u);
    EXPECT_EQ (editor->sectionHeaders.front()->getTitle(), "CLOCK");
    EXPECT_EQ (editor->sectionHeaders.back()->getTitle(), "Envelope Bridge");
    EXPECT_EQ (editor->sectionHeaders.front()->getParentComponent(), &editor->pageAreaComponent);

    // Both lookups must give the very object at table index 18, so moving rows in the table
    // changes this number. Ids match by exact case, and an empty or null id gives nullptr instead
    // of a default control.
    EXPECT_EQ (editor->findParameterControl ("osc1.semitone"), editor->parameterControls[18].get());
    EXPECT_EQ (editor->findParameterControlForCString ("osc1.semitone"), editor->parameterControls[18].get());
    EXPECT_EQ (editor->findParameterControl (""), nullptr);
    EXPECT_EQ (editor->findParameterControl ("OSC1.SEMITONE"), nullptr);
    EXPECT_EQ (editor->findParameterControlForCString (nullptr), nullptr);

    // No clearRecords has run here, so these are the states that construction itself leaves:
    // sending on, no custom knob range, and nothing marked as edited.
    EXPECT_TRUE (editor->sendImmediately.getToggleState());
    EXPECT_FALSE (editor->clearKnobsButton.isEnabled());
    EXPECT_FALSE (editor->programEdited);
}

TEST_F (ControlWiring, ControlsTakeTheirLooksAndLeds)
{
    // Looks are shared objects owned by the editor, so comparing addresses tells which one a part
    // uses. A part without a look of its own reports the one it inherits, which is why the test
    // can also ask for a look that must not be there.
    const auto lookOf = [] (juce::Component& part) { return &part.getLookAndFeel(); };

    auto& semitone = control ("osc1.semitone");
    EXPECT_EQ (lookOf (semitone.knob), &editor->knobLook);
    EXPECT_EQ (lookOf (semitone.slider), &editor->sliderLook);
    EXPECT_EQ (lookOf (semitone.sendButton), &editor->smallDarkGreyButtonLook);
    EXPECT_FALSE (semitone.getValueBoxUsesPalette());

    auto& mix = control ("prefilter.osc1");
    EXPECT_TRUE (mix.getValueBoxUsesPalette());
    EXPECT_EQ (lookOf (mix.modButton), &editor->smallLightGreyButtonLook);
    EXPECT_EQ (lookOf (mix.cycleButton), &editor->smallLightGreyButtonLook);
    EXPECT_EQ (lookOf (control ("postfilter.noiseext").sourceButton), &editor->smallBlackButtonLook);
    EXPECT_NE (lookOf (control ("postfilter.osc1").sourceButton), &editor->smallBlackButtonLook);

    for (const auto* id : { "osc1.sine", "osc2.triangle", "osc2.square" })
    {
        EXPECT_TRUE (control (id).getToggleUsesLed()) << id;
        EXPECT_EQ (lookOf (control (id).toggleButton), &editor->smallBlackButtonLook) << id;
        // An LED toggle carries no caption, unlike a plain toggle whose text could tell its state.
        EXPECT_TRUE (control (id).toggleButton.getButtonText().isEmpty()) << id;
    }

    EXPECT_TRUE (control ("osc1.filterfm").getToggleUsesLed());
    EXPECT_EQ (lookOf (control ("osc1.filterfm").toggleButton), &editor->smallDarkGreyButtonLook);

    for (const auto* id : { "osc1.saw", "osc2.saw" })
    {
        EXPECT_TRUE (control (id).getSawUsesLeds()) << id;
        EXPECT_EQ (lookOf (control (id).cycleButton), &editor->smallBlackButtonLook) << id;
        // With the saw LEDs in use the first choice button must stay hidden.
        EXPECT_FALSE (control (id).choiceButtons[0].isVisible()) << id;
    }

    // The LED display belongs to the saw rows; osc2.sync is the counterexample that must not get
    // it.
    EXPECT_FALSE (control ("osc2.sync").getSawUsesLeds());
}

TEST_F (ControlWiring, LayoutColourReachesSendButtonsAndHeaders)
{
    struct Case
    {
        int colourId;
        juce::uint32 colour;
        bool highlighted;
    };

    // The page builders' own widgets stay; the controls and headers are replaced.
    const auto builtOnce = editor->pageAreaComponent.getNumChildComponents();
    // Checked before the loop because a wrong header count would make the child count taken above
    // a useless baseline.
    ASSERT_EQ (editor->sectionHeaders.size(), 19u);

    for (const auto& c : { Case { 3, 0xff090a0b, true }, Case { 2, 0xff8d2c4d, false }, Case { 1, 0xff17457d, false } })
    {
        // The selection is changed without notification, so the rebuild that reads it is the
        // explicit call below and happens once per case.
        editor->layoutColourList.setSelectedId (c.colourId, juce::dontSendNotification);
        editor->createParameterControls();

        // A rebuild replaces the controls and headers; none of the old ones stay behind.
        ASSERT_EQ (editor->parameterControls.size(), 233u);
        EXPECT_EQ (editor->pageAreaComponent.getNumChildComponents(), builtOnce);

        for (const auto& control : editor->parameterControls)
            EXPECT_EQ (control->sendButton.findColour (juce::TextButton::buttonColourId).getARGB(), c.colour)
                << control->getInfo().id;

        // Headers take the same colour as the SEND buttons, but their highlight depends on the
        // layout: it is on for colour id 3 and off for ids 1 and 2.
        for (const auto& header : editor->sectionHeaders)
        {
            EXPECT_EQ (header->getHeaderColour().getARGB(), c.colour);
            EXPECT_EQ (header->isHighlighted(), c.highlighted);
        }
    }
}

//==============================================================================================
TEST_F (ControlWiring, AnEditGoesOutOnTheRightChannelAndIsReported)
{
    // A channelSetting of 0 means that the edit follows the channel of the last received NRPN,
    // while 1 to 16 fixes the channel. The wire text holds the four controller messages of one
    // NRPN, and reported is the value after clamping.
    struct Case
    {
        const char* id;
        int raw, channelSetting, lastReceivedChannel;
        const char* wire;
        int reported;
    };

    // For env2.attacktime the number is 0x16 * 128 + 1 = 2817 and the value 0x17 * 128 + 0x38 =
    // 3000; setting 0 with last channel 16 gives status BF. Tempo 5000 is clamped to 4095, sent as
    // 1F 7F, and its setting of 5 beats the received channel 9, giving B4. The -7 becomes 0.
    const Case cases[] {
        { "osc1.semitone", 2048, 0, 1, "B0 63 0F | B0 62 00 | B0 06 10 | B0 26 00", 2048 },
        { "osc1.semitone", 2048, 0, 3, "B2 63 0F | B2 62 00 | B2 06 10 | B2 26 00", 2048 },
        { "osc1.semitone", 2048, 16, 3, "BF 63 0F | BF 62 00 | BF 06 10 | BF 26 00", 2048 },
        { "performance.tempo", 5000, 5, 9, "B4 63 05 | B4 62 00 | B4 06 1F | B4 26 7F", 4095 },
        { "env2.attacktime", 3000, 0, 16, "BF 63 16 | BF 62 01 | BF 06 17 | BF 26 38", 3000 },
        { "osc1.env1pitch.enable", -7, 12, 1, "BB 63 0F | BB 62 20 | BB 06 00 | BB 26 00", 0 },
    };

    for (const auto& c : cases)
    {
        editor->outputSendChannel.store (c.channelSetting);
        editor->lastReceivedNrpn.channel.store (c.lastReceivedChannel);
        clearRecords();

        control (c.id).setRawValueAndNotify (c.raw);

        // No message loop runs between the edit and this check, so the send and the report must
        // both be made before setRawValueAndNotify returns.
        EXPECT_EQ (wireText (host.take()), c.wire) << c.id << " " << c.raw;
        EXPECT_EQ (reports, (std::vector<HostReport> { { c.id, c.reported } })) << c.id;
        EXPECT_TRUE (editor->programEdited) << c.id;
    }

    // A knob turned by the user takes the same road.
    editor->outputSendChannel.store (0);
    editor->lastReceivedNrpn.channel.store (1);
    clearRecords();
    auto& cutoff = control ("filter1.keytrack");
    const auto before = cutoff.getRawValue();
    // Goes in through the slider side instead of the raw value. The expected NRPN value is read
    // back from the control, because this test does not fix how 75.0 maps to raw; the ASSERT_NE
    // below makes sure that the knob really moved.
    cutoff.applySliderValue (75.0, true);
    ASSERT_NE (cutoff.getRawValue(), before);
    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ({ "2306=" + juce::String (cutoff.getRawValue()) }));
    EXPECT_EQ (reports, (std::vector<HostReport> { { "filter1.keytrack", cutoff.getRawValue() } }));
}

// Uses a new value at each stage, 100 to 103, so the number on the envelope panel tells which edit
// last reached it.
TEST_F (ControlWiring, EditRefreshesDetailsAndDisplaysInOrder)
{
    // The PERFORMANCE page's rows follow as well (the page's own tests show them).

    clearRecords();
    control ("env1.attacktime").setRawValueAndNotify (100);
    EXPECT_EQ (detailsShown(), detailsOf ("env1.attacktime"));
    EXPECT_EQ (shownEnvelopeTime(), 100.0);
    // An edit also selects its parameter, which the copy and paste commands then act on.
    EXPECT_EQ (editor->selectedParameterId, "env1.attacktime");
    EXPECT_EQ (editor->parameterChangeSource, changeSourceEditor);

    // The morph knob and macros name themselves as the source; the envelope panel's own
    // writes do not rebuild the envelope models under it.
    clearRecords();
    // The flags are read while the edit is being handled, so they are raised before the call and
    // lowered again afterwards; one left raised would mislabel the source of later edits.
    editor->morphInProgress = true;
    control ("env1.attacktime").setRawValueAndNotify (101);
    EXPECT_EQ (detailsShown(), detailsOf ("env1.attacktime"));
    EXPECT_EQ (shownEnvelopeTime(), 101.0);
    EXPECT_EQ (editor->parameterChangeSource, changeSourceMorph);
    editor->morphInProgress = false;

    clearRecords();
    editor->macroInProgress = true;
    // This flag holds back the envelope panel alone. The details still move on to 102, while the
    // panel keeps the 101 of the previous stage.
    editor->envelopePanelEditInProgress = true;
    control ("env1.attacktime").setRawValueAndNotify (102);
    EXPECT_EQ (detailsShown(), detailsOf ("env1.attacktime"));
    EXPECT_EQ (shownEnvelopeTime(), 101.0) << "the panel that wrote the value is not reloaded under it";
    EXPECT_EQ (editor->parameterChangeSource, changeSourceMacro);
    editor->macroInProgress = false;
    editor->envelopePanelEditInProgress = false;

    // Any edit brings the OSC 2 TO OSC 1 FM panel in line with its controls.
    control ("osc2toosc1.pwm").setRawValueSilently (4095);
    // The pulse width amount was written silently, so this unrelated edit is what brings it into
    // the panel. Raw 4095, the top of the range, reads as "100".
    control ("env1.attacktime").setRawValueAndNotify (103);
    EXPECT_EQ (editor->osc2ToOsc1FmPanel.amountGroups[2].valueBox.getText(), "100");
}

TEST_F (ControlWiring, SendImmediatelyOffHoldsEditsUntilSend)
{
    clearStartupLog (*editor);
    clearRecords();
    // Sent with notification because the switch's handler writes the log line and changes the
    // tooltips checked below.
    editor->sendImmediately.setToggleState (false, juce::sendNotification);

    EXPECT_EQ (log(), "Send slider changes immediately disabled.\n");
    for (const auto& c : editor->parameterControls)
        ASSERT_EQ (c->sendButton.getTooltip(), "Send this parameter's current value to the A6.");
    EXPECT_EQ (control ("osc1.cents").sendButton.getButtonText(), "SEND");

    // The edit is kept, reported and shown, but not sent.
    clearRecords();
    // The planted 700 belongs to another parameter than the one edited next, so seeing it on the
    // panel proves that displays are refreshed even while sending is off.
    holdEnvelopeTime (700);
    control ("osc1.cents").setRawValueAndNotify (3000);
    EXPECT_TRUE (editor->programEdited);
    EXPECT_EQ (reports, (std::vector<HostReport> { { "osc1.cents", 3000 } }));
    EXPECT_EQ (shownEnvelopeTime(), 700.0);
    // osc1.cents is a tuning parameter whose edits can be followed by a delayed second send, so an
    // empty recorder right after the edit would not be proof enough.
    pumpFor (300);
    EXPECT_EQ (host.size(), 0u);

    // SEND sends the value once: no edited mark, no host report, no second tuning send.
    clearRecords();
    holdEnvelopeTime (710);
    // triggerClick only posts the click, so nothing happens until the loop is pumped. One NRPN is
    // four messages, hence the wait for 4; the extra 400 ms afterwards would let an unwanted
    // repeat show up.
    control ("osc1.cents").sendButton.triggerClick();
    ASSERT_TRUE (pumpUntil ([this] { return host.size() >= 4; }, 2000));
    pumpFor (400);
    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ({ "1921=3000" }));
    EXPECT_FALSE (editor->programEdited);
    EXPECT_TRUE (reports.empty());
    EXPECT_EQ (shownEnvelopeTime(), 710.0);

    // Switched on again, edits go out at once.
    clearRecords();
    editor->sendImmediately.setToggleState (true, juce::sendNotification);
    EXPECT_EQ (log(), "Send slider changes immediately enabled.\n");
    EXPECT_EQ (control ("osc1.cents").sendButton.getTooltip(), "Re-send this parameter's current value to the A6.");
    control ("env3.sustainlevel").setRawValueAndNotify (1234);
    EXPECT_EQ (nrpnsIn (host.take()).size(), 1);
}

TEST_F (ControlWiring, UnwiredRowsSendNothing)
{
    clearStartupLog (*editor);
    clearRecords();

    auto& time = control ("performance.portamento.time");
    // Kept for the check at the end that the edit to the other unwired row has not spilled over
    // into this one.
    const auto offsetBefore = control ("performance.portamento.offset").getRawValue();
    // The edit logs the first line and the SEND click below logs the second; neither produces
    // MIDI.
    time.setRawValueAndNotify (100);
    time.sendButton.triggerClick();
    pumpFor (100);

    EXPECT_EQ (host.size(), 0u);
    EXPECT_EQ (log(), "Time is present for layout testing but is not wired to an A6 NRPN yet.\n"
                      "Time is present for layout testing but is not wired to an A6 NRPN yet.\n");

    // Both unwired rows have NRPN -1; that is not an NRPN they share.
    EXPECT_EQ (control ("performance.portamento.offset").getRawValue(), offsetBefore);
}

TEST_F (ControlWiring, EditsAreMirroredIntoControlsSharingTheNrpn)
{
    // A copy of the table row, so changing its id and range leaves the table alone. It keeps the
    // NRPN 1920, which is what ties the two controls together.
    auto info = parameterRow ("osc1.semitone");
    info.id = "test.semitone.mirror";
    // Narrower than the original's range, so that 3500 fits the edited control but not its mirror.
    info.rawMax = 3000;

    int mirrorCallbacks = 0;
    auto mirror = std::make_unique<ParameterControl> (info, 50.0);
    mirror->onValueChanged = [&mirrorCallbacks] (const A6ParameterInfo&, int) { ++mirrorCallbacks; };
    mirror->onShowDetails = [&mirrorCallbacks] (const A6ParameterInfo&, int) { ++mirrorCallbacks; };
    // Kept because ownership moves into the editor on the next line. The pointer stays good until
    // the controls are rebuilt, as growing the vector moves the owners and not the controls.
    auto* mirrorControl = mirror.get();
    editor->parameterControls.push_back (std::move (mirror));

    clearRecords();
    // The edited control sends 3500 unchanged, while the mirror stores 3000. A mirror that
    // notified would send a second time, with its own clamped value.
    control ("osc1.semitone").setRawValueAndNotify (3500);

    EXPECT_EQ (mirrorControl->getRawValue(), 3000) << "clamped into its own range";
    EXPECT_EQ (mirrorControl->valueBox.getText(), mirrorControl->valueTextForRaw (3000));
    EXPECT_EQ (mirrorCallbacks, 0) << "a mirrored value is written silently";
    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ({ "1920=3500" })) << "sent once, by the edited control";
    EXPECT_EQ (reports.size(), 1u);

    // Host automation mirrors as well.
    editor->applyParameterValueAndSend ("osc1.semitone", 100);
    // 100 lies inside the mirror's range, so here it arrives without clamping.
    EXPECT_EQ (mirrorControl->getRawValue(), 100);
}

TEST_F (ControlWiring, NothingIsReportedBackWhileTheHostsOwnChangeIsApplied)
{
    clearRecords();
    // The guard breaks the loop between host and editor: without it a change made by the host
    // would be reported back to it as a new edit. It blocks the report only, so the A6 still gets
    // the value.
    editor->applyingHostParameterChange = true;
    control ("osc2.fine").setRawValueAndNotify (2500);
    editor->applyingHostParameterChange = false;

    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ({ "2050=2500" }));
    EXPECT_TRUE (reports.empty());

    // The standalone program has no host to tell and still sends to its output.
    MainComponent standalone { true, {}, false, {} };
    // Both callbacks are empty in this editor, so the edit must complete without a host to report
    // to.
    standalone.findParameterControl ("osc2.fine")->setRawValueAndNotify (2501);
    EXPECT_TRUE (standalone.programEdited);
}

// Has its own locals because it enters through OrvaneScaledHost. They are declared in the same
// order as in the fixture, so the recorders outlive the editor that writes to them.
TEST (ControlWiringHost, HostAutomationOfAPlainParameterSetsTheControlAndSendsOnce)
{
    TemporaryAppData appData;
    MidiRecorder midi;
    std::vector<HostReport> reports;
    OrvaneScaledHost scaledHost { true, midi.callback(), false,
                                  [&reports] (const juce::String& id, int value) { reports.push_back ({ id, value }); } };
    auto& editor = scaledHost.getMainComponent();

    // Automation goes out whatever "Send immediately" says.
    editor.sendImmediately.setToggleState (false, juce::dontSendNotification);
    // A silent probe: the envelope panel can show 720 at the end only if automation refreshed the
    // envelope models.
    editor.findParameterControl ("env1.attacktime")->setRawValueSilently (720);
    // Ties the first macro slider to the parameter about to be automated, so that the slider has
    // to follow it.
    editor.macroTargets[0] = "osc1.semitone";

    scaledHost.handleHostParameterChange ("osc1.semitone", 3000);

    EXPECT_EQ (editor.findParameterControl ("osc1.semitone")->getRawValue(), 3000);
    EXPECT_TRUE (editor.programEdited);
    // The guard has to be lowered again when the call returns, otherwise later edits by the user
    // would never be reported.
    EXPECT_FALSE (editor.applyingHostParameterChange);
    // The tools follow the value; the selection stays where the user left it.
    EXPECT_EQ (editor.macroSliders[0].getValue(), 73.0) << "3000 of 0..4095";
    EXPECT_NE (editor.selectedParameterId, "osc1.semitone");
    EXPECT_EQ (editor.envelopePanel.rows[1].timeKnob.getValue(), 720.0);

    // Leaves time for a delayed repeat, as tuning edits made on the surface get, so that a single
    // NRPN on the wire really means one send.
    pumpFor (400);
    EXPECT_EQ (wireText (midi.take()), "B0 63 0F | B0 62 00 | B0 06 17 | B0 26 38") << "once: automation is not repeated";
    EXPECT_TRUE (reports.empty()) << "never reported back to the host";

    // Out-of-range values are clamped; unknown ids change and send nothing.
    scaledHost.handleHostParameterChange ("performance.tempo", 9999);
    // The clamped 4095 is both stored and sent. Its NRPN is 5 * 128 = 640.
    EXPECT_EQ (editor.findParameterControl ("performance.tempo")->getRawValue(), 4095);
    EXPECT_EQ (nrpnsIn (midi.take()), juce::StringArray ({ "640=4095" }));

    scaledHost.handleHostParameterChange ("no.such.parameter", 5);
    EXPECT_EQ (midi.size(), 0u);
    EXPECT_TRUE (reports.empty());
}

// An edit to osc1.cents goes out at once and a second time after a delay, provided the control
// still holds the value that was sent.
TEST_F (ControlWiring, TuningIsSentAgainOnlyWhileTheControlHoldsTheValue)
{
    clearRecords();
    control ("osc1.cents").setRawValueAndNotify (2000);
    // By the time the repeat is due the control holds 2100 and not 2000, so the repeat is dropped;
    // repeating 2000 would overwrite the newer value on the A6.
    control ("osc1.cents").setRawValueSilently (2100); // e.g. the A6 answered with another value
    pumpFor (450);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "1921=2000");

    control ("osc1.cents").setRawValueAndNotify (2200);
    // Two sends of four messages make 8. The further 300 ms show that no third send follows.
    ASSERT_TRUE (pumpUntil ([this] { return host.size() >= 8; }, 2000));
    pumpFor (300);
    EXPECT_EQ (nrpnsIn (host.take()).joinIntoString (" "), "1921=2200 1921=2200");
}

TEST_F (ControlWiring, ModButtonsOpenTheirRouteInTheModsOverlay)
{
    pumpFor (20); // the page refreshes that construction leaves for the message loop
    clearRecords();
    // Both clicks are queued and handled in order, so the overlay ends on the route of the second
    // button.
    control ("postfilter.subosc1").modButton.triggerClick();
    control ("prefilter.osc1").modButton.triggerClick();
    pumpFor (50);
    EXPECT_EQ (editor->modOverlay.currentDestination(), "OSC 1 LEVEL MOD");
    EXPECT_EQ (editor->modOverlay.currentSection(), 2);
    // Called directly, since no click is needed to show that a parameter without a route leaves
    // the open one in place.
    editor->onControlModButton (parameterRow ("osc1.semitone"));
    EXPECT_EQ (editor->modOverlay.currentDestination(), "OSC 1 LEVEL MOD") << "a parameter without a route opens nothing";

    // The first button opened its route as well: opening it again there closes the overlay.
    control ("postfilter.subosc1").modButton.triggerClick();
    pumpFor (20);
    EXPECT_EQ (editor->modOverlay.currentDestination(), "FILTER 1 LOW PASS MOD");
    EXPECT_EQ (editor->modOverlay.currentSection(), 4);
    // Clicking the button of the route that is already showing closes the overlay, whereas the
    // click before it switched from another route.
    control ("postfilter.subosc1").modButton.triggerClick();
    pumpFor (20);
    EXPECT_FALSE (editor->modOverlay.isVisible());
}

TEST_F (ControlWiring, ClearKnobsIsEnabledExactlyWhileAKnobHasACustomRange)
{
    auto& keytrack = control ("filter1.keytrack");
    // The returned text is the reason for a refusal, so an empty one means that the range was
    // accepted. The button then follows without an explicit refresh.
    ASSERT_TRUE (keytrack.applyCustomRange (10.0, 90.0, 0).isEmpty());
    EXPECT_TRUE (editor->clearKnobsButton.isEnabled());
    keytrack.clearCustomRange();
    EXPECT_FALSE (editor->clearKnobsButton.isEnabled());

    // Both limits are left unset here and only the response curve differs.
    ASSERT_TRUE (keytrack.applyCustomRange ({}, {}, 2).isEmpty()) << "a curve alone counts";
    EXPECT_TRUE (editor->clearKnobsButton.isEnabled());
    keytrack.clearCustomRange();
    EXPECT_FALSE (editor->clearKnobsButton.isEnabled());

    // Range sliders elsewhere on the surface count; the MORPH knob does not.
    A6CustomRangeSlider macro;
    macro.setRange (0.0, 100.0, 1.0);
    macro.setRangeTitle ("MACRO 1");
    editor->morphKnob.setRange (0.0, 100.0, 1.0);
    editor->morphKnob.setRangeTitle ("MORPH");
    editor->pageAreaComponent.addAndMakeVisible (macro);
    editor->pageAreaComponent.addAndMakeVisible (editor->morphKnob);
    // Has to come after both sliders were put on the page. From then on the macro's own range
    // changes update the button without further calls.
    editor->installCustomRangeChangeHandlers();

    ASSERT_TRUE (editor->morphKnob.validateCustomRange (20.0, 80.0, A6KnobResponseCurve::linear).isEmpty());
    // Asks for a recount explicitly, so the button stays disabled because MORPH is left out of the
    // count and not because nobody looked.
    editor->refreshClearCustomRangesButton();
    EXPECT_FALSE (editor->clearKnobsButton.isEnabled());

    ASSERT_TRUE (macro.validateCustomRange (20.0, 80.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_TRUE (editor->clearKnobsButton.isEnabled());
    macro.clearCustomRange();
    EXPECT_FALSE (editor->clearKnobsButton.isEnabled());

    // The macro lives in this test's scope while the page belongs to the fixture's editor and
    // outlives it, so the page must let go of it first.
    editor->pageAreaComponent.removeChildComponent (&macro);
}

//==============================================================================================
TEST_F (ControlWiring, CopyAndPasteBetweenCompatibleParameters)
{
    clearStartupLog (*editor);
    // Written silently, so the copy has to read the live control; no edit has passed through the
    // editor.
    control ("filter1.keytrack").setRawValueSilently (1234);

    clearRecords();
    // The selected id is the whole input of both commands: it names the source when copying and
    // the target when pasting.
    editor->selectedParameterId = "filter1.keytrack";
    editor->copyParameterValue();
    EXPECT_EQ (log(), "Copied Key Track value 1234.\n");

    clearRecords();
    holdEnvelopeTime (730);
    editor->selectedParameterId = "filter2.keytrack";
    editor->pasteParameterValue();
    EXPECT_EQ (control ("filter2.keytrack").getRawValue(), 1234);
    EXPECT_TRUE (editor->programEdited);
    EXPECT_EQ (log(), "Pasted Key Track value 1234 to Key Track.\n");
    // 2434 is 19 * 128 + 2, the target's own number and not the 2306 of the source.
    EXPECT_EQ (nrpnsIn (host.take()), juce::StringArray ({ "2434=1234" }));
    EXPECT_TRUE (reports.empty()) << "a paste is not reported to the host";
    // Every display is refreshed, and the details show the pasted value again.
    EXPECT_EQ (detailsShown(), detailsOf ("filter2.keytrack"));
    EXPECT_EQ (shownEnvelopeTime(), 730.0);
    EXPECT_EQ (editor->selectedParameterId, "filter2.keytrack");

    // With "Send immediately" off the paste waits like an edit.
    editor->sendImmediately.setToggleState (false, juce::dontSendNotification);
    // Put back to 0 first; otherwise the control would already hold 1234 and a paste that did
    // nothing would pass.
    control ("filter2.keytrack").setRawValueSilently (0);
    clearRecords();
    editor->pasteParameterValue();
    EXPECT_EQ (control ("filter2.keytrack").getRawValue(), 1234);
    EXPECT_EQ (host.size(), 0u);
    editor->sendImmediately.setToggleState (true, juce::dontSendNotification);

    // Incompatible targets are refused and keep their value.
    clearRecords();
    // The two rows share the label "Frequency" but are still refused, so a matching name does not
    // make parameters compatible.
    editor->selectedParameterId = "filter1.frequency";
    editor->copyParameterValue();
    editor->selectedParameterId = "filter2.frequency";
    const auto before = control ("filter2.frequency").getRawValue();
    // Clears the log alone, to drop the line written by the copy; the edited mark was already
    // lowered before it.
    editor->statusLog.clear();
    editor->pasteParameterValue();
    EXPECT_EQ (control ("filter2.frequency").getRawValue(), before);
    EXPECT_EQ (log(), "Paste parameter value blocked. Copied Frequency is not compatible with Frequency.\n");
    EXPECT_EQ (host.size(), 0u);
    EXPECT_FALSE (editor->programEdited);

    // Saw and Sync do not accept each other's values, while the same copied 2 is taken by the
    // other saw. A refused paste therefore leaves the clipboard usable.
    editor->selectedParameterId = "osc1.saw";
    control ("osc1.saw").setRawValueSilently (2);
    editor->copyParameterValue();
    editor->selectedParameterId = "osc2.sync";
    editor->statusLog.clear();
    editor->pasteParameterValue();
    EXPECT_EQ (log(), "Paste parameter value blocked. Copied Saw is not compatible with Sync.\n");
    editor->selectedParameterId = "osc2.saw";
    editor->pasteParameterValue();
    EXPECT_EQ (control ("osc2.saw").getRawValue(), 2);

    // Nothing selected: nothing copied or pasted.
    editor->selectedParameterId = {};
    editor->statusLog.clear();
    editor->copyParameterValue();
    editor->pasteParameterValue();
    EXPECT_EQ (log(), "Copy parameter value is unavailable. Select a copyable parameter first.\n"
                      "Paste parameter value is unavailable. Select a compatible target parameter first.\n");
    // A copy with nothing selected must not empty the clipboard, so the earlier saw value is still
    // there.
    EXPECT_EQ (editor->copiedParameterValue.id, "osc1.saw");

    // The clipboard holds copies, so it survives a rebuild of the controls.
    editor->createParameterControls();
    editor->selectedParameterId = "osc2.saw";
    editor->pasteParameterValue();
    EXPECT_EQ (control ("osc2.saw").getRawValue(), 2);
}

TEST_F (ControlWiring, ValueTextsConsultTheLiveControl)
{
    const auto& tempo = parameterRow ("performance.tempo");
    EXPECT_EQ (editor->parameterValueText (tempo, 2000), control ("performance.tempo").valueTextForRaw (2000).toUpperCase());
    EXPECT_EQ (editor->parameterValueText (parameterRow ("osc1.saw"), 1), "POS");

    // With the controls gone the text must come from the table row alone, as raw 2 giving "NEG"
    // and the centre value 2048 giving "0" show.
    editor->deleteParameterControls();
    EXPECT_EQ (editor->parameterValueText (parameterRow ("osc1.saw"), 2), "NEG");
    EXPECT_EQ (editor->parameterValueText (parameterRow ("osc1.semitone"), 2048), "0");
}

//==============================================================================================
TEST_F (ControlWiring, TransferSendsEveryWiredControl)
{
    clearStartupLog (*editor);
    // Silent values send nothing by themselves, so whatever is on the wire later comes from the
    // transfer.
    control ("osc1.semitone").setRawValueSilently (3000);
    control ("postfilter.noiseext").setRawValueSilently (2048);
    clearRecords();

    EXPECT_TRUE (editor->transferEditorValuesToA6());

    // Built by walking the controls in their stored order, so the comparison fixes the order of
    // sending as well as the values. Unwired rows, with a negative NRPN, add nothing.
    juce::StringArray expected;
    for (const auto& c : editor->parameterControls)
    {
        const auto& info = c->getInfo();
        // This one control is spread over three NRPNs. At raw 2048 the third is set to 1 and the
        // other two to 0.
        if (juce::String (info.id) == "postfilter.noiseext")
            expected.addArray ({ "2610=0", "2611=0", "2612=1" });
        else if (info.nrpn >= 0)
            expected.add (juce::String (info.nrpn) + "=" + juce::String (c->getRawValue()));
    }

    const auto sent = host.take();
    // Of 233 controls 2 are unwired, leaving 231. 230 of them send one NRPN and one sends three,
    // so 920 + 12 = 932 messages. The log counts the 231 controls, not the 233 NRPNs.
    EXPECT_EQ (sent.size(), 230u * 4u + 3u * 4u);
    EXPECT_EQ (nrpnsIn (sent), expected);
    EXPECT_TRUE (expected.contains ("1920=3000"));
    EXPECT_EQ (log(), "Transferred current MIDI editor values to A6: 231 parameters.\n");
    EXPECT_FALSE (editor->programEdited);

    // No output: refused, nothing sent, no success reported.
    MainComponent standalone { true, {}, false, {} };
    clearStartupLog (standalone);
    EXPECT_FALSE (standalone.transferEditorValuesToA6());
    EXPECT_EQ (standalone.statusLog.getText(),
               "No MIDI output is open. Open the A6 MIDI output before transferring current MIDI values.\n");
    // Still 0 because the transfer is refused before any value is noted as sent.
    EXPECT_EQ (standalone.lastSentNrpn.load(), 0);
}

TEST_F (ControlWiring, TransferredValuesReachTheSimulatedA6)
{
    // The backend and the simulated A6 are declared before the editor, so they are still there
    // when the editor and its open output are destroyed.
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-1" } }));
    backend.setInputs (midiDevices ({ { "A6 In", "in-1" } }));
    SimulatedA6 a6 { backend.senderFrom ("in-1") };
    backend.connect (&a6, "out-1");

    MainComponent standalone { true, {}, false, {} };
    standalone.refreshMidiDevices();
    // Combo box ids start at 1, as 0 stands for no selection, so this picks the first output. The
    // list has to be filled by refreshMidiDevices before that.
    standalone.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (standalone.openA6MidiOutput());

    standalone.findParameterControl ("env2.attacktime")->setRawValueSilently (3210);
    standalone.findParameterControl ("lfo3.rate")->setRawValueSilently (77);
    // A transfer returns with its messages still queued. At 932 messages of three bytes, 2796
    // bytes take about 0.9 s on a 31,250 baud MIDI cable, well within the ten seconds allowed
    // below.
    ASSERT_TRUE (standalone.transferEditorValuesToA6());

    // Every value at once is far more than the cable carries: it leaves at the cable's pace.
    ASSERT_TRUE (pumpUntil ([&] { return standalone.hardwareMidiOutput.isEmpty(); }, 10000));

    // Read only after the queue has run empty; earlier the A6 would hold just part of the values.
    const auto values = a6.nrpnValues();
    for (const auto& c : standalone.parameterControls)
    {
        // postfilter.noiseext is left out because its raw value never travels as a single NRPN, so
        // there is no one number to compare it with.
        if (c->getInfo().nrpn >= 0 && juce::String (c->getInfo().id) != "postfilter.noiseext")
        {
            EXPECT_EQ (values.at (c->getInfo().nrpn), c->getRawValue()) << c->getInfo().id;
        }
    }

    // Names the NRPN of env2.attacktime as a literal, so a wrong number in the table, which the
    // loop above would follow on both sides, is still noticed.
    EXPECT_EQ (values.at (2817), 3210);
}
