// Stand-ins for the digital-effects model's help table, algorithm names and Wedge preset
// texts, which arrive with the digital-effects work. Until then no topic has a help entry
// (the help page shows its no-help text) and no algorithm or preset has a name. Delete this
// file when the real tables land.
#include "effects/DigitalEffectNames.h"
#include "effects/ParameterHelpEntry.h"

const ParameterHelpEntry* findParameterHelp (const juce::String&)
{
    return nullptr;
}

const char* algorithmName (int)
{
    return nullptr;
}

juce::String wedgePresetName (int)
{
    return {};
}

juce::String effectPresetDescription (int)
{
    return {};
}
