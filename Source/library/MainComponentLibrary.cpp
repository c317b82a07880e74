// Library storage: the start-up environment and the selected slot's displays.
#include "editor/MainComponent.h"

void MainComponent::loadStartupEnvironment() {}
void MainComponent::refreshProgramDisplay (bool) {}
void MainComponent::refreshBankKindButtons() {}
