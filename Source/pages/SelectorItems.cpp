#include "pages/SelectorItems.h"

#include "pages/FiltersPageLayout.h"

void selectNearestComboItem (juce::ComboBox& selector, const std::vector<int>& raws, int raw)
{
    // The list updates its text, id and painting only when either differs.
    selector.setSelectedId (nearestSelectorItem (raws, raw), juce::dontSendNotification);
}
