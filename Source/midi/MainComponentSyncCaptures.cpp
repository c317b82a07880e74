// Sync captures: every completely received bank is kept as raw material for mapping work, in
// the bank's latest folder and in a new time-stamped folder.
#include "editor/MainComponent.h"

#include "midi/SyncCaptures.h"
#include "library/DocumentJson.h"
#include "library/LibraryNames.h"
#include "library/SafeFileWriter.h"

namespace
{
juce::String fixedBankName (int bank)
{
    return factoryBankIds[static_cast<size_t> (juce::jlimit (0, libraryBankCount - 1, bank))];
}

// A bank is 770 files written in one timer tick; waiting for the disk after each of them
// would hold the editor for seconds.
bool writeCaptureBytes (const juce::File& file, const void* data, size_t size)
{
    return replaceFileContentWithoutWaitingForDisk (file, data, size);
}

bool writeCaptureText (const juce::File& file, const juce::String& text)
{
    const auto utf8 = text.toUTF8();
    return writeCaptureBytes (file, utf8.getAddress(), utf8.sizeInBytes() - 1);
}

/** One received Program as both capture folders hold it, described once. */
struct ReceivedProgramCapture
{
    SyncCaptureSlot slot;
    const juce::MemoryBlock* dump = nullptr;
    std::vector<juce::uint8> image;
    juce::String json;
};

/** The received Programs of the bank with their images and descriptions. */
std::vector<ReceivedProgramCapture> describeReceivedBank (int bank, const MainComponent::ReceivedProgramDumps& received)
{
    const auto name = fixedBankName (bank);
    std::vector<ReceivedProgramCapture> programs;

    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        const auto index = static_cast<size_t> (program);
        const auto& dump = received.dumps[index];

        if (! received.received[index] || dump.getSize() == 0)
            continue;

        ReceivedProgramCapture capture;
        capture.slot.program = program;
        capture.slot.name = received.names[index];
        capture.dump = &dump;

        if (isStoredProgramDumpForCapture (dump))
            capture.image = unpackProgramDumpMessage (static_cast<const juce::uint8*> (dump.getData()), static_cast<int> (dump.getSize()));

        capture.json = libraryDocumentText (makeSyncProgramCapture (bank, name, program, capture.slot.name, static_cast<int> (dump.getSize()),
                                                                    capture.image));
        programs.push_back (std::move (capture));
    }

    return programs;
}

/** Writes the three files of every Program and the manifest; true when the manifest was
    written. */
bool writeDescribedBank (const juce::File& folder, int bank, std::vector<ReceivedProgramCapture> programs, const juce::String& capturedAt)
{
    folder.createDirectory();

    if (! folder.isDirectory())
        return false;

    std::vector<SyncCaptureSlot> slots;

    for (auto& capture : programs)
    {
        const auto stem = syncCaptureProgramStem (capture.slot.program);
        capture.slot.savedRaw = writeCaptureBytes (folder.getChildFile (stem + captureSysExExtension), capture.dump->getData(),
                                                   capture.dump->getSize());
        capture.slot.savedUnpacked = writeCaptureBytes (folder.getChildFile (stem + captureUnpackedExtension), capture.image.data(),
                                                        capture.image.size());
        capture.slot.savedJson = writeCaptureText (folder.getChildFile (stem + captureJsonExtension), capture.json);
        slots.push_back (capture.slot);
    }

    const auto manifest = makeSyncCaptureManifest (capturedAt, bank, fixedBankName (bank), slots);
    return writeCaptureText (folder.getChildFile ("manifest.json"), libraryDocumentText (manifest));
}

/** The received bank, copied under the receive lock: the MIDI thread waits only while it is
    copied, never while files are written. */
MainComponent::ReceivedProgramDumps copyReceivedBank (MainComponent& editor)
{
    const juce::ScopedLock lock (editor.programCacheLock);
    return editor.receivedProgramDumps;
}
} // namespace

juce::String MainComponent::saveSyncCaptures (int bank)
{
    ensureLibraryFolders();
    const auto clamped = juce::jlimit (0, libraryBankCount - 1, bank);
    const auto name = fixedBankName (clamped);
    const auto now = documentClock();
    const auto latest = getLatestProgramBankDirectory (clamped);
    const auto stamped = getSyncCapturesDirectory().getChildFile ("ProgramBank-" + makeFileNameStem (name, "bank-" + juce::String (clamped))
                                                                  + "-" + captureFileTimeStamp (now));

    // Both folders hold the same files: the bank is copied and described once.
    const auto received = copyReceivedBank (*this);
    const auto programs = describeReceivedBank (clamped, received);
    const auto latestWritten = writeDescribedBank (latest, clamped, programs, now.toISO8601 (true));
    const auto stampedWritten = writeDescribedBank (stamped, clamped, programs, now.toISO8601 (true));

    auto text = "SYNC CAPTURE: saved raw and unpacked Program dumps for " + name + ".\n" + "SYNC CAPTURE: latest folder: "
              + latest.getFullPathName() + "\n" + "SYNC CAPTURE: timestamped folder: " + stamped.getFullPathName() + "\n";

    if (! latestWritten || ! stampedWritten)
        text << "SYNC CAPTURE: one or more capture manifests could not be written.\n";

    return text + "\n";
}

bool MainComponent::writeSyncCaptureFolder (int bank, const juce::File& folder)
{
    const auto received = copyReceivedBank (*this);
    return writeDescribedBank (folder, bank, describeReceivedBank (bank, received), documentClock().toISO8601 (true));
}
