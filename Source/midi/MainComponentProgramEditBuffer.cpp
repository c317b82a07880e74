// The A6's Program edit buffer: the one request every feature asks it through, the handler that
// takes the answer on the delivering thread and the message-thread continuations that serve
// each purpose the answer was asked for.
#include "editor/MainComponent.h"

#include "midi/A6SysExResponses.h"
#include "midi/MonotonicClock.h"

#include <utility>

//==============================================================================================
void MainComponent::requestProgramEditBuffer (const juce::String& reason, int readbackId)
{
    if (! hasMidiOutput())
    {
        editBufferReadbackId.store (-1);
        appendMonitorLog ("No MIDI output is open. Cannot refresh the current A6 Program edit buffer.\n");
        return;
    }

    editBufferReadbackId.store (readbackId);

    // A plain refresh keeps the values the A6 streams meanwhile from racing the dump.
    if (readbackId < 0)
    {
        incomingHoldTicks.store (refreshHoldTicks);
        holdIncomingNrpns();
    }

    // The deadline first: the MIDI thread only ever clears pending.
    editBufferRequestDeadline.store (MonotonicClock::nowMilliseconds() + editBufferRequestTimeoutMilliseconds);
    editBufferRequestPending.store (true);

    sendMidiToA6 (programEditBufferRequestMessage());
    appendMonitorLog ("Requested A6 Program edit buffer " + reason + ".\n");
}

void MainComponent::expireEditBufferRequest()
{
    // Without an answer the request would hold incoming NRPN values for good.
    if (! editBufferRequestPending.load() || MonotonicClock::nowMilliseconds() < editBufferRequestDeadline.load())
        return;

    if (! editBufferRequestPending.exchange (false))
        return;

    editBufferReadbackId.store (-1);
    appendMonitorLog ("No A6 Program edit buffer arrived within 8000 ms of the request; incoming values are no longer held for it.\n");

    // An export waiting for that answer ends here too, whichever of the two time-outs runs first.
    abandonSysExExportRequest();
}

SysExExportRequest MainComponent::takeCaptureRequest()
{
    if (! sysExExportPending.exchange (false))
        return {};

    const juce::ScopedLock lock (captureRequestLock);
    auto request = std::exchange (pendingSysExExport, {});
    request.requested = true;
    return request;
}

EditBufferPurposes MainComponent::takeEditBufferPurposes (bool requestPending)
{
    EditBufferPurposes purposes;

    if (requestPending)
    {
        purposes.readbackId = editBufferReadbackId.exchange (-1);
        // The answer belongs to the readback that asked; a newer one waits for its own.
        purposes.readbackNumber = purposes.readbackId >= 0 ? effectReadbackRequested.load() : -1;

        if (purposes.readbackId >= 0)
            effectReadbackAnswered.store (purposes.readbackNumber);
    }

    purposes.bassReferenceCapture = bassReferenceCaptureRequested.exchange (false);
    purposes.fxMapCapture = fxMapCaptureRequested.exchange (false);
    purposes.filterMapCapture = filterMapCaptureRequested.exchange (false);
    purposes.sysExExport = takeCaptureRequest();
    return purposes;
}

//==============================================================================================
bool MainComponent::handleProgramEditBuffer (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();
    const auto length = message.getRawDataSize();

    if (! isA6MessageOfOpcode (bytes, length, A6SysExOpcode::programEditBufferDump, A6SysExSizes::minimumMessageLength))
        return false;

    // Each flag is read and cleared in one step: the timer may expire a request at any moment,
    // and a dump must then not count as the answer a sync waits for unless one really waits.
    // A pending request takes precedence: the sync then keeps waiting for an answer of its own.
    const auto requestPending = editBufferRequestPending.exchange (false);
    const auto answersSync = ! requestPending && syncState.waitingForEditBuffer.exchange (false);

    if (! requestPending && ! answersSync)
        return false;

    auto purposes = takeEditBufferPurposes (requestPending);

    if (answersSync)
    {
        syncState.syncEditBufferCount.fetch_add (1);
        syncState.phase.store (syncState.bankReceiveActive.load() ? syncPhaseReceivingBank : syncPhaseComplete);
    }

    ProgramEditBufferMessage decoded;
    decoded.rawDump = juce::MemoryBlock (bytes, static_cast<size_t> (length));

    if (! decodeProgramDump (bytes, length, decoded.program))
    {
        queueDiagnosticLine ("SYNC: received Program edit buffer, but the mapped controls could not be parsed.\n");

        if (purposes.hasAnyPurpose())
        {
            ProgramEditBufferFailureMessage failure { std::move (decoded.rawDump), std::move (purposes) };

            juce::MessageManager::callAsync ([target = postedMessageTarget, failure = std::move (failure)]
            {
                if (target != nullptr)
                    target->reportProgramEditBufferFailure (failure);
            });
        }

        return true;
    }

    if (! purposes.hasReadback())
        holdIncomingNrpns();

    const auto logLine = describeEditBufferReceived (purposes, requestPending);
    decoded.purposes = std::move (purposes);
    decoded.refresh = requestPending;

    juce::MessageManager::callAsync ([target = postedMessageTarget, decoded = std::move (decoded)]
    {
        if (target != nullptr)
            target->applyProgramEditBuffer (decoded);
    });

    queueDiagnosticLine (logLine);
    return true;
}

