#pragma once

#include "tools/MidiControlAssignment.h"

/** One MIDI-learn candidate recorded on a MIDI thread. */
struct MidiMonitorEntry
{
    MidiControlAssignment source;
    juce::String text;
    int priority = 0;          ///< 1 7-bit CC, 2 14-bit CC, 3 NRPN/RPN, 0 otherwise
    juce::uint8 pairable = 0;
    juce::uint32 time = 0;
};

/** Learn priority of an input type. */
inline int midiLearnPriorityForType (int inputType) noexcept
{
    switch (inputType)
    {
        case midiControlCc7:  return 1;
        case midiControlCc14: return 2;
        case midiControlNrpn:
        case midiControlRpn:  return 3;
        default:              return 0;
    }
}
