/*
 * Reads and writes the fields of a Program image and keeps the map of the bytes and bits that must
 * stay as the A6 set them. Readers answer a fallback value when an offset lies outside the image,
 * while writers check everything first and leave the image untouched on refusal. Two tables, one
 * of byte ranges and one of bit masks, feed the editable tests, which the offset-based writers and
 * the image comparison rely on. The last function joins these parts: it unpacks a received dump,
 * compares it with the edited image and packs the edit under the received numbers.
 */
#include "device/ProgramImage.h"

namespace
{
constexpr int imageLength = A6SysExSizes::programImageLength;
constexpr int nameOffset = 2;
constexpr int nameLength = 16;
// 36 routes of 16 bytes from 116 end at byte 691, directly before the reserved range that starts
// at 692.
constexpr int modRouteCount = 36;
constexpr int modRouteStart = 116;
constexpr int modRouteStride = 16;

bool isInsideImage (const ByteVector& image, int offset, int byteCount) noexcept
{
    // The negative test has to come before the casts. In a 2048-byte image a word at 2046 passes,
    // since 2046 + 2 equals the size, and one at 2047 does not.
    return offset >= 0 && static_cast<size_t> (offset) + static_cast<size_t> (byteCount) <= image.size();
}

bool isPrintableAscii (juce::juce_wchar character) noexcept
{
    return character >= 0x20 && character <= 0x7E;
}

// Expects an offset already known to lie inside the image; its callers test that first, since a
// negative one would turn into a huge position and match no range.
bool isInsideReservedRange (int offset)
{
    const auto position = static_cast<std::uint64_t> (offset);

    // Subtracting only after the >= test keeps the unsigned difference from wrapping. For the
    // range 18 to 105, stored as offset 18 and length 88, position 105 gives 87 and is inside,
    // while 106 gives 88 and is outside.
    for (const auto& range : reservedRangeTable())
        if (position >= range.offset && position - range.offset < range.length)
            return true;

    return false;
}

bool isInsideProgramImage (int offset) noexcept
{
    return offset >= 0 && offset < imageLength;
}
} // namespace

//==================================================================================================
bool isValidProgramImage (const ByteVector& image) noexcept
{
    // The size is compared first, so bytes 0 and 1 are read only when they exist. The writers also
    // depend on this test for their indexing.
    return image.size() == static_cast<size_t> (imageLength) && image[0] == 0xA6 && image[1] == 0x0A;
}

juce::String programNameFromImage (const ByteVector& image)
{
    juce::String name;

    // Unprintable bytes are dropped, not replaced, so the characters behind them close up: "A",
    // 00, "B" reads as "AB".
    for (size_t i = nameOffset; i < static_cast<size_t> (nameOffset + nameLength) && i < image.size(); ++i)
        if (isPrintableAscii (image[i]))
            name += juce::String::charToString (static_cast<juce::juce_wchar> (image[i]));

    return name.trim();
}

juce::uint16 readWord (const ByteVector& image, int offset) noexcept
{
    if (! isInsideImage (image, offset, 2))
        return 0;

    const auto index = static_cast<size_t> (offset);
    return static_cast<juce::uint16> ((image[index] << 8) | image[index + 1]);
}

juce::int16 readSignedWord (const ByteVector& image, int offset) noexcept
{
    const auto word = readWord (image, offset);
    // Subtracting 0x10000 brings the upper half into the signed range before the cast: FFFE is
    // 65534 and becomes -2, and 8000 becomes -32768.
    return static_cast<juce::int16> (word >= 0x8000 ? static_cast<int> (word) - 0x10000 : static_cast<int> (word));
}

int readSevenBitPair (const ByteVector& image, int offset) noexcept
{
    if (! isInsideImage (image, offset, 2))
        return -1;

    const auto high = image[static_cast<size_t> (offset)];
    const auto low = image[static_cast<size_t> (offset) + 1];

    // 00 40 and 40 00 both give 64, and 00 00 gives 0 here. 01 40 fails both tests because each
    // byte is in use, and 00 80 fails because 128 is too large.
    if (high == 0 && low < 0x80)
        return low;

    if (low == 0 && high < 0x80)
        return high;

    return -1;
}

