#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** One line of the MIDI monitor for a raw message: prefix, ": ", what the message is, then
    " bytes=" and every byte in upper-case hexadecimal, ending in a line feed. Channels are
    printed 1..16. For example "MIDI Output: CC ch=1 cc=99 value=15 bytes=B0 63 0F\n". */
juce::String describeMidiMessage (const juce::String& prefix, const juce::MidiMessage& message);
