/*
 * Checks how a panel LED gets its image. A colour name is trimmed and matched against the known
 * names, the LED's own property is tried before the panel's colour, and green serves where neither
 * gives an image. PanelLedLook keeps its colour and images between calls, so the steps of the last
 * test depend on their order.
 */
#include <gtest/gtest.h>

#include "editor/ComponentPropertyKeys.h"
#include "panels/PanelLeds.h"

namespace
{
juce::Image solid (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 2, 2, false);
    image.clear (image.getBounds(), colour);
    return image;
}
} // namespace

TEST (PanelLeds, NormaliseLedColour)
{
    const std::pair<const char*, const char*> cases[] {
        { "green", "green" }, { "red", "red" }, { "orange", "orange" }, { "white", "white" },
        { "  red\t", "red" }, { "\nwhite ", "white" },
        { "Red", "" }, { "WHITE", "" }, { "blue", "" }, { "", "" }, { "re d", "" }, { "redish", "" },
    };

    for (const auto& [input, expected] : cases)
        EXPECT_EQ (normaliseLedColour (input), juce::String (expected)) << "'" << input << "'";
}

TEST (PanelLeds, LitImageByPropertyPanelColourAndImagesHandedOver)
{
    const auto green = solid (juce::Colours::green);
    const auto red = solid (juce::Colours::red);
    const auto orange = solid (juce::Colours::orange);
    const auto white = solid (juce::Colours::white);
    const LitLedImages all { green, red, orange, white };
    const LitLedImages onlyGreen { green, {}, {}, {} };

    // The images are held by reference, so the sets and images above must outlive the table.
    struct Case
    {
        const char* property;
        const char* panelColour;
        const LitLedImages& images;
        const juce::Image& expected;
    };

    const Case cases[] {
        { "", "green", all, green },
        { "", "red", all, red },
        { "", "orange", all, orange },
        { "", "white", all, white },
        { "orange", "red", all, orange },          // the LED's own colour wins
        { " white ", "orange", all, white },
        { "green", "red", all, green },
        { "purple", "orange", all, orange },       // an unknown property falls back to the panel
        { "Orange", "red", all, red },
        { "", "white", onlyGreen, green },          // no white image handed over
        { "red", "green", onlyGreen, green },
        { "", "", all, green },
    };

    for (const auto& c : cases)
    {
        juce::ImageComponent led;
        led.getProperties().set (PropertyKeys::layoutEditorLedColor, juce::String (c.property));

        // juce::Image compares by shared pixel data and not by colour, so a match means the very
        // image handed over came back. With property "red" and onlyGreen, the red slot holds a
        // null image, so green is returned.
        EXPECT_EQ (litLedImage (led, c.panelColour, c.images), c.expected)
            << "property '" << c.property << "', panel '" << c.panelColour << "'";
    }
}

TEST (PanelLeds, PanelLookStoresAKnownColourOnceAndShowsTheImages)
{
    PanelLedLook look;
    EXPECT_EQ (look.ledColour, "green");

    EXPECT_FALSE (look.setLedColour ("green"));
    EXPECT_TRUE (look.setLedColour ("red"));
    // Trimming comes before the comparison with the stored "red", so nothing changes and the
    // result is false.
    EXPECT_FALSE (look.setLedColour (" red "));
    // An unknown name is stored as green, so coming from red it counts as a change and returns
    // true.
    EXPECT_TRUE (look.setLedColour ("magenta"));
    EXPECT_EQ (look.ledColour, "green");
    EXPECT_TRUE (look.setLedColour ("white"));
    EXPECT_TRUE (look.setLedColour (""));
    EXPECT_EQ (look.ledColour, "green");

    const auto lit = solid (juce::Colours::green);
    const auto unlit = solid (juce::Colours::black);
    const auto orange = solid (juce::Colours::orange);
    look.setLedBaseImages (lit, unlit);
    // Just the second slot, orange, is filled, and the next call selects it.
    look.setLedOnImages ({}, orange, {});
    look.setLedColour ("orange");

    juce::ImageComponent led;
    look.showLed (led, true);
    EXPECT_EQ (led.getImage(), orange);
    EXPECT_EQ (led.getImagePlacement(), juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit));

    look.showLed (led, false);
    EXPECT_EQ (led.getImage(), unlit);
}
