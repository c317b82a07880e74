// Assignable targets of host automation, the morph knob, macros and controllers.
#include "editor/MainComponent.h"

#include "device/Rounding.h"
#include "effects/DigitalEffectTable.h"
#include "effects/DigitalEffectTexts.h"
#include "effects/DigitalEffectValues.h"
#include "parameters/ComboValueConversions.h"
#include "parameters/ModulationRoutes.h"
#include "parameters/ParameterTexts.h"

namespace
{
// Gathers one target's name, NRPN, raw value and text. The raw value is held to 0..4095 here, so
// callers may pass a conversion result straight in; the fields not set here keep the defaults of
// InterfaceNrpnDescription.
InterfaceNrpnDescription describe (const char* name, int nrpn, int raw, const juce::String& valueText)
{
    InterfaceNrpnDescription description;
    description.displayName = name;
    description.nrpn = nrpn;
    description.rawValue = juce::jlimit (0, 4095, raw);
    description.valueText = valueText;
    return description;
}

/** A 0..100 level as the A6 takes it. */
int levelRaw (double percent)
{
    // The percentage is limited before scaling and the result again after it. 25 gives 1023.75 and
    // so 1024, while 120 counts as 100 and gives 4095.
    return juce::jlimit (0, 4095, roundHalfAwayToInt (juce::jlimit (0.0, 100.0, percent) / 100.0 * 4095.0));
}

// A switch uses only the two ends of the raw range, 4095 for on and 0 for off.
InterfaceNrpnDescription describeSwitch (const char* name, int nrpn, bool on)
{
    return describe (name, nrpn, on ? 4095 : 0, on ? "ON" : "OFF");
}
} // namespace

// Reads the current state of the controls on every call, so the raw value and text are those shown
// now. The cases also define which interface NRPNs can be assigned: isAssignableTargetId accepts
// an interface id only when this returns a description, so a new target needs a case here.
std::optional<InterfaceNrpnDescription> MainComponent::describeInterfaceNrpn (int nrpn)
{
    const auto pair = [this] (PercentPair which) { return percentPairs[static_cast<size_t> (which)].knob.getValue(); };

    switch (nrpn)
    {
        case 1793: return describe ("OSC ENGINE", nrpn, comboIndexToRaw (oscEngineList), oscEngineList.getText());
        case 1794: return describe ("FILTER ENGINE", nrpn, comboIndexToRaw (filterEngineList), filterEngineList.getText());
        case 3072: return describe ("VOICE MIX LEVEL", nrpn, percentToRaw (pair (voiceMixLevelPair), false),
                                    percentOrPanText (pair (voiceMixLevelPair), false));
        case 3073:
        {
            // The true flag has to go to both the raw conversion and the text, or the number and
            // its wording would follow different scales. The level in case 3072 passes false to
            // both.
            auto description = describe ("VOICE MIX PAN", nrpn, percentToRaw (pair (voiceMixPanPair), true),
                                         percentOrPanText (pair (voiceMixPanPair), true));
            description.panDisplay = true;
            return description;
        }
        case 3077: return describeSwitch ("VOICE MIX VOICE OUTPUT", nrpn, voiceOutputOn);
        // Route 1 reads MAIN and 2 reads AUX; every other value reads OFF.
        case 3078: return describe ("VOICE MIX OUTPUT", nrpn, voiceMixOutputToRaw (voiceMixOutputRoute),
                                    voiceMixOutputRoute == 1 ? "MAIN" : voiceMixOutputRoute == 2 ? "AUX" : "OFF");
        case 3331: return describe ("ANALOG DISTORTION SEND", nrpn, levelRaw (pair (distortionSendPair)),
                                    percentOrPanText (pair (distortionSendPair), false));
        case 3332: return describe ("ANALOG DISTORTION OUTPUT", nrpn, levelRaw (pair (distortionOutputPair)),
                                    percentOrPanText (pair (distortionOutputPair), false));
        case 3333: return describe ("ANALOG DISTORTION TYPE", nrpn, distortionTypeRaw (distortionTypeSelector.getSelectedId()),
                                    distortionTypeSelector.getText());
        // The mask bits do not follow the NRPN order: bit 1 is MAIN (3336), bit 2 is DFX1 (3334)
        // and bit 4 is DFX2 (3335). A mask of 5 therefore reads ON for MAIN and DFX2 and OFF for
        // DFX1.
        case 3334: return describeSwitch ("ANALOG DISTORTION DFX1 OUTPUT", nrpn, (distortionOutputMask & 2) != 0);
        case 3335: return describeSwitch ("ANALOG DISTORTION DFX2 OUTPUT", nrpn, (distortionOutputMask & 4) != 0);
        case 3336: return describeSwitch ("ANALOG DISTORTION MAIN OUTPUT", nrpn, (distortionOutputMask & 1) != 0);
        case 3603:
        {
            const auto algorithm = juce::jlimit (0, 28, digitalEffectAlgorithm);
            // The name may be null for an algorithm; the text of the effect list then stands in
            // for it.
            const auto* name = algorithmName (algorithm);
            return describe ("DIGITAL EFFECTS SELECTION", nrpn, algorithmIndexToRaw (algorithm),
                             name != nullptr ? juce::String (name) : digitalFxEffectList.getText());
        }
        default:   return std::nullopt;
    }
}

