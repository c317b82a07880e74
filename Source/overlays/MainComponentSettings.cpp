// Preferences, settings pages and sidebar panes.
#include "editor/MainComponent.h"

void MainComponent::createSettingsFile() {}
void MainComponent::applyLayoutDropdownColours() {}
void MainComponent::applyPanelDropdownColours() {}
void MainComponent::listenForA6SettingsHover() {}
void MainComponent::listenForProgramSettingsHover() {}
void MainComponent::listenForMidiSettingsHover() {}
void MainComponent::hideSettingsPages() {}
void MainComponent::validateSidebarPages() {}
void MainComponent::refreshTopMenuButtonColours() {}
void MainComponent::updateProgramSelectionButton() {}
