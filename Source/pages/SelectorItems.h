#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** Shows in a drop-down list the item whose raw value (raws, in item order from id 1) is
    nearest to raw, the first on a tie, without notifying its listeners. A list showing that
    item already is left as it is. */
void selectNearestComboItem (juce::ComboBox& selector, const std::vector<int>& raws, int raw);
