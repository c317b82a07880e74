#pragma once

#include "library/LibraryModel.h"

#include <juce_core/juce_core.h>

#include <array>

/** The raw Program dumps the program remembers per library slot, and the bank being
    received from the A6, looked at through the one lock that guards both.

    The object does not own the stores: MainComponent keeps them (the MIDI thread writes
    the received bank under the same lock) and builds one of these around them when it
    needs the lookups. Only banks 0-2 (USER, PRESET1, PRESET2) are stored or read. Each
    operation holds the lock only while it copies; no file is read under it. */
class ProgramSysexCache
{
public:
    ProgramSysexCache (SlotTable<juce::MemoryBlock>& cachedDumps,
                       SlotTable<bool>& cachedDumpValid,
                       const int& receivingBank,
                       const std::array<juce::MemoryBlock, librarySlotsPerBank>& receivedDumps,
                       const std::array<bool, librarySlotsPerBank>& receivedFlags,
                       juce::CriticalSection& lock) noexcept;

    /** True for the banks the cache keeps (0-2) and programs 0..127. */
    static bool isCacheableSlot (int bank, int program) noexcept;

    /** Frees every one of the 640 slots and clears every valid flag. */
    void clear();

    /** Keeps a copy of a non-empty dump for a cacheable slot; anything else is ignored.
        The content is not checked. */
    void store (int bank, int program, const juce::MemoryBlock& dump);

    /** Copies the slot's cached dump into out; true when it was set and is not empty.
        Leaves out as it was when the slot holds nothing. */
    bool read (int bank, int program, juce::MemoryBlock& out) const;

    /** The cached dump, else the received dump of that program when bank is the bank
        being received. */
    bool findReceived (int bank, int program, juce::MemoryBlock& out) const;

    /** findReceived, else the whole file programSysexFileName (program) in the given
        latest-received-bank folder (at least one byte, not checked further). */
    bool loadForSlot (int bank, int program, const juce::File& latestBankFolder, juce::MemoryBlock& out) const;

private:
    SlotTable<juce::MemoryBlock>& cachedDumps;
    SlotTable<bool>& cachedDumpValid;
    const int& receivingBank;
    const std::array<juce::MemoryBlock, librarySlotsPerBank>& receivedDumps;
    const std::array<bool, librarySlotsPerBank>& receivedFlags;
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE (ProgramSysexCache)
};

/** "program-" + the program 0..127 in three digits + ".syx": the name of a slot's dump in
    a received bank folder. */
juce::String programSysexFileName (int program);

/** Reads the whole of a file that is not a folder into out; true when at least one byte
    was read. out is left as it was on failure. */
bool readProgramSysexFile (const juce::File& file, juce::MemoryBlock& out);

/** The name of the Program a dump carries; empty for anything but a valid Program dump. */
juce::String programNameFromDump (const juce::MemoryBlock& dump);

/** What decodeProgramSysexBase64 found in a document's "sysexBase64" text. */
enum class DocumentSysexResult
{
    noText,               ///< the text is empty
    notBase64,            ///< the text is not valid Base64
    noProgramDump,        ///< the bytes hold no A6 Program dump
    programDump,          ///< one Program dump, the whole of the bytes
    programDumpAmongMore  ///< one Program dump picked from more bytes
};

/** Decodes standard Base64 text and picks one Program dump from it (the one for
    wantedProgram when present, else the first). out is emptied first and holds the dump
    when the result is programDump or programDumpAmongMore. */
DocumentSysexResult decodeProgramSysexBase64 (const juce::String& base64, int wantedProgram, juce::MemoryBlock& out);
