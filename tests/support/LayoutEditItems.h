#pragma once

#include "layout/A6LayoutOverrideStore.h"

namespace orvane::test
{
/** The text the LAYOUT EDIT pane's item list shows for a target: its name, and its role in
    brackets when the name does not already say it. */
inline juce::String listedText (const LayoutTarget& target)
{
    auto text = target.displayName;

    if (target.info.role.isNotEmpty() && ! text.containsIgnoreCase (target.info.role))
        text << "  [" << target.info.role.toUpperCase() << "]";

    return text;
}
} // namespace orvane::test
