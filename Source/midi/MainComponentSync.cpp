// The sync driver: the Program Sync, the progress overlay every long read from the A6 shows,
// the phase machine the timer steps with its time-outs, and the user's cancel.
#include "editor/MainComponent.h"

#include "midi/A6SysExResponses.h"

namespace
{
const juce::uint8 globalRequest[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x09, 0x00, 0xF7 };

juce::MidiMessage sysExMessage (const juce::uint8* bytes, size_t size)
{
    return juce::MidiMessage (bytes, static_cast<int> (size));
}
} // namespace

//==============================================================================================
void MainComponent::startProgramSync()
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output first.\n");
        return;
    }

    if (refuseSyncWhileBusy ("Program Sync"))
        return;

    syncFailureText.clear();
    bankReceiveStallWatch.reset();

    // A selection the A6 reported before this sync no longer asks for an edit-buffer refresh:
    // the sync reads the edit buffer itself.
    queuedHardwareSelection.dropEditorRefresh();

    syncState.syncEditBufferCount.store (0);

    // Armed before anything is sent: the answers may arrive at once on the MIDI thread.
    syncState.waitingForEditBuffer.store (true);
    syncState.waitingForGlobal.store (true);
    syncState.programModeAsserted.store (true);
    syncState.syncActive.store (true);
    syncState.hideScheduled = false;
    syncState.phase.store (syncPhaseWaitingForGlobal);
    syncState.lastPhaseSeen = -1;
    syncState.phaseStart = static_cast<double> (syncClock());

    showSyncOverlay (0.0, "Waiting for A6 Global state...", true);

    sendModeSelect (false);
    sendMidiToA6 (sysExMessage (globalRequest, sizeof (globalRequest)));
    sendMidiToA6 (programEditBufferRequestMessage());

    appendMonitorLog ("Selected A6 PROGRAM mode: F0 00 00 0E 1D 0D 00 F7\n");
    appendMonitorLog ("Requested A6 Global state: F0 00 00 0E 1D 09 00 F7\n");
    appendMonitorLog ("Requested A6 Program edit buffer: F0 00 00 0E 1D 03 10 F7\n");
    appendMonitorLog ("Skipped A6 Mix edit-buffer request because that request/response shape is not verified on this hardware path.\n\n");
    appendMonitorLog ("PROGRAM SYNC: waiting for A6 Global dump for MIDI select settings. "
                      "The bottom-bar selector follows Program Change messages, not the Global selected-program field.\n\n");
}

//==============================================================================================
void MainComponent::advanceSync()
{
    if (! syncOverlay.isVisible())
        return;

    const auto nowMilliseconds = syncClock();

    // The hide waits on the editor's own clock rather than on a one-shot timer: JUCE's timers
    // may fire early, and a sync started meanwhile simply clears the schedule.
    if (! syncState.syncActive.load())
    {
        if (! syncState.hideScheduled)
        {
            syncState.hideScheduled = true;
            syncOverlayHideDue = nowMilliseconds + (syncFailureText.isEmpty() ? SyncTiming::completeHideDelayMilliseconds
                                                                               : SyncTiming::failureHideDelayMilliseconds);
        }
        else if (nowMilliseconds >= syncOverlayHideDue)
        {
            hideSyncOverlay();
        }

        return;
    }

    const auto phase = syncState.phase.load();
    const auto now = static_cast<double> (nowMilliseconds);

    if (phase != syncState.lastPhaseSeen)
    {
        syncState.lastPhaseSeen = phase;
        syncState.phaseStart = now;
    }

    const auto elapsed = now - syncState.phaseStart;
    const auto timedOut = elapsed > SyncTiming::phaseTimeoutMilliseconds;

    switch (phase)
    {
        case syncPhaseWaitingForGlobal:
            // The time-out does not ask whether a flag is still set: a phase that nothing can
            // move on any more must end too.
            if (timedOut)
            {
                syncState.waitingForGlobal.store (false);
                syncState.waitingForEditBuffer.store (false);
                syncState.bankReceiveActive.store (false);
                syncState.programModeAsserted.store (false);
                syncState.phase.store (syncPhaseComplete);
                syncFailureText = "Sync failed: no Global state from the A6.";
                appendMonitorLog ("SYNC: timed out waiting for A6 Global state. Sync cancelled before requesting Program-bank comparison.\n\n");
            }
            else
            {
                syncOverlay.setProgress (syncTimeFraction (phase, elapsed), "Receiving A6 Global state...");
            }
            break;

        case syncPhaseWaitingForEditBuffer:
            if (timedOut)
            {
                syncState.waitingForEditBuffer.store (false);
                const auto bankReceiveFollows = syncState.bankReceiveActive.load();
                syncState.phase.store (bankReceiveFollows ? syncPhaseReceivingBank : syncPhaseComplete);
                appendMonitorLog ("SYNC: timed out waiting for A6 Program edit buffer. Continuing without edit-buffer refresh.\n\n");

                if (! bankReceiveFollows)
                {
                    syncFailureText = "Sync incomplete: no Program edit buffer from the A6.";
                    appendMonitorLog ("SYNC: Program Sync ended without the A6 Program edit buffer; the editor was not refreshed.\n\n");
                }
            }
            else
            {
                syncOverlay.setProgress (syncTimeFraction (phase, elapsed), "Receiving Program edit buffer...");
            }
            break;

        case syncPhaseReceivingBank:
            if (! checkBankReceiveStall())
            {
                const auto view = bankReceiveProgress (syncState.job.load(), syncState.receivedCount.load(),
                                                       syncState.systemSyncIndex.load(), tagHashExportBankCount(),
                                                       tagHashExportBankPosition());
                syncOverlay.setProgress (view.fraction, view.message);
            }
            break;

        case syncPhaseComplete:
            // A failed sync keeps the progress it reached and says why it ended.
            if (syncFailureText.isNotEmpty())
                syncOverlay.setProgress (syncOverlay.getProgress(), syncFailureText);
            else
                syncOverlay.setProgress (1.0, "Sync complete.");

            syncOverlay.setCancelEnabled (false);
            syncState.syncActive.store (false);
            refreshGenerationPageButtons();
            break;

        default:
            break;
    }
}

