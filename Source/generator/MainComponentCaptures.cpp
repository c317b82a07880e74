// Diagnostic captures: the three capture requests of the Generation page with their time-outs,
// the capture files and savers, the two mapping checklists on the capture labels, and the
// envelope-loop monitor and trace of every applied edit buffer.
#include "editor/MainComponent.h"

#include "generator/EnvelopeLoopTrace.h"
#include "library/BoundedFile.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"

namespace
{
/** Everything that differs between the three kinds of capture request. */
struct CaptureRequestTexts
{
    const char* label;
    // Completes the message "could not create the ..." when the capture folder is missing.
    const char* folderDescription;
    const char* schema;
    const char* type;
    const char* category;
    // Passed to makeFileNameStem beside the program's name, for the file name of the capture.
    const char* fallbackStem;
    const char* filePrefix;          ///< before the step number; empty for the bass intake
    const char* waitingStatus;
    const char* requestingLine;
    // Handed to requestProgramEditBuffer as the reason for the request.
    const char* purpose;
    const char* noOutputStatus;
    const char* noOutputLine;
    // This and the next text are empty for the bass intake, which has no checklist to complete;
    // requestCapture reads them for the two maps only.
    const char* completeStatus;
    const char* completeLine;
    const char* timeoutStatus;
    const char* timeoutLine;
};

// The tables are static, so the returned reference stays valid for the rest of the run and they
// are built once. They are filled by position and every field is a const char*, so two swapped
// strings would still compile; keep their order equal to that of the struct.
const CaptureRequestTexts& textsFor (MainComponent::CaptureRequestKind kind)
{
    static const CaptureRequestTexts bass {
        "BASS INTAKE", "bass intake directory", "a6.generator-intake.bass.v1", "generator-reference", "bass", "bass-reference", "",
        "BASS intake waiting for A6 Program data...",
        "BASS INTAKE: requesting current A6 Program edit buffer for reference capture.\n", "for bass reference capture",
        "Open the A6 MIDI output before capturing a bass reference.",
        "BASS INTAKE: no MIDI output is open, so the editor cannot request the current Program edit buffer.\n\n", "", "",
        "BASS intake timed out waiting for A6 Program data.",
        "BASS INTAKE: timed out waiting for the A6 Program edit-buffer response.\n\n"
    };

    static const CaptureRequestTexts fx {
        "FX MAP", "effects mapping verification directory", "a6.effect-mapping-capture.v1", "effect-mapping-capture", "effects",
        "effect-mapping", "fxmap-", "FX map waiting for A6 Program data...",
        "FX MAP: requesting current A6 Program edit buffer for effects mapping.\n", "for effects mapping capture",
        "Open the A6 MIDI output before capturing FX map data.",
        "FX MAP: no MIDI output is open, so the editor cannot request the current Program edit buffer.\n\n",
        "FX map checklist is complete.", "FX MAP: effect mapping checklist is complete. No extra capture is needed.\n\n",
        "FX map timed out waiting for A6 Program data.", "FX MAP: timed out waiting for the A6 Program edit-buffer response.\n\n"
    };

    static const CaptureRequestTexts filter {
        "FILTER MAP", "filter mapping verification directory", "a6.filter-mapping-capture.v1", "filter-mapping-capture", "filters",
        "filter-mapping", "filtermap-", "Filter map waiting for A6 Program data...",
        "FILTER MAP: requesting current A6 Program edit buffer for filter mapping.\n", "for filter mapping capture",
        "Open the A6 MIDI output before capturing filter map data.",
        "FILTER MAP: no MIDI output is open, so the editor cannot request the current Program edit buffer.\n\n",
        "Filter map checklist is complete.", "FILTER MAP: filter mapping checklist is complete. No extra capture is needed.\n\n",
        "Filter map timed out waiting for A6 Program data.", "FILTER MAP: timed out waiting for the A6 Program edit-buffer response.\n\n"
    };

    if (kind == MainComponent::CaptureRequestKind::fxMap)
        return fx;

    // The bass texts serve every kind that is neither of the two maps.
    return kind == MainComponent::CaptureRequestKind::filterMap ? filter : bass;
}

// Copies the texts shared by all captures of a kind. The file prefix and the step fields keep
// their defaults here; checklistCaptureKind fills them for the two maps.
CaptureKind captureKindWithTexts (const CaptureRequestTexts& texts, const juce::File& folder)
{
    CaptureKind kind;
    kind.folder = folder;
    kind.label = texts.label;
    kind.folderDescription = texts.folderDescription;
    kind.schema = texts.schema;
    kind.type = texts.type;
    kind.category = texts.category;
    kind.fallbackStem = texts.fallbackStem;
    return kind;
}

// Callers take an empty image to mean that the dump could not be unpacked, and go on with a
// fallback name or a message.
std::vector<juce::uint8> imageOfDump (const juce::MemoryBlock& dump)
{
    return unpackProgramDumpMessage (static_cast<const juce::uint8*> (dump.getData()), static_cast<int> (dump.getSize()));
}

// A default-constructed File means there is no usable target, so it counts as a failed write and
// nothing is attempted.
bool writeBytes (const juce::File& file, const void* data, size_t size)
{
    return file != juce::File() && replaceFileContentSafely (file, data, size);
}
} // namespace

