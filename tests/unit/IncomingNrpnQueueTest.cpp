/*
 * Fills an IncomingNrpnQueue past its limit to check which entries survive, then empties it to
 * check order and contents.
 */
#include <gtest/gtest.h>

#include "midi/IncomingNrpnQueue.h"

TEST (IncomingNrpnQueue, DropsTheOldest128OnceMoreThan256AreHeld)
{
    struct Case
    {
        int appended;
        size_t size;
        int oldestKept;
    };

    // Entry i carries NRPN i. The queue grows to 257; the 258th append first drops 128.
    const Case cases[] {
        { 1, 1, 0 },
        { 256, 256, 0 },
        { 257, 257, 0 },
        { 258, 130, 128 },
        { 300, 172, 128 },
        { 386, 258 - 128, 256 },
        { 1000, 232, 768 },
    };

    for (const auto& c : cases)
    {
        IncomingNrpnQueue queue;
        size_t largest = 0;

        for (int i = 0; i < c.appended; ++i)
        {
            // Append 386 finds 257 entries for the second time and drops 128 more, so 130 stay and
            // the oldest is 256. By 1000 there have been six drops, 768 entries, which leaves 232.
            queue.append ({ i, i * 2 });
            // The final size would hide a peak between two drops.
            largest = std::max (largest, queue.size());
        }

        EXPECT_EQ (queue.size(), c.size) << c.appended;
        EXPECT_LE (largest, 257u) << c.appended;
        EXPECT_EQ (queue.entries().front(), (IncomingNrpn { c.oldestKept, c.oldestKept * 2 })) << c.appended;
        EXPECT_EQ (queue.entries().back(), (IncomingNrpn { c.appended - 1, (c.appended - 1) * 2 })) << c.appended;
    }
}

TEST (IncomingNrpnQueue, TakeAllKeepsArrivalOrderAndEmpties)
{
    IncomingNrpnQueue queue;
    queue.append ({ 3603, 5 });
    queue.append ({ 2228, 4095 });
    queue.append ({ 3603, 6 });

    // Both entries for 3603 come back: repeated NRPNs are not merged.
    const auto taken = queue.takeAll();
    EXPECT_EQ (taken, (std::vector<IncomingNrpn> { { 3603, 5 }, { 2228, 4095 }, { 3603, 6 } }));
    EXPECT_TRUE (queue.isEmpty());
    EXPECT_TRUE (queue.takeAll().empty());
}
