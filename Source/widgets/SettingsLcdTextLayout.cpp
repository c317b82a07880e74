#include "widgets/SettingsLcdTextLayout.h"

#include <cmath>

namespace
{
bool isNameHeading (const juce::String& line)
{
    return line == "NAME:" || line == "VALUE:" || line == "PARAMETER NAME:" || line == "SELECTED PARAMETER:";
}

bool isSectionHeading (const juce::String& line)
{
    return line == "DESCRIPTION:" || line == "TIPS:" || line == "DETAILS:";
}

bool isDiagnosticLine (const juce::String& line)
{
    return line.startsWith ("COPY/PASTE:") || line.startsWith ("ID:");
}

bool isEmphasisedBody (const SectionLine& line)
{
    return line.kind == SectionLine::body && line.emphasised;
}

float choose (bool parameterHelp, float normal, float help) noexcept
{
    return parameterHelp ? help : normal;
}

/** Walks the lines with their heights and gaps, scaled, stopping after the first line whose
    bottom passes the limit. */
template <typename Line, typename Height, typename GapBefore, typename SpacingAfter, typename FontHeight>
PlacedLcdPage placeLines (const std::vector<Line>& lines, float minimumScale, int horizontalInset, int verticalInset,
                          int innerWidth, int availableHeight, Height height, GapBefore gapBefore, SpacingAfter spacingAfter,
                          FontHeight fontHeight)
{
    PlacedLcdPage page;

    float total = 0.0f;

    for (size_t i = 0; i < lines.size(); ++i)
        total += height (lines[i]) + gapBefore (i) + spacingAfter (i);

    page.scale = total > 0.0f ? juce::jlimit (minimumScale, 1.0f, static_cast<float> (availableHeight) / total) : 1.0f;

    auto y = static_cast<float> (verticalInset);
    const auto limit = static_cast<float> (verticalInset + availableHeight);

    for (size_t i = 0; i < lines.size(); ++i)
    {
        y += gapBefore (i) * page.scale;

        const auto lineHeight = height (lines[i]) * page.scale;
        page.lines.push_back ({ i,
                                { horizontalInset, juce::roundToInt (y), innerWidth, static_cast<int> (std::ceil (lineHeight)) },
                                fontHeight (lines[i]) * page.scale });

        y += spacingAfter (i) * page.scale + lineHeight;

        if (y > limit)
            break;
    }

    return page;
}
} // namespace

SettingsLcdLayout chooseSettingsLcdLayout (const juce::String& text, bool nameValueLayout, bool parameterHelpLayout,
                                           bool detailsLayout, int maxLines)
{
    if (detailsLayout && text.contains ("DETAILS:\n"))
        return SettingsLcdLayout::details;

    const bool nameValueText = (text.contains ("NAME:\n") && text.contains ("VALUE:\n")) || text.contains ("SELECTED PARAMETER:\n");

    if ((nameValueLayout && nameValueText) || (parameterHelpLayout && text.contains ("PARAMETER NAME:\n")))
        return SettingsLcdLayout::sectioned;

    return maxLines > 1 ? SettingsLcdLayout::multiLine : SettingsLcdLayout::singleLine;
}

juce::StringArray wrapWords (const juce::String& text, const LcdTextMeasure& measure, float width)
{
    if (width <= 0.0f)
        return juce::StringArray (text);

    juce::StringArray words;
    words.addTokens (text, " ", {});
    words.trim();
    words.removeEmptyStrings();

    if (words.isEmpty())
        return juce::StringArray (text);

    juce::StringArray lines;
    juce::String current;

    for (const auto& word : words)
    {
        if (current.isEmpty())
        {
            current = word;
            continue;
        }

        const auto candidate = current + " " + word;

        if (measure (candidate) <= width)
        {
            current = candidate;
        }
        else
        {
            lines.add (current);
            current = word;
        }
    }

    lines.add (current);
    return lines;
}

float sectionBodyFontHeight (bool emphasised, bool parameterHelp) noexcept
{
    return emphasised ? choose (parameterHelp, 15.0f, 12.0f) : choose (parameterHelp, 12.4f, 10.4f);
}

std::vector<SectionLine> buildSectionLines (const juce::String& text, bool showDiagnosticLines, bool emphasiseAfterRawValue,
                                            float width, const std::function<float (const juce::String&, bool emphasised)>& measureBody,
                                            const LcdTextMeasure& measureValue)
{
    std::vector<SectionLine> lines;
    bool pendingValue = false;
    bool afterRawValue = false;

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        if (line.isEmpty() || (! showDiagnosticLines && isDiagnosticLine (line)))
            continue;

        int kind = SectionLine::body;

        if (isNameHeading (line))
        {
            kind = SectionLine::heading;
            pendingValue = true;
        }
        else if (isSectionHeading (line))
        {
            kind = SectionLine::heading;
        }
        else if (pendingValue)
        {
            kind = SectionLine::value;
            pendingValue = false;
        }
        else if (line.startsWith ("RAW VALUE:"))
        {
            kind = SectionLine::rawValue;
        }

        if (kind == SectionLine::body)
        {
            const bool emphasised = emphasiseAfterRawValue && afterRawValue;
            const auto measure = [&measureBody, emphasised] (const juce::String& piece) { return measureBody (piece, emphasised); };
            const auto pieces = wrapWords (line, measure, width);

            for (int i = 0; i < pieces.size(); ++i)
                lines.push_back ({ pieces[i], kind, i > 0, emphasised });
        }
        else if (kind == SectionLine::value)
        {
            const auto pieces = wrapWords (line, measureValue, width);

            for (int i = 0; i < pieces.size(); ++i)
                lines.push_back ({ pieces[i], kind, i > 0, false });
        }
        else
        {
            lines.push_back ({ line, kind, false, false });
        }

        if (kind == SectionLine::rawValue)
            afterRawValue = true;
    }

    return lines;
}

