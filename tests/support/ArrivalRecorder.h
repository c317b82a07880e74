#pragma once

#include "support/SimulatedA6.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <mutex>
#include <vector>

namespace orvane::test
{
/** The A6's end of the cable with a clock: records every message the editor sends with the
    time it arrived, and passes it on to a simulated A6 when one is given, so that tests can
    check the pacing of what the editor sends as well as its bytes. Any thread. */
class ArrivalRecorder
{
public:
    struct Arrival
    {
        juce::int64 time = 0;
        juce::MidiMessage message;
    };

    /** clock gives the arrival time in milliseconds; a6 may be null. */
    explicit ArrivalRecorder (std::function<juce::int64()> clock, SimulatedA6* a6 = nullptr);

    /** A MIDI-out callback for the editor (the host route) that records into this. */
    std::function<void (const juce::MidiMessage&)> callback();

    void add (const juce::MidiMessage& message);

    std::vector<Arrival> arrivals() const;
    /** The arrivals so far, leaving none. */
    std::vector<Arrival> take();
    size_t size() const;

private:
    std::function<juce::int64()> clock;
    SimulatedA6* a6 = nullptr;
    mutable std::mutex mutex;
    std::vector<Arrival> recorded;
};
} // namespace orvane::test
