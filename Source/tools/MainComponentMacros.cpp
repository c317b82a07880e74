// The MACROS sidebar tool: eight controls, each sweeping one target over its whole range and
// following it when it changes elsewhere.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectValues.h"
#include "overlays/ColourSchemes.h"
#include "parameters/ParameterTexts.h"
#include "tools/MacroLabels.h"
#include "tools/UnitScaling.h"

#include <cmath>

namespace
{
// The loops below index the sliders, labels and targets up to this count, so those arrays must
// hold at least as many entries.
constexpr int macroCount = 8;

bool isMacroIndex (int index) noexcept
{
    return index >= 0 && index < macroCount;
}

/** Where a value lies in minimum..maximum as 0..1; 0 for an empty range. */
double fractionInRange (int value, int minimum, int maximum) noexcept
{
    // Also keeps the division below from dividing by zero.
    if (maximum <= minimum)
        return 0.0;

    // A value of 30 in 20..60 gives 10 / 40 = 0.25; values outside the range land on 0 or 1.
    return (juce::jlimit (minimum, maximum, value) - minimum) / static_cast<double> (maximum - minimum);
}

/** Where a parameter's raw value puts a macro that drives it: switches at their ends, option
    buttons at their option's step, everything else by the raw range. */
double parameterFraction (const A6ParameterInfo& info, int raw) noexcept
{
    // Taking the smaller and larger end first lets the clamp work whichever way round the range is
    // given.
    const auto clamped = juce::jlimit (juce::jmin (info.rawMin, info.rawMax), juce::jmax (info.rawMin, info.rawMax), raw);

    switch (info.controlKind)
    {
        case controlToggle:
        case controlLatchedButton:
            // Only the exact off value counts as off; every other value puts the knob at the top.
            return clamped == info.offRaw ? 0.0 : 1.0;

        case controlEnumButtons:
        {
            // The smaller of the two counts is used, so the loop never reads past the stored
            // options.
            const auto count = juce::jmin (static_cast<int> (info.optionCount), static_cast<int> (info.options.size()));

            // Without options the control is a plain range, as unitToParameterRaw reads it.
            if (count <= 0)
                break;

            // A single option has no steps, and count - 1 would be a zero divisor.
            if (count < 2)
                return 0.0;

            auto nearest = 0;

            // The comparison is strict, so a tie keeps the earlier option. With option values 0,
            // 10 and 20, a raw value of 14 is nearest to index 1 and gives 1 / 2 = 0.5.
            for (int i = 1; i < count; ++i)
                if (std::abs (info.options[static_cast<size_t> (i)].raw - raw) < std::abs (info.options[static_cast<size_t> (nearest)].raw - raw))
                    nearest = i;

            return nearest / static_cast<double> (count - 1);
        }

        default:
            break;
    }

    return fractionInRange (raw, info.rawMin, info.rawMax);
}
} // namespace

//==============================================================================================
void MainComponent::wireMacroPage()
{
    for (size_t i = 0; i < macroSliders.size(); ++i)
    {
        // The index is captured by value, as the loop variable is gone when the knob moves.
        macroSliders[i].onValueChange = [this, i] { macroKnobChanged (static_cast<int> (i)); };
        macroSliders[i].addMouseListener (this, false);
        macroLabels[i].addMouseListener (this, false);
    }

    macroAssignModeButton.onClick = [this] { setMacroAssignMode (macroAssignModeButton.getToggleState()); };
    macroClearButton.onClick = [this] { enterMacroClearMode(); };
}

bool MainComponent::isAnyMacroAssigned() const
{
    // A target of blanks counts as unassigned, here and wherever the target is trimmed.
    return std::any_of (macroTargets.begin(), macroTargets.end(), [] (const juce::String& t) { return t.trim().isNotEmpty(); });
}

// Matches by address against the knobs and their captions. True means the click belonged to a
// macro and has been handled by selectMacro.
bool MainComponent::macroButtonClicked (juce::Component* component)
{
    if (component == nullptr)
        return false;

    for (int i = 0; i < macroCount; ++i)
    {
        if (component == &macroSliders[static_cast<size_t> (i)] || component == &macroLabels[static_cast<size_t> (i)])
        {
            selectMacro (i);
            return true;
        }
    }

    return false;
}

