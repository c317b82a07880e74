#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <optional>

/** One NRPN value completed from the A6's controller messages. */
struct AssembledNrpn
{
    int channel = 1;     ///< 1..16
    int number = 0;      ///< parameter MSB x 128 + parameter LSB
    int value = 0;       ///< value MSB x 128 + value LSB
    int valueMsb = 0;
    int valueLsb = 0;
};

/** Puts the A6's NRPNs together from their controller messages, one state per MIDI channel.

    The A6 sends an NRPN as controllers 99 (number high), 98 (number low), 6 (value high) and
    38 (value low). A value is complete at controller 38 once a value high byte is known for
    the selected number; the high byte stays, so a further 38 alone completes again. A new
    number (99 or 98) forgets the value bytes; 127/127 is the null parameter, which selects
    nothing. RPN controllers (101, 100) mean nothing here, and a value that never sees its
    controller 38 never completes.

    Not thread-safe: one delivering thread at a time. */
class NrpnAssembler
{
public:
    /** The bytes held for one channel; -1 = none. */
    struct ChannelState
    {
        int parameterMsb = -1;
        int parameterLsb = -1;
        int valueMsb = -1;
        int valueLsb = -1;

        /** True when both parameter bytes are known and they are not the null parameter. */
        bool hasUsableParameter() const noexcept
        {
            return parameterMsb >= 0 && parameterLsb >= 0 && ! (parameterMsb == 127 && parameterLsb == 127);
        }
    };

    /** Every channel empty. */
    void reset() noexcept;

    /** Takes one message; a Control Change may complete a value. Any other message gives nothing. */
    std::optional<AssembledNrpn> process (const juce::MidiMessage& message) noexcept;

    /** Takes one controller message on a channel 1..16 (others give nothing). */
    std::optional<AssembledNrpn> process (int channel, int controller, int value) noexcept;

    /** The bytes held for a channel 1..16 (an empty state for any other channel). */
    ChannelState getChannelState (int channel) const noexcept;

private:
    std::array<ChannelState, 16> channels {};
};
