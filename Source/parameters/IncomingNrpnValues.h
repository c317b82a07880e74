#pragma once

#include "parameters/A6ParameterTable.h"

#include <vector>

// How a value the A6 sends reaches the parameter rows. Pure functions of constant data, safe on
// the MIDI input thread.

/** NRPNs that the incoming side treats apart from the other parameter rows. */
constexpr int arpLengthNrpn = 902;
constexpr int osc2ToOsc1AmountNrpn = 1932;

/** Fits a received 14-bit NRPN value to a parameter:
    - "performance.arp.length": clamped into the raw range;
    - "env1.keybase" and the other "env*.keybase" rows (raw 0..127): a value within the raw
      range as it is (at least rawMin); a larger one read as full scale (4095 when it is at
      most 4095, else 16383) and mapped onto the raw range, rounded;
    - any other row: unchanged (the control clamps it). */
int scaleIncomingNrpnValue (const A6ParameterInfo& info, int value) noexcept;

/** The rows of the parameter table whose NRPN is the given number, in table order; empty
    for none and for negative numbers. Built once; safe from any thread. */
const std::vector<int>& parameterRowsWithNrpn (int nrpn);

/** The OSC 2 TO OSC 1 destinations an NRPN 1932 value goes to, for the assign switch's raw
    value: bit 1 LIN FM, bit 2 EXP FM, bit 4 PWM. 7 from 3584 up; below, the mask of the
    nearest assign position (the first of two equally near). */
int osc2ToOsc1DestinationMask (int assignRaw) noexcept;
