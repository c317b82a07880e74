// The PERFORMANCE page: its builder, the handlers of its drop-downs, switches, curves and
// slider rows, the indicators and dimming that follow its switches, and the layouts of the
// PERFORMANCE and LFOs pages.
#include "editor/MainComponent.h"

#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"


//==============================================================================================
// Builder

void MainComponent::buildPerformancePage()
{
    for (auto* header : { &clockHeader, &keyboardModeHeader, &portamentoHeader, &wheelAssignHeader, &arpeggiatorSettingsHeader,
                          &arpeggiatorTriggerHeader })
        addPageSectionHeader (*header);

    // Rows, combos, toggles and curves are matched to their spec tables by index, and
    // layoutPerformancePage matches its rectangles the same way, so an entry added or moved in one
    // array must move in the others too.
    for (size_t i = 0; i < performanceRows.size(); ++i)
        addPageSliderRow (performanceRows[i], performanceRowSpecs[i].parameterId, performanceRowSpecs[i].caption);

    for (size_t i = 0; i < performanceCombos.size(); ++i)
    {
        auto& [caption, combo] = performanceCombos[i];
        addCaptionedCombo (caption, combo, performanceComboSpecs[i].caption);

        // The step size list has a filler of its own, which keeps a valid selection when the list
        // is filled again. The other combos start on their first item. Item ids start at 1 because
        // a JUCE combo box uses id 0 for no selection.
        if (static_cast<int> (i) == arpStepSizeCombo)
            fillArpStepSizeItems();
        else
        {
            combo.addItemList (performanceComboItems (static_cast<int> (i)), 1);
            combo.setSelectedId (1, juce::dontSendNotification);
        }

        combo.onChange = [this, i] { onPerformanceComboChanged (static_cast<int> (i)); };
    }

    for (size_t i = 0; i < performanceToggles.size(); ++i)
    {
        auto& toggle = performanceToggles[i];
        addToggleButtonRow (toggle.button, toggle.caption, toggle.led, performanceToggleSpecs[i].caption);
        toggle.button.onClick = [this, i] { onPerformanceToggleClicked (static_cast<int> (i)); };
    }

    for (size_t i = 0; i < performanceCurves.size(); ++i)
    {
        const auto& spec = performanceCurveSpecs[i];
        addCurveSelector (performanceCurves[i], spec.caption, spec.name, spec.nrpn, spec.rising);
    }

    buildArpeggiatorTriggerPanel();

    // The refreshes come last because they push the current switch flags into buttons, LEDs and
    // dimming, and the widgets they touch have been set up by then.
    refreshClockModIndicator();
    refreshPortamentoEnableState();
    refreshPortamentoModIndicator();
    refreshPitchWheelOscSwitches();
    refreshArpeggiatorSwitches();
}

void MainComponent::stylePageCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
    caption.setFont (LookDrawing::makeFont (12.5f, true));
    caption.setJustificationType (juce::Justification::centred);
    caption.setVisible (false);
}

// Binds a knob and a slider to one parameter. The row is captured by reference in the callbacks
// below, so it must keep its address for as long as its widgets can fire.
void MainComponent::addPageSliderRow (PageSliderRow& row, const juce::String& parameterId, const juce::String& caption)
{
    row.parameterId = parameterId;

    KnobControlGroup::Setup setup;
    setup.captionText = caption;
    setup.maximum = 100.0;
    setup.interval = 1.0;

    // A parameter's display range may run downwards, so the two ends are sorted before they become
    // a slider range: a displayMin of 100 with a displayMax of -100 gives -100 to 100. An id
    // without parameter info keeps the maximum of 100 and the step of 1 set above.
    if (const auto* info = findParameterInfo (parameterId))
    {
        setup.minimum = juce::jmin (info->displayMin, info->displayMax);
        setup.maximum = juce::jmax (info->displayMin, info->displayMax);
        setup.interval = info->displayStep;
    }

    row.setUp (pageAreaComponent, setup, {});
    stylePageCaption (row.caption, caption);
    row.knob.setRangeTitle (caption, &row.slider);
    row.knob.setLookAndFeel (&knobLook);
    row.slider.setLookAndFeel (&sliderLook);
    row.valueBox.setUseLcdFont (false);
    row.valueBox.setJustificationType (juce::Justification::centred);
    row.valueBox.setText ({}, juce::dontSendNotification);

    // The caption is missing from this list because stylePageCaption has already hidden it.
    for (auto* component : std::initializer_list<juce::Component*> { &row.knob, &row.slider, &row.valueBox })
        component->setVisible (false);

    // Knob and slider share one handler. Each passes itself as the moved control and its partner
    // as the one to bring into line.
    row.knob.onValueChange = [this, &row] { onSliderRowMoved (row, row.knob, row.slider); };
    row.slider.onValueChange = [this, &row] { onSliderRowMoved (row, row.slider, row.knob); };
}

