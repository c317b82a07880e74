// The program generator's glue: a generation drawn by generateBassProgram is applied to the
// surface without sending, recorded for its rating and sent to the A6 as paced NRPNs.
#include "editor/MainComponent.h"

#include "generator/GeneratorCategory.h"
#include "generator/ProgramGenerator.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"
#include "parameters/A6ParameterTable.h"
#include "widgets/LcdColourPalette.h"

namespace
{
// Pacing of the transfer. A list of 10 edits waits 25 ms, goes out as groups of 4, 4 and 2 with 18
// ms between groups, then waits 140 ms before the status says ready.
constexpr int firstStepDelayMs = 25;
constexpr int stepDelayMs = 18;
constexpr int finishDelayMs = 140;
constexpr size_t nrpnsPerStep = 4;

constexpr juce::uint32 statusErrorColour = 0xffe7a35a;
constexpr juce::uint32 statusBusyColour = 0xffe1d94d;
} // namespace

// Runs a whole generation in one call: draw, apply to the editor, record, then start the transfer.
// The editor and the record are complete when it returns, while the NRPNs follow later in timed
// steps. The log text is collected along the way and appended once near the end.
void MainComponent::generateProgram()
{
    const auto category = GeneratorCategory::bass;
    const auto categoryLabel = generatorCategoryLabel (category);

    GeneratorInputs inputs;
    inputs.experimentalAmount = generatorExperimentalAmount;
    inputs.voiceModePreference = generatorVoiceModePreference;
    inputs.analogDistortionAllowed = generatorAllowsAnalogDistortion;
    inputs.digitalEffectsAllowed = generatorAllowsDigitalEffects;

    // The seed is read once and goes into the random generator, the log, the record and the
    // generation id, so the draw can be traced back to its number.
    const auto seed = generatorSeedClock();
    juce::Random random (seed);
    const auto program = generateBassProgram (inputs, random);
    // The recipe value is used as an unchecked index, so each recipe the generator can return
    // needs its entry in the table.
    const auto& recipe = generatorRecipes[static_cast<size_t> (program.recipe)];
    const auto& edits = program.edits;

    const auto channel = nrpnSendChannel();
    const auto seedText = juce::String (seed);

    juce::String logText;
    logText << categoryLabel << " GENERATOR seed=" << seedText << " recipe=" << recipe.id << " (" << recipe.description << ")\n";

    if (! hasMidiOutput())
        logText << "  MIDI output is not open; UI values will be applied but NRPNs will not be sent.\n";

    logText << "  channel=" << channel << " experimental=" << juce::String (program.experimentalAmount, 2)
            << " edgeAudition=no voiceMode=" << program.voiceModeUsed << " voicePreference=" << program.voiceModePreference
            << " unison=" << program.unisonVoices
            << " analogDistortion=" << (program.analogDistortionUsed ? program.analogDistortionType : juce::String ("off"))
            << " digitalEffect=" << (program.digitalEffectUsed ? program.digitalEffectName : juce::String ("off"))
            << " preTotal=" << juce::String (program.preFilterTotal, 1) << " postTotal=" << juce::String (program.postFilterTotal, 1)
            << " parameterEdits=" << static_cast<int> (edits.parameterEdits.size())
            << " interfaceEdits=" << static_cast<int> (edits.interfaceEdits.size()) << "\n";

    if (! program.guardrailNotes.isEmpty())
    {
        logText << categoryLabel << " GENERATOR guardrails:\n";

        for (const auto& note : program.guardrailNotes)
            logText << "  " << note << "\n";
    }

    // Filled by both apply methods in the order of the calls, and that is also the order in which
    // the values are sent.
    std::vector<GeneratedNrpnEdit> sendList;
    int applied = 0, skipped = 0;

    // Interface edits come first, so their NRPNs lead the transfer. Each one counts as applied,
    // because this path has no way to fail.
    for (const auto& edit : edits.interfaceEdits)
    {
        applyGeneratedInterfaceEdit (edit, logText, sendList);
        ++applied;
    }

    // A skipped edit is one that adds nothing to the send list. It may still have changed its
    // control, as happens when the parameter has no NRPN.
    for (const auto& edit : edits.parameterEdits)
    {
        if (applyGeneratedParameterEdit (edit, logText, sendList))
            ++applied;
        else
            ++skipped;
    }

    // Built as a local and moved into place when complete, so the feedback code reads one
    // consistent generation. It holds copies of what was drawn and doesn't follow later edits in
    // the editor.
    LastGeneratedProgram record;

    for (const auto& note : program.guardrailNotes)
        record.guardrailNotes.add (note);

    for (const auto& edit : edits.parameterEdits)
        record.generatedParameterEdits.add (makeGeneratedParameterEditObject (edit));

    for (const auto& edit : edits.interfaceEdits)
        record.generatedInterfaceEdits.add (makeGeneratedInterfaceEditObject (edit));

    // One clock reading serves both the id and the timestamp, so the two can't disagree. The id
    // later becomes the name of the feedback file.
    const auto now = documentClock();
    record.generationId = now.formatted ("%Y%m%d-%H%M%S") + "-" + makeFileNameStem (recipe.id, "bass") + "-seed-" + seedText;
    record.hasGeneration = true;
    record.categoryIndex = category;
    record.categoryId = generatorCategoryId (category);
    record.categoryLabel = categoryLabel;
    record.generatedAt = now.toISO8601 (true);
    record.seed = seedText;
    record.recipeId = recipe.id;
    record.recipeDescription = recipe.description;
    // The name the Program has, not the caption above it.
    record.appProgramName = currentProgramDisplay.getText().trim();
    record.appBank = selectedBankDefaultName();
    record.appBankNumber = selectedBank;
    // Forced into the MIDI program range; a selection of -1, for example, is recorded as 0.
    record.appProgram = juce::jlimit (0, 127, getSelectedProgram());
    record.channel = channel;
    record.unisonVoices = program.unisonVoices;
    record.voiceModePreference = program.voiceModePreference;
    record.voiceModeUsed = program.voiceModeUsed;
    record.experimentalAmount = program.experimentalAmount;
    record.experimentalEdgeAuditionMode = false;
    record.parameterEditCount = static_cast<int> (edits.parameterEdits.size());
    record.interfaceEditCount = static_cast<int> (edits.interfaceEdits.size());
    // Must be read before the list is moved into the transfer at the end of this method.
    record.sendableNrpnCount = static_cast<int> (sendList.size());
    record.skippedCount = skipped;
    record.preFilterTotal = program.preFilterTotal;
    record.postFilterTotal = program.postFilterTotal;
    record.analogDistortionAvailable = inputs.analogDistortionAllowed;
    record.analogDistortionUsed = program.analogDistortionUsed;
    record.analogDistortionType = program.analogDistortionType;
    record.digitalEffectsAvailable = inputs.digitalEffectsAllowed;
    record.digitalEffectsUsed = program.digitalEffectUsed;
    record.digitalEffectName = program.digitalEffectName;
    lastGeneratedProgram = std::move (record);

    // The rating state belongs to the previous generation. Without clearing the file, the next
    // rating would overwrite the earlier generation's JSON instead of getting a name from the new
    // id.
    generatorFeedbackFile = juce::File();
    lastGeneratorRating.clear();
    lastGeneratorBadReason.clear();

    // The macro knobs, panel and status follow the generated values too.
    refreshAllDisplayModels();
    refreshGeneratorRatingButtons();

    logText << categoryLabel << " GENERATOR complete: applied " << applied << " NRPN values to the editor";

    if (skipped > 0)
        logText << ", skipped " << skipped << " unmapped/missing values";

    logText << ". Queued " << static_cast<int> (sendList.size()) << " sendable NRPN values for the A6 transfer.\n\n";
    appendMonitorLog (logText);

    // Comes last because it takes over the list, whose size the log line above still needs.
    startGeneratedProgramTransfer (categoryLabel, std::move (sendList), channel);
}

