// The standalone program's A6 output under a burst: paced like the cable, waiting NRPNs
// brought up to date, everything else in order.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "midi/OutgoingMidiQueue.h"
#include "support/InMemoryMidiBackend.h"
#include "support/MidiStreams.h"
#include "support/ParameterRow.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDelayScheduler.h"

using namespace orvane::test;

namespace
{
int bytesOf (const std::vector<juce::MidiMessage>& messages)
{
    int bytes = 0;
    for (const auto& message : messages)
        bytes += message.getRawDataSize();
    return bytes;
}
} // namespace

TEST (HardwareMidiPacing, ASweepReachesTheA6AtTheCablesPaceWithItsLastValues)
{
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-1" } }));
    SimulatedA6 a6 { [] (const juce::MidiMessage&) {} };
    backend.connect (&a6, "out-1");

    MainComponent standalone { true, {}, false, {} };
    standalone.runAfterDelay = scheduler.hook();
    standalone.refreshMidiDevices();
    standalone.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (standalone.openA6MidiOutput());
    scheduler.advance (1000);

    // Two knobs swept by a macro, a Program Change half-way, then the sweep goes on: 400
    // NRPNs in a moment, 4.8 kB that the cable would need 1.5 seconds for.
    const auto sweep = [&] (int from, int to)
    {
        for (int i = from; i < to; ++i)
        {
            standalone.sendControlNrpn (parameterRow ("performance.tempo"), i * 10);
            standalone.sendControlNrpn (parameterRow ("filter1.frequency"), 4000 - i * 10);
        }
    };

    sweep (0, 100);
    standalone.sendMidiToA6 (juce::MidiMessage::programChange (1, 7));
    sweep (100, 200);

    // At once, what an idle cable takes: the first five NRPNs.
    EXPECT_EQ (nrpnsIn (backend.sentOn ("out-1")), lines ({ "640=0", "2304=4000", "640=10", "2304=3990", "640=20" }));

    // Then never ahead of the cable by more than the allowance.
    for (int milliseconds = 1; milliseconds <= 2000 && ! standalone.hardwareMidiOutput.isEmpty(); ++milliseconds)
    {
        scheduler.advance (1);
        ASSERT_LE (bytesOf (backend.sentOn ("out-1")),
                   OutgoingMidiQueue::burstAllowanceBytes + milliseconds * OutgoingMidiQueue::wireBytesPerSecond / 1000.0)
            << milliseconds << " ms";
    }

    ASSERT_TRUE (standalone.hardwareMidiOutput.isEmpty());

    // The waiting NRPNs carried their newest values; none crossed the Program Change.
    const auto sent = backend.sentOn ("out-1");
    EXPECT_EQ (nrpnsIn (sent), lines ({ "640=0", "2304=4000", "640=10", "2304=3990", "640=20",
                                        "2304=3010", "640=990", "640=1990", "2304=2010" }));
    ASSERT_EQ (sent.size(), 9u * 4u + 1u);
    EXPECT_EQ (hexBytes (sent[7 * 4]), "C0 07");

    const auto values = a6.nrpnValues();
    EXPECT_EQ (values.at (640), 1990);
    EXPECT_EQ (values.at (2304), 2010);
}

TEST (HardwareMidiPacing, WhatWaitsStillReachesTheCableWhenThePortCloses)
{
    TemporaryAppData appData;
    VirtualDelayScheduler scheduler;
    InMemoryMidiBackend backend;
    backend.setOutputs (midiDevices ({ { "A6 Out", "out-1" } }));

    MainComponent standalone { true, {}, false, {} };
    standalone.runAfterDelay = scheduler.hook();
    standalone.refreshMidiDevices();
    standalone.a6OutputDeviceList.setSelectedId (1);
    ASSERT_TRUE (standalone.openA6MidiOutput());

    for (int i = 0; i < 10; ++i)
        standalone.sendControlNrpn (parameterRow ("performance.tempo"), i);
    standalone.sendMidiToA6 (juce::MidiMessage::programChange (1, 3));
    ASSERT_FALSE (standalone.hardwareMidiOutput.isEmpty());

    // Opening the output again closes the old port: the waiting messages go to it first.
    ASSERT_TRUE (standalone.openA6MidiOutput());
    EXPECT_TRUE (standalone.hardwareMidiOutput.isEmpty());

    const auto sent = backend.sentOn ("out-1");
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (nrpnsIn (sent).joinIntoString (" "), "640=0 640=1 640=2 640=3 640=4 640=9");
    EXPECT_EQ (hexBytes (sent.back()), "C0 03");
}
