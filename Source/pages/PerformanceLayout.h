#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

#include "pages/PerformanceWidgets.h"

/** Where the PERFORMANCE and LFOs pages put their widgets, in page-content coordinates.

    Both pages cut fixed-height bands from the top of the page rectangle and cells from the
    left of each band; a cut never takes more than is left, so a narrow page gives the last
    cells of a row width 0 while they stay in place. Pure geometry: the editor applies it. */
namespace performancelayout
{
using Rect = juce::Rectangle<int>;

/** Slider row in a knob cell; the compact cell hides its slider (empty bounds). */
struct SliderRowPlacement
{
    Rect knob, caption, valueBox, slider;
    bool showSlider = false;
};

/** A caption over a drop-down or over a curve display. */
struct SelectorPlacement
{
    Rect caption, box;
};

/** A switch: button, caption below it and the LED right of the caption. */
struct TogglePlacement
{
    Rect button, caption, led;
};

/** Left header or column, a 16-pixel gap, right header or column. */
struct HeaderPair
{
    Rect left, right;
};

SliderRowPlacement wideKnobCell (Rect cell);
SliderRowPlacement compactKnobCell (Rect cell);
SelectorPlacement selectorCell (Rect cell);
SelectorPlacement curveSelectorCell (Rect cell);
TogglePlacement toggleCell (Rect cell);
HeaderPair headerPair (Rect band);

/** Cells from the left of a row: each takes min(width, what is left), then a gap of
    min(gap, what is left) follows. */
class CellRow
{
public:
    explicit CellRow (Rect row) : rest (row) {}
    Rect next (int width, int gapAfter = 8);

private:
    Rect rest;
};

/** The arpeggiator's scale for a body of width w: min(1, max(0, w - 36) / 822). */
double arpeggiatorScale (int bodyWidth) noexcept;

/** A width of n scaled by s, at least m: max(m, round(n x s)). */
int scaledWidth (int n, int minimum, double scale) noexcept;

/** Everything the PERFORMANCE page places, by the indices of PerformanceWidgets.h. */
struct PerformancePageLayout
{
    Rect clockHeader, keyboardHeader, arpeggiatorHeader, arpeggiatorTriggerHeader, arpeggiatorTriggerPanel;
    Rect wheelHeader, portamentoHeader;
    /** Rows never placed (the upper portamento pair) keep empty bounds and stay hidden. */
    std::array<SliderRowPlacement, performanceRowCount> rows {};
    std::array<bool, performanceRowCount> rowPlaced {};
    std::array<SelectorPlacement, performanceComboCount> combos {};
    std::array<SelectorPlacement, performanceCurveCount> curves {};
    std::array<TogglePlacement, performanceToggleCount> toggles {};
};

/** The PERFORMANCE page in the page rectangle; its bands take 656 pixels. */
PerformancePageLayout layoutPerformancePage (Rect page);

inline constexpr int performancePageHeight = 656;

/** The LFOs page's bands; the panels that fill them belong to the LFO panels. */
struct LfoPageLayout
{
    std::array<Rect, 4> tabs;
    Rect wavePanel, triggerHeader, triggerPanel, syncHeader, sampleHoldHeader, syncPanel, sampleHoldPanel;
};

/** The LFOs page in the page rectangle; its bands take 620 pixels. */
LfoPageLayout layoutLfoPage (Rect page);

inline constexpr int lfoPageHeight = 620;
} // namespace performancelayout
