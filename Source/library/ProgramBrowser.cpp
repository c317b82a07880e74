/*
 * Works out which program or bank a browser action leads to, and where and in which colours the
 * browser's controls appear. The functions keep no state: the current selection and the filter
 * come in as arguments and the answer goes back to the caller. Grid movement and layout share one
 * numbering, 16 programs down each of 8 columns, and must be changed together.
 */
#include "library/ProgramBrowser.h"

#include "library/LibraryModel.h"

namespace
{
// Meant for single steps: any overshoot lands on the opposite end and isn't carried over, so 130
// gives 0 and not 2.
int wrapProgram (int program) noexcept
{
    if (program < 0)
        return librarySlotsPerBank - 1;

    return program >= librarySlotsPerBank ? 0 : program;
}

bool passesFilter (const std::function<bool (int)>& passes, int program)
{
    return passes == nullptr || passes (program);
}
} // namespace

int programForNumberButton (int tens, int digit) noexcept
{
    return clampLibraryProgram (tens + digit);
}

int programForGroupButton (int group, int units) noexcept
{
    // Group 120 with units 9 allows at most 127 - 120 = 7 more, giving 127. The inner maximum
    // keeps that allowance from going negative for a group above 127.
    return clampLibraryProgram (group + juce::jmin (units, juce::jmax (0, librarySlotsPerBank - 1 - group)));
}

int bankAfterStep (int bank, int delta) noexcept
{
    // In C++ the remainder keeps the sign of the dividend. From bank 0 a step of -1 leaves -1
    // after the first remainder; adding 5 and taking the remainder again gives 4.
    return ((delta + bank) % libraryBankCount + libraryBankCount) % libraryBankCount;
}

std::optional<int> programAfterStep (int current, int delta, const std::function<bool (int)>& passes)
{
    auto candidate = clampLibraryProgram (current);

    for (int i = 0; i < librarySlotsPerBank; ++i)
    {
        // The step comes before the test, so with single steps the current program is tried last.
        // If it alone passes the filter, it is returned.
        candidate = wrapProgram (candidate + delta);

        if (passesFilter (passes, candidate))
            return candidate;
    }

    return std::nullopt;
}

std::optional<int> programAfterGridMove (int current, int rowDelta, int columnDelta, const std::function<bool (int)>& passes)
{
    constexpr int rows = 16, columns = 8;
    const auto start = clampLibraryProgram (current);
    // Program 17 is row 1 of column 1. A step down from program 15 returns to row 0 of column 0,
    // which is program 0 and not 16. A purely vertical move therefore never finds a match in
    // another column.
    auto row = start % rows;
    auto column = start / rows;

    for (int i = 0; i < librarySlotsPerBank; ++i)
    {
        row = ((row + rowDelta) % rows + rows) % rows;
        column = ((column + columnDelta) % columns + columns) % columns;
        const auto candidate = column * rows + row;

        if (passesFilter (passes, candidate))
            return candidate;
    }

    return std::nullopt;
}

juce::String programBrowserEntryText (int program, const juce::String& name)
{
    return juce::String (clampLibraryProgram (program)).paddedLeft ('0', 3) + "  " + name;
}

ProgramButtonColours programButtonColours (bool enabled, bool selected, int layoutColour) noexcept
{
    if (! enabled)
        return { juce::Colour (0xff6f7378), juce::Colour (0xffc8c8c8) };

    if (selected)
        return { juce::Colour (0xffc9d900), juce::Colour (0xff1a2200) };

    const auto base = layoutColour <= 1 ? juce::Colour (0xff17457d)
                                        : (layoutColour == 2 ? juce::Colour (0xff8d2c4d) : juce::Colour (0xff090a0b));
    return { base, juce::Colours::white };
}

ProgramBrowserLayout layoutProgramBrowserIn (juce::Rectangle<int> area)
{
    ProgramBrowserLayout layout;

    const auto x = area.getX(), y = area.getY();
    const auto w = juce::jmax (0, area.getWidth() - 32);
    const auto h = juce::jmax (0, area.getHeight() - 24);
    const auto left = x + 16;

    // The top margin and the bottom strip are served first and the grid gets what remains. An area
    // 724 high leaves h = 700, so the grid gets 700 - 36 - 132 = 532.
    const auto top = juce::jmin (h, 36);
    const auto bottom = juce::jmin (h - top, 132);
    const auto gridH = h - top - bottom;
    const auto gridTop = y + 12 + top;

    // The 42 is seven 6-pixel gaps between columns and the 90 fifteen between rows. With a grid
    // height of 532 a row gets (532 - 16 - 90) / 16 = 26 pixels.
    const auto cw = juce::jmax (0, (w - 42) / 8);
    const auto rh = juce::jmax (18, (gridH - juce::jmin (gridH, 16) - 90) / 16);

    for (int p = 0; p < 128; ++p)
        layout.programs[static_cast<size_t> (p)] = { left + (p / 16) * (cw + 6), gridTop + (p % 16) * (rh + 6), cw, rh };

    const auto stripTop = gridTop + gridH + 8;
    const auto stripH = juce::jmax (0, bottom - 16);
    const auto c = left + juce::jmax (0, w - 20) / 2;

    layout.tagsCaption = { c - 389, stripTop, 824, 22 };
    const auto tagTop = layout.tagsCaption.getBottom() + 6;

    // Eight buttons at a pitch of 104, the last 96 wide, span 7 * 104 + 96 = 824, the width of the
    // caption above.
    for (int i = 0; i < 24; ++i)
        layout.tags[static_cast<size_t> (i)] = { c - 389 + (i % 8) * 104, tagTop + (i / 8) * 31, 96, 26 };

    const auto a = juce::jmin (stripH, 28);
    layout.tagEditToggle = { c - 610, stripTop + (a - 18) / 2, 22, 18 };
    layout.editTagsCaption = { c - 582, stripTop, 82, a };
    layout.tagEditLed = { c - 496, layout.editTagsCaption.getY() + layout.editTagsCaption.getHeight() / 2 - 8, 16, 16 };

    const auto b = juce::jmin (stripH - a, 12);
    const auto rest = stripH - a - b;
    layout.tagNameEditor = { c - 613, stripTop + a + b, 176, juce::jmin (rest, 26) };
    layout.tagNameCaption = { c - 613, layout.tagNameEditor.getBottom() + 4, 176, 18 };
    layout.clearBadge = { c - 613, layout.tagNameCaption.getBottom() + 4, 176, 22 };

    auto s = stripH;
    auto nextY = stripTop;
    // Cuts the next piece off the strip and moves down; calls whose result is dropped make gaps.
    // Once the strip is used up, pieces get height 0. A full strip of 116 holds all 105 pixels
    // asked for.
    const auto take = [&] (int wanted)
    {
        const auto height = juce::jmin (s, wanted);
        const juce::Rectangle<int> r { c + 453, nextY, 180, height };
        s -= height;
        nextY += height;
        return r;
    };

    layout.programNameCaption = take (18);
    take (4);
    layout.programNameEditor = take (26);
    take (9);
    layout.bankNameCaption = take (18);
    take (4);
    layout.bankNameEditor = take (26);
    return layout;
}
