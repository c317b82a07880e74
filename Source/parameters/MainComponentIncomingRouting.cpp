// The chain a queued NRPN from the A6 runs through: envelope pages, engine selectors,
// modulation routes and pages, PERFORMANCE widgets, mix and filter switches, then the
// interface values of the EFFECTS page. Each handler sets widgets without notification, so
// nothing goes back to the A6 and the Program is not marked edited; each applied value is
// reported to the host so that its lanes follow the A6.
#include "editor/MainComponent.h"

#include "device/NrpnMessages.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectValues.h"
#include "effects/EffectSliderPair.h"
#include "pages/FiltersPageLayout.h"
#include "pages/PageWidgetGroups.h"
#include "pages/SelectorItems.h"
#include "parameters/NrpnNames.h"
#include "parameters/ParameterTexts.h"

namespace
{
constexpr int oscEngineNrpn = 1793;
constexpr int filterEngineNrpn = 1794;
// Either NRPN sets the same noise source, so the one that arrives last decides.
constexpr int noiseExtSourceNrpns[] { 2182, 2227 };
constexpr int filter2InputNrpn = 2465;
// The three numbers from 2610 to 2612 stand for bits 1, 2 and 4 of the one parameter
// postfilter.noiseext.
constexpr int firstPostFilterSourceNrpn = 2610;
constexpr int lastPostFilterSourceNrpn = 2612;
// Serves as both the number of columns and the number of rows of the grid.
constexpr int effectGridSize = 6;

// 16383 is the largest value that fits in 14 bits, the size of an NRPN value.
int clampNrpnValue (int value) noexcept
{
    return juce::jlimit (0, 16383, value);
}

// Callers count envelopes from 0 and the ids count from 1: envelope 0 with trigselect gives
// env1.trigselect.
juce::String envelopeId (int envelope, const char* name)
{
    return "env" + juce::String (envelope + 1) + "." + name;
}

bool isDigitalEffectValueNrpn (int nrpn) noexcept
{
    return nrpn == NrpnMessages::digitalEffectAlgorithmNrpn || (nrpn >= 3609 && nrpn <= 3638);
}
} // namespace

//==============================================================================================
void MainComponent::applyIncomingInterfaceNrpn (int nrpn, int value, bool startReadback)
{
    // A Wedge preset names a set of effect values; one changed on the A6 no longer matches it.
    if (isDigitalEffectValueNrpn (nrpn))
        clearWedgePresetAssignment ("digital-effect value changed");

    routeInterfaceNrpn (nrpn, value, startReadback);
}

void MainComponent::routeInterfaceNrpn (int nrpn, int value, bool startReadback)
{
    // Every interface value from outside the surface's own widgets comes this way or through
    // setInterfaceNrpnValue.
    noteStoredValue (HostTarget::interfaceNrpnStore (nrpn));

    // The first handler that returns true ends the chain, so the order matters where handlers
    // share an NRPN. A handler may also act on a value and still return false, as
    // followA6EnvelopePage does, to let a later one store it.
    if (followA6EnvelopePage (nrpn, value) || applyEngineNrpn (nrpn, value) || applyIncomingModRouteNrpn (nrpn, value)
        || applyIncomingPerformanceNrpn (nrpn, value) || applyIncomingMixNrpn (nrpn, value))
        return;

    applyInterfaceValue (nrpn, value, startReadback);
}

// Sets a parameter as though the A6 had sent it, for values that follow from another message. An
// id without a control changes nothing and reports nothing.
void MainComponent::applyImpliedParameterValue (const juce::String& parameterId, int raw)
{
    auto* control = findParameterControl (parameterId);

    if (control == nullptr)
        return;

    control->applyDeviceRawValue (raw);
    const auto& info = control->getInfo();
    // The value is read back because the control may hold something other than the raw value it
    // was given. The macro knobs, the details panel and the host then all get the same held value.
    const auto held = control->getRawValue();
    syncMacroKnobsWithParameter (info, held);

    if (selectedParameterId == parameterId)
        refreshParameterDetailsPanel (info, held, changeSourceA6Midi, true);

    reportParameterToHost (info, held);
}

