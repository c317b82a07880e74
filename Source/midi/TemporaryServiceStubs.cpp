// Placeholders of services that other subsystems provide to the editor. Each records its call
// in temporaryServiceCalls and does nothing else. Delete a placeholder (and its declaration in
// MainComponent.h) when the real service arrives.
#include "editor/MainComponent.h"

// Services every resize and the layout editor call, from the layout target registration.
void MainComponent::registerLayoutTargets()
{
    temporaryServiceCalls.add ("registerLayoutTargets");
}

void MainComponent::applyButtonStyleOverrides()
{
    temporaryServiceCalls.add ("applyButtonStyleOverrides");
}
