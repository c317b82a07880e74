/*
 * Packs a selection into one 64-bit word and unpacks it again, so each operation is a single
 * atomic step without a lock. A zero word means empty, and write, take and clear replace the whole
 * word.
 */
#include "midi/QueuedHardwareSelection.h"

namespace
{
// Bit 63: an entry is present; bit 62: refresh the editor; bits 32..47: bank; bits 0..31: program.
constexpr juce::uint64 presentBit = juce::uint64 { 1 } << 63;
constexpr juce::uint64 refreshBit = juce::uint64 { 1 } << 62;
constexpr int bankShift = 32;
constexpr juce::uint64 bankMask = 0xffff;
// 31 bits hold every non-negative int, so bit 31 stays zero.
constexpr juce::uint64 programMask = 0x7fffffff;
} // namespace

void QueuedHardwareSelection::write (int bank, int program, bool refreshEditor) noexcept
{
    // An invalid selection also discards an older entry that was still waiting.
    if (bank < 0 || program < 0)
    {
        clear();
        return;
    }

    // Without the limit, a bank above 65535 would spill into the flag bits.
    const auto bankBits = juce::jmin (static_cast<juce::uint64> (bank), bankMask);
    const auto programBits = static_cast<juce::uint64> (program) & programMask;
    word.store (presentBit | (refreshEditor ? refreshBit : 0) | (bankBits << bankShift) | programBits);
}

std::optional<QueuedHardwareSelection::Entry> QueuedHardwareSelection::take() noexcept
{
    return decode (word.exchange (0));
}

void QueuedHardwareSelection::dropEditorRefresh() noexcept
{
    // On an empty word this leaves zero, so no entry appears.
    word.fetch_and (~refreshBit);
}

void QueuedHardwareSelection::clear() noexcept
{
    word.store (0);
}

std::optional<QueuedHardwareSelection::Entry> QueuedHardwareSelection::peek() const noexcept
{
    return decode (word.load());
}

std::optional<QueuedHardwareSelection::Entry> QueuedHardwareSelection::decode (juce::uint64 value) noexcept
{
    if ((value & presentBit) == 0)
        return std::nullopt;

    Entry entry;
    entry.bank = static_cast<int> ((value >> bankShift) & bankMask);
    entry.program = static_cast<int> (value & programMask);
    entry.refreshEditor = (value & refreshBit) != 0;
    return entry;
}