void MainComponent::addCaptionedCombo (juce::Label& caption, juce::ComboBox& combo, const juce::String& captionText)
{
    stylePageCaption (caption, captionText);
    pageAreaComponent.addChildComponent (caption);
    pageAreaComponent.addChildComponent (combo);
    applyActiveDropdownPalette (combo);
}

// Stores the name and NRPN in the selector because cycleCurveSelector later builds its message
// from them. The click handler holds a reference to the selector, which therefore must not move in
// memory.
void MainComponent::addCurveSelector (PerformanceCurveSelector& selector, const juce::String& caption, const juce::String& name,
                                      int nrpn, bool rising)
{
    selector.name = name;
    selector.nrpn = nrpn;
    stylePageCaption (selector.caption, caption);
    pageAreaComponent.addChildComponent (selector.caption);

    selector.display.setCurve (EnvelopeCurveDisplay::Linear);
    selector.display.setClickable (true);
    selector.display.setRising (rising);
    selector.display.onClick = [this, &selector] { cycleCurveSelector (selector); };
    pageAreaComponent.addChildComponent (selector.display);
}

void MainComponent::addToggleButtonRow (juce::Button& button, juce::Label& caption, juce::ImageComponent& led,
                                        const juce::String& text)
{
    button.setButtonText ({});
    // A click must not flip the button by itself: the on state belongs to the editor's flags, and
    // showPerformanceSwitch or refreshArpeggiatorSwitches copies it to button and LED.
    button.setClickingTogglesState (false);
    button.setLookAndFeel (&smallBlackButtonLook);
    pageAreaComponent.addChildComponent (button);

    stylePageCaption (caption, text);
    pageAreaComponent.addChildComponent (caption);

    led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    pageAreaComponent.addChildComponent (led);
}

void MainComponent::fillArpStepSizeItems()
{
    auto& combo = performanceCombos[arpStepSizeCombo].combo;
    // Read before clear(), which drops the selection. On the first fill nothing is selected, so
    // the id is 0, fails the range check below and the quarter note is chosen.
    const auto remembered = combo.getSelectedId();

    combo.clear (juce::dontSendNotification);
    combo.addItemList (performanceComboItems (arpStepSizeCombo), 1);
    combo.setSelectedId (remembered >= 1 && remembered <= arpStepSizeCount ? remembered : quarterNoteStepSizeId,
                         juce::dontSendNotification);
}

//==============================================================================================
// Handlers

void MainComponent::onSliderRowMoved (PageSliderRow& row, juce::Slider& moved, juce::Slider& other)
{
    // While refreshPerformancePage or refreshArpeggiatorRows copies parameter values into the
    // rows, a change callback is not a user edit and must not be written back to the parameter.
    if (sliderRowRefreshInProgress)
        return;

    // The partner is moved silently; with a notification its own handler would run and apply the
    // same edit a second time.
    other.setValue (moved.getValue(), juce::dontSendNotification);
    applySliderRowValue (row, moved.getValue());
}

// Passes id, index, item count and text together, so that performanceComboSend can work out both
// the value to send and the wording to show for it.
void MainComponent::onPerformanceComboChanged (int combo)
{
    const auto& box = performanceCombos[static_cast<size_t> (combo)].combo;
    const auto send = performanceComboSend (combo, box.getSelectedId(), box.getSelectedItemIndex(), box.getNumItems(), box.getText());
    sendInterfaceNrpn (send.actionText, send.nrpn, send.value, true, send.valueText, {});
}

