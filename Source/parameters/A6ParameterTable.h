#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

/** Number of rows of the A6 parameter table: one ParameterControl and one pending
    hand-over slot per row. */
constexpr int a6ParameterCount = 233;

/** The A6's sound parameters in the order the editor creates their controls and section
    headers. Constant data, initialised at compile time; safe to read from any thread. */
extern const std::array<A6ParameterInfo, a6ParameterCount> a6ParameterTable;

/** The first row whose id equals the argument byte for byte (case-sensitive), or nullptr. */
const A6ParameterInfo* findParameterInfo (juce::StringRef id) noexcept;

/** The first row, in table order, whose NRPN equals the argument, or nullptr. -1 finds the
    first unwired row. */
const A6ParameterInfo* findParameterInfoByNrpn (int nrpn) noexcept;
