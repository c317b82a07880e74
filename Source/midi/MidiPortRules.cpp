/*
 * Finds remembered MIDI ports in a device list and builds the texts around port handling. An
 * identifier takes precedence over a name when matching, while savedPortLabel prefers the name
 * because it is meant for reading. The functions depend only on their arguments, and positions are
 * 1-based both in the search result and in the printed report.
 */
#include "midi/MidiPortRules.h"

namespace MidiPortRules
{
int findSavedPortIndex (const juce::Array<juce::MidiDeviceInfo>& devices, const SavedPort& saved)
{
    // The whole list is searched by identifier before any name is compared. With identifier "B"
    // and name "A6" saved, a list of X/"A6" and B/"Port 2" gives 2, although the first device has
    // the saved name.
    if (saved.identifier.isNotEmpty())
        for (int i = 0; i < devices.size(); ++i)
            if (devices.getReference (i).identifier == saved.identifier)
                return i + 1;

    // Also reached when an identifier is saved but no device has it, so a port whose identifier
    // changed is still found by name. Of several devices with the same name, the first is taken.
    if (saved.name.isNotEmpty())
        for (int i = 0; i < devices.size(); ++i)
            if (devices.getReference (i).name == saved.name)
                return i + 1;

    // Positions start at 1, so 0 cannot be confused with the first device.
    return 0;
}

bool matchesSavedPort (const juce::MidiDeviceInfo& device, const SavedPort& saved)
{
    // A saved identifier decides alone, with no second try by name as in findSavedPortIndex. Saved
    // B/"A6" does not match a device X/"A6" here, while the search above would return that device.
    if (saved.identifier.isNotEmpty())
        return device.identifier == saved.identifier;

    if (saved.name.isNotEmpty())
        return device.name == saved.name;

    return false;
}

juce::String savedPortLabel (const SavedPort& saved)
{
    if (saved.name.isNotEmpty())
        return saved.name;

    if (saved.identifier.isNotEmpty())
        return saved.identifier;

    return "None";
}

namespace
{
// Appends to the caller's report, so the headings and both lists build up in one string in call
// order.
void appendDevices (juce::String& report, const juce::Array<juce::MidiDeviceInfo>& devices, const char* noneText)
{
    if (devices.isEmpty())
    {
        report << noneText;
        return;
    }

    // The printed number is the index plus one, the same count findSavedPortIndex returns.
    for (int i = 0; i < devices.size(); ++i)
        report << "  [" << (i + 1) << "] " << devices.getReference (i).name << "\n"
               << "      ID: " << devices.getReference (i).identifier << "\n\n";
}
} // namespace

juce::String buildDeviceReport (const juce::Array<juce::MidiDeviceInfo>& inputs,
                                const juce::Array<juce::MidiDeviceInfo>& outputs)
{
    juce::String report ("MIDI Inputs:\n");
    appendDevices (report, inputs, "  No MIDI input devices found.\n");

    report << "\nMIDI Outputs:\n";
    appendDevices (report, outputs, "  No MIDI output devices found.\n");

    report << "\nInstructions:\n"
           << "  1. Select the MIDI input and output connected to your A6.\n"
           << "  2. Open both ports.\n"
           << "  3. Keep MIDI monitor off for best performance.\n"
           << "  4. Enable MIDI INPUT or MIDI OUTPUT in the monitor only while tracing message flow.\n"
           << "  5. Hover over a parameter name to see NRPN details.\n"
           << "  6. Hover over estimated Hz readouts to see effective semitones and other pitch details.\n"
           << "  7. Use Program Settings > SQR Width Fix if your unit's pure square wave occurs near 52%.\n"
           << "  8. Move OSC tuning, OSC waveform, or FILTERS controls on the A6.\n"
           << "  9. Move a software knob, slider, toggle, or button to transmit NRPN back to the A6.\n\n";
    return report;
}

juce::String initialSyncPromptMessage (bool changed,
                                       const juce::String& previousInput, const juce::String& currentInput,
                                       const juce::String& previousOutput, const juce::String& currentOutput)
{
    juce::String message;

    // The four port names are used only here; without a change they are ignored and the message
    // starts at the Initial Sync text.
    if (changed)
        message << "The A6 MIDI connection is different from the last opened ports.\n\n"
                << "Previous input: " << previousInput << "\nCurrent input: " << currentInput
                << "\n\nPrevious output: " << previousOutput << "\nCurrent output: " << currentOutput << "\n\n";

    message << "Initial Sync will switch the A6 to PROGRAM mode so the editor and synthesizer begin from a known state.\n\n"
            << "It will not load or store a different Program. The editor will read the active Program bank, Program number, and live edit buffer.";
    return message;
}
} // namespace MidiPortRules
