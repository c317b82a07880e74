/*
 * Puts JUCE's MIDI devices behind the port interfaces, which callers reach through
 * MidiPortBackend::getCurrent. Opening gives a port that owns its device and passes each call
 * straight on to it. An installed test backend changes what later getCurrent calls return; ports
 * that are already open keep their device.
 */
#include "midi/MidiPortBackend.h"

namespace
{
class JuceMidiInputPort final : public A6MidiInputPort
{
public:
    explicit JuceMidiInputPort (std::unique_ptr<juce::MidiInput> deviceToUse) : device (std::move (deviceToUse)) {}

    void start() override { device->start(); }
    void stop() override { device->stop(); }
    juce::MidiDeviceInfo getDeviceInfo() const override { return device->getDeviceInfo(); }
    // The pointer is borrowed and is valid only while this port exists.
    juce::MidiInput* getJuceInput() const override { return device.get(); }

private:
    std::unique_ptr<juce::MidiInput> device;
};

class JuceMidiOutputPort final : public A6MidiOutputPort
{
public:
    explicit JuceMidiOutputPort (std::unique_ptr<juce::MidiOutput> deviceToUse) : device (std::move (deviceToUse)) {}

    void sendMessageNow (const juce::MidiMessage& message) override { device->sendMessageNow (message); }
    juce::MidiDeviceInfo getDeviceInfo() const override { return device->getDeviceInfo(); }

private:
    std::unique_ptr<juce::MidiOutput> device;
};

class JuceMidiPortBackend final : public MidiPortBackend
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override { return juce::MidiInput::getAvailableDevices(); }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override { return juce::MidiOutput::getAvailableDevices(); }

    std::unique_ptr<A6MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) override
    {
        // The device delivers nothing until start() is called on the port. JUCE keeps the
        // callback's address, so the callback must outlive the port.
        if (auto device = juce::MidiInput::openDevice (identifier, &callback))
            return std::make_unique<JuceMidiInputPort> (std::move (device));
        return nullptr;
    }

    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String& identifier) override
    {
        if (auto device = juce::MidiOutput::openDevice (identifier))
            return std::make_unique<JuceMidiOutputPort> (std::move (device));
        return nullptr;
    }
};

// Not owned: whoever installs a backend keeps it alive until another one or null replaces it.
MidiPortBackend* testBackend = nullptr;
} // namespace

MidiPortBackend& MidiPortBackend::getCurrent()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static JuceMidiPortBackend juceBackend;
    return testBackend != nullptr ? *testBackend : juceBackend;
}

void MidiPortBackend::setCurrentForTesting (MidiPortBackend* backend)
{
    testBackend = backend;
}