//==============================================================================================
// Envelope pages

bool MainComponent::followA6EnvelopePage (int nrpn, int value)
{
    // Shows the page named by the NRPN, then looks at the value. 0 and 1 also switch the trigger
    // and end the chain, 16383 ends it with no value stored, and a value such as 64 changes the
    // page but goes on to the next handler.
    const auto page = envelopePageForNrpn (nrpn);

    if (! page)
        return false;

    const auto c = clampNrpnValue (value);
    const auto envelope = page->envelope;

    selectEnvelopeTab (envelope);
    hideModOverlay();
    // The layout is worked out again after each change of an overlay, so the page takes up the
    // space that the overlay leaves or needs.
    resized();

    if (page->page == EnvelopePageNrpn::Page::loop)
    {
        hideEnvelopeTriggerOverlays();
        resized();
    }
    else
    {
        // The A6 shows its TRIGGER page: the editor shows TRIGGER, not RE-TRIGGER. The selection
        // is the A6's own, so it is applied like any incoming value and not sent back.
        applyImpliedParameterValue (envelopeId (envelope, "trigselect"), 0);
        showEnvelopeTriggerOverlay (envelope);
        resized();

        // The message carries the switch as 0 or 1 while the parameter uses the ends of its raw
        // range: 1 is applied as 4095 and 0 as 0. Other values leave the trigger switch alone.
        if (c == 0 || c == 1)
            applyImpliedParameterValue (envelopeId (envelope, "triggerenable"), c == 1 ? 4095 : 0);
    }

    if (c == 0 || c == 1)
    {
        refreshEnvelopeModels();
        requestEnvelopeDisplayRefresh();
        return true;
    }

    // 16383 only says which page is on show; any other value is a value for the handlers after.
    return c == 16383;
}

void MainComponent::selectEnvelopeTab (int envelope)
{
    const auto e = juce::jlimit (0, 2, envelope);

    if (selectedPageTabIndex != 4)
        selectPage (4);

    // The envelope is already selected, so only the trigger overlay has to be pointed at it and
    // the models need no refresh.
    if (e == selectedEnvelopeIndex)
    {
        setEnvelopeTriggerOverlayIndex (e);
        return;
    }

    // Stored before the refreshes, because the posted envelope refresh reads this member to select
    // the envelope in the panels.
    selectedEnvelopeIndex = e;
    refreshEnvelopeTabButtons();
    refreshEnvelopeModels();
    selectEnvelopeInPanels (e);
    requestEnvelopeDisplayRefresh();
}

//==============================================================================================
// Engine selectors

bool MainComponent::applyEngineNrpn (int nrpn, int value)
{
    if (nrpn != oscEngineNrpn && nrpn != filterEngineNrpn)
        return false;

    setComboFromRaw (nrpn == oscEngineNrpn ? oscEngineList : filterEngineList, value);
    // The details are refreshed only after the selector holds the new value.
    refreshDetailsForTarget (makeInterfaceTargetId (nrpn));
    return true;
}

//==============================================================================================
// Modulation routes and the A6's modulation pages

bool MainComponent::applyIncomingModRouteNrpn (int nrpn, int value)
{
    const auto c = clampNrpnValue (value);

    // An NRPN that names a page has two uses: 16383 opens the page, and 0 or 1 switches its route.
    // Any other value is not meant for the page and is tried as a route field below.
    if (const auto page = modRoutePageForNrpn (nrpn))
    {
        if (c == 16383)
        {
            followA6ModPage (*page);
            return true;
        }

        // The result is passed on as it is: a route name that is not in the table gives false, and
        // the remaining handlers see the value.
        if (c == 0 || c == 1)
            return applyA6ModRouteEnable (page->route, c != 0);
    }

    const auto field = incomingRouteFieldForNrpn (nrpn);

    if (! field)
        return false;

    // A copy that can be changed, since applying the value may settle on another field than the
    // NRPN alone suggests. The report to the host uses the code as it stands afterwards.
    auto fieldCode = field->fieldCode;
    const auto stored = applyIncomingRouteValue (modOverlay.routeStates()[static_cast<size_t> (field->routeIndex)],
                                                 field->routeIndex, fieldCode, c);
    storeModRouteState (field->routeIndex, stored);

    const juce::String routeName (modRouteTable[static_cast<size_t> (field->routeIndex)].name);
    updateModRouteIndicator (routeName, stored.enabled);
    refreshSelectedParameterDetails();
    // The field the value changed: a source on PORTAMENTO MOD's shared NRPN reaches the host's
    // source lane, not its enable lane.
    reportModRouteFieldToHost (routeName, fieldCode, c);
    return true;
}

