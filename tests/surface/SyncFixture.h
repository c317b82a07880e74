#pragma once

// A headless editor for the sync tests: its MIDI goes to a recorder, the A6's answers come in
// through the host MIDI path, the 30 Hz timer is stopped so that a test steps it tick by tick,
// and the editor's clock (which times the phases, the pauses and the hide) is moved forward by
// the test.
#include <gtest/gtest.h>

#include "editor/MainComponent.h"
#include "midi/MonotonicClock.h"
#include "support/AlertProbe.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

#include <mutex>

namespace orvane::test
{
/** Records the editor's outgoing MIDI as hexadecimal texts. */
class SentMidi
{
public:
    std::function<void (const juce::MidiMessage&)> callback()
    {
        return [this] (const juce::MidiMessage& message)
        {
            const std::lock_guard<std::mutex> lock (mutex);
            messages.add (hexBytes (message));
        };
    }

    juce::StringArray hex() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return messages;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        messages.clear();
    }

private:
    mutable std::mutex mutex;
    juce::StringArray messages;
};

class SyncFixture : public ::testing::Test
{
public:
    TemporaryAppData appData;
    SentMidi host;
    std::unique_ptr<MainComponent> editor;

    static constexpr const char* globalRequest = "F0 00 00 0E 1D 09 00 F7";
    static constexpr const char* programModeSelect = "F0 00 00 0E 1D 0D 00 F7";
    static constexpr const char* editBufferRequest = "F0 00 00 0E 1D 03 10 F7";

    void SetUp() override { makeEditor (true); }

    void makeEditor (bool withOutput)
    {
        editor = std::make_unique<MainComponent> (true, withOutput ? host.callback() : nullptr, false, nullptr);
        editor->stopTimer();
        clearStartupLog (*editor);
        editor->windowSizeLogPending = false;
        // A later relayout at the same size must not log the window size halfway through a
        // test that compares the log, however long the machine takes to run it.
        editor->lastLoggedWindowWidth = editor->getWidth();
        editor->lastLoggedWindowHeight = editor->getHeight();
        editor->syncClock = [this] { return syncNow; };
        pumpFor (20);
        host.clear();
        logMark = editor->statusLog.getText().length();
    }

    /** A Global dump with these channels, Bank Select type and last Program selection. */
    static Bytes globalAnswer (int mixChannel, int programChannel, int bankSelectType, int lastBank, int lastProgram)
    {
        auto data = neutralGlobalData();
        data[GlobalData::mixChannel] = static_cast<juce::uint8> (mixChannel);
        data[GlobalData::programChannel] = static_cast<juce::uint8> (programChannel);
        data[GlobalData::bankSelectType] = static_cast<juce::uint8> (bankSelectType);
        data[GlobalData::lastProgram + 1] = static_cast<juce::uint8> (lastProgram);
        data[GlobalData::lastProgramBank + 1] = static_cast<juce::uint8> (lastBank);
        return globalDump (data);
    }

    static juce::String bankRequest (int bank)
    {
        return "F0 00 00 0E 1D 0A " + juce::String::toHexString (bank).paddedLeft ('0', 2).toUpperCase() + " F7";
    }

    void tick (int times = 1)
    {
        for (int i = 0; i < times; ++i)
            editor->timerCallback();
    }

    /** Moves the sync's clock; nothing else of the editor sees it. */
    void advance (juce::int64 milliseconds) { syncNow += milliseconds; }

    void a6Sends (const Bytes& bytes) { editor->handleHostMidiMessage (toMidi (bytes)); }

    /** The A6 sends the stored dumps of programs first..last of a bank. */
    void a6SendsBank (int bank, int first, int last)
    {
        for (int program = first; program <= last; ++program)
            a6Sends (storedProgramDump (neutralProgramImage (programName (bank, program)), bank, program));
    }

    static juce::String programName (int bank, int program)
    {
        return "B" + juce::String (bank) + " Prog " + juce::String (program);
    }

    /** The selection the A6 reported and the timer has not yet taken; -1 for none. */
    int queuedBank() const { return editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).bank; }
    int queuedProgram() const { return editor->queuedHardwareSelection.peek().value_or (QueuedHardwareSelection::Entry {}).program; }

    /** What the log gained since the last call (or the start). */
    juce::String newLog()
    {
        const auto text = editor->statusLog.getText();
        const auto added = text.substring (logMark);
        logMark = text.length();
        return added;
    }

    // The sync overlay.
    bool overlayShown() const { return editor->syncOverlay.isVisible(); }
    double overlayProgress() const { return editor->syncOverlay.getProgress(); }
    juce::String overlayMessage() const { return editor->syncOverlay.getMessage(); }
    bool cancelShown() const { return editor->syncOverlay.cancelButton.isVisible(); }

    // The alert on screen.
    juce::String alertTitle() const { return orvane::test::alertTitle (*editor); }
    juce::String alertMessage() const { return orvane::test::alertMessage (*editor); }
    juce::StringArray alertButtons() const { return orvane::test::alertButtons (*editor); }
    void answerAlert (int result) { orvane::test::answerAlert (*editor, result); }

    /** One tick that schedules the overlay's hide; the time of that tick. */
    juce::int64 tickSchedulingHide()
    {
        tick();
        EXPECT_TRUE (editor->syncState.hideScheduled);
        return syncNow;
    }

    /** With the hide scheduled at scheduledAt: the overlay is still shown 1 ms before
        scheduledAt + delay and gone at that time. */
    void expectHideAt (juce::int64 scheduledAt, int delay)
    {
        advance (scheduledAt + delay - 1 - syncNow);
        tick();
        EXPECT_TRUE (overlayShown()) << "shown until " << delay << " ms after";
        advance (1);
        tick();
        EXPECT_FALSE (overlayShown()) << "hidden " << delay << " ms after";
        EXPECT_FALSE (cancelShown());
    }

    int logMark = 0;
    juce::int64 syncNow = 1000000;
};
} // namespace orvane::test
