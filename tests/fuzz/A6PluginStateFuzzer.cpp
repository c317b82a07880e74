// libFuzzer target: the bytes a host hands to setStateInformation, through the state reader,
// the editor state document's reader and the reader of the saved host values. Run it with
// -timeout: a hang is a finding.
#include "FuzzCheck.h"
#include "editor/PluginSurfaceState.h"
#include "plugin/HostParameterState.h"
#include "plugin/PluginStateBlob.h"

using orvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput (const juce::uint8* data, size_t size)
{
    const auto contents = readPluginStateBlob (data, size);

    if (! contents.has_value())
        return 0;

    if (const auto surface = readPluginSurfaceDocument (contents->editorState, {}))
    {
        check (surface->selection.programIndex >= 0 && surface->selection.programIndex <= 127);
        check (surface->wedgePreset >= -1 && surface->wedgePreset <= 227);
    }

    // Every value a restore gives lies in its row's range.
    const auto restored = restoredHostParameterValues (contents->editorState, contents->hostParameterValues);
    check (restored.size() == hostParameterTable.size());
    std::vector<int> values;

    for (size_t row = 0; row < restored.size(); ++row)
    {
        const auto& spec = hostParameterTable[row];
        check (! restored[row].has_value() || (*restored[row] >= spec.minimum && *restored[row] <= spec.maximum));
        values.push_back (restored[row].value_or (spec.defaultValue));
    }

    // What was read is written as a save writes it, and restores the same values again.
    const auto again = writePluginStateBlob (contents->editorWidth, contents->editorHeight,
                                             editorStateWithHostValues (contents->editorState, values), writeHostParameterValues (values));
    const auto reread = readPluginStateBlob (again.getData(), again.getSize());
    check (reread.has_value() && reread->editorWidth == contents->editorWidth && reread->editorHeight == contents->editorHeight);
    check (reread->hostValuesRefusal.isEmpty());

    const auto restoredAgain = restoredHostParameterValues (reread->editorState, reread->hostParameterValues);

    for (size_t row = 0; row < restoredAgain.size(); ++row)
        check (restoredAgain[row] == values[row]);

    return 0;
}
