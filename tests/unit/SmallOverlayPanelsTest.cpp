// The credits box, the under-construction overlays and the macro captions.
#include <gtest/gtest.h>

#include "overlays/ConstructionOverlayPanel.h"
#include "overlays/CreditsPanel.h"
#include "tools/MacroLabels.h"

TEST (ConstructionOverlayPanel, CloseSitsAtTheRightEndAndTheButtonLightensWhenOn)
{
    ConstructionOverlayPanel panel ("SEQUENCER", "SEQUENCER FUNCTIONS UNDER CONSTRUCTION");
    auto closes = 0;
    panel.onClose = [&closes] { ++closes; };

    struct Case
    {
        juce::Rectangle<int> size;
        juce::Rectangle<int> title, close, message;
    };

    // The title row keeps 44 pixels free at both ends, so at width 922 CLOSE ends at 878 and
    // starts at 792. At width 400 only 72 pixels remain after the title, and the 86-pixel button
    // is centred on them: 320 - 43 = 277. At size zero the same centring gives 44 - 43 = 1.
    const Case cases[] {
        { { 922, 448 }, { 44, 0, 240, 50 }, { 792, 9, 86, 32 }, { 18, 62, 886, 374 } },
        // Too narrow for CLOSE beside the title: it moves left by half the shortfall.
        { { 400, 100 }, { 44, 0, 240, 50 }, { 277, 9, 86, 32 }, { 18, 62, 364, 26 } },
        { { 0, 0 }, { 44, 0, 0, 0 }, { 1, -16, 86, 32 }, { 18, 12, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        // JUCE calls resized() only when the size changes, so neighbouring cases need different
        // sizes.
        panel.setSize (c.size.getWidth(), c.size.getHeight());
        EXPECT_EQ (panel.titleLabel.getBounds(), c.title) << c.size.toString();
        EXPECT_EQ (panel.closeButton.getBounds(), c.close) << c.size.toString();
        EXPECT_EQ (panel.messageLabel.getBounds(), c.message) << c.size.toString();
    }

    // The default colour has to be read before setPanelColour() replaces it.
    EXPECT_EQ (panel.closeButton.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff3a6190));
    panel.setPanelColour (juce::Colour (0x80000000));
    EXPECT_EQ (panel.closeButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0x80000000));
    EXPECT_EQ (panel.closeButton.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0x80262626)) << "alpha kept";

    panel.closeButton.onClick();
    EXPECT_EQ (closes, 1);
    // White has no room to lighten and must not wrap round.
    EXPECT_EQ (lightenedPanelColour (juce::Colours::white), juce::Colours::white);
}

TEST (CreditsPanel, ABlankTitleReadsTheProductName)
{
    CreditsPanel credits;
    credits.setTitle ("  Orvane v0.11.0 ");
    EXPECT_EQ (credits.getTitle(), "Orvane v0.11.0");
    // Nothing is left after trimming, so the product name replaces the earlier title.
    credits.setTitle (" \t ");
    EXPECT_EQ (credits.getTitle(), "Orvane");
}

TEST (MacroLabels, CaptionsAreShortUpperCaseAndNeverEmpty)
{
    // Runs of white space become one blank before the cut to 12 characters; otherwise the double
    // blank in "  Voice  Mix" would use up a place. Trimming follows the cut.
    const std::pair<const char*, const char*> cases[] {
        { "f1 resonance", "F1 RESONANCE" },
        { "  Voice  Mix\tPan\n", "VOICE MIX PA" },
        { "ANALOG DISTORTION SEND", "ANALOG DISTO" },
        { "ABCDEFGHIJK LMN", "ABCDEFGHIJK" },   // the cut ends in a blank, which goes
        { "A\r\n\r\nB", "A B" },
        { "   ", "MACRO" },
        { "", "MACRO" },
    };

    for (const auto& [text, caption] : cases)
        EXPECT_EQ (normaliseMacroLabelText (text), caption) << text;
}
