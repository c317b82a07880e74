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

    /** Clamps the fields and fills a missing 14-bit LSB controller (controller + 32). */
    void normalise() noexcept
    {
        channel = juce::jlimit (0, 16, channel);
        controller = juce::jlimit (-1, 127, controller);
        if (inputType == midiControlCc14 && controller >= 0 && controller <= 31 && lsbController < 0)
            lsbController = controller + 32;
        lsbController = juce::jlimit (0, 127, lsbController);
    }

    bool sameSourceAs (MidiControlAssignment& other) noexcept
    {
        normalise();
        other.normalise();
        return inputType == other.inputType && channel == other.channel
            && controller == other.controller && lsbController == other.lsbController;
    }
};
