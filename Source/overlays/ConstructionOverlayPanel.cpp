/*
 * Builds a titled message box from two labels and a button, and paints the body and band behind
 * them. One panel colour drives the outline, the band and the button, so setPanelColour has to
 * update both the button colours and the painting. paint and resized each work out the band from
 * the same limit of 50 pixels and must stay in step.
 */
#include "overlays/ConstructionOverlayPanel.h"

juce::Colour lightenedPanelColour (juce::Colour colour) noexcept
{
    // The cast cuts the fraction: the default 0xff17457d becomes 0xff3a6190, its blue going from
    // 125 to 144.83 and so to 144.
    const auto lighten = [] (juce::uint8 c) { return static_cast<juce::uint8> (255.0 - (255.0 - c) * 0.8474576); };
    return juce::Colour (lighten (colour.getRed()), lighten (colour.getGreen()), lighten (colour.getBlue()), colour.getAlpha());
}

ConstructionOverlayPanel::ConstructionOverlayPanel (const juce::String& title, const juce::String& message)
{
    setInterceptsMouseClicks (true, true);

    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (titleLabel);

    messageLabel.setText (message, juce::dontSendNotification);
    messageLabel.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
    messageLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    messageLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (messageLabel);

    closeButton.setColour (juce::TextButton::buttonColourId, panelColour);
    closeButton.setColour (juce::TextButton::buttonOnColourId, lightenedPanelColour (panelColour));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    // onClose is looked up at the click, so it may be set or replaced after construction; while it
    // is empty, CLOSE does nothing.
    closeButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };
    addAndMakeVisible (closeButton);
}

ConstructionOverlayPanel::~ConstructionOverlayPanel() = default;

void ConstructionOverlayPanel::setPanelColour (juce::Colour colour)
{
    if (colour == panelColour)
        return;

    panelColour = colour;
    closeButton.setColour (juce::TextButton::buttonColourId, colour);
    closeButton.setColour (juce::TextButton::buttonOnColourId, lightenedPanelColour (colour));
    repaint();
}

void ConstructionOverlayPanel::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (juce::jmax (0, getWidth() - 2));
    const auto h = static_cast<float> (juce::jmax (0, getHeight() - 2));
    // The one pixel inset leaves room for the outer half of the 2 pixel outline, which is centred
    // on this edge.
    const juce::Rectangle<float> body (1.0f, 1.0f, w, h);

    g.setColour (juce::Colour (0xf5d7d9d2));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (panelColour);
    g.drawRoundedRectangle (body, 6.0f, 2.0f);

    const auto bandHeight = static_cast<float> (juce::jmax (0, juce::jmin (getHeight(), 50) - 2));
    g.fillRoundedRectangle (1.0f, 1.0f, w, bandHeight, 6.0f);
}

void ConstructionOverlayPanel::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto band = juce::jmin (h, 50);

    const auto titleWidth = juce::jmax (0, juce::jmin (w - 88, 240));
    titleLabel.setBounds (44, 0, titleWidth, juce::jmax (0, band));

    // CLOSE sits at the right end, shifted left by half of any shortfall.
    const auto room = juce::jmax (0, w - 88 - titleWidth);
    // With w = 600 the title takes 240, room is 272 and CLOSE starts at 470, ending 44 from the
    // right edge like the title's left margin. With w = 400 room is 72, 14 too few, so CLOSE
    // starts at 284 - 7 = 277 and overhangs its slot by 7 on both sides.
    closeButton.setBounds (44 + titleWidth + juce::jmax (0, room - 86) + juce::jmin (0, room - 86) / 2, (band - 32) / 2, 86, 32);

    messageLabel.setBounds (18, band + 12, juce::jmax (0, w - 36), juce::jmax (0, h - band - 24));
}
