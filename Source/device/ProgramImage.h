#pragma once

#include "device/A6SysEx.h"

#include <cstdint>
#include <vector>

/** One A6 Program as it lies in the instrument's memory: 2048 bytes beginning A6 0A,
    the name in bytes 2-17, 16-bit fields big-endian (high byte at the lower offset).

    The program only ever writes names and a few envelope values into an image; every
    write goes through a guard that refuses the bytes and bits the A6 keeps for itself. */
using ProgramImage = ByteVector;

/** A run of bytes of the Program image that the program must never write. */
struct ReservedByteRange
{
    std::uint64_t offset = 0;       ///< first byte
    std::uint64_t length = 0;       ///< number of bytes
    const char* description = "";
    bool reservedSpace = false;     ///< false for the value ranges the A6 computes itself
    bool protectedRange = true;
};

/** Reserved bits of one byte of the Program image; set bits are reserved. */
struct ReservedBitMask
{
    std::uint64_t offset = 0;
    juce::uint8 mask = 0;
    const char* description = "";
};

//==================================================================================================
/** True for 2048 bytes beginning A6 0A. */
bool isValidProgramImage (const ByteVector& image) noexcept;

/** The printable characters (20..7E hex) of bytes 2-17, as far as the vector reaches,
    in order and trimmed of spaces; empty when nothing printable remains. The signature
    is not tested, so Mix images are read the same way. */
juce::String programNameFromImage (const ByteVector& image);

/** The big-endian word at offset, or 0 when offset + 1 lies outside the image. */
juce::uint16 readWord (const ByteVector& image, int offset) noexcept;

/** The big-endian two's-complement word at offset, or 0 when it lies outside the image. */
juce::int16 readSignedWord (const ByteVector& image, int offset) noexcept;

/** A small number (0..127) held in either byte of the word at offset: the low byte when
    the high byte is 0, else the high byte when the low byte is 0; -1 when neither byte
    holds it alone or the word lies outside the image. */
int readSevenBitPair (const ByteVector& image, int offset) noexcept;

//==================================================================================================
/** True when offset is at most 2047, outside every reserved range and without reserved bits. */
bool byteIsEditable (int offset);

/** True when offset is at most 2046 and both bytes of the word are editable. */
bool wordIsEditable (int offset);

/** True when offset is at most 2047 and outside every reserved range, mask (low 8 bits)
    is not 0 and none of its bits is reserved. */
bool bitsAreEditable (int offset, int mask);

/** True beyond the image or inside a reserved range (reserved bits are not consulted). */
bool isReservedOffset (int offset);

/** The OR of the reserved-bit masks that name offset; 0 when none does. */
juce::uint8 reservedBitMaskAt (int offset);

/** Appends the range first..last (inclusive); appends nothing when last < first. */
void addReservedRange (std::vector<ReservedByteRange>& table, std::uint64_t first, std::uint64_t last,
                       const char* description, bool reservedSpace);

/** Builds the 67 reserved ranges and the 52 reserved-bit masks of the Program image. */
std::vector<ReservedByteRange> buildReservedRangeTable();
std::vector<ReservedBitMask> buildReservedBitTable();

/** The two tables, built once on first use (thread-safe) and never changed afterwards. */
const std::vector<ReservedByteRange>& reservedRangeTable();
const std::vector<ReservedBitMask>& reservedBitTable();

//==================================================================================================
// Writing: each returns false, and writes nothing, unless the image is valid and the
// target bytes or bits are editable.

/** Writes a name of at most 16 printable ASCII characters (20..7E hex) into bytes 2-17,
    padded with spaces. */
bool setProgramNameInImage (ByteVector& image, const juce::String& name);

/** Stores value 0..FFFF big-endian at offset. */
bool writeWord (ByteVector& image, int offset, int value);

/** Stores value -32768..32767 as a big-endian two's-complement word. */
bool writeSignedWord (ByteVector& image, int offset, int value);

/** Copies two bytes to offset in their stored order. */
bool writeRawWord (ByteVector& image, int offset, const juce::uint8* source);

/** Replaces the width bits starting at bit shift (bit 0 least significant) with value. */
bool writeBitField (ByteVector& image, int offset, int shift, int width, int value);

/** Stores the low 8 bits of value at offset. */
bool writeByte (ByteVector& image, int offset, int value);

//==================================================================================================
/** True when both images are valid and every byte where they differ differs only in
    editable bits. */
bool differsOnlyInEditableBits (const ByteVector& image, const ByteVector& other);

/** A dump of the same kind and numbers as a received Program dump, carrying the edited
    image; empty when the received dump is not valid, the edited image is not valid, or
    the edit touches anything but editable bits. */
ByteVector buildEditedDumpFromReceived (const juce::uint8* receivedDump, int length, const ByteVector& editedImage);
