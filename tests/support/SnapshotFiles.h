#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::test
{
/** Where snapshot PNGs go: $ORVANE_SNAPSHOT_DIR when it is set, else a folder in the
    temporary directory; created when missing. */
juce::File snapshotFolder();

/** Writes the image as a PNG of that name into the snapshot folder, replacing an older one;
    the file written, or an empty file when it could not be written. */
juce::File writeSnapshotPng (const juce::Image& image, const juce::String& fileName);
} // namespace orvane::test
