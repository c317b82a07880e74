/*
 * Turns the grid rectangle and the cell labels into one rectangle per widget, without touching any
 * widget. The columns are walked from CONFIG onward, and each one that is shown cuts its band off
 * the top of what is left of the grid. A parameter cell sits in the slot of its own row, while
 * CONFIG cells close up and may span two slots or take fixed positions. The result starts out
 * empty, so whatever a step skips stays an empty rectangle.
 */
#include "effects/EffectGridBands.h"

#include "effects/DigitalEffectLabels.h"

#include <algorithm>
#include <vector>

namespace
{
// Six full bands need 264 pixels; in a lower grid the last bands get what is left, down to
// nothing.
constexpr int bandHeight = 44;

// A CONFIG row waiting for its place. The wide flag is only a wish at first: layoutConfigColumn
// takes it back when the slots run short.
struct SlotCell
{
    int row;
    bool wide;
};

// The name takes a strip of up to 13 pixels at the top; below it the knob stands left and the
// value box right, both centred in the remaining height. With a slot 100 wide at x 72 and a band
// 44 high, the knob lands at x 72, 15 below the top, and the value box at x 124, 18 below the top.
void placeCellIn (EffectGridBandPlacement& out, int column, int row, juce::Rectangle<int> slot, int bandH)
{
    const auto n = juce::jmin (13, bandH);
    const auto knobSpace = juce::jmin (slot.getWidth(), 26);
    // The knob's share of the width is served first and the value gets the rest. Both keep their
    // full size in a narrow slot and are merely centred on their share, so a slot 64 wide leaves
    // 38 for the value and shifts its box 5 pixels to the left.
    const auto v = juce::jmin (48, slot.getWidth() - knobSpace);
    const auto c = static_cast<size_t> (column);
    const auto r = static_cast<size_t> (row);

    out.names[c][r] = { slot.getX(), slot.getY(), slot.getWidth(), n };
    out.knobs[c][r] = { slot.getX() + (knobSpace - 26) / 2, slot.getY() + n + (bandH - n - 26) / 2, 26, 26 };
    out.values[c][r] = { slot.getX() + slot.getWidth() - v + (v - 48) / 2, slot.getY() + n + (bandH - n - 20) / 2, 48, 20 };
}

// These coordinates are absolute and do not follow the grid rectangle. The knob is emptied because
// the slider takes its place in this arrangement.
void placeFixedConfigCell (EffectGridBandPlacement& out, int row, juce::Rectangle<int>& slider, int sliderX, int valueX)
{
    const auto r = static_cast<size_t> (row);
    out.knobs[0][r] = {};
    out.names[0][r] = { sliderX, 304, 185, 13 };
    out.values[0][r] = { valueX, 318, 48, 32 };
    slider = { sliderX, 317, 185, 34 };
}

// The fixed arrangement applies to a CONFIG column of exactly a SEND and an OUT row.
bool placeFixedConfigColumn (EffectGridBandPlacement& out, const EffectGridBandInput& input, const std::vector<int>& rows)
{
    // An open layout edit has to place all six rows, which the two fixed cells cannot do.
    if (input.layoutEditOpen || rows.size() != 2)
        return false;

    int sendRow = -1, outRow = -1;

    for (const auto row : rows)
    {
        const auto& label = input.labels[0][static_cast<size_t> (row)];

        // SEND is tested first, so a label holding both words counts as the send row.
        if (label.containsIgnoreCase ("SEND"))
            sendRow = row;
        else if (label.contains ("OUT"))
            outRow = row;
    }

    // Two rows of the same kind leave one index at -1. Nothing has been written to the placement
    // yet, so the caller can still go on with the slots.
    if (sendRow < 0 || outRow < 0)
        return false;

    placeFixedConfigCell (out, sendRow, out.sendSlider, 162, 295);
    placeFixedConfigCell (out, outRow, out.outputSlider, 389, 577);
    return true;
}

// Collects the rows to show, tries the fixed arrangement, and otherwise narrows wide cells until
// the column fits into six slots, then deals the slots out from left to right.
void layoutConfigColumn (EffectGridBandPlacement& out, const EffectGridBandInput& input, const std::vector<juce::Rectangle<int>>& slots,
                         int bandH)
{
    std::vector<SlotCell> cells;
    std::vector<int> usedRows;
    auto sendTaken = false, outTaken = false;

    for (int row = 0; row < 6; ++row)
    {
        // A skipped row uses no slot, so the CONFIG cells after it move up. This differs from the
        // parameter columns, where the row number is the slot number.
        if (! input.layoutEditOpen && ! isUsedEffectCell (input.labels[0][static_cast<size_t> (row)]))
            continue;

        usedRows.push_back (row);
        auto wide = false;

        // A row given as both the send and the output row is widened once, as the send row.
        if (row == input.sendRow && ! sendTaken)
            wide = sendTaken = true;
        else if (row == input.outputRow && ! input.dualMono && ! outTaken)
            wide = outTaken = true;

        cells.push_back ({ row, wide });
    }

    if (placeFixedConfigColumn (out, input, usedRows))
        return;

    const auto slotsNeeded = [&cells]
    {
        auto count = 0;

        for (const auto& cell : cells)
            count += cell.wide ? 2 : 1;

        return count;
    };

    const auto anyWide = [&cells] { return std::any_of (cells.begin(), cells.end(), [] (const SlotCell& c) { return c.wide; }); };

    // There are at most six cells, so the column fits at the latest when none is wide. Each pass
    // narrows at least one, which ends the loop.
    while (slotsNeeded() > 6 && anyWide())
    {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        {
            // The last wide cell that is not a SEND gives way first. Five cells with SEND and OUT
            // wide need 7 slots; narrowing OUT makes it 6 and SEND stays wide.
            if (it->wide && ! input.labels[0][static_cast<size_t> (it->row)].containsIgnoreCase ("SEND"))
            {
                it->wide = false;
                break;
            }
        }

        // If that was not enough, the first wide cell gives way too. Six cells with two wide ones
        // need 8 slots: OUT brings it to 7, and SEND then to 6.
        if (slotsNeeded() > 6 && anyWide())
            for (auto& cell : cells)
                if (cell.wide)
                {
                    cell.wide = false;
                    break;
                }
    }

    size_t slot = 0;

    for (const auto& cell : cells)
    {
        if (slot >= slots.size())
            break;

        const auto r = static_cast<size_t> (cell.row);

        if (cell.wide && slot + 1 < slots.size())
        {
            // The span also covers the gap between the two slots, so two slots of 100 give 206
            // pixels.
            auto span = slots[slot].withRight (slots[slot + 1].getRight());
            placeCellIn (out, 0, cell.row, span, bandH);

            const auto valueWidth = 48;
            const auto v = juce::jmin (valueWidth, span.getWidth() - juce::jmin (26, span.getWidth()));
            const auto n = juce::jmin (13, bandH);
            out.values[0][r] = { span.getRight() - v + (v - 48) / 2, span.getY() + n + (bandH - n - 20) / 2, 48, 20 };

            const auto knob = out.knobs[0][r];
            // The slider fills the space between knob and value box, 4 pixels clear of each. For a
            // span of 206 at x 72 the knob ends at 98 and the value box starts at 230, so the
            // slider runs from 102 to 226.
            const auto room = span.getWidth() - juce::jmin (26, span.getWidth()) - valueWidth;
            const auto left = knob.getRight() + juce::jmin (4, juce::jmax (0, room));
            const auto right = out.values[0][r].getX() - 4;
            auto& slider = cell.row == input.sendRow ? out.sendSlider : out.outputSlider;
            slider = { left, knob.getY(), juce::jmax (0, right - left), knob.getHeight() };
            slot += 2;
        }
        else
        {
            placeCellIn (out, 0, cell.row, slots[slot], bandH);
            ++slot;
        }
    }
}
} // namespace

