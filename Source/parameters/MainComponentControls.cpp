// Creation and wiring of the parameter controls: one control per table row, the section
// headers over them, the callbacks that carry an edit on the surface to the A6, and the
// CLEAR KNOBS button that follows the knobs' custom ranges.
#include "editor/MainComponent.h"

#include "parameters/ModulationRoutes.h"
#include "parameters/ParameterControlSet.h"
#include "editor/SharedHelpers.h"

namespace
{
/** The first A6CustomRangeSlider below root (depth first) other than the excluded one that
    holds a custom range. */
bool treeHasCustomRange (const juce::Component& root, const juce::Component* excluded)
{
    for (auto* child : root.getChildren())
    {
        // The excluded component is skipped together with everything below it. The root itself is
        // not tested, just its descendants, and the search stops at the first range found.
        if (child != excluded)
        {
            if (const auto* slider = dynamic_cast<const A6CustomRangeSlider*> (child))
                if (slider->hasAnyCustomRange())
                    return true;

            if (treeHasCustomRange (*child, excluded))
                return true;
        }
    }

    return false;
}

// Calls visit for each slider before going into that slider's own children, leaving out the root
// and the whole excluded subtree. The visitor must not add or remove components, because the child
// lists are being walked while it runs.
template <typename Visit>
void forEachCustomRangeSlider (juce::Component& root, const juce::Component* excluded, Visit&& visit)
{
    for (auto* child : root.getChildren())
    {
        if (child == excluded)
            continue;

        if (auto* slider = dynamic_cast<A6CustomRangeSlider*> (child))
            visit (*slider);

        forEachCustomRangeSlider (*child, excluded, visit);
    }
}
} // namespace

//==============================================================================================
void MainComponent::deleteParameterControls()
{
    // The lists own their components, and a JUCE component leaves its parent when destroyed, so
    // clearing them also empties the page area of them. Pointers from findParameterControl are
    // invalid afterwards.
    parameterControls.clear();
    sectionHeaders.clear();
}

