#pragma once

#include <cstddef>
#include <vector>

/** An NRPN received from the A6 that has no parameter control. */
struct IncomingNrpn
{
    int nrpn = 0;
    int value = 0;

    bool operator== (const IncomingNrpn& other) const noexcept { return nrpn == other.nrpn && value == other.value; }
};

/** The NRPNs without a parameter control, in arrival order, waiting for the message thread.

    Bounded: an append to a queue that holds more than trimThreshold entries first drops the
    oldest trimCount, so a burst between two timer ticks keeps its newest values.

    Not thread-safe: the owner guards it with its own lock. */
class IncomingNrpnQueue
{
public:
    static constexpr size_t trimThreshold = 256;
    static constexpr size_t trimCount = 128;

    void append (IncomingNrpn entry);

    /** Every entry in arrival order; the queue is left empty. */
    std::vector<IncomingNrpn> takeAll() noexcept;

    const std::vector<IncomingNrpn>& entries() const noexcept { return queue; }
    size_t size() const noexcept { return queue.size(); }
    bool isEmpty() const noexcept { return queue.empty(); }

private:
    std::vector<IncomingNrpn> queue;
};
