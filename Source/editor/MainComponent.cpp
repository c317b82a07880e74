/*
 * Builds the editor surface, takes it down and resets what the MIDI threads hand over. The
 * constructor loads settings, presets and layout, then adds and fills the widgets, and only near
 * the end sets the size, starts the 30 Hz timer and, where allowed, plans a device scan. The
 * destructor stops the timer, ends host gestures and writes pending documents before it stops the
 * MIDI inputs, detaches the looks and closes the ports. Host MIDI joins the path of the hardware
 * inputs.
 */
#include "editor/MainComponent.h"

#include "editor/DesignFit.h"
#include "widgets/WidgetFocus.h"

MainComponent::MainComponent (bool directHardwareMidiAllowedToUse,
                              std::function<void (const juce::MidiMessage&)> sendMidiToHostToUse,
                              bool autoOpenHardwareMidiToUse,
                              std::function<void (const juce::String&, int)> notifyHostParameterChangeToUse,
                              std::function<void (const juce::String&, bool)> notifyHostGestureToUse)
    : directHardwareMidiAllowed (directHardwareMidiAllowedToUse),
      autoOpenHardwareMidi (autoOpenHardwareMidiToUse),
      sendMidiToHost (std::move (sendMidiToHostToUse)),
      notifyHostParameterChange (std::move (notifyHostParameterChangeToUse)),
      notifyHostGesture (std::move (notifyHostGestureToUse))
{
    setLookAndFeel (&surfaceLook);

    // 0 is a valid preset number, so an empty slot has to be marked with -1.
    for (auto& bank : wedgePresetAssignments)
        bank.fill (-1);

    statusLog.setMultiLine (true, true);
    statusLog.setReadOnly (true);
    statusLog.setScrollbarsShown (true);
    statusLog.setCaretVisible (false);

    createSettingsFile();
    dropLibraryRootBeyondSystemLimits();

    loadEffectsUserPresets();
    loadEnvelopeUserPresets();
    loadSectionUserPresets();

    loadStartupLayout();

    setWantsKeyboardFocus (true);
    // The true argument makes the listener hear presses on all nested children too, not just on
    // the bare surface.
    addMouseListener (&surfacePressListener, true);

    applyLayoutDropdownColours();
    applyPanelDropdownColours();

    addAndMakeVisible (pageViewport);
    addChildComponent (statusLog);

    configureSurfaceWidgets();
    configureSettingsPages();
    wireSidebarToolRows();

    applyFontSetting();
    decodeSurfaceImages();

    listenForA6SettingsHover();
    listenForProgramSettingsHover();
    listenForMidiSettingsHover();
    applySelectorButtonLookAndFeel();
    // False leaves ownership here: pageAreaComponent is a member, and the viewport must not delete
    // it.
    pageViewport.setViewedComponent (&pageAreaComponent, false);
    pageViewport.setScrollBarsShown (true, false);
    pageViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    buildLfoPage();
    buildVoiceMixPage();
    buildPerformancePage();
    buildSectionPresetButtons();
    buildEnvelopeTriggerOverlays();
    buildMixSettingsOverlay();
    wireBottomBarToolButtons();
    buildOverlayPanels();
    // The start state is set silently and before the handler is attached, so building the surface
    // does not count as a user's toggle.
    sendImmediately.setToggleState (true, juce::dontSendNotification);
    sendImmediately.onClick = [this] { onSendImmediatelyToggled(); };
    createParameterControls();
    seedFactoryUserPresets();
    selectDefaultDetailsForPage (currentPageGroup);
    repaintSquareWaveDisplay();
    loadStartupEnvironment();
    refreshSendButtons();
    configureIncomingMidiWidgets();
    configureSelectionLinkWidgets();
    wireProgramBrowserHandlers();
    hideSettingsPages();
    validateSidebarPages();
    refreshTopMenuButtonColours();
    updateProgramSelectionButton();
    // A plug-in's new surface shows its fresh sound, not the selected slot's.
    refreshProgramDisplay (false, ! hostProjectSound.isShown());
    refreshBankKindButtons();
    applyLcdColourSettings();
    applyValueBoxColourSetting();
    applyDropdownColourSetting();
    applyLayoutColourSetting();

    // Last, so that the layout panes and the overlay lie above every other child.
    wireLayoutEditor();

    // Keys belong to the surface, an open overlay or the text field the user clicked.
    keepKeyboardFocusOffWidgets (*this);

    // Nothing received or applied while building may stay pending for the first tick.
    resetMidiHandOverState();

    // The first real size runs resized() at once, so the widgets it lays out must exist by now.
    setSize (designSurfaceWidth, designSurfaceHeight);

    installCustomRangeChangeHandlers();
    refreshClearCustomRangesButton();
    refreshOscTuningReadouts();

    // The posted call can outlive the editor; the SafePointer then reads null and the refresh is
    // skipped.
    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<MainComponent> (this)]
    {
        if (safeThis != nullptr)
            safeThis->runDeferredSurfaceRefresh();
    });

    startTimerHz (30);

    // Automatic opening needs both flags and waits one second. With direct ports allowed but no
    // automatic opening, the log only points to the manual scan; with neither, it says that the
    // ports are disabled.
    if (directHardwareMidiAllowed && autoOpenHardwareMidi)
    {
        juce::Timer::callAfterDelay (1000, [safeThis = juce::Component::SafePointer<MainComponent> (this)]
        {
            if (safeThis != nullptr)
                safeThis->refreshMidiDevices();
        });
    }
    else if (directHardwareMidiAllowed)
    {
        appendMonitorLog ("Plugin mode: direct hardware MIDI ports are available as a manual fallback. "
                          "Use MIDI SETTINGS > SCAN only when you want the editor to talk to the hardware directly.\n\n");
    }
    else
    {
        appendMonitorLog ("Plugin mode: direct hardware MIDI ports are disabled until the host MIDI transport is connected.\n\n");
    }

    constructing = false;
}

