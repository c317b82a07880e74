#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <ostream>
#include <vector>

namespace orvane::test
{
/** Each message as hexadecimal bytes, joined by " | ". */
juce::String wireText (const std::vector<juce::MidiMessage>& messages);

/** The NRPNs in a stream of controller messages, as "number=value", one per completed value
    (the data entry LSB ends a value). */
juce::StringArray nrpnsIn (const std::vector<juce::MidiMessage>& messages);

/** A value the editor reported to the host, as a host's parameter sees it. */
struct HostReport
{
    juce::String id;
    int value;

    bool operator== (const HostReport& other) const { return id == other.id && value == other.value; }
};

inline void PrintTo (const HostReport& report, std::ostream* os)
{
    *os << report.id << "=" << report.value;
}
} // namespace orvane::test
