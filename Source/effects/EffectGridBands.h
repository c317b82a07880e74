#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** What the band layout of the digital-effects grid needs to know of the current algorithm
    and the page. */
struct EffectGridBandInput
{
    /** The cell labels, column by column (0 CONFIG), expanded and upper case. */
    std::array<std::array<juce::String, 6>, 6> labels;
    /** The CONFIG rows the SEND and OUTPUT sliders stand for, -1 for none. */
    int sendRow = -1, outputRow = -1;
    /** Delay:Delay and Chorus:Chorus never widen their OUT cell. */
    bool dualMono = false;
    /** Unused columns take no band (the "REMOVAL" setting or the Digital FX layout mode). */
    bool compact = true;
    /** Every cell is shown and placed while the layout edit is open. */
    bool layoutEditOpen = false;
};

/** Where every grid widget goes; empty rectangles for what is not placed. */
struct EffectGridBandPlacement
{
    std::array<juce::Rectangle<int>, 6> captions;
    std::array<std::array<juce::Rectangle<int>, 6>, 6> names, knobs, values;
    juce::Rectangle<int> sendSlider, outputSlider;
    /** The columns that took a band. */
    std::array<bool, 6> bands {};
};

/** True for a cell label that names a parameter. */
bool isUsedEffectCell (const juce::String& label);

/** Lays the six grid bands out in the grid rectangle: one 44-pixel band per column (unused
    columns of a compact grid take none), a 72-pixel caption and six slots; the CONFIG column
    with its SEND and OUT cells two slots wide, or, when those are its only two cells, in its
    fixed arrangement with the sliders. */
EffectGridBandPlacement layoutEffectGridBands (juce::Rectangle<int> grid, const EffectGridBandInput& input);
