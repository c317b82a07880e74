#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** The rules by which the editor's slot and the A6's program selection follow each other:
    the messages that select a slot on the A6, and how a Bank Select and a Program Change
    from the A6 name a library bank. Pure functions; any thread. */
namespace SelectionLink
{
/** How long the A6's answer to the editor's own selection is expected. */
constexpr int selectionEchoMilliseconds = 8000;
/** How long the two Program Changes of an activation refresh count as the A6's echo. */
constexpr int activationEchoMilliseconds = 4500;

/** Where a library bank lives on the A6: Mix banks 3 and 4 are Mix bank bytes 0 and 1 on the
    Mix channel, every other bank is its own bank byte on the Program channel. */
struct SlotAddress
{
    bool mixBank = false;
    int bankByte = 0;
    int channel = 1;   ///< 1..16
};

/** The address of a library bank; channels below 1 become 1, above 16 become 16. */
SlotAddress addressOfBank (int bank, int programChannel, int mixChannel) noexcept;

/** F0 00 00 0E 1D 0D mm F7: mm 01 selects MIX mode, 00 PROGRAM mode. */
juce::MidiMessage modeSelectMessage (bool mixMode);

/** The Bank Select for a bank byte as the A6's bank-select type asks: type 1 sends CC 0 = bank,
    type 2 CC 32 = bank, type 0 and any other value CC 0 = 0 then CC 32 = bank. The channel is
    clamped to 1..16 and the bank byte to 0..127. */
std::vector<juce::MidiMessage> bankSelectMessages (int bankSelectType, int channel, int bankByte);

/** The library bank a Bank Select from the A6 names: on the Program channel values 0..2 are
    banks 0..2, else on the Mix channel values 0..1 are banks 3..4; -1 when it names none
    (negative value, value out of range, another channel). */
int bankOfBankSelect (int channel, int value, int programChannel, int mixChannel) noexcept;

/** The raw bank a Program Change carries under a bank-select type, from the channel's last
    CC 0 (msb) and CC 32 (lsb) values (-1 = none): type 1 the msb, type 2 the lsb, type 0 and
    any other value the lsb, or the msb when the lsb is -1. */
int rawBankForProgramChange (int bankSelectType, int msb, int lsb) noexcept;

/** The library bank of a Program Change on a channel: a Bank Select received since the last
    Program Change and within the A6's range names it, otherwise the current bank stays. */
int bankOfProgramChange (int channel, bool bankSelectReceived, int rawBank, int programChannel,
                         int mixChannel, int currentBank) noexcept;

/** The program an activation refresh briefly selects: the one below, or 1 for program 0. */
int activationNeighbour (int program) noexcept;
} // namespace SelectionLink
