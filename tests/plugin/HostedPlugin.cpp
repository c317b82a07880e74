/*
 * Loads the built plug-in into JUCE's VST 3 host and drives it for the tests, with a block loop
 * that runs on AudioThread or on the test's own thread. The constructor finds and prepares the
 * instance, and the block, parameter and state calls need that load to have succeeded. One mutex
 * guards the two MIDI queues and the counters: sendToPlugin fills one queue, runBlock drains it
 * and fills the other, and takeMidiFromPlugin empties that. The state calls convert between the
 * plug-in's own bytes and the document JUCE's host wraps them in.
 */
#include "HostedPlugin.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane::test
{
// An empty variable counts as unset. A relative path is taken from the working directory, an
// absolute one as it stands.
juce::File pluginBundle()
{
    // The install test points the host at the installed bundle instead of the built one.
    if (const auto* path = std::getenv ("ORVANE_PLUGIN_BUNDLE"); path != nullptr && *path != 0)
        return juce::File::getCurrentWorkingDirectory().getChildFile (path);

    return juce::File (ORVANE_PLUGIN_BUNDLE);
}

juce::PluginDescription describePlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, pluginBundle().getFullPathName());

    // Zero types or several give an empty description, which names no bundle to load.
    if (types.size() != 1)
        return {};

    return *types[0];
}

//==============================================================================
class HostedPlugin::AudioThread final : public juce::Thread
{
public:
    explicit AudioThread (HostedPlugin& ownerToUse) : juce::Thread ("Plug-in test audio"), owner (ownerToUse) {}

    void run() override
    {
        while (! threadShouldExit())
        {
            // A block of 256 samples lasts about 5.3 ms at 48 kHz, but the pause here is about 1
            // ms, so blocks are not paced to real time.
            owner.runBlock (blockSize);
            wait (1);
        }
    }

private:
    HostedPlugin& owner;
};

HostedPlugin::HostedPlugin()
{
    juce::VST3PluginFormat format;
    juce::String error;
    instance = format.createInstanceFromDescription (describePlugin(), sampleRate, blockSize, error);

    if (instance == nullptr)
    {
        ADD_FAILURE() << "the plug-in did not load: " << error;
        return;
    }

    // The buses are set before prepareToPlay, and runBlock takes its channel count from them.
    instance->enableAllBuses();
    instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);
}

HostedPlugin::~HostedPlugin()
{
    // The audio thread uses the instance, so it must have ended before the resources and the
    // instance go.
    stopAudio();

    if (instance != nullptr)
        instance->releaseResources();

    instance.reset();
}

void HostedPlugin::startAudio()
{
    if (instance == nullptr || audioThread != nullptr)
        return;

    audioThread = std::make_unique<AudioThread> (*this);
    audioThread->startThread (juce::Thread::Priority::high);
}

void HostedPlugin::stopAudio()
{
    if (audioThread == nullptr)
        return;

    // Asks the thread to leave its loop and waits up to 5 s. Clearing the pointer afterwards lets
    // startAudio start a new one.
    audioThread->stopThread (5000);
    audioThread.reset();
}

void HostedPlugin::runBlock (int numSamples)
{
    // processBlock works in place, so the buffer needs the larger count: no inputs and two outputs
    // give two channels.
    const auto channels = juce::jmax (instance->getTotalNumInputChannels(), instance->getTotalNumOutputChannels());
    juce::AudioBuffer<float> buffer (channels, numSamples);

    // Whatever the host hands in, the plug-in must answer with silence.
    for (int channel = 0; channel < channels; ++channel)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.25f, numSamples);

    juce::MidiBuffer midi;

    {
        const std::lock_guard<std::mutex> lock (mutex);

        // Three queued messages take three blocks, each at sample 0. The lock is released before
        // processBlock, so senders don't wait for the plug-in.
        if (! toPlugin.empty())
        {
            midi.addEvent (toPlugin.front(), 0);
            toPlugin.pop_front();
        }
    }

    {
        const juce::ScopedLock callbackLock (instance->getCallbackLock());
        instance->processBlock (buffer, midi);
    }

    auto isLoud = false;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        isLoud = isLoud || buffer.getMagnitude (channel, 0, numSamples) != 0.0f;

    const std::lock_guard<std::mutex> lock (mutex);
    // Added before the messages are recorded, while blocks is raised after: a message from the
    // second 256-sample block carries block 1 and samplesThrough 512.
    samplesProcessed += numSamples;

    for (const auto metadata : midi)
        fromPlugin.push_back ({ blocks, metadata.samplePosition, metadata.getMessage(), samplesProcessed });

    if (isLoud)
        ++loud;

    ++blocks;
}

void HostedPlugin::sendToPlugin (const std::vector<juce::MidiMessage>& messages)
{
    const std::lock_guard<std::mutex> lock (mutex);
    toPlugin.insert (toPlugin.end(), messages.begin(), messages.end());
}

int HostedPlugin::blocksProcessed() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return blocks;
}

bool HostedPlugin::waitForBlocks (int count, int timeoutMilliseconds)
{
    // The target is relative: with 40 blocks done and a count of 3, the wait ends at 43.
    const auto target = blocksProcessed() + count;
    return pumpUntil ([&] { return blocksProcessed() >= target; }, timeoutMilliseconds);
}

std::vector<BlockMidi> HostedPlugin::takeMidiFromPlugin()
{
    const std::lock_guard<std::mutex> lock (mutex);
    auto taken = std::move (fromPlugin);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    fromPlugin.clear();
    return taken;
}

int HostedPlugin::loudBlocks() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return loud;
}

juce::AudioProcessorParameter* HostedPlugin::parameterNamed (const juce::String& name) const
{
    const auto& parameters = instance->getParameters();

    // The first match wins, and names are compared as cut to 100 characters.
    for (int i = 0; i < juce::jmin (495, parameters.size()); ++i)
        if (parameters[i]->getName (100) == name)
            return parameters[i];

    return nullptr;
}

juce::MemoryBlock HostedPlugin::saveState()
{
    // JUCE's host keeps the plug-in's component state, base64-encoded, in a document of its own.
    juce::MemoryBlock hostState;
    instance->getStateInformation (hostState);

    juce::MemoryBlock state;

    // If the document or its component entry is missing, the returned block stays empty.
    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), static_cast<int> (hostState.getSize())))
        if (const auto* component = xml->getChildByName ("IComponent"))
            state.fromBase64Encoding (component->getAllSubText());

    return state;
}

void HostedPlugin::restoreState (const juce::MemoryBlock& state)
{
    // Builds the wrapper that saveState unpacks, with the component state alone. The text must be
    // in MemoryBlock's own base64 form, which starts with the byte count.
    juce::XmlElement xml ("VST3PluginState");
    xml.createNewChildElement ("IComponent")->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary (xml, hostState);
    instance->setStateInformation (hostState.getData(), static_cast<int> (hostState.getSize()));
}
} // namespace orvane::test
