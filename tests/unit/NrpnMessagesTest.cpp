/*
 * Checks the helpers around outgoing NRPNs: the bytes put on the wire, the channel chosen for
 * sending, the raw value of the post-filter switches, the log texts, the tests on parameter ids
 * and the echo window. The functions are called with plain values and keep no state between the
 * cases, so most tests are tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "device/NrpnMessages.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

namespace
{
// Joins the messages in sending order, so the comparison covers their order as well as their
// bytes.
juce::String wire (int channel, int nrpn, int value)
{
    juce::StringArray parts;
    for (const auto& message : NrpnMessages::makeNrpnMessages (channel, nrpn, value))
        parts.add (hexBytes (message));
    return parts.joinIntoString (" | ");
}
} // namespace

TEST (NrpnMessages, WireFormTable)
{
    struct Case
    {
        int channel, nrpn, value;
        const char* expected;
    };

    // The status byte is B0 plus the channel minus one, followed by controllers 63, 62, 06 and 26
    // in hex, which are 99, 98, 6 and 38. Number 3603 splits into 28 * 128 + 19, sent as 1C and
    // 13. In the last row 16384 + 130 loses its upper bit, and 130 goes out as 01 and 02.
    const Case cases[] {
        { 1, 1920, 2048, "B0 63 0F | B0 62 00 | B0 06 10 | B0 26 00" },
        { 16, 16383, 16383, "BF 63 7F | BF 62 7F | BF 06 7F | BF 26 7F" },
        { 3, 0, 0, "B2 63 00 | B2 62 00 | B2 06 00 | B2 26 00" },
        { 10, 3603, 4095, "B9 63 1C | B9 62 13 | B9 06 1F | B9 26 7F" },
        // Channels outside 1..16 go out on the nearest one.
        { 0, 640, 1, "B0 63 05 | B0 62 00 | B0 06 00 | B0 26 01" },
        { -5, 640, 1, "B0 63 05 | B0 62 00 | B0 06 00 | B0 26 01" },
        { 17, 640, 1, "BF 63 05 | BF 62 00 | BF 06 00 | BF 26 01" },
        // Only the low 14 bits of number and value reach the wire; data bytes stay below 80.
        { 1, 16384 + 5, 16384 + 130, "B0 63 00 | B0 62 05 | B0 06 01 | B0 26 02" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (wire (c.channel, c.nrpn, c.value), c.expected) << c.channel << " " << c.nrpn << " " << c.value;
}

// A configured channel of 0 means automatic. The result has to be a usable channel from 1 to 16
// whatever comes in, so a received 40 is capped as well.
TEST (NrpnMessages, SendChannelRule)
{
    struct Case
    {
        int configured, lastReceived, expected;
    };

    const Case cases[] {
        { 0, 3, 3 },   // automatic: the A6's own channel
        { 0, 0, 1 },   // nothing received yet
        { 0, -1, 1 },
        { 16, 3, 16 }, // a configured channel always wins
        { 5, 0, 5 },
        { 20, 3, 16 }, // capped
        { 0, 40, 16 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (NrpnMessages::chooseSendChannel (c.configured, c.lastReceived), c.expected) << c.configured << " " << c.lastReceived;
}

TEST (NrpnMessages, PostFilterSourceSwitches)
{
    // k = round (raw * 7 / 4095), raw clamped to 0..4095.
    const std::pair<int, int> cases[] { { 0, 0 }, { 292, 0 }, { 293, 1 }, { 2047, 3 }, { 2048, 4 }, { 4095, 7 },
                                        { 5000, 7 }, { -3, 0 }, { 3802, 6 }, { 3803, 7 } };

    for (const auto& [raw, expected] : cases)
        EXPECT_EQ (NrpnMessages::postFilterSourceSwitches (raw), expected) << raw;
}

TEST (NrpnMessages, LogTexts)
{
    // The bytes appear in sending order: 2817 is 22 * 128 + 1 and 4095 is 31 * 128 + 127. This
    // text has no line end, whereas the full description below carries its own.
    EXPECT_EQ (NrpnMessages::controllerBytesText (2817, 4095), "cc=[99:22 98:1 6:31 38:127]");
    EXPECT_EQ (NrpnMessages::describeOutgoingNrpn (1, 1920, 2048),
               "MIDI Output NRPN: ch=1 parameter=1920 [15*128+0] raw=2048 [16*128+0]\n");
}

TEST (NrpnMessages, ParameterKinds)
{
    for (auto* id : { "env1.attacktime", "env2.decaytime", "env3.loop" })
        EXPECT_TRUE (NrpnMessages::isEnvelopeParameterId (id)) << id;

    // The match needs env1, env2 or env3 at the very start of the id, so an env1 further along
    // does not count.
    for (auto* id : { "env4.attacktime", "envelope.x", "lfo1.env1.rate", "" })
        EXPECT_FALSE (NrpnMessages::isEnvelopeParameterId (id)) << id;

    for (auto* id : { "osc1.semitone", "osc1.cents", "osc1.fine", "osc2.semitone", "osc2.cents", "osc2.fine" })
        EXPECT_TRUE (NrpnMessages::isOscTuningParameterId (id)) << id;

    // The tuning ids are matched whole and with case, so a longer id that merely begins with one
    // is refused.
    for (auto* id : { "osc1.semitone.x", "osc3.fine", "OSC1.CENTS", "osc1.pwm" })
        EXPECT_FALSE (NrpnMessages::isOscTuningParameterId (id)) << id;
}

TEST (NrpnMessages, EchoWindowCoversUpToItsDeadline)
{
    // The 1 has to be 64 bits wide before the shift, since shifting a 32-bit int by 32 is
    // undefined.
    constexpr juce::int64 beyond32Bits = (juce::int64 { 1 } << 32) + 10;

    EXPECT_TRUE (NrpnMessages::echoWindowCovers (1900, 1000));
    // The arguments are the deadline and the current time, and the deadline itself still counts as
    // inside.
    EXPECT_TRUE (NrpnMessages::echoWindowCovers (1900, 1900));
    EXPECT_FALSE (NrpnMessages::echoWindowCovers (1900, 1901));
    // A deadline of 0 or below means that no window is open, even when the current time lies
    // before it, as with -100 and -5.
    EXPECT_FALSE (NrpnMessages::echoWindowCovers (0, 0));
    EXPECT_FALSE (NrpnMessages::echoWindowCovers (-5, -100));
    // After 49.7 days of uptime a 32-bit counter would wrap; the 64-bit clock does not.
    EXPECT_TRUE (NrpnMessages::echoWindowCovers (beyond32Bits + 900, beyond32Bits));
    EXPECT_FALSE (NrpnMessages::echoWindowCovers (beyond32Bits + 900, beyond32Bits + 901));
}
