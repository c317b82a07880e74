#pragma once

#include <gtest/gtest.h>

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace orvane::test
{
/** A fresh application-data folder for one test: HOME and XDG_CONFIG_HOME point into a
    new temporary folder while the object lives; the old values come back afterwards and
    the folder is deleted. */
class TemporaryAppData
{
public:
    TemporaryAppData();
    ~TemporaryAppData();

    const juce::File& getHome() const noexcept { return home; }

    /** The folder JUCE reports as the user's application-data folder. */
    juce::File getAppDataFolder() const;

private:
    juce::File home;
    juce::String previousHome, previousConfigHome;
    bool hadPreviousHome = false, hadPreviousConfigHome = false;

    JUCE_DECLARE_NON_COPYABLE (TemporaryAppData)
};

/** Runs the message loop until the condition holds or the time is up; true when it held. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds);

/** Runs the message loop for the given time. */
void pumpFor (int milliseconds);

/** Tests that open real windows run only when the executable was started with
    --orvane-with-display (under Xvfb). */
void setDisplayAvailable (bool available);
bool isDisplayAvailable();

/** Makes the X server's window-manager atoms exist (see XServerAtoms.cpp). */
void internWindowManagerAtoms();

/** Records the MIDI the editor sends through its host callback, from any thread. */
class MidiRecorder
{
public:
    std::function<void (const juce::MidiMessage&)> callback()
    {
        return [this] (const juce::MidiMessage& message) { add (message); };
    }

    void add (const juce::MidiMessage& message)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        messages.push_back (message);
    }

    std::vector<juce::MidiMessage> take()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        auto result = std::move (messages);
        messages.clear();
        return result;
    }

    std::vector<juce::MidiMessage> snapshot() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return messages;
    }

    size_t size() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return messages.size();
    }

private:
    mutable std::mutex mutex;
    std::vector<juce::MidiMessage> messages;
};

/** Bytes of a message as upper-case hexadecimal pairs separated by spaces: "B0 63 14". */
juce::String hexBytes (const juce::MidiMessage& message);
juce::String hexBytes (const std::vector<juce::uint8>& bytes);

/** Texts as a StringArray, for comparing a list of lines or calls in one assertion. */
juce::StringArray lines (std::initializer_list<juce::String> items);
} // namespace orvane::test
