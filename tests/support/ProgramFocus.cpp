// The program sent behind another one and brought back to the front through the X server, as
// a window manager does when the user clicks into another program's window and then back.
#include "support/ProgramFocus.h"

#include "support/TestEnvironment.h"

#include <X11/Xlib.h>

namespace orvane::test
{
namespace
{
/** A connection of its own to the X server, as another program has. */
Display* otherClient()
{
    static Display* display = XOpenDisplay (nullptr);
    return display;
}

::Window windowOf (juce::ComponentPeer& peer)
{
    return static_cast<::Window> (reinterpret_cast<juce::pointer_sized_uint> (peer.getNativeHandle()));
}

void giveKeysTo (Display* display, ::Window window)
{
    XSetInputFocus (display, window, window == None ? RevertToNone : RevertToParent, CurrentTime);
    XSync (display, False);
}

bool isInFront (juce::ComponentPeer& peer)
{
    return juce::Process::isForegroundProcess() && peer.isFocused();
}
} // namespace

bool sendProgramBehind (juce::Component& window)
{
    auto* display = otherClient();
    auto* peer = window.getPeer();

    if (display == nullptr || peer == nullptr)
        return false;

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        giveKeysTo (display, None);

        if (pumpUntil ([] { return ! juce::Process::isForegroundProcess(); }, 1000))
            return true;

        // The framework's window had the keys while its own record said it had not (it looks
        // where they are when their event comes, and they may have moved on by then), and so it
        // did not see them go: given to it once more, and left there until their event has come,
        // they are seen to go.
        giveKeysTo (display, windowOf (*peer));
        pumpFor (200);
    }

    return false;
}

bool bringProgramToFront (juce::Component& window)
{
    auto* display = otherClient();
    auto* peer = window.getPeer();

    if (display == nullptr || peer == nullptr)
        return false;

    giveKeysTo (display, windowOf (*peer));
    const auto inFront = pumpUntil ([peer] { return isInFront (*peer); }, 3000);
    pumpFor (100); // the window system's other focus events of the move, all handled
    return inFront;
}
} // namespace orvane::test
