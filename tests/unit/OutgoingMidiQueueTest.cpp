/*
 * Pushes MIDI traffic into an OutgoingMidiQueue, lets it out in measured slices of cable time and
 * compares what reaches the cable with what is expected. Traffic builds both sides, and emitAfter
 * credits the time before it emits, so a test reads as pushes followed by timed emits. The
 * table-driven test pins the coalescing, ordering and budget rules with hand-worked sequences; the
 * random one checks them as invariants over thousands of pushes. Queue state carries over from one
 * emit to the next, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include "midi/OutgoingMidiQueue.h"
#include "support/TestEnvironment.h"

#include <array>
#include <map>
#include <random>

using orvane::test::hexBytes;

namespace
{
// Handed to the queue by makeQueue as the number that waiting values may not be merged across. Its
// 7-bit halves are 28 and 19, the 1C and 13 in the hex strings below.
constexpr int effectsAlgorithm = 3603;
// Emits that may pass while an unfinished NRPN is held: with 2, the first two emits keep a lone 99
// and 98 back and the third sends them.
constexpr int patience = 2;

/** A run of messages, as pushed or as expected on the cable. */
struct Traffic
{
    std::vector<juce::MidiMessage> messages;

    Traffic& cc (int channel, int controller, int value)
    {
        messages.push_back (juce::MidiMessage::controllerEvent (channel, controller, value));
        return *this;
    }

    // Splits number and value into 7-bit halves, high half first: 2304 gives 18 and 0, 2048 gives
    // 16 and 0. Both must lie in 0 to 16383, or a half no longer fits a controller's data byte.
    Traffic& nrpn (int channel, int number, int value)
    {
        return cc (channel, 99, number / 128).cc (channel, 98, number % 128).cc (channel, 6, value / 128).cc (channel, 38, value % 128);
    }

    Traffic& sysEx (std::vector<juce::uint8> data)
    {
        messages.push_back (juce::MidiMessage::createSysExMessage (data.data(), static_cast<int> (data.size())));
        return *this;
    }

    Traffic& program (int channel, int number)
    {
        messages.push_back (juce::MidiMessage::programChange (channel, number));
        return *this;
    }

    // Runs are compared as text so that a failure shows the bytes. A run without messages gives an
    // empty string, which is how a step states that its emit must send nothing.
    juce::String hex() const
    {
        juce::StringArray parts;
        for (const auto& message : messages)
            parts.add (hexBytes (message));
        return parts.joinIntoString (", ");
    }
};

OutgoingMidiQueue makeQueue()
{
    return OutgoingMidiQueue (patience, { effectsAlgorithm });
}

/** Emits once after the given cable time; the messages sent, as hex. */
juce::String emitAfter (OutgoingMidiQueue& queue, double seconds)
{
    Traffic sent;
    queue.addWireTime (seconds);
    queue.emit ([&] (const juce::MidiMessage& message) { sent.messages.push_back (message); });
    return sent.hex();
}

const std::vector<juce::uint8> globalRequest { 0x00, 0x00, 0x0e, 0x1d, 0x09, 0x00 };
} // namespace

// Checks Traffic against literal bytes first, because later expectations are built with it. 4095
// is 31 x 128 + 127, hence 1F and 7F, and channel 16 shows as the F in BF.
TEST (OutgoingMidiQueue, AnNrpnLeavesAsItsFourControllersInWireOrder)
{
    EXPECT_EQ (Traffic().nrpn (1, 2304, 2048).hex(), "B0 63 12, B0 62 00, B0 06 10, B0 26 00");
    EXPECT_EQ (Traffic().nrpn (16, 3603, 4095).hex(), "BF 63 1C, BF 62 13, BF 06 1F, BF 26 7F");

    auto queue = makeQueue();
    const auto pushed = Traffic().nrpn (16, 3603, 4095);
    for (const auto& message : pushed.messages)
        queue.push (message);

    EXPECT_EQ (emitAfter (queue, 0.0), "BF 63 1C, BF 62 13, BF 06 1F, BF 26 7F");
    EXPECT_TRUE (queue.isEmpty());
}

