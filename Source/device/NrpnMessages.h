#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

/** The one form in which the editor sends an NRPN to the A6, and the small rules around it. */
namespace NrpnMessages
{
/** How long an NRPN the editor sent counts as "ours" when the A6 sends it back. */
constexpr int echoWindowMilliseconds = 900;
/** Delay before a digital-effect value is sent once more, after the last edit of its cell. */
constexpr int digitalEffectSettleMilliseconds = 1000;
/** Delay before an oscillator tuning value is sent once more. */
constexpr int oscTuningResendMilliseconds = 220;

/** The digital-effects algorithm and the 35 values that follow it. */
constexpr int digitalEffectAlgorithmNrpn = 3603;
constexpr int firstDigitalEffectValueNrpn = 3604;
constexpr int lastDigitalEffectValueNrpn = 3638;
constexpr int digitalEffectValueCount = lastDigitalEffectValueNrpn - firstDigitalEffectValueNrpn + 1;
/** Effect values whose edit makes the Program's Wedge preset assignment stale. */
constexpr int firstWedgeRelevantNrpn = 3609;

/** The post-filter source switches, sent as three interface NRPNs. */
constexpr int postFilterOsc1SineNrpn = 2610;
constexpr int postFilterOsc2SineNrpn = 2611;
constexpr int postFilterRingModNrpn = 2612;

/** The NRPN (0..16383) or value split into its two 7-bit data bytes. */
constexpr int highPart (int number) noexcept { return (number >> 7) & 0x7f; }
constexpr int lowPart (int number) noexcept { return number & 0x7f; }

/** The four controller messages of one NRPN, in wire order: 99 number high, 98 number low,
    6 value high, 38 value low. A channel outside 1..16 is sent on the nearest of them; only
    the low 14 bits of number and value reach the wire. No RPN reset follows. */
std::array<juce::MidiMessage, 4> makeNrpnMessages (int channel, int nrpn, int value);

/** The channel messages to the A6 go out on: the configured channel when it is above 0,
    else the channel the last NRPN from the A6 came on when above 0, else 1; at most 16. */
int chooseSendChannel (int configuredChannel, int lastReceivedChannel) noexcept;

/** "cc=[99:h 98:l 6:h 38:l]": the data bytes of an NRPN for the send log. */
juce::String controllerBytesText (int nrpn, int value);

/** The monitor line of an NRPN sent: "MIDI Output NRPN: ch=1 parameter=1920 [15*128+0] raw=2048 [16*128+0]\n". */
juce::String describeOutgoingNrpn (int channel, int nrpn, int value);

/** The three post-filter source switches packed into the raw value of "postfilter.noiseext":
    bit 0 OSC 1 SINE, bit 1 OSC 2 SINE, bit 2 RING MOD (0..7). */
int postFilterSourceSwitches (int raw) noexcept;

/** True for the ids of envelope parameters ("env1.", "env2." and "env3."), whose echo the
    incoming side drops for a while after a send. */
bool isEnvelopeParameterId (juce::StringRef id) noexcept;

/** True for the six oscillator tuning parameters, which are sent a second time. */
bool isOscTuningParameterId (juce::StringRef id) noexcept;

/** The text of every parameter control's SEND button. */
constexpr const char* sendButtonText = "SEND";

/** The SEND button's tooltip: a re-send while "Send immediately" is on, else a send. */
constexpr const char* sendButtonTooltip (bool sendImmediately) noexcept
{
    return sendImmediately ? "Re-send this parameter's current value to the A6."
                           : "Send this parameter's current value to the A6.";
}

/** True while an echo window with this deadline covers the given time; a deadline of 0 or
    less covers nothing. */
constexpr bool echoWindowCovers (juce::int64 deadline, juce::int64 now) noexcept { return deadline > 0 && now <= deadline; }
} // namespace NrpnMessages
