/*
 * Plays the A6 in memory: receive takes a message from the editor, updates the simulated memory
 * and sends back the dumps the message asks for. The handlers it calls, down to bankDumps and
 * maybeBroken, run with the mutex already held and must not lock it again. Answers leave through
 * send once the mutex is free, or wait in held until releaseHeldAnswers. The free functions before
 * the class build the dumps and break them on request.
 */
#include "support/SimulatedA6.h"

#include "device/NrpnMessages.h"

#include <algorithm>
#include <random>

namespace orvane::test
{
Bytes neutralGlobalData()
{
    Bytes data (GlobalData::length, 0);
    data[GlobalData::mixChannel] = 1;
    data[GlobalData::programChannel] = 1;
    return data;
}

Bytes globalDataWith (size_t length, std::initializer_list<std::pair<size_t, int>> bytes)
{
    auto data = neutralGlobalData();
    data.resize (length, 0);

    for (const auto& [offset, value] : bytes)
        if (offset < data.size())
            data[offset] = static_cast<juce::uint8> (value);

    return data;
}

Bytes globalDump (const Bytes& globalData)
{
    return a6Frame (0x08, a6Pack (globalData));
}

Bytes mixEditBufferDump (const Bytes& mixImage)
{
    Bytes data { 0x00 };
    const auto packed = a6Pack (mixImage);
    data.insert (data.end(), packed.begin(), packed.end());
    return a6Frame (0x06, data);
}

Bytes breakDump (const Bytes& dump, BrokenDump how)
{
    // Anything under 20 bytes comes back whole, so the cut and the index below stay inside the
    // dump.
    if (how == BrokenDump::none || dump.size() < 20)
        return dump;

    if (how == BrokenDump::truncated)
    {
        // F7 and the ten bytes before it go, then F7 is put back: 2350 bytes become 2340.
        Bytes shorter (dump.begin(), dump.end() - 11);
        shorter.push_back (0xF7);
        return shorter;
    }

    // The first packed byte carries the image's first 7 bits; cleared, the image no longer
    // begins A6 0A (or B6 0A), while length and frame stay right.
    auto changed = dump;
    // Packed data starts at 8 in a stored Program dump, after opcode 00, bank and number; at 6 in
    // a Global dump, right after the opcode; otherwise at 7, as after the buffer byte of a Mix
    // dump.
    const size_t firstPacked = dump[5] == 0x00 ? 8 : dump[5] == 0x08 ? 6 : 7;
    changed[firstPacked] = 0;
    return changed;
}

juce::MidiMessage toMidi (const Bytes& bytes)
{
    return juce::MidiMessage (bytes.data(), static_cast<int> (bytes.size()));
}

//==============================================================================================
SimulatedA6::SimulatedA6 (Sender sender)
    : editBuffer (neutralProgramImage ("Init Program")),
      currentMix (neutralMixImage()),
      globalData (neutralGlobalData()),
      sendToEditor (std::move (sender))
{
    static const char* bankNames[] = { "User", "Preset1", "Preset2" };

    // Each slot gets a name of its own, such as "Preset1 5", which shows a test which slot a dump
    // came from.
    for (size_t bank = 0; bank < programBanks.size(); ++bank)
        for (size_t program = 0; program < 128; ++program)
            programBanks[bank][program] = neutralProgramImage (juce::String (bankNames[bank]) + " " + juce::String (program));
}

void SimulatedA6::setMidiChannels (int programChannel, int mixChannel)
{
    // The handlers read the Program channel from globalData each time, so a change counts from the
    // next message on.
    const std::lock_guard<std::mutex> lock (mutex);
    globalData[GlobalData::programChannel] = static_cast<juce::uint8> (programChannel);
    globalData[GlobalData::mixChannel] = static_cast<juce::uint8> (mixChannel);
}

void SimulatedA6::setBankSelectType (int type)
{
    const std::lock_guard<std::mutex> lock (mutex);
    globalData[GlobalData::bankSelectType] = static_cast<juce::uint8> (type);
}

void SimulatedA6::setLastSelection (int programBank, int program, int mixBank, int mix)
{
    const std::lock_guard<std::mutex> lock (mutex);

    for (const auto& [offset, value] : { std::pair { GlobalData::lastProgram, program }, std::pair { GlobalData::lastProgramBank, programBank },
                                         std::pair { GlobalData::lastMix, mix }, std::pair { GlobalData::lastMixBank, mixBank } })
    {
        globalData[offset] = 0;
        globalData[offset + 1] = static_cast<juce::uint8> (value);
    }
}

int SimulatedA6::mode() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return lastMode;
}

