/*
 * Plays the part of a MIDI driver in memory: outgoing messages are logged on the sender's thread,
 * incoming ones pass through a queue to a delivery thread that calls the input's callback. Port
 * objects hold only a reference to the backend and an identifier, and all open and started state
 * lives in the backend, so ports must be destroyed before it. Three locks split the work: mutex
 * guards the lists and logs, deliveryMutex the queue, and callbackMutex spans a running callback.
 * Where callbackMutex and mutex are both needed, callbackMutex is taken first; keep that order to
 * avoid a deadlock.
 */
#include "support/InMemoryMidiBackend.h"

namespace orvane::test
{
juce::Array<juce::MidiDeviceInfo> midiDevices (std::initializer_list<std::pair<const char*, const char*>> devices)
{
    juce::Array<juce::MidiDeviceInfo> result;
    for (const auto& [name, identifier] : devices)
        result.add ({ name, identifier });
    return result;
}

class InMemoryMidiBackend::InputPort final : public A6MidiInputPort
{
public:
    InputPort (InMemoryMidiBackend& ownerToUse, juce::MidiDeviceInfo infoToUse) : owner (ownerToUse), info (std::move (infoToUse)) {}
    // Destroying the port is what closes the device, after which the same identifier can be opened
    // again.
    ~InputPort() override { owner.closeInput (info.identifier); }

    void start() override { owner.setStarted (info.identifier, true); }
    void stop() override { owner.setStarted (info.identifier, false); }
    juce::MidiDeviceInfo getDeviceInfo() const override { return info; }

    // An identity for the callback's source argument; the editor only compares it.
    juce::MidiInput* getJuceInput() const override
    {
        // The pointer is unique while the port lives but does not point to a MidiInput, so it must
        // never be dereferenced.
        return reinterpret_cast<juce::MidiInput*> (const_cast<InputPort*> (this));
    }

private:
    InMemoryMidiBackend& owner;
    juce::MidiDeviceInfo info;
};

class InMemoryMidiBackend::OutputPort final : public A6MidiOutputPort
{
public:
    OutputPort (InMemoryMidiBackend& ownerToUse, juce::MidiDeviceInfo infoToUse) : owner (ownerToUse), info (std::move (infoToUse)) {}
    ~OutputPort() override { owner.closeOutput (info.identifier); }

    void sendMessageNow (const juce::MidiMessage& message) override { owner.recordSent (info.identifier, message); }
    juce::MidiDeviceInfo getDeviceInfo() const override { return info; }

private:
    InMemoryMidiBackend& owner;
    juce::MidiDeviceInfo info;
};

//==============================================================================================
InMemoryMidiBackend::InMemoryMidiBackend()
{
    // Started in the body, when all members the thread uses are already constructed.
    deliveryThread = std::thread ([this] { runDelivery(); });
    MidiPortBackend::setCurrentForTesting (this);
}

InMemoryMidiBackend::~InMemoryMidiBackend()
{
    // Uninstalled first, so that the backend is no longer the current one while it shuts down.
    MidiPortBackend::setCurrentForTesting (nullptr);

    {
        const std::lock_guard<std::mutex> lock (deliveryMutex);
        quitting = true;
    }

    deliveryCondition.notify_all();
    // The thread leaves its loop only once the queue is empty, so messages still pending are
    // delivered or dropped before the join returns.
    deliveryThread.join();
}

void InMemoryMidiBackend::setInputs (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    // Only the list of available devices changes; an input that is already open stays open even if
    // its device is no longer listed.
    const std::lock_guard<std::mutex> lock (mutex);
    inputs = devices;
}

void InMemoryMidiBackend::setOutputs (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    const std::lock_guard<std::mutex> lock (mutex);
    outputs = devices;
}

void InMemoryMidiBackend::failToOpen (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // One list serves inputs and outputs alike, and nothing removes an entry. A port that is
    // already open is not affected.
    failing.addIfNotAlreadyThere (identifier);
}

std::vector<juce::MidiMessage> InMemoryMidiBackend::sentOn (const juce::String& outputIdentifier) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    std::vector<juce::MidiMessage> result;

    for (const auto& [identifier, message] : sent)
        if (identifier == outputIdentifier)
            result.push_back (message);

    return result;
}

std::vector<juce::MidiMessage> InMemoryMidiBackend::allSent() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    std::vector<juce::MidiMessage> result;

    for (const auto& entry : sent)
        result.push_back (entry.second);

    return result;
}

void InMemoryMidiBackend::clearSent()
{
    const std::lock_guard<std::mutex> lock (mutex);
    sent.clear();
}

std::vector<juce::String> InMemoryMidiBackend::openLog() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return opens;
}

bool InMemoryMidiBackend::isInputOpen (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return openInputs.count (identifier) > 0;
}

bool InMemoryMidiBackend::isInputStarted (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    const auto found = openInputs.find (identifier);
    return found != openInputs.end() && found->second.started;
}

bool InMemoryMidiBackend::isOutputOpen (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (mutex);
    return openOutputs.contains (identifier);
}

//==============================================================================================
void InMemoryMidiBackend::deliverFrom (const juce::String& inputIdentifier, const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> lock (deliveryMutex);
        pending.emplace_back (inputIdentifier, message);
    }

    // The delivery thread and waitUntilDelivered share this condition, so waking just one waiter
    // could pick the wrong one.
    deliveryCondition.notify_all();
}

void InMemoryMidiBackend::waitUntilDelivered()
{
    std::unique_lock<std::mutex> lock (deliveryMutex);
    // An empty queue is not enough, since the last message may still be in its callback. With one
    // message queued, pending goes 1 to 0 as inFlight goes 0 to 1, and the wait ends only when
    // inFlight is back at 0. Calling this from a callback would never return, as that message
    // counts as in flight.
    deliveryCondition.wait (lock, [this] { return pending.empty() && inFlight == 0; });
}

