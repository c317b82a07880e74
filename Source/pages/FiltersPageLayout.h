#pragma once

#include "pages/PageGeometry.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

/** The FILTERS page as pure geometry: the pre-filter mix, the switch row, the two filter
    columns with their FILTER MOD rows and the post-filter mix, 629 px in all. */

/** A switch cell: caption, 24 x 24 button and 18 x 18 LED. */
struct SwitchCellBounds
{
    pagegeometry::Rect caption, button, led;
};

/** A selector cell: caption and drop-down list. */
struct SelectorCellBounds
{
    pagegeometry::Rect caption, selector;
};

/** One FILTER MOD row: button, "MOD n" caption and LED. */
struct FilterModCellBounds
{
    pagegeometry::Rect button, caption, led;
};

/** A parameter control given a place by its id. */
struct PlacedControlId
{
    juce::String id;
    pagegeometry::Rect bounds;
};

struct FiltersPageLayout
{
    /** The pooled "PRE-FILTER MIX" header; none when the pool is used up. */
    std::optional<pagegeometry::Rect> preFilterMixHeader;
    /** FILTER FEEDBACK, FILTER BYPASS, BP INVERT. */
    std::array<SwitchCellBounds, 3> switches;
    /** FILTER 2 INPUT, NOISE/EXT SOURCE. */
    std::array<SelectorCellBounds, 2> selectors;
    /** FILTER 1 (12dB), FILTER 2 (24 dB). */
    std::array<pagegeometry::Rect, 2> filterHeaders;
    /** FILTER 1 MOD 1..3, FILTER 2 MOD 1..3. */
    std::array<FilterModCellBounds, 6> modRows;
    pagegeometry::Rect postFilterMixHeader;
    /** The parameter controls placed, only those that exist. */
    std::vector<PlacedControlId> controls;
};

/** Whether the editor has a control with this parameter id. */
using ControlExists = std::function<bool (const juce::String&)>;

/** Lays out page 3 in the page rectangle; poolHasHeader says whether a pooled header is left
    for the PRE-FILTER MIX title. */
FiltersPageLayout layoutFiltersPage (pagegeometry::Rect page, bool poolHasHeader, const ControlExists& exists);

/** The natural height of the FILTERS page. */
constexpr int filtersPageHeight = 629;

//==============================================================================================
/** The raw values of the FILTER 2 INPUT items OFF, MIX, NOTCH, BANDPASS. */
inline const std::vector<int> filter2InputRaws { 0, 1025, 2051, 3074 };

/** The raw values of the NOISE/EXT SOURCE items OFF, WHITE, PINK, RED, EXTERNAL. */
inline const std::vector<int> noiseExtSourceRaws { 0, 820, 1639, 2457, 3277 };

/** The raw value a selector item id (1-based) sends: ids below 1 give the first value, ids
    past the last item the last; an empty table gives 0. */
int rawForSelectorItem (const std::vector<int>& raws, int itemId);

/** The 1-based item whose raw value is nearest to raw, the first on a tie; 1 for an empty
    table. */
int nearestSelectorItem (const std::vector<int>& raws, int raw);

/** The route names of the FILTER MOD rows 0..5: "FILTER 1 MOD 1" ... "FILTER 2 MOD 3";
    empty outside 0..5. */
juce::String filterModRouteName (int row);

/** The FILTER MOD row 0..5 of a route name (exact), or -1. */
int filterModRowOfRoute (const juce::String& routeName);
