#pragma once

#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

/** A click at a point of the surface as the mouse makes it: the keyboard focus moves first
    (as JUCE moves it on a real press, when the surface is on screen), then the press and the
    release reach the component on top there and the surface. JUCE buttons fire on the
    release, so this, not pressAt, is what clicks a button. */
inline void clickAt (MainComponent& surface, juce::Point<int> point, int clicks = 1,
                     juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    auto* target = surface.getComponentAt (point);
    ASSERT_NE (target, nullptr) << "nothing at " << point.toString();
    juce::Component::SafePointer<juce::Component> alive (target);

    if (target->getMouseClickGrabsKeyboardFocus() && target->isShowing())
        target->grabKeyboardFocus();

    const auto down = mouseEventAt (*target, surface, point, clicks, mods);

    if (alive != nullptr)
        target->mouseDown (down);

    if (alive != nullptr && target != &surface)
        surface.mouseDown (down);

    if (alive == nullptr)
        return;

    const auto up = mouseEventAt (*target, surface, point, clicks, mods.withoutMouseButtons());
    target->mouseUp (up);

    if (alive != nullptr && target != &surface)
        surface.mouseUp (up);
}

/** A click on a part of a parameter control (its knob, slider, switch or MOD button) as JUCE
    delivers it: the press and the release go to the part on top there, then to the control,
    which listens to each of its parts, then to the surface. */
inline void clickPartOf (MainComponent& surface, ParameterControl& owner, juce::Component& part)
{
    const auto point = surface.getLocalPoint (&part, part.getLocalBounds().getCentre());
    auto* target = surface.getComponentAt (point);
    ASSERT_TRUE (target == &part || part.isParentOf (target)) << "the part is covered at " << point.toString();

    const auto down = mouseEventAt (*target, surface, point, 1);
    target->mouseDown (down);
    static_cast<juce::MouseListener&> (owner).mouseDown (down);
    surface.mouseDown (down);

    const auto up = mouseEventAt (*target, surface, point, 1, juce::ModifierKeys());
    target->mouseUp (up);
    static_cast<juce::MouseListener&> (owner).mouseUp (up);
    surface.mouseUp (up);
}

namespace detail
{
/** A drag from the centre of a part of the surface: a press there, moves upwards by the given
    pixels (downwards when negative) in steps of four, and the release, each delivered to the
    component on top there, then to the listening owner (when there is one), then to the
    surface. */
inline void dragFromCentre (MainComponent& surface, juce::MouseListener* owner, juce::Component& part, int upwards)
{
    const auto start = surface.getLocalPoint (&part, part.getLocalBounds().getCentre());
    auto* target = surface.getComponentAt (start);
    ASSERT_TRUE (target == &part || part.isParentOf (target)) << "the part is covered at " << start.toString();

    const auto event = [&] (juce::Point<int> at, juce::ModifierKeys mods, bool dragged)
    {
        const auto local = target->getLocalPoint (&surface, at).toFloat();
        const auto downAt = target->getLocalPoint (&surface, start).toFloat();
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), local, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 target, target, now, downAt, now, 1, dragged);
    };
    const auto deliver = [&] (void (juce::MouseListener::*handler) (const juce::MouseEvent&), const juce::MouseEvent& e)
    {
        (static_cast<juce::MouseListener&> (*target).*handler) (e);

        if (owner != nullptr)
            (owner->*handler) (e);

        (static_cast<juce::MouseListener&> (surface).*handler) (e);
    };

    const auto held = juce::ModifierKeys::leftButtonModifier;
    deliver (&juce::MouseListener::mouseDown, event (start, held, false));

    const auto step = upwards < 0 ? -4 : 4;

    for (int moved = step; std::abs (moved) <= std::abs (upwards); moved += step)
        deliver (&juce::MouseListener::mouseDrag, event (start.translated (0, -moved), held, true));

    deliver (&juce::MouseListener::mouseUp, event (start.translated (0, -upwards), juce::ModifierKeys(), true));
}
} // namespace detail

/** A drag of a part of a parameter control (a knob or a slider's thumb) as the mouse makes it:
    a press at the part's centre, moves upwards by the given pixels (downwards when negative)
    in steps of four, and the release, each delivered as clickPartOf delivers them. */
inline void dragPartOf (MainComponent& surface, ParameterControl& owner, juce::Component& part, int upwards)
{
    detail::dragFromCentre (surface, &static_cast<juce::MouseListener&> (owner), part, upwards);
}

/** The same drag of a widget of the surface that belongs to no parameter control (a panel's
    own knob): to the component on top, then to the surface. */
inline void dragOn (MainComponent& surface, juce::Component& widget, int upwards)
{
    detail::dragFromCentre (surface, nullptr, widget, upwards);
}

/** A click at the centre of a component of the surface: whatever lies on top there takes it,
    as it would take a real click. */
inline void clickOn (MainComponent& surface, const juce::Component& component, int clicks = 1)
{
    ASSERT_TRUE (surface.isParentOf (&component))
        << "not on the surface: " << component.getName() << " (" << typeid (component).name() << ")";
    clickAt (surface, surface.getLocalPoint (&component, component.getLocalBounds().getCentre()), clicks);
}
} // namespace orvane::test
