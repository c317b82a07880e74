// The Program selection link: the editor's slot selected on the A6, and the A6's own selection
// followed by the editor. The incoming side runs on the thread that delivers MIDI and only
// changes the echo records, the queued selection and the log queue; the timer applies what it
// queued.
#include "editor/MainComponent.h"

#include "library/FactoryNames.h"
#include "midi/A6SysExResponses.h"
#include "midi/MonotonicClock.h"
#include "midi/SelectionLink.h"

namespace
{
// An outgoing selection arms the echo record and then sends mode, bank and program, so that the
// A6's answer can be told from a choice made at the A6. An incoming Program Change is tested
// against the activation echo and the selection echo before it is queued. The timer's side takes
// the queued entry, tests it again, asks about unsaved changes and then moves the editor's slot.
// The message thread works with selectedBank and the MIDI thread with its shared copy, so a change
// of bank has to be published. Program banks can be followed by a delayed edit-buffer request, Mix
// banks are not.
constexpr int monitoredRefreshDelayMilliseconds = 450;
constexpr const char* mixBanksSkipRefreshReason = "Mix banks do not use the Program edit-buffer refresh";

bool isProgramBank (int bank) noexcept
{
    // Negative numbers are refused as well, so a bank that could not be resolved never counts as a
    // Program bank.
    return bank >= 0 && bank <= lastProgramBank;
}
} // namespace

//==============================================================================================
// Outgoing

void MainComponent::sendBankProgramSelect (const juce::String& reason)
{
    // handleProgramChange passes the shared bank to its bank lookup, so the new value has to be in
    // place before anything is sent that may bring an answer.
    publishSelectedBank();

    const auto bank = selectedBank;
    const auto program = getSelectedProgram();
    const auto address = SelectionLink::addressOfBank (bank, a6GlobalState.programChannel.load(), a6GlobalState.mixChannel.load());

    // An entry the A6 reported earlier would otherwise be applied on a later timer step and move
    // the editor off the slot chosen here.
    queuedHardwareSelection.clear();
    // Armed before the messages go out, because the echo may arrive on the MIDI thread while this
    // method is still running.
    expectSelectionEcho (bank, program);

    if (! hasMidiOutput())
    {
        appendMonitorLog ("No MIDI output is open. Cannot send A6 bank/program selection from " + reason + ".\n");
        return;
    }

    // The order matters: the mode comes first, and in MIDI a Bank Select takes effect with the
    // Program Change that follows it.
    sendModeSelect (address.mixBank);
    sendBankSelect (address.channel, address.bankByte);
    // address.channel counts from 1, the status byte from 0: channel 1 gives 0xC0 and channel 16
    // gives 0xCF. The mask keeps the program within a 7-bit data byte.
    sendMidiToA6 (juce::MidiMessage (0xC0 | (address.channel - 1), program & 0x7F));

    a6ModeKnown.store (true);
    refreshProgramNameAndHints();

    appendMonitorLog ("Sent A6 " + juce::String (address.mixBank ? "Mix" : "Program") + " select from " + reason
                      + ": ch=" + juce::String (address.channel) + " bank=" + juce::String (address.bankByte)
                      + " program=" + threeDigitProgram (program)
                      + " bank-select-type=" + juce::String (a6GlobalState.bankSelectType.load()) + ".\n");

    if (! address.mixBank)
        scheduleMonitoredEditBufferRefresh (bank, program, reason);
}

void MainComponent::sendModeSelect (bool mixMode)
{
    sendMidiToA6 (SelectionLink::modeSelectMessage (mixMode));
}

void MainComponent::sendBankSelect (int channel, int bankByte)
{
    // The bank-select type decides which messages are built. handleProgramChange uses the same
    // setting to read a bank out of the stored msb and lsb.
    for (const auto& message : SelectionLink::bankSelectMessages (a6GlobalState.bankSelectType.load(), channel, bankByte))
        sendMidiToA6 (message);
}

void MainComponent::expectSelectionEcho (int bank, int program)
{
    // The window is stored as an absolute end time, so every later check must read the same
    // monotonic clock.
    selectionEcho.arm (bank, program, MonotonicClock::nowMilliseconds() + SelectionLink::selectionEchoMilliseconds);
}