//==============================================================================================
void MainComponent::requestBassIntake()       { requestCapture (CaptureRequestKind::bassIntake); }
void MainComponent::requestFxMapCapture()     { requestCapture (CaptureRequestKind::fxMap); }
void MainComponent::requestFilterMapCapture() { requestCapture (CaptureRequestKind::filterMap); }

// At most one of these flags is set after requestCapture. They are atomic because the time-out
// claims its flag with an exchange, so that only one side can find it set.
std::atomic<bool>& MainComponent::capturePurposeFlag (CaptureRequestKind kind)
{
    if (kind == CaptureRequestKind::fxMap)
        return fxMapCaptureRequested;

    return kind == CaptureRequestKind::filterMap ? filterMapCaptureRequested : bassReferenceCaptureRequested;
}

// Checks first, then raises the flag of this kind, asks for the edit buffer and starts the
// time-out. The checks return before any flag is touched, so a refused request leaves an earlier
// one waiting as it was. While a generation is busy the call does nothing and reports nothing.
void MainComponent::requestCapture (CaptureRequestKind kind)
{
    if (generationBusy)
        return;

    const auto& texts = textsFor (kind);
    const auto fx = kind == CaptureRequestKind::fxMap;
    const auto filter = kind == CaptureRequestKind::filterMap;

    // Only the maps can be complete. The labels are refreshed as well, since they may still show
    // the texts of the other checklist.
    if ((fx && isFxMapChecklistComplete()) || (filter && isFilterMapChecklistComplete()))
    {
        if (fx)
            refreshFxMapStatus();
        else
            refreshFilterMapStatus();

        setGenerationStatus (texts.completeStatus, 1.0, false, false);
        appendMonitorLog (texts.completeLine);
        return;
    }

    if (! hasMidiOutput())
    {
        setGenerationStatus (texts.noOutputStatus, 1.0, false, true);
        appendMonitorLog (texts.noOutputLine);
        return;
    }

    // Sets the flag of this kind and clears the other two in one pass, so a new request takes over
    // from one still waiting. This must come before the request below, or a fast answer could
    // arrive with no purpose set.
    for (const auto other : { CaptureRequestKind::bassIntake, CaptureRequestKind::fxMap, CaptureRequestKind::filterMap })
        capturePurposeFlag (other).store (other == kind);

    if (fx)
        refreshFxMapStatus();
    else if (filter)
        refreshFilterMapStatus();

    setGenerationStatus (texts.waitingStatus, 0.08, true, false);
    appendMonitorLog (texts.requestingLine);

    // Numbers the requests so that each timer knows its own. If request 5 starts while request 4
    // still waits, the timer of 4 later finds 5 as the current number and does nothing.
    const auto number = ++captureRequestNumber;
    requestProgramEditBuffer (texts.purpose, -1);

    // The timer can outlive the component, so the lambda holds a SafePointer and tests it before
    // the call. Kind and number are copied, as the locals are gone by then.
    runAfterDelay (editBufferRequestTimeoutMilliseconds, [safe = juce::Component::SafePointer<MainComponent> (this), kind, number]
    {
        if (safe != nullptr)
            safe->onCaptureRequestTimeout (kind, number);
    });
}

void MainComponent::onCaptureRequestTimeout (CaptureRequestKind kind, int requestNumber)
{
    // An earlier request's timer must not end the one that now waits.
    if (requestNumber != captureRequestNumber)
        return;

    // The dump and the time-out race for the flag: whoever takes it decides the outcome.
    if (! capturePurposeFlag (kind).exchange (false))
        return;

    // Reached only when the time-out has claimed the flag, so the pending mark is not cleared for
    // a capture that was already answered.
    editBufferRequestPending.store (false);
    const auto& texts = textsFor (kind);
    setGenerationStatus (texts.timeoutStatus, 1.0, false, true);
    appendMonitorLog (texts.timeoutLine);
}

