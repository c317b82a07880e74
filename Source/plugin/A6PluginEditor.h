#pragma once

#include "plugin/A6PluginProcessor.h"

/** The plug-in's window: shows the processor's editor surface, which outlives it. */
class A6PluginEditor : public juce::AudioProcessorEditor
{
public:
    explicit A6PluginEditor (A6PluginProcessor& processor);
    ~A6PluginEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    A6PluginProcessor& pluginProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginEditor)
};
