/*
 * Finds the SysEx dump of a Program slot, looking first in a cache, then in the bank being
 * received and last in a file on disk. The tables, the received dumps, the number of the receiving
 * bank and the lock are referenced, not owned, so they must outlive the cache object. Its methods
 * touch this shared state only under the lock and check the slot before indexing. The free
 * functions at the end use none of it; they build file names, read files, and take names or dumps
 * out of raw data.
 */
#include "device/ProgramSysexCache.h"

#include "device/A6SysEx.h"
#include "device/ProgramImage.h"
#include "library/BoundedFile.h"
#include "library/ExtractProgramDump.h"

namespace
{
constexpr int cachedBankCount = 3;

// Does no checking of its own; the number must have passed isCacheableSlot.
size_t slotIndex (int value) noexcept
{
    return static_cast<size_t> (value);
}
} // namespace

ProgramSysexCache::ProgramSysexCache (SlotTable<juce::MemoryBlock>& dumps,
                                      SlotTable<bool>& valid,
                                      const int& bankBeingReceived,
                                      const std::array<juce::MemoryBlock, librarySlotsPerBank>& received,
                                      const std::array<bool, librarySlotsPerBank>& flags,
                                      juce::CriticalSection& cacheLock) noexcept
    : cachedDumps (dumps),
      cachedDumpValid (valid),
      receivingBank (bankBeingReceived),
      receivedDumps (received),
      receivedFlags (flags),
      lock (cacheLock)
{
}

bool ProgramSysexCache::isCacheableSlot (int bank, int program) noexcept
{
    return bank >= 0 && bank < cachedBankCount && program >= 0 && program < librarySlotsPerBank;
}

void ProgramSysexCache::clear()
{
    // One lock covers both loops, so a reader never sees a slot still marked valid after its dump
    // was emptied.
    const juce::ScopedLock scopedLock (lock);

    for (auto& bank : cachedDumps)
        for (auto& dump : bank)
            dump.reset();

    for (auto& bank : cachedDumpValid)
        bank.fill (false);
}

void ProgramSysexCache::store (int bank, int program, const juce::MemoryBlock& dump)
{
    // An empty dump is ignored and does not clear the slot, so a dump cached earlier stays in
    // place.
    if (! isCacheableSlot (bank, program) || dump.isEmpty())
        return;

    const juce::ScopedLock scopedLock (lock);
    cachedDumps[slotIndex (bank)][slotIndex (program)] = dump;
    cachedDumpValid[slotIndex (bank)][slotIndex (program)] = true;
}

bool ProgramSysexCache::read (int bank, int program, juce::MemoryBlock& out) const
{
    if (! isCacheableSlot (bank, program))
        return false;

    const juce::ScopedLock scopedLock (lock);

    if (! cachedDumpValid[slotIndex (bank)][slotIndex (program)])
        return false;

    // Copied while the lock is held, so the caller can go on using out after the slot changes.
    // When the slot is not valid, out keeps its previous contents.
    out = cachedDumps[slotIndex (bank)][slotIndex (program)];
    return ! out.isEmpty();
}

bool ProgramSysexCache::findReceived (int bank, int program, juce::MemoryBlock& out) const
{
    if (! isCacheableSlot (bank, program))
        return false;

    // A cached dump takes precedence over a received one. read takes and releases the lock itself.
    if (read (bank, program, out))
        return true;

    const juce::ScopedLock scopedLock (lock);

    // The received arrays are indexed by program only, so their entries mean something just for
    // the bank now being received.
    if (bank != receivingBank || ! receivedFlags[slotIndex (program)])
        return false;

    out = receivedDumps[slotIndex (program)];
    return ! out.isEmpty();
}

bool ProgramSysexCache::loadForSlot (int bank, int program, const juce::File& latestBankFolder,
                                     juce::MemoryBlock& out) const
{
    if (! isCacheableSlot (bank, program))
        return false;

    if (findReceived (bank, program, out))
        return true;

    if (latestBankFolder == juce::File())
        return false;

    // The file name holds only the program number, so the caller must pass the folder that belongs
    // to bank. The file is read outside this class's own locking, and its contents are not added
    // to the cache.
    return readProgramSysexFile (latestBankFolder.getChildFile (programSysexFileName (program)), out);
}

//==================================================================================================
juce::String programSysexFileName (int program)
{
    // Program 7 gives "program-007.syx"; the padding makes names sort in program order.
    return "program-" + juce::String (program).paddedLeft ('0', 3) + ".syx";
}

bool readProgramSysexFile (const juce::File& file, juce::MemoryBlock& out)
{
    auto contents = readBoundedFileBytes (file, maximumSysExFileBytes);

    // A failed read and an empty file are treated alike, and out is left unchanged.
    if (! contents.has_value() || contents->isEmpty())
        return false;

    out = std::move (*contents);
    return true;
}

juce::String programNameFromDump (const juce::MemoryBlock& dump)
{
    // Only the two exact dump lengths are unpacked; data of another size gives an empty name.
    if (dump.getSize() != static_cast<size_t> (A6SysExSizes::storedProgramDumpLength)
        && dump.getSize() != static_cast<size_t> (A6SysExSizes::editBufferDumpLength))
        return {};

    const auto image = unpackProgramDump (static_cast<const juce::uint8*> (dump.getData()),
                                          static_cast<int> (dump.getSize()));
    return image.empty() ? juce::String() : programNameFromImage (image);
}

DocumentSysexResult decodeProgramSysexBase64 (const juce::String& base64, int wantedProgram, juce::MemoryBlock& out)
{
    // Cleared first, so every failure below leaves out empty.
    out.reset();

    if (base64.isEmpty())
        return DocumentSysexResult::noText;

    juce::MemoryOutputStream decoded;

    if (! juce::Base64::convertFromBase64 (decoded, base64))
        return DocumentSysexResult::notBase64;

    const auto bytes = decoded.getMemoryBlock();
    auto dump = extractProgramDumpMessage (bytes, wantedProgram);

    if (dump.isEmpty())
        return DocumentSysexResult::noProgramDump;

    // The sizes must be compared before dump is moved away. A dump shorter than the decoded bytes
    // means the text held other data as well.
    const auto pickedFromMore = dump.getSize() < bytes.getSize();
    out = std::move (dump);
    return pickedFromMore ? DocumentSysexResult::programDumpAmongMore : DocumentSysexResult::programDump;
}
