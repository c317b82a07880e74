/*
 * Turns a component or image into a PNG that a person can open after a test run. writeSnapshot
 * renders and hands over to writeSnapshotPng, which asks snapshotFolder for the destination at
 * each write. A failed open or encode marks the running test as failed without ending it, and the
 * path is returned either way.
 */
#include "support/SnapshotFiles.h"

#include <gtest/gtest.h>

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
    // juce::FileOutputStream starts at the end of an existing file, so a leftover PNG would keep
    // its old bytes in front.
    file.deleteFile();

    juce::FileOutputStream stream (file);
    EXPECT_TRUE (stream.openedOk()) << file.getFullPathName();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
    stream.flush();
    return file;
}

juce::File writeSnapshot (juce::Component& component, const juce::String& name)
{
    // Scale 1.0 makes a 300 by 200 component a 300 by 200 image.
    return writeSnapshotPng (component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f), name);
}

SnapshotPage::SnapshotPage (int width, int height, juce::Colour backgroundColour)
    : background (backgroundColour)
{
    setSize (width, height);
}

SnapshotPage::~SnapshotPage()
{
    // Runs before the vector destroys the children.
    for (auto& child : children)
        child->setLookAndFeel (nullptr);
}

juce::Label& SnapshotPage::caption (juce::Rectangle<int> bounds, const juce::String& text)
{
    auto& label = add<juce::Label> (bounds, juce::String(), text);
    label.setColour (juce::Label::textColourId, juce::Colour (0xffb0b0b0));
    label.setFont (juce::Font (12.0f));
    label.setJustificationType (juce::Justification::centred);
    return label;
}

void SnapshotPage::paint (juce::Graphics& g)
{
    g.fillAll (background);
}
} // namespace orvane::test