float valueLineMinimumDotSize (float lineHeight) noexcept
{
    return juce::jmax (lineHeight / 14.0f * 0.7f, 1.65f);
}

float sectionLineFontHeight (const SectionLine& line, bool parameterHelp) noexcept
{
    switch (line.kind)
    {
        case SectionLine::heading:  return choose (parameterHelp, 12.5f, 11.8f);
        case SectionLine::value:    return 0.0f;
        case SectionLine::rawValue: return choose (parameterHelp, 16.0f, 14.8f);
        default:                    return sectionBodyFontHeight (line.emphasised, parameterHelp);
    }
}

float sectionLineHeight (const SectionLine& line, bool parameterHelp) noexcept
{
    switch (line.kind)
    {
        case SectionLine::heading:  return choose (parameterHelp, 15.0f, 14.0f);
        case SectionLine::value:    return choose (parameterHelp, 36.0f, 35.0f);
        case SectionLine::rawValue: return choose (parameterHelp, 18.0f, 16.0f);
        default:                    return line.emphasised ? choose (parameterHelp, 18.0f, 14.5f)
                                                           : choose (parameterHelp, 14.0f, 12.0f);
    }
}

float sectionLineGap (const SectionLine* previous, const SectionLine& line, bool parameterHelp) noexcept
{
    if (previous == nullptr)
        return 0.0f;

    if (line.continuation)
        return 1.0f;

    const auto before = previous->kind;

    if (before == SectionLine::rawValue && isEmphasisedBody (line))
        return choose (parameterHelp, 13.0f, 9.0f);

    if (before == SectionLine::body && isEmphasisedBody (line))
        return choose (parameterHelp, 6.0f, 4.0f);

    if (before == SectionLine::value && line.kind == SectionLine::heading)
        return choose (parameterHelp, 8.0f, 7.0f);

    if (before == SectionLine::rawValue && line.kind == SectionLine::body)
        return choose (parameterHelp, 12.0f, 8.0f);

    if (before == SectionLine::body && line.kind == SectionLine::body)
        return choose (parameterHelp, 4.0f, 3.0f);

    return 1.0f;
}

PlacedLcdPage placeSectionLines (const std::vector<SectionLine>& lines, bool parameterHelp, int horizontalInset,
                                 int verticalInset, int innerWidth, int availableHeight)
{
    return placeLines (lines, 0.7f, horizontalInset, verticalInset, innerWidth, availableHeight,
                       [parameterHelp] (const SectionLine& line) { return sectionLineHeight (line, parameterHelp); },
                       [&lines, parameterHelp] (size_t i)
                       { return sectionLineGap (i > 0 ? &lines[i - 1] : nullptr, lines[i], parameterHelp); },
                       [] (size_t) { return 0.0f; },
                       [parameterHelp] (const SectionLine& line) { return sectionLineFontHeight (line, parameterHelp); });
}

std::vector<DetailsLine> buildDetailsLines (const juce::String& text, float width, const LcdTextMeasure& measureBody)
{
    std::vector<DetailsLine> lines;

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        if (line.isEmpty())
        {
            if (! lines.empty())
                lines.push_back ({ {}, DetailsLine::blank, false });

            continue;
        }

        if (line == "DETAILS:")
        {
            lines.push_back ({ line, DetailsLine::heading, false });
            continue;
        }

        const auto pieces = wrapWords (line, measureBody, width);

        for (int i = 0; i < pieces.size(); ++i)
            lines.push_back ({ pieces[i], DetailsLine::body, i > 0 });
    }

    while (! lines.empty() && lines.back().kind == DetailsLine::blank)
        lines.pop_back();

    return lines;
}

float detailsLineHeight (const DetailsLine& line) noexcept
{
    switch (line.kind)
    {
        case DetailsLine::heading: return 22.0f;
        case DetailsLine::blank:   return 14.0f;
        default:                   return 18.5f;
    }
}

float detailsLineSpacing (const DetailsLine& line) noexcept
{
    return line.continuation ? 1.0f : 2.0f;
}

PlacedLcdPage placeDetailsLines (const std::vector<DetailsLine>& lines, int horizontalInset, int verticalInset,
                                 int innerWidth, int availableHeight)
{
    return placeLines (lines, 0.86f, horizontalInset, verticalInset, innerWidth, availableHeight,
                       [] (const DetailsLine& line) { return detailsLineHeight (line); },
                       [] (size_t) { return 0.0f; },
                       [&lines] (size_t i) { return detailsLineSpacing (lines[i]); },
                       [] (const DetailsLine& line)
                       { return line.kind == DetailsLine::heading ? 15.5f : line.kind == DetailsLine::body ? 14.5f : 0.0f; });
}