// What a selection does depends on the mode: clear mode removes the assignment, assign mode starts
// waiting for a parameter, and otherwise only the status is shown. Clear mode is tested first
// because it runs inside assign mode.
void MainComponent::selectMacro (int index)
{
    if (! isMacroIndex (index))
        return;

    selectedMacro = index;
    macroAwaitingTarget = false;
    macroStatusMessage.clear();
    // Target ids count from 1, so index 0 selects "__macro1".
    selectMidiControlTarget ("__macro" + juce::String (index + 1));

    if (macroClearMode)
    {
        // clearMacroAssignment refreshes the status and panel itself, hence the early return.
        clearMacroAssignment (index);
        return;
    }

    if (macroAssignMode)
    {
        macroAwaitingTarget = true;
        setMacroStatusMessage ("SELECT PARAMETER");
    }
    else
    {
        refreshMacroStatusText();
    }

    refreshMacroPanel();
}

void MainComponent::macroKnobChanged (int index)
{
    // The guard is up while code positions a knob, so following a target does not send the value
    // back to it.
    if (macroKnobUpdateGuard || ! isMacroIndex (index))
        return;

    // Turning a knob also selects it, with all that selectMacro does in the current mode. In
    // assign mode the turn ends there and no value goes out.
    selectMacro (index);

    if (macroAssignMode)
        return;

    const auto& target = macroTargets[static_cast<size_t> (index)];

    if (target.trim().isEmpty())
        return;

    // The knob runs 0..100, so a position of 25 becomes 0.25.
    const auto x = juce::jlimit (0.0, 1.0, macroSliders[static_cast<size_t> (index)].getValue() / 100.0);

    if (applyMacroValue (target, x))
    {
        macroStatusMessage.clear();
        refreshMacroStatusText();
        storeSidebarStateAndMarkDirty();
    }
    else
    {
        setMacroStatusMessage ("MACRO " + juce::String (index + 1) + ": ASSIGNMENT NOT FOUND.");
    }
}

// Looks the target up as a parameter control, then as an effect cell, then as an interface NRPN;
// the first match takes the value. False makes macroKnobChanged report a missing assignment.
bool MainComponent::applyMacroValue (const juce::String& targetId, double x)
{
    x = juce::jlimit (0.0, 1.0, x);

    if (targetId.isEmpty())
        return false;

    if (auto* control = findParameterControl (targetId))
    {
        const auto& info = control->getInfo();
        const auto raw = unitToParameterRaw (x, info);

        {
            // The flag stays set through the change callbacks and the refreshes, and returns to
            // its former value when the block ends.
            const juce::ScopedValueSetter<bool> moving (macroInProgress, true);
            control->setRawValueAndNotify (raw);

            // With "Send immediately" on the control's change callback has sent the value.
            if (! sendImmediately.getToggleState())
                sendControlNrpn (info, raw);

            refreshDisplayModelsAfterEdit (true);
            refreshEffectsRouting();
        }

        return true;
    }

    if (const auto cell = resolveEffectTargetId (targetId))
    {
        const auto raw = unitToRawRange (x, 0, 4095);

        {
            const juce::ScopedValueSetter<bool> moving (macroInProgress, true);
            // The grid's own change handler shows and sends the value.
            digitalEffectKnobs[static_cast<size_t> (cell->column)][static_cast<size_t> (cell->row)]
                .setValue (digitalEffectRawToValue (cell->column, cell->label, raw, cell->panDisplay), juce::sendNotificationSync);
        }

        // Runs after the flag has been restored and moves every macro that shares this cell,
        // including the one being turned. setMacroKnobPosition raises the knob guard, so this
        // starts no new sweep.
        syncMacroKnobsWithTarget (targetId, raw, 0, 4095);
        return true;
    }

    if (const auto nrpn = parseInterfaceTargetId (targetId))
    {
        if (const auto description = describeInterfaceNrpn (*nrpn))
        {
            const juce::ScopedValueSetter<bool> moving (macroInProgress, true);
            // The description supplies the range, so the ends of the knob reach the ends of that
            // NRPN's own raw values.
            return applyValueToInterfaceTarget (*description, unitToRawRange (x, description->rawMinimum, description->rawMaximum));
        }
    }

    return false;
}

