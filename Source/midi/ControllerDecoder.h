#pragma once

#include "midi/ControllerEvent.h"
#include "midi/NrpnAssembler.h"
#include "tools/MidiControlAssignment.h"

#include <array>
#include <atomic>
#include <optional>

/** How the controller input reads its Control Changes (the CTRL MODE setting). */
enum ControllerDecodeMode
{
    controllerDecodeAuto = 1,
    controllerDecode7Bit = 2,
    controllerDecode14Bit = 3,
    controllerDecodeNrpn = 4,
    controllerDecodeRpn = 5
};

/** Turns the external controller's Control Changes into ControllerEvents, one state per MIDI
    channel: the NRPN and RPN numbers and data-entry bytes selected there, which of the two was
    selected last, and the last MSB of each of controllers 0-31.

    Only the controller input's thread decodes; the message thread may classify at the same
    time, so every state entry is an atomic 32-bit integer read and written without ordering. */
class ControllerDecoder
{
public:
    ControllerDecoder() noexcept { reset(); }

    /** Every channel forgets its numbers, data-entry bytes and MSBs. */
    void reset() noexcept;

    /** Decodes one Control Change on channel 1..16 (others give nothing). `a6` is the A6
        input's NRPN state of the same channel; only learning reads it, for data entry. */
    std::optional<ControllerEvent> decode (int channel, int controller, int value, int mode, bool learning,
                                           juce::uint32 time, const NrpnAssembler::ChannelState& a6) noexcept;

    /** The source a learned event stands for. A 7-bit event may really be half of a 14-bit
        pair or the data entry of a selected NRPN or RPN; the channel's state says which. */
    MidiControlAssignment classify (const ControllerEvent& event, int mode, const NrpnAssembler::ChannelState& a6) const noexcept;

private:
    enum ParameterKind { noParameter = 0, nrpnParameter = 1, rpnParameter = 2 };

    struct ParameterState
    {
        std::array<std::atomic<int>, 4> bytes;   ///< parameter MSB, LSB, value MSB, LSB; -1 empty

        int get (size_t i) const noexcept { return bytes[i].load (std::memory_order_relaxed); }
        void set (size_t i, int v) noexcept { bytes[i].store (v, std::memory_order_relaxed); }
        /** Both number bytes known and not the null number 127/127. */
        bool hasNumber() const noexcept;
    };

    struct ChannelState
    {
        ParameterState nrpn, rpn;
        std::atomic<int> lastParameterKind { noParameter };
        std::array<std::atomic<int>, 32> msb;   ///< controllers 0-31, -1 when none
    };

    struct Step
    {
        bool taken = false;
        std::optional<ControllerEvent> event;
    };

    Step decodeParameterAndDataEntry (ChannelState& state, int channel, int controller, int value, bool nrpnOn, bool rpnOn,
                                      juce::uint32 time) noexcept;
    Step pairFourteenBit (ChannelState& state, int channel, int controller, int value, juce::uint32 time) noexcept;
    std::optional<ControllerEvent> decodeForLearning (ChannelState& state, int channel, int controller, int value, int mode,
                                                      juce::uint32 time, const NrpnAssembler::ChannelState& a6) noexcept;

    std::array<ChannelState, 16> channels;
};
