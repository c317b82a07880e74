#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane::test
{
/** The user's hand on the X server: pointer moves, button presses and releases, wheel clicks
    and keys, made through the server's test extension. They reach whichever window lies under
    the pointer as real input does, so the plug-in's own window takes them through its own
    component tree. Each call runs the host's message loop for a moment afterwards, so that the
    plug-in, whose events the host's loop dispatches, has handled it. */
class PointerOnScreen
{
public:
    PointerOnScreen();
    ~PointerOnScreen();

    /** False without a display or its test extension. */
    bool isAvailable() const noexcept;

    void moveTo (juce::Point<int> screenPoint);
    void press();
    void release();
    /** One click of the wheel, away from the user (up) or towards the user. */
    void wheel (bool up);
    /** A key by its X key symbol (XK_Down, XK_Return ...), pressed and released. */
    void key (unsigned long keySymbol);

    /** A press at the point, moves by the offset in steps of a few pixels, and the release
        unless holdAtEnd; afterEachStep runs after every move. */
    void drag (juce::Point<int> from, juce::Point<int> offset, bool holdAtEnd = false,
               const std::function<void (int step)>& afterEachStep = {});

    /** A press and release at the point. */
    void click (juce::Point<int> screenPoint);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;

    void settle (int milliseconds = 25);
};
} // namespace orvane::test
