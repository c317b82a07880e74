#pragma once

#include "editor/MainComponent.h"
#include "overlays/SidebarPageId.h"
#include "support/TestEnvironment.h"

namespace orvane::test
{
/** Starts a test from an empty log: drops what the editor wrote while it was built (the
    plug-in's "Plugin mode" line among it) and the start-up size it would report. */
inline void clearStartupLog (MainComponent& editor)
{
    editor.statusLog.clear();
    editor.statusLogLength = 0;
    editor.windowSizeLogPending = false;
}

/** Shows or hides MONITOR as the user does, by the page chosen for the bottom sidebar pane. */
inline void showMonitorPane (MainComponent& editor, bool shown)
{
    if (editor.monitorShown.load() != shown)
        editor.sidebarBottomList.setSelectedId (shown ? sidebarMonitor : sidebarMorphKnob, juce::sendNotificationSync);
}

/** The status log written since the last call, then emptied. Queued diagnostic lines are
    flushed first; the fixture's own 1280 x 1024 resize, which the timer reports, is left out. */
inline juce::String takeStatusLog (MainComponent& editor)
{
    pumpFor (5);
    editor.flushQueuedDiagnosticLines();
    const auto text = editor.statusLog.getText().replace ("Window size: width=1280 height=1024.\n", "");
    editor.statusLog.clear();
    editor.statusLogLength = 0;
    return text;
}
} // namespace orvane::test
