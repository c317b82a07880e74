/*
 * Checks a byte block as a pitch model and then answers lookups straight from those bytes.
 * validatePitchTable turns the header's six counts into views, each a start pointer and a count,
 * and sets valid only when the whole layout fits exactly. No lookup reads a block unless valid is
 * set; frequencyAt indexes block 0 directly, while the keyed lookups share the binary search in
 * find.
 */
#include "device/PitchTable.h"

#include <cstring>

namespace
{
constexpr char magic[] = "A6A4M001";
constexpr size_t magicSize = 8;
// 8 bytes of magic, 4 of version and six 4-byte counts make 36, where block 0 starts.
constexpr size_t headerSize = 36;
// Block 0 holds bare 4-byte values, the others key plus value (8 + 4, 4 + 1, 8 + 1). The widths
// passed to find must add up to these, or the search would land between records.
constexpr size_t recordSizes[6] { 4, 12, 5, 5, 5, 9 };

// Starts from the highest byte, so bytes 01 02 give 0x0201 = 513 whatever the host's byte order or
// the alignment of p. The result holds at most 8 bytes.
uint64_t readLittleEndian (const uint8_t* p, size_t bytes) noexcept
{
    uint64_t value = 0;

    for (size_t i = bytes; i > 0; --i)
        value = (value << 8) | p[i - 1];

    return value;
}
} // namespace

bool PitchTable::validatePitchTable (const void* data, size_t size) noexcept
{
    clear();

    // Checked against the bytes actually present as well as the format's size, so that a
    // short or padded resource can never be read past its end.
    if (data == nullptr || size != fileSize)
        return false;

    const auto* bytes = static_cast<const uint8_t*> (data);

    if (std::memcmp (bytes, magic, magicSize) != 0 || readLittleEndian (bytes + 8, 4) != 1)
        return false;

    uint64_t offset = headerSize;

    for (size_t i = 0; i < 6; ++i)
    {
        const auto count = static_cast<uint32_t> (readLittleEndian (bytes + 12 + 4 * i, 4));
        // Multiplied in 64 bits: a count near 2^32 times 12 would wrap in 32 bits and could seem
        // to fit.
        const auto length = static_cast<uint64_t> (count) * recordSizes[i];

        // A block that does not fit gets no view; the next one starts at the same place.
        if (offset + length > fileSize)
            continue;

        blocks[i] = { bytes + offset, count };
        offset += length;
    }

    // A count of 0 still yields a non-null view, so an empty keyed block passes; a skipped block
    // keeps its null pointer and fails. The offset test rejects counts that leave bytes over.
    bool complete = blocks[0].data != nullptr && blocks[0].count == pitchPositions && offset == fileSize;

    for (const auto& block : blocks)
        complete = complete && block.data != nullptr;

    if (! complete)
    {
        clear();
        return false;
    }

    valid = true;
    return true;
}

void PitchTable::clear() noexcept
{
    for (auto& block : blocks)
        block = {};

    valid = false;
}

uint32_t PitchTable::frequencyAt (int position) const noexcept
{
    if (! valid || position < 0 || static_cast<uint32_t> (position) >= blocks[0].count)
        return 0;

    return static_cast<uint32_t> (readLittleEndian (blocks[0].data + 4 * static_cast<size_t> (position), 4));
}

std::optional<int32_t> PitchTable::measuredFrequency (uint64_t key) const noexcept
{
    if (const auto value = find (blocks[1], key, 8, 4))
        return static_cast<int32_t> (static_cast<uint32_t> (*value));

    return std::nullopt;
}

std::optional<int8_t> PitchTable::character (int level, uint32_t key) const noexcept
{
    // The level doubles as the block index, so this range keeps out the blocks with other record
    // widths.
    if (level < 2 || level > 4)
        return std::nullopt;

    if (const auto value = find (blocks[level], key, 4, 1))
        return static_cast<int8_t> (static_cast<uint8_t> (*value));

    return std::nullopt;
}

std::optional<int8_t> PitchTable::wideCharacter (uint64_t key) const noexcept
{
    if (const auto value = find (blocks[5], key, 8, 1))
        return static_cast<int8_t> (static_cast<uint8_t> (*value));

    return std::nullopt;
}

std::optional<uint64_t> PitchTable::find (const Block& block, uint64_t key, size_t keyBytes,
                                          size_t valueBytes) const noexcept
{
    if (! valid || block.data == nullptr)
        return std::nullopt;

    const auto recordSize = keyBytes + valueBytes;
    size_t lo = 0;
    size_t hi = block.count;

    // A match can only lie in [lo, hi), which relies on ascending keys. An empty block starts with
    // lo == hi and finds nothing.
    while (lo < hi)
    {
        const auto mid = lo + (hi - lo) / 2;
        const auto* record = block.data + mid * recordSize;
        const auto recordKey = readLittleEndian (record, keyBytes);

        if (recordKey == key)
            return readLittleEndian (record + keyBytes, valueBytes);

        if (recordKey < key)
            lo = mid + 1;
        else
            hi = mid;
    }

    return std::nullopt;
}
