/*
 * Converts between a cell's display value and its 12-bit raw value, and gives the raw values of
 * algorithms, distortion types and voice mix routes. Both cell conversions test for an output
 * first, then a send, then fall back to percent, so a cell keeps one scale in both directions. On
 * the way to raw, a display value out of range is limited and NaN counts as the low end.
 */
#include "effects/DigitalEffectValues.h"

#include "device/Rounding.h"
#include "device/ValueMapping.h"
#include "effects/DigitalEffectLabels.h"
#include "effects/DigitalEffectTable.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int rawTop = 4095;
constexpr int outputStep = 40;

double limited (double value, double lo, double hi)
{
    return std::isnan (value) ? lo : std::clamp (value, lo, hi);
}
} // namespace

int percentToRaw (double value, bool bipolar)
{
    double raw = 0.0;

    if (bipolar)
    {
        auto v = limited (value, -100.0, 100.0);

        // Without this step 0.4 would give 2056. As 0 it gives 2047.5, which rounds away from zero
        // to 2048.
        if (std::abs (v) < 0.5)
            v = 0.0;

        raw = (v + 100.0) / 200.0 * rawTop;
    }
    else
    {
        raw = limited (value, 0.0, 100.0) / 100.0 * rawTop;
    }

    return std::clamp (roundHalfAwayToInt (raw), 0, rawTop);
}

double rawToPercent (int raw, bool bipolar)
{
    const auto r = static_cast<double> (std::clamp (raw, 0, rawTop));
    return bipolar ? r / rawTop * 200.0 - 100.0 : r / rawTop * 100.0;
}

bool isSendConfigLabel (int column, const juce::String& label)
{
    return column == 0 && normalizeEffectLabel (label) == "SEND";
}

bool isOutputConfigLabel (int column, const juce::String& label)
{
    return column == 0 && normalizeEffectLabel (label).contains ("OUT");
}

int digitalEffectValueToRaw (int column, const juce::String& label, double value, bool bipolar)
{
    if (isOutputConfigLabel (column, label))
    {
        const auto steps = std::isnan (value) ? 0 : std::clamp (roundHalfAwayToInt (value), 0, 100);
        return steps * outputStep;
    }

    if (isSendConfigLabel (column, label))
    {
        // The negated comparison also catches NaN.
        if (! (value > 0.0))
            return 0;

        return value >= 100.0 ? rawTop : unipolarPercentFromDisplay (value);
    }

    return percentToRaw (value, bipolar);
}

double digitalEffectRawToValue (int column, const juce::String& label, int raw, bool bipolar)
{
    // Raw values 4001 to 4095 lie above the top step: 4095 / 40 = 102 is held at 100.
    if (isOutputConfigLabel (column, label))
        return raw < 0 ? 0.0 : static_cast<double> (std::min (std::min (raw, rawTop) / outputStep, 100));

    if (isSendConfigLabel (column, label))
        return unipolarPercentToDisplay (raw);

    return rawToPercent (raw, bipolar);
}

int algorithmIndexToRaw (int algorithm) noexcept
{
    if (algorithm <= 0)
        return 0;

    const auto a = std::min (algorithm, digitalEffectAlgorithmCount - 1);
    // Rounding up gives the lowest raw value that algorithmIndexFromRaw maps back to the same
    // algorithm: 1 becomes 142, and 142 x 29 / 4095 is 1, whereas 141 would give 0.
    return (a * rawTop + digitalEffectAlgorithmCount - 1) / digitalEffectAlgorithmCount;
}

int algorithmIndexFromRaw (int raw) noexcept
{
    // Only 4095 would reach 29, so the result is held at 28.
    return std::min (std::clamp (raw, 0, rawTop) * digitalEffectAlgorithmCount / rawTop, digitalEffectAlgorithmCount - 1);
}

int analogDistortionTypeToRaw (int type) noexcept
{
    static constexpr int raws[] { 1011, 2039, 3067, 4095 };
    return raws[std::clamp (type, 1, 4) - 1];
}

int voiceMixOutputToRaw (int route) noexcept
{
    static constexpr int raws[] { 1365, 2730, 4095 };
    return raws[std::clamp (route, 1, 3) - 1];
}
