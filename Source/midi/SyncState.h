#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** Where a sync with the A6 stands. 3 is not used. */
enum SyncPhase : int
{
    syncPhaseIdle = 0,
    syncPhaseWaitingForGlobal = 1,
    syncPhaseWaitingForEditBuffer = 2,
    syncPhaseReceivingBank = 4,
    syncPhaseComplete = 5
};

/** What a bank receive is for; decides what happens once its 128th distinct dump arrives. */
enum BankReceiveJob : int
{
    bankReceiveNone = 0,
    bankReceiveBankSync = 1,
    bankReceiveSystemSync = 2,
    bankReceiveTagHashExport = 3
};

/** The state the sync operations, the SysEx handlers on the MIDI thread and the timer share.

    Every field the MIDI thread reads or writes is atomic; the completion marks are set on the
    MIDI thread and taken by the timer with an exchange, so each is acted on once. The last
    three fields belong to the message thread alone. */
struct SyncState
{
    std::atomic<bool> waitingForGlobal { false };
    std::atomic<bool> waitingForEditBuffer { false };
    /** Set by a Program Sync's PROGRAM-mode select; the Global dump takes it to decide whether
        the A6's last selection may move the editor. */
    std::atomic<bool> programModeAsserted { false };
    std::atomic<bool> syncActive { false };
    std::atomic<int> phase { syncPhaseIdle };
    /** Program edit buffers the sync itself has taken. */
    std::atomic<int> syncEditBufferCount { 0 };

    std::atomic<bool> bankReceiveActive { false };
    /** Distinct programs received for the running bank receive, 0..128. */
    std::atomic<int> receivedCount { 0 };
    std::atomic<int> receiveBank { -1 };
    std::atomic<int> job { bankReceiveNone };

    std::atomic<bool> systemSyncActive { false };
    std::atomic<int> systemSyncIndex { 0 };
    std::atomic<bool> systemSyncBankDone { false };
    std::atomic<bool> tagHashBankDone { false };
    std::atomic<bool> capturePending { false };
    std::atomic<bool> bankSyncResultPending { false };

    bool hideScheduled = false;
    int lastPhaseSeen = -1;
    double phaseStart = 0.0;
};
