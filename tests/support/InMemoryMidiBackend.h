#pragma once

#include "midi/MidiPortBackend.h"
#include "support/SimulatedA6.h"

#include <condition_variable>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane::test
{
/** A device list from (name, identifier) pairs. */
juce::Array<juce::MidiDeviceInfo> midiDevices (std::initializer_list<std::pair<const char*, const char*>> devices);

/** MIDI devices held in memory, for tests on machines without MIDI hardware.

    Devices are named records (name, identifier). What the editor sends on an open output is
    recorded per output and may be passed on to a SimulatedA6; messages are delivered to an
    open, started input's callback on a delivery thread of the backend, as a MIDI driver
    would. The backend installs itself for the lifetime of the object. */
class InMemoryMidiBackend final : public MidiPortBackend
{
public:
    InMemoryMidiBackend();
    ~InMemoryMidiBackend() override;

    //==============================================================================================
    // The device lists; changes show at the editor's next scan.
    void setInputs (const juce::Array<juce::MidiDeviceInfo>& devices);
    void setOutputs (const juce::Array<juce::MidiDeviceInfo>& devices);

    /** Opening a device with this identifier fails (as when another program holds it). */
    void failToOpen (const juce::String& identifier);

    //==============================================================================================
    // What happened
    /** Every message sent on the output with this identifier, in order. */
    std::vector<juce::MidiMessage> sentOn (const juce::String& outputIdentifier) const;
    /** Every message sent on any output, in order. */
    std::vector<juce::MidiMessage> allSent() const;
    void clearSent();

    /** Opens in order, as "input:<identifier>" and "output:<identifier>". */
    std::vector<juce::String> openLog() const;

    bool isInputOpen (const juce::String& identifier) const;
    bool isInputStarted (const juce::String& identifier) const;
    bool isOutputOpen (const juce::String& identifier) const;

    //==============================================================================================
    // Incoming
    /** Queues a message from the input device with this identifier; it reaches the editor on
        the delivery thread when that input is open and started, and is dropped otherwise. */
    void deliverFrom (const juce::String& inputIdentifier, const juce::MidiMessage& message);

    /** Waits until every queued message has been delivered or dropped. */
    void waitUntilDelivered();

    /** Connects a simulated A6 to an output: what the editor sends there reaches it. Null
        disconnects. The A6 must outlive the connection. Construct it with senderFrom so that
        its answers arrive from an input. */
    void connect (SimulatedA6* a6, const juce::String& outputIdentifier);

    /** A sender for a SimulatedA6 that delivers from the given input. */
    SimulatedA6::Sender senderFrom (const juce::String& inputIdentifier);

    //==============================================================================================
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override;
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override;
    std::unique_ptr<A6MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) override;
    std::unique_ptr<A6MidiOutputPort> openOutput (const juce::String& identifier) override;

private:
    class InputPort;
    class OutputPort;
    friend class InputPort;
    friend class OutputPort;

    struct OpenInput
    {
        juce::MidiInputCallback* callback = nullptr;
        juce::MidiInput* sourceToken = nullptr;
        bool started = false;
    };

    void recordSent (const juce::String& identifier, const juce::MidiMessage& message);
    void closeInput (const juce::String& identifier);
    void closeOutput (const juce::String& identifier);
    void setStarted (const juce::String& identifier, bool started);
    void runDelivery();

    mutable std::mutex mutex;
    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    juce::StringArray failing;
    std::vector<std::pair<juce::String, juce::MidiMessage>> sent;
    std::vector<juce::String> opens;
    std::map<juce::String, OpenInput> openInputs;
    juce::StringArray openOutputs;

    SimulatedA6* connectedA6 = nullptr;
    juce::String connectedOutput;

    // Delivery: callbacks run under callbackMutex, so closing or stopping an input waits for
    // a delivery in progress, as stopping a driver's input does.
    std::mutex callbackMutex;
    std::mutex deliveryMutex;
    std::condition_variable deliveryCondition;
    std::deque<std::pair<juce::String, juce::MidiMessage>> pending;
    int inFlight = 0;
    bool quitting = false;
    std::thread deliveryThread;
};
} // namespace orvane::test
