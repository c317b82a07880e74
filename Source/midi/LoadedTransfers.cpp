/*
 * Prepares Programs loaded from the library for sending to the A6, addressed to a chosen bank and
 * slot. A single dump is checked, unpacked and built again with the new address; a bank does this
 * for each slot and succeeds only as a whole. Failure shows as an empty result with the reason in
 * error, which is cleared at the start of each call.
 */
#include "midi/LoadedTransfers.h"

#include "device/A6SysEx.h"

#include <limits>

namespace LoadedTransfers
{
juce::MemoryBlock rebuildStoredProgramDump (const juce::MemoryBlock& dump, int bankByte, int program, juce::String& error)
{
    error.clear();

    // Negative numbers cannot travel in a data byte either.
    if (bankByte < 0 || bankByte >= 128)
    {
        error = "The selected Bank number is outside the A6 Program bank range.";
        return {};
    }

    if (program < 0 || program >= 128)
    {
        error = "The selected Program number is outside the A6 Program range.";
        return {};
    }

    const auto* bytes = static_cast<const juce::uint8*> (dump.getData());
    // The size is capped before the cast, since a block larger than an int can hold could
    // otherwise turn into a negative length.
    const auto length = static_cast<int> (juce::jmin (dump.getSize(), static_cast<size_t> (std::numeric_limits<int>::max())));

    if (! parseProgramDumpHeader (bytes, length).valid)
    {
        error = "The Program SysEx dump does not match the documented A6 Program dump layout.";
        return {};
    }

    const auto image = unpackProgramDump (bytes, length);

    if (image.empty())
    {
        error = "The Program SysEx payload could not be unpacked.";
        return {};
    }

    // The address comes from the arguments, so the bank and program the dump was stored under do
    // not matter.
    const auto rebuilt = buildStoredProgramDump (image, bankByte, program);

    if (static_cast<int> (rebuilt.size()) != A6SysExSizes::storedProgramDumpLength)
    {
        error = "The Program SysEx payload could not be rebuilt as an A6 stored Program dump.";
        return {};
    }

    return { rebuilt.data(), rebuilt.size() };
}

std::vector<juce::MemoryBlock> buildBankTransferDumps (const std::array<juce::MemoryBlock, librarySlotsPerBank>& sources,
                                                       int targetBankByte, juce::String& error)
{
    error.clear();
    std::vector<juce::MemoryBlock> dumps;
    int missing = 0, invalid = 0;

    // The loop goes on after a bad slot so that the error can give full counts. The slot index
    // becomes the program number, which keeps the dumps in program order.
    for (int program = 0; program < librarySlotsPerBank; ++program)
    {
        const auto& source = sources[static_cast<size_t> (program)];

        if (source.isEmpty())
        {
            ++missing;
            continue;
        }

        juce::String reason;
        auto rebuilt = rebuildStoredProgramDump (source, targetBankByte, program, reason);

        if (rebuilt.isEmpty())
            ++invalid;
        else
            dumps.push_back (std::move (rebuilt));
    }

    if (missing > 0 || invalid > 0 || dumps.size() != static_cast<size_t> (librarySlotsPerBank))
    {
        error = "The loaded Bank cannot be transferred because it does not contain 128 valid A6 Program SysEx dumps.";

        if (missing > 0)
            error << "\n\nMissing Program dumps: " << missing;

        if (invalid > 0)
            error << "\nInvalid Program dumps: " << invalid;

        // A partial bank is not returned: with 3 empty slots and 1 invalid dump, the 124 good ones
        // are dropped as well.
        dumps.clear();
    }

    return dumps;
}

juce::String bankTransferTargetLabel (int targetBankByte)
{
    switch (targetBankByte)
    {
        case 1:
            return "PRESET 1 (A6 bank byte 1)";
        case 2:
            return "PRESET 2 (A6 bank byte 2)";
        default:
            return "USER (A6 bank byte 0)";
    }
}

bool isBankTransferProgressStep (int sent, int total) noexcept
{
    // For 128 Programs this holds at 1, 16, 32 and so on up to 128, nine steps in all. The last
    // test covers totals that are not a multiple of 16.
    return sent == 1 || sent % 16 == 0 || sent == total;
}
} // namespace LoadedTransfers
