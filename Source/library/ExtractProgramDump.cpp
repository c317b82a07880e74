/*
 * Finds the complete SysEx messages in a byte block and copies out one A6 Program dump.
 * findSysExMessages records only positions and header bytes; extractProgramDumpMessage chooses
 * among those spans and copySysExMessage makes the copy.
 */
#include "library/ExtractProgramDump.h"

std::vector<SysExMessageSpan> findSysExMessages (const juce::MemoryBlock& block)
{
    std::vector<SysExMessageSpan> spans;
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    const auto size = block.getSize();

    for (size_t start = 0; start < size; ++start)
    {
        if (bytes[start] != 0xF0)
            continue;

        // An F0 inside a message does not start another: F0 01 F0 02 F7 is one span of length 5.
        auto end = start + 1;
        while (end < size && bytes[end] != 0xF7)
            ++end;

        // Without an F7 up to the end, no later F0 can be closed either.
        if (end >= size)
            break;

        SysExMessageSpan span;
        span.offset = start;
        span.length = end - start + 1;

        const auto* message = bytes + start;
        span.byte6 = span.length > 6 ? message[6] : -1;
        // In an eight-byte message this is the closing F7 itself, read as 247.
        span.byte7 = span.length > 7 ? message[7] : -1;
        span.isA6 = span.length >= 8 && message[1] == 0x00 && message[2] == 0x00 && message[3] == 0x0E && message[4] == 0x1D;

        if (span.isA6)
        {
            span.opcode = message[5];
            span.isProgramDump = span.opcode == 0x00 || span.opcode == 0x02;
        }

        spans.push_back (span);
        start = end;
    }

    return spans;
}

juce::MemoryBlock copySysExMessage (const juce::MemoryBlock& block, const SysExMessageSpan& span)
{
    const auto size = static_cast<std::uint64_t> (block.getSize());

    // Subtracting avoids the overflow that offset + length could have: with 10 bytes, offset 8 and
    // length 3, 3 > 2 gives an empty block.
    if (span.length == 0 || span.offset > size || span.length > size - span.offset)
        return {};

    return juce::MemoryBlock (static_cast<const juce::uint8*> (block.getData()) + span.offset,
                              static_cast<size_t> (span.length));
}

juce::MemoryBlock extractProgramDumpMessage (const juce::MemoryBlock& block, int wantedProgram)
{
    const auto spans = findSysExMessages (block);
    const SysExMessageSpan* first = nullptr;

    for (const auto& span : spans)
    {
        if (! span.isProgramDump)
            continue;

        // A negative wantedProgram matches nothing, which leaves the first dump as the result.
        if (wantedProgram >= 0 && span.byte7 == wantedProgram)
            return copySysExMessage (block, span);

        if (first == nullptr)
            first = &span;
    }

    return first != nullptr ? copySysExMessage (block, *first) : juce::MemoryBlock();
}
