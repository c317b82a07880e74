/*
 * Checks the rules that turn gestures and control positions into parameter values and settings.
 * They are called as plain functions, mostly from tables of inputs and expected results, so no
 * editor or device is needed. Two helpers build the parameter descriptions that the arrow key and
 * morph drag rules read. The settings rules take bare numbers, and the combo conversion takes
 * either an index with a count or a real juce::ComboBox. No state passes from one test to the
 * next.
 */
#include <gtest/gtest.h>

#include "editor/SurfaceInputRules.h"
#include "overlays/SettingsPageRules.h"
#include "parameters/ComboValueConversions.h"

#include <optional>

namespace
{
// Value-initialises the description, so a test sets only the fields its rule depends on.
A6ParameterInfo row (int kind, int offRaw = 0, int onRaw = 0)
{
    A6ParameterInfo info {};
    info.id = "test.row";
    info.controlKind = kind;
    info.offRaw = offRaw;
    info.onRaw = onRaw;
    return info;
}

A6ParameterInfo optionRow (std::initializer_list<int> raws)
{
    auto info = row (controlEnumButtons);
    // optionCount is both the next free index and the final count, so the options keep the order
    // of the list. The list must fit the options array.
    for (const auto raw : raws)
        info.options[static_cast<size_t> (info.optionCount++)] = { "OPTION", raw };
    return info;
}
} // namespace

