// Stand-ins for the Wedge preset texts, which arrive with the Wedge preset work. Until then no
// preset has a name or a description. Delete this file when the real tables land.
#include "effects/DigitalEffectNames.h"

juce::String wedgePresetName (int)
{
    return {};
}

juce::String effectPresetDescription (int)
{
    return {};
}
