#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/OrvaneScaledHost.h"

/** The plug-in: routes MIDI between the host and the editor surface, which it owns for
    its whole life. The plug-in makes no sound. */
class A6PluginProcessor : public juce::AudioProcessor
{
public:
    A6PluginProcessor();
    ~A6PluginProcessor() override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return JucePlugin_Name; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Creates the editor surface on first need and keeps it for the processor's life. */
    OrvaneScaledHost& getOrCreateEditorHost();

private:
    std::unique_ptr<OrvaneScaledHost> editorHost;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginProcessor)
};
