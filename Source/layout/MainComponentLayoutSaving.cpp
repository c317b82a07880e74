// SAVE, SAVE AS, LOAD and SAVE FX LAYOUT: the store to and from layout files, with a backup,
// a read-back check and the previous file put back on any failure.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectTable.h"
#include "layout/LayoutFiles.h"
#include "layout/LayoutSaving.h"
#include "library/SafeFileWriter.h"
#include "overlays/SidebarPageId.h"

#include <algorithm>

namespace
{
// Both tests are needed: a default-constructed juce::File has an empty path, and a path alone does
// not prove that a file is on disk. The save uses the answer to decide whether it may go on, and
// the reports use it to decide whether they may name a backup.
bool hasBackup (const juce::File& backup)
{
    return backup.getFullPathName().isNotEmpty() && backup.existsAsFile();
}

/** The store's capture rules for the visible targets whose id begins with the prefix. */
struct CaptureRules
{
    // Held by reference, so a CaptureRules object must not outlive the store or the page area;
    // captureLayoutTargets keeps it as a local for one pass.
    const A6LayoutOverrideStore& store;
    const juce::Component& pageAreaComponent;
    std::vector<const juce::Component*> excludedPanes;

    bool captures (const LayoutTarget& target) const
    {
        const auto* component = target.component.getComponent();

        // isShowing() also takes the parents into account, so a control inside a hidden panel is
        // refused even if its own visible flag is set. A control without width or height has no
        // position worth storing.
        if (component == nullptr || ! component->isShowing() || component->getWidth() <= 0 || component->getHeight() <= 0)
            return false;

        // The listed panes and their children are left out, because they are the tools used for
        // editing and not part of the layout being edited.
        for (const auto* pane : excludedPanes)
            if (component == pane || pane->isParentOf (component))
                return false;

        const auto edited = store.hasBoundsOverride (target.id) || store.hasStyleOverride (target.id);

        // Generated ids are numerous, so an untouched one is dropped even inside the page area;
        // one with a bounds or style override is kept.
        if (target.id.startsWith ("editor.auto.") && ! edited)
            return false;

        // Outside the page only what the user already moved or restyled is kept.
        return pageAreaComponent.isParentOf (component) || edited;
    }
};


std::vector<LayoutBoundsChange> captureLayoutTargets (A6LayoutOverrideStore& store, const juce::Component& pageAreaComponent,
                                                             std::vector<const juce::Component*> excludedPanes,
                                                             const juce::String& prefix)
{
    const CaptureRules rules { store, pageAreaComponent, std::move (excludedPanes) };
    // Positions are collected first and stored afterwards. The store is therefore not changed
    // while its own target list is walked, and each target is judged by the overrides that stood
    // before this capture.
    std::vector<std::pair<juce::String, juce::Rectangle<int>>> captured;

    for (const auto& target : store.registeredTargets())
        if (target.id.startsWith (prefix) && rules.captures (target))
            captured.emplace_back (target.id, target.component->getBounds());

    std::vector<LayoutBoundsChange> list;

    for (const auto& [id, bounds] : captured)
    {
        store.setTargetBounds (id, bounds, false);

        // The returned list is what the read-back check compares with the file. Generated ids are
        // stored but not listed, and listed entries carry the bounds the store now holds, not the
        // ones handed to it.
        if (! id.startsWith ("editor.auto."))
            if (const auto stored = store.boundsOverrideFor (id))
                list.emplace_back (id, *stored);
    }

    return list;
}
} // namespace

bool MainComponent::defaultLayoutFileWriter (const juce::File& file, const juce::String& text)
{
    return replaceFileTextSafely (file, withCrLfLineEnds (text));
}

//==============================================================================================
// Capture

std::vector<LayoutBoundsChange> MainComponent::captureVisibleLayoutBounds()
{
    return captureLayoutTargets (layoutOverrideStore, pageAreaComponent, { &layoutEditPanel, &layoutAttributesPanel, &parameterPropertiesPanel },
                                 {});
}

