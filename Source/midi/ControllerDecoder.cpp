/*
 * Turns single controller bytes into 7-bit, 14-bit, NRPN or RPN events by remembering, per
 * channel, the bytes that came before. decode chooses the path: learning has its own, a fixed mode
 * uses one reading, and auto tries parameter numbers with data entry first, 14-bit pairs second
 * and plain 7-bit last. A step reports "taken" apart from its event, so a byte can be consumed
 * without producing one. classify reads the same stored bytes without changing them, so its answer
 * depends on what decode has stored for that channel.
 */
#include "midi/ControllerDecoder.h"

juce::String controllerEventKindText (int kind)
{
    switch (kind)
    {
        case midiControlCc14: return "CC 14-BIT";
        case midiControlNrpn: return "NRPN";
        case midiControlRpn:  return "RPN";
        default:              return "CC 7-BIT";
    }
}

ControllerEvent makeControllerEvent (int kind, int channel, int controller, int lsbController, int msbValue, int value,
                                     bool pairable, juce::uint32 time)
{
    ControllerEvent event;
    event.kind = juce::jlimit (0, 3, kind);
    event.kindText = controllerEventKindText (event.kind);
    event.channel = juce::jlimit (1, 16, channel);
    event.controller = juce::jlimit (0, 127, controller);
    event.lsbController = juce::jlimit (0, 127, lsbController);
    event.msbValue = juce::jlimit (0, 127, msbValue);
    event.value = juce::jlimit (0, 16383, value);
    // Number bytes 2 and 5 give 2 * 128 + 5 = 261. Both are already clamped to 0..127, so the
    // result stays within 0..16383.
    event.parameterNumber = event.kind == midiControlNrpn || event.kind == midiControlRpn
                                ? event.controller * 128 + event.lsbController
                                : -1;
    event.pairable = pairable;
    event.time = time;
    return event;
}

namespace
{
enum : size_t { numberMsb = 0, numberLsb = 1, valueMsb = 2, valueLsb = 3 };

ControllerEvent sevenBitEvent (int channel, int controller, int value, bool pairable, juce::uint32 time)
{
    // Multiplying by 129 repeats the seven bits in both halves, so the full 14-bit range is
    // reached: 0 stays 0, 64 gives 8256 and 127 gives 16383. A factor of 128 would stop at 16256.
    return makeControllerEvent (midiControlCc7, channel, controller, 32, value, value * 129, pairable, time);
}

bool isUsableNumber (int msb, int lsb) noexcept
{
    return msb >= 0 && lsb >= 0 && ! (msb == 127 && lsb == 127);
}
} // namespace

bool ControllerDecoder::ParameterState::hasNumber() const noexcept
{
    return isUsableNumber (get (numberMsb), get (numberLsb));
}

void ControllerDecoder::reset() noexcept
{
    for (auto& state : channels)
    {
        // Empty is -1 because 0 is a valid data byte. The stores are separate, so a classify
        // running at the same time may see a channel that is only partly reset.
        for (auto* parameter : { &state.nrpn, &state.rpn })
            for (auto& byte : parameter->bytes)
                byte.store (-1, std::memory_order_relaxed);

        state.lastParameterKind.store (noParameter, std::memory_order_relaxed);

        for (auto& msb : state.msb)
            msb.store (-1, std::memory_order_relaxed);
    }
}

ControllerDecoder::Step ControllerDecoder::decodeParameterAndDataEntry (ChannelState& state, int channel, int controller, int value,
                                                                        bool nrpnOn, bool rpnOn, juce::uint32 time) noexcept
{
    // Stores one half of a parameter number and makes its kind the one that later data entry
    // addresses. The held value bytes are dropped, otherwise an MSB sent for the previous
    // parameter could be joined to an LSB meant for the new one.
    const auto selectNumber = [&] (ParameterState& parameter, ParameterKind kind, size_t byte)
    {
        parameter.set (byte, value);
        parameter.set (valueMsb, -1);
        parameter.set (valueLsb, -1);
        state.lastParameterKind.store (kind, std::memory_order_relaxed);

        // 127/127 is MIDI's null number and deselects the parameter. Both halves are emptied, so a
        // following 98 = 5 alone does not complete a number; the other half must be sent again
        // too.
        if (parameter.get (numberMsb) == 127 && parameter.get (numberLsb) == 127)
        {
            parameter.set (numberMsb, -1);
            parameter.set (numberLsb, -1);
        }

        return Step { true, {} };
    };

    if (nrpnOn && (controller == 99 || controller == 98))
        return selectNumber (state.nrpn, nrpnParameter, controller == 99 ? numberMsb : numberLsb);

    if (rpnOn && (controller == 101 || controller == 100))
        return selectNumber (state.rpn, rpnParameter, controller == 101 ? numberMsb : numberLsb);

    if (controller != 6 && controller != 38)
        return {};

    const auto last = state.lastParameterKind.load (std::memory_order_relaxed);
    ParameterState* parameter = nullptr;

    // Data entry belongs to the kind selected last, with no fallback to the other: after an RPN
    // selection, a usable NRPN number is ignored here, even when only NRPN is enabled.
    if (last == nrpnParameter && nrpnOn)
        parameter = &state.nrpn;
    else if (last == rpnParameter && rpnOn)
        parameter = &state.rpn;

    if (parameter == nullptr || ! parameter->hasNumber())
        return {};

    if (controller == 6)
    {
        parameter->set (valueMsb, value);
    }
    else
    {
        // An LSB with no MSB since the number was selected is left untaken, so the caller may
        // still read controller 38 in another way.
        if (parameter->get (valueMsb) < 0)
            return {};

        parameter->set (valueLsb, value);
    }

    const auto msb = parameter->get (valueMsb);
    // A missing LSB counts as 0, and a held one survives a new MSB. MSB 64 gives 8192, LSB 5 then
    // gives 8197, and a following MSB 65 gives 8325 with the old LSB.
    const auto lsb = juce::jmax (0, parameter->get (valueLsb));
    const auto kind = parameter == &state.nrpn ? midiControlNrpn : midiControlRpn;
    return { true, makeControllerEvent (kind, channel, parameter->get (numberMsb), parameter->get (numberLsb), msb, msb * 128 + lsb,
                                        false, time) };
}

