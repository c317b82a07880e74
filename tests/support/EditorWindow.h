#pragma once

#include "editor/OrvaneScaledHost.h"
#include "support/TestEnvironment.h"

namespace orvane::test
{
/** The editor's host in a real window, as the standalone shows it, once the window system
    has focused the window and the surface holds the keys. Needs a display (Xvfb). */
inline std::unique_ptr<juce::DocumentWindow> openEditorWindow (OrvaneScaledHost& host)
{
    internWindowManagerAtoms();
    auto window = std::make_unique<juce::DocumentWindow> ("Orvane", juce::Colours::black, 0, true);
    window->setUsingNativeTitleBar (true);
    window->setContentNonOwned (&host, true);
    window->setVisible (true);
    pumpUntil ([&window, &host]
    {
        auto* peer = window->getPeer();
        return peer != nullptr && peer->isFocused() && host.getMainComponent().hasKeyboardFocus (false);
    }, 3000);
    pumpFor (200); // the window system's focus events of the first show, all handled
    return window;
}

/** A key as the window delivers it: to the focused component, then up its parents. True
    when a component used it. */
inline bool pressInWindow (juce::DocumentWindow& window, const juce::KeyPress& key)
{
    auto* peer = window.getPeer();
    const auto used = peer != nullptr && peer->handleKeyPress (key);
    pumpFor (20);
    return used;
}
} // namespace orvane::test
