#pragma once

#include "editor/OrvaneScaledHost.h"
#include "support/SurfaceClicks.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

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

/** A test of the editor in a real window: a library of its own, the A6's end of the cable,
    and the window once openWindow has run. Each SetUp skips the test without a display
    before it opens the window. */
class EditorWindowTest : public ::testing::Test
{
protected:
    void openWindow()
    {
        host = std::make_unique<OrvaneScaledHost> (true, midi.callback(), false, nullptr);
        window = openEditorWindow (*host);
        midi.take();
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window.reset();
        host.reset();
    }

    MainComponent& surface() { return host->getMainComponent(); }

    /** A click where the component lies; paced NRPNs go out meanwhile. */
    void click (const juce::Component& component)
    {
        clickOn (surface(), component);
        pumpFor (100);
    }

    bool press (const juce::KeyPress& key) { return pressInWindow (*window, key); }

    TemporaryAppData appData;
    MidiRecorder midi;
    std::unique_ptr<OrvaneScaledHost> host;
    std::unique_ptr<juce::DocumentWindow> window;
};
} // namespace orvane::test
