#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::test
{
/** The folder snapshots go to: $ORVANE_SNAPSHOT_DIR when set, else "orvane-snapshots" in the
    temporary folder. Created when missing. */
juce::File snapshotFolder();

/** Writes the image as a PNG file of that name into the snapshot folder; the file written. */
juce::File writeSnapshotPng (const juce::Image& image, const juce::String& fileName);
} // namespace orvane::test
