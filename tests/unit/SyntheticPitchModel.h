/*
 * Builds the bytes of a pitch model file in memory, so that a test can choose the records a reader
 * will find. A test fills the maps of the model and then calls bytes(), which writes the header,
 * the frequency table and five record blocks in that order through the little-endian helpers.
 * Padding records in blocks 1 and 4 bring the total to PitchTable::fileSize, and the header counts
 * include them. The constants at the end are the keys under which a test can store a record for
 * the centre setting.
 */
#pragma once

// A measured pitch model file built from chosen records, for tests of the code that reads one.
#include "device/PitchTable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orvane::test
{
// Eight bytes of signature and seven 4-byte fields: 8 + 7 * 4 = 36. It has to follow any change to
// the header written in bytes(), because the padding is worked out from it.
inline constexpr size_t headerSize = 36;

// Writes the lowest byte first, so 0x0102 with width 2 becomes 02 01. The vector must already
// reach offset + width, and width may be at most 8, as a larger shift of a 64-bit value is
// undefined.
inline void putLittleEndian (std::vector<uint8_t>& bytes, size_t offset, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t> (value >> (8 * i));
}

inline void appendLittleEndian (std::vector<uint8_t>& bytes, uint64_t value, size_t width)
{
    bytes.resize (bytes.size() + width);
    putLittleEndian (bytes, bytes.size() - width, value, width);
}

/** A pitch model file in the A6A4M001 format with chosen records. The file size is fixed, so
    blocks 1 and 4 are filled up with records whose keys lie above every real key. */
struct SyntheticModel
{
    std::vector<uint32_t> frequencies = std::vector<uint32_t> (65536);
    // Maps keep their keys unique and ascending, so each block is written in key order however a
    // test inserts its records.
    std::map<uint64_t, int32_t> measured;
    std::map<uint32_t, int8_t> level2, level3, level4;
    std::map<uint64_t, int8_t> level5;

    SyntheticModel()
    {
        // Strictly rising values, from 10000 at index 0 to 206605 at index 65535, make every entry
        // distinct.
        for (size_t i = 0; i < frequencies.size(); ++i)
            frequencies[i] = static_cast<uint32_t> (10000 + 3 * i);
    }

    std::vector<uint8_t> bytes() const
    {
        const auto shortBlocks = level2.size() + level3.size() + level4.size();
        size_t padding4 = 0;

        // Finds how many 5-byte records block 4 needs before blocks 2 to 5 together fill a
        // multiple of 12 bytes, the size of a block 1 record. One short record alone needs 11 more
        // (60 bytes); one level 5 record alone needs 3 (9 + 15 = 24). As 5 and 12 share no factor,
        // the loop ends after at most 11 steps.
        while ((5 * (shortBlocks + padding4) + 9 * level5.size()) % 12 != 0)
            ++padding4;

        // Block 1 takes whatever the other parts leave. The subtraction is unsigned, so the chosen
        // records must fit into the file size, and measured must not hold more than count1 records
        // because the loop below can only add.
        const auto rest = PitchTable::fileSize - headerSize - 4 * frequencies.size()
                          - 5 * (shortBlocks + padding4) - 9 * level5.size();
        const auto count1 = rest / 12;

        std::vector<uint8_t> out;
        out.insert (out.end(), { 'A', '6', 'A', '4', 'M', '0', '0', '1' });
        appendLittleEndian (out, 1, 4);
        appendLittleEndian (out, frequencies.size(), 4);
        appendLittleEndian (out, count1, 4);
        appendLittleEndian (out, level2.size(), 4);
        appendLittleEndian (out, level3.size(), 4);
        appendLittleEndian (out, level4.size() + padding4, 4);
        appendLittleEndian (out, level5.size(), 4);

        for (auto f : frequencies)
            appendLittleEndian (out, f, 4);

        for (const auto& [key, value] : measured)
        {
            appendLittleEndian (out, key, 8);
            appendLittleEndian (out, static_cast<uint32_t> (value), 4);
        }

        for (size_t i = measured.size(); i < count1; ++i)
        {
            // Counting on from measured.size() keeps these keys ascending and distinct. They start
            // at 2^40, well above centreMeasuredKey.
            appendLittleEndian (out, (uint64_t { 1 } << 40) + i, 8);
            appendLittleEndian (out, 0, 4);
        }

        const auto appendShort = [&out] (const std::map<uint32_t, int8_t>& records, size_t padding)
        {
            for (const auto& [key, value] : records)
            {
                appendLittleEndian (out, key, 4);
                appendLittleEndian (out, static_cast<uint8_t> (value), 1);
            }

            for (size_t i = 0; i < padding; ++i)
            {
                // With at most 11 padding records the key ends at 0xffffff0a, so it cannot wrap
                // round to a low key.
                appendLittleEndian (out, 0xffffff00u + i, 4);
                appendLittleEndian (out, 0x7f, 1);
            }
        };

        appendShort (level2, 0);
        appendShort (level3, 0);
        appendShort (level4, padding4);

        for (const auto& [key, value] : level5)
        {
            appendLittleEndian (out, key, 8);
            appendLittleEndian (out, static_cast<uint8_t> (value), 1);
        }

        return out;
    }
};

// Keys of the centre setting (2048, 2048, 2048): no semitone, cents or fine steps.
inline constexpr uint32_t centreLevel2Key = 32896;
inline constexpr uint32_t centreLevel3Key = 1579024;
inline constexpr uint32_t centreLevel4Key = 67125252;
inline constexpr uint64_t centreLevel5Key = 274945034240ull;
inline constexpr uint64_t centreMeasuredKey = 34368129024ull;

} // namespace orvane::test