void MainComponent::forgetExpectedSelectionEcho()
{
    selectionEcho.clear();
}

bool MainComponent::isSelectionEchoWindowActive() const
{
    return selectionEcho.isActive (MonotonicClock::nowMilliseconds());
}

void MainComponent::expireSelectionEcho()
{
    selectionEcho.clearIfExpired (MonotonicClock::nowMilliseconds());
}

void MainComponent::setSelectedProgramNumber (int program)
{
    const auto clamped = clampLibraryProgram (program);
    // The number is kept as tens and units: 87 is stored as 80 and 7, and 5 as 0 and 5.
    selectedProgramTens = clamped / 10 * 10;
    selectedProgramUnits = clamped % 10;
}

void MainComponent::publishSelectedBank()
{
    selectedBankShared.store (selectedBank);
}

juce::String MainComponent::describeSlot (int bank, int program) const
{
    return describeSlotLabel (bank, program);
}

bool MainComponent::restoreExpectedSelection (const juce::String& reason)
{
    // One snapshot serves the time check, the comparison and the assignments, so they agree even
    // if the MIDI thread clears the record meanwhile.
    const auto echo = selectionEcho.snapshot();

    if (! echo.isActiveAt (MonotonicClock::nowMilliseconds()) || ! isValidLibrarySlot (echo.bank, echo.program))
        return false;

    // False also means that the selector already shows the expected slot; true is returned only
    // after it has been moved.
    if (echo.bank == selectedBank && echo.program == getSelectedProgram())
        return false;

    selectedBank = echo.bank;
    publishSelectedBank();
    setSelectedProgramNumber (echo.program);
    showSelectedBankId();
    refreshBankKindButtons();
    appendMonitorLog ("Restored bottom-bar Program selector to app-selected " + describeSlot (echo.bank, echo.program) + " during "
                      + reason + ".\n");
    return true;
}

void MainComponent::scheduleMonitoredEditBufferRefresh (int bank, int program, const juce::String& reason)
{
    // The refresh is tied to monitoring: the monitor must be shown and at least one of its two
    // directions switched on.
    if (! isProgramBank (bank) || ! monitorShown.load() || ! (midiInputMonitorFlag.load() || midiOutputMonitorFlag.load()))
        return;

    runAfterDelay (monitoredRefreshDelayMilliseconds, [safeThis = juce::Component::SafePointer<MainComponent> (this), bank, program, reason]
    {
        // The selection may move on during the 450 ms. applyProgramEditBuffer files a plain
        // refresh under the slot selected when the answer is applied, so a request for a slot
        // already left is dropped.
        if (safeThis == nullptr || safeThis->selectedBank != bank || safeThis->getSelectedProgram() != program)
            return;

        // The id -1 marks a plain refresh: the answer goes to the editor and the slot instead of
        // to an effect readback.
        safeThis->requestProgramEditBuffer ("after " + reason, -1);
    });
}

//==============================================================================================
// Incoming, on the thread that delivers MIDI

void MainComponent::logSelectionLine (const juce::String& text)
{
    // Queued from every thread (the plug-in receives on the message thread), so the lines of
    // one message keep their order; the timer writes them.
    queueDiagnosticLine (text);
}

void MainComponent::logWithInputMonitor (const juce::String& text)
{
    if (midiInputMonitorFlag.load())
        logSelectionLine (text);
}

void MainComponent::handleBankSelect (int channel, int value)
{
    const auto bank = SelectionLink::bankOfBankSelect (channel, value, a6GlobalState.programChannel.load(),
                                                       a6GlobalState.mixChannel.load());

    // A negative result means that channel and value name no bank; going on would also index
    // factoryBankIds below zero.
    if (bank < 0)
        return;

    // A Bank Select for another bank than the editor just selected is the user at the A6.
    if (selectionEcho.clearIfActiveWithOtherBank (bank, MonotonicClock::nowMilliseconds()))
        logWithInputMonitor ("Accepted incoming A6 Bank Select as a hardware selection override.\n");

    logWithInputMonitor ("Received A6 Bank Select: ch=" + juce::String (channel) + " bank=" + juce::String (value) + " -> "
                         + factoryBankIds[static_cast<size_t> (bank)]
                         + ". Waiting for Program Change before moving the bottom-bar selector.\n");
}

