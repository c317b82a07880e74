// Editor page builders.
#include "editor/MainComponent.h"

void MainComponent::buildLfoPage() {}
void MainComponent::buildVoiceMixPage() {}
void MainComponent::buildPerformancePage() {}
void MainComponent::buildSectionPresetButtons() {}
