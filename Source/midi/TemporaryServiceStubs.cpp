// Placeholders of services that other subsystems provide to the MIDI link and the NRPN
// senders. Each records its call in temporaryServiceCalls and does nothing else. Delete a
// placeholder (and its declaration in the MIDI link section of MainComponent.h) when the
// real service arrives.
#include "editor/MainComponent.h"

void MainComponent::refreshProgramNameAndHints()
{
    temporaryServiceCalls.add ("refreshProgramNameAndHints");
}

void MainComponent::startProgramSync()
{
    temporaryServiceCalls.add ("startProgramSync");
}

void MainComponent::applyStoredEditorParameterValues()
{
    temporaryServiceCalls.add ("applyStoredEditorParameterValues");
}

void MainComponent::clearWedgePresetAssignment (const juce::String& reason)
{
    temporaryServiceCalls.add ("clearWedgePresetAssignment " + reason);
}

void MainComponent::syncMacroKnobsWithInterfaceNrpn (int nrpn, int value)
{
    temporaryServiceCalls.add ("syncMacroKnobsWithInterfaceNrpn " + juce::String (nrpn) + " " + juce::String (value));
}

void MainComponent::showFxMapLastEdit (const juce::String& action, int nrpn, int value)
{
    temporaryServiceCalls.add ("showFxMapLastEdit " + action + "|" + juce::String (nrpn) + "|" + juce::String (value));
}

// Services of the incoming side, from other subsystems. Those called on the delivering (MIDI)
// thread note their calls in handOverPlaceholderCalls under its lock instead.
void MainComponent::noteHandOverPlaceholderCall (const juce::String& call)
{
    const juce::ScopedLock lock (handOverPlaceholderLock);
    handOverPlaceholderCalls.add (call);
}

bool MainComponent::handleControllerInput (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall ("handleControllerInput " + juce::String::toHexString (message.getRawData(), message.getRawDataSize()));
    return true;
}

void MainComponent::handleProgramChange (const juce::MidiMessage& message)
{
    noteHandOverPlaceholderCall ("handleProgramChange ch=" + juce::String (message.getChannel())
                                 + " program=" + juce::String (message.getProgramChangeNumber()));
}

void MainComponent::handleBankSelect (int channel, int value)
{
    noteHandOverPlaceholderCall ("handleBankSelect ch=" + juce::String (channel) + " value=" + juce::String (value));
}

bool MainComponent::syncWaitsForEditBuffer() const
{
    return false;
}

bool MainComponent::isEffectReadbackEcho (int, int) const
{
    return false;
}

void MainComponent::applyIncomingInterfaceNrpn (int nrpn, int value, bool startReadback)
{
    temporaryServiceCalls.add ("applyIncomingInterfaceNrpn " + juce::String (nrpn) + " " + juce::String (value)
                               + (startReadback ? " readback" : ""));
}

juce::String MainComponent::effectCellNameForNrpn (int)
{
    return {};
}

// Services that the parameter details and help call, from the tools, overlays, route,
// appearance, page and digital-effects work. Each records its call and answers as if nothing
// were assigned, shown or stored yet.
namespace
{
juce::String describeCall (const juce::String& name, const A6ParameterInfo& info, int rawValue)
{
    return name + " " + juce::String (info.id) + " " + juce::String (rawValue);
}
} // namespace

void MainComponent::syncMacroKnobsWithParameter (const A6ParameterInfo& info, int rawValue)
{
    temporaryServiceCalls.add (describeCall ("syncMacroKnobsWithParameter", info, rawValue));
}

void MainComponent::syncMorphSlotsWithParameter (const A6ParameterInfo& info, int rawValue)
{
    temporaryServiceCalls.add (describeCall ("syncMorphSlotsWithParameter", info, rawValue));
}

void MainComponent::showVerificationLastEdit (const A6ParameterInfo& info, int rawValue)
{
    temporaryServiceCalls.add (describeCall ("showVerificationLastEdit", info, rawValue));
}

bool MainComponent::assignMorphSlotFromParameter (const A6ParameterInfo& info, int rawValue)
{
    temporaryServiceCalls.add (describeCall ("assignMorphSlotFromParameter", info, rawValue));
    return false;
}

void MainComponent::assignParameterToSelectedMacro (const A6ParameterInfo& info, int rawValue)
{
    temporaryServiceCalls.add (describeCall ("assignParameterToSelectedMacro", info, rawValue));
}

void MainComponent::assignTargetToSelectedMacro (const juce::String& targetId, int value, int minimum, int maximum)
{
    temporaryServiceCalls.add ("assignTargetToSelectedMacro " + targetId + " " + juce::String (value) + " "
                               + juce::String (minimum) + ".." + juce::String (maximum));
}

bool MainComponent::isAssignableTargetId (const juce::String& targetId)
{
    // The ids that name something the editor can address today.
    return findParameterInfo (targetId) != nullptr || parseInterfaceTargetId (targetId).has_value()
        || parseModTargetId (targetId).has_value() || resolveEffectTargetId (targetId).has_value();
}

void MainComponent::refreshMidiControlPage()
{
    temporaryServiceCalls.add ("refreshMidiControlPage");
}

void MainComponent::hideModOverlay()
{
    temporaryServiceCalls.add ("hideModOverlay");
}

juce::String MainComponent::modulationSetText (const std::vector<ModRouteDestinationPair>& pairs)
{
    // No route values are kept yet: every route counts as switched off.
    return modulationSetTextFor (pairs, ModRouteStates {});
}

std::optional<int> MainComponent::modRouteFieldRaw (const juce::String&, int)
{
    return std::nullopt;
}

juce::String MainComponent::modRouteFieldText (const juce::String&, int)
{
    return {};
}

juce::String MainComponent::digitalEffectDetailsText (const EffectCellRef&, const juce::String&)
{
    return {};
}

juce::String MainComponent::digitalEffectColumnTitle (int)
{
    return {};
}

bool MainComponent::prefersDarkArtwork()
{
    return false;
}

double MainComponent::voiceMixLevelPercent()
{
    temporaryServiceCalls.add ("voiceMixLevelPercent");
    return 0.0;
}