MainComponent::~MainComponent()
{
    // No tick may run its save, sync or MIDI steps while the surface is being taken down.
    stopTimer();

    // A gesture the host heard begin hears its end, also when the surface goes mid-action.
    removeMouseListener (&surfacePressListener);
    endHostGestures (hostEditGestures.takeAll());

    // The last changes before closing reach their documents, and the trace files their folder;
    // edits on screen are there again at the next start.
    runAutoSaveTools();
    // Settling stores the edits in their slot and asks for an environment save. With the timer
    // stopped nothing else would run that request, so the save has to follow here.
    settleProgramEdits();
    saveRequestedEnvironment();
    finishBackgroundFileWrites();

    logoImage.removeMouseListener (this);

    // The MIDI threads must be quiet before anything they touch goes away.
    if (a6MidiInput != nullptr)
        a6MidiInput->stop();
    if (controllerMidiInput != nullptr)
        controllerMidiInput->stop();

    deleteParameterControls();
    releaseSurfaceLooks();
    releaseValueBoxLook (*this);
    releaseSelectorButtonLookAndFeel();
    // The Component base outlives the surfaceLook member, so its pointer to the look must be
    // cleared before the members go.
    setLookAndFeel (nullptr);

    closeMidiPorts();
}

void MainComponent::resetMidiHandOverState()
{
    // -1 means empty, because 0 is a value a parameter can really receive.
    for (auto& value : pendingControlValues.values)
        value.store (-1);
    for (auto& flag : pendingControlValues.highlight)
        flag.store (false);

    for (auto& state : bankSelectState)
    {
        state.msb.store (-1);
        state.lsb.store (-1);
        state.received.store (false);
    }

    resetControllerDecoding();

    // The received bank is plain data shared with the MIDI thread and needs this lock; the pending
    // slots and Bank Select states above are atomics. The bank number, names and receive number
    // stay as they are.
    const juce::ScopedLock lock (programCacheLock);
    receivedProgramDumps.received.fill (false);
    for (auto& dump : receivedProgramDumps.dumps)
        dump.reset();
}

void MainComponent::handleHostMidiMessage (const juce::MidiMessage& message)
{
    // The null source tells that no hardware port delivered the message. It is handled on the
    // thread the host calls from.
    handleIncomingMidiMessage (nullptr, message);
}
