// Without a window manager, an X server lacks the window-manager atoms that JUCE's
// native title bar writes; JUCE only looks them up, so the first property write fails.
// Interning them first stands in for the window manager of a desktop session.
#include "support/TestEnvironment.h"

#include <X11/Xlib.h>

namespace orvane::test
{
void internWindowManagerAtoms()
{
    // Kept open: the server forgets atoms when its last client disconnects.
    static Display* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                              "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
                              "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                              "_NET_WM_STATE_FULLSCREEN", "_NET_FRAME_EXTENTS", "_NET_WORKAREA",
                              "_NET_WM_ALLOWED_ACTIONS", "_MOTIF_WM_HINTS" })
        XInternAtom (display, name, False);

    XSync (display, False);
}
} // namespace orvane::test
