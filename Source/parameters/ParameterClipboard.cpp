#include "parameters/ParameterClipboard.h"
#include "editor/SharedHelpers.h"

#include <cmath>

namespace
{
bool nearlyEqual (double a, double b) noexcept
{
    return std::abs (a - b) < 1.0e-6;
}
} // namespace

CopiedParameterValue makeParameterClipboard (const A6ParameterInfo& info, int rawValue)
{
    CopiedParameterValue copy;
    copy.valid = true;
    copy.id = info.id;
    copy.name = info.name;
    copy.controlKind = info.controlKind;
    copy.valueMapping = info.valueMapping;
    copy.rawMin = info.rawMin;
    copy.rawMax = info.rawMax;
    copy.displayMin = info.displayMin;
    copy.displayMax = info.displayMax;
    copy.displayStep = info.displayStep;
    copy.decimals = info.decimals;
    copy.offRaw = info.offRaw;
    copy.onRaw = info.onRaw;
    copy.optionCount = info.optionCount;
    copy.rawValue = rawValue;

    for (size_t i = 0; i < copy.optionRaws.size(); ++i)
    {
        copy.optionRaws[i] = info.options[i].raw;
        copy.optionLabels[i] = info.options[i].label;
    }

    return copy;
}

bool isParameterClipboardCompatible (const CopiedParameterValue& clipboard, const A6ParameterInfo& info)
{
    if (! clipboard.valid)
        return false;

    if (info.controlKind == controlMomentaryButton || info.controlKind != clipboard.controlKind)
        return false;

    if (info.valueMapping != clipboard.valueMapping || info.rawMin != clipboard.rawMin || info.rawMax != clipboard.rawMax)
        return false;

    if (! nearlyEqual (info.displayMin, clipboard.displayMin) || ! nearlyEqual (info.displayMax, clipboard.displayMax)
        || ! nearlyEqual (info.displayStep, clipboard.displayStep))
        return false;

    if (info.decimals != clipboard.decimals)
        return false;

    if (isToggleKind (info.controlKind))
        return info.offRaw == clipboard.offRaw && info.onRaw == clipboard.onRaw;

    if (info.controlKind == controlEnumButtons)
    {
        if (info.optionCount != clipboard.optionCount)
            return false;

        const auto count = static_cast<size_t> (juce::jlimit (0, 3, static_cast<int> (info.optionCount)));

        for (size_t i = 0; i < count; ++i)
            if (info.options[i].raw != clipboard.optionRaws[i] || juce::String (info.options[i].label) != clipboard.optionLabels[i])
                return false;
    }

    return clipboard.rawValue >= info.rawMin && clipboard.rawValue <= info.rawMax;
}
