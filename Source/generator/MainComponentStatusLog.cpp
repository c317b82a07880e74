// The status log of the MONITOR tool and the queues that hand lines and controller events
// from the MIDI threads to the message thread.
#include "editor/MainComponent.h"

void MainComponent::appendStatusLog (const juce::String& text)
{
    if (text.isEmpty())
        return;

    // Costs the line's length only, however long the log is; the text area shows the new end
    // of the log, with the selection cleared and scrolled to the end, on its next display tick.
    statusLog.appendToLog (text);
    // A running count, so that trimming needn't measure the whole log at each append.
    statusLogLength += text.length();
    trimStatusLog();
}

// Bypasses the monitorShown test, so the line is logged even with the monitor hidden, and also
// collects it in a separate report.
void MainComponent::reportDamagedFile (const juce::String& line)
{
    appendStatusLog (line);
    damagedFileReport += line;
}

void MainComponent::appendMonitorLog (const juce::String& text)
{
    if (text.isNotEmpty() && monitorShown.load())
        appendStatusLog (text);
}

// Cuts the log back to its tail once the running count passes the threshold. The count may exceed
// the real length, so the log is measured first and, if still short enough, only the count is
// corrected.
void MainComponent::trimStatusLog()
{
    if (statusLogLength <= statusLogTrimThreshold)
        return;

    const auto length = statusLog.getLogLength();

    if (length <= statusLogTrimThreshold)
    {
        statusLogLength = length;
        return;
    }

    const auto trimmed = StatusLogEditor::trimmedLog (statusLog.getText(), statusLogKeptTail);
    statusLog.setText (trimmed, juce::dontSendNotification);
    statusLogLength = trimmed.length();
}

// Returns false if the monitor is hidden and the line was dropped. When the queue is full, the
// oldest lines give way to the new one.
bool MainComponent::queueDiagnosticLine (const juce::String& line)
{
    if (! monitorShown.load())
        return false;

    const juce::ScopedLock lock (diagnosticLineLock);
    queuedDiagnosticLines.add (line);

    if (queuedDiagnosticLines.size() > maxQueuedDiagnosticLines)
        queuedDiagnosticLines.removeRange (0, queuedDiagnosticLines.size() - maxQueuedDiagnosticLines);

    return true;
}

void MainComponent::flushQueuedDiagnosticLines()
{
    if (! monitorShown.load())
    {
        clearQueuedDiagnosticLines();
        return;
    }

    juce::StringArray lines;
    {
        // The lock covers only the swap, so threads adding lines don't wait for the text area.
        const juce::ScopedLock lock (diagnosticLineLock);
        if (queuedDiagnosticLines.isEmpty())
            return;

        lines.swapWith (queuedDiagnosticLines);
    }

    const auto joined = lines.joinIntoString ({});
    if (joined.isNotEmpty() && monitorShown.load())
        appendStatusLog (joined);
}

void MainComponent::clearQueuedDiagnosticLines()
{
    // Declared before the lock and therefore destroyed after it, so the strings are freed with the
    // lock already released.
    juce::StringArray released;
    const juce::ScopedLock lock (diagnosticLineLock);
    released.swapWith (queuedDiagnosticLines);
}

// While MIDI learn is armed the event becomes a learn candidate at once; otherwise it waits in the
// bounded queue, oldest dropped first.
void MainComponent::recordMidiEvent (const ControllerEvent& event)
{
    if (midiLearnArmed.load())
    {
        auto source = classifyControllerEvent (event);
        recordMidiMonitorEvent (source, {}, event.pairable ? 1 : 0);
        return;
    }

    const juce::ScopedLock lock (controllerHistoryLock);
    controllerEventQueue.push_back (event);

    if (controllerEventQueue.size() > static_cast<size_t> (maxControllerEvents))
        controllerEventQueue.erase (controllerEventQueue.begin(),
                                    controllerEventQueue.end() - maxControllerEvents);
}

// Normalises the caller's object in place. A source whose controller is then -1 is ignored.
void MainComponent::recordMidiMonitorEvent (MidiControlAssignment& source, const juce::String& text, juce::uint8 pairable)
{
    if (! midiLearnArmed.load())
        return;

    source.normalise();

    if (source.controller == -1)
        return;

    MidiMonitorEntry entry;
    entry.source = source;
    entry.text = text.trim();
    entry.priority = midiLearnPriorityForType (source.inputType);
    entry.pairable = pairable;
    entry.time = controllerClock();

    // Taken only after the entry is built, to keep the locked section short.
    const juce::ScopedLock lock (controllerHistoryLock);
    midiLearnCandidates.push_back (std::move (entry));

    if (midiLearnCandidates.size() > static_cast<size_t> (maxMidiLearnCandidates))
        midiLearnCandidates.erase (midiLearnCandidates.begin(),
                                   midiLearnCandidates.end() - maxMidiLearnCandidates);
}

void MainComponent::clearMidiEventHistory()
{
    // One lock guards both lists, so they are emptied together.
    const juce::ScopedLock lock (controllerHistoryLock);
    controllerEventQueue.clear();
    midiLearnCandidates.clear();
}
