// The A6's MIDI ports.
#include "editor/MainComponent.h"

void MainComponent::refreshMidiDevices()
{
    auto& backend = MidiPortBackend::getCurrent();
    availableMidiInputs = backend.getAvailableInputs();
    availableMidiOutputs = backend.getAvailableOutputs();
}

void MainComponent::closeMidiPorts()
{
    a6MidiInput.reset();
    a6MidiOutput.reset();
}
