/*
 * Reads the name and the channel records out of a Mix dump held as a byte image. Both readers pass
 * the image through isValidMixImage first, and its exact size check is what keeps their fixed
 * offsets in bounds.
 */
#include "device/MixImage.h"

#include "device/ProgramImage.h"

bool isValidMixImage (const ByteVector& image) noexcept
{
    // The size is compared first, so an empty image never reaches image[0].
    return image.size() == static_cast<size_t> (A6SysExSizes::mixImageLength) && image[0] == 0xB6 && image[1] == 0x0A;
}

juce::String mixNameFromImage (const ByteVector& image)
{
    if (! isValidMixImage (image))
        return {};

    return programNameFromImage (image);
}

bool readMixChannel (const ByteVector& image, int channel, MixChannelRecord& record)
{
    if (! isValidMixImage (image) || channel < 0 || channel >= MixImageLayout::channelCount)
        return false;

    const auto block = static_cast<size_t> (MixImageLayout::firstChannelBlock + MixImageLayout::channelBlockLength * channel);
    const auto byteAt = [&image, block] (size_t index) { return static_cast<int> (image[block + index]); };

    record.channel = channel;
    record.enabled = byteAt (0) != 0;
    record.bank = byteAt (1);
    record.program = byteAt (2);
    record.lowKey = byteAt (3);
    record.highKey = byteAt (4);
    record.output = byteAt (5);
    record.midiChannel = byteAt (8);
    // The flag sits at offset 33 for channel 0 but at 81 for channel 1, which is inside channel
    // 0's block; bits 0-6 are ignored.
    record.useKeys = (image[static_cast<size_t> (MixImageLayout::useKeysOffset (channel))] & 0x80) != 0;
    return true;
}
