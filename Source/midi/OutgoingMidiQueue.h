#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

/** The editor's outgoing MIDI on its way down one MIDI cable: in order, no faster than the
    cable carries it, with waiting NRPN values brought up to date.

    Messages are pushed one at a time, as the editor sends them. The four controllers of an
    NRPN (99 number high, 98 number low, 6 value high, 38 value low, on one channel, in that
    order and with nothing between them) are recognised as they arrive and wait as one unit,
    which always leaves whole. While a unit waits, a newer value for the same NRPN and channel
    takes the waiting unit's place, so the A6 ends with the newest value and never receives an
    older one after it, however many edits a burst holds. A newer value does not jump back over
    anything that changes how the A6 reads it: any other message (SysEx, Program Change, Bank
    Select and the rest) or an NRPN the owner names as reordering (the digital-effects
    algorithm, which sets the effect values anew) ends the replacing for the units before it.
    Everything else leaves in the order pushed, byte for byte, and is never dropped or merged.

    Pace: a MIDI cable carries 31,250 baud, ten bits a byte, so 3,125 bytes a second. The queue
    keeps a credit of cable bytes that grows with the time handed to it, up to a small
    allowance. A unit leaves while its bytes fit the credit, so any stretch of time lets out no
    more than the cable carries in it plus the allowance, and an idle cable still takes a small
    burst at once. A unit larger than the allowance (a Program dump) could never fit: it leaves
    as soon as the credit is full, that is once nothing else has been sent for the allowance's
    worth of time, and the credit it overdraws holds back what follows until the cable would
    have carried it.

    A controller 99, 98 or 6 that is not yet followed by the rest of its NRPN waits at the end
    of the queue, so a unit is never cut in two. If the rest does not come within the given
    patience (emits that found nothing else to send), those controllers leave as they are.

    Not thread-safe: the owner guards it. emit and flush never allocate. */
class OutgoingMidiQueue
{
public:
    /** Bytes a second on a MIDI cable. */
    static constexpr double wireBytesPerSecond = 3125.0;
    /** Cable bytes that may leave at once after an idle spell: a few NRPNs, or a selection
        with its mode, bank and program messages. */
    static constexpr double burstAllowanceBytes = 64.0;
    /** Bytes of one NRPN on the cable: four three-byte controller messages. */
    static constexpr int nrpnBytes = 12;

    /** patience: emits that find only an unfinished NRPN waiting before its controllers
        leave on their own. reorderingNrpns: the NRPNs that a newer value of another NRPN
        must not overtake. */
    explicit OutgoingMidiQueue (int patience, std::vector<int> reorderingNrpns = {});

    /** Queues one message behind everything pushed before it. */
    void push (const juce::MidiMessage& message);

    /** Adds the cable time that has passed to the credit (at most the allowance). */
    void addWireTime (double seconds) noexcept;

    /** Passes to send, in order, every waiting message that the credit lets leave now. The
        four controllers of an NRPN always leave together. Returns the bytes sent. */
    template <typename Send>
    int emit (Send&& send);

    /** Passes every waiting message to send at once, whatever the credit, and leaves the queue
        empty: for a cable that is about to close. */
    template <typename Send>
    void flush (Send&& send);

    /** True when nothing waits, not even an unfinished NRPN. */
    bool isEmpty() const noexcept { return next == entries.size() && partialCount == 0; }

    /** Seconds of cable time until the first waiting message may leave; 0 when it may now,
        or when only an unfinished NRPN waits (its patience counts emits, not time). */
    double secondsUntilNextCanLeave() const noexcept;

    /** The credit in cable bytes; below zero while a large message is still on the cable. */
    double getCredit() const noexcept { return credit; }

private:
    struct Entry
    {
        juce::MidiMessage message;               ///< a message of its own; unused for an NRPN
        int nrpnChannel = 0;                     ///< 1..16 for an NRPN unit, 0 otherwise
        std::array<juce::uint8, 4> nrpnBytes {}; ///< number high, number low, value high, value low
    };

    static constexpr std::array<int, 4> nrpnControllers { 99, 98, 6, 38 };

    void commitPartial();
    void commitMessage (const juce::MidiMessage& message);
    void commitNrpn (int channel, const std::array<juce::uint8, 4>& bytes);
    void reclaimSentEntries();
    uint64_t endPosition() const noexcept { return firstPosition + entries.size(); }

    static int costOf (const Entry& entry) noexcept;
    bool mayLeave (int cost) const noexcept;

    template <typename Send>
    void sendEntry (const Entry& entry, Send& send);
    template <typename Send>
    void sendPartial (Send& send);

    const int partialPatience;
    const std::vector<int> reorderingNrpns;

    // Entries before `next` have left; they are destroyed by push, never by emit, so that the
    // thread that emits frees nothing. Positions count every entry ever committed.
    std::vector<Entry> entries;
    size_t next = 0;
    uint64_t firstPosition = 0;              ///< position of entries[0]
    uint64_t lastBarrierEnd = 0;             ///< no newer value replaces a unit before this position
    std::unordered_map<int, uint64_t> nrpnPositions;   ///< channel and NRPN -> position of its latest unit

    std::array<juce::uint8, 3> partialValues {};
    int partialCount = 0, partialChannel = 0, partialAge = 0;

    double credit = burstAllowanceBytes;
};

//==============================================================================================
template <typename Send>
int OutgoingMidiQueue::emit (Send&& send)
{
    int sent = 0;

    while (next < entries.size())
    {
        const auto& entry = entries[next];
        const auto cost = costOf (entry);

        if (! mayLeave (cost))
            return sent;

        credit -= cost;
        sent += cost;
        sendEntry (entry, send);
        ++next;
    }

    if (partialCount > 0 && ++partialAge > partialPatience)
    {
        const auto cost = 3 * partialCount;

        if (mayLeave (cost))
        {
            credit -= cost;
            sent += cost;
            sendPartial (send);
        }
    }

    return sent;
}

template <typename Send>
void OutgoingMidiQueue::flush (Send&& send)
{
    for (; next < entries.size(); ++next)
    {
        credit -= costOf (entries[next]);
        sendEntry (entries[next], send);
    }

    if (partialCount > 0)
    {
        credit -= 3 * partialCount;
        sendPartial (send);
    }
}

template <typename Send>
void OutgoingMidiQueue::sendEntry (const Entry& entry, Send& send)
{
    if (entry.nrpnChannel == 0)
    {
        send (entry.message);
        return;
    }

    for (size_t i = 0; i < nrpnControllers.size(); ++i)
        send (juce::MidiMessage::controllerEvent (entry.nrpnChannel, nrpnControllers[i], entry.nrpnBytes[i]));
}

template <typename Send>
void OutgoingMidiQueue::sendPartial (Send& send)
{
    for (int i = 0; i < partialCount; ++i)
        send (juce::MidiMessage::controllerEvent (partialChannel, nrpnControllers[static_cast<size_t> (i)],
                                                  partialValues[static_cast<size_t> (i)]));

    partialCount = 0;
    partialAge = 0;
}
