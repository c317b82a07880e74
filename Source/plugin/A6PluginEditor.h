#pragma once

#include "plugin/A6PluginProcessor.h"

/** The plug-in's window. It shows the editor surface that the processor owns, at its own
    full size, and keeps the window size: between 750 by 600 and 2560 by 2048 at a width to
    height ratio of 1.25, recorded in the processor (for the host's project) and in the
    user's "PluginWindowState.xml" (for the next instance), and re-applied after a host
    shows the window at the surface's design size instead. */
class A6PluginEditor : public juce::AudioProcessorEditor,
                       private juce::Timer
{
public:
    explicit A6PluginEditor (A6PluginProcessor& processor);
    ~A6PluginEditor() override;

    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void resized() override;
    void moved() override;
    void setScaleFactor (float newScale) override;

    /** Gives the window the size it should have again, when a host changed it. */
    void reapplyStoredSize();

private:
    void timerCallback() override;
    void watchEditorSize();
    void scheduleSizeReapply();

    A6PluginProcessor& pluginProcessor;
    juce::Component* editorHost = nullptr;

    int lastSavedWidth = -1, lastSavedHeight = -1;
    int storedWidth = -1, storedHeight = -1;
    int pendingReapplications = 0;
    bool applyingStoredSize = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginEditor)
};
