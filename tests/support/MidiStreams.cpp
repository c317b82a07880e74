/*
 * Turns recorded MIDI messages into short texts, so that a test can compare a whole stream with
 * one expected string or list.
 */
#include "support/MidiStreams.h"

#include "support/TestEnvironment.h"

namespace orvane::test
{
juce::String wireText (const std::vector<juce::MidiMessage>& messages)
{
    juce::StringArray parts;
    for (const auto& message : messages)
        parts.add (hexBytes (message));
    return parts.joinIntoString (" | ");
}

juce::StringArray nrpnsIn (const std::vector<juce::MidiMessage>& messages)
{
    juce::StringArray result;
    int number = 0, valueHigh = 0;

    for (const auto& message : messages)
    {
        if (! message.isController())
            continue;

        const auto value = message.getControllerValue();
        switch (message.getControllerNumber())
        {
            // Controller 99 starts a new number and 98 completes it: 99 = 2 and 98 = 5 give 2 *
            // 128 + 5 = 261. The number stays for the values that follow.
            case 99: number = value << 7; break;
            case 98: number |= value; break;
            case 6: valueHigh = value << 7; break;
            case 38: result.add (juce::String (number) + "=" + juce::String (valueHigh | value)); break;
            default: break;
        }
    }

    return result;
}
} // namespace orvane::test
