// Editor page builders. The PERFORMANCE page and the voice mix have files of their own
// (MainComponentPerformancePage.cpp, MainComponentVoiceMixPage.cpp).
#include "editor/MainComponent.h"

void MainComponent::buildLfoPage() {}
void MainComponent::buildSectionPresetButtons() {}