void InMemoryMidiBackend::connect (SimulatedA6* a6, const juce::String& outputIdentifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    connectedA6 = a6;
    connectedOutput = outputIdentifier;
}

SimulatedA6::Sender InMemoryMidiBackend::senderFrom (const juce::String& inputIdentifier)
{
    // The sender captures this backend, so it must not be used after the backend is gone. It only
    // queues, so an answer arrives on the delivery thread and not inside the call that caused it.
    return [this, inputIdentifier] (const juce::MidiMessage& message) { deliverFrom (inputIdentifier, message); };
}

void InMemoryMidiBackend::runDelivery()
{
    for (;;)
    {
        std::pair<juce::String, juce::MidiMessage> next;

        {
            std::unique_lock<std::mutex> lock (deliveryMutex);
            deliveryCondition.wait (lock, [this] { return quitting || ! pending.empty(); });

            // Reached with an empty queue only when quitting is set.
            if (pending.empty())
                return;

            next = std::move (pending.front());
            pending.pop_front();
            // Raised under the same lock as the pop, so no waiter can see the message in neither
            // place.
            ++inFlight;
        }

        {
            const std::lock_guard<std::mutex> callbackLock (callbackMutex);
            juce::MidiInputCallback* callback = nullptr;
            juce::MidiInput* source = nullptr;

            {
                const std::lock_guard<std::mutex> lock (mutex);
                // The input is looked up at delivery, not when the message was queued: a message
                // queued before start() still arrives if the input has started by now, and one
                // queued before a stop may be dropped.
                const auto found = openInputs.find (next.first);

                if (found != openInputs.end() && found->second.started)
                {
                    callback = found->second.callback;
                    source = found->second.sourceToken;
                }
            }

            // mutex is released by now, so the callback may send or query the backend.
            // callbackMutex is still held and is not recursive, so the callback must not start,
            // stop or close an input.
            if (callback != nullptr)
                callback->handleIncomingMidiMessage (source, next.second);
        }

        {
            const std::lock_guard<std::mutex> lock (deliveryMutex);
            --inFlight;
        }

        // Dropped messages pass here too, so waitUntilDelivered also ends for inputs that are
        // closed or stopped.
        deliveryCondition.notify_all();
    }
}

//==============================================================================================
juce::Array<juce::MidiDeviceInfo> InMemoryMidiBackend::getAvailableInputs()
{
    const std::lock_guard<std::mutex> lock (mutex);
    return inputs;
}

juce::Array<juce::MidiDeviceInfo> InMemoryMidiBackend::getAvailableOutputs()
{
    const std::lock_guard<std::mutex> lock (mutex);
    return outputs;
}

std::unique_ptr<A6MidiInputPort> InMemoryMidiBackend::openInput (const juce::String& identifier, juce::MidiInputCallback& callback)
{
    const std::lock_guard<std::mutex> lock (mutex);

    for (const auto& device : inputs)
    {
        if (device.identifier != identifier)
            continue;

        // Like a driver that lends a device to one client at a time.
        if (failing.contains (identifier) || openInputs.count (identifier) > 0)
            return nullptr;

        auto port = std::make_unique<InputPort> (*this, device);
        // Registered as not started, so nothing reaches the callback until the port's start() is
        // called.
        openInputs[identifier] = { &callback, port->getJuceInput(), false };
        opens.push_back ("input:" + identifier);
        return port;
    }

    return nullptr;
}

std::unique_ptr<A6MidiOutputPort> InMemoryMidiBackend::openOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);

    for (const auto& device : outputs)
    {
        if (device.identifier != identifier)
            continue;

        // Open outputs are tracked apart from open inputs, so an input and an output with the same
        // identifier can be open together. A refused open leaves no entry in the open log.
        if (failing.contains (identifier) || openOutputs.contains (identifier))
            return nullptr;

        openOutputs.add (identifier);
        opens.push_back ("output:" + identifier);
        return std::make_unique<OutputPort> (*this, device);
    }

    return nullptr;
}

//==============================================================================================
void InMemoryMidiBackend::recordSent (const juce::String& identifier, const juce::MidiMessage& message)
{
    SimulatedA6* a6 = nullptr;

    {
        const std::lock_guard<std::mutex> lock (mutex);
        sent.emplace_back (identifier, message);

        if (identifier == connectedOutput)
            a6 = connectedA6;
    }

    // Called after mutex is released, because the simulated device may answer at once and lead
    // back into this backend. The message is already in the log by then.
    if (a6 != nullptr)
        a6->receive (message);
}

void InMemoryMidiBackend::closeInput (const juce::String& identifier)
{
    // Once this lock is held no callback is running, and after the erase none can begin for this
    // input, so the callback's owner may be destroyed when the port is gone.
    const std::lock_guard<std::mutex> callbackLock (callbackMutex);
    const std::lock_guard<std::mutex> lock (mutex);
    openInputs.erase (identifier);
}

void InMemoryMidiBackend::closeOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> lock (mutex);
    openOutputs.removeString (identifier);
}

void InMemoryMidiBackend::setStarted (const juce::String& identifier, bool started)
{
    const std::lock_guard<std::mutex> callbackLock (callbackMutex);
    const std::lock_guard<std::mutex> lock (mutex);

    // An identifier that is not open is ignored, so no entry is created without a callback.
    if (auto found = openInputs.find (identifier); found != openInputs.end())
        found->second.started = started;
}
} // namespace orvane::test
