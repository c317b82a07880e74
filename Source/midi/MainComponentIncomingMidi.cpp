// Incoming MIDI dispatch: every message from the A6 input, the controller input and the
// plug-in host enters here, on the thread that delivers it. Cheap cases are answered at once;
// everything the surface shows is handed to the message thread (pending slots, the NRPN queue,
// queued log lines), never written into a component from here.
#include "editor/MainComponent.h"

#include "generator/EnvelopeLoopTrace.h"
#include "parameters/IncomingNrpnValues.h"
#include "parameters/NrpnNames.h"
#include "midi/MidiMessageDescription.h"

namespace
{
// The size is tested first because an empty message has no first byte to read.
bool isSysExMessage (const juce::MidiMessage& message) noexcept
{
    return message.getRawDataSize() > 0 && message.getRawData()[0] == 0xf0;
}
} // namespace

void MainComponent::handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message)
{
    // Both flags are read once and the result is passed on, so the raw line and the decoded line
    // for one message follow the same decision.
    const auto tracing = monitorShown.load() && midiInputMonitorFlag.load();

    if (tracing)
        queueDiagnosticLine (describeMidiMessage ("MIDI Input", message));

    // A message without a source comes from the plug-in host and is never controller input.
    if (source != nullptr && source == controllerInputSource.load())
    {
        // Returning here keeps controller traffic away from the A6's dump handlers, bank-select
        // state and NRPN assembler.
        handleControllerInput (message);
        return;
    }

    if (isSysExMessage (message))
    {
        // SysEx is handled before the channel filter below, so the input listen channel does not
        // affect dumps.
        dispatchIncomingSysEx (message);
        return;
    }

    // Program Changes follow the A6's selection on any channel.
    if (message.isProgramChange())
    {
        handleProgramChange (message);
        return;
    }

    if (! message.isController())
        return;

    const auto channel = message.getChannel();
    const auto listenChannel = inputListenChannel.load();

    // A listen channel of 0 accepts all channels. With 3 selected, a Control Change on channel 5
    // is dropped before it can touch the bank-select or NRPN state.
    if (listenChannel > 0 && listenChannel != channel)
        return;

    const auto controller = message.getControllerNumber();

    // There is no return after a bank select; the message still goes on to the NRPN assembler.
    if (controller == 0 || controller == 32)
        handleIncomingBankSelect (channel, controller, message.getControllerValue());

    if (const auto nrpn = assembleNrpn (message))
        handleAssembledNrpn (*nrpn, tracing);
}

void MainComponent::dispatchIncomingSysEx (const juce::MidiMessage& message)
{
    // The handlers are tried in this order, and the first one that returns true ends the search.
    if (handleGlobalDump (message) || handleStoredProgramDump (message) || handleMixEditBuffer (message)
        || handleProgramEditBuffer (message))
        return;

    if (! monitorShown.load())
        return;

    const auto duringSync = syncWaitsForEditBuffer();

    // While a sync waits for an edit buffer, unclaimed SysEx is described even if input monitoring
    // is off, provided the monitor is shown.
    if (duringSync || midiInputMonitorFlag.load())
        if (const auto text = describeUnclassifiedSysEx (message, duringSync); text.isNotEmpty())
            queueDiagnosticLine (text);
}

void MainComponent::handleIncomingBankSelect (int channel, int controller, int value)
{
    // MIDI channels run from 1 to 16, so channel 1 uses entry 0.
    auto& state = bankSelectState[static_cast<size_t> (channel - 1)];
    const auto capped = juce::jmin (value, 127);

    (controller == 0 ? state.msb : state.lsb).store (capped);
    // Set after the byte is stored, so a reader that sees the flag finds at least one half of the
    // bank select in place.
    state.received.store (true);

    // The controller that carries the bank under the A6's bank-select type completes it.
    switch (a6GlobalState.bankSelectType.load())
    {
        case 1:
            if (controller == 0)
                handleBankSelect (channel, capped);
            break;

        // With type 2, controller 0 with value 1 is only stored; a following controller 32 with
        // value 5 then selects bank 5.
        case 0:
        case 2:
            if (controller == 32)
                handleBankSelect (channel, capped);
            break;

        // With any other type the bytes are kept but no bank is selected.
        default:
            break;
    }
}

std::optional<AssembledNrpn> MainComponent::assembleNrpn (const juce::MidiMessage& message)
{
    // The assembler carries state from one message to the next and is also read and reset
    // elsewhere, so every access here takes this lock.
    const juce::SpinLock::ScopedLockType lock (nrpnAssemblyLock);
    return a6NrpnAssembler.process (message);
}

