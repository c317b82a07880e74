#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <memory>

/** An open MIDI input port. Messages arrive on the port's own thread at the callback
    given when it was opened. */
class A6MidiInputPort
{
public:
    virtual ~A6MidiInputPort() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual juce::MidiDeviceInfo getDeviceInfo() const = 0;

    /** The JUCE device behind the port, or null for ports that have none. The input
        callback receives this pointer as its source. */
    virtual juce::MidiInput* getJuceInput() const { return nullptr; }
};

/** An open MIDI output port. */
class A6MidiOutputPort
{
public:
    virtual ~A6MidiOutputPort() = default;
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
    virtual juce::MidiDeviceInfo getDeviceInfo() const = 0;
};

/** The system's MIDI devices. The product uses JUCE's devices; tests install an
    in-memory backend that connects the editor to a simulated A6. */
class MidiPortBackend
{
public:
    virtual ~MidiPortBackend() = default;

    virtual juce::Array<juce::MidiDeviceInfo> getAvailableInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() = 0;

    /** Opens an input by device identifier; null when that fails. */
    virtual std::unique_ptr<A6MidiInputPort> openInput (const juce::String& identifier,
                                                        juce::MidiInputCallback& callback) = 0;

    /** Opens an output by device identifier; null when that fails. */
    virtual std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String& identifier) = 0;

    /** The backend in use: JUCE's devices unless a test installed another one. */
    static MidiPortBackend& getCurrent();

    /** Installs a backend for tests (null restores JUCE's). Not thread-safe: call it
        before constructing editors. */
    static void setCurrentForTesting (MidiPortBackend* backend);
};
