// The Program image: big-endian fields, names, and the guard that keeps every write out of
// the bytes and bits the A6 keeps for itself.
#include <gtest/gtest.h>

#include "device/ProgramImage.h"
#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"

#include <map>

using namespace orvane::test;

namespace
{
// Checks the reserved-area tables, and the read, write, name and dump functions, against a memory
// map written out a second time as literal numbers, so a wrong table entry cannot confirm itself.
// The table tests compare the two maps offset by offset, and the later tests pick offsets at the
// edges of those areas. Tests that need an image start from a fresh neutral one and change it
// through the guarded functions or, to set up a state the guard would refuse, by direct indexing.
// A copy taken beforehand shows that a refused call leaves no trace. The last tests go one level
// up and rebuild a received dump from an edited image.
struct Span { int first, last; };

/** The protected byte ranges as the device's memory map lists them (inclusive). */
const std::vector<Span>& expectedReservedSpans()
{
    // Built once, on the first call, and handed out by reference, because the offset loop asks for
    // the spans again for each offset.
    static const std::vector<Span> spans = []
    {
        std::vector<Span> s { { 18, 105 }, { 106, 107 }, { 108, 115 } };
        // Each route takes 16 bytes from 116 on, and its last six are reserved: route 0 gives 126
        // to 131, route 35 gives 686 to 691. They are appended before the rest so that the list
        // stays in ascending order, which the index-by-index comparison with the device table
        // relies on.
        for (int route = 0; route < 36; ++route)
            s.push_back ({ 126 + 16 * route, 131 + 16 * route });
        // Neighbouring spans such as 1107-1115 and 1116-1127 stay separate although they touch,
        // because the device table holds them as two entries. Merging them would break both the
        // count of 67 and the pairing by index.
        const Span rest[] = { { 692, 947 }, { 954, 955 }, { 970, 971 }, { 1032, 1035 }, { 1107, 1115 },
                              { 1116, 1127 }, { 1154, 1167 }, { 1168, 1179 }, { 1206, 1219 }, { 1220, 1231 },
                              { 1258, 1271 }, { 1345, 1359 }, { 1433, 1447 }, { 1521, 1535 }, { 1556, 1567 },
                              { 1578, 1587 }, { 1721, 1735 }, { 1761, 1775 }, { 1788, 1795 }, { 1802, 1807 },
                              { 1814, 1819 }, { 1821, 1831 }, { 1835, 1843 }, { 1877, 1883 }, { 1884, 1895 },
                              { 1902, 1905 }, { 1947, 1947 }, { 1950, 2047 } };
        s.insert (s.end(), std::begin (rest), std::end (rest));
        return s;
    }();
    return spans;
}

// Maps an offset to the mask of its reserved bits, where a set bit means reserved. Offsets without
// an entry have no reserved bits of their own, though they may still lie in a reserved span. The
// map is built anew on each call, so loops should keep a copy.
std::map<int, int> expectedReservedBits()
{
    std::map<int, int> bits;
    // 0xFC reserves bits 2 to 7 and leaves bits 0 and 1 free. The flag byte sits just before the
    // route's reserved bytes, at 125 for route 0 and 685 for route 35.
    for (int route = 0; route < 36; ++route)
        bits[125 + 16 * route] = 0xFC;
    const std::pair<int, int> rest[] = { { 1105, 0xFC }, { 1149, 0xF8 }, { 1201, 0xF8 }, { 1253, 0xF8 },
                                         { 1333, 0xC0 }, { 1421, 0xC0 }, { 1509, 0xC0 }, { 1554, 0xF8 },
                                         { 1555, 0xF0 }, { 1577, 0xC0 }, { 1748, 0x84 }, { 1749, 0xFC },
                                         { 1786, 0x40 }, { 1876, 0xFC }, { 1906, 0x8C }, { 1939, 0x10 } };
    for (const auto& [offset, mask] : rest)
        bits[offset] = mask;
    return bits;
}

// Both ends count as inside. An offset outside the image gives false here, while isReservedOffset
// gives true for it, so the two may only be compared for 0 to 2047.
bool insideExpectedSpan (int offset)
{
    for (const auto& span : expectedReservedSpans())
        if (offset >= span.first && offset <= span.last)
            return true;
    return false;
}

// Returns a new image by value, so a test can damage its copy without affecting another case.
ProgramImage image()
{
    return neutralProgramImage ("Guarded");
}
} // namespace

