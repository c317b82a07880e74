// A whole System Sync against the simulated A6 on in-memory MIDI ports: the requests go out on
// the A6 output, the 384 stored Program dumps come back through the real MIDI input callback on
// the backend's delivery thread, and the editor's own 30 Hz timer drives the sync.
#include <gtest/gtest.h>

#include "device/ProgramSysexCache.h"
#include "editor/MainComponent.h"
#include "midi/MonotonicClock.h"
#include "support/EditorPorts.h"
#include "support/InMemoryMidiBackend.h"
#include "support/ProgramImageBuilder.h"
#include "support/TestEnvironment.h"
#include "support/StatusLogReading.h"

using namespace orvane::test;

namespace
{
juce::String slotName (int bank, int program)
{
    static const char* prefixes[] { "USR", "PR1", "PR2" };
    return juce::String (prefixes[bank]) + " " + juce::String (program).paddedLeft ('0', 3) + " Tone";
}

class SystemSyncEndToEnd : public ::testing::Test
{
public:
    TemporaryAppData appData;
    InMemoryMidiBackend backend;
    std::unique_ptr<SimulatedA6> a6;
    std::unique_ptr<MainComponent> editor;

    void SetUp() override
    {
        backend.setInputs (midiDevices ({ { "A6 In", "in-a6" } }));
        backend.setOutputs (midiDevices ({ { "A6 Out", "out-a6" } }));

        a6 = std::make_unique<SimulatedA6> (backend.senderFrom ("in-a6"));

        for (int bank = 0; bank < 3; ++bank)
            for (int program = 0; program < 128; ++program)
                a6->programBanks[static_cast<size_t> (bank)][static_cast<size_t> (program)]
                    = ProgramImageBuilder (slotName (bank, program)).word (958, program % 24).image();

        backend.connect (a6.get(), "out-a6");

        editor = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
        clearStartupLog (*editor);
        ASSERT_TRUE (openFirstA6Ports (*editor));
        editor->alertOverlay.reset();   // the Initial A6 Sync question is not this test's
    }

    void TearDown() override
    {
        // The editor's ports close before the A6 and the backend go.
        editor.reset();
        backend.connect (nullptr, {});
    }

    void confirmSystemSync()
    {
        editor->confirmSystemSync();
        ASSERT_NE (editor->alertOverlay, nullptr);
        juce::Component::SafePointer<A6AlertOverlay> shown (editor->alertOverlay.get());
        ASSERT_EQ (shown->getButtons().front().text, "START SYSTEM SYNC");
        shown->getButtonComponents().front()->onClick();
        ASSERT_TRUE (pumpUntil ([&] { return shown == nullptr; }, 3000));
    }

    juce::StringArray requestsSent() const
    {
        juce::StringArray requests;
        for (const auto& message : backend.sentOn ("out-a6"))
            if (message.isSysEx())
                requests.add (hexBytes (message));
        return requests;
    }

    juce::String cachedName (int bank, int program)
    {
        juce::MemoryBlock dump;
        return editor->readProgramSysexCache (bank, program, dump) ? programNameFromDump (dump) : juce::String ("<none>");
    }
};
} // namespace

TEST_F (SystemSyncEndToEnd, EverySlotOfThreeBanksArrives)
{
    confirmSystemSync();
    // On a loaded machine the whole sync may already be over once the alert has gone, so what
    // counts here is that it started.
    ASSERT_FALSE (requestsSent().isEmpty());

    ASSERT_TRUE (pumpUntil ([this] { return ! editor->syncOverlay.isVisible(); }, 180000)) << editor->syncOverlay.getMessage();

    EXPECT_EQ (editor->syncOverlay.getMessage(), "Sync complete.");
    EXPECT_FALSE (editor->syncState.systemSyncActive.load());
    EXPECT_EQ (editor->syncState.job.load(), bankReceiveNone);
    EXPECT_EQ (requestsSent(), juce::StringArray ({ "F0 00 00 0E 1D 0A 00 F7", "F0 00 00 0E 1D 0A 01 F7", "F0 00 00 0E 1D 0A 02 F7" }));

    const auto log = editor->statusLog.getText();
    for (const auto* bank : { "USER", "PRESET1", "PRESET2" })
        EXPECT_TRUE (log.contains ("SYSTEM SYNC: received all 128 Program dumps for " + juce::String (bank) + ".\n\n")) << bank;
    EXPECT_TRUE (log.contains ("SYSTEM SYNC: complete. Synced USER, PRESET1, and PRESET2 Program banks from the A6.\n\n"));

    // Every slot of the three banks holds the A6's Program of that slot.
    juce::StringArray wrongSlots;
    for (int bank = 0; bank < 3; ++bank)
        for (int program = 0; program < 128; ++program)
            if (const auto name = cachedName (bank, program); name != slotName (bank, program))
                wrongSlots.add (slotName (bank, program) + " holds " + name);

    EXPECT_TRUE (wrongSlots.isEmpty()) << wrongSlots.joinIntoString (", ");

    // The last bank received is also the one kept as received, name by name.
    const juce::ScopedLock lock (editor->programCacheLock);
    for (int program = 0; program < 128; ++program)
        EXPECT_EQ (editor->receivedProgramDumps.names[static_cast<size_t> (program)], slotName (2, program));
}

TEST_F (SystemSyncEndToEnd, ALostDumpEndsTheSyncWithATimeOut)
{
    // USER arrives whole; in PRESET1 one dump comes broken, which counts as lost.
    a6->brokenDumps = BrokenDump::truncated;
    a6->brokenBank = 1;
    a6->brokenBankProgram = 64;
    confirmSystemSync();

    // Generous bounds: a shared, loaded machine can take many times the usual few seconds.

    ASSERT_TRUE (pumpUntil ([this] { return editor->syncState.receiveBank.load() == 1 && editor->syncState.receivedCount.load() == 127; },
                            120000));
    pumpFor (100);
    ASSERT_TRUE (editor->syncState.syncActive.load()) << "the receive still waits for the lost Program";

    MonotonicClock::advanceForTesting (12001);
    ASSERT_TRUE (pumpUntil ([this] { return ! editor->syncOverlay.isVisible(); }, 10000));

    EXPECT_EQ (editor->syncOverlay.getMessage(), "System Sync timed out in PRESET1 after 127 of 128 patches.");
    EXPECT_TRUE (editor->statusLog.getText().contains (
        "SYSTEM SYNC: timed out after receiving 127 of 128 Programs from PRESET1; no Program dump arrived for 12 seconds. "
        "Banks synced before it stay stored. Late A6 responses will be ignored.\n\n"));
    EXPECT_EQ (requestsSent(), juce::StringArray ({ "F0 00 00 0E 1D 0A 00 F7", "F0 00 00 0E 1D 0A 01 F7" })) << "PRESET2 is not asked for";

    EXPECT_EQ (cachedName (0, 127), slotName (0, 127));
    EXPECT_EQ (cachedName (1, 63), slotName (1, 63));
    EXPECT_EQ (cachedName (1, 64), "<none>");
    EXPECT_EQ (cachedName (2, 0), "<none>");
}
