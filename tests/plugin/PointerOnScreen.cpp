/*
 * Feeds fake input to the X server through XTest, over a display connection opened in the
 * constructor and closed in the destructor. The basic actions send their events and end in
 * settle(), which syncs with the server and runs the message loop, while drag() and click() are
 * sequences of those actions. Without a display or the extension the connection stays null and no
 * input is sent.
 */
#include "PointerOnScreen.h"

#include "support/TestEnvironment.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>

namespace orvane::test
{
struct PointerOnScreen::Connection
{
    Display* display = nullptr;
};

PointerOnScreen::PointerOnScreen() : connection (std::make_unique<Connection>())
{
    connection->display = XOpenDisplay (nullptr);

    int event = 0, error = 0, major = 0, minor = 0;

    // A display without XTest is closed and set to null, so that one null test covers both
    // failures.
    if (connection->display != nullptr && ! XTestQueryExtension (connection->display, &event, &error, &major, &minor))
    {
        XCloseDisplay (connection->display);
        connection->display = nullptr;
    }
}

PointerOnScreen::~PointerOnScreen()
{
    if (connection->display != nullptr)
        XCloseDisplay (connection->display);
}

bool PointerOnScreen::isAvailable() const noexcept
{
    return connection->display != nullptr;
}

void PointerOnScreen::settle (int milliseconds)
{
    // Xlib buffers requests, so the sync makes sure the server has processed them before the
    // message loop looks for their events.
    if (connection->display != nullptr)
        XSync (connection->display, False);

    pumpFor (milliseconds);
}

void PointerOnScreen::moveTo (juce::Point<int> screenPoint)
{
    if (connection->display == nullptr)
        return;

    XTestFakeMotionEvent (connection->display, -1, screenPoint.x, screenPoint.y, CurrentTime);
    settle();
}

void PointerOnScreen::press()
{
    if (connection->display == nullptr)
        return;

    XTestFakeButtonEvent (connection->display, 1, True, CurrentTime);
    settle();
}

void PointerOnScreen::release()
{
    if (connection->display == nullptr)
        return;

    XTestFakeButtonEvent (connection->display, 1, False, CurrentTime);
    settle();
}

void PointerOnScreen::wheel (bool up)
{
    if (connection->display == nullptr)
        return;

    // X reports wheel clicks as buttons 4 (up) and 5 (down).
    const auto button = up ? 4u : 5u;
    XTestFakeButtonEvent (connection->display, button, True, CurrentTime);
    XTestFakeButtonEvent (connection->display, button, False, CurrentTime);
    settle();
}

void PointerOnScreen::key (unsigned long keySymbol)
{
    if (connection->display == nullptr)
        return;

    const auto code = XKeysymToKeycode (connection->display, static_cast<KeySym> (keySymbol));
    XTestFakeKeyEvent (connection->display, code, True, CurrentTime);
    XTestFakeKeyEvent (connection->display, code, False, CurrentTime);
    settle (50);
}

void PointerOnScreen::drag (juce::Point<int> from, juce::Point<int> offset, bool holdAtEnd,
                            const std::function<void (int step)>& afterEachStep)
{
    moveTo (from);
    press();

    const auto length = juce::jmax (std::abs (offset.x), std::abs (offset.y));
    // An offset of (40, 10) gives 10 steps, and step 3 lands at (12, 3). Multiplying before
    // dividing puts the last step exactly on the offset, and a zero offset still makes one move.
    const auto steps = juce::jmax (1, length / 4);

    for (int step = 1; step <= steps; ++step)
    {
        moveTo (from + juce::Point<int> (offset.x * step / steps, offset.y * step / steps));

        if (afterEachStep != nullptr)
            afterEachStep (step);
    }

    if (! holdAtEnd)
        release();
}

void PointerOnScreen::click (juce::Point<int> screenPoint)
{
    moveTo (screenPoint);
    press();
    release();
}
} // namespace orvane::test