// Brings the editor to the same place as the A6, from the outside in: first the tab, then the LFO
// or envelope within it, and last the overlay of the route. Steps that are already right are
// skipped.
void MainComponent::followA6ModPage (const ModRoutePage& page)
{
    const auto tab = pageTabForModSection (page.section);

    if (tab != selectedPageTabIndex)
        selectPage (tab);

    const auto lfo = lfoTabForModRoute (page.route);

    // A negative result means that the route belongs to no LFO tab, and the current LFO then stays
    // selected.
    if (lfo >= 0 && lfo != selectedLfoTab)
    {
        selectedLfoTab = lfo;
        refreshLfoTabButtons();
        selectLfoInPanels (lfo);
        refreshLfoModels();
        requestLfoDisplayRefresh();
    }

    // Sections 5, 6 and 7 are the three envelopes, so section 6 gives envelope index 1. Other
    // sections leave the selected envelope unchanged.
    if (page.section >= 5 && page.section <= 7)
    {
        const auto envelope = page.section - 5;

        if (envelope != selectedEnvelopeIndex)
        {
            selectedEnvelopeIndex = envelope;
            refreshEnvelopeTabButtons();
            refreshEnvelopeModels();
            selectEnvelopeInPanels (envelope);
            requestEnvelopeDisplayRefresh();
        }
    }

    openModOverlay (page.route, page.section);
}

bool MainComponent::applyA6ModRouteEnable (const juce::String& routeName, bool on)
{
    const auto index = modRouteIndex (routeName);

    if (index < 0)
        return false;

    // The whole state is copied, one member changed and the copy stored again, so the other
    // settings of the route keep their values.
    auto state = modOverlay.routeStates()[static_cast<size_t> (index)];
    state.enabled = on;
    storeModRouteState (index, state);
    updateModRouteIndicator (routeName, on);
    refreshSelectedParameterDetails();
    reportModRouteFieldToHost (routeName, modFieldEnable, on ? 1 : 0);
    return true;
}

void MainComponent::reportModRouteFieldToHost (const juce::String& routeName, int fieldCode, int value)
{
    const auto id = makeModTargetId (routeName, fieldCode);
    // The id that was just built is parsed again to get the raw range of the field, which the host
    // report needs. A combination that does not parse is not reported.
    const auto field = parseModTargetId (id);

    if (! field)
        return;

    // The host lane holds what the editor would send for the stored route, which may differ
    // from the A6's raw value (a level of 0.00 is not 2048 on the wire).
    const auto raw = modRouteFieldRaw (routeName, fieldCode).value_or (value);
    reportTargetToHost (id, raw, field->rawMinimum, field->rawMaximum);
}

//==============================================================================================
// PERFORMANCE page widgets

