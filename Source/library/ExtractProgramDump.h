#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/** One complete SysEx message (F0 ... F7) found in a block of bytes. */
struct SysExMessageSpan
{
    std::uint64_t offset = 0;   ///< index of the F0 in the block
    std::uint64_t length = 0;   ///< bytes from the F0 to the closing F7, both included
    int opcode = -1;            ///< byte 5 of an A6 message, else -1
    int byte6 = -1;             ///< byte 6 when the message has one, else -1
    int byte7 = -1;             ///< byte 7 when the message has one, else -1
    bool isA6 = false;          ///< at least 8 bytes and bytes 1-4 are 00 00 0E 1D
    bool isProgramDump = false; ///< an A6 message with opcode 00 or 02
};

/** The complete SysEx messages of a block, in block order. A message runs from an F0 to
    the first F7 after it; bytes between messages and an unfinished tail are ignored. */
std::vector<SysExMessageSpan> findSysExMessages (const juce::MemoryBlock& block);

/** A copy of the span's bytes; empty when the span is empty or reaches past the block. */
juce::MemoryBlock copySysExMessage (const juce::MemoryBlock& block, const SysExMessageSpan& span);

/** The A6 Program dump of the block whose program byte (byte 7) equals wantedProgram
    (when that is 0 or more), else the first A6 Program dump, else an empty block. */
juce::MemoryBlock extractProgramDumpMessage (const juce::MemoryBlock& block, int wantedProgram);