void MainComponent::createParameterControls()
{
    deleteParameterControls();
    parameterControls.reserve (a6ParameterTable.size());

    const auto layoutColour = getLayoutBaseColour();
    const auto squareWidthCentre = squareWidthCentre52 ? 52.0 : 50.0;

    // Controls are appended in table order, so a row number is also a position in
    // parameterControls. controlOfRow uses this for its direct lookup.
    for (const auto& row : a6ParameterTable)
    {
        auto control = std::make_unique<ParameterControl> (row, squareWidthCentre);
        // The reference stays valid after the unique_ptr is moved into the list, since the control
        // itself does not move.
        auto& c = *control;
        const juce::String id (row.id);

        c.sendButton.setColour (juce::TextButton::buttonColourId, layoutColour);
        // JUCE keeps just a pointer to a look-and-feel object, so the ones assigned here must
        // outlive the controls.
        c.sendButton.setLookAndFeel (&smallDarkGreyButtonLook);

        // The images are handed over before the LED updates, so that the starting states are shown
        // with the images in place.
        c.setColouredLedImages (ledRedImage, ledOrangeImage, ledWhiteImage);
        c.updateToggleLed();
        c.updatePolarityLeds();
        c.updatePostFilterSourceLeds (c.getRawValue());
        c.setModLedLit (c.isModLedLit());

        if (row.controlKind == controlContinuous)
        {
            c.knob.setLookAndFeel (&knobLook);
            c.slider.setLookAndFeel (&sliderLook);
        }

        if (row.pageGroup == pagePreFilterMix)
        {
            c.useValueBoxPalette();
            c.modButton.setLookAndFeel (&smallLightGreyButtonLook);
            c.cycleButton.setLookAndFeel (&smallLightGreyButtonLook);
            c.setModLedImages (ledOnImage, ledOffImage);

            if (id == "postfilter.noiseext")
                c.sourceButton.setLookAndFeel (&smallBlackButtonLook);
        }

        if (row.controlKind == controlLatchedButton
            && isOneOf (id, { "osc1.sine", "osc1.triangle", "osc1.square", "osc1.filterfm",
                              "osc2.sine", "osc2.triangle", "osc2.square", "osc2.filterfm" }))
        {
            // The cast gives both branches of the conditional the common base pointer type that
            // setLookAndFeel takes.
            c.toggleButton.setLookAndFeel (id.endsWith (".filterfm") ? static_cast<juce::LookAndFeel*> (&smallDarkGreyButtonLook)
                                                                      : &smallBlackButtonLook);
            c.modButton.setLookAndFeel (&smallLightGreyButtonLook);
            c.cycleButton.setLookAndFeel (&smallLightGreyButtonLook);
            c.useToggleLed (ledOnImage, ledOffImage);
        }

        if (id == "osc1.saw" || id == "osc2.saw")
        {
            c.cycleButton.setLookAndFeel (&smallBlackButtonLook);
            c.useSawLeds (ledOnImage, ledOffImage);
        }

        // These callbacks capture this without a guard, which works because the controls that hold
        // them are owned by this component.
        c.onShowDetails = [this] (const A6ParameterInfo& info, int raw) { onControlShowDetails (info, raw); };
        c.onValueChanged = [this] (const A6ParameterInfo& info, int raw) { onControlValueChanged (info, raw); };
        c.onSendRequested = [this] (const A6ParameterInfo& info, int raw) { onControlSendRequested (info, raw); };
        c.onModButton = [this] (const A6ParameterInfo& info) { onControlModButton (info); };

        // Every value a control comes to hold is a change a host project may keep.
        const auto place = HostTarget::parameterStore (static_cast<int> (parameterControls.size()));
        // The place comes from the list size before push_back, so it equals this control's own
        // index: 0 for the first, 1 for the second. Computing it after the append would be off by
        // one. It is captured by value because the local is gone when the callback runs.
        c.onRawValueStored = [this, place] (int) { noteStoredValue (place); };

        // NRPN 1932 fans out by the FM assign switch on the MIDI thread, which reads this copy
        // rather than the control: it follows every change, from the panel, a document, a
        // preset, the morph knob, the host or the A6.
        if (id == "osc2toosc1.assign")
        {
            // This replaces the callback set just above, so it has to repeat the noteStoredValue
            // call or the host would miss changes to this control.
            c.onRawValueStored = [this, place] (int raw)
            {
                osc2ToOsc1AssignShared.store (raw);
                noteStoredValue (place);
            };
            // The callback covers later changes only; storing the present value here keeps the
            // MIDI thread from using one left from before the controls were built.
            osc2ToOsc1AssignShared.store (c.getRawValue());
        }

        c.setVisible (true);
        pageAreaComponent.addAndMakeVisible (c);
        parameterControls.push_back (std::move (control));
    }

    // Headers come from the same table as the controls, but are kept in a list of their own and
    // get their colours at creation.
    for (const auto& title : sectionHeaderTitles (a6ParameterTable))
    {
        auto header = std::make_unique<SectionHeader> (title);
        header->setHeaderColour (layoutColour);
        header->setHighlighted (isHeckBlackLayout());
        pageAreaComponent.addAndMakeVisible (*header);
        sectionHeaders.push_back (std::move (header));
    }
}

//==============================================================================================
int MainComponent::currentParameterChangeSource() const noexcept
{
    // A morph takes precedence when both flags are set; with neither, the change counts as made in
    // the editor.
    if (morphInProgress)
        return changeSourceMorph;

    if (macroInProgress)
        return changeSourceMacro;

    return changeSourceEditor;
}