bool MainComponent::applyIncomingPerformanceNrpn (int nrpn, int value)
{
    const auto c = clampNrpnValue (value);
    const auto on = c != 0;

    const auto comboOf = [this] (int comboNrpn) -> juce::ComboBox*
    {
        // The specs and the combos are parallel arrays: the entry at one index describes the combo
        // at the same index, so both must keep the same order.
        for (size_t i = 0; i < performanceComboSpecs.size(); ++i)
            if (performanceComboSpecs[i].nrpn == comboNrpn)
                return &performanceCombos[i].combo;

        return nullptr;
    };

    const auto selectItem = [] (juce::ComboBox* combo, int itemId)
    {
        // comboOf gives null for an NRPN without a spec, and the selection is then skipped. The
        // case still returns true, so the value does not reach the later handlers.
        if (combo != nullptr)
            combo->setSelectedId (itemId, juce::dontSendNotification);
    };

    switch (nrpn)
    {
        // These five selectors share one path that picks the item from the raw value. The NRPN
        // counts as handled even if no combo is found for it.
        case 643:
        case 903:
        case 907:
        case 3980:
        case 3983:
            if (auto* combo = comboOf (nrpn))
                setComboFromRaw (*combo, c);
            return true;

        case 648:
            clockModEnabled = on;
            refreshClockModIndicator();
            return true;

        case 652:
        case 3716:
        case 3981:
            selectItem (comboOf (nrpn), halfItemForValue (c));
            return true;

        case 897: arpRunOn = on; refreshArpeggiatorSwitches(); return true;
        case 899: arpChordOn = on; refreshArpeggiatorSwitches(); return true;
        case 901: arpLatchOn = on; refreshArpeggiatorSwitches(); return true;
        case 905: arpCenterOn = on; refreshArpeggiatorSwitches(); return true;
        case 910: arpTriggerEnabled = on; refreshArpeggiatorSwitches(); return true;

        case 908:
            // The index starts at 0 and the item ids at 1, because a ComboBox uses id 0 for no
            // selection. Index 3 therefore selects item 4.
            selectItem (comboOf (nrpn), nearestPeriodSizeIndex (c) + 1);
            return true;

        case 911:
        case 912:
        case 913:
        case 914:
        case 915:
        case 916:
            applyArpTriggerPanelValue (nrpn, c);
            return true;

        case 3718:
            // The range is split in the middle and the items run against it: 2047 selects item 2,
            // and 2048 selects item 1.
            selectItem (comboOf (nrpn), c < 2048 ? 2 : 1);
            return true;

        case 3842:
        case 3844:
        case 3968:
        case 4098:
            // The loop does not stop at the first match, so every curve selector with this NRPN
            // takes the value.
            for (auto& curve : performanceCurves)
                if (curve.nrpn == nrpn)
                    setCurveSelectorFromRaw (curve, c);
            return true;

        case 3845: pitchWheelOsc1Enabled = on; refreshPitchWheelOscSwitches(); return true;
        case 3846: pitchWheelOsc2Enabled = on; refreshPitchWheelOscSwitches(); return true;

        // Both numbers set the same switch, so the later message decides whether portamento is
        // shown as on.
        case 3975:
        case 3976:
            portamentoEnabled = on;
            refreshPortamentoEnableState();
            return true;

        case 3977:
            // Only 0 and 1 are a switch position here. A value of 2 or more is left to the
            // handlers that follow, and the switch keeps its state.
            if (c > 1)
                return false;

            portamentoModEnabled = on;
            refreshPortamentoModIndicator();
            return true;

        case 3978:
        case 3979:
            selectItem (comboOf (nrpn), portamentoEnableItemForValue (c));
            return true;

        default:
            return false;
    }
}

//==============================================================================================
// Mix and filter switches

