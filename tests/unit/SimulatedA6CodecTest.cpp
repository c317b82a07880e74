// The simulated A6's packing is the reference the product's codec is tested against,
// so it is checked here against the device's documented worked examples.
#include <gtest/gtest.h>

#include "support/SimulatedA6.h"
#include "support/TestEnvironment.h"

using namespace orvane::test;

TEST (SimulatedA6Codec, PacksTheDocumentedExamples)
{
    EXPECT_EQ (hexBytes (a6Pack ({ 0xFF })), "7F 01");
    EXPECT_EQ (hexBytes (a6Pack (Bytes (7, 0xFF))), "7F 7F 7F 7F 7F 7F 7F 7F");
    EXPECT_EQ (a6Unpack (Bytes (8, 0x7F)), Bytes (7, 0xFF));
    EXPECT_EQ (a6Pack (Bytes (2048, 0)).size(), 2341u);
    EXPECT_EQ (a6Pack (Bytes (1024, 0)).size(), 1171u);
    EXPECT_EQ (a6Unpack (Bytes (9, 0)).size(), 7u);
    EXPECT_EQ (a6Unpack (Bytes (10, 0)).size(), 8u);
}

TEST (SimulatedA6Codec, DumpsHaveTheDeviceLengths)
{
    const auto image = neutralProgramImage ("Test");
    EXPECT_EQ (storedProgramDump (image, 0, 5).size(), 2350u);
    EXPECT_EQ (editBufferDump (image).size(), 2349u);

    juce::Random random (42);
    Bytes randomImage (2048);
    for (auto& byte : randomImage)
        byte = static_cast<juce::uint8> (random.nextInt (256));
    EXPECT_EQ (a6Unpack (a6Pack (randomImage)), randomImage);
}
