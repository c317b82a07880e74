/*
 * Checks the helpers that tie raw 12-bit values to the panel's dropdowns. Source lists use uneven
 * bands: a raw value selects the step whose threshold it has reached, and a caption leads back to
 * that threshold. Other dropdowns spread their items evenly over 0 to 4095. Item ids count from 1
 * in both, leaving 0 for no selection.
 */
#include <gtest/gtest.h>

#include "panels/ModSourceLists.h"
#include "parameters/ModulationNames.h"

TEST (ModSourceLists, RawValuesFallIntoTheirBands)
{
    struct Case
    {
        int raw, category, type;
    };

    // A band runs from its threshold up to one below the next: 2538 is still EXT TRIGGER 2 and
    // 2539 is GLOBAL RANDOM. Categories do not rise with the raw value, so they cannot be used to
    // order the sources.
    const Case cases[] {
        { -5, 1, 1 },     { 0, 1, 1 },      { 52, 1, 1 },     // OFFSET ONLY, also below the range
        { 53, 1, 2 },                                         // VOX KEY NUMBER starts at 53, not 52
        { 1418, 5, 2 },   { 1449, 5, 2 },                     // inside VOICE RANDOM
        { 1450, 2, 6 },                                       // SUSTAIN PEDAL: back to a lower category
        { 2538, 11, 2 },  { 2539, 5, 3 },                     // EXT TRIGGER 2 ends where GLOBAL RANDOM begins
        { 3678, 12, 21 }, { 3679, 11, 3 },                    // ENV 3 END, then MIDI CC A
        { 4042, 11, 10 }, { 4095, 11, 10 }, { 5000, 11, 10 }  // MIDI CC H up to the top and beyond
    };

    for (const auto& c : cases)
    {
        const auto source = modSourceStepForRaw (c.raw);
        EXPECT_EQ (source.category, c.category) << c.raw;
        EXPECT_EQ (source.index, c.type) << c.raw;
    }

    // If the lookup stops being constexpr, the build fails here rather than the test.
    static_assert (modSourceStepForRaw (310).category == modSourcePerformanceControls, "usable at compile time");
}

TEST (ModSourceLists, EveryCaptionRoundTripsThroughItsRawValue)
{
    juce::StringArray seen;

    for (const auto& step : panelModSourceSteps)
    {
        const auto caption = modSourceName (step.category, step.index);
        const auto raw = modSourceRawForTypeName (caption);
        EXPECT_EQ (raw, step.threshold) << caption;

        const auto back = modSourceStepForRaw (raw);
        EXPECT_EQ (back.category, step.category) << caption;
        EXPECT_EQ (back.index, step.index) << caption;

        // The caption stands at its type id in its category's dropdown list.
        EXPECT_EQ (modSourceTypesForCategory (modSourceCategoryName (step.category))[step.index - 1], caption);
        // Lookup receives nothing but the caption, so two sources sharing one could not both
        // return to their own thresholds.
        EXPECT_FALSE (seen.contains (caption)) << "captions name one source each: " << caption;
        seen.add (caption);
    }

    EXPECT_EQ (seen.size(), 79);
}

TEST (ModSourceLists, UnknownTextsGiveZeroAndUnknownCategoriesTheOffList)
{
    EXPECT_EQ (modSourceRawForTypeName ("MOD WHEEL"), 310);
    EXPECT_EQ (modSourceRawForTypeName ("GLOBAL RANDOM"), 2539);

    // The 0 for an unknown text is also the raw value of OFFSET ONLY, so a caller cannot tell the
    // two apart.
    for (const auto* text : { "mod wheel", "OFF", "" })
        EXPECT_EQ (modSourceRawForTypeName (text), 0) << text;

    juce::ComboBox types;
    fillModSourceTypes (types, "LFOS");
    EXPECT_EQ (types.getNumItems(), 3);
    EXPECT_EQ (types.getSelectedId(), 0) << "filling selects nothing";

    for (const auto* category : { "", "lfos", "NO SUCH CATEGORY" })
    {
        // The box still holds the three LFOS items on the first pass, so a count of 1 also proves
        // that filling clears it.
        fillModSourceTypes (types, category);
        ASSERT_EQ (types.getNumItems(), 1) << category;
        EXPECT_EQ (types.getItemText (0), "OFF");
        EXPECT_EQ (types.getItemId (0), 1);
    }
}

TEST (ModSourceLists, EmptyTextsKeepTheirItemIds)
{
    juce::ComboBox box;
    // An id is the position in the given list plus 1. The blank adds no item yet uses up id 2,
    // which keeps C at id 3.
    addComboItems (box, { "A", "", "C" });
    ASSERT_EQ (box.getNumItems(), 2);
    EXPECT_EQ (box.getItemId (1), 3);
    EXPECT_EQ (box.getItemText (1), "C");
}

TEST (ModSourceLists, EvenlySpacedDropdownsMapRawValuesBothWays)
{
    struct ToItem
    {
        int items, raw, id;
    };

    // The nearest evenly spaced item wins: id = round (raw * (items - 1) / 4095) + 1. With 3
    // items, 1023 gives 0.4996 and id 1, while 1024 gives 0.5001 and id 2. Raw values out of range
    // end at the first or last item.
    const ToItem toItem[] {
        { 0, 4095, 1 }, { 1, 4095, 1 },
        { 2, 0, 1 },    { 2, 2047, 1 },   { 2, 2048, 2 },   { 2, 4095, 2 },
        { 3, 1023, 1 }, { 3, 1024, 2 },   { 3, 3071, 2 },   { 3, 3072, 3 }, { 3, -9, 1 }, { 3, 9999, 3 },
        { 7, 2048, 4 }, { 7, 341, 1 },    { 7, 342, 2 },
    };

    for (const auto& c : toItem)
        EXPECT_EQ (comboItemIdForRawValue (c.items, c.raw), c.id) << c.items << " items, raw " << c.raw;

    struct ToRaw
    {
        int items, id, raw;
    };

    // The inverse is (id - 1) * 4095 / (items - 1). Lists of 0 or 1 items need their own answer,
    // 0, because one item would make the divisor zero. Ids beyond either end are clamped.
    const ToRaw toRaw[] {
        { 0, 1, 0 },    { 1, 1, 0 },
        { 2, 1, 0 },    { 2, 2, 4095 },   { 2, 9, 4095 },
        { 3, 0, 0 },    { 3, 1, 0 },      { 3, 2, 2048 },   { 3, 3, 4095 },
        // 682.5, 2047.5 and 3412.5: halves go to the even neighbour.
        { 7, 2, 682 },  { 7, 4, 2048 },   { 7, 6, 3412 },   { 7, 7, 4095 },
    };

    for (const auto& c : toRaw)
        EXPECT_EQ (rawValueForComboSelection (c.items, c.id), c.raw) << c.items << " items, id " << c.id;

    juce::ComboBox box;
    addComboItems (box, { "FIRST", "OLDEST", "NEWEST" });
    EXPECT_EQ (rawValueForComboSelection (box), 0) << "nothing selected";
    // Selects the item without notifying the box's listeners.
    box.setSelectedId (comboItemIdForRawValue (box, 2048), juce::dontSendNotification);
    EXPECT_EQ (box.getText(), "OLDEST");
    EXPECT_EQ (rawValueForComboSelection (box), 2048);
}
