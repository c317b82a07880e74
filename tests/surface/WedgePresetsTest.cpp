// Wedge presets on the real editor: the assignment's reader, writer and clearing as tables, the
// selector, and the paced transfer against the simulated A6 on a virtual clock, with its
// overlay, its stops and the echo guard fed through the real MIDI input.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "effects/DigitalEffectNames.h"
#include "effects/DigitalEffectValues.h"
#include "support/ArrivalRecorder.h"
#include "support/MidiStreams.h"
#include "support/SimulatedA6.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"

#include <thread>

using namespace orvane::test;

namespace
{
// Compared as text with what arrivals() prints, so it must stay upper-case hex with one space
// between bytes.
const juce::String configScreen = "F0 00 00 0E 1D 0E 1C 00 00 00 01 F7";

// Splits number and value into 7-bit halves and sends them in the order 99, 98, 6, 38. For NRPN
// 3609 the number halves are 28 and 25, since 28 * 128 + 25 = 3609; a value of 100 gives 0 and
// 100. Both arguments must fit in 14 bits.
std::vector<juce::MidiMessage> nrpnMessages (int nrpn, int value)
{
    return { juce::MidiMessage::controllerEvent (1, 99, nrpn >> 7), juce::MidiMessage::controllerEvent (1, 98, nrpn & 127),
             juce::MidiMessage::controllerEvent (1, 6, value >> 7), juce::MidiMessage::controllerEvent (1, 38, value & 127) };
}

juce::var parse (const juce::String& json)
{
    return juce::JSON::parse (json);
}

// Joins a real editor to a recorder that stamps each outgoing message with virtual time and passes
// it on to the simulated A6. Time moves only when a test advances the scheduler, so the tests can
// demand exact milliseconds.
class WedgePresets : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    SimulatedA6 a6 { nullptr };
    // The clock lambda and the A6 pointer refer to the members above, which therefore have to be
    // declared first. The editor comes last so that it is destroyed first, while the cable and
    // scheduler behind its callbacks still exist.
    ArrivalRecorder cable { [this] { return scheduler.now(); }, &a6 };
    std::unique_ptr<MainComponent> editor;

    void SetUp() override
    {
        editor = std::make_unique<MainComponent> (true, cable.callback(), false, nullptr);
        // Puts the editor's delayed calls on the virtual clock. It has to be in place before a
        // transfer starts, or the steps would not follow scheduler.advance().
        editor->runAfterDelay = scheduler.hook();
        clearStartupLog (*editor);
        editor->setSize (1280, 1024);
        editor->windowSizeLogPending = false;
        editor->selectPage (9);
        pumpFor (50);
        // Opening the page may send and log things of its own. Both records are emptied here so
        // that a test sees only what it causes.
        cable.take();
        takeLog();
    }

    juce::String takeLog()
    {
        // Queued lines must reach the log before it is read, or they would turn up in the next
        // call's text instead.
        editor->flushQueuedDiagnosticLines();
        const auto text = editor->statusLog.getText();
        editor->statusLog.clear();
        // The editor counts the log's length separately from the text, so the two are reset
        // together.
        editor->statusLogLength = 0;
        return text;
    }

    // The index is not checked, so pass only existing slots. A value of -1 means no preset is
    // assigned; 0 is a real preset.
    int& slot (int bank, int program) { return editor->wedgePresetAssignments[static_cast<size_t> (bank)][static_cast<size_t> (program)]; }

    void select (int bank, int program)
    {
        editor->selectedBank = bank;
        editor->setSelectedProgramNumber (program);
    }

    /** Each arrival as "time: NRPN=value" or "time: SysEx bytes". */
    juce::StringArray arrivals()
    {
        // Rebuilds NRPNs by counting controllers: four in a row make one line, stamped with the
        // time of the first. An unfinished group at the end yields no line. Reading takes the
        // arrivals off the cable, so a second call returns only newer ones.
        juce::StringArray lines;
        std::vector<juce::MidiMessage> controllers;
        juce::int64 firstTime = -1;

        for (const auto& arrival : cable.take())
        {
            if (arrival.message.isController())
            {
                if (controllers.empty())
                    firstTime = arrival.time;

                controllers.push_back (arrival.message);

                if (controllers.size() == 4)
                {
                    lines.add (juce::String (firstTime) + ": " + nrpnsIn (controllers).joinIntoString (""));
                    controllers.clear();
                }
            }
            else
            {
                lines.add (juce::String (arrival.time) + ": " + juce::String::toHexString (arrival.message.getRawData(),
                                                                                            arrival.message.getRawDataSize()).toUpperCase());
            }
        }

        return lines;
    }

