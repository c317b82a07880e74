// Appearance settings applied to the surface.
#include "editor/MainComponent.h"

void MainComponent::applyFontSetting() {}
void MainComponent::decodeSurfaceImages() {}
void MainComponent::applyLogoForLayoutColour() {}
void MainComponent::applySelectorButtonLookAndFeel() {}
void MainComponent::releaseSelectorButtonLookAndFeel() {}
void MainComponent::releaseValueBoxLook (juce::Component&) {}
void MainComponent::applyLcdColourSettings() {}
void MainComponent::applyValueBoxColourSetting() {}
void MainComponent::applyDropdownColourSetting() {}
void MainComponent::applyLayoutColourSetting() {}
