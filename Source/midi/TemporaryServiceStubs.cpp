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

void MainComponent::resetA6NrpnAssembly()
{
    temporaryServiceCalls.add ("resetA6NrpnAssembly");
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

void MainComponent::refreshLastNrpnLabel()
{
    temporaryServiceCalls.add ("refreshLastNrpnLabel");
}
