// The pure rules of controller dispatch: coalescing, fractions, matching, the learn upgrade
// and the texts of assignments.
#include <gtest/gtest.h>

#include "tools/ControllerDispatch.h"

namespace
{
// Builds both resolutions from one number. A 7-bit value is multiplied by 129, which repeats its
// bits in the lower half and takes 127 exactly to 16383. A 14-bit value is divided by 128 to get
// its coarse part.
ControllerEvent event (int kind, int channel, int controller, int lsb, int value, juce::uint32 time = 0)
{
    const auto sevenBit = kind == midiControlCc7;
    return makeControllerEvent (kind, channel, controller, lsb, sevenBit ? value : value / 128, sevenBit ? value * 129 : value, false, time);
}
} // namespace

TEST (ControllerDispatch, CoalescingKeepsTheNewestEventOfEachSourceWhereItWas)
{
    // The times serve as labels for the seven events. A source is the combination of kind,
    // channel, controller and LSB, so only 1 and 5, and 2 and 7, share one.
    const std::vector<ControllerEvent> events {
        event (midiControlCc7, 1, 7, 32, 1, 1),
        event (midiControlNrpn, 1, 1, 2, 100, 2),
        event (midiControlCc7, 2, 7, 32, 2, 3),   // another channel: another source
        event (midiControlNrpn, 1, 1, 3, 200, 4), // another LSB: another source
        event (midiControlCc7, 1, 7, 32, 5, 5),
        event (midiControlCc14, 1, 7, 39, 300, 6),
        event (midiControlNrpn, 1, 1, 2, 400, 7),
    };

    juce::StringArray kept;

    for (const auto& e : coalesceControllerEvents (events))
        kept.add (juce::String (e.time));

    // Each survivor stays where it arrived. Had the newest value moved into the place of the
    // oldest, the order would be 5 7 3 4 6, and values would be applied ahead of events that came
    // before them.
    EXPECT_EQ (kept.joinIntoString (" "), "3 4 5 6 7");
    EXPECT_EQ (coalesceControllerEvents ({ events[0] }).size(), 1u);
}