//==============================================================================================
void MainComponent::setMacroAssignMode (bool on)
{
    // Switching either way starts afresh: nothing selected, nothing awaited and clear mode off.
    macroAssignMode = on;
    macroAwaitingTarget = false;
    macroClearMode = false;
    selectedMacro = -1;
    macroAssignModeButton.setToggleState (on, juce::dontSendNotification);

    if (on)
    {
        setMacroStatusMessage ("SELECT MACRO TO ASSIGN");
    }
    else
    {
        macroStatusMessage.clear();
        refreshMacroStatusText();
    }

    refreshMacroPanel();
}

// Clear mode needs assign mode and at least one assignment. When either is lacking, the click just
// leaves clear mode off and refreshes the page.
void MainComponent::enterMacroClearMode()
{
    if (macroAssignMode && isAnyMacroAssigned())
    {
        macroClearMode = true;
        macroAwaitingTarget = false;
        selectedMacro = -1;
        macroStatusMessage.clear();
        refreshMacroStatusText();
        refreshMacroPanel();
        return;
    }

    macroClearMode = false;
    refreshMacroPanel();
    refreshMacroStatusText();
}

void MainComponent::clearMacroAssignment (int index)
{
    if (! isMacroIndex (index))
        return;

    const auto i = static_cast<size_t> (index);

    // Nothing to remove, so the stored state is left alone and not marked as changed.
    if (macroTargets[i].trim().isEmpty())
    {
        refreshMacroStatusText();
        refreshMacroPanel();
        return;
    }

    macroTargets[i].clear();

    {
        // The knob returns to 0 without sweeping anything.
        const juce::ScopedValueSetter<bool> guard (macroKnobUpdateGuard, true);
        macroSliders[i].setValue (0.0, juce::dontSendNotification);
    }

    selectedMacro = -1;

    // Clear mode stays on for further macros until the last assignment is gone. With two assigned,
    // the first clear keeps it and the second ends it.
    if (! isAnyMacroAssigned())
        macroClearMode = false;

    refreshMacroStatusText();
    refreshMacroPanel();
    storeSidebarStateAndMarkDirty();
}

bool MainComponent::assignParameterToSelectedMacro (const A6ParameterInfo& info, int rawValue)
{
    // Works only after selectMacro has begun waiting for a parameter; momentary buttons are
    // refused. False leaves the assignment as it was.
    if (! macroAssignMode || ! macroAwaitingTarget || ! isMacroIndex (selectedMacro) || info.controlKind == controlMomentaryButton)
        return false;

    macroTargets[static_cast<size_t> (selectedMacro)] = info.id;
    macroAwaitingTarget = false;
    // The target must be stored first, because the sync finds its knobs by comparing targets. It
    // also moves other macros that drive the same parameter.
    syncMacroKnobsWithParameter (info, rawValue);
    setMacroStatusMessage ("PARAMETER ASSIGNED.");
    refreshMacroPanel();
    storeSidebarStateAndMarkDirty();
    return true;
}

bool MainComponent::assignTargetToSelectedMacro (const juce::String& targetId, int value, int minimum, int maximum)
{
    if (! macroAssignMode || ! macroAwaitingTarget || ! isMacroIndex (selectedMacro))
        return false;

    // Morph and macro ids are refused, so a macro cannot drive another macro or itself. Parameters
    // with a control go through assignParameterToSelectedMacro.
    if (targetId.isEmpty() || isMorphOrMacroTargetId (targetId) || findParameterControl (targetId) != nullptr)
        return false;

    // Only a target that can be described or resolved at this moment is accepted.
    const auto nrpn = parseInterfaceTargetId (targetId);
    const auto known = (nrpn.has_value() && describeInterfaceNrpn (*nrpn).has_value()) || resolveEffectTargetId (targetId).has_value();

    if (! known)
        return false;

    macroTargets[static_cast<size_t> (selectedMacro)] = targetId;
    macroAwaitingTarget = false;
    // The caller's value and range place this one knob, so the target does not jump when the knob
    // is first turned.
    setMacroKnobFromRange (selectedMacro, value, minimum, maximum);
    setMacroStatusMessage ("PARAMETER ASSIGNED.");
    refreshMacroPanel();
    storeSidebarStateAndMarkDirty();
    return true;
}