//==============================================================================================
void MainComponent::applyProgramEditBuffer (const ProgramEditBufferMessage& message)
{
    const auto& purposes = message.purposes;
    const auto& dump = message.rawDump;

    if (purposes.sysExExport.requested)
        writeSysExExportFile (purposes.sysExExport.filePath, dump, purposes.sysExExport.kindLabel);

    if (! purposes.hasReadback())
    {
        // A pending rename puts its name into the copy that names and caches the slot.
        auto answered = dump;
        handleRenameEditBuffer (dump, answered);
        updateProgramNameFromDump (answered);

        const auto bank = selectedBank;
        const auto program = getSelectedProgram();
        storeProgramSysex (bank, program, answered);

        // Held before and after: values the A6 streams while the dump is applied are stale.
        holdIncomingNrpns();
        applyDecodedProgramToEditor (message.program);
        holdIncomingNrpns();

        storeEditorParametersInSlot (bank, program);
        // A sync or a run of refreshes applies dump after dump: the file is written once after them.
        saveEnvironmentSoon();

        appendMonitorLog ("Applied mapped OSC/ENV/LFO/S&H controls from Program edit-buffer sync.\n");
        appendMonitorLog (logEnvelopeLoopMonitor (dump, message.refresh ? "A6 edit-buffer refresh" : "A6 edit-buffer sync"));
        appendMonitorLog (writeEnvelopeLoopTrace (dump, message.program,
                                                  message.refresh ? "program-edit-buffer-refresh" : "program-edit-buffer-sync"));

        if (message.program.envelopeReport.isNotEmpty())
            appendMonitorLog ("Program edit-buffer envelope controls:" + message.program.envelopeReport + ".\n");
    }
    else
    {
        const auto matched = applyDigitalEffectsReadback (message.program, purposes.readbackId, dump);
        finishEffectReadbackProgress (purposes.readbackNumber, matched,
                                      matched ? "Effect parameters loaded from the A6."
                                              : "The returned effect data did not match the selected effect.");
    }

    // A capture whose files could not be written says so in the error colour.
    const auto finishFiledCapture = [this] (const CaptureResult& result, const juce::String& status, const juce::String& failedStatus)
    {
        appendMonitorLog (result.text);
        setGenerationStatus (result.saved ? status : failedStatus, 1.0, false, ! result.saved);
        refreshGenerationPageButtons();
    };

    if (purposes.bassReferenceCapture)
        finishFiledCapture (saveBassIntakeCapture (dump, message.program), "BASS reference captured.", "BASS reference could not be saved.");

    if (purposes.fxMapCapture)
    {
        const auto result = saveFxMapCapture (dump, message.program);
        finishFiledCapture (result, isFxMapChecklistComplete() ? "FX map checklist complete." : "FX map capture saved. Next step ready.",
                            "FX map capture could not be saved.");
    }

    if (purposes.filterMapCapture)
    {
        const auto result = saveFilterMapCapture (dump, message.program);
        finishFiledCapture (result, isFilterMapChecklistComplete() ? "Filter map checklist complete." : "Filter map capture saved. Next step ready.",
                            "Filter map capture could not be saved.");
    }
}

void MainComponent::reportProgramEditBufferFailure (const ProgramEditBufferFailureMessage& message)
{
    const auto& purposes = message.purposes;
    const auto& dump = message.rawDump;
    const DecodedProgram nothingDecoded;

    if (purposes.hasReadback())
    {
        appendMonitorLog ("Digital Effects readback received an A6 Program dump that could not be parsed.\n");
        finishEffectReadbackProgress (purposes.readbackNumber, false, "The A6 responded, but its effect data could not be read.");
    }

    if (purposes.sysExExport.requested)
    {
        writeSysExExportFile (purposes.sysExExport.filePath, dump, purposes.sysExExport.kindLabel);
        appendMonitorLog ("Export SysEx: saved raw A6 Program edit-buffer response, but mapped controls could not be parsed.\n");
    }

    // Only a capture whose files were written is reported as saved.
    const auto finishRawFiledCapture = [this] (const juce::String& label, const CaptureResult& result, const juce::String& status,
                                               const juce::String& failedStatus)
    {
        if (result.saved)
            appendMonitorLog (label + ": Program edit buffer was saved, but mapped controls could not be parsed.\n");

        appendMonitorLog (result.text);
        setGenerationStatus (result.saved ? status : failedStatus, 1.0, false, true);
        refreshGenerationPageButtons();
    };

    if (purposes.bassReferenceCapture)
        finishRawFiledCapture ("BASS INTAKE", saveBassIntakeCapture (dump, nothingDecoded), "BASS reference captured with raw data only.",
                               "BASS reference could not be saved.");

    if (purposes.fxMapCapture)
    {
        const auto result = saveFxMapCapture (dump, nothingDecoded);
        finishRawFiledCapture ("FX MAP", result,
                               isFxMapChecklistComplete() ? "FX map checklist complete." : "FX map capture saved with raw data only.",
                               "FX map capture could not be saved.");
    }

    if (purposes.filterMapCapture)
    {
        const auto result = saveFilterMapCapture (dump, nothingDecoded);
        finishRawFiledCapture ("FILTER MAP", result,
                               isFilterMapChecklistComplete() ? "Filter map checklist complete." : "Filter map capture saved with raw data only.",
                               "Filter map capture could not be saved.");
    }
}
