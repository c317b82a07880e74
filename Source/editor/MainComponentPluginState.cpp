// The editor state document kept by a plug-in host.
#include "editor/MainComponent.h"

#include "editor/PluginSurfaceState.h"
#include "effects/DigitalEffectNames.h"
#include "overlays/Preferences.h"

namespace
{
/** The restored slot on every display; a restore that applied no value still redraws the
    parameter displays, which applying values does itself. */
void refreshRestoredSurface (MainComponent& editor, int applied)
{
    editor.refreshLibraryDisplays();

    if (applied == 0)
        editor.refreshAllParameterDisplays();
}
} // namespace

void MainComponent::noteStoredValue (const HostTarget& place) noexcept
{
    // The value a host change puts on its own target is the host's already: nothing needs
    // comparing or saving again for it. What the change moves elsewhere still counts.
    if (hostTargetBeingApplied != nullptr && hostTargetBeingApplied->holdsValueOf (place))
        return;

    noteProjectStateChange();
}

juce::var MainComponent::writePluginSurfaceState()
{
    const auto bank = clampLibraryBank (selectedBank);
    const auto program = getSelectedProgram();

    const auto wedgePreset = wedgePresetShown();

    return writePluginSurfaceDocument ({ selectedPageTabIndex, bank, program },
                                       buildParametersArray(),
                                       buildSidebarToolStateJson(),
                                       wedgePreset,
                                       wedgePresetName (wedgePreset));
}

void MainComponent::restoreNewInstanceSurfaceState()
{
    // An empty document read against a new instance's page and slot: what a new instance
    // holds of everything the document would hold.
    const PluginSurfaceSelection newInstance { Preferences::defaultPageToTabIndex (defaultPageList.getSelectedId()), 0, 0 };
    restorePluginSurfaceState (juce::var (new juce::DynamicObject()), newInstance);
}

bool MainComponent::restorePluginSurfaceState (const juce::var& state)
{
    return restorePluginSurfaceState (state, { selectedPageTabIndex, selectedBank, getSelectedProgram() });
}

bool MainComponent::restorePluginSurfaceState (const juce::var& state, const PluginSurfaceSelection& absentSelection)
{
    const auto restored = readPluginSurfaceDocument (state, absentSelection);

    if (! restored.has_value())
        return false;

    noteProjectStateChange();

    // What was set on a slot the surface stands on as its own is kept for it before the
    // project's sound takes the screen.
    if (! hostProjectSound.isShown())
        storeLiveStateInToolSlot();

    const auto& selection = restored->selection;
    const auto bank = selection.bankIndex;
    const auto program = selection.programIndex;

    // The project's selection stands: an echo still expected of a selection made before is
    // not brought back over it.
    forgetExpectedSelectionEcho();
    selectedBank = bank;
    selectedProgramTens = restored->programGroup();
    selectedProgramUnits = restored->programNumber();
    updateSidebarToolSlot();

    // Every entry counts, the square-wave values too. Set silently: nothing goes to the A6,
    // and nothing is reported back to the host that is restoring its own project.
    const auto applied = [&]
    {
        const juce::ScopedValueSetter<bool> fromHost (applyingHostParameterChange, true);
        return applyDocumentParameters (restored->parameters);
    }();

    // A plug-in shows its project's sound: its Wedge preset and tools are the project's, and
    // the library's slot keeps its own. The program outside a plug-in takes them as the
    // slot's.
    if (soundLivesInHostProject())
        showHostProjectSound (restored->wedgePreset);
    else
        wedgePresetAssignments[static_cast<size_t> (bank)][static_cast<size_t> (program)] = restored->wedgePreset;

    // The restored preset names the effect only beside its own algorithm: without one the
    // preset shows its effect. Like the rest of the restore this reaches neither the A6, nor
    // the host, nor a file.
    {
        const juce::ScopedValueSetter<bool> fromHost (applyingHostParameterChange, true);
        keepWedgePresetWithShownEffect (false, "restored plug-in state shows another digital-effect algorithm", false);
    }

    // The tools are the project's only: what the state leaves out is fresh.
    resetSidebarToolState();

    if (isJsonObject (restored->controlPages))
        applySidebarToolStateJson (restored->controlPages);

    selectPage (selection.pageTabIndex);
    refreshRestoredSurface (*this, applied);

    if (diagnosticMode && monitorShown.load())
        appendStatusLog (describeRestoredPluginSurface (selection, applied));

    return true;
}
