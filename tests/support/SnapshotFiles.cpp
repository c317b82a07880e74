#include "support/SnapshotFiles.h"

namespace orvane::test
{
juce::File snapshotFolder()
{
    const auto configured = juce::SystemStats::getEnvironmentVariable ("ORVANE_SNAPSHOT_DIR", {});
    const auto folder = configured.isNotEmpty() ? juce::File (configured)
                                                : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("orvane-snapshots");
    [[maybe_unused]] const auto created = folder.createDirectory();
    return folder;
}

juce::File writeSnapshotPng (const juce::Image& image, const juce::String& fileName)
{
    const auto file = snapshotFolder().getChildFile (fileName);
    [[maybe_unused]] const auto deleted = file.deleteFile();

    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
        return {};

    stream.flush();
    return file;
}
} // namespace orvane::test
