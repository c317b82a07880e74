#include "midi/PacedMidiOutput.h"

#include "device/NrpnMessages.h"
#include "midi/MonotonicClock.h"

#include <cmath>

namespace
{
// The editor sends an NRPN's four controllers in one go, so an unfinished one that is still
// unfinished at the next scheduled pump was sent that way on purpose.
constexpr int partialNrpnPatiencePumps = 1;
} // namespace

PacedMidiOutput::PacedMidiOutput()
    : queue (partialNrpnPatiencePumps, { NrpnMessages::digitalEffectAlgorithmNrpn }),
      lastPumpMilliseconds (MonotonicClock::nowMilliseconds())
{
}

int PacedMidiOutput::pump (A6MidiOutputPort& port)
{
    const auto now = MonotonicClock::nowMilliseconds();
    queue.addWireTime (static_cast<double> (now - lastPumpMilliseconds) / 1000.0);
    lastPumpMilliseconds = now;

    queue.emit ([&port] (const juce::MidiMessage& message) { port.sendMessageNow (message); });

    if (queue.isEmpty())
        return -1;

    return juce::jmax (1, static_cast<int> (std::ceil (queue.secondsUntilNextCanLeave() * 1000.0)));
}

void PacedMidiOutput::flush (A6MidiOutputPort* port)
{
    if (port != nullptr)
        queue.flush ([port] (const juce::MidiMessage& message) { port->sendMessageNow (message); });
}