void SimulatedA6::receive (const juce::MidiMessage& message)
{
    // Filled under the lock but sent after it: the sender may lead back into receive on the same
    // thread, which must not lock a std::mutex it already holds.
    std::vector<Bytes> answers;

    {
        const std::lock_guard<std::mutex> lock (mutex);
        received.push_back (message);

        if (message.isController())
            handleController (message.getChannel(), message.getControllerNumber(), message.getControllerValue());
        else if (message.isProgramChange())
            handleProgramChange (message.getChannel(), message.getProgramChangeNumber());
        else if (message.isSysEx())
            answers = answerSysEx (message.getRawData(), message.getRawDataSize());

        // Silence drops only the answers; the message is already recorded and has already changed
        // the memory. With silent set, holdAnswers finds nothing to keep.
        if (silent)
            answers.clear();

        if (holdAnswers)
        {
            held.insert (held.end(), answers.begin(), answers.end());
            answers.clear();
        }
    }

    send (std::move (answers));
}

void SimulatedA6::handleController (int channel, int controller, int value)
{
    // Channels count from 1, hence the 17 slots; the limit keeps the index inside the array.
    auto& state = channelState[static_cast<size_t> (juce::jlimit (0, 16, channel))];

    switch (controller)
    {
        // Bank Select counts only on the Program channel, while NRPNs are assembled on whichever
        // channel they arrive, with separate state for each.
        case 0:  if (channel == globalData[GlobalData::programChannel]) bankSelectMsb = value; break;
        case 32: if (channel == globalData[GlobalData::programChannel]) bankSelectLsb = value; break;
        case 99: state.numberMsb = value; break;
        case 98: state.numberLsb = value; break;
        case 6:  state.valueMsb = value; break;
        case 38:
            // The parts start at -1, so nothing is stored until a number and a value MSB have
            // come. Then 99 = 1, 98 = 2, 6 = 3 and 38 = 4 store 388 under 130. The map is shared
            // by all channels, so the latest value of a number wins.
            if (state.numberMsb >= 0 && state.numberLsb >= 0 && state.valueMsb >= 0)
                nrpns[state.numberMsb * 128 + state.numberLsb] = state.valueMsb * 128 + value;
            break;
        default: break;
    }
}

void SimulatedA6::handleProgramChange (int channel, int program)
{
    if (channel != globalData[GlobalData::programChannel])
        return;

    // Both halves of Bank Select are remembered and the type picks one: the MSB for type 1, the
    // LSB otherwise. A bank above 2 changes neither the edit buffer nor the last selection.
    const auto bank = globalData[GlobalData::bankSelectType] == 1 ? bankSelectMsb : bankSelectLsb;

    if (bank < 0 || bank > 2)
        return;

    editBuffer = programBanks[static_cast<size_t> (bank)][static_cast<size_t> (program)];
    globalData[GlobalData::lastProgram] = 0;
    globalData[GlobalData::lastProgram + 1] = static_cast<juce::uint8> (program);
    globalData[GlobalData::lastProgramBank] = 0;
    globalData[GlobalData::lastProgramBank + 1] = static_cast<juce::uint8> (bank);
}

std::vector<Bytes> SimulatedA6::answerSysEx (const juce::uint8* data, int size)
{
    // The shortest message accepted is F0, the four fixed bytes, opcode, argument and F7, so the
    // reads up to data[7] below stay in range.
    if (size < 8 || data[1] != 0x00 || data[2] != 0x00 || data[3] != 0x0E || data[4] != 0x1D || data[size - 1] != 0xF7)
        return {};

    const auto opcode = data[5];
    const auto argument = data[6];

    switch (opcode)
    {
        // A 2048-byte image needs 2341 packed bytes at 7 bits each; with 8 bytes before them and
        // F7 after, that makes 2350. Other sizes are ignored.
        case 0x00:
            // A stored Program dump writes its slot; the edit buffer takes it at the next selection.
            if (size == 2350 && argument <= 2 && data[7] < 128)
                programBanks[argument][data[7]] = a6Unpack (Bytes (data + 8, data + size - 1));
            break;
        case 0x03: if (argument == 0x10) return { maybeBroken (editBufferDump (editBuffer)) }; break;
        case 0x07: if (argument == 0x00) return { maybeBroken (mixEditBufferDump (currentMix)) }; break;
        case 0x09: if (argument == 0x00) return { maybeBroken (globalDump (globalData)) }; break;
        case 0x0A: if (argument <= 2) return bankDumps (argument); break;
        case 0x0D: lastMode = argument; break;
        // Twelve bytes put the four that applyMixEdit reads at 7 to 10, with F7 at 11.
        case 0x0E: if (argument == 0x01 && size == 12) applyMixEdit (data); break;
        default: break;
    }

    return {};
}

