#pragma once

#include "layout/A6LayoutEditOverlay.h"

#include <optional>
#include <vector>

// Saving a layout never trusts the write alone: the previous file is copied to a backup,
// the new file is read back and every captured position compared, and a failure puts the
// previous file back.

/** The document of the store as layout file text: JSON on one line, one space after each
    comma and colon, at most 15 decimal places. */
juce::String layoutFileText (const A6LayoutOverrideStore& store);

/** Copies an existing layout file into "Backups" beside it as
    "<stem>.backup-<time>.layout.json", or "<stem>.backup-<time>-2.layout.json" and so on
    when that name is taken; a stem too long for the name to fit the file system is cut. An
    empty path when there is no file (not an error) or when the copy failed. */
juce::File makeLayoutBackup (const juce::File& layoutFile, juce::Time now);

/** The rectangle saved for an id in the document's "targets": the first object whose
    trimmed "id" equals it; none when there is no such entry. */
std::optional<juce::Rectangle<int>> findSavedLayoutBounds (const juce::var& document, const juce::String& id);

/** Reads the written file back and checks each listed position; on failure the error names
    the first problem. The count is the number of positions found as listed. */
bool verifySavedLayout (const juce::File& layoutFile, const std::vector<LayoutBoundsChange>& expected, juce::String& error,
                        int& verifiedCount);

/** Puts the backup back in place of a failed layout file: its bytes go through a temporary
    file renamed over the layout file, so the failed file is never deleted before the backup
    stands in its place. Without a backup (the file did not exist before) the failed file is
    deleted. False when the layout file could not be restored or deleted. */
bool restoreLayoutFromBackup (const juce::File& layoutFile, const juce::File& backup);

/** The twin of a sidebar id in the other pane: "sidebar.top.x" and "sidebar.bottom.x" with
    the pane word of the id itself; none for every other id. */
struct MirroredSidebarId
{
    juce::String pane;
    juce::String twin;
};

std::optional<MirroredSidebarId> mirroredSidebarLayoutId (const juce::String& id);
