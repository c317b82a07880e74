// Control lookup, the mirroring of controls that share an NRPN, and the one-entry clipboard of
// parameter values.
#include "editor/MainComponent.h"


#include <cstring>

ParameterControl* MainComponent::findParameterControl (const juce::String& parameterId) const
{
    // The pointer returned belongs to parameterControls and is dead once deleteParameterControls
    // has run, so it should not be kept across a rebuild. An unknown id gives null, which callers
    // must test.
    for (const auto& control : parameterControls)
        if (parameterId == control->getInfo().id)
            return control.get();

    return nullptr;
}

ParameterControl* MainComponent::findParameterControlForCString (const char* parameterId) const
{
    // The null test comes before the String is built, so a missing id simply finds no control.
    return parameterId == nullptr ? nullptr : findParameterControl (juce::String (juce::CharPointer_UTF8 (parameterId)));
}

// The page widgets' setters: a move that leaves the raw value as it was sends and marks nothing.
void MainComponent::setParameterRaw (const juce::String& parameterId, int raw)
{
    if (auto* control = findParameterControl (parameterId))
        control->setRawValueFromMove (raw);
}

void MainComponent::setParameterDisplayValue (const juce::String& parameterId, double displayValue)
{
    auto* control = findParameterControl (parameterId);

    if (control == nullptr)
        return;

    // Buttons and other stepped controls take the display value through their own slider handling;
    // the clamping and conversion below are for continuous controls.
    if (control->getInfo().controlKind != controlContinuous)
    {
        control->applySliderValue (displayValue, false);
        return;
    }

    // The limits are the control's current ones, read at the time of the move, and the clamp is
    // done in display units before the conversion to raw.
    const auto clamped = juce::jlimit (control->getCurrentRangeMin(), control->getCurrentRangeMax(), displayValue);
    control->setRawValueFromMove (control->displayToRawValue (clamped));
}

ParameterControl* MainComponent::controlOfRow (int row) const
{
    // Row -1 or a row past the table gives null, so the table lookup below stays in bounds.
    if (! juce::isPositiveAndBelow (row, a6ParameterCount))
        return nullptr;

    const auto* id = a6ParameterTable[static_cast<size_t> (row)].id;

    // Straight to the row's position; a list that is not in table order is searched.
    if (static_cast<size_t> (row) < parameterControls.size())
        if (auto* control = parameterControls[static_cast<size_t> (row)].get(); control != nullptr && std::strcmp (control->getInfo().id, id) == 0)
            return control;

    return findParameterControlForCString (id);
}

void MainComponent::syncControlsSharingNrpn (const A6ParameterInfo& info, int rawValue)
{
    // A negative number means the row has no NRPN. Without this test, rows without one would count
    // as sharing it and copy each other's values.
    if (info.nrpn < 0)
        return;

    const juce::String id (info.id);

    for (auto& control : parameterControls)
    {
        const auto& other = control->getInfo();

        // The control that changed is skipped by its id. The silent setter matters: one that
        // reported through onValueChanged would lead back here by way of onControlValueChanged.
        if (other.nrpn == info.nrpn && id != other.id)
            control->setRawValueSilently (rawValue);
    }
}

//==============================================================================================
void MainComponent::copyControlValue (const ParameterControl& control)
{
    copiedParameterValue = makeParameterClipboard (control.getInfo(), control.getRawValue());
    appendMonitorLog ("Copied " + copiedParameterValue.name + " value " + juce::String (copiedParameterValue.rawValue) + ".\n");
}

void MainComponent::copyParameterValue()
{
    const auto* control = findParameterControl (selectedParameterId);

    // Momentary buttons are refused just like a missing selection, and the clipboard keeps its
    // earlier entry.
    if (control != nullptr && control->getInfo().controlKind != controlMomentaryButton)
    {
        copyControlValue (*control);
        return;
    }

    getLookAndFeel().playAlertSound();
    appendMonitorLog ("Copy parameter value is unavailable. Select a copyable parameter first.\n");
}

void MainComponent::pasteParameterValue()
{
    auto* control = findParameterControl (selectedParameterId);

    if (control == nullptr)
    {
        getLookAndFeel().playAlertSound();
        appendMonitorLog ("Paste parameter value is unavailable. Select a compatible target parameter first.\n");
        return;
    }

    const auto& info = control->getInfo();
    const auto& copy = copiedParameterValue;

    // Compatibility is judged against the target's row before anything is changed, so a blocked
    // paste leaves the control and the program as they were.
    if (! isParameterClipboardCompatible (copy, info))
    {
        getLookAndFeel().playAlertSound();
        appendMonitorLog ("Paste parameter value blocked. Copied " + copy.name + " is not compatible with "
                          + juce::String (info.name) + ".\n");
        return;
    }

    // The value is set silently, so the steps that belong to an edit follow here by hand. The
    // later calls read the value back from the control, so they use what it really holds.
    control->setRawValueSilently (copy.rawValue);
    markProgramEdited();
    refreshParameterDetailsPanel (info, control->getRawValue(), changeSourceEditor, true);
    refreshAllParameterDisplays();

    // A paste reaches the A6 at once when immediate sending is on; otherwise it stays in the
    // editor.
    if (sendImmediately.getToggleState())
        sendControlNrpn (info, control->getRawValue());

    appendMonitorLog ("Pasted " + copy.name + " value " + juce::String (copy.rawValue) + " to " + juce::String (info.name) + ".\n");
}
