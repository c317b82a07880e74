/*
 * Holds one unpacked Program image and lets chained setters overwrite fields in it. The setters go
 * through checkedIndex before they write. The dump methods leave the image as it is, so one
 * builder can give several dumps.
 */
#include "support/ProgramImageBuilder.h"

#include <stdexcept>

namespace orvane::test
{
namespace
{
// Throws unless all count bytes lie in the image: in 2048 bytes a word may start at 2046 but not
// at 2047.
size_t checkedIndex (const Bytes& image, int offset, int count)
{
    if (offset < 0 || static_cast<size_t> (offset + count) > image.size())
        throw std::out_of_range ("ProgramImageBuilder: offset outside the image");

    return static_cast<size_t> (offset);
}
} // namespace

ProgramImageBuilder::ProgramImageBuilder (const juce::String& name)
    : imageBytes (neutralProgramImage (name))
{
}

ProgramImageBuilder& ProgramImageBuilder::word (int offset, int value)
{
    const auto index = checkedIndex (imageBytes, offset, 2);
    // The unsigned cast keeps the two's complement bits: -2 becomes FFFE, stored as FF FE.
    const auto bits16 = static_cast<unsigned> (value) & 0xFFFFu;
    imageBytes[index] = static_cast<juce::uint8> (bits16 >> 8);
    imageBytes[index + 1] = static_cast<juce::uint8> (bits16 & 0xFFu);
    return *this;
}

ProgramImageBuilder& ProgramImageBuilder::byte (int offset, int value)
{
    imageBytes[checkedIndex (imageBytes, offset, 1)] = static_cast<juce::uint8> (value & 0xFF);
    return *this;
}

ProgramImageBuilder& ProgramImageBuilder::bytes (int offset, std::initializer_list<int> values)
{
    for (const auto value : values)
        byte (offset++, value);

    return *this;
}

ProgramImageBuilder& ProgramImageBuilder::bits (int offset, int shift, int width, int value)
{
    if (shift < 0 || width < 1 || shift + width > 8)
        throw std::invalid_argument ("ProgramImageBuilder: bit field outside a byte");

    const auto index = checkedIndex (imageBytes, offset, 1);
    // Shift 2 and width 3 give the mask 0x1C; a value too wide for the field loses its upper bits
    // and leaves the neighbouring bits alone.
    const auto mask = ((1 << width) - 1) << shift;
    imageBytes[index] = static_cast<juce::uint8> ((imageBytes[index] & ~mask) | ((value << shift) & mask));
    return *this;
}

Bytes ProgramImageBuilder::storedDump (int bank, int program) const
{
    return orvane::test::storedProgramDump (imageBytes, bank, program);
}

Bytes ProgramImageBuilder::editBufferDump() const
{
    return orvane::test::editBufferDump (imageBytes);
}
} // namespace orvane::test