    /** The expected arrivals of a preset started at time start. */
    static juce::StringArray expectedTransfer (const EffectPreset& preset, juce::int64 start)
    {
        // The algorithm goes out at once, the first three values 80 ms later, then three more
        // every 18 ms, and the CONFIG screen 18 ms after the last group. With 24 values the groups
        // leave at 80, 98 ... 206 ms and the screen at 224 ms; with 16 values the sixth group, a
        // single value, leaves at 170 ms and the screen at 188 ms.
        juce::StringArray lines { juce::String (start) + ": 3603=" + juce::String (algorithmIndexToRaw (preset.algorithm)) };
        auto time = start + 80;

        for (size_t i = 0; i < preset.values.size(); ++i)
        {
            if (i > 0 && i % 3 == 0)
                time += 18;

            lines.add (juce::String (time) + ": " + juce::String (preset.values[i].nrpn) + "=" + juce::String (preset.values[i].value));
        }

        if (! preset.values.empty())
            time += 18;

        lines.add (juce::String (time) + ": " + configScreen);
        return lines;
    }

    SyncProgressOverlay& overlay() { return editor->wedgeTransferOverlay; }

    // Selector ids are the preset number plus one because a ComboBox uses id 0 for no selection.
    // The synchronous notification runs the editor's handler before this returns, so a test can
    // check the result straight away.
    void pick (int preset) { editor->wedgePresetSelector.setSelectedId (preset + 1, juce::sendNotificationSync); }
};
} // namespace

//==============================================================================================
TEST_F (WedgePresets, ReadingAnAssignmentFromASlotObject)
{
    // Valid presets run from 0 to 227. Anything else returns false and leaves -1 in the slot, so a
    // bad entry also removes an older assignment.
    const struct
    {
        const char* what;
        const char* slot;
        int stored;
    } cases[] {
        { "program 0", R"({"wedgePreset": {"schema": "x", "group": "y", "program": 0}})", 0 },
        { "program 227", R"({"wedgePreset": {"program": 227}})", 227 },
        { "program as a numeric string", R"({"wedgePreset": {"program": "12"}})", 12 },
        { "program 228", R"({"wedgePreset": {"program": 228}})", -1 },
        { "program -1", R"({"wedgePreset": {"program": -1}})", -1 },
        { "no program", R"({"wedgePreset": {"name": "Concert Hall"}})", -1 },
        { "not an object", R"({"wedgePreset": 7})", -1 },
        { "no wedgePreset", R"({"name": "x"})", -1 },
    };

    for (const auto& c : cases)
    {
        // Starts from a valid preset that no case expects, so a slot that was cleared can be told
        // from one that was never touched.
        slot (1, 20) = 5;
        // The var owns the parsed object and must outlive the call, which gets only a raw pointer
        // into it.
        const auto object = parse (c.slot);
        EXPECT_EQ (editor->readWedgePresetAssignment (1, 20, object.getDynamicObject()), c.stored >= 0) << c.what;
        EXPECT_EQ (slot (1, 20), c.stored) << c.what;
    }

    slot (1, 20) = 5;
    EXPECT_FALSE (editor->readWedgePresetAssignment (1, 20, nullptr));
    EXPECT_EQ (slot (1, 20), -1) << "no slot object clears too";

    // Out-of-range slots store nothing anywhere.
    const auto object = parse (R"({"wedgePreset": {"program": 9}})");
    // The result says whether the object names a usable preset, not whether it was stored. Both
    // calls return true although bank 5 and program 128 have no slot.
    EXPECT_TRUE (editor->readWedgePresetAssignment (5, 0, object.getDynamicObject()));
    EXPECT_TRUE (editor->readWedgePresetAssignment (0, 128, object.getDynamicObject()));
}

