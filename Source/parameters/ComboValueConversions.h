#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The raw value a dropdown choice sends: the selected item's index (0-based, limited to the
    items) spread over 0..4095, round(i * 4095 / (n - 1)); 0 for fewer than two items. */
int comboIndexToRaw (int selectedIndex, int itemCount) noexcept;
int comboIndexToRaw (const juce::ComboBox& comboBox);
