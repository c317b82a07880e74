/*
 * Runs a HostTrafficQueues of 495 parameter rows through three kinds of traffic: MIDI going out
 * into audio blocks at a limited byte rate, MIDI coming in block by block, and parameter rows that
 * are marked, listed and then taken. The emit, append and take calls for MIDI answer false when
 * their lock is busy, and LockHeldElsewhere provokes that by holding the queue's own lock on a
 * second thread. Parameter changes go through two steps, since listing leaves them waiting until
 * takeParameterChange removes them. The threaded test relies on an order at both ends: store
 * before mark, take before read.
 */
#include <gtest/gtest.h>

#include "plugin/HostTrafficQueues.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

namespace
{
/** Holds a lock on another thread, as a busy audio or message thread would. */
class LockHeldElsewhere
{
public:
    // Returns once the other thread owns the lock, so a call made after construction is certain to
    // meet a busy lock. A second thread is needed because juce::CriticalSection is re-entrant:
    // held on the test's own thread, it would still let that thread in.
    explicit LockHeldElsewhere (juce::CriticalSection& lock)
        : holder ([this, &lock]
          {
              const juce::ScopedLock held (lock);
              locked.signal();
              release.wait();
          })
    {
        locked.wait();
    }

    // Joining after the signal means the lock is free again when the enclosing scope ends, so the
    // calls after that scope can expect success.
    ~LockHeldElsewhere()
    {
        release.signal();
        holder.join();
    }

private:
    // Declared before the thread because members are initialised in this order and the lambda uses
    // both events as soon as it runs.
    juce::WaitableEvent locked, release;
    std::thread holder;
};

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number, value);
}

constexpr size_t parameterCount = 495;
constexpr double sampleRate = 48000.0;

/** Every waiting change listed and taken at once. */
void takeEveryChange (HostTrafficQueues& queues, std::vector<int>& rows)
{
    // Listing replaces what rows held before, and taking leaves rows alone, so the caller can
    // still compare the list afterwards.
    queues.listChangedParameters (rows);

    for (const auto row : rows)
        queues.takeParameterChange (row);
}
} // namespace

TEST (HostTrafficQueues, OutgoingMidiLeavesAtTheStartOfTheNextBlockInOrder)
{
    HostTrafficQueues queues (parameterCount);
    queues.queueOutgoingMidi (controller (99, 18));
    queues.queueOutgoingMidi (controller (98, 0));
    // The temporary vector lives until the end of this statement, long enough for the message to
    // copy its bytes. The six bytes are the payload alone; JUCE adds the F0 and F7 around them, so
    // the message is 8 bytes on the wire.
    queues.queueOutgoingMidi (juce::MidiMessage::createSysExMessage (std::vector<juce::uint8> { 0x00, 0x00, 0x0e, 0x1d, 0x09, 0x00 }.data(), 6));

    juce::MidiBuffer block;
    // The three messages make 3 + 3 + 8 = 14 bytes, well inside the 64 byte allowance, so pacing
    // holds none of them back.
    ASSERT_TRUE (queues.emitOutgoingMidi (block, 256, sampleRate));

    std::vector<juce::MidiMessage> emitted;
    for (const auto metadata : block)
    {
        EXPECT_EQ (metadata.samplePosition, 0);
        emitted.push_back (metadata.getMessage());
    }

    ASSERT_EQ (emitted.size(), 3u);
    EXPECT_EQ (emitted[0].getControllerNumber(), 99);
    EXPECT_EQ (emitted[1].getControllerNumber(), 98);
    EXPECT_TRUE (emitted[2].isSysEx());
    EXPECT_EQ (emitted[2].getSysExDataSize(), 6);

    juce::MidiBuffer next;
    // True means the queue could be reached, not that something was sent: an empty queue also
    // gives true and leaves the block empty.
    ASSERT_TRUE (queues.emitOutgoingMidi (next, 256, sampleRate));
    EXPECT_TRUE (next.isEmpty());
}

TEST (HostTrafficQueues, ABusyOutgoingLockKeepsTheMessagesForALaterBlock)
{
    HostTrafficQueues queues (parameterCount);
    queues.queueOutgoingMidi (controller (6, 16));

    {
        const LockHeldElsewhere busy (queues.midiOutLock);
        juce::MidiBuffer block;
        // The emit must come back at once with false. If it waited for the lock, this test would
        // hang, since the holder lets go only at the end of this scope.
        EXPECT_FALSE (queues.emitOutgoingMidi (block, 256, sampleRate));
        EXPECT_TRUE (block.isEmpty());
    }

    juce::MidiBuffer block;
    ASSERT_TRUE (queues.emitOutgoingMidi (block, 256, sampleRate));
    EXPECT_EQ (block.getNumEvents(), 1);
}

