#pragma once

#include "editor/MainComponent.h"

#include <gtest/gtest.h>

namespace orvane::test
{
/** A mouse event on a component, at a point given in the surface's coordinates. */
inline juce::MouseEvent mouseEventAt (juce::Component& target, const juce::Component& surface, juce::Point<int> pointOnSurface,
                                      int clicks, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    const auto local = target.getLocalPoint (&surface, pointOnSurface).toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), local, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &target, &target, now, local, now, clicks, false);
}

/** A press at a point of the surface as the mouse makes it: on the component that lies on
    top there (hit testing included), then on the surface, which listens to its widgets.
    The surface must be visible for anything to lie anywhere. */
inline void pressAt (MainComponent& surface, juce::Point<int> point, int clicks = 1,
                     juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    auto* target = surface.getComponentAt (point);
    ASSERT_NE (target, nullptr) << "nothing at " << point.toString();
    const auto event = mouseEventAt (*target, surface, point, clicks, mods);
    juce::Component::SafePointer<juce::Component> alive (target);
    target->mouseDown (event);

    if (target != &surface && alive != nullptr)
        surface.mouseDown (event);
}
} // namespace orvane::test