//==================================================================================================
TEST (ProgramImageTables, HoldTheDeviceMemoryMap)
{
    const auto& ranges = reservedRangeTable();
    // 3 fixed spans, 36 route spans and 28 others make 67. This has to be an ASSERT: the loop
    // below indexes the expected list by the table's size and would run past its end if the table
    // were longer.
    ASSERT_EQ (ranges.size(), 67u);
    EXPECT_EQ (std::count_if (ranges.begin(), ranges.end(), [] (const auto& r) { return juce::String (r.description) == "Mod route reserved bytes"; }), 36);

    for (size_t i = 0; i < ranges.size(); ++i)
    {
        SCOPED_TRACE (ranges[i].description);
        EXPECT_EQ (ranges[i].offset, static_cast<std::uint64_t> (expectedReservedSpans()[i].first));
        // The table stores offset and length while the expected span stores an inclusive end,
        // hence the minus 1: offset 18 with length 88 ends at 105.
        EXPECT_EQ (ranges[i].offset + ranges[i].length - 1, static_cast<std::uint64_t> (expectedReservedSpans()[i].last));
        EXPECT_TRUE (ranges[i].protectedRange);
    }

    // Only the value areas the A6 computes itself are not named reserved space.
    std::vector<std::uint64_t> valueRanges;
    // reservedSpace only classifies a range. The loop above has already required protectedRange
    // for each entry, so these value areas are just as closed to writes as the rest.
    for (const auto& range : ranges)
        if (! range.reservedSpace)
            valueRanges.push_back (range.offset);
    EXPECT_EQ (valueRanges, (std::vector<std::uint64_t> { 18, 108, 1116, 1168, 1220 }));

    EXPECT_EQ (juce::String (ranges[0].description), "Actual ASIC control values for initial condition");
    EXPECT_EQ (juce::String (ranges.back().description), "Reserved");

    const auto& bits = reservedBitTable();
    // 36 route flag bytes plus 16 single offsets.
    ASSERT_EQ (bits.size(), 52u);
    EXPECT_EQ (juce::String (bits.back().description), "Keyboard reserved flag bit");

    // Every offset of the image, against the map.
    const auto expectedBits = expectedReservedBits();
    // The table checks above look at the entries; this loop looks at the answers the lookup
    // functions give, including for offsets that no entry covers.
    for (int offset = 0; offset < 2048; ++offset)
    {
        const auto found = expectedBits.find (offset);
        const auto mask = found != expectedBits.end() ? found->second : 0;
        ASSERT_EQ (isReservedOffset (offset), insideExpectedSpan (offset)) << "offset " << offset;
        ASSERT_EQ (reservedBitMaskAt (offset), mask) << "offset " << offset;
        // A single reserved bit is enough to make the whole byte non-editable, even where
        // isReservedOffset is false. Offset 125 is such a case: outside the spans, mask 0xFC, not
        // editable.
        ASSERT_EQ (byteIsEditable (offset), ! insideExpectedSpan (offset) && mask == 0) << "offset " << offset;
    }

    // Offsets outside the image count as reserved, so code that asks only this question still
    // refuses them. The bit mask is 0 there, so a zero mask alone does not mean that a byte may be
    // written.
    EXPECT_TRUE (isReservedOffset (2048));
    EXPECT_TRUE (isReservedOffset (-1));
    EXPECT_FALSE (byteIsEditable (2048));
    EXPECT_FALSE (byteIsEditable (-1));
    EXPECT_EQ (reservedBitMaskAt (-1), 0);
}

