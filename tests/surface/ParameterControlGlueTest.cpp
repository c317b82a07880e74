// The parameter controls where they meet the rest of the editor: the "parameters" array of the
// documents, values that arrive from the A6 through the MIDI input, and the diagnostic nudge
// on the arrow keys.
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "support/EditorPorts.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/TestEnvironment.h"

#include <algorithm>

using namespace orvane::test;

namespace
{
// Each test gets one editor with both ways out to the host tapped: MIDI goes to host, parameter
// reports go to reports as "id=value". A test usually sets values silently, calls clearRecords,
// acts, and then checks what was recorded.
class ControlGlue : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    MidiRecorder host;
    juce::StringArray reports;
    // Declared last on purpose: members are built in order and destroyed in reverse, so reports
    // and host exist before the editor can call into them and are still there while it is torn
    // down.
    std::unique_ptr<MainComponent> editor = std::make_unique<MainComponent> (
        true, host.callback(), false, [this] (const juce::String& id, int value) { reports.add (id + "=" + juce::String (value)); });

    // An unknown id is recorded as a failure, and the first control stands in for the missing one.
    // A function that returns a reference cannot use ASSERT, and without the fallback the next
    // call would go through a null pointer.
    ParameterControl& control (const char* id)
    {
        auto* c = editor->findParameterControl (id);
        EXPECT_NE (c, nullptr) << id;
        return c != nullptr ? *c : *editor->parameterControls.front();
    }

    // Sets the zero point for the checks that follow, so it belongs after the silent setup and
    // directly before the action under test.
    void clearRecords()
    {
        host.take();
        reports.clear();
        editor->programEdited = false;

        // A macro on VOICE MIX PAN, knocked off the pan's place: only a refresh of every display
        // puts it back.
        editor->macroTargets[7] = "__interface:3073";
        // The value 7.0 is the marker that refreshesOfAllDisplays looks for. It is set without a
        // notification so that moving the knob out of place does not itself count as a macro move.
        editor->macroSliders[7].setValue (7.0, juce::dontSendNotification);
    }

    /** Refreshing every parameter display is the one road here that brings the macro knobs
        in line with all values at once: 1 when the macro was put back, else 0. */
    long refreshesOfAllDisplays() const
    {
        // This is a flag, not a count: two refreshes since the last clearRecords also give 1.
        return editor->macroSliders[7].getValue() != 7.0 ? 1 : 0;
    }
};
} // namespace

//==============================================================================================
TEST_F (ControlGlue, ParametersArrayHoldsEveryControlInTableOrder)
{
    control ("performance.tempo").setRawValueSilently (1234);
    control ("osc1.semitone").setRawValueSilently (3000);
    control ("env3.keybase").setRawValueSilently (60);

    const auto parameters = editor->buildParametersArray();
    // Asserted rather than expected, because the checks below index into the array.
    ASSERT_NE (parameters.getArray(), nullptr);
    ASSERT_EQ (parameters.size(), 233);

    // Comparing the written text fixes more than the values: the order of the keys id, rawValue,
    // page and section and the spacing of the writer are part of the expectation.
    EXPECT_EQ (libraryDocumentText (parameters[0]),
               R"({"id": "performance.tempo", "rawValue": 1234, "page": "PERFORMANCE", "section": "CLOCK"})");
    EXPECT_EQ (libraryDocumentText (parameters[18]),
               R"({"id": "osc1.semitone", "rawValue": 3000, "page": "OSC 1", "section": "OSC 1 TUNING"})");
    EXPECT_EQ (libraryDocumentText (parameters[229]),
               R"({"id": "env3.keybase", "rawValue": 60, "page": "ENVELOPES", "section": "Envelope Bridge"})");

    // Array position and control position must agree for the whole table, not just for the three
    // samples above.
    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& c = *editor->parameterControls[static_cast<size_t> (i)];
        EXPECT_EQ (parameters[i]["id"].toString(), juce::String (c.getInfo().id)) << i;
        EXPECT_EQ (static_cast<int> (parameters[i]["rawValue"]), c.getRawValue()) << i;
    }
}

