/*
 * Builds button names, tooltips and section ids as plain strings; the ids turn zero-based indices
 * into one-based numbers, so envelope 0 becomes "dynamics-env1".
 */
#include "pages/SectionPresetButtons.h"

juce::String presetButtonName (const juce::String& title)
{
    return title + " User Presets";
}

juce::String presetButtonTooltip (const juce::String& title)
{
    return "OPEN " + title + " USER PRESETS";
}

juce::String dynamicsPresetSectionId (int envelope)
{
    return "dynamics-env" + juce::String (envelope + 1);
}

juce::String waveTypePresetSectionId (int lfoTab)
{
    return juce::isPositiveAndBelow (lfoTab, 3) ? "wave-type-lfo" + juce::String (lfoTab + 1) : juce::String();
}
