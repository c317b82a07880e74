// The arithmetic of every Program selection source, the browser's texts and colours and the
// geometry of its controls.
#include <gtest/gtest.h>

#include "library/ProgramBrowser.h"

namespace
{
std::function<bool (int)> only (std::initializer_list<int> programs)
{
    // The list's own array ends with the calling expression, so its numbers are copied into a
    // vector that the returned function then holds by value.
    std::vector<int> allowed (programs);
    return [allowed] (int p) { return std::find (allowed.begin(), allowed.end(), p) != allowed.end(); };
}

struct SelectionCase
{
    const char* name;
    // The sources take different arguments, so each case wraps its call. Those that return a plain
    // int convert to the optional.
    std::function<std::optional<int>()> run;
    std::optional<int> expected;
};

TEST (ProgramBrowser, EverySelectionSourceAsksForTheRightProgram)
{
    // An empty function means that there is no filter and every program passes. That is the
    // opposite of only ({}), which rejects them all.
    const auto none = std::function<bool (int)> {};
    // Steps run through 0 to 127 and wrap, and banks wrap through 0 to 4. The grid has eight
    // columns of sixteen, so a program is 16 * column + row. Program 120 is column 7, row 8, and
    // moving right wraps to column 0 in the same row, which is 8. A grid move never leaves its row
    // or column, so from 0 a rightward search cannot reach 17, which is in row 1.
    const SelectionCase cases[] {
        { "group 120 with units 9 is capped at 127", [] { return programForGroupButton (120, 9); }, 127 },
        { "group 120 with units 5", [] { return programForGroupButton (120, 5); }, 125 },
        { "group 30 keeps units 7", [] { return programForGroupButton (30, 7); }, 37 },
        { "number 9 at tens 120 becomes 127", [] { return programForNumberButton (120, 9); }, 127 },
        { "number 4 at tens 60", [] { return programForNumberButton (60, 4); }, 64 },
        { "bank -1 from USER wraps to MIX (PRESET)", [] { return bankAfterStep (0, -1); }, 4 },
        { "bank +1 from MIX (PRESET) wraps to USER", [] { return bankAfterStep (4, 1); }, 0 },
        { "bank +1 from PRESET1", [] { return bankAfterStep (1, 1); }, 2 },
        { "step +1 from 127 wraps to 0", [none] { return programAfterStep (127, 1, none); }, 0 },
        { "step -1 from 0 wraps to 127", [none] { return programAfterStep (0, -1, none); }, 127 },
        { "filtered step +1 from 127", [] { return programAfterStep (127, 1, only ({ 5, 126 })); }, 5 },
        { "filtered step -1 from 5", [] { return programAfterStep (5, -1, only ({ 5, 126 })); }, 126 },
        { "a filter nothing passes", [] { return programAfterStep (10, 1, only ({})); }, std::nullopt },
        { "Right from 120 (column 7) wraps to column 0", [none] { return programAfterGridMove (120, 0, 1, none); }, 8 },
        { "Down from 15 wraps inside column 0", [none] { return programAfterGridMove (15, 1, 0, none); }, 0 },
        { "Up from 16 wraps inside column 1", [none] { return programAfterGridMove (16, -1, 0, none); }, 31 },
        { "Left from 3 wraps to column 7", [none] { return programAfterGridMove (3, 0, -1, none); }, 115 },
        { "Down skips programs the filter rejects", [] { return programAfterGridMove (0, 1, 0, only ({ 4 })); }, 4 },
        { "Right with a filter only another row passes", [] { return programAfterGridMove (0, 0, 1, only ({ 17 })); }, std::nullopt },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.run(), c.expected) << c.name;
}

TEST (ProgramBrowser, EntryTextIsThreeDigitsTwoBlanksAndTheName)
{
    EXPECT_EQ (programBrowserEntryText (0, "Init Program"), "000  Init Program");
    EXPECT_EQ (programBrowserEntryText (7, "Bright Pad"), "007  Bright Pad");
    // A number past the end is shown as 127, and an empty name still leaves the two blanks.
    EXPECT_EQ (programBrowserEntryText (300, ""), "127  ");
}

TEST (ProgramBrowser, ButtonColoursFollowFilterSelectionAndLayoutColour)
{
    // A button that is not enabled looks the same even when selected, so that state is decided
    // first. Selection has a colour of its own, and only a plain enabled button takes the layout
    // colour, where 0 and 1 look alike.
    struct Case
    {
        bool enabled, selected;
        int layoutColour;
        juce::uint32 button, text;
    } const cases[] {
        { false, true, 1, 0xff6f7378, 0xffc8c8c8 },
        { true, true, 3, 0xffc9d900, 0xff1a2200 },
        { true, false, 0, 0xff17457d, 0xffffffff },
        { true, false, 1, 0xff17457d, 0xffffffff },
        { true, false, 2, 0xff8d2c4d, 0xffffffff },
        { true, false, 4, 0xff090a0b, 0xffffffff },
    };

    for (const auto& c : cases)
    {
        const auto colours = programButtonColours (c.enabled, c.selected, c.layoutColour);
        EXPECT_EQ (colours.button.getARGB(), c.button) << c.enabled << c.selected << c.layoutColour;
        EXPECT_EQ (colours.text.getARGB(), c.text) << c.enabled << c.selected << c.layoutColour;
    }
}

TEST (ProgramBrowser, LayoutOfTheSurfacePanel)
{
    // The area does not start at the origin, so a control placed without the area's offset would
    // fail here.
    const auto layout = layoutProgramBrowserIn ({ 12, 136, 1256, 748 });

    // Numbers run down the columns: 17 is column 1, row 1, at x 28 + 153 = 181 and y 184 + 34 =
    // 218. The steps exceed the button size by 6 both ways, which is the gap.
    for (const auto p : { 0, 17, 63, 127 })
        EXPECT_EQ (layout.programs[static_cast<size_t> (p)], juce::Rectangle<int> (28 + 153 * (p / 16), 184 + 34 * (p % 16), 147, 28)) << p;

    // Tags run along the rows instead: 8 starts the second row and 23 ends the third.
    for (const auto i : { 0, 7, 8, 23 })
        EXPECT_EQ (layout.tags[static_cast<size_t> (i)], juce::Rectangle<int> (241 + 104 * (i % 8), 776 + 31 * (i / 8), 96, 26)) << i;

    // As wide as the tag grid below it: seven steps of 104 and one tag of 96 make 824.
    EXPECT_EQ (layout.tagsCaption, juce::Rectangle<int> (241, 748, 824, 22));
    EXPECT_EQ (layout.tagEditToggle, juce::Rectangle<int> (20, 753, 22, 18));
    EXPECT_EQ (layout.editTagsCaption, juce::Rectangle<int> (48, 748, 82, 28));
    EXPECT_EQ (layout.tagEditLed, juce::Rectangle<int> (134, 754, 16, 16));
    EXPECT_EQ (layout.tagNameEditor, juce::Rectangle<int> (17, 788, 176, 26));
    EXPECT_EQ (layout.tagNameCaption, juce::Rectangle<int> (17, 818, 176, 18));
    EXPECT_EQ (layout.clearBadge, juce::Rectangle<int> (17, 840, 176, 22));
    // The right-hand controls share one left edge and width, and each editor starts 4 below its
    // caption: 748 + 18 + 4 = 770.
    EXPECT_EQ (layout.programNameCaption, juce::Rectangle<int> (1083, 748, 180, 18));
    EXPECT_EQ (layout.programNameEditor, juce::Rectangle<int> (1083, 770, 180, 26));
    EXPECT_EQ (layout.bankNameCaption, juce::Rectangle<int> (1083, 805, 180, 18));
    EXPECT_EQ (layout.bankNameEditor, juce::Rectangle<int> (1083, 827, 180, 26));
}

TEST (ProgramBrowser, LayoutOfASmallerAreaAndOfNothing)
{
    const auto layout = layoutProgramBrowserIn ({ 0, 0, 1000, 700 });
    // The margins of 16 and 48 match the larger panel, and only the buttons shrink.
    EXPECT_EQ (layout.programs[0], juce::Rectangle<int> (16, 48, 115, 25));
    EXPECT_EQ (layout.programs[17].getPosition(), juce::Point<int> (137, 79));
    // The tag strip keeps its width of 824 and starts 136 above the bottom edge, 700 - 136 = 564,
    // just as in the larger panel.
    EXPECT_EQ (layout.tagsCaption, juce::Rectangle<int> (101, 564, 824, 22));

    // An empty area gives rows of the minimum height and strips of no height, never negative sizes.
    const auto empty = layoutProgramBrowserIn ({});
    // The minimum row height holds even without any room, whereas the width may drop to zero.
    EXPECT_EQ (empty.programs[1].getHeight(), 18);
    EXPECT_EQ (empty.programs[1].getWidth(), 0);
    EXPECT_EQ (empty.programNameEditor.getHeight(), 0);
    EXPECT_GE (empty.tagNameEditor.getHeight(), 0);
}
} // namespace
