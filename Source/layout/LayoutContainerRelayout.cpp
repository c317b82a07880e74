/*
 * Gathers the containers in one walk of the tree and lays them out in a second loop, so that the
 * walk never runs over child lists a layout is changing.
 */
#include "layout/LayoutContainerRelayout.h"

#include <algorithm>
#include <set>

namespace
{
using Containers = std::vector<juce::Component::SafePointer<juce::Component>>;

void collectContainers (juce::Component& component, const juce::Component& root, const std::set<juce::String>& ids,
                        Containers& containers)
{
    const auto& children = component.getChildren();

    // Only direct children count, so the parent of a collected container is not collected for that
    // reason alone.
    if (&component != &root && std::any_of (children.begin(), children.end(), [&ids] (const juce::Component* child)
                                            { return ids.count (child->getComponentID()) != 0; }))
        containers.emplace_back (&component);

    for (auto* child : children)
        collectContainers (*child, root, ids, containers);
}
} // namespace

void relayoutContainersOf (juce::Component& root, const std::vector<LayoutTargetId>& ids)
{
    if (ids.empty())
        return;

    // Collected before any of them lays out: a layout may add or remove children.
    Containers containers;
    collectContainers (root, root, { ids.begin(), ids.end() }, containers);

    // A SafePointer turns null when an earlier resized() in this loop deletes its component.
    for (auto& container : containers)
        if (container != nullptr)
            container->resized();
}
