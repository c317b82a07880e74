// Applying a Program to the editor: a decoded dump or a slot's stored values go into the
// controls silently (nothing is sent, nothing is marked edited), a slot's Program document is
// found in the library when no dump is known, and the editor's envelopes go back into an image.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectReadback.h"

#include "device/ProgramDumpDecoder.h"
#include "device/ProgramSysexCache.h"
#include "library/DocumentJson.h"
#include "library/EditorEnvelopeImage.h"
#include "library/LibraryNames.h"
#include "library/ProgramDocumentLookup.h"
#include "library/WedgePresetAssignment.h"
#include "parameters/ModulationRoutes.h"
#include "editor/SharedHelpers.h"

namespace
{

// The part after the first dot must equal a whole name in the list: "env2.loopend" matches, while
// "env2.loopends" or "lfo1.shape" does not. The list is static, so it is built once and not for
// every value of a dump.
bool isEnvelopeLoopOrCurveId (const juce::String& id)
{
    if (! (id.startsWith ("env1.") || id.startsWith ("env2.") || id.startsWith ("env3.")))
        return false;

    static const juce::StringArray names { "loopstart", "loopend", "loopcount", "looptype", "smoothtime", "smoothslope", "shape" };
    return names.contains (id.fromFirstOccurrenceOf (".", false, false));
}

// The leading space lets items be joined without a separator. A control with raw value 64 that
// displays as 0.5 adds its id followed by "=0.50(raw 64)".
juce::String reportItem (const ParameterControl& control)
{
    const auto raw = control.getRawValue();
    return " " + juce::String (control.getInfo().id) + "=" + juce::String (control.rawToDisplayValue (raw), 2) + "(raw "
         + juce::String (raw) + ")";
}

// 7 becomes "007", and 127 stays as it is.
juce::String threeDigits (int program)
{
    return juce::String (program).paddedLeft ('0', 3);
}
} // namespace

//==============================================================================================
std::vector<int> MainComponent::snapshotParameterRawValues() const
{
    std::vector<int> values;
    values.reserve (parameterControls.size());

    // A missing control still takes a place, as 0, so that each index means the same control here
    // and in parameterControls. reportChangedParametersToHost compares the two by index.
    for (const auto& control : parameterControls)
        values.push_back (control != nullptr ? control->getRawValue() : 0);

    return values;
}

// The snapshot has to be taken before the first control is changed, and the control list must keep
// its order until this call. Only controls whose raw value differs are reported, so applying a
// Program equal to the shown one reports nothing.
void MainComponent::reportChangedParametersToHost (const std::vector<int>& rawBefore)
{
    // The host's parameters follow applied values as they follow values the A6 sends.
    for (size_t i = 0; i < parameterControls.size() && i < rawBefore.size(); ++i)
        if (const auto* control = parameterControls[i].get(); control != nullptr && control->getRawValue() != rawBefore[i])
            reportParameterToHost (control->getInfo(), control->getRawValue());
}

