// The external controller's input: its Control Changes decoded on its MIDI thread into
// controller events for the timer, or into learn candidates while MIDI CONTROL learns.
#include "editor/MainComponent.h"

bool MainComponent::handleControllerInput (const juce::MidiMessage& message)
{
    if (! message.isController())
        return true;

    const auto channel = message.getChannel();
    const auto listenChannel = controllerListenChannel.load (std::memory_order_relaxed);

    if (listenChannel > 0 && listenChannel != channel)
        return true;

    const auto controller = message.getControllerNumber();
    const auto learning = midiLearnArmed.load();

    // Only learning reads the A6's own NRPN state, and only for data entry.
    const auto a6State = learning && (controller == 6 || controller == 38) ? a6NrpnChannelState (channel)
                                                                           : NrpnAssembler::ChannelState {};

    if (const auto event = controllerDecoder.decode (channel, controller, message.getControllerValue(),
                                                     controllerDecodeMode.load (std::memory_order_relaxed), learning,
                                                     controllerClock(), a6State))
        recordMidiEvent (*event);

    return true;
}

void MainComponent::resetControllerDecoding()
{
    controllerDecoder.reset();
}

NrpnAssembler::ChannelState MainComponent::a6NrpnChannelState (int channel)
{
    const juce::SpinLock::ScopedLockType lock (nrpnAssemblyLock);
    return a6NrpnAssembler.getChannelState (channel);
}

MidiControlAssignment MainComponent::classifyControllerEvent (const ControllerEvent& event)
{
    const auto dataEntry = event.kind == midiControlCc7 && (event.controller == 6 || event.controller == 38);
    return controllerDecoder.classify (event, controllerDecodeMode.load (std::memory_order_relaxed),
                                       dataEntry ? a6NrpnChannelState (juce::jlimit (1, 16, event.channel))
                                                 : NrpnAssembler::ChannelState {});
}