TEST (ProgramImageTables, AddReservedRangeSkipsBackwardRanges)
{
    std::vector<ReservedByteRange> table;
    // First 10 and last 9 would give a length of 9 - 10 + 1 = 0, so no entry is added.
    addReservedRange (table, 10, 9, "backward", true);
    EXPECT_TRUE (table.empty());
    // The smallest valid range has first equal to last and gets length 1. The final argument sets
    // reservedSpace only; the range is protected even when it is false.
    addReservedRange (table, 10, 10, "single", false);
    ASSERT_EQ (table.size(), 1u);
    EXPECT_EQ (table[0].length, 1u);
    EXPECT_FALSE (table[0].reservedSpace);
    EXPECT_TRUE (table[0].protectedRange);
}

//==================================================================================================
TEST (ProgramImageWrites, ByteAndWordWritesStopAtEveryKindOfReservedArea)
{
    struct Case { const char* area; int offset; bool byteAllowed; };
    // The cases come mostly in pairs on either side of a border, such as 17 and 18 or 947 and 948,
    // where an off-by-one in a range would show.
    const Case cases[] = {
        { "last name byte",                       17,   true },
        { "first ASIC control value",             18,   false },
        { "last ASIC switch value",               115,  false },
        { "first byte of mod route 0",            116,  true },
        { "byte 8 of mod route 0",                124,  true },
        { "flag byte 9 of mod route 0",           125,  false },
        { "first reserved byte of mod route 0",   126,  false },
        { "last reserved byte of mod route 0",    131,  false },
        { "first byte of mod route 1",            132,  true },
        { "last reserved byte of mod route 35",   691,  false },
        { "last byte of the 256-byte block",      947,  false },
        { "after the 256-byte block",             948,  true },
        { "before 954",                           953,  true },
        { "after 955",                            956,  true },
        { "osc tuning word",                      958,  true },
        { "last osc tuning byte",                 969,  true },
        { "reserved 970",                         970,  false },
        { "after 971",                            972,  true },
        { "tracking flag byte",                   1105, false },
        { "between tracking flags and reserve",   1106, true },
        { "LFO multiplier (value range)",         1120, false },
        { "after LFO 1 multipliers",              1128, true },
        { "LFO sync flag byte",                   1149, false },
        { "envelope mode byte",                   1333, false },
        { "before envelope reserve",              1344, true },
        { "envelope reserve",                     1345, false },
        { "single reserved byte 1947",            1947, false },
        { "after 1947",                           1948, true },
        { "last byte before the tail",            1949, true },
        { "reserved tail",                        1950, false },
        { "last byte",                            2047, false },
        { "beyond the image",                     2048, false },
        { "negative",                             -1,   false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.area);
        auto target = image();
        const auto before = target;
        EXPECT_EQ (byteIsEditable (c.offset), c.byteAllowed);
        // 0x1AB does not fit in a byte. writeByte keeps the low eight bits, 0xAB, and does not
        // refuse the value, unlike the word and bit field writers, which reject values out of
        // range.
        EXPECT_EQ (writeByte (target, c.offset, 0x1AB), c.byteAllowed);

        if (c.byteAllowed)
        {
            EXPECT_EQ (target[static_cast<size_t> (c.offset)], 0xAB);
            // Putting the old value back lets the comparison below serve both outcomes: an allowed
            // write must have changed this one byte only, a refused one nothing.
            target[static_cast<size_t> (c.offset)] = before[static_cast<size_t> (c.offset)];
        }

        EXPECT_EQ (target, before);
    }

    // A word needs both of its bytes.
    struct WordCase { int offset; bool allowed; };
    // In the refused cases one bad byte is enough: 17 fails because of 18, 1946 because of 1947,
    // and 1104 because 1105 has reserved bits. 2047 would also need a byte beyond the image, and
    // -1 one before it.
    const WordCase words[] = { { 16, true }, { 17, false }, { 952, true }, { 953, false }, { 955, false },
                               { 956, true }, { 1946, false }, { 1948, true }, { 2046, false }, { 2047, false },
                               { 1104, false }, { 1106, false }, { -1, false } };
    for (const auto& w : words)
    {
        SCOPED_TRACE (w.offset);
        auto target = image();
        EXPECT_EQ (wordIsEditable (w.offset), w.allowed);
        EXPECT_EQ (writeWord (target, w.offset, 0x1234), w.allowed);
        EXPECT_EQ (writeSignedWord (target, w.offset, -2), w.allowed);
    }
}

