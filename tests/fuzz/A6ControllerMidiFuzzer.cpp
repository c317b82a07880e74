// libFuzzer target: the two MIDI inputs as the editor reads them. Every record is four
// bytes: a route byte, then a channel message (status, data 1, data 2). The route byte says
// which input the message arrives on (the A6's, through the NRPN assembler, or the external
// controller's, through the controller decoder), and may switch the CTRL MODE (all five
// modes) or learning. While learning, the controller decoder reads the A6 input's live NRPN
// state of the channel for data entry, as the editor hands it over.
#include "FuzzCheck.h"
#include "midi/ControllerDecoder.h"
#include "midi/NrpnAssembler.h"

using orvane::fuzz::check;

namespace
{
void checkEvent (const ControllerEvent& event)
{
    check (event.kind >= 0 && event.kind <= 3);
    check (event.channel >= 1 && event.channel <= 16);
    check (event.value >= 0 && event.value <= 16383);
    check (event.controller >= 0 && event.controller <= 127 && event.lsbController >= 0 && event.lsbController <= 127);
    check ((event.kind >= 2) == (event.parameterNumber >= 0));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    if (size < 1 || size > 1u << 16)
        return 0;

    NrpnAssembler a6Input;
    ControllerDecoder decoder;
    int mode = controllerDecodeAuto + data[0] % 5;
    bool learning = (data[0] & 0x80) != 0;

    for (size_t i = 1; i + 4 <= size; i += 4)
    {
        const auto route = data[i];

        if ((route & 0x70) != 0)
            mode = controllerDecodeAuto + ((route >> 4) & 7) % 5;

        if ((route & 0x08) != 0)
            learning = ! learning;

        // Channel messages only (0x80 to 0xEF): system messages are not three bytes long.
        const auto message = juce::MidiMessage (0x80 + data[i + 1] % 0x70, data[i + 2] & 0x7f, data[i + 3] & 0x7f);

        if ((route & 1) != 0)
        {
            if (const auto nrpn = a6Input.process (message))
            {
                check (nrpn->channel >= 1 && nrpn->channel <= 16);
                check (nrpn->number >= 0 && nrpn->number <= 16383 && nrpn->value >= 0 && nrpn->value <= 16383);
            }

            continue;
        }

        if (! message.isController())
            continue;

        const auto channel = message.getChannel();
        const auto controller = message.getControllerNumber();
        const auto dataEntry = controller == 6 || controller == 38;
        const auto a6State = learning && dataEntry ? a6Input.getChannelState (channel) : NrpnAssembler::ChannelState {};

        if (const auto event = decoder.decode (channel, controller, message.getControllerValue(), mode, learning,
                                               static_cast<juce::uint32> (i), a6State))
        {
            checkEvent (*event);

            const auto classifiedDataEntry = event->kind == 0 && (event->controller == 6 || event->controller == 38);
            decoder.classify (*event, mode, classifiedDataEntry ? a6Input.getChannelState (event->channel)
                                                                : NrpnAssembler::ChannelState {});
        }
    }

    return 0;
}
