#pragma once

#include "parameters/A6ParameterInfo.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

/** The one-entry clipboard of parameter values: a copy of the source parameter's description
    and its raw value. It holds no pointer to a control, so it survives a rebuild of the
    controls. */
struct CopiedParameterValue
{
    bool valid = false;
    juce::String id, name;
    int32_t controlKind = 0, valueMapping = 0;
    int32_t rawMin = 0, rawMax = 0;
    double displayMin = 0.0, displayMax = 0.0, displayStep = 1.0;
    int32_t decimals = 0, offRaw = 0, onRaw = 0, optionCount = 0;
    int32_t rawValue = 0;
    std::array<int32_t, 3> optionRaws {};
    std::array<juce::String, 3> optionLabels;
};

/** A valid clipboard entry holding a parameter's description and a raw value. */
CopiedParameterValue makeParameterClipboard (const A6ParameterInfo& info, int rawValue);

/** True when the copied value may be pasted into the parameter: same control kind (never a
    momentary button), mapping, raw range, display range and step, decimals; toggles the same
    off and on values; option buttons the same options; and for continuous and option
    controls a copied value inside the target's raw range. */
bool isParameterClipboardCompatible (const CopiedParameterValue& clipboard, const A6ParameterInfo& info);
