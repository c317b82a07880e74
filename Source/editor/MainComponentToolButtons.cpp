// The bottom bar's tool buttons that the editor wires itself. EXPAND belongs to the Program
// Selection panel; the construction overlays' buttons to their panels.
#include "editor/MainComponent.h"

void MainComponent::wireBottomBarToolButtons()
{
    mixSettingsButton.onClick = [this] { toggleMixSettingsOverlay(); };
    clearKnobsButton.onClick = [this] { confirmClearCustomKnobRanges(); };
}
