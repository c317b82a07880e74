#include "support/SimulatedA6.h"

namespace orvane::test
{
Bytes a6Frame (juce::uint8 opcode, const Bytes& data)
{
    Bytes message { 0xF0, 0x00, 0x00, 0x0E, 0x1D, opcode };
    message.insert (message.end(), data.begin(), data.end());
    message.push_back (0xF7);
    return message;
}

Bytes a6Pack (const Bytes& image)
{
    const auto bitCount = image.size() * 8;
    Bytes packed ((bitCount + 6) / 7, 0);

    for (size_t bit = 0; bit < bitCount; ++bit)
        if ((image[bit / 8] >> (bit % 8)) & 1)
            packed[bit / 7] = static_cast<juce::uint8> (packed[bit / 7] | (1 << (bit % 7)));

    return packed;
}

Bytes a6Unpack (const Bytes& packed)
{
    const auto bitCount = packed.size() * 7;
    Bytes image (bitCount / 8, 0);

    for (size_t bit = 0; bit < image.size() * 8; ++bit)
        if ((packed[bit / 7] >> (bit % 7)) & 1)
            image[bit / 8] = static_cast<juce::uint8> (image[bit / 8] | (1 << (bit % 8)));

    return image;
}

Bytes neutralProgramImage (const juce::String& name)
{
    Bytes image (2048, 0);
    image[0] = 0xA6;
    image[1] = 0x0A;
    const auto padded = name.substring (0, 16).paddedRight (' ', 16);
    for (int i = 0; i < 16; ++i)
        image[static_cast<size_t> (2 + i)] = static_cast<juce::uint8> (padded[i]);
    return image;
}

Bytes neutralMixImage()
{
    Bytes image (1024, 0);
    image[0] = 0xB6;
    image[1] = 0x0A;
    return image;
}

Bytes storedProgramDump (const Bytes& image, int bank, int program)
{
    Bytes data { static_cast<juce::uint8> (bank), static_cast<juce::uint8> (program) };
    const auto packed = a6Pack (image);
    data.insert (data.end(), packed.begin(), packed.end());
    return a6Frame (0x00, data);
}

Bytes editBufferDump (const Bytes& image)
{
    Bytes data { 0x10 };
    const auto packed = a6Pack (image);
    data.insert (data.end(), packed.begin(), packed.end());
    return a6Frame (0x02, data);
}

juce::MidiMessage toMidi (const Bytes& bytes)
{
    return juce::MidiMessage (bytes.data(), static_cast<int> (bytes.size()));
}

SimulatedA6::SimulatedA6 (Sender sender)
    : editBuffer (neutralProgramImage ("Init Program")),
      sendToEditor (std::move (sender))
{
    static const char* bankNames[] = { "User", "Preset1", "Preset2" };

    for (size_t bank = 0; bank < programBanks.size(); ++bank)
        for (size_t program = 0; program < 128; ++program)
            programBanks[bank][program] = neutralProgramImage (juce::String (bankNames[bank]) + " " + juce::String (program));
}

void SimulatedA6::receive (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> lock (mutex);
        received.push_back (message);
    }

    if (message.isController())
        handleController (message.getChannel(), message.getControllerNumber(), message.getControllerValue());
    else if (message.isSysEx())
        handleSysEx (message.getRawData(), message.getRawDataSize());
}

void SimulatedA6::handleController (int channel, int controller, int value)
{
    const std::lock_guard<std::mutex> lock (mutex);
    auto& state = channelState[static_cast<size_t> (juce::jlimit (0, 16, channel))];

    switch (controller)
    {
        case 99: state.numberMsb = value; break;
        case 98: state.numberLsb = value; break;
        case 6:  state.valueMsb = value; break;
        case 38:
            if (state.numberMsb >= 0 && state.numberLsb >= 0 && state.valueMsb >= 0)
                nrpns[state.numberMsb * 128 + state.numberLsb] = state.valueMsb * 128 + value;
            break;
        default: break;
    }
}

void SimulatedA6::handleSysEx (const juce::uint8* data, int size)
{
    if (size < 8 || data[1] != 0x00 || data[2] != 0x00 || data[3] != 0x0E || data[4] != 0x1D)
        return;

    const auto opcode = data[5];

    if (opcode == 0x03 && data[6] == 0x10)
        send (editBufferDump (editBuffer));
}

void SimulatedA6::send (const Bytes& bytes)
{
    if (sendToEditor)
        sendToEditor (toMidi (bytes));
}

std::map<int, int> SimulatedA6::nrpnValues() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return nrpns;
}

std::vector<juce::MidiMessage> SimulatedA6::receivedMessages() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return received;
}
} // namespace orvane::test