TEST (OutgoingMidiQueue, CoalescesWaitingNrpnsAndKeepsEverythingElseInOrder)
{
    struct Step
    {
        double seconds;   // cable time before the emit
        Traffic sent;
    };

    struct Case
    {
        const char* name;
        Traffic pushed;
        std::vector<Step> steps;
    };

    // The steps fit an allowance of 64 bytes refilled at MIDI's 3.125 bytes per ms. After a
    // 12-byte NRPN 52 are left; 3.5 ms bring 62.9, still not full, and 0.5 ms more fill it, so the
    // dump leaves. That puts the balance at -136: 40 ms raise it to -11, and 8 ms more to 14,
    // enough for the next 12 bytes.
    const std::vector<juce::uint8> largeDump (198, 0x11);   // 200 bytes framed

    // In the full-budget case five NRPNs take 60 of 64 bytes. The 4 left plus 6.25 for 2 ms fall
    // short of the sixth's 12; 0.6 ms more make 12.125. The two-byte Program Change would have
    // fitted earlier, but must wait its turn.
    const Case cases[] {
        { "a newer value takes the waiting unit's place",
          Traffic().nrpn (1, 2304, 100).nrpn (1, 1920, 5).nrpn (1, 2304, 2048),
          { { 0.0, Traffic().nrpn (1, 2304, 2048).nrpn (1, 1920, 5) } } },
        { "the same NRPN on different channels stays apart",
          Traffic().nrpn (1, 2304, 100).nrpn (2, 2304, 200).nrpn (1, 2304, 300),
          { { 0.0, Traffic().nrpn (1, 2304, 300).nrpn (2, 2304, 200) } } },
        { "SysEx and Program Change between two values keep their order",
          Traffic().nrpn (1, 2304, 1).sysEx (globalRequest).program (1, 5).nrpn (1, 2304, 2),
          { { 0.0, Traffic().nrpn (1, 2304, 1).sysEx (globalRequest).program (1, 5).nrpn (1, 2304, 2) } } },
        { "a selection sequence keeps its order; values after it coalesce after it",
          Traffic().nrpn (1, 2304, 1).cc (1, 0, 0).cc (1, 32, 1).program (1, 5).nrpn (1, 2304, 2).nrpn (1, 2304, 3),
          { { 0.0, Traffic().nrpn (1, 2304, 1).cc (1, 0, 0).cc (1, 32, 1).program (1, 5).nrpn (1, 2304, 3) } } },
        { "an effect value does not overtake the effects algorithm",
          Traffic().nrpn (1, 3604, 1).nrpn (1, effectsAlgorithm, 10).nrpn (1, 3604, 2),
          { { 0.0, Traffic().nrpn (1, 3604, 1).nrpn (1, effectsAlgorithm, 10).nrpn (1, 3604, 2) } } },
        { "the effects algorithm coalesces only while nothing follows it",
          Traffic().nrpn (1, effectsAlgorithm, 10).nrpn (1, effectsAlgorithm, 20).nrpn (1, 3604, 1).nrpn (1, effectsAlgorithm, 30),
          { { 0.0, Traffic().nrpn (1, effectsAlgorithm, 20).nrpn (1, 3604, 1).nrpn (1, effectsAlgorithm, 30) } } },
        { "controllers that do not make a whole NRPN leave as they are",
          Traffic().cc (1, 99, 18).cc (1, 7, 100).cc (1, 99, 18).cc (1, 98, 0).cc (2, 6, 16).cc (1, 6, 16).cc (1, 38, 0),
          { { 0.0, Traffic().cc (1, 99, 18).cc (1, 7, 100).cc (1, 99, 18).cc (1, 98, 0).cc (2, 6, 16).cc (1, 6, 16).cc (1, 38, 0) } } },
        { "an unfinished NRPN waits for its patience, then leaves as it is",
          Traffic().nrpn (1, 1920, 5).cc (1, 99, 18).cc (1, 98, 0),
          { { 0.0, Traffic().nrpn (1, 1920, 5) }, { 0.0, Traffic() }, { 0.0, Traffic().cc (1, 99, 18).cc (1, 98, 0) } } },
        { "a full budget leaves the rest, in order, for the next emits; nothing overtakes",
          Traffic().nrpn (1, 1, 1).nrpn (1, 2, 2).nrpn (1, 3, 3).nrpn (1, 4, 4).nrpn (1, 5, 5).nrpn (1, 6, 6).program (1, 9),
          { { 0.0, Traffic().nrpn (1, 1, 1).nrpn (1, 2, 2).nrpn (1, 3, 3).nrpn (1, 4, 4).nrpn (1, 5, 5) },
            { 0.0, Traffic() },
            { 0.002, Traffic() },
            { 0.0006, Traffic().nrpn (1, 6, 6) },
            { 0.001, Traffic().program (1, 9) } } },
        { "a message larger than the allowance leaves on an idle cable and holds back what follows",
          Traffic().nrpn (1, 1, 1).sysEx (largeDump).nrpn (1, 2, 2),
          { { 0.0, Traffic().nrpn (1, 1, 1) },
            { 0.0035, Traffic() },
            { 0.0005, Traffic().sysEx (largeDump) },
            { 0.040, Traffic() },
            { 0.008, Traffic().nrpn (1, 2, 2) } } },
    };

    for (const auto& c : cases)
    {
        auto queue = makeQueue();

        for (const auto& message : c.pushed.messages)
            queue.push (message);

        // All pushes are done by now, so whatever may coalesce is still waiting at the first emit.
        // The steps share one queue, and each builds on the budget and patience the previous ones
        // left.
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ (emitAfter (queue, c.steps[i].seconds), c.steps[i].sent.hex()) << c.name << ", emit " << i;

        EXPECT_TRUE (queue.isEmpty()) << c.name;
    }
}

