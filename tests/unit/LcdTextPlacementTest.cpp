/*
 * Checks how a line of text is sized, shortened and positioned inside a rectangle, as returned by
 * placeLcdText. The size comes first, then the text is cut to the columns that fit at that size,
 * and the position follows from what is left. Where no text can be placed, the result is an empty
 * optional. The helper below builds the styles, so that each case states only the settings that
 * matter to it.
 */
#include <gtest/gtest.h>

#include "widgets/LcdDrawing.h"

namespace
{
// The defaults leave the size to be fitted: a forced size of 0 means none is forced, and the low
// minimum of 0.1 stays out of the way in ordinary cases.
LcdTextStyle style (juce::Justification justification, float fitFactor = 1.0f, float minimum = 0.1f,
                    float forced = 0.0f, float verticalOffset = 0.0f)
{
    LcdTextStyle s;
    s.justification = justification;
    s.fitFactor = fitFactor;
    s.minimumPixelSize = minimum;
    s.forcedPixelSize = forced;
    s.verticalOffset = verticalOffset;
    return s;
}
} // namespace

TEST (LcdTextPlacement, FitsTruncatesAndPlacesText)
{
    using J = juce::Justification;

    struct Case
    {
        const char* name;
        juce::String text;
        juce::Rectangle<int> area;
        // The fit factor is held between 0.25 and 1. With 0.1 in a 56 by 56 area, "AB" could have
        // size 4, but a quarter of that gives 1.
        LcdTextStyle style;
        juce::String drawn;
        // Columns of the drawn text, after any cut. "ABCDE" at size 2 in a width of 50 has room
        // for 25 columns, so "ABC" with 21 remains.
        int columns;
        // Without a forced size this is the smaller of height / 14 and width / columns, then
        // raised to the minimum but never above height / 14. "AB" in 140 by 70 gives min (5, 10) =
        // 5.
        float pixelSize;
        // Top left corner of the scaled text. "AB" at size 5 is 70 wide, so centring it in 140
        // from x = 10 gives 10 + 35 = 45. A vertical offset is added to centred text and then kept
        // inside the area: 13 + 3 = 16, but 13 + 100 stops at 40 - 14 = 26.
        float x, y;
    };

    // "AB" is 14 columns wide, "ABC" 21, "ABCDE" 35; the cell is 14 rows tall.
    const Case cases[] {
        { "height bound, centred", "AB", { 10, 20, 140, 70 }, style (J::centred), "AB", 14, 5.0f, 45.0f, 20.0f },
        { "width bound, left", "AB", { 0, 0, 28, 100 }, style (J::centredLeft), "AB", 14, 2.0f, 0.0f, 36.0f },
        { "right and bottom", "AB", { 0, 0, 100, 56 }, style (J::bottomRight), "AB", 14, 4.0f, 44.0f, 0.0f },
        { "top", "A", { 5, 5, 70, 100 }, style (J::topLeft), "A", 7, 100.0f / 14.0f, 5.0f, 5.0f },
        { "fit factor above 1 counts as 1", "AB", { 0, 0, 28, 28 }, style (J::centredLeft, 2.0f), "AB", 14, 2.0f, 0.0f, 0.0f },
        { "fit factor below a quarter counts as a quarter", "AB", { 0, 0, 56, 56 }, style (J::centredLeft, 0.1f), "AB", 14, 1.0f, 0.0f, 21.0f },
        { "too wide at the minimum loses characters", "ABCDE", { 0, 0, 50, 28 }, style (J::centredLeft, 1.0f, 2.0f), "ABC", 21, 2.0f, 0.0f, 0.0f },
        { "minimum capped by the height", "ABCDE", { 0, 0, 50, 14 }, style (J::centredLeft, 1.0f, 5.0f), "ABCDE", 35, 1.0f, 0.0f, 0.0f },
        { "forced size below 0.1", "A", { 0, 0, 70, 140 }, style (J::topLeft, 1.0f, 0.05f, 0.05f), "A", 7, 0.1f, 0.0f, 0.0f },
        { "forced size lifted to the minimum", "A", { 0, 0, 70, 140 }, style (J::topLeft, 1.0f, 1.0f, 0.05f), "A", 7, 1.0f, 0.0f, 0.0f },
        { "forced size and minimum capped by the height", "A", { 0, 0, 70, 28 }, style (J::topLeft, 1.0f, 5.0f, 0.05f), "A", 7, 2.0f, 0.0f, 0.0f },
        { "forced size too wide keeps the size", "ABC", { 0, 0, 50, 60 }, style (J::centred, 1.0f, 0.1f, 3.0f), "AB", 14, 3.0f, 4.0f, 9.0f },
        { "vertical offset moves centred text", "A", { 0, 0, 14, 40 }, style (J::centredLeft, 1.0f, 0.1f, 1.0f, 3.0f), "A", 7, 1.0f, 0.0f, 16.0f },
        { "vertical offset stops at the bottom", "A", { 0, 0, 14, 40 }, style (J::centredLeft, 1.0f, 0.1f, 1.0f, 100.0f), "A", 7, 1.0f, 0.0f, 26.0f },
        { "vertical offset stops at the top", "A", { 0, 10, 14, 40 }, style (J::centredLeft, 1.0f, 0.1f, 1.0f, -100.0f), "A", 7, 1.0f, 0.0f, 10.0f },
        { "vertical offset ignored at the top", "A", { 0, 0, 14, 40 }, style (J::topLeft, 1.0f, 0.1f, 1.0f, 5.0f), "A", 7, 1.0f, 0.0f, 0.0f },
        { "non-ASCII kept, measured as a space", juce::String::fromUTF8 ("\xc3\x84" "B"), { 0, 0, 12, 100 }, style (J::centredLeft),
          juce::String::fromUTF8 ("\xc3\x84" "B"), 12, 1.0f, 0.0f, 43.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto placement = placeLcdText (c.text, c.area, c.style);
        // Ends the test before the empty optional would be dereferenced below.
        ASSERT_TRUE (placement.has_value());
        EXPECT_EQ (placement->text, c.drawn);
        EXPECT_EQ (placement->columns, c.columns);
        // Sizes such as 100 / 14 have no exact float value, so these comparisons allow a few units
        // in the last place.
        EXPECT_FLOAT_EQ (placement->pixelSize, c.pixelSize);
        EXPECT_FLOAT_EQ (placement->x, c.x);
        EXPECT_FLOAT_EQ (placement->y, c.y);
    }
}

TEST (LcdTextPlacement, DrawsNothingWithoutTextOrRoom)
{
    // The minimum of 2 matters for the one-pixel-wide area further down, where 1 / 2 leaves only
    // half a column.
    const auto left = style (juce::Justification::centredLeft, 1.0f, 2.0f);

    EXPECT_FALSE (placeLcdText ("", { 0, 0, 100, 100 }, left).has_value());
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, 0, 100 }, left).has_value());
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, 100, 0 }, left).has_value());
    // A negative width counts as no room, just like zero.
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, -5, 100 }, left).has_value());
    // Narrower than one dot column at the minimum size.
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, 1, 28 }, left).has_value());
    // Forced size with room for no whole character.
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, 6, 28 }, style (juce::Justification::centredLeft, 1.0f, 0.1f, 1.0f)).has_value());
}

TEST (LcdTextPlacement, UnlitGridOnlyFromItsMinimumSize)
{
    auto s = style (juce::Justification::centredLeft);
    s.drawUnlitGrid = true;
    s.unlitGridMinimumPixelSize = 2.0f;

    // The limit is inclusive: 14 / 7 and 28 / 14 both give exactly 2. One pixel less in width
    // brings the size to about 1.86 and drops the grid.
    EXPECT_TRUE (placeLcdText ("A", { 0, 0, 14, 28 }, s)->drawsUnlitGrid);   // p = 2
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, 13, 28 }, s)->drawsUnlitGrid);  // p = 13/7

    s.drawUnlitGrid = false;
    // The size is 10 here, far above the grid's minimum, so only the switched-off flag can keep
    // the grid away.
    EXPECT_FALSE (placeLcdText ("A", { 0, 0, 70, 140 }, s)->drawsUnlitGrid);
}
