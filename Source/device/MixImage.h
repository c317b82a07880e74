#pragma once

#include "device/A6SysEx.h"

/** The A6's Mix (its 16-channel multitimbral setup) as a Mix edit-buffer dump carries it:
    1024 bytes beginning B6 0A, the name in bytes 2-17 and one 48-byte block per channel
    from offset 40. */
using MixImage = ByteVector;

/** What readMixChannel reads for one of the 16 channels of a Mix. */
struct MixChannelRecord
{
    int channel = 0;
    int bank = 0;           ///< 0 USER, 1 PRESET1, 2 PRESET2, 3 CARD, others shown as numbers
    int program = 0;
    int lowKey = 0;
    int highKey = 0;
    int output = 0;
    int midiChannel = 0;    ///< 0..15
    bool useKeys = false;
    bool enabled = false;
};

/** Where the Mix's channel blocks lie. */
namespace MixImageLayout
{
constexpr int channelCount = 16;
constexpr int firstChannelBlock = 40;
constexpr int channelBlockLength = 48;

/** The byte whose bit 7 says the channel's key range is in use: seven bytes before its block. */
constexpr int useKeysOffset (int channel) noexcept { return firstChannelBlock + channelBlockLength * channel - 7; }
} // namespace MixImageLayout

/** True for 1024 bytes beginning B6 0A. */
bool isValidMixImage (const ByteVector& image) noexcept;

/** The Mix name (printable characters of bytes 2-17, trimmed) of a valid Mix image, else empty. */
juce::String mixNameFromImage (const ByteVector& image);

/** Fills record from channel 0..15 of a valid Mix image and returns true; otherwise
    returns false and leaves record untouched. */
bool readMixChannel (const ByteVector& image, int channel, MixChannelRecord& record);
