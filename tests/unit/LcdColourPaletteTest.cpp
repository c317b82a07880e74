/*
 * Checks the LCD colour schemes, the colour arithmetic and the settings of the realistic screen
 * look. The chosen schemes and the realistic flag are program-wide, so the tests that change them
 * put them back before they end. The remaining tests call functions with fixed inputs and compare
 * exact results, mostly at the points where rounding or a limit decides the outcome.
 */
#include <gtest/gtest.h>

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"

namespace
{
/** Restores the program-wide palettes after a test changed them. */
struct PaletteReset
{
    // Goes back to scheme 1 for all three roles rather than to remembered values, so a different
    // starting scheme would have to be changed here too.
    ~PaletteReset()
    {
        setLcdColourScheme (1);
        setValueBoxColourScheme (1);
        setDropdownColourScheme (1);
    }
};
} // namespace

TEST (LcdColourPalette, SchemesAndClamping)
{
    // Must stand before the first setter call; its destructor then runs however the test is left.
    PaletteReset reset;

    EXPECT_EQ (lcdPaletteForScheme (1).activeBackground, 0xffc9d900u);
    EXPECT_EQ (lcdPaletteForScheme (2).activeBackground, 0xff456af4u);
    EXPECT_EQ (lcdPaletteForScheme (3).activeBackground, 0xff000000u);
    EXPECT_EQ (lcdPaletteForScheme (9).activeBackground, 0xffc9d900u);  // unknown numbers are YELLOW
    EXPECT_EQ (lcdPaletteForScheme (0).activeBackground, 0xffc9d900u);

    const auto black = lcdPaletteForScheme (3);
    EXPECT_EQ (black.inactiveBackground, 0xff787878u);
    EXPECT_EQ (black.activeText, 0xffffffffu);
    EXPECT_EQ (black.activeOutline, 0xffffffffu);
    EXPECT_EQ (black.inactiveText, 0xffffffffu);
    EXPECT_EQ (black.inactiveOutline, 0xff555555u);

    // The setters clamp to 1..3 instead of falling back to YELLOW.
    setLcdColourScheme (9);
    // 9 is clamped to 3 and gives black, whereas lcdPaletteForScheme (9) gives yellow. The 0 below
    // cannot show this difference, as both ways lead to scheme 1.
    EXPECT_EQ (getLcdPalette().activeBackground, 0xff000000u);
    setLcdColourScheme (0);
    EXPECT_EQ (getLcdPalette().activeBackground, 0xffc9d900u);

    // Each setter changes its own role only.
    setValueBoxColourScheme (2);
    EXPECT_EQ (getValueBoxPalette().activeBackground, 0xff456af4u);
    EXPECT_EQ (getLcdPalette().activeBackground, 0xffc9d900u);
    // The dropdown scheme has not been set in this test yet, so this expects it to be at scheme 1
    // from the start.
    EXPECT_EQ (getDropdownPalette().activeBackground, 0xffc9d900u);
    setDropdownColourScheme (3);
    EXPECT_EQ (getDropdownPalette().activeBackground, 0xff000000u);
    EXPECT_EQ (getValueBoxPalette().activeBackground, 0xff456af4u);
}

TEST (LcdColourPalette, BrightenAndDarkenTruncatePerChannel)
{
    struct Case
    {
        juce::uint32 colour;
        double amount;
        juce::uint32 brightened, darkened;
    };

    const Case cases[] {
        { 0xffc9d900, 0.22, 0xffd2df2d, 0xffa4b100 },   // red: 255 - 54 / 1.22 = 210.7; 201 / 1.22 = 164.8
        { 0x80354000, 0.35, 0x80697142, 0x80272f00 },   // alpha kept
        { 0xff000000, 1.0, 0xff7f7f7f, 0xff000000 },
        { 0xffffffff, 1.0, 0xffffffff, 0xff7f7f7f },
    };

    for (const auto& c : cases)
    {
        // Brightening divides a channel's distance from 255 by 1 + amount, darkening divides the
        // channel itself, and both drop the fraction. Black at 1.0 gives 255 - 127.5 = 127.5,
        // hence 0x7f and not 0x80.
        EXPECT_EQ (brightenLcdColour (juce::Colour (c.colour), c.amount).getARGB(), c.brightened) << std::hex << c.colour;
        EXPECT_EQ (darkenLcdColour (juce::Colour (c.colour), c.amount).getARGB(), c.darkened) << std::hex << c.colour;
    }

    // Alpha is rounded, unlike the colour channels; truncation would give 96 here and 57 below.
    EXPECT_EQ (withScaledLcdAlpha (juce::Colour (0xff123456), 0.38).getAlpha(), 97);  // 96.9 rounds up
    EXPECT_EQ (withScaledLcdAlpha (juce::Colour (0x80123456), 0.45).getAlpha(), 58);  // 57.6
}

TEST (LcdColourPalette, RealisticScreenConstantsAndScanLines)
{
    EXPECT_TRUE (isDarkLcdBackground (juce::Colour (0xff593010)));   // largest channel 89: 0.349
    EXPECT_FALSE (isDarkLcdBackground (juce::Colour (0xff5a3010)));  // 90: 0.353
    // The blue channel is the largest at 74, and 74 / 255 = 0.290, below the limit that lies
    // between 0.349 and 0.353.
    EXPECT_TRUE (isDarkLcdBackground (juce::Colour (0xff0a1f4a)));
    EXPECT_FALSE (isDarkLcdBackground (juce::Colour (0xffc9d900)));

    // Lines start 1.5 below the top and repeat every 3, as long as they stay above top + height -
    // 1. Here that limit is 1.5 itself, so even the first line is left out.
    EXPECT_TRUE (lcdScanLinePositions (0.0f, 2.5f).empty());
    EXPECT_EQ (lcdScanLinePositions (10.0f, 4.0f), (std::vector<float> { 11.5f }));
    EXPECT_EQ (lcdScanLinePositions (0.0f, 8.0f), (std::vector<float> { 1.5f, 4.5f }));
    EXPECT_EQ (lcdScanLinePositions (0.0f, 7.0f), (std::vector<float> { 1.5f, 4.5f }));  // 4.5 < 6
    EXPECT_EQ (lcdScanLinePositions (0.0f, 5.5f).size(), 1u);                            // 4.5 is not below 4.5
}

TEST (LcdColourPalette, ScreenTypeSetsTheRealisticFlag)
{
    const auto before = realisticLcdScreen;
    EXPECT_TRUE (before);  // realistic at start

    // The list type is spelled out because nested braces alone give the loop no element type to
    // deduce. Of these values only 2 turns the flag on.
    for (const auto& [type, expected] : std::initializer_list<std::pair<int, bool>> { { 2, true }, { 1, false }, { 3, false }, { 0, false } })
    {
        setRealisticLcdScreen (type);
        EXPECT_EQ (realisticLcdScreen, expected) << type;
    }

    // Other code reads this global, so it gets back the value it had on entry.
    realisticLcdScreen = before;
}
