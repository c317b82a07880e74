// The 30 Hz message-thread pump of everything the MIDI thread hands over.
#include "editor/MainComponent.h"

void MainComponent::timerCallback()
{
    flushQueuedDiagnosticLines();
}