// Returns true only if a value was added to the send list. False covers two cases: the control was
// not found and nothing changed, or the control was set but has no NRPN to send.
bool MainComponent::applyGeneratedParameterEdit (const GeneratedParameterEdit& edit, juce::String& logText,
                                                 std::vector<GeneratedNrpnEdit>& sendList)
{
    auto* control = findParameterControl (edit.parameterId);

    if (control == nullptr)
    {
        logText << "  SKIP missing parameter " << edit.parameterId << "\n";
        return false;
    }

    // Silent setters: nothing reaches the A6 or the host until the paced transfer.
    if (edit.kind == 1)
        control->setDisplayValueSilently (edit.value);
    else
        control->setRawValueSilently (juce::roundToInt (edit.value));

    // Placed before the NRPN check, so an edit that can't be sent still marks the Program as
    // edited.
    markProgramEdited();

    const auto& info = control->getInfo();

    if (info.nrpn < 0)
    {
        logText << "  SKIP no NRPN " << edit.parameterId << "\n";
        return false;
    }

    // A parameter's raw range may run downwards, and jlimit needs its lower bound first. A range
    // of 127 to 0 becomes low 0 and high 127.
    const auto low = std::min (info.rawMin, info.rawMax), high = std::max (info.rawMin, info.rawMax);
    // The value is read back from the control, not taken from the edit, so the A6 gets what the
    // editor holds after any conversion from display units.
    sendList.push_back ({ edit.parameterId, info.nrpn, juce::jlimit (static_cast<int> (low), static_cast<int> (high), control->getRawValue()) });
    return true;
}

