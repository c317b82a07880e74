/*
 * Feeds controller sequences to NrpnAssembler and checks which of them complete an NRPN value.
 * Controllers 99 and 98 select the number, 6 brings the high value byte and 38 the low one, and it
 * is the arrival of 38 that completes a value. The table test turns whatever came out into text
 * and gives each sequence its own assembler. The second test keeps one assembler through a run of
 * messages, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "midi/NrpnAssembler.h"

#include <initializer_list>

namespace
{
// One Control Change as plain numbers; channels count from 1, as in JUCE.
struct Controller
{
    int channel, controller, value;
};

/** Feeds the controllers in order; the completed NRPNs as "channel:number=value (msb/lsb)". */
juce::StringArray assemble (NrpnAssembler& assembler, std::initializer_list<Controller> sequence)
{
    juce::StringArray completed;

    // process returns an empty optional for a step that completes nothing, so a sequence may yield
    // no text, one entry or several.
    for (const auto& step : sequence)
        if (const auto nrpn = assembler.process (step.channel, step.controller, step.value))
            completed.add (juce::String (nrpn->channel) + ":" + juce::String (nrpn->number) + "=" + juce::String (nrpn->value)
                           + " (" + juce::String (nrpn->valueMsb) + "/" + juce::String (nrpn->valueLsb) + ")");

    return completed;
}
} // namespace

TEST (NrpnAssembler, ControllerSequencesToCompletedValues)
{
    struct Case
    {
        const char* name;
        // The list's backing array lives as long as the cases array it initialises, so a sequence
        // must not be kept beyond it.
        std::initializer_list<Controller> sequence;
        const char* expected;
    };

    // Each pair of bytes joins as high * 128 + low: 15 and 0 give number 1920, 16 and 5 give value
    // 2053. Any new 99 or 98 drops the value bytes, even one that repeats the number already
    // selected, so no old byte can end up under another number. Number bytes 127 and 127 together
    // select nothing, which makes 16382 the highest usable number. Every channel keeps its own
    // bytes, so interleaved streams complete independently.
    const Case cases[] {
        { "one NRPN", { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 38, 0 } }, "1:1920=2048 (16/0)" },
        { "highest number and value", { { 16, 99, 127 }, { 16, 98, 126 }, { 16, 6, 127 }, { 16, 38, 127 } }, "16:16382=16383 (127/127)" },
        { "a repeated LSB completes again with the old MSB",
          { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 38, 0 }, { 1, 38, 5 } }, "1:1920=2048 (16/0) | 1:1920=2053 (16/5)" },
        { "a new MSB keeps the LSB until the next 38",
          { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 38, 0 }, { 1, 6, 17 }, { 1, 38, 1 } }, "1:1920=2048 (16/0) | 1:1920=2177 (17/1)" },
        { "a missing LSB never completes", { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 } }, "" },
        { "an LSB before its MSB does not complete", { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 38, 5 }, { 1, 6, 16 } }, "" },
        { "... but the next LSB does", { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 38, 5 }, { 1, 6, 16 }, { 1, 38, 6 } }, "1:1920=2054 (16/6)" },
        { "a new number forgets the value bytes", { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 98, 1 }, { 1, 38, 0 } }, "" },
        { "a new number high byte too", { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 99, 15 }, { 1, 38, 0 } }, "" },
        { "null parameter 99 then 98", { { 1, 99, 127 }, { 1, 98, 127 }, { 1, 6, 1 }, { 1, 38, 2 } }, "" },
        { "null parameter 98 then 99", { { 1, 98, 127 }, { 1, 99, 127 }, { 1, 6, 1 }, { 1, 38, 2 } }, "" },
        { "null after a value: nothing more completes",
          { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 6, 16 }, { 1, 38, 0 }, { 1, 99, 127 }, { 1, 98, 127 }, { 1, 38, 3 } }, "1:1920=2048 (16/0)" },
        { "127 in one byte only is a number", { { 1, 99, 127 }, { 1, 98, 0 }, { 1, 6, 0 }, { 1, 38, 1 } }, "1:16256=1 (0/1)" },
        { "data entry before any number", { { 1, 6, 16 }, { 1, 38, 0 }, { 1, 99, 15 }, { 1, 98, 0 }, { 1, 38, 0 } }, "" },
        { "RPN controllers select nothing", { { 1, 101, 0 }, { 1, 100, 0 }, { 1, 6, 1 }, { 1, 38, 0 } }, "" },
        { "interleaved channels keep apart",
          { { 1, 99, 15 }, { 2, 99, 22 }, { 1, 98, 0 }, { 2, 98, 1 }, { 2, 6, 0 }, { 1, 6, 16 }, { 2, 38, 127 }, { 1, 38, 0 } },
          "2:2817=127 (0/127) | 1:1920=2048 (16/0)" },
        { "a value byte on another channel belongs to that channel",
          { { 1, 99, 15 }, { 1, 98, 0 }, { 3, 6, 16 }, { 1, 38, 0 } }, "" },
        { "channels outside 1..16 are ignored", { { 0, 99, 15 }, { 0, 98, 0 }, { 0, 6, 16 }, { 0, 38, 0 }, { 17, 38, 0 } }, "" },
        { "other controllers change nothing",
          { { 1, 99, 15 }, { 1, 98, 0 }, { 1, 7, 100 }, { 1, 0, 1 }, { 1, 6, 16 }, { 1, 32, 1 }, { 1, 38, 0 } }, "1:1920=2048 (16/0)" },
    };

    for (const auto& c : cases)
    {
        // A fresh assembler per case keeps bytes of one sequence from completing a value in the
        // next.
        NrpnAssembler assembler;
        // A sequence that completes nothing joins to an empty string.
        EXPECT_EQ (assemble (assembler, c.sequence).joinIntoString (" | "), c.expected) << c.name;
    }
}

