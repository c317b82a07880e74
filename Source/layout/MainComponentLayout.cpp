// Layout customisation: start-up layout and the layout editor.
#include "editor/MainComponent.h"

void MainComponent::loadStartupLayout() {}
void MainComponent::wireLayoutEditor() {}
