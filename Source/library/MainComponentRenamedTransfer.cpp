// A renamed USER Program reaches the A6 inside a whole stored Program dump: the A6's own edit
// buffer is fetched, the name written into it, the USER slot selected and the dump sent into
// it, and the A6 made to reload the slot. The slot's cached dump takes the name at once.
#include "editor/MainComponent.h"

#include "device/A6SysEx.h"
#include "device/ProgramImage.h"
#include "midi/A6SysExResponses.h"
#include "midi/MonotonicClock.h"

namespace
{
// Counted from the moment the rename was stored to the arrival of the edit buffer. An answer after
// exactly 5000 ms still counts, one after 5001 ms is too late.
constexpr juce::uint32 renameAnswerLimitMilliseconds = 5000;
constexpr int renamedDumpDelayMilliseconds = 220;
constexpr size_t storedProgramDumpLength = 2350;

// The values are unsigned and 32 bits wide, so a difference stays right when the clock wraps in
// between: 0x00000100 - 0xFFFFFF00 gives 512.
juce::uint32 timeGetTime() noexcept
{
    return static_cast<juce::uint32> (MonotonicClock::nowMilliseconds());
}

const juce::uint8* bytesOf (const juce::MemoryBlock& block)
{
    return static_cast<const juce::uint8*> (block.getData());
}

/** The dump with the name written into its image, header kept; empty when it cannot take it. */
ByteVector renamedCopy (const juce::MemoryBlock& dump, const juce::String& name)
{
    // A dump that cannot be unpacked yields an empty image. It ends like a refused name, so
    // callers test one thing only: whether the returned vector is empty.
    auto image = unpackProgramDump (bytesOf (dump), static_cast<int> (dump.getSize()));

    if (image.empty() || ! setProgramNameInImage (image, name))
        return {};

    return buildEditedDumpFromReceived (bytesOf (dump), static_cast<int> (dump.getSize()), image);
}

/** The delayed step of a rename: the dump goes out 220 ms after the USER slot was selected. */
struct RenamedDumpSend
{
    // Becomes null when the editor is deleted, so the delayed step can outlive the window it was
    // started from.
    juce::Component::SafePointer<MainComponent> editor;
    juce::MemoryBlock dump;
    int channel = 1;
    int program = 0;
    juce::String name;
};

void sendRenamedProgramDump (const RenamedDumpSend& send)
{
    auto* editor = send.editor.getComponent();

    if (editor == nullptr)
        return;

    // Tested again here because the output may have been closed during the wait after the slot was
    // selected.
    if (! editor->hasMidiOutput())
    {
        editor->appendMonitorLog ("Renamed Program dump was not sent because the MIDI output was closed.\n");
        return;
    }

    editor->sendMidiToA6 (juce::MidiMessage (send.dump.getData(), static_cast<int> (send.dump.getSize())));
    // Cached under bank 0, the USER bank, with the same bytes that were just sent.
    editor->storeProgramSysex (0, send.program, send.dump);
    editor->scheduleActivationRefresh (send.channel, 0, send.program, true, "renamed Program");
    editor->appendMonitorLog ("Sent renamed Program dump to A6 USER " + threeDigitProgram (send.program) + " as " + send.name
                             + ". A delayed Program Change refresh will reload the renamed slot on the A6.\n");
}
} // namespace

// Returns true only when a cached dump was found and could take the name. On false the cached dump
// is unchanged; renameProgram keeps the new name all the same and uses the result for its log line
// only.
bool MainComponent::renameCachedProgramSysEx (int bank, int program, const juce::String& name)
{
    if (bank < 0 || bank > lastProgramBank || program < 0 || program >= librarySlotsPerBank)
        return false;

    juce::MemoryBlock dump;

    if (! loadProgramSysexForSlot (bank, program, dump))
        return false;

    const auto rebuilt = renamedCopy (dump, name);

    if (rebuilt.empty())
        return false;

    const juce::MemoryBlock block (rebuilt.data(), rebuilt.size());
    // Held over both the cache and the list of received dumps, so that code taking the same lock
    // does not find the new name in one and the old name in the other.
    const juce::ScopedLock lock (programCacheLock);
    storeProgramSysex (bank, program, block);

    if (receivedProgramDumps.bank == bank && receivedProgramDumps.received[static_cast<size_t> (program)])
    {
        receivedProgramDumps.dumps[static_cast<size_t> (program)] = block;
        receivedProgramDumps.names[static_cast<size_t> (program)] = name;
    }

    return true;
}

