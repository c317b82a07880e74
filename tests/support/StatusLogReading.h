#pragma once

#include "editor/MainComponent.h"
#include "support/TestEnvironment.h"

namespace orvane::test
{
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
