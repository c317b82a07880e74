/*
 * Creates the tooltip window on a mouse event over the showing surface and destroys it when a
 * parent or visibility change leaves the surface not showing.
 */
#include "widgets/TooltipsWhileShown.h"

TooltipsWhileShown::TooltipsWhileShown (juce::Component& surfaceToWatch, int delayMilliseconds)
    : surface (surfaceToWatch), delay (delayMilliseconds)
{
    // True also reports the mouse over nested children.
    surface.addMouseListener (this, true);
    surface.addComponentListener (this);
}

TooltipsWhileShown::~TooltipsWhileShown()
{
    // Uses the surface, which must therefore outlive this object.
    surface.removeComponentListener (this);
    surface.removeMouseListener (this);
}

void TooltipsWhileShown::mouseEnter (const juce::MouseEvent&)
{
    showTooltipsIfShowing();
}

void TooltipsWhileShown::mouseMove (const juce::MouseEvent&)
{
    showTooltipsIfShowing();
}

void TooltipsWhileShown::componentParentHierarchyChanged (juce::Component&)
{
    dropTooltipsUnlessShowing();
}

void TooltipsWhileShown::componentVisibilityChanged (juce::Component&)
{
    dropTooltipsUnlessShowing();
}

void TooltipsWhileShown::showTooltipsIfShowing()
{
    // The null check keeps repeated mouse moves from replacing the window.
    if (window == nullptr && surface.isShowing())
        window = std::make_unique<juce::TooltipWindow> (nullptr, delay);
}

void TooltipsWhileShown::dropTooltipsUnlessShowing()
{
    if (window != nullptr && ! surface.isShowing())
        window.reset();
}
