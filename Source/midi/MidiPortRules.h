#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

/** The rules by which remembered MIDI ports are found again, and the texts the port
    handling shows. Plain functions of their inputs; MainComponent reads the settings. */
namespace MidiPortRules
{
/** A port as the settings file remembers it; both texts may be empty. */
struct SavedPort
{
    juce::String identifier;
    juce::String name;

    bool isSaved() const noexcept { return identifier.isNotEmpty() || name.isNotEmpty(); }
};

/** The 1-based position of the remembered port in a device list, 0 when absent: the first
    device with exactly the saved identifier, else the first with exactly the saved name. An
    empty saved name matches nothing. */
int findSavedPortIndex (const juce::Array<juce::MidiDeviceInfo>& devices, const SavedPort& saved);

/** Whether a device is the remembered port: by identifier when one is saved, else by name
    when one is saved, else never. */
bool matchesSavedPort (const juce::MidiDeviceInfo& device, const SavedPort& saved);

/** The saved name, else the saved identifier, else "None". */
juce::String savedPortLabel (const SavedPort& saved);

/** The listing written into the status log after a device scan: inputs, outputs (each with
    its 1-based position, name and identifier) and the set-up instructions. */
juce::String buildDeviceReport (const juce::Array<juce::MidiDeviceInfo>& inputs,
                                const juce::Array<juce::MidiDeviceInfo>& outputs);

/** The text of the "Initial A6 Sync" question. With changed, it first names the previous and
    the current ports. */
juce::String initialSyncPromptMessage (bool changed,
                                       const juce::String& previousInput, const juce::String& currentInput,
                                       const juce::String& previousOutput, const juce::String& currentOutput);
} // namespace MidiPortRules
