// The program generator on the surface: a generation applied without sending, its paced
// transfer on a virtual clock, the Generation page status and buttons, and the rating files.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "library/DocumentJson.h"
#include "parameters/ParameterControlRules.h"
#include "support/MidiStreams.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/SnapshotFiles.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"
#include "support/StatusLogReading.h"
#include "widgets/LcdColourPalette.h"

using namespace orvane::test;

namespace
{
// Seed the fixture's clock returns, so each editor generates the same Program. The tests rely on
// it giving the recipe learned_moving_modulated_bass.
constexpr juce::int64 recipeFiveSeed = 1700000000000;

// A sent message stamped with the virtual time of its sending, so a test can check pacing as well
// as bytes.
struct TimedMessage
{
    juce::int64 time;
    juce::MidiMessage message;
};

// Fixture whose editor sends into sent, reports to the host into hostReports and waits only on a
// virtual clock, so time moves only when a test calls advance. Member order matters: the editor's
// callbacks use the members above it, so it must be built last and destroyed first.
class ProgramGeneratorSurface : public ::testing::Test
{
protected:
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    std::vector<TimedMessage> sent;
    juce::StringArray hostReports;
    // Runs makeEditor() during member initialisation, which works only because scheduler, sent and
    // hostReports are declared earlier and already exist.
    std::unique_ptr<MainComponent> editor = makeEditor();

    // Builds an editor with every outside influence pinned: output, host reports, delays, seed and
    // date. TransferStartsAndStops calls it again to start each case from fresh state.
    std::unique_ptr<MainComponent> makeEditor()
    {
        // The send callback stamps with the fixture's own scheduler, so the times mean something
        // only while the editor's delays run on that same scheduler.
        auto made = std::make_unique<MainComponent> (
            true, [this] (const juce::MidiMessage& m) { sent.push_back ({ scheduler.now(), m }); }, false,
            [this] (const juce::String& id, int value) { hostReports.add (id + "=" + juce::String (value)); });
        made->runAfterDelay = scheduler.hook();
        made->outputSendChannel.store (1);
        // Start-up lines would otherwise stand before the text the tests compare from the
        // beginning of the log.
        clearStartupLog (*made);
        made->generatorSeedClock = [] { return recipeFiveSeed; };
        // juce::Time counts months from 0, so month 2 is March and the generation id begins with
        // 20260309-143005.
        made->documentClock = [] { return juce::Time (2026, 2, 9, 14, 30, 5, 120, true); };
        return made;
    }

    juce::String status() const { return editor->generatorStatusLabel.getText(); }
    juce::Colour statusColour() const { return editor->generatorStatusLabel.findColour (juce::Label::backgroundColourId); }

    // Drops the time stamps, for helpers such as nrpnsIn that read a plain message list.
    std::vector<juce::MidiMessage> sentMessages() const
    {
        std::vector<juce::MidiMessage> messages;
        for (const auto& entry : sent)
            messages.push_back (entry.message);
        return messages;
    }

    // Makes entries whose number and value both differ by index, so a swapped or repeated entry
    // shows in the bytes. Entry 0 is NRPN 3072 with value 1, entry 8 is NRPN 3080 with value 801.
    static std::vector<GeneratedNrpnEdit> entries (int count)
    {
        std::vector<GeneratedNrpnEdit> list;
        for (int i = 0; i < count; ++i)
            list.push_back ({ "E" + juce::String (i), 3072 + i, 100 * i + 1 });
        return list;
    }

    // Index 0 is the BASS category, whose folder is named BassFeedback. The path is only computed
    // here; the folder may not exist yet.
    juce::File feedbackFolder() const { return editor->getGenerationFeedbackDirectory (0); }
};
} // namespace