// Sends no dump itself. It notes the rename and asks for the edit buffer; handleRenameEditBuffer
// does the rest when the answer arrives. The bank argument is ignored, as the target is bank 0 in
// any case.
void MainComponent::sendRenamedProgramName (int, int program, const juce::String& name)
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("Program name was not sent to A6 because no MIDI output is open.\n");
        return;
    }

    // Stored before the request goes out, so that the answer finds it. A second rename made before
    // the answer replaces the first.
    pendingRenameSend = { true, 0, clampLibraryProgram (program), name, timeGetTime() };
    requestProgramEditBuffer ("before sending renamed Program name", -1);
}

// True means that dumpToReplace now holds the stored dump with the new name. On false it is
// unchanged, except after a late answer for the slot that is still selected.
bool MainComponent::handleRenameEditBuffer (const juce::MemoryBlock& received, juce::MemoryBlock& dumpToReplace)
{
    if (! pendingRenameSend.pending)
        return false;

    const auto pending = pendingRenameSend;
    // Cleared before the checks, so one answer uses up the request whatever the outcome, and a
    // later edit buffer is not mistaken for it.
    pendingRenameSend = {};

    const auto isPendingSlot = selectedBank == 0 && getSelectedProgram() == pending.program;

    if (timeGetTime() - pending.requestTime > renameAnswerLimitMilliseconds)
    {
        appendMonitorLog ("Skipped Program name send to A6 because the edit-buffer response arrived too late.\n");

        // The slot keeps the new name: the answer that is about to name and cache it carries it.
        if (isPendingSlot)
            if (const auto renamed = renamedCopy (dumpToReplace, pending.name); ! renamed.empty())
                dumpToReplace = juce::MemoryBlock (renamed.data(), renamed.size());

        return false;
    }

    // The edit buffer belongs to the Program now selected. Writing it into the pending slot would
    // overwrite that slot with another sound.
    if (! isPendingSlot)
    {
        appendMonitorLog ("Skipped Program name send to A6 because the selected Program changed before the edit buffer arrived.\n");
        return false;
    }

    auto image = unpackProgramDump (bytesOf (received), static_cast<int> (received.getSize()));

    if (image.empty() || ! setProgramNameInImage (image, pending.name))
    {
        appendMonitorLog ("Program name was not sent to A6 because the edit-buffer name bytes could not be updated.\n");
        return false;
    }

    const auto stored = buildStoredProgramDump (image, 0, pending.program);

    // Anything but a full-length dump stops here, before the cache or the A6 is touched.
    if (stored.size() != storedProgramDumpLength)
    {
        appendMonitorLog ("Program name was not sent to A6 because the stored Program SysEx could not be rebuilt.\n");
        return false;
    }

    dumpToReplace = juce::MemoryBlock (stored.data(), stored.size());
    storeProgramSysex (0, pending.program, dumpToReplace);
    selectUserSlotThenSendRename (pending.program, dumpToReplace, pending.name);

    appendMonitorLog ("Prepared renamed Program dump for A6 USER slot: " + bankIds[slotBankIndex (selectedBank)] + " "
                     + threeDigitProgram (pending.program) + " " + pending.name + ".\n");
    return true;
}

void MainComponent::selectUserSlotThenSendRename (int program, const juce::MemoryBlock& dump, const juce::String& name)
{
    if (! hasMidiOutput())
    {
        appendMonitorLog ("Program name was not sent to A6 because no MIDI output is open.\n");
        return;
    }

    program = clampLibraryProgram (program);
    // The limit keeps the channel in the status byte: 0 becomes 1 and is sent as 0xC0, while 16 is
    // sent as 0xCF.
    const auto channel = juce::jlimit (1, 16, a6GlobalState.programChannel.load());

    queuedHardwareSelection.clear();
    // Announced before the messages go out, so that an echo cannot come back before it is
    // expected.
    expectSelectionEcho (0, program);
    sendModeSelect (false);
    sendBankSelect (channel, 0);
    sendMidiToA6 (juce::MidiMessage (0xC0 | (channel - 1), program & 0x7F));
    appendMonitorLog ("Selected A6 USER " + threeDigitProgram (program) + " before sending renamed Program dump.\n");

    RenamedDumpSend send { juce::Component::SafePointer<MainComponent> (this), dump, channel, program, name };
    // The lambda holds its own copy of the dump and the name, because the caller's references may
    // be gone when it runs.
    runAfterDelay (renamedDumpDelayMilliseconds, [send] { sendRenamedProgramDump (send); });
}