void MainComponent::applyDecodedProgramToEditor (const DecodedProgram& program)
{
    noteProjectStateChange();

    // The host project's sound ends before any value of the dump goes in. When it was showing,
    // this brings the slot's own tools back first, and the dump is then applied over them.
    endHostProjectSound (true);
    // This is the state that the host report at the end compares with, so it must precede the loop
    // below.
    const auto before = snapshotParameterRawValues();
    juce::String squareWaveReport, envelopeReport;

    for (const auto& entry : program.parameterValues)
    {
        auto* control = findParameterControl (entry.parameterId);

        // A decoded value whose id has no control here is skipped; the rest of the dump still
        // applies.
        if (control == nullptr)
            continue;

        // The decoder marks which scale each value is in. A display value has to pass through the
        // control's conversion, while a raw one is set directly; mixing them up would put the
        // control at another position.
        if (entry.isDisplayValue)
            control->setDisplayValueSilently (entry.value);
        else
            control->setRawValueSilently (entry.value);

        // The items are read back from the control after the set, so the report shows what the
        // control took, which can differ from the number in the dump.
        if (isOscPwmOrEnv1LevelParameterId (entry.parameterId))
            squareWaveReport << reportItem (*control);
        else if (isEnvelopeLoopOrCurveId (entry.parameterId))
            envelopeReport << reportItem (*control);
    }

    if (diagnosticMode)
    {
        if (squareWaveReport.isNotEmpty())
            appendMonitorLog ("Program dump square wave values:" + squareWaveReport + "\n");

        if (envelopeReport.isNotEmpty())
            appendMonitorLog ("Program dump envelope loop/curve values:" + envelopeReport + "\n");
    }

    // Found once before the loop, because a digital-effect value is known by its byte index only
    // together with the algorithm it belongs to.
    const auto algorithm = decodedEffectAlgorithm (program);

    for (const auto& entry : program.interfaceValues)
    {
        // Kind 1 entries are digital-effect values addressed by byte index; the other kinds are
        // addressed by their NRPN number.
        if (entry.kind == 1)
            applyStoredDigitalEffectParameters (algorithm, entry.byteIndex, entry.value);
        else
            routeInterfaceNrpn (entry.nrpn, entry.value, false);
    }

    for (const auto& route : program.modRoutes)
    {
        const juce::String name (route.name);
        const auto index = modRouteIndex (name);

        // A route name the table does not know sets nothing in the overlay, but its indicator is
        // still updated from the dump.
        if (index >= 0)
            modOverlay.setRouteValues (name, route.enabled, route.sourceCategory, route.sourceType, route.destination,
                                       route.level, route.offset);

        updateModRouteIndicator (name, route.enabled);
    }

    // Written for dumps with and without curves: a dump without them must clear the flag left by
    // an earlier one. writeEditorEnvelopesIntoImage passes it on when the envelopes are exported.
    envelopeCurvesFromDecodedDump = program.hasEnvelopeCurves;

    if (program.hasEnvelopeCurves)
    {
        // Curve types are held to 0 to 8, so a byte of 12 from a damaged dump is kept as 8.
        // Without curves in the dump, the earlier types stay in the table.
        for (size_t e = 0; e < envelopeStageCurveTypes.size(); ++e)
            for (size_t slot = 0; slot < envelopeStageCurveTypes[e].size(); ++slot)
                envelopeStageCurveTypes[e][slot] = juce::jlimit (0, 8, static_cast<int> (program.envelopeCurves[e][slot]));

        envelopeStageCurvesInitialised = true;
    }

    // The controls now show the Program that was applied, so the shown values no longer count as
    // borrowed.
    currentSlotShowsBorrowedValues = false;

    // The displays are refreshed once, after values, routes and curves are all in, so that none is
    // drawn from a half-applied Program.
    refreshDisplaysAfterIncomingValues();
    refreshPerformanceSwitches();
    refreshEffectsRouting();
    syncAllMacroKnobs();
    refreshMacroPanel();
    refreshMacroStatusText();
    refreshFilterModLeds();
    requestTuningDisplayRefresh();
    requestWaveDisplayRefresh();
    requestModulationDisplayRefresh();
    requestLfoDisplayRefresh();
    requestEnvelopeDisplayRefresh();
    requestPostFilterDisplayRefresh();
    requestControlStateRefresh();

    keepWedgePresetWithShownEffect (true, "Program dump holds another digital-effect algorithm");
    // Last, so that whatever the steps above changed in the controls is compared with the
    // snapshot, and the host hears of each changed control once with its final value.
    reportChangedParametersToHost (before);
}