//==============================================================================================
CaptureResult MainComponent::writeCaptureFiles (const juce::MemoryBlock& dump, const DecodedProgram& decoded, const CaptureKind& kind)
{
    // The result is ignored on purpose of the test below: what counts is whether the folder exists
    // afterwards, and that also holds when it was there before.
    kind.folder.createDirectory();

    if (! kind.folder.isDirectory())
        return { kind.label + ": could not create the " + kind.folderDescription + ".\n\n", false };

    // An image that could not be unpacked does not stop the capture. The raw dump is still worth
    // keeping, and the name then comes from the program display.
    const auto image = imageOfDump (dump);
    const auto name = (image.empty() ? currentProgramDisplay.getText() : programNameTextFromDump (image)).trim();
    // Read once, so that the time in the file names and the capturedAt value of the document
    // agree.
    const auto now = documentClock();

    // The A6's name reaches the file name only as a stem; a second capture within the same
    // second gets a number instead of replacing the first.
    const auto stem = captureFileTimeStamp (now) + "-" + kind.filePrefix + makeFileNameStem (name, kind.fallbackStem);
    // The three files share this base name and differ only in their extension, which is how a
    // dump, its unpacked image and its description are matched later.
    const auto base = firstUnusedCaptureBaseName (kind.folder, stem);
    const auto sysExFile = childFileWithin (kind.folder, base + captureSysExExtension);
    const auto unpackedFile = childFileWithin (kind.folder, base + captureUnpackedExtension);
    const auto jsonFile = childFileWithin (kind.folder, base + captureJsonExtension);

    CaptureDocumentContext context;
    context.capturedAt = now.toISO8601 (true);
    context.name = name;
    // Bank and program are the editor's current selection, not something read from the dump.
    context.appBank = selectedBankDefaultName();
    context.appBankNumber = selectedBank;
    context.appProgram = getSelectedProgram();
    // Only the bare file names go into the document, so the folder can be moved without making
    // them wrong.
    context.rawSysExFile = base + captureSysExExtension;
    context.unpackedFile = base + captureUnpackedExtension;
    context.rawByteLength = static_cast<int> (dump.getSize());
    // Both binary files are written before the document is made, because the document is built
    // from a context that holds whether each of them was saved.
    context.savedRaw = writeBytes (sysExFile, dump.getData(), dump.getSize());
    context.savedUnpacked = writeBytes (unpackedFile, image.data(), image.size());

    auto document = makeCaptureDocument (kind, context, image, decoded);
    const auto savedJson = jsonFile != juce::File() && replaceFileTextSafely (jsonFile, libraryDocumentText (document));

    if (! savedJson)
    {
        // The document was built before the outcome of its own save was known. On failure it is
        // marked and written once more. The outcome of that second attempt is not looked at: the
        // capture is reported as not saved and a checklist step does not advance.
        document.getDynamicObject()->setProperty ("savedJson", false);

        if (jsonFile != juce::File())
            replaceFileTextSafely (jsonFile, libraryDocumentText (document));
    }

    // Without its raw dump and its description a capture is of no use for mapping.
    if (context.savedRaw && savedJson)
        return { captureSavedText (kind, name, document, jsonFile, sysExFile), true };

    return { captureNotSavedText (kind, name, jsonFile, sysExFile), false };
}

// Category index 0 is BASS, so the files go to the intake folder of that category.
CaptureResult MainComponent::saveBassIntakeCapture (const juce::MemoryBlock& dump, const DecodedProgram& decoded)
{
    return writeCaptureFiles (dump, decoded, captureKindWithTexts (textsFor (CaptureRequestKind::bassIntake),
                                                                   getGeneratorIntakeCategoryDirectory (0)));
}