TEST_F (WedgePresets, WritingAnAssignment)
{
    // Preset 0 must be written like any other; only a negative number counts as unassigned.
    slot (0, 3) = 0;
    slot (0, 4) = 107;
    slot (0, 5) = -1;

    // The whole one-line text is compared, which fixes the key order and the schema name as well
    // as the values.
    EXPECT_EQ (juce::JSON::toString (editor->writeWedgePresetAssignment (0, 3), true),
               R"({"schema": "a6.wedge-preset-assignment.v1", "group": "Alesis Wedge", "program": 0, "name": "Concert Hall"})");
    EXPECT_EQ (editor->writeWedgePresetAssignment (0, 4)["name"].toString(), "Goldfoil") << "the list's spelling";
    // An empty slot, a missing bank and a negative program all give a void var rather than an
    // object with blank fields.
    EXPECT_TRUE (editor->writeWedgePresetAssignment (0, 5).isVoid());
    EXPECT_TRUE (editor->writeWedgePresetAssignment (5, 3).isVoid());
    EXPECT_TRUE (editor->writeWedgePresetAssignment (0, -1).isVoid());

    // The plug-in state carries the current slot's assignment with its name.
    select (0, 3);
    const auto state = editor->writePluginSurfaceState();
    EXPECT_EQ (state["wedgePreset"]["name"].toString(), "Concert Hall");
}

TEST_F (WedgePresets, ClearingTheCurrentSlot)
{
    editor->diagnosticMode = true;

    const struct
    {
        const char* what;
        // The program is the sum of both fields, limited to 0..127: 20 + 3 is 23, 0 - 3 becomes 0,
        // and 120 + 9 = 129 becomes 127.
        int tens, units;     // the selection as held
        int program;         // the slot it means
        int before;
        bool logged;
    } cases[] {
        { "a slot with a preset", 20, 3, 23, 42, true },
        { "a slot without one", 20, 3, 23, -1, false },
        { "a selection below 0 means program 0", 0, -3, 0, 9, true },
        { "a selection above 127 means program 127", 120, 9, 127, 9, true },
    };

    for (const auto& c : cases)
    {
        editor->selectedBank = 2;
        // The fields are set directly so that sums outside the program range really reach the
        // clearing code.
        editor->selectedProgramTens = c.tens;
        editor->selectedProgramUnits = c.units;
        slot (2, c.program) = c.before;
        // With the file gone beforehand, finding it afterwards proves that this very call saved.
        editor->currentEnvironmentFile.deleteFile();
        takeLog();

        editor->clearWedgePresetAssignment ("digital-effect value changed");

        EXPECT_EQ (slot (2, c.program), -1) << c.what;
        EXPECT_EQ (takeLog(), c.logged ? "Cleared current Program's Wedge preset assignment: digital-effect value changed.\n" : "") << c.what;
        EXPECT_EQ (editor->currentEnvironmentFile.existsAsFile(), c.logged) << c.what << ": saved only when it changed";
        // The selection shown is reset in every case, including the one where the slot was already
        // empty.
        EXPECT_EQ (editor->selectedWedgePreset, -1);
        EXPECT_EQ (editor->wedgePresetSelector.getSelectedId(), 0);
    }

    // Outside diagnostic mode the clearing is silent.
    editor->diagnosticMode = false;
    select (0, 1);
    slot (0, 1) = 3;
    editor->clearWedgePresetAssignment ("x");
    EXPECT_EQ (slot (0, 1), -1);
    EXPECT_EQ (takeLog(), "");
}

TEST_F (WedgePresets, AnAssignmentBesideAnotherEffect)
{
    editor->diagnosticMode = true;
    // The table works only while this preset's algorithm differs from 12, the other algorithm used
    // below.
    const auto deepPlate = findEffectPreset (20);
    const auto reason = juce::String ("Program dump holds another digital-effect algorithm");

    const struct
    {
        const char* what;
        int shown;          // the algorithm on screen before
        // fromDump tells that the effect on screen came from a Program dump and so outranks the
        // assignment; without it the assignment outranks the screen. save decides only whether a
        // clearing also asks for the environment to be saved.
        bool fromDump, save;
        int assignment;     // after
        int algorithm;      // on screen after
        bool logged, saveRequested;
    } cases[] {
        { "its own algorithm stands", deepPlate->algorithm, true, true, 20, deepPlate->algorithm, false, false },
        { "a dump's other algorithm wins", 12, true, true, -1, 12, true, true },
        { "a dump's, saved by nobody", 12, true, false, -1, 12, true, false },
        { "without a dump the preset is shown", 12, false, true, 20, deepPlate->algorithm, false, false },
    };

    for (const auto& c : cases)
    {
        select (0, 4);
        slot (0, 4) = 20;
        editor->setDigitalEffectAlgorithm (c.shown, false, true);
        // Drops any request left by the setup above, so that pending afterwards reflects only the
        // call under test.
        editor->environmentSaveRequest = {};
        takeLog();

        editor->keepWedgePresetWithShownEffect (c.fromDump, reason, c.save);

        EXPECT_EQ (slot (0, 4), c.assignment) << c.what;
        // Assignment plus one gives the selector id: 20 becomes 21, and -1 becomes 0, which is no
        // selection.
        EXPECT_EQ (editor->wedgePresetSelector.getSelectedId(), c.assignment + 1) << c.what;
        EXPECT_EQ (editor->digitalEffectAlgorithm, c.algorithm) << c.what;
        EXPECT_EQ (takeLog(), c.logged ? "Cleared current Program's Wedge preset assignment: " + reason + ".\n" : juce::String()) << c.what;
        EXPECT_EQ (editor->environmentSaveRequest.pending, c.saveRequested) << c.what;
    }

    EXPECT_TRUE (cable.take().empty()) << "nothing goes to the A6";
}

