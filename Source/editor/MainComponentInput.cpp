// The surface's keys and mouse clicks: each handler only decides which operation a key or
// click is for.
#include "editor/MainComponent.h"

#include "editor/SurfaceInputRules.h"
#include "overlays/SidebarPageId.h"
#include "widgets/UserInputScope.h"

bool MainComponent::isInside (const juce::Component* component, const juce::Component& widget)
{
    return component != nullptr && (component == &widget || widget.isParentOf (component));
}

bool MainComponent::nudgeSelectedParameter (bool up)
{
    if (selectedParameterId.isEmpty())
        return false;

    auto* control = findParameterControl (selectedParameterId);

    if (control == nullptr)
        return false;

    const auto raw = SurfaceInputRules::nudgedRawValue (control->getInfo(), control->getRawValue(), up);

    if (! raw.has_value())
        return false;

    // An edit like any other: it is sent while "Send immediately" is on, and a host hears of the
    // steps that follow each other as one touch.
    const UserInputScope step;
    control->setRawValueAndNotify (*raw);
    return true;
}

//==============================================================================================
bool MainComponent::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    const auto plain = ! (modifiers.isCommandDown() || modifiers.isShiftDown() || modifiers.isAltDown());
    const auto code = key.getKeyCode();

    // 1. Copy, paste and layout mode. With Ctrl held some systems report a control
    //    character as the text; the key code names the letter then.
    if (modifiers.isCommandDown())
    {
        auto character = key.getTextCharacter();

        if (character < ' ')
            character = static_cast<juce::juce_wchar> (code);

        character = juce::CharacterFunctions::toLowerCase (character);

        if (character == 'c' || character == 'v')
        {
            const auto tool = activeSidebarToolPage();
            const auto toolActive = tool == sidebarMorphKnob || tool == sidebarMacros || tool == sidebarNotes
                                 || tool == sidebarMidiControl;

            if (character == 'c')
                toolActive ? copySidebarSettings() : copyParameterValue();
            else
                toolActive ? pasteSidebarSettings() : pasteParameterValue();

            return true;
        }

        if (character == 'l')
        {
            toggleLayoutMode();
            return true;
        }
    }

    // 2. The layout editor takes its keys first.
    if (isLayoutEditPaneShown() && layoutEditOverlayKeyPressed (key))
        return true;

    const auto up = code == juce::KeyPress::upKey;
    const auto down = code == juce::KeyPress::downKey;

    // 3. Diagnostic mode: Up and Down re-send the last NRPN one raw step higher or lower.
    if (diagnosticMode && plain && (up || down))
        return sendDiagnosticNrpnNudge (up ? 1 : -1);

    // 4. The program browser owns the arrow keys while it is open.
    if (programSelectionPanel.isVisible())
    {
        if (! plain)
            return false;

        if (up)    return moveProgramBrowserSelection (-1, 0);
        if (down)  return moveProgramBrowserSelection (1, 0);
        if (code == juce::KeyPress::leftKey)  return moveProgramBrowserSelection (0, -1);
        if (code == juce::KeyPress::rightKey) return moveProgramBrowserSelection (0, 1);
        return false;
    }

    // 5. Otherwise Up and Down nudge the selected parameter.
    if (plain && (up || down))
        return nudgeSelectedParameter (up);

    return false;
}

//==============================================================================================
void MainComponent::mouseMove (const juce::MouseEvent& event)
{
    const auto* component = event.eventComponent;
    showA6SettingsHoverHelp (component);
    showProgramSettingsHoverHelp (component);
    showMidiSettingsHoverHelp (component);
    showLibrarianHoverHelp (component);
    showGenerationHoverHelp (component);
}

void MainComponent::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void MainComponent::mouseExit (const juce::MouseEvent& event)
{
    const auto* component = event.eventComponent;

    if (a6SettingsHoverHelpText (component).isNotEmpty())
        showA6SettingsDefaultHelp();

    if (programSettingsHoverHelpText (component).isNotEmpty())
        showProgramSettingsDefaultHelp();

    if (midiSettingsHoverHelpText (component).isNotEmpty())
        showMidiSettingsDefaultHelp();

    if (librarianHoverHelpText (component).isNotEmpty())
        showFileStructureHelp();

    if (generationHoverHelpText (component).isNotEmpty())
        showGenerationHelp();
}

