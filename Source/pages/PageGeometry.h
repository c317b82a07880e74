#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** The cutting rules every page layout follows, in design pixels of the page content.

    A layout cuts fixed-height bands from the top of what is left of the page and cells from
    the left of a band. A cut never takes more than is left, and no rule may give a widget a
    negative size: where an arithmetic rule would come out below zero (a band narrower than
    its gaps) it gives 0. */
namespace pagegeometry
{
using Rect = juce::Rectangle<int>;

/** The band (x, y, w, min(n, h)) cut from the top of area; area loses that height. */
Rect cutTop (Rect& area, int n);

/** The cell (x, y, min(n, w), h) cut from the left of area; area loses that width. */
Rect cutLeft (Rect& area, int n);

/** A band divided into a left part, a gap and a right part that takes the rest. */
struct SplitBand
{
    Rect left, right;
};

/** Left part of width min(leftWidth, w), gap min(gap, what is left), right part the rest. */
SplitBand splitBand (Rect band, int leftWidth, int gap);

/** The split of two equal columns with a gap: left width min(w, (w - gap) / 2). */
SplitBand splitColumns (Rect band, int gap);

/** Where a section preset button sits on its header: 44 x 20 at (max(hx, hx + hw - 48),
    hy + hh / 2 - 10), so it keeps its size even on a header narrower than itself. */
Rect presetButtonOnHeader (Rect header);

/** The headers a layout takes from the editor's header pool, in the order handed out. */
struct HeaderPool
{
    int next = 0;   ///< index of the next header to hand out
    int size = 0;   ///< number of headers in the pool

    bool hasHeader() const noexcept { return next >= 0 && next < size; }
};

/** A pooled header given a title and a place. */
struct PlacedHeader
{
    int poolIndex = 0;
    juce::String title;
    Rect bounds;
};

/** A parameter control given a place, by its index in the control list. */
struct PlacedControl
{
    int index = 0;
    Rect bounds;
};

/** When the pool has a header: hands it out with the title, cuts 30 for it and then the
    gap below it; with the pool used up nothing is cut. */
void placePooledHeader (Rect& area, HeaderPool& pool, const juce::String& title, int gapBelow,
                        std::vector<PlacedHeader>& placed);
} // namespace pagegeometry
