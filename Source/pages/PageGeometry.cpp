/*
 * Cuts bands and cells from a rectangle passed by reference, so each call continues with what the
 * last one left; splitting and header placement build on these cuts.
 */
#include "pages/PageGeometry.h"

namespace pagegeometry
{
Rect cutTop (Rect& area, int n)
{
    // A negative n cuts nothing, and an n above the height takes all that is left.
    return area.removeFromTop (juce::jlimit (0, juce::jmax (0, area.getHeight()), n));
}

Rect cutLeft (Rect& area, int n)
{
    return area.removeFromLeft (juce::jlimit (0, juce::jmax (0, area.getWidth()), n));
}

SplitBand splitBand (Rect band, int leftWidth, int gap)
{
    SplitBand split;
    split.left = cutLeft (band, leftWidth);
    cutLeft (band, gap);
    split.right = band;
    return split;
}

SplitBand splitColumns (Rect band, int gap)
{
    // An odd pixel goes to the right column: width 101 with gap 10 gives 45 and 46.
    return splitBand (band, juce::jmin (band.getWidth(), (band.getWidth() - gap) / 2), gap);
}

Rect presetButtonOnHeader (Rect header)
{
    return { juce::jmax (header.getX(), header.getRight() - 48), header.getY() + header.getHeight() / 2 - 10, 44, 20 };
}

void placePooledHeader (Rect& area, HeaderPool& pool, const juce::String& title, int gapBelow,
                        std::vector<PlacedHeader>& placed)
{
    if (! pool.hasHeader())
        return;

    placed.push_back ({ pool.next++, title, cutTop (area, 30) });
    cutTop (area, gapBelow);
}
} // namespace pagegeometry