//==============================================================================================
void MainComponent::cancelSync()
{
    const auto job = syncState.job.load();
    const auto receivedCount = syncState.receivedCount.load();
    const auto systemSync = syncState.systemSyncActive.load() || job == bankReceiveSystemSync;

    resetSyncJobs();
    syncFailureText.clear();

    hideSyncOverlay();

    if (isShowing())
        grabKeyboardFocus();

    appendMonitorLog (syncCancelledLine (job, systemSync, receivedCount));

    if (job == bankReceiveTagHashExport && isTagHashExportRunning())
        finishTagHashExport (true);
}

void MainComponent::resetSyncJobs()
{
    // Under the receive lock, so a dump completing a bank on the MIDI thread either lands
    // before (and its results are cleared here) or finds no receive running.
    const juce::ScopedLock lock (programCacheLock);

    stopTakingSyncAnswers();
    syncState.tagHashBankDone.store (false);

    queuedHardwareSelection.clear();

    syncState.receivedCount.store (0);
    syncState.syncEditBufferCount.store (0);
    syncState.systemSyncIndex.store (0);
    syncState.syncActive.store (false);
    syncState.phase.store (syncPhaseIdle);
    syncState.lastPhaseSeen = -1;
    syncState.hideScheduled = false;
}

void MainComponent::stopTakingSyncAnswers()
{
    const juce::ScopedLock lock (programCacheLock);

    syncState.waitingForGlobal.store (false);
    syncState.waitingForEditBuffer.store (false);
    syncState.bankReceiveActive.store (false);
    syncState.programModeAsserted.store (false);
    syncState.systemSyncActive.store (false);
    syncState.systemSyncBankDone.store (false);
    syncState.bankSyncResultPending.store (false);
    syncState.capturePending.store (false);
    syncState.job.store (bankReceiveNone);
    syncState.receiveBank.store (-1);

    // A System Sync pausing between banks asks for nothing more.
    systemSyncNextBank = -1;
    bankReceiveStallWatch.reset();

    clearReceivedProgramDumps();
}

void MainComponent::endSyncWithFailure (const juce::String& logLine, const juce::String& overlayText)
{
    // Nothing more is taken from the A6 for this job; the overlay says why it ended on the
    // next step of the driver, which then lets it hide.
    stopTakingSyncAnswers();

    syncFailureText = overlayText;
    syncState.phase.store (syncPhaseComplete);
    appendMonitorLog (logLine);
}

void MainComponent::hideSyncOverlay()
{
    syncOverlay.setCancelEnabled (false);
    syncOverlay.setVisible (false);
    syncState.hideScheduled = false;
}

void MainComponent::showSyncOverlay (double fraction, const juce::String& message, bool cancelEnabled)
{
    syncOverlay.setCancelEnabled (cancelEnabled);
    syncOverlay.setProgress (fraction, message);
    syncOverlay.setBounds (getLocalBounds());
    syncOverlay.setVisible (true);
    syncOverlay.toFront (false);

    // Escape reaches CANCEL only while the overlay has the keyboard focus.
    if (syncOverlay.isShowing())
        syncOverlay.grabKeyboardFocus();
}

//==============================================================================================
bool MainComponent::isSyncOrBankJobRunning() const
{
    // A Bank transfer to the A6 runs while its overlay offers CANCEL.
    const auto bankTransferRunning = bankTransferOverlay.isVisible() && bankTransferOverlay.cancelButton.isVisible();

    return syncState.syncActive.load() || syncState.bankReceiveActive.load() || syncState.systemSyncActive.load()
        || bankTransferRunning;
}

bool MainComponent::refuseSyncWhileBusy (const juce::String& title)
{
    if (! isSyncOrBankJobRunning())
        return false;

    const auto running = syncJobLabel (syncState.job.load(), syncState.systemSyncActive.load());
    const auto message = title + " was not started because another A6 sync or bank job is still running. "
                                 "Wait for it to finish or cancel it first.";

    appendMonitorLog ("SYNC: " + message + " Running: " + running + ".\n");
    showOkAlert (title, message);
    return true;
}