TEST (ProgramImageWrites, WordsAreBigEndian)
{
    auto target = image();
    ASSERT_TRUE (writeWord (target, 958, 0xBEEF));
    EXPECT_EQ (target[958], 0xBE);
    EXPECT_EQ (target[959], 0xEF);
    EXPECT_EQ (readWord (target, 958), 0xBEEF);
    // The same two bytes read as two's complement: 0xBEEF is 48879, and 48879 - 65536 = -16657.
    EXPECT_EQ (readSignedWord (target, 958), static_cast<juce::int16> (0xBEEF - 0x10000));

    ASSERT_TRUE (writeSignedWord (target, 960, -1));
    EXPECT_EQ (hexBytes (Bytes (target.begin() + 960, target.begin() + 962)), "FF FF");
    // The two limits of the signed range are accepted; the refusals further down lie one step
    // beyond them.
    ASSERT_TRUE (writeSignedWord (target, 962, -32768));
    EXPECT_EQ (hexBytes (Bytes (target.begin() + 962, target.begin() + 964)), "80 00");
    ASSERT_TRUE (writeSignedWord (target, 964, 32767));
    EXPECT_EQ (readSignedWord (target, 964), 32767);

    const auto before = target;
    // Out-of-range words are refused, not cut down to 16 bits. 0x10000 would otherwise be stored
    // as 0, and -1 as 0xFFFF. The offset is writable, as shown above, so only the value can be the
    // reason.
    EXPECT_FALSE (writeWord (target, 958, 0x10000));
    EXPECT_FALSE (writeWord (target, 958, -1));
    EXPECT_FALSE (writeSignedWord (target, 958, 32768));
    EXPECT_FALSE (writeSignedWord (target, 958, -32769));
    EXPECT_FALSE (writeWord (target, 18, 1));

    const juce::uint8 raw[] = { 0x12, 0x34 };
    EXPECT_FALSE (writeRawWord (target, 958, nullptr));
    // 1947 is reserved but 1948 is not. The unchanged target below proves that the second byte is
    // not written either.
    EXPECT_FALSE (writeRawWord (target, 1947, raw));
    EXPECT_EQ (target, before);
    ASSERT_TRUE (writeRawWord (target, 966, raw));
    EXPECT_EQ (readWord (target, 966), 0x1234);
}

