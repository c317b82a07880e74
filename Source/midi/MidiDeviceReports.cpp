/*
 * Builds the multi-line texts shown after a device scan or an attempt to open a port, as plain
 * functions that keep no state. The three port reports share one failure text, so a failed open
 * differs between them only in its heading and the port's wording.
 */
#include "midi/MidiDeviceReports.h"

namespace MidiDeviceReports
{
namespace
{
juce::String openFailure (const juce::String& heading, const juce::String& port)
{
    return heading + "\nCould not open the selected " + port + ".\n\nCheck the selected device and try again.";
}
} // namespace

juce::String scanReport (int inputsFound, int outputsFound)
{
    return "MIDI DEVICE SCAN\nDevice list refreshed.\n\nInputs found: " + juce::String (inputsFound)
         + "\nOutputs found: " + juce::String (outputsFound)
         + "\n\nSelect the A6 input and output above, then open each port when you are ready.";
}

juce::String a6InputReport (bool opened, const juce::String& deviceName)
{
    // The failure text leaves deviceName out, so a caller may pass an empty name when the port did
    // not open.
    if (! opened)
        return openFailure ("MIDI INPUT", "A6 input");

    return "MIDI INPUT\nOpened selected A6 input:\n" + deviceName
         + "\n\nInput receives knob, button, and NRPN changes from the Andromeda.";
}

juce::String a6OutputReport (bool opened, const juce::String& deviceName)
{
    // Tested first, because the text below states as fact that the port is open.
    if (! opened)
        return openFailure ("MIDI OUTPUT", "A6 output");

    return "MIDI OUTPUT\nOpened selected A6 output:\n" + deviceName + "\n\nOutput sends editor changes back to the Andromeda.";
}

juce::String controllerInputReport (bool opened, const juce::String& deviceName)
{
    if (! opened)
        return openFailure ("MIDI CONTROLLER", "controller input");

    return "MIDI CONTROLLER\nOpened selected controller input:\n" + deviceName
         + "\n\nUse MIDI CONTROL in the sidebar to learn mappings.";
}
} // namespace MidiDeviceReports