//==============================================================================================
void MainComponent::setMacroKnobPosition (int index, double fraction)
{
    if (! isMacroIndex (index))
        return;

    auto& slider = macroSliders[static_cast<size_t> (index)];
    // Kept for comparison after the move: the slider may round to its interval, and a position
    // that ends up unchanged must not mark the project as changed.
    const auto before = slider.getValue();

    {
        const juce::ScopedValueSetter<bool> guard (macroKnobUpdateGuard, true);
        slider.setValue (juce::jlimit (0.0, 100.0, fraction * 100.0), juce::dontSendNotification);
    }

    // The knob's position is a tool a host project keeps.
    if (std::abs (slider.getValue() - before) > 0.0)
        noteProjectStateChange();

    // The status line shows the target's current value, so it has to follow when the selected
    // macro moves.
    if (index == selectedMacro)
        refreshMacroStatusText();
}

void MainComponent::setMacroKnobFromRange (int index, int value, int minimum, int maximum)
{
    setMacroKnobPosition (index, fractionInRange (value, minimum, maximum));
}

void MainComponent::syncMacroKnobsWithTarget (const juce::String& targetId, int value, int minimum, int maximum)
{
    if (targetId.isEmpty())
        return;

    // There is no early exit, since several macros may share one target.
    for (int i = 0; i < macroCount; ++i)
        if (macroTargets[static_cast<size_t> (i)] == targetId)
            setMacroKnobFromRange (i, value, minimum, maximum);
}

void MainComponent::syncMacroKnobsWithInterfaceNrpn (int nrpn, int value)
{
    if (const auto description = describeInterfaceNrpn (nrpn))
        syncMacroKnobsWithTarget (makeInterfaceTargetId (nrpn), value, description->rawMinimum, description->rawMaximum);
}

void MainComponent::syncMacroKnobsWithParameter (const A6ParameterInfo& info, int rawValue)
{
    const juce::String id (info.id);

    for (int i = 0; i < macroCount; ++i)
        if (macroTargets[static_cast<size_t> (i)] == id)
            setMacroKnobPosition (i, parameterFraction (info, rawValue));
}

// Positions all knobs from the current values of their targets. A macro without a target, or with
// one that cannot be found, keeps its position.
void MainComponent::syncAllMacroKnobs()
{
    for (int i = 0; i < macroCount; ++i)
    {
        const auto& target = macroTargets[static_cast<size_t> (i)];

        if (target.isEmpty())
            continue;

        if (const auto* control = findParameterControl (target))
        {
            setMacroKnobPosition (i, parameterFraction (control->getInfo(), control->getRawValue()));
        }
        else if (const auto nrpn = parseInterfaceTargetId (target); nrpn.has_value() && describeInterfaceNrpn (*nrpn).has_value())
        {
            const auto description = describeInterfaceNrpn (*nrpn);
            setMacroKnobPosition (i, fractionInRange (description->rawValue, description->rawMinimum, description->rawMaximum));
        }
        else if (const auto cell = resolveEffectTargetId (target))
        {
            // A raw value of 819 gives 819 / 4095 = 0.2, which puts the knob at 20.
            setMacroKnobPosition (i, juce::jlimit (0, 4095, cell->currentRaw) / 4095.0);
        }
    }
}

//==============================================================================================
juce::String MainComponent::macroButtonText (int index)
{
    // The caption is built from the target on each call, so it follows a changed display name at
    // the next panel refresh.
    if (! isMacroIndex (index))
        return "NOT FOUND";

    const auto target = macroTargets[static_cast<size_t> (index)].trim();

    if (target.isEmpty())
        return "MACRO " + juce::String (index + 1);

    if (const auto* control = findParameterControl (target))
        return normaliseMacroLabelText (shortParameterLabel (control->getInfo()));

    if (const auto nrpn = parseInterfaceTargetId (target))
        if (const auto description = describeInterfaceNrpn (*nrpn))
            return normaliseMacroLabelText (description->displayName);

    if (const auto cell = resolveEffectTargetId (target))
        return normaliseMacroLabelText (cell->title);

    if (const auto field = parseModTargetId (target))
        return normaliseMacroLabelText (field->displayName);

    return "NOT FOUND";
}

