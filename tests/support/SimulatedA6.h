#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace orvane::test
{
using Bytes = std::vector<juce::uint8>;

/** The A6's SysEx frame around an opcode and its data bytes. */
Bytes a6Frame (juce::uint8 opcode, const Bytes& data);

/** The A6's 7-in-8 packing, written as a plain bit stream (least significant bit first),
    independently of the product's codec so that each checks the other. */
Bytes a6Pack (const Bytes& image);
Bytes a6Unpack (const Bytes& packed);

/** A 2048-byte Program image: A6 0A, the name in bytes 2-17 (space padded), zeros after. */
Bytes neutralProgramImage (const juce::String& name);

/** A 1024-byte Mix image: B6 0A, then zeros. */
Bytes neutralMixImage();

/** A stored Program dump (opcode 00) and an edit-buffer dump (opcode 02) of an image. */
Bytes storedProgramDump (const Bytes& image, int bank, int program);
Bytes editBufferDump (const Bytes& image);

juce::MidiMessage toMidi (const Bytes& bytes);

/** A simulated A6 on the other end of the editor's MIDI cable.

    It keeps a Program edit buffer and three Program banks, assembles the NRPNs it
    receives and answers the Program edit-buffer request. Its answers go to the sender
    given at construction, which a test connects to the editor's MIDI input. */
class SimulatedA6
{
public:
    using Sender = std::function<void (const juce::MidiMessage&)>;

    explicit SimulatedA6 (Sender sendToEditor);

    /** One message from the editor. */
    void receive (const juce::MidiMessage& message);

    Bytes editBuffer;
    std::array<std::array<Bytes, 128>, 3> programBanks;

    /** Last value of every NRPN received, by NRPN number. */
    std::map<int, int> nrpnValues() const;
    /** Every message received, in order. */
    std::vector<juce::MidiMessage> receivedMessages() const;

private:
    void handleController (int channel, int controller, int value);
    void handleSysEx (const juce::uint8* data, int size);
    void send (const Bytes& bytes);

    Sender sendToEditor;
    mutable std::mutex mutex;
    std::vector<juce::MidiMessage> received;
    std::map<int, int> nrpns;
    struct ChannelNrpn { int numberMsb = -1, numberLsb = -1, valueMsb = -1; };
    std::array<ChannelNrpn, 17> channelState;
};
} // namespace orvane::test
