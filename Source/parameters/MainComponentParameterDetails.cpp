// The PARAMETER DETAILS page: which parameter or target is selected, and its details text.
#include "editor/MainComponent.h"

#include "device/NrpnMessages.h"
#include "panels/LfoRateTexts.h"
#include "parameters/ParameterControlRules.h"
#include "parameters/ParameterTexts.h"
#include "device/Rounding.h"

#include <utility>

namespace
{
/** The interface value the EFFECTS page selects by default. */
constexpr auto voiceMixLevelName = "VOICE MIX LEVEL";
constexpr auto voiceMixLevelNrpn = 3072;

/** The text the LFOs page shows for an LFO or S&H rate: hertz along the A6's rate curves,
    where the parameter's own control would read the raw value linearly. Empty for any
    other parameter. */
juce::String ratePanelValueText (const juce::String& id, int raw)
{
    // The comparison is with exact ids, so another parameter falls through to the empty text,
    // which tells parameterValueText() to use the control's own wording.
    if (id == "lfo1.rate" || id == "lfo2.rate" || id == "lfo3.rate")
        return lfoRateText (raw);

    if (id == "sh.rate")
        return sampleHoldRateText (raw);

    return {};
}
} // namespace

// Sets up the details and help widgets. They are added with addChildComponent(), which leaves them
// hidden until other code makes them visible.
void MainComponent::configureParameterDetailsWidgets()
{
    parameterDetailsDisplay.setTextStyle (12.5f, juce::Justification::topLeft, 14);
    parameterDetailsDisplay.enableNameValueLayout();
    parameterDetailsDisplay.setDisplayText (defaultParameterDetailsText());
    parameterDetailsDisplay.setDiagnosticLines (diagnosticMode);
    addChildComponent (parameterDetailsDisplay);

    helpTextDisplay.setTextStyle (13.0f, juce::Justification::topLeft, 18);
    helpTextDisplay.enableParameterHelpLayout();
    helpTextDisplay.setTextInsets (12, 10);
    addChildComponent (helpTextDisplay);

    helpExpandButton.onClick = [this] { expandParameterHelp(); };
    // The expand button starts disabled, so it cannot be used before a help text is there to
    // expand.
    helpExpandButton.setEnabled (false);
    addChildComponent (helpExpandButton);

    helpHeaderBanner.setParameterName ("TEMPO");
    addChildComponent (helpHeaderBanner);

    helpDetailsDisplay.setTextStyle (14.5f, juce::Justification::topLeft, 28);
    helpDetailsDisplay.enableDetailsLayout();
    helpDetailsDisplay.setTextInsets (22, 18);
    // The display takes mouse clicks itself but passes none to its child components.
    helpDetailsDisplay.setInterceptsMouseClicks (true, false);
    addChildComponent (helpDetailsDisplay);

    // An illustration is only ever shrunk to fit; a small one is centred at its own size.
    helpIllustration.setImagePlacement (juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    addChildComponent (helpIllustration);

    helpCloseButton.onClick = [this] { collapseExpandedHelp(); };
    addChildComponent (helpCloseButton);
}

//==============================================================================================
juce::String MainComponent::parameterValueText (const A6ParameterInfo& info, int rawValue)
{
    // The live control's text (its square-width centre can differ from the row's); without a
    // control, the text a control of that row would show.
    const auto* control = findParameterControlForCString (info.id);
    auto controlText = ratePanelValueText (info.id, rawValue);

    // The rate text, when there is one, wins even over a live control. Otherwise the control's
    // text is used, or the text worked out from the row.
    if (controlText.isEmpty())
        controlText = control != nullptr ? control->valueTextForRaw (rawValue)
                                         : controlValueText (info, rawValue, info.displayMin, info.displayMax);
    return composeParameterValueText (info, rawValue, controlText);
}

// Finds the value from the best source available: the live control, then the last value applied
// from the A6, then the starting value of the row. Only an unknown id gives nothing.
std::optional<int> MainComponent::currentParameterRawValue (const juce::String& parameterId)
{
    const auto* info = findParameterInfo (parameterId);

    if (info == nullptr)
        return std::nullopt;

    if (const auto* control = findParameterControl (parameterId))
        return control->getRawValue();

    // Without a control, what the A6 last sent, else the value a fresh control starts at.
    const auto row = static_cast<size_t> (info - a6ParameterTable.data());

    // Zero is a valid value here; a negative entry means that nothing has been stored for this
    // row.
    if (lastAppliedControlValues[row] >= 0)
        return lastAppliedControlValues[row];

    // Switches and choices have a raw default of their own, so only continuous controls take the
    // way through display values below.
    if (info->controlKind != controlContinuous)
        return juce::jlimit (static_cast<int> (info->rawMin), static_cast<int> (info->rawMax), defaultRawOfKind (*info));

    // The square-width centre is a setting, 52 or 50, so the start value has to follow it to agree
    // with a control made now.
    const auto start = initialDisplayValue (*info, squareWidthCentre52 ? 52.0 : 50.0);
    // The start is limited in display units before the conversion, so a start outside the row's
    // display range cannot lead to a raw value outside it.
    return controlDisplayToRaw (*info, clampBetweenEnds (start, info->displayMin, info->displayMax));
}

// Gathers what the details text needs besides the value. The modulation text is left empty in
// diagnostic mode, but modCapable is set in both modes.
ParameterDetailsContext MainComponent::detailsContextForRoutes (const std::vector<ModRouteDestinationPair>& routes) const
{
    ParameterDetailsContext context;
    context.diagnosticMode = diagnosticMode;
    context.changeSource = parameterChangeSource;
    context.modCapable = ! routes.empty();

    if (! diagnosticMode)
        context.modulationSet = modulationSetText (routes);

    return context;
}

juce::String MainComponent::buildParameterInfoText (const A6ParameterInfo& info, int rawValue)
{
    return parameterInfoText (info, rawValue, parameterValueText (info, rawValue),
                              detailsContextForRoutes (modDestinationsForParameter (info.id)));
}

juce::String MainComponent::buildInterfaceInfoText (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                                    const juce::String& valueText)
{
    return interfaceInfoText (name, nrpn, value, minimum, maximum, valueText,
                              detailsContextForRoutes (modDestinationsForInterface (name, nrpn)));
}

//==============================================================================================
void MainComponent::refreshParameterDetailsPanel (const A6ParameterInfo& info, int rawValue, int changeSource,
                                                  bool allowToolAssignment)
{
    // Takes the raw value as an argument because it is called either with the host's value or with
    // the one left after an assignment.
    const auto keepToolsInStep = [this, &info] (int raw)
    {
        syncMacroKnobsWithParameter (info, raw);
        syncMorphSlotsWithParameter (info, raw);
        showVerificationLastEdit (info, raw);
    };

    // Host automation moves the tools with the value but never the selection.
    if (applyingHostParameterChange)
    {
        keepToolsInStep (rawValue);
        return;
    }

    // While a mod button is being pressed the overlay stays open; any other selection of a
    // parameter closes it.
    if (! modButtonPressInProgress)
        hideModOverlay();

    selectedParameterId = info.id;
    helpKey = info.id;

    // A macro or the morph knob moving a value leaves the MIDI CONTROL target where it was.
    if (changeSource == changeSourceEditor || changeSource == changeSourceA6Midi)
        selectedTargetId = info.id;

    parameterChangeSource = changeSource;

    auto shownRaw = rawValue;

    // Only an edit made in the editor may assign a parameter to a tool. A morph slot is tried
    // first, and the selected macro gets the parameter only if no slot took it.
    if (allowToolAssignment && changeSource == changeSourceEditor)
    {
        if (assignMorphSlotFromParameter (info, rawValue))
        {
            // A morph slot that takes the parameter applies the knob at once, which can move the
            // value: from here on every readout shows the value the parameter now holds.
            if (const auto* control = findParameterControl (info.id))
                shownRaw = control->getRawValue();
        }
        else
        {
            assignParameterToSelectedMacro (info, rawValue);
        }
    }

    // Runs after the assignment, so a macro or slot that has just taken the parameter is brought
    // into step as well.
    keepToolsInStep (shownRaw);

    detailsParameterName = shortParameterLabel (info);
    parameterDetailsDisplay.setDisplayText (buildParameterInfoText (info, shownRaw));

    refreshParameterHelpPanel();
    refreshMidiControlPage();
}

// Selects something that has no parameter row, such as an interface value or a route field.
// Changes applied by the host return at once and leave the selection alone.
void MainComponent::selectInterfaceTarget (const juce::String& name, int nrpn, int value, int minimum, int maximum,
                                           const juce::String& valueText, const juce::String& targetId, bool assignToMacro)
{
    if (applyingHostParameterChange)
        return;

    // Must be cleared, because refreshSelectedParameterDetails() looks at the parameter first and
    // would otherwise go on showing the old one.
    selectedParameterId = {};

    const auto key = interfaceHelpKey (name, nrpn);
    // Without a help key for this name and number, the name itself is the key.
    helpKey = key.isNotEmpty() ? key : name;

    auto target = targetId.trim();

    // A caller may leave the id empty and have it made from the number. With a negative number as
    // well, the target stays empty.
    if (target.isEmpty() && nrpn >= 0)
        target = makeInterfaceTargetId (nrpn);

    // A route field is edited on the MODS overlay, which stays open for it.
    if (! target.startsWith ("__mod:"))
        hideModOverlay();

    // A target that cannot be assigned is kept as empty. The details are still shown below, but
    // later refreshes find no target and leave that text in place.
    selectedTargetId = isAssignableTargetId (target) ? target : juce::String();
    parameterChangeSource = changeSourceEditor;

    parameterDetailsDisplay.setDisplayText (buildInterfaceInfoText (name, nrpn, value, minimum, maximum, valueText));

    if (assignToMacro)
        assignTargetToSelectedMacro (selectedTargetId, value, minimum, maximum);

    refreshParameterHelpPanel();
    refreshMidiControlPage();
}

// Rebuilds the details from the current value of the selected target, trying a route field, an
// interface number and an effect cell in turn. Returns true only if it set the text; on false the
// old text stays.
bool MainComponent::showDetailsForSelectedTarget()
{
    if (selectedTargetId.isEmpty())
        return false;

    if (const auto field = parseModTargetId (selectedTargetId))
    {
        // A field whose value is not known is shown as 0.
        const auto value = modRouteFieldRaw (field->route, field->fieldCode).value_or (0);
        parameterDetailsDisplay.setDisplayText (buildInterfaceInfoText (field->displayName, field->nrpn, value, field->rawMinimum,
                                                                        field->rawMaximum,
                                                                        modRouteFieldText (field->route, field->fieldCode)));
        return true;
    }

    if (const auto nrpn = parseInterfaceTargetId (selectedTargetId))
    {
        if (const auto description = describeInterfaceNrpn (*nrpn))
        {
            parameterDetailsDisplay.setDisplayText (buildInterfaceInfoText (description->displayName, description->nrpn,
                                                                            description->rawValue, description->rawMinimum,
                                                                            description->rawMaximum, description->valueText));
            return true;
        }

        // The id was an interface number without a description, so it is not tried as an effect
        // cell.
        return false;
    }

    if (const auto cell = resolveEffectTargetId (selectedTargetId))
    {
        parameterDetailsDisplay.setDisplayText (digitalEffectDetailsText (*cell, digitalEffectColumnTitle (cell->column)));
        return true;
    }

    return false;
}

// For a value that changed elsewhere: it does nothing unless that target is the selected one, so a
// background change cannot take over the page.
void MainComponent::refreshDetailsForTarget (const juce::String& targetId)
{
    if (applyingHostParameterChange || targetId.isEmpty() || targetId != selectedTargetId)
        return;

    showDetailsForSelectedTarget();
    refreshMidiControlPage();
}

void MainComponent::refreshDetailsAfterHostChange (const HostTarget& target)
{
    // A new algorithm gives the selected cell another meaning, or none.
    const auto newAlgorithm = target.kind == HostTarget::Kind::interfaceNrpn && target.nrpn == NrpnMessages::digitalEffectAlgorithmNrpn;

    // Either kind of selection can match the changed target. A new algorithm gets through even
    // when something else is selected.
    if (target.id != selectedTargetId && target.id != selectedParameterId && ! newAlgorithm)
        return;

    // Host changes that come together show the details once, after the last.
    if (hostChangeRefreshes.depth > 0)
        hostChangeRefreshes.selectedDetails = true;
    else
        refreshSelectedParameterDetails();
}

// Calls nest, and each needs its own endHostChanges(); until the outermost one, refreshes are only
// noted.
void MainComponent::beginHostChanges() noexcept
{
    ++hostChangeRefreshes.depth;
}

void MainComponent::endHostChanges()
{
    // Only the outermost end goes on. After two begins, the first end takes the depth from 2 to 1
    // and returns, and the second takes it to 0 and does the refreshes. An end without a begin is
    // ignored and never makes the depth negative.
    if (hostChangeRefreshes.depth <= 0 || --hostChangeRefreshes.depth > 0)
        return;

    // The notes are taken and cleared before any refresh runs, so a host change made during a
    // refresh starts a new set and nothing owed is done twice.
    const auto owed = std::exchange (hostChangeRefreshes, {});

    if (owed.displayModels)
        refreshDisplayModelsAfterEdit (owed.envelopeModels);

    if (owed.selectedDetails)
        refreshSelectedParameterDetails();
}

// Shows the current value again without changing the selection. A selected parameter has priority
// and returns here even if its value cannot be found; only the target branch also refreshes the
// MIDI CONTROL page.
void MainComponent::refreshSelectedParameterDetails()
{
    if (suspendDetails)
        return;

    if (selectedParameterId.isNotEmpty())
    {
        const auto* info = findParameterInfo (selectedParameterId);
        const auto raw = currentParameterRawValue (selectedParameterId);

        if (info != nullptr && raw.has_value())
            parameterDetailsDisplay.setDisplayText (buildParameterInfoText (*info, *raw));

        return;
    }

    if (showDetailsForSelectedTarget())
        refreshMidiControlPage();
}

// Gives a newly opened page something to show. Both branches pass false for assignment, so turning
// to a page never assigns its default to a macro or morph slot.
void MainComponent::selectDefaultDetailsForPage (int pageGroup)
{
    if (pageGroup == pageEffects)
    {
        const auto percent = juce::jlimit (0.0, 100.0, voiceMixLevelPercent());
        // Converts percent to the 0 to 4095 range: 50 percent gives 2047.5, which rounds to 2048.
        const auto value = juce::jlimit (0, 4095, roundHalfAwayToInt (percent / 100.0 * 4095.0));
        selectInterfaceTarget (voiceMixLevelName, voiceMixLevelNrpn, value, 0, 4095, {}, {}, false);
        return;
    }

    const char* parameterId = nullptr;

    // Both oscillator pages start at oscillator 1's semitone. A page not listed returns and keeps
    // the details already shown.
    switch (pageGroup)
    {
        case pagePerformance:   parameterId = "performance.tempo"; break;
        case pageOsc1:
        case pageOsc2:          parameterId = "osc1.semitone"; break;
        case pagePreFilterMix:  parameterId = "filter1.frequency"; break;
        case pageLfos:          parameterId = "lfo1.rate"; break;
        case pageEnvelopes:     parameterId = "env1.decay1time"; break;
        default:                return;
    }

    const auto* info = findParameterInfo (parameterId);
    const auto raw = currentParameterRawValue (parameterId);

    if (info != nullptr && raw.has_value())
        refreshParameterDetailsPanel (*info, *raw, changeSourceEditor, false);
}
