// Placeholders of services that other subsystems provide to the MIDI link and the NRPN
// senders. Each records its call in temporaryServiceCalls and does nothing else. Delete a
// placeholder (and its declaration in the MIDI link section of MainComponent.h) when the
// real service arrives.
#include "editor/MainComponent.h"

void MainComponent::syncMacroKnobsWithInterfaceNrpn (int nrpn, int value)
{
    temporaryServiceCalls.add ("syncMacroKnobsWithInterfaceNrpn " + juce::String (nrpn) + " " + juce::String (value));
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

//==============================================================================================
// Services that the parameter controls call.

void MainComponent::refreshOsc2ToOsc1FmPanel()
{
    temporaryServiceCalls.add ("refreshOsc2ToOsc1FmPanel");
}

void MainComponent::refreshEnvelopeModels()
{
    temporaryServiceCalls.add ("refreshEnvelopeModels");
}

void MainComponent::toggleModOverlay (const juce::String& destination, int section)
{
    temporaryServiceCalls.add ("toggleModOverlay " + destination + "|" + juce::String (section));
}

// Services the editor pages call, from the user presets and the MODS overlay.
void MainComponent::showSectionUserPresetOverlay (const juce::String& sectionId)
{
    temporaryServiceCalls.add ("showSectionUserPresetOverlay " + sectionId);
}

void MainComponent::showEnvelopeUserPresetOverlay (int envelope)
{
    temporaryServiceCalls.add ("showEnvelopeUserPresetOverlay " + juce::String (envelope));
}

void MainComponent::followEnvelopeTabInModOverlay (int envelope)
{
    temporaryServiceCalls.add ("followEnvelopeTabInModOverlay " + juce::String (envelope));
}

// Services the incoming NRPN chain and the display refreshes call, from the envelope, LFO and
// trigger panels and overlays, the MODS overlay, the arpeggiator trigger panel, the digital
// effects and the morph knob.
void MainComponent::selectEnvelopeInPanels (int envelope)
{
    temporaryServiceCalls.add ("selectEnvelopeInPanels " + juce::String (envelope));
}

void MainComponent::openModOverlay (const juce::String& destination, int section)
{
    temporaryServiceCalls.add ("openModOverlay " + destination + "|" + juce::String (section));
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

void MainComponent::assignParameterToSelectedMacro (const A6ParameterInfo& info, int rawValue)
{
    temporaryServiceCalls.add (describeCall ("assignParameterToSelectedMacro", info, rawValue));
}

void MainComponent::assignTargetToSelectedMacro (const juce::String& targetId, int value, int minimum, int maximum)
{
    temporaryServiceCalls.add ("assignTargetToSelectedMacro " + targetId + " " + juce::String (value) + " "
                               + juce::String (minimum) + ".." + juce::String (maximum));
}

void MainComponent::refreshMidiControlPage()
{
    temporaryServiceCalls.add ("refreshMidiControlPage");
}

void MainComponent::hideModOverlay()
{
    temporaryServiceCalls.add ("hideModOverlay");
}


// Services the SysEx responses call, from the librarian, the digital effects, the category
// and verification captures and the Mix settings panel.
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

void MainComponent::writeSysExExportFile (const juce::String& path, const juce::MemoryBlock& bytes, const juce::String& kindLabel)
{
    temporaryServiceCalls.add ("writeSysExExportFile " + path + " " + describeDumpArgument (bytes) + " " + kindLabel);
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

void MainComponent::setMixSettingsStatus (const juce::String& text)
{
    temporaryServiceCalls.add ("setMixSettingsStatus " + text);
}

void MainComponent::showMixChannels (const std::array<MixChannelRecord, MixImageLayout::channelCount>& channels, const juce::String& title)
{
    juce::StringArray enabled;

    for (const auto& channel : channels)
        if (channel.enabled)
            enabled.add (juce::String (channel.channel + 1));

    temporaryServiceCalls.add ("showMixChannels " + title + " enabled=" + enabled.joinIntoString (","));
}

// Services the sync calls, from the bank-sync results and the tag-hash export.
void MainComponent::applyBankSyncResult (bool saveBackup)
{
    temporaryServiceCalls.add ("applyBankSyncResult bank=" + juce::String (syncState.receiveBank.load())
                               + (saveBackup ? " backup" : " no backup"));
}

void MainComponent::checkEnvironmentAgainstBank()
{
    // Called on every tick; only a finished Bank Sync is noted.
    if (syncState.bankSyncResultPending.exchange (false))
        temporaryServiceCalls.add ("checkEnvironmentAgainstBank bank=" + juce::String (syncState.receiveBank.load()));
}

bool MainComponent::isTagHashExportRunning() const
{
    return false;
}

int MainComponent::tagHashExportBankCount() const
{
    return 0;
}

int MainComponent::tagHashExportBankPosition() const
{
    return 0;
}

void MainComponent::finishTagHashExport (bool cancelled)
{
    temporaryServiceCalls.add (juce::String ("finishTagHashExport ") + (cancelled ? "cancelled" : "finished"));
}

// Services the selection link and the transfers of loaded Programs and Banks call, from the
// librarian.

// Services the settings pages and the surface's keys and clicks call, from the
// envelope panels, the sidebar tools, Auto Save Tools, the digital-effects grid, the program
// generator and captures, the file commands, the program browser and renaming, the layout
// editor and the macros. Each notes its call and answers as if its tool were not shown.
void MainComponent::applyEnvelopeTimeResponsiveness (int responsiveness)
{
    temporaryServiceCalls.add ("applyEnvelopeTimeResponsiveness " + juce::String (responsiveness));
}

void MainComponent::startTagHashExport()
{
    temporaryServiceCalls.add ("startTagHashExport");
}

void MainComponent::runFileCommand (int command)
{
    temporaryServiceCalls.add ("runFileCommand " + juce::String (command));
}

void MainComponent::toggleLayoutMode()
{
    temporaryServiceCalls.add ("toggleLayoutMode");
}

bool MainComponent::isLayoutEditPaneShown()
{
    return false;
}

bool MainComponent::layoutEditOverlayKeyPressed (const juce::KeyPress& key)
{
    temporaryServiceCalls.add ("layoutEditOverlayKeyPressed " + key.getTextDescription());
    return false;
}

void MainComponent::updateLayoutEditOverlay()
{
    temporaryServiceCalls.add ("updateLayoutEditOverlay");
}

void MainComponent::selectMidiControlTarget (const juce::String& targetId)
{
    temporaryServiceCalls.add ("selectMidiControlTarget " + targetId);
}

bool MainComponent::macroButtonClicked (juce::Component*)
{
    return false;
}

// Every resize calls these two; they note nothing so that the calls of a page change stay
// readable.
void MainComponent::setLibraryControlsEnabled (bool) {}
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
void MainComponent::syncAllMacroKnobs()                 { temporaryServiceCalls.add ("syncAllMacroKnobs"); }
void MainComponent::refreshMacroPanel()                 { temporaryServiceCalls.add ("refreshMacroPanel"); }
void MainComponent::refreshMacroStatusText()            { temporaryServiceCalls.add ("refreshMacroStatusText"); }

// Services the effects page calls, from the effects user presets, the Wedge
// presets, the read-back of effect values and the macros.
void MainComponent::showEffectsUserPresetOverlay()
{
    temporaryServiceCalls.add ("showEffectsUserPresetOverlay");
}

void MainComponent::syncMacroKnobsWithTarget (const juce::String& targetId, int value, int minimum, int maximum)
{
    temporaryServiceCalls.add ("syncMacroKnobsWithTarget " + targetId + " " + juce::String (value) + " " + juce::String (minimum)
                               + ".." + juce::String (maximum));
}

// Services the sidebar tools call, from the MIDI controller assignments, Auto Save Tools and the
// layout files.
void MainComponent::saveMidiControlAssignments()       { temporaryServiceCalls.add ("saveMidiControlAssignments"); }
void MainComponent::markEnvironmentDirty()             { temporaryServiceCalls.add ("markEnvironmentDirty"); }
void MainComponent::saveDigitalFxLayout()              { temporaryServiceCalls.add ("saveDigitalFxLayout"); }