// Limits the value to the 14 bits an NRPN can carry, so 20000 becomes 16383, and uses that same
// number for the editor and the send list. The log parameter is unnamed because nothing is written
// to it.
void MainComponent::applyGeneratedInterfaceEdit (const GeneratedNrpnEdit& edit, juce::String&, std::vector<GeneratedNrpnEdit>& sendList)
{
    const auto value = juce::jlimit (0, 16383, edit.value);
    applyIncomingInterfaceNrpn (edit.nrpn, value, false);
    sendList.push_back ({ edit.label, edit.nrpn, value });
}

// Takes ownership of the list and resets the position, then leaves the sending to
// sendGeneratedNrpnStep. An empty list or a closed MIDI output ends here with an error status, and
// no step is scheduled.
void MainComponent::startGeneratedProgramTransfer (const juce::String& categoryLabel, std::vector<GeneratedNrpnEdit> sendList, int channel)
{
    pendingGeneratedNrpns = std::move (sendList);
    generatedTransferLabel = categoryLabel;
    generatedNrpnSentIndex = 0;
    generatedTransferChannel = juce::jlimit (1, 16, channel);

    if (pendingGeneratedNrpns.empty())
    {
        setGenerationStatus (categoryLabel + " generator did not produce sendable NRPNs.", 1.0, false, true);
        return;
    }

    if (! hasMidiOutput())
    {
        setGenerationStatus (categoryLabel + " applied to the editor; MIDI output is not open.", 1.0, false, true);
        return;
    }

    // The busy flag has to be set before the first step runs, since a step returns at once when it
    // is clear.
    setGenerationStatus (categoryLabel + " sending NRPNs 0/" + juce::String (static_cast<int> (pendingGeneratedNrpns.size())) + "...",
                         0.0, true, false);

    // The safe pointer becomes null if the component is deleted during the delay, so the callback
    // then does nothing.
    runAfterDelay (firstStepDelayMs, [safe = juce::Component::SafePointer<MainComponent> (this)]
    {
        if (safe != nullptr)
            safe->sendGeneratedNrpnStep();
    });
}