bool isUsedEffectCell (const juce::String& label)
{
    return ! isEmptyEffectLabel (label);
}

EffectGridBandPlacement layoutEffectGridBands (juce::Rectangle<int> grid, const EffectGridBandInput& input)
{
    EffectGridBandPlacement out;
    // The 108 pixels are the 72 of the caption and six gaps of 6. A grid 708 wide gives slots of
    // 100. Below the minimum of 64 the slots do not shrink evenly; the rightmost ones are cut
    // short instead.
    const auto slotWidth = juce::jmax (64, (grid.getWidth() - 108) / 6);

    for (int column = 0; column < 6; ++column)
    {
        const auto c = static_cast<size_t> (column);
        const auto used = std::any_of (input.labels[c].begin(), input.labels[c].end(),
                                       [] (const juce::String& label) { return isUsedEffectCell (label); });

        // Leaving before the band is cut off lets the following columns move up into the space.
        if (input.compact && ! input.layoutEditOpen && ! used)
            continue;

        out.bands[c] = true;
        // The grid was passed by value, so cutting it down here does not change the caller's
        // rectangle.
        auto band = grid.removeFromTop (juce::jmin (bandHeight, grid.getHeight()));
        const auto bandH = band.getHeight();
        out.captions[c] = { band.getX(), band.getY(), juce::jmin (72, band.getWidth()), 28 };
        band.removeFromLeft (juce::jmin (72, band.getWidth()));

        std::vector<juce::Rectangle<int>> slots;

        for (int slot = 0; slot < 6; ++slot)
        {
            slots.push_back (band.removeFromLeft (juce::jmin (slotWidth, band.getWidth())));
            band.removeFromLeft (juce::jmin (6, band.getWidth()));
        }

        if (column == 0)
        {
            layoutConfigColumn (out, input, slots, bandH);
            continue;
        }

        // An unused row leaves its slot blank, which keeps equal rows of different columns below
        // each other.
        for (int row = 0; row < 6; ++row)
            if (input.layoutEditOpen || isUsedEffectCell (input.labels[c][static_cast<size_t> (row)]))
                placeCellIn (out, column, row, slots[static_cast<size_t> (row)], bandH);
    }

    return out;
}
