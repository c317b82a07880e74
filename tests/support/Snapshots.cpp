/*
 * Writes images as PNG files into the snapshot folder without a test framework: when the file
 * cannot be opened nothing is reported, and the path is still returned.
 */
#include "support/Snapshots.h"

namespace orvane::test
{
juce::File snapshotFolder()
{
    const auto configured = juce::SystemStats::getEnvironmentVariable ("ORVANE_SNAPSHOT_DIR", {});
    const auto folder = configured.isNotEmpty() ? juce::File (configured)
                                                : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("orvane-snapshots");
    folder.createDirectory();
    return folder;
}

juce::File writeSnapshotPng (const juce::Image& image, const juce::String& fileName)
{
    const auto file = snapshotFolder().getChildFile (fileName);
    // The stream would otherwise append to an older file of that name.
    file.deleteFile();

    juce::FileOutputStream stream (file);

    if (stream.openedOk())
    {
        juce::PNGImageFormat().writeImageToStream (image, stream);
        stream.flush();
    }

    return file;
}
} // namespace orvane::test
