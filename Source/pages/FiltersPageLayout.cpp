/*
 * Turns a page rectangle into the positions of the FILTERS page without touching any component.
 * layoutFiltersPage cuts strips off the top in display order and hands each one to a row or column
 * helper, which cuts it further from the left or top and writes into the shared FiltersPageLayout.
 * Parameter controls are listed only if the exists callback knows their id, while switches,
 * selectors, headers and FILTER MOD rows always get bounds. The functions at the end translate
 * selector items to and from raw values, and row numbers to and from route names.
 */
#include "pages/FiltersPageLayout.h"

using namespace pagegeometry;

namespace
{
// An empty callback counts as "no such control", so nothing is added. Callers cut the bounds
// beforehand, so a missing control leaves its slot empty and its neighbours stay where they are.
void placeIfExists (FiltersPageLayout& layout, const ControlExists& exists, const juce::String& id, Rect bounds)
{
    if (exists != nullptr && exists (id))
        layout.controls.push_back ({ id, bounds });
}

/** Three controls side by side: two cells of (W - 28) / 3 with 14 px gaps, the third takes
    the rest. */
void layoutMixRow (FiltersPageLayout& layout, const ControlExists& exists, Rect band, std::array<const char*, 3> ids)
{
    // The third cell absorbs the division remainder: a width of 900 gives 290, 290 and 292.
    const auto cell = juce::jmax (0, (band.getWidth() - 28) / 3);

    placeIfExists (layout, exists, ids[0], cutLeft (band, cell));
    cutLeft (band, 14);
    placeIfExists (layout, exists, ids[1], cutLeft (band, cell));
    cutLeft (band, 14);
    placeIfExists (layout, exists, ids[2], band);
}

SwitchCellBounds layoutSwitchCell (Rect cell)
{
    const auto x = cell.getX(), w = cell.getWidth();
    const auto cy = cell.getY() + cell.getHeight() / 2;
    // 52 is gap 6, button 24, gap 4 and LED 18. The caption gives way first: width 158 leaves it
    // 106, while width 40 leaves it 0 and shrinks the LED to 6.
    const auto f = juce::jmin (w, juce::jmax (0, w - 52));
    const auto g = juce::jmin (6, w - f);
    const auto b = juce::jmin (24, w - f - g);
    const auto g2 = juce::jmin (4, w - f - g - b);

    SwitchCellBounds bounds;
    bounds.caption = { x, cy - 9, f, 18 };
    bounds.button = { x + f + g, cy - 12, b, 24 };
    bounds.led = { x + f + g + b + g2, juce::jmin (cy - 4, cell.getBottom() - 18), juce::jmin (18, w - f - g - b - g2), 18 };
    return bounds;
}

SelectorCellBounds layoutSelectorCell (Rect cell, int selectorWidth)
{
    const auto x = cell.getX(), w = cell.getWidth();
    const auto cy = cell.getY() + cell.getHeight() / 2;
    // A 194 px cell with a 76 px list gives a 112 px caption, a 6 px gap and the list at x + 118.
    const auto f = juce::jmin (w, juce::jmax (0, w - selectorWidth - 6));
    const auto g = juce::jmin (6, w - f);

    return { { x, cy - 9, f, 18 }, { x + f + g, cy - 14, juce::jmin (w - f - g, selectorWidth), 28 } };
}

/** FILTER FEEDBACK, FILTER BYPASS, BP INVERT, FILTER 2 INPUT and NOISE/EXT SOURCE, spread
    with equal gaps over a band wider than 870 px. */
void layoutFilterSwitchRow (FiltersPageLayout& layout, Rect band)
{
    // 870 is the sum of the five cell widths, 158 + 144 + 124 + 194 + 250, so a change to one must
    // change this too. A 950 px band gives four gaps of 20.
    const auto spare = juce::jmax (0, (band.getWidth() - 870) / 4);
    constexpr std::array<int, 3> switchWidths { 158, 144, 124 };

    for (size_t i = 0; i < switchWidths.size(); ++i)
    {
        layout.switches[i] = layoutSwitchCell (cutLeft (band, switchWidths[i]));
        cutLeft (band, spare);
    }

    layout.selectors[0] = layoutSelectorCell (cutLeft (band, 194), 76);
    cutLeft (band, spare);
    layout.selectors[1] = layoutSelectorCell (cutLeft (band, 250), 146);
}

/** Three FILTER MOD cells, 86 wide with 14 px gaps, in a block right-aligned in the band. */
void layoutFilterModRows (FiltersPageLayout& layout, Rect band, int firstRow)
{
    // 286 is three cells of 86 plus two gaps of 14.
    const auto blockWidth = juce::jmin (band.getWidth(), 286);
    auto block = band.withTrimmedLeft (band.getWidth() - blockWidth);
    const auto y = band.getY(), h = band.getHeight();

    // The rows stand side by side; filter 0 fills entries 0..2 and filter 1 entries 3..5. The
    // second test keeps the index inside modRows.
    for (int row = firstRow; row < firstRow + 3 && row < 6; ++row)
    {
        const auto cell = cutLeft (block, 86);
        const auto cx = cell.getX(), cw = cell.getWidth();
        const auto buttonWidth = juce::jmin (cw, 24);
        const auto d = cw - buttonWidth;
        const auto captionWidth = juce::jmin (d, 44);
        const auto d2 = d - captionWidth;

        auto& bounds = layout.modRows[static_cast<size_t> (row)];
        // Button, caption and LED keep their full size and are centred on the share each one gets.
        // At 86 px the shares are 24, 44 and 18, so all offsets are 0.
        bounds.button = { cx + (buttonWidth - 24) / 2, y + (h - 24) / 2, 24, 24 };
        bounds.caption = { cx + buttonWidth + (captionWidth - 44) / 2, y + (h - 18) / 2, 44, 18 };
        bounds.led = { cx + buttonWidth + captionWidth + (juce::jmin (d2, 18) - 18) / 2, y + (h - 18) / 2, 18, 18 };
        cutLeft (block, 14);
    }
}

/** One filter: header, frequency, resonance beside key track, ENV 2 AMOUNT beside the
    FILTER MOD rows; 204 px. */
void layoutFilterColumn (FiltersPageLayout& layout, const ControlExists& exists, Rect column, int filter)
{
    const auto prefix = "filter" + juce::String (filter + 1) + ".";
    const auto has = [&exists] (const juce::String& id) { return exists != nullptr && exists (id); };
    const auto c = column.getWidth();

    layout.filterHeaders[static_cast<size_t> (filter)] = cutTop (column, 26);
    cutTop (column, 4);

    // The 78 px are cut only if the control exists; without it the rows below move up.
    if (has (prefix + "frequency"))
        layout.controls.push_back ({ prefix + "frequency", cutTop (column, 78) });

    const auto leftWidth = juce::jmax (0, juce::jmin (c, (c - 10) / 2));
    const auto gap = juce::jmin (10, c - leftWidth);
    const auto rightWidth = c - leftWidth - gap;

    cutTop (column, 2);
    const auto rowA = cutTop (column, 46);
    placeIfExists (layout, exists, prefix + "resonance", rowA.withWidth (leftWidth));
    // Without a resonance control, key track moves left to 10 px from the column's edge but keeps
    // its right-hand width.
    const auto keyTrackX = has (prefix + "resonance") ? rowA.getX() + leftWidth + gap : rowA.getX() + juce::jmin (10, c);
    placeIfExists (layout, exists, prefix + "keytrack", rowA.withX (keyTrackX).withWidth (rightWidth));

    cutTop (column, 2);
    const auto rowB = cutTop (column, 46);
    placeIfExists (layout, exists, prefix + "env2amount", rowB.withWidth (leftWidth));
    layoutFilterModRows (layout, rowB.withX (rowB.getX() + leftWidth + gap).withWidth (rightWidth), filter * 3);
}
} // namespace

