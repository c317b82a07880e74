#include "plugin/A6PluginProcessor.h"

#include "plugin/A6PluginEditor.h"

A6PluginProcessor::A6PluginProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

A6PluginProcessor::~A6PluginProcessor()
{
    editorHost.reset();
}

void A6PluginProcessor::prepareToPlay (double, int) {}
void A6PluginProcessor::releaseResources() {}

bool A6PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void A6PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    buffer.clear();
}

juce::AudioProcessorEditor* A6PluginProcessor::createEditor()
{
    return new A6PluginEditor (*this);
}

void A6PluginProcessor::getStateInformation (juce::MemoryBlock&) {}
void A6PluginProcessor::setStateInformation (const void*, int) {}

OrvaneScaledHost& A6PluginProcessor::getOrCreateEditorHost()
{
    if (editorHost == nullptr)
        editorHost = std::make_unique<OrvaneScaledHost> (true, std::function<void (const juce::MidiMessage&)>(), false,
                                                         std::function<void (const juce::String&, int)>());
    return *editorHost;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new A6PluginProcessor();
}
