// Assignable targets of host automation, the morph knob, macros and controllers.
#include "editor/MainComponent.h"

std::optional<InterfaceNrpnDescription> MainComponent::describeInterfaceNrpn (int)
{
    return std::nullopt;
}

bool MainComponent::applyValueToInterfaceTarget (const InterfaceNrpnDescription&, int)
{
    return false;
}

bool MainComponent::applyValueToEffectTarget (const EffectCellRef&, int)
{
    return false;
}

std::optional<ModRouteField> MainComponent::resolveModTargetId (const juce::String& id)
{
    return parseModTargetId (id);
}

bool MainComponent::applyValueToModTarget (const ModRouteField&, int)
{
    return false;
}

MidiControlAssignment MainComponent::classifyControllerEvent (const ControllerEvent& event)
{
    MidiControlAssignment result;
    result.inputType = event.kind;
    result.channel = event.channel < 1 ? 1 : juce::jmin (16, event.channel);
    result.controller = juce::jlimit (0, 127, event.controller);
    result.lsbController = juce::jlimit (0, 127, event.lsbController);
    return result;
}
