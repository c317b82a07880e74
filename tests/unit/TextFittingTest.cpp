/*
 * Runs a table of captions through TextFitting::fitWhole and checks the font height, the line
 * breaks and whether the text shows whole. A bold font of height 16 is the starting size in each
 * case, and the minimum height bounds how far it may shrink. Results reported as whole are then
 * measured again by a separate helper, so the fitting code does not vouch for itself.
 */
#include <gtest/gtest.h>

#include "support/CaptionMeasures.h"
#include "widgets/LookDrawingHelpers.h"
#include "widgets/TextFitting.h"

namespace
{
using Box = juce::Rectangle<int>;
} // namespace

TEST (TextFitting, ATextIsSetAsLargeAsItsBoxShowsItWhole)
{
    const auto bold16 = LookDrawing::makeFont (16.0f, true);

    // In the 40 x 16 box two lines of height 8 use the height exactly. In the 40 x 40 box three
    // lines of 13 take 39, where three of 14 would need 42.
    const struct
    {
        const char* name;
        const char* text;
        Box box;
        float minimumHeight;
        float fontHeight;
        int lines;
        bool whole;
    } cases[] {
        { "fits as it stands", "SAVE", { 0, 0, 80, 16 }, 8.0f, 16.0f, 1, true },
        // JUCE's own squeeze down to 0.7 still counts as fitting: nothing changes.
        { "fits squeezed", "SAVE PROGRAM", { 0, 0, 90, 16 }, 8.0f, 16.0f, 1, true },
        { "a key of 44 x 20 takes two lines of the smallest size", "Effects User Presets", { 2, 2, 40, 16 }, 8.0f, 8.0f, 2, true },
        { "a taller key takes a larger size", "Effects User Presets", { 2, 2, 40, 40 }, 8.0f, 13.0f, 3, true },
        { "one line of a smaller size where the box is wide", "Effects User Presets", { 0, 0, 100, 12 }, 8.0f, 12.0f, 1, true },
        // A word too long at the smallest size: the text stays as it was, for JUCE to shorten.
        { "nothing fits", "EXTRAORDINARILY", { 0, 0, 20, 16 }, 8.0f, 16.0f, 1, false },
        { "an empty text", "", { 0, 0, 20, 16 }, 8.0f, 16.0f, 1, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto fitted = TextFitting::fitWhole (c.text, bold16, c.box, c.minimumHeight);
        EXPECT_FLOAT_EQ (fitted.fontHeight, c.fontHeight);
        EXPECT_EQ (fitted.lines.size(), c.lines) << fitted.lines.joinIntoString (" / ");
        EXPECT_EQ (fitted.whole, c.whole);
        // Joining the lines with blanks must give the text back, so breaks fall between words and
        // no character is lost, even when nothing fits.
        EXPECT_EQ (fitted.lines.joinIntoString (" "), juce::String (c.text));

        if (c.whole)
        {
            EXPECT_EQ (orvane::test::fittedTextShortfall (c.text, fitted, bold16, c.box), "");
        }
    }
}