TEST (OutgoingMidiQueue, AValuePushedWhileOthersLeaveStillEndsNewest)
{
    // Random traffic pushed while emits of random length let it out: each NRPN carries a
    // value never used before, so every value on the cable names the push it came from.
    std::mt19937 random (48);
    auto queue = makeQueue();

    struct Pushed
    {
        int key = -1;          // channel x 16384 + NRPN; -1 for a message of its own
        // Program Changes pushed earlier; the value must appear on the cable after exactly that
        // many.
        int barriersBefore = 0;
    };

    std::vector<Pushed> pushes;
    std::map<int, int> pushIndexOfValue;
    std::map<int, int> lastValueOfKey;
    int barriers = 0, nextValue = 0;

    std::vector<juce::MidiMessage> wire;
    const auto emit = [&] (double seconds)
    {
        queue.addWireTime (seconds);
        queue.emit ([&] (const juce::MidiMessage& message) { wire.push_back (message); });
    };

    for (int round = 0; round < 3000; ++round)
    {
        if (random() % 8 == 0)
        {
            queue.push (juce::MidiMessage::programChange (1, barriers % 128));
            pushes.push_back ({ -1, barriers++ });
        }
        else
        {
            const auto channel = 1 + static_cast<int> (random() % 2);
            const auto number = 2300 + static_cast<int> (random() % 6);
            const auto key = channel * 16384 + number;
            // Counts up and stays below 3000, so it fits 14 bits and never repeats. The numbers
            // 2300 to 2305 on two channels give just twelve keys, which makes replacements
            // frequent.
            const auto value = nextValue++;

            const auto nrpn = Traffic().nrpn (channel, number, value);
            for (const auto& message : nrpn.messages)
                queue.push (message);

            // Must run before the push_back below, while the size is still the index the new entry
            // will get.
            pushIndexOfValue[value] = static_cast<int> (pushes.size());
            lastValueOfKey[key] = value;
            pushes.push_back ({ key, barriers });
        }

        // Emits come in about one round of three and bring 3.5 ms on average, far less than the
        // pushes need, so a backlog builds up for values to coalesce in.
        if (random() % 3 == 0)
            emit (static_cast<double> (random() % 8) / 1000.0);
    }

    // The bound ends the loop if the queue never drains; the assertion below then reports it.
    for (int i = 0; i < 100000 && ! queue.isEmpty(); ++i)
        emit (0.001);

    ASSERT_TRUE (queue.isEmpty());

    std::map<int, int> lastSeenPush, lastSeenValue;
    int barriersSeen = 0;

    for (size_t i = 0; i < wire.size(); ++i)
    {
        if (wire[i].isProgramChange())
        {
            ASSERT_EQ (wire[i].getProgramChangeNumber(), barriersSeen++ % 128) << "every Program Change, in order";
            continue;
        }

        // An NRPN: four controllers in wire order on one channel.
        ASSERT_LE (i + 4, wire.size());
        const auto channel = wire[i].getChannel();

        for (size_t k = 0; k < 4; ++k)
        {
            ASSERT_TRUE (wire[i + k].isController()) << i + k;
            ASSERT_EQ (wire[i + k].getChannel(), channel) << i + k;
            // The extra parentheses keep the macro from splitting its arguments at the commas
            // inside the braces.
            ASSERT_EQ (wire[i + k].getControllerNumber(), (std::array<int, 4> { 99, 98, 6, 38 }[k])) << i + k;
        }

        const auto number = wire[i].getControllerValue() * 128 + wire[i + 1].getControllerValue();
        const auto value = wire[i + 2].getControllerValue() * 128 + wire[i + 3].getControllerValue();
        // Together with the loop's own increment this skips the four controllers just read.
        i += 3;

        const auto key = channel * 16384 + number;
        ASSERT_EQ (pushIndexOfValue.count (value), 1u);
        const auto push = pushIndexOfValue[value];
        ASSERT_EQ (pushes[static_cast<size_t> (push)].key, key);

        // Never an older value after a newer one, and never across a Program Change.
        if (lastSeenPush.count (key) > 0)
        {
            ASSERT_GT (push, lastSeenPush[key]) << "value " << value;
        }

        // Equality catches both directions: a value that slipped ahead of an earlier Program
        // Change and one held back past a later one.
        ASSERT_EQ (pushes[static_cast<size_t> (push)].barriersBefore, barriersSeen) << "value " << value;

        lastSeenPush[key] = push;
        lastSeenValue[key] = value;
    }

    EXPECT_EQ (barriersSeen, barriers);
    EXPECT_EQ (lastSeenValue, lastValueOfKey) << "the cable ends with every NRPN's newest value";
    // The cable count includes the Program Changes as well, so replacements must have saved more
    // messages than those added.
    EXPECT_LT (wire.size(), static_cast<size_t> (nextValue) * 4) << "waiting values were replaced, not all sent";
}
