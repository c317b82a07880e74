// The 30 Hz message-thread pump of everything the MIDI thread hands over. The only place where
// received values reach the parameters; nothing here sends to the A6.
#include "editor/MainComponent.h"

#include "device/MeasuredCurves.h"
#include "midi/MonotonicClock.h"

void MainComponent::timerCallback()
{
    const auto followIncoming = followIncomingToggle.getToggleState();
    const auto highlightEnabled = diagnosticMode;

    logPendingWindowSize();

    // The MIDI thread reads the selected bank for Program Changes without a Bank Select.
    publishSelectedBank();
    applyQueuedHardwareSelection();

    // The selection made on the A6, sync captures, System Sync, the tag-hash export, the
    // environment check, the sync driver and the controller queue are stepped here, in that
    // order, as they join the editor.

    // A finished bank's captures are written before System Sync stores it and moves on.
    if (syncState.capturePending.exchange (false))
        appendMonitorLog (saveSyncCaptures (syncState.receiveBank.load()));

    advanceSystemSync();
    advanceTagHashExport();
    checkEnvironmentAgainstBank();
    advanceSync();
    drainControllerQueue();

    // An edit-buffer request the A6 left unanswered stops holding incoming values.
    expireEditBufferRequest();

    // This tick decides with the count it found; the decrement shows from the next tick on.
    auto holdTicksBeforeTick = incomingHoldTicks.load();

    while (holdTicksBeforeTick > 0 && ! incomingHoldTicks.compare_exchange_weak (holdTicksBeforeTick, holdTicksBeforeTick - 1))
    {
    }

    expireSelectionEcho();
    endHostGesturesDueNow();
    runDueAutoSave();
    runDueEnvironmentSave();

    if (applyPendingControlValues (followIncoming, holdTicksBeforeTick, highlightEnabled))
        refreshDisplaysAfterIncomingValues();

    if (followIncoming && holdTicksBeforeTick <= 0 && ! isIncomingNrpnHoldActive())
        drainIncomingNrpnQueue();
    else
        discardIncomingNrpnQueue();

    if (diagnosticMode)
        refreshLastNrpnLabel();

    commitDueNotesEdit();

    // Last: lines queued by the MIDI thread during this tick's work still reach the log now.
    flushQueuedDiagnosticLines();
}

bool MainComponent::applyPendingControlValues (bool followIncoming, int holdTicksBeforeTick, bool highlightEnabled)
{
    auto anyApplied = false;

    for (size_t row = 0; row < a6ParameterTable.size(); ++row)
    {
        const auto& info = a6ParameterTable[row];
        auto& highlightTicks = controlHighlightTicks[row];
        const auto received = pendingControlValues.values[row].exchange (-1);

        if (received != -1)
        {
            // The verification view and the macros follow the A6 whether or not the value is
            // applied: a macro waiting in assign mode takes the parameter the A6 moved.
            const auto value = juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), received);
            showVerificationLastEdit (info, value);

            if (! assignParameterToSelectedMacro (info, value))
                syncMacroKnobsWithParameter (info, value);

            // While a Program loads, only the envelope loop and shape values get through: the
            // A6 sends those after the dump.
            const auto apply = followIncoming
                            && (holdTicksBeforeTick <= 0 || isEnvelopeLoopOrShapeParameter (info.id));

            if (apply)
            {
                applyIncomingControlValue (static_cast<int> (row), received);
                anyApplied = true;
            }

            if (highlightEnabled)
                highlightTicks = highlightTicksOnReceive;
        }

        if (pendingControlValues.highlight[row].exchange (false) && highlightEnabled)
            highlightTicks = highlightTicksOnReceive;

        // The name label shows the highlight colour on every tick that finds the count above 0.
        const auto highlighted = highlightTicks > 0;

        if (highlighted)
            --highlightTicks;

        // Rows the highlight neither shows nor just left are not looked at: this runs for
        // every row on every tick.
        if (! highlighted && ! controlHighlightShown[row])
            continue;

        controlHighlightShown[row] = highlighted;

        if (auto* control = controlOfRow (static_cast<int> (row)))
        {
            // Only the highlight's own colour is put back, so other styling of the label stays.
            auto& label = control->nameLabel;
            const juce::Colour activity (ParameterControl::activityTextColour);

            if (highlighted)
                label.setColour (juce::Label::textColourId, activity);
            else if (label.findColour (juce::Label::textColourId) == activity)
                label.setColour (juce::Label::textColourId, juce::Colour (ParameterControl::textColour));
        }
    }

    return anyApplied;
}

void MainComponent::applyIncomingControlValue (int row, int rawValue)
{
    if (row < 0 || row >= a6ParameterCount)
        return;

    const auto& info = a6ParameterTable[static_cast<size_t> (row)];
    const auto value = juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), rawValue);
    auto held = value;

    // The A6's value goes into the control without a callback: nothing is sent back and the
    // Program is not marked edited.
    if (auto* control = controlOfRow (row))
    {
        control->applyDeviceRawValue (value);
        held = control->getRawValue();
        refreshParameterDetailsPanel (info, held, changeSourceA6Midi, true);
    }

    lastAppliedControlValues[static_cast<size_t> (row)] = value;
    ++appliedControlValueCounts[static_cast<size_t> (row)];

    // The envelope panel keeps a curve type per stage; the A6's smoothing and shape values set them.
    storeEnvelopeStageShape (info.id, held);

    reportParameterToHost (info, held);
}

void MainComponent::refreshDisplaysAfterIncomingValues()
{
    refreshPanelDisplayModels();
    refreshPerformancePage();
    syncAllMacroKnobs();
    requestModulationDisplayRefresh();
    requestEnvelopeDisplayRefresh();
}

//==============================================================================================
void MainComponent::noteWindowSizeForLog (int width, int height)
{
    pendingWindowWidth = width;
    pendingWindowHeight = height;
    windowSizeLogDue = MonotonicClock::nowMilliseconds() + windowSizeLogDelayMilliseconds;
    windowSizeLogPending = true;
}

void MainComponent::logPendingWindowSize()
{
    if (! windowSizeLogPending)
        return;

    if (! monitorShown.load())
    {
        windowSizeLogPending = false;
        return;
    }

    if (MonotonicClock::nowMilliseconds() < windowSizeLogDue)
        return;

    windowSizeLogPending = false;

    if (pendingWindowWidth == lastLoggedWindowWidth && pendingWindowHeight == lastLoggedWindowHeight)
        return;

    lastLoggedWindowWidth = pendingWindowWidth;
    lastLoggedWindowHeight = pendingWindowHeight;
    appendMonitorLog ("Window size: width=" + juce::String (pendingWindowWidth) + " height="
                      + juce::String (pendingWindowHeight) + ".\n");
}
