#pragma once

#include "midi/ControllerEvent.h"
#include "tools/MidiControlAssignment.h"

#include <map>
#include <vector>

/** Keeps only the newest event of each source (kind, channel, controller, and for 14-bit CC,
    NRPN and RPN the LSB), each at the place of that newest event, in time order. */
std::vector<ControllerEvent> coalesceControllerEvents (const std::vector<ControllerEvent>& events);

/** The event's value as a fraction 0..1: 14-bit values over 16383, 7-bit values over 127. */
double controllerEventUnitValue (const ControllerEvent& event) noexcept;

/** True when an assignment (normalised here) receives the event: its channel is any or the
    event's, its type and controller are the event's, and for 14-bit CC, NRPN and RPN its
    LSB is too. */
bool midiControlAssignmentReceives (MidiControlAssignment assignment, const ControllerEvent& event) noexcept;

/** True when a freshly learned 7-bit CC (pending) should give way to the candidate: the
    candidate is 14-bit CC, NRPN or RPN on the same channel (any channel matching every
    channel), and a 14-bit candidate is the pair the 7-bit CC was half of. Both are normalised
    in place. */
bool isMidiLearnUpgrade (MidiControlAssignment& pending, MidiControlAssignment& candidate) noexcept;

/** "CC 7-BIT ALL 74", "CC 14-BIT CH 2 1 / 33", "NRPN CH 1 15 / 0"; "NONE" without a controller.
    The assignment is normalised in place. */
juce::String midiControlAssignmentText (MidiControlAssignment& assignment);

/** The number of an NRPN text: "NRPN 1920" gives "1920"; other texts stay, an empty one is "-". */
juce::String stripNrpnPrefix (const juce::String& text);

/** The settings copy of the assignments: "id=type,channel,controller,lsb\n" per target in key
    order, without entries whose controller is none. */
juce::String midiControlSettingsText (const std::map<juce::String, MidiControlAssignment>& assignments);