TEST (NrpnAssembler, MessagesResetAndChannelState)
{
    NrpnAssembler assembler;

    // Only Control Changes count.
    EXPECT_FALSE (assembler.process (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)));
    // These three messages leave channel 4 one byte short of a value, which the state check below
    // relies on.
    EXPECT_FALSE (assembler.process (juce::MidiMessage::controllerEvent (4, 99, 15)));
    EXPECT_FALSE (assembler.process (juce::MidiMessage::controllerEvent (4, 98, 0)));
    EXPECT_FALSE (assembler.process (juce::MidiMessage::controllerEvent (4, 6, 16)));

    const auto state = assembler.getChannelState (4);
    EXPECT_EQ (state.parameterMsb, 15);
    EXPECT_EQ (state.parameterLsb, 0);
    EXPECT_EQ (state.valueMsb, 16);
    // -1 stands for a byte not yet received, since 0 is a valid data byte.
    EXPECT_EQ (state.valueLsb, -1);
    EXPECT_TRUE (state.hasUsableParameter());
    // An invalid channel gives an empty state, so callers can ask without checking the range
    // first.
    EXPECT_EQ (assembler.getChannelState (0).parameterMsb, -1);

    // The missing low byte completes the value: 16 * 128 + 1 = 2049.
    const auto done = assembler.process (juce::MidiMessage::controllerEvent (4, 38, 1));
    ASSERT_TRUE (done);
    EXPECT_EQ (done->channel, 4);
    EXPECT_EQ (done->number, 1920);
    EXPECT_EQ (done->value, 2049);

    // A reset (the A6 input opened again) forgets every byte: a lone 38 completes nothing.
    assembler.reset();
    // Without the reset this message would complete 2049 again, because a repeated 38 reuses the
    // stored high byte.
    EXPECT_FALSE (assembler.process (juce::MidiMessage::controllerEvent (4, 38, 1)));
    EXPECT_FALSE (assembler.getChannelState (4).hasUsableParameter());
}