//==================================================================================================
void addReservedRange (std::vector<ReservedByteRange>& table, std::uint64_t first, std::uint64_t last,
                       const char* description, bool reservedSpace)
{
    // The length is unsigned, so a reversed range would wrap to a huge number and cover bytes it
    // should not.
    if (last < first)
        return;

    ReservedByteRange range;
    range.offset = first;
    range.length = last - first + 1;
    range.description = description;
    range.reservedSpace = reservedSpace;
    range.protectedRange = true;
    table.push_back (range);
}

std::vector<ReservedByteRange> buildReservedRangeTable()
{
    std::vector<ReservedByteRange> table;
    // 36 route ranges plus 31 fixed ones. This only sets the capacity, so a further range would
    // still be appended.
    table.reserve (67);

    // The last argument separates values the A6 computes from plain reserved space. It does not
    // affect the guards, which refuse both kinds alike.
    addReservedRange (table, 18, 105, "Actual ASIC control values for initial condition", false);
    addReservedRange (table, 106, 107, "Reserved", true);
    addReservedRange (table, 108, 115, "Actual ASIC switch values for initial condition", false);

    // Bytes 10-15 of every modulation route.
    for (std::uint64_t route = 0; route < modRouteCount; ++route)
    {
        // Route 0 reserves bytes 126 to 131 and route 35 reserves 686 to 691.
        const auto first = modRouteStart + modRouteStride * route + 10;
        addReservedRange (table, first, first + 5, "Mod route reserved bytes", true);
    }

    addReservedRange (table, 692, 947, "Reserved", true);
    addReservedRange (table, 954, 955, "Reserved", true);
    addReservedRange (table, 970, 971, "Reserved", true);
    addReservedRange (table, 1032, 1035, "Tracking generator reserved", true);
    addReservedRange (table, 1107, 1115, "Tracking generator reserved", true);
    addReservedRange (table, 1116, 1127, "LFO multiplier values", false);
    addReservedRange (table, 1154, 1167, "LFO reserved bytes", true);
    addReservedRange (table, 1168, 1179, "LFO multiplier values", false);
    addReservedRange (table, 1206, 1219, "LFO reserved bytes", true);
    addReservedRange (table, 1220, 1231, "LFO multiplier values", false);
    addReservedRange (table, 1258, 1271, "LFO reserved bytes", true);
    addReservedRange (table, 1345, 1359, "Envelope reserved bytes", true);
    addReservedRange (table, 1433, 1447, "Envelope reserved bytes", true);
    addReservedRange (table, 1521, 1535, "Envelope reserved bytes", true);
    addReservedRange (table, 1556, 1567, "Sample and Hold reserved", true);
    addReservedRange (table, 1578, 1587, "Master clock reserved", true);
    addReservedRange (table, 1721, 1735, "Sequencer reserved", true);
    addReservedRange (table, 1761, 1775, "Arpeggiator reserved", true);
    addReservedRange (table, 1788, 1795, "Portamento reserved", true);
    addReservedRange (table, 1802, 1807, "Key tracking reserved", true);
    addReservedRange (table, 1814, 1819, "Pitch wheel reserved", true);
    addReservedRange (table, 1821, 1831, "Ribbon controller reserved", true);
    addReservedRange (table, 1835, 1843, "Mod wheel reserved", true);
    addReservedRange (table, 1877, 1883, "Chord mode reserved", true);
    addReservedRange (table, 1884, 1895, "Spare reserved block", true);
    addReservedRange (table, 1902, 1905, "Effects reserved", true);
    addReservedRange (table, 1947, 1947, "Reserved", true);
    addReservedRange (table, 1950, 2047, "Reserved", true);

    return table;
}

