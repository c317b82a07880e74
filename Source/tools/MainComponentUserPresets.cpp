// User presets of effects, envelopes and sections.
#include "editor/MainComponent.h"

void MainComponent::loadEffectsUserPresets() {}
void MainComponent::loadEnvelopeUserPresets() {}
void MainComponent::loadSectionUserPresets() {}
void MainComponent::seedFactoryUserPresets() {}