// Meant for the two maps. It puts the step into the capture twice: in the file prefix, for people
// and for finding files again, and in fields for the document.
CaptureKind MainComponent::checklistCaptureKind (CaptureRequestKind kind, int step, const CaptureStep& captureStep) const
{
    const auto& texts = textsFor (kind);
    const auto folderName = kind == CaptureRequestKind::fxMap ? LibraryFolderNames::effectMappingVerification
                                                              : LibraryFolderNames::filterMappingVerification;
    auto captureKind = captureKindWithTexts (texts, getGeneratorIntakeDirectory().getChildFile (folderName));
    // An FX capture is named time stamp, "fxmap-", step number, step id and program name, joined
    // by hyphens. findFilterMapResumeStep recognises captured steps by file name, so a change to
    // this pattern must be matched in filterMapStepWildcard.
    captureKind.filePrefix = texts.filePrefix + paddedStepNumber (step) + "-" + makeFileNameStem (captureStep.id, "step") + "-";
    captureKind.captureStepIndex = step;
    captureKind.captureStepId = captureStep.id;
    captureKind.captureStepGroup = captureStep.group;
    captureKind.captureStepTarget = captureStep.target;
    captureKind.captureStepInstruction = captureStep.instruction;
    captureKind.captureStepNrpn = captureStep.nrpn;
    return captureKind;
}

CaptureResult MainComponent::saveFxMapCapture (const juce::MemoryBlock& dump, const DecodedProgram& decoded)
{
    const auto& plan = fxMapPlan();
    const auto step = fxMapStep;

    // Steps count from 0, so a plan of 10 accepts 0 to 9 and a step of 10 means complete. The test
    // also guards the index into the plan below.
    if (step < 0 || step >= static_cast<int> (plan.size()))
        return { "FX MAP: effect mapping checklist is already complete. No capture was saved.\n\n", false };

    auto result = writeCaptureFiles (dump, decoded, checklistCaptureKind (CaptureRequestKind::fxMap, step, plan[static_cast<size_t> (step)]));

    // A step whose capture failed stays current, so that it can be captured again.
    if (result.saved)
        fxMapStep = step + 1;

    // Runs after a failed capture too, which puts the step's own texts back over any last-edit
    // text in the detail label.
    refreshFxMapStatus();
    return result;
}

CaptureResult MainComponent::saveFilterMapCapture (const juce::MemoryBlock& dump, const DecodedProgram& decoded)
{
    const auto& plan = filterMapPlan();
    const auto size = static_cast<int> (plan.size());
    const auto step = filterMapStep;

    // The same bounds as for the FX map; the checklist may already be complete when a dump
    // arrives.
    if (step < 0 || step >= size)
        return { "FILTER MAP: filter mapping checklist is already complete. No capture was saved.\n\n", false };

    auto result = writeCaptureFiles (dump, decoded,
                                     checklistCaptureKind (CaptureRequestKind::filterMap, step, plan[static_cast<size_t> (step)]));

    if (result.saved)
    {
        // If step 3 was just saved and files for 4 and 5 exist, the loop ends at 6. When it
        // reaches the size of the plan the checklist counts as complete. The size test comes
        // first, so no step beyond the plan is looked up. The FX map moves on by one step only.
        filterMapStep = step + 1;

        // Steps captured in an earlier run of the program are not asked for again.
        while (filterMapStep < size && findFilterMapResumeStep (filterMapStep))
            ++filterMapStep;
    }

    refreshFilterMapStatus();
    return result;
}

//==============================================================================================
bool MainComponent::isFxMapChecklistComplete() const
{
    // The step is the index of the next capture, so it equals the size of the plan once the last
    // step is saved. An empty plan is complete from the start.
    return fxMapStep >= static_cast<int> (fxMapPlan().size());
}

bool MainComponent::isFilterMapChecklistComplete() const
{
    return filterMapStep >= static_cast<int> (filterMapPlan().size());
}

// Both checklists write to the same three labels, so the one refreshed last is the one on show.
void MainComponent::refreshFxMapStatus()
{
    showCaptureChecklistTexts (captureChecklistTexts (CaptureChecklist::fxMap, fxMapPlan(), fxMapStep));
}

void MainComponent::refreshFilterMapStatus()
{
    showCaptureChecklistTexts (captureChecklistTexts (CaptureChecklist::filterMap, filterMapPlan(), filterMapStep));
}

void MainComponent::showCaptureChecklistTexts (const std::optional<CaptureChecklistTexts>& texts)
{
    // Without texts the labels keep what they show.
    if (! texts)
        return;

    // No notification is sent, so setting these texts does not call the labels' listeners.
    captureStatusLabel.setText (texts->status, juce::dontSendNotification);
    captureInstructionLabel.setText (texts->instruction, juce::dontSendNotification);
    captureDetailLabel.setText (texts->detail, juce::dontSendNotification);
}

