#include <gtest/gtest.h>

#include "plugin/HostTrafficQueues.h"

#include <thread>

namespace
{
/** Holds a lock on another thread, as a busy audio or message thread would. */
class LockHeldElsewhere
{
public:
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

    ~LockHeldElsewhere()
    {
        release.signal();
        holder.join();
    }

private:
    juce::WaitableEvent locked, release;
    std::thread holder;
};

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number, value);
}
} // namespace

TEST (HostTrafficQueues, OutgoingMidiLeavesAtTheStartOfTheNextBlockInOrder)
{
    HostTrafficQueues queues;
    queues.queueOutgoingMidi (controller (99, 18));
    queues.queueOutgoingMidi (controller (98, 0));
    queues.queueOutgoingMidi (juce::MidiMessage::createSysExMessage (std::vector<juce::uint8> { 0x00, 0x00, 0x0e, 0x1d, 0x09, 0x00 }.data(), 6));

    juce::MidiBuffer block;
    ASSERT_TRUE (queues.emitOutgoingMidi (block));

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
    ASSERT_TRUE (queues.emitOutgoingMidi (next));
    EXPECT_TRUE (next.isEmpty());
}

TEST (HostTrafficQueues, ABusyOutgoingLockKeepsTheMessagesForALaterBlock)
{
    HostTrafficQueues queues;
    queues.queueOutgoingMidi (controller (6, 16));

    {
        const LockHeldElsewhere busy (queues.midiOutLock);
        juce::MidiBuffer block;
        EXPECT_FALSE (queues.emitOutgoingMidi (block));
        EXPECT_TRUE (block.isEmpty());
    }

    juce::MidiBuffer block;
    ASSERT_TRUE (queues.emitOutgoingMidi (block));
    EXPECT_EQ (block.getNumEvents(), 1);
}

TEST (HostTrafficQueues, IncomingMidiKeepsItsSamplePositions)
{
    HostTrafficQueues queues;
    juce::MidiBuffer block;
    block.addEvent (controller (99, 18), 0);
    block.addEvent (controller (98, 0), 17);
    block.addEvent (controller (6, 16), 255);

    ASSERT_TRUE (queues.appendIncomingMidi (block));

    std::vector<juce::MidiMessage> taken;
    ASSERT_TRUE (queues.takeIncomingMidi (taken));
    ASSERT_EQ (taken.size(), 3u);
    EXPECT_EQ (taken[0].getTimeStamp(), 0.0);
    EXPECT_EQ (taken[1].getTimeStamp(), 17.0);
    EXPECT_EQ (taken[2].getTimeStamp(), 255.0);
    EXPECT_EQ (taken[2].getControllerValue(), 16);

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

    const Case cases[] {
        { 0, 3000, 1024, 3000 - 1024 },  // one huge block: the newest 1024
        { 0, 2048, 2048, 0 },            // exactly at the bound: all kept
        { 2048, 1, 1024, 2049 - 1024 },  // one past the bound
        { 1000, 1000, 2000, 0 },
    };

    for (const auto& c : cases)
    {
        HostTrafficQueues queues;
        int running = 0;

        const auto appendBlock = [&] (int count)
        {
            juce::MidiBuffer block;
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

        for (size_t i = 1; i < taken.size(); ++i)
            ASSERT_EQ (numberOf (taken[i]), numberOf (taken[i - 1]) + 1);
    }
}

TEST (HostTrafficQueues, ParameterChangesPastTheBoundKeepTheNewest)
{
    HostTrafficQueues queues;

    for (int i = 0; i < 2048; ++i)
        ASSERT_TRUE (queues.appendParameterChange ("osc1.semitone", i));

    std::vector<HostParameterChange> taken;
    ASSERT_TRUE (queues.takeParameterChanges (taken));
    EXPECT_EQ (taken.size(), 2048u);

    for (int i = 0; i <= 2048; ++i)
        ASSERT_TRUE (queues.appendParameterChange ("__mod:OSC1 MOD1:level", i));

    ASSERT_TRUE (queues.takeParameterChanges (taken));
    ASSERT_EQ (taken.size(), 1024u);
    EXPECT_EQ (taken.front().value, 2049 - 1024);
    EXPECT_EQ (taken.back().value, 2048);
    EXPECT_EQ (taken.back().targetId, "__mod:OSC1 MOD1:level");
}

TEST (HostTrafficQueues, ABusyLockLosesTheInboundEntryOrDelaysTheTaking)
{
    HostTrafficQueues queues;
    juce::MidiBuffer block;
    block.addEvent (controller (99, 18), 0);

    {
        const LockHeldElsewhere busy (queues.midiInLock);
        EXPECT_FALSE (queues.appendIncomingMidi (block));
    }

    {
        const LockHeldElsewhere busy (queues.parameterLock);
        EXPECT_FALSE (queues.appendParameterChange ("osc1.semitone", 7));
    }

    std::vector<juce::MidiMessage> midi;
    std::vector<HostParameterChange> changes;
    ASSERT_TRUE (queues.takeIncomingMidi (midi));
    ASSERT_TRUE (queues.takeParameterChanges (changes));
    EXPECT_TRUE (midi.empty());
    EXPECT_TRUE (changes.empty());

    ASSERT_TRUE (queues.appendIncomingMidi (block));
    ASSERT_TRUE (queues.appendParameterChange ("osc1.semitone", 7));

    {
        const LockHeldElsewhere busyMidi (queues.midiInLock);
        const LockHeldElsewhere busyParameters (queues.parameterLock);
        EXPECT_FALSE (queues.takeIncomingMidi (midi));
        EXPECT_FALSE (queues.takeParameterChanges (changes));
        EXPECT_TRUE (midi.empty());
        EXPECT_TRUE (changes.empty());
    }

    ASSERT_TRUE (queues.takeIncomingMidi (midi));
    ASSERT_TRUE (queues.takeParameterChanges (changes));
    EXPECT_EQ (midi.size(), 1u);
    ASSERT_EQ (changes.size(), 1u);
    EXPECT_EQ (changes[0].value, 7);
}