TEST_F (WedgePresets, SelectorFollowsTheSlotWithoutApplyingAgain)
{
    select (1, 33);
    slot (1, 33) = 116;
    // Writing the slot directly leaves the selector as it was; this call brings it in line with
    // the selected slot.
    editor->refreshWedgePresetSelector();

    EXPECT_EQ (editor->selectedWedgePreset, 116);
    EXPECT_EQ (editor->wedgePresetSelector.getSelectedId(), 117);
    EXPECT_EQ (editor->wedgePresetSelector.getText(), "116  STEREO CHORUS");
    EXPECT_TRUE (cable.take().empty()) << "a refresh never applies or sends the preset";

    select (1, 34);
    editor->refreshWedgePresetSelector();
    EXPECT_EQ (editor->selectedWedgePreset, -1);
    EXPECT_EQ (editor->wedgePresetSelector.getSelectedId(), 0);
    EXPECT_EQ (editor->wedgePresetSelector.getText(), "");
}

//==============================================================================================
TEST_F (WedgePresets, PickStoresSavesAppliesAndSends24Values)
{
    select (0, 7);
    const auto* preset = findEffectPreset (114);
    // The step texts, fractions and times below are all worked out for 24 values, so another count
    // has to stop the test here.
    ASSERT_EQ (preset->values.size(), 24u);

    pick (114);

    EXPECT_EQ (slot (0, 7), 114);
    EXPECT_TRUE (editor->currentEnvironmentFile.loadFileAsString().contains ("\"program\": 114")) << "saved before sending";
    EXPECT_EQ (editor->digitalEffectAlgorithm, 14);
    // The grid's raw value may differ a little from the preset's, hence the tolerance. What the A6
    // receives has to match exactly, as checked at the end.
    EXPECT_NEAR (editor->describeDigitalEffectCell (1, 0)->currentRaw, preset->values[1].value, 41) << "applied to the grid";
    EXPECT_EQ (editor->selectedTargetId, "") << "WEDGE PRESET has no target id";
    EXPECT_EQ (overlay().getTitle(), "Sending Wedge 114");
    EXPECT_TRUE (overlay().isVisible());
    EXPECT_FALSE (overlay().cancelButton.isVisible());
    EXPECT_EQ (overlay().getMessage(), "A6 effect selected; sending settings...");
    // The total is the 24 values plus the algorithm and the CONFIG screen, 26 in all. The
    // algorithm has already gone, so one part is done.
    EXPECT_DOUBLE_EQ (overlay().getProgress(), 1.0 / 26.0);

    // Step by step: 3, 6 ... 21 of 24, then the last three and at once the settings-sent text.
    for (int step = 1; step <= 7; ++step)
    {
        // The wait after the algorithm is longer than those between groups. Progress counts the
        // algorithm too: after step 1 it is 4/26, after step 7 it is 22/26.
        scheduler.advance (step == 1 ? 80 : 18);
        EXPECT_EQ (overlay().getMessage(), "Sending setting " + juce::String (3 * step) + " of 24" + juce::String::fromUTF8 (" \xc2\xb7 ")
                                               + "about 0.2 seconds total");
        EXPECT_DOUBLE_EQ (overlay().getProgress(), (3.0 * step + 1.0) / 26.0);
    }

    // The eighth group leaves at 206 ms. Its own "24 of 24" text is replaced within the same step,
    // which is why the loop stops at seven.
    scheduler.advance (18);
    EXPECT_EQ (overlay().getMessage(), "Settings sent; opening the A6 Digital Effects CONFIG screen...");
    EXPECT_DOUBLE_EQ (overlay().getProgress(), 25.0 / 26.0);

    // 80 + 8 * 18 = 224 ms, the duration given in the message.
    scheduler.advance (18);
    EXPECT_EQ (overlay().getMessage(), "MultiTapDly sent to A6 in 224 ms.");
    EXPECT_DOUBLE_EQ (overlay().getProgress(), 1.0);
    // A null preset marks that no transfer is running.
    EXPECT_EQ (editor->wedgeTransferPreset, nullptr);

    EXPECT_EQ (arrivals(), expectedTransfer (*preset, 0));
    EXPECT_EQ (slot (0, 7), 114) << "sending its own values does not clear the assignment";
    EXPECT_TRUE (takeLog().contains ("WEDGE PRESET: MultiTapDly transfer complete in 224 ms.\n"));

    // No settle re-send follows, and the overlay goes 650 ms after the end.
    scheduler.advance (649);
    EXPECT_TRUE (overlay().isVisible());
    // Besides hiding the overlay, this leaves more than 2.6 seconds after the end in which a
    // repeated send would show up on the cable.
    scheduler.advance (2000);
    EXPECT_FALSE (overlay().isVisible());
    EXPECT_TRUE (cable.take().empty());

    // The A6 took every value.
    const auto values = a6.nrpnValues();
    for (const auto& pair : preset->values)
        EXPECT_EQ (values.at (pair.nrpn), pair.value) << pair.nrpn;
}

