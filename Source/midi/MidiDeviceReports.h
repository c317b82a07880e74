#pragma once

#include <juce_core/juce_core.h>

/** What the MIDI Settings page tells the user after SCAN MIDI DEVICES and each OPEN button. */
namespace MidiDeviceReports
{
juce::String scanReport (int inputsFound, int outputsFound);

/** deviceName is the device opened; ignored when it did not open. */
juce::String a6InputReport (bool opened, const juce::String& deviceName);
juce::String a6OutputReport (bool opened, const juce::String& deviceName);
juce::String controllerInputReport (bool opened, const juce::String& deviceName);
} // namespace MidiDeviceReports
