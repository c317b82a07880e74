// The A6's SysEx answers, offered by the dispatcher in this order: Global dump, stored Program
// dump, Mix edit buffer, Program edit buffer. Until the handlers arrive each only notes that it
// was asked and declines, so every SysEx counts as unclassified.
#include "editor/MainComponent.h"

namespace
{
juce::String sysExCall (const char* handler, const juce::MidiMessage& message)
{
    return juce::String (handler) + " " + juce::String (message.getRawDataSize()) + " bytes";
}
} // namespace

bool MainComponent::handleGlobalDump (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall (sysExCall ("handleGlobalDump", message));
    return false;
}

bool MainComponent::handleStoredProgramDump (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall (sysExCall ("handleStoredProgramDump", message));
    return false;
}

bool MainComponent::handleMixEditBuffer (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall (sysExCall ("handleMixEditBuffer", message));
    return false;
}

bool MainComponent::handleProgramEditBuffer (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall (sysExCall ("handleProgramEditBuffer", message));
    return false;
}

juce::String MainComponent::describeUnclassifiedSysEx (const juce::MidiMessage& message, bool duringSync)
{
    noteHandOverPlaceholderCall (sysExCall ("describeUnclassifiedSysEx", message) + (duringSync ? " during sync" : ""));
    return {};
}
