/*
 * Spreads a dropdown's choices evenly over the raw range.
 */
#include "parameters/ComboValueConversions.h"

#include "device/Rounding.h"

#include <algorithm>

int comboIndexToRaw (int selectedIndex, int itemCount) noexcept
{
    if (itemCount < 2)
        return 0;

    // No selection (-1) counts as the first item. With five items, index 1 gives 4095 / 4 =
    // 1023.75, so 1024.
    const auto index = std::clamp (selectedIndex, 0, itemCount - 1);
    return std::clamp (static_cast<int> (divideRoundingHalfAway (index * 4095LL, itemCount - 1)), 0, 4095);
}

int comboIndexToRaw (const juce::ComboBox& comboBox)
{
    return comboIndexToRaw (comboBox.getSelectedItemIndex(), comboBox.getNumItems());
}
