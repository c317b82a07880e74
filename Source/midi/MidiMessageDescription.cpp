/*
 * Turns raw MIDI messages and assembled NRPNs into single lines of monitor text.
 * describeMidiMessage puts the readable kind from describeKind in front of a hex dump of the same
 * message, so a message named only "Other" can still be read from its bytes. describeDecodedNrpn
 * prints numbers that are already assembled and does no decoding itself.
 */
#include "midi/MidiMessageDescription.h"

#include "midi/NrpnAssembler.h"

namespace
{
juce::String describeKind (const juce::MidiMessage& message)
{
    // JUCE gives 0 for messages without a channel, such as SysEx; the branches for those leave it
    // out.
    const auto channel = juce::String (message.getChannel());

    if (message.isController())
        return "CC ch=" + channel + " cc=" + juce::String (message.getControllerNumber())
             + " value=" + juce::String (message.getControllerValue());

    if (message.isProgramChange())
        return "Program Change ch=" + channel + " program=" + juce::String (message.getProgramChangeNumber());

    // With false, a Note On of velocity 0 is not taken here; isNoteOff (true) below reports it as
    // a Note Off, its usual MIDI meaning.
    if (message.isNoteOn (false))
        return "Note On ch=" + channel + " note=" + juce::String (message.getNoteNumber())
             + " velocity=" + juce::String (static_cast<double> (message.getVelocity()), 3);

    if (message.isNoteOff (true))
        return "Note Off ch=" + channel + " note=" + juce::String (message.getNoteNumber())
             + " velocity=" + juce::String (static_cast<double> (message.getVelocity()), 3);

    // This size leaves out the framing F0 and F7, so it is smaller than the number of bytes in the
    // dump.
    if (message.isSysEx())
        return "SysEx bytes=" + juce::String (message.getSysExDataSize());

    if (message.isPitchWheel())
    {
        const auto* data = message.getRawData();
        // The low seven bits come first in the message: data bytes 00 40 give 64 * 128 + 0 = 8192,
        // the centre of 0..16383.
        return "Pitch Wheel ch=" + channel + " value=" + juce::String (data[2] * 128 + data[1]);
    }

    if (message.isAftertouch())
        return "Aftertouch ch=" + channel + " note=" + juce::String (message.getNoteNumber())
             + " value=" + juce::String (message.getAfterTouchValue());

    if (message.isChannelPressure())
        return "Channel Pressure ch=" + channel + " value=" + juce::String (message.getChannelPressureValue());

    return "Other";
}
} // namespace

juce::String describeMidiMessage (const juce::String& prefix, const juce::MidiMessage& message)
{
    juce::String bytes;
    const auto* data = message.getRawData();

    // Padding keeps two digits per byte, so 15 appears as 0F.
    for (int i = 0; i < message.getRawDataSize(); ++i)
        bytes << (i > 0 ? " " : "") << juce::String::toHexString (data[i]).paddedLeft ('0', 2).toUpperCase();

    return prefix + ": " + describeKind (message) + " bytes=" + bytes + "\n";
}

juce::String describeDecodedNrpn (const AssembledNrpn& nrpn, const juce::String& name,
                                  const juce::String& envelopeLoopText, bool confirmsLastSend)
{
    juce::String line ("Decoded NRPN: ch=" + juce::String (nrpn.channel) + " parameter=" + juce::String (nrpn.number));

    if (name.isNotEmpty())
        line << " name=\"" << name << "\"";

    if (envelopeLoopText.isNotEmpty())
        line << " env-loop=\"" << envelopeLoopText << "\"";

    line << " value=" << nrpn.value << " msb=" << nrpn.valueMsb << " lsb=" << nrpn.valueLsb;

    if (confirmsLastSend)
        line << "  confirmation-of-last-send";

    return line + "\n";
}