//==============================================================================================
void MainComponent::applyStoredEditorParameterValues()
{
    // The selected slot's sound is sought in a fixed order: a known dump, then a Program document
    // found in the library, then the slot's stored parameter values. If none of them gives
    // anything, the controls stay as they are and are marked as borrowed.
    endHostProjectSound (true);

    const auto bank = selectedBank;
    const auto program = getSelectedProgram();
    const auto slotText = bankIds[slotBankIndex (bank)] + " " + threeDigits (program);

    juce::MemoryBlock dump;

    // A Program document of the slot's name stands in only for a slot that holds nothing of
    // its own: values the user set or loaded there are never replaced by an older document.
    if (! loadProgramSysexForSlot (bank, program, dump) && ! slotHoldsParameters (bank, program))
        if (const auto file = findProgramFileForSlot (bank, program); file != juce::File())
            loadCachedProgramData (bank, program, file);

    // Asked a second time because loadCachedProgramData may just have stored a dump for this slot.
    // If it took only parameter values from the document, this fails and the stored values are
    // applied further down.
    if (loadProgramSysexForSlot (bank, program, dump))
    {
        DecodedProgram decoded;

        // An undecodable dump applies nothing: the controls keep what they show, which is not
        // this slot's.
        if (! decodeProgramDump (static_cast<const juce::uint8*> (dump.getData()), static_cast<int> (dump.getSize()), decoded))
        {
            currentSlotShowsBorrowedValues = true;
            keepWedgePresetWithShownEffect (false, {});
            return;
        }

        // The slot number decides which dump is applied. The names are compared only for a
        // diagnostic message, in normalized form, and a mismatch does not stop the apply.
        const auto slotName = programNames[slotBankIndex (bank)][slotProgramIndex (program)].trim();
        const auto dumpName = programNameFromDump (dump).trim();

        if (diagnosticMode && slotName.isNotEmpty() && dumpName.isNotEmpty() && normalizeName (slotName) != normalizeName (dumpName))
            appendMonitorLog ("Applying cached Program dump by slot despite name mismatch for " + slotText + ": editor=\"" + slotName
                              + "\" dump=\"" + dumpName + "\".\n");

        applyDecodedProgramToEditor (decoded);
        appendMonitorLog (logEnvelopeLoopMonitor (dump, "cached Program dump"));

        juce::String summary ("Applied OSC1 tuning from cached Program dump: semitone=" + juce::String (decoded.osc1Semitone)
                              + " cents=" + juce::String (decoded.osc1Cents) + " fine=" + juce::String (decoded.osc1Fine));

        // The table holds pointers, so the long report texts are not copied. They belong to
        // decoded, which lives until the end of this block.
        const std::pair<const char*, const juce::String*> reports[] {
            { "; applied patch controls:", &decoded.oscillatorReport }, { "; applied OSC2 controls:", &decoded.osc2Report },
            { "; applied performance controls:", &decoded.performanceReport }, { "; applied filter controls:", &decoded.filterReport },
            { "; applied envelope controls:", &decoded.envelopeReport }, { "; applied LFO/S&H controls:", &decoded.lfoReport },
            { "; applied effects controls:", &decoded.voiceReport }
        };

        // The section reports name every decoded field (over 10 kB together); the status log
        // takes them only in diagnostic mode, so that a selection stays quick with MONITOR shown.
        if (diagnosticMode)
            for (const auto& [caption, text] : reports)
                if (text->isNotEmpty())
                    summary << caption << *text;

        // Reads the controls after the apply, so the log shows what they hold beside what the dump
        // contained. Ids without a control are left out, and if none is found the heading goes
        // too.
        const auto describeControls = [this] (const char* heading, std::initializer_list<std::pair<const char*, const char*>> items,
                                              bool withDisplay)
        {
            juce::String part;

            for (const auto& [id, label] : items)
                if (const auto* control = findParameterControl (id))
                    part << label << (withDisplay ? juce::String (control->rawToDisplayValue (control->getRawValue()), 2) + "(raw "
                                                        + juce::String (control->getRawValue()) + ")"
                                                  : juce::String (control->getRawValue()));

            return part.isEmpty() ? part : heading + part;
        };

        summary << describeControls ("; OSC2 tuning UI after apply:",
                                     { { "osc2.semitone", " semitone=" }, { "osc2.cents", " cents=" }, { "osc2.fine", " fine=" } }, true);
        summary << describeControls ("; OSC2 wave UI after apply:",
                                     { { "osc2.sine", " sineRaw=" }, { "osc2.triangle", " triangleRaw=" },
                                       { "osc2.saw", " sawRaw=" }, { "osc2.square", " squareRaw=" } },
                                     false);
        appendMonitorLog (summary + ".\n");
        return;
    }

    // Without a dump the slot's effect is known only by its Wedge preset, if it has one.
    keepWedgePresetWithShownEffect (false, {});

    if (slotHoldsParameters (bank, program))
    {
        // Taken right before the values go in, for the same host report as after a dump.
        const auto before = snapshotParameterRawValues();
        const auto applied = applyDocumentParameters (slotParameters[static_cast<size_t> (bank)][static_cast<size_t> (program)]);

        // A slot can hold values of which none could be applied. The count is 0 then, and the code
        // goes on to the borrowed state below, as for an empty slot.
        if (applied >= 1)
        {
            currentSlotShowsBorrowedValues = false;
            reportChangedParametersToHost (before);
            appendMonitorLog ("Applied " + juce::String (applied) + " stored editor parameter values for " + slotText + ".\n");
            return;
        }
    }

    // The controls still show what was there before this slot was selected, and the flag records
    // that those values are not the slot's own.
    currentSlotShowsBorrowedValues = true;
    appendMonitorLog ("No local Program data available for " + slotText
                      + "; mapped Program controls were not changed. Load/sync a Program dump or save editor parameter values for this slot.\n");
}

// True means that the selected slot's name or its display was changed. A dump without a name, or
// with the name already shown, returns false and touches nothing.
bool MainComponent::updateProgramNameFromDump (const juce::MemoryBlock& dump)
{
    const auto name = programNameFromDump (dump).trim();

    if (name.isEmpty())
        return false;

    // The bank is clamped because it indexes the name table directly below.
    const auto bank = clampLibraryBank (selectedBank);
    const auto program = getSelectedProgram();
    auto& slotName = programNames[static_cast<size_t> (bank)][static_cast<size_t> (program)];

    // All three places have to agree before the update is skipped. If the stored name matches but
    // the name editor still holds other text, the update runs and puts the display right.
    if (slotName == name && currentProgramDisplay.getText().trim() == name && programNameEditor.getText().trim() == name)
        return false;

    // Not saved here: the edit buffer's handler applies the rest of the dump and then saves
    // the environment once, names and values together.
    slotName = name;
    showProgramName (name);
    refreshProgramList();
    appendMonitorLog ("Updated selected Program name from A6 sync: " + bankIds[static_cast<size_t> (bank)] + " " + threeDigits (program) + " "
                      + name + ".\n");
    return true;
}