std::vector<LayoutBoundsChange> MainComponent::captureDigitalFxLayoutBounds()
{
    // Registration rebuilds the target list under the ids of the current effect, and the stored
    // positions are then applied, so the capture reads final bounds. Ids carry this prefix only
    // while the Effects tab is selected and its layout editing is closed.
    const auto prefix = digitalEffectLayoutPrefix();
    registerLayoutTargets();
    applyDigitalEffectLayoutOverrides();
    return captureLayoutTargets (layoutOverrideStore, pageAreaComponent, { &layoutEditPanel, &layoutAttributesPanel, &parameterPropertiesPanel },
                                 prefix);
}

int MainComponent::mirrorSidebarLayoutItems (std::vector<LayoutBoundsChange>& list)
{
    const auto surface = currentSurfaceLayout();
    const auto panes = splitSidebarPanes (surface.sidebarInner, surface.scale);

    // The page area of a pane: below its page list and the gap under it.
    const auto contentOf = [] (juce::Rectangle<int> pane)
    {
        // Both trims are limited by the pane height. A pane 400 high loses 28 + 8 = 36 from its
        // top, one 30 high loses 28 + 2, and one 20 high loses all 20 and leaves an empty area.
        const auto head = juce::jmin (28, pane.getHeight());
        const auto gap = juce::jmin (8, pane.getHeight() - head);
        return pane.withTrimmedTop (head + gap);
    };

    const auto top = contentOf (panes.top), bottom = contentOf (panes.bottom);
    // Twins are gathered apart from the list because growing the list inside the loop would
    // invalidate the iterators that walk it.
    std::vector<LayoutBoundsChange> twins;

    for (const auto& [id, bounds] : list)
    {
        const auto mirrored = mirroredSidebarLayoutId (id);

        if (! mirrored.has_value())
            continue;

        const auto source = mirrored->pane == "top" ? top : bottom;
        const auto destination = mirrored->pane == "top" ? bottom : top;
        // Only the position moves; the size stays. With the top area at (10, 136) and the bottom
        // at (10, 536), an item at (20, 150) in the top pane gets its twin at (20, 550).
        const auto twinBounds = bounds + (destination.getPosition() - source.getPosition());

        layoutOverrideStore.setTargetBounds (mirrored->twin, twinBounds, false);
        // A source without a style override hands its twin a default one, so the twin is not
        // passed over when there is nothing to copy.
        layoutOverrideStore.setStyleOverride (mirrored->twin, layoutOverrideStore.styleOverrideFor (id).value_or (A6LayoutOverrideStore::StyleOverride {}),
                                              false);

        // A twin for which the store holds no bounds after the call is neither listed nor counted,
        // since the list must match what the file will contain.
        if (! layoutOverrideStore.hasBoundsOverride (mirrored->twin))
            continue;

        // One entry is kept per twin id; if two sources lead to the same twin, the later bounds
        // replace the earlier ones.
        const auto existing = std::find_if (twins.begin(), twins.end(), [&] (const LayoutBoundsChange& t) { return t.first == mirrored->twin; });

        if (existing != twins.end())
            existing->second = twinBounds;
        else
            twins.emplace_back (mirrored->twin, twinBounds);
    }

    list.insert (list.end(), twins.begin(), twins.end());
    return static_cast<int> (twins.size());
}

int MainComponent::addEditedPopupLayoutItems (std::vector<LayoutBoundsChange>& list)
{
    auto count = 0;

    for (const auto& [id, bounds] : layoutOverrideStore.getBoundsOverrides())
    {
        // A popup that was on screen during the capture may already be listed. Skipping it keeps
        // the count and the read-back list free of duplicates.
        if (! id.startsWith ("popup.")
            || std::any_of (list.begin(), list.end(), [&id = id] (const LayoutBoundsChange& entry) { return entry.first == id; }))
            continue;

        list.emplace_back (id, bounds);
        ++count;
    }

    return count;
}

//==============================================================================================
// Writing

