// The A6's SysEx answers, offered by the dispatcher in this order: Global dump, stored Program
// dump, Mix edit buffer, Program edit buffer (MainComponentProgramEditBuffer.cpp). Each runs on
// the thread that delivers A6 MIDI: it changes atomics, the received bank under its lock and
// the log queue, and posts whatever the surface shows to the message thread.
#include "editor/MainComponent.h"

#include "device/ProgramImage.h"
#include "midi/A6SysExResponses.h"

//==============================================================================================
bool MainComponent::handleGlobalDump (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();
    const auto length = message.getRawDataSize();

    // A message that is not a Global dump, or is too short to be one, is left unclaimed so the
    // dispatcher can offer it to the next handler.
    if (! isA6MessageOfOpcode (bytes, length, A6SysExOpcode::globalDump, A6SysExSizes::minimumMessageLength))
        return false;

    const auto fields = readGlobalDump (bytes, length);

    // Taken by every Global dump: only the answer to a Program Sync's own PROGRAM-mode select
    // may move the editor to the A6's last selection.
    const auto programModeAsserted = syncState.programModeAsserted.exchange (false);
    syncState.waitingForGlobal.store (false);

    // A negative field means the dump gave no usable value, so the last known setting stays. With
    // a stored mix channel of 5, a field of -1 leaves 5 in place.
    if (fields.mixChannel >= 0)
        a6GlobalState.mixChannel.store (fields.mixChannel);
    if (fields.programChannel >= 0)
        a6GlobalState.programChannel.store (fields.programChannel);
    if (fields.bankSelectType >= 0)
        a6GlobalState.bankSelectType.store (fields.bankSelectType);

    // The settings are read back from the atomics after the stores above, so the log shows the
    // values now in force, including those this dump did not supply.
    const auto text = describeGlobalDump (fields, length, a6GlobalState.programChannel.load(), a6GlobalState.mixChannel.load(),
                                          a6GlobalState.bankSelectType.load(), programModeAsserted);

    // This works on the exchanged copy, because the flag itself was already cleared above and
    // would read false here.
    if (globalSelectionApplies (fields, programModeAsserted))
    {
        queuedHardwareSelection.write (fields.lastProgramBank, fields.lastProgram, false);
    }

    if (syncState.waitingForEditBuffer.load())
        syncState.phase.store (syncPhaseWaitingForEditBuffer);

    queueDiagnosticLine (text);
    return true;
}

