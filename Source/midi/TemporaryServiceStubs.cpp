// Placeholders of services that other subsystems provide to the MIDI link and the NRPN
// senders. Each records its call in temporaryServiceCalls and does nothing else. Delete a
// placeholder (and its declaration in the MIDI link section of MainComponent.h) when the
// real service arrives.
#include "editor/MainComponent.h"

void MainComponent::refreshProgramNameAndHints()
{
    temporaryServiceCalls.add ("refreshProgramNameAndHints");
}

void MainComponent::startProgramSync()
{
    temporaryServiceCalls.add ("startProgramSync");
}

void MainComponent::applyStoredEditorParameterValues()
{
    temporaryServiceCalls.add ("applyStoredEditorParameterValues");
}

void MainComponent::clearWedgePresetAssignment (const juce::String& reason)
{
    temporaryServiceCalls.add ("clearWedgePresetAssignment " + reason);
}

void MainComponent::selectInterfaceTarget (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                           const juce::String& valueText, const juce::String& targetId, bool assignToMacro)
{
    temporaryServiceCalls.add ("selectInterfaceTarget " + name + "|" + juce::String (nrpn) + "|" + juce::String (value) + "|"
                               + juce::String (minimum) + ".." + juce::String (maximum) + "|" + valueText + "|" + targetId
                               + "|" + (assignToMacro ? "macro" : "no macro"));
}

void MainComponent::syncMacroKnobsWithInterfaceNrpn (int nrpn, int value)
{
    temporaryServiceCalls.add ("syncMacroKnobsWithInterfaceNrpn " + juce::String (nrpn) + " " + juce::String (value));
}

void MainComponent::showFxMapLastEdit (const juce::String& action, int nrpn, int value)
{
    temporaryServiceCalls.add ("showFxMapLastEdit " + action + "|" + juce::String (nrpn) + "|" + juce::String (value));
}

// Services of the incoming side, from other subsystems. Those called on the delivering (MIDI)
// thread note their calls in handOverPlaceholderCalls under its lock instead.
void MainComponent::noteHandOverPlaceholderCall (const juce::String& call)
{
    const juce::ScopedLock lock (handOverPlaceholderLock);
    handOverPlaceholderCalls.add (call);
}

bool MainComponent::handleControllerInput (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall ("handleControllerInput " + juce::String::toHexString (message.getRawData(), message.getRawDataSize()));
    return true;
}

void MainComponent::handleProgramChange (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall ("handleProgramChange ch=" + juce::String (message.getChannel())
                                 + " program=" + juce::String (message.getProgramChangeNumber()));
}

void MainComponent::handleBankSelect (int channel, int value)
{
    noteHandOverPlaceholderCall ("handleBankSelect ch=" + juce::String (channel) + " value=" + juce::String (value));
}

bool MainComponent::syncWaitsForEditBuffer() const
{
    return false;
}

bool MainComponent::isEffectReadbackEcho (int, int) const
{
    return false;
}

void MainComponent::applyIncomingInterfaceNrpn (int nrpn, int value, bool startReadback)
{
    temporaryServiceCalls.add ("applyIncomingInterfaceNrpn " + juce::String (nrpn) + " " + juce::String (value)
                               + (startReadback ? " readback" : ""));
}

juce::String MainComponent::effectCellNameForNrpn (int)
{
    return {};
}