FiltersPageLayout layoutFiltersPage (Rect page, bool poolHasHeader, const ControlExists& exists)
{
    FiltersPageLayout layout;

    // Without a pooled header its 26 px are not cut, so everything below moves up and the page
    // takes 603 px.
    if (poolHasHeader)
        layout.preFilterMixHeader = cutTop (page, 26);

    layoutMixRow (layout, exists, cutTop (page, 77), { "prefilter.osc1", "prefilter.osc2", "prefilter.ringmod" });
    cutTop (page, 4);
    layoutMixRow (layout, exists, cutTop (page, 77), { "prefilter.subosc1", "prefilter.subosc2", "prefilter.noiseext" });
    cutTop (page, 4);
    layoutFilterSwitchRow (layout, cutTop (page, 32));

    cutTop (page, 12);
    const auto columns = splitColumns (cutTop (page, 204), 14);
    layoutFilterColumn (layout, exists, columns.left, 0);
    layoutFilterColumn (layout, exists, columns.right, 1);

    cutTop (page, 8);
    layout.postFilterMixHeader = cutTop (page, 26);
    cutTop (page, 4);
    layoutMixRow (layout, exists, cutTop (page, 77), { "postfilter.osc1", "postfilter.osc2", "postfilter.ringmod" });
    cutTop (page, 1);
    layoutMixRow (layout, exists, cutTop (page, 77), { "postfilter.subosc1", "postfilter.subosc2", "postfilter.noiseext" });

    return layout;
}

//==============================================================================================
int rawForSelectorItem (const std::vector<int>& raws, int itemId)
{
    if (raws.empty())
        return 0;

    // With filter2InputRaws, item 3 gives 2051, item 0 gives 0 and item 9 gives 3074.
    return raws[static_cast<size_t> (juce::jlimit (0, static_cast<int> (raws.size()) - 1, itemId - 1))];
}

int nearestSelectorItem (const std::vector<int>& raws, int raw)
{
    auto best = 0;

    // The strict comparison keeps the earlier item on a tie: 1538 lies 513 from both 1025 and 2051
    // and gives item 2. Widening to 64 bits keeps the subtraction from overflowing.
    for (size_t i = 1; i < raws.size(); ++i)
        if (std::abs (static_cast<juce::int64> (raw) - raws[i]) < std::abs (static_cast<juce::int64> (raw) - raws[static_cast<size_t> (best)]))
            best = static_cast<int> (i);

    return best + 1;
}

juce::String filterModRouteName (int row)
{
    if (! juce::isPositiveAndBelow (row, 6))
        return {};

    // Row 4 gives filter 4 / 3 + 1 = 2 and mod 4 % 3 + 1 = 2, so "FILTER 2 MOD 2".
    return "FILTER " + juce::String (row / 3 + 1) + " MOD " + juce::String (row % 3 + 1);
}

int filterModRowOfRoute (const juce::String& routeName)
{
    // Searches the names filterModRouteName builds, so both directions follow one format.
    for (int row = 0; row < 6; ++row)
        if (filterModRouteName (row) == routeName)
            return row;

    return -1;
}
