#include "pages/SectionPresetButtons.h"

juce::String presetButtonName (const juce::String& title)
{
    return title + " User Presets";
}

juce::String presetButtonTooltip (const juce::String& title)
{
    return "OPEN " + title + " USER PRESETS";
}
