#pragma once

#include <juce_core/juce_core.h>

/** Input types of an external controller message. */
enum MidiControlInputType
{
    midiControlCc7 = 0,
    midiControlCc14 = 1,
    midiControlNrpn = 2,
    midiControlRpn = 3
};

/** The source part of a MIDI-controller assignment. */
struct MidiControlAssignment
{
    int inputType = midiControlCc7;
    int channel = 0;        ///< 0 = any, else 1..16
    int controller = -1;    ///< -1 = none, else 0..127 (NRPN/RPN: parameter number / 128)
    int lsbController = 0;  ///< 0..127 (NRPN/RPN: parameter number % 128)

    /** Clamps the fields; a negative LSB becomes controller + 32 for a 14-bit CC on
        controller 0..31, else 0. */
    void normalise() noexcept
    {
        channel = juce::jlimit (0, 16, channel);
        controller = juce::jlimit (-1, 127, controller);
        if (inputType == midiControlCc14 && controller >= 0 && controller <= 31 && lsbController < 0)
            lsbController = controller + 32;
        lsbController = juce::jlimit (0, 127, lsbController);
    }

    /** Normalises both, then: two one-channel assignments on different channels never share
        a source; the same type shares it when the controllers match, and for 14-bit CC, NRPN
        and RPN the LSBs too (an NRPN is told apart by its whole parameter number); different
        types share it when this controller (0 or more) equals the other's. */
    bool sameSourceAs (MidiControlAssignment& other) noexcept
    {
        normalise();
        other.normalise();

        if (channel != 0 && other.channel != 0 && channel != other.channel)
            return false;

        if (inputType == other.inputType)
            return controller == other.controller && (inputType == midiControlCc7 || lsbController == other.lsbController);

        return controller >= 0 && controller == other.controller;
    }
};
