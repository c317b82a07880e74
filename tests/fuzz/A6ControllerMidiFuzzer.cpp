// libFuzzer target: a stream of channel messages (three bytes each: status, controller,
// value) through the NRPN assembler and the controller decoder, in each controller mode
// and in learning.
#include "FuzzCheck.h"
#include "midi/ControllerDecoder.h"
#include "midi/NrpnAssembler.h"

using orvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size < 1 || size > 1u << 16)
        return 0;

    NrpnAssembler assembler;
    ControllerDecoder decoder;
    const auto mode = data[0] % 4;
    const bool learning = (data[0] & 0x80) != 0;

    for (size_t i = 1; i + 3 <= size; i += 3)
    {
        // Channel messages only (0x80 to 0xEF): system messages are not three bytes long.
        const auto message = juce::MidiMessage (0x80 + data[i] % 0x70, data[i + 1] & 0x7f, data[i + 2] & 0x7f);

        if (const auto nrpn = assembler.process (message))
            check (nrpn->channel >= 1 && nrpn->channel <= 16);

        if (message.isController())
        {
            const NrpnAssembler::ChannelState a6;

            if (const auto event = decoder.decode (message.getChannel(), message.getControllerNumber(), message.getControllerValue(),
                                                   mode, learning, static_cast<juce::uint32> (i), a6))
                decoder.classify (*event, mode, a6);
        }
    }

    return 0;
}