//==============================================================================================
bool MainComponent::handleStoredProgramDump (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();
    const auto length = message.getRawDataSize();

    // Outside a bank receive a stored dump is not claimed at all. The minimum length of 10 covers
    // the reads of bytes 6 and 7 below.
    if (! syncState.bankReceiveActive.load()
        || ! isA6MessageOfOpcode (bytes, length, A6SysExOpcode::storedProgramDump, 10))
        return false;

    const int bank = bytes[6];
    const int program = bytes[7];

    // The program number becomes an array index further down, so a number at or above the slot
    // count must be turned away here.
    if (bank != syncState.receiveBank.load() || program >= librarySlotsPerBank)
        return false;

    const auto image = unpackProgramDump (bytes, length);

    // A dump that does not carry a whole Program image would replace a good copy of the
    // program and count towards the bank as if it were one; the bank waits for a sound one.
    if (image.empty())
    {
        queueDiagnosticLine ("SYNC: ignored an incomplete stored Program dump for " + describeSlotLabel (bank, program)
                             + " (" + juce::String (length) + " bytes); the bank receive still waits for it.\n");
        return true;
    }

    // The block owns a copy of the bytes, so the dump can be kept after the MIDI message is gone.
    // Making it before the lock also shortens the time the lock is held.
    const juce::MemoryBlock dump (bytes, static_cast<size_t> (length));
    auto completed = false;
    auto job = bankReceiveNone;

    {
        const juce::ScopedLock lock (programCacheLock);

        // A cancel or a new receive may have come between the first test and the lock.
        if (! syncState.bankReceiveActive.load() || receivedProgramDumps.bank != bank)
            return true;

        const auto index = static_cast<size_t> (program);
        receivedProgramDumps.names[index] = programNameFromImage (image);
        receivedProgramDumps.dumps[index] = dump;
        storeProgramSysex (bank, program, dump);   // banks 0..2 only; the lock is re-entrant

        // A program sent twice replaces its name and bytes above but is counted once. Without this
        // test a repeated dump could complete the bank while another slot is still empty.
        if (! receivedProgramDumps.received[index])
        {
            receivedProgramDumps.received[index] = true;
            // fetch_add returns the count before the addition. With 128 slots, the last missing
            // program finds 127, and 127 + 1 completes the bank.
            completed = syncState.receivedCount.fetch_add (1) + 1 == librarySlotsPerBank;
        }

        if (completed)
        {
            // From here on further stored dumps fail the first test of this method, so a bank is
            // completed once per receive.
            syncState.bankReceiveActive.store (false);
            job = static_cast<BankReceiveJob> (syncState.job.load());

            // Still under the lock: a cancel clears these under it too, so a bank completed
            // just as the user cancels cannot leave a result behind for a job that no longer runs.
            if (job == bankReceiveTagHashExport)
            {
                syncState.tagHashBankDone.store (true);
            }
            else
            {
                // Set for every job except the tag-hash export, which raises only its own flag for
                // advanceTagHashExport to pick up.
                syncState.capturePending.store (true);

                if (job == bankReceiveSystemSync)
                {
                    syncState.systemSyncBankDone.store (true);
                }
                else if (job == bankReceiveBankSync)
                {
                    syncState.phase.store (syncPhaseComplete);
                    syncState.bankSyncResultPending.store (true);
                }
            }
        }
    }

    // The dump was kept, but the bank still lacks programs. Logging and posting for a full bank
    // happen below, after the lock has been released.
    if (! completed)
        return true;

    if (const auto text = bankReceiveCompleteText (job, bank); text.isNotEmpty())
        queueDiagnosticLine (text);

    // The callback runs later on the message thread, so the target is tested there and not when
    // the call is posted.
    juce::MessageManager::callAsync ([target = postedMessageTarget]
    {
        if (target != nullptr)
            target->applyStoredEditorParameterValues();
    });

    return true;
}

// Empties the previous bank and sets up the next one. The active flag is stored last, so that when
// no receive was running, a dump let in by it already finds the new bank, a zero count and the new
// job.
void MainComponent::armBankReceive (int bank, int job)
{
    {
        const juce::ScopedLock lock (programCacheLock);
        receivedProgramDumps.received.fill (false);
        receivedProgramDumps.names.fill ({});

        for (auto& dump : receivedProgramDumps.dumps)
            dump.reset();

        receivedProgramDumps.bank = bank;
        // Changes with each arming and each clearing, so a number noted earlier no longer matches
        // once the dumps have been emptied.
        ++receivedProgramDumps.receiveNumber;
    }

    syncState.receiveBank.store (bank);
    syncState.receivedCount.store (0);
    syncState.job.store (job);
    syncState.bankReceiveActive.store (true);
}

// Stops the receive and drops what has arrived. The flag falls before the lock is taken, so a dump
// waiting for the lock finds it false in its second test and is not stored. The received count is
// left alone, because armBankReceive zeroes it.
void MainComponent::clearReceivedProgramDumps()
{
    syncState.bankReceiveActive.store (false);

    const juce::ScopedLock lock (programCacheLock);
    receivedProgramDumps.received.fill (false);
    receivedProgramDumps.names.fill ({});
    ++receivedProgramDumps.receiveNumber;

    for (auto& dump : receivedProgramDumps.dumps)
        dump.reset();
}

//==============================================================================================
bool MainComponent::handleMixEditBuffer (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();
    const auto length = message.getRawDataSize();

    // This first look does not use up the request, so unrelated SysEx passing through leaves it
    // pending for the real answer.
    if (! mixReadRequest.pending.load()
        || ! isA6MessageOfOpcode (bytes, length, A6SysExOpcode::mixEditBufferDump, A6SysExSizes::minimumMessageLength))
        return false;

    // A time-out may have taken the request meanwhile; then this answer is late.
    if (! mixReadRequest.pending.exchange (false))
        return false;

    const auto image = parseMixDump (bytes, length);
    // The Mix's place comes from what was noted with the request, not from the answer or the
    // current selection.
    const auto bank = mixReadRequest.mixBank.load();
    const auto number = mixReadRequest.mixNumber.load();

    // The request is already used up here, so an invalid image must also be reported. Otherwise a
    // save waiting for this read would never continue.
    if (isValidMixImage (image))
    {
        juce::MessageManager::callAsync ([target = postedMessageTarget, name = mixNameFromImage (image), image, bank, number]
        {
            if (target != nullptr)
                target->applyCurrentMix (name, image, bank, number);
        });
    }
    else
    {
        juce::MessageManager::callAsync ([target = postedMessageTarget]
        {
            if (target != nullptr)
                target->reportMixReadFailure();
        });
    }

    return true;
}