void MainComponent::handleProgramChange (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();

    if (message.getRawDataSize() < 2)
        return;

    // The low four bits of the status byte hold the channel from 0, so 0xC2 is channel 3, matching
    // the 1-based channels of the Global state.
    const auto channel = (bytes[0] & 0x0F) + 1;
    const auto program = juce::jmin (127, static_cast<int> (bytes[1]));
    const auto programChannel = a6GlobalState.programChannel.load();
    const auto mixChannel = a6GlobalState.mixChannel.load();

    if (channel != programChannel && channel != mixChannel)
    {
        logWithInputMonitor ("Ignored Program Change on ch=" + juce::String (channel) + " program=" + threeDigitProgram (program)
                             + " because it does not match the A6 Program or Mix select channel.\n");
        return;
    }

    auto& state = bankSelectState[static_cast<size_t> (channel - 1)];
    // Reading and clearing in one step lets a Bank Select count for one Program Change; the next
    // one without a new Bank Select passes false to the lookup.
    const auto bankSelectReceived = state.received.exchange (false);
    const auto rawBank = SelectionLink::rawBankForProgramChange (a6GlobalState.bankSelectType.load(), state.msb.load(), state.lsb.load());
    const auto bank = SelectionLink::bankOfProgramChange (channel, bankSelectReceived, rawBank, programChannel, mixChannel,
                                                          selectedBankShared.load());
    const auto refreshEditor = isProgramBank (bank);

    // Tested before the selection echo is taken, so an echo of the activation refresh does not use
    // up that record.
    if (isActivationRefreshEcho (bank, program))
    {
        queuedHardwareSelection.clear();
        return;
    }

    const auto now = MonotonicClock::nowMilliseconds();

    // The editor's own selection coming back ends the window; anything else within it is the
    // user overriding it at the A6. The record is taken in one step, so an echo the message
    // thread arms meanwhile stays for shouldIgnoreIncomingSelection to see.
    if (const auto echo = selectionEcho.takeIfActive (now))
    {
        // The editor already stands on this slot, so nothing is queued. With bank 1, program 5
        // expected, an incoming 1/5 stops here, while 1/6 is logged as an override and goes on.
        if (echo->bank == bank && echo->program == program)
        {
            logWithInputMonitor ("Ignored echoed A6 Program Change for app-selected " + describeSlot (bank, program) + ".\n");
            return;
        }

        logWithInputMonitor ("Accepted incoming A6 Program Change as a hardware selection override: " + describeSlot (bank, program) + ".\n");
    }
    else
    {
        selectionEcho.clearIfExpired (now);
    }

    // The record taken above is gone by now, so a match here comes from a selection the editor
    // armed in between; that newer choice wins and the queue is emptied.
    if (shouldIgnoreIncomingSelection (bank, program, "A6 Program Change"))
    {
        queuedHardwareSelection.clear();
        return;
    }

    queuedHardwareSelection.write (bank, program, refreshEditor);

    logSelectionLine ("Queued app Program selection from incoming A6 Program Change: ch=" + juce::String (channel)
                      + " bank=" + juce::String (bank) + " program=" + threeDigitProgram (program)
                      + (refreshEditor ? juce::String (".\n")
                                       : ". No Program dump will be requested because " + juce::String (mixBanksSkipRefreshReason) + ".\n"));
}

bool MainComponent::isActivationRefreshEcho (int bank, int program)
{
    if (activationRefreshEcho.test (bank, program, MonotonicClock::nowMilliseconds()) == ActivationRefreshEcho::Match::none)
        return false;

    logWithInputMonitor ("Ignored echoed A6 Program Change from loaded Program activation refresh: " + describeSlot (bank, program) + ".\n");
    return true;
}