void MainComponent::mouseDown (const juce::MouseEvent& event)
{
    auto* component = event.eventComponent;

    if (isInside (component, logoImage))
    {
        creditsShown = true;
        resized();
        return;
    }

    if (event.mods.isLeftButtonDown())
    {
        // The first click of a double click opened Program Selection, whose dismiss layer then
        // takes the second one: over the Current Program display it still renames.
        const auto secondClickOnProgramName = component == &programSelectionDismissLayer
                                           && event.getNumberOfClicks() >= 2
                                           && currentProgramDisplay.getBounds().contains (event.getEventRelativeTo (this).getPosition());

        if (secondClickOnProgramName)
        {
            openProgramRenameOverlay();
            return;
        }

        if (isInside (component, currentProgramDisplay))
        {
            if (event.getNumberOfClicks() >= 2)
                openProgramRenameOverlay();
            else
                showProgramSelectionPanel();

            return;
        }

        if (isInside (component, programNumberDisplay) || isInside (component, programSelectorBankLabel))
        {
            showProgramSelectionPanel();
            return;
        }
    }

    if (isInside (component, programNameEditor))
        updateRenameTargetSlot();

    if (isInside (component, bankNameEditor) && bankRenameTarget < 0)
        bankRenameTarget = juce::jlimit (0, libraryBankCount - 1, selectedBank);

    trackActiveSidebarTool (component);

    if (isInside (component, morphKnob))
    {
        selectMidiControlTarget ("__morph");
        return;
    }

    if (morphFlipArmed)
    {
        for (size_t handle = 0; handle < morphEndpointLabels.size(); ++handle)
        {
            if (isInside (component, morphEndpointLabels[handle]))
            {
                flipMorphSlotAndLeaveFlipMode (static_cast<int> (handle % 4));
                return;
            }
        }
    }

    if (beginMorphEndpointDrag (event))
        return;

    for (size_t i = 0; i < morphSlotDisplays.size(); ++i)
    {
        if (component != &morphSlotDisplays[i])
            continue;

        const auto slot = static_cast<int> (i);

        if (morphAssignMode)
        {
            if (morphClearArmed)
            {
                clearMorphSlot (slot);
            }
            else
            {
                morphSelectedSlot = slot;
                morphAwaitingParameter = true;
                refreshMorphPanel();
            }
        }
        else if (morphSlots[i].isAssigned())
        {
            if (morphFlipArmed)
            {
                morphFlipArmed = false;
                morphSelectedSlot = -1;
                flipMorphSlot (slot);
            }
            else
            {
                morphSelectedSlot = slot;
                morphAwaitingParameter = false;
                refreshMorphPanel();
            }
        }

        return;
    }

    if (macroButtonClicked (component))
        return;

    refreshDigitalEffectsSelectionPanel (component);
}

void MainComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (morphDragHandle < 0)
        return;

    const auto steps = SurfaceInputRules::morphDragSteps (event.position.x - event.mouseDownPosition.x);
    const auto& slot = morphSlots[static_cast<size_t> (morphDragHandle % 4)];
    const A6ParameterInfo* info = nullptr;

    if (slot.kind == MorphSlot::editorParameter)
        if (const auto* control = findParameterControl (slot.parameterId))
            info = &control->getInfo();

    const auto value = steps * SurfaceInputRules::morphDragStepSize (info) + morphDragStartValue;
    const auto raw = morphEndpointRawFromValue (morphDragHandle, value);

    if (raw != morphDragLastRaw)
    {
        morphDragLastRaw = raw;
        setMorphEndpoint (morphDragHandle, raw);
    }
}

void MainComponent::mouseUp (const juce::MouseEvent&)
{
    morphDragHandle = -1;
}

//==============================================================================================
// The presses the host's gestures follow

bool MainComponent::isSurfacePressUnderWay() const
{
    // The widget under the mouse hears of a press before the surface does, and of the release
    // after the mouse has let go: between the two, one or the other knows. No press lies on a
    // surface that is not on screen, whatever the mouse's last state (a window closed under a
    // held button never hears its release).
    return isShowing() && (surfacePressListener.pressed || juce::Desktop::getInstance().getNumDraggingMouseSources() > 0);
}

void MainComponent::SurfacePressListener::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    owner.hostEditGestures.pressStarted();
}

void MainComponent::SurfacePressListener::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    owner.endHostGestures (owner.hostEditGestures.pressEnded());
}
