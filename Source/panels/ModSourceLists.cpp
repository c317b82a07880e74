/*
 * Converts between dropdown entries and raw values in 0..4095 by two separate routes. Source
 * captions go through the band table, where a type stands for the first raw value of its band.
 * Evenly spaced dropdowns use integer arithmetic, and both directions share one rounding helper.
 */
#include "panels/ModSourceLists.h"

#include "parameters/ModulationNames.h"

#include <cstdint>

namespace
{
/** numerator / denominator (both not negative, denominator positive), rounded to the nearest
    integer with halves to even. */
constexpr int64_t divideRoundingHalfEven (int64_t numerator, int64_t denominator) noexcept
{
    const auto quotient = numerator / denominator;
    const auto twiceRemainder = 2 * (numerator % denominator);

    // Doubling the remainder compares it with one half without fractions: 12285 / 6 leaves 2047
    // remainder 3, twice 3 equals 6 and 2047 is odd, so the result is 2048.
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;

    return quotient;
}

static_assert (divideRoundingHalfEven (3 * 4095, 6) == 2048, "2047.5 rounds to the even 2048");
static_assert (divideRoundingHalfEven (5, 2) == 2, "2.5 rounds to the even 2");
} // namespace

int modSourceRawForTypeName (const juce::String& typeCaption)
{
    if (typeCaption.isEmpty())
        return 0;

    for (const auto& step : panelModSourceSteps)
        if (modSourceName (step.category, step.index) == typeCaption)
            return step.threshold;

    return 0;
}

juce::StringArray modSourceCategoryCaptions()
{
    juce::StringArray captions;

    for (int category = 1; category <= modSourceCategoryCount; ++category)
        captions.add (modSourceCategoryName (category));

    return captions;
}

juce::StringArray modSourceTypesForCategory (const juce::String& categoryCaption)
{
    // indexOf gives -1 for an unknown caption, so the sum is 0 and the check below catches it.
    const auto category = modSourceCategoryCaptions().indexOf (categoryCaption) + 1;

    if (category < 1 || categoryCaption.isEmpty())
        return { "OFF" };

    juce::StringArray types;

    for (int index = 1; index <= modSourceCategorySize (category); ++index)
        types.add (modSourceName (category, index));

    return types;
}

void addComboItems (juce::ComboBox& comboBox, const juce::StringArray& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].isNotEmpty())
            comboBox.addItem (texts[i], i + 1);
}

void fillModSourceTypes (juce::ComboBox& typeCombo, const juce::String& categoryCaption)
{
    // Old items must go first, because addComboItems numbers from id 1 again and ids in a ComboBox
    // must be unique.
    typeCombo.clear (juce::dontSendNotification);
    addComboItems (typeCombo, modSourceTypesForCategory (categoryCaption));
}

//==============================================================================================
int comboItemIdForRawValue (int itemCount, int raw) noexcept
{
    if (itemCount < 2)
        return 1;

    const auto value = juce::jlimit (0, 4095, raw);
    // With three items, raw 1023 gives 2046 / 4095, which rounds to 0 and id 1; raw 1024 gives
    // 2048 / 4095, just over half, and id 2.
    const auto k = static_cast<int> (divideRoundingHalfEven (static_cast<int64_t> (itemCount - 1) * value, 4095));
    return juce::jlimit (1, itemCount, k + 1);
}

int comboItemIdForRawValue (const juce::ComboBox& comboBox, int raw)
{
    // The item count serves as the highest id, so the ids must run 1..n without gaps.
    return comboItemIdForRawValue (comboBox.getNumItems(), raw);
}

int rawValueForComboSelection (int itemCount, int selectedId) noexcept
{
    const auto n = juce::jmax (1, itemCount);

    if (n < 2)
        return 0;

    // An id above n counts as the last item. With three items, id 2 becomes index 1 and 4095 / 2
    // rounds to 2048, which comboItemIdForRawValue turns back into id 2.
    const auto index = selectedId < 1 ? 0 : juce::jmin (selectedId, n) - 1;
    return juce::jlimit (0, 4095, static_cast<int> (divideRoundingHalfEven (static_cast<int64_t> (index) * 4095, n - 1)));
}

int rawValueForComboSelection (const juce::ComboBox& comboBox)
{
    return rawValueForComboSelection (comboBox.getNumItems(), comboBox.getSelectedId());
}