// Maps a toggle to the flag that holds its state, or to null for an unknown index.
// onPerformanceToggleClicked dereferences the result directly, so a toggle whose spec has an NRPN
// of 0 or more needs a case here.
bool* MainComponent::performanceSwitchState (int toggle)
{
    switch (toggle)
    {
        case clockModToggle:         return &clockModEnabled;
        case portamentoEnableToggle: return &portamentoEnabled;
        case portamentoModToggle:    return &portamentoModEnabled;
        case pitchWheelOsc1Toggle:   return &pitchWheelOsc1Enabled;
        case pitchWheelOsc2Toggle:   return &pitchWheelOsc2Enabled;
        case arpChordToggle:         return &arpChordOn;
        case arpCenterToggle:        return &arpCenterOn;
        case arpLatchToggle:         return &arpLatchOn;
        case arpRunToggle:           return &arpRunOn;
        case arpModToggle:           return &arpModEnabled;
        case arpTriggerToggle:       return &arpTriggerEnabled;
        default:                     return nullptr;
    }
}

void MainComponent::onPerformanceToggleClicked (int toggle)
{
    const auto& spec = performanceToggleSpecs[static_cast<size_t> (toggle)];

    // A MOD button opens its route in the MODS overlay; its LED follows the route.
    if (spec.nrpn < 0)
    {
        toggleModOverlay (spec.name, performanceModsSection);
        return;
    }

    // The flag is flipped before the refresh below, because the refresh methods take no argument
    // and read the flags themselves.
    auto& state = *performanceSwitchState (toggle);
    state = ! state;

    // The default branch serves the arpeggiator switches, whose refresh also dims the trigger
    // panel. A new switch outside that group needs a case of its own here.
    switch (toggle)
    {
        case portamentoEnableToggle: refreshPortamentoEnableState(); break;
        case pitchWheelOsc1Toggle:
        case pitchWheelOsc2Toggle:   refreshPitchWheelOscSwitches(); break;
        default:                     refreshArpeggiatorSwitches(); break;
    }

    // Offline the state still changes: the A6 gets it with the next Program sent.
    const auto send = performanceToggleSend (toggle, state);
    sendInterfaceNrpn (send.actionText, send.nrpn, send.value, true, send.valueText, {});
}

// Receives the edits of the arpeggiator trigger panel as a field number and a double, so that raw
// integers, the level and the on/off switch can share one path. arpTriggerSend turns the pair into
// an NRPN message.
void MainComponent::onArpTriggerPanelChanged (int field, double value)
{
    const auto send = arpTriggerSend (field, value);
    sendInterfaceNrpn (send.actionText, send.nrpn, send.value, true, send.valueText, {});
}

void MainComponent::cycleCurveSelector (PerformanceCurveSelector& selector)
{
    // Steps through the nine curve types and wraps: type 3 becomes 4, and type 8 becomes (8 + 1) %
    // 9 = 0.
    const auto type = (static_cast<int> (selector.display.getCurve()) + 1) % 9;
    selector.display.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (type));

    const auto name = curveName (type);
    // The raw value comes from the same conversion that setEnvelopeStageCurve uses, so a curve
    // type has one raw value in both places.
    sendInterfaceNrpn (selector.name + " " + name, selector.nrpn, envelopeCurveTypeToRaw (type), true, name, {});
}

//==============================================================================================
// Indicators and slider rows

void MainComponent::showPerformanceSwitch (int toggle, bool on)
{
    auto& row = performanceToggles[static_cast<size_t> (toggle)];
    row.button.setToggleState (on, juce::dontSendNotification);
    setLedState (row.led, on);
}

void MainComponent::refreshClockModIndicator()
{
    showPerformanceSwitch (clockModToggle, clockModEnabled);
}

void MainComponent::refreshPortamentoModIndicator()
{
    showPerformanceSwitch (portamentoModToggle, portamentoModEnabled);
}

void MainComponent::refreshPitchWheelOscSwitches()
{
    showPerformanceSwitch (pitchWheelOsc1Toggle, pitchWheelOsc1Enabled);
    showPerformanceSwitch (pitchWheelOsc2Toggle, pitchWheelOsc2Enabled);
}