// Follows one transfer through its whole schedule: a first wait of 25 ms, steps 18 ms apart, then
// 140 ms before the Program counts as ready.
TEST_F (ProgramGeneratorSurface, NineEntriesGoOutInStepsOfFourWithExactBytesAndTimes)
{
    // Only queues the entries: the status already shows 0/9 and the page is busy, but nothing goes
    // out before the first delay has passed.
    editor->startGeneratedProgramTransfer ("BASS", entries (9), 3);
    EXPECT_EQ (status(), "BASS sending NRPNs 0/9...");
    EXPECT_TRUE (editor->generationBusy);
    EXPECT_EQ (statusColour(), juce::Colour (0xffe1d94d));
    EXPECT_FALSE (editor->generatorRatingButtons[0].isEnabled());
    EXPECT_FALSE (editor->generatorCategoryButtons[0].isEnabled());

    struct Check
    {
        juce::int64 at;
        const char* status;
        double progress;
        size_t messagesSoFar;
    };

    // Each entry is four messages, so a step of four entries adds 16. Steps fall at 25, 25 + 18 =
    // 43 and 43 + 18 = 61, where the ninth entry alone adds 4 to make 36. Ready follows at 61 +
    // 140 = 201. The rows at 24 and 200 prove that nothing happens a millisecond early.
    const Check checks[] {
        { 24, "BASS sending NRPNs 0/9...", 0.0, 0 },
        { 25, "BASS sending NRPNs 4/9...", 4.0 / 9.0, 16 },
        { 43, "BASS sending NRPNs 8/9...", 8.0 / 9.0, 32 },
        { 61, "BASS finalizing...", 1.0, 36 },
        { 200, "BASS finalizing...", 1.0, 36 },
        { 201, "BASS ready to play.", 1.0, 36 },
    };

    for (const auto& check : checks)
    {
        // advance takes a distance, not a time, so the rows must stay in ascending order or the
        // difference turns negative.
        scheduler.advance (check.at - scheduler.now());
        EXPECT_EQ (status(), check.status) << check.at;
        // The generation shares this progress value with the page's other work, hence its name.
        EXPECT_DOUBLE_EQ (editor->fxMapCaptureProgress, check.progress) << check.at;
        EXPECT_EQ (sent.size(), check.messagesSoFar) << check.at;
    }

    EXPECT_FALSE (editor->generationBusy);
    EXPECT_EQ (statusColour(), juce::Colour (getLcdPalette().activeBackground));
    EXPECT_TRUE (editor->generatorCategoryButtons[0].isEnabled());
    // The complete list of delays asked for: one start, two gaps for three steps and one final
    // wait. An extra timer would show up here even if it changed no status.
    EXPECT_EQ (scheduler.requestedDelays(), (std::vector<int> { 25, 18, 18, 140 }));

    // Channel 3, the four controllers of each NRPN, at the step times.
    ASSERT_EQ (sent.size(), 36u);
    // B2 is a controller message on channel 3. Controllers 63 and 62 carry the upper and lower 7
    // bits of the number, 06 and 26 those of the value. 3072 is 24 * 128 + 0, giving 18 and 00,
    // and value 1 gives 00 and 01.
    EXPECT_EQ (wireText ({ sent[0].message, sent[1].message, sent[2].message, sent[3].message }), "B2 63 18 | B2 62 00 | B2 06 00 | B2 26 01");
    // The ninth entry: 3080 is 24 * 128 + 8, giving 18 and 08, and 801 is 6 * 128 + 33, giving 06
    // and 21 in hexadecimal.
    EXPECT_EQ (wireText ({ sent[32].message, sent[33].message, sent[34].message, sent[35].message }), "B2 63 18 | B2 62 08 | B2 06 06 | B2 26 21");

    // Messages 0 to 15 belong to the first step, 16 to 31 to the second and the last four to the
    // third; all messages of a step share one time.
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ (sent[i].time, i < 16 ? 25 : (i < 32 ? 43 : 61)) << i;

    EXPECT_EQ (editor->lastSentNrpn.load(), 3080);
    EXPECT_EQ (editor->lastSentNrpnValue.load(), 801);
    EXPECT_TRUE (editor->statusLog.getText().contains ("BASS GENERATOR transfer complete: sent 9 NRPN values. Ready to play.\n\n"));
}

