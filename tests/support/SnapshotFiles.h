#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace orvane::test
{
/** Where snapshot PNGs go: $ORVANE_SNAPSHOT_DIR when it is set, else "orvane-snapshots" in
    the temporary folder. Created when missing. */
juce::File snapshotFolder();

/** Writes the image as a PNG of that name into the snapshot folder; returns the file. */
juce::File writeSnapshotPng (const juce::Image& image, const juce::String& fileName);

/** Renders the component and writes it as a PNG of that name into the snapshot folder;
    returns the file. */
juce::File writeSnapshot (juce::Component& component, const juce::String& name);

/** A plain page that owns what it shows, for a person to look at once rendered. */
class SnapshotPage : public juce::Component
{
public:
    SnapshotPage (int width, int height, juce::Colour background = juce::Colour (0xff202020));
    ~SnapshotPage() override;

    template <typename ComponentType, typename... Args>
    ComponentType& add (juce::Rectangle<int> bounds, Args&&... args)
    {
        auto owned = std::make_unique<ComponentType> (std::forward<Args> (args)...);
        auto& component = *owned;
        component.setBounds (bounds);
        addAndMakeVisible (component);
        children.push_back (std::move (owned));
        return component;
    }

    /** A centred light grey caption in a plain 12 pixel font. */
    juce::Label& caption (juce::Rectangle<int> bounds, const juce::String& text);

    void paint (juce::Graphics& g) override;

private:
    juce::Colour background;
    std::vector<std::unique_ptr<juce::Component>> children;
};
} // namespace orvane::test
