/*
 * Turns a layout store into file text and guards the change of file around it. A caller takes the
 * backup before writing, since makeLayoutBackup copies whatever stands at the path, then passes
 * the captured positions to verifySavedLayout, which reads the file from disk and looks each one
 * up with findSavedLayoutBounds. On failure, restoreLayoutFromBackup takes the backup path, and an
 * empty path there means that the layout file is to be deleted. No state is kept between calls.
 */
#include "layout/LayoutSaving.h"

#include "layout/LayoutFiles.h"
#include "layout/LayoutOverridesJson.h"
#include "library/DocumentJson.h"
#include "library/SafeFileWriter.h"

juce::String layoutFileText (const A6LayoutOverrideStore& store)
{
    return juce::JSON::toString (buildLayoutOverridesJson (store), true, 15);
}

juce::File makeLayoutBackup (const juce::File& layoutFile, juce::Time now)
{
    if (layoutFile.getFullPathName().isEmpty() || ! layoutFile.existsAsFile())
        return {};

    const auto folder = layoutFile.getParentDirectory().getChildFile ("Backups");

    if (! folder.createDirectory().wasOk())
        return {};

    // A long layout name gives way in its backup's name, never the time stamp: the backup of a
    // name that only just fits must still fit.
    const auto backup = firstUnusedNumberedFile (folder, getLayoutFileStem (layoutFile), ".backup-" + now.formatted ("%Y%m%d-%H%M%S"),
                                                 layoutFileSuffix);

    // Copied through the safe writer: a plain copy onto a full disk leaves an empty backup
    // that looks like a good one.
    const auto content = loadLayoutFileData (layoutFile);

    // A read that yields a different number of bytes than the file has on disk counts as a failed
    // copy, so a partial backup is never written.
    if (! content.has_value() || static_cast<juce::int64> (content->getSize()) != layoutFile.getSize())
        return {};

    return replaceFileContentSafely (backup, content->getData(), content->getSize()) ? backup : juce::File();
}

std::optional<juce::Rectangle<int>> findSavedLayoutBounds (const juce::var& document, const juce::String& id)
{
    const auto* targets = document.getProperty ("targets", {}).getArray();

    if (targets == nullptr)
        return std::nullopt;

    for (const auto& entry : *targets)
    {
        // The stored id is trimmed but the id passed in is not, so a caller's id with outer spaces
        // never matches.
        if (! entry.isObject() || entry.getProperty ("id", {}).toString().trim() != id)
            continue;

        // A coordinate without a key reads as 0, so an incomplete entry still gives a rectangle,
        // which then fails the comparison unless 0 was expected.
        return juce::Rectangle<int> (static_cast<int> (entry.getProperty ("x", {})), static_cast<int> (entry.getProperty ("y", {})),
                                     static_cast<int> (entry.getProperty ("width", {})),
                                     static_cast<int> (entry.getProperty ("height", {})));
    }

    return std::nullopt;
}

bool verifySavedLayout (const juce::File& layoutFile, const std::vector<LayoutBoundsChange>& expected, juce::String& error,
                        int& verifiedCount)
{
    // Set before the first return, so a failure never leaves the caller with the count of an
    // earlier run.
    verifiedCount = 0;

    if (! layoutFile.existsAsFile())
    {
        error = "The layout file was not created.";
        return false;
    }

    const auto document = parseBoundedJson (loadLayoutText (layoutFile));

    // An array counts as an object to juce::var; only a real object is a layout document.
    if (document.getDynamicObject() == nullptr)
    {
        error = "The saved layout file could not be parsed.";
        return false;
    }

    for (const auto& [id, bounds] : expected)
    {
        const auto saved = findSavedLayoutBounds (document, id);

        if (! saved.has_value())
        {
            error = "Missing saved layout target: " + id;
            return false;
        }

        if (*saved != bounds)
        {
            error = "Saved bounds did not match for " + id;
            return false;
        }

        ++verifiedCount;
    }

    return true;
}

bool restoreLayoutFromBackup (const juce::File& layoutFile, const juce::File& backup)
{
    if (backup.getFullPathName().isEmpty() || ! backup.existsAsFile())
        return ! layoutFile.exists() || layoutFile.deleteFile();

    const auto bytes = loadLayoutFileData (backup);
    return bytes.has_value() && replaceFileContentSafely (layoutFile, bytes->getData(), bytes->getSize());
}

std::optional<MirroredSidebarId> mirroredSidebarLayoutId (const juce::String& id)
{
    for (const auto& [pane, other] : { std::pair<juce::String, juce::String> ("top", "bottom"),
                                       std::pair<juce::String, juce::String> ("bottom", "top") })
    {
        // The closing dot keeps a longer pane word such as "topmost" from matching. For
        // "sidebar.top.midiControl.controller" the pane is "top" and the twin
        // "sidebar.bottom.midiControl.controller".
        const auto prefix = "sidebar." + pane + ".";

        if (id.startsWith (prefix))
            return MirroredSidebarId { pane, "sidebar." + other + "." + id.substring (prefix.length()) };
    }

    return std::nullopt;
}