void SimulatedA6::applyMixEdit (const juce::uint8* data)
{
    MixEdit edit;
    edit.parameter = data[7];
    edit.channel = data[8] >> 3;
    // Byte 8 holds the channel above the top three bits of a signed 17-bit value: 1F 7F 7F is
    // channel 3 with 131071, which becomes -1.
    const auto bits = ((data[8] & 0x07) << 14) | (data[9] << 7) | data[10];
    edit.value = bits >= 65536 ? bits - 131072 : bits;
    receivedMixEdits.push_back (edit);

    // Channel blocks are 48 bytes apart: channel 2 has ENABLE at 136 and USE KEYS in the top bit
    // of byte 129, whose other seven bits must survive.
    const auto block = static_cast<size_t> (40 + 48 * edit.channel);

    if (edit.parameter == 30)
        currentMix[block] = static_cast<juce::uint8> (edit.value != 0 ? 1 : 0);
    else if (edit.parameter == 29)
        currentMix[block - 7] = static_cast<juce::uint8> (edit.value != 0 ? (currentMix[block - 7] | 0x80) : (currentMix[block - 7] & 0x7F));
}

std::vector<SimulatedA6::MixEdit> SimulatedA6::mixEdits() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return receivedMixEdits;
}

std::vector<Bytes> SimulatedA6::bankDumps (int bank) const
{
    std::vector<int> order (128);
    for (int program = 0; program < 128; ++program)
        order[static_cast<size_t> (program)] = program;

    // A fresh generator for each request makes the same seed and switches give the same extras and
    // order again. The extras are drawn first, so changing their number also changes the shuffle.
    std::mt19937 random (shuffleSeed);

    // Five repeats make 133 dumps; a draw may hit the same program twice, which then comes three
    // times.
    for (int repeat = 0; repeat < repeatedBankDumps; ++repeat)
        order.push_back (static_cast<int> (random() % 128));

    if (bankOutOfOrder || repeatedBankDumps > 0)
        std::shuffle (order.begin(), order.end(), random);

    std::vector<Bytes> dumps;

    for (const auto program : order)
    {
        auto dump = storedProgramDump (programBanks[static_cast<size_t> (bank)][static_cast<size_t> (program)], bank, program);
        // Both conditions must hold: brokenBank 1 with brokenBankProgram 5 breaks program 5 of
        // bank 1 only, its repeats included.
        const auto breaks = (brokenBank < 0 || brokenBank == bank) && (brokenBankProgram < 0 || brokenBankProgram == program);
        dumps.push_back (breaks ? maybeBroken (dump) : dump);
    }

    return dumps;
}

Bytes SimulatedA6::maybeBroken (const Bytes& dump) const
{
    return breakDump (dump, brokenDumps);
}

void SimulatedA6::releaseHeldAnswers (bool lastFirst)
{
    std::vector<Bytes> answers;

    {
        const std::lock_guard<std::mutex> lock (mutex);
        // The swap empties held, so an answer is released once. holdAnswers is left as it is, and
        // while it stays set later answers are held again.
        answers.swap (held);
    }

    if (lastFirst)
        std::reverse (answers.begin(), answers.end());

    send (std::move (answers));
}

size_t SimulatedA6::heldAnswerCount() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return held.size();
}

void SimulatedA6::send (std::vector<Bytes> answers)
{
    if (! sendToEditor)
        return;

    for (const auto& answer : answers)
        sendToEditor (toMidi (answer));
}

std::map<int, int> SimulatedA6::nrpnValues() const
{
    // Returns a copy made under the lock, so a test can read it while another thread is still
    // calling receive.
    const std::lock_guard<std::mutex> lock (mutex);
    return nrpns;
}

std::vector<juce::MidiMessage> SimulatedA6::receivedMessages() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return received;
}
} // namespace orvane::test

namespace orvane::test
{
// Goes straight to the sender: nrpnValues does not record it, and silent and holdAnswers do not
// stop it.
void SimulatedA6::sendNrpn (int channel, int nrpn, int value)
{
    for (const auto& message : NrpnMessages::makeNrpnMessages (channel, nrpn, value))
        sendToEditor (message);
}
} // namespace orvane::test
