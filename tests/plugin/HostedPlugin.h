#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <deque>
#include <mutex>
#include <vector>

namespace orvane::test
{
/** The built Orvane.vst3 as JUCE's VST 3 host sees it, or the bundle that the environment's
    ORVANE_PLUGIN_BUNDLE names. */
juce::File pluginBundle();

/** The bundle's plug-in description, read from the bundle. */
juce::PluginDescription describePlugin();

/** One MIDI message the plug-in sent, with the block it came in and its position there. */
struct BlockMidi
{
    int block = 0;
    int samplePosition = 0;
    juce::MidiMessage message;
    juce::int64 samplesThrough = 0;   ///< samples processed up to the end of this block
};

/** One instance of the plug-in in JUCE's VST 3 host, prepared at 48 kHz with blocks of 256
    samples. An audio thread of its own runs blocks while the test's message thread pumps,
    as in a DAW: the host's MIDI input is fed one message per block (as a DIN cable's
    timing would space them), and every block's MIDI output and loudness are recorded. */
class HostedPlugin
{
public:
    HostedPlugin();
    ~HostedPlugin();

    juce::AudioPluginInstance& get() noexcept { return *instance; }

    void startAudio();
    void stopAudio();

    /** Runs one block of the given length (at most blockSize) on the calling thread, as the
        audio thread does; for a test that is its own audio thread. */
    void runBlock (int numSamples);

    /** Queues messages for the plug-in's MIDI input, one per block. */
    void sendToPlugin (const std::vector<juce::MidiMessage>& messages);

    /** The blocks the audio thread has run so far. */
    int blocksProcessed() const;

    /** Runs the message loop until the audio thread has run this many more blocks. */
    bool waitForBlocks (int count, int timeoutMilliseconds = 5000);

    /** Everything the plug-in has sent since the last call. */
    std::vector<BlockMidi> takeMidiFromPlugin();

    /** Blocks with any non-zero output sample so far. */
    int loudBlocks() const;

    /** The host parameter with the given name among the plug-in's first 495. */
    juce::AudioProcessorParameter* parameterNamed (const juce::String& name) const;

    /** The plug-in's own saved state, and a restore of one, through the host's state calls
        on its message thread. */
    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& state);

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;

private:
    class AudioThread;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<AudioThread> audioThread;

    mutable std::mutex mutex;
    std::deque<juce::MidiMessage> toPlugin;        // guarded by mutex
    std::vector<BlockMidi> fromPlugin;             // guarded by mutex
    int blocks = 0, loud = 0;                      // guarded by mutex
    juce::int64 samplesProcessed = 0;              // guarded by mutex
};
} // namespace orvane::test