TEST (HostTrafficQueues, IncomingMidiKeepsItsSamplePositions)
{
    HostTrafficQueues queues (parameterCount);
    juce::MidiBuffer block;
    block.addEvent (controller (99, 18), 0);
    block.addEvent (controller (98, 0), 17);
    block.addEvent (controller (6, 16), 255);

    ASSERT_TRUE (queues.appendIncomingMidi (block));

    std::vector<juce::MidiMessage> taken;
    // The sample position within the block comes back as the message's time stamp.
    ASSERT_TRUE (queues.takeIncomingMidi (taken));
    ASSERT_EQ (taken.size(), 3u);
    EXPECT_EQ (taken[0].getTimeStamp(), 0.0);
    EXPECT_EQ (taken[1].getTimeStamp(), 17.0);
    EXPECT_EQ (taken[2].getTimeStamp(), 255.0);
    EXPECT_EQ (taken[2].getControllerValue(), 16);

    // Taken still holds three messages here, so this also shows that a take from an empty queue
    // succeeds and clears the caller's vector.
    ASSERT_TRUE (queues.takeIncomingMidi (taken));
    EXPECT_TRUE (taken.empty());
}

TEST (HostTrafficQueues, InboundMidiPastItsBoundKeepsTheNewest)
{
    struct Case
    {
        int alreadyQueued;
        int inBlock;
        size_t expectedSize;
        int expectedFirst;   // running number of the oldest message kept
    };

    // Up to 2048 messages are kept whole; beyond that the queue is cut to the newest 1024, not
    // back to 2048. With 2048 queued and 1 more, 2049 - 1024 = 1025 is the oldest number left.
    const Case cases[] {
        { 0, 3000, 1024, 3000 - 1024 },  // one huge block: the newest 1024
        { 0, 2048, 2048, 0 },            // exactly at the bound: all kept
        { 2048, 1, 1024, 2049 - 1024 },  // one past the bound
        { 1000, 1000, 2000, 0 },
    };

    for (const auto& c : cases)
    {
        HostTrafficQueues queues (parameterCount);
        int running = 0;

        const auto appendBlock = [&] (int count)
        {
            juce::MidiBuffer block;
            // The running number is spread over velocity (low 7 bits), note (next 7) and channel,
            // so each message can be identified later. Number 3000 becomes channel 1, note 23,
            // velocity 56, and 23 * 128 + 56 is 3000 again. It runs on across blocks, while the
            // sample position i restarts.
            for (int i = 0; i < count; ++i, ++running)
                block.addEvent (juce::MidiMessage::noteOn (1 + (running >> 14) % 16, (running >> 7) % 128, static_cast<juce::uint8> (running % 128)), i);
            ASSERT_TRUE (queues.appendIncomingMidi (block));
        };

        if (c.alreadyQueued > 0)
            appendBlock (c.alreadyQueued);
        appendBlock (c.inBlock);

        std::vector<juce::MidiMessage> taken;
        ASSERT_TRUE (queues.takeIncomingMidi (taken));
        ASSERT_EQ (taken.size(), c.expectedSize) << c.alreadyQueued << "+" << c.inBlock;

        const auto numberOf = [] (const juce::MidiMessage& m)
        {
            return (m.getChannel() - 1) * 16384 + m.getNoteNumber() * 128 + m.getVelocity();
        };

        EXPECT_EQ (numberOf (taken.front()), c.expectedFirst);
        EXPECT_EQ (numberOf (taken.back()), running - 1);

        // Steps of exactly one prove that the cut removed a single run from the front, with no gap
        // or swap further on.
        for (size_t i = 1; i < taken.size(); ++i)
            ASSERT_EQ (numberOf (taken[i]), numberOf (taken[i - 1]) + 1);
    }
}