TEST_F (WedgePresets, SixteenValuesAndAPresetWithoutValues)
{
    const auto* concertHall = findEffectPreset (0);
    // Any valid choice will do; it has to be set so that its reset to -1 can be seen.
    editor->selectedEffectsUserPreset = 2;
    editor->applyWedgePreset (0);
    EXPECT_EQ (editor->selectedEffectsUserPreset, -1) << "the chosen effects user preset no longer describes the effects";
    scheduler.advance (1000);
    EXPECT_EQ (arrivals(), expectedTransfer (*concertHall, 0));
    EXPECT_EQ (overlay().getMessage(), "Concert Hall sent to A6 in 188 ms.");

    EffectPreset empty;
    empty.number = 7;
    empty.name = "Nothing";
    empty.algorithm = 28;
    // The virtual clock has already moved on in this test, so the expected times are counted from
    // here.
    const auto start = scheduler.now();
    editor->startWedgePresetTransfer (empty);
    EXPECT_EQ (overlay().getTitle(), "Sending Wedge 007");
    EXPECT_EQ (overlay().getMessage(), "A6 effect selected; sending settings...");

    scheduler.advance (80);
    EXPECT_EQ (overlay().getMessage(), "Settings sent; opening the A6 Digital Effects CONFIG screen...");
    // Without values only the algorithm and the CONFIG screen remain, and one of the two is done.
    EXPECT_DOUBLE_EQ (overlay().getProgress(), 0.5);
    scheduler.advance (18);
    // The empty settings step still takes its turn at 80 ms, and the screen follows 18 ms later,
    // at 98 ms.
    const juce::StringArray expected { juce::String (start) + ": 3603=3954", juce::String (start + 98) + ": " + configScreen };
    EXPECT_EQ (arrivals(), expected);
}

