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
} // namespace

juce::String MainComponent::saveSyncCaptures (int bank)
{
    ensureLibraryFolders();
    const auto clamped = juce::jlimit (0, libraryBankCount - 1, bank);
    const auto name = fixedBankName (clamped);
    const auto latest = getLatestProgramBankDirectory (clamped);
    const auto stamped = getSyncCapturesDirectory().getChildFile ("ProgramBank-" + makeFileNameStem (name, "bank-" + juce::String (clamped))
                                                                  + "-" + captureFileTimeStamp (documentClock()));

    const auto latestWritten = writeSyncCaptureFolder (clamped, latest);
    const auto stampedWritten = writeSyncCaptureFolder (clamped, stamped);

    auto text = "SYNC CAPTURE: saved raw and unpacked Program dumps for " + name + ".\n" + "SYNC CAPTURE: latest folder: "
              + latest.getFullPathName() + "\n" + "SYNC CAPTURE: timestamped folder: " + stamped.getFullPathName() + "\n";

    if (! latestWritten || ! stampedWritten)
        text << "SYNC CAPTURE: one or more capture manifests could not be written.\n";

    return text + "\n";
}

bool MainComponent::writeSyncCaptureFolder (int bank, const juce::File& folder)
{
    folder.createDirectory();

    if (! folder.isDirectory())
        return false;

    // The MIDI thread waits only while the bank is copied, never while files are written.
    ReceivedProgramDumps received;
    {
        const juce::ScopedLock lock (programCacheLock);
        received = receivedProgramDumps;
    }

    const auto name = fixedBankName (bank);
    std::vector<SyncCaptureSlot> slots;

    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        const auto index = static_cast<size_t> (program);
        const auto& dump = received.dumps[index];

        if (! received.received[index] || dump.getSize() == 0)
            continue;

        const auto stem = syncCaptureProgramStem (program);
        SyncCaptureSlot slot;
        slot.program = program;
        slot.name = received.names[index];
        slot.savedRaw = writeCaptureBytes (folder.getChildFile (stem + captureSysExExtension), dump.getData(), dump.getSize());

        std::vector<juce::uint8> image;

        if (isStoredProgramDumpForCapture (dump))
            image = unpackProgramDumpMessage (static_cast<const juce::uint8*> (dump.getData()), static_cast<int> (dump.getSize()));

        slot.savedUnpacked = writeCaptureBytes (folder.getChildFile (stem + captureUnpackedExtension), image.data(), image.size());

        const auto capture = makeSyncProgramCapture (bank, name, program, slot.name, static_cast<int> (dump.getSize()), image);
        slot.savedJson = writeCaptureText (folder.getChildFile (stem + captureJsonExtension), libraryDocumentText (capture));
        slots.push_back (slot);
    }

    const auto manifest = makeSyncCaptureManifest (documentClock().toISO8601 (true), bank, name, slots);
    return writeCaptureText (folder.getChildFile ("manifest.json"), libraryDocumentText (manifest));
}