// Sends one group and schedules the next call itself, so the message loop runs between groups.
// Position, list, label and channel live in members because they must survive from one call to the
// next.
void MainComponent::sendGeneratedNrpnStep()
{
    if (! generationBusy)
        return;

    const auto label = generatedTransferLabel;
    const auto total = pendingGeneratedNrpns.size();

    // Checked at each step, as the output may close halfway through a transfer.
    if (! hasMidiOutput())
    {
        // Counted before the position is reset. The std::min keeps the unsigned subtraction from
        // wrapping; with 10 values and 4 sent, 6 remain.
        const auto remaining = static_cast<int> (total - std::min (generatedNrpnSentIndex, total));
        pendingGeneratedNrpns.clear();
        generatedNrpnSentIndex = 0;
        setGenerationStatus (label + " transfer stopped; MIDI output closed with " + juce::String (remaining) + " NRPNs remaining.",
                             1.0, false, true);
        appendMonitorLog ("PROGRAM GENERATOR: transfer stopped because MIDI output closed.\n\n");
        return;
    }

    // Both counters advance together: one limits the group, the other keeps the place in the whole
    // list. The last group may be shorter.
    for (size_t sent = 0; sent < nrpnsPerStep && generatedNrpnSentIndex < total; ++sent, ++generatedNrpnSentIndex)
    {
        const auto& entry = pendingGeneratedNrpns[generatedNrpnSentIndex];
        sendNrpnMessages (generatedTransferChannel, entry.nrpn, entry.value);
        lastSentNrpn = entry.nrpn;
        lastSentNrpnValue = entry.value;
    }

    const auto safe = juce::Component::SafePointer<MainComponent> (this);

    if (generatedNrpnSentIndex < total)
    {
        // After the first group of 10 values the text reads 4/10 and the progress is 0.4; the
        // casts to double avoid an integer division that would give 0.
        setGenerationStatus (label + " sending NRPNs " + juce::String (static_cast<int> (generatedNrpnSentIndex)) + "/"
                                 + juce::String (static_cast<int> (total)) + "...",
                             static_cast<double> (generatedNrpnSentIndex) / static_cast<double> (total), true, false);
        runAfterDelay (stepDelayMs, [safe]
        {
            if (safe != nullptr)
                safe->sendGeneratedNrpnStep();
        });
        return;
    }

    // The list is emptied here, so the callback carries the total as a captured count. Busy stays
    // true through the final delay, which keeps the buttons disabled until the transfer is
    // reported as finished.
    pendingGeneratedNrpns.clear();
    generatedNrpnSentIndex = 0;
    setGenerationStatus (label + " finalizing...", 1.0, true, false);
    runAfterDelay (finishDelayMs, [safe, label, count = static_cast<int> (total)]
    {
        if (safe != nullptr)
            safe->onGeneratedTransferFinished (label, count);
    });
}

void MainComponent::onGeneratedTransferFinished (const juce::String& categoryLabel, int count)
{
    setGenerationStatus (categoryLabel + " ready to play.", 1.0, false, false);
    appendMonitorLog (categoryLabel + " GENERATOR transfer complete: sent " + juce::String (count) + " NRPN values. Ready to play.\n\n");
}

// Sets the busy flag as well as the display, so passing false during a transfer would make its
// next step return without sending. The flag is stored first because the button refresh at the end
// reads it.
void MainComponent::setGenerationStatus (const juce::String& text, double progress, bool busy, bool error)
{
    generationBusy = busy;
    // The generator shares this progress value and its bar with the FX map capture.
    fxMapCaptureProgress = juce::jlimit (0.0, 1.0, progress);
    fxMapProgressBar.repaint();

    const auto& palette = getLcdPalette();
    generatorStatusLabel.setText (text, juce::dontSendNotification);
    // An error colour takes precedence over the busy colour, and the palette's own background is
    // used when neither applies.
    generatorStatusLabel.setColour (juce::Label::backgroundColourId,
                                    juce::Colour (error ? statusErrorColour : (busy ? statusBusyColour : palette.activeBackground)));
    generatorStatusLabel.setColour (juce::Label::textColourId, juce::Colour (palette.activeText));
    refreshGenerationPageButtons();
}

