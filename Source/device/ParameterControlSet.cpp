/*
 * Stateless rules that fit incoming NRPN values to a parameter's raw range and turn parameter or
 * layout colour ids into a section number, a colour and a header flag.
 */
#include "device/ParameterControlSet.h"

#include "device/Rounding.h"

#include <algorithm>

int scaleIncomingNrpnValue (const A6ParameterInfo& info, int value)
{
    const juce::String id (info.id);

    // std::clamp requires ordered bounds, so the upper one is never allowed below rawMin.
    if (id == "performance.arp.length")
        return std::clamp (value, static_cast<int> (info.rawMin), static_cast<int> (std::max (info.rawMin, info.rawMax)));

    if (id.startsWith ("env") && id.endsWith (".keybase"))
    {
        // Values up to rawMax are taken as already being on the parameter's own scale. With a
        // range of 0..127, 127 stays 127, but 128 is read as 12-bit and becomes 4.
        if (value <= info.rawMax)
            return std::max (value, static_cast<int> (info.rawMin));

        // The A6 may send a key base on a full 12- or 14-bit scale.
        const auto fullScale = value <= 4095 ? 4095 : 16383;
        const auto scaled = roundHalfAwayToInt (std::min (value, fullScale) / static_cast<double> (fullScale)
                                                    * (static_cast<double> (info.rawMax) - info.rawMin)
                                                + info.rawMin);
        return std::clamp (scaled, static_cast<int> (info.rawMin), static_cast<int> (std::max (info.rawMin, info.rawMax)));
    }

    return value;
}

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

    // Ids below 2, including 0 and negative ones, end here.
    return 0xff17457d;
}

bool layoutColourHighlightsHeaders (int layoutColourId) noexcept
{
    // Ids above 3 count as 3, in step with layoutColourArgb.
    return std::clamp (layoutColourId, 1, 3) == 3;
}
