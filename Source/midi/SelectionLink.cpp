/*
 * Translates between library banks and the channel and bank byte used over MIDI, in both
 * directions. For a Program Change coming in, rawBankForProgramChange picks the raw value and
 * bankOfProgramChange turns it into a library bank. Nothing is stored here, so the caller keeps
 * the last Bank Select values and the current bank.
 */
#include "midi/SelectionLink.h"

#include "library/LibraryModel.h"

namespace SelectionLink
{
namespace
{
int clampChannel (int channel) noexcept
{
    return juce::jlimit (1, 16, channel);
}
} // namespace

SlotAddress addressOfBank (int bank, int programChannel, int mixChannel) noexcept
{
    SlotAddress address;
    address.mixBank = isMixBank (bank);
    // Mix banks are counted from zero after the last Program bank: bank 4 becomes 4 - 3 = 1.
    address.bankByte = address.mixBank ? bank - (lastProgramBank + 1) : bank;
    address.channel = clampChannel (address.mixBank ? mixChannel : programChannel);
    return address;
}

juce::MidiMessage modeSelectMessage (bool mixMode)
{
    const juce::uint8 bytes[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, static_cast<juce::uint8> (mixMode ? 0x01 : 0x00), 0xF7 };
    return juce::MidiMessage (bytes, static_cast<int> (sizeof (bytes)));
}

std::vector<juce::MidiMessage> bankSelectMessages (int bankSelectType, int channel, int bankByte)
{
    // The status byte counts channels from zero: channel 1 gives 0xB0, channel 16 gives 0xBF.
    const auto status = 0xB0 | (clampChannel (channel) - 1);
    const auto bank = juce::jlimit (0, 127, bankByte);

    switch (bankSelectType)
    {
        case 1:
            return { juce::MidiMessage (status, 0x00, bank) };
        case 2:
            return { juce::MidiMessage (status, 0x20, bank) };
        default:
            return { juce::MidiMessage (status, 0x00, 0x00), juce::MidiMessage (status, 0x20, bank) };
    }
}

int bankOfBankSelect (int channel, int value, int programChannel, int mixChannel) noexcept
{
    if (value < 0)
        return -1;

    // Tested first, so when both channels are the same the value is read as a Program bank, and 3
    // gives -1, not a Mix bank.
    if (channel == programChannel)
        return value <= lastProgramBank ? value : -1;

    if (channel == mixChannel)
        return value <= 1 ? value + lastProgramBank + 1 : -1;

    return -1;
}

int rawBankForProgramChange (int bankSelectType, int msb, int lsb) noexcept
{
    switch (bankSelectType)
    {
        case 1:
            return msb;
        case 2:
            return lsb;
        default:
            return lsb != -1 ? lsb : msb;
    }
}

int bankOfProgramChange (int channel, bool bankSelectReceived, int rawBank, int programChannel,
                         int mixChannel, int currentBank) noexcept
{
    if (bankSelectReceived && rawBank >= 0)
    {
        if (channel == programChannel)
        {
            // A raw bank out of range falls through to the current bank.
            if (rawBank <= lastProgramBank)
                return rawBank;
        }
        else if (channel == mixChannel && rawBank <= 1)
        {
            return rawBank + lastProgramBank + 1;
        }
    }

    return currentBank;
}

int activationNeighbour (int program) noexcept
{
    // Differs from the given program in either case, and does not go below zero for program 0.
    return program == 0 ? 1 : program - 1;
}
} // namespace SelectionLink