bool MainComponent::writeVerifiedLayoutFile (const std::vector<LayoutBoundsChange>& list, bool digitalFx, juce::String& report,
                                             int& verified, juce::File& backup)
{
    const juce::String kind (digitalFx ? "Digital FX layout" : "layout");
    const auto file = getCurrentLayoutFile();
    file.getParentDirectory().createDirectory();
    // The backup is taken before anything is written and goes back to the caller, who names it in
    // the final report.
    backup = makeLayoutBackup (file, documentClock());

    // An existing file without a backup ends the save while that file is still untouched. A file
    // that does not exist yet needs no backup.
    if (file.existsAsFile() && ! hasBackup (backup))
    {
        report = "Could not create a backup, so the " + kind + " was not written.";
        return false;
    }

    // The writer renames a finished temporary file over the target, so a failed write has
    // left the previous file as it was.
    if (! layoutFileWriter (file, layoutFileText (layoutOverrideStore)))
    {
        report = "The " + kind + " file could not be written.";

        if (hasBackup (backup))
            report << " The previous layout was restored from backup.";

        return false;
    }

    juce::String error;

    // The write alone does not count as success: the file is read back and compared with the list,
    // and a mismatch leads to the restore below.
    if (verifySavedLayout (file, list, error, verified))
        return true;

    if (restoreLayoutFromBackup (file, backup))
    {
        report = error + " The previous layout was restored" + (hasBackup (backup) ? " from " + backup.getFullPathName() : juce::String())
               + ".";
    }
    else if (hasBackup (backup))
    {
        report = error + " The previous layout could not be put back; its backup is " + backup.getFullPathName() + ".";
    }
    else
    {
        report = error + " The unverified file could not be removed.";
    }

    return false;
}

bool MainComponent::saveLayout (const juce::String& message)
{
    std::vector<LayoutBoundsChange> list;
    auto mirrored = 0, popups = 0;

    // Positions are read from the screen only while the edit pane is shown. Otherwise the list
    // stays empty and the store is written as it stands.
    if (isLayoutEditPaneShown())
    {
        // The order matters: registration refreshes the targets that the capture walks, mirroring
        // works on the captured items, and popups are added last so that those already listed are
        // recognised.
        registerLayoutTargets();
        list = captureVisibleLayoutBounds();
        mirrored = mirrorSidebarLayoutItems (list);
        popups = addEditedPopupLayoutItems (list);

        if (list.empty())
        {
            showLayoutSaveFailed ("No visible layout items were captured, so the layout was not written.");
            return false;
        }
    }

    juce::String report;
    auto verified = 0;
    juce::File backup;

    if (! writeVerifiedLayoutFile (list, false, report, verified, backup))
    {
        showLayoutSaveFailed (report);
        return false;
    }

    // An empty message makes a successful save silent; failures above are still logged and shown.
    if (message.isEmpty())
        return true;

    report = message;

    if (! list.empty())
    {
        report << " Verified " << verified << " visible layout items in " << getCurrentLayoutFile().getFullPathName() << ".";

        if (hasBackup (backup))
            report << " Backup: " << backup.getFullPathName() << ".";
    }

    if (mirrored > 0)
        report << " Mirrored " << mirrored << " sidebar items to the other sidebar pane.";

    if (popups > 0)
        report << " Included " << popups << " edited popup items.";

    appendMonitorLog (report + "\n");
    showOkAlert ("Layout Saved", report);
    return true;
}

bool MainComponent::saveDigitalFxLayout()
{
    if (currentPageGroup != pageEffects)
    {
        showLayoutSaveFailed ("Open the Effects page before saving a Digital FX layout.");
        return false;
    }

    // The index is clamped before the name lookup, so -1 reads entry 0 and 31 reads entry 28.
    const juce::String name (algorithmName (juce::jlimit (0, 28, digitalEffectAlgorithm)));
    const auto list = captureDigitalFxLayoutBounds();

    if (list.empty())
    {
        showLayoutSaveFailed ("No visible Digital FX controls were captured for " + name + ".");
        return false;
    }

    juce::String report;
    auto verified = 0;
    juce::File backup;

    // The flag changes only the wording of the reports. The text written comes from the whole
    // store, just as in saveLayout, and goes to the current layout file.
    if (! writeVerifiedLayoutFile (list, true, report, verified, backup))
    {
        showLayoutSaveFailed (report);
        return false;
    }

    report = "Digital FX layout saved for " + name.toUpperCase() + ". Verified " + juce::String (verified) + " visible Digital FX items.";
    appendMonitorLog (report + "\n");
    showOkAlert ("Digital FX Layout Saved", report);
    return true;
}