TEST (SurfaceInputRules, ArrowKeyNudgeByControlKind)
{
    const auto continuous = row (controlContinuous, 0, 4095);
    const auto toggle = row (controlToggle, 0, 4095);
    const auto latched = row (controlLatchedButton, 16, 48);
    const auto options = optionRow ({ 0, 2048, 4095 });

    struct Case { const char* what; const A6ParameterInfo& info; int current; bool up; std::optional<int> expected; };
    // A continuous value moves by one. A toggle ignores the direction: its on value goes to off,
    // and anything else, such as 7, goes to on. Options move by position in the list, not by
    // value: 1000 matches none, counts as position 0, and up gives position 1, which is 2048.
    const Case cases[] = {
        { "continuous up", continuous, 100, true, 101 },
        { "continuous down", continuous, 100, false, 99 },
        { "toggle off, up", toggle, 0, true, 4095 },
        { "toggle on, up switches off", toggle, 4095, true, 0 },
        { "toggle on, down switches off too", toggle, 4095, false, 0 },
        { "toggle between values turns on", toggle, 7, false, 4095 },
        { "latched off", latched, 16, false, 48 },
        { "option up", options, 2048, true, 4095 },
        { "option down", options, 2048, false, 0 },
        { "last option stays last", options, 4095, true, 4095 },
        { "first option stays first", options, 0, false, 0 },
        { "unmatched value counts as the first option", options, 1000, true, 2048 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (SurfaceInputRules::nudgedRawValue (c.info, c.current, c.up), c.expected) << c.what;

    // No value means that the key does nothing, which differs from returning the current value as
    // the end options do.
    EXPECT_FALSE (SurfaceInputRules::nudgedRawValue (row (controlMomentaryButton, 0, 127), 0, true).has_value());
    EXPECT_FALSE (SurfaceInputRules::nudgedRawValue (optionRow ({}), 0, true).has_value());
    EXPECT_FALSE (SurfaceInputRules::nudgedRawValue (row (9), 0, true).has_value());
}

TEST (SurfaceInputRules, MorphEndpointDragStepsAndStepSize)
{
    struct Case { double travel; int steps; };
    // One step per 7 units of travel, rounded to the nearest: 3.4 / 7 is 0.49 and gives 0, 3.5 / 7
    // is 0.5 and gives 1, 11 / 7 is 1.57 and gives 2.
    const Case cases[] = { { 0, 0 }, { 3, 0 }, { 3.4, 0 }, { 3.5, 1 }, { 4, 1 }, { 10, 1 }, { 11, 2 },
                           { -3, 0 }, { -4, -1 }, { -11, -2 }, { 70, 10 } };

    for (const auto& c : cases)
        EXPECT_EQ (SurfaceInputRules::morphDragSteps (c.travel), c.steps) << c.travel;

    auto stepped = row (controlContinuous);
    stepped.displayStep = 0.5;
    stepped.decimals = 2;
    auto decimalsOnly = row (controlContinuous);
    decimalsOnly.decimals = 2;
    auto fine = row (controlContinuous);
    fine.decimals = 9;
    const auto whole = row (controlContinuous);

    // An explicit display step wins over the decimals. Without one, two decimals give 0.01, and
    // nine are held at 1.0e-6 so that the step does not become vanishingly small.
    EXPECT_DOUBLE_EQ (SurfaceInputRules::morphDragStepSize (&stepped), 0.5);
    EXPECT_DOUBLE_EQ (SurfaceInputRules::morphDragStepSize (&decimalsOnly), 0.01);
    EXPECT_DOUBLE_EQ (SurfaceInputRules::morphDragStepSize (&fine), 1.0e-6);
    EXPECT_DOUBLE_EQ (SurfaceInputRules::morphDragStepSize (&whole), 1.0);
    EXPECT_DOUBLE_EQ (SurfaceInputRules::morphDragStepSize (nullptr), 1.0);
}

TEST (SettingsPageRules, GenerationRangeSnapsNearTheQuarters)
{
    struct Case { double slider; double stored; };
    // A value 2 away from 25, 50 or 75 snaps to it, while 27.5 and 22 stay as they are. Values
    // outside 0 to 100 are clamped.
    const Case cases[] = { { 23, 25 }, { 22, 22 }, { 27, 25 }, { 27.5, 27.5 }, { 52, 50 }, { 48, 50 },
                           { 73, 75 }, { 100, 100 }, { 0, 0 }, { -5, 0 }, { 140, 100 } };

    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (SettingsPageRules::snapGenerationRange (c.slider), c.stored) << c.slider;
}

TEST (SettingsPageRules, MonoAndPolyForceTheirModeAndReleaseIt)
{
    enum Press { mono, poly };
    struct Case { std::initializer_list<Press> presses; int preference; };
    // 0 forces no mode, 1 forces mono and 2 forces poly. Pressing the active button releases it,
    // and pressing the other one switches directly: poly three times goes 2, 0, 2.
    const Case cases[] = {
        { { mono }, 1 },
        { { mono, mono }, 0 },
        { { mono, poly }, 2 },
        { { poly, mono }, 1 },
        { { poly, poly }, 0 },
        { { poly, poly, poly }, 2 },
    };

    for (const auto& c : cases)
    {
        int preference = 0;
        for (const auto press : c.presses)
            preference = press == mono ? SettingsPageRules::voiceModeAfterMonoPressed (preference)
                                       : SettingsPageRules::voiceModeAfterPolyPressed (preference);
        EXPECT_EQ (preference, c.preference) << c.presses.size();
    }
}

TEST (SettingsPageRules, SquareWidthCentreStaysInTheDisplayRange)
{
    // The flag chooses 52 or 50, and the result is then clamped to the given range: 52 becomes 51
    // when the range ends there, and 50 becomes 60 when it starts there.
    EXPECT_DOUBLE_EQ (SettingsPageRules::squareWidthCentre (true, 0.0, 100.0), 52.0);
    EXPECT_DOUBLE_EQ (SettingsPageRules::squareWidthCentre (false, 0.0, 100.0), 50.0);
    EXPECT_DOUBLE_EQ (SettingsPageRules::squareWidthCentre (true, 5.0, 51.0), 51.0);
    EXPECT_DOUBLE_EQ (SettingsPageRules::squareWidthCentre (false, 60.0, 99.0), 60.0);
}

TEST (SettingsPageRules, SelectorIdsReadAsSettings)
{
    // Ids run from 1 to the count. JUCE uses 0 for no selection, which reads as the first entry
    // here.
    EXPECT_EQ (SettingsPageRules::clampedSelectorId (0, 3), 1);
    EXPECT_EQ (SettingsPageRules::clampedSelectorId (-4, 3), 1);
    EXPECT_EQ (SettingsPageRules::clampedSelectorId (2, 3), 2);
    EXPECT_EQ (SettingsPageRules::clampedSelectorId (7, 2), 2);
}

TEST (ComboValueConversions, IndexSpreadsOverTheRawRange)
{
    struct Case { int index; int count; int raw; };
    // The raw value is index * 4095 / (count - 1), rounded: 1 of 5 is 1023.75 and gives 1024. The
    // index is clamped first, so 9 of 5 reads as the last entry. A count of 1 or 0 gives 0 and
    // must not reach the division.
    const Case cases[] = {
        { 0, 5, 0 }, { 1, 5, 1024 }, { 2, 5, 2048 }, { 3, 5, 3071 }, { 4, 5, 4095 },
        { 1, 3, 2048 }, { 1, 4, 1365 }, { 2, 4, 2730 }, { 1, 2, 4095 },
        { 9, 5, 4095 }, { -1, 5, 0 }, { 0, 1, 0 }, { 0, 0, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (comboIndexToRaw (c.index, c.count), c.raw) << c.index << " of " << c.count;

    juce::ComboBox list;
    list.addItemList ({ "A", "B", "C", "D", "E" }, 1);
    // Item ids start at 1, so id 4 is index 3. Id 0 clears the selection, which makes the index -1
    // and the raw value 0.
    list.setSelectedId (4, juce::dontSendNotification);
    EXPECT_EQ (comboIndexToRaw (list), 3071);
    list.setSelectedId (0, juce::dontSendNotification);
    EXPECT_EQ (comboIndexToRaw (list), 0);
}
