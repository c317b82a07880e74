/*
 * Gathers pushed messages into ordered entries and works out when the credit lets each one leave.
 * push drops entries that have left, then either holds a controller as part of an unfinished NRPN
 * or commits an entry. Positions count entries from the start of the queue's life, so a later NRPN
 * can still find its waiting unit after the vector has been shortened. lastBarrierEnd limits how
 * far back that search may replace anything.
 */
#include "midi/OutgoingMidiQueue.h"

#include <algorithm>

namespace
{
constexpr size_t reservedEntries = 512;

/** The channel, controller and value of a three-byte Control Change, or nothing. */
struct Controller
{
    int channel = 0, number = -1, value = 0;
};

Controller controllerOf (const juce::MidiMessage& message) noexcept
{
    // Any other message yields number -1, which matches no NRPN controller, so push commits it as
    // it stands.
    if (message.getRawDataSize() != 3 || ! message.isController())
        return {};

    return { message.getChannel(), message.getControllerNumber(), message.getControllerValue() };
}

int nrpnKey (int channel, const std::array<juce::uint8, 4>& bytes) noexcept
{
    // Channel 2 with number bytes 1 and 5 gives 16384 + 128 + 5 = 16517. Number bytes stay below
    // 128, so the fields never overlap.
    return ((channel - 1) << 14) | (bytes[0] << 7) | bytes[1];
}
} // namespace

OutgoingMidiQueue::OutgoingMidiQueue (int patience, std::vector<int> reorderingNrpnsToUse)
    : partialPatience (patience), reorderingNrpns (std::move (reorderingNrpnsToUse))
{
    entries.reserve (reservedEntries);
}

void OutgoingMidiQueue::push (const juce::MidiMessage& message)
{
    reclaimSentEntries();

    const auto controller = controllerOf (message);
    const auto step = static_cast<size_t> (partialCount);

    if (controller.number == nrpnControllers[0])
    {
        // A new 99 starts a unit even in the middle of another; what was held goes ahead of it to
        // keep the order.
        commitPartial();
    }
    else if (partialCount == 0 || controller.channel != partialChannel || controller.number != nrpnControllers[step])
    {
        commitPartial();
        commitMessage (message);
        return;
    }

    // With three values held, the message that got here is the closing controller 38.
    if (partialCount == 3)
    {
        const std::array<juce::uint8, 4> bytes { partialValues[0], partialValues[1], partialValues[2],
                                                 static_cast<juce::uint8> (controller.value) };
        const auto channel = partialChannel;
        partialCount = 0;
        partialAge = 0;
        commitNrpn (channel, bytes);
        return;
    }

    partialChannel = controller.channel;
    partialValues[static_cast<size_t> (partialCount++)] = static_cast<juce::uint8> (controller.value);
    partialAge = 0;
}

void OutgoingMidiQueue::addWireTime (double seconds) noexcept
{
    if (seconds > 0.0)
        credit = juce::jmin (burstAllowanceBytes, credit + seconds * wireBytesPerSecond);
}

double OutgoingMidiQueue::secondsUntilNextCanLeave() const noexcept
{
    if (next == entries.size())
        return 0.0;

    // Credit never exceeds the allowance, so a larger message waits only for full credit. With
    // credit 2, an NRPN lacks 10 bytes, which is 3.2 ms.
    const auto needed = juce::jmin (static_cast<double> (costOf (entries[next])), burstAllowanceBytes);
    return juce::jmax (0.0, (needed - credit) / wireBytesPerSecond);
}

//==============================================================================================
void OutgoingMidiQueue::commitPartial()
{
    for (int i = 0; i < partialCount; ++i)
        commitMessage (juce::MidiMessage::controllerEvent (partialChannel, nrpnControllers[static_cast<size_t> (i)],
                                                           partialValues[static_cast<size_t> (i)]));

    partialCount = 0;
    partialAge = 0;
}

void OutgoingMidiQueue::commitMessage (const juce::MidiMessage& message)
{
    entries.push_back ({ message, 0, {} });
    lastBarrierEnd = endPosition();
}

void OutgoingMidiQueue::commitNrpn (int channel, const std::array<juce::uint8, 4>& bytes)
{
    const auto key = nrpnKey (channel, bytes);
    const auto nrpn = (bytes[0] << 7) | bytes[1];
    const auto reordering = std::find (reorderingNrpns.begin(), reorderingNrpns.end(), nrpn) != reorderingNrpns.end();

    if (const auto found = nrpnPositions.find (key); found != nrpnPositions.end())
    {
        const auto position = found->second;
        const auto waiting = position >= firstPosition + next;
        // A reordering unit sets the barrier behind itself, so the second test would always refuse
        // it; it may be replaced only while it is the last entry.
        const auto nothingBetween = reordering ? position + 1 == endPosition() : position >= lastBarrierEnd;

        if (waiting && nothingBetween)
        {
            auto& entry = entries[static_cast<size_t> (position - firstPosition)];
            entry.nrpnBytes[2] = bytes[2];
            entry.nrpnBytes[3] = bytes[3];
            return;
        }
    }

    // Only the latest unit of a key is remembered; an older one still waiting keeps its value.
    nrpnPositions[key] = endPosition();
    entries.push_back ({ juce::MidiMessage(), channel, bytes });

    if (reordering)
        lastBarrierEnd = endPosition();
}

void OutgoingMidiQueue::reclaimSentEntries()
{
    if (next == entries.size())
    {
        // Nothing waits: no unit can be replaced any more, so the positions go too.
        firstPosition += entries.size();
        entries.clear();
        next = 0;

        if (! nrpnPositions.empty())
            nrpnPositions.clear();
        return;
    }

    // Sent entries are dropped once they are half the vector, so each is moved at most once.
    if (next >= reservedEntries / 2 && next * 2 >= entries.size())
    {
        entries.erase (entries.begin(), entries.begin() + static_cast<std::ptrdiff_t> (next));
        // Grows by the number erased, so firstPosition plus index still names the same entry: with
        // 300 of 500 gone, old index 300 becomes index 0.
        firstPosition += next;
        next = 0;
    }
}

int OutgoingMidiQueue::costOf (const Entry& entry) noexcept
{
    return entry.nrpnChannel != 0 ? nrpnBytes : entry.message.getRawDataSize();
}

bool OutgoingMidiQueue::mayLeave (int cost) const noexcept
{
    const auto bytes = static_cast<double> (cost);
    // A 300-byte dump leaves at credit 64 and takes it to -236, about 76 ms of cable time below
    // zero.
    return bytes <= credit || (bytes > burstAllowanceBytes && credit >= burstAllowanceBytes);
}
