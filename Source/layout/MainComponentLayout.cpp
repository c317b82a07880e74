// Layout customisation: start-up layout, layout files, migrations and the layout editor.
#include "editor/MainComponent.h"

#include "layout/LayoutContainerRelayout.h"
#include "layout/LayoutFiles.h"
#include "layout/LayoutMigrations.h"
#include "layout/LayoutOverridesJson.h"

namespace
{
int arraySize (const juce::var& document, const char* key)
{
    const auto* array = document.getProperty (key, {}).getArray();
    return array != nullptr ? array->size() : 0;
}
} // namespace

juce::File MainComponent::getDefaultLayoutFile() const
{
    return getLibraryFolders().layouts().getChildFile (defaultLayoutFileName);
}

juce::File MainComponent::getCurrentOrDefaultLayoutFile() const
{
    return currentLayoutFile.getFullPathName().isNotEmpty() ? currentLayoutFile : getDefaultLayoutFile();
}

juce::File MainComponent::makeTimestampedLayoutFile() const
{
    return ::makeTimestampedLayoutFile (getLibraryFolders().layouts(), getCurrentOrDefaultLayoutFile(), documentClock());
}

juce::Array<juce::File> MainComponent::findLayoutFiles() const
{
    return ::findLayoutFiles (getLibraryFolders().layouts());
}

void MainComponent::installDefaultLayoutFile()
{
    ::installDefaultLayoutFile (getDefaultLayoutFile());
}

bool MainComponent::loadLayoutFile (const juce::File& file, juce::String& error, bool makeCurrent,
                                    int* targetCount, int* styleCount, int* pageHeightCount)
{
    juce::var document;

    if (! tryReadLayoutFile (file, document, error))
        return false;

    // A backup loaded for a look is saved back to the file that was current.
    if (makeCurrent || currentLayoutFile.getFullPathName().isEmpty())
        currentLayoutFile = file;

    readLayoutOverridesJson (layoutOverrideStore, document);
    migrateSidebarMacroLayout();
    migrateBottomBarAndDigitalFxLayout();

    for (const auto& [count, key] : { std::pair (targetCount, "targets"), std::pair (styleCount, "styles"),
                                      std::pair (pageHeightCount, "pageHeights") })
        if (count != nullptr)
            *count = arraySize (document, key);

    return true;
}

void MainComponent::loadStartupLayout()
{
    currentLayoutFile = getDefaultLayoutFile();
    installDefaultLayoutFile();

    // The most recently written loadable layout wins; broken candidates are passed over
    // without a word.
    for (const auto& candidate : findLayoutFiles())
    {
        juce::String ignoredError;

        if (loadLayoutFile (candidate, ignoredError, true))
            return;
    }

    layoutOverrideStore.reloadFromFile();
    migrateSidebarMacroLayout();
    migrateBottomBarAndDigitalFxLayout();
}

void MainComponent::migrateSidebarMacroLayout()
{
    migrateSidebarMacroPane ("top");
    migrateSidebarMacroPane ("bottom");
}

void MainComponent::migrateSidebarMacroPane (const juce::String& pane)
{
    ::migrateSidebarMacroPane (layoutOverrideStore, pane);
}

void MainComponent::migrateBottomBarAndDigitalFxLayout()
{
    ::migrateBottomBarAndDigitalFxLayout (layoutOverrideStore);
}

void MainComponent::fixLastNrpnLayout()
{
    // Both components have just been placed by the editor's own layout of this resize and
    // registered; no override has been applied to them yet.
    ::fixLastNrpnLayout (layoutOverrideStore, layoutOverrideStore.currentBoundsOf (logoLayoutId),
                         layoutOverrideStore.currentBoundsOf (lastNrpnLayoutId));
}

void MainComponent::placeAgainWhatLostItsBoundsOverride()
{
    relayoutContainersOf (*this, layoutOverrideStore.takeIdsThatLostBoundsOverrides());
}
