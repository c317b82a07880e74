#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "support/A6DumpBytes.h"

namespace orvane::test
{

/** Where the A6 keeps what the editor reads from its Global data. */
namespace GlobalData
{
constexpr size_t length = 16384;
constexpr size_t mixChannel = 14;
constexpr size_t programChannel = 15;
constexpr size_t bankSelectType = 16;
constexpr size_t lastProgram = 15842;      ///< each selection is a pair of bytes: 00 and the value
constexpr size_t lastProgramBank = 15844;
constexpr size_t lastMix = 15846;
constexpr size_t lastMixBank = 15848;
} // namespace GlobalData

/** Global data with both channels 1, Bank Select type 0 and every selection 0. */
Bytes neutralGlobalData();

/** Neutral Global data of the given length with bytes set at offsets (shorter data keeps
    only what fits), for dumps that differ from the neutral one in a few bytes. */
Bytes globalDataWith (size_t length, std::initializer_list<std::pair<size_t, int>> bytes);

/** A Global dump (opcode 08): the data packed whole between the opcode and F7. */
Bytes globalDump (const Bytes& globalData);

/** A Mix edit-buffer dump (opcode 06, buffer 00) of a Mix image. */
Bytes mixEditBufferDump (const Bytes& mixImage);

/** Ways in which a dump can arrive broken. */
enum class BrokenDump
{
    none,
    truncated,      ///< the last ten packed bytes lost; still framed F0 ... F7
    wrongImage      ///< the right length, but the image inside is not the A6's (its first byte cleared)
};

/** The dump broken as asked; framed Program and Mix dumps and Global dumps alike. */
Bytes breakDump (const Bytes& dump, BrokenDump how);

juce::MidiMessage toMidi (const Bytes& bytes);

/** A simulated A6 on the other end of the editor's MIDI cable.

    It keeps a Program edit buffer, three Program banks, its current Mix and its Global data;
    assembles the NRPNs it receives; follows Bank Select and Program Change on its Program
    channel; stores the stored Program dumps (00) it receives in their slots; records the Mix
    edits (0E 01) it receives and applies ENABLE and USE KEYS to its current Mix; and answers the
    Global (09 00), Program edit-buffer (03 10), bank (0A bb) and current-Mix (07 00) requests
    with correctly framed and packed dumps. Its answers go to the sender given at
    construction, which a test connects to the editor's MIDI input.

    Set the switches below before the editor talks to it. */
class SimulatedA6
{
public:
    using Sender = std::function<void (const juce::MidiMessage&)>;

    explicit SimulatedA6 (Sender sendToEditor);

    /** One message from the editor. */
    void receive (const juce::MidiMessage& message);

    //==============================================================================================
    // The A6's memory
    Bytes editBuffer;
    std::array<std::array<Bytes, 128>, 3> programBanks;
    Bytes currentMix;
    Bytes globalData;

    void setMidiChannels (int programChannel, int mixChannel);
    void setBankSelectType (int type);
    /** The last selections the Global data reports (bank and number of each). */
    void setLastSelection (int programBank, int program, int mixBank, int mix);

    /** The last mode select received: 0 PROGRAM, 1 MIX, -1 none yet. */
    int mode() const;

    //==============================================================================================
    // How it answers
    /** Answers nothing. */
    bool silent = false;
    /** Keeps its answers until releaseHeldAnswers: an A6 that answers late. */
    bool holdAnswers = false;
    /** Sends the 128 dumps of a bank in a shuffled order. */
    bool bankOutOfOrder = false;
    /** Sends this many dumps of a bank a second time; the bank then comes in a shuffled order. */
    int repeatedBankDumps = 0;
    unsigned int shuffleSeed = 1;
    /** Breaks the dumps it sends. */
    BrokenDump brokenDumps = BrokenDump::none;
    /** With brokenDumps, breaks only this program of a bank (-1: every dump). */
    int brokenBankProgram = -1;
    /** With brokenDumps, breaks only dumps of this bank when a whole bank is asked for (-1: any bank). */
    int brokenBank = -1;

    /** Sends the held answers, in the order they were asked for or (lastFirst) the reverse:
        an A6 that answers out of order. */
    void releaseHeldAnswers (bool lastFirst = false);
    size_t heldAnswerCount() const;

    //==============================================================================================
    // The A6's own panel
    /** Sends an NRPN as the A6 does when a knob turns or a page opens on its panel: the four
        controllers 99, 98, 6 and 38 on the channel. */
    void sendNrpn (int channel, int nrpn, int value);

    //==============================================================================================
    /** Last value of every NRPN received, by NRPN number. */
    std::map<int, int> nrpnValues() const;
    /** Every message received, in order. */
    std::vector<juce::MidiMessage> receivedMessages() const;

    /** One Mix MIDI-edit message (0E 01) received: channel 0..15, parameter, signed value. */
    struct MixEdit
    {
        int channel = 0, parameter = 0, value = 0;
        bool operator== (const MixEdit& other) const { return channel == other.channel && parameter == other.parameter && value == other.value; }
    };

    /** Every Mix edit received, in order. ENABLE (30) and USE KEYS (29) also change currentMix. */
    std::vector<MixEdit> mixEdits() const;

private:
    void handleController (int channel, int controller, int value);
    void handleProgramChange (int channel, int program);
    std::vector<Bytes> answerSysEx (const juce::uint8* data, int size);
    void applyMixEdit (const juce::uint8* data);
    std::vector<Bytes> bankDumps (int bank) const;
    Bytes maybeBroken (const Bytes& dump) const;
    void send (std::vector<Bytes> answers);

    Sender sendToEditor;
    mutable std::mutex mutex;
    std::vector<juce::MidiMessage> received;
    std::vector<Bytes> held;
    std::vector<MixEdit> receivedMixEdits;
    std::map<int, int> nrpns;
    struct ChannelNrpn { int numberMsb = -1, numberLsb = -1, valueMsb = -1; };
    std::array<ChannelNrpn, 17> channelState;
    int bankSelectMsb = 0, bankSelectLsb = 0;
    int lastMode = -1;
};
} // namespace orvane::test
