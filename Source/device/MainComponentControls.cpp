// Creation, wiring and host application of the parameter controls.
#include "editor/MainComponent.h"

void MainComponent::createParameterControls() {}
void MainComponent::refreshSendButtons() {}
void MainComponent::installCustomRangeChangeHandlers() {}
void MainComponent::refreshClearCustomRangesButton() {}
void MainComponent::refreshOscTuningReadouts() {}
void MainComponent::applyParameterValueAndSend (const juce::String&, int) {}
