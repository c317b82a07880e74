// Creation, wiring and host application of the parameter controls.
#include "editor/MainComponent.h"

void MainComponent::createParameterControls() {}
void MainComponent::refreshSendButtons() {}
void MainComponent::installCustomRangeChangeHandlers() {}
void MainComponent::refreshClearCustomRangesButton() {}
void MainComponent::refreshOscTuningReadouts() {}

void MainComponent::applyParameterValueAndSend (const juce::String& parameterId, int rawValue)
{
    // Host automation of a plain parameter: until the controls exist, only its NRPN goes out;
    // setting the control joins here with the parameter controls.
    if (const auto* info = findParameterInfo (parameterId))
        sendControlNrpn (*info, rawValue);
}