void MainComponent::showLayoutSaveFailed (const juce::String& message)
{
    appendMonitorLog ("LAYOUT SAVE FAILED: " + message + "\n");
    showOkAlert ("Layout Save Failed", message);
}

void MainComponent::showLayoutLoadFailed (const juce::String& message)
{
    appendMonitorLog ("LAYOUT LOAD FAILED: " + message + "\n");
    showOkAlert ("Layout Load Failed", message);
}

//==============================================================================================
// Save As and Load

void MainComponent::chooseLayoutSaveAsFile()
{
    ensureLibraryFolders();

    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::saveFile;
    request.slot = FileChooserRequest::Slot::document;
    request.title = "Save Layout As";
    request.start = makeTimestampedLayoutFile();
    request.pattern = "*.layout.json";

    // No overwrite question: a file that is there is backed up before it is replaced.
    fileChooserLauncher->launch (request, [safeThis = juce::Component::SafePointer<MainComponent> (this),
                                           title = request.title] (const FileChooserAnswer& answer)
    {
        // The answer may arrive after the editor has been deleted; the SafePointer is then null
        // and must be tested before any member is called.
        if (safeThis != nullptr && ! safeThis->refuseUnusableTypedName (title, answer))
            safeThis->saveLayoutAs (answer);
    });
}

void MainComponent::saveLayoutAs (const juce::File& chosen)
{
    if (chosen.getFullPathName().isEmpty())
        return;

    const auto file = withLayoutFileSuffix (chosen);
    const auto previous = currentLayoutFile;
    // saveLayout takes no path and writes to the current layout file, so the new file has to be
    // made current first. If the save fails, the previous file becomes current again, or the
    // default one if there was none.
    currentLayoutFile = file;

    if (! saveLayout ("Layout saved as " + file.getFileName() + "."))
        currentLayoutFile = previous.getFullPathName().isNotEmpty() ? previous : getDefaultLayoutFile();
}

void MainComponent::chooseLayoutFileToLoad()
{
    launchOpenFileChooser ("Load Layout", getLibraryFolders().layouts(), "*.json", [this] (const juce::File& file)
    {
        loadLayoutFromFile (file);
    });
}

void MainComponent::loadLayoutFromFile (const juce::File& file)
{
    const auto backup = isLayoutBackupFile (file);
    int targets = 0, styles = 0, pageHeights = 0;
    juce::String error;

    // The third argument is false for a backup. As the report below says, SAVE then keeps writing
    // to the current layout file and not to the backup just loaded.
    if (! loadLayoutFile (file, error, ! backup, &targets, &styles, &pageHeights))
    {
        showLayoutLoadFailed (error);
        return;
    }

    suppressLayoutUndoSnapshots = false;
    // The overlay is cleared first because the two properties panels take their selection from it.
    layoutEditOverlay.selectTarget ({});
    layoutEditPanel.setSelectedId ({});
    layoutAttributesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());
    parameterPropertiesPanel.setSelectedIds (layoutEditOverlay.getSelectedIds());

    // resized() lays the controls out by rule, the stored positions then go on top, and styles
    // follow. Running the layout last would undo the loaded positions.
    resized();
    layoutOverrideStore.applyLayoutOverrides();
    reapplyLayoutStyles();

    if (isSidebarPageShown (sidebarMorphKnob))
        refreshMorphPanel();

    layoutEditOverlay.repaint();
    pageAreaComponent.repaint();
    repaint();

    auto report = "Loaded layout file: " + file.getFullPathName() + ". Read " + juce::String (targets) + " saved positions, "
                + juce::String (styles) + " style overrides, and " + juce::String (pageHeights) + " page height overrides.";

    if (backup)
        report << " Loaded backup for testing; SAVE writes to " << getCurrentLayoutFile().getFullPathName() << ".";

    appendMonitorLog (report + "\n");
    showOkAlert ("Layout Loaded", report);
}