// Covers the ways a transfer can begin or end: a list that fits one step, channels outside 1 to
// 16, an output that is missing or closes, and nothing to send.
TEST_F (ProgramGeneratorSurface, TransferStartsAndStops)
{
    struct Case
    {
        const char* name;
        int entryCount;
        int channel;
        bool outputOpen;
        bool closeAfterFirstStep;
        const char* finalStatus;
        bool error;
        std::vector<int> delays;
        const char* firstStatusByte;
        size_t messages;
    };

    // Four entries need no 18 ms gap, so 140 follows 25 directly. Channels are brought into 1 to
    // 16, so 0 gives status byte B0 and 20 gives BF. When the output closes after the first step,
    // 9 - 4 = 5 entries remain and the step already waiting on its 18 ms ends the transfer without
    // asking for another delay. The last two cases end at once, with no delay at all.
    const Case cases[] {
        { "four entries in one step", 4, 1, true, false, "BASS ready to play.", false, { 25, 140 }, "B0", 16 },
        { "channel 0 sends on 1", 1, 0, true, false, "BASS ready to play.", false, { 25, 140 }, "B0", 4 },
        { "channel 20 sends on 16", 1, 20, true, false, "BASS ready to play.", false, { 25, 140 }, "BF", 4 },
        { "the output closes mid-way", 9, 1, true, true, "BASS transfer stopped; MIDI output closed with 5 NRPNs remaining.", true,
          { 25, 18 }, "B0", 16 },
        { "no output", 9, 1, false, false, "BASS applied to the editor; MIDI output is not open.", true, {}, "", 0 },
        { "an empty list", 0, 1, true, false, "BASS generator did not produce sendable NRPNs.", true, {}, "", 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A scheduler per case keeps requestedDelays() to this case's own delays and starts its
        // clock anew.
        VirtualDelayScheduler caseScheduler;
        sent.clear();
        editor = makeEditor();
        // Replaces the fixture's hook, so the times in sent stand still in this test; only the
        // bytes and the message count are checked.
        editor->runAfterDelay = caseScheduler.hook();
        auto sender = editor->sendMidiToHost;

        // An empty callback is how the editor sees that no output is open.
        if (! c.outputOpen)
            editor->sendMidiToHost = nullptr;

        editor->startGeneratedProgramTransfer ("BASS", entries (c.entryCount), c.channel);
        // Exactly the first delay, so one step has run and the next is waiting when the output is
        // taken away below.
        caseScheduler.advance (25);

        if (c.closeAfterFirstStep)
            editor->sendMidiToHost = nullptr;

        caseScheduler.advance (1000);

        EXPECT_EQ (status(), c.finalStatus);
        EXPECT_EQ (statusColour(), c.error ? juce::Colour (0xffe7a35a) : juce::Colour (getLcdPalette().activeBackground));
        EXPECT_FALSE (editor->generationBusy);
        // Stopped and refused transfers also end at full progress, so the page is never left with
        // a half-filled bar.
        EXPECT_DOUBLE_EQ (editor->fxMapCaptureProgress, 1.0);
        EXPECT_EQ (caseScheduler.requestedDelays(), c.delays);
        ASSERT_EQ (sent.size(), c.messages);

        if (! sent.empty())
        {
            EXPECT_EQ (juce::String::toHexString (sent.front().message.getRawData(), 1).toUpperCase(), c.firstStatusByte);
        }

        // This log line belongs to a transfer that had begun; an output missing from the start is
        // reported by the status alone.
        EXPECT_EQ (editor->statusLog.getText().contains ("PROGRAM GENERATOR: transfer stopped because MIDI output closed.\n\n"),
                   c.closeAfterFirstStep);
        // A transfer cut short must drop its five unsent entries, or they could still be waiting
        // when a later one starts. The case that never had an output is exempt.
        EXPECT_TRUE (editor->pendingGeneratedNrpns.empty() || ! c.outputOpen);
    }
}

// An NRPN value has 14 bits, so anything outside 0 to 16383 must be limited before it reaches
// either the surface or the send list.
TEST_F (ProgramGeneratorSurface, InterfaceValuesAreClampedBeforeTheyAreAppliedAndSent)
{
    std::vector<GeneratedNrpnEdit> sendList;
    juce::String logText;

    for (const auto& edit : { GeneratedNrpnEdit { "HIGH", 3072, 20000 }, GeneratedNrpnEdit { "LOW", 3073, -5 },
                              GeneratedNrpnEdit { "PLAIN", 3077, 1 } })
        editor->applyGeneratedInterfaceEdit (edit, logText, sendList);

    // 20000 becomes 16383 and -5 becomes 0, while the value already in range passes unchanged. The
    // list keeps the order of the edits.
    EXPECT_EQ (sendList, (std::vector<GeneratedNrpnEdit> { { "HIGH", 3072, 16383 }, { "LOW", 3073, 0 }, { "PLAIN", 3077, 1 } }));
    EXPECT_TRUE (logText.isEmpty());
    // Applied as the A6's own values would be: full scale and the far left.
    EXPECT_EQ (editor->percentPairs[voiceMixLevelPair].knob.getValue(), 100.0);
    EXPECT_EQ (editor->percentPairs[voiceMixPanPair].knob.getValue(), -100.0);
    EXPECT_TRUE (editor->voiceOutputOn);
    // Applying only collects entries; sending them is the separate job of
    // startGeneratedProgramTransfer.
    EXPECT_TRUE (sent.empty());
}

// Shows that the send list takes what the control holds after the edit, so the A6 and the surface
// agree even where the control converts or rounds the requested value.
TEST_F (ProgramGeneratorSurface, ParameterEditsAreSetSilentlyAndSentAsTheControlsRawValue)
{
    std::vector<GeneratedNrpnEdit> sendList;
    juce::String logText;
    // Cleared first, so that the check below proves the edits themselves mark the Program as
    // edited.
    editor->programEdited = false;

    // A display edit on a knob goes out as the raw value the control computed from it.
    EXPECT_TRUE (editor->applyGeneratedParameterEdit ({ "filter1.frequency", 1, 0.7 }, logText, sendList));
    EXPECT_TRUE (editor->applyGeneratedParameterEdit ({ "osc1.saw", 0, 2 }, logText, sendList));
    // An unknown id returns false, adds a SKIP line and leaves the send list alone, so the rest of
    // a generation can go on.
    EXPECT_FALSE (editor->applyGeneratedParameterEdit ({ "no.such.parameter", 1, 3 }, logText, sendList));

    auto* frequency = editor->findParameterControl ("filter1.frequency");
    // Must stop the test on failure, since the next lines index the list.
    ASSERT_EQ (sendList.size(), 2u);
    EXPECT_EQ (sendList[0], (GeneratedNrpnEdit { "filter1.frequency", frequency->getInfo().nrpn, frequency->getRawValue() }));
    EXPECT_EQ (sendList[1].value, editor->findParameterControl ("osc1.saw")->getRawValue());
    EXPECT_EQ (logText, "  SKIP missing parameter no.such.parameter\n");
    EXPECT_TRUE (editor->programEdited);
    EXPECT_TRUE (sent.empty());
    EXPECT_TRUE (hostReports.isEmpty());
}

TEST_F (ProgramGeneratorSurface, AGenerationAppliesRecordsLogsAndThenSends)
{
    // Set directly rather than through a selection, which would send messages. Tens 40 and units 2
    // make Program 42, the index used for the name below.
    editor->selectedBank = 1;
    editor->selectedProgramTens = 40;
    editor->selectedProgramUnits = 2;
    // A named Program on show; a macro on a value the generation changes, its knob elsewhere.
    editor->a6ModeKnown = true;
    // The padding checks that the recorded name is trimmed to "My Bass".
    editor->programNames[1][42] = "  My Bass  ";
    editor->refreshProgramNameDisplay (true);
    editor->macroTargets[2] = "performance.monovox";
    // Moved without notification, so the macro does not drive its parameter; the generation then
    // has to bring the knob into line itself.
    editor->macroSliders[2].setValue (0.0, juce::dontSendNotification);
    editor->macroStatusMessage.clear();
    editor->selectedMacro = 2;
    editor->refreshMacroStatusText();
    const auto statusBefore = editor->macroDisplay.getText();
    // The log is later compared from its first character, so only the generation's own text may be
    // in it.
    editor->statusLog.clear();
    // Applies everything before returning; the transfer itself waits on the scheduler, which lets
    // the checks below see the state between the two.
    editor->generateProgram();

    // Applied to the surface, nothing sent yet. Only the interface values, applied as if the
    // A6 had sent them, reach the host; the parameters are set silently.
    EXPECT_TRUE (sent.empty());
    for (const auto& report : hostReports)
        EXPECT_TRUE (report.startsWith ("__")) << report;
    EXPECT_EQ (status(), juce::String ("BASS sending NRPNs 0/") + juce::String (editor->lastGeneratedProgram.sendableNrpnCount) + "...");

    const auto& record = editor->lastGeneratedProgram;
    EXPECT_TRUE (record.hasGeneration);
    // Built from the fixed clock, the recipe id with dashes for underscores, and the seed.
    EXPECT_EQ (record.generationId, "20260309-143005-learned-moving-modulated-bass-seed-1700000000000");
    EXPECT_EQ (record.recipeId, "learned_moving_modulated_bass");
    EXPECT_EQ (record.seed, "1700000000000");
    // The name the Program has, as its display shows it, not the caption above the display.
    EXPECT_EQ (record.appProgramName, editor->currentProgramDisplay.getText().trim());
    EXPECT_EQ (record.appProgramName, "My Bass");
    EXPECT_EQ (record.appBankNumber, 1);
    EXPECT_EQ (record.appProgram, 42);
    EXPECT_EQ (record.channel, 1);
    // The preference "either" leaves the choice to the generation, so the mode used is recorded
    // apart from the preference.
    EXPECT_EQ (record.voiceModeUsed, "poly");
    EXPECT_EQ (record.voiceModePreference, "either");
    EXPECT_EQ (record.parameterEditCount, record.generatedParameterEdits.size());
    EXPECT_EQ (record.interfaceEditCount, record.generatedInterfaceEdits.size());
    // Each edit gives one NRPN unless it was skipped. With the 114 interface and 145 parameter
    // edits logged below, that is 259 less the skipped ones.
    EXPECT_EQ (record.sendableNrpnCount, record.interfaceEditCount + record.parameterEditCount - record.skippedCount);

    const auto log = editor->statusLog.getText();
    EXPECT_TRUE (log.startsWith ("BASS GENERATOR seed=1700000000000 recipe=learned_moving_modulated_bass (learned moving/modulated bass "
                                 "with gentle routed motion)\n  channel=1 experimental=0.00 edgeAudition=no voiceMode=poly "
                                 "voicePreference=either unison=0 analogDistortion=EASY digitalEffect=off preTotal=61.6 postTotal=69.1 "
                                 "parameterEdits=145 interfaceEdits=114\nBASS GENERATOR guardrails:\n"
                                 "  enabled gentle LFO1 movement on filter/PWM\n  audible pre-filter source repaired\n")) << log;
    EXPECT_TRUE (log.contains ("BASS GENERATOR complete: applied " + juce::String (record.sendableNrpnCount) + " NRPN values to the editor"));
    EXPECT_TRUE (log.contains (". Queued " + juce::String (record.sendableNrpnCount) + " sendable NRPN values for the A6 transfer.\n\n"));

    // The surface holds the generated values, and the macro on one of them follows it.
    const auto& monovox = *editor->findParameterControl ("performance.monovox");
    EXPECT_EQ (monovox.getRawValue(), controlDisplayToRaw (monovox.getInfo(), 16));
    const auto& info = monovox.getInfo();
    // A macro knob shows its parameter's place in the raw range as a percentage: a raw value
    // halfway between rawMin and rawMax would put it at 50.
    EXPECT_NEAR (editor->macroSliders[2].getValue(),
                 100.0 * (monovox.getRawValue() - info.rawMin) / static_cast<double> (info.rawMax - info.rawMin), 1.0e-9);
    EXPECT_NE (editor->macroDisplay.getText(), statusBefore);

    // Ample time: 259 entries would need 65 steps, so 25 + 64 * 18 + 140 = 1317 ms.
    scheduler.advance (5000);
    EXPECT_EQ (status(), "BASS ready to play.");
    EXPECT_EQ (nrpnsIn (sentMessages()).size(), static_cast<size_t> (record.sendableNrpnCount));
    // Checked again because the transfer must not report the silently set parameters to the host
    // either.
    for (const auto& report : hostReports)
        EXPECT_TRUE (report.startsWith ("__")) << report;
}

// A missing output is not a failure of the generation: the surface and the record are filled, and
// only the transfer is left out.
TEST_F (ProgramGeneratorSurface, WithoutOutputTheGenerationIsAppliedAndSaysSo)
{
    editor->sendMidiToHost = nullptr;
    editor->statusLog.clear();
    editor->generateProgram();

    EXPECT_EQ (status(), "BASS applied to the editor; MIDI output is not open.");
    EXPECT_TRUE (editor->statusLog.getText().contains (
        ")\n  MIDI output is not open; UI values will be applied but NRPNs will not be sent.\n  channel=1 "));
    EXPECT_TRUE (editor->lastGeneratedProgram.hasGeneration);
    EXPECT_FALSE (editor->generationBusy);
}

// Walks one rating through its stages: refused without a generation, ignored during a transfer,
// then saved and replaced in a file named after the generation id.
TEST_F (ProgramGeneratorSurface, RatingsWriteOneFilePerGeneration)
{
    // Before any generation.
    editor->saveGeneratorFeedback ("safe", "", "");
    EXPECT_EQ (status(), "Generate a Program first, then rate it.");
    EXPECT_EQ (statusColour(), juce::Colour (0xffe7a35a));
    EXPECT_FALSE (feedbackFolder().exists());

    editor->generateProgram();

    // During the transfer a rating does nothing.
    editor->saveGeneratorFeedback ("safe", "", "");
    // The generation exists by now, so it is the running transfer that holds the rating back.
    EXPECT_FALSE (feedbackFolder().exists());
    scheduler.advance (5000);

    editor->statusLog.clear();
    editor->saveGeneratorFeedback ("safe", "", "");
    EXPECT_EQ (status(), "BASS feedback saved: SAFE.");
    // The same generation means the same file name, so this replaces the "safe" rating instead of
    // adding a second file.
    editor->saveGeneratorFeedback ("bad", "not-bass", "NOT BASS");
    EXPECT_EQ (status(), "BASS feedback saved: BAD - NOT BASS.");

    const auto files = feedbackFolder().findChildFiles (juce::File::findFiles, false);
    ASSERT_EQ (files.size(), 1);
    EXPECT_EQ (files[0].getFileName(), editor->lastGeneratedProgram.generationId + ".json");
    EXPECT_EQ (feedbackFolder().getFileName(), "BassFeedback");

    const auto text = files[0].loadFileAsString();
    const auto document = parseLibraryDocument (text);
    EXPECT_EQ (document["rating"].toString(), "bad");
    EXPECT_EQ (document["badReason"].toString(), "not-bass");
    EXPECT_EQ (document["badReasonLabel"].toString(), "NOT BASS");
    // The whole document is written on one line.
    EXPECT_FALSE (text.containsChar ('\n'));

    // Properties come back in the order they were read, so the joined names check the order of the
    // keys as well as their presence.
    juce::StringArray keys;
    for (const auto& property : document.getDynamicObject()->getProperties())
        keys.add (property.name.toString());

    EXPECT_EQ (keys.joinIntoString (","),
               "schema,feedbackSavedAt,category,categoryLabel,rating,badReason,badReasonLabel,generationId,generatedAt,seed,recipeId,"
               "recipeDescription,appProgramName,appBank,appBankNumber,appProgram,channel,unisonVoices,voiceModePreference,"
               "voiceModeUsed,experimentalAmount,experimentalEdgeAuditionMode,preFilterTotal,postFilterTotal,parameterEditCount,"
               "interfaceEditCount,sendableNrpnCount,skippedCount,analogDistortionAvailable,analogDistortionUsed,analogDistortionType,"
               "digitalEffectsAvailable,digitalEffectsUsed,digitalEffectName,guardrailNotes,generatedParameterEdits,"
               "generatedInterfaceEdits");
    EXPECT_EQ (document["schema"].toString(), "a6.generator-feedback.v2");
    EXPECT_EQ (document["category"].toString(), "bass");
    // Compared as raw text, because parsing would hide the spacing and the order of the fields
    // within an edit.
    EXPECT_TRUE (text.contains ("\"generatedParameterEdits\": [{\"parameterId\": \"lfo1.enable\", \"valueKind\": \"raw\", \"value\": 4095"));
    EXPECT_TRUE (text.contains ("{\"label\": \"KEYBOARD POLYPHONY POLY\", \"nrpn\": 3716, \"rawValue\": 0"));
    EXPECT_TRUE (editor->statusLog.getText().contains ("BASS FEEDBACK: saved BAD / NOT BASS for learned_moving_modulated_bass seed=1700000000000\n"
                                                       "BASS FEEDBACK: JSON " + files[0].getFullPathName() + "\n\n"));

    // A plain BAD, then a new generation gets its own file.
    editor->saveGeneratorFeedback ("bad", "", "");
    EXPECT_EQ (status(), "BASS feedback saved: BAD.");
    // The file is written anew for each rating, so the reason of the earlier NOT BASS does not
    // linger beside a plain BAD.
    EXPECT_FALSE (parseLibraryDocument (files[0].loadFileAsString()).getDynamicObject()->hasProperty ("badReason"));

    // The document clock stands still, so the changed seed is what is sure to give the new
    // generation an id, and so a file, of its own.
    editor->generatorSeedClock = [] { return recipeFiveSeed + 1; };
    editor->generateProgram();
    scheduler.advance (5000);
    editor->saveGeneratorFeedback ("experimental", "", "");
    EXPECT_EQ (status(), "BASS feedback saved: EXPERIMENTAL.");
    EXPECT_EQ (feedbackFolder().findChildFiles (juce::File::findFiles, false).size(), 2);
}

TEST_F (ProgramGeneratorSurface, AFolderThatCannotBeMadeIsReported)
{
    editor->generateProgram();
    scheduler.advance (5000);

    // A file where the folder should be.
    ASSERT_TRUE (feedbackFolder().getParentDirectory().createDirectory());
    ASSERT_TRUE (feedbackFolder().replaceWithText ("in the way"));
    editor->statusLog.clear();
    editor->saveGeneratorFeedback ("safe", "", "");

    EXPECT_EQ (status(), "Could not create the feedback folder.");
    EXPECT_EQ (editor->statusLog.getText(), "BASS FEEDBACK: could not create " + feedbackFolder().getFullPathName() + "\n\n");
}

// A rating that cannot be written must leave the previous file whole and must not be reported as
// saved.
TEST_F (ProgramGeneratorSurface, AFeedbackFileThatCannotBeRewrittenKeepsTheEarlierRating)
{
    editor->generateProgram();
    scheduler.advance (5000);
    editor->saveGeneratorFeedback ("safe", "", "");
    const auto files = feedbackFolder().findChildFiles (juce::File::findFiles, false);
    ASSERT_EQ (files.size(), 1);
    const auto before = files[0].loadFileAsString();
    editor->statusLog.clear();

    {
        // A full disk: the rating must not be reported saved over an emptied file.
        const ScopedFileSizeLimit full (64);

        if (! full.isEffective())
            GTEST_SKIP() << "the file size cannot be limited here";

        editor->saveGeneratorFeedback ("bad", "", "");
    }

    EXPECT_EQ (status(), "Could not save feedback.");
    EXPECT_EQ (editor->statusLog.getText(), "BASS FEEDBACK: could not save " + files[0].getFullPathName() + "\n\n");
    EXPECT_EQ (files[0].loadFileAsString(), before);
    // Still one file, so the failed attempt leaves no partial or temporary file in the folder.
    EXPECT_EQ (feedbackFolder().findChildFiles (juce::File::findFiles, false).size(), 1);
}

// Checks which buttons each state of the page locks or dims, as being enabled and being fully
// opaque are separate things here.
TEST_F (ProgramGeneratorSurface, PageButtonStates)
{
    struct Case
    {
        const char* name;
        bool busy, bankReceive, generated;
        bool categoriesEnabled;
        float bassAlpha;
        bool tagHashEnabled, tagReferenceEnabled, capturesEnabled, ratingsEnabled;
        float ratingAlpha;
    };

    // Before a generation the rating buttons are dimmed but still enabled, so a click can answer
    // that a Program is needed first. Busy locks everything listed; a bank receive locks only the
    // tag hash button.
    const Case cases[] {
        { "idle before a generation", false, false, false, true, 1.0f, true, true, true, true, 0.45f },
        { "idle after a generation", false, false, true, true, 1.0f, true, true, true, true, 1.0f },
        { "busy", true, false, true, false, 0.55f, false, false, false, false, 0.45f },
        { "a bank receive", false, true, true, true, 1.0f, false, true, true, true, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        editor->lastGeneratedProgram.hasGeneration = c.generated;
        editor->syncState.bankReceiveActive = c.bankReceive;
        // The two fields above are set directly, so this call is what makes the buttons take up
        // the new state.
        editor->setGenerationStatus ("x", 0.5, c.busy, false);

        for (size_t i = 0; i < editor->generatorCategoryButtons.size(); ++i)
        {
            EXPECT_EQ (editor->generatorCategoryButtons[i].isEnabled(), c.categoriesEnabled);
            // Only BASS, at index 0, is ever shown at full strength; the other categories stay at
            // 0.45 in every state. JUCE keeps a component's alpha in 8 bits, so the value read
            // back can differ slightly and needs the tolerance.
            EXPECT_NEAR (editor->generatorCategoryButtons[i].getAlpha(), i == 0 ? c.bassAlpha : 0.45f, 0.005f);
        }

        EXPECT_EQ (editor->createTagHashFileButton.isEnabled(), c.tagHashEnabled);
        EXPECT_NEAR (editor->createTagHashFileButton.getAlpha(), c.tagHashEnabled ? 1.0f : 0.55f, 0.005f);
        EXPECT_EQ (editor->tagReferenceButton.isEnabled(), c.tagReferenceEnabled);
        EXPECT_EQ (editor->captureFxMapButton.isEnabled(), c.capturesEnabled);
        EXPECT_EQ (editor->captureFilterMapButton.isEnabled(), c.capturesEnabled);

        for (auto& button : editor->generatorRatingButtons)
        {
            EXPECT_EQ (button.isEnabled(), c.ratingsEnabled);
            EXPECT_NEAR (button.getAlpha(), c.ratingAlpha, 0.005f);
        }
    }
}

// Checks the colours as painted, beyond the colour property the other tests read.
TEST_F (ProgramGeneratorSurface, StatusLineColoursSnapshot)
{
    struct Case
    {
        const char* name;
        bool busy, error;
        juce::Colour background;
    };

    const Case cases[] {
        { "generation-status-idle.png", false, false, juce::Colour (getLcdPalette().activeBackground) },
        { "generation-status-busy.png", true, false, juce::Colour (0xffe1d94d) },
        { "generation-status-error.png", false, true, juce::Colour (0xffe7a35a) },
    };

    auto& label = editor->generatorStatusLabel;
    // A fixed size, so the snapshot does not depend on the editor's layout.
    label.setBounds (0, 0, 420, 24);

    for (const auto& c : cases)
    {
        editor->setGenerationStatus (c.busy ? "BASS sending NRPNs 8/9..." : (c.error ? "BASS transfer stopped; MIDI output closed with 5 NRPNs remaining."
                                                                                      : "BASS ready to play."),
                                     0.5, c.busy, c.error);
        const auto file = writeSnapshot (label, c.name);
        const auto image = juce::ImageFileFormat::loadFrom (file);
        ASSERT_TRUE (image.isValid()) << c.name;
        // A pixel in the corner lies clear of the text, so it shows the plain background.
        EXPECT_EQ (image.getPixelAt (1, 1), c.background) << c.name;
    }
}
