// libFuzzer target: the bytes a host hands to setStateInformation, through the state reader
// and the editor state document's reader. Run it with -timeout: a hang is a finding.
#include "FuzzCheck.h"
#include "editor/PluginSurfaceState.h"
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

    // What was read is written and read back the same.
    const auto again = writePluginStateBlob (contents->editorWidth, contents->editorHeight, contents->editorState);
    const auto reread = readPluginStateBlob (again.getData(), again.getSize());
    check (reread.has_value() && reread->editorWidth == contents->editorWidth && reread->editorHeight == contents->editorHeight);
    return 0;
}