TEST_F (ControlGlue, ParametersRoundTripThroughTheDocumentTextSilently)
{
    control ("osc1.semitone").setRawValueSilently (3000);
    control ("osc1.saw").setRawValueSilently (2);
    control ("filter2.keytrack").setRawValueSilently (77);
    control ("postfilter.noiseext").setRawValueSilently (4095);

    const auto text = libraryDocumentText (editor->buildParametersArray());
    // The raw values are kept apart from the text, so the comparison after reading back does not
    // depend on the writer being right.
    std::vector<int> saved;
    for (const auto& c : editor->parameterControls)
        saved.push_back (c->getRawValue());

    // Move every control elsewhere, then read the document back.
    for (const auto& c : editor->parameterControls)
        c->setRawValueSilently (c->getRawValue() == c->getInfo().rawMin ? c->getInfo().rawMax : c->getInfo().rawMin);

    // The silent moves above are finished here, so whatever is recorded from now on comes from
    // applyDocumentParameters.
    clearRecords();
    // The return value is the number of entries that were applied, here one for each control.
    EXPECT_EQ (editor->applyDocumentParameters (parseLibraryDocument (text)), 233);

    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ (editor->parameterControls[i]->getRawValue(), saved[i]) << editor->parameterControls[i]->getInfo().id;

    // Nothing goes to the A6 or the host, the Program is not edited, the displays follow once.
    pumpFor (300);
    // These are checked after the message loop has run for 300 ms, so a message or report that was
    // only queued, or sent from a timer, would have shown up by now.
    EXPECT_EQ (host.size(), 0u);
    EXPECT_TRUE (reports.isEmpty());
    EXPECT_FALSE (editor->programEdited);
    EXPECT_EQ (refreshesOfAllDisplays(), 1);
    EXPECT_EQ (libraryDocumentText (editor->buildParametersArray()), text);
}

TEST_F (ControlGlue, DocumentParameterEntriesAreCheckedOneByOne)
{
    // For a row with counted false, id names the control that must be left alone rather than the
    // one the entry addresses.
    struct Case
    {
        const char* name;
        const char* entry;
        const char* id;
        int expected;
        bool counted;
    };

    // The large numbers test that the clamp comes before the narrowing to int. 4294967297 is 2 to
    // the power of 32 plus 1; cut to 32 bits first it would arrive as 1, but the expected result
    // is 4095. Entries that are wrong in shape or id are skipped without touching a control.
    const Case cases[] {
        { "plain", R"({"id": "osc1.semitone", "rawValue": 1000})", "osc1.semitone", 1000, true },
        { "missing rawValue reads as 0", R"({"id": "osc1.semitone"})", "osc1.semitone", 0, true },
        { "above the raw range", R"({"id": "osc1.semitone", "rawValue": 99999})", "osc1.semitone", 4095, true },
        { "below the raw range", R"({"id": "env3.keybase", "rawValue": -5})", "env3.keybase", 0, true },
        { "far beyond any int", R"({"id": "osc1.semitone", "rawValue": 1e30})", "osc1.semitone", 4095, true },
        { "far below any int", R"({"id": "osc1.semitone", "rawValue": -9223372036854775807})", "osc1.semitone", 0, true },
        { "beyond int, within 64 bits", R"({"id": "osc1.semitone", "rawValue": 4294967297})", "osc1.semitone", 4095, true },
        { "digits as text", R"({"id": "osc1.semitone", "rawValue": "1024"})", "osc1.semitone", 1024, true },
        { "decimal cut towards zero", R"({"id": "osc1.semitone", "rawValue": 12.9})", "osc1.semitone", 12, true },
        { "unknown id", R"({"id": "osc9.semitone", "rawValue": 5})", "osc1.semitone", 777, false },
        { "id in capitals", R"({"id": "OSC1.SEMITONE", "rawValue": 5})", "osc1.semitone", 777, false },
        { "no id", R"({"rawValue": 5})", "osc1.semitone", 777, false },
        { "not an object", R"(["osc1.semitone", 5])", "osc1.semitone", 777, false },
        { "a number", "5", "osc1.semitone", 777, false },
    };

    for (const auto& c : cases)
    {
        // On osc1.semitone 777 is a legal value that no applied row expects, so finding it
        // afterwards means that the entry was skipped.
        control (c.id).setRawValueSilently (777);
        clearRecords();

        const auto parameters = parseLibraryDocument (juce::String ("[") + c.entry + "]");
        ASSERT_TRUE (parameters.isArray()) << c.name;
        EXPECT_EQ (editor->applyDocumentParameters (parameters), c.counted ? 1 : 0) << c.name;
        EXPECT_EQ (control (c.id).getRawValue(), c.expected) << c.name;
        EXPECT_EQ (refreshesOfAllDisplays(), c.counted ? 1 : 0) << c.name;
    }

    // Values that are no array, and an empty one, apply nothing and refresh nothing.
    clearRecords();
    // The second value is a string that merely looks like an array. It must not be parsed, since
    // only a real array counts.
    for (const auto& value : { juce::var(), juce::var ("[]"), parseLibraryDocument ("{}"), parseLibraryDocument ("[]") })
        EXPECT_EQ (editor->applyDocumentParameters (value), 0);
    EXPECT_EQ (refreshesOfAllDisplays(), 0);
    EXPECT_EQ (host.size(), 0u);
}