// Describes the target's present value, using the same order of lookup for controls, interface
// NRPNs and effect cells as syncAllMacroKnobs.
juce::String MainComponent::macroStatusText (int index)
{
    if (! isMacroIndex (index))
        return "SELECT A MACRO.";

    const auto number = juce::String (index + 1);
    const auto& target = macroTargets[static_cast<size_t> (index)];

    if (target.trim().isEmpty())
        return "MACRO " + number + ": UNASSIGNED";

    if (const auto* control = findParameterControl (target))
    {
        const auto& info = control->getInfo();
        const auto raw = control->getRawValue();
        juce::String value;

        switch (info.controlKind)
        {
            case controlContinuous:
                value = control->formatDisplayValue (control->rawToDisplayValue (raw));
                break;

            case controlToggle:
            case controlLatchedButton:
                value = raw == info.offRaw ? "Off" : "On";
                break;

            case controlEnumButtons:
            {
                // Stays when no option has exactly this raw value. parameterFraction picks the
                // nearest option instead, so the knob can rest on a step while the text reads
                // CUSTOM.
                value = "Custom";

                for (int i = 0; i < juce::jmin (static_cast<int> (info.optionCount), static_cast<int> (info.options.size())); ++i)
                {
                    if (info.options[static_cast<size_t> (i)].raw == raw)
                    {
                        value = info.options[static_cast<size_t> (i)].label;
                        break;
                    }
                }

                break;
            }

            default:
                value = "Press";
                break;
        }

        return juce::String (info.name).toUpperCase() + " = " + value.toUpperCase();
    }

    if (const auto nrpn = parseInterfaceTargetId (target))
        if (const auto description = describeInterfaceNrpn (*nrpn))
            return description->displayName.toUpperCase() + " = " + description->valueText.toUpperCase();

    if (const auto cell = resolveEffectTargetId (target))
        return cell->title.toUpperCase() + " = " + cell->valueText.toUpperCase();

    return "MACRO " + number + ": ASSIGNMENT NOT FOUND";
}

void MainComponent::setMacroStatusMessage (const juce::String& text)
{
    // The text is stored as well as shown, so later refreshes repeat it until something clears it.
    macroStatusMessage = text;
    macroDisplay.setDisplayText (text);
}

void MainComponent::refreshMacroStatusText()
{
    juce::String text;

    // The order sets the precedence: the clear prompt hides a stored message, and a stored message
    // hides the prompts and the value. Callers that want the live value must clear the message
    // first.
    if (macroClearMode)
        text = "SELECT A MACRO TO CLEAR";
    else if (macroStatusMessage.isNotEmpty())
        text = macroStatusMessage;
    else if (! isMacroIndex (selectedMacro))
        text = macroAssignMode ? "SELECT MACRO TO ASSIGN" : "SELECT A MACRO.";
    else if (macroAssignMode && macroAwaitingTarget)
        text = "SELECT PARAMETER";
    else
        text = macroStatusText (selectedMacro);

    macroDisplay.setDisplayText (text);
}

void MainComponent::refreshMacroPanel()
{
    const auto anyAssigned = isAnyMacroAssigned();

    // Enforces on each refresh that clear mode cannot outlast assign mode or the last assignment.
    if (! macroAssignMode || ! anyAssigned)
        macroClearMode = false;

    const auto base = getLayoutBaseColour();
    const auto highlight = getLayoutHighlightColour();
    macroAssignModeButton.setToggleState (macroAssignMode, juce::dontSendNotification);
    setLedState (macroAssignLed, macroAssignMode);

    for (auto* button : { &macroAssignModeButton, &macroClearButton })
    {
        button->setColour (juce::TextButton::buttonColourId, base);
        button->setColour (juce::TextButton::buttonOnColourId, highlight);
    }

    macroClearButton.setEnabled (macroAssignMode && anyAssigned);

    const auto captionColour = layoutColourList.getSelectedId() == layoutHeckBlack ? juce::Colours::white : juce::Colours::black;

    for (int i = 0; i < macroCount; ++i)
    {
        const auto index = static_cast<size_t> (i);
        const auto assigned = macroTargets[index].trim().isNotEmpty();
        // In assign mode unassigned macros are shown as active too, because they can be picked; in
        // clear mode only assigned ones are.
        const auto active = assigned || (! macroClearMode && macroAssignMode);
        // Of 255, 0x4c is about 30 percent for an inactive caption and 0xdb about 86 percent for
        // an active one; the selected macro is fully opaque.
        const auto alpha = ! active ? 0x4c : i == selectedMacro ? 0xff : 0xdb;

        macroLabels[index].setText (macroButtonText (i), juce::dontSendNotification);
        macroLabels[index].setColour (juce::Label::textColourId, captionColour.withAlpha (static_cast<juce::uint8> (alpha)));
        macroSliders[index].setAlpha (active ? 1.0f : 0.34f);
    }
}