void MainComponent::showFxMapLastEdit (const juce::String& action, int nrpn, int value)
{
    // The button shows only on the Generation page in diagnostic mode.
    if (! captureFxMapButton.isVisible())
        return;

    const auto text = fxMapLastEditText (fxMapPlan(), fxMapStep, action, nrpn, value);

    // An empty text means there is nothing to say about this edit, and the detail of the current
    // step stays visible.
    if (text.isNotEmpty())
        captureDetailLabel.setText (text, juce::dontSendNotification);
}

// Replaces the detail text until the next checklist refresh or edit. Unlike showFxMapLastEdit it
// does not test whether the page is visible.
void MainComponent::showVerificationLastEdit (const A6ParameterInfo& info, int rawValue)
{
    captureDetailLabel.setText ("Editing: " + juce::String (info.name) + " / " + juce::String (info.id) + " / raw "
                                            + juce::String (rawValue),
                                        juce::dontSendNotification);
}

// Tells whether a step has been captured before, judged only by a matching file name in the
// verification folder. The files are not opened and subfolders are not searched, so deleting a
// step's files makes it count as open again. A missing folder means that nothing was captured.
bool MainComponent::findFilterMapResumeStep (int step) const
{
    const auto folder = getGeneratorIntakeDirectory().getChildFile (LibraryFolderNames::filterMappingVerification);

    if (! folder.isDirectory())
        return false;

    return folder.getNumberOfChildFiles (juce::File::findFiles, filterMapStepWildcard (step)) > 0;
}

//==============================================================================================
juce::String MainComponent::envelopeLoopEditorValueText (const juce::String& parameterId, bool loopType) const
{
    // Looks the control up by id on each call; an id without a control gives a placeholder, so the
    // monitor line is still complete.
    const auto* control = findParameterControl (parameterId);

    if (control == nullptr)
        return "editor n/a";

    // The raw value is named by its nearest stage or type, so the number is added to show how far
    // the control is from the exact code.
    const auto raw = control->getRawValue();
    return "editor " + (loopType ? loopTypeName (raw) : loopEndStageName (raw)) + "(raw " + juce::String (raw) + ")";
}

// Only builds the text; the caller decides where it goes. One heading line is followed by a line
// for each envelope block, which sets the bytes of the dump beside the editor's control values so
// that a wrong mapping shows up as a difference.
juce::String MainComponent::logEnvelopeLoopMonitor (const juce::MemoryBlock& dump, const juce::String& context)
{
    const auto image = imageOfDump (dump);

    if (image.empty())
        return "ENV LOOP MONITOR: " + context + " could not decode the Program payload.\n";

    // The name is looked for in the image, then in the program display, and a fixed text stands in
    // when both are blank.
    auto name = programNameFromImage (image).trim();

    if (name.isEmpty())
        name = currentProgramDisplay.getText().trim();

    if (name.isEmpty())
        name = "unnamed Program";

    auto text = "ENV LOOP MONITOR: " + context + " " + bankDisplayName (selectedBank) + " " + paddedStepNumber (getSelectedProgram())
              + " " + name + "\n";

    for (const auto& block : envelopeLoopBlocks)
    {
        const juce::String id (block.id);
        // For the first block the ids are "env1.loopend" and "env1.looptype". The flag chooses
        // between stage names and type names.
        text << envelopeLoopMonitorLine (image, block, envelopeLoopEditorValueText (id + ".loopend", false),
                                         envelopeLoopEditorValueText (id + ".looptype", true));
    }

    return text;
}