TEST (ControllerDispatch, FractionsAndMatching)
{
    EXPECT_EQ (controllerEventUnitValue (event (midiControlCc7, 1, 7, 32, 127)), 1.0);
    // Both resolutions agree on the fraction: 64 x 129 / 16383 is the same as 64 / 127, since
    // 16383 is 127 x 129.
    EXPECT_DOUBLE_EQ (controllerEventUnitValue (event (midiControlCc7, 1, 7, 32, 64)), 64.0 / 127.0);
    EXPECT_EQ (controllerEventUnitValue (event (midiControlCc14, 1, 7, 39, 16383)), 1.0);
    EXPECT_EQ (controllerEventUnitValue (event (midiControlRpn, 1, 0, 0, 0)), 0.0);

    struct Case
    {
        MidiControlAssignment assignment;
        ControllerEvent event;
        bool receives;
    };

    // Channel 0 in an assignment stands for all channels. The kind must match as well: NRPN 1 / 2
    // and RPN 1 / 2 are different parameters despite equal numbers.
    const Case cases[] {
        { { midiControlCc7, 0, 7, 32 }, event (midiControlCc7, 9, 7, 32, 1), true },
        { { midiControlCc7, 1, 7, 32 }, event (midiControlCc7, 9, 7, 32, 1), false },
        { { midiControlCc7, 0, 7, 5 }, event (midiControlCc7, 9, 7, 32, 1), true },       // 7-bit ignores the LSB
        { { midiControlNrpn, 0, 1, 2 }, event (midiControlNrpn, 1, 1, 3, 1), false },
        { { midiControlNrpn, 0, 1, 2 }, event (midiControlNrpn, 1, 1, 2, 1), true },
        { { midiControlNrpn, 0, 1, 2 }, event (midiControlRpn, 1, 1, 2, 1), false },
        { { midiControlCc14, 3, 1, 33 }, event (midiControlCc14, 3, 1, 33, 1), true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (midiControlAssignmentReceives (c.assignment, c.event), c.receives) << c.event.kindText << " " << c.event.controller;
}

TEST (ControllerDispatch, ALearnedCcGivesWayOnlyToAFullerSourceOfTheSameControl)
{
    struct Case
    {
        MidiControlAssignment pending, candidate;
        bool upgrade;
    };

    // Only a pending 7-bit CC can be replaced, and only from its own channel unless it listens to
    // all. A 14-bit controller sends its fine half 32 numbers higher, so for the pair 1 / 33
    // either number may have been learned first. An NRPN or RPN arrives through other controllers,
    // so the learned number says nothing about it.
    const Case cases[] {
        { { midiControlCc7, 1, 1, 32 }, { midiControlCc14, 1, 1, 33 }, true },
        { { midiControlCc7, 1, 33, 32 }, { midiControlCc14, 1, 1, 33 }, true },   // the LSB half was learned
        { { midiControlCc7, 1, 2, 32 }, { midiControlCc14, 1, 1, 33 }, false },
        { { midiControlCc7, 1, 20, 32 }, { midiControlNrpn, 1, 1, 2 }, true },    // no number to match
        { { midiControlCc7, 0, 20, 32 }, { midiControlRpn, 5, 0, 0 }, true },
        { { midiControlCc7, 1, 20, 32 }, { midiControlNrpn, 2, 1, 2 }, false },
        { { midiControlCc7, 1, 20, 32 }, { midiControlCc7, 1, 20, 32 }, false },
        { { midiControlCc14, 1, 1, 33 }, { midiControlNrpn, 1, 1, 2 }, false },
    };

    for (const auto& c : cases)
    {
        auto pending = c.pending;
        auto candidate = c.candidate;
        EXPECT_EQ (isMidiLearnUpgrade (pending, candidate), c.upgrade) << midiControlAssignmentText (pending) << " <- "
                                                                      << midiControlAssignmentText (candidate);
    }
}

TEST (ControllerDispatch, AssignmentTextsAndTheSettingsCopy)
{
    struct Case
    {
        MidiControlAssignment assignment;
        const char* text;
    };

    // Channel 0 is written as ALL, the LSB is left out for 7-bit controllers, and a negative
    // controller number means that nothing is assigned.
    const Case cases[] {
        { { midiControlCc7, 0, 74, 32 }, "CC 7-BIT ALL 74" },
        { { midiControlCc14, 2, 1, 33 }, "CC 14-BIT CH 2 1 / 33" },
        { { midiControlNrpn, 16, 15, 0 }, "NRPN CH 16 15 / 0" },
        { { midiControlRpn, 0, 0, 6 }, "RPN ALL 0 / 6" },
        { { midiControlCc7, 0, -1, 32 }, "NONE" },
    };

    for (const auto& c : cases)
    {
        auto assignment = c.assignment;
        EXPECT_EQ (midiControlAssignmentText (assignment), c.text);
    }

    // Surrounding spaces go along with the prefix, text without the prefix is kept whole, and
    // blank text becomes a dash so that the display is never empty.
    EXPECT_EQ (stripNrpnPrefix ("  NRPN 1920 "), "1920");
    EXPECT_EQ (stripNrpnPrefix ("NOT WIRED"), "NOT WIRED");
    EXPECT_EQ (stripNrpnPrefix (" "), "-");

    // The map sorts its keys, so the output order doesn't depend on the order here: the underscore
    // sorts before the small letters, which puts __macro2 and __morph ahead of filter1.
    const std::map<juce::String, MidiControlAssignment> assignments {
        { "filter1.resonance", { midiControlCc14, 2, 1, 33 } },
        { "__morph", { midiControlNrpn, 0, 0, 5 } },
        { "__macro1", { midiControlCc7, 0, -1, 32 } },   // no controller: left out
        { "__macro2", { midiControlRpn, 30, 200, -4 } },
    };
    // Numbers out of range are limited on writing: channel 30 becomes 16, controller 200 becomes
    // 127 and LSB -4 becomes 0.
    EXPECT_EQ (midiControlSettingsText (assignments),
               "__macro2=rpn,16,127,0\n__morph=nrpn,0,0,5\nfilter1.resonance=14bitCc,2,1,33\n");
}
