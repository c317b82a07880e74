#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** One line of the MIDI monitor for a raw message: prefix, ": ", what the message is, then
    " bytes=" and every byte in upper-case hexadecimal, ending in a line feed. Channels are
    printed 1..16. For example "MIDI Output: CC ch=1 cc=99 value=15 bytes=B0 63 0F\n". */
juce::String describeMidiMessage (const juce::String& prefix, const juce::MidiMessage& message);

struct AssembledNrpn;

/** The monitor line of an NRPN assembled from the A6's messages:
    "Decoded NRPN: ch=1 parameter=1920", then ` name="..."` when a name is known and
    ` env-loop="..."` when an envelope loop text is given, then " value=2048 msb=16 lsb=0",
    "  confirmation-of-last-send" when it repeats the editor's last send, and a line feed. */
juce::String describeDecodedNrpn (const AssembledNrpn& nrpn, const juce::String& name,
                                  const juce::String& envelopeLoopText, bool confirmsLastSend);