ControllerDecoder::Step ControllerDecoder::pairFourteenBit (ChannelState& state, int channel, int controller, int value,
                                                            juce::uint32 time) noexcept
{
    // The MSB is only remembered and the step stays untaken. In 14-bit mode nothing is reported
    // until the LSB arrives, while auto mode goes on to report the MSB as a 7-bit event.
    if (controller < 32)
    {
        state.msb[static_cast<size_t> (controller)].store (juce::jlimit (0, 127, value), std::memory_order_relaxed);
        return {};
    }

    if (controller >= 64)
        return {};

    const auto msb = state.msb[static_cast<size_t> (controller - 32)].load (std::memory_order_relaxed);

    if (msb < 0)
        return {};

    // The LSB completes the pair: controller 7 = 100, then 39 = 3, gives 100 * 128 + 3 = 12803
    // under controller 7. The MSB stays stored, so further LSBs can refine it alone.
    return { true, makeControllerEvent (midiControlCc14, channel, controller - 32, controller, msb, msb * 128 + value, false, time) };
}

std::optional<ControllerEvent> ControllerDecoder::decodeForLearning (ChannelState& state, int channel, int controller, int value,
                                                                     int mode, juce::uint32 time,
                                                                     const NrpnAssembler::ChannelState& a6) noexcept
{
    // Both kinds are enabled here whatever the mode, so a complete NRPN or RPN is learned as such
    // even in 7-bit or 14-bit mode.
    if (auto step = decodeParameterAndDataEntry (state, channel, controller, value, true, true, time); step.taken)
        return step.event;

    if (controller >= 98 && controller <= 101)
        return {};

    // Data entry gets here when the kind selected last has no usable number, or when an LSB came
    // before its MSB.
    if (controller == 6 || controller == 38)
    {
        // The received byte is not stored: learning only needs to know which number it addresses.
        const auto learnFrom = [&] (int kind, int numberHigh, int numberLow, int heldMsb, int heldLsb) -> std::optional<ControllerEvent>
        {
            if (! isUsableNumber (numberHigh, numberLow))
                return {};

            // The received byte fills its own half and the other comes from the held bytes, or 0
            // if empty: LSB 5 with no held MSB gives value 5.
            const auto msb = controller == 6 ? value : juce::jmax (0, heldMsb);
            const auto lsb = controller == 38 ? value : juce::jmax (0, heldLsb);
            return makeControllerEvent (kind, channel, numberHigh, numberLow, msb, msb * 128 + lsb, false, time);
        };

        // The first usable number wins: this input's NRPN, then the one selected on the A6 input,
        // then this input's RPN. If none is usable, the byte teaches nothing.
        if (auto event = learnFrom (midiControlNrpn, state.nrpn.get (numberMsb), state.nrpn.get (numberLsb),
                                    state.nrpn.get (valueMsb), state.nrpn.get (valueLsb)))
            return event;

        if (auto event = learnFrom (midiControlNrpn, a6.parameterMsb, a6.parameterLsb, a6.valueMsb, a6.valueLsb))
            return event;

        return learnFrom (midiControlRpn, state.rpn.get (numberMsb), state.rpn.get (numberLsb), state.rpn.get (valueMsb),
                          state.rpn.get (valueLsb));
    }

    switch (mode)
    {
        case controllerDecode14Bit:
            if (controller < 32)
            {
                state.msb[static_cast<size_t> (controller)].store (value, std::memory_order_relaxed);
                // Unlike pairFourteenBit, this reports the MSB at once with an LSB of 0, so value
                // 100 gives 12800 and a control can be learned from its first byte.
                return makeControllerEvent (midiControlCc14, channel, controller, controller + 32, value, value * 128, false, time);
            }

            if (controller < 64)
            {
                // A missing MSB counts as 0 here, where normal decoding would give no event.
                const auto msb = juce::jmax (0, state.msb[static_cast<size_t> (controller - 32)].load (std::memory_order_relaxed));
                return makeControllerEvent (midiControlCc14, channel, controller - 32, controller, msb, msb * 128 + value, false, time);
            }

            return sevenBitEvent (channel, controller, value, false, time);

        case controllerDecodeNrpn:
        case controllerDecodeRpn:
            return {};

        default:
            if (auto step = pairFourteenBit (state, channel, controller, value, time); step.taken)
                return step.event;

            // Only controllers below 64 can be half of a 14-bit pair, hence the pairable limit.
            return sevenBitEvent (channel, controller, value, controller < 64, time);
    }
}