//==============================================================================================
juce::File MainComponent::findProgramFileForSlot (int bank, int program)
{
    // Only banks up to lastProgramBank are looked up, since the search is for Program documents.
    // An empty File tells the caller that there is none.
    if (bank < 0 || bank > lastProgramBank || program < 0 || program >= librarySlotsPerBank)
        return {};

    return findBestProgramDocument (getLibraryFolders().programs(), bank, program,
                                    programNames[static_cast<size_t> (bank)][static_cast<size_t> (program)]);
}

bool MainComponent::loadCachedProgramData (int bank, int program, const juce::File& file)
{
    // The same limits as in findProgramFileForSlot are tested again, as the tables below are
    // indexed without further checks.
    if (bank < 0 || bank > lastProgramBank || program < 0 || program >= librarySlotsPerBank || file == juce::File()
        || ! file.existsAsFile())
        return false;

    const auto document = readLibraryDocumentFile (file);
    auto* object = document.getDynamicObject();

    // A file that does not hold a JSON object gives a null pointer here, which has to be tested
    // before the type is read. Documents of another type are refused even if they contain
    // parameters.
    if (object == nullptr || object->getProperty ("type").toString() != "program")
        return false;

    // The document fills what the slot lacks (it is looked up only for a slot without values of
    // its own); a Wedge preset picked for the slot stays.
    const auto tookParameters = readSlotParameters (bank, program, object);
    const auto slotWedge = wedgePresetAssignments[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    // The left test must come first: it keeps readWedgePresetAssignment from running when the slot
    // already has a valid preset. With -1 in the slot, the document's preset is read.
    const auto tookWedge = ! juce::isPositiveAndBelow (slotWedge, wedgePresetCount) && readWedgePresetAssignment (bank, program, object);
    auto result = tookParameters || tookWedge;

    // The number is limited while still 64 bits wide, so 5000000000 becomes 1000 instead of
    // wrapping when cast to int. A document without a "program" property is searched for the
    // slot's own number.
    const auto wanted = object->hasProperty ("program") ? static_cast<int> (juce::jlimit<juce::int64> (-1, 1000, documentInteger (object->getProperty ("program"))))
                                                        : program;
    juce::MemoryBlock dump;

    if (decodeProgramSysexFromDocument (document, wanted, dump, false) && ! dump.isEmpty())
    {
        // Stored under the slot that was asked for, not under the document's number. A document
        // saved as program 12 and found for slot 5 fills slot 5, where
        // applyStoredEditorParameterValues looks next.
        storeProgramSysex (bank, program, dump);
        result = true;
    }

    // Parameters, a Wedge preset or a dump is enough for success; a document that gives none of
    // them is not logged as loaded.
    if (! result)
        return false;

    appendMonitorLog ("Loaded cached Program data for " + bankIds[static_cast<size_t> (bank)] + " " + threeDigits (program) + " from "
                      + file.getFileName() + ".\n");
    return true;
}

//==============================================================================================
bool MainComponent::writeEditorEnvelopesIntoImage (ProgramImage& image, juce::String& error)
{
    EnvelopeValueSource source;
    // The envelope writer asks for values by id and gets what the controls show at that moment. An
    // id without a control answers nullopt, which the writer can tell apart from a real value of
    // 0.
    source.raw = [this] (const juce::String& id) -> std::optional<int>
    {
        if (const auto* control = findParameterControl (id))
            return control->getRawValue();

        return std::nullopt;
    };
    // The same lookup in display units, converted by the control itself from its raw value.
    source.display = [this] (const juce::String& id) -> std::optional<double>
    {
        if (const auto* control = findParameterControl (id))
            return control->rawToDisplayValue (control->getRawValue());

        return std::nullopt;
    };

    EnvelopeImageWrite record;

    // On failure the reason is left in error for the caller to report, and nothing is logged here.
    if (! writeEnvelopesIntoImage (image, source, envelopeStageCurveTypes, envelopeCurvesFromDecodedDump, record, error))
        return false;

    // The number of writes comes from the record that the envelope writer filled in.
    if (diagnosticMode)
        appendMonitorLog ("Prepared editor envelope SysEx export with " + juce::String (record.writes) + " mapped envelope payload writes.\n");

    return true;
}
