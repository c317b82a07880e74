#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

/** Text layout of the settings LCD text display, kept free of painting so that it can be
    checked line by line. Widths come from a measuring function (the display passes its
    fonts). */

/** One line of the sectioned layout. */
struct SectionLine
{
    enum Kind : int
    {
        heading = 0,
        value = 1,
        rawValue = 2,
        body = 3
    };

    juce::String text;
    int kind = body;
    bool continuation = false;  ///< second or later piece of a wrapped line
    bool emphasised = false;
};

/** One line of the DETAILS layout. */
struct DetailsLine
{
    enum Kind : int
    {
        heading = 0,
        body = 1,
        blank = 2
    };

    juce::String text;
    int kind = body;
    bool continuation = false;
};

/** Which layout the display draws its text with. */
enum class SettingsLcdLayout
{
    details,
    sectioned,
    multiLine,
    singleLine
};

/** A line's rectangle and font height after scaling. */
struct PlacedLcdLine
{
    size_t index = 0;
    juce::Rectangle<int> bounds;
    float fontHeight = 0.0f;
};

/** The placed lines of a page and the scale it was shrunk by. */
struct PlacedLcdPage
{
    float scale = 1.0f;
    std::vector<PlacedLcdLine> lines;
};

using LcdTextMeasure = std::function<float (const juce::String&)>;

/** Chooses the layout for a text and the display's switches. */
SettingsLcdLayout chooseSettingsLcdLayout (const juce::String& text, bool nameValueLayout, bool parameterHelpLayout,
                                           bool detailsLayout, int maxLines);

/** Greedy word wrap at spaces: the words of each line joined by single spaces, a word wider
    than the width alone on its line. The text itself when the width is 0 or less or it
    holds no word. */
juce::StringArray wrapWords (const juce::String& text, const LcdTextMeasure& measure, float width);

/** Font height of body text (emphasised or not) in the normal or parameter-help sizes. */
float sectionBodyFontHeight (bool emphasised, bool parameterHelp) noexcept;

/** Splits, classifies and wraps a sectioned text. measureBody measures a text in the body
    font of the given emphasis; measureValue a value line in LCD dots of the smallest size its
    line draws them in, so that a value (a long parameter name) that would be cut short on one
    line goes on over the next. */
std::vector<SectionLine> buildSectionLines (const juce::String& text, bool showDiagnosticLines, bool emphasiseAfterRawValue,
                                            float width, const std::function<float (const juce::String&, bool emphasised)>& measureBody,
                                            const LcdTextMeasure& measureValue);

/** The smallest LCD dot size of a value line of that height before its text is cut short. */
float valueLineMinimumDotSize (float lineHeight) noexcept;

/** Unscaled font height of a heading, raw-value or body line (0 for a value line, which is
    drawn in LCD glyphs sized to the line). */
float sectionLineFontHeight (const SectionLine& line, bool parameterHelp) noexcept;

/** Unscaled height of a line. */
float sectionLineHeight (const SectionLine& line, bool parameterHelp) noexcept;

/** Unscaled gap before a line, given the line before it (none for the first line). */
float sectionLineGap (const SectionLine* previous, const SectionLine& line, bool parameterHelp) noexcept;

/** Places sectioned lines in the text area below the top inset: shrunk to fit down to 0.7,
    lines after the first one that crosses the bottom are left out. */
PlacedLcdPage placeSectionLines (const std::vector<SectionLine>& lines, bool parameterHelp, int horizontalInset,
                                 int verticalInset, int innerWidth, int availableHeight);

/** The DETAILS layout's lines: a "DETAILS:" heading, body pieces wrapped at the width in the
    body font, and blank lines, with no blank line at the start or end. */
std::vector<DetailsLine> buildDetailsLines (const juce::String& text, float width, const LcdTextMeasure& measureBody);

/** Unscaled height of a DETAILS line and the spacing after it. */
float detailsLineHeight (const DetailsLine& line) noexcept;
float detailsLineSpacing (const DetailsLine& line) noexcept;

/** Places DETAILS lines like placeSectionLines, shrunk down to 0.86 at most. */
PlacedLcdPage placeDetailsLines (const std::vector<DetailsLine>& lines, int horizontalInset, int verticalInset,
                                 int innerWidth, int availableHeight);