std::optional<ControllerEvent> ControllerDecoder::decode (int channel, int controller, int value, int mode, bool learning,
                                                          juce::uint32 time, const NrpnAssembler::ChannelState& a6) noexcept
{
    // Must come before the array access below, which uses channel - 1 as its index.
    if (channel < 1 || channel > 16 || controller < 0 || controller > 127)
        return {};

    value = juce::jlimit (0, 127, value);
    auto& state = channels[static_cast<size_t> (channel - 1)];

    if (learning)
        return decodeForLearning (state, channel, controller, value, mode, time, a6);

    switch (mode)
    {
        case controllerDecodeNrpn:
        case controllerDecodeRpn:
            // Only the mode's own kind is enabled, and other controllers give an empty event
            // instead of falling back to 7-bit.
            return decodeParameterAndDataEntry (state, channel, controller, value, mode == controllerDecodeNrpn,
                                                mode == controllerDecodeRpn, time).event;

        case controllerDecode14Bit:
            return pairFourteenBit (state, channel, controller, value, time).event;

        case controllerDecode7Bit:
            // Controllers 6, 38 and 98-101 are plain knobs in this mode, and no state is stored
            // for later pairing or for classify.
            return sevenBitEvent (channel, controller, value, false, time);

        default:
            break;
    }

    // Parameters come before pairing because 6 and 38 are also a 14-bit pair; in the other order,
    // a selected parameter's LSB could be reported as controller 6.
    if (auto step = decodeParameterAndDataEntry (state, channel, controller, value, true, true, time); step.taken)
        return step.event;

    if (auto step = pairFourteenBit (state, channel, controller, value, time); step.taken)
        return step.event;

    // Parameter-number and data-entry bytes that selected nothing are not knobs.
    if (controller == 6 || controller == 38 || (controller >= 98 && controller <= 101))
        return {};

    // A 14-bit control therefore reports twice in auto mode: controller 7 = 100 gives a 7-bit
    // event of 12900, and 39 = 3 then gives a 14-bit event of 12803.
    return sevenBitEvent (channel, controller, value, false, time);
}

MidiControlAssignment ControllerDecoder::classify (const ControllerEvent& event, int mode, const NrpnAssembler::ChannelState& a6) const noexcept
{
    MidiControlAssignment result;
    result.inputType = juce::jlimit (0, 3, event.kind);
    result.channel = juce::jlimit (1, 16, event.channel);
    result.controller = juce::jlimit (0, 127, event.controller);
    result.lsbController = juce::jlimit (0, 127, event.lsbController);

    const auto reinterpret = [&result] (int type, int controller, int lsb)
    {
        result.inputType = type;
        result.controller = controller;
        result.lsbController = lsb;
    };

    if (result.inputType == midiControlCc7)
    {
        const auto& state = channels[static_cast<size_t> (result.channel - 1)];
        const auto c = result.controller;
        const auto last = state.lastParameterKind.load (std::memory_order_relaxed);

        // Tested before data entry, so in 14-bit mode controller 6 becomes the pair 6/38 even
        // while an NRPN is selected.
        if (mode == controllerDecode14Bit && c < 32)
        {
            reinterpret (midiControlCc14, c, c + 32);
        }
        else if (c >= 32 && c < 64
                 && (mode == controllerDecode14Bit || state.msb[static_cast<size_t> (c - 32)].load (std::memory_order_relaxed) >= 0))
        {
            reinterpret (midiControlCc14, c - 32, c);
        }
        else if (c == 6 || c == 38)
        {
            const auto nrpnSelected = state.nrpn.hasNumber();
            const auto rpnSelected = state.rpn.hasNumber();
            const auto useNrpn = [&] { reinterpret (midiControlNrpn, state.nrpn.get (numberMsb), state.nrpn.get (numberLsb)); };
            const auto useRpn = [&] { reinterpret (midiControlRpn, state.rpn.get (numberMsb), state.rpn.get (numberLsb)); };

            // The kind selected last has priority, then the kind the mode names, then the number
            // selected on the A6 input. With none usable, the source stays a 7-bit controller.
            if (last == nrpnParameter && nrpnSelected)
                useNrpn();
            else if (last == rpnParameter && rpnSelected)
                useRpn();
            else if (mode == controllerDecodeNrpn && nrpnSelected)
                useNrpn();
            else if (mode == controllerDecodeRpn && rpnSelected)
                useRpn();
            else if (isUsableNumber (a6.parameterMsb, a6.parameterLsb))
                reinterpret (midiControlNrpn, a6.parameterMsb, a6.parameterLsb);
        }
    }

    result.normalise();
    return result;
}
