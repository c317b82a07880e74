/*
 * Collects controller bytes per channel until they form a complete NRPN number and value. The
 * message overload drops everything but controllers and hands the rest to the other overload,
 * which updates that channel's state and returns a result only at controller 38. Interleaved
 * channels do not disturb each other.
 */
#include "midi/NrpnAssembler.h"

void NrpnAssembler::reset() noexcept
{
    channels.fill ({});
}

std::optional<AssembledNrpn> NrpnAssembler::process (const juce::MidiMessage& message) noexcept
{
    if (! message.isController())
        return std::nullopt;

    return process (message.getChannel(), message.getControllerNumber(), message.getControllerValue());
}

std::optional<AssembledNrpn> NrpnAssembler::process (int channel, int controller, int value) noexcept
{
    if (channel < 1 || channel > 16)
        return std::nullopt;

    value = juce::jlimit (0, 127, value);
    auto& state = channels[static_cast<size_t> (channel - 1)];

    switch (controller)
    {
        case 99:
            state.parameterMsb = value;
            // Without this, a 38 arriving after the new number would pair with the previous
            // number's high byte.
            state.valueMsb = state.valueLsb = -1;
            // The null parameter may arrive in either byte order, so 99 and 98 both test for it.
            // Clearing both bytes means a lone 98 afterwards selects nothing until a 99 arrives
            // too.
            if (value == 127 && state.parameterLsb == 127)
                state.parameterMsb = state.parameterLsb = -1;
            return std::nullopt;

        case 98:
            state.parameterLsb = value;
            state.valueMsb = state.valueLsb = -1;
            if (state.parameterMsb == 127 && value == 127)
                state.parameterMsb = state.parameterLsb = -1;
            return std::nullopt;

        case 6:
            if (state.hasUsableParameter())
                state.valueMsb = value;
            return std::nullopt;

        case 38:
            if (! state.hasUsableParameter())
                return std::nullopt;

            state.valueLsb = value;

            // A 38 that comes before its 6 completes nothing, and the later 6 does not complete it
            // either; another 38 is needed.
            if (state.valueMsb < 0)
                return std::nullopt;

            // Controllers 99=15, 98=0, 6=16, 38=0 give number 15 * 128 + 0 = 1920 and value 16 *
            // 128 + 0 = 2048.
            return AssembledNrpn { channel,
                                   state.parameterMsb * 128 + state.parameterLsb,
                                   state.valueMsb * 128 + state.valueLsb,
                                   state.valueMsb,
                                   state.valueLsb };

        default:
            return std::nullopt;
    }
}

NrpnAssembler::ChannelState NrpnAssembler::getChannelState (int channel) const noexcept
{
    if (channel < 1 || channel > 16)
        return {};

    return channels[static_cast<size_t> (channel - 1)];
}