void MainComponent::refreshGenerationPageButtons()
{
    const auto busy = generationBusy || isTagHashExportRunning();

    for (size_t i = 0; i < generatorCategoryButtons.size(); ++i)
    {
        generatorCategoryButtons[i].setEnabled (! busy);
        // Bass is the one category drawn at full strength; the others stay dimmed even while
        // enabled.
        generatorCategoryButtons[i].setAlpha (i == GeneratorCategory::bass ? (busy ? 0.55f : 1.0f) : 0.45f);
    }

    const auto setState = [] (juce::Button& button, bool enabled)
    {
        button.setEnabled (enabled);
        button.setAlpha (enabled ? 1.0f : 0.55f);
    };

    setState (createTagHashFileButton, ! busy && ! syncState.bankReceiveActive.load());
    setState (tagReferenceButton, ! busy);
    // A capture button also stays disabled once its checklist is complete, whether or not anything
    // is running.
    setState (captureFilterMapButton, ! busy && ! isFilterMapChecklistComplete());
    setState (captureFxMapButton, ! busy && ! isFxMapChecklistComplete());
    refreshGeneratorRatingButtons();
}

// Without a generation the buttons look dimmed but stay enabled; saveGeneratorFeedback answers
// that case with a hint.
void MainComponent::refreshGeneratorRatingButtons()
{
    const auto busy = generationBusy || isTagHashExportRunning();

    for (auto& button : generatorRatingButtons)
    {
        button.setEnabled (! busy);
        button.setAlpha (lastGeneratedProgram.hasGeneration && ! busy ? 1.0f : 0.45f);
    }
}

// Writes the rating of the latest generation as JSON. The busy test precedes the status calls
// below, which pass busy as false and would otherwise cut a running transfer short.
void MainComponent::saveGeneratorFeedback (const juce::String& rating, const juce::String& badReason, const juce::String& badReasonLabel)
{
    if (! lastGeneratedProgram.hasGeneration)
    {
        setGenerationStatus ("Generate a Program first, then rate it.", 1.0, false, true);
        return;
    }

    // Only the transfer's own flag blocks a rating; a running tag-hash export does not.
    if (generationBusy)
        return;

    const auto& record = lastGeneratedProgram;
    const auto folder = getGenerationFeedbackDirectory (record.categoryIndex);
    // The result is ignored on purpose, because the directory test that follows decides.
    [[maybe_unused]] const auto created = folder.createDirectory();

    if (! folder.isDirectory())
    {
        setGenerationStatus ("Could not create the feedback folder.", 1.0, false, true);
        appendMonitorLog (record.categoryLabel + " FEEDBACK: could not create " + folder.getFullPathName() + "\n\n");
        return;
    }

    // The name is chosen at the first rating and kept until the next generation, so changing a
    // rating replaces the same file.
    if (generatorFeedbackFile == juce::File())
        generatorFeedbackFile = folder.getChildFile (record.generationId + ".json");

    const auto document = makeGeneratorFeedbackDocument (record, documentClock().toISO8601 (true), rating, badReason, badReasonLabel);

    if (! replaceFileTextSafely (generatorFeedbackFile, libraryDocumentText (document)))
    {
        setGenerationStatus ("Could not save feedback.", 1.0, false, true);
        appendMonitorLog (record.categoryLabel + " FEEDBACK: could not save " + generatorFeedbackFile.getFullPathName() + "\n\n");
        return;
    }

    // Remembered only after the file was written, so a failed save leaves the previous rating in
    // place.
    lastGeneratorRating = rating;
    lastGeneratorBadReason = badReason;
    setGenerationStatus (generatorFeedbackStatusText (record.categoryLabel, rating, badReasonLabel), 1.0, false, false);

    juce::String line;
    line << record.categoryLabel << " FEEDBACK: saved " << rating.toUpperCase();

    // A label of plain BAD would only repeat the rating.
    if (badReasonLabel.isNotEmpty() && badReasonLabel != "BAD")
        line << " / " << badReasonLabel;

    line << " for " << record.recipeId << " seed=" << record.seed << "\n"
         << record.categoryLabel << " FEEDBACK: JSON " << generatorFeedbackFile.getFullPathName() << "\n\n";
    appendMonitorLog (line);
}
