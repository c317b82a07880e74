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