//==============================================================================================
// A value from the A6 through the real MIDI input lands on its control on the next timer tick
// and nothing goes back, "Send immediately" on or not.
TEST (ControlGlueIncoming, AnNrpnFromTheA6LandsOnTheControlAndIsNotSentBack)
{
    // App data and backend are declared ahead of the editor and therefore outlive it, including
    // the closing of its ports.
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

    MainComponent editor { true, {}, false, {} };
    ASSERT_TRUE (openFirstA6Ports (editor));
    // This is the condition that gives the test its meaning: with the toggle on, an edit would be
    // sent at once, so an empty output at the end shows that received values are not treated as
    // edits.
    ASSERT_TRUE (editor.sendImmediately.getToggleState());
    editor.diagnosticMode = true;
    // Drops whatever opening the ports has sent, so that the last check sees only what the
    // received values caused.
    backend.clearSent();

    // One NRPN value travels as several controller messages that make sense only in order. Waiting
    // for the delivery means the whole group has gone through before the caller starts to poll.
    const auto deliver = [&backend] (int number, int value)
    {
        for (const auto& message : NrpnMessages::makeNrpnMessages (1, number, value))
            backend.deliverFrom ("in-a6", message);
        backend.waitUntilDelivered();
    };

    auto& semitone = *editor.findParameterControl ("osc1.semitone");
    deliver (1920, 3000);
    ASSERT_TRUE (pumpUntil ([&semitone] { return semitone.getRawValue() == 3000; }, 3000));

    EXPECT_EQ (semitone.valueBox.getText(), semitone.valueTextForRaw (3000));
    EXPECT_FALSE (editor.programEdited);
    EXPECT_EQ (editor.selectedParameterId, "osc1.semitone");
    EXPECT_EQ (editor.parameterChangeSource, changeSourceA6Midi);
    // Has to be read soon after the value lands, because the highlight lasts only a few timer
    // ticks.
    EXPECT_EQ (semitone.nameLabel.findColour (juce::Label::textColourId).getARGB(), ParameterControl::activityTextColour);

    // The A6 switches a latched button off by sending its on value again.
    auto& sine = *editor.findParameterControl ("osc1.sine");
    const auto sineNrpn = sine.getInfo().nrpn;
    deliver (sineNrpn, 1);
    // The test waits for the 1 before sending the next one, so that the second 1 meets a control
    // that is already on and switches it off.
    ASSERT_TRUE (pumpUntil ([&sine] { return sine.getRawValue() == 1; }, 3000));
    deliver (sineNrpn, 1);
    ASSERT_TRUE (pumpUntil ([&sine] { return sine.getRawValue() == 0; }, 3000));

    // Out of range: clamped. The highlight fades after its eight ticks.
    deliver (1920, 9000);
    // 9000 still fits the 14 bits of an NRPN value, so it arrives whole and it is the control that
    // cuts it to 4095.
    ASSERT_TRUE (pumpUntil ([&semitone] { return semitone.getRawValue() == 4095; }, 3000));
    EXPECT_TRUE (pumpUntil ([&semitone]
    {
        return semitone.nameLabel.findColour (juce::Label::textColourId).getARGB() == ParameterControl::textColour;
    }, 3000));

    pumpFor (300);
    EXPECT_TRUE (backend.sentOn ("out-a6").empty());
    EXPECT_FALSE (editor.programEdited);
}

