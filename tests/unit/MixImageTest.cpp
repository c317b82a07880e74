// The Mix image's name and its 16 channel blocks.
#include <gtest/gtest.h>

#include "device/MixImage.h"
#include "support/SimulatedA6.h"

using namespace orvane::test;

TEST (MixImage, ReadsEveryChannelBlock)
{
    auto mix = neutralMixImage();

    // Every field of every channel gets its own value, so a wrong offset shows.
    for (int channel = 0; channel < 16; ++channel)
    {
        // Blocks are 48 bytes apart starting at 40, so channel 0 begins at 40 and channel 15 at 40
        // + 48 * 15 = 760.
        const auto block = static_cast<size_t> (40 + 48 * channel);
        mix[block + 0] = static_cast<juce::uint8> (channel % 2 == 0 ? 0x02 : 0x00);
        mix[block + 1] = static_cast<juce::uint8> (channel % 5);
        mix[block + 2] = static_cast<juce::uint8> (100 + channel);
        mix[block + 3] = static_cast<juce::uint8> (10 + channel);
        mix[block + 4] = static_cast<juce::uint8> (90 + channel);
        mix[block + 5] = static_cast<juce::uint8> (channel % 3);
        mix[block + 8] = static_cast<juce::uint8> (15 - channel);
        // The use-keys flag is the top bit of a byte seven before the block, at 33 for channel 0.
        // For later channels that byte lies 41 into the previous block, clear of the fields
        // written above. OR keeps its other bits.
        if (channel % 3 == 0)
            mix[block - 7] = static_cast<juce::uint8> (mix[block - 7] | 0x80);
    }

    for (int channel = 0; channel < 16; ++channel)
    {
        SCOPED_TRACE (channel);
        MixChannelRecord record;
        // ASSERT rather than EXPECT, because the comparisons mean nothing if the record was not
        // filled.
        ASSERT_TRUE (readMixChannel (mix, channel, record));
        EXPECT_EQ (record.channel, channel);
        EXPECT_EQ (record.enabled, channel % 2 == 0);
        EXPECT_EQ (record.bank, channel % 5);
        EXPECT_EQ (record.program, 100 + channel);
        EXPECT_EQ (record.lowKey, 10 + channel);
        EXPECT_EQ (record.highKey, 90 + channel);
        EXPECT_EQ (record.output, channel % 3);
        EXPECT_EQ (record.midiChannel, 15 - channel);
        EXPECT_EQ (record.useKeys, channel % 3 == 0);
    }
}

TEST (MixImage, LastChannelAndUseKeysBitPositions)
{
    auto mix = neutralMixImage();
    // These are literal positions, independent of the formula used in the test above: 760 is the
    // last block's start, 768 its MIDI channel and 753 its use-keys byte. The enable byte counts
    // as on with 0x01 here and with 0x02 above.
    mix[760] = 0x01;
    mix[768] = 0x0C;
    mix[753] = 0x80;
    mix[33] = 0x7F;   // bits 0-6 of channel 0's use-keys byte mean nothing to it

    MixChannelRecord last;
    ASSERT_TRUE (readMixChannel (mix, 15, last));
    EXPECT_TRUE (last.enabled);
    EXPECT_EQ (last.midiChannel, 12);
    EXPECT_TRUE (last.useKeys);

    MixChannelRecord first;
    ASSERT_TRUE (readMixChannel (mix, 0, first));
    EXPECT_FALSE (first.useKeys);
    EXPECT_FALSE (first.enabled);
    EXPECT_EQ (MixImageLayout::useKeysOffset (0), 33);
    EXPECT_EQ (MixImageLayout::useKeysOffset (15), 753);
}

TEST (MixImage, RefusesBadChannelsAndImages)
{
    MixChannelRecord record;
    // Marker values that no read below may overwrite; they are checked at the end, after four
    // refused calls.
    record.channel = 99;
    record.program = 42;

    const auto mix = neutralMixImage();
    EXPECT_FALSE (readMixChannel (mix, 16, record));
    EXPECT_FALSE (readMixChannel (mix, -1, record));

    auto shortMix = mix;
    // An image of 1023 bytes is too short and is refused even for channel 0, whose block would
    // fit.
    shortMix.resize (1023);
    EXPECT_FALSE (readMixChannel (shortMix, 0, record));
    EXPECT_FALSE (readMixChannel (neutralProgramImage ("P"), 0, record));

    EXPECT_EQ (record.channel, 99);
    EXPECT_EQ (record.program, 42);
}

TEST (MixImage, Name)
{
    auto mix = neutralMixImage();
    // Sixteen characters with padding on both sides. Only 16 are copied, to offset 2, so the
    // literal's closing zero stays out of the image, and the name must come back trimmed.
    const char name[] = "  Live Split    ";
    std::copy (name, name + 16, mix.begin() + 2);
    EXPECT_EQ (mixNameFromImage (mix), "Live Split");
    EXPECT_TRUE (isValidMixImage (mix));

    // An image of another kind, or an empty one, yields an empty name rather than an error.
    EXPECT_EQ (mixNameFromImage (neutralProgramImage ("Program")), "");
    EXPECT_FALSE (isValidMixImage (neutralProgramImage ("Program")));
    EXPECT_EQ (mixNameFromImage ({}), "");
}
