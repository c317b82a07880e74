#pragma once

#include "tools/AssignableTargetId.h"

/** Applies one host parameter change to the editor.

    The id is tried in a fixed order: as a described interface NRPN, as a live
    digital-effects cell, as a modulation-route field; whatever none of them handles goes
    to the plain parameter path, which sets the control and sends its NRPN.
    The editor's applyingHostParameterChange flag is set for the whole call and has its
    earlier value again afterwards, so nothing applied here is reported back to the host.

    Editor is MainComponent in the product; tests pass a recording stand-in. */
template <typename Editor>
void applyHostParameterChange (Editor& editor, const juce::String& targetId, int value)
{
    const juce::ScopedValueSetter<bool> applying (editor.applyingHostParameterChange, true);

    if (const auto nrpn = parseInterfaceTargetId (targetId))
        if (const auto description = editor.describeInterfaceNrpn (*nrpn))
            if (editor.applyValueToInterfaceTarget (*description, value))
                return;

    if (const auto cell = editor.resolveEffectTargetId (targetId))
        if (editor.applyValueToEffectTarget (*cell, value))
            return;

    if (const auto field = parseModTargetId (targetId))
        if (editor.applyValueToModTarget (*field, value))
            return;

    editor.applyParameterValueAndSend (targetId, value);
}