TEST_F (ControlGlue, AValueFromTheA6IsReportedToTheHostAndNotSentBack)
{
    clearRecords();
    for (const auto& message : NrpnMessages::makeNrpnMessages (1, 2050, 2500))
        editor->handleHostMidiMessage (message);
    // The message handler only takes the value in; the timer callback applies it. Calling the
    // callback directly saves waiting for a tick.
    editor->timerCallback();

    EXPECT_EQ (control ("osc2.fine").getRawValue(), 2500);
    // Exactly one report is expected, although several MIDI messages made up the value.
    EXPECT_EQ (reports, juce::StringArray ({ "osc2.fine=2500" }));
    pumpFor (200);
    EXPECT_EQ (host.size(), 0u);
    EXPECT_FALSE (editor->programEdited);

    // "Follow incoming" off: the value is dropped.
    editor->followIncomingToggle.setToggleState (false, juce::dontSendNotification);
    for (const auto& message : NrpnMessages::makeNrpnMessages (1, 2050, 100))
        editor->handleHostMidiMessage (message);
    editor->timerCallback();
    // Still the earlier 2500 and not 100, even after the tick that would have applied it.
    EXPECT_EQ (control ("osc2.fine").getRawValue(), 2500);
}

//==============================================================================================
TEST_F (ControlGlue, ArrowKeysNudgeTheLastNrpnInDiagnosticModeOnly)
{
    struct Case
    {
        const char* name;
        bool diagnostic;
        juce::KeyPress key;
        bool used;
        const char* sent;
    };

    using K = juce::KeyPress;
    // Worked through for the first row: 1920 is 15 * 128 + 0, hence 0F 00 as the number. 2025 is
    // 15 * 128 + 105, so one step up is 2026 or 0F 6A, and one step down is 2024 or 0F 68. Any
    // modifier, or diagnostic mode being off, leaves the key unused.
    const Case cases[] {
        { "up, diagnostic", true, K (K::upKey), true, "B0 63 0F | B0 62 00 | B0 06 0F | B0 26 6A" },
        { "down, diagnostic", true, K (K::downKey), true, "B0 63 0F | B0 62 00 | B0 06 0F | B0 26 68" },
        { "up, not diagnostic", false, K (K::upKey), false, "" },
        { "shift up", true, K (K::upKey, juce::ModifierKeys::shiftModifier, 0), false, "" },
        { "ctrl down", true, K (K::downKey, juce::ModifierKeys::ctrlModifier, 0), false, "" },
        { "alt up", true, K (K::upKey, juce::ModifierKeys::altModifier, 0), false, "" },
        { "left", true, K (K::leftKey), false, "" },
    };

    for (const auto& c : cases)
    {
        editor->diagnosticMode = c.diagnostic;
        // The stored NRPN is written anew for each row, so no row depends on what the nudge before
        // it left behind. Channel 1 gives the status byte B0.
        editor->lastReceivedNrpn.number.store (1920);
        editor->lastReceivedNrpn.value.store (2025);
        editor->lastReceivedNrpn.channel.store (1);
        host.take();

        // False tells JUCE that the key was not consumed and may be offered to other components,
        // so an unused key must not return true.
        EXPECT_EQ (editor->keyPressed (c.key), c.used) << c.name;
        EXPECT_EQ (wireText (host.take()), c.sent) << c.name;
    }
}
