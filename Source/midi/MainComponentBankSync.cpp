// Bank receive jobs: one request for all 128 stored Programs of a bank, collected on the MIDI
// thread (MainComponentSysExResponses.cpp). Bank Sync reads the selected bank; System Sync
// reads USER, PRESET1 and PRESET2 in turn after a backup of the local environment.
#include "editor/MainComponent.h"

#include <utility>

namespace
{
juce::String fixedBankName (int bank)
{
    return bank >= 0 && bank < libraryBankCount ? juce::String (factoryBankIds[static_cast<size_t> (bank)])
                                                : "bank " + juce::String (bank);
}
} // namespace

//==============================================================================================
void MainComponent::startBankReceive (int bank, int job)
{
    if (! hasMidiOutput() || bank < 0 || bank > 15)
        return;

    // The received bank is emptied and the job set before the receive is armed, so the MIDI
    // thread never files a dump under the wrong job.
    armBankReceive (bank, job);

    systemSyncNextBank = -1;
    syncFailureText.clear();
    bankReceiveStallWatch.reset();

    if (! syncOverlay.isVisible())
    {
        syncState.lastPhaseSeen = -1;

        const auto firstMessage = job == bankReceiveSystemSync ? "System Sync: 0 of 128 patches..."
                                : job == bankReceiveTagHashExport ? "Creating tag hash file: 0 of 128 Programs..."
                                                                  : "Receiving current Program bank: 0 of 128 patches...";
        showSyncOverlay (0.0, firstMessage, job != bankReceiveTagHashExport);
    }

    syncState.hideScheduled = false;
    syncState.syncActive.store (true);
    syncState.phase.store (syncPhaseReceivingBank);

    // The tag-hash export cannot be cancelled from the overlay.
    syncOverlay.setCancelEnabled (job != bankReceiveTagHashExport);

    if (syncOverlay.isShowing())
        syncOverlay.grabKeyboardFocus();

    const juce::uint8 request[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, static_cast<juce::uint8> (bank & 0x7f), 0xF7 };
    sendMidiToA6 (juce::MidiMessage (request, static_cast<int> (sizeof (request))));
    appendMonitorLog (bankRequestLine (job, bank));
}

bool MainComponent::checkBankSyncPreconditions (const juce::String& label)
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before starting " + label + ".\n");
        return false;
    }

    if (selectedBank >= 0 && selectedBank <= 2)
        return true;

    const auto message = label + " reads A6 Program banks. Select USER, PRESET1, or PRESET2 before starting.";
    appendMonitorLog (message + "\n");
    showOkAlert (label, message);
    return false;
}

void MainComponent::startBankSync()
{
    if (! checkBankSyncPreconditions ("Bank Sync") || refuseSyncWhileBusy ("Bank Sync"))
        return;

    showAlertOverlay ("Bank Sync",
                      "Bank Sync will read all 128 Programs from the currently selected A6 Program bank. This may take a minute or two.",
                      { { "START BANK SYNC", 1 }, { "CANCEL", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                      {
                          if (safeThis == nullptr)
                              return;

                          if (result != 1)
                          {
                              safeThis->appendMonitorLog ("Bank Sync cancelled.\n");
                              return;
                          }

                          // The port, the selection or another job may have changed while the
                          // question was open.
                          if (! safeThis->checkBankSyncPreconditions ("Bank Sync") || safeThis->refuseSyncWhileBusy ("Bank Sync"))
                              return;

                          safeThis->syncState.systemSyncActive.store (false);
                          safeThis->syncState.systemSyncBankDone.store (false);
                          safeThis->startBankReceive (safeThis->selectedBank, bankReceiveBankSync);
                      });
}

void MainComponent::confirmSystemSync()
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n");
        return;
    }

    if (refuseSyncWhileBusy ("System Sync"))
        return;

    showAlertOverlay ("System Sync",
                      "System Sync will read every Program in USER, PRESET1, and PRESET2 from the A6 into the editor library. "
                      "This may take several minutes.",
                      { { "START SYSTEM SYNC", 1 }, { "CANCEL", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                      {
                          if (safeThis == nullptr)
                              return;

                          if (result == 1)
                              safeThis->startSystemSync();
                          else
                              safeThis->appendMonitorLog ("System Sync cancelled.\n");
                      });
}

void MainComponent::startSystemSync()
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Open the A6 MIDI output before starting System Sync.\n");
        return;
    }

    if (refuseSyncWhileBusy ("System Sync"))
        return;

    // Three banks of names are about to change: without a copy of the environment as it is
    // now, nothing is asked of the A6.
    const auto backup = backupEnvironmentBeforeSync();

    if (backup == juce::File())
    {
        const juce::String message ("System Sync could not save a local environment backup, so it was cancelled.");
        appendMonitorLog (message + "\n");
        showOkAlert ("System Sync", message);
        return;
    }

    appendMonitorLog ("SYSTEM SYNC: saved current environment backup before syncing: " + backup.getFullPathName() + "\n");

    syncState.systemSyncActive.store (true);
    syncState.systemSyncIndex.store (0);
    syncState.systemSyncBankDone.store (false);
    syncState.bankSyncResultPending.store (false);

    appendMonitorLog ("SYSTEM SYNC: starting A6 Program bank sync for USER, PRESET1, and PRESET2.\n");
    startBankReceive (0, bankReceiveSystemSync);
}