bool MainComponent::shouldIgnoreIncomingSelection (int bank, int program, const juce::String& source)
{
    // Only looks at the record and leaves it armed, unlike takeIfActive. With 0/5 expected, an
    // incoming 0/6 is ignored during the window and 0/5 is let through.
    const auto echo = selectionEcho.snapshot();

    if (! echo.isActiveAt (MonotonicClock::nowMilliseconds()) || echo.bank < 0 || echo.program < 0
        || (bank == echo.bank && program == echo.program))
        return false;

    logSelectionLine ("Ignored incoming " + source + " selection " + describeSlot (bank, program) + " because the app just selected "
                      + describeSlot (echo.bank, echo.program) + ".\n");
    return true;
}

//==============================================================================================
// The timer's side

void MainComponent::applyQueuedHardwareSelection()
{
    // Taking the entry removes it from the queue, so a selection refused below is not tried again
    // on the next timer step.
    const auto entry = queuedHardwareSelection.take();

    if (! entry.has_value() || entry->bank < 0 || entry->program < 0)
        return;

    // The lines about the message that reported the selection come before what is done with it.
    flushQueuedDiagnosticLines();

    const auto bank = entry->bank;
    const auto program = entry->program;
    const auto refreshEditor = entry->refreshEditor;

    // This test compares with the slot the editor shows now, the next one with the slot held in
    // the echo record; the two can differ when the selection has changed since the record was
    // armed.
    if (isSelectionEchoWindowActive() && (bank != selectedBank || program != getSelectedProgram()))
    {
        appendMonitorLog ("SYNC: ignored incoming A6 selector update " + describeSlot (bank, program)
                          + " because the app-selected bottom-bar program is " + describeSlot (selectedBank, getSelectedProgram()) + ".\n");
        enableBankStepButtons();
        return;
    }

    if (shouldIgnoreIncomingSelection (bank, program, "queued A6"))
    {
        enableBankStepButtons();
        return;
    }

    // The callback owns copies of the values and holds a SafePointer, so it may run after this
    // method has returned and does nothing once the component is gone.
    confirmDiscardUnsavedChanges (bank, program, [safeThis = juce::Component::SafePointer<MainComponent> (this), bank, program, refreshEditor]
    {
        if (safeThis != nullptr)
            safeThis->applyHardwareSelection (bank, program, refreshEditor);
    });
}

void MainComponent::applyHardwareSelection (int bank, int program, bool refreshEditor)
{
    // Has to come before the selection fields change, so that pending edits are settled while
    // their own slot is still selected. The same slot reported again leaves them alone.
    if (bank != selectedBank || program != getSelectedProgram())
        settleProgramEdits();

    a6ModeKnown.store (true);
    selectedBank = clampLibraryBank (bank);
    publishSelectedBank();
    setSelectedProgramNumber (program);

    refreshProgramDisplay (false);
    refreshBankKindButtons();
    enableBankStepButtons();

    // Read back after clamping, so the log names the slot really selected.
    const auto slot = describeSlot (selectedBank, getSelectedProgram());
    appendMonitorLog ("SYNC: matched app to A6 Global state: " + slot + ".\n\n");

    // The display refresh has shown the slot's values already: one selection, one apply.
    if (isProgramBank (selectedBank))
    {
        // Passes the clamped slot, because the delayed check compares it with the selection and
        // would drop a request made for a raw value out of range.
        if (refreshEditor)
            scheduleMonitoredEditBufferRefresh (selectedBank, getSelectedProgram(), "incoming bank/program selection");

        return;
    }

    appendMonitorLog ("Skipped A6 Program edit-buffer refresh for " + slot + ": " + mixBanksSkipRefreshReason + ".\n");
}

void MainComponent::enableBankStepButtons()
{
    for (auto* button : { &bankStepDownButton, &bankStepUpButton })
    {
        button->setEnabled (true);
        // Raises the button above its siblings; false keeps the keyboard focus where it is.
        button->toFront (false);
    }
}

void MainComponent::configureSelectionLinkWidgets()
{
    // Gives the MIDI thread a valid bank before the first selection is made.
    publishSelectedBank();

    bankTransferOverlay.setTitle ("Sending Bank to A6");
    bankTransferOverlay.setOnCancel ([this] { cancelBankTransfer(); });
    // addChildComponent adds the overlay without showing it. isSyncOrBankJobRunning takes a
    // visible overlay with a visible CANCEL button for a running transfer, so it has to start
    // hidden.
    addChildComponent (bankTransferOverlay);
}