TEST (HostTrafficQueues, ABurstOfOutgoingMidiLeavesAtTheCablesPaceInOrder)
{
    // 40 NRPNs of 12 bytes while blocks of 32 samples at 48 kHz carry 2 1/12 bytes each.
    HostTrafficQueues queues (parameterCount);

    // The index i travels in controllers 98 and 38, so both the order of the NRPNs and the order
    // inside one can be checked after sending.
    for (int i = 0; i < 40; ++i)
        for (const auto& message : { controller (99, 1), controller (98, i), controller (6, 0), controller (38, i) })
            queues.queueOutgoingMidi (message);

    std::vector<juce::MidiMessage> sent;
    int blocks = 0, bytes = 0;

    // The limit of 2000 blocks ends the loop if the queue stalls; the size check below then fails
    // instead of the test running forever.
    for (; blocks < 2000 && sent.size() < 160; ++blocks)
    {
        juce::MidiBuffer block;
        ASSERT_TRUE (queues.emitOutgoingMidi (block, 32, sampleRate));

        for (const auto metadata : block)
        {
            EXPECT_EQ (metadata.samplePosition, 0);
            bytes += metadata.numBytes;
            sent.push_back (metadata.getMessage());
        }

        // Never ahead of the cable by more than the allowance.
        ASSERT_LE (bytes, OutgoingMidiQueue::burstAllowanceBytes + (blocks + 1) * 32 / sampleRate * OutgoingMidiQueue::wireBytesPerSecond)
            << "block " << blocks;
        // Once the allowance is spent, an NRPN has to save up 12 / 2.08, nearly 6 blocks, so many
        // blocks stay empty and the total grows in steps of 12.
        ASSERT_EQ (bytes % OutgoingMidiQueue::nrpnBytes, 0) << "an NRPN never leaves in pieces";
    }

    ASSERT_EQ (sent.size(), 160u);
    // Of each four messages, the first has value 1, the third 0, and the second and fourth the
    // NRPN's index: sent[7] is the fourth message of NRPN 1, so its value is 1.
    for (size_t i = 0; i < sent.size(); ++i)
        ASSERT_EQ (sent[i].getControllerValue(), (i % 4 == 1 || i % 4 == 3) ? static_cast<int> (i / 4) : (i % 4 == 0 ? 1 : 0)) << i;

    // 480 bytes at 3,125 a second, less the allowance that left at once: 416 bytes of cable
    // time, about 200 blocks.
    EXPECT_GE (blocks, 199);
    // The upper limit leaves about 5 blocks over the computed 199.7, slightly less than one NRPN's
    // cable time.
    EXPECT_LE (blocks, 205);
}

TEST (HostTrafficQueues, ChangedParametersAreTakenOnceTheLongestWaitingFirst)
{
    struct Case
    {
        const char* name;
        std::vector<int> marked;
        std::vector<int> taken;
    };

    const Case cases[] {
        { "nothing marked", {}, {} },
        { "one row many times", { 7, 7, 7, 7 }, { 7 } },
        { "rows in the order of their first change", { 3, 1, 2, 3, 1 }, { 3, 1, 2 } },
        { "first and last rows", { 494, 0 }, { 494, 0 } },
        { "rows outside the table are ignored", { -1, 495, 100000, 5 }, { 5 } },
    };

    for (const auto& c : cases)
    {
        HostTrafficQueues queues (parameterCount);

        for (const auto row : c.marked)
            queues.markParameterChanged (row);

        // The 42 is a leftover that must be gone after listing, even in the case where nothing was
        // marked.
        std::vector<int> rows { 42 };
        takeEveryChange (queues, rows);
        EXPECT_EQ (rows, c.taken) << c.name;

        // A second pass finds nothing: taking a row once clears it, however often it was marked.
        takeEveryChange (queues, rows);
        EXPECT_TRUE (rows.empty()) << c.name;
    }

    // A storm of changes queues nothing that grows: every row, each once.
    HostTrafficQueues queues (parameterCount);
    // 247,500 marks leave 495 entries, in the order of the first round, because a row already
    // waiting is not queued again.
    for (int round = 0; round < 500; ++round)
        for (int row = 0; row < static_cast<int> (parameterCount); ++row)
            queues.markParameterChanged (row);

    std::vector<int> rows;
    takeEveryChange (queues, rows);
    ASSERT_EQ (rows.size(), parameterCount);
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ (rows[i], static_cast<int> (i));
}

