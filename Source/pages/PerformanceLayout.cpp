/*
 * Turns a page rectangle into placements for the PERFORMANCE and LFO pages without touching a
 * widget. A page is cut from the top into fixed bands; on the PERFORMANCE page each section body
 * then splits into two rows, a CellRow hands out cells from left to right, and the cell functions
 * place the parts inside them. Each cut shrinks what is left, so the order of calls is the order
 * on screen. A cut takes at most what remains, so on a small page the later bands and cells come
 * out short or empty.
 */
#include "pages/PerformanceLayout.h"

#include "device/Rounding.h"

namespace performancelayout
{
// Shares the width in order of need: knob area first, then value box, and the slider gets the
// rest. A cell 260 wide gives 50, 74 and 136, and the slider is 128 wide after its 8 px margin.
SliderRowPlacement wideKnobCell (Rect cell)
{
    const auto x = cell.getX(), y = cell.getY(), w = cell.getWidth(), h = cell.getHeight();
    const auto k = juce::jmin (50, w);
    const auto v = juce::jmin (74, w - k);
    const auto s = w - k - v;

    SliderRowPlacement placement;
    placement.knob = { x + (k - 38) / 2, y + (h - 38) / 2 - 6, 38, 38 };
    // Centred under the knob: 24 px further left and 86 wide around a knob of 38. In a 58 px row
    // it spans y + 40 to y + 60, reaching 2 px into the gap below.
    placement.caption = { placement.knob.getX() - 24, y + (h - 38) / 2 + 30, 86, 20 };
    // The box keeps its 74 px and is centred on its share, so in a narrow cell it extends past
    // that share on both sides.
    placement.valueBox = { x + w - v + (v - 74) / 2, y + (h - 28) / 2, 74, 28 };
    placement.slider = { x + k, y + (h - 38) / 2 - 4, s - juce::jmin (8, s), 38 };
    placement.showSlider = true;
    return placement;
}

// The same arrangement without a slider. In a cell 118 wide the knob starts at x + 3 and the value
// box at x + 62.
SliderRowPlacement compactKnobCell (Rect cell)
{
    const auto x = cell.getX(), y = cell.getY(), w = cell.getWidth(), h = cell.getHeight();
    const auto k = juce::jmin (44, w);
    const auto v = juce::jmin (56, w - k);

    SliderRowPlacement placement;
    placement.knob = { x + (k - 38) / 2, y + (h - 38) / 2 - 6, 38, 38 };
    placement.caption = { placement.knob.getX() - 18, y + (h - 38) / 2 + 30, 74, 20 };
    placement.valueBox = { x + w - v + (v - 56) / 2, y + (h - 28) / 2, 56, 28 };
    return placement;
}

namespace
{
SelectorPlacement captionOver (Rect cell, int boxHeight)
{
    // Caption, gap and box take height in that order, so a short cell loses the box first: a
    // height of 20 leaves 18, 2 and 0.
    const auto h = cell.getHeight();
    const auto c = juce::jmin (18, h);
    const auto g = juce::jmin (3, h - c);
    return { cell.withHeight (c), { cell.getX(), cell.getY() + c + g, cell.getWidth(), juce::jmin (boxHeight, h - c - g) } };
}

/** Top and bottom rows of a section body, 8 apart. */
std::pair<Rect, Rect> bodyRows (Rect body)
{
    // A body of 124 gives two rows of 58. An odd pixel goes to the bottom row, and a body under 8
    // px high gets an empty top row.
    const auto top = body.removeFromTop (juce::jmax (0, juce::jmin (body.getHeight(), (body.getHeight() - 8) / 2)));
    body.removeFromTop (8);
    return { top, body };
}

/** The upper block's or the lower block's header band and the body split below it. */
struct Block
{
    HeaderPair headers, body;
};

// The 158 px are 28 for the headers, 6 of gap and 124 for the bodies. Headers and bodies are split
// by the same rule at the same width, so each body stands exactly under its header.
Block headedPairBlock (Rect& page)
{
    auto block = page.removeFromTop (158);
    Block result;
    result.headers = headerPair (block.removeFromTop (28));
    block.removeFromTop (6);
    result.body = headerPair (block.removeFromTop (124));
    return result;
}
} // namespace

SelectorPlacement selectorCell (Rect cell)
{
    return captionOver (cell, 30);
}

SelectorPlacement curveSelectorCell (Rect cell)
{
    return captionOver (cell, 34);
}

// Button on top, caption below it with the LED to the right. The 22 px kept from the caption are a
// gap of 4 and an LED of 18: a cell 76 wide gives a caption of 54 and an LED at x + 58.
TogglePlacement toggleCell (Rect cell)
{
    const auto x = cell.getX(), y = cell.getY(), w = cell.getWidth(), h = cell.getHeight();
    const auto t = juce::jmin (28, h);
    // The caption keeps at least 44 px, so below a cell width of 66 the LED gets less room and is
    // centred on it: at 56 it spans x + 43 to x + 61.
    const auto lw = juce::jmin (w, juce::jmax (44, w - 22));
    const auto c = juce::jmin (19, h - t);
    const auto g = juce::jmin (4, w - lw);

    TogglePlacement placement;
    placement.button = { x + (w - 24) / 2, y + (t - 24) / 2, 24, 24 };
    placement.caption = { x, y + t, lw, c };
    placement.led = { x + lw + g + (juce::jmin (18, w - lw - g) - 18) / 2, y + t + (c - 18) / 2, 18, 18 };
    return placement;
}

HeaderPair headerPair (Rect band)
{
    const auto w = band.getWidth();
    const auto lw = juce::jmax (0, juce::jmin (w, (w - 16) / 2));
    const auto g = juce::jmin (16, w - lw);
    // Relies on the left-to-right order of a braced list: the left part must be cut from the band
    // before the rest is trimmed. A band of 1000 gives 492, a gap of 16 and 492.
    return { band.removeFromLeft (lw), band.withTrimmedLeft (g) };
}

// Once the row is used up, further cells have no width. A negative width counts as 0.
Rect CellRow::next (int width, int gapAfter)
{
    const auto cell = rest.removeFromLeft (juce::jmax (0, width));
    rest.removeFromLeft (gapAfter);
    return cell;
}

double arpeggiatorScale (int bodyWidth) noexcept
{
    // 822 is the sum of the six full cell widths in the arpeggiator's upper row, and the 36 px
    // taken off first are not scaled. A body of 858 or more gives 1.0, one of 447 gives 0.5.
    return juce::jmin (1.0, juce::jmax (0, bodyWidth - 36) / 822.0);
}

// At scale 0.9 a width of 232 becomes 209; at 0.8 it would be 186, so a minimum of 192 applies.
// With minimums in force the cells can add up to more than the scale allows for, and CellRow then
// shortens the last ones.
int scaledWidth (int n, int minimum, double scale) noexcept
{
    return juce::jmax (minimum, roundHalfAwayToInt (n * scale));
}

//==============================================================================================
namespace
{
void layoutClockBody (PerformancePageLayout& page, Rect body)
{
    const auto [top, bottom] = bodyRows (body);
    CellRow upper (top);
    page.rows[tempoRow] = wideKnobCell (upper.next (juce::jmin (260, body.getWidth())));

    CellRow lower (bottom);
    page.combos[clockStartCombo] = selectorCell (lower.next (112));
    page.combos[clockModVoxCombo] = selectorCell (lower.next (118));
    page.toggles[clockModToggle] = toggleCell (lower.next (74));
}

void layoutKeyboardModeBody (PerformancePageLayout& page, Rect body)
{
    const auto [top, bottom] = bodyRows (body);
    CellRow upper (top);
    // Takes the width left after 126 px, which cover the 118 px unison cell that follows, within
    // 176 to 240: a body of 340 gives 214.
    page.rows[detuneRow] = wideKnobCell (upper.next (juce::jmin (240, juce::jmax (176, body.getWidth() - 126))));
    page.rows[unisonRow] = compactKnobCell (upper.next (118));

    CellRow lower (bottom);
    page.combos[polyphonyCombo] = selectorCell (lower.next (128));
    page.rows[monovoxRow] = compactKnobCell (lower.next (118));
    page.combos[assignCombo] = selectorCell (lower.next (128));
    page.rows[transposeRow] = compactKnobCell (lower.next (118));
}

// The upper row scales with the body, while the lower row keeps fixed widths that add up to 924 px
// before gaps.
void layoutArpeggiatorBody (PerformancePageLayout& page, Rect body)
{
    const auto scale = arpeggiatorScale (body.getWidth());
    const auto [top, bottom] = bodyRows (body);

    CellRow upper (top);
    page.combos[arpSyncSourceCombo] = selectorCell (upper.next (scaledWidth (142, 124, scale)));
    page.rows[arpLocalBpmRow] = wideKnobCell (upper.next (scaledWidth (184, 162, scale)));
    page.rows[arpLengthRow] = wideKnobCell (upper.next (scaledWidth (232, 192, scale)));
    page.rows[arpOctaveRow] = compactKnobCell (upper.next (scaledWidth (112, 92, scale), 6));
    page.toggles[arpLatchToggle] = toggleCell (upper.next (scaledWidth (76, 56, scale), 6));
    page.toggles[arpRunToggle] = toggleCell (upper.next (scaledWidth (76, 56, scale)));

    CellRow lower (bottom);
    page.combos[arpStepSizeCombo] = selectorCell (lower.next (142));
    page.toggles[arpCenterToggle] = toggleCell (lower.next (76));
    page.combos[arpTypeCombo] = selectorCell (lower.next (142));
    page.toggles[arpChordToggle] = toggleCell (lower.next (76));
    page.rows[arpProgressorRow] = compactKnobCell (lower.next (112));
    page.rows[arpProgMinRow] = compactKnobCell (lower.next (112));
    page.rows[arpProgMaxRow] = compactKnobCell (lower.next (112));
    page.toggles[arpModToggle] = toggleCell (lower.next (76, 6));
    page.toggles[arpTriggerToggle] = toggleCell (lower.next (76));
}

void layoutWheelBody (PerformancePageLayout& page, Rect body)
{
    const auto [top, bottom] = bodyRows (body);
    CellRow upper (top);
    page.rows[topRangeRow] = compactKnobCell (upper.next (118));
    page.rows[bottomRangeRow] = compactKnobCell (upper.next (130));
    page.rows[wheelScaleRow] = wideKnobCell (upper.next (154));

    // The three curves share what remains after 164 px for the two toggles of 66 and the gaps: a
    // body of 500 gives 112 each, and below 428 the minimum of 88 holds.
    const auto curveWidth = juce::jmax (88, (body.getWidth() - 164) / 3);
    CellRow lower (bottom);
    page.curves[wheelTopCurve] = curveSelectorCell (lower.next (curveWidth));
    page.curves[wheelBottomCurve] = curveSelectorCell (lower.next (curveWidth));
    page.curves[modWheelCurve] = curveSelectorCell (lower.next (curveWidth));
    page.toggles[pitchWheelOsc1Toggle] = toggleCell (lower.next (66));
    page.toggles[pitchWheelOsc2Toggle] = toggleCell (lower.next (66));
}

void layoutPortamentoBody (PerformancePageLayout& page, Rect body)
{
    const auto [top, bottom] = bodyRows (body);
    // A body of 640 gives the two selectors 100 each; below 612 they stay at 86.
    const auto selectorWidth = juce::jmax (86, (body.getWidth() - 440) / 2);
    CellRow upper (top);
    page.toggles[portamentoEnableToggle] = toggleCell (upper.next (66));
    page.rows[lowerPortamentoTimeRow] = wideKnobCell (upper.next (142));
    page.combos[portamentoSpeedCombo] = selectorCell (upper.next (selectorWidth));
    page.combos[portamentoModeCombo] = selectorCell (upper.next (selectorWidth));
    page.curves[portamentoCurve] = curveSelectorCell (upper.next (98));

    // The same idea for three selectors: a body of 500 gives 100 each, and below 458 they stay at
    // 86.
    const auto enableWidth = juce::jmax (86, (body.getWidth() - 200) / 3);
    CellRow lower (bottom);
    page.combos[portamentoOscEnableCombo] = selectorCell (lower.next (enableWidth));
    page.combos[portamentoFilterEnableCombo] = selectorCell (lower.next (enableWidth));
    page.combos[portamentoKeyboardCombo] = selectorCell (lower.next (enableWidth));
    page.rows[lowerPortamentoOffsetRow] = compactKnobCell (lower.next (102));
    page.toggles[portamentoModToggle] = toggleCell (lower.next (66));
}
} // namespace

// Works on its own copy of the rectangle. Four blocks of 158 and three gaps of 8 use 656 px.
// naturalPageHeight takes this page's height from a constant, so a change to a band here does not
// reach it by itself.
PerformancePageLayout layoutPerformancePage (Rect page)
{
    PerformancePageLayout layout;

    const auto upper = headedPairBlock (page);
    layout.clockHeader = upper.headers.left;
    layout.keyboardHeader = upper.headers.right;
    layoutClockBody (layout, upper.body.left);
    layoutKeyboardModeBody (layout, upper.body.right);

    page.removeFromTop (8);
    layout.arpeggiatorHeader = page.removeFromTop (28);
    page.removeFromTop (6);
    layoutArpeggiatorBody (layout, page.removeFromTop (124));

    page.removeFromTop (8);
    layout.arpeggiatorTriggerHeader = page.removeFromTop (28);
    page.removeFromTop (6);
    layout.arpeggiatorTriggerPanel = page.removeFromTop (124);

    page.removeFromTop (8);
    const auto lower = headedPairBlock (page);
    layout.wheelHeader = lower.headers.left;
    layout.portamentoHeader = lower.headers.right;
    layoutWheelBody (layout, lower.body.left);
    layoutPortamentoBody (layout, lower.body.right);

    // Marks the rows that were given a cell. The two excluded ones get none in any section body;
    // the portamento section places the lowerPortamento rows instead, so a row added to the list
    // needs a cell above or an exclusion here.
    for (size_t row = 0; row < layout.rowPlaced.size(); ++row)
        layout.rowPlaced[row] = row != portamentoTimeRow && row != portamentoOffsetRow;

    return layout;
}

// The bands and gaps add up to 620 px, cut strictly from top to bottom.
LfoPageLayout layoutLfoPage (Rect page)
{
    LfoPageLayout layout;

    auto tabBand = page.removeFromTop (30);
    // Four tabs share the width left by three gaps of 6: a page of 1000 gives 245 each, and the
    // spare pixels stay empty at the right.
    const auto tabWidth = juce::jmax (0, (page.getWidth() - 18) / 4);

    for (auto& tab : layout.tabs)
    {
        tab = tabBand.removeFromLeft (tabWidth);
        tabBand.removeFromLeft (6);
    }

    page.removeFromTop (6);
    layout.wavePanel = page.removeFromTop (290);
    page.removeFromTop (10);
    layout.triggerHeader = page.removeFromTop (24);
    page.removeFromTop (3);
    layout.triggerPanel = page.removeFromTop (116);
    page.removeFromTop (8);

    auto headers = page.removeFromTop (24);
    // The sync column gets a quarter of the width without the gap and sample and hold the rest:
    // 1000 gives 246 and 738.
    const auto leftWidth = juce::jmax (0, juce::jmin (headers.getWidth(), (headers.getWidth() - 16) / 4));
    const auto gap = juce::jmin (16, headers.getWidth() - leftWidth);
    layout.syncHeader = headers.removeFromLeft (leftWidth);
    layout.sampleHoldHeader = headers.withTrimmedLeft (gap);

    page.removeFromTop (3);
    auto panels = page.removeFromTop (106);
    // Reuses the width and gap computed for the headers, which keeps each panel in line with the
    // header above it.
    layout.syncPanel = panels.removeFromLeft (leftWidth);
    layout.sampleHoldPanel = panels.withTrimmedLeft (gap);
    return layout;
}
} // namespace performancelayout