// Shows the portamento switch and dims what depends on it. The enable toggle itself is left out of
// the dimming, since it must stay clickable to turn portamento on again.
void MainComponent::refreshPortamentoEnableState()
{
    showPerformanceSwitch (portamentoEnableToggle, portamentoEnabled);

    // Without portamento the lower rows, the curve and the portamento selectors mean nothing;
    // the upper TIME and OFFSET rows belong to the other keyboard half and stay active.
    const auto e = portamentoEnabled;
    dimSliderRow (performanceRows[lowerPortamentoTimeRow], e);
    dimSliderRow (performanceRows[lowerPortamentoOffsetRow], e);

    auto& curve = performanceCurves[portamentoCurve];
    setComponentsEnabledDimmed (e, { &curve.caption, &curve.display });

    for (const auto combo : { portamentoOscEnableCombo, portamentoFilterEnableCombo, portamentoModeCombo, portamentoSpeedCombo,
                              portamentoKeyboardCombo })
    {
        auto& [caption, box] = performanceCombos[static_cast<size_t> (combo)];
        setComponentsEnabledDimmed (e, { &caption, &box });
    }

    // This changes just the dimming of the MOD button; whether its LED is lit is decided by
    // refreshPortamentoModIndicator.
    auto& mod = performanceToggles[portamentoModToggle];
    setComponentsEnabledDimmed (e, { &mod.button, &mod.caption, &mod.led });
}

std::vector<juce::Component*> MainComponent::arpeggiatorTriggerComponents()
{
    return { &arpeggiatorTriggerHeader, &arpeggiatorTriggerPanel };
}

void MainComponent::refreshArpeggiatorSwitches()
{
    // The pairs copy the flags at the time of the call, so a changed flag shows up after the next
    // refresh and not by itself.
    const std::pair<int, bool> switches[] { { arpChordToggle, arpChordOn }, { arpCenterToggle, arpCenterOn },
                                            { arpLatchToggle, arpLatchOn }, { arpRunToggle, arpRunOn },
                                            { arpModToggle, arpModEnabled }, { arpTriggerToggle, arpTriggerEnabled } };

    for (const auto& [toggle, on] : switches)
        performanceToggles[static_cast<size_t> (toggle)].button.setToggleState (on, juce::dontSendNotification);

    for (const auto& [toggle, on] : switches)
        setLedState (performanceToggles[static_cast<size_t> (toggle)].led, on);

    // The trigger header and panel follow the trigger switch alone; chord, center, latch, run and
    // mod leave them as they are.
    for (auto* component : arpeggiatorTriggerComponents())
        setComponentsEnabledDimmed (arpTriggerEnabled, { component });
}

// Copies a parameter into its row. Knob and slider take the display value, while the text is
// formatted from the raw value. If the parameter has no control, the row keeps what it showed
// before.
void MainComponent::syncSliderRowFromControl (PageSliderRow& row)
{
    auto* control = findParameterControl (row.parameterId);

    if (control == nullptr)
        return;

    const auto raw = control->getRawValue();
    const auto value = control->rawToDisplayValue (raw);
    row.knob.setValue (value, juce::dontSendNotification);
    row.slider.setValue (value, juce::dontSendNotification);
    row.valueBox.setText (parameterValueText (control->getInfo(), raw), juce::dontSendNotification);
}

void MainComponent::applySliderRowValue (PageSliderRow& row, double displayValue)
{
    // The parameter is set first and then read back, so the box shows the value the control now
    // holds and not the position the user dragged to.
    setParameterDisplayValue (row.parameterId, displayValue);

    if (const auto* control = findParameterControl (row.parameterId))
        row.valueBox.setText (parameterValueText (control->getInfo(), control->getRawValue()), juce::dontSendNotification);
}

void MainComponent::refreshPerformancePage()
{
    {
        // The inner block limits the guard to the row updates; leaving it restores the flag to its
        // earlier value before the switches are refreshed.
        const juce::ScopedValueSetter<bool> refreshing (sliderRowRefreshInProgress, true);

        for (auto& row : performanceRows)
            syncSliderRowFromControl (row);
    }

    refreshClockModIndicator();
    refreshPortamentoEnableState();
    refreshPortamentoModIndicator();
    refreshPitchWheelOscSwitches();
    refreshArpeggiatorSwitches();
}

void MainComponent::refreshArpeggiatorRows()
{
    {
        const juce::ScopedValueSetter<bool> refreshing (sliderRowRefreshInProgress, true);

        // Relies on the arpeggiator rows being the last ones in performanceRows: the loop runs
        // from firstArpeggiatorRow to the end. A row of another section placed after them would be
        // refreshed here as well.
        for (size_t row = firstArpeggiatorRow; row < performanceRows.size(); ++row)
            syncSliderRowFromControl (performanceRows[row]);
    }

    refreshArpeggiatorSwitches();
}