void MainComponent::refreshDisplayModelsAfterEdit (bool includeEnvelopeModels)
{
    // Host changes that come together refresh the displays once, after the last.
    if (hostChangeRefreshes.depth > 0)
    {
        // Requests are gathered while depth is above zero. The envelope flag is combined with OR,
        // so the sequence false, true, false still refreshes the envelopes; plain assignment would
        // lose the middle request.
        hostChangeRefreshes.displayModels = true;
        hostChangeRefreshes.envelopeModels = hostChangeRefreshes.envelopeModels || includeEnvelopeModels;
        return;
    }

    refreshOscTuningReadouts();
    refreshOscTuningPanels();
    refreshOscWavesPanels();
    refreshOscEnvPitchPanels();
    refreshOsc2ToOsc1FmPanel();
    refreshNoiseExtModPanel();
    refreshArpeggiatorRows();

    // The caller can leave the envelopes out, while the other displays are refreshed on each call
    // that is not deferred.
    if (includeEnvelopeModels)
        refreshEnvelopeModels();

    refreshLfoModels();
    refreshPerformancePage();
}

void MainComponent::onControlValueChanged (const A6ParameterInfo& info, int rawValue)
{
    // The order carries the edit outward: controls on the same NRPN are brought into line first,
    // then the host is told, then the details and displays are redrawn from values that already
    // agree. Sending to the A6 comes last.
    markProgramEdited();
    syncControlsSharingNrpn (info, rawValue);
    // The host receives the value limited to the row's raw range: with 0..127, a raw value of 130
    // is reported as 127.
    reportEditToHost (info.id, juce::jlimit (static_cast<int> (info.rawMin), static_cast<int> (info.rawMax), rawValue));
    refreshParameterDetailsPanel (info, rawValue, currentParameterChangeSource(), true);

    // The envelope panel that caused the change is still updating itself.
    refreshDisplayModelsAfterEdit (! envelopePanelEditInProgress);

    // With immediate sending off, the edit stays in the editor and no tuning resend is scheduled
    // either.
    if (sendImmediately.getToggleState())
    {
        sendControlNrpn (info, rawValue);
        scheduleOscTuningResend (info, rawValue);
    }
}

void MainComponent::onControlSendRequested (const A6ParameterInfo& info, int rawValue)
{
    // A press of the send button sends whatever the immediate setting is. The program is not
    // marked as edited, because sending does not change the value.
    refreshParameterDetailsPanel (info, rawValue, changeSourceEditor, true);
    refreshDisplayModelsAfterEdit (true);
    sendControlNrpn (info, rawValue);
}

void MainComponent::onControlShowDetails (const A6ParameterInfo& info, int rawValue)
{
    const auto* control = findParameterControl (info.id);
    // The flag is set just for the length of the refresh, and the scoped setter restores its
    // earlier value on leaving. It is true when the details were asked for by a press of the
    // control's MOD button.
    const juce::ScopedValueSetter<bool> modPress (modButtonPressInProgress,
                                                  control != nullptr && control->isReportingModButtonPress());
    refreshParameterDetailsPanel (info, rawValue, currentParameterChangeSource(), true);
}

void MainComponent::onControlModButton (const A6ParameterInfo& info)
{
    const juce::String id (info.id);
    const auto destination = modDestinationForMixParameter (id);

    // An empty destination means the parameter has no modulation overlay, and the press does
    // nothing.
    if (destination.isNotEmpty())
        toggleModOverlay (destination, modOverlaySectionForMixParameter (id));
}

void MainComponent::applyParameterValueAndSend (const juce::String& parameterId, int rawValue)
{
    applyParameterValueAndSend (parameterControlIndex (parameterId), rawValue);
}