TEST (HostTrafficQueues, AListedChangeWaitsUntilItIsTakenAheadOfChangesMarkedLater)
{
    HostTrafficQueues queues (parameterCount);

    for (const auto row : { 3, 1, 2 })
        queues.markParameterChanged (row);

    std::vector<int> rows;
    queues.listChangedParameters (rows);
    EXPECT_EQ (rows, (std::vector<int> { 3, 1, 2 }));

    // Only the first is taken this time; the others still wait, and count as waiting.
    queues.takeParameterChange (3);
    queues.markParameterChanged (5);
    EXPECT_FALSE (queues.isParameterChangeWaiting (3));
    EXPECT_TRUE (queues.isParameterChangeWaiting (1));
    EXPECT_TRUE (queues.mayHaveChangedParameters());

    queues.listChangedParameters (rows);
    EXPECT_EQ (rows, (std::vector<int> { 1, 2, 5 }));

    // A row changed again before it is taken keeps its place: it has waited longest.
    queues.markParameterChanged (1);
    queues.listChangedParameters (rows);
    EXPECT_EQ (rows, (std::vector<int> { 1, 2, 5 }));

    // Taken, it goes behind a row that waits already when it is changed again.
    queues.takeParameterChange (1);
    queues.markParameterChanged (1);
    queues.listChangedParameters (rows);
    EXPECT_EQ (rows, (std::vector<int> { 2, 5, 1 }));

    for (const auto row : rows)
        queues.takeParameterChange (row);

    queues.listChangedParameters (rows);
    EXPECT_TRUE (rows.empty());
    EXPECT_FALSE (queues.mayHaveChangedParameters());
}

TEST (HostTrafficQueues, NoParametersLastValueIsLostToChangesFromSeveralThreads)
{
    // Stand-ins for the host parameters: a value is stored before its change is marked, as
    // a parameter holds its value before it tells its listeners.
    HostTrafficQueues queues (parameterCount);
    std::vector<std::atomic<int>> values (parameterCount);
    // Starts at -1, which no stored value (0 to 16383) can equal, so a row that was never
    // delivered shows up in the final comparison.
    std::vector<int> delivered (parameterCount, -1);
    std::atomic<int> running { 2 };

    const auto host = [&] (unsigned seed)
    {
        std::mt19937 random (seed);
        for (int i = 0; i < 200000; ++i)
        {
            const auto row = static_cast<size_t> (random() % parameterCount);
            // The store must come before the mark. The other way round, the taker could clear the
            // mark, read the old value and never be told of the new one.
            values[row].store (static_cast<int> (random() % 16384));
            queues.markParameterChanged (static_cast<int> (row));
        }
        --running;
    };

    const auto take = [&]
    {
        // As the processor delivers: each row taken, then its value read.
        std::vector<int> rows;
        queues.listChangedParameters (rows);
        for (const auto row : rows)
        {
            // Taking before reading is the other half of the rule. A value stored after the take
            // is marked anew and comes in a later pass; if the read came first, a change between
            // the two would have its mark cleared unread.
            queues.takeParameterChange (row);
            delivered[static_cast<size_t> (row)] = values[static_cast<size_t> (row)].load();
        }
    };

    std::thread audio (host, 1u), automation (host, 2u);
    while (running.load() > 0)
        take();
    audio.join();
    automation.join();
    // Needed after the joins: rows marked after the loop's last listing are still waiting, and now
    // no thread can change a value any more.
    take();

    for (size_t row = 0; row < parameterCount; ++row)
        ASSERT_EQ (delivered[row], values[row].load()) << "row " << row;
}

TEST (HostTrafficQueues, ABusyLockLosesTheInboundMidiOrDelaysTheTaking)
{
    HostTrafficQueues queues (parameterCount);
    juce::MidiBuffer block;
    block.addEvent (controller (99, 18), 0);

    {
        const LockHeldElsewhere busy (queues.midiInLock);
        // An append that meets a busy lock gives up the block. Nothing is kept for later, so the
        // take below succeeds but finds no messages.
        EXPECT_FALSE (queues.appendIncomingMidi (block));
    }

    std::vector<juce::MidiMessage> midi;
    ASSERT_TRUE (queues.takeIncomingMidi (midi));
    EXPECT_TRUE (midi.empty());

    ASSERT_TRUE (queues.appendIncomingMidi (block));

    {
        const LockHeldElsewhere busy (queues.midiInLock);
        // A failed take, by contrast, loses nothing: the message stays queued and the next take
        // delivers it.
        EXPECT_FALSE (queues.takeIncomingMidi (midi));
        EXPECT_TRUE (midi.empty());
    }

    ASSERT_TRUE (queues.takeIncomingMidi (midi));
    EXPECT_EQ (midi.size(), 1u);
}
