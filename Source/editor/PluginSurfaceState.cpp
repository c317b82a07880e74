#include "editor/PluginSurfaceState.h"

#include "library/WedgePresetAssignment.h"

#include <cmath>
#include <limits>

namespace
{
constexpr const char* schemaName = "orvane.plugin-state.v1";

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

    if (selection.bankIndex >= 0 && selection.bankIndex <= 4)
        if (const auto assignment = makeWedgePresetAssignment (wedgePreset, wedgePresetName); ! assignment.isVoid())
            document->setProperty ("wedgePreset", assignment);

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

    restored.wedgePreset = readWedgePresetProgram (document->getProperty ("wedgePreset"));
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
