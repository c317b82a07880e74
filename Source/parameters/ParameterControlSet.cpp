#include "parameters/ParameterControlSet.h"

#include <algorithm>

int modOverlaySectionForMixParameter (const juce::String& parameterId)
{
    return parameterId.startsWith ("prefilter.") ? 2 : 4;
}

juce::uint32 layoutColourArgb (int layoutColourId) noexcept
{
    if (layoutColourId == 2)
        return 0xff8d2c4d;

    if (layoutColourId >= 3)
        return 0xff090a0b;

    return 0xff17457d;
}

bool layoutColourHighlightsHeaders (int layoutColourId) noexcept
{
    return std::clamp (layoutColourId, 1, 3) == 3;
}
