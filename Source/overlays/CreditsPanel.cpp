/*
 * Paints a rounded box with the fixed product name on top and three centred lines below it; the
 * title is the one part that can change, and setting a different one triggers the repaint.
 */
#include "overlays/CreditsPanel.h"

#include "editor/MakerContact.h"

namespace
{
constexpr const char* productName = "Orvane";
} // namespace

CreditsPanel::CreditsPanel()
{
    setInterceptsMouseClicks (true, false);
}

CreditsPanel::~CreditsPanel() = default;

void CreditsPanel::setTitle (const juce::String& newTitle)
{
    auto trimmed = newTitle.trim();

    if (trimmed.isEmpty())
        trimmed = productName;

    // Compared after trimming and the fallback, so a title that differs in outer spaces alone
    // causes no repaint.
    if (trimmed == title)
        return;

    title = trimmed;
    repaint();
}

void CreditsPanel::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    const auto box = juce::Rectangle<float> (0.5f, 0.5f, juce::jmax (0.0f, w - 1.0f), juce::jmax (0.0f, h - 1.0f));

    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (box, 8.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x2e)));
    g.drawRoundedRectangle (box, 8.0f, 1.0f);

    const auto contentWidth = juce::jmax (0, w - 52);
    const auto nameHeight = juce::jmax (0, juce::jmin (h - 48, 36));
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (25.0f, juce::Font::bold));
    g.drawFittedText (productName, 26, 24, contentWidth, nameHeight, juce::Justification::centred, 1);

    const auto restTop = 24 + 36 + 8;
    // The same 24 pixel margin is kept at the bottom: with h = 200 the text runs from 68 for 108
    // pixels, to 176. A box under 92 high leaves it no height.
    const auto restHeight = juce::jmax (0, h - 48 - 36 - 8);
    g.setFont (juce::Font (17.0f, juce::Font::plain));
    g.drawFittedText (title + "\nby: Tessaly\n" + makerContactAddress, 26, restTop, contentWidth, restHeight,
                      juce::Justification::centred, 3);
}
