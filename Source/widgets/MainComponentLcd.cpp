// LCD widget services of the editor surface.
#include "editor/MainComponent.h"

#include "widgets/LcdPaletteStyling.h"

void MainComponent::applyActiveDropdownPalette (juce::ComboBox& comboBox)
{
    applyDropdownPaletteWithLcdMenu (comboBox);
}