TEST_F (WedgePresets, StopsAndFailures)
{
    // The output closes mid-way: the next step ends the transfer with its message.
    select (0, 1);
    editor->applyWedgePreset (114);
    scheduler.advance (80 + 18);
    const auto route = editor->sendMidiToHost;
    // A null send function is how the editor sees a closed output. The old one is kept to reopen
    // the connection further down.
    editor->sendMidiToHost = nullptr;
    scheduler.advance (18);
    EXPECT_EQ (overlay().getMessage(), "MIDI output closed before the preset finished.");
    EXPECT_EQ (overlay().getProgress(), 0.0);
    // One algorithm line plus two groups of three values makes seven; the step that found the
    // output closed sent nothing.
    EXPECT_EQ (arrivals().size(), 7) << "the algorithm and two steps";
    EXPECT_TRUE (takeLog().contains ("WEDGE PRESET: MIDI output closed before the preset finished.\n"));
    // A failure message stays for 1600 ms, longer than the 650 ms after a success.
    scheduler.advance (1599);
    EXPECT_TRUE (overlay().isVisible());
    scheduler.advance (1);
    EXPECT_FALSE (overlay().isVisible());

    // No output at all: applied to the editor only.
    editor->applyWedgePreset (0);
    EXPECT_EQ (editor->digitalEffectAlgorithm, 0);
    EXPECT_FALSE (overlay().isVisible());
    EXPECT_TRUE (takeLog().contains ("WEDGE PRESET 000 Concert Hall applied to the editor; MIDI output is not open, so nothing was sent to the A6.\n"));
    editor->sendMidiToHost = route;

    // A second preset mid-way: the first stops at its next step without a finish of its own.
    editor->applyWedgePreset (114);
    // Lets the algorithm and one group out, the four lines removed below, and leaves the first
    // preset's next step waiting in the scheduler.
    scheduler.advance (80);
    const auto start = scheduler.now();
    editor->applyWedgePreset (0);
    // The first preset's waiting step still fires during this time. It has to notice that a newer
    // transfer has taken over, or its values would be mixed into the second preset's.
    scheduler.advance (1000);
    auto lines = arrivals();
    lines.removeRange (0, 4);   // the first preset's algorithm and first step
    EXPECT_EQ (lines, expectedTransfer (*findEffectPreset (0), start));
    const auto log = takeLog();
    EXPECT_FALSE (log.contains ("MultiTapDly transfer complete"));
    EXPECT_TRUE (log.contains ("Concert Hall transfer complete"));

    // An unknown preset logs and sends nothing, and changes nothing: the chosen effects user
    // preset still describes the effects.
    editor->selectedEffectsUserPreset = 2;
    // 228 is the first number past the last preset.
    editor->applyWedgePreset (228);
    scheduler.advance (1000);
    EXPECT_TRUE (cable.take().empty());
    EXPECT_EQ (takeLog(), "WEDGE PRESET 228: captured A6 settings have not been embedded yet; nothing was sent.\n");
    EXPECT_EQ (editor->selectedEffectsUserPreset, 2);
}

//==============================================================================================
TEST_F (WedgePresets, EchoesThroughTheMidiInputKeepTheAssignment)
{
    select (0, 9);
    pick (0);
    // The clock now stands 112 ms after the end of the transfer.
    scheduler.advance (300);   // transfer done at 188 ms; the guard runs on from there
    cable.take();

    const auto feed = [this] (int nrpn, int value)
    {
        // The A6's messages arrive on a thread of their own.
        std::thread midi ([this, nrpn, value]
        {
            for (const auto& message : nrpnMessages (nrpn, value))
                editor->handleIncomingMidiMessage (nullptr, message);
        });
        // Joining first guarantees that all four messages are queued before the drain, which
        // applies them on the test's own thread.
        midi.join();
        editor->drainIncomingNrpnQueue();
    };

    const auto concertHallDecay = findEffectPreset (0)->values[1];
    // The feeds below use the literal 3609, so this value's number has to match it.
    ASSERT_EQ (concertHallDecay.nrpn, 3609);

    // 5 is not the value that was sent. It is dropped all the same, because shortly after a
    // transfer the guard ignores the value itself.
    feed (3609, 5);                                     // any value within 1200 ms of the end
    feed (3603, 0);                                     // the algorithm
    // Now 3112 ms after the end: the 1200 ms window is over, and only a value equal to the one
    // sent still counts as an echo.
    scheduler.advance (3000);
    feed (3609, concertHallDecay.value);                // the value sent, within 5000 ms
    EXPECT_EQ (slot (0, 9), 0) << "echoes are dropped";
    EXPECT_NEAR (editor->describeDigitalEffectCell (1, 0)->currentRaw, concertHallDecay.value, 41);

    // Now 6112 ms after the end, so the same NRPN is taken as an edit again.
    scheduler.advance (3000);                           // past both windows
    feed (3609, 100);
    EXPECT_EQ (slot (0, 9), -1) << "a real edit on the A6 clears the assignment";
    EXPECT_NEAR (editor->describeDigitalEffectCell (1, 0)->currentRaw, 100, 41);
}

//==============================================================================================
TEST_F (WedgePresets, SnapshotOfTheSelectorAndTheTransfer)
{
    select (0, 3);
    pick (127);
    // Stops right after the first group of values, so the picture shows the overlay in
    // mid-transfer.
    scheduler.advance (80);
    EXPECT_TRUE (writeSnapshot (*editor, "effects-page-wedge-transfer.png").existsAsFile());

    scheduler.advance (2000);
    editor->resized();
    // The second picture is meant to show the plain page, so the test ends here if the overlay is
    // still up.
    ASSERT_FALSE (overlay().isVisible());
    EXPECT_EQ (editor->wedgePresetSelector.getText(), "127  ROOM+FLANGE");
    EXPECT_TRUE (writeSnapshot (*editor, "effects-page-wedge-selected.png").existsAsFile());
}
