/*
 * Builds the four controller messages of an NRPN, picks the channel to send on and writes the
 * matching log texts. Messages and texts split number and value through the same highPart and
 * lowPart, so the log shows the bytes that are sent. No function here keeps state.
 */
#include "device/NrpnMessages.h"

#include "device/Rounding.h"

namespace NrpnMessages
{
std::array<juce::MidiMessage, 4> makeNrpnMessages (int channel, int nrpn, int value)
{
    // JUCE counts MIDI channels from 1, so 0 becomes 1 and 17 becomes 16.
    const auto wireChannel = juce::jlimit (1, 16, channel);

    return { juce::MidiMessage::controllerEvent (wireChannel, 99, highPart (nrpn)),
             juce::MidiMessage::controllerEvent (wireChannel, 98, lowPart (nrpn)),
             juce::MidiMessage::controllerEvent (wireChannel, 6, highPart (value)),
             juce::MidiMessage::controllerEvent (wireChannel, 38, lowPart (value)) };
}

int chooseSendChannel (int configuredChannel, int lastReceivedChannel) noexcept
{
    // Zero or a negative number counts as "not set" and falls through to the next choice.
    if (configuredChannel > 0)
        return juce::jmin (configuredChannel, 16);

    if (lastReceivedChannel > 0)
        return juce::jmin (lastReceivedChannel, 16);

    return 1;
}

juce::String controllerBytesText (int nrpn, int value)
{
    return "cc=[99:" + juce::String (highPart (nrpn)) + " 98:" + juce::String (lowPart (nrpn))
         + " 6:" + juce::String (highPart (value)) + " 38:" + juce::String (lowPart (value)) + "]";
}

juce::String describeOutgoingNrpn (int channel, int nrpn, int value)
{
    // The number and raw value are printed whole, while the brackets hold only 14 bits: 16384
    // reads "raw=16384 [0*128+0]".
    return "MIDI Output NRPN: ch=" + juce::String (juce::jlimit (1, 16, channel))
         + " parameter=" + juce::String (nrpn) + " [" + juce::String (highPart (nrpn)) + "*128+" + juce::String (lowPart (nrpn)) + "]"
         + " raw=" + juce::String (value) + " [" + juce::String (highPart (value)) + "*128+" + juce::String (lowPart (value)) + "]\n";
}

int postFilterSourceSwitches (int raw) noexcept
{
    const auto clamped = juce::jlimit (0, 4095, raw);
    // Spreads 0..4095 over eight steps 585 raw values apart, rounding to the nearest: 292 gives 0,
    // 293 gives 1 and 2048 gives 4, which is bit 2 alone.
    return juce::jlimit (0, 7, static_cast<int> (divideRoundingHalfAway (clamped * 7, 4095)));
}

bool isEnvelopeParameterId (juce::StringRef id) noexcept
{
    const juce::String text (id);
    return text.startsWith ("env1.") || text.startsWith ("env2.") || text.startsWith ("env3.");
}

bool isOscTuningParameterId (juce::StringRef id) noexcept
{
    for (auto* tuning : { "osc1.semitone", "osc1.cents", "osc1.fine", "osc2.semitone", "osc2.cents", "osc2.fine" })
        if (id == juce::StringRef (tuning))
            return true;

    return false;
}
} // namespace NrpnMessages
