#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

/** Read-only lookup views over a measured oscillator pitch model in its file format:

    "A6A4M001", version 1, six record counts, then block 0 (65536 uint32 frequencies in
    hundredths of a hertz, indexed by pitch position) and blocks 1-5 of keyed records sorted
    by key. All integers are little-endian and the file is exactly fileSize bytes.

    The table does not copy the bytes: they must outlive it (the embedded resource does).
*/
class PitchTable
{
public:
    /** Exact size of a valid model file. */
    static constexpr size_t fileSize = 1945108;
    /** Number of block-0 frequencies, one per pitch position. */
    static constexpr uint32_t pitchPositions = 65536;

    /** An empty, invalid table. */
    PitchTable() = default;

    /** Validates data as a model file and builds the views; the table stays invalid (and
        estimates fall back to equal temperament) unless every check passes. Any bytes are
        accepted: nothing outside data..data + size is read. Returns isValid(). */
    bool validatePitchTable (const void* data, size_t size) noexcept;

    /** Drops every view; the table becomes invalid. */
    void clear() noexcept;

    /** True when a complete, well-formed model is in view. */
    bool isValid() const noexcept           { return valid; }

    /** Block 0: hundredths of a hertz at a pitch position 0..65535; 0 when invalid or out of range. */
    uint32_t frequencyAt (int position) const noexcept;

    /** Block 1: measured hundredths of a hertz of a raw (semitone, cents, fine) key. */
    std::optional<int32_t> measuredFrequency (uint64_t key) const noexcept;

    /** Blocks 2-4 (level 2, 3 or 4): the signed character byte stored for a 32-bit key. */
    std::optional<int8_t> character (int level, uint32_t key) const noexcept;

    /** Block 5: the signed character byte stored for a 64-bit key. */
    std::optional<int8_t> wideCharacter (uint64_t key) const noexcept;

private:
    struct Block
    {
        const uint8_t* data = nullptr;
        uint32_t count = 0;
    };

    /** Binary search of a block's records by their leading little-endian key; the value's
        bytes as an unsigned number. */
    std::optional<uint64_t> find (const Block& block, uint64_t key, size_t keyBytes,
                                  size_t valueBytes) const noexcept;

    Block blocks[6];
    bool valid = false;
};
