/*
 * Checks the header banner's stored name and the colour in which it is drawn. The drawing test
 * renders the banner into an image and counts pixels near a colour, so it does not depend on exact
 * glyph shapes.
 */
#include <gtest/gtest.h>

#include "SyntheticImages.h"
#include "overlays/ParameterHelpExpandedHeaderBanner.h"

using namespace orvane::test;

namespace
{
/** Pixels of the name area (below the heading row) in roughly this colour. */
int namePixelsNear (const juce::Image& image, juce::Colour colour)
{
    int count = 0;

    // At 420 x 88 this covers rows 40 to 77 and columns 18 to 401.
    for (int y = 40; y < image.getHeight() - 10; ++y)
        for (int x = 18; x < image.getWidth() - 18; ++x)
            if (coloursNear (image.getPixelAt (x, y), colour, 40))
                ++count;

    return count;
}
} // namespace

TEST (ParameterHelpExpandedHeaderBanner, NameIsTrimmedAndFallsBackToTempo)
{
    ParameterHelpExpandedHeaderBanner banner;
    EXPECT_EQ (banner.getParameterName(), "TEMPO");

    // The stored name keeps its case; it is drawn in upper case.
    banner.setParameterName ("  osc1 semitone\t");
    EXPECT_EQ (banner.getParameterName(), "osc1 semitone");

    // A blank name replaces the earlier one with the fallback instead of keeping it.
    banner.setParameterName ("   ");
    EXPECT_EQ (banner.getParameterName(), "TEMPO");
}

TEST (ParameterHelpExpandedHeaderBanner, DrawsTheNameInTheSchemeColour)
{
    ParameterHelpExpandedHeaderBanner banner;
    banner.setSize (420, 88);
    banner.setParameterName ("LFO2 RATE");

    const auto green = paintToImage (banner);
    // Row 80 lies below the scanned name area, so lettering cannot disturb this sample.
    EXPECT_TRUE (coloursNear (green.getPixelAt (210, 80), juce::Colour (0xff050607), 1)) << "the dark band";
    EXPECT_GT (namePixelsNear (green, juce::Colour (0xffc9d900)), 50);
    EXPECT_EQ (namePixelsNear (green, juce::Colours::white), 0);

    banner.setWhiteText (true);
    const auto white = paintToImage (banner);
    EXPECT_GT (namePixelsNear (white, juce::Colours::white), 50);
    // The count must drop to zero, which shows that the colour was switched and not added.
    EXPECT_EQ (namePixelsNear (white, juce::Colour (0xffc9d900)), 0);
}
