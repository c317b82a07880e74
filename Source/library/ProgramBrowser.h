#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <functional>
#include <optional>

/** The program a PROGRAM NUMBER button asks for: the selected tens plus the digit, clamped
    to 0..127 (button 9 at tens 120 gives 127). */
int programForNumberButton (int tens, int digit) noexcept;

/** The program a PROGRAM GROUP button asks for: the group plus the selected units, capped so
    that the result never passes 127. */
int programForGroupButton (int group, int units) noexcept;

/** The neighbouring bank of a bank step: +1 from 4 gives 0, -1 from 0 gives 4. */
int bankAfterStep (int bank, int delta) noexcept;

/** The program a program step selects: the next or previous program that passes the filter,
    wrapping 127 -> 0 and 0 -> 127; none after 128 candidates that all fail. A null filter
    passes every program. */
std::optional<int> programAfterStep (int current, int delta, const std::function<bool (int)>& passes);

/** The program an arrow key selects in the browser grid (column p div 16, row p mod 16):
    rows wrap within their column and columns within the grid, independently; the first
    candidate that passes the filter, none after 128 that all fail. */
std::optional<int> programAfterGridMove (int current, int rowDelta, int columnDelta, const std::function<bool (int)>& passes);

/** "007  Name": the program (clamped to 0..127) in three digits, two blanks and the name. */
juce::String programBrowserEntryText (int program, const juce::String& name);

/** Button and text colour of a program button. */
struct ProgramButtonColours
{
    juce::Colour button, text;
};

/** Filtered-out buttons are grey, the selected program lime, the others the LAYOUT COLOR
    (1 or less CLASSIC BLUE, 2 LIMITED RED, 3 or more HECK BLACK). */
ProgramButtonColours programButtonColours (bool enabled, bool selected, int layoutColour) noexcept;

/** Where the program browser puts its controls inside the Program Selection panel. */
struct ProgramBrowserLayout
{
    std::array<juce::Rectangle<int>, 128> programs;
    std::array<juce::Rectangle<int>, 24> tags;
    juce::Rectangle<int> tagsCaption, tagEditToggle, editTagsCaption, tagEditLed;
    juce::Rectangle<int> tagNameEditor, tagNameCaption, clearBadge;
    juce::Rectangle<int> programNameCaption, programNameEditor, bankNameCaption, bankNameEditor;
};

/** The browser's geometry for the panel's bounds (design pixels): 8 columns of 16 program
    buttons, three rows of eight tag buttons under them, the tag edit group to the left and
    the two name editors to the right. */
ProgramBrowserLayout layoutProgramBrowserIn (juce::Rectangle<int> area);
