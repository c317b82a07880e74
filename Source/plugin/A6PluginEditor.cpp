#include "plugin/A6PluginEditor.h"

#include "editor/DesignFit.h"

A6PluginEditor::A6PluginEditor (A6PluginProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse), pluginProcessor (processorToUse)
{
    addAndMakeVisible (pluginProcessor.getOrCreateEditorHost());
    setResizable (true, true);
    setSize (designSurfaceWidth, designSurfaceHeight);
}

A6PluginEditor::~A6PluginEditor()
{
    // The surface belongs to the processor and outlives this window.
    removeChildComponent (&pluginProcessor.getOrCreateEditorHost());
}

void A6PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff181818));
}

void A6PluginEditor::resized()
{
    pluginProcessor.getOrCreateEditorHost().setBounds (getLocalBounds());
}
