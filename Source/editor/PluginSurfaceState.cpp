#include "editor/PluginSurfaceState.h"

#include <cmath>
#include <limits>

namespace
{
constexpr const char* schemaName = "orvane.plugin-state.v1";
constexpr int wedgePresetCount = 228;

/** The stored number rounded half away from zero; a value beyond the 32-bit range, or not
    a number at all, gives -1 so that the caller's clamp treats it as negative. */
int roundedStoredNumber (const juce::var& value)
{
    const auto number = static_cast<double> (value);

    if (! std::isfinite (number))
        return -1;

    const auto rounded = std::round (number);

    if (rounded < static_cast<double> (std::numeric_limits<int>::min())
        || rounded > static_cast<double> (std::numeric_limits<int>::max()))
        return -1;

    return static_cast<int> (rounded);
}

int readSelectionNumber (const juce::DynamicObject& document, const char* key, int current)
{
    if (! document.hasProperty (key))
        return current;

    return roundedStoredNumber (document.getProperty (key));
}

/** The ordinary JSON-value-to-int conversion of an assignment's "program": integers as they
    are, other numbers truncated, numeric text parsed. */
int readWedgePreset (const juce::DynamicObject& document)
{
    const auto* assignment = document.getProperty ("wedgePreset").getDynamicObject();

    if (assignment == nullptr || ! assignment->hasProperty ("program"))
        return -1;

    const auto stored = assignment->getProperty ("program");
    const auto number = stored.isString() ? stored.toString().getDoubleValue() : static_cast<double> (stored);

    if (! std::isfinite (number) || number <= -1.0 || number >= static_cast<double> (wedgePresetCount))
        return -1;

    return static_cast<int> (number);
}
} // namespace

juce::var writePluginSurfaceDocument (const PluginSurfaceSelection& selection,
                                      const juce::var& parameters,
                                      const juce::var& controlPages,
                                      int wedgePreset,
                                      const juce::String& wedgePresetName)
{
    auto* document = new juce::DynamicObject();
    const juce::var result (document);

    document->setProperty ("schema", schemaName);
    document->setProperty ("version", 1);
    document->setProperty ("selectedPageTabIndex", selection.pageTabIndex);
    document->setProperty ("selectedBankIndex", selection.bankIndex);
    document->setProperty ("selectedProgramIndex", juce::jlimit (0, 127, selection.programIndex));
    document->setProperty ("parameters", parameters.isArray() ? parameters : juce::var (juce::Array<juce::var>()));

    if (isJsonObject (controlPages))
        document->setProperty ("controlPages", controlPages);

    if (wedgePreset >= 0 && wedgePreset < wedgePresetCount
        && selection.bankIndex >= 0 && selection.bankIndex <= 4)
    {
        auto* assignment = new juce::DynamicObject();
        assignment->setProperty ("schema", "a6.wedge-preset-assignment.v1");
        assignment->setProperty ("group", "Alesis Wedge");
        assignment->setProperty ("program", wedgePreset);
        assignment->setProperty ("name", wedgePresetName);
        document->setProperty ("wedgePreset", juce::var (assignment));
    }

    return result;
}

std::optional<RestoredPluginSurface> readPluginSurfaceDocument (const juce::var& state,
                                                                const PluginSurfaceSelection& current)
{
    const auto* document = state.getDynamicObject();

    if (document == nullptr)
        return std::nullopt;

    RestoredPluginSurface restored;

    restored.selection.bankIndex = juce::jlimit (0, 4, readSelectionNumber (*document, "selectedBankIndex", current.bankIndex));

    const auto program = readSelectionNumber (*document, "selectedProgramIndex", current.programIndex);
    restored.selection.programIndex = program < 0 ? 0 : juce::jmin (program, 127);

    restored.selection.pageTabIndex = juce::jlimit (0, 5, readSelectionNumber (*document, "selectedPageTabIndex", current.pageTabIndex));

    restored.wedgePreset = readWedgePreset (*document);
    restored.parameters = document->getProperty ("parameters");

    if (const auto controlPages = document->getProperty ("controlPages"); isJsonObject (controlPages))
        restored.controlPages = controlPages;

    return restored;
}

juce::String describeRestoredPluginSurface (const PluginSurfaceSelection& selection, int parametersApplied)
{
    return "Restored VST editor state: bank=" + juce::String (selection.bankIndex)
         + " program=" + juce::String (juce::jlimit (0, 127, selection.programIndex))
         + " page=" + juce::String (selection.pageTabIndex)
         + " parameters=" + juce::String (parametersApplied) + "\n";
}