void MainComponent::resetA6NrpnAssembly()
{
    const juce::SpinLock::ScopedLockType lock (nrpnAssemblyLock);
    a6NrpnAssembler.reset();
}

void MainComponent::handleAssembledNrpn (const AssembledNrpn& nrpn, bool tracing)
{
    const auto number = nrpn.number;
    const auto value = nrpn.value;

    // Learning only adds a record of the source; the value still takes its normal route below.
    if (midiLearnArmed.load())
    {
        MidiControlAssignment source;
        source.inputType = midiControlNrpn;
        source.channel = nrpn.channel;
        // The 14-bit number is split into its two 7-bit halves: NRPN 300 gives 2 and 44.
        source.controller = number / 128;
        source.lsbController = number % 128;

        const auto* info = findParameterInfoByNrpn (number);
        recordMidiMonitorEvent (source, info != nullptr ? juce::String (info->id) : juce::String(), 0);
    }

    // This number and the next are handled before the table lookup, and both return so that their
    // values are not queued a second time.
    if (number == arpLengthNrpn)
    {
        queuePendingControlValue ("performance.arp.length", value, true);
        storeLastReceivedNrpn (number, value, nrpn.channel, true);
        return;
    }

    if (number == osc2ToOsc1AmountNrpn)
    {
        const auto matched = queueOsc2ToOsc1AmountFromMidi (value, true);
        storeLastReceivedNrpn (number, value, nrpn.channel, matched);

        if (tracing)
            queueDiagnosticLine (describeDecodedNrpn (nrpn));
        return;
    }

    const auto& rows = parameterRowsWithNrpn (number);
    auto matched = ! rows.empty();

    if (matched)
    {
        // One number can belong to several rows. All of them are checked for an echo before any is
        // stored, so an echo never leaves some rows updated and others not.
        for (const auto row : rows)
        {
            if (isEnvelopeNrpnEcho (a6ParameterTable[static_cast<size_t> (row)], number))
            {
                storeLastReceivedNrpn (number, value, nrpn.channel, true);
                return;
            }
        }

        // Each row scales the raw value by its own table entry, so rows sharing a number can
        // receive different control values.
        for (const auto row : rows)
            storePendingControlValue (row, scaleIncomingNrpnValue (a6ParameterTable[static_cast<size_t> (row)], value), true);
    }
    else
    {
        // Echoes, and values arriving during a hold, are still recorded as last received but do
        // not enter the queue.
        if (isInterfaceNrpnEcho (number, value) || isEffectReadbackEcho (number, value) || isIncomingNrpnHoldActive())
        {
            storeLastReceivedNrpn (number, value, nrpn.channel, false);
            return;
        }

        // The lock covers only the append and is released at the end of this branch, before the
        // lock for the last received value is taken.
        const juce::ScopedLock lock (incomingNrpnLock);
        incomingNrpnQueue.append ({ number, value });
    }

    storeLastReceivedNrpn (number, value, nrpn.channel, matched);

    if (tracing)
        queueDiagnosticLine (describeDecodedNrpn (nrpn));
}

juce::String MainComponent::describeDecodedNrpn (const AssembledNrpn& nrpn) const
{
    // Interface and digital-effect names belong to the message thread's widgets, so this line
    // names NRPNs from the constant tables only.
    const auto confirmsLastSend = nrpn.number == lastSentNrpn.load() && nrpn.value == lastSentNrpnValue.load();
    // The leading :: picks the free function; without it the name would resolve to this member.
    return ::describeDecodedNrpn (nrpn, tableNameForNrpn (nrpn.number, nrpn.value), envelopeLoopEditText (nrpn.number, nrpn.value),
                                  confirmsLastSend);
}

void MainComponent::storeLastReceivedNrpn (int number, int value, int channel, bool matched)
{
    // The fields are atomic one by one, but only the lock keeps the four together, so a reader
    // cannot see a new number with an old value.
    const juce::SpinLock::ScopedLockType lock (lastReceivedNrpnLock);
    lastReceivedNrpn.number.store (number);
    lastReceivedNrpn.value.store (value);
    lastReceivedNrpn.channel.store (channel);
    lastReceivedNrpn.matched.store (matched);
}

MainComponent::LastReceivedNrpnValues MainComponent::readLastReceivedNrpn() const
{
    // Takes the same lock as the writer, so the returned copy describes a single NRPN.
    const juce::SpinLock::ScopedLockType lock (lastReceivedNrpnLock);
    return { lastReceivedNrpn.number.load(), lastReceivedNrpn.value.load(), lastReceivedNrpn.channel.load(),
             lastReceivedNrpn.matched.load() };
}
