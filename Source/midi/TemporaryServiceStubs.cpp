// Placeholders of services that other subsystems provide to the MIDI link and the NRPN
// senders. Each records its call in temporaryServiceCalls and does nothing else. Delete a
// placeholder (and its declaration in the MIDI link section of MainComponent.h) when the
// real service arrives.
#include "editor/MainComponent.h"

void MainComponent::clearWedgePresetAssignment (const juce::String& reason)
{
    temporaryServiceCalls.add ("clearWedgePresetAssignment " + reason);
}

// Services of the incoming side, from other subsystems. Those called on the delivering (MIDI)
// thread note their calls in handOverPlaceholderCalls under its lock instead.
void MainComponent::noteHandOverPlaceholderCall (const juce::String& call)
{
    const juce::ScopedLock lock (handOverPlaceholderLock);
    handOverPlaceholderCalls.add (call);
}

bool MainComponent::isEffectReadbackEcho (int, int) const
{
    return false;
}

//==============================================================================================
// Services that the parameter controls call.

// Services that the parameter details and help call, from the tools, overlays, route,
// appearance, page and digital-effects work. Each records its call and answers as if nothing
// were assigned, shown or stored yet.
// Services the SysEx responses call, from the librarian, the digital effects and the category
// and verification captures.
namespace
{
juce::String describeDumpArgument (const juce::MemoryBlock& dump)
{
    return juce::String (static_cast<int> (dump.getSize())) + " bytes";
}

juce::String describeDecodedArgument (const DecodedProgram& program)
{
    return program.parameterValues.empty() ? "nothing decoded" : juce::String (static_cast<int> (program.parameterValues.size())) + " values";
}
} // namespace

bool MainComponent::applyDigitalEffectsReadback (const DecodedProgram& program, int readbackId, const juce::MemoryBlock& dump)
{
    // Without the effects grid no read-back value can match the selected effect.
    temporaryServiceCalls.add ("applyDigitalEffectsReadback " + describeDecodedArgument (program) + " id=" + juce::String (readbackId)
                               + " " + describeDumpArgument (dump));
    return false;
}

void MainComponent::finishEffectReadbackProgress (int readbackNumber, bool success, const juce::String& text)
{
    temporaryServiceCalls.add ("finishEffectReadbackProgress " + juce::String (readbackNumber) + (success ? " success " : " failure ") + text);
}

juce::String MainComponent::saveVerificationCapture (const juce::MemoryBlock& dump, const DecodedProgram& program)
{
    temporaryServiceCalls.add ("saveVerificationCapture " + describeDumpArgument (dump) + " " + describeDecodedArgument (program));
    return {};
}

juce::String MainComponent::saveCategoryIntakeCapture (const juce::MemoryBlock& dump, const DecodedProgram& program, int category)
{
    temporaryServiceCalls.add ("saveCategoryIntakeCapture " + describeDumpArgument (dump) + " " + describeDecodedArgument (program)
                               + " category=" + juce::String (category));
    return {};
}


// Services the selection link and the transfers of loaded Programs and Banks call, from the
// librarian.

// Services the settings pages and the surface's keys and clicks call, from the sidebar tools,
// the digital-effects grid, the program generator and captures and the layout editor. Each
// notes its call and answers as if its tool were not shown.
void MainComponent::registerLayoutTargets()
{
    temporaryServiceCalls.add ("registerLayoutTargets");
}

void MainComponent::applyButtonStyleOverrides()
{
    temporaryServiceCalls.add ("applyButtonStyleOverrides");
}

// Services the Program selection and the program browser call, from renaming, the sidebar
// tools, the notes, Auto Save Tools and the effects page.
void MainComponent::refreshWedgePresetSelector()        { temporaryServiceCalls.add ("refreshWedgePresetSelector"); }

bool MainComponent::applyStoredDigitalEffectParameters (int algorithm, int index, int storedByte)
{
    temporaryServiceCalls.add ("applyStoredDigitalEffectParameters " + juce::String (algorithm) + " " + juce::String (index) + " "
                               + juce::String (storedByte));
    return false;
}

// Services the effects page calls, from the Wedge presets, the read-back of effect values
// and the macros.
void MainComponent::scheduleDigitalEffectsReadback (int algorithm)
{
    temporaryServiceCalls.add ("scheduleDigitalEffectsReadback " + juce::String (algorithm));
}

void MainComponent::onWedgePresetSelected()
{
    temporaryServiceCalls.add ("onWedgePresetSelected " + juce::String (wedgePresetSelector.getSelectedId() - 1));
}