// Tests the kinds of id in turn, and an interface id is decided by its own test without reaching
// the later ones. An effect id needs only to parse, even if the current algorithm has no such
// cell, so an assignment can outlast a change of algorithm.
bool MainComponent::isAssignableTargetId (const juce::String& targetId)
{
    if (targetId.isEmpty())
        return false;

    if (isMorphOrMacroTargetId (targetId) || parseModTargetId (targetId).has_value())
        return true;

    if (const auto nrpn = parseInterfaceTargetId (targetId))
        return describeInterfaceNrpn (*nrpn).has_value();

    if (parseEffectTargetId (targetId).has_value())
        return true;

    return findParameterControl (targetId) != nullptr;
}

// Tries the precise names first and the numbered fallbacks after them, so an id that parses but
// cannot be described at the moment still gets a readable text. The last text is returned only
// when no kind of target matches.
juce::String MainComponent::describeTargetId (const juce::String& targetId)
{
    if (targetId == morphTargetId)
        return "MORPH KNOB";

    // Macros count from 0 inside and from 1 on screen, so index 0 reads MACRO 1. A negative index
    // means that the id is no macro.
    if (const auto macro = parseMacroTargetId (targetId); macro >= 0)
        return "MACRO " + juce::String (macro + 1);

    if (const auto field = parseModTargetId (targetId))
        return field->displayName.toUpperCase();

    const auto interfaceNrpn = parseInterfaceTargetId (targetId);

    if (interfaceNrpn.has_value())
        if (const auto description = describeInterfaceNrpn (*interfaceNrpn))
            return description->displayName.toUpperCase();

    const auto effectTarget = parseEffectTargetId (targetId);

    // The title is used only if the cell still carries the NRPN in the id. After a change of
    // algorithm the same column and row can hold another parameter, whose title would be wrong
    // here; the numbered text below is used instead.
    if (effectTarget.has_value() && resolveEffectTargetId (targetId).has_value())
        if (const auto cell = describeDigitalEffectCell (effectTarget->column, effectTarget->row);
            cell.has_value() && cell->nrpn == effectTarget->nrpn)
            return cell->title.toUpperCase();

    // Reached by an interface id whose NRPN has no case in describeInterfaceNrpn.
    if (interfaceNrpn.has_value())
        return "INTERFACE NRPN " + juce::String (*interfaceNrpn);

    if (effectTarget.has_value())
        return "DIGITAL EFFECTS PARAMETER " + juce::String (effectTarget->nrpn);

    if (const auto* control = findParameterControl (targetId))
        return shortParameterLabel (control->getInfo()).toUpperCase();

    return "NO ASSIGNABLE PARAMETER SELECTED";
}

// Brings the editor, the macro knobs and the device to one value. Returns false, with nothing
// changed, when the description has a negative NRPN.
bool MainComponent::applyValueToInterfaceTarget (const InterfaceNrpnDescription& description, int raw)
{
    if (description.nrpn < 0)
        return false;

    // The limits come from the description, not from a fixed 0..4095, and the minimum must not
    // exceed the maximum. All steps below use this limited value, so knobs and device agree.
    const auto value = juce::jlimit (description.rawMinimum, description.rawMaximum, raw);

    // The algorithm is chosen as on the effects page, which sends it and reads its values back.
    if (description.nrpn == 3603)
    {
        digitalEffectAlgorithmChanged (algorithmIndexFromRaw (value), true, true);
        // This path returns by itself, so the macro knobs have to be synced here as well as in the
        // general path below.
        syncMacroKnobsWithInterfaceNrpn (3603, value);
        return true;
    }

    applyIncomingInterfaceNrpn (description.nrpn, value, false);
    syncMacroKnobsWithInterfaceNrpn (description.nrpn, value);
    sendInterfaceNrpn ({}, description.nrpn, value, false, {}, {});
    refreshEffectsRouting();
    return true;
}

