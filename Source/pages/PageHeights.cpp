/*
 * Settles the content height in two steps: contentHeightBeforeLayout gives the height to lay the
 * page out in, and settledContentHeight corrects it from where the visible widgets ended.
 */
#include "pages/PageHeights.h"

#include "pages/FiltersPageLayout.h"
#include "pages/PerformanceLayout.h"
#include "pages/SectionLayouts.h"

juce::String pageKeyForTab (int tab)
{
    return "page" + juce::String (tab);
}

int clampStoredPageHeight (int height) noexcept
{
    return juce::jlimit (100, 20000, height);
}

int effectsPageHeight (int bandColumns) noexcept
{
    // Up to 6 columns the minimum of 364 holds and the page is 590 high; 7 columns need 44 * 7 +
    // 64 = 372, which makes 598.
    return juce::jmax (364, 44 * juce::jmax (bandColumns, 1) + 64) + 226;
}

int naturalPageHeight (int page, const ParameterRows& rows, int flowHeight, int effectsBandColumns)
{
    switch (page)
    {
        case pagePerformance:  return performancelayout::performancePageHeight;
        case pageOsc1:         return oscillatorsPageHeight (rows);
        case pagePreFilterMix: return filtersPageHeight;
        case pageLfos:         return performancelayout::lfoPageHeight;
        case pageEnvelopes:    return envelopesPageFixedHeight + flowHeight;
        case pageEffects:      return effectsPageHeight (effectsBandColumns);
        default:               return flowHeight;
    }
}

int contentHeightBeforeLayout (std::optional<int> storedHeight, int naturalHeight, int viewHeight) noexcept
{
    const auto height = storedHeight ? clampStoredPageHeight (*storedHeight) : naturalHeight;
    return juce::jmax (height, viewHeight);
}

int settledContentHeight (int currentHeight, int visibleBottom, std::optional<int> storedHeight, int viewHeight) noexcept
{
    if (visibleBottom <= 0)
        return currentHeight;

    const auto stored = storedHeight ? std::optional<int> (clampStoredPageHeight (*storedHeight)) : std::nullopt;
    const auto slack = viewHeight + 16;
    // With a view of 600 the slack is 616: a bottom of 610 keeps 600, while a bottom of 700 with a
    // stored height of 900 gives 900.
    auto height = visibleBottom <= slack ? viewHeight : juce::jmax (visibleBottom, stored.value_or (0));

    // Must follow the line above, because it overrides it: a stored 610 gives 600 even when the
    // widgets reach 700.
    if (stored && *stored <= slack)
        height = viewHeight;

    return juce::jmax (height, viewHeight);
}

bool showsVerticalScrollBar (int contentHeight, int viewHeight) noexcept
{
    return contentHeight > viewHeight + 8;
}
