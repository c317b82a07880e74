// Incoming MIDI dispatch (MIDI input thread).
#include "editor/MainComponent.h"

void MainComponent::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) {}