//==============================================================================================
// Envelope helpers and overlays

juce::String MainComponent::envelopeParameterId (const juce::String& name, int envelope) const
{
    return envelopeParameterIdFor (name, envelope, selectedEnvelopeIndex);
}

// Chooses which section the envelope's trigger parameters address: 4095 for the re-trigger
// section, 0 for the trigger section. The overlay callbacks call this before they write a value.
void MainComponent::setEnvelopeTriggerSelect (bool retrigger)
{
    if (auto* control = findParameterControl (envelopeParameterId ("trigselect", -1)))
        control->setRawValueAndNotify (retrigger ? 4095 : 0);
}

void MainComponent::setEnvelopeParameterRaw (const juce::String& name, int raw)
{
    setParameterRaw (envelopeParameterId (name, -1), raw);
}

void MainComponent::setEnvelopeParameterDisplay (const juce::String& name, double displayValue)
{
    setParameterDisplayValue (envelopeParameterId (name, -1), displayValue);
}

// Sets the curve of one stage of the selected envelope. Stage 0 has a parameter of its own,
// "smoothslope", while the other stages go through the single "shape" parameter.
void MainComponent::setEnvelopeStageCurve (int stage, int curveType)
{
    const auto raw = envelopeCurveTypeToRaw (curveType);

    // The type is remembered per envelope and stage, because the one "shape" control holds a
    // single value and cannot tell what the other stages were set to.
    if (stage >= 0 && stage < 7)
        envelopeStageCurveTypes[static_cast<size_t> (juce::jlimit (0, 2, selectedEnvelopeIndex))][static_cast<size_t> (stage)] = curveType;

    if (stage == 0)
    {
        setEnvelopeParameterRaw ("smoothslope", raw);
        return;
    }

    auto* shape = findParameterControl (envelopeParameterId ("shape", -1));

    if (shape == nullptr)
        return;

    // The value is set silently, so the steps that follow an edit are done by hand here: marking
    // the program as edited, updating the details panel and, if immediate sending is switched on,
    // sending the NRPN.
    shape->setRawValueSilently (raw);
    markProgramEdited();
    refreshParameterDetailsPanel (shape->getInfo(), shape->getRawValue(), changeSourceEditor, true);

    if (sendImmediately.getToggleState())
        sendControlNrpn (shape->getInfo(), shape->getRawValue());
}

// Shows one overlay and closes the others. The component may itself be among those hidden here,
// such as the mix settings overlay, so it must be made visible after the hiding calls.
void MainComponent::showExclusiveOverlay (juce::Component& component)
{
    closeProgramSelectionPanel();
    hideModOverlay();
    hideEnvelopeTriggerOverlays();
    mixSettingsOverlay.setVisible (false);
    hideConstructionOverlays();
    component.setVisible (true);
    resized();
    // Raised after resized(), because the layout may bring other components forward. The false
    // argument leaves the keyboard focus where it is.
    component.toFront (false);
}

void MainComponent::hideOverlayPanels()
{
    mixSettingsOverlay.setVisible (false);
    overlayPanelsDismissLayer.setVisible (false);
    overlayPanelsDismissLayer.setBounds ({});
    hideConstructionOverlays();
    // The layout runs after the visibility changes so that it works from the final state.
    resized();
}

//==============================================================================================
// Layout

void MainComponent::setPerformanceWidgetsVisible (bool visible)
{
    for (auto* header : { &clockHeader, &keyboardModeHeader, &portamentoHeader, &wheelAssignHeader, &arpeggiatorSettingsHeader,
                          &arpeggiatorTriggerHeader })
        header->setVisible (visible);

    for (auto& row : performanceRows)
        for (auto* component : std::initializer_list<juce::Component*> { &row.caption, &row.knob, &row.slider, &row.valueBox })
            component->setVisible (visible);

    for (auto& [caption, combo] : performanceCombos)
    {
        caption.setVisible (visible);
        combo.setVisible (visible);
    }

    for (auto& toggle : performanceToggles)
        for (auto* component : std::initializer_list<juce::Component*> { &toggle.button, &toggle.caption, &toggle.led })
            component->setVisible (visible);

    for (auto& curve : performanceCurves)
    {
        curve.caption.setVisible (visible);
        curve.display.setVisible (visible);
    }

    arpeggiatorTriggerPanel.setVisible (visible);
}