TEST (ProgramImageWrites, BitFieldsAvoidReservedBits)
{
    struct Case { const char* name; int offset, shift, width, value; bool allowed; };
    // A field is judged by the bits it touches. At 1748 the reserved mask is 0x84: bits 3 to 6
    // give 0x78, which has no bit in common with it, while bits 2 and 3 give 0x0C and meet it in
    // bit 2. A value that would leave the reserved bit as it is does not help, as the write of 0
    // to LFO sync bit 3 shows.
    const Case cases[] = {
        { "LFO sync bits 0-2",                      1149, 0, 3, 5, true },
        { "LFO sync bits 2-3 meet bit 3",           1149, 2, 2, 1, false },
        { "LFO sync bit 3",                         1149, 3, 1, 0, false },
        { "mod route flag bits 0-1",                125,  0, 2, 3, true },
        { "mod route flag bit 2",                   125,  2, 1, 1, false },
        { "arpeggiator bits 3-6, between 2 and 7",  1748, 3, 4, 15, true },
        { "arpeggiator bits 0-1",                   1748, 0, 2, 3, true },
        { "arpeggiator bits 2-3",                   1748, 2, 2, 1, false },
        { "arpeggiator bits 6-7",                   1748, 6, 2, 1, false },
        { "portamento bit 7",                       1786, 7, 1, 1, true },
        { "portamento bit 6",                       1786, 6, 1, 1, false },
        { "keyboard bit 0",                         1939, 0, 1, 1, true },
        { "keyboard bit 4",                         1939, 4, 1, 1, false },
        { "plain byte, all bits",                   958,  0, 8, 255, true },
        { "inside a reserved range",                700,  0, 1, 1, false },
        { "width 0",                                958,  0, 0, 0, false },
        { "shift + width = 9",                      958,  1, 8, 1, false },
        { "negative shift",                         958,  -1, 2, 1, false },
        { "value 4 in 2 bits",                      958,  0, 2, 4, false },
        { "negative value",                         958,  0, 2, -1, false },
        { "beyond the image",                       2048, 0, 1, 1, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto target = image();
        // Set by direct indexing, since a guarded write would be refused here.
        target[1149] = 0xF8;   // reserved bits set: they must survive a field write
        target[1748] = 0x84;
        const auto before = target;

        EXPECT_EQ (writeBitField (target, c.offset, c.shift, c.width, c.value), c.allowed);

        if (! c.allowed)
        {
            EXPECT_EQ (target, before);
            continue;
        }

        const auto offset = static_cast<size_t> (c.offset);
        // For the field at 1748 with shift 3 and width 4 this is 15 << 3 = 0x78. Writing 15 turns
        // 0x84 into 0xFC, which reads back as 15 inside the mask and still as 0x84 outside it.
        const auto fieldMask = ((1 << c.width) - 1) << c.shift;
        EXPECT_EQ ((target[offset] & fieldMask) >> c.shift, c.value);
        EXPECT_EQ (target[offset] & ~fieldMask & 0xFF, before[offset] & ~fieldMask & 0xFF);
    }

    // An empty mask is not editable, so a caller cannot take a field of no bits as permission to
    // write.
    EXPECT_FALSE (bitsAreEditable (958, 0));
    EXPECT_FALSE (bitsAreEditable (958, 0x100));   // only the low 8 bits count
    EXPECT_TRUE (bitsAreEditable (958, 0x101));

    // A byte with any reserved bit cannot be written whole.
    auto target = image();
    // Even a caller that means to change only the free bits has to go through writeBitField for
    // such a byte.
    EXPECT_FALSE (writeByte (target, 1149, 0));
    EXPECT_TRUE (writeBitField (target, 1149, 0, 3, 7));
}

TEST (ProgramImageWrites, InvalidImagesAreNeverWritten)
{
    auto shortImage = image();
    // One byte short of the 2048 an image needs. Offset 958 still exists in it, so the refusals
    // below come from the check of the image as a whole, not from the offset.
    shortImage.resize (2047);
    auto foreign = image();
    // The size is right but the second header byte is wrong, so length alone does not make an
    // image valid.
    foreign[1] = 0x0B;

    for (auto* target : { &shortImage, &foreign })
    {
        const auto before = *target;
        const juce::uint8 raw[] = { 1, 2 };
        // The offsets, values and name used here are acceptable for a valid image, which leaves
        // the image itself as the only reason to refuse.
        EXPECT_FALSE (writeByte (*target, 958, 1));
        EXPECT_FALSE (writeWord (*target, 958, 1));
        EXPECT_FALSE (writeSignedWord (*target, 958, 1));
        EXPECT_FALSE (writeRawWord (*target, 958, raw));
        EXPECT_FALSE (writeBitField (*target, 958, 0, 1, 1));
        EXPECT_FALSE (setProgramNameInImage (*target, "New"));
        EXPECT_EQ (*target, before);
    }

    EXPECT_FALSE (isValidProgramImage (shortImage));
    EXPECT_FALSE (isValidProgramImage (foreign));
    EXPECT_TRUE (isValidProgramImage (image()));
}

//==================================================================================================
TEST (ProgramImageReads, WordsAndSevenBitPairs)
{
    auto target = image();
    // A seven-bit value may sit in either byte of the pair while the other is zero. The bytes are
    // set directly to cover each layout.
    target[1000] = 0x00; target[1001] = 0x05;   // low byte
    target[1002] = 0x07; target[1003] = 0x00;   // high byte
    target[1004] = 0x00; target[1005] = 0x80;   // too large
    target[1006] = 0x01; target[1007] = 0x01;   // both
    target[1008] = 0x00; target[1009] = 0x00;
    target[2046] = 0x12; target[2047] = 0x34;

    EXPECT_EQ (readSevenBitPair (target, 1000), 5);
    EXPECT_EQ (readSevenBitPair (target, 1002), 7);
    EXPECT_EQ (readSevenBitPair (target, 1004), -1);
    // Two non-zero bytes are ambiguous and give -1, even when both hold the same number.
    EXPECT_EQ (readSevenBitPair (target, 1006), -1);
    EXPECT_EQ (readSevenBitPair (target, 1008), 0);
    // The second byte would lie beyond the end. -1 cannot be mistaken for a stored value, because
    // valid results run from 0 to 127.
    EXPECT_EQ (readSevenBitPair (target, 2047), -1);
    EXPECT_EQ (readSevenBitPair (target, -1), -1);

    // Reads are not subject to the guard: this word lies in the reserved tail and is still
    // returned.
    EXPECT_EQ (readWord (target, 2046), 0x1234);
    // A word that does not fit in the image reads as 0, the same as a stored zero, so callers have
    // to check the offset themselves if they need to tell the two apart.
    EXPECT_EQ (readWord (target, 2047), 0);
    EXPECT_EQ (readWord (target, -1), 0);
    EXPECT_EQ (readSignedWord (target, 2047), 0);
    EXPECT_EQ (readWord ({}, 0), 0);
}

TEST (ProgramImageNames, ReadAndWrite)
{
    auto target = image();
    // Padding on both sides and a control byte in the middle. Reading drops the spaces at the ends
    // and leaves out the 0x01, so the letters on either side of it close up.
    const juce::uint8 nameBytes[] = { ' ', ' ', 'A', 'B', 0x01, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ' };
    std::copy (std::begin (nameBytes), std::end (nameBytes), target.begin() + 2);
    EXPECT_EQ (programNameFromImage (target), "ABC");

    EXPECT_TRUE (setProgramNameInImage (target, "Bright Pad"));
    // The field holds 16 bytes from offset 2 and is filled up with spaces: ten characters and six
    // spaces here. Reading exactly 16 bytes shows the padding, which programNameFromImage would
    // trim away.
    EXPECT_EQ (juce::String::fromUTF8 (reinterpret_cast<const char*> (target.data() + 2), 16), "Bright Pad      ");
    EXPECT_EQ (programNameFromImage (target), "Bright Pad");

    // A name of exactly 16 characters fills the field up to offset 17 and leaves no room for
    // padding or a terminator.
    EXPECT_TRUE (setProgramNameInImage (target, "0123456789ABCDEF"));
    EXPECT_EQ (programNameFromImage (target), "0123456789ABCDEF");
    EXPECT_EQ (target[18], 0x00);   // the byte after the name is untouched

    const auto before = target;
    // Names that do not fit are refused whole, not shortened or cleaned up: 17 characters, a
    // control character, and a letter outside ASCII.
    EXPECT_FALSE (setProgramNameInImage (target, "0123456789ABCDEFG"));
    EXPECT_FALSE (setProgramNameInImage (target, "Tab\there"));
    EXPECT_FALSE (setProgramNameInImage (target, juce::String::fromUTF8 ("Caf\xc3\xa9")));
    EXPECT_EQ (target, before);

    // An empty name is allowed. It overwrites the old one with 16 spaces, which read back as an
    // empty string.
    EXPECT_TRUE (setProgramNameInImage (target, ""));
    EXPECT_EQ (Bytes (target.begin() + 2, target.begin() + 18), Bytes (16, ' '));
    EXPECT_EQ (programNameFromImage (target), "");

    // Short vectors are read as far as they reach.
    EXPECT_EQ (programNameFromImage ({ 0xA6, 0x0A, 'H', 'i' }), "Hi");
    EXPECT_EQ (programNameFromImage ({}), "");
}

//==================================================================================================
TEST (ProgramImageEdits, DifferOnlyInEditableBits)
{
    const auto original = image();

    struct Case { const char* name; int offset; int xorMask; bool editableOnly; };
    // At 1333 the reserved mask is 0xC0, so flipping 0x3F stays within the free bits, while 0x40
    // touches a reserved one. Only the position of a change counts, not the new value: 0xFF turns
    // an ASCII character in the name into a byte of 0x80 or more and still passes.
    const Case cases[] = {
        { "keyboard bit 0",             1939, 0x01, true },
        { "keyboard bit 4",             1939, 0x10, false },
        { "name byte",                  5,    0xFF, true },
        { "envelope mode bits 0-5",     1333, 0x3F, true },
        { "envelope mode bit 6",        1333, 0x40, false },
        { "reserved block",             700,  0x01, false },
        { "ASIC value",                 20,   0x80, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto edited = original;
        edited[static_cast<size_t> (c.offset)] = static_cast<juce::uint8> (edited[static_cast<size_t> (c.offset)] ^ c.xorMask);
        EXPECT_EQ (differsOnlyInEditableBits (original, edited), c.editableOnly);
    }

    EXPECT_TRUE (differsOnlyInEditableBits (original, original));
    // Images of different length are never accepted, even if the bytes they share are equal.
    EXPECT_FALSE (differsOnlyInEditableBits (original, Bytes (original.begin(), original.end() - 1)));
}

TEST (ProgramImageEdits, RebuildsTheReceivedDumpKind)
{
    // The fixed seed makes the image the same on each run, so a failure can be repeated.
    juce::Random random (5);
    auto received = image();
    // Starts after the name so that the header and the name stay valid. The random values also
    // land in the reserved areas, so a rebuild that reset those to neutral values would be
    // noticed.
    for (size_t i = 18; i < received.size(); ++i)
        received[i] = static_cast<juce::uint8> (random.nextInt (256));

    auto renamed = received;
    ASSERT_TRUE (setProgramNameInImage (renamed, "Renamed"));
    // Flips bit 0 whatever the random byte holds. Writing a fixed 0 or 1 might change nothing.
    ASSERT_TRUE (writeBitField (renamed, 1939, 0, 1, (received[1939] & 1) ^ 1));

    const auto rebuild = [] (const Bytes& dump, const ProgramImage& edited)
    {
        return buildEditedDumpFromReceived (dump.data(), static_cast<int> (dump.size()), edited);
    };

    const auto stored = storedProgramDump (received, 2, 99);
    // The rebuild is given neither the 2 nor the 99, so it has to take them, and the kind of dump,
    // from the received bytes.
    EXPECT_EQ (rebuild (stored, renamed), storedProgramDump (renamed, 2, 99));

    const auto edit = editBufferDump (received);
    EXPECT_EQ (rebuild (edit, renamed), editBufferDump (renamed));

    // Without an edit the result must equal the received dump byte for byte.
    EXPECT_EQ (rebuild (stored, received), stored);

    auto reservedTouched = renamed;
    // One flipped bit in a reserved byte is enough to get an empty result. The permitted edits
    // made alongside it are not sent on their own.
    reservedTouched[700] ^= 0x01;
    EXPECT_TRUE (rebuild (stored, reservedTouched).empty());

    auto reservedBitTouched = renamed;
    // Bit 3 of 1149 belongs to the reserved mask 0xF8. The byte also has free bits, so a check by
    // whole reserved ranges would miss this change.
    reservedBitTouched[1149] ^= 0x08;
    EXPECT_TRUE (rebuild (edit, reservedBitTouched).empty());

    EXPECT_TRUE (rebuild (stored, Bytes (renamed.begin(), renamed.end() - 1)).empty());

    auto brokenDump = stored;
    // The received dump has to be complete as well; a good edited image does not make up for a
    // missing last byte.
    brokenDump.pop_back();
    EXPECT_TRUE (rebuild (brokenDump, renamed).empty());

    auto otherBuffer = edit;
    // Changes a byte of the dump itself, not of the image. The edit buffer dump was accepted
    // above, so this byte alone causes the refusal.
    otherBuffer[6] = 0x11;
    EXPECT_TRUE (rebuild (otherBuffer, renamed).empty());

    // A null pointer gives an empty result even when the length is positive.
    EXPECT_TRUE (buildEditedDumpFromReceived (nullptr, 2350, renamed).empty());
}
