/*
 * Writes and reads the Wedge preset assignment of a document under one shared range, 0 to 227: an
 * invalid number gives a void value when writing and -1 when reading.
 */
#include "library/WedgePresetAssignment.h"

#include "library/DocumentJson.h"

juce::var makeWedgePresetAssignment (int preset, const juce::String& name)
{
    if (! juce::isPositiveAndBelow (preset, wedgePresetCount))
        return {};

    auto* assignment = new juce::DynamicObject();
    assignment->setProperty ("schema", "a6.wedge-preset-assignment.v1");
    assignment->setProperty ("group", "Alesis Wedge");
    assignment->setProperty ("program", preset);
    assignment->setProperty ("name", name);
    return juce::var (assignment);
}

int readWedgePresetProgram (const juce::var& wedgePreset)
{
    const auto* object = wedgePreset.getDynamicObject();

    if (object == nullptr || ! object->hasProperty ("program"))
        return -1;

    const auto preset = documentInteger (object->getProperty ("program"));
    // The range is tested before narrowing, so the cast to int sees only 0 to 227.
    return juce::isPositiveAndBelow (preset, static_cast<juce::int64> (wedgePresetCount)) ? static_cast<int> (preset) : -1;
}