void MainComponent::advanceSystemSync()
{
    requestDueSystemSyncBank();

    if (! syncState.systemSyncBankDone.exchange (false) || ! syncState.systemSyncActive.load())
        return;

    const auto bank = syncState.receiveBank.load();

    // The backup was written once, before the first bank.
    if (bank >= 0 && bank <= 2)
        applyBankSyncResult (false);

    const auto index = syncState.systemSyncIndex.fetch_add (1) + 1;

    if (index >= 3)
    {
        syncState.systemSyncActive.store (false);
        syncState.job.store (bankReceiveNone);
        syncState.phase.store (syncPhaseComplete);
        // The last bank's result has shown the slot's values with the new dumps already.
        appendMonitorLog ("SYSTEM SYNC: complete. Synced USER, PRESET1, and PRESET2 Program banks from the A6.\n\n");
        return;
    }

    appendMonitorLog ("SYSTEM SYNC: requesting next Program bank: " + fixedBankName (index) + ".\n");

    // The pause is kept on the editor's clock: a one-shot timer may fire early, and a cancel,
    // a failure or a new start only has to clear the pending bank.
    systemSyncNextBank = index;
    systemSyncNextBankDue = syncClock() + SyncTiming::systemSyncBankPauseMilliseconds;
}

void MainComponent::requestDueSystemSyncBank()
{
    if (systemSyncNextBank < 0 || syncClock() < systemSyncNextBankDue)
        return;

    const auto bank = std::exchange (systemSyncNextBank, -1);

    if (! syncState.systemSyncActive.load())
        return;

    if (! hasMidiOutput())
    {
        endSyncWithFailure ("SYSTEM SYNC: stopped before requesting " + fixedBankName (bank)
                                + " because no MIDI output is open. Banks synced before it stay stored.\n\n",
                            "System Sync stopped: no MIDI output is open.");
        return;
    }

    startBankReceive (bank, bankReceiveSystemSync);
}

bool MainComponent::checkBankReceiveStall()
{
    const auto job = syncState.job.load();

    // The tag-hash export gives up a bank on its own, much later.
    if (job != bankReceiveBankSync && job != bankReceiveSystemSync)
    {
        bankReceiveStallWatch.reset();
        return false;
    }

    const auto bank = syncState.receiveBank.load();
    const auto receivedCount = syncState.receivedCount.load();

    if (! bankReceiveStallWatch.isStalled (bank, receivedCount, syncState.systemSyncIndex.load(), syncClock()))
        return false;

    const auto systemSync = syncState.systemSyncActive.load() || job == bankReceiveSystemSync;
    endSyncWithFailure (bankReceiveStalledLine (systemSync, fixedBankName (bank), receivedCount),
                        bankReceiveStalledOverlayText (systemSync, fixedBankName (bank), receivedCount));
    return true;
}
