#pragma once

#include "layout/A6LayoutOverrideStore.h"

/** Lets every container below root that holds a component whose component ID is one of the
    ids place its children again by its own resized(), containers nearer root first; root
    itself is left to its caller. Hidden containers are included.

    The framework lays a container out only when its own size changes. A part that a layout
    override had moved (a row's knob, a panel's label, a drop-down's text) therefore stays
    where the override put it once the override is gone, until something resizes its
    container. */
void relayoutContainersOf (juce::Component& root, const std::vector<LayoutTargetId>& ids);