bool MainComponent::applyIncomingMixNrpn (int nrpn, int value)
{
    // Limited to 12 bits here, unlike the 14 bits of the handlers before: 16383 becomes 4095 and
    // still counts as on.
    const auto c = juce::jlimit (0, 4095, value);
    const auto on = c != 0;

    if (nrpn == noiseExtSourceNrpns[0] || nrpn == noiseExtSourceNrpns[1])
    {
        // The stored value is the one noiseExtSourceValue makes of the raw value, and the selector
        // then shows the item nearest to it.
        noiseExtSourceRaw = noiseExtSourceValue (c);
        selectNearestComboItem (noiseExtSourceSelector, noiseExtSourceRaws, noiseExtSourceRaw);
        return true;
    }

    if (nrpn == filter2InputNrpn)
    {
        filter2InputRaw = filter2InputValue (c);
        selectNearestComboItem (filter2InputSelector, filter2InputRaws, filter2InputRaw);
        return true;
    }

    // Keeps the member, the button and the LED in step, and returns true so that a case can return
    // its result directly.
    const auto showSwitch = [this, on] (InterfaceSwitchWidgets& widgets, bool& state)
    {
        state = on;
        widgets.button.setToggleState (on, juce::dontSendNotification);
        setLedState (widgets.led, on);
        return true;
    };

    switch (nrpn)
    {
        case 2228: return showSwitch (filterFeedbackSwitch, filterFeedbackOn);
        case 2337: return showSwitch (filterBypassSwitch, filterBypassOn);
        case 2609: return showSwitch (bpInvertSwitch, bpInvertOn);
        default: break;
    }

    // What is left are the three post-filter sources; a number outside their range belongs to
    // applyInterfaceValue.
    if (nrpn < firstPostFilterSourceNrpn || nrpn > lastPostFilterSourceNrpn)
        return false;

    auto* sources = findParameterControl ("postfilter.noiseext");

    if (sources == nullptr)
        return false;

    // The distance from 2610 gives the bit: 2610 is 1, 2611 is 2 and 2612 is 4. With a raw value
    // of 5, switching 2611 on gives 7.
    const auto bit = 1 << (nrpn - firstPostFilterSourceNrpn);
    // The message speaks of one source but the parameter holds all three, so the current value is
    // read and a single bit changed. Writing the bit alone would switch the other sources off.
    applyImpliedParameterValue ("postfilter.noiseext", postFilterSourcesRawWithBit (sources->getRawValue(), bit, on));
    refreshEffectsRouting();
    pageAreaComponent.repaint();
    return true;
}

//==============================================================================================
// Interface values of the EFFECTS page

bool MainComponent::applyInterfaceValue (int nrpn, int value, bool startReadback)
{
    const auto b = juce::jlimit (0, 4095, value);
    const auto handled = setInterfaceNrpnValue (nrpn, b, startReadback);

    if (handled)
    {
        // While a change from the host is being applied, the details panel and the MIDI control
        // page are not redrawn here. The routing below is refreshed in either case.
        if (! applyingHostParameterChange)
        {
            const auto id = makeInterfaceTargetId (nrpn);

            // The test for an empty id matters: without it, an NRPN that has no id would match
            // whenever no target is selected.
            if (id.isNotEmpty() && id == selectedTargetId)
            {
                showDetailsForSelectedTarget();
                refreshMidiControlPage();
            }
        }

        refreshEffectsRouting();
    }

    // The morph slots are told even if nothing here handled the NRPN, and they get the limited
    // value.
    syncMorphSlotsWithInterfaceNrpn (nrpn, b);
    return handled;
}