// Compares the dump with the previous one, builds the trace document and queues six files: a
// time-stamped and a "latest" copy each of the dump, the image and the document. It returns the
// monitor text without waiting for the writes.
juce::String MainComponent::writeEnvelopeLoopTrace (const juce::MemoryBlock& dump, const DecodedProgram& decoded, const juce::String& source)
{
    const auto folder = getSyncCapturesDirectory().getChildFile ("EnvelopeLoopTrace");
    folder.createDirectory();

    if (! folder.isDirectory())
        return "ENV LOOP TRACE: could not create the envelope loop trace directory.\n";

    const auto image = imageOfDump (dump);
    const auto patchName = (image.empty() ? currentProgramDisplay.getText() : programNameFromImage (image)).trim();
    const auto now = documentClock();
    const auto stem = captureFileTimeStamp (now) + "-env-loop-" + makeFileNameStem (patchName, "program");
    // This file is both the output of one trace and the comparison base of the next. It has to be
    // read before the new image is queued below, or the image would be compared with itself and
    // show no changes.
    const auto latestImageFile = folder.getChildFile ("latest.unpacked.bin");

    std::optional<std::vector<juce::uint8>> previous;
    juce::MemoryBlock previousBytes;

    // While the previous trace's files are still being written, their bytes are what the
    // file will hold.
    if (auto pending = backgroundFileWriter.pendingContentOf (latestImageFile))
        previousBytes = std::move (*pending);
    else if (auto stored = readBoundedFileBytes (latestImageFile, maximumSysExFileBytes))
        previousBytes = std::move (*stored);

    // An absent or empty file leaves previous without a value, which the document reports as no
    // changes rather than as a change of every byte.
    if (previousBytes.getSize() > 0)
    {
        const auto* bytes = static_cast<const juce::uint8*> (previousBytes.getData());
        previous = std::vector<juce::uint8> (bytes, bytes + previousBytes.getSize());
    }

    EnvelopeLoopTraceContext context;
    context.source = source;
    context.capturedAt = now.formatted ("%Y-%m-%d %H:%M:%S %Z");
    context.patchName = patchName;
    context.appBank = bankDisplayName (selectedBank);
    context.appBankNumber = selectedBank;
    context.appProgram = getSelectedProgram();
    // The tab is shown counting from 1, so index 0 gives 1. An index outside 0 to 2 is held to the
    // nearest end: -1 gives 1 and 5 gives 3.
    context.selectedEnvelopeTab = juce::jlimit (0, 2, selectedEnvelopeIndex) + 1;
    context.rawSysExFile = stem + captureSysExExtension;
    context.unpackedFile = stem + captureUnpackedExtension;
    context.rawByteLength = static_cast<int> (dump.getSize());

    const auto document = makeEnvelopeLoopTraceDocument (context, image, previous, decoded,
                                                         [this] (const juce::String& id) -> std::optional<LoopControlValue>
    {
        // Both numbers come from one reading of the same control: the raw value and its conversion
        // to display units. An id without a control gives no value, so the document can tell it
        // apart from a control that stands at 0.
        if (const auto* control = findParameterControl (id))
            return LoopControlValue { control->getRawValue(), control->rawToDisplayValue (control->getRawValue()) };

        return std::nullopt;
    });

    const auto json = libraryDocumentText (document);
    // Points into the text of json and does not own it, so json must stay alive until the block
    // below has copied the bytes.
    const auto jsonBytes = json.toUTF8();
    // sizeInBytes counts the terminating zero, which must not reach the file: the text "{}"
    // reports 3 bytes and 2 are copied.
    const juce::MemoryBlock jsonBlock (jsonBytes.getAddress(), jsonBytes.sizeInBytes() - 1);
    const juce::MemoryBlock imageBlock (image.data(), image.size());

    // Written for every applied edit buffer, in this order, on the writer's thread: six files
    // replaced one by one would hold up the editor for each dump the A6 sends.
    std::vector<BackgroundFileWriter::FileContent> files;
    // Each entry holds its own copy of the bytes, since the writer uses them after this method and
    // its locals are gone.
    const auto add = [&] (const juce::String& fileName, const juce::MemoryBlock& bytes)
    {
        files.push_back ({ childFileWithin (folder, fileName), bytes });
    };

    add (stem + captureSysExExtension, dump);
    add ("latest.syx", dump);
    add (stem + captureUnpackedExtension, imageBlock);
    // The next trace asks for this entry through pendingContentOf while it is still queued, so the
    // name must stay the same as that of latestImageFile.
    add ("latest.unpacked.bin", imageBlock);
    add (stem + captureJsonExtension, jsonBlock);
    add ("latest.json", jsonBlock);

    // The completion callback captures a copy of the message target instead of this, because the
    // editor may be closed before the writes end.
    backgroundFileWriter.write (std::move (files), [target = postedMessageTarget] (bool allWritten)
    {
        if (allWritten)
            return;

        // The log belongs to the user interface, so the message is posted to the message thread.
        // The target is tested there, at the moment of use, and not when the callback is queued.
        juce::MessageManager::callAsync ([target]
        {
            if (target != nullptr)
                target->appendMonitorLog ("ENV LOOP TRACE: one or more trace files could not be written.\n");
        });
    });

    // Both counts come from the document just built. A failed write is reported later by its own
    // log line, after this text.
    return "ENV LOOP TRACE: saved " + juce::String (document["mappedLoopValues"].size()) + " mapped loop values and "
         + juce::String (static_cast<int> (document["changeCountFromPreviousTrace"])) + " envelope-byte changes since the previous trace.\n"
         + "ENV LOOP TRACE: latest JSON " + folder.getChildFile ("latest.json").getFullPathName() + "\n";
}