std::vector<ReservedBitMask> buildReservedBitTable()
{
    std::vector<ReservedBitMask> table;
    // 36 route masks plus the 16 single ones below.
    table.reserve (52);

    const auto add = [&table] (std::uint64_t offset, juce::uint8 mask, const char* description)
    {
        table.push_back ({ offset, mask, description });
    };

    // Byte 9 of every modulation route.
    for (std::uint64_t route = 0; route < modRouteCount; ++route)
        add (modRouteStart + modRouteStride * route + 9, 0xFC, "Mod route reserved flag bits");

    // Set bits are the reserved ones, so 0xFC leaves bits 0 and 1 writable, and 0x84 at 1748
    // reserves bits 7 and 2.
    add (1105, 0xFC, "Tracking generator reserved flag bits");
    add (1149, 0xF8, "LFO reserved sync flag bits");
    add (1201, 0xF8, "LFO reserved sync flag bits");
    add (1253, 0xF8, "LFO reserved sync flag bits");
    add (1333, 0xC0, "Envelope reserved mode bits");
    add (1421, 0xC0, "Envelope reserved mode bits");
    add (1509, 0xC0, "Envelope reserved mode bits");
    add (1554, 0xF8, "Sample and Hold reserved flag bits");
    add (1555, 0xF0, "Sample and Hold reserved sync flag bits");
    add (1577, 0xC0, "Master clock reserved flag bits");
    add (1748, 0x84, "Arpeggiator reserved flag bits");
    add (1749, 0xFC, "Arpeggiator reserved trigger flag bits");
    add (1786, 0x40, "Portamento reserved flag bit");
    add (1876, 0xFC, "Chord mode reserved flag bits");
    add (1906, 0x8C, "Analog distortion reserved flag bits");
    add (1939, 0x10, "Keyboard reserved flag bit");

    return table;
}

const std::vector<ReservedByteRange>& reservedRangeTable()
{
    // Later calls only read the finished table, so the returned reference can be shared without a
    // lock as long as nothing modifies the table.
    static const auto table = buildReservedRangeTable();
    return table;
}

const std::vector<ReservedBitMask>& reservedBitTable()
{
    static const auto table = buildReservedBitTable();
    return table;
}

juce::uint8 reservedBitMaskAt (int offset)
{
    if (offset < 0)
        return 0;

    const auto position = static_cast<std::uint64_t> (offset);
    juce::uint8 mask = 0;

    // Masks are combined, so several entries for one offset would add up, although the table names
    // each offset once.
    for (const auto& entry : reservedBitTable())
        if (entry.offset == position)
            mask = static_cast<juce::uint8> (mask | entry.mask);

    return mask;
}

//==================================================================================================
bool isReservedOffset (int offset)
{
    // False here does not make a byte writable as a whole: 1105 lies in no reserved range, yet
    // byteIsEditable refuses it for its reserved bits.
    return ! isInsideProgramImage (offset) || isInsideReservedRange (offset);
}

bool byteIsEditable (int offset)
{
    // One reserved bit is enough to refuse the whole byte. The free bits of such a byte can still
    // be changed through writeBitField, which tests only the bits it touches.
    return isInsideProgramImage (offset) && ! isInsideReservedRange (offset) && reservedBitMaskAt (offset) == 0;
}

bool wordIsEditable (int offset)
{
    // The bounds come first so that offset + 1 stays inside the image. A word at 17 is refused
    // because its second byte, 18, begins a reserved range.
    return offset >= 0 && offset <= imageLength - 2 && byteIsEditable (offset) && byteIsEditable (offset + 1);
}

bool bitsAreEditable (int offset, int mask)
{
    const auto bits = static_cast<juce::uint8> (mask & 0xFF);

    // At 1105, where 0xFC is reserved, a mask of 0x03 passes and 0x07 fails on bit 2. An empty
    // mask is refused, so callers must handle "nothing changed" themselves.
    return isInsideProgramImage (offset)
           && bits != 0
           && ! isInsideReservedRange (offset)
           && (bits & reservedBitMaskAt (offset)) == 0;
}

//==================================================================================================
bool setProgramNameInImage (ByteVector& image, const juce::String& name)
{
    // No reserved table is consulted here: the name ends at byte 17, just before the first
    // reserved range. Moving or lengthening the name field would need that check.
    if (! isValidProgramImage (image) || name.length() > nameLength)
        return false;

    // The whole name is checked before the first byte is written, so a bad character cannot leave
    // half a name behind.
    for (auto character : name)
        if (! isPrintableAscii (character))
            return false;

    // Padding overwrites what a longer earlier name left. An empty name stores sixteen spaces,
    // which programNameFromImage trims back to an empty string.
    for (int i = 0; i < nameLength; ++i)
        image[static_cast<size_t> (nameOffset + i)] = i < name.length() ? static_cast<juce::uint8> (name[i]) : ' ';

    return true;
}

