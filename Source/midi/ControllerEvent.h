#pragma once

#include <juce_core/juce_core.h>

/** One decoded message of the external controller input, copied by value. */
struct ControllerEvent
{
    int kind = 0;                 ///< MidiControlInputType: 0 7-bit CC, 1 14-bit CC, 2 NRPN, 3 RPN
    juce::String kindText;        ///< "CC 7-BIT", "CC 14-BIT", "NRPN" or "RPN"
    int channel = 1;              ///< 1..16
    int controller = 0;           ///< CC number, 14-bit MSB controller or parameter MSB
    int lsbController = 32;       ///< 14-bit LSB controller or parameter LSB; 7-bit events carry 32
    int msbValue = 0;             ///< high 7 bits of the value
    int value = 0;                ///< 0..16383
    int parameterNumber = -1;     ///< NRPN and RPN only
    juce::String text1, text2;
    juce::int16 extra = 0;
    bool pairable = false;        ///< 7-bit events made while learning with a controller below 64
    juce::uint32 time = 0;        ///< millisecond counter when made
};

/** "CC 7-BIT", "CC 14-BIT", "NRPN" or "RPN" (7-bit for any other kind). */
juce::String controllerEventKindText (int kind);

/** An event with every field clamped to its range: kind 0..3, channel 1..16, controller and
    LSB controller 0..127, MSB value 0..127, value 0..16383; NRPN and RPN events carry their
    parameter number, the others -1. */
ControllerEvent makeControllerEvent (int kind, int channel, int controller, int lsbController, int msbValue, int value,
                                     bool pairable, juce::uint32 time);