void MainComponent::layoutPerformancePage (juce::Rectangle<int> page)
{
    // The page shows these parameters through its own rows, so their standard controls are hidden.
    // They remain in use: the rows look them up to read and write the values.
    for (auto& control : parameterControls)
        if (control->getInfo().pageGroup == pagePerformance)
            control->setVisible (false);

    // Must come before the row loop below; run after it, this would show the unplaced rows and
    // unwanted sliders again.
    setPerformanceWidgetsVisible (true);
    refreshPerformancePage();

    const auto layout = performancelayout::layoutPerformancePage (page);

    const std::pair<SectionHeader*, juce::Rectangle<int>> headers[] {
        { &clockHeader, layout.clockHeader },
        { &keyboardModeHeader, layout.keyboardHeader },
        { &arpeggiatorSettingsHeader, layout.arpeggiatorHeader },
        { &arpeggiatorTriggerHeader, layout.arpeggiatorTriggerHeader },
        { &wheelAssignHeader, layout.wheelHeader },
        { &portamentoHeader, layout.portamentoHeader },
    };

    for (const auto& [header, bounds] : headers)
        header->setBounds (bounds);

    arpeggiatorTriggerBand = layout.arpeggiatorTriggerPanel;
    arpeggiatorTriggerPanel.setBounds (arpeggiatorTriggerBand);

    for (size_t i = 0; i < performanceRows.size(); ++i)
    {
        auto& row = performanceRows[i];
        const auto& placed = layout.rows[i];

        // A row without a place is hidden completely and keeps its old bounds, while its values
        // are still refreshed with the others.
        if (! layout.rowPlaced[i])
        {
            for (auto* component : std::initializer_list<juce::Component*> { &row.caption, &row.knob, &row.slider, &row.valueBox })
                component->setVisible (false);

            continue;
        }

        row.knob.setBounds (placed.knob);
        row.caption.setBounds (placed.caption);
        row.valueBox.setBounds (placed.valueBox);
        row.slider.setBounds (placed.slider);
        // Some rows are laid out with a knob alone. Their slider is hidden but still follows the
        // knob, so it is right whenever a layout shows it.
        row.slider.setVisible (placed.showSlider);
    }

    for (size_t i = 0; i < performanceCombos.size(); ++i)
    {
        performanceCombos[i].caption.setBounds (layout.combos[i].caption);
        performanceCombos[i].combo.setBounds (layout.combos[i].box);
    }

    for (size_t i = 0; i < performanceCurves.size(); ++i)
    {
        performanceCurves[i].caption.setBounds (layout.curves[i].caption);
        performanceCurves[i].display.setBounds (layout.curves[i].box);
    }

    for (size_t i = 0; i < performanceToggles.size(); ++i)
    {
        performanceToggles[i].button.setBounds (layout.toggles[i].button);
        performanceToggles[i].caption.setBounds (layout.toggles[i].caption);
        performanceToggles[i].led.setBounds (layout.toggles[i].led);
    }
}

void MainComponent::layoutLfoPage (juce::Rectangle<int> page)
{
    for (auto& control : parameterControls)
        if (control->getInfo().pageGroup == pageLfos)
            control->setVisible (false);

    // The tabs and headers take their bands here; the LFO panels fill the others.
    lfoPageBands = performancelayout::layoutLfoPage (page);

    // The bands must be computed before this point: the tabs, the headers and
    // placeLfoTriggerPanels take their rectangles from lfoPageBands.
    for (size_t k = 0; k < lfoTabButtons.size(); ++k)
        showAt (lfoTabButtons[k], lfoPageBands.tabs[k]);

    refreshLfoTabButtons();
    showLfoTabInPanels();
    refreshLfoModels();

    placeLfoWaveAndSyncPanels();
    showAt (lfoTriggerHeader, lfoPageBands.triggerHeader);
    showAt (lfoSyncHeader, lfoPageBands.syncHeader);
    showAt (sampleHoldHeader, lfoPageBands.sampleHoldHeader);
    placeLfoTriggerPanels();
}