void MainComponent::applyParameterValueAndSend (int controlIndex, int rawValue)
{
    // The index overload does the checking for both forms, so an index outside the list ends here
    // with nothing changed or sent.
    if (! juce::isPositiveAndBelow (controlIndex, static_cast<int> (parameterControls.size())))
        return;

    auto* control = parameterControls[static_cast<size_t> (controlIndex)].get();

    if (control == nullptr)
        return;

    // The silent setter does not run onControlValueChanged, so the edit steps are repeated below.
    // Unlike there, the value is sent even when immediate sending is off.
    control->setRawValueSilently (rawValue);
    markProgramEdited();

    const auto& info = control->getInfo();
    // The value is read back from the control instead of using rawValue, so the sharing controls,
    // the details and the A6 all get what the control really holds.
    syncControlsSharingNrpn (info, control->getRawValue());
    refreshParameterDetailsPanel (info, control->getRawValue(), changeSourceEditor, true);
    refreshDisplayModelsAfterEdit (true);
    sendControlNrpn (info, control->getRawValue());
}

//==============================================================================================
void MainComponent::refreshSendButtons()
{
    // Read once before the loop, so the buttons all get their texts for the same setting.
    const auto immediately = sendImmediately.getToggleState();

    for (auto& control : parameterControls)
        control->setSendButtonTexts (immediately);
}

void MainComponent::onSendImmediatelyToggled()
{
    refreshSendButtons();
    appendMonitorLog (juce::String ("Send slider changes immediately ")
                      + (sendImmediately.getToggleState() ? "enabled" : "disabled") + ".\n");
}

void MainComponent::installCustomRangeChangeHandlers()
{
    // The handler holds a SafePointer, which turns null when the component is deleted, so a late
    // call from a slider does nothing.
    const auto refresh = [safeThis = juce::Component::SafePointer<MainComponent> (this)]
    {
        if (safeThis != nullptr)
            safeThis->refreshClearCustomRangesButton();
    };

    // createParameterControls does not set this handler, so controls built after this call have
    // none until it runs again.
    for (auto& control : parameterControls)
        control->onCustomRangeChanged = refresh;

    // Sliders outside the parameter list are reached through the component tree. The visitor may
    // capture refresh by reference because it runs during this call; the slider is handed the
    // handler itself.
    forEachCustomRangeSlider (*this, &morphKnob, [&refresh] (A6CustomRangeSlider& slider)
    {
        slider.setOnCustomRangeChanged (refresh);
    });
}

void MainComponent::refreshClearCustomRangesButton()
{
    // The parameter controls are checked first, and the whole component tree is walked only if
    // none of them has a custom range. The MORPH knob is left out, since clearing does not touch
    // it and its range alone would keep the button enabled.
    auto exists = std::any_of (parameterControls.begin(), parameterControls.end(), [] (const auto& control)
    {
        return control->getInfo().controlKind == controlContinuous && control->hasCustomRange();
    });

    if (! exists)
        exists = treeHasCustomRange (*this, &morphKnob);

    if (clearKnobsButton.isEnabled() != exists)
        clearKnobsButton.setEnabled (exists);
}

void MainComponent::confirmClearCustomKnobRanges()
{
    // The answer arrives in a callback, by which time the component may be gone, hence the
    // SafePointer. CONFIRM gives 1; other results leave the ranges alone.
    showAlertOverlay ("CLEAR KNOBS", "CLEAR ALL CUSTOM KNOB RANGES?", { { "CONFIRM", 1 }, { "CANCEL", 0 } },
                      [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                      {
                          if (safeThis == nullptr || result != 1)
                              return;

                          for (auto& control : safeThis->parameterControls)
                              if (control->getInfo().controlKind == controlContinuous)
                                  control->clearCustomRange();

                          // The tree is cleared after the parameter controls, and the button is
                          // refreshed once both are done. An earlier refresh could still find a
                          // range and leave the button enabled.
                          safeThis->clearCustomRangesInTree (*safeThis);
                          safeThis->refreshClearCustomRangesButton();
                          safeThis->repaint();
                      });
}

void MainComponent::clearCustomRangesInTree (juce::Component& root)
{
    // The MORPH knob's range shapes the morph, not an A6 parameter: it stays.
    forEachCustomRangeSlider (root, &morphKnob, [] (A6CustomRangeSlider& slider) { slider.clearAllCustomRanges(); });
}