// Finds what shows an interface NRPN and sets it, trying the percent pairs, the distortion
// outputs, the single selectors and last the effect grid. It returns true if something took the
// value. Unless asAnEdit is set, the change is reported as a value that came in, not as one made
// in the editor.
bool MainComponent::setInterfaceNrpnValue (int nrpn, int value, bool startReadback, bool asAnEdit)
{
    noteStoredValue (HostTarget::interfaceNrpnStore (nrpn));
    const auto b = juce::jlimit (0, 4095, value);

    // Reported before the NRPN is known: an NRPN that names nothing matches no host parameter.
    if (nrpn >= 0)
    {
        if (asAnEdit)
            reportEditToHost (makeInterfaceTargetId (nrpn), b);
        else
            reportTargetToHost (makeInterfaceTargetId (nrpn), b, 0, 4095);
    }

    const auto sync = [this, nrpn, value]
    {
        syncMorphSlotsWithInterfaceNrpn (nrpn, value);
        syncMacroKnobsWithInterfaceNrpn (nrpn, value);
    };

    // For values that change the signal path: the routing display has to be redrawn as well. It
    // returns true so that the branches can end with it.
    const auto syncAndRoute = [this, &sync]
    {
        sync();
        refreshEffectsRouting();
        return true;
    };

    for (size_t i = 0; i < percentPairSpecs.size(); ++i)
    {
        if (percentPairSpecs[i].nrpn == nrpn)
        {
            // percentPairSpecs and percentPairs are parallel arrays, so the index found in one
            // picks the knob, slider and value box in the other.
            auto& pair = percentPairs[i];
            setSliderPairFromRaw (pair.knob, pair.slider, pair.valueBox, percentPairSpecs[i].bipolar, value);
            sync();
            return true;
        }
    }

    for (const auto& output : distortionOutputs)
    {
        if (output.nrpn == nrpn)
        {
            // Each output owns one bit and the others are kept. With a mask of 5, a value of 1 for
            // bit 2 gives 7, and a value of 0 for bit 4 gives 1.
            distortionOutputMask = value >= 1 ? (distortionOutputMask | output.bit) : (distortionOutputMask & ~output.bit);
            refreshAnalogDistortionOutputLeds();
            return syncAndRoute();
        }
    }

    switch (nrpn)
    {
        case 3333:
            distortionTypeSelector.setSelectedId (distortionTypeItemForValue (value), juce::dontSendNotification);
            sync();
            return true;

        case 3077:
            voiceOutputOn = value > 0;
            refreshVoiceOutputLed();
            return syncAndRoute();

        case 3078:
            voiceMixOutputRoute = voiceMixRouteForValue (value);
            refreshVoiceMixOutputLeds();
            return syncAndRoute();

        case NrpnMessages::digitalEffectAlgorithmNrpn:
            // In the digital effects layout mode the algorithm on show is left alone, but the
            // morph slots and macro knobs still take the value.
            if (! isDigitalFxLayoutMode())
            {
                const auto algorithm = algorithmIndexFromRaw (b);
                // Read before the new algorithm is set, so that the comparison below can tell a
                // real change from a repeated message. The limit to 0 to 28 keeps an out-of-range
                // member from counting as another algorithm than the one at the end of the range.
                const auto previous = juce::jlimit (0, 28, digitalEffectAlgorithm);
                setDigitalEffectAlgorithm (algorithm, false, true);

                // Another algorithm has other values: read them back from the A6.
                if (algorithm != previous && startReadback)
                    scheduleDigitalEffectsReadback (algorithm);
            }

            sync();
            return true;

        default:
            break;
    }

    // The cells of the current algorithm's grid: CONFIG rows, then columns 1..5. Looking up a
    // CONFIG row's NRPN is costly, and other NRPNs can name no cell. Two cells can share one
    // NRPN (a CONFIG output and the first PARAM1 row in some algorithms): each takes the value.
    if (nrpn < firstDigitalEffectValueNrpn || nrpn > lastDigitalEffectValueNrpn)
        return false;

    // Records whether any cell took the value, since the loops below run to their end instead of
    // stopping at a match.
    auto anyCell = false;

    const auto applyCell = [this, value, &anyCell] (int column, int row)
    {
        // The cell is set first and then reported to the host under its column and row, in
        // addition to the report made for the NRPN itself at the start.
        applyDigitalEffectCellRaw (column, row, value);
        reportDigitalEffectCellToHost (column, row, value);
        anyCell = true;
    };

    for (int row = 0; row < effectGridSize; ++row)
        if (! isEmptyEffectLabel (digitalEffectCellLabel (0, row)) && digitalEffectConfigNrpn (row) == nrpn)
            applyCell (0, row);

    // In these columns the NRPN follows from the position, six per column: column 2, row 3 lies 2
    // * 6 + 3 = 15 above the algorithm's number. Cells without a label are passed over even if
    // their number matches.
    for (int column = 1; column < effectGridSize; ++column)
        for (int row = 0; row < effectGridSize; ++row)
            if (! isEmptyEffectLabel (digitalEffectCellLabel (column, row))
                && NrpnMessages::digitalEffectAlgorithmNrpn + 6 * column + row == nrpn)
                applyCell (column, row);

    // Done once after both loops, so two cells that share the NRPN cause a single sync.
    if (anyCell)
        syncMorphSlotsWithInterfaceNrpn (nrpn, value);

    // With false, applyInterfaceValue skips the details and the routing refresh, as nothing on the
    // page has changed.
    return anyCell;
}