bool writeWord (ByteVector& image, int offset, int value)
{
    // A value out of range is refused, not clipped.
    if (value < 0 || value > 0xFFFF || ! isValidProgramImage (image) || ! wordIsEditable (offset))
        return false;

    const auto index = static_cast<size_t> (offset);
    image[index] = static_cast<juce::uint8> (value >> 8);
    image[index + 1] = static_cast<juce::uint8> (value & 0xFF);
    return true;
}

bool writeSignedWord (ByteVector& image, int offset, int value)
{
    // This test cannot be left to writeWord: 40000 would pass there and read back as -25536.
    if (value < -32768 || value > 32767)
        return false;

    // Masking gives the two's-complement pattern as a non-negative number that writeWord accepts:
    // -2 becomes 65534, stored as FF FE.
    return writeWord (image, offset, value & 0xFFFF);
}

bool writeRawWord (ByteVector& image, int offset, const juce::uint8* source)
{
    // Any two bytes form a valid word, so no value is tested. The caller must supply at least two
    // readable bytes, as only null is caught.
    if (! isValidProgramImage (image) || source == nullptr || ! wordIsEditable (offset))
        return false;

    const auto index = static_cast<size_t> (offset);
    image[index] = source[0];
    image[index + 1] = source[1];
    return true;
}

bool writeBitField (ByteVector& image, int offset, int shift, int width, int value)
{
    // A field must fit in one byte; one that would run on into the next is refused.
    if (! isValidProgramImage (image) || shift < 0 || width < 1 || shift + width > 8)
        return false;

    const auto valueMask = (1 << width) - 1;

    if (value < 0 || value > valueMask)
        return false;

    const auto fieldMask = valueMask << shift;

    if (! bitsAreEditable (offset, fieldMask))
        return false;

    auto& byte = image[static_cast<size_t> (offset)];
    // Clears the field, then sets it, and keeps the other bits. Writing 5 with shift 4 and width 3
    // over FF uses the field mask 70: FF becomes 8F, then DF.
    byte = static_cast<juce::uint8> ((byte & ~fieldMask) | (value << shift));
    return true;
}

bool writeByte (ByteVector& image, int offset, int value)
{
    if (! isValidProgramImage (image) || ! byteIsEditable (offset))
        return false;

    // Unlike writeWord, this takes any value and keeps its low 8 bits, so 300 is stored as 44.
    image[static_cast<size_t> (offset)] = static_cast<juce::uint8> (value & 0xFF);
    return true;
}

//==================================================================================================
bool differsOnlyInEditableBits (const ByteVector& image, const ByteVector& other)
{
    // Both sizes must be established first, because the loop indexes both images up to the last
    // byte.
    if (! isValidProgramImage (image) || ! isValidProgramImage (other))
        return false;

    for (int offset = 0; offset < imageLength; ++offset)
    {
        const auto index = static_cast<size_t> (offset);
        const auto changed = image[index] ^ other[index];

        // The exclusive or has a set bit wherever the bytes differ. At 1105, 01 against 02 gives
        // 03 and passes, while 01 against 05 gives 04 and fails. Equal bytes must be skipped,
        // since bitsAreEditable refuses a mask of 0.
        if (changed != 0 && ! bitsAreEditable (offset, changed))
            return false;
    }

    return true;
}

ByteVector buildEditedDumpFromReceived (const juce::uint8* receivedDump, int length, const ByteVector& editedImage)
{
    const auto header = parseProgramDumpHeader (receivedDump, length);

    if (! header.valid || ! isValidProgramImage (editedImage))
        return {};

    const auto receivedImage = unpackProgramDump (receivedDump, length);

    // Also catches changes made to the vector directly, without the guarded writers, and a
    // received image that is not valid. An unchanged image passes and is packed again.
    if (! differsOnlyInEditableBits (receivedImage, editedImage))
        return {};

    if (header.opcode == static_cast<int> (A6SysExOpcode::storedProgramDump))
        return buildProgramDump (editedImage, header.opcode, header.bank, header.program);

    // An edit buffer dump is addressed by its buffer number alone, which takes the place of the
    // bank, with -1 for the program. Other opcodes fall through to the empty result.
    if (header.opcode == static_cast<int> (A6SysExOpcode::programEditBufferDump))
        return buildProgramDump (editedImage, header.opcode, header.editBufferNumber, -1);

    return {};
}
