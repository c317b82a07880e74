/*
 * Picks a modulation overlay section from a case-sensitive id prefix.
 */
#include "parameters/ParameterControlSet.h"

#include <algorithm>

int modOverlaySectionForMixParameter (const juce::String& parameterId)
{
    return parameterId.startsWith ("prefilter.") ? 2 : 4;
}