// Runs on the message thread. Each path ends in one call of continueSaveMix, directly or through
// reportMixReadFailure, so a waiting save learns the outcome.
void MainComponent::applyCurrentMix (const juce::String& name, const MixImage& image, int bank, int number)
{
    auto title = juce::String ("CURRENT MIX");

    // An empty name leaves out the quoted part, and the title becomes CURRENT MIX LOADED.
    if (name.isNotEmpty())
        title << " " << juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9c")) << name << juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9d"));

    title << " LOADED";

    const auto decoded = decodeMixChannels (image, bank, number, title);

    if (! decoded)
    {
        reportMixReadFailure();
        return;
    }

    appendMonitorLog ("Mix Settings: read and cached all 16 channels from the current A6 Mix.\n");
    continueSaveMix (true);
}

// Reached both for an image that fails validation on arrival and for one whose channels cannot be
// decoded afterwards.
void MainComponent::reportMixReadFailure()
{
    setMixSettingsStatus ("THE A6 MIX RESPONSE COULD NOT BE READ.");
    appendMonitorLog ("Mix Settings: received an A6 Mix edit buffer, but all 16 channels could not be decoded.\n");
    continueSaveMix (false);
}

// All channels are read into a local array first. If one fails, the kept image and the shown
// channels stay as they were.
bool MainComponent::decodeMixChannels (const MixImage& image, int bank, int number, const juce::String& title)
{
    // Only banks 3 and 4 are accepted as Mix banks, with numbers from 0 up to the slot count. Bank
    // 2, or number 128 with 128 slots, returns false.
    if (! isValidMixImage (image) || (bank != 3 && bank != 4) || number < 0 || number >= librarySlotsPerBank)
        return false;

    std::array<MixChannelRecord, MixImageLayout::channelCount> channels;

    for (int channel = 0; channel < MixImageLayout::channelCount; ++channel)
        if (! readMixChannel (image, channel, channels[static_cast<size_t> (channel)]))
            return false;

    // The caller may pass the kept image itself to show it again, in which case there is nothing
    // to copy.
    if (&image != &keptMixImage.bytes)
        keptMixImage.bytes = image;

    keptMixImage.bank = bank;
    keptMixImage.program = number;

    showMixChannels (channels, title);
    return true;
}

void MainComponent::continueSaveMix (bool readSucceeded)
{
    // A Mix read that no save asked for ends here.
    if (! pendingSaveMix.waiting)
        return;

    // The pair is copied out because the reset below wipes it. Resetting before any further step
    // means one waiting save is continued at most once.
    const auto bank = pendingSaveMix.bank;
    const auto number = pendingSaveMix.number;
    pendingSaveMix = {};

    // saveProgramOrMixFile is given no bank or number, so the selection must still be the Mix that
    // the save was started for.
    if (bank != selectedBank || number != getSelectedProgram())
    {
        appendMonitorLog ("Save Mix cancelled because the selected Mix changed while its data was being read.\n");
        return;
    }

    // A failed read does not stop the save; it goes on without the Mix payload.
    if (! readSucceeded)
        appendMonitorLog ("The current A6 Mix payload was unavailable. Continuing with an editor-only .a6m snapshot.\n");

    saveProgramOrMixFile (true);
}

//==============================================================================================
juce::String MainComponent::describeUnclassifiedSysEx (const juce::MidiMessage& message, bool duringSync)
{
    return describeUnclassifiedSysExText (message.getRawData(), message.getRawDataSize(), duringSync,
                                          syncState.syncEditBufferCount.load());
}

bool MainComponent::syncWaitsForEditBuffer() const
{
    return syncState.waitingForEditBuffer.load();
}
