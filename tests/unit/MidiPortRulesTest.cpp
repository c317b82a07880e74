/*
 * Pins down how a saved MIDI port is found again among the current devices, and the exact wording
 * of the texts built around ports and messages. Most tests are tables: a row holds the input and
 * the expected result, and one loop runs them through the function under test. The port tests
 * build their device lists with the helper below, so no MIDI hardware is needed. Texts are
 * compared whole, so a changed blank or line break fails a test.
 */
#include <gtest/gtest.h>

#include "midi/MidiMessageDescription.h"
#include "midi/MidiPortRules.h"

using namespace MidiPortRules;

namespace
{
// Pairs are given as name first, identifier second, the order of juce::MidiDeviceInfo. SavedPort
// is filled the other way round, identifier first, so take care when adding cases.
juce::Array<juce::MidiDeviceInfo> devices (std::initializer_list<std::pair<const char*, const char*>> list)
{
    juce::Array<juce::MidiDeviceInfo> result;
    for (const auto& [name, identifier] : list)
        result.add ({ name, identifier });
    return result;
}
} // namespace

TEST (MidiPortRules, FindSavedPortTable)
{
    // The first and third device share a name and differ only in identifier, which lets the table
    // tell a match by identifier from a match by name.
    const auto twoInterfaces = devices ({ { "USB MIDI", "usb-1" }, { "Loop", "loop-1" }, { "USB MIDI", "usb-2" } });

    struct Case
    {
        const char* name;
        SavedPort saved;
        // One-based position in the list, with 0 for "not found". So "usb-2", the third entry, is
        // expected as 3 and not 2.
        int expected;
    };

    const Case cases[] {
        { "identifier picks the second of two equal names", { "usb-2", "USB MIDI" }, 3 },
        { "name alone: the first of two equal names", { "", "USB MIDI" }, 1 },
        { "identifier gone: the name is tried", { "usb-9", "Loop" }, 2 },
        { "name compared exactly", { "", "usb midi" }, 0 },
        { "name with a trailing blank", { "", "Loop " }, 0 },
        { "nothing saved", { "", "" }, 0 },
        { "neither found", { "usb-9", "Other" }, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (findSavedPortIndex (twoInterfaces, c.saved), c.expected) << c.name;

    // With no devices at all the answer is 0 as well, even for a fully filled saved port.
    EXPECT_EQ (findSavedPortIndex ({}, { "usb-1", "USB MIDI" }), 0);

    // A device without a name is not found by an empty saved name.
    EXPECT_EQ (findSavedPortIndex (devices ({ { "", "x" } }), { "", "" }), 0);
    // The identifier is enough on its own: an empty name on both sides does not prevent the match
    // at position 1.
    EXPECT_EQ (findSavedPortIndex (devices ({ { "", "x" } }), { "x", "" }), 1);
}

TEST (MidiPortRules, MatchesSavedPortAndLabel)
{
    const juce::MidiDeviceInfo device { "USB MIDI", "usb-2" };

    EXPECT_TRUE (matchesSavedPort (device, { "usb-2", "Something else" }));
    // Unlike findSavedPortIndex, this check does not fall back to the name once an identifier is
    // saved. There, "usb-9" with the name "Loop" still finds the second device; here the equal
    // name "USB MIDI" does not help.
    EXPECT_FALSE (matchesSavedPort (device, { "usb-1", "USB MIDI" })) << "a saved identifier decides alone";
    EXPECT_TRUE (matchesSavedPort (device, { "", "USB MIDI" }));
    EXPECT_FALSE (matchesSavedPort (device, { "", "USB midi" }));
    // An entirely empty saved port matches nothing.
    EXPECT_FALSE (matchesSavedPort (device, { "", "" }));

    // The label prefers the name, then the identifier, and ends with the word "None" when both are
    // empty.
    EXPECT_EQ (savedPortLabel ({ "usb-2", "USB MIDI" }), "USB MIDI");
    EXPECT_EQ (savedPortLabel ({ "usb-2", "" }), "usb-2");
    EXPECT_EQ (savedPortLabel ({ "", "" }), "None");
}

TEST (MidiPortRules, DeviceReport)
{
    // Both reports below end with this block. It has to be a juce::String so that the literals in
    // front can be joined to it with +. Its leading line break makes the blank line before
    // "Instructions:".
    const juce::String instructions =
        "\nInstructions:\n"
        "  1. Select the MIDI input and output connected to your A6.\n"
        "  2. Open both ports.\n"
        "  3. Keep MIDI monitor off for best performance.\n"
        "  4. Enable MIDI INPUT or MIDI OUTPUT in the monitor only while tracing message flow.\n"
        "  5. Hover over a parameter name to see NRPN details.\n"
        "  6. Hover over estimated Hz readouts to see effective semitones and other pitch details.\n"
        "  7. Use Program Settings > SQR Width Fix if your unit's pure square wave occurs near 52%.\n"
        "  8. Move OSC tuning, OSC waveform, or FILTERS controls on the A6.\n"
        "  9. Move a software knob, slider, toggle, or button to transmit NRPN back to the A6.\n\n";

    // An empty list gets a sentence of its own instead of entries, separately for inputs and
    // outputs.
    EXPECT_EQ (buildDeviceReport ({}, {}),
               "MIDI Inputs:\n  No MIDI input devices found.\n\nMIDI Outputs:\n  No MIDI output devices found.\n" + instructions);

    // Numbering starts at 1 in each list. A device without a name keeps its entry, leaving a blank
    // after "[2]". An entry ends with an empty line, so two empty lines separate the last input
    // from the outputs heading.
    EXPECT_EQ (buildDeviceReport (devices ({ { "A6 In", "in-1" }, { "", "in-2" } }), devices ({ { "A6 Out", "out-1" } })),
               "MIDI Inputs:\n"
               "  [1] A6 In\n      ID: in-1\n\n"
               "  [2] \n      ID: in-2\n\n"
               "\nMIDI Outputs:\n"
               "  [1] A6 Out\n      ID: out-1\n\n"
                   + instructions);
}

TEST (MidiPortRules, InitialSyncPromptMessage)
{
    const juce::String common = "Initial Sync will switch the A6 to PROGRAM mode so the editor and synthesizer begin from a known state.\n\n"
                                "It will not load or store a different Program. The editor will read the active Program bank, Program number, and live edit buffer.";

    // With false as first argument the four port labels are ignored and the common text stands
    // alone.
    EXPECT_EQ (initialSyncPromptMessage (false, "a", "b", "c", "d"), common);
    // The labels go in as old input, new input, old output, new output. Swapping two of them would
    // still compile, so four different strings are used here.
    EXPECT_EQ (initialSyncPromptMessage (true, "Old In", "New In", "None", "New Out"),
               "The A6 MIDI connection is different from the last opened ports.\n\n"
               "Previous input: Old In\nCurrent input: New In\n\n"
               "Previous output: None\nCurrent output: New Out\n\n"
                   + common);
}

TEST (MidiMessageDescription, Table)
{
    struct Case
    {
        juce::MidiMessage message;
        const char* expected;
    };

    // Payload only: createSysExMessage adds F0 in front and F7 behind. The text therefore says
    // bytes=6 while its hex dump shows eight.
    const juce::uint8 sysex[] { 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00 };

    // Channels are passed and printed from 1 but sit in the status byte from 0, so Program Change
    // on channel 16 begins with CF. A Note On with velocity 0 is described as Note Off although
    // its status byte stays 91. Pitch wheel 8192 is 0x2000, sent as two 7-bit halves, low one
    // first: 00 40. The uint8 casts on velocities select that overload; a plain int would be
    // ambiguous with the float one.
    const Case cases[] {
        { juce::MidiMessage::controllerEvent (1, 99, 15), "MIDI Output: CC ch=1 cc=99 value=15 bytes=B0 63 0F\n" },
        { juce::MidiMessage::programChange (16, 5), "MIDI Output: Program Change ch=16 program=5 bytes=CF 05\n" },
        { juce::MidiMessage::noteOn (2, 60, (juce::uint8) 100), "MIDI Output: Note On ch=2 note=60 velocity=100.000 bytes=91 3C 64\n" },
        { juce::MidiMessage::noteOn (2, 60, (juce::uint8) 0), "MIDI Output: Note Off ch=2 note=60 velocity=0.000 bytes=91 3C 00\n" },
        { juce::MidiMessage::noteOff (3, 61, (juce::uint8) 64), "MIDI Output: Note Off ch=3 note=61 velocity=64.000 bytes=82 3D 40\n" },
        { juce::MidiMessage::createSysExMessage (sysex, 6), "MIDI Output: SysEx bytes=6 bytes=F0 00 00 0E 1D 0D 00 F7\n" },
        { juce::MidiMessage::pitchWheel (1, 8192), "MIDI Output: Pitch Wheel ch=1 value=8192 bytes=E0 00 40\n" },
        { juce::MidiMessage::aftertouchChange (4, 62, 33), "MIDI Output: Aftertouch ch=4 note=62 value=33 bytes=A3 3E 21\n" },
        { juce::MidiMessage::channelPressureChange (5, 90), "MIDI Output: Channel Pressure ch=5 value=90 bytes=D4 5A\n" },
        { juce::MidiMessage::midiClock(), "MIDI Output: Other bytes=F8\n" },
    };

    // The first argument becomes the prefix of the line, and the text brings its own line break.
    for (const auto& c : cases)
        EXPECT_EQ (describeMidiMessage ("MIDI Output", c.message), c.expected);
}