//==============================================================================================
// Host targets read back and restored

int MainComponent::parameterControlIndex (const juce::String& parameterId) const
{
    // The position found is the same index by which readTargetValue and restoreTargetValue reach a
    // control. An unknown id gives -1, which their range checks reject.
    for (size_t i = 0; i < parameterControls.size(); ++i)
        if (parameterId == parameterControls[i]->getInfo().id)
            return static_cast<int> (i);

    return -1;
}

bool MainComponent::isLiveEffectCell (const EffectCellRef& cell)
{
    return describeLiveEffectCell (cell, false).has_value();
}

// Returns nothing, not 0, when the target has no value at present, because 0 is a valid raw value.
// Cases that find nothing break out to the common return at the end.
std::optional<int> MainComponent::readTargetValue (const HostTarget& target)
{
    switch (target.kind)
    {
        case HostTarget::Kind::interfaceNrpn:
            if (const auto description = describeInterfaceNrpn (target.nrpn))
                return description->rawValue;
            break;

        case HostTarget::Kind::effectCell:
            if (const auto shown = describeLiveEffectCell (target.cell, false))
                return shown->currentRaw;
            break;

        case HostTarget::Kind::modField:
            return modRouteFieldRaw (target.field.route, target.field.fieldCode);

        case HostTarget::Kind::parameter:
            // Rejects -1 as well as an index past the end before the cast to size_t, which would
            // turn a negative index into a huge one.
            if (juce::isPositiveAndBelow (target.parameterIndex, static_cast<int> (parameterControls.size())))
                return parameterControls[static_cast<size_t> (target.parameterIndex)]->getRawValue();
            break;

        case HostTarget::Kind::none:
            break;
    }

    return std::nullopt;
}

std::optional<int> MainComponent::readTargetValue (const juce::String& targetId)
{
    // Resolves the id anew on each call; a caller that already holds a HostTarget can use the
    // other overload and skip this step.
    return readTargetValue (resolveHostTarget (*this, targetId));
}

bool MainComponent::restoreTargetValue (const HostTarget& target, int value)
{
    // The flag stays true during the whole restore and gets its former value back at every return
    // below, so a nested call does not clear it too early.
    const juce::ScopedValueSetter<bool> restoring (applyingHostParameterChange, true);

    switch (target.kind)
    {
        case HostTarget::Kind::interfaceNrpn:
            // As a Program dump's value: the algorithm's values come with the project, not
            // from a readback.
            routeInterfaceNrpn (target.nrpn, juce::jlimit (0, 4095, value), false);
            return true;

        case HostTarget::Kind::effectCell:
            // A cell that is not live under the current algorithm is refused before anything is
            // written to the grid.
            if (! isLiveEffectCell (target.cell))
                return false;

            applyDigitalEffectCellRaw (target.cell.column, target.cell.row, juce::jlimit (0, 4095, value));
            refreshEffectsRouting();
            return true;

        case HostTarget::Kind::modField:
            // Routes are stored whole, so the one restored field is first merged into a full
            // route. Without a result nothing is stored and the restore reports false.
            if (const auto route = modRouteWithFieldValue (target.field, value))
            {
                const juce::String routeName (modRouteNrpns (target.field.route)->name);
                storeModRouteState (modRouteIndex (routeName), *route);
                // The indicator follows the enabled state of the merged route, since the restored
                // field may be the one that changes it.
                updateModRouteIndicator (routeName, route->enabled);
                return true;
            }

            return false;

        case HostTarget::Kind::parameter:
            if (! juce::isPositiveAndBelow (target.parameterIndex, static_cast<int> (parameterControls.size())))
                return false;

            // The value is handed to the control as given, with no limit applied here, and this
            // case has no send call of its own.
            parameterControls[static_cast<size_t> (target.parameterIndex)]->setRawValueSilently (value);
            return true;

        case HostTarget::Kind::none:
            break;
    }

    return false;
}
