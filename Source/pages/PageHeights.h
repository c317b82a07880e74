#pragma once

#include "pages/PageRows.h"

#include <optional>

/** The height rules of the scrolling page content: the natural height of each page, the
    height before and after the page layout and when the vertical scroll bar shows. */

/** "page" followed by the tab index: the key of a page's stored height. */
juce::String pageKeyForTab (int tab);

/** A stored page height as the rules use it: clamped to 100..20000. */
int clampStoredPageHeight (int height) noexcept;

/** Natural height of the EFFECTS page for the number of grid columns that get a band. */
int effectsPageHeight (int bandColumns) noexcept;

/** The natural height of a page (0, 1, 3, 4, 5, 6; any other number is a plain section flow):
    the sum of its layout's bands. flowHeight is the section flow height of that page's group
    (used by page 5 below its fixed bands and by pages without a layout of their own). */
int naturalPageHeight (int page, const ParameterRows& rows, int flowHeight, int effectsBandColumns);

/** The content height before the layout: the stored height, else the natural one, never
    below the view. */
int contentHeightBeforeLayout (std::optional<int> storedHeight, int naturalHeight, int viewHeight) noexcept;

/** The content height once the page is laid out, from the lowest bottom of its visible
    widgets: up to 16 px below the view the page keeps the view height, beyond that it grows
    to the bottom (or to a larger stored height); a stored height within 16 px of the view pins
    the page to the view. Without visible widgets (bottom 0) the current height stays. */
int settledContentHeight (int currentHeight, int visibleBottom, std::optional<int> storedHeight, int viewHeight) noexcept;

/** The vertical scroll bar shows only when the content is more than 8 px taller than the view. */
bool showsVerticalScrollBar (int contentHeight, int viewHeight) noexcept;
