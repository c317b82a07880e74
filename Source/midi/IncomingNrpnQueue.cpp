/*
 * Collects entries under a size limit and hands them over in one batch.
 */
#include "midi/IncomingNrpnQueue.h"

#include <iterator>

void IncomingNrpnQueue::append (IncomingNrpn entry)
{
    // With 257 entries held, the oldest 128 go and the push leaves 130.
    if (queue.size() > trimThreshold)
        queue.erase (queue.begin(), std::next (queue.begin(), static_cast<std::ptrdiff_t> (trimCount)));

    queue.push_back (entry);
}

std::vector<IncomingNrpn> IncomingNrpnQueue::takeAll() noexcept
{
    std::vector<IncomingNrpn> taken;
    taken.swap (queue);
    return taken;
}
